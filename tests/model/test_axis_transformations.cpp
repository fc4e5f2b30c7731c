// Local-to-global transformations of element matrices (several nodes,
// eccentric ends, wrong sizes) and of two-node end vectors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "model/axis_transformations.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using Matrix = std::vector<double>;  // column by column

// Indices i and j count from 1 as in the formulas, and n is the number of rows. With n = 3, row 2
// of column 1 is a[1] and row 1 of column 2 is a[3].
double& at(Matrix& a, int n, int i, int j) { return a[(i - 1) + (j - 1) * n]; }
double at(const Matrix& a, int n, int i, int j) { return a[(i - 1) + (j - 1) * n]; }

Matrix product(const Matrix& a, const Matrix& b, int n) {
  Matrix r(n * n, 0.0);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      for (int k = 1; k <= n; ++k) at(r, n, i, j) += at(a, n, i, k) * at(b, n, k, j);
  return r;
}

Matrix transpose(const Matrix& a, int n) {
  Matrix r(n * n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) at(r, n, i, j) = at(a, n, j, i);
  return r;
}

// Rows are the local axes in global components.
Matrix frame(double a, double b) {
  // Written by columns, so row 1 of rz is (cos a, sin a, 0). With a at 90 degrees local x lies
  // along global y. The product ry * rz turns about z first, then about the y axis so obtained.
  const Matrix rz = {std::cos(a), -std::sin(a), 0, std::sin(a), std::cos(a), 0, 0, 0, 1};
  const Matrix ry = {std::cos(b), 0, std::sin(b), 0, 1, 0, -std::sin(b), 0, std::cos(b)};
  return product(ry, rz, 3);
}

// E with E * theta = theta x e.
Matrix eccentricity(double ex, double ey, double ez) {
  // Row 1 is (0, ez, -ey). For e = (0, 0, 1) and theta = (0, 1, 0) the product is (1, 0, 0). The
  // matrix is skew, so its transpose times a force F gives e x F.
  return {0, -ez, ey, ez, 0, -ex, -ey, ex, 0};
}

// Builds the full 18 x 18 transformation G by hand and compares G^T K G with what TRAMLG leaves in
// em.
TEST(Tramlg, EveryNodeTurnedThenShiftedByItsEccentricity) {
  constexpr int n = 18;  // three nodes
  Matrix em(n * n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) at(em, n, i, j) = (i == j) ? 20.0 + i : 1.0 / (i + j);
  const Matrix t = frame(0.5, -0.3);
  const Matrix e1 = eccentricity(0.2, 0.0, -1.0), e3 = eccentricity(1.0, 2.0, 3.0);
  std::vector<double> ecc(e1);
  ecc.insert(ecc.end(), e3.begin(), e3.end());
  // Node 2 has entry 0 and no matrix in ecc. Node 3 has entry 2, and its matrix is the second
  // block of nine values.
  const std::int32_t iecc[3] = {1, 0, 2};

  // u_local = G u_node, G block-diagonal over the nodes with diag(T, T) [I E; 0 I].
  Matrix g(n * n, 0.0);
  for (int k = 0; k < 3; ++k) {
    const Matrix* e = k == 0 ? &e1 : (k == 2 ? &e3 : nullptr);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) {
        const double tij = at(t, 3, i, j);
        at(g, n, 6 * k + i, 6 * k + j) = tij;
        at(g, n, 6 * k + i + 3, 6 * k + j + 3) = tij;
        if (e != nullptr) {
          double te = 0.0;
          for (int q = 1; q <= 3; ++q) te += at(t, 3, i, q) * at(*e, 3, q, j);
          // A node rotation moves the eccentric end by theta x e in global axes, and T then turns
          // that to local, so the block coupling translations to rotations is T E.
          at(g, n, 6 * k + i, 6 * k + j + 3) = te;
        }
      }
  }
  // Must be formed before the call, because TRAMLG overwrites em with its result.
  const Matrix want = product(transpose(g, n), product(em, g, n), n);

  int ierr = 0;
  TRAMLG(n, 3, iecc, t.data(), ecc.data(), em.data(), kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  for (std::size_t q = 0; q < em.size(); ++q) EXPECT_NEAR(em[q], want[q], 1e-12) << q;
}

