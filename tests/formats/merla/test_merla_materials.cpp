// Materials and cross sections of a MERLA interface file, read from small
// decks: the material kinds and parameter layouts, the direction materials
// of a local spring matrix, curve reduction, the section mappings and the
// refused records.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "formats/merla/merla_readers.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using IV = std::vector<std::int32_t>;
using RV = std::vector<double>;

constexpr int kMapr = 20;

class MerlaMaterials : public SizingDeck {
 protected:
  struct Materials {
    int ierr = 0;
    IV mexmat, matyp;
    RV tmapa;
    std::string print;
    RV p(int slot, int from, int to) const {
      const auto b = tmapa.begin() + kMapr * (slot - 1);
      return RV(b + from - 1, b + to);
    }
  };
  Materials materials(const std::string& deck, int nma) {
    start_up();
    read(deck);
    Materials r;
    r.mexmat.assign(static_cast<std::size_t>(nma), 9);
    r.matyp.assign(static_cast<std::size_t>(nma), 9);
    r.tmapa.assign(static_cast<std::size_t>(kMapr * nma), 9.0);
    MRLMAT(nma, first(), last(), rwa(), kMapr, r.mexmat.data(), r.matyp.data(), r.tmapa.data(),
           kPrint, r.ierr);
    r.print = print_file();
    return r;
  }

  struct Sections {
    int ierr = 0;
    int nge = 0;
    IV mexgeo, mgetyp;
    RV tcrgeo;
    std::string print;
  };
  Sections sections(const std::string& deck, int nge) {
    start_up();
    read(deck);
    Sections r;
    r.nge = nge;
    r.mexgeo.assign(static_cast<std::size_t>(nge), 0);
    r.mgetyp.assign(static_cast<std::size_t>(nge), 0);
    r.tcrgeo.assign(static_cast<std::size_t>(kMapr * nge), -1.0);
    PROGE1(r.nge, first(), last(), rwa(), kMapr, r.mexgeo.data(), r.mgetyp.data(),
           r.tcrgeo.data(), kPrint, r.ierr);
    r.print = print_file();
    return r;
  }

  // An MSHGLSP record of number id with the three translational stiffnesses
  // of its first end (values 5, 17, 28) and zeros elsewhere.
  static std::string local_spring(int id, double kx, double ky, double kz, int dofs = 6) {
    std::string s = "MSHGLSP " + std::to_string(id) + " 0 6 " + std::to_string(dofs);
    for (int v = 5; v <= 82; ++v) {
      const double x = v == 5 ? kx : v == 17 ? ky : v == 28 ? kz : 0.0;
      s += " " + std::to_string(x);
      if (v % 8 == 0) s += "\n";  // a record goes on over several lines
    }
    return s + "\n";
  }
};

TEST_F(MerlaMaterials, ElasticAndPlasticIsotropicMaterials) {
  const Materials r = materials(
      "MISOSEL 1 2.1e11 0.25 7850 0 0.5 1 355\n"
      "MISOSEL 2 2.1e11 0.25 7850 0 0.5 0 355\n",
      2);
  ASSERT_EQ(r.ierr, 0) << r.print;
  EXPECT_EQ(r.mexmat, (IV{1, 2}));
  EXPECT_EQ(r.matyp, (IV{1, 10}));
  EXPECT_EQ(r.p(1, 1, 8), (RV{2.1e11, 0.25, 355, 7850, 0.5, 1, 355, 0}));
  EXPECT_EQ(r.p(2, 1, 8), (RV{2.1e11, 0.25, 0, 7850, 0.5, 0, 0, 0}));
}

