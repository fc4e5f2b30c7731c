#include "platform/work_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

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

// The copy for keeping gives every byte of the source whatever the
// alignment of the two ranges and the length (below one 64-byte stretch,
// across several, with a remainder), and writes nothing outside the target.
TEST(WorkMemory, CopyForKeepingCopiesEveryByteAndNoMore) {
  constexpr std::size_t kRoom = 4096;
  std::vector<unsigned char> src(kRoom), dst(kRoom);
  for (std::size_t i = 0; i < kRoom; ++i) src[i] = static_cast<unsigned char>(i * 7 + 3);
  for (const std::size_t from : {0u, 1u, 7u, 16u, 33u}) {
    for (const std::size_t to : {0u, 3u, 8u, 15u, 64u}) {
      for (const std::size_t bytes : {0u, 1u, 15u, 16u, 63u, 64u, 65u, 200u, 1000u, 3000u}) {
        std::fill(dst.begin(), dst.end(), 0xEE);
        copy_for_keeping(dst.data() + to, src.data() + from, bytes);
        for (std::size_t i = 0; i < kRoom; ++i) {
          const bool inside = i >= to && i < to + bytes;
          ASSERT_EQ(dst[i], inside ? src[from + i - to] : 0xEE)
              << "from " << from << " to " << to << " bytes " << bytes << " at " << i;
        }
      }
    }
  }
}

}  // namespace
}  // namespace zanto
