// Residual capacity of box sections versus plastic rotation: mechanism
// work, residual axial capacity and the per-element record of declines.
#include "elements/beam/sections/box_residual_capacity.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "support/terminal_capture.h"

namespace zanto {
namespace {

// Folding box used below: flange width 10, web height 8, flange
// thicknesses 0.5 and 0.4, web thickness 0.3. Its folding room ends at
// 2 asin((4 - 0.15) / 10).
constexpr double kBoxResidualCapacityA = 10, kBoxResidualCapacityB = 8, kTT = 0.5, kTB = 0.4, kTW = 0.3;
const double kThetaMax = 2.0 * std::asin((4.0 - 0.15) / 10.0);

using ResidualCapacity = TerminalTest;

// ------------------------------------------------------------------ RSECOL

TEST_F(ResidualCapacity, MechanismWork) {
  struct Case {
    const char* what;
    double teta, expected, tol;
  };
  // Reference values from an independent evaluation of the mechanism; at
  // zero rotation only the rounding of the single-precision pi is left.
  const Case cases[] = {
      {"no rotation", 0.0, 0.0, 1e-6},
      {"rotation 0.3", 0.3, 10.460886687070511, 1e-11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A start value of -1 shows that the near-zero work at zero rotation was really written.
    double w = -1.0;
    int ierr = 7;
    RSECOL(kUnitTerminalOut, kBoxResidualCapacityA, kBoxResidualCapacityB, kTT, kTB, kTW, c.teta, w, ierr);
    // RSECOL leaves ierr alone on success, so the 7 survives. A caller has to clear ierr before
    // the call to be able to trust it afterwards.
    EXPECT_EQ(ierr, 7);
    EXPECT_NEAR(w, c.expected, c.tol);
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(ResidualCapacity, MechanismWithoutFoldingRoom) {
  // The width 1e-21 shows that the check has a tolerance and does not only catch an exact zero.
  // The folding angle divides by this width.
  for (double width : {0.0, 1e-21}) {
    double w = -1.0;
    int ierr = 0;
    RSECOL(kUnitTerminalOut, width, kBoxResidualCapacityB, kTT, kTB, kTW, 0.3, w, ierr);
    EXPECT_EQ(ierr, -1);
    // A refused call leaves the work argument as it was.
    EXPECT_EQ(w, -1.0);
    EXPECT_EQ(printed(), "*** ERROR IN RSECOL: ILLEGAL GEOMETRY\n");
  }
}

// ------------------------------------------------------------------ RSNCAP

TEST_F(ResidualCapacity, AxialCapacityBranches) {
  // The factors are the capacity at zero rotation, its slope, and the rotation where the linear
  // branch ends. At 0.05 the branch gives 30 - 5 * 0.05 = 29.75; at 0.3 the folding mechanism
  // takes over.
  const std::array<double, 3> fac{30.0, -5.0, 0.1};
  struct Case {
    const char* what;
    double teta;
    int im;
    double teta_after, rncap, drncap, ecc;  // ecc 99: untouched
  };
  // The value 77 marks a derivative that was not written: with im = 0 the linear branch returns
  // the capacity only. At zero rotation the slope is returned even with im = 0.
  const Case cases[] = {
      {"tiny rotation reads as none", 5.0e-7, 1, 0.0, 30.0, -5.0, 99},
      {"no rotation", 0.0, 0, 0.0, 30.0, -5.0, 99},
      {"linear branch with derivative", 0.05, 1, 0.05, 30.0 - 0.25, -5.0, 99},
      {"linear branch, value only", 0.05, 0, 0.05, 30.0 - 0.25, 77.0, 99},
      {"folded section", 0.3, 1, 0.3, 8.359678848656111, -3.1698755825763545,
       -2.0810556069207893},
      {"beyond the folding room", 1.0, 1, 1.0, 7.203337933651689, 0.0, -2.5085719821829406},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    double teta = c.teta, rncap = 0, drncap = 77.0, ecc = 99.0;
    int ierr = 3;
    RSNCAP(kUnitTerminalOut, kBoxResidualCapacityA, kBoxResidualCapacityB, kTT, kTB, kTW, fac.data(), teta, c.im,
           rncap, drncap, ecc, ierr);
    EXPECT_EQ(ierr, 3);
    // The rotation is an in-out argument: 5.0e-7 comes back as exactly 0, while larger values
    // return unchanged.
    EXPECT_EQ(teta, c.teta_after);
    EXPECT_NEAR(rncap, c.rncap, 1e-9);
    EXPECT_NEAR(drncap, c.drncap, 1e-5);
    EXPECT_NEAR(ecc, c.ecc, 1e-9);
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(ResidualCapacity, AxialCapacityIsFlatBeyondTheFoldingRoom) {
  // A third factor of 0 removes the linear branch, so the positive rotations here go to the
  // folding mechanism.
  const std::array<double, 3> fac{30.0, -5.0, 0.0};
  // d starts at 1 and the first call, with im = 0, does not ask for a derivative. The 0 checked at
  // the end therefore comes from the second call.
  double at_max = 0, beyond = 0, d = 1.0, ecc = 0;
  int ierr = 0;
  double teta = kThetaMax;
  RSNCAP(kUnitTerminalOut, kBoxResidualCapacityA, kBoxResidualCapacityB, kTT, kTB, kTW, fac.data(), teta, 0, at_max, d,
         ecc, ierr);
  teta = kThetaMax + 0.5;
  RSNCAP(kUnitTerminalOut, kBoxResidualCapacityA, kBoxResidualCapacityB, kTT, kTB, kTW, fac.data(), teta, 1, beyond, d,
         ecc, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_DOUBLE_EQ(beyond, at_max);
  EXPECT_EQ(d, 0.0);
}

TEST_F(ResidualCapacity, AxialCapacityDerivativeMatchesItsValues) {
  const std::array<double, 3> fac{30.0, -5.0, 0.0};
  // The rotations stay well below the folding limit of about 0.790, so the central difference does
  // not straddle the kink where the capacity turns flat.
  for (double t : {0.2, 0.5, 0.7}) {
    SCOPED_TRACE(t);
    const double step = 1e-4;
    double lo = 0, hi = 0, d = 0, ecc = 0, unused = 0;
    int ierr = 0;
    double teta = t - step;
    RSNCAP(kUnitTerminalOut, kBoxResidualCapacityA, kBoxResidualCapacityB, kTT, kTB, kTW, fac.data(), teta, 0, lo,
           unused, ecc, ierr);
    teta = t + step;
    RSNCAP(kUnitTerminalOut, kBoxResidualCapacityA, kBoxResidualCapacityB, kTT, kTB, kTW, fac.data(), teta, 0, hi,
           unused, ecc, ierr);
    double mid = 0;
    teta = t;
    RSNCAP(kUnitTerminalOut, kBoxResidualCapacityA, kBoxResidualCapacityB, kTT, kTB, kTW, fac.data(), teta, 1, mid, d,
           ecc, ierr);
    // The tolerance is relative to the derivative, because its size changes with the rotation.
    EXPECT_NEAR(d, (hi - lo) / (2 * step), 1e-4 * std::abs(d));
  }
}

TEST_F(ResidualCapacity, AxialCapacityErrors) {
  const std::array<double, 3> fac{30.0, -5.0, 0.1};
  const std::string inputs =
      " ***** PRINT AV INPUT TIL RSNCAP *****\n"
      " A =  1.000000E+01\n"
      " B =  8.000000E+00\n"
      " TT=  5.000000E-01\n"
      " TB=  4.000000E-01\n"
      " TW=  3.000000E-01\n";
  struct Case {
    const char* what;
    double a, teta;
    double rncap;
    std::string message;
  };
  // A negative rotation is refused but still yields the zero-rotation capacity 30 and slope -5,
  // and the report lists all arguments. A box of zero width stops earlier: its report ends after
  // the geometry and the capacity stays 0.
  const Case cases[] = {
      {"negative rotation", kBoxResidualCapacityA, -0.2, 30.0,
       "**** ERROR IN RSNCAP: ILLEGAL PLASTIC ROTATION\n" + inputs +
           " FAC=  3.000000E+01 -5.000000E+00  1.000000E-01\n"
           " TETA= -2.000000E-01\n"
           " IM=     1\n"
           " RNCAP=  3.000000E+01\n"
           " DRNCAP= -5.000000E+00\n"
           " ECC   =  9.900000E+01\n"
           " IERR=    -1\n"},
      {"no box", 0.0, 0.2, 0.0,
       "**** ERROR IN RSNCAP: ILLEGAL BOX GEOMETRY\n"
       " ***** PRINT AV INPUT TIL RSNCAP *****\n"
       " A =  0.000000E+00\n"
       " B =  8.000000E+00\n"
       " TT=  5.000000E-01\n"
       " TB=  4.000000E-01\n"
       " TW=  3.000000E-01\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The start value 99 of ecc is part of the expected text, since the report prints the argument
    // as it stands.
    double teta = c.teta, rncap = 0, drncap = 0, ecc = 99.0;
    int ierr = 0;
    RSNCAP(kUnitTerminalOut, c.a, kBoxResidualCapacityB, kTT, kTB, kTW, fac.data(), teta, 1, rncap, drncap, ecc,
           ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(rncap, c.rncap);
    EXPECT_EQ(printed(), c.message);
  }
}

// ------------------------------------------------------------------ RSCINI

// Geometry record with G5, G6, G10..G13 set; the rest zero.
std::array<double, 20> box(double g5, double g6, double g10, double g11, double g12, double g13) {
  // The G numbers count from 1, so G5 sits in g[4]. The thicknesses are crossed against the
  // widths: G13 belongs to the walls of width G10, and G12 to those of width G11.
  std::array<double, 20> g{};
  g[4] = g5;
  g[5] = g6;
  g[9] = g10;
  g[10] = g11;
  g[11] = g12;
  g[12] = g13;
  return g;
}

TEST_F(ResidualCapacity, DeclineRecordOfASlenderBox) {
  // 200 x 150 box, walls of width 200 2.5 thick (buckle before yield in
  // bending), walls of width 150 3 thick (do not); E 210000, fy 355.
  const auto geo = box(108750, 140000, 200, 150, 3, 2.5);
  const std::array<double, 3> mat{210000, 0, 355};
  std::array<double, 12> w;
  // The fill with 5.0 ensures that no word passes merely because it was left alone.
  w.fill(5.0);
  int ierr = 0;
  RSCINI(kUnitTerminalOut, geo.data(), mat.data(), w.data(), ierr);
  EXPECT_EQ(ierr, 0);

  // Reference record from an independent evaluation.
  const std::array<double, 12> expected{
      73626.56197328256,  -317443.5945203877, 0.09252048710755104, 140000.0,
      -1760340.1908023409, 0.030105558737065104, 1574.7403189482193, -836.9110347359722,
      1.0280054123061226, 1574.7403189482193, -939.1356654200275, 0.7526389684266276};
  for (int i = 0; i < 12; ++i)
    EXPECT_NEAR(w[i], expected[i], 1e-9 * std::abs(expected[i])) << "word " << i + 1;

  // The effective-width modulus of the first direction, by hand.
  const double s1 = double(0.9f) * 210000 * (double(5.23f) + double(0.16f) * 200 / 150) *
                    (2.5 / 200) * (2.5 / 200);
  // The buckling stress s1 is about 160.7 against a yield stress of 355, which leaves about 137.4
  // of the 200 width effective and lowers the modulus from 108750 to about 73627. The float
  // literals matter: plain double constants would differ by more than EXPECT_DOUBLE_EQ allows.
  const double be = (double(0.7f) * s1 / 355 + double(0.37f)) * 200;
  EXPECT_DOUBLE_EQ(w[0],
                   2.5 * (2 * 200 + 150 + (3 * 200.0 / 150 + 2) * be) / (3 * 350) * 150 * 150);
  // The rotation words: the folding room of each direction.
  EXPECT_DOUBLE_EQ(w[8], 2 * std::asin((75 - 1.25) / 150));
  // Both angles start from half the smaller width, 75, less half the wall thickness. They differ
  // in that thickness and in the divisor, 150 or 200, giving about 1.028 and 0.753.
  EXPECT_DOUBLE_EQ(w[11], 2 * std::asin((75 - 1.5) / 200));
  EXPECT_EQ(printed(), "");
}

TEST_F(ResidualCapacity, TurningTheBoxSwapsTheDirections) {
  const auto geo = box(108750, 140000, 200, 150, 3, 2.5);
  // Turning swaps the moduli, the widths and the thicknesses together, so each wall keeps its own
  // thickness.
  const auto turned = box(140000, 108750, 150, 200, 2.5, 3);
  const std::array<double, 3> mat{210000, 0, 355};
  std::array<double, 12> w{}, t{};
  int ierr = 0;
  RSCINI(kUnitTerminalOut, geo.data(), mat.data(), w.data(), ierr);
  RSCINI(kUnitTerminalOut, turned.data(), mat.data(), t.data(), ierr);
  EXPECT_EQ(ierr, 0);
  // The bending triples trade places with each other, and so do the axial triples.
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(t[i], w[i + 3]) << "word " << i + 1;
    EXPECT_DOUBLE_EQ(t[i + 3], w[i]) << "word " << i + 4;
    EXPECT_DOUBLE_EQ(t[i + 6], w[i + 9]) << "word " << i + 7;
    EXPECT_DOUBLE_EQ(t[i + 9], w[i + 6]) << "word " << i + 10;
  }
}

TEST_F(ResidualCapacity, StockyBoxKeepsItsPlasticModuliAndArea) {
  // Walls 5 thick on 100 x 100: no plate buckles before yield.
  const auto geo = box(30000, 31000, 100, 100, 5, 5);
  const std::array<double, 3> mat{210000, 0, 355};
  std::array<double, 12> w{};
  int ierr = 0;
  RSCINI(kUnitTerminalOut, geo.data(), mat.data(), w.data(), ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(w[0], 30000.0);
  EXPECT_EQ(w[3], 31000.0);
  // The full area is four walls of 100 * 5, which makes 2000.
  EXPECT_EQ(w[6], 2000.0);
  EXPECT_EQ(w[9], 2000.0);
  // Even without buckling the capacity declines with rotation, so both bending slopes are
  // negative.
  EXPECT_LT(w[1], 0.0);
  EXPECT_LT(w[4], 0.0);
}

TEST_F(ResidualCapacity, BoxWithoutFoldingRoom) {
  struct Case {
    const char* what;
    std::array<double, 20> geo;
  };
  // Half the smaller width is 40. Taking off half the wall thickness leaves 40 - 40 = 0 in the
  // first case and 40 - 50 = -10 in the second, so neither has an angle to fold through.
  const Case cases[] = {
      {"thick walls of width G10", box(1, 1, 100, 80, 2, 80)},
      {"thick walls of width G11", box(1, 1, 100, 80, 100, 2)},
  };
  const std::array<double, 3> mat{210000, 0, 355};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::array<double, 12> w;
    w.fill(5.0);
    int ierr = 0;
    RSCINI(kUnitTerminalOut, c.geo.data(), mat.data(), w.data(), ierr);
    EXPECT_EQ(ierr, 0);
    // The marker -1 in the first word is the only sign of this state, as ierr stays 0 and nothing
    // is printed. Code that reads the record has to test that word before using it as a modulus.
    EXPECT_EQ(w[0], -1.0);
    for (int i = 1; i < 12; ++i) EXPECT_EQ(w[i], 0.0) << "word " << i + 1;
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(ResidualCapacity, RecordThatWasNeverSetUpIsRefused) {
  struct Case {
    const char* what;
    std::array<double, 20> geo;
    std::array<double, 3> mat;
  };
  const Case cases[] = {
      {"no geometry", box(0, 0, 0, 0, 0, 0), {210000, 0, 355}},
      {"no yield stress", box(1, 1, 100, 100, 2, 2), {210000, 0, 0}},
      {"no modulus", box(1, 1, 100, 100, 2, 2), {0, 0, 355}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::array<double, 12> w;
    w.fill(5.0);
    int ierr = 0;
    RSCINI(kUnitTerminalOut, c.geo.data(), c.mat.data(), w.data(), ierr);
    EXPECT_EQ(ierr, -1);
    // A refused record is cleared completely, so its first word is 0 and cannot be confused with
    // the -1 of a box without folding room.
    for (double x : w) EXPECT_EQ(x, 0.0);
    EXPECT_EQ(printed(), "*** ERROR IN RSCINI: BOX GEOMETRY OR MATERIAL NOT SET\n");
  }
}

}  // namespace
}  // namespace zanto
