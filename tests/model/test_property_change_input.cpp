// Property edits of the model input: CHG_MAT and CHG_GEO, NONSTRU and
// STRUCTEL, GROUTED, with their selections and record errors.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "input/model_option_input.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;

// Five elements (external 11..15); materials 7, 8 and geometries 3, 4.
// Group 100 holds elements 2 and 4, group 200 none, group 300 element 5.
class PropertyChangeInput : public SizingDeck {
 protected:
  const std::int32_t melex[5] = {11, 12, 13, 14, 15};
  const std::int32_t mexmat[2] = {7, 8};
  const std::int32_t mexgeo[2] = {3, 4};
  const std::int32_t mpmgrp[4] = {1, 3, 5, 7};
  const std::int32_t mmgrup[6] = {100, 1, 200, 1, 300, 1};
  const std::int32_t mpmegr[4] = {1, 3, 3, 4};
  const std::int32_t megr[3] = {2, 4, 5};
  I melmat, melgeo, melpas, melgrout;
  int npass = -1, viz = -1, skp = -1;

  int run(const std::string& deck, const std::function<void(int&)>& call) {
    melmat = {1, 1, 2, 2, 1};
    melgeo = {1, 2, 1, 2, 1};
    melpas = {0, 0, 0, 0, 1};
    melgrout = {0, 0, 0, 0, 0};
    start_up();
    read(deck);
    int ierr = 0;
    call(ierr);
    return ierr;
  }
  int chg_prop(const std::string& deck) {
    return run(deck, [&](int& ierr) {
      Pro_ChgProp(rwa(), first(), last(), 5, melex, melgeo.data(), mexgeo, 2, melmat.data(),
                  mexmat, 2, 3, mpmegr, megr, mpmgrp, mmgrup, kPrint, ierr);
    });
  }
  int non_stru(const std::string& deck) {
    return run(deck, [&](int& ierr) {
      Pro_NonStru(rwa(), first(), last(), 5, melex, melpas.data(), melgeo.data(), mexgeo, 2,
                  melmat.data(), mexmat, 2, 3, mpmegr, megr, mpmgrp, mmgrup, skp, viz, npass,
                  kPrint, ierr);
    });
  }
  int grout(const std::string& deck) {
    return run(deck, [&](int& ierr) {
      Pro_Grout(rwa(), first(), last(), 5, melex, melgrout.data(), melgeo.data(), mexgeo, 2,
                melmat.data(), mexmat, 2, 3, mpmegr, megr, mpmgrp, mmgrup, kPrint, ierr);
    });
  }
  // The status and print file of a run: accepted silently (key nullptr) or
  // refused with the three lines of a record error and the line of the
  // record (each deck is one record).
  void expect_outcome(int st, const char* deck, const std::string& head, const char* key,
                      const char* detail, int value) {
    if (key == nullptr) {
      EXPECT_EQ(st, 0) << deck << print_file();
      EXPECT_EQ(print_file(), "") << deck;
      return;
    }
    EXPECT_EQ(st, -1) << deck;
    char v[16];
    std::snprintf(v, sizeof v, "%10d", value);
    EXPECT_EQ(print_file(), head + "\n   Error during read of \"" + key + "\" input \n" + detail +
                                v + "\n" + deck_line(1))
        << deck;
  }
};

struct ChangeCase {
  const char* deck;
  I melmat, melgeo;
  const char* key;     // nullptr: accepted
  const char* detail;
  int value;
};

