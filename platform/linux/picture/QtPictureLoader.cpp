/*
 * Turns a path, or bytes already in memory, into a drawable picture, choosing the decoder by kind.
 * LoadPicture adds a full check to LoadPictureUnchecked, which hands a PNG on as an open file and
 * reads other kinds whole for DecodePicture. CheckPictureHeader runs before a decoder gets the
 * data.
 */
#include "platform/linux/picture/QtPictureLoader.h"

#include "base/Error.h"
#include "desktop/PictureHeader.h"
#include "platform/linux/picture/EmfPicture.h"
#include "platform/linux/picture/QtJpegPicture.h"
#include "platform/linux/picture/QtPictureFile.h"
#include "platform/linux/picture/QtPictureImage.h"
#include "platform/linux/picture/QtPngPicture.h"
#include "platform/linux/picture/WmfPicture.h"

namespace zorvel {

namespace {

// The bytes are only borrowed: ReadWithQt wraps them without a copy, so they must outlive the call
// but not the picture.
std::unique_ptr<IPicture> LoadWithQt(const std::vector<uint8_t>& bytes, const char* format, const char* invalid,
                                     int image = 0) {
  return MakeImagePicture(ReadWithQt(bytes, format, invalid, image));
}

// The signature and the IHDR chunk: all of a PNG its header check reads.
constexpr uint64_t kPngHeadBytes = 33;

// A PNG is checked by its first bytes alone: its rows are read from where it is kept
// as they are decoded.
std::unique_ptr<IPicture> DecodePng(const std::string& path, std::unique_ptr<IPictureSource> bytes) {
  // Must come before the move below, which leaves `bytes` null. A shorter file gives fewer bytes
  // here, not an error.
  CheckPictureHeader(path, TPictureKind::Png, bytes->ReadStart(path, kPngHeadBytes));
  return MakePngPicture(std::move(bytes), path);
}

}  // namespace

std::unique_ptr<IPicture> QtPictureLoader::LoadPicture(const std::string& path) {
  std::unique_ptr<IPicture> picture = LoadPictureUnchecked(path);
  // For a JPEG this decodes all the data at 1/8 scale, so corruption throws here and not at the
  // first draw.
  picture->Check();
  return picture;
}

std::unique_ptr<IPicture> QtPictureLoader::LoadPictureUnchecked(const std::string& path) {
  const TPictureKind kind = PictureKindOf(path);
  auto file = std::make_unique<TPictureFile>(path);
  // The PNG picture takes over the open file; for other kinds it is closed on return, once ReadAll
  // has copied it.
  if (kind == TPictureKind::Png) return DecodePng(path, std::move(file));
  return DecodePicture(path, kind, file->ReadAll(path));
}

std::unique_ptr<IPicture> DecodePicture(const std::string& path, TPictureKind kind, std::vector<uint8_t> bytes) {
  CheckPictureHeader(path, kind, bytes);
  switch (kind) {
    case TPictureKind::Jpeg:
      return MakeJpegPicture(std::move(bytes), path);
    case TPictureKind::Bitmap:
      return LoadWithQt(bytes, "bmp", "Bitmap image is not valid");
    case TPictureKind::Icon:
      // The index found in the icon's directory goes to Qt's jumpToImage; 0 needs no jump.
      return LoadWithQt(bytes, "ico", "Icon image is not valid", LargestIconImage(bytes));
    case TPictureKind::Png:
      return DecodePng(path, std::make_unique<TMemoryPictureSource>(std::move(bytes)));
    case TPictureKind::Gif:
      return LoadWithQt(bytes, "gif", "GIF image is not valid");
    case TPictureKind::WebP:
      return LoadWithQt(bytes, "webp", "WebP image is not valid");
    case TPictureKind::Tiff:
      return LoadWithQt(bytes, "tiff", "TIFF image is not valid");
    case TPictureKind::Metafile:
      return MakeImagePicture(RenderWmf(bytes, path));
    case TPictureKind::EnhancedMetafile:
      break;
  }
  return MakeImagePicture(RenderEmf(bytes, path));
}

}  // namespace zorvel
