// Uniaxial fibre laws of the fibre beams (see fibre_laws.h).
#include "elements/beam/fibre/fibre_laws.h"

#include <cmath>

#include "base/error_reporter.h"
#include "base/views.h"
#include "elements/beam/fibre/section_traces.h"
#include "numerics/spring_curves.h"
#include "model/temperature_reduction.h"
#include "numerics/matrix_print.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Below this fibre temperature nothing is reduced.
constexpr double kReductionStart = 20.0;
// Yield stress of a point that never yields.
constexpr double kNeverYields = 9.99e30;
// Stress and tangent of a ruptured fibre in tension.
constexpr double kRuptured = 1.0e-10;
constexpr int kMostReturnSteps = 20;
// Words of a point record that the hardening law owns.
constexpr int kHardeningWords = 20;

void fibre_laws_line(int lpu, std::string_view line) {
  if (lpu > 0) unit_write_line(lpu, line);
}

// The yield and modulus factors at temperature t (1 below 20 degrees).
// False after a failing TMPRED_2, with the law's error line written.
bool fibre_laws_factors(std::string_view law, double t, int npar, const std::int32_t* curves,
                        const double* table, int lpu, double& fy, double& fe) {
  fy = fe = 1.0;
  if (t < kReductionStart) return true;
  int status = 0;
  fy = TMPRED_2("YIELD", t, curves, table, npar, lpu, status);
  fe = TMPRED_2("EMOD", t, curves, table, npar, lpu, status);
  if (status == 0) return true;
  fibre_laws_line(lpu, error_in_line(law));
  return false;
}

// True when the kind code is the law's; otherwise its error lines.
bool fibre_laws_kind(std::string_view law, int kind, int expected, int lpu) {
  if (kind == expected) return true;
  fibre_laws_line(lpu, error_in_line(law));
  fibre_laws_line(lpu, Edit("Illegal Material Type :").i(kind, 5).str());
  return false;
}

// The temperature factors, then the kind code: false, with the law's
// lines written, when either fails.
bool fibre_laws_start(std::string_view law, int kind, int expected, double t, int npar,
                      const std::int32_t* curves, const double* table, int lpu, double& fy,
                      double& fe) {
  return fibre_laws_factors(law, t, npar, curves, table, lpu, fy, fe) &&
         fibre_laws_kind(law, kind, expected, lpu);
}

}  // namespace

