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

class UserFractureDefinitions : public FractureChecks {
 protected:
  void adjust_sizes(ModelSizes& s) override {
    s.NUSFRA = 1;
    s.MXUFPR = 4;
    s.IFRASW = 1;
  }
};

TEST_F(UserFractureDefinitions, EachTypeGoesToItsCheck) {
  struct Case {
    int element, type, mfract2;
    const char* check;  // nullptr: the definition is skipped
  };
  const Case cases[] = {
      {1, 0, 0, "FRCH22"},  {1, 1, 0, "FRCH23"},  {1, 2, 0, "FRCH24"}, {1, 3, 0, "FRCH25"},
      {1, 5, 0, "FRCH27"},  {1, 6, 0, "FrCh06"},  {1, 7, 0, "FrCh07"}, {1, 4, 0, "FrChWS"},
      {1, 8, 0, "FrChWS"},  {1, 9, 0, "FrChWS"},  {1, 10, 0, "FrChWS"}, {1, 11, 0, nullptr},
      {0, 0, 0, nullptr},   {1, 0, 1, nullptr},   {-2, 0, 1, "FRCH22"}, {1, -1, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.element) + " " + std::to_string(c.type));
    reals("TUSFRA")[0] = c.element;
    reals("TUSFRA")[1] = c.type;
    ints("MFRACT2")[0] = c.mfract2;
    int ierr = 0;
    FRACH2(iw(), rw(), ierr);
    const std::string text = print_file();
    if (c.check == nullptr) {
      EXPECT_EQ(ierr, 0);
      EXPECT_EQ(text, "");
    } else {
      EXPECT_NE(ierr, 0);
      EXPECT_NE(text.find(std::string(c.check) + " is not available in this build"),
                std::string::npos)
          << text;
    }
  }
}

}  // namespace
}  // namespace zanto
