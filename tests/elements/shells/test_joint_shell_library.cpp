// The tubular-joint shell library: brace footprints, grouping by curve,
// the transformation to element freedoms, the work-area check, and whole
// joint matrices on synthetic influence tables against hand calculations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "elements/shells/joint/joint_shell_library.h"
#include "platform/edit.h"
#include "support/print_file.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using D = std::vector<double>;

struct Footprint {
  D x = D(12), phi = D(12);
  int ierr = 0;
  explicit Footprint(const D& record, int lpu = 0) {
    BRCURV(12, record.data(), x.data(), phi.data(), lpu, ierr);
  }
};

TEST(JointShellLibrary, BraceFootprintPoints) {
  // x0 0, phi0 0, beta 0.5, theta 0.5: x_k = 0.5 cos psi / cos 0.5 +
  // tan 0.5 (1 - sqrt(1 - 0.25 sin^2 psi)), phi_k = asin(0.5 sin psi).
  Footprint f({0, 0, 0.5, 40, 0.5});
  ASSERT_EQ(f.ierr, 0);
  EXPECT_NEAR(f.x[0], 0.5697, 5e-5);
  EXPECT_NEAR(f.phi[0], 0.0, 1e-12);
  EXPECT_NEAR(f.x[3], 0.0732, 5e-5);
  EXPECT_NEAR(f.phi[3], 0.5236, 5e-5);
  EXPECT_NEAR(f.x[6], -0.5697, 5e-5);
  EXPECT_NEAR(f.phi[6], 0.0, 1e-6);

  // A perpendicular brace: points symmetric about (x0, phi0).
  Footprint s({1.5, 0.3, 0.4, 30, 0.0});
  ASSERT_EQ(s.ierr, 0);
  for (int k = 1; k < 12; ++k) {
    const int mirror_x = 12 - k, mirror_both = (k + 6) % 12;  // psi -> -psi, psi + pi
    EXPECT_NEAR(s.x[k], s.x[mirror_x], 1e-6);
    EXPECT_NEAR(s.phi[k] - 0.3, -(s.phi[mirror_x] - 0.3), 1e-6);
    EXPECT_NEAR(s.x[k] - 1.5, -(s.x[mirror_both] - 1.5), 1e-6);
  }
  // Its kinematic rows for psi = 0 and psi = pi differ only in the sign of
  // xc - x.
  D block(36);
  CRVKIN(12, 12, s.x.data(), s.phi.data(), 1.5, 0.3, block.data());
  EXPECT_EQ(block[0], 1.0);
  EXPECT_EQ(block[6], 1.0);
  EXPECT_NEAR(block[12], -0.4, 1e-6);
  EXPECT_NEAR(block[12 + 6], 0.4, 1e-6);
  EXPECT_NEAR(block[24], block[24 + 6], 1e-6);
  // Tangents are unit vectors; at psi = 0 the curve runs along the angle.
  D tphi(12), tx(12);
  CRVTAN(12, s.x.data(), s.phi.data(), tphi.data(), tx.data());
  for (int k = 0; k < 12; ++k) EXPECT_NEAR(tphi[k] * tphi[k] + tx[k] * tx[k], 1.0, 1e-12);
  EXPECT_NEAR(tphi[0], 1.0, 1e-12);
}

