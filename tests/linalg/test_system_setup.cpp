// System set-up: equation numbering, skyline profile and bandwidth
// statistics, the checks of the numbering with their messages, the limits of
// the solver control array, the sparse request in a build without the sparse
// solver, and the list of prescribed dofs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "linalg/equation_system.h"
#include "linalg/system_setup.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using SystemSetupIVec = std::vector<std::int32_t>;
using Vec = std::vector<double>;

constexpr std::int32_t kSystemSetupOut = 6;

// A small equation system: nodes with given dof counts (all free), elements
// by their nodes, constraint equations by dof.
struct Sys {
  // The pointer arrays are one-based and one longer than the items they delimit, so each starts
  // with 1 and gains an end-plus-one entry per item. Dof counts {3, 3} give madof {1, 4, 7}: node
  // 2 owns dofs 4 to 6.
  SystemSetupIVec madof{1}, msc, mpmceq{1}, mmceq, mpmnpc{1}, mnpc, mnpex,
      mpar = SystemSetupIVec(25, 0), meqn, msol;
  // Runs parallel to mmceq: the slot of the constrained dof holds the constant, the slots after it
  // the coefficients of its masters.
  Vec ttcc;

  // The msc size follows from the last madof entry, so madof must be complete first. External node
  // numbers start at 101, which keeps them distinct from the internal ones.
  explicit Sys(const SystemSetupIVec& dofs_per_node) {
    for (std::int32_t n : dofs_per_node) madof.push_back(madof.back() + n);
    msc.assign(madof.back() - 1, 1);
    for (std::size_t i = 1; i <= dofs_per_node.size(); ++i) mnpex.push_back(100 + i);
  }
  std::int32_t ndof() const { return std::int32_t(msc.size()); }
  void element(const SystemSetupIVec& nodes) {
    for (std::int32_t n : nodes) mnpc.push_back(n);
    mpmnpc.push_back(std::int32_t(mnpc.size()) + 1);
  }
  // Also sets the dof's status to 0, so a test that wants another status must write msc after this
  // call. The range guard lets a test constrain a dof that does not exist without writing outside
  // msc. ceq(9, 0.0, {{1, 1.0}}) as first equation gives mmceq {9, 1}, ttcc {0, 1} and mpmceq {1,
  // 3}.
  void ceq(std::int32_t dof, double c0, const std::vector<std::pair<std::int32_t, double>>& m = {}) {
    if (dof >= 1 && dof <= ndof()) msc[dof - 1] = 0;
    mmceq.push_back(dof);
    ttcc.push_back(c0);
    for (auto [md, a] : m) {
      mmceq.push_back(md);
      ttcc.push_back(a);
    }
    mpmceq.push_back(std::int32_t(mmceq.size()) + 1);
  }
  // Sets just the four input counts; the other entries are results of the set-up. C++ index i is
  // MPAR(i + 1), and a count is the pointer array's size less one.
  void fill_mpar() {
    mpar[0] = std::int32_t(madof.size()) - 1;
    mpar[1] = std::int32_t(mpmnpc.size()) - 1;
    mpar[2] = ndof();
    mpar[6] = std::int32_t(mpmceq.size()) - 1;
  }
  // MPRASS with the given solver and available length; returns the length out.
  std::int32_t setup(std::int32_t isolvr, std::int32_t available, std::int32_t& ierr) {
    // Counts are refreshed on each call, so elements or equations added between two calls are
    // seen. The -999 fill makes an entry that was never written show up in a comparison.
    fill_mpar();
    meqn.assign(ndof(), -999);
    msol.assign(std::max(available, 1), -999);
    std::int32_t len = available;
    MPRASS(isolvr, msol.data(), len, mnpex.data(), madof.data(), mpmnpc.data(), mnpc.data(),
           msc.data(), mpmceq.data(), mmceq.data(), mpar.data(), meqn.data(), kSystemSetupOut,
           ierr);
    return len;
  }
};

