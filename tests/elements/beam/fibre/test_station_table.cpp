// Station table of the fibre beam: positions, weights and shape-function
// derivatives of the Gauss and end-point rules, and the refused counts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "elements/beam/fibre/station_table.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using StationTable = TerminalTest;

// Room for eight stations of 22 doubles: a position and weight pair plus 20 derivative values
// each. The -7.0 fill shows whether BINPOL wrote to the table at all. nis and ierr go by reference
// because BINPOL can change both.
std::vector<double> station_table_of(int& nis, int& ierr) {
  std::vector<double> t(22 * 8, -7.0);
  BINPOL(0, 6, nis, t.data(), ierr);
  return t;
}

TEST_F(StationTable, ThreeGaussStations) {
  // Starting ierr at 5 makes the 0 below prove that BINPOL sets it on success.
  int nis = 3, ierr = 5;
  const std::vector<double> t = station_table_of(nis, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(nis, 3);
  // Positions run from 0 to 1 along the element, here about 0.1127, 0.5 and 0.8873, while the
  // weights add up to 2, as on the interval from -1 to 1.
  const double xi[] = {0.5 - std::sqrt(0.15), 0.5, 0.5 + std::sqrt(0.15)};
  const double w[] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
  for (int s = 0; s < 3; ++s) {
    EXPECT_NEAR(t[2 * s], xi[s], 1e-15);
    EXPECT_NEAR(t[2 * s + 1], w[s], 1e-15);
  }
  const double mid[20] = {-1, 1, -1, 1, -1.5, -0.25, 1.5, -0.25, 0, -1,
                          0,  1, -1.5, 0.25, 1.5, 0.25, 0, 1, 0, -1};
  // All position and weight pairs come first, then one block of 20 values per station. With three
  // stations the middle block starts at 2 * 3 + 20 = 26.
  for (int i = 0; i < 20; ++i) EXPECT_DOUBLE_EQ(t[6 + 20 + i], mid[i]) << "k" << i + 1;
  EXPECT_EQ(printed(), "");
}

// A negative count selects the rules with stations at both ends. BINPOL hands the count back
// positive, so a caller that still needs to know the rule must keep the sign itself.
TEST_F(StationTable, EndPointRules) {
  struct Case {
    int nis;
    std::vector<double> xi, w;
  };
  const double x5 = 0.5 * std::sqrt(3.0 / 7.0);
  const Case cases[] = {
      {-2, {0.0, 1.0}, {1.0, 1.0}},
      {-3, {0.0, 0.5, 1.0}, {1.0 / 3.0, 4.0 / 3.0, 1.0 / 3.0}},
      {-5, {0.0, 0.5 - x5, 0.5, 0.5 + x5, 1.0}, {0.1, 49.0 / 90.0, 32.0 / 45.0, 49.0 / 90.0, 0.1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nis);
    int nis = c.nis, ierr = 5;
    const std::vector<double> t = station_table_of(nis, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(nis, -c.nis);
    for (std::size_t s = 0; s < c.xi.size(); ++s) {
      EXPECT_NEAR(t[2 * s], c.xi[s], 1e-15);
      EXPECT_NEAR(t[2 * s + 1], c.w[s], 1e-15);
    }
  }
}

// Every rule integrates xi^k over the element exactly up to its degree, and
// its derivative values are those of the Hermite functions at its stations.
TEST_F(StationTable, RulesIntegratePowersAndHoldHermiteDerivatives) {
  auto h = [](int i, double x) {
    switch (i) {
      case 0: return 1 - 3 * x * x + 2 * x * x * x;
      case 1: return x - 2 * x * x + x * x * x;
      case 2: return 3 * x * x - 2 * x * x * x;
      default: return x * x * x - x * x;
    }
  };
  // For these cubics the first difference is off by about 2e-8 at this step and the second only by
  // rounding, near 1e-8. A much smaller step would let rounding spoil the second difference.
  const double e = 1e-4;
  for (int sign : {1, -1}) {
    // The end-point rules start at two stations, because a count of -1 is refused.
    for (int n = (sign > 0 ? 1 : 2); n <= 8; ++n) {
      SCOPED_TRACE(sign * n);
      int nis = sign * n, ierr = 0;
      const std::vector<double> t = station_table_of(nis, ierr);
      ASSERT_EQ(ierr, 0);
      const int degree = sign > 0 ? 2 * n - 1 : 2 * n - 3;
      for (int k = 0; k <= degree; ++k) {
        double sum = 0.0;
        // The factor 0.5 scales weights that sum to 2 down to an element of length 1.
        for (int s = 0; s < n; ++s) sum += 0.5 * t[2 * s + 1] * std::pow(t[2 * s], k);
        EXPECT_NEAR(sum, 1.0 / (k + 1), 1e-7) << "xi^" << k;
      }
      for (int s = 0; s < n; ++s) {
        const double x = t[2 * s];
        const double* k = t.data() + 2 * n + 20 * s;
        for (int i = 0; i < 4; ++i) {
          const double d1 = (h(i, x + e) - h(i, x - e)) / (2 * e);
          const double d2 = (h(i, x + e) - 2 * h(i, x) + h(i, x - e)) / (e * e);
          const double rot = (i % 2 == 1) ? -1.0 : 1.0;  // rotation terms of the second plane
          EXPECT_NEAR(k[4 + i], d1, 1e-7);
          EXPECT_NEAR(k[8 + i], d2, 1e-5);
          EXPECT_NEAR(k[12 + i], rot * d1, 1e-7);
          EXPECT_NEAR(k[16 + i], rot * d2, 1e-5);
        }
        // The first four values are the constant slopes of 1 - x and x, stored twice, so they are
        // the same at every station.
        EXPECT_EQ(k[0], -1.0);
        EXPECT_EQ(k[1], 1.0);
        EXPECT_EQ(k[2], -1.0);
        EXPECT_EQ(k[3], 1.0);
      }
    }
  }
}

// Zero stations is a valid request: ierr is cleared and the table stays untouched.
TEST_F(StationTable, NoStations) {
  int nis = 0, ierr = 5;
  const std::vector<double> t = station_table_of(nis, ierr);
  EXPECT_EQ(nis, 0);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(t[0], -7.0);
}

TEST_F(StationTable, RefusedCountsKeepTheirSign) {
  for (int given : {9, -9, -1}) {
    SCOPED_TRACE(given);
    int nis = given, ierr = 0;
    const std::vector<double> t = station_table_of(nis, ierr);
    EXPECT_EQ(ierr, -1);
    // Unlike an accepted negative count, a refused one comes back unchanged, and the message
    // prints it with its sign.
    EXPECT_EQ(nis, given);
    EXPECT_EQ(t[0], -7.0);
    char count[8];
    std::snprintf(count, sizeof count, "%5d", given);
    EXPECT_EQ(printed(), std::string(" *** ERROR RETURN FROM BINPOL \n"
                                     "     ERROR FLAG =    -1\n"
                                     "     WITH INPUT PARAMETERS:\n"
                                     "     NIS = ") +
                             count +
                             "\n     WITH OUTPUT PARAMETERS:\n"
                             "     IERR   =    -1\n");
  }
}

TEST_F(StationTable, TraceByPrintLevel) {
  std::vector<double> t(22);
  int nis = 1, ierr = 0;
  BINPOL(3, 6, nis, t.data(), ierr);
  EXPECT_EQ(printed(), " ENTERING SUBROUTINE BINPOL\n");
  BINPOL(5, 6, nis, t.data(), ierr);
  // Comparing rfind from position 0 with 0 tests for a prefix, so the numbers of the table that
  // follow are left unchecked.
  const std::string out = printed();
  EXPECT_EQ(out.rfind(" ENTERING SUBROUTINE BINPOL\n     WITH INPUT PARAMETERS:\n"
                      "     NIS =     1\n LEAVING SUBROUTINE BINPOL\n"
                      "     WITH OUTPUT PARAMETERS:\n     POLINT = \n",
                      0),
            0u);
  EXPECT_NE(out.find("     IERR   =     0\n"), std::string::npos);
}

}  // namespace
}  // namespace zanto
