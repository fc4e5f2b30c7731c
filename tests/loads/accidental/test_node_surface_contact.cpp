// The cell-grid contact search between surface elements and slave nodes:
// which nodes are hits, the forces of a penetration (checked against hand
// calculations of area coordinates and the penalty ramp) and the capacity
// errors of a search.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "loads/accidental/node_surface_contact.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using Point = std::array<double, 3>;

// A plate of two unit squares in the plane z = 0 with its normal +z
// (corner order anticlockwise seen from above): element 1 nodes 1 2 3 4
// over x 0..1, element 2 nodes 2 5 6 3 over x 1..2. Slave nodes follow from
// node 7 on; a node below the plate (z < 0) has passed through it.
class NodeSurfaceContact : public TerminalTest {
 protected:
  void SetUp() override {
    coords = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}, {2, 1, 0}};
    mnpc = {1, 2, 3, 4, 2, 5, 6, 3};
    mpmnpc = {1, 5, 9};
    key = {12, 2, 2, 2, -0.5, -0.5, -2.0, 2.5, 1.5, 2.0, 1000.0, 0.01};
  }
  // Slave node numbers of the points added.
  std::vector<std::int32_t> add_slaves(const std::vector<Point>& pts) {
    std::vector<std::int32_t> list;
    for (const Point& p : pts) {
      coords.push_back(p);
      list.push_back(static_cast<std::int32_t>(coords.size()));
    }
    return list;
  }
  int search(const std::vector<std::int32_t>& masters, const std::vector<std::int32_t>& slaves,
             int cap = 10000) {
    const int nnp = static_cast<int>(coords.size());
    tcoord.clear();
    for (const Point& p : coords) tcoord.insert(tcoord.end(), p.begin(), p.end());
    rows.assign(6 * static_cast<std::size_t>(std::max(nnp, cap)), -9.0);
    hitnodes.assign(static_cast<std::size_t>(cap) + 1, 0);
    nhit = 0;
    gap = 0.0;
    int ierr = 0;
    SI_Main01(static_cast<int>(masters.size()), static_cast<int>(slaves.size()), 2,
              masters.data(), slaves.data(), key.data(), mnpc.data(), mpmnpc.data(),
              tcoord.data(), rows.data(), nhit, hitnodes.data(), cap, nnp, gap, kUnitTerminalOut,
              ierr);
    return ierr;
  }
  // The force row of node n; nullptr when n is not hit.
  const double* row(int n) const {
    for (int i = 0; i < nhit; ++i)
      if (hitnodes[static_cast<std::size_t>(i)] == n) return rows.data() + 6 * i;
    return nullptr;
  }

  std::vector<Point> coords;
  std::vector<std::int32_t> mnpc, mpmnpc;
  std::vector<double> key, tcoord, rows;
  std::vector<std::int32_t> hitnodes;
  int nhit = 0;
  double gap = 0.0;
};

TEST_F(NodeSurfaceContact, WhichNodesAreHits) {
  struct Case {
    std::string what;
    Point p;
    bool hit;
    double gap;
  };
  // Triangle 1 of element 1 (0,0) (1,0) (1,1) has depth min(1, 1) = 1;
  // triangle 2 (0,0) (1,1) (0,1) depth min(sqrt 2, sqrt 2 / 2) = 0.7071.
  const Case cases[] = {
      {"in the surface: a hit without force", {0.75, 0.25, 0.0}, true, 0.0},
      {"below triangle 1", {0.75, 0.25, -0.3}, true, -0.3},
      {"below triangle 2", {0.25, 0.75, -0.3}, true, -0.3},
      {"above the plate", {0.75, 0.25, 0.2}, false, 0.0},
      {"deeper than triangle 1", {0.75, 0.25, -1.2}, false, 0.0},
      {"deeper than triangle 2, though near triangle 1", {0.25, 0.75, -0.8}, false, 0.0},
      {"beside the plate", {2.5, 0.5, -0.1}, false, 0.0},
  };
  const std::vector<Point> plate = coords;
  for (const Case& c : cases) {
    coords = plate;
    const std::vector<std::int32_t> slaves = add_slaves({c.p});
    ASSERT_EQ(search({1, 2}, slaves), 0) << c.what;
    const double* r = row(slaves[0]);
    EXPECT_EQ(r != nullptr, c.hit) << c.what;
    EXPECT_DOUBLE_EQ(gap, c.gap) << c.what;
    if (r != nullptr && c.gap == 0.0) {
      EXPECT_EQ(r[0], 0.0) << c.what;
      EXPECT_EQ(r[1], 0.0) << c.what;
      EXPECT_EQ(r[2], 0.0) << c.what;
    }
  }
  EXPECT_EQ(printed(), "");
}

