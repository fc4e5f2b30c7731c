// Energy bookkeeping, element level: the beams' deformation increments and
// one element's work increment by the size of its element vectors.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "analysis/nonlinear/energy_bookkeeping.h"

namespace zanto {
namespace {

TEST(BeamDeformationIncrements, ChordRotationAndTwistTakenOutTranslationsSplit) {
  const std::vector<std::int32_t> meltyp{15, 24};
  std::vector<double> dul{0, 0.2, 0.4, 0.1, 0.3, 0.5, 1, 2, 3, 0.7, 0.8, 0.9,
                          1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  const std::vector<double> untouched(dul.begin() + 12, dul.end());
  const int mxelre = 3;
  const std::vector<double> relpa{2.0, 0, 0, 5.0, 0, 0};  // beam length 2
  ENGBM(2, meltyp.data(), dul.data(), mxelre, relpa.data());
  // t = u4 = 0.1, f = u3/L = 0.2, g = u2/L = 0.1.
  const std::vector<double> want{-0.5, -1.0, -1.5, 0.0, 0.5, 0.4, 0.5, 1.0, 1.5, 0.6, 1.0, 0.8};
  for (int k = 0; k < 12; ++k) EXPECT_NEAR(dul[k], want[k], 1e-15) << k + 1;
  EXPECT_EQ(std::vector<double>(dul.begin() + 12, dul.end()), untouched);
}

// Element vectors of 12, 6, 24 and 18 entries.
TEST(ElementWorkIncrement, ByTheSizeOfTheElementVectors) {
  const std::vector<std::int32_t> mpevec{1, 13, 19, 43, 61};
  std::vector<double> total(60), increment(60), disp(48);
  for (int k = 0; k < 60; ++k) {
    total[k] = 1.0 + 0.5 * k;
    increment[k] = 0.25 * k;
  }
  for (int k = 0; k < 48; ++k) disp[k] = 0.1 * (k % 7 + 1);
  const auto term = [&](int at, int dk) { return (total[at] - 0.5 * increment[at]) * disp[dk]; };

  double w12 = 0.0;
  for (int k = 0; k < 12; ++k) w12 += term(k, k);
  double w6 = 0.0;
  for (int k = 0; k < 6; ++k) w6 += term(12 + k, 12 + k);
  double w24 = 0.0;
  const int picks[] = {1, 2, 7, 8, 13, 14, 19, 20};
  for (int k = 0; k < 8; ++k) w24 += term(18 + picks[k] - 1, 24 + k);

  EXPECT_DOUBLE_EQ(ENGEL(1, mpevec.data(), total.data(), disp.data(), increment.data()), w12);
  EXPECT_DOUBLE_EQ(ENGEL(2, mpevec.data(), total.data(), disp.data(), increment.data()), w6);
  EXPECT_DOUBLE_EQ(ENGEL(3, mpevec.data(), total.data(), disp.data(), increment.data()), w24);
  EXPECT_EQ(ENGEL(4, mpevec.data(), total.data(), disp.data(), increment.data()), 0.0);
}

}  // namespace
}  // namespace zanto
