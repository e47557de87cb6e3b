#include "platform/linux/picture/QtJpegDecoder.h"

// jpeglib.h needs FILE and size_t declared first.
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "base/Error.h"
#include "desktop/PictureHeader.h"

namespace zorvel {

namespace {

// Progressive and other multi-scan files hold the coefficients of the whole picture
// while they decode, whatever the scale: about 3 bytes a pixel, 8 for CMYK. Past this
// budget libjpeg wants a backing store, which this build refuses with an error.
constexpr long kMaxJpegScanMemory = 192L << 20;

struct TJpegError {
  jpeg_error_mgr Manager;
  std::jmp_buf Jump;
  char Message[JMSG_LENGTH_MAX];
};

// libjpeg's own error_exit ends the process; ours returns to the setjmp of the step
// that failed, whose frame holds nothing that needs destroying.
void ErrorExit(j_common_ptr info) {
  auto* error = reinterpret_cast<TJpegError*>(info->err);
  if (info->err->msg_code == JERR_NO_BACKING_STORE) {
    std::snprintf(error->Message, sizeof error->Message, "its scans need more than %ld MiB of memory",
                  kMaxJpegScanMemory >> 20);
  } else {
    info->err->format_message(info, error->Message);
  }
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
    info_.mem->max_memory_to_use = kMaxJpegScanMemory;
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
    info_.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
    jpeg_start_decompress(&info_);
    return true;
  }

  // Narrows decoding to the columns [left, left + width); libjpeg widens them to whole
  // blocks and says so, so the caller finds its first column at `left` as changed.
  // Chroma upsampling blends each pixel with its neighbours, and at the edges of a crop
  // it has none: one more block each side keeps the asked-for columns exactly as a
  // whole decode gives them.
  bool Crop(int& left, int& width) {
    if (setjmp(error_.Jump)) return false;
#if JPEG_LIB_VERSION >= 70
    const int block = info_.max_h_samp_factor * info_.min_DCT_h_scaled_size;
#else
    const int block = info_.max_h_samp_factor * info_.min_DCT_scaled_size;
#endif
    const int right = std::min(left + width + block, static_cast<int>(info_.output_width));
    left = std::max(left - block, 0);
    width = right - left;
    auto offset = static_cast<JDIMENSION>(left);
    auto columns = static_cast<JDIMENSION>(width);
    if (offset != 0 || columns != info_.output_width) jpeg_crop_scanline(&info_, &offset, &columns);
    left = static_cast<int>(offset);
    width = static_cast<int>(columns);
    return true;
  }

  // Rows from `top` to `bottom` are read, each into rowFor(y) and handed to done(y) at once.
  template <typename RowFor, typename Done>
  bool ReadRows(int top, int bottom, RowFor rowFor, Done done) {
    if (setjmp(error_.Jump)) return false;
    // Skipped rows still pass through the entropy decoder, so damage in them is found.
    if (top > 0) jpeg_skip_scanlines(&info_, static_cast<JDIMENSION>(top));
    while (static_cast<int>(info_.output_scanline) < bottom) {
      const int y = static_cast<int>(info_.output_scanline);
      JSAMPROW row = rowFor(y);
      jpeg_read_scanlines(&info_, &row, 1);
      done(y);
    }
    // Reading to the end also reads the trailer, where a cut file shows.
    if (info_.output_scanline == info_.output_height) {
      jpeg_finish_decompress(&info_);
    } else {
      jpeg_abort_decompress(&info_);
    }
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
void CmykToBgr(const uint8_t* in, bool inverted, uint8_t* out, int width) {
  for (int x = 0; x < width; ++x, in += 4, out += 3) {
    const int k = inverted ? in[3] : 255 - in[3];
    auto ink = [&](int c) { return static_cast<uint8_t>((inverted ? in[c] : 255 - in[c]) * k / 255); };
    out[0] = ink(2);
    out[1] = ink(1);
    out[2] = ink(0);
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

TSize JpegScaledSize(TSize natural, int eighths) {
  auto scaled = [eighths](int32_t length) { return static_cast<int32_t>((int64_t{length} * eighths + 7) / 8); };
  return {scaled(natural.cx), scaled(natural.cy)};
}

int JpegScaleEighths(TSize natural, TSize atLeast) {
  // At 5/8 to 7/8 libjpeg-turbo works out colour at 10 x 10 to 14 x 14 blocks in plain
  // C: slower than the whole picture through its vector code.
  for (int eighths : {1, 2, 3, 4}) {
    const TSize scaled = JpegScaledSize(natural, eighths);
    if (scaled.cx >= atLeast.cx && scaled.cy >= atLeast.cy) return eighths;
  }
  return 8;
}

TSize DecodeJpegRows(const std::vector<uint8_t>& bytes, const std::string& path, int eighths, const TRect& window,
                     const TJpegRowSink& sink, const TJpegRowPlace& place) {
  ReadJpegSize(bytes, path);
  TJpegDecompressor jpeg(bytes);
  if (!jpeg.ReadHeader() || !jpeg.Start(eighths)) ThrowBadJpeg(path, jpeg.Message());
  const TSize size = jpeg.OutputSize();
  const int top = std::max(window.Top, 0);
  const int bottom = std::min(window.Bottom, size.cy);
  int left = std::max(window.Left, 0);
  const int right = std::min(window.Right, size.cx);
  if (left >= right || top >= bottom) return size;
  const int wanted = left;
  int width = right - left;
  if (!jpeg.Crop(left, width)) ThrowBadJpeg(path, jpeg.Message());
  const size_t skip = static_cast<size_t>(wanted - left) * 3;
  const size_t bytesWanted = static_cast<size_t>(right - wanted) * 3;
  // A row is handed on from the decoder's own row, or, where the caller places them,
  // from its place: written there straight when nothing is cut off or converted.
  auto handOn = [&](int y, const uint8_t* decoded) {
    if (!place) return sink(y, decoded);
    uint8_t* placed = place(y);
    if (placed != decoded) std::memcpy(placed, decoded, bytesWanted);
    sink(y, placed);
  };
  bool read = false;
  if (jpeg.OutputIsCmyk()) {
    // Print work's CMYK comes a row at a time and is converted into a second row.
    std::vector<uint8_t> cmyk(static_cast<size_t>(width) * 4);
    std::vector<uint8_t> bgr(static_cast<size_t>(width) * 3);
    const bool inverted = jpeg.IsAdobeInverted();
    read = jpeg.ReadRows(
        top, bottom, [&](int) { return cmyk.data(); },
        [&](int y) {
          CmykToBgr(cmyk.data(), inverted, bgr.data(), width);
          handOn(y, bgr.data() + skip);
        });
  } else if (place && skip == 0 && bytesWanted == static_cast<size_t>(width) * 3) {
    read = jpeg.ReadRows(
        top, bottom, [&](int y) { return place(y); }, [&](int y) { sink(y, place(y)); });
  } else {
    std::vector<uint8_t> bgr(static_cast<size_t>(width) * 3);
    read = jpeg.ReadRows(
        top, bottom, [&](int) { return bgr.data(); }, [&](int y) { handOn(y, bgr.data() + skip); });
  }
  if (!read) ThrowBadJpeg(path, jpeg.Message());
  return size;
}

}  // namespace zorvel
