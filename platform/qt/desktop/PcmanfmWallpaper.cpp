/*
 * Sets the wallpaper by running a desktop program once for each recorded picture and waiting for
 * it to end. Record supplies the arguments, and RunWallpaperCommand finds the program, runs it and
 * turns a failed start, a timeout or a bad exit into a TError. The two factories differ only in
 * the program and desktop names they pass.
 */
#include "platform/qt/desktop/PcmanfmWallpaper.h"

#include <QProcess>
#include <QStandardPaths>

#include "render/Error.h"

namespace zorvel {

namespace {

// Each wait gets this limit afresh, so one call can block for about 30 s: start, finish, and the
// wait after a kill.
constexpr int kTimeoutMs = 10000;

// Leading blank lines and indentation are skipped: "\n  error: x\r\nmore" gives "error: x", and
// text of whitespace alone gives "".
std::string FirstLine(const std::string& text) {
  const size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string::npos) return "";
  const size_t end = text.find_first_of("\r\n", start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

class TPcmanfmWallpaper : public IWallpaperBackend {
 public:
  TPcmanfmWallpaper(std::string program, std::string desktop)
      : program_(std::move(program)), desktop_(std::move(desktop)) {}

  void Record(const std::string& path) override {
    RunWallpaperCommand(program_, desktop_,
                        {QStringLiteral("--set-wallpaper"), QString::fromStdString(path),
                         QStringLiteral("--wallpaper-mode"), QStringLiteral("stretch")});
  }
  // pcmanfm keeps its colour in its own settings file, which it rewrites itself.
  std::optional<TColor> GetColor() override { return std::nullopt; }
  void SetColor(TColor) override {}

 private:
  std::string program_;
  std::string desktop_;
};

}  // namespace

void RunWallpaperCommand(const std::string& programName, const std::string& desktop, const QStringList& arguments) {
  const QString program = QStandardPaths::findExecutable(QString::fromStdString(programName));
  if (program.isEmpty()) throw TError("The " + desktop + " desktop program " + programName + " was not found");
  QProcess process;
  // An argument vector: a path reaches the program as one argument, whatever it holds.
  process.start(program, arguments);
  if (!process.waitForStarted(kTimeoutMs))
    throw TError(programName + " did not take the wallpaper: " + process.errorString().toStdString());
  if (!process.waitForFinished(kTimeoutMs)) {
    // kill() returns at once; the wait after it collects the ended process before the throw
    // destroys the QProcess.
    process.kill();
    process.waitForFinished(kTimeoutMs);
    throw TError(programName + " did not take the wallpaper: it did not finish within " +
                 std::to_string(kTimeoutMs / 1000) + " s");
  }
  // The exit code means something only after a normal exit, so the exit status is tested first.
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    throw TError(PcmanfmFailure(programName, process.exitStatus() != QProcess::NormalExit, process.exitCode(),
                                process.readAllStandardError().toStdString()));
}

// For "pcmanfm", status 1 and output "\nno desktop\n" the reason ends "it ended with status 1 (no
// desktop)"; after a crash exitCode is ignored.
std::string PcmanfmFailure(const std::string& program, bool crashed, int exitCode, const std::string& errorOutput) {
  std::string why = crashed ? "it ended abnormally" : "it ended with status " + std::to_string(exitCode);
  const std::string line = FirstLine(errorOutput);
  if (!line.empty()) why += " (" + line + ")";
  return program + " did not take the wallpaper: " + why;
}

std::unique_ptr<IWallpaperBackend> MakeLxdeWallpaper() {
  return std::make_unique<TPcmanfmWallpaper>("pcmanfm", "LXDE");
}

std::unique_ptr<IWallpaperBackend> MakeLxqtWallpaper() {
  return std::make_unique<TPcmanfmWallpaper>("pcmanfm-qt", "LXQt");
}

}  // namespace zorvel
