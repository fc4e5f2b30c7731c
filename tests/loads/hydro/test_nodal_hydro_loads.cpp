// Hydrodynamic inertia, drag and damping loads lumped at nodes: the force
// laws against hand values and the Airy closed form, local axes, the
// smoothed wet factor of a dry node, the damping boost and its table, and
// the failure line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "loads/hydro/nodal_hydro_input.h"
#include "loads/hydro/nodal_hydro_loads.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr double kRho = 1025.0, kG = 9.81, kT = 8.0, kDepth = 500.0;

// One Airy record of amplitude amp (0: a calm sea) in deep water, the
// evaluation record of the case, one node at height z and the motion
// arrays of that node.
struct NodalCase {
  explicit NodalCase(double amp, double z) {
    W = {1.0, amp, kT, 0.0, 0.0, 0.0, kDepth, 0.0, 0.0, 0.0};
    hrec.assign(60, 0.0);
    hrec[5] = kRho, hrec[6] = kG;
    hrec[7] = hrec[41] = hrec[42] = 1.0;
    tcoord = {0.0, 0.0, z};
  }
  std::vector<double> W, hrec, tcoord;
  std::vector<double> r = std::vector<double>(6, 0.0), motion = std::vector<double>(6, 0.0);
  std::int32_t list[1] = {1}, nodes[1] = {1};
  double sums[2] = {0.0, 0.0};
  int ierr = 0;

  void mass(std::vector<double>& rec, const std::int32_t* mloc = nullptr,
            const double* trot = nullptr, int nomotion = 0, double t = 0.0, int lt = 1) {
    LOA_1110(r.data(), t, hrec.data(), 1, nodes, rec.data(), 13, lt, sums, W.data(), list, 1,
             tcoord.data(), mloc, trot, motion.data(), nomotion, kUnitTerminalOut, ierr);
  }
  void drag(std::vector<double>& rec, const double* trot = nullptr, int nomotion = 0,
            double t = 0.0, int lt = 1) {
    LOA_1112(r.data(), t, hrec.data(), 1, nodes, rec.data(), 8, lt, sums, W.data(), list, 1,
             tcoord.data(), trot, motion.data(), nomotion, 0, kUnitTerminalOut, ierr);
  }
  void damp(std::vector<double>& rec, const double* trot = nullptr, int nomotion = 0,
            double t = 0.0, int lt = 1) {
    LOA_1113(r.data(), t, hrec.data(), 1, nodes, rec.data(), 14, lt, sums, W.data(), list, 1,
             tcoord.data(), trot, motion.data(), nomotion, 0, kUnitTerminalOut, ierr);
  }
};

