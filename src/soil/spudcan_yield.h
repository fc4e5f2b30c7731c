// Yield functions of the spud-can footing and their gradients.
//
// Forces f (6) are the element's local forces (f[2] vertical, negative in
// compression: V = -f[2]); up (6) its plastic displacements (up[3], up[4]
// the plastic rotations); mat the material column (TMAPA, word 50 the type:
// 8 sand, 9 clay); st the element's state column (RELPA: word 4 the
// effective radius, word 6 the vertical capacity V0; words 9 to 14 receive
// values for the result output). gamma < 0 inside the surface.
#pragma once

namespace zanto {

// Chooses the yield function from the material and the vertical load and
// evaluates it; mode 1 also gives the gradient g = d gamma / d f (6) and
// grot = d gamma / d (plastic rotations) (2). ierr 0, or -1 with
// "*** ERROR IN SPUSEC ***" when the function fails (then no gradient);
// gamma 0 for another material type.
void SPUSEC(int mode, const double* f, const double* mat, double* st, const double* up,
            double& gamma, double* g, double* grot, int solver, int lpu, int& ierr);

// Sand, switch 1: the closed surface in H, M and sin(pi v).
double SPUGAM(const double* f, const double* st, int lpu, int& err);
void SPUDGA(const double* f, const double* st, double* g);

// Sand, switch 0, and clay above half the capacity: inner and outer
// surfaces weighted by the plastic rotation. p the eight surface parameters.
double SP2GAM(const double* f, const double* mat, double* st, const double* up, const double* p,
              int solver, int lpu, int& err);
void SP2DGA(const double* f, const double* mat, double* st, const double* up, const double* p,
            int solver, double* g, double* grot, int lpu, int& err);

// Clay up to half the capacity.
double SP3GAM(const double* f, const double* mat, double* st, const double* up, const double* p,
              int solver, int lpu, int& err);
void SP3DGA(const double* f, const double* mat, double* st, const double* up, const double* p,
            int solver, double* g, double* grot, int lpu, int& err);

}  // namespace zanto
