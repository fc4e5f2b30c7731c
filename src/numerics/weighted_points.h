// Centres of point sets: the mean of points and the weighted centre with the
// moments of inertia of weighted points.
#pragma once

namespace zanto {

// mean := the arithmetic mean of the n points (3 reals each); 0 for n <= 0.
void Pnt_Mean(const double* points, int n, double* mean);

// The centre of n records of (weight, x, y, z): centre = sum w x / W per
// coordinate (W the total weight); m(1..3) = W; m(4..6) the moments of
// inertia about axes through the centre parallel to x, y and z. A total
// below 1e-30 gives a zero centre and zero m (m(1..3) = W when mode is 1).
// lpu and ierr are not used.
void Wght_Centre(int n, const double* records, double* centre, double* m, int mode, int lpu,
                 int& ierr);

}  // namespace zanto
