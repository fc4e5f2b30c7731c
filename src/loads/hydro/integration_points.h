// Points spread along an element between its two ends.
#pragma once

namespace zanto {

// Fills the np columns of len values each (column j at values + len (j-1))
// from the first and the last column: np = 2 leaves them as they are,
// np = 1 sets the single column to the mean of columns 1 and 2, more fills
// the inner columns linearly between column 1 and column np.
void IntPt_Fill(int np, double* values, int len);

}  // namespace zanto
