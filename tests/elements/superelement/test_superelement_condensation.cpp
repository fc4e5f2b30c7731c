// Equation structure of a super element's local model and the condensation
// of its stiffness onto the super nodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "data/named_parameters.h"
#include "elements/superelement/superelement_condensation.h"
#include "elements/superelement/superelement_local_views.h"
#include "platform/units.h"
#include "support/named_work_array.h"
#include "support/print_file.h"
#include "elements/superelement/local_beam_model.h"

namespace zanto {
namespace {

using Matrix = std::vector<double>;  // column by column

// The classic 12 x 12 stiffness of a straight beam along x (closed form).
Matrix closed_form_beam(double e, double g, double a, double i, double j, double l) {
  Matrix k(144, 0.0);
  // Takes one-based dofs (1-6 at the first node, 7-12 at the second) and writes both mirror
  // entries, so each coupling below is given once.
  auto s = [&](int r, int c, double v) {
    k[(c - 1) * 12 + r - 1] = v;
    k[(r - 1) * 12 + c - 1] = v;
  };
  const double ax = e * a / l, tor = g * j / l;
  const double b12 = 12 * e * i / (l * l * l), b6 = 6 * e * i / (l * l), b4 = 4 * e * i / l,
               b2 = 2 * e * i / l;
  s(1, 1, ax), s(7, 7, ax), s(1, 7, -ax);
  s(4, 4, tor), s(10, 10, tor), s(4, 10, -tor);
  for (int d : {2, 3, 8, 9}) s(d, d, b12);
  s(2, 8, -b12), s(3, 9, -b12);
  // Bending in the x-y plane couples uy with rz. The x-z terms further down carry the opposite
  // signs, because a positive ry moves the far end towards negative z.
  s(2, 6, b6), s(2, 12, b6), s(6, 8, -b6), s(8, 12, -b6);
  s(3, 5, -b6), s(3, 11, -b6), s(5, 9, b6), s(9, 11, b6);
  for (int d : {5, 6, 11, 12}) s(d, d, b4);
  s(5, 11, b2), s(6, 12, b2);
  return k;
}

// Schur complement of the dense n x n matrix k onto its last m rows and
// columns (plain Gauss elimination of the leading block).
Matrix schur(Matrix k, int n, int m) {
  // k is a copy and is reduced in place. No rows are exchanged, so each leading pivot must be
  // non-zero; here the two beams hold the interior node.
  auto at = [&](int r, int c) -> double& { return k[c * n + r]; };
  for (int p = 0; p < n - m; ++p)
    for (int r = p + 1; r < n; ++r) {
      // Example with n = 3, m = 2: two unit springs meeting at the first dof have the row (2, -1,
      // -1). f is -0.5 for both other rows, which leaves 0.5 on the diagonal and -0.5 beside it:
      // two springs in series.
      const double f = at(r, p) / at(p, p);
      for (int c = p; c < n; ++c) at(r, c) -= f * at(p, c);
    }
  Matrix s(m * m);
  for (int c = 0; c < m; ++c)
    for (int r = 0; r < m; ++r) s[c * m + r] = at(n - m + r, n - m + c);
  return s;
}

class Condensation : public ::testing::Test {
 protected:
  // Leaves the local model in mem_ and the exchange arrays in x_. The block is zeroed anew each
  // time, so a test may call this repeatedly; the 100000 doubles are the 200000 integer words
  // passed on.
  void build(const LocalBeamSpec& s, std::vector<double> kmblc = {0.0}) {
    spec_ = s;
    mem_.assign(100000, 0.0);
    LocalBeamModel::build(iw(), rw(), 200000, s, kUnitPrint);
    ASSERT_EQ(LocalBeamModel::set_up(iw(), rw(), kUnitPrint), 0) << print_.text();
    book_exchange(x_.iw(), x_.rw(), kmblc, kUnitPrint);
  }
  // Needs build first. The condensed results are then read from x_ through exchange, not from the
  // local block.
  int stiffness() {
    int ierr = 0;
    KMBGlStf(iw(), rw(), x_.iw(), x_.rw(), kUnitPrint, ierr);
    return ierr;
  }
  // Integers and doubles share one block; take the pointers only after build has sized it.
  std::int32_t* iw() { return reinterpret_cast<std::int32_t*>(mem_.data()); }
  double* rw() { return mem_.data(); }
  std::vector<double> exchange(std::string_view name, int n) { return x_.reals(name, n); }

