// Step scaling to the next event and the distance of a beam position to its
// yield surface, on classic pipe beams whose interaction function is, under
// pure bending, |M| / Mp - 1: the search of one position (inside for the
// whole step, walking down onto the surface, the smallest step), and the
// scaling of a propped cantilever's steps to its first and second hinge.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/nonlinear/increment_updates.h"
#include "analysis/nonlinear/yield_surface_distance.h"
#include "base/process_records.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "support/classic_beam_model.h"

namespace zanto {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kPipe = 1;

// A pipe of mean diameter 0.48 and wall 0.02: Mp = fy D^2 t.
struct Pipe {
  double dm = 0.48, t = 0.02;
  double area() const { return kPi * dm * t; }
  double inertia() const { return kPi * dm * dm * dm * t / 8.0; }
  double plastic() const { return dm * dm * t; }
};

class StepScaling : public ClassicBeamTest {
 protected:
  // Two pipe elements of length a along x: nodes 1, 2, 3.
  void model(double a) {
    m_ = std::make_unique<ClassicBeamModel>(
        std::vector<P3>{{0, 0, 0}, {a, 0, 0}, {2 * a, 0, 0}},
        std::vector<std::vector<int>>{{1, 2}, {2, 3}});
    ClassicBeamModel& m = *m_;
    const int nel = 2, nnp = 3;
    const struct {
      std::string_view name, type;
      int length;
    } more[] = {{"MELTYP", "IN", nel}, {"MELMOD", "IN", nel},  {"MELACT", "IN", nel},
                {"MMFC", "IN", 3 * nel}, {"MMFOLD", "IN", nel}, {"MELHIN", "IN", 3 * nel},
                {"MNFNP", "IN", nnp},  {"MXAFNP", "IN", nnp},  {"TDFLE", "RE", 12 * nel},
                {"DUL", "RE", 12 * nel}, {"DUPL", "RE", 12 * nel}, {"DBSO", "RE", 12 * nel},
                {"DYSO", "RE", 12 * nel}, {"U", "RE", 6 * nnp}, {"DU", "RE", 6 * nnp},
                {"MLOADI", "IN", 2},   {"MLOADR", "RE", 5},    {"MCNODI", "IN", 2},
                {"MCNODR", "RE", 1},   {"MELGROUT", "IN", nel}, {"MELIMP", "IN", nel},
                {"ELHIST", "RE", 1},   {"MPELHI", "IN", nel + 1}, {"TSHPCH", "RE", 5}};
    for (const auto& b : more) {
      std::int32_t pos = 0, err = 0;
      ARBOOK(m.iw(), b.name, pos, b.length, "SKIP", b.type, 0, err);
      ASSERT_EQ(err, 0) << b.name;
    }
    for (int e = 1; e <= nel; ++e) m.in("MELTYP", e) = 15;
    m.re("MLOADR", 1) = 1.0;
    BeamSection s;
    s.area = pipe_.area();
    s.torsion = 2.0 * pipe_.inertia();
    s.iy = s.iz = pipe_.inertia();
    s.shear_y = s.shear_z = 100.0 * pipe_.area();
    m.set_section(s);
    m.set_geometry_type(kPipe);
    m.re("TGEPA", 5) = m.re("TGEPA", 6) = pipe_.plastic();
    m.re("TGEPA", 9) = pipe_.area() * pipe_.dm / 2.0;
    m.re("TGEPA", 10) = pipe_.dm;
    m.re("TGEPA", 11) = pipe_.t;
    // Yield-to-bounding ratio, yield and bounding sizes: all 1.
    m.re("TZYB", 1) = m.re("TZYB", 2) = m.re("TZYB", 3) = 1.0;
    swtcom().DENTSW = 0;
    swtcom().ITMAX = 0;
    swtcom().ISURF1 = 0;
    swtcom().EPSSUR = sp(0.1);
    swtcom().IMPCSW = 0;
    StepIterationState& st = stpcom();
    st.dRMin = 1.0;
    st.DRMLIM = sp(0.001);
    st.ILDENT = 1;
    st.IESTEP = 1;
    sizcom().NCNODS = 0;
    sizcom().IFRASW = 0;
    sizcom().ITFRSW = 0;
  }

  double mp() const { return material_fy() * pipe_.plastic(); }
  static double material_fy() { return BeamMaterial{}.fy; }

  // Moment My at the two ends of element e, total and increment.
  void moments(int e, double m1, double m2, double dm1, double dm2) {
    ClassicBeamModel& m = *m_;
    m.vec("TFLE", e)[4] = m1, m.vec("TFLE", e)[10] = m2;
    m.vec("TDFLE", e)[4] = dm1, m.vec("TDFLE", e)[10] = dm2;
  }

