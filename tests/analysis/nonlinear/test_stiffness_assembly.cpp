// The tangent stiffness of a step on frames of classic beams: TK against the
// sum of the transformed element matrices, the solved frames against beam
// theory on both solvers, which elements calculate and which recall their
// matrix, the elements that add nothing, refusals, an element matrix that is
// not finite; the option check and the set-up of an iteration.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/nonlinear/iteration_setup.h"
#include "base/process_records.h"
#include "data/named_array_register.h"
#include "support/classic_beam_model.h"
#include "support/frame_system.h"

namespace zanto {
namespace {

using I32 = std::int32_t;
using Vec = std::vector<double>;

constexpr auto dof_stiffness_assembly = &FrameSystem::dof;
constexpr auto clamped = &FrameSystem::clamped;
constexpr auto solver_name_stiffness_assembly = &FrameSystem::solver_name;

using StiffnessAssembly = ClassicBeamTest;

// The L-frame: a column from node 1 (clamped) up to node 2 and an arm from
// node 2 to node 3. The portal: columns 1-2 and 4-3 (clamped at 1 and 4)
// and the beam 2-3.
const std::vector<P3> kStiffnessAssemblyLPoints = {
    {0.0, 0.0, 0.0}, {0.0, 0.0, 4.0}, {3.0, 0.0, 4.0}};
const std::vector<std::vector<int>> kStiffnessAssemblyLElements = {{1, 2}, {2, 3}};
const std::vector<P3> kPortalPoints = {
    {0.0, 0.0, 0.0}, {0.0, 0.0, 5.0}, {6.0, 0.0, 5.0}, {6.0, 0.0, 0.0}};
const std::vector<std::vector<int>> kPortalElements = {{1, 2}, {2, 3}, {4, 3}};

// TK against K restricted to the free equations, column by column.
void expect_tk(FrameSystem& fs, ClassicBeamModel& m, const Vec& k) {
  const int ndof = 6 * m.nnp();
  double scale = 0.0;
  for (double v : k) scale = std::max(scale, std::abs(v));
  for (int dj = 1; dj <= ndof; ++dj) {
    const I32 j = fs.eq(dj);
    if (j <= 0) continue;
    const Vec col = fs.tk_column(j);
    for (int di = 1; di <= ndof; ++di) {
      const I32 i = fs.eq(di);
      if (i <= 0) continue;
      EXPECT_NEAR(col[i - 1], k[(di - 1) + std::size_t(ndof) * (dj - 1)], 1e-10 * scale)
          << "dofs " << di << ", " << dj;
    }
  }
}

TEST_F(StiffnessAssembly, FramesAssembleToTheSumOfTheElementsAndSolveToBeamTheory) {
  for (I32 isolvr : {FrameSystem::kSkyline, FrameSystem::kSparse}) {
    SCOPED_TRACE(solver_name_stiffness_assembly(isolvr));
    {
      SCOPED_TRACE("L-frame, tip load");
      ClassicBeamModel m(kStiffnessAssemblyLPoints, kStiffnessAssemblyLElements);
      FrameSystem fs(m, clamped({1}), isolvr);
      int ierr = 0;
      STIFMA(m.iw(), m.rw(), 0, 0, 0, ierr);
      ASSERT_EQ(ierr, 0);
      const auto s = frame_section(m);
      expect_tk(fs, m,
                fs.global_matrix(kStiffnessAssemblyLPoints, kStiffnessAssemblyLElements, s,
                                 [](int) { return true; }));

      // A downward tip load P: the arm bends as a cantilever (about its y
      // axis), the column turns under the moment P a and shortens.
      const double p = -2.0e4, a = 3.0, h = 4.0;
      Vec rhs(fs.neq(), 0.0);
      rhs[fs.eq(dof_stiffness_assembly(3, 3)) - 1] = p;
      I32 kount = -1, err = 0;
      const Vec u = fs.solve(rhs, kount, err);
      ASSERT_EQ(err, 0);
      EXPECT_EQ(kount, 0);
      const double w = p * a * a * a / (3 * s.e * s.iy) + p * a * a * h / (s.e * s.iz) +
                       p * h / (s.e * s.a);
      EXPECT_NEAR(u[dof_stiffness_assembly(3, 3) - 1], w, 1e-9 * std::abs(w));
    }
    {
      SCOPED_TRACE("portal, sway load");
      ClassicBeamModel m(kPortalPoints, kPortalElements);
      BeamSection rigid_axially = m.section();
      rigid_axially.area = 1.0e3;  // slope-deflection ignores axial strain
      m.set_section(rigid_axially);
      FrameSystem fs(m, clamped({1, 4}), isolvr);
      int ierr = 0;
      STIFMA(m.iw(), m.rw(), 0, 0, 0, ierr);
      ASSERT_EQ(ierr, 0);
      const auto s = frame_section(m);
      expect_tk(fs, m,
                fs.global_matrix(kPortalPoints, kPortalElements, s, [](int) { return true; }));

      // Slope-deflection: joints turn by theta, the beam antisymmetrically;
      // kc = E Ic / h, kb = E Ib / L.
      const double hx = 3.0e4, h = 5.0, l = 6.0;
      const double kc = s.e * s.iz / h, kb = s.e * s.iy / l;
      const double theta_per_delta = 3 * kc / (h * (2 * kc + 3 * kb));
      const double delta = hx / ((4 * kc / h) * (6 / h - 3 * theta_per_delta));
      Vec rhs(fs.neq(), 0.0);
      rhs[fs.eq(dof_stiffness_assembly(2, 1)) - 1] = hx;
      I32 kount = -1, err = 0;
      const Vec u = fs.solve(rhs, kount, err);
      ASSERT_EQ(err, 0);
      EXPECT_NEAR(u[dof_stiffness_assembly(2, 1) - 1], delta, 1e-6 * delta);
      EXPECT_NEAR(u[dof_stiffness_assembly(3, 1) - 1], delta, 1e-6 * delta);
      // The joints turn about global y (sway along +x turns them by -theta).
      EXPECT_NEAR(std::abs(u[dof_stiffness_assembly(2, 5) - 1]), theta_per_delta * delta,
                  1e-6 * delta / h);
    }
  }
}

TEST_F(StiffnessAssembly, EventsDecideWhichElementsCalculateAndWhichRecall) {
  // After a first assembly the section changes; an element that recalls
  // keeps its old matrix, one that calculates takes the new section.
  struct Case {
    const char* name;
    int first, last;
    std::vector<std::array<I32, 3>> events;  // external element, position, code
    std::vector<bool> recomputed;            // per element
  };
  const I32 beam = 102, column = 101, other = 103;  // external numbers 100 + e
  const Case cases[] = {
      {"first event 0: all calculate", 0, 0, {}, {true, true, true}},
      {"only the beam named", 1, 1, {{beam, 1, 4}}, {false, true, false}},
      {"events 2..3 name the beam and column 3",
       2,
       3,
       {{column, 1, 4}, {beam, 2, 4}, {other, 3, 1}},
       {false, true, true}},
      {"first above last: all recall", 3, 2, {{column, 1, 4}, {beam, 1, 4}}, {false, false, false}},
  };
  for (I32 isolvr : {FrameSystem::kSkyline, FrameSystem::kSparse}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(solver_name_stiffness_assembly(isolvr)) + ": " + c.name);
      ClassicBeamModel m(kPortalPoints, kPortalElements);
      FrameSystem fs(m, clamped({1, 4}), isolvr);
      int ierr = 0;
      STIFMA(m.iw(), m.rw(), 0, 0, 0, ierr);
      ASSERT_EQ(ierr, 0);
      const auto old_section = frame_section(m);
      BeamSection stiffer = m.section();
      stiffer.iy *= 3.0;
      stiffer.iz *= 2.0;
      m.set_section(stiffer);
      const auto new_section = frame_section(m);
      for (std::size_t k = 0; k < c.events.size(); ++k)
        for (int w = 0; w < 3; ++w) m.in("MEVENT", int(3 * k) + w + 1) = c.events[k][w];

      STIFMA(m.iw(), m.rw(), 1, c.first, c.last, ierr);
      ASSERT_EQ(ierr, 0);
      Vec k = fs.global_matrix(kPortalPoints, kPortalElements, old_section,
                               [&](int e) { return !c.recomputed[e - 1]; });
      const Vec k_new = fs.global_matrix(kPortalPoints, kPortalElements, new_section,
                                         [&](int e) { return bool(c.recomputed[e - 1]); });
      for (std::size_t i = 0; i < k.size(); ++i) k[i] += k_new[i];
      expect_tk(fs, m, k);
    }
  }
}

