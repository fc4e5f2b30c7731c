#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "model/element_geometry.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

class ElementGeometry : public TerminalTest {
 protected:
};

// The eccentricity matrix of an offset e, column by column: E*theta = theta x e.
R matrix_form(double ex, double ey, double ez) { return {0, -ez, ey, ez, 0, -ex, -ey, ex, 0}; }

TEST_F(ElementGeometry, DistanceOfTwoPoints) {
  const R a = {1, 2, 3}, b = {4, 6, 15};
  EXPECT_EQ(DIST2P(a.data(), b.data()), 13.0);
  EXPECT_EQ(DIST2P(a.data(), a.data()), 0.0);
}

TEST_F(ElementGeometry, OffsetOfEccentricityEntry) {
  struct Case {
    R entry;
    int nwecc;
    R want;
  } const cases[] = {
      {{1, 2, 3, 0, 0, 0, 0, 0, 0}, 9, {1, 2, 3}},
      {{1, 2, 3, 0, 0, 0, 0, 0, 5e-11}, 9, {1, 2, 3}},  // below 1e-10: still an offset
      {matrix_form(1, 2, 3), 9, {1, 2, 3}},             // from values 8, 3, 4
      {{1, 2, 3, 7, 7, 7}, 6, {1, 2, 3}},               // other widths: values 1-3
  };
  for (const Case& c : cases) {
    double ex = 0, ey = 0, ez = 0;
    ECCXYZ(c.entry.data(), c.nwecc, ex, ey, ez);
    EXPECT_EQ((R{ex, ey, ez}), c.want);
  }
}

// Nodes 1 (0,0,0), 2 (4,0,0), 3 (0,3,0). Element 1 = (1 2) with an offset
// (0,0,1) at node 1 (entry 1) and a matrix-form offset (0,0,-1) at node 2
// (entry 2); element 2 = (1 3) without eccentricities, of type 9; element 3 =
// (1 2 3).
struct ElementGeometryModel {
  R xyz = {0, 0, 0, 4, 0, 0, 0, 3, 0};
  I mp = {1, 3, 5, 8};
  I nodes = {1, 2, 1, 3, 1, 2, 3};
  I eccno = {1, 2, 0, 0, 0, 0, 0};
  I types = {15, 9, 15};
  R ecc;
  ElementGeometryModel() {
    ecc = {0, 0, 1, 0, 0, 0, 0, 0, 0};
    const R m = matrix_form(0, 0, -1);
    ecc.insert(ecc.end(), m.begin(), m.end());
  }
};

TEST_F(ElementGeometry, ElementEndPoints) {
  ElementGeometryModel m;
  R x(9, -5.0);
  int ierr = 0;
  COOELM(1, x.data(), m.nodes.data(), m.mp.data(), m.eccno.data(), m.xyz.data(), m.ecc.data(), 9, 2,
         6, ierr);
  EXPECT_EQ(R(x.begin(), x.begin() + 6), (R{0, 0, 1, 4, 0, -1}));
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");

  // More nodes than room: a warning, the first two ends, status unchanged.
  COOELM(3, x.data(), m.nodes.data(), m.mp.data(), m.eccno.data(), m.xyz.data(), m.ecc.data(), 9, 2,
         6, ierr);
  EXPECT_EQ(R(x.begin(), x.begin() + 6), (R{0, 0, 0, 4, 0, 0}));
  EXPECT_EQ(x[6], -5.0);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(),
            " *** Warning from routine COOELM ***\n"
            "   Number of nodes per element ecceded !\n"
            "   Actual element number, (internal) :          3\n"
            "   Actual number of element nodes    :          3\n"
            "   Max number of element nodes       :          2\n");

  ierr = -1;
  COOELM(0, x.data(), m.nodes.data(), m.mp.data(), m.eccno.data(), m.xyz.data(), m.ecc.data(), 9, 2,
         6, ierr);
  EXPECT_EQ(ierr, -2);
  EXPECT_EQ(printed(), " *** ERROR   IN ROUTINE COOELM ***\n");
}

TEST_F(ElementGeometry, BeamLengthBetweenEccentricEnds) {
  ElementGeometryModel m;
  struct Case {
    int iel;
    double want;
    int ierr_after;
    std::string lines;
  } const cases[] = {
      {1, std::sqrt(16.0 + 4.0), 0, ""},  // ends (0,0,1) and (4,0,-1)
      {2, 0.0, 0, ""},                    // not a beam
      {0, 0.0, -1, " *** ERROR   IN ROUTINE COOELM ***\n"},
  };
  for (const Case& c : cases) {
    double len = -1.0;
    int ierr = 0;
    BEAMLN(c.iel, len, m.nodes.data(), m.mp.data(), m.types.data(), m.eccno.data(), m.xyz.data(),
           m.ecc.data(), 9, 6, ierr);
    EXPECT_DOUBLE_EQ(len, c.want) << c.iel;
    EXPECT_EQ(ierr, c.ierr_after) << c.iel;
    EXPECT_EQ(printed(), c.lines) << c.iel;
  }
}

TEST_F(ElementGeometry, BeamEndPointsWithEccentricities) {
  ElementGeometryModel m;
  // Element 1 is a beam with an offset at each end; element 2 is not a beam.
  struct Case {
    int iel;
    R want;
  } const cases[] = {
      {1, {0, 0, 1, 4, 0, -1}},
      {2, {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    R x(6, -5.0);
    int ierr = 0;
    ELMCOO(c.iel, x.data(), m.nodes.data(), m.mp.data(), m.types.data(), m.eccno.data(),
           m.xyz.data(), m.ecc.data(), 9, 6, ierr);
    EXPECT_EQ(x, c.want) << c.iel;
    EXPECT_EQ(ierr, 0) << c.iel;
    double len = -1.0;
    ELMLEN(c.iel, len, m.nodes.data(), m.mp.data(), m.types.data(), m.eccno.data(), m.xyz.data(),
           m.ecc.data(), 9, 6, ierr);
    EXPECT_DOUBLE_EQ(len, DIST2P(c.want.data(), c.want.data() + 3)) << c.iel;
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(ElementGeometry, NodeListOfAnElement) {
  ElementGeometryModel m;
  I nodes(4, -7);
  int nnod = 0, ierr = 0;
  GTELNP(3, m.nodes.data(), m.mp.data(), nnod, nodes.data(), 4, 6, ierr);
  EXPECT_EQ(nnod, 3);
  EXPECT_EQ(I(nodes.begin(), nodes.begin() + 3), I(m.nodes.begin() + 4, m.nodes.begin() + 7));
  EXPECT_EQ(nodes[3], -7);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");

  // More nodes than room: the error line and the count lines, nothing copied.
  I room(2, -7);
  GTELNP(3, m.nodes.data(), m.mp.data(), nnod, room.data(), 2, 6, ierr);
  EXPECT_EQ(room, I(2, -7));
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(),
            " *** ERROR   IN ROUTINE GTELNP ***\n"
            "   Number of nodes per element ecceded !\n"
            "   Actual element number, (internal) :          3\n"
            "   Actual number of element nodes    :          3\n"
            "   Max number of element nodes       :          2\n");

  GTELNP(0, m.nodes.data(), m.mp.data(), nnod, room.data(), 2, 6, ierr);
  EXPECT_EQ(ierr, -2);
  EXPECT_EQ(printed(), " *** ERROR   IN ROUTINE GTELNP ***\n");
}

}  // namespace
}  // namespace zanto
