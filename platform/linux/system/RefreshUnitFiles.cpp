#include "platform/linux/system/RefreshUnitFiles.h"

#include "platform/linux/system/SystemdEscape.h"
#include "base/Error.h"
#include "schedule/RefreshNames.h"

namespace zorvel {
namespace {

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

std::string ServiceText(const TRefreshPlan& plan) {
  return "[Unit]\n"
         "Description=Зорвель: календарь на обоях, папка " +
         NoSpecifiers(plan.StartDirectory) +
         "\n"
         "\n"
         "[Service]\n"
         "Type=oneshot\n"
         "ExecStart=" +
         SystemdExecPath(plan.Program) + " " + plan.Argument +
         "\n"
         "WorkingDirectory=" +
         NoSpecifiers(plan.StartDirectory) +
         "\n"
         "TimeoutStartSec=" +
         std::to_string(plan.TimeLimitMinutes) + "min\n";
}

// The plan's daily start, resume and unlock are all this timer's: systemd fires a
// calendar time that passed during sleep at resume, and the timer runs while the screen
// is locked. Its log-on is the autostart entry's.
std::string TimerText(const TRefreshPlan& plan) {
  return "[Unit]\n"
         "Description=Зорвель: календарь на обоях каждый день, папка " +
         NoSpecifiers(plan.StartDirectory) +
         "\n"
         "\n"
         "[Timer]\n"
         "OnCalendar=*-*-* " +
         TimeOfDayText(plan.DailyAt) +
         "\n"
         "Persistent=" +
         (plan.CatchUpMissedDay ? "true" : "false") +
         "\n"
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

std::string AutostartText(const TRefreshPlan& plan) {
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Зорвель: обновление календаря\n"
         "Comment=Календарь на обоях, папка " +
         DesktopString(plan.StartDirectory) +
         "\n"
         "Exec=" +
         DesktopExecWord(plan.Program) + " " + plan.Argument +
         "\n"
         "Path=" +
         DesktopString(plan.StartDirectory) +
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
  const TRefreshUnitNames names = RefreshUnitNames(folder, SystemdEscapePath(folder));
  return {names.Service, names.Timer, names.Autostart, "", "", ""};
}

TRefreshUnitFiles RefreshUnitFilesFor(const TRefreshPlan& plan) {
  CheckWritable(plan.StartDirectory);
  CheckProgram(plan.Program);
  TRefreshUnitFiles files = RefreshUnitNamesFor(plan.StartDirectory);
  files.Service = ServiceText(plan);
  files.Timer = TimerText(plan);
  files.Autostart = AutostartText(plan);
  return files;
}

TRefreshUnitFiles RefreshUnitFilesFor(const std::string& program, const std::string& folder) {
  return RefreshUnitFilesFor(RefreshPlanFor(program, folder));
}

}  // namespace zorvel
