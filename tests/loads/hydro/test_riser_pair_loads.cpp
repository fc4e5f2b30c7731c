// The riser load model (load type 5): pairing of risers in a current and
// the in-line and cross-flow forces of a riser at one point.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/views.h"
#include "loads/hydro/riser_pair_loads.h"
#include "platform/units.h"
#include "support/named_work_array.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kRiserLpu = kUnitTerminalOut;
// Vertical member: local x = global z, local y = global x, local z = global y.
const double kRiserVertical[9] = {0, 1, 0, 0, 0, 1, 1, 0, 0};

// A type-5 wave record (still-water level 0, depth 100, no amplitude curve:
// o = 9) for n elements with two TAB1 blocks of three tabulated positions
// and eight values (the table's two cylinders), one TAB3 record and a TAB4
// boundary of `bou` points.
struct RiserRecord {
  static constexpr int o = 9, na = 3, nb = 8;
  int n;
  std::vector<double> w;
  int o3, o4, o5, o6, o7;
  RiserRecord(int nel, const std::vector<double>& bou = {}) : n(nel) {
    const int h = (10 * n + 1) / 2 + 1;
    o3 = 21 + na * nb * 2;
    o4 = o3 + 30 * n;
    o5 = o4 + h;
    o6 = o5 + h;
    o7 = o6 + 10;
    w.assign(o + o7 + 1 + bou.size(), 0.0);
    w[0] = 5.0, w[2] = 10.0, w[5] = 0.0, w[6] = 100.0;
    at(1) = 11, at(2) = 21, at(3) = o3, at(4) = o4, at(5) = o5, at(6) = o6, at(7) = o7;
    at(14) = na, at(15) = nb, at(16) = 2, at(17) = 0.1, at(18) = 1;
    // Block 1 (upstream, and row 1 the isolated riser): x/D, y/D, Cd0,
    // in-line factor, in-line oscillation, CL0, cross-flow factor,
    // cross-flow oscillation.
    const double b1[3][8] = {{0, 0, 1.1, 0.2, 0, 0.3, 0.15, 0},
                             {2, 0.5, 0.7, 0.2, 0, 0.25, 0.15, 0},
                             {4, 1, 0.9, 0.2, 0, 0.1, 0.15, 0}};
    const double b2[3][8] = {{0, 0, 1.0, 0.2, 0, 0.0, 0.15, 0},
                             {2, 0.5, 0.5, 0.2, 0, 0.4, 0.15, 0},
                             {4, 1, 0.8, 0.2, 0, 0.2, 0.15, 0}};
    for (int r = 0; r < na; ++r) {
      for (int c = 0; c < nb; ++c) {
        tab1(1)[r + na * c] = b1[r][c];
        tab1(2)[r + na * c] = b2[r][c];
      }
    }
    // TAB3 and TAB4 start at words o + o6 - 1 and o + o7 - 1.
    at(o6 - 1) = 1.0, at(o6) = 0.0, at(o6 + 1) = 1.0;  // key 1, code 0, column 1
    at(o7 - 1) = static_cast<double>(bou.size() / 2);
    for (std::size_t i = 0; i < bou.size(); ++i) at(o7 + static_cast<int>(i)) = bou[i];
  }
  // Word o + k of the record.
  double& at(int k) { return w[o + k - 1]; }
  double* tab1(int block) { return &at(20) + na * nb * (block - 1); }
  double* block(int e) { return &at(o3 - 1) + 30 * (e - 1); }
};

// The element hydrodynamic record of a riser point: D, Cm, rho, g, force
// mode, time step.
std::vector<double> riser_hrec(double D, int mode, double dt) {
  std::vector<double> H(1006, 0.0);
  H[0] = D, H[2] = 2.0, H[5] = 1025.0, H[6] = 9.81, H[19] = mode, H[22] = dt;
  return H;
}

