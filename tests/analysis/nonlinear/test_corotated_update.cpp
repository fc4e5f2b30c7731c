// The corotated transformations after an iteration, with the geometry update
// before them, on small models in a work array as the model allocation
// leaves it: a rigid motion leaves an unstressed beam unstressed in the axes
// of its new chord, a cantilever loaded in steps stays in equilibrium with
// its tip load, and the kinds of element (springs, beams with axes of their
// own or from node rotations, eccentric ends) and the failures.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/nonlinear/increment_updates.h"
#include "base/process_records.h"
#include "base/views.h"
#include "platform/threads.h"
#include "support/element_model.h"

namespace zanto {
namespace {

using P3 = std::array<double, 3>;
using Rows = std::array<P3, 3>;

constexpr double kE = 2.1e11, kArea = 1e-2, kIz = 5e-5;

P3 cross(const P3& a, const P3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double norm(const P3& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }
P3 times(const Rows& t, const P3& v) {
  P3 r{};
  for (int i = 0; i < 3; ++i) r[i] = t[i][0] * v[0] + t[i][1] * v[1] + t[i][2] * v[2];
  return r;
}
P3 times_transposed(const Rows& t, const P3& v) {
  P3 r{};
  for (int j = 0; j < 3; ++j) r[j] = t[0][j] * v[0] + t[1][j] * v[1] + t[2][j] * v[2];
  return r;
}

class CorotatedUpdate : public ElementModel {
 protected:
  void adjust_sizes(ModelSizes& s) override { s.NEQ = 12; }

  // Two-node elements with the given axes (the same for all), y-axis
  // reference the second axis, lengths from the points.
  void model(const std::vector<ModelElement>& elements, const std::vector<ModelPoint>& points,
             const Rows& rows) {
    build(elements, points);
    unitcm().LPU = kLpu;
    swtcom().ITMAX = 0;
    for (int e = 1; e <= static_cast<int>(elements.size()); ++e) {
      set_axes(e, rows);
      for (int j = 0; j < 3; ++j) reals("YLOC")[3 * (e - 1) + j] = rows[1][j];
      const ModelPoint& a = points[elements[e - 1].nodes[0] - 1];
      const ModelPoint& b = points[elements[e - 1].nodes[1] - 1];
      relpa(e)[0] = norm({b[0] - a[0], b[1] - a[1], b[2] - a[2]});
      relpa(e)[3] = kE;
    }
    double* m = reals("TMAPA");
    m[0] = kE, m[1] = 0.3, m[2] = 3.55e8;
    double* g = reals("TGEPA");
    g[0] = kArea, g[1] = 1.2e-4, g[2] = 8e-5, g[3] = kIz;
    ints("MGETYP")[0] = 3;
    StepIterationState& s = stpcom();
    s.dRMin = 1.0, s.DRMIN0 = 1.0, s.ARCFAC = 0.0, s.LDCONT = 1, s.ILCOMB = 1;
  }

  void set_axes(int e, const Rows& rows) {
    double* t = reals("TROT") + 9 * (e - 1);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) t[i + 3 * j] = rows[i][j];
  }
  Rows axes(int e) {
    const double* t = reals("TROT") + 9 * (e - 1);
    Rows r;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) r[i][j] = t[i + 3 * j];
    return r;
  }

  // The displacement increments of node n (global) and their local values
  // at end k of element e in its current axes.
  void increment(int e, int n, int k, const P3& u, const P3& rot) {
    double* du = reals("DU") + 6 * (n - 1);
    for (int j = 0; j < 3; ++j) du[j] = u[j], du[3 + j] = rot[j];
    const Rows t = axes(e);
    const P3 lu = times(t, u), lr = times(t, rot);
    double* dul = per12("DUL", e) + 6 * (k - 1);
    for (int j = 0; j < 3; ++j) dul[j] = lu[j], dul[3 + j] = lr[j];
  }

