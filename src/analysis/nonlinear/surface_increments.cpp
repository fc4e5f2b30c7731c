// Increments of the yield-surface and bounding-surface centres of one plastic
// position of a classic beam (see surface_increments.h).
#include "analysis/nonlinear/surface_increments.h"

#include <cmath>

#include "base/error_reporter.h"
#include "base/process_records.h"
#include "base/views.h"

namespace zanto {

namespace {

constexpr int kTensionMode = 8;
constexpr int kIProfile = 2;
// Position of the second property set in the element record.
constexpr int kExtensionSlot = 17;

}  // namespace

void DSUROF(const double* bso, const double* dfle, const double* dvp, const double* ekh,
            const double* fle, const double* grad, const double* h, const double* yso,
            double dcur, double dinit, double cp, double rzyb, int code, int mfc, int gtyp,
            int iter, const double* relpa, double* dbso, double* dyso, int& ierr) {
  ierr = 0;
  const int lpu = unitcm().LPU;
  for (int i = 0; i < 6; ++i) dbso[i] = dyso[i] = 0.0;

  // 1. The change of the yield stress in the step (first solution only),
  // and that of a changing I-profile's second property set.
  double r0 = 0.0;
  double q[6] = {};
  if (iter == 0) {
    // A record without yield stress has no ratio to take.
    if (relpa[5] != 0.0) r0 = relpa[6] / relpa[5];
    const int mxelre = maxcom().MXELRE;
    const int mxgepr = maxcom().MXGEPR;
    if (gtyp == kIProfile && mxelre >= kExtensionSlot) {
      const int k = nint(relpa[kExtensionSlot - 1]);
      if (k >= 1 && k + 6 + mxgepr <= mxelre && nint(relpa[k - 1]) > 0) {
        if (relpa[k + 1] != 0.0) q[0] = relpa[k + 1 + mxgepr] / relpa[k + 1];
        if (relpa[k + 5] != 0.0) q[4] = relpa[k + 5 + mxgepr] / relpa[k + 5];
      }
    }
  }

  // 2. An elastic position has no increments.
  if (mfc == 0) return;

  // 3. The size ratio divides below.
  if (rzyb < sp(1e-6)) {
    ZANERR("DSUROF", -202, 0, 0, rzyb, 0.0, " RZYB - SCR2(2) - DIVISION BY ZERO", 0, lpu);
    ierr = -1;
    return;
  }

  // 4. Tension failure mode: the axial components only.
  if (code == kTensionMode) {
    dyso[0] = dfle[0] - (r0 + q[0]) * (fle[0] - yso[0]);
    dbso[0] = dfle[0] - (r0 + q[0]) * (fle[0] - bso[0]);
    return;
  }

  // 5. The bounding surface hardens with the plastic increment.
  if ((mfc == 1 || mfc == 2) && dinit - dcur > sp(1e-6)) {
    const double c = dcur / (dinit - dcur);
    for (int i = 0; i < 6; ++i) dbso[i] = ekh[i] * dvp[i] / (c * h[2 * i + 1] + 1.0);
  }

  // 6. Two-surface model, yielded position: the yield surface moves along
  // the line from its image on the bounding surface.
  const int onesrf = swtcom().ISURF1;
  if (onesrf == 0 && mfc == 1) {
    double n[6];
    double num = 0.0, den = 0.0;
    for (int i = 0; i < 6; ++i) {
      n[i] = (fle[i] - yso[i]) / rzyb - fle[i] + bso[i];
      num += grad[i] * (dfle[i] - (r0 + q[i]) * (fle[i] - yso[i]));
      den += grad[i] * n[i];
    }
    if (std::fabs(den) < sp(1e-6)) {
      den = 0.0;
      for (int i = 0; i < 6; ++i) {
        n[i] = fle[i] - yso[i];
        den += grad[i] * n[i];
      }
    }
    // The fallback direction may be normal to the gradient too: the
    // position has no defined motion, which is an error of the iteration.
    if (den == 0.0) {
      ZANERR("DSUROF", -202, 0, 0, den, 0.0, " YIELD SURFACE MOTION - DIVISION BY ZERO", 0, lpu);
      ierr = -1;
      return;
    }
    const double mu = iter == 0 ? num / den : (num + cp) / den;
    for (int i = 0; i < 6; ++i) dyso[i] = mu * n[i];
  }

  // 7. One-surface model on the bounding surface: both move together.
  if (onesrf == 1 && mfc == 2) {
    for (int i = 0; i < 6; ++i) dyso[i] = dbso[i];
  }

  // 8. Components the section kind does not keep.
  if (gtyp == 1 || gtyp == 4) {
    dbso[1] = dbso[2] = dyso[1] = dyso[2] = 0.0;
  } else if (gtyp == kIProfile) {
    for (int i = 1; i <= 3; ++i) dbso[i] = dyso[i] = 0.0;
  }
}

}  // namespace zanto