class RiserPointLoad : public TerminalTest {
 protected:
  RiserRecord rec{2};
  std::vector<double> H = riser_hrec(0.5, 2, 0.1);
  double F[3] = {7, 7, 7};
  double vs[3] = {0, 0, 0};
  double as[3] = {0, 0, 0};
  // The record list: the riser record, optionally an Airy record behind it.
  std::vector<double> W;
  std::vector<std::int32_t> list;
  void build(bool airy) {
    W = rec.w;
    list = {1};
    if (airy) {
      list.push_back(static_cast<std::int32_t>(W.size()) + 1);
      W.insert(W.end(), {1.0, 0.0, 10.0, 0.0, 0.0, 0.0, 100.0, 0.0, 0.0});
    }
  }
  int run(double z, double cx, int iel = 1, int ip = 1) {
    const double p[3] = {0, 0, z};
    const double c[6] = {cx, 0, 0, 0, 0, 0};
    int ierr = 0;
    LOAD05(0.0, W.data(), list.data(), static_cast<int>(list.size()), p, vs, as, H.data(),
           kRiserVertical, c, F, iel, ip, kRiserLpu, ierr);
    return ierr;
  }
  double* state(int e, int ip) { return W.data() + (rec.block(e) - rec.w.data()) + 10 * ip; }
  double* blk(int e) { return W.data() + (rec.block(e) - rec.w.data()); }
};

TEST_F(RiserPointLoad, IsolatedRiserInCurrent) {
  // Role 0, no underlying wave, zero oscillating coefficients: the mean
  // drag and lift of the isolated-riser row, F = rho/2 D U^2 C, with the
  // water density of the element's record (sea water, and fresh water: the
  // load used to take 1025 whatever the input gave).
  for (const double rho : {1025.0, 1000.0}) {
    SCOPED_TRACE(rho);
    H = riser_hrec(0.5, 2, 0.1);
    H[5] = rho;
    build(false);
    const double D = 0.5, U = 1.3;
    ASSERT_EQ(run(-20.0, U), 0);
    EXPECT_NEAR(F[0], 0.5 * rho * D * U * U * 1.1, 1e-9);  // in-line along x
    EXPECT_NEAR(F[1], 0.5 * rho * D * U * U * 0.3, 1e-9);  // cross-flow along y
    EXPECT_NEAR(F[2], 0.0, 1e-12);
    EXPECT_EQ(H[8], 0.0);             // wet
    EXPECT_NEAR(H[9], -20.0, 1e-12);  // below the surface by 20
  }
}

TEST_F(RiserPointLoad, ForceModeOneDampsTheStructureVelocity) {
  // Force mode 1 subtracts Cdamp rho D U va (Cdamp 0.1 from the record);
  // the structure moves with the current at 0.3.
  H = riser_hrec(0.5, 1, 0.1);
  build(false);
  vs[0] = 0.3;
  const double D = 0.5, U = 1.3;
  ASSERT_EQ(run(-20.0, U), 0);
  EXPECT_NEAR(F[0], 512.5 * D * U * U * 1.1 - 0.1 * 1025.0 * D * U * 0.3, 1e-9);
  EXPECT_NEAR(F[1], 512.5 * D * U * U * 0.3, 1e-9);
}

TEST_F(RiserPointLoad, PhasesAdvanceWithTheFrequencyFactors) {
  // w = 2 pi U dt / D per call; in-line factor 0.2, cross-flow 0.15.
  build(false);
  const double D = 0.5, U = 1.3, dt = 0.1;
  ASSERT_EQ(run(-20.0, U, 2, 2), 0);
  ASSERT_EQ(run(-20.0, U, 2, 2), 0);
  const double w = static_cast<double>(6.28319f) * U * dt / D;
  EXPECT_NEAR(state(2, 2)[2], 2 * w * 0.2, 1e-12);
  EXPECT_NEAR(state(2, 2)[3], 2 * w * 0.15, 1e-12);
  // Point 1 of the same element and the other element are untouched.
  EXPECT_EQ(state(2, 1)[2], 0.0);
  EXPECT_EQ(state(1, 2)[2], 0.0);
}

