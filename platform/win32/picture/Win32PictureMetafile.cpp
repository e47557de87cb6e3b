/*
 * Turns metafile bytes into a picture that GDI can play at any size. Both loaders end with an
 * enhanced metafile handle, old metafiles being converted first, and pass it to MakePicture, which
 * rejects a null handle, wraps the rest in an owning object and checks the pixel size. That size
 * comes from the metafile's frame and the screen's resolution, so it can differ between screens.
 */
#include "platform/win32/picture/Win32PictureMetafile.h"

#include <cstring>

#include "base/Error.h"
#include "desktop/PictureHeader.h"
#include "platform/win32/system/Win32Api.h"

namespace zorvel {
namespace {

constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
// The key takes 4 bytes, a handle 2, the box 8, the units per inch 2, and reserved bytes and a
// checksum the last 6; the metafile's own records follow.
constexpr size_t kPlaceableHeaderSize = 22;
constexpr int kHundredthsOfMmPerInch = 2540;

// The header Aldus placed before old metafiles to give them a size; little-endian.
struct TPlaceableHeader {
  int16_t Left = 0;
  int16_t Top = 0;
  int16_t Right = 0;
  int16_t Bottom = 0;
  uint16_t UnitsPerInch = 0;
};

// The top byte is widened to unsigned before the shift, because 0x9A shifted by 24 does not fit a
// signed int.
uint32_t ReadU32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
int16_t ReadI16(const uint8_t* p) { return static_cast<int16_t>(p[0] | (p[1] << 8)); }

// Leaves header untouched when it returns false. The box starts at offset 6, after the key and the
// handle; its corners are signed, so the bytes FF FF mean -1.
bool ReadPlaceableHeader(const std::vector<uint8_t>& bytes, TPlaceableHeader& header) {
  if (bytes.size() < kPlaceableHeaderSize || ReadU32(bytes.data()) != kPlaceableKey) return false;
  const uint8_t* p = bytes.data();
  header = TPlaceableHeader{ReadI16(p + 6), ReadI16(p + 8), ReadI16(p + 10), ReadI16(p + 12),
                            static_cast<uint16_t>(ReadI16(p + 14))};
  return true;
}

int ScreenPixelsPerInch() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

TError NotAMetafile(const std::string& path) {
  return TError("Picture \"" + path + "\" is damaged or not a metafile.");
}

// Owns the metafile handle from construction on, hence no copying: two owners would delete it
// twice.
class TMetafilePicture : public IPicture {
 public:
  TMetafilePicture(const std::string& path, HENHMETAFILE metafile) : metafile_(metafile) {
    ENHMETAHEADER header{};
    if (GetEnhMetaFileHeader(metafile_, sizeof header, &header) == 0) {
      // The destructor does not run when a constructor throws, so the handle must be deleted here.
      DeleteEnhMetaFile(metafile_);
      throw NotAMetafile(path);
    }
    // The frame is in hundredths of a millimetre; the screen's resolution makes pixels
    // of it, as a drawing program sized it.
    const int dpi = ScreenPixelsPerInch();
    const int64_t width = header.rclFrame.right - header.rclFrame.left;
    const int64_t height = header.rclFrame.bottom - header.rclFrame.top;
    // Adding half the divisor rounds to the nearest pixel: a frame 1000 wide at 96 dpi gives
    // (96000 + 1270) / 2540 = 38. A reversed frame becomes 0 instead of a negative size.
    width_ =
        static_cast<int>(std::max<int64_t>(0, (width * dpi + kHundredthsOfMmPerInch / 2) / kHundredthsOfMmPerInch));
    height_ =
        static_cast<int>(std::max<int64_t>(0, (height * dpi + kHundredthsOfMmPerInch / 2) / kHundredthsOfMmPerInch));
  }
  ~TMetafilePicture() override { DeleteEnhMetaFile(metafile_); }
  TMetafilePicture(const TMetafilePicture&) = delete;
  TMetafilePicture& operator=(const TMetafilePicture&) = delete;

  int Width() const override { return width_; }
  int Height() const override { return height_; }

  void Draw(IBitmapDevice& target, const TRect& dest) override {
    if (dest.Right <= dest.Left || dest.Bottom <= dest.Top) return;
    HDC dc = static_cast<HDC>(target.NativeHandle());
    const RECT rect{dest.Left, dest.Top, dest.Right, dest.Bottom};
    // The metafile's frame is stretched to fill the rectangle, so keeping the proportions is up to
    // the caller.
    PlayEnhMetaFile(dc, metafile_, &rect);
    // Our raster code reads these bits next; GDI must have finished writing them.
    GdiFlush();
  }

 private:
  HENHMETAFILE metafile_;
  int width_ = 0;
  int height_ = 0;
};

std::unique_ptr<IPicture> MakePicture(const std::string& path, HENHMETAFILE metafile) {
  if (metafile == nullptr) throw NotAMetafile(path);
  // The picture takes the handle before the size check, so a throw from that check still frees the
  // metafile.
  auto picture = std::make_unique<TMetafilePicture>(path, metafile);
  CheckPictureSize(path, static_cast<uint64_t>(picture->Width()), static_cast<uint64_t>(picture->Height()));
  return picture;
}

}  // namespace

std::unique_ptr<IPicture> LoadEnhancedMetafile(const std::string& path, const std::vector<uint8_t>& bytes) {
  return MakePicture(path, SetEnhMetaFileBits(static_cast<UINT>(bytes.size()), bytes.data()));
}

// With a placeable header the picture's size comes from its box: 2880 units at 1440 per inch
// become 5080 hundredths of a millimetre, or 192 pixels at 96 dpi. Without one the system picks a
// default size.
std::unique_ptr<IPicture> LoadWindowsMetafile(const std::string& path, const std::vector<uint8_t>& bytes) {
  TPlaceableHeader header;
  if (!ReadPlaceableHeader(bytes, header)) {
    return MakePicture(path, SetWinMetaFileBits(static_cast<UINT>(bytes.size()), bytes.data(), nullptr, nullptr));
  }
  // The value divides both sides of the box below, so zero cannot give a size.
  if (header.UnitsPerInch == 0) throw NotAMetafile(path);
  // The placeable box, in metafile units, gives the picture's size in hundredths of a
  // millimetre for the conversion.
  METAFILEPICT picture{MM_ANISOTROPIC, MulDiv(header.Right - header.Left, kHundredthsOfMmPerInch, header.UnitsPerInch),
                       MulDiv(header.Bottom - header.Top, kHundredthsOfMmPerInch, header.UnitsPerInch), nullptr};
  // The conversion accepts only the standard metafile, so the placeable header is skipped.
  const uint8_t* records = bytes.data() + kPlaceableHeaderSize;
  const UINT size = static_cast<UINT>(bytes.size() - kPlaceableHeaderSize);
  HDC screen = GetDC(nullptr);
  HENHMETAFILE metafile = SetWinMetaFileBits(size, records, screen, &picture);
  // The screen's context is released before MakePicture, which may throw.
  ReleaseDC(nullptr, screen);
  return MakePicture(path, metafile);
}

}  // namespace zorvel