TEST(JointShellLibrary, FootprintLimits) {
  TemporaryPrintFile print("brcurv");
  struct Case {
    double beta, theta;
    int ierr;
    const char* message;
  };
  const Case cases[] = {
      {1.0, 0.0, 0, ""},  // sqrt(1 - sin^2 psi) = |cos psi|
      {1.0001, 0.0, -1, " ****** TOO LARGE BETA ****"},
      {0.5, 1.5707, 0, ""},
      {0.5, 1.6, -1, " ****** TOO LARGE THETA ****"},
      {0.5, -1.6, -1, " ****** TOO LARGE THETA ****"},
  };
  for (const Case& c : cases) {
    Footprint f({0, 0, c.beta, 40, c.theta}, kUnitPrint);
    EXPECT_EQ(f.ierr, c.ierr) << c.beta << " " << c.theta;
    const std::string printed = print.text();
    EXPECT_EQ(printed.rfind(c.message, 0), 0u) << printed;
    if (c.ierr == 0) {
      EXPECT_EQ(printed, "");
      for (double v : f.x) EXPECT_TRUE(std::isfinite(v));
      for (double v : f.phi) EXPECT_TRUE(std::isfinite(v));
    }
  }
  Footprint one({0, 0, 1.0, 40, 0.0});
  EXPECT_NEAR(one.phi[3], std::asin(1.0), 1e-3);
}