  // One position of element 1 for DER.
  BeamPositionData position(int p) {
    ClassicBeamModel& m = *m_;
    BeamPositionData d;
    d.lpu = kUnitTerminalOut;
    d.position = p;
    d.code = m.in("MMFAIL", 1);
    d.state = 0;
    d.bso = d.dbso = d.yso = d.dyso = zeros_;
    d.z1 = d.z2 = 1.0;
    d.gtyp = kPipe;
    d.relpa = m.relpa(1);
    d.geo = m.ra("TGEPA");
    d.mat = m.ra("TMAPA");
    d.dload = d.load = d.dtemp = d.temp = zeros_;
    d.dul = d.ul = d.rindef = d.dupl = d.upl = zeros_;
    d.tdfle = m.vec("TDFLE", 1);
    d.tfle = m.vec("TFLE", 1);
    d.accint = sp(0.1);
    d.drmlim = sp(0.001);
    d.dent = m.ra("TDENT");
    d.rscpar = m.ra("RSCPAR");
    d.imat = 1, d.mxthpr = ClassicBeamModel::kMxThPr, d.mxdppr = ClassicBeamModel::kMxDpPr;
    d.matdep = m.ia("MATDEP"), d.tmpdep = m.ra("TMPDEP");
    d.shaplv = sp(0.05);
    d.iel = 1;
    d.mxelre = ClassicBeamModel::kMxElRe, d.mxgepr = ClassicBeamModel::kMxGePr;
    return d;
  }

  std::unique_ptr<ClassicBeamModel> m_;
  Pipe pipe_;
  const double zeros_[12] = {};
};

TEST_F(StepScaling, DerSearchesTheSurface) {
  model(4.0);
  const double mp_ = mp();
  struct Case {
    double dm;       // moment increment of the full step, in Mp
    double drmlim;   // smallest step
    double r;        // expected fraction (0: unchanged)
    int kind;
  };
  const Case cases[] = {
      {0.5, sp(0.001), 1.0, 0},   // inside for the whole step
      {2.0, sp(0.001), 0.5, 0},   // reached at half the step
      {10.0, sp(0.001), 0.1, 0},  // past the surface at t = 0.2: walks down
      {1 / 0.048, 0.05, 0.048, 0},  // met exactly below the smallest step: as found
      {1 / 0.046, 0.05, 0.05, 1},   // overshoot within the accuracy: the smallest step
      {1 / 0.046, -0.05, 0.05, 1},  // the same in an unloading entry
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dm);
    moments(1, 0.0, 0.0, c.dm * mp_, 0.0);
    BeamPositionData d = position(1);
    d.drmlim = c.drmlim;
    double r = 1.0;
    int kind = -1, ierr = -1;
    DER(d, r, kind, ierr);
    ASSERT_EQ(ierr, 0) << printed();
    EXPECT_EQ(kind, c.kind);
    if (c.kind == 0 && c.r < 1.0) {
      // On the surface within the search tolerance.
      EXPECT_LE(std::fabs(r * c.dm - 1.0), sp(1e-4)) << r;
    } else {
      EXPECT_DOUBLE_EQ(r, c.r);
    }
  }
}

TEST_F(StepScaling, DerTrialForcesExtrapolateOnlyWithoutIterations) {
  // ITMAX 0: the forces are TFLE + the scaled increment and reach the
  // surface at half the step; with iterations they are recomputed from the
  // deformation, which this step does not change.
  model(4.0);
  moments(1, 0.0, 0.0, 2.0 * mp(), 0.0);
  for (int itmax : {0, 1}) {
    BeamPositionData d = position(1);
    d.itmax = itmax;
    double r = 1.0;
    int kind = -1, ierr = -1;
    DER(d, r, kind, ierr);
    ASSERT_EQ(ierr, 0) << printed();
    EXPECT_NEAR(r, itmax == 0 ? 0.5 : 1.0, 1e-4);
  }
}

