// Event history of the run: which events of a step are kept, what a record
// holds, a full history, and the status tables of a time-controlled run.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/nonlinear/event_record.h"
#include "support/element_model.h"

namespace zanto {
namespace {

class EventRecord : public ElementModel {
 protected:
  void SetUp() override {
    ElementModel::SetUp();
    build({{15, 0, {1, 2}}, {15, 0, {2, 3}}}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1,
          {{"MXEVREC", 3}, {"MXEVTPR", 3}});
    put("NEVREC", 0);
    put("NEWLTY", 0);
  }
  // Fills the step's event list with (element, position, code) entries.
  int step(const std::vector<std::array<int, 3>>& events, int istepr, double time) {
    std::int32_t* mevent = ints("MEVENT");
    for (std::size_t e = 0; e < events.size(); ++e)
      for (int w = 0; w < 3; ++w) mevent[3 * e + w] = events[e][w];
    int ierr = 0;
    Event_Record00(iw(), rw(), static_cast<int>(events.size()), istepr, time, kLpu, ierr);
    return ierr;
  }
  std::array<int, 3> record(int n) {
    const std::int32_t* m = ints("MEVREC") + 3 * (n - 1);
    return {m[0], m[1], m[2]};
  }
  double stamp(int n) { return reals("TEVREC")[3 * (n - 1)]; }
};

TEST_F(EventRecord, StillSleepingEventsNeverReachTheHistory) {
  ASSERT_EQ(step({{101, 1, 9}, {102, 2, 6}, {101, 4, 9}}, 7, 2.5), 0) << printed();
  EXPECT_EQ(param("NEVREC"), 1);
  EXPECT_EQ(record(1), (std::array<int, 3>{102, 2, 6}));
  EXPECT_EQ(stamp(1), 7.0);  // the step counter without time control
  EXPECT_EQ(printed(), "");
}

TEST_F(EventRecord, FullHistoryDropsLaterEvents) {
  ASSERT_EQ(step({{101, 1, 1}, {102, 1, 2}}, 1, 0.0), 0);
  ASSERT_EQ(step({{101, 1, 3}, {102, 1, 4}, {101, 2, 5}}, 2, 0.0), 0);
  EXPECT_EQ(param("NEVREC"), 3);
  EXPECT_EQ(record(3), (std::array<int, 3>{101, 1, 3}));
  EXPECT_EQ(stamp(3), 2.0);
  ASSERT_EQ(step({{102, 2, 6}}, 3, 0.0), 0);
  EXPECT_EQ(param("NEVREC"), 3);
  EXPECT_EQ(record(3), (std::array<int, 3>{101, 1, 3}));
}

TEST_F(EventRecord, FullHistorySaysHowManyEventsOfTheStepWereNotStored) {
  // Limit 3: the first step fits, the second stores one of its three
  // events (a sleeping one is no event), the third none of its one.
  ASSERT_EQ(step({{101, 1, 1}, {102, 1, 2}}, 1, 0.0), 0);
  EXPECT_EQ(printed(), "");
  ASSERT_EQ(step({{101, 1, 3}, {102, 1, 9}, {102, 1, 4}, {101, 2, 5}}, 2, 0.0), 0);
  EXPECT_EQ(printed(),
            " *** WARNING: the event record is full (MAXEVENT       3):       2 event(s) of "
            "this step not stored on the results file\n");
  ASSERT_EQ(step({{102, 2, 6}}, 3, 0.0), 0);
  EXPECT_NE(printed().find("full (MAXEVENT       3):       1 event(s)"), std::string::npos)
      << printed();
  EXPECT_EQ(param("NEVREC"), 3);
}

// A time-controlled run stamps the records with the time and fills the
// element status tables: buckling, utilisation from MXUTIL/1000, yield,
// plastic hinge and fracture, each in its slice of STATUS, at the step
// count ITOTST.
class StatusTables : public EventRecord {
 protected:
  static constexpr int kRecord = 14, kSta1 = 10, kSta2 = 4;
  void adjust_sizes(ModelSizes&) override {
    CapacityLimits& m = maxcom();
    m.MXELRE = kRecord, m.MXSTA1 = kSta1, m.MXSTA2 = kSta2, m.MXSTA3 = 5;
  }
  void SetUp() override {
    ElementModel::SetUp();
    build({{15, 0, {1, 2}}, {15, 0, {2, 3}}}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1,
          {{"MXEVREC", 10},
           {"MXEVTPR", 3},
           {"MXELRE", kRecord},
           {"MXSTA1", kSta1},
           {"MXSTA2", kSta2},
           {"MXSTA3", 5}});
    put("NEVREC", 0);
    put("NEWLTY", 1);
    put("MXUTIL", 900);
    put("ITOTST", 4);
  }
  double* record(int e) { return reals("RELPA") + (e - 1) * kRecord; }
  double value(int list, int entry, int v) {
    return reals("STATUS")[(list - 1) * kSta1 * kSta2 + (entry - 1) * kSta1 + v - 1];
  }
};

TEST_F(StatusTables, TimeControlledRunStampsTimeAndFillsTheStatusTables) {
  // Element 1 compressed by a quarter of its Euler load pi^2 E I / L^2.
  const double e = 2.0e8, i = 1.0e-5, len = 5.0;
  double* g = reals("TGEPA");
  g[0] = 0.02, g[2] = i, g[3] = 0.5 * i, g[4] = 1e-3, g[5] = 1e-3;
  for (int el = 1; el <= 2; ++el) {
    record(el)[3] = e;
    record(el)[5] = 3.0e5;
    record(el)[13] = len;
  }
  const double euler = std::pow(std::acos(-1.0), 2) * e * i / (len * len);
  element_vector("TFLE", 1)[6] = -0.25 * euler;
  // Element 2 at utilisation 0.85: below the list's 0.9.
  record(2)[10] = -0.5, record(2)[11] = -0.15, record(2)[12] = -0.3;

  ASSERT_EQ(step({{101, 4, 2}, {102, 2, 5}, {101, 1, 1}, {102, 3, 6}}, 4, 2.5), 0) << printed();
  EXPECT_EQ(param("NEVREC"), 4);
  EXPECT_EQ(stamp(1), 2.5);
  // Buckling: element 1 over twice its length.
  EXPECT_EQ(value(1, 1, 1), 1);
  EXPECT_EQ(value(1, 1, 2), 4);
  EXPECT_NEAR(value(1, 1, 3), 2 * len, 1e-5);
  EXPECT_NEAR(value(1, 1, 6), 0.25, 1e-6);
  EXPECT_EQ(value(1, 2, 1), 0);
  // Utilisation: element 1 (all values 0, utilisation 1 at the first node).
  EXPECT_EQ(value(2, 1, 1), 1);
  EXPECT_EQ(value(2, 1, 3), 1.0);
  EXPECT_EQ(value(2, 1, 4), 1);
  EXPECT_EQ(value(2, 2, 1), 0);
  // Yield, plastic hinge, fracture.
  EXPECT_EQ(value(3, 1, 1), 2);
  EXPECT_NEAR(value(3, 1, 3), 0.85, 1e-12);
  EXPECT_EQ(value(4, 1, 1), 1);
  EXPECT_EQ(value(4, 1, 4), 1);
  EXPECT_EQ(value(5, 1, 1), 2);
  EXPECT_NEAR(value(5, 1, 3), 0.7, 1e-12);
  EXPECT_EQ(printed(), "");
}

// An unknown element in a plastic-hinge event fails the hinge list, the
// status tables and the event record.
TEST_F(StatusTables, UnknownElementFailsTheStatusTables) {
  EXPECT_LT(step({{999, 1, 1}}, 4, 2.5), 0);
  EXPECT_EQ(printed(),
            "\n  *** ERROR IN STAT04 ***\n"
            "*** ERROR IN MKSTAT ***\n"
            "*** ERROR IN Event_Record00 ***\n");
}

}  // namespace
}  // namespace zanto

