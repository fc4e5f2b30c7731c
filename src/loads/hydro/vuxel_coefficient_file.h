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
// N the element count (context word 6). The file and its counts are kept for
// "INIT" (load_type_keep_file); all records of the type share them, and a
// record whose file differs from an earlier record's is refused.
// "INIT" writes from item j = LOASPW(W): m (the size), the nine block
// offsets 11, 21, o3 ... o8, o8, then LWAVE1..3, N, nLin, nv, nCyl, 0.1, nBlk,
// 0, the table at offset 21, one record of ten words per block at o6 and the
// BOU block at o7 (offset o is item j + o - 1), and reports
// "Special Data generated for Vuxel Loading" on the terminal.
void LOAI05(double* w, std::string_view msg, int& size, const std::int32_t* ctx, int lpu, int& ierr);

// Reads the coefficient file open on lunit. "SIZE" returns the counts: nLin
// the most data lines of a cylinder, nv the numbers per data line, nCyl the
// cylinders of all blocks, nBlk the COEFF blocks (1 when a cylinder comes
// first), nb the pairs of the BOU record. An inconsistent file is reported on
// lto ("Inconsistent Data ") and ierr is lowered by 1; so is a data line
// before any cylinder. "INIT" takes the counts as sized and fills
// table(line, value, cylinder) (line fastest), the block records (ten words:
// value, strake flag, lines, cylinders; a block valued below 0.999 becomes
// 1.0 with no strake, nLin lines and the last block's cylinders) and the BOU
// block (nb, then its 2 nb values); a file holding more than the sizing found
// is refused as inconsistent.
// The special-data words m of a type-5 record with n elements, from the
// counts the sizing kept; -1 when none were kept.
std::int64_t vuxel_special_words(std::int64_t n);

void LOAI05a(double* table, double* blocks, std::string_view msg, int& nlin, int& nv, int& ncyl,
             int& nblk, int& nb, double* bou, int lunit, int lto, int& ierr);

}  // namespace zanto
