// Eigenvalue analyses during a run: buckling modes, eigenmodes, the
// bifurcation check of a requested step and the linear-mode analysis.
#pragma once

#include <cstdint>

namespace zanto {

// Buckling-mode analysis. ierr: 0 or -1.
void BuckMode(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

// Eigenmode analysis. istep: the global step counter (results-file key).
// ierr: 0 or -1.
void EIG_1000(std::int32_t* iwa, double* rwa, double time, int istep, int lpu, int& ierr);

// Bifurcation check of the step; the eigenpairs go to the bifurcation file.
//   tk, smass        stiffness and system mass
//   lunraf           results-file unit; istep  global step counter
//   unused1..4       not read
//   teivec, teivno   eigenvector and eigenvalue tables
//   unused5, unused6 not read
//   mxeig            maximum number of eigenvalues
//   neval            out: number of accepted eigenpairs (stored as NEIG)
//   rwa, iwa         the work array as reals and as integers (this order)
//   msol, ttcc, mpmceq, mmceq, meqn   solver control and constraint tables
//   nnp, neq, ndof   nodes, equations, 6 * nnp
//   unused7          not read
//   moptnp           MOPTNP
//   unused8          not read
//   nldcs            number of load cases
//   lunbif           bifurcation-file unit
//   idynsw           dynamic switch
//   ierr             out: nonzero on failure
void BIFURC(double* tk, double* smass, int lunraf, int istep, double* unused1, double* unused2,
            double* unused3, double* unused4, double* teivec, double* teivno, double* unused5,
            double* unused6, int mxeig, int& neval, double* rwa, std::int32_t* iwa,
            std::int32_t* msol, double* ttcc, std::int32_t* mpmceq, std::int32_t* mmceq,
            std::int32_t* meqn, int nnp, int neq, int ndof, double* unused7, std::int32_t* moptnp,
            int unused8, int nldcs, int lunbif, int idynsw, int lpu, int& ierr);

// Linear-mode analysis driver; the run ends after it.
// ierr: -1 on failure, otherwise left as passed.
void Linear_Mode(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

}  // namespace zanto
