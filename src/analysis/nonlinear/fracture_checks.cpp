#include "analysis/nonlinear/fracture_checks.h"

#include <cstddef>
#include <cstdlib>
#include <string_view>

#include "analysis/nonlinear/fracture_criteria.h"
#include "analysis/nonlinear/work_array_lookup.h"
#include "base/process_records.h"
#include "base/step_state.h"
#include "base/views.h"
#include "data/event_list.h"
#include "data/named_parameters.h"
#include "model/temperature_reduction.h"
#include "platform/units.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

constexpr int kPlate = 9;
constexpr int kFractureChecksBeam = 15;
constexpr int kSpring = 49;
constexpr int kJointSpring = 491;
constexpr int kFractureChecksPipe = 1;
constexpr int kFracture = 6;
constexpr int kSleeping = 9;
constexpr int kEndOne = 1;
constexpr int kMidspan = 3;
constexpr int kFractureChecksWholeElement = 4;
// Words of an element's extra record: the forces of half 1 (end 1, midspan)
// and of half 2 (midspan, end 2).
constexpr int kHalf1Forces = 73;
constexpr int kHalf2Forces = 97;

int parameter(const WorkArrays& a, std::string_view name) {
  const std::int32_t* mstru = a.ints("MSTRU");
  if (mstru == nullptr) return 0;
  int err = 0;
  const int v = GTSTRU(mstru, name, 0, err);
  return err == 0 ? v : 0;
}

}  // namespace

void ACTEVT(int nel, int& nev, const std::int32_t* melact, const std::int32_t* melex,
            std::int32_t* mevent, int lpu, int& ierr) {
  ierr = 0;
  for (int i = 0; i < nel; ++i) {
    if (melact[i] == 0) continue;
    int st = 0;
    UPEVEN(nev, mevent, melex[i], kSleeping, kFractureChecksWholeElement, lpu, st);
    if (st != 0) {
      unit_write_line(lpu, "");
      unit_write_line(lpu, "  *** ERROR IN ACTEVT ***");
      ierr = -1;
      return;
    }
  }
}

void TFRAC2(std::int32_t* iwa, double* rwa, int& ierr) {
  ierr = 0;
  const int lpu = kUnitPrint;
  const WorkArrays a{iwa, rwa};
  const int nel = sizcom().NEL;
  const std::int32_t* meltyp = a.ints("MELTYP");
  std::int32_t* mfract = a.ints("MFRACT");
  const std::int32_t* melmat = a.ints("MELMAT");
  const std::int32_t* melex = a.ints("MELEX");
  const std::int32_t* matdep = a.ints("MATDEP");
  std::int32_t* mevent = a.ints("MEVENT");
  const double* tempt = a.reals("TEMPT");
  const double* fracpa = a.reals("FRACPA");
  const double* tmpdep = a.reals("TMPDEP");
  if (!meltyp || !mfract || !melmat || !melex || !mevent || !tempt || !fracpa) {
    ierr = -1;
    return;
  }
  const int mxtpel = sizcom().MXTPEL;
  const CapacityLimits& mx = maxcom();
  for (int iel = 1; iel <= nel; ++iel) {
    const Index i = iel - 1;
    if ((meltyp[i] != kFractureChecksBeam && meltyp[i] != kPlate) || mfract[i] != 0) continue;
    const double t = tempt[Index(mxtpel) * i];
    if (t < sp(0.1)) continue;
    const int mat = melmat[i];
    const double* fp = fracpa + 8 * Index(mat - 1);
    int st = 0;
    const double e = TMPRED("EMOD", t, mat, mx.MXTHPR, mx.MXDPPR, matdep, tmpdep, lpu, st);
    const double fy = TMPRED("YIELD", t, mat, mx.MXTHPR, mx.MXDPPR, matdep, tmpdep, lpu, st);
    if (st != 0) {
      ierr = st;
      return;
    }
    if (!(t > fp[5] || e < fp[7] || fy < fp[6])) continue;
    ++sizcom().NEWFRA;
    mfract[i] = -3;
    UPEVEN(step_iteration_state().NEV, mevent, melex[i], kFracture, kMidspan, lpu, ierr);
    if (ierr != 0) return;
  }
}

