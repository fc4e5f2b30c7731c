// Iteration parameters, eigenvalue parameters, initial velocities and
// control nodes read from their records.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "base/views.h"
#include "input/analysis_parameters.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using AnalysisParameters = SizingDeck;

struct Iteration {
  int itmax = 7;
  double cmin = 9, cmineg = 9, cneg = 9, epsit = 9;
  int nitstf = 9, iarcsw = 9, ierr = 5;
};

TEST_F(AnalysisParameters, IterationRecordsGiveTheIterationControl) {
  struct Case {
    const char* deck;
    Iteration expected;
  };
  const double eps = sp(1.0e-4);
  const Case cases[] = {
      {"", {7, 0.0, -0.0, -2.0, eps, 1, 1, 0}},  // no record: defaults, ITMAX kept
      {"CITER 0.05\n", {10, 0.05, -0.05, -2.0, eps, 1, 1, 0}},
      {"CITER 0 -1 50 3 0.001 -0.2 1\n", {20, 0.0, -0.2, -1.0, 0.001, 3, 1, 0}},
      {"CITER 0 0 5 0\n", {5, 0.0, -0.0, 0.0, eps, 1, 1, 0}},
      {"CITER 0.1\nARC_OFF\nLITER 50\n", {10, 0.1, -0.1, -2.0, eps, 1, 0, 0}},
      {"LITER 50 0.01\nARC_OFF\n", {50, 0.0, -0.0, -2.0, 0.01, 1, 0, 0}},
      {"LITER\n", {1, 0.0, -0.0, -2.0, eps, 1, 1, 0}},
      {"ARC_OFF\n", {7, 0.0, -0.0, -2.0, eps, 1, 1, 0}},  // examined only with a record
  };
  for (const Case& c : cases) {
    start_up();
    read(c.deck);
    Iteration got;
    PROITR(rwa(), first(), last(), got.itmax, got.cmin, got.cmineg, got.cneg, got.nitstf,
           got.epsit, got.iarcsw, kPrint, got.ierr);
    const Iteration& e = c.expected;
    EXPECT_EQ(got.ierr, 0) << c.deck;
    EXPECT_EQ(got.itmax, e.itmax) << c.deck;
    EXPECT_EQ(got.cmin, e.cmin) << c.deck;
    EXPECT_EQ(got.cmineg, e.cmineg) << c.deck;
    EXPECT_EQ(got.cneg, e.cneg) << c.deck;
    EXPECT_EQ(got.epsit, e.epsit) << c.deck;
    EXPECT_EQ(got.nitstf, e.nitstf) << c.deck;
    EXPECT_EQ(got.iarcsw, e.iarcsw) << c.deck;
  }
}

TEST_F(AnalysisParameters, IllegalIterationValuesAreNamed) {
  struct Case {
    const char* deck;
    std::string text;
    std::string value;
  };
  const Case cases[] = {
      {"CITER -0.1\n", "Illegal CMIN-value       ", "     -1.00000E-01"},
      {"CITER 0.0 -2 10 1 0.001 0.5\n", "Illegal CMINEG-value     ", "      5.00000E-01"},
      {"CITER 0.1 0.5\n", "Illegal CNEG-value       ", "      5.00000E-01"},
      {"CITER 0.1 -2 10 1 -1.0\n", "Illegal EPSIT-value      ", "     -1.00000E+00"},
  };
  for (const Case& c : cases) {
    start_up();
    read(c.deck);
    Iteration got;
    PROITR(rwa(), first(), last(), got.itmax, got.cmin, got.cmineg, got.cneg, got.nitstf,
           got.epsit, got.iarcsw, kPrint, got.ierr);
    EXPECT_EQ(got.ierr, -1);
    // The record and the line where the value was read follow the value.
    EXPECT_EQ(print_file(), " *ERROR* in routine INPPRO\n " + c.text + "\n Illegel value     =" +
                                c.value.substr(2) +
                                "\n Given under identificator =  CITER   \n"
                                "      in line       1 of file deck.fem\n*** ERROR IN PROITR ***\n")
        << c.deck;
  }
}

