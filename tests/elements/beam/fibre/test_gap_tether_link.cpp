// The gap and tether link (beam model 5): the kernel's closure, force and
// smoothed stiffness, the reference length that follows a time history,
// and the target-force control with its lock.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "elements/beam/beam_models.h"
#include "elements/beam/fibre/gap_tether_link.h"
#include "support/fibre_beam_model.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using GapTetherLink = TerminalTest;

// The kernel on a link along x from the origin to (d, 0, 0), no motion.
struct LinkRun {
  std::array<double, 144> sk{};
  std::array<double, 12> f{};
  int ierr = 0;
};
// Passes `al` apart from the actual distance `dist`, so the closure depends on the type, the mode
// and the two lengths. Identity frames and zero displacements and eccentricities keep the whole
// response on the x translations, components 0 and 6.
LinkRun gap_tether_link_run(int type, double al, const std::array<double, 10>& d, double dist) {
  const double id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const double zero[3] = {0, 0, 0};
  const double x2[3] = {dist, 0, 0};
  LinkRun r;
  Beam5_Link(0, kFibreBeamLpu, 1, 1, type, al, zero, zero, d.data(), id, id, id, zero, x2, zero,
             zero, r.sk.data(), r.f.data(), 0, 0, r.ierr);
  return r;
}

TEST_F(GapTetherLink, ClosureForceAndStiffness) {
  const double k = 500.0;
  struct Case {
    const char* what;
    int type, mode;
    double al, play, dist;
    double closure;  // 0: open
  };
  // In mode 2 the play is compared with the distance and in mode 1 `al` is. A gap (12) closes when
  // the ends are nearer than that length, a tether (13) when they are farther apart: 0.5 - 0.4 =
  // 0.1 in the second row.
  const Case cases[] = {
      {"gap, absolute play 0.5, ends 0.6 apart", 12, 2, 0.6, 0.5, 0.6, 0.0},
      {"gap, absolute play 0.5, ends 0.4 apart", 12, 2, 0.4, 0.5, 0.4, 0.1},
      {"gap closed by 0.5 % of its length", 12, 1, 1.0, 0.0, 1.0 / 1.005, 1.0 - 1.0 / 1.005},
      {"tether opened by 0.5 % of its length", 13, 2, 1.0, 0.995, 1.0, 0.005},
      {"tether slack", 13, 1, 2.0, 0.0, 1.9, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::array<double, 10> d{};
    d[0] = c.mode;
    d[1] = k;
    d[2] = c.play;
    const LinkRun r = gap_tether_link_run(c.type, c.al, d, c.dist);
    ASSERT_EQ(r.ierr, 0);
    // The stiffness rises as (g / t)^2 over the first hundredth t of the
    // distance.
    const double t = c.dist / 100.0;
    // Traced: the second row has t = 0.004, below its closure of 0.1, so the full 500 acts and the
    // force is 50. The fourth has t = 0.01 and closure 0.005, so keff = 500 * 0.5^2 = 125 and the
    // force is 0.625. An open link gives 0 for both.
    const double keff = c.closure < t ? k * (c.closure / t) * (c.closure / t) : k;
    const double force = keff * c.closure;
    EXPECT_NEAR(r.sk[0], keff, 1e-9 * k);
    EXPECT_NEAR(r.sk[6 * 12 + 6], keff, 1e-9 * k);
    EXPECT_NEAR(r.sk[6], -keff, 1e-9 * k);
    // End forces follow the internal force convention: a closed gap in compression is positive at
    // the first end, a taut tether negative.
    EXPECT_NEAR(r.f[0], c.type == 12 ? force : -force, 1e-9 * k);
    EXPECT_NEAR(r.f[6], -r.f[0], 1e-12);
    for (int i : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11}) EXPECT_EQ(r.f[i], 0.0);
  }
  // One quarter of k at half the hundredth.
  std::array<double, 10> d{};
  d[0] = 2;
  d[1] = k;
  d[2] = 0.995;
  EXPECT_NEAR(gap_tether_link_run(13, 1.0, d, 1.0).sk[0], k / 4, 1e-9 * k);
  // Another material type or mode: refused without a line.
  EXPECT_EQ(gap_tether_link_run(11, 1.0, d, 1.0).ierr, -1);
  d[0] = 3;
  EXPECT_EQ(gap_tether_link_run(13, 1.0, d, 1.0).ierr, -1);
  EXPECT_EQ(printed(), "");
}

