// The worker of the triangular shell of model code 0, the linear flat
// triangle: mode 0 lays out the history record, mode 1 forms the stiffness
// on the initial coordinates and keeps the recovery matrices in the record,
// mode 2 recovers the stress resultants at the centroid into "TFLE".
#include <cmath>

#include "base/error_reporter.h"
#include "base/views.h"
#include "elements/shells/shell_workers.h"
#include "elements/shells/triangles/flat_triangle_shell.h"
#include "numerics/dense_inversion.h"
#include "numerics/dense_primitives.h"

namespace zanto {

namespace {

// Words of the history record: the block starts kept in words 2 to 8 and
// the words the stiffness phase fills (up to word 166).
constexpr int kFlatTriBlocks[7] = {11, 14, 17, 20, 23, 86, 167};
constexpr int kFlatTriHistoryLength = 166;

void flat_triangle_fails(int lpu, int& ierr) {
  write_error_in(lpu, "TRISH01");
  ierr -= 1;
}

// True when words 2 to 8 hold the block starts of the initiation.
bool flat_triangle_initiated(const double* hist, int nhist) {
  if (nhist < kFlatTriHistoryLength) return false;
  for (int k = 0; k < 7; ++k)
    if (nint(hist[1 + k]) != kFlatTriBlocks[k]) return false;
  return true;
}

}  // namespace

void TRISH01(int iel, double* ek, double* ev, const double* disp, const double* tcoord,
             const double* matrec, const double* georec, const std::int32_t* nodes,
             double* hist, double* trot, int nhist, int mode, int lpu, int& ierr) {
  if (mode == 0) {
    // The stiffness phase fills 166 words: a shorter record would spill
    // into the next element's history.
    if (nhist < kFlatTriHistoryLength) return flat_triangle_fails(lpu, ierr);
    hist[0] = nhist;
    for (int k = 0; k < 7; ++k) hist[1 + k] = kFlatTriBlocks[k];
    return;
  }
  if (mode != 1 && mode != 2) return;
  if (!flat_triangle_initiated(hist, nhist)) return flat_triangle_fails(lpu, ierr);
  double* xs = hist + (kFlatTriBlocks[0] - 1);
  double* ys = hist + (kFlatTriBlocks[1] - 1);
  double* zs = hist + (kFlatTriBlocks[2] - 1);
  double* hs = hist + (kFlatTriBlocks[3] - 1);
  double* wm = hist + (kFlatTriBlocks[4] - 1);
  double* wb = hist + (kFlatTriBlocks[5] - 1);
  if (mode == 1) {
    const double e = matrec[0], nu = matrec[1];
    const double q = e / (1.0 - nu * nu);
    const double d[9] = {q, nu * q, 0.0, nu * q, q, 0.0, 0.0, 0.0, q * (1.0 - nu) / 2.0};
    for (int k = 0; k < 3; ++k) {
      const int node = nodes[k];
      xs[k] = tcoord[3 * (node - 1)];
      ys[k] = tcoord[3 * (node - 1) + 1];
      zs[k] = tcoord[3 * (node - 1) + 2];
      hs[k] = georec[0];
    }
    int st = 0;
    FTSA31(ek, wm, wb, d, xs, ys, zs, hs, 1, iel, lpu, 0, st);
    if (st < 0) flat_triangle_fails(lpu, ierr);
    return;
  }
  // Mode 2: local displacements, split, resultants at the centroid.
  double t[9];
  int st = 0;
  TRAN31(t, xs, ys, zs, st);
  double v[18], work[3];
  if (st == 0) {
    for (int k = 0; k < 3; ++k)
      for (int c = 0; c < 6; ++c) v[6 * k + c] = disp[6 * (nodes[k] - 1) + c];
    for (int g = 0; g < 6 && st == 0; ++g) VECTRA(t, v, work, 18, 3, 3 * g + 1, 1, lpu, st);
  }
  if (st < 0) return flat_triangle_fails(lpu, ierr);
  for (int k = 0; k < 9; ++k) trot[k] = t[k];
  double vm[9], vb[9], nm[9], mb[9];
  SPLT31(vm, vb, v);
  const double centroid[3] = {1.0 / 3.0, 1.0 / 3.0, 1.0 / 3.0};
  for (int p = 0; p < 3; ++p) {
    double rm[27], rb[27];
    STRS31(rm, rb, wm, wb, xs, ys, zs, centroid);
    MPRDAB(rm, vm, nm + 3 * p, 3, 9, 1, 0);
    MPRDAB(rb, vb, mb + 3 * p, 3, 9, 1, 0);
  }
  MERG31(nm, mb, ev);
}

}  // namespace zanto
