// Wave data sets of load types 6, 7 and 12: the type-6 pressure data set
// (elevation and element pressure loads between its times), the type-7
// stored sea (kinematics and elevation from the block held, the end of the
// stored steps), the type-12 window of grid steps recalled from a results
// file, the window sizes and MINMAX.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "data/named_array_register.h"
#include "data/named_arrays_on_file.h"
#include "data/named_parameters.h"
#include "data/raf/results_file.h"
#include "data/work_array_store.h"
#include "loads/waves/binary_grid_wave_data.h"
#include "loads/waves/later_wave_routines.h"
#include "loads/waves/wave_data_routines.h"
#include "loads/waves/wave_data_sets.h"
#include "platform/units.h"
#include "support/named_work_array.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kSetLpu = kUnitTerminalOut;

// Books a single-precision array and fills it.
void set_book_floats(NamedWorkArray& a, std::string_view name, const std::vector<float>& v) {
  std::int32_t ptr = 0, e = 0;
  ARBOOK(a.iw(), name, ptr, static_cast<std::int32_t>(v.size()), "STRU", "SP", 0, e);
  ASSERT_EQ(e, 0) << name;
  std::copy(v.begin(), v.end(), reinterpret_cast<float*>(a.iw() + (ptr - 1)));
}

class WaveDataSets : public TerminalTest {};

// ---- Type 6 ----

// Two surface nodes, three steps at 0, 1 and 2 s; node m has pressure
// (0, 0, 100 m + 10 s) and elevation m + 0.1 s at step s.
struct PressureDataSet {
  NamedWorkArray a;
  PressureDataSet() {
    a.put("NSTEP", 3), a.put("NSNP", 2), a.put("NSEL", 1);
    a.book("TIMS", std::vector<double>{0.0, 1.0, 2.0});
    std::vector<double> press, elv;
    for (int s = 1; s <= 3; ++s) {
      for (int m = 1; m <= 2; ++m) {
        press.insert(press.end(), {0.0, 0.0, 100.0 * m + 10.0 * s});
        elv.push_back(m + 0.1 * s);
      }
    }
    a.book("PRESS", press);
    a.book("ELV", elv);
    a.book("TCOORD", std::vector<double>{0, 0, 0, 100, 0, 0});
    a.book("MMENC", std::vector<std::int32_t>{1, 2, 1});
    a.book("MPMENC", std::vector<std::int32_t>{1, 4});
  }
};

TEST_F(WaveDataSets, PressureDataSetIsZeroAtItsEndTimes) {
  PressureDataSet d;
  struct Case {
    double t, x, want;
  };
  const Case cases[] = {{0.0, 1.0, 0.0},          {2.0, 1.0, 0.0},
                        {-1.0, 1.0, 0.0},         {0.25, 1.0, 1 + 0.1 * 1.25},
                        {1.5, 90.0, 2 + 0.1 * 2.5}};
  for (const Case& c : cases) {
    const double p[3] = {c.x, 0.0, 0.0};
    double eta = -9.0;
    int st = 0;
    Load06c(d.a.iw(), d.a.rw(), c.t, p, eta, kSetLpu, st);
    EXPECT_EQ(st, 0);
    EXPECT_NEAR(eta, c.want, 1e-12) << c.t;
    // The nodal pressures of a node next to surface node 1 follow the same
    // interval: 100 + 10 (t + 1) inside, nothing at or outside the ends.
    double nodal[3] = {-1, -1, -1};
    const double node[3] = {1.0, 0.0, 0.0};
    LOAD06B(nullptr, nullptr, d.a.reals("TCOORD"), c.t, d.a.reals("TIMS"), d.a.reals("PRESS"),
            d.a.reals("ELV"), 3, 2, node, 1, nodal, kSetLpu, st);
    const bool inside = c.t > 0.0 && c.t < 2.0;
    EXPECT_EQ(nodal[0], 0.0);
    EXPECT_NEAR(nodal[2], inside ? 100 + 10 * (c.t + 1) : 0.0, 1e-12) << c.t;
  }
}

