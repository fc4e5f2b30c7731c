// Hinge-section hardening terms, first-iteration corrections, softening
// terms and the local buckling check of box members.
#include "elements/beam/classic/hinge_sections.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "base/process_records.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using Vec12 = std::array<double, 12>;
using Vec6 = std::array<double, 6>;

// ------------------------------------------------------------------ EL01SH

// Element: L = 2, E = 200, fy = 10. Section: A 3, J 4, Iy 5, Iz 6, plastic
// moduli 0.5 and 0.25, so Myp = 5 and Mzp = 2.5. Elastic terms: EA/L = 300,
// EJ/L = 400, EIy/L = 500, EIz/L = 600.
class HardeningTerms : public TerminalTest {
 protected:
  // Puts the run print unit on the terminal, where the error texts of EL01SH can be captured.
  // EL01SH takes no unit argument, so the unit has to be set here. The old value is kept because
  // unitcm() outlives the test.
  void SetUp() override {
    saved_lpu_ = unitcm().LPU;
    unitcm().LPU = kUnitTerminalOut;
    rel_[0] = 2.0;
    rel_[3] = 200.0;
    rel_[5] = 10.0;
    sec_ = {3.0, 4.0, 5.0, 6.0, 0.5, 0.25};
  }
  void TearDown() override { unitcm().LPU = saved_lpu_; }

