// Spring model 2, the capacity-interaction joint spring: the local axial
// force and the two bending moments (local degrees of freedom 1, 5, 6)
// share one yield function, the joint interaction function of the forces
// divided by capacities that harden and soften with the plastic
// displacement along capacity curves; the degrees of freedom 2, 3, 4 are
// linear. The update sub-steps up to 1024 times and then starts a fracture
// procedure in which the forces decay by 10 % a step. The phases Spring20 ..
// Spring23 and the force vector Spring2_Aux1 are declared with the other
// spring models (spring_models.h).
//
// Material slot: words 1-6 the curve slot of each local degree of freedom
// (0 none), words 41-45 the five exponents. A curve slot c holds from its
// word 7 the word number k; word k = K0, k+1 = S (ordinate to force),
// k+2 = NP2 and from k+3 NP2 pairs (displacement, ordinate); the classic
// point layout (word 8 = NP, pairs (P, Delta) from word 9) serves the
// fracture and limit checks.
//
// History record (182 reals): 1 the length; 2-6 the block starts 7, 22, 97,
// 172, 177; 7 the group stride 25; 8 the count 3 and 9-11 the interacting
// degrees of freedom 1, 5, 6; 12 the count 3 and 13-15 the linear degrees
// of freedom 2, 3, 4; 22-96 the current and 97-171 the committed state
// (X(1) multiplier sum, X(2) fracture flag, X(3) yield value, X(4) plastic
// flag, group j from X(5 + 25(j-1)): word 1 total displacement, 3 plastic
// displacement, 4 force; X(6) of the current block the sub-step count of
// the step's last update, cleared by the final update; X(10) residual
// factor; X(11)-X(19) the 3 x 3 tangent; X(20)-X(22) the forces); 172-176
// the exponents; 177-182 the six local forces.
#pragma once

#include <cstdint>

namespace zanto {

// The displacement of the last point of a curve slot's classic layout
// (word 8 + 2 NP); slot points at the slot's word 1.
double Crv_LastDisp(const double* slot);

// The current plastic displacements of the spring's interacting degrees of
// freedom (history record hist) into the element's row of plastic
// displacements upl (12 values, local axes): at the second node's place
// for a spring between two nodes (its forces there are the spring's
// forces), at the node's place for a spring to ground; the other values 0.
void Spr2_PlasticDisp(const double* hist, int nenod, double* upl);

// The connection of the first nconnect whose joint element is iel; the walk
// stops with 0 at an empty record, and 0 when none is.
int Spr2_FindConn(int iel, const std::int32_t* mjcd, const std::int32_t* mpmjcd, int nconnect);

// Interaction function of the n forces f with the capacities s cap (cap
// raised to 1e-10 by the caller): mode -1 f = 0; mode 0 f; else also the
// gradient g and dfdcap = -(g f / cap) / s.
void Spr2_YieldFn(int mode, int n, const double* f, const double* exps, const double* s,
                  const double* cap, double& yield, double* g, double* dfdcap, int& ierr, int lpu);

// Tangent kt (n x n) of the interacting degrees of freedom in state 0
// (elastic) or 1 (plastic) at the forces f and plastic displacements up;
// curves holds the n plastic curves of np2 pairs each at a stride of size
// reals. Any other state: "**** ERROR IN ROUTINE - SPRINGSTF  ".
void SPRINGSTF(int iel, int mat, int n, int state, const double* curves, const double* exps,
               const int* np2, const double* ke, const double* s, int size, const double* f,
               const double* up, double* kt, double* hist, double& yield, int& ierr, int lpu);

// One sub-step for the increment du from the plastic displacements up, the
// forces f and the state (in/out), and its plastic predictor; refine > 0
// asks for that many more sub-steps. Curves as for SPRINGSTF.
void Spr2_SubStep(int iel, int mat, const double* du, const double* up, const double* f, int n,
                  const double* curves, const double* exps, int& state, const int* np2,
                  const double* ke, const double* s, int size, double& lambda, double* dup,
                  double* df, double* hist, double& yield, int step, int& refine, int external,
                  int& ierr, int lpu);
void Spr2_PlasPred(int iel, int mat, const double* du, const double* up, const double* f, int n,
                   const double* curves, const double* exps, int& state, const int* np2,
                   const double* ke, const double* s, int size, double& lambda, double* dup,
                   double* df, double* hist, double& yield, int step, int& refine, int external,
                   int& ierr, int lpu);

// Step scaling: c (in/out), the fraction of the trial increment dul (the
// element's row of displacement increments, nenod nodes) that the step
// takes, is cut to just past the first fraction at which the spring's
// update leaves the branch it starts on: an elastic spring that yields, or
// a plastic displacement that passes a point of its plastic curve.
void Spr2_StepScale(int iel, double& c, const std::int32_t* melmat, const double* tmapa,
                    int mxmapr, const double* elhist, const std::int32_t* mpelhi, const double* dul,
                    int nenod, int lpu, int& ierr);

// The unloading test of the first solution of a step: true when the spring
// ended its last step plastic and the increment drmin times the element's
// row of displacement increments dul (nenod nodes) takes it off its surface
// elastically from there. The spring is then released for the step: its
// tangent is the elastic one until an update puts it back on its surface
// (the driver assembles and solves the first solution again). A spring
// already released in the step, or in its fracture procedure, is not tested.
bool Spr2_Unloads(int iel, const std::int32_t* melmat, const double* tmapa, int mxmapr,
                  double* elhist, const std::int32_t* mpelhi, const double* dul, int nenod,
                  double drmin, int lpu, int& ierr);

// Tangent before and after fracture.
void Spring21d(int iel, int mat, int mxmapr, const double* tmapa, double* hist, double* k, int lpu,
               int& ierr);
void Spring21_frac(int nv, const double* block3, int count, const double* idofs,
                   const double* ldofs, double* k, int lpu, int& ierr);
// Forces after fracture at the six local displacements u: the residual
// factor is 0.9 times the committed one in a whole step (0.9 to the power
// of the fraction of its increment that the attempt of the step takes), at
// least 0.001; the committed forces fall with it, and a deformation beyond
// the committed displacements adds the tangent after fracture times it
// (written into block 2 with the factor). Without further deformation the
// forces are the factor times those at the start of the fracture procedure,
// and no force passes that bound in either sense.
void Spring22_frac(int nv, double* block2, const double* block3, const double* u, double* f,
                   int lpu, int& ierr);

// The linear degrees of freedom (lin: their count, then the degrees of
// freedom): k(d, d) = K0 and f6(d) = K0 u(d) for each that has a curve.
void Spr2_LinStiff(int mat, const double* lin, const double* tmapa, int mxmapr, double* k);
void Spr2_LinForce(int mat, const double* lin, const double* tmapa, int mxmapr, const double* u,
                   double* f6);

}  // namespace zanto
