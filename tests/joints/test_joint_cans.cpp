// Can detection at a joint: the can of thicker chord wall around the joint
// node, how far the weld toe of a brace lies from its end, and the
// effective can length.
#include <gtest/gtest.h>

#include <vector>

#include "joints/joint_initialisation.h"
#include "joints/joint_model.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

// Chord along z: element 1 from node 2 down to node 1, element 2 from
// node 2 up to node 3 at z = `can_end` (both of the can geometry 1, D 1.2,
// T 0.06), element 3 from node 3 to node 4 at z = 6 of geometry 2 (D 1.2,
// T `beyond_t`), and the brace, element 4 of geometry 3 (d 0.6), from node 2
// to node 5 perpendicular to the chord.
struct CanChord {
  JointModel d;
  I mnpc{2, 1, 2, 3, 3, 4, 2, 5}, mpmnpc{1, 3, 5, 7, 9}, meltyp{15, 15, 15, 15};
  I melgeo{1, 1, 2, 3}, mgetyp{1, 1, 1}, melecc = I(8, 0);
  R tcoord, ecc = R(9, 0.0), tcrgeo = R(3 * 10, 0.0);
  CanChord(double can_end, double beyond_t) {
    tcoord = {0, 0, -5, 0, 0, 0, 0, 0, can_end, 0, 0, 6, 4, 0, 0};
    const double g[3][3] = {{1.08, 1.2, 0.06}, {1.2 - 2 * beyond_t, 1.2, beyond_t}, {0.56, 0.6, 0.02}};
    for (int k = 0; k < 3; ++k)
      for (int w = 0; w < 3; ++w) tcrgeo[10 * k + w] = g[k][w];
    d.nel = 4;
    d.mxgepr = 10;
    d.mnpc = mnpc.data();
    d.mpmnpc = mpmnpc.data();
    d.meltyp = meltyp.data();
    d.melgeo = melgeo.data();
    d.mgetyp = mgetyp.data();
    d.melecc = melecc.data();
    d.tcoord = tcoord.data();
    d.ecc = ecc.data();
    d.tcrgeo = tcrgeo.data();
  }
  struct Can {
    double len = 0, diam = 0, thick = 0, nominal = 0, toe = 0;
    int ierr = 0;
  };
  Can brace() const {
    Can c;
    Jnt_CanBrc(d, 2, 1, 2, 4, 1, c.len, c.diam, c.thick, c.nominal, c.toe, 0, c.ierr);
    return c;
  }
};

TEST(JointCans, PerpendicularBraceInsideTheCan) {
  // The brace axis crosses the chord 0.5 from the can end; half the
  // footprint (0.3) leaves 0.2 to the toe; Lc = 2 * 0.2 + 0.6.
  const CanChord::Can c = CanChord(0.5, 0.03).brace();
  EXPECT_EQ(c.ierr, 0);
  EXPECT_NEAR(c.toe, 0.2, 1e-9);
  EXPECT_NEAR(c.len, 1.0, 1e-9);
  EXPECT_EQ(c.diam, 1.2);
  EXPECT_EQ(c.thick, 0.06);
  EXPECT_EQ(c.nominal, 0.03);
}

TEST(JointCans, WeldToeBeyondTheCan) {
  const CanChord::Can c = CanChord(0.25, 0.03).brace();
  EXPECT_NEAR(c.toe, -0.05, 1e-9);
  EXPECT_NEAR(c.len, -0.05, 1e-9);
  EXPECT_EQ(c.nominal, 0.06);
}

TEST(JointCans, UniformChordHasNoCan) {
  const CanChord::Can c = CanChord(0.5, 0.06).brace();
  EXPECT_EQ(c.len, -19876.0);
}

TEST(JointCans, ChordsOfDifferentDiameterMarkEveryBrace) {
  // Chord-2 of a geometry of another diameter; one brace row of the joint.
  CanChord chord(0.5, 0.03);
  chord.tcrgeo[10 * 1 + 1] = 1.0;
  chord.melgeo = {1, 2, 2, 3};
  chord.d.melgeo = chord.melgeo.data();
  I mjntopt{0, 0, 0}, mptjpd{1, 120};
  R tjpd(120, 0.0);
  tjpd[0] = 1;
  tjpd[1] = 1;
  tjpd[2] = 40;
  chord.d.mjntopt = mjntopt.data();
  chord.d.mxjntopt = 3;
  chord.d.mptjpd = mptjpd.data();
  chord.d.tjpd = tjpd.data();
  const I braces{4, 5};
  int ierr = 0;
  Jnt_CanGeo2(chord.d, 1, 1, 2, 1, 2, braces.data(), 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(tjpd[4 + 23], -9876.0);
  EXPECT_EQ(tjpd[4 + 26], 0.06);
}

}  // namespace
}  // namespace zanto
