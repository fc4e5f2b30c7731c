// Control systems that act on the structure during the analysis.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// With the mode "INI" initialises every controller of the model from its
// control data. ierr non-zero on failure.
void CTR_0100(std::int32_t* iwa, double* rwa, std::string_view mode, int len, int lpu, int& ierr);

// Per-step control at the time T of a time-controlled run (dt the step):
// CTR_0300 checks the occurrence criteria of the active occurrence set,
// CTR_0200 runs every turbine controller ("SIM"; "INI" once at the start of
// the analysis). ierr negative on failure.
void CTR_0300(std::int32_t* iwa, double* rwa, std::string_view instr, double T, double dt, int lpu,
              int& ierr);
void CTR_0200(std::int32_t* iwa, double* rwa, std::string_view instr, double T, double dt, int lpu,
              int& ierr);

// Prints the data block a of a built-in turbine controller of the ULSALS
// family on lpu. ierr non-zero on failure.
void Pri_UlsAls(const double* a, int lpu, int& ierr);

}  // namespace zanto
