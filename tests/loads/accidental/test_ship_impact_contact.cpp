// The ship-impact contact step: impact records over several steps, the
// definitions of one step together, the record table's limit, the nodal
// load that follows the contact forces, and the closing velocity of two
// members.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/named_parameters.h"
#include "loads/accidental/ship_impact_contact.h"
#include "loads/step_load_generators.h"
#include "platform/units.h"
#include "support/booked_arrays.h"
#include "support/sizing_deck.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kContactRecLen = 12;

// Surface-to-node contact: plates of one unit square each (normal +z) are
// the masters; each plate has a slave node hanging on a two-node element
// that can move through it. Plate p (p = 1, 2) is element 2p - 1 with
// nodes 6(p-1) + 1..4 at x offset 10 (p - 1); its slave node 6(p-1) + 5
// belongs to element 2p (nodes 6(p-1) + 5 and 6(p-1) + 6).
class ContactStep : public TerminalTest {
 protected:
  void SetUp() override {
    for (int p = 0; p < 2; ++p) {
      const double x0 = 10.0 * p;
      const std::array<double, 18> xyz = {x0, 0, 0, x0 + 1, 0, 0, x0 + 1, 1, 0, x0, 1, 0,
                                          x0 + 0.8, 0.3, 1.0, x0 + 0.8, 0.3, 5.0};
      tcoord.insert(tcoord.end(), xyz.begin(), xyz.end());
      const int n = 6 * p;
      mnpc.insert(mnpc.end(), {n + 1, n + 2, n + 3, n + 4, n + 5, n + 6});
      // Element lists of the nodes, two slots each.
      for (int k = 0; k < 4; ++k) melnp.insert(melnp.end(), {2 * p + 1, 0});
      melnp.insert(melnp.end(), {2 * p + 2, 0, 2 * p + 2, 0});
    }
    mpmnpc = {1, 5, 7, 11, 13};
    nnp = 12;
    hitfor.assign(12 * static_cast<std::size_t>(nnp), 0.0);
    mhitfo.assign(2 * static_cast<std::size_t>(nnp), 0);
    set_records(100);
    define({1});
  }
  void set_records(int mx) {
    mxsirec = mx;
    msirec.assign(static_cast<std::size_t>(mx), 0);
    tsirec.assign(static_cast<std::size_t>(mx) * kContactRecLen, -7.0);
    nsirec = 0;
  }
  // Type-2 definitions, one per plate listed; nkey key values each.
  void define(const std::vector<int>& plates, int nkey = 12) {
    msi.clear();
    mmmst.clear();
    mmslv.clear();
    tsikey.clear();
    for (int p : plates) {
      msi.insert(msi.end(), {2, static_cast<int>(mmmst.size()) + 1,
                             static_cast<int>(mmslv.size()) + 1,
                             static_cast<int>(tsikey.size()) + 1});
      mmmst.push_back(2 * p - 1);
      mmslv.push_back(6 * (p - 1) + 5);
      const std::vector<double> key = {static_cast<double>(nkey), 2, 2, 2, 0, 0, 0, 0, 0, 0,
                                       1000.0, 0.001};
      tsikey.insert(tsikey.end(), key.begin(), key.end());
    }
    msi.insert(msi.end(), {0, static_cast<int>(mmmst.size()) + 1,
                           static_cast<int>(mmslv.size()) + 1,
                           static_cast<int>(tsikey.size()) + 1});
  }
  // Moves the slave node of plate p to height z.
  void slave_at(int p, double z) { tcoord[3 * static_cast<std::size_t>(6 * (p - 1) + 4) + 2] = z; }
  int step(double time, double dt = 0.5) {
    std::fill_n(hitfor.begin(), 6 * nnp, 0.0);  // as the load set-up does
    int ierr = 0;
    SI_Impact(msi.data(), static_cast<int>(msi.size()) / 4 - 1, mmmst.data(), mmslv.data(),
              tsikey.data(), 2, melnp.data(), 4, nnp, mnpc.data(), mpmnpc.data(), tcoord.data(),
              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, hitfor.data(),
              nhitfo, mhitfo.data(), nnp, mxsirec, nsirec, msirec.data(), tsirec.data(), time, dt,
              gap, kContactRecLen, 10, kUnitTerminalOut, ierr);
    return ierr;
  }
  const double* record(int k) const { return tsirec.data() + (k - 1) * kContactRecLen; }
  // The step force on node n (z component); 0 when n is not hit.
  double force_z(int n) const {
    for (int i = 0; i < nhitfo; ++i)
      if (mhitfo[static_cast<std::size_t>(i)] == n) return hitfor[6 * static_cast<std::size_t>(i) + 2];
    return 0.0;
  }

