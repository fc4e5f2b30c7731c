// The run's texts packed into ICTEXT and the names of the global result
// quantities in ICGRES.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "results/structure_storage.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kRunTextsTerminal = 6;

// Slot k (1-based) of an array of `length`-word slots as a text: the codes up
// to the first zero word; the words after it must all be zero.
std::string slot_text(const std::vector<std::int32_t>& a, int k, int length) {
  std::string text;
  int i = (k - 1) * length;
  const int end = k * length;
  for (; i < end && a[static_cast<std::size_t>(i)] != 0; ++i) {
    text += static_cast<char>(a[static_cast<std::size_t>(i)]);
  }
  for (; i < end; ++i) {
    if (a[static_cast<std::size_t>(i)] != 0) return "<not zero-filled>";
  }
  return text;
}

class RunTexts : public TerminalTest {
 protected:
  RunTexts() {
    ictext_.assign(5120, -7);
    ictext_[0] = 256;
    ictext_[1] = 20;
  }
  void stotxt(int& ierr) {
    STOTXT(ictext_.data(), 3, 5, headings_, files_, "1-0", "01-01-24", kRunTextsTerminal, ierr);
  }
  std::vector<std::int32_t> ictext_;
  std::vector<std::string> headings_ = {
      "Jacket collapse" + std::string(57, ' '), std::string(72, ' '), "  Case B, wave 0 deg  ",
      "completion text"};
  std::vector<std::string> files_ = {"run.ctl", "jacket.str", "", "run.prt",
                                     std::string(250, 'r') + "s.raf "};
};

TEST_F(RunTexts, PacksTheTextsBehindTheHeaderSlot) {
  int ierr = 5;
  stotxt(ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
  // Header: slot lengths and counts kept; the slot after which each group begins.
  EXPECT_EQ(ictext_[0], 256);
  EXPECT_EQ(ictext_[1], 20);
  const std::vector<std::int32_t> header(ictext_.begin() + 2, ictext_.begin() + 7);
  EXPECT_EQ(header, (std::vector<std::int32_t>{1, 4, 9, 10, 11}));

  struct Slot {
    int k;
    std::string text;
  };
  const Slot slots[] = {
      {2, "Jacket collapse"},
      {3, ""},  // a blank heading line is an all-zero slot
      {4, "  Case B, wave 0 deg"},
      {5, "run.ctl"},
      {6, "jacket.str"},
      {7, ""},
      {8, "run.prt"},
      {9, std::string(250, 'r') + "s.raf"},  // 255 characters, trailing blank dropped
      {10, "1-0"},
      {11, "01-01-24"},
  };
  for (const Slot& s : slots) EXPECT_EQ(slot_text(ictext_, s.k, 256), s.text) << "slot " << s.k;
  // The unused slots are left as they were.
  EXPECT_EQ(ictext_[11 * 256], -7);
  EXPECT_EQ(ictext_[5119], -7);
}

TEST_F(RunTexts, FailsWhenATextDoesNotFit) {
  const std::string error = "\n  *** ERROR IN STOTXT ***\n";

  // Ten slots: the release date's slot 11 lies beyond them; the texts before it are stored.
  ictext_[1] = 10;
  int ierr = 0;
  stotxt(ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), error);
  EXPECT_EQ(slot_text(ictext_, 10, 256), "1-0");
  EXPECT_EQ(ictext_[6], 11);

  // Slots of 24 words: the last file name is longer than its slot.
  ictext_.assign(5120, 0);
  ictext_[0] = 24;
  ictext_[1] = 20;
  ierr = 0;
  stotxt(ierr);
  EXPECT_EQ(ierr, -1);
  const std::string out = printed();
  EXPECT_NE(out.find("   Error in routine *CH2INT*"), std::string::npos) << out;
  EXPECT_EQ(out.substr(out.size() - error.size()), error);
  EXPECT_EQ(slot_text(ictext_, 8, 24), "run.prt");

  // Fewer heading lines than announced.
  ictext_.assign(5120, 0);
  ictext_[0] = 256;
  ictext_[1] = 20;
  headings_.resize(2);
  ierr = 0;
  stotxt(ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), error);
}

std::vector<std::int32_t> stgres(int mxglpr, int icob, int iice, int ibim, int& ierr) {
  std::vector<std::int32_t> icgres(40 * 37, -7);
  STGRES(icgres.data(), mxglpr, icob, iice, ibim, kRunTextsTerminal, ierr);
  return icgres;
}

