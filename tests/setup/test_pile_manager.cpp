// The pile manager: a model without piles is left alone; the boundary codes,
// load-array layouts and yield-surface words it sets for the piles it adds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/views.h"
#include "setup/load_relayout.h"
#include "setup/pile_manager.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

class PileManager : public SizingDeck {};

TEST_F(PileManager, ModelWithoutPilesIsLeftAlone) {
  set_param("NPILE", 0);
  set_param("IADDEX", 0);
  int nel = 3, nnp = 4, nge = 1, nma = 1, necc = 0, ierr = 0;
  PILEMAN(iwa(), rwa(), first(), last(), nel, nnp, nge, nma, necc, kPrint, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(nel + nnp + nge + nma + necc, 9);
  EXPECT_EQ(param("IADDEX"), 0);
  EXPECT_EQ(print_file(), "");
}

// Nodes 1-4; elements: 1 pile element (45) from node 1 to node 2, 2 a beam
// from 1 to 3, 3 a spring to ground (48) at node 3 whose material 2 has
// curves on degrees 1 and 2; node 4 has no element.
TEST(PileBoundaries, PileNodesAndSpringNodes) {
  const int mxelnp = 3;
  const std::vector<std::int32_t> meltyp = {45, 15, 48};
  const std::vector<std::int32_t> melmat = {1, 1, 2};
  const std::vector<std::int32_t> mnelnp = {2, 1, 2, 0};
  const std::vector<std::int32_t> melnp = {1, 2, 0, 1, 0, 0, 2, 3, 0, 0, 0, 0};
  std::vector<double> tmapa(2 * 10, 0.0);
  tmapa[10 + 0] = 5.0;  // material 2: curve 5 on degree 1
  tmapa[10 + 1] = 6.0;  // curve 6 on degree 2
  std::vector<std::int32_t> nboun(24, 0);
  nboun[6 * 2 + 1] = 1;  // node 3 already fixed in degree 2
  PILFIX(4, mnelnp.data(), melnp.data(), mxelnp, meltyp.data(), nboun.data());
  PILBND(3, 4, mnelnp.data(), melnp.data(), mxelnp, meltyp.data(), melmat.data(), tmapa.data(),
         10, nboun.data());
  const std::vector<std::int32_t> want = {
      0, 0, 0, 0, 0, 0,  // node 1: a beam besides the pile element
      1, 1, 1, 1, 1, 1,  // node 2: the pile element alone (an input tip node)
      5, 1, 0, 0, 0, 0,  // node 3: code 5 on the free curve degree, the fixed one kept
      1, 1, 1, 1, 1, 1,  // node 4: no element at all
  };
  EXPECT_EQ(nboun, want);
}

// Pile 7: beam 1 (head 1 to node 2) with skin spring 2 at node 2 (material
// 1: axial curve 3, lateral curve 4), beam 3 (2 to 5) with tip spring 4 at
// node 5 (material 2: axial curve 6, lateral 4); element 5 a beam of
// another structure at the head.
TEST(PileSoilMarks, SkinAndTipCurvesAndHeadBeams) {
  const int mx = 10;
  const std::vector<std::int32_t> meltyp = {15, 48, 15, 48, 15};
  const std::vector<std::int32_t> melmat = {9, 1, 9, 2, 9};
  const std::vector<std::int32_t> mel2pi = {7, 1, 7, 1, 7, -2, 7, -2, 0, 0};
  const std::vector<std::int32_t> mnpc = {1, 2, 2, 2, 5, 5, 1, 8};
  const std::vector<std::int32_t> mpmnpc = {1, 3, 4, 6, 7, 9};
  std::vector<std::int32_t> matyp(9, 2);
  matyp[0] = matyp[1] = 3;
  matyp[8] = 1;
  std::vector<double> tmapa(9 * mx, 0.0);
  tmapa[0] = 3, tmapa[1] = 4;
  tmapa[mx] = 6, tmapa[mx + 1] = 4;
  std::vector<std::int32_t> marks(9, 9);
  PILS28(5, 9, mel2pi.data(), melmat.data(), matyp.data(), tmapa.data(), mx, mnpc.data(),
         mpmnpc.data(), marks.data());
  // Node 2 lies in three elements: skin marks; node 5 in two: the tip's
  // axial curve 3 and its lateral mark cleared.
  EXPECT_EQ(marks, (std::vector<std::int32_t>{0, 0, 1, 0, 0, 3, 0, 0, 0}));
  std::vector<std::int32_t> hd(4, -1);
  PILHED(7, 1, 5, mel2pi.data(), meltyp.data(), mnpc.data(), mpmnpc.data(), hd.data(), 4);
  EXPECT_EQ(hd[0], 1);
  EXPECT_EQ(hd[1], 1);
  std::vector<std::int32_t> melmod(5, 0);
  PILBMC(5, meltyp.data(), mel2pi.data(), melmod.data());
  EXPECT_EQ(melmod, (std::vector<std::int32_t>{1, 0, 1, 0, 0}));
}

TEST(LoadRelayout, SlabsKeepTheirValuesAndGrowWithZeros) {
  // Two slabs of 2 values a node, 3 nodes -> 4 nodes, then back to 2.
  std::vector<double> a = {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16, 0, 0, 0, 0};
  std::vector<double> scratch(16, -1.0);
  RELAYR(a.data(), 2, 3, 2, scratch.data(), 2, 4, 2);
  EXPECT_EQ(a, (std::vector<double>{1, 2, 3, 4, 5, 6, 0, 0, 11, 12, 13, 14, 15, 16, 0, 0}));
  RELAYR(a.data(), 2, 4, 2, scratch.data(), 2, 2, 2);
  EXPECT_EQ(std::vector<double>(a.begin(), a.begin() + 8),
            (std::vector<double>{1, 2, 3, 4, 11, 12, 13, 14}));
  std::vector<std::int32_t> t = {7, 8, 9, 0, 0, 0};
  std::vector<std::int32_t> st(6, -1);
  RELAYI(t.data(), 1, 1, 3, st.data(), 1, 2, 3);
  EXPECT_EQ(t, (std::vector<std::int32_t>{7, 0, 8, 0, 9, 0}));
  // Nothing happens for an empty layout.
  std::vector<std::int32_t> empty = {5};
  RELAYI(empty.data(), 1, 0, 3, st.data(), 1, 2, 3);
  EXPECT_EQ(empty[0], 5);
}

TEST(YieldSurfaceWords, ByGeometryTypeAndSurfaceModel) {
  const std::vector<std::int32_t> types = {1, 2, 4, 9};
  std::vector<double> tzyb(6 * 4, -1.0);
  INIZYB(1, 4, types.data(), tzyb.data(), 6, 0);
  const double pipe[6] = {sp(0.79), sp(0.79), 1.0, sp(0.6), sp(0.6), 1.0};
  for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(tzyb[k], pipe[k]) << k;
  EXPECT_DOUBLE_EQ(tzyb[6 + 1], sp(0.87));
  EXPECT_DOUBLE_EQ(tzyb[12 + 1], 0.0);
  const double other[6] = {0.0, 0.0, 1.0, 0.0, 0.0, 1.0};
  for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(tzyb[18 + k], other[k]) << k;
  INIZYB(2, 2, types.data(), tzyb.data(), 6, 1);
  for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(tzyb[6 + k], 1.0) << k;
  EXPECT_DOUBLE_EQ(tzyb[0], sp(0.79));  // outside the range: untouched
}

}  // namespace
}  // namespace zanto