std::string asmerr_text_system_setup(const std::vector<std::string>& lines) {
  std::string s = "\n\n\n *** ERROR return from a ZUR library routine\n";
  for (const std::string& l : lines) s += "\n     " + l + "\n";
  return s;
}
// Closing line of each message that the numbering issues.
const std::string kPrass = "Detected by subroutine PRASS, directly or indirectly";
// Heads the messages of MPRASS itself, and follows the PRASS messages when the numbering has
// failed.
const std::string kMprass = "*** ERROR IN MPRASS ***\n";

using SystemSetup = TerminalTest;

TEST_F(SystemSetup, RetainedDofsAreNumberedAfterAllFreeDofs) {
  Sys s({6});
  s.msc = {1, 2, 1, 1, 0, 1};
  std::int32_t ierr = 0;
  const std::int32_t len = s.setup(1, 6, ierr);
  EXPECT_EQ(ierr, 0);
  // Dofs 1, 3, 4 and 6 with status 1 take equations 1 to 4 in dof order, then dof 2 with status 2
  // takes 5. Dof 5 with status 0 gets 0.
  EXPECT_EQ(s.meqn, (SystemSetupIVec{1, 5, 2, 3, 0, 4}));
  // Six words were offered and five are reported back, one per equation.
  EXPECT_EQ(len, 5);
  EXPECT_EQ(s.mpar[3], 4);   // free
  EXPECT_EQ(s.mpar[4], 1);   // retained
  EXPECT_EQ(s.mpar[5], 1);   // specified
  EXPECT_EQ(s.mpar[7], 1);   // fixed
  EXPECT_EQ(s.mpar[8], 0);
  EXPECT_EQ(s.mpar[9], 0);
  EXPECT_EQ(s.mpar[10], 5);  // NEQ
  EXPECT_EQ(s.mpar[11], 5);  // no elements: a diagonal profile
  EXPECT_EQ(s.mpar[12], 1);
  EXPECT_EQ(s.mpar[13], 1);
  EXPECT_EQ(s.mpar[19], 0);
  EXPECT_EQ(SystemSetupIVec(s.msol.begin(), s.msol.begin() + 5), (SystemSetupIVec{1, 2, 3, 4, 5}));
  EXPECT_EQ(printed(), "");
}

