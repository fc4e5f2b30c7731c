// Yield stress of a pipe under internal pressure (see pressure_reduction.h).
#include "elements/pressure_reduction.h"

#include <cmath>

#include "base/views.h"

namespace zanto {

namespace {

// Pipe geometry type.
constexpr int kPipe = 1;
// sqrt(3) / 2: the share of the hoop stress that the yield test counts for
// a closed-end pipe.
constexpr double kClosedEnd = 0.8660254037844386;
// Smallest yield stress left, relative to the unreduced one.
const double kFloor = sp(1e-6);

}  // namespace

void DNTUPD(int iel, const std::int32_t* melgeo, const std::int32_t* mgetyp, int mode,
            const double* pressi, const double* presst, int iprssw, const double* section,
            double* relpa, int /*lpu*/, int& ierr) {
  ierr = 0;
  if (mgetyp[melgeo[iel - 1] - 1] != kPipe) return;
  int formula = iprssw;
  if (iprssw > 10) formula = iprssw - 10;
  if (iprssw < -20) formula = -20 - iprssw;
  const double d = section[9];
  const double t = section[10];
  const double p = mode == 0 ? presst[iel - 1] : presst[iel - 1] + pressi[iel - 1];
  const double hoop = p * (d - t) / (2.0 * t);
  const bool closed = formula == 2;
  const double sigma = closed ? 0.0 : hoop;
  const double share = closed ? kClosedEnd : 1.0;
  const double fy = mode == 0 ? relpa[5] : relpa[5] + relpa[6];
  // A hoop stress beyond what the von Mises ellipse allows (including a
  // large negative one, for which the root would not be real) exhausts the
  // yield stress.
  const double root = 4.0 * fy * fy - 3.0 * hoop * hoop;
  double reduced = kFloor * fy;
  if (fy - share * hoop <= kFloor || root <= 0.0) {
    if (mode == 0) relpa[5] = reduced;
    return;
  }
  const double v = 0.5 * (sigma - std::sqrt(root));
  if (v < -kFloor * fy) reduced = std::abs(v);
  if (mode == 0) {
    relpa[5] = reduced;
  } else {
    relpa[6] = reduced - relpa[5];
  }
}

void PRESSY(int iel, const std::int32_t* melgeo, const std::int32_t* mgetyp, int mode,
            const double* pressi, const double* presst, int iprssw, const double* section,
            double* relpa, int lpu, int& ierr) {
  DNTUPD(iel, melgeo, mgetyp, mode, pressi, presst, iprssw, section, relpa, lpu, ierr);
}

}  // namespace zanto
