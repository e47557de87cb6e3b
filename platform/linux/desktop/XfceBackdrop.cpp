#include "platform/linux/desktop/XfceBackdrop.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QVariantList>
#include <QVariantMap>
#include <algorithm>
#include <optional>

#include "base/Error.h"
#include "platform/linux/desktop/X11Workspaces.h"

namespace zorvel {

namespace {

const QString kChannel = QStringLiteral("xfce4-desktop");
// xfdesktop's image-style and color-style numbers.
constexpr int kImageStyleStretched = 3;
constexpr int kColorStyleSolid = 0;

bool IsNumberedPart(const std::string& part, const std::string& word) {
  return part.size() > word.size() && part.compare(0, word.size(), word) == 0;
}

// Variants inside replies may arrive wrapped once more, depending on how they were sent.
QVariant Unwrap(QVariant value) {
  while (value.userType() == qMetaTypeId<QDBusVariant>()) value = value.value<QDBusVariant>().variant();
  return value;
}

std::string XfceMonitorOf(const std::string& prefix);

class TXfceBackdrop : public IWallpaperBackend {
 public:
  TXfceBackdrop()
      : xfconf_(QStringLiteral("org.xfce.Xfconf"), QStringLiteral("/org/xfce/Xfconf"),
                QStringLiteral("org.xfce.Xfconf"), QDBusConnection::sessionBus()) {}

  void SetMonitors(const TMonitorLayout& layout) override { layout_ = layout; }

  // Each monitor's backdrop gets the picture made for its size, so stretching it changes
  // nothing; a monitor we cannot match by name gets the calendar's. The colour goes
  // with the picture.
  void Record(const std::string& path) override {
    const std::vector<std::string> prefixes = Backdrops();
    const std::vector<std::string> others = WriteMonitorBackgrounds(path, layout_);
    std::vector<TChange> changes;
    for (const std::string& prefix : prefixes) {
      std::string image = path;
      for (size_t i = 0; i + 1 < layout_.Monitors.size() && i < others.size(); ++i)
        if (XfceMonitorOf(prefix) == layout_.Monitors[i + 1].Name) image = others[i];
      if (color_) {
        changes.push_back({prefix + "/color-style", kColorStyleSolid});
        changes.push_back({prefix + "/rgba1", Rgba(*color_)});
      }
      changes.push_back({prefix + "/image-style", kImageStyleStretched});
      changes.push_back({prefix + "/last-image", QString::fromStdString(image)});
    }
    SetProperties(changes);
  }

  std::optional<TColor> GetColor() override {
    const std::vector<std::string> backdrops = Backdrops();
    const QDBusMessage reply =
        xfconf_.call(QStringLiteral("GetProperty"), kChannel, QString::fromStdString(backdrops.front() + "/rgba1"));
    if (reply.type() == QDBusMessage::ErrorMessage || reply.arguments().isEmpty()) return std::nullopt;
    const QVariant value = Unwrap(reply.arguments().front());
    QVariantList channels = value.toList();
    if (value.userType() == qMetaTypeId<QDBusArgument>()) value.value<QDBusArgument>() >> channels;
    if (channels.size() < 3) return std::nullopt;
    auto byte = [&](int i) {
      const double v = Unwrap(channels[i]).toDouble();
      return static_cast<int>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5);
    };
    return RGBColor(byte(0), byte(1), byte(2));
  }

  // Kept for the next Record: xfdesktop redraws a backdrop for each change of its
  // settings, the colour alone included.
  void SetColor(TColor color) override { color_ = color; }

