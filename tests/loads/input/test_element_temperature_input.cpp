// Element temperatures per load case (ELEMTEMP).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "loads/input/element_temperature_input.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

// Elements 21, 22, 23 of materials 1, 2, 1 (identifiers 5 and 6); room for
// two load cases; MXTPEL 4.
class ElementTemperatures : public SizingDeck {
 protected:
  static constexpr int kNel = 3, kTp = 4;
  const std::vector<std::int32_t> melex = {21, 22, 23};
  const std::vector<std::int32_t> melmat = {1, 2, 1};
  const std::vector<std::int32_t> mexmat = {5, 6};
  std::vector<std::int32_t> mexloa;
  std::vector<double> tempi;

  int run(const std::string& deck, int add = 1) {
    start_up();
    read(deck);
    mexloa = {0, 0};
    tempi.assign(2 * kNel * kTp, 0.0);
    int ierr = 0;
    Pro_ElemTemp(rwa(), first(), last(), 2, kNel, kTp, melex.data(), mexloa.data(), tempi.data(),
                 0, add, melmat.data(), mexmat.data(), 2, kPrint, ierr);
    return ierr;
  }
  std::vector<double> temps(int k, int e) {
    auto b = tempi.begin() + ((k - 1) * kNel + (e - 1)) * kTp;
    return std::vector<double>(b, b + kTp);
  }
};

TEST_F(ElementTemperatures, SelectionsAndAccumulation) {
  ASSERT_EQ(run("ELEMTEMP 8 1 1 2 3 22\nELEMTEMP 8 1 10 20 30 22\n"
                "ELEMTEMP 9 1 5 5 5 -1002 5\nELEMTEMP 9 1 1 1 1 -1002\n"),
            0)
      << print_file();
  EXPECT_EQ(mexloa, (std::vector<std::int32_t>{8, 9}));
  EXPECT_EQ(temps(1, 2), (std::vector<double>{11, 22, 33, 0}));
  EXPECT_EQ(temps(1, 1), (std::vector<double>{0, 0, 0, 0}));
  EXPECT_EQ(temps(2, 1), (std::vector<double>{6, 6, 6, 0}));
  EXPECT_EQ(temps(2, 2), (std::vector<double>{1, 1, 1, 0}));
  EXPECT_EQ(temps(2, 3), (std::vector<double>{6, 6, 6, 0}));
  // Without adding (a NOADDLOA record) the last record holds.
  ASSERT_EQ(run("ELEMTEMP 8 1 1 2 3\nELEMTEMP 8 1 10 20 30 22\n", 0), 0);
  EXPECT_EQ(temps(1, 2), (std::vector<double>{10, 20, 30, 0}));
  EXPECT_EQ(temps(1, 3), (std::vector<double>{1, 2, 3, 0}));
}

TEST_F(ElementTemperatures, RefusedRecords) {
  struct Case {
    std::string deck, line;
  };
  const Case cases[] = {
      {"ELEMTEMP 8 1 1 2\n", "   Too few parameters given      :          4"},
      {"ELEMTEMP 0 1 1 2 3\n", "   Illegal Loadcase ID number :          0"},
      {"ELEMTEMP 8 2 1 2 3\n", "   Illegal Load Type for LC   :          8"},
      {"ELEMTEMP 8 1 1 2 3 -1002 0\n", "   Illegal Material ID number :          0"},
      {"ELEMTEMP 8 1 1 2 3 -1002 7\n", "   Nonexisting  Material ID number :          7"},
      {"ELEMTEMP 8 1 1 2 3 -5\n", "   Illegal Element ID number :         -5"},
      {"ELEMTEMP 8 1 1 2 3 24\n", "   Nonexisting  Element ID number :         24"},
      // No room for a third load case.
      {"ELEMTEMP 8 1 1 2 3\nELEMTEMP 9 1 1 2 3\nELEMTEMP 10 1 1 2 3\n",
       "   Illegal Loadcase ID number :         10"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.deck), -1) << c.deck;
    EXPECT_EQ(print_file(), "\n  *** ERROR IN Pro_ElemTemp ***\n\n\n"
                            "   Error during read of *ELEMTEMP*  input: \n" +
                                c.line + "\n" + deck_last_line(c.deck))
        << c.deck;
  }
}

}  // namespace
}  // namespace zanto
