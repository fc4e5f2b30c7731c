// Joint-shell expansion: the failure report of its services, the refusal of
// too many brace groups, and a model without shell joints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// A joint after the first pass: joint node 1 at the origin, chords 1 (to
// node 2 at x = 10) and 2 (to node 3 at x = -10), chord D 2 (R 1); brace b
// (element 2 + b) runs from node 1 to node 3 + b at 5 (a, sin t, cos t), so
// that it meets the chord surface at (a, sin t, cos t). Groups list the
// braces of each key node in order; the joint element and the key nodes
// are reserved behind them.
struct ExpansionJoint {
  struct Brace {
    double a, t;
  };
  std::vector<Brace> braces;
  std::vector<std::vector<int>> groups;
  int nb() const { return static_cast<int>(braces.size()); }
  int ng() const { return static_cast<int>(groups.size()); }
  int nel() const { return 3 + nb(); }
  int nnp() const { return 3 + nb() + ng(); }
  int overlapping() const {
    int n = 0;
    for (const auto& g : groups) n += g.size() >= 2 ? static_cast<int>(g.size()) : 0;
    return n;
  }
};

class JointShellSecondPass : public JointShellExpansion {
 protected:
  std::int32_t* ints(const char* name) {
    std::int32_t st = 0;
    return int_array_at(iwa(), name, 0, st);
  }
  double* reals(const char* name) {
    std::int32_t st = 0;
    return real_array_at(iwa(), rwa(), name, 0, st);
  }
  void build(const ExpansionJoint& j) {
    const int nel = j.nel(), nnp = j.nnp(), nb = j.nb();
    std::int32_t e = 0, at = 0;
    const struct {
      const char *name, *type;
      int len;
    } arrays[] = {{"MNPC", "IN", 2 * nel + j.ng() + 1}, {"MPMNPC", "IN", nel + 1},
                  {"MSHEBR", "IN", 12 * 10},           {"MCHELM", "IN", 3},
                  {"MELMAT", "IN", nel},               {"MELGEO", "IN", nel},
                  {"MELECC", "IN", 2 * nel + j.ng() + 1}, {"MEXECC", "IN", 10},
                  {"MSHPAR", "IN", 3},                 {"MBRGRP", "IN", nb},
                  {"MPBRDA", "IN", 1},                 {"MNPEX", "IN", nnp},
                  {"MELEX", "IN", nel},                {"TCOORD", "RE", 3 * nnp},
                  {"ECC", "RE", 90},                   {"SHEDAT", "RE", 4},
                  {"TMAPA", "RE", 2},                  {"TCRGEO", "RE", 6},
                  {"RELPA", "RE", 1},                  {"BRDATA", "RE", 5 * nb}};
    for (const auto& a : arrays) ARBOOK(iwa(), a.name, at, a.len, "STRU", a.type, kPrint, e);
    ASSERT_EQ(e, 0);
    std::int32_t *mnpc = ints("MNPC"), *mpmnpc = ints("MPMNPC"), *mshebr = ints("MSHEBR");
    double* tcoord = reals("TCOORD");
    // Chords, then the braces, each from the joint node.
    for (int el = 1; el < nel; ++el) {
      mpmnpc[el - 1] = 2 * el - 1;
      mnpc[2 * el - 2] = 1;
      mnpc[2 * el - 1] = el + 1;
      ints("MELGEO")[el - 1] = el <= 2 ? 1 : 2;
      ints("MELMAT")[el - 1] = 1;
    }
    mpmnpc[nel - 1] = 2 * nel - 1;
    const double xs[3][3] = {{0, 0, 0}, {10, 0, 0}, {-10, 0, 0}};
    for (int n = 0; n < 3; ++n)
      for (int c = 0; c < 3; ++c) tcoord[3 * n + c] = xs[n][c];
    for (int b = 0; b < nb; ++b) {
      const double p[3] = {j.braces[b].a, std::sin(j.braces[b].t), std::cos(j.braces[b].t)};
      for (int c = 0; c < 3; ++c) tcoord[3 * (3 + b) + c] = 5 * p[c];
    }
    for (int n = 1; n <= nnp; ++n) ints("MNPEX")[n - 1] = n <= 3 + nb ? 56 + n : 0;
    for (int g = 0; g < j.ng(); ++g) {
      mshebr[g] = static_cast<int>(j.groups[g].size());
      for (std::size_t b = 0; b < j.groups[g].size(); ++b)
        mshebr[g + 12 * (b + 1)] = 2 + j.groups[g][b];
    }
    ints("MCHELM")[0] = 1;
    ints("MCHELM")[1] = 1;
    ints("MCHELM")[2] = 2;
    const double shedat[4] = {2.0, 0.05, -1, -1}, geo[6] = {1, 2.0, 0.05, 1, 0.8, 0.02};
    std::copy(shedat, shedat + 4, reals("SHEDAT"));
    std::copy(geo, geo + 6, reals("TCRGEO"));
    reals("TMAPA")[0] = 2.1e5;
    reals("TMAPA")[1] = 0.3;
    set_param("MxBrace", 12);
    ModelSizes& z = sizcom();
    z.NSHELL = 1;
    z.NEL = nel;
    z.NNP = nnp;
    z.NSURNP = j.ng();
    z.NECC = j.overlapping();
    z.NOLBRA = j.overlapping();
    z.NTOTBR = nb;
    z.NGE = 2;
    z.NMA = 1;
    z.NSHSIZ = 0;
    CapacityLimits& c = maxcom();
    c.MXNPEL = 2 * nel + j.ng() + 1;
    c.MXGEPR = 3;
    c.MXMAPR = 2;
  }
};

