#include "platform/linux/desktop/PlasmaWallpaper.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include "base/Error.h"
#include "platform/linux/desktop/QtDesktopColor.h"

namespace zorvel {

namespace {

// Image.Stretch of the image wallpaper's fill modes.
constexpr int kFillModeStretch = 0;

std::string ForEachDesktopAsImage(const std::string& body) {
  return "var all = desktops();\n"
         "for (var i = 0; i < all.length; i++) {\n"
         "  var d = all[i];\n"
         "  d.wallpaperPlugin = 'org.kde.image';\n"
         "  d.currentConfigGroup = ['Wallpaper', 'org.kde.image', 'General'];\n" +
         body + "}\n";
}

void EvaluateScript(const std::string& script) {
  QDBusInterface shell(QStringLiteral("org.kde.plasmashell"), QStringLiteral("/PlasmaShell"),
                       QStringLiteral("org.kde.PlasmaShell"), QDBusConnection::sessionBus());
  const QDBusMessage reply = shell.call(QStringLiteral("evaluateScript"), QString::fromStdString(script));
  if (reply.type() == QDBusMessage::ErrorMessage)
    throw TError("Plasma did not take the wallpaper: " + reply.errorMessage().toStdString());
}

class TPlasmaWallpaper : public IWallpaperBackend {
 public:
  void SetMonitors(const TMonitorLayout& layout) override { layout_ = layout; }

  // Every monitor's desktop gets the picture made for its size, found by where the
  // monitor sits; one that matches none keeps the calendar's.
  void Record(const std::string& path) override {
    const std::optional<std::string> color = color_ ? std::optional(DesktopColorText(*color_)) : std::nullopt;
    const std::vector<std::string> files = WriteMonitorBackgrounds(path, layout_);
    std::vector<TPlasmaScreenImage> others;
    for (size_t i = 0; i + 1 < layout_.Monitors.size() && i < files.size(); ++i)
      others.push_back({layout_.Monitors[i + 1].X, layout_.Monitors[i + 1].Y, FileUrl(files[i])});
    EvaluateScript(PlasmaWallpaperScript(FileUrl(path), color, others));
  }
  // Plasma keeps a fill colour per desktop but offers no simple way to read it back.
  std::optional<TColor> GetColor() override { return std::nullopt; }
  // The colour is a setting of the image wallpaper: written on its own it would first
  // have to switch every desktop to that wallpaper (replacing a slideshow, say) even when
  // the install then fails. It goes with the picture.
  void SetColor(TColor color) override { color_ = color; }

 private:
  static std::string FileUrl(const std::string& path) {
    return QUrl::fromLocalFile(QString::fromStdString(path)).toString(QUrl::FullyEncoded).toStdString();
  }

  std::optional<TColor> color_;
  TMonitorLayout layout_;
};

}  // namespace

std::string JavaScriptStringLiteral(const std::string& text) {
  // JSON's string form is a JavaScript string literal, except that older engines end a
  // literal at U+2028 and U+2029; those are escaped too.
  QByteArray json = QJsonDocument(QJsonArray{QString::fromStdString(text)}).toJson(QJsonDocument::Compact);
  json = json.mid(1, json.size() - 2);
  json.replace("\xE2\x80\xA8", "\\u2028");
  json.replace("\xE2\x80\xA9", "\\u2029");
  return json.toStdString();
}

std::string PlasmaWallpaperScript(const std::string& imageUrl, const std::optional<std::string>& colorText,
                                  const std::vector<TPlasmaScreenImage>& others) {
  std::string body = "  d.writeConfig('Image', " + JavaScriptStringLiteral(imageUrl) +
                     ");\n"
                     "  d.writeConfig('FillMode', " +
                     std::to_string(kFillModeStretch) + ");\n";
  if (!others.empty()) body += "  var g = screenGeometry(d.screen);\n";
  for (const TPlasmaScreenImage& other : others)
    body += "  if (g.x == " + std::to_string(other.X) + " && g.y == " + std::to_string(other.Y) +
            ") d.writeConfig('Image', " + JavaScriptStringLiteral(other.ImageUrl) + ");\n";
  if (colorText) body += "  d.writeConfig('Color', " + JavaScriptStringLiteral(*colorText) + ");\n";
  return ForEachDesktopAsImage(body);
}

std::unique_ptr<IWallpaperBackend> MakePlasmaWallpaper() { return std::make_unique<TPlasmaWallpaper>(); }

}  // namespace zorvel
