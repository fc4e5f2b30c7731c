// Cross-section interaction formulas: values at points whose answer follows
// from the section itself (pure bending at the plastic moment, pure axial
// force at the squash load), the caps and floors of each formula, and every
// analytic gradient against central differences of the function.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "base/views.h"
#include "elements/beam/classic/section_interaction.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using Vec6 = std::array<double, 6>;
constexpr double kSectionInteractionPi = std::numbers::pi;
constexpr double kFy = 355.0;

// Element record with the extension block at word 20 (no pressure, no
// temperature section); yield stress kFy.
std::vector<double> element_record() {
  std::vector<double> r(60, 0.0);
  r[5] = kFy;
  r[16] = 20.0;
  r[26] = -1.0;  // word 27: yield stress for the pressure (negative: fy)
  return r;
}

// Thin pipe of outer diameter d and wall t.
std::vector<double> pipe_record_section_interaction(double d, double t) {
  std::vector<double> g(20, 0.0);
  const double dm = d - t;
  const double area = kSectionInteractionPi * dm * t;
  g[0] = area;
  g[2] = kSectionInteractionPi * dm * dm * dm * t / 8.0;
  g[4] = dm * dm * t;  // plastic modulus of a thin ring
  g[5] = dm * dm * t;
  g[6] = area / 2.0;
  g[7] = area / 2.0;
  g[8] = kSectionInteractionPi * dm * dm * t / 2.0;
  g[9] = dm;
  g[10] = t;
  return g;
}

// Doubly symmetric I-profile: flanges b x tf, web hw x tw.
std::vector<double> i_record(double b, double tf, double hw, double tw) {
  std::vector<double> g(20, 0.0);
  const double af = b * tf, aw = hw * tw;
  g[0] = 2.0 * af + aw;
  g[4] = af * (hw + tf) + aw * hw / 4.0;
  g[5] = 2.0 * tf * b * b / 4.0 + hw * tw * tw / 4.0;
  g[6] = 2.0 * af;
  g[7] = aw;
  g[15] = 1.0;
  g[16] = 1.0;
  return g;
}

// Unequal-flange I-profile: flange 1 b1 x tf, flange 2 b2 x tf, web h x tw;
// reference axis at distance e from flange 1.
std::vector<double> tee_like_record(double b1, double b2, double tf, double h, double tw, double e,
                                    double zpl) {
  std::vector<double> g(20, 0.0);
  const double aw = h * tw;
  g[0] = b1 * tf + b2 * tf + aw;
  g[4] = zpl;
  g[5] = 1.0;
  g[7] = aw;
  g[10] = h;
  g[11] = aw;
  g[12] = b2 * tf;
  g[13] = e;
  g[14] = -1.0;
  g[16] = 1.0;
  return g;
}

// Square box b x b, wall t.
std::vector<double> box_record(double b, double t) {
  std::vector<double> g(20, 0.0);
  const double area = 4.0 * b * t;
  g[0] = area;
  g[4] = b * b * t + 2.0 * t * b * b / 4.0;
  g[5] = g[4];
  g[6] = area / 2.0;
  g[7] = area / 2.0;
  g[8] = 2.0 * b * b * t;
  return g;
}

using Formula = std::function<void(int, const double*, double&, double*)>;

// Central differences of F with respect to each force, step relative to a
// force scale.
Vec6 numeric_gradient(const Formula& fn, const Vec6& s, const Vec6& scale) {
  Vec6 g{};
  for (int i = 0; i < 6; ++i) {
    const double h = 1e-6 * scale[i];
    Vec6 a = s, b = s;
    a[i] += h;
    b[i] -= h;
    double fa = 0.0, fb = 0.0;
    double dummy[6];
    fn(0, a.data(), fa, dummy);
    fn(0, b.data(), fb, dummy);
    g[i] = (fa - fb) / (2.0 * h);
  }
  return g;
}

void expect_gradient(const Formula& fn, const Vec6& s, const Vec6& scale, double rel,
                     const std::string& what) {
  double f = 0.0;
  Vec6 g{};
  fn(1, s.data(), f, g.data());
  const Vec6 num = numeric_gradient(fn, s, scale);
  for (int i = 0; i < 6; ++i) {
    const double tol = rel * (std::fabs(num[i]) + 1e-3 / scale[i]);
    EXPECT_NEAR(g[i], num[i], tol) << what << " component " << i + 1;
  }
}

