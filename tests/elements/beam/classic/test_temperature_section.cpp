// Temperature-reduced I-section: the flange widths scaled by the plastic
// reduction at each flange's web junction relative to the section centre.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "elements/beam/classic/temperature_section.h"
#include "model/cross_section_properties.h"
#include "model/temperature_reduction.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using TemperatureSectionVec = std::vector<double>;
using TemperatureSectionIVec = std::vector<std::int32_t>;

constexpr int kIProfile = 2;
constexpr int kWidth = 3;   // curve numbers per material: EMOD, YIELD, PLAST
constexpr int kCurve = 6;   // words per curve

// Height 0.6, web 0.012, top flange 0.3 x 0.02, bottom flange 0.25 x 0.025.
TemperatureSectionVec profile() {
  TemperatureSectionVec g(20, 0.0);
  g[0] = 0.6, g[1] = 0.012, g[2] = 0.3, g[3] = 0.02, g[4] = 0.25, g[5] = 0.025;
  return g;
}

struct Materials {
  TemperatureSectionIVec matdep = TemperatureSectionIVec(kWidth, 0);  // material 1: built-in curves
  TemperatureSectionVec tmpdep = TemperatureSectionVec(kCurve, 0.0);
  // Material 1's plastic curve becomes the polynomial COEF.
  void polynomial(const TemperatureSectionVec& coef) {
    matdep[2] = 1;
    tmpdep[0] = 1.0;
    tmpdep[1] = double(coef.size());
    for (std::size_t i = 0; i < coef.size(); ++i) tmpdep[2 + i] = coef[i];
  }
  double plast(double t) {
    int ierr = 0;
    return TMPRED("PLAST", t, 1, kWidth, kCurve, matdep.data(), tmpdep.data(), 0, ierr);
  }
};

TemperatureSectionVec icross(TemperatureSectionVec g, double rt, double rb) {
  TemperatureSectionVec w(20, 0.0);
  for (int i = 0; i < 8; ++i) w[i] = g[i];
  w[2] *= rt;
  w[4] *= rb;
  TemperatureSectionVec sec(20, 0.0);
  int ierr = 0;
  ICROSS(w.data(), sec.data(), 0, ierr);
  EXPECT_EQ(ierr, 0);
  return sec;
}

class TemperatureReducedSection : public TerminalTest {};

TEST_F(TemperatureReducedSection, SectionPointsOfTheProfile) {
  const TemperatureSectionVec g = profile();
  TemperatureSectionVec pts(14, 0.0);
  int n = 0;
  SECPTS(kIProfile, g.data(), n, pts.data());
  ASSERT_EQ(n, 7);
  const double a = (0.6 - 0.02) / 2, b = 0.25 / 2;
  EXPECT_EQ(pts, (TemperatureSectionVec{-b, -a, 0, -a, b, -a, 0, 0, -b, a, 0, a, b, a}));
  SECPTS(3, g.data(), n, pts.data());
  EXPECT_EQ(n, 0);
}

TEST_F(TemperatureReducedSection, FlangesFollowTheirJunctionTemperature) {
  const TemperatureSectionVec g = profile();
  const double a = (0.6 - 0.02) / 2;
  struct Case {
    const char* name;
    TemperatureSectionVec t;
    double t_bottom, t_top;  // temperatures of the flange junctions
  } const cases[] = {
      // Uniform temperature: the unchanged geometry.
      {"uniform", {450.0, 0.0, 0.0}, 450.0, 450.0},
      // Hotter at the top: the top flange narrows, the cooler bottom one widens.
      {"hot top", {450.0, 0.0, 200.0}, 450.0 - 200.0 * a, 450.0 + 200.0 * a},
      // A gradient across the flanges does not reach the junctions.
      {"across", {450.0, 300.0, 0.0}, 450.0, 450.0},
  };
  for (const auto& c : cases) {
    Materials mat;
    TemperatureSectionVec sec(20, -3.0);
    int ierr = 4;
    TMPSEC(1, kWidth, kCurve, mat.matdep.data(), mat.tmpdep.data(), kIProfile, c.t.data(),
           g.data(), sec.data(), 6, ierr);
    ASSERT_EQ(ierr, 0) << c.name;
    const double centre = mat.plast(450.0);
    const double rb = mat.plast(c.t_bottom) / centre, rt = mat.plast(c.t_top) / centre;
    const TemperatureSectionVec want = icross(g, rt, rb);
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 13})
      EXPECT_NEAR(sec[i], want[i], 1e-12 * std::abs(want[i])) << c.name << " " << i + 1;
    if (std::string(c.name) == "hot top") {
      EXPECT_LT(rt, 1.0);
      EXPECT_GT(rb, 1.0);
      EXPECT_GT(sec[0], icross(g, rt, 1.0)[0]);  // the bottom flange grew
    } else {
      const TemperatureSectionVec plain = icross(g, 1.0, 1.0);
      EXPECT_NEAR(sec[2], plain[2], 1e-12 * plain[2]) << c.name;
    }
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(TemperatureReducedSection, SectionIsKeptOrRefused) {
  const TemperatureSectionVec g = profile();
  const double a = (0.6 - 0.02) / 2;
  struct Case {
    const char* name;
    int igtyp;
    TemperatureSectionVec poly;  // plastic curve (empty: built-in)
    int curve;  // curve number of the plastic factor
    TemperatureSectionVec t;
    int ierr;
    std::string message;
  } const cases[] = {
      {"not an I-profile", 3, {}, 0, {450.0, 0.0, 100.0}, 0, ""},
      // 1 - (T - 100)^2 / d^2 (1 - 1e-4): the junctions at 100 +- d keep 1e-4.
      {"flanges lost", kIProfile,
       {1.0 - 1e4 * (1 - 1e-4) / (100 * a * 100 * a), 200.0 * (1 - 1e-4) / (100 * a * 100 * a),
        -(1 - 1e-4) / (100 * a * 100 * a)},
       1, {100.0, 0.0, 100.0}, 0, ""},
      {"no strength at the centre", kIProfile, {1.0, -0.01}, 1, {100.0, 0.0, 10.0}, -1,
       "Plastic reduction factor at the section centre is"},
      {"illegal curve", kIProfile, {}, -2, {100.0, 0.0, 10.0}, -1, "illegal curve number"},
  };
  for (const auto& c : cases) {
    Materials mat;
    if (!c.poly.empty()) mat.polynomial(c.poly);
    mat.matdep[2] = c.curve;
    TemperatureSectionVec sec(20, -3.0);
    int ierr = 4;
    TMPSEC(1, kWidth, kCurve, mat.matdep.data(), mat.tmpdep.data(), c.igtyp, c.t.data(),
           g.data(), sec.data(), 6, ierr);
    EXPECT_EQ(ierr, c.ierr) << c.name;
    EXPECT_EQ(sec, TemperatureSectionVec(20, -3.0)) << c.name;
    const std::string out = printed();
    if (c.message.empty()) {
      EXPECT_EQ(out, "") << c.name;
    } else {
      EXPECT_NE(out.find(c.message), std::string::npos) << c.name << "\n" << out;
    }
  }
}

}  // namespace
}  // namespace zanto
