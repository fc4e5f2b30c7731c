// Searches and table lookups of the geometry kit: interpolation in tables,
// the nearest point, the other end of an element and the first segment of a
// pointer list that holds a value. All indexes are 1-based.
#pragma once

#include <cstdint>

namespace zanto {

// The value at x of the table y(1..n) given at 0, dx, 2 dx, ...: y(1) at or
// below 0, y(n) at or beyond (n-1) dx, linear between; 9.99e30 (single
// precision) for n < 2.
double TABEQD(double x, const double* y, double dx, int n);

// The interval of x in column icol of the table t(ldt, n), increasing along
// the column: idx = -1 at or below the first entry, -n at or beyond the last;
// otherwise idx = g - 1 for the first g with x <= t(icol, g) and frac the
// relative position of x in that interval (0 for an interval of no length).
// n < 1 gives idx = 0 and frac = 0.
void TABINT(double x, const double* t, int ldt, int n, int icol, int& idx, double& frac);

// The index of the point of pts(3, n) nearest to p (the first of equally
// near points); 0 when n < 1.
int NEARPT(const double* p, const double* pts, int n);

// As NEARPT over the points whose flag is not 0; 0 when none is.
int NEARFL(const double* p, const double* pts, int n, const std::int32_t* flag);

// The other node of the two-node element iel: its second node when node is
// its first, its first otherwise; 0 when iel < 1, node <= 0 or the element
// has other than two nodes.
int OTHEND(int iel, int node, const std::int32_t* mnpc, const std::int32_t* mpmnpc);

// The first item i of ifirst..ilast whose segment list(mp(i)) ..
// list(mp(i+1)-1) holds value; 0 when none does.
int FSTSEG(int value, const std::int32_t* mp, const std::int32_t* list, int ifirst, int ilast);

}  // namespace zanto
