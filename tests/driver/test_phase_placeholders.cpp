// The phases of subsystems not built yet: each one the main routine calls
// reports that it is not available in this build and fails, on the unit it
// is given (the print file or the terminal when it has none), and leaves its
// outputs alone. The routines without a status give their neutral answer and
// print nothing. The "convert" mode prints its box and returns 1.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/dynamics/eigen_analyses.h"
#include "analysis/nonlinear/damage_control.h"
#include "analysis/nonlinear/element_update_dispatch.h"
#include "analysis/nonlinear/event_record.h"
#include "analysis/nonlinear/impact_event_log.h"
#include "analysis/nonlinear/increment_updates.h"
#include "analysis/nonlinear/iteration_control.h"
#include "analysis/nonlinear/load_step_setup.h"
#include "analysis/nonlinear/time_controls.h"
#include "joints/joint_classification.h"
#include "loads/accidental/ship_impact.h"
#include "loads/hydro/fluid_structure_coupling.h"
#include "loads/load_combination_services.h"
#include "platform/units.h"
#include "results/global_results.h"
#include "results/structure_storage.h"
#include "support/terminal_capture.h"
#include "tools/side_modes.h"

namespace zanto {
namespace {

using Lines = std::vector<std::string>;

constexpr int kGivenUnit = 47;  // the print unit handed to a routine
constexpr int kPrintFile = kUnitPrint;  // the print file of routines without a unit argument

// Lines of a text file, and the file removed.
Lines read_and_remove(const std::string& path) {
  Lines lines;
  {
    std::ifstream in(path);
    for (std::string s; std::getline(in, s);) lines.push_back(s);
  }
  file_delete(path);
  return lines;
}

Lines split_lines(const std::string& text) {
  Lines lines;
  std::string cur;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

// What one call printed on the given unit, the print file and the terminal.
struct Printed {
  Lines given, print_file, terminal;
};

class PhasePlaceholders : public TerminalTest {
 protected:
  // Runs call with the given unit and the print file opened on temporary
  // files, and collects what went to each unit.
  Printed run(const std::function<void(int)>& call) {
    static int serial = 0;
    const std::string base = ::testing::TempDir() + "zanto_phase_placeholders_" +
                             std::to_string(::getpid()) + "_" + std::to_string(++serial);
    OpenSpec given;
    given.file = base + "_given.txt";
    OpenSpec print;
    print.file = base + "_print.txt";
    EXPECT_EQ(unit_open(kGivenUnit, given), 0);
    EXPECT_EQ(unit_open(kPrintFile, print), 0);
    call(kGivenUnit);
    unit_close(kGivenUnit);
    unit_close(kPrintFile);
    Printed p;
    p.given = read_and_remove(given.file);
    p.print_file = read_and_remove(print.file);
    p.terminal = split_lines(printed());
    return p;
  }
};

// Routines that cannot fail give their neutral answer, change nothing and
// print nothing.
TEST_F(PhasePlaceholders, RoutinesThatCannotFailGiveTheNeutralAnswer) {
  double ctl = 0.0;
  const Printed p = run([&](int) { ctl = CTLDSP(0, nullptr, nullptr, nullptr, 0.125); });
  EXPECT_EQ(p.given, Lines{});
  EXPECT_EQ(p.print_file, Lines{});
  EXPECT_EQ(p.terminal, Lines{});
  EXPECT_EQ(ctl, 0.125);
}

// The side modes: "convert" prints its box and returns 1 whatever the work
// array; "dynres" and "soil" run their dialogues: a prefix without a ".dyn"
// file ends "dynres" with -1, a blank TERVOL file name ends "soil" with 0.
TEST_F(PhasePlaceholders, SideModes) {
  std::vector<std::int32_t> iwa(4, 0);
  EXPECT_EQ(MRLCON(iwa.data(), reinterpret_cast<double*>(iwa.data()), 4), 1);
  EXPECT_EQ(printed(),
            " -----------------------------------------------\n"
            " --              Empty Program.               --\n"
            " -----------------------------------------------\n");
  EXPECT_EQ(MRLCON(nullptr, nullptr, 0), 1);
  EXPECT_EQ(split_lines(printed()).size(), 3u);


  struct Mode {
    std::string answers;
    std::function<int()> run;
    int status;
    std::string last_line;
  } modes[] = {
      {"no_such_dynres_prefix\n",
       [&] { return DynRes_Menu(iwa.data(), reinterpret_cast<double*>(iwa.data()), 4); }, -1,
       "  *** ERROR IN DYNRES2   ***"},
      {"\n\n", [] { return SoilConv00(); }, 0, " Give TERVOL data file         : "},
  };
  for (const Mode& m : modes) {
    std::istringstream answers(m.answers);
    std::ostringstream terminal;
    set_terminal_streams(&answers, &terminal);
    const int status = m.run();
    unit_flush(kUnitTerminalOut);
    set_terminal_streams(nullptr, nullptr);
    EXPECT_EQ(status, m.status) << m.answers;
    const Lines lines = split_lines(terminal.str());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), m.last_line);
  }
}

}  // namespace
}  // namespace zanto
