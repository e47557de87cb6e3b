#include "platform/linux/desktop/SwayWallpaper.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "base/Error.h"
#include "platform/linux/desktop/PcmanfmWallpaper.h"

namespace zorvel {

namespace {

void SetOutputBackground(const QString& output, const std::string& path) {
  RunWallpaperCommand("swaymsg", "sway",
                      {QStringLiteral("output"), output, QStringLiteral("bg"),
                       QString::fromStdString(SwayPathArgument(path)), QStringLiteral("fill")});
}

class TSwayWallpaper : public IWallpaperBackend {
 public:
  void SetMonitors(const TMonitorLayout& layout) override { layout_ = layout; }

  // sway has no primary output: the calendar goes where the user is working.
  std::optional<TMonitorPlace> PrimaryMonitor() override {
    try {
      const std::string output = FocusedOutput(RunWallpaperCommand(
          "swaymsg", "sway", {QStringLiteral("-t"), QStringLiteral("get_workspaces"), QStringLiteral("-r")}));
      if (!output.empty()) return TMonitorPlace{output};
    } catch (const TError&) {
    }
    return std::nullopt;
  }

  void Record(const std::string& path) override {
    // Output names come from the compositor through Qt; without them every output shows
    // the file, which then is made for the only monitor.
    if (layout_.Monitors.size() < 2 || layout_.Monitors.front().Name.empty()) {
      SetOutputBackground(QStringLiteral("*"), path);
      return;
    }
    const std::vector<std::string> others = WriteMonitorBackgrounds(path, layout_);
    SetOutputBackground(QString::fromStdString(layout_.Monitors.front().Name), path);
    for (size_t i = 0; i + 1 < layout_.Monitors.size() && i < others.size(); ++i)
      SetOutputBackground(QString::fromStdString(layout_.Monitors[i + 1].Name), others[i]);
  }

  // The colour is in every picture; sway keeps no desktop colour to read.
  std::optional<TColor> GetColor() override { return std::nullopt; }
  void SetColor(TColor) override {}

 private:
  TMonitorLayout layout_;
};

}  // namespace

std::string FocusedOutput(const std::string& workspaces) {
  const QJsonArray list = QJsonDocument::fromJson(QByteArray::fromStdString(workspaces)).array();
  for (const QJsonValue& workspace : list) {
    const QJsonObject object = workspace.toObject();
    if (object.value(QStringLiteral("focused")).toBool())
      return object.value(QStringLiteral("output")).toString().toStdString();
  }
  return "";
}

std::string SwayPathArgument(const std::string& path) {
  // sway turns two spaces in a row into something else before it expands the path.
  if (path.find("  ") != std::string::npos)
    throw TError("sway cannot take a wallpaper path with two spaces in a row: \"" + path + "\"");
  // Single quotes keep the expansion off; the double quotes around them keep the command
  // whole. Inside, a quote of either kind closes the single quotes and comes escaped.
  std::string argument = "\"'";
  for (const char c : path) {
    if (c == '\'')
      argument += "'\\''";
    else if (c == '"')
      argument += "'\\\"'";
    else
      argument += c;
  }
  return argument + "'\"";
}

std::unique_ptr<IWallpaperBackend> MakeSwayWallpaper() { return std::make_unique<TSwayWallpaper>(); }

}  // namespace zorvel
