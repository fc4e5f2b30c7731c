// Late beam updates of a converged step: the chord elongation in the local
// displacements, the local-buckling state of failed box beams and the
// restriction of listed beams' hinges.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/nonlinear/beam_elongation.h"
#include "analysis/nonlinear/end_of_step_updates.h"
#include "support/element_model.h"

namespace zanto {
namespace {

class BeamEndOfStep : public ElementModel {
 protected:
  static constexpr int kRelpa = 20;  // room for the hinge-location values 11-13
  void adjust_sizes(ModelSizes&) override { maxcom().MXELRE = kRelpa; }
  // Beams 1 (nodes 1-2) and 2 (nodes 2-3); the start coordinates moved by
  // `moved` into the current ones at node 3.
  void model(int model_code_2 = 0) {
    mxelrx_ = 606;
    build({{15, 0, {1, 2}}, {15, model_code_2, {2, 3}}}, {{0, 0, 0}, {0, 0, 4}, {3, 0, 4}}, 1,
          {{"MXDNPR", 10}, {"MX2DEL", 2}});
    double* t0 = reals("TCOORD_0");
    const double* t = reals("TCOORD");
    for (int k = 0; k < 9; ++k) t0[k] = t[k];
    reals("TCOORD")[6] = 3.5;  // beam 2 grows by 0.5
    for (int k = 0; k < 24; ++k) reals("UL")[k] = 0.25 + k;
  }
  double ul(int e, int w) { return reals("UL")[12 * (e - 1) + w - 1]; }
};

TEST_F(BeamEndOfStep, ElongationReplacesTheAxialLocalDisplacements) {
  struct Case {
    const char* what;
    int model, elongcr, fail, asleep;
    bool updated;
  };
  const Case cases[] = {
      {"classic beam, iElongCr 0", 0, 0, 0, 0, false},
      {"classic beam, iElongCr 1", 0, 1, 0, 0, true},
      {"classic beam, iElongCr 1, failed", 0, 1, 2, 0, false},
      {"newer beam", 1, 0, 0, 0, true},
      {"newer beam, failed", 1, 0, 4, 0, true},
      {"newer beam asleep", 1, 1, 0, 1, false},
  };
  for (const Case& c : cases) {
    model(c.model);
    put("iElongCr", c.elongcr);
    ints("MMFAIL")[1] = c.fail;
    ints("MELACT")[1] = c.asleep;
    int ierr = 0;
    Update_UL_00(iw(), rw(), kLpu, ierr);
    EXPECT_EQ(ierr, 0) << c.what;
    EXPECT_EQ(ul(2, 1), c.updated ? 0.0 : 12.25) << c.what;
    EXPECT_DOUBLE_EQ(ul(2, 7), c.updated ? 3.5 - 3.0 : 18.25) << c.what;
    for (int w : {2, 3, 4, 5, 6, 8, 9, 10, 11, 12})
      EXPECT_EQ(ul(2, w), 12.25 + w - 1) << c.what << " word " << w;
    // Beam 1, classic and intact, keeps its length.
    EXPECT_EQ(ul(1, 1), c.elongcr == 1 ? 0.0 : 0.25) << c.what;
    EXPECT_EQ(ul(1, 7), c.elongcr == 1 ? 0.0 : 6.25) << c.what;
  }
}

TEST_F(BeamEndOfStep, ElongationNeedsTwoNodes) {
  build({{15, 1, {1, 2, 3}}}, {{0, 0, 0}, {0, 0, 4}, {3, 0, 4}});
  int ierr = 0;
  Update_UL_00(iw(), rw(), kLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR IN Update_UL_01         ***\n*** ERROR IN Update_UL_00 ***\n");
}

// Failed box beams settle their local-buckling state: with state 1 at every
// hinge location the plastic rotation of each examined location is kept
// in TDENT word 6 + location (end 1 0.1, end 2 0.3, midspan 0.2).
TEST_F(BeamEndOfStep, FailedBoxBeamsSettleTheirLocalBuckling) {
  struct Case {
    const char* what;
    int section, fail;
    double end1, end2, mid;
  };
  const Case cases[] = {
      {"box with a midspan hinge: two segments", 3, 4, 0.1, 0.3, 0.2},
      {"box with end hinges: one segment", 3, 2, 0.1, 0.3, 0.0},
      {"box without failure", 3, 0, 0.0, 0.0, 0.0},
      {"tube", 1, 4, 0.0, 0.0, 0.0},
      {"I-section", 2, 4, 0.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    model();
    ints("MGETYP")[0] = c.section;
    for (int e = 0; e < 2; ++e) {
      double* d = reals("TDENT") + 10 * e;
      d[0] = d[1] = d[2] = 1.0;
      double* upl = reals("UPL") + 12 * e;
      upl[4] = 0.1;
      upl[10] = 0.3;
      double* relpa = reals("RELPA") + kRelpa * e;
      relpa[5] = 3.55e8;
      ints("MPXTRA")[e] = e + 1;
      reals("REXTRA")[606 * e + 528 + 4] = 0.2;
    }
    ints("MMFAIL")[1] = c.fail;
    int ierr = 0;
    RsCol_Upd(iw(), rw(), ierr);
    EXPECT_EQ(ierr, 0) << c.what << printed();
    const double* d = reals("TDENT") + 10;
    EXPECT_DOUBLE_EQ(std::abs(d[6]), c.end1) << c.what;
    EXPECT_DOUBLE_EQ(std::abs(d[7]), c.end2) << c.what;
    EXPECT_DOUBLE_EQ(std::abs(d[8]), c.mid) << c.what;
    const double* d1 = reals("TDENT");  // beam 1 has not failed
    EXPECT_EQ(d1[6] + d1[7] + d1[8], 0.0) << c.what;
  }
}

TEST_F(BeamEndOfStep, HingesOfListedBeamsAreRestrictedToTheFirst) {
  struct Case {
    const char* what;
    int fail;
    std::vector<int> barred;
    const char* line;
  };
  const Case cases[] = {
      {"first hinge at end 1", 1, {0, 1, 1}, ".  Hinge in End-1 only.   "},
      {"first hinge at end 2", -2, {1, 0, 1}, ".  Hinge in End-2 only.   "},
      {"first hinge at midspan", 4, {1, 1, 0}, ".  Hinge at Mid Span only."},
      {"two hinges in one step", 3, {0, 0, 0}, nullptr},
      {"no hinge yet", 0, {0, 0, 0}, nullptr},
  };
  for (const Case& c : cases) {
    build({{15, 0, {1, 2}}, {15, 0, {2, 3}}, {15, 0, {3, 4}}},
          {{0, 0, 0}, {0, 0, 4}, {3, 0, 4}, {3, 0, 0}});
    put("nHingLim", 1);
    ints("MHINLIM")[0] = 2;
    ints("MMFAIL")[1] = c.fail;
    for (int step = 1; step <= 2; ++step) {
      int ierr = 0;
      Hing_Lim00(iw(), rw(), kLpu, ierr);
      EXPECT_EQ(ierr, 0);
      const std::string out = printed();
      const bool first = step == 1 && c.line != nullptr;
      EXPECT_EQ(out, first ? std::string(" Hinge Restrict for elem:       102") + c.line + "\n"
                           : "")
          << c.what << " step " << step;
    }
    for (int w = 0; w < 3; ++w) EXPECT_EQ(ints("MELHIN")[3 + w], c.barred[w]) << c.what;
    const bool restricted = c.line != nullptr;
    EXPECT_EQ(ints("MHINLIM")[0], restricted ? -2 : 2) << c.what;
    EXPECT_EQ(ints("MHINLIM")[3], restricted ? 1 : 0) << c.what;  // count at NEL + 1
    EXPECT_EQ(ints("MHINLIM")[4], restricted ? 2 : 0) << c.what;
  }
}

TEST_F(BeamEndOfStep, NoListedBeamsNoRestriction) {
  build({{15, 0, {1, 2}}}, {{0, 0, 0}, {0, 0, 4}});
  ints("MMFAIL")[0] = 1;
  ints("MHINLIM")[0] = 1;
  int ierr = 0;
  Hing_Lim00(iw(), rw(), kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(ints("MELHIN")[1], 0);
  EXPECT_EQ(printed(), "");
}

}  // namespace
}  // namespace zanto
