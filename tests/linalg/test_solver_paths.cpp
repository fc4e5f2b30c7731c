// One problem through every solver: small space frames of 3-D beam elements
// (elastic stiffness, for the indefinite cases less a geometric stiffness
// from axial compression) are set up with MPRASS, assembled element by
// element with MADDEM, multiplied with MPRMLT and factorised and solved with
// MSOLVE, once on the skyline and once on the sparse solver. The two paths
// must agree in the displacements, the negative-pivot count and the
// determinant, and each must match the dense constrained system built here.
// Then the operation codes split over several calls, the failures of the
// sparse path and the product's treatment of diagonal and padded arguments.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/process_records.h"
#include "linalg/element_assembly.h"
#include "linalg/solver_interface.h"
#include "linalg/system_setup.h"
#include "loads/accidental/fracture_handling.h"
#include "support/frame_beams.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using namespace frame_beams;

using I32 = std::int32_t;
using SolverPathsIVec = std::vector<I32>;
using Vec = std::vector<double>;
using P3 = std::array<double, 3>;

constexpr I32 kSolverPathsOut = 6;
constexpr I32 kSolverPathsSkyline = 1;
constexpr I32 kSparse = 2;
constexpr double kEps = 1e-20;

// ------------------------------------------------------------ beam element

// ------------------------------------------------------------------- frames

struct SolverPathsDependent {
  I32 dof;
  double c0;
  std::vector<std::pair<I32, double>> masters;
};

struct Frame {
  std::vector<P3> nodes;
  std::vector<std::pair<I32, I32>> members;
  std::vector<Section> sections;  // one per member
  Vec axial;                      // axial force per member (empty: none)
  SolverPathsIVec fixed;          // dofs, 6 per node: 6(n-1) + k
  std::vector<std::pair<I32, double>> prescribed;
  std::vector<SolverPathsDependent> dependent;
  std::vector<std::pair<I32, double>> loads;  // dof, force
};

I32 dof(I32 node, I32 k) { return 6 * (node - 1) + k; }
void fix_node(Frame& f, I32 node) {
  for (I32 k = 1; k <= 6; ++k) f.fixed.push_back(dof(node, k));
}

// Cantilever along x of N equal members, fixed at node 1.
Frame cantilever_solver_paths(int n, double length) {
  Frame f;
  for (int i = 0; i <= n; ++i) f.nodes.push_back({length * i / n, 0.0, 0.0});
  for (int i = 1; i <= n; ++i) f.members.push_back({i, i + 1});
  f.sections.assign(n, Section{});
  fix_node(f, 1);
  f.loads = {{dof(n + 1, 2), -1.0e4}, {dof(n + 1, 3), 5.0e3}, {dof(n + 1, 4), 1.0e3}};
  return f;
}

// Portal: columns 1-2 and 4-3 of height 4, beam 2-3 of span 6, bases fixed.
Frame portal() {
  Frame f;
  f.nodes = {{0, 0, 0}, {0, 0, 4}, {6, 0, 4}, {6, 0, 0}};
  f.members = {{1, 2}, {2, 3}, {3, 4}};
  f.sections.assign(3, Section{});
  fix_node(f, 1);
  fix_node(f, 4);
  f.loads = {{dof(2, 1), 1.0e4}, {dof(3, 3), -2.0e4}, {dof(3, 2), 3.0e3}};
  return f;
}

// Square tower of two bays: four fixed base nodes, legs through two levels,
// a ring at each level and one diagonal brace per face and bay.
Frame braced_tower() {
  Frame f;
  const double w = 3.0, h = 5.0;
  const std::array<P3, 4> plan = {P3{0, 0, 0}, P3{w, 0, 0}, P3{w, w, 0}, P3{0, w, 0}};
  for (int level = 0; level <= 2; ++level)
    for (const P3& p : plan) f.nodes.push_back({p[0], p[1], h * level});
  Section brace;
  brace.a = 2.0e-3;
  brace.iy = brace.iz = 1.0e-6;
  brace.j = 2.0e-6;
  for (int level = 0; level < 2; ++level) {
    const int b = 4 * level;  // nodes b+1..b+4 below, b+5..b+8 above
    for (int i = 1; i <= 4; ++i) {
      f.members.push_back({b + i, b + i + 4});
      f.sections.push_back(Section{});
    }
    for (int i = 1; i <= 4; ++i) {
      f.members.push_back({b + i + 4, b + i % 4 + 5});
      f.sections.push_back(Section{});
    }
    for (int i = 1; i <= 4; ++i) {
      f.members.push_back({b + i, b + i % 4 + 5});
      f.sections.push_back(brace);
    }
  }
  for (int n = 1; n <= 4; ++n) fix_node(f, n);
  f.loads = {{dof(9, 1), 2.0e4}, {dof(10, 1), 2.0e4}, {dof(11, 2), -1.0e4},
             {dof(12, 3), -5.0e4}, {dof(6, 6), 4.0e3}};
  return f;
}

