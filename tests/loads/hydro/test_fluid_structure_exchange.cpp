// The exchange with an outside fluid solver (load type 10): node forces read
// from the force file as load increments, node displacements written at
// each step, the surface exchange tying a fluid surface to the beams, and
// the message interface's test-signal receive.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "loads/environment/environmental_options.h"
#include "loads/hydro/fluid_structure_coupling.h"
#include "loads/hydro/hydro_case_routines.h"
#include "loads/waves/later_wave_routines.h"
#include "loads/waves/special_data_generation.h"
#include "platform/units.h"
#include "support/print_file.h"
#include "support/terminal_capture.h"

namespace fs = std::filesystem;

namespace zanto {
namespace {

constexpr int kExchangePrint = 33;
constexpr int kForceUnit = 66, kDispUnit = 67, kSurfUnit = 68;

class FluidExchange : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zanto_fsx_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    old_prefix_ = file_prefix();
    set_unopened_prefix((dir_ / "job").string());
    OpenSpec s;
    s.file = (dir_ / "print.out").string();
    ASSERT_EQ(unit_open(kExchangePrint, s), 0);
  }
  void TearDown() override {
    for (int u : {kExchangePrint, kForceUnit, kDispUnit, kSurfUnit}) unit_close(u);
    set_unopened_prefix(old_prefix_);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  void write(const fs::path& p, const std::string& text) {
    std::ofstream out(p);
    out << text;
  }
  std::string print_file() { return print_file_since(kExchangePrint, dir_ / "print.out", seen_); }
  // A node-exchange record (kind 1, mode `mode`) for nnp nodes: W(8) = 0, so
  // the special data start at word 9 with the units 66, 67, 68 behind it.
  std::vector<double> node_record(int nnp, int mode = 0, double type = 10, double kind = 1) {
    return {type, 1, double(nnp), kind, double(mode), 0, 0, 0, 10, kForceUnit, kDispUnit, kSurfUnit};
  }

  fs::path dir_;
  std::string old_prefix_;
  std::size_t seen_ = 0;
  TerminalCapture terminal_;
};

TEST_F(FluidExchange, ForcesComeInAsIncrementsOfTheTotals) {
  // The force file of the unopened unit 66: "<prefix>_unit66.txt".
  const fs::path forces = dir_ / "job_unit66.txt";
  const std::vector<double> rec = node_record(2);
  std::vector<double> rinc(12, 0.0), rtot(12, 0.0);
  auto exchange = [&](double t) {
    int iend = 5, ierr = 0;
    double dt = -1.0;
    LOAD10_1(iend, dt, t, rec.data(), rinc.data(), rtot.data(), 2, nullptr, kExchangePrint, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(dt, t);  // the exchanged time is the analysis time
    return ierr;
  };
  write(forces, "1 2 3 4 5 6\n7.5, 8 9 10 11 12\n");
  exchange(0.5);
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(rinc[k], k + 1.0);  // the first exchange: the full totals
    EXPECT_EQ(rtot[k], k + 1.0);
  }
  EXPECT_EQ(rinc[6], 7.5);
  // The same totals again: zero increments.
  exchange(1.0);
  for (double v : rinc) EXPECT_EQ(v, 0.0);
  // New totals: their difference.
  write(forces, "2 2 3 4 5 6\n7.5 8 9 10 11 20\n");
  exchange(1.5);
  EXPECT_EQ(rinc[0], 1.0);
  EXPECT_EQ(rinc[11], 8.0);
  EXPECT_EQ(rtot[11], 20.0);
  const std::string out = terminal_.take();
  EXPECT_NE(out.find("Forces:   1.000E+00   2.000E+00"), std::string::npos) << out;
  EXPECT_NE(out.find(" Reading Forces completed "), std::string::npos) << out;
  EXPECT_EQ(print_file(), "");
}

TEST_F(FluidExchange, RecordsOfAnotherTypeOrKindAreRefused) {
  struct Case {
    double type, kind;
  };
  const Case cases[] = {{1, 1}, {10, 2}, {5, 1}};
  for (const Case& c : cases) {
    const std::vector<double> rec = node_record(1, 0, c.type, c.kind);
    std::vector<double> rinc(6, 0.0), rtot(6, 0.0);
    int iend = 0, ierr = 0;
    double dt = 0.0;
    LOAD10_1(iend, dt, 1.0, rec.data(), rinc.data(), rtot.data(), 1, nullptr, kExchangePrint, ierr);
    EXPECT_EQ(ierr, -1) << c.type << " " << c.kind;
    EXPECT_NE(print_file().find("*** ERROR IN LOAD10_1 ***"), std::string::npos);
  }
}

TEST_F(FluidExchange, AMissingForceFileNamesTheUnitAndTheFile) {
  const std::vector<double> rec = node_record(1);
  std::vector<double> rinc(6, 0.0), rtot(6, 0.0);
  int iend = 0, ierr = 0;
  double dt = 0.0;
  LOAD10_1(iend, dt, 1.0, rec.data(), rinc.data(), rtot.data(), 1, nullptr, kExchangePrint, ierr);
  EXPECT_EQ(ierr, -1);
  const std::string out = print_file();
  EXPECT_NE(out.find("*** ERROR IN FSI1F01 ***"), std::string::npos) << out;
  EXPECT_NE(out.find("Read error on unit   66, file: " + (dir_ / "job_unit66.txt").string()),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("*** ERROR IN LOAD10_1 ***"), std::string::npos) << out;
  // A force file with too few values for its nodes fails the same way.
  write(dir_ / "job_unit66.txt", "1 2 3\n");
  ierr = 0;
  LOAD10_1(iend, dt, 1.0, rec.data(), rinc.data(), rtot.data(), 1, nullptr, kExchangePrint, ierr);
  EXPECT_EQ(ierr, -1);
}

TEST_F(FluidExchange, DisplacementIncrementsAreAppendedEveryStep) {
  std::vector<double> rec = node_record(2);
  std::vector<double> u(12, 9.0), du = {1, -2, 0.5, 0, 0, 0.125, 3, 4, 5, 6, 7, 8};
  for (int step = 0; step < 2; ++step) {
    int ierr = 0;
    FSID00(rec.data(), u.data(), du.data(), nullptr, nullptr, kExchangePrint, ierr);
    ASSERT_EQ(ierr, 0);
  }
  unit_flush(kDispUnit);
  const std::vector<std::string> lines = lines_of(dir_ / "job_unit67.txt");
  ASSERT_EQ(lines.size(), 4u);  // two nodes, two steps
  EXPECT_EQ(lines[0], "      1.00000     -2.00000      0.50000      0.00000      0.00000      0.12500");
  EXPECT_EQ(lines[3], "      3.00000      4.00000      5.00000      6.00000      7.00000      8.00000");
  EXPECT_EQ(lines[2], lines[0]);
  EXPECT_NE(terminal_.take().find(" Writing Displacement completed "), std::string::npos);
}

TEST_F(FluidExchange, SurfaceValuesGoSixToARecord) {
  const double v[7] = {1.5, -2.0, 1e-21, 0.0, 12345.678, 3e-5, -7.0};
  int st = 0;
  XWRI03(v, 7, kSurfUnit, st);
  EXPECT_EQ(st, 0);
  unit_flush(kSurfUnit);
  const std::vector<std::string> lines = lines_of(dir_ / "job_unit68.txt");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], " 1.50000E+00-2.00000E+00 0.00000E+00 0.00000E+00 1.23457E+04 3.00000E-05");
  EXPECT_EQ(lines[1], "-7.00000E+00");
  XWRI03(v, 0, kSurfUnit, st);
  EXPECT_EQ(st, -1);
  EXPECT_NE(print_file_since(kUnitPrint, dir_ / "job_unit17.txt", seen_).find("*** ERROR IN XWRI03 ***"),
            std::string::npos);
}

