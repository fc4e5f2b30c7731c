// The summary of the elements whose plastic hinges were restricted during
// the analysis, printed once after the last step.
#include <cstdint>
#include <string>

#include "base/views.h"
#include "platform/edit.h"
#include "platform/units.h"
#include "print/end_of_run_reports.h"

namespace zanto {

void PRIHLS(int /*nhinglim*/, int nel, std::int32_t* melhin, std::int32_t* /*mmfail*/,
            std::int32_t* mhinlim, std::int32_t* melex, int lpu, int& /*ierr*/) {
  // After the per-element part of MHINLIM: the count, then the elements.
  const auto list = v1(mhinlim);
  const int count = list(nel + 1);
  if (count < 1) return;
  const std::string indent = edit_x(15);
  for (int k = 0; k < 3; ++k) unit_write_line(lpu, "");
  for (const char* box : {"--------------------------------------------------------",
                          "----     H i n g e     L i m i t a t i o n s        ----",
                          "----             S u m m a r y                      ----",
                          "----                  o f                           ----",
                          "----     R e s t r i c t e d   H i n g e s          ----",
                          "--------------------------------------------------------"}) {
    unit_write_line(lpu, indent + box);
  }
  unit_write_line(lpu, "");
  unit_write_line(lpu, edit_x(20) + " Element        Hing1       Hing2      HingMid  ");
  const auto hinge = m1(melhin, 3);
  const auto ext = v1(melex);
  for (int k = 1; k <= count; ++k) {
    const int el = list(nel + 1 + k);
    if (el <= 0) continue;
    Edit line(indent);
    line.i(ext(el), 12).i(hinge(1, el), 12).i(hinge(2, el), 12).i(hinge(3, el), 12);
    unit_write_line(lpu, line);
  }
}

}  // namespace zanto
