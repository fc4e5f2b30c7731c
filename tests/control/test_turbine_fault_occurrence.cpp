// Fault scenarios reached through the control step of a turbine record while
// an occurrence is active: the scenario's demands become the record's
// demands at once, without the output filter.
#include <gtest/gtest.h>

#include <vector>

#include "control/turbine_control_step.h"
#include "control/turbine_record.h"
#include "control/turbine_test_support.h"

namespace zanto {
namespace {

using FaultOccurrence = TurbineTest;

TEST_F(FaultOccurrence, AnOccurrenceWithoutEventRowsFeathersTheBladesAtOnce) {
  lay_out();
  CtrRecord r = rec();
  r.m(22) = 2;      // built-in controllers
  r.m(23) = 0.0;    // no communication interval requested in the command file
  r.k(29) = 0.05;   // the control interval in force: the scenario's step time
  r.k(16) = -1;     // initiated: the next step calls
  r.k(27) = 1;
  for (int b = 1; b <= 3; ++b) r.k(1 + b) = 0.2;  // measured pitch
  r.k(10) = 100.0;                                 // generator speed
  double* swap = r.swap();
  for (int k = 6; k <= 8; ++k) swap[k - 1] = 90.0;  // idling pitch, deg
  swap[17] = 2500.0;                                 // the controller's torque
  // One packed record (a time criterion, kind 1): no event rows of kind 2.
  constexpr int kMx = 20;
  std::vector<double> occ(2 * kMx, 0.0);
  occ[0] = 1;
  occ[1] = 3.0;  // began at 3 s
  occ[2] = 1;    // active
  occ[kMx + 0] = 1;
  occ[kMx + 1] = 18;
  occ[kMx + 2] = 1;
  occ[kMx + 3] = 3.0;
  int ierr = 0;
  CTR_1410(record_.data(), "SIM", 3.0, 0.01, kMx, occ.data(), kPrint, ierr);
  ASSERT_EQ(ierr, 0) << print_out();
  const double step = 10.0 * 0.05 * 3.1415 / 180.0;
  for (int b = 1; b <= 3; ++b) EXPECT_NEAR(r.k(16 + b), 0.2 + step, 1e-12);
  EXPECT_EQ(r.k(20), 0.0);  // no torque rows: no scenario torque yet
  EXPECT_EQ(swap[45], 2.0);  // tripped
}

}  // namespace
}  // namespace zanto
