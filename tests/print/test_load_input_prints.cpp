// The prescribed-node, weight and acceleration-field sections of the input
// print on arrays filled as their readers leave them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/load_input_prints.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

class LoadInputPrint : public TerminalTest {};

// Prescribed-node records of the load cases: (node, code, values...) each.
struct LipPrescribed {
  std::vector<std::int32_t> mpmppd{1}, mpprdi{1};
  std::vector<double> predis;
  void load_case(const std::vector<std::vector<double>>& records) {
    for (const auto& r : records) {
      predis.insert(predis.end(), r.begin(), r.end());
      mpprdi.push_back(static_cast<std::int32_t>(predis.size()) + 1);
    }
    mpmppd.push_back(mpmppd.back() + static_cast<std::int32_t>(records.size()));
  }
  int print(int& ierr) {
    const std::vector<std::int32_t> madof = {1, 7, 13, 19};
    const std::vector<std::int32_t> mnpex = {11, 12, 13};
    PRIPDI(static_cast<int>(mpmppd.size()) - 1, mpmppd.data(), mpprdi.data(), predis.data(),
           madof.data(), mnpex.data(), kUnitTerminalOut, ierr);
    return ierr;
  }
};

const char kLipPrescribedHeader[] =
    "\n\n\n     ------    P R E S C R I B E D    N O D E S        ------\n\n"
    "            Load    Node Prescr  Dof   Prescribed Values        \n"
    "            Case     ID   Type   Code    Dof1    Dof2  .....    \n\n";

TEST_F(LoadInputPrint, PrescribedNodesOfTheLoadCasesThatHaveThem) {
  LipPrescribed p;
  p.load_case({});
  p.load_case({{2, 110000100, 0.5, -1.25}, {3, 100300, 2.0}, {1, 100900, 7.0}});
  int ierr = 0;
  p.print(ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), std::string(kLipPrescribedHeader) +
                           "              2      12   Dis  110000   0.500  -1.250\n"
                           "              2      13   Acc  000100   2.000\n"
                           "              2      11        000100   7.000\n");
}

TEST_F(LoadInputPrint, MoreFlagsThanValuesStopThePrint) {
  LipPrescribed p;
  p.load_case({{2, 111000100, 0.5, -1.25}, {3, 1000100, 2.0}});
  p.load_case({{1, 1000100, 1.0}});
  int ierr = 0;
  p.print(ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), std::string(kLipPrescribedHeader) +
                           "\n  *** ERROR IN PRIPDI_2 ***\n\n"
                           "    Number of data in *PREDIS* missing ! \n"
                           "    Number of data              :       2\n"
                           "    6 Digit Code                :  111000\n"
                           "\n  *** ERROR IN PRIPDI ***\n");
}

// Weight rows: kind, item, type, weight, history, pack, scale, active.
struct LipWeights {
  static constexpr int kMx = 24;
  std::vector<double> data;
  void row(std::vector<double> v) {
    v.resize(kMx, 0.0);
    data.insert(data.end(), v.begin(), v.end());
  }
  int print(int& ierr) {
    // Element 1 is a beam from (0,0,0) to (3,4,0), element 2 a spring.
    const std::vector<std::int32_t> mnpex = {21, 22}, melex = {31, 32}, mexhst = {41, 42};
    const std::vector<std::int32_t> meltyp = {15, 18}, mnpc = {1, 2, 2}, mpmnpc = {1, 3, 4};
    const std::vector<std::int32_t> melecc = {0, 0, 0};
    const std::vector<double> tcoord = {0, 0, 0, 3, 4, 0}, ecc(9, 0.0);
    Pri_Weight(static_cast<int>(data.size()) / kMx, kMx, data.data(), mnpex.data(), melex.data(),
               mexhst.data(), meltyp.data(), mnpc.data(), mpmnpc.data(), melecc.data(),
               tcoord.data(), ecc.data(), kUnitTerminalOut, ierr);
    return ierr;
  }
};

