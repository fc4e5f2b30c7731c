// Element instruction texts, their comparison and the unknown-instruction
// reports.
#include "elements/element_instructions.h"

#include <array>

#include "platform/fixed_text.h"
#include "platform/units.h"

namespace zanto {

std::string element_instruction(std::string_view literal) {
  return pad_to(literal, kInstructionLength);
}

bool instruction_is(std::string_view instruction, std::string_view literal) {
  return instruction.size() >= literal.size() &&
         instruction.substr(0, literal.size()) == literal;
}

void report_unknown_instruction(std::string_view instruction, int lpu) {
  unit_write_line(lpu, "** Unknown instruction: **");
  unit_write_line(lpu, trim_right(instruction));
}

void ELNULL(std::int32_t* /*iw*/, double* /*rw*/, std::string_view instr, int /*iel*/,
            const void* /*a5*/, const void* /*a6*/, const void* /*a7*/, const void* /*a8*/,
            int lpu, int& /*ierr*/) {
  // A shell element of model code 0 has no stiffness, no forces and no state.
  static constexpr std::array<std::string_view, 7> accepted = {
      kInstrCalculateStiffness, kInstrRecallStiffness, kInstrFullIncrement,
      kInstrScaleIncrement,     kInstrUpdateTotals,    kInstrInternalForces,
      kInstrUpdateMaterialStatus};
  for (std::string_view literal : accepted) {
    if (instruction_is(instr, literal)) return;
  }
  unit_write_line(lpu, "** UNKNOWN INSTRUCTION: **");
  unit_write_line(lpu, instr);
}

}  // namespace zanto
