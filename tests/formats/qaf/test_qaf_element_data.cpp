// Masses, eccentricities, unit vectors and node transformations: defaults,
// sums over records, and the refused records.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "formats/qaf/qaf_element_data.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using IV = std::vector<std::int32_t>;
using RV = std::vector<double>;

class QafElementData : public SizingDeck {
 protected:
  int masses(const std::string& deck) {
    read(deck);
    tnmass.assign(12, 1.0);
    adma.assign(6, 1.0);
    xel.assign(2, 1.0);
    int ierr = 0;
    QAFMAS(rwa(), first(), last(), 2, mnpex.data(), tnmass.data(), 2, adma.data(), melex.data(),
           xel.data(), kPrint, ierr);
    return ierr;
  }
  IV mnpex = {12, 13}, melex = {7, 8};
  RV tnmass, adma, xel;
};

TEST_F(QafElementData, Masses) {
  ASSERT_EQ(masses("NODEMASS 12 5.0\nNODEMASS 12 5 5 5 2\nNODEMASS 13\n"
                   "ADDMBEAM 0.5 0.25 0.125\nADDMBEAM 1 2 3 8\nX_ELMASS 50 1\nX_ELMASS 5 1 7\n"),
            0)
      << print_file();
  EXPECT_EQ(tnmass, (RV{10, 10, 10, 2, 2, 2, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(adma, (RV{0.5, 0.25, 0.125, 1, 2, 3}));
  EXPECT_EQ(xel, (RV{55, 50}));
}

TEST_F(QafElementData, RefusedMassRecords) {
  struct Case {
    std::string deck, reason;
  };
  const Case cases[] = {
      {"NODEMASS 14 1\n", "   Nonexsisting  node number:         14"},
      {"NODEMASS 0 1\n", "   Illegal external node number:          0"},
      {"X_ELMASS 50 2 7\n", "   Illegal list type           :          2"},
      {"ADDMBEAM 1 2 3 9\n", "   Nonexsisting  elem number:          9"},
  };
  for (const Case& c : cases) {
    start_up();
    print_file();
    EXPECT_EQ(masses(c.deck), -1);
    std::string key = c.deck.substr(0, c.deck.find(' '));
    key.resize(8, ' ');
    EXPECT_EQ(print_file(), "\n  *** ERROR IN QAFMAS ***\n\n\n   Error during read of *" + key +
                                "*  input: \n" + c.reason + "\n");
  }
}

TEST_F(QafElementData, EccentricitiesVectorsAndTransformations) {
  read("ECCENT 4\nECCENT 9 1 2 3\nUNITVEC 4 0 0 2\nNODTRANS 3 0 1 0 -1 0 0 0 0 1\n");
  IV mexecc(2), mexloc(1), mextra(1);
  RV ecc(18, 5.0), zloc(3), rntran(9);
  int ierr = 0;
  QAFECC(rwa(), first(), last(), 2, mexecc.data(), ecc.data(), 9, kPrint, ierr);
  QAFTRA(rwa(), first(), last(), 1, mexloc.data(), zloc.data(), 1, rntran.data(), mextra.data(),
         kPrint, ierr);
  ASSERT_EQ(ierr, 0) << print_file();
  EXPECT_EQ(mexecc, (IV{4, 9}));
  EXPECT_EQ(ecc[0], 0.0);
  EXPECT_EQ(ecc[3], 0.0);
  EXPECT_EQ((RV{ecc[9], ecc[10], ecc[11], ecc[12]}), (RV{1, 2, 3, 0}));
  EXPECT_EQ(mexloc, (IV{4}));
  EXPECT_EQ(zloc, (RV{0, 0, 2}));
  EXPECT_EQ(mextra, (IV{3}));
  // Column by column: RNTRAN(1,2) = 1 and RNTRAN(2,1) = -1.
  EXPECT_EQ(rntran[3], 1.0);
  EXPECT_EQ(rntran[1], -1.0);
  // A missing and a repeated record.
  IV three(3);
  RV e3(27);
  QAFECC(rwa(), first(), last(), 3, three.data(), e3.data(), 9, kPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print_file(),
            "\n  *** ERROR IN QAFECC ***\n\n\n   Error during read of *ECCENT  *  input: \n"
            "   Record(s) missing !   \n");
  // A refused record ends with its line.
  start_up();
  print_file();
  read("UNITVEC 4 0 0 1\nUNITVEC 4 1 0 0\n");
  IV two(2);
  RV z2(6);
  ierr = 0;
  QAFTRA(rwa(), first(), last(), 2, two.data(), z2.data(), 0, rntran.data(), mextra.data(), kPrint,
         ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print_file(),
            "\n  *** ERROR IN QAFTRA ***\n\n\n   Error during read of *UNITVEC *  input: \n"
            "   Unit-Vector is doubly defined    :          4\n" +
                deck_line(2));
}

}  // namespace
}  // namespace zanto
