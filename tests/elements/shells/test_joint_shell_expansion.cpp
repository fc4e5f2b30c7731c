// Joint-shell expansion: the failure report of its services, the refusal of
// too many brace groups, and a model without shell joints.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "data/named_array_register.h"
#include "elements/shells/joint_shell_expansion.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;

class JointShellExpansion : public SizingDeck {
 protected:
  // Every array EXPADA finds by name, ten items each.
  void book_arrays() {
    std::int32_t e = 0, at = 0;
    for (const char* name : {"MNPC", "MPMNPC", "MSHEBR", "MCHELM", "MELMAT", "MELGEO", "MELECC",
                             "MEXECC", "MSHPAR", "MBRGRP", "MPBRDA", "MNPEX", "MELEX"})
      ARBOOK(iwa(), name, at, 10, "STRU", "IN", kPrint, e);
    for (const char* name : {"TCOORD", "ECC", "SHEDAT", "TMAPA", "TCRGEO", "RELPA", "BRDATA"})
      ARBOOK(iwa(), name, at, 10, "STRU", "RE", kPrint, e);
    ASSERT_EQ(e, 0);
  }
  int expand() {
    int ierr = 0;
    EXPADA(iwa(), rwa(), first(), last(), kPrint, ierr);
    return ierr;
  }
  static std::string tail(const std::string& text, const std::string& end) {
    return text.size() >= end.size() ? text.substr(text.size() - end.size()) : text;
  }
};

// One joint at node 1: chords 1 (1-2) and 2 (1-3), braces 3, 4 and 5 from
// node 1 to nodes 4, 5 and 6; element 6 is the joint element, nodes 7..9
// are reserved for key nodes (NNP 9, NSURNP 3).
struct FirstPass {
  static constexpr int kNel = 6, kNnp = 9, kNsurnp = 3, kMxelnp = 6, kMxg = 12;
  I mshebr = I(1 * kMxg * 10, 0), mnenod = I(2, 0), mchelm = {1, 1, 2};
  I counter = I(1, 0), mnelnp = I(kNnp, 0), melnp = I(kNnp * kMxelnp, 0);
  I meltyp = {15, 15, 15, 15, 15, 0};
  FirstPass() {
    mnelnp[0] = 5;
    for (int k = 0; k < 5; ++k) melnp[k] = k + 1;
  }
  // MSHEBR(1, g, w).
  int group(int g, int w) const { return mshebr[(g - 1) + kMxg * (w - 1)]; }
  I list(int node) const {
    const int n = mnelnp[node - 1];
    return I(melnp.begin() + (node - 1) * kMxelnp, melnp.begin() + (node - 1) * kMxelnp + n);
  }
  int run(int nnp, int nsurnp, int mxg, int trace, int lpu) {
    int ierr = 0;
    UPKEY2(mshebr.data(), mnenod.data(), mchelm.data(), counter.data(), mnelnp.data(),
           melnp.data(), kMxelnp, meltyp.data(), kNel, 1, nnp, nsurnp, mxg, 0, trace, lpu, ierr);
    return ierr;
  }
};

TEST_F(JointShellExpansion, FirstPassMakesOneKeyNodePerBraceGroup) {
  struct Case {
    const char* what;
    I overlap;  // braces of one OVERLAP group, none when empty
    std::vector<I> key_lists;
  };
  const Case cases[] = {
      {"three single braces", {}, {{6, 3}, {6, 4}, {6, 5}}},
      {"an overlap of braces 3 and 4", {3, 4}, {{6, 3, 4}, {6, 5}}},
      {"an overlap of braces 5 and 3", {5, 3}, {{6, 5, 3}, {6, 4}}},
  };
  for (const Case& c : cases) {
    FirstPass f;
    if (!c.overlap.empty()) {
      f.counter[0] = 1;
      f.mshebr[0] = static_cast<int>(c.overlap.size());
      for (std::size_t b = 0; b < c.overlap.size(); ++b)
        f.mshebr[FirstPass::kMxg * (b + 1)] = c.overlap[b];
    }
    ASSERT_EQ(f.run(FirstPass::kNnp, FirstPass::kNsurnp, FirstPass::kMxg, 0, kPrint), 0)
        << c.what << print_file();
    const int groups = static_cast<int>(c.key_lists.size());
    EXPECT_EQ(f.list(1), (I{1, 2, 6})) << c.what;
    for (int g = 1; g <= groups; ++g) {
      EXPECT_EQ(f.list(6 + g), c.key_lists[g - 1]) << c.what << " key node " << 6 + g;
      EXPECT_EQ(f.group(g, 1), static_cast<int>(c.key_lists[g - 1].size()) - 1) << c.what;
    }
    EXPECT_EQ(f.group(groups + 1, 1), 0) << c.what;
    // MNENOD: the joint element and its node count (centre node + keys).
    EXPECT_EQ(f.mnenod, (I{6, groups + 1})) << c.what;
    EXPECT_EQ(f.meltyp, (I{15, 15, 15, 15, 15, 20})) << c.what;
  }
  EXPECT_EQ(print_file(), "");
}

