#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zorvel {

// Walks an old metafile's records before it is played. Throws TError for records that
// run past the file and for a pen wider than the picture: metafile players draw a wide
// pen point by point, and one pen of 65 534 units costs minutes of work on a small
// picture. The picture is the placeable box (or the bounds), scaled by each window
// extent; kMaxUndeclaredExtent bounds the pen when the file declares neither. A placeable
// one is also refused when its pens would cost more than kMaxPenWork to play.
void CheckMetafileRecords(const std::string& path, const std::vector<uint8_t>& bytes);

// The same for an enhanced metafile, whose header holds the bounds.
void CheckEnhancedMetafileRecords(const std::string& path, const std::vector<uint8_t>& bytes);

constexpr int64_t kMaxUndeclaredExtent = 2048;
// Pixels a placeable old metafile may stamp with its pens: the widest pen's area times
// the picture's outline, times the records. About a second of playing.
constexpr int64_t kMaxPenWork = int64_t{1} << 30;

}  // namespace zorvel
