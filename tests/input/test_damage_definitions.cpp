// Damage definitions (DAMAGE) read from small decks, and the damage-control
// set-up on a work array holding a three-element model.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "input/damage_definitions.h"
#include "support/booked_arrays.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

// Elements 1..3 (external 11..13); materials 7 (type 1) and 8 (type 25),
// element 2 of material 7 too; load cases 1 and 2; time history 5.
class DamageDefinitions : public SizingDeck {
 protected:
  const std::int32_t melex[3] = {11, 12, 13};
  const std::int32_t meltyp[3] = {15, 15, 15};
  const std::int32_t melmat[3] = {1, 1, 2};
  const std::int32_t mexmat[2] = {7, 8};
  const std::int32_t matyp[2] = {1, 25};
  const std::int32_t melgeo[3] = {1, 1, 1};
  const std::int32_t mexgeo[1] = {3};
  const std::int32_t mexloa[2] = {1, 2};
  const std::int32_t mexhst[1] = {5};
  static constexpr int kMx = 10;

  int define(const std::string& deck, int ndamdef, I& mdamdef, R& damdef) {
    start_up();
    read(deck);
    I scratch(3, 0);
    mdamdef.assign(3, 9);
    damdef.assign(static_cast<std::size_t>(kMx * ndamdef), 0.0);
    int ierr = 0;
    Pro_DamDef(rwa(), first(), last(), scratch.data(), 3, 1, 2, 0, melgeo, mexgeo, melmat, mexmat,
               melex, meltyp, damdef.data(), kMx, nullptr, nullptr, nullptr, nullptr,
               mdamdef.data(), 1, mexhst, mexloa, matyp, 2, ndamdef, kPrint, ierr);
    return ierr;
  }
};

TEST_F(DamageDefinitions, DefinitionsAndTheirElements) {
  struct Case {
    const char* deck;
    I mdamdef;
    R first;  // the first values of the last definition
  };
  const Case cases[] = {
      {"", {0, 0, 0}, {}},
      // All elements (list type 4, no IDs).
      {"DAMAGE 3 0.5 0.2 4\n", {1, 1, 1}, {3, 0.5, 0.2, 0}},
      // A later definition overrides an earlier one for the same element.
      {"DAMAGE 3 1 2 1 11 12\nDAMAGE 5 1.5 0 1 12\n", {1, 2, 0}, {5, 1.5, 0, 0}},
      // The load case as given; the time history as its internal number.
      {"DAMAGE 1 2 0.25 0.5 0.75 1.25 1 13\n", {0, 0, 1}, {1, 2, 0.25, 0.5, 0.75, 1.25, 0}},
      {"DAMAGE 2 5 0.25 0.5 2 7\n", {1, 1, 0}, {2, 1, 0.25, 0.5, 0}},
      // Materials as internal numbers, 0 for none.
      {"DAMAGE 4 8 0 1 11\n", {1, 0, 0}, {4, 2, 0, 0}},
      {"DAMAGE 4 -1 8 3 3\n", {1, 1, 1}, {4, 0, 2, 0}},
      {"DAMAGE 7 1 2 3 1 11\n", {1, 0, 0}, {7, 1, 2, 3, 0}},
  };
  for (const Case& c : cases) {
    I mdamdef;
    R damdef;
    const int ndef = c.first.empty() ? 0 : (c.mdamdef[1] == 2 ? 2 : 1);
    ASSERT_EQ(define(c.deck, ndef, mdamdef, damdef), 0) << c.deck << print_file();
    EXPECT_EQ(mdamdef, c.mdamdef) << c.deck;
    if (ndef == 0) continue;
    const double* last = damdef.data() + kMx * (ndef - 1);
    for (std::size_t i = 0; i < c.first.size(); ++i) {
      EXPECT_DOUBLE_EQ(last[i], c.first[i]) << c.deck << i;
    }
  }
}