TEST(PipeInteraction, ValuesAtPointsKnownFromTheSection) {
  const auto sec = pipe_record_section_interaction(1.0, 0.02);
  const auto rel = element_record();
  const double np = kFy * sec[0];
  const double mp = kFy * sec[4];
  const double tau = kFy / std::sqrt(3.0);
  struct Case {
    const char* name;
    Vec6 s;
    double f;
  };
  const Case cases[] = {
      {"unloaded", {0, 0, 0, 0, 0, 0}, -1.0},
      {"squash load", {np, 0, 0, 0, 0, 0}, -std::cos(1.57079632675)},
      {"plastic moment about y", {0, 0, 0, 0, mp, 0}, 0.0},
      {"plastic moment about z", {0, 0, 0, 0, 0, -mp}, 0.0},
      {"resultant of both moments", {0, 0, 0, 0, 0.6 * mp, 0.8 * mp}, 0.0},
      {"half the squash load", {-0.5 * np, 0, 0, 0, 0, 0}, -std::cos(1.57079632675 / 2)},
      {"torsion above the cap",
       {0, 0, 0, 1.2 * tau * sec[8], 0, 0},
       -std::sqrt(1.0 - 0.99 * 0.99) + (1.2 - 0.99)},
  };
  for (const auto& c : cases) {
    double f = 99.0;
    double g[6];
    PLCAP1(6, 0, c.s.data(), sec.data(), rel.data(), f, g);
    EXPECT_NEAR(f, c.f, 1e-12) << c.name;
  }
}

TEST(PipeInteraction, InternalPressureEntersThroughTheHoopRatio) {
  const auto sec = pipe_record_section_interaction(1.0, 0.02);
  const double dm = sec[9], t = sec[10];
  struct Case {
    int formula;
    double hoop;  // wanted hoop ratio
    double divisor;
  };
  const Case cases[] = {{1, 0.5, 2.0}, {2, 0.5, 2.3094010767585034}, {2, 1.5, 2.3094010767585034}};
  for (const auto& c : cases) {
    auto rel = element_record();
    rel[20] = c.formula;                            // word p+1
    rel[23] = c.hoop * c.divisor * kFy * t / (dm - t);  // word p+4: the pressure
    double f = 0.0;
    double g[6];
    const Vec6 s{0, 0, 0, 0, kFy * sec[4] * 0.5, 0};
    PLCAP1(6, 0, s.data(), sec.data(), rel.data(), f, g);
    const double a1 = std::sqrt(1.0 - std::pow(std::min(c.hoop, 0.99), 2));
    EXPECT_NEAR(f, a1 * 0.5 - 1.0 + c.hoop * c.hoop, 1e-12) << c.formula << " " << c.hoop;
  }
  // The pressure's own yield stress replaces fy when it is given: a hoop
  // ratio of 0.5 with fy becomes 0.25 with twice fy.
  auto rel = element_record();
  rel[20] = 1;
  rel[26] = 2.0 * kFy;
  rel[23] = 0.5 * 2.0 * kFy * t / (dm - t);
  double f = 0.0;
  double g[6];
  const Vec6 s{};
  PLCAP1(6, 0, s.data(), sec.data(), rel.data(), f, g);
  EXPECT_NEAR(f, -1.0 + 0.0625, 1e-12);
}

TEST(PipeInteraction, RequestFlagsAndGradients) {
  const auto sec = pipe_record_section_interaction(1.0, 0.02);
  const auto rel = element_record();
  const double np = kFy * sec[0], mp = kFy * sec[4];
  const double tp = kFy / std::sqrt(3.0) * sec[8];
  const double vp = kFy / std::sqrt(3.0) * sec[6];
  const Vec6 scale{np, vp, vp, tp, mp, mp};
  const Formula fn = [&](int flag, const double* s, double& f, double* g) {
    PLCAP1(6, flag, s, sec.data(), rel.data(), f, g);
  };
  const Vec6 points[] = {{0.3 * np, 0.2 * vp, -0.1 * vp, 0.4 * tp, 0.5 * mp, -0.2 * mp},
                         {-0.6 * np, 0, 0.3 * vp, -0.2 * tp, -0.1 * mp, 0.4 * mp}};
  for (const auto& s : points) expect_gradient(fn, s, scale, 1e-5, "pipe");

  // -1 leaves F and G alone; 0 writes F only.
  double f = 7.0;
  Vec6 g;
  g.fill(7.0);
  PLCAP1(6, -1, points[0].data(), sec.data(), rel.data(), f, g.data());
  EXPECT_EQ(f, 7.0);
  PLCAP1(6, 0, points[0].data(), sec.data(), rel.data(), f, g.data());
  EXPECT_NE(f, 7.0);
  for (double v : g) EXPECT_EQ(v, 7.0);
  // Above the torsion cap the gradient is the penalty's slope.
  const Vec6 twisted{0, 0, 0, -1.2 * tp, 0, 0};
  PLCAP1(6, 1, twisted.data(), sec.data(), rel.data(), f, g.data());
  EXPECT_EQ(g[3], -1.0);
}