TEST_F(AnalysisParameters, RepeatedIterationInputStartsFromTheDefaults) {
  read("LITER 4 0.5\n");
  Iteration got;
  got.cmin = 3.0;
  got.nitstf = 4;
  PROITR(rwa(), first(), last(), got.itmax, got.cmin, got.cmineg, got.cneg, got.nitstf,
         got.epsit, got.iarcsw, kPrint, got.ierr);
  EXPECT_EQ(got.cmin, 0.0);
  EXPECT_EQ(got.nitstf, 1);
  EXPECT_EQ(got.epsit, 0.5);
}

TEST_F(AnalysisParameters, EigenvalueParametersHaveDefaultsAndRecordsOverrideWords) {
  read("EIGENVAL -2 30\nEIGENVAL -1 0.5\nEIGENVAL 5 99\n");
  std::vector<double> par(100, -5.0);
  int ierr = 0;
  // A dynamic run without time control: its time advances by the step.
  swtcom().IDYNSW = 1;
  Pro_Eigen(rwa(), first(), last(), mstru(), 0, par.data(), kPrint, ierr);
  swtcom().IDYNSW = 0;
  ASSERT_EQ(ierr, 0);
  auto w = v1(par.data());
  EXPECT_EQ(w(1), 0.5);
  EXPECT_EQ(w(2), 30);
  EXPECT_EQ(w(14), 60);
  EXPECT_EQ(w(15), 60);
  EXPECT_EQ(w(9), 2);  // classic mode
  EXPECT_EQ(w(4), sp(1.0e-8));
  EXPECT_EQ(w(6), -5.0);  // not set
  EXPECT_EQ(w(19), -5.0);
  EXPECT_EQ(w(17), 2);
  EXPECT_EQ(param("IEIGENSW"), 1);
  EXPECT_EQ(param("MXEIG"), 30);
  EXPECT_NE(terminal().find("iPos, Value:     2"), std::string::npos);

  start_up();
  read("EIGENVAL -14 5\n");
  Pro_Eigen(rwa(), first(), last(), mstru(), 1, par.data(), kPrint, ierr);
  EXPECT_EQ(w(14), 40);  // below 10: 20, then at least 2 x 20
  EXPECT_EQ(w(9), 1);    // time-period mode
  EXPECT_EQ(param("IEIGENSW"), 0);  // word 1 not positive
}

TEST_F(AnalysisParameters, IllegalEigenvalueInputLowersTheStatus) {
  struct Case {
    const char* deck;
    int ierr;
    std::string lines;
  };
  const Case cases[] = {
      // The parameter's value and the record that gave it, with its line.
      {"EIGENVAL -2 6\nEIGENVAL -2 2000\n", 2,
       "*** ERROR IN Pro_Eigen  ***\n   Error during processing of inputIllegal no of "
       "eigenvalues     \n   Parameter   2 of EIGENVAL     :  2.000000E+03\n"
       " Given under identificator =  EIGENVAL\n      in line       2 of file deck.fem\n"},
      {"EIGENVAL -3 3\n", 2,
       "*** ERROR IN Pro_Eigen  ***\n   Error during processing of inputIllegal eigenvalue "
       "metod      \n   Parameter   3 of EIGENVAL     :  3.000000E+00\n" " Given under identificator =  EIGENVAL\n      in line       1 of file deck.fem\n"},
      {"EIGENVAL -3\n", -1,
       "*** ERROR IN Pro_Eigen  ***\n   Error during read of *EIGENVAL*  input: \n"
       "   Too few parameters given      :          1\n" " Given under identificator =  EIGENVAL\n      in line       1 of file deck.fem\n"},
      // A static run without time control keeps the time 0: a later
      // analysis time would never come.
      {"EIGENVAL -1 1.7\n", 2,
       "*** ERROR IN Pro_Eigen  ***\n   Error during processing of inputNo analysis time in "
       "this run  \n   EIGENVAL time  1.700E+00 is never reached: a load-controlled static run "
       "keeps the time 0\n   (the bifurcation check CBIFURC asks by load combination and step)\n"
       "   Parameter   1 of EIGENVAL     :  1.700000E+00\n"
       " Given under identificator =  EIGENVAL\n      in line       1 of file deck.fem\n"},
  };
  for (const Case& c : cases) {
    start_up();
    read(c.deck);
    std::vector<double> par(100, 0.0);
    int ierr = 3;
    Pro_Eigen(rwa(), first(), last(), mstru(), 0, par.data(), kPrint, ierr);
    EXPECT_EQ(ierr, c.ierr) << c.deck;
    EXPECT_EQ(print_file(), c.lines) << c.deck;
  }
}

