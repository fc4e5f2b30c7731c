// The libFuzzer entry of one target; ZANTO_FUZZ_TARGET names the harness
// function (set per target by fuzz/CMakeLists.txt).
#include <cstddef>
#include <cstdint>

#include "harness_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return ZANTO_FUZZ_TARGET(data, size);
}
