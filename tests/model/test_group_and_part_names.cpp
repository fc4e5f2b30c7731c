// Element groups from MERLA element sets; group and part names from the
// NAME records of the model files.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/named_parameters.h"
#include "model/element_parts.h"
#include "model/group_and_part_names.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
// The unit number passed to the routines for reading the model files.
constexpr int kNamesUnit = 41;

// Names come from model files on disk, which the routines find through a table of file names.
// Element set members come from the deck in the work array, filled by read(). The set test needs
// both sources.
class GroupAndPartNames : public SizingDeck {
 protected:
  // ICFILE naming one model file with the given text.
  I model_file(const std::string& text, const std::string& name = "model.fem") {
    const std::string file = (dir_ / name).string();
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before a routine opens the file.
    std::ofstream(file) << text;
    I icfile(5 * 256, 0);
    // One character per word. Going through unsigned char keeps path bytes above 127 from turning
    // negative; the words after the name stay zero.
    for (std::size_t k = 0; k < file.size(); ++k) icfile[k] = static_cast<unsigned char>(file[k]);
    return icfile;
  }
  // Turns row r, counted from 1, back into text: with len 40, row 2 is words 40 to 79. Zero words
  // become null characters, not blanks, so an untouched row differs from a blank one.
  static std::string row(const I& words, int r, int len) {
    std::string s;
    for (int k = 0; k < len; ++k) s += static_cast<char>(words[(r - 1) * len + k]);
    return s;
  }
};

TEST_F(GroupAndPartNames, PartNamesFromNameRecords) {
  const I icfile = model_file(
      "NODE 1 0 0 0\n"
      "NAME GROUP 3 Legs\n"
      "NAME PART 7 Upper deck   level\n"
      "NAME part 3 A name that is much longer than forty characters\n");
  // The row follows the place in this list, not the order of the records: part 7 is read first but
  // goes to row 2. The GROUP record also has number 3 and must not reach the row of part 3.
  const I ids = {3, 7};
  I icpartid(80, 0);
  int ierr = 0;
  Pro_Name_Part(2, icpartid.data(), ids, icfile.data(), kNamesUnit, kPrint, ierr);
  EXPECT_EQ(ierr, 0) << print_file();
  // Runs of blanks between words shrink to one, and the name is padded to the 40 characters of a
  // row. Longer names are cut there without an error.
  EXPECT_EQ(row(icpartid, 2, 40), "Upper deck level" + std::string(24, ' '));
  EXPECT_EQ(row(icpartid, 1, 40), "A name that is much longer than forty ch");
}

TEST_F(GroupAndPartNames, NameRecordErrors) {
  struct Case {
    const char* text;
    bool group;
    const char* detail;
  } cases[] = {
      {"NAME PART 7\n", false, "   Too few parameters specified          :          1"},
      {"NAME PART 9 Jacket\n", false, "   Nonexisting Part  ID                  :          9"},
      {"NAME GR 4\n", true, "   Too few parameters specified          :          1"},
      {"NAME GROUP 9 Braces\n", true, "   Nonexisting Group ID                  :          9"},
  };
  // The only part is 7 and the only group is 4, so number 9 is unknown to both routines.
  const I ids = {7}, mpmgrp = {1, 2}, mmgrup = {4};
  for (const Case& c : cases) {
    // Each case writes the same file name again, replacing the text of the case before.
    const I icfile = model_file(c.text);
    I names(40, 0);
    int ierr = 0;
    if (c.group)
      Pro_Name_Grup(1, names.data(), 40, mpmgrp.data(), mmgrup.data(), icfile.data(), kNamesUnit,
                    kPrint, ierr);
    else
      Pro_Name_Part(1, names.data(), ids, icfile.data(), kNamesUnit, kPrint, ierr);
    EXPECT_EQ(ierr, -1) << c.text;
    const std::string routine = c.group ? "Pro_Name_Grup" : "Pro_Name_Part";
    // The whole text is compared, so spacing matters: the record name is padded to 16 characters
    // inside the quotes, and a record with only a number counts as one parameter.
    EXPECT_EQ(print_file(), "\n  *** ERROR IN " + routine + " ***\n\n\n"
                            "   Error during read of \"NAME            \" input \n" +
                                c.detail + "\n");
    // A refused record must leave the name table untouched.
    EXPECT_EQ(names, I(40, 0));
  }
}

