// Solver interface: small frames assembled from 3-D beam element matrices
// through MADDEM and ADDNV and solved through MSOLVE on the skyline solver,
// checked against the equilibrium of the unconstrained dense system and
// against closed-form deflections; the operation codes, the solver codes,
// pivot failures and statistics, negative pivots and the work-space sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "linalg/element_assembly.h"
#include "linalg/solver_interface.h"
#include "linalg/system_setup.h"
#include "numerics/dense_primitives.h"
#include "support/frame_beams.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using namespace frame_beams;

using SolverInterfaceIVec = std::vector<std::int32_t>;
using Vec = std::vector<double>;
using P3 = std::array<double, 3>;

constexpr std::int32_t kSolverInterfaceOut = 6;
constexpr std::int32_t kSkyline = 1;
constexpr std::int32_t kSolverInterfaceSparse = 2;

// ------------------------------------------------------------ beam element

// ------------------------------------------------------------------- frame

struct Dependent {
  std::int32_t dof;
  double c0;
  std::vector<std::pair<std::int32_t, double>> masters;
};

struct SolverInterfaceFrame {
  std::vector<P3> nodes;
  std::vector<std::pair<std::int32_t, std::int32_t>> members;
  std::vector<Section> sections;  // one per member
  SolverInterfaceIVec fixed;      // dofs, 6 per node: 6(n-1) + k
  std::vector<std::pair<std::int32_t, double>> prescribed;
  std::vector<Dependent> dependent;
  std::vector<std::pair<std::int32_t, double>> loads;  // dof, force
};

std::int32_t dof_solver_interface(std::int32_t node, std::int32_t k) { return 6 * (node - 1) + k; }
SolverInterfaceIVec all_dofs(std::int32_t node) {
  SolverInterfaceIVec v;
  for (std::int32_t k = 1; k <= 6; ++k) v.push_back(dof_solver_interface(node, k));
  return v;
}

struct Solved {
  std::int32_t ierr = 0, kount = -1, ieqerr = -1;
  double ratio = 0, detlog = 0;
  SolverInterfaceIVec meqn;
  Vec x, b, kred_full;  // solution, right-hand side, reduced matrix (dense)
  Vec u;                // all dof values
  Vec kfull, f;         // unconstrained dense system
  std::int32_t neq = 0;
};

