// The fire check on a booked three-element model: temperatures up to the
// load case of the check, melted elements and materials of their own for
// heated ones, with the built-in steel curves.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/views.h"
#include "data/named_parameters.h"
#include "loads/fire_check.h"
#include "support/booked_arrays.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

// The built-in steel curves of the modulus and of the yield stress, as
// (temperature, factor) points in single precision.
const R kFireCheckModulus = {0, 1, 100, 1, 200, 0.9, 300, 0.8, 400, 0.7, 500, 0.6, 600, 0.31,
                             700, 0.13, 800, 0.09, 900, 0.0675, 1000, 0.045, 1100, 0.0225,
                             1200, 0.005, 2000, 0.001};
const R kFireCheckYield = {0, 1, 100, 1, 200, 1, 300, 1, 400, 1, 500, 0.78, 600, 0.47, 700, 0.23,
                           800, 0.11, 900, 0.06, 1000, 0.04, 1100, 0.02, 1200, 0.005, 2000, 0.001};

// Linear interpolation in a curve of such points.
double fire_check_factor(const R& points, double t) {
  for (std::size_t k = 2; k < points.size(); k += 2) {
    if (t <= points[k]) {
      const double t0 = points[k - 2], f0 = sp(points[k - 1]), t1 = points[k],
                   f1 = sp(points[k + 1]);
      return f0 + (t - t0) / (t1 - t0) * (f1 - f0);
    }
  }
  return sp(points.back());
}

constexpr int kFireCheckMatValues = 10;        // material values
constexpr int kFireCheckCurveValues = 30;     // values of a curve row

// Elements 11, 12, 13 of material 7 (E 2.1e11, fy 3.55e8); two load cases
// (1 and 2) at times 100 and 300; two temperature values per element.
class FireCheck : public SizingDeck {
 protected:
  struct Loads {
    R initial;  // CHKTMP on entry, 2 per element
    R lc1, lc2;  // TEMPI blocks of the load cases
  };
  int check(int ifirechk, const Loads& l, int nmaalloc = 4, double firetime = 0.0,
            R limits = {0, 0, 0}, double formulation = 0.0, int burst = 0) {
    for (auto [name, value] : {std::pair{"NEL", 3}, {"NMA", 1}, {"MXMAPR", kFireCheckMatValues}, {"MXHAPR", 2},
                               {"MXTHPR", 3}, {"MXDPPR", kFireCheckCurveValues}, {"MXTPEL", 2}, {"NLDCS", 2},
                               {"MXLDCX", 2}, {"NPASS", 0}}) {
      set_param(name, value);
    }
    set_param("iFireChk", ifirechk);
    set_param("NmaAlloc", nmaalloc);
    set_param("iBurstCh", burst);
    put_real("FireTime", firetime);
    put_real("FireChkE", limits[0]);
    put_real("FireChkY", limits[1]);
    put_real("FireChkT", limits[2]);
    book("MEXLOA", I{1, 2});
    book("TIMELC", R{100.0, 300.0});
    R tempi(6, 0.0);
    tempi.insert(tempi.end(), l.lc1.begin(), l.lc1.end());
    tempi.insert(tempi.end(), l.lc2.begin(), l.lc2.end());
    book("TEMPI", tempi);
    book("CHKTMP", l.initial);
    book("MELMAT", I{1, 1, 1});
    book("MATYP", I(static_cast<std::size_t>(nmaalloc), 0));
    book("MEXMAT", I(static_cast<std::size_t>(nmaalloc), 0));
    R tmapa(static_cast<std::size_t>(kFireCheckMatValues * nmaalloc), 0.0);
    const R steel = {2.1e11, 0.3, 3.55e8, 7850.0, 0.0, formulation, 1.0e8, 0.0, 2.0e8, 0.0};
    std::copy(steel.begin(), steel.end(), tmapa.begin());
    book("TMAPA", tmapa);
    R thapa(static_cast<std::size_t>(2 * nmaalloc), 0.0);
    thapa[0] = 0.5, thapa[1] = 0.25;
    book("THAPA", thapa);
    I matdep(static_cast<std::size_t>(3 * nmaalloc), 0);
    matdep[0] = 1, matdep[1] = 2, matdep[2] = 2;
    book("MATDEP", matdep);
    R tmpdep(2 * kFireCheckCurveValues, 0.0);
    for (int c = 0; c < 2; ++c) {
      const R& pts = c == 0 ? kFireCheckModulus : kFireCheckYield;
      tmpdep[static_cast<std::size_t>(c * kFireCheckCurveValues + 1)] = static_cast<double>(pts.size() / 2);
      for (std::size_t k = 0; k < pts.size(); ++k) {
        tmpdep[static_cast<std::size_t>(c * kFireCheckCurveValues) + 2 + k] = sp(pts[k]);
      }
    }
    book("TMPDEP", tmpdep);
    book("MELPAS", I(3, 0));
    book("MELEX", I{11, 12, 13});
    std::int32_t* mexmat = booked(iwa(), "MEXMAT");
    std::int32_t* matyp = booked(iwa(), "MATYP");
    mexmat[0] = 7, matyp[0] = 1;
    int ierr = 0;
    FireChk(iwa(), rwa(), first(), last(), kPrint, ierr);
    return ierr;
  }
  template <class T>
  void book(std::string_view name, const std::vector<T>& values) {
    book_filled(iwa(), rwa(), name, values, kPrint);
  }
  static std::int32_t* booked(std::int32_t* iwa, std::string_view name) {
    std::int32_t e = 0;
    return int_array_at(iwa, name, 0, e);
  }
  void put_real(std::string_view name, double v) {
    int e = 0;
    PTTSTR(mstru(), name, v, 0, e);
  }
  double real_param(std::string_view name) {
    int e = 0;
    return GTTSTR(mstru(), name, 0, e);
  }
  I ints(std::string_view name, int n) { return booked_ints(iwa(), name, n); }
  R reals(std::string_view name, int n) { return booked_reals(iwa(), rwa(), name, n); }
  // The material values of material k.
  R material(int k) {
    const R t = reals("TMAPA", kFireCheckMatValues * k);
    return R(t.end() - kFireCheckMatValues, t.end());
  }
};

