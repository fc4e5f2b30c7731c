// The arithmetic the main routine does inside a load step: reassembly
// interval, energy measures, reference energy, current stiffness, direction
// of the increment, load level update, step energies, bad-step judgement and
// the passes that classify the joints.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/views.h"
#include "driver/step_computations.h"
#include "joints/joint_algorithm_limit.h"

namespace zanto {
namespace {

TEST(StepComputations, StiffnessIsReassembledEveryIntervalIterationsFromIterationZero) {
  struct Case {
    int interval;
    std::vector<int> reassembling;  // iterations 0..7 that reassemble
  };
  const Case cases[] = {
      {1, {0, 1, 2, 3, 4, 5, 6, 7}},
      {3, {0, 3, 6}},
      {5, {0, 5}},
      // An interval below 1 would divide by zero: taken as 1.
      {0, {0, 1, 2, 3, 4, 5, 6, 7}},
      {-2, {0, 1, 2, 3, 4, 5, 6, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interval);
    std::vector<int> got;
    for (int iter = 0; iter < 8; ++iter) {
      if (reassembles_stiffness(iter, c.interval)) got.push_back(iter);
    }
    EXPECT_EQ(got, c.reassembling);
  }
}

TEST(StepComputations, EnergyMeasureOfASolution) {
  const double dr[] = {1.0, 2.0, -1.0};
  const double dr2[] = {4.0, 0.5, 2.0};
  const double rditry[] = {0.5, 1.0, 3.0};
  const double rloinc[] = {2.0, 2.0, 1.0};
  // Iteration 0: the solved increment against its load vector.
  EXPECT_DOUBLE_EQ(solution_energy(0, dr, dr2, rditry, rloinc, 0.5, 3), 0.5 * (4.0 + 1.0 - 2.0));
  // Later iterations: the reference load solved again, over the square of
  // the load scale.
  EXPECT_DOUBLE_EQ(solution_energy(2, dr, dr2, rditry, rloinc, 0.5, 3),
                   0.5 * (1.0 + 2.0 + 3.0) / 0.25);
  EXPECT_DOUBLE_EQ(solution_energy(1, dr, dr2, rditry, rloinc, 1.0, 2), 0.5 * 3.0);
}

TEST(StepComputations, ReferenceEnergyIsTakenForANewStateOrAtZeroLoadOfAFirstStep) {
  struct Case {
    int newstr, icstep;
    double curlod;
    bool taken;
    int newstr_after;
  };
  const Case cases[] = {
      {1, 7, 3.0, true, 0},       // a new structure state, whatever the step
      {0, 1, 0.0, true, 0},       // first step of a combination at zero load
      {0, 1, 9.0e-21, true, 0},   // below the single-precision 1e-20
      {0, 1, sp(1e-20), false, 0},
      {0, 1, 0.5, false, 0},      // first step, but loaded already
      {0, 2, 0.0, false, 0},      // not the first step
      {2, 2, 0.0, false, 2},      // only 1 marks a new state
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icstep * 100 + c.newstr);
    std::int32_t newstr = c.newstr;
    EXPECT_EQ(takes_reference_energy(newstr, c.icstep, c.curlod), c.taken);
    EXPECT_EQ(newstr, c.newstr_after);
  }
  EXPECT_DOUBLE_EQ(reference_energy(8.0, 2.0, 99.0), 2.0);
  EXPECT_DOUBLE_EQ(reference_energy(8.0, -0.5, 99.0), 32.0);
  // A zero increment leaves the reference as it was (no division by zero).
  EXPECT_DOUBLE_EQ(reference_energy(8.0, 0.0, 99.0), 99.0);
}

TEST(StepComputations, CurrentStiffnessParameter) {
  struct Case {
    bool dynamic;
    double e, e1, dlam, sp_expected;
  };
  const Case cases[] = {
      {false, 3.0, 3.0, 1.0, 1.0},    // as stiff as the reference
      {false, 6.0, 3.0, 1.0, 0.5},    // twice the energy: half the stiffness
      {false, 3.0, 3.0, 2.0, 4.0},    // dlam^2 * E1 / E
      {false, -3.0, 3.0, 1.0, -1.0},  // negative energy increment
      {false, 1e-21, 3.0, 1.0, 1.0},  // |E| <= 1e-20: 1
      {false, -sp(1e-20), 3.0, 1.0, 1.0},
      {true, 6.0, 3.0, 1.0, 1.0},  // dynamic run: 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.e);
    EXPECT_DOUBLE_EQ(current_stiffness(c.dynamic, c.e, c.e1, c.dlam), c.sp_expected);
  }
}

TEST(StepComputations, DirectionOfTheLoadIncrement) {
  struct Case {
    const char* what;
    int iter;
    bool forward, z;  // forward: a dynamic or a time-controlled run
    int nneg, idetsw;
    double sp;
    int stpsgn;
    double drmin;
    bool insert;
  };
  const Case cases[] = {
      {"stable static step", 0, false, true, 0, 1, 0.8, 1, 1.0, false},
      {"Sp equal to 0", 0, false, true, 0, 1, 0.0, 1, -1.0, false},
      {"Sp negative", 0, false, true, 0, 1, -0.3, 1, -1.0, false},
      {"Sp above the spring-back limit", 0, false, true, 0, 1, 1000.0, 1, -1.0, false},
      {"Sp on the spring-back limit", 0, false, true, 0, 1, 999.0, 1, 1.0, false},
      {"negative pivots", 0, false, true, 2, 1, 0.8, -1, -1.0, false},
      {"later iteration", 3, false, true, 2, 1, -0.3, -1, 1.0, false},
      {"dynamic run", 0, true, true, 2, 1, -0.3, -1, 1.0, false},
      {"dynamic run under temperature control", 0, true, false, 2, 1, -0.3, -1, 1.0, false},
      {"temperature control, Sp 0", 0, false, false, 0, 1, 0.0, 1, 1.0, true},
      {"temperature control, negative pivots", 0, false, false, 1, 1, 0.8, -1, 1.0, true},
      {"temperature control, pivots without the switch", 0, false, false, 1, 0, 0.8, 1, 1.0,
       false},
      {"temperature control, stable", 0, false, false, 0, 1, 0.8, 1, 1.0, false},
      {"temperature control, spring back", 0, false, false, 0, 1, 1000.0, 1, -1.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DirectionFactor d =
        direction_factor(c.iter, c.forward, c.z, c.nneg, c.idetsw, c.sp, 999.0, c.stpsgn);
    EXPECT_EQ(d.drmin, c.drmin);
    EXPECT_EQ(d.insert_small_step, c.insert);
  }
}

// A two-spring structure, load P on the free node of a spring k1 held by
// k2 (stiffness in series k = k1 k2 / (k1 + k2)): the first step of the
// combination, increment d1, gives LONRM1 = d1 P, DINRM1 = d1 P / k and
// the reference energy E1 = P^2 / (2 k). A later step of increment d whose
// load vector is q carries (almost) no work when |q| < 1e-3 d P, whatever
// the stiffness (a stiffer structure, a spring-back, does work still).
TEST(StepComputations, ALoadThatDoesNoWorkIsToldFromASpringBack) {
  const double k1 = 3.0e8, k2 = 6.0e8, k = k1 * k2 / (k1 + k2), p = 2.0e5;
  struct Case {
    const char* what;
    double d1, d, q;
    bool none;
  };
  const Case cases[] = {
      {"the combination's own load", 0.05, 0.05, 0.05 * p, false},
      {"its load halved (a modulus fallen with the heat)", 0.05, 0.05, 0.025 * p, false},
      {"the round-off of a fractured element's corrections", 0.05, 0.05, 7.9, true},
      {"just below the share", 0.05, 0.05, 0.999e-3 * 0.05 * p, true},
      {"just above the share", 0.05, 0.05, 1.001e-3 * 0.05 * p, false},
      // Another increment than the first step's: the load per level counts.
      {"a tenth of the first increment, its full load", 0.5, 0.05, 0.05 * p, false},
      {"ten times the first increment, a hundredth of its load", 0.05, 0.5, 0.005 * p, false},
      {"no load at all", 0.05, 0.05, 0.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double lonrm1 = c.d1 * p, dinrm1 = c.d1 * p / k, e1 = p * p / (2.0 * k);
    const double load[2] = {c.q * 0.6, -c.q * 0.8};
    EXPECT_EQ(load_does_no_work(load, 2, c.d, lonrm1, dinrm1, e1), c.none);
    EXPECT_EQ(load_does_no_work(load, 2, -c.d, lonrm1, dinrm1, e1), c.none);
  }
  // Without a first step of the combination (norms or reference 0) there
  // is nothing to compare with.
  const double none[2] = {0.0, 0.0};
  EXPECT_FALSE(load_does_no_work(none, 2, 0.05, 0.0, 0.0, 0.0));
  EXPECT_FALSE(load_does_no_work(none, 2, 0.05, 1.0e4, 0.0, 1.0));
  EXPECT_FALSE(load_does_no_work(none, 2, 0.0, 1.0e4, 1.0e-4, 1.0));
}

// The end of a run at the limit of the joint formulation: a pushover end
// past the peak of the last step's load combination, a failure before it.
TEST(StepComputations, JointLimitEndsAPushoverOnlyPastItsPeak) {
  constexpr int kWords = 3;
  // Rows of the global records: (combination, step) and the level; a
  // gravity combination to 1.0, then a push to its peak 4.0 and down.
  const std::int32_t comb[] = {1, 1, 2, 1, 2, 2, 2, 3, 2, 4};
  const double level[] = {0.5, 1.0, 2.0, 4.0, 3.5};
  std::vector<std::int32_t> mglres(5 * kWords, 0);
  std::vector<double> tglres(5 * kWords, 0.0);
  for (int r = 0; r < 5; ++r) {
    mglres[r * kWords + 1] = comb[2 * r];
    mglres[r * kWords + 2] = comb[2 * r + 1];
    tglres[r * kWords] = level[r];
  }
  const std::string past =
      "a joint reaches the limit of its formulation past the peak (joint      17, brace      42)";
  struct Case {
    const char* what;
    bool noted, static_run;
    int row;
    bool ends;
  };
  const Case cases[] = {
      {"past the push's peak", true, true, 5, true},
      {"at the push's peak", true, true, 4, false},
      {"still loading", true, true, 3, false},
      {"gravity at its largest level (below the push's peak)", true, true, 2, false},
      {"a dynamic run", true, false, 5, false},
      {"no joint at the limit", false, true, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.noted) note_joint_algorithm_limit(17, 42, 1);
    const std::string reason = joint_limit_end_reason(mglres.data(), tglres.data(), kWords, c.row,
                                                      level[c.row - 1], c.static_run, false);
    EXPECT_EQ(reason, c.ends ? past : "");
    // The noted limit is taken once.
    EXPECT_FALSE(take_joint_algorithm_limit().reached);
  }
  // A level within round-off of the peak counts as the peak.
  note_joint_algorithm_limit(17, 42, 1);
  EXPECT_EQ(joint_limit_end_reason(mglres.data(), tglres.data(), kWords, 4, 4.0 * (1 - 1e-9),
                                   true, false),
            "");
}

TEST(StepComputations, GivingUpAfterUnloadingKeepsTheSign) {
  EXPECT_DOUBLE_EQ(unloading_give_up(0.05, 0.7), 0.05);
  EXPECT_DOUBLE_EQ(unloading_give_up(0.05, -0.7), -0.05);
  EXPECT_DOUBLE_EQ(unloading_give_up(-0.05, 0.0), 0.05);
}

TEST(StepComputations, LoadLevelUpdateOfIterationZero) {
  double curlod = 2.0, prvlod = 0.0, e = 8.0, i1 = 3.0, i2 = 5.0;
  apply_load_increment(-0.5, 0.4, curlod, prvlod, e, i1, i2);
  EXPECT_DOUBLE_EQ(prvlod, 2.0);
  EXPECT_DOUBLE_EQ(curlod, 1.8);
  EXPECT_DOUBLE_EQ(e, 2.0);
  EXPECT_DOUBLE_EQ(i1, 0.75);
  EXPECT_DOUBLE_EQ(i2, 2.5);
}

TEST(StepComputations, EnergiesOfAFinishedStep) {
  const double dui[] = {1.0, 2.0, 2.0, 0.0};
  const double dr2[] = {2.0, 1.0, 0.0, 5.0};
  const double rloinc[] = {1.0, 1.0, 1.0, 1.0};
  const double r[] = {3.0, 0.0, 1.0, 7.0};
  // Pure incremental stepping: half the applied factor times DUI . DR2.
  StepEnergies e = step_energies(0, 0.5, 0.3, 1.0, dui, dr2, rloinc, r, 4);
  EXPECT_DOUBLE_EQ(e.external, 0.25 * 4.0);
  EXPECT_DOUBLE_EQ(e.internal, 5.0);
  EXPECT_DOUBLE_EQ(e.displacement, 3.0 / 4.0);
  // Iterated: half of (1 + accumulated scale) times DUI . RLOINC in an
  // unscaled step; a step scaled to f = 0.5 applied half the increment.
  e = step_energies(10, 1.0, 0.3, 1.0, dui, dr2, rloinc, r, 4);
  EXPECT_DOUBLE_EQ(e.external, 0.5 * 1.3 * 5.0);
  EXPECT_DOUBLE_EQ(e.internal, 5.0);
  e = step_energies(10, 0.5, 0.3, 1.0, dui, dr2, rloinc, r, 4);
  EXPECT_DOUBLE_EQ(e.external, 0.5 * 0.8 * 5.0);
  // No equations: no displacement measure.
  EXPECT_DOUBLE_EQ(step_energies(0, 1.0, 0.0, 1.0, dui, dr2, rloinc, r, 0).displacement, 0.0);

  // The impact terms over three components, formed the same way.
  e = impact_step_terms(0, 1.0, 0.3, 1.0, dui, dr2, rloinc, r);
  EXPECT_DOUBLE_EQ(e.external, 0.5 * 4.0);
  EXPECT_DOUBLE_EQ(e.internal, 5.0);
  e = impact_step_terms(4, 1.0, 0.3, 1.0, dui, dr2, rloinc, r);
  EXPECT_DOUBLE_EQ(e.external, 0.5 * 1.3 * 5.0);
  e = impact_step_terms(0, 0.25, 0.3, 1.0, dui, dr2, rloinc, r);
  EXPECT_DOUBLE_EQ(e.external, 0.5 * 0.25 * 4.0);
  e = impact_step_terms(4, 0.25, 0.3, 1.0, dui, dr2, rloinc, r);
  EXPECT_DOUBLE_EQ(e.external, 0.5 * 0.55 * 5.0);
}

// A linear cantilever (tip deflection and rotation, K = EI/L^3 [12 -6L;
// -6L 4L^2]) loaded by steps scaled to f = 0.25 of the load increment: the
// energy absorbed, summed step by step as DUI.R less the work of the
// applied increment, is the strain energy 1/2 lambda^2 u1.P at the final
// load level lambda, with and without equilibrium iterations. The iterated
// run also has a step whose iterations add 0.1 of the increment (ARCRED)
// and an unloading step (s = -1).
TEST(StepComputations, EnergyAbsorbedByALinearFrameInScaledSteps) {
  const double ei = 2.1e5 * 8.0e-6, len = 3.0;
  const double k = ei / (len * len * len);
  const double k11 = 12.0 * k, k12 = -6.0 * len * k, k22 = 4.0 * len * len * k;
  const double p[2] = {1.0e3, -2.0e2};  // tip force and moment
  const double det = k11 * k22 - k12 * k12;
  const double u1[2] = {(k22 * p[0] - k12 * p[1]) / det, (k11 * p[1] - k12 * p[0]) / det};
  const double dlam = 2.0;  // load increment of every step

  struct Step {
    double f, arcred, drmin0;
  };
  const Step steps[] = {{0.25, 0.0, 1.0}, {0.25, 0.0, 1.0}, {0.25, 0.1, 1.0},
                        {0.25, 0.0, 1.0}, {-0.25, 0.0, -1.0}, {0.25, 0.0, 1.0}};
  for (const int itmax : {0, 10}) {
    SCOPED_TRACE(itmax);
    double lambda = 0.0, absorbed = 0.0;
    for (const Step& s : steps) {
      if (itmax == 0 && s.arcred != 0.0) continue;  // no iterations, no corrections
      // The load increment applied in the step, in units of the full one.
      const double applied = s.f + s.arcred * s.drmin0;
      lambda += applied * dlam;
      double dr2[2], rloinc[2], dui[2], r[2];
      for (int i = 0; i < 2; ++i) {
        dr2[i] = dlam * p[i];
        rloinc[i] = s.drmin0 * dr2[i];
        dui[i] = applied * dlam * u1[i];
        r[i] = lambda * p[i];
      }
      const StepEnergies e = step_energies(itmax, s.f, s.arcred, s.drmin0, dui, dr2, rloinc, r, 2);
      absorbed += e.internal - e.external;
    }
    const double want = 0.5 * lambda * lambda * (u1[0] * p[0] + u1[1] * p[1]);
    EXPECT_NEAR(absorbed, want, 1e-12 * want);
  }
}

TEST(StepComputations, BadStepJudgementAndCounter) {
  struct Case {
    double sp;
    int stpsgn;
    bool unstable, negative_energy, not_positive_definite;
  };
  const Case cases[] = {
      {0.6, 1, false, false, false},
      {999.0, 1, false, false, false},  // on the limit
      {999.5, 1, true, false, false},   // spring back
      {9e-21, 1, true, true, false},
      {sp(1e-20), 1, false, false, false},
      {-0.4, 1, true, true, false},
      {0.6, -1, true, false, true},
      {-0.4, -1, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sp);
    SCOPED_TRACE(c.stpsgn);
    const StepJudgement j = judge_step(c.sp, 999.0, c.stpsgn);
    EXPECT_EQ(j.unstable, c.unstable);
    EXPECT_EQ(j.negative_energy, c.negative_energy);
    EXPECT_EQ(j.not_positive_definite, c.not_positive_definite);
    EXPECT_EQ(next_bad_step_count(3, j), c.unstable ? 4 : 0);
  }
}

TEST(StepComputations, JointClassificationPasses) {
  struct Case {
    int jntclass;
    std::vector<int> passes;  // passes 1..9 that classify
  };
  const Case cases[] = {
      {0, {}},
      {-1, {}},
      {1, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {2, {1, 2, 4, 6, 8}},
      {3, {1, 2, 3, 6, 9}},
      {4, {1, 2, 4, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jntclass);
    std::vector<int> got;
    for (int pass = 1; pass <= 9; ++pass) {
      if (joint_classification_due(c.jntclass, pass)) got.push_back(pass);
    }
    EXPECT_EQ(got, c.passes);
  }
}

}  // namespace
}  // namespace zanto
