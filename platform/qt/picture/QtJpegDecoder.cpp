#include "platform/qt/picture/QtJpegDecoder.h"

// jpeglib.h needs FILE and size_t declared first.
#include <csetjmp>
#include <cstdio>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "desktop/PictureHeader.h"
#include "render/Error.h"

namespace zorvel {

namespace {

// The bytes of QImage::Format_RGB32 (0xffRRGGBB words), with the pad byte set to 0xff.
constexpr J_COLOR_SPACE kRgb32Space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;

struct TJpegError {
  jpeg_error_mgr Manager;
  std::jmp_buf Jump;
  char Message[JMSG_LENGTH_MAX];
};

// libjpeg's own error_exit ends the process; ours returns to the setjmp of the step
// that failed, whose frame holds nothing that needs destroying.
void ErrorExit(j_common_ptr info) {
  auto* error = reinterpret_cast<TJpegError*>(info->err);
  info->err->format_message(info, error->Message);
  std::longjmp(error->Jump, 1);
}

// A file cut short decodes as grey below the cut with only a warning; we call that
// what it is. Other warnings (stray bytes before a marker, common in real photos) pass.
void EmitMessage(j_common_ptr info, int level) {
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) ErrorExit(info);
  if (level < 0) info->err->num_warnings++;
}

// One decompression, from header to last row. Each step returns false on failure, with
// the library's message in Message().
class TJpegDecompressor {
 public:
  TJpegDecompressor(const std::vector<uint8_t>& bytes) : bytes_(bytes) {
    info_.err = jpeg_std_error(&error_.Manager);
    error_.Manager.error_exit = ErrorExit;
    error_.Manager.emit_message = EmitMessage;
    error_.Message[0] = '\0';
    jpeg_create_decompress(&info_);
  }
  ~TJpegDecompressor() { jpeg_destroy_decompress(&info_); }
  TJpegDecompressor(const TJpegDecompressor&) = delete;
  TJpegDecompressor& operator=(const TJpegDecompressor&) = delete;

  const char* Message() const { return error_.Message; }
  TSize NaturalSize() const {
    return {static_cast<int32_t>(info_.image_width), static_cast<int32_t>(info_.image_height)};
  }
  TSize OutputSize() const {
    return {static_cast<int32_t>(info_.output_width), static_cast<int32_t>(info_.output_height)};
  }
  bool OutputIsCmyk() const { return info_.out_color_space == JCS_CMYK; }

  bool ReadHeader() {
    if (setjmp(error_.Jump)) return false;
    // The source refuses an empty file with an error, so it needs the jump set too.
    jpeg_mem_src(&info_, bytes_.data(), static_cast<unsigned long>(bytes_.size()));
    jpeg_read_header(&info_, TRUE);
    return true;
  }

  bool Start(int eighths) {
    if (setjmp(error_.Jump)) return false;
    info_.scale_num = static_cast<unsigned>(eighths);
    info_.scale_denom = 8;
    // CMYK photos (from print work) come out as CMYK; the caller converts them.
    const bool cmyk = info_.jpeg_color_space == JCS_CMYK || info_.jpeg_color_space == JCS_YCCK;
    info_.out_color_space = cmyk ? JCS_CMYK : kRgb32Space;
    jpeg_start_decompress(&info_);
    return true;
  }

  // Each row is read into rowFor(y), then handed to done(y).
  template <typename RowFor, typename Done>
  bool ReadRows(RowFor rowFor, Done done) {
    if (setjmp(error_.Jump)) return false;
    while (info_.output_scanline < info_.output_height) {
      const int y = static_cast<int>(info_.output_scanline);
      JSAMPROW row = rowFor(y);
      jpeg_read_scanlines(&info_, &row, 1);
      done(y);
    }
    jpeg_finish_decompress(&info_);
    return true;
  }

  bool IsAdobeInverted() const { return info_.saw_Adobe_marker; }

 private:
  const std::vector<uint8_t>& bytes_;
  jpeg_decompress_struct info_{};
  TJpegError error_{};
};

[[noreturn]] void ThrowBadJpeg(const std::string& path, const char* why) {
  throw TError("The JPEG picture \"" + path + "\" cannot be read: " + why);
}

// Adobe writes CMYK inverted (0 = full ink); others write it straight.
void CmykToRgb(const uint8_t* in, bool inverted, QRgb* out, int width) {
  for (int x = 0; x < width; ++x, in += 4) {
    const int k = inverted ? in[3] : 255 - in[3];
    auto ink = [&](int c) { return (inverted ? in[c] : 255 - in[c]) * k / 255; };
    out[x] = qRgb(ink(0), ink(1), ink(2));
  }
}

}  // namespace

TSize ReadJpegSize(const std::vector<uint8_t>& bytes, const std::string& path) {
  TJpegDecompressor jpeg(bytes);
  if (!jpeg.ReadHeader()) ThrowBadJpeg(path, jpeg.Message());
  const TSize size = jpeg.NaturalSize();
  CheckPictureSize(path, static_cast<uint64_t>(size.cx), static_cast<uint64_t>(size.cy));
  return size;
}

int JpegScaleEighths(TSize natural, TSize atLeast) {
  // libjpeg rounds a scaled size up.
  auto scaled = [](int32_t length, int eighths) { return (static_cast<int64_t>(length) * eighths + 7) / 8; };
  for (int eighths = 1; eighths < 8; ++eighths)
    if (scaled(natural.cx, eighths) >= atLeast.cx && scaled(natural.cy, eighths) >= atLeast.cy) return eighths;
  return 8;
}

QImage DecodeJpeg(const std::vector<uint8_t>& bytes, const std::string& path, TSize atLeast) {
  const TSize natural = ReadJpegSize(bytes, path);
  TJpegDecompressor jpeg(bytes);
  if (!jpeg.ReadHeader() || !jpeg.Start(JpegScaleEighths(natural, atLeast))) ThrowBadJpeg(path, jpeg.Message());
  const TSize size = jpeg.OutputSize();
  QImage image(size.cx, size.cy, QImage::Format_RGB32);
  if (image.isNull()) throw TError("Not enough memory to decode the JPEG picture \"" + path + "\"");
  auto rowOf = [&image](int y) { return image.scanLine(y); };
  bool read = false;
  if (jpeg.OutputIsCmyk()) {
    // One row of CMYK at a time, converted into the picture: a CMYK photo never holds
    // a second full buffer beside it.
    std::vector<uint8_t> cmyk(static_cast<size_t>(size.cx) * 4);
    const bool inverted = jpeg.IsAdobeInverted();
    read = jpeg.ReadRows([&cmyk](int) { return cmyk.data(); },
                         [&](int y) { CmykToRgb(cmyk.data(), inverted, reinterpret_cast<QRgb*>(rowOf(y)), size.cx); });
  } else {
    read = jpeg.ReadRows(rowOf, [](int) {});
  }
  if (!read) ThrowBadJpeg(path, jpeg.Message());
  return image;
}

}  // namespace zorvel
