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

// Gives every negative entry at position k (from 1) of the n external
// numbers of `list` the number offset + k; count: the number replaced.
// Neither lpu nor ierr is used.
void NEGOFF(std::int32_t* list, int n, int offset, int& count, int lpu, int& ierr);

}  // namespace zanto
