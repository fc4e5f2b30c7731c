// Spring models of selected elements (SPRITYPE) and the contact definitions
// of the impact-contact module (SI_STIFF, SI) in their two passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/spring_and_contact_input.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using IV = std::vector<std::int32_t>;
using RV = std::vector<double>;

// Five elements (external 101..105): beams 1 and 2 (material 7), a spring to
// ground 3 (material 8), shells 4 and 5 (material 9, nodes 3 4 5 6 and
// 5 6 7 8). Nodes external 11..18.
class SpringAndContact : public SizingDeck {
 protected:
  const IV melex = {101, 102, 103, 104, 105};
  const IV mnpex = {11, 12, 13, 14, 15, 16, 17, 18};
  const IV meltyp = {15, 15, 18, 24, 24};
  const IV melmat = {1, 1, 2, 3, 3}, mexmat = {7, 8, 9};
  const IV melgeo = {1, 2, 1, 2, 2}, mexgeo = {1, 2};
  const IV mnpc = {1, 2, 2, 3, 3, 3, 4, 5, 6, 5, 6, 7, 8};
  const IV mpmnpc = {1, 3, 5, 6, 10, 14};

  struct Spring {
    int ierr = 0;
    IV melmod;
    std::string print;
  };
  Spring spring(const std::string& deck) {
    start_up();
    read(deck);
    Spring r;
    r.melmod.assign(5, 0);
    Pro_SpriType(rwa(), first(), last(), 5, melex.data(), meltyp.data(), melgeo.data(),
                 mexgeo.data(), 2, melmat.data(), mexmat.data(), 3, r.melmod.data(), kPrint,
                 r.ierr);
    r.print = print_file();
    return r;
  }

  // Both passes of ProSI, the arrays booked between them with the counts
  // of the first.
  struct Contact {
    int ierr1 = 0, ierr2 = 0, masters = 0, slaves = 0, values = 0;
    IV msi, mmmst, mmslv;
    RV tsikey;
    std::string print;
  };
  Contact contact(const std::string& deck, int nsi) {
    start_up();
    read(deck);
    Contact r;
    r.msi.assign(static_cast<std::size_t>(4 * nsi + 4), -1);
    IV m2(2, 0);
    RV t1(1, 0.0);
    auto pass = [&](int k, std::int32_t* ma, std::int32_t* sl, double* t, int& ierr) {
      ProSI(rwa(), first(), last(), k, nsi, 8, 5, 3, melmat.data(), mexmat.data(), mnpex.data(),
            melex.data(), mnpc.data(), mpmnpc.data(), meltyp.data(), r.msi.data(), ma, sl, t,
            r.masters, r.slaves, r.values, kPrint, ierr);
    };
    pass(1, m2.data(), m2.data(), t1.data(), r.ierr1);
    if (r.ierr1 == 0) {
      r.mmmst.assign(static_cast<std::size_t>(r.masters), 0);
      r.mmslv.assign(static_cast<std::size_t>(r.slaves), 0);
      r.tsikey.assign(static_cast<std::size_t>(r.values), 0.0);
      pass(2, r.mmmst.data(), r.mmslv.data(), r.tsikey.data(), r.ierr2);
    }
    r.print = print_file();
    return r;
  }
};

TEST_F(SpringAndContact, SpringModelOfTheSelectedElements) {
  struct Case {
    std::string deck;
    IV melmod;
  };
  const Case cases[] = {
      {"SPRITYPE 8 4\n", {8, 8, 8, 0, 0}},
      {"SPRITYPE 8 1 102\n", {0, 8, 0, 0, 0}},
      {"SPRITYPE 8 2 8 9\n", {0, 0, 8, 8, 8}},
      {"SPRITYPE 8 3 2\n", {0, 8, 0, 8, 8}},
  };
  for (const Case& c : cases) {
    const Spring r = spring(c.deck);
    EXPECT_EQ(r.ierr, 0) << c.deck << r.print;
    EXPECT_EQ(r.melmod, c.melmod) << c.deck;
  }
}

TEST_F(SpringAndContact, BadSpringRecordsAreRefused) {
  const std::string head =
      "*** ERROR IN Pro_SpriType ***\n   Error during read of \"SPRITYPE\" input \n";
  struct Case {
    std::string deck;
    std::string detail;
  };
  const Case cases[] = {
      {"SPRITYPE 8\n", "   Too few parameters specified          :          0\n"},
      {"SPRITYPE 8 1\n", "   Too few parameters specified          :          1\n"},
      {"SPRITYPE 7 4\n", "   Only LumpSoil (8) is available\n"},
      {"SPRITYPE 8 2 7 8 9 7\n", "   Too many elements specified           :          4\n"},
      {"SPRITYPE 8 1 106\n", "   Illegal external element number       :        106\n"},
      {"SPRITYPE 8 2 6\n", "   Nonexsisting external Material ID     :          6\n"},
      {"SPRITYPE 8 3 0\n", "   Illegal external Geometry ID          :          0\n"},
      {"SPRITYPE 8 5\n", "   Illegal Input Format Type             :          5\n"},
  };
  for (const Case& c : cases) {
    const Spring r = spring(c.deck);
    EXPECT_EQ(r.ierr, -1) << c.deck;
    EXPECT_EQ(r.print, head + c.detail + deck_last_line(c.deck)) << c.deck;
  }
}

