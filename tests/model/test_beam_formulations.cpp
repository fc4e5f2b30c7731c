// Bounding-surface parameters of the beam geometries, integration points and
// model codes of the beam elements, and linear elements.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/arbitrary_section.h"
#include "model/beam_formulations.h"
#include "model/bounding_surfaces.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

// Geometries 11 pipe, 12 I-profile, 13 box, 14 general beam, 15 L-section,
// 16 arbitrary section (3 points, 2 segments), 17 kind 7, 18 a round and
// 19 a rectangular solid bar.
class BeamFormulations : public SizingDeck {
 protected:
  static constexpr int kNge = 9, kGepr = 20, kZyb = 6;
  void SetUp() override {
    SizingDeck::SetUp();
    tcrgeo.assign(kNge * kGepr, 0.0);
    double points[6] = {0, 0, 1, 0, 1, 1};
    double thick[2] = {0.1, 0.1};
    std::int32_t pairs[4] = {1, 2, 2, 3};
    int npt = 3, nseg = 2;
    ARBGEO(tcrgeo.data() + 5 * kGepr, points, thick, pairs, npt, nseg, 1);
    tcrgeo[7 * kGepr] = 1.0;
    tcrgeo[8 * kGepr] = 2.0;
  }
  int proge2(const std::string& deck, int ifysw = 0) {
    read(deck);
    tzyb.assign(kNge * kZyb, -1.0);
    int ierr = 0;
    PROGE2(kNge, first(), last(), rwa(), ifysw, mexgeo.data(), mgetyp.data(), kZyb, tzyb.data(),
           tcrgeo.data(), kGepr, kPrint, ierr);
    return ierr;
  }
  std::vector<double> zyb(int j) const {
    return std::vector<double>(tzyb.begin() + (j - 1) * kZyb, tzyb.begin() + j * kZyb);
  }

  std::vector<std::int32_t> mexgeo = {11, 12, 13, 14, 15, 16, 17, 18, 19},
                            mgetyp = {1, 2, 3, 4, 5, 9, 7, 13, 13};
  std::vector<double> tcrgeo, tzyb;
};

std::vector<double> ext(double iy, double ib, double cy, double cb) {
  return {iy / ib, iy, ib, cy / cb, cy, cb};
}
const double k06 = double(0.6f);

TEST_F(BeamFormulations, BoundingSurfaceDefaultsByCrossSection) {
  ASSERT_EQ(proge2(""), 0) << print_file();
  EXPECT_EQ(zyb(1), ext(double(0.79f), 1.0, k06, 1.0));
  EXPECT_EQ(zyb(1), (std::vector<double>{double(0.79f), double(0.79f), 1.0, k06, k06, 1.0}));
  EXPECT_EQ(zyb(2), ext(double(0.87f), 1.0, k06, 1.0));
  EXPECT_EQ(zyb(3), ext(double(0.83f), 1.0, k06, 1.0));
  EXPECT_EQ(zyb(4), (std::vector<double>{0.800000011920929, 0.800000011920929, 1.0,
                                         0.6000000238418579, 0.6000000238418579, 1.0}));
  EXPECT_EQ(zyb(5), ext(double(0.83f), 1.0, k06, 1.0));
  // A section of plates yields like a general beam without its own data
  // (without a surface its beams stopped: "Surface size = 0").
  EXPECT_EQ(zyb(6), ext(double(0.8f), 1.0, k06, 1.0));
  EXPECT_EQ(zyb(7), ext(0.0, 1.0, 0.0, 1.0));
  // A solid bar first yields at its elastic moment, the ratio of its
  // elastic to its plastic modulus: (pi d^3 / 32) / (d^3 / 6) for a round
  // bar, (b h^2 / 6) / (b h^2 / 4) for a rectangular one (without a
  // surface its beams stopped: "Surface size = 0").
  EXPECT_EQ(zyb(8), ext(3.0 * 3.1415926535 / 16.0, 1.0, k06, 1.0));
  EXPECT_EQ(zyb(9), ext(2.0 / 3.0, 1.0, k06, 1.0));
  const std::string warning =
      " * Warning. GBOUND input not specified for General Beam:        14. Default used.\n";
  EXPECT_EQ(print_file(), warning);
  EXPECT_EQ(terminal(), warning);
}