TEST(IProfileInteraction, EqualFlangesValuesAndGradient) {
  const auto sec = i_record(0.3, 0.02, 0.5, 0.012);
  const auto rel = element_record();
  const double np = kFy * sec[0], myp = kFy * sec[4], mzp = kFy * sec[5];
  const double tau = kFy / sp(1.7320508);
  double f = 0.0;
  double g[6];
  const Vec6 zero{};
  PLCAP2(6, 0, zero.data(), sec.data(), rel.data(), f, g);
  EXPECT_NEAR(f, std::pow(1e-20, 0.25) - 1.0, 1e-15);
  const Vec6 bend{0, 0, 0, 0, myp, 0};
  PLCAP2(6, 0, bend.data(), sec.data(), rel.data(), f, g);
  EXPECT_NEAR(f, 0.0, 1e-12);
  const Vec6 lateral{0, 0, 0, 0, 0, mzp};
  PLCAP2(6, 0, lateral.data(), sec.data(), rel.data(), f, g);
  EXPECT_NEAR(f, 0.0, 1e-12);

  // Shear factors other than 1 are part of the ratios and of the gradient.
  auto sec2 = sec;
  sec2[15] = 1.3;
  sec2[16] = 0.8;
  const Vec6 scale{np, tau * sec[6], tau * sec[7], 1.0, myp, mzp};
  for (const std::vector<double>* rec : {&sec, static_cast<const std::vector<double>*>(&sec2)}) {
    const Formula fn = [&](int flag, const double* s, double& ff, double* gg) {
      PLCAP2(6, flag, s, rec->data(), rel.data(), ff, gg);
    };
    const Vec6 s{0.4 * np, 0.7 * scale[1], -0.6 * scale[2], 5.0, -0.5 * myp, 0.3 * mzp};
    expect_gradient(fn, s, scale, 1e-5, "equal-flange I");
  }
}

TEST(IProfileInteraction, UnequalFlangesAgainstTheRectangularStressBlock) {
  // Equal flanges written as an unequal-flange section, reference axis at
  // mid-depth: pure bending reaches the surface at the plastic moment.
  const double b = 0.3, tf = 0.02, h = 0.5, tw = 0.012;
  const double zpl = b * tf * h + tw * h * h / 4.0;  // flanges at the web ends
  const auto sec = tee_like_record(b, b, tf, h, tw, h / 2.0, zpl);
  const auto rel = element_record();
  const double myp = kFy * zpl;
  double f = 0.0;
  double g[6];
  for (double sgn : {1.0, -1.0}) {
    const Vec6 s{0, 0, 0, 0, sgn * myp, 0};
    PLCAP3(6, 0, s.data(), sec.data(), rel.data(), f, g);
    EXPECT_NEAR(f, 0.0, 1e-12) << sgn;
  }
  // Gradient at points in the web and beyond either flange, a tee (no
  // flange 1) included.
  const auto tee = tee_like_record(0.0, 0.3, tf, h, tw, 0.3, 0.5 * zpl);
  const double np = kFy * sec[0];
  const double vzp = kFy / sp(1.7320508) * sec[7];
  const Vec6 scale{np, 1.0, vzp, 1.0, myp, 1.0};
  for (const std::vector<double>* rec : {&sec, &tee}) {
    const Formula fn = [&](int flag, const double* s, double& ff, double* gg) {
      PLCAP3(6, flag, s, rec->data(), rel.data(), ff, gg);
    };
    const Vec6 pts[] = {{0.1 * np, 0, 0.3 * vzp, 0, 0.4 * myp, 0},
                        {0.8 * np, 0, -0.2 * vzp, 0, -0.3 * myp, 0},
                        {-0.8 * np, 0, 0.1 * vzp, 0, 0.2 * myp, 0}};
    for (const auto& s : pts) {
      double ff = 0.0;
      Vec6 gg{};
      fn(1, s.data(), ff, gg.data());
      EXPECT_TRUE(std::isfinite(ff));
      expect_gradient(fn, s, scale, 1e-5, "unequal-flange I");
    }
  }
}

