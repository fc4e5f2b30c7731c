// Sleeping elements (ACTIVELM) and beams whose distributed loads go to their
// end nodes (DLOA2NLO), read from small decks.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "input/element_activation_input.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;

// Elements 1..3 (external 11..13): two beams and a spring to ground; one
// material (7) and one geometry (3).
class ElementActivationInput : public SizingDeck {
 protected:
  const std::int32_t melex[3] = {11, 12, 13};
  const std::int32_t meltyp[3] = {15, 18, 15};
  const std::int32_t melmat[3] = {1, 1, 1};
  const std::int32_t mexmat[1] = {7};
  const std::int32_t melgeo[3] = {1, 1, 1};
  const std::int32_t mexgeo[1] = {3};
  const std::int32_t mnpex[4] = {1, 2, 3, 4};

  // PROACT on the deck; its status.
  int activate(const std::string& deck, int newlty, I& melact, int& nsleep) {
    start_up();
    read(deck);
    I scratch(7, 0);
    int ierr = 0;
    PROACT(rwa(), first(), last(), newlty, 3, 4, 1, 1, melex, mnpex, meltyp, melmat, mexmat,
           melgeo, mexgeo, scratch.data(), kPrint, melact.data(), nsleep, ierr);
    return ierr;
  }
};

TEST_F(ElementActivationInput, WakeUpKeysOfPlainAndIdLists) {
  struct Case {
    const char* deck;
    int newlty;
    I melact;
    int nsleep;
  };
  const Case cases[] = {
      {"", 0, {0, 0, 0}, 0},
      {"ACTIVELM 0 2 11 13\n", 0, {2, 0, 2}, 2},
      // The load case is the nearest integer; the time is kept in 0.00001.
      {"ACTIVELM 0 2.6 12\n", 0, {0, 3, 0}, 1},
      {"ACTIVELM 0 1.5 12\n", 1, {0, 150000, 0}, 1},
      {"ACTIVELM 0 0.0000159 12\n", 1, {0, 1, 0}, 1},
      // ID lists: elements, materials, all elements; a later key overwrites.
      {"ACTIVELM 0 3 -99901 11 12\n", 0, {3, 3, 0}, 2},
      {"ACTIVELM 0 4 -99902 7\n", 0, {4, 4, 4}, 3},
      {"ACTIVELM 0 2 11\nACTIVELM 0 5 -99901 11 13\n", 0, {5, 0, 5}, 2},
      {"ACTIVELM 0 2 -99904 0\nACTIVELM 0 6 -99901 12\n", 0, {2, 6, 2}, 3},
  };
  for (const Case& c : cases) {
    I melact(3, 9);
    int nsleep = -1;
    EXPECT_EQ(activate(c.deck, c.newlty, melact, nsleep), 0) << c.deck << print_file();
    EXPECT_EQ(melact, c.melact) << c.deck;
    EXPECT_EQ(nsleep, c.nsleep) << c.deck;
    EXPECT_EQ(print_file(), "") << c.deck;
  }
}

