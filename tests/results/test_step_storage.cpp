// Step storage on a real results file: which steps get result and restart
// data, what the global row, the mid-span and nodal results hold, the arrays
// whose file copy holds other data, the hinge rows, the failures, the initial
// coordinates and the structure-dump question.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/named_array_copy.h"
#include "data/named_arrays_on_file.h"
#include "data/raf/results_file.h"
#include "results/step_storage.h"
#include "support/element_model.h"

namespace zanto {
namespace {

using i32 = std::int32_t;

constexpr int kStepRaf = 84;
constexpr int kMxGlPr = 37;
constexpr int kMxStep = 40;
constexpr int kMxElRx = 606;
constexpr int kMxEngP = 6;

// Elements: 1 classic beam (1-2), 2 classic beam with a midspan node (2-3),
// 3 nonlinear spring to ground (3), 4 beam of a newer model (1-3).
class StepStorage : public ElementModel {
 protected:
  void SetUp() override {
    ElementModel::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("zanto_stores_" + std::to_string(::getpid()) + "_" + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    mxelrx_ = kMxElRx;
    build({{15, 0, {1, 2}}, {15, 0, {2, 3}}, {48, 1, {3}}, {15, 1, {1, 3}}},
          {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}}, 1, {{"MXENGP", kMxEngP}});
    i32 ierr = 0;
    INIRAF("NEW", (dir_ / "run.raf").string(), 30000, kStepRaf, kLpu, 0, ierr);
    ASSERT_EQ(ierr, 0);
    unitcm().LUNRAF = kStepRaf;
    unitcm().LPU = kLpu;
    put("LUNRAF", kStepRaf);
    maxcom().NEWLTY = 1;  // no element status (built elsewhere)
    StepState& s = stpcom();
    s.ILCOMB = 1, s.ILDENT = 1, s.ICSTEP = 1, s.IESTEP = 1, s.LSTSTO = 1;
    ints("MLOADI")[0] = 1;
    ints("MLOADI")[1] = 100;  // steps of the load-control entry
    printed();
  }
  void TearDown() override {
    i32 ierr = 0;
    RAFCLS(kStepRaf, ierr);
    std::filesystem::remove_all(dir_);
    ElementModel::TearDown();
  }
  void adjust_sizes(ModelSizes& s) override {
    CapacityLimits& m = maxcom();
    m.MXGLPR = kMxGlPr, m.MXSTEP = kMxStep, m.MXHIPR = 120, m.MXLDS = 2, m.MXCNDS = 1;
    s.MX2DEL = 2, s.NLCOMB = 1, s.NLOADS = 1;
  }

  int stores(int ievcod = 0) {
    int ierr = 5;
    STORES(iw(), rw(), 0.75, 2.5, 1.25, 0, ievcod, ierr);
    return ierr;
  }
  // Word k of row r of the global integer record.
  int glob(int r, int k) { return ints("MGLRES")[(r - 1) * kMxGlPr + k - 1]; }
  double glob_real(int r, int k) { return reals("TGLRES")[(r - 1) * kMxGlPr + k - 1]; }

  // The values of an array on the file for store set q, read by `get`
  // (RAFGRE for single-precision reals, RAFGIN for integers); empty when the
  // file has none.
  template <class T, class Get>
  std::vector<T> from_file(std::string_view name, int q, Get get) {
    i32 slot = 0, t = 0, wpi = 0, len = 0, cls = 0, s1 = 0, s2 = 0, s3 = 0, single = 0, ierr = 0;
    std::string ct, tt;
    ARKEYS(iw(), name, q, slot, t, wpi, len, cls, s1, s2, s3, single, ct, tt, 0, ierr);
    std::vector<T> v(static_cast<std::size_t>(std::max(len, 1)));
    if (ierr != 0 || slot <= 0) return {};
    get(v.data(), len, slot, kStepRaf, ierr);
    if (ierr != 0) return {};
    return v;
  }
  std::vector<float> on_file(std::string_view name, int q) {
    return from_file<float>(name, q, RAFGRE);
  }
  std::vector<i32> ints_on_file(std::string_view name, int q) {
    return from_file<i32>(name, q, RAFGIN);
  }

