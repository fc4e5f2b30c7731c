// Set-up of the spring materials and curve springs before the first step:
// the curve check, the peak forces, the initial curve states and
// stiffnesses, and the length words of the type-491 springs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "elements/springs/spring_setup.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

// Materials: 1 a spring material (type 3) with curve 2 on dof 1 and curve 3
// on dof 3; 2 an elasto-plastic curve; 3 a hyperelastic curve; external
// numbers 10, 20, 30.
struct SpringSetupModel {
  static constexpr int kMx = 40;
  std::vector<std::int32_t> matyp{3, 2, 2};
  std::vector<std::int32_t> mexmat{10, 20, 30};
  std::vector<double> tmapa = std::vector<double>(3 * kMx, 0.0);
  double& w(int m, int word) { return tmapa[(m - 1) * kMx + word - 1]; }
  void curve(int m, double kind, const std::vector<double>& pd) {
    w(m, 1) = kind;
    w(m, 8) = static_cast<double>(pd.size() / 2);
    for (std::size_t k = 0; k < pd.size(); ++k) w(m, 9 + static_cast<int>(k)) = pd[k];
  }
  SpringSetupModel() {
    w(1, 1) = 2.0;
    w(1, 3) = 3.0;
    curve(2, 4.0, {-150.0, -3.0, -100.0, -1.0, 100.0, 1.0, 150.0, 3.0});
    curve(3, 1.0, {-40.0, -2.0, 80.0, 1.0, 120.0, 2.0});
  }
};

using SpringSetup = TerminalTest;

