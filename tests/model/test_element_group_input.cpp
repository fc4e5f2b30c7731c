// Element groups of the model input: the element sets of a MERLA interface
// file and the GROUPDEF/GROUPNOD records, with members, node lists and names.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "input/model_option_input.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;

// Three beams 1-2, 2-3, 3-4.
class ElementGroupInput : public SizingDeck {
 protected:
  int run(const std::string& file_text, const std::string& records) {
    const std::string file = (dir_ / "model.fem").string();
    std::ofstream(file) << file_text;
    icfile.assign(5 * 256, 0);
    for (std::size_t k = 0; k < file.size(); ++k) icfile[k] = static_cast<unsigned char>(file[k]);
    read(records);
    int ierr = 0;
    Pro_Grup(rwa(), first(), last(), 1, icfile.data(), 41, ngroups, 0, 0, 20, mpmgrp.data(),
             mmgrup.data(), nullptr, icegr.data(), mpgnod.data(), mmgnod.data(), mpmegr.data(),
             megr.data(), 4, 3, 1, nullptr, nullptr, nullptr, nullptr, mnpc.data(), mpmnpc.data(),
             nullptr, nullptr, nullptr, 1, nullptr, nullptr, nullptr, nullptr, 40, nelgrp, 0,
             nullptr, nullptr, nullptr, kPrint, ierr);
    return ierr;
  }
  I icfile, mnpc = {1, 2, 2, 3, 3, 4}, mpmnpc = {1, 3, 5, 7};
  I mpmgrp = {1, 0, 0}, mmgrup = I(3, 0), icegr = I(2 * 40, 0), mpgnod = {1, 0, 0};
  I mmgnod = I(20, 0), mpmegr = {1, 0, 0}, megr = I(10, 0);
  int ngroups = -1, nelgrp = 0;
};

TEST_F(ElementGroupInput, MerlaSetsWithNodeListsAndNames) {
  ASSERT_EQ(run("TDSETNAM 4 5 0 0 Legs\nNAME GR 5 Both legs\n",
                "GSETMEMB 7 5 0 2 0 3 1\n"),
            0)
      << print_file();
  EXPECT_EQ(nelgrp, 1);
  EXPECT_EQ(ngroups, 1);
  EXPECT_EQ(I(megr.begin(), megr.begin() + 2), (I{3, 1}));
  EXPECT_EQ(mpgnod[1], 5);
  EXPECT_EQ(I(mmgnod.begin(), mmgnod.begin() + 4), (I{3, 4, 1, 2}));
  std::string name;
  for (int k = 0; k < 9; ++k) name += static_cast<char>(icegr[k]);
  EXPECT_EQ(name, "Both legs");
}

TEST_F(ElementGroupInput, MembersOutsideTheModelAreRefused) {
  EXPECT_EQ(run("TDSETNAM 4 5 0 0 Legs\n", "GSETMEMB 6 5 0 2 0 4\n"), -1);
  EXPECT_NE(print_file().find("*** ERROR IN Pro_Grup ***\n"), std::string::npos);
}

TEST_F(ElementGroupInput, NameOfAnUnknownGroupIsARecordError) {
  EXPECT_EQ(run("TDSETNAM 4 5 0 0 Legs\nNAME GR 6 Braces\n", "GSETMEMB 6 5 0 2 0 2\n"), -1);
  const std::string out = print_file();
  EXPECT_NE(out.find("   Nonexisting Group ID                  :          6\n"
                     "*** ERROR IN Pro_Grup ***\n"),
            std::string::npos)
      << out;
}


