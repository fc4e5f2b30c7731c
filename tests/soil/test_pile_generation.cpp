// Pile generation: the spring points along a pile, the nodes, beams and soil
// springs of its line, the spring materials and the refusals of piles that
// do not fit their soil.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/units.h"
#include "soil/pile_discretisation.h"
#include "soil/pile_model.h"
#include "support/print_file.h"
#include "support/terminal_capture.h"
#include "pile_model_fixture.h"

namespace zanto {
namespace {

TEST(PileGeneration, SpringPointsFollowTheLayersAndCutTheTipLayer) {
  struct Case {
    const char* what;
    double head, tip;
    std::vector<double> levels;
    std::vector<int> layers;
    double tip_thickness;  // of the tip layer
  };
  const Case cases[] = {
      {"tip inside layer 3", 0.0, -30.0, {-5, -15, -25, -30}, {1, 2, 3, -3}, 10.0},
      // A tip on the bottom of layer 2 belongs to layer 2; its point keeps
      // the middle and the full thickness.
      {"tip on a layer bottom", 0.0, -20.0, {-5, -15, -20}, {1, 2, -2}, 10.0},
      // Within the relative tolerance 0.001 of the top of layer 3: no point
      // in layer 3 besides the tip.
      {"tip just below a top", 0.0, -20.01, {-5, -15, -20.01}, {1, 2, -3}, 20.0},
      // A layer whose middle lies above the head gives no point, even when
      // its bottom lies below the head.
      {"head inside layer 1", -6.0, -30.0, {-15, -25, -30}, {2, 3, -3}, 10.0},
  };
  const std::vector<double> col = three_layers();
  for (const Case& c : cases) {
    std::vector<PileSpringPoint> points;
    double thick[101] = {};
    int ierr = 0;
    PILS01(PileModelFixture::kMxsoil, col.data(), c.head, c.tip, points, thick, 0, ierr);
    ASSERT_EQ(ierr, 0) << c.what;
    ASSERT_EQ(points.size(), c.levels.size()) << c.what;
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR(points[i].level, c.levels[i], 1e-12) << c.what << " point " << i;
      EXPECT_EQ(points[i].layer, c.layers[i]) << c.what << " point " << i;
      EXPECT_NEAR(points[i].r, (c.head - c.levels[i]) / (c.head - c.tip), 1e-12) << c.what;
    }
    const int t = -c.layers.back();
    EXPECT_NEAR(thick[t - 1], c.tip_thickness, 1e-9) << c.what;
  }
}

class PileLines : public PileModelFixture, public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = std::filesystem::temp_directory_path() /
            ("zanto_pilegen_" + std::to_string(::getpid()) + ".out");
    OpenSpec s;
    s.file = path_.string();
    ASSERT_EQ(unit_open(kLpu, s), 0);
    steel_ = prepare_three_layers(*this);
  }
  void TearDown() override {
    unit_close(kLpu);
    std::filesystem::remove(path_);
  }
  // What the print unit received since the last call.
  std::string print() { return print_file_since(kLpu, path_, seen_); }
  static constexpr int kLpu = 41;
  std::filesystem::path path_;
  std::size_t seen_ = 0;
  TerminalCapture terminal_;
  int steel_ = 0;
};