// A type-13 tether of the fixture (4 long) whose material names history 7.
struct TetherModel : FibreBeamModel {
  std::vector<double> hst = {1, 2, 0, 0.1, 100, 0.1};  // constant 0.1
  TetherModel(int mode, double ea) {
    matyp[0] = 13;
    // Clears the material words of the fixture first, so that just the mode, the stiffness and the
    // history number are set.
    std::fill(tmapa.begin(), tmapa.end(), 0.0);
    tmapa[0] = mode;
    tmapa[1] = ea;
    tmapa[4] = 7;
    int ierr = 0;
    hist.assign(200, 0.0);
    Beam50(1, mnpc.data(), mpmnpc.data(), melmat.data(), melgeo.data(), melecc.data(), ecc.data(),
           tcoord.data(), 20, tmapa.data(), 5, tcrgeo.data(), tgepa.data(), tempt.data(),
           hst.data(), 6, mexhst.data(), 1, matyp.data(), mgetyp.data(), melint.data(),
           trot.data(), hist.data(), 169, kFibreBeamLpu, ierr);
    EXPECT_EQ(ierr, 0);
  }
  int stiffness(double time, int iter, int newlty = 0) {
    // Beam51 refuses the record as Beam50 leaves it, which the last test checks by calling it
    // directly. Making the first word non-negative here lets the evaluation run, so tests of
    // normal behaviour must go through this helper.
    hist[0] = std::abs(hist[0]);
    int ierr = 0;
    Beam51(1, sk.data(), fcorr.data(), tmapa.data(), mnpc.data(), mpmnpc.data(), u_real.data(),
           tnrot.data(), hist.data(), fe.data(), time, hst.data(), 6, 1, newlty, iter,
           kFibreBeamLpu, ierr);
    return ierr;
  }
  int update() {
    // Starts at a nonzero count so that the check below proves Beam52 resets it.
    int ierr = 0, nevent = 3;
    std::vector<double> tfle(12);
    Beam52(1, tmapa.data(), mnpc.data(), mpmnpc.data(), u_real.data(), fe.data(), tfle.data(),
           tnrot.data(), hist.data(), nevent, 1, kFibreBeamLpu, ierr);
    EXPECT_EQ(nevent, 0);
    return ierr;
  }
};

TEST_F(GapTetherLink, TetherFollowsItsTimeHistory) {
  const double ea = 1000.0, len = 4.0;
  TetherModel m(1, ea);
  // The closure of 0.1 exceeds a hundredth of the distance, 0.045, so the smoothing is over and
  // the full stiffness applies.
  m.u_real[6] = 0.5;  // ends 4.5 apart: 0.1 beyond the reference length 4.4
  ASSERT_EQ(m.stiffness(3.0, 0), 0) << printed();
  // The history value 0.1 lengthens the reference by a tenth, 4 to 4.4. The stiffness is then
  // taken over the new length, 1000 / 4.4 = 227.27, and the force at the second end is 22.727.
  EXPECT_NEAR(m.w(14), 1.1 * len, 1e-12);
  const double k = ea / (1.1 * len);
  EXPECT_NEAR(m.w(15), k, 1e-9);
  EXPECT_NEAR(m.sk[0], k, 1e-9);
  EXPECT_NEAR(m.fe[6], k * 0.1, 1e-9);
  // The update uses the stiffness of the evaluation: the same forces, so
  // the next first iteration finds no false correction.
  const std::array<double, 12> stiff_forces = {m.fe[0], m.fe[6]};
  ASSERT_EQ(m.update(), 0);
  EXPECT_NEAR(m.fe[0], stiff_forces[0], 1e-12);
  EXPECT_NEAR(m.fe[6], stiff_forces[1], 1e-12);
  ASSERT_EQ(m.stiffness(3.0, 0), 0);
  for (double c : m.fcorr) EXPECT_NEAR(c, 0.0, 1e-12);
}

