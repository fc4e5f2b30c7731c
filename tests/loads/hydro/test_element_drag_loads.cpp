// Element drag loads of a steady flow: the drag vectors of beams and faces,
// the pulse history and the travelling front that switches them on.
#include "loads/hydro/element_drag_loads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "support/terminal_capture.h"

namespace zanto {
namespace {

class ElementDragLoads : public TerminalTest {};

// Nodes: 1 (0,0,0), 2 (4,0,0), 3 (0,3,0), 4 (0,0,2), 5 (0,2,2), 6 (10,0,0),
// 7 (12,0,0). Elements: 1 beam 1-2 (along x), 2 beam 1-3 (along y), 3 face
// 1-4-5 in the plane x = 0, 4 face 1-5-4 (reversed), 5 beam 6-7.
const std::vector<double> kDragCoord{0, 0, 0, 4, 0, 0, 0, 3, 0, 0, 0, 2, 0, 2, 2, 10, 0, 0, 12, 0, 0};
const std::vector<std::int32_t> kDragMnpc{1, 2, 1, 3, 1, 4, 5, 1, 5, 4, 6, 7};
const std::vector<std::int32_t> kDragMpmnpc{1, 3, 5, 8, 11, 13};
const std::vector<std::int32_t> kDragEcc(12, 0);
// Sections: 1 a pipe of outer diameter 1.0, 2 another type (box) with the
// size 0.5 as its first value.
const std::vector<std::int32_t> kDragGeo{1, 2, 1, 1, 1};
const std::vector<std::int32_t> kDragGetyp{1, 2};
const std::vector<double> kDragCrgeo{0, 1.0, 0, 0, 0, 0, 0, 0, 0, 0,  //
                                     0.5, 0, 0.5, 0, 0.5, 0, 0, 0, 0, 0};

std::vector<double> drag_of(int iel, const double* dir, const std::vector<double>& table,
                            std::vector<double>* nload = nullptr) {
  std::vector<double> e(30, 0.0), n(42, 0.0);
  int ierr = 0;
  LOA_1255(iel, table.data(), static_cast<int>(table.size() / 2), 1.2, 2.0, 0.3, dir,
           kDragMnpc.data(), kDragMpmnpc.data(), kDragCoord.data(), kDragEcc.data(), nullptr,
           kDragGeo.data(), kDragGetyp.data(), kDragCrgeo.data(), 10, e.data(), n.data(), 6, ierr);
  EXPECT_EQ(ierr, 0);
  if (nload != nullptr) *nload = n;
  return std::vector<double>(e.begin() + 6 * (iel - 1), e.begin() + 6 * iel);
}

TEST_F(ElementDragLoads, BeamDragAcrossAndAlongItsAxis) {
  const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
  // Limitation table (0, 1), (2, 3): factor 2 at D = 1.
  const std::vector<double> table{0, 1, 2, 3};
  struct Case {
    int element;
    const double* dir;
    std::vector<double> table;
    double fx, fy;
  };
  const Case cases[] = {
      {1, x, {}, 0.3 * 1.0, 0.0},          // parallel: only Ca D
      {1, x, table, 2 * 0.3 * 1.0, 0.0},   // times the factor at D
      {1, y, {}, 0.0, 1.2 * 1.0},          // across a pipe: CdPipe D
      {2, x, {}, 2.0 * 0.5, 0.0},          // box across the flow: CdBox D
  };
  for (const Case& c : cases) {
    const std::vector<double> e = drag_of(c.element, c.dir, c.table);
    for (int end = 0; end < 2; ++end) {
      EXPECT_NEAR(e[3 * end], c.fx, 1e-12) << c.element;
      EXPECT_NEAR(e[3 * end + 1], c.fy, 1e-12) << c.element;
      EXPECT_NEAR(e[3 * end + 2], 0.0, 1e-12) << c.element;
    }
  }
  // A table of one pair scales by its factor.
  EXPECT_NEAR(drag_of(1, x, {5.0, 0.5})[0], 0.5 * 0.3, 1e-12);
}

TEST_F(ElementDragLoads, FaceFacingOrTurnedAwayFromTheFlow) {
  // Face 3 (1-4-5): normal (0,0,2) x (0,2,2) = (-4,0,0) -> (-1,0,0).
  // Flow +x: the normal faces the oncoming flow, c = 1: area 2 times V / 3
  // on each node. Face 4 (reversed) is turned away: nothing.
  const double x[3] = {1, 0, 0};
  std::vector<double> n;
  drag_of(3, x, {}, &n);
  for (int node : {1, 4, 5}) EXPECT_NEAR(n[6 * (node - 1)], 2.0 / 3.0, 1e-12) << node;
  drag_of(4, x, {}, &n);
  for (double v : n) EXPECT_EQ(v, 0.0);
}

// Histories (point tables, 8 reals each): 1 a ramp f = t over 0..100.
const std::vector<double> kRamp{1, 2, 0, 0, 100, 100, 0, 0};

TEST_F(ElementDragLoads, TravellingFront) {
  // Drag vectors: element 1 (ends 0 and 4 in x, centre 2) and element 5
  // (centre 11) carry (1, 0, 0) at both ends.
  std::vector<double> dv(30, 0.0);
  for (int e : {1, 5}) dv[6 * (e - 1)] = dv[6 * (e - 1) + 3] = 1.0;
  const double origin[3] = {3, 0, 0};
  struct Case {
    int element;
    double t, speed;
    int axis, mode;
    double value;
  };
  const Case cases[] = {
      {5, 10.0, 2.0, 1, 0, 6.0},   // 8 ahead of the origin: delay 4
      {5, 3.0, 2.0, 1, 0, 0.0},    // not yet arrived
      {1, 10.0, 2.0, 1, 0, 0.0},   // behind the origin, positive axis: never
      {1, 10.0, 2.0, -1, 0, 9.5},  // negative axis: |g| = 1, delay 0.5
      {5, 10.0, 2.0, -1, 0, 0.0},  // ahead of the origin, negative axis
      {1, 10.0, 2.0, 1, 1, 9.5},   // mode 1: the distance either way
      {1, 10.0, 0.0, 1, 1, 10.0},  // speed 0: everywhere at once
      {5, 10.0, 0.0, 1, 0, 10.0},
  };
  for (const Case& c : cases) {
    double out[6];
    int ierr = 0;
    Drag_SegVal(c.element, dv.data(), out, c.t, origin, c.speed, c.axis, c.mode, 8, kRamp.data(),
                1, kDragMnpc.data(), kDragMpmnpc.data(), kDragCoord.data(), 6, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_DOUBLE_EQ(out[0], c.value) << c.element << " t " << c.t << " axis " << c.axis;
    EXPECT_DOUBLE_EQ(out[3], c.value);
  }
  double out[6];
  int ierr = 0;
  Drag_SegVal(1, dv.data(), out, 1.0, origin, 1.0, 4, 0, 8, kRamp.data(), 1, kDragMnpc.data(),
              kDragMpmnpc.data(), kDragCoord.data(), 6, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(printed().find("*** ERROR IN Load_Drag***"), std::string::npos);

  // The step increments: element 5 between t = 6 and t = 10 gets 6 - 2.
  std::vector<double> eload(30, 0.0);
  const double R[7] = {1, 3, 0, 0, 2.0, 1, 0};
  Drag_SegInc(dv.data(), eload.data(), 5, 10.0, 6.0, 8, kRamp.data(), R, kDragMnpc.data(),
              kDragMpmnpc.data(), kDragCoord.data(), 6, ierr);
  EXPECT_DOUBLE_EQ(eload[24], 4.0);
  EXPECT_DOUBLE_EQ(eload[27], 4.0);
  EXPECT_DOUBLE_EQ(eload[0], 0.0);
}

// Area under the pulse points by the trapezoid rule (exact: piecewise
// linear).
double pulse_area(const double* hist) {
  double area = 0.0;
  for (int k = 1; k < static_cast<int>(hist[1]); ++k) {
    const double* a = hist + 2 * k;
    const double* b = a + 2;
    area += 0.5 * (a[1] + b[1]) * (b[0] - a[0]);
  }
  return area;
}

TEST_F(ElementDragLoads, PulseShapes) {
  const double I = 6.0, T = 2.0;
  double hist[16];
  int n = 0, ierr = 0;
  // a = 1: a trapezoid, flat from T/4 to 3T/4 at 4I/(3T).
  Loa_1259(T, I, 1.0, 0.0, n, hist, 6, ierr);
  ASSERT_EQ(n, 6);
  EXPECT_DOUBLE_EQ(hist[2 + 2], T / 4);
  EXPECT_DOUBLE_EQ(hist[2 + 3], 4 * I / (3 * T));
  EXPECT_DOUBLE_EQ(hist[2 + 5], 4 * I / (3 * T));
  EXPECT_DOUBLE_EQ(hist[2 + 7], 4 * I / (3 * T));
  EXPECT_DOUBLE_EQ(pulse_area(hist), I);
  // a = 0 with a start time: a triangle of height 4I/T, area I.
  Loa_1259(T, I, 0.0, 5.0, n, hist, 6, ierr);
  ASSERT_EQ(n, 7);
  EXPECT_DOUBLE_EQ(hist[2 + 7], 4 * I / T);
  EXPECT_DOUBLE_EQ(hist[2 + 6], 5.0 + T / 2);
  EXPECT_DOUBLE_EQ(hist[2 + 5], 0.0);
  EXPECT_DOUBLE_EQ(pulse_area(hist), I);
  EXPECT_EQ(ierr, 0);
  Loa_1259(T, I, 1.5, 0.0, n, hist, 6, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(printed().find("*** ERROR IN Loa_1259***"), std::string::npos);

  // Mode 12: every drag vector times the change of the pulse; from T/4 to
  // T/2 of the triangle (a = 0) the pulse rises from 0 to 4I/T.
  std::vector<double> dv(30, 0.0), eload(30, 0.0);
  dv[1] = 2.0;
  const double P[5] = {12, I, 0.0, T, 0.0};
  ierr = 0;
  LOA_1260(5, dv.data(), eload.data(), 12, T / 2, T / 4, P, kDragMnpc.data(), kDragMpmnpc.data(),
           kDragCoord.data(), 6, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_DOUBLE_EQ(eload[1], 2.0 * 4 * I / T);
}

}  // namespace
}  // namespace zanto