TEST_F(SpringAndContact, NoContactDefinitions) {
  const Contact r = contact("", 0);
  EXPECT_EQ(r.ierr1, 0);
  EXPECT_EQ(r.ierr2, 0);
  EXPECT_EQ(r.masters + r.slaves + r.values, 0);
  EXPECT_EQ(r.msi, (IV{-1, 1, 1, 1}));
}

TEST_F(SpringAndContact, ContactDefinitionsInBothPasses) {
  const std::string deck =
      "SI 1 1 2 101 102 103\n"  // elements against elements
      "SI 2 1 2 104 11 18\n"    // element against nodes
      "SI 3 1 1 7 7\n"          // beams of material 7 against themselves
      "SI 4 1 1 9 9\n";         // shells of material 9 against their nodes
  const Contact r = contact(deck, 4);
  ASSERT_EQ(r.ierr1, 0) << r.print;
  ASSERT_EQ(r.ierr2, 0) << r.print;
  EXPECT_EQ(r.mmmst, (IV{1, 4, 1, 2, 4, 5}));
  // Shared nodes 5 and 6 of the two shells are listed once.
  EXPECT_EQ(r.mmslv, (IV{2, 3, 1, 8, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(r.msi, (IV{1, 1, 1, 1, 2, 2, 3, 15, 1, 3, 5, 29, 2, 5, 7, 43, -1, 7, 13, 57}));
  // Without SI_STIFF every definition carries 0, 0, 8, 0.
  const RV values = {14, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0};
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(RV(r.tsikey.begin() + 14 * k, r.tsikey.begin() + 14 * k + 14), values) << k;
}

TEST_F(SpringAndContact, ContactParametersOfTheFirstStiffnessRecord) {
  const Contact r = contact("SI_STIFF 2.5 1e6 3 1\nSI_STIFF 9 9 9 9\nSI 1 1 1 101 102\n", 1);
  ASSERT_EQ(r.ierr2, 0) << r.print;
  EXPECT_EQ(r.tsikey, (RV{14, 4, 4, 4, 0, 0, 0, 0, 0, 0, 2.5, 1e6, 3, 1}));
  const Contact z = contact("SI_STIFF 2.5 1e6 0\nSI 1 1 1 101 102\n", 1);
  EXPECT_EQ(z.tsikey, (RV{14, 4, 4, 4, 0, 0, 0, 0, 0, 0, 2.5, 1e6, 8, 0}));
}

TEST_F(SpringAndContact, BadContactDefinitionsAreRefused) {
  const std::string head = "*** ERROR IN ProSI ***\n";
  const std::string si = "   Error during read of *SI      *  input: \n";
  struct Case {
    std::string deck;
    int nsi;
    std::string print;
    bool of_record = true;  // refused at its last record, whose line ends the report
  };
  const Case cases[] = {
      {"SI 1 1 2 101 102\n", 1, head + si + "   Too few parameters given      :          5\n"},
      {"SI 1 1 1 0 102\n", 1, head + si + "   Illegal Elem  ID number :          0\n"},
      {"SI 1 1 1 101 109\n", 1, head + si + "   Nonexisiting  Elem ID number :        109\n"},
      {"SI 2 1 1 101 -3\n", 1, head + si + "   Illegal Node  ID number :         -3\n"},
      {"SI 2 1 1 101 19\n", 1, head + si + "   Nonexisiting  Node ID number :         19\n"},
      {"SI 3 1 1 0 7\n", 1, head + si + "   Illegal Material ID number :          0\n"},
      {"SI 4 1 1 9 6\n", 1, head + si + "   Nonexisiting  Material ID number :          6\n"},
      {"SI 5 1 1 101 102\n", 1, head + si + "   Illegal SI definition type    :          5\n"},
      {"SI_STIFF\n", 0,
       head + "   Error during read of *SI_STIFF*  input: \n" +
           "   Too few parameters given      :          0\n",
       false},
      // More or fewer definitions than were counted for MSI.
      {"SI 1 1 1 101 102\nSI 1 1 1 101 102\n", 1, head},
      {"SI 1 1 1 101 102\n", 2, head, false},
  };
  for (const Case& c : cases) {
    const Contact r = contact(c.deck, c.nsi);
    EXPECT_EQ(r.ierr1, -1) << c.deck;
    EXPECT_EQ(r.print, c.print + (c.of_record ? deck_last_line(c.deck) : "")) << c.deck;
  }
}

}  // namespace
}  // namespace zanto
