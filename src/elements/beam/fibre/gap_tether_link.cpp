// Beam model 5: a compression-only gap (material type 12) or tension-only
// tether (type 13) between the two beam ends, with a free play, a stiffness
// that rises over the first hundredth of the length, and a reference length
// that follows a time history or is driven to a target force and locked.
#include "elements/beam/fibre/gap_tether_link.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "base/message_store.h"
#include "base/views.h"
#include "elements/beam/beam_models.h"
#include "elements/beam/fibre/corotated_frame.h"
#include "elements/beam/fibre/end_transformations.h"
#include "elements/beam/fibre/fibre_beam_records.h"
#include "numerics/time_history_functions.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {
namespace {

using i32 = std::int32_t;
using i64 = std::int64_t;

void gap_tether_link_fail(std::string_view routine, int lpu, int& ierr) {
  if (lpu > 0) unit_write_line(lpu, error_in_line(routine));
  ierr = -1;
}

// Both callers: a record of model 5 that has been through a stiffness
// evaluation.
bool gap_tether_link_record(std::string_view routine, const double* hist, FibreBeamLayout& l,
                            int lpu, int& ierr) {
  if (hist[0] < 0.0 || !fibre_beam_layout(hist, 5, l)) {
    gap_tether_link_fail(routine, lpu, ierr);
    return false;
  }
  return true;
}

// The kernel call common to the stiffness and the update.
void gap_tether_link_kernel(int lstiff, double al, double* d, const double* hist,
                            const i32* mnpc, const i32* mpmnpc, const double* u_real,
                            const double* tnrot, int iel, double* sk, double* fe, int iter,
                            int lpu, int& ierr) {
  // mpmnpc gives the 1-based start of the element's two nodes in mnpc. The node numbers are
  // widened to 64 bits because they are multiplied by 9 and 6 to reach the node's rotation matrix
  // and displacements.
  const i32 first = mpmnpc[iel - 1];
  const i64 n1 = mnpc[first - 1], n2 = mnpc[first];
  Beam5_Link(0, lpu, 1, lstiff, nint(hist[37]), al, hist + 22, hist + 25, d, hist + 28,
             tnrot + 9 * (n1 - 1), tnrot + 9 * (n2 - 1), hist + 16, hist + 19,
             u_real + 6 * (n1 - 1), u_real + 6 * (n2 - 1), sk, fe, 0, iter, ierr);
}

}  // namespace

// Settles the reference length, stiffness and free play for this iteration, keeps them in hist and
// then evaluates the link. Beam52 reads those words back, so a force update has to come after the
// stiffness evaluation whose state it uses. The data words are worked on in a copy, which leaves
// the material record as given.
void Beam51(int iel, double* sk, double* fcorr, double* tmapa, i32* mnpc, i32* mpmnpc,
            double* u_real, double* tnrot, double* hist, double* fe, double time,
            double* timhst, int mxthst, int ilcomb, int newlty, int iter, int lpu, int& ierr) {
  FibreBeamLayout l;
  if (!gap_tether_link_record("Beam51", hist, l, lpu, ierr)) return;
  std::array<double, 10> d{};
  std::copy_n(tmapa, 10, d.begin());
  const double len0 = hist[39];
  double al = hist[13];
  const int mode = nint(d[0]);
  int st = 0;
  if (mode == 3) {
    double w16 = hist[15];
    // The control acts on the axial force at end 2 from the last force update, positive in
    // tension. Its results reach hist only after it has succeeded.
    Beam5_Aux1(iel, hist[l.iff - 1 + 6], hist[14], w16, al, len0, d.data(), time, ilcomb, newlty,
               iter, lpu, st);
    if (st != 0) return gap_tether_link_fail("Beam51", lpu, ierr);
    hist[13] = al;
    hist[14] = d[1];
    hist[15] = w16;
  } else {
    // Modes 1 and 2 take word 2 as stiffness times length, while mode 3 uses it undivided. With
    // d[1] = 1100, len0 = 10 and f = 0.1 the link gets 1100 / 10 / 1.1 = 100, and in mode 1 the
    // length 11.
    d[1] /= len0;
    const int h = nint(hist[38]);
    if (h >= 1) {
      const double f = TIMFUN(time, timhst + i64{h - 1} * mxthst, st);
      if (st != 0) return gap_tether_link_fail("Beam51", lpu, ierr);
      if (mode == 1) {
        al = (1.0 + f) * len0;
        hist[13] = al;
      }
      if (mode == 2) {
        d[2] *= 1.0 + f;
        hist[15] = d[2];
      }
      d[1] /= 1.0 + f;
      hist[14] = d[1];
    }
  }
  gap_tether_link_kernel(1, al, d.data(), hist, mnpc, mpmnpc, u_real, tnrot, iel, sk, fe, iter,
                         lpu, ierr);
  // At iteration 0 the correction is the stored force minus the force at the new length and
  // stiffness, so a change made by the time history or the control enters the balance.
  if (iter == 0) {
    for (int i = 0; i < 12; ++i) fcorr[i] = hist[l.iff - 1 + i] - fe[i];
  }
}

