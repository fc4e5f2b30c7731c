// Reference frames of a super element: the rotation of nodal vectors, the
// corotational increment of the super nodes and the current beam frame.
// Every 3 x 3 matrix is column by column; a transformation T maps a global
// vector v to T v in the beam frame.
#pragma once

#include <cstdint>

namespace zanto {

// Rotates in place every 3-vector of n nodal vectors of m values each (m a
// multiple of 3): T v for mode 1, T-transposed v for mode 2. Failure:
// "*** ERROR IN KMB_Trans1 ***", ierr lowered by one.
void KMB_Trans1(double* v, const double* t, int m, int n, int mode, int lpu, int& ierr);

// Corotational super-node increment: du (6 x nnpsup, global) rotated by
// transi into the beam frame and added to usup = usuppr; rigid-body motion
// removed (KMB_CoTran); dusup = usup - usuppr, then usuppr = usup.
void KMB_Trans2(const double* du, const double* transi, double* usuppr, double* usup,
                double* dusup, double l, int nnpsup, int lpu, int& ierr);

// Removes the rigid-body motion from the increments d1, d2 and the totals
// u1, u2 of the two super nodes (6 values each, in place) and turns the
// totals into the new triad. l: the current distance of the super nodes.
void KMB_CoTran(double* d1, double* d2, double* u1, double* u2, double l, int lpu, int& ierr);

// Current beam frame t from the initial frame, the initial end coordinates,
// the end nodes' rotation matrices and their displacement 6-vectors.
void KMB_UpdFrame(const double* trans0, const double* x1, const double* x2, const double* tnrot1,
                  const double* tnrot2, const double* u1, const double* u2, double* t, int lpu,
                  int& ierr);

// Set-up of the local frames: under the corotational option the local
// coordinates stay in the beam frame the model transfer gave them.
void KMB_Ini_LocCoo(std::int32_t* iwl, double* rwl, int lpu, int& ierr);

}  // namespace zanto
