// External to internal numbers and back: first match, untouched zeros, the
// stop at the first unknown number, and orientation references that search
// the node transformations for spring types and the unit vectors otherwise.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/number_conversion.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using IV = std::vector<std::int32_t>;

TEST(NumberConversion, ExtintFirstMatchAndStop) {
  const IV ext = {7, 3, 7};
  IV list = {7, 0, 3, -2};
  int ival = 0, ipos = 99, ierr = 0;
  EXTINT(4, 3, list.data(), ext.data(), ival, ipos, -1, ierr);
  EXPECT_EQ(list, (IV{1, 0, 2, -2}));
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(ipos, 99);
  EXPECT_EQ(ival, 3);
  IV bad = {3, 7, 9, 3, 7};
  EXTINT(5, 3, bad.data(), ext.data(), ival, ipos, -1, ierr);
  EXPECT_EQ(bad, (IV{2, 1, 9, 3, 7}));
  EXPECT_EQ(ival, 9);
  EXPECT_EQ(ipos, 3);
  EXPECT_EQ(ierr, -1);
  IV none;
  EXTINT(0, 3, none.data(), ext.data(), ival, ipos, -1, ierr);
  EXPECT_EQ(ierr, -1);
}

class Trax2i : public TerminalTest {};

TEST_F(Trax2i, SpringsSearchTransformations) {
  const IV mexloc = {4, 5}, mextra = {5, 9};
  const IV meltyp = {15, 18, 49};
  IV melloc = {5, 5, -12};
  int ierr = 0;
  TRAX2I(3, 2, 2, melloc.data(), mexloc.data(), meltyp.data(), mextra.data(), 6, ierr);
  EXPECT_EQ(melloc, (IV{2, 1, -12}));
  EXPECT_EQ(ierr, 0);
  IV missing = {0, 9};
  const IV types = {15, 15};
  TRAX2I(2, 2, 2, missing.data(), mexloc.data(), types.data(), mextra.data(), 6, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(),
            " ***     Error in TRAX2I       ***\n"
            " External Local Coor not found :          9\n"
            " Element Type                  :         15\n");
}

TEST(NumberConversion, InternalToExternal) {
  const IV ext = {10, 20, 30};
  IV list = {3, 0, 1, -1};
  LSTI2X(4, list.data(), ext.data());
  EXPECT_EQ(list, (IV{30, 0, 10, 0}));
}

}  // namespace
}  // namespace zanto
