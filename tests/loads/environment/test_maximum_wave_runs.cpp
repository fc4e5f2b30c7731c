// The built program on a vertical cylinder under an Airy wave with the
// maximum-wave search (tests/fixtures/waves/cylinder_maxwave_*): the
// governing instant against the Morison integral, the generated
// "_wave_load.fem", a static run on that file giving the same base shear,
// and the governing load taken up in steps iterated to equilibrium.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/test_paths.h"

namespace zanto {
namespace {

// Deck data: D 1, depth 30, H 6, T 10, Cd 0.7, Cm 2.0, water 1025, g 9.81.
constexpr double kCylinderPi = 3.14159265358979;

// Largest magnitude of the Morison base shear of the cylinder over one
// period (steps of 0.01 s), by quadrature of drag and inertia from the
// seabed to the surface; above the still-water level the kinematics of the
// still-water level (the continued Airy wave of code 1.0).
double morison_peak_shear() {
  const double g = 9.81, T = 10.0, d = 30.0, a = 3.0, D = 1.0, Cd = 0.7, Cm = 2.0, rho = 1025.0;
  const double w = 2.0 * kCylinderPi / T;
  double k = w * w / g;
  for (int i = 0; i < 100; ++i) {
    const double f = g * k * std::tanh(k * d) - w * w;
    k -= f / (g * std::tanh(k * d) + g * k * d / std::pow(std::cosh(k * d), 2));
  }
  double peak = 0.0;
  for (int s = 0; s < 1000; ++s) {
    const double th = w * 0.01 * s;
    const double eta = a * std::cos(th);
    const int n = 2000;
    const double dz = (eta + d) / n;
    double f = 0.0;
    for (int j = 0; j < n; ++j) {
      const double z = std::min(-d + (j + 0.5) * dz, 0.0);
      const double c = std::cosh(k * (z + d)) / std::sinh(k * d);
      const double u = w * a * c * std::cos(th);
      const double du = w * w * a * c * std::sin(th);
      f += (0.5 * rho * Cd * D * std::abs(u) * u + rho * Cm * kCylinderPi * D * D / 4.0 * du) * dz;
    }
    peak = std::max(peak, std::abs(f));
  }
  return peak;
}

std::string cylinder_file_text(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The X (k 0) or Z (k 2) reaction of the first step ("TOTAL:" line of the
// reaction print).
double first_step_reaction(const std::string& print, int k = 0) {
  const std::size_t at = print.find("   TOTAL:");
  if (at == std::string::npos) return NAN;
  std::istringstream in(print.substr(at + 10));
  double v[3] = {NAN, NAN, NAN};
  in >> v[0] >> v[1] >> v[2];
  return v[k];
}

class MaximumWaveRuns : public ProgramRunTest {
 protected:
  static std::string deck(const char* part) {
    return std::string(ZANTO_FIXTURES) + "/waves/cylinder_maxwave_" + part;
  }
  // The fixture without the lines starting with one of the keywords.
  static std::string without(const std::string& file, std::vector<std::string> keys) {
    std::ifstream in(file);
    std::string line, out;
    while (std::getline(in, line)) {
      bool drop = false;
      for (const std::string& k : keys) drop = drop || line.rfind(k, 0) == 0;
      if (!drop) out += line + "\n";
    }
    return out;
  }
};

TEST_F(MaximumWaveRuns, GoverningWaveLoadWrittenAndReadBack) {
  const ProgramRun r = run("4", deck("control") + "\n" + deck("structure") + "\n\nrun\n");
  ASSERT_EQ(r.status, 0) << r.terminal;
  const std::string file = cylinder_file_text(dir_ / "run_wave_load.fem");
  ASSERT_FALSE(file.empty());
  EXPECT_NE(r.terminal.find(" Writing Wave Load to File :   run_wave_load.fem\n Writing Completed "),
            std::string::npos);

  // The instants 0, 0.25, ..., 10 and the governing row: the first of
  // largest base shear. The terminal says their number before the first.
  EXPECT_NE(r.terminal.find(" Number of search instants :          41\n"
                            " Time    Dir   BaseShear  Overturn_Mom\n"),
            std::string::npos)
      << r.terminal;
  EXPECT_NE(file.find("#           Results from the  41 instants :\n"), std::string::npos);
  std::istringstream rows(file.substr(file.find(" Overturn_Mom\n") + 14));
  double best = 0.0, best_time = -1.0;
  for (int i = 0; i < 41; ++i) {
    std::string hash;
    double t = 0, dir = 0, shear = 0, moment = 0;
    rows >> hash >> t >> dir >> shear >> moment;
    EXPECT_DOUBLE_EQ(t, 0.25 * i);
    if (std::abs(shear) > std::abs(best)) best = shear, best_time = t;
  }
  const std::size_t max_at = file.find("#  Max: ");
  ASSERT_NE(max_at, std::string::npos);
  std::istringstream max_row(file.substr(max_at + 8));
  double t = 0, dir = 0, shear = 0;
  max_row >> t >> dir >> shear;
  EXPECT_EQ(t, best_time);
  EXPECT_EQ(shear, best);
  // The Morison integral of the wave over the cylinder.
  EXPECT_NEAR(shear, morison_peak_shear(), 0.015 * morison_peak_shear());
  EXPECT_NE(file.find(" BEAMLOAD          1         1"), std::string::npos) << file;

  // The analysis applies the governing loads as a static load case: the
  // first step (load level 0.1) carries a tenth of the base shear.
  const double reaction = first_step_reaction(r.print_file);
  EXPECT_NEAR(std::abs(reaction), 0.1 * shear, 0.0015 * shear);

  // Round trip: the same structure with the written loads as load case 1
  // and no wave gives the same reaction.
  std::ofstream(dir_ / "static_structure.fem")
      << without(deck("structure.fem"), {"WAVEDATA", "HYDROPAR", "WAVE_INT"}) << file;
  std::ofstream(dir_ / "static_control.fem") << without(deck("control.fem"), {"MAXWAVE"});
  std::filesystem::rename(dir_ / "run.out", dir_ / "search.out");
  const ProgramRun s = run("4", "static_control\nstatic_structure\n\nrun\n");
  ASSERT_EQ(s.status, 0) << s.terminal;
  EXPECT_EQ(s.terminal.find("Writing Wave Load"), std::string::npos);
  EXPECT_DOUBLE_EQ(first_step_reaction(s.print_file), reaction) << s.print_file;
}

// A MAXWAVE record without values, or with value 1 = 0, is the search with
// the reader's defaults: base shear, steps of 0.5 s up to 40 s (81 instants).
// It used to pass the control input and be refused when the search was set
// up. The governing load is still the Morison peak of the wave (the instants
// 0.5 s apart come within 1 % of it on this 10 s wave).
TEST_F(MaximumWaveRuns, SearchWithTheDefaultsOfABareRecord) {
  const double peak = morison_peak_shear();
  for (const char* record : {"MAXWAVE\n", "MAXWAVE 0\n"}) {
    SCOPED_TRACE(record);
    std::ofstream(dir_ / "bare_control.fem") << without(deck("control.fem"), {"MAXWAVE"}) << record;
    const ProgramRun r = run("4", "bare_control\n" + deck("structure") + "\n\nrun\n");
    ASSERT_EQ(r.status, 0) << r.terminal << r.print_file;
    EXPECT_NE(r.terminal.find(" Number of search instants :          81\n"), std::string::npos)
        << r.terminal;
    EXPECT_NEAR(std::abs(first_step_reaction(r.print_file)), 0.1 * peak, 0.01 * 0.1 * peak);
  }
}

TEST_F(MaximumWaveRuns, ASearchOfMoreInstantsThanItsHistoryHoldsIsRefusedBeforeItStarts) {
  // The history holds NINT(end / step) + 102 rows. Up to 99999 by 0.25 the
  // instants reach (99999 - 0.25) 1.001 + 0.25 = 100099.0 (the factor held
  // in single precision), 400397 of them against 399996 + 102 rows; up to
  // 1E9 (or 1E308, kept as 1E38) more than a history can be booked for.
  struct Case {
    std::string range;
    std::vector<std::string> lines;
  } cases[] = {
      {"0.25  99999",
       {"   Instants of the search          :               400397\n",
        "   Rows of the history             :               400098\n"}},
      {"0.25  1E9", {"   Rows of the history             :            268435455\n"}},
      {"0.25  1E308", {"   Rows of the history             :            268435455\n"}},
  };
  for (const Case& c : cases) {
    std::string control = without(deck("control.fem"), {"MAXWAVE"});
    std::ofstream(dir_ / "long_control.fem") << control << "MAXWAVE 1  " << c.range << "  1\n";
    const ProgramRun r = run("4", "long_control\n" + deck("structure") + "\n\nrun\n");
    EXPECT_EQ(r.status, 255) << c.range << "\n" << r.terminal;
    EXPECT_NE(r.print_file.find("\n*** ERROR IN WAVMAX ***\n"
                                "   Search of the record MAXWAVE: more instants than the history holds\n"),
              std::string::npos)
        << c.range << "\n" << r.print_file;
    for (const std::string& line : c.lines)
      EXPECT_NE(r.print_file.find(line), std::string::npos) << line << r.print_file;
    EXPECT_EQ(r.terminal.find(" Time    Dir   BaseShear"), std::string::npos) << r.terminal;
  }
}

TEST_F(MaximumWaveRuns, AWaveLoadCaseWithoutTheSearchInALoadControlledRunIsReported) {
  // A load-controlled run fills a wave load case only through the search:
  // without MAXWAVE the case carries nothing, and the run must say so, on
  // the print file and the terminal, naming the load case. A run with the
  // search, a time-controlled run of the same wave (the cylinder deck of
  // the wave runs, one static step to t = 1 s) and a load-controlled run of
  // a structure without waves say nothing of it.
  const std::string warning =
      "** WARNING ** Load case       1 has wave or current data\n"
      "   A load-controlled run gives such a load case its loads only through\n"
      "   the maximum-wave search (MAXWAVE): it carries no load in this run.\n";
  std::ofstream(dir_ / "classic_control.fem") << without(deck("control.fem"), {"MAXWAVE"});
  const ProgramRun bare = run("4", "classic_control\n" + deck("structure") + "\n\nrun\n");
  EXPECT_EQ(bare.status, 0) << bare.terminal;
  EXPECT_NE(bare.print_file.find(warning), std::string::npos) << bare.print_file;
  EXPECT_NE(bare.terminal.find(warning), std::string::npos) << bare.terminal;
  EXPECT_EQ(first_step_reaction(bare.print_file), 0.0);

  const ProgramRun searched = run("4", deck("control") + "\n" + deck("structure") + "\n\nrun\n");
  EXPECT_EQ(searched.status, 0) << searched.terminal;
  EXPECT_EQ(searched.print_file.find("has wave or current data"), std::string::npos);

  const std::string waves = std::string(ZANTO_FIXTURES) + "/waves/";
  const ProgramRun timed =
      run("4", waves + "cylinder_control\n" + waves + "cylinder_structure\n\nrun\n");
  EXPECT_EQ(timed.status, 0) << timed.terminal;
  EXPECT_EQ(timed.print_file.find("has wave or current data"), std::string::npos);

  std::ofstream(dir_ / "dry_structure.fem")
      << without(deck("structure.fem"), {"WAVEDATA", "HYDROPAR", "WAVE_INT"})
      << "NODELOAD 1    9   1.0E+03  0.0  0.0\n";
  const ProgramRun dry = run("4", "classic_control\ndry_structure\n\nrun\n");
  EXPECT_EQ(dry.status, 0) << dry.terminal;
  EXPECT_EQ(dry.print_file.find("has wave or current data"), std::string::npos);
}

TEST_F(MaximumWaveRuns, BuoyancySplitOffIntoItsOwnLoadCase) {
  // BUOYANCY 2 1: the buoyancy of the governing instant goes to load case 2
  // and to "_buoy_load.fem"; the wave load case keeps the wave forces only.
  // Load case 3 (1000 N in X at the top) is an extra load case of the
  // search: it joins the wave loads, not the buoyancy.
  std::ofstream(dir_ / "buoy_structure.fem") << cylinder_file_text(deck("structure.fem"))
                                             << "NODELOAD 2    9    0.0  0.0  1.0\n"
                                             << "NODELOAD 3    9    1000.0  0.0  0.0\n"
                                             << "MAXWAVE -2 3\n"
                                             << "BUOYANCY 2 1\n";
  const ProgramRun r = run("4", deck("control") + "\nbuoy_structure\n\nrun\n");
  ASSERT_EQ(r.status, 0) << r.terminal;
  EXPECT_NE(r.terminal.find(" is added to loadcase no:       2\n"), std::string::npos);
  EXPECT_NE(r.terminal.find(" Writing Buoyancy Load to File :   run_buoy_load.fem\n"),
            std::string::npos);
  const std::string buoy = cylinder_file_text(dir_ / "run_buoy_load.fem");
  // A fully submerged element: rho g pi D^2 / 4 = 1025 * 9.81 * 0.785398
  // = 7897.37 N/m upwards.
  EXPECT_NE(buoy.find(" BEAMLOAD          2         3    0.00000E+00    0.00000E+00    7.89737E+03"),
            std::string::npos)
      << buoy;
  EXPECT_EQ(buoy.find("1.00000E+03"), std::string::npos) << buoy;
  const std::string wave = cylinder_file_text(dir_ / "run_wave_load.fem");
  EXPECT_NE(wave.find(" NODELOAD          1         9    1.00000E+03"), std::string::npos) << wave;
  // No vertical load left in the wave load case.
  EXPECT_NEAR(first_step_reaction(r.print_file, 2), 0.0, 1e-6);
  EXPECT_GT(std::abs(first_step_reaction(r.print_file, 0)), 1000.0);
}

TEST_F(MaximumWaveRuns, GoverningWaveTakenUpInIteratedStepsReachesEquilibrium) {
  // Ten steps of a tenth up to the full governing load, each iterated to
  // equilibrium at the default tolerance. The buoyancy goes to load case 2,
  // which the run does not apply: the wave forces alone load the pile.
  std::ofstream(dir_ / "iterated_structure.fem")
      << cylinder_file_text(deck("structure.fem")) << "NODELOAD 2    9    0.0  0.0  0.0\n"
      << "BUOYANCY 2 0\n";
  const ProgramRun r = run("4", deck("iterated_control") + "\niterated_structure\n\nrun\n");
  ASSERT_EQ(r.status, 0) << r.terminal;
  EXPECT_EQ(r.print_file.find("is not in equilibrium"), std::string::npos) << r.print_file;
  // (The tenth step ends at the largest load level, or the history ends
  // with it.)
  EXPECT_TRUE(
      r.print_file.find(" Run ended: the load history is exhausted; last step    10,") !=
          std::string::npos ||
      r.print_file.find(" Run ended: the largest load level of the load history is reached; "
                        "last step    10,") != std::string::npos)
      << r.print_file;
  // The last step carries the whole load: the base shear of the Morison
  // integral times the load level.
  const std::size_t at = r.print_file.rfind("New load level                         =");
  ASSERT_NE(at, std::string::npos);
  double level = NAN;
  std::istringstream(r.print_file.substr(at + 40)) >> level;
  EXPECT_NEAR(level, 1.0, 1e-3);
  const std::size_t total = r.print_file.rfind("   TOTAL:");
  ASSERT_NE(total, std::string::npos);
  double reaction = NAN;
  std::istringstream(r.print_file.substr(total + 10)) >> reaction;
  EXPECT_NEAR(std::abs(reaction) / level, morison_peak_shear(), 0.015 * morison_peak_shear())
      << r.print_file;
}

TEST_F(MaximumWaveRuns, TwoWaveLoadCasesNeedTheChoice) {
  const std::string two = cylinder_file_text(deck("structure.fem")) +
                          "WAVEDATA 2  1  3.0  10.0   0.0  0.0  0.0  30.0\n";
  std::ofstream(dir_ / "two_structure.fem") << two;
  const ProgramRun r = run("4", deck("control") + "\ntwo_structure\n\nrun\n");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.print_file.find("\n*** ERROR IN WAVMAX ***\n"
                              "*** More than one Wave load case defined. \n"
                              "*** Use the command MAXWAVE WaveLCase     \n"
                              "*** to define the actual wave load case.  \n"),
            std::string::npos)
      << r.print_file;
  EXPECT_FALSE(std::filesystem::exists(dir_ / "run_wave_load.fem"));

  // MAXWAVE -1 2 names load case 2: its wave heads the written file.
  std::ofstream(dir_ / "two_structure.fem") << two << "MAXWAVE -1 2\n";
  const ProgramRun c = run("4", deck("control") + "\ntwo_structure\n\nrun\n");
  EXPECT_EQ(c.status, 0) << c.terminal;
  const std::string file = cylinder_file_text(dir_ / "run_wave_load.fem");
  EXPECT_NE(file.find("#              2   Airy_X     3.0  10.0"), std::string::npos) << file;
  EXPECT_EQ(file.find("#              1   Airy_X"), std::string::npos);
}

}  // namespace
}  // namespace zanto
