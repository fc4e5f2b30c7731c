#include "platform/work_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace zanto {
namespace {

// Every size class of the work array (tiny, below and above the huge-page
// size, not a multiple of anything) comes back 64-byte aligned with every
// byte usable; under the address sanitizer a short block would fail here.
TEST(WorkMemory, BlocksAreAlignedAndWhollyUsable) {
  const std::size_t sizes[] = {0, 4, 100, 4096 + 4, (std::size_t{2} << 20) - 4,
                               (std::size_t{2} << 20) + 12, (std::size_t{5} << 20) + 4};
  for (std::size_t bytes : sizes) {
    void* block = allocate_work_block(bytes);
    ASSERT_NE(block, nullptr) << bytes;
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 64, 0u) << bytes;
    auto* p = static_cast<unsigned char*>(block);
    std::memset(p, 0xA5, bytes);
    if (bytes > 0) {
      EXPECT_EQ(p[0], 0xA5) << bytes;
      EXPECT_EQ(p[bytes - 1], 0xA5) << bytes;
    }
    release_work_block(block);
  }
  release_work_block(nullptr);
}

TEST(WorkMemory, ImpossibleSizeIsRefusedNotWrapped) {
  EXPECT_EQ(allocate_work_block(SIZE_MAX - 8), nullptr);
}

}  // namespace
}  // namespace zanto
