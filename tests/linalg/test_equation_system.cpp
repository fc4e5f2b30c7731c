// Equation-system control arrays and element assembly: the assembly error
// printer's texts, element equation lists and master lists, and the
// assembly of element matrices and vectors checked against the constrained
// system T^T K T built densely from the same element matrices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "linalg/element_assembly.h"
#include "linalg/equation_system.h"
#include "linalg/solver_interface.h"
#include "linalg/system_setup.h"
#include "numerics/dense_primitives.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using EquationSystemIVec = std::vector<std::int32_t>;
using Vec = std::vector<double>;

// Print unit passed to the routines under test; the tests read what arrives there through
// printed(). The units 0 and -1 in the second ASMERR test must produce no text at all.
constexpr std::int32_t kOut = 6;

// ------------------------------------------------------------------ ASMERR

std::string asmerr_text(const std::vector<std::string>& lines) {
  // A message opens with three line ends and the header. A non-empty line then gets five blanks in
  // front, and an empty one becomes a bare line end, so an empty list yields the header alone, as
  // code 99 expects.
  std::string s = "\n\n\n *** ERROR return from a ZUR library routine\n";
  for (const std::string& l : lines) s += l.empty() ? "\n" : "\n     " + l + "\n";
  return s;
}

// One ASMERR call and its expected text. The numbers i1 and i2 are quoted as the code requires:
// code 2 prints both in one line, code 17 prints i2 (the NSV value) before i1 (the element), and
// code 5 prints neither.
struct ErrCase {
  std::int32_t code, i1, i2;
  std::vector<std::string> lines;  // "" is the empty line of the table
};

// Shared closing line of the expected texts for codes 1 to 7; codes 11 to 18 in the table name
// other routines or, for 17, the failing call.
const std::string kEquationSystemPrass = "Detected by subroutine PRASS, directly or indirectly";

using AssemblyErrors = TerminalTest;

// The expected strings pin the number format as well as the wording. Numbers are right-aligned in
// eight columns, so 123456 follows two blanks, except the master count of code 2, which takes four
// columns.
TEST_F(AssemblyErrors, EveryCodePrintsItsTextAndLowersTheStatus) {
  const std::vector<ErrCase> cases = {
      {1, 7, 0, {"Illegal status code encountered for  d o f  no.       7", kEquationSystemPrass}},
      {2,
       12,
       21,
       {"D o f  no.      12 is coupled to too many (=  21 master  d o f s", kEquationSystemPrass}},
      {3, -4, 0, {"Illegal  d o f  (no.=      -4 ) is constrained", kEquationSystemPrass}},
      {4,
       9,
       0,
       {"D o f  no.       9 is constrained but not specified (in MSC)", kEquationSystemPrass}},
      {5, 3, 0, {"Control matrix  MPMCEQ  in error", kEquationSystemPrass}},
      {6, 3, 0, {"D o f  no.       3 is coupled to a specified  d o f", kEquationSystemPrass}},
      {7, 17, 0, {"Illegal or inconsistent no. of  d o f s (=      17 )", kEquationSystemPrass}},
      {11,
       5,
       0,
       {"Inconsistent control information encountered", "during assembly of element no.       5",
        "Detected by subroutine ADDEM"}},
      {12,
       123456,
       0,
       {"Inconsistent control information encountered", "during assembly of element no.  123456",
        "Detected by subroutine ADDEV"}},
      {13,
       0,
       0,
       {"Incorrect superelement dimension  (=       0 )", "",
        "Detected by subroutine  EXSEM, EXSEV or INSEV"}},
      {17,
       4,
       -3,
       {"Incorrect value of argument NSV (=      -3)",
        "when calling  ADDEM  for element        4"}},
      {18,
       31,
       0,
       {"Illegal node number (=      31 ) or inconsistent",
        "control information encountered during assembly", "Detected by subroutine ADDNV"}},
      {99, 1, 2, {}},  // unknown code: the header alone
  };
  for (const ErrCase& c : cases) {
    SCOPED_TRACE(c.code);
    // Starting below zero tells lowering from setting: -2 has to become -3, which a routine that
    // simply stored -1 would fail.
    std::int32_t ierr = -2;
    ASMERR(c.code, c.i1, c.i2, kOut, ierr);
    EXPECT_EQ(ierr, -3);
    // This comparison inside the loop relies on printed() handing over just the text that came
    // since the previous call.
    EXPECT_EQ(printed(), asmerr_text(c.lines));
  }
}

TEST_F(AssemblyErrors, NothingPrintedOnPrintUnitZeroButStatusStillLowered) {
  for (std::int32_t lpu : {0, -1}) {
    // The status is carried from the first call into the second, so two errors count down 0, -1,
    // -2 even though the print unit suppresses both messages.
    std::int32_t ierr = 0;
    ASMERR(4, 9, 0, lpu, ierr);
    EXPECT_EQ(ierr, -1);
    ASMERR(11, 2, 0, lpu, ierr);
    EXPECT_EQ(ierr, -2);
  }
  EXPECT_EQ(printed(), "");
}

