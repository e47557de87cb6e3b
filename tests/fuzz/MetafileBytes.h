#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

namespace zorvel {

// Metafiles written record by record, so that a test or a seed shows exactly what it
// holds. A record is its function (old) or type (enhanced) followed by its parameters;
// the size fields, the headers and the closing record are added.

// An old metafile behind a placeable header of `width` x `height` units at 96 units per
// inch, whose window is that size too.
inline std::vector<uint8_t> WmfBytes(int width, int height, const std::vector<std::vector<int>>& records) {
  std::vector<uint8_t> bytes;
  auto word = [&](int v) {
    bytes.push_back(static_cast<uint8_t>(v));
    bytes.push_back(static_cast<uint8_t>(v >> 8));
  };
  auto dword = [&](uint32_t v) {
    word(static_cast<int>(v & 0xFFFF));
    word(static_cast<int>(v >> 16));
  };
  dword(0x9AC6CDD7);
  for (int v : {0, 0, 0, width, height, 96}) word(v);
  dword(0);
  int checksum = 0;
  for (size_t i = 0; i < 20; i += 2) checksum ^= bytes[i] | bytes[i + 1] << 8;
  word(checksum);
  std::vector<std::vector<int>> all = {{0x020B, 0, 0}, {0x020C, height, width}};
  all.insert(all.end(), records.begin(), records.end());
  all.push_back({0x0000});
  size_t words = 9, largest = 0;
  for (const auto& r : all) {
    words += 2 + r.size();
    largest = std::max(largest, 2 + r.size());
  }
  for (int v : {1, 9, 0x0300}) word(v);
  dword(static_cast<uint32_t>(words));
  word(8);  // objects
  dword(static_cast<uint32_t>(largest));
  word(0);
  for (const auto& r : all) {
    dword(static_cast<uint32_t>(2 + r.size()));
    for (int v : r) word(v);
  }
  return bytes;
}

// An enhanced metafile whose bounds are `width` x `height` device pixels and whose
// frame is that size at 96 dots per inch.
inline std::vector<uint8_t> EmfBytes(int32_t width, int32_t height, const std::vector<std::vector<int32_t>>& records) {
  std::vector<uint8_t> bytes;
  auto dword = [&](int64_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
  };
  std::vector<std::vector<int32_t>> all = records;
  all.push_back({14, 0, 16, 20});  // end of file: no palette
  size_t total = 88;
  for (const auto& r : all) total += 4 + 4 * r.size();
  const int64_t frameRight = (static_cast<int64_t>(width) * 2540 + 48) / 96;
  const int64_t frameBottom = (static_cast<int64_t>(height) * 2540 + 48) / 96;
  for (int64_t v : {int64_t{1},
                    int64_t{88},
                    int64_t{0},
                    int64_t{0},
                    int64_t{width - 1},
                    int64_t{height - 1},
                    int64_t{0},
                    int64_t{0},
                    frameRight - 1,
                    frameBottom - 1,
                    int64_t{0x464D4520},
                    int64_t{0x10000},
                    static_cast<int64_t>(total),
                    static_cast<int64_t>(all.size() + 1),
                    int64_t{8},
                    int64_t{0},
                    int64_t{0},
                    int64_t{0},
                    int64_t{1024},
                    int64_t{768},
                    int64_t{271},
                    int64_t{203}})
    dword(v);
  for (const auto& r : all) {
    dword(r[0]);
    dword(static_cast<int64_t>(4 + 4 * r.size()));
    for (size_t i = 1; i < r.size(); ++i) dword(r[i]);
  }
  return bytes;
}

}  // namespace zorvel
