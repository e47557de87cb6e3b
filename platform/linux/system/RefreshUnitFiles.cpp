#include "platform/linux/system/RefreshUnitFiles.h"

#include "base/Error.h"
#include "platform/linux/system/SystemdEscape.h"

namespace zorvel {
namespace {

constexpr const char* kPrefix = "zorvel-refresh-";
// systemd refuses unit names longer than this; a folder of Cyrillic names passes it
// soon: each letter is two bytes, eight characters once escaped.
constexpr size_t kUnitNameMax = 255;

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

// A unit file's value is one line whose blanks at the end are dropped, and a line that
// ends in a backslash goes on on the next one.
void CheckWritable(const std::string& path) {
  bool control = false;
  for (const char c : path) control = control || IsControl(c);
  const char last = path.empty() ? '\0' : path.back();
  if (control || last == ' ' || last == '\t' || last == '\\')
    throw TError("Путь \"" + path + "\" нельзя записать в файл службы systemd: в нём управляющий символ " +
                 "или он кончается пробелом или обратной косой чертой");
}

// systemd starts no program whose path holds a quote or a backslash, however written;
// GLib, which starts the autostart entry on GNOME, Xfce and LXDE, looks for a program
// whose "%" is still doubled as the entry must write it, and finds none.
void CheckProgram(const std::string& path) {
  CheckWritable(path);
  if (path.find_first_of("\\\"'%") != std::string::npos)
    throw TError("Программу \"" + path + "\" нельзя запускать по расписанию: в её пути кавычка, " +
                 "обратная косая черта или знак %");
}

// systemd reads "%" as the start of a specifier in every value.
std::string NoSpecifiers(const std::string& text) {
  std::string out;
  for (const char c : text) out += c == '%' ? std::string("%%") : std::string(1, c);
  return out;
}

std::string UnitBaseName(const std::string& folder) {
  const std::string escaped = kPrefix + SystemdEscapePath(folder);
  if (escaped.size() + std::string(".service").size() <= kUnitNameMax) return escaped;
  return kPrefix + ShortHash(folder);
}

std::string ServiceText(const std::string& program, const std::string& folder) {
  return "[Unit]\n"
         "Description=Зорвель: календарь на обоях, папка " +
         NoSpecifiers(folder) +
         "\n"
         "\n"
         "[Service]\n"
         "Type=oneshot\n"
         "ExecStart=" +
         SystemdExecPath(program) +
         " --refresh\n"
         "WorkingDirectory=" +
         NoSpecifiers(folder) +
         "\n"
         // A refresh takes a second or two; one that hangs on a desktop that does not
         // answer must not stay until the next day.
         "TimeoutStartSec=5min\n";
}

std::string TimerText(const std::string& folder) {
  return "[Unit]\n"
         "Description=Зорвель: календарь на обоях каждый день, папка " +
         NoSpecifiers(folder) +
         "\n"
         "\n"
         "[Timer]\n"
         "OnCalendar=*-*-* 00:00:30\n"
         "Persistent=true\n"
         // The day also changes when the clock or the time zone is set anew.
         "OnClockChange=true\n"
         "OnTimezoneChange=true\n"
         "\n"
         "[Install]\n"
         "WantedBy=timers.target\n";
}

// A desktop entry's string value: backslash and the control characters as escapes.
std::string DesktopString(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\t')
      out += "\\t";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
  return out;
}

std::string AutostartText(const std::string& program, const std::string& folder) {
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Зорвель: обновление календаря\n"
         "Comment=Календарь на обоях, папка " +
         DesktopString(folder) +
         "\n"
         "Exec=" +
         DesktopExecWord(program) +
         " --refresh\n"
         "Path=" +
         DesktopString(folder) +
         "\n"
         "Terminal=false\n"
         "NoDisplay=true\n"
         "X-GNOME-Autostart-enabled=true\n";
}

}  // namespace

std::string SystemdExecPath(const std::string& path) { return "\"" + NoSpecifiers(path) + "\""; }

std::string DesktopExecWord(const std::string& word) {
  // Quoted as a shell would read it, then "%" kept from the field codes, then the
  // string escapes that every value of the file has.
  std::string quoted = "\"";
  for (const char c : word) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c == '%' ? std::string("%%") : std::string(1, c);
  }
  return DesktopString(quoted + "\"");
}

TRefreshUnitFiles RefreshUnitNamesFor(const std::string& folder) {
  const std::string base = UnitBaseName(folder);
  // The autostart entry's name becomes a unit name too, escaped once more by systemd's
  // generator on desktops started by systemd: the folder itself would not fit there.
  return {base + ".service", base + ".timer", kPrefix + ShortHash(folder) + ".desktop", "", "", ""};
}

TRefreshUnitFiles RefreshUnitFilesFor(const std::string& program, const std::string& folder) {
  CheckWritable(folder);
  CheckProgram(program);
  TRefreshUnitFiles files = RefreshUnitNamesFor(folder);
  files.Service = ServiceText(program, folder);
  files.Timer = TimerText(folder);
  files.Autostart = AutostartText(program, folder);
  return files;
}

}  // namespace zorvel
