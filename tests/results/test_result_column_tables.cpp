// The pointer list and heading table of the element result columns.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "results/result_column_tables.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;

TEST(ResultColumnTables, PointerListOfTheColumnGroups) {
  struct Case {
    const char* what;
    I counts;  // shell columns, then rotor, damper, control, ice, extra
    int nelres;
    I mperes;
    int status;
  };
  const Case cases[] = {
      {"no special kinds", {23, 0, 0, 0, 0, 0}, 23, {1, 24, 24, 24, 24, 24, 24}, 0},
      {"no columns", {0, 0, 0, 0, 0, 0}, 0, {1, 1, 1, 1, 1, 1, 1}, 0},
      {"rotor blades and dampers", {5, 1, 2, 0, 0, 0}, 48, {1, 6, 43, 49, 49, 49, 49}, 0},
      {"every kind", {0, 1, 1, 1, 1, 1}, 57, {1, 1, 38, 44, 50, 57, 58}, 0},
      {"column count other than the sizing pass's", {5, 0, 1, 0, 0, 0}, 5, {}, -1},
  };
  for (const Case& c : cases) {
    I mperes(8, -1);
    int ierr = 0;
    Mk_MpEres(mperes.data(), 7, c.counts.data(), c.nelres, 0, ierr);
    EXPECT_EQ(ierr, c.status) << c.what;
    if (c.status == 0) {
      EXPECT_EQ(I(mperes.begin(), mperes.begin() + 7), c.mperes) << c.what;
      EXPECT_EQ(mperes[7], -1) << c.what;
    }
  }
  // Fewer than six kinds of room fails before anything is written.
  I mperes(6, -1);
  const I counts = {0, 0, 0, 0, 0, 0};
  int ierr = 0;
  Mk_MpEres(mperes.data(), 5, counts.data(), 0, 0, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(mperes, I(6, -1));
}

TEST(ResultColumnTables, HeadingTableWithoutColumns) {
  I melres(1, -1), iceres(40, 9);
  const I mperes = {1, 1, 1, 1, 1, 1, 1};
  int ierr = 0;
  Mk_ICERES(melres.data(), 0, iceres.data(), mperes.data(), 6, 6, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(iceres, I(40, 9));  // no column, nothing cleared beyond it
  // Columns need their headings, not available in this build.
  TerminalCapture terminal;
  const I one = {1, 2, 2, 2, 2, 2, 2};
  Mk_ICERES(melres.data(), 1, iceres.data(), one.data(), 6, 6, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(iceres, I(40, 0));
  EXPECT_NE(terminal.take().find("Mk_ICERES is not available in this build"), std::string::npos);
  ierr = 0;
  Mk_ICERES(melres.data(), 0, iceres.data(), mperes.data(), 5, 6, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(terminal.take(), " * ERROR   IN ROUTINE Mk_ICERES *\n");
}

}  // namespace
}  // namespace zanto
