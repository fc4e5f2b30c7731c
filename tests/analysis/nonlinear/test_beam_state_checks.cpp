// Beam checks after the element loop of the force update: buckling and
// stabilising of beams with a midspan hinge, local buckling of tubes and the
// switch of the cyclic material parameters.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "analysis/nonlinear/beam_state_checks.h"
#include "base/process_records.h"
#include "base/step_state.h"
#include "base/views.h"
#include "support/element_model.h"

namespace zanto {
namespace {

using std::int32_t;

// A beam's force state over a step: end-1 force, end-2 force increment and
// shortening over the reference length.
struct BeamStep {
  std::array<double, 12> tdfle{}, dul{}, tfle{};
  std::array<double, 14> relpa{};
  BeamStep(double n1, double dn2, double shortening) {
    relpa[0] = 5.0;
    relpa[1] = 100.0;
    relpa[2] = 80.0;
    relpa[13] = 10.0;
    tfle[0] = n1;
    tdfle[6] = dn2;
    dul[0] = 0.5 * shortening;
    dul[6] = -0.5 * shortening;
  }
};

TEST(BucklingTest, CompressedGrowingShorteningBeamsBuckle) {
  // Reference force 80 (5/10)^2 = 20: candidates carry at least 3.
  struct Case {
    const char* name;
    double n1, dn2, shortening;
    bool buckling;
  };
  const Case cases[] = {
      {"buckling", 3.0, 1.0, 1e-3, true},
      {"below 0.15 of the reference force", 2.999, 1.0, 1e-3, false},
      {"tension", -10.0, 1.0, 1e-3, false},
      {"end-2 force falling", 3.0, -1.0, 1e-3, false},
      {"lengthening", 3.0, 1.0, -1e-3, false},
      {"force increment below 1e-6", 3.0, 9e-7, 1.0, false},
      {"shortening below 1e-6 of the length", 3.0, 1e3, 9e-6, false},
      {"product not below -1e-6", 3.0, 1e-4, 1e-4, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BeamStep b(c.n1, c.dn2, c.shortening);
    EXPECT_EQ(BUCKTS(b.tdfle.data(), b.dul.data(), b.tfle.data(), b.relpa.data()), c.buckling);
  }
  // Without a reference length the reference force is the smaller capacity.
  BeamStep b(11.9, 1.0, 1e-3);
  b.relpa[13] = 0.0;
  EXPECT_FALSE(BUCKTS(b.tdfle.data(), b.dul.data(), b.tfle.data(), b.relpa.data()));
  b.tfle[0] = 12.0;
  EXPECT_TRUE(BUCKTS(b.tdfle.data(), b.dul.data(), b.tfle.data(), b.relpa.data()));
}

// Two beams side by side in the arrays BUCKST reads.
struct TwoBeams {
  std::vector<int32_t> mpmnpc{1, 3, 5}, mpevec{1, 13, 25}, melex{7, 8}, melbuc{0, 0};
  std::vector<int32_t> meltyp{15, 15}, mmfail{4, 3}, mevent = std::vector<int32_t>(24, 0);
  std::vector<double> tdfle = std::vector<double>(24, 0.0), tfle = std::vector<double>(24, 0.0);
  std::vector<double> dul = std::vector<double>(24, 0.0), relpa = std::vector<double>(28, 0.0);
  int nev = 0;
  TwoBeams() {
    for (int e = 0; e < 2; ++e) {
      relpa[14 * e + 0] = 5.0;
      relpa[14 * e + 1] = 100.0;
      relpa[14 * e + 2] = 80.0;
      relpa[14 * e + 13] = 10.0;
    }
  }
  void load(bool buckling) {
    for (int e = 0; e < 2; ++e) {
      tfle[12 * e] = 10.0;
      tdfle[12 * e + 6] = 1.0;
      dul[12 * e] = buckling ? 1e-3 : -1e-3;
    }
  }
  int step() {
    int ierr = 0;
    BUCKST(2, mpmnpc.data(), mpevec.data(), tdfle.data(), dul.data(), nev, mevent.data(),
           melex.data(), melbuc.data(), 14, relpa.data(), tfle.data(), meltyp.data(),
           mmfail.data(), 0, ierr);
    return ierr;
  }
};

TEST(BucklingState, EpisodesOfBucklingAndStabilisingOfABeamWithAMidspanHinge) {
  const ProcessRecords saved = process_records();
  step_iteration_state().NEVMAX = 8;
  TwoBeams m;
  struct Step {
    bool buckling;
    int melbuc;
    int event;  // 0: none
  };
  const Step steps[] = {{true, 1, 2}, {true, 1, 0}, {false, -1, 10}, {false, -1, 0},
                        {true, 2, 2}};
  for (const auto& s : steps) {
    const int before = m.nev;
    m.load(s.buckling);
    ASSERT_EQ(m.step(), 0);
    EXPECT_EQ(m.melbuc[0], s.melbuc);
    // The second beam has no midspan hinge: never buckling.
    EXPECT_EQ(m.melbuc[1], 0);
    if (s.event == 0) {
      EXPECT_EQ(m.nev, before);
    } else {
      ASSERT_EQ(m.nev, before + 1);
      EXPECT_EQ(m.mevent[3 * before], 7);
      EXPECT_EQ(m.mevent[3 * before + 1], 4);
      EXPECT_EQ(m.mevent[3 * before + 2], s.event);
    }
  }
  process_records() = saved;
}

TEST(CyclicParameters, SwitchAfterUnloadingWithEnoughPlasticRotation) {
  // Strength 1 and bending terms (1, 0): phi is the plastic rotation.
  std::array<double, 6> relpa{}, geo{};
  relpa[5] = 1.0;
  geo[4] = 1.0;
  const std::array<double, 5> tzyb{0.0, 0.8, 0.0, 0.0, 0.5};
  const std::array<double, 6> f{-3.0, 1.0, 2.0, 0.5, 4.0, -2.0};
  const std::array<double, 6> y0{0.1, 0.2, 0.3, 0.4, 0.5, 0.6};
  struct Case {
    const char* name;
    int mmfc, mmfco;
    double lambda, axial;
    int index, stage;
    double flag;
    bool moved;
  };
  const Case cases[] = {
      {"still yielding", 1, 2, 1.0, -3.0, 1, 0, 0.0, false},
      {"elastic before", 0, 0, 1.0, -3.0, 1, 0, 0.0, false},
      {"phi exactly 0.05 in compression", 0, 1, 0.05, -3.0, 1, 0, 1.0, false},
      {"phi exactly 0.05 in tension", 0, 2, 0.05, 3.0, 1, 0, 0.0, false},
      {"phi above 0.05", 0, 2, 0.0500001, 3.0, 4, 13, 2.0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::array<int32_t, 2> mcycl{1, 0};
    std::array<double, 6> y = y0, fc = f;
    fc[0] = c.axial;
    double flag = 0.0;
    int ierr = 3;
    CYCPAR(c.mmfc, c.mmfco, relpa.data(), geo.data(), c.lambda, fc.data(), mcycl.data(),
           y.data(), tzyb.data(), flag, 0, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(mcycl[0], c.index);
    EXPECT_EQ(mcycl[1], c.stage);
    EXPECT_EQ(flag, c.flag);
    if (!c.moved) {
      EXPECT_EQ(y, y0);
      continue;
    }
    const double z2 = 0.8, z5 = 0.5;
    for (int k = 0; k < 6; ++k) {
      const double expected = (k == 1 || k == 2) ? 0.0 : (z5 / z2) * (y0[k] + (z2 / z5 - 1) * fc[k]);
      EXPECT_NEAR(y[k], expected, 1e-15) << k;
    }
  }
}

// One tube beam with the dent records the checks read.
class TubeChecks : public ElementModel {
 protected:
  static constexpr int kMxDnPr = 25;
  void adjust_sizes(ModelSizes&) override { maxcom().MXZYB = 5; }
  void SetUp() override {
    ElementModel::SetUp();
    build({{15, 0, {1, 2}}}, {{0, 0, 0}, {4, 0, 0}}, 1, {{"MXDNPR", kMxDnPr}});
    ints("MGETYP")[0] = 1;
    reals("TGEPA")[9] = 2.0;  // diameter
    reals("TZYB")[1] = 0.8;   // yield-surface size ratios before and after the switch
    reals("TZYB")[4] = 0.5;
    step_iteration_state().NEV = 0;
    step_iteration_state().NEVMAX = 4;
  }
  double* dent() { return reals("TDENT"); }
};

TEST_F(TubeChecks, LocalBucklingAboveOneAndAHalfPercentOfTheDiameterOnce) {
  const double limit = sp(0.015) * 2.0;
  dent()[19] = limit;                                  // end 1: exactly at the limit
  dent()[20] = std::nextafter(limit, 1.0);             // end 2: just above
  dent()[21] = 0.5;                                    // midspan: far above
  for (int pass = 0; pass < 2; ++pass) {
    int ierr = 0;
    CHKLBU(iw(), rw(), kLpu, ierr);
    ASSERT_EQ(ierr, 0);
  }
  EXPECT_EQ(dent()[22], 0.0);
  EXPECT_EQ(dent()[23], 1.0);
  EXPECT_EQ(dent()[24], 1.0);
  ASSERT_EQ(step_iteration_state().NEV, 2);
  const int32_t* ev = ints("MEVENT");
  EXPECT_EQ(std::vector<int32_t>(ev, ev + 6), (std::vector<int32_t>{101, 2, 11, 101, 3, 11}));
}

TEST_F(TubeChecks, InactiveFracturedOrPassiveTubesAndOtherSectionsAreLeftAlone) {
  struct Case {
    const char* name;
    const char* array;
    int value;
  };
  const Case cases[] = {{"inactive", "MELACT", 1},
                        {"fractured", "MFRACT", -3},
                        {"passive", "MELPAS", 1},
                        {"not a pipe", "MGETYP", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ints(c.array)[0] = c.value;
    dent()[19] = 1.0;
    int ierr = 0;
    CHKLBU(iw(), rw(), kLpu, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(dent()[22], 0.0);
    EXPECT_EQ(step_iteration_state().NEV, 0);
    ints(c.array)[0] = c.array == std::string_view("MGETYP") ? 1 : 0;
  }
}

TEST_F(TubeChecks, CyclicSwitchOfAnUnloadingEndGivesOneEvent) {
  reals("RELPA")[5] = 1.0;
  reals("TGEPA")[4] = 1.0;
  reals("LAMBAC")[1] = 0.2;  // end 2
  ints("MCYCL")[0] = 1;
  ints("MCYCL")[2] = 1;
  ints("MMFCO")[1] = 2;  // end 2 was a hinge, is elastic now
  for (int pass = 0; pass < 2; ++pass) {
    int ierr = 0;
    PLASMA(iw(), rw(), ierr);
    ASSERT_EQ(ierr, 0);
  }
  EXPECT_EQ(ints("MCYCL")[0], 1);
  EXPECT_EQ(ints("MCYCL")[2], 4);
  EXPECT_EQ(dent()[17], 2.0);
  ASSERT_EQ(step_iteration_state().NEV, 1);
  const int32_t* ev = ints("MEVENT");
  EXPECT_EQ(std::vector<int32_t>(ev, ev + 3), (std::vector<int32_t>{101, 2, 12}));
}

}  // namespace
}  // namespace zanto
