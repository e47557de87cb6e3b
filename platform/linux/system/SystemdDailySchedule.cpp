/*
 * Registers, checks and removes the daily refresh of one start directory, kept as a service, a
 * timer and an autostart entry on disk. Register writes the autostart entry first and goes on to
 * the units only if the user manager's socket answers; a failure there rolls back all three.
 * IsRegistered compares the files with freshly generated text, while Unregister works from the
 * names alone. Manager commands go through the injected systemctl_, which by default starts the
 * real program and turns its failures into TError.
 */
#include "platform/linux/system/SystemdDailySchedule.h"

#include <unistd.h>

#include <QProcess>
#include <QStandardPaths>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "base/Error.h"
#include "platform/linux/system/PosixAtomicWrite.h"
#include "platform/linux/system/UnixSocket.h"

namespace zorvel {
namespace fs = std::filesystem;
namespace {

constexpr int kSystemctlTimeoutMs = 30'000;

const char* const kNeedsSystemd =
    "Календарь будет обновляться только при входе в систему: для ежедневного обновления нужен systemd, "
    "а диспетчер служб пользователя (systemd --user) не отвечает";

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::optional<std::string> ReadText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void WriteText(const std::string& path, const std::string& text) {
  // A folder that cannot be made is not reported here: the write that follows fails and its error
  // is thrown.
  std::error_code ignored;
  fs::create_directories(fs::path(path).parent_path(), ignored);
  if (const int error = WriteFileAtomically(path, text.data(), text.size(), 0644))
    throw TError("Cannot create file \"" + path + "\". " + std::strerror(error));
}

void RemoveFile(const std::string& path) {
  // A file already gone counts as removed, so this also works after a registration that wrote only
  // some of the files.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT)
    throw TError("Cannot delete file \"" + path + "\". " + std::strerror(errno));
}

// The file is absent or holds exactly this.
bool AbsentOr(const std::string& path, const std::string& text) {
  const std::optional<std::string> held = ReadText(path);
  return !held || *held == text;
}

std::string FirstLine(const std::string& text) {
  const size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string::npos) return "";
  return text.substr(start, text.find_first_of("\r\n", start) - start);
}

std::string CommandText(const std::vector<std::string>& arguments) {
  std::string text = "systemctl";
  for (const std::string& argument : arguments) text += " " + argument;
  return text;
}

}  // namespace

TSchedulePlaces CurrentSchedulePlaces() {
  std::string config = Variable("XDG_CONFIG_HOME");
  // A relative value is invalid by the XDG rules and is ignored, as systemd ignores it.
  if (config.empty() || config.front() != '/') config = Variable("HOME") + "/.config";
  return {config, Variable("XDG_RUNTIME_DIR")};
}

void RunSystemctl(const std::vector<std::string>& arguments) {
  const QString program = QStandardPaths::findExecutable(QStringLiteral("systemctl"));
  if (program.isEmpty()) throw TError(CommandText(arguments) + ": systemctl not found");
  QStringList list;
  for (const std::string& argument : arguments) list << QString::fromStdString(argument);
  QProcess process;
  process.start(program, list);
  if (!process.waitForStarted(kSystemctlTimeoutMs))
    throw TError(CommandText(arguments) + ": " + process.errorString().toStdString());
  if (!process.waitForFinished(kSystemctlTimeoutMs)) {
    process.kill();
    // Lets the killed process end before the QProcess is destroyed.
    process.waitForFinished(kSystemctlTimeoutMs);
    throw TError(CommandText(arguments) + ": no answer within " + std::to_string(kSystemctlTimeoutMs / 1000) + " s");
  }
  // The exit code means something only after a normal exit, so a crash is not taken for success.
  if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) return;
  std::string why = FirstLine(process.readAllStandardError().toStdString());
  if (why.empty()) why = "status " + std::to_string(process.exitCode());
  throw TError(CommandText(arguments) + ": " + why);
}

