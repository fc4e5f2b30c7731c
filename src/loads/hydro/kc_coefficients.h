// Drag and inertia coefficients that depend on the Keulegan-Carpenter
// number KC = u T / D of a member (u the horizontal particle velocity under
// the crest of the model's first wave), and optionally on the direction of
// the flow relative to the member, with separate values for members with
// and without marine growth.
#pragma once

#include <cstdint>

namespace zanto {

// The rows (KC, value with growth, value without) of a KC table split into
// two tables of (KC, value) pairs: t1 with growth, t2 without.
void KCTab_Split3(int nrows, const double* rows, double* t1, double* t2, int lpu, int& ierr);

// The nA * nB pairs (with growth, without) of a direction-and-KC table,
// given direction by direction over all KC values, split into two grids of
// nB x nA values (KC index fastest): g1 with growth, g2 without.
void KCTab_SplitGrid(int nB, int nA, const double* pairs, double* g1, double* g2, int lpu,
                     int& ierr);

// KC of a member at elevation z (relative to the still-water level) in the
// linear wave of height H and period T in depth d, for diameter D: 0 below
// the sea bed or above H + D/2, and never negative. A failing service:
// "*** ERROR IN LOA_1009 ***" stored in the message store, ierr = -1.
double LOA_1009(double z, double H, double T, double D, double d, int lpu, int& ierr);

// result := the coefficient of element iel from the grid (nB KC values by
// nA directions, KC index fastest) at KC and at the angle of the wave
// direction (degrees from global x) in the element's local system, in
// [0, 360). Failures: "*** ERROR IN LOA_1095 ***" stored, ierr = -1.
void LOA_1095(int iel, int nB, int nA, const double* grid, const double* kcaxis,
              const double* diraxis, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const double* tcoord, const std::int32_t* melloc, const double* zloc,
              const std::int32_t* melecc, const double* ecc, double kc, double wavedir,
              double& result, int lpu, int& ierr);

// T(3 x 3) := the local system of the two-node element iel (rows the local
// axes, column by column), from its ends with eccentricities and its
// local-axis reference. Any other node count or a failing system:
// "*** ERROR IN MSC_0097         ***" stored, ierr = -1.
void MSC_0097(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
              const std::int32_t* melloc, const double* zloc, const std::int32_t* melecc,
              const double* ecc, double* T, int lpu, int& ierr);

// Bilinear interpolation in the table (p x q, axis-1 index fastest) at
// (x, y); beyond either end of an axis the end value is held.
double Tab2D_Interp(double x, double y, int p, int q, const double* ax1, const double* ax2,
                    const double* table);

}  // namespace zanto