TEST_F(GroupAndPartNames, GroupNamesGoToTheGroupsRow) {
  const I icfile = model_file("NAME GR 12 Main legs\nNAME GROUP 4 Braces\n");
  // Group g owns the identifiers from mpmgrp[g-1] up to but not including mpmgrp[g]. For group 2
  // that is 2 to 2, so it has none; identifier 12 therefore belongs to group 3, and its name goes
  // to row 3.
  const I mpmgrp = {1, 2, 2, 3}, mmgrup = {4, 12};  // group 2 has no identifier
  I icegr(3 * 44, 0);
  int ierr = 0;
  Pro_Name_Grup(3, icegr.data(), 44, mpmgrp.data(), mmgrup.data(), icfile.data(), kNamesUnit,
                kPrint, ierr);
  EXPECT_EQ(ierr, 0) << print_file();
  EXPECT_EQ(row(icegr, 3, 44), "Main legs" + std::string(35, ' '));
  EXPECT_EQ(row(icegr, 1, 44), "Braces" + std::string(38, ' '));
  // Still null characters: a group that no record names isn't even filled with blanks.
  EXPECT_EQ(row(icegr, 2, 44), std::string(44, '\0'));
}

TEST_F(GroupAndPartNames, MerlaElementSetsBecomeGroups) {
  // Set 5 lists elements over three records, set 6 nodes, set 8 nothing.
  const I icfile = model_file(
      "TDSETNAM 4 5 0 0 Leg_A\n"
      "TDSETNAM 4 6 0 0 Nodes_B\n"
      "TDSETNAM 4 8 0 0 Empty_C\n");
  // The first value is the number of values in the record, the second the set, and members start
  // at the sixth. The fourth is 2 for elements and 1 for nodes. A record of set 6 stands between
  // those of set 5, so members must be gathered by set number and not by adjacency.
  read("GSETMEMB 7 5 0 2 0 11 12\n"
       "GSETMEMB 6 6 0 1 0 40\n"
       "GSETMEMB 8 5 0 2 0 13 14 15\n"
       "GSETMEMB 6 5 0 2 0 16\n");
  // One group on entry.
  I mpmegr(5, 0), megr(20, 0), mpmgrp(5, 0), mmgrup(5, 0), icegr(4 * 40, 0);
  // Group 1 already owns entries 1 and 2 of the member list, so new members have to start at entry
  // 3 and leave those alone.
  mpmegr[0] = 1;
  mpmegr[1] = 3;
  mpmgrp[0] = 1;
  mpmgrp[1] = 2;
  mmgrup[0] = 1;
  int nelgrp = 1, ierr = 0;
  Pro_MrlSet(rwa(), first(), last(), nelgrp, mpmegr.data(), megr.data(), icegr.data(), 40,
             mpmgrp.data(), mmgrup.data(), icfile.data(), kNamesUnit, kPrint, ierr);
  EXPECT_EQ(ierr, 0) << print_file();
  // Only set 5 adds a group. The node set and the set without members are passed over without an
  // error.
  EXPECT_EQ(nelgrp, 2);
  // One past the last member: start 3 plus six elements gives 9. This is also where a further
  // group would begin.
  EXPECT_EQ(mpmegr[2], 9);
  EXPECT_EQ(I(megr.begin() + 2, megr.begin() + 8), (I{11, 12, 13, 14, 15, 16}));
  EXPECT_EQ(mpmgrp[2], 3);
  EXPECT_EQ(mmgrup[1], 5);
  EXPECT_EQ(row(icegr, 2, 40).substr(0, 5), "Leg_A");
  // The table lists only the group made from a set, not the one present on entry, because users
  // need its number for their input.
  EXPECT_EQ(print_file(),
            "\n"
            " ===================================================\n"
            " = Element Group(s) decoded from TDSETNAM/GSETMEM. =\n"
            " = Refer to the Group Id below in connection with  =\n"
            " = input to Zanto.                                 =\n"
            " ===================================================\n"
            "\n"
            "           Group ID       Set Name\n"
            "                  5       Leg_A\n");
}

