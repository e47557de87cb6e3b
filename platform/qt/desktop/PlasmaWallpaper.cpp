#include "platform/qt/desktop/PlasmaWallpaper.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include "platform/qt/desktop/QtDesktopColor.h"
#include "render/Error.h"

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
  void Record(const std::string& path) override {
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(path));
    const std::optional<std::string> color = color_ ? std::optional(DesktopColorText(*color_)) : std::nullopt;
    EvaluateScript(PlasmaWallpaperScript(url.toString(QUrl::FullyEncoded).toStdString(), color));
  }
  // Plasma keeps a fill colour per desktop but offers no simple way to read it back.
  std::optional<TColor> GetColor() override { return std::nullopt; }
  // The colour is a setting of the image wallpaper: written on its own it would first
  // have to switch every desktop to that wallpaper (replacing a slideshow, say) even when
  // the install then fails. It goes with the picture.
  void SetColor(TColor color) override { color_ = color; }

 private:
  std::optional<TColor> color_;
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

std::string PlasmaWallpaperScript(const std::string& imageUrl, const std::optional<std::string>& colorText) {
  std::string body = "  d.writeConfig('Image', " + JavaScriptStringLiteral(imageUrl) +
                     ");\n"
                     "  d.writeConfig('FillMode', " +
                     std::to_string(kFillModeStretch) + ");\n";
  if (colorText) body += "  d.writeConfig('Color', " + JavaScriptStringLiteral(*colorText) + ");\n";
  return ForEachDesktopAsImage(body);
}

std::unique_ptr<IWallpaperBackend> MakePlasmaWallpaper() { return std::make_unique<TPlasmaWallpaper>(); }

}  // namespace zorvel
