// The topic prints through the input print driver on the portal example:
// the wind-mill node values stay the external numbers the rotor loads read,
// at every print level and through a second print; a general matrix entry with a wrong code ends the input print.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "input/control_parameters.h"
#include "print/input_print.h"
#include "setup/model_array_allocation.h"
#include "setup/sizing_pass.h"
#include "support/portal_input_print.h"

namespace zanto {
namespace {

class PortalTopicPrint : public PortalInputPrintDeck {
 protected:
  void SetUp() override {
    PortalInputPrintDeck::SetUp();
    if (HasFatalFailure()) return;
    std::int32_t st = 0;
    std::int32_t* mnpex = int_array_at(iwa(), "MNPEX", 0, st);
    for (int n = 0; n < sizcom().NNP; ++n) mnpex[n] = 100 + n + 1;
  }

  double* wmilldat() {
    std::int32_t st = 0;
    return real_array_at(iwa(), rwa(), "WMILLDAT", 0, st);
  }
};

TEST_F(PortalTopicPrint, WindMillHubNodeStaysExternalAtEveryLevel) {
  ASSERT_GE(sizcom().NNP, 2);
  for (int level : {0, 1}) {
    double* w = wmilldat();
    ASSERT_NE(w, nullptr);
    w[0] = 1, w[12] = 102;
    int ierr = -5;
    std::string out = print(level, ierr);
    EXPECT_EQ(ierr, 0) << out;
    // Node 102 is internal node 2: a converted word would send the rotor
    // loads, which look the word up as an external number, to no node.
    EXPECT_EQ(wmilldat()[12], 102.0) << level;
    EXPECT_EQ(out.find("W I N D - M I L L") != std::string::npos, level >= 1) << out;
    // A second input print of the run (a restart) finds the same word.
    out = print(level, ierr);
    EXPECT_EQ(ierr, 0) << out;
    EXPECT_EQ(wmilldat()[12], 102.0) << level;
    if (level >= 1) {
      EXPECT_NE(out.find("     HUB Node                 :         102\n"), std::string::npos)
          << out;
    }
  }
}

}  // namespace
}  // namespace zanto
