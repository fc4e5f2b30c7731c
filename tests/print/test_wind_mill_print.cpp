// The wind-mill and blade-element section of the input print, which leaves
// the wind-mill node values as the external numbers the rotor loads read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/wind_mill_print.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

class WindMillPrint : public TerminalTest {};

// Four nodes 71..74 at heights 0, 10, 20, 30; elements e print as 200 + e.
// Blade elements: 1 and 2 on blade 1, 3 on blade 3 (blade 2 has none).
struct WmpModel {
  std::vector<double> w = std::vector<double>(50, 0.0);
  std::vector<std::int32_t> mnpex = {71, 72, 73, 74};
  std::vector<double> tcoord = {0, 0, 0, 0, 0, 10, 0, 0, 20, 0, 0, 30};
  std::vector<std::int32_t> melex = {201, 202, 203, 204, 205, 206, 207, 208};
  std::vector<std::int32_t> mblade = {1, 4, 7, 1, 5, 7, 3, 6, 8}, mpmblade = {1, 4, 7, 10};
  std::vector<double> tblade = {61.5, 10.0, 0.25, 3.0, 0.0, 20.0, 0.3, 2.0,
                                0.0,  30.0, 0.35, 1.0},
                      mptblade_unused;
  std::vector<std::int32_t> mptblade = {1, 5, 9, 13};
  int nblade = 3, nbladelm = 3;
  WmpModel() {
    w[0] = 1;
    for (int k = 1; k <= 6; ++k) w[k] = k;  // tower bottom (1,2,3), top (4,5,6)
    w[8] = 0.7, w[9] = 4.5, w[10] = 5.0, w[11] = 2, w[12] = 73;
    w[13] = 1, w[14] = 3, w[15] = 2, w[16] = 1;
    w[17] = 1.1, w[18] = 1.2, w[19] = 1.3, w[20] = 1, w[23] = 1.4, w[25] = 1;
  }
  void print(int lpu) {
    int ierr = 0;
    Pri_WindMill(w.data(), 50, mblade.data(), mpmblade.data(), nblade, tblade.data(),
                 mptblade.data(), nbladelm, mnpex.data(), melex.data(), tcoord.data(), 4, lpu,
                 ierr);
    EXPECT_EQ(ierr, 0);
  }
};

const char kWmpBlades[] =
    "\n\n     ----         B L A D E   E L E M E N T S    ------\n\n"
    "     Number of Blades         :           3\n"
    "     Total Number of Blade Elm:           3\n"
    "     Radius of Rotor          :       61.50\n"
    "\n\n     Data for Blade no :  1\n\n"
    "      No   ElemID   PitchElm   Radius      Xi       Twist\n"
    "       1      204      207     10.00      0.25      3.00\n"
    "       2      205      207     20.00      0.30      2.00\n"
    "\n\n     Data for Blade no :  2\n\n"
    "      No   ElemID   PitchElm   Radius      Xi       Twist\n"
    "\n\n     Data for Blade no :  3\n\n"
    "      No   ElemID   PitchElm   Radius      Xi       Twist\n"
    "       1      206      208     30.00      0.35      1.00\n";

TEST_F(WindMillPrint, WindMillDataWithTheTowerFromItsOwnValues) {
  WmpModel m;
  m.w[21] = 72;  // only the lower wake node
  m.print(kUnitTerminalOut);
  EXPECT_EQ(printed(),
            std::string("\n\n     ----         W I N D - M I L L   D A T A    ------\n\n"
                        "     Tower Coordinates Bottom :       1.000       2.000       3.000\n"
                        "     Tower Coordinates Top    :       4.000       5.000       6.000\n"
                        "     Diameter   of Tower      :       4.500\n"
                        "     Drag Coeff of Tower      :       0.700\n"
                        "     Cone Angle               :       5.000\n"
                        "     HUB Node                 :          73\n"
                        "     Wind Vane Element        :         202\n"
                        "     Syrup Factor for Alfa    :       1.100\n"
                        "     Syrup Factor for Lift    :       1.200\n"
                        "     Syrup Factor for Drag    :       1.300\n"
                        "     Syrup Factor for GWF     :       1.400\n"
                        "\n     Induced Wind Calculation :  ON \n\n"
                        "     Elements for SkewAng Calc:         204         206         205\n"
                        "     Radius to these elemens  :       10.00       30.00       20.00\n"
                        "     Xi-Coordinates           :        0.25        0.35        0.30\n"
                        "\n     Dynamic Stall Calculation:  ON \n"
                        "     Local StruVelo Processing:  OFF\n"
                        "     Special DOF-4 calculation:  ON \n"
                        "     Rot Error Adjustment     :  OFF\n") +
                kWmpBlades);
  // The node words stay external: the rotor loads look them up again, and a
  // converted hub node 73 (internal 3) would be read there as node 3.
  EXPECT_EQ(m.w[12], 73.0);
  EXPECT_EQ(m.w[21], 72.0);
}

TEST_F(WindMillPrint, BothWakeNodesGiveTheTowerLineAndStayExternal) {
  WmpModel m;
  m.w[16] = 0;
  m.w[21] = 72, m.w[22] = 74, m.w[12] = 99;  // a hub node not in the model
  m.print(kUnitTerminalOut);
  const std::string out = printed();
  EXPECT_NE(out.find("     Wake Calc Lower TowerNode:          72\n"
                     "     Wake Calc Upper TowerNode:          74\n"
                     "     Tower Coordinates Bottom :       0.000       0.000      10.000\n"
                     "     Tower Coordinates Top    :       0.000       0.000      30.000\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("     HUB Node                 :          99\n"), std::string::npos);
  EXPECT_NE(out.find("\n     Induced Wind Calculation :  OFF\n"), std::string::npos);
  EXPECT_EQ(m.w[12], 99.0);
  EXPECT_EQ(m.w[21], 72.0);
  EXPECT_EQ(m.w[22], 74.0);
}

TEST_F(WindMillPrint, WithoutTheFlagOnlyBladesPrintAndNothingChanges) {
  WmpModel m;
  m.w[0] = 0, m.w[21] = 72, m.w[22] = 74;
  const std::vector<double> before = m.w;
  m.print(kUnitTerminalOut);
  EXPECT_EQ(printed(), kWmpBlades);
  EXPECT_EQ(m.w, before);
  m.nbladelm = 0;
  m.print(kUnitTerminalOut);
  EXPECT_EQ(printed(), "");
}

TEST_F(WindMillPrint, UnitZeroPrintsNothingAndChangesNothing) {
  WmpModel m;
  m.w[21] = 72, m.w[22] = 74;
  const std::vector<double> before = m.w;
  m.print(0);
  EXPECT_EQ(printed(), "");
  EXPECT_EQ(m.w, before);
}

}  // namespace
}  // namespace zanto
