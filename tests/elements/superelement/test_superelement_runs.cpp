// Super-element beams run by the built program: the mesh-parameter records
// read by the model-input processing, and a cantilever whose one member is a
// shell super element against beam theory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <sstream>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/results_file_reader.h"
#include "support/test_paths.h"
#include "support/file_contents.h"

namespace zanto {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The shell model's section of a pipe (diameter d, wall t) meshed with 8
// walls around is the regular octagon of flat walls whose corners lie on the
// mid-surface circle, radius R = (d - t)/2: side s = 2 R sin(pi/8), apothem
// a = R cos(pi/8); its area A = 8 s t and, each wall contributing
// s t (a^2 + s^2/12) to the polar moment, I = 4 s t (a^2 + s^2/12), about
// 0.88 of the round tube's pi R^3 t.
struct FacetedPipe {
  double area = 0.0, inertia = 0.0;
};
FacetedPipe faceted_pipe(double d, double t) {
  const double rm = (d - t) / 2.0;
  const double side = 2.0 * rm * std::sin(kPi / 8.0), apothem = rm * std::cos(kPi / 8.0);
  return {8.0 * side * t, 4.0 * side * t * (apothem * apothem + side * side / 12.0)};
}

class SuperElementRuns : public ProgramRunTest {
 protected:
  // Runs the cantilever's control deck with the structure file
  // cantilever_<structure>.fem; the run must complete.
  ProgramRun run_cantilever(const std::string& structure) {
    const std::string deck = std::string(ZANTO_FIXTURES) + "/superelement/cantilever_";
    ProgramRun r = run("4", deck + "control\n" + deck + structure + "\n\nrun\n");
    EXPECT_EQ(r.status, 0) << r.terminal;
    EXPECT_NE(r.print_file.find("A N A L Y S I S    C O M P L E T E D    ========"),
              std::string::npos)
        << r.print_file;
    return r;
  }
};

TEST_F(SuperElementRuns, ARefusedPipeMeshEndsTheModelInput) {
  // The portal's beam is a super element whose pipe mesh has 7 divisions
  // around it, one fewer than the fewest.
  const std::string deck = std::string(ZANTO_FIXTURES) + "/superelement/member_";
  const ProgramRun r = run("4", deck + "control\n" + deck + "structure\n\nrun\n");
  EXPECT_NE(r.status, 0) << r.terminal;
  EXPECT_NE(r.print_file.find("*** ERROR IN PRMESH ***\n"
                              "   Error during read of \"MESHPIPE\" input\n"
                              "   Illegal mesh parameters specified !!!\n"
                              "      in line      16 of file " +
                              deck + "structure.fem\n"
                              " * ERROR   IN ROUTINE KMBPAR *\n"),
            std::string::npos)
      << r.print_file;
  EXPECT_NE(r.print_file.find("Error return from routine  -INPPRO  -"), std::string::npos);
}

TEST_F(SuperElementRuns, CantileverOfOneSuperElementDeflectsAsTheBeam) {
  // A pipe cantilever (L 10, D 0.8, t 0.025) whose one member is meshed
  // into 10 x 8 four-node shells, tip load P across it, four equal steps;
  // the tip deflection grows with the load level as the beam's does.
  using namespace results_reader;
  const std::string deck = std::string(ZANTO_FIXTURES) + "/superelement/cantilever_";
  const DeckRecords d = read_deck(deck + "structure.fem");
  const auto& mat = d.at("MISOIEP")[0];
  const double e = mat[1], nu = mat[2];
  const auto& sec = d.at("PIPE")[0];
  const double length = d.at("NODE")[1][1], load = -d.at("NODELOAD")[0][4];
  // The faceted section's A and I (faceted_pipe). Beam solution with shear:
  // P L^3/(3 E I) + P L/(G As), As = A/2 for a thin wall (the shear term is
  // about 1% here).
  const auto [area, inertia] = faceted_pipe(sec[1], sec[2]);
  const double g = e / (2.0 * (1.0 + nu));
  const double beam = load * length * length * length / (3.0 * e * inertia) +
                      load * length / (g * area / 2.0);

  const ProgramRun r = run_cantilever("structure");
  ASSERT_EQ(r.status, 0);
  const ResultsFile f(dir_ / "run.raf");
  ASSERT_TRUE(f.readable());
  const Register reg(f);
  ASSERT_TRUE(reg.readable());
  const StoredRows rows = stored_rows(f, reg);
  ASSERT_GE(rows.rows, 2);
  const int tip = internal_node(f, reg, 2);
  ASSERT_GT(tip, 0);
  // Within 3%: the four-node shells bend with 10 divisions along the
  // member, and the rigid end rings at the super nodes hold the wall's
  // Poisson contraction and ovalling there, which stiffens the member
  // slightly; neither is in the beam solution. (The round tube's I would
  // be off by 12%, a thickness from the wrong section word fails the run.)
  for (int row = 1; row <= rows.rows; ++row) {
    const double level = rows.value(row, 1);
    const std::vector<float> u = f.reals(reg.slot("U", row));
    ASSERT_GE(u.size(), static_cast<std::size_t>(6 * tip)) << row;
    const double w = -u[static_cast<std::size_t>(6 * (tip - 1) + 2)];
    EXPECT_NEAR(w / (level * beam), 1.0, 0.03) << "row " << row << " level " << level;
  }
  EXPECT_NEAR(rows.value(rows.rows, 1), 1.0, 1e-4);
}

TEST_F(SuperElementRuns, BoxCantileverRunsAndBendsAsItsMidLineSection) {
  // A box cantilever (L 8, 0.6 x 0.6 outside, walls 20 mm) whose one
  // member is meshed with the box mesh (4 along, one panel a wall), tip
  // load P across it. The shell model is booked for the elements it ends
  // with, and each wall and flange takes its own plate thickness: the run
  // completes and the tip deflects as the beam of the mid-line section,
  // P L^3 / (3 E I) plus the shear term with the webs' area.
  using namespace results_reader;
  const std::string deck = std::string(ZANTO_FIXTURES) + "/superelement/cantilever_";
  const DeckRecords d = read_deck(deck + "box_structure.fem");
  const auto& mat = d.at("MISOIEP")[0];
  const double e = mat[1], nu = mat[2];
  const auto& box = d.at("BOX")[0];
  const double tw = box[2], tb = box[3], tt = box[4];
  const double h = box[1] - (tb + tt) / 2.0, b = box[5] - tw;
  const double length = d.at("NODE")[1][1], load = -d.at("NODELOAD")[0][4];
  const double inertia = tw * h * h * h / 6.0 + (tb + tt) * b * (h / 2.0) * (h / 2.0);
  const double g = e / (2.0 * (1.0 + nu));
  const double beam = load * length * length * length / (3.0 * e * inertia) +
                      load * length / (g * 2.0 * h * tw);

  const ProgramRun r = run_cantilever("box_structure");
  ASSERT_EQ(r.status, 0);
  const ResultsFile f(dir_ / "run.raf");
  ASSERT_TRUE(f.readable());
  const Register reg(f);
  ASSERT_TRUE(reg.readable());
  const StoredRows rows = stored_rows(f, reg);
  ASSERT_GE(rows.rows, 1);
  const int tip = internal_node(f, reg, 2);
  ASSERT_GT(tip, 0);
  const std::vector<float> u = f.reals(reg.slot("U", rows.rows));
  ASSERT_GE(u.size(), static_cast<std::size_t>(6 * tip));
  const double w = -u[static_cast<std::size_t>(6 * (tip - 1) + 2)];
  // Within 5 %: one shell a wall across and four along bend stiffly; a
  // flange given the width for its thickness would make the member several
  // times stiffer.
  EXPECT_NEAR(w / (rows.value(rows.rows, 1) * beam), 1.0, 0.05);
}

TEST_F(SuperElementRuns, PipeSuperElementIsMadeOfTheMembersSurface) {
  // A tube cantilever whose section is D 0.8, t 0.025 and whose surface
  // (SURFPIPE) is D 1.2, t 0.03, pulled along its axis: the shell model is
  // the surface's, so the tip moves P L / (E A) with the area of the
  // surface's octagon of walls (faceted_pipe), not the section's, 1.8 times
  // as far.
  using namespace results_reader;
  const std::string deck = std::string(ZANTO_FIXTURES) + "/superelement/cantilever_";
  const DeckRecords d = read_deck(deck + "surface_structure.fem");
  const double e = d.at("MISOIEP")[0][1];
  const auto& surface = d.at("SURFPIPE")[0];
  const double length = d.at("NODE")[1][1], load = d.at("NODELOAD")[0][2];
  const double expected = load * length / (e * faceted_pipe(surface[1], surface[2]).area);

  const ProgramRun r = run_cantilever("surface_structure");
  ASSERT_EQ(r.status, 0);
  const ResultsFile f(dir_ / "run.raf");
  ASSERT_TRUE(f.readable());
  const Register reg(f);
  ASSERT_TRUE(reg.readable());
  const StoredRows rows = stored_rows(f, reg);
  ASSERT_GE(rows.rows, 1);
  const int tip = internal_node(f, reg, 2);
  ASSERT_GT(tip, 0);
  const std::vector<float> u = f.reals(reg.slot("U", rows.rows));
  ASSERT_GE(u.size(), static_cast<std::size_t>(6 * tip));
  const double axial = u[static_cast<std::size_t>(6 * (tip - 1))];
  // Within 2 %: the rigid end rings hold the walls' Poisson contraction.
  EXPECT_NEAR(axial / (rows.value(rows.rows, 1) * expected), 1.0, 0.02);
}

TEST_F(SuperElementRuns, MembraneSuperElementStretchesAsAPlateInUniformTension) {
  // A membrane 2 x 1, 10 mm thick, held at x = 0 so that it may contract
  // across, pulled by P along x at its far corners, meshed 4 x 4. Its
  // corners are the super nodes and the mesh's corner nodes lie on them:
  // those ties stay constraint equations and the run completes. Uniform
  // plane stress: u = P L / (E b t), four-node shells hold it exactly.
  using namespace results_reader;
  const std::string deck = std::string(ZANTO_FIXTURES) + "/superelement/cantilever_";
  const DeckRecords d = read_deck(deck + "membrane_structure.fem");
  const double e = d.at("MISOIEP")[0][1], t = d.at("PLTHICK")[0][1];
  const double length = d.at("NODE")[1][1], width = d.at("NODE")[2][2];
  const double load = d.at("NODELOAD")[0][2] + d.at("NODELOAD")[1][2];
  const double expected = load * length / (e * width * t);

  const ProgramRun r = run_cantilever("membrane_structure");
  ASSERT_EQ(r.status, 0);
  const ResultsFile f(dir_ / "run.raf");
  ASSERT_TRUE(f.readable());
  const Register reg(f);
  ASSERT_TRUE(reg.readable());
  const StoredRows rows = stored_rows(f, reg);
  ASSERT_GE(rows.rows, 1);
  const std::vector<float> u = f.reals(reg.slot("U", rows.rows));
  for (const int node : {2, 3}) {
    const int n = internal_node(f, reg, node);
    ASSERT_GT(n, 0);
    ASSERT_GE(u.size(), static_cast<std::size_t>(6 * n));
    EXPECT_NEAR(u[static_cast<std::size_t>(6 * (n - 1))] / (rows.value(rows.rows, 1) * expected),
                1.0, 1e-4)
        << node;
  }
}

TEST_F(SuperElementRuns, StockyStubSquashesAtTheSquashLoadOfItsShells) {
  // A stub (L 2, D 0.8, t 0.025, fy 355 MPa) pushed along its axis in
  // steps of 4 MN towards 40 MN, its end held but along the axis. Its walls
  // yield at the squash load A fy of the faceted section (A of
  // faceted_pipe), 21.06 MN, and the run cannot go much past it: the
  // shells harden slowly (the default curve rises by 0.002 E per unit
  // strain). The super element must hand the beam the forces its yielding
  // shells carry, not the linear prediction of its last stiffness, which
  // carried the stub to 40 MN at the elastic shortening.
  using namespace results_reader;
  const std::string deck = std::string(ZANTO_FIXTURES) + "/superelement/stub_";
  const DeckRecords d = read_deck(deck + "compression_structure.fem");
  const double fy = d.at("MISOIEP")[0][3], e = d.at("MISOIEP")[0][1];
  const auto& sec = d.at("PIPE")[0];
  const double length = d.at("NODE")[1][1], load = -d.at("NODELOAD")[0][2];
  const double squash = faceted_pipe(sec[1], sec[2]).area * fy / load;
  const ProgramRun r = run("4", deck + "control\n" + deck + "compression_structure\n\nrun\n");
  ASSERT_EQ(r.status, 0) << r.terminal;
  const ResultsFile f(dir_ / "run.raf");
  ASSERT_TRUE(f.readable());
  const Register reg(f);
  ASSERT_TRUE(reg.readable());
  const StoredRows rows = stored_rows(f, reg);
  ASSERT_GE(rows.rows, 6);
  double peak = 0.0;
  for (int row = 1; row <= rows.rows; ++row)
    peak = std::max(peak, static_cast<double>(rows.value(row, 1)));
  // Within 5 %: the steps are large and the mesh coarse (4 along).
  EXPECT_NEAR(peak / squash, 1.0, 0.05) << peak << " " << squash;
  // The last step has shortened the stub far beyond its elastic shortening
  // at that load (it flows plastically).
  const int tip = internal_node(f, reg, 2);
  ASSERT_GT(tip, 0);
  const std::vector<float> u = f.reals(reg.slot("U", rows.rows));
  ASSERT_GE(u.size(), static_cast<std::size_t>(6 * tip));
  const double elastic = rows.value(rows.rows, 1) * load * length /
                         (e * faceted_pipe(sec[1], sec[2]).area);
  EXPECT_GT(-u[static_cast<std::size_t>(6 * (tip - 1))] / elastic, 2.0);
}

// Nodal loads given inside the super element (KMB_LOAD of kind 101) reach
// the structure: the clamped end's reaction balances the sum of the groups'
// forces, by statics. The records used to be refused by the set-up (value 6
// taken for the member's section type), and the count of their groups was
// value 2, which holds the element.
TEST_F(SuperElementRuns, NodalLoadsInsideTheSuperElementReachTheSupport) {
  using namespace results_reader;
  const std::string deck = std::string(ZANTO_FIXTURES) + "/superelement/cantilever_";
  const DeckRecords d = read_deck(deck + "nodal_structure.fem");
  const std::vector<double>& rec = d.at("KMB_LOAD")[0];
  ASSERT_EQ(rec.size(), 6u + 2u * 7u);
  double sum[3] = {0.0, 0.0, 0.0};
  for (std::size_t g = 6; g + 7 <= rec.size(); g += 7)
    for (int c = 0; c < 3; ++c) sum[c] += rec[g + 1 + static_cast<std::size_t>(c)];

  const ProgramRun r = run_cantilever("nodal_structure");
  const std::size_t at = r.print_file.rfind("   TOTAL:");
  ASSERT_NE(at, std::string::npos) << r.print_file;
  std::istringstream line(r.print_file.substr(at + 10, 36));
  double reaction[3] = {0.0, 0.0, 0.0};
  line >> reaction[0] >> reaction[1] >> reaction[2];
  for (int c = 0; c < 3; ++c)
    EXPECT_NEAR(reaction[c], -sum[c], 1e-3 * std::abs(sum[2])) << "component " << c;
}

// Nodal loads come in whole groups of seven values, each with a node.
TEST_F(SuperElementRuns, NodalLoadsOutOfTheirGroupsAreRefused) {
  const std::string deck = std::string(ZANTO_FIXTURES) + "/superelement/cantilever_";
  std::ifstream in(deck + "nodal_structure.fem");
  std::string text = zanto::test::stream_contents(in);
  const std::string last = "         80   0.0  0.0      -1.0E+03  0.0  0.0  0.0\n";
  const std::size_t at = text.find(last);
  ASSERT_NE(at, std::string::npos);
  struct Case {
    const char* group;
    const char* detail;
  } const cases[] = {
      {"         80   0.0  0.0\n", "   Nodal loads: values not 6 + 7 k :         16"},
      {"          0   0.0  0.0      -1.0E+03  0.0  0.0  0.0\n",
       "   Illegal node of a nodal load  :          0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.detail);
    std::string edited = text;
    edited.replace(at, last.size(), c.group);
    std::ofstream(dir_ / "nodal.fem") << edited;
    const ProgramRun r = run("4", deck + "control\n" + (dir_ / "nodal").string() + "\n\nrun\n");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.print_file.find("*** ERROR IN PROKMB ***"), std::string::npos) << r.print_file;
    EXPECT_NE(r.print_file.find(c.detail), std::string::npos) << r.print_file;
  }
}

TEST_F(SuperElementRuns, SelfWeightOfASuperElementMemberReachesTheSupport) {
  // The same cantilever under gravity alone. The member's weight is that of
  // the beam of its round section: A = pi (D^2 - (D - 2t)^2)/4 =
  // pi (0.64 - 0.5625)/4 = 0.0608684 m^2, W = rho g A L = 7850 x 9.81 x
  // 0.0608684 x 10 = 46873 N. The support holds all of it at every load
  // level (column 16 the vertical reaction, 36 the applied vertical load),
  // and the run warns of no unbalance. The weight acts as the end loads of
  // a uniform line load q = W/L, end moments q L^2/12 included, so the tip
  // sags q L^4/(8 E I) + q L^2/(2 G As) with the faceted section's I and As
  // of the test above; tip forces q L/2 alone would give q L^4/(6 E I).
  using namespace results_reader;
  const double d = 0.8, t = 0.025, length = 10.0, rho = 7850.0, g = 9.81;
  const double e = 2.1e11, nu = 0.3;
  const double weight = rho * g * kPi * (d * d - (d - 2.0 * t) * (d - 2.0 * t)) / 4.0 * length;
  const auto [area, inertia] = faceted_pipe(d, t);
  const double q = weight / length;
  const double sag = q * std::pow(length, 4) / (8.0 * e * inertia) +
                     q * length * length / (2.0 * e / (2.0 * (1.0 + nu)) * area / 2.0);

  const ProgramRun r = run_cantilever("gravity_structure");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.print_file.find("the reactions do not balance the applied load"),
            std::string::npos)
      << r.print_file;
  const ResultsFile f(dir_ / "run.raf");
  ASSERT_TRUE(f.readable());
  const Register reg(f);
  ASSERT_TRUE(reg.readable());
  const StoredRows rows = stored_rows(f, reg);
  ASSERT_GE(rows.rows, 2);
  const int tip = internal_node(f, reg, 2);
  ASSERT_GT(tip, 0);
  for (int row = 1; row <= rows.rows; ++row) {
    const double level = rows.value(row, 1);
    EXPECT_NEAR(rows.value(row, 16), level * weight, 1e-4 * weight) << "row " << row;
    EXPECT_NEAR(rows.value(row, 36), -level * weight, 1e-4 * weight) << "row " << row;
    EXPECT_NEAR(rows.value(row, 14), 0.0, 1e-6 * weight) << "row " << row;
    const std::vector<float> u = f.reals(reg.slot("U", row));
    ASSERT_GE(u.size(), static_cast<std::size_t>(6 * tip)) << row;
    const double w = -u[static_cast<std::size_t>(6 * (tip - 1) + 2)];
    EXPECT_NEAR(w / (level * sag), 1.0, 0.03) << "row " << row << " level " << level;
  }
  EXPECT_NEAR(rows.value(rows.rows, 1), 1.0, 1e-4);
}

}  // namespace
}  // namespace zanto
