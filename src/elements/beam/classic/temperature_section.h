// Section values of an I-profile whose flanges are weakened by a
// temperature field over the section: the flange widths are scaled by the
// plastic-strength reduction at each flange's web junction relative to the
// section centre, and the section values are recomputed.
//
// Section points: two coordinates each, the first across the flange width,
// the second across the height, stored point by point (PTS(1, i), PTS(2, i)
// at 2i-1, 2i). For the I-profile (geometry type 2), with a = (H - TT) / 2
// and b = BB / 2, the seven points are (-b, -a), (0, -a), (b, -a), (0, 0),
// (-b, a), (0, a), (b, a): point 2 the bottom flange junction, 4 the
// centre, 6 the top flange junction.
#pragma once

#include <cstdint>

namespace zanto {

// Largest number of section points.
inline constexpr int kMaxSectionPoints = 7;

// The section points of geometry type IGTYP with dimension record G into
// PTS (2 x kMaxSectionPoints); NPTS the count (0 for types other than 2).
void SECPTS(int igtyp, const double* g, int& npts, double* pts);

// Temperatures at the NPTS points: TP(i) = T(1) + PTS(1, i) T(2) + PTS(2, i) T(3).
void SECTMP(int npts, const double* pts, const double* t, double* tp);

// Plastic-strength reduction factors FAC(i) = TMPRED("PLAST", TP(i)) of
// material IMAT (a temperature not above 0 gives 1). A failing TMPRED ends
// the loop with its status in IERR.
void SECRED(int imat, int mxthpr, int mxdppr, const std::int32_t* matdep, const double* tmpdep,
            int npts, const double* tp, double* fac, int lpu, int& ierr);

// Section values of the I-profile G with the bottom flange width scaled by
// FAC(2) / FAC(4) and the top flange width by FAC(6) / FAC(4). When the two
// ratios are both nearly 0 (their magnitudes sum below 0.001) SEC is left as
// the caller gave it. A zero factor at the centre is refused (IERR -1,
// message on LPU, SEC untouched); a geometry that ICROSS refuses gives its
// message and IERR -1.
void ISECRD(const double* g, const double* fac, double* sec, int lpu, int& ierr);

// imat          material number; mxthpr, matdep: the curve-number table and
//               its row width; mxdppr, tmpdep: the curve table and its row
//               width (see loads/accidental/temperature_reduction.h)
// igtyp         geometry type code (2 for the I-profile; other types leave
//               SEC untouched)
// t             the element's total temperatures: centre value and the
//               gradients along the two section coordinates
// g             the geometry's dimension record (TCRGEO)
// sec           out: the section values record (20 values)
// ierr          0, or negative on failure
void TMPSEC(int imat, int mxthpr, int mxdppr, const std::int32_t* matdep, const double* tmpdep,
            int igtyp, const double* t, const double* g, double* sec, int lpu, int& ierr);

}  // namespace zanto