  int nnp = 0, nhitfo = 0, nsirec = 0, mxsirec = 0;
  double gap = 0.0;
  std::vector<double> tcoord, hitfor, tsirec, tsikey;
  std::vector<std::int32_t> mnpc, mpmnpc, melnp, mhitfo, msirec, msi, mmmst, mmslv;
};

TEST_F(ContactStep, RecordsOpenUpdateCloseAndReopen) {
  // k = 1000, tolerance 0.001: depths of 0.1 and more are not softened, so
  // the slave node carries d * 1000 and the record's impulse grows by that
  // times dt = 0.5 each step. The slave node 5 belongs to element 2, the
  // plate's corners to element 1.
  slave_at(1, -0.1);
  ASSERT_EQ(step(1.0), 0);
  EXPECT_NEAR(gap, -0.1, 1e-12);
  EXPECT_NEAR(force_z(5), 100.0, 1e-9);
  ASSERT_EQ(nsirec, 2);
  EXPECT_EQ(msirec[0], -1);
  EXPECT_EQ(msirec[1], -2);
  const double* r = record(2);
  EXPECT_EQ(r[0], 1.0);
  EXPECT_NEAR(r[2], 50.0, 1e-9);
  EXPECT_NEAR(r[3], 0.1, 1e-12);
  EXPECT_EQ(r[4], -2000000.0);
  EXPECT_EQ(r[5], 0.0);  // no element pair
  EXPECT_NEAR(record(1)[2], 50.0, 1e-9);  // the corners' shares sum to the same force

  // Deeper at 1.5: the penetration rate (0.3 - 0.1) / (1.5 - 1.0) = 0.4.
  slave_at(1, -0.3);
  ASSERT_EQ(step(1.5), 0);
  ASSERT_EQ(nsirec, 2);
  EXPECT_EQ(msirec[1], -2);
  EXPECT_NEAR(r[2], 50.0 + 150.0, 1e-9);
  EXPECT_NEAR(r[3], 0.3, 1e-12);
  EXPECT_NEAR(r[4], 0.4, 1e-12);
  EXPECT_NEAR(r[9], 0.1, 1e-12);
  EXPECT_NEAR(r[10], 0.3, 1e-12);
  EXPECT_NEAR(r[11], 0.5, 1e-12);

  // Still in contact at 1.75: the rate stays as it was set.
  ASSERT_EQ(step(1.75), 0);
  EXPECT_NEAR(r[4], 0.4, 1e-12);

  // Clear at 2.0: both records close with this step's time.
  slave_at(1, 0.5);
  ASSERT_EQ(step(2.0), 0);
  EXPECT_EQ(gap, 0.0);
  EXPECT_EQ(nhitfo, 0);
  EXPECT_EQ(msirec[0], 1);
  EXPECT_EQ(msirec[1], 2);
  EXPECT_EQ(record(1)[1], 2.0);
  EXPECT_EQ(r[1], 2.0);

  // Hit again at 2.5: new records.
  slave_at(1, -0.1);
  ASSERT_EQ(step(2.5), 0);
  ASSERT_EQ(nsirec, 4);
  EXPECT_EQ(msirec[2], -1);
  EXPECT_EQ(msirec[3], -2);
  EXPECT_EQ(record(4)[0], 2.5);
  EXPECT_EQ(record(4)[4], -2000000.0);
  EXPECT_EQ(r[1], 2.0);  // the first record is left as it was
  EXPECT_EQ(printed(), "");
}