TEST_F(GapTetherLink, TargetForceControl) {
  struct Case {
    const char* what;
    int iter, newlty;
    double start, time, force;
    bool locks;
  };
  // The target is 100. The lock needs the first iteration, a time past the start and a force near
  // the target together; rows two to four each break one of these.
  const Case cases[] = {
      {"first iteration within the tolerance", 0, 0, 0.0, 5.0, 99.5, true},
      {"later iteration", 1, 0, 0.0, 5.0, 99.5, false},
      {"before the start time", 0, 1, 10.0, 5.0, 99.5, false},
      {"outside the tolerance", 0, 0, 0.0, 5.0, 90.0, false},
  };
  const double k = 200.0, al0 = 4.0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::array<double, 10> d{};
    d[0] = 3;
    d[1] = k;
    d[2] = 0.7;
    d[5] = 100.0;
    d[8] = c.start;
    double w16 = al0, al = al0;
    int ierr = 0;
    Beam5_Aux1(1, c.force, k, w16, al, al0, d.data(), c.time, 1, c.newlty, c.iter,
               kFibreBeamLpu, ierr);
    ASSERT_EQ(ierr, 0);
    // Locked or not, the control hands the kernel a mode 1 link with the stiffness in use and the
    // free play cleared, here from 0.7 to 0.
    EXPECT_EQ(d[0], 1.0);
    EXPECT_EQ(d[1], k);
    EXPECT_EQ(d[2], 0.0);
    const std::string out = printed();
    if (c.locks) {
      // The minus sign marks the lock, and the magnitude keeps the length.
      EXPECT_EQ(w16, -al0);
      EXPECT_EQ(al, al0);
      EXPECT_NE(out.find(" Target met within"), std::string::npos);
      EXPECT_NE(out.find("0.5"), std::string::npos);
      EXPECT_TRUE(out.ends_with(" %\n")) << out;
    } else {
      // A force below the target shortens the link. For 90 the missing 10 gives delta = 10 / 200 =
      // 0.05: `w16` takes the full step to 3.95, while `al` moves by a fifth of it, to 3.99.
      const double delta = (100.0 - c.force) / k;
      EXPECT_NEAR(w16, al0 - delta, 1e-12);
      EXPECT_NEAR(al, al0 - 0.2 * delta, 1e-12);
      EXPECT_EQ(out, "");
    }
  }
  // Locked: the stiffness in use, no free play, the length kept.
  std::array<double, 10> d{};
  d[0] = 3;
  d[1] = k;
  d[5] = 100.0;
  // A negative word enters as already locked. The force of 0 is far from the target, yet neither
  // length may move, and the stiffness 150 passed in replaces the 200 in `d`.
  double w16 = -3.9, al = 3.9;
  int ierr = 0;
  Beam5_Aux1(1, 0.0, 150.0, w16, al, al0, d.data(), 0.0, 1, 0, 0, kFibreBeamLpu, ierr);
  EXPECT_EQ(d[1], 150.0);
  EXPECT_EQ(al, 3.9);
  EXPECT_EQ(w16, -3.9);
}

// The record comes straight from Beam50, without the sign change made in `stiffness`, and both the
// evaluation and the update must refuse it.
TEST_F(GapTetherLink, RecordNeverThroughAStiffnessEvaluationIsRefused) {
  TetherModel m(1, 1000.0);
  int ierr = 0;
  Beam51(1, m.sk.data(), m.fcorr.data(), m.tmapa.data(), m.mnpc.data(), m.mpmnpc.data(),
         m.u_real.data(), m.tnrot.data(), m.hist.data(), m.fe.data(), 0.0, m.hst.data(), 6, 1, 0,
         0, kFibreBeamLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR IN Beam51 ***\n");
  EXPECT_EQ(m.update(), -1);
  EXPECT_EQ(printed(), "*** ERROR IN Beam52 ***\n");
}

}  // namespace
}  // namespace zanto
