// Element vectors between global, node and element axes with end
// eccentricities, copies and products of element vectors, the unloading
// test and plastic increments of nonlinear springs, and the force
// increments that dependent dofs pass to their masters.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "analysis/nonlinear/dependency_reactions.h"
#include "analysis/nonlinear/element_vector_transforms.h"
#include "analysis/nonlinear/spring_unloading.h"
#include "base/process_records.h"
#include "base/views.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using I32 = std::int32_t;
using Vec = std::vector<double>;
using M3 = std::array<double, 9>;

// A rotation (rows the local axes, stored by columns) from three angles.
M3 rotation(double a, double b, double c) {
  const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
  const double cc = std::cos(c), sc = std::sin(c);
  // R = Rz(a) Ry(b) Rx(c), element (i, j) at i + 3 j.
  const double r[3][3] = {{ca * cb, ca * sb * sc - sa * cc, ca * sb * cc + sa * sc},
                          {sa * cb, sa * sb * sc + ca * cc, sa * sb * cc - ca * sc},
                          {-sb, cb * sc, cb * cc}};
  M3 t{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) t[i + 3 * j] = r[i][j];
  return t;
}

// y = T x (transpose false) or T' x.
std::array<double, 3> apply(const double* t, const double* x, bool transpose = false) {
  std::array<double, 3> y{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) y[i] += (transpose ? t[j + 3 * i] : t[i + 3 * j]) * x[j];
  return y;
}

double dot(const Vec& a, const Vec& b) {
  double s = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) s += a[i] * b[i];
  return s;
}

// One element of three nodes (a rigid-link style record): TROT entry 1,
// eccentricities at nodes 1 and 3.
struct Element {
  std::vector<I32> mpmnpc{1, 4};
  std::vector<I32> melecc;
  Vec ecc;
  M3 t = rotation(0.3, -0.7, 1.1);
};

Element element(bool eccentric) {
  Element e;
  e.melecc = eccentric ? std::vector<I32>{2, 0, 1} : std::vector<I32>{0, 0, 0};
  // E_1 a skew matrix (an offset vector), E_2 a general one.
  e.ecc = {0.0, 0.4, -0.2, -0.4, 0.0, 0.9, 0.2, -0.9, 0.0,
           1.5, -0.3, 0.7, 0.2, 2.5, -1.1, 0.6, 0.8, -0.4};
  return e;
}

TEST(ElementVectorTransforms, GlobalToLocalAndBack) {
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (bool eccentric : {false, true}) {
    SCOPED_TRACE(eccentric ? "with eccentricities" : "without eccentricities");
    const Element e = element(eccentric);
    for (int trial = 0; trial < 5; ++trial) {
      Vec g(18), l(18), lg(18), gl(18), back(18);
      for (double& x : g) x = u(gen);
      for (double& x : l) x = u(gen);
      int ierr = 0;
      TGLVEC(1, e.mpmnpc.data(), e.melecc.data(), e.ecc.data(), e.t.data(), g.data(), lg.data(),
             6, ierr);
      TLGVEC(1, e.mpmnpc.data(), e.melecc.data(), e.ecc.data(), e.t.data(), l.data(), gl.data(),
             6, ierr);
      ASSERT_EQ(ierr, 0);
      // The transformations are each other's transpose: work agrees.
      EXPECT_NEAR(dot(lg, l), dot(g, gl), 1e-13);
      // Node 2 (no eccentricity): its triples are T g.
      for (int p : {6, 9}) {
        const auto tg = apply(e.t.data(), g.data() + p);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(lg[p + i], tg[i], 1e-14);
      }
      // Node 1 with E_2: the translation is T (u + E_2 theta).
      if (eccentric) {
        const auto et = apply(e.ecc.data() + 9, g.data() + 3);
        const std::array<double, 3> moved = {g[0] + et[0], g[1] + et[1], g[2] + et[2]};
        const auto tm = apply(e.t.data(), moved.data());
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(lg[i], tm[i], 1e-14);
      }
      if (!eccentric) {
        TLGVEC(1, e.mpmnpc.data(), e.melecc.data(), e.ecc.data(), e.t.data(), lg.data(),
               back.data(), 6, ierr);
        for (int i = 0; i < 18; ++i) EXPECT_NEAR(back[i], g[i], 1e-14) << i;
      }
    }
  }
}

