// The loads of the environmental load cases at the target time of a step:
// waves and current, wind, ice. Each refreshes the nodal and element blocks
// of its load case and sets the status negative on failure.
#pragma once

#include <cstdint>

namespace zanto {

// icase: the internal load case; T: the target time. NewLoad00 may set the
// named parameter "iStop" to 1 to end the load sequence.
void NewLoad00(std::int32_t* iwa, double* rwa, int icase, double T, double* cload, double* dload,
               int lpu, int& ierr);
void Load_Wind(std::int32_t* iwa, double* rwa, int icase, double T, double* cload, double* dload,
               int lpu, int& ierr);
void Load_Ice(std::int32_t* iwa, double* rwa, int icase, double T, double* cload, double* dload,
              int lpu, int& ierr);

}  // namespace zanto