TEST_F(WaveDataSets, PressureLoadsOfATriangleGoToItsNodesAsIncrements) {
  PressureDataSet d;
  // Triangle near surface node 1: nodes 1, 2, 3 of the model at (0,0,0),
  // (4,0,0), (0,3,0), area 6, a third to each node.
  const double coords[9] = {0, 0, 0, 4, 0, 0, 0, 3, 0};
  const std::vector<std::int32_t> mnpc = {1, 2, 3}, mpmnpc = {1, 4};
  std::vector<double> rinc(18, 0.0), rtot(18, 0.0), mean(3, 0.0);
  int st = 0;
  // t = 0.5: p = 100 + 10 * 1.5 = 115 at every node.
  LOAD06A(d.a.iw(), d.a.rw(), 1, coords, 0.5, rinc.data(), rtot.data(), nullptr, mean.data(),
          mnpc.data(), mpmnpc.data(), kSetLpu, st);
  ASSERT_EQ(st, 0) << printed();
  for (int n = 0; n < 3; ++n) {
    EXPECT_NEAR(rinc[6 * n + 2], 115.0 * 2.0, 1e-9) << n;
    EXPECT_NEAR(rtot[6 * n + 2], 115.0 * 2.0, 1e-9) << n;
    EXPECT_EQ(rinc[6 * n], 0.0);
  }
  EXPECT_NEAR(mean[2], 115.0, 1e-12);
  // t = 1.5: p = 125; the increment is the change of 10 times the share.
  std::fill(rinc.begin(), rinc.end(), 0.0);
  std::fill(rtot.begin(), rtot.end(), 0.0);
  LOAD06A(d.a.iw(), d.a.rw(), 1, coords, 1.5, rinc.data(), rtot.data(), nullptr, mean.data(),
          mnpc.data(), mpmnpc.data(), kSetLpu, st);
  EXPECT_NEAR(rinc[2], 10.0 * 2.0, 1e-9);
  EXPECT_NEAR(rtot[2], 125.0 * 2.0, 1e-9);
  // At the last time the pressure is zero: the increment takes it all off.
  std::fill(rinc.begin(), rinc.end(), 0.0);
  LOAD06A(d.a.iw(), d.a.rw(), 1, coords, 2.0, rinc.data(), rtot.data(), nullptr, mean.data(),
          mnpc.data(), mpmnpc.data(), kSetLpu, st);
  EXPECT_NEAR(rinc[2], -125.0 * 2.0, 1e-9);
  EXPECT_EQ(st, 0);
  // Three nodes on one line span no plane: the element's error.
  const double line[9] = {0, 0, 0, 1, 0, 0, 2, 0, 0};
  LOAD06A(d.a.iw(), d.a.rw(), 1, line, 0.5, rinc.data(), rtot.data(), nullptr, mean.data(),
          mnpc.data(), mpmnpc.data(), kSetLpu, st);
  EXPECT_LT(st, 0);
  EXPECT_NE(printed().find("*** ERROR IN LOAD06A ***"), std::string::npos);
}

TEST(WaveDataSetConversions, ScalarPressuresBecomeVerticalVectorsInPlace) {
  std::vector<double> p = {1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0};
  LOAD06u2(p.data(), 2, 2);
  EXPECT_EQ(p, (std::vector<double>{0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0, 4}));
  // Two vector results per step: the first gives the elevation (its third
  // component), the second (held at step NSTEP + t) the pressure.
  std::vector<double> q = {0, 0, 7, 0, 0, 8, 1, 2, 3, 4, 5, 6}, elv(2);
  LOAD06u3(q.data(), elv.data(), 2, 1);
  EXPECT_EQ(elv, (std::vector<double>{7, 8}));
  EXPECT_EQ(std::vector<double>(q.begin(), q.begin() + 6), (std::vector<double>{1, 2, 3, 4, 5, 6}));
}

