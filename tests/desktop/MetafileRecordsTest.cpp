#include <gtest/gtest.h>

#include "base/Error.h"
#include "desktop/MetafileRecords.h"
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

// A box of 4000 x 3000 units with a later window of 400 x 300 scales pens ten times;
// every record counts as one outline of 7000 pixels drawn with the widest pen.
TEST(CheckMetafileRecords, PensWorkWithinABudget) {
  const std::vector<int> window = {0x020C, 300, 400};
  const std::vector<int> ellipse = {0x0418, 0, 0, 10, 10};
  struct TCase {
    int Pen;
    int UnitsPerInch;
    int Ellipses;
    bool Refused;
  } cases[] = {
      {10, 96, 0, false},   // 100 px: 7e7 in 4 records
      {30, 96, 0, true},    // 300 px: 6.3e8 a record, past a quarter of 2^30
      {15, 96, 0, false},   // 150 px: 1.6e8 a record, within a quarter
      {15, 96, 4, true},    // the same pen over eight records: past an eighth
      {30, 960, 0, false},  // ten units to the pixel: a 30 px pen on a 700 px outline
  };
  for (const TCase& c : cases) {
    std::vector<std::vector<int>> records = {window, WmfPen(c.Pen)};
    records.insert(records.end(), c.Ellipses, ellipse);
    std::vector<uint8_t> bytes = WmfBytes(4000, 3000, records);
    bytes[14] = static_cast<uint8_t>(c.UnitsPerInch);
    bytes[15] = static_cast<uint8_t>(c.UnitsPerInch >> 8);
    const std::string expected = c.Refused ? "Picture \"m\" draws with pens too wide to play in reasonable time (" +
                                                 std::to_string(c.Pen) + " units)"
                                           : "";
    EXPECT_EQ(WmfError(bytes), expected) << "pen " << c.Pen << ", " << c.UnitsPerInch << " units per inch";
  }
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
}

// What converters trust: the header's total size, the record types, the closing record.
TEST(CheckEnhancedMetafileRecords, RecordsAConverterWouldMisreadAreDamage) {
  const std::vector<uint8_t> good = EmfBytes(60, 40, {EmfPen(3)});
  ASSERT_EQ(EmfError(good), "");
  auto setDword = [](std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
  };
  std::vector<std::vector<uint8_t>> damaged(5, good);
  damaged[0][88 + 4] = 6;                                            // a size that is no multiple of four
  setDword(damaged[1], 48, static_cast<uint32_t>(good.size() + 4));  // a total past the file
  setDword(damaged[2], 88, 123);                                     // a type past the last known one
  setDword(damaged[3], 88, 0);
  damaged[4].resize(good.size() - 20);  // the closing record gone, the total told so
  setDword(damaged[4], 48, static_cast<uint32_t>(damaged[4].size()));
  for (size_t i = 0; i < damaged.size(); ++i)
    EXPECT_EQ(EmfError(damaged[i]), "Picture \"m\" is damaged or not a metafile.") << "case " << i;
}

}  // namespace
}  // namespace zorvel
