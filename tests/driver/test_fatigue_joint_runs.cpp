// Runs of the program on decks with fatigue joints: the model input runs to
// its end, and the dynamic-result file (".dyn") holds the fatigue joints'
// records as the fatigue joint input built them: connections, joint types,
// geometry and the nominal-stress coefficients of the tube formulas. With
// capacity joints in the same deck each set keeps its own records.
//
// The leg of tests/fixtures/fatigue/: chord tubes 1.2 x 0.04 along z through
// node 2 (K joint: braces 4 to (6, 0, 0) and 5 to (6, 0, 12)) and node 3
// (Y joint: brace 6 to (-6, 0, 18)); braces 0.6 x 0.02, every brace at 45
// degrees to the chord; steel E 2.1e11, fy 3.55e8.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "support/program_run.h"
#include "support/results_file_reader.h"
#include "support/test_paths.h"
#include "support/file_contents.h"

namespace zanto {
namespace {

using namespace results_reader;

constexpr double kFy = 3.55e8, kE = 2.1e11;
constexpr double kChordD = 1.2, kChordT = 0.04, kBraceD = 0.6, kBraceT = 0.02;

// The joint records on the ".dyn" file, with the internal numbers of the
// model's nodes and elements from MNPEX and MELEX on the same file.
struct FileJoints {
  std::vector<i32> mjcd, mpmjcd, mptjpd, mnpex, melex, mpdynr, mdynr;
  std::vector<double> tjpd;
  int node(int external) const { return index_of(mnpex, external); }
  int element(int external) const { return index_of(melex, external); }
  // Value at position q (1-based) of the joint record of joint j.
  double value(int j, int q) const {
    return tjpd[static_cast<std::size_t>(mptjpd[static_cast<std::size_t>(j - 1)] + q - 2)];
  }
  int nb(int j) const { return static_cast<int>(value(j, 2)); }
  // Column c of brace row k, and joint value v, of joint j.
  double row(int j, int k, int c) const { return value(j, 3 + nb(j) + 40 * (k - 1) + c); }
  double joint(int j, int v) const { return value(j, 3 + nb(j) + 40 * nb(j) + v); }
  // The definition record of series k.
  std::vector<i32> series(int k) const {
    if (static_cast<std::size_t>(k) >= mpdynr.size()) return {};
    return {mdynr.begin() + (mpdynr[static_cast<std::size_t>(k - 1)] - 1),
            mdynr.begin() + (mpdynr[static_cast<std::size_t>(k)] - 1)};
  }
  // The ten words of connection c.
  std::vector<i32> connection(int c) const {
    const auto at = mjcd.begin() + (mpmjcd[static_cast<std::size_t>(c - 1)] - 1);
    return {at, at + 10};
  }

 private:
  static int index_of(const std::vector<i32>& v, int id) {
    for (std::size_t k = 0; k < v.size(); ++k)
      if (v[k] == id) return static_cast<int>(k + 1);
    return 0;
  }
};

// Pipe section measures by hand: area, elastic modulus pi (D^4 - d^4) /
// (32 D), second moment and plastic modulus (D^3 - d^3) / 6.
struct Tube {
  double area, modulus, inertia, plastic;
};
Tube tube(double dd, double t) {
  const double d = dd - 2.0 * t, pi = std::numbers::pi;
  const double d4 = std::pow(dd, 4) - std::pow(d, 4);
  return {pi / 4.0 * (dd * dd - d * d), pi * d4 / (32.0 * dd), pi * d4 / 64.0,
          (std::pow(dd, 3) - std::pow(d, 3)) / 6.0};
}

class FatigueJointRuns : public ProgramRunTest {
 protected:
  const std::string fixtures_ = std::string(ZANTO_FIXTURES) + "/fatigue/";