// A fresh data set area with a register of implicit numbering.
std::vector<double> set_fresh_area() {
  std::vector<double> mem(50000, 0.0);
  auto* iw = reinterpret_cast<std::int32_t*>(mem.data());
  std::int32_t e = 0;
  DMSOPN_32(iw, 100000, -203, 0, 0, e);
  ARINIT(iw, std::span<const std::string_view>{}, 8, 30, 1, 0, e);
  EXPECT_EQ(e, 0);
  return mem;
}

TEST_F(WaveDataSets, PressureDataSetIsReadFromItsGeometryAndPressureFiles) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("zanto_p6_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // Two panels (1 2 3) and (1 3 4) on four nodes; two steps at 0 and 0.5 s
  // with scalar pressures node by node.
  const std::string geo = (dir / "surface.geo").string(), prs = (dir / "surface.prs").string();
  std::ofstream(geo) << "1 4 2 6\n1 2\n0 0 0  1 0 0  1 1 0  0 1 0\n1 2 -3 1 3 -4\n";
  std::ofstream(prs) << "pressures of the test surface\n0.0, 0.5\n10 20 30\n40 11 21 31 41\n";
  const int kGeo = 61, kPrs = 62;
  for (int u : {kGeo, kPrs}) {
    OpenSpec s;
    s.file = u == kGeo ? geo : prs;
    s.status = OpenStatus::Old;
    ASSERT_EQ(unit_open(u, s), 0);
  }
  std::vector<double> mem = set_fresh_area();
  auto* iw = reinterpret_cast<std::int32_t*>(mem.data());
  const std::int32_t format1[1] = {1}, units[5] = {5, 6, kGeo, kPrs, 63};
  double times[2] = {-1, -1};
  int st = 0;
  LOAI06a(iw, mem.data(), 2, 4, 2, 1, 6, times, format1, units, kSetLpu, st);
  unit_close(kGeo);
  unit_close(kPrs);
  std::filesystem::remove_all(dir);
  ASSERT_EQ(st, 0) << printed();
  EXPECT_EQ(times[1], 0.5);
  std::int32_t e = 0;
  const double* press = real_array_at(iw, mem.data(), "PRESS", 0, e);
  ASSERT_NE(press, nullptr);
  // Node 4 at step 1, node 1 at step 2: vertical vectors.
  EXPECT_EQ(std::vector<double>(press + 9, press + 15), (std::vector<double>{0, 0, 40, 0, 0, 11}));
  const std::int32_t* store = int_array_at(iw, "MSTRU", 0, e);
  EXPECT_EQ(GTSTRU(store, "NSNP", 0, st), 4);
  EXPECT_EQ(GTSTRU(store, "LWAVE2", 0, st), kPrs);
  // The elevation of the data set is then at hand: 0 here (no elevations in
  // format 1), and no failure.
  const double p[3] = {0.9, 0.1, 0.0};
  double eta = -1.0;
  Load06c(iw, mem.data(), 0.25, p, eta, kSetLpu, st);
  EXPECT_EQ(eta, 0.0);
  EXPECT_EQ(st, 0);

  // Format 2: one VTF file, the same two panels. Per step, vector result 1
  // carries the elevation in its z component and vector result 2 the
  // pressure vector.
  const std::string vtf = (dir.string() + ".vtf");
  std::ofstream(vtf) << "*VTF-1.00\n*NODES 1\n1 0 0 0\n2 1 0 0\n3 1 1 0\n4 0 1 0\n"
                        "*INDEXEDFACESET 1\n1 1 2 3\n2 1 3 4\n*GLVIEWGEOMETRY 1\n"
                        "*RESULTS 1\n%DIM 3\n2 0 0 0.5\n*RESULTS 2\n%DIM 3\n3 7 8 9\n"
                        "*RESULTS 3\n%DIM 3\n4 0 0 1.5\n*RESULTS 4\n%DIM 3\n1 1 2 3\n"
                        "*GLVIEWVECTOR 1\n%STEP 1\n%STEPNAME \"TIME 0.0\"\n1\n%STEP 2\n%STEPNAME \"TIME 0.5\"\n3\n"
                        "*GLVIEWVECTOR 2\n%STEP 1\n2\n%STEP 2\n4\n";
  OpenSpec s;
  s.file = vtf;
  s.status = OpenStatus::Old;
  ASSERT_EQ(unit_open(kGeo, s), 0);
  std::vector<double> mem2 = set_fresh_area();
  auto* iw2 = reinterpret_cast<std::int32_t*>(mem2.data());
  const std::int32_t format2[1] = {2};
  times[0] = times[1] = -1;
  LOAI06a(iw2, mem2.data(), 2, 4, 2, 1, 6, times, format2, units, kSetLpu, st);
  ASSERT_EQ(st, 0) << printed();
  EXPECT_EQ(times[0], 0.0);
  EXPECT_EQ(times[1], 0.5);
  const double* press2 = real_array_at(iw2, mem2.data(), "PRESS", 0, e);
  const double* elv = real_array_at(iw2, mem2.data(), "ELV", 0, e);
  const std::int32_t* conn = int_array_at(iw2, "MMENC", 0, e);
  ASSERT_EQ(e, 0);
  EXPECT_EQ(std::vector<std::int32_t>(conn, conn + 6), (std::vector<std::int32_t>{1, 2, 3, 1, 3, 4}));
  // Node 3 at step 1 and node 1 at step 2 carry pressure vectors.
  std::vector<double> want(24, 0.0);
  want[6] = 7, want[7] = 8, want[8] = 9, want[12] = 1, want[13] = 2, want[14] = 3;
  EXPECT_EQ(std::vector<double>(press2, press2 + 24), want);
  // Elevations: node 2 at step 1, node 4 at step 2.
  EXPECT_EQ(std::vector<double>(elv, elv + 8), (std::vector<double>{0, 0.5, 0, 0, 0, 0, 0, 1.5}));

  // A file whose step count differs from the one booked is refused.
  unit_rewind(kGeo);
  std::vector<double> mem3 = set_fresh_area();
  st = 0;
  LOAI06a(reinterpret_cast<std::int32_t*>(mem3.data()), mem3.data(), 2, 4, 3, 1, 6, times, format2, units,
          kSetLpu, st);
  unit_close(kGeo);
  std::filesystem::remove(vtf);
  EXPECT_LT(st, 0);
  EXPECT_NE(printed().find("*** ERROR IN LOAI06a ***"), std::string::npos);
}

