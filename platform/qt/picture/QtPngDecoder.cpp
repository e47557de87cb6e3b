#include "platform/qt/picture/QtPngDecoder.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

#include "desktop/PictureHeader.h"
#include "render/Error.h"

namespace zorvel {

namespace {

// Text and colour profiles are inflated into memory before the pixels: past this they
// are skipped, so a chunk that inflates to gigabytes costs nothing.
constexpr png_alloc_size_t kMaxChunkBytes = 8 << 20;

struct TSource {
  const std::vector<uint8_t>* Bytes;
  size_t Offset = 0;
  char Message[256] = "";
};

void ReadBytes(png_structp png, png_bytep out, size_t count) {
  auto* source = static_cast<TSource*>(png_get_io_ptr(png));
  if (count > source->Bytes->size() - source->Offset) png_error(png, "the file ends too soon");
  std::memcpy(out, source->Bytes->data() + source->Offset, count);
  source->Offset += count;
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
  explicit TPngRead(const std::vector<uint8_t>& bytes) {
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

[[noreturn]] void ThrowUnreadable(const std::string& path, const TPngRead& read) {
  throw TError("The PNG picture \"" + path + "\" cannot be read: " + read.Message());
}

}  // namespace

TPngHeader ReadPngHeader(const std::vector<uint8_t>& bytes, const std::string& path) {
  TPngRead read(bytes);
  TPngHeader header;
  if (!read.Header(header)) ThrowUnreadable(path, read);
  return header;
}

void DecodePngRows(const std::vector<uint8_t>& bytes, const std::string& path, const TPngRowPlace& place,
                   const TPngRowDone& done) {
  TPngRead read(bytes);
  TPngHeader header;
  if (!read.Header(header) || !read.Start()) ThrowUnreadable(path, read);
  // What `place` or `done` throw leaves Rows between libpng's calls, the ordinary way.
  if (!read.Rows(0, header.Size.cy, place, done) || !read.End()) ThrowUnreadable(path, read);
}

}  // namespace zorvel
