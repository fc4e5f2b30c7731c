// State update of the classic nonlinear springs in the first pass of a step
// (see spring_state_update.h).
#include "analysis/nonlinear/spring_state_update.h"

#include <cstddef>

#include "base/views.h"
#include "data/event_list.h"
#include "numerics/spring_curves.h"
#include "platform/units.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

// Deformation (from ul) or increment (from dul) of degree of freedom k of a
// spring's 12 local values: relative for the two-node types.
double spring_state_value(const double* v, int k, int itype) {
  return itype == 49 || itype == 491 ? v[k + 5] - v[k - 1] : v[k - 1];
}

constexpr int kSpringStatePosition = 1;

}  // namespace

void SPRCH2(int iel, int /*istep*/, const std::int32_t* melmat, const double* tmapa, int mxmapr,
            double* elhist, const std::int32_t* mpelhi, const double* ul, const double* dul,
            int itype, int& nev, std::int32_t* mevent, const std::int32_t* melex, int lpu,
            int& ierr) {
  const double* spring = tmapa + Index(melmat[iel - 1] - 1) * mxmapr;
  double* hist = elhist + (mpelhi[iel - 1] - 1);
  const double* u = ul + 12 * Index(iel - 1);
  const double* du = dul + 12 * Index(iel - 1);
  int unloading = 0, yielding = 0;
  for (int k = 1; k <= 6; ++k) {
    const int c = nint(spring[k - 1]);
    if (c == 0) continue;
    const double* curve = tmapa + Index(c - 1) * mxmapr;
    int code = 0, st = 0;
    SPSTAT(nint(curve[7]), curve + 8, hist + 4 * (k - 1), spring_state_value(u, k, itype),
           spring_state_value(du, k, itype), code, lpu, st);
    if (st < 0) {
      unit_write_line(lpu, "");
      unit_write_line(lpu, "");
      unit_write_line(lpu, "     *** SPRCH2 : ERROR RETURN FROM SPSTAT *** ");
      unit_write_line(lpu, "");
      unit_write_line(lpu, "");
      ierr = -1;
      return;
    }
    if (code == 4) ++unloading;
    if (code == 5) ++yielding;
  }
  if (unloading == 0 && yielding == 0) return;
  const int code = unloading > yielding ? 4 : 5;
  UPEVEN(nev, mevent, melex[iel - 1], code, kSpringStatePosition, lpu, ierr);
}

void SPRDSP(int iel, const std::int32_t* melmat, const double* tmapa, int mxmapr,
            double* elhist, const std::int32_t* mpelhi, const double* dul, int itype,
            int /*lpu*/, int& /*ierr*/) {
  const double* spring = tmapa + Index(melmat[iel - 1] - 1) * mxmapr;
  double* hist = elhist + (mpelhi[iel - 1] - 1);
  const double* du = dul + 12 * Index(iel - 1);
  for (int k = 1; k <= 6; ++k)
    if (nint(spring[k - 1]) != 0) hist[4 * (k - 1) + 3] = spring_state_value(du, k, itype);
}

}  // namespace zanto
