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

// "load level <level> at step <row>, control displacement <control>" and the
// reserve load factor.
std::string peak_values(const CombinationPeak& p, bool rlf) {
  std::string text = "load level" + edit_e(p.level, 12, 4) + " at step" + edit_i(p.step, 6) +
                     ", control displacement" + edit_e(p.control, 12, 4);
  if (rlf) text += ", reserve load factor" + edit_e(p.reserve, 12, 4);
  return text;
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

std::vector<std::string> run_ended_lines(std::string_view reason, int last, double level,
                                         const std::vector<CombinationPeak>& peaks, bool rlf,
                                         std::string_view level_name, int combination) {
  std::vector<std::string> lines;
  const bool several = peaks.size() > 1;
  if (several) {
    for (std::size_t k = 0; k + 1 < peaks.size(); ++k) {
      lines.push_back(" Peak of load combination" + edit_i(peaks[k].combination, 4) + ": " +
                      peak_values(peaks[k], rlf));
    }
  }
  std::string line = " Run ended: " + std::string(reason) + "; last step" + edit_i(last, 6) +
                     (combination > 0 ? " of combination" + edit_i(combination, 4) : "") + ", " +
                     std::string(level_name) + edit_e(level, 12, 4);
  if (!peaks.empty()) {
    line += several ? "; peak of load combination" + edit_i(peaks.back().combination, 4) + ": "
                    : std::string("; peak ");
    line += peak_values(peaks.back(), rlf);
  }
  lines.push_back(line);
  return lines;
}

void stored_step_name(const std::int32_t* mglres, int mxglpr, int rows, int row, int& step,
                      int& combination) {
  step = row;
  combination = 0;
  if (mglres == nullptr || mxglpr < 3 || row < 1 || row > rows) return;
  const std::int32_t* w = mglres + static_cast<std::ptrdiff_t>(row - 1) * mxglpr;
  if (w[1] == 0 && w[2] == 0) return;
  step = w[2];
  combination = w[1];
}

void step_limit_message(int lpu, int mxstep, int itotst) {
  unit_write_line(lpu, "");
  unit_write_line(lpu, "     Maximum number of steps is exceeded ");
  unit_write_line(lpu, Edit("     Max number of steps  : ").i(mxstep, 10).str());
  unit_write_line(lpu, Edit("     Number of steps run  : ").i(itotst, 10).str());
  unit_write_line(lpu, "     Expand max-step by the option *CMAXSTEP* ");
}

}  // namespace zanto
