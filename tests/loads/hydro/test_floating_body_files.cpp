// Data of the one-node floating body: the impulse-response and excitation
// files from tiny fixtures written by the test, the refusals of the
// excitation reader, the wave components, the user tables and the gathered
// velocity histories.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "loads/hydro/floating_body_files.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kBodyFileUnit = 41;

class FloatingBodyFiles : public TerminalTest {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           (std::string("zanto_body_") +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string prefix() const { return "  " + (dir_ / "body").string() + "   "; }
  void write(const std::string& suffix, const std::string& text) {
    std::ofstream((dir_ / "body").string() + suffix) << text;
  }
  std::filesystem::path dir_;
};

// Record t of the IRF fixture: K(i, j) = 1000 t + 10 i + j.
double irf_value(int t, int i, int j) { return 1000.0 * t + 10.0 * i + j; }

TEST_F(FloatingBodyFiles, ImpulseResponseRecords) {
  // 200 records; record 2 spans three lines (12 numbers each). The count is
  // 200, the store 7200 words, each matrix turned to column order.
  std::string text;
  for (int t = 1; t <= 200; ++t) {
    for (int i = 1; i <= 6; ++i) {
      for (int j = 1; j <= 6; ++j) {
        text += std::to_string(irf_value(t, i, j)) + " ";
        if (t == 2 && (6 * (i - 1) + j) % 12 == 0) text += "\n";
      }
    }
    if (t != 2) text += "\n";
  }
  write(".irf", text);
  int nirf = -1, ierr = 0;
  IRF_Read(1, 6, prefix(), nullptr, nirf, kBodyFileUnit, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(nirf, 200);
  std::vector<double> rirf(36 * nirf, 0.0);
  IRF_Read(0, 6, prefix(), rirf.data(), nirf, kBodyFileUnit, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(rirf.size(), 7200u);
  for (int t : {1, 2, 3, 200}) {
    for (int i = 1; i <= 6; ++i) {
      for (int j = 1; j <= 6; ++j) {
        EXPECT_EQ(rirf[36 * (t - 1) + 6 * (j - 1) + (i - 1)], irf_value(t, i, j)) << t;
      }
    }
  }
  // A count other than the one passed in fails.
  int wrong = 199;
  IRF_Read(0, 6, prefix(), rirf.data(), wrong, kBodyFileUnit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_FALSE(unit_is_open(kBodyFileUnit));
}

TEST_F(FloatingBodyFiles, ExcitationBlocks) {
  // 18 records: three blocks (periods 10, 8, 6 s; heading 30 degrees), one
  // record per dof. Modulus 2 i, phase 10 i degrees.
  std::string text;
  const double periods[3] = {10, 8, 6};
  for (int b = 0; b < 3; ++b) {
    for (int i = 1; i <= 6; ++i) {
      text += std::to_string(periods[b]) + " 30.0 " + std::to_string(i) + ".0 " +
              std::to_string(2.0 * i) + " " + std::to_string(10.0 * i) + " 0.5 -0.5\n";
    }
  }
  write(".3", text);
  int nxtf = 0, ierr = 0;
  XTF_Read(1, nxtf, 6, prefix(), nullptr, nullptr, nullptr, nullptr, kBodyFileUnit, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(nxtf, 3);
  std::vector<double> frq(3), amp(18), phs(18), theta(3);
  XTF_Read(0, nxtf, 6, prefix(), frq.data(), amp.data(), phs.data(), theta.data(),
           kBodyFileUnit, ierr);
  ASSERT_EQ(ierr, 0);
  for (int b = 0; b < 3; ++b) {
    EXPECT_DOUBLE_EQ(frq[b], 6.28318 / periods[b]);
    EXPECT_DOUBLE_EQ(theta[b], 30.0 * 3.14159 / 180.0);
    for (int i = 1; i <= 6; ++i) {
      EXPECT_NEAR(amp[6 * b + i - 1], 2.0 * i * 1025.0 * 9.81, 1e-9);
      EXPECT_NEAR(phs[6 * b + i - 1], 10.0 * i * 3.14159 / 180.0, 1e-12);
    }
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(FloatingBodyFiles, ExcitationRefusals) {
  // A dof index outside 1..6 would address another block's column, and a
  // block short of six records leaves dofs undefined: both refused, naming
  // the record. A missing file reports its open status.
  struct Case {
    const char* what;
    std::string text, detail;
  };
  std::string seven;
  for (int i = 1; i <= 7; ++i) {
    seven += "10 0 " + std::to_string(i == 4 ? 7 : (i - 1) % 6 + 1) + " 1 0 0 0\n";
  }
  std::string five;
  for (int i = 1; i <= 5; ++i) five += "10 0 " + std::to_string(i) + " 1 0 0 0\n";
  const Case cases[] = {
      {"dof 7", seven, "   Dof index out of range, record :        4\n"},
      {"five records", five, "   Incomplete block ends, record  :        5\n"},
  };
  for (const Case& c : cases) {
    write(".3", c.text);
    int nxtf = 0, ierr = 0;
    XTF_Read(1, nxtf, 6, prefix(), nullptr, nullptr, nullptr, nullptr, kBodyFileUnit, ierr);
    EXPECT_EQ(ierr, -1) << c.what;
    EXPECT_EQ(printed(), "*** ERROR IN XTF_Read ***\n" + c.detail) << c.what;
    EXPECT_FALSE(unit_is_open(kBodyFileUnit));
  }
  std::filesystem::remove((dir_ / "body").string() + ".irf");
  int nirf = 0, ierr = 0;
  IRF_Read(1, 6, prefix(), nullptr, nirf, kBodyFileUnit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(printed().find("Error Opening IRF File. Status = "), std::string::npos);
}

TEST(FloatingBodyWaves, ComponentsOfTheSea) {
  // A regular wave: one component, frequency 6.2831854 / period, direction
  // in radians, the deep-water wave number w^2 / g when the depth is large.
  std::vector<double> W = {1.0, 1.5, 8.0, 30.0, 0.25, 0.0, 1000.0, 0.0, 0.0, 0.0};
  int ierr = 0;
  EXPECT_EQ(LOA_0119(W.data(), kUnitTerminalOut, ierr), 1);
  int nfreq = 0;
  double amp[2], frq[2], ph[2], beta[2], k[2];
  LOA_1019(W.data(), nfreq, amp, frq, ph, beta, k, kUnitTerminalOut, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(nfreq, 1);
  EXPECT_EQ(amp[0], 1.5);
  EXPECT_DOUBLE_EQ(frq[0], 6.2831854 / 8.0);
  EXPECT_EQ(ph[0], 0.25);
  EXPECT_DOUBLE_EQ(beta[0], 30.0 * 3.1415927 / 180.0);
  EXPECT_NEAR(k[0], frq[0] * frq[0] / 9.81, 1e-3 * k[0]);
}

TEST(FloatingBodyWaves, RefusedTypesAndCounts) {
  TerminalCapture out;
  std::vector<double> W = {3.0, 1.5, 8.0, 30.0, 0.25, 0.0, 1000.0, 0.0, 0.0, 0.0};
  int ierr = 0;
  EXPECT_EQ(LOA_0119(W.data(), kUnitTerminalOut, ierr), 0);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(out.take(),
            "*** ERROR IN LOA_0119 ***\nIllegal Load Type      :          3\n");
  W[0] = 1.0;
  int nfreq = 2;
  double a[2], f[2], p[2], b[2], k[2];
  LOA_1019(W.data(), nfreq, a, f, p, b, k, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -2);
  EXPECT_EQ(out.take(), "*** ERROR IN LOA_1019 ***\nInput nFreq            :          2\n"
                        "Actual number of freq  :          1\n");
}

TEST(FloatingBodyTables, UserTriplesAndVelocityHistories) {
  const double triples[6] = {0.0, 1.0, 2.0, 0.5, 3.0, 4.0};
  double h33[4], h55[4], tlast = -1;
  UsrTab_Split(2, triples, h33, h55, tlast);
  EXPECT_EQ(tlast, 0.5);
  EXPECT_EQ(std::vector<double>(h33, h33 + 4), (std::vector<double>{0.0, 1.0, 0.5, 3.0}));
  EXPECT_EQ(std::vector<double>(h55, h55 + 4), (std::vector<double>{0.0, 2.0, 0.5, 4.0}));
  // Stored nodes 7 and 3, two points each: histvel(c, t, slot) = 100 slot +
  // 10 t + c. Element nodes (3, 7, 9): node 9 is not stored and gets zeros.
  const int nsto = 2;
  std::vector<double> histvel(6 * nsto * 2);
  for (int s = 1; s <= 2; ++s)
    for (int t = 1; t <= nsto; ++t)
      for (int c = 1; c <= 6; ++c) histvel[((s - 1) * nsto + (t - 1)) * 6 + c - 1] = 100 * s + 10 * t + c;
  const std::int32_t stored[2] = {7, 3}, nodes[3] = {3, 7, 9};
  std::vector<double> velh(6 * 3 * nsto, -1.0);
  HydBody_GetNod6(nsto, 2, stored, nodes, 3, histvel.data(), velh.data());
  for (int t = 1; t <= nsto; ++t) {
    for (int c = 1; c <= 6; ++c) {
      EXPECT_EQ(velh[((t - 1) * 3 + 0) * 6 + c - 1], 200 + 10 * t + c);
      EXPECT_EQ(velh[((t - 1) * 3 + 1) * 6 + c - 1], 100 + 10 * t + c);
      EXPECT_EQ(velh[((t - 1) * 3 + 2) * 6 + c - 1], 0.0);
    }
  }
}

}  // namespace
}  // namespace zanto
