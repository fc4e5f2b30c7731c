// Elements selected by boxes: centre of all nodes with eccentricities, each
// element once however many boxes hold it, in element order.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/element_groups.h"

namespace zanto {
namespace {

TEST(BoxSelection, CentresOfAllNodesAndEachElementOnce) {
  // Nodes 1 (0,0,0), 2 (2,0,0), 3 (2,2,0), 4 (0,2,0). Element 1 a beam 1-2
  // (centre (1,0,0)), element 2 a four-node shell 1-2-3-4 (centre (1,1,0)),
  // element 3 a beam 3-4 whose first end is offset by (0,0,10): centre
  // (1,2,5).
  const std::vector<double> tcoord = {0, 0, 0, 2, 0, 0, 2, 2, 0, 0, 2, 0};
  const std::vector<std::int32_t> mnpc = {1, 2, 1, 2, 3, 4, 3, 4};
  const std::vector<std::int32_t> mpmnpc = {1, 3, 7, 9};
  const std::vector<std::int32_t> melecc = {0, 0, 0, 0, 0, 0, 1, 0};
  std::vector<double> ecc(9, 0.0);
  ecc[2] = 10.0;
  // Box A holds the centres at z = 0 with y up to 1; box B the shell and the
  // raised beam.
  const double boxes[12] = {-1, -1, -1, 3, 1, 1,   // A
                            0, 0.5, -1, 3, 3, 6};  // B
  // The shell lies in both boxes and is listed once.
  std::vector<std::int32_t> list(6, 0);
  int n = -1, ierr = 0;
  MOD_0038(boxes, 2, 3, tcoord.data(), ecc.data(), melecc.data(), mnpc.data(), mpmnpc.data(),
           list.data(), n, 6, ierr);
  EXPECT_EQ(ierr, 0);
  ASSERT_EQ(n, 3);
  EXPECT_EQ(std::vector<std::int32_t>(list.begin(), list.begin() + n),
            (std::vector<std::int32_t>{1, 2, 3}));
  // Five boxes holding everything fill a list of NEL entries and no more.
  const double big[6] = {-100, -100, -100, 100, 100, 100};
  double five[30];
  for (int b = 0; b < 5; ++b)
    for (int k = 0; k < 6; ++k) five[6 * b + k] = big[k];
  std::vector<std::int32_t> room(3 + 1, -9);
  MOD_0038(five, 5, 3, tcoord.data(), ecc.data(), melecc.data(), mnpc.data(), mpmnpc.data(),
           room.data(), n, 6, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(room, (std::vector<std::int32_t>{1, 2, 3, -9}));
  EXPECT_EQ(n, 3);
  // No boxes: nothing.
  MOD_0038(boxes, 0, 3, tcoord.data(), ecc.data(), melecc.data(), mnpc.data(), mpmnpc.data(),
           list.data(), n, 6, ierr);
  EXPECT_EQ(n, 0);
}

}  // namespace
}  // namespace zanto