TEST_F(SystemSetup, ProfileFollowsElementsAndTheMastersOfDependentDofs) {
  // Chain of two-dof nodes 1-2-3-4, then node 5 whose first dof depends on
  // dof 1 of node 1 through element (4,5).
  Sys s({2, 2, 2, 2, 2});
  s.element({1, 2});
  s.element({2, 3});
  s.element({3, 4});
  std::int32_t ierr = 0;
  {
    Sys chain({2, 2, 2, 2});
    chain.element({1, 2});
    chain.element({2, 3});
    chain.element({3, 4});
    chain.setup(1, 8, ierr);
    EXPECT_EQ(ierr, 0);
    // Running sum of the column heights 1, 2, 3, 4, 3, 4, 3, 4. Equations 5 and 6 of node 3, for
    // example, reach up to equation 3 of node 2, which gives heights 3 and 4.
    EXPECT_EQ(chain.msol, (SystemSetupIVec{1, 3, 6, 10, 13, 17, 20, 24}));
    EXPECT_EQ(chain.mpar[11], 24);
    EXPECT_EQ(chain.mpar[12], 4);   // first column of greatest height: 4
    EXPECT_EQ(chain.mpar[13], 2);   // held by node 2
    EXPECT_EQ(chain.mpar[14], 6);   // length of MNPC
    EXPECT_EQ(chain.mpar[15], 0);
    // Dofs of the largest element: two nodes of two dofs.
    EXPECT_EQ(chain.mpar[19], 4);
  }
  s.element({4, 5});
  s.ceq(9, 0.0, {{1, 1.0}});
  s.setup(1, 10, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(s.meqn, (SystemSetupIVec{1, 2, 3, 4, 5, 6, 7, 8, -1, 9}));
  // Dof 9 gets -1 instead of an equation, so dof 10 moves up to equation 9.
  EXPECT_EQ(SystemSetupIVec(s.msol.begin(), s.msol.begin() + 9),
            (SystemSetupIVec{1, 3, 6, 10, 13, 17, 24, 32, 41}));
  EXPECT_EQ(s.mpar[11], 41);
  EXPECT_EQ(s.mpar[12], 9);
  EXPECT_EQ(s.mpar[13], 5);
  EXPECT_EQ(s.mpar[5], 1);
  EXPECT_EQ(s.mpar[7], 0);
  EXPECT_EQ(s.mpar[9], 1);
  // Length of mmceq: the dependent dof and its one master.
  EXPECT_EQ(s.mpar[15], 2);
  EXPECT_EQ(printed(), "");
}

TEST_F(SystemSetup, NoFreeDofsGivesNoBandwidthStatistics) {
  Sys s({2, 1});
  s.element({1, 2});
  // Retained dofs still get equations 1 and 2, but with no dof of status 1 the two statistics
  // below stay 0 even though an element joins the nodes.
  s.msc = {2, 0, 2};
  std::int32_t ierr = 0;
  EXPECT_EQ(s.setup(1, 3, ierr), 2);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(s.meqn, (SystemSetupIVec{1, 0, 2}));
  EXPECT_EQ(s.mpar[12], 0);
  EXPECT_EQ(s.mpar[13], 0);
}

TEST_F(SystemSetup, LargestElementOfAThousandDofsIsTheLimit) {
  struct Case {
    std::int32_t isolvr, dofs;
  };
  // For solver 2 the 1003 words offered are also fewer than 60 + 3 * 1003, yet the element message
  // is expected, so the element size has to be checked before the array length.
  for (const Case c : {Case{1, 1000}, Case{1, 1001}, Case{2, 1001}}) {
    Sys s({c.dofs, 2});
    s.element({1});
    s.element({2});
    // A nonzero status on entry shows both rules: success leaves it at -3, a failure lowers it by
    // one to -4.
    std::int32_t ierr = -3;
    s.setup(c.isolvr, 1003, ierr);
    if (c.dofs == 1000) {
      EXPECT_EQ(ierr, -3);
      EXPECT_EQ(s.mpar[19], 1000);
      EXPECT_EQ(printed(), "");
      continue;
    }
    EXPECT_EQ(ierr, -4);
    EXPECT_EQ(printed(), kMprass +
                             "*** Scratch space exceeded  ****\n"
                             "    Solver                    : " + std::to_string(c.isolvr) + "\n"
                             "    Required scratch space    : 1001\n"
                             "    Available space           : 1000\n");
  }
}

TEST_F(SystemSetup, ControlArrayTooShortOrIllegalSolver) {
  Sys s({6, 6});
  s.element({1, 2});
  // Never reset in this test, so the four failing calls take it from -1 down to -4.
  std::int32_t ierr = 0;
  // One word short of the 12 dofs.
  s.setup(1, 11, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), kMprass +
                           "*** Scratch space exceeded  ****\n"
                           "    Solver                    : 1\n"
                           "    Available space           : 11\n");
  // The sparse set-up needs 60 words ahead of 3 words per dof.
  s.setup(2, 60 + 3 * 12 - 1, ierr);
  EXPECT_EQ(ierr, -2);
  EXPECT_EQ(printed(), kMprass +
                           "*** Scratch space exceeded  ****\n"
                           "    Solver                    : 2\n"
                           "    Available space           : 95\n");
  s.setup(3, 100, ierr);
  EXPECT_EQ(ierr, -3);
  EXPECT_EQ(printed(), kMprass + "*** ILLEGAL SOLVER  : 3\n");
  s.setup(0, 100, ierr);
  EXPECT_EQ(ierr, -4);
  EXPECT_EQ(printed(), kMprass + "*** ILLEGAL SOLVER  : 0\n");
}

