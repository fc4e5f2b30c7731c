// One load step of a line-spring point: elastic predictor, return to the
// two-branch yield surface with power hardening, consistent tangent, and the
// plastic part of the increment that drives the crack-tip opening.
#include "joints/line_spring_section.h"

#include <cmath>

#include "base/views.h"
#include "numerics/dense_inversion.h"

namespace zanto {

namespace {

constexpr int kLineSpringMaxRegionChanges = 20;
constexpr double kLineSpringFailedStiffness = 1e-6;
constexpr double kLineSpringSymTol = 1e-14;

// Compliance polynomials of the relative crack depth, powers 2 to 10:
// coupling, opening and rotation.
constexpr float kLineSpringF1[9] = {1.98f,   -1.91f,  16.01f,  -34.84f, 83.93f,
                                     -153.65f, 256.62f, -244.67f, 133.5f};
constexpr float kLineSpringF2[9] = {1.98f,  -0.54f,  18.65f,   -33.70f, 99.26f,
                                     -211.90f, 436.84f, -460.48f, 289.98f};
constexpr float kLineSpringF3[9] = {1.98f,   -3.28f, 14.43f,   -31.26f, 63.56f,
                                     -103.36f, 147.52f, -127.70f, 61.5f};

double line_spring_poly(const float* c, double x) {
  double sum = 0.0, power = x * x;
  for (int i = 0; i < 9; ++i) {
    sum += double(c[i]) * power;
    power *= x;
  }
  return sum;
}

// Half of the crack angle: x pi / 6 with pi in single precision.
double line_spring_phi(double x) { return x * 30.0 / 180.0 * sp(3.1415927); }

struct LineSpringHardening {
  double h = 0.0, dh = 0.0, r0 = 0.0;
};

LineSpringHardening line_spring_hardening(double w, const double* mat, double t, double x) {
  const double e = mat[0], k = mat[2], n = mat[3];
  const double beta = 1.0 + e * w / (2.0 * k);
  const double bn = std::pow(beta, n);
  LineSpringHardening hd;
  hd.h = bn - 1.0;
  hd.dh = n * e / (2.0 * k) * std::pow(beta, n - 1.0);
  const double lig = (1.0 - x) * t;
  hd.r0 = 2.0 * k * bn * lig * lig;
  return hd;
}

// y := a x for 2 x 2 a (by columns).
void line_spring_mv(const double* a, const double* x, double* y) {
  y[0] = a[0] * x[0] + a[2] * x[1];
  y[1] = a[1] * x[0] + a[3] * x[1];
}

// c := a b for 2 x 2 matrices by columns.
void line_spring_mm(const double* a, const double* b, double* c) {
  for (int j = 0; j < 2; ++j) {
    c[0 + 2 * j] = a[0] * b[0 + 2 * j] + a[2] * b[1 + 2 * j];
    c[1 + 2 * j] = a[1] * b[0 + 2 * j] + a[3] * b[1 + 2 * j];
  }
}

// Inverse of a 2 x 2 matrix; false (out untouched) on a zero determinant.
bool line_spring_inverse(const double* a, double* out) {
  const double det = a[0] * a[3] - a[2] * a[1];
  if (det == 0.0 || !std::isfinite(det)) return false;
  out[0] = a[3] / det;
  out[1] = -a[1] / det;
  out[2] = -a[2] / det;
  out[3] = a[0] / det;
  return true;
}

}  // namespace

void LSPSTF(const double* mat, const double* /*ctl*/, double t, double x, double* k) {
  const double e = mat[0], nu = mat[1];
  const double c = 1.0 - nu * nu;
  k[0] = line_spring_poly(kLineSpringF2, x) * 2.0 * c / e;
  k[1] = line_spring_poly(kLineSpringF1, x) * 12.0 * c / (e * t);
  k[2] = k[1];
  k[3] = line_spring_poly(kLineSpringF3, x) * 72.0 * c / (e * t * t);
  std::int32_t st = 0;
  SYMINV(k, kLineSpringSymTol, 2, 6, st);
}

void LSPREG(const double* s, const double* mat, double t, double x, int& ireg) {
  const double k = mat[2];
  const double s1 = s[0] / (2.0 * k * t), s2 = s[1] / (k * t * t);
  const double pi = sp(3.1415927);
  ireg = std::tan(line_spring_phi(x) + pi / 2.0) * s2 > s1 ? 1 : 0;
}

void LSPYLD(int ireg, const double* mat, double t, double x, double p, double q, double& f,
            double* g, double* h2, const double* s, double h) {
  const double k = mat[2];
  const double a = 2.0 * k * t, b = k * t * t;
  const double s1 = s[0] / a, s2 = s[1] / b;
  const double c1 = 2.0 * x + sp(0.7);
  const double c2 =
      -((sp(0.65) * x + sp(0.04)) - (6.875 * x * x - 4.375 * x + sp(1.5586)) * p) * q;
  const double c3 = 0.5 * x + sp(0.41);
  const double c4 = -(sp(1.535) * x + sp(0.3575)) * q * q;
  if (ireg == 0) {
    f = c1 * s2 + c2 * s1 + c3 * s1 * s1 + c4 - h;
    g[0] = (2.0 * c3 * s1 + c2) / a;
    g[1] = c1 / b;
    h2[0] = 2.0 * c3 / (a * a);
    h2[1] = h2[2] = h2[3] = 0.0;
    return;
  }
  const double phi2 = 2.0 * line_spring_phi(x);
  const double co = std::cos(phi2), si = std::sin(phi2);
  const double tau = co * s1 - si * s2;
  f = c3 * tau * tau + c2 * tau - c1 * (co * s2 + si * s1) + c4 - h;
  g[0] = (2.0 * c3 * tau * co + c2 * co - c1 * si) / a;
  g[1] = (-2.0 * c3 * tau * si - c2 * si - c1 * co) / b;
  h2[0] = 2.0 * c3 * co * co / (a * a);
  h2[1] = h2[2] = -2.0 * c3 * co * si / (a * b);
  h2[3] = 2.0 * c3 * si * si / (b * b);
}

void MSLSEC(double w0, double w, double x, double p, double q, double xi, const double* mat,
            const double* ctl, double t, const double* du, const double* sold, double* d,
            double* s, double* b, double* bt, double& tt, double& ki, double& ctod, double ctod0,
            double& j, int lpu, int& /*ierr*/) {
  // 1.-2. Start values, hardening, stiffness and interpolation.
  for (int i = 0; i < 4; ++i) d[i] = 0.0;
  double dw = 0.0, dl = 0.0;
  LineSpringHardening hd = line_spring_hardening(w0, mat, t, x);
  double k[4];
  LSPSTF(mat, ctl, t, x, k);
  const double n1 = (1.0 - xi) / 2.0, n2 = (1.0 + xi) / 2.0;
  for (int i = 0; i < 8; ++i) b[i] = 0.0;
  b[0] = n1, b[2] = n2;          // column 1: (N1, 0, N2, 0)
  b[5] = n1, b[7] = n2;          // column 2: (0, N1, 0, N2)
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 2; ++c) bt[c + 2 * r] = b[r + 4 * c];
  const double e[2] = {n1 * du[0] + n2 * du[2], n1 * du[1] + n2 * du[3]};