// Portal whose beam end at node 2 is pinned about y: node 5 at node 2's
// place carries the beam; its other dofs follow node 2.
Frame pinned_portal_solver_paths() {
  Frame f = portal();
  f.nodes.push_back(f.nodes[1]);
  f.members[1] = {5, 3};
  for (int k : {1, 2, 3, 4, 6}) f.dependent.push_back({dof(5, k), 0.0, {{dof(2, k), 1.0}}});
  return f;
}

// Portal with a rigid offset: node 5 sits 0.5 above node 3 and follows it
// as a rigid body with a lack of fit of 2 mm in z; a member from node 5 to
// a pinned node 6 braces the frame. Node 4's base settles by 10 mm and
// rotates by 1 mrad (prescribed dofs).
Frame offset_portal() {
  Frame f = portal();
  f.nodes.push_back({6, 0, 4.5});
  f.nodes.push_back({9, 0, 0});
  f.members.push_back({5, 6});
  f.sections.push_back(Section{});
  for (int k = 1; k <= 3; ++k) f.fixed.push_back(dof(6, k));
  std::erase(f.fixed, dof(4, 3));
  std::erase(f.fixed, dof(4, 4));
  f.prescribed = {{dof(4, 3), -0.01}, {dof(4, 4), 1.0e-3}};
  const double r = 0.5;
  f.dependent = {
      {dof(5, 1), 0.0, {{dof(3, 1), 1.0}, {dof(3, 5), r}}},
      {dof(5, 2), 0.0, {{dof(3, 2), 1.0}, {dof(3, 4), -r}}},
      {dof(5, 3), 0.002, {{dof(3, 3), 1.0}}},
      {dof(5, 4), 0.0, {{dof(3, 4), 1.0}}},
      {dof(5, 5), 0.0, {{dof(3, 5), 1.0}}},
      {dof(5, 6), 0.0, {{dof(3, 6), 1.0}}},
  };
  return f;
}

// Vertical column of N members fixed at its base, free at its top, under
// the axial compression P.
constexpr double kColumnHeight = 6.0;
Frame column(int n, double p) {
  Frame f;
  for (int i = 0; i <= n; ++i) f.nodes.push_back({0.0, 0.0, kColumnHeight * i / n});
  for (int i = 1; i <= n; ++i) f.members.push_back({i, i + 1});
  f.sections.assign(n, Section{});
  f.axial.assign(n, -p);
  fix_node(f, 1);
  f.loads = {{dof(n + 1, 1), 1.0e3}, {dof(n + 1, 2), -2.0e3}, {dof(n + 1, 3), -p}};
  return f;
}

// Euler load of the fixed-free column in its weaker plane.
double weak_euler_load() {
  const Section s;
  return std::numbers::pi * std::numbers::pi * s.e * std::min(s.iy, s.iz) /
         (4 * kColumnHeight * kColumnHeight);
}

// Buckling loads of the fixed-free column below P, both bending planes:
// (2k-1)^2 pi^2 EI / (4 L^2) for k = 1, 2, ...
I32 buckling_loads_below(double p) {
  const Section s;
  I32 n = 0;
  for (double ei : {s.e * s.iy, s.e * s.iz}) {
    const double base =
        std::numbers::pi * std::numbers::pi * ei / (4 * kColumnHeight * kColumnHeight);
    for (int k = 1; (2 * k - 1) * (2 * k - 1) * base < p; ++k) ++n;
  }
  return n;
}

// Three columns side by side, not connected: each node couples only with
// the nodes of its own column.
Frame separate_columns() {
  Frame f;
  for (int c = 0; c < 3; ++c) {
    const I32 base = I32(f.nodes.size()) + 1;
    f.nodes.push_back({2.0 * c, 0.0, 0.0});
    f.nodes.push_back({2.0 * c, 0.0, 3.0 + c});
    f.members.push_back({base, base + 1});
    Section s;
    s.e *= 1.0 + 2.0 * c;
    f.sections.push_back(s);
    fix_node(f, base);
    f.loads.push_back({dof(base + 1, 1), 1.0e3 * (c + 1)});
  }
  return f;
}

// The braced tower with its lower legs compressed far past their buckling
// load.
Frame buckled_tower() {
  Frame f = braced_tower();
  f.axial.assign(f.members.size(), 0.0);
  for (int i = 0; i < 4; ++i) f.axial[i] = -6.0e7;
  return f;
}

// ------------------------------------------------- model and dense reference

