#include "platform/linux/desktop/PcmanfmWallpaper.h"

#include <QProcess>
#include <QStandardPaths>

#include "base/Error.h"
#include "platform/linux/desktop/PcmanfmDesktopSettings.h"
#include "platform/linux/desktop/X11DesktopWindow.h"

namespace zorvel {

namespace {

constexpr int kTimeoutMs = 10000;

std::string FirstLine(const std::string& text) {
  const size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string::npos) return "";
  const size_t end = text.find_first_of("\r\n", start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void SetPcmanfmWallpaper(const std::string& program, const std::string& desktop, const std::string& path,
                         const QString& mode = QStringLiteral("stretch")) {
  RunWallpaperCommand(
      program, desktop,
      {QStringLiteral("--set-wallpaper"), QString::fromStdString(path), QStringLiteral("--wallpaper-mode"), mode});
}

// pcmanfm keeps its colour in its own settings file, which it rewrites itself.
class TPcmanfmBackend : public IWallpaperBackend {
 public:
  void SetMonitors(const TMonitorLayout& layout) override { layout_ = layout; }
  std::optional<TColor> GetColor() override { return std::nullopt; }
  void SetColor(TColor) override {}

 protected:
  TMonitorLayout layout_;
};

// pcmanfm-qt draws one desktop window over all the monitors of an X11 screen and
// stretches its file over that window: over several monitors it gets the picture of the
// whole virtual screen, as GNOME does.
class TPcmanfmQtWallpaper : public TPcmanfmBackend {
 public:
  void Record(const std::string& path) override {
    SetPcmanfmWallpaper("pcmanfm-qt", "LXQt", SpansMonitors() ? WriteSpannedWallpaper(path, layout_) : path);
  }

 private:
  bool SpansMonitors() const {
    if (layout_.Monitors.size() < 2) return false;
    const std::optional<TDesktopWindow> window = FindDesktopWindow();
    return !window || window->MonitorsCovered > 1;
  }
};

// LXDE's pcmanfm draws one desktop window per monitor, each with settings of its own, and
// its command line reaches the first monitor's window only, whichever is primary. Over
// several monitors every window gets the one picture of the whole virtual screen in
// pcmanfm's "screen" mode, in which each shows its own monitor's part of it: the first
// at once, the others from their settings files, which pcmanfm reads when it makes their
// windows. Nothing makes the running pcmanfm read them again: it has no such command,
// and switching its desktop off and on ends pcmanfm itself when it has no file window
// open, and a new one started here would be ours and not the session's.
class TPcmanfmWallpaper : public TPcmanfmBackend {
 public:
  void Record(const std::string& path) override {
    if (layout_.Monitors.size() < 2) return SetPcmanfmWallpaper("pcmanfm", "LXDE", path);
    const std::string spanned = WriteSpannedWallpaper(path, layout_);
    SetPcmanfmMonitorWallpapers(spanned, "screen", 1, static_cast<int>(layout_.Monitors.size()));
    SetPcmanfmWallpaper("pcmanfm", "LXDE", spanned, QStringLiteral("screen"));
  }
};

}  // namespace

std::string RunWallpaperCommand(const std::string& programName, const std::string& desktop,
                                const QStringList& arguments) {
  const QString program = QStandardPaths::findExecutable(QString::fromStdString(programName));
  if (program.isEmpty()) throw TError("The " + desktop + " desktop program " + programName + " was not found");
  QProcess process;
  // An argument vector: a path reaches the program as one argument, whatever it holds.
  process.start(program, arguments);
  if (!process.waitForStarted(kTimeoutMs))
    throw TError(programName + " did not take the wallpaper: " + process.errorString().toStdString());
  if (!process.waitForFinished(kTimeoutMs)) {
    process.kill();
    process.waitForFinished(kTimeoutMs);
    throw TError(programName + " did not take the wallpaper: it did not finish within " +
                 std::to_string(kTimeoutMs / 1000) + " s");
  }
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    throw TError(PcmanfmFailure(programName, process.exitStatus() != QProcess::NormalExit, process.exitCode(),
                                process.readAllStandardError().toStdString()));
  return process.readAllStandardOutput().toStdString();
}

std::string PcmanfmFailure(const std::string& program, bool crashed, int exitCode, const std::string& errorOutput) {
  std::string why = crashed ? "it ended abnormally" : "it ended with status " + std::to_string(exitCode);
  const std::string line = FirstLine(errorOutput);
  if (!line.empty()) why += " (" + line + ")";
  return program + " did not take the wallpaper: " + why;
}

std::unique_ptr<IWallpaperBackend> MakeLxdeWallpaper() { return std::make_unique<TPcmanfmWallpaper>(); }

std::unique_ptr<IWallpaperBackend> MakeLxqtWallpaper() { return std::make_unique<TPcmanfmQtWallpaper>(); }

}  // namespace zorvel