// A chain of ten beams: element e (external e) joins nodes e and e+1
// (external 100+e and 101+e) on the x axis at x = e-1 and e. Odd elements
// have material 5, even ones material 6; element 10 has geometry 4, the rest
// geometry 3. Node set 9 holds nodes 1, 2, 3.
class GroupDefInput : public SizingDeck {
 protected:
  int run(const std::string& records, int existing = 0) {
    const std::string file = (dir_ / "model.fem").string();
    std::ofstream(file) << "";
    icfile.assign(5 * 256, 0);
    for (std::size_t k = 0; k < file.size(); ++k) icfile[k] = static_cast<unsigned char>(file[k]);
    read(records);
    nelgrp = existing;
    int ierr = 0;
    Pro_Grup(rwa(), first(), last(), 0, icfile.data(), 41, ngroups, 60, 60, 60, mpmgrp.data(),
             mmgrup.data(), icgrup.data(), icegr.data(), mpgnod.data(), mmgnod.data(),
             mpmegr.data(), megr.data(), 11, 10, 2, melmat.data(), mexmat.data(), mnpex.data(),
             melex.data(), mnpc.data(), mpmnpc.data(), nullptr, mexgeo.data(), melgeo.data(), 2,
             tcoord.data(), ecc.data(), melecc.data(), mscra.data(), 40, nelgrp, 1,
             mpmnset.data(), mnset.data(), mexnset.data(), kPrint, ierr);
    return ierr;
  }
  void SetUp() override {
    SizingDeck::SetUp();
    for (int e = 1; e <= 10; ++e) {
      melex.push_back(e);
      mnpc.push_back(e);
      mnpc.push_back(e + 1);
      mpmnpc.push_back(2 * e + 1);
      melmat.push_back(e % 2 == 1 ? 1 : 2);
      melgeo.push_back(e == 10 ? 2 : 1);
    }
    for (int k = 1; k <= 11; ++k) {
      mnpex.push_back(100 + k);
      tcoord.insert(tcoord.end(), {k - 1.0, 0.0, 0.0});
    }
  }
  I members(int g) const { return I(megr.begin() + mpmegr[g - 1] - 1, megr.begin() + mpmegr[g] - 1); }
  I nodes(int g) const {
    return I(mmgnod.begin() + mpgnod[g - 1] - 1, mmgnod.begin() + mpgnod[g] - 1);
  }
  // The stored name up to its first empty slot.
  std::string name(const I& slots, int g) const {
    std::string t;
    for (int k = 0; k < 40 && slots[(g - 1) * 40 + k] != 0; ++k)
      t += static_cast<char>(slots[(g - 1) * 40 + k]);
    return t;
  }
  I icfile, melex, mnpc, mpmnpc = {1}, melmat, melgeo, mnpex;
  I mexmat = {5, 6}, mexgeo = {3, 4};
  std::vector<double> tcoord, ecc = std::vector<double>(90, 0.0);
  I melecc = I(20, 0), mscra = I(10, 0);
  I mexnset = {9}, mpmnset = {1, 4}, mnset = {1, 2, 3};
  I mpmgrp = I(6, 1), mmgrup = I(60, 0), mpmegr = I(6, 1), megr = I(60, 0);
  I mpgnod = I(6, 1), mmgnod = I(60, 0), icegr = I(5 * 40, 0), icgrup = I(5 * 40, 0);
  int ngroups = -1, nelgrp = 0;
};

TEST_F(GroupDefInput, MembersOfEachKind) {
  struct Case {
    const char* record;
    I members;
  };
  const Case cases[] = {
      {"GROUPDEF 1 1 3 3 1", {3, 3, 1}},
      {"GROUPDEF 1 2 6 6", {2, 4, 6, 8, 10, 2, 4, 6, 8, 10}},
      {"GROUPDEF 1 3 4", {10}},
      {"GROUPDEF 1 4 0", {}},
      {"GROUPDEF 1 6 10 1 -3", {10, 7, 4, 1}},
      {"GROUPDEF 1 6 1 10 -1", {}},
      {"GROUPDEF 1 6 2 4 1 9 10 5", {2, 3, 4, 9}},
      {"GROUPDEF 1 7 4 6", {10}},
      {"GROUPDEF 1 8 4 6", {}},
      {"GROUPDEF 1 9 5 3", {}},
      {"GROUPDEF 1 9 6 3", {10}},
      {"GROUPDEF 1 21 0 2.5 0 0 2.5 1 0", {3}},
      {"GROUPDEF 1 24 0 102 104", {2, 3}},
      {"GROUPDEF 1 25 2 2 5", {2, 3, 4, 5}},
      {"GROUPDEF 1 26 9", {1, 2}},
  };
  for (const Case& c : cases) {
    start_up();
    ASSERT_EQ(run(std::string(c.record) + "\n"), 0) << c.record << print_file();
    EXPECT_EQ(nelgrp, 1) << c.record;
    EXPECT_EQ(ngroups, 1) << c.record;
    EXPECT_EQ(members(1), c.members) << c.record;
  }
}

