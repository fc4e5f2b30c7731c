// Pressure-history input: the records of a load case with their hit sets,
// and the group file of the hit shells on unit 61. Elements 21 and 22 are
// shells (materials 1 and 2), 23 a beam.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loads/input/pressure_history_input.h"
#include "support/print_file.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

class PressureHistoryInput : public SizingDeck {
 protected:
  const std::vector<std::int32_t> mexloa{1, 2}, meltyp{24, 24, 15}, melex{21, 22, 23},
      melmat{1, 2, 1}, mexmat{5, 6};
  std::vector<std::int32_t> mpmpph, mpphst;
  std::vector<double> prshst;
  std::filesystem::path group_file;
  int run(const std::string& deck) {
    read(deck);
    group_file = dir_ / "groups.txt";
    OpenSpec s;
    s.file = group_file.string();
    EXPECT_EQ(unit_open(61, s), 0);
    mpmpph.assign(3, 0);
    mpphst.assign(4, 0);
    prshst.assign(40, -1.0);
    int ierr = 0;
    Pro_PH00(rwa(), first(), last(), 2, mexloa.data(), mpmpph.data(), mpphst.data(),
             prshst.data(), 3, meltyp.data(), nullptr, nullptr, melex.data(), melmat.data(),
             mexmat.data(), 2, nullptr, 40, 4, kPrint, ierr);
    unit_close(61);
    return ierr;
  }
};

TEST_F(PressureHistoryInput, RecordKeepsARemovedShellWithValueZeroAndTheGroupLeavesItOut) {
  ASSERT_EQ(run("PRESSHIS 2 1 -1 23 0 0 1 10 2\nPRESSHIS 2 2 1 21 22\nPRESSHIS 2 3 1 22\n"
                "PRESSHIS 1 1 -1 23 0 0 1 10\n"),
            0);
  // Nine values store two pairs; load case 1 has no hit shell.
  EXPECT_EQ(mpmpph, (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(mpphst[1], 7);
  EXPECT_EQ(std::vector<double>(prshst.begin(), prshst.begin() + 6),
            (std::vector<double>{6, 0, 0, 0, 1, 10}));
  EXPECT_EQ(mpphst[2], 17);
  EXPECT_EQ(std::vector<double>(prshst.begin() + 6, prshst.begin() + 16),
            (std::vector<double>{10, 2, 1, -2, 1, 0, 0, 0, 1, 10}));
  EXPECT_EQ(read_file(group_file), "'\n"
                                   " Name Group      88002     PressCase_2     \n"
                                   " GroupDef        88002     Elem\n"
                                   "                    21\n"
                                   "'\n"
                                   "' ---- e o f --- \n");
}

TEST_F(PressureHistoryInput, MaterialListsAndRefusals) {
  ASSERT_EQ(run("PRESSHIS 1 1 -1 23 0 0 1 10\nPRESSHIS 1 2 2 6\n"), 0);
  EXPECT_EQ(std::vector<double>(prshst.begin(), prshst.begin() + 4),
            (std::vector<double>{8, 1, 2, 1}));
  struct Case {
    std::string deck;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases{
      {"PRESSHIS 1 1 -1 23 0 0 1\n",
       {"   Too few parameters given      :          7", "   Load Case                     : \n"}},
      {"PRESSHIS 1 1 -1 29 0 0 1 10\n",
       {"   Nonexistent Element     ID    :         29", "   Load Case                     :          1"}},
      {"PRESSHIS 1 1 -1 23 0 0 1 10\nPRESSHIS 1 2 2 7\n", {"   Nonexistent Material    ID    :          7"}},
      {"PRESSHIS 1 1 -1 23 0 0 1 10\nPRESSHIS 1 2 3 7\n", {"   Illegal List Type                     :          3"}},
      {"PRESSHIS 1 1 -1 23 0 0 1 10\nPRESSHIS 1 2 1\n", {"   Too few parameters given      :          3"}},
      // A listed element the model does not have is refused, not dropped.
      {"PRESSHIS 1 1 -1 23 0 0 1 10\nPRESSHIS 1 2 1 29\n",
       {"   Nonexistent Element     ID    :         29"}},
  };
  for (const Case& c : cases) {
    start_up();
    EXPECT_EQ(run(c.deck), -1) << c.deck;
    const std::string out = print_file();
    EXPECT_NE(out.find("  *** ERROR IN Pro_PH00 ***"), std::string::npos) << out;
    EXPECT_NE(out.find("   Error during read of *PRESSHIS*  input: "), std::string::npos) << out;
    for (const std::string& l : c.lines) EXPECT_NE(out.find(l), std::string::npos) << c.deck << out;
  }
}

}  // namespace
}  // namespace zanto
