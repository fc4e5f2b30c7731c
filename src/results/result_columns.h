// Result columns of the optional element results: how many 40-character
// columns each kind of extra element result adds to the element-result
// table, and how many extra member result columns the MEMBER records ask
// for. The sizing pass asks them before the model arrays exist.
//
// The column routines answer the message "SIZE" with their column count;
// any other message is refused: "*** ERROR IN <routine> ***" and the
// message on lpu, status -1, the count unchanged.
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

// Column routines: (first column, second column, message, message length,
// count, print unit, status). "SIZE": count := the number of columns.
//   DMP_2001    damper elements             6
//   ICEres_Zan  extra element results       1
//   LOA_2001    rotor-blade elements       37
//   CTR_2001    control-system forces       6
//   LOA_3002    local ice forces            7
// The message is compared over its first message-length characters (at most
// its own length).
void DMP_2001(int icol1, int icol2, std::string_view message, int message_length, int& count,
              int lpu, int& ierr);
void ICEres_Zan(int icol1, int icol2, std::string_view message, int message_length, int& count,
                int lpu, int& ierr);
void LOA_2001(int icol1, int icol2, std::string_view message, int message_length, int& count,
              int lpu, int& ierr);
void CTR_2001(int icol1, int icol2, std::string_view message, int message_length, int& count,
              int lpu, int& ierr);
void LOA_3002(int icol1, int icol2, std::string_view message, int message_length, int& count,
              int lpu, int& ierr);

}  // namespace zanto
