// The topic prints through the input print driver on the portal example:
// the wind-mill node values become internal numbers at every print level,
// once; a general matrix entry with a wrong code ends the input print.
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
#include "support/sizing_deck.h"

namespace zanto {
namespace {

std::string topic_print_file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class PortalTopicPrint : public SizingDeck {
 protected:
  void SetUp() override {
    SizingDeck::SetUp();
    const std::string ex = ZANTO_EXAMPLES;
    read(topic_print_file_text(ex + "/portal_control.fem"));
    int irest2 = 0, irest1 = 0, ierr = 0;
    std::vector<double> surfplot(kSurfacePlotValues, 0.0);
    std::vector<std::string> heading(4, std::string(72, ' '));
    CTRPAR(nocc(), first(), rwa(), surfplot.data(), mstru(), last(), irest2, irest1, heading,
           "", ierr);
    ASSERT_EQ(ierr, 0) << print_file();
    read(topic_print_file_text(ex + "/portal_structure.fem"));
    CTRPAR(nocc(), first(), rwa(), surfplot.data(), mstru(), last(), irest2, irest1, heading,
           "", ierr);
    ASSERT_EQ(ierr, 0) << print_file();
    PROPAR(nocc(), first(), last(), mstru(), iwa(), rwa(), store_start(), ierr);
    ASSERT_EQ(ierr, 0) << print_file();
    std::int32_t nerr = 0;
    NEWMAN(iwa(), rwa(), nocc(), 11, nerr);
    ASSERT_EQ(nerr, 0) << print_file();
    std::int32_t st = 0;
    std::int32_t* meltyp = int_array_at(iwa(), "MELTYP", 0, st);
    for (int e = 0; e < sizcom().NEL; ++e) meltyp[e] = 15;
    std::int32_t* mnpex = int_array_at(iwa(), "MNPEX", 0, st);
    for (int n = 0; n < sizcom().NNP; ++n) mnpex[n] = 100 + n + 1;
    sizcom().NMA = 1;
    sizcom().NGE = 2;
    title_ = {heading[0], heading[1], heading[2]};
    print_file();
  }

  std::string print(int level, int& ierr) {
    sizcom().IPRIN1 = level;
    PRIINP(iwa(), rwa(), kPrint, 23, 0, 0, title_, nocc(), ierr);
    return print_file();
  }

  double* wmilldat() {
    std::int32_t st = 0;
    return real_array_at(iwa(), rwa(), "WMILLDAT", 0, st);
  }

  std::vector<std::string> title_;
};

TEST_F(PortalTopicPrint, WindMillHubNodeBecomesInternalAtEveryLevelOnce) {
  ASSERT_GE(sizcom().NNP, 2);
  for (int level : {0, 1}) {
    double* w = wmilldat();
    ASSERT_NE(w, nullptr);
    w[0] = 1, w[12] = 102;
    int ierr = -5;
    std::string out = print(level, ierr);
    EXPECT_EQ(ierr, 0) << out;
    EXPECT_EQ(wmilldat()[12], 2.0) << level;
    EXPECT_EQ(out.find("W I N D - M I L L") != std::string::npos, level >= 1) << out;
    // A second input print of the run (a restart) does not convert again.
    out = print(level, ierr);
    EXPECT_EQ(ierr, 0) << out;
    EXPECT_EQ(wmilldat()[12], 2.0) << level;
    if (level >= 1) {
      EXPECT_NE(out.find("     HUB Node                 :         102\n"), std::string::npos)
          << out;
    }
    int pst = 0;
    PTSTRU(mstru(), "iWMilInt", 0, 0, pst);
  }
}

}  // namespace
}  // namespace zanto
