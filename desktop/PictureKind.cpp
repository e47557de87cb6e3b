/*
 * Maps a path to its picture kind by the extension alone, without opening the file. PictureKindOf
 * cuts the extension out, folds its case and looks it up in a fixed table, throwing when nothing
 * matches.
 */
#include "desktop/PictureKind.h"

#include <array>
#include <utility>

#include "base/Error.h"

namespace zorvel {
namespace {

// Only ASCII letters are folded: a system-text extension with other bytes matches
// nothing anyway.
std::string AsciiLower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::string ExtensionOf(const std::string& path) {
  const size_t nameStart = path.find_last_of("\\/:");
  const size_t dot = path.find_last_of('.');
  // A dot before the last separator belongs to a folder: "C:\my.dir\photo" has no extension. The
  // empty result matches no table entry.
  if (dot == std::string::npos || (nameStart != std::string::npos && dot < nameStart)) return {};
  return path.substr(dot + 1);
}

}  // namespace

TPictureKind PictureKindOf(const std::string& path) {
  static const std::array<std::pair<const char*, TPictureKind>, 11> kKinds{{
      {"jpg", TPictureKind::Jpeg},
      {"jpeg", TPictureKind::Jpeg},
      {"bmp", TPictureKind::Bitmap},
      {"ico", TPictureKind::Icon},
      {"emf", TPictureKind::EnhancedMetafile},
      {"wmf", TPictureKind::Metafile},
      {"png", TPictureKind::Png},
      {"gif", TPictureKind::Gif},
      {"webp", TPictureKind::WebP},
      {"tif", TPictureKind::Tiff},
      {"tiff", TPictureKind::Tiff},
  }};
  // The unfolded spelling is kept for the error message; only the key is lowered.
  const std::string extension = ExtensionOf(path);
  const std::string key = AsciiLower(extension);
  for (const auto& [name, kind] : kKinds) {
    if (key == name) return kind;
  }
  throw TError("Unknown picture file extension (." + extension + ")");
}

}  // namespace zorvel
