// Pile discretisation: the material and geometry override tables of a pile
// and the element groups of a pile line.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/units.h"
#include "soil/pile_discretisation.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

TEST(PileDiscretisation, OverrideTableGivesTheFirstTripleHoldingTheDepth) {
  // Depths downwards from the mudline: (top, bottom, ID).
  const std::vector<double> table = {-5.0,  -10.0, 7.0,  -8.0, -20.0, 8.4,
                                     -30.0, -40.0, 9.6,  0.0,  0.0,   11.0,
                                     -50.0, -60.0, 12.0};
  struct Case {
    double depth;
    int n, want;
  };
  const Case cases[] = {
      {-5.0, 5, 7},    // on the top of the first
      {-9.0, 5, 7},    // overlap: the first triple wins
      {-12.0, 5, 8},   // rounded ID
      {-20.0, 5, 8},   // on the bottom
      {-35.0, 5, 10},  // 9.6 rounds to 10
      {-25.0, 5, 0},   // in no triple
      {-55.0, 5, 0},   // behind the end triple
      {-35.0, 2, 0},   // not among the first n
      {-2.0, 5, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(PILTAB(c.depth, table.data(), c.n), c.want) << c.depth;
}

// Group 1 exists with two members; elements 3 to 7 are a pile line.
struct PileGroups {
  int nelgrp = 1, ierr = 0;
  std::vector<std::int32_t> meltyp = {15, 15, 15, 48, 15, 49, 15};
  std::vector<std::int32_t> mpmegr = {1, 3, 0, 0}, megr = std::vector<std::int32_t>(12, 0);
  std::vector<std::int32_t> icegr = std::vector<std::int32_t>(3 * 40, -1);
  void run(int line, int pile, int nlines, int mxicegpr = 40) {
    PILS14(line, 3, 7, pile, meltyp.data(), nelgrp, mpmegr.data(), megr.data(), icegr.data(),
           mxicegpr, nlines, kUnitTerminalOut, ierr);
  }
  std::string name(int g, int mxicegpr = 40) const {
    std::string s;
    for (int k = 0; k < mxicegpr; ++k) s += static_cast<char>(icegr[(g - 1) * mxicegpr + k]);
    return s;
  }
};

TEST(PileDiscretisation, LineElementsInABeamAndASoilGroup) {
  struct Case {
    int line, pile, nlines;
    const char *beams, *soil;
  };
  const Case cases[] = {
      {1, 1234, 1, "Pile     1234", "Soil along Pile     1234"},
      {3, 77, 4, "Pipe no  3 of pile group      77", "Soil along pipe  3 of pile group      77"},
  };
  for (const Case& c : cases) {
    PileGroups p;
    p.run(c.line, c.pile, c.nlines);
    ASSERT_EQ(p.ierr, 0);
    EXPECT_EQ(p.nelgrp, 3);
    EXPECT_EQ(p.mpmegr, (std::vector<std::int32_t>{1, 3, 6, 8}));
    EXPECT_EQ(std::vector<std::int32_t>(p.megr.begin() + 2, p.megr.begin() + 7),
              (std::vector<std::int32_t>{3, 5, 7, 4, 6}));
    EXPECT_EQ(p.name(2), std::string(c.beams) + std::string(40 - std::string(c.beams).size(), ' '));
    EXPECT_EQ(p.name(3), std::string(c.soil) + std::string(40 - std::string(c.soil).size(), ' '));
  }
}

TEST(PileDiscretisation, GroupNameThatDoesNotFitFails) {
  TerminalCapture out;
  PileGroups p;
  p.run(1, 1234, 1, 20);  // "Soil along Pile     1234" has 24 characters
  EXPECT_EQ(p.ierr, -1);
  EXPECT_EQ(p.nelgrp, 2);
  EXPECT_EQ(out.take(), " *** ERROR   IN ROUTINE PILS14 *\n");
}

}  // namespace
}  // namespace zanto
