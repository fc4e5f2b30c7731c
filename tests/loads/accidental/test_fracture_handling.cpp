// Nodes left without intact elements keep the equations solvable, and the
// strain triples of a beam's strain record.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/process_records.h"
#include "loads/accidental/fracture_handling.h"
#include "loads/accidental/result_triples.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using std::int32_t;

// Three nodes on two elements: node 1 on element 1, node 2 on both, node 3
// on element 2. Each node has 6 dofs; node 1 dof 3 is fixed (no equation),
// the other 17 dofs are equations 1..17 in order. The stiffness diagonal of
// equation q sits at position 2q of TK.
struct Singular {
  std::vector<int32_t> melnp = {1, 0, 1, 2, 2, 0}, mnelnp = {1, 2, 1}, mnpex = {11, 12, 13};
  std::vector<int32_t> madof = {1, 7, 13, 19}, meqn, msol, nboun = std::vector<int32_t>(18, 0);
  std::vector<double> tk = std::vector<double>(40, 5.0), dr = std::vector<double>(17, 2.0);
  std::vector<double> dr2 = dr, r = dr, drno = dr, rno = dr;
  std::vector<double> reac = std::vector<double>(18, 3.0), dreac = reac;
  Singular() {
    int q = 0;
    for (int k = 1; k <= 18; ++k) meqn.push_back(k == 3 ? 0 : ++q);
    for (int e = 1; e <= 17; ++e) msol.push_back(2 * e);
    nboun[2] = 1;
  }
  // FRSING on the skyline solver (1) of 17 equations.
  int run(std::vector<int32_t> mfract, int run_switch) {
    int ierr = 0;
    const ModelSizes saved = sizcom();
    sizcom().NEQ = 17;
    FRSING(3, 0, mfract.data(), melnp.data(), mnelnp.data(), 2, mnpex.data(), 1, madof.data(),
           meqn.data(), msol.data(), tk.data(), dr.data(), dr2.data(), r.data(), drno.data(),
           rno.data(), reac.data(), dreac.data(), nboun.data(), run_switch, 6, ierr);
    sizcom() = saved;
    return ierr;
  }
};

using IsolatedNodes = TerminalTest;

TEST_F(IsolatedNodes, ANodeWhoseOnlyElementFracturedGetsUnitDiagonals) {
  Singular s;
  ASSERT_EQ(s.run({1, 0}, 1), 0);
  // Node 1: equations 1, 2 (dof 1, 2) and 3..5 (dofs 4..6); dof 3 fixed.
  for (int q = 1; q <= 5; ++q) {
    SCOPED_TRACE(q);
    EXPECT_EQ(s.tk[2 * q - 1], 1.0);
    EXPECT_EQ(s.dr[q - 1], 0.0);
    EXPECT_EQ(s.dr2[q - 1], 0.0);
    EXPECT_EQ(s.r[q - 1], 0.0);
    EXPECT_EQ(s.drno[q - 1], 0.0);
    EXPECT_EQ(s.rno[q - 1], 0.0);
  }
  EXPECT_EQ(s.reac[0], 0.0);
  EXPECT_EQ(s.dreac[5], 0.0);
  EXPECT_EQ(s.reac[2], 3.0);  // the fixed dof keeps its reaction
  // Node 2 still has an intact element: nothing changes there.
  EXPECT_EQ(s.tk[2 * 6 - 1], 5.0);
  EXPECT_EQ(s.dr[5], 2.0);
  EXPECT_EQ(s.reac[6], 3.0);
  EXPECT_EQ(printed(), "");
}

TEST_F(IsolatedNodes, OnlyInRunsOfSwitchOne) {
  Singular s;
  ASSERT_EQ(s.run({1, 1}, 0), 0);
  ASSERT_EQ(s.run({1, 1}, 2), 0);
  EXPECT_EQ(s.tk, std::vector<double>(40, 5.0));
}

TEST_F(IsolatedNodes, AFreeDofWithoutEquationFails) {
  Singular s;
  s.nboun[2] = 0;  // dof 3 of node 1 free, but it has no equation
  EXPECT_EQ(s.run({1, 0}, 1), -1);
  EXPECT_EQ(printed(),
            "   Updating stiffnes matrix due to element   \n"
            "   fracture failed for node number       11\n");
}

// A beam segment of 67 words keeps its triples as (end 1, midspan, end 2)
// at words 1-3, 56-58, 59-61 and 62-64; they come back as (end 1, end 2,
// midspan). A shorter segment gives zeros.
TEST(StrainTriples, OptionsPickTheirWords) {
  std::vector<double> elstra(67 + 10);
  for (std::size_t k = 0; k < elstra.size(); ++k) elstra[k] = 1000.0 + double(k + 1);
  const std::vector<int32_t> mpstra = {1, 68, 78};
  struct Case {
    int element, option;
    std::vector<double> triple;
  };
  const Case cases[] = {
      {1, 1, {1001, 1003, 1002}}, {1, 2, {1056, 1058, 1057}}, {1, 3, {1059, 1061, 1060}},
      {1, 4, {1062, 1064, 1063}}, {2, 3, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    std::vector<double> t(3, -1.0);
    int ierr = 5;
    Res_Triple(c.element, mpstra.data(), elstra.data(), c.option, t.data(), 6, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(t, c.triple);
  }
}

}  // namespace
}  // namespace zanto
