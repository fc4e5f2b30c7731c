// Reports and files of the end of a run: the restricted-hinge summary, the
// riser/CFD section file, the status report, and the opening of an output
// file named after the results file.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Prints the summary of restricted hinges.
//   nhinglim   number of hinge restrictions; nel  number of elements
//   melhin, mmfail, mhinlim, melex   MELHIN, MMFAIL, MHINLIM, MELEX
void PRIHLS(int nhinglim, int nel, std::int32_t* melhin, std::int32_t* mmfail,
            std::int32_t* mhinlim, std::int32_t* melex, int lpu, int& ierr);

// Writes the riser/CFD section file. ierr: nonzero on failure.
void Pri_CFDSect(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

// Opens, on unit, the output file named from the results-file name in the
// text store without its last four characters, followed by the suffix
// (trailing blanks removed). ictext: the text store ICTEXT.
// ierr: nonzero on failure.
void OPRFIL(std::int32_t* ictext, std::string_view suffix, int unit, int& ierr);

// Writes the end-of-analysis status report to the file with the suffix
// "_status.text" on unit.
//   melex          MELEX; mglres, tglres  the global result arrays
//   mxglpr         width of a global result record
//   mstru, ictext  the named-parameter store and the text store
//   status_table   the array STATUS; mxsta1..3  its three dimensions
//   mode           2 from the main routine
void PRISTA(std::int32_t* melex, std::int32_t* mglres, double* tglres, int mxglpr,
            std::int32_t* mstru, std::int32_t* ictext, double* status_table, int mxsta1,
            int mxsta2, int mxsta3, int mode, int unit, int& ierr);

}  // namespace zanto
