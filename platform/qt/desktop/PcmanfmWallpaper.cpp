#include "platform/qt/desktop/QtWallpaperLxqt.h"

#include <QProcess>
#include <QStandardPaths>

#include "render/Error.h"

namespace zorvel {

namespace {

constexpr int kTimeoutMs = 10000;

class TLxqtWallpaper : public IWallpaperBackend {
 public:
  void Record(const std::string& path) override {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pcmanfm-qt"));
    if (program.isEmpty()) throw TError("The LXQt desktop program pcmanfm-qt was not found");
    QProcess process;
    // An argument vector: the path reaches pcmanfm-qt as one argument, whatever it holds.
    process.start(program, {QStringLiteral("--set-wallpaper"), QString::fromStdString(path),
                            QStringLiteral("--wallpaper-mode"), QStringLiteral("stretch")});
    if (!process.waitForFinished(kTimeoutMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
      process.kill();
      throw TError("pcmanfm-qt did not take the wallpaper: " + process.errorString().toStdString());
    }
  }
  // pcmanfm-qt keeps its colour in its own settings file, which it rewrites itself.
  std::optional<TColor> GetColor() override { return std::nullopt; }
  void SetColor(TColor) override {}
};

}  // namespace

std::unique_ptr<IWallpaperBackend> MakeLxqtWallpaper() { return std::make_unique<TLxqtWallpaper>(); }

}  // namespace zorvel
