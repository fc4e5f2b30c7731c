// Plastic state of the classic beams after a solution: yield and hinge
// events at the ends, the limit of plastic ends per node, the midspan node
// insertion and the plastic tension failure mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "analysis/nonlinear/classic_beam_hinge_update.h"
#include "base/process_records.h"
#include "base/step_state.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "elements/beam/classic/beam_end_forces.h"
#include "elements/beam/classic/section_plasticity.h"
#include "platform/edit.h"
#include "support/classic_beam_model.h"

namespace zanto {
namespace {

using std::int32_t;
using Events = std::vector<int32_t>;

// Pipe section values: area, plastic moduli, shear areas, torsion modulus
// and diameter (TGEPA slots 1, 5 to 10), and the yield stress.
constexpr double kClassicBeamHingeUpdateArea = 1.0e-2, kW = 1.0e-3, kShear = 5.0e-3, kTorsion = 2.0e-3;
constexpr double kDiameter = 0.5;
// Size ratios of the yield and the bounding surface.
constexpr double kYieldSize = 0.8, kBoundSize = 1.0;

class HingeUpdate : public ClassicBeamTest {
 protected:
  // Beams along x of length 4 between the given node pairs.
  void make(const std::vector<P3>& points, const std::vector<std::vector<int>>& elements) {
    m_ = std::make_unique<ClassicBeamModel>(points, elements);
    ClassicBeamModel& m = *m_;
    const int nel = m.nel(), nnp = m.nnp();
    const struct {
      const char* name;
      const char* type;
      int length;
    } extra[] = {{"MELHIN", "IN", 3 * nel}, {"MMFOLD", "IN", nel},   {"MMFC", "IN", 3 * nel},
                 {"MMFCO", "IN", 3 * nel},  {"MNFNP", "IN", nnp},    {"MXAFNP", "IN", nnp},
                 {"MELNP", "IN", 4 * nnp},  {"MNELNP", "IN", nnp},   {"MEVENT", "IN", 12 * nel},
                 {"MELPRS", "IN", nel},     {"MELIMP", "IN", nel}};
    for (const auto& a : extra) {
      int32_t pos = 0, err = 0;
      ARBOOK(m.iw(), a.name, pos, a.length, "SKIP", a.type, 0, err);
      ASSERT_EQ(err, 0) << a.name;
    }
    ModelSizes& z = sizcom();
    z.NEL = nel, z.NNP = nnp, z.MXELNP = 4, z.MX2DEL = nel;
    CapacityLimits& mx = maxcom();
    mx.MXELRE = ClassicBeamModel::kMxElRe, mx.MXGEPR = ClassicBeamModel::kMxGePr;
    mx.MXDNPR = ClassicBeamModel::kMxDnPr;
    StepIterationState& s = step_iteration_state();
    s.NEV = 0, s.NEVMAX = 4 * nel, s.NELXTR = 0;
    saved_cursor_ = rextra_cursor();
    int32_t err = 0;
    rextra_cursor() = ARGTIP(m.iw(), "REXTRA", 0, err);
    start_ = rextra_cursor();
    swtcom().ISURF1 = 0;
    swtcom().DENTSW = 0;

    m.set_geometry_type(1);
    double* g = m.ra("TGEPA");
    g[0] = kClassicBeamHingeUpdateArea, g[4] = kW, g[5] = kW, g[6] = kShear, g[7] = kShear, g[8] = kTorsion;
    g[9] = kDiameter;
    m.ra("TZYB")[1] = kYieldSize;
    m.ra("TZYB")[2] = kBoundSize;
    for (int n = 1; n <= nnp; ++n) m.in("MXAFNP", n) = 4;
    for (int e = 1; e <= nel; ++e) {
      for (int k = 0; k < 2; ++k) {
        const int n = m.in("MNPC", m.in("MPMNPC", e) + k);
        m.ia("MELNP")[4 * (n - 1) + m.in("MNELNP", n)++] = e;
      }
    }
  }
  void TearDown() override {
    rextra_cursor() = saved_cursor_;
    ClassicBeamTest::TearDown();
  }

  double mp() const { return m_->material().fy * kW; }
  double np() const { return m_->material().fy * kClassicBeamHingeUpdateArea; }
  // The axial share c of the tension test.
  double c() const { return sp(0.99) * np(); }

