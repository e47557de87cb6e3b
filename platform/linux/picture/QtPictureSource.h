#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zorvel {

// A picture's bytes, read a part at a time where they are kept, so that a decoder that
// reads as it goes holds a buffer of them rather than the whole file.
class IPictureSource {
 public:
  virtual ~IPictureSource() = default;
  virtual uint64_t Size() const = 0;
  // Copies up to `count` bytes from `offset` to `out` and returns how many, 0 past the
  // end; -1 with `error` saying why when they cannot be had. Decoders call it from
  // within C libraries, so it never throws.
  virtual int64_t ReadAt(uint64_t offset, uint8_t* out, size_t count, const char*& error) const noexcept = 0;

  // The first `limit` bytes, or all there are when fewer, for decoders that take them
  // in one piece. Throws TError naming `path` when they cannot be read.
  std::vector<uint8_t> ReadStart(const std::string& path, uint64_t limit) const;
  std::vector<uint8_t> ReadAll(const std::string& path) const { return ReadStart(path, Size()); }
};

// Why a file's bytes are refused when it was changed in place while held open.
inline constexpr char kFileChanged[] = "The file changed after it was opened";

// Bytes already in memory: a file read before, or data handed over whole.
class TMemoryPictureSource : public IPictureSource {
 public:
  explicit TMemoryPictureSource(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  uint64_t Size() const override { return bytes_.size(); }
  int64_t ReadAt(uint64_t offset, uint8_t* out, size_t count, const char*& error) const noexcept override;

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace zorvel
