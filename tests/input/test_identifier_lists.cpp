#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "input/identifier_lists.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

// Six elements, external identifiers 11..16.
//   materials  7 (internal 1): elements 1 3 6;   2 (internal 2): 2 4 5
//   geometries 30 (1): 3 5;   10 (2): 4;   20 (3): 1 2 6
//   groups     1: id 7 {2 5};   2: id 8 {6 5};   3: id 7 again {4 2}
//              (elements 1 and 3 belong to no group)
struct Model {
  int nel = 6, nge = 3, nma = 2, nelgrp = 3;
  I melex{11, 12, 13, 14, 15, 16};
  I mexmat{7, 2};
  I melmat{1, 2, 1, 2, 2, 1};
  I mexgeo{30, 10, 20};
  I melgeo{3, 3, 1, 2, 1, 3};
  I mmgrup{7, 1, 8, 2, 7, 3};  // defining records: identifier, then one value
  I mpmgrp{1, 3, 5};
  I mpmegr{1, 3, 5, 7};
  I megr{2, 5, 6, 5, 4, 2};
};

class IdentifierLists : public TerminalTest {
 protected:

  // Runs Pro_IDs2Elm with the identifiers at position 3 of a real view
  // (positions 1 and 2 hold a record head that must not be read as ids).
  void convert(int type, const R& ids, int room, std::string_view context = "HINGES") {
    R rwa{99.0, static_cast<double>(ids.size())};
    rwa.insert(rwa.end(), ids.begin(), ids.end());
    rwa.push_back(-77.0);  // the value after the list is not one of its ids
    list_.assign(static_cast<std::size_t>(room) + 1, -5);  // one guard word past the room
    count_ = -9;
    ierr_ = 0;
    Pro_IDs2Elm(rwa.data(), type, 3, static_cast<int>(ids.size()), context, m_.nel, m_.nge,
                m_.nma, m_.nelgrp, m_.melgeo.data(), m_.mexgeo.data(), m_.melmat.data(),
                m_.mexmat.data(), m_.melex.data(), m_.mpmegr.data(), m_.megr.data(),
                m_.mpmgrp.data(), m_.mmgrup.data(),
                std::span<std::int32_t>(list_.data(), static_cast<std::size_t>(room)), count_,
                kUnitTerminalOut, ierr_);
    EXPECT_EQ(list_.back(), -5) << "written past the room given";
  }
  I result() const { return count_ < 0 ? I{} : I(list_.begin(), list_.begin() + count_); }

  Model m_;
  I list_;
  int count_ = 0, ierr_ = 0;
};

// An integer right-aligned in 10 columns.
std::string i10(long long v) {
  std::string s = std::to_string(v);
  return std::string(10 - s.size(), ' ') + s;
}

// The report of a converter followed by the dispatcher's heading.
std::string converter_report(const std::string& routine, const std::string& record,
                             const std::string& detail) {
  return "\n  *** ERROR IN " + routine + " ***\n\n\n   Error during read of *" + record +
         "*  input: \n   " + detail + "\n\n  *** ERROR IN Pro_IDs2Elm  ***\n";
}