TEST(ElementVectorTransforms, TwelveValueVectorWithEndEccentricities) {
  const M3 t = rotation(-0.4, 0.2, 0.9);
  const M3 e1 = {0.0, 0.5, 0.1, -0.5, 0.0, 0.3, -0.1, -0.3, 0.0};
  const M3 e2 = {1.0, 0.2, 0.0, 0.3, 1.0, 0.4, 0.0, -0.2, 1.0};
  std::array<double, 12> v{};
  for (int i = 0; i < 12; ++i) v[i] = 0.1 * (i + 1) - 0.55;
  struct Case {
    int f1, f2;
  };
  for (const Case c : {Case{0, 0}, Case{1, 0}, Case{0, 2}, Case{-1, 1}}) {
    SCOPED_TRACE(std::to_string(c.f1) + " " + std::to_string(c.f2));
    std::array<double, 12> x = v, w{};
    if (c.f1 != 0) {
      const auto d = apply(e1.data(), v.data() + 3);
      for (int i = 0; i < 3; ++i) x[i] += d[i];
    }
    if (c.f2 != 0) {
      const auto d = apply(e2.data(), v.data() + 9);
      for (int i = 0; i < 3; ++i) x[6 + i] += d[i];
    }
    std::array<double, 12> expected{};
    for (int p = 0; p < 12; p += 3) {
      const auto y = apply(t.data(), x.data() + p);
      for (int i = 0; i < 3; ++i) expected[p + i] = y[i];
    }
    TGL12E(c.f1, c.f2, t.data(), e1.data(), e2.data(), v.data(), w.data());
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(w[i], expected[i], 1e-15) << i;
    // In place gives the same.
    std::array<double, 12> same = v;
    TGL12E(c.f1, c.f2, t.data(), e1.data(), e2.data(), same.data(), same.data());
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(same[i], expected[i], 1e-15) << i;
  }
}

TEST(ElementVectorTransforms, NodeAxesToGlobalCopiesAndProducts) {
  const M3 t1 = rotation(0.5, 0.1, -0.2), t2 = rotation(-1.0, 0.4, 0.3);
  std::array<double, 12> v{};
  for (int i = 0; i < 12; ++i) v[i] = 1.0 + i;
  struct Case {
    int m, flag;
    bool first, second;  // which half is turned
  };
  for (const Case c : {Case{1, 1, true, true}, Case{1, 0, true, false}, Case{0, 1, false, true},
                       Case{0, 0, false, false}}) {
    std::array<double, 12> w = v;
    int ierr = 0;
    TSGV01(c.m, c.flag, w.data(), t1.data(), t2.data(), ierr);
    EXPECT_EQ(ierr, 0);
    for (int p = 0; p < 12; p += 3) {
      const bool turned = p < 6 ? c.first : c.second;
      const auto y = apply(p < 6 ? t1.data() : t2.data(), v.data() + p, true);
      for (int i = 0; i < 3; ++i) EXPECT_NEAR(w[p + i], turned ? y[i] : v[p + i], 1e-14);
    }
  }

  // Element 2 of two nodes among three elements: 12 values.
  const std::vector<I32> mpmnpc = {1, 2, 4, 7};
  Vec a(12), b(12, 9.0);
  for (int i = 0; i < 12; ++i) a[i] = i - 5.5;
  ELVCPY(2, mpmnpc.data(), a.data(), b.data(), 0);
  EXPECT_EQ(b, a);
  ELVCPY(2, mpmnpc.data(), a.data(), b.data(), -1);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(b[i], -a[i]);

  Vec k(144);
  for (int i = 0; i < 144; ++i) k[i] = std::sin(0.1 * i);
  Vec kv(12, 0.0);
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) kv[i] += k[i + 12 * j] * a[j];
  struct Product {
    int sign;
    double start, factor;
  };
  for (const Product p : {Product{1, 2.0, 1.0}, Product{-3, 2.0, -1.0}, Product{0, 2.0, 1.0}}) {
    Vec r(12, p.start);
    ELVMUL(2, mpmnpc.data(), k.data(), a.data(), r.data(), p.sign);
    for (int i = 0; i < 12; ++i)
      EXPECT_NEAR(r[i], (p.sign == 0 ? 0.0 : p.start) + p.factor * kv[i], 1e-12) << i;
  }
}

