// Combined load cases: the COMBLOAD records replace the basic load cases by
// linear combinations of them before the analysis starts.
//
// A COMBLOAD record: the combined load case's external number, then pairs
// (external load-case number, factor). Loads of load case i (1-based):
//   nodal    block i of 6·NNP reals      line    block i of 6·NEL reals
//   surface  block i of 6·NEL reals (the first 4 of an element used)
//   gravity  block i of 3 reals          MLOTYP  block i of NEL codes
// Record area of one combination (h words): word 1 the external number,
// word 2 the number of pairs m, words 3..m+2 the internal load-case numbers
// (0 for a pair that takes no part); the factors in words 3..m+2 of the
// real record area.
//
// Errors: "*** ERROR IN <routine> ***" after a blank line and two spaces on
// the print unit, then the detail lines; status -1. Warnings on unknown or
// repeated load cases go to the terminal.
#pragma once

#include <cstdint>

namespace zanto {

// Combines the load cases of the input form (mode 1: CONLOA, DISLOA, SURLOA,
// VOLMLO) or of the working form (mode 2: the load-case blocks of CLOADI and
// DLOADI, and GLOADI, with a zeroed scratch standing in for the surface
// loads). NLDCS becomes the number of combinations; MEXLOA and MLOTYP are
// replaced. Nothing changes when there is no COMBLOAD record.
void Pro_CombLoad(const double* rinp, const std::int32_t* ifirst, const std::int32_t* ilast,
                  std::int32_t* iwa, double* rwa, int& NLDCS, int NEL, int NNP, int mode, int lpu,
                  int& ierr);

// Reads the COMBLOAD records and forms the combinations into the combined
// arrays (nodc, linec, surfc, gravc, mexc, mlotyc), then replaces the
// sources, MEXLOA and MLOTYP by them and sets NLDCS to their number.
void CMBLOA(const double* rinp, const std::int32_t* ifirst, const std::int32_t* ilast, int& NLDCS,
            std::int32_t* MEXLOA, std::int32_t* mrec, double* trec, int h, double* nodal,
            double* line, double* surface, double* gravity, double* nodc, double* linec,
            double* surfc, double* gravc, std::int32_t* mexc, std::int32_t* MLOTYP,
            std::int32_t* mlotyc, int NNP, int NEL, int lpu, int& ierr);

// Checks that the load cases of one combination that load an element all
// give it the same MLOTYP code.
void CMBLO2(int NLDCS, const std::int32_t* MEXLOA, const std::int32_t* mrec, const double* line,
            const double* surface, const std::int32_t* MLOTYP, int NEL, int lpu, int& ierr);

// Sums one combination (number ic) into the combined blocks ic. An element
// takes over the MLOTYP code of a load case whose added line or surface
// values exceed 1.0e-9 in magnitude.
void CMBLO1(int NLDCS, const std::int32_t* MEXLOA, const std::int32_t* mrec, const double* trec,
            const double* nodal, const double* line, const double* surface,
            const double* gravity, double* nodc, double* linec, double* surfc, double* gravc,
            std::int32_t* mexc, int ic, const std::int32_t* MLOTYP, std::int32_t* mlotyc, int NNP,
            int NEL, int lpu, int& ierr);

}  // namespace zanto
