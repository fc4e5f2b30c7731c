// The dispatcher of the dynamic instructions, the initial velocities, the
// Newmark predictor, the impact masses and the wake-up of sleeping
// elements, on small work arrays of one node (six equations).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/dynamics/dynamic_analysis.h"
#include "analysis/dynamics/dynamic_predictor.h"
#include "analysis/dynamics/time_integration.h"
#include "base/process_records.h"
#include "base/step_state.h"
#include "base/views.h"
#include "platform/units.h"
#include "support/named_work_array.h"
#include "support/print_file.h"

namespace zanto {
namespace {

using Vec = std::vector<double>;
using IVec = std::vector<std::int32_t>;

class DynamicDispatch : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = process_records();
    saved_step_ = step_iteration_state();
    sizcom().NNP = 2;
    sizcom().NEQ = 6;
    sizcom().NEL = 0;
    StepState& s = stpcom();
    s.ALPHA = 0.0;
    s.BETA = 0.25;
    s.GAMMA = 0.5;
    s.TDELTA = 0.1;
    s.C0ALFA1 = s.C0ALFA2 = 0.0;
    w_.book("DYNV", Vec(6, 1.0));
    w_.book("DYNA", Vec(6, 2.0));
    w_.book("DR", Vec(6, 0.4));
    w_.book("DYNWA", Vec(12, 0.0));
    w_.book("TOTLOA", Vec(6, 5.0));
    // Node 1: equations 1, 2, 3 and 6 (dof 3 suppressed, dof 5 dependent);
    // node 2: equations 4 and 5 at dofs 3 and 4.
    w_.book("MADOF", IVec{1, 7, 13});
    w_.book("MEQN", IVec{1, 2, 0, 3, -1, 6, 0, 0, 4, 5, 0, 0});
    w_.book("MOPTNP", IVec{1, 2});
    w_.put("NPDOF", 0);
    w_.put("iSysDamp", 0);
  }
  void TearDown() override {
    process_records() = saved_;
    step_iteration_state() = saved_step_;
  }
  double v(int e) { return w_.reals("DYNV")[e - 1]; }
  double a(int e) { return w_.reals("DYNA")[e - 1]; }
  double dr(int e) { return w_.reals("DR")[e - 1]; }

  TemporaryPrintFile print_{"dynamic_dispatch"};
  NamedWorkArray w_{200000, 0};
  ProcessRecords saved_;
  StepIterationState saved_step_;
};

// "DYNAMIC TOTALS" goes to the predictor totals only in iteration 0 of a
// predictor-corrector run; else to the HHT totals. With V = 1, A = 2,
// DR = 0.4, h = 0.1, b = 1/4, g = 1/2:
//   predictor totals: V = V + (1 - g) h A = 1.1, A = 0;
//   HHT totals, iteration 0: A = A + DR/(b h^2) - V/(b h) - A/(2b)
//     = 2 + 160 - 40 - 4 = 118, V = V - (g/b) V + h (1 - g/(2b)) A + g DR/(b h)
//     = 1 - 2 + 0 + 8 = 7;
//   HHT totals, iteration 1: A = 2 + 160 = 162, V = 1 + 8 = 9;
//   HHT totals, iteration 0 of a step whose first solution is applied
//   times 0.5 (a time step taken shorter): the solution moves the
//   structure by 0.2, A = 2 + 80 - 40 - 4 = 38, V = 1 - 2 + 0 + 4 = 3; its
//   later iterations' corrections are applied whole: as iteration 1.
// "PREDICTOR INCREMENT": DR = h V + h^2 (1 - 2b)/2 A = 0.1 + 0.005 = 0.105.
TEST_F(DynamicDispatch, InstructionsReachTheirRoutines) {
  struct Case {
    const char* instruction;
    int idynsw, iter;
    double v, a, dr;
    double applied = 1.0;  // the factor the step's first solution is applied with
  };
  const Case cases[] = {
      {"DYNAMIC TOTALS", 2, 0, 1.1, 0.0, 0.4},
      {"DYNAMIC TOTALS", 2, 1, 9.0, 162.0, 0.4},
      {"DYNAMIC TOTALS", 1, 0, 7.0, 118.0, 0.4},
      {"DYNAMIC TOTALS", 1, 1, 9.0, 162.0, 0.4},
      {"DYNAMIC TOTALS                 ", 1, 1, 9.0, 162.0, 0.4},
      {"DYNAMIC TOTALS", 1, 0, 3.0, 38.0, 0.4, 0.5},
      {"DYNAMIC TOTALS", 1, 1, 9.0, 162.0, 0.4, 0.5},
      {"PREDICTOR INCREMENT", 2, 0, 1.0, 2.0, 0.105},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.instruction) + " " + std::to_string(c.idynsw) + " " +
                 std::to_string(c.iter));
    for (int e = 0; e < 6; ++e) {
      w_.reals("DYNV")[e] = 1.0;
      w_.reals("DYNA")[e] = 2.0;
      w_.reals("DR")[e] = 0.4;
    }
    swtcom().IDYNSW = c.idynsw;
    stpcom().dRMin = c.applied;
    int ierr = 0;
    DYN000(w_.iw(), w_.rw(), c.instruction, 0, c.iter, kUnitPrint, ierr);
    EXPECT_EQ(ierr, 0) << print_.text();
    EXPECT_NEAR(v(3), c.v, 1e-12);
    EXPECT_NEAR(a(3), c.a, 1e-12);
    EXPECT_NEAR(dr(3), c.dr, 1e-15);
    // The accelerations before the HHT totals are kept in DYNWA.
    if (c.idynsw == 1) {
      EXPECT_EQ(w_.reals("DYNWA")[2], 2.0);
    }
  }
}

