// The sea-state part of the input print: the current tables with their
// profiles and blockage box, the spool search, the water levels, the
// element hydrodynamic parameters with the kinematics corrections, and the
// hydrodynamic masses; and what the whole print shows for a model without
// load cases, without wave or current records and with currents.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "platform/edit.h"
#include "platform/units.h"
#include "print/input_topic_prints.h"
#include "print/sea_state_prints.h"
#include "support/named_work_array.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kSeaLpu = kUnitTerminalOut;
constexpr int kSeaHydp = 45;

std::size_t sea_state_count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// A current record: speed 1.5, direction 30, surface 2.5, depth 30 and the
// profile points (depth, factor).
std::vector<double> sea_state_current(const std::vector<std::pair<double, double>>& profile) {
  std::vector<double> r = {1001, 1.5, 0, 30, 0, 2.5, 30, static_cast<double>(profile.size())};
  for (const auto& [depth, factor] : profile) {
    r.push_back(depth);
    r.push_back(factor);
  }
  return r;
}

// Three beams: element 1 vertical from Z -20 to -10, element 2 along X at
// Z -10 (10 long), element 3 vertical from -30 to -20; external numbers
// 101-103, nodes 11-14.
class SeaStatePrint : public TerminalTest {
 protected:
  NamedWorkArray w{200000, 0};
  ProcessRecords saved = process_records();
  std::vector<double> twlhyd = std::vector<double>(3 * kSeaHydp, 0.0);
  std::vector<double> adma = std::vector<double>(9, 0.0);
  // The local axes of element 3 in global ones (columns); vertical unless a
  // test turns it.
  std::vector<double> trot3 = {0, 0, -1, 0, 1, 0, 1, 0, 0};

  void SetUp() override {
    sizcom().NLDCS = 2;
    sizcom().NEL = 3;
    sizcom().IPRIN1 = 2;
  }
  void TearDown() override { process_records() = saved; }

  void model() {
    w.book<std::int32_t>("MNPC", {1, 2, 2, 3, 4, 1});
    w.book<std::int32_t>("MPMNPC", {1, 3, 5, 7});
    w.book<std::int32_t>("MELEX", {101, 102, 103});
    w.book<std::int32_t>("MELTYP", {15, 15, 15});
    w.book<std::int32_t>("MELSO", {1, 2, 3});
    w.book<std::int32_t>("MNPEX", {11, 12, 13, 14});
    w.book<std::int32_t>("MELECC", std::vector<std::int32_t>(6, 0));
    w.book<std::int32_t>("MELLOC", std::vector<std::int32_t>(3, 0));
    w.book<std::int32_t>("MEL2PI", std::vector<std::int32_t>(6, 0));
    w.book<double>("TCOORD", {0, 0, -20, 0, 0, -10, 10, 0, -10, 0, 0, -30});
    w.book<double>("ECC", std::vector<double>(9, 0.0));
    w.book<double>("ZLOC", std::vector<double>(3, 0.0));
    // Vertical members: local x = Z, y = Y, z = -X; element 2: the global axes.
    const std::vector<double> vertical = {0, 0, -1, 0, 1, 0, 1, 0, 0};
    const std::vector<double> along_x = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::vector<double> trot = vertical;
    trot.insert(trot.end(), along_x.begin(), along_x.end());
    trot.insert(trot.end(), trot3.begin(), trot3.end());
    w.book<double>("TROT", trot);
    w.book<double>("TWLHYD", twlhyd);
    w.book<double>("ADMA", adma);
    w.put("MXHYDP", kSeaHydp);
    w.put("MXADPR", 3);
  }
  // Load case 1 (external 5) holds the first record, load case 2 (external
  // 7) the second.
  void currents(const std::vector<double>& first, const std::vector<double>& second) {
    std::vector<double> walopr = first;
    walopr.insert(walopr.end(), second.begin(), second.end());
    w.book<double>("WALOPR", walopr);
    w.book<std::int32_t>("MPMPWL", {1, 2, 3});
    w.book<std::int32_t>("MPWALO", {1, static_cast<std::int32_t>(first.size()) + 1});
    w.book<std::int32_t>("MEXLOA", {5, 7});
  }
  std::string run(int& ierr) {
    printed();
    ierr = 0;
    PRIWDA(w.iw(), w.rw(), kSeaLpu, ierr);
    return printed();
  }
  // Element 2 a hydrodynamic member of diameter 1 with the stored added
  // mass ma per length; element 1 only user added mass mu per length.
  void hydro_members(double ma, double mu) {
    double* e2 = twlhyd.data() + kSeaHydp;
    e2[0] = 1.0, e2[1] = 0.7, e2[2] = 2.0, e2[6] = 2;
    adma = {0, mu, mu, 0, ma, ma, 0, 0, 0};
  }
};

