// Magnet input: wheel rings from element groups, the record layout, the
// torque dependency and the refusals.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "loads/input/load_option_input.h"
#include "loads/input/magnet_input.h"
#include "support/booked_arrays.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;

TEST(MagnetRing, ElementsInAnyOrderCloseIntoARing) {
  // Elements (1,2), (3,4), (2,3), (4,1); a third node of an element does
  // not count.
  const I mnpc = {1, 2, 3, 4, 9, 2, 3, 4, 1};
  const I mpmnpc = {1, 3, 6, 8, 10};
  const struct Case {
    I elements;
    I ring;  // empty: refused
  } cases[] = {
      {{1, 2, 3, 4}, {1, 2, 3, 4}},
      {{1, 2, 3}, {}},          // without (4, 1) the ring stays open
      {{3, 2, 4, 1}, {2, 3, 4, 1}},
      {{1}, {}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    I nodes(4, 0);
    int ierr = 0;
    Mag_NodeRing(c.elements.data(), static_cast<int>(c.elements.size()), mnpc.data(),
                 mpmnpc.data(), nodes.data(), -1, ierr);
    if (c.ring.empty()) {
      EXPECT_EQ(ierr, -1) << c.elements.size();
    } else {
      EXPECT_EQ(ierr, 0);
      EXPECT_EQ(I(nodes.begin(), nodes.begin() + static_cast<long>(c.ring.size())), c.ring);
    }
  }
}

// Four rings of 8, 6, 4 and 4 nodes (nodes 1-8, 9-14, 15-18, 19-22, each
// ring's elements in order) in groups 11 to 14; centre nodes 23 and 24;
// an open chain of three elements (nodes 25-28) in group 15. External node
// numbers are internal + 100; history 3; one controller.
class MagnetInput : public SizingDeck {
 protected:
  int nnp = 28, nel = 0;
  I mnpex, mnpc, mpmnpc = {1}, mpmegr = {1}, megr, mpmgrp, mmgrup;
  I mexhst = {3};
  I scratch, mpmagdat, mexmag;
  std::vector<double> tmagdat;

  void SetUp() override {
    SizingDeck::SetUp();
    for (int n = 1; n <= nnp; ++n) mnpex.push_back(100 + n);
    ring(1, 8, true, 11);
    ring(9, 6, true, 12);
    ring(15, 4, true, 13);
    ring(19, 4, true, 14);
    ring(25, 4, false, 15);
  }
  void ring(int first, int k, bool closed, int id) {
    const int elements = closed ? k : k - 1;
    for (int i = 0; i < elements; ++i) {
      mnpc.push_back(first + i);
      mnpc.push_back(first + (i + 1) % k);
      mpmnpc.push_back(static_cast<std::int32_t>(mnpc.size()) + 1);
      megr.push_back(++nel);
    }
    mpmegr.push_back(static_cast<std::int32_t>(megr.size()) + 1);
    mpmgrp.push_back(static_cast<std::int32_t>(mmgrup.size()) + 1);
    mmgrup.push_back(id);
  }
  int run(const std::string& deck, int nmag = 2, int ncontrol = 1) {
    read(deck);
    scratch.assign(static_cast<std::size_t>(nnp + nel), 0);
    mpmagdat.assign(static_cast<std::size_t>(nmag + 1), 0);
    mexmag.assign(static_cast<std::size_t>(nmag), 0);
    tmagdat.assign(static_cast<std::size_t>(nmag * (100 + 8 * nnp)), -7.0);
    int ierr = 0;
    Pro_Magnet(rwa(), first(), last(), scratch.data(), mnpex.data(), mexhst.data(), nnp, nel,
               static_cast<int>(mmgrup.size()), mnpc.data(), mpmnpc.data(), mpmegr.data(),
               megr.data(), mpmgrp.data(), mmgrup.data(), nmag, tmagdat.data(), mpmagdat.data(),
               mexmag.data(), 1, ncontrol, kPrint, ierr);
    return ierr;
  }
  double t(int w) const { return tmagdat[static_cast<std::size_t>(w - 1)]; }
};

TEST_F(MagnetInput, TwoMagnetsLaidOutOneBehindTheOther) {
  ASSERT_EQ(run("MAGNET 7 1 11 123 11 124 12 0.05\n"
                "MAGNET 9 1 11 124 13 123 14\n"
                "MAGNET 7 2 21 8.0 3\n"
                "MAGNET 9 2 22 1\n"),
            0)
      << print_file();
  EXPECT_EQ(mexmag, (I{7, 9}));
  // 1 + 100 + 4 * 8 + 4 * 6 = 157; then 157 + 100 + 16 + 16.
  EXPECT_EQ(mpmagdat, (I{1, 157, 289}));
  const std::vector<double> header = {11, 11, 51, 101, 109, 115, 139, 157};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(t(1 + k), header[k]) << k;
  EXPECT_EQ(t(11), 23);
  EXPECT_EQ(t(12), 24);
  EXPECT_EQ(t(13), 8);
  EXPECT_EQ(t(14), 6);
  EXPECT_EQ(t(15), 0.05);
  for (int k = 0; k < 14; ++k) EXPECT_EQ(t(101 + k), 1 + k) << k;
  // Force stores cleared, the words between the blocks untouched.
  for (int w = 115; w < 157; ++w) EXPECT_EQ(t(w), 0.0) << w;
  EXPECT_EQ(t(9), -7.0);
  EXPECT_EQ(t(20), -7.0);
  // Fixed torque 8 with history 3 (internal 1).
  EXPECT_EQ(t(51), 21);
  EXPECT_EQ(t(52), 8.0);
  EXPECT_EQ(t(53), 1);
  // The second magnet: seven fields give gap 0; controller 1.
  EXPECT_EQ(t(157 + 10), 24);
  EXPECT_EQ(t(157 + 14), 0.0);
  EXPECT_EQ(t(157 + 100), 15);
  EXPECT_EQ(t(157 + 104), 19);
  EXPECT_EQ(t(157 + 50), 22);
  EXPECT_EQ(t(157 + 51), 0.0);
  EXPECT_EQ(t(157 + 52), 1);
}

TEST_F(MagnetInput, FixedTorqueWithoutHistoryAndALaterDependencyWins) {
  ASSERT_EQ(run("MAGNET 7 1 11 123 11 124 12\nMAGNET 7 2 22 1\nMAGNET 7 2 21 5.5\n", 1), 0)
      << print_file();
  EXPECT_EQ(t(51), 21);
  EXPECT_EQ(t(52), 5.5);
  EXPECT_EQ(t(53), 0);
}

TEST_F(MagnetInput, RefusedRecords) {
  const std::string geometry = "MAGNET 7 1 11 123 11 124 12\n";
  const struct Case {
    std::string deck;
    std::string line;  // empty: the routine line alone
    bool quote;
    int place = 0;  // the line of the refused record; 0: none
  } cases[] = {
      {"MAGNET 7 1\n", "   Too few parameters given      :          2", false},
      {"MAGNET 7 1 11 123 11 124\n", "   Too few parameters given      :          6", false},
      {geometry + "MAGNET 7 2 21\n", "   Too few parameters given      :          3", false},
      {"MAGNET 7 1 12 123 11 124 12\n", "   Illegal Magnet Type                   :         12",
       true},
      {"MAGNET 7 1 11 123 11 999 12\n", "   Illegal Node ID                       :        999",
       true},
      {geometry + geometry, "   Magnet is doubly defined              :          7", true},
      {geometry + "MAGNET 8 2 21 1.0\n",
       "   Nonexistent Magnet ID                 :          8", true},
      {geometry + "MAGNET 7 2 21 1.0 5\n",
       "   Nonexistent History ID                :          5", true},
      {geometry + "MAGNET 7 2 22 0\n", "   Illegal Control Definition            :          0",
       true},
      {geometry + "MAGNET 7 2 22 2\n", "   Illegal Control Definition            :          2",
       true},
      {geometry + "MAGNET 7 2 23 1\n", "   Illegal Magnet Dependency Type        :         23",
       true},
      {"MAGNET 7 1 11 123 11 124 15\nMAGNET 7 2 21 1\n", "", false, 1},  // open ring
      {geometry, "", false},                                         // no dependency
  };
  for (const Case& c : cases) {
    start_up();
    EXPECT_EQ(run(c.deck, 1), -1) << c.deck;
    const std::string out = print_file();
    const std::string head = "\n  *** ERROR IN Pro_Magnet  ***\n";
    if (c.line.empty()) {
      EXPECT_EQ(out, head + (c.place > 0 ? deck_line(c.place) : "")) << c.deck;
      continue;
    }
    const std::string frame = c.quote ? "   Error during read of \"MAGNET\" input "
                                      : "   Error during read of *MAGNET  *  input: ";
    EXPECT_EQ(out, head + "\n\n" + frame + "\n" + c.line + "\n" + deck_last_line(c.deck)) << c.deck;
  }
}

TEST_F(MagnetInput, AWheelGroupThatDoesNotExist) {
  EXPECT_EQ(run("MAGNET 7 1 11 123 11 124 99\n", 1), -1);
  const std::string out = print_file();
  EXPECT_NE(out.find("99"), std::string::npos) << out;
  EXPECT_NE(out.find("*** ERROR IN Pro_Magnet  ***"), std::string::npos) << out;
}

TEST_F(MagnetInput, TheDriverFormFindsItsArraysByName) {
  set_param("NNP", nnp);
  set_param("NEL", nel);
  set_param("NELGRP", static_cast<int>(mmgrup.size()));
  set_param("nMag", 1);
  set_param("nControl", 0);
  book_filled(iwa(), rwa(), "MSCRA", I(static_cast<std::size_t>(nnp + nel), 0), 0);
  book_filled(iwa(), rwa(), "MNPEX", mnpex, 0);
  book_filled(iwa(), rwa(), "MNPC", mnpc, 0);
  book_filled(iwa(), rwa(), "MPMNPC", mpmnpc, 0);
  book_filled(iwa(), rwa(), "MPMEGR", mpmegr, 0);
  book_filled(iwa(), rwa(), "MEGR", megr, 0);
  book_filled(iwa(), rwa(), "MPMGRP", mpmgrp, 0);
  book_filled(iwa(), rwa(), "MMGRUP", mmgrup, 0);
  book_filled(iwa(), rwa(), "TMAGDAT", std::vector<double>(100 + 8 * 28, 0.0), 0);
  book_filled(iwa(), rwa(), "MPMAGDAT", I(2, 0), 0);
  book_filled(iwa(), rwa(), "MEXMAG", I(1, 0), 0);
  // The input records behind the bookings.
  next_ = DMSINF(iwa(), 4) / 2 + 2;
  read("MAGNET 7 1 11 123 11 124 12\nMAGNET 7 2 21 8.0\n");
  int ierr = 0;
  Pro_Magnet(iwa(), rwa(), first(), last(), kPrint, ierr);
  ASSERT_EQ(ierr, 0) << print_file();
  EXPECT_EQ(booked_ints(iwa(), "MPMAGDAT", 2), (I{1, 157}));
  EXPECT_EQ(booked_reals(iwa(), rwa(), "TMAGDAT", 52)[51], 8.0);
}

}  // namespace
}  // namespace zanto
