// The event list of a step and the impact event log that appends to it.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/nonlinear/impact_event_log.h"
#include "base/step_state.h"
#include "data/event_list.h"
#include "platform/units.h"
#include "support/element_model.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

class EventList : public TerminalTest {
 protected:
  void SetUp() override {
    saved_ = step_iteration_state();
    step_iteration_state().NEVMAX = 2;
  }
  void TearDown() override { step_iteration_state() = saved_; }
  // Room for two entries and a guard word behind them.
  std::array<std::int32_t, 7> list_{0, 0, 0, 0, 0, 0, -77};
  StepIterationState saved_;
};

TEST_F(EventList, StoresElementPositionCodeFromCodeBeforePosition) {
  int nev = 0, ierr = 0;
  UPEVEN(nev, list_.data(), 101, 6, 2, kUnitTerminalOut, ierr);
  UPEVEN(nev, list_.data(), 101, 6, 3, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(nev, 2);
  EXPECT_EQ(list_, (std::array<std::int32_t, 7>{101, 2, 6, 101, 3, 6, -77}));
}

TEST_F(EventList, FullListRefusesTheAppendAndKeepsTheCount) {
  int nev = 2, ierr = 0;
  UPEVEN(nev, list_.data(), 105, 1, 1, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(nev, 2);
  EXPECT_EQ(list_[6], -77);
  EXPECT_EQ(printed(), "*** ERROR IN UPEVEN ***\n Event list full, room for 2\n");
}

// The replacement of an entry matches element, position and code together,
// and looks only at the entries in use.
TEST_F(EventList, ReplacesOnlyTheEntryOfElementPositionAndCode) {
  // Entries in use: (101, pos 1, code 5), (102, pos 3, code 5); the guard
  // word stands for an entry past the count.
  const std::array<std::int32_t, 7> held{101, 1, 5, 102, 3, 5, -77};
  struct Case {
    const char* what;
    int nev, iel, pos, code;
    bool found;
  };
  const Case cases[] = {
      {"first entry", 2, 101, 1, 5, true},
      {"second entry", 2, 102, 3, 5, true},
      {"other position", 2, 101, 3, 5, false},
      {"other code", 2, 101, 1, 1, false},
      {"other element", 2, 103, 1, 5, false},
      {"entry past the count", 1, 102, 3, 5, false},
      {"empty list", 0, 101, 1, 5, false},
  };
  for (const Case& c : cases) {
    list_ = held;
    EXPECT_EQ(replace_event(c.nev, list_.data(), c.iel, c.pos, c.code, 1), c.found) << c.what;
    std::array<std::int32_t, 7> want = held;
    if (c.found) want[c.iel == 101 ? 2 : 5] = 1;
    EXPECT_EQ(list_, want) << c.what;
  }
  EXPECT_FALSE(replace_event(2, nullptr, 101, 1, 5, 1));
}

class ImpactLog : public EventList {
 protected:
  void SetUp() override {
    EventList::SetUp();
    step_iteration_state().NEVMAX = 10;
  }
  std::array<std::int32_t, 30> events_{};
  const std::array<std::int32_t, 3> melex_{101, 102, 103};
};

TEST_F(ImpactLog, LogsImpactAndDetachAtTheirTimesWithinTheTolerance) {
  struct Case {
    const char* what;
    int element;      // internal number, negative before the impact
    double t_impact;  // real 1
    double t_detach;  // real 2
    bool logged;
    int code;
  };
  const double time = 2.0;
  const Case cases[] = {
      {"impact time equal within 1e-7 relative", -2, time * (1 + 1e-7), 9.0, true, 15},
      {"impact time off by 1e-5 relative", -2, time * (1 + 1e-5), 9.0, false, 0},
      {"detach time equal", 3, 0.5, time, true, 16},
      {"detach time of an element not yet hit", -3, 0.5, time, false, 0},
      {"no element", 0, time, time, false, 0},
  };
  for (const Case& c : cases) {
    const std::int32_t msirec[1] = {c.element};
    const double tsirec[4] = {c.t_impact, c.t_detach, 0.0, 0.0};
    int nev = 1, ierr = 0;
    events_.fill(0);
    Si_Log_Event(msirec, tsirec, 1, 1, nev, events_.data(), melex_.data(), time, 4,
                 kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0) << c.what;
    EXPECT_EQ(nev, c.logged ? 2 : 1) << c.what;
    if (c.logged) {
      EXPECT_EQ(events_[3], melex_[std::abs(c.element) - 1]) << c.what;
      EXPECT_EQ(events_[4], 4) << c.what;
      EXPECT_EQ(events_[5], c.code) << c.what;
    }
  }
}

TEST_F(ImpactLog, FailingAppendIsReported) {
  step_iteration_state().NEVMAX = 1;
  const std::int32_t msirec[1] = {-1};
  const double tsirec[2] = {1.0, 5.0};
  int nev = 1, ierr = 0;
  Si_Log_Event(msirec, tsirec, 1, 1, nev, events_.data(), melex_.data(), 1.0, 2, kUnitTerminalOut,
               ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(nev, 1);
  EXPECT_NE(printed().find("*** ERROR IN Si_Log_Event ***"), std::string::npos);
}

// The log as the step set-up runs it: records found through the work array,
// events appended to MEVENT with the room the list was booked with.
class ImpactLogOfTheModel : public ElementModel {
 protected:
  void TearDown() override {
    step_iteration_state() = StepIterationState{};
    ElementModel::TearDown();
  }
};

TEST_F(ImpactLogOfTheModel, AppendsTheImpactsDueAtTheTime) {
  build({{15, 0, {1, 2}}, {15, 0, {2, 3}}}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1,
        {{"NSI", 1}, {"MXSIREC", 2}, {"MXSIRCPR", 3}});
  put("NSIREC", 2);
  step_iteration_state().NEVMAX = event_list_room(iw());
  EXPECT_EQ(step_iteration_state().NEVMAX, 8);  // four events per element
  ints("MSIREC")[0] = -2;
  ints("MSIREC")[1] = 1;
  double* t = reals("TSIREC");
  t[0] = 1.5, t[1] = 9.0;  // element 2 hit at 1.5
  t[3] = 0.5, t[4] = 1.5;  // element 1 detached at 1.5
  int nev = 0, ierr = 0;
  Event_Si(iw(), rw(), nev, 1.5, kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  ASSERT_EQ(nev, 2);
  const std::int32_t* e = ints("MEVENT");
  EXPECT_EQ(std::vector<std::int32_t>(e, e + 6), (std::vector<std::int32_t>{102, 4, 15, 101, 4, 16}));

  // Without impacts nothing is looked up or appended.
  put("NSI", 0);
  Event_Si(iw(), rw(), nev, 1.5, kLpu, ierr);
  EXPECT_EQ(nev, 2);
  EXPECT_EQ(ierr, 0);
}

}  // namespace
}  // namespace zanto
