// Equilibrium-iteration control: the stop decisions from the current
// stiffness regions and the pivot count, the skip code, the arc-length
// correction, the reference increments and the norms of the convergence test.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/nonlinear/iteration_control.h"
#include "base/process_records.h"
#include "base/step_state.h"
#include "base/views.h"
#include "data/named_parameters.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kLpu = kUnitTerminalOut;

double dot_iteration_control(const std::vector<double>& a, const std::vector<double>& b) {
  double s = 0.0;
  for (std::size_t k = 0; k < a.size(); ++k) s += a[k] * b[k];
  return s;
}

// Everything Iter_Control reads and writes, with a stable-loading step of two
// equations and thresholds CSPRBK 10 > CMIN 0.1 >= CMINEG -0.1 > CNEG -10.
struct Step {
  int iterskip = 0, itflag = 99, itmax = 10, iter = 1, iarcbc = 0, itkds = 0, itkdso = 0;
  int idynsw = 0, icstep = 1, idetsw = 1;
  double curstf = 0.5, curstf0 = 0.5, csprbk = 10.0, cmin = 0.1, cmineg = -0.1, cneg = -10.0;
  double ditest = -1.0, lotest = -1.0, drmin = 1.0, d = 0.1, drmin0 = 1.0, curlod = 0.0;
  double dinrm1 = 1.0, lonrm1 = 1.0, arcred = 0.0, arcfac = 0.0, arclim = 0.0;
  std::vector<double> dr{0.0, 0.0}, dr2{0.0, 0.0}, r{0.0, 0.0}, rdiinc{1.0, 0.0},
      rloinc{1.0, 0.0}, rditry{0.0, 0.0}, rno{0.0, 0.0}, rnoinc{0.0, 0.0}, dql{7.0, 7.0, 7.0},
      drno{0.0, 0.0};
};

class IterationControl : public TerminalTest {
 protected:
  void SetUp() override {
    int err = 0;
    STROPN(store_.data(), 200, 1, 1, kLpu, err);
    ASSERT_EQ(err, 0);
    put("iPrItSkp", 1);
    put("MxSkpDly", 0);
    put("iSkipDly", 0);
    put("NWEVEC", 2);
    saved_question_ = iteration_output_question();
    iteration_output_question() = &answer;
    answer_ = 0;
    asked_ = 0;
  }
  void TearDown() override { iteration_output_question() = saved_question_; }

  static int answer(std::int32_t*, std::string_view instruction, int, int&) {
    EXPECT_EQ(instruction, "OutFile");
    ++asked_;
    return answer_;
  }
  void put(std::string_view name, int v) {
    int err = 0;
    PTSTRU(store_.data(), name, v, kLpu, err);
    ASSERT_EQ(err, 0);
  }
  int get(std::string_view name) {
    int err = 0;
    return GTSTRU(store_.data(), name, kLpu, err);
  }
  int run(Step& s, std::string_view stage = "Stage1") {
    int ierr = 0;
    Iter_Control(stage, s.iterskip, s.itflag, s.itmax, s.iter, s.iarcbc, s.itkds, s.itkdso, s.idetsw,
                 s.idynsw, s.curstf, s.curstf0, s.csprbk, s.cmin, s.cmineg, s.ditest, 0.01,
                 s.drmin, s.d, s.drmin0, s.curlod, s.cneg, s.lotest, 0, store_.data(),
                 static_cast<int>(s.dr.size()), s.icstep, 0.0, s.dinrm1, s.lonrm1, s.arcred,
                 s.arcfac, s.dr.data(), s.dr2.data(), s.r.data(), s.rdiinc.data(),
                 s.rloinc.data(), s.rditry.data(), s.rno.data(), s.rnoinc.data(), s.dql.data(),
                 s.drno.data(), s.arclim, kLpu, ierr);
    return ierr;
  }
  static std::string aborted(std::string_view cause_text, int iter) {
    return " Iterations aborted due to " + std::string(cause_text) + " during iteration no:" +
           std::string(5 - std::to_string(iter).size(), ' ') + std::to_string(iter) + "\n";
  }

  std::vector<std::int32_t> store_ = std::vector<std::int32_t>(4000, 0);
  StepOutputQuestion saved_question_ = nullptr;
  static inline int answer_ = 0;
  static inline int asked_ = 0;
};