TEST_F(JointShellExpansion, FirstPassRefusals) {
  struct Case {
    const char* what;
    int brace5_type, nnp, nsurnp, mxg;
    std::string expected;
  };
  const Case cases[] = {
      {"a spring at the joint node", 13, 9, 3, 12,
       "*** ERROR IN ADDKEY ***\n   Error during processing  \"SHELL  \" input\n"
       "   A non-beam element connected to a SHELL node\n"
       "   Input node number (internal no)       :          1\n"},
      // Too few reserved nodes: the third key node would be node 9 of 8.
      {"key node beyond NNP", 15, 8, 2, 12, "Key node numbered beyond the nodes reserved"},
      // Three single braces do not fit a group table of two.
      {"groups beyond MXG", 15, 9, 3, 2, "Too many brace groups at a SHELL joint"},
      {"MXG above 12", 15, 9, 3, 13, "Too many brace groups per SHELL joint"},
  };
  for (const Case& c : cases) {
    FirstPass f;
    f.meltyp[4] = c.brace5_type;
    const I meltyp_before = f.meltyp;
    EXPECT_EQ(f.run(c.nnp, c.nsurnp, c.mxg, 0, kPrint), -1) << c.what;
    const std::string printed = print_file();
    EXPECT_NE(printed.find(c.expected), std::string::npos) << c.what << printed;
    EXPECT_EQ(printed.find("*** ERROR IN ADDKEY ***"), 0u) << c.what;
    EXPECT_NE(printed.find("      ERROR RETURN FROM ADDKEY\n      LEAVING UPKEY2\n"),
              std::string::npos)
        << c.what;
    EXPECT_EQ(f.meltyp, meltyp_before) << c.what;
  }
  // The beam of model 491 is a brace like any beam.
  FirstPass f;
  f.meltyp[4] = 491;
  EXPECT_EQ(f.run(FirstPass::kNnp, FirstPass::kNsurnp, FirstPass::kMxg, 0, kPrint), 0);
  EXPECT_EQ(f.list(9), (I{6, 5}));
}

TEST_F(JointShellExpansion, TraceLinesFrameTheFirstPass) {
  FirstPass f;
  ASSERT_EQ(f.run(FirstPass::kNnp, FirstPass::kNsurnp, FirstPass::kMxg, 1, kPrint), 0);
  EXPECT_EQ(print_file(),
            "**** ENTERING ROUTINE  -  U P K E Y 2    \n"
            "**** LEAVING  ROUTINE  -   U P K E Y 2   \n");
}

TEST_F(JointShellExpansion, JointWithoutChordFailsAtTheAxesStep) {
  book_arrays();
  set_param("MxBrace", 12);
  ModelSizes& z = sizcom();
  z.NSHELL = 1;
  z.NEL = 4;
  z.NNP = 5;
  z.NSHSIZ = 0;
  EXPECT_EQ(expand(), -1);
  const std::string printed = print_file();
  // No brace groups: the topology step finds none and the joint's stiffness
  // block of one node is counted; the joint names no chord element.
  EXPECT_NE(printed.find("CHORD-ELEMENT NOT CONNECTED TO ACTUAL CHORD-NODE"), std::string::npos)
      << printed;
  EXPECT_EQ(tail(printed, "\n*** ERROR IN EXPADA ***\n      ERROR RETURN FROM COOSHE\n"
                          "      LEAVING EXPADA\n\n\n"),
            "\n*** ERROR IN EXPADA ***\n      ERROR RETURN FROM COOSHE\n"
            "      LEAVING EXPADA\n\n\n");
  EXPECT_EQ(z.NSHSIZ, 36);
}

TEST_F(JointShellExpansion, MoreThanTwelveBraceGroupsAreRefusedFirst) {
  book_arrays();
  set_param("MxBrace", 13);
  sizcom().NSHELL = 1;
  EXPECT_EQ(expand(), -1);
  EXPECT_EQ(print_file(), "\n*** ERROR IN EXPADA ***\n");
}

TEST_F(JointShellExpansion, NoJointsNothingToDo) {
  book_arrays();
  set_param("MxBrace", 4);
  sizcom().NSHELL = 0;
  EXPECT_EQ(expand(), 0);
  EXPECT_EQ(print_file(), "");
  EXPECT_EQ(sizcom().NSHSIZ, 0);
}

}  // namespace
}  // namespace zanto
