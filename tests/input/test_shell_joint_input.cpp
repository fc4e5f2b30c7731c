// Shell joint records (SHELL, OVERLAP) and the element type remapping.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "input/shell_joint_input.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

// Input nodes 101..103 (a fourth slot, 104, is reserved for generated
// nodes and not searched); input elements 11..14.
class ShellJoints : public SizingDeck {
 protected:
  static constexpr int kMxBrace = 2;
  I mnpex = {101, 102, 103, 104};
  I melex = {11, 12, 13, 14, 15};
  int nshell = 2;
  I mchelm, mshebr, counter = I(kShellJointTable, 0), braces = I(kShellJointTable, 0);
  R shedat;

  int run(const std::string& deck, int nolgrp) {
    read(deck);
    mchelm.assign(3 * nshell, 0);
    shedat.assign(2 * nshell, 0.0);
    mshebr.assign(10 * kMxBrace * nshell, 0);
    int ierr = 0;
    PROSHE(rwa(), first(), last(), 3, mnpex.data(), 4, melex.data(), nshell, mchelm.data(),
           shedat.data(), mshebr.data(), nolgrp, kMxBrace, counter.data(), braces.data(), kPrint,
           ierr);
    return ierr;
  }
  // MSHEBR(s, g, w).
  int brace(int s, int g, int w) const {
    return mshebr[static_cast<std::size_t>(s - 1 + (g - 1) * nshell + (w - 1) * nshell * kMxBrace)];
  }
};

TEST_F(ShellJoints, JointsAndTheirOverlapGroups) {
  ASSERT_EQ(run("SHELL 102 11 12 1.5 0.04\nSHELL 103 13 14\n"
                "OVERLAP 102 13 14\nOVERLAP 103\nOVERLAP 102 14\n",
                3),
            0)
      << print_file();
  EXPECT_EQ(mchelm, (I{2, 3, 1, 3, 2, 4}));
  EXPECT_EQ(shedat, (R{1.5, -1.0, 0.04, -1.0}));
  EXPECT_EQ(counter[0], 2);
  EXPECT_EQ(counter[1], 1);
  EXPECT_EQ(brace(1, 1, 1), 2);
  EXPECT_EQ(brace(1, 1, 2), 3);
  EXPECT_EQ(brace(1, 1, 3), 4);
  EXPECT_EQ(brace(2, 1, 1), 0);  // a group of no braces
  EXPECT_EQ(brace(1, 2, 1), 1);
  EXPECT_EQ(brace(1, 2, 2), 4);
}

