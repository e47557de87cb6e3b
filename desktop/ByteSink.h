#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace zorvel {

// Where a file's bytes go, piece by piece and in order. Returns false when a piece could
// not be taken; the writer then stops, and the sink keeps the reason.
using TByteSink = std::function<bool(const uint8_t* data, size_t size)>;

// A file's content, produced into a sink so that no copy of the whole file needs to
// exist in memory. Returns false when the sink refused a piece. May be run again (a
// writer that falls back to another folder starts over).
using TFileContent = std::function<bool(const TByteSink& sink)>;

// The content of bytes already in memory; they must outlive the content.
inline TFileContent ContentOfBytes(const std::vector<uint8_t>& bytes) {
  return [&bytes](const TByteSink& sink) { return sink(bytes.data(), bytes.size()); };
}

}  // namespace zorvel
