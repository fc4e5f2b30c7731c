// Element initiation of a super element's local model and its linear-elastic
// two-node end beam (type 16) of pipe section.
#pragma once

#include <cstdint>

namespace zanto {

// Initiation pass: every element's initial history.
void KMB_Ini_Elhi(std::int32_t* iwl, double* rwl, int lpu, int& ierr);

// The end beam's history: word 1 its length nhist, words 2-145 its local
// 12 x 12 stiffness. The geometry must be a pipe (type 1).
void KMB_Ini_Beam(int iel, double* hist, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                  const std::int32_t* melmat, const std::int32_t* melgeo, const double* tmapa,
                  int mxmapr, const double* tcrgeo, int mxgepr, const std::int32_t* mgetyp,
                  const double* tcoord, int nhist, int lpu, int& ierr);

// The end beam's global stiffness elk along its current chord and its
// forces fe = elk x the total displacements u of its two nodes.
void KMB_Beam(int iel, double* elk, const double* hist, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* tcoord, double* fe, const double* u,
              int lpu, int& ierr);

// T (3 x 3) with x from x1 to x2, reference direction global Z (global Y for
// a vertical chord).
void Mk_CoRo_T(const double* x1, const double* x2, double* t, int lpu, int& ierr);

// kg = Tb-transposed kl Tb, Tb the 12 x 12 block diagonal of four copies of t.
void KMB_TraStf12(const double* t, const double* kl, double* kg);

}  // namespace zanto
