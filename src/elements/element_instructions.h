// The instruction texts by which elements are driven, their comparison, the
// report of an unknown instruction, and ELNULL, the do-nothing routine of the
// classic route (shell elements of model code 0).
//
// An instruction is a text of 40 characters: one of the literals below,
// blank-padded. A receiver recognises it by comparing the leading characters
// of the text with a literal over the literal's full length, so "**Update**"
// does not take "**Update TFLE due to midnode**" (the closing asterisks
// differ). Comparisons are exact: case and every character count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zanto {

inline constexpr std::size_t kInstructionLength = 40;

// Element-layer instructions.
inline constexpr std::string_view kInstrPointers = "**Pointers**";
inline constexpr std::string_view kInstrInitiate = "**Initiate**";
inline constexpr std::string_view kInstrCalculateStiffness = "**Calculate stiffness**";
inline constexpr std::string_view kInstrRecallStiffness = "**Recall stiffness**";
inline constexpr std::string_view kInstrUpdate = "**Update**";
inline constexpr std::string_view kInstrFinalUpdate = "**Final Update**";
inline constexpr std::string_view kInstrUpdateTfleMidnode = "**Update TFLE due to midnode**";
// Sent by BEAM to its stiffness transformation alone; the literal has no
// closing asterisks.
inline constexpr std::string_view kInstrSpecialOnly = "**Special Only";

// Classic-route instructions of the solution drivers.
inline constexpr std::string_view kInstrFullIncrement = "**Full increment**";
inline constexpr std::string_view kInstrScaleIncrement = "**Scale increment**";
inline constexpr std::string_view kInstrUpdateTotals = "**Update totals**";
inline constexpr std::string_view kInstrInternalForces = "**Internal forces**";
inline constexpr std::string_view kInstrUpdateMaterialStatus = "**Update material status**";

// The 40-character instruction for a literal: blank-padded (cut at 40).
std::string element_instruction(std::string_view literal);

// True when the leading characters of instruction equal literal over the
// literal's full length. A text shorter than the literal never matches.
bool instruction_is(std::string_view instruction, std::string_view literal);

// The report of BEAM and Spring00 on an instruction they do not know:
// "** Unknown instruction: **" and then the instruction without its trailing
// blanks, on unit lpu. The status is not touched: an unknown instruction is
// not an error of the element layer.
void report_unknown_instruction(std::string_view instruction, int lpu);

// The classic-route routine of elements that have nothing to compute there.
// Accepts the stiffness instructions and the classic-route instructions
// (calculate and recall stiffness, full and scale increment, update totals,
// internal forces, update material status) and returns leaving every
// argument unchanged. Any other instruction prints "** UNKNOWN INSTRUCTION: **"
// on one line and the instruction as passed on the next, on unit lpu; ierr
// is never changed. The four arguments a5..a8 are not read: callers pass
// counters and work arrays there.
void ELNULL(std::int32_t* iw, double* rw, std::string_view instr, int iel, const void* a5,
            const void* a6, const void* a7, const void* a8, int lpu, int& ierr);

}  // namespace zanto