TEST_F(DynamicDispatch, UnknownInstructionsAreRefusedAndChangeNothing) {
  for (const char* text : {"dynamic totals", "DYNAMIC  TOTALS", " DYNAMIC TOTALS", "SYSTEM MAS",
                           "DYNAMIC TOTALSX"}) {
    SCOPED_TRACE(text);
    int ierr = 0;
    DYN000(w_.iw(), w_.rw(), text, 0, 0, kUnitPrint, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(print_.text(), std::string(" DEBUG ERROR CHMSG NOT LEGAL: ") + text +
                                 "\n *** ERROR in routine DYN000 \n");
    EXPECT_EQ(v(1), 1.0);
    EXPECT_EQ(a(1), 2.0);
  }
}

// The predictor refuses a later iteration, a zero time step and a zero
// beta, with the values, and changes nothing.
TEST_F(DynamicDispatch, PredictorRefusesIllegalInput) {
  struct Case {
    const char* instruction;
    int iter;
    double h, b;
    const char* routine;
  };
  const Case cases[] = {{"PREDICTOR INCREMENT", 1, 0.1, 0.25, "DYN410"},
                        {"PREDICTOR INCREMENT", 0, 0.0, 0.25, "DYN410"},
                        {"DYNAMIC TOTALS", 0, 0.1, 0.0, "DYN420"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.routine);
    swtcom().IDYNSW = 2;
    stpcom().TDELTA = c.h;
    stpcom().BETA = c.b;
    int ierr = 0;
    DYN000(w_.iw(), w_.rw(), c.instruction, 0, c.iter, kUnitPrint, ierr);
    EXPECT_EQ(ierr, -1);
    const std::string text = print_.text();
    EXPECT_NE(text.find("   TDELAT = "), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("***ERROR in DYN400 , return from ") + c.routine + ": IERR="),
              std::string::npos)
        << text;
    EXPECT_EQ(v(1), 1.0);
    EXPECT_EQ(a(1), 2.0);
    EXPECT_EQ(dr(1), 0.4);
  }
}

// A time step of zero is refused by the HHT totals before any update.
TEST_F(DynamicDispatch, HhtTotalsRefuseAZeroTimeStep) {
  swtcom().IDYNSW = 1;
  stpcom().TDELTA = 0.0;
  int ierr = 0;
  DYN000(w_.iw(), w_.rw(), "DYNAMIC TOTALS", 0, 0, kUnitPrint, ierr);
  EXPECT_EQ(ierr, -1);
  const std::string text = print_.text();
  EXPECT_EQ(text.rfind("***ERROR in routine DYN340 , illegal input : \n   TDELAT = ", 0), 0u)
      << text;
  EXPECT_EQ(v(1), 1.0);
  EXPECT_EQ(a(1), 2.0);
}

