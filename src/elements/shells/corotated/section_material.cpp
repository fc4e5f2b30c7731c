// Section material of the corotated shell kernels: stress-resultant
// plasticity with a closest-point return solved in a basis turned by 45
// degrees, where the yield matrix and the elastic section matrix are both
// diagonal.
#include "elements/shells/corotated/section_material.h"

#include <cmath>

#include "base/views.h"
#include "numerics/dense_primitives.h"
#include "platform/process.h"
#include "platform/units.h"

namespace zanto {
namespace {

// The return's tolerance, the slope factor of the third hardening segment
// and the entry of the 45-degree basis are kept in single precision.
constexpr double kSectionTol = sp(0.001);
constexpr double kSectionThirdSlope = sp(0.2);
constexpr double kSectionC = sp(0.7071067811865476);
constexpr int kSectionMaxIter = 200;

// Entry (i, j) of a 6 x 6 matrix stored by columns (0-based).
constexpr int sec_at(int i, int j) { return i + 6 * j; }

// The elastic section matrix (by columns): membrane block A, bending block
// A t^2 / 12, no coupling.
void section_elastic_matrix(double e, double nu, double t, double* cs) {
  SETRVA(cs, 6, 6, 0.0);
  const double a = e * t / (1.0 - nu * nu);
  const double b = a * t * t / 12.0;
  const double blocks[2] = {a, b};
  for (int k = 0; k < 2; ++k) {
    const int o = 3 * k;
    const double c = blocks[k];
    cs[sec_at(o, o)] = c;
    cs[sec_at(o + 1, o + 1)] = c;
    cs[sec_at(o, o + 1)] = c * nu;
    cs[sec_at(o + 1, o)] = c * nu;
    cs[sec_at(o + 2, o + 2)] = c * (1.0 - nu) / 2.0;
  }
}

// S^T P S of the quadratic yield function.
double section_yield_value(const double* s, double np, double mp) {
  const double fm = s[0] * s[0] - s[0] * s[1] + s[1] * s[1] + 3.0 * s[2] * s[2];
  const double fb = s[3] * s[3] - s[3] * s[4] + s[4] * s[4] + 3.0 * s[5] * s[5];
  return fm / (np * np) + fb / (mp * mp);
}

// The response of codes 1 and 6. The caller has checked the code.
void section_response(int mat_code, const double* props, double* state, double t,
                      const double* deps, const double* dkap, const double* n0, const double* m0,
                      double* d, double* n, double* m, double fe, double fy) {
  const double e = props[0];
  const double nu = props[1];
  double s0[6] = {n0[0], n0[1], n0[2], m0[0], m0[1], m0[2]};
  const double de[6] = {deps[0], deps[1], deps[2], dkap[0], dkap[1], dkap[2]};

  if (mat_code == 1) {
    section_elastic_matrix(e, nu, t, d);
    double s[6];
    for (int i = 0; i < 6; ++i) s[i] = s0[i];
    MPRDAB(d, de, s, 6, 6, 1, 1);
    for (int i = 0; i < 3; ++i) {
      n[i] = s[i];
      m[i] = s[3 + i];
    }
    return;
  }

  // Moduli and strengths of the step.
  const double ee = e * fe;
  const double sy = props[2] * fy;
  const double hh = props[3] * fy;
  const double eps1 = props[6];
  const double su = props[7] * fy;
  const double epsu = props[8];
  const double np = sy * t;
  const double mp = sy * t * t / 4.0;

  // Hardening at the start of the step; the slope b stays fixed in the return.
  const double kappa0 = state[0];
  const double ebar = kappa0 / (sy * t);
  const double b1 = hh / (sy * t);
  double q, b;
  if (ebar <= eps1) {
    q = b1 * kappa0;
    b = b1;
  } else {
    const double b2 = (su - sy - eps1 * hh) / (sy * t * (epsu - eps1));
    q = eps1 * hh + b2 * (kappa0 - eps1 * sy * t);
    b = b2;
    if (ebar > epsu) {
      b = kSectionThirdSlope * b1;
      q = su - sy + b * (kappa0 - epsu * sy * t);
    }
  }
  const double qbar = std::fabs(q);
  const double r0 = 1.0 + qbar / sy;

  // Elastic trial.
  double cs[36];
  section_elastic_matrix(ee, nu, t, cs);
  double str[6];
  for (int i = 0; i < 6; ++i) str[i] = s0[i];
  MPRDAB(cs, de, str, 6, 6, 1, 1);
  const double rho0 = section_yield_value(str, np, mp) - r0 * r0;
  if (rho0 <= kSectionTol) {
    for (int i = 0; i < 3; ++i) {
      n[i] = str[i];
      m[i] = str[3 + i];
    }
    state[2] = rho0;
    for (int i = 0; i < 36; ++i) d[i] = cs[i];
    return;
  }

  // The 45-degree basis: S = T S'. T has two equal blocks with rows
  // (c, -c, 0), (c, c, 0), (0, 0, 1); its inverse is taken exactly, so that
  // T (T^-1 S) returns S.
  double tm[36], ti[36];
  SETRVA(tm, 6, 6, 0.0);
  SETRVA(ti, 6, 6, 0.0);
  const double c = kSectionC;
  const double ci = 1.0 / (2.0 * c);
  for (int k = 0; k < 2; ++k) {
    const int o = 3 * k;
    tm[sec_at(o, o)] = c;
    tm[sec_at(o, o + 1)] = -c;
    tm[sec_at(o + 1, o)] = c;
    tm[sec_at(o + 1, o + 1)] = c;
    tm[sec_at(o + 2, o + 2)] = 1.0;
    ti[sec_at(o, o)] = ci;
    ti[sec_at(o, o + 1)] = ci;
    ti[sec_at(o + 1, o)] = -ci;
    ti[sec_at(o + 1, o + 1)] = ci;
    ti[sec_at(o + 2, o + 2)] = 1.0;
  }
  double srot[6];
  MPRDAB(ti, str, srot, 6, 6, 1, 0);
  const double p[6] = {1.0 / (2.0 * np * np), 3.0 / (2.0 * np * np), 3.0 / (np * np),
                       1.0 / (2.0 * mp * mp), 3.0 / (2.0 * mp * mp), 3.0 / (mp * mp)};
  const double et = ee * t;
  const double ev[6] = {et / (1.0 - nu), et / (1.0 + nu), et / (2.0 * (1.0 + nu)),
                        et * t * t / (12.0 * (1.0 - nu)), et * t * t / (12.0 * (1.0 + nu)),
                        et * t * t / (24.0 * (1.0 + nu))};
  double lam[6];
  for (int i = 0; i < 6; ++i) lam[i] = p[i] * ev[i];

  // Newton iteration on the plastic multiplier. Without convergence in
  // kSectionMaxIter iterations the last iterate is returned as if converged,
  // with its residual in entry 3: the caller's equilibrium check sees it.
  const double bs = b / sy;
  double dgam = 0.0;
  double rho = rho0;
  for (int it = 0; it < kSectionMaxIter; ++it) {
    double f = 0.0, g = 0.0;
    for (int i = 0; i < 6; ++i) {
      const double den = 1.0 + 2.0 * dgam * lam[i];
      const double di = 1.0 / den;
      const double dpi = -2.0 * lam[i] / (den * den);
      f += p[i] * di * di * srot[i] * srot[i];
      g += p[i] * dpi * di * srot[i] * srot[i];
    }
    const double s = std::sqrt(f);
    const double r = r0 + 2.0 * dgam * s * bs;
    rho = f - r * r;
    const double drho = 2.0 * g - 2.0 * r * bs * (2.0 * s + 2.0 * dgam * g / s);
    dgam -= rho / drho;
    if (rho <= kSectionTol) break;
  }

  // The resultants at the multiplier after the last Newton step.
  double dfac[6], sd[6], snew[6];
  for (int i = 0; i < 6; ++i) {
    dfac[i] = 1.0 / (1.0 + 2.0 * dgam * lam[i]);
    sd[i] = dfac[i] * srot[i];
  }
  MPRDAB(tm, sd, snew, 6, 6, 1, 0);
  for (int i = 0; i < 3; ++i) {
    n[i] = snew[i];
    m[i] = snew[3 + i];
  }
  const double s = std::sqrt(section_yield_value(snew, np, mp));
  state[1] = kappa0 + 2.0 * dgam * s;
  state[2] = rho;

  // Consistent tangent: Xi = T diag(d) T^-1 Cs,
  // D = Xi - (Xi n)(Xi n)^T / (n^T Xi n + beta), n = 2 P S.
  const double betap = 2.0 * b * (sy + qbar + 2.0 * dgam * b * s) / (sy * sy);
  const double beta = 2.0 * s * betap / (1.0 - dgam * betap / s);
  double nv[6];
  nv[0] = 2.0 * (snew[0] - 0.5 * snew[1]) / (np * np);
  nv[1] = 2.0 * (snew[1] - 0.5 * snew[0]) / (np * np);
  nv[2] = 2.0 * 3.0 * snew[2] / (np * np);
  nv[3] = 2.0 * (snew[3] - 0.5 * snew[4]) / (mp * mp);
  nv[4] = 2.0 * (snew[4] - 0.5 * snew[3]) / (mp * mp);
  nv[5] = 2.0 * 3.0 * snew[5] / (mp * mp);
  double tdt[36], work[36], xi[36];
  for (int j = 0; j < 6; ++j)
    for (int i = 0; i < 6; ++i) work[sec_at(i, j)] = tm[sec_at(i, j)] * dfac[j];
  MPRDAB(work, ti, tdt, 6, 6, 6, 0);
  MPRDAB(tdt, cs, xi, 6, 6, 6, 0);
  double xn[6], nx[6];
  MPRDAB(xi, nv, xn, 6, 6, 1, 0);
  MPRDTA(xi, nv, nx, 6, 6, 1, 0);  // (n^T Xi)^T
  double nxn = beta;
  for (int i = 0; i < 6; ++i) nxn += nv[i] * xn[i];
  for (int j = 0; j < 6; ++j)
    for (int i = 0; i < 6; ++i) d[sec_at(i, j)] = xi[sec_at(i, j)] - xn[i] * nx[j] / nxn;
}

[[noreturn]] void section_illegal(const char* text) {
  unit_write_line(kUnitTerminalOut, text);
  stop_run(1);
}

}  // namespace

void cmat_and_stress(int mat_code, const double* props, double* state, double t,
                     const double* /*eps0*/, const double* /*kap0*/, const double* deps,
                     const double* dkap, const double* n0, const double* m0, double* d,
                     double* n, double* m, double fe, double fy) {
  if (mat_code != 1 && mat_code != 6) section_illegal("Illegal material in cmat_and_stress");
  section_response(mat_code, props, state, t, deps, dkap, n0, m0, d, n, m, fe, fy);
}

void stfpan_mat(int mat_code, const double* props, double* state, double t,
                const double* /*eps0*/, const double* /*kap0*/, const double* deps,
                const double* dkap, const double* n0, const double* m0, double* d, double* n,
                double* m, double fe, double fy) {
  if (mat_code != 1 && mat_code != 6 && mat_code != 16)
    section_illegal("Illegal material in stfpan_mat");
  section_response(mat_code == 16 ? 6 : mat_code, props, state, t, deps, dkap, n0, m0, d, n, m,
                   fe, fy);
  // Code 16 reduces the moments as the yield residual of the step nears 0:
  // by 1 below a residual of -0.02, by the factor F at and beyond yield,
  // linearly between. (For codes 1 and 6 the factor is 1.)
  if (mat_code == 16) {
    const double big_f = props[13];
    const double x = state[2] + 1.0;
    double phi = 1.0;
    if (x >= 1.0)
      phi = big_f;
    else if (x >= 0.98)
      phi = big_f * (x - 0.98) / 0.02 + (1.0 - x) / 0.02;
    for (int i = 0; i < 3; ++i) m[i] *= phi;
  }
}

}  // namespace zanto
