// End banners of an analysis: the letter-spaced lines that tell how the run
// ended (completed, collapse, fracture failure, equations that cannot be
// solved, an invalid solution vector) and the message of the step limit.
// Each writes its lines on the units it is given; none changes any state.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/nonlinear/status_tallies.h"

namespace zanto {

// Three empty lines and
//   "  ========    <text>    A N A L Y S I S    C O M P L E T E D    ========"
// first on the print unit lpu, then on the terminal lto. text is the
// completion-banner text cut to `length` characters (nothing for 0).
void completion_banner(int lpu, int lto, std::string_view text, int length);

// The fracture-failure line on lpu and on lto (the completion banner follows).
void fracture_banner(int lpu, int lto);

// Three empty lines and the "U N A B L E   T O   S O L V E" line on lpu.
void unable_to_solve_banner(int lpu);

// Collapse banners on lpu, each after three empty lines: a negative energy
// increment, and equations that are not positive definite.
void collapse_negative_energy_banner(int lpu);
void collapse_not_positive_definite_banner(int lpu);

// An invalid value in the solution vector `name` ("DR" or "RDITRY"): two
// empty lines, "     *** ERROR IN  <name, 11 characters>***", two empty lines.
void invalid_vector_banner(int lpu, std::string_view name);

// The lines that tell why the run ended:
//   " Run ended: <reason>; last step <last, 6>, load level <level, 12.4E>"
// followed, when the run has peaks, by "; peak load level <12.4E> at step
// <6>, control displacement <12.4E>" of the last combination's peak (and
// ", reserve load factor <12.4E>" with the reserve load factor computed,
// rlf). A run of several combinations names the combination of the last
// step ("last step <6> of combination <4>", COMBINATION above 0) and of the
// peak ("; peak of load combination <4>: load level ...") and gives the
// peaks of the earlier combinations, one a line, before it:
//   " Peak of load combination <4>: load level ... at step ..., control ..."
// Steps are numbered as the step table and the status file number them:
// the step within its load combination (in a run controlled by periods the
// time step). LEVEL_NAME names the level: "load level", or "time" in a run
// controlled by periods.
std::vector<std::string> run_ended_lines(std::string_view reason, int last, double level,
                                         const std::vector<CombinationPeak>& peaks, bool rlf,
                                         std::string_view level_name = "load level",
                                         int combination = 0);
// The step and the load combination of row `row` of the global results
// record MGLRES (mxglpr words a row, words 3 and 2), as the step table
// prints them; the row itself and combination 0 when it holds none.
void stored_step_name(const std::int32_t* mglres, int mxglpr, int rows, int row, int& step,
                      int& combination);

// The step limit MXSTEP reached after ITOTST steps.
void step_limit_message(int lpu, int mxstep, int itotst);

}  // namespace zanto
