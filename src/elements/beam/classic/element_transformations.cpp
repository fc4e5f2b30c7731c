// Transformations of a two-node element matrix: element axes to global axes
// with the end eccentricities (TRA12U), and global axes to the special axes
// of the nodes (TGSM01).
#include "elements/beam/classic/element_transformations.h"

#include <array>

#include "base/views.h"
#include "numerics/dense_inversion.h"

namespace zanto {

namespace {

constexpr int kOrder = 12;

// The congruence of an eccentric end: with C the identity except the 3 x 3
// block E in rows r..r+2 and columns r+3..r+5, K := C^T K C. The columns of
// the rotation block gain the translation columns times E, then the rows of
// the rotation block gain E^T times the translation rows (of the updated K),
// so the rotation-rotation block receives both terms.
void eccentric_end(int r, const double* e, double* k) {
  const auto K = m1(k, kOrder);
  const auto E = m1(e, 3);
  for (int i = 1; i <= kOrder; ++i) {
    std::array<double, 3> add{};
    for (int b = 1; b <= 3; ++b) {
      for (int a = 1; a <= 3; ++a) add[b - 1] += K(i, r + a - 1) * E(a, b);
    }
    for (int b = 1; b <= 3; ++b) K(i, r + 2 + b) += add[b - 1];
  }
  for (int j = 1; j <= kOrder; ++j) {
    std::array<double, 3> add{};
    for (int b = 1; b <= 3; ++b) {
      for (int a = 1; a <= 3; ++a) add[b - 1] += E(a, b) * K(r + a - 1, j);
    }
    for (int b = 1; b <= 3; ++b) K(r + 2 + b, j) += add[b - 1];
  }
}

}  // namespace

void TRA12U(int ie1, int ie2, const double* t, const double* e1, const double* e2,
            const double* kl, double* kg) {
  const auto T = m1(t, 3);
  const auto KL = m1(kl, kOrder);
  const auto KG = m1(kg, kOrder);
  // Block by block: KG_IJ = T^T KL_IJ T for the sixteen 3 x 3 blocks.
  for (int bj = 0; bj < 4; ++bj) {
    for (int bi = 0; bi < 4; ++bi) {
      const int r0 = 3 * bi;
      const int c0 = 3 * bj;
      // W = KL_IJ T
      double w[3][3];
      for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
          w[i - 1][j - 1] = KL(r0 + i, c0 + 1) * T(1, j) + KL(r0 + i, c0 + 2) * T(2, j) +
                            KL(r0 + i, c0 + 3) * T(3, j);
        }
      }
      for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
          KG(r0 + i, c0 + j) =
              T(1, i) * w[0][j - 1] + T(2, i) * w[1][j - 1] + T(3, i) * w[2][j - 1];
        }
      }
    }
  }
  if (ie1 != 0) eccentric_end(1, e1, kg);
  if (ie2 != 0) eccentric_end(7, e2, kg);
}

void TGSM01(int t1, int t2, double* k, const double* r1, const double* r2, int& ierr) {
  ierr = 0;
  // MATTRA applies G^T K G with G holding its matrix on the diagonal; the
  // node's axes are the rows of R, so G holds R^T.
  double rt1[9] = {};
  double rt2[9] = {};
  double work[3] = {};
  auto transpose = [](const double* r, double* rt) {
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) rt[i + 3 * j] = r[j + 3 * i];
    }
  };
  if (t1 > 0) transpose(r1, rt1);
  if (t2 > 0) transpose(r2, rt2);
  std::int32_t st = 0;
  if (t1 > 0) {
    for (int pos : {1, 4}) {
      MATTRA(rt1, k, work, kOrder, 3, pos, 0, st);
      if (st < 0) {
        ierr = -1;
        return;
      }
    }
  }
  if (t2 > 0) {
    for (int pos : {7, 10}) {
      MATTRA(rt2, k, work, kOrder, 3, pos, 0, st);
      if (st < 0) {
        ierr = -1;
        return;
      }
    }
  }
}

}  // namespace zanto