// ---- Type 7 ----

// One stored block of global steps 1 to 8, dT 0.5 s (step g at (g - 1) dT);
// two integration points; K(c, ip, s) = c + 10 ip + 100 s. Sea-surface grid
// of 3 x 3 nodes, spacing 10 from (0, 0): elevation x/10 + 2 y/10 + s/10.
struct StoredSeaSet {
  NamedWorkArray a;
  StoredSeaSet() {
    a.put_real("dT", 0.5);
    a.put("nWavSto", 1), a.put("iWavSto", 1), a.put("iWavStoS", 1);
    a.put("NipTot", 2), a.put("nWKstepL", 8), a.put("nSeaSurf", 3), a.put("nGridTot", 9);
    a.put_real("dXSurf", 10.0), a.put_real("X1Surf", 0.0), a.put_real("Y1Surf", 0.0);
    a.book("MSTSTP", std::vector<std::int32_t>{1, 8});
    std::vector<float> k, s;
    for (int step = 1; step <= 8; ++step) {
      for (int ip = 1; ip <= 2; ++ip)
        for (int c = 1; c <= 6; ++c) k.push_back(static_cast<float>(c + 10 * ip + 100 * step));
      for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 3; ++i) s.push_back(static_cast<float>(surface(10.0 * (i - 1), 10.0 * (j - 1), step)));
    }
    set_book_floats(a, "WAVKIN", k);
    set_book_floats(a, "SEAELV", s);
  }
  static double surface(double x, double y, double step) { return x / 10 + 2 * y / 10 + step / 10; }
};

