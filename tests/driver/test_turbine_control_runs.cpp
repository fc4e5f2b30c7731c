// A wind turbine with its built-in controller in the loop, run end to end by
// the built program on tests/fixtures/turbine_control/rotor_*: a tower, a
// drive-train spring damped by the generator and a three-bladed rotor with
// pitch bearings, started at its rated speed of 3 rad/s in a wind of 14 m/s
// (above rated: the rotor speeds up and the controller pitches the blades).
// The controller must see the rotor the structure has (its generator speed
// the gear ratio times the hub's turn rate), and the pitch it demands must
// turn the bearings (the blades' pitch follows the demand). The hub node is
// found by its external number wherever it is read, after the input print
// too.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/results_file_reader.h"
#include "support/test_paths.h"

namespace {

using namespace zanto::results_reader;

constexpr int kHub = 5;          // hub node (external number)
constexpr double kGear = 20.0;   // GENERATOR 1 GEAR of the command file
constexpr int kBladeWords = 100;      // words of a blade record
// Words of a blade record (1-based): the pitch the bearing has, the
// demanded pitch, the generator speed the controller measured (deg, deg,
// rad/s).
constexpr int kPitch = 5, kDemand = 52, kGenSpeed = 53;

std::string turbine_fixture(const std::string& name) {
  return std::string(ZANTO_FIXTURES) + "/turbine_control/" + name;
}

class TurbineControlRuns : public zanto::ProgramRunTest {};

TEST_F(TurbineControlRuns, ControllerMeasuresTheSpinningRotorAndTurnsThePitchBearings) {
  std::filesystem::copy_file(turbine_fixture("rotor_turbine.ctl"), dir_ / "rotor_turbine.ctl");
  const zanto::ProgramRun r =
      run("4", turbine_fixture("rotor_control") + "\n" + turbine_fixture("rotor_structure") + "\n\nrun\n");
  ASSERT_EQ(r.status, 0) << r.terminal;
  ASSERT_NE(r.terminal.find(" *** Initiate control for Typ:       4"), std::string::npos)
      << r.terminal;
  const ResultsFile f(dir_ / "run.raf");
  const Register reg(f);
  ASSERT_TRUE(reg.readable());
  const StoredRows rows = stored_rows(f, reg);
  ASSERT_EQ(rows.rows, 75);  // every step of 1.5 s in steps of 0.02 s
  const int hub = internal_node(f, reg, kHub);
  const auto turn = [&](int row) {  // the hub's rotation about the shaft (x)
    return static_cast<double>(f.reals(reg.slot("U", row))[6 * (hub - 1) + 3]);
  };
  const auto blade_word = [&](int row, int record, int w) {
    return static_cast<double>(f.reals(reg.slot("TBLADE", row))[kBladeWords * (record - 1) + w - 1]);
  };
  const int last = rows.rows;
  const double dt = rows.value(last, 13) - rows.value(last - 1, 13);
  ASSERT_NEAR(dt, 0.02, 1e-6);
  // The rotor speeds up (the blades' lift drives it the way it spins) and
  // the controller measures its generator speed from the generator element:
  // gear times the hub's turn rate at 0.6 s, near the peak of the run-up,
  // where the filtered measurement (0.1 of each new value) lags least.
  const int peak = 30;
  const double omega = (turn(peak) - turn(peak - 1)) / dt;
  EXPECT_GT(omega, 4.0);
  for (int record : {1, 4, 7})
    EXPECT_NEAR(blade_word(peak, record, kGenSpeed), kGear * omega, 0.01 * kGear * omega);
  // The controller has pitched the blades above rated, and each bearing
  // carries its blade to the demanded pitch (the bearing moves at most 0.01
  // rad a step towards the demand, a step behind it).
  for (int record : {1, 4, 7}) {
    const double pitch = blade_word(last, record, kPitch);
    EXPECT_GT(pitch, 3.0) << record;
    EXPECT_NEAR(pitch, blade_word(last, record, kDemand), 0.5) << record;
  }
}

}  // namespace