TEST_F(PropertyChangeInput, MaterialAndGeometryChanges) {
  const I m0 = {1, 1, 2, 2, 1}, g0 = {1, 2, 1, 2, 1};
  const ChangeCase cases[] = {
      {"", m0, g0, nullptr, "", 0},
      {"CHG_MAT 8 4\n", {2, 2, 2, 2, 2}, g0, nullptr, "", 0},
      {"CHG_MAT 8 1 11 15\n", {2, 1, 2, 2, 2}, g0, nullptr, "", 0},
      {"CHG_MAT 8 3 4\n", {1, 2, 2, 2, 1}, g0, nullptr, "", 0},
      {"CHG_MAT 8 5 100 200\n", {1, 2, 2, 2, 1}, g0, nullptr, "", 0},
      // Later records override earlier ones element by element.
      {"CHG_MAT 8 4\nCHG_MAT 7 1 13\n", {2, 2, 1, 2, 2}, g0, nullptr, "", 0},
      {"CHG_GEO 4 1 11\n", m0, {2, 2, 1, 2, 1}, nullptr, "", 0},
      // CHG_GEO by material sees the materials CHG_MAT gave.
      {"CHG_GEO 4 2 8\nCHG_MAT 8 1 11\n", {2, 1, 2, 2, 1}, {2, 2, 2, 2, 1}, nullptr, "", 0},
      {"CHG_GEO 3 5 300\n", m0, {1, 2, 1, 2, 1}, nullptr, "", 0},
      {"CHG_MAT 0 4\n", m0, g0, "CHG_MAT", "   Illegal external Material ID          : ", 0},
      {"CHG_MAT 9 4\n", m0, g0, "CHG_MAT", "   Nonexsisting external Material ID     : ", 9},
      {"CHG_MAT 8 2 7\n", m0, g0, "CHG_MAT", "   Illegal Input Format Type             : ", 2},
      {"CHG_MAT 8 1\n", m0, g0, "CHG_MAT", "   Too few parameters specified          : ", 1},
      {"CHG_MAT 8 3 3 4 3\n", m0, g0, "CHG_MAT", "   Too many elements specified           : ", 3},
      {"CHG_MAT 8 1 11 16\n", {2, 1, 2, 2, 1}, g0, "CHG_MAT",
       "   Illegal external element number       : ", 16},
      {"CHG_MAT 8 3 5\n", m0, g0, "CHG_MAT", "   Nonexsisting external Geometry ID     : ", 5},
      {"CHG_MAT 8 5 -1\n", m0, g0, "CHG_MAT", "   Illegal external Group    ID          : ", -1},
      {"CHG_MAT 8 5 400\n", m0, g0, "CHG_MAT", "   Nonexsisting Group ID                 : ", 400},
      {"CHG_GEO 5 1 11\n", m0, g0, "CHG_GEO", "   Nonexsisting external Geometry ID     : ", 5},
      {"CHG_GEO 4 3 3\n", m0, g0, "CHG_GEO", "   Illegal Input Format Type             : ", 3},
      {"CHG_GEO 4 2 0\n", m0, g0, "CHG_GEO", "   Illegal external Material ID          : ", 0},
      {"CHG_GEO 4 1 11 12 13 14 15 11\n", m0, g0, "CHG_GEO",
       "   Too many elements specified           : ", 6},
  };
  for (const ChangeCase& c : cases) {
    const int st = chg_prop(c.deck);
    EXPECT_EQ(melmat, c.melmat) << c.deck;
    EXPECT_EQ(melgeo, c.melgeo) << c.deck;
    expect_outcome(st, c.deck, "*** ERROR IN Pro_ChgProp ***", c.key, c.detail, c.value);
  }
}