TEST_F(WaveDataSets, StoredSeaKinematicsBetweenItsSteps) {
  StoredSeaSet d;
  // t = 1.2: n = 2, r = 0.4, between global steps 3 and 4.
  double vel[3], acc[3];
  int st = 0;
  LOAD07A(d.a.iw(), d.a.rw(), 2, 1.2, vel, acc, kSetLpu, st);
  ASSERT_EQ(st, 0) << printed();
  for (int c = 1; c <= 3; ++c) {
    EXPECT_NEAR(vel[c - 1], c + 20 + 100 * 3.4, 1e-9);
    EXPECT_NEAR(acc[c - 1], c + 3 + 20 + 100 * 3.4, 1e-9);
  }
  // The last stored step (8) lies at 3.5 s: at or after it no block holds
  // the next step.
  for (double t : {3.5, 3.9}) {
    st = 0;
    LOAD07A(d.a.iw(), d.a.rw(), 1, t, vel, acc, kSetLpu, st);
    EXPECT_EQ(st, -1) << t;
    EXPECT_NE(printed().find("*** ERROR IN LOAD07A ***"), std::string::npos);
  }
  st = 0;
  LOAD07A(d.a.iw(), d.a.rw(), 1, 3.45, vel, acc, kSetLpu, st);
  EXPECT_EQ(st, 0);
}

TEST_F(WaveDataSets, StoredSeaElevationOverItsSquareGrid) {
  StoredSeaSet d;
  struct Case {
    double x, y, want_x, want_y;  // the point, and where the grid is read
  };
  const Case cases[] = {{3.0, 14.0, 3.0, 14.0},       // inside: bilinear, exact
                        {20.0, 20.0, 20.0, 20.0},     // the last node
                        {55.0, 7.0, 20.0, 7.0},       // beyond x: border nodes
                        {-8.0, -30.0, 0.0, 0.0}};     // before both: first nodes
  for (const Case& c : cases) {
    const double p[3] = {c.x, c.y, 0.0};
    double eta = 0.0;
    int st = 0;
    Load07c(d.a.iw(), d.a.rw(), 1.2, p, eta, kSetLpu, st);
    ASSERT_EQ(st, 0) << printed();
    EXPECT_NEAR(eta, StoredSeaSet::surface(c.want_x, c.want_y, 3.4), 1e-6) << c.x << " " << c.y;
  }
}

