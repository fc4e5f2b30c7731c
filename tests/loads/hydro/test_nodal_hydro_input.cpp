// Nodal hydrodynamic masses, drag and damping from small decks.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "loads/hydro/nodal_hydro_input.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

// Nodes 11, 12, 13; node set 5 = nodes 2 and 3; beams 1 (1-2) and 2 (2-3).
class NodalHydroInput : public SizingDeck {
 protected:
  const std::int32_t mnpex[3] = {11, 12, 13};
  const std::int32_t mpmnset[2] = {1, 3}, mnset[2] = {2, 3}, mexnset[1] = {5};
  const std::int32_t meltyp[2] = {15, 15}, mnpc[4] = {1, 2, 2, 3}, mpmnpc[3] = {1, 3, 5};
  std::vector<std::int32_t> list = std::vector<std::int32_t>(3, -1),
                            list2 = std::vector<std::int32_t>(3, -1), scratch = std::vector<std::int32_t>(3);
  std::vector<double> t = std::vector<double>(13 * 3, -1.0), t2 = std::vector<double>(14 * 3, -1.0);
  int count = -1, count2 = -1;

  int mass(const std::string& deck) {
    start_up();
    read(deck);
    int ierr = 0;
    Pro_HydMass(rwa(), first(), last(), 3, mnpex, 1, mpmnset, mnset, mexnset, count, list.data(),
                t.data(), 13, scratch.data(), kPrint, ierr);
    return ierr;
  }
  int drag(const std::string& deck) {
    start_up();
    read(deck);
    t.assign(8 * 3, -1.0);
    int ierr = 0;
    Pro_HydDrag(rwa(), first(), last(), 2, meltyp, 3, mnpex, mnpc, mpmnpc, 1, mpmnset, mnset,
                mexnset, count, list.data(), t.data(), 8, count2, list2.data(), t2.data(), 14,
                scratch.data(), kPrint, ierr);
    return ierr;
  }
  double w(int k, int slot) const { return t[(slot - 1) * 13 + k - 1]; }
};

TEST_F(NodalHydroInput, Masses) {
  // Code 12 then 123 on node 12: words 1 and 2 stay 5, word 3 becomes 7.
  ASSERT_EQ(mass("HYDMASS 0 12 5.0 7 12\nHYDMASS 0 123 7.0 7 12\n"), 0) << print_file();
  EXPECT_EQ(count, 1);
  EXPECT_EQ(list[0], 2);
  EXPECT_EQ(w(1, 1), 5.0);
  EXPECT_EQ(w(2, 1), 5.0);
  EXPECT_EQ(w(3, 1), 7.0);
  EXPECT_EQ(w(4, 1), 0.0);
  // The wet factor waits for the first load evaluation.
  EXPECT_EQ(w(13, 1), kWetFactorUnset);
  // Code 1001 on a new node leaves words 1-6 at 0; a later code 1 fills 1.
  ASSERT_EQ(mass("HYDMASS 0 1001 3.0 7 11\nHYDMASS 0 1 4.0 7 11\n"), 0);
  EXPECT_EQ(w(7, 1), 3.0);
  EXPECT_EQ(w(1, 1), 4.0);
  EXPECT_EQ(w(2, 1), 0.0);
  // A set and a node list overlapping in one record: each node once.
  ASSERT_EQ(mass("HYDMASS 0 3 2.0 47 5\nHYDMASS 0 3 2.0 7 12 13 12\n"), 0);
  EXPECT_EQ(count, 2);
  struct Case {
    const char* deck;
    const char* line;
  };
  const Case cases[] = {
      {"HYDMASS 0 3 2.0\n", "   Too few parameters specified          :          2"},
      {"HYDMASS 0 3 2.0 8 11\n", "   Illegal Input Format Type             :          8"},
      {"HYDMASS 0 3 2.0 7 14\n", "   Nonexistent Node ID                   :         14"},
      {"HYDMASS 0 3 2.0 47 6\n", "   Illegal Node Set                      :          6"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(mass(c.deck), -1) << c.deck;
    const std::string out = print_file();
    EXPECT_NE(out.find("*** ERROR IN Pro_HydMass ***\n"
                       "   Error during read of \"HYDMASS \" input \n" +
                       std::string(c.line) + "\n"),
              std::string::npos)
        << out;
  }
}

TEST_F(NodalHydroInput, DragAndDamping) {
  ASSERT_EQ(drag("HYDROXTR 1 2 1 2 3 7 12\n"
                 "HYDROXTR 3 1 0 0 0 0\n"
                 "HYDROXTR 2 3 1 2 3 4 5 6 7 7 12\n"
                 "HYDROXTR 2 2 9 8 7 6 5 4 3 7 12 13\n"),
            0)
      << print_file();
  EXPECT_EQ(count, 1);
  EXPECT_EQ(t[0], 1.0);
  EXPECT_EQ(t[6], 2.0);  // beam 2 starts at node 12
  EXPECT_EQ(count2, 2);
  // Node 12 defined twice: the later record's values.
  EXPECT_EQ(t2[0], 9.0);
  EXPECT_EQ(t2[8], 6.0);
  EXPECT_EQ(t2[11], 3.0);
  EXPECT_EQ(t2[6], 2.0);
  EXPECT_EQ(t2[14 + 6], 0.0);  // no beam starts at node 13
  EXPECT_NE(terminal().find("      12"), std::string::npos);
  EXPECT_EQ(drag("HYDROXTR 3 1 0 0 0\n"), -1);
  EXPECT_NE(print_file().find("   Too few parameters specified          :          4\n"),
            std::string::npos);
}

TEST_F(NodalHydroInput, VesselRaoTables) {
  std::vector<double> raorw(10, -1.0), vessdir(2, -1.0), tmapa(2, 0.0);
  std::vector<std::int32_t> mp(3, -1), nod(2, -1), el(2, -1);
  const std::int32_t melmat[2] = {1, 1}, mexmat[1] = {4}, matyp[1] = {1};
  int ierr = 0;
  // No vessel element: only the first pointer.
  Pro_RaoRW(raorw.data(), mp.data(), nod.data(), 2, 0, 0, meltyp, mnpc, mpmnpc, melmat, mexmat,
            matyp, nullptr, 7, 77, nullptr, vessdir.data(), el.data(), tmapa.data(), 2, 10,
            kPrint, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(mp, (std::vector<std::int32_t>{1, -1, -1}));
  // A vessel element whose material is not of type 20.
  const std::int32_t vessel[2] = {120, 15};
  Pro_RaoRW(raorw.data(), mp.data(), nod.data(), 2, 1, 1, vessel, mnpc, mpmnpc, melmat, mexmat,
            matyp, nullptr, 7, 77, nullptr, vessdir.data(), el.data(), tmapa.data(), 2, 10,
            kPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print_file(), "*** ERROR IN Pro_RaoRW  ***\n");
}

}  // namespace
}  // namespace zanto
