// Member buckling information of the input print: per beam its elastic
// critical load for k = 1, initial imperfection, physical length, reduced
// slenderness and the column curve in use.
#pragma once

#include <cstdint>

namespace zanto {

// Beams (type 15) in MELSO order whose critical load is at least 1.0E-20;
// nothing (not even the heading) without one. sizindef selects the column
// curve; xindflim and xindfmax are the imperfection bounds (fractions).
// mxelre and relpa are not used. Sets no status.
void Pri_BuckInfo(int nel, const std::int32_t* melex, const std::int32_t* melso,
                  const std::int32_t* meltyp, int mxbucinf, const double* buckinfo, int mxelre,
                  const double* relpa, double sizindef, double xindflim, double xindfmax, int lpu,
                  int& ierr);

}  // namespace zanto