  int update(int e) {
    ClassicHingeArrays h{};
    int ierr = 0;
    const WorkArrays w{m_->iw(), m_->rw()};
    EXPECT_TRUE(find_classic_hinge_arrays(w, ClassicBeamModel::kMxSrf, ClassicBeamModel::kMxAux,
                                          h, ierr));
    classic_beam_hinge_update(h, m_->iw(), e, kUnitTerminalOut, ierr);
    return ierr;
  }
  Events events() {
    const int32_t* ev = m_->ia("MEVENT");
    return {ev, ev + 3 * step_iteration_state().NEV};
  }
  double* tfle(int e) { return m_->vec("TFLE", e); }
  double& relpa(int e, int k) { return m_->relpa(e)[k - 1]; }
  int32_t& mmfc(int e, int p) { return m_->in("MMFC", 3 * (e - 1) + p); }
  double& dcur(int e, int p) { return m_->re("DCUR", 3 * (e - 1) + p); }
  double& dinit(int e, int p) { return m_->re("DINIT", 3 * (e - 1) + p); }
  int32_t& melhin(int e, int p) { return m_->in("MELHIN", 3 * (e - 1) + p); }
  double& x(int e, int k) { return m_->extra(e)[k - 1]; }
  // The yield function of end 1 of element 1 under a moment My alone, as
  // the section evaluation gives it.
  double end1_yield_value(double my) {
    const double s[6] = {0, 0, 0, 0, my, 0}, zero[6] = {};
    double dentst = 0.0, e = 0.0, f = 0.0, g[6], r[9] = {};
    int impst = 0, st = 0;
    EL01PL(s, m_->relpa(1), m_->ra("TGEPA"), m_->ra("RSCPAR"), zero, 0, 0, 0, dentst, kYieldSize,
           1, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, e, f, g, impst, r, zero, 0, 0, 0, nullptr, 0, st);
    return f;
  }

