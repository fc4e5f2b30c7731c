// The module's stand-alone run: load records from nodal loads, boundary
// codes moved to the nearest node, the program routine's instructions, and
// the stand-alone input read from files with scripted terminal answers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "elements/superelement/superelement_module.h"
#include "elements/superelement/superelement_program.h"
#include "platform/units.h"
#include "support/named_work_array.h"
#include "support/print_file.h"
#include "support/results_file_reader.h"

namespace zanto {
namespace {

constexpr int kPgmPrint = kUnitPrint;

// ---------------------------------------------------------------- load records

// Loads of nnp nodes and two load cases, 6 values a node.
struct Loads {
  int nnp;
  std::vector<double> conloa;
  std::vector<double> x;
  explicit Loads(int n) : nnp(n), conloa(6 * 2 * n, 0.0), x(3 * n, 0.0) {
    for (int i = 0; i < n; ++i) x[3 * i] = i;  // node i + 1 at x = i
  }
  double& at(int lc, int node, int k) { return conloa[6 * ((lc - 1) * nnp + node - 1) + k - 1]; }
};

TEST(StandAloneLoads, OneRecordPerLoadedLoadCase) {
  Loads l(4);
  l.at(1, 2, 1) = 1000.0;
  l.at(1, 2, 6) = -5.0;
  l.at(1, 4, 3) = 7.0;
  l.at(2, 3, 2) = 0.99e-10;  // below the threshold: load case 2 loads no node
  const std::vector<std::int32_t> mexloa = {11, 12};
  // The points: the nodes moved a little, in reverse order.
  std::vector<double> pts = {3.1, 0, 0, 2.1, 0, 0, 1.1, 0, 0, 0.1, 0, 0};
  std::vector<double> rec(2 * kKmbLoadRecordLength, -1.0);
  int nrec = -1, ierr = 0;
  KmbPgm_Loa(4, 2, mexloa.data(), l.conloa.data(), 4, nrec, kKmbLoadRecordLength, rec.data(),
             l.x.data(), pts.data(), kPgmPrint, ierr);
  ASSERT_EQ(ierr, 0);
  ASSERT_EQ(nrec, 1);
  EXPECT_EQ(rec[0], 11.0);   // load case
  EXPECT_EQ(rec[1], 2.0);    // points
  EXPECT_EQ(rec[5], 101.0);  // nodal loads
  // Node 2 lies nearest point 3, node 4 nearest point 1.
  EXPECT_EQ(rec[6], 3.0);
  EXPECT_EQ(rec[7], 1000.0);
  EXPECT_EQ(rec[12], -5.0);
  EXPECT_EQ(rec[13], 1.0);
  EXPECT_EQ(rec[16], 7.0);
  EXPECT_EQ(rec[kKmbLoadRecordLength], -1.0) << "no second record";
  EXPECT_EQ(kmb_load_records_needed(4, 2, l.conloa.data(), kKmbLoadRecordLength), 1);
}

TEST(StandAloneLoads, ARecordHoldsThirteenPointsAndTheRestFollows) {
  // 14 loaded nodes: 13 points fill values 7 to 97 of a record of 100; the
  // 14th opens a second record of the same load case.
  Loads l(14);
  for (int n = 1; n <= 14; ++n) l.at(1, n, 1) = n;
  const std::vector<std::int32_t> mexloa = {5, 6};
  const int needed = kmb_load_records_needed(14, 2, l.conloa.data(), kKmbLoadRecordLength);
  ASSERT_EQ(needed, 2);
  std::vector<double> rec(needed * kKmbLoadRecordLength, 0.0);
  int nrec = 0, ierr = 0;
  KmbPgm_Loa(14, 2, mexloa.data(), l.conloa.data(), 14, nrec, kKmbLoadRecordLength, rec.data(),
             l.x.data(), l.x.data(), kPgmPrint, ierr);
  ASSERT_EQ(nrec, 2);
  EXPECT_EQ(rec[1], 13.0);
  EXPECT_EQ(rec[7 * 13 - 1], 13.0);  // point 13 is node 13
  EXPECT_EQ(rec[7 * 13], 13.0);      // its load
  const double* second = rec.data() + kKmbLoadRecordLength;
  EXPECT_EQ(second[0], 5.0);
  EXPECT_EQ(second[1], 1.0);
  EXPECT_EQ(second[5], 101.0);
  EXPECT_EQ(second[6], 14.0);
  EXPECT_EQ(second[7], 14.0);
}

TEST(StandAloneLoads, BoundaryCodesGoToTheNearestNodeAndCode4IsCleared) {
  // First set: a fixed node at x = 0, a free node, a node coded 4 4 4 0 0 1.
  const std::vector<std::int32_t> b1 = {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 4, 4, 4, 0, 0, 1};
  const std::vector<double> x1 = {0, 0, 0, 5, 0, 0, 10, 0, 0};
  // Second set: a super node at x = 0.1 (codes 4), a node at 5, one at 9.9
  // and another super node at 20 that no code reaches.
  std::vector<std::int32_t> b2(24, 0);
  for (int k = 0; k < 6; ++k) b2[k] = b2[18 + k] = 4;
  const std::vector<double> x2 = {0.1, 0, 0, 5, 0, 0, 9.9, 0, 0, 20, 0, 0};
  int ierr = 0;
  KmbPgm_Bou(3, b1.data(), x1.data(), 4, b2.data(), x2.data(), kPgmPrint, ierr);
  EXPECT_EQ(ierr, 0);
  const std::vector<std::int32_t> want = {1, 1, 1, 1, 1, 1,  // fixed
                                          0, 0, 0, 0, 0, 0,  // free stays free
                                          0, 0, 0, 0, 0, 1,  // 4 cleared
                                          0, 0, 0, 0, 0, 0}; // untouched 4s cleared
  EXPECT_EQ(b2, want);
}

// ---------------------------------------------------------------- instructions

class ProgramRoutine : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("zanto_kmbpgm_" + std::to_string(::getpid()) + "_" +
            std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir_);
    set_unopened_prefix((dir_ / "stray").string());
    set_terminal_streams(&in_, &out_);
  }
  void TearDown() override {
    units_close_all();
    set_terminal_streams(nullptr, nullptr);
    set_unopened_prefix("zanto" + std::to_string(static_cast<long>(::getpid())));
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  void open_print() {
    OpenSpec s;
    s.file = (dir_ / "print.out").string();
    ASSERT_EQ(unit_open(kPgmPrint, s), 0);
  }
  std::string print_file(const std::string& name = "print.out") {
    unit_flush(kPgmPrint);
    std::ifstream f(dir_ / name);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  std::string terminal() {
    unit_flush(kUnitTerminalOut);
    return out_.str();
  }
  std::filesystem::path dir_;
  std::istringstream in_;
  std::ostringstream out_;
};

TEST_F(ProgramRoutine, UnknownInstructionFails) {
  open_print();
  NamedWorkArray iw(20000, kPgmPrint), iwl(20000, kPgmPrint);
  int ierr = 0;
  KMBPGM(iw.iw(), iw.rw(), 20000, iwl.iw(), iwl.rw(), "Solve everything", kPgmPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print_file(), "*** ERROR IN KMBPGM ***\n");
}

TEST_F(ProgramRoutine, SolveSystemAfterTenStepsDoesNothing) {
  open_print();
  NamedWorkArray iw(20000, kPgmPrint), iwl(20000, kPgmPrint);
  iwl.put("LOADST", 10);
  int ierr = 0;
  KMBPGM(iw.iw(), iw.rw(), 20000, iwl.iw(), iwl.rw(), "Solve System", kPgmPrint, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(iwl.get("LOADST"), 10);
  EXPECT_EQ(terminal(), "");
  EXPECT_EQ(print_file(), "");
}

TEST_F(ProgramRoutine, StructureArraysAddedToTheInput) {
  open_print();
  NamedWorkArray iw(20000, kPgmPrint);
  iw.put("NNP", 2);
  iw.book("TCOORD", std::vector<double>{1, 2, 3, 4, 5, 6});
  int ierr = 0;
  KMBPGM_Par(iw.iw(), iw.rw(), kPgmPrint, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(iw.reals("X_INI", 6), (std::vector<double>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(iw.reals("TRANS0", 12), (std::vector<double>{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(iw.reals("BEAMPR", 9).size(), 9u);
}

TEST_F(ProgramRoutine, EndOfInputAtTheLevelPromptFails) {
  NamedWorkArray iw(20000, kPgmPrint), iwl(20000, kPgmPrint);
  in_.str("");
  bool level1 = true;
  int ierr = 0;
  kombra_stand_alone_input(iw.iw(), iw.rw(), 20000, iwl.iw(), iwl.rw(), 20000, level1, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_FALSE(level1);
  EXPECT_EQ(terminal(), " Type L if Level 1 analysis, else hit enter:  \n");
}

TEST_F(ProgramRoutine, CompletionLinesAndThePrintFileClosed) {
  open_print();
  kombra_stand_alone_end(0, kPgmPrint, kUnitTerminalOut);
  const std::string done =
      "\n\n\n  ========  A N A L Y S I S\n      C O M P L E T E D    ========\n";
  EXPECT_EQ(terminal(), done);
  EXPECT_FALSE(unit_is_open(kPgmPrint));
  EXPECT_EQ(print_file(), done);
}

// ---------------------------------------------------------------- level-1 input

TEST_F(ProgramRoutine, LevelOneInputFromFiles) {
  constexpr int kWords = 2000000;
  NamedWorkArray iw(20000, kPgmPrint);
  std::vector<double> area(kWords / 2, 0.0);
  auto* iwl = reinterpret_cast<std::int32_t*>(area.data());
  in_.str("l\n" + std::string(ZANTO_FIXTURES) + "/superelement/plate_level1\n\n" +
          (dir_ / "plate").string() + "\n");
  bool level1 = false;
  int ierr = 0;
  kombra_stand_alone_input(iw.iw(), iw.rw(), 20000, iwl, area.data(), kWords, level1, ierr);
  ASSERT_EQ(ierr, 0) << terminal() << print_file("plate.out");
  EXPECT_TRUE(level1);
  const std::string term = terminal();
  EXPECT_NE(term.find("  Level 1 input selected.  \n  Specify complete FE mesh.\n"),
            std::string::npos);
  EXPECT_NE(term.find("          - K O M B R A -"), std::string::npos);
  EXPECT_NE(term.find("  Version 0.9  /  Release 03-02-15"), std::string::npos);
  EXPECT_NE(print_file("plate.out").find("*******   K  O  M  B  R  A   ******"),
            std::string::npos);
  // The model in the local area.
  std::int32_t e = 0;
  const std::int32_t* mstru = int_array_at(iwl, "MSTRU", 0, e);
  ASSERT_NE(mstru, nullptr);
  auto get = [&](std::string_view name) {
    int st = 0;
    return GTSTRU(mstru, name, 0, st);
  };
  EXPECT_EQ(get("NNP"), 6);
  EXPECT_EQ(get("NEL"), 2);
  EXPECT_EQ(get("IPRINT"), 0);
  EXPECT_EQ(get("IDPROG"), 11);
  EXPECT_EQ(get("nSpring"), 0);
  EXPECT_EQ(get("ISOLVR"), 1);
  EXPECT_EQ(get("MXKMBLOA"), 100);
  EXPECT_EQ(get("NWKMBLC"), 321);
  // Load case 2 loads no node: one record, of load case 1, with nodes 5
  // and 6 as their own points.
  EXPECT_EQ(get("NKMBLOA"), 1);
  const double* kmbloa = real_array_at(iwl, area.data(), "KMBLOA", 0, e);
  ASSERT_NE(kmbloa, nullptr);
  EXPECT_EQ(kmbloa[0], 1.0);
  EXPECT_EQ(kmbloa[1], 2.0);
  EXPECT_EQ(kmbloa[5], 101.0);
  EXPECT_EQ(kmbloa[6], 5.0);
  EXPECT_EQ(kmbloa[7], 1500.0);
  EXPECT_EQ(kmbloa[13], 6.0);
  EXPECT_EQ(kmbloa[14], 1500.0);
  // The loads act through the records only.
  const double* conloa = real_array_at(iwl, area.data(), "CONLOA", 0, e);
  ASSERT_NE(conloa, nullptr);
  for (int k = 0; k < 6 * 6 * 2; ++k) EXPECT_EQ(conloa[k], 0.0) << k;
  const std::int32_t* melmod = int_array_at(iwl, "MELMOD", 0, e);
  ASSERT_NE(melmod, nullptr);
  EXPECT_EQ(melmod[0], 1);
  EXPECT_EQ(melmod[1], 1);
}

// ---------------------------------------------------------------- level-2 transfer

TEST_F(ProgramRoutine, LoadsAndBoundaryCodesOfTheMemberGoToTheShellModel) {
  open_print();
  // The member: two nodes, node 1 fixed, node 2 loaded in load case 7.
  NamedWorkArray in(40000, kPgmPrint), loc(40000, kPgmPrint);
  in.put("NNP", 2);
  in.put("NEL", 1);
  in.put("NLDCS", 1);
  in.book("TCOORD", std::vector<double>{0, 0, 0, 3, 0, 0});
  in.book("NBOUN", std::vector<std::int32_t>{1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0});
  in.book("MEXLOA", std::vector<std::int32_t>{7});
  in.book("CONLOA", std::vector<double>{0, 0, 0, 0, 0, 0, 0, 50, 0, 0, 0, 0});
  // The shell model: two ring nodes, then the super nodes at the member's
  // ends (codes 4).
  loc.put("NNP", 4);
  loc.put("NEL", 1);
  loc.book("TCOORD", std::vector<double>{0, 0.5, 0, 3, 0.5, 0, 0, 0, 0, 3, 0, 0});
  std::vector<std::int32_t> nb(24, 0);
  std::fill(nb.begin() + 12, nb.end(), 4);
  loc.book("NBOUN", nb);
  int ierr = 0;
  KMBPGM(in.iw(), in.rw(), 40000, loc.iw(), loc.rw(), "Transfer Loads, Boundary etc.", kPgmPrint,
         ierr);
  ASSERT_EQ(ierr, 0) << print_file();
  // The fixed end's codes reach its super node; the free super node loses
  // its code 4 (a stand-alone model condenses nothing).
  std::vector<std::int32_t> want(24, 0);
  std::fill(want.begin() + 12, want.begin() + 18, 1);
  EXPECT_EQ(loc.ints("NBOUN", 24), want);
  const std::vector<double> rec = in.reals("KMBLOA", 14);
  EXPECT_EQ(rec[0], 7.0);
  EXPECT_EQ(rec[1], 1.0);
  EXPECT_EQ(rec[5], 101.0);
  EXPECT_EQ(rec[6], 4.0);  // the super node at the member's second end
  EXPECT_EQ(rec[8], 50.0);
  for (NamedWorkArray* w : {&in, &loc}) {
    EXPECT_EQ(w->get("NKMBLOA"), 1);
    EXPECT_EQ(w->get("MXKMBLOA"), 100);
    EXPECT_EQ(w->get("NWKMBLC"), 321);
  }
}

// ---------------------------------------------------------------- input failures

TEST_F(ProgramRoutine, InputFailuresNameTheirStep) {
  struct Case {
    std::string answers;
    int words;
    std::string step;
  };
  // A first file of 600 node records (some 7200 reals) for an area whose
  // third holds 5000.
  {
    std::ofstream big(dir_ / "big.fem");
    for (int k = 1; k <= 600; ++k) big << "NODE " << k << " 1.0 2.0 3.0 1 1 1 1 1 1\n";
  }
  const std::string deck = (dir_ / "big").string() + "\n";
  const Case cases[] = {
      // The terminal input ends at the first file prompt.
      {"", 2000000, "FILEOP"},
      // The first file does not fit a third of a small area.
      {deck + "\n" + (dir_ / "small").string() + "\n", 30000, "READIN"},
  };
  for (const Case& c : cases) {
    units_close_all();
    out_.str("");
    in_.str(c.answers);
    in_.clear();
    std::vector<double> area(static_cast<std::size_t>(c.words / 2), 0.0);
    int lpu = 0, ierr = 0;
    KMBPGM_ReadIn(reinterpret_cast<std::int32_t*>(area.data()), area.data(), c.words, lpu, ierr);
    EXPECT_EQ(lpu, kPgmPrint);
    EXPECT_LT(ierr, 0);
    const std::string fatal =
        "\n\n\n      ------   F A T A L    E R R O R   I N   \"" + c.step + "\"  ------\n";
    EXPECT_NE(terminal().find(fatal), std::string::npos) << c.step << terminal();
    if (c.step == "READIN") {
      EXPECT_NE(terminal().find("No room in the input record store"), std::string::npos)
          << terminal();
    }
  }
}

// ---------------------------------------------------------------- stand-alone run

TEST_F(ProgramRoutine, StandAloneRunOfALevelOneModel) {
  constexpr int kWords = 4000000, kWords2 = 400000;
  NamedWorkArray iw(20000, kPgmPrint);
  std::vector<double> area(kWords / 2, 0.0), area2(kWords2 / 2, 0.0);
  auto* iwl = reinterpret_cast<std::int32_t*>(area.data());
  auto* iwl2 = reinterpret_cast<std::int32_t*>(area2.data());
  in_.str("L\n" + std::string(ZANTO_FIXTURES) + "/superelement/plate_level1\n\n" +
          (dir_ / "plate").string() + "\n");
  int niw = 20000, niwl = kWords, niwl2 = kWords2;
  const int status =
      KOMBRA(iw.iw(), iw.rw(), niw, iwl, area.data(), niwl, iwl2, area2.data(), niwl2, 1);
  const std::string term = terminal();
  ASSERT_EQ(status, 0) << term << print_file("plate.out");
  EXPECT_NE(term.find(" .. Load Step:     1\n"), std::string::npos);
  EXPECT_NE(term.find(" .. Load Step:    10\n"
                      "\n\n\n  ========  A N A L Y S I S\n      C O M P L E T E D    ========\n"),
            std::string::npos);
  EXPECT_EQ(term.find(" .. Load Step:    11"), std::string::npos);
  std::int32_t e = 0;
  const std::int32_t* mstru = int_array_at(iwl, "MSTRU", 0, e);
  ASSERT_NE(mstru, nullptr);
  int st = 0;
  EXPECT_EQ(GTSTRU(mstru, "LOADST", 0, st), 10);
  // Ten steps of 0.5 x load case 1: five times its loads accumulated.
  const double* cumloa = real_array_at(iwl, area.data(), "CUMLOA", 0, e);
  ASSERT_NE(cumloa, nullptr);
  EXPECT_DOUBLE_EQ(cumloa[6 * 4], 5 * 1500.0);
  EXPECT_DOUBLE_EQ(cumloa[6 * 5], 5 * 1500.0);
  // The results file: the global results of every step (15 words a step,
  // word 3 the step), the displacements of steps 1 to 10 and none of an
  // eleventh. The steps are linear solutions of a linear problem: the tip
  // moves ten times as far in ten steps as in one.
  using results_reader::Register;
  using results_reader::ResultsFile;
  using results_reader::stored_reals;
  const ResultsFile f(dir_ / "plate.raf");
  ASSERT_TRUE(f.readable());
  const Register reg(f);
  ASSERT_TRUE(reg.readable());
  const std::vector<std::int32_t> mglres = f.ints(reg.slot("MGLRES", 0));
  ASSERT_GE(mglres.size(), 15u * 10);
  for (int step = 1; step <= 10; ++step) EXPECT_EQ(mglres[15 * (step - 1) + 2], step);
  EXPECT_EQ(mglres[15 * 10 + 2], 0);
  const std::vector<double> u1 = stored_reals(f, reg.slot("U", 1));
  const std::vector<double> u10 = stored_reals(f, reg.slot("U", 10));
  ASSERT_EQ(u1.size(), 36u);
  ASSERT_EQ(u10.size(), 36u);
  EXPECT_GT(u1[24], 0.0);
  EXPECT_NEAR(u10[24], 10.0 * u1[24], 1e-3 * u10[24]);
  // The strip (length L = 2 m, width b = 0.5 m, thickness t = 0.02 m,
  // E = 2.1e11, nu = 0) is in uniform tension: the fixture puts on the tip
  // edge the tip forces and the corner moments of a uniform traction, and a
  // four-node membrane represents a uniform stress exactly. After ten steps
  // of half load case 1 the pull is P = 5 x 3 kN = 15 kN and both tip nodes
  // move P L / (E b t) = 15e3 x 2 / (2.1e11 x 0.01) = 1.42857e-5 m, the
  // middle nodes half of it, with nothing across and no rotation in the
  // plane. (Tip forces alone, without the corner moments, are no uniform
  // tension for the in-plane rotations: the tip then moves 17% further.)
  // The results file holds single precision: 1e-5 relative covers its
  // rounding, while a load added twice, a wrong factor or a lost node load
  // or moment misses by 10% or more.
  const double pl_ea = 5.0 * 3000.0 * 2.0 / (2.1e11 * 0.5 * 0.02);
  for (const int node : {5, 6}) {
    EXPECT_NEAR(u10[6 * (node - 1)], pl_ea, 1e-5 * pl_ea) << node;
    EXPECT_NEAR(u10[6 * (node - 1) + 1], 0.0, 1e-5 * pl_ea) << node;
    EXPECT_NEAR(u10[6 * (node - 1) + 5], 0.0, 1e-5 * pl_ea / 0.5) << node;
  }
  for (const int node : {3, 4}) EXPECT_NEAR(u10[6 * (node - 1)], 0.5 * pl_ea, 1e-5 * pl_ea) << node;
  EXPECT_NEAR(u1[24], 0.1 * pl_ea, 1e-5 * pl_ea);
  EXPECT_TRUE(stored_reals(f, reg.slot("U", 11)).empty());
  // The model was stored once, with the first step.
  EXPECT_FALSE(f.ints(reg.slot("MNPEX", 0)).empty());
}

}  // namespace
}  // namespace zanto
