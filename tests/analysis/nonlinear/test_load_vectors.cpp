// The right-hand side of a step and of an iteration on frames of classic
// beams, and the internal nodal forces: nodal increments in node axes,
// consistent loads of a uniform line load, the load of a support
// settlement, the unbalanced force, the internal forces of a solved frame,
// and the refusals (element vectors that are not finite among them).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/nonlinear/iteration_setup.h"
#include "analysis/nonlinear/load_vectors.h"
#include "base/process_records.h"
#include "data/named_array_register.h"
#include "platform/edit.h"
#include "platform/threads.h"
#include "support/classic_beam_model.h"
#include "support/frame_system.h"

namespace zanto {
namespace {

using I32 = std::int32_t;
using Vec = std::vector<double>;
using FS = FrameSystem;

constexpr auto dof = &FrameSystem::dof;
constexpr auto clamped_load_vectors = &FrameSystem::clamped;
constexpr auto solver_name = &FrameSystem::solver_name;

// y = T x (rows of T the local axes, stored by columns) or T' x.
P3 turn(const double* t, const double* x, bool transpose = false) {
  P3 y{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) y[i] += (transpose ? t[j + 3 * i] : t[i + 3 * j]) * x[j];
  return y;
}
// Element e's axes as a TROT matrix.
std::array<double, 9> axes(ClassicBeamModel& m, int e) {
  std::array<double, 9> t{};
  for (int i = 0; i < 9; ++i) t[i] = m.trot(e)[i];
  return t;
}

const std::vector<P3> kLPoints = {{0.0, 0.0, 0.0}, {0.0, 0.0, 4.0}, {3.0, 0.0, 4.0}};
const std::vector<std::vector<int>> kLElements = {{1, 2}, {2, 3}};

// A node frame for node 2 (TROT entry NEL + 1).
void give_node_axes(ClassicBeamModel& m, int node) {
  const double c = std::cos(0.6), s = std::sin(0.6);
  const double t[9] = {c, -s, 0.0, s, c, 0.0, 0.0, 0.0, 1.0};  // about z
  for (int i = 0; i < 9; ++i) m.trot(m.nel() + 1)[i] = t[i];
  m.in("MNT", node) = m.nel() + 1;
}

using LoadVectors = ClassicBeamTest;

TEST_F(LoadVectors, StepIncrementOfNodalLoadsIsTurnedIntoNodeAxes) {
  ClassicBeamModel m(kLPoints, kLElements);
  FS fs(m, clamped_load_vectors({1}), FS::kSkyline);
  give_node_axes(m, 2);
  const double f2[6] = {1.0e3, -2.0e3, 3.0e3, 40.0, -50.0, 60.0};
  const double f3[6] = {-7.0e3, 8.0e3, 9.0e3, -10.0, 11.0, 12.0};
  for (int i = 0; i < 6; ++i) {
    m.re("CLOADI", dof(2, i + 1)) = f2[i];
    m.re("CLOADI", dof(3, i + 1)) = f3[i];
  }
  int ierr = 0;
  LOAD(m.iw(), m.rw(), 0, kUnitTerminalOut, ierr);
  ASSERT_EQ(ierr, 0);
  const double* t = m.trot(m.nel() + 1);
  const P3 force = turn(t, f2), moment = turn(t, f2 + 3);
  for (const char* vec : {"DR", "DRNO"}) {
    SCOPED_TRACE(vec);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(m.re(vec, fs.eq(dof(2, i + 1))), force[i], 1e-9);
      EXPECT_NEAR(m.re(vec, fs.eq(dof(2, i + 4))), moment[i], 1e-12);
    }
    // Node 3 has no axes of its own.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m.re(vec, fs.eq(dof(3, i + 1))), f3[i]);
  }
  std::int32_t st = 0;
  EXPECT_EQ(ArStat(m.iw(), "TSCRA", 0, st), 2);
}

TEST_F(LoadVectors, UniformLineLoadGivesConsistentEndLoads) {
  // A skew beam under q along its local y axis, and a nodal load at node 2:
  // DR holds both, DRNO the nodal load alone.
  ClassicBeamModel m({{0.0, 0.0, 0.0}, {3.0, 4.0, 0.0}}, {{1, 2}});
  FS fs(m, clamped_load_vectors({1}), FS::kSkyline);
  const double l = m.length(1), q = -1.5e4;
  double* dl = m.dloadi(1);
  dl[1] = dl[4] = q;
  m.in("MLOTYP", 1) = 1;  // a local load
  m.re("CLOADI", dof(2, 3)) = 2.5e3;
  int ierr = 0;
  STIFMA(m.iw(), m.rw(), 0, 0, 0, ierr);  // the element forms its load vector
  ASSERT_EQ(ierr, 0);
  LOAD(m.iw(), m.rw(), 0, kUnitTerminalOut, ierr);
  ASSERT_EQ(ierr, 0);
  const auto t = axes(m, 1);
  const double end2_force[3] = {0.0, q * l / 2, 0.0};
  const double end2_moment[3] = {0.0, 0.0, -q * l * l / 12};
  const P3 f = turn(t.data(), end2_force, true), mo = turn(t.data(), end2_moment, true);
  for (int i = 0; i < 3; ++i) {
    const double nodal = i == 2 ? 2.5e3 : 0.0;
    EXPECT_NEAR(m.re("DR", fs.eq(dof(2, i + 1))), f[i] + nodal, 1e-9 * std::abs(q * l));
    EXPECT_NEAR(m.re("DR", fs.eq(dof(2, i + 4))), mo[i], 1e-9 * std::abs(q * l * l));
    EXPECT_EQ(m.re("DRNO", fs.eq(dof(2, i + 1))), nodal);
    EXPECT_EQ(m.re("DRNO", fs.eq(dof(2, i + 4))), 0.0);
  }
  // The end-2 moment is -qL^2/12 about local z: the opposite of end 1's.
  EXPECT_NEAR(std::abs(mo[2]), std::abs(q) * l * l / 12, 1e-9 * std::abs(q * l * l));
}

TEST_F(LoadVectors, SupportSettlementLoadsTheFreeEquationsInStaticRunsOnly) {
  // A cantilever along x whose tip is moved by delta along z: the load is
  // -K_fs delta, and the tip then turns freely by -3 delta / (2 L).
  const double delta = -0.012;
  for (I32 isolvr : {FS::kSkyline, FS::kSparse}) {
    for (int idynsw : {0, 1}) {
      SCOPED_TRACE(std::string(solver_name(isolvr)) + (idynsw ? ", dynamic" : ", static"));
      const std::vector<P3> points = {{0.0, 0.0, 0.0}, {5.0, 0.0, 0.0}};
      ClassicBeamModel m(points, {{1, 2}});
      FS fs(m, clamped_load_vectors({1}), isolvr, {{dof(2, 3), delta}});
      m.put("IDYNSW", idynsw);
      int ierr = 0;
      STIFMA(m.iw(), m.rw(), 0, 0, 0, ierr);
      ASSERT_EQ(ierr, 0);
      LOAD(m.iw(), m.rw(), 0, kUnitTerminalOut, ierr);
      ASSERT_EQ(ierr, 0);
      const Vec k = fs.global_matrix(points, {{1, 2}}, frame_section(m), [](int) { return true; });
      const int p = dof(2, 3);
      for (int d = 7; d <= 12; ++d) {
        const I32 e = fs.eq(d);
        if (e <= 0) continue;
        const double kfs = k[(d - 1) + 12 * (p - 1)];
        // The coupling column, with its sign reversed.
        EXPECT_NEAR(m.re("SKIE", e), -kfs, 1e-9 * std::abs(k[(p - 1) * 13]));
        EXPECT_NEAR(m.re("DR", e), idynsw ? 0.0 : -kfs * delta, 1e-9 * std::abs(kfs * delta) + 1e-9)
            << "dof " << d;
      }
      if (idynsw == 0) {
        EXPECT_EQ(m.re("DRPD", 1), delta);
        I32 kount = 0, err = 0;
        const Vec u = fs.solve(Vec(m.ra("DR"), m.ra("DR") + fs.neq()), kount, err);
        ASSERT_EQ(err, 0);
        EXPECT_NEAR(u[dof(2, 3) - 1], delta, 1e-15);
        EXPECT_NEAR(u[dof(2, 5) - 1], -3 * delta / (2 * 5.0), 1e-9);
      }
    }
  }
}

TEST_F(LoadVectors, IterationLoadIsTheUnbalancedForce) {
  ClassicBeamModel m(kLPoints, kLElements);
  FS fs(m, clamped_load_vectors({1}), FS::kSkyline);
  give_node_axes(m, 2);
  const int neq = fs.neq();
  for (int i = 1; i <= neq; ++i) m.re("RNO", i) = 100.0 * i;
  double reac[18];
  for (int i = 0; i < 18; ++i) reac[i] = 3.0 * i - 20.0;
  for (int i = 0; i < 18; ++i) m.re("REAC", i + 1) = reac[i];
  // Element vectors of both members, in their own axes.
  double dql[2][12];
  for (int e = 0; e < 2; ++e) {
    for (int i = 0; i < 12; ++i) {
      dql[e][i] = 0.5 * i - 2.0 + 3.0 * e;
      m.vec("DQL", e + 1)[i] = dql[e][i];
    }
  }
  int ierr = 0;
  LOAD(m.iw(), m.rw(), 2, kUnitTerminalOut, ierr);
  ASSERT_EQ(ierr, 0);

  // Nodal values: -REAC plus the DQL of the members in global axes.
  double nodal[18];
  for (int i = 0; i < 18; ++i) nodal[i] = -reac[i];
  for (int e = 0; e < 2; ++e) {
    const auto t = axes(m, e + 1);
    for (int end = 0; end < 2; ++end) {
      const int node = kLElements[e][end];
      for (int part = 0; part < 2; ++part) {
        const P3 g = turn(t.data(), dql[e] + 6 * end + 3 * part, true);
        for (int i = 0; i < 3; ++i) nodal[6 * (node - 1) + 3 * part + i] += g[i];
      }
    }
  }
  const double* nt = m.trot(m.nel() + 1);
  const P3 f2 = turn(nt, nodal + 6), m2 = turn(nt, nodal + 9);
  for (int i = 0; i < 3; ++i) {
    nodal[6 + i] = f2[i];
    nodal[9 + i] = m2[i];
  }
  for (int d = 7; d <= 18; ++d) {
    const I32 e = fs.eq(d);
    EXPECT_NEAR(m.re("DR", e), 100.0 * e + nodal[d - 1], 1e-9) << "dof " << d;
  }
}

TEST_F(LoadVectors, InternalForcesOfASolvedFrameBalanceTheLoads) {
  for (I32 isolvr : {FS::kSkyline, FS::kSparse}) {
    SCOPED_TRACE(solver_name(isolvr));
    ClassicBeamModel m(kLPoints, kLElements);
    FS fs(m, clamped_load_vectors({1}), isolvr);
    int ierr = 0;
    STIFMA(m.iw(), m.rw(), 0, 0, 0, ierr);
    ASSERT_EQ(ierr, 0);
    const double load[6] = {1.0e4, -2.0e4, -3.0e4, 5.0e3, 6.0e3, -7.0e3};
    Vec rhs(fs.neq(), 0.0);
    for (int i = 0; i < 6; ++i) rhs[fs.eq(dof(3, i + 1)) - 1] = load[i];
    I32 kount = 0, err = 0;
    const Vec u = fs.solve(rhs, kount, err);
    ASSERT_EQ(err, 0);
    // TFLE of each element: K_e u_e in its own axes.
    const auto s = frame_section(m);
    for (int e = 1; e <= 2; ++e) {
      const int a = kLElements[e - 1][0], b = kLElements[e - 1][1];
      const Vec ke = frame_beams::beam_matrix(kLPoints[a - 1], kLPoints[b - 1], s);
      double ue[12], fg[12] = {};
      for (int i = 0; i < 6; ++i) {
        ue[i] = u[dof(a, i + 1) - 1];
        ue[6 + i] = u[dof(b, i + 1) - 1];
      }
      for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) fg[i] += ke[i + 12 * j] * ue[j];
      const auto t = axes(m, e);
      for (int p = 0; p < 12; p += 3) {
        const P3 l = turn(t.data(), fg + p);
        for (int i = 0; i < 3; ++i) m.vec("TFLE", e)[p + i] = l[i];
      }
    }
    m.re("REAC", 1) = 77.0;  // cleared first
    UNBAL(m.iw(), m.rw(), ierr);
    ASSERT_EQ(ierr, 0);
    for (int i = 0; i < 6; ++i) {
      EXPECT_NEAR(m.re("REAC", dof(3, i + 1)), load[i], 1e-6 * 3.0e4) << i;
      EXPECT_NEAR(m.re("REAC", dof(2, i + 1)), 0.0, 1e-6 * 3.0e4) << i;
    }
    // At the support: the forces that hold the frame (-load overall).
    EXPECT_NEAR(m.re("REAC", dof(1, 1)), -load[0], 1e-6 * 3.0e4);
    EXPECT_NEAR(m.re("REAC", dof(1, 3)), -load[2], 1e-6 * 3.0e4);
  }
}

