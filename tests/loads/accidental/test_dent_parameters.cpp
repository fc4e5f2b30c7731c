// Dent parameters at the start of an analysis: the slots are cleared and
// marked as not given, then completed from the wall thickness.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "loads/accidental/dent_parameters.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kMxDnPr = 25, kMxGePr = 20;

class DentParameters : public TerminalTest {};

TEST_F(DentParameters, SlotsAreMarkedThenCompletedFromTheWallThickness) {
  const std::vector<std::int32_t> melgeo{1, 0};
  std::vector<double> tcrgeo(kMxGePr, 0.0);
  tcrgeo[2] = 0.02;
  std::vector<double> tdent(2 * kMxDnPr, 5.0);
  int ierr = 0;
  Dent_InitPar(2, tdent.data(), kMxDnPr, melgeo.data(), tcrgeo.data(), kMxGePr, 1, 6, ierr);
  EXPECT_EQ(ierr, 0);
  const double most = std::numeric_limits<float>::max();
  for (int e = 0; e < 2; ++e)
    for (int k = 0; k < kMxDnPr; ++k)
      EXPECT_EQ(tdent[e * kMxDnPr + k], k >= 9 && k < 12 ? most : 0.0) << e << " " << k;

  // Slot 1 given with a depth of 0.05, slot 2 given shallower than 0.00011.
  tdent[0] = 0.05, tdent[9] = 1.2;
  tdent[1] = 0.0001, tdent[10] = 0.3;
  Dent_InitPar(2, tdent.data(), kMxDnPr, melgeo.data(), tcrgeo.data(), kMxGePr, 2, 6, ierr);
  const double floor = static_cast<double>(0.0001f) * 0.02;
  EXPECT_EQ(tdent[0], 0.05);
  EXPECT_EQ(tdent[9], 1.2);
  EXPECT_EQ(tdent[1], floor);
  EXPECT_EQ(tdent[10], 0.3);
  EXPECT_EQ(tdent[2], floor);
  EXPECT_EQ(tdent[11], 0.0);
  // An element without a geometry gets depth 0.
  EXPECT_EQ(tdent[kMxDnPr], 0.0);
  EXPECT_EQ(tdent[kMxDnPr + 9], 0.0);
  EXPECT_EQ(printed(), "");

  Dent_InitPar(2, tdent.data(), kMxDnPr, melgeo.data(), tcrgeo.data(), kMxGePr, 3, 6, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR IN Dent_InitPar **\n");
}

}  // namespace
}  // namespace zanto
