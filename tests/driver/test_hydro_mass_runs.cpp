// The hydrodynamic added mass of a member in a dynamic run of the built
// program: the horizontal tube of tests/fixtures/waves/
// submerged_tube_structure.fem (D 1, Cm 2, wholly under water), run
// dynamically with the hydrodynamic-mass switch on. The water moving with
// the member adds (Cm - 1) rho pi D^2 / 4 = 805.03 kg a metre across it and
// nothing along it: the system mass sums "SysMassY" and "SysMassZ" that the
// run keeps with its named parameters on the results file exceed the
// steel's mass by that times the length, "SysMassX" is the steel's; the
// dynamic-result series ".dyn" carries the same sums.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/named_parameters.h"
#include "support/program_run.h"
#include "support/results_file_reader.h"
#include "support/test_paths.h"

namespace zanto {
namespace {

using namespace results_reader;

struct HydroMassSums {
  double x = 0.0, y = 0.0, z = 0.0;
  double print_y = 0.0, print_z = 0.0;  // the printed total added mass
  std::vector<float> series;            // first row of the ".dyn" series
};

class HydroMassRuns : public ProgramRunTest {
 protected:
  const std::string waves_ = std::string(ZANTO_FIXTURES) + "/waves/";

  // Runs the tube with a control deck; the three mass sums of the named
  // parameters on run.raf and the added mass of the hydro-mass print.
  HydroMassSums run_tube(const std::string& control,
                         const std::string& structure = std::string(ZANTO_FIXTURES) +
                                                        "/waves/submerged_tube_structure") {
    HydroMassSums s;
    const ProgramRun r = run("4", waves_ + control + "\n" + structure + "\n\nrun\n");
    EXPECT_EQ(r.status, 0) << r.print_file;
    EXPECT_NE(r.print_file.find("Run ended: the load history is exhausted"), std::string::npos)
        << r.print_file;
    const std::size_t at = r.print_file.find("HydroDyn Added Mass :");
    EXPECT_NE(at, std::string::npos) << r.print_file;
    if (at != std::string::npos) {
      double x = 0.0;
      std::istringstream line(r.print_file.substr(at + 21));
      line >> x >> s.print_y >> s.print_z;
    }
    const ResultsFile f(dir_ / "run.raf");
    const Register reg(f);
    EXPECT_TRUE(f.readable() && reg.readable());
    if (!f.readable() || !reg.readable()) return s;
    const std::vector<i32> mstru = f.ints(reg.slot("MSTRU", 0));
    EXPECT_FALSE(mstru.empty());
    if (mstru.empty()) return s;
    int e = 0;
    s.x = GTTSTR(mstru.data(), "SysMassX", 0, e);
    s.y = GTTSTR(mstru.data(), "SysMassY", 0, e);
    s.z = GTTSTR(mstru.data(), "SysMassZ", 0, e);
    EXPECT_EQ(e, 0);
    // The control deck asks for the global series 51 to 53, the three sums:
    // each row of a pack holds the time and then the series.
    const ResultsFile dyn(dir_ / "run.dyn");
    const Register dreg(dyn);
    EXPECT_TRUE(dyn.readable() && dreg.readable());
    if (!dyn.readable() || !dreg.readable()) return s;
    s.series = dyn.reals(dreg.slot("DYNRES", 1));
    return s;
  }
};

TEST_F(HydroMassRuns, AddedMassAcrossASubmergedMemberEntersTheSystemMass) {
  const DeckRecords deck = read_deck(waves_ + "submerged_tube_structure.fem");
  const double D = deck.at("PIPE").at(0)[1], t = deck.at("PIPE").at(0)[2];
  const double Cm = deck.at("HYDROPAR").at(0)[1];
  const double steel = deck.at("MISOIEP").at(0)[4];
  const auto& nodes = deck.at("NODE");
  const double L = nodes.back()[1] - nodes.front()[1];
  const double pi = std::acos(-1.0);
  const double per_metre = (Cm - 1.0) * 1025.0 * pi * D * D / 4.0;
  ASSERT_NEAR(per_metre, 805.03, 0.005);
  // The steel of the tube alone, in every direction.
  const double tube = steel * pi * (D * D - (D - 2.0 * t) * (D - 2.0 * t)) / 4.0 * L;

  const HydroMassSums on = run_tube("submerged_tube_hydmass_control");
  EXPECT_NEAR(on.x, tube, 1e-5 * tube);
  EXPECT_NEAR(on.y - tube, per_metre * L, 1e-5 * per_metre * L);
  EXPECT_NEAR(on.z - tube, per_metre * L, 1e-5 * per_metre * L);
  // The ".dyn" series of the first step: the same sums.
  ASSERT_GE(on.series.size(), 4u);
  EXPECT_NEAR(on.series[0], 0.01, 1e-7);
  EXPECT_NEAR(on.series[1], on.x, 1e-6 * on.x);
  EXPECT_NEAR(on.series[2], on.y, 1e-6 * on.y);
  EXPECT_NEAR(on.series[3], on.z, 1e-6 * on.z);
  // The hydro-mass print gives the same added mass, to its four digits.
  EXPECT_NEAR(on.print_y, per_metre * L, 6e-4 * per_metre * L);
  EXPECT_NEAR(on.print_z, per_metre * L, 6e-4 * per_metre * L);
}

TEST_F(HydroMassRuns, NodalMassOfASubmergedNodeCountsWholeFromTheFirstStep) {
  // A nodal added mass of 1000 kg in x, y and z at the tube's middle node,
  // 10 m under water: the system mass of the first step holds all of it
  // (the node is wet from the start), not the tenth that a wet factor
  // smoothed up from zero gave.
  const DeckRecords deck = read_deck(waves_ + "submerged_tube_structure.fem");
  const double D = deck.at("PIPE").at(0)[1], t = deck.at("PIPE").at(0)[2];
  const double Cm = deck.at("HYDROPAR").at(0)[1];
  const double steel = deck.at("MISOIEP").at(0)[4];
  const auto& nodes = deck.at("NODE");
  const double L = nodes.back()[1] - nodes.front()[1];
  const double pi = std::acos(-1.0);
  const double tube = steel * pi * (D * D - (D - 2.0 * t) * (D - 2.0 * t)) / 4.0 * L;
  const double added = (Cm - 1.0) * 1025.0 * pi * D * D / 4.0 * L, node_mass = 1000.0;
  {
    std::ifstream base(waves_ + "submerged_tube_structure.fem");
    std::ofstream out(dir_ / "tube.fem");
    out << base.rdbuf() << "HYDMASS 1 123 1000.0 7 2\n";
  }
  const HydroMassSums s = run_tube("submerged_tube_hydmass_control", (dir_ / "tube").string());
  ASSERT_GE(s.series.size(), 4u);
  EXPECT_NEAR(s.series[0], 0.01, 1e-7);
  EXPECT_NEAR(s.series[1], tube + node_mass, 1e-6 * tube);
  EXPECT_NEAR(s.series[2], tube + added + node_mass, 1e-6 * tube);
  EXPECT_NEAR(s.series[3], tube + added + node_mass, 1e-6 * tube);
}

}  // namespace
}  // namespace zanto
