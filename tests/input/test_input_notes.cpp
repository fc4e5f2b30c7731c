// The explanation of a number that no record defines: a record of it read
// and dropped, or the lines of unknown keywords skipped as the likely cause.
#include "input/input_notes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zanto {
namespace {

TEST(InputNotes, MissingNumbersAreExplainedByWhatTheInputLeftOut) {
  struct Case {
    const char* what;
    int skipped;  // lines of unknown keyword skipped (line 10, 11, ...)
    std::vector<int> dropped;  // material numbers of dropped ELASTIC records
    const char* kind;
    int number;
    std::vector<std::string> lines;
  };
  const std::vector<std::string> no_record = {
      "   No record of the input defines material number 7"};
  const Case cases[] = {
      {"nothing left out", 0, {}, "material", 7, no_record},
      {"a dropped record of another number", 0, {5}, "material", 7, no_record},
      {"the dropped record of the number", 1, {5, 7}, "material", 7,
       {"   The ELASTIC record of material number 7 was read and dropped:",
        "   ELASTIC records are not used by the analysis: give elastic-plastic materials "
        "(MISOIEP) instead"}},
      {"a dropped material does not explain a geometry", 0, {7}, "geometry", 7,
       {"   No record of the input defines geometry number 7"}},
      {"one skipped line", 1, {}, "geometry", 2,
       {"   No record of the input defines geometry number 2",
        "   Likely cause: a line skipped for its unknown keyword:",
        "     PIPF in line 10 of file s.fem"}},
      {"more skipped lines than are named", 5, {}, "eccentricity", 3,
       {"   No record of the input defines eccentricity number 3",
        "   Likely cause: lines skipped for their unknown keywords:",
        "     PIPF in line 10 of file s.fem", "     PIPF in line 11 of file s.fem",
        "     PIPF in line 12 of file s.fem", "     and 2 more"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clear_input_notes();
    for (int i = 0; i < c.skipped; ++i) note_skipped_line("PIPF", "s.fem", 10 + i);
    for (const int n : c.dropped) note_dropped_record("ELASTIC", n);
    EXPECT_EQ(missing_number_notes(c.kind, c.number), c.lines);
  }
  // Very many skipped lines are counted, only the first few kept.
  clear_input_notes();
  for (int i = 0; i < 100000; ++i) note_skipped_line("PIPF", "s.fem", i + 1);
  EXPECT_EQ(input_notes().skipped_total, 100000);
  EXPECT_LE(input_notes().skipped.size(), 100u);
  EXPECT_EQ(missing_number_notes("geometry", 1).back(), "     and 99997 more");
  clear_input_notes();
}

}  // namespace
}  // namespace zanto
