// Member-end eccentricities of a joint coordinate system: which point each
// end's offset moves, when an entry is cleared, and a member that does not
// run from the joint's nodes.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "joints/chord_end_eccentricities.h"
#include "support/print_file.h"

namespace zanto {
namespace {

using P3 = std::array<double, 3>;

// Element 1 runs 10 -> 20, element 2 runs 20 -> 10; each end may carry an
// entry of ECC: record 1 offsets (1, 2, 3), record 2 offsets (10, 20, 30).
struct Member {
  std::vector<std::int32_t> mnpc{10, 20, 20, 10}, mpmnpc{1, 3, 5};
  std::vector<std::int32_t> melecc{0, 0, 0, 0};
  std::vector<double> ecc = {1, 2, 3, 0, 0, 0, 0, 0, 0, 10, 20, 30, 0, 0, 0, 0, 0, 0};
};

TEST(ChordEndEccentricities, OffsetsGoToThePointOfTheirNode) {
  struct Case {
    const char* what;
    int element, node1, node2;
    std::array<std::int32_t, 2> entries;  // the element's two MELECC entries
    P3 p1, p2;
  };
  // Points start at 0; node1/node2 name which points the nodes own.
  const Case cases[] = {
      {"first end at node 1", 1, 10, 20, {1, 0}, {1, 2, 3}, {0, 0, 0}},
      {"second end at node 2", 1, 10, 20, {0, 2}, {0, 0, 0}, {10, 20, 30}},
      {"both ends, the sign ignored", 1, 10, 20, {-1, -2}, {1, 2, 3}, {10, 20, 30}},
      {"member reversed against the nodes", 1, 20, 10, {1, 2}, {10, 20, 30}, {1, 2, 3}},
      {"element running 20 -> 10", 2, 10, 20, {1, 2}, {10, 20, 30}, {1, 2, 3}},
      {"no entries", 1, 10, 20, {0, 0}, {0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    Member m;
    m.melecc[2 * (c.element - 1)] = c.entries[0];
    m.melecc[2 * (c.element - 1) + 1] = c.entries[1];
    P3 p1{}, p2{};
    int ierr = 0;
    CHCKEC(c.element, c.node1, c.node2, p1.data(), p2.data(), m.mnpc.data(), m.mpmnpc.data(),
           m.melecc.data(), m.ecc.data(), 0, 0, 0, 0, ierr);
    EXPECT_EQ(ierr, 0) << c.what;
    EXPECT_EQ(p1, c.p1) << c.what;
    EXPECT_EQ(p2, c.p2) << c.what;
  }
}

TEST(ChordEndEccentricities, OnlyTheEndAtTheGivenNodeIsClearedAndNeverAtTraceMinus99) {
  struct Case {
    int flag, trace, node;
    std::vector<std::int32_t> melecc_after;
  };
  const Case cases[] = {
      {1, 0, 10, {0, 2, 0, 0}},    // the end at node 10 loses its entry
      {1, 0, 20, {1, 0, 0, 0}},    // the end at node 20
      {1, -99, 10, {1, 2, 0, 0}},  // trace -99 keeps every entry
      {0, 0, 10, {1, 2, 0, 0}},    // flag 0 keeps them
      {1, 0, 30, {1, 2, 0, 0}},    // a node at neither end
  };
  for (const Case& c : cases) {
    Member m;
    m.melecc = {1, 2, 0, 0};
    P3 p1{}, p2{};
    int ierr = 0;
    CHCKEC(1, 10, 20, p1.data(), p2.data(), m.mnpc.data(), m.mpmnpc.data(), m.melecc.data(),
           m.ecc.data(), c.node, c.flag, c.trace, 0, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(m.melecc, c.melecc_after) << "flag " << c.flag << " trace " << c.trace;
    // The offsets are added whether or not the entries are cleared.
    EXPECT_EQ(p1, (P3{1, 2, 3}));
    EXPECT_EQ(p2, (P3{10, 20, 30}));
  }
}

TEST(ChordEndEccentricities, MemberNotStartingAtEitherNodeFails) {
  TemporaryPrintFile print("chckec");
  Member m;
  m.melecc = {1, 2, 0, 0};
  P3 p1{}, p2{};
  int ierr = 0;
  CHCKEC(1, 30, 20, p1.data(), p2.data(), m.mnpc.data(), m.mpmnpc.data(), m.melecc.data(),
         m.ecc.data(), 30, 1, 0, kUnitPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print.text(),
            "*** ERROR IN CHCKEC ***\nACUAL ELEMENT HAS ILLEGAL NODE NUMBERS\n"
            "     ELEMENT NO. =          1\n     NODE 1      =         30\n"
            "     NODE 2      =         20\n");
  EXPECT_EQ(p1, (P3{}));
  EXPECT_EQ(m.melecc, (std::vector<std::int32_t>{1, 2, 0, 0}));
}

}  // namespace
}  // namespace zanto
