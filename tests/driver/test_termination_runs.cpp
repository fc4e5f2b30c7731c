// A termination criterion on the largest utilisation, end to end by the
// built program: a tube pulled along its axis ends its loading at the step
// in which it becomes fully plastic (its squash load A fy), and the run
// says so on its "Run ended:" line with a normal exit status.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "support/program_run.h"
#include "support/results_file_reader.h"
#include "support/test_paths.h"

namespace {

using namespace zanto::results_reader;

class TerminationRuns : public zanto::ProgramRunTest {
 protected:
  static std::string deck(const std::string& name) {
    return std::string(ZANTO_FIXTURES) + "/termination/" + name;
  }
};

TEST_F(TerminationRuns, TubeInTensionStopsAtItsSquashLoad) {
  const DeckRecords d = read_deck(deck("tension_structure.fem"));
  const double dd = d.at("PIPE")[0][1], t = d.at("PIPE")[0][2];
  const double area = std::numbers::pi / 4 * (dd * dd - (dd - 2 * t) * (dd - 2 * t));
  const double squash = area * d.at("MISOIEP")[0][3] / d.at("NODELOAD")[0][2];
  const zanto::ProgramRun r =
      run("4", deck("tension_control") + "\n" + deck("tension_structure") + "\n\nrun\n");
  ASSERT_EQ(r.status, 0) << r.terminal;
  EXPECT_NE(r.terminal.find(" Run ended: a termination criterion is reached;"), std::string::npos)
      << r.terminal;
  const ResultsFile f(dir_ / "run.raf");
  const Register reg(f);
  ASSERT_TRUE(f.readable() && reg.readable());
  const StoredRows rows = stored_rows(f, reg);
  ASSERT_GE(rows.rows, 1);
  // The last step reaches the squash load, within the step that is cut at
  // the plastic event; the next step of 0.5 is not taken.
  const double level = rows.value(rows.rows, 1);
  EXPECT_GE(level, squash * (1 - 1e-4));
  EXPECT_LT(level, squash + 0.1);
}

}  // namespace
