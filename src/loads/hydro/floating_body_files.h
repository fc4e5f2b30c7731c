// Data of the one-node floating body: its impulse-response and excitation
// files, the wave components that it feels, its user memory tables and
// the velocity histories of its node.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// The impulse-response file "<prefix>.irf" (prefix trimmed) on unit lu:
// records of ndof x ndof numbers (a record may span lines and starts on a
// new line; a short record at the end of the file is not counted), each a
// matrix row by row. iflag 1: nirf := the number of records. iflag 0:
// record t stored column by column at rirf + (t - 1) ndof^2; a count other
// than nirf fails silently. A file that cannot be opened: "Error Opening
// IRF File. Status = " on the terminal; a word that is not a number:
// "*** ERROR IN IRF_Read ***" and the record number on the terminal. Any
// failure lowers ierr by 1. The unit is closed on return.
void IRF_Read(int iflag, int ndof, std::string_view prefix, double* rirf, int& nirf, int lu,
              int& ierr);

// The excitation file "<prefix>.3" on unit lu: records of seven numbers
// (period, heading in degrees, dof, modulus, phase in degrees, real and
// imaginary part), ndof records a block. iflag 1: nxtf := the number of
// blocks; iflag 0: for record r in block b = ceil(r / ndof) with dof i:
// xtfamp(i, b) = modulus 1025 x 9.81, xtfphs(i, b) = phase in radians,
// frqvec(b) = 6.28318 / period, theta(b) = heading in radians. A dof
// outside 1..ndof, a last block short of ndof records, or more blocks than
// nxtf: "*** ERROR IN XTF_Read ***" with the record number on the terminal.
// Failures lower ierr by 1; the unit is closed on return.
void XTF_Read(int iflag, int& nxtf, int ndof, std::string_view prefix, double* frqvec,
              double* xtfamp, double* xtfphs, double* theta, int lu, int& ierr);

// The user triples (t, h33, h55) split into the pairs (t, h33) and
// (t, h55); tlast := the t of the last triple (0 with no triple).
void UsrTab_Split(int ntab, const double* triples, double* h33, double* h55, double& tlast);

// The number of wave components of the load-type record w: 1 for types 1,
// 2 and 4, the component count for type 8; any other type writes
// "*** ERROR IN LOA_0119 ***" and "Illegal Load Type      : " on lpu,
// lowers ierr by 1 and gives 0.
int LOA_0119(const double* w, int lpu, int& ierr);

// The wave components of the load-type record w: amplitude, angular
// frequency, phase, direction (radians) and wave number of each. nfreq in:
// the room (types 1, 2, 4 need less than 2; type 8 at most the component
// count); out: the count. Otherwise "*** ERROR IN LOA_1019 ***" with the
// type or the two counts on lpu, ierr lowered by 1.
void LOA_1019(const double* w, int& nfreq, double* amps, double* frqs, double* wphases,
              double* beta, double* wavenums, int lpu, int& ierr);

// velh(1..6, k, t) := the stored velocities of element node nodes(k) at
// stored point t (histvel: 6 x nstohist values per node listed in
// mstornnp, oldest first). A node that is not stored gets zeros (the
// set-up refuses such a body beforehand).
void HydBody_GetNod6(int nstohist, int nstornnp, const std::int32_t* mstornnp,
                     const std::int32_t* nodes, int nnodes, const double* histvel, double* velh);

}  // namespace zanto
