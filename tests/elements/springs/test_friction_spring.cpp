// Spring model 4, the friction spring: initiation and its refusals, the
// capacity that lags the normal force by a step, sticking and sliding in one
// and two directions, the tension-only and compression-only normal spring,
// and a sleeping spring.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "elements/springs/friction_spring.h"
#include "elements/springs/spring_models.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

struct FrictionModel {
  static constexpr int kMx = 10;
  std::vector<double> tmapa = std::vector<double>(kMx, 0.0);
  std::vector<std::int32_t> melmat{1}, melact{0};
  std::vector<double> hist = std::vector<double>(60, 0.0);
  std::vector<double> f = std::vector<double>(6, 0.0);
  FrictionModel(double type, double fric, double stif, double fricdof, double forcdof) {
    tmapa[0] = type, tmapa[1] = fric, tmapa[2] = stif, tmapa[3] = fricdof, tmapa[4] = forcdof;
  }
  int init(int hl = 60) {
    int ierr = 0;
    Spring40(1, hist.data(), hl, tmapa.data(), kMx, melmat.data(), melact.data(), kUnitTerminalOut,
             ierr);
    return ierr;
  }
  void update(std::vector<double> u) {
    int ierr = 0;
    Spring42(u.data(), hist.data(), f.data(), 0, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
  }
  std::vector<double> tangent() {
    std::vector<double> k(36, -1.0);
    int ierr = 0;
    Spring41(hist.data(), k.data(), 0, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    return k;
  }
  void commit() {
    int ierr = 0;
    Spring43(hist.data(), kUnitTerminalOut, ierr);
  }
};

using FrictionSpring = TerminalTest;

TEST_F(FrictionSpring, InitiationAndItsRefusals) {
  FrictionModel m(3, 0.3, 1000.0, 12, 3);
  ASSERT_EQ(m.init(), 0);
  const double want[] = {60, 12, 27, 33, 39, 45, 51,  61,   61, 61,  61,   1, 3,
                         2,  1,  2,  1,  3,  0,  0.3, 1000, 0,  0.3, 1000, 0, 0};
  for (int w = 1; w <= 26; ++w) EXPECT_EQ(m.hist[w - 1], want[w - 1]) << w;

  struct Case {
    const char* name;
    double type, fricdof, forcdof;
    int hl;
    std::string text;
  };
  const Case cases[] = {
      {"history length", 3, 1, 3, 59, "*** ERROR IN Spring40 ***"},
      {"FricDof 101", 3, 101, 3, 60, "*** ERROR IN Spring40 ***\n*** Too many DOFs."},
      {"two normal directions, type 1", 1, 1, 23, 60,
       "*** ERROR IN Spring40 ***\n*** Only symmetric Spring available when \n"
       "*** friction depends on two force components."},
      {"type 4", 4, 1, 3, 60, "*** ERROR IN Spring40 ***"},
  };
  for (const Case& c : cases) {
    FrictionModel bad(c.type, 0.3, 1000.0, c.fricdof, c.forcdof);
    EXPECT_EQ(bad.init(c.hl), -1) << c.name;
    const std::string out = printed();
    EXPECT_NE(out.find(c.text), std::string::npos) << c.name << ":\n" << out;
  }
}

TEST_F(FrictionSpring, WithoutNormalDirectionTheCapacityIsFricFromTheSecondStep) {
  FrictionModel m(3, 0.3, 1000.0, 1, 0);
  ASSERT_EQ(m.init(), 0);
  // First step: capacity 1e-12, the spring slides freely.
  m.update({0.01, 0, 0, 0, 0, 0});
  EXPECT_NEAR(m.f[0], 1e-12, 1e-15);
  EXPECT_EQ(m.hist[53], 1.0);
  EXPECT_EQ(m.tangent()[0], 0.0);
  m.commit();
  EXPECT_EQ(m.hist[24], 1.0);
  // Second step: capacity |Fric|; sticking first, then sliding at 0.3 with
  // the sign of the trial force and no tangent.
  m.update({0.01 - 0.0001, 0, 0, 0, 0, 0});
  EXPECT_NEAR(m.f[0], 1e-12 - 0.1, 1e-12);
  EXPECT_EQ(m.hist[53], 0.0);
  EXPECT_EQ(m.tangent()[0], 1000.0);
  m.update({0.01 - 0.01, 0, 0, 0, 0, 0});
  EXPECT_NEAR(m.f[0], -0.3, 1e-12);
  EXPECT_EQ(m.hist[53], 1.0);
  EXPECT_EQ(m.hist[52], 1.0);
  EXPECT_EQ(m.tangent()[0], 0.0);
}

TEST_F(FrictionSpring, NormalSpringByTypeAndCapacityLag) {
  struct Case {
    double type, d;
    double force, k;
  };
  const Case cases[] = {{1, 0.01, 10.0, 1000.0},   {1, -0.01, 0.0, 0.0}, {1, 0.0, 0.0, 1000.0},
                        {2, -0.01, -10.0, 1000.0}, {2, 0.01, 0.0, 0.0},  {2, 0.0, 0.0, 1000.0},
                        {3, -0.01, -10.0, 1000.0}};
  for (const Case& c : cases) {
    FrictionModel m(c.type, 0.5, 1000.0, 1, 3);
    ASSERT_EQ(m.init(), 0);
    m.update({0, 0, c.d, 0, 0, 0});
    EXPECT_DOUBLE_EQ(m.f[2], c.force) << c.type << " " << c.d;
    EXPECT_EQ(m.tangent()[2 * 7], c.k) << c.type << " " << c.d;
    m.commit();
    EXPECT_DOUBLE_EQ(m.hist[24], 0.2 * std::abs(c.force));
  }
}

TEST_F(FrictionSpring, TwoSlidingDirections) {
  FrictionModel m(3, 1.0, 1000.0, 12, 0);
  ASSERT_EQ(m.init(), 0);
  m.commit();  // capacity 1
  // Trial force (0.6, 0.8) lies on the limit: it slides, with the tangent
  // Stif across the force and none along it.
  m.update({0.0006, 0.0008, 0, 0, 0, 0});
  EXPECT_EQ(m.hist[53], 1.0);
  std::vector<double> k = m.tangent();
  const double along = 0.6 * (0.6 * k[0] + 0.8 * k[6]) + 0.8 * (0.6 * k[1] + 0.8 * k[7]);
  const double across = 0.8 * (0.8 * k[0] - 0.6 * k[6]) - 0.6 * (0.8 * k[1] - 0.6 * k[7]);
  EXPECT_NEAR(along, 0.0, 1e-9);
  EXPECT_NEAR(across, 1000.0, 1e-9);
  // Further out: back to the circle, along the trial direction.
  m.update({0.003, 0.004, 0, 0, 0, 0});
  EXPECT_NEAR(std::hypot(m.f[0], m.f[1]), 1.0, 1e-9);
  EXPECT_NEAR(m.f[1] / m.f[0], 4.0 / 3.0, 1e-9);
}

TEST_F(FrictionSpring, SleepingSpringIsInert) {
  FrictionModel m(3, 0.3, 1000.0, 1, 3);
  m.melact[0] = 7;
  ASSERT_EQ(m.init(), 0);
  EXPECT_EQ(m.hist[21], 7.0);
  const std::vector<double> k = m.tangent();
  for (double v : k) EXPECT_EQ(v, 0.0);
  m.update({0.01, 0, 0.02, 0, 0, 0});
  for (double v : m.f) EXPECT_EQ(v, 0.0);
  for (int w = 39; w <= 44; ++w) EXPECT_EQ(m.hist[w - 1], 0.0);
  EXPECT_EQ(printed(), " Spring41: Sleeps \n Spring42: Sleeps \n");
  // Woken: the first increment spans the whole displacement.
  m.hist[21] = 0.0;
  m.hist[24] = 100.0;
  m.update({0.01, 0, 0, 0, 0, 0});
  EXPECT_DOUBLE_EQ(m.f[0], 10.0);
}

}  // namespace
}  // namespace zanto
