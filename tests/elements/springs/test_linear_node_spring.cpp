// Spring model 10, the linear node spring to ground: its record at
// initiation, the diagonal stiffness, the forces k_i (u_i - u0_i) of the
// node's global displacements, the final update, and the law's refusal of
// an unknown instruction.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "elements/springs/linear_node_spring.h"
#include "elements/springs/spring_models.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

// Element 2 on node 3; material 2 holds the spring code and k1..k6.
struct LinearNodeSpringModel {
  // Words per material in tmapa, so material 2 starts at index 10 with its code and k1..k6 follow
  // at 11 to 16.
  static constexpr int kMx = 10;
  // The tables count from 1: element 2 owns positions 3 up to, but not including, 4 of mnpc, which
  // is the single entry node 3.
  std::vector<std::int32_t> mnpc{1, 2, 3}, mpmnpc{1, 3, 4}, melmat{1, 2};
  std::vector<double> tcoord{0, 0, 0, 1, 1, 1, 5.0, 6.0, 7.0};
  std::vector<double> tmapa = std::vector<double>(2 * kMx, 0.0);
  std::vector<double> trot = std::vector<double>(18, 0.0);
  // The fill of -3.0 is a value no check expects, so a checked word that initiation leaves
  // unwritten fails its test.
  std::vector<double> hist = std::vector<double>(89, -3.0);
  std::vector<double> u = std::vector<double>(18, 0.0);
  LinearNodeSpringModel(double code, std::array<double, 6> k) {
    tmapa[kMx] = code;
    for (int i = 0; i < 6; ++i) tmapa[kMx + 1 + i] = k[i];
    // Nine values per element, so element 2's begin at index 9; they must turn up in words 22 to
    // 30 of the record.
    for (int c = 0; c < 9; ++c) trot[9 + c] = 0.5 + c;
  }
  void init(int& ierr) {
    Spring_x10_0(2, hist.data(), 89, mnpc.data(), mpmnpc.data(), tcoord.data(), tmapa.data(), kMx,
                 melmat.data(), trot.data(), kUnitTerminalOut, ierr);
  }
};

using LinearNodeSpring = TerminalTest;

TEST_F(LinearNodeSpring, RecordAtInitiation) {
  LinearNodeSpringModel m(1.2, {1, 2, 3, 4, 5, 6});
  int ierr = 0;
  m.init(ierr);
  ASSERT_EQ(ierr, 0);
  // Reads the record by its word number, counted from 1, while the other test indexes hist from 0:
  // word 42 here is hist[41] there.
  const auto w = [&](int k) { return m.hist[k - 1]; };
  EXPECT_EQ(w(1), 89.0);
  // Words 2 to 11 hold the first word of each block. The two entries of 90 lie one past the
  // 89-word record, so nothing is stored there.
  const double starts[] = {12, 42, 48, 54, 60, 66, 72, 78, 90, 90};
  for (int b = 0; b < 10; ++b) EXPECT_EQ(w(2 + b), starts[b]);
  EXPECT_EQ(w(12), 1.0);  // the code, rounded
  for (int i = 0; i < 6; ++i) EXPECT_EQ(w(13 + i), i + 1.0);
  EXPECT_EQ(w(19), 5.0);
  EXPECT_EQ(w(21), 7.0);
  for (int c = 0; c < 9; ++c) EXPECT_EQ(w(22 + c), 0.5 + c);
  for (int k = 42; k <= 89; ++k) EXPECT_EQ(w(k), 0.0) << k;
  EXPECT_EQ(printed(), "");
}

TEST_F(LinearNodeSpring, ResistsOnlyTheDofsWithStiffness) {
  struct Case {
    const char* name;
    double code;
    std::array<double, 6> k;
  };
  const Case cases[] = {
      {"k on dof 1 only", 1.0, {250.0, 0, 0, 0, 0, 0}},
      {"all six", 1.0, {1, 2, 3, 4, 5, 6}},
      // Another code: forces without stiffness.
      {"code 2", 2.0, {250.0, 0, 0, 7.0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LinearNodeSpringModel m(c.code, c.k);
    int ierr = 0;
    m.init(ierr);
    // Filled with -1 so that a zero found later was written by the routine, not left over from the
    // allocation.
    std::vector<double> ek(36, -1.0), fe(6, -1.0);
    Spring_x10_1(2, m.hist.data(), ek.data(), 0, m.mnpc.data(), m.mpmnpc.data(), m.u.data(),
                 kUnitTerminalOut, ierr);
    // With code 2 even the diagonal must be zero, yet the forces below still follow k: 250 * 0.01
    // = 2.5 on dof 1 and 7 * 0.04 = 0.28 on dof 4.
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j)
        EXPECT_EQ(ek[6 * j + i], i == j && c.code == 1.0 ? c.k[i] : 0.0) << i << " " << j;
    // Node 3's displacements; node 2's must not count.
    for (int i = 0; i < 6; ++i) {
      m.u[12 + i] = 0.01 * (i + 1);
      m.u[6 + i] = 9.0;
    }
    Spring_x10_2(2, m.hist.data(), fe.data(), 1, m.mnpc.data(), m.mpmnpc.data(), nullptr,
                 m.u.data(), kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    for (int i = 0; i < 6; ++i) {
      EXPECT_DOUBLE_EQ(fe[i], c.k[i] * 0.01 * (i + 1)) << i;
      EXPECT_EQ(m.hist[41 + i], fe[i]);
      EXPECT_EQ(m.hist[47 + i], 0.0);  // committed only at the final update
    }
    // Linear without history: twice the displacement, twice the force.
    for (int i = 0; i < 6; ++i) m.u[12 + i] *= 2.0;
    Spring_x10_2(2, m.hist.data(), fe.data(), 2, m.mnpc.data(), m.mpmnpc.data(), nullptr,
                 m.u.data(), kUnitTerminalOut, ierr);
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(fe[i], c.k[i] * 0.02 * (i + 1));
    // Distinct marks in words 54 to 59 and 78 to 83 show that the final update copies each group
    // six words up, as it does the forces from 42 to 48.
    for (int k = 0; k < 6; ++k) {
      m.hist[53 + k] = 10.0 + k;
      m.hist[77 + k] = 20.0 + k;
    }
    Spring_x10_3(m.hist.data(), kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    for (int k = 0; k < 6; ++k) {
      EXPECT_EQ(m.hist[47 + k], fe[k]);
      EXPECT_EQ(m.hist[59 + k], 10.0 + k);
      EXPECT_EQ(m.hist[83 + k], 20.0 + k);
    }
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(LinearNodeSpring, LawRefusesAnUnknownInstruction) {
  const double k[6] = {1, 1, 1, 1, 1, 1}, zero[6] = {};
  // Left unset, since only the returned status is checked here.
  double em[36], f[6];
  for (const char* instr : {"INI", "STF", "UPD"}) {
    int ierr = 0;
    Spring_x10_Law(instr, 6, 1, k, zero, zero, zero, zero, em, f, zero, zero, zero, 0,
                   kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0) << instr;
  }
  // A fresh zero status, so the -1 can only come from the refused call.
  int ierr = 0;
  Spring_x10_Law("XYZ", 6, 1, k, zero, zero, zero, zero, em, f, zero, zero, zero, 0,
                 kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
}

}  // namespace
}  // namespace zanto
