#include "platform/qt/picture/WmfPicture.h"

// clang-format off
#include <libwmf/api.h>
#include <libwmf/gd.h>
// clang-format on

#include "render/Error.h"

namespace zorvel {

namespace {

constexpr double kScreenDpi = 96.0;
constexpr int64_t kMaxWmfPixels = 25'000'000;

struct TWmfApi {
  wmfAPI* Api = nullptr;
  ~TWmfApi() {
    if (Api) wmf_api_destroy(Api);
  }
};

[[noreturn]] void ThrowBadWmf(const std::string& path) { throw TError("The metafile \"" + path + "\" cannot be read"); }

// gd keeps 7 bits of transparency (127 = clear) above 8-bit red, green and blue.
QImage FromGdPixels(const int* pixels, int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const unsigned pixel = static_cast<unsigned>(pixels[static_cast<size_t>(y) * width + x]);
      const int alpha = 255 - static_cast<int>(((pixel >> 24) & 0x7F) * 255 / 127);
      row[x] = qRgba((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF, alpha);
    }
  }
  return image;
}

}  // namespace

QImage RenderWmf(const std::vector<uint8_t>& bytes, const std::string& path) {
  wmfAPI_Options options{};
  options.function = wmf_gd_function;
  const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
  TWmfApi wmf;
  if (wmf_api_create(&wmf.Api, flags, &options) != wmf_E_None) throw TError("The metafile library cannot start");
  // libwmf reads but does not write the buffer; its interface predates const.
  auto* data = const_cast<unsigned char*>(bytes.data());
  if (wmf_mem_open(wmf.Api, data, static_cast<long>(bytes.size())) != wmf_E_None) ThrowBadWmf(path);
  wmfD_Rect bbox;
  unsigned int width = 0, height = 0;
  if (wmf_scan(wmf.Api, 0, &bbox) != wmf_E_None ||
      wmf_display_size(wmf.Api, &width, &height, kScreenDpi, kScreenDpi) != wmf_E_None || width == 0 || height == 0)
    ThrowBadWmf(path);
  if (static_cast<int64_t>(width) * height > kMaxWmfPixels)
    throw TError("The metafile \"" + path + "\" is too large (" + std::to_string(width) + " x " +
                 std::to_string(height) + " pixels)");
  wmf_gd_t* device = WMF_GD_GetData(wmf.Api);
  device->type = wmf_gd_image;
  device->bbox = bbox;
  device->width = width;
  device->height = height;
  if (wmf_play(wmf.Api, 0, &bbox) != wmf_E_None || !device->gd_image) ThrowBadWmf(path);
  // libwmf leaves this image to us but exports no gd function to free it: it stays
  // allocated, once per metafile loaded, which is rare and bounded by kMaxWmfPixels.
  const int* pixels = wmf_gd_image_pixels(device->gd_image);
  if (!pixels) ThrowBadWmf(path);
  return FromGdPixels(pixels, static_cast<int>(width), static_cast<int>(height));
}

}  // namespace zorvel
