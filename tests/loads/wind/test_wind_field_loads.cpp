// Wind loads of the pre-generated wind field (load type 20) at element end
// points: the mean power-law wind on a pipe against 1/2 rho Cd D U^2, the
// ramp, the datum and the least speed, elements without coefficients, the
// linearised fluctuating loads against the exact quasi-steady load, the
// sign of the aerodynamic damping, the end of the field, and the
// load-vector helpers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "loads/wind/wind_field_loads.h"
#include "loads/wind/wind_field_sizes.h"
#include "platform/units.h"
#include "support/terminal_capture.h"
#include "support/direct_file.h"

namespace zanto {
namespace {

// An element along global z: local x = global z, local y = global x, local
// z = global y (column-major, rows the local axes).
constexpr double kW20AlongZ[9] = {0, 1, 0, 0, 0, 1, 1, 0, 0};
constexpr double kW20U10 = 30.0, kW20Alpha = 0.125, kW20Rho = 1.25, kW20Datum = -5.0, kW20D = 2.0;
const double kW20Still[6] = {0, 0, 0, 0, 0, 0};

// Pipe record: diameter kW20D, constant drag cd, lift cl, moment cm.
std::vector<double> w20_pipe(double cd, double cl = 0.0, double cm = 0.0) {
  return {1, kW20D, kW20D, 0, 1, 1, 1, 0, cd, 0, cl, 0, cm};
}

// A type-20 record of one element as the wind input leaves it: no field
// (mean wind only) unless the test switches it on.
struct W20Record {
  std::vector<double> w;
  double& P(int j) { return w[std::size_t(nint_block(2) + j - 2)]; }
  int nint_block(int j) { return int(std::lround(w[std::size_t(k + j - 1)])); }
  int k = 0;
  explicit W20Record(double ramp, double u10 = kW20U10, std::vector<double> pairs = {}) {
    const int m = int(pairs.size() / 2);
    k = 2 * m + 9;
    int nw = 96 + 2 + 65;
    w.assign(std::size_t(k + nw + 1), 0.0);
    w[0] = 20, w[1] = 1, w[2] = 2, w[3] = 12 + 2 * m;
    const double v[12] = {ramp, kW20Datum, u10, kW20Alpha, kW20Rho, 0, 0, 0, 0, 0, 0, 0};
    for (int j = 0; j < 12; ++j) w[std::size_t(4 + j)] = v[j];
    for (std::size_t j = 0; j < pairs.size(); ++j) w[16 + j] = pairs[j];
    const std::int32_t ctx[7] = {5, 6, 86, 87, 88, 1, 2};
    int ierr = 0;
    LOAD20inib(w.data(), nw, k, 10, m, 2, 50, 4, 0, 0, nullptr, 0, 0, ctx, 0, ierr);
    EXPECT_EQ(ierr, 0);
  }
  // Drag force per length on the pipe at point x (global x component).
  int load(double tprev, double t, const double* x, const std::vector<double>* cr, double* f,
           double* m, const double* v = kW20Still) {
    int ierr = 0;
    LOAD20(tprev, t, w.data(), x, v, kW20Still, m, 1, 1, cr != nullptr ? cr->data() : nullptr,
           kW20AlongZ, f, 0, ierr);
    return ierr;
  }
};

double w20_profile(double h, double u10 = kW20U10) { return u10 * std::pow(h / 10.0, kW20Alpha); }

class WindFieldLoads : public TerminalTest {
 protected:
  void SetUp() override { set_wind_field_units({6, 0, 0, 6}); }
};

TEST_F(WindFieldLoads, MeanWindOnAPipeIsHalfRhoCdDUSquaredWithItsRampAndDatum) {
  // Cd 0.7, D 2: f = 1/2 rho Cd D U(h)^2 along the wind (global x); the
  // mean wind grows linearly over the 10 s ramp after the first call at 0.
  const std::vector<double> cr = w20_pipe(0.7);
  struct Case {
    double z, t, ramp;
    double expected;
  } cases[] = {
      {15.0, 20.0, 10.0, 0.5 * kW20Rho * 0.7 * kW20D * std::pow(w20_profile(20.0), 2)},
      {15.0, 5.0, 10.0, 0.5 * kW20Rho * 0.7 * kW20D * std::pow(0.5 * w20_profile(20.0), 2)},
      {kW20Datum, 20.0, 10.0, 0.0},        // at the datum: no load
      {kW20Datum - 1.0, 20.0, 10.0, 0.0},  // below it
      {15.0, 20.0, 0.0, 0.5 * kW20Rho * 0.7 * kW20D * std::pow(w20_profile(20.0), 2)},
  };
  for (const Case& c : cases) {
    W20Record r(c.ramp);
    const double x[3] = {0.0, 0.0, c.z};
    double f[3], m[3], f0[3], m0[3];
    ASSERT_EQ(r.load(0.0, 0.0, x, &cr, f0, m0), 0);
    ASSERT_EQ(r.load(0.0, c.t, x, &cr, f, m), 0);
    EXPECT_NEAR(f[0], c.expected, 1e-9 * (1 + c.expected)) << c.z << " " << c.t;
    EXPECT_NEAR(f[1], 0.0, 1e-12);
    EXPECT_NEAR(f[2], 0.0, 1e-12);
    EXPECT_NEAR(m[0] + m[1] + m[2], 0.0, 1e-12);
  }
  printed();
}

TEST_F(WindFieldLoads, RampOfZeroLengthBeforeTheStartIsClippedToNoWind) {
  // The first call at tprev 3 puts the start at 3; with no ramp time an
  // earlier instant has no wind at all, a later one the full wind.
  const std::vector<double> cr = w20_pipe(0.7);
  W20Record r(0.0);
  const double x[3] = {0.0, 0.0, 15.0};
  double f[3], m[3];
  ASSERT_EQ(r.load(3.0, 1.0, x, &cr, f, m), 0);
  EXPECT_EQ(f[0], 0.0);
  ASSERT_EQ(r.load(3.0, 3.0, x, &cr, f, m), 0);
  EXPECT_NEAR(f[0], 0.5 * kW20Rho * 0.7 * kW20D * std::pow(w20_profile(20.0), 2), 1e-9);
  EXPECT_NE(printed().find("Mean wind load ONLY"), std::string::npos);
}

TEST_F(WindFieldLoads, LiftGoesOnTheElementZAxisAndTheMomentAboutItsAxis) {
  // Cl 0.3 and Cm 0.1 at flow angle 0: lift q Cl D on local z (global y),
  // moment q Cm D^2 about local x (global z).
  const std::vector<double> cr = w20_pipe(0.7, 0.3, 0.1);
  W20Record r(0.0);
  const double x[3] = {0.0, 0.0, 5.0};
  double f[3], m[3];
  ASSERT_EQ(r.load(0.0, 1.0, x, &cr, f, m), 0);
  const double q = 0.5 * kW20Rho * std::pow(w20_profile(10.0), 2);
  EXPECT_NEAR(f[0], q * 0.7 * kW20D, 1e-9);
  EXPECT_NEAR(f[1], q * 0.3 * kW20D, 1e-9);
  EXPECT_NEAR(m[2], q * 0.1 * kW20D * kW20D, 1e-9);
  printed();
}

TEST_F(WindFieldLoads, MeanSpeedBelowTheLeastSpeedGivesNoLoad) {
  // At 10 m above the datum the speed is U10: 0.04 m/s gives nothing,
  // 0.06 m/s the closed form.
  const std::vector<double> cr = w20_pipe(1.0);
  const double x[3] = {0.0, 0.0, 5.0};
  for (double u10 : {0.04, 0.06}) {
    W20Record r(0.0, u10);
    double f[3], m[3];
    ASSERT_EQ(r.load(0.0, 1.0, x, &cr, f, m), 0);
    const double u = r.P(1);  // kept in single precision
    EXPECT_NEAR(f[0], u < 0.05 ? 0.0 : 0.5 * kW20Rho * kW20D * u * u, 1e-12) << u10;
  }
  printed();
}

TEST_F(WindFieldLoads, ElementWithoutCoefficientsGetsNoLoadAndIsReportedInTheFirstStepOnly) {
  const std::vector<double> zero = {1, 0, 0, 0, 1, 0, 0, 0, 0.7};
  const double x[3] = {0.0, 0.0, 15.0};
  for (const std::vector<double>* cr : {static_cast<const std::vector<double>*>(nullptr), &zero}) {
    W20Record r(0.0);
    double f[3], m[3];
    ASSERT_EQ(r.load(0.0, 0.0, x, cr, f, m), 0);
    EXPECT_EQ(f[0], 0.0);
    ASSERT_EQ(r.load(0.0, 0.0, x, cr, f, m), 0);
    const std::string first = printed();
    EXPECT_NE(first.find(" At least one element did NOT have WINDPAR set"), std::string::npos);
    EXPECT_NE(first.find("Internal element number: "), std::string::npos);
    // Once per element, not per end point.
    EXPECT_EQ(first.find("Internal element number: "),
              first.rfind("Internal element number: "));
    ASSERT_EQ(r.load(0.0, 1.0, x, cr, f, m), 0);
    EXPECT_EQ(f[0], 0.0);
    EXPECT_EQ(printed(), "");
  }
}

// A record in the fluctuating state: the field's steps at 0 and 1 s after
// the start hold the fluctuation g0 and g1 (global) at wind node 1.
struct W20FluctRecord : W20Record {
  explicit W20FluctRecord(const double* g0, const double* g1) : W20Record(0.0) {
    w[6] = 0.0;  // first call done
    w[4] = 0.0;
    P(50) = 1, P(5) = 0, P(6) = 1, P(7) = 1, P(8) = 100, P(42) = w20_profile(20.0);
    auto* index = reinterpret_cast<std::int32_t*>(&w[std::size_t(nint_block(3) - 1)]);
    index[0] = 2, index[1] = 1, index[2] = 2;
    double* nodes = &w[std::size_t(nint_block(4) - 1)];
    for (int c = 0; c < 3; ++c) nodes[c] = g0[c], nodes[3 + c] = g1[c];
  }
};

TEST_F(WindFieldLoads, LinearisedFluctuationFollowsTheExactQuasiSteadyDragToFirstOrder) {
  // Wind U at 20 m plus a small along-wind gust u: the exact drag is
  // 1/2 rho Cd D (U + u)^2 = q (1 + 2 u/U) + O(u^2); a structure moving
  // downwind at s sees U - s: q (1 - 2 s/U), a positive aerodynamic damping.
  const double U = w20_profile(20.0);
  const std::vector<double> cr = w20_pipe(0.7);
  const double x[3] = {0.0, 0.0, 15.0};
  struct Case {
    double gust, structure;
  } cases[] = {{0.01 * U, 0.0}, {0.0, 0.01 * U}, {-0.02 * U, 0.01 * U}};
  for (const Case& c : cases) {
    const double g[3] = {c.gust, 0, 0};
    W20FluctRecord r(g, g);
    double e[35], u[3], f[3], m[3];
    int ierr = 0;
    LOAD20_MeanVec(0.5, r.w.data(), 20.0, &r.P(1), kW20AlongZ, u, 0, ierr);
    LOAD20_Coef(e, u, cr.data(), kW20AlongZ, 0, ierr);
    const double v[6] = {c.structure, 0, 0, 0, 0, 0};
    LOAD20f("fluct", 0.4, 0.5, r.w.data(), x, v, kW20Still, e, 1, kW20AlongZ, f, m, 0, ierr);
    ASSERT_EQ(ierr, 0);
    const double rel = U + c.gust - c.structure;
    const double exact = 0.5 * kW20Rho * 0.7 * kW20D * rel * rel;
    const double q = 0.5 * kW20Rho * 0.7 * kW20D * U * U;
    const double second_order = q * std::pow((c.gust - c.structure) / U, 2);
    EXPECT_NEAR(f[0], exact, 1.01 * second_order) << c.gust << " " << c.structure;
    EXPECT_NEAR(f[0], exact - second_order, 1e-9 * q);

    // The quasi-steady kind-2 load uses the same relative velocity.
    std::vector<double> kind2 = cr;
    kind2[0] = 2;
    LOAD20_FluctQS("fluct", 0.4, 0.5, r.w.data(), x, v, kW20Still, kind2.data(), 1, kW20AlongZ, f, m,
                   0, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_NEAR(f[0], exact, 1e-9 * q) << c.gust << " " << c.structure;
  }
  printed();
}

TEST_F(WindFieldLoads, FluctuationIsInterpolatedInTimeAndScaledByTheTimeFactor) {
  // Gust 0 at step 0 s and 2 at step 1 s: at 0.25 s it is 0.5; the
  // linearised drag is q (1 + 2 u/U).
  const double U = w20_profile(20.0);
  const std::vector<double> cr = w20_pipe(0.7);
  const double x[3] = {0.0, 0.0, 15.0};
  const double g0[3] = {0, 0, 0}, g1[3] = {2, 0, 0};
  W20FluctRecord r(g0, g1);
  double e[35], u[3], f[3], m[3];
  int ierr = 0;
  LOAD20_MeanVec(0.25, r.w.data(), 20.0, &r.P(1), kW20AlongZ, u, 0, ierr);
  LOAD20_Coef(e, u, cr.data(), kW20AlongZ, 0, ierr);
  LOAD20f("fluct", 0.2, 0.25, r.w.data(), x, kW20Still, kW20Still, e, 1, kW20AlongZ, f, m, 0, ierr);
  const double q = 0.5 * kW20Rho * 0.7 * kW20D * U * U;
  EXPECT_NEAR(f[0], q * (1 + 2 * 0.5 / U), 1e-9 * q);
  printed();
}

TEST_F(WindFieldLoads, AfterTheFieldEndsTheMeanWindReturnsWithOneMessage) {
  const std::vector<double> cr = w20_pipe(0.7);
  const double x[3] = {0.0, 0.0, 15.0};
  const double g[3] = {3, 0, 0};
  W20FluctRecord r(g, g);
  r.w[6] = 2.0;
  r.P(8) = 10.0;
  double f[3], m[3];
  const double mean = 0.5 * kW20Rho * 0.7 * kW20D * std::pow(w20_profile(20.0), 2);
  ASSERT_EQ(r.load(10.5, 11.0, x, &cr, f, m), 0);
  EXPECT_NEAR(f[0], mean, 1e-9 * mean);
  EXPECT_EQ(r.w[6], 3.0);
  ASSERT_EQ(r.load(11.0, 12.0, x, &cr, f, m), 0);
  EXPECT_NEAR(f[0], mean, 1e-9 * mean);
  const std::string out = printed();
  EXPECT_NE(out.find("Fluctuating wind file ended, \nproceeds with mean wind analysis"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("Fluctuating wind file ended"), out.rfind("Fluctuating wind file ended"));
}

TEST_F(WindFieldLoads, RecordOfAnotherTypeOrStateIsRefused) {
  const std::vector<double> cr = w20_pipe(0.7);
  const double x[3] = {0.0, 0.0, 15.0};
  for (int which : {0, 1}) {
    W20Record r(0.0);
    if (which == 0) r.w[0] = 21;
    else r.w[6] = 4;
    double f[3], m[3];
    EXPECT_EQ(r.load(0.0, 1.0, x, &cr, f, m), -1);
  }
  printed();
}

// A field of 3 x 3 grid points 2 m across and 10 m up from (0, -2, 0),
// three steps 1 s apart whose along-wind fluctuation is 1, 2 and 3
// everywhere; one vertical element from z 5 to z 15; profile exponent 0
// so that the wind is U10 at every height and the field's mean is U10.
class WindFieldDynamic : public TerminalTest {
 protected:
  static constexpr int kField = 71, kWork = 72;
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("zanto_w20_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    std::vector<float> all(27 * 4, 0.0f);
    const float header[22] = {float(kW20U10), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                              0, 0, 0, 0, 3, 3, 2, 10, 0, 1, 3};
    std::copy(header, header + 22, all.begin());
    for (int s = 1; s <= 3; ++s)
      for (int i = 0; i < 9; ++i) all[std::size_t(27 * s + 3 * i)] = float(s);
    std::ofstream(dir_ / "field.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(all.data()), std::streamsize(all.size() * 4));
    ASSERT_EQ(open_direct_file(kField, dir_ / "field.bin", OpenStatus::Old, 108), 0);
    ASSERT_EQ(open_direct_file(kWork, dir_ / "nodes.bin", OpenStatus::Unknown, 24), 0);
    set_wind_field_units({6, kField, kWork, 0});
    // The record: ramp 0, datum 0, U10, exponent 0, rho, origin (0, -2, 0).
    k_ = 9;
    int nw = 96 + 2 + 33 + 65;
    w_.assign(std::size_t(k_ + nw + 1), 0.0);
    w_[0] = 20, w_[1] = 1, w_[2] = 2, w_[3] = 12;
    const double v[12] = {0.0, 0.0, kW20U10, 0.0, kW20Rho, 0, -2, 0, 0, 0, 0, 0};
    for (int j = 0; j < 12; ++j) w_[std::size_t(4 + j)] = v[j];
    const std::int32_t ctx[7] = {5, 6, kField, kWork, 0, 1, 2};
    std::vector<float> h(27);
    int ierr = 0;
    LOAD20inib(w_.data(), nw, k_, 10, 0, 2, 50, 4, 3, 3, h.data(), 0, 1, ctx, 0, ierr);
    ASSERT_EQ(ierr, 0);
  }
  void TearDown() override {
    units_close_all();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // The drag (global x) at end p of the element.
  double drag(double tprev, double t, int p) {
    const std::vector<double> cr = w20_pipe(0.7);
    const double x[2][3] = {{0, 0, 5}, {0, 0, 15}};
    double f[3], m[3];
    int ierr = 0;
    LOAD20(tprev, t, w_.data(), x[p - 1], kW20Still, kW20Still, m, 1, p, cr.data(), kW20AlongZ, f,
           0, ierr);
    EXPECT_EQ(ierr, 0);
    return f[0];
  }
  std::filesystem::path dir_;
  std::vector<double> w_;
  int k_ = 0;
};

TEST_F(WindFieldDynamic, FieldIsCollectedExtractedFollowedAndLeft) {
  const double U = kW20U10, q = 0.5 * kW20Rho * 0.7 * kW20D * U * U;
  // The first step collects the points under the mean wind.
  EXPECT_NEAR(drag(0.0, 0.0, 1), q, 1e-9 * q);
  EXPECT_NEAR(drag(0.0, 0.0, 2), q, 1e-9 * q);
  // At 0.5 s the first point finishes the collection (mean wind), the
  // second finds the field window open: the field is extracted and the
  // fluctuation 1.5 (between the steps at 0 and 1 s) is linearised about
  // the mean wind: q (1 + 2 u / U).
  EXPECT_NEAR(drag(0.0, 0.5, 1), q, 1e-9 * q);
  EXPECT_NEAR(drag(0.0, 0.5, 2), q * (1 + 2 * 1.5 / U), 1e-6 * q);
  const std::string out = printed();
  EXPECT_NE(out.find("Mean Wind initialisation finished\nExtracting fluctuating wind components\n"),
            std::string::npos)
      << out;
  // At 1.5 s the next pair of steps is paged in: 2.5 at both points.
  EXPECT_NEAR(drag(0.5, 1.5, 1), q * (1 + 2 * 2.5 / U), 1e-6 * q);
  EXPECT_NEAR(drag(0.5, 1.5, 2), q * (1 + 2 * 2.5 / U), 1e-6 * q);
  // Past the end of the series (2 s): the mean wind again.
  EXPECT_NEAR(drag(1.5, 2.5, 1), q, 1e-9 * q);
  EXPECT_NEAR(drag(1.5, 2.5, 2), q, 1e-9 * q);
  EXPECT_NE(printed().find("Fluctuating wind file ended"), std::string::npos);
}

TEST(WindTabInt, FactorsOfTheTimeFactorTable) {
  const double one[2] = {2.0, 0.5};
  const double two[4] = {0.0, 1.0, 10.0, 3.0};
  struct Case {
    const double* pairs;
    int n;
    double x, expected;
  } cases[] = {
      {nullptr, 0, 5.0, 1.0},  // no pairs: factor 1
      {one, 1, 1.0, 0.0},     {one, 1, 2.0, 0.5},  {one, 1, 9.0, 0.5},
      {two, 2, 0.0, 1.0},     {two, 2, 5.0, 2.0},  {two, 2, 10.0, 3.0},
      {two, 2, 15.0, 4.0},  // extrapolated beyond the last pair
      {two, 2, -5.0, 1.0},  // before the first pair: its factor
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Wind_TabInt(c.x, c.pairs, c.n), c.expected) << c.x;
}

TEST(WindLoadVector, EndMomentsAreLumpedConsistentlyAndIncrementsTakeTheLastTotals) {
  // Element of length 3 from node 1 to node 2; moments about x varying
  // from 1 to 4 per length: node 1 gets L (2 m1 + m2)/6 = 3, node 2
  // L (m1 + 2 m2)/6 = 4.5 (together L (m1 + m2)/2).
  const std::int32_t mnpc[2] = {1, 2}, mpmnpc[2] = {1, 3};
  const double tcoord[6] = {0, 0, 0, 0, 0, 3};
  const double q[6] = {1, 0, 0, 4, 0, 0};
  double rnod[12] = {};
  Wind_EndMom(1, mnpc, mpmnpc, q, tcoord, rnod);
  EXPECT_DOUBLE_EQ(rnod[3], 3.0);
  EXPECT_DOUBLE_EQ(rnod[9], 4.5);
  EXPECT_EQ(rnod[0] + rnod[4] + rnod[5], 0.0);

  double prev[12] = {};
  prev[3] = 1.0;
  Wind_LoadInc(rnod, prev, 2);
  EXPECT_DOUBLE_EQ(rnod[3], 2.0);
  EXPECT_DOUBLE_EQ(prev[3], 3.0);
  EXPECT_DOUBLE_EQ(rnod[9], 4.5);
  EXPECT_DOUBLE_EQ(prev[9], 4.5);
}

TEST(WindLoadVector, IndexOfTheWindNodes) {
  // Two elements: pointers 3 and 5, then the wind nodes 1 to 4.
  const std::int32_t index[6] = {3, 5, 1, 2, 3, 4};
  EXPECT_EQ(Wind_IdxGet(index, 1, 1), 1);
  EXPECT_EQ(Wind_IdxGet(index, 2, 2), 4);
}

}  // namespace
}  // namespace zanto