// Sets up, assembles and solves the frame through the solver interface.
Solved solve(const SolverInterfaceFrame& fr, std::int32_t iflag_plan = 3) {
  const std::int32_t nnod = std::int32_t(fr.nodes.size());
  const std::int32_t nel = std::int32_t(fr.members.size());
  const std::int32_t ndof = 6 * nnod;
  SolverInterfaceIVec madof, msc(ndof, 1), mpmceq{1}, mmceq, mpmnpc{1}, mnpc, mnpex, mpar(25, 0);
  Vec ttcc;
  for (std::int32_t n = 0; n <= nnod; ++n) madof.push_back(6 * n + 1);
  for (std::int32_t n = 1; n <= nnod; ++n) mnpex.push_back(10 * n);
  for (auto [a, b] : fr.members) {
    mnpc.push_back(a);
    mnpc.push_back(b);
    mpmnpc.push_back(std::int32_t(mnpc.size()) + 1);
  }
  for (std::int32_t d : fr.fixed) msc[d - 1] = 0;
  for (auto [d, v] : fr.prescribed) {
    msc[d - 1] = 0;
    mmceq.push_back(d);
    ttcc.push_back(v);
    mpmceq.push_back(std::int32_t(mmceq.size()) + 1);
  }
  for (const Dependent& dp : fr.dependent) {
    msc[dp.dof - 1] = 0;
    mmceq.push_back(dp.dof);
    ttcc.push_back(dp.c0);
    for (auto [m, a] : dp.masters) {
      mmceq.push_back(m);
      ttcc.push_back(a);
    }
    mpmceq.push_back(std::int32_t(mmceq.size()) + 1);
  }
  mpar[0] = nnod;
  mpar[1] = nel;
  mpar[2] = ndof;
  mpar[6] = std::int32_t(mpmceq.size()) - 1;

  Solved r;
  r.meqn.assign(ndof, 0);
  SolverInterfaceIVec msol(ndof, 0);
  std::int32_t len = ndof;
  MPRASS(kSkyline, msol.data(), len, mnpex.data(), madof.data(), mpmnpc.data(), mnpc.data(),
         msc.data(), mpmceq.data(), mmceq.data(), mpar.data(), r.meqn.data(), kSolverInterfaceOut,
         r.ierr);
  if (r.ierr != 0) return r;
  const std::int32_t neq = mpar[10];
  r.neq = neq;

  // Assembly through the interface; the element matrices also go into the
  // unconstrained dense reference.
  Vec sm(mpar[11], 0.0);
  r.b.assign(neq, 0.0);
  r.kfull.assign(std::size_t(ndof) * ndof, 0.0);
  for (std::int32_t e = 1; e <= nel; ++e) {
    const auto [n1, n2] = fr.members[e - 1];
    const Vec em = beam_matrix(fr.nodes[n1 - 1], fr.nodes[n2 - 1], fr.sections[e - 1]);
    MADDEM(kSkyline, em.data(), ttcc.data(), mpar.data(), madof.data(), r.meqn.data(),
           mpmnpc.data(), mnpc.data(), mpmceq.data(), mmceq.data(), msol.data(), e, 12,
           kSolverInterfaceOut, 1, sm.data(), r.b.data(), r.ierr);
    const SolverInterfaceIVec d1 = all_dofs(n1), d2 = all_dofs(n2);
    SolverInterfaceIVec d(d1);
    d.insert(d.end(), d2.begin(), d2.end());
    for (int j = 0; j < 12; ++j)
      for (int i = 0; i < 12; ++i) r.kfull[(d[i] - 1) + std::size_t(d[j] - 1) * ndof] += em[i + 12 * j];
  }
  r.f.assign(ndof, 0.0);
  for (std::int32_t n = 1; n <= nnod; ++n) {
    Vec nv(6, 0.0);
    for (auto [d, v] : fr.loads) {
      if ((d - 1) / 6 + 1 == n) nv[(d - 1) % 6] += v;
    }
    for (int k = 0; k < 6; ++k) r.f[dof_solver_interface(n, k + 1) - 1] = nv[k];
    ADDNV(nv.data(), ttcc.data(), mpar.data(), madof.data(), r.meqn.data(), mpmceq.data(),
          mmceq.data(), n, kSolverInterfaceOut, r.b.data(), r.ierr);
  }
  if (r.ierr != 0) return r;
  r.kred_full.assign(std::size_t(neq) * neq, 0.0);
  SKYFUL(sm.data(), msol.data(), r.kred_full.data(), neq, 1);

  r.x = r.b;
  Vec rwork(std::max(MSOLWS(kSkyline, msol.data()), 1), 0.0);
  const double eps = 1e-20;
  if (iflag_plan == 3) {
    MSOLVE(kSkyline, 3, msol.data(), r.ieqerr, sm.data(), r.x.data(), rwork.data(), &eps, neq, neq,
           1, r.kount, r.ratio, r.detlog, kSolverInterfaceOut, r.ierr);
  } else {
    // Factorise once, then reduce and back-substitute separately.
    for (std::int32_t iflag : {1, 5, 6}) {
      MSOLVE(kSkyline, iflag, msol.data(), r.ieqerr, sm.data(), r.x.data(), rwork.data(), &eps, neq,
             neq, 1, r.kount, r.ratio, r.detlog, kSolverInterfaceOut, r.ierr);
    }
  }
  r.u.assign(ndof, 0.0);
  GETEVC(r.x.data(), ttcc.data(), mpmceq.data(), mmceq.data(), r.meqn.data(), 1.0, 1.0, ndof,
         r.u.data());
  return r;
}

double inf_norm(const Vec& v) {
  double m = 0;
  for (double x : v) m = std::max(m, std::fabs(x));
  return m;
}
double inf_norm(const Vec& a, std::int32_t n) {
  double m = 0;
  for (std::int32_t i = 0; i < n; ++i) {
    double s = 0;
    for (std::int32_t j = 0; j < n; ++j) s += std::fabs(a[i + std::size_t(j) * n]);
    m = std::max(m, s);
  }
  return m;
}

// ||K x - b|| / (||K|| ||x|| + ||b||) of the assembled system.
double reduced_residual(const Solved& s) {
  Vec r(s.b);
  MPRDAB(s.kred_full.data(), s.x.data(), r.data(), s.neq, s.neq, 1, -1);
  for (double& v : r) v = -v;
  return inf_norm(r) / (inf_norm(s.kred_full, s.neq) * inf_norm(s.x) + inf_norm(s.b));
}

// Equilibrium of the unconstrained system at the unknowns: the residual
// K u - f summed onto each free dof from itself and from the dofs that
// depend on it, relative to ||K|| ||u|| + ||f||.
double equilibrium_residual(const SolverInterfaceFrame& fr, const Solved& s) {
  const std::int32_t ndof = std::int32_t(s.u.size());
  Vec r(s.f);
  MPRDAB(s.kfull.data(), s.u.data(), r.data(), ndof, ndof, 1, -1);  // r = f - K u
  Vec at_unknowns(ndof, 0.0);
  SolverInterfaceIVec constrained(ndof, 0);
  for (std::int32_t d : fr.fixed) constrained[d - 1] = 1;
  for (auto [d, v] : fr.prescribed) constrained[d - 1] = 1;
  for (const Dependent& dp : fr.dependent) {
    constrained[dp.dof - 1] = 1;
    for (auto [m, a] : dp.masters) at_unknowns[m - 1] += a * r[dp.dof - 1];
  }
  for (std::int32_t d = 1; d <= ndof; ++d) {
    if (!constrained[d - 1]) at_unknowns[d - 1] += r[d - 1];
  }
  double worst = 0;
  for (std::int32_t d = 1; d <= ndof; ++d) {
    if (!constrained[d - 1]) worst = std::max(worst, std::fabs(at_unknowns[d - 1]));
  }
  return worst / (inf_norm(s.kfull, ndof) * inf_norm(s.u) + inf_norm(s.f));
}