void Mat_Point_01(double* rec, int nrwmat, const double* mat, double t, double eps, double& ct,
                  double& sf, int npar, const std::int32_t* curves, const double* table, int, int,
                  int temp_flag, const double* rec0, int lpu, int& ierr) {
  const auto R = v1(rec);
  const auto R0 = v1(rec0);
  const auto M = v1(mat);
  if (nrwmat < kHardeningWords) {
    fibre_laws_line(lpu, error_in_line("Mat_Point_01"));
    ierr = -1;
    return;
  }
  double fy = 1.0, fe = 1.0, fe0 = 1.0;
  if (t >= kReductionStart) {
    int status = 0;
    fy = TMPRED_2("YIELD", t, curves, table, npar, lpu, status);
    fe = TMPRED_2("EMOD", t, curves, table, npar, lpu, status);
    fe0 = TMPRED_2("EMOD", R0(5), curves, table, npar, lpu, status);
    if (status != 0) {
      fibre_laws_line(lpu, error_in_line("Mat_Point_01"));
      ierr = -1;
      return;
    }
  }
  double sy = M(3) * fy * R0(13);
  if (std::fabs(sy) < 0.001) sy = kNeverYields;
  if (!fibre_laws_kind("Mat_Point_01", nint(M(6)), -1, lpu)) {
    ierr = -1;
    return;
  }
  // (Words 9 to 14, the second back stress and the isotropic terms, take
  // no part: the return holds those at their converged values.)
  const double gamma1 = M(7), q1 = M(8);
  const double et = M(1) * fe;
  const double de = eps - R0(6);
  double trial = et * de + R0(16);
  if (temp_flag == 0) trial += (fe / fe0 - 1.0) * R0(16);
  const double s = de < 0.0 ? -1.0 : 1.0;
  const double f = std::fabs(trial - (R0(17) + R0(18))) - sy - (R0(19) + R0(20));
  double sigma = trial, p = R0(14), g = f, alpha1 = R0(17);
  bool plastic = false;
  if (f <= 0.0) {
    // Elastic: the history stays that of the converged state.
    for (int w : {8, 10, 14, 15, 17, 18, 19, 20}) R(w) = R0(w);
  } else {
    // The return: the multiplier p at which the stress, moved back by
    // p E along the flow direction s, lies on the surface whose first back
    // stress has evolved with p (the second one and the isotropic terms
    // keep their converged values). Times (1 + gamma1 p) the condition
    //   s (trial - R0(18)) - Y - p E - (p gamma1 Q1 + s R0(17)) / (1 + gamma1 p) = 0
    // is the quadratic E gamma1 p^2 + (E + gamma1 (Q1 - A)) p - c = 0,
    // A = s (trial - R0(18)) - Y and c = A - s R0(17) (f when the trial
    // stress lies beyond the surface on the side s); its positive root is
    // taken in the form without cancellation. The stress is then on the
    // surface to rounding, a smooth function of the strain whose slope the
    // tangent below is. (A negative gamma1, or a trial stress beyond the
    // surface on the side opposite to s, keeps the safeguarded secant
    // iteration.)
    const double yield = sy + R0(19) + R0(20);
    bool converged = false;
    const double a = s * (trial - R0(18)) - yield;
    const double excess = a - s * R0(17);
    if (gamma1 >= 0.0 && excess > 0.0) {
      const double qa = et * gamma1, qb = et + gamma1 * (q1 - a);
      const double root = std::sqrt(qb * qb + 4.0 * qa * excess);
      const double denominator = qb + root;
      if (denominator > 0.0 && std::isfinite(denominator)) {
        p = 2.0 * excess / denominator;
        alpha1 = (p * s * gamma1 * q1 + R0(17)) / (1.0 + gamma1 * p);
        sigma = trial - p * s * et;
        g = std::fabs(sigma - (alpha1 + R0(18))) - yield;
        converged = true;
      }
    }
    if (!converged) {
      double pk = R0(14) == 0.0 ? 1.0e-9 : R0(14);
      double p_prev = 0.0, g_prev = f;
      for (int step_no = 0; step_no < kMostReturnSteps; ++step_no) {
        alpha1 = (pk * s * gamma1 * q1 + R0(17)) / (1.0 + gamma1 * pk);
        sigma = trial - pk * s * et;
        g = std::fabs(sigma - (alpha1 + R0(18))) - yield;
        const double slope = -(g - g_prev) / (pk - p_prev);
        const double step =
            (std::fabs(slope) < 0.001 || std::fabs(g) < 1.0e-4 * sy) ? 0.0 : g / slope;
        const double p_new =
            (step > 0.0 || std::fabs(step) < std::fabs(pk)) ? pk + step : std::fabs(pk) / 2.0;
        if (std::fabs(step) < 1.0e-12 * std::fabs(p_new)) {
          converged = true;
          p = p_new;
          break;
        }
        p_prev = pk;
        g_prev = g;
        pk = p_new;
      }
    }
    if (!converged) {
      // The stress of the last step stands; the record keeps its state.
      ct = M(1) * 1.0e-6;
      sf = sigma;
      return;
    }
    plastic = true;
    R(5) = t;
    R(8) = R0(8) + s * p;
    R(10) = R0(10);
    R(14) = p;
    R(15) = R0(15) + p;
    R(17) = alpha1;
    for (int w = 18; w <= 20; ++w) R(w) = R0(w);
  }
  // The tangent is the slope of the stress just returned. After a plastic
  // return it is Et H / (Et + H), H the rate at which the first back stress
  // grows with the multiplier in that return, gamma1 (Q1 - s alpha1) /
  // (1 + gamma1 p); the second back stress and the isotropic terms are held
  // in the return and add nothing. An elastic step has the slope Et, unless
  // its stress lies on the surface (within 1e-4 of the yield stress), where
  // further loading flows.
  if (plastic || g >= -1.0e-4 * sy) {
    const double h =
        plastic ? gamma1 * (q1 - s * alpha1) / (1.0 + gamma1 * p) : gamma1 * (q1 - s * alpha1);
    ct = et * h / (et + h);
  } else {
    ct = et;
  }
  sf = sigma;
  R(6) = eps;
  R(16) = sigma;
  R(1) = std::fabs(sigma / sy);
}

