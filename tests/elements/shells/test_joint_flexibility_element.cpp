// The joint-flexibility element: the checks before its matrix, the build at
// the first step and the recall and re-orientation at later steps, and its
// nodal forces for the geometry update.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "elements/shells/classic_shells.h"
#include "elements/shells/joint/influence_tables.h"
#include "elements/shells/joint_flexibility.h"
#include "support/print_file.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using D = std::vector<double>;

// Joint node 1 at the origin, chord element 1 from node 1 to node 2 on the
// global x axis, key node 3 at (0, 0, 2) on the chord surface; element 2 is
// the joint element (1, 3) of one brace and one curve. Chord D 4, T 0.1,
// E 1000; the brace: x0 0, phi0 0, beta 0.5, d/t 40, theta 0.
struct FlexJoint {
  I mshpar = {2, 1, 1}, mnpc = {1, 2, 1, 3}, mpmnpc = {1, 3, 5}, mchelm = {1, 1, 1};
  I mpbrda = {1}, mbrgrp = {1}, mpesel = {1, 1, 145};
  D tcoord = {0, 0, 0, 10, 0, 0, 0, 0, 2};
  D brdata = {0, 0, 0.5, 40, 0}, shedat = {4, 0.1, 1000, 0.3};
  D eskel = D(144, 0.0), ek = D(144, 0.0);
  std::vector<std::int32_t> area = std::vector<std::int32_t>(200000, 0);
  int ndof = 0;
  int el03st(int step, int recall, int lpu) {
    int ierr = 0, trace = 0;
    auto* rw = reinterpret_cast<double*>(area.data());
    EL03ST(2, 1, 3, 2, mshpar.data(), mnpc.data(), mpmnpc.data(), tcoord.data(), brdata.data(),
           mpbrda.data(), mbrgrp.data(), shedat.data(), mchelm.data(), eskel.data(),
           mpesel.data(), 1, area.data(), rw, rw, static_cast<int>(area.size() / 2), step,
           recall, trace, 0, ek.data(), ndof, lpu, ierr);
    return ierr;
  }
};

// A = Q = 2 at zero distance and angle, else 0; B = 0 (each footprint point
// a spring of its own; see the library's tests).
std::unique_ptr<InfluenceTables> element_spring_tables() {
  auto t = std::make_unique<InfluenceTables>();
  for (int i = 0; i < 8; ++i) t->a[i] = t->q[i] = 2.0f;
  return t;
}

TEST(JointFlexibilityElement, RefusalsBeforeTheMatrix) {
  TemporaryPrintFile print("el03st");
  struct Case {
    const char* what;
    void (*change)(FlexJoint&);
    int step;
    std::string expected;
  };
  const Case cases[] = {
      {"step 0", [](FlexJoint&) {}, 0, " *** STEP NUMBER = 0 **\n"},
      {"one node short of the curves", [](FlexJoint& j) { j.mshpar[2] = 2; }, 1,
       "*** ERROR IN EL03ST ***\nCALCULATED NENOD AND NENOD FROM MPMNPC NOT EQUAL:\n"
       "ITEST  =          2\nNENOD  =          3\n"},
      {"chord not at the centre node", [](FlexJoint& j) { j.mnpc[0] = 4; }, 1,
       "*** ERROR IN EL03ST ***\nCHORD CENTER NODE MIS-MATCH WITH NODES OF CHORD-ELEM:\n"
       "CHORD CENTER NODE       =          1\nNODE 1 OF CHORD ELEMENT =          4\n"
       "NODE 2 OF CHORD ELEMENT =          2\n"},
      {"element missing from MSHPAR", [](FlexJoint& j) { j.mshpar[0] = 7; }, 1,
       "*** ERROR IN EL03ST ***\nELEMENT IS NOT A JOINT ELEMENT OF MSHPAR:         2\n"},
  };
  for (const Case& c : cases) {
    FlexJoint j;
    c.change(j);
    EXPECT_EQ(j.el03st(c.step, 0, kUnitPrint), 1) << c.what;
    EXPECT_EQ(print.text(), c.expected) << c.what;
  }
  // The far chord node on the centre node leaves no triad; so does a first
  // key node on the chord axis. The stored matrix is recalled at step 2.
  for (const D& moved : {D{0, 0, 0, 0, 0, 0, 0, 0, 2}, D{0, 0, 0, 10, 0, 0, 5, 0, 0}}) {
    FlexJoint j;
    j.tcoord = moved;
    EXPECT_EQ(j.el03st(2, 0, kUnitPrint), 1);
    const std::string printed = print.text();
    EXPECT_NE(printed.find(" **** ERROR IN TRAFLX*******\n"), std::string::npos) << printed;
  }
}

TEST(JointFlexibilityElement, FirstStepNeedsTheInfluenceTables) {
  TemporaryPrintFile print("el03st_tables");
  ASSERT_EQ(influence_tables(), nullptr);
  FlexJoint j;
  EXPECT_EQ(j.el03st(1, 0, kUnitPrint), 1);
  EXPECT_NE(print.text().find("joint influence tables are not available in this build"),
            std::string::npos);
  // A recalled matrix needs no tables.
  EXPECT_EQ(j.el03st(1, 1, kUnitPrint), 0);
  EXPECT_EQ(j.ndof, 12);
}

