// A prescribed spring deformation, end to end by the built program: node 1
// on two springs to ground (k1, k2 along x), spring 2 stretched by d in a
// static period. The node moves by k2 d / (k1 + k2), the static balance of
// the two springs, at every step in proportion to the load history.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/results_file_reader.h"
#include "support/test_paths.h"

namespace {

using namespace zanto::results_reader;

class SpringDisplacementRuns : public zanto::ProgramRunTest {
 protected:
  static std::string deck(const std::string& name) {
    return std::string(ZANTO_FIXTURES) + "/spring_loads/" + name;
  }
};

TEST_F(SpringDisplacementRuns, NodeBetweenTwoSpringsTakesTheirBalance) {
  const DeckRecords d = read_deck(deck("spring_pair_structure.fem"));
  const double k1 = d.at("SPRIDIAG")[0][1], k2 = d.at("SPRIDIAG")[1][1];
  const double stretch = d.at("SPRIDISP")[0][3];
  // The same four steps of 0.25 to the full deformation in a static period
  // and by load level (CZANTO), each with and without equilibrium
  // iterations; a time history left in a CZANTO deck changes nothing.
  const std::string head = "HEAD    Two springs to ground\n        control\n        test deck\n";
  const std::string period = "STATIC  1.0  0.25  0.25\n";
  const std::string history = "TIMEHIST 1   1   0.0 0.0   1.0 1.0   100.0 1.0\nLOADHIST 1   1\n";
  const std::string level = "CZANTO  1 10 0.1 0.02\n        1  0.25 1.0 10 0.001\n";
  const std::string iterate = "CITER   0.0 -2.0 10 1 1.0E-6\n";
  const std::string tail = "CSAVE   1  1\nCPRINT  1 2 1\nCMAXSTEP 20\n";
  struct Case {
    const char* what;
    std::string control;  // empty: the fixture's own
  };
  const Case cases[] = {
      {"static period", ""},
      {"static period, iterated", head + period + history + iterate + tail},
      {"load level", head + level + tail},
      {"load level, iterated", head + level + iterate + tail},
      {"load level with a history, iterated", head + level + history + iterate + tail},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string control = deck("spring_pair_control");
    if (!c.control.empty()) {
      std::ofstream(dir_ / "control.fem") << c.control;
      control = (dir_ / "control").string();
    }
    const zanto::ProgramRun r =
        run("4", control + "\n" + deck("spring_pair_structure") + "\n\nrun\n");
    ASSERT_EQ(r.status, 0) << r.terminal << r.print_file;
    const ResultsFile f(dir_ / "run.raf");
    const Register reg(f);
    ASSERT_TRUE(f.readable() && reg.readable());
    const StoredRows rows = stored_rows(f, reg);
    ASSERT_EQ(rows.rows, 4);
    const int node = internal_node(f, reg, 1);
    for (int row = 1; row <= rows.rows; ++row) {
      const double level = 0.25 * row;
      const std::vector<float> u = f.reals(reg.slot("U", row));
      EXPECT_NEAR(u[6 * (node - 1)], level * k2 * stretch / (k1 + k2), 1e-5 * stretch) << row;
    }
  }
}

// The deformation's spring forces are the load case's whole nodal vector:
// a nodal load given in the same load case would be lost under them, so the
// case is refused with its number and the run ends as an input error.
TEST_F(SpringDisplacementRuns, NodalLoadBesideASpringDeformationIsRefused) {
  std::ifstream in(deck("spring_pair_structure.fem"));
  std::stringstream text;
  text << in.rdbuf();
  std::ofstream(dir_ / "mixed_structure.fem")
      << text.str() << "NODELOAD 1    1   4.0E+03  0.0  0.0\n";
  const zanto::ProgramRun r =
      run("4", deck("spring_pair_control") + "\n" + (dir_ / "mixed_structure").string() +
                   "\n\nrun\n");
  EXPECT_EQ(r.status, 56) << r.terminal;
  EXPECT_NE(r.print_file.find("Load case 1 holds nodal loads beside its spring deformations"),
            std::string::npos)
      << r.print_file;
}

}  // namespace
