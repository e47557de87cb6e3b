#pragma once
#include <cstddef>
#include <cstdint>

namespace zorvel {

// Zero-filled memory for a picture-sized buffer (a screen's canvas is tens of MiB),
// taken straight from the kernel and offered huge pages: filling it then costs a few
// dozen page faults instead of thousands, and on virtual machines each fault is dear.
// Throws std::bad_alloc when the memory cannot be had.
class THugePageBuffer {
 public:
  explicit THugePageBuffer(size_t size);
  ~THugePageBuffer();
  THugePageBuffer(const THugePageBuffer&) = delete;
  THugePageBuffer& operator=(const THugePageBuffer&) = delete;

  uint8_t* data() const { return data_; }  // null when the size is 0
  size_t size() const { return size_; }

 private:
  void* mapping_ = nullptr;
  size_t mapped_ = 0;
  uint8_t* data_ = nullptr;
  size_t size_ = 0;
};

// Offers huge pages for the whole 2 MiB ranges within memory already reserved but not yet
// touched (a large vector's fresh capacity), so that filling it faults far less.
void AdviseHugePages(void* data, size_t size);

}  // namespace zorvel