TEST_F(StepScaling, DerLeavesHingesAndBarredPositions) {
  model(4.0);
  moments(1, 0.0, 0.0, 2.0 * mp(), 0.0);
  for (int which : {0, 1}) {
    BeamPositionData d = position(1);
    if (which == 0) {
      d.melhin[0] = 1;
    } else {
      d.state = 2;
    }
    double r = 0.7;
    int kind = -1, ierr = -1;
    DER(d, r, kind, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(kind, 0);
    EXPECT_DOUBLE_EQ(r, 0.7);
  }
}

TEST_F(StepScaling, FminiKeepsAFullStepWithoutEvents) {
  model(4.0);
  moments(1, 0.0, 0.0, 0.3 * mp(), 0.1 * mp());
  for (double dir : {1.0, -1.0}) {
    stpcom().dRMin = dir;
    int ievcod = 0, ievelm = 0, ierr = -1;
    FMINI(m_->iw(), m_->rw(), 1.0, ievcod, ievelm, ierr);
    ASSERT_EQ(ierr, 0) << printed();
    EXPECT_EQ(stpcom().dRMin, dir);
    EXPECT_EQ(ievcod, 0);
    EXPECT_EQ(ievelm, 0);
  }
}

TEST_F(StepScaling, FminiStopsAtTheFirstBeamAtTheSmallestStep) {
  model(4.0);
  // Element 1 reaches its surface within a ten-thousandth of the step,
  // element 2 would reach its own even sooner: it is not examined.
  moments(1, 0.0, 0.0, 1e4 * mp(), 0.0);
  moments(2, 0.0, 0.0, 1e6 * mp(), 0.0);
  stpcom().dRMin = -1.0;
  int ievcod = 0, ievelm = 0, ierr = -1;
  FMINI(m_->iw(), m_->rw(), 1.0, ievcod, ievelm, ierr);
  ASSERT_EQ(ierr, 0) << printed();
  EXPECT_EQ(ievelm, 1);
  EXPECT_LT(stpcom().dRMin, 0.0);
  EXPECT_LE(std::fabs(stpcom().dRMin), sp(0.001));
}

TEST_F(StepScaling, FminiNeverExaminesTheTensionMode) {
  model(4.0);
  moments(1, 0.0, 0.0, 2.0 * mp(), 2.0 * mp());
  for (int code : {8, -8}) {
    m_->in("MMFAIL", 1) = code;
    stpcom().dRMin = 1.0;
    int ievcod = 0, ievelm = 0, ierr = -1;
    FMINI(m_->iw(), m_->rw(), 1.0, ievcod, ievelm, ierr);
    ASSERT_EQ(ierr, 0) << printed();
    EXPECT_EQ(stpcom().dRMin, 1.0);
    EXPECT_EQ(ievcod, 0);
  }
  // A midspan node whose previous code was 8 neither.
  m_->in("MMFAIL", 1) = 5;
  m_->in("MMFOLD", 1) = 8;
  stpcom().dRMin = 1.0;
  int ievcod = 0, ievelm = 0, ierr = -1;
  FMINI(m_->iw(), m_->rw(), 1.0, ievcod, ievelm, ierr);
  ASSERT_EQ(ierr, 0) << printed();
  EXPECT_EQ(stpcom().dRMin, 1.0);
}

TEST_F(StepScaling, ProppedCantileverHingesAtTheirClosedFormLoads) {
  // Span L = 2a, fixed at node 1, propped at node 3, load P at node 2. The
  // elastic moments are 3PL/16 at the fixed end and 5PL/32 under the load:
  // the first hinge forms at P1 = 16 Mp / (3L). With that hinge the beam
  // carries further load as simply supported (PL/4 under the load), so the
  // second hinge forms under the load at Pc = 6 Mp / L.
  const double a = 4.0, L = 2 * a;
  model(a);
  const double Mp = mp();
  const double P = 10.0 * Mp / L;  // the load increment of the entry
  m_->re("MLOADR", 1) = P;
  // The midspans of the elements carry no hinge.
  m_->in("MELHIN", 3) = m_->in("MELHIN", 6) = 1;
  moments(1, 0.0, 0.0, 3 * P * L / 16, 5 * P * L / 32);
  moments(2, 0.0, 0.0, 5 * P * L / 32, 0.0);
  int ievcod = 0, ievelm = 0, ierr = -1;
  FMINI(m_->iw(), m_->rw(), 1.0, ievcod, ievelm, ierr);
  ASSERT_EQ(ierr, 0) << printed();
  const double p1 = stpcom().dRMin * P;
  EXPECT_EQ(ievcod, 1);
  EXPECT_EQ(ievelm, 1);
  EXPECT_LE(std::fabs(3 * p1 * L / 16 / Mp - 1.0), sp(1e-4));
  EXPECT_NEAR(p1, 16 * Mp / (3 * L), sp(1e-4) * 16 * Mp / (3 * L));

  // The second step: the hinge at the fixed end, the totals of the first.
  m_->in("MMFAIL", 1) = 1;
  m_->in("MMFC", 1) = 2;
  moments(1, 3 * p1 * L / 16, 5 * p1 * L / 32, 0.0, P * L / 4);
  moments(2, 5 * p1 * L / 32, 0.0, P * L / 4, 0.0);
  stpcom().dRMin = 1.0;
  ievcod = ievelm = 0;
  FMINI(m_->iw(), m_->rw(), 1.0, ievcod, ievelm, ierr);
  ASSERT_EQ(ierr, 0) << printed();
  const double pc = p1 + stpcom().dRMin * P;
  // Under the load: end 2 of element 1 comes first.
  EXPECT_EQ(ievcod, 2);
  EXPECT_EQ(ievelm, 1);
  EXPECT_NEAR(pc, 6 * Mp / L, 0.01 * 6 * Mp / L);
}

}  // namespace
}  // namespace zanto
