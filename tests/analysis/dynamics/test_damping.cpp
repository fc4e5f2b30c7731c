// Damping: Rayleigh factors from damping ratios, element damper matrices,
// damper forces and their dependency records, and the system damping
// matrix with its coupling to a prescribed dof.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/dynamics/dynamic_analysis.h"
#include "analysis/dynamics/rayleigh_damping.h"
#include "analysis/dynamics/spring_dampers.h"
#include "base/process_records.h"
#include "base/views.h"
#include "data/named_parameters.h"
#include "linalg/solver_interface.h"
#include "platform/units.h"
#include "support/booked_arrays.h"
#include "support/classic_beam_model.h"
#include "support/frame_system.h"
#include "support/named_work_array.h"
#include "support/print_file.h"

namespace zanto {
namespace {

using Vec = std::vector<double>;
using IVec = std::vector<std::int32_t>;

constexpr double kPi = std::numbers::pi;

// Equal ratios xi at f1 and f2: Alpha1 = 2 xi w1 w2/(w1 + w2), Alpha2 =
// 2 xi/(w1 + w2); 0.02 at 0.1 Hz and 1 Hz gives 0.02285 and 0.005787.
TEST(RayleighFactors, FromTwoDampingRatios) {
  double a1 = 0.0, a2 = 0.0;
  int ierr = 0;
  RAYCOF(a1, a2, 0.02, 0.02, 0.1, 1.0, ierr);
  EXPECT_EQ(ierr, 0);
  const double w1 = 2 * kPi * 0.1, w2 = 2 * kPi * 1.0;
  EXPECT_NEAR(a1, 2 * 0.02 * w1 * w2 / (w1 + w2), 1e-15);
  EXPECT_NEAR(a2, 2 * 0.02 / (w1 + w2), 1e-15);
  EXPECT_NEAR(a1, 0.02285, 5e-6);
  EXPECT_NEAR(a2, 0.005787, 5e-7);
  // The ratio at each frequency: xi = a1/(2w) + a2 w/2.
  RAYCOF(a1, a2, 0.01, 0.05, 0.5, 2.0, ierr);
  for (const auto& [w, xi] : {std::pair{2 * kPi * 0.5, 0.01}, std::pair{2 * kPi * 2.0, 0.05}}) {
    EXPECT_NEAR(a1 / (2 * w) + a2 * w / 2, xi, 1e-15);
  }
}

class DampingFactors : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = process_records();
    unitcm().LPU = 0;
  }
  void TearDown() override { process_records() = saved_; }
  TemporaryPrintFile print_{"damping_factors"};
  NamedWorkArray w_{20000, 0};
  ProcessRecords saved_;
};

// Without damping ratios the factors passed in stay; with them they come
// from the ratios, the first scaled by its history at TIME.
TEST_F(DampingFactors, RatiosScaledByTheirHistoriesOrFactorsKept) {
  double a1 = 0.25, a2 = 0.75;
  // History 1: a point table (0, 1), (10, 3): 2 at time 5.
  Vec timhst{1, 2, 0.0, 1.0, 10.0, 3.0};
  Damp00(a1, a2, w_.mstru(), timhst.data(), 6, 5.0);
  EXPECT_EQ(a1, 0.25);
  EXPECT_EQ(a2, 0.75);
  EXPECT_EQ(print_.text(), "");

  w_.put("IDAMPSW", 1);
  w_.put("IDMPHS1", 1);
  w_.put_real("DMPRA1", 0.02);
  w_.put_real("DMPRA2", 0.02);
  w_.put_real("DMPFQ1", 0.1);
  w_.put_real("DMPFQ2", 1.0);
  Damp00(a1, a2, w_.mstru(), timhst.data(), 6, 5.0);
  double w1 = 0.0, w2 = 0.0;
  int ierr = 0;
  RAYCOF(w1, w2, 2 * w_.get_real("DMPRA1"), w_.get_real("DMPRA2"), w_.get_real("DMPFQ1"),
         w_.get_real("DMPFQ2"), ierr);
  EXPECT_DOUBLE_EQ(a1, w1);
  EXPECT_DOUBLE_EQ(a2, w2);

  // A history that is not a point table: reported, factors unchanged.
  timhst[0] = 2;
  a1 = 0.25;
  a2 = 0.75;
  Damp00(a1, a2, w_.mstru(), timhst.data(), 6, 5.0);
  EXPECT_EQ(a1, 0.25);
  EXPECT_EQ(a2, 0.75);
  EXPECT_EQ(print_.text(), "    *** ERROR IN Damp00 ***\n");
}