TEST_F(DamageDefinitions, BadDefinitionsAreRefused) {
  const std::string head = "*** ERROR IN Pro_DamDef    ***\n";
  const std::string reading = head + "   Error during read of \"DAMAGE\" input \n";
  struct Case {
    const char* deck;
    std::string report;
  };
  const Case cases[] = {
      {"DAMAGE 3 1\n",
       head + "   Error during read of *DAMAGE  *  input: \n" +
           "   Too few parameters given      :          2\n" + "      in line       1 of file deck.fem\n"},
      {"DAMAGE 3 1 2 4\nDAMAGE 3 1 2 4\n", head},
      {"DAMAGE 1 3 0 0 0 0 4\n", reading + "   Illegal Load Case                     :          3\n" + "      in line       1 of file deck.fem\n"},
      {"DAMAGE 2 6 0 0 4\n", reading + "   Illegal History ID                    :          6\n" + "      in line       1 of file deck.fem\n"},
      {"DAMAGE 4 9 0 4\n", reading + "   Illegal Material ID                   :          9\n" + "      in line       1 of file deck.fem\n"},
      {"DAMAGE 4 8 7 4\n", reading + "   Illegal Material Type for ID          :          7\n" + "      in line       1 of file deck.fem\n"},
      {"DAMAGE 3 1 2 6 11\n", reading + "   Illegal ID List Type                  :          6\n" + "      in line       1 of file deck.fem\n"},
      {"DAMAGE 3 1 2 0\n", reading + "   Illegal ID List Type                  :          0\n" + "      in line       1 of file deck.fem\n"},
      // Kinds without a definition of their own are refused.
      {"DAMAGE 6 1 2 4\n", reading + "   Illegal Damage Kind                   :          6\n" + "      in line       1 of file deck.fem\n"},
      {"DAMAGE 0 1 2 4\n", reading + "   Illegal Damage Kind                   :          0\n" + "      in line       1 of file deck.fem\n"},
  };
  for (const Case& c : cases) {
    I mdamdef;
    R damdef;
    EXPECT_EQ(define(c.deck, 1, mdamdef, damdef), -1) << c.deck;
    EXPECT_EQ(print_file(), c.report) << c.deck;
  }
  // An unknown element in the list: the converter's report, then the line.
  I mdamdef;
  R damdef;
  EXPECT_EQ(define("DAMAGE 3 1 2 1 19\n", 1, mdamdef, damdef), -1);
  const std::string out = print_file();
  EXPECT_EQ(out.substr(out.size() - head.size()), head) << out;
}

// The damage-control set-up on a booked model: element 1 (11) a friction
// spring from (0 0 0) to (2 0 0), element 2 (12) a beam, element 3 (13) a
// friction spring from (2 0 0) to (2 2 0); two load cases.
class DamageControlSetUp : public SizingDeck {
 protected:
  template <class T>
  void book(std::string_view name, const std::vector<T>& values) {
    book_filled(iwa(), rwa(), name, values, kPrint);
  }
  // ndef definitions of kMx values: kinds and limits given.
  int set_up(int ndef, const R& defs, const I& mdamdef, int boat, int surf, const I& mimpct,
             const I& msurfimp) {
    set_param("NEL", 3);
    set_param("NLDCS", 2);
    set_param("nDamDef", ndef);
    set_param("MxDamDef", kMx);
    set_param("MxDamgPr", 1);
    set_param("nBoatImp", boat);
    set_param("nSurfImp", surf);
    set_param("MxSrfImp", 2);
    R damdef(static_cast<std::size_t>(kMx * (ndef + 1)), 0.0);
    std::copy(defs.begin(), defs.end(), damdef.begin());
    book("DAMDEF", damdef);
    book("MDAMDEF", mdamdef);
    book("MELACT", I(3, 0));
    book("MELEX", I{11, 12, 13});
    book("MELTYP", I{494, 15, 494});
    book("MPMNPC", I{1, 3, 5, 7});
    book("MNPC", I{1, 2, 2, 3, 2, 3});
    book("TCOORD", R{0, 0, 0, 2, 0, 0, 2, 2, 0});
    book("MELDAMG", I(3, 0));
    book("ELMDAMG", R(3, 0.0));
    book("MIMPCT", mimpct);
    if (surf >= 1) book("MSURFIMP", msurfimp);
    int ierr = 0;
    DamCtr_Ini_00(iwa(), rwa(), kPrint, ierr);
    return ierr;
  }
  I ints(std::string_view name, int n) { return booked_ints(iwa(), name, n); }
  double real(std::string_view name, int k) { return booked_reals(iwa(), rwa(), name, k)[k - 1]; }
  static constexpr int kMx = 10;
};