constexpr std::string_view kPivots = " ITKDS  .NE. ITKDSO      ";
constexpr std::string_view kStableLoad = " CurStf & Stable Load    ";
constexpr std::string_view kZero = " CurStf & Zero Stiffness ";
constexpr std::string_view kStableUnload = " CurStf & Stable Unload. ";
constexpr std::string_view kUnstableUnload = " CurStf & UnStbl Unload. ";
constexpr std::string_view kSpringBack = " CurStf & SpringBack     ";
constexpr std::string_view kArcDenominator = " ArcIT3 & (XNORM2+XNORM3)";
constexpr std::string_view kArcExhausted = " ArcIT3 & ABS(ARCRED) > 1";

// The region of the stiffness at iteration 0 gives the cause; the current
// stiffness decides whether the iteration goes on. Values on a threshold
// stay; a starting value on a threshold gives no cause.
TEST_F(IterationControl, RegionTableDecidesWhetherTheIterationGoesOn) {
  struct Case {
    double c0, c;
    int itflag;
    std::string_view cause;  // "" when the iteration goes on
  };
  const Case cases[] = {
      {0.5, 0.3, 1, ""},          {0.5, 0.1, 1, ""},           {0.5, 10.0, 1, ""},
      {0.5, -0.1, -3, kStableLoad}, {0.5, 11.0, -3, kStableLoad},
      {0.0, 0.0, -3, kZero},      {0.0, 0.5, -3, kZero},       {-1.0, -0.05, -3, kStableUnload},
      {-1.0, -20.0, 1, ""},       {-1.0, -0.1, 1, ""},         {-20.0, -1.0, 1, ""},
      {-20.0, 20.0, 1, ""},       {-20.0, 10.0, 1, ""},        {-20.0, 0.5, -3, kUnstableUnload},
      {20.0, -20.0, 1, ""},       {20.0, -10.0, 1, ""},        {20.0, 10.0, 1, ""},
      {20.0, -1.0, -3, kSpringBack}, {20.0, 0.5, -3, kSpringBack},
      {0.1, -100.0, 1, ""},       {10.0, -100.0, 1, ""},       {-0.1, 100.0, 1, ""},
      {-10.0, 0.5, 1, ""},
  };
  for (const Case& c : cases) {
    Step s;
    s.itmax = 0;
    s.curstf0 = c.c0;
    s.curstf = c.c;
    ASSERT_EQ(run(s), 0);
    EXPECT_EQ(s.itflag, c.itflag) << c.c0 << " -> " << c.c;
    EXPECT_EQ(printed(), c.cause.empty() ? "" : aborted(c.cause, 1)) << c.c0 << " -> " << c.c;
  }
}

TEST_F(IterationControl, IterationZeroMarksOnlyZeroStiffness) {
  const struct {
    double curstf;
    int itflag;
  } cases[] = {{0.0, 0}, {0.05, 0}, {0.5, 1}, {0.1, 1}, {-0.1, 1}, {-5.0, 1}, {20.0, 1}};
  for (const auto& c : cases) {
    Step s;
    s.iter = 0;
    s.curstf = c.curstf;
    ASSERT_EQ(run(s), 0);
    EXPECT_EQ(s.itflag, c.itflag) << c.curstf;
  }
}

