// The corotated update of a two-node element's local state: the rigid-body
// part of the iteration's increments leaves the totals, the element state
// turns into the axes of the deformed chord, and a failure (a length below
// 1e-10, an axis without length) is reported with the element's vectors and
// leaves them unchanged. Also the mid-span and translation-only variants
// and the relative end values of two-node springs.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "base/views.h"
#include "numerics/corotated_transformation.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using Six = std::array<double, 6>;

// The sixteen vectors of one element.
struct Element {
  Six dul1{}, dul2{}, ul1{}, ul2{}, dupl1{}, dupl2{}, upl1{}, upl2{};
  Six dfle1{}, dfle2{}, fle1{}, fle2{}, yso1{}, yso2{}, bso1{}, bso2{};
  bool operator==(const Element&) const = default;
};

void full(Element& e, double xlen, int& ierr) {
  COTRAN(e.dul1.data(), e.dul2.data(), e.ul1.data(), e.ul2.data(), e.dupl1.data(),
         e.dupl2.data(), e.upl1.data(), e.upl2.data(), e.dfle1.data(), e.dfle2.data(),
         e.fle1.data(), e.fle2.data(), e.yso1.data(), e.yso2.data(), e.bso1.data(),
         e.bso2.data(), xlen, 6, ierr);
}

void translation_only(Element& e, double xlen, int& ierr) {
  COTRAN_Translation(e.dul1.data(), e.dul2.data(), e.ul1.data(), e.ul2.data(), e.dupl1.data(),
                     e.dupl2.data(), e.upl1.data(), e.upl2.data(), e.dfle1.data(),
                     e.dfle2.data(), e.fle1.data(), e.fle2.data(), e.yso1.data(),
                     e.yso2.data(), e.bso1.data(), e.bso2.data(), xlen, 6, ierr);
}

class CorotatedTransformation : public TerminalTest {};

// The linear increments of a rigid turn by phi about the local z axis (end
// 2 moved sideways by L phi, both ends rotated by phi): no deformation
// remains, and a transverse end force P keeps its global direction, that is
// it has the components (P sin psi, P cos psi) in the axes of the new chord,
// psi = atan(phi).
TEST_F(CorotatedTransformation, RigidTurnLeavesNoDeformation) {
  const double l = 4.0, phi = 0.05, p = 1000.0;
  Element e;
  e.dul1 = {0, 0, 0, 0, 0, phi};
  e.dul2 = {0, l * phi, 0, 0, 0, phi};
  e.ul1 = e.dul1;
  e.ul2 = e.dul2;
  e.fle2 = {0, p, 0, 0, 0, 0};
  e.fle1 = {0, -p, 0, 0, 0, -p * l};
  e.yso2 = {10, 20, 30, 40, 50, 60};
  e.bso2 = {1, 2, 3, 4, 5, 6};
  int ierr = 9;
  full(e, l, ierr);
  ASSERT_EQ(ierr, 0);
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(e.ul1[i], 0.0, 1e-15) << i;
    EXPECT_NEAR(e.ul2[i], 0.0, 1e-15) << i;
  }
  const double psi = std::atan(phi);
  EXPECT_NEAR(e.fle2[0], p * std::sin(psi), 1e-9);
  EXPECT_NEAR(e.fle2[1], p * std::cos(psi), 1e-9);
  EXPECT_NEAR(e.fle1[5], -p * l, 1e-9);
  // The surfaces turn and lose their transverse force components.
  EXPECT_EQ(e.yso2[1], 0.0);
  EXPECT_EQ(e.yso2[2], 0.0);
  EXPECT_EQ(e.bso2[1], 0.0);
  EXPECT_EQ(e.bso2[2], 0.0);
  EXPECT_NEAR(e.yso2[0], 10 * std::cos(psi) + 20 * std::sin(psi), 1e-12);
  EXPECT_NEAR(e.yso2[5], 60.0, 1e-12);
  EXPECT_EQ(printed(), "");
}