TEST_F(DamageControlSetUp, ModelsWithoutDefinitionsOrImpactsAreLeftAlone) {
  int ierr = 0;
  DamCtr_Ini_00(iwa(), rwa(), kPrint, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(param("nDamDef"), 0);
  EXPECT_EQ(print_file(), "");
}

TEST_F(DamageControlSetUp, FrictionSpringsLongerThanTheirLimitAreSwitchedOff) {
  // Definition 1 limits the length to 1.5, definition 2 to 2.0: both springs
  // are 2.0 long.
  R defs(2 * kMx, 0.0);
  defs[0] = 5, defs[1] = 1.5, defs[kMx] = 5, defs[kMx + 1] = 2.0;
  ASSERT_EQ(set_up(2, defs, I{1, 0, 2}, 0, 0, I(9, 0), {}), 0) << print_file();
  EXPECT_EQ(ints("MELACT", 3), (I{99999, 0, 0}));
  EXPECT_EQ(param("nDamDef"), 2);
  // A length-limit definition on a beam fails the set-up.
  start_up();
  ASSERT_EQ(set_up(2, defs, I{0, 1, 0}, 0, 0, I(9, 0), {}), -1);
  EXPECT_EQ(print_file(), "*** ERROR IN DamCtr_Ini_00 ***\n");
}

TEST_F(DamageControlSetUp, ImpactedElementsGetTheAddedDefinition) {
  // A ship impact on element 12 in load case 2 overrides its kind-3
  // definition; a surface impact marks element 13; kind 7 is named.
  // MIMPCT leads with record 0; load case k has record k.
  R defs(2 * kMx, 0.0);
  defs[0] = 3, defs[kMx] = 7;
  terminal();
  ASSERT_EQ(set_up(2, defs, I{2, 1, 0}, 1, 1, I{0, 0, 0, 0, 0, 0, 2, 1, 0},
                   I{0, 0, 0, 0, 1, 0}),
            0)
      << print_file();
  EXPECT_EQ(param("nDamDef"), 3);
  EXPECT_EQ(real("DAMDEF", 2 * kMx + 1), 6.0);
  EXPECT_EQ(ints("MDAMDEF", 3), (I{2, 3, 3}));
  EXPECT_EQ(terminal(), " Spri Force DamCheck elem:        11\n");
  // Which records count: load cases 1 and 2 do; record 0 (a running
  // combination's impact) and a load case beyond NLDCS do not.
  struct Case {
    I mimpct;
    I marked;
  } const cases[] = {
      {{0, 0, 0, 3, 1, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 2}},
      {{0, 0, 0, 0, 0, 0, 3, 2, 0, 0, 0, 0}, {0, 0, 2}},
      {{3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0}},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 1, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    start_up();
    ASSERT_EQ(set_up(1, defs, I{0, 0, 0}, 1, 0, c.mimpct, {}), 0) << print_file();
    EXPECT_EQ(ints("MDAMDEF", 3), c.marked) << c.mimpct[3] << c.mimpct[6];
  }
}

}  // namespace
}  // namespace zanto
