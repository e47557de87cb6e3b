#include "platform/qt/picture/QtPictureLoader.h"

#include <QBuffer>
#include <QImageReader>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/qt/picture/QtJpegPicture.h"
#include "platform/qt/picture/QtPictureImage.h"
#include "platform/qt/picture/WmfPicture.h"
#include "render/Error.h"

namespace zorvel {

namespace {

std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

std::vector<uint8_t> ReadWholeFile(const std::string& path) {
  errno = 0;
  std::ifstream file(path, std::ios::binary);
  if (!file) throw TError("Cannot open file \"" + path + "\". " + std::strerror(errno ? errno : ENOENT));
  // A photo is megabytes: read it in large blocks into room made once, not byte by byte
  // into a growing vector.
  std::vector<uint8_t> bytes;
  std::error_code unknownSize;  // a pipe, say: then the vector grows as it must
  const uintmax_t size = std::filesystem::file_size(path, unknownSize);
  if (!unknownSize) bytes.reserve(size);
  char block[1 << 16];
  while (file.read(block, sizeof block) || file.gcount() > 0) bytes.insert(bytes.end(), block, block + file.gcount());
  if (file.bad()) throw TError("Cannot read file \"" + path + "\". " + std::strerror(errno ? errno : EIO));
  return bytes;
}

std::unique_ptr<IPicture> LoadWithQt(const std::vector<uint8_t>& bytes, const char* format, const char* invalid) {
  QByteArray data =
      QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
  QBuffer buffer(&data);
  QImageReader reader(&buffer, format);
  QImage image = reader.read();
  if (image.isNull()) throw TError(invalid);
  return MakeImagePicture(std::move(image));
}

}  // namespace

std::unique_ptr<IPicture> QtPictureLoader::LoadPicture(const std::string& path) {
  const std::string extension = std::filesystem::path(path).extension().string();
  const std::string bare = extension.empty() ? "" : extension.substr(1);
  const std::string kind = Lower(bare);
  if (kind == "emf") throw TError("Enhanced metafiles cannot be read on this system (." + bare + ")");
  if (kind != "jpg" && kind != "jpeg" && kind != "bmp" && kind != "ico" && kind != "wmf")
    throw TError("Unknown picture file extension (." + bare + ")");
  std::vector<uint8_t> bytes = ReadWholeFile(path);
  if (kind == "jpg" || kind == "jpeg") return MakeJpegPicture(std::move(bytes), path);
  if (kind == "bmp") return LoadWithQt(bytes, "bmp", "Bitmap image is not valid");
  if (kind == "ico") return LoadWithQt(bytes, "ico", "Icon image is not valid");
  return MakeImagePicture(RenderWmf(bytes, path));
}

}  // namespace zorvel
