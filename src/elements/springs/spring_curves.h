// Curve functions of the spring curves: point lists of (x, y) pairs with x
// ascending.
#pragma once

namespace zanto {

// The slope (y_k - y_(k-1)) / (x_k - x_(k-1)) of the segment of the N-point
// list TABLE (x1, y1, ..., xN, yN) that contains X: k the first point whose
// x is at least X; X at or below the first x takes the first segment, at or
// beyond the last x the last one. A list of fewer than two points has no
// segment: 0.
double Crv_Interp(double x, const double* table, int n);

}  // namespace zanto
