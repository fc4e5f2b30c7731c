// End banners of an analysis (see end_banners.h).
#include "driver/end_banners.h"

#include <string>

#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/units.h"

namespace zanto {

namespace {

void empty_lines_end_banners(int unit, int count) {
  for (int k = 0; k < count; ++k) unit_write_line(unit, "");
}

}  // namespace

void completion_banner(int lpu, int lto, std::string_view text, int length) {
  std::string line = "  ========    ";
  if (length > 0) line += text.substr(0, static_cast<std::size_t>(length));
  line += "    A N A L Y S I S";
  line += "    C O M P L E T E D    ========";
  for (int unit : {lpu, lto}) {
    empty_lines_end_banners(unit, 3);
    unit_write_line(unit, line);
  }
}

void fracture_banner(int lpu, int lto) {
  const std::string line = std::string("  ") + "            F R A C T U R E             " +
                            "    F A I L U R E                ";
  unit_write_line(lpu, line);
  unit_write_line(lto, line);
}

void unable_to_solve_banner(int lpu) {
  empty_lines_end_banners(lpu, 3);
  unit_write_line(lpu, std::string(" **   U N A B L E   T O   S O L V E   ") +
                           "E Q U A T I O N S   **");
}

void collapse_negative_energy_banner(int lpu) {
  empty_lines_end_banners(lpu, 3);
  unit_write_line(lpu, std::string(" **   C O L L A P S E  -  N E G A ") +
                           "T I V E   E N E R G Y   I N C R E M E N T   **");
}

void collapse_not_positive_definite_banner(int lpu) {
  empty_lines_end_banners(lpu, 3);
  unit_write_line(lpu, std::string(" **   C O L L A P S E   -   N O N   ") +
                           "P O S .   D E F .   E Q U A T I O N S   **");
}

void invalid_vector_banner(int lpu, std::string_view name) {
  empty_lines_end_banners(lpu, 2);
  unit_write_line(lpu, "     *** ERROR IN  " + pad_to(name, 11) + "***");
  empty_lines_end_banners(lpu, 2);
}

void step_limit_message(int lpu, int mxstep, int itotst) {
  unit_write_line(lpu, "");
  unit_write_line(lpu, "     Maximum number of steps is exceeded ");
  unit_write_line(lpu, Edit("     Max number of steps  : ").i(mxstep, 10).str());
  unit_write_line(lpu, Edit("     Number of steps run  : ").i(itotst, 10).str());
  unit_write_line(lpu, "     Expand max-step by the option *CMAXSTEP* ");
}

}  // namespace zanto
