// Ice floes: the ICELOAD input with its generated element, node and
// geometry; the contact test; the crushing load against the pressure
// formulas and the zone layout worked out here; the floe's motion by
// Newton's law; and the replay of a stochastic run after a reset.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "loads/ice/ice_floe_loads.h"
#include "loads/ice/ice_load_input.h"
#include "platform/units.h"
#include "support/sizing_deck.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;
constexpr int kIceOut = kUnitTerminalOut;
constexpr int kElIce = 150;  // MxElIce

// ---------------------------------------------------------------- input

// Two load cases 101, 102; elements 1-2 read, 3-4 free; nodes 1-3 read, 4-5
// free; geometry 1 read, 2-3 free; materials 7 and 8.
class IceInput : public SizingDeck {
 protected:
  const std::int32_t mexloa[2] = {101, 102};
  const std::int32_t mexmat[2] = {7, 8};
  I melex = {11, 12, 0, 0}, meltyp = {15, 15, 0, 0}, melgeo = {1, 1, 0, 0}, melmat = {1, 1, 0, 0};
  I mnpc = {1, 2, 2, 3, 0, 0}, mpmnpc = {1, 3, 5, 0, 0};
  I mnpex = {1, 2, 3, 0, 0}, nboun = I(30, 0), mexgeo = {5, 0, 0}, mgetyp = {2, 0, 0};
  I mpmpiclo = I(3, -1), mpiceloa = I(3, -1);
  R tcoord = R(15, 0.0), tcrgeo = R(3 * 6, 0.0), ticeload = R(200, -1.0), elicehit;

  int run(const std::string& deck) {
    start_up();
    read(deck);
    elicehit.assign(4 * kElIce, 9.0);
    int st = 0;
    Pro_IceLoad(rwa(), first(), last(), 2, mexloa, 0, 4, 5, 3, mpmpiclo.data(), mpiceloa.data(),
                ticeload.data(), 2, kElIce, elicehit.data(), mgetyp.data(), tcrgeo.data(), 6,
                mnpex.data(), melex.data(), mexgeo.data(), tcoord.data(), mnpc.data(),
                mpmnpc.data(), nboun.data(), mexmat, 2, meltyp.data(), melgeo.data(), melmat.data(),
                kPrint, st);
    return st;
  }
  double t(int w) const { return ticeload[static_cast<std::size_t>(w - 1)]; }
};