TEST(JointFlexibilityElement, BuiltOnceThenTurnedWithTheChord) {
  auto tables = element_spring_tables();
  install_influence_tables(tables.get());
  FlexJoint j;
  ASSERT_EQ(j.el03st(1, 0, 0), 0);
  install_influence_tables(nullptr);
  EXPECT_EQ(j.ndof, 12);
  // The joint frame is the global frame here, so the element matrix is the
  // stored local one: axial stiffness 12 points x (E R)/2 = 12000 between
  // the centre's and the key node's z translations (dofs 3 and 9).
  EXPECT_EQ(j.ek, j.eskel);
  EXPECT_NEAR(j.ek[2 + 12 * 2], 12000.0, 1e-6);
  EXPECT_NEAR(j.ek[2 + 12 * 8], -12000.0, 1e-6);
  const D local = j.eskel;

  // Later step: the chord turned to the global y axis. Joint frame rows:
  // x = (0, 1, 0), z towards the key node = (0, 0, 1), y = z cross x =
  // (-1, 0, 0). The centre node's freedoms become global through G^T K G,
  // G the identity with T on the two centre triples.
  j.tcoord[3] = 0;
  j.tcoord[4] = 10;
  ASSERT_EQ(j.el03st(2, 0, 0), 0);
  const double t[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
  auto g = [&](int i, int k) {  // G(i, k), 0-based
    if (i < 6 && k < 6) return (i / 3 == k / 3) ? t[i % 3][k % 3] : 0.0;
    return i == k ? 1.0 : 0.0;
  };
  for (int a = 0; a < 12; ++a)
    for (int b = 0; b < 12; ++b) {
      double want = 0.0;
      for (int p = 0; p < 12; ++p)
        for (int q = 0; q < 12; ++q) want += g(p, a) * local[p + 12 * q] * g(q, b);
      EXPECT_NEAR(j.ek[a + 12 * b], want, 1e-9) << a << "," << b;
      if (a >= 6 && b >= 6) {
        EXPECT_EQ(j.ek[a + 12 * b], local[a + 12 * b]);
      }
    }
  EXPECT_EQ(j.eskel, local);  // the stored matrix stays local
}

// The force recovery on the joint of the element tests, its matrix stored.
struct FlexRecovery {
  FlexJoint j;
  I mnt = {0, 0, 0};
  D trot, u = D(18, 0.0), vec = D(12, 0.0);
  int run(int lpu) {
    int ierr = 0;
    SHEL02(3, 2, 2, 1, j.mpesel.data(), j.mpmnpc.data(), j.mnpc.data(), j.mshpar.data(),
           j.tcoord.data(), j.eskel.data(), vec.data(), j.mchelm.data(), mnt.data(),
           trot.data(), u.data(), lpu, ierr);
    return ierr;
  }
};

TEST(JointFlexibilityElement, NodalForcesFromTheStoredMatrix) {
  auto tables = element_spring_tables();
  install_influence_tables(tables.get());
  FlexRecovery r;
  ASSERT_EQ(r.j.el03st(1, 0, 0), 0);
  install_influence_tables(nullptr);
  // The key node 1 mm out along z: a pair of 12 N forces (k = 12000).
  r.u[14] = 0.001;
  ASSERT_EQ(r.run(0), 0);
  EXPECT_NEAR(r.vec[2], -12.0, 1e-9);
  EXPECT_NEAR(r.vec[8], 12.0, 1e-9);
  // The key node with a nodal rotation whose third axis is -y: a node
  // displacement of -1 mm along y is the same 1 mm along the element's z,
  // and the key node's force (12 N along that axis) comes back along -y.
  r.mnt[2] = 1;
  r.trot = {1, 0, 0, 0, 0, -1, 0, 1, 0};  // rows (1,0,0), (0,0,1), (0,-1,0)
  r.u[14] = 0.0;
  r.u[13] = -0.001;
  r.vec.assign(12, 0.0);
  ASSERT_EQ(r.run(0), 0);
  EXPECT_NEAR(r.vec[2], -12.0, 1e-9);
  EXPECT_NEAR(r.vec[6], 0.0, 1e-9);
  EXPECT_NEAR(r.vec[7], -12.0, 1e-9);
  EXPECT_NEAR(r.vec[8], 0.0, 1e-9);
}

TEST(JointFlexibilityElement, ForceRecoveryTakesAtMostTwelveCurves) {
  TemporaryPrintFile print("shel02");
  for (int ncurv : {12, 13}) {
    // Centre node 1, chord to node 2, key nodes 3.. on a ring about x.
    const int nenod = ncurv + 1, ndof = 6 * nenod;
    FlexRecovery r;
    r.j.mshpar = {2, ncurv, ncurv};
    r.j.mnpc = {1, 2, 1};
    r.j.tcoord = {0, 0, 0, 10, 0, 0};
    for (int c = 1; c <= ncurv; ++c) {
      r.j.mnpc.push_back(2 + c);
      r.j.tcoord.insert(r.j.tcoord.end(), {0.1 * c, std::sin(0.4 * c), std::cos(0.4 * c)});
    }
    r.j.mpmnpc = {1, 3, 3 + nenod};
    r.j.eskel.assign(ndof * ndof, 0.0);
    for (int d = 0; d < ndof; ++d) r.j.eskel[d + ndof * d] = 1.0;
    r.mnt.assign(2 + ncurv, 0);
    r.u.assign(6 * (2 + ncurv), 0.0);
    r.u[6 * 2 + 4] = 0.5;  // the first key node's rotation about y
    r.vec.assign(ndof, 0.0);
    const int ierr = r.run(kUnitPrint);
    if (ncurv == 12) {
      EXPECT_EQ(ierr, 0);
      EXPECT_EQ(print.text(), "");
      EXPECT_NEAR(r.vec[6 + 4], 0.5, 1e-15);  // the unit matrix hands it back
    } else {
      EXPECT_EQ(ierr, -1);
      EXPECT_EQ(print.text(), "*** ERROR IN SHEL02 ***\nMax braces exceeded:\n"
                              "Actual =         13\nLimit  =         12\n");
    }
  }
}

}  // namespace
}  // namespace zanto
