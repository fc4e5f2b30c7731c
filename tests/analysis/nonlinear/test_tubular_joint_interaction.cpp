// Tubular-joint interaction: the measure of each joint spring along the
// descending part of its curve, the interaction product and the weakening
// of the springs' curves.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "analysis/nonlinear/tubular_joint_interaction.h"
#include "base/views.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

// One joint at node 1 with two joint springs (elements 1 and 3, type 491)
// and a beam (element 2) in its element list. Spring 1 has material 1 with
// curve 2, spring 3 material 3 with curve 4; both curves have ten points
// (force 10 i at deformation i), on degree of freedom 1.
struct Joint {
  static constexpr int kWords = 30;
  double tmapa[4 * kWords] = {};
  std::int32_t matyp[4] = {3, 2, 3, 2};
  std::int32_t melmat[3] = {1, 1, 3};
  std::int32_t meltyp[3] = {491, 15, 491};
  std::int32_t mnelnp[1] = {3};
  std::int32_t melnp[4] = {1, 2, 3, 0};
  std::int32_t mjntda[1] = {1};
  std::int32_t mpjim[2] = {1, 5};
  std::int32_t mpdiv[2] = {1, 3};
  double tjim[4] = {1.0, 0.0, 0.0, 1.0};
  double tdiv[2] = {}, trc[2] = {};
  double ul[36] = {};
  std::int32_t mfract[3] = {};
  Joint() {
    for (int m : {2, 4}) {
      double* c = tmapa + (m - 1) * kWords;
      c[7] = 10.0;
      for (int i = 1; i <= 10; ++i) c[8 + 2 * (i - 1)] = 10.0 * i, c[9 + 2 * (i - 1)] = i;
    }
    tmapa[0] = 2.0;
    tmapa[2 * kWords] = 4.0;
  }
  double force(int curve, int point) const {
    return tmapa[(curve - 1) * kWords + 8 + 2 * (point - 1)];
  }
  // Relative axial deformation of spring e.
  void deform(int e, double d) { ul[12 * (e - 1) + 6] = ul[12 * (e - 1)] + d; }
  int check() {
    int ierr = 0;
    Jim_Check(1, mjntda, mpjim, tjim, mpdiv, tdiv, trc, melmat, kWords, tmapa, matyp, meltyp, 4,
              mnelnp, melnp, ul, mfract, kUnitTerminalOut, ierr);
    return ierr;
  }
  int update() {
    int ierr = 0;
    Jim_Update(1, mjntda, mpdiv, tdiv, trc, melmat, kWords, tmapa, matyp, meltyp, 4, mnelnp, melnp,
               mfract, kUnitTerminalOut, ierr);
    return ierr;
  }
};

using JointInteraction = TerminalTest;

TEST_F(JointInteraction, MeasureOfADegreeOfFreedom) {
  Joint j;
  const double* curve = j.tmapa + Joint::kWords;
  EXPECT_EQ(JNTRAT(8.25, curve), 0.25);
  EXPECT_EQ(JNTRAT(-8.25, curve), 0.25);
  EXPECT_EQ(JNTRAT(7.0, curve), -1.0);
  j.tmapa[Joint::kWords + 7] = 9.0;  // not ten points: no measure
  EXPECT_EQ(JNTRAT(8.25, curve), -1.0);
}

TEST_F(JointInteraction, OwnMeasuresThroughTheInteractionMatrix) {
  struct Case {
    const char* name;
    double d1, d3;
    std::int32_t fractured3;
    double matrix[4];
    double own1, own3, combined1, combined3;
  };
  const double top = sp(0.999);
  const Case cases[] = {
      {"before point 8 and beyond point 9", 7.5, 9.5, 0, {1, 0, 0, 1}, 0.0, top, 0.0, top},
      {"identity", 8.25, -8.5, 0, {1, 0, 0, 1}, 0.25, 0.5, 0.25, 0.5},
      {"coupled", 8.25, 8.5, 0, {1, 0.5, 0.5, 1}, 0.25, 0.5, 0.5, 0.625},
      {"a fractured spring feeds 1", 8.25, 0.0, 1, {1, 0.5, 0.5, 1}, 0.25, 1.0, 0.75, 1.125},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Joint j;
    j.deform(1, c.d1);
    j.deform(3, c.d3);
    j.mfract[2] = c.fractured3;
    for (int i = 0; i < 4; ++i) j.tjim[i] = c.matrix[i];
    ASSERT_EQ(j.check(), 0);
    EXPECT_DOUBLE_EQ(j.tdiv[0], c.own1);
    EXPECT_DOUBLE_EQ(j.tdiv[1], c.own3);
    EXPECT_DOUBLE_EQ(j.trc[0], c.combined1);
    EXPECT_DOUBLE_EQ(j.trc[1], c.combined3);
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(JointInteraction, CountAndMaterialTypeAreChecked) {
  const std::string check = "\n\n     *** ERROR  IN Jim_Check  *** \n\n\n";
  const std::string update = "\n\n     *** ERROR  IN Jim_Update  *** \n\n\n";
  {
    Joint j;
    j.mpdiv[1] = 4;  // three springs expected, two at the node
    EXPECT_EQ(j.check(), -1);
    EXPECT_EQ(printed(), check);
    EXPECT_EQ(j.update(), -1);
    EXPECT_EQ(printed(), update);
  }
  {
    Joint j;
    j.matyp[2] = 1;  // spring 3 without a spring material
    EXPECT_EQ(j.check(), -1);
    EXPECT_EQ(printed(), check);
    EXPECT_EQ(j.update(), -1);
    EXPECT_EQ(printed(), update);
    j.mfract[2] = 1;  // a fractured spring is not looked at
    EXPECT_EQ(j.check(), 0);
    EXPECT_EQ(j.update(), 0);
    EXPECT_EQ(printed(), "");
  }
}

TEST_F(JointInteraction, WeakeningMultipliesOverTheStepsAndBreaksASpringPastTheTop) {
  Joint j;
  j.trc[0] = 0.2, j.trc[1] = 0.5;
  ASSERT_EQ(j.update(), 0);
  j.trc[0] = 0.5;
  j.trc[1] = sp(0.999);
  ASSERT_EQ(j.update(), 0);
  for (int i = 1; i <= 10; ++i) {
    EXPECT_DOUBLE_EQ(j.force(2, i), 10.0 * i * (1 - 0.2) * (1 - 0.5)) << i;
    EXPECT_DOUBLE_EQ(j.force(4, i), 10.0 * i * (1 - 0.5) * (1 - sp(0.999))) << i;
  }
  EXPECT_EQ(j.mfract[0], 0);
  EXPECT_EQ(j.mfract[2], 0);
  // A combined measure beyond the top breaks the spring; a broken spring is
  // left alone.
  j.trc[0] = 0.0, j.trc[1] = 1.125;
  ASSERT_EQ(j.update(), 0);
  EXPECT_EQ(j.mfract[2], 3);
  const double before = j.force(4, 1);
  ASSERT_EQ(j.update(), 0);
  EXPECT_EQ(j.force(4, 1), before);
  // A spring without curves does not break.
  Joint k;
  k.tmapa[2 * Joint::kWords] = 0.0;
  k.trc[1] = 1.5;
  ASSERT_EQ(k.update(), 0);
  EXPECT_EQ(k.mfract[2], 0);
}

}  // namespace
}  // namespace zanto
