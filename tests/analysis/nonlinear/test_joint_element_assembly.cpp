// The tangent stiffness of a model with a joint-flexibility element: the
// assembly hands the element the current step, so at the first step of a
// new run the element builds its matrix (which needs the influence tables)
// instead of stopping on a step number of 0.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/nonlinear/iteration_setup.h"
#include "base/process_records.h"
#include "data/named_array_register.h"
#include "elements/shells/joint/influence_tables.h"
#include "support/classic_beam_model.h"
#include "support/frame_system.h"

namespace zanto {
namespace {

using JointElementAssembly = ClassicBeamTest;

// A chord beam from joint node 1 to node 2 along x, and the joint element
// 2 from node 1 to its key node 3 on the chord surface (D 4: R 2).
const std::vector<P3> kJointPoints = {{0, 0, 0}, {10, 0, 0}, {0, 0, 2}};
const std::vector<std::vector<int>> kJointElements = {{1, 2}, {1, 3}};

void add_joint(ClassicBeamModel& m) {
  std::int32_t err = 0, pos = 0;
  const struct {
    std::string_view name, type;
    int length;
  } arrays[] = {{"MSHPAR", "IN", 3}, {"MCHELM", "IN", 3}, {"MPBRDA", "IN", 1},
                {"MBRGRP", "IN", 1}, {"SHEDAT", "RE", 4}, {"BRDATA", "RE", 5},
                {"TCOORD", "RE", 9}};
  for (const auto& a : arrays) {
    ARBOOK(m.iw(), a.name, pos, a.length, "SKIP", a.type, 0, err);
    ASSERT_EQ(err, 0) << a.name;
  }
  const std::int32_t mshpar[] = {2, 1, 1}, mchelm[] = {1, 1, 1};
  const double shedat[] = {4, 0.1, 1000, 0.3}, brdata[] = {0, 0, 0.5, 40, 0};
  for (int k = 1; k <= 3; ++k) {
    m.in("MSHPAR", k) = mshpar[k - 1];
    m.in("MCHELM", k) = mchelm[k - 1];
  }
  m.in("MPBRDA", 1) = 1;
  m.in("MBRGRP", 1) = 1;
  for (int k = 1; k <= 4; ++k) m.re("SHEDAT", k) = shedat[k - 1];
  for (int k = 1; k <= 5; ++k) m.re("BRDATA", k) = brdata[k - 1];
  for (int n = 0; n < 3; ++n)
    for (int c = 0; c < 3; ++c) m.re("TCOORD", 3 * n + c + 1) = kJointPoints[n][c];
  m.in("MELTYP", 2) = 20;
  m.in("MELMOD", 2) = 0;
  m.put("NSHELL", 1);
  sizcom().NSHELL = 1;
  sizcom().NNP = 3;
  sizcom().NTOTBR = 1;
  sizcom().IRSTRT = 0;
}

TEST_F(JointElementAssembly, FirstStepOfANewRunBuildsTheJointMatrix) {
  ClassicBeamModel m(kJointPoints, kJointElements);
  FrameSystem fs(m, FrameSystem::clamped({1}), FrameSystem::kSkyline);
  add_joint(m);
  // Step 1 is being set up; no step has been stored yet ("LSTSTO" of MSTRU
  // reads 0).
  stpcom().LSTSTO = 1;
  printed();
  int ierr = 0;
  STIFMA(m.iw(), m.rw(), 1, 0, 0, ierr);
  EXPECT_EQ(ierr, 1);
  const std::string out = printed();
  EXPECT_EQ(out.find("STEP NUMBER = 0"), std::string::npos) << out;
  EXPECT_NE(out.find("joint influence tables are not available in this build"),
            std::string::npos)
      << out;

  // With tables the joint's matrix is built and stored: point springs of
  // flexibility 2 / (E R) at the 12 footprint points give an axial
  // stiffness of 12 E R / 2 = 12000 (dof 3 of the centre node).
  auto tables = std::make_unique<InfluenceTables>();
  for (int i = 0; i < 8; ++i) tables->a[i] = tables->q[i] = 2.0f;
  install_influence_tables(tables.get());
  ierr = 0;
  STIFMA(m.iw(), m.rw(), 1, 0, 0, ierr);
  install_influence_tables(nullptr);
  EXPECT_EQ(ierr, 0) << printed();
  EXPECT_NEAR(m.eskel(2)[2 + 12 * 2], 12000.0, 1e-6);
}

}  // namespace
}  // namespace zanto
