// Spring model 6, the vessel spring: the record from the vessel's own store
// of response data, stiffness and mass turned to global axes at node 1 only,
// forces from node 1's displacements only, the heading written at the final
// update, and the refusals of an element or node that is no vessel's.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/work_array_store.h"
#include "elements/springs/spring_models.h"
#include "elements/springs/vessel_spring.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

// Element 2 on nodes 2 and 3 is the vessel of entry 2 (entry 1: element 1 on
// node 1); the vessel's record is the second block of RAORW, a store of its
// own with "MSTRU" (nRAO) and "RMASS", "STIFF", "DAMP".
struct VesselModel {
  static constexpr int kMx = 10;
  // One record's length in 32-bit words. raorw is sized in doubles, so a record fills 1500 of its
  // 3000 values and two records fit.
  static constexpr int kRecWords = 3000;
  // Pointers are one-based: element 2 reads mnpc from position 3 up to, but not including, 5,
  // which gives nodes 2 and 3.
  std::vector<std::int32_t> mnpc{1, 4, 2, 3}, mpmnpc{1, 3, 5}, melmat{1, 2}, melecc{0, 0, 0, 0};
  std::vector<std::int32_t> mvesselm{1, 2}, mvessnod{1, 2}, meltrans{0, 0};
  // Starts count doubles from one: the second is 1501, the address raorw.data() + 1500 that the
  // constructor fills.
  std::vector<std::int32_t> mpraorw{1, 1 + kRecWords / 2, 1 + kRecWords};
  std::vector<double> raorw = std::vector<double>(kRecWords, 0.0);
  std::vector<double> tcoord{0, 0, 0, 1.0, 2.0, 0.5, 4.0, 5.0, 0.5, 9, 9, 9};
  std::vector<double> ecc = std::vector<double>(9, 0.0);
  std::vector<double> tmapa = std::vector<double>(2 * kMx, 0.0);
  std::vector<double> trot = std::vector<double>(18, 0.0);
  std::vector<double> hist = std::vector<double>(185, -3.0);
  double t[9];  // the element's rotation matrix, column-major

  VesselModel() {
    tmapa[kMx + 2] = 3.0;
    // The angle of 0.6 rad differs from the 45 degrees between nodes 2 and 3, so a result that
    // matches trot cannot come from the coordinates. The rows are the element axes.
    const double a = 0.6, c = std::cos(a), s = std::sin(a);
    const double rows[3][3] = {{c, s, 0.0}, {-s, c, 0.0}, {0.0, 0.0, 1.0}};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) t[3 * j + i] = trot[9 + 3 * j + i] = rows[i][j];
    vessel_record(raorw.data() + kRecWords / 2);
  }
  static void vessel_record(double* rec) {
    auto* iw = reinterpret_cast<std::int32_t*>(rec);
    std::int32_t err = 0;
    DMSOPN_32(iw, kRecWords, 40, 0, 0, err);
    ARINIT(iw, std::span<const std::string_view>{}, 8, 20, 1, 0, err);
    std::int32_t pos = 0;
    // pos comes back one-based, counted in integers for "IN" and in doubles for "RE"; hence iw +
    // pos - 1 here and rec[pos - 1 + k] below.
    ARBOOK(iw, "MSTRU", pos, 100, "SKIP", "IN", 0, err);
    int serr = 0;
    STROPN(iw + pos - 1, 100, 1, 1, 0, serr);
    PTSTRU(iw + pos - 1, "nRAO", 1, 0, serr);
    for (std::string_view name : {"RMASS", "STIFF", "DAMP"}) {
      ARBOOK(iw, name, pos, 6, "SKIP", "RE", 0, err);
      const double base = name == "RMASS" ? 1.0 : name == "STIFF" ? 100.0 : 0.5;
      for (int k = 0; k < 6; ++k) rec[pos - 1 + k] = base * (k + 1);
    }
    // A failed ASSERT leaves just this function; the constructor and the test run on.
    ASSERT_EQ(err + serr, 0);
  }
  int init(int iel = 2, int hl = 185) {
    int ierr = 0;
    Spring60(iel, hist.data(), hl, mnpc.data(), mpmnpc.data(), tcoord.data(), tmapa.data(), kMx,
             melmat.data(), raorw.data(), mpraorw.data(), mvesselm.data(), 2, melecc.data(),
             ecc.data(), trot.data(), meltrans.data(), kUnitTerminalOut, ierr);
    return ierr;
  }
  // (T^T diag(d) T)(i, j) on one 3 x 3 block.
  double turned(const double* d, int i, int j) const {
    // With d = (100, 200, 300), entry (0, 0) is 100 cos^2 + 200 sin^2 of 0.6, about 131.88, and
    // entry (0, 1) is -100 sin cos, about -46.60.
    double v = 0.0;
    for (int m = 0; m < 3; ++m) v += t[3 * i + m] * d[m] * t[3 * j + m];
    return v;
  }
};

using VesselSpring = TerminalTest;

