#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "desktop/ByteSink.h"
#include "platform/win32/system/Win32Api.h"

namespace zorvel {

// Writes the content (or the bytes) to a temporary file beside `path` ("<path>.XXXXXX")
// as it is produced and renames it over `path`, so a reader never sees half a file and a
// failure leaves the old file whole. Returns ERROR_SUCCESS or the system error code; the temporary file
// never outlives a failure, nor an exception from the content (which goes on).
DWORD ReplaceFileContents(const std::string& path, const TFileContent& content);
DWORD ReplaceFileContents(const std::string& path, const std::vector<uint8_t>& bytes);

// Removes from `folder` the temporaries of our wallpaper files that an install ended
// part-way left behind (IsWallpaperTemporaryName): only files of that name, not links,
// untouched for kStaleTemporaryMinutes, so that a copy of the program writing one right
// now keeps it.
void RemoveStaleTemporaries(const std::string& folder);

// The user's own folder for the wallpaper when the Windows folder is closed to them:
// the local application-data folder followed by the program's name, created when
// missing. Empty when there is no such folder.
std::string PrivateWallpaperFolder();
// The same folder, not made when missing: for readers, such as the preview, that must
// leave no trace on disk.
std::string PrivateWallpaperFolderPath();

// Writes the wallpaper file to `path`, or, when access to it is denied, under the same file
// name into PrivateWallpaperFolder(). Returns the path written. Throws TError
// "Cannot create file "<path>". <reason>" for the original path when neither works.
std::string WriteWallpaperFileOrFallback(const std::string& path, const TFileContent& content);

}  // namespace zorvel