// -------------------------------------------------------------- test model

// A small equation system built dof by dof: nodes with given dof counts,
// elements by their nodes, constraint equations by dof.
struct EquationSystemSys {
  // The pointer arrays madof, mpmceq and mpmnpc hold 1-based positions and start with 1. Entry k
  // (1-based) is the start of item k and the next entry is one past its end, so each has one more
  // entry than it has items. For dof counts {2, 1, 3}, madof becomes 1, 3, 4, 7 and node 3 owns
  // dofs 4 to 6.
  EquationSystemIVec madof{1}, msc, mpmceq{1}, mmceq, mpmnpc{1}, mnpc, mnpex,
      mpar = EquationSystemIVec(25, 0), meqn, msky;
  Vec ttcc;

  // Each dof starts with status 1 in msc, meaning free; ceq() or a direct write of 0 takes it out
  // of the equations. The external node numbers are 101, 102 and so on, so they can't be mistaken
  // for the internal ones.
  explicit EquationSystemSys(const EquationSystemIVec& dofs_per_node) {
    for (std::int32_t n : dofs_per_node) madof.push_back(madof.back() + n);
    msc.assign(madof.back() - 1, 1);
    for (std::size_t i = 1; i <= dofs_per_node.size(); ++i) mnpex.push_back(100 + i);
  }
  std::int32_t ndof() const { return std::int32_t(msc.size()); }
  void element(const EquationSystemIVec& nodes) {
    for (std::int32_t n : nodes) mnpc.push_back(n);
    mpmnpc.push_back(std::int32_t(mnpc.size()) + 1);
  }
  // Appends one constraint equation dof = c0 + sum(a * md). The constrained dof comes first in
  // mmceq with c0 at the same position in ttcc, followed by the masters with their coefficients.
  // An empty m makes the dof prescribed. After ceq(4, 5.0) and ceq(8, 0.3, {{1, 0.5}, {10,
  // -2.0}}), mpmceq is 1, 2, 5 and mmceq is 4, 8, 1, 10.
  void ceq(std::int32_t dof, double c0, const std::vector<std::pair<std::int32_t, double>>& m = {}) {
    msc[dof - 1] = 0;
    mmceq.push_back(dof);
    ttcc.push_back(c0);
    for (auto [md, a] : m) {
      mmceq.push_back(md);
      ttcc.push_back(a);
    }
    mpmceq.push_back(std::int32_t(mmceq.size()) + 1);
  }
  std::int32_t nel() const { return std::int32_t(mpmnpc.size()) - 1; }
  std::int32_t nceq() const { return std::int32_t(mpmceq.size()) - 1; }
  // Zero until setup() has run, since mpar starts cleared and MPRASS supplies the number of
  // equations; vectors sized by neq() must therefore be created afterwards.
  std::int32_t neq() const { return mpar[10]; }
  // Call this once the nodes, elements, constraints and msc changes are complete. It enters the
  // counts that MPRASS needs, and MPRASS then fills meqn, msky and the remaining mpar entries used
  // by the tests.
  void setup() {
    mpar[0] = std::int32_t(madof.size()) - 1;
    mpar[1] = nel();
    mpar[2] = ndof();
    mpar[6] = nceq();
    meqn.assign(ndof(), 0);
    // Sized by dofs because the number of equations is not known before the call; the lower limit
    // of 1 keeps data() usable for a model without dofs.
    msky.assign(std::max(ndof(), 1), 0);
    std::int32_t len = ndof();
    std::int32_t ierr = 0;
    MPRASS(1, msky.data(), len, mnpex.data(), madof.data(), mpmnpc.data(), mnpc.data(),
           msc.data(), mpmceq.data(), mmceq.data(), mpar.data(), meqn.data(), kOut, ierr);
    ASSERT_EQ(ierr, 0);
  }
  // Adds up the dof counts of the element's nodes, counting a repeated node again: element {3, 3}
  // with three dofs per node gives 6. This is the order expected of the element matrix.
  std::int32_t element_dofs(std::int32_t e) const {
    std::int32_t n = 0;
    for (std::int32_t k = mpmnpc[e - 1]; k < mpmnpc[e]; ++k) {
      n += madof[mnpc[k - 1]] - madof[mnpc[k - 1] - 1];
    }
    return n;
  }
  // Global dofs of element e in equation-list order.
  EquationSystemIVec element_dof_list(std::int32_t e) const {
    EquationSystemIVec d;
    for (std::int32_t k = mpmnpc[e - 1]; k < mpmnpc[e]; ++k) {
      const std::int32_t n = mnpc[k - 1];
      for (std::int32_t g = madof[n - 1]; g < madof[n]; ++g) d.push_back(g);
    }
    return d;
  }
  // The width of an equation's entry in mmceq less one for the constrained dof itself, so 0 marks
  // a prescribed dof.
  std::int32_t masters(std::int32_t c) const { return mpmceq[c] - mpmceq[c - 1] - 1; }
};