// Damper record: 1 type, 2-7 dashpots, 8-13 forces, 14-19 dependencies,
// 20-25 powers.
Vec damper_record(int type, std::array<double, 6> c) {
  Vec r(25, 0.0);
  r[0] = type;
  for (int k = 0; k < 6; ++k) r[1 + k] = c[k];
  return r;
}

TEST(ElementDamping, DashpotBetweenTwoNodes) {
  Vec rec = damper_record(1, {1000, 0, 0, 0, 0, 0});
  Vec ec(144, 0.0), k(144, 0.0), m(144, 0.0), ul(12, 0.0), vel(12, 0.0);
  vel[6] = 0.5;  // node 2 moves along x at 0.5
  const Vec unit{1, 0, 0, 0, 1, 0, 0, 0, 1};
  int ierr = 0;
  Dyn151(k.data(), k.data(), m.data(), ec.data(), 25, rec.data(), 12, 0.0, nullptr, nullptr,
         ul.data(), vel.data(), unit.data(), 0, ierr);
  EXPECT_EQ(ierr, 0);
  const auto EC = m1(ec.data(), 12);
  EXPECT_EQ(EC(1, 1), 1000.0);
  EXPECT_EQ(EC(7, 7), 1000.0);
  EXPECT_EQ(EC(1, 7), -1000.0);
  EXPECT_EQ(EC(7, 1), -1000.0);
  EXPECT_EQ(EC(2, 2), 0.0);
  EXPECT_EQ(rec[19], 1000.0 * 0.25);  // dissipated power c v^2
}

TEST(ElementDamping, IllegalTypeIsReported) {
  const int unit = 62;
  OpenSpec spec;
  spec.file = testing::TempDir() + "dyn151_" + std::to_string(::getpid()) + ".txt";
  ASSERT_EQ(unit_open(unit, spec), 0);
  Vec rec = damper_record(5, {1, 1, 1, 1, 1, 1});
  Vec ec(144, 0.0), k(144, 0.0), ul(12, 0.0), vel(12, 0.0);
  const Vec unit_axes{1, 0, 0, 0, 1, 0, 0, 0, 1};
  int ierr = 0;
  Dyn151(k.data(), k.data(), k.data(), ec.data(), 25, rec.data(), 12, 0.0, nullptr, nullptr,
         ul.data(), vel.data(), unit_axes.data(), unit, ierr);
  EXPECT_EQ(ierr, -1);
  const std::string text = print_file_closed(unit, spec.file);
  EXPECT_EQ(text, "*** ERROR IN Dyn151 ***\n Illegal Element Damp Type:     5\n");
  std::remove(spec.file.c_str());
}

// Damper forces: a dashpot on one node pushes against its velocity; the
// increments of repeated evaluations at the same velocity are zero, the
// totals (mode 1) the whole force again. A coefficient below 1e-12 gives
// nothing even with a dependency record.
TEST(DamperForces, IncrementsTotalsAndNegligibleDashpots) {
  const IVec mpmnpc{1, 2}, mnpc{1};
  const Vec unit{1, 0, 0, 0, 1, 0, 0, 0, 1};
  Vec vel{0.5, 0, 0, 0, 0, 0}, ul(12, 0.0), f(6, 0.0);
  Vec rec = damper_record(1, {1000, 0, 0, 0, 0, 0});
  int ierr = 0;
  Damp02(vel.data(), 1, mnpc.data(), mpmnpc.data(), unit.data(), f.data(), rec.data(), 0.0,
         nullptr, nullptr, ul.data(), 0, 0, ierr);
  EXPECT_EQ(f[0], -500.0);
  EXPECT_EQ(rec[7], -500.0);
  EXPECT_EQ(rec[19], 250.0);
  Damp02(vel.data(), 1, mnpc.data(), mpmnpc.data(), unit.data(), f.data(), rec.data(), 0.0,
         nullptr, nullptr, ul.data(), 0, 0, ierr);
  EXPECT_EQ(f[0], -500.0);
  Damp02(vel.data(), 1, mnpc.data(), mpmnpc.data(), unit.data(), f.data(), rec.data(), 0.0,
         nullptr, nullptr, ul.data(), 1, 0, ierr);
  EXPECT_EQ(f[0], -1000.0);
  EXPECT_EQ(ierr, 0);

  // Negligible dashpot with a dependency record (kind 4, target 5).
  const IVec mpdmpdep{1};
  Vec dampdep{4, 0, 0, 5.0, 1.0};
  Vec weak = damper_record(1, {1e-13, 0, 0, 0, 0, 0});
  weak[13] = 1;
  Vec g(6, 0.0);
  Damp02(vel.data(), 1, mnpc.data(), mpmnpc.data(), unit.data(), g.data(), weak.data(), 0.0,
         mpdmpdep.data(), dampdep.data(), ul.data(), 1, 0, ierr);
  EXPECT_EQ(g, Vec(6, 0.0));
  EXPECT_EQ(dampdep[4], 1.0);  // not evaluated
}

