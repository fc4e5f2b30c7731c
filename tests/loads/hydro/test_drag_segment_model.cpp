// The sub-model of drag-loaded line segments: merging of segment ends, ties
// of beams to segments, the mean segment quantities of an element at one
// time and the inertia force of the fluid acceleration.
#include "loads/hydro/drag_segment_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "support/named_work_array.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

class DragSegmentModel : public TerminalTest {};

TEST_F(DragSegmentModel, SegmentsMeetingAtAnEndShareOneNode) {
  // Segments (0,0,0)-(1,0,0) and (1,0,0)-(1,2,0): four ends, three nodes.
  const int mxsegmpr = 8;
  std::vector<double> segm(2 * mxsegmpr, 0.0);
  const double ends[12] = {0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 2, 0};
  for (int k = 0; k < 2; ++k)
    for (int c = 0; c < 6; ++c) segm[k * mxsegmpr + c] = ends[6 * k + c];
  const std::int32_t ids[2] = {4, 5};
  std::vector<std::int32_t> mnpex(4), mnpc(4), mpmnpc(3), skip(4), merge(4);
  std::vector<double> x(12, -1.0);
  int nnp = 4, ierr = 0;
  LOA_1237(nnp, 2, mnpex.data(), ids, mnpc.data(), mpmnpc.data(), x.data(), skip.data(),
           merge.data(), mxsegmpr, segm.data(), 6, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(nnp, 3);
  EXPECT_EQ(mnpc, (std::vector<std::int32_t>{1, 2, 2, 3}));
  EXPECT_EQ(mpmnpc, (std::vector<std::int32_t>{1, 3, 5}));
  EXPECT_EQ(x[6 + 1], 2.0);  // node 3 is the far end of the second segment
  // Merge distance: 0.9 times the shortest segment (1.0).
  EXPECT_NE(printed().find("  Merging Nodes with dist <"), std::string::npos);

  // A node capacity below two per segment is refused.
  nnp = 3;
  LOA_1237(nnp, 2, mnpex.data(), ids, mnpc.data(), mpmnpc.data(), x.data(), skip.data(),
           merge.data(), mxsegmpr, segm.data(), 6, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(printed().find("*** ERROR IN LOA_1237    ***"), std::string::npos);
}

// Structure: nodes 1 (0,0,0), 2 (2,0,0), 3 (0.2,0,0), 4 (0.8,0,0), 5 (0,1,0).
// Elements: 1 beam 1-2, 2 beam 3-4, 3 beam 1-5 (off every segment), 4 a
// shell 1-2-5 with flag 1, 5 beam 1-2 with flag 0.
// Sub-model: segment 1 (0,0,0)-(1,0,0), segment 2 (1,0,0)-(2,0,0).
struct TieModel {
  std::vector<double> tcoord{0, 0, 0, 2, 0, 0, 0.2, 0, 0, 0.8, 0, 0, 0, 1, 0};
  std::vector<std::int32_t> mnpc{1, 2, 3, 4, 1, 5, 1, 2, 5, 1, 2};
  std::vector<std::int32_t> mpmnpc{1, 3, 5, 7, 10, 12};
  std::vector<std::int32_t> meltyp{15, 15, 15, 25, 15};
  std::vector<std::int32_t> flags{1, 1, 1, 1, 0};
  std::vector<double> xsg{0, 0, 0, 1, 0, 0, 2, 0, 0};
  std::vector<std::int32_t> mnpcsg{1, 2, 2, 3}, mpmnpcsg{1, 3, 5};
};

TEST_F(DragSegmentModel, BeamsAreTiedToTheSegmentsAlongThem) {
  TieModel m;
  std::vector<std::int32_t> ms25(50, 0), mpms25(6, 0);
  std::vector<double> ts25(50, 0.0);
  int ierr = 0;
  LOA_1238(5, m.meltyp.data(), m.flags.data(), m.mnpc.data(), m.mpmnpc.data(), m.tcoord.data(), 2,
           m.mnpcsg.data(), m.mpmnpcsg.data(), m.xsg.data(), 1e-3, ms25.data(), mpms25.data(),
           ts25.data(), 50, 6, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(mpms25, (std::vector<std::int32_t>{1, 3, 4, 4, 4, 4}));
  // Element 1 spans both segments: each is tied at the mid position of the
  // segment along the element, 0.25 and 0.75.
  EXPECT_EQ(ms25[0], 1);
  EXPECT_DOUBLE_EQ(ts25[0], 0.25);
  EXPECT_EQ(ms25[1], 2);
  EXPECT_DOUBLE_EQ(ts25[1], 0.75);
  // Element 2 lies inside segment 1 alone: tied with value 1.
  EXPECT_EQ(ms25[2], 1);
  EXPECT_DOUBLE_EQ(ts25[2], 1.0);

  // A list too short for the ties is refused, naming the element.
  LOA_1238(5, m.meltyp.data(), m.flags.data(), m.mnpc.data(), m.mpmnpc.data(), m.tcoord.data(), 2,
           m.mnpcsg.data(), m.mpmnpcsg.data(), m.xsg.data(), 1e-3, ms25.data(), mpms25.data(),
           ts25.data(), 1, 6, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(printed().find("   Too many segments tied to element :       1"), std::string::npos);
}

TEST_F(DragSegmentModel, MeanSegmentQuantitiesOfAnElementAtOneTime) {
  // Two segments, MxStep 3, MxDragPr 8: segment 1 has three steps at t = 1,
  // 2, 4; segment 2 only two (t = 1, 3), its third step zero.
  const int mxdragpr = 8, mxstep = 3;
  std::vector<double> drag(2 * mxdragpr * mxstep, 0.0);
  auto step = [&](int s, int k, std::vector<double> v) {
    for (int i = 0; i < 8; ++i) drag[(s - 1) * mxdragpr * mxstep + (k - 1) * mxdragpr + i] = v[i];
  };
  step(1, 1, {1, 10, 0, 0, 1, 0, 0, 1000});
  step(1, 2, {2, 20, 0, 0, 3, 0, 0, 1000});
  step(1, 3, {4, 40, 0, 0, 3, 0, 0, 1000});
  step(2, 1, {1, 0, 6, 0, 0, 0, 0, 1025});
  step(2, 2, {3, 0, 8, 0, 0, 0, 0, 1025});
  std::vector<double> acc(2 * 3 * mxstep, 0.0);
  acc[3] = 2.0;  // segment 1, step 2, x

  // Elements: 1 tied to segment 1; 2 tied to segments 1 and 2; 3 no tie;
  // 4 tied with a value above 1.001.
  const std::int32_t mpms25[5] = {1, 2, 4, 4, 5};
  const std::int32_t ms25[4] = {1, 1, 2, 1};
  const double ts25[4] = {1.0, 0.25, 0.75, 1.5};
  struct Case {
    int element;
    double t;
    double fx, fy, vx, ax, rho;
  };
  const Case cases[] = {
      {1, 1.5, 15, 0, 2, 1, 1000},  // halfway between steps 1 and 2
      {1, 2.0, 20, 0, 3, 2, 1000},  // on step 2
      {1, 9.0, 40, 0, 3, 0, 1000},  // past the last step: step MxStep
      {1, 0.5, 0, 0, 0, 0, 0},      // before the first step: not started
      // Means of segment 1 (t = 2: 20, v 3, a 2) and segment 2 (t = 2 is
      // halfway: fy 7).
      {2, 2.0, 10, 3.5, 1.5, 1, 1012.5},
      // Segment 1 three quarters to step 3; segment 2 past its two steps:
      // its step MxStep, all zero.
      {2, 3.5, 17.5, 0, 1.5, 0.25, 500},
      {3, 2.0, 0, 0, 0, 0, 0},
      {4, 2.0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    double f[6], v[6], a[6], rho = -1.0;
    int ierr = 0;
    Drag_TimInt(c.t, c.element, mpms25, ms25, ts25, mxdragpr, mxstep, drag.data(), f, v, rho, a,
                acc.data(), 6, ierr);
    EXPECT_EQ(ierr, 0);
    const std::string at = "element " + std::to_string(c.element) + " t " + std::to_string(c.t);
    for (int end = 0; end < 2; ++end) {
      EXPECT_DOUBLE_EQ(f[3 * end], c.fx) << at;
      EXPECT_DOUBLE_EQ(f[3 * end + 1], c.fy) << at;
      EXPECT_DOUBLE_EQ(v[3 * end], c.vx) << at;
      EXPECT_DOUBLE_EQ(a[3 * end], c.ax) << at;
    }
    EXPECT_DOUBLE_EQ(rho, c.rho) << at;
  }
}

TEST_F(DragSegmentModel, InertiaForceActsOnTheNormalAcceleration) {
  // Member along global x (T = identity), D = 0.5, rho = 1000, Cm 1:
  // f = rho pi/4 D^2 a_normal; the axial part gives nothing.
  const double T[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const double acc[3] = {3.0, 2.0, -1.0};
  double F[3] = {9, 9, 9};
  int ierr = 0;
  LOA_1248(0.5, 1.0, 1000.0, acc, T, F, 6, ierr);
  ASSERT_EQ(ierr, 0);
  const double k = 1000.0 * std::atan(1.0) * 0.25;
  EXPECT_NEAR(F[0], 0.0, 1e-12);
  EXPECT_NEAR(F[1], 2.0 * k, 1e-4);
  EXPECT_NEAR(F[2], -1.0 * k, 1e-4);
}

TEST_F(DragSegmentModel, ElementLoadsMoveToNodesTheFixedOnesIncluded) {
  // One beam (0,0,0)-(2,0,0) marked for moving its loads to its nodes,
  // node 1 fixed in every freedom. A uniform q = -10 along z gives q L / 2
  // at each node; the fixed node keeps its share, which its support
  // carries.
  for (const int ndl2nl : {0, 1}) {
    NamedWorkArray w;
    w.put("NEL", 1);
    w.put("NNP", 2);
    w.put("NDL2NL", ndl2nl);
    w.book("MNPC", std::vector<std::int32_t>{1, 2});
    w.book("MPMNPC", std::vector<std::int32_t>{1, 3});
    w.book("MELTYP", std::vector<std::int32_t>{15});
    w.book("MDL2NL", std::vector<std::int32_t>{1});
    w.book("MELECC", std::vector<std::int32_t>{0, 0});
    w.book("TCOORD", std::vector<double>{0, 0, 0, 2, 0, 0});
    w.book("NBOUN", std::vector<std::int32_t>{1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0});
    std::vector<double> dload{0, 0, -10, 0, 0, -10}, cload(12, 0.0);
    int ierr = 0;
    LOA_1246(w.iw(), w.rw(), cload.data(), dload.data(), 6, ierr);
    ASSERT_EQ(ierr, 0) << ndl2nl;
    EXPECT_NEAR(cload[2], ndl2nl == 1 ? -10.0 : 0.0, 1e-12);
    EXPECT_NEAR(cload[6 + 2], ndl2nl == 1 ? -10.0 : 0.0, 1e-12);
    for (int k : {0, 1, 6, 7}) EXPECT_EQ(cload[k], 0.0) << k;
  }
}

}  // namespace
}  // namespace zanto
