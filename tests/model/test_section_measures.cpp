#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "base/views.h"
#include "model/arbitrary_section.h"
#include "model/section_measures.h"
#include "numerics/number_utilities.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

// Captures what the routines print on the terminal unit 6.
class SectionMeasures : public TerminalTest {
 protected:
};

// ---------------------------------------------------------------- cross sections

// Long-form record of an arbitrary section: npt points, nseg segments.
R long_form(const R& points, const R& thick, const I& pairs) {
  R rec(2 + points.size() + thick.size() + pairs.size() + 4, -3.0);
  int npt = static_cast<int>(points.size() / 2), nseg = static_cast<int>(thick.size());
  R p = points, t = thick;
  I ip = pairs;
  ARBGEO(rec.data(), p.data(), t.data(), ip.data(), npt, nseg, 1);
  return rec;
}

TEST_F(SectionMeasures, ArbitrarySectionRecordRoundTrips) {
  const R points = {0, 0, 2, 0, 2, 1};
  const R thick = {0.1, 0.2};
  const I pairs = {1, 2, 2, 3};
  const R rec = long_form(points, thick, pairs);
  EXPECT_EQ(R(rec.begin(), rec.begin() + 14), (R{3, 2, 0, 0, 2, 0, 2, 1, 0.1, 0.2, 1, 2, 2, 3}));
  EXPECT_EQ(rec[14], -3.0);  // nothing written past the section

  // The compact form: one pair of single-precision reals per value.
  R compact(12, 0.0);
  {
    R p = {0, 0, 2, 0, 2, 1.1, 5, 5};
    R t = {0.1, 0.2, 0.3, 0.4};
    I ip = {1, 2, 2, 3, 3, 4, 12, 7};
    int npt = 4, nseg = 4;
    ARBCPX(compact.data(), p.data(), t.data(), ip.data(), npt, nseg, 1);
  }
  R p(20, -1), t(10, -1);
  I ip(20, -1);
  int npt = -1, nseg = -1;
  ARBGEO(const_cast<double*>(rec.data()), p.data(), t.data(), ip.data(), npt, nseg, 2);
  EXPECT_EQ(npt, 3);
  EXPECT_EQ(nseg, 2);
  EXPECT_EQ(R(p.begin(), p.begin() + 6), points);
  EXPECT_EQ(R(t.begin(), t.begin() + 2), thick);
  EXPECT_EQ(I(ip.begin(), ip.begin() + 4), pairs);

  // A first value that is no count in 1..200 is read as the compact form.
  ARBGEO(compact.data(), p.data(), t.data(), ip.data(), npt, nseg, 2);
  EXPECT_EQ(npt, 4);
  EXPECT_EQ(nseg, 4);
  EXPECT_EQ(R(p.begin(), p.begin() + 8), (R{0, 0, 2, 0, 2, sp(1.1), 5, 5}));
  EXPECT_EQ(R(t.begin(), t.begin() + 4), (R{sp(0.1), sp(0.2), sp(0.3), sp(0.4)}));
  EXPECT_EQ(I(ip.begin(), ip.begin() + 8), (I{1, 2, 2, 3, 3, 4, 12, 7}));

  // Other modes do nothing.
  npt = -1;
  R r2 = rec;
  ARBGEO(r2.data(), p.data(), t.data(), ip.data(), npt, nseg, 3);
  EXPECT_EQ(npt, -1);
  EXPECT_EQ(r2, rec);
}

TEST_F(SectionMeasures, OutlineExtents) {
  double w = 0, h = 0;
  const R rec = long_form({0, 0, 2, 0, 2, 1}, {0.1, 0.2}, {1, 2, 2, 3});
  SECBOX(rec.data(), w, h);
  EXPECT_EQ(w, 2.0);
  EXPECT_EQ(h, 1.0);

  // No points: the start values remain.
  SECBOX(R(10, 0.0).data(), w, h);
  EXPECT_EQ(w, -2e20);
  EXPECT_EQ(h, -2e20);

  // An outline of 150 points counts every point.
  R pts;
  for (int i = 0; i < 150; ++i) {
    pts.push_back(i);
    pts.push_back(-0.5 * i);
  }
  SECBOX(long_form(pts, {0.1}, {1, 150}).data(), w, h);
  EXPECT_EQ(w, 149.0);
  EXPECT_EQ(h, 74.5);

  // A compact-looking record with impossible counts unpacks as no points.
  R bad(4, 0.0);
  double n1 = 5000, n2 = 4;
  CPXPAR(bad[0], n1, n2, 1);
  SECBOX(bad.data(), w, h);
  EXPECT_EQ(w, -2e20);
}