TEST_F(RiserPointLoad, PairedRiserTakesItsTabulatedRow) {
  // A pair at the tabulated position (2, 0.5) D: the row's own values.
  const double D = 0.5, U = 1.0;
  struct Case {
    int role;
    double dy, cd, cl;
  };
  const Case cases[] = {
      {1, 0.25, 0.7, 0.25},    // upstream, block 1
      {2, 0.25, 0.5, 0.4},     // downstream, block 2
      {2, -0.25, 0.5, -0.4},   // on the other side: the lift turns
  };
  for (const Case& c : cases) {
    build(false);
    blk(1)[0] = c.role, blk(1)[1] = 2 * D, blk(1)[2] = c.dy, blk(1)[3] = 2, blk(1)[4] = D;
    ASSERT_EQ(run(-20.0, U), 0);
    EXPECT_NEAR(F[0], 512.5 * D * U * U * c.cd, 1e-9) << c.role << " " << c.dy;
    EXPECT_NEAR(F[1], 512.5 * D * U * U * c.cl, 1e-9) << c.role << " " << c.dy;
    EXPECT_EQ(blk(1)[6], 1.0);  // the coefficient set chosen and kept
  }
}

TEST_F(RiserPointLoad, OutsideTheWakeBoundaryThePairDoesNotCount) {
  // Boundary |y/D| = 1 for all x/D: a pair offset 1.5 D sideways loads the
  // riser as an isolated one.
  rec = RiserRecord(2, {0.0, 1.0, 10.0, 1.0});
  build(false);
  const double D = 0.5, U = 1.0;
  blk(1)[0] = 1, blk(1)[1] = 2 * D, blk(1)[2] = 1.5 * D, blk(1)[3] = 2, blk(1)[4] = D;
  ASSERT_EQ(run(-20.0, U), 0);
  EXPECT_NEAR(F[0], 512.5 * D * U * U * 1.1, 1e-9);
}

TEST_F(RiserPointLoad, ACoefficientTableShortOfThePairsBlockIsRefused) {
  // A table of one cylinder has no block for the downstream riser (block
  // 2), and a set record naming line 4 of a three-line table has no
  // isolated-riser line: the load is refused, not read past the table.
  struct Case {
    const char* what;
    int cylinders, role;
    double line;
    std::string printed;
  };
  const Case cases[] = {
      {"downstream riser, one cylinder", 1, 2, 1.0,
       "   Coefficient block of the pair       :      2\n"
       "   Available in the coefficient table  :      1\n"},
      {"isolated riser, line beyond the table", 2, 0, 4.0,
       "   Isolated-riser line of the table    :      4\n"
       "   Available in the coefficient table  :      3\n"},
      {"isolated riser, no line", 2, 0, 0.0,
       "   Isolated-riser line of the table    :      0\n"
       "   Available in the coefficient table  :      3\n"},
  };
  const double D = 0.5;
  for (const Case& c : cases) {
    rec = RiserRecord(2);
    rec.at(16) = c.cylinders;
    rec.at(rec.o6 + 1) = c.line;
    build(false);
    blk(1)[0] = c.role, blk(1)[1] = 2 * D, blk(1)[2] = 0.25, blk(1)[3] = 2, blk(1)[4] = D;
    printed();
    EXPECT_LT(run(-20.0, 1.0), 0) << c.what;
    EXPECT_EQ(printed(), "*** ERROR IN Load05a ***\n" + c.printed + "*** ERROR IN LOAD05 ***\n")
        << c.what;
  }
  // Two cylinders and line 1: the downstream riser reads block 2.
  rec = RiserRecord(2);
  build(false);
  blk(1)[0] = 2, blk(1)[1] = 2 * D, blk(1)[2] = 0.25, blk(1)[3] = 2, blk(1)[4] = D;
  EXPECT_EQ(run(-20.0, 1.0), 0);
}

