// Impact energy, pipe pressure extension and surface-impact loads after the
// element loop of an iteration (see impact_pressure_updates.h).
#include "analysis/nonlinear/impact_pressure_updates.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "analysis/nonlinear/step_limits.h"
#include "base/error_reporter.h"
#include "base/message_store.h"
#include "base/process_records.h"
#include "base/step_state.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "loads/accidental/surface_impact_loads.h"
#include "model/temperature_reduction.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

constexpr int kImpactPipe = 1;
constexpr int kImpactShipCurveWords = 5;

// The striking ship's deformation at force a on its curve c (A0, -, A1,
// Smax, m), never beyond Smax; a curve without a rising part is at Smax.
double impact_ship_deformation(const double* c, double a) {
  const double a0 = c[0], a1 = c[2], smax = c[3], m = c[4];
  // Returning early avoids dividing by a zero force range or a zero exponent.
  if (a1 == a0 || m == 0.0) return smax;
  // The inner max keeps the base of pow from going negative below A0. With A0 = 0, A1 = 10, Smax =
  // 2 and m = 2, a force of 2.5 gives 2 * sqrt(0.25) = 1.
  return std::min(smax * std::pow(std::max((a - a0) / (a1 - a0), 0.0), 1.0 / m), smax);
}

}  // namespace

// Advances the impact state in timpfo by one load increment. Its first five words are read as the
// previous state and all seven are overwritten at the end, so a second call for the same increment
// would add the force and energy again. The error returns leave timpfo unchanged.
void IMNRGY(const double* tfle, const double* relpa, const double* geo, double* tdent,
            const double* surf, double ratio, double /*dload*/, int gtyp,
            const std::int32_t* mimpct, const double* timpct, const double* tshpch,
            double* timpfo, int& ierr) {
  const int lpu = unitcm().LPU;
  const int pos = mimpct[1];
  double r[6];
  if (pos == 1) {
    // The table for position 2 is the exact negative of this one, which brings the forces of
    // either end to one sign convention.
    const double sign[6] = {-1.0, 1.0, 1.0, -1.0, 1.0, 1.0};
    for (int i = 0; i < 6; ++i) r[i] = sign[i] * (tfle[i] - surf[i]) / ratio;
  } else if (pos == 2) {
    const double sign[6] = {1.0, -1.0, -1.0, 1.0, -1.0, -1.0};
    for (int i = 0; i < 6; ++i) r[i] = sign[i] * (tfle[6 + i] - surf[6 + i]) / ratio;
  } else {
    ZANERR("IMNRGY", -115, pos, 0, 0.0, 0.0, " Impact specified at illegal position : IPOS = ",
           0, lpu);
    ierr = -115;
    return;
  }
  const double ap = timpfo[0];
  const double da = stpcom().dRMin * timpct[0];
  const double a = ap + da;

  // Dent energy of a pipe; another section keeps its dent.
  double rd = timpfo[1], del = 0.0;
  if (gtyp == kImpactPipe) {
    if (tdent == nullptr) {
      ierr = -1;
      return;
    }
    rd = dent_under_force(lpu, pos, r, geo, relpa, a, da, timpct[1], tdent);
    // Trapezoidal work, mean force times dent growth: from force 10 with da = 4, a dent growing
    // from 0.10 to 0.15 adds 12 * 0.05 = 0.6.
    del = (ap + 0.5 * da) * (rd - timpfo[1]);
  }

  // Ship energy along the ship's force-deformation curve.
  double s = 0.0, deg = 0.0, eg = 0.0;
  const int curve = mimpct[2];
  if (curve > 0) {
    const double* c = tshpch + Index(curve - 1) * kImpactShipCurveWords;
    const double a0 = c[0], a1 = c[2], smax = c[3];
    const double sp_ = timpfo[2];
    // The branch order matters, since each later test relies on the earlier ones having failed. Up
    // to A0 the ship does not deform; once both forces are at or above A1, the deformation is kept
    // and no energy is added.
    if (a <= a0) {
      s = 0.0;
    } else if (ap < a0) {
      s = impact_ship_deformation(c, a);
      deg = 0.5 * (a0 + a) * s;
    } else if (a < a1) {
      s = impact_ship_deformation(c, a);
      deg = (ap + 0.5 * da) * (s - sp_);
    } else if (ap < a1) {
      s = smax;
      // Work is counted only up to A1, where deformation reaches Smax. With A1 = 10, ap = 8 and a
      // = 13, the mean force is 9, not 10.5.
      deg = 0.5 * (ap + a1) * (smax - sp_);
    } else {
      s = sp_;
    }
    eg = timpfo[4] + deg;
  }
  const double el = timpfo[3] + del;
  // The word order is a contract with the next call, which reads force, dent, ship deformation and
  // the two energy totals back from words 0 to 4.
  const double state[7] = {a, rd, s, el, eg, del, deg};
  std::copy(state, state + 7, timpfo);
}

