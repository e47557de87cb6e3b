#include "platform/linux/picture/EmfPicture.h"

#include <emf2svg.h>
#include <locale.h>

#include <QPainter>
#include <QSvgRenderer>
#include <cstdlib>
#include <memory>

#include "base/Error.h"
#include "platform/linux/picture/WmfPicture.h"

namespace zorvel {

namespace {

constexpr int64_t kScreenDpi = 96;
constexpr int64_t kHundredthsOfMmPerInch = 2540;
constexpr size_t kFrameOffset = 24;

int32_t Signed32(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24));
}

// The frame, in hundredths of a millimetre, as pixels at the screen's resolution.
int64_t FramePixels(int32_t from, int32_t to) {
  const int64_t length = static_cast<int64_t>(to) - from;
  return std::max<int64_t>(0, (length * kScreenDpi + kHundredthsOfMmPerInch / 2) / kHundredthsOfMmPerInch);
}

[[noreturn]] void ThrowBadEmf(const std::string& path) {
  throw TError("Picture \"" + path + "\" is damaged or not a metafile.");
}

// libemf2svg prints its numbers with the C library, in the thread's locale: in Russian
// "200,5" is no SVG number and the shapes would vanish. The C locale for the call only.
class TCNumbers {
 public:
  TCNumbers() : c_(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0))), previous_(uselocale(c_)) {}
  ~TCNumbers() {
    uselocale(previous_);
    freelocale(c_);
  }
  TCNumbers(const TCNumbers&) = delete;
  TCNumbers& operator=(const TCNumbers&) = delete;

 private:
  locale_t c_;
  locale_t previous_;
};

}  // namespace

QImage RenderEmf(const std::vector<uint8_t>& bytes, const std::string& path) {
  if (bytes.size() < kFrameOffset + 16) ThrowBadEmf(path);
  const int64_t width = FramePixels(Signed32(bytes, kFrameOffset), Signed32(bytes, kFrameOffset + 8));
  const int64_t height = FramePixels(Signed32(bytes, kFrameOffset + 4), Signed32(bytes, kFrameOffset + 12));
  if (width == 0 || height == 0) ThrowBadEmf(path);
  if (width * height > kMaxMetafilePixels)
    throw TError("The metafile \"" + path + "\" is too large (" + std::to_string(width) + " x " +
                 std::to_string(height) + " pixels)");
  generatorOptions options{};
  options.svgDelimiter = true;
  options.imgWidth = static_cast<double>(width);
  options.imgHeight = static_cast<double>(height);
  char* svg = nullptr;
  size_t svgLength = 0;
  // libemf2svg reads but does not write the buffer; its interface predates const.
  const TCNumbers numbers;
  const int converted =
      emf2svg(reinterpret_cast<char*>(const_cast<uint8_t*>(bytes.data())), bytes.size(), &svg, &svgLength, &options);
  const std::unique_ptr<char, decltype(&std::free)> owner(svg, &std::free);
  if (!converted || !svg) ThrowBadEmf(path);
  QSvgRenderer renderer(QByteArray(svg, static_cast<qsizetype>(svgLength)));
  if (!renderer.isValid()) ThrowBadEmf(path);
  QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) throw TError("Not enough memory to draw the metafile \"" + path + "\"");
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  return image;
}

}  // namespace zorvel
