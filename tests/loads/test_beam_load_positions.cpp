// Beam loads at positions turned into linearly varying loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/views.h"
#include "loads/beam_load_positions.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

class BeamLoadPositions : public TerminalTest {
 protected:
  std::vector<double> A = std::vector<double>(12, -1.0), B = std::vector<double>(6, -1.0);
  int run(double L, const std::vector<double>& x, const std::vector<double>& q) {
    int ierr = 0;
    LDCONV(L, static_cast<int>(x.size()), x.data(), q.data(), 1, A.data(), B.data(),
           kUnitTerminalOut, ierr);
    return ierr;
  }
};

TEST_F(BeamLoadPositions, ConstantAndRisingLoads) {
  // Component 1 constant q = 6 over the whole beam; component 2 rising from
  // 0 to 6; component 3 zero. Consistent loads of the rising load: 0.15 q
  // and 0.35 q at the ends.
  const double q = 6.0, L = 4.0;
  ASSERT_EQ(run(L, {0.0, L}, {q, 0, 0, q, q, 0}), 0);
  const double tol = 1e-6 * q;  // single-precision coefficients
  EXPECT_NEAR(A[0], q / 2, tol);
  EXPECT_NEAR(A[6], q / 2, tol);
  EXPECT_NEAR(A[3], q / 12, tol);
  EXPECT_NEAR(A[9], q / 12, tol);
  EXPECT_NEAR(B[0], q, tol);
  EXPECT_NEAR(B[3], q, tol);
  EXPECT_NEAR(A[1], 0.15 * q, tol);
  EXPECT_NEAR(A[7], 0.35 * q, tol);
  EXPECT_NEAR(B[1], 0.0, tol);
  EXPECT_NEAR(B[4], q, tol);
  EXPECT_EQ(A[2], 0.0);
  EXPECT_EQ(B[5], 0.0);
  // A load over the second half only: the same as the table split at L/2.
  ASSERT_EQ(run(L, {0.0, L / 2, L / 2, L}, {0, 0, 0, 0, 0, 0, q, 0, 0, q, 0, 0}), 0);
  EXPECT_NEAR(A[0] + A[6], q / 2, tol);
  EXPECT_EQ(printed(), "");
}

TEST_F(BeamLoadPositions, PositionsAndLengthChecked) {
  const double L = 10.0;
  EXPECT_EQ(run(L, {-0.04 * L, L}, {1, 1, 1, 1, 1, 1}), 0);
  A.assign(12, -1.0);
  EXPECT_EQ(run(L, {-0.06 * L, L}, {1, 1, 1, 1, 1, 1}), -1);
  EXPECT_EQ(A, std::vector<double>(12, -1.0));
  EXPECT_EQ(printed(),
            "\n  *** ERROR IN LDCONV ***\n\n\n"
            "   Distance from beam_end to load       \n"
            "   is greater than the beam_length      \n"
            "   or negative !!!                      \n\n"
            "   Beam length            :   1.00000E+01\n"
            "   Distance from beam end :  -6.00000E-01\n");
  EXPECT_EQ(run(0.0, {0.0}, {1, 1, 1}), -1);
  EXPECT_EQ(printed(), "\n  *** ERROR IN LDCONV ***\n\n\n   Illegal beam length:  0.00000E+00\n");
}

}  // namespace
}  // namespace zanto
