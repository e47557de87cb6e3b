/*
 * Cuts a calendar text into its events and time zones in one pass over the lines, keeping only a
 * count of how deep BEGIN and END lines nest. The pieces are views into the caller's text, not
 * copies, so that text must outlive them.
 */
#include "calendars/IcsText.h"

#include <cctype>
#include <string>

#include "base/Error.h"

namespace zorvel {
namespace {

// Deeper than any real calendar nests; a text past it is built to exhaust a reader.
constexpr int kDepthLimit = 32;

// Only the line is raised to upper case, so the prefix must be given in upper case.
bool StartsWithNoCase(std::string_view line, std::string_view prefix) {
  if (line.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(line[i])) != prefix[i]) return false;
  }
  return true;
}

// Takes off the carriage return of a CRLF ending. Leading spaces stay: a folded continuation line
// starts with one, which keeps its words from passing for a BEGIN or END.
std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && static_cast<unsigned char>(line.back()) <= ' ') line.remove_suffix(1);
  return line;
}

bool IsComponent(std::string_view line, std::string_view name) {
  return line.size() == name.size() && StartsWithNoCase(line, name);
}

}  // namespace

TCalendarTexts CalendarTexts(std::string_view text) {
  // A byte-order mark may lead an export.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  TCalendarTexts texts;
  std::vector<std::string_view>& events = texts.Events;
  std::vector<std::string_view>* current = nullptr;
  int depth = 0;
  bool seenCalendar = false;
  // Where the piece being cut began, npos when there is none; zones use it as well as events.
  size_t eventStart = std::string_view::npos;
  size_t position = 0;
  while (position < text.size()) {
    size_t end = text.find('\n', position);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = Trimmed(text.substr(position, end - position));
    const size_t lineStart = position;
    position = end + 1;
    if (depth == 0 && line.empty()) continue;
    if (depth == 0 && !IsComponent(line, "BEGIN:VCALENDAR")) {
      throw TError(seenCalendar ? "После END:VCALENDAR идёт не календарь" : "Это не календарь iCalendar");
    }
    if (StartsWithNoCase(line, "BEGIN:")) {
      if (++depth > kDepthLimit) throw TError("В календаре слишком глубоко вложены компоненты");
      // Depth 2 is directly inside VCALENDAR. An alarm in an event opens at depth 3, so it starts
      // no piece and stays within the event's text.
      if (depth == 2 && IsComponent(line, "BEGIN:VEVENT")) {
        if (events.size() >= kCalendarEventLimit) throw TError("В календаре больше 50 000 событий");
        eventStart = lineStart;
        current = &events;
      } else if (depth == 2 && IsComponent(line, "BEGIN:VTIMEZONE") && texts.Zones.size() < kCalendarZoneLimit) {
        eventStart = lineStart;
        current = &texts.Zones;
      }
      seenCalendar = true;
    } else if (StartsWithNoCase(line, "END:")) {
      if (depth == 2 && eventStart != std::string_view::npos) {
        // A last line without a line break leaves position one past the end of the text, hence the
        // min.
        current->push_back(text.substr(eventStart, std::min(position, text.size()) - eventStart));
        eventStart = std::string_view::npos;
      }
      // Depth can't go below zero: at depth 0 any line with text but BEGIN:VCALENDAR has already
      // thrown.
      --depth;
    }
  }
  if (!seenCalendar) throw TError("Это не календарь iCalendar");
  if (depth != 0) throw TError("Календарь оборван: нет END:VCALENDAR");
  return texts;
}

}  // namespace zorvel
