// Reference frames of a super element (see superelement_frames.h).
#include "elements/superelement/superelement_frames.h"

#include <array>
#include <cmath>

#include "base/views.h"
#include "data/named_array_register.h"
#include "elements/beam/fibre/corotated_frame.h"
#include "numerics/dense_inversion.h"
#include "numerics/dense_primitives.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Largest number of super nodes of one local model.
constexpr int kMaxSuperNodes = 10;

void cross(const double* a, const double* b, double* c) {
  c[0] = a[1] * b[2] - a[2] * b[1];
  c[1] = a[2] * b[0] - a[0] * b[2];
  c[2] = a[0] * b[1] - a[1] * b[0];
}

}  // namespace

void KMB_Trans1(double* v, const double* t, int m, int n, int mode, int lpu, int& ierr) {
  std::array<double, 3> w{};
  for (int i = 0; i < n; ++i) {
    for (int k = 0; k + 3 <= m; k += 3) {
      std::int32_t st = 0;
      VECTRA(t, v + static_cast<long>(i) * m, w.data(), m, 3, k + 1, mode, lpu, st);
      if (st != 0) {
        unit_write_line(lpu, "*** ERROR IN KMB_Trans1 ***");
        ierr -= 1;
        return;
      }
    }
  }
}

void KMB_CoTran(double* d1, double* d2, double* u1, double* u2, double l, int lpu, int& ierr) {
  auto fail = [&] {
    unit_write_line(lpu, "*** ERROR IN KMB_CoTran ***");
    ierr = -1;
  };
  if (l < sp(1.0e-10)) return fail();
  // Rigid translation: super node 1 stays at the origin.
  const std::array<double, 3> t = {d1[0], d1[1], d1[2]};
  for (int k = 0; k < 3; ++k) {
    d1[k] -= t[k];
    d2[k] -= t[k];
    u1[k] -= t[k];
    u2[k] -= t[k];
  }
  const double a = u2[0];
  // Rigid rotation: the twist of node 1 and the chord rotation of node 2.
  const double theta = d1[3];
  for (double* u : {u1, u2}) {
    u[3] -= theta;
    u[4] += d2[2] / l;
    u[5] -= d2[1] / l;
  }
  // New triad: x along the chord, y turned with the twist.
  std::array<double, 3> e1 = {l + d2[0], d2[1], d2[2]};
  const std::array<double, 3> twist = {0.0, std::cos(theta), std::sin(theta)};
  std::array<double, 3> e3{}, e2{};
  std::int32_t st = 0;
  NRMVEC(e1.data(), 3, 1, st);
  if (st == 0) {
    cross(e1.data(), twist.data(), e3.data());
    NRMVEC(e3.data(), 3, 1, st);
  }
  if (st == 0) {
    cross(e3.data(), e1.data(), e2.data());
    NRMVEC(e2.data(), 3, 1, st);
  }
  if (st != 0) return fail();
  // T with rows e1, e2, e3, column by column.
  std::array<double, 9> tm{};
  for (int j = 0; j < 3; ++j) {
    tm[3 * j] = e1[j];
    tm[3 * j + 1] = e2[j];
    tm[3 * j + 2] = e3[j];
  }
  std::array<double, 3> w{};
  for (double* u : {u1, u2}) {
    for (int pos : {1, 4}) {
      VECTRA(tm.data(), u, w.data(), 6, 3, pos, 1, lpu, st);
      if (st != 0) return fail();
    }
  }
  u2[0] = a;
  u2[1] = 0.0;
  u2[2] = 0.0;
}

void KMB_Trans2(const double* du, const double* transi, double* usuppr, double* usup,
                double* dusup, double l, int nnpsup, int lpu, int& ierr) {
  auto fail = [&] {
    unit_write_line(lpu, "*** ERROR IN KMB_Trans2 ***");
    ierr -= 1;
  };
  if (nnpsup < 2 || nnpsup > kMaxSuperNodes) return fail();
  const int n = 6 * nnpsup;
  std::array<double, 6 * kMaxSuperNodes> d{};
  for (int k = 0; k < n; ++k) {
    usup[k] = usuppr[k];
    d[k] = du[k];
  }
  int st = 0;
  KMB_Trans1(d.data(), transi, 6, nnpsup, 1, lpu, st);
  if (st != 0) return fail();
  for (int k = 0; k < n; ++k) usup[k] += d[k];
  KMB_CoTran(d.data(), d.data() + 6, usup, usup + 6, l, lpu, st);
  if (st != 0) return fail();
  for (int k = 0; k < n; ++k) {
    dusup[k] = usup[k] - usuppr[k];
    usuppr[k] = usup[k];
  }
}

void KMB_UpdFrame(const double* trans0, const double* x1, const double* x2, const double* tnrot1,
                  const double* tnrot2, const double* u1, const double* u2, double* t, int lpu,
                  int& ierr) {
  constexpr double kNominalLength = 10.0;
  const std::array<double, 3> no_ecc{};
  std::array<int, 2> iecc{};
  std::array<double, 3> eccd1{}, eccd2{};
  std::array<double, 7> eldisp{};
  int st = 0;
  BECO3D(0, lpu, kNominalLength, no_ecc.data(), no_ecc.data(), trans0, tnrot1, tnrot2, x1, x2, u1,
         u2, iecc.data(), eccd1.data(), eccd2.data(), eldisp.data(), t, st);
  if (st != 0) {
    unit_write_line(lpu, "*** ERROR IN KMB_Trans1 ***");
    ierr -= 1;
  }
}

void KMB_Ini_LocCoo(std::int32_t* iwl, double* rwl, int lpu, int& ierr) {
  // The model transfer has put the local coordinates into the beam frame
  // (super node 1 at the origin, x along the member); under the
  // corotational option they are kept as they are.
  std::int32_t st = 0;
  const std::int32_t* mstru = int_array_at(iwl, "MSTRU", lpu, st);
  const double* tcoord = real_array_at(iwl, rwl, "TCOORD", lpu, st);
  if (mstru == nullptr || tcoord == nullptr || st != 0) {
    unit_write_line(lpu, "*** ERROR IN KMB_Ini_LocCoo ***");
    ierr = -1;
  }
}

}  // namespace zanto
