// Second pass of the joint-shell expansion on a one-joint fixture: the key
// node of an overlap group, the radius check, the eccentricities of the
// overlapping braces, the joint element's connectivity and numbering and
// the brace records the joint element reads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "elements/shells/joint_shell_services.h"
#include "support/print_file.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using D = std::vector<double>;
constexpr double kTol = 1e-12;
const D kIdentity = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// A point of the chord surface of radius r at axial x and angle a from the
// local z axis towards y (identity frame, joint node at the origin).
D surface(double x, double r, double a) { return {x, r * std::sin(a), r * std::cos(a)}; }

struct Comnod {
  D eccv = D(6, 0.0), key = D(3, 0.0);
  int run(const D& p1, const D& p2, double radius, int lpu) {
    D points = p1;
    points.insert(points.end(), p2.begin(), p2.end());
    const D x0 = {0, 0, 0};
    int ierr = 0;
    COMNOD(1, 2, 1, 2, kIdentity.data(), points.data(), eccv.data(), key.data(), x0.data(),
           radius, 0, 12, lpu, ierr);
    return ierr;
  }
};

TEST(JointShellServices, OverlapKeyNodeLiesAtTheMeanPointOnTheChord) {
  const double r = 0.75, pi = std::numbers::pi;
  struct Case {
    const char* what;
    D p1, p2, key;
  };
  const Case cases[] = {
      {"braces at 0.1 and 0.3 rad", surface(0.2, r, 0.1), surface(0.4, r, 0.3),
       surface(0.3, r, 0.2)},
      // Local z < 0: the group stays on its own side of the chord.
      {"a group at 170 degrees", surface(0.2, r, 165 * pi / 180), surface(0.4, r, 175 * pi / 180),
       surface(0.3, r, 170 * pi / 180)},
      {"a group across 180 degrees", surface(0.2, r, 175 * pi / 180),
       surface(0.4, r, -175 * pi / 180), surface(0.3, r, pi)},
      {"a group below the y axis", surface(-0.1, r, -0.4), surface(0.1, r, -0.6),
       surface(0.0, r, -0.5)},
  };
  for (const Case& c : cases) {
    Comnod m;
    ASSERT_EQ(m.run(c.p1, c.p2, r, 0), 0) << c.what;
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(m.key[k], c.key[k], kTol) << c.what << " component " << k;
      // Each brace's eccentricity leads from the key node to its own point.
      EXPECT_NEAR(m.eccv[k], c.p1[k] - c.key[k], kTol) << c.what;
      EXPECT_NEAR(m.eccv[3 + k], c.p2[k] - c.key[k], kTol) << c.what;
    }
    // Opposite sense along the chord.
    EXPECT_NEAR(m.eccv[0], -0.1, kTol) << c.what;
    EXPECT_NEAR(m.eccv[3], 0.1, kTol) << c.what;
  }
}

TEST(JointShellServices, OverlapBracesMustLieOnTheChordSurface) {
  TemporaryPrintFile print("comnod");
  struct Case {
    double factor;
    int ierr;
  };
  for (const Case& c : {Case{1.01, 0}, Case{0.99, 0}, Case{1.03, -1}, Case{0.97, -1}}) {
    Comnod m;
    EXPECT_EQ(m.run(surface(0.2, 2.0, 0.1), surface(0.4, 2.0 * c.factor, 0.3), 2.0, kUnitPrint),
              c.ierr)
        << c.factor;
    const std::string printed = print.text();
    if (c.ierr == 0) {
      EXPECT_EQ(printed, "");
    } else {
      EXPECT_EQ(printed, "*** ERROR IN COMNOD ***\nCALC. RADIUS DIFFERENT FROM INPUT RADIUS\n"
                         "     RADIUS INPUT  =   0.20000E+01\n" +
                             std::string("     RADIUS CALC.  = ") +
                             (c.factor > 1 ? "  0.20600E+01\n" : "  0.19400E+01\n"));
    }
  }
}

