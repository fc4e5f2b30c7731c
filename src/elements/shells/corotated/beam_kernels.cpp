// Two-node beam kernels of the corotated kernel.
#include "elements/shells/corotated/beam_kernels.h"

namespace zanto {
namespace {

// Sets entry (i, j), 1-based, and its mirror (j, i) of the 12 x 12 matrix k.
inline void beam_kernel_set(double* k, int i, int j, double v) {
  k[12 * (i - 1) + (j - 1)] = v;
  k[12 * (j - 1) + (i - 1)] = v;
}

inline void beam_kernel_add(double* k, int i, int j, double v) {
  k[12 * (i - 1) + (j - 1)] += v;
  if (i != j) k[12 * (j - 1) + (i - 1)] += v;
}

// The axial and torsion entries, the same in both kernels.
void beam_kernel_axial_torsion(double e, double g, const double* sec, double l, double* k) {
  for (int i = 0; i < 144; ++i) k[i] = 0.0;
  const double ea = e * sec[0] / l;
  const double gj = g * sec[3] / l;
  beam_kernel_set(k, 1, 1, ea);
  beam_kernel_set(k, 7, 7, ea);
  beam_kernel_set(k, 1, 7, -ea);
  beam_kernel_set(k, 4, 4, gj);
  beam_kernel_set(k, 10, 10, gj);
  beam_kernel_set(k, 4, 10, -gj);
}

}  // namespace

void k_beam_lin(double e, double g, const double* sec, double length, double* k) {
  const double l = length;
  double i6 = sec[5];
  double i5 = sec[4];
  // A negative shear area makes the bending in its plane shear-flexible: the
  // second moment is reduced and the rotational entries corrected so that
  // the diagonal is (4 + phi) EI/L and the coupling (2 - phi) EI/L over
  // (1 + phi), with phi = 12 EI/(G As L^2) (the minus signs cancel).
  const double phiz = sec[1] < 0.0 ? -12.0 * e * sec[5] / (g * sec[1] * l * l) : 0.0;
  const double phiy = sec[2] < 0.0 ? -12.0 * e * sec[4] / (g * sec[2] * l * l) : 0.0;
  if (sec[1] < 0.0) i6 = sec[5] / (1.0 + phiz);
  if (sec[2] < 0.0) i5 = sec[4] / (1.0 + phiy);
  beam_kernel_axial_torsion(e, g, sec, l, k);
  const double l2 = l * l;
  const double l3 = l2 * l;
  beam_kernel_set(k, 2, 2, 12.0 * e * i6 / l3);
  beam_kernel_set(k, 8, 8, 12.0 * e * i6 / l3);
  beam_kernel_set(k, 2, 8, -12.0 * e * i6 / l3);
  beam_kernel_set(k, 3, 3, 12.0 * e * i5 / l3);
  beam_kernel_set(k, 9, 9, 12.0 * e * i5 / l3);
  beam_kernel_set(k, 3, 9, -12.0 * e * i5 / l3);
  beam_kernel_set(k, 2, 6, 6.0 * e * i6 / l2);
  beam_kernel_set(k, 2, 12, 6.0 * e * i6 / l2);
  beam_kernel_set(k, 6, 8, -6.0 * e * i6 / l2);
  beam_kernel_set(k, 8, 12, -6.0 * e * i6 / l2);
  beam_kernel_set(k, 3, 5, -6.0 * e * i5 / l2);
  beam_kernel_set(k, 3, 11, -6.0 * e * i5 / l2);
  beam_kernel_set(k, 5, 9, 6.0 * e * i5 / l2);
  beam_kernel_set(k, 9, 11, 6.0 * e * i5 / l2);
  beam_kernel_set(k, 5, 5, 4.0 * e * i5 / l);
  beam_kernel_set(k, 11, 11, 4.0 * e * i5 / l);
  beam_kernel_set(k, 5, 11, 2.0 * e * i5 / l);
  beam_kernel_set(k, 6, 6, 4.0 * e * i6 / l);
  beam_kernel_set(k, 12, 12, 4.0 * e * i6 / l);
  beam_kernel_set(k, 6, 12, 2.0 * e * i6 / l);
  if (sec[2] < 0.0) {
    const double w = phiy * e * i5 / l;
    beam_kernel_add(k, 5, 5, w);
    beam_kernel_add(k, 11, 11, w);
    beam_kernel_add(k, 5, 11, -w);
  }
  if (sec[1] < 0.0) {
    const double w = phiz * e * i6 / l;
    beam_kernel_add(k, 6, 6, w);
    beam_kernel_add(k, 12, 12, w);
    beam_kernel_add(k, 6, 12, -w);
  }
}

void k_beam_red(double e, double g, const double* sec, double length, double* k) {
  const double l = length;
  beam_kernel_axial_torsion(e, g, sec, l, k);
  const double s2 = g * sec[1];
  const double s3 = g * sec[2];
  beam_kernel_set(k, 2, 2, s2 / l);
  beam_kernel_set(k, 8, 8, s2 / l);
  beam_kernel_set(k, 2, 8, -s2 / l);
  beam_kernel_set(k, 3, 3, s3 / l);
  beam_kernel_set(k, 9, 9, s3 / l);
  beam_kernel_set(k, 3, 9, -s3 / l);
  beam_kernel_set(k, 2, 6, s2 / 2.0);
  beam_kernel_set(k, 2, 12, s2 / 2.0);
  beam_kernel_set(k, 6, 8, -s2 / 2.0);
  beam_kernel_set(k, 8, 12, -s2 / 2.0);
  beam_kernel_set(k, 3, 5, -s3 / 2.0);
  beam_kernel_set(k, 3, 11, -s3 / 2.0);
  beam_kernel_set(k, 5, 9, s3 / 2.0);
  beam_kernel_set(k, 9, 11, s3 / 2.0);
  beam_kernel_set(k, 5, 5, e * sec[4] / l + s3 * l / 4.0);
  beam_kernel_set(k, 11, 11, e * sec[4] / l + s3 * l / 4.0);
  beam_kernel_set(k, 5, 11, s3 * l / 4.0 - e * sec[4] / l);
  beam_kernel_set(k, 6, 6, e * sec[5] / l + s2 * l / 4.0);
  beam_kernel_set(k, 12, 12, e * sec[5] / l + s2 * l / 4.0);
  beam_kernel_set(k, 6, 12, s2 * l / 4.0 - e * sec[5] / l);
}

}  // namespace zanto