TEST_F(FireCheck, HeatedElementsAreReducedOrMelted) {
  // Element 11 reaches 550 degrees, 12 reaches 1200, 13 stays below 0.001.
  const Loads l = {{20, 5, 20, 0, 0, 0}, {530, 1, 1180, 0, 0.0005, 3}, {0, 2, 0, 0, 0, 0}};
  terminal();
  ASSERT_EQ(check(2, l), 0) << print_file();
  const double fe = fire_check_factor(kFireCheckModulus, 550.0);
  const double fy = fire_check_factor(kFireCheckYield, 550.0);
  EXPECT_NEAR(fe, 0.455, 1e-6);
  EXPECT_NEAR(fy, 0.625, 1e-6);
  EXPECT_EQ(param("NMA"), 2);
  EXPECT_EQ(ints("MELMAT", 3), (I{2, 1, 1}));
  EXPECT_EQ(ints("MEXMAT", 2), (I{7, -2}));
  EXPECT_EQ(ints("MATYP", 2), (I{1, 1}));
  const R reduced = material(2);
  EXPECT_NEAR(reduced[0], fe * 2.1e11, 1e-3);
  EXPECT_NEAR(reduced[2], fy * 3.55e8, 1e-5);
  EXPECT_EQ(reduced[3], 7850.0);
  EXPECT_EQ(reduced[6], 1.0e8);
  EXPECT_EQ(reals("THAPA", 4), (R{0.5, 0.25, 0.5, 0.25}));
  EXPECT_EQ(ints("MATDEP", 6), (I{1, 2, 2, 1, 2, 2}));
  // The melted element keeps its material and becomes passive.
  EXPECT_EQ(ints("MELPAS", 3), (I{0, 1, 0}));
  EXPECT_EQ(param("NPASS"), 1);
  EXPECT_EQ(terminal(), " Melted Element :         12\n");
  // Temperatures of the check: summed over load cases 1 and 2.
  EXPECT_EQ(reals("CHKTMP", 6), (R{550, 8, 1200, 0, 0.0005, 3}));
  EXPECT_EQ(real_param("FireTime"), 300.0);
  EXPECT_NEAR(real_param("FireChkE"), 0.02, 1e-9);
  EXPECT_EQ(real_param("FireChkT"), 1200.0);
}

// The burst check: a heated tube (element 11, geometry 1 of kind 1) gets
// the pressure of the burst record stored for it; element 13 is heated too
// but its geometry is no tube, element 12 stays cold.
TEST_F(FireCheck, BurstCheckStoresThePressureOfHeatedTubes) {
  const Loads l = {{20, 0, 20, 0, 20, 0}, {530, 0, 0, 0, 530, 0}, {0, 0, 0, 0, 0, 0}};
  set_param("MXGEPR", 3);
  book("BURSTDAT", R{2.0e6, 0.0, 0.0});
  book("PRESSI", R(6, 0.0));
  book("MELGEO", I{1, 1, 2});
  book("TCRGEO", R{1.0, 0.0, 0.02, 1.0, 0.0, 0.02});
  book("MGETYP", I{1, 2});
  ASSERT_EQ(check(1, l, 4, 0.0, {0, 0, 0}, 0.0, 1), 0) << print_file();
  EXPECT_EQ(reals("PRESSI", 6), (R{0, 0, 0, 2.0e6, 0, 0}));
  EXPECT_EQ(param("NMA"), 3);
}

