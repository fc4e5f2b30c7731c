// Small frames of classic beams through the whole element path: each element
// matrix comes from the classic beam driver, is added to the system with
// MADDEM and solved with MSOLVE, and the displacements and negative pivots
// are compared with beam theory computed here from the model's own numbers:
// a cantilever under end loads (one element is exact, shear flexibility
// included), the P-delta amplification of a beam-column in compression and
// in tension, the Euler loads of a pinned column and of a cantilever as the
// points where the first negative pivot appears, the fixed-end loads of a
// uniform load, and an end release.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

#include "elements/beam/classic/classic_beam_driver.h"
#include "linalg/element_assembly.h"
#include "linalg/equation_system.h"
#include "linalg/solver_interface.h"
#include "linalg/system_setup.h"
#include "model/axis_transformations.h"
#include "support/classic_beam_model.h"

namespace zanto {
namespace {

using I32 = std::int32_t;
using IVec = std::vector<I32>;
using ClassicBeamFramesVec = std::vector<double>;

constexpr I32 kLpu = 6;
constexpr I32 kSkyline = 1;
constexpr I32 kSparse = 2;
constexpr double kClassicBeamFramesPi = std::numbers::pi;

I32 dof(int node, int k) { return 6 * (node - 1) + k; }

// The solved frame: status, negative pivots of the factorisation and the
// displacements by dof.
struct Solution {
  I32 ierr = 0;
  I32 kount = -1;
  ClassicBeamFramesVec u;
  std::string failure;
};

// Asks every element of the model for its matrix (and, with element_loads,
// adds its load vector DQL in global axes), adds the nodal loads (6 per
// node) and solves with the solver ISOLVR; the dofs in FIXED are held.
Solution solve(ClassicBeamModel& m, const IVec& fixed, const ClassicBeamFramesVec& nodal_loads,
               I32 isolvr, bool element_loads = false) {
  Solution s;
  const I32 nnp = m.nnp(), nel = m.nel(), ndof = 6 * nnp;
  IVec madof, msc(ndof, 1), mpmceq{1}, mmceq{0}, meqn(ndof, 0), mpar(25, 0);
  ClassicBeamFramesVec ttcc{0.0};
  for (I32 n = 0; n <= nnp; ++n) madof.push_back(6 * n + 1);
  for (I32 d : fixed) msc[d - 1] = 0;
  mpar[0] = nnp;
  mpar[1] = nel;
  mpar[2] = ndof;
  IVec msol(std::size_t(400) * ndof + 2000, 0);
  I32 length = I32(msol.size());
  MPRASS(isolvr, msol.data(), length, m.ia("MNPEX"), madof.data(), m.ia("MPMNPC"), m.ia("MNPC"),
         msc.data(), mpmceq.data(), mmceq.data(), mpar.data(), meqn.data(), kLpu, s.ierr);
  if (s.ierr != 0) {
    s.failure = "MPRASS";
    return s;
  }
  msol.resize(length);
  const I32 neq = mpar[10];
  ClassicBeamFramesVec sm(mpar[11], 0.0), b(neq, 0.0);
  IVec list(kMaxElementDofs, 0);
  for (int e = 1; e <= nel; ++e) {
    int nd = 0, err = 0;
    std::array<double, 144> ek{};
    EL01ST(m.iw(), m.rw(), e, 0, 1, nd, ek.data(), err);
    if (err != 0) {
      s.ierr = err;
      s.failure = "EL01ST of element " + std::to_string(e);
      return s;
    }
    MADDEM(isolvr, ek.data(), ttcc.data(), mpar.data(), madof.data(), meqn.data(),
           m.ia("MPMNPC"), m.ia("MNPC"), mpmceq.data(), mmceq.data(), msol.data(), e, 12, kLpu,
           0, sm.data(), b.data(), s.ierr);
    if (element_loads) {
      std::array<double, 12> global{};
      TRAFM6(0, 0, m.trot(e), nullptr, nullptr, m.vec("DQL", e), global.data());
      ADDEV(global.data(), ttcc.data(), mpar.data(), madof.data(), meqn.data(), m.ia("MPMNPC"),
            m.ia("MNPC"), mpmceq.data(), mmceq.data(), e, 12, kLpu, b.data(), list.data(),
            s.ierr);
    }
  }
  for (I32 n = 1; n <= nnp; ++n) {
    ADDNV(&nodal_loads[6 * (n - 1)], ttcc.data(), mpar.data(), madof.data(), meqn.data(),
          mpmceq.data(), mmceq.data(), n, kLpu, b.data(), s.ierr);
  }
  if (s.ierr != 0) {
    s.failure = "assembly";
    return s;
  }
  ClassicBeamFramesVec rwork(std::max(MSOLWS(isolvr, msol.data()), 0) + 1);
  const double eps = 1e-20;
  I32 ieqerr = 0;
  double ratio = 0.0, detlog = 0.0;
  MSOLVE(isolvr, 3, msol.data(), ieqerr, sm.data(), b.data(), rwork.data(), &eps, neq, neq, 1,
         s.kount, ratio, detlog, kLpu, s.ierr);
  s.u.assign(ndof, 0.0);
  GETEVC(b.data(), ttcc.data(), mpmceq.data(), mmceq.data(), meqn.data(), 1.0, 1.0, ndof,
         s.u.data());
  return s;
}

IVec node_dofs(int node, std::initializer_list<int> ks) {
  IVec d;
  for (int k : ks) d.push_back(dof(node, k));
  return d;
}

// A local 3-vector of element e in global components.
P3 to_global(ClassicBeamModel& m, int e, const P3& local) {
  const auto axes = m.frame(e);
  P3 g{};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) g[j] += axes[i][j] * local[i];
  return g;
}
// A global 3-vector in element e's axes.
P3 to_local(ClassicBeamModel& m, int e, const P3& global) {
  const auto axes = m.frame(e);
  P3 l{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) l[i] += axes[i][j] * global[j];
  return l;
}

const char* solver_name(I32 isolvr) { return isolvr == kSkyline ? "skyline" : "sparse"; }

using ClassicBeamFrames = ClassicBeamTest;

// ------------------------------------------------------------- cantilever

// One element from node 1 (fixed) to node 2 along DIRECTION, tip load of six
// local components; the tip displacements in local axes.
std::array<double, 6> cantilever_tip(const P3& direction, const BeamSection& section,
                                     const std::array<double, 6>& load, I32 isolvr,
                                     double& length) {
  ClassicBeamModel m({{0.0, 0.0, 0.0}, direction}, {{1, 2}});
  m.set_section(section);
  length = m.length(1);
  ClassicBeamFramesVec loads(12, 0.0);
  const P3 f = to_global(m, 1, {load[0], load[1], load[2]});
  const P3 mo = to_global(m, 1, {load[3], load[4], load[5]});
  for (int i = 0; i < 3; ++i) {
    loads[6 + i] = f[i];
    loads[9 + i] = mo[i];
  }
  const Solution s = solve(m, node_dofs(1, {1, 2, 3, 4, 5, 6}), loads, isolvr);
  EXPECT_EQ(s.ierr, 0) << s.failure;
  EXPECT_EQ(s.kount, 0);
  std::array<double, 6> tip{};
  if (s.u.empty()) return tip;
  const P3 t = to_local(m, 1, {s.u[6], s.u[7], s.u[8]});
  const P3 r = to_local(m, 1, {s.u[9], s.u[10], s.u[11]});
  for (int i = 0; i < 3; ++i) {
    tip[i] = t[i];
    tip[3 + i] = r[i];
  }
  return tip;
}

TEST_F(ClassicBeamFrames, OneElementCantileverIsExact) {
  const BeamMaterial mat;
  const double g = mat.g();
  BeamSection slender;
  BeamSection deep = slender;
  deep.shear_z = 4.0e-3;
  deep.shear_y = 6.0e-3;
  struct Case {
    const char* name;
    std::array<double, 6> load;  // local tip load
  };
  const Case cases[] = {
      {"force along y", {0, -2.0e4, 0, 0, 0, 0}}, {"force along z", {0, 0, 3.0e4, 0, 0, 0}},
      {"moment about z", {0, 0, 0, 0, 0, 5.0e4}}, {"moment about y", {0, 0, 0, 0, -4.0e4, 0}},
      {"axial force", {6.0e5, 0, 0, 0, 0, 0}},    {"torsion", {0, 0, 0, 7.0e3, 0, 0}},
  };
  const P3 directions[] = {{4.0, 0.0, 0.0}, {1.0, 2.0, 2.0}, {0.0, 0.0, 3.0}};
  for (I32 isolvr : {kSkyline, kSparse}) {
    for (const BeamSection& sec : {slender, deep}) {
      for (const P3& dir : directions) {
        for (const Case& c : cases) {
          SCOPED_TRACE(std::string(solver_name(isolvr)) + ", " + c.name +
                       (sec.shear_z > 0 ? ", with shear areas" : "") + ", direction " +
                       std::to_string(dir[0]) + " " + std::to_string(dir[1]) + " " +
                       std::to_string(dir[2]));
          double l = 0.0;
          const auto tip = cantilever_tip(dir, sec, c.load, isolvr, l);
          const double eiy = mat.e * sec.iy, eiz = mat.e * sec.iz;
          const auto& q = c.load;
          // Shear deflection only where a shear area is given.
          const double shy = sec.shear_z > 0 ? q[1] * l / (g * sec.shear_z) : 0.0;
          const double shz = sec.shear_y > 0 ? q[2] * l / (g * sec.shear_y) : 0.0;
          const std::array<double, 6> expected = {
              q[0] * l / (mat.e * sec.area),
              q[1] * l * l * l / (3 * eiz) + shy + q[5] * l * l / (2 * eiz),
              q[2] * l * l * l / (3 * eiy) + shz - q[4] * l * l / (2 * eiy),
              q[3] * l / (g * sec.torsion),
              -q[2] * l * l / (2 * eiy) + q[4] * l / eiy,
              q[1] * l * l / (2 * eiz) + q[5] * l / eiz,
          };
          double scale = 0.0;
          for (double v : expected) scale = std::max(scale, std::abs(v));
          for (int i = 0; i < 6; ++i) EXPECT_NEAR(tip[i], expected[i], 1e-9 * scale) << i + 1;
        }
      }
    }
  }
  EXPECT_EQ(printed(), "");
}

// ----------------------------------------------------------------- P-delta

// A cantilever column along x with the end forces of an axial force N
// (compression positive) in its force record: the stiffness then carries the
// exact beam-column functions, and a tip force H across it deflects the tip
// by H (tan kL - kL) / (N k) in compression and H (kL - tanh kL) / (|N| k) in
// tension, k = sqrt(|N| / EI).
TEST_F(ClassicBeamFrames, BeamColumnAmplifiesLateralDeflection) {
  const BeamMaterial mat;
  const BeamSection sec;
  struct Case {
    const char* name;
    double ratio;  // N over the element's Euler load of the bending plane
    int plane;     // 2: force along y (Iz), 3: along z (Iy)
  };
  const Case cases[] = {
      {"compression, y plane", 0.15, 2}, {"compression, z plane", 0.2, 3},
      {"tension, y plane", -0.6, 2},     {"tension, z plane", -2.0, 3},
  };
  for (I32 isolvr : {kSkyline, kSparse}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(solver_name(isolvr)) + ", " + c.name);
      ClassicBeamModel m({{0.0, 0.0, 0.0}, {5.0, 0.0, 0.0}}, {{1, 2}});
      m.set_section(sec);
      const double l = m.length(1);
      const double ei = mat.e * (c.plane == 2 ? sec.iz : sec.iy);
      const double n = c.ratio * kClassicBeamFramesPi * kClassicBeamFramesPi * ei / (l * l);
      double* f = m.vec("TFLE", 1);
      f[0] = n;
      f[6] = -n;
      const double h = 1.0e3;
      ClassicBeamFramesVec loads(12, 0.0);
      loads[6 + c.plane - 1] = h;
      const Solution s = solve(m, node_dofs(1, {1, 2, 3, 4, 5, 6}), loads, isolvr);
      ASSERT_EQ(s.ierr, 0) << s.failure;
      const double k = std::sqrt(std::abs(n) / ei), kl = k * l;
      const double expected = n > 0 ? h * (std::tan(kl) - kl) / (n * k)
                                    : h * (kl - std::tanh(kl)) / (-n * k);
      EXPECT_NEAR(s.u[6 + c.plane - 1], expected, 1e-6 * std::abs(expected));
      // The first-order deflection lies on the other side of the result.
      const double linear = h * l * l * l / (3 * ei);
      EXPECT_EQ(s.u[6 + c.plane - 1] > linear, n > 0);
    }
  }
}