  std::filesystem::path dir_;
};

// Which steps store what: the restart hit and the result hit of the global
// row (words 9 and 10), and the result data on the file.
TEST_F(StepStorage, IntervalsChooseTheStepsWithResultAndRestartData) {
  struct Case {
    int incrst, incres, icstep, iestep, ievcod, lststo, nfract;
    int restart, result;
  };
  const Case cases[] = {
      // During a fracture sequence nothing is stored, not even at row 1.
      {0, -10, 3, 3, 0, 1, 2, 0, 0},
      // Defaults: results every 10th step, at the entry's last step, on
      // event code 7 and at row 1 (which also gets restart data).
      {0, -10, 10, 10, 0, 2, 0, 0, 1},  {0, -10, 20, 20, 0, 3, 0, 0, 1},
      {0, -10, 7, 7, 0, 4, 0, 0, 0},    {0, -10, 7, 100, 0, 5, 0, 0, 1},
      {0, -10, 7, 7, 7, 6, 0, 0, 1},    {0, -10, 3, 3, 0, 1, 0, 1, 1},
      // Restart every 5th, results every 3rd step.
      {5, 3, 3, 3, 0, 7, 0, 0, 1},      {5, 3, 5, 5, 0, 8, 0, 1, 1},
      {5, 3, 9, 9, 0, 9, 0, 0, 1},      {5, 3, 10, 10, 0, 10, 0, 1, 1},
      {5, 3, 7, 7, 0, 11, 0, 0, 0},     {5, 3, 15, 15, 0, 12, 0, 1, 1},
      // During a fracture sequence nothing is stored.
      {5, 3, 15, 15, 0, 13, 1, 0, 0},
  };
  for (const Case& c : cases) {
    put("INCRST", c.incrst);
    put("INCRES", c.incres);
    StepState& s = stpcom();
    s.ICSTEP = c.icstep, s.IESTEP = c.iestep, s.LSTSTO = c.lststo;
    sizcom().NFRACT = c.nfract;
    reals("U")[0] = 0.5 * c.lststo;
    ASSERT_EQ(stores(c.ievcod), 0) << printed();
    const std::string what = std::to_string(c.incrst) + "/" + std::to_string(c.incres) +
                             " step " + std::to_string(c.icstep) + " row " +
                             std::to_string(c.lststo);
    EXPECT_EQ(glob(c.lststo, 9), c.restart) << what;
    EXPECT_EQ(glob(c.lststo, 10), c.result) << what;
    EXPECT_EQ(glob(c.lststo, 3), c.icstep) << what;
    EXPECT_EQ(glob_real(c.lststo, 2), 0.75) << what;
    // The step's displacements are on the file exactly when results are.
    const std::vector<float> u = on_file("U", c.lststo);
    EXPECT_EQ(!u.empty(), c.result == 1) << what;
    if (!u.empty()) {
      EXPECT_EQ(u[0], static_cast<float>(0.5 * c.lststo)) << what;
    }
    // Restart data: the previous-step displacements.
    EXPECT_EQ(!on_file("UPRE", c.lststo).empty(), c.restart == 1) << what;
  }
  EXPECT_EQ(printed(), "");
}

// The mid-span values: a beam with a midspan node from its extra row, a
// newer-model beam from its end values, a spring zeros; built even when
// nothing goes to the file.
TEST_F(StepStorage, MidspanValuesOfEachElementKind) {
  put("INCRST", 0);
  put("INCRES", 0);
  stpcom().LSTSTO = 2;
  ints("MMFAIL")[1] = -4;
  ints("MPXTRA")[1] = 2;
  double* x = reals("REXTRA") + kMxElRx;  // row 2
  for (int k = 1; k <= kMxElRx; ++k) x[k - 1] = k;
  // The newer-model beam: end displacements and local forces.
  const int m4 = ints("MPEVEC")[3];
  for (int k = 0; k < 12; ++k) {
    reals("UL")[3 * 12 + k] = k < 6 ? 1.0 : 3.0;
    reals("TFLELOC")[m4 - 1 + k] = k < 6 ? -2.0 : 6.0;
  }
  for (double* t : {reals("TMIDU"), reals("TMIDFO"), reals("TMIDPL")})
    for (int k = 0; k < 24; ++k) t[k] = -9.0;
  // The classic beam of length 4: end 2 moved 1 sideways without rotation
  // and without forces: the cubic shape puts its middle at half of that,
  // turned by 3 / (2 L).
  reals("RELPA")[0] = 4.0;
  reals("RELPA")[1] = reals("RELPA")[2] = 1.0e6;
  reals("UL")[7] = 1.0;
  ASSERT_EQ(stores(), 0) << printed();
  const auto six = [&](std::string_view name, int e) {
    const double* t = reals(name) + 6 * (e - 1);
    return std::vector<double>(t, t + 6);
  };
  const auto from = [](int first) {
    std::vector<double> v;
    for (int k = 0; k < 6; ++k) v.push_back(first + k);
    return v;
  };
  EXPECT_EQ(six("TMIDFO", 2), from(79));
  EXPECT_EQ(six("TMIDU", 2), from(7));
  EXPECT_EQ(six("TMIDPL", 2), from(529));
  EXPECT_EQ(six("TMIDYS", 2), from(589));
  EXPECT_EQ(six("TMIDBS", 2), from(577));
  EXPECT_EQ(six("TMIDU", 3), std::vector<double>(6, 0.0));
  EXPECT_EQ(six("TMIDFO", 3), std::vector<double>(6, 0.0));
  EXPECT_EQ(six("TMIDU", 4), std::vector<double>(6, 2.0));  // mean of 1 and 3
  EXPECT_EQ(six("TMIDFO", 4), std::vector<double>(6, 4.0));  // half of 6 - (-2)
  EXPECT_EQ(six("TMIDPL", 4), std::vector<double>(6, 0.0));
  EXPECT_EQ(six("TMIDU", 1), (std::vector<double>{0.0, 0.5, 0.0, 0.0, 0.0, 1.5 / 4.0}));
  EXPECT_EQ(six("TMIDFO", 1), std::vector<double>(6, 0.0));
  EXPECT_EQ(glob(2, 10), 0);
  EXPECT_TRUE(on_file("TMIDU", 2).empty());
}

// What goes to the file in place of memory, the cleared residual-strength
// distances, and MSTRU with the latest row.
TEST_F(StepStorage, FileCopiesOfDisplacementsAndForcesAndTheLatestRow) {
  put("INCRST", 0);
  put("INCRES", 1);
  stpcom().LSTSTO = 3;
  for (int k = 0; k < 18; ++k) {
    reals("U")[k] = 1.0 + k;
    reals("URES")[k] = 100.0 + k;
  }
  for (int k = 0; k < 12; ++k) {
    reals("TFLE")[k] = 7.0;
    reals("TFLELOC")[k] = -3.0 - k;
  }
  reals("VQZ_RDIS")[0] = 4.0;
  put("INI_TIME", 1);
  ASSERT_EQ(stores(), 0) << printed();
  EXPECT_EQ(on_file("U", 3)[4], 5.0f);
  EXPECT_EQ(on_file("TFLE", 3)[2], -5.0f);
  for (int e = 0; e < 4; ++e) EXPECT_EQ(reals("VQZ_RDIS")[e], 1e20);
  // Once the initial state has been taken, "U" on the file is URES.
  stpcom().LSTSTO = 4;
  put("INI_TIME", 2);
  ASSERT_EQ(stores(), 0) << printed();
  EXPECT_EQ(on_file("U", 4)[4], 104.0f);
  EXPECT_EQ(reals("U")[4], 5.0);
  const std::vector<i32> mstru_file = ints_on_file("MSTRU", 4);
  ASSERT_FALSE(mstru_file.empty());
  EXPECT_EQ(param_int(mstru_file.data(), "LSTSTO", kLpu), 4);
  EXPECT_EQ(param("LSTSTO"), 4);
}

// The residual of each degree of freedom: |REAC - CLOADT| where free, 0
// where fixed; in a dynamic run (switch 1) the equation velocities and
// accelerations spread to the nodes, switch 2 leaves them.
TEST(NodeResults, UnbalanceAndDynamicNodeValues) {
  const int nnp = 2;
  // Node 1: dofs 1-3 free (equations 1-3), 4-6 fixed; node 2: dof 1 bound
  // to dof 2 of node 1 by a constraint (factor 2), others equations 4-8.
  const std::vector<i32> meqn = {1, 2, 3, 0, 0, 0, -1, 4, 5, 6, 7, 8};
  const std::vector<i32> nboun = {0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0};
  const std::vector<i32> mpmceq = {1, 3};
  const std::vector<i32> mmceq = {7, 2};
  const std::vector<double> ttcc = {0.0, 2.0};
  std::vector<double> reac(12), cloadt(12);
  for (int k = 0; k < 12; ++k) {
    reac[static_cast<std::size_t>(k)] = 1.0 + k;
    cloadt[static_cast<std::size_t>(k)] = 4.0 + 2.0 * k;
  }
  const std::vector<double> dynv = {1, 2, 3, 4, 5, 6, 7, 8};
  const std::vector<double> dyna = {-1, -2, -3, -4, -5, -6, -7, -8};
  for (const int idynsw : {0, 1, 2}) {
    std::vector<double> velnp(12, 9.0), accnp(12, 9.0), ubalnp(12, -1.0), scratch(12);
    int ierr = 3;
    NODRES(nnp, 8, idynsw, meqn.data(), nullptr, ttcc.data(), mpmceq.data(), mmceq.data(),
           dynv.data(), dyna.data(), nullptr, reac.data(), velnp.data(), accnp.data(),
           ubalnp.data(), nboun.data(), scratch.data(), cloadt.data(), 0, ierr);
    EXPECT_EQ(ierr, 0);
    for (int k = 0; k < 12; ++k) {
      const double want = nboun[static_cast<std::size_t>(k)] == 1 ? 0.0 : std::abs(-3.0 - k);
      EXPECT_EQ(ubalnp[static_cast<std::size_t>(k)], want) << k;
    }
    if (idynsw == 1) {
      EXPECT_EQ(velnp, (std::vector<double>{1, 2, 3, 0, 0, 0, 4, 4, 5, 6, 7, 8}));
      EXPECT_EQ(accnp, (std::vector<double>{-1, -2, -3, 0, 0, 0, -4, -4, -5, -6, -7, -8}));
    } else {
      EXPECT_EQ(velnp, std::vector<double>(12, 9.0)) << idynsw;
      EXPECT_EQ(accnp, std::vector<double>(12, 9.0)) << idynsw;
    }
  }
}

// Packing and unpacking a hinge row by the position table.
TEST(HingeRows, PackThenUnpackGivesTheHundredAndTwentyValuesBack) {
  std::vector<double> rextra(kMxElRx), row(kHingeRowValues, -1.0);
  for (int k = 1; k <= kMxElRx; ++k) rextra[static_cast<std::size_t>(k - 1)] = k;
  int ierr = 4;
  HINPAK(1, rextra.data(), row.data(), ierr);
  EXPECT_EQ(ierr, 0);
  const struct {
    int place, position;
  } probes[] = {{1, 7},     {6, 12},    {7, 25},    {18, 36},   {19, 49},   {42, 84},
                {43, 97},   {66, 132},  {67, 145},  {78, 156},  {79, 529},  {84, 534},
                {85, 553},  {96, 564},  {97, 565},  {108, 576}, {109, 577}, {114, 582},
                {115, 589}, {120, 594}};
  for (const auto& p : probes) EXPECT_EQ(row[static_cast<std::size_t>(p.place - 1)], p.position);
  std::vector<double> back(kMxElRx, 0.0);
  HINPAK(2, back.data(), row.data(), ierr);
  int copied = 0;
  for (int k = 1; k <= kMxElRx; ++k) {
    const double v = back[static_cast<std::size_t>(k - 1)];
    if (v != 0.0) {
      EXPECT_EQ(v, k);
      ++copied;
    }
  }
  EXPECT_EQ(copied, kHingeRowValues);
  // Any other mode changes nothing.
  std::vector<double> untouched(kHingeRowValues, -1.0);
  HINPAK(3, rextra.data(), untouched.data(), ierr);
  EXPECT_EQ(untouched, std::vector<double>(kHingeRowValues, -1.0));
}

// Restart steps book the hinge rows anew for the elements with extra rows
// and store them with the restart data.
TEST_F(StepStorage, RestartStepsStoreTheHingeRowsOfElementsWithExtraResults) {
  put("INCRST", 1);
  put("INCRES", 1);
  stpcom().LSTSTO = 2;
  stpcom().NELXTR = 1;
  ints("MMFAIL")[1] = 4;
  ints("MPXTRA")[1] = 1;
  double* x = reals("REXTRA");
  for (int k = 1; k <= kMxElRx; ++k) x[k - 1] = k;
  ASSERT_EQ(stores(), 0) << printed();
  std::vector<float> rows = on_file("THIRES", 2);
  ASSERT_EQ(rows.size(), 120u);
  EXPECT_EQ(rows[0], 7.0f);
  EXPECT_EQ(rows[119], 594.0f);
}

// A later restart step with another number of hinge rows books them anew
// (their array released and booked again), even when an earlier call on the
// work array, a failed look-up, left the store's error status lowered: the
// release answers for its own error only.
TEST_F(StepStorage, HingeRowsAreBookedAnewAfterAnEarlierFailedLookUp) {
  put("INCRST", 1);
  put("INCRES", 1);
  stpcom().LSTSTO = 2;
  stpcom().NELXTR = 1;
  ints("MMFAIL")[1] = 4;
  ints("MPXTRA")[1] = 1;
  ASSERT_EQ(stores(), 0) << printed();
  ASSERT_EQ(on_file("THIRES", 2).size(), 120u);

  i32 p = -1, ierr = 0;
  ARPOIN(iw(), "NOSUCH", p, 0, ierr);
  ASSERT_NE(ierr, 0);
  ASSERT_LT(DMSERR(iw()), 0);
  stpcom().LSTSTO = 3;
  stpcom().NELXTR = 2;
  ints("MPXTRA")[3] = 2;
  ASSERT_EQ(stores(), 0) << printed();
  EXPECT_EQ(on_file("THIRES", 3).size(), 240u);
}

// A step-controlled run (which builds the element status of the step as
// well) stores its step the same way.
TEST_F(StepStorage, StepControlledRunIsStoredTheSameWay) {
  put("INCRST", 0);
  put("INCRES", 1);
  maxcom().NEWLTY = 0;
  ASSERT_EQ(stores(), 0) << printed();
  EXPECT_EQ(glob(1, 12), 0);
  EXPECT_FALSE(on_file("U", 1).empty());
}

// A dynamic run keeps the five energies of each stored row.
TEST_F(StepStorage, DynamicRunKeepsTheEnergiesOfTheRow) {
  put("INCRST", 0);
  put("INCRES", 0);
  swtcom().IDYNSW = 2;
  stpcom().LSTSTO = 3;
  const char* names[] = {"W", "Wp", "We", "Wk", "Wext"};
  for (int k = 0; k < 5; ++k) put_real(names[k], 1.5 * (k + 1));
  ASSERT_EQ(stores(), 0) << printed();
  const double* row = reals("ACMENG") + 2 * kMxEngP;
  for (int k = 0; k < 5; ++k) EXPECT_EQ(row[k], 1.5 * (k + 1)) << names[k];
  EXPECT_EQ(row[5], 0.0);
}

// Failures are reported with their label and give -48; a missing array of
// the step's look-ups is one of them.
TEST_F(StepStorage, FailuresAreReportedWithTheirLabels) {
  put("INCRST", 0);
  put("INCRES", 1);
  int err = 0;
  const i32 length = ARSIZE(iw(), "TFLELOC", 0, err);
  ARFREE(iw(), "TFLELOC", "NOCLEAN", 0, err);
  ASSERT_EQ(err, 0);
  EXPECT_EQ(stores(), -48);
  std::string out = printed();
  EXPECT_NE(out.find("    Assign analysis results failed\n"), std::string::npos) << out;
  EXPECT_NE(out.find("-STORES- called at or near label    901"), std::string::npos) << out;
  EXPECT_TRUE(on_file("U", 1).empty());
  i32 ptr = 0;
  ARBOOK(iw(), "TFLELOC", ptr, length, "SKIP", "RE", 0, err);
  ASSERT_EQ(err, 0);
  // Without a results file the result data cannot be stored.
  RAFCLS(kStepRaf, err);
  EXPECT_EQ(stores(), -48);
  out = printed();
  EXPECT_NE(out.find("    Store result data failed\n"), std::string::npos) << out;
  EXPECT_NE(out.find("-STORES- called at or near label    903"), std::string::npos) << out;
}

TEST_F(StepStorage, InitialCoordinatesAreStoredOnce) {
  int ierr = 0;
  for (int k = 0; k < 9; ++k) reals("TCOORD")[k] = 0.25 * k;
  INIFIN(iw(), rw(), kLpu, ierr);
  EXPECT_EQ(ierr, 0) << printed();
  const std::vector<float> c = on_file("TCOORD", 0);
  ASSERT_EQ(c.size(), 9u);
  EXPECT_EQ(c[8], 2.0f);
  RAFCLS(kStepRaf, ierr);
  INIFIN(iw(), rw(), kLpu, ierr);
  EXPECT_EQ(ierr, -1);
  const std::string out = printed();
  EXPECT_NE(out.find("\n  *** ERROR IN INIFIN ***\n"), std::string::npos) << out;
}

TEST_F(StepStorage, StructureDumpIsDueByStepOrByTime) {
  struct Case {
    int newlty, iwricase, iwristep;
    double wri_time;
    int ilcomb, icstep;
    double time;
    bool due;
  };
  const Case cases[] = {
      {0, 2, 5, 0.0, 2, 5, 0.0, true},   {0, 2, 5, 0.0, 2, 9, 0.0, true},
      {0, 2, 5, 0.0, 2, 4, 0.0, false},  {0, 2, 5, 0.0, 1, 9, 0.0, false},
      {1, 2, 5, 3.0, 1, 1, 3.0, true},   {1, 2, 5, 3.0, 1, 1, 4.0, true},
      {1, 2, 5, 3.0, 2, 9, 2.5, false},
  };
  for (const Case& c : cases) {
    put("NEWLTY", c.newlty);
    put("iWriCase", c.iwricase);
    put("iWriStep", c.iwristep);
    put_real("Wri_time", c.wri_time);
    EXPECT_EQ(Wri_StepChk(mstru(), c.ilcomb, c.icstep, c.time, kLpu), c.due)
        << c.newlty << " " << c.ilcomb << " " << c.icstep << " " << c.time;
  }
}

}  // namespace
}  // namespace zanto
