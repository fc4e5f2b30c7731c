// Small sums over element and node vectors that the updates after an
// iteration share: scaling and adding an element's six values per node,
// the plastic work of one element end, and the load totals of a node list.
#pragma once

#include <cstdint>

namespace zanto {

// Multiplies the 6 x n values of element IEL's segment V by F, n the node
// count MPMNPC(IEL+1) - MPMNPC(IEL).
void ELSCAL(int iel, const std::int32_t* mpmnpc, double* v, double f);

// A += B over the 6 x n values of element IEL's segments (n as ELSCAL).
void ELMADD2(int iel, const std::int32_t* mpmnpc, double* a, const double* b);

// Plastic work of one element end in an iteration: the sum over the six
// components of |(F(i) + dF(i)/2) du(i)|.
double ELWORK(const double* f, const double* df, const double* du);

// TABLE(1..6, k) += FACTOR * LOADS(1..6, LIST(k)) for k = 1..N; LOADS holds
// six values per node for NNP nodes. A listed node outside 1..NNP is skipped.
void FDITOT(int n, const std::int32_t* list, double* table, const double* loads, int nnp,
            double factor);

}  // namespace zanto
