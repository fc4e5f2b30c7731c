// Wind-turbine rotor input: the blade tables and the rotor record from
// BLADELEM, TOWERPAR and PITCHELM, their defaults, the refusals, the
// reconciliation with the control data and the hub height of the wind.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "loads/environment/environmental_input.h"
#include "loads/environment/environmental_options.h"
#include "loads/wind/wind_section_loads.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

constexpr double kUnset = 3.402823466e38;
constexpr int kMill = 40;  // MxMillPr
constexpr int kNpM = 5;    // NpMBlade
constexpr int kNpT = 100;  // NpTBlade
constexpr int kCtrl = 12;  // MxCtrlPr

// Elements 11 to 16: 11-13 blade sections (geometry 1, shape 1, offset
// P6 = 5; 13 geometry 3, shape 2, offset P8 = -2.5), 14-16 tubes.
// Nodes 101 to 104.
class RotorInput : public SizingDeck {
 protected:
  const std::int32_t melex[6] = {11, 12, 13, 14, 15, 16};
  const std::int32_t melgeo[6] = {1, 1, 3, 2, 2, 2};
  const std::int32_t msutyp[3] = {6, 1, 6};
  static constexpr int kGepr = 8;
  const double tsugeo[3 * kGepr] = {0, 1, 0, 0, 0, 5.0, 0, 0,  //
                                    0, 0, 0, 0, 0, 0,   0, 0,  //
                                    0, 2, 0, 0, 0, 9.0, 0, -2.5};
  const std::int32_t mnpex[4] = {101, 102, 103, 104};
  // Node 104 at z = 90.
  const double tcoord[12] = {0, 0, 0, 0, 0, 10, 0, 0, 20, 0, 0, 90};

  I mblade, mpmblade, mptblade, mel2blad;
  R tblade, wmill;
  R ctrl;  // the control records (kCtrl words each)
  int nblade = 2, nbladelm = 3;

  // Element IDs of the blade, tower, rotor-normal elements and hub node.
  static std::string tower() {
    return "TOWERPAR COORDS 0 0 0 0 0 80\nTOWERPAR TOWERELM 14\nTOWERPAR CD 0.6\n"
           "TOWERPAR DIAMETER 4\nTOWERPAR CONEANGL 3\nTOWERPAR ROTORNOR 15\n"
           "TOWERPAR HUB_NODE 104\n";
  }
  static std::string blades() {
    return "BLADELEM 11 1 40 10 0.25 7.5\nBLADELEM 12 1 40 30 0.75 2.0 0.1\n"
           "BLADELEM 13 2 40 38 0.95 -1.0 0.2 8\n";
  }

  int run(const std::string& deck) {
    start_up();
    read(deck);
    mblade.assign(kNpM * nbladelm + 1, 0);
    mpmblade.assign(nbladelm + 2, 0);
    tblade.assign(kNpT * nbladelm + 1, 0.0);
    mptblade.assign(nbladelm + 2, 0);
    mel2blad.assign(6, -1);
    wmill.assign(kMill + 1, -1.0);
    const int ncontrol = static_cast<int>(ctrl.size()) / kCtrl;
    int st = 0;
    Pro_MillDat(rwa(), first(), last(), 6, melex, melgeo, 4, mnpex, msutyp, tsugeo, kGepr,
                mblade.data(), mpmblade.data(), nblade, tblade.data(), mptblade.data(), nbladelm,
                kNpM, kNpT, mel2blad.data(), wmill.data(), kMill, 0, ncontrol, kCtrl,
                ctrl.empty() ? nullptr : ctrl.data(), kPrint, st);
    return st;
  }
  double w(int i) const { return wmill[static_cast<std::size_t>(i - 1)]; }
  double tb(int k, int i) const { return tblade[static_cast<std::size_t>((k - 1) * kNpT + i - 1)]; }
  int mb(int k, int i) const { return mblade[static_cast<std::size_t>((k - 1) * kNpM + i - 1)]; }
  // One control record: kind, offset m = 2, pitch element IDs, hub node.
  void control(int kind, int p1, int p2, int p3, int hub) {
    R r(kCtrl, 0.0);
    r[0] = kind, r[1] = 2, r[2] = p1, r[3] = p2, r[4] = p3, r[9] = hub;
    ctrl.insert(ctrl.end(), r.begin(), r.end());
  }
};