TEST_F(IceInput, RecordsAndGeneratedItems) {
  // Load case 102: a drifting circular floe (type 2, shape 1) with drag
  // coefficients; load case 101: a quasi-static one (type 1).
  ASSERT_EQ(run("ICELOAD 102 2 8 -10 1 1 2 3 50 0.8 0.5 0.25 0 2e6 0.9 0.02\n"
                "ICELOAD 101 1 7 -5 1 4 5 6 20 1.2\n"),
            0)
      << print_file();
  EXPECT_EQ(mpmpiclo, (I{1, 2, 3}));
  EXPECT_EQ(mpiceloa, (I{1, 36, 71}));
  // Record 1 (load case 101).
  const R first = {1, 1, -5, 1, 4, 5, 6, 20, 1.2};
  for (int w = 1; w <= 9; ++w) EXPECT_FLOAT_EQ(t(w), first[w - 1]) << w;
  EXPECT_EQ(t(15), 3.0);
  EXPECT_EQ((R{t(21), t(22), t(23)}), (R{4, 5, 6}));
  EXPECT_EQ((R{t(24), t(25), t(26)}), (R{0, 0, 0}));
  // Record 2 (load case 102): drift and mass moved one word on, word 10 0.
  auto t2 = [&](int w) { return t(35 + w); };
  EXPECT_EQ(t2(1), 2.0);
  EXPECT_EQ(t2(2), 2.0);  // material 8 is internal 2
  EXPECT_EQ(t2(10), 0.0);
  EXPECT_FLOAT_EQ(t2(11), 0.5);
  EXPECT_FLOAT_EQ(t2(12), 0.25);
  EXPECT_FLOAT_EQ(t2(14), 2e6);
  EXPECT_EQ(t2(15), 4.0);
  EXPECT_FLOAT_EQ(t2(16), 0.9);
  EXPECT_FLOAT_EQ(t2(17), 0.02);
  EXPECT_FLOAT_EQ(t2(24), 0.5);
  EXPECT_FLOAT_EQ(t2(25), 0.25);
  for (int w = 27; w <= 35; ++w) EXPECT_EQ(t2(w), 0.0) << w;
  // Generated: element 3 with node 4 and geometry 2, element 4 with node 5
  // and geometry 3, all numbered -(330000 + e).
  EXPECT_EQ(melex, (I{11, 12, -330003, -330004}));
  EXPECT_EQ(meltyp, (I{15, 15, 301, 301}));
  EXPECT_EQ(melgeo, (I{1, 1, 2, 3}));
  EXPECT_EQ(melmat, (I{1, 1, 1, 2}));
  EXPECT_EQ(mpmnpc, (I{1, 3, 5, 6, 7}));
  EXPECT_EQ(mnpc, (I{1, 2, 2, 3, 4, 5}));
  EXPECT_EQ(mnpex, (I{1, 2, 3, -330003, -330004}));
  EXPECT_EQ(mexgeo, (I{5, -330003, -330004}));
  EXPECT_EQ(mgetyp, (I{2, 15, 15}));
  EXPECT_FLOAT_EQ(tcrgeo[6 + 1], 20.0);  // geometry 2: shape, D, h
  EXPECT_FLOAT_EQ(tcrgeo[6 + 2], 1.2);
  EXPECT_FLOAT_EQ(tcrgeo[12 + 1], 50.0);
  EXPECT_EQ((R{tcoord[9], tcoord[10], tcoord[11]}), (R{4, 5, 6}));
  for (int k = 18; k < 30; ++k) EXPECT_EQ(nboun[k], 1) << k;
  EXPECT_EQ(nboun[17], 0);
  EXPECT_EQ(elicehit, R(4 * kElIce, 0.0));
  const std::string trace = terminal();
  EXPECT_NE(trace.find(" IEL      =       3\n IGE      =       2\n INP      =       4\n"),
            std::string::npos)
      << trace;
}

