// Work-array reports: a usage report that sums the space of the booked
// named arrays and lists the largest, and a dump of the register with every
// array's description and contents. Both write on a unit the caller opened
// for the purpose and close it when they are done; a failure ends the report
// early, leaves the unit open and lowers ierr by one.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Usage report: counts, accumulated size, total / used / free space of the
// work array in millions of words, then the 100 largest arrays.
void ArWrit_Info2(std::int32_t* iwa, double* rwa, std::int32_t lpu, std::int32_t& ierr);
// Register dump through ARWRIT; a failure of the dump is reported on lpu and
// not passed on. The instruction text and `option` are not examined.
void ARDUMP(std::int32_t* iwa, double* rwa, std::string_view instruction, std::int32_t option,
            std::int32_t lpu, std::int32_t& ierr);
// Register dump: four description lines and the contents of every booked
// array that has storage.
void ARWRIT(std::int32_t* iwa, double* rwa, std::int32_t lpu, std::int32_t& ierr);
// idx(1..nmax) := the indexes of ia(1..n) in order of value, largest first
// (direction 1) or smallest first (-1); equal values keep the lower index
// first. Positions past n, and every position for another direction, are 0.
void SRTIDI(const std::int32_t* ia, std::int32_t* idx, std::int32_t n, std::int32_t nmax,
            std::int32_t direction);

}  // namespace zanto