  int saved_lpu_ = 0;
  // Only words 1, 4 and 6 (length, E and fy) get values in SetUp; the rest stay zero.
  std::array<double, 20> rel_{};
  std::array<double, 20> sec_{};
  // (a_i, b_i) pairs of the six components.
  const std::array<double, 12> hpar_{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
};

// The expected plastic factor is a (1 + b r) with r = dcur / (dinit - dcur). With dcur 1 and dinit
// 3, r is 0.5, so component 4 with its pair (7, 8) gives 7 (1 + 4) = 35. The bending stiffness is
// 6 EI/L / (2 - ratio), where ratio is the far-end moment over the signed plastic moment. The two
// shear terms are zero in every row.
TEST_F(HardeningTerms, TermsOfEitherSection) {
  struct Case {
    const char* what;
    int isec;
    Vec12 f;
    double dcur, dinit;
    Vec6 expected;
  };
  // Stands in for a (1 + b r) when dinit equals dcur and r has no finite value; the pairs (a, b)
  // then drop out of the expected terms.
  const double big = 1e20;
  const Case cases[] = {
      // Far-end moments zero: 6 EI/L / 2 = 3 EI/L; r = 1/(3-1) = 0.5.
      {"section 1, positive moments, r = 0.5", 1, {0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0}, 1.0, 3.0,
       {2 * 300, 0, 0, 35 * 400, 54 * 1500, 77 * 1800}},
      // Own moment zero flips Myp: ratio 5 / -5 = -1, so 6 EI/(3L) = 2 EI/L.
      {"section 1, Myp flips sign", 1, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 5, 0}, 0.0, 3.0,
       {1 * 300, 0, 0, 7 * 400, 9 * 1000, 11 * 1800}},
      // Section 2 takes its signs from F(11), F(12) and its ratios from F(5), F(6):
      // Myp = 5 with F(5) = 5 gives 6 EI/L / 1; Mzp = -2.5 with F(6) = 2.5 gives 6 EI/(3L).
      {"section 2, signs from own end", 2, {0, 0, 0, 0, 5, 2.5, 0, 0, 0, 0, 3, -1}, 0.0, 3.0,
       {1 * 300, 0, 0, 7 * 400, 9 * 3000, 11 * 1200}},
      {"no distance left: rigid-plastic", 1, {0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0}, 2.0, 2.0,
       {big * 300, 0, 0, big * 400, big * 1500, big * 1800}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Vec12 h;
    // The marker shows which half of h was written: a call for one section has to leave the other
    // section's six terms at -99.
    h.fill(-99.0);
    // Starts nonzero so that the zero checked below must come from EL01SH itself.
    int ierr = 5;
    EL01SH(c.f.data(), rel_.data(), sec_.data(), hpar_.data(), c.dcur, c.dinit, c.isec, h.data(),
           ierr);
    EXPECT_EQ(ierr, 0);
    // Section 1 owns terms 0 to 5 and section 2 terms 6 to 11, so own and other are 0 and 6 or the
    // reverse.
    const int own = 6 * (c.isec - 1);
    const int other = 6 - own;
    for (int j = 0; j < 6; ++j) {
      // The tolerance is relative because the terms run from 300 to about 1.8e23. For the two
      // shear terms it becomes zero, so these must be exactly 0.
      EXPECT_NEAR(h[own + j], c.expected[j], 1e-9 * std::abs(c.expected[j])) << "term " << j + 1;
      EXPECT_EQ(h[other + j], -99.0) << "other section's term " << j + 1;
    }
  }
  EXPECT_EQ(printed(), "");
}

// Each row spoils one input and leaves the others valid, so that only one check can fire. The
// capacities printed are modulus times fy: 0.25 * 10 = 2.5 for Mzp, and a negative fy turns both
// negative. The section number is printed as a real, hence 3.000E+00.
TEST_F(HardeningTerms, ErrorsAreReportedOnTheRunPrintUnit) {
  struct Case {
    const char* what;
    double length, fy, w5;
    int isec;
    std::string message;
  };
  const std::string head = "\n *** ERROR FROM THE   Z A N T O - A M ***\n     Element data error\n";
  const Case cases[] = {
      {"zero length", 0.0, 10.0, 0.5, 1,
       head + "    Zero element length.   L =    0.000E+00\n"
              "     Detected by routine -EL01SH- called at or near label    901\n"},
      {"no moment capacity", 2.0, 10.0, 0.0, 2,
       head + "    Incorrect moment capacities.  Myp / Mzp =    0.000E+00 /    2.500E+00\n"
              "     Detected by routine -EL01SH- called at or near label    902\n"},
      {"negative yield stress", 2.0, -10.0, 0.5, 1,
       head + "    Incorrect moment capacities.  Myp / Mzp =   -5.000E+00 /   -2.500E+00\n"
              "     Detected by routine -EL01SH- called at or near label    902\n"},
      {"section number out of range", 2.0, 10.0, 0.5, 3,
       head + "    Illegal section number.   S =    3.000E+00\n"
              "     Detected by routine -EL01SH- called at or near label    903\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // All three words are written on every pass; otherwise the bad value of one row would still be
    // there in the next.
    rel_[0] = c.length;
    rel_[5] = c.fy;
    sec_[4] = c.w5;
    const Vec12 f{};
    Vec12 h;
    h.fill(-99.0);
    int ierr = 0;
    EL01SH(f.data(), rel_.data(), sec_.data(), hpar_.data(), 0.0, 1.0, c.isec, h.data(), ierr);
    EXPECT_EQ(ierr, -1);
    // A refused call must leave both halves of h as they were.
    for (double x : h) EXPECT_EQ(x, -99.0);
    EXPECT_EQ(printed(), c.message);
  }
}

// ------------------------------------------------------- EL01DM and EL01TP

// Forces 1..12, bounding-surface origins 0.5 (section 1) and 1 (section 2).
struct CorrectionData {
  // Every force differs from the others, so a correction taken from the wrong component gives a
  // wrong number.
  Vec12 f{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  Vec6 bso1{0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
  Vec6 bso2{1, 1, 1, 1, 1, 1};
  std::array<double, 20> rel{};
  CorrectionData() {
    rel[5] = 200.0;  // fy
    rel[6] = -20.0;  // its change: q = -0.1
  }
  // (F - BSO) q for component j (0-based over 12).
  double offset(int j, double q) const {
    // With q = -0.1, component 1 gives (1 - 0.5)(-0.1) = -0.05 and component 8, which uses the
    // origin of section 2, gives (8 - 1)(-0.1) = -0.7.
    return (f[j] - (j < 6 ? bso1[j] : bso2[j - 6])) * q;
  }
};

// The mode selects the sections: 1 the first, 2 the second, 3 both. Entry values of 7 separate
// "left alone" from "set to zero": without the damage flag the 7 stays, while a zero change of fy
// overwrites it with 0. They also show that EL01DM assigns its result and does not add to v.
TEST(DamageCorrection, SectionsOfTheMode) {
  struct Case {
    const char* what;
    int idam, mode;
    double dfy;
    bool first, second;
  };
  const Case cases[] = {
      {"mode 1", 1, 1, -20.0, true, false},
      {"mode 2", 1, 2, -20.0, false, true},
      {"mode 3", 1, 3, -20.0, true, true},
      {"no damage flag", 0, 3, -20.0, false, false},
      {"no change of fy", 1, 3, 0.0, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CorrectionData d;
    d.rel[6] = c.dfy;
    const double q = c.dfy / 200.0;
    Vec12 v;
    v.fill(7.0);
    EL01DM(c.idam, c.mode, d.rel.data(), d.bso1.data(), d.bso2.data(), d.f.data(), v.data());
    for (int j = 0; j < 12; ++j) {
      const bool set = j < 6 ? c.first : c.second;
      EXPECT_DOUBLE_EQ(v[j], set ? d.offset(j, q) : 7.0) << "component " << j + 1;
    }
  }
}

// q is the change of fy divided by fy, so a zero fy would give infinite terms. EL01DM has no error
// argument, and the only sign of this case is that v stays zero.
TEST(DamageCorrection, ElementWithoutYieldStressGetsNoCorrection) {
  CorrectionData d;
  d.rel[5] = 0.0;
  Vec12 v{};
  EL01DM(1, 3, d.rel.data(), d.bso1.data(), d.bso2.data(), d.f.data(), v.data());
  for (double x : v) EXPECT_EQ(x, 0.0);
}

class TemperatureCorrection : public TerminalTest {
 protected:
  CorrectionData d_;
  // Temperature-dependent I-section: A 10, W5 4, W6 2 and their changes.
  std::array<double, 20> tsec_{10, 0, 0, 0, 4, 2};
  // Divided by the values in tsec_ these give -1/10 = -0.1, -0.4/4 = -0.1 and 0.1/2 = 0.05, the
  // nonzero entries of qsec in the test below.
  std::array<double, 20> dtsec_{-1, 0, 0, 0, -0.4, 0.1};
};

// The yield part needs one increment above 1e-10 in size; the section part also needs geometry
// type 2, the section flag and a nonzero third increment. Both parts add up: component 6 gets (6 -
// 0.5)(-0.1 + 0.05) = -0.275.
TEST_F(TemperatureCorrection, YieldAndSectionChanges) {
  struct Case {
    const char* what;
    int mode, igeo, itflag;
    std::array<double, 3> tempi;
    bool first, second, section;
  };
  const Case cases[] = {
      {"increments at the threshold: nothing", 3, 2, 1, {1e-10, -1e-10, 1e-10}, false, false,
       false},
      {"yield change only, mode 1", 1, 1, 0, {0, 5, 0}, true, false, false},
      {"yield change only, mode 2", 2, 1, 0, {-5, 0, 0}, false, true, false},
      {"I-section with third increment", 3, 2, 1, {0, 0, 5}, true, true, true},
      {"I-section, section flag off", 3, 2, 0, {0, 0, 5}, true, true, false},
      {"box with section flag", 3, 3, 1, {0, 0, 5}, true, true, false},
      {"I-section, third increment zero", 3, 2, 1, {5, 0, 0}, true, true, false},
  };
  const double q = -0.1;
  const std::array<double, 6> qsec{-0.1, 0, 0, 0, -0.1, 0.05};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Vec12 v{};
    int ierr = 3;
    EL01TP(c.mode, c.igeo, c.tempi.data(), d_.rel.data(), tsec_.data(), dtsec_.data(),
           d_.bso1.data(), d_.bso2.data(), d_.f.data(), v.data(), c.itflag, kUnitTerminalOut,
           ierr);
    EXPECT_EQ(ierr, 0);
    for (int j = 0; j < 12; ++j) {
      const bool set = j < 6 ? c.first : c.second;
      double expected = set ? d_.offset(j, q) : 0.0;
      // qsec has six entries and serves both sections, so j % 6 maps components 7 to 12 back onto
      // it. Shear and torsion have zero entries and keep the yield part alone.
      if (set && c.section) expected += d_.offset(j, qsec[j % 6]);
      EXPECT_NEAR(v[j], expected, 1e-12) << "component " << j + 1;
    }
  }
  EXPECT_EQ(printed(), "");
}

// Type 2, the section flag and a third increment of 5 are all needed here, since without them the
// section values are not used as divisors and the second row would pass without an error.
TEST_F(TemperatureCorrection, UnsetDivisorsAreRefused) {
  const std::string head = "\n *** ERROR FROM THE   Z A N T O - A M ***\n     Element data error\n";
  const std::array<double, 3> tempi{0, 0, 5};
  struct Case {
    const char* what;
    double fy, w5;
    std::string message;
  };
  const Case cases[] = {
      {"zero yield stress", 0.0, 4.0,
       head + "    Incorrect yield stress.   fy =    0.000E+00\n"
              "     Detected by routine -EL01TP- called at or near label    901\n"},
      {"zero temperature-dependent modulus", 200.0, 0.0,
       head + "    Temperature-dependent section values not set\n"
              "     Detected by routine -EL01TP- called at or near label    902\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    d_.rel[5] = c.fy;
    tsec_[4] = c.w5;
    Vec12 v{};
    int ierr = 0;
    EL01TP(3, 2, tempi.data(), d_.rel.data(), tsec_.data(), dtsec_.data(), d_.bso1.data(),
           d_.bso2.data(), d_.f.data(), v.data(), 1, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, -1);
    for (double x : v) EXPECT_EQ(x, 0.0);
    EXPECT_EQ(printed(), c.message);
  }
}

// ------------------------------------------------------ EL01RS and CSCSTF

// R: code, -, -, -, residual area 2, its rate -0.5, residual modulus 4, its
// rate -0.2. Section forces N 3, My -8, Mz 2; gradient (0.1, 0, 0, 0, 0.5,
// 0.3); a = 10 on entry.
using SofteningTerms = TerminalTest;

// The term added to a is g_M (h_N g_N + h_M g_M), where g_M is the gradient of the moment that the
// code selects. The first row gives 0.5 (-0.075 - 0.2) = -0.1375, so a ends at 9.8625. The size of
// the code picks the axis, 1 for y and 2 for z; h_M uses the size of the moment, so My = -8 counts
// as 8.
TEST_F(SofteningTerms, BuckledBoxTerm) {
  struct Case {
    const char* what;
    int igeo, isec;
    double code;
    double expected;
  };
  const Case cases[] = {
      // Section 1: N' = -3 < 0, h_N = -(-3/2)(-0.5) = -0.75; h_M = (8/4)(-0.2) = -0.4.
      {"about y, section 1, compression", 3, 1, 1.0, 10.0 + 0.5 * (-0.75 * 0.1 - 0.4 * 0.5)},
      // Section 2: N' = 3 is tension, no axial term.
      {"about y, section 2, tension", 3, 2, -1.0, 10.0 + 0.5 * (-0.4 * 0.5)},
      // About z: h_M = (2/4)(-0.2) = -0.1 with the Mz gradient 0.3.
      {"about z, section 1", 3, 1, -2.0, 10.0 + 0.3 * (-0.75 * 0.1 - 0.1 * 0.3)},
      {"code held as 0.6 reads as 1", 3, 1, 0.6, 10.0 + 0.5 * (-0.75 * 0.1 - 0.4 * 0.5)},
      {"not buckled", 3, 1, 0.0, 10.0},
      {"not a box", 1, 1, 1.0, 10.0},
  };
  // The same N = 3 serves both sections: section 1 reads it with the sign reversed, as
  // compression, and section 2 as tension.
  const Vec6 f{3, 0, 0, 0, -8, 2};
  const Vec6 grad{0.1, 0, 0, 0, 0.5, 0.3};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::array<double, 9> r{c.code, 0, 0, 0, 2, -0.5, 4, -0.2, 0};
    double a = 10.0;
    int ierr = 4;
    EL01RS(kUnitTerminalOut, c.igeo, c.isec, r.data(), f.data(), grad.data(), a, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(a, c.expected, 1e-12);
  }
  EXPECT_EQ(printed(), "");
}

// The residual modulus is needed in either section, so the second row fails even under tension.
// The residual area is needed only under compression, which is why the third row uses section 1.
TEST_F(SofteningTerms, BuckledBoxErrors) {
  const std::string head = "\n *** ERROR FROM THE   Z A N T O - A M ***\n     Element data error\n";
  struct Case {
    const char* what;
    int isec;
    std::array<double, 9> r;
    std::string message;
  };
  const Case cases[] = {
      {"illegal code", 1, {3, 0, 0, 0, 2, -0.5, 4, -0.2, 0},
       head + "    Illegal local buckling ID     3.000E+00\n"
              "     Detected by routine -EL01RS- called at or near label    901\n"},
      {"residual modulus not set", 2, {1, 0, 0, 0, 2, -0.5, 0, 0, 0},
       head + "    Residual capacities not set.  A / W =    2.000E+00 /    0.000E+00\n"
              "     Detected by routine -EL01RS- called at or near label    902\n"},
      {"residual area not set under compression", 1, {2, 0, 0, 0, 0, 0, 4, -0.2, 0},
       head + "    Residual capacities not set.  A / W =    0.000E+00 /    4.000E+00\n"
              "     Detected by routine -EL01RS- called at or near label    902\n"},
  };
  const Vec6 f{3, 0, 0, 0, -8, 2};
  const Vec6 grad{0.1, 0, 0, 0, 0.5, 0.3};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    double a = 10.0;
    int ierr = 0;
    EL01RS(kUnitTerminalOut, 3, c.isec, c.r.data(), f.data(), grad.data(), a, ierr);
    EXPECT_EQ(ierr, -1);
    // The checks come before the addition, so a failed call leaves the caller's a at its entry
    // value.
    EXPECT_EQ(a, 10.0);
    EXPECT_EQ(printed(), c.message);
  }
}

// In section 2, N = 3 is tension and the axial term drops out, so the zero area is never a
// divisor. Only the moment part remains: 10 - 0.1 = 9.9.
TEST_F(SofteningTerms, ResidualAreaUnsetIsHarmlessUnderTension) {
  const std::array<double, 9> r{1, 0, 0, 0, 0, 0, 4, -0.2, 0};
  const Vec6 f{3, 0, 0, 0, -8, 2};
  const Vec6 grad{0.1, 0, 0, 0, 0.5, 0.3};
  double a = 10.0;
  int ierr = 0;
  EL01RS(kUnitTerminalOut, 3, 2, r.data(), f.data(), grad.data(), a, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(a, 10.0 + 0.5 * (-0.4 * 0.5), 1e-12);
}

// For geometry type 1 the result is a - r(6) g(5) - r(8) g(6) = 10 + 0.25 + 0.06 = 10.31; types 2
// and 3 leave a alone. The forces are passed as a null pointer, so CSCSTF must not read them in
// these calls.
TEST(DentedPipeTerm, SubtractsTheTwoCoefficients) {
  const std::array<double, 9> r{0, 0, 0, 0, 0, -0.5, 0, -0.2, 0};
  const Vec6 grad{0.1, 0, 0, 0, 0.5, 0.3};
  struct Case {
    int igeo;
    double expected;
  };
  const Case cases[] = {{1, 10.0 + 0.5 * 0.5 + 0.2 * 0.3}, {2, 10.0}, {3, 10.0}};
  for (const auto& c : cases) {
    double a = 10.0;
    int ierr = 2;
    CSCSTF(c.igeo, 1, r.data(), nullptr, grad.data(), a, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(a, c.expected, 1e-12) << "geometry type " << c.igeo;
  }
}

// ------------------------------------------------------------------ RSCOL2

// Box: A 100, plastic moduli 50 and 40, plate widths 10 and 8, thicknesses
// 0.8 (walls of width 8) and 0.5 (walls of width 10); E 1000.
class LocalBuckling : public TerminalTest {
 protected:
  // The start values all differ from what RSCOL2 should write: -7 is no section number, and 11,
  // 12, 21 and 22 tell the four outputs apart when one is left untouched.
  struct State {
    std::int32_t ifound = -7;
    double code1 = 0, code2 = 0;
    double val1 = 11, val2 = 12;
    double rot1 = 21, rot2 = 22;
    int ierr = 0;
  };
  void run(State& s, int icall, double fv1, double fv2) {
    RSCOL2(s.ifound, icall, s.code1, s.code2, 0, 0, s.val1, s.val2, s.rot1, s.rot2, dp1_.data(),
           dp2_.data(), f1_.data(), f2_.data(), sec_.data(), 355.0, 1000.0, fv1, fv2,
           kUnitTerminalOut, s.ierr);
  }
  // Section forces for stress ratios n, my, mz as each section defines them.
  void set_section1(double n, double my, double mz) {
    f1_ = {-n * 100, 0, 0, 0, my * 50, mz * 40};
  }
  void set_section2(double n, double my, double mz) {
    f2_ = {n * 100, 0, 0, 0, -my * 50, -mz * 40};
  }

  std::array<double, 20> sec_{100, 0, 0, 0, 50, 40, 0, 0, 0, 10, 8, 0.8, 0.5};
  // Only the two bending entries are nonzero and all four differ, so a reported rotation shows
  // which section and axis it was taken from.
  Vec6 dp1_{0, 0, 0, 0, 0.01, 0.02};
  Vec6 dp2_{0, 0, 0, 0, 0.03, 0.04};
  Vec6 f1_{};
  Vec6 f2_{};
  const std::string illegal_ =
      "\n*** ERROR IN RSCOL2 ***\n\n *** ILLEGAL LOCAL BUCKLING FAILURE MODE FOR BOX  \n";
};

// The same stress state is given to each section in turn. Codes about y agree at both ends, but
// those about z have opposite signs: mz = 3 gives 2 at section 1 and -2 at section 2. When a
// section buckles, its value and rotation are reset to zero and ifound takes its number; otherwise
// all of them keep their entry values.
TEST_F(LocalBuckling, GoverningModeOfEachSection) {
  struct Case {
    const char* what;
    double n, my, mz;
    double code1, code2;  // expected; 0 = not buckled
  };
  const Case cases[] = {
      {"positive My", 0, 3, 0, 1, 1},
      {"negative My", 0, -3, 0, -1, -1},
      {"positive Mz", 0, 0, 3, 2, -2},
      {"negative Mz", 0, 0, -3, -2, 2},
      {"all ratios zero: first candidate", 0, 0, 0, 1, 1},
      {"pure compression stays intact", 1, 0.5, 0.5, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    set_section1(c.n, c.my, c.mz);
    set_section2(0, 0, 0);
    State s1;
    // A nonzero code marks section 2 as already buckled, so it is not examined and cannot
    // overwrite ifound.
    s1.code2 = 1;  // keep section 2 out of the way
    run(s1, 1, 0.0, 0.0);
    EXPECT_EQ(s1.code1, c.code1);
    EXPECT_EQ(s1.ifound, c.code1 != 0 ? 1 : -7);
    EXPECT_EQ(s1.val1, c.code1 != 0 ? 0.0 : 11.0);
    EXPECT_EQ(s1.rot1, c.code1 != 0 ? 0.0 : 21.0);

    set_section2(c.n, c.my, c.mz);
    State s2;
    s2.code1 = 1;
    run(s2, 1, 0.0, 0.0);
    EXPECT_EQ(s2.code2, c.code2);
    EXPECT_EQ(s2.ifound, c.code2 != 0 ? 2 : -7);
    EXPECT_EQ(s2.val2, c.code2 != 0 ? 0.0 : 12.0);
    EXPECT_EQ(s2.rot2, c.code2 != 0 ? 0.0 : 22.0);
    EXPECT_EQ(s2.ierr, 0);
  }
  EXPECT_EQ(printed(), "");
}

// A section is examined when its surface value is at least -0.05, the limit included. Section 2
// comes after section 1, so ifound holds 2 when both buckle in one call. In the last row section 1
// is skipped by icall = 2 and section 2 by its value, so ifound stays at -7.
TEST_F(LocalBuckling, SectionsExaminedOnlyNearTheSurface) {
  struct Case {
    const char* what;
    int icall;
    double fv1, fv2;
    double code1, code2;
    std::int32_t ifound;
  };
  const Case cases[] = {
      {"both examined, section 2 reported last", 1, 0.0, 0.0, 1, 1, 2},
      {"value -0.05 is examined", 1, -0.05, -0.06, 1, 0, 1},
      {"value -0.06 is not", 1, -0.06, -0.05, 0, 1, 2},
      {"second call skips section 1", 2, 0.0, -0.06, 0, 0, -7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    set_section1(0, 3, 0);
    set_section2(0, 3, 0);
    State s;
    run(s, c.icall, c.fv1, c.fv2);
    EXPECT_EQ(s.code1, c.code1);
    EXPECT_EQ(s.code2, c.code2);
    EXPECT_EQ(s.ifound, c.ifound);
  }
}

// For a section that has already buckled, RSCOL2 returns the bending entry of dp for the axis of
// its code, with the sign reversed at section 2. The sign of the code has no effect: both 2 and -2
// give -0.04 there.
TEST_F(LocalBuckling, BuckledEndsReportTheirRotation) {
  struct Case {
    const char* what;
    int icall;
    double code1, code2;
    double rot1, rot2;
  };
  const Case cases[] = {
      {"about y", 1, 1, -1, 0.01, -0.03},
      {"about z keeps code -2", 1, -2, -2, 0.02, -0.04},
      {"second call leaves section 1", 2, 2, 2, 21, -0.04},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // These moments would buckle an intact section, so the unchanged codes show that a buckled one
    // is not classified again.
    set_section1(0, 3, 3);
    set_section2(0, 3, 3);
    State s;
    s.code1 = c.code1;
    s.code2 = c.code2;
    run(s, c.icall, 0.0, 0.0);
    EXPECT_EQ(s.code1, c.code1);
    EXPECT_EQ(s.code2, c.code2);
    EXPECT_EQ(s.rot1, c.rot1);
    EXPECT_EQ(s.rot2, c.rot2);
    EXPECT_EQ(s.val1, 11.0);
    EXPECT_EQ(s.val2, 12.0);
    EXPECT_EQ(s.ifound, -7);
  }
}

TEST_F(LocalBuckling, IllegalModeChangesNothing) {
  struct Case {
    double code1, code2;
    int icall;
  };
  // Codes are rounded to the nearest integer, so 2.6 counts as 3. The last row has the bad code in
  // section 1 on a second call, which shows that both codes are checked even when section 1 is
  // skipped.
  const Case cases[] = {{3, 0, 1}, {0, -3, 1}, {2.6, 1, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code1 << " / " << c.code2);
    set_section1(0, 3, 0);
    set_section2(0, 3, 0);
    State s;
    s.code1 = c.code1;
    s.code2 = c.code2;
    run(s, c.icall, 0.0, 0.0);
    EXPECT_EQ(s.ierr, -1);
    // In the second row section 1 is intact and its moment would buckle it, yet its code stays 0:
    // both codes are checked before anything is written.
    EXPECT_EQ(s.code1, c.code1);
    EXPECT_EQ(s.code2, c.code2);
    EXPECT_EQ(s.ifound, -7);
    EXPECT_EQ(s.val1, 11.0);
    EXPECT_EQ(s.rot1, 21.0);
    EXPECT_EQ(s.rot2, 22.0);
    EXPECT_EQ(printed(), illegal_);
  }
}

TEST_F(LocalBuckling, UnsetBoxDataIsRefusedWhenExamined) {
  sec_.fill(0.0);
  set_section2(0, 0, 0);
  State s;
  // The value -1 keeps section 1 out of the check, so the refusal comes from section 2, the only
  // one examined.
  run(s, 1, -1.0, 0.0);
  EXPECT_EQ(s.ierr, -1);
  EXPECT_EQ(s.code2, 0.0);
  EXPECT_EQ(s.ifound, -7);
  EXPECT_EQ(printed(),
            "\n*** ERROR IN RSCOL2 ***\n\n"
            " *** BOX SECTION DATA NOT SET FOR LOCAL BUCKLING CHECK\n");

  // Nothing to examine: nothing divides, nothing is refused.
  State quiet;
  // Section 2 is already buckled and the second call skips section 1, so the zeroed section data
  // is not needed and the rotation is still reported.
  quiet.code2 = 2;
  run(quiet, 2, 0.0, 0.0);
  EXPECT_EQ(quiet.ierr, 0);
  EXPECT_EQ(quiet.rot2, -0.04);
  EXPECT_EQ(printed(), "");
}

}  // namespace
}  // namespace zanto