TEST_F(ContactStep, DefinitionsOfOneStepKeepEachOthersRecordsOpen) {
  // Both plates in contact in two steps: the second definition must not
  // close the records of the first one's elements.
  define({1, 2});
  slave_at(1, -0.1);
  slave_at(2, -0.2);
  ASSERT_EQ(step(1.0), 0);
  ASSERT_EQ(step(1.5), 0);
  ASSERT_EQ(nsirec, 4);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_LT(msirec[static_cast<std::size_t>(k - 1)], 0) << k;
    EXPECT_EQ(record(k)[0], 1.0) << k;
  }
  EXPECT_NEAR(gap, -0.2, 1e-12);
  EXPECT_NEAR(force_z(5), 100.0, 1e-9);
  EXPECT_NEAR(force_z(11), 200.0, 1e-9);
  // Plate 1 clear: only its records close.
  slave_at(1, 0.5);
  ASSERT_EQ(step(2.0), 0);
  EXPECT_EQ(msirec[0], 1);
  EXPECT_EQ(msirec[1], 2);
  EXPECT_EQ(msirec[2], -3);
  EXPECT_EQ(msirec[3], -4);
}

TEST_F(ContactStep, FullRecordTableAndShortKeyFail) {
  // Room for one record: the slave's element needs a second one.
  set_records(1);
  slave_at(1, -0.1);
  EXPECT_LT(step(1.0), 0);
  const std::string full = "    Number of Impact records exceeds max of:          1\n";
  EXPECT_EQ(printed(), full + full + "*** ERROR IN SI_Main02 ***\n*** ERROR IN SI_Impact ***\n");
  EXPECT_EQ(nsirec, 1);

  set_records(100);
  define({1}, 9);
  EXPECT_LT(step(1.0), 0);
  EXPECT_EQ(printed(), "*** ERROR IN SI_Impact ***\n");
  EXPECT_EQ(nsirec, 0);
}

TEST(ImpactRecords, PairsGiveAngleAndElements) {
  // Element 7 of the pair (3, 7, 60.5 degrees) and element 9 without pair.
  std::vector<std::int32_t> msirec(4, 0);
  std::vector<double> tsirec(4 * kContactRecLen, -7.0);
  int nsirec = 0, ierr = 0;
  const std::int32_t elems[2] = {7, 9};
  const double rows[12] = {3, 4, 0, 0.2, 0, 0, 0, 0, 0, 0.1, 0, 0};
  const std::int32_t pairs[6] = {5, 6, 10000000, 3, 7, 60500000};
  SI_Add_Impulse(2, elems, rows, msirec.data(), tsirec.data(), nsirec, 4, kContactRecLen, 2, pairs, 0.1,
                 2.0, kUnitTerminalOut, ierr);
  ASSERT_EQ(ierr, 0);
  ASSERT_EQ(nsirec, 2);
  EXPECT_NEAR(tsirec[2], 0.5, 1e-12);  // |(3, 4, 0)| * 0.1
  EXPECT_EQ(tsirec[5], 60.5);
  EXPECT_EQ(tsirec[6], 3.0);
  EXPECT_EQ(tsirec[7], 7.0);
  EXPECT_EQ(tsirec[kContactRecLen + 5], 0.0);
  EXPECT_EQ(tsirec[kContactRecLen + 6], 0.0);
  EXPECT_EQ(tsirec[kContactRecLen + 8], 0.0);  // cleared, not left over
}

