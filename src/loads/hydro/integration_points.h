// Integration points of the distributed hydrodynamic loads along a beam
// element: values at the points from the two end values, and point values
// back to the end intensities of a linearly varying load.
#pragma once

namespace zanto {

// The np columns of len values each (column j at values + len (j-1)) hold on
// entry the value at end 1 in column 1 and at end 2 in column 2; on return
// column j holds the value at integration point j, the points spread evenly
// from end 1 (point 1) to end 2 (point np). np = 2 leaves them as they are;
// np = 1 sets column 1 to the mean of the two ends (the midpoint).
void IntPt_Fill(int np, double* values, int len);

// P (3, np): the point coordinates; F (3, np): the force per unit length at
// the points. On return F(1..3) and F(4..6) are the intensities at end 1
// and end 2 of the linear load with the same consistent end forces as the
// piecewise-linear distribution through the point values (np = 2 unchanged,
// np = 1 uniform). First and last point closer than 1e-30: "*** ERROR IN
// Int2EndVal ***" and "Zero Length", status lowered by 1, F unchanged.
void Int2EndVal(const double* P, int np, double* F, int lpu, int& ierr);

}  // namespace zanto
