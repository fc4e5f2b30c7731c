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

// out = x1 t[0] + x2 t[1] + x3 t[2] over twelve entries, each summed in the
// order of its three terms.
void tra12u_combine(const double* x1, const double* x2, const double* x3, const double* t,
                    double* out) {
  const double t1 = t[0], t2 = t[1], t3 = t[2];
  for (int i = 0; i < kOrder; ++i) out[i] = x1[i] * t1 + x2[i] * t2 + x3[i] * t3;
}

}  // namespace

void TRA12U(int ie1, int ie2, const double* t, const double* e1, const double* e2,
            const double* kl, double* kg) {
  // Block by block, KG_IJ = T^T (KL_IJ T), each entry summed in the order
  // of its three terms; the blocks are formed a whole column or row of
  // blocks at a time so that the sums run over contiguous stretches.
  //
  // W = KL diag(T, T, T, T), by columns: column 3b+j of W combines the three
  // columns of block column b with column j of T.
  alignas(64) double w[kOrder * kOrder];
  for (int b = 0; b < 4; ++b) {
    const double* k1 = kl + kOrder * (3 * b);
    const double* k2 = k1 + kOrder;
    const double* k3 = k2 + kOrder;
    for (int j = 0; j < 3; ++j) tra12u_combine(k1, k2, k3, t + 3 * j, w + kOrder * (3 * b + j));
  }
  // W by rows, so that the second product combines whole rows.
  alignas(64) double wr[kOrder * kOrder];
  for (int c = 0; c < kOrder; ++c)
    for (int r = 0; r < kOrder; ++r) wr[kOrder * r + c] = w[kOrder * c + r];
  // Row 3a+i of KG combines the three rows of block row a with column i of
  // T; formed by rows, stored by columns.
  alignas(64) double row[kOrder];
  for (int a = 0; a < 4; ++a) {
    const double* w1 = wr + kOrder * (3 * a);
    const double* w2 = w1 + kOrder;
    const double* w3 = w2 + kOrder;
    for (int i = 0; i < 3; ++i) {
      tra12u_combine(w1, w2, w3, t + 3 * i, row);
      for (int c = 0; c < kOrder; ++c) kg[kOrder * c + 3 * a + i] = row[c];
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
