// The output questions of a step: whether its results go to an output named
// by an instruction (SCySto), and whether the step lies on the interval held
// in a named integer parameter (INCCHK). Both work every answer out afresh
// from the parameter store MSTRU and the step state.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "base/process_records.h"
#include "data/named_parameters.h"
#include "input/small_utilities.h"
#include "platform/fixed_text.h"
#include "platform/units.h"
#include "print/step_results.h"

namespace zanto {

namespace {

// SCySto asks INCCHK with these two values so that neither the step that
// reaches the maximum load level nor the last step of an entry qualifies of
// itself.
constexpr int kNoScalingCode = 0;
constexpr int kNoEntryLength = 99999999;

}  // namespace

int SCySto(std::int32_t* mstru, std::string_view instruction, int lpu, int& ierr) {
  int err = 0;
  const int newlty = GTSTRU(mstru, "NEWLTY", lpu, err);
  const int istfil = GTSTRU(mstru, "ISTFIL", lpu, err);
  const int isttrm = GTSTRU(mstru, "ISTTRM", lpu, err);
  if (err != 0) {
    unit_write_line(lpu, "");
    unit_write_line(lpu, "  *** ERROR IN SCySto ***");
    ierr -= 1;
    return 0;
  }
  if (newlty == 0) return 1;

  // The instruction's first 4 (File) or 7 characters, case-sensitive.
  const std::string head = pad_to(instruction.substr(0, 7), 7);
  const auto on_interval = [&](std::string_view name) {
    if (istfil != 1) return 0;
    return INCCHK(mstru, name, kNoScalingCode, kNoEntryLength) == 1 ? 1 : 0;
  };
  if (head.compare(0, 4, "File") == 0) return istfil == 1 ? 1 : 0;
  if (head == "OutFile") return on_interval("INCPRI");
  if (head == "RafFile") return on_interval("INCRES");
  if (head == "Restart") return on_interval("INCRST");
  if (head == "TermPri") return isttrm == 1 ? 1 : 0;
  unit_write_line(lpu, "");
  unit_write_line(lpu, "  *** Unknown instruction: " + head);
  ierr -= 1;
  return 0;
}

int INCCHK(std::int32_t* mstru, std::string_view name, int ievcod, int steps_of_entry) {
  int err = 0;
  const int inc = GTSTRU(mstru, name, kUnitPrint, err);
  if (err != 0) return -1;
  const int steps_run = GTSTRU(mstru, "ITOTST", kUnitPrint, err);
  if (err != 0) return -1;
  const StepState& s = stpcom();
  int hit = 0;
  STPHIT(inc, hit, s.ICSTEP, s.IESTEP, ievcod, steps_run == 1 ? 1 : 0, steps_of_entry);
  return hit;
}

}  // namespace zanto
