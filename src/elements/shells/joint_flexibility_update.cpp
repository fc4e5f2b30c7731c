/*
 * Serves a single text instruction: it finds the model arrays by name, hands them to SHEL02 for
 * one element, and turns a failure there into error lines and a lowered ierr.
 */
#include <cstdint>
#include <string_view>

#include "base/process_records.h"
#include "data/named_array_register.h"
#include "elements/element_instructions.h"
#include "elements/shells/joint_flexibility.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr std::string_view kReturnTransformedData = "**Return Transformed Data**";

}  // namespace

void SHELL(std::int32_t* iwa, double* rwa, std::string_view instr, int iel, int, int,
           double* vec, const double*, int lpu, int& ierr) {
  if (!instruction_is(instr, kReturnTransformedData)) {
    unit_write_line(lpu, "** UNKNOWN INSTRUCTION: **");
    unit_write_line(lpu, instr);
    return;
  }
  std::int32_t err = 0;
  const auto ints = [&](std::string_view name) -> std::int32_t* {
    // ARGTIP gives a 1-based position, so position 1 is iwa itself and anything below 1 becomes a
    // null pointer.
    const std::int32_t pos = ARGTIP(iwa, name, 0, err);
    return pos > 0 ? iwa + (pos - 1) : nullptr;
  };
  const auto reals = [&](std::string_view name) -> double* {
    const std::int32_t pos = ARGTIP(iwa, name, 0, err);
    return pos > 0 ? rwa + (pos - 1) : nullptr;
  };
  const ModelSizes& s = sizcom();
  // SHEL02 gets a status of its own starting at 0, so an ierr already nonzero on entry is not
  // taken for its failure.
  int st = 0;
  SHEL02(s.NNP, s.NEL, iel, s.NSHELL, ints("MPESEL"), ints("MPMNPC"), ints("MNPC"),
         ints("MSHPAR"), reals("TCOORD"), reals("ESKEL"), vec, ints("MCHELM"), ints("MNT"),
         reals("TROT"), reals("U"), lpu, st);
  if (st != 0) {
    unit_write_line(lpu, "*** ERROR IN SHELL  ***");
    unit_write_line(lpu, " TULLIATTENMEI OG DEI SANN");
    unit_write_line(lpu, " OPPI LIA");
    ierr -= 1;
  }
}

}  // namespace zanto