TEST_F(IdentifierLists, EachListTypeOnTheModel) {
  struct Case {
    int type;
    R ids;
    I expected;
  } const cases[] = {
      {1, {15, 13}, {5, 3}},
      {1, {14.6, 11.4, 14.5}, {5, 1, 5}},  // nearest integer, halves away; repeats kept
      {1, {}, {1, 2, 3, 4, 5, 6}},
      {2, {2}, {2, 4, 5}},
      {2, {2, 7}, {2, 4, 5, 1, 3, 6}},     // material by material, elements ascending
      {2, {2, 2}, {2, 4, 5, 2, 4, 5}},     // given twice: its elements twice
      {2, {}, {1, 2, 3, 4, 5, 6}},
      {3, {20, 10}, {1, 2, 6, 4}},
      {3, {30, 30}, {3, 5, 3, 5}},
      {3, {}, {1, 2, 3, 4, 5, 6}},
      {5, {7}, {4, 2}},                    // the last group with identifier 7
      {5, {7, 7}, {4, 2}},                 // a group given twice: once
      {5, {8, 7}, {6, 5, 4, 2}},           // element 5 once
      {5, {}, {2, 5, 6, 4}},               // union of all groups; 1 and 3 left out
      {4, {999, -3}, {1, 2, 3, 4, 5, 6}},  // the identifiers are not read
      {4, {}, {1, 2, 3, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    convert(c.type, c.ids, 12);
    EXPECT_EQ(result(), c.expected) << "type " << c.type << " first id "
                                  << (c.ids.empty() ? 0.0 : c.ids[0]);
    EXPECT_EQ(ierr_, 0);
    EXPECT_EQ(printed(), "");
  }
}

TEST_F(IdentifierLists, NonexistentIdentifierEndsTheConversion) {
  const double big = 4294967301.0;  // 2^32 + 5: must not wrap round to identifier 5
  struct Case {
    int type;
    R ids;
    I kept;  // appended before the failing identifier
    std::string routine, detail;
  } const cases[] = {
      {1, {12, 17, 11}, {2}, "Pro_Elm2ElmNo", "Nonexistent Element     ID    :         17"},
      {1, {0.4}, {}, "Pro_Elm2ElmNo", "Nonexistent Element     ID    :          0"},
      {1, {-11}, {}, "Pro_Elm2ElmNo", "Nonexistent Element     ID    :        -11"},
      {1, {big}, {}, "Pro_Elm2ElmNo", "Nonexistent Element     ID    : 4294967301"},
      {2, {7, 3}, {1, 3, 6}, "Pro_Mat2ElmNo", "Nonexistent Material    ID    :          3"},
      {3, {10, -20}, {4}, "Pro_Geo2ElmNo", "Nonexistent geometry ID         :        -20"},
      {5, {8, 1}, {6, 5}, "Pro_Grup2ElmNo", "Nonexistent Grup ID             :          1"},
      {5, {0}, {}, "Pro_Grup2ElmNo", "Nonexistent Grup ID             :          0"},
  };
  for (const Case& c : cases) {
    convert(c.type, c.ids, 12, "ELEMTEMPERATURE");
    EXPECT_EQ(ierr_, -1) << c.routine;
    EXPECT_EQ(result(), c.kept) << c.routine;
    EXPECT_EQ(printed(), converter_report(c.routine, "ELEMTEMP", c.detail));
  }
  // A short record name is blank-padded to 8 characters.
  convert(1, {3}, 12, "HINGES");
  EXPECT_EQ(printed(), converter_report("Pro_Elm2ElmNo", "HINGES  ",
                                        "Nonexistent Element     ID    :          3"));
}

TEST_F(IdentifierLists, IllegalListTypeLeavesTheListAlone) {
  for (int type : {0, 6, -1}) {
    convert(type, {11}, 4, "ELEMENT OUTPUT");
    EXPECT_EQ(ierr_, -1);
    EXPECT_EQ(count_, -9);
    EXPECT_EQ(list_, I({-5, -5, -5, -5, -5}));
    EXPECT_EQ(printed(), "\n  *** ERROR IN Pro_IDs2Elm  ***\n\n\n"
                         "   Error during read of \"ELEMENT OUTPUT\" input\n"
                         "   Illegal ID List Type                  : " +
                             i10(type) + "\n");
  }
}

TEST_F(IdentifierLists, NoGroupsGiveAnEmptyListWithoutMessage) {
  m_.nelgrp = 0;
  for (const R& ids : {R{}, R{7}, R{123}}) {
    convert(5, ids, 6);
    EXPECT_EQ(count_, 0);
    EXPECT_EQ(ierr_, 0);
    EXPECT_EQ(printed(), "");
  }
}

// The caller's room bounds the list: what does not fit is refused.
TEST_F(IdentifierLists, ListNeverGrowsPastTheRoomGiven) {
  struct Case {
    int type;
    R ids;
    int room;
    I kept;
    std::string routine;
  } const cases[] = {
      {2, {2, 2}, 6, {2, 4, 5, 2, 4, 5}, ""},  // exactly enough room
      {2, {2, 2}, 4, {2, 4, 5, 2}, "Pro_Mat2ElmNo"},
      {3, {}, 4, {1, 2, 3, 4}, "Pro_Geo2ElmNo"},
      {1, {11, 12, 13, 14, 15}, 4, {1, 2, 3, 4}, "Pro_Elm2ElmNo"},
      {1, {}, 4, {1, 2, 3, 4}, "Pro_Elm2ElmNo"},
      {5, {8, 7, 8}, 4, {6, 5, 4, 2}, ""},     // repeats are not appended
      {5, {}, 3, {2, 5, 6}, "Pro_Grup2ElmNo"},
  };
  for (const Case& c : cases) {
    convert(c.type, c.ids, c.room, "LIST");
    EXPECT_EQ(result(), c.kept) << c.type;
    EXPECT_EQ(ierr_, c.routine.empty() ? 0 : -1) << c.type;
    const std::string room_line = "Element list full, room for   : " + i10(c.room);
    EXPECT_EQ(printed(),
              c.routine.empty() ? "" : converter_report(c.routine, "LIST    ", room_line));
  }
  // All elements into too small a list.
  convert(4, {}, 5, "LIST");
  EXPECT_EQ(ierr_, -1);
  EXPECT_EQ(result(), I({1, 2, 3, 4, 5}));
  EXPECT_EQ(printed(), "\n  *** ERROR IN Pro_IDs2Elm  ***\n\n\n"
                       "   Error during read of \"LIST\" input\n"
                       "   Element list full, room for           :          5\n");
}

TEST_F(IdentifierLists, ConvertersCalledDirectlyReportOnlyTheirOwnLines) {
  const R ids{14, 99};
  I list(4, 0);
  int count = -1, ierr = 0;
  Pro_Elm2ElmNo(ids.data(), 2, "ELEMTEMPERATURE", m_.melex.data(), m_.nel, count, list,
                kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(list[0], 4);
  EXPECT_EQ(printed(), "\n  *** ERROR IN Pro_Elm2ElmNo ***\n\n\n"
                       "   Error during read of *ELEMTEMP*  input: \n"
                       "   Nonexistent Element     ID    :         99\n");
  // Success leaves the status as it was.
  ierr = -3;
  Pro_Mat2ElmNo(ids.data(), 0, "X", m_.mexmat.data(), m_.melmat.data(), m_.nma, 3, count, list,
                kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -3);
  EXPECT_EQ(count, 3);
}

TEST_F(IdentifierLists, NumoccChecksOccurrences) {
  I ids{10, 20, 10};
  int ierr = 5;
  NUMOCC(ids.data(), 3, 1, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -2);
  EXPECT_EQ(ids, I({10, 20, 10}));
  auto block = [](int id, int at, int h, int allowed) {
    return "     ERROR IN *NUMOCC* \n ID is defined more than once \n ID                     :" +
           i10(id) + "\n First location of ID   :" + i10(at) +
           "\n Number of identical IDs:" + i10(h) + "\n Legal number of same ID:" + i10(allowed) +
           "\n";
  };
  EXPECT_EQ(printed(), block(10, 1, 2, 1) + block(10, 3, 2, 1));

  // Allowed 2: every entry of another count is reported.
  ids = {4, 4, 5};
  NUMOCC(ids.data(), 3, 2, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), block(5, 3, 1, 2));

  ids = {1, 2, 3};
  ierr = -7;
  NUMOCC(ids.data(), 3, 1, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
}

TEST_F(IdentifierLists, NumoccRenumbersDuplicates) {
  struct Case {
    I ids, after;
    std::string lines;
  } const cases[] = {
      {{10, 20, 10, 10}, {10, 20, 1001, 1002},
       " Doubly Def. ID:        10 New ID Generated:      1001\n"
       " Doubly Def. ID:        10 New ID Generated:      1002\n"},
      {{5000, 7, 5000}, {5000, 7, 10001},
       " Doubly Def. ID:      5000 New ID Generated:     10001\n"},
      // Renumbered value by value, in the order of their first occurrence.
      {{3, 4, 3, 4, 3}, {3, 4, 1001, 1003, 1002},
       " Doubly Def. ID:         3 New ID Generated:      1001\n"
       " Doubly Def. ID:         3 New ID Generated:      1002\n"
       " Doubly Def. ID:         4 New ID Generated:      1003\n"},
      // The largest magnitude counts, whatever its sign.
      {{-20000, 6, 6}, {-20000, 6, 100001},
       " Doubly Def. ID:         6 New ID Generated:    100001\n"},
      {{123456789, 12, 12}, {123456789, 12, 123456790},
       " Doubly Def. ID:        12 New ID Generated: 123456790\n"},
      {{1, 2, 3}, {1, 2, 3}, ""},
  };
  for (const Case& c : cases) {
    I ids = c.ids;
    int ierr = -4;
    NUMOCC(ids.data(), static_cast<int>(ids.size()), -1, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(ids, c.after);
    EXPECT_EQ(printed(), c.lines);
  }
}

TEST(IdentifierBase, NewIdentifiersLieAboveTheOldOnes) {
  struct Case {
    int v, expected;
  } const cases[] = {
      {-5, 1000},       {0, 1000},           {7, 1000},
      {999, 1000},      {1000, 10000},       {5000, 10000},
      {99999, 100000},  {12345678, 100000000}, {99999999, 100000000},
      {123456789, 123456789}, {std::numeric_limits<std::int32_t>::max(), 2147483647},
  };
  for (const Case& c : cases) EXPECT_EQ(IDBASE(c.v, 9, 4), c.expected) << c.v;
}

}  // namespace
}  // namespace zanto
