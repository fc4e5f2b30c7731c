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

// Clears ICERES (40 x nelres words) and fills MELRES (each column's number
// within its group) and the headings: group 1 from the shell headings, the
// special groups through their kind routines ("INIT"). mxty below 6, or a
// failing routine: " * ERROR   IN ROUTINE Mk_ICERES *" and ierr lowered by 1.
void Mk_ICERES(std::int32_t* melres, int nelres, std::int32_t* iceres,
               const std::int32_t* mperes, int mxty, int lpu, int& ierr);

// Clears ICNRES (40 x nnpres words); MNPRES(i) = i and heading i the shell
// heading i. A failure: " * ERROR   IN ROUTINE Mk_ICNRES *", ierr lowered
// by 1.
void Mk_ICNRES(std::int32_t* mnpres, int nnpres, std::int32_t* icnres, int lpu, int& ierr);

// Writes integration-point headings 1..nipres from the table of ten. More
// than ten: " * ERROR   IN ROUTINE Mk_ICIRES *", ierr lowered by 1, nothing
// written.
void Mk_ICIRES(int nipres, std::int32_t* icires, int lpu, int& ierr);

}  // namespace zanto
