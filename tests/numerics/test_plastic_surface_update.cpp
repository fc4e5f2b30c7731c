// The yield and bounding surfaces of one plastic point after an iteration:
// increments scaled by the step factor and accumulated, the yield surface
// placed from the forces on the bounding surface, the one-surface model,
// the components a section type does not keep, and the failures that leave
// the point unchanged. Also the end-release codes of a half element.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "base/process_records.h"
#include "base/views.h"
#include "numerics/plastic_surface_update.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using Six = std::array<double, 6>;

constexpr Six kForces = {100, 200, 300, 400, 500, 600};
constexpr Six kBso = {10, 20, 30, 40, 50, 60};
constexpr Six kYso = {1, 2, 3, 4, 5, 6};
constexpr Six kDbso = {2, 4, 6, 8, 10, 12};
constexpr Six kDyso = {-2, -4, -6, -8, -10, -12};
constexpr double kFactor = 0.5;

class PlasticSurfaces : public TerminalTest {
 protected:
  void SetUp() override {
    saved_ = process_records();
    unitcm().LPU = kUnitTerminalOut;
  }
  void TearDown() override { process_records() = saved_; }
  ProcessRecords saved_;
};

// Bounding position after the update: kBso + kFactor kDbso.
Six moved_bso() {
  Six b;
  for (int i = 0; i < 6; ++i) b[i] = kBso[i] + kFactor * kDbso[i];
  return b;
}

TEST_F(PlasticSurfaces, PointUpdates) {
  const Six b = moved_bso();
  Six y1, y2half;
  for (int i = 0; i < 6; ++i) {
    y1[i] = kYso[i] + kFactor * kDyso[i];
    y2half[i] = ((1 / 0.5 - 1) * kForces[i] + b[i]) * 0.5;
  }
  Six y8 = kYso, b8 = kBso;
  y8[0] += kFactor * kDyso[0];
  b8[0] += kFactor * kDbso[0];
  const auto zero = [](Six v, std::initializer_list<int> words) {
    for (int w : words) v[static_cast<std::size_t>(w - 1)] = 0.0;
    return v;
  };
  struct Case {
    const char* name;
    int one_surface, state, mode, gtyp;
    double ratio;
    Six bso, yso;
  };
  const Case cases[] = {
      {"elastic point", 0, 0, 1, 3, 0.5, kBso, kYso},
      {"on the yield surface", 0, 1, 1, 3, 0.5, b, y1},
      {"on the bounding surface", 0, 2, 1, 3, 0.5, b, y2half},
      {"bounding surface, ratio 1", 0, 2, 2, 3, 1.0, b, b},
      {"smallest ratio accepted", 0, 2, 2, 3, sp(1e-20), b, {}},
      {"one surface, bounding", 1, 2, 3, 3, 0.5, b, b},
      {"pipe on the yield surface", 0, 1, 1, 1, 0.5, b, zero(y1, {2, 3})},
      {"section code 4", 0, 1, 1, 4, 0.5, b, zero(y1, {2, 3})},
      {"I-profile on the bounding surface", 0, 2, 1, 2, 1.0, b, zero(b, {2, 3, 4})},
      {"axial mechanism", 0, 2, 8, 1, 0.5, b8, y8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    swtcom().ISURF1 = c.one_surface;
    Six bso = kBso, yso = kYso, dbso = kDbso, dyso = kDyso;
    int ierr = 3;
    SUROF(kForces.data(), kFactor, c.ratio, c.mode, c.state, dbso.data(), dyso.data(), c.gtyp,
          bso.data(), yso.data(), ierr);
    EXPECT_EQ(ierr, 0);
    for (int i = 0; i < 6; ++i) {
      EXPECT_NEAR(bso[i], c.bso[i], 1e-12) << i;
      // The smallest ratio gives huge yield positions; only the status counts.
      if (c.ratio >= 1e-10) {
        EXPECT_NEAR(yso[i], c.yso[i], 1e-9) << i;
      }
    }
    EXPECT_EQ(printed(), "");
  }
}

TEST_F(PlasticSurfaces, RefusedPointsStayAsTheyWere) {
  struct Case {
    int one_surface, state;
    double ratio;
    int ierr;
    const char* text;
  };
  for (const Case c : {Case{1, 1, 0.5, -2, " ILLEGAL CROSS SECTION FAILURE MODE"},
                       Case{0, 2, 0.999 * sp(1e-20), -1, " ILLEGAL RZYB "}}) {
    SCOPED_TRACE(c.text);
    swtcom().ISURF1 = c.one_surface;
    Six bso = kBso, yso = kYso, dbso = kDbso, dyso = kDyso;
    int ierr = 0;
    SUROF(kForces.data(), kFactor, c.ratio, 1, c.state, dbso.data(), dyso.data(), 1, bso.data(),
          yso.data(), ierr);
    EXPECT_EQ(ierr, c.ierr);
    EXPECT_EQ(bso, kBso);
    EXPECT_EQ(yso, kYso);
    EXPECT_EQ(dbso, kDbso);
    const std::string out = printed();
    EXPECT_NE(out.find("*** ERROR FROM THE   Z A N T O - A M ***"), std::string::npos) << out;
    EXPECT_NE(out.find(c.text), std::string::npos) << out;
    EXPECT_NE(out.find("Detected by routine -SUROF-"), std::string::npos) << out;
  }
}

TEST(HalfElementReleases, MidSpanEndIsFree) {
  std::array<double, 20> source{};
  source[17] = 110111.0;
  source[18] = 111011.0;
  struct Case {
    int mode;
    std::string_view side;
    int n;
    double word18;  // of the copy before the call
    double expected18, expected19;
  };
  const Case cases[] = {
      {4, "Left", 4, 110111.0, 110111.0, 111111.0},
      {5, "Right", 5, 110111.0, 111111.0, 111011.0},
      {3, "Left", 4, 110111.0, 110111.0, 111011.0},      // ends-only modes keep the codes
      {6, "Left", 4, 0.999 * sp(0.001), 0.999 * sp(0.001), 111011.0},  // no release record
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.side) + " " + std::to_string(c.mode));
    std::array<double, 20> half = source;
    half[17] = c.word18;
    HALFFX(c.mode, c.side, c.n, source.data(), half.data());
    EXPECT_EQ(half[17], c.expected18);
    EXPECT_EQ(half[18], c.expected19);
  }
}

}  // namespace
}  // namespace zanto
