// External pressure on elements, sea data, and the gravity definition check.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/named_parameters.h"
#include "input/pressure_gravity_input.h"
#include "base/views.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using PressureGravity = SizingDeck;

TEST_F(PressureGravity, ExternalPressureFlagsAndSeaData) {
  struct Case {
    const char* deck;
    std::vector<std::int32_t> flags;
    std::vector<double> sea;
  };
  const double none = sp(-9.9e19);
  const std::vector<double> defaults = {none, none, 1025.0, sp(9.81)};
  const Case cases[] = {
      {"", {0, 0, 0}, defaults},
      {"EXTPRES\n", {1, 1, 1}, defaults},
      {"EXTPRES -987\n", {-1, -1, -1}, defaults},
      {"EXTPRES 5 7\n", {1, 0, 1}, defaults},
      {"EXTPRES 5\nEXTPRES -987\nEXTPRES 7\n", {-1, -1, 1}, defaults},
      {"SURFLEV 0.0\n", {0, 0, 0}, {0.0, none, 1025.0, sp(9.81)}},
      {"SURFLEV 0 -100 1025 -9.81\n", {0, 0, 0}, {0.0, -100.0, 1025.0, 9.81}},
      {"SURFLEV 5 -1 1000\nSURFLEV 3\n", {0, 0, 0}, {3.0, none, 1000.0, sp(9.81)}},
  };
  const std::int32_t melex[3] = {5, 6, 7};
  for (const Case& c : cases) {
    start_up();
    read(c.deck);
    std::vector<std::int32_t> flags(3, 9);
    std::vector<double> sea(4, 0.0);
    int ierr = 0;
    PROEPR(rwa(), first(), last(), 3, melex, flags.data(), sea.data(), kPrint, ierr);
    EXPECT_EQ(ierr, 0) << c.deck << print_file();
    EXPECT_EQ(flags, c.flags) << c.deck;
    EXPECT_EQ(sea, c.sea) << c.deck;
  }
}

TEST_F(PressureGravity, RefusedPressureInput) {
  struct Case {
    const char* deck;
    std::string lines;
  };
  const std::string ext = "   Error during read of \"EXTPRES \" input \n";
  const std::string surf = "   Error during read of \"SURFLEV  \" input \n";
  // The refusal ends with the line of the refused record.
  const auto at = [](int line) {
    return "      in line" + std::string(8 - std::to_string(line).size(), ' ') +
           std::to_string(line) + " of file deck.fem\n";
  };
  const Case cases[] = {
      {"EXTPRES 999\n", ext + "   Illegal external element number       :        999\n" + at(1)},
      {"EXTPRES 5\nEXTPRES 5 6 7 5\n",
       ext + "   Too many elements specified           :          4\n" + at(2)},
      {"SURFLEV 0.0 10.0\n",
       surf + "   Illegal HISURF / LOSURF                 :  0.000E+00 1.000E+01\n" + at(1)},
      {"SURFLEV 0 -1 -5\n", surf + "   Illegal DENSIT                        : -5.000E+00\n" + at(1)},
      {"SURFLEV 0 -1\nSURFLEV 0 -1 5 0\n",
       surf + "   Illegal accelleration of gravity      :  0.000E+00\n" + at(2)},
  };
  const std::int32_t melex[3] = {5, 6, 7};
  for (const Case& c : cases) {
    start_up();
    read(c.deck);
    std::vector<std::int32_t> flags(3);
    std::vector<double> sea(4);
    int ierr = 0;
    PROEPR(rwa(), first(), last(), 3, melex, flags.data(), sea.data(), kPrint, ierr);
    EXPECT_EQ(ierr, -1) << c.deck;
    EXPECT_EQ(print_file(), "*** ERROR IN PROEPR ***\n" + c.lines) << c.deck;
  }
}

TEST_F(PressureGravity, GravityBoundToAHistoryKeepsTheAccelerationUnset) {
  struct Case {
    const char* deck;
    std::vector<std::int32_t> loahst;
    int defined;
    bool acc_written;
  };
  const Case cases[] = {
      {"", {}, 0, true},
      {"GRAVITY 3 0 0 -9.81\n", {1, 1}, 0, true},
      {"GRAVITY 3 0 0 -9.81\n", {1, 1, 3, 1}, 1, false},
      {"BGRAV 4 0 0 -9.81\n", {4, 2}, 1, false},
  };
  for (const Case& c : cases) {
    start_up();
    read(c.deck);
    int err = 0;
    PTTSTR(mstru(), "GravAcc", 1.5, 0, err);
    int ierr = 0;
    Chk_GravAcc(rwa(), first(), last(), c.loahst.data(),
                static_cast<int>(c.loahst.size() / 2), mstru(), kPrint, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(param("iGravDef"), c.defined) << c.deck;
    EXPECT_FLOAT_EQ(static_cast<float>(GTTSTR(mstru(), "GravAcc", 0, err)),
                    c.acc_written ? -9.81f : 1.5f)
        << c.deck;
  }
}

}  // namespace
}  // namespace zanto
