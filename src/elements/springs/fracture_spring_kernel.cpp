// Elasto-plastic kernel of the springs with fracture (see
// fracture_spring_kernel.h).
#include "elements/springs/fracture_spring_kernel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/error_reporter.h"
#include "base/views.h"
#include "numerics/spring_curves.h"
#include "joints/joint_sections.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Normalised forces beyond this magnitude are evaluated at the limit below.
constexpr double kFractureKernelClip = 5.0;
constexpr double kFractureKernelLimit = sp(4.9);
// Bounds the yield value, the plastic modulus and the multiplier alike; a change for one of these
// tests also moves the others.
constexpr double kFractureKernelTol = 1.0e-9;
constexpr int kFractureKernelPasses = 11;
constexpr int kFractureKernelMaxSub = 1024;
// Interaction-function positions of the components Fx, My, Mz.
constexpr int kFractureKernelPos[3] = {0, 4, 5};
constexpr std::string_view kFractureKernelNames[3] = {"Fx", "My", "Mz"};

// Normalised curve force of component i at |x|, at least floor.
double fracture_kernel_fy(const FractureCurveSet& curves, int i, double x, double floor) {
  // The curve is read at the magnitude of the plastic displacement, so both directions share it.
  // The floor keeps the capacity, by which forces are divided, away from zero.
  return std::max(XYINTP(std::abs(x), curves.c[i], curves.np[i]), floor);
}

// Hardening term of component i: the curve's value or slope at |up| times
// g F1, negated for a force at or below zero.
double fracture_kernel_h(bool from_value, const FractureCurveSet& curves, int i, double up,
                         double fy, double g, double f1, double force) {
  const double base = from_value ? fy : Crv_Interp(std::abs(up), curves.c[i], curves.np[i]);
  const double h = base * g * f1;
  // gg carries the opposite sign of the force, so giving h the force's sign makes the product gg h
  // the same in tension and compression.
  return force <= 0.0 ? -h : h;
}

// g^T K g - sum gg_i H_i.
double fracture_kernel_den(int n, const double* k, const double* g, const double* gg,
                           const double* h) {
  double den = 0.0;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) den += g[i] * k[i + n * j] * g[j];
    // A rising curve makes gg h negative and so raises the modulus; a falling one lowers it,
    // possibly below zero. With one component, K = 100, g = 0.1, gg = -0.1 and h = 5, den = 1 +
    // 0.5 = 1.5.
    den -= gg[i] * h[i];
  }
  return den;
}

// out := K v.
void fracture_kernel_kv(int n, const double* k, const double* v, double* out) {
  for (int i = 0; i < n; ++i) {
    out[i] = 0.0;
    for (int j = 0; j < n; ++j) out[i] += k[i + n * j] * v[j];
  }
}

// round(1 / r) + 1 sub-steps for the fraction r; a request beyond the most
// sub-steps an update may take is held just above it (it ends the update
// either way), so that counts stay within integers.
int fracture_kernel_request(double r) {
  // For r = 0.25 this gives 4 + 1 = 5. For r below 1 the result is at least 2, so a request always
  // refines. The comparison is made on the real number, because a tiny r would overflow the
  // integer.
  const double m = std::round(1.0 / r) + 1.0;
  return m > kFractureKernelMaxSub ? kFractureKernelMaxSub + 1 : static_cast<int>(m);
}

}  // namespace

void write_routine_error(std::string_view name, int lpu) {
  ErrorInLayout layout;
  layout.indent = 5;
  layout.stars = 4;
  layout.closing = 0;
  layout.empty_line_before = true;
  write_error_in(lpu, std::string("ROUTINE - ") + std::string(name), layout);
}

void write_fracture_notice(int external, int code, int lpu) {
  const auto write = [&](int unit) {
    if (code > 0) unit_write_line(unit, "");
    unit_write_line(unit, Edit("     Fracture Procedure started for elem:").i(external, 10));
    if (code > 0) {
      unit_write_line(unit, Edit("     Failure code                       :").i(code, 10));
      unit_write_line(unit, "");
    }
  };
  write(lpu);
  // When the print unit is the terminal itself, the notice is written once.
  if (lpu != kUnitTerminalOut) write(kUnitTerminalOut);
}

