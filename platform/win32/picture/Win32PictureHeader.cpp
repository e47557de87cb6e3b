/*
 * Recognises a picture's format from its first bytes and passes the width and height found there
 * to CheckPictureSize. TBytes gives a bounded view of the data, and its Has must succeed before
 * the unchecked readers are used. Data too short to hold the size fields is passed over without an
 * error.
 */
#include "platform/win32/picture/Win32PictureHeader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/win32/picture/Win32PictureFile.h"

namespace zorvel {
namespace {

class TBytes {
 public:
  explicit TBytes(const std::vector<uint8_t>& bytes, size_t start = 0, size_t end = SIZE_MAX)
      : bytes_(bytes), start_(start), end_(std::min(end, bytes.size())) {}
  // A part that starts beyond the data has size 0, so Has refuses reads from it.
  size_t Size() const { return end_ > start_ ? end_ - start_ : 0; }
  // Subtracting from the size, rather than adding offset and count, keeps a huge offset from
  // wrapping round.
  bool Has(size_t offset, size_t count) const { return offset <= Size() && count <= Size() - offset; }
  uint32_t At(size_t offset) const { return bytes_[start_ + offset]; }
  uint32_t Le16(size_t offset) const { return At(offset) | (At(offset + 1) << 8); }
  uint32_t Le32(size_t offset) const { return Le16(offset) | (Le16(offset + 2) << 16); }
  uint32_t Be16(size_t offset) const { return (At(offset) << 8) | At(offset + 1); }
  uint32_t Be32(size_t offset) const { return (Be16(offset) << 16) | Be16(offset + 2); }
  TBytes Part(size_t offset, size_t count) const { return TBytes(bytes_, start_ + offset, start_ + offset + count); }

 private:
  const std::vector<uint8_t>& bytes_;
  size_t start_;
  size_t end_;
};

// Top-down bitmaps store a negative height: 0xFFFFFF38 is -200 and gives 200. Widening to 64 bits
// first gives even 0x80000000 a valid magnitude.
uint64_t Magnitude(uint32_t value) { return static_cast<uint64_t>(std::llabs(static_cast<int32_t>(value))); }

bool IsPng(const TBytes& b) { return b.Has(0, 24) && b.Be32(0) == 0x89504E47 && b.Be32(4) == 0x0D0A1A0A; }

void CheckPng(const std::string& path, const TBytes& b) { CheckPictureSize(path, b.Be32(16), b.Be32(20)); }

// A DIB header as bitmaps and icons hold it; `heightDivisor` is 2 in icons, whose
// height counts the mask too.
void CheckDibHeader(const std::string& path, const TBytes& b, size_t offset, int heightDivisor) {
  if (!b.Has(offset, 12)) return;
  // The old 12-byte header has 16-bit sizes; longer ones have signed 32-bit sizes.
  if (b.Le32(offset) == 12) {
    CheckPictureSize(path, b.Le16(offset + 4), b.Le16(offset + 6) / heightDivisor);
  } else {
    CheckPictureSize(path, Magnitude(b.Le32(offset + 4)), Magnitude(b.Le32(offset + 8)) / heightDivisor);
  }
}

void CheckIcon(const std::string& path, const TBytes& b) {
  const uint32_t count = b.Le16(4);
  for (uint32_t index = 0; index < count && b.Has(6 + index * 16, 16); ++index) {
    const size_t entry = 6 + index * 16;
    // A directory entry holds the image's length at byte 8 and its offset at byte 12.
    const TBytes image = b.Part(b.Le32(entry + 12), b.Le32(entry + 8));
    if (IsPng(image)) {
      CheckPng(path, image);
    } else {
      CheckDibHeader(path, image, 0, 2);
    }
  }
}

bool IsFrameHeader(uint32_t marker) {
  // C4, C8 and CC lie within the range but don't start a frame.
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the marker segments up to the first frame header, which holds the size.
void CheckJpeg(const std::string& path, const TBytes& b) {
  size_t offset = 2;
  while (b.Has(offset, 4) && b.At(offset) == 0xFF) {
    const uint32_t marker = b.At(offset + 1);
    // Extra FF bytes may pad the space before a marker.
    if (marker == 0xFF) {
      ++offset;
      continue;
    }
    if (IsFrameHeader(marker)) {
      // The height comes before the width in a frame header.
      if (b.Has(offset, 9)) CheckPictureSize(path, b.Be16(offset + 7), b.Be16(offset + 5));
      return;
    }
    // The length counts its own two bytes but not the marker's: 16 at offset 2 leads to offset 20.
    offset += 2 + b.Be16(offset + 2);
  }
}

}  // namespace

void CheckClaimedPictureSize(const std::string& path, const std::vector<uint8_t>& bytes) {
  const TBytes b(bytes);
  if (b.Has(0, 4) && b.At(0) == 0xFF && b.At(1) == 0xD8) {
    CheckJpeg(path, b);
  } else if (b.Has(0, 18) && b.At(0) == 'B' && b.At(1) == 'M') {
    CheckDibHeader(path, b, 14, 1);
  } else if (b.Has(0, 6) && b.Le16(0) == 0 && (b.Le16(2) == 1 || b.Le16(2) == 2)) {
    CheckIcon(path, b);
  } else if (IsPng(b)) {
    CheckPng(path, b);
  } else if (b.Has(0, 10) && b.At(0) == 'G' && b.At(1) == 'I' && b.At(2) == 'F') {
    CheckPictureSize(path, b.Le16(6), b.Le16(8));
  }
}

}  // namespace zorvel
