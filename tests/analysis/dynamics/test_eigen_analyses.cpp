// The eigen routines of a run on small matrices: Bifurc2's numbers of
// eigenpairs and iteration vectors on the chain matrix tridiag(-1, 2, -1)
// (eigenvalues 2 - 2 cos(k pi / (N + 1))) up to 120 iteration vectors, the
// refusal of sparse storage, the BNLOAD record, the print of the check, the
// dynamic check with a system mass booked here (frequencies
// sqrt(lambda / m) / 2 pi, periods stored, no load file) and the inertia
// forces M phi of the stored modes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/dynamics/eigen_analyses.h"
#include "data/named_arrays_on_file.h"
#include "data/raf/results_file.h"
#include "platform/units.h"
#include "support/named_work_array.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

namespace fs = std::filesystem;
using std::int32_t;
using Vec = std::vector<double>;
using EigenIVec = std::vector<int32_t>;

constexpr int kEigenPrint = 47;
constexpr int kEigenBif = 48;
constexpr int kEigenRaf = 49;

struct ChainMatrix {
  Vec sm;
  EigenIVec msky;
};

// The chain matrix of order n minus `lower` on its diagonal, skyline form.
ChainMatrix chain_matrix(int n, double diagonal = 2.0) {
  ChainMatrix c;
  for (int i = 1; i <= n; ++i) {
    if (i > 1) c.sm.push_back(-1.0);
    c.sm.push_back(diagonal);
    c.msky.push_back(static_cast<int32_t>(c.sm.size()));
  }
  return c;
}

double chain_lambda(int k, int n) { return 2.0 - 2.0 * std::cos(k * std::numbers::pi / (n + 1)); }

// Equation numbers of the n equations on the first dofs of ceil(n/6) nodes.
EigenIVec chain_meqn(int n, int nnp) {
  EigenIVec meqn(6 * static_cast<std::size_t>(nnp), 0);
  for (int k = 1; k <= n; ++k) meqn[k - 1] = k;
  return meqn;
}

std::string read_lines_of(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class EigenAnalyses : public TerminalTest {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zanto_eigen_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    print_ = (dir_ / "print.txt").string();
    ASSERT_EQ(unit_open(kEigenPrint, OpenSpec{print_, OpenStatus::New}), 0);
  }
  void TearDown() override {
    unit_close(kEigenPrint);
    fs::remove_all(dir_);
  }
  std::string print_text() {
    unit_flush(kEigenPrint);
    return read_lines_of(print_);
  }
  fs::path dir_;
  std::string print_;
};

