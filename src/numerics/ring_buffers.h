// Ring buffers of fixed length: a slot table of equal records plus an order
// list holding the slot numbers in use, oldest first (0 marks a free
// position). Used for the moving average of the displacements and for the
// node histories of a dynamic run.
//
// Slot s of a table with records of M words occupies words (s-1)*M+1 to s*M.
#pragma once

#include <cstdint>

namespace zanto {

// Chooses the slot for a new record and updates the order list list(1..n).
// While the list has a free position, the first position p whose entry is
// not positive receives the previous entry plus 1 (1 at p = 1) and the slot
// is p; when it is full, the oldest slot (entry 1) is reused: entries 2..n
// move one position forward and the old entry 1 becomes entry n.
void HSTFRE(std::int32_t* list, int n, int& slot);

// The newest slot: entry n when the list has no free position, otherwise the
// number of entries before the first 0 (0 for an empty list).
int HSTLST(const std::int32_t* list, int n);

// Average velocities avgvel(1..6*nnp) from the oldest and the newest of the
// snapshots umvavg (6*nnp reals a slot) taken at the times tmvavg. Fewer than
// two snapshots, fewer than one hundredth of the slots in use, or two
// snapshots at the same time give avgvel = 0 and leave dt unchanged;
// otherwise dt is the time between the two snapshots.
void HSTAVG(const std::int32_t* list, int n, double& dt, int nnp, const double* tmvavg,
            const double* umvavg, double* avgvel);

// Writes values(1..m) into the newest slot of table (records of m words).
// Nothing is written while the list is empty.
void HSTPUT(int n, int m, const std::int32_t* list, const double* values, double* table);

// Copies n records of m words into chronological order: dst record k =
// src record order(k), k = 1..n. An order entry that is not positive (a
// free position) refuses the whole copy with ierr = -1; nothing is copied.
void Hist_Gather(int n, int m, const std::int32_t* order, const double* src, double* dst,
                 int& ierr);

}  // namespace zanto
