// The explanation of a failed equation solution (the node, degree of
// freedom and connected elements of the failing equation) and the
// substructure run that condenses a frame onto its retained dofs.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/nonlinear/solution_diagnostics.h"
#include "analysis/nonlinear/substructure_run.h"
#include "base/error_reporter.h"
#include "data/named_array_register.h"
#include "linalg/element_assembly.h"
#include "platform/edit.h"
#include "support/classic_beam_model.h"
#include "support/frame_system.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using I32 = std::int32_t;
using Vec = std::vector<double>;

// Called as dof(node, k) with both counted from 1. The result also counts from 1, which is why kk
// below subtracts 1 before indexing.
constexpr auto dof_solution_diagnostics = &FrameSystem::dof;
constexpr auto clamped_solution_diagnostics = &FrameSystem::clamped;

// ---- Failed solutions ------------------------------------------------------------------

// Three nodes (external 10, 20, 30) of 6, 3 and 6 dofs: node 1 holds
// equations 1-6, node 2 equations 7-9, node 3 equations 10-15 but its third
// dof is fixed. Elements 101 and 102 meet at node 2; node 3 has none.
struct Model {
  // First dof of each node, with a closing entry one past the last: node 2 owns dofs 7 to 9, and
  // 16 closes the 15 dofs.
  std::vector<I32> madof = {1, 7, 10, 16};
  // Equation of each dof, 0 where fixed. Dof 12 is fixed, so dofs 13 to 15 carry equations 12 to
  // 14 and equation numbers lag the dofs from there on.
  std::vector<I32> meqn = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 12, 13, 14};
  std::vector<I32> mnpex = {10, 20, 30};
  std::vector<I32> melex = {101, 102};
  std::vector<I32> mnelnp = {1, 2, 0};
  // kMxElNp slots per node, of which MNELNP tells how many are used. The entries are internal
  // numbers that MELEX turns into 101 and 102.
  std::vector<I32> melnp = {1, 0, 0, 1, 2, 0, 0, 0, 0};
  static constexpr int kMxElNp = 3;
};

TEST(SolutionDiagnostics, EquationToNodeAndDof) {
  Model m;
  struct Case {
    int ieq, node, dof;
  };
  // Equation 12 sits at dof 13, and node 3 starts at dof 10, so its local dof is 13 - 10 + 1 = 4.
  // Equation 0 must not match the zero stored for the fixed dof, and a negative or too large
  // number also yields node 0 and dof 0 without an error.
  const Case cases[] = {{1, 1, 1}, {6, 1, 6}, {7, 2, 1}, {9, 2, 3}, {11, 3, 2},
                        {12, 3, 4}, {14, 3, 6}, {0, 0, 0}, {-7, 0, 0}, {99, 0, 0}};
  for (const Case c : cases) {
    // Starting from -1 shows that the zeros of the unmatched cases are really written.
    int node = -1, d = -1, ierr = 0;
    EQN2ND(c.ieq, node, d, 3, 15, m.meqn.data(), m.madof.data(), ierr);
    EXPECT_EQ(node, c.node) << c.ieq;
    EXPECT_EQ(d, c.dof) << c.ieq;
    EXPECT_EQ(ierr, 0);
  }
}

using SolutionFailure = TerminalTest;

