/*
 * Reads numbers from a byte vector, the wider reads being put together from narrower ones down to
 * At. Apart from Tag, which tests each byte, the reads check no bounds themselves.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

namespace zorvel {

// A window on a picture file's bytes, read in either byte order; every read is to be
// guarded by Has, as headers come from untrusted files.
class TBytes {
 public:
  // The vector is held by reference, so it must outlive this window and the Parts made from it.
  explicit TBytes(const std::vector<uint8_t>& bytes, size_t start = 0, size_t end = SIZE_MAX)
      : bytes_(bytes), start_(start), end_(std::min(end, bytes.size())) {}
  size_t Size() const { return end_ > start_ ? end_ - start_ : 0; }
  // Compares against what is left after `offset` instead of adding the two, since a huge count
  // could wrap the sum round. With Size 10, Has(8, 3) compares 3 with 2 and fails.
  bool Has(size_t offset, size_t count) const { return offset <= Size() && count <= Size() - offset; }
  uint32_t At(size_t offset) const { return bytes_[start_ + offset]; }
  uint32_t Le16(size_t offset) const { return At(offset) | (At(offset + 1) << 8); }
  uint32_t Le24(size_t offset) const { return Le16(offset) | (At(offset + 2) << 16); }
  uint32_t Le32(size_t offset) const { return Le16(offset) | (Le16(offset + 2) << 16); }
  uint64_t Le64(size_t offset) const { return Le32(offset) | (uint64_t{Le32(offset + 4)} << 32); }
  uint32_t Be16(size_t offset) const { return (At(offset) << 8) | At(offset + 1); }
  uint32_t Be32(size_t offset) const { return (Be16(offset) << 16) | Be16(offset + 2); }
  uint64_t Be64(size_t offset) const { return (uint64_t{Be32(offset)} << 32) | Be32(offset + 4); }
  bool Tag(size_t offset, const char* text) const {
    for (size_t i = 0; text[i] != 0; ++i)
      if (!Has(offset + i, 1) || At(offset + i) != static_cast<uint8_t>(text[i])) return false;
    return true;
  }
  TBytes Part(size_t offset, size_t count) const { return TBytes(bytes_, start_ + offset, start_ + offset + count); }

 private:
  const std::vector<uint8_t>& bytes_;
  size_t start_;
  size_t end_;
};

}  // namespace zorvel