TEST_F(EigenAnalyses, Bifurc2PairsAndVectorsOfTheChain) {
  struct Case {
    int n, mxeig, least;  // equations, MXEIG, least number of pairs
  };
  // MXEIG 20: 10 pairs sought with 20 vectors; one equation: one pair;
  // fewer equations than MXEIG: at least NEQ - 1; MXEIG 120 on 130
  // equations: 60 pairs with 120 vectors (beyond buffers of 100 values).
  const std::vector<Case> cases = {{30, 20, 10}, {1, 20, 1}, {12, 20, 11}, {130, 120, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    NamedWorkArray w(400000, kEigenPrint);
    w.put("ISOLVR", 1);
    const int nnp = (c.n + 5) / 6;
    const int ndof = 6 * nnp;
    ChainMatrix k = chain_matrix(c.n);
    EigenIVec meqn = chain_meqn(c.n, nnp);
    Vec teivec(static_cast<std::size_t>(c.n) * c.mxeig), teivno(static_cast<std::size_t>(ndof) * c.mxeig);
    int neval = -1;
    int ierr = -9;
    Bifurc2(w.iw(), w.rw(), k.sm.data(), k.msky.data(), teivec.data(), teivno.data(), c.mxeig,
            neval, nullptr, nullptr, nullptr, meqn.data(), nnp, c.n, ndof, nullptr, kEigenPrint,
            ierr);
    ASSERT_EQ(ierr, 0) << print_text();
    ASSERT_GE(neval, c.least);
    ASSERT_LE(neval, std::min(c.n, c.mxeig));
    for (int m = 1; m <= c.least; ++m) {
      // The eigenvector of the m-th value (nearest to the shift 0.001
      // first) has the Rayleigh quotient of the closed form.
      const double* x = teivec.data() + static_cast<std::size_t>(m - 1) * c.n;
      double xkx = 0.0, xx = 0.0;
      for (int i = 0; i < c.n; ++i) {
        double kx = 2.0 * x[i];
        if (i > 0) kx -= x[i - 1];
        if (i < c.n - 1) kx -= x[i + 1];
        xkx += x[i] * kx;
        xx += x[i] * x[i];
      }
      EXPECT_NEAR(xkx / xx, chain_lambda(m, c.n), 1e-8 * chain_lambda(c.n, c.n)) << m;
      // The nodal mode is normalised to its largest component.
      const double* phi = teivno.data() + static_cast<std::size_t>(m - 1) * ndof;
      double largest = 0.0;
      for (int i = 0; i < ndof; ++i) largest = std::max(largest, std::fabs(phi[i]));
      EXPECT_NEAR(largest, 1.0, 1e-14);
    }
    // The scratch arrays are gone again.
    EXPECT_EQ(optional_real_array(w.iw(), w.rw(), "TSSSI"), nullptr);
  }
}

TEST_F(EigenAnalyses, SparseStorageIsRefused) {
  NamedWorkArray w(100000, kEigenPrint);
  w.put("ISOLVR", 2);
  ChainMatrix k = chain_matrix(8);
  EigenIVec meqn = chain_meqn(8, 2);
  Vec teivec(8 * 20), teivno(12 * 20);
  int neval = 0;
  int ierr = 0;
  Bifurc2(w.iw(), w.rw(), k.sm.data(), k.msky.data(), teivec.data(), teivno.data(), 20, neval,
          nullptr, nullptr, nullptr, meqn.data(), 2, 8, 12, nullptr, kEigenPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print_text(), "*** ERROR IN Bifurc2 ***\n"
                          "     The eigenvalues of the check need the skyline solver; ISOLVR =    2\n");
}

TEST_F(EigenAnalyses, BnloadRecord) {
  const std::string path = (dir_ / "bif.bif").string();
  ASSERT_EQ(unit_open(kEigenBif, OpenSpec{path, OpenStatus::New}), 0);
  const EigenIVec moptnp = {7, 3, 5};
  const Vec v = {0.5, -0.25, 1.0, 0.0, 0.125, -2e-3};
  const Vec small = {5e-4, 0.0, 0.0, 5e-4, 0.0, 5e-4};  // length 8.7e-4
  int ierr = 0;
  BNLFIL(v.data(), moptnp.data(), kEigenBif, 12, 6, 5, 3, kEigenPrint, ierr);
  EXPECT_EQ(ierr, 0);
  BNLFIL(small.data(), moptnp.data(), kEigenBif, 12, 6, 3, 3, kEigenPrint, ierr);
  EXPECT_EQ(ierr, 0);
  unit_close(kEigenBif);
  EXPECT_EQ(read_lines_of(path),
            " BNLOAD                 12   0.00000E+00   0.00000E+00   0.00000E+00\n"
            "                         3             6   0.50000E+00  -0.25000E+00\n"
            "               0.10000E+01   0.00000E+00   0.12500E+00  -0.20000E-02\n");
  // A node that is not in the order list.
  BNLFIL(v.data(), moptnp.data(), kEigenBif, 12, 6, 4, 3, kEigenPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print_text(), " ** ERROR IN ROUTINE  B I F U R C - CALLED FROM ZANTO:\n"
                          " ** OCCURED WHEN WRITING TO BIFURCATION LOAD FILE \n");
}

TEST_F(EigenAnalyses, PrintOfTheCheck) {
  // Five modes of one node: the values, then the modes in groups of four.
  const Vec evl = {1.5, 2.5, 3.5, 4.5, 5.5};
  Vec modes(30, 0.0);
  for (int k = 0; k < 5; ++k) modes[6 * k + k % 6] = 1.0;
  int ierr = 0;
  BIFPRI(0, 5, 6, evl.data(), modes.data(), kEigenPrint, ierr);
  BIFPRI(1, 1, 6, evl.data(), modes.data(), kEigenPrint, ierr);
  const std::string text = print_text();
  EXPECT_NE(text.find("--------  B I F U R C A T I O N    A N A L Y S I S ---------------------------\n"
                      "\n"
                      "                 BUCKLING VALUES :          \n"
                      "                      1 Mode :    1.5000000E+00\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("                 BUCKLING MODES: \n"
                      "                   1              2              3              4\n"
                      "       1.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\n                   5\n"), std::string::npos) << text;
  EXPECT_NE(text.find("--------  E I G E N V A L U E      A N A L Y S I S ---------------------------\n"
                      "\n"
                      "                 NATURAL VIBRATION FREQUENCIES:\n"
                      "                      1 Mode :    1.5000000E+00\n"
                      "\n"
                      "                 VIBRATION  MODES: \n"),
            std::string::npos)
      << text;
}

TEST_F(EigenAnalyses, DynamicCheckWithTheSystemMass) {
  // K the chain of order 8, M = 2 I in K's skyline profile: natural
  // frequencies sqrt(lambda_k / 2) / 2 pi. MXEIG 6: three pairs sought.
  const int n = 8, nnp = 2, ndof = 12, mxeig = 6;
  NamedWorkArray w(200000, kEigenPrint);
  w.put("ISOLVR", 1);
  w.put("INPQAF", 1);
  ChainMatrix k = chain_matrix(n);
  Vec smass(k.sm.size(), 0.0);
  for (int32_t p : k.msky) smass[p - 1] = 2.0;
  w.book("SMASS", smass);
  w.book("EIGPER", Vec(mxeig, 0.0));
  w.book("EIGMOD", Vec(static_cast<std::size_t>(ndof) * mxeig, 0.0));
  w.book("MNPEX", EigenIVec{1, 2});
  EigenIVec meqn = chain_meqn(n, nnp);
  EigenIVec moptnp = {1, 2};
  Vec teivec(static_cast<std::size_t>(n) * mxeig), teivno(static_cast<std::size_t>(ndof) * mxeig);
  int32_t rerr = 0;
  INIRAF("NEW", (dir_ / "run.raf").string(), 2000, kEigenRaf, kEigenPrint, 0, rerr);
  ASSERT_EQ(rerr, 0);
  const std::string bif = (dir_ / "bif.bif").string();
  ASSERT_EQ(unit_open(kEigenBif, OpenSpec{bif, OpenStatus::New}), 0);
  int neval = 0;
  int ierr = -9;
  BIFURC(k.sm.data(), w.reals("SMASS"), kEigenRaf, 3, nullptr, nullptr, nullptr, nullptr,
         teivec.data(), teivno.data(), nullptr, nullptr, mxeig, neval, w.rw(), w.iw(),
         k.msky.data(), nullptr, nullptr, nullptr, meqn.data(), nnp, n, ndof, nullptr,
         moptnp.data(), 0, 1, kEigenBif, 1, kEigenPrint, ierr);
  unit_close(kEigenBif);
  RAFCLS(kEigenRaf, rerr);
  const std::string text = print_text();
  ASSERT_EQ(ierr, 0) << text;
  ASSERT_GE(neval, 3);
  EXPECT_EQ(w.get("NEIG"), neval);
  const Vec periods = w.reals("EIGPER", 3);
  for (int m = 1; m <= 3; ++m) {
    const double f = std::sqrt(chain_lambda(m, n) / 2.0) / (2.0 * std::numbers::pi);
    EXPECT_NEAR(periods[m - 1], 1.0 / f, 1e-7 / f) << m;
  }
  EXPECT_NE(text.find("                 NATURAL VIBRATION FREQUENCIES:\n"), std::string::npos);
  EXPECT_NE(text.find("     FORM OF B-MATRIX  :  SKYLINE\n"), std::string::npos);
  EXPECT_EQ(read_lines_of(bif), "");  // no load file in a dynamic run
}

TEST_F(EigenAnalyses, DynamicCheckNeedsTheSystemMass) {
  NamedWorkArray w(100000, kEigenPrint);
  w.put("ISOLVR", 1);
  ChainMatrix k = chain_matrix(8);
  EigenIVec meqn = chain_meqn(8, 2);
  Vec teivec(8 * 6), teivno(12 * 6);
  int neval = 0;
  int ierr = 0;
  BIFURC(k.sm.data(), nullptr, kEigenRaf, 3, nullptr, nullptr, nullptr, nullptr, teivec.data(),
         teivno.data(), nullptr, nullptr, 6, neval, w.rw(), w.iw(), k.msky.data(), nullptr,
         nullptr, nullptr, meqn.data(), 2, 8, 12, nullptr, nullptr, 0, 1, kEigenBif, 1,
         kEigenPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print_text(), "*** ERROR IN BIFURC ***\n"
                          "     The system mass SMASS of the dynamic run is not assembled\n");
}

TEST_F(EigenAnalyses, InertiaForcesOfTheModes) {
  // Two nodes, three equations (node 1: x, y; node 2: z), M with one
  // coupling term; modes phi1 = (1, 0, 1), phi2 = (0, 1, -1):
  //   M = [2 0.5 0; 0.5 3 0; 0 0 4]
  //   M phi1 = (2, 0.5, 4), M phi2 = (0.5, 3, -4).
  NamedWorkArray w(100000, kEigenPrint);
  w.put("NEQ", 3);
  w.put("NNP", 2);
  w.put("ISOLVR", 1);
  w.put("NEIG", 2);
  w.put_real("EigFoFac", 1.0);
  w.book("SMASS", Vec{2.0, 0.5, 3.0, 4.0});
  w.book("MSOL", EigenIVec{1, 3, 4});
  w.book("TEIVEC", Vec{1, 0, 1, 0, 1, -1});
  w.book("MEQN", EigenIVec{1, 2, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0});
  w.book("MNPEX", EigenIVec{10, 20});
  const std::string prefix = (dir_ / "run").string();
  EigenIVec codes(prefix.begin(), prefix.end());
  codes.push_back(0);
  w.book("ICRPRE", codes);
  int ierr = 0;
  Eig_Force(w.iw(), w.rw(), kEigenPrint, ierr);
  ASSERT_EQ(ierr, 0) << print_text();
  const std::string rule = " " + std::string(62, '=') + "\n";
  EXPECT_EQ(printed(), rule + "   Calculating Inertia Forces.   \n" +
                           "   Printing \"LoadVector\" on file: " + prefix + "_EigForce.fem\n" + rule);
  // The NODELOAD records: case, node, three forces.
  std::istringstream in(read_lines_of(prefix + "_EigForce.fem"));
  std::vector<Vec> rows;
  for (std::string line; std::getline(in, line);) {
    std::istringstream f(line);
    std::string key;
    double lc = 0, node = 0, a = 0, b = 0, c = 0;
    if (f >> key >> lc >> node >> a >> b >> c && key == "NODELOAD") rows.push_back({lc, node, a, b, c});
  }
  const std::vector<Vec> expected = {
      {1, 10, 2.0, 0.5, 0.0}, {1, 20, 0.0, 0.0, 4.0}, {2, 10, 0.5, 3.0, 0.0}, {2, 20, 0.0, 0.0, -4.0}};
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t j = 0; j < 5; ++j) EXPECT_NEAR(rows[r][j], expected[r][j], 1e-5) << r << j;
  }
  // The scratch arrays are released.
  EXPECT_EQ(optional_real_array(w.iw(), w.rw(), "TSCRA"), nullptr);
}