// ---- Nonlinear springs ---------------------------------------------------------------------

// Material 1 the spring (curves on dofs 1 and 3, material 2 the curve),
// with elastic stiffnesses 2e6; history words of one element from word 1.
struct Spring {
  static constexpr int kMxMapr = 30;
  Vec tmapa = Vec(2 * kMxMapr, 0.0);
  std::vector<I32> melmat{1};
  std::vector<I32> mpelhi{1};
  Vec elhist = Vec(24, 0.0);
  Spring() {
    tmapa[0] = 2.0;  // dof 1: curve material 2
    tmapa[2] = 2.0;  // dof 3
    for (int k = 1; k <= 6; ++k) tmapa[19 + k] = 2.0e6;
    tmapa[kMxMapr + 7] = 1.0;  // curve type
  }
  double& state(int k) { return elhist[4 * (k - 1)]; }
};

using SpringUnloading = TerminalTest;

TEST_F(SpringUnloading, UnloadingTestRunsOnlyAtIterationZeroOnSpringTypes) {
  Spring s;
  Vec ul(12, 0.01), dul(12, 0.002);
  struct Case {
    int type, iter;
    int status;
    std::string printed;
  };
  const std::string refusal = "*** SPUNLO : INCORRECT EL-TYP OR MAT-TYP *** \n";
  const Case cases[] = {
      // Later iterations do not look at the curves.
      {49, 1, 0, ""},
      {48, 3, 0, ""},
      // At iteration 0 a curve goes to its curve routine; a spring that has
      // no state yet does not unload.
      {491, 0, 0, ""},
      // Not a nonlinear spring.
      {15, 0, -1, refusal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " at iteration " + std::to_string(c.iter));
    int answer = 7, ierr = 0;
    printed();
    SPUNLO(1, answer, s.melmat.data(), s.tmapa.data(), Spring::kMxMapr, s.elhist.data(),
           s.mpelhi.data(), ul.data(), dul.data(), c.type, 1.0, c.iter, kUnitTerminalOut, ierr);
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(ierr, c.status);
    const std::string out = printed();
    EXPECT_NE(out.find(c.printed), std::string::npos) << out;
    if (c.status != 0) {
      EXPECT_NE(out.find(refusal), std::string::npos);
    }
  }
  // Without curves nothing is asked and nothing unloads.
  Spring none;
  none.tmapa[0] = none.tmapa[2] = 0.0;
  int answer = 7, ierr = 0;
  SPUNLO(1, answer, none.melmat.data(), none.tmapa.data(), Spring::kMxMapr,
         none.elhist.data(), none.mpelhi.data(), ul.data(), dul.data(), 49, 1.0, 0,
         kUnitTerminalOut, ierr);
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(ierr, 0);
}

