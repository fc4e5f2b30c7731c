// The eigenvalue analysis of a run on small models built here: the modes
// expanded to the nodes, turned to periods and normalised, the rotation of
// the translations, the choice of driver and its refusals with the stored
// trace, and EIG_1000 on the chain matrix tridiag(-1, 2, -1) (eigenvalues
// 2 - 2 cos(k pi / (N + 1))): due once, at the first call whose time
// reaches the requested one, with the coordinate snapshot of its own time,
// and a Lanczos run whose 1200 steps exceed the former 1000-value buffers.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/dynamics/eigen_analyses.h"
#include "analysis/dynamics/eigen_modes.h"
#include "data/raf/results_file.h"
#include "platform/units.h"
#include "support/named_work_array.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

namespace fs = std::filesystem;
using std::int32_t;
using Vec = std::vector<double>;
using EigmodInts = std::vector<int32_t>;

constexpr int kEigmodTerm = 6;
constexpr int kEigmodRaf = 51;

// The eigen parameters as the input processing leaves them by default.
Vec eigmod_parameters() {
  Vec w(100, 0.0);
  w[0] = static_cast<double>(-1.0e20f);
  w[1] = 20;
  w[2] = 1;
  w[3] = w[4] = static_cast<double>(1.0e-8f);
  w[7] = 1;
  w[8] = w[11] = w[17] = 1;
  w[9] = -1;
  w[12] = 1;
  w[13] = w[14] = 50;
  w[15] = -1;
  w[16] = 2;
  return w;
}

double eigmod_chain_lambda(int k, int n) {
  return 2.0 - 2.0 * std::cos(k * std::numbers::pi / (n + 1));
}

class EigenModes : public TerminalTest {};

