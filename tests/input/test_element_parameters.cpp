// Auxiliary element parameters: defaults, ELMPAR records and the
// calibration switch.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "input/element_parameters.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

// Elements 1..5 (external 11..15): beams 11 and 12 (material 7, geometry
// 3), spring 13 of type 496, springs 14 and 15 of type 498 (material 8,
// geometry 4).
class ElementParameters : public SizingDeck {
 protected:
  const std::int32_t melex[5] = {11, 12, 13, 14, 15};
  const std::int32_t meltyp[5] = {15, 15, 496, 498, 498};
  const std::int32_t melmat[5] = {1, 1, 2, 2, 2};
  const std::int32_t mexmat[2] = {7, 8};
  const std::int32_t melgeo[5] = {1, 1, 2, 2, 2};
  const std::int32_t mexgeo[2] = {3, 4};
  int mx = 10;
  I aux;
  R taux;
  int calib = -1;

  int run(const std::string& deck, int ibendent = 2) {
    start_up();
    read(deck);
    aux.assign(static_cast<std::size_t>(mx * 5), -7);
    taux.assign(static_cast<std::size_t>(mx * 5), -7.0);
    I scratch(5, 0);
    int ierr = 0;
    pro_elmpar(rwa(), first(), last(), scratch.data(), 5, 2, 2, 0, melgeo, mexgeo, melmat,
               mexmat, melex, meltyp, nullptr, nullptr, nullptr, nullptr, mx, aux.data(),
               taux.data(), ibendent, calib, kPrint, ierr);
    return ierr;
  }
  I column(int e, int words = 6) {
    return I(aux.begin() + mx * (e - 1), aux.begin() + mx * (e - 1) + words);
  }
  R tcolumn(int e, int words = 6) {
    return R(taux.begin() + mx * (e - 1), taux.begin() + mx * (e - 1) + words);
  }
};

