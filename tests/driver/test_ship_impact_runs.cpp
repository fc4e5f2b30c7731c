// A ship impact run end to end by the built program on the deck of
// tests/fixtures/impact: a fixed-ended pipe struck sideways at midspan by
// the impact of load case 1, the only load case of combination 1. The
// results file is read back by the test's own reader.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/named_parameters.h"
#include "support/program_run.h"
#include "support/results_file_reader.h"
#include "support/test_paths.h"

namespace {

using i32 = std::int32_t;
using namespace zanto::results_reader;

class ShipImpactRuns : public zanto::ProgramRunTest {
 protected:
  static std::string deck(const std::string& name) {
    return std::string(ZANTO_FIXTURES) + "/impact/" + name;
  }
};

// The impact of load case 1 survives the start of its combination: the run
// completes with the impact switched on, and the impact energies and
// displacements are in the store on the results file. The impact load is
// sized by the rounding rule from the deck's numbers (pipe D = 0.5, t = 0.02,
// fy = 355e6; beams 1 and 2 are one straight member of L = 10 between the
// fixed ends; struck straight across, r = 1):
//   local resistance  fy t^2/4 sqrt((D+t)/t) = 35500 * sqrt(26)   = 181 015
//   plastic modulus   (D^3 - (D-2t)^3)/6     = 0.027664/6         = 0.0046107
//   tenth of the collapse load 0.1 * 8 fy Z / (2 L)                = 65 472
//   the smaller, 6.547e4, rounds (first decimal 5 lies in 3..7) to 6.5e4.
TEST_F(ShipImpactRuns, StruckTubeAbsorbsTheImpactOfLoadCaseOne) {
  const zanto::ProgramRun r =
      run("4", deck("struck_tube_control") + "\n" + deck("struck_tube_structure") + "\n\nrun\n");
  EXPECT_EQ(r.status, 0) << r.terminal;
  EXPECT_NE(r.print_file.find("A N A L Y S I S    C O M P L E T E D"), std::string::npos)
      << r.print_file;
  EXPECT_EQ(r.print_file.find("ERROR IN IMPIEQ"), std::string::npos);

  const ResultsFile f(dir_ / "run.raf");
  ASSERT_TRUE(f.readable());
  const Register reg(f);
  ASSERT_TRUE(reg.readable());

  // Record 0 leads the impact table; load case 1 has record 1.
  const std::vector<double> timpct = stored_reals(f, reg.slot("TIMPCT", 0));
  ASSERT_GE(timpct.size(), 14u);
  EXPECT_NEAR(timpct[7], 6.5e4, 1e-6 * 6.5e4);
  const std::vector<i32> mimpct = f.ints(reg.slot("MIMPCT", 0));
  ASSERT_GE(mimpct.size(), 6u);
  EXPECT_EQ(mimpct[3], 1);
  EXPECT_EQ(mimpct[4], 2);

  const std::vector<i32> mstru = f.ints(reg.slot("MSTRU", 0));
  for (const char* name : {"EngDnt", "EngShp", "RelEnDnt", "RelEnShp", "DispDent", "DispShip"}) {
    int err = 0;
    (void)zanto::GTTSTR(mstru.data(), name, 0, err);
    EXPECT_EQ(err, 0) << name;
  }
  // The combination runs to level 1 with the impact on, the tube elastic:
  // the midspan deflection of a fixed-ended beam under P = 6.5e4 is
  //   P L^3/(192 E I) + P L/(4 G As),  I = pi/64 (D^4 - d^4), As = A/2,
  // and the energy booked for the impact is the work P delta/2 plus the
  // dent energy. Well below the 5000 to absorb, the impact stays on.
  const double pi = 3.14159265358979, e = 2.1e11, g = e / 2.6, p = 6.5e4, len = 10.0;
  const double inertia = pi / 64.0 * (std::pow(0.5, 4) - std::pow(0.46, 4));
  const double shear_area = pi / 4.0 * (0.25 - 0.46 * 0.46) / 2.0;
  const double delta =
      p * std::pow(len, 3) / (192.0 * e * inertia) + p * len / (4.0 * g * shear_area);
  const StoredRows rows = stored_rows(f, reg);
  ASSERT_GE(rows.rows, 2);
  const int mid = internal_node(f, reg, 2);
  ASSERT_GT(mid, 0);
  const std::vector<float> u = f.reals(reg.slot("U", rows.rows));
  ASSERT_GE(u.size(), static_cast<std::size_t>(6 * mid));
  EXPECT_NEAR(-u[static_cast<std::size_t>(6 * (mid - 1) + 2)] / delta, 1.0, 0.02);
  int err = 0;
  const double dent = zanto::GTTSTR(mstru.data(), "EngDnt", 0, err);
  EXPECT_GT(dent, 0.0);
  EXPECT_NEAR(rows.value(rows.rows, 20) / (0.5 * p * delta + dent), 1.0, 0.02);
  // During an impact the level column gives the share of the energy to
  // absorb that is booked.
  EXPECT_NEAR(rows.value(rows.rows, 1) / (rows.value(rows.rows, 20) / 5000.0), 1.0, 1e-4);
  // The line that ends the run gives the last step at that level too (the
  // combination's own load level, 1, is not what the rows hold).
  const std::size_t end = r.terminal.find(" Run ended: ");
  ASSERT_NE(end, std::string::npos) << r.terminal;
  const std::string line = r.terminal.substr(end, r.terminal.find('\n', end) - end);
  const std::size_t at = line.find(", load level ");
  ASSERT_NE(at, std::string::npos) << line;
  const double level = std::stod(line.substr(at + 13));
  EXPECT_NEAR(level / rows.value(rows.rows, 1), 1.0, 1e-4) << line;
}

}  // namespace