// -------------------------------------------------------------- the frames

// Cantilever along x of n equal members, fixed at node 1.
SolverInterfaceFrame cantilever(int n, double length, const std::vector<double>& e_factor = {}) {
  SolverInterfaceFrame f;
  for (int i = 0; i <= n; ++i) f.nodes.push_back({length * i / n, 0.0, 0.0});
  for (int i = 1; i <= n; ++i) {
    f.members.push_back({i, i + 1});
    Section s;
    if (!e_factor.empty()) s.e *= e_factor[(i - 1) % e_factor.size()];
    f.sections.push_back(s);
  }
  f.fixed = all_dofs(1);
  f.loads = {{dof_solver_interface(n + 1, 2), -1.0e4},
             {dof_solver_interface(n + 1, 3), 5.0e3},
             {dof_solver_interface(n + 1, 4), 1.0e3}};
  return f;
}

// Portal: columns 1-2 and 4-3 of height 4, beam 2-3 of span 6, bases fixed.
SolverInterfaceFrame portal_solver_interface() {
  SolverInterfaceFrame f;
  f.nodes = {{0, 0, 0}, {0, 0, 4}, {6, 0, 4}, {6, 0, 0}};
  f.members = {{1, 2}, {2, 3}, {3, 4}};
  f.sections.assign(3, Section{});
  f.fixed = all_dofs(1);
  const SolverInterfaceIVec d4 = all_dofs(4);
  f.fixed.insert(f.fixed.end(), d4.begin(), d4.end());
  f.loads = {{dof_solver_interface(2, 1), 1.0e4},
             {dof_solver_interface(3, 3), -2.0e4},
             {dof_solver_interface(3, 2), 3.0e3}};
  return f;
}

// Square tower: four fixed base nodes, four top nodes, legs, a top ring and
// one diagonal brace per face.
SolverInterfaceFrame tower() {
  SolverInterfaceFrame f;
  const double w = 3.0, h = 5.0;
  const std::array<P3, 4> base = {P3{0, 0, 0}, P3{w, 0, 0}, P3{w, w, 0}, P3{0, w, 0}};
  for (const P3& p : base) f.nodes.push_back(p);
  for (const P3& p : base) f.nodes.push_back({p[0], p[1], h});
  for (int i = 1; i <= 4; ++i) f.members.push_back({i, i + 4});
  for (int i = 1; i <= 4; ++i) f.members.push_back({i + 4, i % 4 + 5});
  for (int i = 1; i <= 4; ++i) f.members.push_back({i, i % 4 + 5});
  Section brace;
  brace.a = 2.0e-3;
  brace.iy = brace.iz = 1.0e-6;
  brace.j = 2.0e-6;
  f.sections.assign(8, Section{});
  f.sections.insert(f.sections.end(), 4, brace);
  for (int n = 1; n <= 4; ++n) {
    const SolverInterfaceIVec d = all_dofs(n);
    f.fixed.insert(f.fixed.end(), d.begin(), d.end());
  }
  f.loads = {{dof_solver_interface(5, 1), 2.0e4},
             {dof_solver_interface(6, 1), 2.0e4},
             {dof_solver_interface(7, 2), -1.0e4},
             {dof_solver_interface(8, 3), -5.0e4},
             {dof_solver_interface(6, 6), 4.0e3}};
  return f;
}

// Portal whose beam end at node 2 is pinned about y: node 5 at node 2's
// place carries the beam; its translations and its rotations about x and z
// follow node 2.
SolverInterfaceFrame pinned_portal() {
  SolverInterfaceFrame f = portal_solver_interface();
  f.nodes.push_back(f.nodes[1]);
  f.members[1] = {5, 3};
  for (int k : {1, 2, 3, 4, 6})
    f.dependent.push_back({dof_solver_interface(5, k), 0.0, {{dof_solver_interface(2, k), 1.0}}});
  return f;
}

