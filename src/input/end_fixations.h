// Element end fixations and hinges: the MERLA fixation definitions and their
// assignment to element ends, the QAF hinge records, and the boundary code
// of the free freedoms at spring nodes.
//
// A fixation code has six decimal digits, one per end freedom, the first
// freedom most significant: 1 attached, 0 released, 2 attached relative to
// a transformation; 111111 is a rigid end. MELFIX holds one code per
// element node, parallel to MNPC.
#pragma once

#include <cstdint>

namespace zanto {

// Boundary code 5 on the free (code 0) freedoms of the first node of every
// element of type 18 or 112.
void FIXJNT(int nel, const std::int32_t* meltyp, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, std::int32_t* nboun, int lpu, int& ierr);

// The BEAMHING records (12 flags, then optional external element numbers)
// into the end codes MELFIX(MPMNPC(e)) and MELFIX(MPMNPC(e)+1) of beams;
// without element numbers every beam (type 15) gets them. Later records
// overwrite earlier ones. The first bad record: its report, ierr -1.
void QAFFIX(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nwmnpc,
            int nel, const std::int32_t* melex, const std::int32_t* mpmnpc,
            const std::int32_t* meltyp, std::int32_t* melfix, int lpu, int& ierr);

// The nblfix BELFIX definitions into MEXFIX (identifications) and scratch
// (their codes), then one GELREF1 record per MERLA element (nelmrl) into
// MELFIX. Nothing at all when nblfix < 1. The first bad record: its report,
// ierr -1.
void MRLFIX(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nblfix,
            int nelmrl, const std::int32_t* melex, const std::int32_t* mpmnpc,
            std::int32_t* mexfix, std::int32_t* melfix, std::int32_t* scratch, int lpu, int& ierr);

}  // namespace zanto