TEST_F(JointShellSecondPass, JointElementSizesFollowTheCurves) {
  struct Case {
    const char* what;
    ExpansionJoint joint;
    int nshsiz;
  };
  const Case cases[] = {
      {"one brace", {{{0.0, 0.0}}, {{1}}}, 144},
      {"two overlap groups and one brace",
       {{{0.2, 0.1}, {0.4, 0.3}, {-0.3, 2.0}, {-0.1, 2.2}, {0.0, -1.2}}, {{1, 2}, {3, 4}, {5}}},
       576},
  };
  for (const Case& c : cases) {
    start_up();
    build(c.joint);
    ASSERT_EQ(expand(), 0) << c.what << print_file();
    EXPECT_EQ(sizcom().NSHSIZ, c.nshsiz) << c.what;
    const int ng = c.joint.ng(), nel = c.joint.nel();
    EXPECT_EQ(ints("MSHPAR")[0], nel);
    EXPECT_EQ(ints("MSHPAR")[2], ng);
    // The joint element: the joint node and one key node per group.
    const int first = ints("MPMNPC")[nel - 1];
    EXPECT_EQ(ints("MPMNPC")[nel], first + ng + 1) << c.what;
    EXPECT_EQ(ints("MNPC")[first - 1], 1);
    for (int g = 1; g <= ng; ++g) EXPECT_EQ(ints("MNPC")[first - 1 + g], 3 + c.joint.nb() + g);
    EXPECT_EQ(ints("MELEX")[nel - 1], -(9900000 + 57));
  }
}

TEST_F(JointShellSecondPass, OverlapGroupMeetsTheChordAtItsCommonPoint) {
  // Braces meeting the chord at (0.2, sin 0.1, cos 0.1) and (0.4, sin 0.3,
  // cos 0.3) share key node 9 at (0.3, sin 0.2, cos 0.2); the group at 170
  // degrees (key node 10) keeps its side of the chord; brace 3, alone (the
  // first pass puts single braces after the overlap groups), gets key node
  // 11 at its own point.
  const double deg = std::acos(-1.0) / 180.0;
  ExpansionJoint j{{{0.2, 0.1}, {0.4, 0.3}, {0.0, -1.2}, {0.1, 165 * deg}, {0.3, 175 * deg}},
                   {{1, 2}, {4, 5}, {3}}};
  start_up();
  build(j);
  ASSERT_EQ(expand(), 0) << print_file();
  const double* tcoord = reals("TCOORD");
  const double keys[3][3] = {{0.3, std::sin(0.2), std::cos(0.2)},
                             {0.2, std::sin(170 * deg), std::cos(170 * deg)},
                             {0.0, std::sin(-1.2), std::cos(-1.2)}};
  for (int k = 0; k < 3; ++k)
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(tcoord[3 * (8 + k) + c], keys[k][c], 1e-9) << k;
  // Four eccentricities, from each key node to its brace's own point, at
  // the braces' ends at the joint (their first ends).
  const double* ecc = reals("ECC");
  const std::int32_t* melecc = ints("MELECC");
  EXPECT_NEAR(ecc[0], -0.1, 1e-9);
  EXPECT_NEAR(ecc[9], 0.1, 1e-9);
  EXPECT_NEAR(ecc[2], std::cos(0.1) - std::cos(0.2), 1e-9);
  for (int b = 1; b <= 5; ++b) EXPECT_EQ(melecc[2 * (2 + b) - 2], b == 3 ? 0 : (b < 3 ? b : b - 1)) << b;
  EXPECT_EQ(ints("MEXECC")[3], -4);
  // The braces now start at their key nodes; the brace records.
  const std::int32_t* mnpc = ints("MNPC");
  for (int b = 1; b <= 5; ++b) EXPECT_EQ(mnpc[2 * (2 + b) - 2], b <= 2 ? 9 : (b == 3 ? 11 : 10)) << b;
  const double* brdata = reals("BRDATA");
  EXPECT_NEAR(brdata[0], 0.2, 1e-9);               // x0 = 2 x / D
  EXPECT_NEAR(brdata[5 + 1], 0.2, 1e-9);           // phi0 from the first brace
  EXPECT_NEAR(brdata[2], (0.8 - 0.02) / 2, 1e-12);  // beta
  EXPECT_NEAR(brdata[3], 40, 1e-9);                // d/t
  EXPECT_NEAR(brdata[20 + 1], -1.3, 1e-9);  // brace 3, last in group order
  EXPECT_EQ(std::vector<std::int32_t>(ints("MBRGRP"), ints("MBRGRP") + 5),
            (std::vector<std::int32_t>{1, 1, 2, 2, 3}));
  EXPECT_EQ(reals("SHEDAT")[2], 2.1e5);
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
