// Decks with one record damaged as a typing error would damage it, each run
// end to end by the built program from a working deck of the fixtures: the
// run is refused, or ends with a failure status, and its print file names
// the record and the reason. None crashes, and none prints a result that is
// not a number and still ends with status 0.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/results_file_reader.h"
#include "support/test_paths.h"
#include "support/file_contents.h"

namespace {

std::string damaged_fixture(const std::string& name) {
  return std::string(ZANTO_FIXTURES) + "/" + name;
}

std::string deck_text(const std::string& path) {
  std::ifstream in(path);
  return zanto::test::stream_contents(in);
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
    bool in_control = false;  // the damaged record stands in the control file
  };

  // Runs the damaged deck: a status other than 0, the lines in the print
  // file, and no completed analysis.
  void expect_refused(const Damage& d) {
    SCOPED_TRACE(d.what);
    const std::string& file = d.in_control ? d.control : d.structure;
    std::string deck = deck_text(damaged_fixture(file + ".fem"));
    const std::size_t at = deck.find(d.record);
    ASSERT_NE(at, std::string::npos) << d.record;
    deck.replace(at, d.record.size(), d.damaged);
    const std::string name = d.in_control ? "damaged_control" : "damaged_structure";
    std::ofstream(dir_ / (name + ".fem")) << deck;
    const std::string control = d.in_control ? name : damaged_fixture(d.control);
    const std::string structure = d.in_control ? damaged_fixture(d.structure) : name;
    const zanto::ProgramRun r = run("4", control + "\n" + structure + "\n\nrun\n");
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
                     "   of load case                     :          1\n"
                     "      in line      22 of file damaged_structure.fem"}});
  }
}

// A spudcan material whose values would make the footing's capacity or
// stiffness infinite or not a number (the capacity divides by tan of the
// friction angle and raises e to it; the stiffness divides by 1 - nu): the
// record is refused, naming the material, the value and its place. Both
// records of the footing's material are checked, each at its own places.
TEST_F(DamagedDeckRuns, SpudcanMaterialOutOfRangeIsRefused) {
  const std::string spudmat =
      "SPUDMAT 2 1  1.0E+07 5.0 90.0 1.0E+07 1.0E+07 1.0E+07 0.3 30.0 0.0 1.0E+04";
  const auto with = [](std::string v4, std::string v5, std::string v9, std::string v10) {
    return "SPUDMAT 2 1  1.0E+07 " + v4 + " " + v5 + " 1.0E+07 1.0E+07 1.0E+07 " + v9 + " " +
           v10 + " 0.0 1.0E+04";
  };
  struct Case {
    std::string what, damaged, line;
  };
  const std::vector<Case> cases = {
      {"friction angle 0", with("5.0", "90.0", "0.3", "0.0"),
       "   FRICTION ANGLE IS NOT IN (0, 90) (value 10) =   0.0000E+00"},
      {"friction angle 1E308", with("5.0", "90.0", "0.3", "1E308"),
       "   VALUE IS NOT A NUMBER OR TOO LARGE (value 10) =   1.0000+308"},
      {"friction angle 90", with("5.0", "90.0", "0.3", "90.0"),
       "   FRICTION ANGLE IS NOT IN (0, 90) (value 10) =   9.0000E+01"},
      {"total radius 0", with("0.0", "90.0", "0.3", "30.0"),
       "   TOTAL RADIUS IS NEGATIVE OR ZERO (value  4) =   0.0000E+00"},
      {"apex angle 0", with("5.0", "0.0", "0.3", "30.0"),
       "   APEX ANGLE IS NOT IN (0, 90] (value  5) =   0.0000E+00"},
      {"Poisson's number 1", with("5.0", "90.0", "1.0", "30.0"),
       "   POISSONS NUMBER IS NOT IN (-1, 0.5) (value  9) =   1.0000E+00"},
  };
  for (const Case& c : cases) {
    expect_refused({c.what, "spudcan/leg_control", "spudcan/leg_structure", spudmat, c.damaged,
                    {" * ERROR   IN ROUTINE ZANMAT - ERROR IN SPUDMAT INPUT :",
                     "   Material number                      :          2", c.line},
                    true});
  }
  // The older record of the same material: the friction angle is its
  // value 5.
  expect_refused({"MSPUD friction angle 0", "spudcan/leg_control", "spudcan/leg_structure",
                  spudmat + " 1.0 0.3 1.4 0",
                  "MSPUD 2 5.0 90.0 1.0E+04 0.0 0.0 0.3 1.0E+07 1.0E+07 1.0E+07 1.0E+07",
                  {" * ERROR   IN ROUTINE ZANMAT - ERROR IN MSPUD INPUT :",
                   "   FRICTION ANGLE IS NOT IN (0, 90) (value  5) =   0.0000E+00"},
                  true});
}

