#include "platform/linux/system/HugePageBuffer.h"

#include <sys/mman.h>

#include <new>

namespace zorvel {
namespace {

// The kernel backs only whole, aligned 2 MiB ranges with a huge page.
constexpr uintptr_t kHugePage = uintptr_t{2} << 20;

uintptr_t AlignUp(uintptr_t address) { return (address + kHugePage - 1) & ~(kHugePage - 1); }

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
  data_ = reinterpret_cast<uint8_t*>(AlignUp(reinterpret_cast<uintptr_t>(mapping_)));
  AdviseHugePages(data_, size);
}

THugePageBuffer::~THugePageBuffer() {
  if (mapping_) munmap(mapping_, mapped_);
}

void AdviseHugePages(void* data, size_t size) {
  const uintptr_t begin = AlignUp(reinterpret_cast<uintptr_t>(data));
  const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + size) & ~(kHugePage - 1);
  // Only advice: where the kernel has no huge pages to give, the memory works as ever.
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

}  // namespace zorvel
