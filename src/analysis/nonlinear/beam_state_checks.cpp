#include "analysis/nonlinear/beam_state_checks.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "analysis/nonlinear/work_array_lookup.h"
#include "base/process_records.h"
#include "base/step_state.h"
#include "base/views.h"
#include "data/event_list.h"
#include "platform/units.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

constexpr int kBeam = 15;
constexpr int kPipe = 1;
// Event codes and the position code of an element as a whole.
constexpr int kBuckling = 2;
constexpr int kStabilizing = 10;
constexpr int kLocalBuckling = 11;
constexpr int kCyclicParameters = 12;
constexpr int kWholeElement = 4;
// Words of an element's extra record: half 1's forces at end 1 and at the
// midspan, half 2's forces at end 2, the midspan's yield-surface centre.
constexpr int kHalf1End1 = 73;
constexpr int kHalf1Mid = 79;
constexpr int kHalf2End2 = 103;
constexpr int kMidYield = 589;
// Words of the dent record per position p: cyclic-state flag 16 + p, local
// dent depth 19 + p, local-buckling flag 22 + p.
constexpr int kCyclicFlag = 16;
constexpr int kLocalDent = 19;
constexpr int kLocalFlag = 22;

// The tubular beams that take part in the update: active, intact and not
// passive.
struct TubeFilter {
  const std::int32_t *meltyp, *melact, *mfract, *melpas, *melgeo, *mgetyp;
  bool operator()(int iel) const {
    const Index i = iel - 1;
    if (meltyp[i] != kBeam || melact[i] != 0 || mfract[i] != 0) return false;
    if (melpas != nullptr && melpas[i] != 0) return false;
    return mgetyp[melgeo[i] - 1] == kPipe;
  }
  bool complete() const { return meltyp && melact && mfract && melgeo && mgetyp; }
};

TubeFilter tube_filter(const WorkArrays& a) {
  return {a.ints("MELTYP"), a.ints("MELACT"), a.ints("MFRACT"),
          a.ints("MELPAS"), a.ints("MELGEO"), a.ints("MGETYP")};
}

}  // namespace

bool BUCKTS(const double* tdfle, const double* dul, const double* tfle, const double* relpa) {
  const auto R = v1(relpa);
  const double pmin = std::min(R(2), R(3));
  const bool has_reference = R(14) > 1e-30;
  const double pr = has_reference ? pmin * (R(1) / R(14)) * (R(1) / R(14)) : pmin;
  if (0.15 * pr > tfle[0]) return false;
  const double dn2 = tdfle[6];
  // Without a reference length the shortening is measured on the length.
  const double e = (dul[6] - dul[0]) / (has_reference ? R(14) : R(1));
  return dn2 >= sp(1e-6) && e <= -sp(1e-6) && dn2 * e < -1e-6;
}

void BUCKST(int nel, const std::int32_t* mpmnpc, const std::int32_t* mpevec,
            const double* tdfle, const double* dul, int& nev, std::int32_t* mevent,
            const std::int32_t* melex, std::int32_t* melbuc, int mxelre, const double* relpa,
            const double* tfle, const std::int32_t* meltyp, const std::int32_t* mmfail, int lpu,
            int& ierr) {
  ierr = 0;
  for (int iel = 1; iel <= nel; ++iel) {
    const Index i = iel - 1;
    if (meltyp[i] != kBeam || mpmnpc[iel] - mpmnpc[i] != 2) continue;
    if (std::abs(mmfail[i]) <= 3) continue;
    const Index ev = mpevec[i] - 1;
    const bool t = BUCKTS(tdfle + ev, dul + 12 * i, tfle + ev, relpa + Index(mxelre) * i);
    const int b = melbuc[i];
    int code = 0;
    if (t && b <= 0) {
      melbuc[i] = std::abs(b) + 1;
      code = kBuckling;
    } else if (!t && b >= 1) {
      melbuc[i] = -b;
      code = kStabilizing;
    }
    if (code != 0) {
      UPEVEN(nev, mevent, melex[i], code, kWholeElement, lpu, ierr);
      if (ierr != 0) return;
    }
  }
}

void CHKLBU(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  ierr = 0;
  const WorkArrays a{iwa, rwa};
  const TubeFilter tube = tube_filter(a);
  const int nel = sizcom().NEL;
  if (nel <= 0) return;
  double* tdent = a.reals("TDENT");
  const double* tgepa = a.reals("TGEPA");
  const std::int32_t* melex = a.ints("MELEX");
  std::int32_t* mevent = a.ints("MEVENT");
  if (!tube.complete() || !tdent || !tgepa || !melex || !mevent) {
    ierr = -1;
    return;
  }
  const int mxdnpr = maxcom().MXDNPR, mxgepr = maxcom().MXGEPR;
  int& nev = step_iteration_state().NEV;
  for (int iel = 1; iel <= nel; ++iel) {
    if (!tube(iel)) continue;
    const auto D = v1(tdent + Index(mxdnpr) * (iel - 1));
    const double diameter = tgepa[Index(mxgepr) * (tube.melgeo[iel - 1] - 1) + 9];
    for (int p = 1; p <= 3; ++p) {
      if (nint(D(kLocalFlag + p)) != 0) continue;
      if (!(D(kLocalDent + p) / diameter > sp(0.015))) continue;
      D(kLocalFlag + p) = 1.0;
      UPEVEN(nev, mevent, melex[iel - 1], kLocalBuckling, p, lpu, ierr);
      if (ierr != 0) return;
    }
  }
}

