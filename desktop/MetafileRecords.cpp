#include "desktop/MetafileRecords.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "base/Error.h"

namespace zorvel {
namespace {

constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr size_t kPlaceableSize = 22;
constexpr uint16_t kWmfEof = 0x0000;
constexpr uint16_t kWmfSetWindowExt = 0x020C;
constexpr uint16_t kWmfCreatePen = 0x02FA;
constexpr uint32_t kEmfSetWindowExt = 9;
constexpr uint32_t kEmfCreatePen = 38;
constexpr uint32_t kEmfEof = 14;
constexpr uint32_t kEmfExtCreatePen = 95;
constexpr uint32_t kEmfLastType = 122;
// Old metafiles measure their placeable box in units per inch; players draw at 96 dots
// per inch.
constexpr int64_t kScreenDpi = 96;
constexpr int64_t kDefaultUnitsPerInch = 1440;

uint32_t Le16(const std::vector<uint8_t>& b, size_t at) { return b[at] | (b[at + 1] << 8); }
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) { return Le16(b, at) | (Le16(b, at + 2) << 16); }
int64_t Signed16(const std::vector<uint8_t>& b, size_t at) { return static_cast<int16_t>(Le16(b, at)); }
int64_t Signed32(const std::vector<uint8_t>& b, size_t at) { return static_cast<int32_t>(Le32(b, at)); }

TError Damaged(const std::string& path) { return TError("Picture \"" + path + "\" is damaged or not a metafile."); }

// Pens are judged after the walk. A pen is scaled with the window it is drawn in: on a
// picture (the box) of W x H, a window of w x h makes a pen p as wide as p * W / w, which
// must not pass the picture's narrower side.
struct TExtents {
  int64_t BoxWidth = 0;  // 0 while no box is declared
  int64_t BoxHeight = 0;
  std::vector<std::pair<int64_t, int64_t>> Windows;
  int64_t UnitsPerInch = kScreenDpi;
  int64_t WidestPen = 0;
  int64_t Records = 0;
  bool StampsPens = false;  // the player of old metafiles does; enhanced ones are stroked as paths
  void Box(int64_t width, int64_t height) {
    BoxWidth = std::llabs(width);
    BoxHeight = std::llabs(height);
  }
  void Window(int64_t width, int64_t height) {
    Windows.emplace_back(std::max<int64_t>(1, std::llabs(width)), std::max<int64_t>(1, std::llabs(height)));
  }
  void Pen(int64_t width) { WidestPen = std::max<int64_t>(WidestPen, std::llabs(width)); }
  bool Fits() const {
    const bool box = BoxWidth > 0 && BoxHeight > 0;
    const int64_t narrowest = box ? std::min(BoxWidth, BoxHeight) : kMaxUndeclaredExtent;
    if (WidestPen > narrowest) return false;
    for (const auto& [width, height] : Windows) {
      if (!box && WidestPen > std::min(width, height)) return false;
      if (box && (WidestPen * BoxWidth > narrowest * width || WidestPen * BoxHeight > narrowest * height)) return false;
    }
    return true;
  }
  // Players draw a wide pen as a brush stamped along each outline, so a record costs
  // about the pen's area times the outline, which the picture's sides bound. Scaled to
  // the pixels played, every record is counted as if it drew with the widest pen.
  bool WithinWork() const {
    if (!StampsPens || BoxWidth == 0 || BoxHeight == 0) return true;
    int64_t pen = WidestPen * kScreenDpi / UnitsPerInch;
    for (const auto& [width, height] : Windows)
      pen = std::max({pen, WidestPen * BoxWidth * kScreenDpi / (width * UnitsPerInch),
                      WidestPen * BoxHeight * kScreenDpi / (height * UnitsPerInch)});
    // A pen past 2^15 pixels is over the budget on its own, and squaring it could overflow.
    if (pen > (int64_t{1} << 15)) return false;
    const int64_t outline = (BoxWidth + BoxHeight) * kScreenDpi / UnitsPerInch;
    return pen * pen * outline <= kMaxPenWork / std::max<int64_t>(1, Records);
  }
  void Check(const std::string& path) const {
    if (!Fits())
      throw TError("Picture \"" + path + "\" draws with a pen wider than itself (" + std::to_string(WidestPen) +
                   " units)");
    if (!WithinWork())
      throw TError("Picture \"" + path + "\" draws with pens too wide to play in reasonable time (" +
                   std::to_string(WidestPen) + " units)");
  }
};

}  // namespace