// A displacement dependency moves its smoothed value 2 % of the way to the
// new displacement per evaluation and reads its table there.
TEST(DamperForces, DependencyRecordsSmoothTheirArgument) {
  // kind 2, smoothed 0, 2 points: (-1, 0.5), (1, 1.5)
  Vec dep{2, 0.0, 2, -1.0, 0.5, 1.0, 1.5};
  int ierr = 0;
  double f = DampDep01(dep.data(), 1.0, 7.0, 0.0, 0, ierr);
  EXPECT_DOUBLE_EQ(dep[1], 0.02);
  EXPECT_DOUBLE_EQ(f, 1.0 + 0.02 / 2);
  f = DampDep01(dep.data(), 1.0, 7.0, 0.0, 0, ierr);
  EXPECT_DOUBLE_EQ(dep[1], 0.02 + 0.98 * 0.02);
  Vec other{9, 0, 0};
  EXPECT_EQ(DampDep01(other.data(), 1.0, 1.0, 0.0, 0, ierr), 0.0);
  EXPECT_EQ(ierr, 0);
}

// "SYSTEM DAMP" with a prescribed dof: a dashpot along z between nodes 2
// and 3 of a cantilever whose node 3 moves along z as prescribed: the
// damping of node 2 in C0DAMP, and its coupling with the prescribed dof in
// SCIE (minus the damping column: +1000 at node 2's z equation).
class SystemDamping : public ClassicBeamTest {};

TEST_F(SystemDamping, DashpotOnAPrescribedDofFillsTheCoupling) {
  for (const std::int32_t solver : {FrameSystem::kSkyline, FrameSystem::kSparse}) {
    SCOPED_TRACE(FrameSystem::solver_name(solver));
    ClassicBeamModel m({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, {{1, 2}, {2, 3}});
    FrameSystem s(m, FrameSystem::clamped({1}), solver, {{FrameSystem::dof(3, 3), 0.01}});
    ASSERT_EQ(s.npdof(), 1);
    std::int32_t e = 0;
    const std::int32_t ntk = ARSIZE(m.iw(), "TK", 0, e);
    book_filled(m.iw(), m.rw(), "SMASS", Vec(ntk, 0.0), 0);
    book_filled(m.iw(), m.rw(), "TKBCK", Vec(ntk, 0.0), 0);
    book_filled(m.iw(), m.rw(), "C0DAMP", Vec(ntk, 0.0), 0);
    book_filled(m.iw(), m.rw(), "SCIE", Vec(s.neq() * s.npdof(), 9.0), 0);
    book_filled(m.iw(), m.rw(), "MPELDAMP", IVec{1, 1, 145}, 0);
    Vec ec(144, 0.0);
    const auto EC = m1(ec.data(), 12);
    EC(3, 3) = EC(9, 9) = 1000.0;
    EC(3, 9) = EC(9, 3) = -1000.0;
    book_filled(m.iw(), m.rw(), "ELDAMP", ec, 0);
    m.put("iSysDamp", 1);
    sizcom().NTK = ntk;
    sizcom().NMMCEQ = ARSIZE(m.iw(), "TTCC", 0, e);
    int ierr = 0;
    DYN000(m.iw(), m.rw(), "SYSTEM DAMP", 0, 0, 0, ierr);
    ASSERT_EQ(ierr, 0);
    const int q = s.eq(FrameSystem::dof(2, 3));
    ASSERT_GT(q, 0);
    const double* scie = m.ra("SCIE");
    for (int i = 1; i <= s.neq(); ++i) {
      EXPECT_EQ(scie[i - 1], i == q ? 1000.0 : 0.0) << i;
    }
    Vec x(s.neq(), 0.0), y(s.neq(), 0.0), w(s.neq(), 0.0);
    x[q - 1] = 1.0;
    std::int32_t err = 0;
    MPRMLT(solver, m.ra("C0DAMP"), x.data(), y.data(), w.data(), m.ia("MSOL"), s.neq(), 1, 1, 1,
           0, err);
    EXPECT_EQ(y[q - 1], 1000.0);
  }
}

}  // namespace
}  // namespace zanto
