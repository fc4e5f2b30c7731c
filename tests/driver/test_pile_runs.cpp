// A pile under axial load run end to end: the pile input, its API clay
// curves, the soil springs and the pile-head reactions, up to the axial
// capacity of the pile, which the test computes from the deck's own soil
// data with the clay skin-friction and tip-bearing formulas. A free-head
// pile on a linear soil under a lateral load, against the long beam on an
// elastic foundation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/results_file_reader.h"
#include "support/test_paths.h"

namespace {

// The values of every record of a keyword in a deck (comment lines start
// with a quote).
std::vector<std::vector<double>> pile_run_records(const std::string& path, const std::string& key) {
  std::vector<std::vector<double>> out;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream s(line);
    std::string word;
    if (!(s >> word) || word != key) continue;
    std::vector<double> v;
    double x;
    while (s >> x) v.push_back(x);
    out.push_back(v);
  }
  return out;
}

class PileRuns : public zanto::ProgramRunTest {
 protected:
  // Runs the axial-capacity structure with the control deck and checks the
  // pile summary, the generated IDs, the pile-head reaction at every step
  // and the last load reached against the capacity from the deck's soil.
  void expect_axial_capacity(const std::string& control);
};

TEST_F(PileRuns, AxialLoadUpToTheSkinFrictionAndTipBearingOfTheClay) {
  // The same pile without and with the tip element of the tip bearing model.
  for (const char* control : {"axial_capacity_control", "axial_capacity_tip_control"}) {
    SCOPED_TRACE(control);
    expect_axial_capacity(control);
  }
}

