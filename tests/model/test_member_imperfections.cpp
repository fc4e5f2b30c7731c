// Member imperfections on a booked model: MEMBER records, the bow of the
// member groups through their interior nodes, and the marks of the
// definitions used.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "data/named_array_register.h"
#include "model/member_imperfections.h"
#include "support/booked_arrays.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

// Member A (group 10): beams 1, 2, 3 along x through nodes 1-2-3-4 at
// x = 0, 2, 4, 6. Member B (group 20): beam 2 and beam 4 from node 3 down to
// node 5 at (4 0 -2); its interior node 3 is interior to A too. Imperfection
// definitions 5 (sine bow along local z, amplitude 0.001) and 6.
class MemberImperfections : public SizingDeck {
 protected:
  void model(const I& mgetyp = {1, 2}, const I& melgeo = I(4, 1), int nmembimp = 2) {
    start_up();
    // The input records in the upper part of the work array, clear of the
    // arrays booked here.
    start_ = next_ = (kWords / 2 / 100) * 90;
    mem_[static_cast<std::size_t>(start_ - 1)] = 0.0;
    mem_[static_cast<std::size_t>(start_)] = 0.0;
    for (auto [name, value] : {std::pair{"NIMPG", 2}, {"NNP", 5}, {"NEL", 4}, {"NGE", 2},
                               {"NMA", 1}, {"NELGRP", 2}}) {
      set_param(name, value);
    }
    set_param("nMembImp", nmembimp);
    book("MEXIMP", I{5, 6});
    book("MIMPTY", I{0, 0});
    book("TIMPER", R{180.0, 0.001, 0.001, 0.001, 0.001, 90.0, 0.002, 0, 0, 0});
    book("MELIMP", I(4, 0));
    book("MEMBIMP", I(static_cast<std::size_t>(std::max(nmembimp, 1)), 0));
    book("MELEX", I{1, 2, 3, 4});
    book("MELTYP", I(4, 15));
    book("MELGEO", melgeo);
    book("MEXGEO", I{1, 2});
    book("MGETYP", mgetyp);
    book("MELMAT", I(4, 1));
    book("MEXMAT", I{1});
    book("MNPEX", I{1, 2, 3, 4, 5});
    book("MPMEGR", I{1, 4, 6});
    book("MEGR", I{1, 2, 3, 2, 4});
    book("MPMGRP", I{1, 2, 3});
    book("MMGRUP", I{10, 20});
    book("MPMNPC", I{1, 3, 5, 7, 9});
    book("MNPC", I{1, 2, 2, 3, 3, 4, 3, 5});
    book("MELECC", I(8, 0));
    book("MELLOC", I(4, 0));
    book("TCOORD", R{0, 0, 0, 2, 0, 0, 4, 0, 0, 6, 0, 0, 4, 0, -2});
    book("MSCRA", I(9, 0));
  }
  template <class T>
  void book(std::string_view name, const std::vector<T>& values) {
    book_filled(iwa(), rwa(), name, values, kPrint);
  }
  int members(const std::string& deck) {
    read(deck);
    int ierr = 0;
    Pro_MembImp(iwa(), rwa(), first(), last(), kPrint, ierr);
    return ierr;
  }
  int bow() {
    std::int32_t e = 0;
    ARZERO(iwa(), "MSCRA", kPrint, e);
    int ierr = 0;
    MembImp00(iwa(), rwa(), first(), last(), kPrint, ierr);
    return ierr;
  }
  // Node n's coordinates.
  R at(int n) {
    const R c = coords();
    return R(c.begin() + 3 * (n - 1), c.begin() + 3 * n);
  }
  R coords() { return booked_reals(iwa(), rwa(), "TCOORD", 15); }
};

TEST_F(MemberImperfections, RecordsGiveElementsTheirDefinitionAndRegisterGroups) {
  struct Case {
    const char* deck;
    I melimp;
    I membimp;
  };
  const Case cases[] = {
      {"MEMBER 1 5 5 10 20\n", {1, 1, 1, 1}, {1, 2}},
      {"MEMBER 1 6 1 2 4\n", {0, 2, 0, 2}, {0, 0}},
      // Other kinds are skipped; another value removes the imperfection.
      {"MEMBER 2 5 4 0\n", {0, 0, 0, 0}, {0, 0}},
      {"MEMBER 1 5 4 0\nMEMBER 1 0 1 2\n", {1, 0, 1, 1}, {0, 0}},
      {"MEMBER 1 5 5 20\nMEMBER 1 -7 5 10\n", {0, 0, 0, 1}, {2, 1}},
  };
  for (const Case& c : cases) {
    model();
    ASSERT_EQ(members(c.deck), 0) << c.deck << print_file();
    EXPECT_EQ(booked_ints(iwa(), "MELIMP", 4), c.melimp) << c.deck;
    EXPECT_EQ(booked_ints(iwa(), "MEMBIMP", 2), c.membimp) << c.deck;
  }
  // The lateral-torsional-buckling code on a group of I-profiles.
  model({1, 2}, I(4, 2));
  ASSERT_EQ(members("MEMBER 1 -2 5 10\n"), 0) << print_file();
  EXPECT_EQ(booked_ints(iwa(), "MELIMP", 4), (I{-2, -2, -2, 0}));
}

