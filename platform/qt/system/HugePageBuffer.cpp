#include "platform/qt/system/HugePageBuffer.h"

#include <sys/mman.h>

#include <new>

namespace zorvel {
namespace {

// The kernel backs only whole, aligned 2 MiB ranges with a huge page.
constexpr uintptr_t kHugePage = uintptr_t{2} << 20;

}  // namespace

THugePageBuffer::THugePageBuffer(size_t size) : size_(size) {
  if (size == 0) return;
  if (size > SIZE_MAX - kHugePage) throw std::bad_alloc();
  mapped_ = size + kHugePage;
  mapping_ = mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping_ == MAP_FAILED) {
    mapping_ = nullptr;
    throw std::bad_alloc();
  }
  const uintptr_t aligned = (reinterpret_cast<uintptr_t>(mapping_) + kHugePage - 1) & ~(kHugePage - 1);
  data_ = reinterpret_cast<uint8_t*>(aligned);
  // Only advice: where the kernel has no huge pages to give, the memory works as ever.
  madvise(data_, size, MADV_HUGEPAGE);
}

THugePageBuffer::~THugePageBuffer() {
  if (mapping_) munmap(mapping_, mapped_);
}

}  // namespace zorvel