void Spring9_Gam(int mode, int n, const double* f, const double* alpha, const double* f1,
                 const double* fy, double& yield, double* g, double* gg, int lpu, int& status) {
  yield = 0.0;
  if (mode == -1) return;
  double x[6] = {}, cap[6] = {};
  for (int i = 0; i < n; ++i) {
    // The components go to their places in a six-component force vector; the places without a
    // spring component stay zero and add nothing to the interaction.
    const int p = kFractureKernelPos[i];
    cap[p] = f1[i] * fy[i];
    double r = f[i] / cap[p];
    // The sign is kept, so a ratio of -12 is evaluated as -4.9. This limits the powers taken in
    // the interaction function.
    if (std::abs(r) > kFractureKernelClip) r = std::copysign(kFractureKernelLimit, r);
    x[p] = r;
  }
  int err = 0;
  yield = JNTGAM(x, alpha, lpu, err);
  if (mode != 0) {
    for (int i = 0; i < n; ++i) {
      g[i] = JNDGAM(kFractureKernelNames[i], x, alpha, cap, lpu, err);
      // Derivative with respect to the normalised curve force, divided by F1. It uses the force
      // itself, not the limited ratio.
      gg[i] = -(g[i] * f[i] / fy[i]) / f1[i];
    }
  }
  // The status is set on failure but not cleared on success, so callers start it at 0.
  if (err != 0) status = -1;
}

FractureCurveSet fracture_curve_set(int n, int np, const double* curves) {
  FractureCurveSet set;
  for (int i = 0; i < n; ++i) {
    // The curves lie one after the other with 2 NP reals each: for NP = 10 the third starts at
    // offset 40. The set keeps pointers, so the curve data must outlive it.
    set.c[i] = curves + 2 * np * i;
    set.np[i] = np;
  }
  return set;
}

void Spring9_STF(int n, int flag, const double* alpha, const double* k, const double* f,
                 const double* up, double* kt, const double* f1, int np, const double* curves,
                 double& yield, int lpu, int& status) {
  fracture_spring_tangent(n, flag, alpha, k, f, up, kt, f1, fracture_curve_set(n, np, curves),
                          yield, lpu, status);
}

void fracture_spring_tangent(int n, int flag, const double* alpha, const double* k,
                             const double* f, const double* up, double* kt, const double* f1,
                             const FractureCurveSet& curves, double& yield, int lpu, int& status) {
  // The elastic stiffness is the starting value and also the result for a flag other than 1; yield
  // is not written in that case.
  std::copy(k, k + n * n, kt);
  if (flag != 1) return;
  double fy[3] = {}, g[3] = {}, gg[3] = {}, h[3] = {};
  for (int i = 0; i < n; ++i) fy[i] = fracture_kernel_fy(curves, i, up[i], 1.0e-10);
  int st = 0;
  Spring9_Gam(1, n, f, alpha, f1, fy, yield, g, gg, lpu, st);
  if (st != 0) {
    status = -1;
    return;
  }
  for (int i = 0; i < n; ++i) {
    h[i] = fracture_kernel_h(false, curves, i, up[i], fy[i], g[i], f1[i], f[i]);
  }
  const double den = fracture_kernel_den(n, k, g, gg, h);
  // A vanishing plastic modulus keeps the elastic tangent.
  if (std::abs(den) <= kFractureKernelTol) return;
  double kg[3];
  fracture_kernel_kv(n, k, g, kg);
  // Subtracts the plastic part. With K = 100, g = 0.1 and den = 1.5, K g = 10 and the tangent is
  // 100 - 100 / 1.5 = 33.3. Using K g on both sides relies on a symmetric K.
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) kt[i + n * j] -= kg[i] * kg[j] / den;
}

void fracture_spring_predictor(const FractureSubstepRule& rule, int n, const double* alpha,
                               const double* k, const double* f, const double* up, double& dlam,
                               const double* dd, double* dup, double* dfe, const double* f1,
                               const FractureCurveSet& curves, int lpu, int& status) {
  double fy[3] = {}, g[3] = {}, gg[3] = {}, h[3] = {}, yield = 0.0;
  for (int i = 0; i < n; ++i) {
    fy[i] = fracture_kernel_fy(curves, i, up[i], rule.predictor_fy_floor);
  }
  int st = 0;
  Spring9_Gam(1, n, f, alpha, f1, fy, yield, g, gg, lpu, st);
  if (st != 0) {
    write_routine_error(rule.cut20, lpu);
    status = -1;
    return;
  }
  for (int i = 0; i < n; ++i) {
    h[i] = fracture_kernel_h(rule.hardening_from_value, curves, i, up[i], fy[i], g[i], f1[i],
                             f[i]);
  }
  const double den = fracture_kernel_den(n, k, g, gg, h);
  double kdd[3];
  fracture_kernel_kv(n, k, dd, kdd);
  double gkdd = 0.0;
  for (int i = 0; i < n; ++i) gkdd += g[i] * kdd[i];
  // Consistency condition for the increment. With K = 100, g = 0.1, den = 1.5 and dd = 0.15, the
  // multiplier is 1.5 / 1.5 = 1. A modulus at or below zero gives a purely elastic predictor. A
  // negative multiplier is kept, since fracture_spring_event reads it as unloading.
  dlam = den > 0.0 ? gkdd / den : 0.0;
  double rest[3];
  for (int i = 0; i < n; ++i) {
    dup[i] = g[i] * dlam;
    rest[i] = dd[i] - dup[i];
  }
  // The force follows from the elastic rest of the displacement: in the example above dup = 0.1,
  // leaving 0.05 and a force increment of 5.
  fracture_kernel_kv(n, k, rest, dfe);
}

