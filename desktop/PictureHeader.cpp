/*
 * Refuses picture bytes that do not fit their kind or that claim too large a size, without
 * decoding any pixels. CheckPictureHeader first tests the kind's signature, ending in ThrowForeign
 * on a mismatch, then hands the bytes to that kind's size or record check. That order matters:
 * CheckIcon reads directory entries at fixed offsets and relies on IsIcon having found room for
 * them. Sizes read here end in CheckPictureSize, which holds the limits. LargestIconImage stands
 * apart from this path, so it runs IsIcon itself.
 */
#include "desktop/PictureHeader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "base/Error.h"
#include "desktop/MetafileRecords.h"
#include "desktop/PictureBytes.h"
#include "desktop/PictureHeaderFormats.h"

namespace zorvel {
namespace {

constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr uint32_t kEmfSignature = 0x464D4520;  // " EMF"

// DIB sides are signed, and a negative height marks rows stored top-down: 0xFFFFFF9C is -100 and
// gives 100. Widening to 64 bits before taking the absolute value keeps the lowest 32-bit number
// from overflowing.
uint64_t Magnitude(uint32_t value) { return static_cast<uint64_t>(std::llabs(static_cast<int32_t>(value))); }

// A DIB header as bitmaps and icons hold it; `heightDivisor` is 2 in icons, whose
// height counts the mask too.
void CheckDibHeader(const std::string& path, const TBytes& b, size_t offset, int heightDivisor) {
  if (!b.Has(offset, 12)) return;
  // The 12-byte core header holds its sides as 16-bit words; the later ones hold 32-bit signed
  // numbers.
  if (b.Le32(offset) == 12) {
    CheckPictureSize(path, b.Le16(offset + 4), b.Le16(offset + 6) / heightDivisor);
  } else {
    CheckPictureSize(path, Magnitude(b.Le32(offset + 4)), Magnitude(b.Le32(offset + 8)) / heightDivisor);
  }
}

bool IsIcon(const TBytes& b) {
  // Type 1 is an icon and 2 a cursor. The whole directory must be present, 16 bytes an entry after
  // the first six: three entries need 54 bytes.
  return b.Has(0, 6) && b.Le16(0) == 0 && (b.Le16(2) == 1 || b.Le16(2) == 2) && b.Le16(4) > 0 &&
         b.Has(6, b.Le16(4) * size_t{16});
}

TBytes IconImage(const TBytes& b, uint32_t index) {
  const size_t entry = 6 + index * size_t{16};
  return b.Part(b.Le32(entry + 12), b.Le32(entry + 8));
}

void CheckIcon(const std::string& path, const TBytes& b) {
  // Every image is checked, not just the one LargestIconImage would pick.
  for (uint32_t index = 0; index < b.Le16(4); ++index) {
    const TBytes image = IconImage(b, index);
    if (IsPng(image)) {
      CheckPngSize(path, image);
    } else {
      CheckDibHeader(path, image, 0, 2);
    }
  }
}

bool IsFrameHeader(uint32_t marker) {
  // C4, C8 and CC lie inside the range but are not frame headers: Huffman tables, a reserved
  // marker and arithmetic coding conditions.
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the marker segments up to the first frame header, which holds the size.
void CheckJpeg(const std::string& path, const TBytes& b) {
  size_t offset = 2;
  while (b.Has(offset, 4) && b.At(offset) == 0xFF) {
    const uint32_t marker = b.At(offset + 1);
    // Any number of FF fill bytes may precede a marker, so the walk moves one byte and looks
    // again.
    if (marker == 0xFF) {
      ++offset;
      continue;
    }
    if (IsFrameHeader(marker)) {
      // After the marker, the length and the precision byte come the height at 5 and the width at
      // 7.
      if (b.Has(offset, 9)) CheckPictureSize(path, b.Be16(offset + 7), b.Be16(offset + 5));
      return;
    }
    // The length counts its own two bytes but not the marker's: a length of 16 moves on by 18.
    // Even a length of 0 moves on by 2, so the walk ends.
    offset += 2 + b.Be16(offset + 2);
  }
}

bool IsJpeg(const TBytes& b) { return b.Has(0, 2) && b.At(0) == 0xFF && b.At(1) == 0xD8; }
bool IsBitmap(const TBytes& b) { return b.Has(0, 18) && b.At(0) == 'B' && b.At(1) == 'M'; }

// An old metafile, bare or behind the placeable header: its own header is nine words,
// of type 1 (memory) or 2 (disk).
bool IsMetafile(const TBytes& b) {
  const size_t start = b.Has(0, 4) && b.Le32(0) == kPlaceableKey ? 22 : 0;
  return b.Has(start, 18) && (b.Le16(start) == 1 || b.Le16(start) == 2) && b.Le16(start + 2) == 9;
}

bool IsEnhancedMetafile(const TBytes& b) { return b.Has(0, 88) && b.Le32(0) == 1 && b.Le32(40) == kEmfSignature; }

[[noreturn]] void ThrowForeign(const std::string& path, TPictureKind kind) {
  switch (kind) {
    case TPictureKind::Jpeg:
      throw TError("The JPEG picture \"" + path + "\" cannot be read: Not a JPEG file");
    case TPictureKind::Bitmap:
      throw TError("Bitmap image is not valid");
    case TPictureKind::Icon:
      throw TError("Icon image is not valid");
    case TPictureKind::Png:
      throw TError("PNG image is not valid");
    case TPictureKind::Gif:
      throw TError("GIF image is not valid");
    case TPictureKind::WebP:
      throw TError("WebP image is not valid");
    case TPictureKind::Tiff:
      throw TError("TIFF image is not valid");
    case TPictureKind::EnhancedMetafile:
    case TPictureKind::Metafile:
      break;
  }
  throw TError("Picture \"" + path + "\" is damaged or not a metafile.");
}

}  // namespace

void CheckPictureSize(const std::string& path, uint64_t width, uint64_t height) {
  // The sides are tested first, so the product is at most 400 million and cannot wrap. 20000 x
  // 10000 just passes; 20000 x 10001 does not.
  if (width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels) return;
  throw TError("Picture \"" + path + "\" is too large (" + std::to_string(width) + " x " + std::to_string(height) +
               " pixels)");
}

void CheckPictureHeader(const std::string& path, TPictureKind kind, const std::vector<uint8_t>& bytes) {
  const TBytes b(bytes);
  switch (kind) {
    case TPictureKind::Jpeg:
      // An empty file is left to the decoder, whose message says so.
      if (bytes.empty()) return;
      if (!IsJpeg(b)) ThrowForeign(path, kind);
      return CheckJpeg(path, b);
    case TPictureKind::Bitmap:
      if (!IsBitmap(b)) ThrowForeign(path, kind);
      // The DIB header follows the 14-byte file header.
      return CheckDibHeader(path, b, 14, 1);
    case TPictureKind::Icon:
      if (!IsIcon(b)) ThrowForeign(path, kind);
      return CheckIcon(path, b);
    case TPictureKind::Metafile:
      if (!IsMetafile(b)) ThrowForeign(path, kind);
      return CheckMetafileRecords(path, bytes);
    case TPictureKind::EnhancedMetafile:
      if (!IsEnhancedMetafile(b)) ThrowForeign(path, kind);
      return CheckEnhancedMetafileRecords(path, bytes);
    case TPictureKind::Png:
      if (!IsPng(b)) ThrowForeign(path, kind);
      return CheckPngSize(path, b);
    case TPictureKind::Gif:
      if (!IsGif(b)) ThrowForeign(path, kind);
      return CheckGifSize(path, b);
    case TPictureKind::WebP:
      if (!IsWebP(b)) ThrowForeign(path, kind);
      return CheckWebPSize(path, b);
    case TPictureKind::Tiff:
      if (!IsTiff(b)) ThrowForeign(path, kind);
      return CheckTiffDirectory(path, b);
  }
}

int LargestIconImage(const std::vector<uint8_t>& bytes) {
  const TBytes b(bytes);
  if (!IsIcon(b)) return -1;
  int best = -1;
  uint64_t bestArea = 0;
  uint32_t bestDepth = 0;
  for (uint32_t index = 0; index < b.Le16(4); ++index) {
    const size_t entry = 6 + index * size_t{16};
    // A size byte of 0 stands for 256.
    const uint64_t width = b.At(entry) ? b.At(entry) : 256;
    const uint64_t height = b.At(entry + 1) ? b.At(entry + 1) : 256;
    const uint32_t depth = b.Le16(entry + 6);
    // The strict comparisons keep the earlier of full equals: after 32 x 32 at 8 bits, one at 32
    // bits takes over, and a second at 32 bits changes nothing.
    if (best < 0 || width * height > bestArea || (width * height == bestArea && depth > bestDepth)) {
      best = static_cast<int>(index);
      bestArea = width * height;
      bestDepth = depth;
    }
  }
  return best;
}

}  // namespace zorvel