namespace zanto {
namespace {

// User termination criteria on a model of two beams and a four-node shell,
// six load-control entries.
class Termination : public ElementModel {
 protected:
  static constexpr int kPer = 5;
  void adjust_sizes(ModelSizes&) override { maxcom().MXLDS = 6; }
  void model(const std::vector<std::array<double, 3>>& criteria) {
    build({{15, 0, {1, 2}}, {15, 0, {2, 3}}, {24, 0, {1, 2, 5, 4}}},
          {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}}, 1,
          {{"MxUsrTrm", kPer},
           {"nUsrTerm", static_cast<int>(criteria.size())},
           {"MXLDS", 6},
           {"NELRES", 1},
           {"NwELSTRA", 40}});
    put("NWMNPC", sizcom().NWMNPC);
    for (std::size_t c = 0; c < criteria.size(); ++c)
      for (int w = 0; w < 3; ++w) reals("TERMCTR")[c * kPer + w] = criteria[c][w];
    for (int e = 0; e < 3; ++e) ints("MCHKTERM")[e] = 1;
    for (int k = 0; k < 6; ++k) {
      ints("MLOADI")[2 * k] = 1;
      ints("MLOADI")[2 * k + 1] = 10;
      reals("CTRLOA")[10 * k] = k + 1.0;
    }
  }
  double* relpa(int e) { return reals("RELPA") + (e - 1) * kMxElRe; }
  int run(int ildent, int iestep, int& nloads) {
    int ierr = 0;
    TermCtr_00(iw(), rw(), 0, 1, ildent, iestep, 2.0, nloads, kLpu, ierr);
    return ierr;
  }
};

// Kind 1: the largest beam utilisation is the largest of RELPA values
// 11-13 plus 1; the criterion fires at a limit equal to it, ends the entry
// after this step and stops monitoring the element.
TEST_F(Termination, UtilisationCriterionFiresAtItsLimitAndClearsTheElement) {
  model({{1.0, 1.0, 1.5}});
  relpa(1)[10] = 0.2;
  relpa(2)[12] = 0.5;  // 1.5: the largest
  relpa(2)[10] = 0.4;
  int nloads = 6;
  ASSERT_EQ(run(2, 4, nloads), 0);
  EXPECT_EQ(ints("MLOADI")[3], 4);
  EXPECT_EQ(ints("MLOADI")[5], 10);
  EXPECT_EQ(nloads, 6);
  EXPECT_EQ(ints("MCHKTERM")[1], 0);
  EXPECT_EQ(ints("MCHKTERM")[0], 1);
  EXPECT_EQ(printed(), " Clearing check of elm:     102\n");

  // The cleared element is no longer compared: 1.2 stays below the limit.
  ASSERT_EQ(run(3, 5, nloads), 0);
  EXPECT_EQ(ints("MLOADI")[5], 10);
  EXPECT_EQ(printed(), "");

  // Just below the limit nothing fires.
  relpa(1)[10] = 0.49;
  ASSERT_EQ(run(3, 5, nloads), 0);
  EXPECT_EQ(ints("MLOADI")[5], 10);
}

// A plastic hinge holds its force point on the bounding surface only to
// the beam's tolerance (values 11-13 a few 1e-5 below zero): a fully
// plastic beam is at utilisation 1 and reaches a limit of 1; a position
// 2e-4 inside its surface is not.
TEST_F(Termination, APlasticHingeReachesTheUtilisationOfOne) {
  model({{1.0, 1.0, 1.0}});
  struct Case {
    double value;
    int steps;  // the entry's step limit afterwards
  };
  for (const Case& c : {Case{-2.0e-4, 10}, Case{-4.9e-5, 4}}) {
    SCOPED_TRACE(c.value);
    for (int e : {1, 2})
      for (int k = 10; k < 13; ++k) relpa(e)[k] = -1.0;
    relpa(1)[11] = c.value;
    ints("MLOADI")[3] = 10;
    int nloads = 6;
    ASSERT_EQ(run(2, 4, nloads), 0);
    EXPECT_EQ(ints("MLOADI")[3], c.steps);
  }
}

TEST_F(Termination, ActionTwoEndsTheLoadingAfterTheCurrentEntry) {
  model({{2.0, 1.0, 1.0}});
  relpa(1)[11] = 0.1;
  int nloads = 6;
  ASSERT_EQ(run(3, 7, nloads), 0);
  EXPECT_EQ(nloads, 3);
  EXPECT_EQ(ints("MLOADI")[5], 7);
  for (int k = 3; k < 6; ++k) {
    EXPECT_EQ(ints("MLOADI")[2 * k], 0) << k;
    EXPECT_EQ(reals("CTRLOA")[10 * k], 0.0) << k;
  }
  EXPECT_EQ(ints("MLOADI")[2], 1);
}

// A utilisation and a shell-strain criterion together: both maxima are
// computed, so the strain criterion fires too.
TEST_F(Termination, StrainCriterionFiresNextToAUtilisationCriterion) {
  model({{1.0, 1.0, 5.0}, {1.0, 2.0, 0.02}});
  // The shell's strains at p + N and p + 2N (1-based).
  const int p = ints("MPSTRA")[2];
  const int n = param("NWMNPC");
  ASSERT_GT(n, 0);
  ASSERT_LE(p + 2 * n, 40);
  reals("ELSTRA")[p + n - 1] = 0.01;
  reals("ELSTRA")[p + 2 * n - 1] = -0.03;
  int nloads = 6;
  ASSERT_EQ(run(1, 2, nloads), 0);
  EXPECT_EQ(ints("MLOADI")[1], 2);
  EXPECT_EQ(ints("MCHKTERM")[2], 0);
  const std::string out = printed();
  EXPECT_EQ(out.find("time & ShellMx:"), 0u) << out;
  EXPECT_NE(out.find(" Clearing check of elm:     103"), std::string::npos) << out;
}

// Kind 3: the beams' strains are the strain triples (words 59-61) of their
// ELSTRA segments; the largest of all monitored beams fires the criterion at
// its limit and stops monitoring that beam. A segment shorter than 64 words holds no triple (zeros).
TEST_F(Termination, BeamStrainCriterionReadsTheStrainTriples) {
  struct Case {
    const char* name;
    double limit;
    bool fires;
  };
  const Case cases[] = {{"limit at the largest strain", 0.03, true},
                        {"limit above it", 0.0301, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    extra_sizes_ = {{"NwELSTRA", 200}};
    model({{1.0, 3.0, c.limit}});
    // Beam 1: words 1-67, beam 2: words 68-130, shell: none.
    const int mpstra[4] = {1, 68, 131, 131};
    for (int e = 0; e < 4; ++e) ints("MPSTRA")[e] = mpstra[e];
    double* st = reals("ELSTRA");
    st[58] = 0.01, st[59] = 0.03, st[60] = 0.02;  // beam 1: end 1, midspan, end 2
    st[67 + 58] = 0.5;                             // beam 2: 63 words, no triple
    int nloads = 6;
    ASSERT_EQ(run(1, 2, nloads), 0) << printed();
    EXPECT_EQ(ints("MLOADI")[1], c.fires ? 2 : 10);
    const std::string out = printed();
    if (c.fires)
      EXPECT_EQ(out,
                "time & BeamMx:  2.00000E+00  3.00000E-02\n Clearing check of elm:     101\n");
    else
      EXPECT_EQ(out, "");
    TearDown();
    SetUp();
  }
}

// With no beam monitored no triple is read: the beam-strain maximum is 0, a
// limit of 0 fires with its notice (time and maximum) and no element is
// cleared, a positive limit does not fire.
TEST_F(Termination, BeamStrainCriterionWithoutMonitoredBeams) {
  model({{1.0, 3.0, 0.0}, {1.0, 3.0, 0.02}});
  ints("MCHKTERM")[0] = 0;
  ints("MCHKTERM")[1] = 0;
  int nloads = 6;
  ASSERT_EQ(run(1, 2, nloads), 0) << printed();
  EXPECT_EQ(ints("MLOADI")[1], 2);
  EXPECT_EQ(ints("MCHKTERM")[2], 1);
  EXPECT_EQ(printed(), "time & BeamMx:  2.00000E+00  0.00000E+00\n");
}

// Kind 4: no routine computes an equivalent strain, so the limit is
// compared with 0 (a limit of 0 fires, a positive one never does); the
// terminal is told so once.
TEST_F(Termination, EquivalentStrainCriterionComparesWithZeroAndIsNoticedOnce) {
  const std::string notice =
      " Termination criterion of kind 4: no equivalent strain is computed, its limit is "
      "compared with 0\n";
  model({{1.0, 4.0, 0.01}});
  int nloads = 6;
  ASSERT_EQ(run(1, 2, nloads), 0);
  EXPECT_EQ(ints("MLOADI")[1], 10);
  std::string out = printed();
  EXPECT_TRUE(out.empty() || out == notice) << out;  // empty when an earlier run noticed it

  reals("TERMCTR")[2] = 0.0;
  ASSERT_EQ(run(1, 3, nloads), 0);
  EXPECT_EQ(ints("MLOADI")[1], 3);
  EXPECT_EQ(printed(), "time & EqSMx    2.00000E+00  0.00000E+00\n");
}

TEST_F(Termination, NothingWithoutCriteriaOrCombination) {
  model({{1.0, 1.0, 0.0}});
  int nloads = 6;
  int ierr = 0;
  TermCtr_00(iw(), rw(), 0, 0, 1, 3, 2.0, nloads, kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(ints("MLOADI")[1], 10);
}

}  // namespace
}  // namespace zanto
