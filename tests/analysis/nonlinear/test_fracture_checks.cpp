// Fracture and activation checks of the force update: sleeping elements,
// fracture by temperature, damaged springs and the dispatch of the user
// fracture definitions.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "analysis/nonlinear/fracture_checks.h"
#include "analysis/nonlinear/fracture_criteria.h"
#include "base/process_records.h"
#include "base/step_state.h"
#include "base/views.h"
#include "support/element_model.h"
#include "support/print_file.h"

namespace zanto {
namespace {

using std::int32_t;

TEST(SleepingElements, OneEventPerInactiveElement) {
  const ProcessRecords saved = process_records();
  step_iteration_state().NEVMAX = 4;
  const std::vector<int32_t> melact{0, 1, 0, -2}, melex{11, 12, 13, 14};
  std::vector<int32_t> mevent(12, 0);
  int nev = 0, ierr = 5;
  ACTEVT(4, nev, melact.data(), melex.data(), mevent.data(), 0, ierr);
  EXPECT_EQ(ierr, 0);
  ASSERT_EQ(nev, 2);
  EXPECT_EQ(std::vector<int32_t>(mevent.begin(), mevent.begin() + 6),
            (std::vector<int32_t>{12, 4, 9, 14, 4, 9}));
  process_records() = saved;
}

// Two beams and a spring with the print file on a temporary file.
class FractureChecks : public ElementModel {
 protected:
  void SetUp() override {
    ElementModel::SetUp();
    build({{15, 0, {1, 2}}, {9, 0, {1, 2, 3, 4}}, {491, 0, {2, 3}}, {49, 0, {3, 4}}},
          {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, 1,
          {{"iSpriDmg", 0}, {"JNTFRA", 0}});
    step_iteration_state().NEV = 0;
    step_iteration_state().NEVMAX = 16;
    print_.emplace("fracture_checks");
    ASSERT_TRUE(print_->opened());
  }
  void TearDown() override {
    print_.reset();
    ElementModel::TearDown();
  }
  std::string print_file() { return print_->text(); }
  std::vector<int32_t> events() {
    const int32_t* ev = ints("MEVENT");
    return {ev, ev + 3 * step_iteration_state().NEV};
  }
  std::optional<TemporaryPrintFile> print_;
};

TEST_F(FractureChecks, TemperatureFractureOfHeatedBeamsAndPlates) {
  // Critical temperature 500, lowest admissible yield and modulus factors 0.
  reals("FRACPA")[5] = 500.0;
  struct Case {
    const char* name;
    double t_beam, t_plate;
    std::vector<int32_t> events;
  };
  const Case cases[] = {
      {"below 0.1: passed over", 0.05, 0.05, {}},
      {"below the critical temperature", 400.0, 100.0, {}},
      {"plate above it", 100.0, 501.0, {102, 3, 6}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    reals("TEMPT")[0] = c.t_beam;
    reals("TEMPT")[kMxTpEl] = c.t_plate;
    ints("MFRACT")[0] = ints("MFRACT")[1] = 0;
    step_iteration_state().NEV = 0;
    sizcom().NEWFRA = 0;
    int ierr = 0;
    TFRAC2(iw(), rw(), ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(events(), c.events);
    EXPECT_EQ(sizcom().NEWFRA, static_cast<int>(c.events.size() / 3));
    EXPECT_EQ(ints("MFRACT")[1], c.events.empty() ? 0 : -3);
  }
  // A plate at 0.05 never fractures, whatever its material data.
  reals("FRACPA")[5] = -1.0;
  reals("FRACPA")[6] = reals("FRACPA")[7] = 10.0;
  reals("TEMPT")[kMxTpEl] = 0.05;
  ints("MFRACT")[1] = 0;
  int ierr = 0;
  TFRAC2(iw(), rw(), ierr);
  EXPECT_EQ(ints("MFRACT")[1], 0);
}

TEST_F(FractureChecks, ACompletelyDamagedSpringFracturesOnce) {
  put("iSpriDmg", 1);
  ints("MFRACT")[2] = -1;
  ints("MFRACT")[3] = -1;
  for (int pass = 0; pass < 2; ++pass) {
    int ierr = 0;
    FRACH2(iw(), rw(), ierr);
    ASSERT_EQ(ierr, 0);
  }
  EXPECT_EQ(ints("MFRACT")[2], 1);
  EXPECT_EQ(ints("MFRACT")[3], 1);
  EXPECT_EQ(events(), (std::vector<int32_t>{103, 1, 6, 104, 1, 6}));
  EXPECT_EQ(print_file(), "");
}

TEST_F(FractureChecks, WithoutDamagedSpringsRequestedNothingHappens) {
  ints("MFRACT")[2] = -1;
  int ierr = 0;
  FRACH2(iw(), rw(), ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(ints("MFRACT")[2], -1);
  EXPECT_TRUE(events().empty());
}

// The tubular CTOD criterion of the after-step checks (no user records):
// beam 1 a pipe with a plastic hinge (failure code 1): fy 355, su 490,
// E 210000, area 1000, radius 100, length 1000; a plastic rotation of 1e-3
// at one end; the other end's axial plastic displacement gives it a
// negative deformation measure, which the criterion leaves unexamined.
class TubularCtodCheck : public FractureChecks {
 protected:
  void adjust_sizes(ModelSizes& s) override {
    s.NUSFRA = 0;
    s.IFRASW = 1;
    maxcom().MXELRE = 13;
  }
  void SetUp() override {
    FractureChecks::SetUp();
    ints("MGETYP")[0] = 1;
    ints("MMFAIL")[0] = 1;
    reals("TGEPA")[0] = 1000.0;
    reals("TGEPA")[9] = 200.0;
    reals("RELPA")[0] = 1000.0;
    reals("RELPA")[5] = 355.0;
    reals("TMAPA")[0] = 210000.0;
  }
};

TEST_F(TubularCtodCheck, AWholeElementFractureIsAnEventAndANewFracture) {
  struct Case {
    const char* name;
    double critical;
    int end;  // end with the plastic rotation
    std::vector<int32_t> events;
  };
  const Case cases[] = {
      {"end 1 beyond the critical opening", 1e-12, 1, {101, 1, 6}},
      {"end 2 beyond the critical opening", 1e-12, 2, {101, 2, 6}},
      {"within the critical opening", 1e9, 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const double fp[8] = {c.critical, 490.0, 0.01, 10.0, 1.0, 0, 0, 0};
    for (int k = 0; k < 8; ++k) reals("FRACPA")[k] = fp[k];
    double* u = reals("UPL");
    for (int k = 0; k < 12; ++k) u[k] = 0.0;
    u[c.end == 1 ? 4 : 10] = 1e-3;
    u[c.end == 1 ? 6 : 0] = c.end == 1 ? -1.0 : 1.0;
    ints("MFRACT")[0] = 0;
    step_iteration_state().NEV = 0;
    sizcom().NEWFRA = 0;
    int ierr = 0;
    FRACH2(iw(), rw(), ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(print_file(), "");
    EXPECT_EQ(events(), c.events);
    EXPECT_EQ(sizcom().NEWFRA, c.events.empty() ? 0 : 1);
    EXPECT_EQ(ints("MFRACT")[0], c.events.empty() ? 0 : -c.end);
  }
}

class UserFractureDefinitions : public FractureChecks {
 protected:
  void SetUp() override {
    extra_sizes_ = {{"NwELSTRA", 200}};
    FractureChecks::SetUp();
    // Beam 1 owns a strain segment of 66 words, the others none.
    for (int e = 2; e <= 5; ++e) ints("MPSTRA")[e - 1] = 67;
    reals("TGEPA")[0] = 2.0;  // area
    reals("TGEPA")[4] = reals("TGEPA")[5] = 1.0;
    reals("TMAPA")[2] = 100.0;  // yield
  }
  void adjust_sizes(ModelSizes& s) override {
    s.NUSFRA = 1;
    s.MXUFPR = 8;
    s.IFRASW = 1;
    maxcom().MXELRE = 13;
  }
  void record(const std::vector<double>& words) {
    double* t = reals("TUSFRA");
    for (int k = 0; k < 8; ++k) t[k] = k < static_cast<int>(words.size()) ? words[k] : 0.0;
  }
};

// What FRACH2 does with each definition: a type outside 0-10, element 0 or
// an element fractured before are skipped without a word; every other type
// reaches its check, which fires on its own condition.
TEST_F(UserFractureDefinitions, EachTypeFiresOnItsCondition) {
  struct State {
    double time = 0, level = 0;
    int comb = 0, step = 0;
  };
  struct Case {
    const char* name;
    std::vector<double> rec;
    State state;
    std::vector<double> n;       // axial end forces N1, N2 of beam 1
    std::vector<double> relpa;   // words 11-13 of beam 1
    int strain_word = 0;         // ELSTRA word of beam 1 set to strain
    double strain = 0;
    std::vector<int32_t> events;
  };
  const Case cases[] = {
      {"type 11: skipped", {1, 11}, {}, {}, {}, 0, 0, {}},
      {"element 0: skipped", {0, 0}, {}, {}, {}, 0, 0, {}},
      {"type 0: at once, any element", {2, 0}, {}, {}, {}, 0, 0, {102, 3, 6}},
      {"type 1 before its time", {-2, 1, 5.0, 1, 2}, {4.9}, {}, {}, 0, 0, {}},
      {"type 1 at its time: the list", {-2, 1, 5.0, 1, 2}, {5.0}, {}, {}, 0, 0,
       {101, 3, 6, 102, 3, 6}},
      {"type 2 of the current combination", {-1, 2, 2, 0.5, 2}, {0, 0.5, 2}, {}, {}, 0, 0,
       {102, 3, 6}},
      {"type 2 of another combination never", {-1, 2, 2, 0.5, 2}, {0, 9.0, 1}, {}, {}, 0, 0, {}},
      {"type 5 at its step", {-1, 5, 2, 3, 4}, {0, 0, 2, 3}, {}, {}, 0, 0, {104, 3, 6}},
      {"type 5 before its step", {-1, 5, 2, 3, 4}, {0, 0, 2, 2}, {}, {}, 0, 0, {}},
      {"type 3 equal values: end 1", {1, 3, 1.2}, {}, {}, {0.3, 0.3, 0.3}, 0, 0, {101, 1, 6}},
      {"type 3 second largest", {1, 3, 1.2}, {}, {}, {0.1, 0.4, 0.2}, 0, 0, {101, 2, 6}},
      {"type 3 third largest", {1, 3, 1.2}, {}, {}, {0.1, 0.1, 0.25}, 0, 0, {101, 3, 6}},
      {"type 3 below", {1, 3, 1.2}, {}, {}, {0.1, 0.2, 0.15}, 0, 0, {}},
      {"type 3 on a plate: not a beam", {2, 3, 0.0}, {}, {}, {}, 0, 0, {}},
      {"type 6 tension at end 1", {1, 6, 100}, {}, {-150, 0}, {}, 0, 0, {101, 1, 6}},
      {"type 6 negative: compression, equal ends", {1, 6, -100}, {}, {150, -150}, {}, 0, 0,
       {101, 3, 6}},
      {"type 6 negative: tension does not count", {1, 6, -100}, {}, {-150, 150}, {}, 0, 0, {}},
      {"type 7 stress at end 2", {1, 7, 100}, {}, {0, 250}, {}, 0, 0, {101, 2, 6}},
      {"type 7 stress below", {1, 7, 100}, {}, {0, 150}, {}, 0, 0, {}},
      {"type 4 midspan strain", {1, 4, 0.01}, {}, {}, {}, 2, 0.02, {101, 3, 6}},
      {"type 4 strain below", {1, 4, 0.01}, {}, {}, {}, 2, 0.009, {}},
      {"type 9 first end", {1, 9, 0.01}, {}, {}, {}, 56, 0.02, {101, 1, 6}},
      {"type 10 second end", {1, 10, 0.01}, {}, {}, {}, 61, 0.02, {101, 2, 6}},
      {"type 8 midspan", {1, 8, 0.01}, {}, {}, {}, 63, 0.02, {101, 3, 6}},
      {"type 8 looks at its own words only", {1, 8, 0.01}, {}, {}, {}, 56, 0.02, {}},
      // Compression c = N / (A fy) = 60 / 200 = 0.3: three times the limit.
      {"type 9 in compression below 3 eps", {1, 9, 0.01}, {}, {60, -60}, {}, 56, 0.0299, {}},
      {"type 9 in compression above 3 eps", {1, 9, 0.01}, {}, {60, -60}, {}, 56, 0.0301,
       {101, 1, 6}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    record(c.rec);
    StepIterationState& s = step_iteration_state();
    s.TIME = c.state.time, s.CURLOD = c.state.level, s.ILCOMB = c.state.comb;
    s.ICSTEP = c.state.step, s.NEV = 0;
    sizcom().NEWFRA = 0;
    for (int e = 0; e < 4; ++e) ints("MFRACT")[e] = ints("MFRACT2")[e] = 0;
    double* f = element_vector("TFLE", 1);
    for (int k = 0; k < 12; ++k) f[k] = 0.0;
    if (!c.n.empty()) f[0] = c.n[0], f[6] = c.n[1];
    double* r = reals("RELPA");
    for (int k = 0; k < 3; ++k) r[10 + k] = c.relpa.empty() ? -1.0 : c.relpa[k];
    double* st = reals("ELSTRA");
    for (int k = 0; k < 66; ++k) st[k] = 0.0;
    if (c.strain_word > 0) st[c.strain_word - 1] = c.strain;
    int ierr = 0;
    FRACH2(iw(), rw(), ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(print_file(), "");
    EXPECT_EQ(events(), c.events);
    EXPECT_EQ(sizcom().NEWFRA, static_cast<int>(c.events.size() / 3));
    for (std::size_t k = 0; k < c.events.size(); k += 3)
      EXPECT_EQ(ints("MFRACT")[c.events[k] - 101], -c.events[k + 1]);
  }
  // An element fractured before is never tested again.
  record({2, 0});
  ints("MFRACT2")[1] = 3;
  step_iteration_state().NEV = 0;
  int ierr = 0;
  FRACH2(iw(), rw(), ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_TRUE(events().empty());
}

TEST_F(UserFractureDefinitions, ACheckCalledWithAnotherTypeFails) {
  struct Case {
    void (*check)(int32_t*, double*, int, int, int&);
    const char* name;
    std::vector<double> rec;
  };
  const Case cases[] = {
      {FRCH23, "FRCH23", {1, 2, 1, 1}},
      {FrCh06, "FrCh06", {1, 7, 1}},
      {FrChWS, "FrChWS", {1, 5, 1}},
      {FRCH22, "FRCH22", {-1, 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    record(c.rec);
    int ierr = 0;
    c.check(iw(), rw(), 1, kLpu, ierr);
    EXPECT_EQ(ierr, -1);
    const std::string out = printed();
    EXPECT_EQ(out.rfind("*** ERROR IN " + std::string(c.name) + " ***\n", 0), 0u) << out;
    const char* detail = c.rec[1] == 0 ? "   Illegal element number :  "
                                       : "   Illegal user fract type:  ";
    EXPECT_NE(out.find(detail), std::string::npos) << out;
  }
}

}  // namespace
}  // namespace zanto
