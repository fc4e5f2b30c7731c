// Tubes under internal pressure run end to end by the built program: the
// stub deck of tests/fixtures/pressure_tubes (a tube pulled along its axis
// while the pressure inside grows with the same load level), under each
// formula of the tube's pressure, against the thin-wall tube of a
// strength-of-materials text. The results file is read back by the test's
// own reader.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/results_file_reader.h"
#include "support/test_paths.h"

namespace {

namespace fs = std::filesystem;
using namespace zanto::results_reader;

class TubePressureRuns : public zanto::ProgramRunTest {
 protected:
  static std::string fixture(const std::string& name) {
    return std::string(ZANTO_FIXTURES) + "/pressure_tubes/" + name;
  }
  // Runs the stub with the fixture's control file and `extra` lines added to
  // it, result prefix "run".
  zanto::ProgramRun run_stub(const std::string& extra) {
    std::ifstream in(fixture("stub_control.fem"));
    std::ostringstream text;
    text << in.rdbuf() << extra;
    std::ofstream(dir_ / "stub_control.fem") << text.str();
    return run("4", (dir_ / "stub_control").string() + "\n" + fixture("stub_structure") +
                        "\n\nrun\n");
  }
};

// The stub's stretch per load level under each pressure formula. The tube
// (outer diameter D, wall t, inner diameter Di = D - 2t, wall area A) holds
// the internal pressure p; its hoop stress by the thin-wall (Barlow) formula
// on the inner diameter is sh = p Di / (2t), and its axial strain under an
// axial wall stress sa is (sa - nu sh) / E (Hooke's law in two axes,
// Timoshenko, Strength of Materials, 1955, the thin cylinder). A tube whose
// ends are restrained along its axis (formula 1, and 11 with its yield
// stress reduced as well) carries only the pull N: sa = N / A. A tube with
// closed ends (formulas 2 and 12) carries the end caps as well: sa = (N +
// p pi Di^2 / 4) / A. Pressure and pull grow with the load level, so the
// stretch at every stored step is the level times (sa - nu sh) L / E of the
// deck's own numbers. Before this was mended, any pressure on a tube
// stopped the first stiffness assembly with "SECTION RECORD POSITION
// OUTSIDE THE ELEMENT RECORD". The tolerance, 1e-3, is the order of the
// stub's largest strain (the program follows the changing length, the
// small-strain formula does not); the end caps change the stretch by 40 %,
// the Poisson term by 20 %.
TEST_F(TubePressureRuns, PressurisedStubStretchesLikeTheThinWallTubeUnderEachFormula) {
  const DeckRecords d = read_deck(fixture("stub_structure.fem"));
  const auto& nodes = d.at("NODE");
  const double length = std::abs(nodes[1][1] - nodes[0][1]);
  const double e = d.at("MISOIEP")[0][1], nu = d.at("MISOIEP")[0][2];
  const double outer = d.at("PIPE")[0][1], t = d.at("PIPE")[0][2];
  const double inner = outer - 2.0 * t;
  const double pi = std::numbers::pi;
  const double area = pi / 4.0 * (outer * outer - inner * inner);
  const double pull = d.at("NODELOAD")[0][2];
  const double p = d.at("BELPRESS")[0][1];
  const double hoop = p * inner / (2.0 * t);
  const double caps = p * pi * inner * inner / 4.0;

  struct Case {
    const char* extra;
    bool closed;
  };
  const Case cases[] = {{"", false},
                        {"PRESSDAT 1\n", false},
                        {"PRESSDAT 2\n", true},
                        {"PRESSDAT 11\n", false},
                        {"PRESSDAT 12\n", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extra[0] == '\0' ? "no PRESSDAT" : c.extra);
    const zanto::ProgramRun r = run_stub(c.extra);
    EXPECT_EQ(r.status, 0) << r.terminal;
    EXPECT_EQ(r.print_file.find("*** ERROR"), std::string::npos) << r.print_file;
    const double axial = (pull + (c.closed ? caps : 0.0)) / area;
    const double per_level = (axial - nu * hoop) * length / e;

    const ResultsFile f(dir_ / "run.raf");
    ASSERT_TRUE(f.readable());
    const Register reg(f);
    ASSERT_TRUE(reg.readable());
    const StoredRows rows = stored_rows(f, reg);
    ASSERT_GE(rows.rows, 8);
    const int tip = internal_node(f, reg, 2);
    ASSERT_GT(tip, 0);
    for (int row = 1; row <= rows.rows; ++row) {
      const double level = rows.value(row, 1);
      const std::vector<float> u = f.reals(reg.slot("U", row));
      ASSERT_GE(u.size(), static_cast<std::size_t>(6 * tip)) << row;
      EXPECT_NEAR(u[6 * (tip - 1)] / (level * per_level), 1.0, 1e-3) << "row " << row;
    }
    EXPECT_NEAR(rows.value(rows.rows, 1), 4.0, 1e-3);
    fs::remove(dir_ / "run.raf");
  }
}

}  // namespace
