#include "platform/qt/picture/QtPictureLoader.h"

#include <QBuffer>
#include <QImageReader>

#include "desktop/PictureHeader.h"
#include "platform/qt/picture/EmfPicture.h"
#include "platform/qt/picture/QtJpegPicture.h"
#include "platform/qt/picture/QtPictureFile.h"
#include "platform/qt/picture/QtPictureImage.h"
#include "platform/qt/picture/WmfPicture.h"
#include "render/Error.h"

namespace zorvel {

namespace {

// `image` picks one of an icon's images; Qt numbers them in the directory's order.
std::unique_ptr<IPicture> LoadWithQt(const std::vector<uint8_t>& bytes, const char* format, const char* invalid,
                                     int image = 0) {
  QByteArray data =
      QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  QImageReader reader(&buffer, format);
  // The format is the extension's: when it cannot read the data, Qt must not go on to
  // guess another from the content.
  reader.setAutoDetectImageFormat(false);
  if (image > 0 && !reader.jumpToImage(image)) throw TError(invalid);
  QImage decoded = reader.read();
  if (decoded.isNull()) throw TError(invalid);
  // Qt keeps the palette a file declares, however short: pixels that index past it
  // would be read from beyond it when drawn. Black fills the rest.
  if (decoded.format() == QImage::Format_Indexed8 && decoded.colorCount() < 256) {
    QList<QRgb> table = decoded.colorTable();
    while (table.size() < 256) table.append(qRgb(0, 0, 0));
    decoded.setColorTable(table);
  }
  return MakeImagePicture(std::move(decoded));
}

}  // namespace

std::unique_ptr<IPicture> QtPictureLoader::LoadPicture(const std::string& path) {
  std::unique_ptr<IPicture> picture = LoadPictureUnchecked(path);
  // Damaged JPEG or PNG data throws here instead of at the first draw.
  picture->Check();
  return picture;
}

std::unique_ptr<IPicture> QtPictureLoader::LoadPictureUnchecked(const std::string& path) {
  const TPictureKind kind = PictureKindOf(path);
  return DecodePicture(path, kind, ReadPictureFile(path));
}

std::unique_ptr<IPicture> DecodePicture(const std::string& path, TPictureKind kind, std::vector<uint8_t> bytes) {
  CheckPictureHeader(path, kind, bytes);
  switch (kind) {
    case TPictureKind::Jpeg:
      return MakeJpegPicture(std::move(bytes), path);
    case TPictureKind::Bitmap:
      return LoadWithQt(bytes, "bmp", "Bitmap image is not valid");
    case TPictureKind::Icon:
      return LoadWithQt(bytes, "ico", "Icon image is not valid", LargestIconImage(bytes));
    case TPictureKind::Metafile:
      return MakeImagePicture(RenderWmf(bytes, path));
    case TPictureKind::EnhancedMetafile:
      break;
  }
  return MakeImagePicture(RenderEmf(bytes, path));
}

}  // namespace zorvel
