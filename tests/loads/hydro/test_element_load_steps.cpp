// Small routines of a load step of the element loads: net drag, relative
// node velocity, loads on fixed freedoms and the load increments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "loads/hydro/element_load_steps.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kStepsLpu = kUnitTerminalOut;

class ElementLoadSteps : public TerminalTest {};

TEST_F(ElementLoadSteps, NetDragIsLinearInTheRelativeCurrent) {
  // Vertical net member: local x = global z, local y = global x, local z =
  // global y. Current (2, 1, 0.5) against a structure moving (0.5, 0, 0):
  // relative (1.5, 1, 0.5) global = (0.5, 1.5, 1) local; w 2, Ca 0.4, Cn
  // 1.2 give local (0.1, 0.9, 0.6), global (0.9, 0.6, 0.1).
  const double T[9] = {0, 1, 0, 0, 0, 1, 1, 0, 0};
  std::vector<double> net(12, 0.0);
  net[9] = 2.0, net[10] = 0.4, net[11] = 1.2;
  const double c[6] = {2, 1, 0.5, 0, 0, 0}, vs[6] = {0.5, 0, 0, 9, 9, 9}, point[3] = {0, 0, 0};
  double F[3] = {1, 1, 1};
  int ierr = 0;
  Net_Drag(point, vs, net.data(), T, c, F, kStepsLpu, ierr);
  EXPECT_NEAR(F[0], 1.9, 1e-12);
  EXPECT_NEAR(F[1], 1.6, 1e-12);
  EXPECT_NEAR(F[2], 1.1, 1e-12);
  // No net parameter: nothing added.
  net[9] = 0.0;
  Net_Drag(point, vs, net.data(), T, c, F, kStepsLpu, ierr);
  EXPECT_NEAR(F[0], 1.9, 1e-12);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
}

TEST(ElementLoadStepsSmall, RelativeVelocityAndFixedFreedoms) {
  const std::vector<double> vel = {1, 2, 3, 4, 5, 6, 10, 20, 30, 40, 50, 60};
  double A[3] = {0, 0, 0}, B[3] = {100, 100, 100};
  RelVel_Nod(2, vel.data(), A, B);
  EXPECT_EQ(std::vector<double>(A, A + 3), (std::vector<double>{-10, -20, -30}));
  EXPECT_EQ(std::vector<double>(B, B + 3), (std::vector<double>{90, 80, 70}));
  std::vector<double> V(12, 5.0);
  const std::vector<std::int32_t> fix = {1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0};
  Loa_ZeroFix(2, V.data(), fix.data());
  EXPECT_EQ(V, (std::vector<double>{0, 5, 5, 5, 5, 0, 5, 0, 5, 5, 5, 5}));
}

TEST(ElementLoadStepsSmall, IncrementsOfElementAndNodeLoads) {
  // Element 2 of two has nodes 3 and 1; the node loads of the first step
  // go to R in full, later only their change since the step before.
  const std::vector<std::int32_t> mnpc = {1, 2, 3, 1}, mpmnpc = {1, 3, 5};
  std::vector<double> Ga(6, 1.0), Gb(6, 0.5), Na(24, 0.0), Nb(24, 0.0);
  for (std::size_t i = 0; i < 6; ++i) {
    Na[i] = 10.0 + static_cast<double>(i);
    Na[6 + i] = 20.0 + static_cast<double>(i);
  }
  std::vector<double> DG(12, 0.0), R(18, 0.0), GP(12, 0.0), NP(48, 0.0);
  int ierr = 0;
  WavLoa_Inc(2, 0, mnpc.data(), mpmnpc.data(), Ga.data(), Na.data(), Gb.data(), Nb.data(), 1, 1,
             1, 0, DG.data(), R.data(), GP.data(), NP.data(), 4, 1, kStepsLpu, ierr);
  EXPECT_EQ(DG[6], 1.5);
  EXPECT_EQ(GP[11], 1.5);
  EXPECT_EQ(R[12], 10.0);  // node 3, first value
  EXPECT_EQ(R[0], 20.0);   // node 1
  // Next step: Ga 2, Na raised by 1 everywhere.
  std::fill(Ga.begin(), Ga.end(), 2.0);
  for (double& v : Na) v += 1.0;
  WavLoa_Inc(2, 0, mnpc.data(), mpmnpc.data(), Ga.data(), Na.data(), Gb.data(), Nb.data(), 1, 1,
             1, 0, DG.data(), R.data(), GP.data(), NP.data(), 4, 0, kStepsLpu, ierr);
  EXPECT_EQ(DG[6], 1.0);
  EXPECT_EQ(GP[6], 2.5);
  EXPECT_EQ(R[12], 11.0);
  EXPECT_EQ(R[0], 21.0);
  EXPECT_EQ(R[6], 0.0);  // node 2 is not the element's
  // Element 1 untouched.
  EXPECT_EQ(DG[0], 0.0);
  EXPECT_EQ(ierr, 0);
}

}  // namespace
}  // namespace zanto
