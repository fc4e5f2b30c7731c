// Grouted tube sections: composite properties and capacities of the set-up
// against hand-computed values, the interaction curve through its defining
// points, the gradient against finite differences, the checks with their
// messages, and the section-capacity words written into the element records.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "base/views.h"
#include "elements/beam/sections/grouted_sections.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using std::int32_t;
constexpr double kGroutedSectionsPi = std::numbers::pi;
const double kSqrt3 = sp(std::sqrt(3.0));  // as the capacities use it
// Written into records and output arguments before a call. No result expected below equals -7, so
// a word that still holds it afterwards was not written.
constexpr double kSentinel = -7.0;

// Section record of a thin tube of mean diameter dm and wall t.
std::vector<double> tube_record(double dm, double t) {
  // Thin-wall formulas on the mean diameter: the area is pi dm t (0.48 and 0.02 give 0.03016), the
  // plastic modulus dm^2 t, and each shear area half the area. Slots without an assignment stay 0.
  // Slots 9 and 10 hold dm and t themselves, so a test that changes the diameter has to make a new
  // record.
  std::vector<double> g(20, 0.0);
  const double area = kGroutedSectionsPi * dm * t;
  const double inertia = kGroutedSectionsPi * dm * dm * dm * t / 8.0;
  g[0] = area;
  g[1] = 2.0 * inertia;
  g[2] = inertia;
  g[3] = inertia;
  g[4] = dm * dm * t;
  g[6] = area / 2.0;
  g[7] = area / 2.0;
  g[8] = kGroutedSectionsPi * dm * dm * t / 2.0;
  g[9] = dm;
  g[10] = t;
  return g;
}

// These defaults pass every check of the set-up without an error or a warning, so a test that
// changes one field sees the message of that field alone. The factors of 1.0 drop out of the
// capacities; tests that must prove a factor is applied give it another value.
struct Grout {
  double eg = 3.0e10, fc = 5.0e7, ft = 1.0, fcr = 1.0, fmr = 0.5, fb = 1.0, fs = 1.0;
};

// An element record of 60 words with its grout block from word 23 on.
struct Tube {
  // dm is the mean diameter: the outer one is dm + t = 0.50, which gives D/t = 25, and the grout
  // core has dm - t = 0.46. build() has to run before the record is used, because g and rec start
  // empty.
  double dm = 0.48, t = 0.02, e = 2.1e11, fy = 3.55e8;
  Grout grout;
  std::vector<double> g;
  std::vector<double> rec;
  // The block lies inside the record, so SecGrout receives the same storage twice, as the record
  // and as the block. GRD(k) counts from 1 as the routine does: GRD(1) is record word 23 and the
  // state GRD(29) is word 51.
  double* grd() { return rec.data() + 22; }
  double GRD(int k) const { return rec[22 + k - 1]; }

  // Everything is set to the sentinel first and the inputs are laid over it, which leaves the
  // result words GRD(12) to GRD(29) recognisable as not yet written. Words 2 and 3 are the bending
  // stiffnesses that the first evaluation rescales, and word 23 is the size of the block.
  void build() {
    g = tube_record(dm, t);
    rec.assign(60, kSentinel);
    rec[1] = 1.5e7;
    rec[2] = 1.6e7;
    rec[22] = 30.0;
    refresh();
  }
  // Writes the material and grout inputs into the record again.
  void refresh() {
    // Fills record words 4 and 6 and GRD(2) to GRD(11). The block size in GRD(1), the section g
    // and the results from GRD(12) on are left alone, so a test can alter those directly and still
    // call this.
    rec[3] = e;
    rec[5] = fy;
    const double words[10] = {grout.eg,  grout.fc, 0.0,      grout.ft, grout.fcr,
                              grout.fmr, grout.fb, grout.fs, 0.0,      0.0};
    for (int k = 0; k < 10; ++k) rec[23 + k] = words[k];
  }
  // Set-up through SecGrout; returns the change of the error counter.
  int set_up() {
    // The counter starts at 0 and a failed set-up takes one off, so callers compare with 0 or -1.
    // The argument 1 after the block asks for the set-up; eval() passes 2 there. The forces are
    // all zero here and the yield value is dropped.
    int nerr = 0;
    std::array<double, 6> s{}, df{};
    double f = 0.0;
    SecGrout(0, s.data(), g.data(), rec.data(), f, df.data(), grd(), 1, 6, nerr);
    return nerr;
  }
  // The gradient is requested only when the caller passes df. The call is not free of side
  // effects: the first one after a set-up multiplies record words 2 and 3 by the inertia ratio and
  // moves the state from 1 to 2.
  double eval(const std::array<double, 6>& s, std::array<double, 6>* df = nullptr,
              int* nerr_out = nullptr) {
    std::array<double, 6> d{};
    double f = 0.0;
    int nerr = 0;
    SecGrout(df ? 1 : 0, s.data(), g.data(), rec.data(), f, d.data(), grd(), 2, 6, nerr);
    if (df) *df = d;
    if (nerr_out) *nerr_out = nerr;
    return f;
  }
};