TEST_F(RotorInput, CompleteRotor) {
  ASSERT_EQ(run(blades() + tower() + "PITCHELM 14 1 1\nPITCHELM 16 1 2\nPITCHELM 15 0 2\n"), 0)
      << print_file();
  EXPECT_EQ(mpmblade, (I{1, 6, 11, 16, 0}));
  EXPECT_EQ(mptblade, (I{1, 101, 201, 301, 0}));
  // Blade, internal element, pitch element (the skipped record leaves 16).
  EXPECT_EQ((I{mb(1, 1), mb(1, 2), mb(1, 3)}), (I{1, 1, 4}));
  EXPECT_EQ((I{mb(2, 1), mb(2, 2), mb(2, 3)}), (I{1, 2, 4}));
  EXPECT_EQ((I{mb(3, 1), mb(3, 2), mb(3, 3)}), (I{2, 3, 6}));
  EXPECT_EQ(mel2blad, (I{1, 2, 3, 0, 0, 0}));
  struct Word {
    int k, w;
    double v;
  };
  const Word words[] = {{1, 1, 40}, {1, 2, 10},   {1, 3, 0.25}, {1, 4, 7.5}, {1, 42, 5.0},
                        {1, 68, 0}, {1, 69, 0},   {2, 68, 0.1}, {2, 69, 0},  {3, 42, -2.5},
                        {3, 4, -1}, {3, 68, 0.2}, {3, 69, 8}};
  for (const Word& q : words) EXPECT_FLOAT_EQ(tb(q.k, q.w), q.v) << q.k << " " << q.w;
  // The rotor record: given words, internal elements, the hub as its ID.
  EXPECT_EQ(w(1), kMill);
  for (int i = 2; i <= 6; ++i) EXPECT_EQ(w(i), 0.0) << i;
  EXPECT_EQ(w(7), 80.0);
  EXPECT_EQ(w(8), 4.0);
  EXPECT_FLOAT_EQ(w(9), 0.6);
  EXPECT_EQ(w(10), 4.0);
  EXPECT_EQ(w(11), 3.0);
  EXPECT_EQ(w(12), 5.0);
  EXPECT_EQ(w(13), 104.0);
  // Reference elements: blade 1 the first above r/R 0.7 (k = 2), blade 2 k = 3.
  EXPECT_EQ(w(14), 2.0);
  EXPECT_EQ(w(15), 3.0);
  // Switches not given are on, relaxation factors not given 0.
  EXPECT_EQ(w(17), 1.0);
  EXPECT_EQ(w(21), 1.0);
  for (int i : {18, 19, 20, 24, 25, 27, 28}) EXPECT_EQ(w(i), 0.0) << i;
  EXPECT_EQ(w(22), kUnset);
  EXPECT_EQ(wmill[kMill], -1.0);
  EXPECT_EQ(terminal(), "");
}

TEST_F(RotorInput, WordsAndDefaultsOfTowerParameters) {
  struct Case {
    const char* extra;
    int word;
    double value;
  };
  const Case cases[] = {
      {"TOWERPAR INDWINSW 0\n", 17, 0.0},
      {"TOWERPAR INDWINSW 3\n", 17, 1.0},
      {"TOWERPAR IDYNSTAL 0\n", 21, 0.0},
      {"TOWERPAR SYRUPALF 0.999\n", 18, 0.999},
      {"TOWERPAR SYRUPCD 2.0\n", 28, 0.0},  // accepted, then above 1.1: 0
      {"TOWERPAR SYRUPCD 1.05\n", 28, 1.05},
      {"TOWERPAR ISTRUVEL 4\n", 25, 1.0},
      {"TOWERPAR IWINGROT 1\n", 27, 1.0},
      {"TOWERPAR IROTERR 2\n", 26, 2.0},
      {"TOWERPAR SYRUPGWF 0.5\n", 24, 0.5},
      {"TOWERPAR INDWINE1 9\n", 14, 2.0},              // ignored: derived
      {"TOWERPAR CD 0.7\nTOWERPAR CD 0.9\n", 9, 0.9},  // the later wins
      // Tower nodes clear the coordinates; a later Coords writes them again.
      {"TOWERPAR TOWERNOD 101 104\n", 22, 101.0},
      {"TOWERPAR TOWERNOD 101 104\n", 7, 0.0},
      {"TOWERPAR TOWERNOD 101 104\nTOWERPAR COORDS 1 2 3 4 5 6\n", 7, 6.0},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(run(blades() + tower() + c.extra + "PITCHELM 14 1 1\nPITCHELM 16 1 2\n"), 0)
        << c.extra << print_file();
    EXPECT_FLOAT_EQ(w(c.word), c.value) << c.extra;
  }
}