TEST_F(LoadVectors, ElementVectorThatIsNotFiniteStopsTheGatheringAtTheElement) {
  // An element load increment (DQL) or force (TFLE) that is not a finite
  // number: the step load, the unbalanced force and the internal forces
  // refuse it, naming the element, and gather nothing of it.
  struct Case {
    const char* name;
    const char* vector;
    int element, entry;
    double value;
    int iter;  // -1: the internal forces (UNBAL); else the LOAD of that iteration
    const char* value_words;
    const char* closing;  // the caller's last line
  };
  const double nan = std::nan(""), inf = HUGE_VAL;
  const Case cases[] = {
      {"load increment of the step", "DQL", 2, 3, nan, 0, "is not a number",
       "*** ERROR IN  LOAD ***\n"},
      {"load of an iteration", "DQL", 1, 12, -inf, 1, "is infinite (negative)",
       "*** ERROR IN  LOAD ***\n"},
      {"internal forces", "TFLE", 2, 7, inf, -1, "is infinite (positive)",
       "*** ERROR IN ROUTINE UNBAL ***\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClassicBeamModel m(kLPoints, kLElements);
    FS fs(m, clamped_load_vectors({1}), FS::kSkyline);
    for (int e = 1; e <= 2; ++e)
      for (int i = 0; i < 12; ++i) m.vec(c.vector, e)[i] = 10.0 * e + i;
    m.vec(c.vector, c.element)[c.entry - 1] = c.value;
    printed();
    int ierr = 0;
    if (c.iter < 0) {
      UNBAL(m.iw(), m.rw(), ierr);
      EXPECT_EQ(ierr, 1);
    } else {
      LOAD(m.iw(), m.rw(), c.iter, kUnitTerminalOut, ierr);
      EXPECT_EQ(ierr, -1);
    }
    const std::string out = printed();
    const std::string report = "*** ERROR IN ROUTINE MKINTF ***\n Element vector entry" +
                               edit_i(c.entry, 5) + " " + c.value_words +
                               "\n Element Number :      " + std::to_string(100 + c.element) +
                               "\n";
    EXPECT_EQ(out.substr(0, report.size()), report) << out;
    EXPECT_TRUE(out.ends_with(c.closing)) << out;
    // Nothing that is not finite went into the nodal or equation vectors.
    const int n = c.iter < 0 ? 6 * m.nnp() : fs.neq();
    const char* gathered = c.iter < 0 ? "REAC" : "DR";
    for (int k = 1; k <= n; ++k) ASSERT_TRUE(std::isfinite(m.re(gathered, k))) << k;
  }
}

TEST_F(LoadVectors, GatheringSumsInElementOrderOnEveryThreadCount) {
  // A helix of 700 beams with braces across every seventh node, so that most
  // nodes sum the vectors of three or four elements: each beam's vector is
  // turned from its own axes, beams of the global model and elements of no
  // known type among them. Every thread count gives the sums of one thread
  // bit for bit (each sum taken in element order), and a refused element
  // (a value that is not finite, or more nodes than the gathering takes)
  // stops it there with the same report and the same partial sums, also
  // when the threads share the elements out in several blocks and the
  // refused one stands in a later block.
  constexpr int kChain = 700;
  struct Case {
    const char* name;
    int bad;         // the refused element, 0 none
    bool too_many;   // it has 1001 nodes, else a value that is not a number
  };
  const Case cases[] = {{"all gathered", 0, false},
                        {"a value that is not a number", 61, false},
                        {"a value that is not a number, a later block", 777, false},
                        {"an element of 1001 nodes", 75, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int npoints = c.too_many ? 1001 : kChain + 1;
    std::vector<P3> points;
    for (int n = 0; n < npoints; ++n)
      points.push_back({3.0 * std::cos(0.4 * n), 3.0 * std::sin(0.4 * n), 0.5 * n});
    std::vector<std::vector<int>> elements;
    for (int n = 1; n <= kChain; ++n) {
      elements.push_back({n, n + 1});
      if (n % 3 == 0 && n + 7 <= kChain + 1) elements.push_back({n, n + 7});
    }
    if (c.too_many) {
      std::vector<int> all;
      for (int n = 1; n <= npoints; ++n) all.push_back(n);
      elements.insert(elements.begin() + (c.bad - 1), all);
    }
    const int nel = static_cast<int>(elements.size());
    const auto run = [&](int threads, Vec& nodal, std::string& text) {
      ClassicBeamModel m(points, elements, 1, 4'000'000);
      I32 pos = 0, st = 0;
      ARBOOK(m.iw(), "MELTYP", pos, nel, "SKIP", "IN", 0, st);
      ARBOOK(m.iw(), "MELMOD", pos, nel, "SKIP", "IN", 0, st);
      EXPECT_EQ(st, 0);
      for (int e = 1; e <= nel; ++e) {
        m.in("MELTYP", e) = e % 11 == 4 ? 999 : 15;
        m.in("MELMOD", e) = e % 5 == 2 ? 6 : 0;  // 6: vectors kept in global axes
        if (elements[std::size_t(e - 1)].size() != 2) continue;
        for (int i = 0; i < 12; ++i) m.vec("DQL", e)[i] = 1.0e3 * std::sin(12.0 * e + i);
      }
      if (c.bad != 0 && !c.too_many) m.vec("DQL", c.bad)[4] = std::nan("");
      nodal.assign(6 * std::size_t(npoints), 0.0);
      set_thread_count(threads);
      printed();
      int ierr = 0;
      MKINTF(m.iw(), m.rw(), m.ra("DQL"), m.ia("MPEVEC"), nodal.data(), kUnitTerminalOut, ierr);
      text = printed();
      set_thread_count(0);
      EXPECT_EQ(ierr, c.bad == 0 ? 0 : -1) << threads;
      if (threads != 1) return;
      // One thread: the sums over the beams up to the refused one, each
      // vector turned into global axes by its beam's frame.
      Vec expected(nodal.size(), 0.0);
      for (int e = 1; e <= (c.bad == 0 ? nel : c.bad - 1); ++e) {
        if (m.in("MELTYP", e) != 15) continue;
        const auto& ends = elements[std::size_t(e - 1)];
        const auto t = axes(m, e);
        for (int k = 0; k < 2; ++k) {
          for (int p = 0; p < 6; p += 3) {
            const double* l = m.vec("DQL", e) + 6 * k + p;
            const P3 g = m.in("MELMOD", e) == 6 ? P3{l[0], l[1], l[2]} : turn(t.data(), l, true);
            for (int i = 0; i < 3; ++i) expected[6 * std::size_t(ends[k] - 1) + p + i] += g[i];
          }
        }
      }
      for (std::size_t k = 0; k < nodal.size(); ++k)
        ASSERT_NEAR(nodal[k], expected[k], 1e-9) << k;
    };
    Vec one;
    std::string text;
    run(1, one, text);
    if (c.bad != 0) {
      EXPECT_NE(text.find("*** ERROR IN ROUTINE MKINTF ***"), std::string::npos);
    }
    for (const int threads : {2, 3, 8}) {
      Vec many;
      std::string many_text;
      run(threads, many, many_text);
      EXPECT_EQ(many_text, text) << threads;
      EXPECT_EQ(std::memcmp(many.data(), one.data(), sizeof(double) * one.size()), 0) << threads;
    }
  }
}

// Nodal values into equations, by hand: node 1 with a fixed dof, node 2
// with a dependent dof whose value goes half to dof 1 and twice to dof 14,
// node 3 in axes of its own (turned a quarter about z). The dependent share
// reaches equation 1 after node 1's own value, as in node order.
TEST(NodalValuesIntoEquations, FreeFixedDependentAndTurnedDofs) {
  const I32 mpar[1] = {3};
  const I32 madof[4] = {1, 7, 13, 19};
  // Equations of dofs 1..18: dof 3 fixed, dof 8 dependent (constraint 1).
  const I32 meqn[18] = {1, 2, 0, 3, 4, 5, 6, -1, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  const I32 mpmceq[2] = {1, 4};
  const I32 mmceq[3] = {8, 1, 14};  // the dependent dof, then its masters
  const double ttcc[3] = {0.0, 0.5, 2.0};
  const I32 mnt[3] = {0, 0, 1};
  // By columns: x turned to y, y to -x.
  const double trot[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
  Vec nodal(18);
  for (int k = 0; k < 18; ++k) nodal[std::size_t(k)] = k + 1.0;
  Vec eq(16, 100.0);
  int ierr = 0;
  NV2EQ(3, nodal.data(), eq.data(), 1, mpar, madof, meqn, ttcc, mpmceq, mmceq, mnt, trot, -1.0, 0,
        ierr);
  EXPECT_EQ(ierr, 0);
  // Node 3 turned: (13, 14, 15) -> (-14, 13, 15), (16, 17, 18) -> (-17, 16, 18); its
  // dof 14 (equation 12) also takes twice dof 8's value.
  const Vec want = {100 - 1 - 0.5 * 8, 100 - 2, 100 - 4,  100 - 5,  100 - 6,  100 - 7,
                    100 - 9,           100 - 10, 100 - 11, 100 - 12, 100 + 14, 100 - 13 - 2.0 * 8,
                    100 - 15,          100 + 17, 100 - 16, 100 - 18};
  EXPECT_EQ(eq, want);
}

TEST_F(LoadVectors, RefusalsOfTheGatheringAndOfARottenRightHandSide) {
  {
    SCOPED_TRACE("an element of 1001 nodes");
    std::vector<P3> points;
    std::vector<int> nodes;
    for (int n = 1; n <= 1001; ++n) {
      points.push_back({double(n), 0.0, 0.0});
      nodes.push_back(n);
    }
    ClassicBeamModel m(points, {{1, 2}, nodes});
    I32 pos = 0, st = 0;
    ARBOOK(m.iw(), "MELTYP", pos, 2, "SKIP", "IN", 0, st);
    ARBOOK(m.iw(), "MELMOD", pos, 2, "SKIP", "IN", 0, st);
    ASSERT_EQ(st, 0);
    m.in("MELTYP", 1) = m.in("MELTYP", 2) = 15;
    Vec nodal(6 * 1001, 0.0);
    printed();
    int ierr = 0;
    MKINTF(m.iw(), m.rw(), m.ra("DQL"), m.ia("MPEVEC"), nodal.data(), kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(printed(), "*** ERROR IN ROUTINE MKINTF ***\n");
  }
  {
    SCOPED_TRACE("a rotten right-hand side");
    ClassicBeamModel m(kLPoints, kLElements);
    FS fs(m, clamped_load_vectors({1}), FS::kSkyline);
    m.put("iChkRott", 1);
    m.re("CLOADI", dof(3, 2)) = 1.0e150;
    printed();
    int ierr = 0;
    LOAD(m.iw(), m.rw(), 0, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, -1);
    const std::string out = printed();
    EXPECT_NE(out.find("*** ERROR IN  LOAD ***\n*** ITER =     0\n"), std::string::npos) << out;
    std::int32_t st = 0;
    EXPECT_EQ(ArStat(m.iw(), "TSCRA", 0, st), 2);
  }
}

}  // namespace
}  // namespace zanto
