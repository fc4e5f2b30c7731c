// Location of a coordinate on one ascending axis of a grid (grid wave files,
// load-profile levels).
#pragma once

namespace zanto {

// i1, i2: the bracketing nodes (1-based) of x on the n coordinates of axis,
// f the fraction of the way from node i1 to node i2. At or beyond either end
// both indices are that end and f = 0.5. An axis starting at 0 whose first
// step is its mean step is taken as equally spaced.
void GWF_Locate(double x, const double* axis, int n, int& i1, int& i2, double& f);

}  // namespace zanto