TEST_F(LoadInputPrint, WeightRowsAndTheActiveTotalsPerPack) {
  LipWeights w;
  w.row({1, 2, 10, 10.0, 2, 5, 1.5, 1});
  w.row({2, 1, 20, 100.0, 0, 5, 2.0, 1});   // 100 x 2 x 5
  w.row({2, 2, 21, 100.0, 0, 5, 2.0, 1});   // a spring has no length
  w.row({1, 1, 13, 4.0, 0, 7, 1.0, 0});     // passive
  w.row({1, 1, 20, 4.0, 0, 8, 1.0, 1});     // no such kind and type
  w.row({1, 1, 11, 2.0, 0, 5, 1.0, 1});
  int ierr = 0;
  w.print(ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(),
            "\n\n     ----      W E I G H T       D A T A                -----\n\n"
            "   Pack_ID  Nod/Elm     Weight Type           Weight    Option      Hist  Scale\n"
            "        5       22  Concentr.  XYZ mass      1.000E+01  ACTIVE       42   1.500\n"
            "        5       31  Distrib.   Global        1.000E+02  ACTIVE        0   2.000\n"
            "        5       32  Distrib.   Local         1.000E+02  ACTIVE        0   2.000\n"
            "        7       21  Concentr.  Z-mass only   4.000E+00  passive       0   1.000\n"
            "        5       21  Concentr.  X-mass only   2.000E+00  ACTIVE        0   1.000\n"
            "\n\n     ----      A c t i v e    C o n c e n t r a t e d   -----\n\n"
            "   Pack_ID   Total Weight  \n"
            "        5     1.700E+01\n"
            "\n\n     ----      A c t i v e    D i s t r i b u t e d     -----\n\n"
            "   Pack_ID   Total Weight  \n"
            "        5     1.000E+03\n");
}

TEST_F(LoadInputPrint, MoreActivePacksThanTheListHoldsAreRefused) {
  LipWeights w;
  for (int k = 1; k <= kWeightPackLimit + 1; ++k) w.row({1, 1, 10, 1.0, 0, double(k), 1.0, 1});
  int ierr = 0;
  w.print(ierr);
  EXPECT_EQ(ierr, -1);
  const std::string out = printed();
  EXPECT_NE(out.find("*** ERROR IN Pri_Weight ***\n"
                     "   Number of active weight packs exceeds :      1000\n"),
            std::string::npos);
  EXPECT_EQ(out.find("A c t i v e"), std::string::npos);
}

TEST_F(LoadInputPrint, AccelerationFieldsByKindEachHeaderOnce) {
  const int mx = 10;
  std::vector<double> acc(4 * mx, 0.0);
  const double rows[4][8] = {{1, 0, 1, 2, 3, 4, 5, 6},
                             {3, 0, 0.5, 0, 0, 10, 20, 30},
                             {2, 0, 0.1, 0.2, 0.3, 1, 2, 3},
                             {3, 0, 0, 0, 1.5, 0, 0, -5}};
  for (int r = 0; r < 4; ++r)
    for (int v = 0; v < 8; ++v) acc[r * mx + v] = rows[r][v];
  const std::vector<std::int32_t> lc = {1, 0, 2, 3, 4};
  int ierr = 0;
  Pri_AccField(4, lc.data(), acc.data(), mx, 5, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  const char centrifugal_header[] =
      "\n\n     ----   C e n t r f u g a l    A c c                -----\n\n"
      " Load Case  AccType    Load     OmX    OmY    OmZ       Xc        Yc        Zc \n";
  EXPECT_EQ(printed(),
            std::string(centrifugal_header) +
                "     3      Centrifug Static   0.500  0.000  0.000    10.000    20.000    30.000\n"
                "\n\n     ----      A C C       F I E L D                    -----\n\n"
                " Load Case  AccType  Load     arX    arY    arZ       Xc        Yc        Zc \n"
                "     4      RotAcc  Static   0.100  0.200  0.300     1.000     2.000     3.000\n"
                "     5      Centrifug Static   0.000  0.000  1.500     0.000     0.000    -5.000\n");
  // Only centrifugal fields: only their table.
  const std::vector<std::int32_t> only = {2, 0, 0, 4, 1};
  Pri_AccField(4, only.data(), acc.data(), mx, 5, kUnitTerminalOut, ierr);
  const std::string out = printed();
  EXPECT_EQ(out.find("A C C       F I E L D"), std::string::npos);
  EXPECT_EQ(out.rfind(centrifugal_header, 0), 0u) << out;
}

}  // namespace
}  // namespace zanto
