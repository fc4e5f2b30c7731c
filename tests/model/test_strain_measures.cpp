#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/section_properties.h"
#include "model/strain_measures.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using R = std::vector<double>;
using I = std::vector<std::int32_t>;
constexpr double kPi = 3.14159265358979323846;
constexpr int kRows = kStrainTableRows;

// One beam with everything Strain_GtPar reads.
struct Beam {
  int type = 1;
  int model = 0;
  int mmfail = 1;
  int incldent = 0;
  R tcrgeo = R(20, 0.0);
  R tgepa = R(60, 0.0);
  R tmapa = R(10, 0.0);
  R thapa = R(31, 0.0);
  R tdent = R(24, 0.0);
  R taccup = R(9, 0.0);
  R lambac = R(3, 0.0);
  R upl = R(12, 0.0);
  R tmidpl = R(6, 0.0);
  R elstra = R(67, 0.0);
  int mxhapr = 31;

  Beam() {
    tcrgeo[1] = 0.5, tcrgeo[2] = 0.02;  // tube 0.5 x 0.02
    int ierr = 0;
    GEO2CR(tcrgeo.data(), tgepa.data(), 1, 6, ierr);
    tmapa[2] = 355e6;
  }

  std::array<double, 3 * kRows> table() {
    const I meltyp{15}, mgetyp{type}, melgeo{1}, melmat{1}, mpaccup{1, 10}, mm{mmfail},
        mpstra{1, 68}, melmod{model};
    std::array<double, 3 * kRows> t;
    t.fill(-1.0);
    int ierr = 0;
    Strain_GtPar(1, meltyp.data(), mgetyp.data(), melgeo.data(), tcrgeo.data(), 20,
                 melmat.data(), tmapa.data(), 10, thapa.data(), mxhapr, tdent.data(), 24,
                 incldent, mpaccup.data(), taccup.data(), mm.data(), mpstra.data(),
                 elstra.data(), tgepa.data(), lambac.data(), melmod.data(), upl.data(),
                 tmidpl.data(), t.data(), kRows, 6, ierr);
    EXPECT_EQ(ierr, 0);
    return t;
  }
  void store(const std::array<double, 3 * kRows>& t, int ieqacstr) {
    const I mpstra{1, 68};
    int ierr = 0;
    Strain_CalcnStor(t.data(), kRows, 1, mpstra.data(), elstra.data(), ieqacstr, 6, ierr);
    EXPECT_EQ(ierr, 0);
  }
};

double at(const std::array<double, 3 * kRows>& t, int row, int col) {
  return t[static_cast<std::size_t>((col - 1) * kRows + row - 1)];
}

class StrainMeasures : public TerminalTest {};

