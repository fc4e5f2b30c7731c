// Print of the step results: the output-cycle questions, the pivots, the
// intermediate results of an iteration, the results of a converged step, the
// control displacement and the line of the analysis results table.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "results/global_results.h"

namespace zanto {

// 1 when the current step is to be written to the output named by the
// instruction ("File", "TermPri", ...), else 0.
//   mstru  the named-parameter store MSTRU
//   ierr   lowered by one on failure, otherwise left alone
int SCySto(std::int32_t* mstru, std::string_view instruction, int lpu, int& ierr);

// 1 when the step lies on the interval of the named parameter ("INCPRI",
// "INCRES", "INCRST"), 0 when not, -1 when the parameter cannot be read.
//   ievcod          event (scaling) code of the step
//   steps_of_entry  number of steps of the current load-control entry
int INCCHK(std::int32_t* mstru, std::string_view name, int ievcod, int steps_of_entry);

// Prints the pivots (mode 2) or the diagonal terms (mode 1) of the solved
// equations; nothing when lpu <= 0.
void PRIPIV(std::int32_t* iwa, double* rwa, int lpu, int mode);

// Prints the intermediate results of an iteration on the print file.
//   heading_lines  the heading lines
//   accuracy       solution accuracy parameter
//   curstf         current stiffness parameter
//   unused         not read
void PRIINT(std::span<const std::string> heading_lines, double accuracy, double curstf,
            double unused);

// Prints the results of a converged step.
//   heading_lines  the heading lines
//   mglres, tglres the global result arrays
//   nsteps         count of steps since this execution started
//   frac_state     fracture-removal state (1 started, 2 new fractures, 3 completed)
//   unused         not read
//   ierr           out: nonzero on failure
void OUTPT1(std::int32_t* iwa, double* rwa, std::span<const std::string> heading_lines,
            std::int32_t* mglres, double* tglres, int nsteps, int frac_state, int unused,
            int& ierr);

// CTLDSP, the control displacement of the step: results/global_results.h.

// Prints one line of the analysis results table on lto.
//   heading_lines  the heading lines; time  analysis time
//   nsteps         count of steps done since this execution started
//   newlty         time-schedule switch; curlod  load level
//   curstf         current stiffness; ctldsp  control displacement
//   wi             energy absorbed; ilcomb, icstep  combination and step
//   nev            number of events to show; mevent  the event list
//   ievcod         scaling code; ierr  out: nonzero on failure
void PRIRES(std::span<const std::string> heading_lines, double time, int nsteps, int newlty,
            double curlod, double curstf, double ctldsp, double wi, int ilcomb, int icstep,
            int nev, std::int32_t* mevent, int ievcod, int lto, int& ierr);

}  // namespace zanto
