// Test support for the drivers that follow the sizing: the portal frame decks
// of tests/fixtures/input_processing read into the input-record store, sized
// and booked as the main routine leaves them before the model input
// processing.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "input/control_parameters.h"
#include "setup/model_array_allocation.h"
#include "setup/sizing_pass.h"
#include "support/sizing_deck.h"

namespace zanto {

class PortalInputDeck : public SizingDeck {
 protected:
  // Reads the control deck and the structure text into the store and sizes
  // and books the model, as the main routine does before INPPRO.
  void prepare(const std::string& structure, const std::string& control = portal("control")) {
    start_up();
    // The read-in store in the upper part of the work array, as the main
    // routine places it, so that the model arrays do not cover it.
    start_ = next_ = (kWords / 2 / 100) * 90;
    mem_[static_cast<std::size_t>(start_ - 1)] = 0.0;
    mem_[static_cast<std::size_t>(start_)] = 0.0;
    int irest2 = 0, irest1 = 0, ierr = 0;
    std::vector<double> surfplot(kSurfacePlotValues, 0.0);
    std::vector<std::string> heading(4, std::string(72, ' '));
    for (const std::string& text : {control, structure}) {
      read(text);
      CTRPAR(nocc(), first(), rwa(), surfplot.data(), mstru(), last(), irest2, irest1, heading, "",
             ierr);
      ASSERT_EQ(ierr, 0) << print_file();
    }
    // The secondary data set in XWL, as the main routine makes it.
    std::int32_t xwl = 0, nerr = 0;
    ARPOIN(iwa(), "XWL", xwl, kPrint, nerr);
    INIXWL(iwa() + 2 * (xwl - 1), rwa() + (xwl - 1), 100000, kPrint, ierr);
    ASSERT_EQ(nerr + ierr, 0);
    std::int32_t icgres = 0;
    ARBOOK(iwa(), "ICGRES", icgres, 40, "STRU", "IN", kPrint, nerr);
    PROPAR(nocc(), first(), last(), mstru(), iwa(), rwa(), store_start(), ierr);
    ASSERT_EQ(ierr, 0) << print_file();
    NEWMAN(iwa(), rwa(), nocc(), 1, nerr);
    ASSERT_EQ(nerr, 0) << print_file();
    print_file();
  }

  // The text of the portal deck's control or structure file.
  static std::string portal(const std::string& part) {
    std::ifstream in(std::string(ZANTO_FIXTURES) + "/input_processing/portal_" + part + ".fem",
                     std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

}  // namespace zanto