TEST_F(SeaStatePrint, NoLoadCasePrintsNothing) {
  sizcom().NLDCS = 0;
  hydro_members(40, 50);
  model();
  currents(sea_state_current({}), sea_state_current({}));
  int ierr = 0;
  EXPECT_EQ(run(ierr), "");
  EXPECT_EQ(ierr, 0);
}

TEST_F(SeaStatePrint, WithoutWaveOrCurrentOnlyTheHydroMasses) {
  hydro_members(40, 50);
  model();
  int ierr = 0;
  const std::string out = run(ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(out.find("\n\n\n" + std::string(15, ' ') + std::string(56, '-') + "\n"), 0u) << out;
  EXPECT_NE(out.find("T O T A L    H Y D R O  -  M A S S E S"), std::string::npos);
  for (const char* absent : {"Currnt", "Water Level", "E L E M E N T", "CdA [m2]"})
    EXPECT_EQ(out.find(absent), std::string::npos) << absent;
}

TEST_F(SeaStatePrint, AddedMassesInLocalAndGlobalAxes) {
  // Element 2 along X, ma = 40 per length over 10: global (0, 400, 400).
  // Element 1 vertical with user added mass 50: its local Y, Z become the
  // global Y and -X, printed positive; it is not in the table of internal
  // fluid and marine growth.
  hydro_members(40, 50);
  model();
  int ierr = 0;
  const std::string out = run(ierr);
  EXPECT_EQ(ierr, 0);
  const auto row = [](int e, std::vector<double> v) {
    Edit r;
    r.x(8).i(e, 10);
    for (double x : v) r.e(x, 10, 2);
    return r.str() + "\n";
  };
  EXPECT_NE(out.find(row(101, {0, 50, 50, 500, 500, 0})), std::string::npos) << out;
  EXPECT_NE(out.find(row(102, {0, 40, 40, 0, 400, 400})), std::string::npos) << out;
  const std::string internal = "I n t e r n a l  and  M a r i n e";
  ASSERT_NE(out.find(internal), std::string::npos);
  const std::string after = out.substr(out.find(internal));
  EXPECT_NE(after.find(Edit().x(8).i(102, 10).str()), std::string::npos);
  EXPECT_EQ(after.find(Edit().x(8).i(101, 10).str()), std::string::npos);
  EXPECT_NE(out.find(Edit("            HydroDyn Added Mass :")
                         .e(500, 12, 3)
                         .e(900, 12, 3)
                         .e(400, 12, 3)
                         .str() +
                     "\n"),
            std::string::npos)
      << out;
}

TEST_F(SeaStatePrint, AnInclinedMemberAddsTheDiagonalOfItsTurnedAddedMass) {
  // Element 3 rises at 30 degrees in the X-Z plane: local x = (cos 30, 0,
  // sin 30), y = Y, z = (-sin 30, 0, cos 30), with user added mass 80 a
  // metre across it over 10. The added mass is the tensor T diag(0, m, m)
  // T' in global axes, whose diagonal (what it adds to a motion along each
  // global axis) is m (1 - e_i^2): 0.25, 1 and 0.75 of 800 along X, Y, Z,
  // not the direction cosines 0.5 and 0.87 of a turned vector. Totals with
  // elements 1 (500, 500, 0) and 2 (0, 400, 400) of the test above.
  const double c = std::sqrt(3.0) / 2.0, s = 0.5;
  trot3 = {c, 0, -s, 0, 1, 0, s, 0, c};
  hydro_members(40, 50);
  adma[7] = adma[8] = 80;
  model();
  int ierr = 0;
  const std::string out = run(ierr);
  EXPECT_EQ(ierr, 0);
  Edit row;
  row.x(8).i(103, 10);
  for (double x : {0.0, 80.0, 80.0, 200.0, 800.0, 600.0}) row.e(x, 10, 2);
  EXPECT_NE(out.find(row.str() + "\n"), std::string::npos) << out;
  EXPECT_NE(out.find(Edit("            HydroDyn Added Mass :")
                         .e(700, 12, 3)
                         .e(1700, 12, 3)
                         .e(1000, 12, 3)
                         .str() +
                     "\n"),
            std::string::npos)
      << out;
}

TEST_F(SeaStatePrint, AtLevelOneOnlyBannerTotalsAndNodes) {
  sizcom().IPRIN1 = 1;
  hydro_members(40, 0);
  model();
  w.put("nNpwnMas", 1);
  w.put("MxTWNMas", 9);
  w.book<std::int32_t>("MWNMAS", {2});
  w.book<double>("TWNMAS", {1, 2, 3, 0, 0, 0, 0.5, 0.6, 0.7});
  int ierr = 0;
  const std::string out = run(ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(out.find("Elem"), std::string::npos) << out;
  EXPECT_EQ(out.find("\n\n\n" + std::string(15, ' ') + std::string(56, '-') + "\n"), 0u) << out;
  EXPECT_NE(
      out.find(Edit("            Nodal Added    Mass :").e(1, 12, 3).e(2, 12, 3).e(3, 12, 3).str() +
               "\n"),
      std::string::npos)
      << out;
  EXPECT_NE(
      out.find(
          Edit("            Total               :").e(1, 12, 3).e(402, 12, 3).e(403, 12, 3).str() +
          "\n"),
      std::string::npos)
      << out;
  EXPECT_NE(
      out.find(Edit().x(4).i(12, 12).x(10).e(0.5, 13, 3).e(0.6, 13, 3).e(0.7, 13, 3).str() + "\n"),
      std::string::npos)
      << out;
}

TEST_F(SeaStatePrint, NodalMassesAloneAddNothing) {
  model();
  w.put("nNpwnMas", 1);
  w.put("MxTWNMas", 9);
  w.book<std::int32_t>("MWNMAS", {2});
  w.book<double>("TWNMAS", {1, 2, 3, 0, 0, 0, 0.5, 0.6, 0.7});
  int ierr = 0;
  EXPECT_EQ(run(ierr), "");
}

TEST_F(SeaStatePrint, CurrentsWaterLevelsAndTheElementTables) {
  hydro_members(40, 0);
  model();
  currents(sea_state_current({{0, 1.0}, {-10, 0.8}, {-30, 0.5}}), sea_state_current({{0, 1.0}}));
  w.put_real("SurLev", 2.5);
  w.put_real("TidalLev", 1.5);
  w.put_real("Z_Botm", -30);
  w.put_real("RhoWat", 1025);
  w.put_real("g", 9.81);
  w.put_real("CurrBloc", 0.85);
  int ierr = 0;
  std::string out = run(ierr);
  EXPECT_EQ(ierr, 0);
  // The current rows of both load cases; the profile of the first with
  // the deepest-stored point first; none for one point.
  const auto current_row = [](int lc) {
    return Edit()
               .x(10)
               .i(lc, 5)
               .x(3)
               .a("Currnt")
               .x(2)
               .f(1.5, 6, 1)
               .x(6)
               .i(30, 7)
               .x(7)
               .f(2.5, 8, 2)
               .f(30, 8, 2)
               .str() +
           "\n";
  };
  EXPECT_NE(out.find(current_row(5)), std::string::npos) << out;
  EXPECT_NE(out.find(current_row(7)), std::string::npos);
  const std::string profile = Edit().x(52).f(-30, 8, 2).f(0.5, 8, 2).str() + "\n" +
                              Edit().x(52).f(-10, 8, 2).f(0.8, 8, 2).str() + "\n" +
                              Edit().x(52).f(0, 8, 2).f(1.0, 8, 2).str() + "\n";
  EXPECT_NE(out.find(profile), std::string::npos) << out;
  EXPECT_EQ(sea_state_count(out, "[Profile]"), 1u);
  // The blockage box per load case.
  EXPECT_EQ(sea_state_count(out, "            ****** Current Blockage Factor     = 0.85 *****\n"),
            2u)
      << out;
  // The water levels recomputed from the actual level, the tide and the
  // bottom.
  const auto level = [](const char* label, double v, int d) {
    return Edit().x(12).a(label).f(v, 8, d).a("   --").str() + "\n";
  };
  for (const std::string& line : {level("--   Mean Water Level (MWL)     : ", 1.0, 1),
                                  level("--   Mean Water Depth           : ", 31.0, 1),
                                  level("--   Tidal Level                : ", 1.5, 1),
                                  level("--   Actual Water Level         : ", 2.5, 1),
                                  level("--   Actual Water Depth         : ", 32.5, 1),
                                  level("--   Z_coord for Bottom         : ", -30.0, 1),
                                  level("--   Density of SeaWater        : ", 1025.0, 1),
                                  level("--   Gravity Constant           : ", 9.81, 2)})
    EXPECT_NE(out.find(line), std::string::npos) << line << out;
  EXPECT_NE(out.find("            **** Wave Calculation Every Analysis Step *****\n"),
            std::string::npos);
  // Element 2 in the hydrodynamic tables, 12.5 below the surface; the drag
  // areas and the hydro masses follow.
  EXPECT_NE(out.find(Edit().x(10).i(102, 9).x(2).f(-12.5, 7, 1).x(2).f(1.0, 8, 3).str()),
            std::string::npos)
      << out;
  const std::size_t params = out.find("E L E M E N T   H Y D R O");
  const std::size_t areas = out.find("CdA [m2] for  8  directions");
  const std::size_t masses = out.find("H Y D R O  -  M A S S E S");
  EXPECT_LT(out.find("Water Level"), params);
  EXPECT_LT(params, areas);
  EXPECT_LT(areas, masses);
  EXPECT_NE(masses, std::string::npos);

  // A blockage factor of 0.01 prints no box; a time step between wave
  // calculations prints it.
  w.put_real("CurrBloc", 0.01);
  w.put_real("dTWavCal", 0.25);
  out = run(ierr);
  EXPECT_EQ(out.find("Blockage"), std::string::npos);
  EXPECT_NE(out.find("            **** Time Between Wave Calculation: 0.2500 ****\n"),
            std::string::npos)
      << out;
}

TEST_F(SeaStatePrint, SpoolSectionOnlyForAnElevationOrCycleSearch) {
  model();
  currents(sea_state_current({}), sea_state_current({}));
  struct Case {
    int order, criterion;
  };
  for (const Case c : {Case{0, 3}, Case{1, 1}, Case{2, 2}, Case{1, 3}}) {
    w.put("iSpoolOr", c.order);
    w.put("iSpoolCr", c.criterion);
    int ierr = 0;
    const std::string out = run(ierr);
    EXPECT_EQ(ierr, 0);
    // Currents only: no spectral wave to search either.
    EXPECT_EQ(out.find("S P O O L"), std::string::npos) << c.order << " " << c.criterion;
  }
}

TEST_F(SeaStatePrint, WaveTableTitleOnceThenALinePerLoadCase) {
  model();
  currents({1, 1.0, 10, 0, 0, 0, 30, 0}, {1.1, 0.5, 8, 0, 0, 0, 30, 0});
  int ierr = 0;
  const std::string out = run(ierr);
  EXPECT_EQ(ierr, 0) << out;
  EXPECT_EQ(sea_state_count(out, "W A V E  &  C U R R E N T"), 1u) << out;
  const std::size_t title = out.find("W A V E  &  C U R R E N T");
  const std::size_t first =
      out.find("              5   Airy_X     2.0  10.0      0      0    0.00   30.00\n");
  const std::size_t second =
      out.find("              7   Airy_S     1.0   8.0      0      0    0.00   30.00\n");
  ASSERT_NE(first, std::string::npos) << out;
  ASSERT_NE(second, std::string::npos) << out;
  EXPECT_LT(title, first);
  EXPECT_LT(first, second);
  EXPECT_NE(out.find("            Wave Crest    :         0.50\n"), std::string::npos);
}

// ---- The spool search ------------------------------------------------------

class SpoolSearch : public TerminalTest {
 protected:
  NamedWorkArray w{20000, 0};
  // A spectral wave record without components, with the words its layout
  // reads (the special-data count, the header and the table offsets).
  std::vector<double> walopr = [] {
    std::vector<double> r = {8, 1, 0, 0, 0, 0, 0, 0};
    r.resize(40, 0.0);
    return r;
  }();
  const std::int32_t positions[1] = {1};

  std::string search(int order, int criterion, int& ierr) {
    w.put("iSpoolOr", order);
    w.put("iSpoolCr", criterion);
    w.put_real("SpoBefor", 20);
    w.put_real("SpooldT", 0.5);
    w.put_real("SpoolET", 600);
    w.put_real("XCoSpool", 3);
    ierr = 0;
    PriWDA_4(1, positions, walopr.data(), nullptr, w.mstru(), kSeaLpu, ierr);
    return printed();
  }
};

TEST_F(SpoolSearch, HeaderAndSearchLines) {
  struct Case {
    int order, criterion;
    std::string line;
  };
  const Case cases[] = {
      {1, 3, "            Spool to    20.0s before largest peak\n"},
      {2, 3, "            Spool to    20.0s before  2'nd largest peak\n"},
      {-3, 3, "            Spool to    20.0s before  3'rd lowest trough\n"},
      {4, 4, "            Spool to    20.0s before  4'th largest peak\n"},
  };
  for (const Case& c : cases) {
    int ierr = 0;
    const std::string out = search(c.order, c.criterion, ierr);
    EXPECT_NE(
        out.find("\n\n\n     ---------  S P O O L   W A W E   T O   P E A K  ----------\n\n\n" +
                 c.line + "\n"),
        std::string::npos)
        << out;
    EXPECT_NE(out.find("            Time Increment during search  :     0.50\n"
                       "            Wave Simulation Length        :   600.00\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("            X-Coordinate for search point :     3.00\n"),
              std::string::npos);
  }
}

TEST_F(SpoolSearch, HighestCrestThenLowestTroughOfASpectralSea) {
  // Two components in deep water (depth 1000): the elevation at x 3 is
  // sum A sin(w t - phi - k 3) with k = w^2 / g. The search over 0 to 600 s
  // in steps of 0.5 s must report an instant of that grid at which the
  // series reaches its highest crest (order +1) or its lowest trough (order
  // -1), found here by brute force (several instants may share the
  // extreme to the printed digits), and spool to 20 s before it.
  struct Comp {
    double a, w, phase;
  };
  const Comp comps[2] = {{1.0, 0.6, 0.3}, {0.7, 0.9, 1.1}};
  auto eta = [&](double t) {
    double e = 0.0;
    for (const Comp& c : comps) e += c.a * std::sin(c.w * t - c.phase - c.w * c.w / 9.81 * 3.0);
    return e;
  };
  auto value_after = [](const std::string& out, const std::string& label) {
    const std::size_t at = out.find(label);
    return at == std::string::npos ? -1e9 : std::stod(out.substr(at + label.size()));
  };
  for (int order : {1, -1}) {
    double best = order > 0 ? -1e9 : 1e9;
    for (int i = 0; i <= 1200; ++i) best = order > 0 ? std::max(best, eta(0.5 * i))
                                                     : std::min(best, eta(0.5 * i));
    // A fresh record each time: spooling shifts the phases of the record.
    walopr = {8, 1.0, 10.0, 0, 0, 0, 1000.0, 0, 0, 2, 5, 2.0, 20.0, 1, 0, 0, 0, 0};
    for (const Comp& c : comps) walopr.insert(walopr.end(), {c.a, c.w, c.phase, 0.0});
    walopr.resize(walopr.size() + 20, 0.0);
    int ierr = 0;
    const std::string out = search(order, 3, ierr);
    EXPECT_EQ(ierr, 0) << out;
    const double t = value_after(out, order > 0 ? "            Actual Peak found at time     :"
                                                : "            Actual trough found at time   :");
    const double e = value_after(out, order > 0 ? "            Peak Elevation                :"
                                                : "            Extreme Trough                :");
    EXPECT_NEAR(eta(t), best, 1e-9) << order << " " << t << "\n" << out;
    EXPECT_NEAR(e, best, 0.005) << order;
    EXPECT_NEAR(value_after(out, "            Selected time to spool forward:"), t - 20.0, 1e-9)
        << order;
  }
}

TEST_F(SpoolSearch, CycleHeightTowardsATroughSearchesNothing) {
  int ierr = 0;
  const std::string out = search(-1, 4, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_NE(out.find("            Search Criterion              : Cycle_Height          \n"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("found at time"), std::string::npos);
  EXPECT_EQ(out.find("Spooling"), std::string::npos);
  EXPECT_EQ(walopr[1], 1);
  EXPECT_EQ(w.get_real("dX_Spool"), 0.0);
}

TEST_F(SpoolSearch, NoSpectralWaveNoSection) {
  walopr[0] = 1;
  int ierr = 0;
  EXPECT_EQ(search(1, 3, ierr), "");
  EXPECT_EQ(ierr, 0);
}

// ---- Element hydrodynamic parameters -------------------------------------

// Five two-node elements on nodes at Z -10 and -20 and a one-node element:
// 1 dry, 2 hydrodynamic (buoyant, level 0), 3 declared non-hydrodynamic,
// 4 flooded by the new formulation with all switches off, 5 of an unknown
// flooding mode with slamming on.
class HydroParameterPrint : public TerminalTest {
 protected:
  std::vector<std::int32_t> mnpc = {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1};
  std::vector<std::int32_t> mpmnpc = {1, 3, 5, 7, 9, 11, 12};
  std::vector<std::int32_t> melex = {201, 202, 203, 204, 205, 206};
  std::vector<std::int32_t> melso = {1, 2, 3, 4, 5, 6};
  std::vector<double> tcoord = {0, 0, -10, 0, 0, -20};
  std::vector<double> twlhyd = std::vector<double>(6 * kSeaHydp, 0.0);

  double* col(int e) { return twlhyd.data() + kSeaHydp * (e - 1); }
  void SetUp() override {
    col(2)[0] = 1.2, col(2)[1] = 0.7, col(2)[2] = 2.0, col(2)[13] = 0.9, col(2)[4] = 1.1;
    col(2)[6] = 3, col(2)[18] = 0.05, col(2)[19] = 1300, col(2)[15] = 1025, col(2)[23] = 2;
    col(2)[25] = 0.95, col(2)[43] = 0.9, col(2)[44] = 0.85;
    col(3)[0] = -3;
    col(4)[0] = 1.0, col(4)[22] = 2, col(4)[33] = 1;
    col(5)[0] = 1.0, col(5)[22] = 7, col(5)[28] = 1;
    col(6)[0] = 1.0;
  }
  std::string print() {
    int ierr = 0;
    PRIWDA_5(6, melex.data(), nullptr, mnpc.data(), mpmnpc.data(), tcoord.data(), 2.5, melso.data(),
             twlhyd.data(), kSeaHydp, kSeaLpu, ierr);
    EXPECT_EQ(ierr, 0);
    return printed();
  }
};

TEST_F(HydroParameterPrint, ThreeTables) {
  const std::string out = print();
  const std::size_t second = out.find("H y d r o   P a r a m e t e r s  Cont");
  const std::size_t third = out.find("H y d r o   P a r a m e t e r s  Cont", second + 1);
  ASSERT_NE(third, std::string::npos) << out;
  const std::string t1 = out.substr(0, second), t2 = out.substr(second, third - second),
                    t3 = out.substr(third);
  // Table 1: element 2 in full, element 3 with its label only, element 4
  // and 5; not the dry element 1 nor the one-node element 6.
  const auto lead = [](int e) { return Edit().x(10).i(e, 9).x(2).f(-17.5, 7, 1).str(); };
  EXPECT_NE(t1.find(lead(202) + "     1.200     0.70  2.00  0.90   1.100   " +
                    "Buoyant (Old Formulation)   \n"),
            std::string::npos)
      << t1;
  EXPECT_NE(t1.find(lead(203) + std::string(42, ' ') + "Non Hydro (defined by User) \n"),
            std::string::npos)
      << t1;
  // An unlabelled pair prints blanks, not the label before it.
  EXPECT_NE(t1.find(lead(205) + "     1.000     0.00  0.00  0.00   0.000   " +
                    std::string(28, ' ') + "\n"),
            std::string::npos)
      << t1;
  EXPECT_EQ(t1.find("201"), std::string::npos);
  EXPECT_EQ(t1.find("206"), std::string::npos);
  // Table 2: element 2; element 3 (non-hydrodynamic), 4 (left out by value
  // 34) and the dry element 1 are not in it.
  EXPECT_NE(t2.find(Edit().x(10).i(202, 9).str() +
                    "     0.95         3     0.05   1300  1025     2   0.90   " + "0.85\n"),
            std::string::npos)
      << t2;
  for (const char* absent : {"201", "203", "204"}) EXPECT_EQ(t2.find(absent), std::string::npos);
  // Table 3: element 4 (mode 2, switches off) and 5 (slamming on); element
  // 5's unknown mode leaves its row blank.
  EXPECT_NE(
      t3.find(Edit().x(10).i(204, 9).str() +
              "   Varies      OFF       OFF       OFF       OFF    " + std::string(19, ' ') + "\n"),
      std::string::npos)
      << t3;
  EXPECT_NE(t3.find("\n" + std::string(90, ' ') + "\n"), std::string::npos) << t3;
  EXPECT_EQ(t3.find("202"), std::string::npos);
}

TEST_F(HydroParameterPrint, FillRatioByMode) {
  col(2)[27] = 1;  // MacCamy-Fuchs on
  col(5)[22] = 1;  // slamming on
  const std::string out = print();
  EXPECT_NE(out.find(Edit().x(10).i(202, 9).str() +
                     "     N/A       ON        OFF       OFF       OFF    "),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(Edit().x(10).i(205, 9).str() +
                     "    1.000      OFF       ON        OFF       OFF    "),
            std::string::npos)
      << out;
}

TEST_F(HydroParameterPrint, KinematicsCorrections) {
  // Element 2 uses set 1 (type 2, ID 77), element 4 set 2 (type 1, ID 88,
  // not printed). A spectral wave of three components.
  col(2)[36] = 1, col(4)[36] = 2;
  const std::vector<std::int32_t> mpkincor = {1, 3, 5};
  const std::vector<double> tkincorr = {2, 77, 1, 88};
  std::vector<double> tcorrkin(36);
  for (std::size_t k = 0; k < tcorrkin.size(); ++k) tcorrkin[k] = 0.01 * static_cast<double>(k);
  const std::vector<double> comp = {0, 0.5, 0, 0, 0, 1.0, 0, 0, 0, 2.0, 0, 0};
  const auto run = [&](int n, double period) {
    int ierr = 0;
    Pri_WKinCorr(mpkincor.data(), tkincorr.data(), 2, tcorrkin.data(), n, comp.data(), period,
                 twlhyd.data(), kSeaHydp, 6, melex.data(), melso.data(), kSeaLpu, ierr);
    EXPECT_EQ(ierr, 0);
    return printed();
  };
  std::string out = run(3, 0.0);
  EXPECT_NE(out.find(Edit().x(8).i(202, 10).x(3).i(77, 10).str() + "\n" +
                     Edit().x(8).i(204, 10).x(3).i(88, 10).str() + "\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("              Correction Combination ID :         77\n"), std::string::npos);
  EXPECT_EQ(out.find("ID :         88"), std::string::npos);
  const auto row = [&](int j) {
    Edit e;
    e.x(10).i(j, 6).f(6.28319 / comp[4 * (j - 1) + 1], 8, 3);
    for (int k = 0; k < 6; ++k) e.f(tcorrkin[6 * (j - 1) + k], 8, 3);
    return e.str() + "\n";
  };
  EXPECT_NE(out.find(row(3) + row(2) + row(1)), std::string::npos) << out;
  // A regular wave: one row with its period.
  out = run(1, 8.0);
  EXPECT_NE(out.find("                   8.000   0.000   0.010   0.020   0.030   0.040   0.050\n"),
            std::string::npos)
      << out;
}

}  // namespace
}  // namespace zanto
