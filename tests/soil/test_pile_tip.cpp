// The pile tip bearing model: the compression side of the tip curve moved
// onto a tip element between the last pile beam and the tip node.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "soil/pile_model.h"
#include "soil/pile_tip.h"
#include "support/print_file.h"
#include "pile_model_fixture.h"

namespace zanto {
namespace {

constexpr double kF2 = 1000.0, kD2 = 0.01, kF3 = 2500.0, kD3 = 0.1;

// Pile p (ID 10 p) with a beam from (x, 0, 0) down to (x, 0, -5), then its
// tip spring at the lower node with spring material -> Q-Z curve.
void tip_pile(PileModelFixture& f, int p) {
  const double x = 3.0 * p;
  const int top = f.node(100 + 2 * p, x, 0, 0), low = f.node(101 + 2 * p, x, 0, -5);
  const int curve = f.curve(900 + p, {-1e-6 * kF2, -1e3 * kD2, -1e-6 * kF2, -1e-6 * kD2, 0.0, 0.0,
                                      kF2, kD2, kF3, kD3});
  const int spring = f.m.add_material(3, "TEST", 0);
  f.m.material(spring)[0] = curve;
  const int ends[2] = {top, low};
  const int beam = f.m.add_element(15, ends, 2, 1, 1, 0, "TEST", 0);
  const int tip = f.m.add_element(48, &low, 1, spring, 0, 0, "TEST", 0);
  for (int e : {beam, tip}) {
    f.mel2pi[2 * (e - 1)] = 10 * p;
    f.mel2pi[2 * (e - 1) + 1] = -3;
  }
  f.mpile[20 * (p - 1)] = 10 * p;
}

TEST(PileTip, CompressionSideMovesOntoATipElement) {
  PileModelFixture f;
  tip_pile(f, 1);
  tip_pile(f, 2);
  const int nnp = f.m.nnp, nel = f.m.nel, nma = f.m.nma;
  int ierr = 0;
  MOD_0132(f.m, 2, 0, ierr);
  ASSERT_EQ(ierr, 0);
  ASSERT_EQ(f.m.nnp, nnp + 2);
  ASSERT_EQ(f.m.nel, nel + 2);
  ASSERT_EQ(f.m.nma, nma + 2);
  for (int p = 1; p <= 2; ++p) {
    const int beam = 1 + 2 * (p - 1), node = nnp + p, el = nel + p, mat = nma + p;
    const int low = 2 * p;  // the pile's lower input node
    // The beam now ends at the new node, which lies on the old tip node.
    EXPECT_EQ(f.m.element_node(beam, 2), node) << p;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(f.m.node_xyz(node)[k], f.m.node_xyz(low)[k]);
    EXPECT_EQ(f.mnpex[node - 1], 1000000 + node);
    EXPECT_EQ(f.meltyp[el - 1], 496);
    EXPECT_EQ(f.melmod[el - 1], 7);
    EXPECT_EQ(f.meltrans[el - 1], -1);
    EXPECT_EQ(f.melmat[el - 1], mat);
    EXPECT_EQ(f.m.element_node(el, 1), node);
    EXPECT_EQ(f.m.element_node(el, 2), low);
    EXPECT_EQ(f.melex[el - 1], 1000000 + el);
    EXPECT_EQ(f.matyp[mat - 1], 23);
    EXPECT_EQ(f.mexmat[mat - 1], 1000000 + mat);
    const double* t = f.m.material(mat);
    const std::vector<double> want = {1.0, kF2 / kD2, 3, 0, 0, kF2, kD2, kF3, kD3};
    EXPECT_EQ(std::vector<double>(t, t + 9), want) << p;
    // The curve keeps its first three points; its compression forces are
    // a thousand times larger.
    const double* c = f.m.material(2 * p - 1);
    EXPECT_EQ(c[8], -1e-6 * kF2);
    EXPECT_EQ(c[12], 0.0);
    EXPECT_EQ(c[14], 1000.0 * kF2);
    EXPECT_EQ(c[15], kD2);
    EXPECT_EQ(c[16], 1000.0 * kF3);
  }
}

TEST(PileTip, PilesWithoutATipCurveOrBeamAreSkipped) {
  PileModelFixture f;
  tip_pile(f, 1);
  f.m.material(2)[0] = 0.0;  // the tip layer has no Q-Z curve
  tip_pile(f, 2);
  f.meltyp[2] = 18;  // the element before pile 2's tip spring is no beam
  const int nnp = f.m.nnp, nel = f.m.nel;
  int ierr = 0;
  MOD_0132(f.m, 2, 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(f.m.nnp, nnp);
  EXPECT_EQ(f.m.nel, nel);
}

TEST(PileTip, NoRoomIsRefusedBeforeAnythingIsWritten) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("zanto_piletip_" + std::to_string(::getpid()));
  OpenSpec s;
  s.file = path.string();
  ASSERT_EQ(unit_open(43, s), 0);
  PileModelFixture f;
  tip_pile(f, 1);
  tip_pile(f, 2);
  f.m.nelsiz = f.m.nel + 1;  // room for one tip element only
  const int nnp = f.m.nnp;
  int ierr = 0;
  MOD_0132(f.m, 2, 43, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(f.m.nnp, nnp + 1);  // the first pile was treated
  EXPECT_EQ(f.m.nel, f.m.nelsiz);
  unit_close(43);
  const std::string text = read_file(path);
  std::filesystem::remove(path);
  EXPECT_NE(text.find("*** ERROR IN MOD_0132 ***\n"), std::string::npos) << text;
  EXPECT_NE(text.find("   No room for more elements (booked) : "), std::string::npos) << text;
}

}  // namespace
}  // namespace zanto
