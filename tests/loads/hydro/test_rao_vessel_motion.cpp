// Vessel motions and forces from response tables: the heading list with
// its mirrors, the motion of a dof against the closed-form Airy response
// a A sin(omega t + phase), the spectral sea, the increments through the
// prescribed-displacement routine, and the vessel force against k x and
// -m omega^2 x.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/named_array_register.h"
#include "input/file_prompts.h"
#include "loads/hydro/rao_vessel_data.h"
#include "loads/hydro/rao_vessel_motion.h"
#include "loads/prescribed_displacements.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kVesselFileUnit = 45;
constexpr double kVesselTwoPi = 6.2831854;

bool mentions(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Table values of dof i at period p (periods 5 and 10 s) and heading j
// (-180, -90, 0): amplitude i + p + 0.1 j, phase -10 j degrees. Dof 6
// (yaw) has no table.
double table_amp(int i, int p, int j) { return i + p + 0.1 * j; }
double table_phase(int j) { return -10.0 * j; }

std::string vessel_file(const std::string& headings, int ndir, const std::string& extra = "") {
  std::string s = "nRAO_Per 2\nnRAO_Dir " + std::to_string(ndir) +
                  "\nBEGINDIRECTIONS\n" + headings + "\nENDDIRECTIONS\n";
  const char* names[5] = {"RAO_SURGE", "RAO_SWAY", "RAO_HEAVE", "RAO_ROLL", "RAO_PITCH"};
  for (int i = 1; i <= 5; ++i) {
    s += std::string("BEGIN") + names[i - 1] + "\n";
    for (int p = 1; p <= 2; ++p) {
      s += std::to_string(5 * p);
      for (int j = 1; j <= ndir; ++j) {
        s += " " + std::to_string(table_amp(i, p, j)) + " " + std::to_string(table_phase(j));
      }
      s += "\n";
    }
    s += std::string("END") + names[i - 1] + "\n";
  }
  return s + extra;
}

// A regular wave record: amplitude A, period T, direction dir (degrees),
// phase eps; no amplitude curve.
std::vector<double> regular_wave(double A, double T, double dir, double eps = 0.0) {
  std::vector<double> w(30, 0.0);
  w[0] = 1, w[1] = A, w[2] = T, w[3] = dir, w[4] = eps, w[6] = 200.0;
  return w;
}

// A spectral sea of one component (amplitude A, frequency omega, phase eps)
// heading dir; the component block starts at word 2 W(8) + 9 = 9.
std::vector<double> spectral_sea(double A, double omega, double dir, double eps = 0.0) {
  std::vector<double> w(40, 0.0);
  w[0] = 8, w[2] = 10.0, w[3] = dir, w[6] = 200.0;
  w[9] = 1;
  w[18] = A, w[19] = omega, w[20] = eps, w[21] = 0.0;
  return w;
}

class RaoVesselMotion : public TerminalTest {
 protected:
  void TearDown() override { unit_close(kVesselFileUnit); }
  // Reads a RAO file into a fresh store.
  std::vector<double> store(const std::string& text) {
    const auto path = std::filesystem::temp_directory_path() /
                      (std::string("zanto_vessel_") +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".rao");
    std::ofstream(path) << text;
    std::vector<double> s(20000, 0.0);
    int st = 0;
    OPNNAM(path.string(), kVesselFileUnit, 1, st);
    int size = 20000, ierr = 0;
    RAO_Read(reinterpret_cast<std::int32_t*>(s.data()), s.data(), size, kVesselFileUnit,
             kUnitTerminalOut, ierr);
    unit_close(kVesselFileUnit);
    std::filesystem::remove(path);
    EXPECT_EQ(ierr, 0) << printed();
    s.resize(size);
    return s;
  }
  static std::int32_t* ints(std::vector<double>& s) {
    return reinterpret_cast<std::int32_t*>(s.data());
  }
  static double* real(std::vector<double>& s, const char* name) {
    return optional_real_array(ints(s), s.data(), name);
  }
  // The motion of dof i at time t from the store (vessel axes).
  double motion(std::vector<double>& s, const std::vector<double>& w, int i, double t,
                double vdir, int& ierr) {
    const double p[4] = {0.0, 0.0, 0.0, 9.81};
    return LOA_1025(t, w.data(), p, GtStru_IN(ints(s), "nRAO_Dir"), 2, 6, real(s, "RAO_DATA"),
                    real(s, "RAO_DIR"), i, vdir, kUnitTerminalOut, ierr);
  }
};

TEST_F(RaoVesselMotion, HeadingWrapAndList) {
  struct Wrap {
    double a, b, d;
  };
  for (const Wrap& c : {Wrap{190, 0, -170}, Wrap{-190, 0, 170}, Wrap{30, 50, -20},
                        Wrap{180, -180, 0}, Wrap{10, -170, 180}}) {
    EXPECT_EQ(Ang_Wrap180(c.a, c.b), c.d) << c.a << " " << c.b;
  }
  struct List {
    std::vector<double> dir;
    std::vector<std::int32_t> idx;
    double dmin, dmax;
  };
  const List lists[] = {{{-180, -90, 0}, {1, 2, 3, -2, 1}, 0, 180},
                        {{-90, 0}, {1, 2, -1}, 0, 90},
                        {{-150, -30}, {1, 2, -2, -1}, 30, 150}};
  for (const List& c : lists) {
    std::vector<std::int32_t> idx(2 * c.dir.size(), 0);
    int nuse = 0;
    double dmin = 0, dmax = 0;
    Rao_DirRange(static_cast<int>(c.dir.size()), c.dir.data(), nuse, idx.data(), dmin, dmax);
    idx.resize(nuse);
    EXPECT_EQ(idx, c.idx);
    EXPECT_EQ(dmin, c.dmin);
    EXPECT_EQ(dmax, c.dmax);
  }
}

TEST_F(RaoVesselMotion, MotionFollowsTheTable) {
  // A regular wave of amplitude 2 and period 10 s (table period 2) at the
  // origin: x = a 2 sin(omega t + phase), omega = 2 pi / 10, a and phase
  // taken from the table at the relative heading (wave direction minus
  // vessel heading 30):
  //  - wave 120: h = 90, the mirror of -90 (j = 2): sway and roll reversed;
  //  - wave 30: h = 0 (j = 3), the table itself;
  //  - wave 190 + 30: h = 190 wraps to -170, 1/9 of the way from -180 to -90;
  // rotations in radians by 57.3.
  std::vector<double> s = store(vessel_file("-180 -90 0", 3));
  const double t = 3.7, omega = kVesselTwoPi / 10.0;
  struct Case {
    double wave;
    int i;
    double amp, phase;
  };
  auto between = [](double a, double b) { return a + (b - a) / 9.0; };
  const Case cases[] = {
      {120, 2, -table_amp(2, 2, 2), table_phase(2)},
      {120, 3, table_amp(3, 2, 2), table_phase(2)},
      {120, 4, -table_amp(4, 2, 2) / 57.3, table_phase(2)},
      {120, 5, table_amp(5, 2, 2) / 57.3, table_phase(2)},
      {30, 1, table_amp(1, 2, 3), table_phase(3)},
      {30, 2, table_amp(2, 2, 3), table_phase(3)},
      {220, 3, between(table_amp(3, 2, 1), table_amp(3, 2, 2)),
       between(table_phase(1), table_phase(2))},
  };
  for (const Case& c : cases) {
    int ierr = 0;
    const double x = motion(s, regular_wave(2.0, 10.0, c.wave), c.i, t, 30.0, ierr);
    ASSERT_EQ(ierr, 0) << printed();
    const double want = c.amp * 2.0 * std::sin(omega * t + c.phase * kVesselTwoPi / 360.0);
    EXPECT_NEAR(x, want, 1e-6 * std::abs(c.amp) + 1e-9) << c.wave << " dof " << c.i;
  }
  // The spectral sea of the same single component gives the same motion;
  // one whose amplitude is below 1e-10 none.
  int ierr = 0;
  const double regular = motion(s, regular_wave(2.0, 10.0, 30.0, 0.4), 3, t, 30.0, ierr);
  EXPECT_NEAR(motion(s, spectral_sea(2.0, omega, 30.0, 0.4), 3, t, 30.0, ierr), regular, 1e-9);
  EXPECT_EQ(motion(s, spectral_sea(0.5e-10, omega, 30.0), 3, t, 30.0, ierr), 0.0);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
}

TEST_F(RaoVesselMotion, RefusedHeadingsAndWaves) {
  std::vector<double> s = store(vessel_file("-90 0", 2));
  int ierr = 0;
  EXPECT_EQ(motion(s, regular_wave(1.0, 10.0, 95.0), 3, 1.0, 0.0, ierr), 0.0);
  EXPECT_EQ(ierr, -1);
  const std::string text = printed();
  EXPECT_TRUE(mentions(text, "*** ERROR IN LOA_1025 ***\n    Heading is outside RAO table\n"
                             "    Min RAO direction         : "))
      << text;
  ierr = 0;
  std::vector<double> w = regular_wave(1.0, 10.0, 0.0);
  w[0] = 2;
  motion(s, w, 3, 1.0, 0.0, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_TRUE(mentions(printed(), "*** ERROR IN LOA_1015 ***\nIllegal Load Type      :          2\n"
                                  "*** ERROR IN LOA_1025 ***\n"));
}

TEST_F(RaoVesselMotion, IncrementsAndPrescribedMotion) {
  // Vessel heading 90: vessel surge is global y, sway global -x; yaw has no
  // table and no motion. The increments between two calls are the changes
  // of the motions, turned to global axes.
  std::vector<double> s = store(vessel_file("-180 -90 0", 3));
  const std::vector<double> w = regular_wave(1.5, 10.0, 90.0);
  const double p[4] = {0, 0, 0, 9.81};
  std::vector<double> copy = s;
  double uprev[6] = {}, duall[6] = {}, du = 0.0;
  int ierr = 0;
  auto x = [&](int i, double t) { return motion(copy, w, i, t, 90.0, ierr); };
  for (double t : {1.0, 2.5}) {
    RAO_Motion(ints(s), s.data(), w.data(), 1, 0.0, t, p, 90.0, du, uprev, duall, kUnitTerminalOut,
               ierr);
    ASSERT_EQ(ierr, 0);
    const double before = t == 1.0 ? 0.0 : 1.0;
    auto d = [&](int i) { return x(i, t) - (before == 0.0 ? 0.0 : x(i, before)); };
    const double want[6] = {-d(2), d(1), d(3), -d(5), d(4), 0.0};
    EXPECT_NEAR(du, want[0], 1e-6) << t;
    for (int i = 2; i <= 6; ++i) {
      RAO_Motion(ints(s), s.data(), w.data(), i, 0.0, t, p, 90.0, du, uprev, duall,
                 kUnitTerminalOut, ierr);
      EXPECT_NEAR(du, want[i - 1], 1e-6) << t << " dof " << i;
    }
  }

  // Through the prescribed displacements: node 1 is the vessel node, load
  // case 1 prescribes its heave only (type of motion 4) with the wave above;
  // the step from 0 to 1.0 s adds the heave motion at 1.0 s, the next step
  // to 2.5 s its change. Dof 1 is not prescribed and still moves the vessel.
  // The node's coordinates follow the vessel's translations, as in a run
  // (where a vessel prescribes all six of its node's dofs); the motion is
  // taken at the vessel's mean position, the origin.
  std::vector<double> raorw = store(vessel_file("-180 -90 0", 3));
  const std::vector<std::int32_t> mpraorw = {1, static_cast<std::int32_t>(raorw.size()) + 1};
  const std::vector<std::int32_t> madof = {1, 7}, mpdofs = {3}, mpmppd = {1, 2};
  const std::vector<std::int32_t> mpprdi = {1, 4}, mpmpwl = {1, 2}, mpwalo = {1};
  const std::vector<double> predis = {1, 1000400, 1.0};
  const std::vector<std::int32_t> mvessnod = {1};
  const std::vector<double> vessdir = {90.0};
  std::vector<double> tcoord = {0, 0, 0};
  std::vector<double> vesspos(6, 0.0);
  double previous = 0.0;
  for (double T : {1.0, 2.5}) {
    std::vector<double> drpdis(1, 0.0), tscra(1, 0.0);
    std::vector<std::int32_t> mscra(1, 0);
    PDi000(previous, T, 1, 2.0, mpmppd.data(), mpprdi.data(), predis.data(), madof.data(),
           mpmpwl.data(), mpwalo.data(), w.data(), mpdofs.data(), drpdis.data(), 1, 1,
           tcoord.data(), mscra.data(), tscra.data(), raorw.data(), mpraorw.data(),
           mvessnod.data(), 1, vessdir.data(), vesspos.data(), 0, kUnitTerminalOut, ierr);
    ASSERT_EQ(ierr, 0) << printed();
    const double change = x(3, T) - (previous == 0.0 ? 0.0 : x(3, previous));
    // (The vessel's axes are turned with 57.29578 degrees a radian, not
    // quite the test's exact turn below: its position is off by 3e-7 of the
    // motion.)
    EXPECT_NEAR(drpdis[0], 2.0 * change, 1e-8) << T;
    previous = T;
    // Heading 90: global x is minus the sway, y the surge.
    tcoord = {-x(2, T), x(1, T), x(3, T)};
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(RaoVesselMotion, VesselForce) {
  // Stiffness only: F = k x in vessel axes (heave unturned, surge to global
  // y at heading 90). Mass only, small steps: the second difference gives
  // F = m x'' = -m omega^2 x at the middle time, to O(dt^2).
  const double k = 2.0e6, m = 3.0e5, omega = kVesselTwoPi / 10.0;
  std::vector<double> s = store(vessel_file(
      "-180 -90 0", 3,
      "BEGINPROPERTIES\nDIAGSTIF 1e6 0 2e6 0 0 0\nDIAGMASS 0 0 0 0 3e5 0\nENDPROPERTIES\n"));
  std::vector<double> copy = s;
  const std::vector<double> w = regular_wave(1.0, 10.0, 90.0);
  const double p[4] = {0, 0, 0, 9.81};
  double fall[6] = {}, f = 0.0;
  int ierr = 0;
  double tprev = 0.0;
  std::vector<double> pitch;
  for (int n = 1; n <= 300; ++n) {
    const double t = 0.01 * n;
    Vessel_Force(ints(s), s.data(), w.data(), 1, tprev, t, p, 90.0, f, fall, 1, kUnitTerminalOut,
                 ierr);
    ASSERT_EQ(ierr, 0);
    pitch.push_back(fall[3]);  // vessel pitch is about global -x at heading 90
    tprev = t;
  }
  const double t = 3.0;
  EXPECT_NEAR(fall[2], k * motion(copy, w, 3, t, 90.0, ierr), 1e-6 * k);
  EXPECT_NEAR(fall[1], 1e6 * motion(copy, w, 1, t, 90.0, ierr), 1e-6 * 1e6);
  const double x5 = motion(copy, w, 5, t - 0.01, 90.0, ierr);
  EXPECT_NEAR(-pitch.back(), -m * omega * omega * x5, 1e-3 * m * omega * omega * std::abs(x5));

  // A second evaluation at the same time keeps the force; mode 2 gives the
  // change since the previous evaluation, here none.
  double again[6] = {};
  Vessel_Force(ints(s), s.data(), w.data(), 1, t, t, p, 90.0, f, again, 1, kUnitTerminalOut, ierr);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(again[i], fall[i]) << i;
  Vessel_Force(ints(s), s.data(), w.data(), 1, t, t, p, 90.0, f, again, 2, kUnitTerminalOut, ierr);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(again[i], 0.0) << i;
  EXPECT_EQ(ierr, 0);
  Vessel_Force(ints(s), s.data(), w.data(), 1, t, t + 1, p, 90.0, f, again, 3, kUnitTerminalOut,
               ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_TRUE(mentions(printed(), "*** ERROR IN Vessel_Force ***"));
}

TEST_F(RaoVesselMotion, VesselElementLoads) {
  // Element 1 (material 1: type 20, option 1) on vessel node 2; element 2
  // of material 2 (type 20, option 0) and element 3 of material 3 (type 1)
  // get nothing; element 4 starts at node 1, no vessel node.
  std::vector<double> raorw = store(vessel_file(
      "-180 -90 0", 3, "BEGINPROPERTIES\nDIAGSTIF 0 0 5e5 0 0 0\nENDPROPERTIES\n"));
  std::vector<double> copy = raorw;
  const std::vector<std::int32_t> mpraorw = {1, static_cast<std::int32_t>(raorw.size()) + 1};
  const std::vector<double> tcoord = {0, 0, 0, 0, 0, 0};
  const std::vector<std::int32_t> mnpc = {2, 1, 2, 1, 2, 1, 1, 2}, mpmnpc = {1, 3, 5, 7, 9};
  const std::vector<std::int32_t> melmat = {1, 2, 3, 1}, matyp = {20, 20, 1};
  const std::vector<double> tmapa = {2, 3, 0, 1, 2, 3, 0, 0, 2, 3, 0, 1};
  const std::vector<std::int32_t> mvessnod = {2};
  const std::vector<double> vessdir = {0.0};
  const std::vector<double> w = regular_wave(1.0, 10.0, 0.0);
  struct Case {
    int iel, flag, ierr;
  };
  for (const Case& c : {Case{2, 0, 0}, Case{3, 0, 0}, Case{1, 1, 0}, Case{4, 0, -1}}) {
    double f[6] = {9, 9, 9, 9, 9, 9};
    int flag = -3, ierr = 0;
    RAO_For00(c.iel, 1.0, 2.0, w.data(), tcoord.data(), mnpc.data(), mpmnpc.data(), melmat.data(),
              matyp.data(), tmapa.data(), 4, raorw.data(), mpraorw.data(), mvessnod.data(), 1,
              vessdir.data(), flag, f, kUnitTerminalOut, ierr);
    EXPECT_EQ(flag, c.flag) << c.iel;
    EXPECT_EQ(ierr, c.ierr) << c.iel;
    int st = 0;
    const double heave = c.flag == 1 ? 5e5 * motion(copy, w, 3, 2.0, 0.0, st) : 0.0;
    EXPECT_NEAR(f[2], heave, 1e-6) << c.iel;
    EXPECT_EQ(f[0], 0.0) << c.iel;
  }
  EXPECT_EQ(printed(), "*** ERROR IN RAO_For00 ***\n");
}

}  // namespace
}  // namespace zanto
