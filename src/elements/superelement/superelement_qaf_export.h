// The shell model's export as a structural file in the QAF format.
#pragma once

#include <cstdint>

namespace zanto {

// Moves the nnp nodes of tcoord from the member's local system to the
// frame's: x := T^T x + X_INI(1..3), T the member axes from the first two
// points of x_ini. Failure: "*** ERROR IN MOD_0029         ***" stored in
// the message store, ierr -1.
void MOD_0029(const double* x_ini, int nnp, double* tcoord, int lpu, int& ierr);

// The export of the finished shell model in iwl (its store complete) as a
// QAF structural file: banner, outside numbers from IdAdd + 1, the frame's
// end-node numbers (IOPQAF 2), the move to the frame's system (iTranFEM 1),
// the prompt "QAF structural file prefix        :  ", QAFWRI, the closing
// records (IOPQAF 2) and the closing banner ("Completed" or "Completed with
// error"). It returns; the caller then ends the run (stop_run: 0 when ierr
// is 0, 1 otherwise). ierr < 0 on failure.
void KMB_QafExport(std::int32_t* iwl, double* rwl, int lpu, int& ierr);

}  // namespace zanto
