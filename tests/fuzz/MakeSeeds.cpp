// Writes the fuzz targets' seed corpora: small valid files of each kind, one folder per
// target, into the folder given.
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <filesystem>
#include <fstream>

#include "tests/FirstRunSettings.h"
#include "tests/fuzz/IconBytes.h"
#include "tests/fuzz/MetafileBytes.h"

namespace {

namespace fs = std::filesystem;

// Makes the missing folders first, as opening a stream creates none. Binary mode keeps line-feed
// bytes in the encoded data unchanged.
void Write(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

void Write(const fs::path& file, const std::vector<uint8_t>& bytes) {
  Write(file, std::string(bytes.begin(), bytes.end()));
}

std::string Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes.toStdString();
}

// Pixels are set in RGB32 and converted last, because setPixel on an indexed image takes a palette
// index, not a colour. Coordinates up to 15 keep red and green within a byte: pixel (15, 11) gets
// red 240, green 176 and blue 208.
QImage Gradient(int width, int height, QImage::Format format) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 16, y * 16, (x + y) * 8));
  return image.convertToFormat(format);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zorvel;
  if (argc != 3) return 2;
  QGuiApplication app(argc, argv);
  const fs::path out = argv[1];
  const fs::path fixtures = argv[2];
  Write(out / "jpeg/gradient.jpg", Encoded(Gradient(16, 12, QImage::Format_RGB32), "jpg"));
  Write(out / "jpeg/grey.jpg", Encoded(Gradient(9, 7, QImage::Format_Grayscale8), "jpg"));
  Write(out / "bmp/gradient.bmp", Encoded(Gradient(5, 3, QImage::Format_RGB888), "bmp"));
  Write(out / "bmp/indexed.bmp", Encoded(Gradient(6, 4, QImage::Format_Indexed8), "bmp"));
  // The colours are given blue first, so this is a blue square of 4 pixels and a red one of 8.
  Write(out / "ico/two.ico", IconBytes({{4, 255, 0, 0}, {8, 0, 0, 255}}));
  Write(out / "ico/qt.ico", Encoded(Gradient(16, 16, QImage::Format_ARGB32), "ico"));
  // Old records hold their parameters in reverse: the rectangle's 20, 40, 2, 2 are bottom, right,
  // top, left. Objects are numbered from 0 in order of creation, so the brush is 0 and the pen 1.
  const std::vector<std::vector<int>> wmf = {
      {0x02FC, 0, 0x00FF, 0x0000, 0},  // CreateBrushIndirect: solid red
      {0x012D, 0},                     // SelectObject
      {0x02FA, 0, 3, 0, 0x0000, 0},    // CreatePenIndirect: 3 wide, black
      {0x012D, 1},                     // SelectObject
      {0x041B, 20, 40, 2, 2},          // Rectangle
      {0x0418, 30, 50, 5, 10},         // Ellipse
  };
  Write(out / "wmf/shapes.wmf", WmfBytes(60, 40, wmf));
  // The same drawing as the old metafile, with coordinates as left, top, right, bottom. Each
  // create record names its own handle, from 1 up, since 0 stands for the metafile itself.
  const std::vector<std::vector<int32_t>> emf = {
      {39, 1, 0, 0x0000FF, 0},  // CreateBrushIndirect: solid red
      {37, 1},                  // SelectObject
      {38, 2, 0, 3, 0, 0},      // CreatePen: 3 wide, black
      {37, 2},                  // SelectObject
      {43, 2, 2, 40, 20},       // Rectangle
      {42, 10, 5, 50, 30},      // Ellipse
  };
  Write(out / "emf/shapes.emf", EmfBytes(60, 40, emf));
  Write(out / "png/gradient.png", Encoded(Gradient(7, 5, QImage::Format_RGB32), "png"));
  Write(out / "png/translucent.png", Encoded(Gradient(5, 7, QImage::Format_ARGB32), "png"));
  Write(out / "png/indexed.png", Encoded(Gradient(6, 4, QImage::Format_Indexed8), "png"));
  Write(out / "webp/translucent.webp", Encoded(Gradient(8, 6, QImage::Format_ARGB32), "webp"));
  Write(out / "tiff/gradient.tif", Encoded(Gradient(7, 5, QImage::Format_RGB32), "tiff"));
  // The pictures the kinds' table test reads, GIF among them, which Qt cannot write.
  for (const char* kind : {"png", "gif", "webp", "tif"}) {
    for (const char* name : {"opaque-6x4.", "alpha-6x4."}) {
      const fs::path source = fixtures / (std::string(name) + kind);
      // The fixtures end in "tif" but the target's folder is "tiff". Making one side a std::string
      // compares the text, not the pointers.
      const std::string target = kind == std::string("tif") ? "tiff" : kind;
      // copy_file creates no folders, and nothing above has written to "gif".
      fs::create_directories(out / target);
      fs::copy_file(source, out / target / source.filename(), fs::copy_options::overwrite_existing);
    }
  }
  Write(out / "settings/first-run.zorv", SettingsFile("21.12.2007", "0 0"));
  Write(out / "settings/automatic.zorv", SettingsFile("21.12.2007", "1 1"));
  return 0;
}
