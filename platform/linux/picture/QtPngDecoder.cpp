#include "platform/linux/picture/QtPngDecoder.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

#include "base/Error.h"
#include "desktop/PictureHeader.h"

namespace zorvel {

namespace {

// Text and colour profiles are inflated into memory before the pixels: past this they
// are skipped, so a chunk that inflates to gigabytes costs nothing.
constexpr png_alloc_size_t kMaxChunkBytes = 8 << 20;

// What is read from the source at a time: libpng asks for a few bytes of each chunk's
// head and its data in pieces of a few KiB.
constexpr size_t kReadAhead = 64 << 10;

struct TSource {
  const IPictureSource* Bytes = nullptr;
  std::vector<uint8_t> Buffer = std::vector<uint8_t>(kReadAhead);
  size_t Begin = 0, End = 0;  // what of the buffer is still to be handed over
  uint64_t Offset = 0;        // in the source, of the buffer's end
  char Message[256] = "";
};

// No object of ours may live here when png_error leaves by longjmp.
void Refill(png_structp png, TSource& source) {
  const char* error = "";
  const int64_t got = source.Bytes->ReadAt(source.Offset, source.Buffer.data(), source.Buffer.size(), error);
  if (got < 0) png_error(png, error);
  if (got == 0) png_error(png, "the file ends too soon");
  source.Begin = 0;
  source.End = static_cast<size_t>(got);
  source.Offset += static_cast<uint64_t>(got);
}

void ReadBytes(png_structp png, png_bytep out, size_t count) {
  auto* source = static_cast<TSource*>(png_get_io_ptr(png));
  while (count > 0) {
    if (source->Begin == source->End) Refill(png, *source);
    const size_t part = std::min(count, source->End - source->Begin);
    std::memcpy(out, source->Buffer.data() + source->Begin, part);
    source->Begin += part;
    out += part;
    count -= part;
  }
}

// libpng's own handler would print; ours keeps the message and returns to the setjmp of
// the step that failed, whose frame holds nothing that needs destroying.
void Error(png_structp png, png_const_charp message) {
  auto* source = static_cast<TSource*>(png_get_error_ptr(png));
  std::strncpy(source->Message, message, sizeof source->Message - 1);
  png_longjmp(png, 1);
}

void Warning(png_structp, png_const_charp) {}

// One read of the file through libpng. Each step returns false on failure, with
// libpng's message in Message().
class TPngRead {
 public:
  explicit TPngRead(const IPictureSource& bytes) {
    source_.Bytes = &bytes;
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source_, Error, Warning);
    if (png_ != nullptr) info_ = png_create_info_struct(png_);
  }
  ~TPngRead() { png_destroy_read_struct(&png_, &info_, nullptr); }
  TPngRead(const TPngRead&) = delete;
  TPngRead& operator=(const TPngRead&) = delete;

  const char* Message() const { return source_.Message[0] ? source_.Message : "libpng cannot start"; }

  bool Header(TPngHeader& header) {
    if (png_ == nullptr || info_ == nullptr) return false;
    if (setjmp(png_jmpbuf(png_))) return false;
    png_set_read_fn(png_, &source_, ReadBytes);
    png_set_chunk_malloc_max(png_, kMaxChunkBytes);
    png_set_user_limits(png_, kMaxSide, kMaxSide);
    png_read_info(png_, info_);
    const int type = png_get_color_type(png_, info_);
    header.Size = {static_cast<int>(png_get_image_width(png_, info_)),
                   static_cast<int>(png_get_image_height(png_, info_))};
    header.Opaque = (type & PNG_COLOR_MASK_ALPHA) == 0 && !png_get_valid(png_, info_, PNG_INFO_tRNS);
    header.Interlaced = png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE;
    return true;
  }

  // Every source kind becomes 8-bit blue, green, red.
  bool Start() {
    if (setjmp(png_jmpbuf(png_))) return false;
    png_set_strip_16(png_);
    png_set_palette_to_rgb(png_);
    png_set_expand_gray_1_2_4_to_8(png_);
    png_set_gray_to_rgb(png_);
    png_set_bgr(png_);
    png_read_update_info(png_, info_);
    row_.resize(png_get_rowbytes(png_, info_));
    return true;
  }

  // Rows from `first` on, `count` of them.
  bool Rows(int first, int count, const TPngRowPlace& place, const TPngRowDone& done) {
    if (setjmp(png_jmpbuf(png_))) return false;
    for (int row = first; row < first + count; ++row) {
      uint8_t* target = place ? place(row) : nullptr;
      png_read_row(png_, target ? target : row_.data(), nullptr);
      if (done) done(row);
    }
    return true;
  }

  bool End() {
    if (setjmp(png_jmpbuf(png_))) return false;
    png_read_end(png_, nullptr);
    return true;
  }

 private:
  TSource source_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  std::vector<uint8_t> row_;
};

[[noreturn]] void ThrowUnreadable(const std::string& path, const char* why) {
  throw TError("The PNG picture \"" + path + "\" cannot be read: " + why);
}

}  // namespace

TPngHeader ReadPngHeader(const IPictureSource& bytes, const std::string& path) {
  TPngRead read(bytes);
  TPngHeader header;
  if (!read.Header(header)) ThrowUnreadable(path, read.Message());
  return header;
}

void DecodePngRows(const IPictureSource& bytes, const std::string& path, const TPngHeader& expected,
                   const TPngRowPlace& place, const TPngRowDone& done) {
  TPngRead read(bytes);
  TPngHeader header;
  if (!read.Header(header)) ThrowUnreadable(path, read.Message());
  // Rows go to places of the width read before; a file whose content changed since,
  // however that went unnoticed, must not write past them.
  if (header != expected) ThrowUnreadable(path, kFileChanged);
  if (!read.Start()) ThrowUnreadable(path, read.Message());
  // What `place` or `done` throw leaves Rows between libpng's calls, the ordinary way.
  if (!read.Rows(0, header.Size.cy, place, done) || !read.End()) ThrowUnreadable(path, read.Message());
}

}  // namespace zorvel