TEST_F(GroupDefInput, DefiningRecordNamesAndNodeLists) {
  ASSERT_EQ(run("GROUPDEF 7 1 2 2 3\nGROUPDEF 8 5 7\nGROUPDEF 9 21 0 2.5 0 0 2.5 1 0\n"
                "GROUPNOD 8 111 101\nGROUPNOD 8 105\n"),
            0)
      << print_file();
  EXPECT_EQ(nelgrp, 3);
  EXPECT_EQ(I(mpmgrp.begin(), mpmgrp.begin() + 4), (I{1, 6, 9, 18}));
  EXPECT_EQ(I(mmgrup.begin(), mmgrup.begin() + 8), (I{7, 1, 2, 2, 3, 8, 5, 7}));
  EXPECT_EQ(mmgrup[11], 3);  // 2.5 stored rounded, halves away from zero
  EXPECT_EQ(members(2), (I{2, 2, 3}));
  // Repeated members give each node once; GROUPNOD nodes are added, the
  // second record of the same ID is ignored.
  EXPECT_EQ(nodes(1), (I{2, 3, 4}));
  EXPECT_EQ(nodes(2), (I{2, 3, 4, 11, 1}));
  EXPECT_EQ(nodes(3), (I{3, 4}));
  EXPECT_EQ(name(icegr, 1), "Element Group no        7");
  EXPECT_EQ(name(icgrup, 2), "Group of Groups no        8");
  EXPECT_EQ(name(icegr, 3), "");
  EXPECT_EQ(name(icgrup, 3), "");
}

TEST_F(GroupDefInput, ExistingGroupsKeepMembersAndTakeNoGroupNodRecords) {
  // Group 1 exists on entry with elements 4 and 5.
  mpmegr = {1, 3, 3, 3, 3, 3};
  megr[0] = 4;
  megr[1] = 5;
  mpmgrp = {1, 3, 3, 3, 3, 3};
  mmgrup[0] = 1;
  mmgrup[1] = 1;
  ASSERT_EQ(run("GROUPDEF 1 1 1\nGROUPNOD 1 101\n", 1), 0) << print_file();
  EXPECT_EQ(nelgrp, 2);
  EXPECT_EQ(members(1), (I{4, 5}));
  EXPECT_EQ(members(2), (I{1}));
  EXPECT_EQ(nodes(1), (I{4, 5, 6}));
  EXPECT_EQ(nodes(2), (I{1, 2, 1}));
}

TEST_F(GroupDefInput, NoRecordsMakeNoGroups) {
  EXPECT_EQ(run(""), 0) << print_file();
  EXPECT_EQ(nelgrp, 0);
  EXPECT_EQ(ngroups, 0);
  EXPECT_EQ(print_file(), "");
}