// The search box of a surface definition spans the master and slave nodes
// and no more (widened by a thousandth of its diagonal), so over a flat
// plate its cells are as thin as the penetration: with 4 cells across
// z = -0.03 .. 0.001 a node 0.03 below the plate lies three cells from the
// plate's corners, outside the 27 cells around them, yet well within the
// depth of the triangle above it (1). It is a hit all the same, at every
// grid, with the force k d of a penetration of ten tolerances and more.
TEST_F(NodeSurfaceContact, NodeFarBelowAFlatPlateInThinCellsIsAHit) {
  const std::vector<std::int32_t> slaves = add_slaves({{0.75, 0.25, -0.03}});
  struct Grid {
    double nx, ny, nz;
  };
  for (const Grid g : {Grid{4, 4, 4}, Grid{2, 2, 8}, Grid{1, 1, 1}, Grid{8, 2, 20}}) {
    key = {12, g.nx, g.ny, g.nz, -0.002, -0.002, -0.031, 2.002, 1.002, 0.001, 1000.0, 0.001};
    ASSERT_EQ(search({1, 2}, slaves), 0);
    const double* r = row(slaves[0]);
    ASSERT_NE(r, nullptr) << g.nx << " " << g.ny << " " << g.nz;
    EXPECT_NEAR(r[2], 0.03 * 1000.0, 1e-9);
    EXPECT_NEAR(gap, -0.03, 1e-12);
  }
}

TEST_F(NodeSurfaceContact, ForcesShareByAreaCoordinatesAndSumToZero) {
  // Node at (0.8, 0.3) below triangle 1 of element 1 at depth 0.1 (ten
  // tolerances: no softening): F = 0.1 * 1000 = 100 along the normal. Its
  // area coordinates in (0,0) (1,0) (1,1) solve x = l2 + l3, y = l3:
  // l3 = 0.3, l2 = 0.5, l1 = 0.2. The corners are pushed down, the node up.
  const std::vector<std::int32_t> slaves = add_slaves({{0.8, 0.3, -0.1}});
  ASSERT_EQ(search({1, 2}, slaves), 0);
  const struct {
    int node;
    double fz;
  } expected[] = {{1, -20.0}, {2, -50.0}, {3, -30.0}, {slaves[0], 100.0}};
  double sum[3] = {0, 0, 0};
  for (const auto& e : expected) {
    const double* r = row(e.node);
    ASSERT_NE(r, nullptr) << e.node;
    EXPECT_NEAR(r[0], 0.0, 1e-12) << e.node;
    EXPECT_NEAR(r[1], 0.0, 1e-12) << e.node;
    EXPECT_NEAR(r[2], e.fz, 1e-9) << e.node;
  }
  for (int i = 0; i < nhit; ++i)
    for (int c = 0; c < 3; ++c) sum[c] += rows[6 * static_cast<std::size_t>(i) + c];
  EXPECT_NEAR(sum[0], 0.0, 1e-9);
  EXPECT_NEAR(sum[1], 0.0, 1e-9);
  EXPECT_NEAR(sum[2], 0.0, 1e-9);
  EXPECT_EQ(row(4), nullptr);  // corner 4 is not part of triangle 1
  // The deepest gap sits in value 4 of the node and of corner 1.
  EXPECT_NEAR(row(slaves[0])[3], 0.1, 1e-12);
  EXPECT_NEAR(row(1)[3], 0.1, 1e-12);
  EXPECT_NEAR(gap, -0.1, 1e-12);
}