TEST_F(SystemSetup, SparseSetUpRunsItsWholeSequence) {
  Sys s({6, 6});
  s.element({1, 2});
  std::int32_t ierr = 0;
  // 1000 words clear the minimum of 60 + 3 * 12 = 96, so the length check does not end the call
  // early.
  s.setup(2, 1000, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
}

struct NumberingCase {
  const char* what;
  Sys sys;
  std::vector<std::string> report;  // the ASMERR messages, one entry per line group
  // Minus the number of messages in the report, since PRASS lowers a cleared status once per
  // error.
  std::int32_t prass_status;
};

std::vector<NumberingCase> numbering_cases() {
  std::vector<NumberingCase> v;
  auto msg = [](std::vector<std::string> lines) { return asmerr_text_system_setup(lines); };
  {
    Sys s({3, 3});
    s.msc = {1, 3, 1, 1, -1, 1};
    s.ceq(7, 0.0);  // would be code 3, but the equations are not examined
    v.push_back({"two illegal status codes", s,
                 {msg({"Illegal status code encountered for  d o f  no.       2", kPrass}),
                  msg({"Illegal status code encountered for  d o f  no.       5", kPrass})},
                 -2});
  }
  {
    Sys s({3});
    s.ceq(2, 1.0);
    // Undoes the status 0 that ceq has just set, which creates the contradiction.
    s.msc[1] = 1;
    v.push_back({"constrained dof not specified", s,
                 {msg({"D o f  no.       2 is constrained but not specified (in MSC)", kPrass})},
                 -1});
  }
  {
    Sys s({3});
    // Dofs 0 and 4 lie just outside the valid range 1 to 3 on either side.
    s.ceq(0, 1.0);
    s.ceq(4, 1.0);
    v.push_back({"constrained dof outside the dofs", s,
                 {msg({"Illegal  d o f  (no.=       0 ) is constrained", kPrass}),
                  msg({"Illegal  d o f  (no.=       4 ) is constrained", kPrass})},
                 -2});
  }
  {
    Sys s({30});
    std::vector<std::pair<std::int32_t, double>> m21;
    // Dofs 3 to 23 are 21 masters, one above the accepted twenty.
    for (std::int32_t d = 3; d <= 23; ++d) m21.push_back({d, 1.0});
    s.ceq(1, 0.0, m21);
    v.push_back({"21 masters", s,
                 {msg({"D o f  no.       1 is coupled to too many (=  21 master  d o f s", kPrass})},
                 -1});
  }
  {
    // Dof 2 depends on dof 1 (prescribed), dof 3 (fixed) and dof 4 (free).
    Sys s({4});
    s.ceq(1, 2.0);
    // Status 0 without an equation makes dof 3 fixed. Dofs 1 and 3 each cause a message, both
    // naming the dependent dof 2, while the free dof 4 causes none.
    s.msc[2] = 0;
    s.ceq(2, 0.0, {{1, 1.0}, {3, 1.0}, {4, 1.0}});
    v.push_back({"masters that are specified", s,
                 {msg({"D o f  no.       2 is coupled to a specified  d o f", kPrass}),
                  msg({"D o f  no.       2 is coupled to a specified  d o f", kPrass})},
                 -2});
  }
  {
    // Equation 2 ends before it starts.
    Sys s({3});
    s.msc = {0, 0, 1};
    // Written by hand because ceq can only produce increasing pointers. Equation 2 would start at
    // slot 3 and end before slot 2.
    s.mmceq = {1, 3, 2};
    s.ttcc = {0.0, 1.0, 0.0};
    s.mpmceq = {1, 3, 2};
    v.push_back({"decreasing MPMCEQ", s, {msg({"Control matrix  MPMCEQ  in error", kPrass})}, -1});
  }
  {
    Sys s({3, 3});
    // msc still has six entries, so the dof count in mpar and the end of madof disagree.
    s.madof.back() = 8;  // claims 7 dofs for 6
    v.push_back({"inconsistent MADOF", s,
                 {msg({"Illegal or inconsistent no. of  d o f s (=       7 )", kPrass})},
                 -1});
  }
  return v;
}

TEST_F(SystemSetup, NumberingReportsEveryErrorOfItsLoop) {
  for (NumberingCase& c : numbering_cases()) {
    SCOPED_TRACE(c.what);
    std::string report;
    for (const std::string& r : c.report) report += r;

    // The skyline set-up alone: cleared status, lowered once per error.
    Sys s = c.sys;
    // PRASS is called directly here, so the test does the preparation that setup otherwise does.
    // The case is copied because the call writes into its arrays.
    s.fill_mpar();
    s.meqn.assign(s.ndof(), 0);
    SystemSetupIVec msky(s.ndof(), 0), work(kMaxElementDofs, 0);
    // A leftover value that must not survive: one error has to give -1, not 4.
    std::int32_t st = 5;
    PRASS(s.madof.data(), s.mpmnpc.data(), s.mnpc.data(), s.msc.data(), s.mpmceq.data(),
          s.mmceq.data(), kSystemSetupOut, s.mpar.data(), work.data(), s.meqn.data(), msky.data(),
          st);
    EXPECT_EQ(st, c.prass_status);
    EXPECT_EQ(printed(), report);

    // Through MPRASS: the caller's status lowered by one and its own line.
    Sys t = c.sys;
    std::int32_t ierr = -1;
    t.setup(1, 100, ierr);
    // One step down however many errors were reported, unlike the PRASS status above.
    EXPECT_EQ(ierr, -2);
    EXPECT_EQ(printed(), report + kMprass);
  }
}

TEST_F(SystemSetup, TwentyMastersAreAccepted) {
  Sys s({30});
  std::vector<std::pair<std::int32_t, double>> m20;
  for (std::int32_t d = 3; d <= 22; ++d) m20.push_back({d, 1.0});
  s.ceq(1, 0.0, m20);
  std::int32_t ierr = 0;
  s.setup(1, 30, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(s.meqn[0], -1);
  EXPECT_EQ(s.mpar[9], 1);
  // The dependent dof plus its 20 masters.
  EXPECT_EQ(s.mpar[15], 21);
}

TEST_F(SystemSetup, PrescribedDofsListedInDofOrder) {
  Sys s({3, 3});
  s.element({1, 2});
  s.ceq(5, 1.0);
  // Has a master, so dof 3 is dependent and must not appear in the list. Dofs 5 and 2 have only a
  // constant, and are given out of order to show that the list is sorted by dof.
  s.ceq(3, 0.0, {{1, 1.0}});
  s.ceq(2, -1.0);
  std::int32_t ierr = 0;
  s.setup(1, 6, ierr);
  ASSERT_EQ(ierr, 0);
  ASSERT_EQ(s.mpar[8], 2);
  // One entry more than needed: the last -7 proves that nothing is written past the two prescribed
  // dofs.
  SystemSetupIVec mpdofs(3, -7);
  MKPDOF(s.meqn.data(), s.mpmceq.data(), s.mpar.data(), mpdofs.data(), kSystemSetupOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(mpdofs, (SystemSetupIVec{2, 5, -7}));
  EXPECT_EQ(printed(), "");

  // A count that disagrees with MPAR(9): the message, status -1, and no
  // entry written beyond MPAR(9).
  s.mpar[8] = 1;
  mpdofs.assign(3, -7);
  MKPDOF(s.meqn.data(), s.mpmceq.data(), s.mpar.data(), mpdofs.data(), kSystemSetupOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(mpdofs, (SystemSetupIVec{2, -7, -7}));
  EXPECT_EQ(printed(),
            "  Number of prescribed dofs out of order ! \n"
            "  No of Prescribed dofs counted             :  2\n"
            "  No of Prescribed dofs according to *MPAR* :  1\n");

  // No constraint equations: an empty list.
  Sys free({3});
  // Clears the -1 left by the mismatch above, which a successful set-up would pass through
  // unchanged.
  ierr = 0;
  free.setup(1, 3, ierr);
  ASSERT_EQ(ierr, 0);
  // The null list is acceptable here because there is no prescribed dof to store.
  MKPDOF(free.meqn.data(), free.mpmceq.data(), free.mpar.data(), nullptr, kSystemSetupOut, ierr);
  EXPECT_EQ(ierr, 0);
}

}  // namespace
}  // namespace zanto
