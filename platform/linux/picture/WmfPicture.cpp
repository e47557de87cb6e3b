#include "platform/linux/picture/WmfPicture.h"

// clang-format off
#include <libwmf/api.h>
#include <libwmf/gd.h>
// clang-format on

#include <cstdio>

#include "base/Error.h"
#include "platform/linux/system/LimitedChild.h"

namespace zorvel {

namespace {

constexpr double kScreenDpi = 96.0;

struct TWmfApi {
  wmfAPI* Api = nullptr;
  ~TWmfApi() {
    if (Api) wmf_api_destroy(Api);
  }
};

[[noreturn]] void ThrowBadWmf(const std::string& path) { throw TError("The metafile \"" + path + "\" cannot be read"); }

struct TTemporaryFile {
  FILE* File = std::tmpfile();
  ~TTemporaryFile() {
    if (File) std::fclose(File);
  }
};

QByteArray ReadAll(FILE* file) {
  QByteArray bytes;
  std::rewind(file);
  char block[1 << 16];
  for (size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;)
    bytes.append(block, static_cast<qsizetype>(got));
  return bytes;
}

}  // namespace

QImage RenderWmf(const std::vector<uint8_t>& bytes, const std::string& path, const TChildLimits& limits) {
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
  if (static_cast<int64_t>(width) * height > kMaxMetafilePixels)
    throw TError("The metafile \"" + path + "\" is too large (" + std::to_string(width) + " x " +
                 std::to_string(height) + " pixels)");
  // libwmf hands its own picture over only as a gd image that it exports no way to
  // free: as a PNG it frees the image itself. A file, because its memory output gives
  // no length.
  TTemporaryFile png;
  if (!png.File) throw TError("The metafile \"" + path + "\" cannot be drawn: no temporary file");
  wmf_gd_t* device = WMF_GD_GetData(wmf.Api);
  device->type = wmf_gd_png;
  device->file = png.File;
  device->flags |= WMF_GD_OUTPUT_FILE;
  device->bbox = bbox;
  device->width = width;
  device->height = height;
  // libwmf stamps wide pens point by point and can work for minutes on a small hostile
  // file; what it draws comes back through the shared temporary file.
  const TChildOutcome played = RunInLimitedChild(
      [&] { return wmf_play(wmf.Api, 0, &bbox) == wmf_E_None && std::fflush(png.File) == 0; }, limits);
  device->file = nullptr;  // closed before the library is destroyed
  if (played == TChildOutcome::OutOfTime) throw TError("The metafile \"" + path + "\" takes too long to draw");
  if (played != TChildOutcome::Succeeded) ThrowBadWmf(path);
  QImage image;
  if (!image.loadFromData(ReadAll(png.File), "png")) ThrowBadWmf(path);
  return image;
}

}  // namespace zorvel
