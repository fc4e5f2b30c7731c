// The element lists of the status report, kept step by step: elements whose
// utilisation passed the threshold, that first yielded, that formed a plastic
// hinge, that fractured. Each list records an element once, at the first step
// it qualified, in the first free entry; a full list takes no more elements.
//
// A list is one slice of the status array STATUS: mxsta2 entries of mxsta1
// reals (element, step index, utilisation, position code); an entry is free
// while its first value is 0. Element result records RELPA hold mxelre reals
// per element; values 11-13 are the interaction-function values at the first
// node, second node and midspan (a value plus 1 is the utilisation).
#pragma once

#include <cstdint>

namespace zanto {

// Beam elements (type 15) whose largest interaction-function value reaches
// the threshold (MXUTIL/1000 - 1).
void STAT02(int nel, const std::int32_t* meltyp, double threshold, const double* relpa,
            int mxelre, double* status_slice, int mxsta1, int mxsta2, int istep);

// Elements of the step's yield (type 5), plastic-hinge (type 1) and fracture
// (type 6) events (triples: external element, position, type). An unknown
// element is skipped by STAT03 and fails STAT04 and STAT05 ("*** ERROR IN
// STAT0n ***" on lpu, ierr lowered by one).
void STAT03(int nev, const std::int32_t* mevent, const std::int32_t* melex, int nel,
            const std::int32_t* meltyp, const double* relpa, int mxelre, double* status_slice,
            int mxsta1, int mxsta2, int istep, int lpu, int& ierr);
void STAT04(int nev, const std::int32_t* mevent, const std::int32_t* melex, int nel,
            const std::int32_t* meltyp, const double* relpa, int mxelre, double* status_slice,
            int mxsta1, int mxsta2, int istep, int lpu, int& ierr);
void STAT05(int nev, const std::int32_t* mevent, const std::int32_t* melex, int nel,
            const std::int32_t* meltyp, const double* relpa, int mxelre, double* status_slice,
            int mxsta1, int mxsta2, int istep, int lpu, int& ierr);

}  // namespace zanto