TEST_F(PileLines, SinglePileGetsItsBeamsSpringsAndSpringMaterials) {
  const int head = node(1, 0, 0, 0), tip = node(2, 0, 0, -30);
  pile(1, 1234567, head, tip, 1, steel_, 1);
  int ierr = 0;
  generate_pile(m, 1, 1, 1, kLpu, ierr);
  ASSERT_EQ(ierr, 0) << print();
  // Pile element, then per point a node, a beam and a spring.
  ASSERT_EQ(m.nel, 1 + 2 * 4);
  EXPECT_EQ(meltyp[0], 45);
  EXPECT_EQ(melex[0], 1234567);
  EXPECT_EQ(m.nnp, 2 + 4);
  const double levels[] = {-5, -15, -25, -30};
  for (int j = 0; j < 4; ++j) {
    const int n = 3 + j, beam = 2 + 2 * j, spring = beam + 1;
    EXPECT_NEAR(m.node_xyz(n)[2], levels[j], 1e-12);
    EXPECT_EQ(mnpex[n - 1], 1000000 + n);
    EXPECT_EQ(meltyp[beam - 1], 15);
    EXPECT_EQ(m.element_node(beam, 1), j == 0 ? head : n - 1);
    EXPECT_EQ(m.element_node(beam, 2), n);
    EXPECT_EQ(melgeo[beam - 1], 1);
    EXPECT_EQ(meltyp[spring - 1], 48);
    EXPECT_EQ(m.element_node(spring, 1), n);
    EXPECT_EQ(melex[spring - 1], 1000000 + spring);
    const int layer = j < 3 ? j + 1 : -3;
    EXPECT_EQ(mel2pi[2 * (spring - 1)], 1234567);
    EXPECT_EQ(mel2pi[2 * (spring - 1) + 1], layer);
    EXPECT_EQ(mel2pi[2 * (beam - 1) + 1], layer);
    EXPECT_EQ(msoiln[n - 1], 1234567);
    // Spring material IDs from the first five digits of the pile ID:
    // 1000 * 12345 + 10 k for a skin spring, + 10 (k + 1) at the tip.
    const int mat = melmat[spring - 1];
    EXPECT_EQ(matyp[mat - 1], 3);
    EXPECT_EQ(mexmat[mat - 1], 12345000 + 10 * (j < 3 ? j + 1 : 4));
  }
  // The input tip node is held by the pile element alone.
  EXPECT_EQ(m.element_node(1, 2), tip);
}

TEST_F(PileLines, SoilDisplacementGivesEverySpringAFixedSoilNode) {
  m.spring_type = 49;
  const int head = node(1, 2.0, 3.0, 0), tip = node(2, 2.0, 3.0, -20);
  pile(1, 100, head, tip, 1, steel_, 1);
  int ierr = 0;
  generate_pile(m, 1, 1, 1, kLpu, ierr);
  ASSERT_EQ(ierr, 0) << print();
  int springs = 0;
  for (int e = 1; e <= m.nel; ++e) {
    if (meltyp[e - 1] != 49) continue;
    ++springs;
    const int soil = m.element_node(e, 1), pn = m.element_node(e, 2);
    for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(m.node_xyz(soil)[k], 1.001 * m.node_xyz(pn)[k]);
    for (int d = 0; d < 6; ++d) EXPECT_EQ(nboun[6 * (soil - 1) + d], 1);
    EXPECT_EQ(msoiln[soil - 1], 100);
    EXPECT_EQ(msoiln[pn - 1], -100);
    EXPECT_EQ(melgeo[e - 1], 1);
  }
  EXPECT_EQ(springs, 3);
}

TEST_F(PileLines, PilesThatDoNotFitTheirSoilAreRefused) {
  struct Case {
    const char* what;
    double zhead, ztip;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"level pile", -30.0, -30.0,
       {"*** ERROR IN PROPIL ***", "   Illegal Data for pile  :       100",
        "   The Pile MUST point downwards ", "  (Node_1 Z-coordinate >  Node_2 Z-coordinate) "}},
      {"tip above head", -30.0, -10.0, {"   The Pile MUST point downwards "}},
      {"tip below the soil", 0.0, -41.0,
       {"*** ERROR IN PILS01 ***", "*** Pile tip is lower than defined soil ",
        "    Soil Characteristics ID :          5", "*** ERROR IN PROPIL ***"}},
      {"tip above the soil", 10.0, 2.0,
       {"*** ERROR IN PILS01 ***", "*** Pile tip is above the top of the defined soil ",
        "    Soil Characteristics ID :          5"}},
      {"head at a layer middle", -5.0, -30.0,
       {" * ERROR   IN ROUTINE PILS02 *",
        "   Pile Head Node is located in the exact centre of a soil layer.",
        "   Occurs for Layer no                    :          1",
        "   Move PileHead closer to Top or Bottom of the Soil Layer."}},
  };
  for (const Case& c : cases) {
    PileModelFixture f;
    const int steel = prepare_three_layers(f);
    const int head = f.node(1, 0, 0, c.zhead), tip = f.node(2, 0, 0, c.ztip);
    f.pile(1, 100, head, tip, 1, steel, 1);
    int ierr = 0;
    generate_pile(f.m, 1, 1, 1, kLpu, ierr);
    EXPECT_EQ(ierr, -1) << c.what;
    const std::string text = print();
    for (const std::string& l : c.lines) {
      EXPECT_NE(text.find(l + "\n"), std::string::npos) << c.what << ": " << l << "\n" << text;
    }
  }
}

}  // namespace
}  // namespace zanto
