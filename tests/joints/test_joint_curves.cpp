// Joint load-deformation parameters, the combination of the shares of a
// brace, and the characteristic curves built from them: closed forms of the
// shape and slope parameters at their switch points, the inverse of the
// load-deformation relation, the curve tails of the three builders, the
// first-crack end of a curve and the deformation factor.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "joints/capacity/joint_curves.h"
#include "joints/capacity/joint_deformation_parameters.h"
#include "support/print_file.h"

namespace zanto {
namespace {

constexpr double kCurvePi = 3.14159265358979323846;

struct Ab {
  double a[4] = {-7, -7, -7, -7};
  double b[4] = {-7, -7, -7, -7};
};

// Shape and slope parameters of a share: chord D = 1, wall T, brace d,
// angle theta, gap g.
Ab shape(bool norsok, std::string_view type, double T, double d, double theta, double g,
         int lpu = 0) {
  Ab r;
  int ierr = 0;
  auto f = norsok ? JNTNORAB : JNTMSLAB;
  f(type, 1.0, T, 1.0, d, 0.02, 1.0, theta, g, d, 0.02, 1.0, theta, r.a[0], r.a[1], r.a[2], r.a[3],
    r.b[0], r.b[1], r.b[2], r.b[3], lpu, ierr);
  EXPECT_EQ(ierr, 0);
  return r;
}

TEST(JointDeformationParameters, ShapeAndSlopeAtTheirSwitchPoints) {
  // Y, gamma 4 (T = 1/8), theta 90 degrees: A1 = (4 - 4) / 62 = 0, no drop
  // after the peak; A2..A4 = 0.001; B = 600 beta + 13500, 12000 beta + 1200,
  // 9700 beta + 6700, 8600 beta + 1200.
  const Ab y = shape(false, "Y", 0.125, 0.5, kCurvePi / 2, 0.0);
  EXPECT_EQ(y.a[0], 0.0);
  EXPECT_NEAR(y.a[1], 0.001, 1e-9);
  EXPECT_NEAR(y.b[0], 13800.0, 1e-3);
  EXPECT_NEAR(y.b[1], 7200.0, 1e-3);
  EXPECT_NEAR(y.b[2], 11550.0, 1e-3);
  EXPECT_NEAR(y.b[3], 5500.0, 1e-3);
  // K: x = g/D - 0.1 within [0.025, 0.25], f = 1 up to gamma 8, else
  // gamma - 7; A1 = A2 = f x / 18; B1 = B2 = (4 gamma + 13) y with
  // y = 320 - 450 g/D within [170, 320].
  struct Case {
    double T, g, f, x, y;
  } const cases[] = {
      {0.05, 0.1, 3.0, 0.025, 275.0},   // gamma 10, x = 0 raised to 0.025
      {0.05, 0.5, 3.0, 0.25, 170.0},    // x = 0.4 cut to 0.25, y = 95 raised
      {0.0625, 0.2, 1.0, 0.1, 230.0},   // gamma 8
      {0.05, 0.0, 3.0, 0.025, 320.0},
  };
  for (const Case& c : cases) {
    const Ab k = shape(false, "K", c.T, 0.5, kCurvePi / 2, c.g);
    const double gamma = 0.5 / c.T;
    EXPECT_NEAR(k.a[0], c.f * c.x / 18.0, 1e-7) << c.g;
    EXPECT_EQ(k.a[1], k.a[0]);
    EXPECT_NEAR(k.b[0], (4 * gamma + 13) * c.y, 1e-2) << c.g;
    EXPECT_EQ(k.b[1], k.b[0]);
  }
  // X: B2 = 3900 beta + 5000 = 8510 at beta 0.9, and the formula above 0.9
  // starts from the same value (the switch sits at the single-precision 0.9,
  // 2.4e-8 below, where (beta - 0.9)(6e6 / gamma - 80000) adds 0.012 per
  // 2.4e-8 at gamma 10); A1 = (gamma + 10) / 100.
  for (double beta : {0.9 - 1e-7, 0.9, 0.9 + 1e-7}) {
    const Ab x = shape(false, "X", 0.05, beta, kCurvePi / 2, 0.0);
    EXPECT_NEAR(x.b[1], 8510.0, 0.1) << beta;
    EXPECT_NEAR(x.a[0], 0.2, 1e-7);
  }
  // NORSOK: B2 1.5 times.
  EXPECT_NEAR(shape(true, "X", 0.05, 0.5, kCurvePi / 2, 0.0).b[1], 1.5 * (3900 * 0.5 + 5000), 1e-2);
  EXPECT_NEAR(shape(true, "Y", 0.125, 0.5, kCurvePi / 2, 0.0).b[0], 13800.0, 1e-3);
}

TEST(JointDeformationParameters, EndDeformationsAndCustomLevel) {
  struct Case {
    const char* type;
    const char* level;
    double g, dt;
  } const cases[] = {
      {"Y", "mean", 0.1, 0.076},  {"Y", "fcra", 0.1, 0.044},
      {"X", "mean", 0.1, 0.13 - 0.11 * 0.5}, {"X", "char", 0.1, 0.089 - 0.075 * 0.5},
      {"K", "mean", 0.1, 0.026},  {"K", "fcra", 0.1, 0.015},
      {"K", "char", -0.1, 0.2},   {"Y", "cust", 0.1, 0.076 * 2},
      {"K", "cust", 0.0, 0.2},  // an overlapping K share keeps dT = dC
  };
  for (const Case& c : cases) {
    double dc = -1, dt = -1, rip = -1, rop = -1;
    int ierr = 0;
    JNTMSLDU(c.type, c.level, 2.0, 1.0, 0.05, 1, 0.5, 0.02, 1, 1, c.g, 0.5, 0.02, 1, 1, 1, 1, 1, 1,
             dc, dt, rip, rop, 0, ierr);
    EXPECT_NEAR(dc, 0.2, 1e-7);
    EXPECT_NEAR(dt, c.dt, 1e-7) << c.type << " " << c.level;
    EXPECT_NEAR(rip, 0.2, 1e-7);
    EXPECT_EQ(rop, rip);
  }
  // The older API rule: 0.05 D both ways, 0.2 rad; "cust" scales tension.
  double dc = -1, dt = -1, rip = -1, rop = -1;
  int ierr = 0;
  JNTAPIDEF("Y", "cust", 3.0, 2.0, 0.05, 1, 0.5, 0.02, 1, 1, 0.1, 0.5, 0.02, 1, 1, 1, 1, 1, 1, dc,
            dt, rip, rop, 0, ierr);
  EXPECT_NEAR(dc, 0.1, 1e-8);
  EXPECT_NEAR(dt, 0.3, 1e-7);
  EXPECT_NEAR(rop, 0.2, 1e-8);
  // An unknown level leaves the outputs.
  dt = -1;
  JNTAPIDEF("Y", "fcra", 3.0, 2.0, 0.05, 1, 0.5, 0.02, 1, 1, 0.1, 0.5, 0.02, 1, 1, 1, 1, 1, 1, dc,
            dt, rip, rop, 0, ierr);
  EXPECT_EQ(dt, -1.0);

  // Level "cust" with CF = 1 changes nothing; CF = 2 doubles the capacities
  // and halves the slopes; another level is a failure.
  double q[4] = {1, 2, 3, 4}, b[4] = {10, 20, 30, 40};
  JNTMSLcust("Y", 0.1, "cust", 1.0, q[0], q[1], q[2], q[3], b[0], b[1], b[2], b[3], 0, ierr);
  EXPECT_EQ(q[3], 4.0);
  EXPECT_EQ(b[3], 40.0);
  JNTMSLcust("Y", 0.1, "cust", 2.0, q[0], q[1], q[2], q[3], b[0], b[1], b[2], b[3], 0, ierr);
  EXPECT_EQ(q[2], 6.0);
  EXPECT_EQ(b[2], 15.0);
  JNTMSLcust("Y", 0.1, "mean", 2.0, q[0], q[1], q[2], q[3], b[0], b[1], b[2], b[3], 0, ierr);
  EXPECT_EQ(q[2], 6.0);
  EXPECT_EQ(ierr, 0);
  TemporaryPrintFile print("jntcust");
  JNTMSLcust("Y", 0.1, "best", 2.0, q[0], q[1], q[2], q[3], b[0], b[1], b[2], b[3], kUnitPrint,
             ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(q[2], 6.0);
  EXPECT_EQ(print.text(), "\n  *** ERROR IN JNTMSL ***\n");
}

TEST(JointDeformationParameters, InitialStiffnessAndUnknownNames) {
  // (1 + sqrt A) 2 Q B / (D fy c) axial, / (fy c) bending: A 0.25, Q 10,
  // B 300, D 2, fy 5, c 1: 1.5 * 6000 / 10 = 900 and 1800.
  int ierr = 0;
  EXPECT_NEAR(jntMSLstiff("axC", 2, 5, 1, 10, 0.25, 300, 0, ierr), 900.0, 1e-9);
  EXPECT_NEAR(jntMSLstiff("axT", 2, 5, 1, 10, 0.25, 300, 0, ierr), 900.0, 1e-9);
  EXPECT_NEAR(jntMSLstiff("opb", 2, 5, 1, 10, 0.25, 300, 0, ierr), 1800.0, 1e-9);
  TemporaryPrintFile print("jntstiff");
  jntMSLstiff("tor", 2, 5, 1, 10, 0.25, 300, kUnitPrint, ierr);
  EXPECT_EQ(print.text(),
            "\n  *** ERROR IN JNTMSL ***\n      JOINT DEGREE OF FREEDOM IS NEITHER \n"
            "\"axC\" NOR \"axT\" NOR \"ipb\" NOR \"opb\"\n      LEAVING jntMSLstiff\n\n\n\n");
  // Shape parameters of an unknown type: the message without "X".
  const Ab none = shape(false, "T", 0.05, 0.5, kCurvePi / 2, 0.0, kUnitPrint);
  EXPECT_EQ(none.a[0], -7.0);
  EXPECT_EQ(print.text(),
            "\n  *** ERROR IN JNTMSL ***\n      THE JOINT IS NEITHER \"K\" NOR \"Y\"\n"
            "      LEAVING JNTMSL\n\n\n\n");
  double dc = -1, dt = -1, rip = -1, rop = -1;
  JNTMSLDU("T", "mean", 1, 1, 0.05, 1, 0.5, 0.02, 1, 1, 0.1, 0.5, 0.02, 1, 1, 1, 1, 1, 1, dc, dt,
           rip, rop, kUnitPrint, ierr);
  EXPECT_EQ(dc, -1.0);
  EXPECT_EQ(print.text(),
            "\n  *** ERROR IN JNTMSL ***\n      THE JOINT IS NEITHER \"K\" NOR \"Y\" NOR \"X\"\n"
            "      LEAVING JNTMSL\n\n\n\n");
  EXPECT_EQ(ierr, 0);
}

// A capacity table of `shares` share columns (plus the combined column 1).
struct Table {
  std::vector<double> v;
  explicit Table(int shares) : v(static_cast<std::size_t>(24 * (shares + 1)), 0.0) {}
  double& at(int row, int col) { return v[static_cast<std::size_t>(24 * (col - 1) + row - 1)]; }
  // Block c of column col: Q, A, B, Qf, K0, du.
  void block(int col, int c, double q, double a, double b, double qf, double k0, double du) {
    const double vals[] = {q, a, b, qf, k0, du};
    for (int r = 0; r < 6; ++r) at(6 * (c - 1) + r + 1, col) = vals[r];
  }
};

TEST(JointDeformationParameters, CombinationOfShares) {
  // One share of weight 1 reproduces its own column; its slope B is the one
  // that the initial stiffness gives back: B = K0 D fy / ((1 + sqrt A) 2 Q).
  const double D = 2.0, fy = 5.0;
  for (bool msl : {false, true}) {
    Table t(1);
    for (int c = 1; c <= 4; ++c) {
      const double q = 10.0 * c, a = 0.04 * c, b = 300.0 + c;
      int ierr = 0;
      const double k0 = jntMSLstiff(c <= 2 ? "axC" : "ipb", D, fy, 1.0, q, a, b, 0, ierr);
      t.block(2, c, q, a, b, 0.9, k0, 0.1 * c);
    }
    const double w[] = {1.0, 0.0};
    int ierr = 0;
    (msl ? JNTMSLCMB : JNTAPICMB)(1.0, 1, D, 0.05, fy, nullptr, w, t.v.data(), 0, ierr);
    for (int r = 1; r <= 24; ++r) {
      const bool kept = !msl && r <= 12 && (r % 6 == 2 || r % 6 == 3 || r % 6 == 5);
      EXPECT_NEAR(t.at(r, 1), kept ? 0.0 : t.at(r, 2), 1e-9 * std::abs(t.at(r, 2)))
          << (msl ? "MSL" : "API") << " row " << r;
    }
  }
  // Two shares 0.25 / 0.75 (axial blocks):
  //   Q = 0.25 * 8 + 0.75 * 16 = 14; Qf = (0.25 * 8 * 0.5 + 0.75 * 16 * 1) / 14 = 13/14
  //   A = sqrt(0.25 * 0.01 + 0.75 * 0.09) = sqrt(0.07); K0 = 1 / (0.25/100 + 0.75/300) = 200
  //   B = 200 D fy / ((1 + 0.07^0.25) 2 * 14); du = 0.25 * 0.2 + 0.75 * 0.4 = 0.35
  Table t(2);
  t.block(2, 1, 8, 0.1, 50, 0.5, 100, 0.2);
  t.block(3, 1, 16, 0.3, 70, 1.0, 300, 0.4);
  t.block(2, 3, 1, 0.1, 1, 1, 1, 1);
  t.block(3, 3, 2, 0.2, 2, 2, 2, 2);
  const double w[] = {0.25, 9.0, 0.75, 9.0};
  int ierr = 0;
  JNTMSLCMB(1.0, 2, D, 0.05, fy, nullptr, w, t.v.data(), 0, ierr);
  EXPECT_NEAR(t.at(1, 1), 14.0, 1e-12);
  EXPECT_NEAR(t.at(2, 1), std::sqrt(0.07), 1e-12);
  EXPECT_NEAR(t.at(3, 1), 200 * D * fy / ((1 + std::pow(0.07, 0.25)) * 28), 1e-9);
  EXPECT_NEAR(t.at(4, 1), 13.0 / 14.0, 1e-12);
  EXPECT_NEAR(t.at(5, 1), 200.0, 1e-9);
  EXPECT_NEAR(t.at(6, 1), 0.35, 1e-12);
  EXPECT_EQ(t.at(13, 1), 1.0);  // bending from the first share
  EXPECT_EQ(ierr, 0);
}

// A combined column with the same block for all four components.
Table curve_table(double q, double a, double b, double qf, double du) {
  Table t(0);
  for (int c = 1; c <= 4; ++c) t.block(1, c, q, a, b, qf, 0.0, du);
  return t;
}

// Deformation of the MSL relation at the load ratio p = P / (Q Qf), rising
// branch, with X / B = s: from P = Q Qf [1 - A (1 - (1 + 1/sqrt A) e)^2],
// e = exp(-delta / s): (1 + 1/sqrt A) e = 1 + sqrt((1 - p) / A).
double rising_delta(double p, double a, double s) {
  return -s * std::log((1 + std::sqrt((1 - p) / a)) / (1 + 1 / std::sqrt(a)));
}

TEST(JointCurves, LoadDeformationRelationAndItsInverse) {
  const double D = 1.5, fy = 2.0, q = 10.0, qf = 0.8, b = 400.0;
  int ierr = 0;
  for (double a : {0.001, 0.25, 2.0}) {
    Table t = curve_table(q, a, b, qf, 0.1);
    const double p = 0.6 * q * qf;
    const double d = jntMSLdeltaP("axc", p, D, fy, t.v.data(), 0, ierr);
    EXPECT_NEAR(jntMSLPdelta("axc", d, D, fy, t.v.data(), 0, ierr), p, 1e-12 * p) << a;
    // Axial X = Qf fy D = 2.4, bending X = Qf fy = 1.6.
    EXPECT_NEAR(d, rising_delta(0.6, a, 2.4 / b), 1e-14) << a;
    EXPECT_NEAR(jntMSLdeltaP("opb", p, D, fy, t.v.data(), 0, ierr), rising_delta(0.6, a, 1.6 / b),
                1e-14);
    EXPECT_NEAR(jntMSLPdelta("ipb", 0.0, D, fy, t.v.data(), 0, ierr), 0.0, 1e-12);
    // The peak Q Qf at its deformation, and 1 - A of it far out.
    const double dp = jntMSLdeltaP("axt", q * qf, D, fy, t.v.data(), 0, ierr);
    EXPECT_NEAR(jntMSLPdelta("axt", dp, D, fy, t.v.data(), 0, ierr), q * qf, 1e-12);
    EXPECT_NEAR(jntMSLPdelta("axt", 1e3, D, fy, t.v.data(), 0, ierr), q * qf * (1 - a), 1e-9);
  }
  // A = 0 (a Y share of gamma 4): P = Q Qf (1 - exp(-2 B delta / X)), a curve
  // that approaches its peak without a drop.
  Table t = curve_table(q, 0.0, b, qf, 0.1);
  EXPECT_NEAR(jntMSLPdelta("axc", 0.003, D, fy, t.v.data(), 0, ierr),
              q * qf * (1 - std::exp(-2 * b * 0.003 / 2.4)), 1e-12);
  EXPECT_NEAR(jntMSLdeltaP("axc", 0.6 * q * qf, D, fy, t.v.data(), 0, ierr),
              -2.4 / (2 * b) * std::log(0.4), 1e-14);
  EXPECT_EQ(ierr, 0);
  TemporaryPrintFile print("jntpdelta");
  EXPECT_EQ(jntMSLPdelta("tor", 0.1, D, fy, t.v.data(), kUnitPrint, ierr), 0.0);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print.text(),
            "\n  *** ERROR IN JNTMSL ***\n      JOINT DEGREE OF FREEDOM IS NEITHER \n"
            "\"axC\" NOR \"axT\" NOR \"ipb\" NOR \"opb\"\n      LEAVING jntMSLPdelta\n\n\n\n");
}

// A built curve: stiffness, scale and points.
struct Curve {
  double k0 = 0, scale = 0;
  std::vector<double> x, y;
};

Curve read_curve(const std::vector<double>& rec) {
  Curve c;
  c.k0 = rec[0];
  c.scale = rec[1];
  const int n = static_cast<int>(rec[2]);
  for (int k = 0; k < n; ++k) {
    c.x.push_back(rec[static_cast<std::size_t>(3 + 2 * k)]);
    c.y.push_back(rec[static_cast<std::size_t>(4 + 2 * k)]);
  }
  return c;
}

Curve msl_curve(std::string_view name, const Table& t, std::string_view level, double D = 1.0) {
  std::vector<double> rec(27, -1.0);
  int ierr = 0;
  jntMSLcurv(name, D, 1.0, 0.0, t.v.data(), rec.data(), 1.0, level, 0, ierr);
  EXPECT_EQ(ierr, 0);
  return read_curve(rec);
}
Curve family_curve(std::string_view name, const Table& t, double fdef, double D = 1.0) {
  std::vector<double> rec(27, -1.0);
  int ierr = 0;
  Jnt_Mk_Curv(name, D, 1.0, 0.0, t.v.data(), rec.data(), 1.0, fdef, 0, ierr);
  EXPECT_EQ(ierr, 0);
  return read_curve(rec);
}

TEST(JointCurves, TailsOfTheThreeBuilders) {
  // Q Qf = 8, A 0.25, B 400, axial X = Qf fy D = 0.8: the peak at
  // dp = -0.002 ln(1/3) = 0.0021972, first point at P1 = 4.8.
  const Table t = curve_table(10.0, 0.25, 400.0, 0.8, 0.05);
  const double du = 0.05;
  // API: 0.75 Q Qf scale, 5 points, tension down to 0 at 15 du.
  std::vector<double> rec(27, -1.0);
  int ierr = 0;
  jntAPIcurv("axt", 2.0, 1.0, 0.0, t.v.data(), rec.data(), 1.0, 0, ierr);
  const Curve api = read_curve(rec);
  EXPECT_NEAR(api.scale, 6.0, 1e-6);
  EXPECT_NEAR(api.k0, 6.0 / 0.002, 1e-2);
  ASSERT_EQ(api.x.size(), 5u);
  EXPECT_NEAR(api.x[1], 0.02, 1e-9);
  EXPECT_NEAR(api.y[1], 4.0 / 3.0, 1e-7);
  EXPECT_NEAR(api.x[3], 5 * du, 1e-12);
  EXPECT_NEAR(api.y[3], 0.44, 1e-7);
  EXPECT_EQ(api.x[4], 15 * du);
  EXPECT_EQ(api.y[4], 0.0);
  jntAPIcurv("ipb", 2.0, 1.0, 0.0, t.v.data(), rec.data(), 1.0, 0, ierr);
  EXPECT_NEAR(read_curve(rec).x[4], 1.57, 1e-6);

  // MSL and family: scale P1 = 0.6 Q Qf (0.6 in single precision), first
  // point (d1, 1), stiffness P1 / d1, twelve points; tension ends at 0 (MSL)
  // or 1 % of the peak.
  const double six = static_cast<double>(0.6f);
  const double p1 = six * 8.0;
  const double d1 = rising_delta(six, 0.25, 0.8 / 400.0);
  const Curve msl = msl_curve("axt", t, "mean");
  const Curve fam = family_curve("axt", t, 0.0);
  for (const Curve* c : {&msl, &fam}) {
    ASSERT_EQ(c->x.size(), 12u);
    EXPECT_NEAR(c->scale, p1, 1e-12);
    EXPECT_NEAR(c->x[0], d1, 1e-15);
    EXPECT_EQ(c->y[0], 1.0);
    EXPECT_NEAR(c->k0, p1 / d1, 1e-6);
    EXPECT_NEAR(c->x[9], du, 1e-15);
    EXPECT_NEAR(c->x[10], 5 * du, 1e-15);
    EXPECT_NEAR(c->y[10] * p1, 0.33 * 8, 1e-6);
    EXPECT_NEAR(c->x[11], 15 * du, 1e-15);
    for (std::size_t k = 1; k < 10; ++k) EXPECT_GT(c->x[k], c->x[k - 1]);
  }
  EXPECT_EQ(msl.y[11], 0.0);
  EXPECT_NEAR(fam.y[11] * p1, 0.01 * 8, 1e-7);
  // The peak is a point of the curve: (dp, Q Qf / P1).
  const double dp = -0.002 * std::log(1.0 / 3.0);
  EXPECT_NEAR(msl.x[2], dp, 1e-12);
  EXPECT_NEAR(msl.y[2], 8.0 / p1, 1e-12);
  // Compression holds the end load to 0.5 D, bending to 1.57 rad.
  const Curve axc = msl_curve("axc", t, "mean", 3.0);
  EXPECT_NEAR(axc.x[11], 1.5, 1e-7);
  EXPECT_EQ(axc.y[11], axc.y[9]);
  EXPECT_NEAR(msl_curve("opb", t, "mean").x[11], 1.57, 1e-6);
}

TEST(JointCurves, FirstCrackEndsAtThePeakLoad) {
  // A 0.001, B 1000, axial X 1: the peak lies at dp = -0.001 ln(a / (a + 1))
  // = 0.003486 (a = sqrt A), beyond du = 0.002.
  const double a = std::sqrt(0.001);
  const double dp = -0.001 * std::log(a / (a + 1));
  ASSERT_GT(dp, 0.002);
  const Table t = curve_table(1.0, 0.001, 1000.0, 1.0, 0.002);
  // First crack (and the family builder): the curve reaches the peak load
  // at du and stays there.
  for (const Curve& c : {msl_curve("axc", t, "fcra"), family_curve("axc", t, 1.0)}) {
    ASSERT_EQ(c.x.size(), 12u);
    EXPECT_EQ(c.x[9], 0.002);
    EXPECT_NEAR(c.y[9], 1 / 0.6, 1e-7);
    EXPECT_NEAR(c.y[10], 1 / 0.6, 1e-7);
    EXPECT_LT(c.y[8], c.y[9]);
  }
  // Other levels end at the load the relation gives at du.
  const double m = a - (a + 1) * std::exp(-1000.0 * 0.002);
  const double pu = 1 - m * m;
  const Curve mean = msl_curve("axc", t, "mean");
  EXPECT_EQ(mean.x[9], 0.002);
  EXPECT_NEAR(mean.y[9] * 0.6, pu, 1e-7);
  EXPECT_LT(pu, 0.999);
}

TEST(JointCurves, DeformationFactorOfTheFamilyCurves) {
  const Table t = curve_table(10.0, 0.25, 400.0, 0.8, 0.05);
  const Curve one = family_curve("ipb", t, 1.0);
  // 0 counts as no factor; 3 is limited to 2.
  const Curve zero = family_curve("ipb", t, 0.0);
  const Curve two = family_curve("ipb", t, 2.0);
  const Curve three = family_curve("ipb", t, 3.0);
  EXPECT_EQ(zero.x, one.x);
  EXPECT_EQ(three.x, two.x);
  // Points 2 to 11 scaled, the first and the last kept.
  EXPECT_EQ(two.x[0], one.x[0]);
  for (std::size_t k = 1; k < 11; ++k) EXPECT_DOUBLE_EQ(two.x[k], 2 * one.x[k]) << k;
  EXPECT_EQ(two.x[11], one.x[11]);
  EXPECT_EQ(two.y, one.y);
  // Point 11 kept below point 12 when the factor would carry it past:
  // 2 du = 0.1 scaled by 2 is 0.2, still below 1.57; with a large du not.
  const Table wide = curve_table(10.0, 0.25, 400.0, 0.8, 0.5);
  const Curve w = family_curve("opb", wide, 2.0);
  EXPECT_NEAR(w.x[10], 0.98 * 1.57, 1e-6);
  // Tension has no such limit.
  const Curve wt = family_curve("axt", wide, 2.0);
  EXPECT_NEAR(wt.x[10], 2 * 5 * 0.5, 1e-12);
}

}  // namespace
}  // namespace zanto
