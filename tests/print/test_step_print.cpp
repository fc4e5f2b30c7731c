// The print of a converged step: the results-table rows on the terminal and
// in the print file, the full step print by print level, and its companions
// (hinge limitations, joint and pile events, negative pivots).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "platform/units.h"
#include "print/step_print.h"
#include "print/step_results.h"
#include "support/element_model.h"
#include "support/print_file.h"

namespace zanto {
namespace {

constexpr int kPrintUnit = 17;
constexpr int kStepPrintWidth = 40;

// Two beams, elements 101 (nodes 11-12) and 102 (nodes 12-13), node 13 the
// control node; the step's record in row 1 of the global results.
class StepPrintTest : public ElementModel {
 protected:
  void SetUp() override {
    ElementModel::SetUp();
    build({{15, 0, {1, 2}}, {15, 0, {2, 3}}}, {{0, 0, 0}, {0, 0, 8}, {6, 0, 8}}, 1,
          {{"MXELRE", 13}});
    dir_ = std::filesystem::temp_directory_path() /
           ("zanto_step_print_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    OpenSpec spec;
    spec.file = (dir_ / "step.out").string();
    ASSERT_EQ(unit_open(kPrintUnit, spec), 0);
    unitcm().LPU = kPrintUnit;
    sizcom().NCNODS = 1;
    sizcom().IPRIN2 = 2;
    for (const auto& [name, value] :
         {std::pair{"NEWLTY", 0}, {"ISTFIL", 1}, {"ISTTRM", 1}, {"INCPRI", 1}, {"ITOTST", 7},
          {"nHingLim", 0}, {"NPILE", 0}}) {
      put(name, value);
    }
    for (int k = 1; k <= 2; ++k) ints("MELSO")[k - 1] = k;
    for (int k = 1; k <= 3; ++k) ints("NPSO")[k - 1] = k;
    ints("MCNODI")[0] = 3;
    ints("MCNODI")[1] = 1;
    const double fy[2][3] = {{-0.1, -0.3, -0.9}, {-0.9, -0.6, -0.7}};
    const double fb[2][3] = {{-0.05, -0.2, -0.8}, {-0.85, -0.55, -0.65}};
    for (int e = 0; e < 2; ++e) {
      for (int p = 0; p < 3; ++p) {
        reals("RELPA")[13 * e + 7 + p] = fy[e][p];
        reals("RELPA")[13 * e + 10 + p] = fb[e][p];
      }
    }
    ints("MMFAIL")[0] = 1;
    for (int d = 0; d < 6; ++d) reals("U")[12 + d] = 0.001 * (d + 1);
    ints("MEVENT")[0] = 101;
    ints("MEVENT")[1] = 1;
    ints("MEVENT")[2] = 1;
    StepState& s = stpcom();
    s.load_increment = 0.5;
    s.applied_factor = 0.5;
    set_row(1, 1, 1, 1, 1);
  }
  void adjust_sizes(ModelSizes&) override {
    maxcom().MXELRE = 13;
    maxcom().MXGLPR = kStepPrintWidth;
    maxcom().MXSTEP = 12;
    maxcom().MXCNDS = 2;
  }
  void TearDown() override {
    unit_close(kPrintUnit);
    std::filesystem::remove_all(dir_);
    ElementModel::TearDown();
  }

  // Row r of the global results: combination 1, the step, its events, the
  // scaling code and element; load level 1.5, stiffness 0.8, control
  // displacement 1.234E-03, energy 56.78, accuracy 0.0025, log-determinant
  // 3.2; it becomes the current row.
  void set_row(int r, int step, int nev, int code, int element) {
    std::int32_t* mg = ints("MGLRES") + (r - 1) * kStepPrintWidth;
    double* tg = reals("TGLRES") + (r - 1) * kStepPrintWidth;
    for (int k = 0; k < kStepPrintWidth; ++k) mg[k] = 0, tg[k] = 0.0;
    mg[1] = 1, mg[2] = step, mg[3] = nev, mg[4] = element, mg[5] = code, mg[9] = 1;
    tg[0] = 1.5, tg[1] = 0.8, tg[2] = 1.234e-3, tg[3] = 56.78, tg[4] = 0.0025, tg[5] = 3.2;
    stpcom().LSTSTO = r;
    stpcom().ICSTEP = step;
    stpcom().NEV = nev;
  }
  double* row_reals(int r) { return reals("TGLRES") + (r - 1) * kStepPrintWidth; }
  std::int32_t* row_ints(int r) { return ints("MGLRES") + (r - 1) * kStepPrintWidth; }

  int run(int nsteps = 1, int frac_state = 0) {
    const std::string heading[4] = {"PORTAL TEST", "SECOND", "THIRD", "STATIC"};
    int ierr = 99;
    OUTPT1(iw(), rw(), heading, ints("MGLRES"), reals("TGLRES"), nsteps, frac_state, 0, ierr);
    return ierr;
  }
  std::string print_file() { return print_file_since(kPrintUnit, dir_ / "step.out", seen_); }

  std::filesystem::path dir_;
  std::size_t seen_ = 0;
};

// The print file up to the reactions, which end every full print.
std::string before_reactions(const std::string& text) {
  for (const char* mark : {"\n\n\n\n  --------     G L O B A L     R E A C T I O N",
                           "\n\n *** ERROR FROM THE"}) {
    const auto at = text.find(mark);
    if (at != std::string::npos) return text.substr(0, at + 1);
  }
  return text;
}

const std::string kTitles =
    "        PORTAL TEST" + std::string(61, ' ') + "\n        SECOND" + std::string(66, ' ') +
    "\n        THIRD" + std::string(67, ' ') + "\n";

TEST_F(StepPrintTest, FirstStepFullPrintAtLevelOne) {
  sizcom().IPRIN2 = 1;
  run();
  EXPECT_EQ(before_reactions(print_file()),
            "\f\n"
            "  Load step   1 /     1\n\n\n\n"
            "  ========     STATIC     A N A L Y S I S     R E S U L T S      ========\n\n" +
                kTitles +
                "\n\n"
                "\n"
                "               ZANTO load combination no              =         1\n"
                "               Load step no.                          =         1\n"
                "               Load increment scaled by new            \n"
                "               plastic hinge at first node of element         101\n"
                "\n               Load increment                         =      0.250\n"
                "\n               New load level                         =      1.500\n"
                "\n               Current stiffness parameter            =      0.800\n"
                "\n               Solution accuracy parameter            =  2.500*E-00003\n"
                "\n               Determinant of tangential matrix       =  1.585*E 00003\n"
                "\n               Number of Negative Pivot Element       =        0\n"
                "\n               Total energy absorbtion                =  5.678*E 00001\n"
                "\n\n\n"
                "  --------    I N T E R A C T I O N  F U N C T I O N   V A L U E S  Fb(Fy) ---\n\n"
                "     ELEM  ES     Node1         Midspan         Node2 \n\n"
                "      101" + std::string(47, ' ') + "Plastic hinge at end 1  \n"
                "      101   1 -0.05(-0.10)  -0.80(-0.90)  -0.20(-0.30)         O---+---+\n"
                "\n\n\n"
                "  --------     G L O B A L   T O T A L   D I S P L A C E M E N T S     --------\n\n"
                "     NODE        X-dis      Y-dis      Z-dis      X-rot      Y-rot      Z-rot\n\n"
                "       13      1.000E-03  2.000E-03  3.000E-03  4.000E-03  5.000E-03  6.000E-03\n");
  // The terminal gets the table with the step's row.
  EXPECT_NE(printed().find("     1     1      1.500   0.800   1.234E-03   5.678E+01                        \n"
                           "                                                             101   PLAST   END1\n"),
            std::string::npos);
}

TEST_F(StepPrintTest, ScaledStepNamesTheEventOfTheListWhereTheMessageDoesNot) {
  // The message of a beam position names a plastic hinge; the event list of
  // the step tells what the position reached.
  struct Event {
    int element, position, type;
  };
  struct Case {
    const char* what;
    int code;
    std::vector<Event> events;
    std::string lines;  // the step-scaling lines
  };
  const std::string hinge_end1 =
      "               Load increment scaled by new            \n"
      "               plastic hinge at first node of element         101\n";
  const std::string hinge_midspan =
      "               Load increment scaled by new            \n"
      "               plastic hinge at midspan of element          101\n";
  const Case cases[] = {
      {"a hinge: the message says it", 1, {{101, 1, 1}}, hinge_end1},
      {"a first yield at the midspan", 3, {{101, 3, 5}},
       hinge_midspan + "               Event scaled to: Yield at midspan of element     101\n"},
      {"an unloading at end 1, among events elsewhere", 1,
       {{102, 1, 5}, {101, 2, 1}, {101, 1, 4}},
       hinge_end1 + "               Event scaled to: Unloading at end 1 of element     101\n"},
      {"no event at the position", 3, {{101, 1, 5}}, hinge_midspan},
      {"a fracture: the message says it", 13, {{101, 1, 6}},
       "               Load increment scaled due to            \n"
       "               fracture in element                          101\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (std::size_t k = 0; k < c.events.size(); ++k) {
      ints("MEVENT")[3 * k] = c.events[k].element;
      ints("MEVENT")[3 * k + 1] = c.events[k].position;
      ints("MEVENT")[3 * k + 2] = c.events[k].type;
    }
    set_row(1, 1, static_cast<int>(c.events.size()), c.code, 1);
    run();
    const std::string text = print_file();
    const std::string before = "               Load step no.                          =         1\n";
    const std::string after = "\n               Load increment                         =";
    const std::size_t from = text.find(before);
    ASSERT_NE(from, std::string::npos) << text;
    const std::size_t to = text.find(after, from);
    ASSERT_NE(to, std::string::npos) << text;
    EXPECT_EQ(text.substr(from + before.size(), to - from - before.size()), c.lines);
    printed();
  }
}

TEST_F(StepPrintTest, LaterStepsByLevel) {
  // Step 2, scaled to the maximum load level: no element number.
  set_row(2, 2, 0, 7, 1);
  struct Case {
    int level;
    bool titles;
    bool second_beam;
    bool distances;
  };
  for (const Case& c : {Case{1, false, false, false}, Case{2, true, false, false},
                        Case{3, true, true, true}}) {
    SCOPED_TRACE(c.level);
    sizcom().IPRIN2 = c.level;
    run(2);
    const std::string text = before_reactions(print_file());
    const std::string top = "  Load step   1 /     2\n\n\n\n"
                            "  ========     I N C R E M E N T A L        S O L U T I O N         ========\n\n";
    EXPECT_EQ(text.substr(0, top.size() + (c.titles ? kTitles.size() + 2 : 1)),
              top + (c.titles ? kTitles + "\n\n" : "\n"));
    EXPECT_NE(text.find("               Load increment scaled to                \n"
                        "               maximum load level                      \n\n"),
              std::string::npos);
    EXPECT_EQ(text.find("      101   1 -0.05(-0.10)") != std::string::npos, true);
    EXPECT_EQ(text.find("      102   0 -0.85(-0.90)  -0.65(-0.70)  -0.55(-0.60)         " +
                        std::string(9, ' ')) != std::string::npos,
              c.second_beam);
    EXPECT_EQ(text.find("               No elements in transition range\n") != std::string::npos,
              c.distances);
    printed();
  }
}

TEST_F(StepPrintTest, AFracturedElementPrintsNoInteractionValues) {
  // Element 101 keeps the values of the step it fractured in; at print
  // level 3 (every element) it shows its event line but no values, whether
  // it is marked in MFRACT or only in MFRACT2 (a static run clears MFRACT);
  // under the damage model (iFracSW 2) it stays in the structure and prints.
  sizcom().IPRIN2 = 3;
  set_row(2, 2, 1, 7, 1);
  ints("MEVENT")[2] = 6;  // fracture of element 101
  put("iFracSW", 0);
  struct Case {
    const char* name;
    int mfract, mfract2, ifracsw;
    bool values;
  };
  const Case cases[] = {
      {"intact", 0, 0, 0, true},
      {"fractured, marked in MFRACT", 3, 3, 0, false},
      {"fractured, MFRACT cleared", 0, 3, 1, false},
      {"damage model", 0, 3, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ints("MFRACT")[0] = c.mfract;
    ints("MFRACT2")[0] = c.mfract2;
    put("iFracSW", c.ifracsw);
    run(2);
    const std::string text = before_reactions(print_file());
    EXPECT_EQ(text.find("      101   1 -0.05(-0.10)") != std::string::npos, c.values);
    EXPECT_NE(text.find("      102   0 -0.85(-0.90)"), std::string::npos);
    printed();
  }
}

TEST_F(StepPrintTest, NoListedElementsAndEnergyForms) {
  for (int p = 0; p < 3; ++p) reals("RELPA")[7 + p] = -0.9;
  struct Case {
    int level;
    double energy;
    std::string none;
    std::string energy_text;
  };
  const Case cases[] = {
      {1, -5300.0, "               No elements at 80% stress level\n", "-5.300*E 00003"},
      {2, 0.0, "               No elements at 50% stress level\n", " 0.000*E-00001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    sizcom().IPRIN2 = c.level;
    row_reals(1)[3] = c.energy;
    run();
    const std::string text = print_file();
    EXPECT_NE(text.find(c.none), std::string::npos);
    EXPECT_NE(text.find("Total energy absorbtion                = " + c.energy_text + "\n"),
              std::string::npos);
  }
}

TEST_F(StepPrintTest, LevelZeroRowsOnThePrintIntervalOnly) {
  sizcom().IPRIN2 = 0;
  put("INCPRI", 5);
  std::string terminal;
  for (int step = 1; step <= 10; ++step) {
    set_row(step, step, 0, 4, 0);
    EXPECT_EQ(run(step), 0);
    terminal += printed();
  }
  const auto row = [](int step) {
    return "     1" + std::string(step < 10 ? 5 : 4, ' ') + std::to_string(step) +
           "      1.500   0.800   1.234E-03   5.678E+01      MIN   STEP  LENGTH\n";
  };
  EXPECT_EQ(print_file(), row(5) + row(10));
  for (int step = 1; step <= 10; ++step) EXPECT_NE(terminal.find(row(step)), std::string::npos);
}

TEST_F(StepPrintTest, NothingWithoutAPrintUnit) {
  unitcm().LPU = 0;
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(printed(), "");
}

TEST_F(StepPrintTest, ShipImpactBlockWhileTheImpactRunsAndOnceAfter) {
  // Dent 0.02, ship indentation 0.3, dent energy 150, ship energy 450 of a
  // total 1000 absorbed: the structure took 1000 - 150 - 450 = 400.
  const double timpfo[7] = {2000.0, 0.02, 0.3, 150.0, 450.0, 0.0, 0.0};
  for (int k = 0; k < 7; ++k) reals("TIMPFO")[k] = timpfo[k];
  stpcom().impact_energy = 1000.0;
  const std::string block =
      "\n               Total energy absorbtion                =  5.678*E 00001\n"
      "\n               Denting of the tube wall               =  2.000E-02\n"
      "               Ship indentation                       =  3.000E-01\n"
      "               Dent      deformation energy           =  1.500E+02\n"
      "               Ship      deformation energy           =  4.500E+02\n"
      "               Structure deformation energy           =  4.000E+02\n"
      "               Total Absorbed Ship Impact Energy      =  1.000E+03\n"
      "\n\n\n  --------    I N T E R A C T I O N";
  struct Case {
    int mode;
    bool shown;
    int mode_after;
  };
  for (const Case& c : {Case{1, true, 1}, Case{-2, true, 2}, Case{2, false, 2}, Case{0, false, 0}}) {
    swtcom().IMPCSW = c.mode;
    run();
    const std::string text = print_file();
    EXPECT_EQ(text.find(block) != std::string::npos, c.shown) << c.mode;
    EXPECT_EQ(text.find("Denting of the tube wall") != std::string::npos, c.shown) << c.mode;
    EXPECT_EQ(swtcom().IMPCSW, c.mode_after) << c.mode;
  }
}

// A step of a dynamic run prints its energy balance after its time: the
// energies of the run so far (the numerical damping of the time
// integration among them) and the external work they leave over, also
// in per cent of it; a static step and a dynamic step of a run not
// controlled by time periods print none.
TEST_F(StepPrintTest, EnergyBalanceOfADynamicStep) {
  const int newlty = maxcom().NEWLTY;
  row_reals(1)[12] = 0.25;
  for (const auto& [name, value] : {std::pair{"Wext", 200.0}, {"Wk", 90.0}, {"We", 60.0},
                                    {"Wp", 30.0}, {"Wd", 15.0}, {"Wn", 4.0}}) {
    put_real(name, value);
  }
  const std::string block =
      "\n               Time                                   =    0.250\n"
      "\n               Energy balance up to this step\n"
      "               External work                          =  2.000E+02\n"
      "               Kinetic energy                         =  9.000E+01\n"
      "               Elastic energy                         =  6.000E+01\n"
      "               Plastic (dissipated) energy            =  3.000E+01\n"
      "               Damping energy                         =  1.500E+01\n"
      "               Numerical damping energy               =  4.000E+00\n"
      "               External work less the energies        =  1.000E+00 (   0.500 %)\n";
  struct Case {
    int idynsw, newlty;
    bool shown;
  };
  for (const Case& c : {Case{1, 1, true}, Case{2, 1, true}, Case{0, 1, false}, Case{1, 0, false}}) {
    swtcom().IDYNSW = c.idynsw;
    maxcom().NEWLTY = c.newlty;
    run();
    const std::string text = print_file();
    EXPECT_EQ(text.find(block) != std::string::npos, c.shown) << c.idynsw << " " << text;
    EXPECT_EQ(text.find("Energy balance") != std::string::npos, c.shown) << c.idynsw;
  }
  swtcom().IDYNSW = 0;
  maxcom().NEWLTY = newlty;
}

TEST(PileInfoTest, PileEventsNamedByPileLayerAndKind) {
  // Elements 101 (beam of pile 3, layer 2), 102 (beam of pile 3 at the tip),
  // 103 (soil spring of pile 4, layer 5), 104 (no pile).
  const std::int32_t melex[4] = {101, 102, 103, 104};
  const std::int32_t meltyp[4] = {15, 15, 18, 15};
  const std::int32_t mel2pi[8] = {3, 2, 3, -1, 4, 5, 0, 0};
  struct Case {
    std::int32_t in[3];
    std::int32_t out[3];
  };
  const Case cases[] = {
      {{101, 1, 1}, {3, -2, 13}},  // yield in the pile
      {{101, 1, 6}, {3, -2, 18}},  // fracture of the pile
      {{102, 2, 1}, {3, 8, 13}},   // at the tip
      {{103, 4, 1}, {4, -5, 14}},  // yield in the soil
      {{103, 4, 6}, {4, -5, 14}},  // a soil spring never fractures as a pile
      {{104, 3, 1}, {104, 3, 1}},  // no pile: left alone
  };
  for (const Case& c : cases) {
    std::int32_t ev[3] = {c.in[0], c.in[1], c.in[2]};
    int ierr = 9;
    PileInfo(2, 1, ev, 4, melex, meltyp, mel2pi, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(ev[0], c.out[0]) << c.in[0] << " " << c.in[2];
    EXPECT_EQ(ev[1], c.out[1]) << c.in[0] << " " << c.in[2];
    EXPECT_EQ(ev[2], c.out[2]) << c.in[0] << " " << c.in[2];
  }
  // Without piles nothing is looked at.
  std::int32_t unknown[3] = {999, 1, 1};
  int ierr = 9;
  PileInfo(0, 1, unknown, 4, melex, meltyp, mel2pi, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(unknown[0], 999);
}

TEST(JointInfoTest, JointEventsBecomeEventsOfTheirBrace) {
  // Joint at node 1: chords 101 (2-1) and 103 (1-3); joint element 104 (1-4)
  // carries brace 105 (4-5) at its end 1; joint element 106 (1-6) carries
  // brace 102 (7-6) at its end 2.
  const std::int32_t melex[6] = {101, 102, 103, 104, 105, 106};
  const std::int32_t mnpc[12] = {2, 1, 7, 6, 1, 3, 1, 4, 4, 5, 1, 6};
  const std::int32_t mpmnpc[7] = {1, 3, 5, 7, 9, 11, 13};
  const std::int32_t mjcd[20] = {1, 1, 4, 1, -6, 1, 1, 2, 0, 0, 1, 1, 6, 2, -6, 1, 1, 2, 0, 0};
  const std::int32_t mpmjcd[3] = {1, 11, 21};
  struct Case {
    std::int32_t in[3];
    std::int32_t out[3];
    int ierr;
  };
  const Case cases[] = {
      {{-104, 0, 3}, {105, 5, 7}, 0},    // axial event of the joint: JOINT at JNT1
      {{-106, 0, 5}, {102, 6, 5}, 0},    // other kinds keep their type, JNT2
      {{101, 1, 1}, {101, 1, 1}, 0},     // not a joint element: left alone
      {{-999, 0, 3}, {-999, 0, 3}, -1},  // no such element
      {{-101, 0, 3}, {-101, 0, 3}, -1},  // an element that is no joint element
  };
  for (const Case& c : cases) {
    std::int32_t ev[3] = {c.in[0], c.in[1], c.in[2]};
    int ierr = 9;
    JNINFO(1, ev, 6, melex, mnpc, mpmnpc, 2, mjcd, mpmjcd, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, c.ierr) << c.in[0];
    for (int w = 0; w < 3; ++w) EXPECT_EQ(ev[w], c.out[w]) << c.in[0] << " word " << w + 1;
  }
  // Brace 105 turned round (8-4) has the joint at its end 2.
  std::int32_t moved[12];
  std::copy(std::begin(mnpc), std::end(mnpc), moved);
  moved[8] = 8;
  moved[9] = 4;
  std::int32_t ev[3] = {-104, 0, 3};
  int ierr = 9;
  JNINFO(1, ev, 6, melex, moved, mpmnpc, 2, mjcd, mpmjcd, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(ev[1], 6);
  // Joint events without connection records cannot be placed.
  std::int32_t lone[3] = {-104, 0, 3};
  JNINFO(1, lone, 6, melex, mnpc, mpmnpc, 0, nullptr, nullptr, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
}

TEST(JointInfoTest, JointElementsOfTheExpansionGoByTheirOwnNegativeNumbers) {
  // The joint expansion numbers the joint element of brace 5's end 1 -51:
  // its events carry that number as it is.
  const std::int32_t melex[4] = {1, 2, 5, -51};
  const std::int32_t mnpc[8] = {1, 2, 1, 3, 9, 4, 1, 9};
  const std::int32_t mpmnpc[5] = {1, 3, 5, 7, 9};
  const std::int32_t mjcd[10] = {1, 1, 4, 1, -7, 1, 1, 1, 0, 0};
  const std::int32_t mpmjcd[2] = {1, 11};
  std::int32_t ev[3] = {-51, 0, 3};
  int ierr = 9;
  JNINFO(1, ev, 4, melex, mnpc, mpmnpc, 1, mjcd, mpmjcd, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(ev[0], 5);
  EXPECT_EQ(ev[1], 5);
  EXPECT_EQ(ev[2], 7);
}

TEST_F(StepPrintTest, PileEventOfAnUnknownElementEndsThePrint) {
  put("NPILE", 1);
  ints("MEVENT")[0] = 999;
  sizcom().IPRIN2 = 2;
  EXPECT_EQ(run(), -1);
  EXPECT_NE(print_file().find("\n  *** ERROR IN PileInfo ***\n"), std::string::npos);
}

TEST_F(StepPrintTest, PileEventsPrintedWithPileAndLayer) {
  put("NPILE", 1);
  // Element 102 (internal 2) is a beam of pile 102 in soil layer 3, yielding.
  ints("MEL2PI")[2] = 102;
  ints("MEL2PI")[3] = 3;
  ints("MEVENT")[0] = 102;
  ints("MEVENT")[2] = 6;
  sizcom().IPRIN2 = 2;
  EXPECT_EQ(run(), 0);
  EXPECT_NE(print_file().find("      102" + std::string(47, ' ') + "Fract in Pile at  Layer03"),
            std::string::npos);
}

TEST_F(StepPrintTest, JointEventsNeedTheJointTables) {
  ints("MEVENT")[0] = -7;
  sizcom().IPRIN2 = 2;
  EXPECT_EQ(run(), -1);
  EXPECT_NE(print_file().find("  *** ERROR IN JNINFO ***\n"), std::string::npos);
}

TEST_F(StepPrintTest, HingeLimitationsOfTheStep) {
  // Element 1 (length 8) restricted in this step, element 2 tested only.
  ints("MHINLIM")[0] = -1;
  ints("MHINLIM")[1] = 2;
  ints("MGETYP")[0] = 1;
  reals("TCRGEO")[1] = 0.5;  // a tube of diameter 0.5: L/D = 16
  PRIHLM(2, ints("MHINLIM"), ints("MELEX"), ints("MMFAIL"), ints("MNPC"), ints("MPMNPC"),
         ints("MELGEO"), ints("MGETYP"), reals("TCRGEO"), kMxGePr, reals("TCOORD"), kLpu);
  const std::string indent(15, ' ');
  EXPECT_EQ(printed(), "\n\n\n" + indent +
                           "--------------------------------------------------------\n" +
                           indent + "----     H i n g e     L i m i t a t i o n s        ----\n" +
                           indent + "--------------------------------------------------------\n"
                           "    Element:        101, with L/D ratio:   16.00.  Hinge in End-1 only.   \n");
  EXPECT_EQ(ints("MHINLIM")[0], 0);
  EXPECT_EQ(ints("MHINLIM")[1], 2);
  // Reported once.
  PRIHLM(2, ints("MHINLIM"), ints("MELEX"), ints("MMFAIL"), ints("MNPC"), ints("MPMNPC"),
         ints("MELGEO"), ints("MGETYP"), reals("TCRGEO"), kMxGePr, reals("TCOORD"), kLpu);
  EXPECT_EQ(printed(), "");
}

}  // namespace
}  // namespace zanto