TEST_F(SectionMeasures, CharacteristicSize) {
  R arb = long_form({0, 0, 3, 0, 3, 1}, {0.1}, {1, 2});
  arb.resize(20, 0.0);
  struct Case {
    R g;
    int type;
    double want;
  } const cases[] = {
      {{0, 1.0, 0, 0, 0, 0.5}, 1, 0.75},   // tapered pipe: mean diameter
      {{0, 1.0, 0, 0, 0, 0.0}, 1, 1.0},
      {{0, 1.0, 0, 0, 0, 1e-6}, 1, 1.0},   // not above 1e-6
      {{1, 0, 3, 0, 2, 0}, 2, 3.0},
      {{1, 0, 9, 0, 4, 0}, 3, 4.0},
      {{4 * sp(3.14), 0, 0, 0, 0, 0}, 4, 10.0},  // divisor is 3.14 in single precision
      {{1, 2, 0, 0, 2.5, 0}, 5, 3.0},
      {{1, 2, 0, 0, 4.0, 0}, 5, 4.0},
      {arb, 9, 3.0},
      {{0, 1.5, 0, 0, 0, 0}, 21, 1.5},
      {{0, 1.5, 0, 0, 0, 0}, 7, -9.9999e23},
  };
  for (const Case& c : cases) EXPECT_EQ(GEODIA(c.g.data(), c.type), c.want) << "type " << c.type;
}

TEST_F(SectionMeasures, SmallestSectionDimension) {
  // Records of 5 reals; the taken word is 3 (type 1), 4 (types 2, 3), 1 (type 10).
  const R recs = {9, 9, 0.5, 9, 9,    // type 1
                  9, 9, 9, 0.3, 9,    // type 2
                  0.01, 0.01, 0.01, 0.01, 0.01,  // type 7: takes no part
                  0.4, 9, 9, 9, 9};   // type 10
  const I types = {1, 2, 7, 10};
  EXPECT_EQ(GEOMIN(types.data(), recs.data(), 4, 5), 0.3);
  EXPECT_EQ(GEOMIN(types.data(), recs.data(), 1, 5), 0.5);
  EXPECT_EQ(GEOMIN(I{7}.data(), recs.data(), 1, 5), 1e20);
  EXPECT_EQ(GEOMIN(types.data(), recs.data(), 0, 5), 1e20);
  EXPECT_EQ(GEOMIN(I{10}.data(), R{0, 1}.data(), 1, 2), 1e-10);
}

TEST_F(SectionMeasures, PointsInsideBox) {
  const R pts = {1, 1, 1, 2, 2, 2, 2.0001, 1, 1, -0.5, 1, 1, 0, 0, 0};
  struct Case {
    R box;
    int want;
  } const cases[] = {
      {{1, 0, 0, 0, 2, 2, 2}, 3},   // faces belong to the box
      {{-1, 2, 2, 2, 0, 0, 0}, 3},  // corners in either order
      {{2, 0, 0, 0, 2, 2, 2}, 0},   // not a box
      {{0, 0, 0, 0, 2, 2, 2}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(NINBOX(c.box.data(), pts.data(), 5), c.want) << c.box[0];
}

TEST_F(SectionMeasures, MemberAlignment) {
  // Nodes 1 (0,0,0), 2 (1,0,0), 3 (2,0,0), 4 (1,1,0). Elements: 1 = (1 2),
  // 2 = (2 3) in line with 1, 3 = (2 4) at a right angle, 4 = (3 2) in line,
  // listed the other way round, 5 = (2 3) not a beam.
  const R xyz = {0, 0, 0, 1, 0, 0, 2, 0, 0, 1, 1, 0};
  const I mp = {1, 3, 5, 7, 9, 11};
  const I nodes = {1, 2, 2, 3, 2, 4, 3, 2, 2, 3};
  const I types = {15, 15, 15, 15, 9};
  I ecc_of(10, 0);
  const R ecc = {1, 0, 0};  // one offset entry
  struct Case {
    int e1, e2;
    double tol;
    int want;
  } const cases[] = {
      {1, 2, 0.998, -1},  // end to end on a line: ratio 1
      {2, 1, 0.998, -1},
      {1, 4, 0.998, -1},
      {1, 3, 0.998, 0},   // ratio sqrt(2)/2
      {1, 3, 0.7, -1},
      {1, 1, 0.0, 0},     // the same far node
      {1, 5, 0.0, 0},     // not both beams
      {0, 1, 0.0, 0},
  };
  for (const Case& c : cases) {
    int ierr = 0;
    EXPECT_EQ(MEMGAP(c.e1, c.e2, nodes.data(), mp.data(), types.data(), ecc_of.data(), xyz.data(),
                     ecc.data(), 3, c.tol, 6, ierr),
              c.want)
        << c.e1 << "," << c.e2 << " tol " << c.tol;
    EXPECT_EQ(ierr, 0);
  }
  // With an offset of 1 at node 3 of element 2 its length is 2: the ratio
  // becomes 2/3, and the distance is still taken between the nodes.
  ecc_of[3] = 1;
  int ierr = 0;
  EXPECT_EQ(MEMGAP(1, 2, nodes.data(), mp.data(), types.data(), ecc_of.data(), xyz.data(),
                   ecc.data(), 3, 0.998, 6, ierr),
            0);
  EXPECT_EQ(MEMGAP(1, 2, nodes.data(), mp.data(), types.data(), ecc_of.data(), xyz.data(),
                   ecc.data(), 3, 0.6, 6, ierr),
            -1);
  EXPECT_EQ(printed(), "");
}

}  // namespace
}  // namespace zanto