// The elastic part of the increments stays: a rigid translation with an
// axial stretch and plastic end-2 transverse displacements.
TEST_F(CorotatedTransformation, ElasticAndPlasticPartsStay) {
  Element e;
  e.dul1 = {0.3, -0.2, 0.1, 0, 0, 0};
  e.dul2 = {0.3 + 0.01, -0.2, 0.1, 0, 0, 0};
  e.ul1 = e.dul1;
  e.ul2 = e.dul2;
  e.upl2 = {0, 0.004, -0.002, 0, 0, 0};
  int ierr = 0;
  full(e, 2.0, ierr);
  ASSERT_EQ(ierr, 0);
  for (double v : e.ul1) EXPECT_NEAR(v, 0.0, 1e-15);
  EXPECT_NEAR(e.ul2[0], 0.01, 1e-15);
  EXPECT_EQ(e.ul2[1], 0.004);
  EXPECT_EQ(e.ul2[2], -0.002);
}

TEST_F(CorotatedTransformation, FailuresReportAndChangeNothing) {
  struct Case {
    const char* name;
    double xlen;
    double dul7;  // axial increment of end 2
    const char* text;
  };
  const Case cases[] = {
      {"length below 1e-10", 0.999 * sp(1e-10), 0.0, " Illegal element length detected  : XLEN = "},
      {"chord folded onto end 1", 2.0, -2.0,
       " Error in corotated element transformation.  X-direction = "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Element e;
    e.dul1 = {0.5, 0, 0, 0.1, 0, 0};
    e.dul2 = {0.5 + c.dul7, 0, 0, 0.1, 0, 0};
    e.ul2 = {1, 2, 3, 4, 5, 6};
    e.fle1 = {7, 7, 7, 7, 7, 7};
    const Element before = e;
    int ierr = 0;
    full(e, c.xlen, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_TRUE(e == before);
    const std::string out = printed();
    EXPECT_NE(out.find(c.text), std::string::npos) << out;
    EXPECT_NE(out.find("Detected by routine -COTRAN-"), std::string::npos) << out;
    std::size_t at = 0;
    for (const char* label : {" DUL1 : ", " DUL2 : ", " ULE1 : ", " ULE2 : ", " DUPL1: ",
                              " DUPL2: ", " UPLE1: ", " UPLE2: ", " DFLE1: ", " DFLE2: ",
                              " FLE1 : ", " FLE2 : ", " YSO1 : ", " YSO2 : ", " BSO1 : ",
                              " BSO2 : ", " XLEN : ", " strot: "}) {
      at = out.find(std::string("\n") + label, at);
      EXPECT_NE(at, std::string::npos) << label;
    }
  }
  // Exactly 1e-10 (single precision) is a length.
  Element e;
  int ierr = 0;
  full(e, sp(1e-10), ierr);
  EXPECT_EQ(ierr, 0);
  printed();
}

// Translation only: the rotations of the displacement totals are neither
// reduced nor turned, and the axial end-2 value is not restored.
TEST_F(CorotatedTransformation, TranslationOnlyKeepsRotations) {
  const double l = 3.0, phi = 0.02;
  Element e;
  e.dul2 = {0, l * std::tan(phi), 0, 0, 0, phi};
  e.ul1 = {0, 0, 0, 0.1, 0.2, 0.3};
  e.ul2 = {0.05, l * std::tan(phi), 0, 0.4, 0.5, 0.6 + phi};
  e.upl2 = {0, 0.001, 0.002, 0, 0, 0};
  int ierr = 0;
  translation_only(e, l, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(e.ul1[3], 0.1);
  EXPECT_EQ(e.ul2[5], 0.6 + phi);
  EXPECT_EQ(e.ul2[1], 0.001);
  EXPECT_EQ(e.ul2[2], 0.002);
  // The axial total turned with the chord, not put back.
  const double c = std::cos(phi), s = std::sin(phi);
  EXPECT_NEAR(e.ul2[0], 0.05 * c + l * std::tan(phi) * s, 1e-15);
}

// The whole element of a beam with a mid-span point: half the chord's
// transverse end-2 displacement goes to the mid-span point, whose total
// follows the rigid motion.
TEST_F(CorotatedTransformation, MidSpanTakesHalfTheChordDisplacement) {
  const double l = 6.0, phi = 0.03;
  Element e;
  e.dul1 = {0.2, 0.1, 0, 0, 0, 0};
  e.dul2 = {0.2, 0.1 + l * phi, 0, 0, 0, 0};
  e.ul1 = e.dul1;
  e.ul2 = e.dul2;
  Six dmid = {0.2, 0.1 + 0.5 * l * phi, 0, 0, 0, 0};
  Six tmid = dmid;
  int ierr = 0;
  COTRAN_MidSpan(e.dul1.data(), e.dul2.data(), e.ul1.data(), e.ul2.data(), e.dupl1.data(),
                 e.dupl2.data(), e.upl1.data(), e.upl2.data(), e.dfle1.data(), e.dfle2.data(),
                 e.fle1.data(), e.fle2.data(), e.yso1.data(), e.yso2.data(), e.bso1.data(),
                 e.bso2.data(), dmid.data(), tmid.data(), l, 6, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(e.ul2[1], 0.0);
  EXPECT_EQ(e.ul2[2], 0.0);
  EXPECT_NEAR(tmid[1], 0.0, 1e-15);
  EXPECT_NEAR(dmid[0], 0.0, 1e-15);
  EXPECT_NEAR(dmid[1], 0.5 * l * phi, 1e-15);
  // The axial components are the totals turned into the new axes.
  const double along = l * phi * phi / std::sqrt(1 + phi * phi);
  EXPECT_NEAR(e.ul2[0], along, 1e-15);
  EXPECT_NEAR(tmid[0], 0.5 * along, 1e-15);
  // The end rotations are what is left of the chord's turn.
  EXPECT_NEAR(e.ul2[5], -phi, 1e-15);
  EXPECT_NEAR(tmid[5], -phi, 1e-15);
}

// The exact update of a whole element, with the axial row of a bar of
// stiffness EA / L (row 7: -EA / L at u1, EA / L at u7).
void exact(Element& e, double xlen, const double* chord, int& ierr) {
  const double ea = 2.0e9;
  std::array<double, 12> row{};
  row[0] = -ea / xlen;
  row[6] = ea / xlen;
  CorotatedChord c;
  c.chord = chord;
  c.axial_row = row.data();
  COTRAN(e.dul1.data(), e.dul2.data(), e.ul1.data(), e.ul2.data(), e.dupl1.data(),
         e.dupl2.data(), e.upl1.data(), e.upl2.data(), e.dfle1.data(), e.dfle2.data(),
         e.fle1.data(), e.fle2.data(), e.yso1.data(), e.yso2.data(), e.bso1.data(),
         e.bso2.data(), xlen, c, 6, ierr);
}

// A rigid turn, however large, in the exact update: the end rotations keep
// nothing of it, the axial total and force keep their values (an axial
// force N with the shear V of end 2 does not take V sin psi on turning),
// and the shear turns with the forces.
TEST_F(CorotatedTransformation, ExactUpdateTakesARigidTurnWhole) {
  const double l = 4.0, n = -3.0e5, v = 2.0e3;
  for (const double psi : {0.05, 0.4, 1.2}) {
    SCOPED_TRACE(psi);
    Element e;
    const double c = std::cos(psi), s = std::sin(psi);
    e.dul1 = {0, 0, 0, 0, 0, psi};
    e.dul2 = {l * (c - 1.0), l * s, 0, 0, 0, psi};
    e.ul1 = e.dul1;
    e.ul2 = e.dul2;
    e.ul2[0] += 0.001;  // an axial total from before
    e.fle1 = {-n, -v, 0, 0, 0, 0};
    e.fle2 = {n, v, 0, 0, 0, -v * l};
    // The force increment of the linear increments, as the iteration formed it.
    e.dfle2[0] = 2.0e9 / l * e.dul2[0];
    e.fle2[0] += e.dfle2[0];
    e.fle1[0] -= e.dfle2[0];
    int ierr = 9;
    exact(e, l, nullptr, ierr);
    ASSERT_EQ(ierr, 0);
    for (int i = 3; i < 6; ++i) {
      EXPECT_NEAR(e.ul1[i], 0.0, 1e-14) << i;
      EXPECT_NEAR(e.ul2[i], 0.0, 1e-14) << i;
    }
    EXPECT_NEAR(e.ul2[0], 0.001, 1e-14);
    EXPECT_NEAR(e.fle2[0], n, 1e-6);
    EXPECT_NEAR(e.fle1[0], -n, 1e-6);
    EXPECT_NEAR(e.fle2[1], v * c - (n + e.dfle2[0]) * s, 1e-6);
  }
}

// A hinge turned through a large plastic rotation p about local z at end 2
// (totals and plastic totals alike, no elastic part), then an iteration
// that turns the element rigidly out of its plane by b about local y.
// A rigid turn deforms nothing: the elastic end rotations (totals less
// plastic) stay zero, and the plastic rotation, a rotation of the node
// relative to the element axes, turns with them and keeps its values
// (0, 0, p). (Taken for a vector fixed in space, it would come out as
// (-p sin b, 0, p cos b): a hinge about z turned into one about x.)
TEST_F(CorotatedTransformation, ExactUpdateCarriesThePlasticRotationWithTheAxes) {
  const double l = 6.0, p = 1.1;
  for (const double b : {1e-4, 0.05, 0.3}) {
    SCOPED_TRACE(b);
    Element e;
    const double c = std::cos(b), s = std::sin(b);
    e.dul1 = {0, 0, 0, 0, b, 0};
    e.dul2 = {l * (c - 1.0), 0, -l * s, 0, b, 0};
    e.ul1 = e.dul1;
    e.ul2 = e.dul2;
    e.ul2[5] += p;
    e.upl2 = {0, 0, 0, 0, 0, p};
    int ierr = 9;
    exact(e, l, nullptr, ierr);
    ASSERT_EQ(ierr, 0);
    for (int i = 3; i < 6; ++i) {
      EXPECT_NEAR(e.ul1[i] - e.upl1[i], 0.0, 1e-14) << i;
      EXPECT_NEAR(e.ul2[i] - e.upl2[i], 0.0, 1e-14) << i;
    }
    EXPECT_NEAR(e.upl2[3], 0.0, 1e-14);
    EXPECT_NEAR(e.upl2[4], 0.0, 1e-14);
    EXPECT_NEAR(e.upl2[5], p, 1e-14);
  }
}

// Rotation vectors turning vectors by Rodrigues' formula, and the rotation
// vector of a rotation given by how it turns the unit vectors (angle from
// the trace, axis from the skew part), written here apart from the update.
using V3 = std::array<double, 3>;
V3 rodrigues(const V3& w, const V3& v) {
  const double t = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
  if (t == 0.0) return v;
  const V3 k = {w[0] / t, w[1] / t, w[2] / t};
  const double kv = k[0] * v[0] + k[1] * v[1] + k[2] * v[2];
  const V3 x = {k[1] * v[2] - k[2] * v[1], k[2] * v[0] - k[0] * v[2], k[0] * v[1] - k[1] * v[0]};
  V3 out;
  for (int i = 0; i < 3; ++i)
    out[i] = v[i] * std::cos(t) + x[i] * std::sin(t) + k[i] * kv * (1.0 - std::cos(t));
  return out;
}
// The end rotation theta of an element end as a rotation: expect_turns_as
// checks that R(theta) turns the three unit vectors as `turn` does.
template <class Turn>
void expect_turns_as(const double* theta, Turn turn, double tol) {
  const V3 th = {theta[0], theta[1], theta[2]};
  for (int j = 0; j < 3; ++j) {
    V3 e{};
    e[j] = 1.0;
    const V3 a = rodrigues(th, e), b = turn(e);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], tol) << "axis " << j << " row " << i;
  }
}

// A bent element (end 2 turned by b about local y against its chord, end 1
// by a about z) turned as a rigid body by finite rotations about every kind
// of axis: across the bending (a spin about z), along the chord (a twist),
// and skew. Nodes and axes turn alike, so the end rotations relative to the
// axes keep their values whatever the angle: the element keeps its
// deformation and, formed from it, its forces.
TEST_F(CorotatedTransformation, ExactUpdateKeepsTheBendingOfARigidlyTurnedElement) {
  const double l = 5.0, a = 0.01, b = 0.02;
  const V3 axes[] = {{0, 0, 1}, {1, 0, 0}, {1.0 / 3, 2.0 / 3, 2.0 / 3}};
  for (const V3& k : axes) {
    for (const double psi : {0.05, 0.5, 1.5}) {
      SCOPED_TRACE(std::to_string(k[0]) + " " + std::to_string(psi));
      const V3 w = {psi * k[0], psi * k[1], psi * k[2]};
      const V3 end2 = rodrigues(w, V3{l, 0, 0});
      Element e;
      e.dul1 = {0, 0, 0, w[0], w[1], w[2]};
      e.dul2 = {end2[0] - l, end2[1], end2[2], w[0], w[1], w[2]};
      e.ul1 = {0, 0, 0, 0, 0, a};
      e.ul2 = {1e-4, 0, 0, 0, b, 0};
      for (int i = 0; i < 6; ++i) e.ul1[i] += e.dul1[i], e.ul2[i] += e.dul2[i];
      int ierr = 9;
      exact(e, l, nullptr, ierr);
      ASSERT_EQ(ierr, 0);
      EXPECT_NEAR(e.ul1[3], 0.0, 1e-13);
      EXPECT_NEAR(e.ul1[4], 0.0, 1e-13);
      EXPECT_NEAR(e.ul1[5], a, 1e-13);
      EXPECT_NEAR(e.ul2[3], 0.0, 1e-13);
      EXPECT_NEAR(e.ul2[4], b, 1e-13);
      EXPECT_NEAR(e.ul2[5], 0.0, 1e-13);
      EXPECT_NEAR(e.ul2[0], 1e-4, 1e-12);
    }
  }
}

// The end of an element whose axes stay (end 1 and the chord at rest)
// turned by a sequence of finite rotations about different axes: its end
// rotation is that of the whole sequence, R(w3) R(w2) R(w1) composed as
// rotations, not the sum of the vectors (which for 0.3 about y then 0.3
// about z is off by about a twist of 0.045).
TEST_F(CorotatedTransformation, ExactUpdateComposesFiniteEndRotations) {
  const double l = 4.0;
  const V3 steps[] = {{0, 0.3, 0}, {0, 0, 0.3}, {-0.2, 0.1, 0.25}};
  Element e;
  std::vector<V3> done;
  for (const V3& w : steps) {
    e.dul1 = {};
    e.dul2 = {0, 0, 0, w[0], w[1], w[2]};
    for (int i = 0; i < 6; ++i) e.ul2[i] += e.dul2[i];
    int ierr = 9;
    exact(e, l, nullptr, ierr);
    ASSERT_EQ(ierr, 0);
    done.push_back(w);
    expect_turns_as(
        &e.ul2[3],
        [&](V3 v) {
          for (const V3& d : done) v = rodrigues(d, v);
          return v;
        },
        1e-13);
    for (int i = 3; i < 6; ++i) EXPECT_NEAR(e.ul1[i], 0.0, 1e-15) << i;
  }
  // Beyond half a turn (an end whose node turns on against its element, as
  // at a released end): the end rotation goes on to 5 rad, 0.5 rad a time,
  // instead of jumping back by a whole turn when it passes pi.
  Element f;
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE(k);
    f.dul1 = {};
    f.dul2 = {0, 0, 0, 0, 0, 0.5};
    f.ul2[5] += 0.5;
    int ierr = 9;
    exact(f, l, nullptr, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_NEAR(f.ul2[5], 0.5 * k, 1e-12);
    EXPECT_NEAR(f.ul2[3], 0.0, 1e-15);
    EXPECT_NEAR(f.ul2[4], 0.0, 1e-15);
  }
}

// The axial force of a stretch depends on the length reached, not on the
// increments: EA ln(L' / L0), the same in one increment as in ten; and the
// chord that the caller measured sets the new axes and the length. End 2
// moves to the same place relative to end 1, (L0 + 0.05, 0.2), in one or in
// ten increments, each given in the axes of the chord before it.
TEST_F(CorotatedTransformation, ExactAxialForceDependsOnTheLengthReached) {
  const double l0 = 5.0, ea = 2.0e9;
  const double end[2] = {l0 + 0.05, 0.2};
  const double reached = std::hypot(end[0], end[1]);
  for (const int parts : {1, 10}) {
    SCOPED_TRACE(parts);
    double l = l0, n = 0.0, phi = 0.0;  // length, force, direction of the chord
    double at[2] = {l0, 0.0};
    for (int k = 1; k <= parts; ++k) {
      const double next[2] = {l0 + (end[0] - l0) * k / parts, end[1] * k / parts};
      const double c = std::cos(phi), s = std::sin(phi);
      const double step[2] = {next[0] - at[0], next[1] - at[1]};
      const double chord[3] = {c * next[0] + s * next[1], -s * next[0] + c * next[1], 0.0};
      // Both ends turn with the chord: the bar stays straight.
      const double turn = std::atan2(chord[1], chord[0]);
      Element e;
      e.dul1 = {0, 0, 0, 0, 0, turn};
      e.dul2 = {c * step[0] + s * step[1], -s * step[0] + c * step[1], 0, 0, 0, turn};
      e.dfle2[0] = ea / l * e.dul2[0];
      e.fle2[0] = n + e.dfle2[0];
      e.fle1[0] = -e.fle2[0];
      int ierr = 0;
      exact(e, l, chord, ierr);
      ASSERT_EQ(ierr, 0);
      n = e.fle2[0];
      EXPECT_EQ(e.fle1[0], -n);
      // The new axis lies along the chord.
      EXPECT_NEAR(e.ul2[1], 0.0, 1e-15);
      l = std::hypot(chord[0], chord[1]);
      phi = std::atan2(next[1], next[0]);
      at[0] = next[0], at[1] = next[1];
    }
    EXPECT_NEAR(l, reached, 1e-12);
    EXPECT_NEAR(n, ea * std::log(reached / l0), 1e-9 * ea);
  }
}

// Rotation vector of a rotation matrix m (rows), angle below half a turn:
// angle from the trace, axis from the skew part.
V3 rotation_vector(const std::array<V3, 3>& m) {
  const V3 w = {0.5 * (m[2][1] - m[1][2]), 0.5 * (m[0][2] - m[2][0]), 0.5 * (m[1][0] - m[0][1])};
  const double s = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
  const double angle = std::atan2(s, 0.5 * (m[0][0] + m[1][1] + m[2][2] - 1.0));
  const double f = s > 0.0 ? angle / s : 1.0;
  return {w[0] * f, w[1] * f, w[2] * f};
}
double dot(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
V3 unit(V3 v) {
  const double n = std::sqrt(dot(v, v));
  for (double& c : v) c /= n;
  return v;
}
V3 cross3(const V3& a, const V3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// A beam's nodes moved and turned through a path of small steps (node
// turns of 1e-3 to 5e-2 rad a step about skew axes, the chord swinging
// sideways), once as they are and once with the whole element turned
// rigidly besides, step by step about a skew axis. Each step hands the
// update the increments in the old element axes, as the assembly does.
// The end rotations it carries are checked against those read directly
// from the node triads and the element axes: the rotation of each node's
// triad relative to the axes (x along the chord, y the old y axis turned
// with node 1 and squared to the chord), as a rotation vector in the axes.
// To first order this is phi_node - phi_chord; the rigid turn must change
// nothing. A plastic rotation that does not flow keeps its values. The
// same for the whole element of a beam with a mid-span point, whose
// mid-span rotation is that of its own triad against the axes.
TEST_F(CorotatedTransformation, ExactEndRotationsAreThoseOfTheNodeTriadsAgainstTheAxes) {
  const double l = 5.0;
  const int steps = 8;
  for (const bool with_mid : {false, true}) {
  SCOPED_TRACE(with_mid ? "mid-span point" : "two nodes");
  struct Case {
    double scale;  // node turns a step, in rad about
    double spin;   // rigid turn a step
  };
  for (const Case c : {Case{1e-3, 0.0}, Case{1e-3, 0.02}, Case{1e-2, 0.0}, Case{1e-2, 0.02},
                       Case{5e-2, 0.0}, Case{5e-2, 0.02}, Case{5e-2, 0.3}}) {
    SCOPED_TRACE(std::to_string(c.scale) + " spin " + std::to_string(c.spin));
    const V3 g1 = {0.4 * c.scale, -0.6 * c.scale, 1.0 * c.scale};
    const V3 g2 = {-0.5 * c.scale, 1.0 * c.scale, -0.3 * c.scale};
    const V3 u1 = {0.01 * c.scale * l, 0.2 * c.scale * l, -0.1 * c.scale * l};
    const V3 u2 = {-0.02 * c.scale * l, 0.9 * c.scale * l, 0.5 * c.scale * l};
    const V3 gm = {0.3 * c.scale, 0.8 * c.scale, 0.6 * c.scale};
    const V3 um = {0.01 * c.scale * l, 0.7 * c.scale * l, 0.1 * c.scale * l};
    const V3 spin_axis = unit(V3{0.3, -0.5, 0.8});
    // End 2 starts with a plastic rotation (its node triad turned by it).
    const Six p2 = {0, 0, 0, 0.0, 0.003, -0.002};
    // State k: nodes at x1, x2 with triads n1, n2 (columns), then turned by
    // k * spin about spin_axis.
    const auto state = [&](int k, std::array<V3, 3>& x, std::array<std::array<V3, 3>, 3>& n) {
      const V3 om = {spin_axis[0] * c.spin * k, spin_axis[1] * c.spin * k,
                     spin_axis[2] * c.spin * k};
      x[0] = {u1[0] * k, u1[1] * k, u1[2] * k};
      x[1] = {l + u2[0] * k, u2[1] * k, u2[2] * k};
      x[2] = {0.5 * l + um[0] * k, um[1] * k, um[2] * k};
      for (int j = 0; j < 3; ++j) {
        V3 a{}, b{}, m{};
        a[j] = 1.0, b[j] = 1.0, m[j] = 1.0;
        b = rodrigues(V3{p2[3], p2[4], p2[5]}, b);
        for (int s = 0; s < k; ++s) a = rodrigues(g1, a), b = rodrigues(g2, b), m = rodrigues(gm, m);
        n[0][j] = rodrigues(om, a), n[1][j] = rodrigues(om, b), n[2][j] = rodrigues(om, m);
      }
      for (V3& xi : x) xi = rodrigues(om, xi);
    };
    std::array<V3, 3> axes = {V3{1, 0, 0}, V3{0, 1, 0}, V3{0, 0, 1}};
    std::array<V3, 3> x0, x1;
    std::array<std::array<V3, 3>, 3> n0, n1;
    state(0, x0, n0);
    Element e;
    e.upl2 = p2;
    e.ul2 = p2;
    double xlen = l;
    Six dmid{}, tmid{};
    for (int k = 1; k <= steps; ++k) {
      SCOPED_TRACE(k);
      state(k, x1, n1);
      // The node turns of the step as rotation vectors (global), and all
      // increments in the old element axes.
      Six* du[3] = {&e.dul1, &e.dul2, &dmid};
      V3 turn1{};
      for (int i = 0; i < 3; ++i) {
        std::array<V3, 3> m{};  // n1 n0^T
        for (int r = 0; r < 3; ++r)
          for (int q = 0; q < 3; ++q)
            for (int j = 0; j < 3; ++j) m[r][q] += n1[i][j][r] * n0[i][j][q];
        const V3 g = rotation_vector(m);
        if (i == 0) turn1 = g;
        for (int r = 0; r < 3; ++r) {
          (*du[i])[r] = dot(axes[r], V3{x1[i][0] - x0[i][0], x1[i][1] - x0[i][1],
                                        x1[i][2] - x0[i][2]});
          (*du[i])[3 + r] = dot(axes[r], g);
        }
      }
      for (int i = 0; i < 6; ++i)
        e.ul1[i] += e.dul1[i], e.ul2[i] += e.dul2[i], tmid[i] += dmid[i];
      const V3 cg = {x1[1][0] - x1[0][0], x1[1][1] - x1[0][1], x1[1][2] - x1[0][2]};
      const V3 mg = {x1[2][0] - x1[0][0], x1[2][1] - x1[0][1], x1[2][2] - x1[0][2]};
      const double chord[3] = {dot(axes[0], cg), dot(axes[1], cg), dot(axes[2], cg)};
      const double half[3] = {dot(axes[0], mg), dot(axes[1], mg), dot(axes[2], mg)};
      int ierr = 9;
      if (with_mid) {
        CorotatedChord whole;
        whole.chord = chord;
        whole.mid_chord = half;
        COTRAN_MidSpan(e.dul1.data(), e.dul2.data(), e.ul1.data(), e.ul2.data(),
                       e.dupl1.data(), e.dupl2.data(), e.upl1.data(), e.upl2.data(),
                       e.dfle1.data(), e.dfle2.data(), e.fle1.data(), e.fle2.data(),
                       e.yso1.data(), e.yso2.data(), e.bso1.data(), e.bso2.data(), dmid.data(),
                       tmid.data(), xlen, whole, 6, ierr);
      } else {
        exact(e, xlen, chord, ierr);
      }
      ASSERT_EQ(ierr, 0);
      // The new axes, read from the chord and node 1.
      const V3 ex = unit(cg);
      const V3 ez = unit(cross3(ex, rodrigues(turn1, axes[1])));
      axes = {ex, cross3(ez, ex), ez};
      xlen = std::sqrt(dot(cg, cg));
      const Six* ul[3] = {&e.ul1, &e.ul2, &tmid};
      for (int i = 0; i < (with_mid ? 3 : 2); ++i) {
        SCOPED_TRACE(i + 1);
        std::array<V3, 3> m{};  // the node triad in the axes
        for (int r = 0; r < 3; ++r)
          for (int j = 0; j < 3; ++j) m[r][j] = dot(axes[r], n1[i][j]);
        const V3 theta = rotation_vector(m);
        for (int r = 0; r < 3; ++r)
          EXPECT_NEAR((*ul[i])[3 + r], theta[r], 1e-12 + 1e-9 * c.scale) << r;
      }
      for (int r = 3; r < 6; ++r) EXPECT_EQ(e.upl2[r], p2[r]);
      x0 = x1, n0 = n1;
    }
  }
  }
}

TEST(RelativeSpringValues, EndTwoRelativeToEndOne) {
  struct Case {
    int type;
    int count;
  };
  for (const Case c : {Case{49, 6}, Case{491, 3}, Case{496, 3}, Case{498, 0}, Case{15, 0}}) {
    SCOPED_TRACE(c.type);
    std::array<double, 12> ul = {1, 2, 3, 4, 5, 6, 10, 20, 30, 40, 50, 60};
    const auto before = ul;
    RELUL(ul.data(), c.type);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(ul[i], i < c.count ? 0.0 : before[i]) << i;
      EXPECT_EQ(ul[6 + i], i < c.count ? before[6 + i] - before[i] : before[6 + i]) << i;
    }
  }
}

}  // namespace
}  // namespace zanto
