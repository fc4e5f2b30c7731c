// Water kinematics at a point through the load-type dispatcher.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "loads/hydro/point_kinematics.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

class PointKinematics : public TerminalTest {};

TEST_F(PointKinematics, LoadTypesWithoutKinematicsFail) {
  // Load types 3, 5, 6 and 9 have no point kinematics: the error line, the
  // status one lower, the output untouched.
  std::vector<double> W = {3.0, 1.0, 10.0, 0.0, 0.0, 0.0, 50.0, 0.0};
  const std::int32_t list[1] = {1};
  const double P[3] = {0, 0, -5};
  for (int lt : {3, 5, 6, 9, 0}) {
    std::vector<double> hrec(60, 0.0);
    double kin[6] = {7, 7, 7, 7, 7, 7};
    int ierr = -2;
    WaveKin00(lt, 1.0, W.data(), list, 1, P, kin, hrec.data(), nullptr, 0, 0, nullptr,
              kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, -3) << lt;
    EXPECT_EQ(kin[0], 7.0);
    EXPECT_EQ(printed(), "*** ERROR IN WaveKin00 ***\n") << lt;
  }
}

}  // namespace
}  // namespace zanto
