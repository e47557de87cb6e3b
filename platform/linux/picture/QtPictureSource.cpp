/*
 * Gathers a source's bytes into one vector through its ReadAt, and serves ReadAt for bytes held in
 * memory.
 */
#include "platform/linux/picture/QtPictureSource.h"

#include <algorithm>
#include <cstring>

#include "base/Error.h"
#include "platform/linux/system/HugePageBuffer.h"

namespace zorvel {

std::vector<uint8_t> IPictureSource::ReadStart(const std::string& path, uint64_t limit) const {
  // A photo is megabytes: reserved first, its pages can be offered as huge before the
  // vector's zeroing touches them.
  const size_t size = static_cast<size_t>(std::min(limit, Size()));
  std::vector<uint8_t> bytes;
  bytes.reserve(size);
  AdviseHugePages(bytes.data(), bytes.capacity());
  bytes.resize(size);
  size_t done = 0;
  // ReadAt may give less than asked, so each turn goes on from `done`; 0 means the source ended
  // early.
  while (done < bytes.size()) {
    const char* error = "";
    const int64_t got = ReadAt(done, bytes.data() + done, bytes.size() - done, error);
    if (got < 0) throw TError("Cannot read file \"" + path + "\". " + error);
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  // Drops the zeroed tail that was never filled, so callers don't take it for data.
  bytes.resize(done);
  return bytes;
}

int64_t TMemoryPictureSource::ReadAt(uint64_t offset, uint8_t* out, size_t count, const char*&) const noexcept {
  if (offset >= bytes_.size()) return 0;
  // The test above keeps this subtraction from wrapping: of 10 bytes, offset 8 and count 5 give 2.
  const size_t part = std::min<uint64_t>(count, bytes_.size() - offset);
  std::memcpy(out, bytes_.data() + offset, part);
  return static_cast<int64_t>(part);
}

}  // namespace zorvel
