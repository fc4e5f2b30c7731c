// Element groups of the model input from the element sets of a MERLA
// interface file: members, node lists and names.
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

}  // namespace
}  // namespace zanto
