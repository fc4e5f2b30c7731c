// The analysis-parameter block and the analysis-control sections of the
// input print on small models booked by NEWMAN with hand-filled arrays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/process_records.h"
#include "base/step_state.h"
#include "print/analysis_control_prints.h"
#include "print/input_print.h"
#include "support/element_model.h"

namespace zanto {
namespace {

int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
  return n;
}

class InputPrintModel : public ElementModel {
 protected:
  // A model of the given element types between nodes 1 and 2 (one-node
  // types at node 1); the input print goes to the terminal unit.
  void model(const std::vector<int>& types) {
    std::vector<ModelElement> els;
    for (int t : types) {
      ModelElement e;
      e.type = t;
      e.nodes = (t == 18 || t == 48 || t == 49) ? std::vector<int>{1} : std::vector<int>{1, 2};
      els.push_back(e);
    }
    build(els, {{0, 0, 0}, {0, 0, 10}});
    unitcm().LPU = kUnitTerminalOut;
    unitcm().LTO = kUnitTerminalOut;
    sizcom().IPRIN1 = 0;
    maxcom().MXSTEP = 512;
    swtcom().ISHAPE = 2;
    iteration_ = step_iteration_state();
  }
  void TearDown() override {
    step_iteration_state() = iteration_;
    ElementModel::TearDown();
  }
  std::string run(int& ierr, int irscmb = 0, int irsstp = 0) {
    std::vector<std::string> title(3, "Title");
    std::vector<std::int32_t> occ(1000, 0);
    PRIINP(iw(), rw(), kLpu, 10, irscmb, irsstp, title, occ.data(), ierr);
    return printed();
  }
  StepIterationState iteration_;
};

TEST_F(InputPrintModel, ElementClassesCountTwoNodeSpringsWithBeamsAndType49AsSpringToGround) {
  model({15, 49, 491, 494, 18, 24});
  int ierr = -1;
  const std::string out = run(ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_NE(out.find("Number of elements, (2 node)           =     3\n"), std::string::npos) << out;
  EXPECT_NE(out.find("Number of springs to ground, (1 node)  =     2\n"), std::string::npos);
  EXPECT_NE(out.find("Number of Shell    elements  (4 node)  =     1\n"), std::string::npos);
}

TEST_F(InputPrintModel, OptionalParameterLinesFollowTheirSwitches) {
  model({15});
  struct Case {
    int itmax, shape, restart;
    int iteration_lines, shape_lines, restart_lines;
  };
  const Case cases[] = {{0, 2, 0, 0, 1, 0}, {1, 4, 1, 5, 0, 2}, {3, 1, 0, 5, 1, 0},
                        {0, 3, 1, 0, 1, 2}};
  for (const Case& c : cases) {
    swtcom().ITMAX = c.itmax;
    swtcom().ISHAPE = c.shape;
    sizcom().IRSTRT = c.restart;
    int ierr = -1;
    const std::string out = run(ierr, 7, 12);
    EXPECT_EQ(ierr, 0);
    const int iteration = count(out, "Iteration omitted for") + count(out, "Max number of iter") +
                          count(out, "Convergence criterion") + count(out, "No of iterations betw");
    EXPECT_EQ(iteration, c.iteration_lines) << c.itmax;
    const int shape = count(out, "Sine/cosine shape") + count(out, "Combined shape function") +
                      count(out, "3.degree polynomial");
    EXPECT_EQ(shape, c.shape_lines) << c.shape;
    const int restart = count(out, "Analysis restart from load combination =   7\n") +
                        count(out, "at step number      =  12\n");
    EXPECT_EQ(restart, c.restart_lines) << c.restart;
  }
}

TEST_F(InputPrintModel, StepLimitAbove10000WarnsOnTerminalAndPrintFile) {
  model({15});
  for (int mxstep : {10000, 10001}) {
    maxcom().MXSTEP = mxstep;
    int ierr = -1;
    const std::string out = run(ierr);
    // Terminal and print file are both unit 6 here: the box comes twice.
    EXPECT_EQ(count(out, "---       ****  W A R N I N G  ****       ---"),
              mxstep > 10000 ? 2 : 0);
    if (mxstep > 10000) {
      EXPECT_EQ(count(out, "               ---  cMaxStep is set to   10001 steps.    ---\n"), 2);
    }
  }
}

class TimeHistories : public TerminalTest {};

TEST_F(TimeHistories, SCurveShowsDefaultFactorAndPower) {
  const std::int32_t mexhst[] = {4};
  const double timhst[] = {4, 0.0, 2.0, -1.0e30, 0.0, 0, 0};
  int ierr = 0;
  PRITHI(1, 7, mexhst, timhst, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  const std::string out = printed();
  EXPECT_NE(out.find("                    4    S_Curve    0.000   2.000   1.0000    2\n"),
            std::string::npos)
      << out;
}

TEST_F(TimeHistories, ManyPointsAmongManyHistoriesAreSkipped) {
  for (int nthist : {99, 100}) {
    const int mxthst = 202;
    std::vector<double> timhst(static_cast<std::size_t>(mxthst * nthist), 0.0);
    std::vector<std::int32_t> mexhst(static_cast<std::size_t>(nthist));
    for (int h = 0; h < nthist; ++h) {
      mexhst[h] = h + 1;
      timhst[static_cast<std::size_t>(mxthst * h)] = h == 0 ? 1 : 3;
    }
    timhst[1] = 100;  // history 1: 100 points
    int ierr = 0;
    PRITHI(nthist, mxthst, mexhst.data(), timhst.data(), kUnitTerminalOut, ierr);
    const std::string out = printed();
    EXPECT_EQ(count(out, "              ** Print is Skipped due to size **   \n"),
              nthist == 100 ? 1 : 0)
        << nthist;
    EXPECT_EQ(count(out, "            Time       Factor   "), nthist == 100 ? 0 : 1);
  }
}

TEST_F(TimeHistories, UnrankedHistoryFails) {
  const std::int32_t mexhst[] = {0};
  const double timhst[] = {1, 0};
  int ierr = 0;
  PRITHI(1, 2, mexhst, timhst, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(printed().find("\n  *** ERROR IN PRITHI ***\n"), std::string::npos);
}

TEST_F(TimeHistories, StaticMinimumLoadStepZeroPrintsTheFloor) {
  const double ctrloa[] = {10.0, 0.5, 1.0, 1.0, 2.5, 40.0, 0.0, 0, 0, 0,
                           20.0, 0.1, 0.2, 0.3, 0.0, 0.0,  0.0, 0, 0, 1};
  const std::int32_t loahst[] = {3, 1};
  const std::int32_t mexhst[] = {77};
  int ierr = 0;
  print_load_control_data(2, ctrloa, loahst, mexhst, 1, kUnitTerminalOut, ierr);
  const std::string out = printed();
  EXPECT_NE(out.find("          Static     10.000    0.500    1.000    1.000   2.500      40   0.001\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("          Dynamic    20.000    0.100    0.200    0.300\n"), std::string::npos);
  EXPECT_NE(out.find("              3           77\n"), std::string::npos);
}

TEST_F(TimeHistories, EigenvalueDataLabelsAndDefaultScaling) {
  std::vector<double> eig(100, 0.0);
  eig[0] = 1.5, eig[1] = 20, eig[2] = 7, eig[19] = 1.0e-6;
  int ierr = 0;
  PRICUS(eig.data(), kUnitTerminalOut, ierr);
  std::string out = printed();
  EXPECT_NE(out.find("               Eigenvalue Algorithm   : ..... Undefined .....        \n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(" Scaling factor for Mode:   Default \n"), std::string::npos);
  eig[0] = -1.5;
  PRICUS(eig.data(), kUnitTerminalOut, ierr);
  EXPECT_EQ(printed(), "");
}

}  // namespace
}  // namespace zanto