TEST_F(SolutionFailure, ReportNamesTheNodeDofAndConnectedElements) {
  Model m;
  // Prints the boxed notice once by itself, so that its text can be captured and used as the
  // expected start of the zero-pivot report.
  ERRBOX("ERRSOL", "ZANTO", std::string(40, ' '), kUnitTerminalOut);
  const std::string box = printed();
  ASSERT_FALSE(box.empty());
  const auto line = [](std::string_view head, int v) {
    return std::string(head) + edit_i(v, 8) + "\n";
  };
  // Equation 7 is the first dof of internal node 2, whose external number is 20; the report gives
  // external numbers for nodes and elements.
  const std::string node2 = line("  Corresponding node number                  : ", 20) +
                            line("  Corresponding degree of freedom            : ", 1) +
                            line("  Number of element(s) connected to the node : ", 2) +
                            "  Element number(s) follows \n"
                            "  Element     1 :      101\n"
                            "  Element     2 :      102\n";
  struct Case {
    const char* name;
    int ieq;
    std::string expected;
  };
  // The sign of the equation number selects the heading: negative means a negative pivot without
  // the box, positive a zero pivot with it. Equation 13 sits at dof 14, so node 30 is reported
  // with dof 14 - 10 + 1 = 5. Zero or an equation not found prints nothing at all.
  const Case cases[] = {
      {"no failing equation", 0, ""},
      {"an equation MEQN does not hold", 40, ""},
      {"negative pivot: no box", -7,
       line("  Negative Diagonal Term in Equation number  : ", 7) + node2},
      {"zero pivot: the boxed notice first", 7,
       box + line("  Error in equation number                   : ", 7) + node2},
      {"a node without elements", -13,
       line("  Negative Diagonal Term in Equation number  : ", 13) +
           line("  Corresponding node number                  : ", 30) +
           line("  Corresponding degree of freedom            : ", 5) +
           line("  Number of element(s) connected to the node : ", 0) +
           "  Element number(s) follows \n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int ierr = 0;
    ERRSOL(c.ieq, 3, 15, m.meqn.data(), m.madof.data(), m.mnpex.data(), m.melex.data(),
           m.mnelnp.data(), m.melnp.data(), Model::kMxElNp, kUnitTerminalOut, ierr);
    // The reporter returns 0 even when it describes a failure, since ierr tells only whether the
    // report itself worked.
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(printed(), c.expected);
  }
}

// ---- The substructure run ----------------------------------------------------------------

using SubstructureRun = ClassicBeamTest;

const std::vector<P3> kSolutionDiagnosticsLPoints = {
    {0.0, 0.0, 0.0}, {0.0, 0.0, 4.0}, {3.0, 0.0, 4.0}};
const std::vector<std::vector<int>> kSolutionDiagnosticsLElements = {{1, 2}, {2, 3}};

// Compares the condensed stiffness from SUBSTR with one worked out independently here from the
// element matrices. Node 1 is clamped, so its rows and columns drop out and only the blocks of
// nodes 2 and 3 matter.
TEST_F(SubstructureRun, SubstructureRunCondensesOntoTheRetainedDofs) {
  // A bent beam 1-2-3 clamped at 1: node 2 is condensed away, node 3 kept.
  const std::vector<P3> points = {{0.0, 0.0, 0.0}, {2.0, 0.0, 0.0}, {3.0, 2.0, 1.0}};
  const std::vector<std::vector<int>> elements = {{1, 2}, {2, 3}};
  ClassicBeamModel m(points, elements);
  std::vector<I32> retained;
  for (int k = 1; k <= 6; ++k) retained.push_back(dof_solution_diagnostics(3, k));
  FrameSystem fs(m, clamped_solution_diagnostics({1}), FrameSystem::kSkyline, {}, retained);
  // Six condensed and six retained dofs; EXSEM below relies on this split when it is given 12 and
  // 6.
  ASSERT_EQ(m.in("MPAR", 4), 6);
  ASSERT_EQ(m.in("MPAR", 5), 6);
  I32 nboun = 0, booked = 0;
  ARBOOK(m.iw(), "NBOUN", nboun, 6 * m.nnp(), "SKIP", "IN", 0, booked);
  ASSERT_EQ(booked, 0);
  // Node 3 is the retained node of the super-element (boundary code 4).
  for (int d = 0; d < 6; ++d) m.iw()[nboun - 1 + 12 + d] = 4;
  swtcom().EPSSOL = 1e-12;

  // Discards what the setup printed, so the text searched below comes from SUBSTR alone.
  printed();
  int ierr = 0;
  SUBSTR(m.iw(), m.rw(), ierr);
  // The node table, the material record and the stiffness-block record of
  // the retained node.
  EXPECT_EQ(ierr, 0);
  const std::string out = printed();
  EXPECT_NE(out.find("                         1            13\n"
                     "AMATRIX                 12             1             0             1\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("\nAMDSTIFF      "), std::string::npos) << out;
  EXPECT_EQ(out.find("**** ERROR IN ROUTINE - SUBSTR ****"), std::string::npos);

  // K_rr - K_rc K_cc^-1 K_cr from the element matrices.
  const Vec k = fs.global_matrix(points, elements, frame_section(m), [](int) { return true; });
  const int ndof = 18;
  auto kk = [&](int i, int j) { return k[(i - 1) + std::size_t(ndof) * (j - 1)]; };
  // K_cc (node 2) inverted by Gauss-Jordan.
  std::array<std::array<double, 12>, 6> aug{};
  // Sets up [K_cc | I]; after the elimination the right half, columns 6 to 11, holds the inverse.
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 6; ++j)
      aug[i][j] = kk(dof_solution_diagnostics(2, i + 1), dof_solution_diagnostics(2, j + 1));
    aug[i][6 + i] = 1.0;
  }
  for (int p = 0; p < 6; ++p) {
    // Takes the largest remaining entry of the column as pivot, which avoids dividing by a small
    // or zero diagonal term.
    int best = p;
    for (int r = p + 1; r < 6; ++r)
      if (std::abs(aug[r][p]) > std::abs(aug[best][p])) best = r;
    std::swap(aug[p], aug[best]);
    // The pivot is copied first because the division overwrites aug[p][p] with 1 on the way; f
    // below is copied for the same reason.
    const double d = aug[p][p];
    for (double& v : aug[p]) v /= d;
    // Clears the column above the pivot as well as below it, so no back substitution is needed.
    for (int r = 0; r < 6; ++r) {
      if (r == p) continue;
      const double f = aug[r][p];
      for (int j = 0; j < 12; ++j) aug[r][j] -= f * aug[p][j];
    }
  }
  std::array<double, 36> cond{};
  double scale = 0.0;
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 6; ++j) {
      // Starts from the K_rr term and subtracts the double sum over the six condensed dofs, with
      // aug[a][6 + b] as the inverse entry.
      double v = kk(dof_solution_diagnostics(3, i + 1), dof_solution_diagnostics(3, j + 1));
      for (int a = 0; a < 6; ++a)
        for (int b = 0; b < 6; ++b)
          v -= kk(dof_solution_diagnostics(3, i + 1), dof_solution_diagnostics(2, a + 1)) *
               aug[a][6 + b] *
               kk(dof_solution_diagnostics(2, b + 1), dof_solution_diagnostics(3, j + 1));
      cond[i + 6 * j] = v;
      // The largest entry sets the tolerance, so the check does not depend on the units or size of
      // the section stiffness.
      scale = std::max(scale, std::abs(v));
    }
  }
  std::array<double, 36> se{};
  I32 st = 0;
  // Extracts the 6 x 6 super-element matrix from the solved system; se is compared entry by entry
  // with cond, which is stored column by column.
  EXSEM(m.ra("TK"), m.ia("MSOL"), 12, 6, 0, se.data(), st);
  ASSERT_EQ(st, 0);
  for (int i = 0; i < 36; ++i) EXPECT_NEAR(se[i], cond[i], 1e-9 * scale) << i;
  // The two scratch arrays must end in the same state here as after the failed run in the next
  // test.
  EXPECT_EQ(ArStat(m.iw(), "TSCRA2", 0, st), 2);
  EXPECT_EQ(ArStat(m.iw(), "MSCRA", 0, st), 2);
}

