// Restart from the results file: the structure, the restart input and the
// stored step.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace zanto {

// First restart step: recalls MSTRU, the model sizes and the structure and
// control arrays.
//   heading_lines, file_names, long_texts   the main routine's texts
//   nocc       occurrence table of the input-record store (1000 entries)
//   nhead, nfile, ntext   the text counts (3, 5, 128)
//   ierr       out: 0, negative on failure
void RECSTR(std::int32_t* iwa, double* rwa, std::span<std::string> heading_lines,
            std::span<std::string> file_names, std::span<std::string> long_texts,
            std::int32_t* nocc, int nhead, int nfile, int ntext, int& ierr);

// Second restart step: reads and checks the restart input.
//   ifirst, ilast     first- and last-position tables of the input-record store
//   irest1, irest2    the two restart values
//   ierr              out: 0, positive after a failure
void INPRES(std::int32_t* iwa, double* rwa, std::int32_t* ifirst, std::int32_t* ilast,
            int irest1, int irest2, int& ierr);

// Third restart step: recalls the stored step and the loop state.
//   irest1, irest2    restart step and restart combination or time code
//   curstf, enrgy1, tol   out: stiffness parameter, reference energy,
//                     determinant value of the step
//   ievelm, ievcod    out: event value and event code
//   restart_row       out: a word of the loop state (the restart row)
//   bad_steps         out: the count of trailing low-stiffness steps
//   ierr              out: 0, negative on failure
void RECRES(std::int32_t* iwa, double* rwa, int irest1, int irest2, double& curstf,
            double& enrgy1, double& tol, int& ievelm, int& ievcod, int& restart_row,
            int& bad_steps, int& ierr);

}  // namespace zanto