// Portal with a rigid offset: node 5 sits 0.5 above node 3 and follows it as
// a rigid body (u5 = u3 + theta3 x r), with a lack of fit of 2 mm in z; a
// member from node 5 to a pinned node 6 braces the frame. Node 4's base
// settles by 10 mm and rotates by 1 mrad.
SolverInterfaceFrame offset_portal_solver_interface() {
  SolverInterfaceFrame f = portal_solver_interface();
  f.nodes.push_back({6, 0, 4.5});
  f.nodes.push_back({9, 0, 0});
  f.members.push_back({5, 6});
  f.sections.push_back(Section{});
  for (int k = 1; k <= 3; ++k) f.fixed.push_back(dof_solver_interface(6, k));
  // Base of node 4: uz and rx prescribed instead of fixed.
  std::erase(f.fixed, dof_solver_interface(4, 3));
  std::erase(f.fixed, dof_solver_interface(4, 4));
  f.prescribed = {{dof_solver_interface(4, 3), -0.01}, {dof_solver_interface(4, 4), 1.0e-3}};
  const double r = 0.5;  // offset along z
  f.dependent = {
      {dof_solver_interface(5, 1),
       0.0,
       {{dof_solver_interface(3, 1), 1.0}, {dof_solver_interface(3, 5), r}}},
      {dof_solver_interface(5, 2),
       0.0,
       {{dof_solver_interface(3, 2), 1.0}, {dof_solver_interface(3, 4), -r}}},
      {dof_solver_interface(5, 3), 0.002, {{dof_solver_interface(3, 3), 1.0}}},
      {dof_solver_interface(5, 4), 0.0, {{dof_solver_interface(3, 4), 1.0}}},
      {dof_solver_interface(5, 5), 0.0, {{dof_solver_interface(3, 5), 1.0}}},
      {dof_solver_interface(5, 6), 0.0, {{dof_solver_interface(3, 6), 1.0}}},
  };
  return f;
}

struct FrameCase {
  const char* name;
  SolverInterfaceFrame frame;
  double ratio_below;  // pivot ratio bound that shows the conditioning
};

std::vector<FrameCase> frame_cases() {
  SolverInterfaceFrame stiff_soft = cantilever(6, 6.0, {1.0, 1.0e-8});
  // A very short member among long ones.
  SolverInterfaceFrame short_member = cantilever(3, 9.0);
  short_member.nodes[2] = {short_member.nodes[1][0] + 1.0e-3, 0.0, 0.0};
  SolverInterfaceFrame stiff_ring = tower();
  for (int k = 4; k < 8; ++k) stiff_ring.sections[k].e *= 1e8;
  return {
      {"cantilever", cantilever(4, 4.0), 1.0},
      {"portal", portal_solver_interface(), 1.0},
      {"space tower", tower(), 1.0},
      {"cantilever alternating stiff and soft", stiff_soft, 1e-10},
      {"cantilever with a very short member", short_member, 1e-10},
      {"tower with a top ring 1e8 times stiffer", stiff_ring, 1e-9},
      {"portal with a pinned joint", pinned_portal(), 1.0},
      {"portal with rigid offset and settlement", offset_portal_solver_interface(), 1.0},
  };
}

using FrameSolution = TerminalTest;

