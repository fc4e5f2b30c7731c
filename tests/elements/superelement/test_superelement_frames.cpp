// Reference frames of a super element and its end beam.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "elements/superelement/superelement_end_beam.h"
#include "elements/superelement/superelement_frames.h"
#include "platform/units.h"
#include "support/print_file.h"

namespace zanto {
namespace {

using Six = std::array<double, 6>;

TEST(SuperElementFrames, RigidBodyMotionIsRemovedFromTheSuperNodes) {
  const double l = 2.0, theta = 0.1;
  struct Case {
    const char* what;
    Six d1, d2;
    Six u1, u2;    // expected totals after the removal
  };
  const std::vector<Case> cases = {
      {"rigid translation", {0.3, -0.2, 0.5, 0, 0, 0}, {0.3, -0.2, 0.5, 0, 0, 0}, {}, {}},
      // The twist is taken off both x rotations.
      {"twist of super node 1", {0, 0, 0, theta, 0, 0}, {}, {0, 0, 0, 0, 0, 0},
       {0, 0, 0, -theta, 0, 0}},
      // Node 2 moved along the axis: a pure elongation stays.
      {"elongation", {}, {0.01, 0, 0, 0, 0, 0}, {}, {0.01, 0, 0, 0, 0, 0}},
  };
  for (const Case& k : cases) {
    Six d1 = k.d1, d2 = k.d2, u1 = k.d1, u2 = k.d2;
    int ierr = 0;
    KMB_CoTran(d1.data(), d2.data(), u1.data(), u2.data(), l, 0, ierr);
    ASSERT_EQ(ierr, 0) << k.what;
    for (int i = 0; i < 6; ++i) {
      EXPECT_NEAR(u1[i], k.u1[i], 1e-12) << k.what << " u1 " << i;
      EXPECT_NEAR(u2[i], k.u2[i], 1e-12) << k.what << " u2 " << i;
    }
    // Super node 1 keeps no translation, super node 2 lies on the new x axis.
    EXPECT_EQ(u1[0], 0.0);
    EXPECT_EQ(u1[1], 0.0);
    EXPECT_EQ(u2[1], 0.0);
    EXPECT_EQ(u2[2], 0.0);
  }
}

TEST(SuperElementFrames, TwistOfSuperNodeOneTurnsTheTriad) {
  // Node 2 carries a total rotation r about y; a twist theta of node 1 turns
  // the triad about x (e2 = (0, cos, sin), e3 = (0, -sin, cos)), so that the
  // rotation is seen in the new axes, less the twist on x.
  const double l = 2.0, theta = 0.1, r = 0.02;
  Six d1 = {0, 0, 0, theta, 0, 0}, d2{}, u1 = d1, u2 = {0, 0, 0, 0, r, 0};
  int ierr = 0;
  KMB_CoTran(d1.data(), d2.data(), u1.data(), u2.data(), l, 0, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_NEAR(u1[3], 0.0, 1e-15);
  EXPECT_NEAR(u2[3], -theta, 1e-15);
  EXPECT_NEAR(u2[4], r * std::cos(theta), 1e-15);
  EXPECT_NEAR(u2[5], -r * std::sin(theta), 1e-15);
}

TEST(SuperElementFrames, ChordRotationTurnsTheTriadAndLeavesNoRotation) {
  // Node 2 moves sideways by a small v: a rigid rotation v/L about z.
  const double l = 2.0, v = 1e-3;
  Six d1{}, d2 = {0, v, 0, 0, 0, v / l}, u1{}, u2 = d2;
  d1[5] = v / l;
  u1 = d1;
  int ierr = 0;
  KMB_CoTran(d1.data(), d2.data(), u1.data(), u2.data(), l, 0, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_NEAR(u1[5], 0.0, 1e-12);
  EXPECT_NEAR(u2[5], 0.0, 1e-12);
  // Node 2 on the new axis at the chord length sqrt(L^2 + v^2) - L less the
  // (unchanged) first component: the elongation of a rigid turn is 0 to
  // second order.
  EXPECT_NEAR(u2[0], 0.0, 1e-12);
}

TEST(SuperElementFrames, CoincidentSuperNodesStopTheUpdate) {
  for (double l : {0.0, 9.9e-11}) {
    TemporaryPrintFile print("kmb_frames");
    Six d1{}, d2{}, u1{}, u2{};
    int ierr = 0;
    KMB_CoTran(d1.data(), d2.data(), u1.data(), u2.data(), l, kUnitPrint, ierr);
    EXPECT_EQ(ierr, -1) << l;
    EXPECT_EQ(print.text(), "*** ERROR IN KMB_CoTran ***\n") << l;
  }
}

TEST(SuperElementFrames, RigidTranslationGivesNoSuperNodeIncrement) {
  const std::array<double, 9> identity = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  std::array<double, 12> du = {0.2, 0.1, -0.3, 0, 0, 0, 0.2, 0.1, -0.3, 0, 0, 0};
  std::array<double, 12> usuppr{}, usup{}, dusup{};
  usuppr.fill(0.0);
  int ierr = 0;
  KMB_Trans2(du.data(), identity.data(), usuppr.data(), usup.data(), dusup.data(), 3.0, 2, 0,
             ierr);
  ASSERT_EQ(ierr, 0);
  for (double d : dusup) EXPECT_NEAR(d, 0.0, 1e-15);
  EXPECT_EQ(usuppr, usup);
}

TEST(SuperElementFrames, NodalVectorsTurnByTheMatrixOrItsTranspose) {
  // T maps global to the frame turned 90 degrees about z: rows e1 = y, e2 = -x.
  const std::array<double, 9> t = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  for (int mode : {1, 2}) {
    std::array<double, 12> v = {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6};
    int ierr = 0;
    KMB_Trans1(v.data(), t.data(), 6, 2, mode, 0, ierr);
    ASSERT_EQ(ierr, 0);
    const std::array<double, 6> want =
        mode == 1 ? std::array<double, 6>{2, -1, 3, 5, -4, 6} : std::array<double, 6>{-2, 1, 3, -5, 4, 6};
    for (int k = 0; k < 12; ++k) EXPECT_EQ(v[k], want[k % 6]) << mode << " " << k;
  }
}

// ---- End beam ---------------------------------------------------------------

TEST(SuperElementEndBeam, ReferenceDirectionOfTheChord) {
  struct Case {
    std::array<double, 3> x2;
    std::array<double, 9> t;  // column by column
  };
  // Along x: z stays z. Along Z (vertical): global Y is the reference, so
  // the rows are e1 = Z, e3 = Y and e2 = e3 x e1 = X.
  const std::vector<Case> cases = {
      {{2, 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
      {{0, 0, 5}, {0, 1, 0, 0, 0, 1, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    const std::array<double, 3> x1 = {0, 0, 0};
    std::array<double, 9> t{};
    int ierr = 0;
    Mk_CoRo_T(x1.data(), c.x2.data(), t.data(), 0, ierr);
    ASSERT_EQ(ierr, 0);
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(t[k], c.t[k], 1e-12) << k;
  }
  const std::array<double, 3> same = {1, 1, 1};
  std::array<double, 9> t{};
  TemporaryPrintFile print("kmb_endbeam");
  int ierr = 0;
  Mk_CoRo_T(same.data(), same.data(), t.data(), kUnitPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print.text(), "*** ERROR IN Mk_CoRo_T ***\n");
}

struct EndBeam {
  std::vector<std::int32_t> mnpc = {1, 2}, mpmnpc = {1, 3}, melmat = {1}, melgeo = {1};
  std::vector<std::int32_t> mgetyp = {1};
  std::vector<double> tmapa = {2.1e5, 0.3, 0, 0}, tcrgeo = {0, 500, 20, 0, 0};
  std::vector<double> tcoord = {0, 0, 0, 0, 3000, 0};
  std::vector<double> hist = std::vector<double>(145, 0.0);
  int init(int lpu) {
    int ierr = 0;
    KMB_Ini_Beam(1, hist.data(), mnpc.data(), mpmnpc.data(), melmat.data(), melgeo.data(),
                 tmapa.data(), 4, tcrgeo.data(), 5, mgetyp.data(), tcoord.data(), 145, lpu, ierr);
    return ierr;
  }
};

TEST(SuperElementEndBeam, OnlyAPipeSectionMakesAnEndBeam) {
  for (int type : {2, 10, 0}) {
    TemporaryPrintFile print("kmb_endbeam");
    EndBeam b;
    b.mgetyp[0] = type;
    EXPECT_EQ(b.init(kUnitPrint), -1) << type;
    EXPECT_EQ(print.text(), "*** ERROR IN KMB_Ini_Beam ***\n") << type;
  }
}

TEST(SuperElementEndBeam, StiffnessResistsAllButTheRigidBodyModes) {
  EndBeam b;
  ASSERT_EQ(b.init(0), 0);
  EXPECT_EQ(b.hist[0], 145.0);
  // The member lies along global y; its current stiffness in global axes.
  std::vector<double> elk(144), fe(12, 1.0), u(12, 0.0);
  int ierr = 0;
  KMB_Beam(1, elk.data(), b.hist.data(), b.mnpc.data(), b.mpmnpc.data(), b.tcoord.data(),
           fe.data(), u.data(), 0, ierr);
  ASSERT_EQ(ierr, 0);
  for (double f : fe) EXPECT_EQ(f, 0.0);  // no displacements, no forces
  const double l = 3000.0, di = 460.0;
  const double area = 0.7853975 * (500.0 * 500.0 - di * di);  // the annulus routine's pi/4
  const double ea = 2.1e5 * area / l;
  // Axial stiffness along global y (dofs 2 and 8).
  EXPECT_NEAR(elk[1 * 12 + 1], ea, 1e-9 * ea);
  EXPECT_NEAR(elk[7 * 12 + 1], -ea, 1e-9 * ea);
  // Rigid-body modes: translations, rotations about node 1.
  std::vector<std::array<double, 12>> modes;
  for (int d = 0; d < 3; ++d) {
    std::array<double, 12> r{};
    r[d] = r[6 + d] = 1.0;
    modes.push_back(r);
  }
  // Rotation about x through node 1 moves node 2 (at y = L) by z = L.
  modes.push_back({0, 0, 0, 1, 0, 0, 0, 0, l, 1, 0, 0});
  modes.push_back({0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0});
  modes.push_back({0, 0, 0, 0, 0, 1, -l, 0, 0, 0, 0, 1});
  double big = 0.0;
  for (double v : elk) big = std::max(big, std::abs(v));
  for (std::size_t m = 0; m < modes.size(); ++m)
    for (int r = 0; r < 12; ++r) {
      double f = 0.0;
      for (int c = 0; c < 12; ++c) f += elk[c * 12 + r] * modes[m][c];
      EXPECT_NEAR(f, 0.0, 1e-9 * big * l) << "mode " << m << " row " << r;
    }
  // And an axial stretch costs EA/L times the stretch.
  u[7] = 0.5;
  KMB_Beam(1, elk.data(), b.hist.data(), b.mnpc.data(), b.mpmnpc.data(), b.tcoord.data(),
           fe.data(), u.data(), 0, ierr);
  EXPECT_NEAR(fe[7], ea * 0.5, 1e-9 * ea);
  EXPECT_NEAR(fe[1], -ea * 0.5, 1e-9 * ea);
}

}  // namespace
}  // namespace zanto
