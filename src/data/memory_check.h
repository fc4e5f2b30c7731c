// The memory check of the input stage: whether the named arrays booked so
// far reach into the read-in store that the main routine placed at the top
// of the work array.
#pragma once

#include <cstdint>

namespace zanto {

// Memory check of the input stage: 1 when the named arrays reach into the
// read-in store (the message is then on lpu), else 0 (also when MSTRU or
// iIWFrac cannot be read). The read-in store begins at real word
// S = ((size / 2) / 100) x p, p = iIWFrac (90 when it is 0 or above 100), as
// the main routine fixes it; the named arrays may use the integer words below
// 2S - 1. The comparison is word for word.
std::int32_t MEMCHK(std::int32_t* iwa, std::int32_t lpu);

}  // namespace zanto
