// Joint-shell expansion: each shell joint (SHELL record with its OVERLAP
// brace groups) becomes one joint-shell element of type 20 that connects
// the chord at the joint node with one key node per brace group. The
// generated nodes, elements and eccentricity entries take the room the
// sizing pass reserved at the ends of the model arrays.
//
// A failing service ends the expansion with status -1 after its own lines
// and "*** ERROR IN <routine> ***", "      ERROR RETURN FROM <service>",
// "      LEAVING <routine>"; joints done before keep their changes.
#pragma once

#include <cstdint>

namespace zanto {

// Key nodes and node-element lists of every joint (ADDKEY), the joint
// element and its node count per joint in MNENOD (CNENOD), and type 20 for
// the last nshell elements. counter: the brace groups of each joint. Trace
// level 1: entry and exit lines; 2: the counts as well.
void UPKEY2(std::int32_t* mshebr, std::int32_t* mnenod, std::int32_t* mchelm,
            std::int32_t* counter, std::int32_t* mnelnp, std::int32_t* melnp, int mxelnp,
            std::int32_t* meltyp, int nel, int nshell, int nnp, int nsurnp, int mxbrace,
            int nolbra, int trace, int lpu, int& ierr);

// Per joint, in order: topology (CSHTOP), NSHSIZ += (6 NCURVE + 6)^2, local
// axes (COOSHE, inclination limit 0.4), overlap checks (CHCKOL), generated
// node coordinates (ADDCOO), brace eccentricities (ADDECC), connectivity
// (UPMNPC) and tubular data (TUBDAT). Counts come from the process records
// (NSHSIZ is added to there), MxBrace from MSTRU, arrays by name. MxBrace
// above 12 is refused before any joint: "*** ERROR IN EXPADA ***" alone.
void EXPADA(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            int lpu, int& ierr);

}  // namespace zanto