// The equation-system arrays of a frame and its unconstrained dense system.
struct Model {
  I32 nnod = 0, nel = 0, ndof = 0;
  SolverPathsIVec madof, msc, mpmceq{1}, mmceq, mpmnpc{1}, mnpc, mnpex;
  Vec ttcc;
  std::vector<Vec> element_matrices;
  Vec kfull, f;  // ndof x ndof and ndof
};

Model make_model(const Frame& fr) {
  Model m;
  m.nnod = I32(fr.nodes.size());
  m.nel = I32(fr.members.size());
  m.ndof = 6 * m.nnod;
  m.msc.assign(m.ndof, 1);
  for (I32 n = 0; n <= m.nnod; ++n) m.madof.push_back(6 * n + 1);
  for (I32 n = 1; n <= m.nnod; ++n) m.mnpex.push_back(100 + n);
  for (auto [a, b] : fr.members) {
    m.mnpc.push_back(a);
    m.mnpc.push_back(b);
    m.mpmnpc.push_back(I32(m.mnpc.size()) + 1);
  }
  for (I32 d : fr.fixed) m.msc[d - 1] = 0;
  for (auto [d, v] : fr.prescribed) {
    m.msc[d - 1] = 0;
    m.mmceq.push_back(d);
    m.ttcc.push_back(v);
    m.mpmceq.push_back(I32(m.mmceq.size()) + 1);
  }
  for (const SolverPathsDependent& dp : fr.dependent) {
    m.msc[dp.dof - 1] = 0;
    m.mmceq.push_back(dp.dof);
    m.ttcc.push_back(dp.c0);
    for (auto [md, a] : dp.masters) {
      m.mmceq.push_back(md);
      m.ttcc.push_back(a);
    }
    m.mpmceq.push_back(I32(m.mmceq.size()) + 1);
  }
  m.kfull.assign(std::size_t(m.ndof) * m.ndof, 0.0);
  for (I32 e = 0; e < m.nel; ++e) {
    const auto [n1, n2] = fr.members[e];
    const double axial = fr.axial.empty() ? 0.0 : fr.axial[e];
    m.element_matrices.push_back(
        beam_matrix(fr.nodes[n1 - 1], fr.nodes[n2 - 1], fr.sections[e], axial));
    SolverPathsIVec d;
    for (I32 n : {n1, n2})
      for (I32 k = 1; k <= 6; ++k) d.push_back(dof(n, k));
    for (int j = 0; j < 12; ++j)
      for (int i = 0; i < 12; ++i)
        m.kfull[(d[i] - 1) + std::size_t(d[j] - 1) * m.ndof] += m.element_matrices[e][i + 12 * j];
  }
  m.f.assign(m.ndof, 0.0);
  for (auto [d, v] : fr.loads) m.f[d - 1] += v;
  return m;
}

// Dense constrained system in one solver's equation numbering: with
// u = T q + c (T from MEQN and the constraint equations, c the constant
// terms), K = T' K_full T and b = T' (f - K_full c).
struct Reduced {
  I32 neq = 0;
  Vec k, b;
  double at(I32 i, I32 j) const { return k[(i - 1) + std::size_t(j - 1) * neq]; }
};

Reduced reduce(const Model& m, const SolverPathsIVec& meqn, I32 neq) {
  const I32 nd = m.ndof;
  // Column-major element (i, j), 0-based, of a matrix with LD rows.
  auto el = [](auto& a, I32 ld, I32 i, I32 j) -> auto& { return a[i + std::size_t(j) * ld]; };
  Vec t(std::size_t(nd) * neq, 0.0), c(nd, 0.0);
  for (I32 d = 1; d <= nd; ++d) {
    const I32 q = meqn[d - 1];
    if (q > 0) el(t, nd, d - 1, q - 1) = 1.0;
    if (q >= 0) continue;
    const I32 p = m.mpmceq[-q - 1], end = m.mpmceq[-q];
    c[d - 1] = m.ttcc[p - 1];
    for (I32 k = p + 1; k < end; ++k) {
      el(t, nd, d - 1, meqn[m.mmceq[k - 1] - 1] - 1) += m.ttcc[k - 1];
    }
  }
  Vec kt(std::size_t(nd) * neq, 0.0), rhs(m.f);  // K_full T and f - K_full c
  for (I32 j = 0; j < neq; ++j)
    for (I32 l = 0; l < nd; ++l)
      for (I32 i = 0; i < nd; ++i) el(kt, nd, i, j) += el(m.kfull, nd, i, l) * el(t, nd, l, j);
  for (I32 l = 0; l < nd; ++l)
    for (I32 i = 0; i < nd; ++i) rhs[i] -= el(m.kfull, nd, i, l) * c[l];
  Reduced r;
  r.neq = neq;
  r.k.assign(std::size_t(neq) * neq, 0.0);
  r.b.assign(neq, 0.0);
  for (I32 i = 0; i < neq; ++i)
    for (I32 l = 0; l < nd; ++l) {
      const double tli = el(t, nd, l, i);
      r.b[i] += tli * rhs[l];
      for (I32 j = 0; j < neq; ++j) el(r.k, neq, i, j) += tli * el(kt, nd, l, j);
    }
  return r;
}

