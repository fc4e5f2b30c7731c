// Wind parameters per geometry (WINDPAR records).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/named_array_register.h"
#include "input/model_input_stages.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using R = std::vector<double>;

// Geometries 1..2 (external 5, 6); 13 values per geometry.
class WindParameters : public SizingDeck {
 protected:
  static constexpr int kMxwipr = 13;
  int run(const std::string& deck) {
    start_up();
    set_param("NGE", 2);
    set_param("MXWIPR", kMxwipr);
    std::int32_t e = 0, at = 0;
    ARBOOK(iwa(), "MEXGEO", at, 2, "STRU", "IN", kPrint, e);
    iwa()[at - 1] = 5;
    iwa()[at] = 6;
    ARBOOK(iwa(), "WINPAR", at, 2 * kMxwipr, "STRU", "RE", kPrint, e);
    for (int k = 0; k < 2 * kMxwipr; ++k) rwa()[at - 1 + k] = 7.0;
    EXPECT_EQ(e, 0);
    // The input records go behind the arrays just booked.
    start_ = DMSINF(iwa(), 4) / 2 + 2;
    next_ = start_;
    read(deck);
    int ierr = 0;
    PROWIP(iwa(), rwa(), first(), last(), kPrint, ierr);
    return ierr;
  }
  R column(int j) {
    std::int32_t e = 0;
    const double* w = real_array_at(iwa(), rwa(), "WINPAR", kPrint, e);
    return R(w + kMxwipr * (j - 1), w + kMxwipr * j);
  }
};

TEST_F(WindParameters, ValuesAfterTheGeometryId) {
  // Kind 3 with counts 2, 0, 1, 0: 8 + 6 values; kind 11 and a negative
  // kind are stored without the point check; a later record overwrites.
  struct Case {
    const char* deck;
    R geo5, geo6;
  } const cases[] = {
      {"WINDPAR 6 3 2 0 1 0 0.5 0.25 1 2 3 4 5 6\n", R(kMxwipr, 0.0),
       {3, 2, 0, 1, 0, 0.5, 0.25, 1, 2, 3, 4, 5, 6}},
      {"WINDPAR 5 11 1 1 1 1 1 1\nWINDPAR 5 -1 2 2 2 2 2 2 2\n",
       {-1, 2, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0}, R(kMxwipr, 0.0)},
      // MXWIPR + 1 values fill the column.
      {"WINDPAR 5 12 1 2 3 4 5 6 7 8 9 10 11 12\n", {12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
       R(kMxwipr, 0.0)},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(run(c.deck), 0) << c.deck << print_file();
    EXPECT_EQ(column(1), c.geo5) << c.deck;
    EXPECT_EQ(column(2), c.geo6) << c.deck;
  }
  EXPECT_EQ(print_file(), "");
}

TEST_F(WindParameters, Errors) {
  const std::string head = "\n*** ERROR IN PROWIP ***\n\n\n   Error during read of *WINDPAR *  input: \n";
  const std::string inconsistent =
      "\n*** ERROR IN PROWIP ***\n\n\n   Error during read of *WINDPAR *  input:    \n"
      "   Number of Points Specified inconsistent\n"
      "   with number of data given              \n"
      "   Occured for  geometry number  :          6\n"
      "      in line       1 of file deck.fem\n";
  const std::string line1 = "      in line       1 of file deck.fem\n";
  struct Case {
    const char* deck;
    std::string report;
  } const cases[] = {
      {"WINDPAR 6 3 0 0 0 0 0\n", head + "   Too few parameters given      :          7\n"
                                         "   For geometry ID               :          6\n" +
                                         line1},
      {"WINDPAR 6 12 1 2 3 4 5 6 7 8 9 10 11 12 13\n",
       head + "   Too many parameters given     :         15\n"
              "   For geometry ID               :          6\n" +
                                         line1},
      {"WINDPAR 9 3 0 0 0 0 0 0\n", head + "   Illegal geometry ID number    :          9\n" + line1},
      {"WINDPAR 0 3 0 0 0 0 0 0\n", head + "   Illegal geometry ID number    :          0\n" + line1},
      {"WINDPAR 6 3 2 0 1 0 0.5 0.6 1 2 3 4 5\n", inconsistent},
      {"WINDPAR 6 0 1 0 1 0 0.5 0.6 1 2 3 4 5\n", inconsistent},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.deck), -1) << c.deck;
    EXPECT_EQ(print_file(), c.report) << c.deck;
  }
}

}  // namespace
}  // namespace zanto
