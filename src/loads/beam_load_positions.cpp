// Beam loads at positions turned into linearly varying loads.
#include "loads/beam_load_positions.h"

#include <cmath>

#include "base/views.h"
#include "input/record_processing.h"
#include "platform/edit.h"

namespace zanto {

namespace {

// Antiderivatives of the shape functions (index 0..3: N1, N2, N3, N4) and
// of xi times them, with the coefficients as the system keeps them.
double integral(int j, double s) {
  const double s2 = s * s, s3 = s2 * s, s4 = s3 * s;
  switch (j) {
    case 0:
      return s - s3 + 0.5 * s4;
    case 1:
      return s3 - 0.5 * s4;
    case 2:
      return 0.5 * s2 - sp(2.0 / 3.0) * s3 + 0.25 * s4;
    default:
      return sp(1.0 / 3.0) * s3 - 0.25 * s4;
  }
}

double moment(int j, double s) {
  const double s2 = s * s, s3 = s2 * s, s4 = s3 * s, s5 = s4 * s;
  switch (j) {
    case 0:
      return 0.5 * s2 - 0.75 * s4 + sp(0.4) * s5;
    case 1:
      return 0.75 * s4 - sp(0.4) * s5;
    case 2:
      return sp(1.0 / 3.0) * s3 - 0.5 * s4 + sp(0.2) * s5;
    default:
      return 0.25 * s4 - sp(0.2) * s5;
  }
}

void error_head_beam_load_positions(int lpu) {
  say(lpu, "");
  say(lpu, "  *** ERROR IN LDCONV ***");
}

}  // namespace

void LDCONV(double L, int n, const double* x, const double* q, int mode, double* A, double* B,
            int lpu, int& ierr) {
  if (mode != 1) {
    error_head_beam_load_positions(lpu);
    ierr -= 1;
    return;
  }
  if (L <= 0.0) {
    error_head_beam_load_positions(lpu);
    say(lpu, "");
    say(lpu, "");
    say(lpu, Edit("   Illegal beam length: ").e(L, 12, 5).str());
    ierr -= 1;
    return;
  }
  for (int k = 0; k < n; ++k) {
    const double xi = x[k] / L;
    if (xi < -sp(0.05) || xi > sp(1.05)) {
      error_head_beam_load_positions(lpu);
      say(lpu, "");
      say(lpu, "");
      say(lpu, "   Distance from beam_end to load       ");
      say(lpu, "   is greater than the beam_length      ");
      say(lpu, "   or negative !!!                      ");
      say(lpu, "");
      say(lpu, Edit("   Beam length            :  ").e(L, 12, 5).str());
      say(lpu, Edit("   Distance from beam end :  ").e(x[k], 12, 5).str());
      ierr -= 1;
      return;
    }
  }
  // Shape-function order N1, N2, N3, N4 into the columns 1, 3, 2, 4 of A.
  static constexpr int kColumn[4] = {0, 2, 1, 3};
  for (int c = 0; c < 3; ++c) {
    double sum[4] = {0, 0, 0, 0};
    for (int k = 0; k + 1 < n; ++k) {
      const double x1 = x[k] / L, x2 = x[k + 1] / L;
      const double q1 = q[3 * k + c], q2 = q[3 * (k + 1) + c];
      const double s = std::fabs(x2 - x1) <= 1.0e-5 ? 0.0 : (q2 - q1) / (x2 - x1);
      const double q0 = q1 - s * x1;
      for (int j = 0; j < 4; ++j) {
        sum[j] += q0 * (integral(j, x2) - integral(j, x1)) + s * (moment(j, x2) - moment(j, x1));
      }
    }
    for (int j = 0; j < 4; ++j) A[3 * kColumn[j] + c] = sum[j];
    B[c] = (7.0 * A[c] - 3.0 * A[6 + c]) / 2.0;
    B[3 + c] = (7.0 * A[6 + c] - 3.0 * A[c]) / 2.0;
  }
}

}  // namespace zanto