  // 3. Elastic predictor.
  double ke[2];
  line_spring_mv(k, e, ke);
  s[0] = sold[0] + ke[0];
  s[1] = sold[1] + ke[1];
  int ireg = 0;
  LSPREG(s, mat, t, x, ireg);

  double f = 0.0, g[2] = {}, h2[4] = {};
  bool converged = false;
  int changes = 0;
  for (;;) {
    // 4. Inside the surface: the elastic stiffness.
    LSPYLD(ireg, mat, t, x, p, q, f, g, h2, s, hd.h);
    if (f < ctl[4]) {
      for (int i = 0; i < 4; ++i) d[i] = k[i];
      converged = true;
      break;
    }
    if (!(hd.r0 > 0.0)) break;  // no ligament left: no return possible
    // 5. Return step.
    double kg[2];
    line_spring_mv(k, g, kg);
    const double gkg = g[0] * kg[0] + g[1] * kg[1];
    const double sg = s[0] * g[0] + s[1] * g[1];
    dl = f / (gkg + sg * hd.dh / hd.r0);
    dw += sg * dl / hd.r0;
    // 6. Hardening at the new strain; corrected forces.
    hd = line_spring_hardening(w0 + dw, mat, t, x);
    s[0] -= dl * kg[0];
    s[1] -= dl * kg[1];
    w = w0 + dw;
    // 7. Region of the corrected forces.
    int ireg2 = 0;
    LSPREG(s, mat, t, x, ireg2);
    if (ireg2 == ireg) {
      // 8. Consistent tangent.
      double kh[4], a[4], ainv[4], m[4];
      line_spring_mm(k, h2, kh);
      for (int i = 0; i < 4; ++i) a[i] = dl * kh[i];
      a[0] += 1.0;
      a[3] += 1.0;
      double mg[2], gm[2];
      bool ok = line_spring_inverse(a, ainv);
      if (ok) {
        line_spring_mm(ainv, k, m);
        line_spring_mv(m, g, mg);
        gm[0] = g[0] * m[0] + g[1] * m[1];
        gm[1] = g[0] * m[2] + g[1] * m[3];
        const double gmg = g[0] * mg[0] + g[1] * mg[1];
        ok = gmg != 0.0 && std::isfinite(gmg);
        if (ok) {
          for (int c = 0; c < 2; ++c)
            for (int r = 0; r < 2; ++r) d[r + 2 * c] = m[r + 2 * c] - mg[r] * gm[c] / gmg;
        }
      }
      // A singular tangent falls back to the elastic stiffness.
      if (!ok)
        for (int i = 0; i < 4; ++i) d[i] = k[i];
      converged = true;
      break;
    }
    ireg = ireg2;
    if (++changes >= kLineSpringMaxRegionChanges) break;
  }
  (void)w;

  if (!converged) {
    // 10. The step failed: a nearly vanishing stiffness, no fracture values.
    for (int i = 0; i < 4; ++i) d[i] = kLineSpringFailedStiffness * k[i];
    return;
  }

  // 9. Plastic part of the increment and the fracture parameters.
  double kinv[4], dp[2] = {0.0, 0.0};
  if (line_spring_inverse(k, kinv)) {
    const double ds[2] = {s[0] - sold[0], s[1] - sold[1]};
    double el[2];
    line_spring_mv(kinv, ds, el);
    dp[0] = e[0] - el[0];
    dp[1] = e[1] - el[1];
  }
  // The opening at the crack tip and the ligament of the plastic J term are
  // those of the crack depth x t: the relative depth, not the depth
  // parameter p of the yield surface.
  double jp = 0.0;
  LSPCTD(dp, mat, t, x, jp, ctod, ctod0, s, lpu);
  LSPSIF(s, mat, t, x, ki);
  LSPTST(s, mat, t, x, tt);
  LSPJIN(ki, jp, mat, j);
}

}  // namespace zanto
