/*
 * Checks a fixed keyword table and the two lookups over it: GTIDEN turns text into a slot number,
 * GTCHID turns a slot number back into text. Slots count from 1 while the arrays count from 0,
 * hence the k - 1 throughout. The table's contents are pinned first, since the lookup tests take
 * their expected slots and texts from it. The lookup tests also compare what reaches the terminal,
 * so a stray message fails them as surely as a wrong slot.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include "input/identifier_vocabulary.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using namespace std::string_view_literals;

// Adds nothing to its base; it gives the lookup tests their own suite name with the captured
// terminal output. The table tests print nothing and use plain TEST.
class IdentifierVocabulary : public TerminalTest {
 protected:
};

// ---------------------------------------------------------------- the table

TEST(IdentifierTableContents, HasItsSlotsBlanksAndOneRepeatedName) {
  int named = 0;
  std::map<std::string_view, int> first_slot;
  for (int k = 1; k <= kIdentifierSlots; ++k) {
    const std::string_view entry = kIdentifierTable[k - 1];
    ASSERT_EQ(entry.size(), 8u) << "slot " << k;
    // The sv suffix matters: as a plain C string the zero-byte text would end at its first byte
    // and have length 0 instead of 8.
    if (entry == "        "sv || entry == "\0\0\0\0\0\0\0\0"sv) continue;
    ++named;
    // emplace keeps the entry already there, so on a repeat it->second is still the first slot of
    // that name.
    const auto [it, fresh] = first_slot.emplace(entry, k);
    if (!fresh) {
      // The only name that stands twice.
      EXPECT_EQ(entry, "MOVBYU  "sv);
      EXPECT_EQ(it->second, 224);
      EXPECT_EQ(k, 255);
    }
  }
  // 570 slots less eight blank ones and the zero-byte slot 160 leave 561 names; MOVBYU counts
  // twice, which leaves 560 different ones.
  EXPECT_EQ(named, 561);
  EXPECT_EQ(first_slot.size(), 560u);

  for (int k : {49, 58, 565, 566, 567, 568, 569, 570})
    EXPECT_EQ(kIdentifierTable[k - 1], "        "sv) << "slot " << k;
  EXPECT_EQ(kIdentifierTable[160 - 1], "\0\0\0\0\0\0\0\0"sv);
}

TEST(IdentifierTableContents, KeepsTheSlotsThatFilesAndProcessorsRelyOn) {
  // Slot numbers are stored in files and some processors address keywords by
  // their fixed slot, so these must never move.
  struct Case {
    int slot;
    std::string_view name;
  };
  const Case cases[] = {
      {1, "CPROPAR "},  {2, "CZANTO  "},   {3, "CCOMB   "},   {4, "CNODES  "},
      {13, "CICYQOR "}, {15, "HEAD    "},  {17, "MSPUD   "},   {19, "MISOIEP "},
      {22, "MFRACT  "}, {24, "MREF    "},  {28, "MSHIP   "},   {39, "GBOUND  "},
      {42, "NONSTRU "}, {44, "BEMASS1 "},  {46, "BNINCO  "},   {62, "CITER   "},
      {64, "TOTL2INC"}, {65, "MPLASMON"},  {66, "MPLASCYC"},   {70, "TFRACT  "},
      {73, "BNMASS  "}, {75, "CDYNAMIC"},  {78, "LCASETIM"},   {82, "AMDSTIFF"},
      {83, "AMDLOAD "},
      {87, "DYNAMIC "}, {88, "STATIC  "},  {121, "LOADHIST"},  {131, "NODE    "},
      {132, "BEAM    "}, {199, "PILE_D-T"}, {224, "MOVBYU  "},  {255, "MOVBYU  "},
      {330, "DYNRES_G"}, {445, "TDLOAD  "}, {492, "SWITCHES"},  {500, "F2S     "},
      {530, "EQUIP_1N"}, {558, "LOAD    "}, {563, "CONNECT "},  {564, "HYDROXTR"},
  };
  for (const Case& c : cases) EXPECT_EQ(kIdentifierTable[c.slot - 1], c.name) << "slot " << c.slot;
}

TEST(IdentifierTableContents, IgnoreListHoldsTheInterfaceFileHeaderNames) {
  const std::string_view names[] = {"DATE    ", "DATE:   ", "PROGRAM:", "COMPUTER", "USER:   ",
                                    "TDNODE  ", "TDSCONC ", "SCONCEPT", "SCONCEPT", "SCONMESH",
                                    "TDSECT  ", "TDMATER ", "NAME    ", "FILENAME", "TDLOAD  "};
  for (int k = 1; k <= kIgnoreListEntries; ++k) {
    // SCONCEPT fills entries 8 and 9, so the 15 filled entries hold 14 different names; the rest
    // of the list must be blank.
    const std::string_view expected = k <= 15 ? names[k - 1] : "        "sv;
    EXPECT_EQ(kIgnoreList[k - 1], expected) << "entry " << k;
  }
}

// ---------------------------------------------------------------- GTIDEN

TEST_F(IdentifierVocabulary, KnownIdentifiersGiveTheirSlotQuietly) {
  struct Case {
    std::string_view text;
    int slot;
  };
  const Case cases[] = {
      {"NODE    ", 131},  {"NODE", 131},       // padded by the lookup when passed short
      {"CPROPAR ", 1},    {"HYDROXTR", 564},
      {"MOVBYU  ", 224},                       // never 255
      {"TDLOAD  ", 445},                       // the table is searched before the ignore list
      {"PILE_D-T", 199},  {"NODELOADXYZ", 150},  // a longer text is cut after 8 characters
      {"CDYNAMIC", 75},   // the dynamic control record
      {"        ", 49},                        // the first blank slot
      {"\0\0\0\0\0\0\0\0"sv, 160},
  };
  for (const Case& c : cases) {
    // Neither start value is a valid result, so the checks also prove that GTIDEN writes both
    // outputs on success.
    int slot = -7, flag = -7;
    GTIDEN(c.text, slot, kUnitTerminalOut, flag);
    EXPECT_EQ(slot, c.slot) << c.text;
    EXPECT_EQ(flag, 0) << c.text;
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(IdentifierVocabulary, IgnoredNamesGiveSlotZeroWithoutAMessage) {
  for (std::string_view text : {"DATE    ", "DATE:   ", "SCONCEPT", "FILENAME", "SCONMESH"}) {
    int slot = -7, flag = -7;
    GTIDEN(text, slot, kUnitTerminalOut, flag);
    EXPECT_EQ(slot, 0) << text;
    // Slot 0 alone does not mean an error: an ignored name gives flag 0, an unknown one gives -1.
    EXPECT_EQ(flag, 0) << text;
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(IdentifierVocabulary, UnknownTextIsReportedOnAPositiveUnit) {
  struct Case {
    std::string_view text;
    std::string_view shown;
  };
  const Case cases[] = {
      {"node    ", "node    "},  // only upper-case text matches
      {"NODEX", "NODEX   "},
      {"cdynamic", "cdynamic"},
  };
  for (const Case& c : cases) {
    int slot = -7, flag = -7;
    GTIDEN(c.text, slot, kUnitTerminalOut, flag);
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(flag, -1);
    // Compared inside the loop, so each case must add exactly one message, with the text padded to
    // 8 characters.
    EXPECT_EQ(printed(), "\n  *** ERROR IN GTIDEN ***\n      PARAMETER NOT FOUND:" +
                             std::string(c.shown) + "\n      LEAVING GTIDEN\n\n\n\n");
  }
}

TEST_F(IdentifierVocabulary, UnknownTextIsSilentOnUnitZeroOrANegatedUnit) {
  // The unit controls only the message; the caller still learns of the failure through the flag.
  for (int lpu : {0, -kUnitTerminalOut}) {
    int slot = -7, flag = -7;
    GTIDEN("NOSUCHID", slot, lpu, flag);
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(flag, -1);
  }
  EXPECT_EQ(printed(), "");
}

// ---------------------------------------------------------------- GTCHID

TEST_F(IdentifierVocabulary, SlotsGiveTheirTextsAndBack) {
  for (int k = 1; k <= kIdentifierSlots; ++k) {
    std::string text = "junk";
    int ierr = 0;
    GTCHID(k, text, kUnitTerminalOut, ierr);
    ASSERT_EQ(text, kIdentifierTable[k - 1]) << "slot " << k;
    EXPECT_EQ(ierr, 0);
    // Blank text is always found at slot 49, so the other blank slots, such as 58, cannot come
    // back to their own number.
    if (text == "        " || k == 160) continue;
    int slot = 0, flag = 0;
    GTIDEN(text, slot, kUnitTerminalOut, flag);
    // The search stops at the first match, so the text of slot 255 leads back to 224.
    EXPECT_EQ(slot, k == 255 ? 224 : k) << text;
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(IdentifierVocabulary, GtchidOutsideTheTable) {
  struct Case {
    int slot;
    int ierr_change;
    std::string_view output;
  };
  // Slot 570 is the last one, and its blank text comes from the table itself. Zero and negative
  // slots give blanks quietly; only numbers above the table are errors.
  const Case cases[] = {
      {570, 0, ""},
      {0, 0, ""},
      {-5, 0, ""},
      {571, -1,
       "\n  *** ERROR IN GTCHID ***\n      Too high id-number :       571\n"
       "      Leaving GTCHID\n\n\n\n"},
      {1000, -1,
       "\n  *** ERROR IN GTCHID ***\n      Too high id-number :      1000\n"
       "      Leaving GTCHID\n\n\n\n"},
  };
  for (const Case& c : cases) {
    std::string text = "previous text";
    // A start value other than 0 shows that GTCHID adds to the status rather than setting it: slot
    // 571 turns -3 into -4, and slot 0 leaves -3.
    int ierr = -3;
    GTCHID(c.slot, text, kUnitTerminalOut, ierr);
    EXPECT_EQ(text, "        ") << c.slot;
    EXPECT_EQ(ierr, -3 + c.ierr_change) << c.slot;
    EXPECT_EQ(printed(), c.output) << c.slot;
  }
}

}  // namespace
}  // namespace zanto
