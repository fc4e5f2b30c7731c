// Loads of an internal pipe flow: momentum force at bends, its move with a
// reversed flow, the weight of a travelling density front, and the
// neighbour search at pipe junctions.
#include "loads/hydro/pipe_flow_loads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "loads/hydro/pipe_flow_rows.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

class PipeFlowLoads : public TerminalTest {};

// Nodes: 1 (0,0,0), 2 (1,0,0), 3 (2,0,0), 4 (1,1,0).
const std::vector<double> kPipeCoord{0, 0, 0, 1, 0, 0, 2, 0, 0, 1, 1, 0};

TEST_F(PipeFlowLoads, MomentumForceAtANode) {
  const double rho = 1000.0, A = 0.02, q = 3.0;
  const double f = rho * A * q * q;  // 180
  struct Case {
    int up, node, down;
    double fx, fy;
  };
  const Case cases[] = {
      {1, 2, 3, 0.0, 0.0},  // straight: e_out = e_in
      {1, 2, 4, f, -f},     // 90-degree bend: -f ((0,1,0) - (1,0,0))
      {1, 2, 0, 0.0, 0.0},  // open end
  };
  for (const Case& c : cases) {
    double F[3] = {7, 7, 7};
    int ierr = 0;
    LOA_1240(0.1, kPipeCoord.data(), c.up, c.node, c.down, q, rho, A, F, 6, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(F[0], c.fx, 1e-9) << c.down;
    EXPECT_NEAR(F[1], c.fy, 1e-9) << c.down;
    EXPECT_NEAR(F[2], 0.0, 1e-12);
    if (c.down == 4) {
      EXPECT_NEAR(std::hypot(F[0], F[1]), std::sqrt(2.0) * f, 1e-9);
    }
  }
  double F[3];
  int ierr = 0;
  LOA_1240(0.1, kPipeCoord.data(), 0, 2, 4, q, rho, A, F, 6, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(printed().find("*** ERROR IN LOA_1240 ***"), std::string::npos);
}

// A constant history of value 1 (point table) and a ramp f = 2t over 0..4.
const std::vector<double> kHistories{1, 2, 0, 1, 100, 1, 0, 0,  //
                                     1, 2, 0, 0, 4, 8, 0, 0};
constexpr int kMxThst = 8;

TEST_F(PipeFlowLoads, ReversedFlowMovesTheForceUpstreamAndIncrementsAreChanges) {
  // The element runs from na = 2 to nb = 4, coming from node 1 (fa = 1)
  // and going on to node 3 (fb = 3): the pipe turns at both ends.
  const std::int32_t irow[10] = {1, 2, 4, 1, 3, 1, 0, 0, 0, 0};
  const double rho = 1000.0, A = 0.02;
  for (const double q0 : {2.0, -2.0}) {
    std::vector<double> rrow{q0, rho, A, 0, 0, 0, 0, 0, 0, 0};
    std::vector<double> cload(24, 0.0);
    int nmas = 0, ierr = 0;
    LOA_1241(1.0, 0.5, irow, rrow.data(), kPipeCoord.data(), kHistories.data(), kMxThst, nullptr,
             nullptr, nullptr, -9.81, nullptr, nullptr, nmas, 0, cload.data(), 6, ierr);
    ASSERT_EQ(ierr, 0);
    const double f = rho * A * q0 * q0;  // 80
    if (q0 > 0) {
      // At nb = 4: in (0,1,0), out to node 3 (1,-1,0)/sqrt2.
      const double s = 1.0 / std::sqrt(2.0);
      EXPECT_NEAR(cload[6 * 3 + 0], -f * s, 1e-9);
      EXPECT_NEAR(cload[6 * 3 + 1], -f * (-s - 1.0), 1e-9);
      EXPECT_EQ(cload[6 * 1 + 0], 0.0);  // nothing at the upstream end
    } else {
      // Flow from node 4 to node 2 and on to fa = 1: in (0,-1,0), out (-1,0,0).
      EXPECT_NEAR(cload[6 * 1 + 0], f, 1e-9);
      EXPECT_NEAR(cload[6 * 1 + 1], -f, 1e-9);
      EXPECT_EQ(cload[6 * 3 + 0], 0.0);
    }
    EXPECT_EQ(nmas, 0);  // no travelling density, no moving mass
    // The same state again: the end forces are stored, the increment is 0.
    std::vector<double> again(24, 0.0);
    LOA_1241(1.5, 1.0, irow, rrow.data(), kPipeCoord.data(), kHistories.data(), kMxThst, nullptr,
             nullptr, nullptr, -9.81, nullptr, nullptr, nmas, 0, again.data(), 6, ierr);
    for (double v : again) EXPECT_EQ(v, 0.0);
  }
}

TEST_F(PipeFlowLoads, TravellingDensityFront) {
  // Run 1 holds nodes 1, 2, 3 at distances 0, 1, 2 from the inlet; the
  // density at the inlet follows the ramp (history 2); q = 1.
  const std::int32_t mpmnset[2] = {1, 4}, mnset[3] = {1, 2, 3};
  const double dist[3] = {0.0, 1.0, 2.0};
  const double* ramp = kHistories.data() + kMxThst;
  struct Case {
    int node;
    double t, q, factor;
  };
  const Case cases[] = {
      {3, 1.5, 1.0, 0.0},   // front not arrived: t < s/q
      {2, 1.5, 1.0, 1.0},   // arrived at 1, ramp(0.5) = 1
      {1, 0.25, 1.0, 0.5},  // inlet: ramp(0.25)
      {2, 1.5, 0.0, 1e-6},  // no flow
  };
  for (const Case& c : cases) {
    int ierr = 0;
    EXPECT_DOUBLE_EQ(LOA_1261(c.node, c.t, c.q, ramp, 3, mnset, dist, 6, ierr), c.factor)
        << c.node << " " << c.t;
    EXPECT_EQ(ierr, 0);
  }
  int ierr = 0;
  LOA_1261(4, 1.0, 1.0, ramp, 3, mnset, dist, 6, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(printed().find("*** ERROR IN LOA_1261 ***"), std::string::npos);

  // The element 1-2 at t = 1.5 in a straight run (fb = 3): factors 3 at
  // node 1 (ramp(1.5)) and 1 at node 2 (ramp(0.5)), mean 2, rho = 2 rho0;
  // half mass L rho A / 2 on both nodes, its weight m g on the vertical
  // components.
  const std::int32_t irow[10] = {1, 1, 2, 0, 3, 1, 2, 1, 0, 0};
  std::vector<double> rrow{1.0, 1000.0, 0.02, 0, 0, 0, 0, 0, 0, 0};
  std::vector<double> cload(24, 0.0);
  std::int32_t nodes[4] = {2, 0, 0, 0};
  double masses[4] = {5.0, 0, 0, 0};
  int nmas = 1;
  ierr = 0;
  LOA_1241(1.5, 1.0, irow, rrow.data(), kPipeCoord.data(), kHistories.data(), kMxThst, mpmnset, mnset,
           dist, -9.81, nodes, masses, nmas, 4, cload.data(), 6, ierr);
  ASSERT_EQ(ierr, 0);
  const double m = 1.0 * 2000.0 * 0.02 * 0.5;  // 20
  EXPECT_EQ(nmas, 2);
  EXPECT_EQ(nodes[1], 1);  // node 1 appended, node 2 already listed
  EXPECT_DOUBLE_EQ(masses[0], 5.0 + m);
  EXPECT_DOUBLE_EQ(masses[1], m);
  EXPECT_DOUBLE_EQ(cload[2], m * -9.81);
  EXPECT_DOUBLE_EQ(cload[6 + 2], m * -9.81);
  EXPECT_NEAR(cload[6 + 0], 0.0, 1e-12);  // straight on: no momentum force
}

TEST_F(PipeFlowLoads, NeighbourAtAJunction) {
  // Elements: 1 (1-2), 2 (2-3), 3 (2-4), 4 (3-5); properties 7, 7, 7, 8.
  const std::int32_t mnpc[8] = {1, 2, 2, 3, 2, 4, 3, 5}, mpmnpc[5] = {1, 3, 5, 7, 9};
  const std::int32_t prop[4] = {7, 7, 7, 8};
  const std::int32_t seven[1] = {7}, eight[1] = {8};
  struct Case {
    int element, node;
    const std::int32_t* accepted;
    int expected;
  };
  const Case cases[] = {
      {1, 1, seven, 0},  // free end
      {2, 3, seven, 4},  // two elements: the other one
      {1, 2, seven, 0},  // junction, two accepted branches: none
      {1, 2, eight, 0},  // junction, no accepted branch: none
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PFlow_Nbr(c.element, c.node, mnpc, mpmnpc, 4, prop, c.accepted, 1, 6), c.expected)
        << c.element << " " << c.node;
  }
  const std::int32_t prop2[4] = {7, 7, 9, 8};  // element 3 of another material
  EXPECT_EQ(PFlow_Nbr(1, 2, mnpc, mpmnpc, 4, prop2, seven, 1, 6), 2);

  // The row search runs on into the branch of the element's own material.
  std::int32_t irow[10];
  double rrow[10];
  int ierr = 0;
  PFlow_RecFind(1, mnpc, mpmnpc, 2.0, 1000.0, 0.2, 1, 0, 0, irow, rrow, 10, 4, prop2, 6, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(irow[3], 0);  // no upstream neighbour at node 1
  EXPECT_EQ(irow[4], 3);  // element 2's far node
}

}  // namespace
}  // namespace zanto
