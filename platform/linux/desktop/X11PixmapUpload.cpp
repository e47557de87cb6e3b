#include "platform/linux/desktop/X11PixmapUpload.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
// clang-format off
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
// clang-format on

#include "base/Error.h"
#include "platform/linux/desktop/X11Connection.h"

namespace zorvel {
namespace {

// A strip this large keeps the server busy per request while the buffer stays small
// beside a screen-sized picture (a 4K screen goes in 64 strips).
constexpr size_t kStripBytes = 512 * 1024;

struct TImageDestroyer {
  void operator()(XImage* image) const { XDestroyImage(image); }
};
using TImagePtr = std::unique_ptr<XImage, TImageDestroyer>;

// Where the three 8-bit channels sit in one pixel of the image, in bytes; the visuals of
// nearly every display (24 or 32 bits, 8-bit masks) can be filled by moving bytes.
struct TByteLayout {
  int Red = 0, Green = 0, Blue = 0, Size = 0;
};

std::optional<int> ByteOfMask(unsigned long mask, int size, int byteOrder) {
  for (int byte = 0; byte < size; ++byte)
    if (mask == 0xFFul << (8 * byte)) return byteOrder == LSBFirst ? byte : size - 1 - byte;
  return std::nullopt;
}

std::optional<TByteLayout> ByteLayoutOf(const XImage& image, const Visual& visual) {
  if (image.bits_per_pixel != 24 && image.bits_per_pixel != 32) return std::nullopt;
  const int size = image.bits_per_pixel / 8;
  const auto red = ByteOfMask(visual.red_mask, size, image.byte_order);
  const auto green = ByteOfMask(visual.green_mask, size, image.byte_order);
  const auto blue = ByteOfMask(visual.blue_mask, size, image.byte_order);
  if (!red || !green || !blue) return std::nullopt;
  return TByteLayout{*red, *green, *blue, size};
}

// The pixel value of an 8-bit channel under the visual's mask.
unsigned long ChannelBits(int value, unsigned long mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1)) ++shift;
  int bits = 0;
  while ((mask >> (shift + bits)) & 1) ++bits;
  const unsigned long scaled =
      bits >= 8 ? static_cast<unsigned long>(value) << (bits - 8) : static_cast<unsigned long>(value) >> (8 - bits);
  return (scaled << shift) & mask;
}

uint32_t Load32(const uint8_t* at) {
  uint32_t value = 0;
  std::memcpy(&value, at, 4);
  return value;
}

// Three bytes a pixel to four, the fourth zero, in the same order: four pixels from
// three little-endian words at a time, where a byte at a time costs several times more.
void WidenRow(uint8_t* to, const uint8_t* from, int width) {
  int x = 0;
  for (; x + 4 <= width; x += 4, from += 12, to += 16) {
    const uint32_t a = Load32(from), b = Load32(from + 4), c = Load32(from + 8);
    const uint32_t out[4] = {a & 0xFFFFFF, a >> 24 | (b & 0xFFFF) << 8, b >> 16 | (c & 0xFF) << 16, c >> 8};
    std::memcpy(to, out, 16);
  }
  for (; x < width; ++x, from += 3, to += 4) {
    const uint8_t pixel[4] = {from[0], from[1], from[2], 0};
    std::memcpy(to, pixel, 4);
  }
}

class TStripFiller {
 public:
  TStripFiller(const XImage& image, const Visual& visual, const TPixelRows& pixels)
      : visual_(visual), pixels_(pixels), layout_(ByteLayoutOf(image, visual)) {
    red_ = pixels.BlueFirst ? 2 : 0;
    blue_ = 2 - red_;
  }

  // Fills the image's first `count` rows from the pixels' rows from `first` on.
  void Fill(XImage& image, int first, int count) const {
    for (int i = 0; i < count; ++i) {
      const uint8_t* from = pixels_.Bits + static_cast<ptrdiff_t>(first + i) * pixels_.Stride;
      if (layout_)
        FillRowFast(reinterpret_cast<uint8_t*>(image.data) + static_cast<ptrdiff_t>(i) * image.bytes_per_line, from);
      else
        FillRowGeneric(image, i, from);
    }
  }

 private:
  void FillRowFast(uint8_t* to, const uint8_t* from) const {
    const TByteLayout& l = *layout_;
    // The usual server, 32 bits a pixel in the canvas's own channel order.
    if (std::endian::native == std::endian::little && l.Size == 4 && l.Blue == blue_ && l.Green == 1 && l.Red == red_)
      return WidenRow(to, from, pixels_.Width);
    // The byte no channel uses is cleared, so the strip holds nothing from before.
    if (l.Size == 4) std::memset(to, 0, static_cast<size_t>(pixels_.Width) * 4);
    for (int x = 0; x < pixels_.Width; ++x, to += l.Size, from += 3) {
      to[l.Red] = from[red_];
      to[l.Green] = from[1];
      to[l.Blue] = from[blue_];
    }
  }

  // Any other true-colour visual (16 bits, 10-bit channels): one value per pixel.
  void FillRowGeneric(XImage& image, int row, const uint8_t* from) const {
    for (int x = 0; x < pixels_.Width; ++x, from += 3)
      XPutPixel(&image, x, row,
                ChannelBits(from[red_], visual_.red_mask) | ChannelBits(from[1], visual_.green_mask) |
                    ChannelBits(from[blue_], visual_.blue_mask));
  }

