// Restart from the results file: the structure and control data recalled
// into a work array laid out anew from the stored model sizes, and the part
// of the new control input that a restart may change.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace zanto {

// First restart step: recalls MSTRU, the model sizes, books the model arrays
// (NEWMAN restart mode), checks the stored register and recalls the
// structure and control arrays.
//   heading_lines, file_names, nhead, nfile   not used
//   long_texts, ntext   the history rows: the first ntext are read back from
//              the file
//   nocc       occurrence table of the input-record store (for NEWMAN)
//   ierr       out: 0, -48 after NPMERR 48, or NEWMAN's status
void RECSTR(std::int32_t* iwa, double* rwa, std::span<std::string> heading_lines,
            std::span<std::string> file_names, std::span<std::string> long_texts,
            std::int32_t* nocc, int nhead, int nfile, int ntext, int& ierr);

// Second restart step: processes the load control, iteration, dynamic,
// CCOMB, CNODES, hinge and user-fracture records of the restart input and
// checks them against the stored model.
//   ifirst, ilast     first- and last-position tables of the input-record store
//   irest1, irest2    the restart values (not used)
//   ierr              out: 0, or the magnitude of the last failure status
void INPRES(std::int32_t* iwa, double* rwa, std::int32_t* ifirst, std::int32_t* ilast,
            int irest1, int irest2, int& ierr);

}  // namespace zanto