TEST_F(WaveDataSets, StoredSeaInputSetsItsParameters) {
  NamedWorkArray a;
  // Wave input: 6 values, 1000 steps (raised to 1024), dT 0.25, grid 0
  // (33), prompt 1, sea-surface size 80. Record: amplitude 3, period 14.
  const std::vector<double> values = {6, 1000, 0.25, 0, 1, 80};
  std::vector<double> record = {7, 3.0, 14.0, 30.0, 0.5, 1.0, 150.0, 0.0, 0.0};
  const std::int32_t ctx[5] = {5, 6, 31, 32, 33};
  // A fresh data set of its own (the helper's store already holds MSTRU).
  std::vector<double> mem(50000, 0.0);
  auto* iw = reinterpret_cast<std::int32_t*>(mem.data());
  std::int32_t e = 0;
  DMSOPN_32(iw, 100000, -203, 0, 0, e);
  ARINIT(iw, std::span<const std::string_view>{}, 8, 30, 1, 0, e);
  ASSERT_EQ(e, 0);
  int st = 0;
  LOAI07a(iw, values.data(), record.data(), ctx, kSetLpu, st);
  ASSERT_EQ(st, 0) << printed();
  std::int32_t* store = int_array_at(iw, "MSTRU", 0, e);
  ASSERT_NE(store, nullptr);
  auto gi = [&](const char* n) { return GTSTRU(store, n, 0, st); };
  auto gr = [&](const char* n) { return GTTSTR(store, n, 0, st); };
  EXPECT_EQ(gi("nWKstep"), 1024);
  EXPECT_EQ(gi("nSeaSurf"), 33);
  EXPECT_EQ(gi("iPrompt"), 1);
  EXPECT_EQ(gi("LWAVE2"), 32);
  const double per = 14.0 / 1.399999976158142;
  EXPECT_EQ(gr("WavPer"), static_cast<double>(static_cast<float>(per)));
  EXPECT_EQ(gr("WavH"), 6.0);
  EXPECT_EQ(gr("aSeaSurf"), 80.0);
  EXPECT_EQ(gr("WKSimMax"), 256.0);
  EXPECT_EQ(ARSIZE(iw, "TIMS", 0, e), 1024);
  // Four values: no prompt and the sea-surface size 1.56 T^2.
  std::vector<double> mem2(50000, 0.0);
  auto* iw2 = reinterpret_cast<std::int32_t*>(mem2.data());
  DMSOPN_32(iw2, 100000, -203, 0, 0, e);
  ARINIT(iw2, std::span<const std::string_view>{}, 8, 30, 1, 0, e);
  const std::vector<double> four = {4, 512, 0.5, 17};
  LOAI07a(iw2, four.data(), record.data(), ctx, kSetLpu, st);
  ASSERT_EQ(st, 0);
  store = int_array_at(iw2, "MSTRU", 0, e);
  EXPECT_EQ(GTSTRU(store, "iPrompt", 0, st), 0);
  EXPECT_EQ(GTSTRU(store, "nSeaSurf", 0, st), 17);
  EXPECT_NEAR(GTTSTR(store, "aSeaSurf", 0, st), 1.559999942779541 * per * per, 1e-3);
}

// ---- Type 12 ----

TEST(WaveDataSetMinMax, SkipsTheMissingValueMarker) {
  const double big = 3.3994206425340002e38;
  const std::vector<double> a = {4.0, -2.0, big, 7.5, big * 2, 1.0};
  double lo = 0, hi = 0;
  MINMAX(a.data(), 3, 2, lo, hi);
  EXPECT_EQ(lo, -2.0);
  EXPECT_EQ(hi, 7.5);
  const std::vector<double> none = {big, big};
  MINMAX(none.data(), 2, 1, lo, hi);
  EXPECT_EQ(lo, 0.0);
  EXPECT_EQ(hi, 0.0);
  // Just below the marker counts.
  const std::vector<double> below = {std::nextafter(big, 0.0)};
  MINMAX(below.data(), 1, 1, lo, hi);
  EXPECT_EQ(hi, below[0]);
}

