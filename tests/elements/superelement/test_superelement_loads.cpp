// Loads of a super element's local model: distribution of the load records
// at set-up and the load increment of a load list.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "elements/superelement/superelement_loads.h"
#include "platform/units.h"
#include "support/named_work_array.h"
#include "support/print_file.h"
#include "elements/superelement/local_beam_model.h"

namespace zanto {
namespace {

class LocalLoads : public ::testing::Test {
 protected:
  void build(const LocalBeamSpec& s) {
    mem_.assign(100000, 0.0);
    LocalBeamModel::build(iw(), rw(), 200000, s, kUnitPrint);
    ASSERT_EQ(LocalBeamModel::set_up(iw(), rw(), kUnitPrint), 0) << print_.text();
  }
  std::int32_t* iw() { return reinterpret_cast<std::int32_t*>(mem_.data()); }
  double* rw() { return mem_.data(); }
  std::vector<double> reals(std::string_view n, int k) { return booked_reals(iw(), rw(), n, k); }
  std::vector<std::int32_t> ints(std::string_view n, int k) { return booked_ints(iw(), n, k); }
  int param(std::string_view n) {
    std::int32_t e = 0;
    int pe = 0;
    return GTSTRU(int_array_at(iw(), "MSTRU", 0, e), n, 0, pe);
  }
  std::vector<double> mem_;
  TemporaryPrintFile print_{"kmb_loads"};
};

TEST_F(LocalLoads, RecordsOfOneLoadCaseShareItsEntry) {
  LocalBeamSpec s;
  s.nldcs = 2;
  s.loads = {nodal_load_record(7, 1, {0, 100, 0, 0, 0, 0}),
             nodal_load_record(9, 2, {10, 0, 0, 0, 0, 0}),
             nodal_load_record(7, 1, {0, 50, 0, 0, 0, 3})};
  build(s);
  EXPECT_EQ(ints("MEXLOA", 2), (std::vector<std::int32_t>{7, 9}));
  const std::vector<double> conloa = reals("CONLOA", 36);
  EXPECT_EQ(conloa[1], 150.0);  // load case 7, node 1, y
  EXPECT_EQ(conloa[5], 3.0);
  EXPECT_EQ(conloa[18 + 6], 10.0);  // load case 9, node 2, x
  EXPECT_EQ(ints("MPLODN", 3), (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(ints("MLODNO", 2), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(param("nLoNoTot"), 2);
  EXPECT_EQ(ints("MLOTOT", 2), (std::vector<std::int32_t>{1, 2}));
}

TEST_F(LocalLoads, NodeWithNegligibleLoadIsNotLoaded) {
  LocalBeamSpec s;
  s.loads = {nodal_load_record(7, 1, {0, 9e-11, 0, 0, 0, 0}),
             nodal_load_record(7, 3, {0, 0, 2e-10, 0, 0, 0})};
  build(s);
  EXPECT_EQ(param("nLoNoTot"), 1);
  EXPECT_EQ(ints("MLOTOT", 1), (std::vector<std::int32_t>{3}));
  // The load list adds nothing at node 1.
  const std::vector<double> kmblc = {1, 7, 2.0};
  std::vector<double> cloadi(18, 0.0);
  int ierr = 0;
  KMBloa10(kmblc.data(), ints("MPLODN", 2).data(), ints("MLODNO", 1).data(),
           reals("CONLOA", 18).data(), ints("MEXLOA", 1).data(), cloadi.data(), 1, 3, 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(cloadi[1], 0.0);
  EXPECT_EQ(cloadi[14], 4e-10);
}

TEST(SuperElementLoadList, PairsApplyTheirLoadCasesUpToTheFirstEmptyOne) {
  // Two load cases (external 7 and 9) on two nodes.
  const std::vector<std::int32_t> mexloa = {7, 9}, mplodn = {1, 2, 3}, mlodno = {1, 2};
  std::vector<double> conloa(24, 0.0);
  conloa[0] = 1.0;        // case 7, node 1, x
  conloa[12 + 6 + 2] = 1.0;  // case 9, node 2, z
  struct Case {
    const char* what;
    std::vector<double> kmblc;
    double x1, z2;
  };
  const std::vector<Case> cases = {
      {"both cases", {2, 7, 2.0, 9, 0.5}, 2.0, 0.5},
      {"a case without records is skipped", {2, 5, 3.0, 9, 0.5}, 0.0, 0.5},
      {"load case 0 ends the list", {2, 0, 1.0, 7, 2.0}, 0.0, 0.0},
      {"no pairs", {0}, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    std::vector<double> cloadi(12, 0.0);
    int ierr = 0;
    KMBloa10(c.kmblc.data(), mplodn.data(), mlodno.data(), conloa.data(), mexloa.data(),
             cloadi.data(), 2, 2, 0, ierr);
    EXPECT_EQ(ierr, 0) << c.what;
    EXPECT_EQ(cloadi[0], c.x1) << c.what;
    EXPECT_EQ(cloadi[8], c.z2) << c.what;
  }
}

// A ring of eight nodes at x = 1, radius 100, at angles 0, 45 ... 315
// degrees about x (measured from z towards y), and the eight two-node
// "elements" between neighbours.
struct Ring {
  static constexpr double kRadius = 100.0;
  std::vector<double> tcoord;
  std::vector<std::int32_t> mnpc, mpmnpc, melgeo, mgetyp = {10, 0};
  std::vector<double> tcrgeo = {10.0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  std::vector<std::int32_t> nodes = std::vector<std::int32_t>(8, 0);
  // Turns global vectors by 90 degrees about x: rows (1,0,0), (0,0,1), (0,-1,0).
  std::vector<double> trans0 = {1, 0, 0, 0, 0, -1, 0, 1, 0};
  std::vector<double> conloa = std::vector<double>(48, 0.0);
  Ring() {
    for (int k = 0; k < 8; ++k) {
      const double a = k * 45.0 * std::numbers::pi / 180.0;
      tcoord.insert(tcoord.end(), {1.0, kRadius * std::sin(a), kRadius * std::cos(a)});
      mnpc.insert(mnpc.end(), {k + 1, (k + 1) % 8 + 1});
      mpmnpc.push_back(2 * k + 1);
      melgeo.push_back(1);
    }
    mpmnpc.push_back(17);
  }
  int load(const std::vector<double>& rec, int nkmbloa, int lpu) {
    int ierr = 0;
    KMB_Loa01(rec.data(), conloa.data(), 8, tcoord.data(), nodes.data(), trans0.data(),
              tcrgeo.data(), mgetyp.data(), 5, 2, mnpc.data(), mpmnpc.data(), melgeo.data(), 8,
              nkmbloa, lpu, ierr);
    return ierr;
  }
};

// A patch record: force (0, 0, -80), centre x 1 at 90 degrees, length 2,
// width an arc of 1.1 quarter circumferences, thickness factor f.
std::vector<double> patch_record(double f) {
  std::vector<double> r(100, 0.0);
  r[0] = 3;
  r[4] = -80.0;
  r[5] = 1;
  r[6] = 1.0;
  r[7] = 90.0;
  r[8] = 2.0;
  r[9] = 1.1 * Ring::kRadius * std::numbers::pi / 2.0;
  r[10] = f;
  return r;
}

TEST(SuperElementPatchLoad, ForceIsTurnedAndSpreadOverThePatchNodes) {
  // Half width 49.5 degrees about 90: the nodes at 45, 90 and 135 degrees.
  Ring ring;
  ASSERT_EQ(ring.load(patch_record(1.0), 1, 0), 0);
  for (int k = 0; k < 8; ++k) {
    const bool in = k >= 1 && k <= 3;
    // T (0, 0, -80) = (0, -80, 0), a third at each node.
    EXPECT_NEAR(ring.conloa[6 * k + 1], in ? -80.0 / 3.0 : 0.0, 1e-12) << k;
    EXPECT_EQ(ring.conloa[6 * k + 2], 0.0) << k;
  }
  // A factor of 1 changes no geometry.
  EXPECT_EQ(ring.melgeo, std::vector<std::int32_t>(8, 1));
  EXPECT_EQ(ring.mgetyp, (std::vector<std::int32_t>{10, 0}));
}

TEST(SuperElementPatchLoad, ThickerPatchGetsAGeometryOfItsOwn) {
  Ring ring;
  ASSERT_EQ(ring.load(patch_record(1.5), 1, 0), 0);
  // The elements 45-90 and 90-135 lie inside the patch.
  EXPECT_EQ(ring.melgeo, (std::vector<std::int32_t>{1, 2, 2, 1, 1, 1, 1, 1}));
  EXPECT_EQ(ring.mgetyp, (std::vector<std::int32_t>{10, 10}));
  EXPECT_EQ(ring.tcrgeo[5], 15.0);
  EXPECT_EQ(ring.tcrgeo[0], 10.0);

  // With more than one load record a thicker patch is refused.
  TemporaryPrintFile print("kmb_patch");
  Ring two;
  EXPECT_EQ(two.load(patch_record(1.5), 2, kUnitPrint), -1);
  const std::string out = print.text();
  EXPECT_TRUE(out.starts_with(" * ERROR   IN ROUTINE KMB_Loa01 *\n"
                              " * Rigid Load available if only one kmbloa is specified\n"))
      << out;
  EXPECT_NE(out.find("   Number of KMbLoa :"), std::string::npos);
}

TEST(SuperElementPatchLoad, NodalLoadsAreNotTurnedAndOtherKindsFail) {
  Ring ring;
  std::vector<double> rec(100, 0.0);
  rec[0] = 4, rec[1] = 1, rec[5] = 101, rec[6] = 2;
  for (int k = 0; k < 6; ++k) rec[7 + k] = k + 1.0;
  ASSERT_EQ(ring.load(rec, 1, 0), 0);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(ring.conloa[6 + k], k + 1.0);

  for (int kind : {2, 0, 100}) {
    TemporaryPrintFile print("kmb_patch");
    rec[5] = kind;
    EXPECT_EQ(ring.load(rec, 1, kUnitPrint), -1) << kind;
    EXPECT_EQ(print.text(), " * ERROR   IN ROUTINE KMB_Loa01 *\n") << kind;
  }
  // A patch beside every node is empty.
  TemporaryPrintFile print("kmb_patch");
  std::vector<double> away = patch_record(1.0);
  away[6] = 50.0;
  EXPECT_EQ(ring.load(away, 1, kUnitPrint), -1);
}

}  // namespace
}  // namespace zanto
