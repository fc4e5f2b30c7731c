// Spring model 7, the curve spring with fracture: one local degree of
// freedom follows an elasto-plastic force-displacement curve (sub-stepped
// cutting-plane update, first-yield and unloading events, fracture when no
// sub-division up to 1024 sub-steps converges); the five others are linear
// springs of one stiffness kO. The phases Spring70, spring71, spring72 and
// Spring73 are declared with the other spring models (spring_models.h).
//
// History record (257 reals): 1 the length; 2-8 the block starts 11, 31,
// 39, 47, 52, 58, 258; 11 the state block length 8; 12 the curve count 1;
// 13 the curve degree of freedom; 14 the other count 5; 15-19 the others;
// 20 kO; 21 k0 = F1 / d1; 22 NP; 23 F1; 24 Fmax; 25 the keep flag; 31-38 the
// current state (31 multiplier sum, 32 fracture flag, 33 yield value,
// 34 plastic flag, 35 total displacement, 37 plastic displacement, 38
// force); 39-46 its committed copy; 47 the exponent alpha; 52-57 the six
// local forces; 58 onwards NP (plastic displacement, normalised force)
// pairs.
#pragma once

namespace zanto {

// Yield function of the curve force f: f / (F1 Fy) limited to 4.9 beyond 5,
// |n|^alpha - 1; mode 1 also g = df/dF and gg = -(f g / Fy) / F1.
void Spring7_GAM(int mode, double f, double alpha, double f1, double fy, double& yield, double& g,
                 double& gg, int lpu, int& status);

// Tangent of the curve degree of freedom in the plastic flag's state.
void Spring7_STF(int flag, double alpha, double k0, double f, double up, double& kt, double f1,
                 int np, const double* curve, double& yield, int lpu, int& status);

// The curve term of the stiffness from the committed state into k(dof, dof).
void Spring71a(const double* curve, int np, double f1, double k0, int dof, double alpha,
               const double* hist, double* k, int lpu, int& status);

// Plastic predictor and sub-step of the curve force (see
// fracture_spring_kernel.h).
void Spring7_Cut20(int flag, double alpha, double k0, double f, double up, double& dlam,
                   double dd, double& dup, double& dfe, double f1, int np, const double* curve,
                   double& yield, int lpu, int& status);
void Spring7_Cut2(int& req, int& flag, double alpha, double k0, double f, double up, double& dlam,
                  double dd, double& dup, double& df, double f1, int np, const double* curve,
                  double& yield, int lpu, int& status);

// Sub-stepped update of the curve degree of freedom to the total
// displacement d: the event and the force; fracture (failure code 1) when
// no sub-division up to 1024 sub-steps converges.
void Spring72a(const double* curve, int np, double f1, double k0, int dof, double alpha, double d,
               int external, int& ev, int step, double* hist, double& force, int lpu,
               int& status);

}  // namespace zanto
