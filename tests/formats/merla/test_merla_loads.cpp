// MERLA load records on a two-beam model: load-case numbering, nodal and
// element loads adding up, partial beam loads converted to the whole beam,
// pressures, wave loads, temperatures and the refused records.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "formats/merla/merla_loads.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using IV = std::vector<std::int32_t>;
using RV = std::vector<double>;

// Nodes 1, 2, 3 at x = 0, 2, 4; element 1 a beam (nodes 1-2), element 2 a
// membrane-typed element on nodes 2-3; three load cases.
constexpr int kNnp = 3, kMerlaLoadsNel = 2, kCases = 3, kTemp = 2;

class MerlaLoads : public SizingDeck {
 protected:
  struct Loads {
    int ierr = 0;
    IV mexloa, mlotyp;
    RV cloadi, dloadi, gloadi, tempi;
    std::string print;
    RV node(int lc, int n) const { return slice(cloadi, 6 * ((lc - 1) * kNnp + n - 1), 6); }
    RV element(int lc, int e) const { return slice(dloadi, 6 * ((lc - 1) * kMerlaLoadsNel + e - 1), 6); }
    static RV slice(const RV& v, int from, int n) {
      return RV(v.begin() + from, v.begin() + from + n);
    }
  };
  Loads loads(const std::string& deck) {
    start_up();
    read(deck);
    Loads r;
    r.mexloa.assign(kCases, 9);
    r.mlotyp.assign(kMerlaLoadsNel * kCases, 9);
    r.cloadi.assign(6 * kNnp * kCases, 9.0);
    r.dloadi.assign(6 * kMerlaLoadsNel * kCases, 9.0);
    r.gloadi.assign(3 * kCases, 9.0);
    r.tempi.assign(kTemp * kMerlaLoadsNel * kCases, 9.0);
    const IV mnpex = {11, 12, 13}, melex = {101, 102}, mnpc = {1, 2, 2, 3}, mpmnpc = {1, 3, 5};
    const IV meltyp = {15, 9}, melecc = {0, 0, 0, 0};
    const RV tcoord = {0, 0, 0, 2, 0, 0, 4, 0, 0}, ecc(9, 0.0);
    MRLLOA(rwa(), first(), last(), kCases, r.mexloa.data(), mnpex.data(), melex.data(), 0,
           r.cloadi.data(), r.dloadi.data(), r.dloadi.data(), r.gloadi.data(), kNnp, kMerlaLoadsNel,
           mnpc.data(), mpmnpc.data(), tcoord.data(), r.tempi.data(), kTemp, r.mlotyp.data(),
           meltyp.data(), melecc.data(), ecc.data(), 9, kPrint, r.ierr);
    r.print = print_file();
    return r;
  }
};

TEST_F(MerlaLoads, LoadCasesNumberedInOrderAndRecordsAddUp) {
  const Loads r = loads(
      "BNLOAD 10 0 0 0 2 0 1 2 3 4 5 6\n"
      "BNLOAD 10 0 0 0 2 0 1 2 3 4 5 6\n"
      "BNLOAD 20 0 0 0 1 0 0 0 -5 0 0 0\n"
      "BGRAV 30 0 0 0 0 0 -9.81\n"
      "BNWALO 20 3 0 8 1 1 1 1 1 1 7 7\n");
  ASSERT_EQ(r.ierr, 0) << r.print;
  EXPECT_EQ(r.mexloa, (IV{10, 20, 30}));
  EXPECT_EQ(r.node(1, 2), (RV{2, 4, 6, 8, 10, 12}));
  EXPECT_EQ(r.node(2, 1), (RV{0, 0, -5, 0, 0, 0}));
  EXPECT_EQ(r.node(2, 3), (RV{1, 1, 1, 1, 1, 1}));  // only six of the eight components
  EXPECT_EQ(r.node(1, 1), RV(6, 0.0));               // the arrays are zeroed first
  EXPECT_EQ(Loads::slice(r.gloadi, 6, 3), (RV{0, 0, -9.81}));
}

TEST_F(MerlaLoads, BeamLoadsWholeAndPartial) {
  const Loads r = loads(
      // Over the whole beam, option 0: added as given.
      "BELOAD1 10 0 0 0 1 0 0 0 0 1 2 3 4 5 6\n"
      // Option 1 without eccentricity: converted, and the same load again.
      "BELOAD1 20 0 0 1 1 0 0 0 0 1 2 3 4 5 6\n"
      // A uniform load on the middle metre of the 2 m beam: end values 0.5
      // carry the same consistent end forces.
      "BELOAD1 30 0 0 0 1 0.5 0.5 0 0 0 0 1 0 0 1\n"
      // Starts beyond the beam: reported and skipped.
      "BELOAD1 30 0 0 0 1 3 0 0 0 0 0 1 0 0 1\n");
  ASSERT_EQ(r.ierr, 0) << r.print;
  EXPECT_EQ(r.element(1, 1), (RV{1, 2, 3, 4, 5, 6}));
  const RV whole = r.element(2, 1);
  // (the conversion's integration weights are single-precision values)
  for (int c = 0; c < 6; ++c) EXPECT_NEAR(whole[static_cast<std::size_t>(c)], c + 1, 1e-6);
  // With I = the integral of N1 over xi = 0.25 .. 0.75 (= 0.25, by the
  // antiderivative xi - xi^3 + xi^4 / 2), each end takes (7 I - 3 I) / 2.
  auto n1 = [](double x) { return x - x * x * x + x * x * x * x / 2; };
  const double end = 2.0 * (n1(0.75) - n1(0.25));
  const RV part = r.element(3, 1);
  EXPECT_NEAR(part[2], end, 1e-6);
  EXPECT_NEAR(part[5], end, 1e-6);
  EXPECT_NEAR(end, 0.5, 1e-15);
  EXPECT_NE(r.print.find(" Skips this load ...  "), std::string::npos) << r.print;
  EXPECT_NE(r.print.find("   Element Number (internal)          :          1\n"),
            std::string::npos);
}