TEST(BoxInteraction, ExponentLimitsAndValues) {
  // A = 1 and shear areas 0.2 give 1.8 * 0.2 + 0.64 = 1.0, raised to 1.1.
  std::vector<double> sec(20, 0.0);
  sec[0] = 1.0;
  sec[4] = sec[5] = 0.5;
  sec[6] = sec[7] = 0.2;
  sec[8] = 0.4;
  const auto rel = element_record();
  const Vec6 half{0.5 * kFy, 0, 0, 0, 0, 0};
  double f = 0.0;
  double g[6];
  PLCAP4(6, 0, half.data(), sec.data(), rel.data(), f, g);
  EXPECT_NEAR(f, std::pow(0.5, sp(1.1)) - 1.0, 1e-12);
  // Large shear areas: the exponent is held at 2.
  sec[6] = sec[7] = 1.0;
  PLCAP4(6, 0, half.data(), sec.data(), rel.data(), f, g);
  EXPECT_NEAR(f, std::pow(0.5, sp(2.0)) - 1.0, 1e-12);
  // Pure bending at the plastic moment lies on the surface.
  const Vec6 bend{0, 0, 0, 0, kFy * 0.5, 0};
  PLCAP4(6, 0, bend.data(), sec.data(), rel.data(), f, g);
  EXPECT_NEAR(f, 0.0, 1e-12);
}

TEST(BoxInteraction, GradientAndItsCutOff) {
  const auto sec = box_record(0.5, 0.02);
  const auto rel = element_record();
  const double tau = kFy / sp(1.732051);
  const Vec6 cap{kFy * sec[0], tau * sec[6], tau * sec[7], tau * sec[8], kFy * sec[4],
                 kFy * sec[5]};
  const Formula fn = [&](int flag, const double* s, double& f, double* g) {
    PLCAP4(6, flag, s, sec.data(), rel.data(), f, g);
  };
  // The box gradient is a one-sided difference with a step of 0.01 in the
  // ratios: it agrees with the exact slope to about that step.
  const Vec6 s{0.3 * cap[0], 0.2 * cap[1], -0.3 * cap[2], 0.1 * cap[3], 0.5 * cap[4],
               -0.4 * cap[5]};
  expect_gradient(fn, s, cap, 0.05, "box");

  struct Case {
    double ratio;
    bool has_component;
  };
  const Case cases[] = {{2e-15, true}, {0.5e-15, false}};
  for (const auto& c : cases) {
    const Vec6 p{0.3 * cap[0], 0, 0, 0, c.ratio * cap[4], 0.2 * cap[5]};
    double f = 0.0;
    Vec6 g{};
    fn(1, p.data(), f, g.data());
    if (c.has_component) {
      EXPECT_NE(g[4], 0.0) << c.ratio;
    } else {
      EXPECT_EQ(g[4], 0.0) << c.ratio;
    }
  }
}

TEST(BoxInteraction, ResidualPropertiesReplaceTheIntactOnes) {
  const auto sec = box_record(0.5, 0.02);
  const auto rel = element_record();
  const Vec6 s{0, 0, 0, 0, kFy * sec[4] * 0.5, kFy * sec[5] * 0.5};
  struct Case {
    double code;
    bool y_reduced, z_reduced;
  };
  const Case cases[] = {{0, false, false}, {1, true, false}, {-1, true, false}, {2, false, true}};
  double intact = 0.0, g[6];
  PLCAP4(6, 0, s.data(), sec.data(), rel.data(), intact, g);
  for (const auto& c : cases) {
    double r[9] = {c.code, 0, 0, 0, sec[0] * 0.5, 0, sec[4] * 0.5, 0, 0};
    double f = 0.0;
    PLCAP5(6, 0, s.data(), sec.data(), rel.data(), r, 1, 1, f, g);
    const double my = c.y_reduced ? 1.0 : 0.5, mz = c.z_reduced ? 1.0 : 0.5;
    const double want =
        std::sqrt(my * my + mz * mz + sp(0.2) * std::sqrt(my * my * mz * mz)) - 1.0;
    EXPECT_NEAR(f, want, 1e-12) << c.code;
    if (c.code == 0) {
      EXPECT_EQ(f, intact);
    }
  }
}

