// Memory of the work array: aligned allocation, large blocks on huge pages
// where the system offers them.
#include "platform/work_memory.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace zanto {

namespace {

constexpr std::size_t kCacheLine = 64;
constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t round_up(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

}  // namespace

void* allocate_work_block(std::size_t bytes) {
  if (bytes == 0) bytes = 1;
  if (bytes < kHugePage) {
    if (bytes > SIZE_MAX - kCacheLine) return nullptr;
    return std::aligned_alloc(kCacheLine, round_up(bytes, kCacheLine));
  }
  if (bytes > SIZE_MAX - kHugePage) return nullptr;
  const std::size_t size = round_up(bytes, kHugePage);
  void* block = std::aligned_alloc(kHugePage, size);
#ifdef MADV_HUGEPAGE
  // Only advice: where huge pages are not offered the block stays as it is.
  if (block != nullptr) (void)::madvise(block, size, MADV_HUGEPAGE);
#endif
  return block;
}

void release_work_block(void* block) { std::free(block); }

}  // namespace zanto
