// Load-case numbering by first appearance in the input-record store.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "input/load_case_numbering.h"
#include "base/views.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using LoadCaseNumbering = SizingDeck;

TEST_F(LoadCaseNumbering, LoadCasesAreNumberedInOrderOfFirstAppearance) {
  struct Case {
    const char* deck;
    std::vector<std::int32_t> before, after;
  };
  const Case cases[] = {
      {"BELPRESS 8 1.0\nWINDDATA 3 1\nNODELOAD 9 1 1\nBELTEMP 8 1 2\nBIMPACT 5 1\n",
       {0, 0, 0, 0, 0},
       {8, 3, 5, 0, 0}},
      {"WINDDATA 3 1\nBELPRESS 8 1.0\n", {0, 0, 0, 0, 0}, {3, 8, 0, 0, 0}},
      {"DRAGLOAD -99901 1\nDRAGLOAD -5 1\nSURFIMP 2 5 1\nSURFIMP 1 6 1\n",
       {0, 0, 0, 0, 0},
       {-5, 6, 0, 0, 0}},
      {"CURRENT 0 1\nBELPRESS 4 1.0\nELEMTEMP 2 1\n", {4, 7, 0, 0, 0}, {4, 7, 2, 0, 0}},
  };
  for (const Case& c : cases) {
    start_up();
    read(c.deck);
    std::vector<std::int32_t> mexloa = c.before;
    int ierr = 0;
    ZanLoa_MEX(rwa(), store_start(), mexloa.data(), 5, kPrint, ierr);
    EXPECT_EQ(ierr, 0) << c.deck;
    EXPECT_EQ(mexloa, c.after) << c.deck;
  }
}

TEST_F(LoadCaseNumbering, OneLoadCaseBeyondTheCountIsRefused) {
  read("BELPRESS 1 1.0\nBELPRESS 2 1.0\nBELPRESS 3 1.0\n");
  std::vector<std::int32_t> mexloa(2, 0);
  int ierr = 0;
  ZanLoa_MEX(rwa(), store_start(), mexloa.data(), 2, kPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(mexloa, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(print_file(), "*** ERROR IN ZanLoa_MEX ***\n");
}

}  // namespace
}  // namespace zanto
