// The reaction print: support reactions with their total, pile head and tip
// forces with soil utilisation, base shear and the reaction-to-force ratio.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/units.h"
#include "print/step_print.h"
#include "support/element_model.h"

namespace zanto {
namespace {

// A column (element 101, nodes 11 and 12) fixed at node 11; with piles, node
// 12 is also supported (spring code 5) and belongs to pile 1.
class ReactionPrint : public ElementModel {
 protected:
  void make(int npile) {
    build({{15, 0, {1, 2}}}, {{0, 0, 0}, {0, 0, 8}}, 1, {{"NPILE", npile}});
    put("NPILE", npile);
    put("iDirBSGL", 1);
    put("nFdiNod", 0);
    for (const auto& [name, value] :
         {std::pair{"BShearGL", 10.0}, {"Z_OvtMom", 0.0}, {"OvtMomGL", 80.0}, {"ReacXdir", 3.0},
          {"ReacYdir", 4.0}, {"ReacZdir", 30.0}, {"AppXdir", 0.0}, {"AppYdir", 0.0},
          {"AppZdir", 0.0}}) {
      put_real(name, value);
    }
    const int mxelnp = param("MXELNP");
    for (int n = 0; n < 2; ++n) {
      ints("MNELNP")[n] = 1;
      ints("MELNP")[mxelnp * n] = 1;
    }
    // Support list: node 1 fixed; node 12 (internal 2) on a pile spring.
    int* bou = ints("MNODBOU");
    bou[0] = 1;
    for (int j = 0; j < 6; ++j) {
      bou[1 + j] = 1;
      ints("NBOUN")[j] = 1;
      reals("REAC")[j] = 10.0 * (j + 1);
      reals("REAC")[6 + j] = 7.0;
    }
    int nbou = 1;
    if (npile > 0) {
      bou[7] = 2;
      for (int j = 0; j < 6; ++j) bou[8 + j] = ints("NBOUN")[6 + j] = 5;
      ints("MNP2PI")[1] = 1;
      nbou = 2;
    }
    put("nNodwBou", nbou);
  }
  std::string run(int lpu = kLpu, int expected = 0) {
    int ierr = 0;
    Reac_Pri(iw(), rw(), lpu, ierr);
    EXPECT_EQ(ierr, expected);
    return printed();
  }
  const std::string global_ =
      "\n\n\n  --------     G L O B A L     R E A C T I O N     F O R C E S         --------\n\n"
      "     NODE        X-for      Y-for      Z-for      X-mom      Y-mom      Z-mom\n\n"
      "       11      1.000E+01  2.000E+01  3.000E+01  4.000E+01  5.000E+01  6.000E+01\n";
  const std::string shear_ = "\n   ForceDir   ShearForce M_Center    Overturn_Mom\n"
                             "          1   1.000E+01   0.000E+00   8.000E+01\n";
};

TEST_F(ReactionPrint, SupportsTotalBaseShearAndRatio) {
  make(0);
  EXPECT_EQ(run(), global_ +
                       "   TOTAL:      3.000E+00  4.000E+00  3.000E+01    , Vector_Sum XY :  5.000E+00\n" +
                       shear_ + "\n   Ratio between Reaction and Force :      50.0%\n\n");
  // No base shear: no ratio.
  put_real("BShearGL", 0.0);
  const std::string text = run();
  EXPECT_EQ(text.find("Ratio"), std::string::npos);
  EXPECT_NE(text.find("          1   0.000E+00   0.000E+00   8.000E+01\n"), std::string::npos);
  // Below unit 6 nothing is printed.
  EXPECT_EQ(run(5), "");
}

TEST_F(ReactionPrint, NodeFixedOnAType45ElementIsLeftOut) {
  make(0);
  ints("MELTYP")[0] = 45;
  const std::string text = run();
  EXPECT_EQ(text.find("       11  "), std::string::npos);
  EXPECT_NE(text.find("   TOTAL:"), std::string::npos);
}

TEST_F(ReactionPrint, PileHeadsWithUtilisationAndTips) {
  make(2);
  ints("MPILEX")[0] = 7;
  ints("MPILEX")[1] = 8;
  const double forces[12] = {1, 2, -500, 0.5, 0.5, -100, 3, 4, 500, 1, 1, 100};
  for (int k = 0; k < 12; ++k) reals("PILREA")[k] = forces[k];
  const double caps[4] = {2000, 1000, 2000, 1000};
  for (int k = 0; k < 4; ++k) reals("PILECAP")[k] = caps[k];
  const std::string text = run();
  // The pile node 12 is printed with its pile, not among the supports.
  EXPECT_NE(text.find(global_ + "   TOTAL:"), std::string::npos);
  EXPECT_NE(text.find("\n\n\n  --------     P I L E         R E A C T I O N     F O R C E S"
                      "         --------\n\n"
                      "     Pile        X-for      Y-for      Z-for     Utiliz (Soil Axial)\n\n"
                      "        7      1.000E+00  2.000E+00 -5.000E+02          25 %\n"
                      "        8      3.000E+00  4.000E+00  5.000E+02          50 %\n"
                      "   TOTAL:      4.000E+00  6.000E+00  0.000E+00\n"),
            std::string::npos);
  EXPECT_NE(text.find("\n\n\n  --------     P I L E  - T I P                    F O R C E S"
                      "         --------\n\n"
                      "     Pile        X-for      Y-for      Z-for\n\n"
                      "        7      5.000E-01  5.000E-01 -1.000E+02\n"
                      "        8      1.000E+00  1.000E+00  1.000E+02\n"
                      "   TOTAL:      1.500E+00  1.500E+00  0.000E+00\n"),
            std::string::npos);
  // The ratio takes the pile head total: sqrt(4^2 + 6^2) / 10.
  EXPECT_NE(text.find("   Ratio between Reaction and Force :      72.1%\n"), std::string::npos);
  // A pile without a capacity shows 0 %.
  reals("PILECAP")[0] = 0.0;
  EXPECT_NE(run().find("        7      1.000E+00  2.000E+00 -5.000E+02           0 %\n"),
            std::string::npos);
}

}  // namespace
}  // namespace zanto