TEST_F(NodeSurfaceContact, OneRowPerNode) {
  // On the diagonal of element 1 the node lies in both its triangles and
  // counts once (triangle 1): 100 up. On the edge x = 1 shared by both
  // elements it is hit by each: 2 x 100 up in one row.
  struct Case {
    std::string what;
    Point p;
    double fz;
  };
  const Case cases[] = {{"both triangles of one element", {0.5, 0.5, -0.1}, 100.0},
                        {"two elements", {1.0, 0.25, -0.1}, 200.0}};
  const std::vector<Point> plate = coords;
  for (const Case& c : cases) {
    coords = plate;
    const std::vector<std::int32_t> slaves = add_slaves({c.p});
    ASSERT_EQ(search({1, 2}, slaves), 0) << c.what;
    const double* r = row(slaves[0]);
    ASSERT_NE(r, nullptr) << c.what;
    EXPECT_NEAR(r[2], c.fz, 1e-9) << c.what;
    int slots = 0;
    for (int i = 0; i < nhit; ++i) slots += hitnodes[static_cast<std::size_t>(i)] == slaves[0];
    EXPECT_EQ(slots, 1) << c.what;
  }
}

TEST_F(NodeSurfaceContact, ShallowPenetrationsAreSoftened) {
  // Tolerance t = 0.125 and k = 1000: the force on the node is d * k times
  // 1/1000, 1/100, 1/10, 1/5, 1/2 for d below t, 2t, 3t, 4t, 5t, and 1 from
  // 5t on (depths are exact binary fractions, so the steps sit exactly).
  key[11] = 0.125;
  struct Case {
    double d, factor;
  };
  const Case cases[] = {{0.0625, 0.001}, {0.125, 0.01},  {0.25, 0.1},  {0.375, 0.2},
                        {0.5, 0.5},      {0.5625, 0.5},  {0.625, 1.0}, {0.75, 1.0}};
  const std::vector<Point> plate = coords;
  for (const Case& c : cases) {
    coords = plate;
    const std::vector<std::int32_t> slaves = add_slaves({{0.75, 0.25, -c.d}});
    ASSERT_EQ(search({1}, slaves), 0) << c.d;
    ASSERT_NE(row(slaves[0]), nullptr) << c.d;
    EXPECT_NEAR(row(slaves[0])[2], c.d * 1000.0 * c.factor, 1e-9) << c.d;
  }
}

TEST_F(NodeSurfaceContact, KeyDefaults) {
  // Without entries 11 and 12 the stiffness is 100000 and the tolerance
  // 1e-6; so too for a stiffness below 1 and a tolerance not positive.
  struct Case {
    std::string what;
    std::vector<double> key;
  };
  const Case cases[] = {
      {"ten values", {10, 2, 2, 2, -0.5, -0.5, -2.0, 2.5, 1.5, 2.0}},
      {"stiffness below 1, tolerance 0", {12, 2, 2, 2, -0.5, -0.5, -2.0, 2.5, 1.5, 2.0, 0.5, 0.0}},
  };
  const std::vector<Point> plate = coords;
  for (const Case& c : cases) {
    coords = plate;
    key = c.key;
    const std::vector<std::int32_t> slaves = add_slaves({{0.75, 0.25, -0.01}});
    ASSERT_EQ(search({1}, slaves), 0) << c.what;
    EXPECT_NEAR(row(slaves[0])[2], 0.01 * 100000.0, 1e-6) << c.what;
  }
}

TEST_F(NodeSurfaceContact, CapacityErrors) {
  const std::string head = "*** ERROR IN SI_Main01 ***\n";
  // Cells: 16^3 = 4096.
  {
    key[1] = key[2] = key[3] = 16;
    const std::vector<std::int32_t> slaves = add_slaves({{0.75, 0.25, -0.1}});
    EXPECT_LT(search({1}, slaves), 0);
    EXPECT_EQ(printed(), head + "Number of Cells ecceded !\nActual number of cells      4096\n"
                                "Max    number of cells      4000\n");
    EXPECT_EQ(nhit, 0);
    key[1] = key[2] = key[3] = 2;
  }
  // Nodes: 2 (20000 + 1) slaves and masters; masters: 20001 of them.
  {
    const std::vector<std::int32_t> slaves(20000, 7);
    EXPECT_LT(search({1}, slaves), 0);
    EXPECT_EQ(printed(), head + "Number of nodes ecceded !\nActual number of nodes     40002\n"
                                "Max    number of nodes     40000\n");
    const std::vector<std::int32_t> masters(20001, 1);
    EXPECT_LT(search(masters, {}), 0);
    EXPECT_EQ(printed(), head + "Number of nodes ecceded !\nActual number of nodes     40002\n"
                                "Max    number of nodes     40000\n" +
                             head + "Number of elem  ecceded !\nActual number of elements     20001\n"
                                    "Max    number of elements     20000\n");
  }
}