  // GEONEW then DTGENC at iteration 0; the DTGENC status.
  int update(int iter = 0) {
    int ierr = -7;
    GEONEW(iw(), rw(), ierr, iter);
    EXPECT_EQ(ierr, 0) << printed();
    return dtgenc(iter);
  }
  int dtgenc(int iter = 0) {
    int ierr = -7;
    DTGENC(iw(), rw(), iter, kLpu, ierr);
    return ierr;
  }

  double* relpa(int e) { return reals("RELPA") + kMxElRe * (e - 1); }
  // The Euler loads of the two planes of beam e of length 5, which the
  // beam-column forces read.
  void euler_loads(int e) {
    const double pi2 = std::numbers::pi * std::numbers::pi;
    relpa(e)[1] = pi2 * kE * 8e-5 / 25.0;
    relpa(e)[2] = pi2 * kE * kIz / 25.0;
  }
  double* per12(std::string_view name, int e) { return reals(name) + 12 * (e - 1); }
  P3 point(int n) {
    const double* x = reals("TCOORD") + 3 * (n - 1);
    return {x[0], x[1], x[2]};
  }
};

// An element along (0.6, 0.8, 0) of length 5.
const Rows kSlanted = {P3{0.6, 0.8, 0}, P3{-0.8, 0.6, 0}, P3{0, 0, 1}};

// v turned by the rotation vector w (Rodrigues' formula).
P3 rodrigues(const P3& w, const P3& v) {
  const double t = norm(w);
  if (t == 0.0) return v;
  const P3 k = {w[0] / t, w[1] / t, w[2] / t};
  const P3 kv = cross(k, v);
  const double kd = k[0] * v[0] + k[1] * v[1] + k[2] * v[2];
  P3 r;
  for (int j = 0; j < 3; ++j)
    r[j] = v[j] * std::cos(t) + kv[j] * std::sin(t) + k[j] * kd * (1 - std::cos(t));
  return r;
}

// In a run without iterations, a rigid motion of a beam (a turn about end 1
// by a rotation vector along one of its axes, its end 2 moved where the
// turn takes it, or a translation) leaves it unstressed in the axes of its
// new chord: no deformation, no force, no load correction carried into the
// next step, its length kept, and its axes turned as the whole beam turned.
TEST_F(CorotatedUpdate, RigidMotionLeavesAnUnstressedBeamUnstressed) {
  struct Case {
    const char* name;
    int axis;         // local axis of the rotation, 0 for a translation
    double amount;
  };
  const Case cases[] = {{"torsion", 1, 0.02}, {"about local y", 2, 0.03},
                        {"about local z", 3, -0.04}, {"translation", 0, 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model({{15, 0, {1, 2}}}, {{1, 2, 3}, {4, 6, 3}}, kSlanted);
    euler_loads(1);
    const P3 chord = {3, 4, 0};
    P3 rot = {0, 0, 0};
    if (c.axis == 0) {
      increment(1, 1, 1, {0.1, -0.2, 0.3}, {0, 0, 0});
      increment(1, 2, 2, {0.1, -0.2, 0.3}, {0, 0, 0});
    } else {
      const P3 w = kSlanted[c.axis - 1];
      rot = {c.amount * w[0], c.amount * w[1], c.amount * w[2]};
      const P3 turned = rodrigues(rot, chord);
      increment(1, 1, 1, {0, 0, 0}, rot);
      increment(1, 2, 2, {turned[0] - chord[0], turned[1] - chord[1], turned[2] - chord[2]}, rot);
    }
    ASSERT_EQ(update(), 0) << printed();
    for (int i = 0; i < 12; ++i) {
      EXPECT_NEAR(per12("UL", 1)[i], 0.0, 1e-15) << i;
      EXPECT_EQ(reals("TFLE")[i], 0.0) << i;
      // (The stiffness terms are of the order of 1e9: round-off of the
      // deformation gives at most micro-newtons.)
      EXPECT_NEAR(reals("QL")[i], 0.0, 1e-5) << i;
    }
    const P3 a = point(1), b = point(2);
    const P3 now = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    EXPECT_NEAR(relpa(1)[0], norm(now), 1e-15);
    EXPECT_NEAR(relpa(1)[0], 5.0, 1e-14);
    const Rows t = axes(1);
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(t[0][j], now[j] / norm(now), 1e-15);
    // Each axis turned by the rigid turn.
    for (int i = 0; i < 3; ++i) {
      const P3 want = rodrigues(rot, kSlanted[i]);
      for (int j = 0; j < 3; ++j) EXPECT_NEAR(t[i][j], want[j], 1e-15) << i << " " << j;
    }
  }
}

// In a run without iterations, a tangent step that turns an unstressed
// beam about its local z axis by a (both nodes turned by a, end 2 moved
// along the tangent by a times the chord) lengthens its chord to
// L sqrt(1 + a^2): the beam keeps the forces of its increments (none), its
// axial end-2 total takes the stretch L (sqrt(1 + a^2) - 1), and it carries
// the true tension of that stretch, N = EA (ln sqrt(1 + a^2) + e^2 / 10)
// with the elastic end rotations e = a - atan a (the bowing of the bent
// beam), as its load correction into the next step. A turn beyond the
// squash angle sqrt(2 fy / E) (0.058 rad here) would give a tension above
// the squash load A fy: such a step's stretch is taken as the beam's new
// length, without correction.
TEST_F(CorotatedUpdate, TangentTurnCarriesTheTrueTensionOfTheStretchedChord) {
  struct Case {
    const char* name;
    double a;
    bool corrected;
  };
  const Case cases[] = {{"within the squash angle", 0.04, true},
                        {"beyond the squash angle", 0.1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model({{15, 0, {1, 2}}}, {{1, 2, 3}, {4, 6, 3}}, kSlanted);
    euler_loads(1);
    // The axial terms of the element stiffness (EA / L, rows and columns 1
    // and 7, by columns).
    const double ea = kE * kArea;
    double* k = kept_stiffness(1);
    k[0] = k[6 + 12 * 6] = ea / 5.0;
    k[6] = k[12 * 6] = -ea / 5.0;
    const P3 chord = {3, 4, 0};
    const P3 rot = {0, 0, c.a};
    increment(1, 1, 1, {0, 0, 0}, rot);
    increment(1, 2, 2, cross(rot, chord), rot);
    ASSERT_EQ(update(), 0) << printed();
    const double grown = 5.0 * std::sqrt(1 + c.a * c.a);
    EXPECT_NEAR(relpa(1)[0], grown, 1e-14);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(element_vector("TFLE", 1)[i], 0.0) << i;
    const double* ql = element_vector("QL", 1);
    if (c.corrected) {
      const double e = c.a - std::atan(c.a);
      const double n = ea * (std::log(std::sqrt(1 + c.a * c.a)) + e * e / 10.0);
      EXPECT_NEAR(per12("UL", 1)[6], grown - 5.0, 1e-14);
      EXPECT_NEAR(ql[6], -n, 1e-9 * n);
      EXPECT_NEAR(ql[0], n, 1e-9 * n);
    } else {
      EXPECT_NEAR(per12("UL", 1)[6], 0.0, 1e-14);
      for (int i = 0; i < 12; ++i) EXPECT_EQ(ql[i], 0.0) << i;
    }
  }
}

// In a run that iterates, a beam turned rigidly about its end 1 through a
// quarter turn in ten exact steps (about the local z axis, and about an
// axis askew to it) stays unstressed: its end forces and deformations stay
// at round-off, its length stays, and its axes follow the chord.
TEST_F(CorotatedUpdate, QuarterTurnInTenStepsLeavesTheBeamUnstressed) {
  const double step = std::numbers::pi / 20.0;
  for (const P3& axis : {P3{0, 0, 1}, P3{0.6, -0.48, 0.64}}) {
    SCOPED_TRACE(axis[0]);
    model({{15, 0, {1, 2}}}, {{1, 2, 3}, {4, 6, 3}}, kSlanted);
    swtcom().ITMAX = 1;
    euler_loads(1);
    P3 chord = {3, 4, 0};
    const P3 start = chord;
    const P3 rot = {step * axis[0], step * axis[1], step * axis[2]};
    for (int k = 1; k <= 10; ++k) {
      SCOPED_TRACE(k);
      // Rodrigues' formula for the turn of the chord.
      const double c = std::cos(step), s = std::sin(step);
      const P3 w = cross(axis, chord);
      const double d = axis[0] * chord[0] + axis[1] * chord[1] + axis[2] * chord[2];
      P3 turned;
      for (int j = 0; j < 3; ++j) turned[j] = chord[j] * c + w[j] * s + axis[j] * d * (1 - c);
      increment(1, 1, 1, {0, 0, 0}, rot);
      increment(1, 2, 2, {turned[0] - chord[0], turned[1] - chord[1], turned[2] - chord[2]},
                rot);
      chord = turned;
      ASSERT_EQ(update(), 0) << printed();
      for (int i = 0; i < 12; ++i) {
        EXPECT_NEAR(per12("UL", 1)[i], 0.0, 1e-12) << i;
        EXPECT_NEAR(reals("TFLE")[i], 0.0, 1e-3) << i;
      }
      EXPECT_NEAR(relpa(1)[0], 5.0, 1e-12);
      const Rows t = axes(1);
      for (int j = 0; j < 3; ++j) EXPECT_NEAR(t[0][j], chord[j] / 5.0, 1e-12);
    }
    // A quarter turn keeps only the part of the chord along the axis:
    // chord . start = (axis . start)^2.
    const double along = axis[0] * start[0] + axis[1] * start[1] + axis[2] * start[2];
    EXPECT_NEAR(chord[0] * start[0] + chord[1] * start[1] + chord[2] * start[2], along * along,
                1e-9);
  }
}

// A cantilever (node 1 fixed) with a tip load P in global y applied in
// three steps, each solved linearly in the current axes and scaled by a
// step factor of one half: after every step the end forces, turned back to
// global axes, balance the load applied so far.
TEST_F(CorotatedUpdate, CantileverInStepsBalancesItsTipLoad) {
  model({{15, 0, {1, 2}}}, {{0, 0, 0}, {4, 0, 0}}, {P3{1, 0, 0}, P3{0, 1, 0}, P3{0, 0, 1}});
  const double p = 2.0e6, l = 4.0;  // large enough for a visible turn of the chord
  stpcom().dRMin = 0.5;
  for (int s = 1; s <= 3; ++s) {
    SCOPED_TRACE(s);
    const Rows t = axes(1);
    // Full increments: twice what the step applies.
    const P3 f = times(t, {0, 2 * p / 3, 0});
    const double v = f[1] * l * l * l / (3 * kE * kIz);
    const double rz = f[1] * l * l / (2 * kE * kIz);
    const double u = f[0] * l / (kE * kArea);
    increment(1, 1, 1, {0, 0, 0}, {0, 0, 0});
    increment(1, 2, 2, times_transposed(t, {u, v, 0}), times_transposed(t, {0, 0, rz}));
    double* dfle = reals("TDFLE");
    const double end1[6] = {-f[0], -f[1], -f[2], 0, l * f[2], -l * f[1]};
    for (int i = 0; i < 6; ++i) dfle[i] = end1[i];
    for (int i = 0; i < 3; ++i) dfle[6 + i] = f[i], dfle[9 + i] = 0.0;
    ASSERT_EQ(update(), 0) << printed();

    const Rows now = axes(1);
    const double* tfle = reals("TFLE");
    const P3 g2 = times_transposed(now, {tfle[6], tfle[7], tfle[8]});
    const P3 g1 = times_transposed(now, {tfle[0], tfle[1], tfle[2]});
    EXPECT_NEAR(g2[0], 0.0, 1e-9 * p);
    EXPECT_NEAR(g2[1], s * p / 3, 1e-9 * p);
    EXPECT_NEAR(g1[1], -s * p / 3, 1e-9 * p);
    EXPECT_NEAR(g1[0], 0.0, 1e-9 * p);
  }
  // The chord has turned.
  EXPECT_GT(axes(1)[0][1], 0.01);
}

TEST_F(CorotatedUpdate, ElementKinds) {
  // 1: a type-49 spring; 2: a beam whose axes come from node rotations;
  // 3: a beam of model code 6; 4: a beam with eccentric ends.
  model({{49, 0, {1, 2}}, {15, 0, {1, 2}}, {15, 6, {1, 2}}, {15, 0, {1, 2}}},
        {{0, 0, 0}, {4, 0, 0}}, {P3{1, 0, 0}, P3{0, 1, 0}, P3{0, 0, 1}});
  ints("MELTRANS")[1] = 1;
  double* ecc = reals("ECC");
  // Entry 1: offset (0, 0.5, 0.2), the operator form.
  const double ex = 0, ey = 0.5, ez = 0.2;
  const double op[9] = {0, -ez, ey, ez, 0, -ex, -ey, ex, 0};
  for (int q = 0; q < 9; ++q) ecc[q] = op[q];
  const int first4 = ints("MPMNPC")[3];
  ints("MELECC")[first4 - 1] = 1;
  ints("MELECC")[first4] = 0;
  // Node 2 moved sideways; each element gets the matching local increment.
  for (int e = 1; e <= 4; ++e) increment(e, 2, 2, {0, 0.1, 0}, {0, 0, 0});
  const std::array<double, 12> spring = {1, 2, 3, 4, 5, 6, 10, 20, 30, 40, 50, 60};
  for (int i = 0; i < 12; ++i) per12("UL", 1)[i] = spring[i];
  for (int i = 0; i < 12; ++i) per12("UL", 3)[i] = 0.25;
  relpa(3)[0] = 3.0;
  const Rows before = axes(2);
  // Element 2 follows node 1: its initial axes, and a quarter turn of the
  // node about x (matrices stored by columns, as TROT).
  double* t0 = reals("TROT_INI");
  ASSERT_NE(t0, nullptr);
  double* rot = reals("TNROT");
  ASSERT_NE(rot, nullptr);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) t0[9 + i + 3 * j] = before[i][j];
  const double quarter[9] = {1, 0, 0, 0, 0, -1, 0, 1, 0};
  for (int q = 0; q < 9; ++q) rot[q] = quarter[q];
  const int status = update();

  // The spring: end 2 relative to end 1, axes unchanged.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(per12("UL", 1)[i], 0.0);
    EXPECT_EQ(per12("UL", 1)[6 + i], spring[6 + i] + (i == 1 ? 0.1 : 0.0) - spring[i]);
  }
  EXPECT_EQ(axes(1), before);
  // Axes from node rotations: the initial axes times the node's rotation,
  // the length renewed.
  Rows turned{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) turned[i][j] += before[i][k] * quarter[k + 3 * j];
  EXPECT_EQ(axes(2), turned);
  EXPECT_NEAR(relpa(2)[0], std::sqrt(16 + 0.01), 1e-15);
  // Model code 6: left to its own routines.
  EXPECT_EQ(relpa(3)[0], 3.0);
  EXPECT_EQ(per12("UL", 3)[7], 0.25 + 0.1);
  EXPECT_EQ(axes(3), before);
  // Eccentric end 1: the chord runs from (0, 0.5, 0.2) to node 2.
  const P3 chord = {4, 0.1 - 0.5, -0.2};
  EXPECT_NEAR(relpa(4)[0], norm(chord), 1e-15);
  for (int j = 0; j < 3; ++j) EXPECT_NEAR(axes(4)[0][j], chord[j] / norm(chord), 1e-15);
  EXPECT_EQ(status, 0) << printed();
}

// (A beam's y axis of reference is the one its state turns into, whatever
// YLOC held before: the reference along the chord is that of a two-node
// spring, whose axes follow its chord and its YLOC.)
TEST_F(CorotatedUpdate, ElementFailuresNameTheElement) {
  struct Case {
    const char* name;
    int type;
    double length;  // the element's length before the update
    P3 yloc;
    std::vector<const char*> lines;
  };
  const Case cases[] = {
      {"length below 1e-10", 15, 0.5 * sp(1e-10), {0, 1, 0},
       {" Illegal element length detected  : XLEN = ", "Detected by routine -COTRAN-",
        " DUL1 : ", " strot: "}},
      {"y-axis reference along the chord", 491, 4.0, {2, 0, 0},
       {" Error in corotated element transformation.  Y-direction = "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model({{c.type, 0, {1, 2}}}, {{0, 0, 0}, {4, 0, 0}},
          {P3{1, 0, 0}, P3{0, 1, 0}, P3{0, 0, 1}});
    relpa(1)[0] = c.length;
    for (int j = 0; j < 3; ++j) reals("YLOC")[j] = c.yloc[j];
    EXPECT_EQ(dtgenc(), -1);
    const std::string out = printed();
    for (const char* line : c.lines) EXPECT_NE(out.find(line), std::string::npos) << line;
    const std::string tail =
        "     Element data error\n"
        "     Error in corotated element transformation\n"
        "     Element number =       1   Failure mode =   0\n"
        "     Detected by routine -DTGENC-\n"
        " Element Number :     101\n";
    EXPECT_NE(out.find(tail), std::string::npos) << out;
  }
}

// A node whose rotation increment exceeds 3.1416 rad cannot turn its
// rotation block: the run stops with the node's report after the element
// updates, and an element that fails first is the only one reported. The
// node blocks turn in the elements' loop when it runs on several threads:
// the report is the same with one thread and with eight.
TEST_F(CorotatedUpdate, NodeRotationTooLargeIsReportedAfterTheElements) {
  struct Case {
    const char* name;
    P3 yloc;             // element 1's y-axis reference
    bool element_fails;  // element 1 fails (y-axis along its chord)
  };
  const Case cases[] = {
      {"elements updated", {0, 1, 0}, false},
      {"element failing first", {2, 0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string reports[2];
    for (int run = 0; run < 2; ++run) {
      set_thread_count(run == 0 ? 1 : 8);
      // Element 1 a two-node spring (its axes from its YLOC), then a beam.
      model({{491, 0, {1, 2}}, {15, 0, {1, 2}}}, {{0, 0, 0}, {4, 0, 0}},
            {P3{1, 0, 0}, P3{0, 1, 0}, P3{0, 0, 1}});
      for (int j = 0; j < 3; ++j) reals("YLOC")[j] = c.yloc[j];
      // The node rotation blocks follow the nodes; node 2 turns by 3.2 rad
      // about z (beyond the largest increment).
      put("iDispMod", 1);
      reals("DU")[6 + 5] = 3.2;
      const int status = dtgenc();
      set_thread_count(0);
      reports[run] = printed();
      const std::string& out = reports[run];
      if (c.element_fails) {
        EXPECT_EQ(status, -1);
        EXPECT_EQ(out.find("INCREMENTAL ROTATIONS TOO LARGE"), std::string::npos) << out;
        EXPECT_EQ(out.find("*** Error for node:"), std::string::npos) << out;
      } else {
        EXPECT_GT(status, 0);
        EXPECT_NE(out.find(" *** ERROR RETURN FROM UpdateTrot"), std::string::npos) << out;
        EXPECT_NE(out.find("*** Error for node:"), std::string::npos) << out;
        EXPECT_NE(out.find("*** Error in DTGENC"), std::string::npos) << out;
      }
    }
    EXPECT_EQ(reports[1], reports[0]);
  }
}

// Both sets of node rotation blocks (the triads and the copy kept for the
// results) take each node's rotation increment, in blocks of nodes beside
// the elements' loop on several threads: the same blocks with one thread
// and with eight, each the node's turn about z.
TEST_F(CorotatedUpdate, BothSetsOfNodeBlocksTurnWithTheirNodes) {
  constexpr int kNodes = 81;  // more nodes than one block of the loop takes
  std::vector<ModelPoint> points;
  std::vector<ModelElement> elements;
  for (int n = 0; n < kNodes; ++n) points.push_back({4.0 * n, 0, 0});
  for (int n = 1; n < kNodes; ++n) elements.push_back({15, 0, {n, n + 1}});
  std::vector<double> blocks[2][2];
  for (int run = 0; run < 2; ++run) {
    set_thread_count(run == 0 ? 1 : 8);
    model(elements, points, {P3{1, 0, 0}, P3{0, 1, 0}, P3{0, 0, 1}});
    put("iDispMod", 1);
    const char* names[2] = {"TNROT", "TNROTMNT"};
    for (const char* name : names) {
      double* t = reals(name);
      ASSERT_NE(t, nullptr) << name;
      for (int n = 0; n < kNodes; ++n)
        for (int q = 0; q < 9; ++q) t[9 * n + q] = q % 4 == 0 ? 1.0 : 0.0;
    }
    for (int n = 0; n < kNodes; ++n) reals("DU")[6 * n + 5] = 0.01 * n;
    EXPECT_EQ(dtgenc(), 0) << printed();
    set_thread_count(0);
    for (int b = 0; b < 2; ++b) {
      const double* t = reals(names[b]);
      blocks[run][b].assign(t, t + 9 * kNodes);
      for (int n = 0; n < kNodes; ++n) {
        // Rows are the node's axes: x turned to (c, s, 0), y to (-s, c, 0).
        const double c = std::cos(0.01 * n), s = std::sin(0.01 * n);
        const double want[9] = {c, -s, 0, s, c, 0, 0, 0, 1};
        for (int q = 0; q < 9; ++q)
          EXPECT_NEAR(t[9 * n + q], want[q], 1e-15) << names[b] << " node " << n + 1;
      }
    }
  }
  EXPECT_EQ(blocks[1][0], blocks[0][0]);
  EXPECT_EQ(blocks[1][1], blocks[0][1]);
}

// A model with one linear dependency: its coefficients follow the geometry
// at the first iteration of a step only.
class CorotatedUpdateWithDependency : public CorotatedUpdate {
 protected:
  void adjust_sizes(ModelSizes& s) override {
    CorotatedUpdate::adjust_sizes(s);
    s.NLDP = 1, s.NCEQ = 1, s.NMMCEQ = 13;
  }
};

TEST_F(CorotatedUpdateWithDependency, CoefficientsAtTheFirstIterationOnly) {
  model({{15, 0, {1, 2}}}, {{0, 0, 0}, {4, 0, 0}, {1, 0, 0}},
        {P3{1, 0, 0}, P3{0, 1, 0}, P3{0, 0, 1}});
  const std::int32_t dependency[8] = {3, 1, 1, 0, 0, 0, 0, 0};
  for (int k = 0; k < 8; ++k) ints("MTCEQ")[k] = dependency[k];
  ints("MPMCEQ")[0] = 1, ints("MPMCEQ")[1] = 14;
  for (int iter : {1, 0}) {
    SCOPED_TRACE(iter);
    ASSERT_EQ(dtgenc(iter), 0) << printed();
    // Slave a quarter along the master: 0.75 of node A, 0.25 of node B.
    const double* ttcc = reals("TTCC");
    EXPECT_EQ(ttcc[1], iter == 0 ? 0.75 : 0.0);
    EXPECT_EQ(ttcc[7], iter == 0 ? 0.25 : 0.0);
  }
}

}  // namespace
}  // namespace zanto
