// The kernel and the target-force control of the gap and tether link (beam
// model 5; Beam51 and Beam52 are declared with the other model routines in
// elements/beam/beam_models.h).
//
// Link data d (the first 10 words of the material record, copied): 1 the
// mode (1 free play relative to the reference length, 2 free play as an
// absolute distance, 3 target-force control), 2 the stiffness, 3 the free
// play, 5 the time history, 6 the target force, 7 the relaxation factor
// (0.2), 8 the relative tolerance (0.01), 9 the start time (NEWLTY 1) or
// the load combination of the control.
#pragma once

namespace zanto {

// Forces f (12) and, with lstiff 1, stiffness sk (12 x 12) of the link of
// material type 12 (gap) or 13 (tether) in mode 1 or 2 between the beam
// ends xin1 + ut1 and xin2 + ut2 at distance d: closure g (gap: al - d -
// play, or play - d; tether: d - al - play, or d - play); open for g <= 0;
// otherwise F = k g along the axis, k = d[2] reduced by (g / t)^2 while g is
// below t = d / 100 (at least 1e-5). Element axes; transform 1 carries both
// to the nodes. Another type or mode, or a frame that cannot be formed:
// ierr -1 with no line.
void Beam5_Link(int ipri, int lpu, int lforce, int lstiff, int mattype, double al,
                const double* ecc1, const double* ecc2, const double* d, const double* tc0,
                const double* tnod1, const double* tnod2, const double* xin1, const double* xin2,
                const double* ut1, const double* ut2, double* sk, double* f, int transform,
                int iter, int& ierr);

// Target-force control of a mode-3 link with axial force n (tension
// positive): turns d into a mode-1 link without free play and moves the
// reference length al by the relaxation factor times the change that the
// stiffness says would remove the force error; w16 holds the length aimed
// at, or minus the locked length once a first iteration (iter 0) finds the
// error within the tolerance (" Target met within" on the terminal). No
// target locks the link at len0. Not mode 3: ierr -1 and the error line
// stored in the message store.
void Beam5_Aux1(int iel, double n, double w15, double& w16, double& al, double len0, double* d,
                double time, int ilcomb, int newlty, int iter, int lpu, int& ierr);

}  // namespace zanto