TEST_F(RiserPointLoad, NoLoadCases) {
  struct Case {
    const char* what;
    double z, cx;
    double dry;
  };
  const Case cases[] = {
      {"at the surface: dry", 0.0, 1.0, 1.0},
      {"current below 1e-9", -20.0, 0.0, 0.0},
      {"at the sea floor", -100.0, 1.0, 0.0},
  };
  for (const Case& c : cases) {
    build(false);
    as[0] = 2.0;  // the structure accelerates: still no force
    F[0] = F[1] = F[2] = 7.0;
    ASSERT_EQ(run(c.z, c.cx), 0) << c.what;
    EXPECT_EQ(F[0], 0.0) << c.what;
    EXPECT_EQ(F[1], 0.0) << c.what;
    EXPECT_EQ(F[2], 0.0) << c.what;
    EXPECT_EQ(H[8], c.dry) << c.what;
  }
}

TEST_F(RiserPointLoad, PairedRiserUnderAnAiryWave) {
  // The underlying Airy wave (zero height) gives the water velocity, the
  // current included, which replaces the current; the structure's own
  // inertia -(Cm - 1) rho pi D^2 / 4 a is added to the pair's forces.
  const double D = 0.5, Cm = 2.0, a = 2.0;
  const double pi = std::acos(-1.0);
  struct Case {
    double current, fx;
  };
  const Case cases[] = {
      {0.0, 0.0},  // no water velocity: no force at all, inertia included
      {1.0, 512.5 * D * 0.7 - (Cm - 1.0) * 1025.0 * pi * D * D / 4.0 * a},
  };
  for (const Case& c : cases) {
    build(true);
    blk(1)[0] = 1, blk(1)[1] = 2 * D, blk(1)[2] = 0.25, blk(1)[3] = 2, blk(1)[4] = D;
    as[0] = a;
    ASSERT_EQ(run(-20.0, c.current), 0) << c.current;
    // (The inertia term takes pi in single precision.)
    EXPECT_NEAR(F[0], c.fx, 1e-6 * std::fabs(c.fx)) << c.current;
    EXPECT_NEAR(F[1], 512.5 * D * 0.25 * c.current * c.current, 1e-9) << c.current;
  }
}

TEST_F(RiserPointLoad, TooManyIntegrationPointsAreRefused) {
  build(false);
  EXPECT_EQ(run(-20.0, 1.0, 1, 3), -1);
  const std::string out = printed();
  EXPECT_NE(out.find("*** ERROR IN LOAD05 ***"), std::string::npos) << out;
}

// A model of two-node elements for the pairing: nodes, elements, one
// contact definition (type 1) with the given masters and slaves.
struct RiserModel {
  NamedWorkArray m;
  RiserRecord rec;
  RiserModel(const std::vector<double>& coords, const std::vector<std::int32_t>& mnpc,
             const std::vector<std::int32_t>& masters, const std::vector<std::int32_t>& slaves,
             int nsi = 1)
      : rec(static_cast<int>(mnpc.size() / 2)) {
    const int nel = static_cast<int>(mnpc.size() / 2);
    std::vector<std::int32_t> mp, melex, meltyp, melgeo;
    std::vector<double> trot, tsugeo, dist(nel, 1e20);
    for (int e = 0; e < nel; ++e) {
      mp.push_back(2 * e + 1);
      melex.push_back(101 + e);
      meltyp.push_back(15);
      melgeo.push_back(1);
      // Rotation: local x along the member (rows of T are the local axes;
      // only the first matters for the search).
      const double* a = &coords[3 * (mnpc[2 * e] - 1)];
      const double* b = &coords[3 * (mnpc[2 * e + 1] - 1)];
      double x[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
      const double L = std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]);
      const double T[9] = {x[0] / L, 0, 0, x[1] / L, 0, 0, x[2] / L, 0, 0};
      trot.insert(trot.end(), T, T + 9);
    }
    mp.push_back(2 * nel + 1);
    tsugeo = {0.6, 0.45, 0.0};
    const int nm = static_cast<int>(masters.size()), ns = static_cast<int>(slaves.size());
    // Definition 1: type 1, masters from 1, slaves from 1, data from 1;
    // the next starts end the ranges (14 data words).
    std::vector<std::int32_t> msi = {1, 1, 1, 1, 0, 1 + nm, 1 + ns, 15};
    m.book("TCOORD", coords);
    m.book("MNPC", mnpc);
    m.book("MPMNPC", mp);
    m.book("MELEX", melex);
    m.book("MELTYP", meltyp);
    m.book("MELGEO", melgeo);
    m.book("TROT", trot);
    m.book("TSUGEO", tsugeo);
    m.book("VQZ_RDIS", dist);
    m.book("MSI", msi);
    m.book("MMMST", masters.empty() ? std::vector<std::int32_t>{0} : masters);
    m.book("MMSLV", slaves.empty() ? std::vector<std::int32_t>{0} : slaves);
    m.put("NEL", nel);
    m.put("NNP", static_cast<int>(coords.size() / 3));
    m.put("MXGEPR", 3);
    m.put("NSI", nsi);
  }
  int pair(const std::vector<double>& current) {
    int ierr = 0;
    Load05c(m.iw(), m.rw(), rec.w.data(), current.data(), kRiserLpu, ierr);
    return ierr;
  }
};