// An iteration count beyond the integer range is refused at the record
// (CITER, LITER), not clipped to the smallest integer (whose magnitude
// overflows).
TEST_F(DamagedDeckRuns, IterationCountBeyondTheIntegerRangeIsRefused) {
  for (const std::string count : {"-1E308", "1E308", "3E9"}) {
    expect_refused({count, "spudcan/leg_control", "spudcan/leg_structure", "CITER   0.0 -2.0 20",
                    "CITER   0.0 -2.0 " + count,
                    {"Illegal ITMAX-value", "*** ERROR IN PROITR ***"},
                    true});
    // The other iteration record gives the count as its first value.
    expect_refused({"LITER " + count, "spudcan/leg_control", "spudcan/leg_structure",
                    "CITER   0.0 -2.0 20", "LITER   " + count,
                    {"Illegal ITMAX-value", "*** ERROR IN PROITR ***"},
                    true});
  }
}

// A refused value of the eigenvalue parameters or of the control nodes is
// named with its record and the line of the control file it was read from.
TEST_F(DamagedDeckRuns, EigenvalueAndControlNodeValuesNameTheirRecord) {
  struct Case {
    std::string extra;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"EIGENVAL -3 3",
       {"Illegal eigenvalue metod", "   Parameter   3 of EIGENVAL     :  3.000000E+00",
        " Given under identificator =  EIGENVAL", "      in line"}},
      {"EIGENVAL -2 0",
       {"Illegal no of eigenvalues", "   Parameter   2 of EIGENVAL     :  0.000000E+00",
        " Given under identificator =  EIGENVAL", "      in line"}},
      {"CNODES 987654 1 1.0",
       {"Illegal CNODE node-number", "    987654",
        " Given under identificator =  CNODES  ", "      in line"}},
  };
  for (const Case& c : cases) {
    expect_refused({c.extra, "spudcan/leg_control", "spudcan/leg_structure", "CITER   0.0 -2.0 20",
                    "CITER   0.0 -2.0 20\n" + c.extra, c.lines, true});
  }
}

// A time-period record whose time step is not positive, or beyond its end
// time (1E308 made the load level 1E308 and the stiffness parameter not a
// number), or whose end time is beyond any time: refused at the record.
TEST_F(DamagedDeckRuns, TimePeriodOutOfRangeIsRefused) {
  struct Case {
    std::string damaged, line;
  };
  const std::vector<Case> cases = {
      {"STATIC  1.0  1E308  1.0", "   Illegal time step            :   1.0000+308"},
      {"STATIC  1.0  0.0  1.0", "   Illegal time step            :   0.0000E+00"},
      {"STATIC  1.0  -1.0  1.0", "   Illegal time step            :  -1.0000E+00"},
      {"STATIC  1E308  1.0  1.0", "   Illegal end time             :   1.0000+308"},
  };
  for (const Case& c : cases) {
    expect_refused({c.damaged, "waves/cylinder_control", "waves/cylinder_structure",
                    "STATIC  1.0  1.0  1.0", c.damaged,
                    {"*** ERROR IN PROCUS ***", "   Error during read of *STATIC  *", c.line},
                    true});
  }
}

// A spectral wave record whose wave height is not positive (a negative
// one printed infinite amplitudes; none divided 0 by 0 in a print line) or
// whose shortest period is none (its frequency infinite): refused at the
// record, with the value.
TEST_F(DamagedDeckRuns, SpectralWaveOutOfRangeIsRefused) {
  const std::string record = "WAVEDATA 1  8  3.0   8.0   0.0  0.0  0.0  200.0  0   20 2 5.0 10.0";
  const auto with = [](std::string height, std::string shortest) {
    return "WAVEDATA 1  8  " + height + "   8.0   0.0  0.0  0.0  200.0  0   20 2 " + shortest +
           " 10.0";
  };
  struct Case {
    std::string damaged, line;
  };
  const std::vector<Case> cases = {
      {with("-1E308", "5.0"), "*** Illegal wave height Hs:  -1.0000+308"},
      {with("0.0", "5.0"), "*** Illegal wave height Hs:   0.0000E+00"},
      {with("3.0", "1E-300"), "*** Illegal T_Min         :   1.0000-300"},
      {with("3.0", "0.0"), "*** Illegal T_Min         :   0.0000E+00"},
  };
  for (const Case& c : cases) {
    expect_refused({c.damaged, "waves/spectral_tube_crest_control",
                    "waves/jonswap_tube_structure", record, c.damaged,
                    {"*** ERROR IN LOAI08a ***", c.line, "   Error during read of *WAVEDATA*"}});
  }
}

