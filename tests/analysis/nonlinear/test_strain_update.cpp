/*
 * Strain_Update is run on a single pipe beam loaded past yield at its root, and the strain it
 * stores there is compared with tube_total_strain. A second run with another iAlgStrn checks that
 * the stored values stay untouched. Both tests start from build_cantilever, which fills the arrays
 * that the expected values are also taken from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "analysis/nonlinear/end_of_step_updates.h"
#include "model/section_properties.h"
#include "support/element_model.h"
#include "support/tube_strain_formula.h"

namespace zanto {
namespace {

constexpr double kSigy = 355e6, kEmod = 2.1e11, kEll = 8.0;

// A pipe cantilever of one classic beam with a plastic hinge at its root.
class StrainUpdate : public ElementModel {
 protected:
  // Feeds both maxcom().MXELRE and the MXELRE parameter of the build, so the two sizes agree.
  static constexpr int kRelpa = 20;
  void adjust_sizes(ModelSizes&) override { maxcom().MXELRE = kRelpa; }

  void build_cantilever() {
    build({{15, 0, {1, 2}}}, {{0, 0, 0}, {kEll, 0, 0}}, 1,
          {{"MXDNPR", 24}, {"NwELSTRA", 67}, {"NwAccUp", 9}, {"MXELRE", kRelpa}});
    ints("MGETYP")[0] = 1;
    double* geo = reals("TCRGEO");
    // The expected root strain uses half of this 0.5, written there as 0.25; change both together.
    geo[1] = 0.5, geo[2] = 0.02;
    int ierr = 0;
    GEO2CR(geo, reals("TGEPA"), 1, kLpu, ierr);
    reals("TMAPA")[2] = kSigy;
    double* rel = reals("RELPA");
    rel[0] = kEll, rel[1] = 1e7, rel[2] = 1e7, rel[3] = kEmod, rel[5] = kSigy, rel[13] = 10.0;
    // One-based positions just past the beam's own words: 67 + 1 = 68, and below 9 + 1 = 10.
    ints("MPSTRA")[1] = 68;
    ints("MPACCUP")[1] = 10;
    ints("MMFAIL")[0] = 1;
    ints("MELBUC")[0] = 2;
    // TGEPA is read here, so GEO2CR has to run first.
    reals("TFLE")[4] = 1.05 * reals("TGEPA")[4] * kSigy;
    reals("UPL")[4] = 0.04;
    reals("LAMBAC")[0] = 2e4;
    swtcom().ISHAPE = 3;
  }
  double* elstra() { return reals("ELSTRA"); }
};

TEST_F(StrainUpdate, CantileverRootStrainAndMeasures) {
  build_cantilever();
  put("iAlgStrn", 2);
  int ierr = 0;
  Strain_Update(iw(), rw(), kLpu, ierr);
  ASSERT_EQ(ierr, 0) << printed();
  const double epsy = kSigy / kEmod;
  // Single-precision literals widened to double: 1.3f differs from 1.3 by about 5e-8, far more
  // than the 1e-12 relative tolerance below.
  const double p1 = double(1.3f), p2 = double(0.15f), p3 = 20.0;
  const double sigu = p1 * kSigy;
  // Hinge factor 1 at the root: e = theta.
  const double root = tube_total_strain(0.04, epsy, p3 * epsy, p2, sigu, sigu - kSigy, kEll, 0.25);
  EXPECT_NEAR(elstra()[0], root, 1e-12 * root);
  EXPECT_EQ(elstra()[1], 0.0);
  EXPECT_EQ(elstra()[2], 0.0);
  // Normalised plastic work and the measures stored after the strains.
  const double w = 2e4 / (reals("TGEPA")[4] * kSigy);
  EXPECT_NEAR(elstra()[61], w, 1e-15);
  EXPECT_GT(elstra()[58], 0.0);  // current deformation at the root
  EXPECT_EQ(elstra()[60], 0.0);
  // The midspan values of the beam were refreshed.
  for (int k = 0; k < 6; ++k) EXPECT_EQ(reals("TMIDPL")[k], 0.0);
}

TEST_F(StrainUpdate, OtherStrainAlgorithmLeavesEverything) {
  build_cantilever();
  put("iAlgStrn", 1);
  // A nonzero fill makes even a write of zero show up.
  std::fill(elstra(), elstra() + 67, -2.0);
  reals("TMIDPL")[0] = -2.0;
  int ierr = 0;
  Strain_Update(iw(), rw(), kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  for (int k = 0; k < 67; ++k) EXPECT_EQ(elstra()[k], -2.0) << k;
  EXPECT_EQ(reals("TMIDPL")[0], -2.0);
}

}  // namespace
}  // namespace zanto