TEST(ContactLoads, LoadFollowsTheContactForces) {
  // Over a sequence of steps the nodal load must always equal the current
  // contact forces: the update adds only the change.
  struct Step {
    std::vector<std::int32_t> nodes;
    std::vector<double> fx;  // value 1 of each row; value 4 = 2 * value 1
  };
  const Step steps[] = {{{3, 5}, {1.0, 2.0}},
                        {{3, 5}, {1.5, 2.0}},   // same nodes: the change only
                        {{5, 2}, {4.0, -1.0}},  // node 3 drops out, node 2 is new
                        {{}, {}}};
  const int nnp = 6;
  std::vector<double> cload(6 * nnp, 0.0), prev_rows(6 * nnp, 0.0);
  std::vector<std::int32_t> prev(nnp, 0);
  int nprev = 0;
  for (const Step& s : steps) {
    std::vector<double> rows(6 * nnp, 0.0);
    for (std::size_t i = 0; i < s.nodes.size(); ++i) {
      rows[6 * i] = s.fx[i];
      rows[6 * i + 3] = 2.0 * s.fx[i];
    }
    const int ncur = static_cast<int>(s.nodes.size());
    SI_LoadUpd(s.nodes.data(), ncur, rows.data(), prev.data(), nprev, prev_rows.data(),
               cload.data());
    nprev = ncur;
    for (int n = 1; n <= nnp; ++n) {
      double expected = 0.0;
      for (std::size_t i = 0; i < s.nodes.size(); ++i)
        if (s.nodes[i] == n) expected = s.fx[i];
      EXPECT_DOUBLE_EQ(cload[6 * static_cast<std::size_t>(n - 1)], expected) << n;
      EXPECT_DOUBLE_EQ(cload[6 * static_cast<std::size_t>(n - 1) + 3], 2.0 * expected) << n;
    }
  }
}

TEST(ClosingVelocity, ApproachAlongTheCommonNormal) {
  // A along x from (0,0,0) to (9,0,0): its points sit at whole x, so its
  // point (5,0,0) lies exactly below B, which runs along y at x = 5, z = 1.
  // The common normal is +z; the closing velocity is the rate at which A's
  // points approach B along it.
  struct Case {
    std::string what;
    std::array<double, 3> va1, va2, vb1, vb2;
    double expected;
  };
  const Case cases[] = {
      {"both move together, 1 m/s each", {0, 0, 1}, {0, 0, 1}, {0, 0, -1}, {0, 0, -1}, 2.0},
      {"A at 2 m/s, B still", {0, 0, 2}, {0, 0, 2}, {0, 0, 0}, {0, 0, 0}, 2.0},
      {"moving apart", {0, 0, -1}, {0, 0, -1}, {0, 0, 1}, {0, 0, 1}, -2.0},
      {"sliding along the normal's plane", {3, 0, 0}, {3, 0, 0}, {0, 2, 0}, {0, 2, 0}, 0.0},
      // A turns about its first end: its far end approaches at 9 m/s.
      {"rotating A: the fastest point counts", {0, 0, 0}, {0, 0, 9}, {0, 0, 0}, {0, 0, 0}, 9.0},
  };
  const double a[6] = {0, 0, 0, 9, 0, 0}, b[6] = {5, -5, 1, 5, 5, 1};
  for (const Case& c : cases) {
    const double va[6] = {c.va1[0], c.va1[1], c.va1[2], c.va2[0], c.va2[1], c.va2[2]};
    const double vb[6] = {c.vb1[0], c.vb1[1], c.vb1[2], c.vb2[0], c.vb2[1], c.vb2[2]};
    double v = -99.0;
    SI_Close_Vel(a, b, va, vb, v);
    EXPECT_NEAR(v, c.expected, 1e-12) << c.what;
  }
}

