// Test support for the input print on the bundled portal example: the
// control and structure decks read into the input-record store, the control
// parameters and the sizing pass run over them, the model arrays booked by
// NEWMAN and the element types filled as the input processing leaves them;
// print() runs PRIINP at a given input print level.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "data/named_array_register.h"
#include "input/control_parameters.h"
#include "print/input_print.h"
#include "setup/model_array_allocation.h"
#include "setup/sizing_pass.h"
#include "support/sizing_deck.h"
#include "support/test_paths.h"

namespace zanto {

// The whole content of a file.
inline std::string portal_input_print_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class PortalInputPrintDeck : public SizingDeck {
 protected:
  void SetUp() override {
    SizingDeck::SetUp();
    const std::string ex = ZANTO_EXAMPLES;
    read(portal_input_print_file(ex + "/portal_control.fem"));
    int irest2 = 0, irest1 = 0, ierr = 0;
    std::vector<double> surfplot(kSurfacePlotValues, 0.0);
    std::vector<std::string> heading(4, std::string(72, ' '));
    CTRPAR(nocc(), first(), rwa(), surfplot.data(), mstru(), last(), irest2, irest1, heading,
           "", ierr);
    ASSERT_EQ(ierr, 0) << print_file();
    read(portal_input_print_file(ex + "/portal_structure.fem"));
    CTRPAR(nocc(), first(), rwa(), surfplot.data(), mstru(), last(), irest2, irest1, heading,
           "", ierr);
    ASSERT_EQ(ierr, 0) << print_file();
    PROPAR(nocc(), first(), last(), mstru(), iwa(), rwa(), store_start(), ierr);
    ASSERT_EQ(ierr, 0) << print_file();
    std::int32_t nerr = 0;
    NEWMAN(iwa(), rwa(), nocc(), 11, nerr);
    ASSERT_EQ(nerr, 0) << print_file();
    // What the input processing leaves for the three beams.
    std::int32_t st = 0;
    std::int32_t* meltyp = int_array_at(iwa(), "MELTYP", 0, st);
    for (int e = 0; e < sizcom().NEL; ++e) meltyp[e] = 15;
    sizcom().NMA = 1;
    sizcom().NGE = 2;
    title_ = {heading[0], heading[1], heading[2]};
    print_file();
  }

  // The print of PRIINP at the input print level given; its status in ierr.
  std::string print(int level, int& ierr) {
    sizcom().IPRIN1 = level;
    PRIINP(iwa(), rwa(), kPrint, 23, 0, 0, title_, nocc(), ierr);
    return print_file();
  }

  std::vector<std::string> title_;
};

}  // namespace zanto
