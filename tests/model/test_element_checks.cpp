// Measures of the element checks: hinges at eccentric beam ends, node
// distances, end eccentricity lengths, quadrilateral shapes, smallest corner
// angles and element label blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "model/element_checks.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

class ElementChecks : public TerminalTest {};

TEST_F(ElementChecks, HingeAtAnEccentricBeamEndIsRemoved) {
  // Element 1: beam, eccentric end 1 with hinge 110111, end 2 hinged
  // without eccentricity. Element 2: a spring with both. Element 3: a beam
  // with an eccentric end 2 that is already fixed.
  const std::int32_t mpmnpc[4] = {1, 3, 5, 7};
  const std::int32_t meltyp[3] = {15, 18, 15};
  const std::int32_t melecc[6] = {1, 0, 2, 2, 0, 3};
  std::vector<std::int32_t> melfix = {110111, 111110, 110111, 110111, 111111, 111111};
  const std::int32_t melex[3] = {501, 502, 503};
  HINECC(3, mpmnpc, meltyp, melecc, melfix.data(), melex, kUnitTerminalOut);
  EXPECT_EQ(melfix, (std::vector<std::int32_t>{111111, 111110, 110111, 110111, 111111, 111111}));
  const std::string pad(8, ' ');
  EXPECT_EQ(printed(),
            " Mix of Ecc and Hinge! Removing Hinge for elem:       501  ,  End-1. \n"
            "\n\n" +
                pad + "------------------------------------------------\n" + pad +
                "--    * * *    W A R N I N G   * * *          --\n" + pad +
                "--      Mix of BeamHinge and Eccentricity     --\n" + pad +
                "--            Hinges are removed              --\n" + pad +
                "------------------------------------------------\n\n\n");

  // Nothing to remove: no box.
  HINECC(3, mpmnpc, meltyp, melecc, melfix.data(), melex, kUnitTerminalOut);
  EXPECT_EQ(printed(), "");
}

TEST_F(ElementChecks, NodeDistanceAndEccentricityLength) {
  // Element 1 over nodes 1, 2; element 2 over 1, 2, 3.
  const double tcoord[9] = {0, 0, 0, 3, 4, 0, 1, 1, 1};
  const std::int32_t mnpc[5] = {1, 2, 1, 2, 3};
  const std::int32_t mpmnpc[3] = {1, 3, 6};
  int ierr = 0;
  EXPECT_EQ(MSC_0079(1, mnpc, mpmnpc, tcoord, kUnitTerminalOut, ierr), 5.0);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(MSC_0079(2, mnpc, mpmnpc, tcoord, kUnitTerminalOut, ierr), 0.0);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR IN MSC_0079 ***\n");

  // Entry 1 an offset (0.3, 0.4, 0); entry 2 the matrix form of (0, 0, 2).
  std::vector<double> ecc(18, 0.0);
  ecc[0] = 0.3, ecc[1] = 0.4;
  const double m[9] = {0, -2, 0, 2, 0, 0, 0, 0, 0};
  for (int q = 0; q < 9; ++q) ecc[9 + q] = m[q];
  struct Case {
    std::vector<std::int32_t> melecc;
    int e;
    double want;
  };
  const Case cases[] = {{{1, 0, 0, 0, 0}, 1, 0.5},
                        {{1, 2, 0, 0, 0}, 1, 2.5},
                        {{0, 0, 0, 0, 0}, 1, 0.0},
                        {{0, 0, 1, 1, 1}, 2, 0.0}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(ECCLEN(c.e, mpmnpc, ecc.data(), c.melecc.data()), c.want);
    EXPECT_DOUBLE_EQ(SHELEV(c.e, mnpc, mpmnpc, ecc.data(), c.melecc.data()), c.want);
  }
}

TEST_F(ElementChecks, ShapesAndCornerAnglesOfPlateElements) {
  // Nodes: square corners 1-4, a re-entrant point 5, a fifth-node point 6.
  const double tcoord[18] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0.3, 0.3, 0, 2, 2, 0};
  // Element 1: square; 2: crossed; 3: re-entrant; 4: right isosceles
  // triangle; 5: five nodes; 6: two nodes; 7: triangle with a zero edge.
  const std::vector<std::vector<std::int32_t>> elements = {
      {1, 2, 3, 4}, {1, 2, 4, 3}, {1, 2, 5, 4}, {1, 2, 4}, {1, 2, 3, 4, 6}, {1, 2}, {1, 1, 2}};
  std::vector<std::int32_t> mnpc, mpmnpc = {1};
  for (const auto& e : elements) {
    mnpc.insert(mnpc.end(), e.begin(), e.end());
    mpmnpc.push_back(mpmnpc.back() + static_cast<std::int32_t>(e.size()));
  }
  struct Case {
    int e;
    int shape;
    double angle;
  };
  // The re-entrant element's sharpest corners sit at nodes 2 and 4.
  const double reentrant = std::atan(0.3 / 0.7) * 180.0 / M_PI;
  for (const Case c : {Case{1, 0, 90}, Case{4, 0, 45}, Case{5, 0, 90}, Case{6, 0, 90},
                       Case{2, -1, 45}, Case{3, -2, reentrant}}) {
    int ierr = 0;
    MSC_0060(c.e, mnpc.data(), mpmnpc.data(), tcoord, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, c.shape) << c.e;
    EXPECT_EQ(printed(), c.shape == 0 ? "" : "\n*** ERROR IN MSC_0060         ***\n") << c.e;
    ierr = 0;
    EXPECT_NEAR(MSC_0068(c.e, mnpc.data(), mpmnpc.data(), tcoord, kUnitTerminalOut, ierr),
                c.angle, 1e-4)
        << c.e;
    EXPECT_EQ(ierr, 0);
  }
  int ierr = 0;
  MSC_0068(7, mnpc.data(), mpmnpc.data(), tcoord, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -2);
  EXPECT_EQ(printed(), "\n*** ERROR IN MSC_0068         ***\n");
}

TEST_F(ElementChecks, LabelBlocks) {
  const std::int32_t ids[2] = {17, 123456};
  const double values[2] = {1.5, -0.25};
  std::int32_t unit = kUnitTerminalOut;
  WriElmLab("Illegal Short Elements ", ids, 2, "Length/Diam Ratio ", values, &unit);
  EXPECT_EQ(printed(),
            " BeginLabel\n"
            " Heading Illegal Short Elements\n"
            " ElementLabel        17  Length/Diam Ratio  :      1.500\n"
            " ElementLabel    123456  Length/Diam Ratio  :     -0.250\n"
            " EndLabel\n");
  WriElmLab("   ", ids, 1, "", values, &unit);
  EXPECT_EQ(printed(),
            " BeginLabel\n Heading xx\n ElementLabel        17  ElementValue  :      1.500\n"
            " EndLabel\n");
  int ierr = 5;
  Mk_EquipInp("Illegal Small Angles   xyz", 23, ids + 1, 1, "Angle             ", 18, values + 1,
              kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(),
            " BeginLabel\n Heading Illegal Small Angles\n"
            " ElementLabel    123456  Angle  :     -0.250\n EndLabel\n");
}

}  // namespace
}  // namespace zanto
