// Imperfection groups and initial velocities.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "model/imperfection_input.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

class ImperfectionInput : public SizingDeck {
 protected:
  I melex = {10, 20, 30};
  I meximp = I(2, -1), mimpty = I(2, -1), melimp = I(3, -1);
  R timper = R(10, -1.0);

  int run(const std::string& deck) {
    read(deck);
    int ierr = 0;
    QAFIMP(rwa(), first(), last(), 2, meximp.data(), mimpty.data(), timper.data(), melex.data(),
           melimp.data(), 3, kPrint, ierr);
    return ierr;
  }
};

TEST_F(ImperfectionInput, GroupsKeepPresetsForMissingParametersAndElementsTakeTheLastAssignment) {
  ASSERT_EQ(run("GIMPER 4 2 0.5 0.25\n"
                "GIMPER 9 1 1 2 3 4 5 6 7 8\n"
                "GELIMP 10 9\nGELIMP 30 4\nGELIMP 10 4\n"),
            0)
      << print_file();
  EXPECT_EQ(meximp, (I{4, 9}));
  EXPECT_EQ(mimpty, (I{2, 1}));
  EXPECT_EQ(timper, (R{0.5, 0.25, 0.001, 0.001, 0.001, 1, 2, 3, 4, 5}));
  EXPECT_EQ(melimp, (I{1, 0, 1}));
}

TEST_F(ImperfectionInput, BadRecordsAreRefused) {
  struct Case {
    std::string deck;
    std::string report;
  } const cases[] = {
      {"GIMPER 1 2 3\n",
       "   Error during read of *GIMPER  *  input: \n"
       "   Too few parameters given      :          3\n"},
      {"GIMPER 0 2 3 4\n",
       "   Error during read of *GIMPER  *  input: \n"
       "   Illegal Imperfection ID number :          0\n"},
      {"GIMPER 3 2 3 4\nGIMPER 3 2 3 4\n",
       "   Error during read of *GIMPER  *  input: \n"
       "   Imperfection is doubly defined    :          3\n"},
      {"GELIMP 10\n",
       "   Error during read of *GELIMP  *  input: \n"
       "   Too few parameters given      :          1\n"},
      {"GELIMP 10 -1\n",
       "   Error during read of *GELIMP  *  input: \n"
       "   Illegal Imperfection ID number :         -1\n"},
      {"GIMPER 3 2 3 4\nGELIMP 10 5\n",
       "   Error during read of *GELIMP  *  input: \n"
       "   Nonexisiting imperfection         :          5\n"
       "   is assigned to element            :         10\n"},
      {"GIMPER 3 2 3 4\nGELIMP 11 3\n",
       "   Error during read of *GELIMP  *  input: \n"
       "   Nonexisiting element              :         11\n"
       "   is assigned to imperfection group :          3\n"},
  };
  for (const Case& c : cases) {
    start_up();
    EXPECT_EQ(run(c.deck), -1) << c.deck;
    EXPECT_EQ(print_file(), "*** ERROR IN QAFIMP ***\n" + c.report + deck_last_line(c.deck)) << c.deck;
  }
}

// Nodes 1 (1,0,0), 2 (0,2,0), 3 (0,0,3) with external numbers 101..103;
// element 10 (material 7) on nodes 1 2, element 20 (material 8) on node 3.
class InitialVelocities : public SizingDeck {
 protected:
  I mnpex = {101, 102, 103};
  I melex = {10, 20};
  I melmat = {1, 2};
  I mexmat = {7, 8};
  I mpmnpc = {1, 3, 4};
  I mnpc = {1, 2, 3};
  R tcoord = {1, 0, 0, 0, 2, 0, 0, 0, 3};
  R dynwa = R(18, 0.0);
  R velini = R(21, 0.0);
  I scratch = I(3, 0);

  int run(const std::string& deck) {
    read(deck);
    int ierr = 0;
    QAFIVE(rwa(), first(), last(), dynwa.data(), 3, 2, 2, melmat.data(), mexmat.data(),
           mnpex.data(), melex.data(), mnpc.data(), mpmnpc.data(), velini.data(), tcoord.data(),
           scratch.data(), kPrint, ierr);
    return ierr;
  }
  R dyn(int node) const { return R(dynwa.begin() + 6 * (node - 1), dynwa.begin() + 6 * node); }
  R ini(int node) const { return R(velini.begin() + 7 * (node - 1), velini.begin() + 7 * node); }
};

