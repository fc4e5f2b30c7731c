// Supported nodes and the reaction point, run as the input processing runs
// them: the point cleared, mode 0 counts and finds the centroid, mode 1
// writes the nodes relative to the point.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/reaction_nodes.h"

namespace zanto {
namespace {

using IVec = std::vector<std::int32_t>;
using Vec = std::vector<double>;

struct Node {
  double x, y, z;
  IVec codes;  // six boundary codes
  int elements;
};

struct Reactions {
  int count = -1;
  Vec point;
  Vec reacnp;
};

Reactions reactions(const std::vector<Node>& nodes) {
  IVec nboun, mnelnp;
  Vec tcoord;
  for (const Node& n : nodes) {
    nboun.insert(nboun.end(), n.codes.begin(), n.codes.end());
    tcoord.insert(tcoord.end(), {n.x, n.y, n.z});
    mnelnp.push_back(n.elements);
  }
  const int nnp = int(nodes.size());
  Reactions r;
  r.point = {0.0, 0.0, 0.0};
  int ierr = 0;
  Reac_Nodes(nnp, nboun.data(), r.count, nullptr, tcoord.data(), 0, r.point.data(),
             mnelnp.data(), 6, ierr);
  r.reacnp.assign(std::size_t(4 * r.count), -9.0);
  int again = -1;
  Reac_Nodes(nnp, nboun.data(), again, r.reacnp.data(), tcoord.data(), 1, r.point.data(),
             mnelnp.data(), 6, ierr);
  EXPECT_EQ(again, r.count);
  EXPECT_EQ(ierr, 0);
  return r;
}

const IVec kFree = {0, 0, 0, 0, 0, 0};

TEST(ReactionNodes, OnlySupportIsNodeSeven) {
  std::vector<Node> nodes;
  for (int n = 1; n <= 8; ++n) nodes.push_back({1.0 * n, 2.0, -3.0 * n, kFree, 1});
  nodes[6].codes = {0, 0, 1, 0, 0, 0};
  const Reactions r = reactions(nodes);
  EXPECT_EQ(r.count, 1);
  EXPECT_EQ(r.point, (Vec{7.0, 2.0, -21.0}));
  EXPECT_EQ(r.reacnp, (Vec{7.0, 0.0, 0.0, 0.0}));
}

TEST(ReactionNodes, WhichNodesCount) {
  struct Case {
    const char* what;
    IVec codes;
    int elements;
    int count;
  } const cases[] = {
      {"code 1", {1, 0, 0, 0, 0, 0}, 1, 1},
      {"code 2", {0, 0, 0, 0, 0, 2}, 1, 1},
      {"code 5", {0, 5, 0, 0, 0, 0}, 2, 1},
      {"codes 3 and 4", {3, 4, 3, 4, 3, 4}, 1, 0},
      {"support without elements", {1, 1, 1, 1, 1, 1}, 0, 0},
  };
  for (const Case& c : cases) {
    const Reactions r =
        reactions({{1.0, 1.0, 1.0, kFree, 1}, {4.0, 5.0, 6.0, c.codes, c.elements}});
    EXPECT_EQ(r.count, c.count) << c.what;
    // Without supports the point stays as given (cleared).
    const Vec point = c.count == 1 ? Vec{4.0, 5.0, 6.0} : Vec{0.0, 0.0, 0.0};
    EXPECT_EQ(r.point, point) << c.what;
  }
}

TEST(ReactionNodes, SeveralSupportsAboutTheirCentroid) {
  const IVec fixed = {1, 1, 1, 1, 1, 1};
  const Reactions r = reactions({{0.0, 0.0, -10.0, fixed, 1},
                                 {5.0, 5.0, 0.0, kFree, 3},
                                 {20.0, 0.0, -10.0, {0, 2, 0, 0, 0, 0}, 1},
                                 {20.0, 30.0, -10.0, fixed, 2},
                                 {0.0, 30.0, -10.0, {4, 4, 5, 0, 0, 0}, 1}});
  EXPECT_EQ(r.count, 4);
  const double cx = (0.0 + 20.0 + 20.0 + 0.0) / 4, cy = (0.0 + 0.0 + 30.0 + 30.0) / 4;
  EXPECT_EQ(r.point, (Vec{cx, cy, -10.0}));
  EXPECT_EQ(r.reacnp, (Vec{1.0, -cx, -cy, 0.0,         //
                           3.0, 20.0 - cx, -cy, 0.0,   //
                           4.0, 20.0 - cx, 30.0 - cy, 0.0,  //
                           5.0, -cx, 30.0 - cy, 0.0}));
}

TEST(ReactionNodes, GivenPointIsTheOrigin) {
  // The driver replaces coordinates of the point between the two passes.
  const IVec codes = {1, 0, 0, 0, 0, 0};
  const Vec tcoord = {3.0, 4.0, 5.0};
  const IVec mnelnp = {1};
  Vec point = {1.0, 1.0, 1.0};
  Vec reacnp(4, -9.0);
  int count = 0, ierr = 0;
  Reac_Nodes(1, codes.data(), count, reacnp.data(), tcoord.data(), 1, point.data(),
             mnelnp.data(), 6, ierr);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(reacnp, (Vec{1.0, 2.0, 3.0, 4.0}));
  EXPECT_EQ(point, (Vec{1.0, 1.0, 1.0}));
}

}  // namespace
}  // namespace zanto
