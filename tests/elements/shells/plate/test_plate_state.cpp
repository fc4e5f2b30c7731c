// The material state of the membrane plate: the equivalent stress and its
// yield cut-off, the load of a temperature increment and the first-yield
// report, with stress states made from linear displacement fields.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "base/views.h"
#include "elements/shells/plate/membrane_quad.h"
#include "elements/shells/plate/plate_state.h"
#include "model/temperature_reduction.h"

namespace zanto {
namespace plate_state_test {

constexpr double kE = 2.0e5, kNu = 0.25, kFy = 300.0, kT = 0.01;

// A 2 x 1 rectangle at room temperature (no temperature reduction).
PlateData rectangle(double temp = 0.0, double dtemp = 0.0) {
  PlateData e;
  e.iel = 1;
  const double x[4] = {2.0, 0.0, 0.0, 2.0}, y[4] = {1.0, 1.0, 0.0, 0.0};
  for (int n = 0; n < 4; ++n) e.x[n] = x[n], e.y[n] = y[n];
  e.thick = kT;
  e.emod = kE;
  e.nu = kNu;
  e.fy = kFy;
  e.alpha = 1.2e-5;
  e.temp = temp;
  e.dtemp = dtemp;
  return e;
}

// The corner displacements (u, v) of the uniform stress (sx, sy, txy):
// strains from Hooke's law in plane stress, u = ex x + g/2 y,
// v = g/2 x + ey y.
std::array<double, 8> field_of(const PlateData& e, double sx, double sy, double txy) {
  const double ex = (sx - kNu * sy) / kE, ey = (sy - kNu * sx) / kE;
  const double g = 2.0 * (1.0 + kNu) * txy / kE;
  std::array<double, 8> u{};
  for (int n = 0; n < 4; ++n) {
    u[2 * n] = ex * e.x[n] + 0.5 * g * e.y[n];
    u[2 * n + 1] = 0.5 * g * e.x[n] + ey * e.y[n];
  }
  return u;
}

struct Status {
  std::array<double, 5> hist{};
  std::array<double, 12> relpa{};
  int first = -1;
  int ierr = 99;
};

Status update(const PlateData& e, const std::array<double, 8>& u, double before = 0.0) {
  Status s;
  s.hist.fill(before);
  s.ierr = 0;
  plate_status_update(e, u.data(), s.hist.data(), s.relpa.data(), s.first, 0, s.ierr);
  return s;
}

TEST(PlateState, UtilisationIsPlaneStressVonMises) {
  // r = sqrt(sx^2 + sy^2 - sx sy + 3 t^2) / fy, the same whatever the axes:
  // pure shear t and its 45-degree view (t, -t, 0) both reach 1 at
  // t = fy / sqrt(3); uniaxial and equal biaxial stress reach 1 at fy.
  const double tau = kFy / std::sqrt(3.0);
  struct Case {
    const char* name;
    double sx, sy, txy, r;
  };
  const Case cases[] = {
      {"pure shear", 0.0, 0.0, tau, 1.0},
      {"pure shear at 45 degrees", tau, -tau, 0.0, 1.0},
      {"uniaxial", kFy, 0.0, 0.0, 1.0},
      {"equal biaxial", kFy, kFy, 0.0, 1.0},
      {"half uniaxial", 0.5 * kFy, 0.0, 0.0, 0.5},
  };
  const PlateData e = rectangle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Status s = update(e, field_of(e, c.sx, c.sy, c.txy));
    ASSERT_EQ(s.ierr, 0);
    for (int p = 0; p < 5; ++p) {
      EXPECT_NEAR(s.hist[p], c.r, 1e-9) << p;
    }
    EXPECT_DOUBLE_EQ(s.relpa[3], kE);
    EXPECT_DOUBLE_EQ(s.relpa[5], kFy);
    for (int p = 0; p < 5; ++p) {
      EXPECT_NEAR(s.relpa[7 + p], std::min(c.r, 1.0) - 1.0, 1e-9);
    }
  }
}

TEST(PlateState, AStressPointThatCannotBeEvaluatedIsAFailure) {
  // Corner 4 on the diagonal from corner 3 to corner 1: its Jacobian is
  // zero, which the quadrilateral accepts, but no stress can be formed
  // there. The yield check and the status update fail (-1) instead of
  // taking the point as unstressed, and the stored state is kept.
  PlateData e = rectangle();
  const double x[4] = {2.0, 0.0, 0.0, 1.0}, y[4] = {2.0, 2.0, 0.0, 1.0};
  for (int n = 0; n < 4; ++n) e.x[n] = x[n], e.y[n] = y[n];
  std::array<double, 64> k8{};
  std::array<double, 32> g{};
  int ierr = 0;
  plate_elastic_stiffness(e, k8.data(), g.data(), 0, ierr);
  ASSERT_EQ(ierr, 0);
  std::array<double, 120> sn{};
  double d[9];
  plate_elastic_matrix(kE, kNu, d);
  int nbad = 0;
  QDSTRM(sn.data(), g.data(), d, e.x, e.y, nbad);
  EXPECT_EQ(nbad, 1);
  const std::array<double, 8> u{};
  int yielded = -1;
  plate_yield_check(e, u.data(), k8.data(), g.data(), yielded, 0, ierr);
  EXPECT_EQ(ierr, -1);
  const Status s = update(e, u, 0.25);
  EXPECT_EQ(s.ierr, -1);
  EXPECT_EQ(s.first, 0);
  for (double h : s.hist) {
    EXPECT_EQ(h, 0.25);
  }
}

TEST(PlateState, ThermalStressIsMeasuredFromZeroDegrees) {
  // At T = 0 the thermal stress E a T / (1 - nu) vanishes whatever a is.
  PlateData e = rectangle(0.0);
  e.alpha = 1.0;
  const Status s = update(e, field_of(e, 0.5 * kFy, 0.0, 0.0));
  EXPECT_NEAR(s.hist[4], 0.5, 1e-9);
}

TEST(PlateState, FirstYieldIsReportedOnce) {
  const PlateData e = rectangle();
  const auto below = field_of(e, 0.9 * kFy, 0.0, 0.0);
  const auto beyond = field_of(e, 1.1 * kFy, 0.0, 0.0);
  struct Case {
    const char* name;
    const std::array<double, 8>& u;
    double before;
    int first;
  };
  const Case cases[] = {{"still elastic", below, 0.5, 0},
                        {"first yield", beyond, 0.9, 1},
                        {"yielded before", beyond, 1.1, 0},
                        {"unloaded again", below, 1.1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Status s = update(e, c.u, c.before);
    EXPECT_EQ(s.ierr, 0);
    EXPECT_EQ(s.first, c.first);
  }
}

TEST(PlateState, YieldCutsTheStiffnessUntilTheStressFallsBelowYield) {
  const PlateData e = rectangle();
  std::array<double, 64> elastic{}, k8{};
  std::array<double, 32> g{};
  int ierr = 0;
  plate_elastic_stiffness(e, elastic.data(), g.data(), 0, ierr);
  ASSERT_EQ(ierr, 0);
  struct Case {
    const char* name;
    double share;
    int yielded;
    double scale;
  };
  const Case cases[] = {{"yielded", 1.0, 1, 1e-4}, {"below yield", 0.99, 0, 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto u = field_of(e, c.share * kFy, 0.0, 0.0);
    int yielded = -1;
    ierr = 0;
    plate_yield_check(e, u.data(), k8.data(), g.data(), yielded, 0, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(yielded, c.yielded);
    for (int i = 0; i < 64; ++i) {
      EXPECT_NEAR(k8[i], c.scale * elastic[i], 1e-12 * kE * kT) << i;
    }
  }
}

TEST(PlateState, TemperatureIncrementLoad) {
  // Below 1e-5 (single precision) an increment loads nothing. A free
  // increment dT loads the corners with the edge forces of the restrained
  // stress E a dT / (1 - nu): corner 1 of the 2 x 1 rectangle gets
  // (s t 1/2, s t 2/2). At iteration 0 the change of modulus with
  // temperature also acts on the existing forces; at room temperature the
  // modulus does not change, so both iterations load alike here.
  struct Case {
    const char* name;
    double dtemp;
    bool loads;
  };
  const Case cases[] = {{"1e-6", 1e-6, false}, {"1e-5", 1e-5, true}, {"10", 10.0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlateData e = rectangle(0.0, c.dtemp);
    std::array<double, 64> k8{};
    std::array<double, 32> g{};
    int ierr = 0;
    plate_elastic_stiffness(e, k8.data(), g.data(), 0, ierr);
    std::array<double, 24> tfle{};
    tfle.fill(5.0);
    for (int iter : {0, 1}) {
      std::array<double, 12> dql{};
      plate_temperature_load(e, iter, 0, g.data(), tfle.data(), dql.data(), 0, ierr);
      ASSERT_EQ(ierr, 0);
      const double s = kE * e.alpha * c.dtemp / (1.0 - kNu);
      const double fx = c.loads ? s * kT * 0.5 : 0.0, fy = c.loads ? s * kT * 1.0 : 0.0;
      EXPECT_NEAR(dql[0], fx, 1e-9 * s * kT + 1e-300);
      EXPECT_NEAR(dql[1], fy, 1e-9 * s * kT + 1e-300);
      EXPECT_EQ(dql[2], 0.0);
    }
  }
}

TEST(PlateState, HeatedPlateCorrectsItsForcesAtTheFirstIterationOnly) {
  // At 400 degrees the built-in curves reduce the modulus; a further
  // increment changes it from E0 to E1 and, at iteration 0 only, the
  // existing forces by -(E1 - E0)/E0 times themselves. After yield the
  // yield stress takes the modulus's place and no thermal strain loads.
  std::vector<std::int32_t> matdep(5, 0);
  std::vector<double> tmpdep(51, 0.0);
  PlateData e = rectangle(400.0, 50.0);
  e.imat = 1;
  e.mxthpr = 5;
  e.mxdppr = 51;
  e.matdep = matdep.data();
  e.tmpdep = tmpdep.data();
  std::array<double, 64> k8{};
  std::array<double, 32> g{};
  int ierr = 0;
  plate_elastic_stiffness(e, k8.data(), g.data(), 0, ierr);
  ASSERT_EQ(ierr, 0);
  std::array<double, 24> tfle{};
  for (int n = 0; n < 4; ++n) tfle[6 * n] = 100.0 * (n + 1), tfle[6 * n + 1] = -50.0 * (n + 1);
  for (int yielded : {0, 1}) {
    std::array<double, 12> at0{}, at1{};
    plate_temperature_load(e, 0, yielded, g.data(), tfle.data(), at0.data(), 0, ierr);
    plate_temperature_load(e, 1, yielded, g.data(), tfle.data(), at1.data(), 0, ierr);
    ASSERT_EQ(ierr, 0);
    // The difference between the iterations is the correction alone, its
    // share the change of the reduction factor between T and T + dT.
    const char* name = yielded == 1 ? "YIELD" : "EMOD";
    int st = 0;
    const double f0 = TMPRED(name, 400.0, 1, 5, 51, matdep.data(), tmpdep.data(), 0, st);
    const double f1 = TMPRED(name, 450.0, 1, 5, 51, matdep.data(), tmpdep.data(), 0, st);
    ASSERT_EQ(st, 0);
    ASSERT_GT(std::fabs(f1 - f0), 1e-6);
    const double share = (f1 - f0) / f0;
    for (int n = 0; n < 4; ++n) {
      for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(at0[3 * n + k] - at1[3 * n + k], -share * tfle[6 * n + k],
                    1e-9 * std::fabs(tfle[6 * n + k])) << n;
        if (yielded == 1) {
          EXPECT_EQ(at1[3 * n + k], 0.0) << n;
        }
      }
    }
  }
}

}  // namespace plate_state_test
}  // namespace zanto