TEST(Tramlg, NoNodesOrNoDofsIsAnError) {
  TerminalCapture out;
  const Matrix t = frame(0, 0);
  const std::int32_t iecc[1] = {0};
  double em[36] = {1.0};
  for (auto [nedof, nenod] : {std::pair{0, 1}, std::pair{6, 0}}) {
    // Starts at a value other than the expected -3, so the check shows that the routine set it.
    int ierr = -2;
    TRAMLG(nedof, nenod, iecc, t.data(), nullptr, em, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, -3);
    EXPECT_EQ(out.take(),
              "*** ERROR IN ROUTINE TRAMLG ***\n Number of element NODES or DOFS < 0 \n");
  }
  // The matrix is left alone when the counts are rejected.
  EXPECT_EQ(em[0], 1.0);
}

// The twelve values are four triplets: force and moment at end 1, then force and moment at end 2.
// Any nonzero flag switches an eccentricity on; 3 and 7 must act like 1, as each end has its own
// matrix argument.
TEST(Trafm6, TripletsTurnedAndEccentricEndsGainTheForceMoment) {
  const Matrix t = frame(0.9, 0.4);
  const Matrix e1 = eccentricity(0.0, 0.0, 1.0), e2 = eccentricity(2.0, -1.0, 0.5);
  const std::vector<double> vl = {1, 2, 3, 4, 5, 6, -1, 0.5, 2, 0, 1, -3};

  struct Case {
    int iecc1, iecc2;
  };
  for (const Case c : {Case{0, 0}, Case{1, 0}, Case{0, 7}, Case{3, 7}}) {
    std::vector<double> want(12);
    // Summing over the row index i applies T^T, which takes local components to global ones.
    for (int g = 0; g < 4; ++g)
      for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 3; ++i) want[3 * g + j - 1] += at(t, 3, i, j) * vl[3 * g + i - 1];
    // The moment of an eccentric end gains e x F (E^T F).
    auto add = [&](const Matrix& e, int f, int m) {
      for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 3; ++i) want[m + j - 1] += at(e, 3, i, j) * want[f + i - 1];
    };
    // Runs after the turning, since the added moment uses the force already in global axes. The
    // forces themselves stay as they are.
    if (c.iecc1 != 0) add(e1, 0, 3);
    if (c.iecc2 != 0) add(e2, 6, 9);
    // Filled with -5 so that a routine adding to vg instead of setting it would fail.
    std::vector<double> vg(12, -5.0);
    TRAFM6(c.iecc1, c.iecc2, t.data(), e1.data(), e2.data(), vl.data(), vg.data());
    for (int q = 0; q < 12; ++q)
      EXPECT_NEAR(vg[q], want[q], 1e-12) << c.iecc1 << "," << c.iecc2 << " value " << q + 1;
  }
}

TEST(Trafm6, ForceAlongXAtAnEndOffsetAlongZGivesMomentAboutY) {
  const Matrix t = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const Matrix e1 = eccentricity(0.0, 0.0, 1.0);
  const double vl[12] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  double vg[12];
  // End 2 has flag 0, so a null matrix is passed for it. At end 1, (0, 0, 1) x (1, 0, 0) = (0, 1,
  // 0), the fifth value.
  TRAFM6(1, 0, t.data(), e1.data(), nullptr, vl, vg);
  EXPECT_EQ(std::vector<double>(vg, vg + 6), (std::vector<double>{1, 0, 0, 0, 1, 0}));
}


// ---------------------------------------------------------------- element vectors

// Pseudo-random values in [-1, 1], the same on every run.
struct Values {
  unsigned state = 12345u;
  double next() {
    state = state * 1103515245u + 12345u;
    // The remainder runs from 0 to 20000, giving steps of 0.0001 from -1 to 1.
    return static_cast<double>((state >> 8) % 20001u) / 10000.0 - 1.0;
  }
};

