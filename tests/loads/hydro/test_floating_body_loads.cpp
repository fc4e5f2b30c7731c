// Loads of the floating-body elements: the spring bodies, the memory body
// against the rectangle-rule sum worked out by hand, the radiation-
// diffraction body's matrix terms, radiation memory and ramped wave
// excitation, the two- and three-node bodies, and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/named_parameters.h"
#include "loads/hydro/floating_body.h"
#include "loads/hydro/floating_body_loads.h"
#include "platform/edit.h"
#include "platform/units.h"
#include "support/terminal_capture.h"
#include "support/file_contents.h"

namespace zanto {
namespace {

const double kBodyAxesSame[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
// Rows are the element axes: element x along global y, element y along
// global -x, z kept.
const double kBodyAxesTurned[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
const double kNoMass[10] = {};

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class FloatingBodyLoads : public TerminalTest {
 protected:
  void SetUp() override {
    body_file_ = std::filesystem::temp_directory_path() /
                 (std::string("zanto_body_loads_") +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt");
    OpenSpec spec;
    spec.file = body_file_.string();
    ASSERT_EQ(unit_open(40, spec), 0);
  }
  void TearDown() override { unit_close(40, true); }
  std::string body_file() {
    unit_flush(40);
    std::ifstream in(body_file_);
    return zanto::test::stream_contents(in);
  }

  // The driver on one type-111 node with the history of that node.
  void body(int eltyp, double time, double dt, const std::vector<double>& M,
            std::vector<double>& H, const double* d, const double* v, const double* a,
            const double* T, const std::vector<double>& histvel, int nstohist,
            std::int32_t stored_node, int& ierr) {
    const std::int32_t nodes[1] = {7};
    flag6_ = flag2_ = -5;
    Hyd_Body00(eltyp, time, 0.0, nullptr, 0, 0, kNoMass, M.data(), H.data(), d, v, a, 1, nstohist,
               histvel.data(), &stored_node, nodes, 1, F_, flag6_, mass_, flag2_, dt, T, 0.0,
               kUnitTerminalOut, ierr);
  }

  std::filesystem::path body_file_;
  double F_[24];
  double mass_[36];
  int flag6_ = 0, flag2_ = 0;
};

TEST_F(FloatingBodyLoads, SpringBodies) {
  const double zero[6] = {};
  const double d[6] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.01};
  struct Case {
    const char* what;
    std::vector<double> M;
    const double* d;
    double F[6];
    std::vector<std::pair<int, double>> mass;  // (column-major index, value)
  };
  const double d1[6] = {0.1, 0, 0, 0, 0, 0.01};
  std::vector<double> kind1 = {13, 1, 1e6, 2e6, 3e6, 4e6, 5e6, 6e6, 11, 12, 13, 14, 15, 16};
  std::vector<double> kind2 = {13, 2, 10, 20, 30, 40, 0, 0, 1, 2, 3, 4, 0, 0};
  const Case cases[] = {
      // F = -M(3..8) d.
      {"kind 1", kind1, d1, {-1e5, 0, 0, 0, 0, -6e4},
       {{0, 11}, {7, 12}, {14, 13}, {21, 14}, {28, 15}, {35, 16}}},
      // Heave-pitch: F3 = -(10 x 0.3 + 20 x 0.5) = -13, F5 = -(30 x 0.3 + 40 x 0.5) = -29.
      {"kind 2", kind2, d, {0, 0, -13, 0, -29, 0}, {{14, 1}, {26, 2}, {16, 3}, {28, 4}}},
  };
  for (const Case& c : cases) {
    std::vector<double> H(120, 0.0);
    H[0] = 120, H[1] = 101;
    int ierr = 0;
    body(111, 1.0, 0.05, c.M, H, c.d, zero, zero, kBodyAxesSame, {}, 0, 0, ierr);
    ASSERT_EQ(ierr, 0) << c.what;
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(F_[i], c.F[i]) << c.what << " dof " << i + 1;
    std::vector<double> want(36, 0.0);
    for (auto [k, x] : c.mass) want[k] = x;
    for (int k = 0; k < 36; ++k) EXPECT_EQ(mass_[k], want[k]) << c.what << " mass " << k;
    EXPECT_EQ(flag6_, 1);
    EXPECT_EQ(flag2_, 0);
    EXPECT_EQ(H[100], 1.0) << "the evaluation is counted";
    EXPECT_EQ(printed(), c.M[1] == 1 ? " iType :     1\n" : " iType :     2\n");
  }
  // Too few material words fail and leave the counter.
  std::vector<double> H(120, 0.0);
  H[0] = 120, H[1] = 101;
  int ierr = 0;
  body(111, 1.0, 0.05, {12, 1, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5}, H, d, zero, zero, kBodyAxesSame,
       {}, 0, 0, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(H[100], 0.0);
  EXPECT_TRUE(contains(printed(), "*** ERROR IN LOA_1020 ***\n*** ERROR IN Hyd_Body00 ***\n"));
}

TEST_F(FloatingBodyLoads, OtherElementTypes) {
  const double d[6] = {1, 2, 3, 4, 5, 6};
  struct Case {
    int eltyp;
    double mode;
    int ierr;
    const char* lines;
  };
  const Case cases[] = {
      {112, 1, 0, ""},
      {112, 2, 0, ""},
      {112, 3, -1, "*** ERROR IN LOA_1090 ***\n*** ERROR IN Hyd_Body00 ***\n"},
      {113, 0, 0, ""},
      {110, 0, -1, "*** ERROR IN Hyd_Body00 ***\n"},
  };
  for (const Case& c : cases) {
    std::vector<double> H(400, 0.0);
    H[0] = 400, H[1] = 101, H[101] = c.mode;
    int ierr = 0;
    for (double& x : F_) x = 9.0;
    body(c.eltyp, 1.0, 0.05, {13, 1}, H, d, d, d, kBodyAxesTurned, {}, 0, 0, ierr);
    EXPECT_EQ(ierr, c.ierr) << c.eltyp << " mode " << c.mode;
    EXPECT_EQ(printed(), c.lines) << c.eltyp << " mode " << c.mode;
    if (c.ierr == 0) {
      for (double x : F_) EXPECT_EQ(x, 0.0) << c.eltyp;
    }
    EXPECT_EQ(H[100], c.eltyp == 112 && c.ierr == 0 ? 1.0 : 0.0) << c.eltyp;
  }
}

// A kind-3 body set up by the body set-up: heave and pitch memory
// functions h33 = 200, h55 = 300 (constant over the table), TimeSpan 1 s.
class MemoryBody : public FloatingBodyLoads {
 protected:
  void make(int nstohist, double dtstohst) {
    nstohist_ = nstohist;
    store_.assign(400, 0);
    int st = 0;
    STROPN(store_.data(), 100, 1, 1, 0, st);
    PTSTRU(store_.data(), "nStoHist", nstohist, 0, st);
    PTSTRU(store_.data(), "nStorNNP", 1, 0, st);
    PTTSTR(store_.data(), "dTStoHst", dtstohst, 0, st);
    M_ = {20, 3, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1.0, 0.0, 200, 300, 5.0, 200, 300};
    const int length = 200 + 8 + 4 * 2000 + 3 * 1000 + 6 * nstohist;
    H_.assign(length, 0.0);
    H_[0] = length;
    Hyd_Body_Ini01(H_.data(), nullptr, nullptr, M_.data(), store_.data(), 42, kUnitTerminalOut,
                   st);
    ASSERT_EQ(st, 0);
    printed();
  }
  // Stored velocities oldest first: the first `filled` points carry
  // velocity v (global axes), the rest a value that must not be read.
  std::vector<double> history(int filled, const double* v) {
    std::vector<double> h(6 * nstohist_, 1e9);
    for (int p = 0; p < filled; ++p) {
      for (int i = 0; i < 6; ++i) h[6 * p + i] = v[i];
    }
    return h;
  }
  std::vector<std::int32_t> store_;
  std::vector<double> M_, H_;
  int nstohist_ = 0;
};

TEST_F(MemoryBody, RectangleRuleOverTheStoredHistory) {
  // Heave velocity 0.4 and pitch rate 0.1 in element axes; T turns global
  // (x, y) into element (y, -x), so the global pitch rate is about x.
  // F3 = -dt sum h33 w3 over the lags 0 .. n - 1 that the store holds:
  //  - time 0.5 s, dt 0.05: n = 11 lags, 10 stored points (the point at
  //    t = 0 is not in the store and counts as at rest): F3 = -0.05 x 10 x
  //    200 x 0.4 = -40, F5 (element) = -0.05 x 10 x 300 x 0.1 = -15;
  //  - time 2 s with a store of 20 points (1 s, just TimeSpan): n = 21
  //    lags, the oldest not stored: F3 = -0.05 x 20 x 200 x 0.4 = -80, F5 =
  //    -30.
  // The element pitch (y) load -15 is global x +15 under T^T.
  const double zero[6] = {};
  const double vel[6] = {0, 0, 0.4, -0.1, 0, 0};
  struct Case {
    int nstohist;
    double time;
    int filled;
    double f3, f4;
  };
  const Case cases[] = {{40, 0.5, 10, -40.0, 15.0}, {20, 2.0, 20, -80.0, 30.0}};
  for (const Case& c : cases) {
    make(c.nstohist, 0.05);
    int ierr = 0;
    body(111, c.time, 0.05, M_, H_, zero, zero, zero, kBodyAxesTurned, history(c.filled, vel),
         c.nstohist, 7, ierr);
    ASSERT_EQ(ierr, 0) << printed();
    const double want[6] = {0, 0, c.f3, c.f4, 0, 0};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(F_[i], want[i], 1e-9) << c.time << " dof " << i + 1;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(mass_[7 * i], 1.0);
  }
}

TEST_F(MemoryBody, FirstPointIsTheLatestVelocity) {
  // At time 0, n = 1: F3 (element) = -dt h33(0) w3 with w the latest stored
  // velocity: -0.05 x 200 x 0.4 = -4, pitch -0.05 x 300 x 0.1 = -1.5.
  make(10, 0.05);
  std::vector<double> velh(60, 0.0);
  velh[6 * 9 + 2] = 0.4, velh[6 * 9 + 3] = -0.1;
  double F[6], times[1000], tab33[2000], tab55[2000], eta3[2000], eta5[2000], s33[1000], s55[1000];
  int ierr = 0;
  LOA_1051(0.0, 0.05, kBodyAxesTurned, nullptr, nullptr, nullptr, 1.0, 2, 1000, velh.data(), 10, 0.05,
           &H_[200], &H_[204], 5.0, tab33, tab55, 10.0, times, eta3, eta5, s33, s55, F,
           kUnitTerminalOut, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_NEAR(F[2], -4.0, 1e-12);
  EXPECT_NEAR(F[3], 1.5, 1e-12);  // element pitch -1.5 about global -x
}

TEST_F(MemoryBody, RefusedEvaluations) {
  double F[6];
  std::vector<double> tables(6 * 60002, -7.0);
  double* times = tables.data();
  double* tab = times + 60002;
  double* eta = tab + 60002;
  double* scr = eta + 60002;
  const std::vector<double> user = {0.0, 1.0, 100.0, 1.0};
  const std::vector<double> velh(6, 0.0);
  struct Case {
    const char* what;
    double time, dt, timespan, dtstohst, stohstl;
    int ntimtabl;
    int ierr;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"DT 0.05 against 0.0501", 0.0, 0.05, 1.0, 0.0501, 2.0, 1000, -1,
       {"*** ERROR IN LOA_1051 ***\n"}},
      {"DT 0.05 against 0.05001", 0.0, 0.05, 1.0, 0.05001, 2.0, 1000, 0, {}},
      {"history shorter than the memory", 0.0, 0.05, 1.0, 0.05, 0.9, 1000, -1,
       {"*** ERROR IN LOA_1051 ***\n   Input tables are incomplete     \n"
        "   Needed Time Span              : " + edit_e(1.0, 13, 5) + "\n" +
        "   Length of Stored History      : " + edit_e(0.9, 13, 5) + "\n"}},
      {"30001 points against 30000", 30.0, 0.001, 30.0, 0.001, 30.0, 30000, -1,
       {"*** ERROR IN LOA_1052 ***\n   Input tables are incomplete     \n"
        "   Points required (nTimNeed)    :      30001\n"
        "   Points available (nTimTabl)   :      30000\n"}},
  };
  for (const Case& c : cases) {
    std::fill(tables.begin(), tables.end(), -7.0);
    int ierr = 0;
    LOA_1051(c.time, c.dt, kBodyAxesSame, nullptr, nullptr, nullptr, c.timespan, 2, c.ntimtabl,
             velh.data(), 1, c.dtstohst, user.data(), user.data(), 1.0, tab, tab, c.stohstl,
             times, eta, eta, scr, scr, F, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, c.ierr) << c.what;
    const std::string text = printed();
    for (const std::string& l : c.lines) EXPECT_TRUE(contains(text, l)) << c.what << "\n" << text;
    if (c.ierr == 0) {
      EXPECT_EQ(text, "") << c.what;
    }
    // A refused evaluation writes no table.
    if (c.ierr != 0) {
      EXPECT_EQ(times[0], -7.0) << c.what;
    }
  }
}

TEST_F(MemoryBody, BodyNodeWithoutStoredHistoryIsRefused) {
  make(10, 0.05);
  const double zero[6] = {};
  int ierr = 0;
  body(111, 0.5, 0.05, M_, H_, zero, zero, zero, kBodyAxesSame, std::vector<double>(60, 0.0), 10, 8,
       ierr);
  EXPECT_EQ(ierr, -1);
  const std::string text = printed();
  EXPECT_TRUE(contains(text, "   Body node without stored velocity history :        7\n"
                             "*** ERROR IN Hyd_Body00 ***"))
      << text;
}

// A kind-11 record laid out by hand: nirf impulse-response matrices, nxtf
// excitation blocks, nfreq wave components, nstohist stored points.
struct Kind11Record {
  std::vector<double> H;
  Kind11Record(int nirf, int nxtf, int nfreq, int nstohist, double dtstohst, int irad, int idiff) {
    const long long len[15] = {36, 36, 36, 36, 36LL * nirf, nxtf, 6LL * nxtf, 6LL * nxtf, nxtf,
                               nfreq, nfreq, nfreq, nfreq, nfreq, 6LL * nstohist};
    long long at = 201;
    std::vector<double> p;
    for (long long l : len) {
      p.push_back(static_cast<double>(at));
      at += l;
    }
    H.assign(at + 10, 0.0);
    H[0] = static_cast<double>(at + 9);
    H[1] = 101;
    for (int k = 0; k < 15; ++k) H[2 + k] = p[k];
    H[17] = H[18] = H[19] = static_cast<double>(at);
    H[101] = 6, H[102] = irad, H[103] = idiff, H[104] = nirf, H[105] = nxtf, H[106] = nfreq;
    H[107] = nstohist, H[108] = dtstohst;
  }
  double* at(int k) { return &H[static_cast<std::size_t>(H[k - 1]) - 1]; }
};

TEST_F(FloatingBodyLoads, RadiationDiffractionMatrixTerms) {
  // No memory and no excitation: F = -K d - (Ainf - M) a - C v, dof by dof
  // with diagonal matrices K = 1000 i, C = 10 i, Ainf = 5 i, M = 2 i:
  // F_i = -1000 i d_i - 3 i a_i - 10 i v_i.
  Kind11Record r(0, 0, 0, 4, 0.05, 0, 0);
  for (int i = 0; i < 6; ++i) {
    const int k = 7 * i;
    r.at(3)[k] = 2.0 * (i + 1);
    r.at(4)[k] = 10.0 * (i + 1);
    r.at(5)[k] = 1000.0 * (i + 1);
    r.at(6)[k] = 5.0 * (i + 1);
  }
  const double d[6] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6};
  const double v[6] = {1, -1, 2, -2, 3, -3};
  const double a[6] = {0.5, 0.5, 0.5, -0.5, -0.5, -0.5};
  double F[24], mass[36];
  int ierr = 0;
  LOA_1020(0.25, 0.05, kNoMass + 6, d, v, a, std::vector<double>{3, 11, 0, 0}.data(), r.H.data(),
           kBodyAxesSame, F, mass, kUnitTerminalOut, ierr);
  ASSERT_EQ(ierr, 0);
  for (int i = 0; i < 6; ++i) {
    const double n = i + 1;
    EXPECT_NEAR(F[i], -1000 * n * d[i] - 3 * n * a[i] - 10 * n * v[i], 1e-9) << i + 1;
  }
  for (double x : mass) EXPECT_EQ(x, 0.0);
  const std::string text = printed();
  EXPECT_TRUE(contains(text, " iType :    11\n Wamit Loads       \n Remaining space in ElHi:"))
      << text;
  // TIME and the six loads as one line on unit 40.
  const std::string line = body_file();
  // F1 = -1000 x 0.1 - 3 x 0.5 - 10 x 1 = -111.5.
  EXPECT_TRUE(contains(line, edit_e(0.25, 13, 5) + edit_e(-111.5, 13, 5))) << line;
}

TEST_F(FloatingBodyLoads, RadiationMemory) {
  // Constant impulse response K (heave-heave 400, surge-heave 100) and a
  // constant stored heave velocity 0.5: the trapezoid sum over k = 2 .. kmax
  // is (kmax - 1) dt K v, the integral of K v over the lags it covers.
  //  - time 0.2 s, dt 0.05, 20 stored points and 10 IRF samples: kmax =
  //    min(5, 20, 10) = 5; the store holds the points at 0.05 .. 0.2 s, the
  //    point at 0 s is not stored and counts as at rest, so the last
  //    interval counts half: R3 = 3.5 x 0.05 x 400 x 0.5 = 35, R1 = 8.75;
  //  - time 10 s (the store long full): kmax = min(201, 20, 10) = 10, R3 =
  //    9 x 0.05 x 400 x 0.5 = 90, R1 = 22.5; nothing beyond the samples or
  //    the store is read.
  struct Case {
    double time, r1, r3;
  };
  for (const Case& c : {Case{0.2, 8.75, 35.0}, Case{10.0, 22.5, 90.0}}) {
    Kind11Record r(10, 0, 0, 20, 0.05, 1, 0);
    for (int k = 0; k < 10; ++k) {
      r.at(7)[36 * k + 14] = 400.0;     // K(3, 3)
      r.at(7)[36 * k + 12] = 100.0;     // K(1, 3)
    }
    // The history as the store hands it over: the points filled so far
    // lead (time / dt of them while the store fills), the rest unset.
    const int filled = std::min(20, static_cast<int>(std::lround(c.time / 0.05)));
    for (int p = 0; p < 20; ++p) r.at(17)[6 * p + 2] = p < filled ? 0.5 : 1e9;
    const double zero[6] = {};
    double F[24], mass[36];
    int ierr = 0;
    LOA_1020(c.time, 0.05, kNoMass + 6, zero, zero, zero, std::vector<double>{3, 11, 1, 0}.data(),
             r.H.data(), kBodyAxesSame, F, mass, kUnitTerminalOut, ierr);
    ASSERT_EQ(ierr, 0) << printed();
    EXPECT_NEAR(F[0], -c.r1, 1e-9) << c.time;
    EXPECT_NEAR(F[2], -c.r3, 1e-9) << c.time;
    EXPECT_EQ(F[1], 0.0);
  }
  // A time step other than the stored history's is refused.
  Kind11Record r(10, 0, 0, 20, 0.1, 1, 0);
  const double zero[6] = {};
  double F[24], mass[36];
  int ierr = 0;
  printed();
  LOA_1020(1.0, 0.05, kNoMass + 6, zero, zero, zero, std::vector<double>{3, 11, 1, 0}.data(),
           r.H.data(), kBodyAxesSame, F, mass, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_TRUE(contains(printed(), "*** ERROR IN LOA_1020 ***"));
}

// One component of frequency w on a flat excitation table (amplitude 3 for
// every dof, phase 0) at heading 30 degrees.
struct Excitation {
  double frqvec[2] = {0.1, 2.0};
  double theta[2] = {30.0 * 3.14159 / 180.0, 30.0 * 3.14159 / 180.0};
  double amp[12], phs[12] = {};
  double p[2] = {0.0, 0.0};
  Excitation() {
    for (double& x : amp) x = 3.0;
  }
  int run(double time, double w, double beta_deg, double* x) {
    const double frqs[1] = {w}, amps[1] = {1.5}, k[1] = {0.0}, ph[1] = {0.0};
    const double beta[1] = {beta_deg * 3.14159 / 180.0};
    int ierr = 0;
    LOA_1032(time, 6, 1, frqs, amps, k, ph, beta, p, 2, frqvec, amp, phs, theta, x, ierr);
    return ierr;
  }
};

TEST_F(FloatingBodyLoads, WaveExcitationRamp) {
  // X = r x 3 x 1.5 cos(w t), r = 0.5 (1 - cos(pi t / Tr)) up to Tr =
  // 6.28318 / w: 0 at t = 0, 0.5 at Tr / 2, 1 from Tr on.
  Excitation e;
  const double w = 0.5, tr = 6.28318 / w;
  struct Case {
    double t, r;
  };
  for (const Case& c : {Case{0.0, 0.0}, Case{tr / 2, 0.5}, Case{tr, 1.0}, Case{1.7 * tr, 1.0}}) {
    double x[6];
    ASSERT_EQ(e.run(c.t, w, 30.0, x), 0);
    for (int i = 0; i < 6; ++i) {
      EXPECT_NEAR(x[i], c.r * 4.5 * std::cos(w * c.t), 1e-4) << c.t << " dof " << i + 1;
    }
  }
  EXPECT_EQ(printed(), "");
  // A component of zero frequency has no period: no ramp, X = 4.5 at once
  // (with the extrapolation warning: 0 lies below the table).
  double x[6];
  ASSERT_EQ(e.run(0.0, 0.0, 30.0, x), 0);
  EXPECT_NEAR(x[2], 4.5, 1e-12);
  EXPECT_TRUE(contains(printed(), "Warning in Interp1: Value of X1 is outside the range for X, "
                                  "LOA_1037 is extrapolating.\n"));
}

TEST_F(FloatingBodyLoads, WaveHeadingMustMatchTheExcitationTable) {
  Excitation e;
  e.theta[0] = 31.0 * 3.14159 / 180.0;
  double x[6];
  EXPECT_EQ(e.run(5.0, 0.5, 30.0, x), 2);
  EXPECT_EQ(printed(), "Error in LOA_1032!\nDirection is not found in the tabels.\n");
}

TEST_F(FloatingBodyLoads, Interpolation) {
  const double x[3] = {1.0, 2.0, 4.0}, y[3] = {10.0, 20.0, 0.0};
  struct Case {
    double x1, y;
    bool warn;
  };
  const Case cases[] = {{1.5, 15.0, false}, {3.0, 10.0, false}, {0.0, 0.0, true},
                        {5.0, -10.0, true}, {4.0, 0.0, true}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(Interp1(x, y, 3, c.x1), c.y) << c.x1;
    EXPECT_EQ(contains(printed(), "Warning in Interp1"), c.warn) << c.x1;
  }
  EXPECT_EQ(Interp1(x, y, 1, 1.5), -9.99e30);
}

}  // namespace
}  // namespace zanto
