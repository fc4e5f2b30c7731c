// Set-up of the one-node floating body's history record: the kinds that
// keep only the key pointer, the radiation-diffraction body with its files
// and wave components, the user-table body with its count and length
// checks, and the space check.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "data/named_parameters.h"
#include "input/auxiliary_file_names.h"
#include "loads/hydro/floating_body.h"
#include "platform/text_conversion.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kBodyAuxUnit = 42;

class FloatingBodySetup : public TerminalTest {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           (std::string("zanto_body_setup_") +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    store_.assign(400, 0);
    int st = 0;
    STROPN(store_.data(), 100, 1, 1, 0, st);
    PTSTRU(store_.data(), "nStoHist", 50, 0, st);
    PTSTRU(store_.data(), "nStorNNP", 1, 0, st);
    PTTSTR(store_.data(), "dTStoHst", 0.05, 0, st);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  void write(const std::string& name, const std::string& text) {
    std::ofstream((dir_ / name).string()) << text;
  }
  // The model-file table naming "<dir>/body" as the body files' prefix.
  std::vector<std::int32_t> icfile() {
    const std::string model = (dir_ / "model.fem").string();
    write("model.fem", "FILENAME Wamit " + (dir_ / "body").string() + "\n");
    std::vector<std::int32_t> codes(3 * kAuxFileNameLength, 0);
    CH2WRD(model, codes.data(), static_cast<int>(model.size()));
    return codes;
  }
  void setup(std::vector<double>& hist, const std::vector<double>& M, const double* walopr,
             const std::int32_t* names, int& ierr) {
    Hyd_Body_Ini01(hist.data(), walopr, names, M.data(), store_.data(), kBodyAuxUnit,
                   kUnitTerminalOut, ierr);
  }
  std::filesystem::path dir_;
  std::vector<std::int32_t> store_;
};

// A regular wave of period 8 s heading 30 degrees in 1000 m of water.
const std::vector<double> kBodyWave = {1.0, 1.5, 8.0, 30.0, 0.0, 0.0, 1000.0, 0.0, 0.0, 0.0};

TEST_F(FloatingBodySetup, SpringMassKindsKeepOnlyTheKeyPointer) {
  std::vector<double> hist(300, 7.0);
  hist[0] = 300;
  const std::vector<double> M = {13, 1, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6};
  int ierr = 0;
  setup(hist, M, nullptr, nullptr, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(hist[1], 101.0);
  for (int k = 2; k < 300; ++k) EXPECT_EQ(hist[k], 7.0) << k;
  EXPECT_EQ(printed(), " NwElHi   =       300\n nUsrInp  =        13\n iType    =         1\n");
}

TEST_F(FloatingBodySetup, RadiationDiffractionBodyWithoutFiles) {
  // Flags 0: nothing read, the IRF and excitation arrays empty; one wave
  // component; the velocity history 6 x 50 words.
  std::vector<double> hist(1000, 0.0);
  hist[0] = 1000;
  const std::vector<double> M = {3, 11, 0, 0};
  int ierr = 0;
  setup(hist, M, kBodyWave.data(), nullptr, ierr);
  ASSERT_EQ(ierr, 0);
  const double want[19] = {101, 201, 237, 273, 309, 345, 345, 345, 345, 345,
                           345, 346, 347, 348, 349, 350, 650, 650, 650};
  for (int k = 0; k < 19; ++k) EXPECT_EQ(hist[1 + k], want[k]) << "H(" << k + 2 << ")";
  EXPECT_EQ(hist[101], 6.0);   // nDof
  EXPECT_EQ(hist[106], 1.0);   // nFreq
  EXPECT_EQ(hist[107], 50.0);  // nStoHist
  EXPECT_DOUBLE_EQ(hist[345 - 1], 6.2831854 / 8.0);  // Frqs(1)
  EXPECT_EQ(hist[346 - 1], 1.5);                     // Amps(1)
  const std::string text = printed();
  EXPECT_NE(text.find(" Pointer for array:  rIRF     :      345 , Size=        0\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(" Pointer for array: .. Vac .. :      650 , Size=        0\n"),
            std::string::npos);
}

TEST_F(FloatingBodySetup, RadiationDiffractionBodyReadsItsFiles) {
  // Two IRF records and one excitation block: rIRF 72 words, the block's
  // frequency and amplitudes in place.
  std::string irf;
  for (int t = 1; t <= 2; ++t) {
    for (int k = 1; k <= 36; ++k) irf += std::to_string(t) + " ";
    irf += "\n";
  }
  write("body.irf", irf);
  std::string xtf;
  for (int i = 1; i <= 6; ++i) xtf += "10 30 " + std::to_string(i) + " 1 0 0 0\n";
  write("body.3", xtf);
  const std::vector<std::int32_t> names = icfile();
  std::vector<double> hist(1000, 0.0);
  hist[0] = 1000;
  const std::vector<double> M = {3, 11, 1, 1};
  int ierr = 0;
  setup(hist, M, kBodyWave.data(), names.data(), ierr);
  ASSERT_EQ(ierr, 0) << printed();
  EXPECT_EQ(hist[104], 2.0);  // nIRF
  EXPECT_EQ(hist[105], 1.0);  // nXTF
  EXPECT_EQ(hist[7], 345.0 + 72);
  EXPECT_EQ(hist[345 - 1], 1.0);
  EXPECT_EQ(hist[345 + 36 - 1], 2.0);
  EXPECT_DOUBLE_EQ(hist[417 - 1], 6.28318 / 10.0);
  EXPECT_DOUBLE_EQ(hist[418 - 1], 1025.0 * 9.81);
}

TEST_F(FloatingBodySetup, UserTableBody) {
  // nUsrInp 20: two triples, passes; 21 fails. TimeSpan 30 s: 30000
  // points per table, the tables of (t, value) pairs 60000 words each.
  auto material = [](double nusrinp, double timespan, double tlast) {
    std::vector<double> M(22, 0.0);
    M[0] = nusrinp, M[1] = 3, M[14] = timespan;
    M[15] = 0.0, M[16] = 1.0, M[17] = 2.0;
    M[18] = tlast, M[19] = 3.0, M[20] = 4.0;
    return M;
  };
  const int needed = 200 + 2 * 4 + 4 * 60000 + 3 * 30000 + 6 * 50;
  {
    std::vector<double> hist(needed, 0.0);
    hist[0] = needed;
    int ierr = 0;
    setup(hist, material(20, 30, 30), nullptr, nullptr, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(hist[103], 30000.0);  // nTimTabl
    EXPECT_EQ(hist[102], 2.0);      // nPts
    EXPECT_EQ(hist[106], 30.0);     // TLstUsrT
    EXPECT_EQ(hist[5] - hist[4], 60000.0);  // ETA3DT
    EXPECT_EQ(hist[12], needed + 1.0);  // end
    EXPECT_EQ(hist[203 - 1], 30.0);     // H33Usr: (0, 1), (30, 3)
    EXPECT_EQ(hist[204 - 1], 3.0);
    EXPECT_EQ(hist[208 - 1], 4.0);  // H55Usr: (0, 2), (30, 4)
    printed();
  }
  struct Case {
    const char* what;
    int length;
    double nusrinp, timespan;
    std::string detail;
  };
  const Case cases[] = {
      {"nUsrInp 21", needed, 21, 30, ""},
      {"one word short", needed - 1, 20, 30,
       "   Insuffucuent Space.\n   Needed Space                  :     " +
           std::to_string(needed + 1) + "\n   Available Space               :     " +
           std::to_string(needed - 1) + "\n"},
      {"TimeSpan beyond the table", needed, 20, 29.5 + 0.4,
       "   Insufficient Length of H table\n"},
  };
  for (const Case& c : cases) {
    std::vector<double> hist(c.length, 0.0);
    hist[0] = c.length;
    int ierr = 0;
    setup(hist, material(c.nusrinp, c.timespan, 29.5), nullptr, nullptr, ierr);
    EXPECT_EQ(ierr, -1) << c.what;
    const std::string text = printed();
    EXPECT_NE(text.find("*** ERROR IN Hyd_Body_Ini01 ***\n" + c.detail), std::string::npos)
        << c.what << "\n" << text;
  }
}

// The history length a body uses, with which its record is booked: the
// end of its pointer table (one past its last array), and a record of just
// that length passes the set-up. Kind 11 with 50 stored points: key data to
// 200, four 6 x 6 matrices (144), 36 words per IRF record, per excitation
// block 1 + 6 + 6 + 1 words, 5 per wave component, 6 x 50 velocities, so
// 201 + 144 + 5 + 300 = 650 without files and 650 + 72 + 14 = 736 with two
// IRF records and one block. Kind 3 (two triples, TimeSpan 30 s): 201 +
// 2 x 4 + 4 x 60000 + 3 x 30000 + 300. Other kinds: the key data to the
// call counter, 101. A missing file, or a kind-3 count the set-up refuses,
// gives 0 (the booked room is kept, and the set-up reports).
TEST_F(FloatingBodySetup, HistoryLengthInUse) {
  std::string irf;
  for (int t = 1; t <= 2; ++t) {
    for (int k = 1; k <= 36; ++k) irf += std::to_string(t) + " ";
    irf += "\n";
  }
  std::string xtf;
  for (int i = 1; i <= 6; ++i) xtf += "10 30 " + std::to_string(i) + " 1 0 0 0\n";
  const std::vector<std::int32_t> names = icfile();
  auto user_table = [](double nusrinp) {
    std::vector<double> M(22, 0.0);
    M[0] = nusrinp, M[1] = 3, M[14] = 30.0;
    M[15] = 0.0, M[16] = 1.0, M[17] = 2.0;
    M[18] = 30.0, M[19] = 3.0, M[20] = 4.0;
    return M;
  };
  struct Case {
    const char* what;
    std::vector<double> M;
    bool files;
    long long words;
  };
  const std::vector<Case> cases = {
      {"spring body", {13, 1, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6}, false, 101},
      {"coupled spring body", {13, 2, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6}, false, 101},
      {"kind 11 without files", {3, 11, 0, 0}, false, 650},
      {"kind 11 with its files", {3, 11, 1, 1}, true, 736},
      {"kind 11, its files missing", {3, 11, 1, 1}, false, 0},
      {"user tables", user_table(20), false, 201 + 8 + 240000 + 90000 + 300},
      {"user tables, nUsrInp 21", user_table(21), false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(dir_ / "body.irf");
    std::filesystem::remove(dir_ / "body.3");
    if (c.files) {
      write("body.irf", irf);
      write("body.3", xtf);
    }
    const long long words =
        Hyd_Body_Words(c.M.data(), kBodyWave.data(), names.data(), store_.data(), kBodyAuxUnit);
    EXPECT_EQ(words, c.words);
    EXPECT_EQ(printed(), "");
    if (words < 1) continue;
    std::vector<double> hist(static_cast<std::size_t>(words), 0.0);
    hist[0] = static_cast<double>(words);
    int ierr = 0;
    setup(hist, c.M, kBodyWave.data(), names.data(), ierr);
    EXPECT_EQ(ierr, 0) << printed();
    printed();
  }
}

}  // namespace
}  // namespace zanto