SystemdDailySchedule::SystemdDailySchedule(std::string program, TSchedulePlaces places, TSystemctl systemctl)
    : program_(std::move(program)), places_(std::move(places)), systemctl_(std::move(systemctl)) {}

std::string SystemdDailySchedule::UnitPath(const std::string& name) const {
  return places_.ConfigHome + "/systemd/user/" + name;
}

std::string SystemdDailySchedule::AutostartPath(const std::string& name) const {
  return places_.ConfigHome + "/autostart/" + name;
}

std::string SystemdDailySchedule::WantsLink(const std::string& timer) const {
  return UnitPath("timers.target.wants/" + timer);
}

// systemctl --user reaches the manager through this socket; connecting costs less than
// starting systemctl.
bool SystemdDailySchedule::UserManagerReachable() const {
  return !places_.RuntimeDir.empty() && UnixSocketAnswers(places_.RuntimeDir + "/systemd/private");
}

bool SystemdDailySchedule::IsRegistered(const std::string& startDirectory) {
  const TRefreshUnitFiles files = RefreshUnitFilesFor(program_, startDirectory);
  // An empty optional equals no text, so a missing autostart entry means not registered. Missing
  // units are accepted, because Register leaves just the entry when no manager answers; a unit
  // with other text, say for another program path, is not.
  return ReadText(AutostartPath(files.AutostartName)) == files.Autostart &&
         AbsentOr(UnitPath(files.ServiceName), files.Service) && AbsentOr(UnitPath(files.TimerName), files.Timer);
}

// A returned text is a notice that only log-on refreshes will happen, with the autostart entry
// kept. An empty one means the units are enabled too, and failure is an exception.
std::string SystemdDailySchedule::Register(const std::string& startDirectory) {
  const TRefreshUnitFiles files = RefreshUnitFilesFor(program_, startDirectory);
  WriteText(AutostartPath(files.AutostartName), files.Autostart);
  if (!UserManagerReachable()) return kNeedsSystemd;
  try {
    RegisterUnits(files);
  } catch (...) {
    // Nothing half-registered stays behind: the tick stays off and says so.
    try {
      // Errors of the clean-up are dropped, so that the rethrow below reports the first cause.
      RemoveFiles(files);
      systemctl_({"--user", "daemon-reload"});
    } catch (const std::exception&) {
    }
    throw;
  }
  return {};
}

void SystemdDailySchedule::RegisterUnits(const TRefreshUnitFiles& files) {
  WriteText(UnitPath(files.ServiceName), files.Service);
  WriteText(UnitPath(files.TimerName), files.Timer);
  // The manager has to reread its unit files before it can enable the new timer; --now also starts
  // the timer at once.
  systemctl_({"--user", "daemon-reload"});
  systemctl_({"--user", "enable", "--now", files.TimerName});
}

void SystemdDailySchedule::Unregister(const std::string& startDirectory) {
  const TRefreshUnitFiles names = RefreshUnitNamesFor(startDirectory);
  const bool units = fs::exists(UnitPath(names.TimerName)) || fs::exists(UnitPath(names.ServiceName));
  const bool manager = units && UserManagerReachable();
  // Disabled while the timer's file still exists; if this throws, no file has been removed yet.
  // The reload follows the removal, so that the manager forgets the units.
  if (manager) systemctl_({"--user", "disable", "--now", names.TimerName});
  RemoveFiles(names);
  if (manager) systemctl_({"--user", "daemon-reload"});
}

// The link `enable` made goes too: without a manager to disable the timer it would stay.
void SystemdDailySchedule::RemoveFiles(const TRefreshUnitFiles& names) {
  std::error_code error;
  // The test looks at the link itself, so one whose target is already gone is still found and
  // removed.
  if (fs::is_symlink(WantsLink(names.TimerName), error)) RemoveFile(WantsLink(names.TimerName));
  RemoveFile(UnitPath(names.TimerName));
  RemoveFile(UnitPath(names.ServiceName));
  RemoveFile(AutostartPath(names.AutostartName));
}

}  // namespace zorvel