TEST_F(GroupAndPartNames, MerlaSetRecordsOfTooFewValues) {
  const I icfile = model_file("TDSETNAM 4 5 0 0 Leg_A\n");
  // The record ends after its five leading values and lists no member. That is an error, unlike a
  // set with a name and no record at all.
  read("GSETMEMB 5 5 0 2 0\n");
  // With no groups on entry the pointers must still start at 1, the first free place.
  I mpmegr = {1, 0}, megr(4, 0), mpmgrp = {1, 0}, mmgrup(2, 0), icegr(40, 0);
  int nelgrp = 0, ierr = 0;
  Pro_MrlSet(rwa(), first(), last(), nelgrp, mpmegr.data(), megr.data(), icegr.data(), 40,
             mpmgrp.data(), mmgrup.data(), icfile.data(), kNamesUnit, kPrint, ierr);
  EXPECT_EQ(ierr, -1);
  // The group count isn't raised when the set is refused.
  EXPECT_EQ(nelgrp, 0);
  EXPECT_EQ(print_file(), "\n  *** ERROR IN Pro_MrlSet ***\n\n\n"
                          "   Error during read of \"GSETMEMB        \" input \n"
                          "   Too few parameters specified          :          4\n");
}

TEST_F(GroupAndPartNames, NodeSetNamesFromNameRecords) {
  const I icfile = model_file(
      "NODE 1 0 0 0\n"
      "NAME GROUP 3 Legs\n"
      "NAME NODESET 4 Upper deck   level\n"
      "NAME nodeset 7 A_node_set_name_of_more_than_32_characters\n");
  const I mexnset = {7, 4};
  // The store needs 73 words plus nine for each set; the test below uses the same sizes for one
  // set.
  I icnset(9 * 2 + 73, 0);
  int ierr = 0;
  // The store must be opened before names are put in or looked up, and it needs its own length for
  // that.
  STROPN_32(icnset.data(), static_cast<int>(icnset.size()), 1, 1, kPrint, ierr);
  // Stops the test here, as nothing below means anything without an open store.
  ASSERT_EQ(ierr, 0);
  Pro_Name_nSet(2, mexnset.data(), icnset.data(), icfile.data(), kNamesUnit, kPrint, ierr);
  EXPECT_EQ(ierr, 0) << print_file();
  // The words of the name joined (the store keeps no blank), in its upper case.
  EXPECT_EQ(Id2Nam_32(4, icnset.data(), kPrint, ierr), "UPPERDECKLEVEL" + std::string(18, ' '));
  // Names are cut at 32 characters here, against 40 for parts, and looked up by the set's external
  // number, whatever its place in the list.
  EXPECT_EQ(Id2Nam_32(7, icnset.data(), kPrint, ierr), "A_NODE_SET_NAME_OF_MORE_THAN_32_");
}

TEST_F(GroupAndPartNames, NodeSetNameOfAnUnknownSet) {
  const I icfile = model_file("NAME NODESET 9 Boat landing level two\n");
  // Only set 7 exists, so the record for set 9 has nowhere to go.
  const I mexnset = {7};
  I icnset(9 + 73, 0);
  int ierr = 0;
  STROPN_32(icnset.data(), static_cast<int>(icnset.size()), 1, 1, kPrint, ierr);
  Pro_Name_nSet(1, mexnset.data(), icnset.data(), icfile.data(), kNamesUnit, kPrint, ierr);
  EXPECT_EQ(ierr, -1);
  // The message shows the name as typed, with blanks and lower case, but only its first 16
  // characters. It doesn't have the joined upper-case form that the store holds.
  EXPECT_EQ(print_file(), "\n  *** ERROR IN Pro_Name_nSet ***\n\n\n"
                          "   Error during read of \"NAME            \" input \n"
                          "   Nonexisting Set ID                    :          9\n"
                          "   Set Name                              : Boat landing lev\n");
}

}  // namespace
}  // namespace zanto