void CheckMetafileRecords(const std::string& path, const std::vector<uint8_t>& bytes) {
  TExtents extents;
  extents.StampsPens = true;
  size_t at = 0;
  if (bytes.size() >= kPlaceableSize && Le32(bytes, 0) == kPlaceableKey) {
    extents.Box(Signed16(bytes, 10) - Signed16(bytes, 6), Signed16(bytes, 12) - Signed16(bytes, 8));
    extents.UnitsPerInch = Le16(bytes, 14) ? Le16(bytes, 14) : kDefaultUnitsPerInch;
    at = kPlaceableSize;
  }
  if (bytes.size() - at < 18 || size_t{Le16(bytes, at + 2)} * 2 > bytes.size() - at) throw Damaged(path);
  // The largest record, in words: players allocate that much before reading one.
  if (uint64_t{Le32(bytes, at + 12)} * 2 > bytes.size()) throw Damaged(path);
  at += size_t{Le16(bytes, at + 2)} * 2;
  // Each record: its size in 16-bit words (at least 3), its function, its parameters.
  while (bytes.size() - at >= 6) {
    const uint64_t size = uint64_t{Le32(bytes, at)} * 2;
    const uint32_t function = Le16(bytes, at + 4);
    if (size < 6 || size > bytes.size() - at) throw Damaged(path);
    if (function == kWmfEof) break;
    ++extents.Records;
    if (function == kWmfSetWindowExt && size >= 10) extents.Window(Signed16(bytes, at + 8), Signed16(bytes, at + 6));
    // Players take the width as unsigned: -2 is a pen of 65 534.
    if (function == kWmfCreatePen && size >= 12) extents.Pen(Le16(bytes, at + 8));
    at += size;
  }
  extents.Check(path);
}

void CheckEnhancedMetafileRecords(const std::string& path, const std::vector<uint8_t>& bytes) {
  if (bytes.size() < 88) throw Damaged(path);
  // The description, UTF-16 at an offset in the header record: converters read it
  // before any other record, trusting both numbers.
  const uint64_t headerSize = Le32(bytes, 4);
  const uint64_t descriptionEnd = uint64_t{Le32(bytes, 64)} + uint64_t{Le32(bytes, 60)} * 2;
  const bool described = Le32(bytes, 60) > 0 || Le32(bytes, 64) > 0;
  if (headerSize > bytes.size() || (described && (Le32(bytes, 60) == 0 || descriptionEnd > headerSize)))
    throw Damaged(path);
  // Converters walk the records up to the header's total size, trusting it.
  if (Le32(bytes, 48) > bytes.size()) throw Damaged(path);
  TExtents extents;
  // The header's bounds, inclusive, in device units, are the first record's parameters.
  extents.Box(Signed32(bytes, 16) - Signed32(bytes, 8) + 1, Signed32(bytes, 20) - Signed32(bytes, 12) + 1);
  size_t at = 0;
  bool ended = false;
  // Each record: a type it knows, its size in bytes (a multiple of four, at least eight).
  // A converter reads an unknown type's parameters by guesswork, and one without a
  // closing record walks on past the file.
  while (!ended && bytes.size() - at >= 8) {
    const uint32_t type = Le32(bytes, at);
    const uint64_t size = Le32(bytes, at + 4);
    if (type == 0 || type > kEmfLastType || size < 8 || size % 4 != 0 || size > bytes.size() - at) throw Damaged(path);
    ended = type == kEmfEof;
    if (type == kEmfSetWindowExt && size >= 16) extents.Window(Signed32(bytes, at + 8), Signed32(bytes, at + 12));
    if (type == kEmfCreatePen && size >= 20) extents.Pen(Signed32(bytes, at + 16));
    if (type == kEmfExtCreatePen && size >= 36) extents.Pen(Le32(bytes, at + 32));
    at += size;
  }
  if (!ended) throw Damaged(path);
  extents.Check(path);
}

}  // namespace zorvel
