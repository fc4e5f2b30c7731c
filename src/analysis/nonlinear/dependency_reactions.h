// Force increments at dependent degrees of freedom moved to their masters.
#pragma once

#include <cstdint>

namespace zanto {

// For each dependent node j = 1..NLDP (MTCEQ: 8 integers per entry, word 1
// the node, words 3-8 one flag per degree of freedom) the node's 6 values of
// DREAC (6 per node, global) are taken, turned into the node's axes when it
// has its own (MNT(node) > 0, TROT entry MNT(node)); each non-zero flag
// takes the next constraint equation e (counted over all entries), whose
// first term names the dependent component (MMCEQ modulo 6, 0 taken as 6):
// that component f is added, times TTCC(t), to DREAC at dof MMCEQ(t) of
// every further term t. NLDP and NCEQ are those of the model sizes
// (SIZCOM). Failures: "*** REACSL : ERROR RETURN FROM TGSV01 ***", or more
// flags than NCEQ equations "*** REACSL : ERROR IN NO OF CONSTRAINT
// EQUATIONS" with "    ICEQ =" and "    NCEQ ="; ierr -1. Messages go to the
// print unit.
void REACSL(const std::int32_t* mmceq, const std::int32_t* mnt, const std::int32_t* mpmceq,
            const std::int32_t* mtceq, const double* trot, const double* ttcc, double* dreac,
            int& ierr);

}  // namespace zanto
