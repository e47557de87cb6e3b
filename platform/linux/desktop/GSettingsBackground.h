#pragma once
#include <memory>
#include <string>

#include "platform/linux/desktop/QtWallpaperBackend.h"

namespace zorvel {

// Where a GNOME-family desktop keeps its background.
struct TBackgroundSchema {
  std::string Id;          // e.g. "org.gnome.desktop.background"
  std::string PictureKey;  // "picture-uri" or MATE's "picture-filename"
  bool PictureKeyIsUri = true;
  std::string DarkPictureKey;  // set too when the schema has it
};

TBackgroundSchema GnomeBackgroundSchema();
TBackgroundSchema CinnamonBackgroundSchema();
TBackgroundSchema MateBackgroundSchema();

// The desktop watches its keys and redraws when they change; writing them is all it
// takes. A schema or key missing from the system is a TError, never GLib's abort.
std::unique_ptr<IWallpaperBackend> MakeGSettingsBackground(const TBackgroundSchema& schema);

}  // namespace zorvel