// A current record (kind 1001) of speed 1 in direction `deg`.
std::vector<double> riser_current(double deg) {
  return {1001, 1.0, 0, deg, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0};
}

using RiserPairing = TerminalTest;

TEST_F(RiserPairing, VerticalRisersPairByTheirMidpoints) {
  // Riser 1 at (0, 0), riser 2 at (5, 1), both from z = -50 to -10.
  // Upstream is the smaller in-line coordinate of the midpoints in the
  // current's axes; (dx, dy) is the downstream one's offset there.
  struct Case {
    double dir;
    int up, down;
    double dx, dy;
  };
  const Case cases[] = {
      {0.0, 1, 2, 5.0, 1.0},     // current along +x
      {180.0, 2, 1, 5.0, 1.0},   // along -x: riser 2 is upstream
      {90.0, 1, 2, 1.0, -5.0},   // along +y
  };
  for (const Case& c : cases) {
    RiserModel rm({0, 0, -50, 0, 0, -10, 5, 1, -50, 5, 1, -10}, {1, 2, 3, 4}, {1}, {2});
    ASSERT_EQ(rm.pair(riser_current(c.dir)), 0) << c.dir;
    const double* u = rm.rec.block(c.up);
    const double* d = rm.rec.block(c.down);
    EXPECT_EQ(u[0], 1.0) << c.dir;
    EXPECT_EQ(d[0], 2.0) << c.dir;
    EXPECT_NEAR(u[1], c.dx, 1e-5) << c.dir;
    EXPECT_NEAR(d[1], c.dx, 1e-5) << c.dir;
    EXPECT_NEAR(u[2], c.dy, 1e-5) << c.dir;
    EXPECT_NEAR(d[2], c.dy, 1e-5) << c.dir;
    EXPECT_EQ(u[3], c.down) << c.dir;
    EXPECT_EQ(d[3], c.up) << c.dir;
    EXPECT_EQ(u[4], 0.45);  // the partner's second section value
    EXPECT_EQ(rm.m.get("iVqzSlop"), 3);
    // The master's partner distance.
    EXPECT_NEAR(rm.m.reals("VQZ_RDIS", 1)[0], std::sqrt(26.0), 1e-5);
    const std::string out = printed();
    EXPECT_NE(out.find(" Riser Slope              3"), std::string::npos) << out;
  }
}

TEST_F(RiserPairing, NoContactDefinitionPairsNothing) {
  RiserModel rm({0, 0, -50, 0, 0, -10, 5, 1, -50, 5, 1, -10}, {1, 2, 3, 4}, {1}, {2}, 0);
  rm.rec.block(1)[0] = 1.0;
  rm.rec.block(2)[0] = 2.0;
  ASSERT_EQ(rm.pair(riser_current(0.0)), 0);
  EXPECT_EQ(rm.rec.block(1)[0], 0.0);
  EXPECT_EQ(rm.rec.block(2)[0], 0.0);
  EXPECT_EQ(printed(), "");
}

