// Cut-off of a region of the shell model and its export as a QAF file, on a
// small tube model laid out as the transfer leaves it: 12 nodes around, two
// rings (x = 0 and x = 1), 12 quadrilaterals, two super nodes on the axis
// behind the mesh nodes, and room for end beams.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "data/named_array_register.h"
#include "elements/superelement/superelement_cutoff.h"
#include "elements/superelement/superelement_qaf_export.h"
#include "elements/superelement/superelement_keywords.h"
#include "elements/superelement/superelement_program.h"
#include "input/input_record_store.h"
#include "platform/units.h"
#include "support/named_work_array.h"
#include "support/print_file.h"

namespace zanto {
namespace {

constexpr int kCutRingAround = 12;  // nodes around, 30 degrees apart
constexpr int kMesh = 2 * kCutRingAround;
constexpr int kSup = 2;
constexpr int kCutPrint = kUnitPrint;
constexpr double kCutRingRadius = 0.5;
constexpr double kCutRingPi = 3.14159265358979323846;

// Node angle a (degrees) of mesh node i: y = R sin a, z = R cos a, so that
// atan2(y, z) is a.
double node_angle(int i) { return 30.0 * ((i - 1) % kCutRingAround); }

class CutTubeModel : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("zanto_kmbcut_" + std::to_string(::getpid()) + "_" +
            std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir_);
    set_unopened_prefix((dir_ / "stray").string());
    OpenSpec s;
    s.file = (dir_ / "print.out").string();
    ASSERT_EQ(unit_open(kCutPrint, s), 0);
    set_terminal_streams(&in_, &out_);
  }
  void TearDown() override {
    unit_close(kCutPrint);
    unit_flush(kUnitTerminalOut);
    set_terminal_streams(nullptr, nullptr);
    set_unopened_prefix("zanto" + std::to_string(static_cast<long>(::getpid())));
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // The model with `end_beams` end beams from the super nodes to mesh nodes
  // 1 and 13 (types 16) and `slots` more empty element slots.
  void build(int end_beams, int slots) {
    w_ = std::make_unique<NamedWorkArray>(400000, kCutPrint);
    NamedWorkArray& w = *w_;
    nel_ = kCutRingAround + end_beams;
    const int nel_all = nel_ + slots;
    nnp_ = kMesh + kSup;
    std::vector<double> x, tcoloc;
    std::vector<std::int32_t> mnpex, nboun(6 * nnp_, 0);
    for (int i = 1; i <= kMesh; ++i) {
      const double a = node_angle(i) * kCutRingPi / 180.0;
      const double xs = i <= kCutRingAround ? 0.0 : 1.0;
      x.insert(x.end(), {xs, kCutRingRadius * std::sin(a), kCutRingRadius * std::cos(a)});
      tcoloc.insert(tcoloc.end(), {xs, 100.0 + i, 200.0 + i});  // marks of the node
      mnpex.push_back(10000 + i);
    }
    xsup_ = {0.0, 0.0, 0.0, 1.0, 0.0, 0.0};
    for (int k = 0; k < kSup; ++k) {
      x.insert(x.end(), xsup_.begin() + 3 * k, xsup_.begin() + 3 * k + 3);
      tcoloc.insert(tcoloc.end(), {0.0, 0.0, 0.0});
      mnpex.push_back(10000 + kMesh + k + 1);
      std::fill(nboun.begin() + 6 * (kMesh + k), nboun.begin() + 6 * (kMesh + k + 1), 4);
    }
    std::vector<std::int32_t> mnpc, mpmnpc = {1}, meltyp, melex, melgeo, melmat;
    for (int e = 1; e <= kCutRingAround; ++e) {
      const int a = e, b = e % kCutRingAround + 1;
      mnpc.insert(mnpc.end(), {a, b, b + kCutRingAround, a + kCutRingAround});
      mpmnpc.push_back(static_cast<std::int32_t>(mnpc.size()) + 1);
      meltyp.push_back(24);
      melex.push_back(10000 + e);
      melgeo.push_back(1);
      melmat.push_back(1);
    }
    for (int k = 1; k <= end_beams; ++k) {
      mnpc.insert(mnpc.end(), {kMesh + k, k == 1 ? 1 : 1 + kCutRingAround});
      mpmnpc.push_back(static_cast<std::int32_t>(mnpc.size()) + 1);
      meltyp.push_back(16);
      melex.push_back(990000 + kCutRingAround + k);
      melgeo.push_back(2);
      melmat.push_back(2);
    }
    const int nwmnpc = static_cast<int>(mnpc.size()) + 2 * slots;
    mnpc.resize(nwmnpc, 0);
    mpmnpc.resize(nel_all + 1, 0);
    for (auto* v : {&meltyp, &melex, &melgeo, &melmat}) v->resize(nel_all, 0);
    w.book("TCOORD", x);
    w.book("TCOOR0", x);
    w.book("TCOLOC", tcoloc);
    w.book("MNPEX", mnpex);
    w.book("NBOUN", nboun);
    w.book("MNPC", mnpc);
    w.book("MPMNPC", mpmnpc);
    w.book("MELTYP", meltyp);
    w.book("MELEX", melex);
    w.book("MELGEO", melgeo);
    w.book("MELMAT", melmat);
    w.book("MELLOC", std::vector<std::int32_t>(nel_all, 0));
    w.book("MELECC", std::vector<std::int32_t>(nwmnpc, 0));
    mxelnp_ = 4;
    w.book("MNELNP", std::vector<std::int32_t>(nnp_, 0));
    w.book("MELNP", std::vector<std::int32_t>(nnp_ * mxelnp_, 0));
    // Geometry 1: shell thickness 0.02; geometry 2: the end-beam pipe.
    w.book("MGETYP", std::vector<std::int32_t>{10, 1});
    w.book("TCRGEO", std::vector<double>{0.02, 0, 0, 0, 0, 1.96, 2.0, 0.02, 0, 0});
    w.book("MATYP", std::vector<std::int32_t>{1, 10});
    std::vector<double> tmapa(2 * 11, 0.0);
    tmapa[0] = tmapa[11] = 2.1e11;
    tmapa[1] = tmapa[12] = 0.3;
    tmapa[2] = 3.55e8;
    w.book("TMAPA", tmapa);
    w.book("ICRPRE", std::vector<std::int32_t>(256, 0));
    w.book("X_INI", std::vector<double>{0, 0, 0, 0, 0, 10});
    for (const char* name : {"ECC", "ZLOC", "RNTRAN"}) w.book(name, std::vector<double>{});
    struct P {
      const char* name;
      int v;
    };
    for (P p : {P{"NNP", nnp_}, P{"NEL", nel_}, P{"NMA", 2}, P{"NGE", 2}, P{"NECC", 0},
                P{"NLC", 0}, P{"NTRANS", 0}, P{"NLDCS", 0}, P{"NWMNPC", nwmnpc},
                P{"MXGEPR", 5}, P{"MXMAPR", 11}, P{"IDPROG", 11}, P{"LPUQAF", 16},
                P{"IdAdd", 500}, P{"IADDEX", 10000}, P{"NNPSUP", kSup}})
      w.put(p.name, p.v);
  }

  // Runs the cut-off with the terminal answer; returns the status.
  int cut(const std::string& answer, int ntied) {
    in_.str(answer);
    in_.clear();
    int ierr = 0;
    int nel = nel_ + ntied, nnp = nnp_;
    KMB_CutOff(w_->iw(), w_->rw(), nel, nnp, mxelnp_, ntied, kSup, xsup_.data(), kCutPrint, ierr);
    nel_after_ = nel;
    nnp_after_ = nnp;
    return ierr;
  }

  // The angles of the centroids of the first n elements (degrees, 0..360).
  std::set<int> centroid_angles(int n) {
    std::set<int> angles;
    const std::int32_t* mnpc = w_->ints("MNPC");
    const std::int32_t* mpmnpc = w_->ints("MPMNPC");
    const double* x = w_->reals("TCOORD");
    for (int e = 1; e <= n; ++e) {
      double y = 0, z = 0;
      const int k = mpmnpc[e] - mpmnpc[e - 1];
      for (int at = mpmnpc[e - 1]; at < mpmnpc[e]; ++at) {
        y += x[3 * (mnpc[at - 1] - 1) + 1] / k;
        z += x[3 * (mnpc[at - 1] - 1) + 2] / k;
      }
      double a = std::atan2(y, z) * 180.0 / kCutRingPi;
      if (a < 0) a += 360.0;
      angles.insert(static_cast<int>(std::lround(a)));
    }
    return angles;
  }

  std::string terminal() {
    unit_flush(kUnitTerminalOut);
    std::string s = out_.str();
    out_.str("");
    return s;
  }

  std::filesystem::path dir_;
  std::istringstream in_;
  std::ostringstream out_;
  std::unique_ptr<NamedWorkArray> w_;
  std::vector<double> xsup_;
  int nel_ = 0, nnp_ = 0, mxelnp_ = 0, nel_after_ = 0, nnp_after_ = 0;
};

// ---------------------------------------------------------------- cut-off

TEST_F(CutTubeModel, SectorThroughZeroDegrees) {
  // Centroids lie at 15, 45, ... 345 degrees; 300 through 0 to 60 holds
  // 315, 345, 15 and 45. A negative phi1 is taken 360 degrees on.
  struct Case {
    std::string answer;
  };
  for (const Case& c : {Case{"-1, 2, 300, 60\n"}, Case{"-1 2\n-60 60\n"}}) {
    build(0, 3);
    ASSERT_EQ(cut(c.answer, 3), 0) << c.answer;
    EXPECT_EQ(terminal(), "Give CutOff Coord, x1,x2, phi1, phi2 :  ");
    // Eight shells kept, the three reserved slots behind them.
    EXPECT_EQ(nel_after_, 8 + 3);
    EXPECT_EQ(centroid_angles(8), (std::set<int>{75, 105, 135, 165, 195, 225, 255, 285}));
    // Nodes at 330, 0 and 30 degrees of both rings are gone: 18 mesh nodes
    // and the two super nodes.
    ASSERT_EQ(nnp_after_, 18 + kSup);
    const std::int32_t* mnpex = w_->ints("MNPEX");
    const std::int32_t* nboun = w_->ints("NBOUN");
    const double* x = w_->reals("TCOORD");
    const double* tcoloc = w_->reals("TCOLOC");
    const double* tcoor0 = w_->reals("TCOOR0");
    for (int i = 1; i <= 18; ++i) {
      // Each kept node carries its own local data along.
      const int old = mnpex[i - 1] - 10000;
      EXPECT_EQ(tcoloc[3 * (i - 1) + 1], 100.0 + old) << i;
      const double a = node_angle(old);
      EXPECT_TRUE(a >= 60.0 && a <= 300.0) << old;
      EXPECT_NEAR(x[3 * (i - 1) + 1], kCutRingRadius * std::sin(a * kCutRingPi / 180.0), 1e-12);
    }
    std::set<int> numbers(mnpex, mnpex + nnp_after_);
    EXPECT_EQ(numbers.size(), static_cast<std::size_t>(nnp_after_)) << "outside numbers unique";
    for (int k = 1; k <= kSup; ++k) {
      const int j = 18 + k;
      EXPECT_EQ(mnpex[j - 1], 10000 + kMesh + k);
      for (int d = 0; d < 6; ++d) EXPECT_EQ(nboun[6 * (j - 1) + d], 4);
      for (int d = 0; d < 3; ++d) EXPECT_EQ(x[3 * (j - 1) + d], xsup_[3 * (k - 1) + d]);
      EXPECT_EQ(tcoloc[3 * (j - 1) + 1], 0.0);
    }
    for (int d = 0; d < 3 * nnp_after_; ++d) EXPECT_EQ(tcoor0[d], x[d]);
  }
}

TEST_F(CutTubeModel, RegionWithoutCentroidsChangesNothing) {
  build(0, 2);
  std::vector<std::int32_t> mnpc0 = w_->ints("MNPC", 4 * kCutRingAround);
  ASSERT_EQ(cut("5 6 0 360\n", 2), 0);
  EXPECT_EQ(nel_after_, kCutRingAround + 2);
  EXPECT_EQ(nnp_after_, nnp_);
  EXPECT_EQ(w_->ints("MNPC", 4 * kCutRingAround), mnpc0);
}

TEST_F(CutTubeModel, CutOffWithoutAnAnswerFails) {
  for (const char* answer : {"", "1 2 3\n", "1 2 x 4\n"}) {
    build(0, 0);
    EXPECT_EQ(cut(answer, 0), -1) << answer;
  }
}

// ---------------------------------------------------------------- export

class ShellExport : public CutTubeModel {
 protected:
  // Exports with the terminal answer "<dir>/tube"; returns the status.
  int export_model(int iopqaf, int nspring) {
    w_->put("IOPQAF", iopqaf);
    w_->put("nSpring", nspring);
    in_.str((dir_ / "tube").string() + "\n");
    in_.clear();
    int ierr = 0;
    KMB_QafExport(w_->iw(), w_->rw(), kCutPrint, ierr);
    return ierr;
  }
  std::string qaf_file() {
    std::ifstream f(dir_ / "tube_qaf.fem");
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  // Counts of the written file from the module's own sizing pass.
  void size_written(std::vector<double>& store, NamedWorkArray& counts, InputPhaseTables& t) {
    OpenSpec s;
    s.file = (dir_ / "tube_qaf.fem").string();
    s.status = OpenStatus::Old;
    ASSERT_EQ(unit_open(31, s), 0);
    int ipos = 1, nlines = 0, err = 0;
    rdinpf_new_run();
    RDINPF("tube_qaf.fem", t.occurrences.data(), t.first_positions.data(),
           t.last_positions.data(), ipos, std::span<double>(store), 1, nlines, 0, kCutPrint, 31, err);
    unit_close(31);
    ASSERT_EQ(err, 0);
    KMBKEY(counts.mstru(), t.occurrences.data(), store.data(), t.first_positions.data(),
           t.last_positions.data(), kCutPrint, err);
    ASSERT_EQ(err, 0) << print_file_since(kCutPrint, dir_ / "print.out", seen_);
  }
  std::size_t seen_ = 0;
};

TEST_F(ShellExport, TheFileReadsBackIntoTheSameCounts) {
  build(2, 0);
  ASSERT_EQ(export_model(1, 0), 0) << print_file_since(kCutPrint, dir_ / "print.out", seen_);
  EXPECT_EQ(terminal(),
            std::string(38, ' ') + "\n======================================\n"
            "====  Writing  QAF  File ...      ====\n======================================\n" +
                std::string(38, ' ') + "\nQAF structural file prefix        :  " +
                std::string(38, ' ') +
                "\n======================================\n"
                "====         Completed            ====\n"
                "======================================\n" +
                std::string(38, ' ') + "\n");
  // Outside numbers from IdAdd + 1: the last two nodes are the super nodes.
  const std::int32_t* mnpex = w_->ints("MNPEX");
  EXPECT_EQ(mnpex[nnp_ - 2], 500 + nnp_ - 1);
  EXPECT_EQ(mnpex[nnp_ - 1], 500 + nnp_);
  const std::string file = qaf_file();
  EXPECT_NE(file.find("KMB model transferred to FEM_model"), std::string::npos);
  std::vector<double> store(200000, 0.0);
  NamedWorkArray counts(20000, kCutPrint);
  auto t = std::make_unique<InputPhaseTables>();
  size_written(store, counts, *t);
  // The end beams were written as beams.
  EXPECT_EQ(counts.get("NNP"), nnp_);
  EXPECT_EQ(counts.get("NEL"), kCutRingAround + 2);
  EXPECT_EQ(counts.get("NGE"), 2);
  EXPECT_EQ(counts.get("NMA"), 2);

  // The module's own input reads the file back whole, through the QAF
  // structure reader: the same nodes at the same places.
  const std::vector<double> x = w_->reals("TCOORD", 3 * nnp_);
  in_.str((dir_ / "tube_qaf").string() + "\n\n" + (dir_ / "readback").string() + "\n");
  in_.clear();
  constexpr int kWords = 2000000;
  std::vector<double> area(kWords / 2, 0.0);
  auto* iw = reinterpret_cast<std::int32_t*>(area.data());
  int lpu = 0, ierr = 0;
  KMBPGM_ReadIn(iw, area.data(), kWords, lpu, ierr);
  ASSERT_EQ(ierr, 0) << terminal();
  std::int32_t e = 0;
  const std::int32_t* mstru = int_array_at(iw, "MSTRU", 0, e);
  ASSERT_NE(mstru, nullptr);
  int st = 0;
  EXPECT_EQ(GTSTRU(mstru, "NNP", 0, st), nnp_);
  EXPECT_EQ(GTSTRU(mstru, "NEL", 0, st), kCutRingAround + 2);
  const double* back = real_array_at(iw, area.data(), "TCOORD", 0, e);
  const std::int32_t* ids = int_array_at(iw, "MNPEX", 0, e);
  ASSERT_NE(back, nullptr);
  ASSERT_NE(ids, nullptr);
  for (int i = 0; i < nnp_; ++i) {
    const int j = ids[i] - 500;  // the outside number of node j was 500 + j
    ASSERT_GE(j, 1);
    // Coordinates are written with five decimals.
    for (int d = 0; d < 3; ++d) EXPECT_NEAR(back[3 * i + d], x[3 * (j - 1) + d], 5e-6) << j;
  }
}

TEST_F(ShellExport, LineSpringsLeaveTheEndBeamsOut) {
  build(2, 0);
  ASSERT_EQ(export_model(1, 1), 0);
  EXPECT_EQ(w_->get("NEL"), kCutRingAround);
  std::vector<double> store(200000, 0.0);
  NamedWorkArray counts(20000, kCutPrint);
  auto t = std::make_unique<InputPhaseTables>();
  size_written(store, counts, *t);
  EXPECT_EQ(counts.get("NEL"), kCutRingAround);
}

TEST_F(ShellExport, FrameEndNumbersAndClosingRecords) {
  build(2, 0);
  w_->put("Id_Nod1", 7);
  w_->put("Id_Nod2", 8);
  w_->put("IdMaster", 33);
  ASSERT_EQ(export_model(2, 0), 0);
  const std::int32_t* mnpex = w_->ints("MNPEX");
  EXPECT_EQ(mnpex[nnp_ - 2], 7);
  EXPECT_EQ(mnpex[nnp_ - 1], 8);
  const std::string file = qaf_file();
  // The last geometry is the end-beam pipe of wall 0.02: t = 0.02 / 100.
  const std::string tail =
      "'" + std::string(33, ' ') + "\n'        ---   misc info ------   \n'" +
      std::string(33, ' ') +
      "\n Switches  NodeData   DoublyDef  ON\n'\n"
      " SurfPipe          502        0.02000        0.00200\n'\n"
      " BeamType   Riser  Material         502\n'\n"
      " NonStru   Element          33\n'\n'        ---      e o f    ----   \n";
  ASSERT_GE(file.size(), tail.size());
  EXPECT_EQ(file.substr(file.size() - tail.size()), tail);
}

TEST_F(ShellExport, MovedIntoTheFramesSystem) {
  // The member runs from (0,0,0) to (0,0,10): its local x is global z, so
  // local (s, 0, 0) lands at (0, 0, s).
  build(0, 0);
  w_->put("iTranFEM", 1);
  ASSERT_EQ(export_model(1, 0), 0);
  const double* x = w_->reals("TCOORD");
  const int sup2 = kMesh + 2;
  EXPECT_NEAR(x[3 * (sup2 - 1) + 0], 0.0, 1e-12);
  EXPECT_NEAR(x[3 * (sup2 - 1) + 1], 0.0, 1e-12);
  EXPECT_NEAR(x[3 * (sup2 - 1) + 2], 1.0, 1e-12);
  // Distances are kept: a ring node stays at the radius from the axis.
  EXPECT_NEAR(std::hypot(x[0], x[1]), kCutRingRadius, 1e-12);
}

TEST_F(ShellExport, NoPrefixAtThePromptFails) {
  build(0, 0);
  in_.str("");
  in_.clear();
  int ierr = 0;
  KMB_QafExport(w_->iw(), w_->rw(), kCutPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "tube_qaf.fem"));
}

}  // namespace
}  // namespace zanto
