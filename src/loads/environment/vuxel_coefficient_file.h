// Load type 5, the riser load model: its special data are a table of
// coefficients read from the Vuxel coefficient file, a free-format text file
// of COEFF blocks, CYL… cylinders with their data lines, and one BOU… record
// (see LOAI05a).
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// The load-type routine of type 5 (protocol in load_type_sizes.h). "SIZE"
// opens the coefficient file on LWAVE1 (context word 3): first the file
// "$(ZANTO_HOME)/etc/Vorpa.hdb" beside the program, else the name asked for on
// the terminal, and sizes from its counts:
//   nLin nv nCyl + 30 N + 2 ((10 N + 1) / 2) + 10 nBlk + 2 nb + 22,
// N the element count (context word 6).
void LOAI05(double* w, std::string_view msg, int& size, const std::int32_t* ctx, int lpu, int& ierr);

// Reads the coefficient file open on lunit. "SIZE" returns the counts: nLin
// the most data lines of a cylinder, nv the numbers per data line, nCyl the
// cylinders of all blocks, nBlk the COEFF blocks (1 when a cylinder comes
// first), nb the pairs of the BOU record. An inconsistent file is reported on
// lto ("Inconsistent Data ") and ierr is lowered by 1. "INIT" (filling the
// table, the block records and the BOU block) is not available in this build.
void LOAI05a(double* table, double* blocks, std::string_view msg, int& nlin, int& nv, int& ncyl,
             int& nblk, int& nb, double* bou, int lunit, int lto, int& ierr);

}  // namespace zanto
