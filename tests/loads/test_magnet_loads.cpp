// Magnet loads: tangential wheel forces that carry the torque, their
// increments over the steps, the clearance between the wheels and its
// hand-over as named reals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "loads/magnet_loads.h"
#include "support/booked_arrays.h"
#include "support/sizing_deck.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

// Wheel 1: nodes 1-4 around centre node 9 (origin) at radius 2 in the x-y
// plane; wheel 2: nodes 5-8 around centre node 10 (origin) at radius 2.5.
// One magnet record laid out as the input leaves it.
struct MagnetModel {
  R tcoord = {2,  0,    0, 0, 2, 0, -2, 0, 0, 0,    -2, 0, 2.5, 0, 0, 0, 2.5, 0,
              -2.5, 0, 0, 0, -2.5, 0, 0, 0, 0, 0, 0,  0};
  R tmagdat = R(300, 0.0);
  I mpmagdat = {1, 133};
  // A point table: 1 at t = 0 and 1, 0 from t = 2.
  R timhst = {1, 3, 0, 1, 1, 1, 2, 0, 0, 0};
  R cload = R(60, 0.0);

  MagnetModel(double torque, int history, double gap = 0.1) {
    const R header = {11, 11, 51, 101, 105, 109, 121, 133};
    for (int k = 0; k < 8; ++k) t(1 + k) = header[k];
    t(11) = 9, t(12) = 10, t(13) = 4, t(14) = 4, t(15) = gap;
    t(51) = 21, t(52) = torque, t(53) = history;
    for (int k = 0; k < 8; ++k) t(101 + k) = 1 + k;
  }
  double& t(int w) { return tmagdat[static_cast<std::size_t>(w - 1)]; }
  int step(double time) {
    int ierr = 0;
    std::fill(cload.begin(), cload.end(), 0.0);
    LOA_4201(tmagdat.data(), 1, mpmagdat.data(), tcoord.data(), time, timhst.data(), 10,
             cload.data(), -1, ierr);
    return ierr;
  }
  double* f(int node) { return &cload[static_cast<std::size_t>(6 * (node - 1))]; }
  // The z moment of the wheel's nodal forces about the origin.
  double torque_of(int first) {
    double m = 0.0;
    for (int n = first; n < first + 4; ++n) {
      const double* x = &tcoord[static_cast<std::size_t>(3 * (n - 1))];
      m += x[0] * f(n)[1] - x[1] * f(n)[0];
    }
    return m;
  }
};

TEST(MagnetLoads, WheelForcesAreTangentialAndCarryTheTorque) {
  MagnetModel m(8.0, 0);
  ASSERT_EQ(m.step(0.5), 0);
  // M / (n R) = 8 / (4 * 2) = 1 on each wheel-1 node, along the ring.
  const R want1 = {0, 1, 0, -1, 0, 0, 0, -1, 0, 1, 0, 0};
  for (int n = 1; n <= 4; ++n) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(m.f(n)[c], want1[3 * (n - 1) + c], 1e-12) << n;
    for (int c = 3; c < 6; ++c) EXPECT_EQ(m.f(n)[c], 0.0);
  }
  EXPECT_NEAR(std::hypot(m.f(5)[0], m.f(5)[1]), 8.0 / (4 * 2.5), 1e-12);
  EXPECT_NEAR(m.torque_of(1), 8.0, 1e-12);
  EXPECT_NEAR(m.torque_of(5), -8.0, 1e-12);
  // Without a history the next step adds nothing.
  ASSERT_EQ(m.step(1.5), 0);
  for (double c : m.cload) EXPECT_NEAR(c, 0.0, 1e-12);
}

