// The vertical profile of the hydrodynamic loads: node loads of elements
// and the inertia and drag forces of listed nodes shared between each
// node's two levels by its weights; more than 100 levels refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "loads/hydro/hydro_load_profile.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

class HydroLoadProfile : public TerminalTest {};

TEST_F(HydroLoadProfile, NodeForcesOnTheirLevels) {
  // Three levels at -20, -10, 0. Element 1 (nodes 1, 2) has code 2: its
  // node loads go to the nodes' levels. Node 1 sits on level 1 (weight 1),
  // node 2 a quarter of the way from level 2 to 3 (weights 0.75, 0.25).
  // Node 3 is a mass node (inertia force 5, 0, 0) on level 3; node 2 also
  // a drag node (drag 0, 8, 0). Element 2 has code 0: ignored.
  const std::vector<std::int32_t> mel2kin = {2, 0}, meltyp = {15, 15};
  const std::vector<std::int32_t> mnpc = {1, 2, 2, 3}, mpmnpc = {1, 3, 5};
  const std::vector<double> tel2kin = {10.0, 10.0};
  const std::vector<std::int32_t> mnp2kin = {1, 1, 2, 3, 3, 3};
  const std::vector<double> tnp2kin = {1.0, 0.0, 0.75, 0.25, 1.0, 0.0};
  std::vector<double> ginc(12, 0.0), gnod(48, 0.0);
  gnod[0] = 100.0, gnod[1] = 10.0;          // element 1, node 1: (100, 10, 0)
  gnod[6] = 40.0, gnod[8] = -4.0;           // element 1, node 2: (40, 0, -4)
  gnod[24] = 999.0;                         // element 2: not profiled
  std::vector<double> twnmas(13, 0.0), twndrg(8, 0.0);
  twnmas[9] = 5.0;
  twndrg[4] = 8.0;
  const std::vector<std::int32_t> mwnmas = {3}, mwndrg = {2};
  std::vector<double> prof = {-20, 7, 7, 7, -10, 7, 7, 7, 0, 7, 7, 7};
  const std::vector<double> tcoord = {0, 0, -20, 0, 0, -7.5, 0, 0, 0};
  int ierr = 0;
  LOA_1102(2, mel2kin.data(), tel2kin.data(), 3, mnp2kin.data(), tnp2kin.data(), meltyp.data(),
           mnpc.data(), mpmnpc.data(), ginc.data(), gnod.data(), 1, mwnmas.data(), twnmas.data(),
           13, 3, prof.data(), 1, mwndrg.data(), twndrg.data(), 8, tcoord.data(),
           kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  const std::vector<double> want = {-20, 100, 10, 0,           //
                                    -10, 30, 6, -3,            //
                                    0,   10 + 5, 2, -1};
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(prof[i], want[i], 1e-12) << i;
}

TEST_F(HydroLoadProfile, MoreThanAHundredLevelsRefused) {
  std::vector<double> prof(4 * 101, 0.0);
  int ierr = 0;
  LOA_1102(0, nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
           0, nullptr, nullptr, 13, 101, prof.data(), 0, nullptr, nullptr, 8, nullptr,
           kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(printed().find("*** ERROR IN LOA_1102 ***"), std::string::npos);
}

}  // namespace
}  // namespace zanto
