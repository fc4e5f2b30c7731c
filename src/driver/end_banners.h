// End banners of an analysis: the letter-spaced lines that tell how the run
// ended (completed, collapse, fracture failure, equations that cannot be
// solved, an invalid solution vector) and the message of the step limit.
// Each writes its lines on the units it is given; none changes any state.
#pragma once

#include <string_view>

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

// The step limit MXSTEP reached after ITOTST steps.
void step_limit_message(int lpu, int mxstep, int itotst);

}  // namespace zanto
