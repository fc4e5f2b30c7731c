// General file opener: opens a file on a unit number from a few integer
// codes and optionally prints what it opened.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Opens unit LUN (1..99) on the file NAME (trailing blanks ignored; not used
// for a scratch file).
//   ISTAT  2 OLD, 3 NEW, 4 SCRATCH, anything else UNKNOWN.
//   IACC   20 direct access with records of LRECL words, 30 direct access
//          with records of 128 words, anything else sequential.
//   IFORM  1 formatted, 2 unformatted; anything else keeps the form of IACC
//          (unformatted for 20 and 30, formatted otherwise).
//   IBLANK formatted files: 1 reads blanks in numeric input as zeros.
//   LRECL  record length in 4-byte words for IACC 20 (at least 1).
//   IPRINT 1 or more prints the file characteristics on LPU after the open.
//   LPU    print unit; not positive suppresses every print.
//   IERR   0 success, -901 illegal unit, -902 illegal record length, minus
//          the unit layer's open error code otherwise.
void SAMOPN(std::string_view name, std::int32_t lun, std::int32_t istat, std::int32_t iacc,
            std::int32_t iform, std::int32_t iblank, std::int32_t lrecl, std::int32_t iprint,
            std::int32_t lpu, std::int32_t& ierr);

}  // namespace zanto