// Symmetric element matrix of order n with a dominant diagonal.
Vec random_symmetric(std::int32_t n, unsigned seed) {
  // A fixed seed per matrix makes a run repeatable, and a failure can be reproduced.
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  Vec m(std::size_t(n) * n);
  for (std::int32_t j = 0; j < n; ++j) {
    // Both triangles are written in column order, entry (i, j) at i + j * n. The storage is
    // symmetric to the bit, so a test may name either EM(1, 3) or EM(3, 1).
    for (std::int32_t i = 0; i <= j; ++i) m[i + j * n] = m[j + i * n] = u(gen);
    m[j + j * n] += 4.0 * n;
  }
  return m;
}

// Dense reference of the constrained system: Kred = T^T K T and, for each
// selection of constrained dofs whose constants act, b = -T^T K u0.
struct Reference {
  std::int32_t neq;
  Vec kred;                 // neq x neq
  std::vector<Vec> loads;   // one per selection
};

// Builds the reference without the skyline or the element equation lists, which keeps it
// independent of ADDEM. It does take the equation numbers from s.meqn, so setup() must come first.
// Constraint numbers in acting are 1-based.
Reference reference(const EquationSystemSys& s, const std::vector<Vec>& ems,
                    const std::vector<std::vector<std::int32_t>>& acting) {
  const std::int32_t nd = s.ndof();
  const std::int32_t neq = s.neq();
  Vec k(std::size_t(nd) * nd, 0.0);
  for (std::int32_t e = 1; e <= s.nel(); ++e) {
    const EquationSystemIVec d = s.element_dof_list(e);
    const std::int32_t n = std::int32_t(d.size());
    for (std::int32_t j = 0; j < n; ++j)
      for (std::int32_t i = 0; i < n; ++i)
        k[(d[i] - 1) + (d[j] - 1) * nd] += ems[e - 1][i + j * n];
  }
  Vec t(std::size_t(nd) * neq, 0.0);
  for (std::int32_t g = 1; g <= nd; ++g) {
    // T expresses each dof by the free equations. A positive meqn entry is a free dof's equation
    // and gives a single 1 in its row; zero and negative entries leave the row empty here.
    if (s.meqn[g - 1] > 0) t[(g - 1) + (s.meqn[g - 1] - 1) * nd] = 1.0;
  }
  for (std::int32_t c = 1; c <= s.nceq(); ++c) {
    const std::int32_t p = s.mpmceq[c - 1];
    for (std::int32_t m = 1; m <= s.masters(c); ++m) {
      // A master has to be a free dof, because its equation number is used as a column of T
      // without a check. Prescribed dofs have no masters, skip this loop and keep a zero row.
      const std::int32_t eq = s.meqn[s.mmceq[p + m - 1] - 1];
      t[(s.mmceq[p - 1] - 1) + (eq - 1) * nd] += s.ttcc[p + m - 1];
    }
  }
  Reference r{neq, Vec(std::size_t(neq) * neq, 0.0), {}};
  Vec kt(std::size_t(nd) * neq, 0.0);
  // K T is formed first and then T^T (K T), which needs only the one intermediate of nd rows and
  // neq columns.
  MPRDAB(k.data(), t.data(), kt.data(), nd, nd, neq, 0);
  MPRDTA(t.data(), kt.data(), r.kred.data(), neq, nd, neq, 0);
  for (const auto& sel : acting) {
    Vec u0(nd, 0.0);
    // u0 holds the constants of the chosen equations at their constrained dofs and zero elsewhere.
    // Leaving an equation out of sel drops its constant while its masters stay in T.
    for (std::int32_t c : sel) u0[s.mmceq[s.mpmceq[c - 1] - 1] - 1] = s.ttcc[s.mpmceq[c - 1] - 1];
    Vec ku(nd, 0.0);
    MPRDAB(k.data(), u0.data(), ku.data(), nd, nd, 1, 0);
    // The product is taken with a minus sign (last argument -1) into a zeroed vector, because
    // known displacements move to the right-hand side.
    Vec b(neq, 0.0);
    MPRDTA(t.data(), ku.data(), b.data(), neq, nd, 1, -1);
    r.loads.push_back(b);
  }
  return r;
}

