// Dynamic ship impact, surface-impact conflicts and the BIMPDATA record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "loads/input/impact_input.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

constexpr int kMxMaPr = 12;

// Nodes 1 (0,0,0) and 2 (4,0,0); beam 7 between them, geometry 1 (an
// I-profile), material 1 (type 1), local axis 5, and an eccentricity
// (0,0,1) at end 2; material 2 (external 8) of type 2, material 3
// (external 9) of type 23. Load cases 3 and 4; room for three more nodes,
// two elements and two materials.
class DynamicImpact : public SizingDeck {
 protected:
  int nel, nnp, nma, nmass;
  I melex, mnpc, mpmnpc, melmat, melgeo, meltyp, melecc, melloc, mnpex, matyp, mexmat, mpmass;
  I mgetyp, mexloa, msurfimp;
  R tcrgeo, tcoord, tmapa, timpct, ecc, tnmass, tsurfimp;

  DynamicImpact() { reset(); }
  void reset() {
    nel = 1, nnp = 2, nma = 3, nmass = 0;
    melex = {7, 0, 0}, mnpc = {1, 2, 0, 0, 0, 0}, mpmnpc = {1, 3, 0, 0};
    melmat = {1, 0, 0}, melgeo = {1, 0, 0}, meltyp = {15, 0, 0}, melecc = {0, 1, 0, 0, 0, 0};
    melloc = {5, 0, 0}, mnpex = {11, 12, 0, 0, 0}, matyp = {1, 2, 23, 0, 0};
    mexmat = {4, 8, 9, 0, 0}, mpmass = I(5, 0), mgetyp = {2}, mexloa = {3, 4};
    tcrgeo = {0, 0, 0, 0, 0, 0}, tcoord = {0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    tmapa = R(5 * kMxMaPr, 0.0), timpct = R(14, 0.0), ecc = {0, 0, 1, 0, 0, 0, 0, 0, 0};
    tnmass = R(30, 0.0), msurfimp = I(3 * 10, 0), tsurfimp = R(30, 0.0);
  }

  int run(const std::string& deck) {
    read(deck);
    int ierr = 0;
    PRODSH(rwa(), first(), last(), nocc(), nel, nnp, nma, melex.data(), mnpc.data(),
           mpmnpc.data(), melmat.data(), melgeo.data(), meltyp.data(), melecc.data(),
           melloc.data(), mnpex.data(), kMxMaPr, matyp.data(), mexmat.data(), nmass,
           mpmass.data(), tcrgeo.data(), 6, mgetyp.data(), tcoord.data(), tmapa.data(),
           timpct.data(), ecc.data(), 2, mexloa.data(), 10, msurfimp.data(), tsurfimp.data(), 0,
           nullptr, nullptr, tnmass.data(), kPrint, ierr);
    return ierr;
  }
  R node(int j) const { return R(tcoord.begin() + 3 * (j - 1), tcoord.begin() + 3 * j); }
  R material(int m, int words) const {
    return R(tmapa.begin() + kMxMaPr * (m - 1), tmapa.begin() + kMxMaPr * (m - 1) + words);
  }
};

TEST_F(DynamicImpact, MidSpanImpactSplitsTheBeamAndAddsShipNodeSpringAndCharacteristic) {
  ASSERT_EQ(run("DYNAMIC 1\nDYNIMPCT 4 7 3 0.5 2.0 0 0 -1\n"), 0) << print_file();
  EXPECT_EQ(nnp, 4);
  EXPECT_EQ(nel, 3);
  EXPECT_EQ(nma, 5);
  // The mid node sits between the eccentric ends (0,0,0) and (4,0,1).
  EXPECT_EQ(node(3), (R{2, 0, 0.5}));
  EXPECT_EQ(mnpex[2], 9900003);
  // The struck beam ends at the mid node; the far half keeps end 2's
  // eccentricity, so the member still ends at (4,0,1).
  EXPECT_EQ(mpmnpc, (I{1, 3, 5, 7}));
  EXPECT_EQ(mnpc, (I{1, 3, 3, 2, 3, 4}));
  EXPECT_EQ(melecc, (I{0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(melex, (I{7, 9900002, 9900003}));
  EXPECT_EQ(meltyp, (I{15, 15, 15}));
  EXPECT_EQ(melgeo[1], 1);
  EXPECT_EQ(melmat[1], 1);
  EXPECT_EQ(melloc[1], 5);
  // The ship node lies s = |X2 - X1| against the direction from the struck
  // node; the connecting beam carries the new spring material.
  const double s = std::sqrt(17.0);
  EXPECT_EQ(node(4), (R{2, 0, 0.5 + s}));
  EXPECT_EQ(melmat[2], 4);
  EXPECT_EQ((I{mexmat[3], mexmat[4]}), (I{-4, -5}));
  EXPECT_EQ((I{matyp[3], matyp[4]}), (I{3, 2}));
  R spring = material(4, 11);
  EXPECT_EQ(spring, (R{5, 5, 5, 5, 5, 5, 0, 0, 0, 0, 1.0}));
  const double b = 100.0 * 3947.835271177367 * 2.0;
  EXPECT_EQ(material(5, 12), (R{2.0, 0, 0, 0, 0, 0, 0, 2.0, -b, -100.0, b, 100.0}));
  EXPECT_EQ(R(timpct.begin() + 7, timpct.end()), (R{4, 0.5, 2.0, 0, 0, -1, -9999.0}));
  EXPECT_EQ(nmass, 1);
  EXPECT_EQ(mpmass[0], 4);
  EXPECT_EQ(tnmass[18], 0.001);
}

TEST_F(DynamicImpact, GivenCharacteristicsAndNoShipNode) {
  // Value 9 names material 8 (type 2); of the additional characteristics
  // one is none (0), one is material 8 again, the rest repeat the main one.
  // The direction (3, 0, 4) is normalised.
  ASSERT_EQ(run("DYNAMIC 1\nDYNIMPCT 3 7 1 0.5 2.0 3 0 4 8 100 0 8\n"), 0) << print_file();
  EXPECT_EQ(nma, 4);
  EXPECT_EQ(material(4, 11), (R{2, 0, 2, 2, 2, 2, 0, 0, 0, 0, 1.0}));
  EXPECT_EQ((I{mnpc[2], mnpc[3]}), (I{1, 3}));
  const double s = std::sqrt(17.0);
  const R ship = node(3);
  EXPECT_DOUBLE_EQ(ship[0], -s * 0.6);
  EXPECT_DOUBLE_EQ(ship[2], -s * 0.8);
  EXPECT_EQ(timpct[0], 3.0);
  EXPECT_EQ(timpct[6], -100.0);

  // A material of type 23 is the spring's material itself; the new spring
  // material gets no characteristics.
  start_up();
  reset();
  ASSERT_EQ(run("DYNAMIC 1\nDYNIMPCT 3 7 2 0.5 2.0 0 0 1 9\n"), 0) << print_file();
  EXPECT_EQ(melmat[1], 3);
  EXPECT_EQ(material(4, 11), (R{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0}));
}

TEST_F(DynamicImpact, NegativeCharacteristicAddsNothingButTheMass) {
  ASSERT_EQ(run("DYNAMIC 1\nDYNIMPCT 3 7 2 0.5 2.0 0 0 0 -1\n"), 0) << print_file();
  EXPECT_EQ((I{nnp, nel, nma}), (I{2, 1, 3}));
  EXPECT_EQ(mpmass[0], 2);
  EXPECT_EQ(tnmass[6], 0.001);
  EXPECT_EQ(timpct[0], 2.0);
}

TEST_F(DynamicImpact, BadInputIsRefused) {
  const std::string read_line = "   Error during read of \"DYNIMPCT\" input \n";
  struct Case {
    std::string deck;
    std::string report;
  } const cases[] = {
      {"DYNIMPCT 3 7 1 0.5 2 0 0 1\n",
       read_line + "   *CDYNAMIC*       or\n   *DYNAMIC*  has to be defined !!!\n"},
      {"DYNAMIC 1\nBIMPACT 3 7\nDYNIMPCT 3 7 1 0.5 2 0 0 1\n",
       read_line + "   *BIMPACT* is not allowed !!\n"},
      {"DYNAMIC 1\nDYNIMPCT 3 7 1 0.5 2 0 0\n", read_line + "   Too few parameters specified\n"},
      {"DYNAMIC 1\nDYNIMPCT 0 7 1 0.5 2 0 0 1\n",
       read_line + "   Illegal loadcase number     :          0\n"},
      {"DYNAMIC 1\nDYNIMPCT 5 7 1 0.5 2 0 0 1\n",
       read_line + "   Nonexistent                 :          5\n"},
      {"DYNAMIC 1\nDYNIMPCT 3 6 1 0.5 2 0 0 1\n",
       read_line + "   Illegal external elem number:          6\n"},
      {"DYNAMIC 1\nDYNIMPCT 3 7 4 0.5 2 0 0 1\n",
       read_line + "   Illegal elemnt position     :          4\n"},
      {"DYNAMIC 1\nDYNIMPCT 3 7 1 0.5 2 0 0 1 5\n",
       read_line + "   Illegal spring charact. number         5\n"},
      {"DYNAMIC 1\nDYNIMPCT 3 7 1 0.5 2 0 0 1 4\n",
       read_line + "   Illegal spring charact. type           4\n"},
      {"DYNAMIC 1\nDYNIMPCT 3 7 1 0.5 2 0 0 1 0 1 6\n",
       read_line + "   Illegal additional spring charact. number         6\n"},
      {"DYNAMIC 1\nDYNIMPCT 3 7 1 0.5 2 0 0 1 0 1 9\n",
       read_line + "   Illegal additional spring charact. type           9\n"},
      {"DYNAMIC 1\nDYNIMPCT 3 7 1 0.5 2 0 0 1 0 1 8 8 8 8 8 8\n",
       read_line + "   Too many additional spring charact.:          6\n"},
      {"DYNAMIC 1\nSURFIMP 1 3 1 11 1\n",
       "*** ERROR IN Pro_SurfImp ***\n   Error during read of \"SURFIMP\" input \n"
       "   Too few parameters specified\n" + deck_line(2) + "*** ERROR IN PRODSH ***\n"},
  };
  for (const Case& c : cases) {
    start_up();
    reset();
    EXPECT_EQ(run(c.deck), -1) << c.deck;
    const std::string out = print_file();
    const std::string want = c.report.rfind("*** ERROR IN Pro_SurfImp", 0) == 0
                                 ? c.report
                                 : "*** ERROR IN PRODSH ***\n" + c.report;
    EXPECT_NE(out.find(want), std::string::npos) << c.deck << out;
  }
}

TEST(DefaultShipCharacteristic, OnlyOptionOneWrites) {
  std::vector<double> column(12, 7.0);
  int ierr = 0;
  DSHSPR(column.data(), 2, 3.0, 6, ierr);
  EXPECT_EQ(column, std::vector<double>(12, 7.0));
  DSHSPR(column.data(), 1, 3.0, 6, ierr);
  const double b = 100.0 * 3947.835271177367 * 3.0;
  EXPECT_EQ(column, (std::vector<double>{2.0, 7, 7, 7, 7, 7, 7, 2.0, -b, -100.0, b, 100.0}));
  EXPECT_EQ(ierr, 0);
}

// Beam 21 (nodes 1 2), beam 22 (nodes 2 3); node 2 is a shell joint node.
class SurfaceImpactConflicts : public SizingDeck {
 protected:
  I melex = {21, 22}, mnpc = {1, 2, 2, 3}, mpmnpc = {1, 3, 5}, mnpex = {31, 32, 33};
  I mchelm = {2, 1, 2}, mjntda = {3}, nboun = I(18, 0), msurfimp = I(2 * 10, 0);
  I mimpct = I(9, 0);  // record 0 leads; load cases 1 and 2 follow
  int run() {
    int ierr = 0;
    SurfImp_Chk01(1, 1, 2, mchelm.data(), mjntda.data(), melex.data(), mnpc.data(),
                  mpmnpc.data(), mnpex.data(), 10, msurfimp.data(), nboun.data(), mimpct.data(),
                  2, kPrint, ierr);
    return ierr;
  }
  void strike(int e, int end) {
    msurfimp[static_cast<std::size_t>(10 * (e - 1))] = 1;
    msurfimp[static_cast<std::size_t>(10 * (e - 1) + 1)] = end;
  }
};

TEST_F(SurfaceImpactConflicts, StruckNodesAndBeamImpacts) {
  strike(1, 1);
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(SIMNOD(1, mnpc.data(), mpmnpc.data(), 10, msurfimp.data()), 1);
  EXPECT_EQ(SIMNOD(2, mnpc.data(), mpmnpc.data(), 10, msurfimp.data()), 0);
  struct Case {
    int e, end;
    int blind_node;  // node given a boundary code 3, 0 none
    int bimpact;     // element of a beam impact, 0 none
    int lc;          // its load case (its record in MIMPCT)
    std::string message;
  } const cases[] = {
      {1, 2, 0, 0, 0, "  Surfimp and SHELL conflict.   \n  Occured for Node         :       32"},
      {2, 2, 0, 0, 0, "  Surfimp and CHJOINT conflict.   \n  Occured for Node         :       33"},
      {2, 1, 2, 0, 0, "  Surfimp and BLINDP2 conflict.   \n  Occured for Node         :       32"},
      {1, 1, 3, 2, 2, "  BIMPACT and BLINDP2 conflict.   \n  Occured for Elem         :       22"},
      {1, 1, 3, 2, 1, "  BIMPACT and BLINDP2 conflict.   \n  Occured for Elem         :       22"},
  };
  for (const Case& c : cases) {
    start_up();
    msurfimp.assign(20, 0);
    nboun.assign(18, 0);
    mimpct.assign(9, 0);
    strike(c.e, c.end);
    if (c.blind_node > 0) nboun[static_cast<std::size_t>(6 * (c.blind_node - 1) + 2)] = 3;
    mimpct[static_cast<std::size_t>(3 * c.lc)] = c.bimpact;
    EXPECT_EQ(run(), -1) << c.message;
    EXPECT_EQ(print_file(), "*** ERROR in SurfImp_Chk01 ***\n" + c.message + "\n");
  }
  // Record 0 holds the impact of a running combination, no load case's.
  start_up();
  msurfimp.assign(20, 0);
  nboun.assign(18, 0);
  nboun[6 * 2 + 2] = 3;
  mimpct.assign(9, 0);
  mimpct[0] = 2;
  EXPECT_EQ(run(), 0) << print_file();
}

class BeamImpactData : public SizingDeck {
 protected:
  I melex = {21, 22, 23};
  R boimpdat = R(8, -1.0);
  int run(const std::string& deck) {
    read(deck);
    int ierr = 0;
    Pro_BImpData(rwa(), first(), last(), 3, melex.data(), boimpdat.data(), kPrint, ierr);
    return ierr;
  }
};

TEST_F(BeamImpactData, FirstRecordOfKindOneIsStored) {
  ASSERT_EQ(run("BIMPDATA 1 0.25 23 21\nBIMPDATA 1 0.5 22\n"), 0);
  EXPECT_EQ(boimpdat, (R{5, 1.0, 0.25, 3, 1, -1, -1, -1}));

  start_up();
  boimpdat.assign(8, -1.0);
  ASSERT_EQ(run("BIMPDATA 2 0.25 23\n"), 0);
  EXPECT_EQ(boimpdat, R(8, -1.0));

  const std::string read_line = "   Error during read of \"BIMPDATA\" input \n";
  start_up();
  EXPECT_EQ(run("BIMPDATA 1 0.25\n"), -1);
  EXPECT_EQ(print_file(), "*** ERROR IN Pro_BImpData  ***\n" + read_line +
                              "   Too few parameters specified          :          1\n");
  start_up();
  EXPECT_EQ(run("BIMPDATA 1 0.25 22 24\n"), -1);
  EXPECT_EQ(print_file(), "*** ERROR IN Pro_BImpData  ***\n" + read_line +
                              "   Illegal external element number       :         24\n");
}

}  // namespace
}  // namespace zanto
