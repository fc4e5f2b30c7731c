// Decks with one record damaged as a typing error would damage it, each run
// end to end by the built program from a working deck of the fixtures: the
// run is refused, or ends with a failure status, and its print file names
// the record and the reason. None crashes, and none prints a result that is
// not a number and still ends with status 0.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/test_paths.h"

namespace {

std::string damaged_fixture(const std::string& name) {
  return std::string(ZANTO_FIXTURES) + "/" + name;
}

std::string deck_text(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DamagedDeckRuns : public zanto::ProgramRunTest {
 protected:
  struct Damage {
    std::string what;
    std::string control;    // fixture path of the control file, without .fem
    std::string structure;  // fixture path of the structure file, without .fem
    std::string record;     // the text of the working deck that is damaged
    std::string damaged;    // what stands there instead
    std::vector<std::string> lines;  // in the print file
  };

  // Runs the damaged deck: a status other than 0, the lines in the print
  // file, and no completed analysis.
  void expect_refused(const Damage& d) {
    SCOPED_TRACE(d.what);
    std::string deck = deck_text(damaged_fixture(d.structure + ".fem"));
    const std::size_t at = deck.find(d.record);
    ASSERT_NE(at, std::string::npos) << d.record;
    deck.replace(at, d.record.size(), d.damaged);
    std::ofstream(dir_ / "damaged_structure.fem") << deck;
    const zanto::ProgramRun r =
        run("4", damaged_fixture(d.control) + "\ndamaged_structure\n\nrun\n");
    EXPECT_NE(r.status, 0) << r.terminal;
    EXPECT_LT(r.status, 128) << "killed by a signal\n" << r.terminal;
    for (const std::string& line : d.lines)
      EXPECT_NE(r.print_file.find(line), std::string::npos) << line << "\n" << r.print_file;
    EXPECT_EQ(r.print_file.find("C O M P L E T E D"), std::string::npos);
  }
};

// An irregular-wave record whose count of its own values (itself, the
// number of time steps and the time step at least) is none, negative or
// rounds to none: refused at the record, not a crash on an empty list.
TEST_F(DamagedDeckRuns, IrregularWaveWithoutItsValuesIsRefused) {
  for (const std::string count : {"0", "-1", "1E-300", "2"}) {
    expect_refused({count, "waves/irregular_tube_control", "waves/irregular_tube_structure",
                    "0.0  50.0  0  6  256", "0.0  50.0  0  " + count + "  256",
                    {"Irregular wave: count of its values (3 to 6):",
                     "   Error during read of *WAVEDATA*",
                     "   of load case                     :          1"}});
  }
}

}  // namespace