// Refreshes the pressures and the temperature-adjusted yield value in the extension words of each
// qualifying pipe's record. A failed lookup stops the loop, leaving earlier elements already
// updated.
void PRSEXT(int iprssw, const double* pressi, const double* presst, int nel, double* relpa,
            int mxelre, const std::int32_t* meltyp, const std::int32_t* melgeo,
            const std::int32_t* mgetyp, const std::int32_t* melmat, int mxthpr, int mxdppr,
            const std::int32_t* matdep, const double* tmpdep, const double* tempt, int lpu,
            int& ierr) {
  if (iprssw <= 0) return;
  const int mxtpel = sizcom().MXTPEL;
  // Internal pressures are stored in blocks of nel values. With LDCONT = 3 and nel = 50 the block
  // starts at 100; a LDCONT of 0 uses the first block.
  const Index block = Index(std::max(stpcom().LDCONT, 1) - 1) * nel;
  for (int iel = 1; iel <= nel; ++iel) {
    const Index i = iel - 1;
    // The geometry number is checked before it indexes mgetyp, so an element without one is
    // skipped.
    if (meltyp[i] != 15 || melgeo[i] < 1 || mgetyp[melgeo[i] - 1] != kImpactPipe) continue;
    double* rec = relpa + i * mxelre;
    // The highest word touched is rec[k + 6], hence the bound below: k = 20 needs mxelre of at
    // least 27.
    const int k = nint(rec[16]);
    // A record without its extension words has nothing to extend.
    if (k < 1 || k + 7 > mxelre) continue;
    // Temperature components that are not stored stay zero, so with mxtpel = 1 the two lookups
    // below use the same temperature.
    double t[3] = {};
    for (int j = 0; j < std::min(mxtpel, 3); ++j) t[j] = tempt[i * mxtpel + j];
    const double d = rec[k + 4];
    // The two gradients act over half of d and combine as a vector: d = 0.4 and t = {20, 30, 40}
    // give 20 + sqrt(36 + 64) = 30.
    const double th = t[0] + std::sqrt(std::pow(0.5 * d * t[1], 2) + std::pow(0.5 * d * t[2], 2));
    const int mat = melmat[i];
    // One status per look-up: each clears its status on entry.
    int s1 = 0, s2 = 0;
    const double fh = TMPRED("YIELD", th, mat, mxthpr, mxdppr, matdep, tmpdep, lpu, s1);
    const double f1 = TMPRED("YIELD", t[0], mat, mxthpr, mxdppr, matdep, tmpdep, lpu, s2);
    if (s1 != 0 || s2 != 0) {
      ierr = s1 != 0 ? s1 : s2;
      return;
    }
    rec[k + 2] = pressi[block + i];
    rec[k + 3] = presst[i];
    // Scaling starts from rec[5], which is not changed, so repeated calls do not compound the
    // reduction. When f1 is zero the previous value stays.
    if (f1 != 0.0) rec[k + 6] = rec[5] * fh / f1;
  }
}

// Runs SurfImp_Spd for the elements whose first MSURFIMP word is positive. The first failure ends
// the loop, so loads of earlier elements may already be updated.
void SurfImp_Loa2(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  auto fail = [&] {
    MSGSTO(lpu, -1, "*** ERROR IN SurfImp_Loa2 ***", "Store");
    ierr = -1;
  };
  std::int32_t st = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, st);
  if (st != 0) return fail();
  int pst = 0;
  const int nel = GTSTRU(mstru, "NEL", lpu, pst);
  const int mxsrfimp = GTSTRU(mstru, "MxSrfImp", lpu, pst);
  if (pst != 0) return fail();
  const std::int32_t* msurfimp = int_array_at(iwa, "MSURFIMP", lpu, st);
  double* tsurfimp = real_array_at(iwa, rwa, "TSURFIMP", lpu, st);
  const double* cloadt = real_array_at(iwa, rwa, "CLOADT", lpu, st);
  const std::int32_t* mpevec = int_array_at(iwa, "MPEVEC", lpu, st);
  const double* tfle = real_array_at(iwa, rwa, "TFLE", lpu, st);
  // No array pointer is used before this check.
  if (st != 0) return fail();
  for (int iel = 1; iel <= nel; ++iel) {
    if (msurfimp[Index(iel - 1) * mxsrfimp] <= 0) continue;
    int est = 0;
    SurfImp_Spd(iel, cloadt, mxsrfimp, msurfimp, tsurfimp, mpevec, tfle, lpu, est);
    if (est != 0) return fail();
  }
}

}  // namespace zanto
