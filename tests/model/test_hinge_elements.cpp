// Hinge-to-element conversion of one beam: new node, spring element and
// bearing material.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "model/hinge_elements.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

constexpr double kHingeE = 2.1e11, kHingeD = 0.5, kHingeT = 0.02, kHingeL = 10.0;
constexpr int kHingeIdAdd = 77000000, kHingeMxmapr = 10, kHingeMxgepr = 20;

// 120 nodes in use; beams 1 (nodes 1-2) and 2 (nodes 3-4), both along x,
// 10 long, pipe 0.5 x 0.02, material 1. Room for four more nodes,
// elements and materials.
struct HingeFixture {
  explicit HingeFixture(int c1, int c2, int room = 4) {
    const int nnp = 120 + room, nel = 2 + room, nma = 1 + room;
    mnpex.assign(nnp, 0);
    for (int j = 1; j <= 120; ++j) mnpex[j - 1] = j;
    tcoord.assign(3 * nnp, 0.0);
    tcoord[3] = kHingeL;
    tcoord[7] = 5.0;
    tcoord[9] = kHingeL;
    tcoord[10] = 5.0;
    melex.assign(nel, 0);
    melex[0] = 1;
    melex[1] = 2;
    meltyp.assign(nel, 0);
    meltyp[0] = meltyp[1] = 15;
    mpmnpc.assign(nel + 1, 0);
    mpmnpc[0] = 1;
    mpmnpc[1] = 3;
    mpmnpc[2] = 5;
    mnpc.assign(2 * nel, 0);
    for (int k = 0; k < 4; ++k) mnpc[k] = k + 1;
    melfix.assign(2 * nel, 0);
    melfix[0] = melfix[2] = c1;
    melfix[1] = melfix[3] = c2;
    melecc.assign(2 * nel, 0);
    melgeo.assign(nel, 0);
    melgeo[0] = melgeo[1] = 1;
    melloc.assign(nel, 7);
    melmat.assign(nel, 0);
    melmat[0] = melmat[1] = 1;
    meltrans.assign(nel, 0);
    mexmat.assign(nma, 0);
    mexmat[0] = 1;
    matyp.assign(nma, 0);
    matyp[0] = 1;
    tmapa.assign(kHingeMxmapr * nma, 0.0);
    tmapa[0] = kHingeE;
    tcrgeo.assign(kHingeMxgepr, 0.0);
    tcrgeo[0] = kHingeD - 2 * kHingeT;  // inner and outer diameter, thickness
    tcrgeo[1] = kHingeD;
    tcrgeo[2] = kHingeT;
    m = HingeModel{mnpex.data(),  tcoord.data(), melex.data(),  meltyp.data(),   mpmnpc.data(),
                   mnpc.data(),   melfix.data(), melecc.data(), melgeo.data(),   melloc.data(),
                   melmat.data(), meltrans.data(), mexmat.data(), matyp.data(), tmapa.data(),
                   mgetyp.data(), tcrgeo.data(), ecc.data(),    nnp,             nel,
                   nma,           2 * nel};
  }
  int convert(int i, double hingstif = 0.0, double rlsstiff = 0.0) {
    int ierr = 0;
    MOD_0111(i, kHingeIdAdd, hingstif, nnpu, nelu, nmau, m, kHingeMxgepr, kHingeMxmapr, rlsstiff, 0, 0, ierr);
    return ierr;
  }
  R material(int j) const { return R(tmapa.begin() + kHingeMxmapr * (j - 1), tmapa.begin() + kHingeMxmapr * (j - 1) + 7); }

  I mnpex, melex, meltyp, mpmnpc, mnpc, melfix, melecc, melgeo, melloc, melmat, meltrans, mexmat,
      matyp, mgetyp = {1};
  R tcoord, tmapa, tcrgeo, ecc = R(9, 0.0);
  HingeModel m{};
  int nnpu = 120, nelu = 2, nmau = 1;
};

// The axial stiffness of the hinge spring: 1000 A E / L of the pipe.
double hinge_spring_stiffness() {
  const double area = std::acos(-1.0) * (kHingeD - kHingeT) * kHingeT;
  return 1000.0 * area * kHingeE / kHingeL;
}

