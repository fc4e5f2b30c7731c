// Column buckling curves: the reduction factor chi of a member's axial
// strength for a column-curve code, used where an imperfection size is
// derived from a curve.
#pragma once

namespace zanto {

// chi of the column curve icurve for a member of buckling length l, yield
// (or local-buckling) stress fy, Young's modulus e, area a and second moment
// i. z is not read; b7 (the element's seventh buckling value, a yield stress
// in MPa or Pa) sets the imperfection factor of curve 46. ierr: 0, or -1 for
// an unknown code, which prints its error block on lpu; the value is then 0.
//   10          the allowable-stress column formula (switch at lambda = Cc)
//   15, 16, 20, 30, 70   two-branch curves in the relative slenderness
//   40 .. 46    the Perry-Robertson form of the European steel curves
//   50 .. 55    the Perry-Robertson form with a yield-dependent factor
//   60 .. 68    the multiple column curves (four polynomial branches)
double BUCCOD(int icurve, double l, double fy, double e, double a, double i, double z, double b7,
              int lpu, int& ierr);

}  // namespace zanto
