// The summary of restricted hinges after the last step.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/units.h"
#include "print/end_of_run_reports.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using HingeSummary = TerminalTest;

TEST_F(HingeSummary, RestrictedElementsInListOrder) {
  // Three elements; the list after them: count 3, elements 3, 0 (skipped), 1.
  std::vector<std::int32_t> mhinlim = {0, 0, 0, 3, 3, 0, 1};
  std::vector<std::int32_t> melhin = {1, 0, 0, 0, 0, 0, 0, 2, 4};
  std::vector<std::int32_t> melex = {101, 102, 1003};
  int ierr = 0;
  PRIHLS(2, 3, melhin.data(), nullptr, mhinlim.data(), melex.data(), kUnitTerminalOut, ierr);
  const std::string ind(15, ' ');
  EXPECT_EQ(printed(),
            "\n\n\n" + ind + "--------------------------------------------------------\n" + ind +
                "----     H i n g e     L i m i t a t i o n s        ----\n" + ind +
                "----             S u m m a r y                      ----\n" + ind +
                "----                  o f                           ----\n" + ind +
                "----     R e s t r i c t e d   H i n g e s          ----\n" + ind +
                "--------------------------------------------------------\n\n" +
                std::string(20, ' ') + " Element        Hing1       Hing2      HingMid  \n" + ind +
                "        1003           0           2           4\n" + ind +
                "         101           1           0           0\n");
  EXPECT_EQ(ierr, 0);

  mhinlim[3] = 0;  // no restricted element: nothing
  PRIHLS(2, 3, melhin.data(), nullptr, mhinlim.data(), melex.data(), kUnitTerminalOut, ierr);
  EXPECT_EQ(printed(), "");
}

}  // namespace
}  // namespace zanto
