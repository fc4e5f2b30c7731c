// Model and coordinate dumps as structural input files.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace zanto {

// Writes the current node coordinates as a structural model file.
// ierr: nonzero on failure.
void WriUpdCoo(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

// Dumps the whole model to a structural input file. heading_lines: the
// run's heading lines. ierr: nonzero on failure.
void Wri_Stru00(std::int32_t* iwa, double* rwa, std::span<const std::string> heading_lines,
                int lpu, int& ierr);

}  // namespace zanto