 private:
  std::vector<std::string> Backdrops() {
    const QDBusMessage reply = xfconf_.call(QStringLiteral("GetAllProperties"), kChannel, QStringLiteral("/backdrop"));
    if (reply.type() == QDBusMessage::ErrorMessage)
      throw TError("The Xfce desktop settings cannot be read: " + reply.errorMessage().toStdString());
    QVariantMap properties;
    if (!reply.arguments().isEmpty()) reply.arguments().front().value<QDBusArgument>() >> properties;
    std::vector<std::string> names;
    for (const QString& name : properties.keys()) names.push_back(name.toStdString());
    // A monitor connected since xfdesktop last saved has no properties yet, but shows a
    // backdrop all the same.
    const TWorkspaceLayout layout = ReadWorkspaceLayout();
    std::vector<std::string> prefixes = XfceBackdropPrefixes(names, layout.MonitorNames, layout.Workspaces);
    if (prefixes.empty()) throw TError("The Xfce desktop has no backdrop to set (channel xfce4-desktop)");
    return prefixes;
  }

  struct TChange {
    std::string Property;
    QVariant Value;
  };

  static QVariantList Rgba(TColor color) {
    QVariantList rgba;
    for (int channel : {RedOf(color), GreenOf(color), BlueOf(color), 255}) rgba << QVariant(channel / 255.0);
    return rgba;
  }

  // All sent before the first answer is awaited. xfdesktop 4.18 starts reading the
  // picture again at each change of a backdrop's settings, and one read cut short by
  // the next change may corrupt its memory and end it, leaving the screen black: sent
  // back to back, the changes reach it before it reads anything.
  void SetProperties(const std::vector<TChange>& changes) {
    std::vector<QDBusPendingCall> calls;
    for (const TChange& change : changes)
      calls.push_back(xfconf_.asyncCall(QStringLiteral("SetProperty"), kChannel,
                                        QString::fromStdString(change.Property),
                                        QVariant::fromValue(QDBusVariant(change.Value))));
    for (size_t i = 0; i < calls.size(); ++i) {
      calls[i].waitForFinished();
      if (calls[i].isError())
        throw TError("The Xfce desktop did not take \"" + changes[i].Property +
                     "\": " + calls[i].error().message().toStdString());
    }
  }

  QDBusInterface xfconf_;
  TMonitorLayout layout_;
  std::optional<TColor> color_;
};

// "/backdrop/screen0/monitorHDMI-1/workspace0" names the monitor "HDMI-1".
std::string XfceMonitorOf(const std::string& prefix) {
  const std::string word = "/monitor";
  const size_t start = prefix.find(word);
  if (start == std::string::npos) return "";
  const size_t end = prefix.find('/', start + word.size());
  return prefix.substr(start + word.size(), end == std::string::npos ? std::string::npos : end - start - word.size());
}

}  // namespace

std::vector<std::string> XfceBackdropPrefixes(const std::vector<std::string>& propertyNames,
                                              const std::vector<std::string>& monitorNames, int workspaces) {
  std::vector<std::string> prefixes;
  auto add = [&](const std::string& prefix) {
    if (std::find(prefixes.begin(), prefixes.end(), prefix) == prefixes.end()) prefixes.push_back(prefix);
  };
  for (const std::string& name : propertyNames) {
    // "", "backdrop", "screen0", "monitorX", "workspace0", the property
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t slash; (slash = name.find('/', start)) != std::string::npos; start = slash + 1)
      parts.push_back(name.substr(start, slash - start));
    parts.push_back(name.substr(start));
    if (parts.size() != 6 || !parts[0].empty() || parts[1] != "backdrop" || !IsNumberedPart(parts[2], "screen") ||
        !IsNumberedPart(parts[3], "monitor") || !IsNumberedPart(parts[4], "workspace"))
      continue;
    add("/backdrop/" + parts[2] + "/" + parts[3] + "/" + parts[4]);
  }
  // xfdesktop knows one X screen, screen0.
  for (const std::string& monitor : monitorNames)
    for (int workspace = 0; workspace < workspaces; ++workspace)
      add("/backdrop/screen0/monitor" + monitor + "/workspace" + std::to_string(workspace));
  return prefixes;
}

std::unique_ptr<IWallpaperBackend> MakeXfceBackdrop() { return std::make_unique<TXfceBackdrop>(); }

}  // namespace zorvel
