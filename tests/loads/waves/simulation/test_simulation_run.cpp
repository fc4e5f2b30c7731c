// The simulation run of the irregular-wave table: parameter defaults and the
// parameter file, the records of points and grid nodes on ".irrwav1", and
// the simulated series against the linear regular wave computed here.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/work_array_store.h"
#include "loads/waves/simulation/simulation_run.h"
#include "data/raf/results_file.h"
#include "platform/units.h"
#include "support/print_file.h"

namespace zanto {
namespace {

double run_wave_k(double w, double h) {
  double lo = 1e-9, hi = 10.0;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (w * w - 9.81 * mid * std::tanh(mid * h) > 0 ? lo : hi) = mid;
  }
  return lo;
}

TEST(WaveSimRun, ParameterFileOverDefaults) {
  const std::filesystem::path file =
      std::filesystem::path(::testing::TempDir()) / ("zanto_wsparams_" + std::to_string(::getpid()));
  {
    std::ofstream out(file);
    out << "' wave simulation parameters\nitd 1\nexpon 4\n3 nw\nnw 250.6\nhs\n";
  }
  std::vector<std::int32_t> store(310, 0);
  int ierr = 0;
  STROPN(store.data(), 310, 1, 1, kUnitPrint, ierr);
  OpenSpec spec;
  spec.file = file.string();
  spec.status = OpenStatus::Old;
  const int unit = 41;
  ASSERT_EQ(unit_open(unit, spec), 0);
  int status = 0;
  WavKin_Input(store.data(), unit, kUnitPrint, status);
  unit_close(unit);
  std::filesystem::remove(file);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(GTSTRU(store.data(), "ITD", kUnitPrint, ierr), 1);
  EXPECT_FLOAT_EQ(GTTSTR(store.data(), "EXPON", kUnitPrint, ierr), 4.0);
  EXPECT_EQ(GTSTRU(store.data(), "NW", kUnitPrint, ierr), 251);  // nearest integer
  // Defaults of what the file leaves alone.
  EXPECT_EQ(GTSTRU(store.data(), "IEXCOD", kUnitPrint, ierr), 6);
  EXPECT_EQ(GTSTRU(store.data(), "ND", kUnitPrint, ierr), 100);
  EXPECT_EQ(GTSTRU(store.data(), "NTSNO", kUnitPrint, ierr), 1);
  EXPECT_FLOAT_EQ(GTTSTR(store.data(), "FLOW", kUnitPrint, ierr), 0.03);
  EXPECT_FLOAT_EQ(GTTSTR(store.data(), "ZCUT", kUnitPrint, ierr), 100.0);
  EXPECT_FLOAT_EQ(GTTSTR(store.data(), "SEACOR", kUnitPrint, ierr), 1.0);
}

// The simulation's set on a block of its own.
struct SimulationSet {
  std::vector<double> mem = std::vector<double>(400000, 0.0);
  std::int32_t* iw() { return reinterpret_cast<std::int32_t*>(mem.data()); }
  SimulationSet() {
    std::int32_t err = 0;
    DMSOPN_32(iw(), 800000, -40, 0, 0, err);
    ARINIT(iw(), std::span<const std::string_view>{}, 8, 30, 1, 0, err);
    EXPECT_EQ(err, 0);
  }
  const float* sp(const char* name) {
    std::int32_t e = 0;
    return reinterpret_cast<const float*>(iw() + (ARGTIP(iw(), name, 0, e) - 1));
  }
};

TEST(WaveSimRun, PointAndGridRecordsOfARegularWave) {
  // 100 points, 30 a record: records of 30, 30, 30 and 10 points; 33 x 33
  // grid nodes over 4 records: 273 a record.
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir());
  const std::string tag = "zanto_wsrun_" + std::to_string(::getpid());
  const std::filesystem::path params = dir / (tag + ".par");
  {
    std::ofstream out(params);
    out << "its 6\niexcod 12\nwper 10\nampl 0.1\nphase 0\nitd 1\nexpon 4\nnp 8\n";
  }
  std::istringstream answer(params.string() + "\n");
  std::ostringstream terminal;
  set_terminal_streams(&answer, &terminal);
  TemporaryPrintFile print("wsrun");