TEST_F(PropertyChangeInput, NonStructuralAndStructuralElements) {
  struct Case {
    const char* deck;
    I melpas;
    int npass, viz, skp;
    const char* key;
    const char* detail;
    int value;
  };
  const Case cases[] = {
      {"", {0, 0, 0, 0, 1}, 1, 0, 0, nullptr, "", 0},
      {"NONSTRU -1 11 12\nNONSTRU 0 11 13 1\n", {0, 0, 0, 0, 1}, 1, 0, 0, nullptr, "", 0},
      {"NONSTRU 4\n", {0, 0, 0, 0, 1}, 1, 1, 0, nullptr, "", 0},
      {"NONSTRU 10\nNONSTRU 0\n", {0, 0, 0, 0, 1}, 1, 0, 1, nullptr, "", 0},
      {"NONSTRU 1 11 13\n", {1, 0, 1, 0, 1}, 3, 0, 0, nullptr, "", 0},
      {"NONSTRU 2 8\n", {0, 0, 1, 1, 1}, 3, 0, 0, nullptr, "", 0},
      {"NONSTRU 3 4\n", {0, 1, 0, 1, 1}, 3, 0, 0, nullptr, "", 0},
      {"NONSTRU 5 100\n", {0, 1, 0, 1, 1}, 3, 0, 0, nullptr, "", 0},
      {"NONSTRU 5 200\n", {0, 0, 0, 0, 1}, 1, 0, 0, nullptr, "", 0},
      // STRUCTEL comes after every NONSTRU.
      {"STRUCTEL 1 12 15\nNONSTRU 3 4\n", {0, 0, 0, 1, 0}, 1, 0, 0, nullptr, "", 0},
      {"NONSTRU 7\n", {0, 0, 0, 0, 1}, -1, 0, 0, "NONSTRU",
       "   Illegal Input Format Type             : ", 7},
      {"NONSTRU 1\n", {0, 0, 0, 0, 1}, -1, 0, 0, "NONSTRU",
       "   Too few parameters specified          : ", 0},
      {"NONSTRU 2 7 8 7\n", {0, 0, 0, 0, 1}, -1, 0, 0, "NONSTRU",
       "   Too many elements specified           : ", 3},
      {"NONSTRU 5 400\n", {0, 0, 0, 0, 1}, -1, 0, 0, "NONSTRU",
       "   Nonexsisting Group ID                 : ", 400},
      {"STRUCTEL 5 100\n", {0, 0, 0, 0, 1}, -1, 0, 0, "STRUCTEL",
       "   Illegal Input Format Type             : ", 5},
      {"STRUCTEL 3 9\n", {0, 0, 0, 0, 1}, -1, 0, 0, "STRUCTEL",
       "   Nonexsisting external Geometry ID     : ", 9},
  };
  for (const Case& c : cases) {
    npass = -1;
    const int st = non_stru(c.deck);
    EXPECT_EQ(melpas, c.melpas) << c.deck;
    EXPECT_EQ(npass, c.npass) << c.deck;
    EXPECT_EQ(viz, c.viz) << c.deck;
    EXPECT_EQ(skp, c.skp) << c.deck;
    expect_outcome(st, c.deck, "*** ERROR IN Pro_NonStru ***", c.key, c.detail, c.value);
  }
}

TEST_F(PropertyChangeInput, GroutedMembers) {
  struct Case {
    const char* deck;
    I melgrout;
    const char* detail;  // nullptr: accepted
    int value;
  };
  const Case cases[] = {
      {"", {0, 0, 0, 0, 0}, nullptr, 0},
      {"GROUTED 7 1\n", {0, 0, 0, 0, 0}, nullptr, 0},
      {"GROUTED 8 1 12 14\n", {0, 2, 0, 2, 0}, nullptr, 0},
      // By material, whatever the cross section.
      {"GROUTED 8 2 7\n", {2, 2, 0, 0, 2}, nullptr, 0},
      {"GROUTED 7 3 4\n", {0, 1, 0, 1, 0}, nullptr, 0},
      {"GROUTED 7 5 300\nGROUTED 8 1 15\n", {0, 0, 0, 0, 2}, nullptr, 0},
      {"GROUTED 0 1 11\n", {0, 0, 0, 0, 0}, "   Illegal Grout ID                      : ", 0},
      {"GROUTED 9 1 11\n", {0, 0, 0, 0, 0}, "   Nonexisting Grout ID                  : ", 9},
      {"GROUTED 7 4\n", {0, 0, 0, 0, 0}, "   Illegal Input Format Type             : ", 4},
      {"GROUTED 7\n", {0, 0, 0, 0, 0}, "   Illegal Input Format Type             : ", 0},
      {"GROUTED 7 1 11 0\n", {1, 0, 0, 0, 0}, "   Illegal external element number       : ", 0},
      {"GROUTED 7 3 0\n", {0, 0, 0, 0, 0}, "   Illegal external Geometry ID          : ", 0},
      {"GROUTED 7 5 0\n", {0, 0, 0, 0, 0}, "   Illegal external Group    ID          : ", 0},
  };
  for (const Case& c : cases) {
    const int st = grout(c.deck);
    EXPECT_EQ(melgrout, c.melgrout) << c.deck;
    expect_outcome(st, c.deck, "*** ERROR IN Pro_Grout  ***", c.detail ? "GROUTED" : nullptr,
                   c.detail, c.value);
  }
}

}  // namespace
}  // namespace zanto
