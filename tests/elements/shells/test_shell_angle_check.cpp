// The corner-angle check of plate and shell elements steered by the
// ILLEGAL records of group 4: illegal, accepted, listed and deleted
// elements, the label file and the input errors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "elements/shells/shell_angle_check.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

// Runs the corner-angle check on a fixed model of three elements, where a test varies only the
// deck, the corner angle and, if it needs to, the connectivity. The label file goes to the current
// directory under a fixed name, so the fixture moves the process into dir_ for each test.
class ShellAngles : public SizingDeck {
 protected:
  void SetUp() override {
    SizingDeck::SetUp();
    cwd_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    // The working directory belongs to the whole process, so it is put back here for the tests
    // that follow.
    std::filesystem::current_path(cwd_);
    SizingDeck::TearDown();
  }
  // Element 1 (external 11): a triangle whose corner at node 1 is `angle`
  // degrees; element 2 (external 12): a unit square; element 3 (external
  // 13): a beam.
  int run(const std::string& deck, double angle) {
    const double a = angle * std::acos(-1.0) / 180.0;
    // Seven nodes, three coordinates each. Nodes 2 and 3 both lie at distance 1 from node 1, so
    // the other two corners are (180 - angle) / 2: 85.25 degrees for an angle of 9.5. Up to 60
    // degrees the corner at node 1 is therefore the smallest of the triangle.
    tcoord = {0, 0, 0, 1, 0, 0, std::cos(a), std::sin(a), 0,
              0, 0, 5, 1, 0, 5, 1, 1, 5, 0, 1, 5};
    // Set afresh in each run because a deletion writes 0 into it. The connectivity arrays are not
    // reset here, so a test that changes them must restore them itself.
    meltyp = {25, 24, 15};
    read(deck);
    // A start value that is neither 0 nor -1: reading 5 afterwards shows that the check left the
    // error flag alone.
    int ierr = 5;
    Pro_Illegal_Shell(rwa(), first(), last(), 3, elno.data(), nullptr, tcoord.data(), nullptr,
                      mnpc.data(), mpmnpc.data(), meltyp.data(), iwork.data(), rwork.data(),
                      kPrint, ierr);
    return ierr;
  }
  // Gives an empty string when the file is missing too, so a test for its absence has to ask the
  // file system.
  std::string label_file() {
    std::ifstream in(dir_ / "illegal_shell_angles.usl");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::filesystem::path cwd_;
  // mpmnpc holds 1-based starts into mnpc plus one closing entry: 1, 4, 8, 10 gives the elements
  // 3, 4 and 2 nodes.
  std::vector<std::int32_t> elno = {11, 12, 13}, mnpc = {1, 2, 3, 4, 5, 6, 7, 4, 5},
                            mpmnpc = {1, 4, 8, 10}, meltyp, iwork = std::vector<std::int32_t>(6);
  std::vector<double> tcoord, rwork = std::vector<double>(3);
};

const std::string kAngleIndent8(8, ' ');

TEST_F(ShellAngles, SmallAnglesAreIllegalUnlessAccepted) {
  struct Case {
    const char* what;
    std::string deck;
    double angle;
    int ierr;
    bool illegal, accepted, deleted;
  };
  // Acceptance takes two things: a floor (key 10) below the angle, and either the accept-all
  // switch (key 20) or the element's external number in a list (key 1). With the floor at 8.0 a
  // listed 9.5 passes; with 9.6 it does not. Deletion (key 30) still reports the element as
  // illegal but raises no error.
  const Case cases[] = {
      {"a fair triangle", "", 30.0, 5, false, false, false},
      {"9.5 degrees", "", 9.5, -1, true, false, false},
      {"a floor alone accepts nothing", "ILLEGAL 4 10 8.0\n", 9.5, -1, true, false, false},
      {"accept all above the floor", "ILLEGAL 4 10 8.0\nILLEGAL 4 20 1\n", 9.5, 5, false, true,
       false},
      {"listed above the floor", "ILLEGAL 4 10 8.0\nILLEGAL 4 1 11\n", 9.5, 5, false, true,
       false},
      {"listed, the floor left at 10", "ILLEGAL 4 1 11\n", 9.5, -1, true, false, false},
      {"listed but below the floor", "ILLEGAL 4 10 9.6\nILLEGAL 4 1 11\n", 9.5, -1, true, false,
       false},
      {"other keys do not count", "ILLEGAL 1 20 1\nILLEGAL 2 1 11\n", 9.5, -1, true, false,
       false},
      // The delete switch lasts for the rest of the run: last.
      {"deleted", "ILLEGAL 4 30 1\n", 9.5, 5, true, false, true},
  };
  for (const Case& c : cases) {
    start_up();
    // A label file left by the case before would make the next accepted case fail its check that
    // none exists.
    std::filesystem::remove(dir_ / "illegal_shell_angles.usl");
    EXPECT_EQ(run(c.deck, c.angle), c.ierr) << c.what;
    const std::string out = print_file();
    EXPECT_NE(out.find("     ----    C H E C K I N G    S H E L L -  E L E M E N T    A N G L E S"
                       "  -----\n"),
              std::string::npos)
        << c.what;
    // The square's corners are 90 degrees and count in the minimum as well.
    const double smallest = std::min(c.angle, 90.0);
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(5);
    s.width(12);
    s << smallest;
    EXPECT_NE(out.find(kAngleIndent8 + "Smallest Angle Found                   :" + s.str() + "\n"),
              std::string::npos)
        << c.what << out;
    // Comparing the search result with the flag checks both ways: the line must be there when
    // expected and absent otherwise.
    EXPECT_EQ(out.find("Illegal small angle for element        :        11 , Ang =   9.50") !=
                  std::string::npos,
              c.illegal)
        << c.what << out;
    EXPECT_EQ(out.find("User Accepts illegal angle for elem    :        11 , with Ang:  9.50") !=
                  std::string::npos,
              c.accepted)
        << c.what << out;
    EXPECT_EQ(out.find("Deleting Illegal Element               :        11 , Ang =   9.50") !=
                  std::string::npos,
              c.deleted)
        << c.what;
    EXPECT_EQ(meltyp[0], c.deleted ? 0 : 25) << c.what;
    EXPECT_EQ(meltyp[1], 24);
    if (c.illegal) {
      EXPECT_EQ(label_file(),
                " BeginLabel\n Heading Illegal Small Angles\n ElementLabel        11  Angle  :"
                "      9.500\n EndLabel\n")
          << c.what;
    } else {
      EXPECT_FALSE(std::filesystem::exists(dir_ / "illegal_shell_angles.usl")) << c.what;
    }
    if (c.ierr == -1) {
      EXPECT_NE(out.find("  *** ERROR IN Pro_Illegal_Shell ***\n"), std::string::npos) << c.what;
    }
  }
}

TEST_F(ShellAngles, SixNodeTrianglesAndAnUnwritableLabelFile) {
  // A six-node triangle is never illegal, whatever its corners.
  start_up();
  // The last three entries repeat the corner nodes, so no further coordinates are needed. run()
  // still sets type 25, which leaves the six entries counted by mpmnpc as the only difference from
  // the illegal triangle.
  mnpc = {1, 2, 3, 2, 3, 1, 4, 5, 6, 7, 4, 5};
  mpmnpc = {1, 7, 11, 13};
  EXPECT_EQ(run("", 9.5), 5);
  EXPECT_EQ(print_file().find("Illegal small angle"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "illegal_shell_angles.usl"));
  // A label file that cannot be opened (a folder holds its name) gives a
  // warning; the element is still reported and deleted.
  start_up();
  mnpc = {1, 2, 3, 4, 5, 6, 7, 4, 5};
  mpmnpc = {1, 4, 8, 10};
  std::filesystem::create_directory(dir_ / "illegal_shell_angles.usl");
  EXPECT_EQ(run("ILLEGAL 4 30 1\n", 9.5), 5);
  const std::string out = print_file();
  EXPECT_NE(out.find(kAngleIndent8 + "--      Label file could not be opened :      --\n" +
                     kAngleIndent8 + "--      illegal_shell_angles.usl              --\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("Deleting Illegal Element               :        11"), std::string::npos);
  EXPECT_EQ(meltyp[0], 0);
  std::filesystem::remove(dir_ / "illegal_shell_angles.usl");
}

// A corner of 30 degrees is legal, so the -1 can come only from the deck.
TEST_F(ShellAngles, InputErrorsStopTheCheck) {
  struct Case {
    std::string deck, detail;
  };
  const Case cases[] = {
      {"ILLEGAL 4 1\n", "   Too few parameters specified          :          1"},
      {"ILLEGAL 4 1 11 12 13 14\n", "   Too many elements specified           :          4"},
      {"ILLEGAL 4 1 77\n", "   Illegal external element number       :         77"},
      {"ILLEGAL 4 40 1\n", "   Illegal Input Format Type             :         40"},
  };
  for (const Case& c : cases) {
    start_up();
    EXPECT_EQ(run(c.deck, 30.0), -1) << c.deck;
    const std::string out = print_file();
    EXPECT_NE(out.find("\n  *** ERROR IN Pro_Illegal_Shell ***\n\n\n"
                       "   Error during read of \"ILLEGAL \" input \n" +
                       c.detail + "\n"),
              std::string::npos)
        << c.deck << out;
  }
}

}  // namespace
}  // namespace zanto
