// Memory of the work array: aligned allocation, large blocks on huge pages
// where the system offers them.
#include "platform/work_memory.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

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

void copy_for_keeping(void* dst, const void* src, std::size_t bytes) {
#if defined(__x86_64__)
  auto* d = static_cast<unsigned char*>(dst);
  const auto* s = static_cast<const unsigned char*>(src);
  // Up to the first 16-byte boundary of the target by an ordinary copy,
  // then 64 bytes at a time past the caches, the rest again ordinarily.
  const std::size_t lead =
      std::min(bytes, (16 - reinterpret_cast<std::uintptr_t>(d) % 16) % 16);
  std::memcpy(d, s, lead);
  d += lead;
  s += lead;
  bytes -= lead;
  for (; bytes >= 64; bytes -= 64, d += 64, s += 64) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 16));
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 32));
    const __m128i e = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 48));
    _mm_stream_si128(reinterpret_cast<__m128i*>(d), a);
    _mm_stream_si128(reinterpret_cast<__m128i*>(d + 16), b);
    _mm_stream_si128(reinterpret_cast<__m128i*>(d + 32), c);
    _mm_stream_si128(reinterpret_cast<__m128i*>(d + 48), e);
  }
  std::memcpy(d, s, bytes);
  // The streamed stores are ordered before anything the caller does next.
  _mm_sfence();
#else
  std::memcpy(dst, src, bytes);
#endif
}

}  // namespace zanto
