// Distributed element masses integrated along the stations of a member.
#include <gtest/gtest.h>

#include <vector>

#include "soil/soil_services.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

TEST(ElementMassIntegration, EqualStationsAddNothingAndAreAccepted) {
  // Stations 0, 1, 1, 3 with masses per component; trapezoids by hand:
  // component 1: 1 (1 + 2)/2 + 0 + 2 (2 + 4)/2 = 7.5.
  const std::vector<double> x = {0.0, 1.0, 1.0, 3.0};
  const std::vector<double> m = {1, 0, 5, 2, 0, 5, 2, 1, 5, 4, 1, 5};
  std::vector<double> adma(6, -1.0);
  int ierr = 3;
  MACONV(1.0, 4, x.data(), m.data(), 0, adma.data(), 2, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_DOUBLE_EQ(adma[3], 7.5);
  EXPECT_DOUBLE_EQ(adma[4], 2.0);  // 0 + 0 + 2 (1 + 1)/2
  EXPECT_DOUBLE_EQ(adma[5], 15.0);
  EXPECT_EQ(adma[0], -1.0);  // other elements untouched
}

TEST(ElementMassIntegration, DecreasingStationLeavesTheResultUntouched) {
  TerminalCapture cap;
  const std::vector<double> x = {0.0, 2.0, 1.0};
  const std::vector<double> m = {1, 1, 1, 1, 1, 1, 1, 1, 1};
  std::vector<double> adma = {9.0, 8.0, 7.0};
  int ierr = 0;
  MACONV(1.0, 3, x.data(), m.data(), 0, adma.data(), 1, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(adma, std::vector<double>({9.0, 8.0, 7.0}));
  EXPECT_EQ(cap.take(), "*** ERROR IN MACONV ***\n");
}

}  // namespace
}  // namespace zanto
