// Transformations of a two-node element matrix (12 x 12, column by column)
// from element axes to global axes and from global axes to the special axes
// of its nodes.
#pragma once

#include <cstdint>

namespace zanto {

// KG := A^T KL A with A = diag(T, T, T, T), then the eccentricity congruences
// of end 1 (when ie1 != 0, matrix e1) and end 2 (when ie2 != 0, matrix e2).
// T and the eccentricity matrices are 3 x 3, column by column; the rows of T
// are the element axes in global components. e1/e2 are not read when their
// entry number is 0.
void TRA12U(int ie1, int ie2, const double* t, const double* e1, const double* e2,
            const double* kl, double* kg);

// Turns the rows and columns of node 1 (t1 > 0, matrix r1) and node 2
// (t2 > 0, matrix r2) of K into the nodes' special axes. ierr 0, or -1 when
// a congruence fails.
void TGSM01(int t1, int t2, double* k, const double* r1, const double* r2, int& ierr);

}  // namespace zanto
