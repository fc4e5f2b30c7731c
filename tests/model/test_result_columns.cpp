// Column counts of the optional element results and the member result count.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/result_columns.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using ResultColumns = SizingDeck;

using ColumnRoutine = void (*)(std::int32_t*, const std::int32_t*, std::string_view, int&, int,
                               int&);

struct Routine {
  const char* name;
  ColumnRoutine fn;
  int columns;
};
// The third value is the column count the routine must report for "SIZE". The name doubles as the
// text expected in the error message, so it has to match the routine's own spelling.
const Routine kRoutines[] = {
    {"DMP_2001", DMP_2001, 6}, {"ICEres_Zan", ICEres_Zan, 1}, {"LOA_2001", LOA_2001, 37},
    {"CTR_2001", CTR_2001, 6}, {"LOA_3002", LOA_3002, 7},
};

TEST_F(ResultColumns, SizeGivesTheColumnCountOfEachKind) {
  for (const Routine& r : kRoutines) {
    // Starting at -1 shows that the routine really stored a count. The null pointers show that a
    // size query needs no record or result array.
    int count = -1, ierr = 0;
    r.fn(nullptr, nullptr, "SIZE", count, kPrint, ierr);
    EXPECT_EQ(count, r.columns) << r.name;
    EXPECT_EQ(ierr, 0) << r.name;
  }
  EXPECT_EQ(print_file(), "");
}

TEST_F(ResultColumns, OtherOptionsAreRefused) {
  for (const Routine& r : kRoutines) {
    // "SI" is too short, "size" has the wrong case and "CLEAR" is another word.
    for (const char* option : {"SI", "size", "CLEAR"}) {
      int count = -1, ierr = 0;
      r.fn(nullptr, nullptr, option, count, kPrint, ierr);
      EXPECT_EQ(count, -1) << r.name << " " << option;
      EXPECT_EQ(ierr, -1) << r.name << " " << option;
      // The exact match holds on every pass only because print_file() hands back just the text
      // added since the last call.
      EXPECT_EQ(print_file(), std::string("*** ERROR IN ") + r.name + " ***\n");
    }
  }
  // The option is taken over its first three characters.
  int count = 0, ierr = 0;
  DMP_2001(nullptr, nullptr, "SIZEXXXX", count, kPrint, ierr);
  EXPECT_EQ(count, 6);
  EXPECT_EQ(ierr, 0);
}

TEST_F(ResultColumns, MemberColumnsCountTheRecordsOfOptionOneAndKindFive) {
  // Only the first two records count, giving 3 + 4 = 7. A record's extra columns are the values
  // after its third.
  read(
      "MEMBER 1 2 5 11 12 13\n"     // 3 extra columns
      "MEMBER 1 1 5 11 12 13 14\n"  // 4
      "MEMBER 1 2 4 11 12 13\n"     // third value not 5
      "MEMBER 2 2 5 11 12 13\n"     // first value not 1
      "MEMBER 1 2 5\n"              // none
      "NODE 1 0.0 0.0 0.0\n");
  int ierr = 0;
  EXPECT_EQ(Cnt_Member(rwa(), store_start(), kPrint, ierr), 7);
  EXPECT_EQ(ierr, 0);

  // Start afresh so that the earlier MEMBER records are gone and the count can fall to 0.
  start_up();
  read("NODE 1 0.0 0.0 0.0\n");
  EXPECT_EQ(Cnt_Member(rwa(), store_start(), kPrint, ierr), 0);
  EXPECT_EQ(ierr, 0);
}

TEST_F(ResultColumns, AStoreRecordWithoutKeywordFailsTheMemberCount) {
  read("MEMBER 1 2 5 11 12 13\nNODE 1 0.0 0.0 0.0\n");
  // Damage the second record's slot word.
  const int second = store_start() + 2 + 6;
  // The first record takes two words plus its six values, so the next starts 8 further on.
  // Positions count from 1, hence the -1 in the index.
  rwa()[second - 1] = 999.0;
  int ierr = 0;
  Cnt_Member(rwa(), store_start(), kPrint, ierr);
  EXPECT_EQ(ierr, -1);
}

}  // namespace
}  // namespace zanto
