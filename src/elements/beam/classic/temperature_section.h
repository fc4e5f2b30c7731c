// Section values of an I-profile whose flanges are weakened by a
// temperature field over the section: the flange widths are scaled by the
// plastic-strength reduction at each flange's web junction relative to the
// section centre, and the section values are recomputed.
#pragma once

#include <cstdint>

namespace zanto {

// imat          material number; mxthpr, matdep: the curve-number table and
//               its row width; mxdppr, tmpdep: the curve table and its row
//               width (see loads/accidental/temperature_reduction.h)
// igtyp         geometry type code (2 for the I-profile)
// t             the element's total temperatures: centre value and the
//               gradients along the two section coordinates
// g             the geometry's dimension record (TCRGEO)
// sec           out: the section values record
// ierr          0, or negative on failure
void TMPSEC(int imat, int mxthpr, int mxdppr, const std::int32_t* matdep, const double* tmpdep,
            int igtyp, const double* t, const double* g, double* sec, int lpu, int& ierr);

}  // namespace zanto