TEST_F(WaveDataSets, WindowLengthOfTheGridSteps) {
  NamedWorkArray a(20000);
  struct Case {
    int nstep, nx, ny, nz, ielev, ivelo, iacc, ipress;
  };
  // D = nX nY (iElev + nZ (iPress + 3 (iVelo + iAcc))) values per step; the
  // window is min(100, words left / D, nStep), refused when it would be 0.
  const Case cases[] = {
      {500, 4, 4, 3, 1, 1, 1, 1},      // D 352: 100 steps
      {40, 4, 4, 3, 1, 1, 1, 1},       // no more than the file has
      {500, 100, 100, 10, 1, 1, 1, 1}, // D 710000: one step
      {500, 50, 50, 10, 0, 1, 1, 0},   // D 150000
      {500, 100, 100, 20, 1, 1, 1, 1}, // D 1410000: no room, refused
      {500, 4, 4, 3, 0, 0, 0, 0},      // no quantity: refused
  };
  const long long left = 999800 - DMSINF(a.iw(), 5);
  for (const Case& c : cases) {
    const long long D = 1LL * c.nx * c.ny * (c.ielev + c.nz * (c.ipress + 3 * (c.ivelo + c.iacc)));
    const long long want = D <= 0 ? 0 : std::min<long long>({100, left / D, c.nstep});
    int wl = -1, st = 0;
    GWF_Sizes(a.iw(), a.rw(), c.nstep, c.nx, c.ny, c.nz, c.ielev, c.ivelo, c.iacc, c.ipress, 0, wl,
              kSetLpu, st);
    if (want == 0) {
      EXPECT_EQ(st, -1) << c.nx;
      const std::string out = printed();
      EXPECT_NE(out.find("*** ERROR IN GWF_Sizes ***"), std::string::npos) << out;
      EXPECT_NE(out.find(" Values per time step :"), std::string::npos) << out;
      EXPECT_NE(out.find(" Words left for steps :"), std::string::npos) << out;
    } else {
      EXPECT_EQ(st, 0) << c.nx;
      EXPECT_EQ(wl, want) << c.nx;
      EXPECT_EQ(a.get("nStepWL"), want);
    }
  }
}

// A grid file of 6 steps at 0..5 s, 2 x 1 x 1 nodes, elevation only:
// node m at step s is 10 s + m. The record keeps a window of 3 steps. Axis
// kinds 110: x and y equally spaced (first and last coordinate), z listed.
class GridWindowSteps : public TerminalTest {
 protected:
  static constexpr int kRaf = 84;
  NamedWorkArray a{60000};
  std::filesystem::path dir_;
  std::vector<double> record = std::vector<double>(200, 0.0);
  static constexpr int o = 9;

  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("zanto_gw_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    std::int32_t e = 0;
    INIRAF("NEW", (dir_ / "grid.raf").string(), 200, kRaf, 0, 0, e);
    ASSERT_EQ(e, 0);
    a.put("nStep", 6), a.put("nX", 2), a.put("nY", 1), a.put("nZ", 1), a.put("iElev", 1);
    a.put("nStepWL", 3), a.put("LUNRAF", kRaf), a.put("iGridTyp", 110);
    a.book("TIMS", std::vector<double>{0, 1, 2, 3, 4, 5});
    a.book("XCOO", std::vector<double>{-5, 5});
    a.book("YCOO", std::vector<double>{3.0});
    a.book("ZCOO", std::vector<double>{-10});
    std::int32_t ptr = 0;
    ARBOOK(a.iw(), "ELEV", ptr, 2, "POST", "DP", 0, e);
    ASSERT_EQ(e, 0);
    for (int s = 1; s <= 6; ++s) {
      ARBOOK(a.iw(), "ELEV", ptr, 2, "POST", "DP", 0, e);
      a.rw()[ptr - 1] = 10.0 * s + 1, a.rw()[ptr] = 10.0 * s + 2;
      ARSTO1(a.iw(), a.rw(), "ELEV", s, kRaf, 0, e);
      ASSERT_EQ(e, 0) << s;
    }
    // Record: header at o + 20, elevations at o + 60, times at o + 100,
    // axes at o + 110, 115, 120.
    word(o + 2) = 20, word(o + 6) = 60, word(o + 10) = 100;
    word(o + 11) = 110, word(o + 12) = 115, word(o + 13) = 120;
    double emax = 0.0;
    int st = 0;
    LOA_0523(a.iw(), a.rw(), table(6), table(7), table(8), table(9), table(10), table(11),
             table(12), table(13), emax, kSetLpu, st);
    ASSERT_EQ(st, 0) << printed();
    header(22) = 3;
    EXPECT_EQ(emax, 62.0);
    EXPECT_NE(printed().find(" Max elevation : "), std::string::npos);
  }
  void TearDown() override {
    std::int32_t e = 0;
    RAFCLS(kRaf, e);
    std::filesystem::remove_all(dir_);
  }
  double& word(int i) { return record[static_cast<std::size_t>(i - 1)]; }
  double* table(int k) { return &word(o + static_cast<int>(word(o + k))); }
  double& header(int n) { return word(o + 20 - 1 + n); }
  std::vector<double> window_times() { return {table(10), table(10) + static_cast<int>(header(22))}; }
};

