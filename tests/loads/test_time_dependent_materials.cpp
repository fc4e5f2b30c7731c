// Time-dependent material factors: driven by a load combination's level,
// by a time history, by a history scaled with an element force, and the
// refusal of references that name nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "loads/time_dependent_materials.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kTimeDependentMaterialsLpu = kUnitTerminalOut;
constexpr int kTimeDependentMaterialsMxMaPr = 6, kMxThSt = 8, kNel = 4;

class TimeDependentMaterials : public TerminalTest {
 protected:
  void SetUp() override {
    saved_ = process_records();
    sizcom().NEL = kNel;
  }
  void TearDown() override { process_records() = saved_; }

  // One material of type 2 with TMAPA(2..5) = h, factor 0.123, r, s.
  double factor(double h, double r, double s, double time = 0.5, int* status = nullptr) {
    std::vector<double> tmapa{0.0, h, 0.123, r, s, 0.0};
    const std::vector<std::int32_t> matyp{2};
    int ierr = 0;
    TimDepMat01(1, matyp.data(), tmapa.data(), kTimeDependentMaterialsMxMaPr, 1, timhst_.data(),
                kMxThSt, mpevec_.data(), tfle_.data(), tlcomb_.data(), 1, time,
                kTimeDependentMaterialsLpu, ierr);
    if (status != nullptr) *status = ierr;
    return tmapa[2];
  }

  // History 1: the point table (0, 0), (1, 0.5).
  std::vector<double> timhst_{1, 2, 0, 0, 1, 0.5, 0, 0};
  // Combinations 1..3 at load levels 0.3, 1.4 and -0.2.
  std::vector<double> tlcomb_{0.3, 0, 0, 0, 0, 1.4, 0, 0, 0, 0, -0.2, 0, 0, 0, 0};
  // Four elements of six force values each; element 4 has -8 in value 3.
  std::vector<std::int32_t> mpevec_{1, 7, 13, 19, 25};
  std::vector<double> tfle_ = [] {
    std::vector<double> f(24, 1.0);
    f[18 + 2] = -8.0;
    return f;
  }();
  ProcessRecords saved_;
};

TEST_F(TimeDependentMaterials, FactorsFollowTheirDrivers) {
  struct Case {
    double h, r, s, expected;
  };
  const Case cases[] = {
      {1, -9999, -1, 0.7},    // 1 - lambda
      {1, -9999, 1, 0.3},     // lambda
      {2, -9999, 1, 1.0},     // clamped above
      {3, -9999, 1, 0.0},     // clamped below
      {1, 0, 0, 0.25},        // the history at t = 0.5
      {1, -5, 0, 0.25},       // other negative references: the history alone
      {1, 43, 2, 8 * 0.25 * 2},  // |force 3 of element 4| f scale
      {0, 43, 2, 0.123},      // no driver: untouched
  };
  for (const Case& c : cases) {
    int ierr = 9;
    EXPECT_DOUBLE_EQ(factor(c.h, c.r, c.s, 0.5, &ierr), c.expected) << c.h << " " << c.r;
    EXPECT_EQ(ierr, 0) << c.r;
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(TimeDependentMaterials, ReferencesThatNameNothingAreRefused) {
  struct Case {
    double h, r, s;
  };
  const Case cases[] = {
      {1, -9999, 0},  // no sign mode
      {1, 40, 1},     // no force component
      {1, 53, 1},     // element 5 does not exist
      {1, 47, 1},     // element 4 has six values
      {2, 0, 0},      // history 2 does not exist
  };
  for (const Case& c : cases) {
    int ierr = 0;
    EXPECT_EQ(factor(c.h, c.r, c.s, 0.5, &ierr), 0.123) << c.r;
    EXPECT_EQ(ierr, -1) << c.r;
    EXPECT_EQ(printed(), "*** ERROR IN TimDepMat01 ***\n") << c.r;
  }
}

TEST_F(TimeDependentMaterials, AFailureKeepsTheFactorsOfLaterMaterials) {
  std::vector<double> tmapa{0, 1, 0.5, -9999, 7, 0, 0, 1, 0.5, 0, 0, 0};
  const std::vector<std::int32_t> matyp{2, 2};
  int ierr = 0;
  TimDepMat01(2, matyp.data(), tmapa.data(), kTimeDependentMaterialsMxMaPr, 1, timhst_.data(),
              kMxThSt, mpevec_.data(), tfle_.data(), tlcomb_.data(), 1, 0.5,
              kTimeDependentMaterialsLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(tmapa[8], 0.5);
}

}  // namespace
}  // namespace zanto
