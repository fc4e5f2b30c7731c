// The elastic-unloading pass on small models in a work array as the model
// allocation leaves it: node and element increments from the solved vector,
// the node force increments of a linear bar chain, nodes with their own
// axes, and the release of plastic hinges that unload in the first solution
// of a step (end hinges, the midspan node, the tension failure mode), with
// the repeated-release limit; and the surface-centre increments of one
// position.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/nonlinear/increment_updates.h"
#include "analysis/nonlinear/surface_increments.h"
#include "base/process_records.h"
#include "base/views.h"
#include "data/event_list.h"
#include "support/element_model.h"

namespace zanto {
namespace {

constexpr double kElasticUnloadingE = 2.1e11, kElasticUnloadingArea = 1e-2, kLength = 4.0;

class ElasticUnloading : public ElementModel {
 protected:
  ElasticUnloading() { mxelrx_ = 606; }
  void adjust_sizes(ModelSizes& s) override {
    s.NEQ = neq_;
    s.MX2DEL = 2;
    maxcom().MXZYB = 3;
    maxcom().MXDNPR = 25;
  }

  // A chain of bars along x from node 1 (fixed) with equation k + 1 for the
  // axial degree of freedom of node k + 1; each bar keeps its axial
  // stiffness EA/L; element axes are the global ones.
  void chain(int bars) {
    neq_ = bars;
    std::vector<ModelElement> el;
    std::vector<ModelPoint> pts{{0, 0, 0}};
    for (int b = 1; b <= bars; ++b) {
      el.push_back({15, 0, {b, b + 1}});
      pts.push_back({kLength * b, 0, 0});
    }
    build(el, pts, 1, {{"MxDamgPr", 2}, {"MXITUNLO", 0}});
    unitcm().LPU = kLpu;
    swtcom().ITMAX = 0;
    swtcom().IUNFAL = 0;
    swtcom().DENTSW = 0;
    stpcom().dRMin = 1.0;
    stpcom().IESTEP = 2;
    stpcom().LDCONT = 1;
    stpcom().NEV = 0;
    stpcom().NEVMAX = event_list_room(iw());
    const double k = kElasticUnloadingE * kElasticUnloadingArea / kLength;
    for (int e = 1; e <= bars; ++e) {
      double* t = reals("TROT") + 9 * (e - 1);
      t[0] = t[4] = t[8] = 1.0;
      double* kk = kept_stiffness(e);
      kk[0] = k, kk[6] = -k, kk[6 * 12] = -k, kk[6 * 12 + 6] = k;
      ints("MMFAIL")[e - 1] = 0;
      double* r = reals("RELPA") + kMxElRe * (e - 1);
      r[0] = kLength, r[3] = kElasticUnloadingE, r[5] = 3.55e8;
    }
    for (int n = 2; n <= bars + 1; ++n) ints("MEQN")[6 * (n - 1)] = n - 1;
    // Hinge data of every position: size ratio 0.8, no hardening.
    for (int e = 1; e <= bars; ++e)
      for (int k = 1; k <= 6; ++k) ints("MCYCL")[6 * (e - 1) + k - 1] = 1;
    reals("TZYB")[0] = 0.8;
    ints("MPXTRA")[0] = 1;
    ints("MGETYP")[0] = 3;
  }

  int dful(int iter, int nunlit, int& iunlo) {
    int ierr = -7;
    iunlo = 7;
    DFUL(iw(), rw(), iter, nunlit, iunlo, ierr);
    return ierr;
  }

  // A plastic position s (1..3) of element e with multiplier lambda and no
  // dependence on the increment, in state mfc.
  void hinge(int e, int s, double lambda, int mfc = 2) {
    reals("LAMBDA")[3 * (e - 1) + s - 1] = lambda;
    ints("MMFC")[3 * (e - 1) + s - 1] = mfc;
  }
  std::vector<int> events() {
    std::vector<int> v;
    for (int i = 0; i < 3 * stpcom().NEV; ++i) v.push_back(ints("MEVENT")[i]);
    return v;
  }
  int& code(int e) { return ints("MMFAIL")[e - 1]; }
  double* extra(int e) {
    return reals("REXTRA") + (ints("MPXTRA")[e - 1] - 1) * static_cast<std::ptrdiff_t>(mxelrx_);
  }