// The direction of a static step with negative pivots and a positive
// current stiffness, from the work of its first increment against the last
// step's (rdiinc): after a step that went back it goes on back while its
// increment turns against the last one, with the determinant check on or
// off; after a step that loaded it goes on loading, and only the check on
// turns it at a bifurcation (an increment that has not turned at all).
TEST_F(IterationControl, DirectionAfterAStepThatWentBackWithTheCheckOnOrOff) {
  const ProcessRecords saved = process_records();
  const StepIterationState kept = step_iteration_state();
  swtcom().IDYNSW = 0;
  StepIterationState& st = step_iteration_state();
  st.ILDENT = 3, st.load_increment = 0.5;
  struct Case {
    const char* what;
    double prvlod, curlod;  // the step before: from, to
    int idetsw, itkds;
    double dr0;  // first increment along (+) or against (-) the last one
    double want;
  };
  const Case cases[] = {
      {"check off, after going back, increment against the last", 1.5, 1.2, 0, 2, -1.0, -1.0},
      {"check off, after going back, increment along the last", 1.5, 1.2, 0, 2, 1.0, 1.0},
      {"check off, after going back, no negative pivot", 1.5, 1.2, 0, 0, -1.0, 1.0},
      {"check off, after loading, no bifurcation turn", 1.0, 1.5, 0, 1, 1.0, 1.0},
      {"check off, after loading, increment against the last", 1.0, 1.5, 0, 1, -1.0, 1.0},
      {"check on, after going back, increment against the last", 1.5, 1.2, 1, 2, -1.0, -1.0},
      {"check on, after loading, a bifurcation", 1.0, 1.5, 1, 1, 1.0, -1.0},
  };
  int step = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The step before, then this one: the driver asks the determinant-sign
    // test before the iteration control of each (it opens the step's path
    // memory).
    st.ICSTEP = ++step;
    STPSGN(c.idetsw, 0);
    st.ICSTEP = ++step;
    st.PRVLOD = c.prvlod, st.CURLOD = c.curlod;
    STPSGN(c.idetsw, c.itkds);
    Step s;
    s.iter = 0, s.icstep = st.ICSTEP, s.idetsw = c.idetsw, s.itkds = c.itkds;
    s.curstf = 0.5, s.drmin = 1.0;
    s.dr = {c.dr0, 0.0};
    s.rdiinc = {1.0, 0.0};
    ASSERT_EQ(run(s), 0);
    EXPECT_EQ(s.drmin, c.want);
    // A repeat of the same step keeps the direction of its first solution.
    Step again = s;
    again.drmin = 1.0;
    again.dr = {-c.dr0, 0.0};
    ASSERT_EQ(run(again), 0);
    EXPECT_EQ(again.drmin, c.want);
  }
  process_records() = saved;
  step_iteration_state() = kept;
}

TEST_F(IterationControl, ChangedPivotCountStopsWhateverTheRegions) {
  Step s;
  s.itmax = 0;
  s.itkds = 1;
  ASSERT_EQ(run(s), 0);
  EXPECT_EQ(s.itflag, -3);
  EXPECT_EQ(printed(), aborted(kPivots, 1));
  EXPECT_EQ(get("iSkipDly"), 1);
}

TEST_F(IterationControl, StableLoadingStepReachingNegativeStiffnessStops) {
  Step s;
  s.curstf0 = 0.5;
  s.curstf = -0.1;
  s.iter = 3;
  ASSERT_EQ(run(s), 0);
  EXPECT_EQ(s.itflag, -3);
  EXPECT_EQ(printed(), aborted(kStableLoad, 3));
}

TEST_F(IterationControl, NoAnnouncementUnlessAsked) {
  put("iPrItSkp", 0);
  Step s;
  s.curstf = -0.1;
  ASSERT_EQ(run(s), 0);
  EXPECT_EQ(s.itflag, -3);
  EXPECT_EQ(printed(), "");
}

// Without iterations: the causes are still classified, but no norms, no
// arc-length correction and no iteration line.
TEST_F(IterationControl, WithoutIterationsOnlyTheCausesAreClassified) {
  answer_ = 1;
  Step s;
  s.itmax = 0;
  s.iarcbc = 1;
  s.dr = {-0.3, 0.0};
  s.curstf = -0.1;
  ASSERT_EQ(run(s), 0);
  EXPECT_EQ(s.itflag, -3);
  EXPECT_EQ(s.ditest, -1.0);
  EXPECT_EQ(s.lotest, -1.0);
  EXPECT_EQ(s.curlod, 0.0);
  EXPECT_EQ(s.arcred, 0.0);
  EXPECT_EQ(asked_, 0);
  EXPECT_EQ(printed(), aborted(kStableLoad, 1));
}

// "ITERSKIP" 38 with "MxSkpDly" 2: the first two stopped steps stop, from
// the third on stops of causes 3 and 8 are ignored, others still stop.
TEST_F(IterationControl, SkipCodeTakesEffectAfterTheDelay) {
  put("MxSkpDly", 2);
  put("iPrItSkp", 0);
  const auto zero_stiffness_step = [&] {
    Step s;
    s.iterskip = 38;
    s.itmax = 0;
    s.curstf0 = 0.0;
    s.curstf = 0.0;
    EXPECT_EQ(run(s), 0);
    return s.itflag;
  };
  EXPECT_EQ(zero_stiffness_step(), -3);
  EXPECT_EQ(get("iSkipDly"), 1);
  EXPECT_EQ(zero_stiffness_step(), -3);
  EXPECT_EQ(get("iSkipDly"), 2);
  EXPECT_EQ(zero_stiffness_step(), 1);
  EXPECT_EQ(get("iSkipDly"), 2);

  // A vanishing arc-length denominator is skipped too; the step goes on
  // without a correction.
  Step arc;
  arc.iterskip = 38;
  arc.iarcbc = 1;
  arc.rloinc = {0.0, 0.0};
  arc.dr = {0.5, 0.0};
  ASSERT_EQ(run(arc), 0);
  EXPECT_EQ(arc.itflag, 1);
  EXPECT_EQ(arc.curlod, 0.0);
  EXPECT_EQ(arc.dr[0], 0.5);

  Step load;
  load.iterskip = 38;
  load.itmax = 0;
  load.curstf = -0.1;
  ASSERT_EQ(run(load), 0);
  EXPECT_EQ(load.itflag, -3);
  EXPECT_EQ(get("iSkipDly"), 3);
}

