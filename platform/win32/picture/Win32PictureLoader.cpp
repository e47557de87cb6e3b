/*
 * Loads a picture by choosing its kind from the path, reading the whole file and checking its
 * header before a decoder gets the bytes. Metafiles go to their own loaders, and the other kinds
 * leave the switch for WIC.
 */
#include "platform/win32/picture/Win32PictureLoader.h"

#include "desktop/PictureHeader.h"
#include "platform/win32/picture/Win32PictureFile.h"
#include "platform/win32/picture/Win32PictureMetafile.h"
#include "platform/win32/picture/Win32PictureWic.h"

namespace zorvel {

std::unique_ptr<IPicture> Win32PictureLoader::LoadPicture(const std::string& path) {
  const TPictureKind kind = PictureKindOf(path);
  std::vector<uint8_t> bytes = ReadPictureFile(path);
  CheckPictureHeader(path, kind, bytes);
  switch (kind) {
    case TPictureKind::EnhancedMetafile:
      return LoadEnhancedMetafile(path, bytes);
    case TPictureKind::Metafile:
      return LoadWindowsMetafile(path, bytes);
    case TPictureKind::Jpeg:
    case TPictureKind::Bitmap:
    case TPictureKind::Icon:
    case TPictureKind::Png:
    case TPictureKind::Gif:
    case TPictureKind::WebP:
    case TPictureKind::Tiff:
      break;
  }
  // This is the last use of the bytes, so they can be moved.
  return LoadWicPicture(path, kind, std::move(bytes));
}

}  // namespace zorvel