Vec skyline_to_full(const EquationSystemSys& s, const Vec& sm) {
  Vec full(std::size_t(s.neq()) * s.neq(), 0.0);
  SKYFUL(sm.data(), s.msky.data(), full.data(), s.neq(), 1);
  return full;
}

// The size check is fatal, so the loop can't run past a shorter vector. A tolerance of 0.0 asks
// for exact equality and is used where nothing may have been added.
void expect_near_all(const Vec& got, const Vec& want, double tol) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], want[k], tol) << "entry " << k;
}

using ElementAssembly = TerminalTest;

TEST_F(ElementAssembly, MatrixAndLoadsEqualTheConstrainedDenseSystem) {
  EquationSystemSys s({2, 1, 3, 2, 2});
  s.element({1, 2});
  s.element({2, 3, 4});
  s.element({4, 5});
  s.element({1, 5});
  s.element({3, 3});  // an element naming its node twice
  s.ceq(4, 5.0);                            // prescribed dof of value 5
  s.ceq(8, 0.3, {{1, 0.5}, {10, -2.0}});    // dependent, masters in other elements
  s.ceq(9, -0.2, {{7, 1.5}});               // dependent on a free dof of its own element
  // This is dof 6, the last one of node 3. Having no constraint equation, it is fixed at zero: it
  // gets no equation and adds no load. Dofs 1, 2, 3, 5, 7 and 10 stay free.
  s.msc[5] = 0;                             // fixed dof
  s.setup();
  ASSERT_EQ(s.mpar[8], 1);
  ASSERT_EQ(s.mpar[9], 2);

  std::vector<Vec> ems;
  for (std::int32_t e = 1; e <= s.nel(); ++e) ems.push_back(random_symmetric(s.element_dofs(e), e));
  // The doubled node makes the free-free rule count each coupling once;
  // leave it out of the dense comparison by giving it a zero matrix.
  ems[4].assign(ems[4].size(), 0.0);
  // All three equations act in one load vector: the prescribed value 5 and also the constants 0.3
  // and -0.2 of the dependent dofs.
  const Reference ref = reference(s, ems, {{1, 2, 3}});

  Vec sm(s.mpar[11], 0.0);
  Vec sv(s.neq(), 0.0);
  EquationSystemIVec list(kMaxElementDofs);
  // ADDEM adds to sm and sv, so both start at zero and must be kept across the loop; list is
  // merely work space for the element's equations and is reused.
  for (std::int32_t e = 1; e <= s.nel(); ++e) {
    std::int32_t ierr = 0;
    ADDEM(ems[e - 1].data(), s.ttcc.data(), s.mpar.data(), s.madof.data(), s.meqn.data(),
          s.mpmnpc.data(), s.mnpc.data(), s.mpmceq.data(), s.mmceq.data(), s.msky.data(), e,
          s.element_dofs(e), kOut, 1, sm.data(), sv.data(), list.data(), ierr);
    ASSERT_EQ(ierr, 0);
  }
  expect_near_all(skyline_to_full(s, sm), ref.kred, 1e-12);
  expect_near_all(sv, ref.loads[0], 1e-12);

  // Vectors only (NSV -1) leaves the matrix alone and gives the same loads;
  // NSV 0 adds nothing to the vector.
  Vec sm2(s.mpar[11], 0.0), sv2(s.neq(), 0.0), sv0(s.neq(), 0.0);
  // Both calls share sm2. It can equal the reduced matrix afterwards only if NSV -1 added nothing
  // and NSV 0 added each element once, so the one comparison covers both.
  for (std::int32_t e = 1; e <= s.nel(); ++e) {
    std::int32_t ierr = 0;
    ADDEM(ems[e - 1].data(), s.ttcc.data(), s.mpar.data(), s.madof.data(), s.meqn.data(),
          s.mpmnpc.data(), s.mnpc.data(), s.mpmceq.data(), s.mmceq.data(), s.msky.data(), e,
          s.element_dofs(e), kOut, -1, sm2.data(), sv2.data(), list.data(), ierr);
    ADDEM(ems[e - 1].data(), s.ttcc.data(), s.mpar.data(), s.madof.data(), s.meqn.data(),
          s.mpmnpc.data(), s.mnpc.data(), s.mpmceq.data(), s.mmceq.data(), s.msky.data(), e,
          s.element_dofs(e), kOut, 0, sm2.data(), sv0.data(), list.data(), ierr);
  }
  expect_near_all(sv2, ref.loads[0], 1e-12);
  expect_near_all(sv0, Vec(s.neq(), 0.0), 0.0);
  expect_near_all(skyline_to_full(s, sm2), ref.kred, 1e-12);
  EXPECT_EQ(printed(), "");
}