// The contact step as the load set-up of a time step runs it, on the named
// arrays of a work array: plate 1 of the fixture above with its slave node.
class ContactLoadStep : public SizingDeck {
 protected:
  void SetUp() override {
    SizingDeck::SetUp();
    const int nnp = 6;
    std::int32_t* w = iwa();
    double* r = rwa();
    book_filled<std::int32_t>(w, r, "MSI", {2, 1, 1, 1, 0, 2, 2, 13}, kPrint);
    book_filled<std::int32_t>(w, r, "MMMST", {1}, kPrint);
    book_filled<std::int32_t>(w, r, "MMSLV", {5}, kPrint);
    book_filled<double>(w, r, "TSIKEY", {12, 2, 2, 2, 0, 0, 0, 0, 0, 0, 1000.0, 0.001}, kPrint);
    book_filled<double>(w, r, "HITFOR", std::vector<double>(12 * nnp, 0.0), kPrint);
    book_filled<std::int32_t>(w, r, "MHITFO", std::vector<std::int32_t>(2 * nnp, 0), kPrint);
    book_filled<std::int32_t>(w, r, "MSIREC", std::vector<std::int32_t>(10, 0), kPrint);
    book_filled<double>(w, r, "TSIREC", std::vector<double>(10 * kContactRecLen, 0.0), kPrint);
    book_filled<std::int32_t>(w, r, "MNPC", {1, 2, 3, 4, 5, 6}, kPrint);
    book_filled<std::int32_t>(w, r, "MPMNPC", {1, 5, 7}, kPrint);
    book_filled<double>(w, r, "TCOORD", {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0.8, 0.3, 1.0, 0.8, 0.3, 5.0},
                        kPrint);
    book_filled<std::int32_t>(w, r, "MELNP", {1, 0, 1, 0, 1, 0, 1, 0, 2, 0, 2, 0}, kPrint);
    book_filled<std::int32_t>(w, r, "MELECC", {0, 0, 0}, kPrint);
    book_filled<double>(w, r, "ECC", std::vector<double>(9, 0.0), kPrint);
    book_filled<double>(w, r, "VELNP", std::vector<double>(6 * nnp, 0.0), kPrint);
    book_filled<double>(w, r, "DYNV", {0.0}, kPrint);
    book_filled<double>(w, r, "TTCC", {0.0}, kPrint);
    book_filled<std::int32_t>(w, r, "MPMCEQ", {1}, kPrint);
    book_filled<std::int32_t>(w, r, "MMCEQ", {0}, kPrint);
    book_filled<std::int32_t>(w, r, "MEQN", std::vector<std::int32_t>(6 * nnp, 0), kPrint);
    for (const auto& [name, value] : std::vector<std::pair<std::string, int>>{
             {"NSI", 1}, {"NNP", nnp}, {"NEL", 2}, {"MXELNP", 2}, {"MXSIREC", 10},
             {"MXSIRCPR", kContactRecLen}, {"MXGEPR", 10}})
      set_param(name, value);
    terminal();
  }
  void slave_at(double z) {
    std::int32_t e = 0;
    real_array_at(iwa(), rwa(), "TCOORD", 0, e)[3 * 4 + 2] = z;
  }
  int step(double time) {
    int pst = 0;
    PTTSTR(mstru(), "Time", time, kPrint, pst);
    int ierr = 0;
    Load_SI(iwa(), rwa(), cload.data(), 0.5, kPrint, ierr);
    return ierr;
  }
  std::vector<double> cload = std::vector<double>(36, 0.0);
};

TEST_F(ContactLoadStep, LoadHoldsTheCurrentContactForces) {
  // Slave node 5 at depths 0.1, 0.3 and clear: its load is d * 1000 up, and
  // the corners of triangle 1 carry the same down by the area coordinates
  // (0.2, 0.5, 0.3) of (0.8, 0.3); once clear nothing is left.
  struct Step {
    double time, z, f5;
    int contact, nhitfo;
  };
  const Step steps[] = {{1.0, -0.1, 100.0, 1, 4}, {1.5, -0.3, 300.0, 1, 4}, {2.0, 0.5, 0.0, 0, 0}};
  for (const Step& s : steps) {
    slave_at(s.z);
    ASSERT_EQ(step(s.time), 0) << print_file();
    EXPECT_NEAR(cload[6 * 4 + 2], s.f5, 1e-9) << s.time;
    EXPECT_NEAR(cload[6 * 0 + 2], -0.2 * s.f5, 1e-9) << s.time;
    EXPECT_NEAR(cload[6 * 1 + 2], -0.5 * s.f5, 1e-9) << s.time;
    EXPECT_NEAR(cload[6 * 2 + 2], -0.3 * s.f5, 1e-9) << s.time;
    EXPECT_EQ(param("IPENTR") != 0, s.contact == 1) << s.time;
    EXPECT_EQ(param("NHITFO"), s.nhitfo) << s.time;
  }
  EXPECT_EQ(param("NSIREC"), 2);
  EXPECT_EQ(param("NSIREC_O"), 2);  // the velocities of both records were looked at
  EXPECT_EQ(booked_ints(iwa(), "MSIREC", 2), (std::vector<std::int32_t>{1, 2}));
}

