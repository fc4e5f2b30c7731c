// The geometry and state update after an iteration, on small models in a
// work array as the model allocation leaves it: the solution's increments
// (for a full load-control increment) scaled by the step factor and
// accumulated, the coordinate update that a suspension freezes, the loads
// that only the first iteration or the arc-length correction adds, the
// turned eccentricities and y-axes, the beam's material values, its forces
// recomputed from the deformation below failure mode 4, and the failures.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/nonlinear/increment_updates.h"
#include "base/process_records.h"
#include "base/views.h"
#include "elements/beam/classic/beam_column_stiffness.h"
#include "model/temperature_reduction.h"
#include "platform/threads.h"
#include "support/element_model.h"

namespace zanto {
namespace {

using P3 = std::array<double, 3>;

constexpr double kGeometryUpdateE = 2.1e11, kFy = 3.55e8, kNu = 0.3;

class GeometryUpdate : public ElementModel {
 protected:
  GeometryUpdate() { mxelrx_ = 606; }
  void adjust_sizes(ModelSizes& s) override {
    s.NEQ = 12;
    s.MX2DEL = 2;
  }

  // A model of the elements given; every element's axes are the global
  // ones (local x along global x) unless a row list is given, its y-axis
  // reference the second row, its length 4, the material E and fy, the
  // section a box of area 1e-2. Prints go to the captured terminal.
  void model(const std::vector<ModelElement>& elements, const std::vector<ModelPoint>& points,
             const std::array<P3, 3>& rows = {P3{1, 0, 0}, P3{0, 1, 0}, P3{0, 0, 1}},
             int nldcs = 1) {
    build(elements, points, nldcs, {{"MxDamgPr", 2}});
    unitcm().LPU = kLpu;
    swtcom().ITMAX = 0;
    for (int e = 1; e <= static_cast<int>(elements.size()); ++e) {
      double* t = reals("TROT") + 9 * (e - 1);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) t[i + 3 * j] = rows[i][j];
      for (int j = 0; j < 3; ++j) reals("YLOC")[3 * (e - 1) + j] = rows[1][j];
      double* r = relpa(e);
      r[0] = 4.0, r[1] = 100.0, r[2] = 200.0, r[3] = kGeometryUpdateE, r[5] = kFy;
      ints("MMFAIL")[e - 1] = 0;
    }
    double* m = reals("TMAPA");
    m[0] = kGeometryUpdateE, m[1] = kNu, m[2] = kFy;
    double* g = reals("TGEPA");
    g[0] = 1e-2, g[1] = 1.2e-4, g[2] = 8e-5, g[3] = 5e-5;
    ints("MGETYP")[0] = 3;
  }

  // The step words of one call.
  void step(double drmin, double drmin0 = 1.0, double arcfac = 0.0, int ldcont = 1) {
    StepIterationState& s = stpcom();
    s.dRMin = drmin, s.DRMIN0 = drmin0, s.ARCFAC = arcfac, s.LDCONT = ldcont, s.ILCOMB = 1;
  }

  int geonew(int iter) {
    int ierr = -7;
    GEONEW(iw(), rw(), ierr, iter);
    return ierr;
  }