// Joint node 1 (external number 57) on a chord along global x: chords 1
// (1-2) and 2 (1-3); braces 3 and 4 overlap (group 1), brace 5 is alone
// (group 2); element 6 is the joint element, nodes 7 and 8 its key nodes.
// Chord diameter 2 (R = 1); the footprints (what the joint axes step
// delivers) lie on the chord surface.
struct SecondPass {
  static constexpr int kNshell = 1, kMxg = 12, kNel = 6, kNnp = 8;
  I mnpc = I{1, 2, 1, 3, 1, 4, 5, 1, 1, 6, 0, 0, 0};
  I mpmnpc = I{1, 3, 5, 7, 9, 11, 0};
  I mchelm = {1, 1, 2};
  I mshebr = I(kMxg * 10, 0);
  I melecc = I(13, 0), mexecc = I(2, 0), mnpex = {57, 2, 3, 4, 5, 6, 0, 0}, melex = I(kNel, 0);
  I melgeo = {1, 1, 2, 2, 3, 0}, melmat = {1, 1, 1, 1, 1, 0};
  I braces = {3, 4, 4, 5, 5, 6};
  I mshpar = I(3, 0), mbrgrp = I(3, 0), mpbrda = I(1, 0);
  D tcoord = {0, 0, 0, 10, 0, 0, -10, 0, 0, 1, 5, 5, 1, 5, 5, 0, -5, 0, 0, 0, 0, 0, 0, 0};
  D shedat = {2.0, 0.05, -1, -1};
  // Geometries: (type, D, T) of the chord and of the two brace sizes.
  D tcrgeo = {1, 2.0, 0.05, 1, 0.8, 0.02, 1, 1.2, 0.04};
  D tmapa = {2.1e11, 0.3, 3.55e8};
  D ecc = D(18, 0.0), brdata = D(15, 0.0), frame = D(9, 0.0), eccv = D(9, 0.0);
  D coords, brace_data = D(3 * kJointBraceWords, 0.0);
  SecondPass() {
    mshebr[0] = 2;          // group 1: braces 3 and 4
    mshebr[kMxg] = 3;
    mshebr[2 * kMxg] = 4;
    mshebr[1] = 1;          // group 2: brace 5
    mshebr[kMxg + 1] = 5;
    for (const D& p : {surface(0.2, 1.0, 0.1), surface(0.4, 1.0, 0.3), surface(-0.5, 1.0, -1.2)})
      coords.insert(coords.end(), p.begin(), p.end());
    // The joint axes step's brace inclinations.
    for (int b = 0; b < 3; ++b) brace_data[kJointBraceWords * b] = 0.1 * (b + 1);
  }
  int chckol(int lpu) {
    int ierr = 0;
    CHCKOL(1, kNshell, 3, mnpc.data(), mpmnpc.data(), mchelm.data(), mshebr.data(),
           shedat.data(), tcoord.data(), kMxg, coords.data(), brace_data.data(), eccv.data(),
           frame.data(), 0, lpu, ierr);
    return ierr;
  }
  int addecc(int& counter, int necc, int lpu) {
    int ierr = 0;
    ADDECC(1, kNshell, 3, counter, necc, mnpc.data(), mpmnpc.data(), mshebr.data(),
           mchelm.data(), eccv.data(), melecc.data(), ecc.data(), mexecc.data(), 0, kMxg, lpu,
           ierr);
    return ierr;
  }
  int upmnpc(int& elements, int& nodes, int lpu) {
    int ierr = 0;
    UPMNPC(1, kNshell, 2, elements, kNel, nodes, kNnp, mnpc.data(), mpmnpc.data(),
           mchelm.data(), mshebr.data(), mnpex.data(), melex.data(), 0, kMxg, lpu, ierr);
    return ierr;
  }
  int tubdat(int lpu) {
    int ierr = 0;
    TUBDAT(1, kNshell, 6, 3, 2, 3, 3, 3, melgeo.data(), melmat.data(), tcrgeo.data(),
           tmapa.data(), mshebr.data(), mchelm.data(), shedat.data(), brace_data.data(),
           braces.data(), mshpar.data(), brdata.data(), mbrgrp.data(), mpbrda.data(), 0, kMxg,
           lpu, ierr);
    return ierr;
  }
};