TEST_F(GroupDefInput, RecordErrors) {
  struct Case {
    const char* records;
    const char* lines;  // keyword line and details
    int line = 0;       // of the refused record (0: the last)
  };
  const std::string q = "   Error during read of \"GROUPDEF\" input \n";
  const Case cases[] = {
      {"GROUPDEF 1\n", "   Too few parameters specified          :          0\n"},
      {"GROUPDEF 1 1 1\nGROUPDEF 1 1 2\n", "   Doubly Defined Group ID               :          1\n"},
      {"GROUPDEF 1 1 11\n", "   Illegal external element number       :         11\n"},
      {"GROUPDEF 1 6 10 1\n", "   Too few parameters in the From-to-inc list \n"},
      {"GROUPDEF 1 6 1 10 0\n", "   Zero increment in the From-to-inc list :          0\n"},
      {"GROUPDEF 1 2 0\n", "   Illegal external Material ID          :          0\n"},
      {"GROUPDEF 1 2 7\n", "   Nonexsisting external Material ID     :          7\n"},
      {"GROUPDEF 1 3 8\n", "   Nonexsisting external Geometry ID     :          8\n"},
      {"GROUPDEF 1 7 8 9\n", "   Nonexsisting external Geometry ID     :          8\n"},
      {"GROUPDEF 1 7 3 9\n", "   Nonexsisting external Material ID     :          9\n"},
      {"GROUPDEF 1 7 3\n", "   Too few parameters specified          :          2\n"},
      {"GROUPDEF 1 5 0\n", "   Illegal external Group    ID          :          0\n"},
      {"GROUPDEF 1 5 2\nGROUPDEF 2 1 1\n", "   Nonexsisting Group ID                 :          2\n", 1},
      {"GROUPDEF 1 24 0 101 99\n", "   Illegal external node    number       :         99\n"},
      {"GROUPDEF 1 21 0 1 2 3 4 5\n", "   Too few parameters specified          :          7\n"},
      {"GROUPDEF 1 22 0 0 0 1 1 1 0 0 0\n",
       "   Too few parameters specified          :         10\n"
       "   Expected number of param              :         13\n"},
      {"GROUPDEF 1 13 1\n", "   Illegal Input Format Type             :         13\n"},
      {"GROUPDEF 1 1 1\nGROUPNOD 1\n", nullptr},
      {"GROUPDEF 1 1 1\nGROUPNOD 1 120\n", nullptr},
  };
  for (const Case& c : cases) {
    start_up();
    EXPECT_EQ(run(c.records), -1) << c.records;
    const std::string out = print_file();
    if (c.lines != nullptr)
      EXPECT_EQ(out, "*** ERROR IN Pro_Grup ***\n" + q + c.lines +
                         (c.line > 0 ? deck_line(c.line) : deck_last_line(c.records)))
          << c.records;
    else
      EXPECT_NE(out.find("*** ERROR IN Pro_Grup ***\n   Error during read of \"GROUPNOD\" input \n"),
                std::string::npos)
          << out;
  }
  start_up();
  EXPECT_EQ(run("GROUPDEF 1 26 8\n"), -1);
  EXPECT_EQ(print_file(), "*** ERROR IN Pro_Grup ***\n   Error during read of *GROUPDEF*  input: \n"
                          "   Nonexisiting  nSet ID number :          8\n" +
                              deck_line(1));
  // A group list that does not fit the member array is refused.
  start_up();
  EXPECT_EQ(run("GROUPDEF 1 2 5 5 5 5 5 5 5 5 5 5 5 5 5\n"), -1);
  EXPECT_NE(print_file().find("*** ERROR IN Pro_Grup ***\n" + q), std::string::npos);
}

TEST_F(GroupDefInput, BoxesSelectElementsByTheirCentre) {
  // Element e runs from x = e - 1 to x = e: centres 0.5, 1.5, ... The box
  // from (0.9, -1, -1) to (3.1, 1, 1) (corners in any order) holds the
  // centres of elements 2 and 3; a box whose face passes through a centre
  // (x = 4.5) holds that element too.
  ASSERT_EQ(run("GROUPDEF 1 22 3.1 1 1 0.9 -1 -1\n"), 0) << print_file();
  EXPECT_EQ(members(1), (I{2, 3}));
  start_up();
  ASSERT_EQ(run("GROUPDEF 1 22 4.5 0 0 6 0 0\n"), 0) << print_file();
  EXPECT_EQ(members(1), (I{5, 6}));
}

TEST_F(GroupDefInput, CoordinateGroupsAreEmptyWithANote) {
  ASSERT_EQ(run("GROUPDEF 4 4 0\n"), 0) << print_file();
  EXPECT_EQ(members(1), I{});
  EXPECT_EQ(terminal(), "Coordinate Group not Implemented!\n");
  EXPECT_EQ(name(icegr, 1), "Coordinate Group no        4");
}

}  // namespace
}  // namespace zanto