  int neq_ = 2;
};

TEST_F(ElasticUnloading, LinearChainGivesTheLoadAsNodeForces) {
  chain(2);
  const double p = 1.5e6, k = kElasticUnloadingE * kElasticUnloadingArea / kLength;
  reals("DR")[0] = p / k;
  reals("DR")[1] = 2 * p / k;
  int iunlo = 0;
  ASSERT_EQ(dful(0, -1, iunlo), 0);
  EXPECT_EQ(iunlo, 0);
  EXPECT_EQ(stpcom().NEV, 0);
  const double* du = reals("DU");
  EXPECT_DOUBLE_EQ(du[6], p / k);
  EXPECT_DOUBLE_EQ(du[12], 2 * p / k);
  const double* dreac = reals("DREAC");
  // Free degrees of freedom carry the applied load (none at node 2, P at
  // node 3); the support the reaction.
  EXPECT_NEAR(dreac[6], 0.0, 1e-6 * p);
  EXPECT_NEAR(dreac[12], p, 1e-9 * p);
  EXPECT_NEAR(dreac[0], -p, 1e-9 * p);
  // Element force increments: tension P in both bars.
  EXPECT_NEAR(element_vector("TDFLE", 2)[6], p, 1e-9 * p);
  EXPECT_NEAR(element_vector("TDFLE", 1)[0], -p, 1e-9 * p);
}

TEST_F(ElasticUnloading, NodeAxesTurnDuButNotTheSolution) {
  chain(1);
  // Node 2 has axes of its own: its local x is global y.
  reals("TROT")[9 + 1] = 1.0, reals("TROT")[9 + 3] = 1.0, reals("TROT")[9 + 8] = 1.0;
  ints("MNT")[1] = 2;
  reals("DR")[0] = 1e-3;
  int iunlo = 0;
  ASSERT_EQ(dful(0, -1, iunlo), 0);
  EXPECT_DOUBLE_EQ(reals("DR")[0], 1e-3);
  EXPECT_DOUBLE_EQ(reals("DU")[6], 0.0);
  EXPECT_DOUBLE_EQ(reals("DU")[7], 1e-3);
}

TEST_F(ElasticUnloading, EndHingesReleaseOnlyWhenUnloadingInTheFirstSolution) {
  struct Case {
    int code;
    double l1, l2;  // multipliers of end 1 and end 2
    int iter;
    int code_after;
    std::vector<int> events;
  };
  const double eps = std::pow(10.0, -15.0);
  const Case cases[] = {
      {3, 1.0, 1.0, 0, 3, {}},                             // loading on: nothing
      {3, 1.0, -1.0, 0, 1, {101, 2, 4}},                   // end 2 unloads: 3 -> 1
      {3, -1.0, 1.0, 0, 2, {101, 1, 4}},                   // end 1 unloads: 3 -> 2
      {3, -1.0, -1.0, 0, 0, {101, 1, 4, 101, 2, 4}},       // both
      {3, -1.0, -1.0, 1, 3, {}},                           // later iterations never
      {1, -eps, 0.0, 0, 1, {}},                            // exactly -eps: strict test
      {1, -2 * eps, 0.0, 0, 0, {101, 1, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code * 100 + c.iter);
    chain(1);
    code(1) = c.code;
    hinge(1, 1, c.l1);
    hinge(1, 2, c.l2);
    ints("MNFNP")[0] = 1, ints("MNFNP")[1] = 1;
    int iunlo = 0;
    ASSERT_EQ(dful(c.iter, -1, iunlo), 0) << printed();
    EXPECT_EQ(code(1), c.code_after);
    EXPECT_EQ(events(), c.events);
    const bool released = !c.events.empty();
    EXPECT_EQ(iunlo, released ? -1 : 0);
    EXPECT_EQ(ints("MMFOLD")[0], released ? c.code : 0);
    if (released && c.code == 3 && c.code_after != 0) {
      EXPECT_EQ(ints("MNFNP")[c.code_after == 1 ? 1 : 0], 0);
    }
    // The multiplier increments are kept whatever happens.
    EXPECT_DOUBLE_EQ(reals("LAMINC")[0], (c.code & 1) ? c.l1 : 0.0);
  }
}

TEST_F(ElasticUnloading, AnElementBackAtItsLastUnloadingCodeIsBlocked) {
  // With MXUNEL 0, an element whose code equals the one it had when it last
  // unloaded is counted but not released, except in the first step of an
  // entry.
  for (int iestep : {2, 1}) {
    SCOPED_TRACE(iestep);
    chain(1);
    stpcom().IESTEP = iestep;
    code(1) = 1;
    ints("MMFOLD")[0] = 1;
    hinge(1, 1, -1.0);
    int iunlo = 0;
    ASSERT_EQ(dful(0, -1, iunlo), 0);
    EXPECT_EQ(ints("MNUNLO")[0], 1);
    EXPECT_EQ(code(1), iestep == 1 ? 0 : 1);
    EXPECT_EQ(iunlo, iestep == 1 ? -1 : 0);
    EXPECT_EQ(stpcom().NEV, iestep == 1 ? 1 : 0);
    // The counted unloading still records the code at entry.
    EXPECT_EQ(ints("MMFOLD")[0], 1);
  }
  // A counter of 1 allowed releases it again.
  chain(1);
  swtcom().IUNFAL = 1;
  code(1) = 1;
  ints("MMFOLD")[0] = 1;
  hinge(1, 1, -1.0);
  int iunlo = 0;
  ASSERT_EQ(dful(0, -1, iunlo), 0);
  EXPECT_EQ(code(1), 0);
}

TEST_F(ElasticUnloading, MidspanReleasedKeepsItsSignAndIsSkipped) {
  // -5: midspan no longer active, hinge at end 1: the midspan is not
  // tested; a release at end 1 gives -4.
  chain(1);
  code(1) = -5;
  hinge(1, 1, -1.0);
  hinge(1, 3, -1.0);
  int iunlo = 0;
  ASSERT_EQ(dful(0, -1, iunlo), 0) << printed();
  EXPECT_EQ(code(1), -4);
  EXPECT_EQ(events(), (std::vector<int>{101, 1, 4}));
  EXPECT_EQ(ints("MMFC")[0], 0);
  EXPECT_EQ(ints("MMFC")[2], 2);

  // +4: the midspan unloads and becomes inactive; no node count changes.
  chain(1);
  code(1) = 4;
  hinge(1, 3, -1.0);
  ints("MNFNP")[0] = 1, ints("MNFNP")[1] = 1;
  ASSERT_EQ(dful(0, -1, iunlo), 0) << printed();
  EXPECT_EQ(code(1), -4);
  EXPECT_EQ(events(), (std::vector<int>{101, 3, 4}));
  EXPECT_EQ(ints("MNFNP")[0], 1);
  EXPECT_EQ(ints("MNFNP")[1], 1);
}

TEST_F(ElasticUnloading, MidspanIncrementFromTheCondensation) {
  chain(1);
  code(1) = 4;
  hinge(1, 3, 1.0);
  double* x = extra(1);
  // Constant term 1..6 and a matrix taking half the end-2 axial increment.
  for (int i = 0; i < 6; ++i) x[444 + i] = 0.01 * (i + 1);
  x[450 + 0 + 6 * 6] = -0.5;
  // Half-element axes: the global ones.
  x[534] = x[538] = x[542] = 1.0;
  x[543] = x[547] = x[551] = 1.0;
  reals("DR")[0] = 2e-3;
  int iunlo = 0;
  ASSERT_EQ(dful(0, -1, iunlo), 0) << printed();
  EXPECT_DOUBLE_EQ(x[0], 0.01 + 0.5 * 2e-3);
  EXPECT_DOUBLE_EQ(x[1], 0.02);
  // Half 1 runs from end 1 to the midspan, half 2 from the midspan to end 2.
  EXPECT_DOUBLE_EQ(x[12 + 6], x[0]);
  EXPECT_DOUBLE_EQ(x[36], x[0]);
  EXPECT_DOUBLE_EQ(x[36 + 6], 2e-3);
}

TEST_F(ElasticUnloading, TensionModeLeavesOnlyUpToTheIterationLimit) {
  struct Case {
    int iter, mxitunlo;
    double axial;  // axial force of half 1 at end 1
    bool leaves;
  };
  const Case cases[] = {{0, 0, 1.0, true}, {0, 0, -1.0, false}, {1, 0, 1.0, false},
                        {1, 1, 1.0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iter * 10 + c.mxitunlo);
    chain(1);
    put("MXITUNLO", c.mxitunlo);
    code(1) = 8;
    for (int s = 1; s <= 3; ++s) hinge(1, s, 1.0);
    ints("MNFNP")[0] = 1, ints("MNFNP")[1] = 1;
    double* x = extra(1);
    x[534] = x[538] = x[542] = 1.0;
    x[543] = x[547] = x[551] = 1.0;
    x[444] = 1e-3;  // midspan axial increment: both halves stretch by 1e-3
    reals("DR")[0] = 2e-3;
    x[72] = c.axial;
    int iunlo = 0;
    ASSERT_EQ(dful(c.iter, -1, iunlo), 0) << printed();
    EXPECT_EQ(code(1), c.leaves ? -4 : 8);
    EXPECT_EQ(iunlo, c.leaves ? -1 : 0);
    if (c.leaves) {
      EXPECT_EQ(events(), (std::vector<int>{101, 1, 4, 101, 3, 4, 101, 2, 4}));
      EXPECT_EQ(ints("MNFNP")[0], 0);
      EXPECT_EQ(ints("MMFC")[2], 0);
    }
    // Axial plastic increments with the kept constants 0.333 and 0.667
    // (no hardening: h = 0).
    const double* dupl = reals("DUPL");
    EXPECT_DOUBLE_EQ(dupl[0], -0.333 * 1e-3);
    EXPECT_DOUBLE_EQ(x[522], 0.667 * 1e-3);
    // The half-element increments rewritten: a third and two thirds.
    EXPECT_DOUBLE_EQ(x[12], -1e-3 / 3.0);
    EXPECT_DOUBLE_EQ(x[18], 1e-3 - 1e-3 / 3.0);
  }
}

TEST_F(ElasticUnloading, ReleasedPipeHingeDentOnlyWithDents) {
  // DENTSW 0, or a section that is no pipe, leaves the dent record alone.
  struct Case {
    int dentsw, gtyp;
  };
  for (const Case& c : {Case{0, 1}, Case{1, 3}}) {
    SCOPED_TRACE(c.dentsw * 10 + c.gtyp);
    chain(1);
    swtcom().DENTSW = c.dentsw;
    ints("MGETYP")[0] = c.gtyp;
    code(1) = 1;
    hinge(1, 1, -1.0);
    double* d = reals("TDENT");
    for (int i = 0; i < 25; ++i) d[i] = 0.5 + i;
    int iunlo = 0;
    ASSERT_EQ(dful(0, -1, iunlo), 0) << printed();
    EXPECT_EQ(code(1), 0);
    for (int i = 0; i < 25; ++i) EXPECT_DOUBLE_EQ(d[i], 0.5 + i) << i;
  }
}

TEST_F(ElasticUnloading, DsurofGuardsAndTheTensionMode) {
  chain(1);
  const double zero[6] = {};
  const double h[12] = {};
  double rel[10] = {4.0, 0, 0, 2.1e11, 0, 100.0, 10.0, 0, 0, 0};
  const double bso[6] = {1, 2, 3, 4, 5, 6}, yso[6] = {0.5, 0, 0, 0, 0, 0};
  const double dfle[6] = {3, 3, 3, 3, 3, 3}, fle[6] = {10, 1, 1, 1, 1, 1};
  double dbso[6], dyso[6];
  int ierr = 0;
  // Code 8: component 1 only, with the yield-stress change of the step
  // (r0 = word 7 / word 6 = 0.1).
  DSUROF(bso, dfle, zero, zero, fle, zero, h, yso, 0.0, 0.0, 0.0, 0.5, 8, 1, 3, 0, rel, dbso,
         dyso, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_DOUBLE_EQ(dyso[0], 3 - 0.1 * (10 - 0.5));
  EXPECT_DOUBLE_EQ(dbso[0], 3 - 0.1 * (10 - 1));
  for (int i = 1; i < 6; ++i) EXPECT_EQ(dyso[i] + dbso[i], 0.0);
  // At later iterations the ratio is not taken.
  DSUROF(bso, dfle, zero, zero, fle, zero, h, yso, 0.0, 0.0, 0.0, 0.5, 8, 1, 3, 1, rel, dbso,
         dyso, ierr);
  EXPECT_DOUBLE_EQ(dyso[0], 3.0);
  // Elastic positions have no increments, whatever the ratio.
  DSUROF(bso, dfle, zero, zero, fle, zero, h, yso, 0.0, 0.0, 0.0, 0.0, 1, 0, 3, 0, rel, dbso,
         dyso, ierr);
  EXPECT_EQ(ierr, 0);
  // A ratio below 1e-6 (single precision) is refused.
  DSUROF(bso, dfle, zero, zero, fle, zero, h, yso, 0.0, 0.0, 0.0, sp(1e-6) * 0.99, 1, 1, 3, 0,
         rel, dbso, dyso, ierr);
  EXPECT_EQ(ierr, -1);
  const std::string out = printed();
  EXPECT_NE(out.find(" RZYB - SCR2(2) - DIVISION BY ZERO"), std::string::npos) << out;
  EXPECT_NE(out.find("DSUROF"), std::string::npos);
  DSUROF(bso, dfle, zero, zero, fle, zero, h, yso, 0.0, 0.0, 0.0, sp(1e-6), 1, 2, 3, 0, rel,
         dbso, dyso, ierr);
  EXPECT_EQ(ierr, 0);
  // A yielded position of the two-surface model whose flow direction is
  // normal to both motion directions has no defined motion: refused.
  swtcom().ISURF1 = 0;
  DSUROF(bso, dfle, zero, zero, fle, zero, h, yso, 0.0, 0.0, 0.0, 0.5, 1, 1, 3, 0, rel, dbso,
         dyso, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(printed().find("DIVISION BY ZERO"), std::string::npos);
  // With a flow direction the yield surface moves along n (here the
  // one-component case: n1 = (10 - 0.5)/0.5 - 10 + 1, mu = num/den).
  const double grad[6] = {1, 0, 0, 0, 0, 0};
  DSUROF(bso, dfle, zero, zero, fle, grad, h, yso, 0.0, 0.0, 0.0, 0.5, 1, 1, 3, 0, rel, dbso,
         dyso, ierr);
  EXPECT_EQ(ierr, 0);
  const double n1 = (10 - 0.5) / 0.5 - 10 + 1;
  const double mu = (3 - 0.1 * (10 - 0.5)) / n1;
  EXPECT_DOUBLE_EQ(dyso[0], mu * n1);
  EXPECT_DOUBLE_EQ(dyso[1], mu * ((1 - 0) / 0.5 - 1 + 2));
}

}  // namespace
}  // namespace zanto
