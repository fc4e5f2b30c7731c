// The flow-angle coefficient curves of an element (tangential, drag, lift
// and moment coefficients).
#pragma once

namespace zanto {

// The four coefficients of the element coefficient record `record` at the
// flow angle (degrees) in values (tangential, drag, lift, moment), their
// slopes per radian in slopes. ierr -1 on failure.
void LOA_2013(double angle, const double* record, double* values, double* slopes, int lpu,
              int& ierr);

// Value and slope (per radian) at x of the curve of n pairs (x, y), x
// ascending: 0 for no pair, the constant y for one pair, else the polygon
// with its end segments extended. lpu and ierr are not used.
void Coef_CurveVal(double x, const double* table, int n, double& value, double& slope, int lpu,
                   int& ierr);

}  // namespace zanto
