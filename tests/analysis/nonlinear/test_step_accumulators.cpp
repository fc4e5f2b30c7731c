// End-of-step accumulators: the centre of gravity of the deformed structure
// and the accumulated plastic displacements of the classic beams.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "analysis/nonlinear/end_of_step_updates.h"
#include "support/element_model.h"

namespace zanto {
namespace {

class StepAccumulators : public ElementModel {
 protected:
  // Three nodes carrying lumped masses 1, 1 and 2; the beams themselves
  // have no mass (no density).
  void masses() {
    build({{15, 0, {1, 2}}, {15, 0, {2, 3}}}, {{0, 0, 0}, {0, 0, 5}, {3, 0, 0}});
    const double m[3] = {1.0, 1.0, 2.0};
    for (int n = 0; n < 3; ++n) reals("TNMASS")[6 * n] = m[n];
  }
  // Number of parameters the store holds.
  int stored() { return mstru()[(6010 - 10) / 3 + 3 - 1]; }
  void expect_centre(double x, double y, double z, double cob_x, const char* what) {
    EXPECT_NEAR(real_param("COGabsX"), x, 1e-6) << what;
    EXPECT_NEAR(real_param("COGabsY"), y, 1e-6) << what;
    EXPECT_NEAR(real_param("COGabsZ"), z, 1e-6) << what;
    EXPECT_NEAR(real_param("COBrelX"), cob_x - x, 1e-6) << what;
    EXPECT_NEAR(real_param("COBrelY"), -y, 1e-6) << what;
    EXPECT_NEAR(real_param("COBrelZ"), -z, 1e-6) << what;
  }
};

TEST_F(StepAccumulators, CentreOfGravityOnlyWhenTracked) {
  masses();
  const int before = stored();
  int ierr = 0;
  COG000(iw(), rw(), kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(stored(), before);
  EXPECT_EQ(printed(), "");
}

TEST_F(StepAccumulators, FirstCallBuildsTheMassesLaterCallsMoveThem) {
  masses();
  put("iCOGflag", 1);
  int ierr = 0;
  COG000(iw(), rw(), kLpu, ierr);
  ASSERT_EQ(ierr, 0) << printed();
  EXPECT_EQ(param("iCOGflag"), 2);
  // (1 (0,0,0) + 1 (0,0,5) + 2 (3,0,0)) / 4; no buoyancy: COBrel = -centre.
  expect_centre(1.5, 0.0, 1.25, 0.0, "first call");

  // Node 3 moves; a changed node mass is not taken up any more.
  reals("TCOORD")[6] = 7.0;
  reals("TNMASS")[0] = 100.0;
  put_real("COBabsX", 10.0);
  COG000(iw(), rw(), kLpu, ierr);
  ASSERT_EQ(ierr, 0) << printed();
  EXPECT_EQ(param("iCOGflag"), 3);
  expect_centre(3.5, 0.0, 1.25, 10.0, "second call");
}

// Beams 1 and 3 own nine accumulators, beam 3 with a midspan hinge; the
// spring 2 owns nine too but is never accumulated; beam 4 owns none.
TEST_F(StepAccumulators, PlasticDisplacementsAccumulateByMagnitude) {
  mxelrx_ = 606;
  build({{15, 0, {1, 2}}, {18, 0, {2}}, {15, 0, {2, 3}}, {15, 0, {3, 1}}},
        {{0, 0, 0}, {0, 0, 5}, {3, 0, 0}}, 1, {{"NwAccUp", 27}, {"MX2DEL", 1}});
  put("MXELRX", 606);
  const std::int32_t mp[5] = {1, 10, 19, 28, 28};
  for (int i = 0; i < 5; ++i) ints("MPACCUP")[i] = mp[i];
  double* taccup = reals("TACCUP");
  for (int k = 0; k < 27; ++k) taccup[k] = 1.0;
  double* dupl = reals("DUPL");
  for (int e = 0; e < 4; ++e)
    for (int c = 0; c < 12; ++c) dupl[12 * e + c] = (c % 2 == 0 ? -1.0 : 1.0) * (c + 1) * 0.01;
  ints("MMFAIL")[0] = 1;   // end hinge only
  ints("MMFAIL")[2] = -4;  // midspan hinge
  ints("MPXTRA")[0] = 1;   // an extra record that a beam without midspan
  ints("MPXTRA")[2] = 1;   // hinge does not read
  double* x = reals("REXTRA");
  x[522] = -0.5, x[526] = 0.25, x[527] = -0.125;
  for (int step = 1; step <= 2; ++step) {
    int ierr = 0;
    Acc_Up00(iw(), rw(), kLpu, ierr);
    EXPECT_EQ(ierr, 0);
  }
  const int ends[6] = {1, 5, 6, 7, 11, 12};
  for (int k = 0; k < 6; ++k) {
    const double want = 1.0 + 2 * 0.01 * ends[k];
    EXPECT_NEAR(taccup[k], want, 1e-15) << "beam 1, " << k;
    EXPECT_EQ(taccup[9 + k], 1.0) << "spring, " << k;
    EXPECT_NEAR(taccup[18 + k], want, 1e-15) << "beam 3, " << k;
  }
  const double hinge[3] = {0.5, 0.25, 0.125};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(taccup[6 + k], 1.0) << "beam 1 without midspan hinge, " << k;
    EXPECT_EQ(taccup[24 + k], 1.0 + 2 * hinge[k]) << "beam 3, " << k;
  }
}

}  // namespace
}  // namespace zanto