// Rows the local axes: local x along global y, local y along -x, z kept.
const double kTurn90[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
const double kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

class NodalHydroLoads : public TerminalTest {
 protected:
  void SetUp() override {
    table_ = std::filesystem::temp_directory_path() /
             (std::string("zanto_boost_") +
              ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt");
    OpenSpec spec;
    spec.file = table_.string();
    ASSERT_EQ(unit_open(40, spec), 0);
  }
  void TearDown() override { unit_close(40, true); }
  std::vector<std::string> boost_table() {
    unit_flush(40);
    std::ifstream in(table_);
    std::vector<std::string> lines;
    for (std::string s; std::getline(in, s);) lines.push_back(s);
    return lines;
  }
  std::filesystem::path table_;
};

TEST_F(NodalHydroLoads, DragOfAWetNode) {
  // Coefficients (1, 1, 0), rho 1025, calm sea, the node moving at
  // (-2, 0, 0): relative velocity (2, 0, 0), F = 0.5 rho 1 |2| 2 = 2050.
  NodalCase c(0.0, -5.0);
  c.motion = {-2.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  std::vector<double> rec = {1, 1, 0, 0, 0, 0, 0, 1};
  c.drag(rec);
  ASSERT_EQ(c.ierr, 0);
  EXPECT_NEAR(c.r[0], 2050.0, 1e-9);
  EXPECT_EQ(c.r[1], 0.0);
  EXPECT_NEAR(c.sums[0], 2050.0, 1e-9);
  EXPECT_NEAR(rec[3], 2050.0, 1e-9);  // the last force kept
  // Same state again: no change is added.
  c.drag(rec);
  EXPECT_NEAR(c.r[0], 2050.0, 1e-9);
  // Motion ignored: the force falls back to 0 and so does the load.
  c.drag(rec, nullptr, 1);
  EXPECT_NEAR(c.r[0], 0.0, 1e-9);
  EXPECT_EQ(printed(), "");
}

TEST_F(NodalHydroLoads, AiryWaveUnderTheCrest) {
  // Deep water, a = 1.5, under the crest at t = T/4: u = a w e^(kz),
  // az = -a w^2 e^(kz) with k = w^2/g. Inertia F3 = m3 c3 az, drag
  // F1 = 0.5 rho c1 u^2 (structure at rest).
  const double a = 1.5, z = -5.0, w = 2 * std::acos(-1.0) / kT, k = w * w / kG;
  const double u = a * w * std::exp(k * z), az = -a * w * w * std::exp(k * z);
  NodalCase c(a, z);
  std::vector<double> mrec(13, 0.0);
  mrec[2] = 4.0e4, mrec[8] = 1.5, mrec[12] = 1.0;
  c.mass(mrec, nullptr, nullptr, 0, kT / 4);
  ASSERT_EQ(c.ierr, 0);
  EXPECT_NEAR(c.r[2], 4.0e4 * 1.5 * az, 1e-6 * std::fabs(4.0e4 * 1.5 * az));
  std::vector<double> drec = {3.0, 0, 0, 0, 0, 0, 0, 1};
  c.drag(drec, nullptr, 0, kT / 4);
  EXPECT_NEAR(c.r[0], 0.5 * kRho * 3.0 * u * u, 1e-6 * kRho * u * u);
}

TEST_F(NodalHydroLoads, InertiaInGlobalAndLocalAxes) {
  // Deep water, a = 1.5, at t = T/8: the water accelerates at
  // (A cos 45, 0, -A sin 45), A = a w^2 e^(kz), while the node itself
  // accelerates at (1, -2, 0.5): F = m c a_water per axis, the node's own
  // acceleration taken by its mass in the system mass, not here. With the
  // mass axes turned 90 degrees about z, the local-x mass acts along
  // global y and the local-y mass along global x.
  const double a = 1.5, z = -5.0, w = 2 * std::acos(-1.0) / kT, k = w * w / kG;
  const double A = a * w * w * std::exp(k * z), ax = A * std::sqrt(0.5), az = -ax;
  const double m[3] = {10, 20, 30}, cf[3] = {1.0, 2.0, 0.5};
  struct Case {
    bool local;
    double want[3];
  };
  const Case cases[] = {
      {false, {m[0] * cf[0] * ax, 0.0, m[2] * cf[2] * az}},
      {true, {m[1] * cf[1] * ax, 0.0, m[2] * cf[2] * az}},
  };
  for (const Case& cs : cases) {
    NodalCase c(a, z);
    c.motion = {1.0, -2.0, 0.5, 0, 0, 0};
    std::vector<double> rec = {m[0], m[1], m[2], 0, 0, 0, cf[0], cf[1], cf[2], 0, 0, 0, 1};
    const std::int32_t mloc[1] = {cs.local ? 1 : 0};
    c.mass(rec, mloc, kTurn90, 0, kT / 8);
    ASSERT_EQ(c.ierr, 0);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(c.r[i], cs.want[i], 1e-6 * 100.0 * A) << cs.local << " " << i;
      EXPECT_NEAR(rec[9 + i], cs.want[i], 1e-6 * 100.0 * A);
    }
    EXPECT_NEAR(c.sums[0], cs.want[0], 1e-6 * 100.0 * A);
  }
  // In a calm sea the node's own acceleration gives no force at all.
  NodalCase c(0.0, z);
  c.motion = {1.0, -2.0, 0.5, 0, 0, 0};
  std::vector<double> rec = {m[0], m[1], m[2], 0, 0, 0, cf[0], cf[1], cf[2], 0, 0, 0, 1};
  c.mass(rec);
  ASSERT_EQ(c.ierr, 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(c.r[i], 0.0) << i;
}

TEST_F(NodalHydroLoads, DryNodeFadesOut) {
  // A node 5 above a calm sea, starting wet (factor 1): after k
  // evaluations the load is the wet force times 0.9^k (masses) or 0.7^k
  // (drag, damping); the load vector holds the current force because only
  // changes are added.
  // The motion array serves as velocity and acceleration: (-2, 0, 0).
  std::vector<double> mrec(13, 0.0), drec = {1, 0, 0, 0, 0, 0, 0, 1};
  std::vector<double> prec(14, 0.0);
  mrec[0] = 100.0, mrec[6] = 1.0, mrec[12] = 1.0;
  prec[0] = 10.0, prec[7] = 1.0, prec[8] = 1.0;
  const double fd = 0.5 * kRho * 2.0 * 2.0, fp = 10.0 * kRho * 2.0;
  // Masses: the wet factor that scales the force and the system mass.
  {
    NodalCase m(0.0, 5.0);
    m.motion = {-2.0, 0, 0, 0, 0, 0};
    for (int k = 1; k <= 4; ++k) {
      m.mass(mrec);
      EXPECT_NEAR(mrec[12], std::pow(0.9, k), 1e-12) << k;
      EXPECT_EQ(m.r[0], 0.0) << k;
    }
  }
  {
    NodalCase d(0.0, 5.0), p(0.0, 5.0);
    d.motion = p.motion = {-2.0, 0, 0, 0, 0, 0};
    for (int k = 1; k <= 4; ++k) {
      d.drag(drec);
      p.damp(prec, nullptr, 0, 0.1 * k);
      EXPECT_NEAR(d.r[0], fd * std::pow(0.7, k), 1e-9) << k;
      EXPECT_NEAR(p.r[0], fp * std::pow(0.7, k), 1e-9) << k;
    }
  }
}

TEST_F(NodalHydroLoads, FirstEvaluationTakesTheWetnessUnsmoothed) {
  // The wet factor as the input leaves it (unset): a node under water has
  // its whole Morison drag 1/2 rho CdA |u| u from the first evaluation on
  // (also in a one-step static run), a dry node none; a later change of
  // wetness is smoothed again (0.7 old + 0.3 new).
  struct Case {
    double z, first;
  };
  const double full = 0.5 * kRho * 0.02 * 4.0;
  for (const Case& cs : {Case{-5.0, full}, Case{5.0, 0.0}}) {
    NodalCase d(0.0, cs.z), p(0.0, cs.z);
    d.motion = p.motion = {-2.0, 0, 0, 0, 0, 0};
    std::vector<double> drec = {0.02, 0, 0, 0, 0, 0, 0, kWetFactorUnset};
    std::vector<double> prec(14, 0.0);
    prec[0] = 10.0, prec[7] = kWetFactorUnset, prec[8] = 1.0;
    d.drag(drec);
    p.damp(prec, nullptr, 0, 0.1);
    ASSERT_EQ(d.ierr, 0);
    EXPECT_NEAR(d.r[0], cs.first, 1e-9) << cs.z;
    EXPECT_NEAR(p.r[0], cs.first == 0.0 ? 0.0 : 10.0 * kRho * 2.0, 1e-9) << cs.z;
    d.drag(drec);
    EXPECT_NEAR(d.r[0], cs.first, 1e-9) << cs.z;
    // Surfacing (or going under) is smoothed in.
    d.tcoord[2] = -cs.z;
    d.drag(drec);
    EXPECT_NEAR(d.r[0], cs.first == 0.0 ? 0.3 * full : 0.7 * full, 1e-9) << cs.z;
    // A node mass (100, coefficient 1) as the input leaves it: the whole
    // mass wet or none at the first evaluation (the wet factor of word 13
    // that the system mass also reads), then smoothed by 0.9 old + 0.1 new.
    NodalCase m(0.0, cs.z);
    m.motion = {-2.0, 0, 0, 0, 0, 0};
    std::vector<double> mrec(13, 0.0);
    mrec[0] = 100.0, mrec[6] = 1.0, mrec[12] = kWetFactorUnset;
    m.mass(mrec);
    ASSERT_EQ(m.ierr, 0);
    const double wet = cs.first == 0.0 ? 0.0 : 1.0;
    EXPECT_EQ(mrec[12], wet) << cs.z;
    m.tcoord[2] = -cs.z;
    m.mass(mrec);
    EXPECT_NEAR(mrec[12], wet == 0.0 ? 0.1 : 0.9, 1e-12) << cs.z;
  }
}

TEST_F(NodalHydroLoads, DampingLawsAndBoost) {
  // Calm sea, the node moving with v, so u = -v. Coefficient c = 2 in each
  // direction; record speeds preset so that the smoothed speeds equal the
  // current ones. Boost line through (0, 1) and (b1 2, b2 3): 1 + ratio,
  // at most 3.
  struct Case {
    const char* what;
    double v[3], p, b1, b2;
    int axes;
    double want[3], boost;
  };
  const double c2 = 2.0 * kRho;
  const Case cases[] = {
      // A component at rest gets 0 from |u|^p, except with p 0 (the
      // constant law then acts in the positive direction).
      {"quadratic", {3, 0, 0}, 2, 0, 0, 0, {-9 * c2, 0, 0}, 1},
      {"constant", {3, 0, 0}, 0, 0, 0, 0, {-c2, c2, c2}, 1},
      {"negative exponent is linear", {3, 0, 0}, -1, 0, 0, 0, {-3 * c2, 0, 0}, 1},
      {"ratio 1 doubles", {1, 0, 1}, 1, 2, 3, 0, {-c2, 0, -c2 * 2}, 2},
      {"ratio 5 capped at b2", {5, 0, 1}, 1, 2, 3, 0, {-5 * c2, 0, -c2 * 3}, 3},
      {"local axes linear, no boost", {5, 0, 1}, 2, 2, 3, 1, {-5 * c2, 0, -c2}, 0},
  };
  for (const Case& cs : cases) {
    NodalCase c(0.0, -5.0);
    c.motion = {cs.v[0], cs.v[1], cs.v[2], 0, 0, 0};
    const double uh = std::hypot(cs.v[0], cs.v[1]), uz = std::fabs(cs.v[2]);
    std::vector<double> rec = {2, 2, 2, 0, 0, 0, double(cs.axes), 1, cs.p, cs.b1, cs.b2, 0, uh, uz};
    c.damp(rec, kIdentity, 0, 1.0);
    ASSERT_EQ(c.ierr, 0) << cs.what;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(c.r[i], cs.want[i], 1e-9) << cs.what << " " << i;
    EXPECT_NEAR(rec[12], uh, 1e-12);
    EXPECT_NEAR(rec[13], uz, 1e-12);
    const std::vector<std::string> lines = boost_table();
    if (cs.axes == 0) {
      ASSERT_FALSE(lines.empty()) << cs.what;
      std::istringstream row(lines.back());
      double t, b, h, zv, ratio;
      row >> t >> b >> h >> zv >> ratio;
      EXPECT_EQ(lines.back().size(), 50u);
      EXPECT_DOUBLE_EQ(t, 1.0);
      EXPECT_NEAR(b, cs.boost, 1e-4) << cs.what;
      EXPECT_NEAR(ratio, uz > 0 ? uh / uz : 0.0, 1e-4);
    }
  }
}

TEST_F(NodalHydroLoads, DampingWithMotionIgnoredWritesTheHeaderOnly) {
  NodalCase c(0.0, -5.0);
  c.motion = {3, 0, 0, 0, 0, 0};
  std::vector<double> rec = {2, 2, 2, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0};
  c.damp(rec, nullptr, 1);
  EXPECT_EQ(c.ierr, 0);
  EXPECT_EQ(c.r, std::vector<double>(6, 0.0));
  const std::vector<std::string> lines = boost_table();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "#   Time     DmpBoost    Uh        Uz      URatio");
}

TEST_F(NodalHydroLoads, FailingKinematicsStoresTheRoutineLine) {
  // Load type 3 has no point kinematics: each routine stores its line,
  // returns -1 and leaves the load vector alone.
  struct Case {
    const char* line;
    int which;
  };
  for (const Case& cs : {Case{"*** ERROR IN LOA_1110 ***", 0}, Case{"*** ERROR IN LOA_1112 ***", 1},
                         Case{"*** ERROR IN LOA_1113 ***", 2}}) {
    NodalCase c(0.0, -5.0);
    c.motion = {1, 1, 1, 0, 0, 0};
    std::vector<double> rec(14, 1.0);
    if (cs.which == 0) c.mass(rec, nullptr, nullptr, 0, 0.0, 3);
    if (cs.which == 1) c.drag(rec, nullptr, 0, 0.0, 3);
    if (cs.which == 2) c.damp(rec, nullptr, 0, 0.0, 3);
    EXPECT_EQ(c.ierr, -1);
    EXPECT_EQ(c.r, std::vector<double>(6, 0.0));
    EXPECT_NE(printed().find(cs.line), std::string::npos) << cs.line;
  }
}

}  // namespace
}  // namespace zanto