TEST(AngleInteraction, ValuesAndGradient) {
  std::vector<double> sec(20, 0.0);
  sec[0] = 0.01;
  sec[4] = 2e-4;
  sec[5] = 1e-4;
  const auto rel = element_record();
  double f = 0.0;
  Vec6 g{};
  // Beyond the squash load only the axial term counts.
  for (double my : {0.0, 0.7}) {
    const Vec6 s{-1.2 * kFy * sec[0], 0, 0, 0, my * kFy * sec[4], 0};
    PLCAPS(5, 0, s.data(), sec.data(), rel.data(), f, g.data(), 6);
    EXPECT_NEAR(f, 0.5 * (1.2 - sp(0.8)) / sp(2.65481), 1e-12) << my;
  }
  // Another geometry type: nothing.
  f = 3.0;
  const Vec6 s{0.1, 0, 0, 0, 0, 0};
  PLCAPS(4, 0, s.data(), sec.data(), rel.data(), f, g.data(), 6);
  EXPECT_EQ(f, 3.0);
  // Gradient (a difference of 0.01 in the ratios) against the slope, with
  // the principal axes turned both ways.
  for (double phi : {0.0, 0.4, -0.4}) {
    sec[11] = phi;
    const Formula fn = [&](int flag, const double* ss, double& ff, double* gg) {
      PLCAPS(5, flag, ss, sec.data(), rel.data(), ff, gg, 6);
    };
    const double mscale = kFy * sec[5];
    const Vec6 scale{kFy * sec[0], 1.0, 1.0, 1.0, mscale, mscale};
    const Vec6 p{0.3 * kFy * sec[0], 0, 0, 0, 0.3 * mscale, 0.2 * mscale};
    double ff = 0.0;
    Vec6 gg{};
    fn(1, p.data(), ff, gg.data());
    const Vec6 num = numeric_gradient(fn, p, scale);
    for (int i : {0, 4, 5})
      EXPECT_NEAR(gg[i], num[i], 0.1 * std::fabs(num[i]) + 0.02 / scale[i])
          << "phi " << phi << " component " << i + 1;
  }
}

TEST(AngleInteraction, DerivativeStepAndNames) {
  const double r0[6] = {0.3, 0, 0, 0, 0.2, 0.1};
  const double p[6] = {2.0, 1, 1, 1, 4.0, 5.0};
  struct Case {
    double x;
    double step;
  };
  const Case cases[] = {{0.5, 0.01}, {0.6, -0.01}, {-0.5, 0.01}, {-0.3, -0.01}, {0.0, 0.01}};
  for (const auto& c : cases) {
    double r[6];
    std::copy(r0, r0 + 6, r);
    r[4] = c.x;
    int ierr = 5;
    const double d = LDGAM("My", r, p, 6, ierr);
    EXPECT_EQ(ierr, 0);
    double rr[6];
    std::copy(r, r + 6, rr);
    rr[4] = c.x + sp(c.step);
    int e = 0;
    const double want = (GAML(rr, e) - GAML(r, e)) / (sp(c.step) * p[4]);
    EXPECT_DOUBLE_EQ(d, want) << c.x;
  }
  int ierr = 0;
  EXPECT_EQ(LDGAM("Mq", r0, p, 6, ierr), 0.0);
  EXPECT_EQ(ierr, -1);
}

TEST(TemperatureSection, EvaluatesTheUnequalFlangeFormulaOnlyForITypeAndFlagOne) {
  const double b = 0.3, tf = 0.02, h = 0.5, tw = 0.012;
  const double zpl = b * tf * h + tw * h * h / 4.0;
  const auto sec = tee_like_record(b, b, tf, h, tw, h / 2.0, zpl);
  auto rel = element_record();
  std::copy(sec.begin(), sec.end(), rel.begin() + 21);  // words p+2 onward
  rel[19] = 1.0;
  const Vec6 s{0, 0, 0, 0, kFy * zpl, 0};
  struct Case {
    int iflag, igtyp, kt;
    bool evaluated;
  };
  const Case cases[] = {{0, 2, 1, true}, {-1, 2, 1, false}, {0, 1, 1, false}, {0, 3, 1, false},
                        {0, 2, 2, false}};
  for (const auto& c : cases) {
    double f = 5.0;
    double g[6];
    int ierr = 3;
    TPLSEC(c.iflag, c.igtyp, s.data(), 0, rel.data() + 21, rel.data(), f, g, c.kt, 6, ierr);
    EXPECT_EQ(ierr, 0);
    if (c.evaluated) {
      EXPECT_NEAR(f, 0.0, 1e-12);
    } else {
      EXPECT_EQ(f, 5.0) << c.iflag << " " << c.igtyp << " " << c.kt;
    }
  }
}

