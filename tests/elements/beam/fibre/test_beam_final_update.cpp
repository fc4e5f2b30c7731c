// Final update of the beam models 1, 3, 4, 5 and 6: the strain-rate law and
// its factor, the committed state, the strain record and the result values.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "elements/beam/beam_models.h"
#include "elements/beam/fibre/beam_final_update.h"
#include "model/strain_rate_factor.h"
#include "support/fibre_beam_model.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using BeamFinalUpdate = TerminalTest;

// An initiated model-1 pipe (3 stations, 8 points, 20 words a point) whose
// record has been through a stiffness evaluation.
FibreBeamModel beam_final_update_pipe(int mattype = 1) {
  FibreBeamModel m;
  m.matyp[0] = mattype;
  m.thapa[28] = 101;
  // The record length must match the material type. The two lengths differ by 864 words, which is
  // 18 words for each of the 24 points in both the current and the previous state.
  EXPECT_EQ(m.init(1, mattype == 1 ? 1148 : 284), 0);
  // A non-negative first word is what lets the final update run. ElementNeverComputedFails leaves
  // the word as init wrote it and gets -1.
  m.hist[0] = std::abs(m.hist[0]);
  return m;
}

// Word k of point p (0-based, stations outermost) of the state from `first`.
double& beam_final_update_word(FibreBeamModel& m, int first, int p, int k) {
  const int ns = 3;
  // Both `first` and k count from 1, hence the two subtractions. The 6 * ns = 18 words ahead of
  // the points are skipped, so point 4, word 8 lies 18 + 80 + 7 = 105 words after the start of the
  // state. This holds only for three stations and 20-word point records.
  return m.hist[static_cast<std::size_t>(first - 1 + 6 * ns + 20 * p + k - 1)];
}

