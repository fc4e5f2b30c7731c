/*
 * Checks a parameter store: one flat array of 32-bit words that keeps integers and
 * single-precision reals under names. An opened store begins with two header words, -1 and its
 * capacity M, followed by the other values and then by an identifier table that turns a name into
 * the number of its value word. If word 1 is not negative, the same put and get routines use fixed
 * slots instead. The tests open a store, put and get through the routines, then compare the raw
 * words, the running status and the captured messages. Refusals lower the status and successes
 * leave it alone, so the order of calls within a test decides the number expected.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "data/identifier_table.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/work_array_store.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

// The unit handed to the routines for their messages. Opening also records it in the identifier
// table's header, where the layout test finds it again.
constexpr int kOut = kUnitTerminalOut;

// The tests rely on printed() giving only the text written since it was last called. A message
// that is expected but not read would turn up in the next comparison.
class NamedParameters : public TerminalTest {
 protected:
};

// A store of n words opened with the given flags (the status must stay 0).
std::vector<std::int32_t> open_store(int n, int fold, int add, bool long_names = false) {
  // The fill value 77 is neither 0 nor a valid header word, so a word that opening ought to set
  // but leaves alone shows up in the tests that look at raw words.
  std::vector<std::int32_t> store(static_cast<std::size_t>(n), 77);
  int ierr = 0;
  if (long_names)
    STROPN_32(store.data(), n, fold, add, kOut, ierr);
  else
    STROPN(store.data(), n, fold, add, kOut, ierr);
  // EXPECT and not ASSERT, because a fatal assertion can only be used in a function returning
  // void.
  EXPECT_EQ(ierr, 0);
  return store;
}

// The complete text for a name that was not found. The name must be given exactly as the caller
// passed it, blanks and case included, since the routines do not print the folded form.
std::string not_found(std::string_view routine, std::string_view name) {
  return "\n  *** ERROR IN " + std::string(routine) + " ***\n      PARAMETER NOT FOUND:" + std::string(name) +
         "\n      LEAVING " + std::string(routine) + "\n\n\n\n";
}

// The text printed by the identifier table itself. When a put fails as well, this text comes first
// and not_found() follows, so the tests join the two in that order.
std::string table_message(std::string_view heading, std::string_view detail) {
  return "\n  " + std::string(heading) + "\n\n  " + std::string(detail) + "\n";
}

// The table header starts right behind the M value words, at index M counted from 0, with
// capacity, unit and count in that order. The count is therefore at index M + 2; with M = 10 that
// is index 12, or word 13. It includes the two header names, so a newly opened store gives 2.
int count_of(const std::vector<std::int32_t>& store) { return store[static_cast<std::size_t>(store[1]) + 2]; }

// k counts words from 1, as the store's numbering does. The bits are copied with memcpy because
// reading an integer word through a float pointer would break the aliasing rules.
float single_in(const std::vector<std::int32_t>& store, int k) {
  float f = 0.0f;
  std::memcpy(&f, &store[static_cast<std::size_t>(k) - 1], sizeof f);
  return f;
}

// ---------------------------------------------------------------- opening

TEST_F(NamedParameters, OpeningNeedsRoomForTwoIdentifiers) {
  struct Case {
    int n;
    bool long_names;
    bool ok;
    const char* routine;
  };
  // The smallest sizes follow from the room taken per parameter. A short name takes two words and
  // its value one, so 16 = 2 * 3 + 10; a long name takes eight words and its value one, so 28 = 2
  // * 9 + 10. One word less no longer holds the two header names.
  const Case cases[] = {
      {16, false, true, "STROPN"},     {15, false, false, "STROPN"},
      {28, true, true, "STROPN_32"},   {27, true, false, "STROPN_32"},
      {0, false, false, "STROPN"},
  };
  for (const Case& c : cases) {
    // One word more than the routine is told about, to serve as a guard behind the store. It also
    // gives the case n = 0 a real array to point to.
    std::vector<std::int32_t> store(static_cast<std::size_t>(c.n) + 1, 77);
    int ierr = -3;  // the status is lowered, never reset
    if (c.long_names)
      STROPN_32(store.data(), c.n, 1, 1, kOut, ierr);
    else
      STROPN(store.data(), c.n, 1, 1, kOut, ierr);
    if (c.ok) {
      EXPECT_EQ(ierr, -3) << c.n;
      EXPECT_EQ(printed(), "") << c.n;
      EXPECT_EQ(store[0], -1);
      EXPECT_EQ(store[1], 2);
      EXPECT_EQ(store.back(), 77);  // nothing beyond n words is touched
    } else {
      EXPECT_EQ(ierr, -4) << c.n;
      EXPECT_EQ(printed(), "\n  *** ERROR IN " + std::string(c.routine) + " ***\n") << c.n;
      // A refused opening must leave the whole array as it was, header words included.
      EXPECT_EQ(store, std::vector<std::int32_t>(store.size(), 77)) << c.n;
    }
  }
}

TEST_F(NamedParameters, MainStoreLayoutAndHeader) {
  auto store = open_store(6010, 1, 1);
  int ierr = 0;
  // 6010 words give M = 2000, since 3 * 2000 + 10 = 6010. The lower-case name in the next call is
  // found because the store was opened with folding.
  EXPECT_EQ(GTSTRU(store.data(), "MXSTRU", kOut, ierr), 2000);
  EXPECT_EQ(GTSTRU(store.data(), "isttyp", kOut, ierr), -1);
  EXPECT_EQ(store[2000], 2000);  // table header: capacity, unit, count, flags
  EXPECT_EQ(store[2001], kOut);
  EXPECT_EQ(count_of(store), 2);
  EXPECT_EQ(store[2003], 1);
  EXPECT_EQ(store[2004], 1);
  // Starts at index 2 because the first two value words are the header, holding -1 and 2000.
  for (std::size_t w = 2; w < 2000; ++w) ASSERT_EQ(store[w], 0) << w;  // values cleared
  PTSTRU(store.data(), "NEL", 7, kOut, ierr);
  EXPECT_EQ(store[2], 7);  // the next new name gets number 3
  EXPECT_EQ(count_of(store), 3);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
}

TEST_F(NamedParameters, AStoreFitsItsWordsOnlyWhenItsHeaderAndTableDo) {
  // A store of 40 words: M = 10, table header at words 11-15 (capacity,
  // unit, count, flags), entries at words 16-35.
  constexpr std::int32_t kMin = -2147483647 - 1, kMax = 2147483647;
  // Each case damages at most one word of a good store, so a refusal can be traced to that word.
  // With M = 10 the store needs 10 values + 5 header words + 20 entry words = 35, hence 35 fits
  // and 34 does not. A word 1 that is not negative means fixed slots, which need 200 words. Word 2
  // must agree with the capacity in word 11, and the count in word 13 must lie in 2 to M. The unit
  // and the flags are not judged.
  struct Case {
    int word;  // 0: the store as opened
    std::int32_t value;
    std::int64_t n;
    bool fits;
  } cases[] = {
      {0, 0, 40, true},     {0, 0, 35, true},     {0, 0, 34, false},   {0, 0, 0, false},
      {1, 0, 200, true},    {1, 5, 199, false},   {1, -2, 40, false},  {1, kMin, 40, false},
      {2, 1, 40, false},    {2, 9, 40, false},    {2, 11, 40, false},  {2, 35, 40, false},
      {2, kMax, 40, false}, {2, kMin, 40, false}, {2, -1, 40, false},  {11, 9, 40, false},
      {11, 11, 40, false},  {11, kMax, 40, false}, {13, 1, 40, false}, {13, 10, 40, true},
      {13, 11, 40, false},  {13, kMin, 40, false}, {12, 99, 40, true}, {14, 7, 40, true},
  };
  for (const Case& c : cases) {
    auto store = open_store(40, 1, 1);
    // Words are numbered from 1 here, so the index is one less.
    if (c.word > 0) store[static_cast<std::size_t>(c.word) - 1] = c.value;
    EXPECT_EQ(parameter_store_fits(store.data(), c.n), c.fits) << c.word << " " << c.value << " " << c.n;
  }
  EXPECT_EQ(printed(), "");
}

// ---------------------------------------------------------------- puts and gets

TEST_F(NamedParameters, IntegersByNameAreCaseFolded) {
  auto store = open_store(100, 1, 1);
  int ierr = 0;
  PTSTRU(store.data(), "nel", 1234, kOut, ierr);
  // Blanks around a name do not count: this value is read back below as "nnp".
  PTSTRU(store.data(), "  NNP   ", -56, kOut, ierr);
  EXPECT_EQ(GTSTRU(store.data(), "NEL", kOut, ierr), 1234);
  EXPECT_EQ(GTSTRU(store.data(), "nnp", kOut, ierr), -56);
  PTSTRU(store.data(), "Nel", 5, kOut, ierr);  // the same parameter again
  EXPECT_EQ(GTSTRU(store.data(), "NEL", kOut, ierr), 5);
  // The two header names plus NEL and NNP. The third put reused NEL's entry and added none.
  EXPECT_EQ(count_of(store), 4);
  // A parameter never put reads 0, silently, in an auto-add store.
  EXPECT_EQ(GTSTRU(store.data(), "NEVER", kOut, ierr), 0);
  EXPECT_EQ(GTTSTR(store.data(), "NEVER", kOut, ierr), 0.0);
  EXPECT_EQ(count_of(store), 4);  // a get adds nothing
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
}

TEST_F(NamedParameters, CaseMattersWithoutTheFoldFlag) {
  // The third argument is the fold flag. With 0 the two spellings become separate parameters with
  // separate values.
  auto store = open_store(100, 0, 1);
  int ierr = 0;
  PTSTRU(store.data(), "nel", 1, kOut, ierr);
  PTSTRU(store.data(), "NEL", 2, kOut, ierr);
  EXPECT_EQ(GTSTRU(store.data(), "nel", kOut, ierr), 1);
  EXPECT_EQ(GTSTRU(store.data(), "NEL", kOut, ierr), 2);
  EXPECT_EQ(ierr, 0);
}

TEST_F(NamedParameters, StoreWithoutAutoAddRefusesUnknownNames) {
  auto store = open_store(100, 1, 0);
  int ierr = 0;
  // A copy of all words, so that the comparison below covers the identifier table as well as the
  // values.
  const auto before = store;
  // The name is shown as passed, trailing blanks included.
  PTSTRU(store.data(), "nel  ", 3, kOut, ierr);
  EXPECT_EQ(printed(), not_found("PTSTRU", "nel  "));
  PTTSTR(store.data(), "NEL", 3.5, kOut, ierr);
  EXPECT_EQ(printed(), not_found("PTTSTR", "NEL"));
  EXPECT_EQ(store, before);
  EXPECT_EQ(ierr, -2);
  // Without auto-add a get of an unknown name also reports and lowers the status, but still
  // returns 0. An auto-add store returns the same 0 in silence.
  EXPECT_EQ(GTSTRU(store.data(), "NEL", kOut, ierr), 0);
  EXPECT_EQ(printed(), not_found("GTSTRU", "NEL"));
  EXPECT_EQ(GTTSTR(store.data(), "NEL", kOut, ierr), 0.0);
  EXPECT_EQ(printed(), not_found("GTTSTR", "NEL"));
  EXPECT_EQ(ierr, -4);
  // Names that exist are still put and got.
  PTSTRU(store.data(), "MXSTRU", 9, kOut, ierr);  // refused: see below
  printed();
  EXPECT_EQ(GTSTRU(store.data(), "mxstru", kOut, ierr), 30);
  // One lower than before because of the refused put to MXSTRU; the successful get changes
  // nothing.
  EXPECT_EQ(ierr, -5);
}

// The place of the identifier table is worked out from word 2, so a put that changed MXSTRU would
// make later calls look for the table in the wrong words. Both the integer and the real put must
// refuse.
TEST_F(NamedParameters, StoreHeaderWordsCannotBeWritten) {
  auto store = open_store(100, 1, 1);
  const auto before = store;
  int ierr = 0;
  PTSTRU(store.data(), "MXSTRU", 5, kOut, ierr);
  EXPECT_EQ(printed(),
            "\n  *** ERROR IN PTSTRU ***\n      PARAMETER IS READ-ONLY:MXSTRU\n      LEAVING PTSTRU\n\n\n\n");
  PTTSTR(store.data(), "isttyp", 1.0, kOut, ierr);
  EXPECT_EQ(printed(),
            "\n  *** ERROR IN PTTSTR ***\n      PARAMETER IS READ-ONLY:isttyp\n      LEAVING PTTSTR\n\n\n\n");
  EXPECT_EQ(ierr, -2);
  EXPECT_EQ(store, before);
  PTSTRU(store.data(), "NEL", 5, kOut, ierr);  // the store still works
  EXPECT_EQ(GTSTRU(store.data(), "NEL", kOut, ierr), 5);
}

TEST_F(NamedParameters, RefusedNamesGoThroughTheIdentifierTable) {
  auto store = open_store(100, 1, 1);
  int ierr = 0;
  // Too long to find; the first eight characters are added instead.
  PTSTRU(store.data(), "ABCDEFGHIJ", 42, kOut, ierr);
  EXPECT_EQ(printed(), table_message("*** ERROR IN IDXIST  ***", "  Identifier length = 0 or > 8: ABCDEFGHIJ"));
  // The table's complaint alone does not lower the status. The put still succeeded under the
  // shortened name ABCDEFGH, and only a put that stores nothing counts as a failure.
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(GTSTRU(store.data(), "abcdefgh", kOut, ierr), 42);

  // A blank name is refused by the table and then not found.
  PTSTRU(store.data(), "    ", 1, kOut, ierr);
  EXPECT_EQ(printed(), table_message("*** ERROR IN IDXIST  ***", "  Identifier length = 0 or > 8: ") +
                           not_found("PTSTRU", "    "));
  // An illegal character: refused on lookup and on adding.
  PTSTRU(store.data(), "A B", 1, kOut, ierr);
  EXPECT_EQ(printed(), table_message("*** ERROR IN IDXIST  ***", "  Identifier length = 0 or > 8: A B") +
                           table_message("*** ERROR IN IDADD  ***", "  Illegal Identifier : A B") +
                           not_found("PTSTRU", "A B"));
  EXPECT_EQ(ierr, -2);
  // ISTTYP, MXSTRU and ABCDEFGH; neither the blank name nor "A B" left an entry.
  EXPECT_EQ(count_of(store), 3);
}

TEST_F(NamedParameters, MainStoreHoldsTwoThousandParameters) {
  auto store = open_store(6010, 1, 1);
  int ierr = 0;
  // Starts at 3 because numbers 1 and 2 belong to the header names. The 1998 names up to P2000
  // fill the table exactly.
  for (int i = 3; i <= 2000; ++i) PTSTRU(store.data(), "P" + std::to_string(i), i * 10, kOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
  EXPECT_EQ(count_of(store), 2000);
  for (int i = 3; i <= 2000; ++i) ASSERT_EQ(GTSTRU(store.data(), "p" + std::to_string(i), kOut, ierr), i * 10);

  const auto before = store;
  PTSTRU(store.data(), "P2001", 1, kOut, ierr);
  EXPECT_EQ(printed(), table_message("*** ERROR IN IDADD  ***", "  Number of IDS exceeds maximum of :   2000") +
                           not_found("PTSTRU", "P2001"));
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(store, before);
  PTSTRU(store.data(), "P2000", 5, kOut, ierr);  // existing names still take values
  EXPECT_EQ(GTSTRU(store.data(), "P2000", kOut, ierr), 5);
  // A name that could not be added reads 0 without a message, so the status stays at -1.
  EXPECT_EQ(GTSTRU(store.data(), "P2001", kOut, ierr), 0);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(store.back(), 0);  // 10 words are left over behind the table
}

// ---------------------------------------------------------------- reals

TEST_F(NamedParameters, RealsAreKeptInSinglePrecisionAndComeBackRounded) {
  struct Case {
    double put;
    float stored;
    double got;
  };
  // A put limits the value to plus or minus 1.0e38 and then narrows it; a get rounds what was
  // stored. For 1/3 the nearest whole power of ten is e = 0, so six decimals remain and 0.333333
  // comes back. Without the limit, 3.0e40 would lie outside the range of a float. The value
  // 1.0e-31 is stored as it is and becomes 0 only when it is got.
  const Case cases[] = {
      {0.1, 0.1f, 0.1},  // not the widened 0.100000001490116
      {-2.5, -2.5f, -2.5},
      {1.0 / 3.0, 1.0f / 3.0f, 0.333333},
      {210000.0e6, 2.1e11f, 2.1e11},
      {3.0e40, 1.0e38f, 1.0e38},  // clipped before the narrowing
      {-5.0e39, -1.0e38f, -1.0e38},
      {1.0e38, 1.0e38f, 1.0e38},
      {1.0e-31, 1.0e-31f, 0.0},  // too small to keep
      {0.0, 0.0f, 0.0},
  };
  auto store = open_store(100, 1, 1);
  int ierr = 0;
  for (const Case& c : cases) {
    PTTSTR(store.data(), "RVAL", c.put, kOut, ierr);
    // RVAL is the first name added, so it has number 3, and its value stays in word 3 however
    // often it is put again.
    EXPECT_EQ(single_in(store, 3), c.stored) << c.put;
    EXPECT_EQ(GTTSTR(store.data(), "rval", kOut, ierr), c.got) << c.put;
  }
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
}

TEST_F(NamedParameters, RndsigKeepsSixOrSevenSignificantDigits) {
  struct Case {
    double x;
    double rounded;
  };
  // e is log10 of the size of x rounded to the nearest whole number, and m is x scaled to 10^(6 -
  // e) and rounded. For 123456789, e = 8 and m = 1234567.89 rounded to 1234568, which times 10^2
  // gives 123456800. When log10 is rounded up, m has six digits, otherwise seven.
  const Case cases[] = {
      {123456789.0, 123456800.0},  // e = 8, m = 1234568
      {-0.0123456789, -0.01234568},  // e = -2, m = 1234568
      {5.0e-31, 0.0},
      {1.0e-30, 0.0},  // the limit itself becomes 0
      {-1.0e-30, 0.0},
      {0.0, 0.0},
      {1.0, 1.0},
      {0.31622, 0.31622},  // just below 10^-0.5: e = -1, seven digits
  };
  for (const Case& c : cases) {
    // RNDSIG changes its argument in place, so it works on a copy of the constant case.
    double x = c.x;
    RNDSIG(x);
    EXPECT_EQ(x, c.rounded) << c.x;
  }
}

// ---------------------------------------------------------------- fixed-slot store

TEST_F(NamedParameters, FixedSlotStoreUsesTheSlotsOfStrnam) {
  std::vector<std::int32_t> store(200, 0);  // word 1 not negative
  int ierr = 0;
  PTSTRU(store.data(), "NEL", 11, kOut, ierr);
  // Accepted here, unlike in an opened store: with fixed slots MXSTRU is an ordinary value in word
  // 110.
  PTSTRU(store.data(), "MXSTRU", 2000, kOut, ierr);
  PTTSTR(store.data(), "NNP", 0.1, kOut, ierr);
  EXPECT_EQ(store[STRPOS("NEL") - 1], 11);
  EXPECT_EQ(store[109], 2000);
  // NNP's slot is word 1, the word that also tells the two kinds of store apart. The bits of 0.1f
  // form a positive integer, so the calls below still see a fixed-slot store; a negative real here
  // would change that.
  EXPECT_EQ(single_in(store, 1), 0.1f);
  EXPECT_EQ(GTSTRU(store.data(), "NEL", kOut, ierr), 11);
  EXPECT_EQ(GTTSTR(store.data(), "NNP", kOut, ierr), 0.1);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
  // No case folding; an unknown name reads 0 silently but cannot be put.
  EXPECT_EQ(GTSTRU(store.data(), "nel", kOut, ierr), 0);
  EXPECT_EQ(GTSTRU(store.data(), "NOSUCH", kOut, ierr), 0);
  EXPECT_EQ(printed(), "");
  EXPECT_EQ(ierr, 0);
  const auto before = store;
  PTSTRU(store.data(), "nel", 1, kOut, ierr);
  EXPECT_EQ(printed(), not_found("PTSTRU", "nel"));
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(store, before);
}

// ---------------------------------------------------------------- 32-character store

TEST_F(NamedParameters, LongNamesMapNumbersBothWays) {
  // A long name fills eight words and its value one, so 100 words hold (100 - 10) / 9 = 10
  // parameters, against 30 with short names.
  auto store = open_store(100, 1, 1, true);  // M = 10
  EXPECT_EQ(store[1], 10);
  int ierr = 0;
  const std::string longest = "Node_set_with_a_32_char_name_AB9";
  // Guards the literal itself: the name has to fill an entry exactly for the 33-character case
  // below to mean anything.
  ASSERT_EQ(longest.size(), 32u);
  PTSTRU_32(store.data(), longest, 4, kOut, ierr);
  PTSTRU_32(store.data(), "top_deck", 7, kOut, ierr);
  PTSTRU_32(store.data(), "TOP_DECK", 8, kOut, ierr);  // folded: the same name
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(count_of(store), 4);
  EXPECT_EQ(store[2], 4);
  EXPECT_EQ(store[3], 8);
  // The reverse lookup searches the values for the number and returns the name as the table holds
  // it, folded to capitals and filled with blanks to 32 characters.
  EXPECT_EQ(Id2Nam_32(4, store.data(), kOut, ierr), "NODE_SET_WITH_A_32_CHAR_NAME_AB9");
  EXPECT_EQ(Id2Nam_32(8, store.data(), kOut, ierr), "TOP_DECK" + std::string(24, ' '));
  // ISTTYP and MXSTRU are never returned; a value nobody holds gives blanks.
  EXPECT_EQ(Id2Nam_32(10, store.data(), kOut, ierr), std::string(32, ' '));
  EXPECT_EQ(Id2Nam_32(-1, store.data(), kOut, ierr), std::string(32, ' '));
  EXPECT_EQ(Id2Nam_32(5, store.data(), kOut, ierr), std::string(32, ' '));
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");

  // A 33-character name cannot be found; its first 32 characters take the value.
  PTSTRU_32(store.data(), longest + "X", 1, kOut, ierr);
  EXPECT_EQ(printed(), table_message("*** ERROR IN IDXIST_32  ***", "  Illegal Identifier : " + longest + "X"));
  // The value 4 is overwritten and the count stays at 4, which shows that the shortened name met
  // the existing entry and did not make a new one.
  EXPECT_EQ(store[2], 1);
  EXPECT_EQ(count_of(store), 4);
  EXPECT_EQ(ierr, 0);

  // A blank name is refused by the table and then not found.
  PTSTRU_32(store.data(), "", 1, kOut, ierr);
  EXPECT_EQ(printed(),
            table_message("*** ERROR IN IDXIST_32  ***", "  Illegal Identifier : ") + not_found("PTSTRU_32", ""));
  EXPECT_EQ(ierr, -1);
}

TEST_F(NamedParameters, LongNameRoutinesRefuseAFixedSlotStore) {
  std::vector<std::int32_t> store(200, 0);
  int ierr = 0;
  // PTSTRU accepts NEL in such a store, but the long-name routine needs an identifier table and
  // finds none.
  PTSTRU_32(store.data(), "NEL", 1, kOut, ierr);
  EXPECT_EQ(printed(), not_found("PTSTRU_32", "NEL"));
  EXPECT_EQ(store, std::vector<std::int32_t>(200, 0));
  // Every slot holds 0, yet no name is returned: the kind of store is checked before any value is
  // compared.
  EXPECT_EQ(Id2Nam_32(0, store.data(), kOut, ierr), std::string(32, ' '));
  EXPECT_EQ(printed(), "\n  *** ERROR IN Id2Nam_32 ***\n");
  EXPECT_EQ(ierr, -2);
}

// ---------------------------------------------------------------- second data set

TEST_F(NamedParameters, SecondDataSetHoldsItsOwnParameterStore) {
  std::vector<double> xwl(100000, 1.5);  // what an earlier user left there
  // The same memory seen as integer words, two to each double, so 100000 reals are 200000 words.
  auto* iwords = reinterpret_cast<std::int32_t*>(xwl.data());
  int ierr = 0;
  INIXWL(iwords, xwl.data(), 100000, kOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
  EXPECT_EQ(DMSINF(iwords, 1), 103);     // array slots
  EXPECT_EQ(DMSINF(iwords, 5), 200000);  // the reals seen as integer words

  // A status of its own for the register calls, so that ierr reflects only the set-up and the
  // parameter calls.
  std::int32_t reg_err = 0;
  const std::int32_t pos = ARGTIP(iwords, "MSTRU", kOut, reg_err);
  ASSERT_EQ(reg_err, 0);
  EXPECT_EQ(ARSIZE(iwords, "MSTRU", kOut, reg_err), 310);
  // ARGTIP gives a word position counted from 1. The 310 words found there make M = 100, as 3 *
  // 100 + 10 = 310.
  std::int32_t* store = iwords + (pos - 1);
  EXPECT_EQ(GTSTRU(store, "MXSTRU", kOut, ierr), 100);
  EXPECT_EQ(GTSTRU(store, "never", kOut, ierr), 0);  // cleared, both flags 1
  PTSTRU(store, "nsteps", 12, kOut, ierr);
  PTTSTR(store, "Tol", 0.001, kOut, ierr);
  EXPECT_EQ(GTSTRU(store, "NSTEPS", kOut, ierr), 12);
  EXPECT_EQ(GTTSTR(store, "TOL", kOut, ierr), 0.001);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
}

TEST_F(NamedParameters, SecondDataSetStopsAtTheFirstFailure) {
  // 200 words cannot hold the store's book-keeping: only the opening fails.
  std::vector<double> tiny(100, 0.0);
  int ierr = 0;
  INIXWL(reinterpret_cast<std::int32_t*>(tiny.data()), tiny.data(), 100, kOut, ierr);
  // Lowered just once, and neither later step has printed its own message, so the set-up stopped
  // after the first failure.
  EXPECT_EQ(ierr, -1);
  const std::string opening = printed();
  EXPECT_EQ(opening.find("ERROR IN ARINIT"), std::string::npos);
  EXPECT_EQ(opening.find("ERROR IN ARBOOK"), std::string::npos);

  // 2000 words hold the register but not MSTRU's 310 words besides.
  std::vector<double> small(1000, 0.0);
  ierr = 0;
  INIXWL(reinterpret_cast<std::int32_t*>(small.data()), small.data(), 1000, kOut, ierr);
  EXPECT_EQ(ierr, -1);
  const std::string booking = printed();
  EXPECT_NE(booking.find("*** ERROR IN ARBOOK ***"), std::string::npos);
  EXPECT_NE(booking.find("Insufficient space for array MSTRU"), std::string::npos);
}

// ---------------------------------------------------------------- texts and counts

TEST_F(NamedParameters, Ch2intCopiesCodesAndStopsAtATextTooLong) {
  const std::string texts[] = {"AB  ", "ABCDE", "XY"};
  std::vector<std::int32_t> iarr(12, 9);
  int ierr = 0;
  CH2INT(texts, iarr.data(), 4, 3, kOut, ierr);
  // Each text has a column of four words, and the whole array is cleared first, so none of the old
  // 9s remain. Trailing blanks become 0. The text of five characters ends the copying, which is
  // why "XY" is missing although it would fit.
  EXPECT_EQ(iarr, (std::vector<std::int32_t>{65, 66, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(),
            "\n\n   Error in routine *CH2INT*\n\n\n"
            "   Character string longer than integer  array\n"
            "   Length of string :                         :          5\n"
            "   Length of array  :                         :          4\n");

  const std::string names[] = {"top", "", "a b"};
  CH2INT(names, iarr.data(), 4, 3, kOut, ierr);
  // An inner blank keeps its code 32, unlike trailing ones, and an empty text gives a column of
  // zeros.
  EXPECT_EQ(iarr, (std::vector<std::int32_t>{116, 111, 112, 0, 0, 0, 0, 0, 97, 32, 98, 0}));
  // Still the -1 of the call before; a successful call does not reset it.
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "");
}

TEST_F(NamedParameters, VocabularyHas570Slots) { EXPECT_EQ(NUMIDS(), 570); }

// The parameters' generation changes when a put changes a value or a store
// is opened, and stands while values are got or put unchanged, so that a
// loop may keep the values it got.
TEST_F(NamedParameters, GenerationChangesOnlyWhenAValueChanges) {
  std::vector<std::int32_t> store = open_store(310, 1, 1);
  int ierr = 0;
  PTSTRU(store.data(), "NEL", 12, kOut, ierr);
  PTTSTR(store.data(), "EQCMIN", 0.25, kOut, ierr);
  struct Case {
    const char* what;
    std::function<void()> action;
    bool changes;
  };
  // The order matters: the unchanged puts need the values 12 and 0.25 from above, so they run
  // before the puts that replace them, and the opening comes last because it discards the whole
  // store. The actions hold the store by reference and ask for its data when they run.
  const std::vector<Case> cases = {
      {"get", [&] { GTSTRU(store.data(), "NEL", kOut, ierr); }, false},
      {"get of a name never put", [&] { GTSTRU(store.data(), "NOSUCH", kOut, ierr); }, false},
      {"same integer", [&] { PTSTRU(store.data(), "nel", 12, kOut, ierr); }, false},
      {"same real", [&] { PTTSTR(store.data(), "EQCMIN", 0.25, kOut, ierr); }, false},
      {"new integer", [&] { PTSTRU(store.data(), "NEL", 13, kOut, ierr); }, true},
      {"new real", [&] { PTTSTR(store.data(), "EQCMIN", 0.5, kOut, ierr); }, true},
      {"new name", [&] { PTSTRU(store.data(), "ITER", 3, kOut, ierr); }, true},
      {"opening", [&] { store = open_store(310, 1, 1); }, true},
  };
  for (const Case& c : cases) {
    const std::uint64_t g = parameter_generation();
    c.action();
    // Only whether the number differs is tested, not by how much, so callers should compare
    // generations for equality alone.
    EXPECT_EQ(parameter_generation() != g, c.changes) << c.what;
  }
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
}

}  // namespace
}  // namespace zanto