TEST_F(RotorInput, NoTowerParametersIsNoRotor) {
  ASSERT_EQ(run(blades() + "PITCHELM 14 1 1\n"), 0) << print_file();
  std::string pairs;
  for (const char* name :
       {"Coords  ", "TowerElm", "Cd      ", "Diameter", "ConeAngl", "RotorNor", "HUB_Node"}) {
    pairs +=
        "   Warning during read of *TOWERPAR*  input: \n"
        "   Missing definition of         : " +
        std::string(name) + "\n";
  }
  EXPECT_EQ(print_file(), pairs);
  EXPECT_EQ(terminal(), pairs);
  for (int i = 1; i <= kMill; ++i) EXPECT_EQ(w(i), 0.0) << i;
  // The pitch elements are still taken.
  EXPECT_EQ(mb(1, 3), 4);
  EXPECT_EQ(mb(3, 3), 0);
}

TEST_F(RotorInput, PartlyDefinedRotorIsRefused) {
  ASSERT_EQ(run(blades() + "TOWERPAR CD 0.6\nTOWERPAR HUB_NODE 104\n"), -1);
  const std::string out = print_file();
  EXPECT_NE(out.find("   Missing definition of         : Coords  \n"), std::string::npos);
  EXPECT_EQ(out.find("Missing definition of         : Cd"), std::string::npos);
  EXPECT_EQ(out.substr(out.size() - 29), "*** ERROR IN Pro_MillDat ***\n");
}