void FRACH2(std::int32_t* iwa, double* rwa, int& ierr) {
  ierr = 0;
  const int lpu = kUnitPrint;
  const WorkArrays a{iwa, rwa};
  const int nel = sizcom().NEL;
  const int jntfra = parameter(a, "JNTFRA");
  const int ispridmg = parameter(a, "iSpriDmg");
  const std::int32_t* meltyp = a.ints("MELTYP");
  std::int32_t* mfract = a.ints("MFRACT");
  const std::int32_t* mfract2 = a.ints("MFRACT2");
  const std::int32_t* melex = a.ints("MELEX");
  std::int32_t* mevent = a.ints("MEVENT");
  if (!meltyp || !mfract || !melex || !mevent) {
    ierr = -1;
    return;
  }
  int& nev = step_iteration_state().NEV;
  int& newfra = sizcom().NEWFRA;
  const auto still_examined = [&](int iel) { return mfract2 == nullptr || mfract2[iel - 1] == 0; };

  // Damaged springs whose damage is complete.
  if (ispridmg >= 1) {
    for (int i = 0; i < nel; ++i) {
      if ((meltyp[i] != kJointSpring && meltyp[i] != kSpring) || mfract[i] != -1) continue;
      mfract[i] = 1;
      UPEVEN(nev, mevent, melex[i], kFracture, kEndOne, lpu, ierr);
      if (ierr != 0) return;
    }
  }
  const int nusfra = sizcom().NUSFRA;
  const int fracsw = sizcom().IFRASW;
  if (nusfra == 0 && fracsw == 0 && jntfra == 0) return;

  const CapacityLimits& mx = maxcom();
  if (jntfra == 1) {
    double* tfle = a.reals("TFLE");
    double* relpa = a.reals("RELPA");
    const double* eskel = a.reals("ESKEL");
    const double* tmapa = a.reals("TMAPA");
    const std::int32_t* mpevec = a.ints("MPEVEC");
    const std::int32_t* mpesel = a.ints("MPESEL");
    const std::int32_t* melmat = a.ints("MELMAT");
    for (int iel = 1; iel <= nel; ++iel) {
      if (meltyp[iel - 1] != kJointSpring || !still_examined(iel)) continue;
      SPRGAM(iel, kJointSpring, tfle + (mpevec[iel - 1] - 1), mfract, melmat, mx.MXMAPR, tmapa,
             melex, mevent, newfra, nev, eskel + (mpesel[iel - 1] - 1),
             relpa + Index(mx.MXELRE) * (iel - 1), lpu, ierr);
      if (ierr < 0) return;
      ierr = 0;
    }
  }
  if (fracsw == 0 && nusfra == 0) return;

  if (nusfra == 0) {
    const std::int32_t* melgeo = a.ints("MELGEO");
    const std::int32_t* mgetyp = a.ints("MGETYP");
    const std::int32_t* melmat = a.ints("MELMAT");
    const std::int32_t* mmfail = a.ints("MMFAIL");
    const std::int32_t* mpevec = a.ints("MPEVEC");
    const std::int32_t* mpxtra = a.ints("MPXTRA");
    const double* upl = a.reals("UPL");
    const double* tfle = a.reals("TFLE");
    const double* relpa = a.reals("RELPA");
    const double* tgepa = a.reals("TGEPA");
    const double* tmapa = a.reals("TMAPA");
    const double* fracpa = a.reals("FRACPA");
    const double* rextra = a.reals("REXTRA");
    for (int iel = 1; iel <= nel; ++iel) {
      const Index i = iel - 1;
      if (meltyp[i] != kFractureChecksBeam || mgetyp[melgeo[i] - 1] != kFractureChecksPipe)
        continue;
      if (mmfail[i] == 0 || !still_examined(iel)) continue;
      const double* g = tgepa + Index(mx.MXGEPR) * (melgeo[i] - 1);
      const double* r = relpa + Index(mx.MXELRE) * i;
      const double* fp = fracpa + 8 * Index(melmat[i] - 1);
      const double emod = tmapa[Index(mx.MXMAPR) * (melmat[i] - 1)];
      const double* u = upl + 12 * i;
      int result = 0;
      auto check = [&](const double* u1, const double* u2, const double* f1, const double* f2,
                       int part) {
        FRCH21(mfract[i], result, u1, u2, f1, f2, fp, iel, g[0], r[5], r[0], emod, g[9] * 0.5,
               part, lpu, ierr);
      };
      if (std::abs(mmfail[i]) < 4) {
        const double* f = tfle + (mpevec[i] - 1);
        check(u, u + 6, f, f + 6, 0);
        if (ierr != 0) return;
        if (result == 0) continue;
        // The fracture at end 1 or 2 is an event like every other.
        ++newfra;
        UPEVEN(nev, mevent, melex[i], kFracture, result == 1 ? kEndOne : 2, lpu, ierr);
        if (ierr != 0) return;
        continue;
      }
      // The two halves; the plastic displacements at the midspan node are
      // those of the halves' inner ends, which hold none of the element's.
      const double zero[6] = {};
      const double* x = rextra + Index(mx.MXELRX) * (mpxtra[i] - 1) - 1;  // 1-based words
      int position = 0;
      check(u, zero, x + kHalf1Forces, x + kHalf1Forces + 6, 1);
      if (ierr != 0) return;
      if (result != 0) {
        position = result == 1 ? kEndOne : kMidspan;
      } else {
        check(zero, u + 6, x + kHalf2Forces, x + kHalf2Forces + 6, 2);
        if (ierr != 0) return;
        if (result != 0) position = result == 1 ? kMidspan : 2;
      }
      if (position == 0) continue;
      ++newfra;
      if (position == kMidspan) mfract[i] = -3;
      UPEVEN(nev, mevent, melex[i], kFracture, position, lpu, ierr);
      if (ierr != 0) return;
    }
    return;
  }

  const double* tusfra = a.reals("TUSFRA");
  if (tusfra == nullptr) {
    ierr = -1;
    return;
  }
  using Check = void (*)(std::int32_t*, double*, int, int, int&);
  for (int d = 1; d <= nusfra; ++d) {
    const double* rec = tusfra + Index(sizcom().MXUFPR) * (d - 1);
    const int e = nint(rec[0]);
    const int t = nint(rec[1]);
    if (e == 0) continue;
    if (e >= 1 && t >= 0 && !still_examined(e)) continue;
    Check check = nullptr;
    switch (t) {
      case 0: check = FRCH22; break;
      case 1: check = FRCH23; break;
      case 2: check = FRCH24; break;
      case 3: check = FRCH25; break;
      case 5: check = FRCH27; break;
      case 6: check = FrCh06; break;
      case 7: check = FrCh07; break;
      case 4: case 8: case 9: case 10: check = FrChWS; break;
      default: break;
    }
    if (check == nullptr) continue;
    check(iwa, rwa, d, lpu, ierr);
    if (ierr != 0) return;
  }
}

void PFPCHK(std::int32_t* iwa, double* rwa, int& ierr) {
  ierr = 0;
  const WorkArrays a{iwa, rwa};
  Strain_UpdB15(iwa, rwa);
  const double* pfpang = a.reals("PFPANG");
  std::int32_t* mfract = a.ints("MFRACT");
  std::int32_t* mevent = a.ints("MEVENT");
  const std::int32_t* melex = a.ints("MELEX");
  const std::int32_t* meltyp = a.ints("MELTYP");
  const double* upl = a.reals("UPL");
  const double* tmidpl = a.reals("TMIDPL");
  pfpfra01(pfpang, mfract, mevent, sizcom().NEWFRA, step_iteration_state().NEV, melex, meltyp,
           sizcom().NEL, upl, tmidpl, kUnitPrint, ierr);
}

}  // namespace zanto
