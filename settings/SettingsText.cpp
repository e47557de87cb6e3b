#include "settings/SettingsText.h"

#include "settings/SettingsReader.h"
#include "settings/TextTrim.h"

namespace zorvel {
namespace {

template <size_t N>
void ReadIntegers(TSettingsReader& reader, std::array<int, N>& values) {
  for (int& value : values) value = reader.ReadInteger();
}

// A text stands behind a placeholder integer whose value means nothing.
std::string ReadPlaceholderText(TSettingsReader& reader) {
  reader.ReadInteger();
  return reader.ReadText();
}

template <typename Range>
std::string IntegerLine(const Range& values) {
  std::string line;
  for (auto value : values) {
    if (!line.empty()) line += ' ';
    line += std::to_string(value);
  }
  return line + "\r\n";
}

// A line break or a Ctrl-Z inside a text (a Linux file name may hold them) would shift or
// end everything read after it, and the whole file would be lost at the next start: such
// a text is written empty, as a picture that can no longer be loaded would be.
bool FitsOnItsLine(const std::string& text) { return text.find_first_of("\r\n\x1A") == std::string::npos; }

std::string TextLine(const std::string& text) { return "0 " + (FitsOnItsLine(text) ? text : "") + "\r\n"; }

}  // namespace

void ReadSettingsText(const std::string& bytes, TSettingsRecord& record) {
  TSettingsReader reader(bytes);
  ReadIntegers(reader, record.General);
  record.PictureFile = ReadPlaceholderText(reader);
  for (std::string& face : record.FaceNames) face = ReadPlaceholderText(reader);
  for (int panel = 0; panel < FontPanelCount; ++panel) {
    record.FontSizes[panel] = reader.ReadInteger();
    record.FontStyles[panel] = reader.ReadInteger();
  }
  ReadIntegers(reader, record.Colors);
  ReadIntegers(reader, record.FramesAndTransparencies);
  record.LastInstallDate = TrimControls(ReadPlaceholderText(reader));
  ReadIntegers(reader, record.AutoRun);
  // The specified reader stops here; newer settings stand on lines of their own after it.
  std::string line;
  reader.ReadLine(line);
  while (reader.ReadLine(line)) {
    if (!line.empty()) record.LaterLines.push_back(line);
  }
}

std::string WriteSettingsText(const TSettingsRecord& record) {
  std::string text = IntegerLine(record.General) + TextLine(record.PictureFile);
  for (const std::string& face : record.FaceNames) text += TextLine(face);
  std::array<int, 2 * FontPanelCount> fonts{};
  for (int panel = 0; panel < FontPanelCount; ++panel) {
    fonts[2 * panel] = record.FontSizes[panel];
    fonts[2 * panel + 1] = record.FontStyles[panel];
  }
  text += IntegerLine(fonts) + IntegerLine(record.Colors) + IntegerLine(record.FramesAndTransparencies);
  text += TextLine(record.LastInstallDate) + IntegerLine(record.AutoRun);
  for (const std::string& line : record.LaterLines) {
    if (FitsOnItsLine(line)) text += line + "\r\n";
  }
  return text;
}

}  // namespace zorvel