void PileRuns::expect_axial_capacity(const std::string& control) {
  const std::string dir = std::string(ZANTO_FIXTURES) + "/piles/";
  const std::string base = dir + "axial_capacity";
  const std::string structure = base + "_structure.fem";
  const zanto::ProgramRun r =
      run("4", dir + control + "\n" + base + "_structure\n\nrun\n");
  ASSERT_NE(r.print_file.find("P I L E         R E A C T I O N"), std::string::npos)
      << r.terminal << r.print_file.substr(0, 4000);

  // The capacity from the deck. Soil column: mudline word 3, layers of
  // (top, bottom, API material) from word 7; the pile head lies at the
  // mudline, its tip at the z of node 2.
  const auto soil = pile_run_records(structure, "SOILCHAR").at(0);
  const double mud = soil[2];
  std::map<int, std::vector<double>> api;
  for (const auto& m : pile_run_records(structure, "API_SOIL")) api[static_cast<int>(m[0])] = m;
  const auto nodes = pile_run_records(structure, "NODE");
  const double zhead = nodes.at(0)[3], ztip = nodes.at(1)[3];
  ASSERT_EQ(zhead, mud);
  const double d = pile_run_records(structure, "PILEGEO").at(0)[2];
  const double load = -pile_run_records(structure, "NODELOAD").at(0)[4];
  const double pi = 3.1415;  // the clay curves' value of pi
  double weight = 0.0, thickness = 0.0, skin = 0.0, tip = 0.0;
  for (std::size_t k = 6; k + 2 < soil.size(); k += 3) {
    const double top = soil[k], bottom = soil[k + 1];
    const std::vector<double>& m = api.at(static_cast<int>(soil[k + 2]));
    const double gamma = m[3], su = m[5];
    // Average unit weight above the layer middle (a weight below 15000 is
    // submerged: the water's 9810 is added), effective overburden at the
    // layer middle, adhesion factor alpha = 0.5 psi^-0.5 (psi <= 1) or
    // 0.5 psi^-0.25, at most 1.
    weight += (top - bottom) * gamma;
    thickness += top - bottom;
    double gamav = weight / thickness;
    if (gamav < 15000.0) gamav += 9810.0;
    const double x = -(top + bottom) / 2.0;
    const double p0 = x * (gamav - 9810.0);
    const double psi = su / p0;
    const double alpha = std::min(1.0, psi <= 1.0 ? 0.5 / std::sqrt(psi) : 0.5 * std::pow(psi, -0.25));
    // Length of pile inside the layer.
    const double len = std::max(0.0, std::min(mud + top, zhead) - std::max(mud + bottom, ztip));
    skin += alpha * su * pi * d * len;
    // Plugged tip in this layer: 9 Su over the full section.
    if (ztip <= mud + top && ztip >= mud + bottom) tip = 9.0 * su * pi * d * d / 4.0;
  }
  const double capacity = skin + tip;

  // The pile summary: tension capacity the skin friction, compression
  // capacity skin friction and tip bearing, the pile's length and the mass
  // of its pipe (length x area x density of material 1).
  {
    const std::size_t at = r.print_file.find("U P P E R    B O U N D");
    ASSERT_NE(at, std::string::npos);
    std::istringstream block(r.print_file.substr(at));
    std::string line;
    bool seen = false;
    while (std::getline(block, line)) {
      std::istringstream row(line);
      std::string id;
      double tension, compression, length, mass;
      if (!(row >> id) || id != "100" || !(row >> tension >> compression >> length >> mass)) {
        continue;
      }
      seen = true;
      const double t = pile_run_records(structure, "PILEGEO").at(0)[3];
      const double rho = pile_run_records(structure, "MATERIAL").at(0)[5];
      EXPECT_NEAR(tension, skin, 1e-3 * skin);
      EXPECT_NEAR(compression, capacity, 1e-3 * capacity);
      EXPECT_NEAR(length, zhead - ztip, 0.05);
      const double area = std::acos(-1.0) / 4.0 * (d * d - (d - 2.0 * t) * (d - 2.0 * t));
      EXPECT_NEAR(mass, (zhead - ztip) * area * rho, 0.1);
      break;
    }
    EXPECT_TRUE(seen);
  }

  // Without an ID offset in the input, generated items are numbered from
  // 1000000: the pile's beam group lists elements 3, 5 and 7 (after the
  // column and the pile element, each beam followed by its soil spring).
  {
    const std::size_t at = r.print_file.find("label             : \"Pile      100\"");
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(r.print_file.find("1000003   1000005   1000007", at), std::string::npos);
  }

  // Every step: the pile-head reaction equals the load on the column.
  std::istringstream text(r.print_file);
  std::string line;
  double level = -1.0, last = 0.0;
  int steps = 0;
  bool in_block = false;
  while (std::getline(text, line)) {
    if (line.find("New load level") != std::string::npos) {
      level = std::stod(line.substr(line.find('=') + 1));
      continue;
    }
    if (line.find("P I L E         R E A C T I O N") != std::string::npos) {
      in_block = true;
      continue;
    }
    std::istringstream row(line);
    std::string id;
    double fx, fy, fz;
    if (in_block && (row >> id) && id == "100" && (row >> fx >> fy >> fz)) {
      in_block = false;
      if (level < 0.0) continue;  // before the first step
      EXPECT_NEAR(fz, level * load, 1e-3 * level * load) << "load level " << level;
      last = level;
      ++steps;
    }
  }
  EXPECT_GE(steps, 10);
  // The run ends where the soil is used up: the last load reached lies
  // within 3 % of the capacity.
  EXPECT_NEAR(last * load / capacity, 1.0, 0.03)
      << "last level " << last << ", capacity " << capacity;
  EXPECT_NE(r.print_file.find("Run ended"), std::string::npos);
}

TEST_F(PileRuns, PrescribedDisplacementThroughAFoundationNode) {
  const std::string base = std::string(ZANTO_FIXTURES) + "/piles/foundation_node";
  const zanto::ProgramRun r = run("4", base + "_control\n" + base + "_structure\n\nrun\n");
  EXPECT_EQ(r.status, 0) << r.terminal;
  // The spring to ground that carries the motion, and its material.
  EXPECT_NE(r.print_file.find("Number of springs to ground, (1 node)  =     1"), std::string::npos);
  EXPECT_NE(r.print_file.find("Number of materials, (incl spring cha) =     2"), std::string::npos);
  // The last reactions: the fixed end holds what the spring pushes down
  // (upward at node 1, downward at node 2, equal in size).
  const std::size_t at = r.print_file.rfind("G L O B A L     R E A C T I O N");
  ASSERT_NE(at, std::string::npos);
  std::istringstream block(r.print_file.substr(at));
  std::string line;
  std::map<std::string, double> fz;
  while (std::getline(block, line) && fz.size() < 2) {
    std::istringstream row(line);
    std::string id;
    double fx, fy, z;
    if ((row >> id) && (id == "1" || id == "2") && (row >> fx >> fy >> z)) fz[id] = z;
  }
  ASSERT_EQ(fz.size(), 2u);
  EXPECT_GT(fz["1"], 0.0);
  EXPECT_NEAR(fz["1"], -fz["2"], 1e-3 * fz["1"]);
}