  ProgramRun run_leg(const std::string& structure) {
    return run("4", fixtures_ + "leg_control\n" + fixtures_ + structure + "\n\nrun\n");
  }
  FileJoints file_joints() {
    FileJoints j;
    const ResultsFile dyn(dir_ / "run.dyn");
    // No joints and no series: the run writes no such file.
    if (!dyn.readable()) return j;
    const Register reg(dyn);
    if (!reg.readable()) return j;
    j.mjcd = dyn.ints(reg.slot("MJCD", 0));
    j.mpmjcd = dyn.ints(reg.slot("MPMJCD", 0));
    j.mptjpd = dyn.ints(reg.slot("MPTJPD", 0));
    j.tjpd = stored_reals(dyn, reg.slot("TJPD", 0));
    j.mnpex = dyn.ints(reg.slot("MNPEX", 0));
    j.melex = dyn.ints(reg.slot("MELEX", 0));
    j.mpdynr = dyn.ints(reg.slot("MPDYNR", 0));
    j.mdynr = dyn.ints(reg.slot("MDYNR", 0));
    return j;
  }
  // Runs the leg with the deck of a fixture in which the record text `from`
  // is replaced by `to`.
  ProgramRun run_edited(const std::string& structure, const std::string& from,
                        const std::string& to) {
    std::ifstream in(fixtures_ + structure + ".fem");
    std::string deck = zanto::test::stream_contents(in);
    const std::size_t at = deck.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) deck.replace(at, from.size(), to);
    std::ofstream(dir_ / "edited.fem") << deck;
    return run("4", fixtures_ + "leg_control\n" + (dir_ / "edited").string() + "\n\nrun\n");
  }
  std::string file(const std::string& name) {
    std::ifstream in(dir_ / name);
    return zanto::test::stream_contents(in);
  }
};

// The values every brace of the leg has: its tube at the joint, 45 degrees
// to the chord, the brace steel, and the stress coefficients. Each brace's
// reference direction (none given, not vertical) is global z, which lies in
// the plane of brace and chord: seen along the brace, the chord points
// opposite to it (angle phi = pi), so s2 = s5 = cos(phi) / W = -1 / W and
// s3 = -s4 = sin(phi) / W = 0.
void expect_brace_row(const FileJoints& f, int j, int k, double code_type) {
  const Tube b = tube(kBraceD, kBraceT);
  const double rel = 1e-6;  // values stored in single precision
  SCOPED_TRACE("joint " + std::to_string(j) + " brace " + std::to_string(k));
  EXPECT_NEAR(f.row(j, k, 1), kBraceD, rel * kBraceD);
  EXPECT_NEAR(f.row(j, k, 2), kBraceT, rel * kBraceT);
  EXPECT_NEAR(f.row(j, k, 3), 1.5708 - std::numbers::pi / 4.0, 1e-5);
  EXPECT_NEAR(f.row(j, k, 8), kFy, rel * kFy);
  EXPECT_NEAR(f.row(j, k, 9), kE, rel * kE);
  EXPECT_NEAR(f.row(j, k, 10), 1.0 / b.area, rel / b.area);
  EXPECT_NEAR(f.row(j, k, 11), -1.0 / b.modulus, rel / b.modulus);
  EXPECT_NEAR(f.row(j, k, 12), 0.0, 1e-6 / b.modulus);
  EXPECT_NEAR(f.row(j, k, 13), 0.0, 1e-6 / b.modulus);
  EXPECT_NEAR(f.row(j, k, 14), -1.0 / b.modulus, rel / b.modulus);
  // No gap input for the pair.
  EXPECT_NEAR(f.row(j, k, 19), -9999.9, 1e-3);
  EXPECT_EQ(f.row(j, k, 30), code_type);
  // The footprint on the chord surface at 45 degrees: one chord radius
  // along the chord and one out from its axis, in the joint's plane.
  EXPECT_NEAR(std::abs(f.row(j, k, 4)), kChordD / 2.0, 1e-5);
  EXPECT_NEAR(f.row(j, k, 5), 0.0, 1e-5);
  EXPECT_NEAR(std::abs(f.row(j, k, 6)), kChordD / 2.0, 1e-5);
}

// Joint values of a joint on the 1.2 x 0.04 leg with chord-1 of length 6
// ending at the joint (end 2) and chord-2 starting there (end 1).
void expect_joint_values(const FileJoints& f, int j, int chord1, int chord2) {
  const Tube c = tube(kChordD, kChordT);
  const double rel = 1e-6;
  SCOPED_TRACE("joint " + std::to_string(j));
  EXPECT_NEAR(f.joint(j, 1), kChordD, rel * kChordD);
  EXPECT_NEAR(f.joint(j, 2), kChordT, rel * kChordT);
  EXPECT_NEAR(f.joint(j, 3), kFy, rel * kFy);
  EXPECT_NEAR(f.joint(j, 7), kFy * c.area, rel * kFy * c.area);
  EXPECT_NEAR(f.joint(j, 8), kFy * c.plastic, rel * kFy * c.plastic);
  EXPECT_EQ(f.joint(j, 9), chord1);
  EXPECT_NEAR(f.joint(j, 10), 1e-6, 1e-12);  // fy of 3.55e8: stresses in MPa
  EXPECT_EQ(f.joint(j, 11), chord2);
  EXPECT_NEAR(f.joint(j, 18), 12.0, 1e-5);
  EXPECT_NEAR(f.joint(j, 19), 0.7, 1e-6);
  EXPECT_EQ(f.joint(j, 20), 2.0);
  EXPECT_EQ(f.joint(j, 21), 1.0);
  // Chord coefficients: 1/A, and a unit vector across the chord over I.
  EXPECT_NEAR(f.joint(j, 22), 1.0 / c.area, rel / c.area);
  EXPECT_NEAR(std::hypot(f.joint(j, 23), f.joint(j, 24)) * c.inertia, 1.0, 1e-5);
}

TEST_F(FatigueJointRuns, KAndYFatigueJointsReachTheDynamicResultFile) {
  const ProgramRun r = run_leg("k_y_joint_structure");
  ASSERT_EQ(r.status, 0) << r.terminal << r.print_file;
  EXPECT_EQ(r.print_file.find("ERROR"), std::string::npos) << r.print_file;
  EXPECT_NE(r.print_file.find("A N A L Y S I S    C O M P L E T E D"), std::string::npos);
  const FileJoints f = file_joints();
  ASSERT_EQ(f.mpmjcd, (std::vector<i32>{1, 11, 21, 31}));
  ASSERT_EQ(f.mptjpd.size(), 3u);
  // Joint 1 at node 2: chord-1 is leg 1 (ending there), braces 4 and 5
  // starting there; joint 2 at node 3 with chord-1 leg 2 and brace 6.
  const int n2 = f.node(2), n3 = f.node(3);
  const int e1 = f.element(1), e2 = f.element(2), e3 = f.element(3);
  const int e4 = f.element(4), e5 = f.element(5), e6 = f.element(6);
  EXPECT_EQ(f.connection(1), (std::vector<i32>{1, n2, e4, 1, 1, 1, e1, 2, 0, 0}));
  EXPECT_EQ(f.connection(2), (std::vector<i32>{1, n2, e5, 2, 1, 1, e1, 2, 0, 0}));
  EXPECT_EQ(f.connection(3), (std::vector<i32>{2, n3, e6, 1, 1, 1, e2, 2, 0, 0}));
  // Record headers: kind 1, nb, 40 values a row, then the braces; each
  // joint takes 41 nb + 33 values.
  EXPECT_EQ(f.mptjpd, (std::vector<i32>{1, 116, 190}));
  EXPECT_EQ(f.value(1, 1), 1.0);
  EXPECT_EQ(f.nb(1), 2);
  EXPECT_EQ(f.value(1, 3), 40.0);
  EXPECT_EQ(f.value(1, 4), e4);
  EXPECT_EQ(f.value(1, 5), e5);
  EXPECT_EQ(f.nb(2), 1);
  EXPECT_EQ(f.value(2, 4), e6);
  // Both K braces have their footprints on one line along the chord: "K1"
  // (2); the single brace of node 3 is a "Y " (1).
  expect_brace_row(f, 1, 1, 2.0);
  expect_brace_row(f, 1, 2, 2.0);
  expect_brace_row(f, 2, 1, 1.0);
  // The two K footprints lie on either side of the brace crossing point,
  // one chord diameter apart.
  EXPECT_NEAR(std::abs(f.row(1, 1, 4) - f.row(1, 2, 4)), kChordD, 1e-5);
  expect_joint_values(f, 1, e1, e2);
  expect_joint_values(f, 2, e2, e3);
}

TEST_F(FatigueJointRuns, CapacityAndFatigueJointsKeepTheirOwnRecords) {
  const ProgramRun r = run_leg("capacity_and_fatigue_structure");
  ASSERT_EQ(r.status, 0) << r.terminal << r.print_file;
  EXPECT_EQ(r.print_file.find("ERROR"), std::string::npos) << r.print_file;
  EXPECT_NE(r.print_file.find("A N A L Y S I S    C O M P L E T E D"), std::string::npos);
  // The capacity joint at node 3: its brace 6 joins through a joint
  // element, and the joint is classified by its rule.
  EXPECT_NE(r.print_file.find("Rule: API RP2A-WSD"), std::string::npos) << r.print_file;
  EXPECT_NE(file("run_jntclass.jnt").find("API RP2A-WSD"), std::string::npos);
  // The file holds the fatigue K joint at node 2 alone, of code 2: its
  // connections name the braces themselves, and its brace rows carry the
  // stress coefficients (capacity joints carry none).
  const FileJoints f = file_joints();
  ASSERT_EQ(f.mpmjcd, (std::vector<i32>{1, 11, 21}));
  const int n2 = f.node(2), e1 = f.element(1), e2 = f.element(2);
  EXPECT_EQ(f.connection(1), (std::vector<i32>{1, n2, f.element(4), 1, 2, 1, e1, 2, 0, 0}));
  EXPECT_EQ(f.connection(2), (std::vector<i32>{1, n2, f.element(5), 2, 2, 1, e1, 2, 0, 0}));
  EXPECT_EQ(f.mptjpd, (std::vector<i32>{1, 116}));
  expect_brace_row(f, 1, 1, 2.0);
  expect_brace_row(f, 1, 2, 2.0);
  expect_joint_values(f, 1, e1, e2);
}

TEST_F(FatigueJointRuns, ACodeOnlyRecordNeitherHidesAJointNorLosesItsCode) {
  // One record names the K joint at node 2, a later one gives only a code:
  // the joint is built, and the code of the last record (2) is its code.
  const ProgramRun r = run_edited("k_y_joint_structure", "FATIGUE  1    1    2    3\n",
                                  "FATIGUE  1    1    2\nFATIGUE  2\n");
  ASSERT_EQ(r.status, 0) << r.terminal << r.print_file;
  EXPECT_EQ(r.print_file.find("ERROR"), std::string::npos) << r.print_file;
  const FileJoints f = file_joints();
  ASSERT_EQ(f.mpmjcd, (std::vector<i32>{1, 11, 21}));
  const int n2 = f.node(2), e1 = f.element(1), e2 = f.element(2);
  EXPECT_EQ(f.connection(1), (std::vector<i32>{1, n2, f.element(4), 1, 2, 1, e1, 2, 0, 0}));
  EXPECT_EQ(f.connection(2), (std::vector<i32>{1, n2, f.element(5), 2, 2, 1, e1, 2, 0, 0}));
  expect_brace_row(f, 1, 1, 2.0);
  expect_brace_row(f, 1, 2, 2.0);
  expect_joint_values(f, 1, e1, e2);
}

TEST_F(FatigueJointRuns, AFatigueRecordWithoutValuesIsRefused) {
  // A "FATIGUE" record with no value at all is refused whether it stands
  // alone or beside a record that names joint nodes, with the message of
  // the fatigue input, and the run ends with a failure status; a record of
  // a code alone is still accepted.
  const std::string refusal =
      "  *** ERROR IN Pro_Fatigue ***\n\n\n"
      "   Error during read of \"FATIGUE \" input \n"
      "   Too few parameters specified          :         -1\n";
  struct Case {
    const char* what;
    const char* records;
    bool refused;
  };
  const Case cases[] = {{"alone", "FATIGUE\n", true},
                        {"after a record of nodes", "FATIGUE  1    1    2    3\nFATIGUE\n", true},
                        {"a code alone", "FATIGUE  2\n", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ProgramRun r = run_edited("k_y_joint_structure", "FATIGUE  1    1    2    3\n", c.records);
    if (c.refused) {
      EXPECT_NE(r.status, 0) << r.terminal;
      EXPECT_NE(r.print_file.find(refusal), std::string::npos) << r.print_file;
    } else {
      EXPECT_EQ(r.status, 0) << r.terminal << r.print_file;
      EXPECT_EQ(r.print_file.find("ERROR"), std::string::npos) << r.print_file;
    }
  }
}

TEST_F(FatigueJointRuns, ANodeThatIsBothACapacityAndAFatigueJointRuns) {
  // The capacity joint at node 3 moves brace 6 onto a joint node of its
  // own; the fatigue joint there still names the brace as it met the leg,
  // and its force series take the brace's end at the joint.
  const ProgramRun r = run_edited("capacity_and_fatigue_structure", "FATIGUE  2    1    2\n",
                                  "FATIGUE  2    1    2    3\n");
  ASSERT_EQ(r.status, 0) << r.terminal << r.print_file;
  EXPECT_NE(r.print_file.find("A N A L Y S I S    C O M P L E T E D"), std::string::npos);
  const FileJoints f = file_joints();
  ASSERT_EQ(f.mpmjcd, (std::vector<i32>{1, 11, 21, 31}));
  const int e1 = f.element(1), e2 = f.element(2), e4 = f.element(4), e5 = f.element(5),
            e6 = f.element(6);
  EXPECT_EQ(f.connection(3), (std::vector<i32>{2, f.node(3), e6, 1, 2, 1, e2, 2, 0, 0}));
  expect_brace_row(f, 2, 1, 1.0);
  // Force series (kind 2, type 2) of each brace at its end at the joint,
  // and of each joint's chord-1 once, dofs 1, 5 and 6.
  std::vector<std::vector<i32>> expected;
  for (const auto& [id, e, end] :
       {std::tuple{4, e4, 1}, {1, e1, 2}, {5, e5, 1}, {6, e6, 1}, {2, e2, 2}})
    for (const i32 dof : {1, 5, 6}) expected.push_back({2, 2, id, e, end, dof});
  for (std::size_t k = 0; k < expected.size(); ++k)
    EXPECT_EQ(f.series(static_cast<int>(k + 1)), expected[k]) << "series " << k + 1;
}

}  // namespace
}  // namespace zanto

