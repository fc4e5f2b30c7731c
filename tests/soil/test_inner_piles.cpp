// Inner piles: the inner pipe tied to its main pile node by node, and the
// extension pile below the main pile's tip.
#include <gtest/gtest.h>

#include <vector>

#include "soil/inner_piles.h"
#include "soil/pile_discretisation.h"
#include "support/terminal_capture.h"
#include "pile_model_fixture.h"

namespace zanto {
namespace {

// Main pile 100 from the head (0, 0, 0) to its tip at -12 (nodes at -5,
// -11 and -12); inner pile 1234567 from the head down to B at zb, section
// a model pipe (0.8, 0.03), tie material of type 23.
struct InnerPile {
  PileModelFixture f;
  std::vector<std::int32_t> minpile = std::vector<std::int32_t>(20, 0);
  int npile = 1, head = 0, b = 0, e0 = 0, n0 = 0;
  explicit InnerPile(double zb) {
    const int steel = prepare_three_layers(f);
    head = f.node(1, 0, 0, 0);
    const int tip = f.node(2, 0, 0, -12);
    b = f.node(3, 0, 0, zb);
    const int inner_geo = f.m.add_pipe(0.8, 0.03, "TEST", 0);
    const int tie = f.m.add_material(23, "TEST", 0);
    f.pile(1, 100, head, tip, 1, steel, 1);
    int ierr = 0;
    generate_pile(f.m, 1, 1, 1, 0, ierr);
    EXPECT_EQ(ierr, 0);
    e0 = f.m.nel;
    n0 = f.m.nnp;
    const std::int32_t q[8] = {1234567, head, b, 1, steel, inner_geo, 0, tie};
    std::copy(q, q + 8, minpile.begin());
  }
  int run() {
    TerminalCapture terminal;
    int ierr = 0;
    MOD_0118(f.m, 1, minpile.data(), npile, 0, ierr);
    return ierr;
  }
};

TEST(InnerPiles, PipeBelowTheMainTipContinuesAsAPileOfItsOwn) {
  InnerPile p(-35.0);
  ASSERT_EQ(p.run(), 0);
  // Inner nodes at the three main-pile nodes below the head, each with an
  // inner beam and a tie spring to the main node above it.
  const double levels[3] = {-5.0, -11.0, -12.0};
  int prev = p.head;
  for (int j = 0; j < 3; ++j) {
    const int n = p.n0 + 1 + j, beam = p.e0 + 1 + 2 * j, tie = beam + 1;
    EXPECT_EQ(p.f.m.node_xyz(n)[2], levels[j]);
    EXPECT_EQ(p.f.meltyp[beam - 1], 15);
    EXPECT_EQ(p.f.m.element_node(beam, 1), prev);
    EXPECT_EQ(p.f.m.element_node(beam, 2), n);
    EXPECT_EQ(p.f.meltyp[tie - 1], 496);
    EXPECT_EQ(p.f.melmod[tie - 1], 7);
    EXPECT_EQ(p.f.meltrans[tie - 1], -1);
    EXPECT_EQ(p.f.m.element_node(tie, 1), prev);
    prev = n;
  }
  // The extension pile from the last inner node (-12) down to B.
  EXPECT_EQ(p.npile, 2);
  const std::int32_t* ext = p.f.m.pile(2);
  EXPECT_EQ(ext[0], 1234567);
  EXPECT_EQ(ext[1], prev);
  EXPECT_EQ(ext[2], p.b);
  EXPECT_EQ(ext[3], 1);
  const double* g = p.f.m.pile_geometry(ext[5]);
  EXPECT_EQ(g[1], 1.0);
  EXPECT_EQ(g[2], 0.8);
  EXPECT_EQ(g[3], 0.03);
  const int pel = p.e0 + 7;
  EXPECT_EQ(p.f.meltyp[pel - 1], 45);
  EXPECT_EQ(p.f.melex[pel - 1], 1234567);
  int springs = 0;
  for (int e = pel + 1; e <= p.f.m.nel; ++e) {
    if (p.f.meltyp[e - 1] != 48) continue;
    ++springs;
    // Spring materials from the first five digits of the inner pile's ID.
    EXPECT_EQ(p.f.mexmat[p.f.melmat[e - 1] - 1] / 1000, 12345);
    EXPECT_EQ(p.f.melgeo[e - 2], p.minpile[5]);  // its beam has the inner section
  }
  EXPECT_EQ(springs, 3);
}

TEST(InnerPiles, PipeEndingBetweenMainNodesStopsAboveIt) {
  InnerPile p(-8.0);
  ASSERT_EQ(p.run(), 0);
  EXPECT_EQ(p.f.m.nnp, p.n0 + 1);
  EXPECT_EQ(p.f.m.nel, p.e0 + 2);
  EXPECT_EQ(p.npile, 1);
}

TEST(InnerPiles, TieMaterialWithoutASpringKindIsRefused) {
  InnerPile p(-8.0);
  p.f.matyp[p.minpile[7] - 1] = 1;
  EXPECT_EQ(p.run(), -1);
  EXPECT_EQ(p.f.m.nel, p.e0);
}

}  // namespace
}  // namespace zanto
