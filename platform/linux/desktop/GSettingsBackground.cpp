/*
 * Reads and writes the desktop background through GSettings, for desktops whose schemas differ in
 * id, key names and whether the picture is a URI or a plain path. One backend class serves them
 * all, driven by the small schema descriptions at the end. The schema and settings objects are
 * made at first use and then kept, so a missing schema is thrown by the first call that touches a
 * setting, not by construction. Writes check their key first, and a sync closes each group of
 * them.
 */
#include "platform/linux/desktop/GSettingsBackground.h"

// GIO names a struct member "signals", which is a macro of Qt's.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

#include "base/Error.h"
#include "platform/linux/desktop/QtDesktopColor.h"

namespace zorvel {

namespace {

template <typename T, void (*Free)(T*)>
struct TGlibDeleter {
  void operator()(T* p) const { Free(p); }
};
using TSchemaPtr = std::unique_ptr<GSettingsSchema, TGlibDeleter<GSettingsSchema, g_settings_schema_unref>>;

// g_object_unref takes an untyped pointer, so it needs this typed wrapper to fit the deleter's
// template argument.
void UnrefObject(GSettings* settings) { g_object_unref(settings); }
using TSettingsPtr = std::unique_ptr<GSettings, TGlibDeleter<GSettings, UnrefObject>>;

void FreeText(gchar* text) { g_free(text); }
using TTextPtr = std::unique_ptr<gchar, TGlibDeleter<gchar, FreeText>>;

// Takes ownership of the error: the message is copied out before the error that holds it is freed.
std::string TakeGError(GError* error) {
  const std::string message = error ? error->message : "unknown error";
  if (error) g_error_free(error);
  return message;
}

class TGSettingsBackground : public IWallpaperBackend {
 public:
  explicit TGSettingsBackground(TBackgroundSchema schema) : schema_(std::move(schema)) {}

  void SetMonitors(const TMonitorLayout& layout) override { layout_ = layout; }
  // GNOME's own; the desktops that share its keys without its compositor answer nothing.
  std::optional<TMonitorPlace> PrimaryMonitor() override { return MutterPrimaryMonitor(); }

  void Record(const std::string& path) override {
    // Fetched first, so that a missing schema throws before a spanned picture is written.
    GSettings* settings = Settings();
    // Over several monitors the desktop would stretch the file over each one: it gets
    // one picture of the whole virtual screen instead, laid out monitor by monitor.
    const bool spanned = layout_.Monitors.size() > 1;
    const std::string file = spanned ? WriteSpannedWallpaper(path, layout_) : path;
    const std::string picture = schema_.PictureKeyIsUri ? FileUri(file) : file;
    SetString(settings, schema_.PictureKey, picture);
    // The dark key is optional: where the installed schema lacks it, it is skipped rather than
    // reported by CheckedKey.
    if (!schema_.DarkPictureKey.empty() && HasKey(schema_.DarkPictureKey))
      SetString(settings, schema_.DarkPictureKey, picture);
    // The file is exactly the screen's size, or the virtual screen's.
    SetString(settings, "picture-options", spanned ? "spanned" : "stretched");
    // GSettings writes are asynchronous; without waiting here, a process that ends soon after
    // could lose them.
    g_settings_sync();
  }

  std::optional<TColor> GetColor() override {
    TTextPtr text(g_settings_get_string(Settings(), CheckedKey("primary-color")));
    return ParseDesktopColor(text.get());
  }

  void SetColor(TColor color) override {
    GSettings* settings = Settings();
    SetString(settings, "primary-color", DesktopColorText(color));
    SetString(settings, "color-shading-type", "solid");
    g_settings_sync();
  }

 private:
  // Looked up by hand because g_settings_new aborts the whole program on a schema that is not
  // installed; here it becomes an exception.
  GSettingsSchema* Schema() {
    if (!schemaObject_) {
      GSettingsSchemaSource* source = g_settings_schema_source_get_default();
      if (source) schemaObject_.reset(g_settings_schema_source_lookup(source, schema_.Id.c_str(), TRUE));
      if (!schemaObject_)
        throw TError("The desktop settings schema \"" + schema_.Id + "\" is not installed on this system");
    }
    return schemaObject_.get();
  }

  GSettings* Settings() {
    if (!settings_) settings_.reset(g_settings_new_full(Schema(), nullptr, nullptr));
    return settings_.get();
  }

  bool HasKey(const std::string& key) { return g_settings_schema_has_key(Schema(), key.c_str()); }

  // GLib treats an unknown key as a fatal programming error, hence the check. The pointer returned
  // is into `key` and lives no longer than it.
  const char* CheckedKey(const std::string& key) {
    if (!HasKey(key)) throw TError("The desktop settings schema \"" + schema_.Id + "\" has no key \"" + key + "\"");
    return key.c_str();
  }

  void SetString(GSettings* settings, const std::string& key, const std::string& value) {
    // False means the key is not writable, as when an administrator has locked it.
    if (!g_settings_set_string(settings, CheckedKey(key), value.c_str()))
      throw TError("The desktop setting \"" + schema_.Id + " " + key + "\" refused the value \"" + value + "\"");
  }

  static std::string FileUri(const std::string& path) {
    GError* error = nullptr;
    TTextPtr uri(g_filename_to_uri(path.c_str(), nullptr, &error));
    if (!uri) throw TError("Cannot name the file \"" + path + "\" as a URI. " + TakeGError(error));
    return uri.get();
  }

  TBackgroundSchema schema_;
  TSchemaPtr schemaObject_;
  TSettingsPtr settings_;
  TMonitorLayout layout_;
};

}  // namespace

TBackgroundSchema GnomeBackgroundSchema() {
  return {"org.gnome.desktop.background", "picture-uri", true, "picture-uri-dark"};
}

TBackgroundSchema CinnamonBackgroundSchema() { return {"org.cinnamon.desktop.background", "picture-uri", true, ""}; }

TBackgroundSchema MateBackgroundSchema() { return {"org.mate.background", "picture-filename", false, ""}; }

std::unique_ptr<IWallpaperBackend> MakeGSettingsBackground(const TBackgroundSchema& schema) {
  return std::make_unique<TGSettingsBackground>(schema);
}

}  // namespace zorvel
