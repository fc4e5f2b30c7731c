// The history records that the initiation of the beam models 1, 3, 4, 5 and
// 6 writes: layout and lengths, the section points, the frame, the extreme
// points and the failures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "elements/beam/beam_models.h"
#include "elements/beam/fibre/fibre_beam_records.h"
#include "support/fibre_beam_model.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using FibreBeamRecords = TerminalTest;

TEST_F(FibreBeamRecords, LengthsAndLayoutOfEachModel) {
  struct Case {
    int model, mattype, lhist;
    std::vector<double> head;  // words 1 .. 13
  };
  const Case cases[] = {
      {1, 1, 1148, {-1148, 11, 51, 117, 141, 639, 651, 1149, 1149, 1149, 3, 8, 20}},
      {3, 1, 287, {-287, 11, 51, 117, 120, 198, 210, 288, 288, 288, 3, 1, 20}},
      {4, 1, 287, {-287, 11, 51, 117, 120, 198, 210, 288, 288, 288, 3, 1, 20}},
      {6, 1, 1170, {-1170, 11, 61, 127, 151, 649, 661, 1159, 1171, 1171, 3, 8, 20}},
      {5, 12, 169, {-169, 11, 41, 107, 110, 134, 146, 170, 170, 170, 3, 1, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    FibreBeamModel r;
    r.matyp[0] = c.mattype;
    r.tmapa[4] = 0;  // model 5: no time history
    ASSERT_EQ(r.init(c.model, c.lhist), 0) << printed();
    for (int k = 1; k <= 13; ++k) EXPECT_EQ(r.w(k), c.head[static_cast<std::size_t>(k - 1)]) << k;
    EXPECT_DOUBLE_EQ(r.w(14), 4.0);
    // A record one word longer or shorter is refused.
    FibreBeamModel wrong;
    wrong.matyp[0] = c.mattype;
    wrong.tmapa[4] = 0;
    EXPECT_EQ(wrong.init(c.model, c.lhist + 1), -1);
  }
  const std::string out = printed();
  EXPECT_NE(out.find("*** ERROR IN Beam10 ***"), std::string::npos);
  EXPECT_NE(out.find("*** ERROR IN Beam40 ***"), std::string::npos);
}

TEST_F(FibreBeamRecords, PipeRecordOfModelOne) {
  FibreBeamModel r;
  r.thapa[28] = 101;
  r.thapa[29] = 40;
  r.thapa[30] = 5;
  ASSERT_EQ(r.init(1, 1148), 0) << printed();
  // Station table: the 3-point Gauss rule.
  EXPECT_NEAR(r.w(51), 0.1127016654, 1e-9);
  EXPECT_NEAR(r.w(54), 0.8888888888, 1e-9);
  // Eight points on the mean radius 0.24, the first on +z.
  const double rm = 0.24, a = 0.25 * M_PI * (0.25 - 0.46 * 0.46);
  EXPECT_NEAR(r.w(117), 0.0, 1e-12);
  EXPECT_NEAR(r.w(118), rm, 1e-9);
  EXPECT_NEAR(r.w(119), a / 8, 1e-6 * a);
  // Points: 1 on +z, 3 on +y, 5 on -z, 7 on -y.
  EXPECT_EQ(r.w(39), 7030501.0);
  EXPECT_EQ(r.w(40), 1.0);
  // The frame was built along x with the default reference (+z).
  const double frame[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (int k = 0; k < 9; ++k) {
    EXPECT_NEAR(r.w(29 + k), frame[k], 1e-12);
    EXPECT_NEAR(r.trot[static_cast<std::size_t>(k)], frame[k], 1e-12);
  }
  EXPECT_EQ(r.w(42), 101.0);
  EXPECT_EQ(r.w(43), 40.0);
  EXPECT_EQ(r.w(44), 5.0);
  // Both states: temperature in word 5, 0 0 1 in words 11 to 13.
  for (int first : {141 + 18, 651 + 18, 651 + 18 + 23 * 20}) {
    EXPECT_EQ(r.w(first + 4), 20.0);
    EXPECT_EQ(r.w(first + 10), 0.0);
    EXPECT_EQ(r.w(first + 12), 1.0);
  }
}

TEST_F(FibreBeamRecords, PerModelWords) {
  // A stored frame is kept; only models 1 and 6 build one for a zero frame.
  for (int model : {1, 3, 4, 6}) {
    SCOPED_TRACE(model);
    FibreBeamModel r;
    r.melecc = {0, 1};
    r.ecc = {0, 0, 1, 0, 0, 0, 0, 0, 0};
    const int lhist = model == 1 ? 1148 : model == 6 ? 1170 : 287;
    ASSERT_EQ(r.init(model, lhist), 0) << printed();
    const bool built = model == 1 || model == 6;
    EXPECT_EQ(r.w(29) != 0.0, built);
    EXPECT_NEAR(r.w(14), std::sqrt(17.0), 1e-12);
    EXPECT_EQ(r.w(28), 1.0);  // eccentricity of end 2
    EXPECT_EQ(r.w(22), 0.0);  // node 2, not the end point
    EXPECT_EQ(r.w(41), model == 6 ? 1.0 : 0.0);
    EXPECT_EQ(r.w(38), model == 3 ? -1.0 : 0.0);  // model 3: the fibre law kind
    EXPECT_EQ(r.w(40), model == 1 ? 1.0 : 0.0);
  }
}

TEST_F(FibreBeamRecords, LinearMaterialLeavesThePointsAlone) {
  FibreBeamModel r;
  r.matyp[0] = 10;
  // NRWMAT 2: 62 + 102 + 8 * (3 + 12).
  ASSERT_EQ(r.init(1, 284), 0) << printed();
  EXPECT_EQ(r.w(13), 2.0);
  for (int k = r.w(5); k < r.w(6); ++k) EXPECT_EQ(r.w(k), 0.0) << k;
  // Material type 5 is not a fibre material.
  r.matyp[0] = 5;
  EXPECT_EQ(r.init(1, 284), -1);
}

TEST_F(FibreBeamRecords, GapLinkRecord) {
  FibreBeamModel r;
  r.matyp[0] = 12;
  r.tmapa = {3, 500, 0, 0, 7, 100, 0, 0, 0, 0};
  r.melecc = {1, 0};
  r.ecc = {0, 0, 3, 0, 0, 0, 0, 0, 0};
  ASSERT_EQ(r.init(5, 169), 0) << printed();
  EXPECT_EQ(r.w(15), 500.0);
  EXPECT_DOUBLE_EQ(r.w(16), 5.0);  // the computed length, not an old value
  EXPECT_DOUBLE_EQ(r.w(40), 5.0);
  EXPECT_EQ(r.w(19), 3.0);  // end point 1 includes its eccentricity
  EXPECT_EQ(r.w(38), 12.0);
  EXPECT_EQ(r.w(39), 1.0);
  EXPECT_EQ(r.w(109), 0.03);

  FibreBeamModel bad;
  bad.matyp[0] = 12;
  bad.tmapa[4] = 9;
  EXPECT_EQ(bad.init(5, 169), -1);
  EXPECT_NE(printed().find("*** ERROR IN Beam50 ***\n*** Nonexistent History : 9"),
            std::string::npos);
}

TEST_F(FibreBeamRecords, ExtremePointCode) {
  struct Case {
    std::vector<double> points;
    double code;
  };
  const Case cases[] = {
      {{}, 0.0},
      {{0, 0, 1}, 1010101.0},
      // Equal y: the first wins.
      {{1, 2, 1, 1, -3, 1}, 1010201.0},
      // A y beyond 1e6 is never the smallest.
      {{2e6, 0, 1}, 10101.0},
  };
  for (const auto& c : cases) {
    double code = -1;
    Beam3D_Ext(static_cast<int>(c.points.size() / 3), c.points.data(), code);
    EXPECT_EQ(code, c.code);
  }
}

}  // namespace
}  // namespace zanto
