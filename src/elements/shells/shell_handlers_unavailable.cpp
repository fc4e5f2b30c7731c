// Placeholder of the shell element handlers QuadSh and TRISH until the shell
// elements are built. "**Pointers**" succeeds doing nothing (there are no
// positions to refresh, so a model without shells runs); every other
// instruction reports that the handler is not available in this build and
// lowers the status by one, as a failing handler does. Outputs are left
// untouched.
#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "elements/element_handlers.h"
#include "elements/element_instructions.h"

namespace zanto {

namespace {

void serve(std::string_view handler, std::string_view instr, int lpu, int& ierr) {
  if (instruction_is(instr, kInstrPointers)) return;
  std::string text(handler);
  text += " is not available in this build";
  ZANERR(handler, -201, 0, 0, 0.0, 0.0, text, 0, lpu);
  ierr -= 1;
}

}  // namespace

void QuadSh(std::int32_t*, double*, std::string_view instr, int, double*, double*, double*,
            int lpu, int& ierr) {
  serve("QuadSh", instr, lpu, ierr);
}

void TRISH(std::int32_t*, double*, std::string_view instr, int, double*, double*, double*,
           int lpu, int& ierr) {
  serve("TRISH", instr, lpu, ierr);
}

}  // namespace zanto