// ------------------------------------------------------------ Euler loads

// The first negative pivot appears when the axial compression passes the
// Euler load of the column's weaker plane: pi^2 EI / L^2 for a pinned
// column, pi^2 EI / (4 L^2) for a cantilever.
TEST_F(ClassicBeamFrames, FirstNegativePivotAtTheEulerLoad) {
  const BeamMaterial mat;
  const BeamSection sec;  // Iz < Iy: the y plane buckles first
  struct Case {
    const char* name;
    IVec fixed;
    double euler_factor;  // of pi^2 EIz / L^2
  };
  const Case cases[] = {
      {"pinned column", {dof(1, 1), dof(1, 2), dof(1, 3), dof(1, 6), dof(2, 1), dof(2, 2)}, 1.0},
      {"cantilever", node_dofs(1, {1, 2, 3, 4, 5, 6}), 0.25},
  };
  for (I32 isolvr : {kSkyline, kSparse}) {
    for (const Case& c : cases) {
      for (double share : {0.99, 1.01}) {
        SCOPED_TRACE(std::string(solver_name(isolvr)) + ", " + c.name + ", share " +
                     std::to_string(share));
        ClassicBeamModel m({{0.0, 0.0, 0.0}, {0.0, 0.0, 6.0}}, {{1, 2}});
        m.set_section(sec);
        const double l = m.length(1);
        const double p = share * c.euler_factor * kClassicBeamFramesPi * kClassicBeamFramesPi *
                         mat.e * sec.iz / (l * l);
        double* f = m.vec("TFLE", 1);
        f[0] = p;
        f[6] = -p;
        const Solution s = solve(m, c.fixed, ClassicBeamFramesVec(12, 0.0), isolvr);
        ASSERT_EQ(s.ierr, 0) << s.failure;
        EXPECT_EQ(s.kount, share < 1.0 ? 0 : 1);
      }
    }
  }
}

