// The eigenvalue analysis chain below EIG_1000 (declared in
// eigen_analyses.h): the solver stage, the choice of driver by problem and
// storage, the four drivers, the expansion of the modes to the nodes and
// their rotation to global axes.
//
// Common arguments: IWA, RWA the work array; K, M the copies of stiffness
// and system mass that the solvers factorise and overwrite; MSOL the skyline
// pointers (ISOLVR 1) or the sparse solver area (ISOLVR 2); EIGENPAR the
// eigen parameters (100 reals); TEIVEC the eigenvectors in equation
// numbering (NEQ values each); EIGVAL the eigenvalue buffer (at least as
// many values as the solver writes: iteration vectors or Lanczos steps);
// NEIG the accepted eigenpairs. Every routine sets IERR 0, or -1 on failure
// with "*** ERROR IN <name> ***" handed to the message store.
#pragma once

#include <cstdint>
#include <vector>

namespace zanto {

// The eigen results of the run: the accepted pairs and the eigenvalues
// (periods in a dynamic run once expanded).
struct EigenResults {
  int NEIG = 0;
  std::vector<double> EIGVAL;
};
EigenResults& eigen_results();

// The solver stage: IDYNSW 0 the stiffness alone, 1 with the mass; then the
// expansion with the mode scale EIGENPAR(20).
void EIG_1001(int isolvr, int idynsw, double time, std::int32_t* iwa, double* rwa, double* k,
              double* m, int nnp, int neq, int ndof, std::int32_t* madof, double* ttcc,
              std::int32_t* mpmceq, std::int32_t* mmceq, std::int32_t* meqn, std::int32_t* mpar,
              std::int32_t* msol, const double* eigenpar, double* teivec, double* teivno,
              double* eigval, int& neig, int lpu, int& ierr);

// The static (EIG_1100) and dynamic (EIG_1200) problems: ISOLVR 0 nothing,
// 1 skyline, 2 sparse.
void EIG_1100(int isolvr, std::int32_t* iwa, double* rwa, double* k, int neq, std::int32_t* msol,
              const double* eigenpar, double* teivec, double* eigval, int& neig, int lpu,
              int& ierr);
void EIG_1200(int isolvr, int idynsw, double time, std::int32_t* iwa, double* rwa, double* k,
              double* m, int neq, std::int32_t* msol, const double* eigenpar, double* teivec,
              double* eigval, int& neig, int lpu, int& ierr);

// The drivers: static skyline, static sparse, dynamic skyline, dynamic
// sparse.
void EIG_1110(std::int32_t* iwa, double* rwa, double* k, int neq, std::int32_t* msol,
              const double* eigenpar, double* teivec, double* eigval, int& neig, int lpu,
              int& ierr);
void EIG_1120(std::int32_t* iwa, double* rwa, double* k, int neq, std::int32_t* msol,
              const double* eigenpar, double* teivec, double* eigval, int& neig, int lpu,
              int& ierr);
void EIG_1210(double time, std::int32_t* iwa, double* rwa, double* k, double* m, int neq,
              std::int32_t* msol, const double* eigenpar, double* teivec, double* eigval,
              int& neig, int lpu, int& ierr);
void EIG_1220(double time, std::int32_t* iwa, double* rwa, double* k, double* m, int neq,
              std::int32_t* msol, const double* eigenpar, double* teivec, double* eigval,
              int& neig, int lpu, int& ierr);

// Each mode k = 1..NEIG: TEIVEC column expanded to the NDOF = 6 NNP nodal
// dofs of TEIVNO through MEQN and the constraint equations; in a dynamic
// run (IDYNSW 1) the eigenvalue turned into the period (0 for a frequency
// of at most 1e-20, also for a negative eigenvalue); the mode divided by
// its component of largest magnitude, then multiplied by SCALE when
// positive. A zero mode is an error.
void EIG_1010(int nnp, int neq, int ndof, const std::int32_t* madof, const double* ttcc,
              const std::int32_t* mpmceq, const std::int32_t* mmceq, const std::int32_t* meqn,
              const double* teivec, double* teivno, double* eigval, int neig, int idynsw,
              double scale, int lpu, int& ierr);

// The three translations of every node with a transformation (MNT > 0) in
// every mode replaced by T^T u, T the node's 3 x 3 matrix of TROT (column
// by column); rotations untouched.
void EIG_1011(int nnp, int neig, double* teivno, const std::int32_t* mnt, const double* trot,
              int lpu, int& ierr);

}  // namespace zanto
