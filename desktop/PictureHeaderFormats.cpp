#include "desktop/PictureHeaderFormats.h"

#include <cstdint>

#include "base/Error.h"
#include "desktop/PictureHeader.h"

namespace zorvel {
namespace {

constexpr uint32_t kTiffImageWidth = 256;
constexpr uint32_t kTiffImageLength = 257;

// TIFF reads in the byte order its first two bytes name; a big TIFF has 64-bit counts
// and offsets.
class TTiff {
 public:
  explicit TTiff(const TBytes& b) : b_(b), motorola_(b.At(0) == 'M'), big_(U16(2) == 43) {}
  bool Big() const { return big_; }
  uint32_t U16(size_t offset) const { return motorola_ ? b_.Be16(offset) : b_.Le16(offset); }
  uint32_t U32(size_t offset) const { return motorola_ ? b_.Be32(offset) : b_.Le32(offset); }
  uint64_t U64(size_t offset) const { return motorola_ ? b_.Be64(offset) : b_.Le64(offset); }
  uint64_t Word(size_t offset) const { return big_ ? U64(offset) : U32(offset); }
  size_t WordBytes() const { return big_ ? 8 : 4; }

 private:
  const TBytes& b_;
  bool motorola_;
  bool big_;
};

uint64_t TiffTypeBytes(uint32_t type) {
  switch (type) {
    case 3:  // SHORT
    case 8:  // SSHORT
      return 2;
    case 4:   // LONG
    case 9:   // SLONG
    case 11:  // FLOAT
    case 13:  // IFD
      return 4;
    case 5:   // RATIONAL
    case 10:  // SRATIONAL
    case 12:  // DOUBLE
    case 16:  // LONG8
    case 17:  // SLONG8
    case 18:  // IFD8
      return 8;
    default:
      return 1;
  }
}

// A width or length is a SHORT or a LONG held in the entry itself.
uint64_t TiffSide(const TTiff& tiff, size_t value, uint32_t type) {
  return type == 3 ? tiff.U16(value) : tiff.U32(value);
}

// A colour table follows a GIF header or frame whose flags have their top bit set.
size_t AfterColourTable(size_t offset, uint32_t flags) {
  return flags & 0x80 ? offset + 3 * (size_t{2} << (flags & 7)) : offset;
}

// GIF data comes in blocks of at most 255 bytes, each after its length; an empty one ends.
size_t AfterDataBlocks(const TBytes& b, size_t offset) {
  while (b.Has(offset, 1) && b.At(offset) != 0) offset += 1 + b.At(offset);
  return offset + 1;
}

}  // namespace

bool IsPng(const TBytes& b) { return b.Has(0, 24) && b.Be32(0) == 0x89504E47 && b.Be32(4) == 0x0D0A1A0A; }

bool IsGif(const TBytes& b) { return b.Has(0, 13) && (b.Tag(0, "GIF87a") || b.Tag(0, "GIF89a")); }

bool IsWebP(const TBytes& b) {
  return b.Tag(0, "RIFF") && b.Tag(8, "WEBP") && (b.Tag(12, "VP8 ") || b.Tag(12, "VP8L") || b.Tag(12, "VP8X"));
}

bool IsTiff(const TBytes& b) {
  return b.Has(0, 8) && (b.Tag(0, "II") || b.Tag(0, "MM")) && (TTiff(b).U16(2) == 42 || TTiff(b).U16(2) == 43);
}

void CheckPngSize(const std::string& path, const TBytes& b) { CheckPictureSize(path, b.Be32(16), b.Be32(20)); }

void CheckGifSize(const std::string& path, const TBytes& b) {
  CheckPictureSize(path, b.Le16(6), b.Le16(8));
  uint64_t pixels = 0;
  for (size_t offset = AfterColourTable(13, b.At(10)); b.Has(offset, 1);) {
    const uint32_t block = b.At(offset);
    if (block == 0x21 && b.Has(offset, 2)) {  // an extension: its label, then data blocks
      offset = AfterDataBlocks(b, offset + 2);
    } else if (block == 0x2C && b.Has(offset, 10)) {  // a frame: its place, then its pixels
      pixels += uint64_t{b.Le16(offset + 5)} * b.Le16(offset + 7);
      if (pixels > kMaxPixels) {
        throw TError("Picture \"" + path + "\" is too large (its frames hold more than " + std::to_string(kMaxPixels) +
                     " pixels)");
      }
      offset = AfterDataBlocks(b, AfterColourTable(offset + 10, b.At(offset + 9)) + 1);
    } else {
      break;  // the trailer, or damage the decoder is to report
    }
  }
}

void CheckWebPSize(const std::string& path, const TBytes& b) {
  if (b.Tag(12, "VP8X") && b.Has(24, 6)) return CheckPictureSize(path, b.Le24(24) + 1, b.Le24(27) + 1);
  if (b.Tag(12, "VP8L") && b.Has(21, 4)) {
    const uint32_t bits = b.Le32(21);
    return CheckPictureSize(path, (bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1);
  }
  if (b.Tag(12, "VP8 ") && b.Has(26, 4)) CheckPictureSize(path, b.Le16(26) & 0x3FFF, b.Le16(28) & 0x3FFF);
}

void CheckTiffDirectory(const std::string& path, const TBytes& b) {
  const TTiff tiff(b);
  const size_t countBytes = tiff.Big() ? 8 : 2;
  const size_t entryBytes = tiff.Big() ? 20 : 12;
  const uint64_t directory = tiff.Big() ? (b.Has(8, 8) ? tiff.U64(8) : 0) : tiff.U32(4);
  // What is not in the file is the decoder's to report.
  if (!b.Has(directory, countBytes)) return;
  const uint64_t count = tiff.Big() ? tiff.U64(directory) : tiff.U16(directory);
  uint64_t width = 0;
  uint64_t height = 0;
  for (uint64_t index = 0; index < count; ++index) {
    const size_t entry = directory + countBytes + index * entryBytes;
    if (!b.Has(entry, entryBytes)) break;
    const uint32_t tag = tiff.U16(entry);
    const uint32_t type = tiff.U16(entry + 2);
    const uint64_t values = tiff.Word(entry + 4);
    const size_t value = entry + 4 + tiff.WordBytes();
    if (values > b.Size() / TiffTypeBytes(type)) {
      throw TError("Picture \"" + path + "\" is damaged: a table of " + std::to_string(values) +
                   " entries in a file of " + std::to_string(b.Size()) + " bytes");
    }
    if (tag == kTiffImageWidth) width = TiffSide(tiff, value, type);
    if (tag == kTiffImageLength) height = TiffSide(tiff, value, type);
  }
  CheckPictureSize(path, width, height);
}

}  // namespace zorvel
