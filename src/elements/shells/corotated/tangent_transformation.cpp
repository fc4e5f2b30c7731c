// Consistent tangent transformation of the corotated shell kernels.
#include "elements/shells/corotated/tangent_transformation.h"

#include <cmath>

#include "elements/shells/corotated/corotated_frame.h"

namespace zanto {
namespace {

// S(a), the skew matrix with S(a) b = a x b, by rows.
void tangent_skew(const double* a, double* s) {
  s[0] = 0.0;
  s[1] = -a[2];
  s[2] = a[1];
  s[3] = a[2];
  s[4] = 0.0;
  s[5] = -a[0];
  s[6] = -a[1];
  s[7] = a[0];
  s[8] = 0.0;
}

void tangent_matmul(const double* a, const double* b, double* c) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      c[3 * i + j] = a[3 * i] * b[j] + a[3 * i + 1] * b[3 + j] + a[3 * i + 2] * b[6 + j];
}

// The factor of S(theta)^2 in Ts^-1; below phi = 0.05 its series, where the
// closed form loses its digits.
double tangent_eta(double phi) {
  if (phi >= 0.05) {
    const double h = phi / 2.0;
    return (std::sin(h) - h * std::cos(h)) / (phi * phi * std::sin(h));
  }
  const double p2 = phi * phi;
  return 0.08333333333333333 + 0.001388888888888889 * p2 + 3.306878306878307e-05 * p2 * p2;
}

double tangent_mu(double phi) {
  if (phi >= 0.05) {
    const double s = std::sin(phi / 2.0);
    return (phi * (phi + std::sin(phi)) - 8.0 * s * s) / (4.0 * phi * phi * phi * phi * s * s);
  }
  const double p2 = phi * phi;
  return 0.002777777777777778 + 0.00013227513227513228 * p2 + 4.96031746031746e-06 * p2 * p2;
}

}  // namespace

void tinv_rotvec(const double* theta, double* tinv) {
  const double phi = std::sqrt(corot_dot(theta, theta, 3));
  const double eta = tangent_eta(phi);
  double s[9], s2[9];
  tangent_skew(theta, s);
  tangent_matmul(s, s, s2);
  for (int k = 0; k < 9; ++k) tinv[k] = -0.5 * s[k] + eta * s2[k];
  for (int k = 0; k < 9; k += 4) tinv[k] += 1.0;
}

void moment_stiffness(const double* theta, const double* m, double* kh) {
  const double phi = std::sqrt(corot_dot(theta, theta, 3));
  const double eta = tangent_eta(phi);
  const double mu = tangent_mu(phi);
  double sm[9], st[9], st2[9];
  tangent_skew(m, sm);
  tangent_skew(theta, st);
  tangent_matmul(st, st, st2);
  // S(theta)^2 m
  double s2m[3];
  for (int i = 0; i < 3; ++i) s2m[i] = st2[3 * i] * m[0] + st2[3 * i + 1] * m[1] + st2[3 * i + 2] * m[2];
  const double tm = corot_dot(theta, m, 3);
  double b[9];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      b[3 * i + j] = -0.5 * sm[3 * i + j] +
                     eta * (theta[i] * m[j] - 2.0 * m[i] * theta[j] + (i == j ? tm : 0.0)) +
                     mu * s2m[i] * theta[j];
  double tinv[9];
  tinv_rotvec(theta, tinv);
  tangent_matmul(b, tinv, kh);
}

}  // namespace zanto