TEST_F(AnalysisParameters, InitialVelocitiesGoToTheirNode) {
  read("BNINCO 0 2 2 0 1 2 3 4 5 6\nBNINCO 0 2 1 0 9 9 9 9 9 9\nBNINCO 0 2 2 0 7\n");
  std::vector<double> dynwa(18, -1.0);
  int ierr = 0;
  PROICO(rwa(), first(), last(), 3, dynwa.data(), kPrint, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(std::vector<double>(dynwa.begin(), dynwa.begin() + 12),
            (std::vector<double>{9, 9, 9, 9, 9, 9, 7, 0, 0, 0, 0, 0}));
  EXPECT_EQ(dynwa[12], -1.0);

  for (const auto& [deck, line] :
       {std::pair<const char*, const char*>{"BNINCO 0 2 4 0 1\n",
                                            " * ERROR   IN ROUTINE PROICO - INCORRECT NP NO.\n"
                                            "   Value no  3 given               :           4"},
        {"BNINCO 0 1 2 0 1\n",
         " * ERROR   IN ROUTINE PROICO - ILLEGAL INITIAL CONDITION TYPE GIVEN\n"
         "   Value no  2 given               :           1"}}) {
    start_up();
    read(deck);
    PROICO(rwa(), first(), last(), 3, dynwa.data(), kPrint, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(print_file(), std::string("*** ERROR IN PROICO ***\n") + line +
                                "\n Given under identificator =  BNINCO  \n"
                                "      in line       1 of file deck.fem\n");
  }
}

TEST_F(AnalysisParameters, ControlNodesAreWeightedToAUnitSum) {
  struct Case {
    const char* deck;
    std::vector<std::int32_t> nodes;
    std::vector<double> weights;
  };
  const Case cases[] = {
      {"CNODES 101 1 2.0 102 1 -2.0\n", {1, 1, 2, 1}, {0.5, -0.5}},
      {"CNODES 101 7 5.0\n", {1, 4}, {0.0}},
      {"CNODES 102 3 5.0 7\n", {2, 3}, {5.0}},
  };
  const std::int32_t mnpex[2] = {101, 102};
  for (const Case& c : cases) {
    start_up();
    read(c.deck);
    std::vector<std::int32_t> mcnodi(c.nodes.size(), 0);
    std::vector<double> mcnodr(c.weights.size(), 0.0);
    int ierr = 0;
    PROCNO(rwa(), first(), last(), mcnodi.data(), mcnodr.data(), mnpex, 2, kPrint, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(mcnodi, c.nodes) << c.deck;
    EXPECT_EQ(mcnodr, c.weights) << c.deck;
  }
  start_up();
  read("CNODES 103 1 1.0\n");
  std::int32_t mcnodi[2] = {};
  double mcnodr[1] = {};
  int ierr = 0;
  PROCNO(rwa(), first(), last(), mcnodi, mcnodr, mnpex, 2, kPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print_file(),
            " *ERROR* in routine PROCNO\n Illegal CNODE node-number\n Illegal value     =       103\n"
            " Given under identificator =  CNODES  \n      in line       1 of file deck.fem\n");
}

}  // namespace
}  // namespace zanto
