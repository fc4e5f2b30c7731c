// Eigenvalue analyses during a run: buckling modes, eigenmodes and the
// bifurcation check of a requested step.
#pragma once

#include <cstdint>

namespace zanto {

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

// The lowest eigenpairs of the tangent stiffness K (K x = lambda x, K in
// skyline storage with the pointers MSOL) by subspace iteration: MXEIG / 2
// pairs with MXEIG iteration vectors (NEQ = 1: one; NEQ below MXEIG: NEQ - 1
// pairs with NEQ vectors). K is returned shifted and factorised. TEIVEC
// receives the eigenvectors (NEQ values each), TEIVNO the same expanded to
// the NDOF = 6 NNP nodal dofs and normalised by their largest component.
// neval: the accepted pairs. ierr 0; -1 no work space; +1 solver error or no
// eigenvector; the solver's positive warning otherwise.
void Bifurc2(std::int32_t* iwa, double* rwa, double* k, std::int32_t* msol, double* teivec,
             double* teivno, int mxeig, int& neval, double* ttcc, std::int32_t* mpmceq,
             std::int32_t* mmceq, std::int32_t* meqn, int nnp, int neq, int ndof,
             std::int32_t* madof, int lpu, int& ierr);

// Writes, for each of the NEIG stored modes, the inertia forces M phi times
// EigFoFac as a nodal load case to "<result prefix>_EigForce.fem" (unit 29).
// ierr: lowered by one on failure.
void Eig_Force(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

// One node's six loads V of a mode as a "BNLOAD" record of load case LC on
// UNIT, the node INODE written as its position in MOPTNP; nothing when the
// six values have a length below 0.001. ierr -1 on failure.
void BNLFIL(const double* v, const std::int32_t* moptnp, int unit, int lc, int ndof6, int inode,
            int nnp, int lpu, int& ierr);

// The print of the eigenvalues (static: buckling values; dynamic, IDYNSW not
// 0: natural frequencies) and of the NEVAL modes of TEIVNO (NDOF values
// each).
void BIFPRI(int idynsw, int neval, int ndof, const double* evl, const double* teivno, int lpu,
            int& ierr);

}  // namespace zanto