void CYCPAR(int mmfc, int mmfco, const double* relpa, const double* geo, double lambda,
            const double* f, std::int32_t* mcycl, double* y, const double* tzyb, double& flag,
            int, int& ierr) {
  ierr = 0;
  const double s = relpa[5];
  const double phi = lambda / std::sqrt((s * geo[4]) * (s * geo[4]) + (s * geo[5]) * (s * geo[5]));
  if (mmfc != 0 || !(mmfc < mmfco)) return;
  if (f[0] < 0.0) flag = 1.0;
  if (mcycl[0] == 1 && phi > 0.05) {
    mcycl[0] = 4;
    mcycl[1] = 13;
    flag = 2.0;
    const double z2 = tzyb[1], z5 = tzyb[4];
    for (int k = 0; k < 6; ++k) y[k] = (z5 / z2) * (y[k] + (z2 / z5 - 1.0) * f[k]);
    y[1] = 0.0;
    y[2] = 0.0;
  }
}

void PLASMA(std::int32_t* iwa, double* rwa, int& ierr) {
  ierr = 0;
  const int lpu = kUnitPrint;
  const WorkArrays a{iwa, rwa};
  const TubeFilter tube = tube_filter(a);
  const int nel = sizcom().NEL;
  if (nel <= 0) return;
  double* tdent = a.reals("TDENT");
  const double* tgepa = a.reals("TGEPA");
  const double* relpa = a.reals("RELPA");
  const double* tfle = a.reals("TFLE");
  const double* lambac = a.reals("LAMBAC");
  const double* tzyb = a.reals("TZYB");
  double* yso = a.reals("YSO");
  double* rextra = a.reals("REXTRA");
  const std::int32_t* melex = a.ints("MELEX");
  const std::int32_t* mpevec = a.ints("MPEVEC");
  const std::int32_t* mmfail = a.ints("MMFAIL");
  const std::int32_t* mmfc = a.ints("MMFC");
  const std::int32_t* mmfco = a.ints("MMFCO");
  const std::int32_t* mpxtra = a.ints("MPXTRA");
  std::int32_t* mcycl = a.ints("MCYCL");
  std::int32_t* mevent = a.ints("MEVENT");
  if (!tube.complete() || !tdent || !tgepa || !relpa || !tfle || !lambac || !tzyb || !yso ||
      !melex || !mpevec || !mmfail || !mmfc || !mmfco || !mcycl || !mevent) {
    ierr = -1;
    return;
  }
  const CapacityLimits& mx = maxcom();
  int& nev = step_iteration_state().NEV;
  for (int iel = 1; iel <= nel; ++iel) {
    if (!tube(iel)) continue;
    const Index i = iel - 1;
    // Only a position that has just become elastic again (hinge state 0,
    // after a state above 0) changes anything or raises an event: a beam
    // without one is passed by without reading its records.
    const std::int32_t* now = mmfc + 3 * i;
    const std::int32_t* was = mmfco + 3 * i;
    if (!((now[0] == 0 && was[0] > 0) || (now[1] == 0 && was[1] > 0) ||
          (now[2] == 0 && was[2] > 0)))
      continue;
    const auto D = v1(tdent + Index(mx.MXDNPR) * i);
    const int geo = tube.melgeo[i];
    const double* g = tgepa + Index(mx.MXGEPR) * (geo - 1);
    const double* z = tzyb + Index(mx.MXZYB) * (geo - 1);
    const double* r = relpa + Index(mx.MXELRE) * i;
    int before[3];
    for (int p = 1; p <= 3; ++p) before[p - 1] = nint(D(kCyclicFlag + p));
    auto cycle = [&](int p, const double* f, double lambda, double* y) {
      CYCPAR(mmfc[3 * i + p - 1], mmfco[3 * i + p - 1], r, g, lambda, f,
             mcycl + 6 * i + 2 * (p - 1), y, z, D(kCyclicFlag + p), lpu, ierr);
    };
    const double* lam = lambac + 3 * i;
    if (std::abs(mmfail[i]) < 4 || rextra == nullptr || mpxtra == nullptr || mpxtra[i] < 1) {
      const double* f = tfle + (mpevec[i] - 1);
      cycle(1, f, lam[0], yso + 12 * i);
      if (ierr == 0) cycle(2, f + 6, lam[1], yso + 12 * i + 6);
    } else {
      double* x = rextra + Index(mx.MXELRX) * (mpxtra[i] - 1) - 1;  // 1-based words
      cycle(1, x + kHalf1End1, lam[0], yso + 12 * i);
      if (ierr == 0) cycle(3, x + kHalf1Mid, lam[2] * 0.5, x + kMidYield);
      if (ierr == 0) cycle(2, x + kHalf2End2, lam[1], yso + 12 * i + 6);
    }
    if (ierr != 0) return;
    for (int p = 1; p <= 3; ++p) {
      if (before[p - 1] == 2 || nint(D(kCyclicFlag + p)) != 2) continue;
      UPEVEN(nev, mevent, melex[i], kCyclicParameters, p, lpu, ierr);
      if (ierr != 0) return;
    }
  }
}

}  // namespace zanto
