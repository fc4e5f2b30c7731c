// Section-record translation: model elements turned into the section
// records that the surface-mesh dispatcher reads (entry 1 the surface kind
// code, then the kind's parameters), and node coordinates copied out of a
// node table.
#pragma once

#include <cstdint>

namespace zanto {

// n elements: eltyp their type codes (492 counts as 15, codes above 1000
// less 1000), geoidx the number of each one's geometry record, geotyp the
// section type of every geometry record, geometry lg reals a record,
// section ls reals an element (cleared first). Springs 491/496/498 -> 10;
// membranes 9/24/134 -> 20, or 21 with the record from entry 5 when G(2) >
// 1; 25/133 -> 25; 28 -> 28; 101 -> 11 when nint(G1) = 1 (radius G2/2); 104
// -> 12 when nint(G1) = 4 (height G2); 301 ice -> 15 (G1..G10 from entry
// 2); 112/120 vessels -> 16 and 150/151/152 equipment keep their code
// (G1..Gm from entry 2, m = min(lg, ls - 1)); beams (15) by section type:
// pipe, I-profile, box, area-given (an equal-area tube), L-section, general
// beam (WING), arbitrary plates, bar and composite; any other type passes
// its code. Coordinates: node n's row of 9 reals gives entries 8, 3, 4 with
// mode 1, else 1, 2, 3. A failing area or a record too short for its copy:
// " ***  ERROR IN USTOMO      **" on lpu, ierr lowered by 1, and the call
// ends (later elements keep their cleared records).
void USTOMO(int n, int dummy, int lg, int ls, const std::int32_t* eltyp,
            const std::int32_t* geoidx, const std::int32_t* geotyp, const double* geometry,
            double* section, int nnode, int mode, const double* nodes, double* coords, int lpu,
            int& ierr);

}  // namespace zanto
