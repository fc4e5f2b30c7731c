// Restart from the results file: the stored step (the structure and the
// restart input are recalled by RECSTR and INPRES, setup/restart_input.h).
#pragma once

#include <cstdint>

namespace zanto {

// Third restart step: recalls the global results record, finds the restart
// row, reads back that step's result and restart data and the temporary
// hinge results. The results file is cut back to that step by RECCUT, once
// every check of the restart has passed.
//   irest1            restart combination, or in a time-controlled run the
//                     time code (minus the time times 1000)
//   irest2            restart step
//   curstf, enrgy1, tol   out: current stiffness, reference energy and
//                     tolerance of the restart row
//   ievelm, ievcod    out: element and code of the governing event
//   restart_row       out: the restart row (LSTSTO)
//   bad_steps         out: the count of trailing low-stiffness steps
//   ierr              out: 0; -51 no restart row ("Illegal restart
//                     spesification"), -48 another failure (NPMERR 48)
void RECRES(std::int32_t* iwa, double* rwa, int irest1, int irest2, double& curstf,
            double& enrgy1, double& tol, int& ievelm, int& ievcod, int& restart_row,
            int& bad_steps, int& ierr);

// Cuts the results file back to the restart row of RECRES (the row LSTSTO
// of the step state): every result and restart block after it leaves the
// file, which is compacted and written back. ierr 0, or -48 after a reported
// failure ("Clear RAF file", "Shrink RAF file", "Update file control data").
void RECCUT(std::int32_t* iwa, double* rwa, int& ierr);

}  // namespace zanto
