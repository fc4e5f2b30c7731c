// Fracture and activation checks of the force update: elements still asleep,
// fracture by temperature, the fracture driver (damaged springs, joint
// springs, tubular beams, user-defined criteria) and the coating check. They
// mark fractures in MFRACT, count them in NEWFRA and append "Fracture at"
// (code 6) and "Still sleeping" (code 9) events.
#pragma once

#include <cstdint>

namespace zanto {

// One event (external number, 4, 9) per element whose MELACT is not 0.
// ierr: 0, or -1 with "*** ERROR IN ACTEVT ***" when an append fails.
void ACTEVT(int nel, int& nev, const std::int32_t* melact, const std::int32_t* melex,
            std::int32_t* mevent, int lpu, int& ierr);

// Temperature fracture of intact beams and plates: above the critical
// temperature of the material, or with the modulus or yield reduction below
// its admissible lowest value. ierr: 0, negative on failure.
void TFRAC2(std::int32_t* iwa, double* rwa, int& ierr);

// The fracture driver of the first pass of a step. ierr: 0, or the failing
// check's status.
void FRACH2(std::int32_t* iwa, double* rwa, int& ierr);

// The coating (PFP) fracture check. ierr: 0, or the failing check's status.
void PFPCHK(std::int32_t* iwa, double* rwa, int& ierr);

}  // namespace zanto