void Mat_Point_03(double* rec, int, const double* mat, double t, int npar,
                  const std::int32_t* curves, const double* table, double eps, double& ct,
                  double& sf, int lpu, int& ierr) {
  const auto M = v1(mat);
  double fy = 1.0, fe = 1.0;
  const int kind = std::fabs(M(6)) >= 10.0 ? 0 : nint(M(6));
  if (!fibre_laws_start("Mat_Point_03", kind, -3, t, npar, curves, table, lpu, fy, fe)) {
    ierr = -1;
    return;
  }
  const double et = fe * M(1), sy = fy * M(3), s2 = fy * M(7), e2 = M(8);
  const double su = fy * M(9), eu = M(10);
  const double ey = sy / et;
  double slope2 = (s2 - sy) / (e2 - ey);
  if (slope2 < 0.0) slope2 = et / 10000.0;
  const double slope3 = (su - s2) / (eu - e2);
  int flag = nint(rec[1]);
  double use = 0.0;
  if ((flag == 1 && eps > 0.0) || eps >= eu) {
    flag = 1;
    ct = sf = kRuptured;
  } else if (eps >= e2) {
    sf = s2 + (eps - e2) * slope3;
    ct = slope3;
    use = 1.0;
  } else if (std::fabs(eps) <= ey) {
    sf = et * eps;
    ct = et;
    use = std::fabs(sf / sy);
  } else {
    sf = std::copysign(sy + (std::fabs(eps) - ey) * slope2, eps);
    ct = slope2;
    use = 1.0;
  }
  rec[0] = use;
  rec[1] = flag;
}

void Mat_Point_04(double* rec, int, const double* mat, double t, int npar,
                  const std::int32_t* curves, const double* table, double eps, double& ct,
                  double& sf, int lpu, int& ierr) {
  const auto M = v1(mat);
  double fy = 1.0, fe = 1.0;
  if (!fibre_laws_start("Mat_Point_04", nint(M(6)), -4, t, npar, curves, table, lpu, fy, fe)) {
    ierr = -1;
    return;
  }
  const int n = nint(M(7));
  if (n < 2) {
    // One point has no slope and gives no value.
    fibre_laws_line(lpu, error_in_line("Mat_Point_04"));
    ierr = -1;
    return;
  }
  const double* curve = mat + 7;
  sf = fy * XYINTP(eps, curve, n);
  const double x = std::fabs(eps) < 1.0e-20 ? 1.0e-20 : eps;
  ct = fe * Crv_Interp(x, curve, n);
  const double last = curve[2 * n - 1];
  rec[0] = last > 1.0e-20 ? std::fabs(sf / last) : 0.0;
  rec[1] = 0.0;
}

void Mat_Point_05(double* rec, int, const double* mat, double, int, const std::int32_t*,
                  const double*, double eps, double& ct, double& sf, int lpu, int& ierr) {
  const auto M = v1(mat);
  if (!fibre_laws_kind("Mat_Point_05", nint(M(6)), -5, lpu)) {
    ierr = -1;
    return;
  }
  const double ef = M(7);
  const double x0 = M(8) < 1.0e-20 ? 1.0e-4 * ef : M(8);
  const double r = Mat_PowTrans(2.0, ef, x0, 0.2);
  Mat_PowLaw(2.0, eps, ef, r, x0, sf, ct);
  rec[0] = 0.0;
  rec[1] = 0.0;
}