TEST_F(MerlaLoads, PressuresWaveLoadsAndTemperatures) {
  const Loads r = loads(
      "BEUSLO 10 -1 0 0 1 3 0 0 10 20 30\n"
      "BEUSLO 10 1 0 0 2 8 0 0 1 9 2 9 3 9 4 9\n"
      "BEUSLO 10 3 0 0 1 3 0 0 5 5 5\n"
      "BEUSLO 20 2 0 0 1 12 0 0 0 0 1 0 0 2 0 0 3 0 0 4\n"
      "BEWALO1 30 1 1 2 2 0 2 0 0 1 0 0 1\n"
      "BEISTE 10 0 0 2 1 0 0 10 30\n"
      "BEISTE 10 0 0 1 2 1 0 15 99\n"
      "BEISTE 10 0 0 1 2 3 0 50 0\n");
  ASSERT_EQ(r.ierr, 0) << r.print;
  EXPECT_EQ(r.element(1, 1), (RV{10, 20, 30, 20, 0, 0}));
  EXPECT_EQ(r.element(1, 2), (RV{1, 2, 3, 4, 0, 0}));
  EXPECT_EQ(r.element(2, 1), (RV{1, 2, 3, 4, 0, 0}));
  EXPECT_EQ(IV(r.mlotyp.begin(), r.mlotyp.begin() + 4), (IV{2, 1, 2, 0}));  // 1 for the membrane
  // A uniform wave load over the whole beam stays uniform.
  const RV wave = r.element(3, 1);
  EXPECT_NEAR(wave[2], 1.0, 1e-6);
  EXPECT_NEAR(wave[5], 1.0, 1e-6);
  EXPECT_NE(r.print.find(" * Warning in routine MRLLOA - complex loadspecified\n"
                         "   only real component of forces are read\n"),
            std::string::npos);
  EXPECT_EQ(r.tempi[0], 20.0);      // option 2: the mean
  EXPECT_EQ(r.tempi[kTemp], 15.0);  // element 2; the record with code 3 is skipped
}

TEST_F(MerlaLoads, RefusedRecords) {
  struct Case {
    std::string deck;
    std::string lines;
  };
  const std::string head = "*** ERROR IN MRLLOA ***\n\n\n";
  const Case cases[] = {
      {"BNLOAD 10 0 0 0 2 0 1 2 3 4 5\n",
       head + "   Error during read of *BNLOAD  *  input: \n"
              "   Too few parameters given      :         11\n"
              "   Load Case Number                   :         10\n"
              "   Node    Number (internal)          :          2\n"},
      {"BGRAV 0 0 0 0 0 0 1\n", head +
                                    "   Error during read of *BGRAV   *  input: \n"
                                    "   Illegal Loadcase ID number :          0\n"},
      {"BEUSLO 10 4 0 0 1 4 0 0 1 2 3 4\n",
       head + "   Error during read of *BEUSLO  *  input: \n"
              "    Illegal Load Type specified:         4\n"
              "    Load Case no               :        10\n"
              "    Element ID                 :       101\n"
              "    Element no  (internal)     :         1\n"
              "    Only lotyp=-1, non-conservative     \n"
              "      normal pressure available         \n"},
      {"BEUSLO 10 1 0 0 3 4 0 0 1 2 3 4\n", head +
                                                "   Error during read of *BEUSLO  *  input: \n"
                                                "   Illegal Element ID number :          3\n"},
      // A pressure record shorter than its values.
      {"BEUSLO 10 1 0 0 1 4 0 0 1 2 3\n",
       head + "   Error during read of *BEUSLO  *  input: \n"
              "   Too few parameters given      :         11\n"
              "   Load Case Number                   :         10\n"
              "   Element Number (internal)          :          1\n"},
      // Beyond the load arrays: a fourth load case, node 4, element 3.
      {"BGRAV 1 0 0 0 0 0 1\nBGRAV 2 0 0 0 0 0 1\nBGRAV 3 0 0 0 0 0 1\nBGRAV 4 0 0 0 0 0 1\n",
       head + "   Error during read of *BGRAV   *  input: \n"
              "   Too many load cases, at most     :          3\n"},
      {"BNLOAD 10 0 0 0 4 0 1 2 3 4 5 6\n", head +
                                                "   Error during read of *BNLOAD  *  input: \n"
                                                "   Illegal Node  ID number :          4\n"},
      {"BEISTE 10 0 0 1 3 0 0 10\n", head +
                                         "   Error during read of *BEISTE  *  input: \n"
                                         "   Nonexisiting  Element ID number :          3\n"},
  };
  for (const Case& c : cases) {
    const Loads r = loads(c.deck);
    EXPECT_EQ(r.ierr, -1) << c.deck;
    EXPECT_EQ(r.print, c.lines + deck_last_line(c.deck)) << c.deck;
  }
}

}  // namespace
}  // namespace zanto
