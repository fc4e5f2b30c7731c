// Running lengths along a chain of consecutive points, shifted so that the
// last one takes a given value (the positions of sections along a riser).
#pragma once

namespace zanto {

// values(i1) := 0, values(k) := values(k-1) + |point k - point k-1| for
// k = i1+1..i2; then r - values(i2) is added to values(i1..i2), so that
// values(i2) = r. Points hold three coordinates each; indexes are 1-based
// into points and values. Nothing when i2 < i1.
void CFDSect_CumLen(int i1, int i2, const double* points, double r, double* values);

}  // namespace zanto
