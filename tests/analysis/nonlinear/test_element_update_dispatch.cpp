// Element update dispatch after an iteration: the equilibrium-correction
// factor, the follow-ups that run with or without element-layer elements,
// the dispatch by element kind and state, and the element forces kept for a
// handler that delivers none.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/nonlinear/element_update_dispatch.h"
#include "base/views.h"
#include "elements/element_drivers.h"
#include "support/element_model.h"

namespace zanto {
namespace {

TEST(EquilibriumCorrectionFactor, ReciprocalOfTheScalingWithinTheLimits) {
  const double lo = sp(-0.01);
  const struct {
    double d, eqcmin, eqcmax, want;
  } cases[] = {
      {1.0, lo, 1.0, 1.0},   {0.25, lo, 1.0, 1.0},   {-2.0, lo, 1.0, lo},
      {-2.0, -1.0, 3.0, -0.5}, {0.25, -1.0, 3.0, 3.0}, {0.5, -1.0, 3.0, 2.0},
      {0.0, -1.0, 3.0, 1.0}, {1e-21, -1.0, 3.0, 1.0}, {-1e-20, -1.0, 3.0, 1.0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(equilibrium_correction_factor(c.d, c.eqcmin, c.eqcmax), c.want)
        << c.d << " " << c.eqcmin << " " << c.eqcmax;
}

class ElementUpdate : public ElementModel {
 protected:
  static std::vector<ModelPoint> points() {
    return {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  }
  void limits(double eqcmin, double eqcmax) {
    put_real("EqCMin", eqcmin);
    put_real("EqCMax", eqcmax);
  }
  int run(double d, int iter = 1) {
    int ierr = 0;
    X_ELEM(iw(), rw(), nev_, ints("MEVENT"), d, iter, kLpu, ierr);
    return ierr;
  }
  int nev_ = 0;
};

// Classic elements only: the factor is stored and the follow-ups run (the
// local element forces are taken from TFLE).
TEST_F(ElementUpdate, WithoutElementLayerElementsTheFactorAndFollowUpsStillRun) {
  build({{15, 0, {1, 2}}, {15, 0, {2, 3}}}, points());
  ASSERT_EQ(param("NXELEM"), 0);
  put("ITMAX", 10);
  const struct {
    double eqcmin, eqcmax, d, want;
  } cases[] = {{sp(-0.01), 1.0, -2.0, sp(-0.01)}, {-1.0, 3.0, -2.0, -0.5}, {-1.0, 3.0, 0.25, 3.0}};
  for (const auto& c : cases) {
    limits(c.eqcmin, c.eqcmax);
    element_vector("TFLE", 2)[3] = c.d;
    ASSERT_EQ(run(c.d), 0) << printed();
    // The store keeps its reals in single precision.
    EXPECT_FLOAT_EQ(real_param("EqCorFac"), c.want) << c.d;
    EXPECT_EQ(element_vector("TFLELOC", 2)[3], c.d);
  }
  EXPECT_EQ(nev_, 0);
  EXPECT_EQ(printed(), "");
}

// Control systems and magnets are brought up to date after the elements: a
// controller or a magnet without its records fails its update; either fails
// here.
TEST_F(ElementUpdate, FollowUpsOfControlSystemsAndMagnetsAreReached) {
  for (const char* follow_up : {"CTR_0100", "LOA_4200"}) {
    build({{15, 0, {1, 2}}}, points());
    limits(sp(-0.01), 1.0);
    const bool control = std::string(follow_up) == "CTR_0100";
    put(control ? "nControl" : "nMag", 1);
    EXPECT_EQ(run(1.0), -1) << follow_up;
    const std::string out = printed();
    EXPECT_NE(out.find(control ? "*** ERROR IN CTR_0100 ***" : "*** ERROR IN LOA_4200 ***"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("*** ERROR IN X_ELEM ***"), std::string::npos) << out;
    EXPECT_EQ(real_param("EqCorFac"), 1.0);
  }
}

// Which handler an element reaches: active shells get "**Update**", a
// sleeping four-node shell "**Initiate**"; sleeping three-node shells and
// passive elements are left alone. The model gives the shells no history
// record, so the worker reached refuses the element.
TEST_F(ElementUpdate, ShellsReachTheirHandlersByState) {
  const struct {
    int type, active, passive;
    const char* handler;  // nullptr: not reached
    const char* worker;
  } cases[] = {
      {24, 0, 0, "QuadSh", "QuadSh12"}, {25, 0, 0, "TRISH", "TriSh12"},
      {24, 1, 0, "QuadSh", "QuadSh10"}, {25, 1, 0, nullptr, nullptr},
      {24, 0, 1, nullptr, nullptr},     {25, 0, 1, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    const std::vector<int> nodes =
        c.type == 24 ? std::vector<int>{1, 2, 5, 4} : std::vector<int>{1, 2, 5};
    build({{c.type, 1, nodes}}, points());
    limits(sp(-0.01), 1.0);
    ints("MELACT")[0] = c.active;
    ints("MELPAS")[0] = c.passive;
    int pst = 0;
    X_Pointers(iw(), rw(), kLpu, pst);
    ASSERT_EQ(pst, 0) << printed();
    const int ierr = run(1.0);
    const std::string out = printed();
    if (c.handler == nullptr) {
      EXPECT_EQ(ierr, 0) << c.type << " " << c.active << " " << c.passive << out;
      EXPECT_EQ(out, "");
    } else {
      EXPECT_EQ(ierr, -1) << c.type << " " << c.active;
      EXPECT_NE(out.find("*** ERROR IN " + std::string(c.worker) + " ***\n*** ERROR IN ROUTINE " +
                         c.handler + " ***\n"),
                std::string::npos)
          << out;
      EXPECT_NE(out.find("*** ERROR IN X_ELEM ***"), std::string::npos) << out;
    }
  }
}

// A beam whose model forms no update (model 10) keeps its element forces,
// in an iterating run and without iterations.
TEST_F(ElementUpdate, HandlerWithoutForcesLeavesTheElementForces) {
  for (const int itmax : {0, 10}) {
    build({{15, 10, {1, 2}}}, points());
    limits(sp(-0.01), 1.0);
    put("ITMAX", itmax);
    int ierr = 0;
    X_Pointers(iw(), rw(), kLpu, ierr);
    ASSERT_EQ(ierr, 0) << printed();
    for (int k = 0; k < 12; ++k) element_vector("TFLE", 1)[k] = 1.5 + k;
    ASSERT_EQ(run(0.5), 0) << printed();
    for (int k = 0; k < 12; ++k) EXPECT_EQ(element_vector("TFLE", 1)[k], 1.5 + k) << itmax;
    EXPECT_EQ(nev_, 0);
    EXPECT_EQ(real_param("EqCorFac"), 1.0);
  }
}

}  // namespace
}  // namespace zanto
