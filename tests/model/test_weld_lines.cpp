// Weld lines of shell models: rotation of an element's node list onto its
// weld edge, the weld elements of the model with their eccentricity
// references, the edge tables and the element behind each weld element.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/weld_line_and_node_set_input.h"
#include "model/weld_lines.h"
#include "support/element_model.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;

class WeldLineRotation : public TerminalTest {};

TEST_F(WeldLineRotation, PairBecomesTheFirstEdgeInTheElementsOrder) {
  struct Case {
    I nodes;
    I pair;
    I after;  // empty: the rotation fails and leaves the list
    const char* printed;
  } cases[] = {
      {{1, 2, 3, 4}, {3, 4}, {3, 4, 1, 2}, " Rotate element :       1\n"},
      {{1, 2, 3, 4}, {4, 3}, {3, 4, 1, 2}, " Rotate element :       1\n"},
      {{1, 2, 3, 4}, {4, 1}, {4, 1, 2, 3}, " Rotate element :       1\n"},  // closing edge
      {{1, 2, 3, 4}, {2, 1}, {1, 2, 3, 4}, ""},                            // already first
      {{1, 2, 3}, {1, 3}, {3, 1, 2}, " Rotate element :       1\n"},
      {{1, 2, 3, 4}, {1, 3}, {}, " Rotate element :       1\n"},  // a diagonal
      {{1, 2, 3, 4}, {1, 7}, {}, ""},                             // node 7 not on it
  };
  for (const Case& c : cases) {
    I mnpc = c.nodes;
    const I mpmnpc = {1, static_cast<std::int32_t>(c.nodes.size()) + 1};
    int ierr = 0;
    MOD_4021(1, c.pair.data(), mnpc.data(), mpmnpc.data(), kUnitTerminalOut, ierr);
    const std::string out = printed();
    if (c.after.empty()) {
      EXPECT_EQ(ierr, -1) << c.pair[0] << c.pair[1];
      EXPECT_EQ(out, std::string(c.printed) + "*** ERROR IN MOD_4021 ***\n");
    } else {
      EXPECT_EQ(ierr, 0);
      EXPECT_EQ(mnpc, c.after) << c.pair[0] << c.pair[1];
      EXPECT_EQ(out, c.printed);
    }
  }
  const I mnpc = {5, 6, 7, 8}, mpmnpc = {1, 5};
  EXPECT_EQ(EDGEIN(1, I{8, 6}.data(), mnpc.data(), mpmnpc.data()), 1);
  EXPECT_EQ(EDGEIN(1, I{8, 4}.data(), mnpc.data(), mpmnpc.data()), 0);
}