TEST_F(ElementAssembly, PrescribedDofOfValueFiveLoadsEveryFreeEquation) {
  // Three one-dof nodes, one element over all of them; node 2 prescribed 5.
  EquationSystemSys s({1, 1, 1});
  s.element({1, 2, 3});
  s.ceq(2, 5.0);
  s.setup();
  const Vec em = random_symmetric(3, 7);
  // 1-based access to the column-wise element matrix, so that the expected values read like the
  // formulas.
  const auto EM = [&](int i, int j) { return em[(i - 1) + (j - 1) * 3]; };
  EquationSystemIVec list(kMaxElementDofs);
  for (std::int32_t nsv : {0, 1}) {
    Vec sm(s.mpar[11], 0.0), sv(s.neq(), 0.0);
    std::int32_t ierr = 0;
    ADDEM(em.data(), s.ttcc.data(), s.mpar.data(), s.madof.data(), s.meqn.data(),
          s.mpmnpc.data(), s.mnpc.data(), s.mpmceq.data(), s.mmceq.data(), s.msky.data(), 1, 3,
          kOut, nsv, sm.data(), sv.data(), list.data(), ierr);
    ASSERT_EQ(ierr, 0);
    // Dofs 1 and 3 become equations 1 and 2, and each load is a single product, -5 times the
    // coupling to dof 2. With no sums involved, exact comparison is justified.
    const Vec want = nsv == 0 ? Vec{0.0, 0.0} : Vec{-5.0 * EM(1, 2), -5.0 * EM(3, 2)};
    EXPECT_EQ(sv, want) << "NSV " << nsv;
    // A prescribed dof adds no matrix terms: the free-free block only.
    EXPECT_EQ(sm, (Vec{EM(1, 1), EM(1, 3), EM(3, 3)}));
  }
}

TEST_F(ElementAssembly, OneVectorPerPrescribedDofByRank) {
  // Nine one-dof nodes; constraint equations 1..7 on dofs 1..7, of which 2, 5
  // and 7 prescribe their dof and the others make it dependent on dofs 8, 9
  // (equation 1 with a non-zero constant).
  EquationSystemSys s(EquationSystemIVec(9, 1));
  // Element 1 holds prescribed dof 5 and dependent dof 1, whose constant is 0.7; element 2 holds
  // prescribed dofs 2 and 7. Both touch free dof 8.
  s.element({5, 8, 9, 1});
  s.element({2, 7, 8});
  for (std::int32_t c = 1; c <= 7; ++c) {
    if (c == 2 || c == 5 || c == 7) {
      // The prescribed values are 3, 6 and 8 for equations 2, 5 and 7. Being different, they would
      // expose a load placed in the wrong vector.
      s.ceq(c, 1.0 + c);
    } else {
      s.ceq(c, c == 1 ? 0.7 : 0.0, {{8, 0.25 * c}, {9, -0.5}});
    }
  }
  s.setup();
  ASSERT_EQ(s.mpar[8], 3);
  std::vector<Vec> ems = {random_symmetric(4, 11), random_symmetric(3, 12)};
  // One selection per prescribed equation, in rising order: the rank among the prescribed ones
  // picks the vector, so equation 5 is the second. Equation 1 is in no selection, hence its 0.7
  // must not appear.
  const Reference ref = reference(s, ems, {{2}, {5}, {7}});

  const std::int32_t neq = s.neq();
  // The load vectors lie one after another, neq = 2 entries each (dofs 8 and 9), so vector k,
  // counted from 1, starts at (k - 1) * neq.
  Vec sm(s.mpar[11], 0.0), sv(3 * neq, 0.0);
  EquationSystemIVec list(kMaxElementDofs);
  // Only element 1 (holding the dof of equation 5): its terms go to vector 2.
  std::int32_t ierr = 0;
  ADDEM(ems[0].data(), s.ttcc.data(), s.mpar.data(), s.madof.data(), s.meqn.data(),
        s.mpmnpc.data(), s.mnpc.data(), s.mpmceq.data(), s.mmceq.data(), s.msky.data(), 1, 4,
        kOut, 3, sm.data(), sv.data(), list.data(), ierr);
  ASSERT_EQ(ierr, 0);
  expect_near_all(Vec(sv.begin(), sv.begin() + neq), Vec(neq, 0.0), 0.0);
  // The reference contains both elements, yet it fits after element 1 alone: dof 5 does not occur
  // in element 2, which therefore adds nothing to this vector.
  expect_near_all(Vec(sv.begin() + neq, sv.begin() + 2 * neq), ref.loads[1], 1e-12);
  expect_near_all(Vec(sv.begin() + 2 * neq, sv.end()), Vec(neq, 0.0), 0.0);

  // Both elements, loads only (NSV -3): every prescribed dof in its vector,
  // the dependent dof's constant nowhere.
  Vec sv3(3 * neq, 0.0), sm3(s.mpar[11], 0.0);
  for (std::int32_t e = 1; e <= 2; ++e) {
    ADDEM(ems[e - 1].data(), s.ttcc.data(), s.mpar.data(), s.madof.data(), s.meqn.data(),
          s.mpmnpc.data(), s.mnpc.data(), s.mpmceq.data(), s.mmceq.data(), s.msky.data(), e,
          s.element_dofs(e), kOut, -3, sm3.data(), sv3.data(), list.data(), ierr);
  }
  for (int k = 0; k < 3; ++k) {
    expect_near_all(Vec(sv3.begin() + k * neq, sv3.begin() + (k + 1) * neq), ref.loads[k], 1e-12);
  }
  expect_near_all(sm3, Vec(s.mpar[11], 0.0), 0.0);
}

