#include <gtest/gtest.h>

#include "desktop/MetafileRecords.h"
#include "render/Error.h"
#include "tests/fuzz/MetafileBytes.h"

namespace zorvel {
namespace {

template <typename Check>
std::string Error(Check check, const std::vector<uint8_t>& bytes) {
  try {
    check("m", bytes);
  } catch (const TError& error) {
    return error.what();
  }
  return "";
}

std::string WmfError(const std::vector<uint8_t>& bytes) { return Error(CheckMetafileRecords, bytes); }
std::string EmfError(const std::vector<uint8_t>& bytes) { return Error(CheckEnhancedMetafileRecords, bytes); }

std::vector<int> WmfPen(int width) { return {0x02FA, 0, width, 0, 0, 0}; }
std::vector<int32_t> EmfPen(int32_t width) { return {38, 1, 0, width, 0, 0}; }

// The bound is the narrowest side declared: here the placeable box and the window of
// 60 x 40 units, or a narrower window set later, which scales every pen up.
TEST(CheckMetafileRecords, PensUpToThePicturesNarrowestSide) {
  EXPECT_EQ(WmfError(WmfBytes(60, 40, {WmfPen(40)})), "");
  EXPECT_EQ(WmfError(WmfBytes(60, 40, {WmfPen(41)})), "Picture \"m\" draws with a pen wider than itself (41 units)");
  EXPECT_EQ(WmfError(WmfBytes(60, 40, {WmfPen(-2)})), "Picture \"m\" draws with a pen wider than itself (65534 units)");
  EXPECT_EQ(WmfError(WmfBytes(60, 40, {{0x020C, 2, 2}, WmfPen(3)})),
            "Picture \"m\" draws with a pen wider than itself (3 units)");
}

TEST(CheckMetafileRecords, WithoutDeclaredExtentsTheBoundIsFixed) {
  // The placeable header dropped, and the window extent record made a no-op record.
  auto bare = [](int pen) {
    std::vector<uint8_t> bytes = WmfBytes(60, 40, {WmfPen(pen)});
    bytes.erase(bytes.begin(), bytes.begin() + 22);
    bytes[18 + 10 + 4] = 0x0B;  // SetWindowExt becomes SetWindowOrg
    return bytes;
  };
  EXPECT_EQ(WmfError(bare(kMaxUndeclaredExtent)), "");
  EXPECT_NE(WmfError(bare(kMaxUndeclaredExtent + 1)), "");
}

TEST(CheckMetafileRecords, RecordsRunningPastTheFileAreDamage) {
  std::vector<uint8_t> bytes = WmfBytes(60, 40, {WmfPen(3)});
  bytes.resize(bytes.size() - 8);  // the pen record cut
  EXPECT_EQ(WmfError(bytes), "Picture \"m\" is damaged or not a metafile.");
  bytes = WmfBytes(60, 40, {WmfPen(3)});
  bytes[22 + 18 + 10] = 1;  // a record of one word, shorter than its own header
  EXPECT_EQ(WmfError(bytes), "Picture \"m\" is damaged or not a metafile.");
  bytes = WmfBytes(60, 40, {WmfPen(3)});
  bytes[22 + 15] = 0x40;  // the largest record claimed at a gigabyte and more
  EXPECT_EQ(WmfError(bytes), "Picture \"m\" is damaged or not a metafile.");
}

TEST(CheckEnhancedMetafileRecords, PensAndRecordSizes) {
  EXPECT_EQ(EmfError(EmfBytes(60, 40, {EmfPen(40)})), "");
  EXPECT_EQ(EmfError(EmfBytes(60, 40, {EmfPen(65534)})),
            "Picture \"m\" draws with a pen wider than itself (65534 units)");
  EXPECT_NE(EmfError(EmfBytes(60, 40, {{9, 700, 10}, EmfPen(11)})), "");  // a narrow window
  // An extended pen: its width sits after the bitmap fields.
  EXPECT_NE(EmfError(EmfBytes(60, 40, {{95, 1, 0, 0, 0, 0, 0, 61, 0, 0, 0}})), "");
  std::vector<uint8_t> bytes = EmfBytes(60, 40, {EmfPen(3)});
  bytes[88 + 4] = 6;  // a size that is no multiple of four
  EXPECT_EQ(EmfError(bytes), "Picture \"m\" is damaged or not a metafile.");
}

}  // namespace
}  // namespace zorvel