TEST_F(InitialVelocities, GivenVelocitiesGoToAllOrTheNamedNodes) {
  ASSERT_EQ(run("INI_VELO 1 0 1 2 3 4 5 6\n"), 0);
  for (int node = 1; node <= 3; ++node) EXPECT_EQ(dyn(node), (R{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(velini, R(21, 0.0));

  // From a later time: VELINI only; by material: the nodes of its elements.
  start_up();
  dynwa.assign(18, 0.0);
  ASSERT_EQ(run("INI_VELO 1 2.5 1 2 3 4 5 6 103\nINI_VELO 2 0 9 9 9 9 9 9 7\n"), 0);
  EXPECT_EQ(ini(3), (R{2.5, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(ini(1), R(7, 0.0));
  EXPECT_EQ(dyn(1), R(6, 9.0));
  EXPECT_EQ(dyn(2), R(6, 9.0));
  EXPECT_EQ(dyn(3), R(6, 0.0));
}

TEST_F(InitialVelocities, RotationAboutAnAxis) {
  // omega 1 about (0,0,0) -> (0,0,1): node (1,0,0) moves along +y, node
  // (0,2,0) along -x at twice the speed, node (0,0,3) on the axis stands.
  ASSERT_EQ(run("INI_VELO 11 0 1  0 0 0  0 0 1\n"), 0) << print_file();
  const R want[3] = {{0, 1, 0, 0, 0, 1}, {-2, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 1}};
  for (int node = 1; node <= 3; ++node)
    for (int c = 0; c < 6; ++c) EXPECT_NEAR(dyn(node)[c], want[node - 1][c], 1e-12) << node << c;

  // By material 8: only node 3, about the x axis: (0,0,3) moves along -y.
  start_up();
  dynwa.assign(18, 0.0);
  ASSERT_EQ(run("INI_VELO 12 0 2  0 0 0  1 0 0  8\n"), 0);
  const R on_x = {0, -6, 0, 2, 0, 0};
  for (int c = 0; c < 6; ++c) EXPECT_NEAR(dyn(3)[c], on_x[c], 1e-12) << c;
  EXPECT_EQ(dyn(1), R(6, 0.0));
}

TEST_F(InitialVelocities, BadRecordsAreRefused) {
  struct Case {
    std::string deck;
    std::string report;
  } const cases[] = {
      {"INI_VELO 1 0 1 2 3 4 5\n",
       "   Error during read of *INI_VELO*  input: \n"
       "   Too few parameters given      :          7\n"},
      {"INI_VELO 3 0 1 2 3 4 5 6\n",
       "   Error during read of *INI_VELO*  input: \n"
       "   Illegal Init-Velocity  Type :          3\n"},
      {"INI_VELO 1 0 1 2 3 4 5 6 0\n",
       "   Error during read of *INI_VELO*  input: \n"
       "   Illegal Node  ID number :          0\n"},
      {"INI_VELO 1 0 1 2 3 4 5 6 104\n",
       "   Error during read of *INI_VELO*  input: \n"
       "   Nonexisiting  Node ID number :        104\n"},
      {"INI_VELO 2 0 1 2 3 4 5 6 -7\n",
       "   Error during read of *INI_VELO*  input: \n"
       "   Illegal Material ID number :         -7\n"},
      {"INI_VELO 12 0 1 0 0 0 0 0 1 9\n",
       "   Error during read of *INI_VELO*  input: \n"
       "   Nonexisiting  Material ID number :          9\n"},
  };
  for (const Case& c : cases) {
    start_up();
    EXPECT_EQ(run(c.deck), -1) << c.deck;
    EXPECT_EQ(print_file(), "*** ERROR IN QAFIVE ***\n" + c.report + deck_last_line(c.deck)) << c.deck;
  }
}

TEST_F(InitialVelocities, RotationAboutCoincidentPointsFailsWithStoredLines) {
  EXPECT_EQ(run("INI_VELO 11 0 1  1 1 1  1 1 1\n"), -1);
  EXPECT_EQ(print_file(),
            "*** ERROR IN MSC_0105            ***\n*** Problems with transformation ***\n"
            "*** ERROR IN QAFIVE ***\n" +
                deck_line(1));

  const R a = {1, 1, 1}, x = {2, 0, 0};
  R v(6, 7.0);
  int ierr = 0;
  MSC_0105(a.data(), a.data(), x.data(), 1.0, v.data(), kPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(v, R(6, 0.0));
  EXPECT_EQ(print_file(),
            "*** ERROR IN MSC_0105            ***\n*** Problems with transformation ***\n");
}

}  // namespace
}  // namespace zanto
