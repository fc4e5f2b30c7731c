// Results of a super element's local model and the results file of the
// stand-alone run.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "elements/element_handlers.h"
#include "elements/element_instructions.h"
#include "elements/superelement/superelement_local_views.h"
#include "elements/superelement/superelement_results.h"
#include "platform/units.h"
#include "support/named_work_array.h"
#include "support/print_file.h"
#include "elements/superelement/local_beam_model.h"

namespace zanto {
namespace {

// Two shells on five nodes: a quadrilateral (1, 2, 3, 4) and a triangle
// (3, 4, 5); two node-result kinds numbered 1 and 2.
struct TwoShells {
  std::vector<std::int32_t> mnpc = {1, 2, 3, 4, 3, 4, 5}, mpmnpc = {1, 5, 8};
  std::vector<std::int32_t> mnpres = {1, 2};
  std::vector<double> tnpres = std::vector<double>(10, 0.0);
  void spread(int iel, const std::vector<double>& block) {
    int ierr = 0;
    Elres2Nod(iel, block.data(), mnpc.data(), mpmnpc.data(), tnpres.data(), mnpres.data(), 5, 2,
              0, ierr);
    EXPECT_EQ(ierr, 0);
  }
};

// A local model with line springs: once set up, the spring handler's
// pointer pass finds every array it looks up; the end displacements hold
// 12 values and the initial rotations 9 per element, the joint-code lists
// are empty.
TEST(SuperElementResults, SetUpOfAModelWithLineSpringsBooksTheSpringHandlersArrays) {
  std::vector<double> mem(100000, 0.0);
  std::int32_t* iw = reinterpret_cast<std::int32_t*>(mem.data());
  LocalBeamModel::build(iw, mem.data(), 200000, LocalBeamSpec{}, kUnitPrint);
  std::int32_t st = 0;
  int ierr = 0;
  PTSTRU(int_array_at(iw, "MSTRU", kUnitPrint, st), "nSpring", 1, kUnitPrint, ierr);
  ASSERT_EQ(st + ierr, 0);
  ASSERT_EQ(LocalBeamModel::set_up(iw, mem.data(), kUnitPrint), 0);
  std::array<double, 144> ek{};
  std::array<double, 12> fe{};
  int istep = 0, ndof = 0;
  Spring00(iw, mem.data(), element_instruction(kInstrPointers), 0, istep, ndof, ek.data(),
           fe.data(), kUnitPrint, ierr);
  EXPECT_EQ(ierr, 0);
  for (std::string_view n : {"UL", "DUL", "UPL", "DUPL"})
    EXPECT_EQ(ARSIZE(iw, n, kUnitPrint, st), 24) << n;
  EXPECT_EQ(ARSIZE(iw, "TROT_INI", kUnitPrint, st), 18);
  const std::int32_t* mpmjcd = int_array_at(iw, "MPMJCD", kUnitPrint, st);
  ASSERT_NE(mpmjcd, nullptr);
  EXPECT_EQ(std::vector<std::int32_t>(mpmjcd, mpmjcd + 3), std::vector<std::int32_t>(3, 1));
  EXPECT_EQ(st, 0);
}

TEST(SuperElementResults, NodeKeepsTheValueOfLargestMagnitude) {
  TwoShells m;
  m.spread(1, {1, 5, 1, 0.5, 0.5, 3.0, 1.0});  // kind 1, one value per node
  m.spread(2, {1, 4, 1, -5.0, 0.25, 0.0});
  EXPECT_EQ(m.tnpres[2], -5.0);  // node 3: 3 and -5 leave -5
  EXPECT_EQ(m.tnpres[3], 1.0);   // node 4: 1 stays over 0.25
  EXPECT_EQ(m.tnpres[4], 0.0);
  // One value serves every node of the element; an unknown kind is ignored.
  m.spread(2, {2, 2, 2, 7.0, 9, 100.0});
  for (int v : {2, 3, 4}) EXPECT_EQ(m.tnpres[5 + v], 7.0) << v;
  EXPECT_EQ(m.tnpres[5], 0.0);
  for (int v = 0; v < 5; ++v) EXPECT_NE(m.tnpres[v], 100.0);
  // A block without values adds nothing.
  const std::vector<double> before = m.tnpres;
  m.spread(1, {1, 1, 1});
  EXPECT_EQ(m.tnpres, before);

  KMB_ClrNodRes(m.tnpres.data(), m.mnpres.data(), 5, 2);
  EXPECT_EQ(m.tnpres, std::vector<double>(10, 0.0));
}

TEST(SuperElementResults, ElementResultsGoToTheElementsNodePositions) {
  TwoShells m;
  const std::vector<std::int32_t> meltyp = {24, 25}, melres = {4, 6};
  std::vector<double> telres(14, -1.0);
  const std::vector<double> block = {2, 4, 6, 1, 2, 3, 8, 1, 1, 1};  // kind 8 is not kept
  int ierr = 0;
  Sto_ElRes3(2, block.data(), meltyp.data(), m.mpmnpc.data(), telres.data(), melres.data(), 7, 2,
             0, ierr);
  EXPECT_EQ(ierr, 0);
  // Kind 6 is the second column; element 2 holds positions 5 to 7.
  EXPECT_EQ(std::vector<double>(telres.begin() + 11, telres.end()),
            (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(std::vector<double>(telres.begin(), telres.begin() + 11),
            std::vector<double>(11, -1.0));
}

TEST(SuperElementResults, SpringResultsFillTheSecondTable) {
  // A four-node fracture spring; its values start at word w = 30.
  std::vector<double> hist(60, 0.0);
  hist[6] = 30.0;
  for (int k = 0; k <= 17; ++k) hist[30 + k - 1] = 100.0 + k;  // h(w + k)
  const std::vector<std::int32_t> mpmnpc = {1, 5};
  std::vector<double> telres2(40, 0.0);
  int ierr = 0;
  Sto_SprRes(1, hist.data(), mpmnpc.data(), 4, telres2.data(), 10, 0, ierr);
  struct Row {
    int row, first, second;
  };
  for (const Row& r : {Row{1, 16, 17}, Row{2, 14, 15}, Row{3, 11, 13}, Row{4, 10, 12},
                       Row{5, 6, 8}, Row{6, 7, 9}, Row{7, 2, 4}, Row{8, 3, 5}, Row{9, 0, 1}}) {
    const double* v = telres2.data() + 4 * (r.row - 1);
    EXPECT_EQ(v[0], 100.0 + r.first) << r.row;
    EXPECT_EQ(v[1], 100.0 + r.first) << r.row;
    EXPECT_EQ(v[2], 100.0 + r.second) << r.row;
    EXPECT_EQ(v[3], 100.0 + r.second) << r.row;
  }
  std::vector<std::int32_t> headings(400, 7);
  Mk_ICERES2(10, headings.data(), 0, ierr);
  EXPECT_EQ(ierr, 0);
  auto text = [&](int k) {
    std::string s;
    for (int c = 0; c < 40; ++c) s += static_cast<char>(headings[40 * k + c]);
    return s;
  };
  EXPECT_EQ(text(0).substr(0, 5), " CTOD");
  EXPECT_EQ(text(2).substr(0, 28), "Stress intensity factor (KI)");
  EXPECT_EQ(text(8).substr(0, 14), "Plastic strain");
}

class StandAloneResults : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("kmb_results_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    cwd_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    mem_.assign(100000, 0.0);
    LocalBeamModel::build(iw(), rw(), 200000, {}, kUnitPrint);
    ASSERT_EQ(LocalBeamModel::set_up(iw(), rw(), kUnitPrint), 0) << print_.text();
    std::int32_t at = 0, e = 0;
    ARBOOK(iw(), "ICRPRE", at, 256, "STRU", "IN", 0, e);
    std::fill(iw() + at - 1, iw() + at + 255, 32);
  }
  void TearDown() override {
    unit_close(22);
    std::filesystem::current_path(cwd_);
    std::filesystem::remove_all(dir_);
  }
  std::int32_t* iw() { return reinterpret_cast<std::int32_t*>(mem_.data()); }
  double* rw() { return mem_.data(); }

  std::filesystem::path dir_, cwd_;
  std::vector<double> mem_;
  TemporaryPrintFile print_{"kmb_results"};
};

TEST_F(StandAloneResults, BlankPrefixOpensGeoRaf) {
  int ierr = 0;
  KMBPGM_KeyData(iw(), rw(), kUnitPrint, ierr);
  ASSERT_EQ(ierr, 0) << print_.text();
  EXPECT_TRUE(std::filesystem::exists(dir_ / "geo.raf"));
  LocalArea a(iw(), rw(), 0);
  EXPECT_EQ(a.get("LUNRAF"), 22);
  EXPECT_EQ(a.get("MXGLPR"), 15);
  EXPECT_EQ(a.get("IDPROG"), 11);
  const std::vector<std::int32_t> mglres = booked_ints(iw(), "MGLRES", 10);
  EXPECT_EQ(mglres, (std::vector<std::int32_t>{1, 1, 1, 0, 0, 0, 0, 0, 1, 1}));
}

TEST_F(StandAloneResults, PrefixNamesTheResultsFile) {
  std::int32_t e = 0;
  std::int32_t* icrpre = int_array_at(iw(), "ICRPRE", 0, e);
  const std::string prefix = "tube7";
  for (std::size_t k = 0; k < prefix.size(); ++k) icrpre[k] = prefix[k];
  int ierr = 0;
  KMBPGM_KeyData(iw(), rw(), kUnitPrint, ierr);
  ASSERT_EQ(ierr, 0) << print_.text();
  EXPECT_TRUE(std::filesystem::exists(dir_ / "tube7.raf"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "geo.raf"));
}

TEST_F(StandAloneResults, StepsStoreTheirGlobalResults) {
  int ierr = 0;
  KMBPGM_KeyData(iw(), rw(), kUnitPrint, ierr);
  ASSERT_EQ(ierr, 0) << print_.text();
  LocalArea a(iw(), rw(), 0);
  for (int step : {1, 2, 3}) {
    a.put("LOADST", step);
    KMBPGM_Store(iw(), rw(), step == 1 ? "IniStore" : "ResStore", kUnitPrint, ierr);
    ASSERT_EQ(ierr, 0) << step << print_.text();
    const std::vector<std::int32_t> m = booked_ints(iw(), "MGLRES", 45);
    const std::vector<double> t = booked_reals(iw(), rw(), "TGLRES", 45);
    const int o = 15 * (step - 1);
    EXPECT_EQ(m[o + 2], step);
    EXPECT_EQ(t[o], step);
    EXPECT_EQ(t[o + 1], 1.0);
    EXPECT_NEAR(t[o + 2], step * step / 1000.0, 1e-15);
    EXPECT_NEAR(t[o + 12], step / 10.0, 1e-15);
    // The last step stored is recorded by the result stores only.
    EXPECT_EQ(a.get("LSTSTO"), step == 1 ? 1 : step);
  }
  a.put("LOADST", 4);
  KMBPGM_Store(iw(), rw(), "Other", kUnitPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print_.text(), " * ERROR   IN ROUTINE KMBPGM_Store *\n");
}

TEST_F(StandAloneResults, FinalUpdatePassClearsTheNodeResults) {
  // The end beams of the model give no results: the kept kinds read 0.
  const std::vector<double> before = booked_reals(iw(), rw(), "TNPRES", 12);
  EXPECT_EQ(before[0], static_cast<double>(std::numeric_limits<float>::max()));
  int ierr = 0;
  KMB_RESULT(iw(), rw(), kUnitPrint, ierr);
  ASSERT_EQ(ierr, 0) << print_.text();
  EXPECT_EQ(booked_reals(iw(), rw(), "TNPRES", 12), std::vector<double>(12, 0.0));
}

}  // namespace
}  // namespace zanto
