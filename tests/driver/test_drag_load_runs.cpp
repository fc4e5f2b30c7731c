// A beam loaded by a drag-load file of line segments, run end to end by the
// built program (decks tests/fixtures/drag/drag_beam_*, the file
// tests/fixtures/drag/drag_beam.dat, whose name the program asks for on the
// terminal): a beam of two elements fixed at both ends, one segment along
// all of it carrying a constant force series, one static step to t = 1 s.
// Each element lies inside the segment and is tied to it alone, so it
// carries the segment force per unit length q uniformly; the fixed ends
// share the load by symmetry: by hand, each end reaction is -q L / 2 and
// the end moments are those of a fixed beam under a uniform load, q L^2/12.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/results_file_reader.h"
#include "support/test_paths.h"

namespace zanto {
namespace {

using namespace results_reader;

class DragLoadRuns : public ProgramRunTest {
 protected:
  const std::string dir_d_ = std::string(ZANTO_FIXTURES) + "/drag/";
};

// The stored reactions of the last step at external node `node`.
std::vector<double> drag_reactions(const ResultsFile& file, const Register& reg, int node) {
  const StoredRows rows = stored_rows(file, reg);
  const int b = internal_node(file, reg, node);
  const std::vector<double> reac = stored_reals(file, reg.slot("REAC", rows.rows));
  if (b < 1 || reac.size() < static_cast<std::size_t>(6 * b)) return {};
  return std::vector<double>(reac.begin() + 6 * (b - 1), reac.begin() + 6 * b);
}

TEST_F(DragLoadRuns, FixedBeamCarriesTheSegmentForceByItsTies) {
  const DeckRecords deck = read_deck(dir_d_ + "drag_beam_structure.fem");
  const auto& nodes = deck.at("NODE");
  const double L = nodes.back()[1] - nodes.front()[1];
  // The force series of drag_beam.dat: (0, 300, -500) from t = 0.5 on; the
  // step from t = 0 (before the series: no force) to t = 1 applies it all.
  const double qy = 300.0, qz = -500.0;

  const ProgramRun r = run("4", dir_d_ + "drag_beam_control\n" + dir_d_ +
                                    "drag_beam_structure\n\nrun\n" + dir_d_ + "drag_beam.dat\n");
  ASSERT_EQ(r.status, 0) << r.terminal << r.print_file;
  EXPECT_NE(r.terminal.find("Give Drag Load File"), std::string::npos) << r.terminal;
  EXPECT_NE(r.print_file.find("HEAD     Segment along the fixed beam"), std::string::npos);

  const ResultsFile file(dir_ / "run.raf");
  const Register reg(file);
  ASSERT_TRUE(file.readable() && reg.readable());
  const std::vector<double> R1 = drag_reactions(file, reg, 1), R3 = drag_reactions(file, reg, 3);
  ASSERT_EQ(R1.size(), 6u);
  ASSERT_EQ(R3.size(), 6u);
  const double tol = 1e-5 * (std::abs(qy) + std::abs(qz)) * L;
  for (const auto* R : {&R1, &R3}) {
    EXPECT_NEAR((*R)[0], 0.0, tol);
    EXPECT_NEAR((*R)[1], -qy * L / 2, tol);
    EXPECT_NEAR((*R)[2], -qz * L / 2, tol);
    EXPECT_NEAR((*R)[3], 0.0, tol * L);
  }
  // End moments of the fixed beam: about y from qz, about z from qy, of
  // opposite sign at the two ends.
  const double my = qz * L * L / 12, mz = qy * L * L / 12;
  EXPECT_NEAR(R1[4], my, tol * L);
  EXPECT_NEAR(R3[4], -my, tol * L);
  EXPECT_NEAR(R1[5], -mz, tol * L);
  EXPECT_NEAR(R3[5], mz, tol * L);
}

}  // namespace
}  // namespace zanto
