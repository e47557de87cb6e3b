#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "desktop/ByteSink.h"

namespace zorvel {

// The folder that holds the wallpaper: $XDG_DATA_HOME/zorvel, by default
// ~/.local/share/zorvel. Created when missing; a folder that cannot be made shows up
// later as the file's own write error.
std::string WallpaperFolder();
// The same folder, not made when missing: for readers, such as the preview, that must
// leave no trace on disk.
std::string WallpaperFolderPath();

// Writes the content (or `bytes`) to a temporary file beside `path`, flushes it to the disk and renames it
// over `path`, so a crash or a full disk leaves the previous file whole. Throws TError
// "Cannot create file "%s". %s" with the system's reason.
void WriteFileReplacing(const std::string& path, const TFileContent& content);
void WriteFileReplacing(const std::string& path, const std::vector<uint8_t>& bytes);

// A name beside `path` that no file has yet: "MonPapierPeint.bmp" becomes
// "MonPapierPeint-<milliseconds>.bmp". Desktops that cache a picture by its path only
// notice a new wallpaper under a new name.
std::string FreshWallpaperName(const std::string& path);

// Removes from `folder` the temporaries of our wallpaper files that an install ended
// part-way left behind (IsWallpaperTemporaryName): only regular files of that name,
// untouched for kStaleTemporaryMinutes, so that a copy of the program writing one right
// now keeps it.
void RemoveStaleTemporaries(const std::string& folder);

// Removes the earlier fresh-named copies of `base` (see FreshWallpaperName) except
// `keep`. Files that cannot be removed are left: they cost space, not correctness.
void RemoveOlderWallpapers(const std::string& base, const std::string& keep);

}  // namespace zorvel
