// Masses of a MERLA model (BEMASS1, BNMASS), the list of nodes with mass,
// the general matrix element records (AMDSTIFF, AMDLOAD) and the MERLA
// reader's failure report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/merla/merla_model_input.h"
#include "soil/soil_services.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using IV = std::vector<std::int32_t>;
using RV = std::vector<double>;

TEST(NodesWithMass, ListsNodesWhoseMassesSumAboveTheThreshold) {
  // Node 1: 1e-10 in all, node 2: just above, node 3: negative sum, node 4:
  // positive sum of mixed signs.
  const RV tnmass = {1e-10, 0, 0, 0, 0, 0,  1e-10, 1e-12, 0, 0, 0, 0,
                     5,     0, 0, 0, 0, -6, 3,     -1,    0, 0, 0, 0};
  IV list = {7, 0, 0, 0};
  int count = 1, ierr = 0;
  MASNOD(tnmass.data(), 4, list.data(), count, 0, ierr);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(list, (IV{7, 2, 4, 0}));
  EXPECT_EQ(ierr, 0);
}

TEST(ElementMassIntegration, TrapezoidalIntegralOfEachComponent) {
  const RV x = {0.0, 2.0, 3.0};
  const RV m = {1, 2, 3, 3, 2, 1, 5, 0, 1};
  RV adma(6, -1.0);
  int ierr = 5;
  MACONV(9.0, 3, x.data(), m.data(), 0, adma.data(), 2, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(adma, (RV{-1, -1, -1, 2 * 2.0 + 4.0, 2 * 2.0 + 1.0, 2 * 2.0 + 1.0}));
  // One point: nothing to integrate.
  MACONV(0.0, 1, x.data(), m.data(), 0, adma.data(), 1, ierr);
  EXPECT_EQ(adma, (RV{0, 0, 0, 8, 5, 5}));
}

class MerlaInput : public SizingDeck {
 protected:
  // PROMAS over a model of nelf elements and nnpf nodes.
  struct Masses {
    int ierr = 0, nmass = 0;
    IV mpmass = IV(6, 0), meladd = IV(4, 0);
    RV tnmass = RV(36, 0.0), adma = RV(12, 0.0);
  };
  Masses masses(const std::string& deck) {
    start_up();
    read(deck);
    Masses r;
    PROMAS(rwa(), first(), last(), r.mpmass.data(), r.tnmass.data(), 3, r.adma.data(), nullptr,
           r.nmass, r.meladd.data(), 4, 6, nullptr, nullptr, kPrint, r.ierr);
    return r;
  }

  // PROAMD with two load cases (external 7 and 9) and one general matrix
  // material of two nodes with one reference of the given type and number.
  struct Matrix {
    int ierr = 0;
    RV tamd;
    IV mptamd;
    RV tmapa;
    std::string print;
  };
  Matrix matrix(const std::string& deck, int namd, int type = 1, int ref = 1, int lmptamd = 10) {
    start_up();
    read(deck);
    Matrix r;
    r.tamd.assign(static_cast<std::size_t>(10 * namd), -1.0);
    r.mptamd.assign(static_cast<std::size_t>(lmptamd), -1);
    r.tmapa.assign(40, 0.0);
    r.tmapa[20] = 2;  // material 2: two nodes, one reference
    r.tmapa[22] = 1;
    r.tmapa[30] = type;
    r.tmapa[31] = ref;
    const IV matyp = {1, 7}, mexloa = {7, 9};
    PROAMD(namd, first(), last(), rwa(), 1, 2, nullptr, matyp.data(), 10, 20, r.mptamd.data(),
           lmptamd, r.tmapa.data(), 2, mexloa.data(), r.tamd.data(), kPrint, r.ierr);
    r.print = print_file();
    return r;
  }
};

TEST_F(MerlaInput, NodalMassesAddUpAndListTheNodeOnce) {
  const Masses r = masses("BNMASS 5 0 1 2 3 0 0 0\nBNMASS 5 0 1 1 1 4 0 0\n");
  EXPECT_EQ(r.ierr, 0);
  EXPECT_EQ(r.nmass, 1);
  EXPECT_EQ(r.mpmass[0], 5);
  EXPECT_EQ(RV(r.tnmass.begin() + 24, r.tnmass.begin() + 30), (RV{2, 3, 4, 4, 0, 0}));
}

TEST_F(MerlaInput, ElementMassLayoutsOldAndNew) {
  // Old layout: value 5 a factor above 0.001 and value 6 below it.
  Masses r = masses("BEMASS1 0 2 0 2 0.5 0.2 1.0 1 2 3 3 2 1\n");
  EXPECT_EQ(r.ierr, 0);
  EXPECT_EQ(print_file(), "*Warning! Assuming old BEMASS1 format for element:       2\n");
  EXPECT_EQ(terminal(), "*Warning! Assuming old BEMASS1 format for element:       2\n");
  EXPECT_EQ(r.meladd, (IV{0, 1, 0, 0}));
  const double dx = 1.0 - 0.2;
  EXPECT_EQ(RV(r.adma.begin() + 3, r.adma.begin() + 6), (RV{dx * 2, dx * 2, dx * 2}));
  // New layout: positions from value 5 (value 6 not below value 5).
  r = masses("BEMASS1 0 1 0 2 0.5 0.5 1 2 3 3 2 1\n");
  EXPECT_EQ(print_file(), "");
  EXPECT_EQ(RV(r.adma.begin(), r.adma.begin() + 3), (RV{0, 0, 0}));
  r = masses("BEMASS1 0 1 0 2 0.0 4.0 1 2 3 3 2 1\n");
  EXPECT_EQ(RV(r.adma.begin(), r.adma.begin() + 3), (RV{8, 8, 8}));
  // One point: no mass.
  r = masses("BEMASS1 0 3 0 1 0.0 7 8 9\n");
  EXPECT_EQ(r.ierr, 0);
  EXPECT_EQ(r.meladd, (IV{0, 0, 1, 0}));
  EXPECT_EQ(RV(r.adma.begin() + 6, r.adma.begin() + 9), (RV{0, 0, 0}));
}

TEST_F(MerlaInput, BadMassRecordsAreRefused) {
  struct Case {
    const char* deck;
    int ierr;
    const char* print;
    const char* terminal;
  };
  const Case cases[] = {
      {"BEMASS1 0 5 0 1 0.0 1 1 1\n", -1,
       " * ERROR   IN ROUTINE PROMAS - ERROR IN BEMASS1 INPUT       5 IS OUTSIDE LIMIT       4\n",
       ""},
      {"BEMASS1 0 1 0 2 0.0 -1.0 1 1 1 1 1 1\n", -1, "", "*** ERROR IN MACONV ***\n"},
      {"BNMASS 7 0 1 1 1 0 0 0\n", -1, " * ERROR   IN ROUTINE PROMAS - INCORRECT NP NO.\n", ""},
      {"BNMASS 2 0 1 1 1 0 0\n", -1, " * ERROR   IN ROUTINE PROMAS - INCORRECT \"BNMASS\" CARD\n",
       ""},
  };
  for (const Case& c : cases) {
    const Masses r = masses(c.deck);
    EXPECT_EQ(r.ierr, c.ierr) << c.deck;
    // A refusal on the print file ends with the line of its record.
    EXPECT_EQ(print_file(), c.print + (*c.print ? deck_last_line(c.deck) : "")) << c.deck;
    EXPECT_EQ(terminal(), c.terminal) << c.deck;
  }
}

TEST_F(MerlaInput, StiffnessBlocksAndLoadsLinkToTheirMaterial) {
  const std::string deck =
      "AMDSTIFF 0 1 1 1 6006 11 12\nAMDSTIFF 0 1 1 2 6006 21\nAMDSTIFF 0 2 2 2 6006 31\n"
      "AMDLOAD 7 1 1 9 2 10 20\nAMDLOAD 8 1 2 7 1.0 3 4 5 6\n";
  const Matrix r = matrix(deck, 5);
  ASSERT_EQ(r.ierr, 0) << r.print;
  const RV expected = {1, 1,  1,  1, 6006, 11, 12, 0,    0,  0, 1, 1, 1, 2, 6006, 21, 0,
                       0, 0,  0,  1, 2,    2,  2,  6006, 31, 0, 0, 0, 0, 4, 1,    1,  2,
                       2, 10, 20, 0, 0,    0,  4,  1,    2,  1, 3, 4, 5, 6, 0,    0};
  EXPECT_EQ(r.tamd, expected);
  // Reference 1 of type 1 collects entries 1 and 2; the material's pointer
  // list is (1, 3).
  EXPECT_EQ(IV(r.mptamd.begin(), r.mptamd.begin() + 3), (IV{1, 2, 0}));
  EXPECT_EQ(r.tmapa[23], 1.0);
  EXPECT_EQ(r.tmapa[24], 3.0);
}

TEST_F(MerlaInput, MatrixRecordsAreRefusedWithTheirLines) {
  const std::string head = " *** ERROR DETECTED IN ROUTINE PROAMD ***\n";
  const std::string stiff = "AMDSTIFF 0 1 1 1 6006 1\n";
  struct Case {
    std::string deck;
    int namd, type, ref, lmptamd;
    std::string print;
    bool of_record = false;  // refused at its last record, whose line ends the report
  };
  const Case cases[] = {
      {"AMDSTIFF 0 1 1 2 6005 1\n", 1, 1, 1, 10,
       head + "   Error during read of  AMDSTIFF - input: \n" +
           "    - Reference number          :          1\n" +
           "    - Internal node no. I       :          1\n" +
           "    - Internal node no. J       :          2\n" +
           "    - Submatr. dimension        :       6005\n",
       true},
      // Longer than an entry of ten values.
      {"AMDSTIFF 0 1 1 2 6006 1 2 3 4 5 6\n", 1, 1, 1, 10,
       head + "   Error during read of  AMDSTIFF - input: \n" +
           "    - Reference number          :          1\n" +
           "    - Internal node no. I       :          1\n" +
           "    - Internal node no. J       :          2\n" +
           "    - Submatr. dimension        :       6006\n",
       true},
      // A load case that is not known, and a load longer than an entry.
      {"AMDLOAD 7 1 1 8 2 10 20\n", 1, 4, 1, 10,
       head + "   Error during read of  AMDLOAD  - INPUT:  \n" +
           "    - Reference number          :          1\n" +
           "    - Internal node no. I       :          1\n" +
           "    - Load case no    llc       :          8\n",
       true},
      {"AMDLOAD 11 1 1 7 6 1 2 3 4 5 6\n", 1, 4, 1, 10,
       head + "   Error during read of  AMDLOAD  - INPUT:  \n" +
           "    - Reference number          :          1\n" +
           "    - Internal node no. I       :          1\n" +
           "    - Load case no    llc       :          7\n",
       true},
      {stiff + stiff, 1, 1, 1, 10, head + "   Incorrect number of AMDxxx cards\n", true},
      {stiff, 2, 1, 1, 10, head + "   Incorrect number of AMDxxx cards\n"},
      {stiff, 1, 2, 1, 10,
       head + "   Error during processing of AMATRIX  record\n" +
           "   Illegal matrtyp :          2\n"},
      {stiff, 1, 1, 3, 10,
       head + "   Error during processing of AMATRIX  record\n" +
           "    - Material reference number :         2\n" +
           "    - Not valid MATRTYP         :         1\n" +
           "      or        MATRREF         :         3\n"},
      // Two nodes: at most three node-pair blocks per reference.
      {stiff + stiff + stiff + stiff, 4, 1, 1, 10,
       head + "   Error during processing of AMDSTIFF data\n" +
           "    - Material reference number :         1\n" +
           "    - No. super element nodes   :         2\n" +
           "      Too many AMDSTIFF cards   :         4\n"},
      // More references than MPTAMD holds.
      {stiff + stiff + stiff, 3, 1, 1, 2,
       head + "   Error during processing of AMATRIX  record\n" +
           "    - Material reference number :         2\n"},
  };
  for (const Case& c : cases) {
    const Matrix r = matrix(c.deck, c.namd, c.type, c.ref, c.lmptamd);
    EXPECT_EQ(r.ierr, -1) << c.deck;
    EXPECT_EQ(r.print, c.print + (c.of_record ? deck_last_line(c.deck) : "")) << c.deck;
  }
}

TEST_F(MerlaInput, ReaderReportsItsFailingStep) {
  // No model arrays are booked: the first step cannot find its arrays.
  read("GNODE 1 1\n");
  int nnp = 0, nel = 0, nma = 0, ierr = 0;
  REDMRL(iwa(), rwa(), first(), last(), nocc(), nnp, nel, nma, 0, kPrint, ierr);
  EXPECT_EQ(ierr, -1);
  const std::string out = print_file();
  EXPECT_EQ(out.substr(out.size() - 33), " * ERROR   IN ROUTINE REDMRL -  \n");
}

}  // namespace
}  // namespace zanto