TEST_F(MerlaMaterials, MatrixCurveAndGeneralMaterials) {
  std::string packed;
  for (int v = 1; v <= 21; ++v) packed += " " + std::to_string(v);
  const Materials r = materials(
      "MGMASS 4 0" + packed + "\n" +
          "MISOPL 3 4 0 0 0 0 0 0 4 0 0 1 1 2 2 3 3\n"
          "AMATRIX 0 5 0 2 4 0 0 0 1 2 3 4 5 6 7 8\n"
          "MATERIAL 9 12 1 2 3\n",
      4);
  ASSERT_EQ(r.ierr, 0) << r.print;
  EXPECT_EQ(r.mexmat, (IV{4, 3, 5, 9}));
  EXPECT_EQ(r.matyp, (IV{6, 2, 7, 12}));
  // The packed upper triangle becomes the full symmetric matrix.
  RV full(36);
  int k = 1;
  for (int i = 0; i < 6; ++i)
    for (int j = i; j < 6; ++j, ++k) full[static_cast<std::size_t>(6 * i + j)] =
        full[static_cast<std::size_t>(6 * j + i)] = k;
  EXPECT_EQ(r.p(1, 1, 20), RV(full.begin(), full.begin() + 20));
  EXPECT_EQ(r.p(1, 2, 2), r.p(1, 7, 7));
  // A straight curve through the origin keeps its first and last point.
  EXPECT_EQ(r.p(2, 1, 16), (RV{4, 0, 0, 0, 0, 0, 0, 2, 0, 0, 3, 3, 0, 0, 0, 0}));
  EXPECT_NE(r.print.find("   Number of points reduced for material:          3\n"
                         "     Original number of points          :          4\n"
                         "     Adjusted number of points          :          2\n"),
            std::string::npos)
      << r.print;
  EXPECT_EQ(r.p(3, 1, 3), (RV{2, 0, 2}));
  EXPECT_EQ(r.p(3, 11, 18), (RV{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(r.p(4, 1, 4), (RV{1, 2, 3, 0}));
}

TEST_F(MerlaMaterials, LocalSpringMatrixGivesDirectionCurves) {
  const Materials r = materials(local_spring(7, 0, 0, 5e6), 2);
  ASSERT_EQ(r.ierr, 0) << r.print;
  EXPECT_EQ(r.mexmat, (IV{7, 703}));
  EXPECT_EQ(r.matyp, (IV{3, 2}));
  EXPECT_EQ(r.p(1, 1, 7), (RV{0, 0, 2, 0, 0, 0, 0}));
  EXPECT_EQ(r.p(2, 1, 13), (RV{2, 0, 0, 0, 0, 0, 0, 2, -5e6, -1, 5e6, 1, 0}));
  const Materials none = materials(local_spring(8, 1e-11, 0, -1e-11), 1);
  ASSERT_EQ(none.ierr, 0) << none.print;
  EXPECT_EQ(none.matyp, (IV{3}));
  EXPECT_EQ(none.p(1, 1, 6), (RV{0, 0, 0, 0, 0, 0}));
}

TEST_F(MerlaMaterials, RefusedMaterialRecords) {
  struct Case {
    std::string deck;
    int nma;
    std::string lines;
  };
  const std::string head = "\n\n  ******** Error in *MRLMAT*   ********\n";
  std::string short_mass = "MGMASS 4 0";
  for (int v = 1; v <= 20; ++v) short_mass += " 1";
  const Case cases[] = {
      {short_mass + "\n", 1,
       head + "   Error during read of *MGMASS  *  input: \n"
              "   Too few parameters given      :         22\n"},
      {"MISOSEL 0 1\n", 1,
       head + "   Error during read of *MISOSEL *  input: \n"
              "   Illegal Material ID number :          0\n"},
      {"MISOSEL 5 1\nMATERIAL 5 12 1\n", 2,
       head + "   Error during read of MATERIAL - input: \n"
              "   Material number doubly defined       :          5\n"},
      {local_spring(6, 1, 1, 1, 5), 4,
       head + "   Error during read of MSHGLSP  - input: \n"
              "   Number of Dofs MUST be 6! Material   :          6\n"},
      {"AMATRIX 0 5 0 0 4 0 0 0 1 2 3 4\n", 1,
       head + "   Error during read of AMATRIX  - input: \n"
              "   Illegal parameters detected for ID   :          5\n"},
      {"MATERIAL 5 12 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\n",
       1,
       head + "   Error during read of *MATERIAL*  input: \n"
              "   Too may parameters given      :         23\n"},
      // A curve record that does not hold its points.
      {"MISOPL 3 4 0 0 0 0 0 0 4 0 0 1 1 2 2\n", 1,
       head + "   Error during read of *MISOPL  *  input: \n"
              "   Too few parameters given      :         15\n"},
      // No slot left for the direction materials.
      {local_spring(6, 1, 1, 1), 3,
       head + "   Error during read of *MSHGLSP *  input: \n"
              "   Too many materials, slots available:          3\n"},
  };
  for (const Case& c : cases) {
    const Materials r = materials(c.deck, c.nma);
    EXPECT_EQ(r.ierr, -1) << c.deck;
    EXPECT_EQ(r.print, c.lines + deck_last_line(c.deck)) << c.deck;
  }
}

TEST_F(MerlaMaterials, SectionKindsAndParameters) {
  const Sections r = sections(
      "GPIPE 1 0.5 0.25\n"
      "GBARM 2 1 0.2 0.4\n"
      "GLSEC 3 0.4 0.02 0.2 0 0 0 1\n"
      "GLSEC 4 0.4 0.02 0.2 0\n"
      "GBEAMG 5 0 1 2 3\nGBEAMG 5 0 7 7 7\n"
      "GELTH 6 0.012\n",
      8);
  ASSERT_EQ(r.ierr, 0) << r.print;
  EXPECT_EQ(r.nge, 6);
  EXPECT_EQ(IV(r.mexgeo.begin(), r.mexgeo.begin() + 6), (IV{1, 3, 4, 2, 5, 6}));
  EXPECT_EQ(IV(r.mgetyp.begin(), r.mgetyp.begin() + 6), (IV{1, 5, 5, 3, 4, 10}));
  auto p = [&](int slot, int from, int to) {
    const auto b = r.tcrgeo.begin() + kMapr * (slot - 1);
    return RV(b + from - 1, b + to);
  };
  EXPECT_EQ(p(1, 1, 3), (RV{0.5, 0.25, -1}));  // the rest stays as it was
  // L-sections: flag 1 puts t/2 first, flag 0 the flange width.
  EXPECT_EQ(p(2, 1, 8), (RV{0.01, 0.2 - 0.01, 0.01, 0.01, 0.4, 0, 0.02, 0}));
  EXPECT_EQ(p(3, 1, 2), (RV{0.2 - 0.01, 0.01}));
  // A nearly solid box of height 1 and mean width 0.3.
  const double f = static_cast<double>(0.49f), w = (0.2 + 0.4) / 2;
  EXPECT_EQ(p(4, 1, 7), (RV{1, f * w, f, f, w, 0, 0}));
  EXPECT_NEAR(p(4, 2, 2)[0], 0.147, 1e-8);
  EXPECT_EQ(p(5, 1, 4), (RV{1, 2, 3, -1}));  // the repeat is skipped
  EXPECT_EQ(p(6, 1, 2), (RV{0.012, -1}));
}

TEST_F(MerlaMaterials, RefusedSectionRecords) {
  struct Case {
    std::string deck;
    int nge;
    std::string lines;
  };
  const Case cases[] = {
      {"GPIPE 1 1 1\nGBOX 2 1 1\n", 1,
       " * ERROR   IN ROUTINE PROGE1 - NUMBER OF GEOMETRIES \n"
       "   COUNTED NOT EQUAL TOTAL NUMBER OF GEOMETRIES\n"},
      {"GPIPE 0 1 1\n", 1, " * ERROR   IN ROUTINE PROGE1 - INCORRECT GEOMETRY NO.\n"},
      {"GBARM 4 1 1\n", 1,
       " * ERROR   IN ROUTINE PROGE1 * \n * Too few parameters given for geo-no:          4\n"},
      // Channel and unsymmetric I-sections are counted as sections but have
      // no properties: refused, not left unfilled.
      {"GPIPE 1 1 1\nGCHAN 5 0.4 0.01 0.1 0.015\n", 2,
       " * ERROR   IN ROUTINE PROGE1 * \n   Error during read of *GCHAN   *  input: \n"
       "   Not available in this build   :          5\n"},
      {"GUSYI 6 0.6 0.01 0.2 0.02 0.3 0.02\n", 1,
       " * ERROR   IN ROUTINE PROGE1 * \n   Error during read of *GUSYI   *  input: \n"
       "   Not available in this build   :          6\n"},
  };
  for (const Case& c : cases) {
    const Sections r = sections(c.deck, c.nge);
    EXPECT_EQ(r.ierr, -1) << c.deck;
    EXPECT_EQ(r.print, c.lines) << c.deck;
  }
}

}  // namespace
}  // namespace zanto
