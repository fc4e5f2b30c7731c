// Dynamic analysis: the dispatcher of the dynamic instructions, the initial
// velocities, the Rayleigh damping factors and the wake-up of sleeping
// elements.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Dynamic-analysis dispatcher by instruction ("ELEMENT MASS", "SYSTEM MASS",
// "ELEMENT DAMP", "SYSTEM DAMP", "DYNAMIC IMPACT", "PREDICTOR INCREMENT",
// "EFFECTIVE LOAD", "EFFECTIVE STIFFNESS", "DYNAMIC TOTALS", "DYNAMIC RN",
// "INITIALIZE DYNAMIC"), compared whole and blank-padded to 72 characters.
//   idebug   debug level (0: no trace lines)
//   iter     iteration number within the step
//   ierr     out: 0, negative on failure
void DYN000(std::int32_t* iwa, double* rwa, std::string_view chmsg, int idebug, int iter, int lpu,
            int& ierr);

// Imposes the initial velocities that are due at time. ierr: nonzero on failure.
void DYNVIN(std::int32_t* iwa, double* rwa, double time, int lpu, int& ierr);

// Rayleigh damping factors of the mass and of the stiffness.
//   alfa1, alfa2   out: the two factors
//   mstru          the named-parameter store MSTRU
//   timhst, mxthst the time histories and their record width
void Damp00(double& alfa1, double& alfa2, std::int32_t* mstru, double* timhst, int mxthst,
            double time);

// Wakes sleeping elements.
//   melact, nel, ilcomb, newlty, melmod, mpelhi, elhist, meltyp, mnpc, mpmnpc,
//   tcoord, u, time   the element tables and the state of the step
//   nsleep   in/out: the number of elements still asleep
//   ierr     out: nonzero on failure
void WAKELM(std::int32_t* melact, int nel, int ilcomb, int newlty, std::int32_t* melmod,
            std::int32_t* mpelhi, double* elhist, std::int32_t* meltyp, std::int32_t* mnpc,
            std::int32_t* mpmnpc, double* tcoord, double* u, double time, int& nsleep, int lpu,
            int& ierr);

}  // namespace zanto
