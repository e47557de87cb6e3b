/*
 * Tests the checks made on a picture's leading bytes: which image of an icon directory is chosen,
 * and whether a file's header fits its expected kind and claims an acceptable size. Small builder
 * functions assemble byte vectors by hand, with the sizes under test written into the header
 * fields and little or no picture data behind them. Tables of cases then pass these bytes through
 * HeaderError, which turns the outcome of CheckPictureHeader into a string, empty meaning
 * accepted. The expected strings are compared whole, so a change in the wording of a message fails
 * these tests too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/Error.h"
#include "desktop/PictureHeader.h"

namespace zorvel {
namespace {

struct TEntry {
  int Width, Height, Bits;  // a size of 256 is written as 0, as icons do
};

// An icon directory alone, its images placed beyond the end: LargestIconImage never
// looks at the images.
std::vector<uint8_t> Directory(const std::vector<TEntry>& entries) {
  // The entry count is written in one byte with a zero above it, so the builder describes at most
  // 255 entries.
  std::vector<uint8_t> bytes = {0, 0, 1, 0, static_cast<uint8_t>(entries.size()), 0};
  for (const TEntry& e : entries) {
    const uint8_t bits = static_cast<uint8_t>(e.Bits);
    // clang-format off
    const std::vector<uint8_t> entry = {
        static_cast<uint8_t>(e.Width % 256), static_cast<uint8_t>(e.Height % 256), 0, 0,  // size, colours
        1, 0, bits, 0,                                                                   // planes, depth
        40, 0, 0, 0,                                                                     // bytes
        0xFF, 0xFF, 0, 0};                                                               // offset
    // clang-format on
    bytes.insert(bytes.end(), entry.begin(), entry.end());
  }
  return bytes;
}

// The areas are close enough to tell the rules apart: 255 x 1 is 255 pixels and loses to 16 x 16
// with 256, while 255 x 2 is 510 and wins. In the first two cases the 256 x 256 entry carries 0
// for both sides, so reading the bytes as they stand would rank it smallest. Between equal areas
// the 32-bit entry beats those of 8 and 4 bits, and between equal depths the lower index stays.
TEST(LargestIconImage, LargestAreaThenDeepestThenFirst) {
  struct TCase {
    std::vector<TEntry> Entries;
    int Expected;
  };
  const TCase cases[] = {
      {{{16, 16, 32}, {256, 256, 32}, {48, 48, 32}}, 1},
      {{{256, 256, 32}, {16, 16, 32}}, 0},
      {{{48, 48, 8}, {48, 48, 32}, {48, 48, 4}}, 1},
      {{{32, 32, 32}, {32, 32, 32}}, 0},
      {{{16, 16, 32}, {255, 1, 32}}, 0},  // area, not width
      {{{255, 2, 32}, {16, 16, 32}}, 0},
  };
  for (const TCase& c : cases) EXPECT_EQ(LargestIconImage(Directory(c.Entries)), c.Expected) << c.Expected;
  // The directory announces three entries and ends right after its six-byte header; the answer
  // must be -1, not an index into entries that are absent.
  EXPECT_EQ(LargestIconImage({0, 0, 1, 0, 3, 0}), -1);  // entries cut off
  EXPECT_EQ(LargestIconImage({'G', 'I', 'F', '8', '9', 'a'}), -1);
}

// The file name is fixed to "p.x", which the expected messages quote. Only TError is caught: an
// exception of another type leaves the function and fails the test instead of passing for a
// refusal.
std::string HeaderError(TPictureKind kind, const std::vector<uint8_t>& bytes) {
  try {
    CheckPictureHeader("p.x", kind, bytes);
  } catch (const TError& error) {
    return error.what();
  }
  return "";
}

// Each kind refuses the others' files (and a GIF, which the codecs would read) with
// its own message.
TEST(CheckPictureHeader, ContentMustBeOfTheExtensionsKind) {
  const std::vector<uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', 4, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ';'};
  // A 14-byte file header and a 12-byte core header, 2 x 2 at 24 bits. The pixel offset, 26, is
  // also the file's length, so the accepted case below shows that missing pixel data is no reason
  // to refuse.
  const std::vector<uint8_t> bmp = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 26, 0,  0,
                                    0,   12,  0, 0, 0, 2, 0, 2, 0, 1, 0,  24, 0};
  struct TCase {
    TPictureKind Kind;
    std::vector<uint8_t> Bytes;
    std::string Message;
  };
  const TCase cases[] = {
      {TPictureKind::Bitmap, gif, "Bitmap image is not valid"},
      {TPictureKind::Icon, gif, "Icon image is not valid"},
      {TPictureKind::Icon, bmp, "Icon image is not valid"},
      {TPictureKind::Jpeg, gif, "The JPEG picture \"p.x\" cannot be read: Not a JPEG file"},
      {TPictureKind::Metafile, bmp, "Picture \"p.x\" is damaged or not a metafile."},
      {TPictureKind::EnhancedMetafile, gif, "Picture \"p.x\" is damaged or not a metafile."},
      {TPictureKind::Bitmap, bmp, ""},
      {TPictureKind::Icon, Directory({{16, 16, 32}}), ""},
  };
  for (const TCase& c : cases) EXPECT_EQ(HeaderError(c.Kind, c.Bytes), c.Message) << c.Message;
}

TEST(CheckPictureHeader, ClaimedSizesBeyondTheBudgetAreRefused) {
  // A core header claiming 20 001 x 1, then 20 000 x 10 001 (past the pixel budget).
  auto claiming = [](int width, int height) {
    // Core headers hold each side in 16 bits, low byte first: 20001 is 0x4E21, written as 0x21,
    // 0x4E. A side above 65535 would lose its upper bits here.
    return std::vector<uint8_t>{'B',
                                'M',
                                0,
                                0,
                                0,
                                0,
                                0,
                                0,
                                0,
                                0,
                                26,
                                0,
                                0,
                                0,
                                12,
                                0,
                                0,
                                0,
                                static_cast<uint8_t>(width),
                                static_cast<uint8_t>(width >> 8),
                                static_cast<uint8_t>(height),
                                static_cast<uint8_t>(height >> 8),
                                1,
                                0,
                                24,
                                0};
  };
  // This claims only 20001 pixels in total, so it is the length of the side that is refused.
  EXPECT_EQ(HeaderError(TPictureKind::Bitmap, claiming(20001, 1)), "Picture \"p.x\" is too large (20001 x 1 pixels)");
  EXPECT_EQ(HeaderError(TPictureKind::Bitmap, claiming(20000, 10001)),
            "Picture \"p.x\" is too large (20000 x 10001 pixels)");
  // Exactly 200 000 000 pixels with a side of exactly 20000: both limits are inclusive.
  EXPECT_EQ(HeaderError(TPictureKind::Bitmap, claiming(20000, 10000)), "");
}

// Headers of today's kinds, each claiming `width` x `height`.
std::vector<uint8_t> PngClaiming(uint32_t width, uint32_t height) {
  std::vector<uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  // PNG stores its sizes high byte first, unlike the other formats built here.
  for (uint32_t value : {width, height})
    for (int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<uint8_t>(value >> shift));
  // Bit depth 8 and colour type 2, three zero method bytes, then four zeros in the place of the
  // chunk's checksum, which is not computed.
  bytes.insert(bytes.end(), {8, 2, 0, 0, 0, 0, 0, 0, 0});
  return bytes;
}

// The trailer ';' must stay the last byte: the animation test below pops it to append frames.
std::vector<uint8_t> GifClaiming(uint16_t width, uint16_t height) {
  return {'G',
          'I',
          'F',
          '8',
          '9',
          'a',
          static_cast<uint8_t>(width),
          static_cast<uint8_t>(width >> 8),
          static_cast<uint8_t>(height),
          static_cast<uint8_t>(height >> 8),
          0,
          0,
          0,
          ';'};
}

// `chunk` must have at least four characters, hence the space in "VP9 ". The chunk's size is
// written in one byte, so `body` must stay under 256 bytes; the RIFF size is left at zero.
std::vector<uint8_t> WebPHeader(const char* chunk, std::vector<uint8_t> body) {
  std::vector<uint8_t> bytes = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'E', 'B', 'P'};
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(chunk[i]));
  bytes.insert(bytes.end(), {static_cast<uint8_t>(body.size()), 0, 0, 0});
  bytes.insert(bytes.end(), body.begin(), body.end());
  return bytes;
}

// An extended WebP's canvas, sides stored less one in 24 bits.
std::vector<uint8_t> WebPCanvas(uint32_t width, uint32_t height) {
  // Four bytes of flags and reserved space come before the sides. A side of 0 would wrap round to
  // 0xFFFFFF.
  return WebPHeader("VP8X", {0, 0, 0, 0, static_cast<uint8_t>(width - 1), static_cast<uint8_t>((width - 1) >> 8),
                             static_cast<uint8_t>((width - 1) >> 16), static_cast<uint8_t>(height - 1),
                             static_cast<uint8_t>((height - 1) >> 8), static_cast<uint8_t>((height - 1) >> 16)});
}

// A lossless WebP: its signature, then 14 bits each of width and height less one.
std::vector<uint8_t> WebPLossless(uint32_t width, uint32_t height) {
  // The largest side that fits is 16384, stored as 16383, which fills its 14 bits. A greater width
  // would spill into the height's bits.
  const uint32_t bits = (width - 1) | ((height - 1) << 14);
  return WebPHeader("VP8L", {0x2F, static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8),
                             static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 24)});
}

// A little-endian TIFF whose one directory holds width, length and a strip table of
// `strips` LONG entries.
std::vector<uint8_t> TiffClaiming(uint32_t width, uint32_t length, uint32_t strips) {
  // The directory starts at offset 8, right after the header, and announces three entries. The
  // total is 10 bytes here, 3 x 12 of entries and 16 zeros, 62 in all, the length quoted in the
  // damaged-table message.
  std::vector<uint8_t> bytes = {'I', 'I', 42, 0, 8, 0, 0, 0, 3, 0};
  auto entry = [&bytes](uint16_t tag, uint16_t type, uint32_t count, uint32_t value) {
    for (uint32_t field : {uint32_t{tag}, uint32_t{type}})
      for (int shift : {0, 8}) bytes.push_back(static_cast<uint8_t>(field >> shift));
    for (uint32_t field : {count, value})
      for (int shift : {0, 8, 16, 24}) bytes.push_back(static_cast<uint8_t>(field >> shift));
  };
  entry(256, 4, 1, width);
  // The length goes as type 3, a 16-bit SHORT in the low half of the value field, while the width
  // is a 32-bit LONG, so both types have to be read. `length` must stay below 65536.
  entry(257, 3, 1, length);
  entry(273, 4, strips, 8);
  // The first four of these zeros are the offset of the next directory, zero meaning that none
  // follows.
  bytes.insert(bytes.end(), 16, 0);
  return bytes;
}

TEST(CheckPictureHeader, TodaysKindsMustHoldTheirOwnContent) {
  const std::vector<uint8_t> gif = GifClaiming(4, 4);
  const std::vector<uint8_t> png = PngClaiming(4, 4);
  struct TCase {
    TPictureKind Kind;
    std::vector<uint8_t> Bytes;
    std::string Message;
  };
  const TCase cases[] = {
      {TPictureKind::Png, gif, "PNG image is not valid"},
      {TPictureKind::Gif, png, "GIF image is not valid"},
      {TPictureKind::WebP, png, "WebP image is not valid"},
      {TPictureKind::WebP, WebPHeader("VP9 ", {0, 0, 0, 0}), "WebP image is not valid"},
      {TPictureKind::Tiff, gif, "TIFF image is not valid"},
      {TPictureKind::Bitmap, png, "Bitmap image is not valid"},
      {TPictureKind::Png, png, ""},
      {TPictureKind::Gif, gif, ""},
      {TPictureKind::WebP, WebPLossless(4, 4), ""},
      {TPictureKind::Tiff, TiffClaiming(4, 4, 1), ""},
  };
  for (const TCase& c : cases) EXPECT_EQ(HeaderError(c.Kind, c.Bytes), c.Message) << c.Message;
}

TEST(CheckPictureHeader, TodaysKindsClaimingTooMuchAreRefused) {
  struct TCase {
    TPictureKind Kind;
    std::vector<uint8_t> Bytes;
    std::string Message;
  };
  const std::string tooLarge = "Picture \"p.x\" is too large (";
  // Cases sit on both sides of each limit. 16384 x 12300 is 201 523 200 pixels, over the budget
  // with both sides allowed; 16384 x 12200 is 199 884 800 and passes. For the strip table, 15
  // entries of four bytes make 60, within the file's 62, while 2^28 entries would need a gigabyte.
  const TCase cases[] = {
      {TPictureKind::Png, PngClaiming(100000, 100000), tooLarge + "100000 x 100000 pixels)"},
      {TPictureKind::Png, PngClaiming(20000, 10000), ""},
      {TPictureKind::Gif, GifClaiming(20001, 3), tooLarge + "20001 x 3 pixels)"},
      {TPictureKind::Gif, GifClaiming(3, 20000), ""},
      {TPictureKind::WebP, WebPCanvas(16384, 16383), tooLarge + "16384 x 16383 pixels)"},
      {TPictureKind::WebP, WebPLossless(16384, 12300), tooLarge + "16384 x 12300 pixels)"},
      {TPictureKind::WebP, WebPLossless(16384, 12200), ""},
      {TPictureKind::Tiff, TiffClaiming(30000, 2, 1), tooLarge + "30000 x 2 pixels)"},
      {TPictureKind::Tiff, TiffClaiming(2, 30000, 1), tooLarge + "2 x 30000 pixels)"},
      // Four bytes an entry: the table claims far more than the file's 62 bytes.
      {TPictureKind::Tiff, TiffClaiming(4, 4, 1u << 28),
       "Picture \"p.x\" is damaged: a table of 268435456 entries in a file of 62 bytes"},
      {TPictureKind::Tiff, TiffClaiming(4, 4, 15), ""},
  };
  for (const TCase& c : cases) EXPECT_EQ(HeaderError(c.Kind, c.Bytes), c.Message) << c.Message;
}

// Only the first frame shows, but some decoders read every frame when they open the file.
TEST(CheckPictureHeader, AnAnimationsFramesTogetherStayWithinThePixelBudget) {
  auto animation = [](int frames, uint16_t side) {
    // The canvas claims a single pixel, so only the sum over the frames can exceed the budget.
    std::vector<uint8_t> bytes = GifClaiming(1, 1);
    bytes.pop_back();
    for (int i = 0; i < frames; ++i) {
      bytes.insert(bytes.end(), {0x21, 0xF9, 4, 0, 1, 0, 0, 0});  // an extension before each frame
      // An image descriptor at the corner without a colour table, then a token two bytes of
      // compressed data whatever the side, which keeps 5000 frames small. The pixels counted are
      // those the descriptors claim.
      bytes.insert(bytes.end(), {0x2C, 0, 0, 0, 0, static_cast<uint8_t>(side), static_cast<uint8_t>(side >> 8),
                                 static_cast<uint8_t>(side), static_cast<uint8_t>(side >> 8), 0, 2, 2, 0x44, 1, 0});
    }
    bytes.push_back(';');
    return bytes;
  };
  EXPECT_EQ(HeaderError(TPictureKind::Gif, animation(5000, 200)), "");  // 200 000 000 pixels
  // One more frame of 200 x 200 brings the sum to 200 040 000. The message names the limit, not
  // the sum.
  EXPECT_EQ(HeaderError(TPictureKind::Gif, animation(5001, 200)),
            "Picture \"p.x\" is too large (its frames hold more than 200000000 pixels)");
}

}  // namespace
}  // namespace zorvel
