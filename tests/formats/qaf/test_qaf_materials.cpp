// Material records: the parameters of each kind, MISOIEP turning an elastic
// material into an elastic-plastic one, MREF references, thermal numbering,
// and the refused records with their reason lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/qaf/qaf_materials.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

class QafMaterials : public SizingDeck {
 protected:
  int run(const std::string& deck, int nma, int mxmapr = 83) {
    read(deck);
    pr_ = mxmapr;
    mexmat.assign(static_cast<std::size_t>(nma), 5);
    matyp.assign(static_cast<std::size_t>(nma), 5);
    tmapa.assign(static_cast<std::size_t>(nma * mxmapr), 5.0);
    int ierr = 0;
    QAFMAT(rwa(), first(), last(), nma, mxmapr, mexmat.data(), matyp.data(), tmapa.data(),
           kPrint, ierr);
    if (ierr == 0)
      PROMAT(rwa(), first(), last(), nma, mxmapr, mexmat.data(), matyp.data(), tmapa.data(),
             kPrint, ierr);
    return ierr;
  }
  double P(int k, int p) const { return tmapa[static_cast<std::size_t>((k - 1) * pr_ + p - 1)]; }
  int pr_ = 83;
  std::vector<std::int32_t> mexmat, matyp;
  std::vector<double> tmapa;
};

TEST_F(QafMaterials, KindsInReadingOrder) {
  ASSERT_EQ(run("MATERIAL 30 23 1 2 10 20 11 21\n"
                "SPRIDIAG 20 1 2 3 4 5 6\n"
                "HYPELAST 21 0 0 1 1 2 2 3\n"
                "ELASTIC 7 2.1e11 0.3\n"
                "LSMAT 40 1 2 3 4\n"
                "HBODYDAT 50 9 8 7\n"
                "AMATRIX 0 60 0 3 5 0 0 0 1 2 3 4 5 6 7 8 9 10\n",
                8),
            0)
      << print_file();
  EXPECT_EQ(mexmat, (std::vector<std::int32_t>{7, 20, 21, 60, 40, 30, 50, 0}));
  EXPECT_EQ(matyp, (std::vector<std::int32_t>{10, 5, 2, 7, 11, 23, 17, 0}));
  // ELASTIC with three fields: density and expansion 0, parameter 3 0.
  EXPECT_EQ(P(1, 1), 2.1e11);
  EXPECT_DOUBLE_EQ(P(1, 2), 0.3);
  for (int p = 3; p <= 5; ++p) EXPECT_EQ(P(1, p), 0.0);
  // SPRIDIAG on the diagonal of the 6 x 6 matrix.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(P(2, 1 + 7 * i), i + 1);
  EXPECT_EQ(P(2, 2), 0.0);
  // HYPELAST with six curve values: the odd last one is ignored and the
  // straight curve (0,0) (1,1) (2,2) keeps its end points.
  EXPECT_EQ(P(3, 1), 2.0);
  EXPECT_EQ(P(3, 8), 2.0);
  EXPECT_EQ(P(3, 9), 0.0);
  EXPECT_EQ(P(3, 11), 2.0);
  EXPECT_EQ(P(3, 12), 2.0);
  // AMATRIX rows of five values: the first four of each row from 11.
  EXPECT_EQ(P(4, 1), 3.0);
  EXPECT_EQ(P(4, 3), 2.0);
  EXPECT_EQ((std::vector<double>{P(4, 11), P(4, 14), P(4, 15), P(4, 18)}),
            (std::vector<double>{1, 4, 6, 9}));
  EXPECT_EQ(P(5, 4), 4.0);
  // MATERIAL kind 23: fields 3, 4, the pair count and the pairs.
  EXPECT_EQ((std::vector<double>{P(6, 1), P(6, 2), P(6, 3), P(6, 4), P(6, 7)}),
            (std::vector<double>{1, 2, 2, 10, 21}));
  EXPECT_EQ((std::vector<double>{P(7, 1), P(7, 2), P(7, 4)}), (std::vector<double>{3, 9, 7}));
}