// Initial velocities: written at the node's free equations; an activation
// time of 0 never applies, 2.0 once at the first call with TIME >= 2.
TEST_F(DynamicDispatch, InitialVelocitiesApplyOnceWhenDue) {
  // Node 1 due at 0 (never), node 2 due at 2.0.
  w_.book("VELINI", Vec{0.0, 9, 9, 9, 9, 9, 9, 2.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6});
  w_.book("DYNV", Vec(6, 0.0));
  const auto call = [&](double time) {
    int ierr = 0;
    DYNVIN(w_.iw(), w_.rw(), time, kUnitPrint, ierr);
    EXPECT_EQ(ierr, 0);
    return w_.reals("DYNV", 6);
  };
  EXPECT_EQ(call(0.0), Vec(6, 0.0));
  EXPECT_EQ(call(1.99), Vec(6, 0.0));
  // Dofs 3 and 4 of node 2 have equations 4 and 5.
  EXPECT_EQ(call(2.0), (Vec{0, 0, 0, 0.3, 0.4, 0}));
  w_.reals("DYNV")[3] = 7.0;
  EXPECT_EQ(call(5.0), (Vec{0, 0, 0, 7.0, 0.4, 0}));
  // The start: DYNWA (six per node, input order) into DYNV, suppressed and
  // dependent dofs dropped, DYNWA and the accelerations cleared.
  w_.book("DYNA", Vec(6, 3.0));
  w_.book("TOTLOA", Vec(6, 3.0));
  w_.book("DYNWA", Vec{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  int ierr = 0;
  DYN000(w_.iw(), w_.rw(), "INITIALIZE DYNAMIC", 0, 0, kUnitPrint, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(w_.reals("DYNV", 6), (Vec{1, 2, 4, 9, 10, 6}));
  EXPECT_EQ(w_.reals("DYNA", 6), Vec(6, 0.0));
  EXPECT_EQ(w_.reals("TOTLOA", 6), Vec(6, 0.0));
  EXPECT_EQ(w_.reals("DYNWA", 12), Vec(12, 0.0));
}

// Impact: a case with speed 2 along (0, 1, 0) and a body of mass 1000
// gives the node a y velocity of 2 and 1000 three times and 10 three times
// more mass; with rule -99999 it is never detached.
TEST(ImpactMasses, AttachedBodyGivesItsVelocityAndMassAndStays) {
  const int nnp = 1, neq = 6, nldcs = 1;
  const IVec madof{1, 7}, meqn{1, 2, 3, 4, 5, 6}, moptnp{1}, mexloa{7, 0};
  const IVec mcomb{7, 0, 0, 0}, mnelnp{0}, melnp{0}, meltyp{0}, mpevec{1};
  Vec tnmass{5, 5, 5, 1, 1, 1};
  // Leading record, then the record of load case 7 (position 1).
  Vec timpct{0, 0, 0, 0, 0, 0, 0, 1, 2.0, 1000.0, 0, 1, 0, -99999};
  Vec dynv(6, 0.0), velnp(6, 0.0), tfle(1, 0.0), tdfle(1, 0.0);
  int ierr = 0;
  for (int step = 0; step < 3; ++step) {
    const double tnew = 0.1 * (step + 1);
    DYN710(mnelnp.data(), melnp.data(), meltyp.data(), madof.data(), meqn.data(), mpevec.data(),
           tnmass.data(), timpct.data(), tdfle.data(), tfle.data(), dynv.data(), moptnp.data(),
           velnp.data(), mcomb.data(), mexloa.data(), nullptr, 0, nullptr, 0, 0, nnp, neq, nldcs,
           1, 0.1, tnew, 0, 1, 0, ierr);
    EXPECT_EQ(ierr, 0);
    if (step == 0) {
      EXPECT_EQ(dynv, (Vec{0, 2.0, 0, 0, 0, 0}));
    }
    EXPECT_EQ(tnmass, (Vec{1005, 1005, 1005, 11, 11, 11})) << step;
    EXPECT_EQ(timpct[13], 99999.0);
  }
}

// The contact-force criterion: more than nine checks, a falling force that
// has reached zero, not negligible against the largest force seen.
TEST(ImpactMasses, ContactCriterionDetachesOnlyAfterTheForceHasFallenToZero) {
  Vec rec{1, 0, 0, 0, 0, 0, 9999};
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(IMPDET(rec.data(), 100.0 * k, 100.0 * (k + 1)), 0);
  EXPECT_EQ(rec[5], 1000.0);
  EXPECT_EQ(IMPDET(rec.data(), 500.0, 100.0), 0);  // falling, still positive
  EXPECT_EQ(IMPDET(rec.data(), 100.0, 0.0), 0);    // zero: negligible against 1000
  EXPECT_EQ(IMPDET(rec.data(), 0.0, -10.0), 1);
  Vec quiet{1, 0, 0, 0, 20, 0.0, 9999};
  EXPECT_EQ(IMPDET(quiet.data(), 1.0, -1.0), 1);  // largest force negligible: ratio 1
}

// Sleeping elements: without load histories a code wakes at its own
// combination only; with them a code of 150000 wakes at TIME >= 1.5; a
// negative code never wakes and counts as asleep.
TEST(ElementWakeUp, CodesWakeAtTheirCombinationOrTime) {
  struct Case {
    int newlty, ilcomb;
    double time;
    IVec before, after;
    int asleep;
  };
  const Case cases[] = {
      {0, 2, 0.0, {3, 0, -1}, {3, 0, -1}, 2},
      {0, 3, 0.0, {3, 0, -1}, {0, 0, -1}, 1},
      {0, 4, 0.0, {3, 4, 0}, {3, 0, 0}, 1},
      {1, 1, 1.49, {150000, 0, 0}, {150000, 0, 0}, 1},
      {1, 1, 1.5, {150000, 250000, 0}, {0, 250000, 0}, 1},
      {1, 1, 3.0, {150000, 250000, 0}, {0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    IVec melact = c.before;
    IVec meltyp{2, 2, 2}, melmod{0, 0, 0}, mpelhi{0, 0, 0};
    int nsleep = -5, ierr = 0;
    WAKELM(melact.data(), 3, c.ilcomb, c.newlty, melmod.data(), mpelhi.data(), nullptr,
           meltyp.data(), nullptr, nullptr, nullptr, nullptr, c.time, nsleep, 0, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(melact, c.after);
    EXPECT_EQ(nsleep, c.asleep);
  }
}

}  // namespace
}  // namespace zanto
