/*
 * Runs Strain_UpdB15 on a row of three beams with a spring at the end and checks the midspan
 * forces and plastic values it stores. A beam with a midspan node gets both from its extra record.
 * For the other beams the forces come from ELFAIL or ELDIFM, as the shape switch decides, and the
 * plastic values are cleared. Expected forces are computed by calling the same two routines on the
 * same model arrays, so they can be compared exactly.
 */
#include <gtest/gtest.h>

#include <array>

#include "base/process_records.h"
#include "elements/beam/classic/midspan_section.h"
#include "elements/beam/classic/midspan_strain_values.h"
#include "support/element_model.h"

namespace zanto {
namespace {

class MidspanStrainValues : public ElementModel {
 protected:
  // Must be above 533, the highest extra-record index written below.
  static constexpr int kMxElRx = 606;

  // Beams 1 to 3 and a spring (type 18) as element 4.
  void build_model() {
    mxelrx_ = kMxElRx;
    build({{15, 0, {1, 2}}, {15, 0, {2, 3}}, {15, 0, {3, 4}}, {18, 0, {4}}},
          {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {12, 0, 0}});
    for (int e = 1; e <= 3; ++e) {
      double* t = element_vector("TFLE", e);
      // Forces differ by beam and component: the fifth of beam 2 is 2040.
      for (int k = 0; k < 12; ++k) t[k] = 1000.0 * e + 10.0 * k;
      double* ul = reals("UL") + 12 * (e - 1);
      for (int k = 0; k < 12; ++k) ul[k] = 1e-3 * (k + e);
      double* rel = reals("RELPA") + kMxElRe * (e - 1);
      rel[0] = 4.0, rel[1] = 1e5, rel[2] = 2e5;
    }
    // Offset 18 is 6 * (4 - 1), the slot of element 4.
    for (int k = 0; k < 6; ++k) reals("TMIDFO")[18 + k] = -7.0;  // the spring's slot
    reals("TMIDPL")[18] = -7.0;
  }
  double* mid_forces(int e) { return reals("TMIDFO") + 6 * (e - 1); }
  double* mid_plastic(int e) { return reals("TMIDPL") + 6 * (e - 1); }
  std::array<double, 6> expected(int e, bool beam_column) {
    std::array<double, 6> dm{}, sm{};
    const double* rel = reals("RELPA") + kMxElRe * (e - 1);
    const double* f = element_vector("TFLE", e);
    const double* ul = reals("UL") + 12 * (e - 1);
    const double* upl = reals("UPL") + 12 * (e - 1);
    const double* q = reals("DLOADT") + 6 * (e - 1);
    if (beam_column) ELFAIL(ul, upl, f, q, rel, nullptr, nullptr, dm.data(), sm.data());
    else ELDIFM(ul, upl, f, q, rel, nullptr, nullptr, dm.data(), sm.data());
    return sm;
  }
};

TEST_F(MidspanStrainValues, MidspanNodeTakesItsExtraRecord) {
  build_model();
  ints("MMFAIL")[0] = -5;
  ints("MPXTRA")[0] = 1;
  double* x = reals("REXTRA");
  for (int k = 0; k < 6; ++k) x[78 + k] = 100.0 + k, x[528 + k] = 0.01 * (k + 1);
  for (int k = 0; k < 6; ++k) mid_plastic(2)[k] = 9.0;  // a beam without node: cleared
  Strain_UpdB15(iw(), rw());
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(mid_forces(1)[k], 100.0 + k);
    EXPECT_EQ(mid_plastic(1)[k], 0.01 * (k + 1));
    EXPECT_EQ(mid_plastic(2)[k], 0.0);
  }
  EXPECT_EQ(mid_forces(4)[0], -7.0);  // other element types are left alone
  EXPECT_EQ(mid_plastic(4)[0], -7.0);
}

TEST_F(MidspanStrainValues, ShapeFunctionSwitchChoosesTheForceRoutine) {
  build_model();
  // |N| / max(Euler loads) is 1000 / 2e5 = 0.005 for beam 1, 0.015 for beam 3.
  struct Case {
    int shape;
    double level;
    bool beam_column[3];
  };
  // Shape 1 and shape 3 ignore the level. Shape 2 takes the beam-column routine only when the
  // ratio exceeds the level: beam 2 has 2000 / 2e5 = 0.01, equal to the level, and stays with the
  // cubic.
  const Case cases[] = {
      {1, 0.05, {true, true, true}},
      {3, 0.0, {false, false, false}},
      {2, 0.01, {false, false, true}},
      {2, 0.0, {true, true, true}},
  };
  for (const Case& c : cases) {
    swtcom().ISHAPE = c.shape;
    swtcom().SHFLEV = c.level;
    Strain_UpdB15(iw(), rw());
    for (int e = 1; e <= 3; ++e) {
      const auto sm = expected(e, c.beam_column[e - 1]);
      for (int k = 0; k < 6; ++k)
        EXPECT_EQ(mid_forces(e)[k], sm[static_cast<std::size_t>(k)])
            << "shape " << c.shape << " level " << c.level << " beam " << e;
    }
  }
  // The two routines differ on these beams.
  EXPECT_NE(expected(1, true)[4], expected(1, false)[4]);
}

}  // namespace
}  // namespace zanto