  LocalBeamSpec spec_;
  std::vector<double> mem_;
  NamedWorkArray x_;
  TemporaryPrintFile print_{"kmb_condensation"};
};

TEST_F(Condensation, CondensedStiffnessIsTheSchurComplementOfTheLocalSystem) {
  build({});
  ASSERT_EQ(stiffness(), 0) << print_.text();
  const std::vector<double> eskel = exchange("ESKEL", 144);

  // The two end beams assembled densely: nodes 1 (interior), 2, 3.
  const LocalBeamSpec& s = spec_;
  const double g = s.e / (2.0 * (1.0 + s.nu));
  const Matrix ke =
      closed_form_beam(s.e, g, pipe_area(s), pipe_inertia(s), 2.0 * pipe_inertia(s), s.length / 2);
  Matrix k(18 * 18, 0.0);
  // Same node order as the MNPC of the local model. Both beams run along +x, so their matrices are
  // added without turning.
  const std::array<std::array<int, 2>, 2> elements = {{{2, 1}, {1, 3}}};
  for (const auto& nodes : elements)
    for (int a = 0; a < 12; ++a)
      for (int b = 0; b < 12; ++b) {
        // Local dof 7 of the second beam belongs to node 3 and lands at 6 * 2 + 1 = 13; in the
        // first beam it belongs to node 1 and lands at 1.
        const int ra = 6 * (nodes[a / 6] - 1) + a % 6, cb = 6 * (nodes[b / 6] - 1) + b % 6;
        k[cb * 18 + ra] += ke[b * 12 + a];
      }
  // The interior node has to be numbered first, since schur eliminates the leading 18 - 12 = 6
  // dofs.
  const Matrix expected = schur(k, 18, 12);
  // Many expected entries are zero, where a relative tolerance allows nothing; the part scaled by
  // the largest entry covers their rounding.
  double big = 0.0;
  for (double v : expected) big = std::max(big, std::abs(v));
  // (The area comes from the annulus routine's single-precision pi/4,
  // 0.7853975: axial terms agree to about 1e-6.)
  auto near = [&](double a, double b) { return std::abs(a - b) <= 1e-9 * big + 2e-6 * std::abs(b); };
  for (int i = 0; i < 144; ++i) EXPECT_PRED2(near, eskel[i], expected[i]) << i;

  // Two halves of one beam condense to the beam of the whole length.
  const Matrix whole =
      closed_form_beam(s.e, g, pipe_area(s), pipe_inertia(s), 2.0 * pipe_inertia(s), s.length);
  for (int i = 0; i < 144; ++i) EXPECT_PRED2(near, eskel[i], whole[i]) << i;
  // book_exchange leaves this value at zero, so the 1.0 is written during the stiffness call.
  EXPECT_EQ(exchange("BEAMPR", 9)[2], 1.0);  // the corotational option
}

TEST_F(Condensation, CondensedStiffnessHasTheSixRigidBodyModes) {
  build({});
  ASSERT_EQ(stiffness(), 0);
  const std::vector<double> eskel = exchange("ESKEL", 144);
  const double l = spec_.length;
  // Translations, and rotations about the axes through super node 1.
  std::vector<std::array<double, 12>> modes;
  for (int d = 0; d < 3; ++d) {
    std::array<double, 12> r{};
    r[d] = r[6 + d] = 1.0;
    modes.push_back(r);
  }
  modes.push_back({0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0});
  // A unit ry at super node 1 moves the far end by -l in z; the unit rz in the next mode moves it
  // by +l in y.
  modes.push_back({0, 0, 0, 0, 1, 0, 0, 0, -l, 0, 1, 0});
  modes.push_back({0, 0, 0, 0, 0, 1, 0, l, 0, 0, 0, 1});
  double big = 0.0;
  for (double v : eskel) big = std::max(big, std::abs(v));
  for (std::size_t m = 0; m < modes.size(); ++m)
    for (int r = 0; r < 12; ++r) {
      double f = 0.0;
      for (int c = 0; c < 12; ++c) f += eskel[c * 12 + r] * modes[m][c];
      EXPECT_NEAR(f, 0.0, 1e-9 * big * l) << "mode " << m << " row " << r;
    }
  // A zero matrix would also give no forces for these modes; the axial term E A / l, about 1.58e6,
  // rules that out.
  EXPECT_NEAR(eskel[0], spec_.e * pipe_area(spec_) / l, 2e-6 * eskel[0]);
}

TEST_F(Condensation, ToleranceNotAboveZeroIsTheDefault) {
  std::vector<double> reference;
  // The first pass sets the reference; the others must equal it to the last bit, so 0 and -1 act
  // exactly as 1e-20 does.
  for (double tol : {1e-20, 0.0, -1.0}) {
    LocalBeamSpec s;
    s.tol = tol;
    build(s);
    ASSERT_EQ(stiffness(), 0) << tol;
    const std::vector<double> eskel = exchange("ESKEL", 144);
    if (reference.empty()) reference = eskel;
    EXPECT_EQ(eskel, reference) << tol;
  }
}

TEST_F(Condensation, FirstStepHandsOverTheCondensedLoadAndNoForces) {
  // A transverse load P at mid-length; the member is held at both ends:
  // each end takes P/2 and the fixed-end moments +-PL/8.
  const double p = 1000.0;
  LocalBeamSpec s;
  s.locitr = 1;
  s.loads = {nodal_load_record(7, 1, {0, p, 0, 0, 0, 0})};
  // The 7 is the load case number of the record above.
  build(s, {1.0, 7.0, 1.0});
  ASSERT_EQ(stiffness(), 0) << print_.text();
  const std::vector<double> s0 = exchange("S0", 12), tfle = exchange("TFLE", 12);
  const double l = spec_.length;
  // With P = 1000 and L = 4000 these are 500 and 500000. The signs are those of loads on the
  // nodes, not of the reactions that hold them.
  const std::array<double, 12> expected = {0, p / 2, 0, 0, 0, p * l / 8,
                                           0, p / 2, 0, 0, 0, -p * l / 8};
  for (int k = 0; k < 12; ++k) {
    EXPECT_NEAR(s0[k], expected[k], 1e-9 * p * l) << k;
    EXPECT_EQ(tfle[k], 0.0) << k;
  }
}

TEST_F(Condensation, OnlyTwoSuperNodesAreHandedOver) {
  build({});
  for (int nnpsup : {3, 10, 11}) {
    LocalArea a(iw(), rw(), kUnitPrint);
    a.put("NNPSUP", nnpsup);
    int ierr = 0;
    KMBL2S(iw(), rw(), x_.iw(), x_.rw(), kUnitPrint, ierr);
    EXPECT_EQ(ierr, -1) << nnpsup;
    // The whole text is compared, so every pass must print this one message and nothing more.
    EXPECT_EQ(print_.text(), "*** ERROR IN KMBL2S ***\n") << nnpsup;
  }
}

// ---- Rigid links ----------------------------------------------------------

struct TieCase {
  const char* what;
  std::vector<std::int32_t> nboun;  // 6 per node
  std::vector<double> ceqdat;       // 3 per node
  int capacity;
  // Expected status and number of equations; nceq is compared only when the status is 0.
  int ierr, nceq;
  std::vector<std::int32_t> msc;
};

TEST(SuperElementTies, StatusCodesAndRigidLinks) {
  const std::vector<std::int32_t> super(6, 4);
  auto cat = [](std::vector<std::int32_t> a, const std::vector<std::int32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Each tied node with a master needs six equations. The last case ties two nodes, so it needs 12
  // and fails with room for 11; in the second case the first value 0.4 names no master, and the
  // node's dofs get status 0 without equations.
  const std::vector<TieCase> cases = {
      {"codes 0 and 5 free, 1 and 3 held, 4 retained, others held",
       cat({0, 5, 1, 2, 6, 9}, super), {0, 0, 0, 0, 0, 0}, 6, 0, 0,
       cat({1, 1, 0, 0, 0, 0}, {2, 2, 2, 2, 2, 2})},
      {"tied node without a master gets no equations", cat({3, 3, 3, 3, 3, 3}, super),
       {0.4, 1, 1, 0, 0, 0}, 6, 0, 0, cat({0, 0, 0, 0, 0, 0}, {2, 2, 2, 2, 2, 2})},
      {"tied node with its master", cat({3, 3, 3, 3, 3, 3}, super), {2, 1, 1, 0, 0, 0}, 6, 0,
       6, cat({0, 0, 0, 0, 0, 0}, {2, 2, 2, 2, 2, 2})},
      {"more tied nodes than the capacity",
       cat(cat({3, 3, 3, 3, 3, 3}, {3, 3, 3, 3, 3, 3}), super),
       {3, 1, 1, 3, 1, 1, 0, 0, 0}, 11, -1, 0, {}},
  };
  for (const TieCase& c : cases) {
    TemporaryPrintFile print("kmb_ties");
    const int nnp = static_cast<int>(c.nboun.size()) / 6;
    std::vector<std::int32_t> mmceq(64, 0), mpmceq(16, 0), msc(6 * nnp, -1), madof(nnp + 1);
    std::vector<double> ttcc(64, -9.0);
    // nceq goes in as the capacity and comes back as the number of equations built.
    int nceq = c.capacity, ierr = 0;
    KMBCEQ(nceq, mmceq.data(), mpmceq.data(), ttcc.data(), msc.data(), madof.data(), nnp,
           c.nboun.data(), c.ceqdat.data(), kUnitPrint, ierr);
    EXPECT_EQ(ierr, c.ierr) << c.what;
    // Six equations fill mpmceq[0] to mpmceq[6], so index 7 would be the first entry written for
    // the second tied node.
    if (c.ierr != 0) {
      EXPECT_EQ(print.text(), "*** ERROR IN KMBCEQ ***\n") << c.what;
      EXPECT_EQ(mpmceq[7], 0) << c.what;  // nothing written beyond the capacity
      continue;
    }
    EXPECT_EQ(nceq, c.nceq) << c.what;
    EXPECT_EQ(msc, c.msc) << c.what;
    // One-based end pointer: two nodes give 13.
    EXPECT_EQ(madof[nnp], 6 * nnp + 1) << c.what;
  }
}

TEST(SuperElementTies, RigidLinkTiesTheNodeThroughItsLeverArm) {
  // Node 1 tied to master node 2 with the arm (0, dy, dz); dofs 1-6 and 7-12.
  const double dy = 0.3, dz = -0.7;
  std::vector<std::int32_t> mpmceq(7, 0), mmceq(16, 0), madof = {1, 7, 13};
  std::vector<double> ttcc(16, 0.0);
  // The start of the first equation is the caller's to set; the routine appends the end of each
  // equation after it.
  mpmceq[0] = 1;
  int count = 0, ierr = 0;
  KMB_RigLink(1, 2, count, mpmceq.data(), mmceq.data(), ttcc.data(), madof.data(), dy, dz, 0,
              ierr);
  EXPECT_EQ(count, 6);
  // The six equations have 4, 3, 3, 2, 2 and 2 terms, 16 in all, so the last pointer is 17.
  EXPECT_EQ(mpmceq, (std::vector<std::int32_t>{1, 5, 8, 11, 13, 15, 17}));
  // ux = ux(m) + dz ry(m) - dy rz(m); uy = uy(m) - dz rx(m); uz = uz(m) + dy rx(m).
  EXPECT_EQ(mmceq, (std::vector<std::int32_t>{1, 7, 11, 12, 2, 8, 10, 3, 9, 10, 4, 10, 5, 11,
                                              6, 12}));
  // The tied dof comes first in each equation with a 0, followed by the master's factors: for ux
  // 0, 1, -0.7, -0.3.
  EXPECT_EQ(ttcc, (std::vector<double>{0, 1, dz, -dy, 0, 1, -dz, 0, 1, dy, 0, 1, 0, 1, 0, 1}));
}

}  // namespace
}  // namespace zanto