TEST_F(StiffnessAssembly, PassiveAndInactiveElementsAddNothing) {
  struct Case {
    const char* name;
    const char* table;
    int value;
  };
  for (const Case& c : {Case{"passive", "MELPAS", 1}, Case{"inactive", "MELACT", 1},
                        Case{"inactive (negative)", "MELACT", -2}}) {
    SCOPED_TRACE(c.name);
    ClassicBeamModel m(kPortalPoints, kPortalElements);
    FrameSystem fs(m, clamped({1, 4}), FrameSystem::kSkyline);
    m.in(c.table, 2) = c.value;
    int ierr = 0;
    STIFMA(m.iw(), m.rw(), 0, 0, 0, ierr);
    ASSERT_EQ(ierr, 0);
    expect_tk(fs, m, fs.global_matrix(kPortalPoints, kPortalElements, frame_section(m),
                                      [](int e) { return e != 2; }));
  }
}

TEST_F(StiffnessAssembly, RefusedElementsFailWithStatusOneAndReleaseTheScratch) {
  struct Case {
    const char* name;
    bool rotten;
    std::string expected;  // printed (rotten: not compared)
  };
  const Case cases[] = {
      {"rotten matrix", true, ""},
      {"type of the element classes without a classic routine", false,
       "*** Illegal Element type:   112\n Element Number :      102\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClassicBeamModel m(kStiffnessAssemblyLPoints, kStiffnessAssemblyLElements);
    FrameSystem fs(m, clamped({1}), FrameSystem::kSkyline);
    if (c.rotten) {
      m.put("iChkRott", 1);
      BeamMaterial huge = m.material();
      huge.e = 1.0e200;
      m.set_material(huge);
    } else {
      m.in("MELTYP", 2) = 112;
    }
    printed();
    int ierr = 0;
    STIFMA(m.iw(), m.rw(), 0, 0, 0, ierr);
    EXPECT_EQ(ierr, 1);
    if (!c.rotten) {
      EXPECT_EQ(printed(), c.expected);
    }
    std::int32_t st = 0;
    EXPECT_EQ(ArStat(m.iw(), "ELK", 0, st), 2);
    EXPECT_EQ(ArStat(m.iw(), "TSCRA", 0, st), 2);
  }
}

TEST_F(StiffnessAssembly, ElementMatrixThatIsNotFiniteStopsTheAssemblyBeforeTheSolver) {
  // Element e of the L-frame gets values from which its matrix cannot be
  // computed; the assembly stops at it, naming its external number, and
  // the system matrix holds no value that is not finite.
  struct Case {
    const char* name;
    void (*spoil)(ClassicBeamModel&, int);
  };
  const Case cases[] = {
      {"Young's modulus not a number",
       [](ClassicBeamModel& m, int e) { m.relpa(e)[3] = std::nan(""); }},
      {"Young's modulus infinite", [](ClassicBeamModel& m, int e) { m.relpa(e)[3] = HUGE_VAL; }},
      // An axial force on a member without bending stiffness (Euler load
      // 0): the stability functions have no value.
      {"axial force without an Euler load",
       [](ClassicBeamModel& m, int e) {
         m.vec("TFLE", e)[0] = -1.0e6;
         m.relpa(e)[1] = m.relpa(e)[2] = 0.0;
       }},
  };
  for (I32 isolvr : {FrameSystem::kSkyline, FrameSystem::kSparse}) {
    for (const Case& c : cases) {
      for (int e : {1, 2}) {
        SCOPED_TRACE(std::string(solver_name_stiffness_assembly(isolvr)) + ": " + c.name +
                     ", element " + std::to_string(e));
        ClassicBeamModel m(kStiffnessAssemblyLPoints, kStiffnessAssemblyLElements);
        FrameSystem fs(m, clamped({1}), isolvr);
        c.spoil(m, e);
        printed();
        int ierr = 0;
        STIFMA(m.iw(), m.rw(), 0, 0, 0, ierr);
        EXPECT_EQ(ierr, 1);
        EXPECT_EQ(printed(), "*** ERROR IN STIFMA ***\n"
                             " Element stiffness entry (row    1, column    1) is not a number\n"
                             " Element Number :      " +
                                 std::to_string(100 + e) + "\n");
        std::int32_t st = 0;
        const I32 ntk = ARSIZE(m.iw(), "TK", 0, st);
        ASSERT_EQ(st, 0);
        for (I32 k = 1; k <= ntk; ++k) ASSERT_TRUE(std::isfinite(m.re("TK", k))) << k;
        EXPECT_EQ(ArStat(m.iw(), "ELK", 0, st), 2);
        EXPECT_EQ(ArStat(m.iw(), "TSCRA", 0, st), 2);
      }
    }
  }
}

TEST_F(StiffnessAssembly, OptionCheckRefusesIterationsWithSubstructureElements) {
  struct Case {
    int itmax, nel70, status;
  };
  for (const Case c : {Case{0, 2, 0}, Case{3, 2, -1}, Case{3, 0, 0}, Case{-2, 1, -1}}) {
    SCOPED_TRACE(std::to_string(c.itmax) + " " + std::to_string(c.nel70));
    swtcom().ITMAX = c.itmax;
    sizcom().NEL70 = c.nel70;
    printed();
    int ierr = 0;
    CHKOPT(nullptr, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, c.status);
    EXPECT_EQ(printed(), c.status == 0 ? ""
                                       : "*** ERROR IN CHKOPT ***\n"
                                         "   Iterations is not available together with \n"
                                         "   the following element type :\n"
                                         "\n"
                                         "    - SUPER element (substructure technique)\n");
  }
}

TEST_F(StiffnessAssembly, IterationSetUpClearsThePrescribedIncrementsOnlyAtIterationOne) {
  for (int iter : {0, 1, 2}) {
    SCOPED_TRACE(iter);
    ClassicBeamModel m(kStiffnessAssemblyLPoints, kStiffnessAssemblyLElements);
    FrameSystem fs(m, clamped({1}), FrameSystem::kSkyline,
                   {{dof_stiffness_assembly(3, 3), -0.02}, {dof_stiffness_assembly(3, 1), 0.01}});
    int ierr = 0;
    ItrCtr(m.iw(), m.rw(), iter, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(m.re("TTCC", 1), iter == 1 ? 0.0 : -0.02);
    EXPECT_EQ(m.re("TTCC", 2), iter == 1 ? 0.0 : 0.01);
    std::int32_t st = 0;
    if (iter == 1) {
      EXPECT_EQ(ArStat(m.iw(), "TSCRA", 0, st), 2);
    }
  }
  // Without prescribed dofs nothing is booked at all: the store never
  // heard of TSCRA.
  ClassicBeamModel m(kStiffnessAssemblyLPoints, kStiffnessAssemblyLElements);
  FrameSystem fs(m, clamped({1}), FrameSystem::kSkyline);
  int ierr = 0;
  ItrCtr(m.iw(), m.rw(), 1, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  std::int32_t st = 0;
  ARGTIP(m.iw(), "TSCRA", 0, st);
  EXPECT_LT(st, 0);
}

}  // namespace
}  // namespace zanto