using ExternalPressure = TerminalTest;

TEST_F(ExternalPressure, FactorsAndWarnings) {
  std::vector<double> sec(20, 0.0);
  for (int i = 0; i < 20; ++i) sec[i] = i + 1.0;
  sec[15] = 0.1;  // area coefficient
  sec[16] = 0.05;  // moduli coefficient
  auto rel = element_record();
  double work[20];
  int ierr = 9;
  // Mean pressure 0: no reduction, no warning.
  rel[14] = -1.0;
  rel[15] = 1.0;
  EXTPR3(0, 1, sec.data(), work, rel.data(), 6, 12, ierr);
  EXPECT_EQ(ierr, 0);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(work[i], sec[i]);
  // End pressures 2 and 4: the element uses 3, each end its own.
  rel[14] = 2.0;
  rel[15] = 4.0;
  struct Case {
    int iloc, iend;
    double p;
  };
  const Case cases[] = {{0, 1, 3.0}, {1, 1, 2.0}, {1, 2, 4.0}};
  for (const auto& c : cases) {
    EXTPR3(c.iloc, c.iend, sec.data(), work, rel.data(), 6, 12, ierr);
    EXPECT_DOUBLE_EQ(work[0], 1.0 * (1.0 - 0.1 * std::pow(c.p, sp(1.2))));
    EXPECT_DOUBLE_EQ(work[4], 5.0 * (1.0 - 0.05 * c.p));
    EXPECT_DOUBLE_EQ(work[5], 6.0 * (1.0 - 0.05 * c.p));
    EXPECT_EQ(work[1], 2.0);
  }
  EXPECT_EQ(printed(), "");
  // A negative end pressure under a positive mean reduces nothing.
  rel[14] = -1.0;
  rel[15] = 5.0;
  EXTPR3(1, 1, sec.data(), work, rel.data(), 6, 12, ierr);
  EXPECT_EQ(work[0], 1.0);
  EXPECT_EQ(work[4], 5.0);
  // Factors below 0.2 are raised to 0.2 with a warning naming the element.
  rel[14] = rel[15] = 30.0;
  EXTPR3(0, 1, sec.data(), work, rel.data(), 6, 12, ierr);
  EXPECT_DOUBLE_EQ(work[0], 0.2);
  EXPECT_DOUBLE_EQ(work[4], 1.0);
  const std::string out = printed();
  EXPECT_NE(out.find("\n*** WARNING IN EXTPR3 ***\n   Too small external pressure factor AP"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("   detected , SET TO 0.2!!, AP , IEL =   :      12"), std::string::npos)
      << out;
  EXPECT_NE(out.find("   Too small external pressure factor AM"), std::string::npos);
  EXPECT_NE(out.find("   detected , SET TO 0.2!!, AM , IEL =   :      12"), std::string::npos);
}

TEST(ReactionTransformation, TurnsTheSelectedEnds) {
  // A quarter turn about z: (x, y) -> (-y, x) with T column by column.
  const double t1[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
  const double t2[9] = {1, 0, 0, 0, 0, 1, 0, -1, 0};  // about x
  struct Case {
    int sw1, sw2;
    std::array<double, 12> want;
  };
  const Case cases[] = {
      {1, 0, {-2, 1, 3, -5, 4, 6, 7, 8, 9, 10, 11, 12}},
      {0, 1, {1, 2, 3, 4, 5, 6, 7, -9, 8, 10, -12, 11}},
      {0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
  };
  for (const auto& c : cases) {
    std::array<double, 12> v{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    int ierr = 4;
    RCTTRA(c.sw1, c.sw2, v.data(), t1, t2, ierr);
    EXPECT_EQ(ierr, 0);
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(v[i], c.want[i], 1e-15) << c.sw1 << c.sw2 << i;
  }
}

}  // namespace
}  // namespace zanto