  std::unique_ptr<ClassicBeamModel> m_;
  int32_t saved_cursor_ = 0;
  int32_t start_ = 0;
};

// One beam from node 1 to node 2, its midspan barred from hinges.
class OneBeam : public HingeUpdate {
 protected:
  void SetUp() override {
    HingeUpdate::SetUp();
    make({{0, 0, 0}, {4, 0, 0}}, {{1, 2}});
    melhin(1, 3) = 1;
  }
};

TEST_F(OneBeam, TwoSurfaceModelYieldsFirstThenFormsTheHinge) {
  // My alone at end 1: yield function M/(0.8 Mp) - 1, bounding function
  // M/Mp - 1; the distance to the bounding surface is (1/0.8 - 1) M/Mp.
  struct Step {
    double m;  // end-1 moment over Mp
    Events events;
    int mmfc;
    double dcur;
  };
  const double d1 = (1.0 / kYieldSize - 1.0) * 0.9;
  const Step steps[] = {
      {0.9, {101, 1, 5}, 1, d1},
      {0.95, {101, 1, 5}, 1, d1},  // inside the bounding surface: the smaller distance stays
      {1.0, {101, 1, 5, 101, 1, 1}, 2, 0.0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.m);
    tfle(1)[4] = s.m * mp();
    ASSERT_EQ(update(1), 0);
    EXPECT_NEAR(relpa(1, 8), s.m / kYieldSize - 1.0, 1e-12);
    EXPECT_NEAR(relpa(1, 11), s.m - 1.0, 1e-12);
    EXPECT_EQ(events(), s.events);
    EXPECT_EQ(mmfc(1, 1), s.mmfc);
    EXPECT_NEAR(dcur(1, 1), s.dcur, 1e-12);
    EXPECT_NEAR(dinit(1, 1), d1, 1e-12);
    EXPECT_EQ(m_->in("MMFAIL", 1), 1);
    EXPECT_EQ(m_->in("MNFNP", 1), 1);
    EXPECT_EQ(m_->in("MNFNP", 2), 0);
  }
}

// The same beam with a list of room for one entry: the yield takes it, and
// the hinge that follows in the same step, finding the list full, takes
// the entry of its own position instead of ending the update (a beam whose
// positions flip within a step must not overflow the step's list).
TEST_F(OneBeam, HingeAfterYieldInAFullListTakesTheEntryOfItsPosition) {
  step_iteration_state().NEVMAX = 1;
  const struct {
    double m;  // end-1 moment over Mp
    Events events;
    int mmfc;
  } steps[] = {{0.9, {101, 1, 5}, 1}, {1.0, {101, 1, 1}, 2}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.m);
    tfle(1)[4] = s.m * mp();
    ASSERT_EQ(update(1), 0);
    EXPECT_EQ(events(), s.events);
    EXPECT_EQ(mmfc(1, 1), s.mmfc);
    EXPECT_EQ(step_iteration_state().NEV, 1);
  }
}

TEST_F(OneBeam, OneSurfaceModelFormsTheHingeAtOnce) {
  swtcom().ISURF1 = 1;
  tfle(1)[4] = 0.9 * mp();
  ASSERT_EQ(update(1), 0);
  EXPECT_EQ(events(), (Events{101, 1, 1}));
  EXPECT_EQ(mmfc(1, 1), 2);
  EXPECT_EQ(dinit(1, 1), sp(1e20));
  EXPECT_EQ(dinit(1, 1), 1.0000000200408773e+20);
  EXPECT_EQ(dcur(1, 1), 0.0);
}

TEST_F(OneBeam, YieldingAgainstThePreviousValue) {
  // The moment whose yield value is exactly -1e-4 (single precision), and
  // the next smaller one.
  const double tol = sp(1e-4);
  double at = (1.0 - tol) * kYieldSize * mp();
  while (end1_yield_value(at) < -tol) at = std::nextafter(at, 1e300);
  while (end1_yield_value(at) > -tol) at = std::nextafter(at, 0.0);
  ASSERT_EQ(end1_yield_value(at), -tol);
  const double below = std::nextafter(at, 0.0);
  ASSERT_LT(end1_yield_value(below), -tol);
  const double f05 = 0.05;
  struct Case {
    const char* name;
    double previous, moment;
    bool yields;
  };
  const Case cases[] = {
      {"exactly -1e-4 after 0", 0.0, at, true},
      {"exactly -1e-4 after a negative value", -0.5, at, true},
      {"below -1e-4", 0.0, below, false},
      {"positive before, not 1e-4 above it", f05, (1.0 + f05 + 0.5 * tol) * kYieldSize * mp(),
       false},
      {"positive before, 1e-4 above it", f05, (1.0 + f05 + 2.0 * tol) * kYieldSize * mp(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    step_iteration_state().NEV = 0;
    m_->in("MMFAIL", 1) = 0;
    m_->in("MNFNP", 1) = 0;
    mmfc(1, 1) = 0;
    dcur(1, 1) = 0.5;
    relpa(1, 8) = c.previous;
    tfle(1)[4] = c.moment;
    ASSERT_EQ(update(1), 0);
    EXPECT_EQ(mmfc(1, 1), c.yields ? 1 : 0);
    EXPECT_EQ(events(), c.yields ? (Events{101, 1, 5}) : Events{});
    if (!c.yields) {
      EXPECT_EQ(dcur(1, 1), 0.0);
    }
  }
}

TEST_F(OneBeam, AnEndAtAFullNodeOrBarredKeepsItsState) {
  struct Case {
    const char* name;
    int mnfnp, mxafnp, melhin;
  };
  const Case cases[] = {{"node at its limit", 1, 1, 0}, {"end barred", 0, 4, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_->in("MNFNP", 1) = c.mnfnp;
    m_->in("MXAFNP", 1) = c.mxafnp;
    melhin(1, 1) = c.melhin;
    relpa(1, 8) = 0.0;
    dcur(1, 1) = 0.3;
    tfle(1)[4] = 0.9 * mp();
    ASSERT_EQ(update(1), 0);
    EXPECT_EQ(events(), Events{});
    EXPECT_EQ(mmfc(1, 1), 0);
    EXPECT_EQ(m_->in("MMFAIL", 1), 0);
    EXPECT_EQ(m_->in("MNFNP", 1), c.mnfnp);
    EXPECT_EQ(dcur(1, 1), 0.3);
  }
}

TEST_F(OneBeam, AnElementBarredEverywhereIsNeverChanged) {
  melhin(1, 1) = melhin(1, 2) = melhin(1, 3) = 1;
  tfle(1)[4] = 2.0 * mp();
  relpa(1, 8) = -0.25;
  ASSERT_EQ(update(1), 0);
  EXPECT_EQ(relpa(1, 8), -0.25);
  EXPECT_EQ(events(), Events{});
  EXPECT_EQ(m_->in("MMFAIL", 1), 0);
}

// The update of a beam that stays elastic, made on its own right after the
// evaluation (as the workers of the force update make it), writes exactly
// what the update proper writes, and taking it back restores every word;
// a beam for which the update proper would do more (a yield, a plastic end
// already there, a midspan node to insert) is left to it, untouched.
TEST_F(OneBeam, AnElasticBeamUpdatedOnItsOwnAsByTheUpdateProper) {
  struct Case {
    const char* name;
    double moment;     // end-1 moment over Mp
    bool tension;      // both ends axially yielded in tension
    int midspan_hinge;  // MELHIN of the midspan (1 barred)
    int code;          // failure code before
    bool own;
  };
  const Case cases[] = {
      {"elastic, midspan barred", 0.3, false, 1, 0, true},
      {"elastic, midspan free", 0.3, false, 0, 0, true},
      {"end 1 yields", 0.9, false, 1, 0, false},
      {"a plastic end already", 0.3, false, 1, 1, false},
      {"yielded in tension, midspan barred", 0.3, true, 1, 0, true},
      {"yielded in tension, midspan free", 0.3, true, 0, 0, false},
  };
  const auto words = [&] {
    std::vector<double> w(m_->relpa(1), m_->relpa(1) + ClassicBeamModel::kMxElRe);
    const double* dent = m_->ra("TDENT");
    w.insert(w.end(), dent, dent + ClassicBeamModel::kMxDnPr);
    for (int p = 1; p <= 3; ++p) {
      w.push_back(dcur(1, p));
      w.push_back(dinit(1, p));
      w.push_back(mmfc(1, p));
    }
    for (int n : {1, 2}) w.push_back(m_->in("MNFNP", n));
    w.push_back(m_->in("MMFAIL", 1));
    w.push_back(m_->in("MPXTRA", 1));
    w.push_back(step_iteration_state().NEV);
    return w;
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    step_iteration_state().NEV = 0;
    m_->in("MMFAIL", 1) = k.code;
    m_->in("MNFNP", 1) = k.code != 0 ? 1 : 0;
    melhin(1, 3) = k.midspan_hinge;
    for (int p = 1; p <= 3; ++p) {
      mmfc(1, p) = 0;
      dcur(1, p) = 0.25 * p;
      relpa(1, 7 + p) = -0.5;
      relpa(1, 10 + p) = -0.75;
    }
    for (int k = 1; k <= ClassicBeamModel::kMxDnPr; ++k) m_->re("TDENT", k) = 1e-3 * k;
    double* bso = m_->ra("BSO");
    bso[0] = k.tension ? 1.01 * c() : 0.0;
    bso[6] = k.tension ? -1.01 * c() : 0.0;
    tfle(1)[4] = k.moment * mp();

    ClassicHingeArrays h{};
    int ierr = 0;
    ASSERT_TRUE(find_classic_hinge_arrays(WorkArrays{m_->iw(), m_->rw()},
                                          ClassicBeamModel::kMxSrf, ClassicBeamModel::kMxAux, h,
                                          ierr));
    ClassicHingeEvaluation ev;
    classic_beam_hinge_evaluate(h, 1, kUnitTerminalOut, ev);
    const std::vector<double> before = words();
    ASSERT_EQ(classic_beam_hinge_apply_own(h, 1, ev), k.own);
    if (!k.own) {
      EXPECT_EQ(words(), before);
      continue;
    }
    const std::vector<double> own = words();
    EXPECT_NE(own, before);
    classic_beam_hinge_undo_own(h, 1, ev);
    EXPECT_EQ(words(), before);
    classic_beam_hinge_apply(h, m_->iw(), 1, kUnitTerminalOut, ev, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(words(), own);
    EXPECT_EQ(events(), Events{});
  }
}

// A plain beam whose ends are axially yielded in tension relative to their
// bounding centres gets a midspan node although its midspan yield value is
// far below -1e-4; the record's words follow the insertion rules.
TEST_F(OneBeam, MidspanNodeOfABeamYieldedInTension) {
  melhin(1, 3) = 0;
  double* bso = m_->ra("BSO");
  bso[0] = 1.01 * c();
  bso[6] = -1.01 * c();
  // End displacements and plastic displacements in element axes.
  const std::array<double, 12> ul = {1e-3, 2e-3, -1e-3, 1e-4, 2e-4, -3e-4,
                                     5e-3, -1e-3, 2e-3, -2e-4, 1e-4, 4e-4};
  const std::array<double, 12> upl = {0, 1e-4, 2e-4, 0, 3e-5, -2e-5, 0, -1e-4, 3e-4, 0, 1e-5, 2e-5};
  for (int k = 0; k < 12; ++k) {
    m_->per12("UL", 1)[k] = ul[k];
    m_->per12("UPL", 1)[k] = upl[k];
  }
  const double L = relpa(1, 1);
  ASSERT_EQ(update(1), 0);
  EXPECT_LT(relpa(1, 10), -0.5);
  EXPECT_EQ(m_->in("MMFAIL", 1), 4);
  EXPECT_EQ(m_->in("MPXTRA", 1), 1);
  EXPECT_EQ(step_iteration_state().NELXTR, 1);
  EXPECT_EQ(rextra_cursor(), start_ + ClassicBeamModel::kMxElRx);
  EXPECT_EQ(events(), (Events{101, 3, 5}));
  EXPECT_EQ(mmfc(1, 3), 1);

  // Midspan displacements by cubic interpolation of ul - upl (the rotation
  // about y turns against the slope of w).
  std::array<double, 12> d{};
  for (int k = 0; k < 12; ++k) d[k] = ul[k] - upl[k];
  const double m[6] = {(d[0] + d[6]) / 2, (d[1] + d[7]) / 2 + (d[5] - d[11]) * L / 8,
                       (d[2] + d[8]) / 2 + (d[10] - d[4]) * L / 8, (d[3] + d[9]) / 2,
                       -1.5 * (d[8] - d[2]) / L - (d[4] + d[10]) / 4,
                       1.5 * (d[7] - d[1]) / L - (d[5] + d[11]) / 4};
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(x(1, 7 + k), m[k], 1e-15) << k;
  // Axes of the halves from their chords.
  auto axes = [](double dx, double dy, double dz, std::array<double, 9>& t) {
    const double h = std::hypot(dx, dy), l = std::hypot(h, dz);
    const double rows[3][3] = {{dx / l, dy / l, dz / l},
                               {-dy / h, dx / h, 0},
                               {-dz * dx / (h * l), -dz * dy / (h * l), h / l}};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) t[3 * c + r] = rows[r][c];
    return l;
  };
  std::array<double, 9> t1{}, t2{};
  const double dx = (L + m[0] - ul[0] - ul[6]) * 0.5;
  const double l1 = axes(dx, m[1] - ul[1], m[2] - ul[2], t1);
  const double l2 = axes(L - dx, ul[7] - m[1], ul[8] - m[2], t2);
  for (int k = 0; k < 9; ++k) {
    EXPECT_NEAR(x(1, 535 + k), t1[k], 1e-14) << k;
    EXPECT_NEAR(x(1, 544 + k), t2[k], 1e-14) << k;
  }
  EXPECT_NEAR(relpa(1, 1), (l1 + l2) / 2, 1e-14);
  // The plastic end displacements in the halves' axes.
  auto turn = [](const std::array<double, 9>& t, const double* v, double* w) {
    for (int r = 0; r < 3; ++r)
      w[r] = t[r] * v[0] + t[3 + r] * v[1] + t[6 + r] * v[2];
  };
  double p[12];
  for (int b = 0; b < 4; ++b) turn(b < 2 ? t1 : t2, upl.data() + 3 * b, p + 3 * b);
  // (The translations; the rotations take what keeps the halves' forces,
  // below.)
  for (int k : {0, 1, 2, 6, 7, 8}) EXPECT_NEAR(m_->per12("UPL", 1)[k], p[k], 1e-16) << k;
  // Half 1 starts at the plastic values and has no lateral displacement at
  // its midspan end; half 2 starts at zero and ends at the plastic values.
  for (int k : {1, 2, 3, 4}) EXPECT_NEAR(x(1, 24 + k), p[k - 1], 1e-16) << k;
  EXPECT_EQ(x(1, 25 + 7), 0.0);
  EXPECT_EQ(x(1, 25 + 8), 0.0);
  for (int k : {1, 2, 3, 4}) EXPECT_EQ(x(1, 48 + k), 0.0) << k;
  EXPECT_NEAR(x(1, 48 + 8), p[7], 1e-16);
  EXPECT_NEAR(x(1, 48 + 9), p[8], 1e-16);
  // The half forces: end forces and the midspan forces, equal and opposite.
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(x(1, 79 + k), -x(1, 97 + k), 1e-9) << k;
  // No initial deformation: the initial rotations stay unwritten.
  for (int k = 553; k <= 576; ++k) EXPECT_EQ(x(1, k), 0.0) << k;
  // The halves go on from the forces they were given: formed from their
  // deformation less their plastic displacements (half 2 has none at the
  // midspan) by the beam-column stiffness of half the length, their
  // moments and torques are those forces.
  std::vector<double> half(m_->relpa(1), m_->relpa(1) + ClassicBeamModel::kMxElRe);
  half[1] *= 4.0;
  half[2] *= 4.0;
  const double* geo = m_->ra("TGEPA");
  const double* mat = m_->ra("TMAPA");
  const double* upl_now = m_->per12("UPL", 1);
  const std::array<double, 12> none{};
  const struct {
    int disp, forces;
    std::array<double, 12> plastic;
  } halves[2] = {{25, 73, {upl_now[0], upl_now[1], upl_now[2], upl_now[3], upl_now[4], upl_now[5],
                           x(1, 529), x(1, 530), x(1, 531), x(1, 532), x(1, 533), x(1, 534)}},
                 {49, 97, {0, 0, 0, 0, 0, 0, upl_now[6], upl_now[7], upl_now[8], upl_now[9],
                           upl_now[10], upl_now[11]}}};
  for (const auto& h : halves) {
    SCOPED_TRACE(h.forces);
    std::array<double, 12> f;
    for (int k = 0; k < 12; ++k) f[k] = x(1, h.forces + k);
    BCFORC(6, 0, half.data(), geo, mat, m_->ra("DLOADT"), m_->tempt(1), nullptr,
           &x(1, h.disp), &x(1, h.disp == 25 ? 553 : 565), nullptr, h.plastic.data(), none.data(),
           f.data(), nullptr);
    for (int k : {3, 4, 5, 9, 10, 11})
      EXPECT_NEAR(f[k], x(1, h.forces + k), 1e-9 * (1.0 + std::abs(x(1, h.forces + k)))) << k;
  }
}

TEST_F(OneBeam, AnInitialDeformationGivesTheHalvesInitialRotations) {
  melhin(1, 1) = 1;
  melhin(1, 3) = 0;
  m_->in("MELIMP", 1) = 1;
  double* r0 = m_->per12("RINDEF", 1);
  r0[4] = 1e-3, r0[10] = -1e-3;  // a bow in the x-z plane
  tfle(1)[4] = 2.0 * mp();
  ASSERT_EQ(update(1), 0);
  ASSERT_EQ(m_->in("MMFAIL", 1), 4);
  // Beam-column midspan deflection of the bow without axial force (phi =
  // pi/10 from P/100) and its rotation over half the length; the midspan
  // rotation of the bow is 0.
  const double L = 4.0, phi = sp(3.14159265358979) / 10.0;
  const double wm = (r0[10] - r0[4]) * (1.0 - std::cos(phi / 2)) * L / (2 * phi * std::sin(phi / 2));
  const double r = wm / (L / 2);
  EXPECT_NE(r, 0.0);
  EXPECT_NEAR(x(1, 557), r0[4] + r, 1e-12);
  EXPECT_NEAR(x(1, 563), r, 1e-12);
  EXPECT_NEAR(x(1, 569), -r, 1e-12);
  EXPECT_NEAR(x(1, 575), r0[10] - r, 1e-12);
  for (int k : {558, 564, 570, 576}) EXPECT_NEAR(x(1, k), 0.0, 1e-15) << k;
  for (int k : {553, 554, 555, 556, 559, 565, 571}) EXPECT_EQ(x(1, k), 0.0) << k;
}

// Elements 1 and 2 both need a midspan node and there is room for one.
TEST_F(HingeUpdate, NoRoomForAnotherMidspanNodeStopsTheRun) {
  make({{0, 0, 0}, {4, 0, 0}, {8, 0, 0}}, {{1, 2}, {2, 3}});
  sizcom().MX2DEL = 1;
  for (int e : {1, 2}) tfle(e)[4] = 2.0 * mp();
  ASSERT_EQ(update(1), 0);
  printed();
  EXPECT_EQ(update(2), 1);
  const int mx = ClassicBeamModel::kMxElRx;
  EXPECT_EQ(printed(), "\n\n * ERROR   IN ROUTINE STRNEW - INSUFFICIENT STORAGE SPACE FOR MORE\n" +
                           std::string(31, ' ') + "BEAM ELEMENTS WITH PLASTIC HINGE AT MIDSPAN\n" +
                           " " + edit_i(2, 8) + edit_i(start_, 8) + edit_i(start_ + 2 * mx, 8) +
                           "\n");
  EXPECT_EQ(step_iteration_state().NELXTR, 2);
  EXPECT_EQ(m_->in("MPXTRA", 2), 0);
}

// The tension failure mode: element 1 has a midspan node and is axially
// yielded at all three positions.
class TensionMode : public HingeUpdate {
 protected:
  void SetUp() override {
    HingeUpdate::SetUp();
    make({{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {4, 4, 0}}, {{1, 2}, {2, 3}, {2, 4}});
    m_->in("MPXTRA", 1) = 1;
    step_iteration_state().NELXTR = 1;
    rextra_cursor() = start_ + ClassicBeamModel::kMxElRx;
    m_->in("MMFAIL", 1) = 4;
    mmfc(1, 3) = 2;
    melhin(1, 1) = melhin(1, 2) = 1;
    const double n = np();
    x(1, 73) = -n;   // half 1, end 1
    x(1, 61) = -1;   // growing tension
    x(1, 79) = n;    // half 1, midspan
    x(1, 103) = n;   // half 2, end 2
  }
};

TEST_F(TensionMode, AnAxiallyYieldedElementEntersTheMode) {
  ASSERT_EQ(update(1), 0);
  EXPECT_EQ(m_->in("MMFAIL", 1), 8);
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(mmfc(1, p), 2);
  EXPECT_EQ(events(), (Events{101, 3, 3}));
  EXPECT_EQ(m_->in("MNFNP", 1), 1);
  EXPECT_EQ(m_->in("MNFNP", 2), 1);
  // In the mode nothing changes any more and no event follows.
  ASSERT_EQ(update(1), 0);
  EXPECT_EQ(events(), (Events{101, 3, 3}));
  EXPECT_EQ(m_->in("MNFNP", 1), 1);
}

TEST_F(TensionMode, NotWhenTheForceFallsOrAPositionIsBelowTheShare) {
  struct Case {
    const char* name;
    int word;
    double value;
  };
  const Case cases[] = {{"tension falling", 61, 1.0},
                        {"midspan below the share", 79, 0.5 * np()},
                        {"end 2 below the share", 103, 0.98 * np()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double old = x(1, c.word);
    x(1, c.word) = c.value;
    ASSERT_EQ(update(1), 0);
    EXPECT_EQ(m_->in("MMFAIL", 1), 4);
    x(1, c.word) = old;
  }
}

// A squash: the element compressed to its squash load enters the mode only
// with its three sections on their bounding surface; a force point past it
// (the first solution of a step that overshoots, with the bending still
// outside the interaction) is no squashed bar. In tension, and in a time
// step, the axial test alone decides.
TEST_F(TensionMode, ACompressedElementEntersOnlyWithItsSectionsOnTheirSurface) {
  struct Case {
    const char* name;
    double sign;    // 1 tension, -1 compression
    int word;       // moment placed on top of the axial forces (0: none)
    int dynamic;    // IDYNSW
    bool enters;
  };
  const Case cases[] = {
      {"squashed, no bending", -1, 0, 0, true},
      {"squashed, end 1 past its surface", -1, 77, 0, false},
      {"squashed, midspan past its surface", -1, 84, 0, false},
      {"squashed in a time step, end 1 past its surface", -1, 77, 1, true},
      {"in tension, end 1 past its surface", 1, 77, 0, true},
  };
  const int saved = swtcom().IDYNSW;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const double n = np();
    x(1, 73) = -c.sign * n;
    x(1, 61) = -c.sign;
    x(1, 79) = c.sign * n;
    x(1, 103) = c.sign * n;
    if (c.word != 0) x(1, c.word) = 0.2 * mp();
    swtcom().IDYNSW = c.dynamic;
    ASSERT_EQ(update(1), 0);
    swtcom().IDYNSW = saved;
    EXPECT_EQ(m_->in("MMFAIL", 1), c.enters ? 8 : 4);
    if (c.word != 0) {
      EXPECT_GT(relpa(1, c.word == 77 ? 11 : 13), 1e-3);
    }
    TearDown();
  }
  SetUp();
}

TEST_F(TensionMode, APlainElementGetsItsNodeButNotTheMode) {
  // Element 2 without a midspan node, its end forces at the same level.
  tfle(2)[0] = -np();
  tfle(2)[6] = np();
  ASSERT_EQ(update(2), 0);
  EXPECT_EQ(m_->in("MMFAIL", 2), 4 + 1 + 2);
  EXPECT_EQ(mmfc(2, 3), 1);
}

// Over-full node 2 (limit 1): element 3's end 1 holds the plastic end there,
// element 2's end at node 2 has none.
TEST_F(TensionMode, AtAnOverFullNodeTheElementWithTheHingeThereLosesIt) {
  m_->in("MXAFNP", 2) = 1;
  m_->in("MNFNP", 2) = 1;
  m_->in("MMFAIL", 2) = 2;   // plastic at node 3 only
  m_->in("MMFAIL", 3) = -1;  // plastic at node 2
  ASSERT_EQ(update(1), 0);
  EXPECT_EQ(m_->in("MMFAIL", 1), 8);
  EXPECT_EQ(m_->in("MMFAIL", 2), 2);
  EXPECT_EQ(m_->in("MMFAIL", 3), 0);
  EXPECT_EQ(m_->in("MNFNP", 2), 1);
}

TEST_F(TensionMode, WithoutAnElementHoldingAHingeThereNothingIsLowered) {
  m_->in("MXAFNP", 2) = 1;
  m_->in("MNFNP", 2) = 1;
  m_->in("MMFAIL", 2) = 2;
  m_->in("MMFAIL", 3) = 8;  // in the tension mode itself
  ASSERT_EQ(update(1), 0);
  EXPECT_EQ(m_->in("MMFAIL", 2), 2);
  EXPECT_EQ(m_->in("MMFAIL", 3), 8);
  EXPECT_EQ(m_->in("MNFNP", 2), 2);
}

// A beam far from yield is passed over by the update when a bound of the
// interaction function's slopes proves its positions inside their yield
// surfaces; the values it leaves pending are evaluated at the end of the
// step. Over moves of every size and direction from a first update (which
// the bound may start from), the second update yields exactly when the
// section evaluation at its forces lies on or past the yield tolerance,
// and after the end of the step the function values are those of the
// evaluation at its forces to the bit. Some of the moves are passed over.
TEST_F(HingeUpdate, BeamsFarFromYieldArePassedOverWithTheSameEventsAndValues) {
  std::mt19937 random(158);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  const double kTolerance = sp(1e-4);
  const double moves[] = {1e-4, 1e-3, 1e-2, 0.05, 0.2, 0.6};
  int passed_over = 0, yielded = 0;
  for (int c = 0; c < 240; ++c) {
    SCOPED_TRACE(c);
    make({{0, 0, 0}, {4, 0, 0}}, {{1, 2}});
    melhin(1, 3) = 1;
    const double fy = m_->material().fy, shear = fy / std::sqrt(3.0);
    const double capacity[6] = {fy * kClassicBeamHingeUpdateArea, shear * kShear, shear * kShear,
                                shear * kTorsion, fy * kW, fy * kW};
    // First update inside the surfaces (a point of up to 0.6 of each
    // capacity that the first update leaves elastic).
    double start[12];
    for (int k = 0; k < 12; ++k) start[k] = 0.35 * unit(random) * capacity[k % 6];
    std::copy(start, start + 12, tfle(1));
    step_iteration_state().NEV = 0;
    ASSERT_EQ(update(1), 0);
    if (!events().empty()) continue;
    // Second update after a move.
    const double size = moves[c % 6];
    double* f = tfle(1);
    for (int k = 0; k < 12; ++k) f[k] = start[k] + size * unit(random) * capacity[k % 6];
    step_iteration_state().NEV = 0;
    ASSERT_EQ(update(1), 0);
    const double pending[2] = {relpa(1, 8), relpa(1, 9)};
    int ierr = 0;
    classic_beam_hinge_refresh(WorkArrays{m_->iw(), m_->rw()}, kUnitTerminalOut, ierr);
    ASSERT_EQ(ierr, 0);
    // The evaluation of each end at the forces of the move.
    double value[2];
    for (int p = 1; p <= 2; ++p) {
      const double zero[6] = {};
      double dentst = 0.0, e = 0.0, g[6], r[9] = {};
      int impst = 0, st = 0;
      EL01PL(f + 6 * (p - 1), m_->relpa(1), m_->ra("TGEPA"), m_->ra("RSCPAR"), zero, 0, 0, 0,
             dentst, kYieldSize, 1, 0, 1, p, 0, 1, 0, 0, 0, 0, 0, e, value[p - 1], g, impst, r,
             zero, 0, 0, 0, nullptr, 0, st);
      ASSERT_EQ(st, 0);
    }
    const bool yields = value[0] >= -kTolerance || value[1] >= -kTolerance;
    EXPECT_EQ(!events().empty(), yields) << value[0] << " " << value[1];
    if (yields) {
      ++yielded;
      continue;
    }
    EXPECT_EQ(relpa(1, 8), value[0]);
    EXPECT_EQ(relpa(1, 9), value[1]);
    if (pending[0] != value[0] || pending[1] != value[1]) ++passed_over;
  }
  EXPECT_GT(passed_over, 10);
  EXPECT_GT(yielded, 20);
}

}  // namespace
}  // namespace zanto