// Recovers the end forces with the length left in hist by Beam51, without moving it, and stores
// them. They are what the next fcorr and the next target-force step start from.
void Beam52(int iel, double* tmapa, i32* mnpc, i32* mpmnpc, double* u_real, double* fe, double*,
            double* tnrot, double* hist, int& nevent, int iter, int lpu, int& ierr) {
  nevent = 0;
  FibreBeamLayout l;
  if (!gap_tether_link_record("Beam52", hist, l, lpu, ierr)) return;
  std::array<double, 10> d{};
  std::copy_n(tmapa, 10, d.begin());
  if (nint(d[0]) == 3) {
    // As the stiffness evaluation computes it: a mode-1 link without free
    // play at the controlled length.
    d[0] = 1.0;
    d[2] = 0.0;
  } else {
    d[1] /= hist[39];
    if (nint(hist[38]) >= 1) {
      // The stiffness (and in mode 2 the free play) of the last stiffness
      // evaluation, which followed the time history.
      d[1] = hist[14];
      if (nint(d[0]) == 2) d[2] = hist[15];
    }
  }
  // Beam5_Link clears and fills sk whatever lstiff says, so a full 12 x 12 array is needed even
  // for forces alone.
  std::array<double, 144> work{};
  gap_tether_link_kernel(0, hist[13], d.data(), hist, mnpc, mpmnpc, u_real, tnrot, iel,
                         work.data(), fe, iter, lpu, ierr);
  std::copy_n(fe, 12, hist + (l.iff - 1));
}

