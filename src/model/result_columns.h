// Result columns of the element results: how many columns each special
// result kind adds to the element-result table and the 40-character headings
// of its columns, the headings of the shell result columns, and how many
// extra member result columns the MEMBER records ask for. The sizing pass
// asks the counts before the model arrays exist.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// The number of extra member result columns: the sum of n - 3 over the
// MEMBER records whose first value is 1 and third value is 5 (n the record's
// value count). rwa is the real view of the work array (position p is
// rwa[p - 1]) and ipos the position of the first stored record. A record
// whose keyword cannot be named sets ierr to -1.
int Cnt_Member(const double* rwa, int ipos, int lpu, int& ierr);

// Kind routines of the special result kinds: (ICERES, MPERES, option, ncol,
// print unit, status), kind number and column count:
//   LOA_2001    rotor blades               2   37
//   DMP_2001    dampers                    3    6
//   CTR_2001    control-system forces      4    6
//   LOA_3002    local ice forces           5    7
//   ICEres_Zan  dent depth                 6    1
// The option is recognised by its first three characters: "SIZ" sets ncol
// to the column count (iceres and mperes are not read); "INI" writes the
// kind's 40-character headings into iceres at columns MPERES(k) onward and
// requires ncol to equal the count. Any other option, or "INI" with another
// ncol: "*** ERROR IN <routine> ***" through the message store, ierr = -1.
void LOA_2001(std::int32_t* iceres, const std::int32_t* mperes, std::string_view option,
              int& ncol, int lpu, int& ierr);
void DMP_2001(std::int32_t* iceres, const std::int32_t* mperes, std::string_view option,
              int& ncol, int lpu, int& ierr);
void CTR_2001(std::int32_t* iceres, const std::int32_t* mperes, std::string_view option,
              int& ncol, int lpu, int& ierr);
void LOA_3002(std::int32_t* iceres, const std::int32_t* mperes, std::string_view option,
              int& ncol, int lpu, int& ierr);
void ICEres_Zan(std::int32_t* iceres, const std::int32_t* mperes, std::string_view option,
                int& ncol, int lpu, int& ierr);

// Writes shell result heading n (1 to 30) as 40 character codes into
// head(1..40). n outside 1..30: " * ERROR   IN ROUTINE Result_Text *" on lpu
// and ierr lowered by 1.
void Result_Text(std::int32_t* head, int n, int lpu, int& ierr);

}  // namespace zanto