TEST_F(ElementAssembly, DependentDofOnFreeDofOfSameElementDoublesTheProduct) {
  // Two one-dof nodes; dof 2 = 3 * dof 1. The element couples them with
  // EM(1,2) = 1, diagonals 0: the master's diagonal gets 2 * 3 * 1.
  EquationSystemSys s({1, 1});
  s.element({1, 2});
  s.ceq(2, 0.0, {{1, 3.0}});
  s.setup();
  // With T = (1, 3) the triple product is 1*1*3 + 3*1*1 = 6. The two halves come from the two
  // symmetric off-diagonal entries; taking just one triangle into account would give 3.
  const Vec em = {0.0, 1.0, 1.0, 0.0};
  Vec sm(1, 0.0), sv(1, 0.0);
  EquationSystemIVec list(kMaxElementDofs);
  std::int32_t ierr = 0;
  ADDEM(em.data(), s.ttcc.data(), s.mpar.data(), s.madof.data(), s.meqn.data(), s.mpmnpc.data(),
        s.mnpc.data(), s.mpmceq.data(), s.mmceq.data(), s.msky.data(), 1, 2, kOut, 0, sm.data(),
        sv.data(), list.data(), ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(sm[0], 6.0);
}

TEST_F(ElementAssembly, ErrorsReportTheirCodeAndAddNothing) {
  EquationSystemSys s({1, 1, 1});
  s.element({1, 2});
  s.element({2, 3});
  s.ceq(3, 1.0);
  s.setup();
  const Vec em = random_symmetric(2, 3);
  EquationSystemIVec list(kMaxElementDofs);
  const std::string bad_element = asmerr_text({"Inconsistent control information encountered",
                                               "during assembly of element no.       3",
                                               "Detected by subroutine ADDEM"});
  struct Case {
    std::int32_t iel, nedof, nsv;
    std::string text;
  };
  // The model has two elements of two dofs each and one prescribed dof. Elements 3 and 0 are
  // therefore out of range, three dofs contradict the control arrays, and NSV 2 matches neither
  // one vector nor the prescribed count.
  const std::vector<Case> cases = {
      {3, 2, 0, bad_element},
      {0, 2, 0, asmerr_text({"Inconsistent control information encountered",
                             "during assembly of element no.       0",
                             "Detected by subroutine ADDEM"})},
      {1, 3, 0, asmerr_text({"Inconsistent control information encountered",
                             "during assembly of element no.       1",
                             "Detected by subroutine ADDEM"})},
      {1, 2, 2, asmerr_text({"Incorrect value of argument NSV (=       2)",
                             "when calling  ADDEM  for element        1"})},
  };
  for (const Case& c : cases) {
    Vec sm(s.mpar[11], 0.0), sv(2 * s.neq(), 0.0);
    // A positive status on entry must not survive or be counted down from: 4 becomes -1, not 3.
    std::int32_t ierr = 4;
    ADDEM(em.data(), s.ttcc.data(), s.mpar.data(), s.madof.data(), s.meqn.data(),
          s.mpmnpc.data(), s.mnpc.data(), s.mpmceq.data(), s.mmceq.data(), s.msky.data(), c.iel,
          c.nedof, kOut, c.nsv, sm.data(), sv.data(), list.data(), ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(printed(), c.text);
    // The arguments are rejected before any matrix term is added, so a failed call leaves sm at
    // zero.
    EXPECT_EQ(sm, Vec(s.mpar[11], 0.0));
  }

  // NSV equal to the number of prescribed dofs (1) is accepted as one vector.
  Vec sm(s.mpar[11], 0.0), sv(s.neq(), 0.0);
  std::int32_t ierr = 0;
  ADDEM(em.data(), s.ttcc.data(), s.mpar.data(), s.madof.data(), s.meqn.data(), s.mpmnpc.data(),
        s.mnpc.data(), s.mpmceq.data(), s.mmceq.data(), s.msky.data(), 2, 2, kOut, -1, sm.data(),
        sv.data(), list.data(), ierr);
  EXPECT_EQ(ierr, 0);

  // Vectors: ADDEV code 12, ADDNV code 18; both lower a status of 0 to -1.
  const Vec ev = {1.0, 2.0};
  // One dof is announced for an element that has two, which is the mismatch ADDEV reports.
  ADDEV(ev.data(), s.ttcc.data(), s.mpar.data(), s.madof.data(), s.meqn.data(), s.mpmnpc.data(),
        s.mnpc.data(), s.mpmceq.data(), s.mmceq.data(), 1, 1, kOut, sv.data(), list.data(), ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), asmerr_text({"Inconsistent control information encountered",
                                    "during assembly of element no.       1",
                                    "Detected by subroutine ADDEV"}));
  // Node 4 lies past the three nodes. The status arrives as -1 from ADDEV and is still -1
  // afterwards, unlike with ASMERR called directly, which would lower it further.
  ADDNV(ev.data(), s.ttcc.data(), s.mpar.data(), s.madof.data(), s.meqn.data(), s.mpmceq.data(),
        s.mmceq.data(), 4, kOut, sv.data(), ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), asmerr_text({"Illegal node number (=       4 ) or inconsistent",
                                    "control information encountered during assembly",
                                    "Detected by subroutine ADDNV"}));
}

