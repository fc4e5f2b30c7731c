// A current given at stations: the value at a point from its four nearest
// stations, and the element lookup by node and place.
#include "loads/waves/station_current.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "support/terminal_capture.h"

namespace zanto {
namespace {

class StationCurrent : public TerminalTest {};

int station_count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST_F(StationCurrent, InverseDistanceMeanOfTheFourNearest) {
  // Records of four reals (x, y, value, unused). Five stations at distance 1
  // from the origin and one far away.
  const double stations[] = {1, 0, 10, 0,  0, 1, 20, 0,  -1, 0, 30, 0,
                             0, -1, 40, 0, 0.6, 0.8, 50, 0, 9, 9, 99, 0};
  int ierr = 0;
  double v = 0.0;
  // Equal distances: the first four in table order, equal weights.
  Curr_Near4(0.0, 0.0, v, stations, 4, 6, 6, ierr);
  EXPECT_DOUBLE_EQ(v, 25.0);
  // A point on a station takes its value alone.
  Curr_Near4(0.6, 0.8, v, stations, 4, 6, 6, ierr);
  EXPECT_DOUBLE_EQ(v, 50.0);
  // (2, 0): distances 1 (10), sqrt5 (20), 3 (30), sqrt5 (40), 1.612 (50),
  // far (99). The four nearest are stations 1, 2, 4, 5.
  const double d[4] = {1.0, std::sqrt(5.0), std::sqrt(5.0), std::sqrt(1.96 + 0.64)};
  const double val[4] = {10, 20, 40, 50};
  double sw = 0.0, s = 0.0;
  for (int k = 0; k < 4; ++k) sw += 1.0 / d[k], s += val[k] / d[k];
  Curr_Near4(2.0, 0.0, v, stations, 4, 6, 6, ierr);
  EXPECT_NEAR(v, s / sw, 1e-12);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
}

TEST_F(StationCurrent, OneStationKeepsItsShareAndReportsTheEmptySlots) {
  const double station[] = {3, 4, 8};
  double v = 0.0;
  int ierr = 0;
  // Distance 5; the three empty slots keep the distance 1e20.
  Curr_Near4(0.0, 0.0, v, station, 3, 1, 6, ierr);
  const double share = (1.0 / 5.0) / (1.0 / 5.0 + 3.0 / 1e20);
  EXPECT_DOUBLE_EQ(v, 8.0 * share);
  EXPECT_EQ(station_count(printed(), " Imin : "), 3);
}

TEST_F(StationCurrent, ElementByNodeAndPlace) {
  // Elements: 1 type 15 (1-2), 2 type 24 (2-3-4-5), 3 type 15 (3-2).
  const std::int32_t mnpc[] = {1, 2, 2, 3, 4, 5, 3, 2}, mpmnpc[] = {1, 3, 7, 9};
  const std::int32_t types[] = {15, 24, 15};
  int ierr = 0;
  EXPECT_EQ(Elm_FindVal(2, 2, mnpc, mpmnpc, 3, types, 15, 6, ierr), 1);
  EXPECT_EQ(Elm_FindVal(2, 1, mnpc, mpmnpc, 3, types, 15, 6, ierr), 0);
  EXPECT_EQ(Elm_FindVal(2, 1, mnpc, mpmnpc, 3, types, 24, 6, ierr), 2);
  EXPECT_EQ(Elm_FindVal(3, 1, mnpc, mpmnpc, 3, types, 15, 6, ierr), 3);
  EXPECT_EQ(ierr, 0);
}

}  // namespace
}  // namespace zanto
