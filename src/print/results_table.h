// The analysis results table: one row per step (load combination, step or
// time, load level, current stiffness, control displacement, energy absorbed,
// the reason of the step scaling) and a line per event of the step. PRIRES
// is declared in step_results.h, CTLDSP in results/global_results.h.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zanto {

// Writes the row of step index i from the per-step global result records
// (column i of MGLRES and TGLRES, mxglpr words each) and the lines of its
// events, on lpu; the table header before the row of step index 1.
//   heading_lines  the four heading lines (line 4 begins with the label)
//   mevent         the event list of the step (triples)
//   ierr           left alone: nothing here fails
void PRIGLB(std::span<const std::string> heading_lines, int line_length, int mxglpr,
            const std::int32_t* mglres, const double* tglres, const std::int32_t* mevent,
            int step_index, int lpu, int& ierr);

// The 18-character reason text of a step-scaling code (blanks for codes
// without a text).
std::string scaling_reason_text(int code);

// The 5-character name of an event type (blanks outside 1-20).
std::string event_type_name(int type);

// The position text of an event: 4 characters by position code (blanks
// outside 1-10), or "Lay" and the soil layer in 2 digits for a negative
// position of a pile, soil or pile-fracture event.
std::string event_position_text(int type, int position);

}  // namespace zanto