double inf_norm_solver_paths(const Vec& v) {
  double n = 0;
  for (double x : v) n = std::max(n, std::fabs(x));
  return n;
}
double inf_norm_solver_paths(const Reduced& r) {
  double n = 0;
  for (I32 i = 1; i <= r.neq; ++i) {
    double s = 0;
    for (I32 j = 1; j <= r.neq; ++j) s += std::fabs(r.at(i, j));
    n = std::max(n, s);
  }
  return n;
}

// ------------------------------------------------------------ solver paths

// One solver's system of a model: set up, assembled, and after solve() the
// solution and the pivot results of MSOLVE.
struct Path {
  I32 isolvr = 0;
  SolverPathsIVec msol, meqn, mpar = SolverPathsIVec(25, 0);
  I32 neq = 0;
  Vec sm, assembled, b;  // SM in use, SM as assembled, right-hand side
  I32 ierr = 0, ieqerr = -1, kount = -1;
  double ratio = -1, detlog = 0;
  Vec x;  // solution by equation
  Vec u;  // solution by dof

  Path(const Model& m, I32 solver) : isolvr(solver) {
    meqn.assign(m.ndof, 0);
    mpar[0] = m.nnod;
    mpar[1] = m.nel;
    mpar[2] = m.ndof;
    mpar[6] = I32(m.mpmceq.size()) - 1;
    msol.assign(std::size_t(400) * m.ndof + 2000, -77);
    I32 length = I32(msol.size());
    MPRASS(isolvr, msol.data(), length, m.mnpex.data(), m.madof.data(), m.mpmnpc.data(),
           m.mnpc.data(), m.msc.data(), m.mpmceq.data(), m.mmceq.data(), mpar.data(), meqn.data(),
           kSolverPathsOut, ierr);
    if (ierr != 0) return;
    msol.resize(length);  // as the caller shrinks MSOL to the words used
    neq = mpar[10];
    sm.assign(mpar[11], 0.0);
    b.assign(neq, 0.0);
    for (I32 e = 1; e <= m.nel; ++e) {
      MADDEM(isolvr, m.element_matrices[e - 1].data(), m.ttcc.data(), mpar.data(), m.madof.data(),
             meqn.data(), m.mpmnpc.data(), m.mnpc.data(), m.mpmceq.data(), m.mmceq.data(),
             msol.data(), e, 12, kSolverPathsOut, 1, sm.data(), b.data(), ierr);
    }
    for (I32 n = 1; n <= m.nnod; ++n) {
      ADDNV(&m.f[6 * (n - 1)], m.ttcc.data(), mpar.data(), m.madof.data(), meqn.data(),
            m.mpmceq.data(), m.mmceq.data(), n, kSolverPathsOut, b.data(), ierr);
    }
    assembled = sm;
    x = b;
  }

  // MSOLVE with each operation code of PLAN in turn on the right-hand side.
  void solve(const Model& m, const SolverPathsIVec& plan, double eps = kEps) {
    Vec rwork(std::max(MSOLWS(isolvr, msol.data()), 0));
    for (I32 iflag : plan) {
      MSOLVE(isolvr, iflag, msol.data(), ieqerr, sm.data(), x.data(), rwork.data(), &eps, neq, neq,
             1, kount, ratio, detlog, kSolverPathsOut, ierr);
    }
    u.assign(m.ndof, 0.0);
    GETEVC(x.data(), m.ttcc.data(), m.mpmceq.data(), m.mmceq.data(), meqn.data(), 1.0, 1.0,
           m.ndof, u.data());
  }

  // Y = SM X through MPRMLT on the assembled matrix, for the N columns of X.
  Vec product(const Vec& xs, I32 n, I32& status) {
    Vec y(xs.size(), 0.0), w(neq, 0.0);
    MPRMLT(isolvr, assembled.data(), xs.data(), y.data(), w.data(), msol.data(), neq, n, 1, 1,
           kSolverPathsOut, status);
    return y;
  }
};

struct PathCase {
  const char* name;
  Frame frame;
  I32 negative_pivots;       // expected count, -1 where only agreement is checked
  bool order_free_pivots;    // block-diagonal by node: the same pivots in any order
};