TEST_F(SpringSetup, CurveCheckRefusesIdenticalAndDescendingDisplacements) {
  SpringSetupModel ok;
  int ierr = 0;
  Spring_Check(3, ok.matyp.data(), ok.tmapa.data(), ok.kMx, ok.mexmat.data(), kUnitTerminalOut,
               ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");

  struct Case {
    const char* name;
    std::vector<double> pd;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"identical",
       {-10.0, -1.0, 10.0, 1.0, 20.0, 1.0},
       {"*** ERROR IN Spring_Check ***", "Illegal definition of P-d curve",
        "for material ID :       30", "Point number    :        3",
        "Two identical \"Delta\"  values detected:", "Delta Value :  1.00000E+00", "NOTE !",
        "Values outside the defined curve are Extrapolated!"}},
      {"from positive to negative",
       {20.0, 2.0, 10.0, 1.0, -10.0, -1.0},
       {"*** ERROR IN Spring_Check ***", "for material ID :       30", "Point number    :        1",
        "The \"Delta\"-values must be defined", "from the very negative side.",
        "       20.00000        2.00000", "       10.00000        1.00000",
        "      -10.00000       -1.00000"}},
      {"one point out of place",
       {-10.0, -1.0, 20.0, 2.0, 10.0, 1.0},
       {"Point number    :        2", "      -10.00000       -1.00000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpringSetupModel m;
    m.curve(3, 1.0, c.pd);
    ierr = 0;
    Spring_Check(3, m.matyp.data(), m.tmapa.data(), m.kMx, m.mexmat.data(), kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, -1);
    const std::string out = printed();
    for (const std::string& l : c.lines) EXPECT_NE(out.find(l + "\n"), std::string::npos) << l;
  }
}

TEST_F(SpringSetup, PeaksStatesAndInitialStiffnesses) {
  SpringSetupModel m;
  int ierr = 0;
  P_D_Peak(3, m.matyp.data(), m.tmapa.data(), m.kMx, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(m.w(1, 11), 150.0);
  EXPECT_EQ(m.w(1, 12), 0.0);
  EXPECT_EQ(m.w(1, 13), 120.0);

  // Element 1 carries the spring material, element 2 a curve (no spring).
  const std::vector<std::int32_t> meltyp{48, 15}, melmat{1, 2}, mpelhi{1, 25, 49};
  std::vector<double> elhist(48, 0.0);
  elhist[4] = 7.0;  // dof 2 has no curve: its state stays
  SPRTY1(2, meltyp.data(), melmat.data(), m.matyp.data(), elhist.data(), m.tmapa.data(),
         mpelhi.data(), m.kMx, m.mexmat.data(), kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(elhist[0], 1.0);  // elasto-plastic: ELAST
  EXPECT_EQ(elhist[4], 7.0);
  EXPECT_EQ(elhist[8], 3.0);  // hyperelastic: HYPER
  for (int k = 24; k < 48; ++k) EXPECT_EQ(elhist[k], 0.0);
  EXPECT_DOUBLE_EQ(m.w(1, 21), 100.0);
  EXPECT_EQ(m.w(1, 22), 0.0);
  // The larger of the two initial slopes, 80 / 1 against 40 / 2.
  EXPECT_DOUBLE_EQ(m.w(1, 23), 80.0);
  EXPECT_EQ(printed(), "");
}

TEST_F(SpringSetup, FaultyReferencesAreRefused) {
  // A spring material that names a spring material as its curve.
  SpringSetupModel m;
  m.w(1, 2) = 1.0;
  int ierr = 0;
  P_D_Peak(3, m.matyp.data(), m.tmapa.data(), m.kMx, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR IN P_D_Peak ***\n");
  // A curve in the second quadrant.
  SpringSetupModel q;
  q.curve(2, 4.0, {-100.0, 1.0});
  const std::vector<std::int32_t> meltyp{48}, melmat{1}, mpelhi{1, 25};
  std::vector<double> elhist(24, 0.0);
  ierr = 0;
  SPRTY1(1, meltyp.data(), melmat.data(), q.matyp.data(), elhist.data(), q.tmapa.data(),
         mpelhi.data(), q.kMx, q.mexmat.data(), kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  const std::string out = printed();
  EXPECT_NE(out.find("DISCRETE POINTS SPECIFIED IN 2. OR 4. QUADRANT\n"), std::string::npos);
  EXPECT_NE(out.find("LEAVING SPRSTF\n*** ERROR IN SPRTY1 ***\n"), std::string::npos) << out;
}

TEST_F(SpringSetup, LengthWordsOfType491Springs) {
  // Elements: 491 (nodes 1-2), 49, 491 of another model, 491 (nodes 3-1).
  const std::vector<std::int32_t> meltyp{491, 49, 491, 491}, melmod{0, 0, 3, 0};
  const std::vector<std::int32_t> mnpc{1, 2, 1, 2, 1, 2, 3, 1};
  const std::vector<std::int32_t> mpmnpc{1, 3, 5, 7, 9};
  const std::vector<std::int32_t> mpelhi{1, 28, 55, 82, 109};
  const std::vector<double> tcoord{0.0, 0.0, 0.0, 3.0, 4.0, 0.0, 1.0, 2.0, 2.0};
  std::vector<double> elhist(108, 0.0);
  int ierr = 0;
  Spr491_Ini(4, elhist.data(), mpelhi.data(), mnpc.data(), mpmnpc.data(), tcoord.data(),
             meltyp.data(), melmod.data(), 1, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  const auto words = [&](int iel, int w) { return elhist[mpelhi[iel - 1] - 1 + w - 1]; };
  EXPECT_EQ(words(1, 25), 1.0);
  EXPECT_DOUBLE_EQ(words(1, 26), 5.0);
  EXPECT_DOUBLE_EQ(words(1, 27), 5.0);
  for (int iel : {2, 3})
    for (int w = 25; w <= 27; ++w) EXPECT_EQ(words(iel, w), 0.0);
  EXPECT_DOUBLE_EQ(words(4, 26), 3.0);
  // A record too short for the length words.
  std::vector<double> shorter(20, 0.0);
  Spr491_Len(1, shorter.data(), 20, mnpc.data(), mpmnpc.data(), tcoord.data(), 0, kUnitTerminalOut,
             ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR IN Spr491_Len ***\n");
}

}  // namespace
}  // namespace zanto