TEST_F(FrameSolution, SolutionSatisfiesTheSystemToRoundOff) {
  for (const FrameCase& c : frame_cases()) {
    SCOPED_TRACE(c.name);
    const Solved s = solve(c.frame);
    ASSERT_EQ(s.ierr, 0);
    EXPECT_EQ(s.kount, 0);  // stiffness of a stable frame: no negative pivot
    EXPECT_EQ(s.ieqerr, -1);  // untouched on success
    EXPECT_LT(reduced_residual(s), 1e-10);
    EXPECT_LT(equilibrium_residual(c.frame, s), 1e-10);
    EXPECT_GT(s.ratio, 0.0);
    EXPECT_LT(s.ratio, c.ratio_below);

    // The prescribed and dependent dofs take the values of their equations.
    for (auto [d, v] : c.frame.prescribed) EXPECT_EQ(s.u[d - 1], v);
    for (std::int32_t d : c.frame.fixed) EXPECT_EQ(s.u[d - 1], 0.0);
    for (const Dependent& dp : c.frame.dependent) {
      double v = dp.c0;
      for (auto [m, a] : dp.masters) v += a * s.u[m - 1];
      EXPECT_NEAR(s.u[dp.dof - 1], v, 1e-15);
    }
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(FrameSolution, CantileverTipMatchesBeamTheory) {
  const SolverInterfaceFrame f = cantilever(4, 4.0);
  const Solved s = solve(f);
  ASSERT_EQ(s.ierr, 0);
  const Section sec;
  const double l = 4.0;
  const double uy = -1.0e4 * l * l * l / (3 * sec.e * sec.iz);
  const double uz = 5.0e3 * l * l * l / (3 * sec.e * sec.iy);
  const double rx = 1.0e3 * l / (sec.g * sec.j);
  EXPECT_NEAR(s.u[dof_solver_interface(5, 2) - 1], uy, 1e-9 * std::fabs(uy));
  EXPECT_NEAR(s.u[dof_solver_interface(5, 3) - 1], uz, 1e-9 * std::fabs(uz));
  EXPECT_NEAR(s.u[dof_solver_interface(5, 4) - 1], rx, 1e-9 * std::fabs(rx));
  // Slope at the tip: P L^2 / (2 E I).
  EXPECT_NEAR(s.u[dof_solver_interface(5, 6) - 1], uy * 1.5 / l, 1e-9 * std::fabs(uy));
  // The determinant of the well-scaled system is positive; its logarithm
  // is the sum of the pivot logarithms.
  EXPECT_TRUE(std::isfinite(s.detlog));
}

TEST_F(FrameSolution, FactoriseThenReduceThenBackSubstituteEqualsOneCall) {
  const SolverInterfaceFrame f = offset_portal_solver_interface();
  const Solved once = solve(f, 3);
  const Solved split = solve(f, 0);
  ASSERT_EQ(split.ierr, 0);
  EXPECT_EQ(split.x, once.x);
  EXPECT_EQ(split.kount, 0);
  EXPECT_DOUBLE_EQ(split.detlog, once.detlog);
  EXPECT_DOUBLE_EQ(split.ratio, once.ratio);
}

// ------------------------------------------------ codes, failures, pivots

// A diagonal skyline system of the given pivots.
struct Diagonal {
  SolverInterfaceIVec msky;
  Vec sm;
  explicit Diagonal(const Vec& d) : sm(d) {
    for (std::size_t i = 1; i <= d.size(); ++i) msky.push_back(std::int32_t(i));
  }
  std::int32_t neq() const { return std::int32_t(sm.size()); }
};

using SolverInterface = TerminalTest;

TEST_F(SolverInterface, IllegalOperationCodeIsRefusedBeforeAnythingIsDone) {
  for (std::int32_t isolvr : {kSkyline, kSolverInterfaceSparse, 3}) {
    for (std::int32_t iflag : {0, 7}) {
      Diagonal d({2.0, 4.0});
      Vec b = {1.0, 1.0};
      std::int32_t ieqerr = 55, kount = 9, ierr = -2;
      double ratio = 7, detlog = 7;
      const double eps = 1e-20;
      MSOLVE(isolvr, iflag, d.msky.data(), ieqerr, d.sm.data(), b.data(), nullptr, &eps, 2, 2, 1,
             kount, ratio, detlog, kSolverInterfaceOut, ierr);
      EXPECT_EQ(ierr, -3);
      EXPECT_EQ(ieqerr, 55);
      EXPECT_EQ(kount, 9);
      EXPECT_EQ(b, (Vec{1.0, 1.0}));
      EXPECT_EQ(d.sm, (Vec{2.0, 4.0}));
      EXPECT_EQ(printed(),
                "*** ERROR IN MSOLVE ***\n*** ILLEGAL IFLAG   : " + std::to_string(iflag) + "\n");
    }
  }
}

TEST_F(SolverInterface, UnknownSolversFailWithTheInterfaceError) {
  Diagonal d({2.0, 4.0});
  Vec b = {1.0, 1.0}, y(2, 0.0), w(2, 0.0);
  const double eps = 1e-20;
  const Vec em(144, 1.0);
  const SolverInterfaceIVec mpar(25, 0), madof = {1, 7}, mpmnpc = {1, 2}, mnpc = {1}, meqn(6, 1),
                                         mpmceq = {1};
  for (std::int32_t isolvr : {3, 0, -1}) {
    const std::string illegal = "*** ILLEGAL SOLVER  : " + std::to_string(isolvr) + "\n";
    std::int32_t ieqerr = 55, kount = 9, ierr = 0;
    double ratio = 7, detlog = 7;
    MSOLVE(isolvr, 3, d.msky.data(), ieqerr, d.sm.data(), b.data(), nullptr, &eps, 2, 2, 1, kount,
           ratio, detlog, kSolverInterfaceOut, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(ieqerr, 55);
    EXPECT_EQ(b, (Vec{1.0, 1.0}));
    EXPECT_EQ(printed(), "*** ERROR IN MSOLVE ***\n" + illegal);

    MADDEM(isolvr, em.data(), nullptr, mpar.data(), madof.data(), meqn.data(), mpmnpc.data(),
           mnpc.data(), mpmceq.data(), nullptr, d.msky.data(), 1, 6, kSolverInterfaceOut, 0,
           d.sm.data(), nullptr, ierr);
    EXPECT_EQ(ierr, -2);
    EXPECT_EQ(printed(), "*** ERROR IN MADDEM ***\n" + illegal);
    EXPECT_EQ(d.sm, (Vec{2.0, 4.0}));

    MPRMLT(isolvr, d.sm.data(), b.data(), y.data(), w.data(), d.msky.data(), 2, 1, 1, 1,
           kSolverInterfaceOut, ierr);
    EXPECT_EQ(ierr, -3);
    EXPECT_EQ(printed(), "*** ERROR IN MPRMLT ***\n" + illegal);
  }
  std::int32_t kount = 5, ierr = 0;
  SolverInterfaceIVec list(2, 0);
  GETNND(3, d.msky.data(), d.sm.data(), 2, kount, list.data(), kSolverInterfaceOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR IN GETNND ***\n*** ILLEGAL SOLVER  : 3\n");
}

TEST_F(SolverInterface, ZeroPivotReturnsTheSolverCodeAndEquation) {
  Vec pivots(20, 3.0);
  pivots[16] = 0.0;
  Diagonal d(pivots);
  Vec b(20, 1.0);
  std::int32_t ieqerr = 0, kount = 0, ierr = -7;
  double ratio = 0, detlog = 0;
  const double eps = 1e-20;
  MSOLVE(kSkyline, 1, d.msky.data(), ieqerr, d.sm.data(), b.data(), nullptr, &eps, 20, 20, 1, kount,
         ratio, detlog, kSolverInterfaceOut, ierr);
  EXPECT_EQ(ierr, -3);
  EXPECT_EQ(ieqerr, 17);
  const std::string out = printed();
  EXPECT_TRUE(out.ends_with("*** ERROR IN MSOLVE ***\n")) << out;

  // A pivot that fails the stability test: -4 at equation 2.
  SolverInterfaceIVec msky = {1, 3};
  Vec sm = {1.0, 1.0, 1.0 + 1e-14};
  ierr = 0;
  const double tight = 1e-10;
  MSOLVE(kSkyline, 1, msky.data(), ieqerr, sm.data(), b.data(), nullptr, &tight, 2, 2, 1, kount,
         ratio, detlog, kSolverInterfaceOut, ierr);
  EXPECT_EQ(ierr, -4);
  EXPECT_EQ(ieqerr, 2);
  EXPECT_TRUE(printed().ends_with("*** ERROR IN MSOLVE ***\n"));

  // Illegal parameters of the skyline solver: lowered by one, equation 0.
  ierr = -1;
  ieqerr = 9;
  MSOLVE(kSkyline, 3, msky.data(), ieqerr, sm.data(), b.data(), nullptr, &eps, 2, 2, 0, kount,
         ratio, detlog, kSolverInterfaceOut, ierr);
  EXPECT_EQ(ierr, -2);
  EXPECT_EQ(ieqerr, 0);
  EXPECT_TRUE(printed().ends_with("*** ERROR IN MSOLVE ***\n"));
}

TEST_F(SolverInterface, NegativePivotsAreCountedAndListed) {
  Diagonal d({1.0, -2.0, 3.0, -4.0});
  Vec b = {1.0, 2.0, 3.0, 4.0};
  std::int32_t ieqerr = 0, kount = 0, ierr = 0;
  double ratio = 0, detlog = 0;
  const double eps = 1e-20;
  MSOLVE(kSkyline, 3, d.msky.data(), ieqerr, d.sm.data(), b.data(), nullptr, &eps, 4, 4, 1, kount,
         ratio, detlog, kSolverInterfaceOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(kount, 2);
  EXPECT_EQ(b, (Vec{1.0, -1.0, 1.0, -1.0}));
  EXPECT_DOUBLE_EQ(ratio, 0.25);
  EXPECT_NEAR(detlog, std::log10(24.0), 1e-15);

  SolverInterfaceIVec list(4, 0);
  std::int32_t n = -1;
  GETNND(kSkyline, d.msky.data(), d.sm.data(), 4, n, list.data(), kSolverInterfaceOut, ierr);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(list[0], 2);
  EXPECT_EQ(list[1], 4);

  // Sparse storage keeps the pivots in SM(1..NEQ); -1e-35 is not listed.
  const Vec pivots = {-1e-35, -2e-35, 5.0, -1.0};
  GETNND(kSolverInterfaceSparse, nullptr, pivots.data(), 4, n, list.data(), kSolverInterfaceOut,
         ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(list[0], 2);
  EXPECT_EQ(list[1], 4);
  EXPECT_EQ(printed(), "");
}

TEST_F(SolverInterface, PivotsTooSmallFailTheStatistics) {
  Diagonal d({1e-39, -2e-39, 5e-39});
  Vec b = {1.0, 1.0, 1.0};
  std::int32_t ieqerr = 8, kount = 0, ierr = 0;
  double ratio = 123.0, detlog = 0;
  const double eps = 1e-20;
  MSOLVE(kSkyline, 1, d.msky.data(), ieqerr, d.sm.data(), b.data(), nullptr, &eps, 3, 3, 1, kount,
         ratio, detlog, kSolverInterfaceOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(ieqerr, 0);
  EXPECT_EQ(ratio, 123.0);  // not written
  EXPECT_EQ(printed(),
            "***ERROR IN SUBROUTINE SKYDET\n"
            "DIAGONAL TERMS IN STIFFNESS MATRIX IS UNREASONABLE LOW\n"
            "  5.0000E-39\n"
            "*** ERROR IN MSOLVE ***\n");

  const Vec sparse_pivots = {1e-40, 2e-39};
  SPRDET(ratio, detlog, sparse_pivots.data(), 2, kSolverInterfaceOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(),
            "***ERROR IN SUBROUTINE SPRDET\n"
            "DIAGONAL TERMS IN STIFFNESS MATRIX IS UNREASONABLE LOW\n"
            "  2.0000E-39\n");
  // Silent on print unit 0.
  SPRDET(ratio, detlog, sparse_pivots.data(), 2, 0, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "");

  const Vec good = {-8.0, 0.5, 2.0};
  SPRDET(ratio, detlog, good.data(), 3, kSolverInterfaceOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_DOUBLE_EQ(ratio, 0.0625);
  EXPECT_NEAR(detlog, std::log10(8.0), 1e-15);
}

// The logarithm of the determinant against log10 of the product of the
// pivot magnitudes in long double (a sum of long-double logarithms where
// the product would leave even the long-double range).
TEST(DeterminantLogarithm, MatchesTheLongDoubleProductOfThePivots) {
  struct Case {
    const char* name;
    Vec pivots;
    double tolerance;
  };
  std::vector<Case> cases = {
      {"one pivot", {2.5e3}, 1e-13},
      {"negative pivots", {-8.0, 0.5, -2.0, 3.0}, 1e-13},
      {"tiny and huge", {1e-300, 3e250, -7.5e-200, 4e180, 1e-38}, 1e-12},
      {"subnormal pivot", {4.9e-320, 1e300, 2.0}, 1e-12},
      {"largest finite", {1.7976931348623157e308, 1.7976931348623157e308, 0.25}, 1e-12},
  };
  // Thousands of pivots, so that the product of the mantissas is brought
  // back into range many times: a mix of magnitudes and signs.
  Vec many;
  const double pattern[] = {1.3e-150, -7.7e120, 0.61, 4.2e9, -3.3e-7, 9.99e299, 1e-305};
  for (int i = 0; i < 7000; ++i) many.push_back(pattern[i % 7] * (1.0 + 1e-4 * (i % 13)));
  cases.push_back({"seven thousand pivots", many, 1e-9});
  Vec small_ones(3000, 0.5);
  cases.push_back({"product below the smallest double", small_ones, 1e-10});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    long double expected = 0.0L;
    if (c.pivots.size() < 10) {
      long double product = 1.0L;
      for (double p : c.pivots) product *= std::fabs(static_cast<long double>(p));
      expected = std::log10(product);
    } else {
      for (double p : c.pivots) expected += std::log10(std::fabs(static_cast<long double>(p)));
    }
    double ratio = 0.0, detlog = 0.0;
    std::int32_t ierr = 0;
    SPRDET(ratio, detlog, c.pivots.data(), static_cast<std::int32_t>(c.pivots.size()), 0, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(detlog, static_cast<double>(expected), c.tolerance);
  }
}

TEST(DeterminantLogarithm, ZeroAndInfinitePivotsGiveInfiniteLogarithms) {
  double ratio = 0.0, detlog = 0.0;
  std::int32_t ierr = 0;
  const Vec with_zero = {3.0, 0.0, -2.0};
  SPRDET(ratio, detlog, with_zero.data(), 3, 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_TRUE(std::isinf(detlog) && detlog < 0);
  const Vec with_infinity = {3.0, -HUGE_VAL, 1e-300};
  SPRDET(ratio, detlog, with_infinity.data(), 3, 0, ierr);
  EXPECT_TRUE(std::isinf(detlog) && detlog > 0);
  const Vec none = {};
  SPRDET(ratio, detlog, none.data(), 0, 0, ierr);
  EXPECT_EQ(detlog, 0.0);
}

// The statistics asked for again on the same pivots (the substitutions
// after a factorisation) are the same numbers; a pivot changed in place
// since, or pivots that fail, are measured again.
TEST(DeterminantLogarithm, AskedAgainFollowsThePivotsAsTheyStand) {
  Vec pivots = {4.0, -0.5, 2.0, 1e-3};
  double ratio = 0.0, detlog = 0.0;
  std::int32_t ierr = 0;
  SPRDET(ratio, detlog, pivots.data(), 4, 0, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_DOUBLE_EQ(ratio, 1e-3 / 4.0);
  EXPECT_NEAR(detlog, std::log10(4e-3), 1e-15);
  const double first_ratio = ratio, first_detlog = detlog;

  ratio = detlog = -7.0;
  SPRDET(ratio, detlog, pivots.data(), 4, 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(ratio, first_ratio);
  EXPECT_EQ(detlog, first_detlog);

  // Changed in place: the largest pivot now 8, the product doubled.
  pivots[0] = 8.0;
  SPRDET(ratio, detlog, pivots.data(), 4, 0, ierr);
  EXPECT_DOUBLE_EQ(ratio, 1e-3 / 8.0);
  EXPECT_NEAR(detlog, std::log10(8e-3), 1e-15);
  // The same values elsewhere, and fewer of them.
  const Vec copy = pivots;
  SPRDET(ratio, detlog, copy.data(), 4, 0, ierr);
  EXPECT_DOUBLE_EQ(ratio, 1e-3 / 8.0);
  SPRDET(ratio, detlog, copy.data(), 3, 0, ierr);
  EXPECT_DOUBLE_EQ(ratio, 0.5 / 8.0);
  EXPECT_NEAR(detlog, std::log10(8.0), 1e-15);

  // Pivots that fail the statistics fail every time they are asked.
  const Vec low = {1e-40, 2e-39};
  for (int round = 0; round < 2; ++round) {
    ratio = 5.0;
    SPRDET(ratio, detlog, low.data(), 2, 0, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(ratio, 5.0);
  }
}

TEST(SolverWorkSpace, SizeByTheSolverCode) {
  // Sparse: MSOL(1) is the start of MSPAR; the larger of its words 14 and 17.
  SolverInterfaceIVec msol(60, 0);
  msol[0] = 11;
  msol[10 + 13] = 700;
  msol[10 + 16] = 650;
  EXPECT_EQ(MSOLWS(kSkyline, msol.data()), 0);
  EXPECT_EQ(MSOLWS(kSolverInterfaceSparse, msol.data()), 700);
  msol[10 + 16] = 900;
  EXPECT_EQ(MSOLWS(kSolverInterfaceSparse, msol.data()), 900);
  EXPECT_EQ(MSOLWS(3, msol.data()), -9999);
  EXPECT_EQ(MSOLWS(0, msol.data()), -9999);
}

TEST_F(SolverInterface, ProductWithTheAssembledMatrixGivesTheLoads) {
  const SolverInterfaceFrame f = portal_solver_interface();
  const Solved s = solve(f);
  ASSERT_EQ(s.ierr, 0);
  // Rebuild the skyline from the dense reduced matrix through EXSEM's
  // counterpart: multiply with MPRMLT on a full profile.
  const std::int32_t n = s.neq;
  SolverInterfaceIVec msky(n);
  Vec sm;
  for (std::int32_t j = 1; j <= n; ++j) {
    for (std::int32_t i = 1; i <= j; ++i) sm.push_back(s.kred_full[(i - 1) + std::size_t(j - 1) * n]);
    msky[j - 1] = std::int32_t(sm.size());
  }
  Vec y(n, 0.0), w(n, 0.0);
  std::int32_t ierr = 0;
  MPRMLT(kSkyline, sm.data(), s.x.data(), y.data(), w.data(), msky.data(), n, 1, 1, 1,
         kSolverInterfaceOut, ierr);
  EXPECT_EQ(ierr, 0);
  for (std::int32_t i = 0; i < n; ++i) EXPECT_NEAR(y[i], s.b[i], 1e-9 * inf_norm(s.b));

  // A failing product adds the interface's line.
  MPRMLT(kSkyline, sm.data(), s.x.data(), y.data(), w.data(), msky.data(), 0, 1, 1, 1,
         kSolverInterfaceOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_TRUE(printed().ends_with("*** ERROR IN MPRMLT ***\n"));
}

TEST_F(SolverInterface, FailingAssemblyAddsTheInterfaceLine) {
  const SolverInterfaceIVec mpar = [] {
    SolverInterfaceIVec m(25, 0);
    m[0] = 1;
    m[1] = 1;
    m[2] = 6;
    m[10] = 6;
    return m;
  }();
  const SolverInterfaceIVec madof = {1, 7}, mpmnpc = {1, 2}, mnpc = {1}, meqn = {1, 2, 3, 4, 5, 6},
                            mpmceq = {1};
  SolverInterfaceIVec msky = {1, 3, 6, 10, 15, 21};
  Vec sm(21, 0.0);
  const Vec em(144, 1.0);
  std::int32_t ierr = -4;
  MADDEM(kSkyline, em.data(), nullptr, mpar.data(), madof.data(), meqn.data(), mpmnpc.data(),
         mnpc.data(), mpmceq.data(), nullptr, msky.data(), 2, 6, kSolverInterfaceOut, 0, sm.data(),
         nullptr, ierr);
  EXPECT_EQ(ierr, -5);
  EXPECT_EQ(printed(),
            "\n\n\n *** ERROR return from a ZUR library routine\n"
            "\n     Inconsistent control information encountered\n"
            "\n     during assembly of element no.       2\n"
            "\n     Detected by subroutine ADDEM\n"
            "*** ERROR IN MADDEM ***\n");
  EXPECT_EQ(sm, Vec(21, 0.0));
}

}  // namespace
}  // namespace zanto