// ------------------------------------------------------- distributed loads

// A uniform load q across the element gives the fixed-end forces qL/2 and
// moments qL^2/12 on the first iteration; a cantilever loaded so deflects
// qL^4 / (8 EI) and turns by qL^3 / (6 EI) at its tip.
TEST_F(ClassicBeamFrames, UniformLoadGivesFixedEndMoments) {
  const BeamMaterial mat;
  const BeamSection sec;
  struct Case {
    const char* name;
    int component;  // 2 local y, 3 local z
    bool global;    // the load given in global axes
  };
  const Case cases[] = {{"local y", 2, false}, {"local z", 3, false}, {"global y", 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClassicBeamModel m({{0.0, 0.0, 0.0}, {3.0, 4.0, 0.0}}, {{1, 2}});
    m.set_section(sec);
    const double l = m.length(1);
    const double q = -1.5e4;
    P3 local{};
    local[c.component - 1] = q;
    const P3 given = c.global ? to_global(m, 1, local) : local;
    double* dl = m.dloadi(1);
    for (int i = 0; i < 3; ++i) dl[i] = dl[3 + i] = given[i];
    if (!c.global) m.in("MLOTYP", 1) = 1;  // a local load

    const Solution s =
        solve(m, node_dofs(1, {1, 2, 3, 4, 5, 6}), ClassicBeamFramesVec(12, 0.0), kSkyline, true);
    ASSERT_EQ(s.ierr, 0) << s.failure;
    const double* dql = m.vec("DQL", 1);
    // Moment about z for a load along y, about -y for a load along z.
    const double sign = c.component == 2 ? 1.0 : -1.0;
    const int rot = c.component == 2 ? 6 : 5;
    ClassicBeamFramesVec expected(12, 0.0);
    expected[c.component - 1] = expected[6 + c.component - 1] = q * l / 2;
    expected[rot - 1] = sign * q * l * l / 12;
    expected[6 + rot - 1] = -sign * q * l * l / 12;
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(dql[i], expected[i], 1e-9 * std::abs(q) * l * l);

    const double ei = mat.e * (c.component == 2 ? sec.iz : sec.iy);
    const P3 tip = to_local(m, 1, {s.u[6], s.u[7], s.u[8]});
    const P3 turn = to_local(m, 1, {s.u[9], s.u[10], s.u[11]});
    const double w = q * l * l * l * l / (8 * ei);
    EXPECT_NEAR(tip[c.component - 1], w, 1e-9 * std::abs(w));
    EXPECT_NEAR(turn[rot - 4], sign * q * l * l * l / (6 * ei), 1e-9 * std::abs(w / l));
  }
}

// Releasing the rotation about z at end 2 takes the end moment out of the
// loads (propped-beam values 5qL/8, qL^2/8 at end 1, 3qL/8 at end 2) and the
// rotation out of the matrix.
TEST_F(ClassicBeamFrames, EndReleaseRemovesTheMomentAtTheHinge) {
  ClassicBeamModel m({{0.0, 0.0, 0.0}, {4.0, 0.0, 0.0}}, {{1, 2}});
  const double l = m.length(1);
  const double q = 2.0e4;
  double* dl = m.dloadi(1);
  dl[1] = dl[4] = q;
  m.in("MLOTYP", 1) = 1;
  m.in("MELFIX", 2) = 111110;
  int nd = 0, err = 0;
  std::array<double, 144> ek{};
  EL01ST(m.iw(), m.rw(), 1, 0, 1, nd, ek.data(), err);
  ASSERT_EQ(err, 0);
  const double* dql = m.vec("DQL", 1);
  const double tol = 1e-9 * q * l * l;
  EXPECT_NEAR(dql[1], 5 * q * l / 8, tol);
  EXPECT_NEAR(dql[5], q * l * l / 8, tol);
  EXPECT_NEAR(dql[7], 3 * q * l / 8, tol);
  EXPECT_EQ(dql[11], 0.0);
  for (int i = 1; i <= 12; ++i) {
    EXPECT_EQ(ek[(i - 1) + 12 * 11], 0.0) << i;
    EXPECT_EQ(ek[11 + 12 * (i - 1)], 0.0) << i;
  }
  // The released element still carries the force at the hinge with the
  // propped stiffness 3 EI / L^3 (not 12 EI / L^3).
  const double ei = m.material().e * m.section().iz;
  EXPECT_NEAR(ek[7 + 12 * 7], 3 * ei / (l * l * l), 1e-9 * ei / (l * l * l));
}

// Two collinear members between fixed ends with a hinge at the middle node
// (the first member's end 2 released about z): each member holds the middle
// node as a cantilever whose tip may turn, 3 EI / L^3 each, so a force P at
// the hinge deflects it by P L^3 / (6 EI); without the release the node
// cannot turn and the deflection is P L^3 / (24 EI).
TEST_F(ClassicBeamFrames, HingedFrameDeflection) {
  for (I32 isolvr : {kSkyline, kSparse}) {
    for (bool hinge : {true, false}) {
      SCOPED_TRACE(std::string(solver_name(isolvr)) + (hinge ? ", hinged" : ", rigid"));
      ClassicBeamModel m({{0.0, 0.0, 0.0}, {3.0, 0.0, 0.0}, {6.0, 0.0, 0.0}}, {{1, 2}, {2, 3}});
      if (hinge) m.in("MELFIX", 2) = 111110;
      ClassicBeamFramesVec loads(18, 0.0);
      const double p = -4.0e4;
      loads[dof(2, 2) - 1] = p;
      IVec fixed = node_dofs(1, {1, 2, 3, 4, 5, 6});
      for (I32 d : node_dofs(3, {1, 2, 3, 4, 5, 6})) fixed.push_back(d);
      const Solution s = solve(m, fixed, loads, isolvr);
      ASSERT_EQ(s.ierr, 0) << s.failure;
      EXPECT_EQ(s.kount, 0);
      const double l = m.length(1), ei = m.material().e * m.section().iz;
      const double expected = p * l * l * l / ((hinge ? 6 : 24) * ei);
      EXPECT_NEAR(s.u[dof(2, 2) - 1], expected, 1e-9 * std::abs(expected));
    }
  }
}

}  // namespace
}  // namespace zanto