TEST_F(QafMaterials, MisoiepAndMref) {
  ASSERT_EQ(run("ELASTIC 7 2.1e11 0.3 7850 1.2e-5\nMISOIEP 7 2.0e11 0.3\n"
                "MISOIEP 9 2.0e11 0.3 3.55e8\nSPRIDIAG 12 1\nMREF 5 0 12\nMREF 12 7\n",
                6),
            0)
      << print_file();
  EXPECT_EQ(mexmat, (std::vector<std::int32_t>{7, 12, 9, 5, 0, 0}));
  EXPECT_EQ(matyp, (std::vector<std::int32_t>{1, 3, 1, 3, 0, 0}));
  // The elastic material keeps its density and expansion.
  EXPECT_EQ(P(1, 1), 2.0e11);
  EXPECT_EQ(P(1, 4), 7850.0);
  EXPECT_DOUBLE_EQ(P(1, 5), 1.2e-5);
  EXPECT_EQ(P(3, 3), 3.55e8);
  EXPECT_EQ(P(4, 1), 0.0);
  EXPECT_EQ(P(4, 2), 2.0);
  EXPECT_EQ(P(2, 1), 1.0);
}

TEST_F(QafMaterials, KindNineteenCurve) {
  ASSERT_EQ(run("MATERIAL 3 19 7850 1e-5 0.001 200 0.01 300\n", 1), 0) << print_file();
  EXPECT_EQ(matyp[0], 1);
  EXPECT_EQ(P(1, 4), 7850.0);
  EXPECT_DOUBLE_EQ(P(1, 5), 1e-5);
  EXPECT_EQ(P(1, 6), -4.0);
  EXPECT_EQ(P(1, 7), 2.0);
  EXPECT_DOUBLE_EQ(P(1, 1), 200.0 / 0.001);
}