TEST(JointShellLibrary, BracesAreGroupedByCurveNumber) {
  TemporaryPrintFile print("brgrup");
  // Records (x0, phi0, beta, d/t, theta) numbered by their x0.
  const D records = {1, 0.1, 0.5, 40, 0, 2, 0.2, 0.5, 40, 0, 3, 0.3, 0.5, 40, 0};
  struct Case {
    I curves;
    int ncurv;
    int ierr;
    D sorted_x0, centres;
    I per_curve, points;
  };
  const Case cases[] = {
      {{2, 1, 2}, 2, 0, {2, 1, 3}, {2, 0.2, 2, 0.2}, {1, 2}, {12, 24}},
      // Gaps in the numbering are allowed: only non-empty curves count.
      {{1, 3, 3}, 2, 0, {1, 2, 3}, {1, 0.1, 2.5, 0.25}, {1, 2}, {12, 24}},
      {{1, 2, 3}, 2, -1, {}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    D sorted(15, 0.0), centres(4, 0.0);
    I per_curve(3, 0), points(3, 0);
    int nptmax = 0, ierr = 0;
    BRGRUP(3, c.ncurv, records.data(), sorted.data(), centres.data(), c.curves.data(),
           per_curve.data(), points.data(), nptmax, 12, kUnitPrint, ierr);
    EXPECT_EQ(ierr, c.ierr);
    const std::string printed = print.text();
    if (c.ierr != 0) {
      EXPECT_EQ(printed,
                " ** FEIL I STOKK NCURV OG BEREGNET NCURV I ULAGE***\n"
                " INPUT NCURV=           2 BEREGNET NCURV=           3\n");
      continue;
    }
    EXPECT_EQ(printed, "");
    for (int b = 0; b < 3; ++b) EXPECT_EQ(sorted[5 * b], c.sorted_x0[b]);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(centres[k], c.centres[k], 1e-12);
    EXPECT_EQ(I(per_curve.begin(), per_curve.begin() + 2), c.per_curve);
    EXPECT_EQ(I(points.begin(), points.begin() + 2), c.points);
    EXPECT_EQ(nptmax, 24);
  }
}

TEST(JointShellLibrary, BlockLayouts) {
  // Circulant: column 1 the vector, each next column moved down by one.
  const D v = {1, 2, 3, 4};
  D c(16);
  CIRCUL(4, c.data(), v.data());
  EXPECT_EQ(c, (D{1, 2, 3, 4, 4, 1, 2, 3, 3, 4, 1, 2, 2, 3, 4, 1}));
  // F = [[R1, R2^T], [R2, Q1]] from 2 x 2 blocks (column by column).
  const D r1 = {1, 2, 3, 4}, r2 = {5, 6, 7, 8}, q1 = {9, 10, 11, 12};
  D f(16);
  FLXASM(2, 4, f.data(), r1.data(), r2.data(), q1.data());
  EXPECT_EQ(f, (D{1, 2, 5, 6, 3, 4, 7, 8, 5, 7, 9, 10, 6, 8, 11, 12}));
  // Two curves of one and two points; each point turned by its angle from
  // its curve's centre angle.
  const I points = {1, 2};
  const D phi = {0.5, 0.1, 0.3}, centres = {0, 0.5, 0, 0.2};
  D dcos(9), dsin(9), ident(9), h(36);
  DIRCOS(3, 2, points.data(), phi.data(), centres.data(), dcos.data(), dsin.data(),
         ident.data());
  const D angle = {0.0, -0.1, 0.1};
  for (int p = 0; p < 3; ++p) {
    EXPECT_NEAR(dcos[4 * p], std::cos(angle[p]), 1e-15);
    EXPECT_NEAR(dsin[4 * p], std::sin(angle[p]), 1e-15);
    EXPECT_EQ(ident[4 * p], 1.0);
  }
  ROTASM(3, 6, dcos.data(), dsin.data(), h.data());
  for (int p = 0; p < 3; ++p) {
    EXPECT_EQ(h[p + 6 * p], dcos[4 * p]);
    EXPECT_EQ(h[p + 6 * (3 + p)], dsin[4 * p]);
    EXPECT_EQ(h[(3 + p) + 6 * p], -dsin[4 * p]);
    EXPECT_EQ(h[(3 + p) + 6 * (3 + p)], dcos[4 * p]);
  }
}

// The transformation of curve c (centre xc, angle p from curve 1) written
// out: rows of the axial, in-plane and out-of-plane motions.
D transformation(const D& centres, double r, double e) {
  const int ncurv = static_cast<int>(centres.size()) / 2, m = 3 * ncurv, ndof = 6 * (ncurv + 1);
  const double s1 = std::sqrt(e * r), s2 = std::sqrt(e * r * r * r);
  D t(m * ndof, 0.0);
  auto at = [&](int i, int j) -> double& { return t[(i - 1) + m * (j - 1)]; };
  for (int c = 1; c <= ncurv; ++c) {
    const double p = centres[2 * c - 1] - centres[1], xc = centres[2 * c - 2];
    at(3 * c - 2, 2) = -s1 * std::sin(p);
    at(3 * c - 2, 3) = -s1 * std::cos(p);
    at(3 * c - 2, 5) = xc * s2 * std::cos(p);
    at(3 * c - 2, 6) = -xc * s2 * std::sin(p);
    at(3 * c - 1, 5) = -s2 * std::cos(p);
    at(3 * c - 1, 6) = s2 * std::sin(p);
    at(3 * c, 4) = -s2;
    at(3 * c - 2, 6 * c + 3) = s1;
    at(3 * c - 1, 6 * c + 5) = s2;
    at(3 * c, 6 * c + 4) = s2;
  }
  return t;
}

TEST(JointShellLibrary, UnitGeneralizedStiffnessGivesTTransposedT) {
  const D centres = {0.4, 0.2, -0.7, 1.9};
  const double r = 0.8, e = 2.0e5;
  const int m = 6, ndof = 18;
  D kgen(m * m, 0.0), elk(ndof * ndof, -1.0), t(m * ndof), svec(ndof);
  for (int i = 0; i < m; ++i) kgen[i * m + i] = 1.0;
  int ierr = 0;
  THTRAN(kgen.data(), elk.data(), t.data(), svec.data(), centres.data(), m, ndof, 2, r, e, 0,
         ierr);
  ASSERT_EQ(ierr, 0);
  const D want = transformation(centres, r, e);
  for (int i = 0; i < ndof; ++i)
    for (int j = 0; j < ndof; ++j) {
      double ttt = 0.0;
      for (int k = 0; k < m; ++k) ttt += want[k + m * i] * want[k + m * j];
      EXPECT_NEAR(elk[i + ndof * j], ttt, 1e-9 * e * r * r * r) << i << "," << j;
    }
  // No stiffness for the centre node's axial translation, nor for the key
  // nodes' translations 1 and 2 and rotation 6.
  for (int zero : {1, 7, 8, 12, 13, 14, 18})
    for (int j = 1; j <= ndof; ++j) {
      EXPECT_EQ(elk[(zero - 1) + ndof * (j - 1)], 0.0) << zero;
      EXPECT_EQ(elk[(j - 1) + ndof * (zero - 1)], 0.0) << zero;
    }
}

// Synthetic tables A = Q = 2 at zero distance and angle, 0 at every other
// grid point, B = 0: every footprint point is then a spring of flexibility
// 2 / (E R) of its own (no other point of these footprints lies within the
// first grid cell of another).
std::unique_ptr<InfluenceTables> point_spring_tables() {
  auto t = std::make_unique<InfluenceTables>();
  for (int i = 0; i < 8; ++i) {
    t->a[i] = 2.0f;
    t->q[i] = 2.0f;
  }
  return t;
}

struct Library {
  std::vector<std::int32_t> words;
  D elk;
  int ierr = 0;
  Library(const D& records, const I& curves, int ncurv, int len, double e, double r, double t,
          int lpu = 0)
      : words(2 * static_cast<std::size_t>(len) + 2, 7), elk(36 * (ncurv + 1) * (ncurv + 1), 0) {
    // The area starts on a real's boundary.
    auto* rw = reinterpret_cast<double*>(words.data());
    THSHEL(e, 0.3, r, t, records.data(), curves.data(), static_cast<int>(curves.size()), ncurv,
           words.data(), rw, len, elk.data(), 6 * (ncurv + 1), lpu, ierr);
  }
  double k(int i, int j) const {
    const int ndof = static_cast<int>(std::lround(std::sqrt(elk.size())));
    return elk[(i - 1) + ndof * (j - 1)];
  }
};

// The words the area must hold (N = 12 NBRACE, M = 3 NCURV).
std::int64_t words_needed(std::int64_t nbrace, std::int64_t ncurv, std::int64_t nptmax) {
  const std::int64_t n = 12 * nbrace, m = 3 * ncurv, ndof = 6 * (ncurv + 1);
  const std::int64_t a20 = std::max({ndof * m, std::int64_t{1632}, 3 * n * m, 4 * n * n});
  const std::int64_t a24 = std::max({3 * n * m, ndof, 2 * n * n});
  return 2 * (3 * ncurv + 6 * nbrace + 10 * n + 6 * nptmax + 17 * n * n + 4 * n * n +
              8 * n * n + 18 * n * n + 288 + 4 * n * m + 2 * n * m + 6 * n * m + m * m +
              m * (m + 3) + (m + 3) * (m + 3) + a20 + a24);
}

TEST(JointShellLibrary, WorkAreaIsCheckedAgainstTheEstimate) {
  TemporaryPrintFile print("thshel_area");
  const D record = {0, 0, 0.5, 40, 0};
  const std::int64_t needed = words_needed(1, 1, 12);
  EXPECT_EQ(joint_library_words(1, 1, 12), needed);
  const int len = static_cast<int>(needed / 2);
  Library short_one(record, {1}, 1, len - 1, 1000, 2, 0.1, kUnitPrint);
  EXPECT_EQ(short_one.ierr, -1);
  EXPECT_EQ(print.text(), " ***** ARBEIDSOMR]DET FOR LITE:   *************\n" +
                              std::string(" RESERVERTE PLASSER:") +
                              edit_i(needed - 2, 12) + "\n FAKTISK TRENGENDE: " +
                              edit_i(needed, 12) + "\n");
  // Enough room: the library goes on to the influence tables, which this
  // build does not carry.
  ASSERT_EQ(influence_tables(), nullptr);
  Library exact(record, {1}, 1, len, 1000, 2, 0.1, kUnitPrint);
  EXPECT_EQ(exact.ierr, -1);
  EXPECT_NE(print.text().find("joint influence tables are not available in this build"),
            std::string::npos);
  // The store's book-keeping is left cleared.
  for (int w = 0; w < 3 * 140; ++w) ASSERT_EQ(exact.words[w], 0) << w;
}

TEST(JointShellLibrary, PointSpringChordGivesTheHandCalculatedJointMatrix) {
  auto tables = point_spring_tables();
  install_influence_tables(tables.get());
  // R 2, E 1000: s1^2 = E R = 2000, s2^2 = E R^3 = 8000; each point is a
  // spring of stiffness 1/2 in the dimensionless system. beta 0.5.
  //   axial:        sum over points of 1            -> n / 2
  //   in-plane:     sum of (xc - x)^2                -> (sum x^2) / 2
  //   out-of-plane: sum of sin^2(phi - phic)         -> (sum beta^2 sin^2 psi) / 2
  // One brace: 12 points, sum (beta cos psi)^2 = 6 beta^2 = 1.5, likewise
  // the out-of-plane sum 1.5. Two braces of one curve at x0 = +-1: 24
  // points, sum x^2 = 24 + 12 beta^2 = 27 (the braces' offsets add the
  // parallel-axis term), sum sin^2 = 3.
  struct Case {
    const char* what;
    D records;
    I curves;
    double axial, in_plane, out_of_plane;
  };
  const Case cases[] = {
      {"one brace", {0, 0, 0.5, 40, 0}, {1}, 12.0 / 2, 1.5 / 2, 1.5 / 2},
      {"two braces of one curve", {1, 0, 0.5, 40, 0, -1, 0, 0.5, 30, 0}, {1, 1}, 24.0 / 2,
       27.0 / 2, 3.0 / 2},
  };
  const double e = 1000, r = 2, s1sq = e * r, s2sq = e * r * r * r;
  for (const Case& c : cases) {
    const int nbrace = static_cast<int>(c.curves.size());
    const int len = static_cast<int>(words_needed(nbrace, 1, 12 * nbrace) / 2);
    Library lib(c.records, c.curves, 1, len, e, r, 0.1);
    ASSERT_EQ(lib.ierr, 0) << c.what;
    const double tol = 1e-5 * s2sq;
    // Centre node 1 (dofs 1-6) and key node 2 (dofs 7-12): the axial motion
    // ties the centre's z translation to the key's z translation, the
    // bending motions the centre's rotations 5 and 4 to the key's 11 and 10.
    const struct {
      int centre, key;
      double k;
    } pairs[] = {{3, 9, c.axial * s1sq}, {5, 11, c.in_plane * s2sq}, {4, 10, c.out_of_plane * s2sq}};
    for (const auto& p : pairs) {
      EXPECT_NEAR(lib.k(p.centre, p.centre), p.k, tol) << c.what;
      EXPECT_NEAR(lib.k(p.key, p.key), p.k, tol) << c.what;
      EXPECT_NEAR(lib.k(p.centre, p.key), -p.k, tol) << c.what;
      EXPECT_NEAR(lib.k(p.key, p.centre), -p.k, tol) << c.what;
    }
    // Nothing couples the three motions, and the other freedoms are free.
    double others = 0.0;
    for (int i = 1; i <= 12; ++i)
      for (int j = 1; j <= 12; ++j) {
        bool listed = false;
        for (const auto& p : pairs)
          listed = listed || ((i == p.centre || i == p.key) && (j == p.centre || j == p.key));
        if (!listed) others = std::max(others, std::abs(lib.k(i, j)));
      }
    EXPECT_LT(others, tol) << c.what;
  }
  // A brace wider than the chord stops the library.
  Library wide({0, 0, 1.2, 40, 0}, {1}, 1, static_cast<int>(words_needed(1, 1, 12) / 2), e, r,
               0.1);
  EXPECT_EQ(wide.ierr, -1);
  install_influence_tables(nullptr);
}

}  // namespace
}  // namespace zanto