Tube make_tube() {
  Tube tb;
  tb.build();
  return tb;
}

using GroutedSection = TerminalTest;

TEST_F(GroutedSection, SetUpGivesTheCompositePropertiesAndCapacities) {
  Tube tb = make_tube();
  ASSERT_EQ(tb.set_up(), 0);
  EXPECT_EQ(printed(), "");

  const double as = tb.g[0], inertia = tb.g[2];
  // The grout fills the inside of the wall, so its diameter is 0.48 - 0.02 = 0.46. That gives ag =
  // 0.1662 and a grout force ng of about 8.31e6 next to ns = 1.07e7 for the steel. The compression
  // capacity is then about -1.90e7 and the balance force -4.15e6, compression being negative.
  const double d = tb.dm - tb.t;
  const double ag = kGroutedSectionsPi / 4 * d * d, ig = kGroutedSectionsPi / 64 * std::pow(d, 4);
  const Grout& gr = tb.grout;
  const double ns = as * tb.fy, ng = ag * gr.fc;
  // Steel gives 0.004608 * 3.55e8 = 1.636e6 and grout 5e7 * 0.46^3 / 12 = 4.06e5, together about
  // 2.04e6.
  const double mmax = tb.g[4] * tb.fy + gr.fc * d * d * d / 12.0;  // D/t = 25: no slenderness
  struct Want {
    const char* name;
    int k;
    double value;
  };
  const Want wants[] = {
      {"equivalent area", 12, as + ag * gr.eg / tb.e},
      {"section constant", 13, tb.g[1]},
      {"inertia y", 14, inertia + ig * gr.fb * gr.eg / tb.e},
      {"inertia z", 15, inertia + ig * gr.fb * gr.eg / tb.e},
      {"maximum moment", 16, mmax},
      {"shear area y", 18, tb.g[6]},
      {"shear area z", 19, tb.g[7]},
      {"torsion capacity", 20, tb.g[8] * tb.fy / kSqrt3},
      {"compression capacity", 21, -(gr.fcr * ng + ns)},
      {"tension capacity", 22, ns},
      {"balance force", 23, -0.5 * ng},
      {"shear capacity y", 25, tb.g[6] * tb.fy / kSqrt3 * gr.fs},
      {"shear capacity z", 26, tb.g[7] * tb.fy / kSqrt3 * gr.fs},
      {"state", 29, 1.0},
  };
  for (const auto& w : wants)
    EXPECT_NEAR(tb.GRD(w.k), w.value, 1e-9 * std::fabs(w.value)) << w.name;

  // The neutral-axis angle satisfies its equilibrium equation.
  int ierr = 5;
  // alpha is half the angle of the compressed arc at zero axial force. The steel's net compression
  // ns (2 alpha - pi) / pi and the compressed grout segment ng (alpha - sin(2 alpha) / 2) / pi
  // must cancel, which rearranges to the fixed-point form checked here. For this tube alpha is
  // about 1.22, a little below pi / 2, because the grout helps in compression and not in tension.
  const double alpha = FiGrout(ng, ns, 6, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(alpha, (0.5 * ng * std::sin(2 * alpha) + kGroutedSectionsPi * ns) / (2 * ns + ng),
              2e-4);
  const double ms = tb.g[4] * tb.fy, mg = mmax - ms;
  // The steel moment falls with sin(alpha) and the grout moment with its cube, so M0 is about
  // 1.87e6. The reduced moment in GRD(17) lies the fraction fmr of the way from M0 to the maximum:
  // with 0.5, about 1.96e6.
  const double m0 = ms * std::sin(alpha) + mg * std::pow(std::sin(alpha), 3);
  EXPECT_NEAR(tb.GRD(17), m0 + gr.fmr * (mmax - m0), 1e-9 * mmax);
  EXPECT_GT(tb.GRD(27), 1.01);
  EXPECT_GT(tb.GRD(28), 1.01);

  // The tension-side curve passes through (0, M0), and both sides meet Mred
  // at the switch force.
  const double n0 = tb.GRD(24);
  ASSERT_LT(n0, 0.0);
  EXPECT_NEAR(tb.eval({0, 0, 0, 0, m0, 0}), 0.0, 1e-9);
  // A force of exactly n0 is taken by the compression branch. The next line moves it by 1e-12 of
  // its size to the tension branch and puts the moment about the other axis, so the pair checks
  // that the curve has no jump and treats both axes alike.
  EXPECT_NEAR(tb.eval({n0, 0, 0, 0, tb.GRD(17), 0}), 0.0, 1e-12);
  EXPECT_NEAR(tb.eval({n0 * (1 - 1e-12), 0, 0, 0, 0, tb.GRD(17)}), 0.0, 1e-9);
}

// The plastic axial forces that the axial-yield tests of the beam update
// read from an element record: |Nc| = As fy + fcr Ag fc and Nt = |ft| As fy
// of a set-up block, nothing from a record without one.
TEST_F(GroutedSection, AxialCapacitiesComeFromASetUpBlockOnly) {
  // Each refused row spoils one condition of an otherwise valid record. Word 51 is the state of
  // the block and accepts both 1 and 2. It is also the last word the look-up needs, which is why a
  // record length of 50 is refused.
  struct Case {
    const char* what;
    int word;  // record word changed before the look-up (0: none)
    double value;
    int mxelre;
    bool found;
  };
  const Case cases[] = {
      {"set-up block", 0, 0.0, 60, true},
      {"after the first evaluation", 51, 2.0, 60, true},
      {"no grout flag", 22, 0.0, 60, false},
      {"temperature-dependent I-section flag", 20, 1.0, 60, false},
      {"internal-pressure formula", 21, 1.0, 60, false},
      {"block never set up", 51, 0.0, 60, false},
      {"record too short for the block", 0, 0.0, 50, false},
      {"no extension position", 17, 0.0, 60, false},
  };
  for (const Case& c : cases) {
    Tube tb = make_tube();
    // Factors other than 1 show that each one reaches its own side: compression is As fy + 0.9 Ag
    // fc, about 1.82e7, and tension 1.2 As fy, about 1.28e7.
    tb.grout.fcr = 0.9;
    tb.grout.ft = 1.2;
    tb.refresh();
    ASSERT_EQ(tb.set_up(), 0) << c.what;
    // Word 17 gives the position of the extension, here word 20, and words 20 to 22 are its flags,
    // with the grout flag set. The change of the case comes after these, otherwise the valid
    // values would overwrite it.
    tb.rec[17 - 1] = 20.0;
    tb.rec[20 - 1] = 0.0;
    tb.rec[21 - 1] = 0.0;
    tb.rec[22 - 1] = 1.0;
    if (c.word > 0) tb.rec[c.word - 1] = c.value;
    // A refused look-up must leave both outputs as they were, so the sentinels have to survive it.
    double compression = kSentinel, tension = kSentinel;
    EXPECT_EQ(grouted_axial_capacities(tb.rec.data(), c.mxelre, compression, tension), c.found)
        << c.what;
    if (!c.found) {
      EXPECT_EQ(compression, kSentinel) << c.what;
      EXPECT_EQ(tension, kSentinel) << c.what;
      continue;
    }
    const double as = tb.g[0], d = tb.dm - tb.t;
    const double ag = kGroutedSectionsPi / 4 * d * d;
    EXPECT_NEAR(compression / (as * tb.fy + 0.9 * ag * tb.grout.fc), 1.0, 1e-9) << c.what;
    EXPECT_NEAR(tension / (1.2 * as * tb.fy), 1.0, 1e-12) << c.what;
  }
}

TEST_F(GroutedSection, SlendernessReducesTheGroutMoment) {
  struct Case {
    double d_over_t, phi;
  };
  // The reduction starts at an outer D/t of 40, where 0.88 + 0.003 * 40 is exactly 1, so the
  // moment does not jump there. At 50 the divisor is 1.03, and it acts on the grout part alone;
  // the steel part stays whole.
  const Case cases[] = {{39.9, 1.0}, {40.0, 0.88 + 0.003 * 40.0}, {50.0, 0.88 + 0.003 * 50.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.d_over_t);
    Tube tb;
    tb.dm = c.d_over_t * tb.t - tb.t;  // outer diameter over thickness
    tb.build();
    ASSERT_EQ(tb.set_up(), 0);
    const double d = tb.dm - tb.t;
    const double want = tb.g[4] * tb.fy + tb.grout.fc * d * d * d / 12.0 / c.phi;
    EXPECT_NEAR(tb.GRD(16), want, 1e-12 * want);
  }
}

TEST_F(GroutedSection, NegativeTensionFactorScalesTheSteelAreaAndForce) {
  Tube tb;
  // With a negative factor the equivalent area is 1.5 times the steel area and has no grout term,
  // unlike the area for a positive factor. The tension capacity uses the magnitude 1.5.
  tb.grout.ft = -1.5;
  tb.build();
  ASSERT_EQ(tb.set_up(), 0);
  EXPECT_DOUBLE_EQ(tb.GRD(12), 1.5 * tb.g[0]);
  EXPECT_DOUBLE_EQ(tb.GRD(22), 1.5 * tb.g[0] * tb.fy);
}

TEST_F(GroutedSection, YieldFunctionAtTheEndsOfTheCurve) {
  Tube tb = make_tube();
  ASSERT_EQ(tb.set_up(), 0);
  const double nt = tb.GRD(22), n0 = tb.GRD(24);
  const double qy = 0.3, tq = 0.2, my = 0.4;
  // Moments enter squared, shear and torsion ratios to the fourth power: 0.16 + 0.0016 + 0.0081 =
  // 0.1697, so R is about 0.412. At full tension no moment capacity is left to subtract, and F is
  // R itself.
  const double r = std::sqrt(my * my + std::pow(tq, 4) + std::pow(qy, 4));
  // Full tension: n = 1, F = R.
  EXPECT_NEAR(tb.eval({nt, qy * tb.GRD(25), 0, tq * tb.GRD(20), my * tb.GRD(16), 0}), r, 1e-12);
  // At the switch force with nothing else: the compression side with n = 0.
  EXPECT_DOUBLE_EQ(tb.eval({n0, 0, 0, 0, 0, 0}), -1.0);
  // Beyond full compression the value grows linearly.
  std::array<double, 6> df{};
  const double nc = tb.GRD(21);
  EXPECT_NEAR(tb.eval({nc, 0, 0, 0, 0, 0}, &df), 0.0, 1e-12);
  // The compression branch follows a quarter cosine from -1 at n0 to 0 at nc, hence the slope pi /
  // 2 over nc - n0, negative because nc lies below n0. The digits of the literal matter: a more
  // exact pi / 2 would move the expected value by more than 2e-18, beyond the tolerance of 1e-20.
  EXPECT_NEAR(df[0], 1.57079632675 / (nc - n0), 1e-20);
}

TEST_F(GroutedSection, GradientAgreesWithFiniteDifferences) {
  Tube tb = make_tube();
  ASSERT_EQ(tb.set_up(), 0);
  const std::array<double, 6> scale{tb.GRD(22), tb.GRD(25), tb.GRD(26),
                                    tb.GRD(20), tb.GRD(16), tb.GRD(16)};
  const double n0 = tb.GRD(24), nc = tb.GRD(21);
  // One point on the tension side, one halfway along the compression branch with all six
  // components active, and one near the squash load with a single moment.
  const std::array<double, 6> points[] = {
      {0.3 * tb.GRD(22), 0.2 * scale[1], -0.1 * scale[2], 0.3 * scale[3], 0.4 * scale[4],
       -0.2 * scale[5]},
      {0.5 * (n0 + nc), -0.25 * scale[1], 0.15 * scale[2], -0.2 * scale[3], -0.3 * scale[4],
       0.35 * scale[5]},
      {0.9 * nc, 0.0, 0.0, 0.0, 0.1 * scale[4], 0.0},
  };
  for (const auto& p : points) {
    std::array<double, 6> df{};
    tb.eval(p, &df);
    for (int i = 0; i < 6; ++i) {
      // The step is a millionth of the matching capacity, small enough that both shifted points
      // stay on the branch of the point itself. The absolute part of the tolerance below serves
      // components whose derivative is 0, where a relative bound would allow nothing.
      const double h = 1e-6 * scale[i];
      auto up = p, dn = p;
      up[i] += h;
      dn[i] -= h;
      const double fd = (tb.eval(up) - tb.eval(dn)) / (2 * h);
      EXPECT_NEAR(df[i], fd, 1e-5 * std::fabs(fd) + 1e-9 / scale[i]) << "component " << i + 1;
    }
  }
}

TEST_F(GroutedSection, RequestFlagAndTheOneTimeStiffnessScaling) {
  Tube tb = make_tube();
  ASSERT_EQ(tb.set_up(), 0);
  const std::array<double, 6> s{1e6, 0, 0, 0, 2e5, 0};
  std::array<double, 6> df;
  df.fill(kSentinel);
  double f = kSentinel;
  int nerr = 0;

  // Nothing at all for -1.
  SecGrout(-1, s.data(), tb.g.data(), tb.rec.data(), f, df.data(), tb.grd(), 2, 6, nerr);
  EXPECT_EQ(f, kSentinel);
  EXPECT_EQ(tb.GRD(29), 1.0);
  EXPECT_EQ(tb.rec[1], 1.5e7);

  // The value only for 0; the bending stiffness words follow the grouted
  // inertias, once.
  SecGrout(0, s.data(), tb.g.data(), tb.rec.data(), f, df.data(), tb.grd(), 2, 6, nerr);
  EXPECT_NE(f, kSentinel);
  for (double x : df) EXPECT_EQ(x, kSentinel);
  EXPECT_EQ(tb.GRD(29), 2.0);
  // The factor is the grouted inertia over that of the bare tube, here about 1.36. If the state
  // did not move to 2, every later evaluation would multiply the stiffness again: the second call
  // would already leave it at about 1.85 times the input.
  const double rec2 = 1.5e7 * tb.GRD(14) / tb.g[2];
  const double rec3 = 1.6e7 * tb.GRD(15) / tb.g[3];
  EXPECT_DOUBLE_EQ(tb.rec[1], rec2);
  EXPECT_DOUBLE_EQ(tb.rec[2], rec3);
  SecGrout(1, s.data(), tb.g.data(), tb.rec.data(), f, df.data(), tb.grd(), 2, 6, nerr);
  EXPECT_DOUBLE_EQ(tb.rec[1], rec2);
  EXPECT_DOUBLE_EQ(tb.rec[2], rec3);
  EXPECT_EQ(nerr, 0);
  EXPECT_EQ(printed(), "");
}

TEST_F(GroutedSection, ABlockThatWasNeverSetUpIsNotEvaluated) {
  Tube tb = make_tube();
  // Clears the results together with the state GRD(29), so the block reads as not set up.
  for (int k = 12; k <= 29; ++k) tb.rec[22 + k - 1] = 0.0;
  const std::array<double, 6> s{1e6, 1e4, 0, 0, 2e5, 0};
  std::array<double, 6> df;
  df.fill(kSentinel);
  double f = kSentinel;
  // Starting from -2 shows that the error takes one off the counter and does not overwrite it with
  // -1.
  int nerr = -2;
  SecGrout(1, s.data(), tb.g.data(), tb.rec.data(), f, df.data(), tb.grd(), 2, 6, nerr);
  EXPECT_EQ(nerr, -3);
  EXPECT_EQ(f, kSentinel);
  EXPECT_EQ(tb.rec[1], 1.5e7);
  EXPECT_EQ(printed(), "*** ERROR IN SecGrout ***\nERROR: Grouted section not set up\n");
}

// change edits the tube before its inputs are written into the record again. The printed text is
// compared whole, so a warning that precedes an error belongs to it, in that order.
struct CheckCase {
  const char* name;
  std::function<void(Tube&)> change;
  std::string printed;  // everything on the terminal
  bool fails;
};

const std::string kHead = "*** ERROR IN SecGrout ***\n";

std::vector<CheckCase> check_cases() {
  return {
      {"block too small", [](Tube& t) { t.rec[22] = 29.0; },
       kHead + "ERROR: Size of Graut array too small\n", true},
      {"tension factor below 1", [](Tube& t) { t.grout.ft = 0.5; },
       kHead + "ERROR: Tension augmentation factor less than 0.0\n", true},
      {"negative compression reduction", [](Tube& t) { t.grout.fcr = -0.1; },
       kHead + "ERROR: Compression reduction factor less than 0.0\n", true},
      {"moment reduction above 1", [](Tube& t) { t.grout.fmr = 1.2; },
       kHead + "ERROR: Moment reduction factor out of bounds <0.0 - 1.0>\n", true},
      {"negative moment reduction", [](Tube& t) { t.grout.fmr = -0.1; },
       kHead + "ERROR: Moment reduction factor out of bounds <0.0 - 1.0>\n", true},
      {"bending reduction above 1", [](Tube& t) { t.grout.fb = 1.1; },
       kHead + "ERROR: Bending stiffness reduction factor out of\n bounds <0.0 - 1.0>\n", true},
      {"no modulus", [](Tube& t) { t.e = 0.0; },
       kHead + "ERROR: Tube section or steel data not positive\n", true},
      {"no inertia", [](Tube& t) { t.g[2] = 0.0; },
       kHead + "ERROR: Tube section or steel data not positive\n", true},
      {"compression capacity above the balance force",
       [](Tube& t) {
         // The grout force is about 1.66e8 and half of it 8.3e7, while the reduced capacity is 0.1
         // * 1.66e8 + 1.07e7 = 2.7e7. The factor 0.1 also lies below the recommended range, so the
         // warning comes first.
         t.grout.fc = 1.0e9;
         t.grout.fcr = 0.1;
       },
       kHead + "WARNING: Compression reduction factor out of\n recommended bounds <0.85 - 1.0>\n" +
           kHead + "ERROR: NA too small: NA < 0.5ND : \n  Increase CompRed.\n",
       true},
      {"switch force in tension",
       [](Tube& t) {
         // A moment reduction factor of 0 passes the range check but makes the reduced moment
         // equal to M0, the moment of the curve at zero axial force.
         t.grout.fc = 1.0e6;
         t.grout.fmr = 0.0;
       },
       kHead + "ERROR: NDD  greater than zero (nb: sign convention!)\n- check Wred  )\n", true},
      {"no shear capacity", [](Tube& t) { t.grout.fs = 0.0; },
       kHead + "WARNING: Shear capacity factor less than\n recommended value = 1.0\n" + kHead +
           "ERROR: Capacities of the grouted section not positive - check input\n",
       true},
      {"compression reduction below its recommended range", [](Tube& t) { t.grout.fcr = 0.8; },
       kHead + "WARNING: Compression reduction factor out of\n recommended bounds <0.85 - 1.0>\n",
       false},
      {"bending reduction below its recommended value", [](Tube& t) { t.grout.fb = 0.7; },
       kHead + "WARNING: Bending stiffness reduction less\n than recommended value = 0.8\n", false},
      {"shear factor below its recommended value", [](Tube& t) { t.grout.fs = 0.9; },
       kHead + "WARNING: Shear capacity factor less than\n recommended value = 1.0\n", false},
  };
}

TEST_F(GroutedSection, ChecksFailTheSetUpAndWarningsKeepTheData) {
  for (const auto& c : check_cases()) {
    SCOPED_TRACE(c.name);
    Tube tb = make_tube();
    c.change(tb);
    // Must follow the change and precede the set-up: edits of the grout, modulus or yield stress
    // sit in the fields of the tube until this copies them into the record.
    tb.refresh();
    const int nerr = tb.set_up();
    EXPECT_EQ(printed(), c.printed);
    if (c.fails) {
      EXPECT_EQ(nerr, -1);
      // A failed set-up writes no result at all, not even those worked out before the check that
      // failed.
      for (int k = 12; k <= 29; ++k) EXPECT_EQ(tb.GRD(k), kSentinel) << "GRD " << k;
    } else {
      EXPECT_EQ(nerr, 0);
      EXPECT_EQ(tb.GRD(29), 1.0);
      const Grout& gr = tb.grout;
      const double d = tb.dm - tb.t;
      const double ng = kGroutedSectionsPi / 4 * d * d * gr.fc, ns = tb.g[0] * tb.fy;
      EXPECT_NEAR(tb.GRD(21), -(gr.fcr * ng + ns), 1e-9 * ns);
      EXPECT_NEAR(tb.GRD(25), tb.g[6] * tb.fy / kSqrt3 * gr.fs, 1e-9 * ns);
      const double ig = kGroutedSectionsPi / 64 * std::pow(d, 4);
      EXPECT_NEAR(tb.GRD(14), tb.g[2] + ig * gr.fb * gr.eg / tb.e, 1e-9 * tb.g[2]);
    }
  }
}

// ------------------------------------------------------------------ element records

struct GroutedSectionsModel {
  // Words per element record, per geometry row and per material row, and the number of elements.
  // The tables below hold row numbers counted from 1, with 0 for none: element 4 has no geometry,
  // and element 5 points to the grout row with the bad factor.
  static constexpr int kMxelre = 60, kMxgepr = 20, kMxmapr = 12, kNel = 6;
  std::vector<int32_t> melgeo{1, 1, 2, 0, 1, 3};
  std::vector<int32_t> melmat{1, 1, 1, 1, 1, 1};
  std::vector<int32_t> melgrout{2, 0, 2, 2, 3, 0};
  std::vector<int32_t> mgetyp{1, 2, 3};
  std::vector<double> tgepa;
  std::vector<double> tmapa;
  std::vector<double> relpa = std::vector<double>(kMxelre * kNel, kSentinel);
  // The second word switches the list on, the third is the value copied to word 24, and the
  // element numbers follow. Of these, 6 is the one that names an element of this model; 0, 99 and
  // -3 must be passed over.
  std::vector<double> boimpdat{7, 1, 0.25, 6, 0, 99, -3};
  double dm = 0.48, t = 0.02;

  GroutedSectionsModel() {
    tgepa = tube_record(dm, t);
    std::vector<double> ipro(20);
    // Twenty different values, so that a shifted or reversed copy into words 22 to 41 would show.
    for (int k = 0; k < 20; ++k) ipro[k] = 0.01 * (k + 1);
    tgepa.insert(tgepa.end(), ipro.begin(), ipro.end());
    tgepa.insert(tgepa.end(), 20, 0.5);
    const Grout gr;
    std::vector<double> steel(kMxmapr, 0.0), grout(kMxmapr, 0.0);
    steel[0] = 2.1e11;
    steel[1] = 0.3;
    steel[2] = 3.55e8;
    const double gw[10] = {gr.eg, gr.fc, 0.0, gr.ft, gr.fcr, gr.fmr, gr.fb, gr.fs, 0.0, 0.0};
    for (int k = 0; k < 10; ++k) grout[k] = gw[k];
    std::vector<double> bad = grout;
    bad[5] = 2.0;  // moment reduction factor out of bounds
    for (const auto* m : {&steel, &grout, &bad}) tmapa.insert(tmapa.end(), m->begin(), m->end());
  }
  double word(int e, int w) const { return relpa[(e - 1) * kMxelre + w - 1]; }
  // mxelre is also the stride between records, so a shorter length moves where each element
  // starts. word() assumes the full 60, and a test with another length has to index relpa itself.
  void run(int itpcap, int iprssw, int mxelre = kMxelre) {
    GRTINI(itpcap, 41, mxelre, kMxgepr, kNel, melgeo.data(), relpa.data(), tgepa.data(),
           melgrout.data(), kMxmapr, tmapa.data(), melmat.data(), iprssw, mgetyp.data(),
           boimpdat.data());
  }
};

TEST_F(GroutedSection, ElementRecordsReceiveTheirSectionCapacityWords) {
  GroutedSectionsModel m;
  m.run(1, 2);
  EXPECT_EQ(printed(), kHead + "ERROR: Moment reduction factor out of bounds <0.0 - 1.0>\n");
  for (int e = 1; e <= GroutedSectionsModel::kNel; ++e)
    EXPECT_EQ(m.word(e, 17), 20.0) << "element " << e;

  struct Word {
    int element, word;
    double value;
  };
  const Grout gr;
  // Elements 1, 2 and 5 share one tube geometry and differ in their grout row: valid, none and
  // rejected. Words 34 and 51 of element 5 are GRD(12) and GRD(29) of the block and must stay
  // untouched after the failure.
  const Word words[] = {
      // Grouted tube: the grout row overwrites the internal-pressure row.
      {1, 20, 0},
      {1, 21, 0},
      {1, 22, 1},
      {1, 23, 30},
      {1, 24, gr.eg},
      {1, 25, gr.fc},
      {1, 27, gr.ft},
      {1, 30, gr.fb},
      {1, 4, 2.1e11},
      {1, 6, 3.55e8},
      {1, 51, 1.0},
      // Tube under internal pressure.
      {2, 20, 0},
      {2, 21, 2},
      {2, 22, 5},
      {2, 23, 0},
      {2, 24, 0},
      {2, 25, m.dm + m.t},
      {2, 26, m.t},
      {2, 27, -1},
      {2, 28, kSentinel},
      {2, 4, kSentinel},
      // I-profile with the temperature-dependent section.
      {3, 20, 1},
      {3, 21, 41},
      {3, 22, 0.01},
      {3, 41, 0.20},
      {3, 42, kSentinel},
      // No geometry.
      {4, 20, 0},
      {4, 21, kSentinel},
      // Failed grout: an ungrouted tube under internal pressure again.
      {5, 21, 2},
      {5, 22, 5},
      {5, 27, -1},
      {5, 34, kSentinel},
      {5, 51, kSentinel},
      // Listed for the box impact data.
      {6, 20, 0},
      {6, 21, 0},
      {6, 22, 0},
      {6, 23, 1},
      {6, 24, 0.25},
      {6, 25, kSentinel},
  };
  for (const auto& w : words)
    EXPECT_NEAR(m.word(w.element, w.word), w.value, 1e-12 * std::fabs(w.value))
        << "element " << w.element << " word " << w.word;
  // The caller's table is changed: the rejected grout of element 5 is cleared, and so are the rows
  // given to the I-profile and to the element without geometry, for which nothing is printed.
  EXPECT_EQ(m.melgrout, (std::vector<int32_t>{2, 0, 0, 0, 0, 0}));
}

TEST_F(GroutedSection, ARecordTooShortForTheGroutLeavesTheTubeUngrouted) {
  GroutedSectionsModel m;
  m.melgrout = {2, 0, 0, 0, 0, 0};
  m.boimpdat[1] = 0.0;  // impact list switched off
  // The grout block runs from word 23 to word 51, so 40 words cannot hold it.
  const int mxelre = 40;
  m.run(0, 0, mxelre);
  EXPECT_EQ(printed(),
            "*** ERROR IN GRTINI ***\nERROR: Element record too short for the grout data\n");
  EXPECT_EQ(m.melgrout[0], 0);
  // Nothing written past the short records; element 2 starts at word 41.
  for (int w = 1; w <= mxelre; ++w) {
    // Word 17 receives the position of the extension and is therefore left out of the check for
    // untouched words.
    if (w == 17) continue;
    EXPECT_EQ(m.relpa[w - 1], kSentinel) << "word " << w;
  }
  EXPECT_EQ(m.relpa[mxelre + 16], 20.0);
  EXPECT_EQ(m.relpa[5 * mxelre + 19], kSentinel);  // the box keeps its words
}

}  // namespace
}  // namespace zanto
