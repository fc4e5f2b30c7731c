// Weld lines through the model input processing: the WELDLINE records of a
// structure deck mark the weld elements, put their weld edge first and find
// the element behind each of them.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "setup/model_input_processing.h"
#include "support/portal_input_deck.h"

namespace zanto {
namespace {

using IV = std::vector<std::int32_t>;

class WeldLineProcessing : public PortalInputDeck {
 protected:
  void TearDown() override {
    reset_input_processors();
    PortalInputDeck::TearDown();
  }
  static std::string junction() {
    std::ifstream in(std::string(ZANTO_FIXTURES) + "/weld_lines/junction_structure.fem",
                     std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  IV ints(std::string_view name, int n) {
    std::int32_t e = 0;
    const std::int32_t* p = int_array_at(iwa(), name, 0, e);
    return p == nullptr ? IV{} : IV(p, p + n);
  }
};

// The shell elements of the deck are not processed in full by this build;
// the run is stopped at the step after the weld lines (the element table of
// the connectivity copy), where the weld-line data are complete.
TEST_F(WeldLineProcessing, JunctionDeckGetsItsWeldElementsAndElementsBehind) {
  prepare(junction());
  input_processors().MKELNP = [](const std::int32_t*, const std::int32_t*, int, int, int,
                                 std::int32_t*, std::int32_t*, const std::int32_t*,
                                 const std::int32_t*, int, int& ierr) { ierr = -1; };
  int flag = -99;
  INPPRO(iwa(), rwa(), first(), last(), nocc(), store_start(), flag);
  ASSERT_EQ(flag, 1);
  const std::string printed = print_file();
  EXPECT_EQ(printed.find("ERROR IN MOD_40"), std::string::npos) << printed;
  // Elements in reading order: three beams, then the plates 11-14 and the
  // triangle 15; the three plates at the weld line are weld elements.
  EXPECT_EQ(ints("MELWELD", 8), (IV{0, 0, 0, 1, 1, 1, 0, 0}));
  // Nodes 11, 12, 17, 18 are internal 5, 6, 11, 12. Plate 13 (17, 18, 12,
  // 11) now starts with its weld edge 12-11; plates 11 and 12 already did.
  const IV mnpc = ints("MNPC", 6 + 4 * 4 + 3);
  EXPECT_EQ(IV(mnpc.begin() + 6, mnpc.begin() + 18), (IV{5, 6, 9, 10, 6, 5, 7, 8, 6, 5, 11, 12}));
  // Behind plate 11 lies plate 14 (element 7), behind plate 13 the triangle
  // (element 8); nothing lies behind plate 12.
  EXPECT_EQ(ints("MPMWLELM", 9), (IV{1, 1, 1, 1, 2, 2, 3, 3, 3}));
  EXPECT_EQ(ints("MWLELM", 2), (IV{7, 8}));
}

}  // namespace
}  // namespace zanto
