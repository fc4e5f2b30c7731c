// The mono-pile model: a chain of full-section beams along the axis of a
// mono-pile, tied by stiff links to the parallel pile lines that carry the
// soil springs, whose beams become a million times softer.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

struct PileModel;

// Adds the structural chain of mono-pile ip (column of MPILE) after its
// lines were generated: a local system when the pile has none, materials
// m1 (the pile material), m2 (stiff links, invisible), m3 (the soft line
// beams), pipes g1 (full section) and g2 (links), the chain nodes, chain
// beams and link beams, the two display parts and, with a D-T profile, the
// chain sections by level. Status -1 (with "*** ERROR IN MOD_0135 ***" for a
// failing part or profile step).
void MOD_0135(PileModel& m, int ip, int lpu, int& ierr);

// The chain nodes at the n level means xbar (3 values each), the chain
// beams from the head down (material m1, geometry g1, local system loc) and
// the n * nlines link beams (m2, g2) from each chain node to the line nodes
// of its level (nodes: line j's node of level i at (j - 1) n + i).
void Mod_0136(int nlines, int n, const std::int32_t* nodes, const double* xbar, int g1, int m1,
              int g2, int m2, int head, int loc, PileModel& m, int lpu, int& ierr);

// Registers the next display part (name of 10 characters, seven attributes)
// and gives it to every element whose material is in the list. Status -1
// when no part is left (nIntPart) or a part table cannot be found.
void Part_010(std::int32_t* iwa, std::string_view name, const int* attrs,
              const std::int32_t* melmat, int nel, int nlist, const int* list, int lpu,
              int& ierr);

// The sections of the chain beams (geometry g1, two nodes) by the level of
// their middle in the one D-T profile of the model: the last geometry made
// from g0 on with that (D, T), else a new pipe. Status -1 with two or more
// profiles.
void MonoPile_DT(int g1, int g0, PileModel& m, int lpu, int& ierr);

}  // namespace zanto
