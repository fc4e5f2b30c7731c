// Result records of joint connections: a beam-type joint, spring joints on
// hand-made point-wise characteristics (forces, deformations from word 9).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "joints/joint_connection_results.h"

namespace zanto {
namespace {

constexpr int kJrMxmapr = 83;
constexpr int kJrMxconres = 100;

// Connection 1: joint node 5, joint element 2 (nodes 5, 6); the brace
// continues on element 3 (nodes 6, 7). Spring material 1 (type 3) names
// characteristics 2..7.
struct JrModel {
  std::vector<std::int32_t> mjcd{1, 5, 2, 1, -9}, mpmjcd{1, 6}, melmat{9, 1, 9},
      matyp{3, 4, 4, 4, 4, 4, 4, 4, 1}, mpevec{1, 13, 25}, melex{101, 102, 103},
      mnpex{1001, 1002, 1003, 1004, 1005, 1006, 1007}, mnpc{4, 5, 5, 6, 6, 7},
      mpmnpc{1, 3, 5, 7};
  std::vector<double> tmapa = std::vector<double>(9 * kJrMxmapr, 0.0);
  std::vector<double> tfle = std::vector<double>(36, 0.0), ul = std::vector<double>(36, 0.0);
  std::vector<double> relpa = std::vector<double>(30, 0.0);
  std::vector<double> connres = std::vector<double>(kJrMxconres, -5.0);

  JrModel() {
    for (int c = 0; c < 6; ++c) tmapa[c] = 2 + c;
    // Characteristics 2..7: two points (-3, -0.1), (3, 0.1).
    for (int k = 2; k <= 7; ++k) set_points(k, {{-3.0, -0.1}, {3.0, 0.1}});
    relpa[10 + 7] = 42.0;  // word 8 of element 2's result record (10 per element)
  }
  double* mat(int k) { return &tmapa[static_cast<size_t>(k - 1) * kJrMxmapr]; }
  void set_points(int k, const std::vector<std::pair<double, double>>& pts) {
    double* r = mat(k);
    r[0] = 4.0;
    r[7] = static_cast<double>(pts.size());
    for (size_t p = 0; p < pts.size(); ++p) {
      r[8 + 2 * p] = pts[p].first;
      r[9 + 2 * p] = pts[p].second;
    }
  }
  void run() {
    int ierr = 0;
    Jnt_Res01(1, kJrMxconres, connres.data(), mjcd.data(), mpmjcd.data(), melmat.data(),
              tmapa.data(), kJrMxmapr, matyp.data(), tfle.data(), ul.data(), mpevec.data(),
              relpa.data(), 10, melex.data(), mnpex.data(), 3, mnpc.data(), mpmnpc.data(), 0, ierr);
    EXPECT_EQ(ierr, 0);
  }
};

TEST(JointConnectionResults, BeamTypeJointGetsItsIdentificationOnly) {
  JrModel m;
  m.matyp[0] = 1;
  m.run();
  EXPECT_EQ(m.connres[0], -1.0);
  EXPECT_EQ(m.connres[1], 1005.0);
  EXPECT_EQ(m.connres[2], 103.0);
  EXPECT_EQ(m.connres[3], -5.0);
  EXPECT_EQ(m.connres[4], 1.0);
  for (int w = 5; w < kJrMxconres; ++w) EXPECT_EQ(m.connres[w], -5.0) << w + 1;
}

TEST(JointConnectionResults, ZeroAxialForceIsState1) {
  JrModel m;
  m.ul[12 + 6] = 0.5;
  m.tfle[12 + 7] = 8.0;
  m.run();
  EXPECT_EQ(m.connres[0], 1.0);
  EXPECT_EQ(m.connres[1], 1005.0);
  EXPECT_EQ(m.connres[2], 103.0);
  EXPECT_EQ(m.connres[3], 42.0);
  EXPECT_EQ(m.connres[4], 1.0);
  EXPECT_EQ(m.connres[5], 3.0);    // Fmax
  EXPECT_EQ(m.connres[11], 0.1);   // Dpk
  EXPECT_EQ(m.connres[18], 8.0);   // end force component 8
  EXPECT_EQ(m.connres[23], 0.5);   // displacement component 7
  // Positive branch: the origin and (0.1, 3); nothing after it.
  EXPECT_EQ(m.connres[35], 0.0);
  EXPECT_EQ(m.connres[36], 0.0);
  EXPECT_EQ(m.connres[37], 0.1);
  EXPECT_EQ(m.connres[38], 3.0);
  EXPECT_EQ(m.connres[39], -5.0);
}

TEST(JointConnectionResults, BranchKeepsOriginAndTwelvePoints) {
  JrModel m;
  std::vector<std::pair<double, double>> pts;
  for (int k = 1; k <= 14; ++k) pts.push_back({static_cast<double>(k), 0.01 * k});
  m.set_points(2, pts);
  m.run();
  EXPECT_EQ(m.connres[35], 0.0);
  EXPECT_EQ(m.connres[36], 0.0);
  EXPECT_EQ(m.connres[35 + 2 * 12], 0.12);
  EXPECT_EQ(m.connres[36 + 2 * 12], 12.0);
  EXPECT_EQ(m.connres[35 + 2 * 13], -5.0);
}

TEST(JointConnectionResults, NoPositiveForceGivesZeroPeakAtWord1) {
  JrModel m;
  m.set_points(3, {{-3.0, -0.1}, {-1.0, 0.1}});
  m.run();
  EXPECT_EQ(m.connres[6], 0.0);
  EXPECT_EQ(m.connres[12], 4.0);
}

TEST(JointConnectionResults, StateOnTheAxialCharacteristic) {
  // Axial record of six points: first deformation of the stored curve Da
  // 0.1 (word 24), peak force 5 at Db 0.2, Dz 0.4 (word 16, point 4).
  struct JrCase {
    double force, x;
    int state;
  };
  const JrCase cases[] = {{1, 0.05, 2}, {1, 0.15, 3}, {1, 0.3, 4},   {1, 0.4, 4},  {1, 0.5, 8},
                          {-1, -0.05, 5}, {-1, -0.15, 6}, {-1, -0.3, 7}, {-1, -0.5, 9}, {0, 9.0, 1}};
  for (const JrCase& c : cases) {
    JrModel m;
    m.set_points(2, {{-1, -0.5}, {-1, -0.3}, {-1, -0.05}, {2, 0.4}, {5, 0.2}, {1, 0.6}});
    m.mat(2)[23] = 0.1;
    m.tfle[12 + 6] = c.force;
    m.ul[12 + 6] = c.x;
    m.run();
    EXPECT_EQ(m.connres[4], c.state) << c.force << " " << c.x;
  }
}

}  // namespace
}  // namespace zanto