// Impact velocities of new records on a work array: member A (element 1,
// nodes 1-2 along x from 0 to 9) moves up at 2 m/s towards member B
// (element 2, nodes 3-4 along y at x = 5, z = 1), which stands still.
class ImpactVelocities : public SizingDeck {
 protected:
  void book(bool dynamic) {
    std::int32_t* w = iwa();
    double* r = rwa();
    const int nnp = 4;
    book_filled<std::int32_t>(w, r, "MNPC", {1, 2, 3, 4}, kPrint);
    book_filled<std::int32_t>(w, r, "MPMNPC", {1, 3, 5}, kPrint);
    book_filled<std::int32_t>(w, r, "MELECC", {0, 0}, kPrint);
    book_filled<double>(w, r, "ECC", std::vector<double>(9, 0.0), kPrint);
    book_filled<double>(w, r, "TCOORD", {0, 0, 0, 9, 0, 0, 5, -5, 1, 5, 5, 1}, kPrint);
    // Record 1: the pair (1, 2), rate unset; record 2: same pair, rate set.
    std::vector<double> rec(2 * kContactRecLen, 0.0);
    rec[4] = -2000000.0;
    rec[6] = 1.0;
    rec[7] = 2.0;
    rec[kContactRecLen + 4] = 0.3;
    rec[kContactRecLen + 6] = 1.0;
    rec[kContactRecLen + 7] = 2.0;
    book_filled<double>(w, r, "TSIREC", rec, kPrint);
    std::vector<std::int32_t> meqn(6 * nnp, 0);
    for (int k = 0; k < 12; ++k) meqn[static_cast<std::size_t>(k)] = k + 1;
    std::vector<double> dynv(12, 0.0);
    dynv[2] = dynv[8] = 2.0;  // z of nodes 1 and 2
    book_filled<std::int32_t>(w, r, "MEQN", meqn, kPrint);
    book_filled<double>(w, r, "VELNP", std::vector<double>(dynamic ? 6 * nnp : 0, 0.0), kPrint);
    book_filled<double>(w, r, "DYNV", dynamic ? dynv : std::vector<double>{}, kPrint);
    book_filled<double>(w, r, "TTCC", {0.0}, kPrint);
    book_filled<std::int32_t>(w, r, "MPMCEQ", {1}, kPrint);
    book_filled<std::int32_t>(w, r, "MMCEQ", {0}, kPrint);
    for (const auto& [name, value] : std::vector<std::pair<std::string, int>>{
             {"NNP", nnp}, {"NEQ", dynamic ? 12 : 0}, {"NSIREC", 2}, {"NSIREC_O", 0},
             {"MXSIRCPR", kContactRecLen}})
      set_param(name, value);
  }
};

TEST_F(ImpactVelocities, NewRecordsOfPairsGetTheClosingVelocity) {
  struct Case {
    bool dynamic;
    double v1;
  };
  for (const Case c : {Case{true, 2.0}, Case{false, 0.0}}) {
    start_up();
    book(c.dynamic);
    int ierr = 0;
    SI_Velo(iwa(), rwa(), 0.1, kPrint, ierr);
    ASSERT_EQ(ierr, 0) << print_file();
    const std::vector<double> rec = booked_reals(iwa(), rwa(), "TSIREC", 2 * kContactRecLen);
    EXPECT_NEAR(rec[8], c.v1, 1e-12) << c.dynamic;
    EXPECT_EQ(rec[kContactRecLen + 8], 0.0) << c.dynamic;  // its rate was already set
    EXPECT_EQ(param("NSIREC_O"), 2) << c.dynamic;
  }
}

}  // namespace
}  // namespace zanto
