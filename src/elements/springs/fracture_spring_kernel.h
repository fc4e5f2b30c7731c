// The elasto-plastic kernel of the curve spring with fracture (model 7, one
// component) and the plastic spring with fracture (model 9, the three
// components Fx, My, Mz): the interaction yield function, the consistent
// tangent, the plastic predictor and the cutting-plane sub-step, and the
// sub-incremented update that refines a step up to 1024 sub-steps before it
// gives up (fracture).
//
// A component i has its reference force F1(i), its elastic stiffness on the
// diagonal of the n x n matrix K (column by column) and a curve of np
// (plastic displacement, normalised force) pairs; the curves of the
// components follow each other at a stride of 2 np reals. The capacity of a
// component at plastic displacement up is F1 Fy, Fy the curve's value at |up|
// (linear interpolation, linear extrapolation at both ends) raised to a
// floor.
#pragma once

#include <string_view>

namespace zanto {

// Yield function of n = 1 (Fx) or 3 (Fx, My, Mz) components: the normalised
// forces F / (F1 Fy), each limited to 4.9 with its sign beyond 5, placed at
// positions 1, 5, 6 of the joint interaction function with the exponents
// alpha (5). Mode -1: f = 0 only; mode 0: f; any other mode also the
// gradients g = df/dF and gg = -(g F / Fy) / F1. status -1 when the
// interaction function fails.
void Spring9_Gam(int mode, int n, const double* f, const double* alpha, const double* f1,
                 const double* fy, double& yield, double* g, double* gg, int lpu, int& status);

// Tangent kt (n x n) of the components in the plastic flag's state at the
// forces f and plastic displacements up: K when elastic (flag 0) or when the
// plastic modulus vanishes, else K - (K g)(K g)^T / den.
void Spring9_STF(int n, int flag, const double* alpha, const double* k, const double* f,
                 const double* up, double* kt, const double* f1, int np, const double* curves,
                 double& yield, int lpu, int& status);

// Plastic predictor of a sub-step from f, up for the increment dd: the
// multiplier dlam, dup = g dlam and dfe = K (dd - dup).
void Spring9_Cut20(int n, const double* alpha, const double* k, const double* f, const double* up,
                   double& dlam, const double* dd, double* dup, double* dfe, const double* f1,
                   int np, const double* curves, int lpu, int& status);

// One sub-step from f, up with the plastic flag (in/out) for the increment
// dd: the multiplier dlam, the increments dup and df and the yield value,
// or a request for req > 0 sub-steps in place of this one.
void Spring9_Cut2(int n, int& req, int& flag, const double* alpha, const double* k,
                  const double* f, const double* up, double& dlam, const double* dd, double* dup,
                  double* df, const double* f1, int np, const double* curves, double& yield,
                  int lpu, int& status);

// The curves of up to three components: component i has np[i] pairs at
// c[i].
struct FractureCurveSet {
  const double* c[3] = {};
  int np[3] = {};
};
// Curves that follow each other at a stride of 2 np reals.
FractureCurveSet fracture_curve_set(int n, int np, const double* curves);

// The rules in which the capacity-interaction joint spring (model 2), the
// curve spring (model 7) and the plastic spring (model 9) differ in a
// sub-step.
struct FractureSubstepRule {
  double fy_floor;            // capacity floor of the trial and the passes
  double predictor_fy_floor;  // capacity floor of the predictor
  bool hardening_from_value;  // H from the curve's value (model 9) or its slope
  double zero_force;          // a force below this counts as zero in the reversal test
                              // (0: only an exact zero)
  bool refine_on_negative_den;  // a negative modulus asks for sub-steps too
  bool flag_restarts;           // each new trial starts from the committed flag
  std::string_view cut2, cut20;
};
inline constexpr FractureSubstepRule kJointSpringRule{
    1.0e-10, 1.0e-10, false, 0.0, false, true, "Spr2_SubStep", "Spr2_PlasPred"};
inline constexpr FractureSubstepRule kCurveSpringRule{
    1.0e-10, 1.0e-10, false, 1.0e-6, true, false, "Spring7_Cut2", "Spring7_Cut20"};
inline constexpr FractureSubstepRule kPlasticSpringRule{
    1.0e-9, 1.0e-20, true, 1.0e-6, true, false, "Spring9_Cut2", "Spring9_Cut20"};

// Spring9_STF on a curve set.
void fracture_spring_tangent(int n, int flag, const double* alpha, const double* k,
                             const double* f, const double* up, double* kt, const double* f1,
                             const FractureCurveSet& curves, double& yield, int lpu, int& status);

void fracture_spring_predictor(const FractureSubstepRule& rule, int n, const double* alpha,
                               const double* k, const double* f, const double* up, double& dlam,
                               const double* dd, double* dup, double* dfe, const double* f1,
                               const FractureCurveSet& curves, int lpu, int& status);
// hold_plastic: the sub-step stays on the plastic branch whatever its
// trial, returning to the surface from the plastic predictor (a multiplier
// that comes out negative included); for a component whose forces lie on
// the surface at the start.
void fracture_spring_substep(const FractureSubstepRule& rule, int n, int& req, int& flag,
                             const double* alpha, const double* k, const double* f,
                             const double* up, double& dlam, const double* dd, double* dup,
                             double* df, const double* f1, const FractureCurveSet& curves,
                             double& yield, int lpu, int& status, bool hold_plastic = false);

// The outcome of a sub-incremented update of the components.
struct FractureSpringStep {
  int code = 0;        // 0 done, 1 no sub-division up to 1024 sub-steps converged
  int flag = 0;        // plastic flag after the last sub-step
  double lambda = 0.0;  // multiplier of the last sub-step
  double yield = 0.0;   // yield value of the last sub-step
  double df[3] = {}, dup[3] = {};  // summed increments
};

// Runs dd from the committed forces fc, plastic displacements upc and flag
// s0 in 1, 2, ... sub-steps as the sub-steps ask, up to 1024. status -1 when
// a sub-step fails.
FractureSpringStep fracture_spring_update(const FractureSubstepRule& rule, int n,
                                          const double* alpha, const double* k, const double* fc,
                                          const double* upc, int s0, const double* dd,
                                          const double* f1, const FractureCurveSet& curves,
                                          int lpu, int& status);

// Event of a completed update: -1 unloading, 5 first yield (step counter 0,
// elastic at the start), else 0.
int fracture_spring_event(int step, int s0, double lambda);

// The fracture notice on lpu and the terminal: the external element number,
// and the failure code when code > 0.
void write_fracture_notice(int external, int code, int lpu);

// "**** ERROR IN ROUTINE - <name>" after an empty line and five blanks.
void write_routine_error(std::string_view name, int lpu);

}  // namespace zanto
