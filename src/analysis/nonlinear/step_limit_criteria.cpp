// Fracture, temperature and spring step limits of the step scaling (see
// step_limit_criteria.h).
#include "analysis/nonlinear/step_limit_criteria.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "analysis/nonlinear/fracture_criteria.h"
#include "analysis/nonlinear/work_array_lookup.h"
#include "base/process_records.h"
#include "base/step_state.h"
#include "base/views.h"
#include "numerics/spring_curves.h"
#include "model/temperature_reduction.h"
#include "platform/units.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

constexpr double kStepLimitNone = 1000.0;
constexpr int kStepLimitPipe = 1;

// The arrays FRACH1 reads; false when one is missing.
struct StepLimitFractureArrays {
  const std::int32_t *meltyp, *melgeo, *mgetyp, *mmfail, *melmat, *mpevec, *mpxtra;
  const double *dupl, *upl, *tfle, *fracpa, *tgepa, *relpa, *tmapa, *rextra;
  explicit StepLimitFractureArrays(const WorkArrays& a)
      : meltyp(a.ints("MELTYP")), melgeo(a.ints("MELGEO")), mgetyp(a.ints("MGETYP")),
        mmfail(a.ints("MMFAIL")), melmat(a.ints("MELMAT")), mpevec(a.ints("MPEVEC")),
        mpxtra(a.ints("MPXTRA")), dupl(a.reals("DUPL")), upl(a.reals("UPL")),
        tfle(a.reals("TFLE")), fracpa(a.reals("FRACPA")), tgepa(a.reals("TGEPA")),
        relpa(a.reals("RELPA")), tmapa(a.reals("TMAPA")), rextra(a.reals("REXTRA")) {}
  bool complete() const {
    return meltyp && melgeo && mgetyp && mmfail && melmat && mpevec && dupl && upl && tfle &&
           fracpa && tgepa && relpa && tmapa;
  }
};

}  // namespace

void FRACH1(std::int32_t* iwa, double* rwa, double& f, int& element, int& ierr) {
  const int lpu = unitcm().LPU;
  f = kStepLimitNone;
  if (sizcom().NZANRA > 0) return;
  std::int32_t st = 0;
  const std::int32_t* mfract2 = int_array_at(iwa, "MFRACT2", lpu, st);
  if (st != 0) {
    ierr = st < 0 ? st : -st;
    return;
  }
  const WorkArrays wa{iwa, rwa};
  const StepLimitFractureArrays a(wa);
  if (!a.complete()) {
    ierr = -1;
    return;
  }
  const CapacityLimits& mx = maxcom();
  for (int iel = 1; iel <= sizcom().NEL; ++iel) {
    const Index i = iel - 1;
    const int geo = a.melgeo[i];
    if (a.meltyp[i] != 15 || geo < 1 || a.mgetyp[geo - 1] != kStepLimitPipe ||
        a.mmfail[i] == 0 || mfract2[i] != 0)
      continue;
    const int mat = a.melmat[i];
    const double* g = a.tgepa + Index(geo - 1) * mx.MXGEPR;
    const double* r = a.relpa + i * mx.MXELRE;
    const double* fp = a.fracpa + 8 * Index(mat - 1);
    const double emod = a.tmapa[Index(mat - 1) * mx.MXMAPR];
    const double* dupl = a.dupl + 12 * i;
    const double* upl = a.upl + 12 * i;
    const double* tfle = a.tfle + (a.mpevec[i] - 1);
    auto part = [&](const double* d1, const double* d2, const double* u1, const double* u2,
                    const double* f1, const double* f2, int p) {
      double fp_ = kStepLimitNone;
      int s = 0;
      FRCH11(d1, d2, u1, u2, f1, f2, fp, fp_, g[0], r[5], r[0], emod, 0.5 * g[9], p, iel, lpu, s);
      if (s != 0) {
        unit_write_line(lpu, "*** ERROR IN FRACH1 ***");
        unit_write_line(lpu, "ERROR RETURN FROM FRCH11");
        unit_write_line(lpu, "LEAVING FRACH1");
        ierr = s < 0 ? s : -s;
        return false;
      }
      if (fp_ < f) {
        f = fp_;
        element = iel;
      }
      return true;
    };
    if (std::abs(a.mmfail[i]) < 4) {
      if (!part(dupl, dupl + 6, upl, upl + 6, tfle, tfle + 6, 0)) return;
      continue;
    }
    // A midspan node: the two halves with the midspan words of the extra
    // record.
    const int rec = a.mpxtra != nullptr ? a.mpxtra[i] : 0;
    if (rec < 1 || a.rextra == nullptr) {
      ierr = -1;
      return;
    }
    const double* x = a.rextra + Index(rec - 1) * mx.MXELRX;
    const double *mid_d = x + 522, *mid_u = x + 528;
    if (!part(dupl, mid_d, upl, mid_u, x + 72, x + 78, 1)) return;
    if (!part(mid_d, dupl + 6, mid_u, upl + 6, x + 96, x + 102, 2)) return;
  }
}