  const Visual& visual_;
  const TPixelRows& pixels_;
  std::optional<TByteLayout> layout_;
  int red_ = 0, blue_ = 2;
};

int StripRows(const XImage& image, int height) {
  const size_t rows = std::max<size_t>(1, kStripBytes / static_cast<size_t>(std::max(1, image.bytes_per_line)));
  return static_cast<int>(std::min<size_t>(rows, static_cast<size_t>(std::max(1, height))));
}

// XShmAttach fails at the server (BadAccess) when it cannot reach our segment, for
// instance from another machine or another IPC namespace; the error arrives later.
bool g_attachFailed = false;
int NoteAttachFailure(Display*, XErrorEvent*) {
  g_attachFailed = true;
  return 0;
}

// A System V segment shared with the server, for the life of the object.
class TSharedSegment {
 public:
  TSharedSegment(Display* display, size_t size) : display_(display) {
    info_.shmid = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
    if (info_.shmid < 0) return;
    void* address = shmat(info_.shmid, nullptr, 0);
    if (address != reinterpret_cast<void*>(-1)) {
      info_.shmaddr = static_cast<char*>(address);
      info_.readOnly = True;
      XSync(display, False);
      g_attachFailed = false;
      auto previous = XSetErrorHandler(NoteAttachFailure);
      XShmAttach(display, &info_);
      XSync(display, False);
      XSetErrorHandler(previous);
      attached_ = !g_attachFailed;
    }
    // Marked for removal at once: the segment goes when both sides detach, even if we
    // end abruptly.
    shmctl(info_.shmid, IPC_RMID, nullptr);
  }
  ~TSharedSegment() {
    if (attached_) {
      XShmDetach(display_, &info_);
      XSync(display_, False);
    }
    if (info_.shmaddr) shmdt(info_.shmaddr);
  }
  TSharedSegment(const TSharedSegment&) = delete;
  TSharedSegment& operator=(const TSharedSegment&) = delete;

  bool Attached() const { return attached_; }
  XShmSegmentInfo& Info() { return info_; }

 private:
  Display* display_;
  XShmSegmentInfo info_{};
  bool attached_ = false;
};

bool UploadShared(Display* display, int screen, Drawable pixmap, GC gc, const TPixelRows& pixels) {
  Visual* visual = DefaultVisual(display, screen);
  const int depth = DefaultDepth(display, screen);
  XShmSegmentInfo info{};
  TImagePtr image(XShmCreateImage(display, visual, depth, ZPixmap, nullptr, &info, pixels.Width, 1));
  if (!image) return false;
  const int rows = StripRows(*image, pixels.Height);
  TSharedSegment segment(display, static_cast<size_t>(image->bytes_per_line) * rows);
  if (!segment.Attached()) {
    image->data = nullptr;
    return false;
  }
  image->data = segment.Info().shmaddr;
  image->obdata = reinterpret_cast<char*>(&segment.Info());
  image->height = rows;
  const TStripFiller filler(*image, *visual, pixels);
  for (int y = 0; y < pixels.Height; y += rows) {
    const int count = std::min(rows, pixels.Height - y);
    filler.Fill(*image, y, count);
    XShmPutImage(display, pixmap, gc, image.get(), 0, 0, 0, y, pixels.Width, count, False);
    // The server reads the segment when it gets to the request: the next strip may only
    // go in once it has.
    XSync(display, False);
  }
  // The segment is not the image's to free.
  image->data = nullptr;
  return true;
}

void UploadInRequests(Display* display, int screen, Drawable pixmap, GC gc, const TPixelRows& pixels) {
  Visual* visual = DefaultVisual(display, screen);
  const int depth = DefaultDepth(display, screen);
  TImagePtr image(XCreateImage(display, visual, depth, ZPixmap, 0, nullptr, pixels.Width, 1, 32, 0));
  if (!image) throw TError("Not enough memory for the wallpaper");
  const int rows = StripRows(*image, pixels.Height);
  // XDestroyImage frees the buffer, so it must come from malloc.
  image->data = static_cast<char*>(std::malloc(static_cast<size_t>(image->bytes_per_line) * rows));
  if (!image->data) throw TError("Not enough memory for the wallpaper");
  image->height = rows;
  const TStripFiller filler(*image, *visual, pixels);
  for (int y = 0; y < pixels.Height; y += rows) {
    const int count = std::min(rows, pixels.Height - y);
    filler.Fill(*image, y, count);
    XPutImage(display, pixmap, gc, image.get(), 0, 0, 0, y, pixels.Width, count);
  }
}

}  // namespace

TUploadWay UploadPixels(Display* display, int screen, Drawable pixmap, const TPixelRows& pixels, bool mayShareMemory) {
  if (pixels.Width <= 0 || pixels.Height <= 0) return TUploadWay::Requests;
  GC gc = XCreateGC(display, pixmap, 0, nullptr);
  TUploadWay way = TUploadWay::Requests;
  try {
    if (mayShareMemory && XShmQueryExtension(display) && UploadShared(display, screen, pixmap, gc, pixels))
      way = TUploadWay::SharedMemory;
    else
      UploadInRequests(display, screen, pixmap, gc, pixels);
  } catch (...) {
    XFreeGC(display, gc);
    throw;
  }
  XFreeGC(display, gc);
  // A server gone part-way has failed every request since, which only a round trip
  // tells: the pixmap holds nothing.
  XSync(display, False);
  ThrowIfConnectionLost(display);
  return way;
}

}  // namespace zorvel