TEST_F(StrainMeasures, TubeModulusRatiosAndHalfSizes) {
  const double d = 0.5, di = 0.46;
  R rec(20, 0.0), prop(60, 0.0);
  rec[1] = d, rec[2] = 0.02;
  int ierr = 0;
  GEO2CR(rec.data(), prop.data(), 1, 6, ierr);
  std::array<double, 4> out{};
  MSC_1028(1, rec.data(), out.data(), 6, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_NEAR(out[0], (prop[2] / (d / 2)) / prop[4], 1e-15);
  const double closed = 3 * kPi * (std::pow(d, 4) - std::pow(di, 4)) /
                        (16 * d * (std::pow(d, 3) - std::pow(di, 3)));
  EXPECT_NEAR(out[0], closed, 1e-7 * closed);  // pi in single precision
  EXPECT_EQ(out[1], out[0]);
  EXPECT_EQ(out[2], d / 2);
  EXPECT_EQ(out[3], d / 2);
  // An L-section has none.
  out.fill(1.0);
  MSC_1028(5, rec.data(), out.data(), 6, ierr);
  for (double x : out) EXPECT_EQ(x, 0.0);
}

TEST_F(StrainMeasures, TableOfAPlasticTube) {
  Beam b;
  b.incldent = 1;
  b.tdent[0] = 0.125;  // a quarter of the diameter at end 1: factor 0.5^3
  b.upl = {1e-3, 0, 0, 0, 0.02, -0.01, 2e-3, 0, 0, 0, 0.03, 0.04};
  b.tmidpl = {5e-4, 0, 0, 0, 0.01, 0.0};
  b.taccup = {1e-3, 0.05, 0.06, 2e-3, 0.07, 0.08, 3e-3, 0.01, 0.02};
  b.lambac = {4e3, 5e3, 6e3};
  b.elstra[0] = 0.011, b.elstra[1] = 0.033, b.elstra[2] = 0.022;
  const auto t = b.table();
  const double f1 = 0.125;
  EXPECT_EQ(at(t, 1, 1), -1e-3);
  EXPECT_EQ(at(t, 1, 2), 2e-3);
  EXPECT_EQ(at(t, 1, 3), 5e-4);
  EXPECT_EQ(at(t, 2, 1), f1 * 0.02);
  EXPECT_EQ(at(t, 3, 2), 0.04);
  EXPECT_EQ(at(t, 5, 1), f1 * 0.05);
  EXPECT_EQ(at(t, 4, 1), 1e-3);
  EXPECT_EQ(at(t, 6, 3), 0.02);
  EXPECT_NEAR(at(t, 7, 2), 5e3 / (b.tgepa[4] * 355e6), 1e-15);
  EXPECT_EQ(at(t, 10, 1), 0.25);
  EXPECT_EQ(at(t, 12, 1), 0.011);
  EXPECT_EQ(at(t, 12, 2), 0.022);
  EXPECT_EQ(at(t, 12, 3), 0.033);
  EXPECT_EQ(at(t, 13, 1), 0.0);
  // The default parameters give 1 (to the rounding of the four-byte values).
  EXPECT_NEAR(at(t, 16, 1), 1.0, 1e-7);
  for (int r : {14, 15, 17, 18, 19, 20}) EXPECT_EQ(at(t, r, 1), 0.0);
}

TEST_F(StrainMeasures, MaterialWithoutStrainParametersUsesTheDefaults) {
  for (int mxhapr : {31, 20}) {
    Beam b;
    b.mxhapr = mxhapr;
    b.thapa.assign(31, 0.0);  // words 26 to 28 zero, or beyond the record
    b.lambac = {1.0, 0, 0};
    const auto t = b.table();
    EXPECT_NEAR(at(t, 16, 2), 1.0, 1e-7) << mxhapr;
  }
  Beam b;
  b.thapa[25] = 1.5, b.thapa[26] = 0.3;
  b.lambac = {1.0, 0, 0};
  EXPECT_NEAR(at(b.table(), 16, 3), (1.5 / 0.3 + 20) / (86.0 / 3), 1e-15);
}

TEST_F(StrainMeasures, ElasticClassicBeamKeepsAnEmptyTable) {
  Beam b;
  b.mmfail = 0;
  b.upl[4] = 0.01;
  b.elstra[0] = 0.5;
  for (double x : b.table()) EXPECT_EQ(x, 0.0);
}

TEST_F(StrainMeasures, WorkFactorAndWorkShares) {
  std::array<double, 3 * kRows> t{};
  const auto set = [&](int row, int col, double x) {
    t[static_cast<std::size_t>((col - 1) * kRows + row - 1)] = x;
  };
  // Column 1: w = 0.125 gives k = 3; column 3 (midspan): no accumulated
  // displacement.
  set(4, 1, 2e-3), set(5, 1, 0.03), set(6, 1, 0.04), set(7, 1, 0.125);
  set(7, 3, 0.3);
  set(7, 2, 0.02);
  for (int c = 1; c <= 3; ++c) set(10, c, 0.25), set(11, c, 0.25);
  Beam b;
  b.store(t, 1);
  const double k = 3.0, h = 0.25;
  const double r2 = 2 * 2e-3 / (k * h) + std::hypot(2 * 0.03 / (k * h) * h, 2 * 0.04 / (k * h) * h);
  EXPECT_NEAR(b.elstra[55], r2, 1e-15);
  EXPECT_EQ(b.elstra[56], 0.0);
  EXPECT_EQ(b.elstra[61], 0.125);
  EXPECT_EQ(b.elstra[62], 0.3);
  EXPECT_EQ(b.elstra[63], 0.02);
  b.store(t, 2);
  EXPECT_NEAR(b.elstra[56], 0.3 / 2.75, 1e-15);
  const double tt = 0.05, s = 0.25 * 2e-3 + tt;
  EXPECT_NEAR(b.elstra[55], 0.125 / (4 * (0.25 * 2e-3 / s) + 1.5 * (tt / s)), 1e-15);
  // Other choices leave words 55 to 57 alone.
  b.elstra[55] = -9.0;
  b.store(t, 3);
  EXPECT_EQ(b.elstra[55], -9.0);
}

TEST_F(StrainMeasures, NewerModelBeamCopiesItsPeakStrains) {
  Beam b;
  b.model = 1;
  b.elstra[0] = 0.011, b.elstra[1] = 0.033, b.elstra[2] = 0.022;
  b.upl[4] = 0.05;
  const auto t = b.table();
  EXPECT_EQ(at(t, 13, 1), 1.0);
  EXPECT_EQ(at(t, 1, 1), 0.0);
  EXPECT_EQ(at(t, 10, 1), 0.0);
  b.store(t, 1);
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ(b.elstra[58 + j], b.elstra[j]);
    EXPECT_EQ(b.elstra[55 + j], b.elstra[j]);
  }
  b.store(t, 2);
  for (int j = 0; j < 3; ++j) EXPECT_EQ(b.elstra[55 + j], 0.0);
}

TEST_F(StrainMeasures, LSectionHasNoSizesAndNoMeasures) {
  Beam b;
  b.type = 5;
  b.upl[4] = 0.05;
  b.taccup[1] = 0.05;
  b.lambac = {1e4, 0, 0};
  const auto t = b.table();
  for (int r = 8; r <= 11; ++r) EXPECT_EQ(at(t, r, 1), 0.0);
  b.store(t, 1);
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ(b.elstra[55 + j], 0.0);
    EXPECT_EQ(b.elstra[58 + j], 0.0);
  }
}

}  // namespace
}  // namespace zanto