TEST_F(RotorInput, Refusals) {
  const std::string star = "   Error during read of *";
  struct Case {
    std::string deck;
    std::string lines;      // after the header line
    bool of_record = true;  // refused at its last record, whose line ends the report
  };
  const Case cases[] = {
      {"BLADELEM 11 1 40 10 0.25\n",
       star + "BLADELEM*  input: \n   Too few parameters given      :          5\n"
              "   For Element                   :         11\n"},
      {"BLADELEM 0 1 40 10 0.25 7\n", star + "BLADELEM*  input: \n"
                                             "   Illegal Element ID            :          0\n"},
      {"BLADELEM 17 1 40 10 0.25 7\n", star + "BLADELEM*  input: \n"
                                              "   Nonexising Element            :         17\n"},
      {"BLADELEM 14 1 40 10 0.25 7\n", star + "BLADELEM*  input: \n"
                                              "   Illegal Cross Section for Elem:         14\n"},
      // A blade number outside 1 to nBlade, and too many or too few records:
      // the header alone.
      {"BLADELEM 11 3 40 10 0.25 7\n", ""},
      {blades() + "BLADELEM 12 1 40 10 0.25 7\n", ""},
      {"BLADELEM 11 1 40 10 0.25 7\n", "", false},
      {blades() + "TOWERPAR 3\n",
       star + "TOWERPAR*  input: \n   Too few parameters given      :          1\n"
              "   For Element                   :         13\n"},
      {blades() + "TOWERPAR COORDS 1 2 3 4 5\n",
       star + "TOWERPAR*  input: \n   Too few parameters given      :          6\n"
              "   For Element                   :         13\n"},
      {blades() + "TOWERPAR TOWERELM 99\n",
       star + "TOWERPAR*  input: \n   Nonexising Element            :         99\n"},
      {blades() + "TOWERPAR HUB_NODE 0\n",
       star + "TOWERPAR*  input: \n   Illegal Node    ID            :          0\n"},
      {blades() + "TOWERPAR TOWERNOD 101 105\n",
       star + "TOWERPAR*  input: \n   Nonexising Node               :        105\n"},
      {blades() + "TOWERPAR SYRUPALF 1.0\n",
       "   Warning during read of *TOWERPAR*  input: \n"
       "   Illegal Syrup Value           :   1.0000E+00\n"},
      {blades() + "TOWERPAR SYRUPCD -0.5\n",
       "   Warning during read of *TOWERPAR*  input: \n"
       "   Illegal Syrup Value           :  -5.0000E-01\n"},
      {blades() + tower() + "PITCHELM 14 1\n",
       star + "PITCHELM*  input: \n   Too few parameters given      :          2\n"
              "   For Element                   :         14\n"},
      {blades() + tower() + "PITCHELM 19 0 1\n",
       star + "PITCHELM*  input: \n   Nonexising Element            :         19\n"},
      {blades() + tower() + "PITCHELM 14 1 3\n",
       star + "PITCHELM*  input: \n   Illegal blade number          :          3\n"
              "   Specified for element         :         14\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.deck), -1) << c.deck;
    EXPECT_EQ(print_file(), "*** ERROR IN Pro_MillDat ***\n" + c.lines +
                                (c.of_record ? deck_last_line(c.deck) : ""))
        << c.deck;
  }
  // A pitch element of a blade without blade elements.
  nbladelm = 2;
  const std::string unconnected =
      "BLADELEM 11 1 40 10 0.25 7.5\nBLADELEM 12 1 40 30 0.75 2\n" + tower() + "PITCHELM 16 1 2\n";
  EXPECT_EQ(run(unconnected), -1);
  EXPECT_EQ(print_file(), "*** ERROR IN Pro_MillDat ***\n" + star +
                              "PITCHELM*  input: \n"
                              "   No Blades connected to PitchEl:         16\n" +
                              deck_last_line(unconnected));
}

TEST_F(RotorInput, MoreThanThreeBladesAreRefused) {
  // Words 14 onward hold one reference element per blade: a fourth blade
  // would overwrite the induction switch in word 17.
  nblade = 4;
  nbladelm = 2;
  EXPECT_EQ(run("BLADELEM 11 1 40 30 0.75 2\nBLADELEM 12 4 40 30 0.75 2\n" + tower()), -1);
  EXPECT_EQ(print_file(),
            "*** ERROR IN Pro_MillDat ***\n   Error during read of *BLADELEM*  input: \n"
            "   Illegal blade number          :          4\n"
            "   Specified for element         :         12\n");
  EXPECT_EQ(wmill[16], -1.0);  // word 17 untouched
  nblade = 3;
  nbladelm = 3;
  EXPECT_EQ(run("BLADELEM 11 1 40 30 0.75 2\nBLADELEM 12 2 40 30 0.75 2\n"
                "BLADELEM 13 3 40 30 0.75 2\n" +
                tower()),
            0)
      << print_file();
  EXPECT_EQ((R{w(14), w(15), w(16), w(17)}), (R{1, 2, 3, 1}));
}

TEST_F(RotorInput, ControlData) {
  // The hub node comes from the control record when TOWERPAR leaves it out.
  std::string no_hub = tower();
  no_hub.erase(no_hub.find("TOWERPAR HUB_NODE"));
  control(4, 14, 16, 0, 104);
  ASSERT_EQ(run(blades() + no_hub), 0) << print_file();
  EXPECT_EQ(w(1), kMill);
  EXPECT_EQ(w(13), 104.0);
  // Kind 4 without PITCHELM: the pitch elements of the control record.
  EXPECT_EQ((I{mb(1, 3), mb(2, 3), mb(3, 3)}), (I{4, 4, 6}));

  // Hub nodes that disagree.
  ctrl.clear();
  control(4, 14, 16, 0, 103);
  EXPECT_EQ(run(blades() + tower()), -1);
  EXPECT_EQ(print_file(),
            "*** ERROR IN Pro_MillDat ***\n   Error during read of *TOWERPAR*  input: \n"
            "   Hub node from TowerPar        :        104\n"
            "   Hub node from Control.inp     :        103\n");

  // A PITCHELM element other than the control's, with kind 4.
  ctrl.clear();
  control(4, 14, 16, 0, 0);
  EXPECT_EQ(run(blades() + tower() + "PITCHELM 15 1 1\nPITCHELM 16 1 2\n"), -1);
  const std::string illegal =
      "   Illegal Pitch element for Blade Element:          1\n"
      "                             Blade no     :          1\n"
      "   Pitch element defined under PITCHELM   :         15\n"
      "   Pitch element defined under CONTROL    :         14\n";
  EXPECT_EQ(print_file(), illegal +
                              "   Illegal Pitch element for Blade Element:          2\n"
                              "                             Blade no     :          1\n"
                              "   Pitch element defined under PITCHELM   :         15\n"
                              "   Pitch element defined under CONTROL    :         14\n"
                              "*** ERROR IN Pro_MillDat ***\n");

  // Another controller kind: a blade element without a pitch element.
  ctrl.clear();
  control(2, 14, 16, 0, 0);
  EXPECT_EQ(run(blades() + tower() + "PITCHELM 14 1 1\n"), -1);
  EXPECT_EQ(print_file(),
            "   Missing Pitch element for Blade Element:          3\n"
            "                             Blade no     :          2\n"
            "*** ERROR IN Pro_MillDat ***\n");

  // One pitch element for both blades.
  ctrl.clear();
  control(4, 14, 14, 0, 0);
  EXPECT_EQ(run(blades() + tower()), -1);
  const std::string out = print_file();
  EXPECT_NE(out.find("ERROR IN *NUMOCC*"), std::string::npos) << out;
  EXPECT_EQ(out.substr(out.size() - 72),
            "*** ERROR IN Pro_MillDat ***\n   Same pitch elem used for several blades\n");
}

TEST_F(RotorInput, HubHeightOfTheWindProfiles) {
  // Load case 1: a type-21 record of sub-type -22 (datum -5); load case 2: a
  // sub-type -2 record; load case 3: none.
  R wilopr(24, 0.0);
  wilopr[0] = 21, wilopr[1] = -22, wilopr[5] = -5, wilopr[10] = 1;
  wilopr[12] = 21, wilopr[13] = -2, wilopr[22] = 1;
  I mpm = {1, 2, 3, 3}, mp = {1, 13};
  auto hub = [&] {
    const int ncontrol = static_cast<int>(ctrl.size()) / kCtrl;
    int st = 0;
    Pro_HubCoord(3, mpm.data(), mp.data(), wilopr.data(), kCtrl, ctrl.data(), ncontrol, 4, tcoord,
                 mnpex, kPrint, st);
    return st;
  };
  // The last record of kind 4 names the hub: node 104 at z = 90.
  control(4, 0, 0, 0, 101);
  control(1, 0, 0, 0, 102);
  control(4, 0, 0, 0, 104);
  EXPECT_EQ(hub(), 0);
  EXPECT_EQ(wilopr[10], 95.0);
  EXPECT_EQ(wilopr[22], 1.0);
  EXPECT_EQ(terminal(), " HUB Coordinate defined to:     95.0000\n");
  // A hub node that is not in the model: nothing.
  ctrl.clear();
  control(4, 0, 0, 0, 107);
  wilopr[10] = 1;
  EXPECT_EQ(hub(), 0);
  EXPECT_EQ(wilopr[10], 1.0);
}

TEST(BladeRecordWords, FiltersKeepSkewAngleAndFreeWind) {
  // The structural-velocity filters of the two load points keep their
  // axial components in words 97 and 98, so that the skew angle (word 64)
  // and the point-2 free wind (word 88) stay as written.
  const double t[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const double vs[3] = {1, 2, 3};
  for (int lpoint : {1, 2}) {
    R blade(100, 0.0);
    blade[63] = 12.5, blade[87] = 3.25;
    double filtered[3];
    int st = 0;
    LOA_2015(vs, filtered, blade.data(), 0.0, 0.0, t, lpoint, 0, st);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(blade[63], 12.5) << lpoint;
    EXPECT_EQ(blade[87], 3.25) << lpoint;
    EXPECT_EQ(blade[lpoint == 1 ? 96 : 97], 1.0) << lpoint;
    const int y = lpoint == 1 ? 65 : 89;
    EXPECT_EQ((R{blade[y - 1], blade[y]}), (R{2, 3})) << lpoint;
    EXPECT_EQ((R{filtered[0], filtered[1], filtered[2]}), (R{1, 2, 3})) << lpoint;
  }
}

}  // namespace
}  // namespace zanto
