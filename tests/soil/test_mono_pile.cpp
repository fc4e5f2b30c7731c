// The mono-pile model: the structural chain along the axis of the pile
// lines, its links to the lines, and the materials it makes.
#include <gtest/gtest.h>

#include <vector>

#include "base/views.h"
#include "soil/mono_pile.h"
#include "soil/pile_discretisation.h"
#include "soil/pile_input.h"
#include "support/terminal_capture.h"
#include "pile_model_fixture.h"

namespace zanto {
namespace {

TEST(MonoPile, ChainAndLinksOfEightLinesOfElevenNodes) {
  PileModelFixture f(400, 200);
  TerminalCapture terminal;
  const int head = f.node(1, 0, 0, 0);
  const int lines = 8, n = 11;
  std::vector<std::int32_t> nodes;
  std::vector<double> xbar;
  for (int j = 1; j <= lines; ++j) {
    for (int i = 1; i <= n; ++i) nodes.push_back(f.node(100 * j + i, j, 0, -i));
  }
  for (int i = 1; i <= n; ++i) {
    xbar.insert(xbar.end(), {4.5, 0.0, double(-i)});
  }
  const int nnp = f.m.nnp, nel = f.m.nel;
  int ierr = 0;
  Mod_0136(lines, n, nodes.data(), xbar.data(), 1, 2, 3, 4, head, 5, f.m, 0, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(f.m.nnp, nnp + 11);
  EXPECT_EQ(f.m.nel, nel + 11 + 88);
  // The first chain beam starts at the pile head; chain beams carry m1, g1
  // and the local system, links m2, g2 and none.
  EXPECT_EQ(f.m.element_node(nel + 1, 1), head);
  EXPECT_EQ(f.m.element_node(nel + 1, 2), nnp + 1);
  EXPECT_EQ(f.m.element_node(nel + 2, 1), nnp + 1);
  EXPECT_EQ(f.melmat[nel], 2);
  EXPECT_EQ(f.melloc[nel], 5);
  EXPECT_EQ(f.melmod[nel], 1);
  // Link of chain node 2 to line 3's node of level 2.
  const int link = nel + 11 + (2 - 1) * lines + 3;
  EXPECT_EQ(f.m.element_node(link, 1), nnp + 2);
  EXPECT_EQ(f.m.element_node(link, 2), nodes[(3 - 1) * n + 2 - 1]);
  EXPECT_EQ(f.melmat[link - 1], 4);
  EXPECT_EQ(f.melgeo[link - 1], 3);
  EXPECT_EQ(f.melloc[link - 1], 0);
  EXPECT_EQ(f.m.node_xyz(nnp + 2)[2], -2.0);
}

// A mono-pile of four lines in the three layers, without the part tables of
// a work array: its chain is generated, then the part step fails.
TEST(MonoPile, MaterialsOfTheChainLinksAndLines) {
  PileModelFixture f(400, 200);
  TerminalCapture terminal;
  std::vector<std::int32_t> matinv(4, 0);
  f.m.matinv = matinv.data();
  f.m.nmainv_size = 4;
  const int steel = prepare_three_layers(f);
  double* pg = f.m.pile_geometry(1);
  pg[1] = 3.0;
  pg[4] = 4.0;
  int ierr = 0;
  Pils35(pg, PileModelFixture::kMxpilg, 0, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_DOUBLE_EQ(pg[2], 0.3);
  f.m.add_pipe(0.3, 0.04, "TEST", 0);
  const int head = f.node(1, 0, 0, 0), tip = f.node(2, 0, 0, -30);
  f.pile(1, 100, head, tip, 1, steel, 1);
  generate_pile(f.m, 1, 1, 2, 0, ierr);
  EXPECT_EQ(ierr, -1);  // no part tables
  // m1 a copy of the steel, m2 the links, m3 the soft line beams.
  const int m1 = f.m.nma - 2, m2 = f.m.nma - 1, m3 = f.m.nma;
  EXPECT_EQ(f.m.material(m1)[0], 2.1e11);
  EXPECT_EQ(f.m.material(m2)[0], 2.1e14);
  EXPECT_EQ(f.m.material(m2)[1], sp(0.3));
  EXPECT_EQ(f.m.material(m2)[2], 2.1e14);
  EXPECT_EQ(f.m.material(m2)[3], 0.0);
  EXPECT_EQ(f.m.material(m2)[4], 0.0);
  EXPECT_EQ(f.m.nmainv, 1);
  EXPECT_EQ(matinv[0], m2);
  EXPECT_DOUBLE_EQ(f.m.material(m3)[0], 2.1e5);
  EXPECT_EQ(f.m.material(m3)[3], 0.0);
  EXPECT_EQ(f.m.material(m3)[2], 3.55e8);
  // Full section (4 x 0.3, 0.04) and the link pipe (0.12, 0.012).
  const double* g1 = f.m.cross_section(f.m.nge - 1);
  EXPECT_DOUBLE_EQ(g1[1], 1.2);
  EXPECT_DOUBLE_EQ(g1[2], 0.04);
  const double* g2 = f.m.cross_section(f.m.nge);
  EXPECT_DOUBLE_EQ(g2[1], 0.12);
  EXPECT_DOUBLE_EQ(g2[2], 0.012);
  // Four levels (-5, -15, -25, -30) of four lines: four chain beams and
  // sixteen links were generated before the part step; the line beams got
  // m3 and a new local system (1, 0, 0) serves the chain.
  int chain = 0, links = 0, soft = 0;
  for (int e = 1; e <= f.m.nel; ++e) {
    if (f.melmat[e - 1] == m1) ++chain;
    if (f.melmat[e - 1] == m2) ++links;
    if (f.melmat[e - 1] == m3 && f.meltyp[e - 1] == 15) ++soft;
  }
  EXPECT_EQ(chain, 4);
  EXPECT_EQ(links, 16);
  EXPECT_EQ(soft, 16);
  EXPECT_EQ(f.m.nlc, 1);
  EXPECT_EQ(f.zloc[0], 1.0);
}

TEST(MonoPile, LinesOfUnequalNodeCountsFail) {
  PileModelFixture f(400, 200);
  TerminalCapture terminal;
  std::vector<std::int32_t> matinv(4, 0);
  f.m.matinv = matinv.data();
  f.m.nmainv_size = 4;
  const int steel = prepare_three_layers(f);
  double* pg = f.m.pile_geometry(1);
  pg[1] = 3.0;
  pg[4] = 4.0;
  int ierr = 0;
  Pils35(pg, PileModelFixture::kMxpilg, 0, ierr);
  f.m.add_pipe(0.3, 0.04, "TEST", 0);
  const int head = f.node(1, 0, 0, 0), tip = f.node(2, 0, 0, -30);
  f.pile(1, 100, head, tip, 1, steel, 1);
  // Generate the lines without the mono-pile step, then fix one line node:
  // the pile's free nodes no longer fill four lines of equal length.
  pg[1] = 2.0;
  generate_pile(f.m, 1, 1, 2, 0, ierr);
  ASSERT_EQ(ierr, 0);
  pg[1] = 3.0;
  f.nboun[6 * (f.m.nnp - 1)] = 1;
  const int nel = f.m.nel;
  MOD_0135(f.m, 1, 0, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(f.m.nel, nel);
}

}  // namespace
}  // namespace zanto