// Uses the same clamping and retained node as the run above, but makes the assembly fail to check
// the error path.
TEST_F(SubstructureRun, SubstructureRunReportsAFailedAssembly) {
  ClassicBeamModel m(kSolutionDiagnosticsLPoints, kSolutionDiagnosticsLElements);
  std::vector<I32> retained;
  for (int k = 1; k <= 6; ++k) retained.push_back(dof_solution_diagnostics(3, k));
  FrameSystem fs(m, clamped_solution_diagnostics({1}), FrameSystem::kSkyline, {}, retained);
  I32 nboun = 0, booked = 0;
  ARBOOK(m.iw(), "NBOUN", nboun, 6 * m.nnp(), "SKIP", "IN", 0, booked);
  ASSERT_EQ(booked, 0);
  // Changed only after FrameSystem has been built from beam elements, so the setup succeeds and
  // the failure first appears inside SUBSTR.
  m.in("MELTYP", 1) = 112;
  printed();
  int ierr = 0;
  SUBSTR(m.iw(), m.rw(), ierr);
  EXPECT_EQ(ierr, -1);  // the assembly
  const std::string out = printed();
  // SUBSTR must name itself and the routine that failed, STIFMA; PRISUP must not appear anywhere
  // in the output.
  EXPECT_NE(out.find("**** ERROR IN ROUTINE - SUBSTR ****\n"
                     "**** Error Return from Routine: STIFMA\n"),
            std::string::npos);
  EXPECT_EQ(out.find("PRISUP"), std::string::npos);
  std::int32_t st = 0;
  // The early return must leave the scratch arrays in the same state as a completed run.
  EXPECT_EQ(ArStat(m.iw(), "TSCRA2", 0, st), 2);
  EXPECT_EQ(ArStat(m.iw(), "MSCRA", 0, st), 2);
}

}  // namespace
}  // namespace zanto
