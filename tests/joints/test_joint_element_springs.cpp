// Spring materials of the joint elements: the model-1 material set, the
// user-defined joint characteristics and the branch extraction of user
// spring curves.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "joints/joint_element_springs.h"
#include "joints/joint_expansion.h"
#include "joints/joint_model.h"
#include "numerics/number_utilities.h"

namespace zanto {
namespace {

constexpr int kEsMx = 83;

// One (force, deformation) point k (1-based) of a point-wise record.
std::pair<double, double> es_point(const double* r, int k) {
  return {r[8 + 2 * (k - 1)], r[9 + 2 * (k - 1)]};
}

// The force of a point-wise record at deformation x by straight lines
// between its points (x within the points).
double es_force_at(const double* r, double x) {
  const int n = static_cast<int>(r[7]);
  for (int k = 1; k < n; ++k) {
    const auto [f0, d0] = es_point(r, k);
    const auto [f1, d1] = es_point(r, k + 1);
    if (x >= d0 && x <= d1) return f0 + (f1 - f0) * (x - d0) / (d1 - d0);
  }
  return NAN;
}

TEST(JointElementSprings, CurvesCarryNoForceWithoutDeformation) {
  // u 2, r 0.5, shape factors by default (0.001, 0.01, 0.05, 0.1). Equal
  // capacities: the ten points, zero at the origin by symmetry. Tension 300
  // and compression 100 (a grouted joint): the first-yield points 150 at
  // 0.002 and -50 at -0.002 would give 50 at zero deformation; the origin
  // is a point of its own, eleven points.
  struct Case {
    double ft, fc;
    int points;
  } const cases[] = {{300.0, 300.0, 10}, {300.0, 100.0, 11}, {100.0, 300.0, 11}};
  for (const Case& c : cases) {
    std::vector<double> r(kEsMx, -7.0);
    JntSprCrvAs(r.data(), 2.0, c.ft, c.fc, 0.5, 0, 0, 0, 0);
    ASSERT_EQ(r[7], c.points) << c.ft << " " << c.fc;
    EXPECT_EQ(r[0], 2.0);
    EXPECT_EQ(es_force_at(r.data(), 0.0), 0.0) << c.ft << " " << c.fc;
    const double yu = 2.0 * double(0.001f);  // the first-yield deformation
    EXPECT_NEAR(es_force_at(r.data(), yu), 0.5 * c.ft, 1e-9 * c.ft);
    EXPECT_NEAR(es_force_at(r.data(), -yu), -0.5 * c.fc, 1e-9 * c.fc);
    EXPECT_NEAR(es_force_at(r.data(), 0.5 * yu), 0.25 * c.ft, 1e-9 * c.ft);
    EXPECT_NEAR(es_force_at(r.data(), -0.5 * yu), -0.25 * c.fc, 1e-9 * c.fc);
    EXPECT_NEAR(es_force_at(r.data(), 0.05), c.ft, 1e-9 * c.ft);
    EXPECT_NEAR(es_force_at(r.data(), -0.05), -c.fc, 1e-9 * c.fc);
    EXPECT_EQ(es_point(r.data(), 1).second, -(double(0.1f) + 1.0) * 2.0);
    EXPECT_EQ(es_point(r.data(), c.points).second, (double(0.1f) + 1.0) * 2.0);
    EXPECT_EQ(r[8 + 2 * c.points], -7.0);  // nothing written beyond the points
  }
}

TEST(JointElementSprings, ModelOneAxialCurveFollowsTheCapacity) {
  // Joint element 1 with chord-copy material 1 (fy 3.55e8) and property
  // record P1 = 2e-3, P5 = 3e-4, P6 = 4e-4; surface sizes (0.5, 1.0).
  JointModel d;
  d.nma = 7;
  d.mxmapr = kEsMx;
  d.mxgepr = 20;
  std::vector<double> tmapa(d.nma * kEsMx, 0.0), tgepa(20, 0.0);
  std::vector<std::int32_t> matyp(d.nma, 0), melmat = {1}, melgeo = {1};
  tmapa[2] = 3.55e8;
  tgepa[0] = 2e-3;
  tgepa[4] = 3e-4;
  tgepa[5] = 4e-4;
  d.tmapa = tmapa.data();
  d.tgepa = tgepa.data();
  d.matyp = matyp.data();
  d.melmat = melmat.data();
  d.melgeo = melgeo.data();
  double pair = 0.0, s1 = 0.5, s2 = 1.0;
  CPXPAR(pair, s1, s2, 1);
  int counter = 1, ierr = 0;
  const double D = 1.2, F = 3.55e8 * 2e-3;
  JntSprMdl1(d, 1, counter, 1, pair, D, 0, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(counter, 6);
  EXPECT_EQ(melmat[0], 2);
  EXPECT_EQ(matyp[1], 3);
  const double* set = d.mat(2);
  EXPECT_EQ(set[0], 3.0);
  EXPECT_EQ(set[1], 6.0);
  EXPECT_EQ(set[4], 4.0);
  EXPECT_EQ(set[5], 5.0);
  EXPECT_EQ(set[9], 3.55e8);
  const double* ax = d.mat(3);
  EXPECT_EQ(ax[7], 10.0);
  const double dvals[4] = {0.001, 0.01, 0.05, 0.1};
  const double fvals[4] = {0.5 * F, F, F, 0.0};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(es_point(ax, 6 + k).second, dvals[k] * D, 1e-8) << k;
    EXPECT_NEAR(es_point(ax, 6 + k).first, fvals[k], 1e-6) << k;
  }
  // The shear and torsion material: S = 1000 F / D at a unit deformation.
  EXPECT_NEAR(es_point(d.mat(6), 2).first, 1000.0 * F / D, 1e-3);
  EXPECT_NEAR(es_point(d.mat(4), 7).first, 3.55e8 * 3e-4, 1e-6);
}

// A connection record (10 words) of joint element 1, material set 1
// (axial 2, shear 3, torsion 4, in-plane 5, out-of-plane 6).
struct EsUserJoint {
  std::vector<std::int32_t> mjcd{1, 5, 1, 1, -3, 1, 2, 1, 0, 0}, mpmjcd{1, 11}, melmat{1};
  std::vector<double> tmapa = std::vector<double>(6 * kEsMx, 0.0);
  EsUserJoint() {
    const double set[6] = {2, 3, 3, 4, 5, 6};
    for (int w = 0; w < 6; ++w) tmapa[w] = set[w];
  }
  const double* mat(int m) const { return tmapa.data() + (m - 1) * kEsMx; }
};

TEST(JointElementSprings, UserJointDefaultsAndShearStiffnesses) {
  EsUserJoint j;
  const double mi = 2.0e5, mo = 3.0e5, na = 1.0e6, ea = 1.5;
  int ierr = 0;
  Jnt_UsrSpri_2(1, mi, mo, na, ea, 0.0, 0.0, j.mjcd.data(), j.mpmjcd.data(), j.melmat.data(),
                j.tmapa.data(), kEsMx, 0, ierr);
  ASSERT_EQ(ierr, 0);
  // f = 0.6, s = 1: the first point of the axial curve is 0.6 Na at
  // 0.001 ea; the shear stiffness is 100 times that initial stiffness.
  const double k_axial = 0.6000000238418579 * na / (0.0010000000474974513 * ea);
  EXPECT_NEAR(j.mat(3)[10] / k_axial, 100.0, 1e-9);
  const double k_inplane = 0.6000000238418579 * mi / 0.0010000000474974513;
  EXPECT_NEAR(j.mat(4)[10] / k_inplane, 100.0, 1e-9);
  // The axial material holds the point-symmetric curve: its largest force
  // is Na.
  const double* ax = j.mat(2);
  double fmax = 0.0;
  for (int k = 1; k <= static_cast<int>(ax[7]); ++k) fmax = std::max(fmax, es_point(ax, k).first);
  EXPECT_NEAR(fmax, na, 1e-6);
}

TEST(JointElementSprings, BranchExtractionOfUserCurves) {
  // A curve with a compression branch of two points and a tension branch
  // of one: (-4, -2), (-2, -1), (3, 0.5).
  std::vector<double> rec(40, 0.0);
  rec[7] = 3;
  const double pts[6] = {-4, -2, -2, -1, 3, 0.5};
  for (int k = 0; k < 6; ++k) rec[8 + k] = pts[k];
  std::vector<double> cv(100, -1.0);
  int ierr = 0;
  Jnt_UsrSpri_3(rec.data(), cv.data(), "C", 0, ierr);
  EXPECT_EQ(cv[0], 2.0);
  EXPECT_EQ(cv[1], 2.0);
  EXPECT_EQ(cv[2], 2.0);
  EXPECT_EQ(cv[3], 1.0);
  EXPECT_EQ(cv[4], 1.0);
  EXPECT_EQ(cv[5], 2.0);
  EXPECT_EQ(cv[6], 2.0);
  Jnt_UsrSpri_3(rec.data(), cv.data(), "T", 0, ierr);
  EXPECT_EQ(cv[0], 6.0);
  EXPECT_EQ(cv[1], 3.0);
  EXPECT_EQ(cv[2], 1.0);
  EXPECT_EQ(cv[3], 0.5);
  EXPECT_EQ(cv[4], 1.0);
  EXPECT_EQ(ierr, 0);
  // A branch without points of its own has none.
  std::vector<double> only_tension(40, 0.0);
  only_tension[7] = 1;
  only_tension[8] = 3;
  only_tension[9] = 0.5;
  Jnt_UsrSpri_3(only_tension.data(), cv.data(), "C", 0, ierr);
  EXPECT_EQ(cv[2], 0.0);
  EXPECT_EQ(ierr, 0);
}

TEST(JointElementSprings, UserBranchTooLongForAMaterialIsRefused) {
  // Fourteen tension points: more than a joint characteristic holds.
  std::vector<double> rec(60, 0.0);
  rec[7] = 14;
  for (int k = 0; k < 14; ++k) {
    rec[8 + 2 * k] = 1.0 + k;
    rec[9 + 2 * k] = 0.1 * (k + 1);
  }
  std::vector<double> cv(100, -1.0);
  int ierr = 0;
  Jnt_UsrSpri_3(rec.data(), cv.data(), "T", 0, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(cv[2], -1.0);
}


TEST(JointElementSprings, SoilHistoryOnlyForTheCurvesOfTheJointGiven) {
  // Materials 1-3 belong to a joint of model 2 (1 a set, 2 a curve of two
  // points, 3 a chord copy); material 4, a curve of a model-3 joint, is
  // outside its range and keeps its record.
  JointModel d;
  d.nma = 4;
  d.mxmapr = kEsMx;
  std::vector<double> tmapa(4 * kEsMx, 0.0);
  std::vector<std::int32_t> matyp{3, 2, 1, 2};
  d.tmapa = tmapa.data();
  d.matyp = matyp.data();
  for (int m : {2, 4}) {
    double* r = d.mat(m);
    r[6] = 17.0;
    r[7] = 2.0;
    const double pts[4] = {-1e5, -0.01, 1e5, 0.01};
    for (int k = 0; k < 4; ++k) r[8 + k] = pts[k];
    r[12] = 123.0;
  }
  int ierr = 0;
  Spr2Soil00(d, 1, 3, 0, ierr);
  ASSERT_EQ(ierr, 0);
  // n = 2 points: the history starts at word 2n + 9 = 13, with the initial
  // stiffness 1e5 / 0.01 first.
  EXPECT_EQ(d.mat(2)[6], 13.0);
  EXPECT_NEAR(d.mat(2)[12], 1e7, 1e-3);
  EXPECT_EQ(d.mat(4)[6], 17.0);
  EXPECT_EQ(d.mat(4)[12], 123.0);
  EXPECT_EQ(d.mat(1)[6], 0.0);
}

}  // namespace
}  // namespace zanto
