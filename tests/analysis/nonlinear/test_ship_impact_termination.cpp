// End of a ship impact: the early end by a fracture (with its notice), the
// insertion of the unloading entry into the load-control table and the
// removal of the struck member's fracture event.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/nonlinear/ship_impact_termination.h"
#include "base/process_records.h"
#include "base/step_state.h"
#include "base/views.h"
#include "data/named_parameters.h"
#include "platform/units.h"
#include "support/print_file.h"
#include "support/store_parameters.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

// Gives each test a newly opened named-parameter store, a temporary print file and its own copy of
// the process records. The tests write to shared state, so the records copied in SetUp are put
// back in TearDown; otherwise the sizes and flags of one test could reach the next.
class ShipImpactEnd : public TerminalTest {
 protected:
  void SetUp() override {
    saved_ = process_records();
    int ierr = 0;
    STROPN(store_.data(), static_cast<int>(store_.size()), 1, 1, kUnitTerminalOut, ierr);
    ASSERT_EQ(ierr, 0);
    print_.emplace("ship_impact_end");
    ASSERT_TRUE(print_->opened());
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the print file goes first, then the records return to the copy
    // taken before it was opened.
    print_.reset();
    process_records() = saved_;
  }
  ProcessRecords saved_;
  std::vector<std::int32_t> store_ = std::vector<std::int32_t>(400, 0);
  // Optional because the file is made only in SetUp, once the store is known to be open, and must
  // end inside TearDown.
  std::optional<TemporaryPrintFile> print_;
};

// Full text for an energy of 10 with 4 absorbed: 4 / 10 = 40.00% and 10 - 4 = 6 remaining. It is
// compared character by character, so the trailing blanks and the blank lines count.
const std::string kShipImpactNotice =
    "\n\n"
    "    =================================================\n"
    "      Impact Terminates due to Fracture when      \n"
    "       40.00% of the specified energy is applied. \n"
    "      Remaining energy (  6.0000E+00)             \n"
    "      will be transferred to next element.        \n"
    "    =================================================\n"
    "\n\n";

