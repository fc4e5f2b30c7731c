// The linear-mode analysis driver on a clamped L-frame whose second member
// is marked as a weld-line shell (a hot spot): the banner and the early
// return of a model without hot spots, the table sizes, the file names, the
// completion and the failures of a step and of a writer.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/nonlinear/iteration_setup.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "linalg/solver_interface.h"
#include "platform/units.h"
#include "results/linear_mode/linear_mode.h"
#include "support/classic_beam_model.h"
#include "support/frame_system.h"
#include "support/print_file.h"

namespace fs = std::filesystem;

namespace zanto {
namespace {

constexpr int kModePrint = 17;
const std::vector<P3> kModePoints = {{0.0, 0.0, 0.0}, {0.0, 0.0, 4.0}, {3.0, 0.0, 4.0}};
const std::vector<std::vector<int>> kModeElements = {{1, 2}, {2, 3}};

class LinearModeRun : public ClassicBeamTest {
 protected:
  void SetUp() override {
    ClassicBeamTest::SetUp();
    dir_ = fs::temp_directory_path() / ("zanto_lmode_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    OpenSpec s;
    s.file = (dir_ / "print.out").string();
    ASSERT_EQ(unit_open(kModePrint, s), 0);
  }
  void TearDown() override {
    unit_close(kModePrint);
    std::error_code ec;
    fs::remove_all(dir_, ec);
    ClassicBeamTest::TearDown();
  }
  std::string print_file() { return print_file_since(kModePrint, dir_ / "print.out", seen_); }

  struct Options {
    int isolvr = FrameSystem::kSkyline;
    bool stiffness = true;  // assemble TK (else it stays zero)
    int weld = 1;           // weld line of element 2
    int natt = 3;
    int nacc = 1;           // nAccRHS
    int nforce = 0;         // nForRHS = nRHside (the records build them)
    std::vector<double> records;
    std::vector<std::int32_t> pointers{1};
  };

  // Runs Linear_Mode on the frame; m and the status are kept for the checks.
  int run(const Options& o) {
    m_ = std::make_unique<ClassicBeamModel>(kModePoints, kModeElements);
    ClassicBeamModel& m = *m_;
    FrameSystem fsys(m, FrameSystem::clamped({1}), o.isolvr);
    int ierr = 0;
    if (o.stiffness) {
      STIFMA(m.iw(), m.rw(), 0, 0, 0, ierr);
      EXPECT_EQ(ierr, 0);
    }
    // Element 2 becomes a quadrilateral shell on weld line o.weld.
    m.in("MELTYP", 2) = 24;
    const std::string prefix = (dir_ / "job").string();
    std::vector<std::int32_t> icrpre(256, 0);
    for (std::size_t i = 0; i < prefix.size(); ++i) icrpre[i] = static_cast<unsigned char>(prefix[i]);
    std::vector<double> records = o.records.empty() ? std::vector<double>{0.0} : o.records;
    const int nnp = 3, nel = 2;
    book(m, "MPF2SDAT", o.pointers);
    book(m, "F2SDATA", records);
    book(m, "ICRPRE", icrpre);
    book(m, "MPELHI", std::vector<std::int32_t>{1, 1, 1});
    book(m, "ELHIST", std::vector<double>{0.0});
    book(m, "MELWELD", std::vector<std::int32_t>{0, o.weld});
    book(m, "TNMASS", std::vector<double>(6 * nnp, 0.0));
    book(m, "MELNP", std::vector<std::int32_t>{1, 0, 1, 2, 2, 0});
    book(m, "MNELNP", std::vector<std::int32_t>{1, 2, 1});
    std::vector<double> tnrot(9 * nnp, 0.0);
    for (int n = 0; n < nnp; ++n) tnrot[9 * n] = tnrot[9 * n + 4] = tnrot[9 * n + 8] = 1.0;
    book(m, "TNROT", tnrot);
    book(m, "MELRES", std::vector<std::int32_t>{1, 1});
    book(m, "TELRES", std::vector<double>(4, 0.0));
    const std::pair<const char*, int> params[] = {
        {"nForRHS", o.nforce}, {"nAccRHS", o.nacc},     {"nRHside", o.nforce},
        {"nF2SData", static_cast<int>(o.pointers.size()) - 1},
        {"LPUF2S", 74},    {"LPUA2S", 75},              {"LPUK64", 76},
        {"ISOLVR", o.isolvr}, {"MXELNP", 2},            {"iF2S_ID", 12},
        {"nF2S_Att", o.natt}, {"iF2S_Str", 0},          {"iF2S_SW", 1},
        {"nWeldLin", 4},   {"NEL", nel},                {"NNP", nnp}};
    for (const auto& [name, value] : params) m.put(name, value);
    int st = 0;
    PTTSTR(m.ia("MSTRU"), "EPSSOL", 1e-20, 0, st);
    ierr = 0;
    Linear_Mode(m.iw(), m.rw(), kModePrint, ierr);
    return ierr;
  }
  template <class T>
  void book(ClassicBeamModel& m, std::string_view name, const std::vector<T>& v) {
    book_filled(m.iw(), m.rw(), name, v, 0);
  }
  int param(std::string_view name) {
    int st = 0;
    return GTSTRU(m_->ia("MSTRU"), name, 0, st);
  }
  // Items of a booked array; -1 when it is not booked.
  int items(std::string_view name) {
    std::int32_t e = 0;
    const std::int32_t n = ARSIZE(m_->iw(), name, -1, e);
    return e == 0 ? n : -1;
  }
  bool exists(const std::string& ext) { return fs::exists(dir_ / ("job_elm_12" + ext)); }

  fs::path dir_;
  std::size_t seen_ = 0;
  std::unique_ptr<ClassicBeamModel> m_;
};

TEST_F(LinearModeRun, WithoutHotSpotsOnlyTheBanner) {
  Options o;
  o.weld = 0;
  EXPECT_EQ(run(o), 0);
  const std::string out = printed();
  EXPECT_NE(out.find("\n\n------------------------------------------------\n"), std::string::npos);
  EXPECT_NE(out.find("-----            V E D E - F2S            ------\n"
                     "-----  Linear Mode analysis. F2S Calc.    ------\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("Calling"), std::string::npos) << out;
  EXPECT_FALSE(exists(".f2s"));
  EXPECT_FALSE(exists(".k64"));
  EXPECT_EQ(param("iF2S_SW"), 1);
  EXPECT_EQ(print_file(), "");
}

TEST_F(LinearModeRun, CompletedRunWritesTheFilesAndClearsTheSwitches) {
  // nF2S_Att outside 1..3 gives three values per hot spot; the acceleration
  // table A2S (one hot spot, one acceleration case) stays booked.
  struct Case {
    int natt, values;
  };
  for (const Case& c : {Case{5, 3}, Case{0, 3}, Case{2, 2}}) {
    Options o;
    o.natt = c.natt;
    ASSERT_EQ(run(o), 0) << print_file();
    EXPECT_EQ(items("A2S"), c.values) << c.natt;
    EXPECT_EQ(param("nF2S_Att"), c.natt);  // the stored value is not changed
    EXPECT_TRUE(exists(".f2s"));
    EXPECT_TRUE(exists(".a2s"));
    EXPECT_TRUE(exists(".k64"));
    EXPECT_EQ(param("iF2S_SW"), 0);
    EXPECT_EQ(param("nWeldLin"), 0);
    EXPECT_EQ(param("nHot"), 1);
    const std::string out = printed();
    EXPECT_NE(out.find(" nHot     :           1\n"), std::string::npos) << out;
    // No right-hand side (nRHside 0): nothing solved, no element pass.
    EXPECT_EQ(out.find("LIN_1100"), std::string::npos) << out;
    EXPECT_EQ(out.find("LIN_1200"), std::string::npos) << out;
    EXPECT_NE(out.find(" Completed, JERR=           0\n"), std::string::npos) << out;
    const std::string tail = "    C O M P L E T E D    ======\n";
    ASSERT_GE(out.size(), tail.size());
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail) << out;
    // The package names the table files.
    EXPECT_NE(read_file(dir_ / "job_elm_12.k64").find("job_elm_12.f2s"), std::string::npos);
    fs::remove(dir_ / "job_elm_12.f2s");
  }
}

TEST_F(LinearModeRun, SolverFailureStopsTheRunWithItsWorkspaceBooked) {
  // A zero stiffness cannot be factorised for the unit force along x at
  // the top of the column. The workspace of the skyline solver has no
  // items; the sparse solver's has its own size.
  for (int isolvr : {FrameSystem::kSkyline, FrameSystem::kSparse}) {
    Options o;
    o.isolvr = isolvr;
    o.stiffness = false;
    o.nforce = 1;
    o.records = {1, 1, 1, 2};
    o.pointers = {1, 5};
    EXPECT_EQ(run(o), -1);
    const int want = isolvr == FrameSystem::kSkyline ? 0 : MSOLWS(isolvr, m_->ia("MSOL"));
    EXPECT_EQ(items("TSCRA"), want) << isolvr;
    if (isolvr == FrameSystem::kSparse) {
      EXPECT_GT(want, 0);
    }
    const std::string out = print_file();
    EXPECT_NE(out.find("*** ERROR IN LIN_1100 ***\n*** ERROR IN Linear_Mode ***\n"),
              std::string::npos)
        << out;
    EXPECT_FALSE(exists(".f2s"));
    EXPECT_EQ(param("iF2S_SW"), 1);
  }
}

TEST_F(LinearModeRun, AFailingWriterIsShownAndFailsTheRun) {
  // Two force records of different codes (0 and a negative one build no
  // right-hand side): the package writer refuses them, the tables are
  // still written.
  Options o;
  o.records = {1, 1, 0, 1, 1, -1};
  o.pointers = {1, 4, 7};
  EXPECT_EQ(run(o), -1);
  const std::string out = printed();
  EXPECT_NE(out.find("  Cannot use different Force-Codes"), std::string::npos) << out;
  const std::size_t call = out.find(" Calling   LIN_1500 \n");
  ASSERT_NE(call, std::string::npos) << out;
  EXPECT_NE(out.find(" Completed, JERR=          -1\n", call), std::string::npos) << out;
  // The table writers before it completed with the status still 0.
  EXPECT_NE(out.find(" Calling   LIN_1410 \n Completed, JERR=           0\n"), std::string::npos)
      << out;
  EXPECT_EQ(out.find("C O M P L E T E D"), std::string::npos) << out;
  EXPECT_TRUE(exists(".f2s"));
  EXPECT_NE(print_file().find("*** ERROR IN Linear_Mode ***"), std::string::npos);
  EXPECT_EQ(param("iF2S_SW"), 1);
  EXPECT_EQ(param("nWeldLin"), 4);
}

}  // namespace
}  // namespace zanto