TEST_F(FireCheck, EveryReducedElementGetsAMaterialOfItsOwn) {
  const Loads l = {{20, 0, 20, 0, 20, 0}, {530, 0, 0, 0, 530, 0}, {0, 0, 0, 0, 0, 0}};
  ASSERT_EQ(check(1, l, 4, 0.0, {0, 0, 0}, -3.0), 0) << print_file();
  EXPECT_EQ(param("NMA"), 3);
  EXPECT_EQ(ints("MELMAT", 3), (I{2, 1, 3}));
  EXPECT_EQ(ints("MEXMAT", 3), (I{7, -2, -3}));
  // Formulation -3: T(7) and T(9) are stresses and scaled with the yield.
  const double fy = fire_check_factor(kFireCheckYield, 550.0);
  const R reduced = material(3);
  EXPECT_NEAR(reduced[6], fy * 1.0e8, 1e-6);
  EXPECT_NEAR(reduced[8], fy * 2.0e8, 1e-6);
  // Element 12 at 20 degrees: factors of 1, its material is kept.
  EXPECT_EQ(param("NPASS"), 0);
  // A temperature limit of 500 melts them instead.
  start_up();
  ASSERT_EQ(check(1, l, 4, 0.0, {0.001, 0.001, 500.0}), 0) << print_file();
  EXPECT_EQ(param("NMA"), 1);
  EXPECT_EQ(ints("MELPAS", 3), (I{1, 0, 1}));
  EXPECT_EQ(param("NPASS"), 2);
  EXPECT_NEAR(real_param("FireChkE"), 0.001, 1e-9);
}

TEST_F(FireCheck, MaximumModeJudgesAtTheHighestTemperature) {
  // Heated to 600 by load case 1 and cooled by 200 in load case 2.
  const Loads l = {{20, 5, 0, 0, 0, 0}, {580, 1, 0, 0, 0, 0}, {-200, 2, 0, 0, 0, 0}};
  ASSERT_EQ(check(-2, l), 0) << print_file();
  // The further value: the loads up to load case 1, without the initial.
  EXPECT_EQ(reals("CHKTMP", 2), (R{600, 1}));
  const double fe = fire_check_factor(kFireCheckModulus, 600.0);
  EXPECT_NEAR(material(2)[0], fe * 2.1e11, 1e-3);
  // By time: -300 is maximum mode at the load case of time 300.
  start_up();
  ASSERT_EQ(check(-98765, l, 4, -300.0), 0) << print_file();
  EXPECT_EQ(reals("CHKTMP", 2), (R{600, 1}));
  EXPECT_EQ(real_param("FireTime"), 300.0);
  // Cumulative by time 100: load case 1 only.
  start_up();
  ASSERT_EQ(check(-98765, l, 4, 100.0), 0) << print_file();
  EXPECT_EQ(reals("CHKTMP", 2), (R{600, 6}));
}

TEST_F(FireCheck, FailuresLeaveTheModel) {
  const Loads l = {{20, 0, 20, 0, 20, 0}, {530, 0, 0, 0, 530, 0}, {0, 0, 0, 0, 0, 0}};
  struct Case {
    int ifirechk;
    double firetime;
    int nmaalloc;
    int burst;
    std::string report;
  };
  const std::string head = "\n  *** ERROR IN FireChk ***\n";
  const Case cases[] = {
      {7, 0.0, 4, 0, head + "\n   Illegal loadcase number        :          7\n"},
      {-98765, 250.0, 4, 0, head + "\n   Illegal FireTime               :      250.000\n"},
      {-98765, -250.0, 4, 0, head + "\n   Illegal FireTime               :      250.000\n"},
      // Room for one new material only.
      {1, 0.0, 2, 0, head},
  };
  for (const Case& c : cases) {
    start_up();
    EXPECT_EQ(check(c.ifirechk, l, c.nmaalloc, c.firetime, {0, 0, 0}, 0.0, c.burst), -1)
        << c.ifirechk;
    EXPECT_EQ(print_file(), c.report) << c.ifirechk;
    EXPECT_LE(param("NMA"), c.nmaalloc);
  }
  // The burst check without its pressure record fails.
  start_up();
  EXPECT_EQ(check(1, l, 4, 0.0, {0, 0, 0}, 0.0, 1), -1);
  // No check asked for: nothing changes.
  start_up();
  ASSERT_EQ(check(0, l), 0);
  EXPECT_EQ(reals("CHKTMP", 6), l.initial);
  EXPECT_EQ(param("NMA"), 1);
}

TEST(FireCheckTimes, LoadCaseByTime) {
  const R timelc = {0.0, 100.0, 300.02, 300.0};
  struct Case {
    double t;
    int lc;
  };
  // Within 0.0001 relative: the first by external number.
  const Case cases[] = {{300.0, 3}, {0.0, 1}, {100.0, 2}, {100.02, 0}, {500.0, 0}};
  for (const Case& c : cases) EXPECT_EQ(Pass01(c.t, timelc.data(), 4), c.lc) << c.t;
  EXPECT_EQ(Pass01(300.0, timelc.data(), 2), 0);
}

}  // namespace
}  // namespace zanto