  const std::string prefix = (dir / tag).string();
  std::vector<std::int32_t> icrpre(255, ' ');
  for (std::size_t i = 0; i < prefix.size() && i < 255; ++i) icrpre[i] = prefix[i];
  const int np = 256, niptot = 100;
  std::vector<float> cooirr(3 * niptot);
  for (int p = 0; p < niptot; ++p) {
    cooirr[3 * p] = static_cast<float>(p);
    cooirr[3 * p + 1] = 5.0f;
    cooirr[3 * p + 2] = -10.0f - 0.1f * p;
  }
  const float wavdat[4] = {0, 0, 0, 100.0f};
  const float centre[3] = {10.0f, -4.0f, 0.0f};
  SimulationSet set;
  int nrec = 0, ngridloc = 0, status = 9;
  LoaI07b(set.iw(), set.mem.data(), icrpre.data(), 1, 4, niptot, 30, np, 2.0f, 8.0f, 0.0f, 0.5f,
          30.0f, 0.0f, 60.0f, nrec, wavdat, cooirr.data(), 1089, ngridloc, centre, 42, kUnitPrint,
          status);
  unit_flush(kUnitTerminalOut);
  set_terminal_streams(nullptr, nullptr);
  EXPECT_EQ(status, 0) << print.text();
  EXPECT_EQ(nrec, 4);
  EXPECT_EQ(ngridloc, 273);
  EXPECT_NE(terminal.str().find("Give IrrWave Input File Name      :  "), std::string::npos);
  EXPECT_NE(terminal.str().find("Opening temporary file                : " + prefix + ".irrwav1"),
            std::string::npos);
  EXPECT_NE(terminal.str().find("Creating Temporary Wave Kinematics completed "), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(prefix + ".irrwav1")) << terminal.str();

  // The load case's values win over the file (NP 8 there); the file's own stay.
  std::int32_t e = 0;
  const std::int32_t* st = int_array_at(set.iw(), "MSTRU", 0, e);
  int ierr = 0;
  EXPECT_EQ(GTSTRU(st, "NP", 0, ierr), np);
  EXPECT_EQ(GTSTRU(st, "ITD", 0, ierr), 1);
  EXPECT_FLOAT_EQ(GTTSTR(st, "EXPON", 0, ierr), 4.0);
  EXPECT_EQ(GTSTRU(st, "IRAN", 0, ierr), 0);

  // The last records in memory: the elevation of grid node 1089 (column
  // 270) at x = 60, y = 46, and point 100 (column 10) with its velocities.
  // Linear wave of amplitude 0.1 m, period 10 s, direction 30 degrees in
  // 60 m of water: eta = a sin(w t - k (x cos b + y sin b)); the second-
  // order parts are below 1 % at this steepness.
  const double w = 2 * M_PI / 10.0, k = run_wave_k(w, 60.0), b = M_PI / 6;
  const float* elv = set.sp("ELVSCR");
  const float* scra = set.sp("SCRA");
  for (int kk = 0; kk < np; kk += 13) {
    const double t = 0.5 * kk;
    const double eta = 0.1 * std::sin(w * t - k * (60.0 * std::cos(b) + 46.0 * std::sin(b)));
    EXPECT_NEAR(elv[kk + np * 269], eta, 2e-3) << kk;
    const double psi = w * t - k * (99.0 * std::cos(b) + 5.0 * std::sin(b));
    const double z = -10.0 - 9.9;
    const double u = 0.1 * w * std::cosh(k * (z + 60)) / std::sinh(k * 60) * std::sin(psi);
    EXPECT_NEAR(scra[0 + 6 * kk + 6 * np * 9], u * std::cos(b), 2e-3) << kk;
    EXPECT_NEAR(scra[1 + 6 * kk + 6 * np * 9], u * std::sin(b), 2e-3) << kk;
  }
  std::int32_t closed = 0;
  RAFCLS(42, closed);
  std::filesystem::remove(prefix + ".irrwav1");
  std::filesystem::remove(params);
}

}  // namespace
}  // namespace zanto