// A free-head pile on a linear soil, its curves typed as straight lines
// through the origin, under a lateral head load H raised to beyond the
// curves' last point (40 mm): at every stored step the head deflection and
// rotation of the long beam on an elastic foundation of modulus k
// (Hetenyi 1946): y0 = 2 H beta / k, theta0 = 2 H beta^2 / k, beta =
// (k / (4 E I))^(1/4). The pile is long (beta L = 7.3). The run lumps the
// soil into springs every 0.5 m (beta h = 0.09) and adds the tube's shear
// deformation ((beta D)^2 E I / (G As D^2) below 1 %): 1 % allowed. Before
// the mend the straight curves made the first solution's unbalance 1e26
// and the run stopped at level 0.
TEST_F(PileRuns, FreeHeadPileOnLinearSoilIsTheBeamOnAnElasticFoundation) {
  using namespace zanto::results_reader;
  const std::string base = std::string(ZANTO_FIXTURES) + "/piles/linear_soil";
  const DeckRecords d = read_deck(base + "_structure.fem");
  const double e = d.at("MATERIAL").at(0).at(2);
  const Pipe p = pipe(d.at("PILEGEO").at(0).at(2), d.at("PILEGEO").at(0).at(3));
  const std::vector<double>& curve = d.at("ELPLCURV").at(0);
  const double k = curve.at(1) / curve.at(2);  // the first pair's force over displacement
  const double h = d.at("NODELOAD").at(0).at(2);
  const double beta = std::pow(k / (4.0 * e * p.inertia), 0.25);
  const double ztip = d.at("NODE").at(1).at(3);
  ASSERT_GT(beta * std::abs(ztip), 6.0);  // a long pile

  const zanto::ProgramRun r = run("4", base + "_control\n" + base + "_structure\n\nrun\n");
  EXPECT_EQ(r.status, 0) << r.terminal;
  EXPECT_NE(r.print_file.find("Run ended: the largest load level of the load history is reached"),
            std::string::npos)
      << r.print_file.substr(r.print_file.size() > 3000 ? r.print_file.size() - 3000 : 0);
  const ResultsFile f(dir_ / "run.raf");
  ASSERT_TRUE(f.readable());
  const Register reg(f);
  ASSERT_TRUE(reg.readable());
  const StoredRows rows = stored_rows(f, reg);
  ASSERT_EQ(rows.rows, 4);
  const int head = internal_node(f, reg, 1);
  ASSERT_GT(head, 0);
  for (int row = 1; row <= rows.rows; ++row) {
    const double level = rows.value(row, 1);
    const std::vector<float> u = f.reals(reg.slot("U", row));
    ASSERT_GE(u.size(), static_cast<std::size_t>(6 * head)) << row;
    const double y0 = 2.0 * level * h * beta / k, theta0 = 2.0 * level * h * beta * beta / k;
    EXPECT_NEAR(u[static_cast<std::size_t>(6 * (head - 1))] / y0, 1.0, 0.01) << "level " << level;
    EXPECT_NEAR(u[static_cast<std::size_t>(6 * (head - 1) + 4)] / theta0, 1.0, 0.01)
        << "level " << level;
  }
  // The last level takes the head past the curves' last point.
  EXPECT_GT(2.0 * rows.value(rows.rows, 1) * h * beta / k, curve.at(curve.size() - 1));
}

}  // namespace