void Spring9_Cut20(int n, const double* alpha, const double* k, const double* f, const double* up,
                   double& dlam, const double* dd, double* dup, double* dfe, const double* f1,
                   int np, const double* curves, int lpu, int& status) {
  fracture_spring_predictor(kPlasticSpringRule, n, alpha, k, f, up, dlam, dd, dup, dfe, f1,
                            fracture_curve_set(n, np, curves), lpu, status);
}

void fracture_spring_substep(const FractureSubstepRule& rule, int n, int& req, int& flag,
                             const double* alpha, const double* k, const double* f,
                             const double* up, double& dlam, const double* dd, double* dup,
                             double* df, const double* f1, const FractureCurveSet& curves,
                             double& yield, int lpu, int& status, bool hold_plastic) {
  // Cleared at the start so that an elastic return reports no multiplier and no request.
  dlam = 0.0;
  req = 0;
  double dfe[3] = {}, fy[3] = {}, ft[3] = {}, g[3] = {}, gg[3] = {}, h[3] = {};
  fracture_kernel_kv(n, k, dd, dfe);
  for (int i = 0; i < n; ++i) {
    dup[i] = 0.0;
    fy[i] = fracture_kernel_fy(curves, i, up[i], rule.fy_floor);
  }
  const int s0 = flag;

  // From a plastic state a trial that takes a force through zero is cut
  // back to the crossing.
  double r = 1.0;
  if (s0 == 1 && !hold_plastic) {
    for (int i = 0; i < n; ++i) {
      // A force of zero cannot be divided by and has no crossing to find, so its ratio is set to 1
      // and causes no cut.
      const bool zero = rule.zero_force > 0.0 ? std::abs(f[i]) < rule.zero_force : f[i] == 0.0;
      const double q = zero ? 1.0 : dfe[i] / f[i];
      // A ratio below -1 means that the trial passes through zero. With f = 10 and a trial
      // increment of -40 the ratio is -4 and r = 0.25, which ends exactly at zero force. The
      // smallest r of the components applies to them all.
      if (q < -1.0) r = std::min(r, std::abs(1.0 / q));
    }
  }
  const bool shortened = r < 1.0;
  for (int i = 0; i < n; ++i) ft[i] = f[i] + (shortened ? r : 1.0) * dfe[i];
  int st = 0;
  Spring9_Gam(0, n, ft, alpha, f1, fy, yield, g, gg, lpu, st);
  if (st != 0) {
    write_routine_error(rule.cut2, lpu);
    status = -1;
    return;
  }
  // States within the tolerance of the yield surface count as plastic, and hold_plastic keeps the
  // flag at 1 whatever the yield value.
  flag = yield < -kFractureKernelTol && !hold_plastic ? 0 : 1;
  if (flag == 0) {
    // The elastic return was found for the shortened trial, not for the whole increment, so
    // nothing is accepted and smaller sub-steps are requested.
    if (shortened) {
      req = fracture_kernel_request(r);
    } else {
      std::copy(dfe, dfe + n, df);
    }
    return;
  }

  // From an elastic state the loop starts with the full elastic trial and no plastic displacement;
  // from a plastic one the predictor brings the start closer to the surface.
  if (s0 == 1 || hold_plastic) {
    fracture_spring_predictor(rule, n, alpha, k, f, up, dlam, dd, dup, dfe, f1, curves, lpu, st);
    if (st != 0) {
      status = -1;
      return;
    }
  }

  for (int pass = 1; pass <= kFractureKernelPasses; ++pass) {
    double upt[3];
    for (int i = 0; i < n; ++i) {
      // Force and plastic displacement are rebuilt from the start of the sub-step in each pass, so
      // that corrections act on totals.
      ft[i] = f[i] + dfe[i];
      upt[i] = up[i] + dup[i];
      fy[i] = fracture_kernel_fy(curves, i, upt[i], rule.fy_floor);
    }
    Spring9_Gam(1, n, ft, alpha, f1, fy, yield, g, gg, lpu, st);
    if (st != 0) {
      write_routine_error(rule.cut2, lpu);
      status = -1;
      return;
    }
    if (std::abs(yield) < kFractureKernelTol) break;
    for (int i = 0; i < n; ++i) {
      // The sign of the hardening term comes from the force at the start of the sub-step, so it
      // does not flip between passes.
      h[i] = fracture_kernel_h(rule.hardening_from_value, curves, i, upt[i], fy[i], g[i],
                               f1[i], f[i]);
    }
    const double den = fracture_kernel_den(n, k, g, gg, h);
    // The yield function is linearised at the current trial, and ddl is the multiplier that would
    // bring it to zero. A vanishing modulus gives no correction instead of a division by nearly
    // zero.
    const double ddl = std::abs(den) <= kFractureKernelTol ? 0.0 : yield / den;
    // A force increment beyond the capacity asks for smaller sub-steps.
    double rmin = 1.0;
    for (int i = 0; i < n; ++i) {
      // With a capacity of 10 and an increment of 20 the ratio is 2, the fraction 0.5 and the
      // request round(2) + 1 = 3 sub-steps.
      const double q = dfe[i] / (fy[i] * f1[i]);
      if ((rule.refine_on_negative_den && den < 0.0) || std::abs(q) > 1.0) {
        const double ri = std::abs(q) < sp(1.0e-20) ? 1.0 : std::abs(1.0 / q);
        rmin = std::min(rmin, ri);
      }
    }
    if (rmin < 1.0) {
      req = fracture_kernel_request(rmin);
      return;
    }
    // The passes add to the predictor's multiplier, so dlam ends as the total of the sub-step.
    dlam += ddl;
    double rest[3];
    for (int i = 0; i < n; ++i) {
      dup[i] += g[i] * ddl;
      rest[i] = dd[i] - dup[i];
    }
    fracture_kernel_kv(n, k, rest, dfe);
  }
  // Converged, or the passes ran out: the force increment that goes with the
  // plastic increment reached.
  std::copy(dfe, dfe + n, df);
}