double Mat_PowTrans(double n, double e, double x, double d) {
  return std::pow(std::pow(n * x, n - 1.0) / (std::pow(d, n) * std::pow(e, n - 1.0)),
                  1.0 / (n - 1.0));
}

void Mat_PowLaw(double n, double eps, double ef, double r, double x0, double& sf, double& ct) {
  if (n < 1.0e-9) n = 2.0;
  if (r < 1.0e-9) r = Mat_PowTrans(n, ef, x0, 0.2);
  const double k = ef / (n * std::pow(r, n - 1.0));
  const double shifted = eps + std::pow(x0 / k, 1.0 / n);
  if (shifted < 0.0) {
    sf = -x0;
    ct = 0.0;
  } else if (shifted <= r) {
    sf = k * std::pow(shifted, n) - x0;
    ct = k * n * std::pow(shifted, n - 1.0);
  } else {
    sf = k * std::pow(r, n) + ef * (shifted - r) - x0;
    ct = ef;
  }
}

void CONS1D(int ipri, int lpu, int maddr, int mtyp, double ef, const double* pmat_all,
            double* rec, int nrwmat, double& ct, double& sf, int& ierr) {
  if (ipri >= 3) section_trace_entering(lpu, "CONS1D");
  if (ipri >= 4) {
    section_trace_inputs(lpu);
    section_trace_values(lpu, {trace_int("MADDR", maddr), trace_int("MTYP", mtyp),
                               trace_real("EF", ef)});
  }
  ierr = 0;
  if (mtyp == 10) {
    ELAS1D(ipri, lpu, ef, pmat_all + (maddr - 1), rec, nrwmat, ct, sf, ierr);
  } else {
    ierr = -2;
  }
  if (ierr != 0) {
    section_trace_error(lpu, "CONS1D", ierr);
    section_trace_inputs(lpu);
    section_trace_values(lpu, {trace_int("MADDR", maddr), trace_int("MTYP", mtyp),
                               trace_real("EF", ef)});
    section_trace_leaving(lpu, "CONS1D", 1);
    section_trace_outputs(lpu);
    section_trace_values(lpu, {trace_real("CT", ct), trace_real("SF", sf)});
    return;
  }
  if (ipri >= 4) section_trace_leaving(lpu, "CONS1D", 1);
  if (ipri >= 6) {
    section_trace_outputs(lpu);
    section_trace_values(lpu, {trace_real("CT", ct), trace_real("SF", sf)});
  }
}

void ELAS1D(int ipri, int lpu, double ef, const double* pmat, double* rec, int nrwmat, double& ct,
            double& sf, int& ierr) {
  if (ipri >= 3) section_trace_entering(lpu, "ELAS1D");
  if (ipri >= 4) {
    section_trace_inputs(lpu);
    section_trace_values(lpu, {trace_real("EF", ef), trace_real("E", pmat[0])});
  }
  const double e = pmat[0];
  ct = e;
  if (e > 0.0) {
    sf = e * ef;
    rec[0] = ef;
    rec[1] = sf;
  } else {
    ierr = -1;
    section_trace_error(lpu, "ELAS1D", ierr);
    section_trace_inputs(lpu);
    section_trace_values(lpu, {trace_real("EF", ef), trace_real("E", pmat[0])});
    section_trace_leaving(lpu, "ELAS1D", 1);
    section_trace_outputs(lpu);
    section_trace_values(lpu, {trace_int("NRWMAT", nrwmat), trace_real("CT", ct),
                               trace_real("SF", sf)});
    PRMAT9(rec, 1, nrwmat, "RWMAT", lpu);
    return;
  }
  if (ipri >= 4) section_trace_leaving(lpu, "ELAS1D", 1);
  if (ipri >= 5) {
    section_trace_outputs(lpu);
    section_trace_values(lpu, {trace_int("NRWMAT", nrwmat), trace_real("CT", ct),
                               trace_real("SF", sf)});
    PRMAT9(rec, 1, nrwmat, "RWMAT", lpu);
  }
}

}  // namespace zanto
