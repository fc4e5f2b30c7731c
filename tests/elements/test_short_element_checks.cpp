// Short-beam and eccentricity checks steered by ILLEGAL records.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "elements/short_element_checks.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

struct Beam {
  double length;
  int geo = 1;     // 1: pipe of diameter 1.2; 2: a section without a size
  int pile = 0;    // pile number, 0: structural
  int model = 0;   // element model code
  double ecc = 0;  // offset along y at end 1 (entry of its own)
  int type = 15;
};

class ShortElements : public SizingDeck {
 protected:
  void SetUp() override {
    SizingDeck::SetUp();
    cwd_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(cwd_);
    SizingDeck::TearDown();
  }

  // Beam i (external number 10 i) runs from node 2i-1 at the origin to node
  // 2i at (length, 0, 0).
  void model(const std::vector<Beam>& beams) {
    nel = static_cast<int>(beams.size());
    melex.clear(), melmod.clear(), melgeo.clear(), meltyp.clear(), mel2pi.clear();
    melecc.clear(), mnpc.clear(), mpmnpc.clear(), tcoord.clear(), ecc.clear();
    for (int i = 1; i <= nel; ++i) {
      const Beam& b = beams[static_cast<std::size_t>(i - 1)];
      melex.push_back(10 * i);
      melmod.push_back(b.model);
      melgeo.push_back(b.geo);
      meltyp.push_back(b.type);
      mel2pi.insert(mel2pi.end(), {b.pile, 0});
      mpmnpc.push_back(2 * i - 1);
      mnpc.insert(mnpc.end(), {2 * i - 1, 2 * i});
      tcoord.insert(tcoord.end(), {0, 0, 0, b.length, 0, 0});
      if (b.ecc != 0.0) {
        ecc.insert(ecc.end(), {0, b.ecc, 0, 0, 0, 0, 0, 0, 0});
        melecc.insert(melecc.end(), {static_cast<int>(ecc.size() / 9), 0});
      } else {
        melecc.insert(melecc.end(), {0, 0});
      }
    }
    mpmnpc.push_back(2 * nel + 1);
    if (ecc.empty()) ecc.assign(9, 0.0);
    melhin.assign(static_cast<std::size_t>(3 * nel), 0);
    mscra.assign(static_cast<std::size_t>(2 * nel), -1);
    tscra.assign(static_cast<std::size_t>(nel), -1.0);
  }
  int run(const std::string& deck) {
    read(deck);
    int ierr = 5;
    Pro_Illegal(rwa(), first(), last(), nel, melex.data(), melmod.data(), melgeo.data(),
                tcrgeo.data(), 6, melecc.data(), tcoord.data(), ecc.data(), mnpc.data(),
                mpmnpc.data(), meltyp.data(), mgetyp.data(), mscra.data(), mel2pi.data(),
                melhin.data(), tscra.data(), kPrint, ierr);
    return ierr;
  }
  std::string file(const std::string& name) {
    std::ifstream in(dir_ / name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool exists(const std::string& name) { return std::filesystem::exists(dir_ / name); }

  std::filesystem::path cwd_;
  int nel = 0;
  I melex, melmod, melgeo, meltyp, mel2pi, melecc, mnpc, mpmnpc, melhin, mscra;
  R tcoord, ecc, tscra;
  const R tcrgeo = {0, 1.2, 0.05, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const I mgetyp = {1, 99};
};

const std::string kIndent(8, ' ');

TEST_F(ShortElements, FrameOfLongColumnsPasses) {
  model({{12.0}, {12.0}, {12.0}});
  EXPECT_EQ(run(""), 0) << print_file();
  const std::string out = print_file();
  EXPECT_NE(out.find("     ----    C H E C K I N G    B E A M -  E L E M E N T"
                     "   L E N G T H  -----\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(kIndent + "Minimum Length/Diam  for struct elem   :     0.500\n"),
            std::string::npos);
  EXPECT_NE(out.find(kIndent + "Checking of struct elements completed. \n" + kIndent +
                     "Smallest L/D found                     :    10.00000\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(kIndent + "No piles or piles using std beams found. \n"), std::string::npos);
  // Beams without eccentricities are measured all the same.
  EXPECT_NE(out.find(kIndent + "Biggest  E/L found                     :     0.00000\n"),
            std::string::npos);
  EXPECT_NE(out.find(kIndent + "No shell elements found. \n"), std::string::npos);
  EXPECT_FALSE(exists("illegal_short_elements.usl"));
  EXPECT_EQ(melhin, I(9, 0));
}

TEST_F(ShortElements, ShortBeamStopsTheRunAndIsLabelled) {
  model({{12.0}, {0.36}});
  EXPECT_EQ(run(""), -1);
  const std::string out = print_file();
  EXPECT_NE(out.find(kIndent + "Illegal short struct element           :        20 , L/D =   0.30\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(kIndent + "Smallest L/D found                     :     0.30000\n"),
            std::string::npos);
  EXPECT_EQ(out.substr(out.size() - 29), "*** ERROR IN Pro_Illegal ***\n");
  EXPECT_EQ(file("illegal_short_elements.usl"),
            " BeginLabel\n Heading Illegal Short Elements\n"
            " ElementLabel        20  Length/Diam Ratio  :      0.300\n EndLabel\n");
  EXPECT_EQ(melhin, (I{0, 0, 0, 0, 1, 1}));
}

TEST_F(ShortElements, AcceptanceByListAndUnconditionally) {
  // 0.36 / 1.2 = 0.3; 0.12 / 1.2 = 0.1; beam 3 has an end eccentricity
  // (small against its length).
  const std::vector<Beam> beams = {{0.36}, {0.12}, {0.36, 1, 0, 0, 0.01}, {0.36}};
  model(beams);
  EXPECT_EQ(run("ILLEGAL 1 10 0.2 3\nILLEGAL 1 1 10 20 30\n"), -1);
  std::string out = print_file();
  EXPECT_EQ(melmod, (I{3, 0, 0, 0}));
  EXPECT_NE(out.find(kIndent + "User Re-defined L/D  for struct elem   :     0.200\n" + kIndent +
                     "User Re-defined mod. for struct elem   : 3\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(kIndent + "User Accepts illegal short struct elem :        10 , with L/D:  0.30"
                               ", Elm model set to : 3\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(kIndent + "Illegal short struct element           :        20 , L/D =   0.10\n"),
            std::string::npos);
  EXPECT_NE(out.find(kIndent + std::string(39, ' ') + ":        30        L/D:  0.30"
                                                     ", Elm model set to : 0\n"),
            std::string::npos)
      << out;
  // Beam 4 was not listed: illegal.
  EXPECT_NE(out.find("Illegal short struct element           :        40"), std::string::npos);

  // Unconditional acceptance with the limit 0.2: only beam 2 (0.1) stays.
  start_up();
  model(beams);
  EXPECT_EQ(run("ILLEGAL 1 10 0.2 3\nILLEGAL 1 20 1\n"), -1);
  out = print_file();
  EXPECT_EQ(melmod, (I{3, 0, 0, 3}));
  EXPECT_NE(out.find(kIndent + "--     Very Short Beams on Users own Risk     --\n"),
            std::string::npos);
  EXPECT_EQ(file("illegal_short_elements.usl"),
            " BeginLabel\n Heading Illegal Short Elements\n"
            " ElementLabel        20  Length/Diam Ratio  :      0.100\n EndLabel\n");

  start_up();
  model({{0.36}, {0.36}});
  EXPECT_EQ(run("ILLEGAL 1 10 0.2 3\nILLEGAL 1 20 1\n"), 0) << print_file();
}

TEST_F(ShortElements, WhatIsNotMeasured) {
  // A section without a size, a beam of another model code, a spring.
  model({{0.1, 2}, {0.1, 1, 0, 4}, {0.1, 1, 0, 0, 0, 18}});
  EXPECT_EQ(run(""), 0) << print_file();
  EXPECT_NE(print_file().find("No standard beam elements found. "), std::string::npos);

  // Switched off altogether by a first record of -99.
  start_up();
  model({{0.1}});
  EXPECT_EQ(run("ILLEGAL -99\nILLEGAL 1 5\n"), 0);
  EXPECT_EQ(print_file(), "");
}

TEST_F(ShortElements, PileBeamsAndEccentricities) {
  // Beam 1: short pile beam of pile 7; beam 2 of length 1 between its
  // eccentric ends (0, 0.6, 0) and (0.8, 0, 0): E/L = 0.6.
  model({{0.36, 1, 7}, {0.8, 1, 0, 0, 0.6}});
  EXPECT_EQ(run(""), -1);
  std::string out = print_file();
  EXPECT_NE(out.find(kIndent + "Illegal short element on pile          :         7 , L/D =   0.30\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(kIndent + "Illegal big E/L   ratio for element    :        20 , E/L =   0.60\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(kIndent + "Biggest  E/L found                     :     0.60000\n"),
            std::string::npos);
  EXPECT_FALSE(exists("illegal_short_elements.usl"));
  EXPECT_EQ(file("illegal_big_element_eccs.usl"),
            " BeginLabel\n Heading Illegal Big E to L Ratios\n"
            " ElementLabel        20  Ecc/Length Ratio  :      0.600\n EndLabel\n");

  // Accepting pile 7 and the large eccentricity.
  start_up();
  std::filesystem::remove(dir_ / "illegal_big_element_eccs.usl");
  model({{0.36, 1, 7}, {0.8, 1, 0, 0, 0.6}});
  EXPECT_EQ(run("ILLEGAL 2 10 0.1 2\nILLEGAL 2 2 7\nILLEGAL 3 10 0.7 5\nILLEGAL 3 1 20\n"), 0)
      << print_file();
  EXPECT_EQ(melmod, (I{2, 5}));
  out = print_file();
  EXPECT_NE(out.find(kIndent + "User Accepts illegal short elem on pile:         7 , with L/D:  0.30"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(kIndent + "User Re-defined Ecc/Length             :     0.700\n"),
            std::string::npos);
  EXPECT_FALSE(exists("illegal_big_element_eccs.usl"));
}

TEST_F(ShortElements, BadRecordsAreRefused) {
  struct Case {
    std::string deck;
    std::string detail;
  } const cases[] = {
      {"ILLEGAL 1 1\n", "   Too few parameters specified          :          1"},
      {"ILLEGAL 1 1 10 10 10\n", "   Too many elements specified           :          3"},
      {"ILLEGAL 1 1 11\n", "   Illegal external element number       :         11"},
      {"ILLEGAL 3 1 0\n", "   Illegal external element number       :          0"},
      {"ILLEGAL 2 2 -4\n", "   Illegal external element number       :         -4"},
      {"ILLEGAL 1 2 10\n", "   Illegal Input Format Type             :          2"},
      {"ILLEGAL 2 1 10\n", "   Illegal Input Key                     :          1"},
  };
  for (const Case& c : cases) {
    start_up();
    model({{12.0}, {12.0}});
    EXPECT_EQ(run(c.deck), -1) << c.deck;
    const std::string out = print_file();
    EXPECT_NE(out.find("\n*** ERROR IN Pro_Illegal ***\n\n\n"
                       "   Error during read of \"ILLEGAL \" input \n" +
                       c.detail + "\n"),
              std::string::npos)
        << c.deck << out;
  }
}

TEST_F(ShortElements, ShellElementsGoThroughTheAngleCheck) {
  // A shell element of two nodes has no corner angle to speak of: it is
  // measured as 90 degrees and passes; the check runs last.
  model({{12.0}, {12.0, 1, 0, 0, 0, 24}});
  EXPECT_EQ(run(""), 0);
  const std::string out = print_file();
  EXPECT_NE(out.find(kIndent + "Smallest Angle Found                   :    90.00000\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("ERROR"), std::string::npos) << out;
}

}  // namespace
}  // namespace zanto