TEST_F(MemberImperfections, BadRecordsAreRefused) {
  const std::string head = "*** ERROR IN Pro_MembImp ***\n";
  const std::string star = head + "   Error during read of *MEMBER  *  input: \n";
  const std::string quote = head + "   Error during read of \"MEMBER\" input \n";
  struct Case {
    const char* deck;
    int nmembimp;
    std::string report;
  };
  const Case cases[] = {
      {"MEMBER 1 5 1\n", 2, star + "   Too few parameters given      :          3\n"},
      {"MEMBER 1 7 1 1\n", 2, star + "   Nonexisiting  IMP  ID number :          7\n"},
      {"MEMBER 1 -2 1 1\n", 2, quote + "   Illegal ID List Type for LTB          :          1\n"},
      // Group 10 holds tubes.
      {"MEMBER 1 -2 5 10\n", 2, quote + "   Non-IProfiles in LTB group.             \n"},
      {"MEMBER 1 5 5 10 20\n", 1, head},
  };
  for (const Case& c : cases) {
    model({1, 2}, I(4, 1), c.nmembimp);
    EXPECT_EQ(members(c.deck), -1) << c.deck;
    EXPECT_EQ(print_file(), c.report) << c.deck;
  }
}

TEST_F(MemberImperfections, InteriorNodesFollowTheBowOnce) {
  model();
  ASSERT_EQ(members("MEMBER 1 5 5 10 20\n"), 0) << print_file();
  ASSERT_EQ(bow(), 0) << print_file();
  // Sine bow over the chord of 6 along local z (global +z for a beam along
  // x): a L sin(pi s) at s = 1/3 and 2/3, pi as the offsets take it.
  auto w = [](double s) { return 0.001 * 6.0 * std::sin(3.14159 * s); };
  const R n2 = at(2), n3 = at(3);
  EXPECT_NEAR(n2[0], 2.0, 1e-12);
  EXPECT_NEAR(n2[1], 0.0, 1e-12);
  EXPECT_NEAR(n2[2], w(1.0 / 3.0), 1e-12);
  // Node 3 is interior to B as well and moves only once.
  EXPECT_NEAR(n3[0], 4.0, 1e-12);
  EXPECT_NEAR(n3[2], w(2.0 / 3.0), 1e-12);
  // End nodes stay.
  for (int n : {1, 4, 5}) {
    const R x = at(n);
    const R x0 = R{0, 0, 0, 2, 0, 0, 4, 0, 0, 6, 0, 0, 4, 0, -2};
    EXPECT_EQ(x, R(x0.begin() + 3 * (n - 1), x0.begin() + 3 * n)) << n;
  }
  // Both members use definition 5: its angle is negated once.
  const R timper = booked_reals(iwa(), rwa(), "TIMPER", 10);
  EXPECT_EQ(timper[0], -180.0);
  EXPECT_EQ(timper[5], 90.0);
}

TEST_F(MemberImperfections, GroupsWithoutImperfectionAtTheirFirstElementAreSkipped) {
  // Group 20 starts with beam 2, which has none; beam 4 has one.
  model();
  ASSERT_EQ(members("MEMBER 1 6 1 4\nMEMBER 1 0 5 20\nMEMBER 1 6 1 4\n"), 0) << print_file();
  ASSERT_EQ(bow(), 0) << print_file();
  EXPECT_EQ(at(3), (R{4, 0, 0}));
  EXPECT_EQ(booked_reals(iwa(), rwa(), "TIMPER", 10)[5], 90.0);
}

TEST_F(MemberImperfections, LateralTorsionalBucklingBowIsSideways) {
  model({1, 2}, I(4, 2), 1);
  ASSERT_EQ(members("MEMBER 1 -2 5 10\n"), 0) << print_file();
  ASSERT_EQ(bow(), 0) << print_file();
  // Angle -90: along local -y (global -y for a beam along x), amplitude
  // 0.002 of the chord; the offsets turn the angle with pi as 3.14159.
  const double w = 0.002 * 6.0 * std::sin(3.14159 / 3.0);
  const double theta = (-90.0 - 180.0) * 3.14159 / 180.0;
  const R n2 = at(2);
  EXPECT_NEAR(n2[1], -w * std::sin(theta), 1e-12);
  EXPECT_NEAR(n2[1], -w, 1e-9);
  EXPECT_NEAR(n2[2], w * std::cos(theta), 1e-12);
  EXPECT_EQ(booked_reals(iwa(), rwa(), "TIMPER", 10)[0], 180.0);
}

TEST_F(MemberImperfections, DefinitionNumbersBeyondTheTableFail) {
  const I mpmegr = {1, 2}, megr = {1}, melimp = {10001}, membimp = {1};
  R timper(5, 1.0);
  int ierr = 0;
  MembImp01(mpmegr.data(), megr.data(), melimp.data(), 1, membimp.data(), timper.data(), kPrint,
            ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print_file(), "*** ERROR IN MembImp01         ***\n");
}

}  // namespace
}  // namespace zanto
