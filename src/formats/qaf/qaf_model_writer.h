// The whole model written back as a structural file in the QAF format.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Writes the model of the work array on unit LPUQAF (named parameters of
// MSTRU): the HEAD record from the three 72-character lines of title (216
// characters), then nodes, elements, cross sections, unit vectors and node
// transformations, eccentricities, materials, masses, element
// transformations, loads, element groups, node sets and parts. The file is
// the result prefix with "_qaf.fem" unless iYvor is 1 (unit already open)
// or iOpenQAF is -1 (no file and no HEAD record); ILOFIL > 0 moves the loads
// and what follows them to "<prefix>_qaf_load.fem". IDPROG 11 stops after the
// materials, iSkipLOA 1 before the loads. Before writing, no number may be
// defined twice, null eccentricities are unlinked and zero-length beams
// become type -15 (both changes stay). The unit is left open. Failure:
// "* ERROR   IN ROUTINE QAFWRI *" on lpu, ierr lowered by one; what was
// written stays.
void QAFWRI(std::int32_t* iwa, double* rwa, std::string_view title, int lpu, int& ierr);

// Gives every beam (type 15) without an element transformation, whose
// material is not of type 18 and whose ends (eccentricities included)
// coincide, the type -15.
void ZLBMRK(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

}  // namespace zanto