// The damping diagonal in hist starts at 149 and steps by 7 through a 6 x 6 block, so it ends at
// 184, the last of the 185 values.
TEST_F(VesselSpring, StiffnessAndMassAreTheVesselsTurnedToGlobalAxesAtNodeOne) {
  VesselModel m;
  ASSERT_EQ(m.init(), 0);
  EXPECT_EQ(m.hist[0], 185);
  EXPECT_EQ(m.hist[11], 3);
  EXPECT_EQ(m.meltrans[1], 2);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(m.hist[12 + c], m.tcoord[3 + c]);
    EXPECT_EQ(m.hist[15 + c], m.tcoord[6 + c]);
  }
  struct Case {
    const char* what;
    double base;
  };
  for (const Case& c : {Case{"stiffness", 100.0}, Case{"mass", 1.0}}) {
    // Filled with -1, so the zeros expected outside the two 3 x 3 blocks have to be written by the
    // routine.
    std::vector<double> em(144, -1.0);
    int ierr = 0;
    if (c.base == 100.0)
      Spring61(2, m.hist.data(), em.data(), m.trot.data(), kUnitTerminalOut, ierr);
    else
      Spring64(2, m.hist.data(), em.data(), m.trot.data(), kUnitTerminalOut, ierr);
    ASSERT_EQ(ierr, 0);
    const double dt[3] = {c.base, 2 * c.base, 3 * c.base};
    const double dr[3] = {4 * c.base, 5 * c.base, 6 * c.base};
    for (int i = 0; i < 12; ++i)
      for (int j = 0; j < 12; ++j) {
        double want = 0.0;
        if (i < 3 && j < 3) want = m.turned(dt, i, j);
        if (i >= 3 && i < 6 && j >= 3 && j < 6) want = m.turned(dr, i - 3, j - 3);
        EXPECT_NEAR(em[12 * j + i], want, 1e-12) << c.what << " " << i << " " << j;
      }
  }
  // The damping is kept in element axes.
  for (int k = 0; k < 6; ++k) EXPECT_EQ(m.hist[149 + 7 * k], 0.5 * (k + 1));
}

TEST_F(VesselSpring, ForcesComeFromNodeOneOnly) {
  VesselModel m;
  ASSERT_EQ(m.init(), 0);
  std::vector<double> u(18, 0.0);
  const double u1[6] = {0.01, -0.02, 0.005, 0.001, 0.002, -0.003};
  // The element's first node is global node 2, at u[6]; its second, node 3, gets values from 7 to
  // 42, so large that any share of them in the forces would break the 1e-12 tolerance.
  for (int i = 0; i < 6; ++i) u[6 + i] = u1[i], u[12 + i] = 7.0 * (i + 1);
  std::vector<double> fe(12, -1.0);
  int ierr = 0;
  Spring62(2, m.hist.data(), fe.data(), m.mnpc.data(), m.mpmnpc.data(), u.data(), m.trot.data(),
           kUnitTerminalOut, ierr);
  ASSERT_EQ(ierr, 0);
  const double dt[3] = {100, 200, 300}, dr[3] = {400, 500, 600};
  for (int i = 0; i < 3; ++i) {
    double ft = 0.0, fr = 0.0;
    // The force has the sign of K u: fe[0] is about 131.88 * 0.01 + 46.60 * 0.02 = 2.25.
    for (int j = 0; j < 3; ++j) ft += m.turned(dt, i, j) * u1[j], fr += m.turned(dr, i, j) * u1[3 + j];
    EXPECT_NEAR(fe[i], ft, 1e-12);
    EXPECT_NEAR(fe[3 + i], fr, 1e-12);
  }
  for (int i = 6; i < 12; ++i) EXPECT_EQ(fe[i], 0.0);
}

TEST_F(VesselSpring, FinalUpdateWritesTheHeadingOfTheTurnedElementAxis) {
  VesselModel m;
  ASSERT_EQ(m.init(), 0);
  std::vector<double> tnrot(27, 0.0);
  for (int n = 0; n < 3; ++n) tnrot[9 * n] = tnrot[9 * n + 4] = tnrot[9 * n + 8] = 1.0;
  // Node 2 turned by 0.5 about global z: its triad rows are the turned axes.
  const double c = std::cos(0.5), s = std::sin(0.5);
  tnrot[9 + 0] = c, tnrot[9 + 1] = -s, tnrot[9 + 3] = s, tnrot[9 + 4] = c;
  std::vector<double> vessdir{-1.0, -1.0};
  int ierr = 0;
  // Spring63 is given no coordinates, so the axis before turning has to come from hist; init must
  // run first.
  Spring63(2, m.hist.data(), m.mvessnod.data(), 2, vessdir.data(), m.mnpc.data(), m.mpmnpc.data(),
           tnrot.data(), kUnitTerminalOut, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(vessdir[0], -1.0);
  // The axis (3, 3, 0) lies at 0.7854 rad; with the turn of 0.5 the heading is about 73.65
  // degrees. The divisor 3.14159 must stay as it is: full pi would move the result by about 6e-5
  // degrees, far beyond the tolerance.
  EXPECT_NEAR(vessdir[1], (std::atan2(3.0, 3.0) + 0.5) * 180.0 / 3.14159, 1e-12);
  EXPECT_EQ(printed(), "");
}

TEST_F(VesselSpring, ElementOrNodeOfNoVesselIsRefused) {
  {
    VesselModel m;
    // Element 2 is no longer in the list of vessel elements.
    m.mvesselm = {1, 5};
    EXPECT_EQ(m.init(), -1);
    EXPECT_NE(printed().find("*** ERROR IN Spring60 ***"), std::string::npos);
  }
  {
    VesselModel m;
    // One value less than the 185 the history needs.
    EXPECT_EQ(m.init(2, 184), -1);
    EXPECT_NE(printed().find("*** ERROR IN Spring60 ***"), std::string::npos);
  }
  VesselModel m;
  ASSERT_EQ(m.init(), 0);
  // The element's first node, 2, is missing from the list, so the heading must stay unwritten.
  m.mvessnod = {1, 3};
  std::vector<double> tnrot(27, 0.0), vessdir{-1.0, -1.0};
  int ierr = 0;
  Spring63(2, m.hist.data(), m.mvessnod.data(), 2, vessdir.data(), m.mnpc.data(), m.mpmnpc.data(),
           tnrot.data(), kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(printed().find("*** ERROR IN Spring63 ***"), std::string::npos);
  EXPECT_EQ(vessdir[1], -1.0);
}

}  // namespace
}  // namespace zanto