TEST(HingeElements, ReleasedRotationsBecomeASpringElement) {
  const double k = hinge_spring_stiffness();
  struct Case {
    double hingstif, rlsstiff;
    R expected;
  } cases[] = {
      {0.0, 0.0, {1.0, k, k, k, k, 0.0, 0.0}},
      {0.0, 10.0, {1.0, k, k, k, k, 10.0, 10.0}},
      {5.0e6, 0.0, {1.0, 5e6, 5e6, 5e6, 5e6, 0.0, 0.0}},
  };
  for (const Case& c : cases) {
    HingeFixture f(111111, 111100);
    ASSERT_EQ(f.convert(1, c.hingstif, c.rlsstiff), 0);
    // One node at end 2, one element from the old end-2 node to it.
    EXPECT_EQ(f.nnpu, 121);
    EXPECT_EQ(f.nelu, 3);
    EXPECT_EQ(f.nmau, 2);
    EXPECT_EQ(f.mnpex[120], 77000121);
    EXPECT_EQ(f.melex[2], 77000003);
    EXPECT_EQ(f.mexmat[1], 77000002);
    EXPECT_EQ(f.mnpc[1], 121);  // the beam ends at the new node
    EXPECT_EQ(f.mpmnpc[3], 7);
    EXPECT_EQ(f.mnpc[4], 2);
    EXPECT_EQ(f.mnpc[5], 121);
    EXPECT_EQ(f.meltyp[2], 15);
    EXPECT_EQ(f.melmat[2], 2);
    EXPECT_EQ(f.melgeo[2], 1);
    EXPECT_EQ(f.melloc[2], 0);
    EXPECT_EQ(f.meltrans[2], -2);
    EXPECT_EQ((I{f.melfix[0], f.melfix[1], f.melfix[4], f.melfix[5]}),
              (I{111111, 111111, 111111, 111111}));
    EXPECT_EQ(f.matyp[1], 18);
    const R s = f.material(2);
    for (int j = 0; j < 7; ++j) EXPECT_NEAR(s[j], c.expected[j], 1e-6 * c.expected[1]) << j;
    EXPECT_EQ(f.tcoord[3 * 120], kHingeL);
  }
}

TEST(HingeElements, EqualSpringsShareOneMaterial) {
  HingeFixture f(111111, 111100);
  ASSERT_EQ(f.convert(1), 0);
  ASSERT_EQ(f.convert(2), 0);
  EXPECT_EQ(f.nnpu, 122);
  EXPECT_EQ(f.nelu, 4);
  EXPECT_EQ(f.nmau, 2);  // the second slot was released
  EXPECT_EQ(f.melmat[3], 2);
  EXPECT_EQ(f.matyp[2], 0);
  EXPECT_EQ(f.mexmat[2], 0);
}

TEST(HingeElements, BothEndsHingedAndDegenerateBeams) {
  HingeFixture both(111110, 111100);
  ASSERT_EQ(both.convert(1), 0);
  EXPECT_EQ(both.nnpu, 122);
  EXPECT_EQ(both.nelu, 4);
  EXPECT_EQ(both.nmau, 3);  // torsion released at end 1 only: two materials
  EXPECT_EQ(both.mnpc[0], 121);
  EXPECT_EQ(both.mnpc[1], 122);

  // Coinciding eccentric ends: eccentricities dropped, hinges kept.
  HingeFixture zero(111111, 111100);
  zero.tcoord[3] = 0.0;
  zero.melecc[0] = 1;
  ASSERT_EQ(zero.convert(1), 0);
  EXPECT_EQ(zero.nnpu, 120);
  EXPECT_EQ(zero.melecc[0], 0);
  EXPECT_EQ(zero.melfix[1], 111100);

  // Other element types are left alone.
  HingeFixture spring(111111, 111100);
  spring.meltyp[0] = 18;
  ASSERT_EQ(spring.convert(1), 0);
  EXPECT_EQ(spring.nnpu, 120);
}

TEST(HingeElements, NoRoomForTheNewNodeIsRefused) {
  HingeFixture f(111111, 111100, 0);
  EXPECT_EQ(f.convert(1), -1);
  EXPECT_EQ(f.nnpu, 120);
  EXPECT_EQ(f.mnpc[1], 2);
}

// The ends that keep their hinges: beam ends at nodes named by CHJOINT,
// SHELL and FATIGUE (field 2 = 1) records.
using HingeIV = std::vector<std::int32_t>;
class HingeEnds : public SizingDeck {};

TEST_F(HingeEnds, EndsAtListedNodesKeepTheirHinges) {
  read("CHJOINT 20\nFATIGUE 1 4 10\nFATIGUE 1 1 30\n");
  const HingeIV mnpex = {10, 20, 30}, mnpc = {1, 2, 2, 3, 3, 1}, mpmnpc = {1, 3, 5, 7};
  const HingeIV melfix = {111111, 110111, 11111, 111111, 111111, 111111};
  HingeIV marks(6, 9);
  int ierr = 0;
  qafkey_h2e(rwa(), first(), last(), 3, 3, mnpc.data(), mpmnpc.data(), mnpex.data(),
             melfix.data(), marks.data(), kPrint, ierr);
  EXPECT_EQ(ierr, 0);
  // Node 10 (FATIGUE field 2 is 4) is not listed; nodes 20 and 30 are.
  EXPECT_EQ(marks, (HingeIV{0, 1, 1, 0, 0, 0}));
}

}  // namespace
}  // namespace zanto