void Beam5_Link(int ipri, int lpu, int, int lstiff, int mattype, double al, const double* ecc1,
                const double* ecc2, const double* d, const double* tc0, const double* tnod1,
                const double* tnod2, const double* xin1, const double* xin2, const double* ut1,
                const double* ut2, double* sk, double* f, int transform, int, int& ierr) {
  const int mode = nint(d[0]);
  if ((mattype != 12 && mattype != 13) || (mode != 1 && mode != 2)) {
    ierr = -1;
    return;
  }
  double k = d[1];
  std::fill_n(f, 12, 0.0);
  std::fill_n(sk, 144, 0.0);
  int iecc[2] = {0, 0};
  std::array<double, 3> eccd1{}, eccd2{};
  std::array<double, 7> eldisp{};
  std::array<double, 9> tc0n{};
  std::copy_n(tc0, 9, tc0n.begin());
  int st = 0;
  BECO3D(ipri, lpu, al, ecc1, ecc2, tc0, tnod1, tnod2, xin1, xin2, ut1, ut2, iecc, eccd1.data(),
         eccd2.data(), eldisp.data(), tc0n.data(), st);
  if (st != 0) {
    ierr = -1;
    return;
  }
  double dist2 = 0.0;
  for (int c = 0; c < 3; ++c) {
    const double v = (xin2[c] + ut2[c]) - (xin1[c] + ut1[c]);
    dist2 += v * v;
  }
  const double dist = std::sqrt(dist2);
  double g = 0.0;
  // Positive g means engaged. A mode 1 gap with al = 10, play 0.2 and ends 9.5 apart gives g =
  // 0.3; at 9.9 apart it gives -0.1 and stays open.
  if (mattype == 12) g = mode == 1 ? al - dist - d[2] : d[2] - dist;
  if (mattype == 13) g = mode == 1 ? dist - al - d[2] : dist - d[2];
  if (g <= 0.0) return;  // open: no force, no stiffness

  // The ramp lets the stiffness start from zero at contact instead of jumping to k. With dist =
  // 9.75 and g = 0.05, t is 0.0975 and k drops to about 0.263 of its value; at g = t the full k is
  // reached.
  double t = dist / 100.0;
  if (g < t) {
    t = std::max(t, 1e-5);
    k *= (g / t) * (g / t);
  }
  const double force = k * g;
  sk[0] = sk[6 * 12 + 6] = k;
  sk[6 * 12] = sk[6] = -k;
  // A gap pushes its ends apart and a tether pulls them together, so f[6] is negative in a gap and
  // positive in a tether.
  f[0] = mattype == 12 ? force : -force;
  f[6] = -f[0];
  if (transform == 1) {
    TBEF3D(iecc, ipri, lpu, eccd1.data(), eccd2.data(), tc0n.data(), f, st);
    if (lstiff == 1) TBES3D(iecc, ipri, lpu, eccd1.data(), eccd2.data(), tc0n.data(), sk, st);
  }
}

// The sign of w16 carries the state from call to call: a negative value marks a locked link, whose
// al is then left alone and whose stiffness comes from w15. The test for a missing target comes
// first, so such a link is set to len0 again on each call.
void Beam5_Aux1(int, double n, double w15, double& w16, double& al, double len0, double* d,
                double time, int ilcomb, int newlty, int iter, int lpu, int& ierr) {
  if (nint(d[0]) != 3) {
    ierr = -1;
    std::string line(256, ' ');
    line.replace(0, 27, "*** ERROR IN Beam5_Aux1 ***");
    MSGSTO(lpu, -1, line, "Store");
    return;
  }
  const double relax = d[6] > 1e-9 ? d[6] : 0.2;
  const double tol = d[7] > 1e-9 ? d[7] : 0.01;
  const double target = d[5];
  const double k = d[1];
  if (target <= 1e-9) {
    // No target: locked at the initial length.
    d[0] = 1.0;
    w16 = -len0;
    al = len0;
    return;
  }
  if (w16 < 0.0) {
    d[0] = 1.0;
    d[1] = w15;
    d[2] = 0.0;
    return;
  }
  const double r = target - n;
  const double rel = std::fabs(r / target);
  // Word 9 holds back the locking, not the length adjustment below. With newlty other than 1 and
  // d[8] = 3, combination 2 cannot lock the link and combination 3 can; zero sets no condition.
  const bool inhibited = (newlty == 1 && d[8] > 1e-9 && time < d[8]) ||
                         (newlty != 1 && nint(d[8]) > 0 && nint(d[8]) != ilcomb);
  d[0] = 1.0;
  d[1] = k;
  d[2] = 0.0;
  if (!inhibited && iter == 0 && rel <= tol) {
    w16 = -al;
    unit_write_line(6, " Target met within" + edit_f(100.0 * rel, 10, 4) + " %");
    return;
  }
  // Too little tension shortens the reference length. With target 100, n = 80, k = 1000, al = 10
  // and relaxation 0.2, delta is 0.02, w16 becomes 9.98 and al 9.996.
  const double delta = r / k;
  w16 = al - delta;
  al -= relax * delta;
}

}  // namespace zanto
