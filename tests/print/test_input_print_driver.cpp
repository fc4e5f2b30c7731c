// The input print driver on the portal example: the control and structure
// decks read into the input-record store, the control parameters and the
// sizing pass run over them, the model arrays booked by NEWMAN and the
// element types filled as the input processing leaves them; then PRIINP.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "base/step_state.h"
#include "data/named_array_register.h"
#include "input/control_parameters.h"
#include "print/input_print.h"
#include "setup/model_array_allocation.h"
#include "setup/sizing_pass.h"
#include "support/portal_input_print.h"

namespace zanto {
namespace {

using PortalInputPrint = PortalInputPrintDeck;

TEST_F(PortalInputPrint, AnalysisParameterBlockMatchesTheStoredPrintAtLevelsZeroAndOne) {
  const std::string golden = portal_input_print_file(std::string(ZANTO_FIXTURES) + "/print/portal_parameters.txt");
  for (int level : {0, 1}) {
    int ierr = -5;
    const std::string out = print(level, ierr);
    EXPECT_EQ(ierr, 0) << out;
    ASSERT_GE(out.size(), golden.size()) << out;
    EXPECT_EQ(out.substr(0, golden.size()), golden) << "level " << level;
  }
}

TEST_F(PortalInputPrint, FindsEveryArrayItLooksUpOnAModelBookedByNewman) {
  int ierr = -5;
  print(1, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(terminal(), "");
}

TEST_F(PortalInputPrint, SectionsFollowInTheirOrderUpToTheLoadSums) {
  // Level 1: the model, then the materials, then the load sums; the
  // numbering tables and the solution data only from level 5.
  const std::vector<std::string> level1 = {
      "N O D A L    P O I N T    D A T A", "O V E R T U R N I N G    M O M E N T",
      "E L E M E N T     D A T A", "L O C A L    C O O R D I N A T E",
      "G E O M E T R Y    P A R A M E T E R S", "M A T E R I A L    P A R A M E T E R S",
      "H A R D E N I N G    P A R A M E T E R S", "G L O B A L   L O A D   S U M"};
  const std::vector<std::string> level5_only = {"N P     L O C A T I O N",
                                                "N P     C O N N E C T I V I T Y",
                                                "S O L U T I O N   D A T A"};
  int ierr = -5;
  std::string out = print(0, ierr);
  EXPECT_EQ(ierr, 0);
  for (const std::string& h : level1) EXPECT_EQ(out.find(h), std::string::npos) << h;
  out = print(1, ierr);
  EXPECT_EQ(ierr, 0);
  std::size_t at = 0;
  for (const std::string& h : level1) {
    const std::size_t next = out.find(h, at);
    ASSERT_NE(next, std::string::npos) << h << "\n" << out;
    at = next;
  }
  for (const std::string& h : level5_only) EXPECT_EQ(out.find(h), std::string::npos) << h;
  out = print(5, ierr);
  EXPECT_EQ(ierr, 0);
  for (const std::string& h : level5_only) EXPECT_NE(out.find(h), std::string::npos) << h;
  // The solution data close the input print.
  EXPECT_GT(out.find("S O L U T I O N   D A T A"), out.find("G L O B A L   L O A D   S U M"));
}

}  // namespace
}  // namespace zanto
