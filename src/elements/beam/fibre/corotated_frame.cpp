// Current frame and natural deformations of the corotated fibre beam (see
// corotated_frame.h).
#include "elements/beam/fibre/corotated_frame.h"

#include <algorithm>
#include <cmath>

#include "elements/beam/fibre/section_traces.h"
#include "numerics/dense_primitives.h"
#include "numerics/matrix_print.h"

namespace zanto {

namespace {

// Entry (i, j), 1-based, of a 3 x 3 array stored column by column.
inline double& corotated_frame_at(double* a, int i, int j) { return a[(i - 1) + 3 * (j - 1)]; }
// Offsets are zero-based although i and j start at 1: entry (2, 3) lies at (2 - 1) + 3 * (3 - 1) =
// 7.
inline double corotated_frame_at(const double* a, int i, int j) { return a[(i - 1) + 3 * (j - 1)]; }

// c = a x b.
void corotated_frame_cross(const double* a, const double* b, double* c) {
  c[0] = a[1] * b[2] - a[2] * b[1];
  c[1] = a[2] * b[0] - a[0] * b[2];
  c[2] = a[0] * b[1] - a[1] * b[0];
}

// C = A B of 3 x 3 arrays.
void corotated_frame_product(const double* a, const double* b, double* c) {
  // A row of A is read with stride 3 and a column of B with stride 1. Entries of c are written
  // while a and b are still being read, so c must be a separate array.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      corotated_frame_at(c, i, j) = DOTSTR(a + (i - 1), b + 3 * (j - 1), 3, 1, 3);
}

// Writes c / |c| into row `row` of the frame when c is not zero.
void corotated_frame_row(double* frame, int row, const double* c) {
  // The length is tested against exact zero only, to keep the division defined. A very short but
  // nonzero c is still scaled to a unit row.
  const double n = std::sqrt(DOTSTR(c, c, 1, 1, 3));
  if (n == 0.0) return;
  for (int j = 1; j <= 3; ++j) corotated_frame_at(frame, row, j) = c[j - 1] / n;
}

// Rotation angle and vector below which the axis of a half turn is taken
// from the symmetric part.
constexpr double kHalfTurnSine = 1.0e-6;

void corotated_frame_inputs(int lpu, double al, const double* eccin1, const double* eccin2,
                            const double* tc0, const double* tnod1, const double* tnod2,
                            const double* xu1, const double* xu2, const double* ut1,
                            const double* ut2) {
  section_trace_inputs(lpu);
  section_trace_values(lpu, {trace_real("AL", al)});
  section_trace_list(lpu, "ECCIN1", eccin1, 3);
  section_trace_list(lpu, "ECCIN2", eccin2, 3);
  PRMAT9(tc0, 3, 3, "TC0", lpu);
  PRMAT9(tnod1, 3, 3, "TNOD1", lpu);
  PRMAT9(tnod2, 3, 3, "TNOD2", lpu);
  section_trace_list(lpu, "XU1", xu1, 3);
  section_trace_list(lpu, "XU2", xu2, 3);
  section_trace_list(lpu, "UT1", ut1, 3);
  section_trace_list(lpu, "UT2", ut2, 3);
}

void corotated_frame_outputs(int lpu, const int* iecc, double ald, const double* eccd1,
                             const double* eccd2, const double* eldisp, const double* tc0n) {
  section_trace_outputs(lpu);
  section_trace_values(lpu, {trace_int("IECC1", iecc[0]), trace_int("IECC2", iecc[1]),
                             trace_real("ALD", ald)});
  section_trace_list(lpu, "ECCD1", eccd1, 3);
  section_trace_list(lpu, "ECCD2", eccd2, 3);
  section_trace_list(lpu, "ELDISP", eldisp, 7);
  PRMAT9(tc0n, 3, 3, "TC0N", lpu);
}

}  // namespace

void BECO3D(int ipri, int lpu, double al, const double* eccin1, const double* eccin2,
            const double* tc0, const double* tnod1, const double* tnod2, const double* xu1,
            const double* xu2, const double* ut1, const double* ut2, int* iecc, double* eccd1,
            double* eccd2, double* eldisp, double* tc0n, int& ierr) {
  if (ipri >= 3) section_trace_entering(lpu, "BECO3D");
  if (ipri >= 4)
    corotated_frame_inputs(lpu, al, eccin1, eccin2, tc0, tnod1, tnod2, xu1, xu2, ut1, ut2);
  ierr = 0;
  const double* eccin[2] = {eccin1, eccin2};
  const double* tnod[2] = {tnod1, tnod2};
  double* eccd[2] = {eccd1, eccd2};
  const double* xu[2] = {xu1, xu2};
  const double* ut[2] = {ut1, ut2};
  double x[2][3];
  for (int k = 0; k < 2; ++k) {
    const double* e = eccin[k];
    // The flag is set by an exact zero test on the input vector, so even a tiny eccentricity
    // counts. TBEF3D and TBES3D take flags of this form to decide whether an end needs its rigid
    // link.
    iecc[k] = (std::fabs(e[0]) + std::fabs(e[1]) + std::fabs(e[2]) == 0.0) ? 0 : 1;
    for (int i = 0; i < 3; ++i) {
      // Column i of TNOD starts at 3 * i, so the dot product with it is component i of TNOD^T e.
      // An identity TNOD returns the initial eccentricity unchanged.
      eccd[k][i] = iecc[k] == 1 ? DOTSTR(e, tnod[k] + 3 * i, 1, 1, 3) : 0.0;
      // The current beam end is the initial node position plus the node translation plus the
      // eccentricity turned with the node. Both ends must be complete before their difference is
      // taken below.
      x[k][i] = xu[k][i] + ut[k][i] + eccd[k][i];
    }
  }
  const double d[3] = {x[1][0] - x[0][0], x[1][1] - x[0][1], x[1][2] - x[0][2]};
  const double ald = std::sqrt(DOTSTR(d, d, 1, 1, 3));
  // The limit scales with the initial length: for AL = 2 a current length up to 2e-12 fails. The
  // separate zero test also catches a negative AL, where the scaled limit would lie below zero.
  if (ald <= 1.0e-12 * al || ald == 0.0) {
    // The beam ends meet: there is no current axis.
    ierr = -1;
    section_trace_error(lpu, "BECO3D", ierr);
    corotated_frame_inputs(lpu, al, eccin1, eccin2, tc0, tnod1, tnod2, xu1, xu2, ut1, ut2);
    // IECC, ECCD1 and ECCD2 are already set at this point, while ELDISP and TC0N still hold what
    // the caller passed in and are printed as such.
    corotated_frame_outputs(lpu, iecc, ald, eccd1, eccd2, eldisp, tc0n);
    return;
  }
  // The axis row comes first because rows 3 and 2 are both built from it. The length test above
  // guarantees that d is not zero here.
  corotated_frame_row(tc0n, 1, d);
  double b1[9], b2[9];
  // Row i of TC0 TNOD is the initial local axis i turned by the node, so row 2 of b1 and of b2 are
  // the y axes carried along by the two nodes.
  corotated_frame_product(tc0, tnod1, b1);
  corotated_frame_product(tc0, tnod2, b2);
  double axis[3], mean[3], z[3], c[3];
  for (int j = 1; j <= 3; ++j) {
    axis[j - 1] = corotated_frame_at(tc0n, 1, j);
    // The average shares a twist difference evenly between the ends. It need not have unit length,
    // since only the direction of its cross product with the axis is used.
    mean[j - 1] = 0.5 * (corotated_frame_at(b1, 2, j) + corotated_frame_at(b2, 2, j));
  }
  // The cross product is zero when the mean y axis vanishes or lies along the beam; row 3 then
  // keeps its earlier content.
  corotated_frame_cross(axis, mean, c);
  corotated_frame_row(tc0n, 3, c);
  // Row 3 is read back from the frame rather than taken from c, because it has been scaled there,
  // or left as it was when c was zero.
  for (int j = 1; j <= 3; ++j) z[j - 1] = corotated_frame_at(tc0n, 3, j);
  // Taking y as z x x, in this order, gives a right-handed frame; the reverse order would flip the
  // y axis.
  corotated_frame_cross(z, axis, c);
  corotated_frame_row(tc0n, 2, c);
  int st = 0;
  // Both calls need the finished TC0N. They fill ELDISP positions 1 to 3 and 5 to 7, leaving
  // position 4 for the elongation: AL = 2 and ALD = 2.002 give 0.002 there.
  LNOROT(ipri, lpu, tc0, tc0n, tnod1, eldisp, st);
  eldisp[3] = ald - al;
  LNOROT(ipri, lpu, tc0, tc0n, tnod2, eldisp + 4, st);
  if (ipri >= 4) section_trace_leaving(lpu, "BECO3D", 2);
  if (ipri >= 5) {
    corotated_frame_outputs(lpu, iecc, ald, eccd1, eccd2, eldisp, tc0n);
    section_trace_values(lpu, {trace_int("IERR", ierr)});
  }
}

void LNOROT(int ipri, int lpu, const double* tc0, const double* tc0n, const double* tnod,
            double* rot, int& ierr) {
  if (ipri >= 3) section_trace_entering(lpu, "LNOROT");
  if (ipri >= 4) {
    section_trace_inputs(lpu);
    PRMAT9(tc0, 3, 3, "TC0", lpu);
    PRMAT9(tc0n, 3, 3, "TC0N", lpu);
    PRMAT9(tnod, 3, 3, "TNOD", lpu);
  }
  ierr = 0;
  double a[9], q[9];
  corotated_frame_product(tc0, tnod, a);
  // Both operands are walked with stride 3, so rows of a meet rows of TC0N. That forms the product
  // with the transpose without building the transpose.
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 3; ++i)
      corotated_frame_at(q, j, i) = DOTSTR(a + (j - 1), tc0n + (i - 1), 3, 3, 3);
  const auto Q = [&q](int i, int j) { return corotated_frame_at(q, i, j); };
  // Rounding can push the trace slightly above 3 or below -1, and acos would then return NaN; the
  // clamp prevents that.
  const double cosine =
      std::clamp((Q(1, 1) + Q(2, 2) + Q(3, 3) - 1.0) / 2.0, -1.0, 1.0);
  const double theta = cosine < 1.0 ? std::acos(cosine) : 0.0;
  const double sine = std::sin(theta);
  // These differences equal 2 sin(theta) times the unit axis. With TC0N the identity and a node
  // turned 90 degrees about z, Q12 = 1 and Q21 = -1, so the third one is 2; theta is pi/2, f is
  // pi/4 and ROT is (0, 0, pi/2).
  const double skew[3] = {Q(2, 3) - Q(3, 2), Q(3, 1) - Q(1, 3), Q(1, 2) - Q(2, 1)};
  // The sine is also small near zero rotation, so the negative cosine is needed to single out the
  // half turn.
  if (cosine < 0.0 && sine < kHalfTurnSine) {
    // Close to a half turn the skew part vanishes: the symmetric part is
    // cos I + (1 - cos) n n^T; its largest diagonal entry gives the axis n,
    // signed to agree with what is left of the skew part.
    int k = 1;
    // The diagonal entries give the squares of the axis components, which sum to 1. The largest is
    // therefore at least 1/3, which keeps the division by nk below well away from zero.
    for (int i = 2; i <= 3; ++i)
      if (Q(i, i) > Q(k, k)) k = i;
    const double scale = 1.0 - cosine;
    // For a half turn about z, Q is diag(-1, -1, 1): k is 3, scale is 2 and nk = sqrt((1 + 1) / 2)
    // = 1, so ROT becomes (0, 0, pi).
    const double nk = std::sqrt(std::max(0.0, (Q(k, k) - cosine) / scale));
    double n[3];
    for (int i = 1; i <= 3; ++i)
      n[i - 1] = i == k ? nk : 0.5 * (Q(i, k) + Q(k, i)) / (scale * nk);
    // At an exact half turn the skew part is zero and both signs describe the same rotation; the
    // positive one is taken, with component k of the axis positive.
    const double sign = DOTSTR(n, skew, 1, 1, 3) < 0.0 ? -1.0 : 1.0;
    for (int i = 0; i < 3; ++i) rot[i] = sign * theta * n[i];
  } else {
    // As theta goes to zero, theta / (2 sin theta) tends to 0.5, so the limit replaces a division
    // of zero by zero.
    const double f = sine == 0.0 ? 0.5 : theta / (2.0 * sine);
    for (int i = 0; i < 3; ++i) rot[i] = f * skew[i];
  }
  if (ipri >= 4) section_trace_leaving(lpu, "LNOROT", 2);
  if (ipri >= 5) {
    section_trace_outputs(lpu);
    section_trace_list(lpu, "ROT", rot, 3);
    section_trace_values(lpu, {trace_int("IERR", ierr)});
  }
}

}  // namespace zanto
