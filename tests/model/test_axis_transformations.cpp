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
  const Matrix rz = {std::cos(a), -std::sin(a), 0, std::sin(a), std::cos(a), 0, 0, 0, 1};
  const Matrix ry = {std::cos(b), 0, std::sin(b), 0, 1, 0, -std::sin(b), 0, std::cos(b)};
  return product(ry, rz, 3);
}

// E with E * theta = theta x e.
Matrix eccentricity(double ex, double ey, double ez) {
  return {0, -ez, ey, ez, 0, -ex, -ey, ex, 0};
}

TEST(Tramlg, EveryNodeTurnedThenShiftedByItsEccentricity) {
  constexpr int n = 18;  // three nodes
  Matrix em(n * n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) at(em, n, i, j) = (i == j) ? 20.0 + i : 1.0 / (i + j);
  const Matrix t = frame(0.5, -0.3);
  const Matrix e1 = eccentricity(0.2, 0.0, -1.0), e3 = eccentricity(1.0, 2.0, 3.0);
  std::vector<double> ecc(e1);
  ecc.insert(ecc.end(), e3.begin(), e3.end());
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
          at(g, n, 6 * k + i, 6 * k + j + 3) = te;
        }
      }
  }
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
    int ierr = -2;
    TRAMLG(nedof, nenod, iecc, t.data(), nullptr, em, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, -3);
    EXPECT_EQ(out.take(),
              "*** ERROR IN ROUTINE TRAMLG ***\n Number of element NODES or DOFS < 0 \n");
  }
  EXPECT_EQ(em[0], 1.0);
}

TEST(Trafm6, TripletsTurnedAndEccentricEndsGainTheForceMoment) {
  const Matrix t = frame(0.9, 0.4);
  const Matrix e1 = eccentricity(0.0, 0.0, 1.0), e2 = eccentricity(2.0, -1.0, 0.5);
  const std::vector<double> vl = {1, 2, 3, 4, 5, 6, -1, 0.5, 2, 0, 1, -3};

  struct Case {
    int iecc1, iecc2;
  };
  for (const Case c : {Case{0, 0}, Case{1, 0}, Case{0, 7}, Case{3, 7}}) {
    std::vector<double> want(12);
    for (int g = 0; g < 4; ++g)
      for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 3; ++i) want[3 * g + j - 1] += at(t, 3, i, j) * vl[3 * g + i - 1];
    // The moment of an eccentric end gains e x F (E^T F).
    auto add = [&](const Matrix& e, int f, int m) {
      for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 3; ++i) want[m + j - 1] += at(e, 3, i, j) * want[f + i - 1];
    };
    if (c.iecc1 != 0) add(e1, 0, 3);
    if (c.iecc2 != 0) add(e2, 6, 9);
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
  TRAFM6(1, 0, t.data(), e1.data(), nullptr, vl, vg);
  EXPECT_EQ(std::vector<double>(vg, vg + 6), (std::vector<double>{1, 0, 0, 0, 1, 0}));
}

}  // namespace
}  // namespace zanto