// Uses identities instead of hand-built results: if TRAVGL applies G and TRAVLG applies G^T, then
// u . (G v) equals (G^T u) . v for any u and v.
TEST(ElementVectors, LocalToGlobalIsTheTransposeOfGlobalToLocalAndMatchesTramlg) {
  Values rnd;
  constexpr int nenod = 3;
  for (int ndpn : {6, 7}) {
    for (int round = 0; round < 5; ++round) {
      const Matrix t = frame(3.0 * rnd.next(), 1.5 * rnd.next());
      std::vector<double> ecc;
      for (int q = 0; q < 2; ++q) {
        const Matrix e = eccentricity(rnd.next(), rnd.next(), rnd.next());
        ecc.insert(ecc.end(), e.begin(), e.end());
      }
      // The entries are out of order, so node 1 refers to the second matrix in ecc and node 3 to
      // the first.
      const std::int32_t iecc[nenod] = {2, 0, 1};
      const int n = nenod * ndpn;
      std::vector<double> u(n), v(n);
      for (int q = 0; q < n; ++q) u[q] = rnd.next(), v[q] = rnd.next();

      int ierr = 0;
      std::vector<double> gl(n), lg(n);
      TRAVGL(nenod, ndpn, iecc, t.data(), ecc.data(), v.data(), gl.data(), kUnitTerminalOut, ierr);
      TRAVLG(nenod, ndpn, iecc, t.data(), ecc.data(), u.data(), lg.data(), kUnitTerminalOut, ierr);
      ASSERT_EQ(ierr, 0);
      double left = 0.0, right = 0.0;
      for (int q = 0; q < n; ++q) left += u[q] * gl[q], right += lg[q] * v[q];
      EXPECT_NEAR(left, right, 1e-12) << "ndpn " << ndpn;
      // Values past the sixth of a node are carried over unchanged.
      if (ndpn == 7) {
        for (int k = 1; k <= nenod; ++k) EXPECT_EQ(gl[7 * k - 1], v[7 * k - 1]);
      }

      if (ndpn != 6) continue;
      // TRAMLG(K) x = TRAVLG(K TRAVGL(x)).
      Matrix k(n * n);
      // Fills both halves with the same number, so the matrix is symmetric.
      for (int i = 1; i <= n; ++i)
        for (int j = i; j <= n; ++j) at(k, n, i, j) = at(k, n, j, i) = rnd.next();
      std::vector<double> x(n), local(n), kl(n, 0.0), via_vectors(n);
      for (double& c : x) c = rnd.next();
      TRAVGL(nenod, 6, iecc, t.data(), ecc.data(), x.data(), local.data(), kUnitTerminalOut, ierr);
      // Needs the local matrix, so it comes before TRAMLG replaces k with the global one.
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) kl[i - 1] += at(k, n, i, j) * local[j - 1];
      TRAVLG(nenod, 6, iecc, t.data(), ecc.data(), kl.data(), via_vectors.data(), kUnitTerminalOut,
             ierr);
      TRAMLG(n, nenod, iecc, t.data(), ecc.data(), k.data(), kUnitTerminalOut, ierr);
      ASSERT_EQ(ierr, 0);
      for (int i = 1; i <= n; ++i) {
        double kx = 0.0;
        for (int j = 1; j <= n; ++j) kx += at(k, n, i, j) * x[j - 1];
        EXPECT_NEAR(kx, via_vectors[i - 1], 1e-12) << i;
      }
    }
  }
}

