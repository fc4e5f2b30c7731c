// A vessel whose response tables prescribe the motion of its node, run end
// to end by the built program on the decks of tests/fixtures/vessel: a
// regular Airy wave (height 0.02 m, period 10 s, along x) drives the vessel
// of heading 0 at the origin, in a static time-controlled run of 40 steps
// of 0.5 s; a strut carries the motion to a fixed support.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/results_file_reader.h"
#include "support/test_paths.h"

namespace zanto {
namespace {

namespace fs = std::filesystem;
using namespace results_reader;

class VesselRuns : public ProgramRunTest {
 protected:
  static std::string deck(const std::string& name) {
    return std::string(ZANTO_FIXTURES) + "/vessel/" + name;
  }
};

// The response tables of vessel.rao at heading 0, between the periods 8 and
// 12 s, taken at 10 s: surge 0.40 and 0.80 (phases -60 and -80 degrees),
// heave 0.60 and 0.90 (-10 and -4 degrees), so |X| 0.6 and 0.75, phases -70
// and -7. With the elevation a cos(omega t) at the vessel (a = 0.01, a crest
// at t = 0), the motion is |X| a cos(omega t + phi), taken at the vessel's
// mean position: the node follows it at every step, the load case's
// prescribed type (the vessel's) is taken with its history, and the strut's
// support forces balance those at the vessel node (no warning).
TEST_F(VesselRuns, ResponseTablesPrescribeTheMotionOfTheVesselNodeAtEveryStep) {
  fs::copy_file(deck("vessel.rao"), dir_ / "vessel.rao");
  const ProgramRun r =
      run("40", deck("motion_control") + "\n" + deck("vessel_structure") + "\n\nrun\n");
  ASSERT_EQ(r.status, 0) << r.terminal << r.print_file;
  EXPECT_NE(r.print_file.find("Run ended: the largest load level of the load history is reached"),
            std::string::npos)
      << r.print_file;
  EXPECT_EQ(r.print_file.find("WARNING"), std::string::npos) << r.print_file;
  const ResultsFile f(dir_ / "run.raf");
  const Register reg(f);
  const StoredRows rows = stored_rows(f, reg);
  ASSERT_EQ(rows.rows, 40);
  const int vessel = internal_node(f, reg, 1);
  ASSERT_GT(vessel, 0);
  const double a = 0.01, omega = 2 * std::numbers::pi / 10.0, degree = std::numbers::pi / 180;
  struct Dof {
    int k;
    double amplitude, phase;
  };
  for (const Dof& d : {Dof{1, 0.6 * a, -70 * degree}, Dof{3, 0.75 * a, -7 * degree}}) {
    for (int row = 1; row <= rows.rows; ++row) {
      const double t = rows.value(row, 1);
      const std::vector<float> u = f.reals(reg.slot("U", row));
      ASSERT_GE(u.size(), static_cast<std::size_t>(6 * vessel));
      EXPECT_NEAR(u[static_cast<std::size_t>(6 * (vessel - 1) + d.k - 1)],
                  d.amplitude * std::cos(omega * t + d.phase), 5e-5 * d.amplitude)
          << "dof " << d.k << " at t " << t;
    }
  }
}

}  // namespace
}  // namespace zanto
