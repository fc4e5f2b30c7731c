// Spring model 1: an axial and a lateral elasto-plastic component with
// isotropic hardening along a curve, solved by a cutting-plane return. The
// phases Spring10 .. Spring13 are declared with the other spring models
// (spring_models.h); this header declares the two kernels they share.
//
// A curve slot of this model holds, from its word 7: k = word 7 (a word
// number within the slot), the elastic stiffness K0 = word k, the point
// count NP = word k+1 and the points (x, y) from word k+2, x the normalised
// hardening measure and y the yield force; the first y is the reference
// yield force Fy.
#pragma once

#include <cstdint>

namespace zanto {

// Yield function r and its gradient (n values) of a component of n = 1
// (axial) or 2 (lateral) forces f, with the hardening curve (np points)
// read at x.
void SPRINGYF(int iel, int n, double fy, const double* curve, double x, const double* f, int np,
              double* grad, double& r, int lpu, int& ierr);

// Return mapping of component n (1 axial, 2 lateral) of the element with
// material mat for the displacement increment du (n values) from the forces
// f: the event iev (0 elastic, 1 plastic), the multiplier lambda, the plastic
// increment dup and the force increment df; the hardening measure in hist
// advances when the return converges. r is the last yield-function value.
void CUTPLAN(int iel, int mat, const double* du, const double* upl, const double* f, int n,
             const double* tmapa, int& iev, int mxmapr, double& lambda, double* dup, double* df,
             double* hist, double& r, int step, int& ierr, int lpu);

// The material words that name the curves: the axial curve, the lateral
// curve and the curve whose elastic stiffness serves the second lateral
// value. Model 1 reads words 1, 2, 3; the routines below are model 1's
// phases with the words as given, in model 1's local order (axial force
// first, then the lateral pair).
using AxialLateralWords = int[3];
inline constexpr AxialLateralWords kAxialLateralWords = {1, 2, 3};

void axial_lateral_cutplan(const AxialLateralWords& words, int iel, int mat, const double* du,
                           const double* upl, const double* f, int n, const double* tmapa,
                           int& iev, int mxmapr, double& lambda, double* dup, double* df,
                           double* hist, double& r, int step, int& ierr, int lpu);
void axial_lateral_tangent(const AxialLateralWords& words, int iel, int mat, const double* tmapa,
                           int mxmapr, const double* tfle, double* hist, double* k, double* f,
                           int lpu, int& ierr);
void axial_lateral_update(const AxialLateralWords& words, int iel, int it, int mat, int mxmapr,
                          const double* tmapa, double* hist, const double* d, double* upl,
                          double* relpa, double* f, int& ev, int lpu, int& ierr);

// The fraction (at most 1) of the trial increment du (the six relative
// displacement increments in model 1's order) that takes a component of
// the spring from its committed state just past its yield surface or past
// the next point of its yield-force curve, so that a step can end there as
// the steps of the classic curve springs end just past their curve points;
// 1 when the increment reaches none.
double axial_lateral_step_fraction(const AxialLateralWords& words, int mat, const double* tmapa,
                                   int mxmapr, const double* hist, const double* du);

// The unloading test of the first solution of a step: every component
// (axial, lateral) that ended its last update plastic and whose plastic
// multiplier the displacement increment du (the six relative increments in
// model 1's order) would turn negative from the committed forces fc (model
// 1's order) is released: its plastic flag is cleared, so that the tangent
// is the elastic one until an update puts it back on its surface. True when
// a component is released.
//   hold  the caller solves the step on without solving its first solution
//         again (the unloading counts as no event): the released component
//         is also held on its elastic branch in the update that follows, so
//         that the first solution, solved with the plastic tangent, does not
//         carry it past its elastic range onto its reversed surface; the
//         next iteration then takes the elastic tangent, the derivative of
//         that force, and the later updates return it from its committed
//         state as ever.
bool axial_lateral_unloads(const AxialLateralWords& words, int mat, const double* tmapa,
                           int mxmapr, double* hist, const double* fc, const double* du,
                           bool hold = false);

// The same test for spring IEL of model 1 (its history record from MPELHI)
// with the six relative displacement increments du, and of model 8 with du
// in the element's local order.
bool Spring1_Unloads(int iel, const std::int32_t* melmat, const double* tmapa, int mxmapr,
                     double* elhist, const std::int32_t* mpelhi, const double* du,
                     bool hold = false);
bool Spring8_Unloads(int iel, const std::int32_t* melmat, const double* tmapa, int mxmapr,
                     double* elhist, const std::int32_t* mpelhi, const double* du,
                     bool hold = false);

}  // namespace zanto
