// Spring model 9, the plastic spring with fracture: the local axial force
// and the two bending moments (local degrees of freedom 1, 5, 6) follow
// four-point capacity curves combined by a joint interaction function; the
// degrees of freedom 2, 3, 4 are linear springs of one stiffness kO. A
// displacement past the middle of a softening branch, or an update that no
// sub-division up to 1024 sub-steps settles, starts the fracture, after
// which the forces decay step by step. The phases Spring90, spring91,
// Spring92 and Spring93 are declared with the other spring models
// (spring_models.h).
//
// History record (453 reals, 1-based words): 1 the length; 2-12 the block
// starts 13, 63, 138, 213, 218, 224, 424, 430, 442, 448, 454; 13 the column
// length 25; 14 the component count 3; 15-20 the component degrees of
// freedom 1, 5, 6; 21-26 the others 2, 3, 4; 27 kO; 28 the point count 4;
// 29-31 k0, 35-37 F1, 41-43 Fmax and 47-49 the fracture-start displacement
// of the components; 53 the direction-factor flag; 63-137 the current and
// 138-212 the committed state (three columns of 25 rows: 1 multiplier sum,
// 2 fracture flag, 3 yield value, 4 plastic flag, 5 displacement, 7 plastic
// displacement, 8 force, 9 and 10 the removal factors A and B, 11-19 the
// 3 x 3 tangent, 20-22 the component forces); 213-217 the exponents;
// 218-223 the six local forces; 224 onwards the curves (8 reals each);
// 424-426 F1, 430-441 the direction factors, 442-444 Fmax and 448-450 k0 as
// initiated.
#pragma once

#include <cstdint>

namespace zanto {

// The 12 direction factors (degree of freedom d: negative force at 2(d-1),
// positive at 2(d-1) + 1) from the element's integer and real auxiliary
// rows, and the flag 1 when they differ from all ones.
void Spring9_DirFac(const std::int32_t* mrow, const double* trow, int mxauxelm, double* factors,
                    int& flag);

// The 3 x 3 tangent from the committed state: its diagonal into k at the
// components' degrees of freedom, the whole tangent into rows 11-19 of cur.
void Spring91a(int np, int col, int n, const double* dofs, const double* others,
               const double* curves, const double* f1, const double* k0, const double* alpha,
               double* cur, const double* com, double* k, int lpu, int& status);

// Stiffness after fracture: A kO on the diagonal, B times the committed
// tangent's diagonal at the components.
void Spring91_frac(int col, double* cur, const double* com, int n, const double* dofs,
                   const double* others, double ko, double* k, int lpu, int& status);

// Update before fracture (ev the event) and after it (the decay of the
// forces); f the six local forces.
void Spring92a(int external, int step, int& ev, int np, int col, const double* disp, int n,
               const double* dofs, const double* others, const double* curves, const double* f1,
               const double* k0, const double* alpha, double* cur, double* com, double* f,
               double ko, const double* frac_disp, int lpu, int& status);
void Spring92_frac(int external, int step, int ev, int col, const double* disp, int n,
                   const double* dofs, const double* others, double* cur, const double* com,
                   double* f, double ko, int lpu, int& status);

// The components' F1, Fmax and k0 from their base values and the direction
// factor of the sign of the current force at each component.
void Spring9_DirApply(int n, const double* dofs, const double* base_f1, double* f1, double* k0,
                      const double* base_fmax, double* fmax, const double* factors,
                      const double* forces, const double* base_k0, int lpu, int& status);

}  // namespace zanto