TEST_F(NodeSurfaceContact, SearchesBeyondTheHitRoomAreRefused) {
  // 10001 nodes below triangle 1 of element 1 and its 3 corners make 10004
  // hit nodes for a list of 10000; five copies of the element over 8001
  // nodes make 40005 hit records for a room of 40000.
  std::vector<Point> many;
  for (int i = 0; i < 10001; ++i) many.push_back({0.5 + 0.4 * i / 10001.0, 0.05, -0.01});
  const std::vector<std::int32_t> slaves = add_slaves(many);
  key[1] = key[2] = key[3] = 1;
  EXPECT_LT(search({1}, slaves), 0);
  EXPECT_EQ(printed(), "*** ERROR IN SI_Hit_Forces  ***\nNumber of hit nodes ecceded !\n"
                       "Actual number of hit nodes     10004\nMax    number of hit nodes     10000\n"
                       "*** ERROR IN SI_Main01 ***\n");
  EXPECT_EQ(nhit, 0);
  const std::vector<std::int32_t> fewer(slaves.begin(), slaves.begin() + 8001);
  EXPECT_LT(search({1, 1, 1, 1, 1}, fewer), 0);
  EXPECT_EQ(printed(), "*** ERROR IN SI_Main01 ***\nNumber of hits ecceded !\n"
                       "Actual number of hits     40005\nMax    number of hits     40000\n");
  EXPECT_EQ(nhit, 0);
}

TEST_F(NodeSurfaceContact, ElementWithoutAreaFails) {
  // Element 3 has its first three nodes on one line.
  coords.push_back({3, 0, 0});
  mnpc.insert(mnpc.end(), {5, 7, 8, 6});
  coords.push_back({4, 0, 0});
  mpmnpc.push_back(13);
  key[7] = 4.5;
  const std::vector<std::int32_t> slaves = add_slaves({{3.5, 0.5, -0.1}});
  EXPECT_LT(search({3}, slaves), 0);
  const std::string out = printed();
  EXPECT_NE(out.find("*** ERROR IN SI_Chk_Hit  ***\n*** ERROR IN SI_Main01 ***\n"),
            std::string::npos)
      << out;
}

TEST(NodeForceRows, AccumulateAndStoreDepths) {
  std::vector<std::int32_t> list(4, 0);
  std::vector<double> rows(24, 0.0);
  int n = 0;
  const double f[3] = {1, 2, 3};
  SI_Add_NodForce(list.data(), n, 7, f, 2.0, rows.data());
  SI_Add_NodForce(list.data(), n, 9, f, -1.0, rows.data());
  SI_Add_NodForce(list.data(), n, 7, f, 0.5, rows.data());
  ASSERT_EQ(n, 2);
  EXPECT_EQ(list[0], 7);
  EXPECT_EQ(list[1], 9);
  EXPECT_EQ(rows[0], 2.5);
  EXPECT_EQ(rows[2], 7.5);
  EXPECT_EQ(rows[8], -3.0);
  int ierr = 0;
  SI_Sto_xDat(list.data(), n, 9, 4, 0.3, rows.data(), kUnitTerminalOut, ierr);
  SI_Sto_xDat(list.data(), n, 9, 4, 0.1, rows.data(), kUnitTerminalOut, ierr);  // not larger
  EXPECT_EQ(rows[9], 0.3);
  EXPECT_EQ(ierr, 0);
  TerminalCapture capture;
  SI_Sto_xDat(list.data(), n, 8, 4, 0.3, rows.data(), kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(capture.take(), "*** ERROR IN SI_Sto_xDat ***\n");
}

}  // namespace
}  // namespace zanto