void TFRAC1(std::int32_t* iwa, double* rwa, double& f, int& element, int& ierr) {
  const int lpu = unitcm().LPU;
  f = kStepLimitNone;
  const WorkArrays a{iwa, rwa};
  const std::int32_t *meltyp = a.ints("MELTYP"), *mfract = a.ints("MFRACT"),
                     *melmat = a.ints("MELMAT"), *matdep = a.ints("MATDEP");
  const double *tempt = a.reals("TEMPT"), *tempi = a.reals("TEMPI"), *fracpa = a.reals("FRACPA"),
               *tmpdep = a.reals("TMPDEP");
  if (!meltyp || !mfract || !melmat || !tempt || !tempi || !fracpa) {
    ierr = -1;
    return;
  }
  const int nel = sizcom().NEL, mxtpel = sizcom().MXTPEL;
  const CapacityLimits& mx = maxcom();
  const Index block = std::max(stpcom().LDCONT, 1) - 1;
  if (tempi[0] < sp(0.1)) return;
  double g = kStepLimitNone;
  int cur_mat = 0;
  // The fraction of the step at which a reduction factor, x0 at the start
  // and x1 at the end of the step, falls to the criterion. An element whose
  // factor does not move in the step cannot reach the criterion within it;
  // one already below it at the start gets the (negative) linear fraction.
  // Otherwise the factor is a piecewise-linear curve of the temperature,
  // which is linear in the step: where the step spans a kink of the curve a
  // straight line between the ends misses the crossing, so the bracket
  // [lo, hi] around it is narrowed on the curve itself until the
  // interpolation falls on the segment that holds the crossing.
  int sl = 0;
  auto fraction = [&](const char* kind, double t, double dt, double crit, double x0, double x1) {
    if (x0 == x1) return;
    double s = 1.0 - (crit - x1) / (x0 - x1);
    if (x0 > crit && x1 < crit && dt != 0.0) {
      double lo = 0.0, hi = 1.0, xlo = x0, xhi = x1;
      for (int it = 0; it < 200 && hi - lo > 1e-13; ++it) {
        // Interpolation in the bracket, a halving every fourth pass so that
        // the bracket shrinks when one end stays put.
        s = it % 4 == 3 ? 0.5 * (lo + hi) : lo + (xlo - crit) / (xlo - xhi) * (hi - lo);
        int st = 0;
        const double x = TMPRED(kind, t + s * dt, cur_mat, mx.MXTHPR, mx.MXDPPR,
                                matdep, tmpdep, lpu, st);
        if (st != 0) {
          sl = st;
          return;
        }
        if (std::abs(x - crit) <= 1e-14 * std::max(1.0, std::abs(crit))) break;
        if (x > crit) {
          lo = s, xlo = x;
        } else {
          hi = s, xhi = x;
        }
      }
    }
    g = std::min(g, s);
  };
  for (int iel = 1; iel <= nel; ++iel) {
    const Index i = iel - 1;
    if ((meltyp[i] != 9 && meltyp[i] != 15) || mfract[i] != 0) continue;
    const double t = tempt[i * mxtpel];
    const double dt = tempi[mxtpel * (block * nel + i)];
    const double t1 = t + dt;
    if (t1 < sp(0.1)) continue;
    const int mat = melmat[i];
    const double* fp = fracpa + 8 * Index(mat - 1);
    if (fp[5] < t1 && dt != 0.0) g = std::min(g, 1.0 - (t1 - fp[5]) / dt);
    // Each look-up clears its status on entry: one status per call, so that
    // an early failure is not hidden by a later success.
    int s1 = 0, s2 = 0, s3 = 0, s4 = 0;
    const double y0 = TMPRED("YIELD", t, mat, mx.MXTHPR, mx.MXDPPR, matdep, tmpdep, lpu, s1);
    const double y1 = TMPRED("YIELD", t1, mat, mx.MXTHPR, mx.MXDPPR, matdep, tmpdep, lpu, s2);
    const double e0 = TMPRED("EMOD", t, mat, mx.MXTHPR, mx.MXDPPR, matdep, tmpdep, lpu, s3);
    const double e1 = TMPRED("EMOD", t1, mat, mx.MXTHPR, mx.MXDPPR, matdep, tmpdep, lpu, s4);
    if (const int st = std::min({s1, s2, s3, s4}); st != 0) {
      ierr = st;
      return;
    }
    cur_mat = mat;
    if (y1 < fp[6]) fraction("YIELD", t, dt, fp[6], y0, y1);
    if (e1 < fp[7]) fraction("EMOD", t, dt, fp[7], e0, e1);
    if (sl != 0) {
      ierr = sl;
      return;
    }
    if (g < f) {
      f = g;
      element = iel;
    }
  }
}

void SPRCH1(int iel, double& c, const std::int32_t* melmat, const double* tmapa, int mxmapr,
            const double* elhist, const std::int32_t* mpelhi, const double* ul, const double* dul,
            int type, int lpu, int& ierr) {
  if (type != 48 && type != 49 && type != 491) return;
  const bool pair = type != 48;
  const double* spring = tmapa + Index(melmat[iel - 1] - 1) * mxmapr;
  const double* hist = elhist + (mpelhi[iel - 1] - 1);
  for (int k = 1; k <= 6; ++k) {
    const int cv = nint(spring[k - 1]);
    if (cv == 0) continue;
    const double x = pair ? ul[k + 5] - ul[k - 1] : ul[k - 1];
    const double d = (pair ? dul[k + 5] - dul[k - 1] : dul[k - 1]) * c;
    const double* curve = tmapa + Index(cv - 1) * mxmapr;
    double phi = 1.0;
    int st = 0;
    SPSCAL(nint(curve[7]), curve + 8, hist + 4 * (k - 1), d, x, phi, lpu, st);
    if (st != 0) {
      unit_write_line(lpu, "*** SPRCH1 : ERROR RETURN FROM SPSCAL *** ");
      ierr = -1;
      return;
    }
    if (phi < 1.0) c *= phi;
  }
}

}  // namespace zanto