TEST(SpringPlasticIncrements, ByCurveStateAndSpringType) {
  // Dof 1 carries the case; dof 3 (state 1, elastic) always gets zeros; the
  // dofs without a curve keep what they held.
  const double k = 2.0e6;
  struct Case {
    const char* name;
    int type;
    double h;              // history word of dof 1
    double du1, du2;       // DUL(1), DUL(7)
    double df1, df2;       // TDFLE(1), TDFLE(7)
    double up1, up2;       // DUPL(1), DUPL(7) expected
  };
  const double sp301 = sp(3.01);
  const Case cases[] = {
      {"plastic two-node: relative at end 2", 49, 2.0, -0.001, 0.004, -400.0, 600.0, 0.0,
       (0.004 - 600.0 / k) - (-0.001 + 400.0 / k)},
      {"plastic two-node, elastic part beyond the increment", 491, -2.0, 0.0001, 0.004, 800.0,
       600.0, 0.0, (0.004 - 600.0 / k) - 0.0001},
      {"hyper-elastic past the first segment", 49, 3.1, -0.001, 0.004, -400.0, 600.0, 0.0,
       (0.004 - 600.0 / k) - (-0.001 + 400.0 / k)},
      {"hyper-elastic at 3.01", 49, sp301, -0.001, 0.004, -400.0, 600.0, 0.0, 0.0},
      {"hyper-elastic at 3.0", 491, 3.0, -0.001, 0.004, -400.0, 600.0, 0.0, 0.0},
      {"elastic", 49, 1.0, -0.001, 0.004, -400.0, 600.0, 0.0, 0.0},
      {"unloading", 49, -4.0, -0.001, 0.004, -400.0, 600.0, 0.0, 0.0},
      {"one node plastic", 48, 2.0, 0.003, 0.0, 5000.0, 0.0, 0.003 - 5000.0 / k, 99.0},
      {"one node, no limit on the elastic part", 48, 3.2, 0.0001, 0.0, 5000.0, 0.0,
       0.0001 - 5000.0 / k, 99.0},
      {"one node at 3.01", 48, sp301, 0.003, 0.0, 5000.0, 0.0, 0.0, 99.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Spring s;
    s.state(1) = c.h;
    s.state(3) = 1.0;
    Vec dul(12, 0.0), dfle(12, 0.0), dupl(12, 99.0);
    dul[0] = c.du1;
    dul[6] = c.du2;
    dfle[0] = c.df1;
    dfle[6] = c.df2;
    dul[2] = dul[8] = 0.5;
    int ierr = 0;
    SPRPLA(1, s.melmat.data(), s.tmapa.data(), dfle.data(), Spring::kMxMapr, s.elhist.data(),
           s.mpelhi.data(), dul.data(), dupl.data(), c.type, 6, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(dupl[0], c.up1, 1e-15);
    EXPECT_NEAR(dupl[6], c.up2, 1e-15);
    EXPECT_EQ(dupl[2], 0.0);
    EXPECT_EQ(dupl[8], c.type == 48 ? 99.0 : 0.0);
    EXPECT_EQ(dupl[1], 99.0);
    EXPECT_EQ(dupl[7], 99.0);
  }
}

TEST(SpringPlasticIncrements, PileSoilSpringsUnderSoilUnloadingOption) {
  const std::vector<I32> mel2pi = {0, 0, 3, 1, -1, 0};
  struct Case {
    int iel, option, expected;
  };
  for (const Case c : {Case{2, -1, 1}, Case{2, 0, 0}, Case{2, 1, 0}, Case{1, -1, 0},
                       Case{3, -1, 0}}) {
    EXPECT_EQ(PILUNL(c.iel, mel2pi.data(), c.option), c.expected)
        << c.iel << " " << c.option;
  }
}

// ---- Dependent dofs ------------------------------------------------------------------

// Three nodes: masters 1 and 2 at the ends of a beam, node 3 its mid-length
// slave whose translations follow the masters by half each.
class DependencyReactions : public TerminalTest {
 protected:
  void SetUp() override {
    saved_ = process_records();
    unitcm().LPU = kUnitTerminalOut;
  }
  void TearDown() override { process_records() = saved_; }
  ProcessRecords saved_;
};

TEST_F(DependencyReactions, SlaveForcesGoToTheirMastersByTheCoefficients) {
  // MTCEQ: node 3 with translations 1-3 dependent; node 2 with no flag.
  const std::vector<I32> mtceq = {2, 0, 0, 0, 0, 0, 0, 0, 3, 0, 1, 1, 1, 0, 0, 0};
  // Equations of the translations of node 3: slave dof, then the masters'
  // dofs with 1/2 each; a fourth, constant-only equation (no masters).
  std::vector<I32> mpmceq = {1, 4, 7, 10};
  std::vector<I32> mmceq = {13, 1, 7, 14, 2, 8, 15, 3, 9};
  Vec ttcc = {0.0, 0.5, 0.5, 0.0, 0.5, 0.5, 0.0, 0.5, 0.5};
  const std::vector<I32> mnt = {0, 0, 0};
  const M3 trot{};
  Vec dreac(18, 0.0);
  const double f[3] = {100.0, -40.0, 8.0};
  for (int i = 0; i < 3; ++i) dreac[12 + i] = f[i];
  sizcom().NLDP = 2;
  sizcom().NCEQ = 3;
  int ierr = 0;
  REACSL(mmceq.data(), mnt.data(), mpmceq.data(), mtceq.data(), trot.data(), ttcc.data(),
         dreac.data(), ierr);
  EXPECT_EQ(ierr, 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(dreac[i], f[i] / 2);
    EXPECT_EQ(dreac[6 + i], f[i] / 2);
  }
  for (int i = 3; i < 6; ++i) EXPECT_EQ(dreac[i], 0.0);

  // With node axes, the slave's force is taken in them first.
  const std::vector<I32> turned = {0, 0, 1};
  const M3 t = rotation(0.2, 0.5, -0.3);
  Vec d2(18, 0.0);
  for (int i = 0; i < 3; ++i) d2[12 + i] = f[i];
  REACSL(mmceq.data(), turned.data(), mpmceq.data(), mtceq.data(), t.data(), ttcc.data(),
         d2.data(), ierr);
  const auto local = apply(t.data(), f);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(d2[i], local[i] / 2, 1e-12);

  // A constant-only dependency moves nothing.
  const std::vector<I32> one = {3, 0, 1, 0, 0, 0, 0, 0};
  std::vector<I32> mp1 = {1, 2};
  std::vector<I32> mm1 = {13};
  Vec tt1 = {0.25};
  Vec d3(18, 0.0);
  d3[12] = 50.0;
  sizcom().NLDP = 1;
  sizcom().NCEQ = 1;
  REACSL(mm1.data(), mnt.data(), mp1.data(), one.data(), trot.data(), tt1.data(), d3.data(),
         ierr);
  EXPECT_EQ(ierr, 0);
  Vec expected(18, 0.0);
  expected[12] = 50.0;
  EXPECT_EQ(d3, expected);
}

TEST_F(DependencyReactions, MoreFlagsThanConstraintEquationsAreRefused) {
  const std::vector<I32> mtceq = {3, 0, 1, 1, 0, 0, 0, 0};
  std::vector<I32> mpmceq = {1, 3};
  std::vector<I32> mmceq = {13, 1};
  Vec ttcc = {0.0, 1.0};
  const std::vector<I32> mnt = {0, 0, 0};
  const M3 trot{};
  Vec dreac(18, 0.0);
  sizcom().NLDP = 1;
  sizcom().NCEQ = 1;
  printed();
  int ierr = 0;
  REACSL(mmceq.data(), mnt.data(), mpmceq.data(), mtceq.data(), trot.data(), ttcc.data(),
         dreac.data(), ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(),
            "*** REACSL : ERROR IN NO OF CONSTRAINT EQUATIONS\n"
            "    ICEQ =       2\n"
            "    NCEQ =       1\n");
}

}  // namespace
}  // namespace zanto