TEST_F(ShipImpactEnd, AFractureEndsTheImpact) {
  struct Case {
    const char* name;
    int mode, newfra, ifracsw;
    std::vector<std::int32_t> mfract;
    bool ends;
    std::vector<std::int32_t> mfract_after;
    int newfra_after, element, code;
  };
  // The struck member is element 2 of 3. Mode 1 looks at that member alone, so a code -2 on
  // element 1 does not end the impact; mode 2 accepts another member and reports element 3 with
  // its code -3. With ifracsw 2 the impact ends too, but MFRACT and the new-fracture flag stay and
  // the reported element is 0.
  const Case cases[] = {
      {"impact mode 0", 0, 1, 0, {0, -1, 0}, false, {0, -1, 0}, 1, 0, 0},
      {"no new fracture", 1, 0, 0, {0, -1, 0}, false, {0, -1, 0}, 0, 0, 0},
      {"struck member intact", 1, 1, 0, {-2, 0, 0}, false, {-2, 0, 0}, 1, 0, 0},
      {"struck member fractured", 1, 1, 0, {0, -1, 0}, true, {0, 0, 0}, 0, 2, -1},
      {"fracture kept", 1, 1, 2, {0, -1, 0}, true, {0, -1, 0}, 1, 0, 0},
      {"any member", 2, 1, 1, {-2, 0, -3}, true, {0, 0, 0}, 0, 3, -3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    param_put(store_.data(), "iFracSW", c.ifracsw, kUnitTerminalOut, true);
    // 77 is a value no ending case expects, so finding it afterwards shows that RSCOLL left the
    // parameter alone.
    param_put(store_.data(), "IelImpFr", 77, kUnitTerminalOut, true);
    // RSCOLL changes the fracture list, the flag and the energy in place, so each case works on
    // copies.
    std::vector<std::int32_t> mfract = c.mfract;
    int newfra = c.newfra, ierr = 0;
    double es = 10.0;
    RSCOLL(c.mode, newfra, es, 4.0, 2, 3, mfract.data(), store_.data(), kUnitPrint, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(mfract, c.mfract_after);
    EXPECT_EQ(newfra, c.newfra_after);
    // An ended impact lowers the energy from 10 to 3.999996, just under the 4.0 passed in. The
    // comparison is exact, so the factor must be applied to the same double.
    EXPECT_EQ(es, c.ends ? 4.0 * 0.999999 : 10.0);
    EXPECT_EQ(param_int(store_.data(), "IelImpFr", kUnitTerminalOut), c.ends ? c.element : 77);
    if (c.ends) {
      EXPECT_EQ(param_int(store_.data(), "ImpPosFr", kUnitTerminalOut), c.code);
      EXPECT_EQ(param_real(store_.data(), "Eng_Rest", kUnitTerminalOut), 6.0);
    }
    const std::string notice = c.ends ? kShipImpactNotice : "";
    // The notice goes to the terminal and to the print file. Three successive cases end the impact
    // and each expects a single notice, so both readers must return only what was written since
    // their last reading.
    EXPECT_EQ(printed(), notice);
    EXPECT_EQ(print_->text(), notice);
  }
}

// Load-control table of three entries (2 integers, 5 reals each): entry e
// has the integers (e, 10 e) and the reals 100 e + 1 ... 100 e + 5.
struct LoadTable {
  // Room for four entries (4 x 2 integers, 4 x 5 reals) with three filled, which leaves the slot
  // that an insertion needs.
  std::int32_t mloadi[8] = {};
  double mloadr[20] = {};
  LoadTable() {
    for (int e = 1; e <= 3; ++e) {
      mloadi[2 * (e - 1)] = e;
      mloadi[2 * (e - 1) + 1] = 10 * e;
      for (int w = 1; w <= 5; ++w) mloadr[5 * (e - 1) + w - 1] = 100.0 * e + w;
    }
  }
  // Runs IMPCON on this table with 0.5 as the last input; the unloading factor expected below
  // depends on it.
  int impcon(int ifracsw) {
    int ierr = 0;
    IMPCON(mloadi, mloadr, nullptr, nullptr, ifracsw, nullptr, nullptr, 0.5, ierr);
    return ierr;
  }
};

// Entry 2 is current at step 5, so its second integer drops from 20 to 5. A copy with the integers
// (2, 20) follows it and old entry 3 moves to slot 4.
TEST_F(ShipImpactEnd, UnloadingEntryFollowsTheCurrentOne) {
  ModelSizes& z = sizcom();
  StepIterationState& s = step_iteration_state();
  z.NLOADS = 3;
  maxcom().MXLDS = 4;
  s.ILDENT = 2, s.IESTEP = 5, s.CURLOD = 3.0;
  LoadTable t;
  ASSERT_EQ(t.impcon(0), 0);
  EXPECT_EQ(z.NLOADS, 4);
  EXPECT_EQ((std::vector<std::int32_t>(t.mloadi, t.mloadi + 8)),
            (std::vector<std::int32_t>{1, 10, 2, 5, 2, 20, 3, 30}));
  const std::vector<double> reals(t.mloadr, t.mloadr + 20);
  // The new entry starts with -1.5 = -0.5 x CURLOD 3.0 and keeps 203 to 205 from entry 2. The
  // second real is a float constant widened to double, which differs from the double 1.0e-4, so
  // the cast is needed for exact equality.
  EXPECT_EQ(reals, (std::vector<double>{101, 102, 103, 104, 105, 201, 202, 203, 204, 205, -1.5,
                                        double(1.0e-4f), 203, 204, 205, 301, 302, 303, 304, 305}));
  EXPECT_EQ(print_->text(), "");
}

TEST_F(ShipImpactEnd, UnloadingEntryRefused) {
  ModelSizes& z = sizcom();
  StepIterationState& s = step_iteration_state();
  s.ILDENT = 1;
  struct Case {
    const char* name;
    int newfra, nfract, ifracsw, mxlds;
    int ierr, nloads;
    const char* detail;
  };
  // Either a new fracture or already fractured elements block the insertion, unless ifracsw is 2.
  // The full table fails because 3 + 1 entries exceed a limit of 3. A refusal leaves NLOADS at 3.
  const Case cases[] = {
      {"new fracture", 1, 0, 1, 9, -1, 3, " CANNOT UNLOAD IMPACT LOADS WITHIN FRACTURE LOAD CASE"},
      {"fractured elements", 0, 2, 0, 9, -1, 3,
       " CANNOT UNLOAD IMPACT LOADS WITHIN FRACTURE LOAD CASE"},
      {"fractures kept", 1, 2, 2, 9, 0, 4, nullptr},
      {"full table", 0, 0, 0, 3, -1, 3, " NLOADS IS GREATER THAN MXLDS  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set again for each case because a successful insertion raises NLOADS. A limit of 9 exceeds
    // the four entries LoadTable can hold, but one insertion into three entries still fits.
    z.NLOADS = 3, z.NEWFRA = c.newfra, z.NFRACT = c.nfract;
    maxcom().MXLDS = c.mxlds;
    LoadTable t;
    EXPECT_EQ(t.impcon(c.ifracsw), c.ierr);
    EXPECT_EQ(z.NLOADS, c.nloads);
    EXPECT_EQ(print_->text(), c.detail == nullptr ? std::string()
                                                  : "\n  *** ERROR IN IMPCON ***\n     " +
                                                        std::string(c.detail) + "\n");
  }
}

TEST_F(ShipImpactEnd, OnlyTheLastEventOfTheElementIsRemoved) {
  struct Case {
    const char* name;
    int nev;
    int element;
    int nev_after;
  };
  // Events of elements 7, 9 and 7.
  const Case cases[] = {{"empty list", 0, 7, 0},
                        {"last event of another element", 2, 7, 2},
                        {"last event of the element", 3, 7, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Three integers per event, the element number first; nev tells how many of the three events
    // count.
    std::int32_t mevent[9] = {7, 3, 6, 9, 3, 6, 7, 2, 6};
    int nev = c.nev;
    DLEVEN(nev, mevent, c.element);
    EXPECT_EQ(nev, c.nev_after);
    // Removal just lowers the count: the words of the dropped event stay in the array.
    EXPECT_EQ(mevent[6], 7);
  }
}

}  // namespace
}  // namespace zanto