TEST_F(IterationControl, StopCountFollowsTheIterationResult) {
  const struct {
    int itflag, want;
  } cases[] = {{1, 4}, {0, 0}, {-1, 0}, {-2, 0}, {-3, 5}};
  for (const auto& c : cases) {
    put("iSkipDly", 4);
    int ierr = 0;
    IterSkip2(c.itflag, store_.data(), kLpu, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(get("iSkipDly"), c.want) << c.itflag;
  }
}

TEST_F(IterationControl, NormsAgainstTheReferenceIncrements) {
  Step s;
  s.dr = {3.0, 4.0};
  s.rdiinc = {0.0, 10.0};
  s.dr2 = {1.0, 0.0};
  s.rloinc = {0.0, 4.0};
  ASSERT_EQ(run(s), 0);
  EXPECT_DOUBLE_EQ(s.ditest, 0.5);
  EXPECT_DOUBLE_EQ(s.lotest, 0.25);
  EXPECT_EQ(s.dql[0], 0.0);
  EXPECT_EQ(s.dql[1], 0.0);
  EXPECT_EQ(s.dql[2], 7.0);  // beyond "NWEVEC"

  Step zero;
  zero.dr = {3.0, 4.0};
  zero.rdiinc = {0.0, 0.0};
  ASSERT_EQ(run(zero), 0);
  EXPECT_EQ(zero.ditest, 0.0);
  EXPECT_EQ(printed(), "");
}

TEST_F(IterationControl, RunawayNormsAreClippedAndPrinted) {
  Step load;
  load.dr2 = {1e40, 0.0};
  ASSERT_EQ(run(load), 0);
  EXPECT_EQ(load.ditest, 1e30);
  EXPECT_DOUBLE_EQ(load.lotest, 1e40);
  std::string out = printed();
  EXPECT_EQ(out.find(" Crazy LOTEST: "), 0u) << out;
  EXPECT_NE(out.find(" Test1       : "), std::string::npos) << out;
  EXPECT_NE(out.find(" Test2       : "), std::string::npos) << out;
  EXPECT_EQ(out.find("DrMin"), std::string::npos) << out;

  Step displ;
  displ.dr = {1e40, 0.0};
  ASSERT_EQ(run(displ), 0);
  EXPECT_EQ(displ.ditest, 1e30);
  out = printed();
  EXPECT_EQ(out.find(" Crazy DITEST: "), 0u) << out;
  EXPECT_NE(out.find(" DrMin       : "), std::string::npos) << out;
}

TEST_F(IterationControl, IterationLinesWhenTheStepIsPrinted) {
  answer_ = 1;
  Step s;
  s.iter = 0;
  s.dr = {2.0, 0.0};
  s.dr2 = {1.0, 0.0};
  ASSERT_EQ(run(s), 0);
  std::string out = printed();
  const std::string header =
      "  =======  ITER.  LOAD LEVEL  CUR.STIFN.   LOAD NORM   DISPL.NORM   =======\n";
  ASSERT_EQ(out.substr(0, header.size()), header) << out;
  EXPECT_EQ(out.find('\n', header.size()) + 1, out.size()) << out;
  EXPECT_EQ(asked_, 1);

  s.iter = 1;
  ASSERT_EQ(run(s), 0);
  out = printed();
  EXPECT_EQ(out.find("======="), std::string::npos) << out;
  EXPECT_EQ(out.substr(0, 16), std::string(15, ' ') + "1") << out;

  answer_ = 0;
  ASSERT_EQ(run(s), 0);
  EXPECT_EQ(printed(), "");
}

TEST_F(IterationControl, FailsOnAnotherStageOrWithoutTheOutputQuestion) {
  Step s;
  EXPECT_EQ(run(s, "Stage2"), -1);
  EXPECT_NE(printed().find("*** ERROR IN Iter_Control ***"), std::string::npos);

  iteration_output_question() = saved_question_;
  Step t;
  EXPECT_EQ(run(t), -1);
  const std::string out = printed();
  EXPECT_NE(out.find("SCySto is not available in this build"), std::string::npos) << out;
  EXPECT_NE(out.find("*** ERROR IN Iter_Control ***"), std::string::npos) << out;
}

TEST(IterationReferences, ReferenceIncrementsAndNormsOfTheFirstStep) {
  const struct {
    int icstep, idynsw;
    bool norms;
  } cases[] = {{1, 0, true},  {1, 1, true},  {2, 0, false},
               {2, 2, true},  {1, 2, false}, {3, 2, false}};
  for (const auto& c : cases) {
    const std::vector<double> dr{3.0, 4.0}, dr2{0.0, 2.0}, drno{1.0, 1.0};
    std::vector<double> rdiinc(2), rloinc(2), rnoinc(2);
    double drmin0 = 0.0, arcred = 0.7, dinrm1 = -1.0, lonrm1 = -1.0;
    int ierr = 0;
    ITINC0(dr.data(), dr2.data(), drno.data(), rdiinc.data(), rloinc.data(), rnoinc.data(), 2,
           c.icstep, c.idynsw, -1.0, drmin0, arcred, dinrm1, lonrm1, kLpu, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(drmin0, -1.0);
    EXPECT_EQ(arcred, 0.0);
    EXPECT_EQ(rdiinc, (std::vector<double>{-3.0, -4.0}));
    EXPECT_EQ(rloinc, (std::vector<double>{0.0, -2.0}));
    EXPECT_EQ(rnoinc, (std::vector<double>{-1.0, -1.0}));
    EXPECT_EQ(dinrm1, c.norms ? 5.0 : -1.0) << c.icstep << " " << c.idynsw;
    EXPECT_EQ(lonrm1, c.norms ? 2.0 : -1.0) << c.icstep << " " << c.idynsw;
  }
}

// One arc-length correction on three equations.
struct Arc {
  std::vector<double> dr{0.1, -0.2, 0.3}, dr2{0.5, 0.5, 0.0}, r{1.0, 2.0, 3.0},
      rdiinc{1.0, 2.0, -1.0}, rloinc{0.5, -1.0, 2.0}, rditry{0.3, 0.2, 0.1}, rno{0.0, 1.0, 0.0},
      rnoinc{2.0, 0.0, 1.0};
  double drmin0 = -1.0, dinrm1 = 2.0, lonrm1 = 3.0, curlod = 1.5, arcfac = 0.0, arcred = 0.0;
  double arclim = 0.0, d = 0.2;
  int cause = 0, itflag = 1;
  bool skip8 = false, skip9 = false;
  int run() {
    int ierr = 0;
    ARCIT3(dr.data(), dr2.data(), r.data(), rdiinc.data(), rloinc.data(), rditry.data(),
           rno.data(), rnoinc.data(), 3, drmin0, dinrm1, lonrm1, curlod, arcfac, arcred, cause,
           skip8, skip9, arclim, d, itflag, kLpu, ierr);
    return ierr;
  }
};

TEST(ArcLength, CorrectionKeepsTheIterationOnThePath) {
  Arc a;
  const Arc before;
  ASSERT_EQ(a.run(), 0);
  EXPECT_EQ(a.itflag, 1);
  const double dn = a.dinrm1 * a.dinrm1, ln = a.lonrm1 * a.lonrm1;
  EXPECT_NEAR(dot_iteration_control(a.rdiinc, a.dr) / dn +
                  a.arcfac * dot_iteration_control(a.rloinc, a.rloinc) / ln,
              0.0, 1e-14);
  EXPECT_NE(a.arcfac, 0.0);
  EXPECT_EQ(a.arcred, a.arcfac);
  EXPECT_DOUBLE_EQ(a.curlod, before.curlod + a.d * a.drmin0 * a.arcfac);
  for (int k = 0; k < 3; ++k) {
    EXPECT_DOUBLE_EQ(a.r[k], before.r[k] + a.arcfac * a.rloinc[k]);
    EXPECT_DOUBLE_EQ(a.dr2[k], before.dr2[k] + a.arcfac * a.rloinc[k]);
    EXPECT_DOUBLE_EQ(a.rno[k], before.rno[k] + a.arcfac * a.rnoinc[k]);
    EXPECT_DOUBLE_EQ(a.dr[k], before.dr[k] + a.arcfac * a.rditry[k]);
  }
}

// One equation with unit references: the new factor is -DR.
TEST(ArcLength, LimitClipsTheAccumulatedCorrection) {
  const struct {
    double arclim, arcred, dr, arcfac;
  } cases[] = {{0.5, 0.4, -0.3, 0.1}, {0.5, -0.4, 0.3, -0.1}, {0.0, 0.4, -0.3, 0.3},
               {1e-6, 0.4, -0.3, 0.3}, {0.5, 0.1, -0.3, 0.3}};
  for (const auto& c : cases) {
    double dr = c.dr, dr2 = 0.0, r = 0.0, rno = 0.0, curlod = 0.0, arcfac = 0.0;
    double arcred = c.arcred;
    const double rdiinc = 1.0, rloinc = 1.0, rditry = 0.0, rnoinc = 0.0;
    int cause = 0, itflag = 1, ierr = 0;
    ARCIT3(&dr, &dr2, &r, &rdiinc, &rloinc, &rditry, &rno, &rnoinc, 1, 1.0, 1.0, 1.0, curlod,
           arcfac, arcred, cause, false, false, c.arclim, 1.0, itflag, kLpu, ierr);
    EXPECT_NEAR(arcfac, c.arcfac, 1e-15) << c.arclim << " " << c.arcred;
    EXPECT_NEAR(arcred, c.arcred + c.arcfac, 1e-15) << c.arclim << " " << c.arcred;
    EXPECT_EQ(itflag, 1);
  }
}

TEST(ArcLength, StopsOnAVanishingDenominatorOrAnExhaustedCorrection) {
  // XNORM2 + XNORM3 just below and at the single-precision 1e-10.
  for (const double den : {0.0, sp(1e-10) * 0.99}) {
    Arc a;
    a.rloinc = {0.0, 0.0, 0.0};
    a.rditry = {den * 4.0, 0.0, 0.0};  // RDIINC . RDITRY / DN = den
    const Arc before;
    ASSERT_EQ(a.run(), 0);
    EXPECT_EQ(a.itflag, -3) << den;
    EXPECT_EQ(a.cause, 8) << den;
    EXPECT_EQ(a.dr, before.dr);
    EXPECT_EQ(a.curlod, before.curlod);
  }
  Arc on;
  on.rloinc = {0.0, 0.0, 0.0};
  on.rditry = {sp(1e-10) * 4.0, 0.0, 0.0};
  on.dr = {0.0, 0.0, 0.0};
  ASSERT_EQ(on.run(), 0);
  EXPECT_EQ(on.itflag, 1);

  Arc far;
  far.arcred = 0.9;
  ASSERT_EQ(far.run(), 0);
  ASSERT_GT(std::fabs(far.arcred), 1.0);
  EXPECT_EQ(far.itflag, -3);
  EXPECT_EQ(far.cause, 9);
  EXPECT_EQ(far.curlod, Arc{}.curlod);

  Arc skipped;
  skipped.arcred = 0.9;
  skipped.skip9 = true;
  ASSERT_EQ(skipped.run(), 0);
  EXPECT_EQ(skipped.itflag, 1);
  EXPECT_NE(skipped.curlod, Arc{}.curlod);
}

// The arc-length stop inside Iter_Control is announced with its cause and
// leaves the norms alone.
TEST_F(IterationControl, ArcLengthStopIsAnnounced) {
  Step s;
  s.iarcbc = 1;
  s.rloinc = {0.0, 0.0};
  s.dr = {0.5, 0.0};
  ASSERT_EQ(run(s), 0);
  EXPECT_EQ(s.itflag, -3);
  EXPECT_EQ(s.ditest, -1.0);
  EXPECT_EQ(printed(), aborted(kArcDenominator, 1));

  Step far;
  far.iarcbc = 1;
  far.arcred = 0.9;
  far.dr = {-0.5, 0.0};
  ASSERT_EQ(run(far), 0);
  EXPECT_EQ(far.itflag, -3);
  EXPECT_EQ(printed(), aborted(kArcExhausted, 1));
}

}  // namespace
}  // namespace zanto