TEST_F(ElementActivationInput, BadActivationRecordsAreRefused) {
  const std::string head = "*** ERROR IN PROACT ***\n";
  const std::string reading = "   Error during read of  *ACTIVELM* input\n";
  const std::string few = "   Error during read of *ACTIVELM*  input: \n";
  struct Case {
    const char* deck;
    int newlty;
    std::string report;
  };
  const Case cases[] = {
      {"ACTIVELM 0 2\n", 0, head + few + "   Too few parameters given      :          2\n" + "      in line       1 of file deck.fem\n"},
      {"ACTIVELM 0 2 -99901\n", 0, head + few + "   Too few parameters given      :          3\n" + "      in line       1 of file deck.fem\n"},
      {"ACTIVELM 0 0.4 11\n", 0,
       head + reading + "   Illegal load-case number for \"wake-up\" :          0\n" + "      in line       1 of file deck.fem\n"},
      {"ACTIVELM 0 0.000005 11\n", 1,
       head + reading + "   Illegal load-case number for \"wake-up\" :          0\n" + "      in line       1 of file deck.fem\n"},
      {"ACTIVELM 0 1 11 12 13 11\n", 0,
       head + reading + "   Too many elements specified           :          4\n" + "      in line       1 of file deck.fem\n"},
      // Codes just outside the ID-list range are element numbers.
      {"ACTIVELM 0 2 -99906 11\n", 0,
       head + reading + "   Illegal external element number       :     -99906\n" + "      in line       1 of file deck.fem\n" +
           "   The elem is assigned to load-case  no.:          2\n"},
      {"ACTIVELM 0 2 -99900 11\n", 0,
       head + reading + "   Illegal external element number       :     -99900\n" + "      in line       1 of file deck.fem\n" +
           "   The elem is assigned to load-case  no.:          2\n"},
      {"ACTIVELM 0 2 14\n", 0,
       head + reading + "   Illegal external element number       :         14\n" + "      in line       1 of file deck.fem\n" +
           "   The elem is assigned to load-case  no.:          2\n"},
      {"ACTIVELM 0 2 11\nACTIVELM 0 3 12 11\n", 0,
       head + reading + "   \"Wake up\" load case defined twice for   \n" +
           "   element number                        :         11\n" + "      in line       2 of file deck.fem\n"},
  };
  for (const Case& c : cases) {
    I melact(3, 9);
    int nsleep = -1;
    EXPECT_EQ(activate(c.deck, c.newlty, melact, nsleep), -1) << c.deck;
    EXPECT_EQ(print_file(), c.report) << c.deck;
  }
  // An ID list naming an unknown element: the converter's report, then the
  // routine line.
  I melact(3, 9);
  int nsleep = -1;
  EXPECT_EQ(activate("ACTIVELM 0 2 -99901 19\n", 0, melact, nsleep), -1);
  const std::string out = print_file();
  EXPECT_EQ(out.substr(out.size() - head.size()), head) << out;
}

TEST_F(ElementActivationInput, BeamsWithDistributedLoadsAtTheirNodes) {
  struct Case {
    const char* deck;
    I melact;
    int status;
    I mdl2nl;
    int ndl2nl;
    std::string report;
  };
  const std::string head = "*** ERROR IN Prodl2nl ***\n   Error during read of *DLOA2NLO*  input: \n";
  const Case cases[] = {
      {"", {0, 0, 0}, 0, {0, 0, 0}, 0, ""},
      {"DLOA2NLO\n", {0, 0, 0}, 0, {1, 0, 1}, 2, ""},
      {"DLOA2NLO 0\n", {0, 0, 0}, 0, {1, 0, 1}, 2, ""},
      // Only the sleeping beams; the sleeping spring is no beam.
      {"DLOA2NLO 1\n", {0, 4, 4}, 0, {0, 0, 1}, 1, ""},
      // A second record has no effect.
      {"DLOA2NLO 1\nDLOA2NLO 0\n", {0, 0, 0}, 0, {0, 0, 0}, 0, ""},
      {"DLOA2NLO 2\n", {0, 0, 0}, -1, {0, 0, 0}, 0,
       head + "   Too few parameters given      :          1\n" "      in line       1 of file deck.fem\n"},
      {"DLOA2NLO 2 1\n", {0, 0, 0}, -1, {0, 0, 0}, 0,
       head + "   Illegal Type            :          2\n" "      in line       1 of file deck.fem\n"},
      {"DLOA2NLO -1\n", {0, 0, 0}, -1, {0, 0, 0}, 0,
       head + "   Illegal Type            :         -1\n" "      in line       1 of file deck.fem\n"},
  };
  for (const Case& c : cases) {
    start_up();
    read(c.deck);
    I mdl2nl(3, 7);
    int ndl2nl = -1, ierr = 0;
    Prodl2nl(rwa(), first(), last(), 3, c.melact.data(), meltyp, melex, kPrint, mdl2nl.data(),
             ndl2nl, ierr);
    EXPECT_EQ(ierr, c.status) << c.deck;
    EXPECT_EQ(mdl2nl, c.mdl2nl) << c.deck;
    EXPECT_EQ(ndl2nl, c.ndl2nl) << c.deck;
    EXPECT_EQ(print_file(), c.report) << c.deck;
  }
}

}  // namespace
}  // namespace zanto