  double* relpa(int e) { return reals("RELPA") + kMxElRe * (e - 1); }
  double* node6(std::string_view name, int n) { return reals(name) + 6 * (n - 1); }
  double* per12(std::string_view name, int e) { return reals(name) + 12 * (e - 1); }
  double* yloc(int e) { return reals("YLOC") + 3 * (e - 1); }
};

void fill(double* p, std::initializer_list<double> v) {
  for (double x : v) *p++ = x;
}

// (I + skew(t)) v.
P3 turn_geometry_update(const P3& t, const P3& v) {
  return {v[0] - t[2] * v[1] + t[1] * v[2], t[2] * v[0] + v[1] - t[0] * v[2],
          -t[1] * v[0] + t[0] * v[1] + v[2]};
}

P3 unit(P3 v) {
  const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  return {v[0] / n, v[1] / n, v[2] / n};
}

TEST_F(GeometryUpdate, SuspensionFreezesOnlyTheCoordinates) {
  for (int iwykod : {0, 1}) {
    SCOPED_TRACE(iwykod);
    model({{15, 0, {1, 2}}}, {{0, 0, 0}, {4, 0, 0}});
    put("IWYKOD", iwykod);
    step(0.5);
    fill(node6("DU", 1), {0.01, 0, 0, 0, 0, 0.002});
    fill(node6("DU", 2), {0.1, 0.2, 0.3, 0.01, 0.02, 0.03});
    fill(node6("U", 2), {1, 1, 1, 1, 1, 1});
    for (int i = 0; i < 12; ++i) reals("DR")[i] = i + 1.0;
    fill(per12("DUL", 1), {0, 0, 0, 0, 0, 0.002, 0.09, 0.2, 0.3, 0.01, 0.02, 0.028});
    fill(element_vector("TDFLE", 1), {-10, -20, 0, 0, 0, 30, 10, 20, 0, 0, 0, 50});
    fill(element_vector("TFLE", 1), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    ASSERT_EQ(geonew(0), 0) << printed();

    const double f = 0.5;
    EXPECT_EQ(node6("DU", 2)[1], f * 0.2);
    EXPECT_EQ(node6("U", 2)[1], iwykod == 0 ? 1 + f * 0.2 : 1.0);
    EXPECT_EQ(reals("TCOORD")[3], iwykod == 0 ? 4 + f * 0.1 : 4.0);
    EXPECT_EQ(reals("TCOORD")[0], iwykod == 0 ? f * 0.01 : 0.0);
    EXPECT_EQ(node6("U_REAL", 2)[2], f * 0.3);
    EXPECT_EQ(reals("DUI")[11], f * 12);
    EXPECT_EQ(per12("UL", 1)[6], f * 0.09);
    EXPECT_EQ(element_vector("TFLE", 1)[11], 12 + f * 50);
    // The y-axis turns by the mean of the end rotations and keeps unit length.
    const P3 y = unit(turn_geometry_update({f * 0.005, f * 0.01, f * 0.016}, {0, 1, 0}));
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(yloc(1)[j], y[j], 1e-15);
    EXPECT_EQ(printed(), "");
  }
}

// With worker threads the totals, loads and reactions of the nodes and the
// accumulated solution are summed beside the beams' updates: every word as
// on one thread, also when the update stops at a beam whose y-axis has no
// length.
TEST_F(GeometryUpdate, NodeTotalsWithEveryThreadCount) {
  for (const bool axis_fails : {false, true}) {
    for (const int threads : {1, 8}) {
      SCOPED_TRACE(std::string(axis_fails ? "failing axis, " : "") + std::to_string(threads));
      set_thread_count(threads);
      model({{15, 0, {1, 2}}, {15, 0, {1, 2}}}, {{0, 0, 0}, {4, 0, 0}});
      step(0.5);
      if (axis_fails) fill(yloc(1), {0, 0, 0});
      fill(node6("DU", 2), {0.1, 0.2, 0.3, 0.01, 0.02, 0.03});
      fill(node6("U", 2), {1, 1, 1, 1, 1, 1});
      fill(node6("DREAC", 1), {2, 4, 6, 8, 10, 12});
      fill(node6("REAC", 1), {1, 1, 1, 1, 1, 1});
      fill(node6("CLOADI", 2), {10, 0, 0, 0, 0, 0});
      for (int i = 0; i < 12; ++i) reals("DR")[i] = i + 1.0;
      const int status = geonew(0);
      set_thread_count(0);
      EXPECT_EQ(status, axis_fails ? 1 : 0) << printed();
      // Step factor 1/2: the increments halved and added to the totals.
      EXPECT_EQ(node6("U", 2)[1], 1.1);
      EXPECT_EQ(node6("U_REAL", 2)[2], 0.15);
      EXPECT_EQ(reals("DUI")[11], 6.0);
      EXPECT_EQ(node6("DREAC", 1)[2], 3.0);
      EXPECT_EQ(node6("REAC", 1)[2], 4.0);
      EXPECT_EQ(node6("CLOADT", 2)[0], 5.0);
    }
  }
}

TEST_F(GeometryUpdate, LoadsOnlyAtTheFirstIterationOrByTheArcLength) {
  struct Case {
    const char* name;
    int iter;
    double drmin0, arcfac;
    double load_factor;  // of CLOADI, DLOADI, PRESSI
    double temperature_factor;
  };
  const Case cases[] = {
      {"first iteration", 0, 1.0, 0.0, 0.5, 0.5},
      {"later, no arc-length correction", 1, 1.0, 0.0, 0.0, 0.0},
      {"later, arc-length correction", 1, 2.0, 0.3, 0.6, 0.0},
  };
  // A beam along global y: local x = global y, local y = -global x.
  const std::array<P3, 3> rows = {P3{0, 1, 0}, P3{-1, 0, 0}, P3{0, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model({{15, 0, {1, 2}}}, {{0, 0, 0}, {0, 4, 0}}, rows);
    step(0.5, c.drmin0, c.arcfac);
    fill(node6("CLOADI", 2), {100, 200, 300, 0, 0, 0});
    fill(reals("DLOADI"), {1, 2, 3, 4, 5, 6});
    reals("PRESSI")[0] = 1000.0;
    fill(reals("TEMPI"), {40, 2, 4});
    fill(per12("DUL", 1), {0, 0, 0, 0, 0, 0, 0.2, 0, 0, 0, 0, 0});
    fill(per12("DUPL", 1), {0, 0, 0, 0, 0, 0, 0.02, 0, 0, 0, 0, 0});
    element_vector("TDFLE", 1)[6] = 80.0;
    ASSERT_EQ(geonew(c.iter), 0) << printed();
    EXPECT_EQ(node6("CLOADT", 2)[1], c.load_factor * 200);
    EXPECT_EQ(reals("CUMDLO")[3], c.load_factor * 4);
    // Global (1, 2, 3) is local (2, -1, 3).
    const double* dloadt = reals("DLOADT");
    EXPECT_EQ(dloadt[0], c.load_factor * 2);
    EXPECT_EQ(dloadt[1], -c.load_factor * 1);
    EXPECT_EQ(dloadt[5], c.load_factor * 6);
    EXPECT_EQ(reals("PRESST")[0], c.load_factor * 1000);
    EXPECT_EQ(reals("TEMPT")[0], c.temperature_factor * 40);
    // The element's increments are scaled and accumulated at every iteration.
    EXPECT_EQ(per12("DUL", 1)[6], 0.1);
    EXPECT_EQ(per12("UL", 1)[6], 0.1);
    EXPECT_EQ(per12("UPL", 1)[6], 0.01);
    EXPECT_EQ(element_vector("TFLE", 1)[6], 40.0);
  }
}

TEST_F(GeometryUpdate, StepsAccumulateTheirFactors) {
  model({{15, 0, {1, 2}}}, {{0, 0, 0}, {4, 0, 0}});
  const double f[2] = {0.5, 0.25};
  const double du[2] = {0.2, -0.6}, cl[2] = {100, 300}, dr[2] = {7, 11};
  for (int k = 0; k < 2; ++k) {
    step(f[k]);
    node6("DU", 2)[1] = du[k];
    node6("CLOADI", 2)[1] = cl[k];
    node6("DREAC", 1)[1] = dr[k];
    ASSERT_EQ(geonew(0), 0) << printed();
  }
  EXPECT_DOUBLE_EQ(node6("U", 2)[1], f[0] * du[0] + f[1] * du[1]);
  EXPECT_DOUBLE_EQ(node6("CLOADT", 2)[1], f[0] * cl[0] + f[1] * cl[1]);
  EXPECT_DOUBLE_EQ(node6("REAC", 1)[1], f[0] * dr[0] + f[1] * dr[1]);
  EXPECT_DOUBLE_EQ(reals("TCOORD")[4], f[0] * du[0] + f[1] * du[1]);
}

// v turned by the angle a about the unit axis n (Rodrigues' formula):
// v cos a + (n x v) sin a + n (n . v)(1 - cos a).
P3 turn_about(const P3& n, double a, const P3& v) {
  const double c = std::cos(a), s = std::sin(a), d = n[0] * v[0] + n[1] * v[1] + n[2] * v[2];
  const P3 x = {n[1] * v[2] - n[2] * v[1], n[2] * v[0] - n[0] * v[2], n[0] * v[1] - n[1] * v[0]};
  P3 r;
  for (int i = 0; i < 3; ++i) r[i] = v[i] * c + x[i] * s + n[i] * d * (1.0 - c);
  return r;
}

TEST_F(GeometryUpdate, EccentricitiesTurnExactlyWithTheirNode) {
  // Offset e = (1, 0.2, 0.5) held in the matrix form E (E theta = theta x
  // e, by columns; e read back from values 8, 3, 4) and in the offset form
  // (values 1 to 3). 200 updates by theta = (0.01, -0.02, 0.03) about one
  // axis turn e by 200 |theta| = 0.748 about theta / |theta|; the offset
  // keeps its length (a linearised turn I + skew(theta) would lengthen it
  // by (1 + |theta|^2)^(1/2) a step, 1.0007 each and 1.15 in all) and the
  // matrix stays skew.
  const P3 e0 = {1.0, 0.2, 0.5}, theta = {0.01, -0.02, 0.03};
  const double len = std::sqrt(e0[0] * e0[0] + e0[1] * e0[1] + e0[2] * e0[2]);
  const double a = std::sqrt(theta[0] * theta[0] + theta[1] * theta[1] + theta[2] * theta[2]);
  const P3 expected = turn_about({theta[0] / a, theta[1] / a, theta[2] / a}, 200 * a, e0);
  struct Case {
    bool matrix;
    std::array<double, 9> entry;
  } const cases[] = {
      {true, {0, -e0[2], e0[1], e0[2], 0, -e0[0], -e0[1], e0[0], 0}},
      {false, {e0[0], e0[1], e0[2], 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    model({{15, 0, {1, 2}}}, {{0, 0, 0}, {4, 0, 0}});
    step(1.0);
    ints("IEXNP")[0] = 2;
    double* ecc = reals("ECC");
    for (int q = 0; q < 9; ++q) ecc[q] = c.entry[q];
    for (int k = 0; k < 200; ++k) {
      fill(node6("DU", 2) + 3, {theta[0], theta[1], theta[2]});
      ASSERT_EQ(geonew(0), 0) << printed();
    }
    const P3 e = c.matrix ? P3{ecc[7], ecc[2], ecc[3]} : P3{ecc[0], ecc[1], ecc[2]};
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(e[j], expected[j], 1e-13) << c.matrix << " " << j;
    EXPECT_NEAR(std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]), len, 1e-14) << c.matrix;
    if (c.matrix) {
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          EXPECT_NEAR(ecc[i + 3 * j], -ecc[j + 3 * i], 1e-15) << i << " " << j;
    } else {
      for (int q = 3; q < 9; ++q) EXPECT_EQ(ecc[q], 0.0) << q;
    }
  }
}

TEST_F(GeometryUpdate, EccentricityKeepsItsLengthOverTurnsAboutChangingAxes) {
  // Increments about changing axes, large and small (down to 1e-9): the
  // offset keeps its length; a zero increment leaves the entry untouched.
  model({{15, 0, {1, 2}}}, {{0, 0, 0}, {4, 0, 0}});
  step(1.0);
  ints("IEXNP")[0] = 2;
  double* ecc = reals("ECC");
  const std::array<double, 9> e0 = {0, -0.5, 0.2, 0.5, 0, -1, -0.2, 1, 0};  // e = (1, 0.2, 0.5)
  for (int q = 0; q < 9; ++q) ecc[q] = e0[q];
  fill(node6("DU", 2) + 3, {0.0, 0.0, 0.0});
  ASSERT_EQ(geonew(0), 0) << printed();
  for (int q = 0; q < 9; ++q) EXPECT_EQ(ecc[q], e0[q]) << q;
  const double len = std::sqrt(1.0 + 0.04 + 0.25);
  for (int k = 0; k < 300; ++k) {
    const double s = k % 3 == 0 ? 0.3 : (k % 3 == 1 ? 1e-3 : 1e-9);
    fill(node6("DU", 2) + 3, {s * std::sin(0.7 * k), s * std::cos(1.3 * k), -0.5 * s});
    ASSERT_EQ(geonew(0), 0) << printed();
  }
  EXPECT_NEAR(std::sqrt(ecc[7] * ecc[7] + ecc[2] * ecc[2] + ecc[3] * ecc[3]), len, 1e-13);
}

TEST_F(GeometryUpdate, BeamMaterialFollowsTemperatureAndDamage) {
  struct Case {
    const char* name;
    double temperature;
    bool damaged;
    double old_modulus;
  };
  const Case cases[] = {
      {"hot", 450.0, false, kGeometryUpdateE},
      {"hot and damaged", 450.0, true, 1.9e11},
      {"cold after a fully heat-reduced modulus", 0.0, false, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model({{15, 0, {1, 2}}}, {{0, 0, 0}, {4, 0, 0}});
    step(1.0);
    reals("TEMPT")[0] = c.temperature;
    relpa(1)[3] = c.old_modulus;
    if (c.damaged) {
      ints("MELDAMG")[0] = 1;
      fill(reals("ELMDAMG"), {0.2, 0.1});
    }
    ASSERT_EQ(geonew(0), 0) << printed();
    int st = 0;
    double e = kGeometryUpdateE * TMPRED("EMOD", c.temperature, 1, kMxThPr, kMxDpPr, ints("MATDEP"),
                                         reals("TMPDEP"), kLpu, st);
    double fy = kFy * TMPRED("YIELD", c.temperature, 1, kMxThPr, kMxDpPr, ints("MATDEP"),
                             reals("TMPDEP"), kLpu, st);
    if (c.damaged) e *= 0.8, fy *= 0.9;
    if (c.temperature > 0) {
      EXPECT_LT(e, (c.damaged ? 0.8 : 1.0) * kGeometryUpdateE);
    }
    EXPECT_DOUBLE_EQ(relpa(1)[3], e);
    EXPECT_DOUBLE_EQ(relpa(1)[5], fy);
    // The stiffness references follow the modulus; without an old one they
    // stay as they were.
    const double ratio = c.old_modulus != 0.0 ? e / c.old_modulus : 1.0;
    EXPECT_DOUBLE_EQ(relpa(1)[1], 100.0 * ratio);
    EXPECT_DOUBLE_EQ(relpa(1)[2], 200.0 * ratio);
  }
}

TEST_F(GeometryUpdate, PressureCanExhaustAPipeButLeavesAMillionth) {
  model({{15, 0, {1, 2}}}, {{0, 0, 0}, {4, 0, 0}});
  swtcom().IPRSSW = -22;  // closed-end formula; no pressure extension
  step(1.0);
  ints("MGETYP")[0] = 1;
  reals("TGEPA")[9] = 0.5, reals("TGEPA")[10] = 0.02;
  // A hoop stress of twice the yield stress (sqrt(3)/2 of it counts).
  reals("PRESST")[0] = 2 * kFy * 2 * 0.02 / (0.5 - 0.02);
  ASSERT_EQ(geonew(0), 0) << printed();
  EXPECT_EQ(relpa(1)[5], sp(1e-6) * kFy);
}

// With equilibrium iterations a beam's end forces below failure mode 4 are
// recomputed from its deformation; in mode 4 and above they are always the
// accumulated increments.
TEST_F(GeometryUpdate, ForcesFromTheDeformationOnlyBelowMode4) {
  for (int mode : {0, 3, 4, -4}) {
    SCOPED_TRACE(mode);
    model({{15, 0, {1, 2}}}, {{0, 0, 0}, {4, 0, 0}});
    put("IEQCOR", 1);
    step(1.0);
    ints("MMFAIL")[0] = mode;
    ints("MPXTRA")[0] = 1;
    fill(per12("DUL", 1), {0, 0, 0, 0, 0, 0, 0, 0.004, 0, 0, 0, 0.001});
    fill(element_vector("TDFLE", 1), {0, -7, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0});
    ASSERT_EQ(geonew(0), 0) << printed();
    const double* tfle = element_vector("TFLE", 1);
    if (std::abs(mode) >= 4) {
      EXPECT_EQ(tfle[7], 7.0);
      EXPECT_EQ(tfle[1], -7.0);
    } else {
      std::array<double, 20> r{};
      for (int i = 0; i < kMxElRe; ++i) r[i] = relpa(1)[i];
      std::array<double, 144> k{};
      std::array<double, 12> f0{}, f{};
      BCSTF1(1, 2, r.data(), reals("TGEPA"), reals("TMAPA"), f.data(), reals("DLOADT"), k.data(),
             f0.data());
      const double* ul = per12("UL", 1);
      for (int i : {1, 5, 7, 11}) {
        double want = -f0[i];
        for (int j = 0; j < 12; ++j) want += k[i + 12 * j] * ul[j];
        EXPECT_NEAR(tfle[i], want, 1e-6 * std::abs(want)) << i;
      }
      EXPECT_GT(std::abs(tfle[7] - 7.0), 1.0);
    }
  }
}

TEST_F(GeometryUpdate, SpringAxesTurnAndOnlyOneKindIsNormalised) {
  model({{49, 0, {1, 2}}, {491, 0, {1, 2}}}, {{0, 0, 0}, {4, 0, 0}});
  step(1.0);
  const P3 theta = {0.2, 0.0, 0.4};
  fill(node6("DU", 2) + 3, {theta[0], theta[1], theta[2]});
  // A later iteration: the straight-length history of the springs is not
  // touched.
  ASSERT_EQ(geonew(1), 0) << printed();
  const P3 half = {0.1, 0.0, 0.2};
  const P3 turned = turn_geometry_update(half, {0, 1, 0});
  const P3 normalised = unit(turned);
  for (int j = 0; j < 3; ++j) {
    EXPECT_NEAR(yloc(1)[j], turned[j], 1e-15);
    EXPECT_NEAR(yloc(2)[j], normalised[j], 1e-15);
  }
}

TEST_F(GeometryUpdate, LoadBlockOfAnExhaustedTableIsTheFirst) {
  for (int ldcont : {0, 1}) {
    SCOPED_TRACE(ldcont);
    model({{15, 0, {1, 2}}}, {{0, 0, 0}, {4, 0, 0}}, {P3{1, 0, 0}, P3{0, 1, 0}, P3{0, 0, 1}}, 2);
    step(0.5, 1.0, 0.0, ldcont);
    fill(reals("DLOADI"), {1, 2, 3, 4, 5, 6});
    fill(reals("TEMPI"), {10, 0, 0});
    ASSERT_EQ(geonew(0), 0) << printed();
    EXPECT_EQ(reals("DLOADT")[1], 1.0);
    EXPECT_EQ(reals("TEMPT")[0], 5.0);
  }
}

TEST_F(GeometryUpdate, FailuresAreReported) {
  // A y-axis without length stops the update at once.
  model({{15, 0, {1, 2}}, {15, 0, {1, 2}}}, {{0, 0, 0}, {4, 0, 0}});
  step(1.0);
  fill(yloc(1), {0, 0, 0});
  element_vector("TDFLE", 2)[1] = 5.0;
  EXPECT_EQ(geonew(0), 1);
  EXPECT_EQ(printed(),
            "\n"
            "  *** ERROR IN GEONEW AT LABEL 7000 ***\n"
            "   Error fetching array pointers \n");
  EXPECT_EQ(element_vector("TFLE", 2)[1], 0.0);

  // A refused plastic point ends its element's update, not the loop.
  model({{15, 0, {1, 2}}, {15, 0, {1, 2}}}, {{0, 0, 0}, {4, 0, 0}});
  step(1.0);
  swtcom().ISURF1 = 1;
  ints("MMFC")[0] = 1;
  fill(node6("DU", 2) + 3, {0, 0, 0.1});
  element_vector("TDFLE", 2)[1] = 5.0;
  EXPECT_EQ(geonew(0), 1);
  const std::string out = printed();
  EXPECT_NE(out.find(" ILLEGAL CROSS SECTION FAILURE MODE"), std::string::npos) << out;
  EXPECT_NE(out.find("*** GEONEW : ERROR RETURN FROM  SUROF ***\n"), std::string::npos) << out;
  EXPECT_EQ(yloc(1)[0], 0.0);        // no y-axis update for the refused element
  EXPECT_NE(yloc(2)[0], 0.0);        // the next element is updated
  EXPECT_EQ(element_vector("TFLE", 2)[1], 5.0);
}


// A spring to ground whose material names itself as the curve of its
// vertical direction: one point (10, 2), a line of slope 5.
class GeometryUpdateCurveSpring : public GeometryUpdate {
 protected:
  void adjust_sizes(ModelSizes& s) override {
    GeometryUpdate::adjust_sizes(s);
    maxcom().MXELHI = 60;
  }
  void spring() {
    model({{48, 0, {2}}}, {{0, 0, 0}, {4, 0, 0}});
    double* m = reals("TMAPA");
    for (int w = 0; w < 10; ++w) m[w] = 0.0;
    m[2] = 1.0, m[7] = 1.0, m[8] = 10.0, m[9] = 2.0;
    ints("MPELHI")[1] = 28;
    step(0.5);
    per12("DUL", 1)[2] = 1.0;
    element_vector("TDFLE", 1)[2] = 1.0;
  }
};

// Without equilibrium iterations the force accumulates its increments; with
// them it is read from the curve at the total displacement.
TEST_F(GeometryUpdateCurveSpring, ForceFromTheCurveOnlyWhenIterating) {
  for (int itmax : {0, 1}) {
    SCOPED_TRACE(itmax);
    spring();
    swtcom().ITMAX = itmax;
    ASSERT_EQ(geonew(1), 0) << printed();
    EXPECT_EQ(per12("UL", 1)[2], 0.5);
    EXPECT_DOUBLE_EQ(element_vector("TFLE", 1)[2], itmax == 0 ? 0.5 : 2.5);
  }
  // A spring that mixes curve kinds ends the update.
  spring();
  swtcom().ITMAX = 1;
  reals("TMAPA")[0] = 1.0;
  reals("ELHIST")[0] = 3.0;
  EXPECT_EQ(geonew(1), 1);
  EXPECT_NE(printed().find("*** ERROR  IN SPRFOR  *** \n ElastoPlastic and HyperElastic"),
            std::string::npos);
}

// A two-node spring that measures its length (type 491, length switch on):
// node 2 moved sideways by 3 from 4 away turns the spring; its axial total
// is the length reached less the first, 5 - 4, at the first solution of a
// step and, in a run that iterates, at every iteration; without iterations
// a later solution keeps the linear increment (0 here).
TEST_F(GeometryUpdateCurveSpring, MeasuredSpringLengthAtEveryIterationWhenIterating) {
  struct Case {
    int itmax, iter;
    double axial;
  };
  for (const Case c : {Case{0, 0, 1.0}, Case{1, 1, 1.0}, Case{0, 1, 0.0}}) {
    SCOPED_TRACE(std::to_string(c.itmax) + " " + std::to_string(c.iter));
    model({{491, 0, {1, 2}}}, {{0, 0, 0}, {4, 0, 0}});
    for (int w = 0; w < 10; ++w) reals("TMAPA")[w] = 0.0;  // no curves: no force
    ints("MPELHI")[1] = 28;
    double* hist = reals("ELHIST");
    hist[24] = 1.0, hist[25] = 4.0, hist[26] = 4.0;
    swtcom().ITMAX = c.itmax;
    step(1.0);
    fill(node6("DU", 2), {0, 3, 0});
    ASSERT_EQ(geonew(c.iter), 0) << printed();
    EXPECT_DOUBLE_EQ(per12("UL", 1)[6], c.axial);
  }
}

}  // namespace
}  // namespace zanto
