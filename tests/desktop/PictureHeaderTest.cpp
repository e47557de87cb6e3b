#include <gtest/gtest.h>

#include <vector>

#include "desktop/PictureHeader.h"
#include "render/Error.h"

namespace zorvel {
namespace {

struct TEntry {
  int Width, Height, Bits;  // a size of 256 is written as 0, as icons do
};

// An icon directory alone, its images placed beyond the end: LargestIconImage never
// looks at the images.
std::vector<uint8_t> Directory(const std::vector<TEntry>& entries) {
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
  EXPECT_EQ(LargestIconImage({0, 0, 1, 0, 3, 0}), -1);  // entries cut off
  EXPECT_EQ(LargestIconImage({'G', 'I', 'F', '8', '9', 'a'}), -1);
}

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
  EXPECT_EQ(HeaderError(TPictureKind::Bitmap, claiming(20001, 1)), "Picture \"p.x\" is too large (20001 x 1 pixels)");
  EXPECT_EQ(HeaderError(TPictureKind::Bitmap, claiming(20000, 10001)),
            "Picture \"p.x\" is too large (20000 x 10001 pixels)");
  EXPECT_EQ(HeaderError(TPictureKind::Bitmap, claiming(20000, 10000)), "");
}

}  // namespace
}  // namespace zorvel