TEST_F(FluidExchange, PositionOutsideTheBeamIsReported) {
  struct Case {
    double xi;
    bool ok;
  };
  const Case cases[] = {{-0.05, true}, {1.05, true}, {0.5, true}, {1.06, false}, {-0.2, false}};
  for (const Case& c : cases) {
    int st = 0;
    FSII05(c.xi, kExchangePrint, st);
    EXPECT_EQ(st, c.ok ? 0 : -1) << c.xi;
    const std::string out = print_file();
    if (c.ok) {
      EXPECT_EQ(out, "") << c.xi;
    } else {
      EXPECT_NE(out.find("*** ERROR IN FSII05 ***\n   Distance from beam_end to load\n"
                         "   is greater than the beam_length\n   or negative !!!\n"
                         "   Distance from beam end ( x/L ) :"),
                std::string::npos)
          << out;
    }
  }
}

TEST_F(FluidExchange, TestSignalReceiveGivesHarmonicForces) {
  // T = 8, a = (1, 2, 3), b = (10, 20, 30); at t = 2, s = sin(pi/2) = 1.
  write(dir_ / "job_unit68.txt", "8.0 1 2 3 10 20 30\n");
  std::vector<double> rinc(12, 0.0), rtot(12, 0.0);
  int stop = 7, ierr = 0;
  double t = 2.0;
  FSI1F01(rinc.data(), rtot.data(), 2, 2, stop, t, kForceUnit, kExchangePrint, ierr);
  ASSERT_EQ(ierr, 0);
  const double s = std::sin(6.28318 * 2.0 / 8.0);
  EXPECT_NEAR(rinc[0], 1 * s + 10, 1e-12);
  EXPECT_NEAR(rinc[2], 3 * s + 30, 1e-12);
  EXPECT_NEAR(rinc[8], 3 * s + 30, 1e-12);
  EXPECT_EQ(rinc[3], 0.0);  // moments are not received
  // The zeroed header gives no time and no stop.
  EXPECT_EQ(t, 0.0);
  EXPECT_EQ(stop, 0);
}

