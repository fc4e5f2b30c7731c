// Lumped soil springs: elements of spring model 8 change their type, their
// materials are checked, and the curve materials they name are prepared.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/units.h"
#include "soil/lumped_soil_springs.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using IV = std::vector<std::int32_t>;
using RV = std::vector<double>;

// Four elements: a beam and a spring to ground with model 8, a beam without,
// and a shell with model 8. Material 1 is the spring reference material
// (type 3, entries 2 and 3 naming material 2, entry 4 material 3); materials
// 2 and 3 are curves (type 2) of two points.
struct Model {
  IV melmod = {8, 8, 0, 8}, meltyp = {15, 18, 15, 24}, melmat = {1, 1, 1, 1};
  IV matyp = {3, 2, 2}, melex = {201, 202, 203, 204}, flags = IV(3, -1);
  RV tmapa = RV(3 * 20, 0.0);
  Model() {
    for (int j = 0; j < 3; ++j) tmapa[static_cast<std::size_t>(20 * j + 6)] = -5;  // entry 7
    tmapa[1] = 2;
    tmapa[2] = 2;
    tmapa[3] = 3;
    for (int j : {1, 2}) tmapa[static_cast<std::size_t>(20 * j + 7)] = 2;  // two points
  }
  int run(int npile, int lpu = 0) {
    int ierr = 0;
    ELM_0100(4, melmod.data(), meltyp.data(), npile, tmapa.data(), 20, melmat.data(), 3,
             matyp.data(), melex.data(), flags.data(), lpu, ierr);
    return ierr;
  }
};

TEST(LumpedSoilSprings, ModelEightBeamsAndGroundSpringsChangeType) {
  Model m;
  // With piles the soil curves are left to the pile module.
  EXPECT_EQ(m.run(1), 0);
  EXPECT_EQ(m.meltyp, (IV{497, 485, 15, 24}));
  EXPECT_EQ(m.flags, (IV{0, 1, 1}));
  EXPECT_EQ(m.tmapa[26], -5.0);
  EXPECT_EQ(m.tmapa[46], -5.0);
  // Nothing to change: the material table is not looked at.
  Model none;
  none.melmod = {0, 0, 0, 8};
  none.matyp = {1, 1, 1};
  EXPECT_EQ(none.run(0), 0);
  EXPECT_EQ(none.meltyp, (IV{15, 18, 15, 24}));
}

TEST(LumpedSoilSprings, SpringMaterialMustBeAReferenceMaterial) {
  struct Case {
    int type;
    double entry3;
  };
  const Case cases[] = {{1, 2.0}, {3, 3.0}};
  TerminalCapture out;
  for (const Case& c : cases) {
    Model m;
    m.matyp[0] = c.type;
    m.tmapa[2] = c.entry3;
    EXPECT_EQ(m.run(1, kUnitTerminalOut), -1) << c.type;
    EXPECT_EQ(out.take(), "   Illegal Material for LumpSpring elem. :        201\n");
    // The first element has changed its type before the check stopped.
    EXPECT_EQ(m.meltyp, (IV{497, 485, 15, 24}));
  }
}

TEST(LumpedSoilSprings, CurvesWithoutPilesNeedTheSoilData) {
  TerminalCapture out;
  Model m;
  // Curve (100, 1), (150, 3): entry 7 is set before the soil data are built;
  // they need 3 x 3 + 28 words (two points and the far point), the row has
  // 20 - 12 = 8 behind the curve.
  m.tmapa[28] = 100.0;
  m.tmapa[29] = 1.0;
  m.tmapa[30] = 150.0;
  m.tmapa[31] = 3.0;
  EXPECT_EQ(m.run(0, kUnitTerminalOut), -1);
  EXPECT_EQ(m.tmapa[26], 2 * 2 + 9.0);
  EXPECT_EQ(out.take(),
            "*** ERROR IN Spr2Soil ***\n"
            "   Reqired soil data space     :         37\n"
            "   Max available     space     :          8\n"
            "*** Error in ELM_0100 ***\n");
  // A curve whose points do not fit its row is refused before it is read.
  Model big;
  big.tmapa[27] = 7;
  EXPECT_EQ(big.run(0, kUnitTerminalOut), -1);
  EXPECT_EQ(big.tmapa[26], -5.0);
  EXPECT_EQ(out.take(), "*** Error in ELM_0100 ***\n");
}

}  // namespace
}  // namespace zanto