TEST_F(BeamFormulations, BoundingSurfaceInput) {
  struct Case {
    const char* deck;
    int status;
    std::vector<double> pipe, general;
    std::string print;
  };
  const Case cases[] = {
      {"GBOUND 11 0.9\nGBOUND 14 0.7\n", 0, ext(0.9, 1.0, k06, 1.0), ext(0.7, 1.0, k06, 1.0), ""},
      {"GBOUND 11 1.0\nGBOUND 14 0.5 0.9 0.3 0.4\n", 0, ext(1.0, 1.0, k06, 1.0),
       ext(0.5, 0.9, 0.3, 0.4), ""},
      {"GBOUND 11 1.1\n", -1, ext(double(0.79f), 1.0, k06, 1.0), ext(0.0, 1.0, k06, 1.0),
       " * ERROR   IN ROUTINE PROGE2 - RATIO OF YIELD AND \n"
       "   BOUNDING SURFACE EXTENSION PARAMETER IS OUT OF \n"
       "   RANGE: Z-yield =    1.1000 FOR GEOMETRY NUMBER        11\n"},
      {"GBOUND 28 0.9\n", -1, ext(double(0.79f), 1.0, k06, 1.0), ext(0.0, 1.0, k06, 1.0),
       "***ERROR   IN ROUTINE PROGE2 during read of GBOUND.\n"
       "   Illegal Geometry number specified :         28\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deck);
    start_up();
    print_file();
    EXPECT_EQ(proge2(c.deck), c.status);
    for (int k = 0; k < 6; ++k) {
      EXPECT_NEAR(zyb(1)[static_cast<std::size_t>(k)], c.pipe[static_cast<std::size_t>(k)], 1e-15);
      EXPECT_NEAR(zyb(4)[static_cast<std::size_t>(k)], c.general[static_cast<std::size_t>(k)],
                  1e-15);
    }
    EXPECT_EQ(print_file(), c.print);
  }
}

TEST_F(BeamFormulations, OneSurfaceModel) {
  ASSERT_EQ(proge2("GBOUND 11 0.5\nGBOUND 12 0.5\n", 1), 0);
  // Every beam section, that of plates (6) among them, gets the full
  // surfaces; a kind without beam plasticity (7) none.
  for (int j = 1; j <= 6; ++j) EXPECT_EQ(zyb(j), (std::vector<double>(6, 1.0))) << j;
  EXPECT_EQ(zyb(7), ext(0.0, 1.0, 0.0, 1.0));
  for (int j = 8; j <= 9; ++j) EXPECT_EQ(zyb(j), (std::vector<double>(6, 1.0))) << j;
  EXPECT_EQ(print_file(), " * WARNING IN ROUTINE PROGE2 - INPUT CARD 'GBOUND'\n"
                          "   IS ONLY RELEVANT IF ELASTO-PLASTIC TRANSITION IS\n"
                          "   PERFORMED\n");
  start_up();
  print_file();
  EXPECT_EQ(proge2("", 2), -1);
  EXPECT_NE(print_file().find("IFYSW ="), std::string::npos);
}

TEST_F(BeamFormulations, GeneralBeamParametersAreReordered) {
  for (int k = 1; k <= 10; ++k) {
    tcrgeo[static_cast<std::size_t>(3 * kGepr + k - 1)] = k;
    tcrgeo[static_cast<std::size_t>(k - 1)] = k;  // a pipe is left alone
  }
  int ierr = 0;
  GBMORD(kNge, kGepr, mgetyp.data(), tcrgeo.data(), kPrint, ierr);
  const std::vector<double> g(tcrgeo.begin() + 3 * kGepr, tcrgeo.begin() + 3 * kGepr + 10);
  EXPECT_EQ(g, (std::vector<double>{1, 2, 3, 4, 7, 8, 9, 10, 6, 0}));
  EXPECT_EQ(tcrgeo[4], 5.0);
}

// ---------------------------------------------------------------- elements

// Elements 1..7 beams on geometries 1..7, element 8 a spring (type 18) on
// geometry 1; external numbers 101..108; materials: elements 1-4 and 8 use
// material 1 (ext 5), the others material 2 (ext 6).
class BeamElements : public BeamFormulations {
 protected:
  static constexpr int kNel = 8;
  void reset() {
    melint.assign(3 * kNel, 77);
    melmod.assign(kNel, 0);
    melhin.assign(3 * kNel, 0);
  }
  int intg(const std::string& deck) {
    read(deck);
    reset();
    int ierr = 0;
    ProIntG(rwa(), first(), last(), melint.data(), kNel, melex.data(), meltyp.data(),
            melgeo.data(), mgetyp.data(), melmod.data(), tcrgeo.data(), kGepr, kPrint, ierr);
    return ierr;
  }
  int beamtype(const std::string& deck) {
    read(deck);
    reset();
    int ierr = 0;
    Pro_BeamType(rwa(), first(), last(), kNel, melex.data(), melmod.data(), meltyp.data(),
                 melgeo.data(), mexgeo.data(), kNge, melmat.data(), mexmat.data(), 2, kPrint,
                 ierr);
    return ierr;
  }
  int linear(const std::string& deck) {
    read(deck);
    reset();
    int ierr = 0;
    Pro_LoadElem(rwa(), first(), last(), kNel, melex.data(), melmod.data(), melhin.data(),
                 melgeo.data(), mexgeo.data(), kNge, melmat.data(), mexmat.data(), 2,
                 meltyp.data(), kPrint, ierr);
    return ierr;
  }
  std::vector<int> ints(int e) const {
    return std::vector<int>(melint.begin() + 3 * (e - 1), melint.begin() + 3 * e);
  }
  std::vector<std::int32_t> melint, melmod, melhin;
  std::vector<std::int32_t> melex = {101, 102, 103, 104, 105, 106, 107, 108},
                            meltyp = {15, 15, 15, 15, 15, 15, 15, 18},
                            melgeo = {1, 2, 3, 4, 5, 6, 7, 1}, melmat = {1, 1, 1, 1, 2, 2, 2, 1},
                            mexmat = {5, 6};
};

TEST_F(BeamElements, DefaultIntegrationParametersBySection) {
  ASSERT_EQ(intg(""), 0) << print_file();
  const std::vector<std::vector<int>> expected = {{-3, 8, 0}, {-3, 3, 3}, {-3, 3, 3}, {-3, 5, 0},
                                                  {-3, 5, 5}, {-3, 1, 2}, {0, 0, 0},  {0, 0, 0}};
  for (int e = 1; e <= kNel; ++e) EXPECT_EQ(ints(e), expected[static_cast<std::size_t>(e - 1)]) << e;
  EXPECT_EQ(melmod, (std::vector<std::int32_t>{0, 0, 0, 0, 0, 1, 0, 0}));
}

TEST_F(BeamElements, IntegrationKeywords) {
  struct Case {
    const char* deck;
    int element;
    std::vector<int> ints;
    int model;
    std::string detail;  // empty: accepted
  };
  const Case cases[] = {
      {"INTGPIPE 2 -2 6\n", 1, {-2, 6, 0}, 2, ""},
      {"INTGPIPE 2 -2 6\n", 8, {0, 0, 0}, 0, ""},  // a spring on a pipe is not a beam
      {"INTGBOX 3 4 2 2 103\n", 3, {4, 2, 2}, 3, ""},
      {"INTGIPRO 4 3 1 2\n", 2, {3, 1, 2}, 4, ""},
      {"INTGEBE 5 2 1\n", 4, {2, 1, 0}, 5, ""},
      {"INTGARBO 6 2 1 9 106\n", 6, {2, 1, 9}, 6, ""},
      {"INTGPIPE 2 -2 3\n", 1, {-3, 8, 0}, 0, "   Illegal integraton parameters specified !!!"},
      {"INTGIPRO 4 3 1 1\n", 2, {-3, 3, 3}, 0, "   Illegal integraton parameters specified !!!"},
      {"INTGBOX 3 4 2\n", 3, {-3, 3, 3}, 0, "   Too few parameters given              :          3"},
      {"INTGBOX 3 4 2 2 101\n", 1, {-3, 8, 0}, 0,
       "   Illegal cross_sect type for element   :        101"},
      {"INTGBOX 3 4 2 2 0\n", 1, {-3, 8, 0}, 0,
       "   Illegal external element number       :          0"},
      {"INTGBOX 3 4 2 2 199\n", 1, {-3, 8, 0}, 0,
       "   Nonexsisting external element number  :        199"},
      {"INTGEBE 5 2 1 1 2 3 4 5 6 7 8 9\n", 4, {-3, 5, 0}, 0,
       "   Too many elements specified           :          9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deck);
    start_up();
    print_file();
    EXPECT_EQ(intg(c.deck), c.detail.empty() ? 0 : -1);
    EXPECT_EQ(ints(c.element), c.ints);
    EXPECT_EQ(melmod[static_cast<std::size_t>(c.element - 1)], c.model);
    if (!c.detail.empty()) {
      const std::string key = std::string(c.deck).substr(0, std::string(c.deck).find(' '));
      std::string key8 = key;
      key8.resize(8, ' ');
      EXPECT_EQ(print_file(), "\n*** ERROR IN ProIntG ***\n\n\n   Error during read of \"" + key8 +
                                  "\" input \n" + c.detail + "\n" + deck_line(1));
    }
  }
}

TEST_F(BeamElements, BeamTypeRecords) {
  struct Case {
    const char* deck;
    std::vector<std::int32_t> melmod;
    std::string detail;
  };
  const Case cases[] = {
      {"BEAMTYPE 2 4\n", {2, 2, 2, 2, 2, 2, 2, 0}, ""},
      {"BEAMTYPE 3 1 102 108\n", {0, 3, 0, 0, 0, 0, 0, 3}, ""},
      {"BEAMTYPE 4 2 5\n", {4, 4, 4, 4, 0, 0, 0, 4}, ""},  // the spring too
      {"BEAMTYPE 5 3 11 17\n", {5, 0, 0, 0, 0, 0, 5, 5}, ""},
      {"BEAMTYPE 2 5\n", {0, 0, 0, 0, 0, 0, 0, 0},
       "   Illegal Input Format Type             :          5"},
      {"BEAMTYPE 2 1\n", {0, 0, 0, 0, 0, 0, 0, 0},
       "   Too few parameters specified          :          1"},
      {"BEAMTYPE 2 2 5 6 5\n", {0, 0, 0, 0, 0, 0, 0, 0},
       "   Too many elements specified           :          3"},
      {"BEAMTYPE 2 1 101 109\n", {2, 0, 0, 0, 0, 0, 0, 0},
       "   Illegal external element number       :        109"},
      {"BEAMTYPE 2 2 7\n", {0, 0, 0, 0, 0, 0, 0, 0},
       "   Nonexsisting external Material ID     :          7"},
      {"BEAMTYPE 2 3 -1\n", {0, 0, 0, 0, 0, 0, 0, 0},
       "   Illegal external Geometry ID          :         -1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deck);
    start_up();
    print_file();
    EXPECT_EQ(beamtype(c.deck), c.detail.empty() ? 0 : -1);
    EXPECT_EQ(melmod, c.melmod);
    if (!c.detail.empty()) {
      EXPECT_EQ(print_file(), "\n*** ERROR IN Pro_BeamType ***\n\n\n"
                              "   Error during read of \"BEAMTYPE\" input \n" +
                                  c.detail + "\n" + deck_line(1));
    }
  }
}

TEST_F(BeamElements, LinearElements) {
  ASSERT_EQ(linear("LIN_ELEM 7 4\n"), 0) << print_file();
  EXPECT_EQ(melmod, (std::vector<std::int32_t>{7, 7, 7, 7, 7, 7, 7, 0}));
  EXPECT_EQ(melhin[0], 1);
  EXPECT_EQ(melhin[20], 1);
  EXPECT_EQ(melhin[21], 0);
  const std::string warning = "** Warning **. Lin_Elem unavailable for elem:       108, (type :  18)\n";
  EXPECT_EQ(print_file(), warning);
  EXPECT_EQ(terminal(), warning);

  start_up();
  print_file();
  ASSERT_EQ(linear("LIN_ELEM 7 3 11\n"), 0);
  EXPECT_EQ(melmod, (std::vector<std::int32_t>{7, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(print_file(), warning);

  struct Case {
    std::string deck;
    std::string detail;
    std::vector<std::int32_t> melmod;
  };
  std::string many = "LIN_ELEM 7 1";
  for (int i = 0; i < 3 * kNel + 1; ++i) many += " 101";
  const Case cases[] = {
      {many + "\n", "   Too many elements specified           :         25", {0, 0, 0, 0, 0, 0, 0, 0}},
      {"LIN_ELEM 7 1\n", "   Too few parameters specified          :          1", {0, 0, 0, 0, 0, 0, 0, 0}},
      {"LIN_ELEM 7 1 101 99\n", "   Illegal external element number       :         99", {7, 0, 0, 0, 0, 0, 0, 0}},
      {"LIN_ELEM 7 2 0\n", "   Illegal external Material ID          :          0", {0, 0, 0, 0, 0, 0, 0, 0}},
      {"LIN_ELEM 7 3 28\n", "   Nonexsisting external Geometry ID     :         28", {0, 0, 0, 0, 0, 0, 0, 0}},
      {"LIN_ELEM 7 6\n", "   Illegal Input Format Type             :          6", {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deck);
    start_up();
    print_file();
    EXPECT_EQ(linear(c.deck), -1);
    EXPECT_EQ(melmod, c.melmod);
    EXPECT_EQ(print_file(), "*** ERROR IN Pro_LoadElem ***\n"
                            "   Error during read of \"LIN_ELEM\" input \n" +
                                c.detail + "\n" + deck_line(1));
  }
}

}  // namespace
}  // namespace zanto