TEST_F(EigenAnalyses, InertiaForcesNeedTheSystemMass) {
  NamedWorkArray w(100000, kEigenPrint);
  w.put("NEIG", 1);
  int ierr = 0;
  Eig_Force(w.iw(), w.rw(), kEigenPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print_text(), "*** ERROR IN Eig_Force ***\n"
                          "     The inertia forces need the system mass SMASS of a dynamic run\n");
  EXPECT_EQ(printed(), "");
}


TEST_F(EigenAnalyses, Bifurc2KeepsTheAcceptedModesOfAWarning) {
  // K = 1 on the first equation, uncoupled, and a close cluster 100 + 0.01 i
  // coupled by 0.1 on the others: in 50 iterations with 4 vectors the first
  // pair (1, e1) is accepted, the second not. The warning is the status,
  // and the accepted mode is expanded all the same.
  const int n = 40, nnp = 7, ndof = 42, mxeig = 4;
  NamedWorkArray w(200000, kEigenPrint);
  w.put("ISOLVR", 1);
  ChainMatrix k;
  for (int i = 1; i <= n; ++i) {
    if (i > 2) k.sm.push_back(0.1);
    k.sm.push_back(i == 1 ? 1.0 : 100.0 + 0.01 * i);
    k.msky.push_back(static_cast<int32_t>(k.sm.size()));
  }
  EigenIVec meqn = chain_meqn(n, nnp);
  Vec teivec(static_cast<std::size_t>(n) * mxeig), teivno(static_cast<std::size_t>(ndof) * mxeig);
  int neval = -1, ierr = -9;
  Bifurc2(w.iw(), w.rw(), k.sm.data(), k.msky.data(), teivec.data(), teivno.data(), mxeig, neval,
          nullptr, nullptr, nullptr, meqn.data(), nnp, n, ndof, nullptr, kEigenPrint, ierr);
  EXPECT_EQ(ierr, 1);
  ASSERT_EQ(neval, 1);
  EXPECT_NEAR(teivno[0], 1.0, 1e-12);
  for (int i = 1; i < ndof; ++i) EXPECT_NEAR(teivno[i], 0.0, 1e-6) << i;
  const std::string text = print_text();
  EXPECT_NE(text.find(" **EIGENVALUE CALCULATION - WARNING FROM   S S S I T:\n   IERR =    1\n"),
            std::string::npos)
      << text;
}

}  // namespace
}  // namespace zanto