using GlobalResultNames = TerminalTest;

TEST_F(GlobalResultNames, FirstTwentyNamesAreAlwaysThere) {
  int ierr = 0;
  const std::vector<std::int32_t> icgres = stgres(37, 0, 0, 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
  struct Name {
    int k;
    const char* name;
  };
  const Name names[] = {
      {1, "Current Load Level"}, {2, "Current Stiffness"},
      {3, "RDITOT"},             {6, "Determinant of Tangential Matrix"},
      {12, "LOTEST"},            {13, "Time"},
      {16, "Z-Reaction"},        {17, "Base Shear Load"},
      {18, "Overturning Moment"}, {19, "Load Direction"},
      {20, "Impact Energy"},
  };
  for (const Name& n : names) EXPECT_EQ(slot_text(icgres, n.k, 40), n.name) << n.k;
  for (int k = 21; k <= 37; ++k) EXPECT_EQ(slot_text(icgres, k, 40), "") << k;
}

TEST_F(GlobalResultNames, SwitchesSelectTheGroupsBehindName20) {
  struct Case {
    int icob, iice, ibim;
    int first_empty;                            // first slot behind the groups
    std::vector<std::pair<int, std::string>> names;
  };
  const Case cases[] = {
      {1, 0, 0, 31,
       {{21, "Total Buoyancy Force"},
        {22, "Center of Buoyancy, X-coord:"},
        {25, "COB relative to GOG, X-coord:"},
        {30, "Center of Gravity , Z-coord:"}}},
      {0, 1, 1, 24,  // ice wins over dent
       {{21, "Total Ice Force, X-Comp."}, {23, "Total Ice Force, Z-Comp."}}},
      {0, 0, 1, 24,
       {{21, "Dent Deformation Energy (absolute)"},
        {22, "Dent Deformation Energy (relative)"},
        {23, "Ship Deformation Energy (absolute)"}}},
      {1, 1, 0, 34,
       {{30, "Center of Gravity , Z-coord:"}, {31, "Total Ice Force, X-Comp."},
        {33, "Total Ice Force, Z-Comp."}}},
      {1, 0, 1, 34,
       {{31, "Dent Deformation Energy (absolute)"}, {33, "Ship Deformation Energy (absolute)"}}},
      {2, 2, 2, 21, {}},  // only the value 1 switches a group on
  };
  for (const Case& c : cases) {
    int ierr = 0;
    const std::vector<std::int32_t> icgres = stgres(37, c.icob, c.iice, c.ibim, ierr);
    const std::string where = std::to_string(c.icob) + std::to_string(c.iice) +
                              std::to_string(c.ibim);
    EXPECT_EQ(ierr, 0) << where;
    EXPECT_EQ(slot_text(icgres, 20, 40), "Impact Energy") << where;
    for (const auto& [k, name] : c.names) EXPECT_EQ(slot_text(icgres, k, 40), name) << where;
    for (int k = c.first_empty; k <= 37; ++k) {
      EXPECT_EQ(slot_text(icgres, k, 40), "") << where << " slot " << k;
    }
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(GlobalResultNames, MoreThan37QuantitiesFail) {
  int ierr = -2;
  const std::vector<std::int32_t> icgres = stgres(38, 0, 0, 0, ierr);
  EXPECT_EQ(ierr, -3);
  EXPECT_EQ(printed(), "\n\n * ERROR   IN ROUTINE STGRES *\n");
  EXPECT_EQ(icgres, std::vector<std::int32_t>(40 * 37, -7));
}

TEST_F(GlobalResultNames, FewerQuantitiesKeepOnlyTheFirstNames) {
  int ierr = 0;
  const std::vector<std::int32_t> icgres = stgres(5, 1, 0, 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(slot_text(icgres, 1, 40), "Current Load Level");
  EXPECT_EQ(slot_text(icgres, 5, 40), "TOL");
  // Nothing written behind the fifth slot.
  EXPECT_EQ(std::vector<std::int32_t>(icgres.begin() + 200, icgres.end()),
            std::vector<std::int32_t>(40 * 32, -7));
  EXPECT_EQ(printed(), "");
}

}  // namespace
}  // namespace zanto