TEST_F(QafMaterials, ThermalNumbers) {
  read("THERMPAR 4 1 2\nTHERMPAR 8\nTHERMPAR 9\n");
  std::vector<std::int32_t> mex(3, 1);
  int ierr = 0;
  GTEXMA(rwa(), first(), last(), 3, mex.data(), kPrint, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(mex, (std::vector<std::int32_t>{4, 8, 9}));
}

TEST_F(QafMaterials, RefusedRecords) {
  struct Case {
    std::string deck;
    int mxmapr;
    std::string lines;
  };
  auto block = [](std::string_view head, std::string_view key, std::string_view reason) {
    std::string k(key);
    k.resize(8, ' ');
    return std::string(head) + "\n   Error during read of *" + k + "*  input: \n" +
           std::string(reason) + "\n";
  };
  const std::string q = "*** ERROR IN QAFMAT ***", p = "*** ERROR IN PROMAT ***";
  const Case cases[] = {
      {"ELASTIC 1\n", 83, block(q, "ELASTIC", "   Too few parameters given      :          1")},
      {"ELASTIC 0 1\n", 83, block(q, "ELASTIC", "   Illegal material ID number    :          0")},
      {"ELASTIC 4 1\nMATERIAL 4 12 1\n", 83,
       block(q, "MATERIAL", "   Material is doubly defined    :          4")},
      {"MATERIAL 4 23 1 2 3 4 5\n", 83,
       block(q, "MATERIAL", "   Illegal number of parameters  :          7")},
      {"LSMAT 4 1 2 3 4 5\n", 4, block(q, "LSMAT", "   Too many parameters given     :          6")},
      // The line spring knows formulations 1 and 2 only.
      {"LSMAT 4 -99 0 1.0E+09 1.0E+08\n", 83,
       block(q, "LSMAT", "   Illegal formulation           :        -99")},
      {"LSMAT 4 3 0 1.0E+09 1.0E+08\n", 83,
       block(q, "LSMAT", "   Illegal formulation           :          3")},
      {"LSMAT 4 0 0 1.0E+09 1.0E+08\n", 83,
       block(q, "LSMAT", "   Illegal formulation           :          0")},
      // Kind 23 stores up to parameter n - 1: one more than the other kinds.
      {"MATERIAL 4 23 1 2 3 4 5 6\n", 6,
       block(q, "MATERIAL", "   Too many parameters given     :          8")},
      {"MISOIEP 4 1 0.2\nMISOIEP 4 1 0.2\n", 83,
       block(p, "MISOIEP", "   Material is doubly defined    :          4")},
      {"MISOIEP 4 1 0.2\nMREF 4 0\n", 83,
       block(p, "MREF", "   Material is doubly defined    :          4")},
      {"ELASTIC 4 1\nMREF 6 4 8\n", 83,
       block(p, "MREF", "   Illegal material ID number    :          8")},
      {"ELASTIC 4 1\nMREF 6 4 4 4 4 4\n", 4,
       block(p, "MREF", "   Too many parameters given     :          6")},
      // Elastic-plastic values the element arithmetic cannot take: the
      // material is named with the value at fault.
      {"MISOIEP 4 -1 0.3 3.55e8 7850\n", 83,
       block(p, "MISOIEP",
             "   Material ID number            :          4\n"
             "   Young's modulus E             : -1.0000E+00  must be positive, at most 1E+150")},
      {"MISOIEP 4 2.1e11 -1e308 3.55e8\n", 83,
       block(p, "MISOIEP",
             "   Material ID number            :          4\n"
             "   Poisson's ratio               : -1.0000+308  must lie between -1 and 0.5")},
      {"MISOIEP 4 2.1e11 0.5\n", 83,
       block(p, "MISOIEP",
             "   Material ID number            :          4\n"
             "   Poisson's ratio               :  5.0000E-01  must lie between -1 and 0.5")},
      {"MISOIEP 4 2.1e11 0.3 1e308 7850\n", 83,
       block(p, "MISOIEP",
             "   Material ID number            :          4\n"
             "   Yield stress                  :  1.0000+308  must be positive, at most 1E+150")},
      {"MISOIEP 4 2.1e11 0.3 0 7850\n", 83,
       block(p, "MISOIEP",
             "   Material ID number            :          4\n"
             "   Yield stress                  :  0.0000E+00  must be positive, at most 1E+150")},
      {"MISOIEP 4 2.1e11 0.3 3.55e8 -1\n", 83,
       block(p, "MISOIEP",
             "   Material ID number            :          4\n"
             "   Density                       : -1.0000E+00  must not be negative")},
      {"MATERIAL 4 1 2.1e11 0.3 -3.55e8 7850\n", 83,
       block(q, "MATERIAL",
             "   Material ID number            :          4\n"
             "   Yield stress                  : -3.5500E+08  must be positive, at most 1E+150")},
      // An identifier beyond the integer range is refused as one below 1.
      {"MISOIEP 1e308 2.1e11 0.3\n", 83,
       block(p, "MISOIEP", "   Illegal material ID number    :          0")},
      {"AMATRIX 0 6 0 0 4\n", 83,
       "*** ERROR IN QAFMAT ***\n   Error during read of AMATRIX  - input: \n"
       "   Illegal parameters detected for ID   :          6\n"},
  };
  for (const Case& c : cases) {
    start_up();
    print_file();
    EXPECT_NE(run(c.deck, 3, c.mxmapr), 0) << c.deck;
    // A refused record read by the block form, the deck's last, ends with its
    // line.
    std::string expect = c.lines;
    if (expect.starts_with(p) || expect.starts_with(q + "\n   Error during read of *")) {
      const auto line = std::count(c.deck.begin(), c.deck.end(), '\n');
      expect += "      in line       " + std::to_string(line) + " of file deck.fem\n";
    }
    EXPECT_EQ(print_file(), expect) << c.deck;
  }
}

// Values at the edges of what the elements take stay accepted: a yield
// stress far above any stress (an elastic member), no density, a negative
// Poisson's ratio above -1.
TEST_F(QafMaterials, SoundElasticPlasticValuesAreAccepted) {
  EXPECT_EQ(run("MISOIEP 4 2.1e11 0.3 1e100 0\nMATERIAL 5 1 2.1e11 -0.5 3.55e8 7850\n", 3), 0)
      << print_file();
}

TEST_F(QafMaterials, NewMaterialsBeyondCapacityRefused) {
  EXPECT_EQ(run("ELASTIC 1 1\nMISOIEP 2 1 2\n", 1), -1);
  EXPECT_EQ(print_file(),
            "*** ERROR IN PROMAT ***\n   Error during read of *MISOIEP *  input: \n"
            "   Number of materials exceeded  :          1\n"
            "      in line       2 of file deck.fem\n");
}

}  // namespace
}  // namespace zanto

namespace zanto {
namespace {

TEST_F(QafMaterials, KindNamesReadBack) {
  ASSERT_EQ(run("MATERIAL 1 Elastic 2e11 0.3\nMATERIAL 2 CompS 1\nMATERIAL 3 Fric 1\n"
                "MATERIAL 4 Bearing 1\nMATERIAL 5 RAO 1\nMATERIAL 6 LoadElem 1\n"
                "MATERIAL 7 Equipment 1\nMATERIAL 8 PlSpri 1\n"
                "MATERIAL 9 StrStrain 7850 0 0.001 200\nMATERIAL 10 CurvPair 1 2 3 4\n"
                "MATERIAL 11 PlastFor 7850 0 1\n",
                11),
            0)
      << print_file();
  EXPECT_EQ(matyp, (std::vector<std::int32_t>{10, 12, 15, 18, 20, 21, 24, 26, 1, 23, 1}));
  EXPECT_EQ(P(9, 6), -4.0);
  EXPECT_EQ(P(11, 6), -5.0);
}

}  // namespace
}  // namespace zanto