std::vector<PathCase> path_cases() {
  const double pe = weak_euler_load();
  return {
      {"cantilever", cantilever_solver_paths(4, 4.0), 0, false},
      {"portal", portal(), 0, false},
      {"braced tower", braced_tower(), 0, false},
      {"portal with a pinned joint", pinned_portal_solver_paths(), 0, false},
      {"portal with rigid offset and settlement", offset_portal(), 0, false},
      {"separate columns", separate_columns(), 0, true},
      {"column below its buckling load", column(6, 0.6 * pe), buckling_loads_below(0.6 * pe),
       false},
      {"column past its first buckling load", column(6, 1.5 * pe), buckling_loads_below(1.5 * pe),
       false},
      {"column past three buckling loads", column(6, 12.0 * pe), buckling_loads_below(12.0 * pe),
       false},
      {"tower with buckled legs", buckled_tower(), -1, false},
  };
}

// Two test vectors of NEQ reals, column by column.
Vec test_vectors(I32 neq) {
  Vec x(2 * std::size_t(neq));
  for (I32 i = 0; i < neq; ++i) {
    x[i] = std::sin(1.0 + i);
    x[neq + i] = (i % 3) - 1.0;
  }
  return x;
}

using SolverPaths = TerminalTest;

TEST_F(SolverPaths, OneProblemThroughEverySolver) {
  for (const PathCase& c : path_cases()) {
    SCOPED_TRACE(c.name);
    const Model m = make_model(c.frame);
    Path sky(m, kSolverPathsSkyline), spr(m, kSparse);
    ASSERT_EQ(sky.ierr, 0);
    ASSERT_EQ(spr.ierr, 0);
    ASSERT_EQ(sky.neq, spr.neq);
    const I32 neq = sky.neq;

    // The assembled matrices and right-hand sides are the dense constrained
    // system, each in its own equation numbering.
    for (Path* p : {&sky, &spr}) {
      SCOPED_TRACE(p->isolvr == kSolverPathsSkyline ? "skyline" : "sparse");
      const Reduced r = reduce(m, p->meqn, neq);
      const Vec xs = test_vectors(neq);
      const Vec y = p->product(xs, 2, p->ierr);
      ASSERT_EQ(p->ierr, 0);
      const double scale = inf_norm_solver_paths(r) * inf_norm_solver_paths(xs);
      for (I32 k = 0; k < 2; ++k)
        for (I32 i = 1; i <= neq; ++i) {
          double expect = 0;
          for (I32 j = 1; j <= neq; ++j) expect += r.at(i, j) * xs[k * neq + j - 1];
          EXPECT_NEAR(y[k * neq + i - 1], expect, 1e-13 * scale) << "row " << i;
        }
      for (I32 i = 0; i < neq; ++i)
        EXPECT_NEAR(p->b[i], r.b[i], 1e-13 * inf_norm_solver_paths(r.b));

      p->solve(m, {3});
      ASSERT_EQ(p->ierr, 0);
      EXPECT_EQ(p->ieqerr, -1);  // untouched on success
      // Residual of the solution in the dense system.
      double worst = 0;
      for (I32 i = 1; i <= neq; ++i) {
        double s = -r.b[i - 1];
        for (I32 j = 1; j <= neq; ++j) s += r.at(i, j) * p->x[j - 1];
        worst = std::max(worst, std::fabs(s));
      }
      EXPECT_LT(worst / (inf_norm_solver_paths(r) * inf_norm_solver_paths(p->x) +
                         inf_norm_solver_paths(r.b)),
                1e-12);
    }

    // Both paths give the same displacements, negative-pivot count and
    // determinant.
    const double umax = inf_norm_solver_paths(sky.u);
    for (I32 d = 0; d < m.ndof; ++d) {
      EXPECT_NEAR(spr.u[d], sky.u[d], 1e-10 * umax) << "dof " << d + 1;
    }
    EXPECT_EQ(spr.kount, sky.kount);
    if (c.negative_pivots >= 0) {
      EXPECT_EQ(spr.kount, c.negative_pivots);
    }
    EXPECT_NEAR(spr.detlog, sky.detlog, 1e-10 * std::max(1.0, std::fabs(sky.detlog)));
    EXPECT_GT(spr.ratio, 0.0);
    EXPECT_LE(spr.ratio, 1.0);
    if (c.order_free_pivots) {
      EXPECT_NEAR(spr.ratio, sky.ratio, 1e-12 * sky.ratio);
    }
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(SolverPaths, OperationCodesSplitOverCallsGiveTheOneCallSolution) {
  struct Plan {
    SolverPathsIVec first;  // includes the factorisation
    SolverPathsIVec rest;   // substitutions only
  };
  const std::vector<Plan> plans = {{{1}, {5, 6}}, {{2}, {6}}, {{1}, {4}}};
  const double pe = weak_euler_load();
  for (const Frame& fr : {offset_portal(), column(6, 1.5 * pe)}) {
    const Model m = make_model(fr);
    for (I32 solver : {kSolverPathsSkyline, kSparse}) {
      SCOPED_TRACE(solver);
      Path once(m, solver);
      once.solve(m, {3});
      ASSERT_EQ(once.ierr, 0);
      for (const Plan& plan : plans) {
        Path split(m, solver);
        split.solve(m, plan.first);
        ASSERT_EQ(split.ierr, 0);
        EXPECT_EQ(split.kount, once.kount);
        // The substitutions leave the count alone and report the pivot
        // statistics of the factor again.
        split.kount = 99;
        split.ratio = split.detlog = -5;
        split.solve(m, plan.rest);
        ASSERT_EQ(split.ierr, 0);
        EXPECT_EQ(split.kount, 99);
        EXPECT_EQ(split.x, once.x);
        EXPECT_EQ(split.ratio, once.ratio);
        EXPECT_EQ(split.detlog, once.detlog);
      }
    }
  }
  EXPECT_EQ(printed(), "");
}

// ------------------------------------------------------------------ failures

std::string field_solver_paths(long v, std::size_t w) {
  const std::string s = std::to_string(v);
  return std::string(w > s.size() ? w - s.size() : 0, ' ') + s;
}
std::string spr_header_solver_paths(const char* name, I32 flag) {
  return "\n\n\n *** ERROR RETURN FROM  H O B / SPR  LIBRARY ROUTINE : " + std::string(name) +
         "\n     WITH ERROR FLAG : " + field_solver_paths(flag, 4) + "\n\n";
}

TEST_F(SolverPaths, FactorisationFailureReportsTheFailingEquation) {
  // The last member carries no torsion: the tip rotation about the member
  // axis has no stiffness at all, whatever the elimination order.
  Frame fr = cantilever_solver_paths(4, 4.0);
  fr.sections.back().j = 0.0;
  const I32 tip_rx = dof(5, 4);
  const Model m = make_model(fr);
  for (I32 solver : {kSolverPathsSkyline, kSparse}) {
    SCOPED_TRACE(solver);
    Path p(m, solver);
    ASSERT_EQ(p.ierr, 0);
    p.ierr = -7;  // replaced, whatever the caller passed
    p.ieqerr = 0;
    p.solve(m, {1});
    EXPECT_EQ(p.ierr, -3);
    EXPECT_EQ(p.ieqerr, p.meqn[tip_rx - 1]);
    const std::string out = printed();
    if (solver == kSparse) {
      EXPECT_EQ(out, spr_header_solver_paths("SPRFC1", -3) +
                         "     ABSOLUTE PIVOT VALUE REDUCED TO SIZE LESS THAN OR EQUAL TO THE "
                         "THRESHOLD VALUE GIVEN BY TOL(1)\n\n"
                         "     OCCURED IN EQUATION:" +
                         field_solver_paths(p.meqn[tip_rx - 1], 12) +
                         "\n\n*** ERROR IN MSOLVE ***\n");
    } else {
      EXPECT_TRUE(out.ends_with("*** ERROR IN MSOLVE ***\n")) << out;
    }
  }

  // The tolerance reaches the factorisation: with 1 no pivot of a stiffness
  // matrix passes, and the first equation eliminated is reported.
  const Model sound = make_model(cantilever_solver_paths(4, 4.0));
  Path p(sound, kSparse);
  ASSERT_EQ(p.ierr, 0);
  p.solve(sound, {3}, 1.0);
  EXPECT_EQ(p.ierr, -3);
  EXPECT_EQ(p.ieqerr, 1);
  EXPECT_TRUE(printed().ends_with("     OCCURED IN EQUATION:" + field_solver_paths(1, 12) +
                                  "\n\n*** ERROR IN MSOLVE ***\n"));
}

TEST_F(SolverPaths, OtherSparseFailuresLowerTheStatusWithoutAnEquation) {
  struct Case {
    const char* name;
    double e_scale;      // scales the stiffness of every member
    bool refused_first;  // a refused product leaves the status word negative
    std::string text;
  };
  const std::vector<Case> cases = {
      {"every pivot below 1e-38", 1e-48, false, ""},
      {"status word left negative", 1.0, true,
       spr_header_solver_paths("SPRPRM", -2) +
           "     OPTION IFLAG IS SET TO AN ILLEGAL VALUE\n     THE VALUE IS : " +
           field_solver_paths(7, 12) +
           "\n     NUMBER OF COLUMNS IN RECTANGULAR MATRIX :" + field_solver_paths(1, 12) +
           "\n*** ERROR IN MPRMLT ***\n" + spr_header_solver_paths("SPRFC1", -1) +
           "     ERROR FROM PRECEEDING  H O B / SPR  ROUTINE IS NOT CLEARED\n\n"
           "*** ERROR IN MSOLVE ***\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame fr = cantilever_solver_paths(3, 3.0);
    for (Section& s : fr.sections) {
      s.e *= c.e_scale;
      s.g *= c.e_scale;
    }
    const Model m = make_model(fr);
    Path p(m, kSparse);
    ASSERT_EQ(p.ierr, 0);
    if (c.refused_first) {
      Vec y(p.neq, 0.0), w(p.neq, 0.0);
      MPRMLT(kSparse, p.assembled.data(), p.b.data(), y.data(), w.data(), p.msol.data(), p.neq, 1,
             1, 7, kSolverPathsOut, p.ierr);
      EXPECT_EQ(p.ierr, -1);
      EXPECT_EQ(y, Vec(p.neq, 0.0));
      p.ierr = 0;
    }
    p.ieqerr = 5;
    p.solve(m, {3});
    EXPECT_EQ(p.ierr, -1);
    EXPECT_EQ(p.ieqerr, 0);
    const std::string out = printed();
    if (c.text.empty()) {
      EXPECT_TRUE(out.starts_with("***ERROR IN SUBROUTINE SPRDET\n"
                                  "DIAGONAL TERMS IN STIFFNESS MATRIX IS UNREASONABLE LOW\n"))
          << out;
      EXPECT_TRUE(out.ends_with("*** ERROR IN MSOLVE ***\n")) << out;
    } else {
      EXPECT_EQ(out, c.text);
    }
  }
}

TEST_F(SolverPaths, FailingSparseAssemblyAddsTheInterfaceLine) {
  const Model m = make_model(portal());
  Path p(m, kSparse);
  ASSERT_EQ(p.ierr, 0);
  const Vec before = p.sm;
  p.ierr = -2;
  MADDEM(kSparse, m.element_matrices[0].data(), m.ttcc.data(), p.mpar.data(), m.madof.data(),
         p.meqn.data(), m.mpmnpc.data(), m.mnpc.data(), m.mpmceq.data(), m.mmceq.data(),
         p.msol.data(), m.nel + 1, 12, kSolverPathsOut, 0, p.sm.data(), p.b.data(), p.ierr);
  EXPECT_EQ(p.ierr, -3);
  EXPECT_EQ(printed(), spr_header_solver_paths("SPRADM", -1) +
                           "     INCONSISTENCY IN CONTROL DATA, CHECK ZUR CONTROL STRUCTURES\n\n"
                           "*** ERROR IN MADDEM ***\n");
  EXPECT_EQ(p.sm, before);
}

// --------------------------------------------------------- product arguments

TEST_F(SolverPaths, ProductOfADiagonalReadsTheGivenValuesOnBothSolvers) {
  const Model m = make_model(portal());
  const Vec xs = test_vectors(12);  // portal: 12 equations
  for (I32 solver : {kSolverPathsSkyline, kSparse}) {
    SCOPED_TRACE(solver);
    Path p(m, solver);
    ASSERT_EQ(p.neq, 12);
    Vec diag(p.neq);
    for (I32 i = 0; i < p.neq; ++i) diag[i] = 10.0 + i;
    Vec y(p.neq, 0.0), w(p.neq, 0.0);
    MPRMLT(solver, diag.data(), xs.data(), y.data(), w.data(), p.msol.data(), p.neq, 1, 0, 1,
           kSolverPathsOut, p.ierr);
    EXPECT_EQ(p.ierr, 0);
    for (I32 i = 0; i < p.neq; ++i) EXPECT_DOUBLE_EQ(y[i], diag[i] * xs[i]);
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(SolverPaths, SparseProductWithPaddedVectorsUsesTheAssembledMatrix) {
  // Vectors of M = NEQ + 2 rows: the matrix still starts behind the NEQ
  // pivot values and the padding rows of Y stay as they were.
  const Model m = make_model(offset_portal());
  Path p(m, kSparse);
  ASSERT_EQ(p.ierr, 0);
  const I32 neq = p.neq, rows = neq + 2;
  const Reduced r = reduce(m, p.meqn, neq);
  Vec xs(rows, 1e30), y(rows, -3.0), w(neq, 0.0);
  for (I32 i = 0; i < neq; ++i) xs[i] = std::cos(0.5 * i);
  MPRMLT(kSparse, p.assembled.data(), xs.data(), y.data(), w.data(), p.msol.data(), rows, 1, 1, 1,
         kSolverPathsOut, p.ierr);
  ASSERT_EQ(p.ierr, 0);
  for (I32 i = 1; i <= neq; ++i) {
    double expect = 0;
    for (I32 j = 1; j <= neq; ++j) expect += r.at(i, j) * xs[j - 1];
    EXPECT_NEAR(y[i - 1], expect, 1e-13 * inf_norm_solver_paths(r)) << "row " << i;
  }
  EXPECT_EQ(y[neq], -3.0);
  EXPECT_EQ(y[neq + 1], -3.0);
  EXPECT_EQ(printed(), "");
}

// ------------------------------------------------------ diagonal positions

TEST_F(SolverPaths, DiagonalPositionIsTheAssembledDiagonalOnBothSolvers) {
  // Every equation's diagonal place in SM holds the diagonal of the dense
  // constrained system in that solver's numbering; outside 1..NEQ, or for
  // another solver code, there is none.
  for (const PathCase& c : path_cases()) {
    SCOPED_TRACE(c.name);
    const Model m = make_model(c.frame);
    for (I32 solver : {kSolverPathsSkyline, kSparse}) {
      SCOPED_TRACE(solver);
      Path p(m, solver);
      ASSERT_EQ(p.ierr, 0);
      const Reduced r = reduce(m, p.meqn, p.neq);
      const double scale = inf_norm_solver_paths(r);
      for (I32 i = 1; i <= p.neq; ++i) {
        const std::int64_t pos = system_diagonal_position(solver, p.msol.data(), p.neq, i);
        ASSERT_GE(pos, 1) << i;
        ASSERT_LE(pos, std::int64_t(p.assembled.size())) << i;
        EXPECT_NEAR(p.assembled[pos - 1], r.at(i, i), 1e-14 * scale) << "equation " << i;
      }
      EXPECT_EQ(system_diagonal_position(solver, p.msol.data(), p.neq, 0), 0);
      EXPECT_EQ(system_diagonal_position(solver, p.msol.data(), p.neq, p.neq + 1), 0);
      EXPECT_EQ(system_diagonal_position(3, p.msol.data(), p.neq, 1), 0);
    }
  }
}

TEST_F(SolverPaths, NodeLeftByItsFracturedElementsGetsUnitPivotsOnBothSolvers) {
  // Cantilever of four members fixed at node 1, loads at nodes 4 and 5;
  // member 4 (nodes 4-5) has fractured and adds nothing. Node 5 is left
  // without an element: its six equations get unit diagonals and no load,
  // so that the system stays solvable, and node 4 deflects as the tip of a
  // cantilever of three members: P L^3 / (3 E I) with L = 3.
  Frame f = cantilever_solver_paths(4, 4.0);
  f.loads.push_back({dof(4, 2), -2.0e3});
  f.loads.push_back({dof(4, 3), 1.0e3});
  Model m = make_model(f);
  std::fill(m.element_matrices[3].begin(), m.element_matrices[3].end(), 0.0);
  const ModelSizes saved = sizcom();
  Vec u[2];
  for (I32 solver : {kSolverPathsSkyline, kSparse}) {
    SCOPED_TRACE(solver);
    Path p(m, solver);
    ASSERT_EQ(p.ierr, 0);
    sizcom().NEQ = p.neq;
    sizcom().NTK = I32(p.sm.size());
    SolverPathsIVec mfract = {0, 0, 0, 1}, melnp = {1, 0, 1, 2, 2, 3, 3, 4, 4, 0},
                    mnelnp = {1, 2, 2, 2, 1}, nboun(6 * m.nnod, 0);
    Vec dr2 = p.x, r = p.x, drno = p.x, rno = p.x, reac(6 * m.nnod, 7.0), dreac = reac;
    I32 ierr = 0;
    FRSING(m.nnod, m.nel, mfract.data(), melnp.data(), mnelnp.data(), 2, m.mnpex.data(), solver,
           m.madof.data(), p.meqn.data(), p.msol.data(), p.sm.data(), p.x.data(), dr2.data(),
           r.data(), drno.data(), rno.data(), reac.data(), dreac.data(), nboun.data(), 1,
           kSolverPathsOut, ierr);
    sizcom() = saved;
    ASSERT_EQ(ierr, 0);
    for (I32 k = 1; k <= 6; ++k) {
      const I32 q = p.meqn[dof(5, k) - 1];
      ASSERT_GT(q, 0);
      EXPECT_EQ(p.sm[system_diagonal_position(solver, p.msol.data(), p.neq, q) - 1], 1.0);
      EXPECT_EQ(p.x[q - 1], 0.0);
    }
    p.solve(m, {3});
    ASSERT_EQ(p.ierr, 0);
    EXPECT_EQ(p.kount, 0);
    u[solver - 1] = p.u;
  }
  const Section sec;
  const double l = 3.0;
  EXPECT_NEAR(u[0][dof(4, 2) - 1], -2.0e3 * l * l * l / (3.0 * sec.e * sec.iz),
              1e-9 * 2.0e3 * l * l * l / (3.0 * sec.e * sec.iz));
  for (I32 d = 0; d < m.ndof; ++d) {
    EXPECT_NEAR(u[1][d], u[0][d], 1e-12 * inf_norm_solver_paths(u[0])) << "dof " << d + 1;
  }
  for (I32 k = 1; k <= 6; ++k) EXPECT_EQ(u[1][dof(5, k) - 1], 0.0) << k;
}

}  // namespace
}  // namespace zanto