TEST(ElementVectors, ForceAtAnEccentricEndGivesItsMomentAboutTheNode) {
  const Matrix t = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const Matrix e = eccentricity(0.0, 0.0, 1.0);
  const std::int32_t iecc[1] = {1};
  const double vl[6] = {1, 0, 0, 0, 0, 0};
  double vg[6];
  int ierr = 0;
  TRAVLG(1, 6, iecc, t.data(), e.data(), vl, vg, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(std::vector<double>(vg, vg + 6), (std::vector<double>{1, 0, 0, 0, 1, 0}));
}

// Three values a node are refused as well as zero, although the message speaks of counts below 0.
TEST(ElementVectors, NoNodesOrFewerThanSixValuesANodeIsAnError) {
  TerminalCapture out;
  const Matrix t = frame(0, 0);
  const std::int32_t iecc[1] = {0};
  const double in[6] = {1, 2, 3, 4, 5, 6};
  for (auto [nenod, ndpn] : {std::pair{0, 6}, std::pair{1, 0}, std::pair{1, 3}}) {
    // The marker -7 shows that neither routine writes the first result on an error.
    double res[6] = {-7, -7, -7, -7, -7, -7};
    int ierr = -1;
    TRAVLG(nenod, ndpn, iecc, t.data(), nullptr, in, res, kUnitTerminalOut, ierr);
    TRAVGL(nenod, ndpn, iecc, t.data(), nullptr, in, res, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, -3);
    EXPECT_EQ(res[0], -7.0);
    EXPECT_EQ(out.take(),
              "*** ERROR IN ROUTINE TRAVLG ***\n Number of element NODES or DOFS < 0 \n"
              "*** ERROR IN ROUTINE TRAVGL ***\n Number of element NODES or DOFS < 0 \n");
  }
}

TEST(Vectrn, EveryTripletTurned) {
  const Matrix t = frame(0.7, 0.2);
  double v[7] = {1, 2, 3, -1, 0, 4, 9};
  int ierr = 0;
  VECTRN(v, t.data(), 7, 2, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  for (int g = 0; g < 2; ++g) {
    // The input is written out again because VECTRN turns v in place.
    const double w[3] = {g == 0 ? 1.0 : -1.0, g == 0 ? 2.0 : 0.0, g == 0 ? 3.0 : 4.0};
    for (int j = 1; j <= 3; ++j) {
      double want = 0.0;
      for (int i = 1; i <= 3; ++i) want += at(t, 3, i, j) * w[i - 1];
      EXPECT_NEAR(v[3 * g + j - 1], want, 1e-14);
    }
  }
  EXPECT_EQ(v[6], 9.0);  // the incomplete triplet stays
}

TEST(Trarot, AxesTurnedByTheChosenNodalRotation) {
  // Element 1 holds nodes 3 and 1; element 2 node 2.
  const std::int32_t mnpc[3] = {3, 1, 2};
  // Element e owns the entries of mnpc from mpmnpc[e-1] up to but not including mpmnpc[e], counted
  // from 1: entries 1 and 2 for element 1, entry 3 for element 2.
  const std::int32_t mpmnpc[3] = {1, 3, 4};
  const Matrix t0 = frame(0.3, 0.1);
  std::vector<double> t0s(t0), rot;
  t0s.insert(t0s.end(), t0.begin(), t0.end());
  const Matrix r1 = frame(0.5, 0.0), r2 = frame(0.0, 0.4), r3 = frame(-0.2, 0.9);
  for (const Matrix* r : {&r1, &r2, &r3}) rot.insert(rot.end(), r->begin(), r->end());
  Matrix mean(9);
  // Averaged term by term over the two nodes of element 1; the result is in general not a pure
  // rotation.
  for (int q = 0; q < 9; ++q) mean[q] = (r3[q] + r1[q]) / 2.0;

  struct Case {
    int key;
    const Matrix* r;  // nullptr: T unchanged
  };
  // A positive key is a node number, which need not belong to the element: node 2 is not in
  // element 1. Keys -1 and -2 pick the element's first and second node, here 3 and 1. Key -3 is
  // past its last node and, like 0, changes nothing. Key -999 takes the mean.
  for (const Case c : {Case{0, nullptr}, Case{2, &r2}, Case{-1, &r3}, Case{-2, &r1},
                       Case{-3, nullptr}, Case{-999, &mean}}) {
    std::vector<double> t(18, 5.0);
    TRAROT(1, mnpc, mpmnpc, t0s.data(), rot.data(), t.data(), c.key);
    // The nodal rotation multiplies T0 from the right. In the unchanged cases t keeps its fill of
    // 5, so T0 is not copied in either.
    const Matrix want = c.r == nullptr ? Matrix(9, 5.0) : product(t0, *c.r, 3);
    for (int q = 0; q < 9; ++q) EXPECT_NEAR(t[q], want[q], 1e-14) << c.key;
    // The tenth value begins the matrix of element 2, which a call for element 1 must not touch.
    EXPECT_EQ(t[9], 5.0);
  }
}

}  // namespace
}  // namespace zanto