TEST_F(GridWindowSteps, FirstWindowHoldsTheFirstStepsAndTheAxisEnds) {
  EXPECT_EQ(window_times(), (std::vector<double>{0, 1, 2}));
  EXPECT_EQ(std::vector<double>(table(6), table(6) + 6), (std::vector<double>{11, 12, 21, 22, 31, 32}));
  // Digit 1 for x: first and last; y, a single node with digit 1, takes its
  // coordinate as both ends; z all its nodes.
  EXPECT_EQ(table(11)[0], -5.0);
  EXPECT_EQ(table(11)[1], 5.0);
  EXPECT_EQ(table(12)[0], 3.0);
  EXPECT_EQ(table(12)[1], 3.0);
  EXPECT_EQ(table(13)[0], -10.0);
}

TEST_F(GridWindowSteps, WindowMovesWithTimeAndShortensAtTheEnd) {
  int st = 0;
  struct Case {
    double t;
    std::vector<double> times;
    double first_elev;
  };
  const Case cases[] = {
      {1.5, {0, 1, 2}, 11},   // inside the window: nothing
      {-1.0, {0, 1, 2}, 11},  // before the file: the window stays
      {7.0, {0, 1, 2}, 11},   // after the file: the window stays
      {3.5, {3, 4, 5}, 41},   // steps 4 to 6
  };
  for (const Case& c : cases) {
    LOA_0521(a.iw(), a.rw(), record.data(), c.t, 1, kSetLpu, st);
    ASSERT_EQ(st, 0) << c.t;
    EXPECT_EQ(window_times(), c.times) << c.t;
    EXPECT_EQ(table(6)[0], c.first_elev) << c.t;
  }
  // From the window 4..6, t = 2.5 starts at step 3: 3..5.
  LOA_0521(a.iw(), a.rw(), record.data(), 2.5, 1, kSetLpu, st);
  EXPECT_EQ(window_times(), (std::vector<double>{2, 3, 4}));
  // t = 4.5 starts at step 5: only steps 5 and 6 are left; the window is
  // shortened in the data set and in header word 22.
  LOA_0521(a.iw(), a.rw(), record.data(), 4.5, 1, kSetLpu, st);
  EXPECT_EQ(window_times(), (std::vector<double>{4, 5}));
  EXPECT_EQ(a.get("nStepWL"), 2);
  EXPECT_EQ(std::vector<double>(table(6), table(6) + 4), (std::vector<double>{51, 52, 61, 62}));
  EXPECT_EQ(st, 0);
}

TEST_F(WaveDataSets, GridFileHeaderTextIsStoredAndGivenBack) {
  NamedWorkArray a;
  const std::string text = "GWF binary 2.1";
  std::int32_t codes[256] = {};
  for (std::size_t q = 0; q < text.size(); ++q) codes[q] = static_cast<unsigned char>(text[q]);
  int st = 0;
  LOA_0525(a.iw(), a.rw(), codes, 1, kSetLpu, st);
  ASSERT_EQ(st, 0);
  std::int32_t back[256];
  std::fill(back, back + 256, 7);
  LOA_0525(a.iw(), a.rw(), back, 2, kSetLpu, st);
  EXPECT_TRUE(std::equal(codes, codes + 256, back));
  EXPECT_EQ(printed(), "GWF binary 2.1\nGWF binary 2.1\n");
  LOA_0525(a.iw(), a.rw(), back, 3, kSetLpu, st);
  EXPECT_EQ(st, -1);
  EXPECT_NE(printed().find("*** ERROR IN LOA_0525 ***"), std::string::npos);
}

}  // namespace
}  // namespace zanto