TEST(MagnetLoads, AHistoryFallingToZeroRemovesTheForces) {
  MagnetModel m(8.0, 1);
  ASSERT_EQ(m.step(1.0), 0);
  EXPECT_NEAR(m.torque_of(1), 8.0, 1e-12);
  ASSERT_EQ(m.step(1.5), 0);  // history 0.5: half comes off
  EXPECT_NEAR(m.torque_of(1), -4.0, 1e-12);
  ASSERT_EQ(m.step(2.0), 0);
  EXPECT_NEAR(m.torque_of(1), -4.0, 1e-12);
  EXPECT_NEAR(m.torque_of(5), 4.0, 1e-12);
  // The stores now hold nothing.
  for (int w = 109; w < 133; ++w) EXPECT_NEAR(m.t(w), 0.0, 1e-12) << w;
}

TEST(MagnetLoads, UnknownDependencyFails) {
  TerminalCapture terminal;
  MagnetModel m(8.0, 0);
  m.t(51) = 0;  // never given
  int ierr = 0;
  LOA_4201(m.tmagdat.data(), 1, m.mpmagdat.data(), m.tcoord.data(), 0.0, m.timhst.data(), 10,
           m.cload.data(), 6, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(terminal.take().find("*** ERROR IN LOA_4201 ***"), std::string::npos);
}

TEST(MagnetClearance, SegmentWithBothEndsAtOnePointCountsNoNode) {
  const R p = {1, 1, 0}, c = {0, 0, 0}, q = {1.2, 1, 0};
  double s = 0.0, xl[3] = {9, 9, 9};
  int ierr = 0;
  MSC_0020(p.data(), p.data(), c.data(), q.data(), s, xl, -1, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(s, 1000.0);
  // The same through LOA_4203: nothing counts, the candidate is the gap.
  const R tcoord = {1.2, 1, 0.5};
  const R nodes = {1};
  const std::int32_t ends[2] = {7, 8};
  double e = -1.0;
  LOA_4203(p.data(), p.data(), c.data(), 1, nodes.data(), tcoord.data(), nullptr, ends, e, -1,
           ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(e, 0.0);
}

TEST(MagnetClearance, LocalPositionAlongASegment) {
  // Segment (2,0,0) -> (0,2,0), centre at the origin; a point a fifth along
  // it and 0.03 above the plane.
  const R p1 = {2, 0, 0}, p2 = {0, 2, 0}, c = {0, 0, 0}, q = {1.6, 0.4, 0.03};
  double s = 0.0, xl[3];
  int ierr = 0;
  MSC_0020(p1.data(), p2.data(), c.data(), q.data(), s, xl, -1, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_NEAR(s, 0.2, 1e-12);
  EXPECT_NEAR(xl[1], 0.0, 1e-12);
  EXPECT_NEAR(std::abs(xl[2]), 0.03, 1e-12);
}

// Wheel 2 at radius 2 (nodes 5-8); the wheel-1 nodes lie on wheel 2's
// segments, a fifth along each, 0.03, 0.01, 0 and 0.02 out of the plane.
struct ClearanceModel : MagnetModel {
  ClearanceModel() : MagnetModel(8.0, 0) {
    tcoord = {1.6, 0.4, 0.03, -0.4, 1.6, 0.01, -1.6, -0.4, 0, 0.4, -1.6, 0.02,
              2,   0,   0,    0,    2,   0,    -2,   0,    0, 0,   -2,   0,
              0,   0,   0,    0,    0,   0};
  }
};

TEST(MagnetClearance, SmallestClearanceAndItsSector) {
  ClearanceModel m;
  int ierr = 0;
  LOA_4204(m.tmagdat.data(), 1, m.mpmagdat.data(), nullptr, m.tcoord.data(), -1, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_NEAR(m.t(54), 0.1 - 0.03, 1e-12);
  EXPECT_EQ(m.t(55), 45.0);
  // The offset of the second segment is the largest: its sector.
  m.tcoord[5] = 0.05;
  LOA_4204(m.tmagdat.data(), 1, m.mpmagdat.data(), nullptr, m.tcoord.data(), -1, ierr);
  EXPECT_NEAR(m.t(54), 0.05, 1e-12);
  EXPECT_EQ(m.t(55), 135.0);
  // A node far beside the segment (|y| >= 0.05 R) does not count.
  m.tcoord[3] = -0.3, m.tcoord[4] = 1.3;
  LOA_4204(m.tmagdat.data(), 1, m.mpmagdat.data(), nullptr, m.tcoord.data(), -1, ierr);
  EXPECT_NEAR(m.t(54), 0.07, 1e-12);
}

TEST(MagnetClearance, AWheelOneNodeOnAWheelTwoSegmentEndFails) {
  TerminalCapture terminal;
  ClearanceModel m;
  m.t(101) = 6;  // wheel 1 shares node 6 with wheel 2
  int ierr = 0;
  LOA_4204(m.tmagdat.data(), 1, m.mpmagdat.data(), nullptr, m.tcoord.data(), 6, ierr);
  EXPECT_EQ(ierr, -1);
  const std::string out = terminal.take();
  EXPECT_NE(out.find("*** ERROR IN LOA_4203 ***"), std::string::npos) << out;
  EXPECT_NE(out.find("*** ERROR IN LOA_4204 ***"), std::string::npos) << out;
}

// The update after a step through the work array: the clearance of magnet 1
// reaches ClearMag and Sect_Mag unless INI_TIME is 1.
class MagnetUpdate : public SizingDeck {
 protected:
  ClearanceModel m;
  void book() {
    set_param("nMag", 1);
    book_filled(iwa(), rwa(), "TMAGDAT", m.tmagdat, 0);
    book_filled(iwa(), rwa(), "MPMAGDAT", m.mpmagdat, 0);
    book_filled(iwa(), rwa(), "MNPEX", I{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0);
    book_filled(iwa(), rwa(), "TCOORD", m.tcoord, 0);
  }
  int update(const char* instr) {
    int ierr = 0;
    LOA_4200(iwa(), rwa(), instr, 3, kPrint, ierr);
    return ierr;
  }
};

TEST_F(MagnetUpdate, ClearanceHandedOnAfterTheInitialTimeStep) {
  book();
  ASSERT_EQ(update("I"), 0);
  EXPECT_EQ(booked_reals(iwa(), rwa(), "TMAGDAT", 55)[53], 0.0);
  set_param("INI_TIME", 1);
  ASSERT_EQ(update("UPD"), 0) << print_file();
  EXPECT_NEAR(booked_reals(iwa(), rwa(), "TMAGDAT", 55)[53], 0.07, 1e-12);
  EXPECT_EQ(param_real(mstru(), "ClearMag", 0), 0.0);
  EXPECT_EQ(param_real(mstru(), "Sect_Mag", 0), 0.0);
  set_param("INI_TIME", 2);
  ASSERT_EQ(update("UPD"), 0) << print_file();
  EXPECT_FLOAT_EQ(param_real(mstru(), "ClearMag", 0), 0.07f);
  EXPECT_FLOAT_EQ(param_real(mstru(), "Sect_Mag", 0), 45.0f);
}

TEST_F(MagnetUpdate, LoadsThroughTheWorkArrayAndMissingArrays) {
  set_param("nMag", 1);
  R cload(60, 0.0);
  int ierr = 0;
  Load_Magnet(iwa(), rwa(), cload.data(), 0.0, 0.1, kPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(print_file().find("*** ERROR IN Load_Magnet ***"), std::string::npos);
  EXPECT_EQ(update("UPD"), -1);
  EXPECT_NE(print_file().find("*** ERROR IN LOA_4200 ***"), std::string::npos);

  MagnetModel wheel(8.0, 0);
  book_filled(iwa(), rwa(), "TMAGDAT", wheel.tmagdat, 0);
  book_filled(iwa(), rwa(), "MPMAGDAT", wheel.mpmagdat, 0);
  book_filled(iwa(), rwa(), "TCOORD", wheel.tcoord, 0);
  book_filled(iwa(), rwa(), "TIMHST", wheel.timhst, 0);
  ierr = 0;
  Load_Magnet(iwa(), rwa(), cload.data(), 0.0, 0.1, kPrint, ierr);
  ASSERT_EQ(ierr, 0) << print_file();
  EXPECT_NEAR(cload[1], 1.0, 1e-12);
}

}  // namespace
}  // namespace zanto