TEST(WeldLinePermutation, EntriesFollowTheirNodes) {
  const I oldl = {1, 2, 3, 4}, newl = {3, 4, 1, 2};
  I perm(4);
  int ierr = 0;
  PERMND(4, oldl.data(), newl.data(), perm.data(), 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(perm, (I{3, 4, 1, 2}));
  I ecc = {10, 20, 30, 40};
  PERMEC(4, ecc.data(), perm.data(), 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(ecc, (I{30, 40, 10, 20}));
  // A node that is missing; a position outside the list moves nothing.
  PERMND(4, oldl.data(), I{3, 4, 1, 9}.data(), perm.data(), 0, ierr);
  EXPECT_EQ(ierr, -1);
  ierr = 0;
  PERMEC(4, ecc.data(), I{2, 1, 5, 3}.data(), 0, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(ecc, (I{30, 40, 10, 20}));
  // A list of more than 20 entries is left as it is.
  I long_list(21, 1), long_perm(21, 1);
  ierr = 0;
  long_list[0] = 5;
  PERMEC(21, long_list.data(), long_perm.data(), 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(long_list[0], 5);
}

// A model of shells with weld lines, through the weld-line steps of the model
// input processing.
class WeldLineModel : public ElementModel {
 protected:
  void make(const std::vector<ModelElement>& elements, int nnp, const std::vector<I>& lines,
            int nwmwlelm) {
    std::vector<ModelPoint> points;
    for (int k = 0; k < nnp; ++k) points.push_back({1.0 * k, 0.5 * k, 0.0});
    build(elements, points, 1,
          {{"nWeldLin", static_cast<int>(lines.size())},
           {"MXWLDLIN", 3},
           {"NwMWLELM", nwmwlelm}});
    for (std::size_t w = 0; w < lines.size(); ++w) {
      ints("MWELDLIN")[3 * w] = lines[w][0];
      ints("MWELDLIN")[3 * w + 1] = lines[w][1];
    }
    const int entries = ints("MPMNPC")[elements.size()] - 1;
    for (int r = 0; r < entries; ++r) ints("MELECC")[r] = ints("MNPC")[r] * 10;
    printed();
  }
  int mark() {
    int ierr = 0;
    MOD_4010(iw(), rw(), kLpu, ierr);
    return ierr;
  }
  int behind() {
    int ierr = 0;
    MOD_4030(iw(), rw(), kLpu, ierr);
    return ierr;
  }
  I list(std::string_view name, int n) { return I(ints(name), ints(name) + n); }
};

// Three plates meet at the weld line 1-2: e1 (1, 2, 5, 6) and e2 (2, 1, 3,
// 4) in one plane, e3 (7, 8, 2, 1) standing on it. e4 lies behind e1 across
// its edge 5-6, the triangle e5 behind e3 across 7-8; nothing lies behind e2.
const std::vector<ModelElement> kJunction = {{24, 0, {1, 2, 5, 6}},
                                             {24, 0, {2, 1, 3, 4}},
                                             {24, 0, {7, 8, 2, 1}},
                                             {24, 0, {6, 5, 9, 10}},
                                             {25, 0, {8, 7, 11}}};

TEST_F(WeldLineModel, JunctionOfThreePlates) {
  make(kJunction, 11, {{1, 2}}, 2);  // room for exactly the two entries
  ASSERT_EQ(mark(), 0);
  EXPECT_EQ(list("MELWELD", 5), (I{1, 1, 1, 0, 0}));
  EXPECT_EQ(list("MNPC", 12), (I{1, 2, 5, 6, 2, 1, 3, 4, 2, 1, 7, 8}));
  EXPECT_EQ(list("MELECC", 12), (I{10, 20, 50, 60, 20, 10, 30, 40, 20, 10, 70, 80}));
  // The weld elements also share the weld edge of one another: warned, the
  // first assignment stays.
  std::string want = " Rotate element :       3\n";
  for (int e : {102, 103, 101, 103, 101, 102})
    want += " *** WARNING!, more than one HotElem connected to elem:     " + std::to_string(e) +
            " . Skips later definitions.\n";
  EXPECT_EQ(printed(), want);

  ASSERT_EQ(behind(), 0) << printed();
  EXPECT_EQ(param("NLIN"), 15);
  EXPECT_EQ(param("MXELLI"), 3);
  EXPECT_EQ(list("MPMWLELM", 6), (I{1, 2, 2, 3, 3, 3}));
  EXPECT_EQ(list("MWLELM", 2), (I{4, 5}));
  EXPECT_EQ(printed(), "");
}

TEST_F(WeldLineModel, ElementBehindTableTooSmall) {
  make(kJunction, 11, {{1, 2}}, 1);
  ASSERT_EQ(mark(), 0);
  printed();
  EXPECT_EQ(behind(), -1);
  EXPECT_EQ(printed(), "*** ERROR IN MOD_4032 ***\n*** ERROR IN MOD_4030 ***\n");
}

// Where only two plates meet at a weld line there is no element behind.
TEST_F(WeldLineModel, TwoPlatesGiveNoElementBehind) {
  make({{24, 0, {1, 2, 5, 6}}, {24, 0, {2, 1, 3, 4}}, {24, 0, {6, 5, 9, 10}}}, 10, {{1, 2}}, 3);
  ASSERT_EQ(mark(), 0);
  ASSERT_EQ(behind(), 0);
  EXPECT_EQ(list("MPMWLELM", 4), (I{1, 1, 1, 1}));
}

TEST_F(WeldLineModel, SecondWeldLineOnAnElementIsWarned) {
  // The quadrilateral on (3, 4) and on (4, 3); a beam holding 3 and 4 is
  // not a weld element.
  make({{24, 0, {1, 2, 3, 4}}, {15, 0, {3, 4}}}, 4, {{3, 4}, {4, 3}}, 2);
  ASSERT_EQ(mark(), 0);
  EXPECT_EQ(list("MELWELD", 2), (I{1, 0}));
  EXPECT_EQ(list("MNPC", 6), (I{3, 4, 1, 2, 3, 4}));
  EXPECT_EQ(list("MELECC", 4), (I{30, 40, 10, 20}));
  EXPECT_EQ(printed(),
            " *** WARNING!, more than one WeldLine connected to elem:     101 . Skips later "
            "definitions.\n"
            " Rotate element :       1\n");
}

TEST_F(WeldLineModel, TriangleTakesItsEccentricitiesAlong) {
  make({{25, 0, {1, 2, 3}}}, 3, {{1, 3}}, 1);
  ASSERT_EQ(mark(), 0);
  EXPECT_EQ(list("MNPC", 3), (I{3, 1, 2}));
  EXPECT_EQ(list("MELECC", 3), (I{30, 10, 20}));
}

TEST_F(WeldLineModel, DiagonalIsNoWeldEdge) {
  make({{24, 0, {1, 2, 3, 4}}}, 4, {{1, 3}}, 1);
  EXPECT_EQ(mark(), -1);
  EXPECT_EQ(printed(),
            " Rotate element :       1\n*** ERROR IN MOD_4021 ***\n*** ERROR IN MOD_4010 ***\n");
}

TEST_F(WeldLineModel, NoShellOnAWeldLine) {
  make({{15, 0, {1, 2}}, {24, 0, {2, 3, 4, 5}}}, 5, {{1, 2}}, 1);
  ASSERT_EQ(mark(), 0);
  EXPECT_EQ(list("MELWELD", 2), (I{0, 0}));
  EXPECT_EQ(list("MNPC", 6), (I{1, 2, 2, 3, 4, 5}));
  EXPECT_EQ(printed(), "");
}

}  // namespace
}  // namespace zanto