TEST_F(ElementAssembly, ElementAndNodalVectorsGoToFreeEquationsAndMasters) {
  // Four one-dof nodes: dof 2 prescribed (constant ignored), dof 3 = 1 + 2*dof 4.
  EquationSystemSys s({1, 1, 1, 1});
  s.element({1, 2, 3});
  s.ceq(2, 9.0);
  s.ceq(3, 1.0, {{4, 2.0}});
  s.setup();
  EquationSystemIVec list(kMaxElementDofs);
  Vec sv(s.neq(), 0.0);
  const Vec ev = {1.0, 10.0, 100.0};
  std::int32_t ierr = 0;
  ADDEV(ev.data(), s.ttcc.data(), s.mpar.data(), s.madof.data(), s.meqn.data(), s.mpmnpc.data(),
        s.mnpc.data(), s.mpmceq.data(), s.mmceq.data(), 1, 3, kOut, sv.data(), list.data(), ierr);
  EXPECT_EQ(ierr, 0);
  // Dof 1 passes its 1 to equation 1. The 10 on prescribed dof 2 is dropped, and the 100 on
  // dependent dof 3 goes to its master as 2 * 100 = 200. The constant 1 of that equation plays no
  // part in a load.
  EXPECT_EQ(sv, (Vec{1.0, 200.0}));
  const Vec nv = {7.0};
  for (std::int32_t node : {1, 2, 3, 4}) {
    ADDNV(nv.data(), s.ttcc.data(), s.mpar.data(), s.madof.data(), s.meqn.data(),
          s.mpmceq.data(), s.mmceq.data(), node, kOut, sv.data(), ierr);
  }
  EXPECT_EQ(ierr, 0);
  // The nodal loads add to the element's result: node 1 gives 1 + 7 = 8, node 2 nothing, node 3 2
  // * 7 = 14 and node 4 7, both of the latter to equation 2.
  EXPECT_EQ(sv, (Vec{8.0, 200.0 + 7.0 + 14.0}));
}

TEST(EquationSystem, ElementEquationListCountsDependentAndPrescribedEntries) {
  // Node 1: dofs 1, 2; node 2: dofs 3, 4, 5. MEQN: 1, 0, -1, 2, -2 with
  // equation 1 prescribed and 2 dependent.
  const EquationSystemIVec madof = {1, 3, 6};
  const EquationSystemIVec mpmceq = {1, 2, 5};
  const EquationSystemIVec meqn = {1, 0, -1, 2, -2};
  const EquationSystemIVec mmceq = {3, 5, 1, 4};
  const EquationSystemIVec nodes = {2, 1};
  EquationSystemIVec list(5, 99);
  // Starting values of -1 show up a count that was left unwritten; the 99s in list do the same for
  // its entries.
  std::int32_t nedof = -1, ndep = -1, npre = -1;
  ELMEQN(madof.data(), nodes.data(), mpmceq.data(), meqn.data(), 2, list.data(), nedof, ndep,
         npre);
  EXPECT_EQ(nedof, 5);
  // The list follows the order of nodes, so node 2 (dofs 3, 4, 5) comes before node 1. An entry -c
  // points to constraint equation c: -1 has no masters and counts as prescribed, -2 has two and
  // counts as dependent, and the fixed 0 counts as neither.
  EXPECT_EQ(list, (EquationSystemIVec{-1, 2, -2, 1, 0}));
  EXPECT_EQ(ndep, 1);
  EXPECT_EQ(npre, 1);

  EquationSystemIVec ms(kMaxMasters, 0);
  std::int32_t nm = -1;
  CEQMST(mpmceq.data(), mmceq.data(), meqn.data(), 2, ms.data(), nm);
  EXPECT_EQ(nm, 2);
  // Equation 2 has dofs 1 and 4 as masters, but the list returns their equation numbers 1 and 2
  // taken from meqn.
  EXPECT_EQ(ms[0], 1);
  EXPECT_EQ(ms[1], 2);
  CEQMST(mpmceq.data(), mmceq.data(), meqn.data(), 1, ms.data(), nm);
  EXPECT_EQ(nm, 0);
}