TEST(JointShellServices, SecondPassBuildsTheJointElement) {
  SecondPass s;
  ASSERT_EQ(s.chckol(0), 0);
  // Key-node points: the common point of group 1 (independent of how the
  // joint frame turns about the chord), brace 5's footprint for group 2.
  const D key1 = surface(0.3, 1.0, 0.2), key2 = surface(-0.5, 1.0, -1.2);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(s.coords[k], key1[k], kTol);
    EXPECT_NEAR(s.coords[3 + k], key2[k], kTol);
  }
  // Joint frame: x along chord 1, the first footprint in its x-z plane.
  // Stored column by column, the rows being the axes.
  const D frame = {1, 0, 0, 0, std::cos(0.1), std::sin(0.1), 0, -std::sin(0.1), std::cos(0.1)};
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(s.frame[k], frame[k], kTol) << k;

  int counter = 0;
  ASSERT_EQ(s.addecc(counter, 2, 0), 0);
  EXPECT_EQ(counter, 2);
  EXPECT_EQ(s.mexecc, (I{-1, -2}));
  // Entries at the braces' ends at the joint node: brace 3 starts there,
  // brace 4 ends there; brace 5 has none.
  EXPECT_EQ(s.melecc, (I{0, 0, 0, 0, 1, 0, 0, 2, 0, 0, 0, 0, 0}));
  const D p1 = surface(0.2, 1.0, 0.1), p2 = surface(0.4, 1.0, 0.3);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(s.ecc[k], p1[k] - key1[k], kTol);
    EXPECT_NEAR(s.ecc[9 + k], p2[k] - key1[k], kTol);
  }

  int elements = 5, nodes = 6;
  ASSERT_EQ(s.upmnpc(elements, nodes, 0), 0);
  EXPECT_EQ(elements, 6);
  EXPECT_EQ(nodes, 8);
  EXPECT_EQ(s.mpmnpc[6], 14);
  EXPECT_EQ(s.mnpc, (I{1, 2, 1, 3, 7, 4, 5, 7, 8, 6, 1, 7, 8}));
  EXPECT_EQ(s.mnpex[6], -7);
  EXPECT_EQ(s.mnpex[7], -8);
  EXPECT_EQ(s.melex[5], -(9900000 + 57));

  ASSERT_EQ(s.tubdat(0), 0);
  EXPECT_EQ(s.mshpar, (I{6, 3, 2}));
  EXPECT_EQ(s.mpbrda, (I{1}));
  EXPECT_EQ(s.mbrgrp, (I{1, 1, 2}));
  EXPECT_EQ(s.shedat[2], 2.1e11);
  EXPECT_EQ(s.shedat[3], 0.3);
  // (x0 = 2x/D, phi0 from the first brace, beta = (d - t)/D, d/t, theta)
  const D records = {0.2,  0.0,  (0.8 - 0.02) / 2, 40, 0.1,  //
                     0.4,  0.2,  (0.8 - 0.02) / 2, 40, 0.2,  //
                     -0.5, -1.3, (1.2 - 0.04) / 2, 30, 0.3};
  for (int k = 0; k < 15; ++k) EXPECT_NEAR(s.brdata[k], records[k], kTol) << k;
}

TEST(JointShellServices, SecondPassRefusals) {
  TemporaryPrintFile print("second_pass");
  {
    SecondPass s;
    s.coords[4] = 1.1;  // brace 3 off the chord surface
    s.coords[5] = 1.1;
    EXPECT_EQ(s.chckol(kUnitPrint), -1);
    const std::string printed = print.text();
    EXPECT_NE(printed.find("CALC. RADIUS DIFFERENT FROM INPUT RADIUS"), std::string::npos);
    EXPECT_NE(printed.find("*** ERROR IN CHCKOL ***\nERROR RETURN FROM COMNOD\nLEAVING CHCKOL\n"),
              std::string::npos)
        << printed;
  }
  {
    SecondPass s;
    ASSERT_EQ(s.chckol(0), 0);
    int counter = 0;
    EXPECT_EQ(s.addecc(counter, 1, kUnitPrint), -1);  // room for one entry only
    EXPECT_NE(print.text().find("Eccentricities beyond the entries reserved"), std::string::npos);
  }
  for (const char* service : {"ADDECC", "UPMNPC"}) {
    SecondPass s;
    ASSERT_EQ(s.chckol(0), 0);
    s.mnpc[7] = 9;  // brace 4 no longer ends at the joint node
    int counter = 0, elements = 5, nodes = 6;
    EXPECT_EQ(std::string(service) == "ADDECC" ? s.addecc(counter, 2, kUnitPrint)
                                               : s.upmnpc(elements, nodes, kUnitPrint),
              -1);
    EXPECT_EQ(print.text(), "*** ERROR IN " + std::string(service) +
                                " ***\nBRACE IS NOT CONNECTED TO ACTUAL CHORD-NODE\n"
                                "     CHORD NODE  =          1\n"
                                "     BRACE END 1 =          5\n"
                                "     BRACE END 2 =          9\n"
                                "LEAVING " +
                                service + "\n");
  }
}

}  // namespace
}  // namespace zanto
