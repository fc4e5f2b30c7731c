// Wind section loads per unit length: pipes against the closed form of a
// cylinder in cross flow, axial flow, blade tip loss and blade records, the
// Reynolds-number drag of pipes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "loads/wind/wind_section_loads.h"

namespace zanto {
namespace {

// An element along global z: local x = global z, local y = global x, local
// z = global y (column-major, rows the local axes).
constexpr double kAlongZ[9] = {0, 1, 0, 0, 0, 1, 1, 0, 0};
constexpr double kRho = 1.225;
const double kStill[3] = {0, 0, 0};

struct SectionCall {
  std::vector<double> coef;
  std::vector<double> tblade = std::vector<double>(100, 0.0);
  std::vector<std::int32_t> mptblade{1, 101}, mblade{1, 1, 0, 0, 0}, mpmblade{1, 6};
  std::vector<double> disp = std::vector<double>(12, 0.0);
  WindSectionSwitches sw;
  double f1[3] = {}, f2[3] = {};
  int run(const double* vw, int k = 0, int lpoint = 1) {
    int ierr = 0;
    LOA_2010(vw, kStill, kAlongZ, coef.data(), f1, f2, 0.0, 0.1, kRho, tblade.data(),
             mptblade.data(), k, mblade.data(), mpmblade.data(), disp.data(), lpoint, sw, 0, ierr);
    return ierr;
  }
};

TEST(WindSectionLoad, PipeAcrossUniformWindGetsHalfRhoCdDVSquared) {
  // Pipe D 0.5 with constant drag 0.9; wind 20 m/s across the axis.
  for (double v : {5.0, 20.0, -12.0}) {
    SectionCall c;
    c.coef = {1, 0.5, 0.5, 0, 1, 0, 0, 0, 0.9};
    const std::vector<double> before = c.tblade;
    const double vw[3] = {v, 0, 0};
    ASSERT_EQ(c.run(vw), 0);
    EXPECT_NEAR(c.f1[0], 0.5 * kRho * 0.9 * 0.5 * v * std::fabs(v), 1e-12) << v;
    EXPECT_NEAR(c.f1[1], 0.0, 1e-12);
    EXPECT_NEAR(c.f1[2], 0.0, 1e-12);
    EXPECT_EQ(c.f2[0], 0.0);
    // No blade element: the blade table is not touched.
    EXPECT_EQ(c.tblade, before);
  }
}

TEST(WindSectionLoad, WindAlongTheAxisGivesTheAxialForceOnly) {
  // Tangential 0.01, drag 1.0, lift 0.5, moment 0.2: only the axial force
  // rho * pi D * Ct * u|u| remains.
  SectionCall c;
  c.coef = {1, 0.5, 0.5, 1, 1, 1, 1, 0, 0.01, 0, 1.0, 0, 0.5, 0, 0.2};
  const double vw[3] = {0, 0, 10};
  ASSERT_EQ(c.run(vw), 0);
  EXPECT_NEAR(c.f1[2], kRho * 3.14159 * 0.5 * 0.01 * 100.0, 1e-12);
  EXPECT_NEAR(c.f1[0], 0.0, 1e-12);
  EXPECT_NEAR(c.f1[1], 0.0, 1e-12);
  EXPECT_NEAR(c.f2[0], 0.0, 1e-12);
}

TEST(WindSectionLoad, BladeTipLossAndBladeRecord) {
  // Blade section (kind 6) of chord 2: drag 0.1, lift 0.8, wind 10 m/s
  // along global x (local y): angle of attack 0 (from -y ... the wind
  // blows towards +y, so the angle is 180 with the program's pi, folded).
  struct Case {
    double r;            // r/R
    double lift_factor;  // expected factor on the lift
  };
  const Case cases[] = {{0.5, 1.0}, {0.98, 1.0}, {0.99, 0.5}, {1.0, 0.0}};
  for (const Case& cs : cases) {
    SectionCall c;
    c.coef = {6, 2.0, 2.0, 0, 1, 1, 0, 0, 0.1, 0, 0.8};
    c.tblade[2] = cs.r;
    const double vw[3] = {10, 0, 0};
    ASSERT_EQ(c.run(vw, 1, 1), 0) << cs.r;
    const double lift = 0.5 * kRho * 2.0 * 0.8 * 100.0 * cs.lift_factor;
    EXPECT_NEAR(c.tblade[10], lift, 1e-9) << cs.r;           // word 11
    EXPECT_NEAR(c.tblade[9], 0.5 * kRho * 2.0 * 0.1 * 100.0, 1e-9);  // word 10 drag
    EXPECT_NEAR(c.tblade[44], 0.8 * cs.lift_factor, 1e-12);  // word 45: Cl used
    EXPECT_NEAR(c.tblade[18], 10.0, 0.0);                    // word 19: absolute wind
    // The lift acts across the wind: with the angle near 180 degrees it is
    // the local z (global y) force.
    EXPECT_NEAR(std::fabs(c.f1[1]), lift, 1e-3 * (1.0 + lift)) << cs.r;
  }
  SectionCall bad;
  bad.coef = {6, 2.0, 2.0, 0, 1, 1, 0, 0, 0.1, 0, 0.8};
  const double vw[3] = {10, 0, 0};
  EXPECT_EQ(bad.run(vw, 1, 3), -1);
}

TEST(ReynoldsDrag, CylinderDragCurveAndAirViscosity) {
  EXPECT_EQ(Cyl_CdCurve(250000.0), 1.2);
  EXPECT_EQ(Cyl_CdCurve(1000.0), 1.2);
  // Nearly continuous at 250000 (10^0.0792...), a slight jump at 385000.
  EXPECT_NEAR(Cyl_CdCurve(250000.001), 1.2, 0.002);
  const double below = Cyl_CdCurve(385000.0), above = Cyl_CdCurve(385000.001);
  EXPECT_DOUBLE_EQ(below, std::pow(10.0, 10.8599 - 1.997199 * std::log10(385000.0)));
  EXPECT_DOUBLE_EQ(above, std::pow(10.0, 0.2557 * std::log10(385000.001) - 1.7109));
  EXPECT_NE(below, above);
  EXPECT_NEAR(below, above, 0.02);
  EXPECT_EQ(Air_KinVisc(0.0), 0.0);
  EXPECT_DOUBLE_EQ(Air_KinVisc(double(1.205f)), 1.511e-5);
  // Between two rows: linear.
  const double mid = (double(1.205f) + double(1.293f)) / 2.0;
  EXPECT_NEAR(Air_KinVisc(mid), (1.511e-5 + 1.33e-5) / 2.0, 1e-12);
  EXPECT_DOUBLE_EQ(Reynolds_No(10.0, 2.0, 1e-5), 2e6);
}

TEST(ReynoldsDrag, OnlyASingleDragValueOfAPipeIsRelaxed) {
  EXPECT_EQ(ReCd_Relax(0.0, 0.0, 5.0), 1.0);
  EXPECT_EQ(ReCd_Relax(0.0, 0.1, 0.2), 1.0);
  EXPECT_DOUBLE_EQ(ReCd_Relax(0.0, 0.1, 1.0), 0.2);
  const double cd_re = Cyl_CdRe(2.0, 30.0, double(1.205f));  // Re ~ 4e6
  int ierr = 0;
  std::vector<double> pipe = {1, 2.0, 2.0, 0, 1, 0, 0, 0, 0.7};
  ReCd_Update(30.0, double(1.205f), pipe.data(), 0.25, 0, ierr);
  EXPECT_DOUBLE_EQ(pipe[8], 0.25 * cd_re + 0.75 * 0.7);
  std::vector<double> two = {1, 2.0, 2.0, 0, 2, 0, 0, 0, 0.7, 10, 0.8};
  std::vector<double> box = {2, 2.0, 2.0, 0, 1, 0, 0, 0, 0.7};
  const auto two0 = two, box0 = box;
  ReCd_Update(30.0, double(1.205f), two.data(), 0.25, 0, ierr);
  ReCd_Update(30.0, double(1.205f), box.data(), 0.25, 0, ierr);
  EXPECT_EQ(two, two0);
  EXPECT_EQ(box, box0);
  EXPECT_EQ(ierr, 0);
}

TEST(SectionRotation, QuarterTurnAboutTheElementAxis) {
  const double t[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  double r[9];
  int ierr = 0;
  MSC_0040(t, 90.0, r, 0, ierr);
  ASSERT_EQ(ierr, 0);
  // The x axis stays; y and z turn into each other.
  EXPECT_NEAR(r[0], 1.0, 1e-12);
  EXPECT_NEAR(std::fabs(r[1 + 3 * 2]), 1.0, 1e-6);
  EXPECT_NEAR(std::fabs(r[2 + 3 * 1]), 1.0, 1e-6);
  EXPECT_NEAR(r[1 + 3 * 1], 0.0, 1e-6);
}

}  // namespace
}  // namespace zanto