TEST(EquationSystem, ExpansionOfSystemVectorsAppliesTheConstraintEquations) {
  // Dofs: 1 free (eq 1), 2 fixed, 3 prescribed 4.0, 4 = 0.5 + 2*dof1 - dof5, 5 free (eq 2).
  const EquationSystemIVec list = {1, 0, -1, -2, 2};
  const EquationSystemIVec mpmceq = {1, 2, 5};
  const EquationSystemIVec mmceq = {3, 4, 1, 5};
  const Vec ttcc = {4.0, 0.5, 2.0, -1.0};
  const Vec sv = {3.0, 10.0};
  Vec v(5, 1.0);
  GETEVC(sv.data(), ttcc.data(), mpmceq.data(), mmceq.data(), list.data(), 1.0, 0.0, 5, v.data());
  // The result is added to the ones already in v. With 0.0 for the constants, the prescribed dof
  // keeps its 1, and the dependent one gets 2 * 3 - 10 on top of its 1, giving -3.
  EXPECT_EQ(v, (Vec{4.0, 1.0, 1.0, 1.0 + 6.0 - 10.0, 11.0}));
  Vec w(5, 0.0);
  GETEVC(sv.data(), ttcc.data(), mpmceq.data(), mmceq.data(), list.data(), 1.0, 1.0, 5, w.data());
  // With 1.0 the constants enter: the prescribed dof becomes 4 and the dependent one 0.5 + 6 - 10
  // = -3.5. The fixed dof stays unchanged in both calls.
  EXPECT_EQ(w, (Vec{3.0, 0.0, 4.0, 0.5 + 6.0 - 10.0, 10.0}));
}

TEST_F(ElementAssembly, TrailingBlockExtractionAndInsertion) {
  // Skyline of 4 equations: column heights 1, 2, 1, 3.
  const EquationSystemIVec msky = {1, 3, 4, 7};
  // The values spell row and column, so 24 is entry (2, 4). Each column runs from its topmost
  // stored row down to the diagonal, whose position is in msky.
  const Vec sm = {11, 12, 22, 33, 24, 34, 44};
  Vec se(16, -1.0);
  std::int32_t ierr = 5;
  EXSEM(sm.data(), msky.data(), 4, 4, kOut, se.data(), ierr);
  EXPECT_EQ(ierr, 0);
  // Entries (1, 3), (2, 3) and (1, 4) lie above the profile and must be written as 0; the -1
  // filling would reveal any that were skipped.
  EXPECT_EQ(se, (Vec{11, 12, 0, 0, 12, 22, 0, 24, 0, 0, 33, 34, 0, 24, 34, 44}));
  Vec se2(4, -1.0);
  EXSEM(sm.data(), msky.data(), 4, 2, kOut, se2.data(), ierr);
  // The block of size 2 covers the last two equations, 3 and 4, not the first two.
  EXPECT_EQ(se2, (Vec{33, 34, 34, 44}));

  Vec sv = {1, 2, 3, 4};
  Vec v(2, 0.0);
  EXSEV(sv.data(), 4, 2, kOut, v.data(), ierr);
  EXPECT_EQ(v, (Vec{3, 4}));
  const Vec back = {7, 8};
  INSEV(back.data(), 4, 2, kOut, sv.data(), ierr);
  EXPECT_EQ(sv, (Vec{1, 2, 7, 8}));
  EXPECT_EQ(printed(), "");

  const std::string text = asmerr_text({"Incorrect superelement dimension  (=       5 )", "",
                                        "Detected by subroutine  EXSEM, EXSEV or INSEV"});
  // A block of 5 cannot be cut from 4 equations. The three routines share one message and start
  // their status afresh, so each of them returns -1 rather than counting down.
  EXSEM(sm.data(), msky.data(), 4, 5, kOut, se.data(), ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), text);
  EXSEV(sv.data(), 4, 5, kOut, v.data(), ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), text);
  INSEV(back.data(), 4, 5, kOut, sv.data(), ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), text);
  // The refused insertion must leave the vector as the earlier successful one made it.
  EXPECT_EQ(sv, (Vec{1, 2, 7, 8}));
}

}  // namespace
}  // namespace zanto
