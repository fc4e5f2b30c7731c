// The pointer list and heading table of the element result columns: group 1
// holds the shell result columns, groups 2 to 6 the special kinds (rotor
// blades, dampers, control-system forces, local ice forces, extra element
// results) in this order.
#pragma once

#include <cstdint>

namespace zanto {

// MPERES(1) = 1, MPERES(2) = max(counts(1), 0) + 1 and, for k = 2..6,
// MPERES(k + 1) = MPERES(k) + the column count of kind k when counts(k) > 0
// (else + 0). mxty below 6, or MPERES(7) - 1 other than nelres, fails:
// "*** ERROR IN Mk_MpEres ***" through the message store, ierr = -1.
void Mk_MpEres(std::int32_t* mperes, int mxty, const std::int32_t* counts, int nelres, int lpu,
               int& ierr);

// Clears ICERES (40 x nelres words) and fills MELRES and the headings. A
// table without columns is complete after the clearing; headings are not
// available in this build. mxty below 6 fails with
// " * ERROR   IN ROUTINE Mk_ICERES *" and ierr lowered by 1.
void Mk_ICERES(std::int32_t* melres, int nelres, std::int32_t* iceres,
               const std::int32_t* mperes, int mxty, int lpu, int& ierr);

}  // namespace zanto
