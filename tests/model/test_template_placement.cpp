#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/template_placement.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

// A template of a triangle (1 2 3) and a line (3 4) placed into a model that
// already holds 4 nodes and 2 elements, turned by a quarter turn about z
// (local x along global y, local y along global -x) and moved to (10, 20, 30).
TEST(TemplatePlacement, ElementsAndNodesAreAppendedTurnedAndMoved) {
  const I tmnpc = {1, 2, 3, 3, 4};
  const I tmpmnpc = {1, 4, 6};
  const R txyz = {1, 0, 0, 0, 2, 0, 0, 0, 3, 1, 1, 0};
  const R tloc = {0.1, 0.2, 0.3, 1.1, 1.2, 1.3, 2.1, 2.2, 2.3, 3.1, 3.2, 3.3};
  // T column by column (row i of T is local axis i in global terms), then the origin.
  const R t12 = {0, -1, 0, 1, 0, 0, 0, 0, 1, 10, 20, 30};

  I mnpc(9, -1);
  mnpc[0] = 1, mnpc[1] = 2, mnpc[2] = 3, mnpc[3] = 4;
  I mpmnpc = {1, 3, 5, -1, -1};
  R tcoord(3 * 8, -9.0);
  I ntag(8, -1);
  R vloc1(8, -9.0), vloc2(16, -9.0);
  const int nwrec = 2;
  R vrec(8 * nwrec, -9.0);
  int nnode = 5, nelem = 3, ierr = 0;

  PLACEM(7, nnode, nelem, t12.data(), mnpc.data(), mpmnpc.data(), tcoord.data(), ntag.data(),
         vloc1.data(), vloc2.data(), vrec.data(), nwrec, 2, 4, tmnpc.data(), tmpmnpc.data(),
         txyz.data(), tloc.data(), 6, ierr);

  EXPECT_EQ(nnode, 9);
  EXPECT_EQ(nelem, 5);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(mpmnpc, (I{1, 3, 5, 8, 10}));
  EXPECT_EQ(mnpc, (I{1, 2, 3, 4, 5, 6, 7, 7, 8}));
  const R want_xyz = {10, 21, 30, 8, 20, 30, 10, 20, 33, 9, 21, 30};
  EXPECT_EQ(R(tcoord.begin() + 12, tcoord.end()), want_xyz);
  EXPECT_EQ(R(tcoord.begin(), tcoord.begin() + 12), R(12, -9.0));  // earlier nodes untouched
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(ntag[4 + k], 7) << k;
    EXPECT_EQ(vloc1[4 + k], tloc[3 * k]) << k;
    EXPECT_EQ(vloc2[2 * (4 + k)], tloc[3 * k + 1]) << k;
    EXPECT_EQ(vloc2[2 * (4 + k) + 1], tloc[3 * k + 2]) << k;
    EXPECT_EQ(vrec[(4 + k) * nwrec], 3.0) << k;
    EXPECT_EQ(vrec[(4 + k) * nwrec + 1], -9.0) << k;
  }
  EXPECT_EQ(ntag[3], -1);
}

}  // namespace
}  // namespace zanto