// Surface exchange: a beam from (0, 0, 0) to (10, 0, 0) (element 1) and a
// spring (element 2). Part 1 of the surface (element 1) has nodes 1..3 at
// x = 0, 5, 10 beside the beam, part 2 (element 2) nodes 4..6.
TEST_F(FluidExchange, SurfaceNodesFollowTheBeamAndNotOtherElements) {
  write(dir_ / "surface.geo",
        "2 6 2 6\n1 1 2 2\n"
        "0 1 0  5 1 0  10 -1 0  0 5 0  1 5 0  2 5 0\n"
        "1 2 -3 4 5 -6\n");
  OpenSpec g;
  g.file = (dir_ / "surface.geo").string();
  g.status = OpenStatus::Old;
  ASSERT_EQ(unit_open(kForceUnit, g), 0);
  // The record: W(4) = 2 (surface), W(8) = 0 so the special data start at
  // word 9 and the coupling store at word 10.
  std::vector<double> rec(10 + 20000, 0.0);
  rec[0] = 10, rec[1] = 2, rec[2] = 3, rec[3] = 2;
  rec[8] = 20000;
  auto* area = reinterpret_cast<std::int32_t*>(&rec[9]);
  int st = 0;
  AROPEN(area, 40000, "      ", 6, 30, 1, kExchangePrint, st);
  ASSERT_EQ(st, 0);
  const std::int32_t ctx[5] = {5, 6, kForceUnit, kDispUnit, kSurfUnit};
  FSIOPN(area, 2, 3, ctx, kExchangePrint, st);
  ASSERT_EQ(st, 0) << print_file();
  // The coupling geometry: node 3 is the spring's free end.
  const std::vector<double> tcoord = {0, 0, 0, 10, 0, 0, 20, 0, 0};
  const std::vector<std::int32_t> mnpc = {1, 2, 2, 3}, mpmnpc = {1, 3, 5}, melloc = {0, 0};
  const std::vector<std::int32_t> meltyp = {15, 18}, melecc = {0, 0, 0, 0};
  const std::vector<double> zloc = {0, 0, 0}, ecc(9, 0.0);
  FSII10(2, mnpc.data(), mpmnpc.data(), melloc.data(), zloc.data(), meltyp.data(), tcoord.data(),
         melecc.data(), ecc.data(), rec.data(), kExchangePrint, st);
  ASSERT_EQ(st, 0) << print_file();
  // Displacements: node 1 (1, 2, 3), node 2 (3, 4, 5), node 3 (100, ...).
  std::vector<double> u(18, 0.0);
  const double n1[3] = {1, 2, 3}, n2[3] = {3, 4, 5};
  for (int c = 0; c < 3; ++c) u[c] = n1[c], u[6 + c] = n2[c], u[12 + c] = 100.0;
  u[3] = 50.0;  // a rotation of node 1 moves no surface node
  int ierr = 0;
  FSID00(rec.data(), u.data(), u.data(), nullptr, nullptr, kExchangePrint, ierr);
  ASSERT_EQ(ierr, 0) << print_file();
  unit_flush(kSurfUnit);
  const std::vector<std::string> lines = lines_of(dir_ / "job_unit68.txt");
  ASSERT_EQ(lines.size(), 3u);  // 18 values
  // Node 1 at x/L = 0, node 2 at 0.5, node 3 at 1; nodes 4..6 (spring): 0.
  EXPECT_EQ(lines[0], " 1.00000E+00 2.00000E+00 3.00000E+00 2.00000E+00 3.00000E+00 4.00000E+00");
  EXPECT_EQ(lines[1], " 3.00000E+00 4.00000E+00 5.00000E+00 0.00000E+00 0.00000E+00 0.00000E+00");
  EXPECT_EQ(lines[2], " 0.00000E+00 0.00000E+00 0.00000E+00 0.00000E+00 0.00000E+00 0.00000E+00");
}

TEST(FluidExchangeOrientation, RowsOfTheFirstElementMoveUpByOne) {
  // Node 1 carries element 2 first, node 2 no element: its orientation
  // stays zero. T of element 2 (column-major) has rows r1, r2, r3.
  const double trot[18] = {0, 0, 0, 0, 0, 0, 0, 0, 0,  // element 1 (unused)
                           1, 4, 7, 2, 5, 8, 3, 6, 9};  // rows (1 2 3) (4 5 6) (7 8 9)
  const std::int32_t melnp[4] = {2, 1, 0, 0};            // two slots a node
  std::vector<double> tnrot(36, 5.0);
  FSI_IniRot(2, 2, melnp, trot, tnrot.data());
  // P T, column-major: rows (4 5 6) (7 8 9) (1 2 3).
  const double want[9] = {4, 7, 1, 5, 8, 2, 6, 9, 3};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(tnrot[18 + k], want[k]) << k;
  for (int k = 27; k < 36; ++k) EXPECT_EQ(tnrot[k], 0.0) << k;
  EXPECT_EQ(tnrot[0], 5.0);  // the node rotations themselves are left alone
}

}  // namespace
}  // namespace zanto
