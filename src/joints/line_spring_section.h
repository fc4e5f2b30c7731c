// The line-spring section of the tubular-joint code: one load step of a
// part-through crack point (membrane force and bending moment per unit
// length against opening and rotation), with its tangent and fracture
// parameters. Used by the joint formulation 1 of the four-node joint spring.
//
// Matrices are held by columns. mat holds the line-spring material (E, nu,
// k, n: 2k is the initial flow stress, n the hardening exponent).
#pragma once

namespace zanto {

// One step at one point: w0 the plastic strain at the start of the step
// (w, its end-of-step value, is not returned to the caller), x the relative
// crack depth (also the depth of the CTOD and J formulas), p the depth
// parameter of the yield surface (x / (1 - x)), q the relative ligament
// (1 - x), xi the point's coordinate (-1 end 1, +1 end 2), mat the material,
// ctl the control values (ctl[4] the yield tolerance), t the wall thickness,
// du the four deformation increments (opening and rotation at end 1, then
// at end 2), sold the forces (N, M) of the last converged step; out: d the
// 2 x 2 tangent, s the forces, b (4 x 2) and bt (2 x 4) the interpolation
// arrays, tt the T-stress, ki the stress intensity factor, ctod the crack-tip
// opening displacement (ctod0 at the start of the step) and j the
// J-integral. Twenty region changes in one step end it with d = 1e-6 times
// the elastic stiffness and no fracture parameters. The routine prints only
// the warning of LSPCTD and leaves ierr as it is.
void MSLSEC(double w0, double w, double x, double p, double q, double xi, const double* mat,
            const double* ctl, double t, const double* du, const double* sold, double* d,
            double* s, double* b, double* bt, double& tt, double& ki, double& ctod, double ctod0,
            double& j, int lpu, int& ierr);

// Elastic stiffness k (2 x 2) of a section of wall thickness t at the
// relative crack depth x: the inverse of its compliance. ctl is not read.
void LSPSTF(const double* mat, const double* ctl, double t, double x, double* k);

// Region (0 or 1) of the two-branch yield surface for the forces s.
void LSPREG(const double* s, const double* mat, double t, double x, int& ireg);

// Yield function f, gradient g (2) and second derivatives h2 (2 x 2) of
// region ireg at the forces s with the hardening term h.
void LSPYLD(int ireg, const double* mat, double t, double x, double p, double q, double& f,
            double* g, double* h2, const double* s, double h);

// CTOD update and plastic J term at the relative crack depth x (crack
// depth / t): dp the plastic opening and rotation of the step, s the
// end-of-step forces. A ligament t - x t so small that the ratio of the
// plastic term has no divisor (below 1e-30 after squaring: a crack through
// the wall) takes the ratio 0 and warns once on unit lpu (when positive).
void LSPCTD(const double* dp, const double* mat, double t, double x, double& jp, double& ctod,
            double ctod0, const double* s, int lpu);

// Stress intensity factor of the forces s (mat not read).
void LSPSIF(const double* s, const double* mat, double t, double x, double& ki);

// T-stress of the forces s (mat not read).
void LSPTST(const double* s, const double* mat, double t, double x, double& tt);

// J-integral from the stress intensity factor and the plastic term.
void LSPJIN(double ki, double jp, const double* mat, double& j);

// Allows the warning of LSPCTD to be written again (a new run).
void reset_line_spring_warning();

}  // namespace zanto