TEST_F(IceInput, Refusals) {
  const std::string star = "   Error during read of *ICELOAD *  input: \n";
  const std::string quote = "   Error during read of \"ICELOAD\" input \n";
  struct Case {
    const char* deck;
    std::string lines;
  };
  const Case cases[] = {
      {"ICELOAD 101 1 7 0 1 0 0 0 10\n", star + "   Too few parameters given      :          9\n"},
      // A drifting floe needs its drift and mass.
      {"ICELOAD 101 2 7 0 1 0 0 0 10 1 0.5 0 0\n",
       star + "   Too few parameters given      :         13\n"},
      {"ICELOAD 101 2 7 0 2 0 0 0 10 1 3 0.5 0 0\n",
       star + "   Too few parameters given      :         14\n"},
      {"ICELOAD 101 1 9 0 1 0 0 0 10 1\n",
       quote + "   Nonexsisting Material ID              :          9\n"},
      {"ICELOAD 101 3 7 0 1 0 0 0 10 1\n",
       quote + "   Illegal Load Type                     :          3\n"},
      {"ICELOAD 101 1 7 0 3 0 0 0 10 1\n",
       quote + "   Illegal Ice Shape                     :          3\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.deck), -1) << c.deck;
    EXPECT_EQ(print_file(), "*** ERROR IN Pro_IceLoad ***\n" + c.lines + deck_last_line(c.deck)) << c.deck;
  }
  // Shape 2 is accepted here (and refused at the first contact test).
  EXPECT_EQ(run("ICELOAD 101 1 7 0 2 0 0 0 10 1 3\n"), 0) << print_file();
  EXPECT_EQ(t(4), 2.0);
}

// ---------------------------------------------------------- evaluation

// A vertical tube from z = -10 to 10 at the origin (element axes: x up, y
// global y, z global -x) in a floe of diameter 10 and thickness 1 drifting
// along +x.
class IceFloe : public TerminalTest {
 protected:
  R ice = R(35, 0.0);
  R contact = R(kElIce, 0.0);
  R x = {0, 0, -10, 0, 0, 10};
  const double trot[9] = {0, 0, -1, 0, 1, 0, 1, 0, 0};
  R v = R(12, 0.0);  // node velocities
  R tmapa = R(20, 0.0);

  void SetUp() override {
    ice_random_state() = 0;
    ice[0] = 2, ice[1] = 1, ice[3] = 1;  // type, material, shape
    ice[7] = 10, ice[8] = 1;             // D, h
    ice[10] = 1.0;                       // drift along x
    ice[13] = 1e6;                       // mass
    centre(-4.9, 0, 0);
    velocity(1.0, 0.0);
  }
  void centre(double cx, double cy, double cz) { ice[20] = cx, ice[21] = cy, ice[22] = cz; }
  void velocity(double vx, double vy) { ice[23] = vx, ice[24] = vy; }
  // The contact test of element 1 (a 10 m tube).
  int hit(int& st) {
    int h = 9;
    LOA_3010(1, ice.data(), x.data(), kElIce, contact.data(), 0.1, h, kIceOut, st);
    return h;
  }
  double c(int w) const { return contact[static_cast<std::size_t>(w - 1)]; }
  // The line load at the two ends.
  R load(int& st) {
    R f(6, -1.0);
    LOA_3020(1, ice.data(), v.data(), kElIce, contact.data(), trot, tmapa.data(), 20, f.data(),
             kIceOut, st);
    return f;
  }
};

TEST_F(IceFloe, ContactGeometry) {
  int st = 0;
  EXPECT_EQ(hit(st), 1);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(c(1), 1.0);
  EXPECT_EQ(c(2), 1.0);
  EXPECT_EQ(c(3), 0.1);
  EXPECT_NEAR(c(4), M_PI / 2, 1e-12);  // vertical element
  // The band from -0.5 to 0.5 over the element from -10 to 10.
  EXPECT_NEAR(c(8), 0.475, 1e-12);
  EXPECT_NEAR(c(9), 0.525, 1e-12);
  EXPECT_NEAR(c(10), 1.0, 1e-12);
  EXPECT_EQ(c(11), 1.0);           // node 1 is the lower one
  EXPECT_NEAR(c(12), 1.0, 1e-12);  // h / |sin theta|
  EXPECT_EQ(c(17), 20.0);
  EXPECT_NEAR(c(31), 0.1, 1e-12);  // penetration of the lower node
  // A second contact counts on.
  EXPECT_EQ(hit(st), 1);
  EXPECT_EQ(c(1), 2.0);
  // The band overlaps but the floe does not reach the tube: negative.
  centre(-6, 0, 0);
  EXPECT_EQ(hit(st), -1);
  EXPECT_EQ(c(1), -2.0);
  // The band above the element: the counter stays (a negative one here).
  centre(-4.9, 0, 20);
  EXPECT_EQ(hit(st), -1);
  EXPECT_EQ(c(1), -2.0);
  // An earlier contact still counts as a hit, with no contact length.
  contact[0] = 3;
  EXPECT_EQ(hit(st), 1);
  EXPECT_EQ(c(10), 0.0);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(printed(), "");
}

TEST_F(IceFloe, ContactRecordsTooShort) {
  // A contact record without room for the penetrations, or a zone model
  // without room for one zone, fails instead of writing past its record.
  int st = 0, h = 0;
  LOA_3010(1, ice.data(), x.data(), 31, contact.data(), 0.1, h, kIceOut, st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(printed(), "*** ERROR IN LOA_3010 ***\n");
  tmapa[0] = 3;
  R small(61, 0.0);
  st = 0;
  LOA_3010(1, ice.data(), x.data(), 61, small.data(), 0.1, h, kIceOut, st);
  ASSERT_EQ(h, 1);
  R f(6, -1.0);
  LOA_3020(1, ice.data(), v.data(), 61, small.data(), trot, tmapa.data(), 20, f.data(), kIceOut,
           st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(printed(), "*** ERROR IN LOA_3020 ***\n");
}

TEST_F(IceFloe, ContactFailures) {
  struct Case {
    const char* what;
    int shape;
    double vx;
    std::string first_line;
  };
  const Case cases[] = {
      {"shape 2 at the first contact test", 2, 1.0, "*** ERROR IN LOA_3010 ***\n"},
      {"no horizontal velocity", 1, 0.0, "*** ERROR IN LOA_3013 ***\n"},
  };
  for (const Case& k : cases) {
    ice[3] = k.shape;
    velocity(k.vx, 0.0);
    int st = 0;
    hit(st);
    EXPECT_EQ(st, -1) << k.what;
    const std::string out = printed();
    EXPECT_NE(out.find(k.first_line), std::string::npos) << k.what << out;
    EXPECT_EQ(out.substr(out.size() - 26), "*** ERROR IN LOA_3010 ***\n") << k.what;
  }
}

TEST_F(IceFloe, CrushingPressureFormulas) {
  // The global load on the tube is p w h along the drift (w = 10, h = 1).
  struct Case {
    const char* what;
    R material;
    double p;  // expected pressure, Pa
  };
  const double w = 10, h = 1;
  const Case cases[] = {
      // Model 1: p = C_R a h^b (w/h)^m MPa.
      {"model 1", {1, 1.5, 2.0, 0.5, -0.3}, 1.5e6 * 2.0 * std::pow(h, 0.5) * std::pow(w / h, -0.3)},
      // Model 2 (the ISO 19906 form): p = C_R a (h/h1)^q (w/h)^-0.16 MPa,
      // 2.8 (10)^-0.16 = 1.9371 MPa.
      {"model 2", {2, 2.8, 1.0, 1.0, -0.5}, 2.8e6 * std::pow(w / h, -0.16)},
  };
  for (const Case& k : cases) {
    std::fill(tmapa.begin(), tmapa.end(), 0.0);
    std::copy(k.material.begin(), k.material.end(), tmapa.begin());
    std::fill(contact.begin(), contact.end(), 0.0);
    int st = 0;
    ASSERT_EQ(hit(st), 1);
    const R f = load(st);
    ASSERT_EQ(st, 0) << k.what;
    // Line load over the element: p (contact fraction) w; total p w h.
    EXPECT_NEAR(c(16), k.p * 1e-6, 1e-9 * k.p) << k.what;
    EXPECT_NEAR(f[0], k.p * 0.05 * w, 1e-6 * k.p) << k.what;
    EXPECT_NEAR(f[1], 0.0, 1e-6) << k.what;
    EXPECT_EQ(f[3], f[0]) << k.what;
    EXPECT_NEAR(c(5), k.p * w * h, 1e-6 * k.p) << k.what;
    EXPECT_NEAR(c(13), 1.0, 1e-12);  // speed across the tube
  }
  // The structure moving away faster than the ice drifts: rebound, no load.
  v[0] = v[6] = 1.5;
  std::fill(contact.begin(), contact.end(), 0.0);
  int st = 0;
  hit(st);
  printed();
  const R f = load(st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(f, R(6, 0.0));
  EXPECT_EQ(printed(), " Rebound from Ice :  -5.00000E-01\n");
  // Crossing speed below 0.001: no pressure.
  v[0] = v[6] = 0.9995;
  load(st);
  EXPECT_EQ(c(16), 0.0);
  // Another pressure model fails.
  tmapa[0] = 4;
  v[0] = v[6] = 0.0;
  load(st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(printed(), "*** ERROR IN LOA_3100 ***\n*** ERROR IN LOA_3020 ***\n");
}

TEST_F(IceFloe, ZoneModel) {
  // Model 3: zones of width T2 h = 2 across the 10 m tube: 5 zones. No
  // scatter (T8 = 0): every zone has the mean strength; the strain rate
  // 2 u / h = 2 (a wide tube) lies between T5 and T6, so it is the peak
  // T3 = 3 MPa. Compliance T12 = 0.01: a zone carries x / (T12 h).
  tmapa = {3, 2.0, 3.0, 1.0, 0.001, 10, 20, 0.0, 1, 0.2, 0.1, 0.01, 0.0, 0.0, 12345};
  int st = 0;
  ASSERT_EQ(hit(st), 1);
  load(st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(c(51), kElIce - 50);
  EXPECT_EQ(c(52), 45.0);  // (150 - 60) / 2 zones fit
  EXPECT_EQ(c(53), 5.0);
  EXPECT_NEAR(c(54), 0.1, 1e-12);
  // Every zone moved by the penetration 0.1: 10 MPa above the strength, so
  // all fail at 3 MPa and restart at (T14 - T13 v) h = 0.
  // Zone centres y = 4, 2, 0, -2, -4 on the half width 5: c = |y| / 5; the
  // normal pressure sum 3 (2 (0.6 + sqrt(0.84)) + 1), friction (u >= 0.1,
  // T11 = 0.1) 0.1 * 3 * 2 (0.8 + 0.4).
  const double normal = 3.0 * (2 * (0.6 + std::sqrt(0.84)) + 1.0);
  const double friction = 0.1 * 3.0 * 2 * (0.8 + 0.4);
  EXPECT_NEAR(c(16), (normal + friction) / 5, 1e-9);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(c(61 + 2 * (k - 1)), 0.0) << k;
  // Next evaluation: the floe 0.001 further in; the zones carry
  // 0.001 / 0.01 = 0.1 MPa each and do not fail.
  centre(-4.899, 0, 0);
  hit(st);
  load(st);
  const double p0 = 0.1;
  EXPECT_NEAR(c(16), p0 * (2 * (0.6 + std::sqrt(0.84)) + 1.0) / 5 + 0.1 * p0 * 2.4 / 5, 1e-9);
  printed();
}

TEST(IceZones, StationaryFloeAddsNoPenetrationTwice) {
  // Without a crossing speed the zone model gives no load, but its zones
  // follow the penetration once: a second evaluation at the same place
  // moves nothing.
  const double tm[15] = {3, 2.0, 3.0, 1.0, 0.001, 10, 20, 0.0, 1, 0.2, 0.1, 0.01, 0, 0, 12345};
  const double g[6] = {0.1, 0, 1, 10, 1, 10};
  R z(100, 0.0);
  z[0] = 100;
  const double still[3] = {0, 0, 0}, pen[2] = {0.1, 0};
  TerminalCapture out;
  for (int i = 0; i < 2; ++i) {
    double p = -1;
    int st = 0;
    LOA_3130(g, tm, z.data(), still, pen, p, kIceOut, st);
    EXPECT_EQ(p, 0.0);
    EXPECT_EQ(z[2], 5.0);   // five zones
    EXPECT_EQ(z[10], 0.1);  // the first zone's position
    EXPECT_EQ(z[3], 0.1);   // the penetration followed
  }
  EXPECT_EQ(out.take(),
            " **LOA_3130**, Position, Curr/Old/Inc=  1.00000E-01  0.00000E+00  1.00000E-01\n"
            " **LOA_3130**, Position, Curr/Old/Inc=  1.00000E-01  1.00000E-01  0.00000E+00\n");
}

TEST(IceRandom, GeneratorSequenceAndMoments) {
  ice_random_state() = 0;
  // The first draw of seed 12345: x1 = (2045 * 12345 + 1) mod 2^20, x2 the
  // same from x1; the value Box-Muller of (x1 + 1) / (2^20 + 1) and
  // (x2 + 1) / (2^20 + 1).
  const long x1 = (2045L * 12345 + 1) % 1048576, x2 = (2045L * x1 + 1) % 1048576;
  const double u1 = (x1 + 1) / 1048577.0, u2 = (x2 + 1) / 1048577.0;
  EXPECT_NEAR(Rnd_Gauss(12345, 2.0, 0.5),
              2.0 + 0.5 * std::sqrt(-2 * std::log(u1)) * std::cos(6.28318 * u2), 1e-12);
  EXPECT_EQ(ice_random_state(), x2);
  // Many draws have mean 0 and standard deviation 1.
  double s = 0, s2 = 0;
  const int n = 20000;
  for (int i = 0; i < n; ++i) {
    const double g = Rnd_Gauss(12345, 0, 1);
    s += g, s2 += g * g;
  }
  EXPECT_NEAR(s / n, 0.0, 0.03);
  EXPECT_NEAR(std::sqrt(s2 / n - (s / n) * (s / n)), 1.0, 0.03);
}

TEST_F(IceFloe, FloeMotionByNewtonsLaw) {
  // One element in contact with 2e5 N along +x on it: the floe of 1e6 kg
  // loses 2e5 * 0.1 / 1e6 = 0.02 m/s in a step of 0.1 s; with the floe
  // drifting at the water speed there is no water drag.
  contact[0] = 1, contact[4] = 2e5;
  R u(12, 0.0);
  ice[14] = 2;  // the floe's element: its node is node 2
  const std::int32_t mnpc[2] = {1, 2}, mpmnpc[3] = {1, 2, 3};
  int st = 0;
  LOA_3030(ice.data(), contact.data(), kElIce, 1, mnpc, mpmnpc, u.data(), 0.1, kIceOut, st);
  EXPECT_NEAR(ice[23], 0.98, 1e-12);
  EXPECT_EQ(ice[29], -2e5);  // force on the floe
  EXPECT_NEAR(u[6], 0.098, 1e-12);
  EXPECT_NEAR(ice[20], 0.098, 1e-12);  // initial centre 0 plus the motion
  // Water drag: floe at 0.5 m/s in a 1 m/s drift, Cf 0.9, Cs 0.02:
  // c = 512.5 D h Cf + 1025 (pi D^2 / 4) Cs, force c 0.5^2.
  ice[23] = 0.5, ice[15] = 0.9, ice[16] = 0.02;
  contact[4] = 0.0;
  LOA_3030(ice.data(), contact.data(), kElIce, 1, mnpc, mpmnpc, u.data(), 0.1, kIceOut, st);
  const double cdrag = 512.5 * 10 * 1 * 0.9 + 1025.0 * 3.14159 * 100 * 0.25 * 0.02;
  EXPECT_NEAR(ice[23], 0.5 + 0.1 * cdrag * 0.25 / 1e6, 1e-12);
  // Without contact the velocity stays.
  contact[0] = -1;
  const double before = ice[23];
  LOA_3030(ice.data(), contact.data(), kElIce, 1, mnpc, mpmnpc, u.data(), 0.1, kIceOut, st);
  EXPECT_EQ(ice[23], before);
  EXPECT_EQ(st, 0);
}

TEST_F(IceFloe, ResetReplaysTheSameLoads) {
  // A scattered zone model (T8 0.3): its loads depend on the random draws.
  tmapa = {3, 2.0, 3.0, 1.0, 0.001, 10, 20, 0.3, 1, 0.2, 0.1, 0.01, 0.5, 0.0, 777};
  ice[4] = -4.9;  // initial centre
  ice[13] = 1e9;  // a heavy floe keeps its speed
  ice[14] = 2;
  const std::int32_t mnpc[2] = {1, 2}, mpmnpc[3] = {1, 2, 3};
  R u(12, 0.0);
  ice_random_state() = 4242;  // the generator has been used before
  auto run = [&] {
    R loads;
    for (int i = 0; i < 6; ++i) {
      int st = 0;
      if (hit(st) > 0) loads.push_back(load(st)[0]);
      LOA_3030(ice.data(), contact.data(), kElIce, 1, mnpc, mpmnpc, u.data(), 0.02, kIceOut, st);
      EXPECT_EQ(st, 0);
    }
    return loads;
  };
  const R first = run();
  ASSERT_EQ(first.size(), 6u);
  Ice_Reset(ice.data(), contact.data(), kElIce, 1, mnpc, mpmnpc, u.data());
  EXPECT_EQ(ice[20], -4.9);
  EXPECT_EQ(ice[23], 1.0);
  EXPECT_EQ(u[6], 0.0);
  EXPECT_EQ(contact, R(kElIce, 0.0));
  EXPECT_EQ(run(), first);
  printed();
}

}  // namespace
}  // namespace zanto