TEST_F(BeamFinalUpdate, StrainRateFactor) {
  struct Case {
    double rate, c1, c2, want;
  };
  // A zero constant falls back to its default, 4000 for c1 and 5 for c2 (exponent 1/5). The 5e-7
  // row shows a cut-off at small rates: the power law alone would give about 1.0105 there, not 1.
  const Case cases[] = {
      {0.005, 0, 0, 1 + std::pow(0.005 / 4000, 0.2)},
      {5e-7, 0, 0, 1.0},
      {0.01, 100, 5, 1 + std::pow(0.01 / 100, 0.2)},
      {0.01, 100, 0, 1 + std::pow(0.01 / 100, 0.2)},  // each constant defaulted alone
      {0.01, 0, 4, 1 + std::pow(0.01 / 4000, 0.25)},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(SHFAC1(c.rate, c.c1, c.c2), c.want) << c.rate;
  EXPECT_NEAR(SHFAC1(0.005, 0, 0), 1.0659754, 1e-7);
}

TEST_F(BeamFinalUpdate, RateLawRunsOnlyInAStepWithADuration) {
  for (double tdelta : {0.0, 0.1}) {
    SCOPED_TRACE(tdelta);
    FibreBeamModel m = beam_final_update_pipe();
    const int ib = static_cast<int>(m.w(5)), id = static_cast<int>(m.w(7));
    // Strain 0.002 against the previous 0.001 over a duration of 0.1 is a rate of 0.01. The stored
    // rate becomes 0.005, the mean of 0.01 and the old 0 in word 12, and SHFAC1 turns that into
    // 1.0659754. With no duration, words 11 to 13 pass through unchanged.
    beam_final_update_word(m, ib, 4, 8) = 0.002;
    beam_final_update_word(m, ib, 4, 11) = 0.001;
    beam_final_update_word(m, ib, 4, 12) = 0.0;
    beam_final_update_word(m, ib, 4, 13) = 1.2;
    std::vector<double> relpa(20, 0.0), elstra(27, 7.0);
    int ierr = 0;
    Beam13(m.hist.data(), relpa.data(), elstra.data(), tdelta, kFibreBeamLpu, ierr);
    ASSERT_EQ(ierr, 0);
    const bool law = tdelta > 0.0;
    // Committed into the previous state.
    EXPECT_EQ(beam_final_update_word(m, id, 4, 11), law ? 0.002 : 0.001);
    EXPECT_NEAR(beam_final_update_word(m, id, 4, 12), law ? 0.005 : 0.0, 1e-15);
    EXPECT_NEAR(beam_final_update_word(m, id, 4, 13), law ? 1.0659754 : 1.2, 1e-7);
    // The other points moved at no rate: factor 1.
    EXPECT_EQ(beam_final_update_word(m, id, 5, 13), 1.0);
    // The commit covers the whole current state, not just the rate words. Word 6 of the record is
    // the exclusive end of that state.
    for (int w = ib; w < m.w(6); ++w) {
      ASSERT_EQ(m.w(w), m.w(id + (w - ib))) << w;
    }
  }
}

TEST_F(BeamFinalUpdate, StrainRecordOfPureBending) {
  // Strain -kappa y at every point: curvature about z.
  const double kappa = 2e-3;
  FibreBeamModel m = beam_final_update_pipe();
  const int ib = static_cast<int>(m.w(5)), ip = static_cast<int>(m.w(4));
  double top = 0.0;
  for (int s = 0; s < 3; ++s)
    for (int p = 0; p < 8; ++p) {
      // Point coordinates are stored three words to a point, with y first.
      const double y = m.w(ip + 3 * p);
      beam_final_update_word(m, ib, 8 * s + p, 6) = -kappa * y;
      top = std::max(top, -kappa * y);
    }
  // The fill of 7.0 marks words the update must not touch.
  std::vector<double> relpa(20, 0.0), elstra(27, 7.0);
  int ierr = 0;
  Beam13(m.hist.data(), relpa.data(), elstra.data(), 0.0, kFibreBeamLpu, ierr);
  ASSERT_EQ(ierr, 0);
  // The largest strain of each station comes first, then one triple per station. With three
  // stations, station 1 has its triple at indices 3 to 5 and station 3 at 9 to 11.
  for (int d = 1; d <= 3; ++d) {
    EXPECT_NEAR(elstra[d - 1], top, 1e-15);
    EXPECT_NEAR(elstra[3 * d], 0.0, 1e-12);         // mean of the extreme points
    EXPECT_NEAR(elstra[3 * d + 1], -kappa, 1e-12);  // along y
    EXPECT_NEAR(elstra[3 * d + 2], 0.0, 1e-12);     // along z
  }
  for (int i = 12; i < 27; ++i) EXPECT_EQ(elstra[i], 7.0);  // beyond 3 NS + 3
}

TEST_F(BeamFinalUpdate, ExtremePointsThatGiveNoGradient) {
  // Two points at the same y, the other two at the same z.
  const std::vector<double> points = {0, 1, 1, 0, -1, 1, 2, 0, 1};
  const std::vector<double> s = {1e-3, 3e-3, 5e-3};
  struct Case {
    double code;
    std::array<double, 3> want;
  };
  // A code packs four two-digit point numbers, the y pair before the z pair: 1030201 reads 01 03
  // 02 01. The mean is (1 + 5 + 3 + 1)e-3 / 4 = 2.5e-3, the y-gradient (5 - 1)e-3 / 2 = 2e-3 and
  // the z-gradient (1 - 3)e-3 / 2 = -1e-3. A point number out of range zeroes all three results.
  const Case cases[] = {
      {1020102.0, {2e-3, 0.0, -1e-3}},    // p1, p2 at the same y: no y-gradient
      {1030201.0, {2.5e-3, 2e-3, -1e-3}},
      {1040201.0, {0, 0, 0}},             // point 4 of 3
      {99999999.0, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    std::array<double, 6> e4{};
    e4.fill(9.0);
    // Station 2 writes the second triple, so the first keeps its 9.0.
    ExtPtStrain(2, 3, points.data(), c.code, s.data(), e4.data());
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(e4[3 + i], c.want[i], 1e-15) << c.code << " " << i;
    EXPECT_EQ(e4[0], 9.0);
  }
}

TEST_F(BeamFinalUpdate, ResultValuesFromTheMeanUtilisationOfTheEndStations) {
  FibreBeamModel m = beam_final_update_pipe();
  const int ib = static_cast<int>(m.w(5));
  for (int p = 0; p < 8; ++p) {
    beam_final_update_word(m, ib, p, 1) = p < 4 ? 0.2 : 0.8;  // station 1, equal areas
    beam_final_update_word(m, ib, 16 + p, 1) = 0.9;          // station 3
  }
  std::vector<double> relpa(20, 0.0), elstra(27, 0.0);
  int ierr = 0;
  Beam13(m.hist.data(), relpa.data(), elstra.data(), 0.0, kFibreBeamLpu, ierr);
  // Each value is a mean utilisation minus 1. Station 1 averages 0.5 and gives -0.5, station 3
  // gives -0.1, and their mean 0.7 gives -0.3; the triple is then repeated. Station 2 does not
  // enter.
  const double want[6] = {-0.5, -0.1, -0.3, -0.5, -0.1, -0.3};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(relpa[7 + i], want[i], 1e-14) << i;
  EXPECT_EQ(relpa[6], 0.0);
  EXPECT_EQ(relpa[13], 0.0);
}

TEST_F(BeamFinalUpdate, ShortPointRecordsGiveMinusOneAndNoStrain) {
  FibreBeamModel m = beam_final_update_pipe(10);
  std::vector<double> relpa(20, 0.0), elstra(27, 7.0);
  int ierr = 0;
  Beam13(m.hist.data(), relpa.data(), elstra.data(), 0.5, kFibreBeamLpu, ierr);
  ASSERT_EQ(ierr, 0);
  // -1 is also what zero utilisation would give. The strain words are overwritten with zeros
  // rather than left at 7.0, even though the step has a duration.
  for (int i = 7; i < 13; ++i) EXPECT_EQ(relpa[i], -1.0);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(elstra[i], 0.0);
}

TEST_F(BeamFinalUpdate, BarsWriteTheirLargestStrain) {
  for (int model : {3, 4}) {
    SCOPED_TRACE(model);
    FibreBeamModel m;
    ASSERT_EQ(m.init(model, 287), 0);
    m.hist[0] = std::abs(m.hist[0]);
    m.hist[37] = 0.01;  // model 4: the elongation
    const int ib = static_cast<int>(m.w(5));
    // With one point per station the point index is the station index. Only station 2 is strained,
    // yet all three strain words must show its value, so the maximum runs over the whole bar.
    beam_final_update_word(m, ib, 1, 6) = 4e-3;  // station 2 of the single point
    std::vector<double> relpa(20, 0.0), elstra(9, 7.0), ul(12, 5.0);
    int ierr = 0;
    if (model == 3) Beam33(m.hist.data(), relpa.data(), elstra.data(), 0.0, kFibreBeamLpu, ierr);
    if (model == 4) {
      Beam43(m.hist.data(), relpa.data(), elstra.data(), ul.data(), 0.0, kFibreBeamLpu, ierr);
      EXPECT_EQ(ul[0], 0.0);
      EXPECT_EQ(ul[6], 0.01);
      EXPECT_EQ(ul[1], 5.0);
    }
    ASSERT_EQ(ierr, 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(elstra[i], 4e-3);
    EXPECT_EQ(elstra[3], 7.0);
  }
}

TEST_F(BeamFinalUpdate, ElementNeverComputedFails) {
  struct Case {
    int model;
    const char* line;
  };
  const Case cases[] = {{1, "*** ERROR IN Beam13 ***\n"}, {3, "*** ERROR IN Beam33 ***\n"},
                        {4, "*** ERROR IN Beam43 ***\n"}, {5, "*** ERROR IN Beam53 ***\n"},
                        {6, "*** ERROR IN Beam63 ***\n"}};
  for (const auto& c : cases) {
    // The first word is deliberately not made positive here, unlike in the other tests.
    FibreBeamModel m;
    m.matyp[0] = c.model == 5 ? 12 : 1;
    m.tmapa[4] = 0;
    const int len = c.model == 5 ? 169 : FibreBeamModel::pipe_length(c.model);
    ASSERT_EQ(m.init(c.model, len), 0);
    std::vector<double> relpa(20, 0.0), elstra(27, 0.0), ul(12, 0.0);
    int ierr = 0;
    double* h = m.hist.data();
    switch (c.model) {
      case 1: Beam13(h, relpa.data(), elstra.data(), 0.0, kFibreBeamLpu, ierr); break;
      case 3: Beam33(h, relpa.data(), elstra.data(), 0.0, kFibreBeamLpu, ierr); break;
      case 4: Beam43(h, relpa.data(), elstra.data(), ul.data(), 0.0, kFibreBeamLpu, ierr); break;
      case 5: Beam53(h, relpa.data(), elstra.data(), kFibreBeamLpu, ierr); break;
      default: Beam63(h, relpa.data(), elstra.data(), 0.0, kFibreBeamLpu, ierr); break;
    }
    EXPECT_EQ(ierr, -1);
    // The comparison is exact, so a failing call prints its own line and nothing else.
    EXPECT_EQ(printed(), c.line);
  }
}

}  // namespace
}  // namespace zanto