TEST_F(ShellJoints, BadRecordsAreRefused) {
  const std::string joints = "SHELL 102 11 12\nSHELL 103 13 14\n";
  const std::string shell_read = "\n\n   Error during read of \"SHELL  \" input \n";
  const std::string overlap_read = "\n\n   Error during read of \"OVERLAP\" input \n";
  // A refused record's refusal ends with its line.
  const auto at = [](int line) {
    return "      in line" + std::string(8 - std::to_string(line).size(), ' ') +
           std::to_string(line) + " of file deck.fem\n";
  };
  struct Case {
    std::string deck;
    int nolgrp;
    std::string report;
  } const cases[] = {
      {"SHELL 102 11 12\n", 0, "\n\n   Line(s) \"SHELL   \"  missing\n"},
      {"SHELL 102 11 12\nSHELL 104 13 14\n", 0,
       shell_read + "   Incorrect node for shell specification:          2\n"
                    "   Input node number (external no)       :        104\n" +
                      at(2)},
      {"SHELL 102 11 12\nSHELL 103 13 15\n", 0,
       shell_read + "   Incorrect chord-2 for shell specification:          2\n"
                    "   Input element number (external no)       :         15\n" +
                      at(2)},
      {"SHELL 102 19 12\n", 0,
       shell_read + "   Incorrect chord-1 for shell specification:          1\n"
                    "   Input element number (external no)       :         19\n" +
                      at(1)},
      {joints, 1, "\n\n   Line(s) \"OVERLAP \"  missing\n"},
      {joints + "OVERLAP 109 13\n", 1,
       overlap_read + "   Incorrect node for overlap specification:          1\n"
                      "   Input node number (external no)         :        109\n" +
                      at(3)},
      {joints + "OVERLAP 101 13\n", 1,
       overlap_read + "   Incorrect node     101 for overlap spec.:          1\n"
                      "   SHELL specification missing at the node.\n" +
                      at(3)},
      {joints + "OVERLAP 102 13 18\n", 1,
       overlap_read + "   Incorrect brace for overlap specification:          1\n"
                      "   Input brace number (external no)         :         18\n" +
                      at(3)},
      {joints + "OVERLAP 102 13 12\n", 1,
       overlap_read + "   Incorrect brace      12 for overlap spec.:          1\n"
                      "   The element is specified as chord for the same node\n" +
                      at(3)},
      // Beyond the room of the joint's groups and of one group.
      {joints + "OVERLAP 102\nOVERLAP 102\nOVERLAP 102\n", 3,
       overlap_read + "   Too many overlap groups at the node      :          3\n"
                      "   Largest number of groups at one node     :          2\n" +
                      at(5)},
      {joints + "OVERLAP 102 13 13 13 13 13 13 13 13 13 13\n", 1,
       overlap_read + "   Too many braces for overlap specification:          1\n"
                      "   Largest number of braces in one group    :          9\n" +
                      at(3)},
  };
  for (const Case& c : cases) {
    start_up();
    counter.assign(kShellJointTable, 0);
    nshell = 2;
    EXPECT_EQ(run(c.deck, c.nolgrp), -1) << c.deck;
    EXPECT_EQ(print_file(), "\n*** ERROR IN PROSHE ***\n" + c.report) << c.deck;
  }
  // More joints than the driver's tables hold.
  start_up();
  nshell = kShellJointTable + 1;
  EXPECT_EQ(run(joints, 0), -1);
  EXPECT_EQ(print_file(), "\n*** ERROR IN PROSHE ***\n" + shell_read +
                              "   Too many shell joints                    :       1001\n"
                              "   Largest number of shell joints           :       1000\n");
}

TEST(ElementTypeRemapping, OneRowPerRule) {
  // Material k has material type k (materials 1..28).
  I matyp(28);
  for (int k = 1; k <= 28; ++k) matyp[static_cast<std::size_t>(k - 1)] = k;
  struct Case {
    int type, matyp, new_type, new_model;
  } const cases[] = {
      {15, 3, 491, -1}, {15, 15, 494, 4}, {15, 18, 495, 5}, {15, 23, 496, 7},
      {49, 23, 496, 7}, {15, 26, 498, 9}, {18, 3, 48, -1},  {18, 8, 181, -1},
      {18, 9, 181, -1}, {18, 15, 484, 4}, {18, 28, 486, 10}, {120, 20, 120, 6},
      {112, 17, 112, 102},
      // No rule: unchanged.
      {15, 1, 15, -1}, {49, 3, 49, -1}, {120, 3, 120, -1}, {24, 3, 24, -1},
  };
  for (const Case& c : cases) {
    I meltyp = {c.type, c.type}, melmat = {c.matyp, 0}, melmod = {-1, -1};
    int ierr = 0;
    TYP15M(7, 8, meltyp.data(), melmat.data(), matyp.data(), melmod.data(), 2, 6, ierr);
    EXPECT_EQ(meltyp[0], c.new_type) << c.type << "/" << c.matyp;
    EXPECT_EQ(melmod[0], c.new_model) << c.type << "/" << c.matyp;
    // An element without a material is skipped.
    EXPECT_EQ(meltyp[1], c.type);
    EXPECT_EQ(melmod[1], -1);
    EXPECT_EQ(ierr, 0);
  }
}

}  // namespace
}  // namespace zanto
