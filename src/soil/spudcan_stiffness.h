// Elastic and elastic-plastic stiffness of the spud-can footing: the
// diagonal stiffness of a rigid disc on the soil, the embedment factors of
// clay, and the stiffness reduced on the yield surface.
#pragma once

namespace zanto {

// Elastic stiffness k (6 x 6, by columns) of a footing of effective radius
// reff for the material column mat; clay takes its embedment factors.
void SPUKEL(const double* mat, double reff, double* k, int lpu, int& ierr);

// Multiplies k by the clay embedment factors at the depth ratio d / reff:
// horizontal (k11, k22), vertical (k33) and rotational (k44, k55, k66);
// backfill flag 1 takes the backfilled tables.
void SPUEMB(double* k, double d, double reff, int backfill, int lpu, int& ierr);

// Rotational embedment factor of a clay footing (the factor SPUEMB applies
// to the rotational terms).
double spudcan_rotational_factor(double d, double reff, int backfill);

// f := k (u - up).
void SPUFRC(const double* u, const double* up, const double* k, double* f);

// Capacity, effective radius (state words 6 and 4) and elastic stiffness k
// at the vertical plastic displacement up. A sand cone column with a
// preload at or below 0 is refused, as is an effective radius above the
// total radius.
void ELSPST(double* mat, double* st, double up, double* k, int lpu, int& ierr);

// Elastic-plastic stiffness: k (elastic on entry) reduced by the yield
// surface gradient at the forces f and plastic displacements up; trla
// receives the gradient (words 1-6) and the row g^T k / d (words 7-12);
// with iter > 0 the drift multiplier goes to lambda[0] and its load to dql.
void SPPLST(const double* f, const double* mat, double* st, const double* up, double* dql,
            double* trla, double* lambda, int iter, double* k, int lpu, int& ierr);

}  // namespace zanto