TEST_F(ElementParameters, DefaultsWithoutRecords) {
  ASSERT_EQ(run(""), 0);
  EXPECT_EQ(column(1), (I{4, 11, 2, 0, 0, 0}));
  EXPECT_EQ(column(2), (I{4, 12, 2, 0, 0, 0}));
  EXPECT_EQ(column(3), (I{4, 13, 0, 0, 0, 0}));
  EXPECT_EQ(column(4), (I{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(tcolumn(1), (R{0, 0, 0, 1.0, 0, 0}));
  EXPECT_EQ(tcolumn(3), (R{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(aux[static_cast<std::size_t>(mx * 5 - 1)], 0);  // every word of every column cleared
  EXPECT_EQ(calib, 0);
}

TEST_F(ElementParameters, RecordsSetKeysAndKeyedValues) {
  struct Case {
    const char* deck;
    int element;
    I words;
    R values;
    int calib;
  };
  const Case cases[] = {
      // The calibration key for all elements: every beam uses 0.95.
      {"ELMPAR 4 19902 4\n", 2, {4, 12, 2, 19902, 0, 0}, {0, 0, 0, 0.95, 0, 0}, 1},
      // The dent option by external element number, by material.
      {"ELMPAR 3 7 1 12\n", 2, {4, 12, 7, 0, 0, 0}, {0, 0, 0, 1.0, 0, 0}, 0},
      {"ELMPAR 3 7 2 7\n", 1, {4, 11, 7, 0, 0, 0}, {0, 0, 0, 1.0, 0, 0}, 0},
      // A key on a spring without defaults raises its highest word in use.
      {"ELMPAR 3 5 1 14\n", 4, {3, 0, 5, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 0},
      // Keyed values: the first pair at word 3, a new key behind, a repeated
      // key replaces its value.
      {"ELMPAR 100 21 0.5 1 14\nELMPAR 100 22 0.25 3 4\nELMPAR 100 21 0.75 1 14\n",
       4, {4, 0, 21, 22, 0, 0}, {0, 0, 0.75, 0.25, 0, 0}, 0},
      // Keyed values on elements not of type 498 store nothing.
      {"ELMPAR 100 21 0.5 1 12 13\n", 3, {4, 13, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 0},
      // Parameters 5..MxAuxElm are checked and store nothing.
      {"ELMPAR 7 1 1 11\n", 1, {4, 11, 2, 0, 0, 0}, {0, 0, 0, 1.0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(run(c.deck), 0) << c.deck << print_file();
    EXPECT_EQ(column(c.element), c.words) << c.deck;
    const R got = tcolumn(c.element);
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i], c.values[i], 1e-12) << c.deck << " word " << i + 1;
    }
    EXPECT_EQ(calib, c.calib) << c.deck;
  }
  // The calibration factor replaces a factor given before.
  ASSERT_EQ(run("ELMPAR 4 19902 1 11\n"), 0);
  EXPECT_EQ(tcolumn(1)[3], 0.95);
  EXPECT_EQ(tcolumn(2)[3], 1.0);
}

TEST_F(ElementParameters, RefusedRecords) {
  const std::string head = "*** ERROR IN pro_elmpar    ***\n";
  const std::string star = "   Error during read of *ELMPAR  *  input: \n";
  const std::string quoted = "   Error during read of \"ELMPAR\" input \n";
  struct Case {
    const char* deck;
    std::string lines;
  };
  const Case cases[] = {
      {"ELMPAR 4 1\n", head + star + "   Too few parameters given      :          2\n"},
      {"ELMPAR 2 1 4\n", head + quoted + "   Illegal Paramater Type                :          2\n"},
      {"ELMPAR 11 1 4\n", head + quoted + "   Illegal Paramater Type                :         11\n"},
      // A keyed value without its list type.
      {"ELMPAR 100 21 0.5\n", head + star + "   Too few parameters given      :          3\n"},
      {"ELMPAR 3 1 6 11\n", head + quoted + "   Illegal ID List Type                  :          6\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.deck), -1) << c.deck;
    EXPECT_EQ(print_file(), c.lines + "      in line       1 of file deck.fem\n") << c.deck;
  }
  // An element that does not exist: the list conversion reports it with
  // the line of the identifier (a continuation line here), then the head.
  EXPECT_EQ(run("ELMPAR 3 1 1 11\n       99\n"), -1);
  const std::string text = print_file();
  EXPECT_NE(text.find("99"), std::string::npos) << text;
  const std::string place = "      in line       2 of file deck.fem\n";
  const std::string tail = place + "\n  *** ERROR IN Pro_IDs2Elm  ***\n" + head;
  ASSERT_GE(text.size(), tail.size()) << text;
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
  // A material that does not exist, on the keyword's line.
  EXPECT_EQ(run("ELMPAR 3 1 2 77\n"), -1);
  EXPECT_NE(print_file().find("77\n      in line       1 of file deck.fem\n"), std::string::npos)
      << print_file();
}

TEST_F(ElementParameters, KeyedValuesBeyondTheColumnAreRefused) {
  mx = 4;  // room for two keys (words 3 and 4)
  EXPECT_EQ(run("ELMPAR 100 1 0.1 1 14\nELMPAR 100 2 0.2 1 14\nELMPAR 100 1 0.3 1 14\n"), 0);
  EXPECT_EQ(column(4, 4), (I{4, 0, 1, 2}));
  EXPECT_NEAR(tcolumn(4, 4)[2], 0.3, 1e-12);
  EXPECT_NEAR(tcolumn(4, 4)[3], 0.2, 1e-12);
  EXPECT_EQ(run("ELMPAR 100 1 0.1 1 14\nELMPAR 100 2 0.2 1 14\nELMPAR 100 3 0.3 1 14\n"), -1);
  EXPECT_EQ(print_file(), "*** ERROR IN pro_elmpar    ***\n"
                          "   Error during read of \"ELMPAR\" input \n"
                          "   Too many keys for element             :         14\n"
                          "      in line       3 of file deck.fem\n");
  EXPECT_EQ(column(4, 4), (I{4, 0, 1, 2}));
  EXPECT_EQ(column(5, 4), (I{0, 0, 0, 0}));
}

}  // namespace
}  // namespace zanto