// An API soil record with a value beyond any number (the residual
// skin-friction ratio 1E308 made the axial curves infinite), a clay without
// shear strength or a sand whose friction angle has no tangent: refused at
// the record, naming the material and the value.
TEST_F(DamagedDeckRuns, ApiSoilOutOfRangeIsRefused) {
  const std::string clay = "API_SOIL 21   1 1 8000.0 1  30.0E3 0.01 0.5 1.0";
  const std::string sand = "API_SOIL 21   3 1 10000.0 1  30.0 25.0 0.0 10.0E6";
  struct Case {
    std::string deck, record, damaged, line;
  };
  const std::vector<Case> cases = {
      {"axial_plateau", clay, "API_SOIL 21   1 1 8000.0 1  30.0E3 0.01 0.5 1E308",
       "   Value is not a number or too large (value  9) =   1.0000+308"},
      {"axial_plateau", clay, "API_SOIL 21   1 1 8000.0 1  0.0 0.01 0.5 1.0",
       "   Undrained shear strength Su is not positive (value  6) =   0.0000E+00"},
      {"axial_plateau", clay, "API_SOIL 21   1 1 8000.0 1  30.0E3 -0.01 0.5 1.0",
       "   Strain eps50 is not positive (value  7) =  -1.0000E-02"},
      {"lateral_sand_plateau", sand, "API_SOIL 21   3 1 10000.0 1  90.0 25.0 0.0 10.0E6",
       "   Friction angle is not in (0, 90) (value  6) =   9.0000E+01"},
  };
  for (const Case& c : cases) {
    expect_refused({c.damaged, "piles/" + c.deck + "_control", "piles/" + c.deck + "_structure",
                    c.record, c.damaged,
                    {"*** ERROR IN PROPIL ***", "   Error during read of *API_SOIL*",
                     "   Material ID                   :         21", c.line}});
  }
}

// The element-temperature record without element numbers loads every
// element, as the record that names them does; neither is refused for want
// of room in the load list. The cantilever deck (a tip load, its own
// weight; one element of length L) with a thermal expansion coefficient
// alpha and a mean temperature T (the first of the three values; the other
// two are differences across the section, which bend the member) moves its
// free end along the axis by the free thermal expansion
//   alpha T L = 1.2e-5 * 400 * 10 = 0.048,
// the chord of that length turned by the tip's deflection w (the tip load
// and the weight bend it across the axis; w ~ 0.04 as the modulus falls
// with the temperature): the tip lies at sqrt((L + alpha T L)^2 - w^2)
// along X. The record with differences across the section as well
// completes too.
TEST_F(DamagedDeckRuns, TemperatureOfEveryElementIsApplied) {
  const double alpha = 1.2e-5, temperature = 400.0, length = 10.0;
  const std::string base = damaged_fixture("beam_frames/cantilever");
  std::string deck = deck_text(base + "_structure.fem");
  const std::string material = "MISOIEP  1    2.1E+11  0.3  3.55E+08  7850.0";
  const std::size_t at = deck.find(material);
  ASSERT_NE(at, std::string::npos);
  deck.replace(at, material.size(), material + "  1.2E-05");
  struct Case {
    std::string record;
    bool uniform;  // the same temperature across the section
  };
  const std::vector<Case> cases = {{"ELEMTEMP 1 1 400 0 0", true},
                                   {"ELEMTEMP 1 1 400 0 0 1", true},
                                   {"ELEMTEMP 1 1 400 400 400", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    std::ofstream(dir_ / "heated_structure.fem") << deck << c.record << "\n";
    const zanto::ProgramRun r = run("4", base + "_control\nheated_structure\n\nrun\n");
    ASSERT_EQ(r.status, 0) << r.terminal << r.print_file;
    EXPECT_NE(r.print_file.find("C O M P L E T E D"), std::string::npos);
    if (!c.uniform) continue;
    using namespace zanto::results_reader;
    const ResultsFile f(dir_ / "run.raf");
    const Register reg(f);
    ASSERT_TRUE(reg.readable());
    const int tip = internal_node(f, reg, 2);
    ASSERT_GT(tip, 0);
    const std::vector<double> u = stored_reals(f, reg.slot("U", stored_rows(f, reg).rows));
    ASSERT_GE(u.size(), static_cast<std::size_t>(6 * tip));
    const double w = u[static_cast<std::size_t>(6 * (tip - 1) + 2)];
    const double chord = length + alpha * temperature * length;
    const double expected = std::sqrt(chord * chord - w * w) - length;
    EXPECT_NEAR(u[static_cast<std::size_t>(6 * (tip - 1))], expected, 1e-3 * expected);
  }
}

}  // namespace