void Spring9_Cut2(int n, int& req, int& flag, const double* alpha, const double* k,
                  const double* f, const double* up, double& dlam, const double* dd, double* dup,
                  double* df, const double* f1, int np, const double* curves, double& yield,
                  int lpu, int& status) {
  fracture_spring_substep(kPlasticSpringRule, n, req, flag, alpha, k, f, up, dlam, dd, dup, df, f1,
                          fracture_curve_set(n, np, curves), yield, lpu, status);
}

FractureSpringStep fracture_spring_update(const FractureSubstepRule& rule, int n,
                                          const double* alpha, const double* k, const double* fc,
                                          const double* upc, int s0, const double* dd,
                                          const double* f1, const FractureCurveSet& curves,
                                          int lpu, int& status) {
  FractureSpringStep out;
  out.flag = s0;
  int nsub = 1;
  // Each attempt splits the displacement increment into nsub equal parts and starts again from the
  // committed state. A request multiplies nsub by at least 2, so the attempts must end, either
  // with a full pass or above the limit.
  for (;;) {
    // Depending on the rule, a new attempt starts from the committed flag or from the one the
    // abandoned attempt left behind.
    if (rule.flag_restarts) out.flag = s0;
    std::fill(out.df, out.df + 3, 0.0);
    std::fill(out.dup, out.dup + 3, 0.0);
    bool restart = false;
    for (int s = 1; s <= nsub; ++s) {
      double f[3], up[3], ddi[3], dfs[3] = {}, dups[3] = {};
      for (int i = 0; i < n; ++i) {
        // A sub-step starts from the committed values plus what the earlier sub-steps of this
        // attempt have added.
        f[i] = fc[i] + out.df[i];
        up[i] = upc[i] + out.dup[i];
        ddi[i] = dd[i] / nsub;
      }
      int req = 0, st = 0;
      fracture_spring_substep(rule, n, req, out.flag, alpha, k, f, up, out.lambda, ddi, dups, dfs,
                              f1, curves, out.yield, lpu, st);
      if (st != 0) {
        status = -1;
        return out;
      }
      if (req > 0) {
        // Requests compound: 3 sub-steps followed by a request for 4 give 12. The bounded request
        // keeps the product within an integer, at most 1024 * 1025.
        nsub *= req;
        if (nsub > kFractureKernelMaxSub) {
          // On this return df and dup hold just the sub-steps finished before the last request, so
          // the caller must test the code before using them.
          out.code = 1;
          return out;
        }
        restart = true;
        break;
      }
      for (int i = 0; i < n; ++i) {
        out.df[i] += dfs[i];
        out.dup[i] += dups[i];
      }
    }
    if (!restart) return out;
  }
}

int fracture_spring_event(int step, int s0, double lambda) {
  // Events are reported at step 0 alone. A negative multiplier gives -1 whatever the start state,
  // while 5 needs an elastic start: s0 = 0 with lambda = 0.002 gives 5, and s0 = 1 gives 0. In
  // fracture_spring_update the multiplier is that of the last sub-step.
  if (step == 0 && lambda < -kFractureKernelTol) return -1;
  if (step == 0 && s0 == 0 && lambda > kFractureKernelTol) return 5;
  return 0;
}

}  // namespace zanto