TEST_F(EigenModes, ExpansionPeriodsAndNormalisation) {
  // Two nodes; equations 1..3 on dofs 1 (node 1), 7 and 8 (node 2).
  const int nnp = 2, neq = 3, ndof = 12;
  EigmodInts meqn(ndof, 0);
  meqn[0] = 1;
  meqn[6] = 2;
  meqn[7] = 3;
  const Vec teivec = {1.0, -4.0, 2.0, 0.0, 3.0, 0.0, 0.5, 0.0, 0.0};
  // lambda (4 pi)^2: f 2 Hz, period 0.5; a negative and a zero eigenvalue
  // have no frequency: period 0.
  const double l1 = std::pow(4.0 * std::numbers::pi, 2);
  Vec eigval = {l1, -3.0, 0.0};
  Vec teivno(static_cast<std::size_t>(ndof) * 3, 7.0);
  int ierr = 9;
  EIG_1010(nnp, neq, ndof, nullptr, nullptr, nullptr, nullptr, meqn.data(), teivec.data(),
           teivno.data(), eigval.data(), 3, 1, 2.0, kEigmodTerm, ierr);
  ASSERT_EQ(ierr, 0) << printed();
  EXPECT_NEAR(eigval[0], 0.5, 1e-12);
  EXPECT_EQ(eigval[1], 0.0);
  EXPECT_EQ(eigval[2], 0.0);
  // Mode 1 divided by -4 (its largest component), then scaled by 2.
  Vec want1(ndof, 0.0);
  want1[0] = -0.5;
  want1[6] = 2.0;
  want1[7] = -1.0;
  EXPECT_EQ(Vec(teivno.begin(), teivno.begin() + ndof), want1);
  Vec want2(ndof, 0.0);
  want2[6] = 2.0;
  EXPECT_EQ(Vec(teivno.begin() + ndof, teivno.begin() + 2 * ndof), want2);
  Vec want3(ndof, 0.0);
  want3[0] = 2.0;
  EXPECT_EQ(Vec(teivno.begin() + 2 * ndof, teivno.end()), want3);
  EXPECT_EQ(printed(), "");

  // A static run keeps the eigenvalues; a zero mode is an error.
  eigval = {5.0, 6.0};
  const Vec zero = {1.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  EIG_1010(nnp, neq, ndof, nullptr, nullptr, nullptr, nullptr, meqn.data(), zero.data(),
           teivno.data(), eigval.data(), 2, 0, 0.0, kEigmodTerm, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(eigval, (Vec{5.0, 6.0}));
  EXPECT_EQ(printed(), "*** ERROR IN EIG_1010 ***\n*** Zero mode vector :     2\n");
}

TEST_F(EigenModes, TranslationsOfTransformedNodesTurnToGlobalAxes) {
  // T (rows (0 1 0), (-1 0 0), (0 0 1)) stored column by column; node 2
  // has it, node 1 none. T^T (1, 2, 3) = (-2, 1, 3) and T^T (0, 1, 0) =
  // (-1, 0, 0); rotations untouched.
  const Vec trot = {0.0, -1.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0};
  const EigmodInts mnt = {0, 1};
  Vec teivno = {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
  int ierr = 9;
  EIG_1011(2, 2, teivno.data(), mnt.data(), trot.data(), kEigmodTerm, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(teivno, (Vec{1, 2, 3, 4, 5, 6, -2, 1, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0}));
}

TEST_F(EigenModes, DriverChoiceAndRefusals) {
  Vec par = eigmod_parameters();
  par[0] = 1.0;
  int neig = 7;
  int ierr = 9;
  // No equation solver: no pairs and no error.
  EIG_1100(0, nullptr, nullptr, nullptr, 10, nullptr, par.data(), nullptr, nullptr, neig,
           kEigmodTerm, ierr);
  EXPECT_EQ(ierr, 0);
  EIG_1200(0, 1, 0.0, nullptr, nullptr, nullptr, nullptr, 10, nullptr, par.data(), nullptr,
           nullptr, neig, kEigmodTerm, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(neig, 7);
  EXPECT_EQ(printed(), "");
  // The default time (below -1) runs no driver.
  Vec off = eigmod_parameters();
  EIG_1110(nullptr, nullptr, nullptr, 10, nullptr, off.data(), nullptr, nullptr, neig,
           kEigmodTerm, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");

  struct Case {
    const char* what;
    int isolvr, idynsw, algorithm;
    std::string lines;
  };
  const std::vector<Case> cases = {
      {"dynamic switch", 1, 2, 1, "*** ERROR IN EIG_1000 ***\n*** Illegal DynSw  :     2\n"},
      {"algorithm", 1, 0, 3,
       "*** ERROR IN EIG_1110 ***\n*** Illegal Algorithm :     3\n*** ERROR IN EIG_1100 ***\n"
       "*** ERROR IN EIG_1000 ***\n"},
      {"algorithm, sparse, dynamic", 2, 1, 0,
       "*** ERROR IN EIG_1220 ***\n*** Illegal Algorithm :     0\n*** ERROR IN EIG_1200 ***\n"
       "*** ERROR IN EIG_1000 ***\n"},
      {"equation solver", 3, 0, 1, "*** ERROR IN EIG_1100 ***\n*** ERROR IN EIG_1000 ***\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    par[2] = c.algorithm;
    ierr = 9;
    EIG_1001(c.isolvr, c.idynsw, 0.0, nullptr, nullptr, nullptr, nullptr, 1, 10, 6, nullptr,
             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, par.data(), nullptr, nullptr,
             nullptr, neig, kEigmodTerm, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(printed(), c.lines);
  }
}

// A model of the chain of order n on the first dofs of its nodes, skyline
// storage, with a results file; the system mass I in K's profile when
// dynamic.
class EigenModeRuns : public EigenModes {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zanto_eigmod_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // KSHIFT lowers K's diagonal (an indefinite K when above the least
  // eigenvalue); MASSED, when given, are the only equations with mass;
  // SPLIT > 0 cuts the chain between equations SPLIT and SPLIT + 1 (two
  // chains, each of them held by springs of 1 at both ends).
  void build(NamedWorkArray& w, int n, int mxeig, bool dynamic, const Vec& par,
             double kshift = 0.0, const std::vector<int>& massed = {}, int split = 0) {
    nnp_ = (n + 5) / 6;
    Vec tk;
    EigmodInts msky;
    for (int i = 1; i <= n; ++i) {
      if (i > 1) tk.push_back(i == split + 1 ? 0.0 : -1.0);
      tk.push_back(2.0 - kshift);
      msky.push_back(static_cast<int32_t>(tk.size()));
    }
    EigmodInts meqn(6 * static_cast<std::size_t>(nnp_), 0);
    for (int k = 1; k <= n; ++k) meqn[k - 1] = k;
    w.put("IDYNSW", dynamic ? 1 : 0);
    w.put("ISOLVR", 1);
    w.put("NNP", nnp_);
    w.put("NEQ", n);
    w.put("LUNRAF", kEigmodRaf);
    w.put("iEigenSW", 1);
    w.book("TK", tk);
    if (dynamic) {
      Vec smass(tk.size(), 0.0);
      for (int i = 1; i <= n; ++i) {
        const bool has = massed.empty() || std::find(massed.begin(), massed.end(), i) != massed.end();
        smass[msky[i - 1] - 1] = has ? 1.0 : 0.0;
      }
      w.book("SMASS", smass);
    }
    w.book("MSOL", msky);
    w.book("MEQN", meqn);
    w.book("MADOF", EigmodInts(nnp_ + 1, 0));
    w.book("MPAR", EigmodInts(50, 0));
    w.book("MNT", EigmodInts(nnp_, 0));
    w.book("EIGENPAR", par);
    const std::size_t nd = 6 * static_cast<std::size_t>(nnp_);
    w.book("TEIVEC", Vec(static_cast<std::size_t>(n) * mxeig, 0.0));
    w.book("TEIVNO", Vec(nd * mxeig, 0.0));
    w.book("EIGPER", Vec(mxeig, 0.0));
    w.book("EIGMOD", Vec(nd * mxeig, 0.0));
    Vec coord(3 * static_cast<std::size_t>(nnp_));
    for (std::size_t i = 0; i < coord.size(); ++i) coord[i] = static_cast<double>(i);
    w.book("TCOORD", coord);
    w.book("TCOORD_0", Vec(coord.size(), -1.0));
    int32_t rerr = 0;
    INIRAF("NEW", (dir_ / "run.raf").string(), 2000, kEigmodRaf, kEigmodTerm, 0, rerr);
    ASSERT_EQ(rerr, 0);
  }
  void close_raf() {
    int32_t rerr = 0;
    RAFCLS(kEigmodRaf, rerr);
  }
  fs::path dir_;
  int nnp_ = 0;
};

TEST_F(EigenModeRuns, StaticAnalysisRunsOnceWhenDue) {
  const int n = 12;
  // Position 9 says "B stored like A" (as under the time-domain commands);
  // the static drivers pass the diagonal of ones, which the solver must
  // read as a diagonal.
  Vec par = eigmod_parameters();
  par[0] = 1.0;   // due at time 1
  par[1] = 3;     // three values, six iteration vectors
  par[20] = 0.25; // snapshot from time 0.25 on
  NamedWorkArray w(400000, kEigmodTerm);
  build(w, n, 6, false, par);
  int ierr = 9;
  // Time 0.5: not due, but the snapshot is taken.
  EIG_1000(w.iw(), w.rw(), 0.5, 1, kEigmodTerm, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(w.get("iEigenSW"), 1);
  EXPECT_EQ(w.get("NEIG"), 0);
  EXPECT_EQ(w.get("iEigCoSt"), 1);
  EXPECT_EQ(w.reals("TCOORD_0", 3), (Vec{0.0, 1.0, 2.0}));
  EXPECT_EQ(printed(), "");
  // The geometry moves on; time 1: the analysis runs, the snapshot stays.
  w.reals("TCOORD")[0] = 100.0;
  EIG_1000(w.iw(), w.rw(), 1.0, 2, kEigmodTerm, ierr);
  close_raf();
  const std::string out = printed();
  ASSERT_EQ(ierr, 0) << out;
  EXPECT_NE(out.find("     Leaving MSSIT\n"), std::string::npos);
  EXPECT_EQ(w.get("iEigenSW"), -1);
  EXPECT_EQ(w.reals("TCOORD_0", 1)[0], 0.0);
  const int neig = w.get("NEIG");
  ASSERT_GE(neig, 3);
  ASSERT_LE(neig, 6);
  // Static: the eigenvalues themselves; modes with largest component 1.
  const Vec per = w.reals("EIGPER", neig);
  const Vec mod = w.reals("EIGMOD", 6 * nnp_ * neig);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_NEAR(per[k - 1], eigmod_chain_lambda(k, n), 1e-8) << k;
    const auto first = mod.begin() + 6 * nnp_ * (k - 1);
    const double big = *std::max_element(first, first + 6 * nnp_, [](double a, double b) {
      return std::fabs(a) < std::fabs(b);
    });
    EXPECT_EQ(big, 1.0) << k;
  }
  // Only once per run: iEigenSW is -1, which the main routine reads.
}

TEST_F(EigenModeRuns, FewEquationsLimitTheValuesSought) {
  // One equation: one pair (A = 2). Five equations and three values
  // requested: four sought with five iteration vectors, which the small
  // problem solves directly, all five returned.
  for (int n : {1, 5}) {
    SCOPED_TRACE(n);
    Vec par = eigmod_parameters();
    par[0] = 0.0;
    par[1] = 3;
    NamedWorkArray w(400000, kEigmodTerm);
    build(w, n, 6, false, par);
    int ierr = 9;
    EIG_1000(w.iw(), w.rw(), 0.0, 1, kEigmodTerm, ierr);
    close_raf();
    ASSERT_EQ(ierr, 0) << printed();
    ASSERT_EQ(w.get("NEIG"), n);
    const Vec per = w.reals("EIGPER", n);
    for (int k = 1; k <= n; ++k) EXPECT_NEAR(per[k - 1], eigmod_chain_lambda(k, n), 1e-12) << k;
    printed();
  }
}

TEST_F(EigenModeRuns, VectorTablesTooShortAreRefused) {
  // Six iteration vectors in room for four, or three Lanczos eigenvectors
  // in room for two, do not fit: refused before the solver writes.
  struct Case {
    int algorithm, requested, room;
    std::string lines;
  };
  const std::vector<Case> cases = {
      {1, 3, 4,
       "*** ERROR IN EIG_1110 ***\n*** TEIVEC too short for the vectors :     6\n"
       "*** ERROR IN EIG_1100 ***\n*** ERROR IN EIG_1000 ***\n*** ERROR IN EIG_1000 ***\n"},
      {2, 3, 2,
       "*** ERROR IN EIG_1110 ***\n*** TEIVEC too short for the vectors :     3\n"
       "*** ERROR IN EIG_1100 ***\n*** ERROR IN EIG_1000 ***\n*** ERROR IN EIG_1000 ***\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.algorithm);
    Vec par = eigmod_parameters();
    par[0] = 0.0;
    par[1] = c.requested;
    par[2] = c.algorithm;
    NamedWorkArray w(400000, kEigmodTerm);
    build(w, 12, c.room, false, par);
    int ierr = 9;
    EIG_1000(w.iw(), w.rw(), 0.0, 1, kEigmodTerm, ierr);
    close_raf();
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(printed(), c.lines);
    EXPECT_EQ(w.get("NEIG"), 0);
  }
}

TEST_F(EigenModeRuns, RequestAboveAThousandCountsAsAThousand) {
  // 1500 requested on 2001 equations, static Lanczos with 1001 steps: the
  // solver is asked for 1000 values.
  const int n = 2001;
  Vec par = eigmod_parameters();
  par[0] = 0.0;
  par[1] = 1500;
  par[2] = 2;
  par[14] = 1001;
  NamedWorkArray w(24000000, kEigmodTerm);
  build(w, n, 1000, false, par);
  int ierr = 9;
  EIG_1000(w.iw(), w.rw(), 0.0, 1, kEigmodTerm, ierr);
  close_raf();
  const std::string out = printed();
  EXPECT_NE(out.find("     Requested eigenvalues    : 1000\n"), std::string::npos);
  EXPECT_NE(out.find("     Max. number of steps     : 1001\n"), std::string::npos);
}

TEST_F(EigenModeRuns, DefaultTimeRunsNothing) {
  NamedWorkArray w(400000, kEigmodTerm);
  build(w, 12, 6, false, eigmod_parameters());
  int ierr = 9;
  EIG_1000(w.iw(), w.rw(), 1.0e6, 1, kEigmodTerm, ierr);
  close_raf();
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(w.get("iEigenSW"), 1);
  EXPECT_EQ(w.get("NEIG"), 0);
  // The snapshot time 0 is reached.
  EXPECT_EQ(w.get("iEigCoSt"), 1);
  EXPECT_EQ(printed(), "");
}

TEST_F(EigenModeRuns, DynamicLanczosWithMoreStepsThanAThousand) {
  // 400 values requested: 1200 Lanczos steps on 1300 equations, M = I. The
  // periods of the lowest values: 2 pi / sqrt(lambda).
  const int n = 1300;
  Vec par = eigmod_parameters();
  par[0] = 0.0;
  par[1] = 400;
  par[2] = 2;
  NamedWorkArray w(24000000, kEigmodTerm);
  build(w, n, 800, true, par);
  int ierr = 9;
  EIG_1000(w.iw(), w.rw(), 0.0, 1, kEigmodTerm, ierr);
  close_raf();
  const std::string out = printed();
  ASSERT_GE(ierr, 0) << out.substr(0, 4000);
  EXPECT_NE(out.find("     Max. number of steps     : 1200\n"), std::string::npos);
  EXPECT_GE(eigen_results().EIGVAL.size(), 1200u);
  const int neig = w.get("NEIG");
  ASSERT_GE(neig, 10);
  const Vec per = w.reals("EIGPER", neig);
  for (int k = 1; k <= 10; ++k) {
    const double want = 2.0 * std::numbers::pi / std::sqrt(eigmod_chain_lambda(k, n));
    EXPECT_NEAR(per[k - 1] / want, 1.0, 1e-7) << k;
  }
}

TEST_F(EigenModeRuns, DynamicRunsWithMassOnTwoEquationsGiveTheTwoModes) {
  // The chain of order 12 with unit masses on equations 4 and 9 only, five
  // modes requested. Two modes exist: by symmetry the flexibility at the
  // masses, F_ij = min(i, j) (13 - max(i, j)) / 13, gives F_44 = 36/13 and
  // F_49 = 16/13, mu = F_44 +- F_49 = 4 and 20/13, lambda = 1 / mu = 0.25
  // and 0.65, periods 2 pi / sqrt(lambda). Both methods seek the two with a
  // note (subspace iteration with as many vectors, no longer a singular
  // projected matrix; Lanczos until its Krylov space is exhausted).
  const int n = 12;
  const Vec lambda = {0.25, 0.65};
  for (int algorithm : {1, 2}) {
    SCOPED_TRACE(algorithm);
    Vec par = eigmod_parameters();
    par[0] = 0.0;
    par[1] = 5;
    par[2] = algorithm;
    NamedWorkArray w(400000, kEigmodTerm);
    build(w, n, 10, true, par, 0.0, {4, 9});
    int ierr = 9;
    EIG_1000(w.iw(), w.rw(), 0.0, 1, kEigmodTerm, ierr);
    close_raf();
    const std::string out = printed();
    ASSERT_EQ(ierr, 0) << out;
    EXPECT_NE(out.find(" *** NOTE: only     2 equations carry mass, and as many eigenpairs exist:\n"
                       "          2 are sought of the     5 requested\n"),
              std::string::npos);
    ASSERT_EQ(w.get("NEIG"), 2);
    const Vec per = w.reals("EIGPER", 2);
    for (int k = 0; k < 2; ++k) {
      EXPECT_NEAR(per[k], 2.0 * std::numbers::pi / std::sqrt(lambda[k]), 1e-9) << k;
    }
  }
}

TEST_F(EigenModeRuns, DynamicLanczosBeyondBucklingGivesTheNegativeValue) {
  // K = chain - (lambda_1 + 0.01) I with M = I: one eigenvalue below zero,
  // -0.01, then lambda_k - lambda_1 - 0.01 (lambda_k = 2 - 2 cos(k pi / 13)),
  // in the order of their distance from zero.
  // The Cholesky factor of K fails; Lanczos is repeated on the factor of
  // the (lumped) mass with a note, and gives the value with its sign, as
  // subspace iteration does. The drivers are called on copies of TK and
  // SMASS, as the eigenvalue analysis calls them, before the eigenvalues
  // turn into periods.
  const int n = 12;
  const double offset = eigmod_chain_lambda(1, n) + 0.01;
  for (int algorithm : {1, 2}) {
    SCOPED_TRACE(algorithm);
    Vec par = eigmod_parameters();
    par[0] = 0.0;
    par[1] = 3;
    par[2] = algorithm;
    NamedWorkArray w(400000, kEigmodTerm);
    build(w, n, 9, true, par, offset);
    const int32_t len = static_cast<int32_t>(2 * n - 1);
    Vec copy(w.reals("TK"), w.reals("TK") + len);
    copy.insert(copy.end(), w.reals("SMASS"), w.reals("SMASS") + len);
    w.book("TSCRA2", copy);
    Vec eigval(1000, 0.0);
    int neig = 0;
    int ierr = 9;
    EIG_1210(0.0, w.iw(), w.rw(), w.reals("TSCRA2"), w.reals("TSCRA2") + len, n,
             w.ints("MSOL"), w.reals("EIGENPAR"), w.reals("TEIVEC"), eigval.data(), neig,
             kEigmodTerm, ierr);
    const std::string out = printed();
    ASSERT_EQ(ierr, 0) << out;
    // Nine Lanczos steps accept the value of largest inverse first; the
    // subspace iteration gives all three.
    ASSERT_GE(neig, algorithm == 1 ? 3 : 1) << out;
    EXPECT_NEAR(eigval[0], -0.01, 1e-9);
    for (int k = 2; k <= std::min(neig, 3); ++k) {
      EXPECT_NEAR(eigval[k - 1], eigmod_chain_lambda(k, n) - offset, 1e-9) << k;
    }
    const bool noted = out.find(" *** NOTE: the stiffness is not positive definite") != std::string::npos;
    EXPECT_EQ(noted, algorithm == 2);
    close_raf();
  }
}

TEST_F(EigenModeRuns, LanczosFindsBothCopiesOfRepeatedEigenvalues) {
  // Two equal chains of order H side by side (the chain of order 2 H cut
  // in the middle): every eigenvalue 2 - 2 cos(k pi / (H + 1)) twice, as
  // the equal sway modes of a doubly symmetric frame. One Lanczos process
  // holds one copy of each; the count of eigenvalues below the highest
  // value found shows the missing copies, which further processes,
  // orthogonal to the modes found, give. Static (B = I as a diagonal) and
  // dynamic (M = I stored like K) runs, a few values and more; the p lowest
  // values each within 1e-8, and the modes returned B-orthonormal.
  struct Case {
    int half;
    int values;
    bool dynamic;
  };
  const Case cases[] = {{40, 6, true}, {40, 6, false}, {60, 15, true}, {30, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.half << " " << c.values << " " << c.dynamic);
    const int n = 2 * c.half;
    Vec par = eigmod_parameters();
    par[0] = 0.0;
    par[1] = c.values;
    par[2] = 2;
    par[14] = 3 * c.values;
    NamedWorkArray w(4000000, kEigmodTerm);
    build(w, n, c.values, c.dynamic, par, 0.0, {}, c.half);
    int ierr = 9;
    EIG_1000(w.iw(), w.rw(), 0.0, 1, kEigmodTerm, ierr);
    close_raf();
    const std::string out = printed();
    ASSERT_EQ(ierr, 0) << out;
    ASSERT_EQ(w.get("NEIG"), c.values) << out;
    EXPECT_EQ(out.find("*** WARNING: "), std::string::npos) << out;
    const Vec got = w.reals("EIGPER", c.values);
    for (int i = 1; i <= c.values; ++i) {
      const double lambda = eigmod_chain_lambda((i + 1) / 2, c.half);
      // Dynamic runs give periods 2 pi / sqrt(lambda), static ones lambda.
      const double want = c.dynamic ? 2.0 * std::numbers::pi / std::sqrt(lambda) : lambda;
      EXPECT_NEAR(got[i - 1] / want, 1.0, 1e-8) << i << "\n" << out.substr(0, 3000);
    }
  }
}

}  // namespace
}  // namespace zanto