TEST_F(RiserPairing, SlopedRisersPairAcrossTheCurrent) {
  // Two parallel risers rising 10 over 100 along x, 4 apart in y; the
  // current across them (+y: riser 2 downstream, -y: upstream).
  struct Case {
    double dir;
    int up, down;
  };
  const Case cases[] = {{90.0, 1, 2}, {270.0, 2, 1}};
  for (const Case& c : cases) {
    RiserModel rm({0, 0, -60, 100, 0, -50, 0, 4, -60, 100, 4, -50}, {1, 2, 3, 4}, {1}, {2});
    ASSERT_EQ(rm.pair(riser_current(c.dir)), 0) << c.dir;
    const double* u = rm.rec.block(c.up);
    const double* d = rm.rec.block(c.down);
    EXPECT_EQ(u[0], 1.0) << c.dir;
    EXPECT_EQ(d[0], 2.0) << c.dir;
    EXPECT_NEAR(u[1], 4.0, 1e-5) << c.dir;  // in-line offset: the spacing
    EXPECT_NEAR(u[2], 0.0, 1e-5) << c.dir;
    EXPECT_EQ(u[3], c.down);
    EXPECT_EQ(rm.m.get("iVqzSlop"), 1);
    const std::string out = printed();
    EXPECT_NE(out.find(" Riser Slope              1"), std::string::npos) << out;
    EXPECT_NE(out.find(" IEL,dHoriz,dVert:"), std::string::npos) << out;
  }
}

TEST_F(RiserPairing, SlopedRiserWithoutNeighbours) {
  // The slave lies beyond the master's length: a group of one member.
  RiserModel rm({0, 0, -60, 100, 0, -50, 300, 4, -60, 400, 4, -50}, {1, 2, 3, 4}, {1}, {2});
  ASSERT_EQ(rm.pair(riser_current(90.0)), 0);
  EXPECT_EQ(rm.rec.block(1)[0], 0.0);
  EXPECT_EQ(rm.rec.block(1)[1], kRiserUnset);
  const std::string out = printed();
  EXPECT_NE(out.find(" Riser Slope              1"), std::string::npos) << out;
  EXPECT_NE(out.find(" No neighbours to element:         101"), std::string::npos) << out;
  // An unpaired master has no partner distance.
  EXPECT_EQ(rm.m.reals("VQZ_RDIS", 1)[0], kRiserUnset);
}

TEST_F(RiserPairing, GroupListBeyondItsRoomIsRefused) {
  // A master with 24 neighbours needs a group of 25 list entries.
  std::vector<double> coords = {0, 0, -50, 0, 0, -10};
  std::vector<std::int32_t> mnpc = {1, 2};
  std::vector<std::int32_t> slaves;
  for (int i = 0; i < 24; ++i) {
    const double x = 2.0 + i;
    coords.insert(coords.end(), {x, 0, -40, x, 0, -20});
    mnpc.push_back(3 + 2 * i);
    mnpc.push_back(4 + 2 * i);
    slaves.push_back(2 + i);
  }
  RiserModel rm(coords, mnpc, {1}, slaves);
  // The room follows the element count: counting two elements leaves
  // 10 * 2 + 2 = 22 entries.
  rm.m.put("NEL", 2);
  EXPECT_EQ(rm.pair(riser_current(0.0)), -1);
  const std::string out = printed();
  EXPECT_NE(out.find("*** ERROR IN SI_Vuxel ***"), std::string::npos) << out;
  EXPECT_NE(out.find("Too many neighbours for element"), std::string::npos) << out;
  EXPECT_NE(out.find("*** ERROR IN Load05c ***"), std::string::npos) << out;
}

}  // namespace
}  // namespace zanto
