#include "platform/linux/desktop/PcmanfmDesktopSettings.h"

#include <QDir>
#include <QStandardPaths>

// GIO names a struct member "signals", which is a macro of Qt's.
#pragma push_macro("signals")
#undef signals
#include <glib.h>
#pragma pop_macro("signals")

#include "base/Error.h"

namespace zorvel {

namespace {

// Every profile the user has (LXDE's session runs "LXDE", a plain start "default").
QStringList ProfileFolders() {
  const QDir root(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/pcmanfm"));
  QStringList folders;
  for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) folders << root.filePath(name);
  if (folders.isEmpty()) folders << root.filePath(QStringLiteral("default"));
  return folders;
}

void SetPictureIn(const std::string& path, const std::string& picture, const std::string& mode) {
  GKeyFile* file = g_key_file_new();
  // A missing or unreadable file starts empty: pcmanfm's defaults fill the rest.
  g_key_file_load_from_file(file, path.c_str(), G_KEY_FILE_KEEP_COMMENTS, nullptr);
  g_key_file_set_string(file, "*", "wallpaper", picture.c_str());
  g_key_file_set_string(file, "*", "wallpaper_mode", mode.c_str());
  g_key_file_set_integer(file, "*", "wallpaper_common", 1);
  GError* error = nullptr;
  const bool saved = g_key_file_save_to_file(file, path.c_str(), &error);
  g_key_file_free(file);
  if (!saved) {
    const std::string why = error ? error->message : "unknown error";
    g_clear_error(&error);
    throw TError("Cannot write pcmanfm's desktop settings \"" + path + "\": " + why);
  }
}

}  // namespace

void SetPcmanfmMonitorWallpapers(const std::string& picture, const std::string& mode, int first, int count) {
  for (const QString& folder : ProfileFolders()) {
    QDir().mkpath(folder);
    for (int n = first; n < count; ++n)
      SetPictureIn((folder + QStringLiteral("/desktop-items-%1.conf").arg(n)).toStdString(), picture, mode);
  }
}

}  // namespace zorvel
