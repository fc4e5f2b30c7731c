// Fatigue joints: the "FATIGUE" input, chord and brace identification, the
// braces too flat on the chord dropped, and the records of the fatigue data
// set: brace rows with inclination, footprint and nominal-stress
// coefficients checked against the tube formulas, the joint values and the
// joint types Y, K1, K2 and X.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "joints/fatigue_joints.h"
#include "joints/joint_input.h"
#include "support/booked_arrays.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using Ints = std::vector<std::int32_t>;
using Reals = std::vector<double>;

constexpr double kFatPi = 3.14159265358979323846;
constexpr int kGeoWords = 20;
constexpr int kMatWords = 20;
constexpr int kBraceLength = 5;

// One brace at the joint node: its angle to the chord's +x side in the x-z
// plane (degrees), on the +z (side 1) or -z (side -1) side, given from its
// far node to the joint node when reversed, its geometry (2 a 0.6 x 0.02
// tube; 3 a cone from 0.6 to 0.8 at its second end) and a reference vector.
struct Brace {
  double deg = 60.0;
  int side = 1;
  bool reversed = false;
  int geo = 2;
  bool ref_y = false;  // reference vector (0, 1, 0) instead of none
};

// The frame: joint node 101 at the origin, chord-1 (element 1) from node 102
// at (-10, 0, 0) to it, chord-2 (element 2) on to node 103 at (10, 0, 0),
// both 1.2 x 0.04 tubes of material 1; the braces are elements 3 on, each to
// its own far node.
struct Frame {
  std::vector<Brace> braces;
  double fy = 3.55e8;
};

class FatigueJoints : public SizingDeck {
 protected:
  // Books the frame and reads the deck; returns Pro_Fatigue's status.
  int run(const Frame& f, const std::string& deck, int mxbrace = 12) {
    start_up();
    std::int32_t* w = iwa();
    double* r = rwa();
    const int nb = static_cast<int>(f.braces.size());
    const int nnp = 3 + nb, nel = 2 + nb;
    Ints mnpex, mnpc{2, 1, 1, 3}, mpmnpc{1, 3, 5}, melloc{0, 0};
    Reals tcoord{0, 0, 0, -10, 0, 0, 10, 0, 0}, zloc{0, 1, 0};
    for (int n = 1; n <= nnp; ++n) mnpex.push_back(100 + n);
    for (int k = 0; k < nb; ++k) {
      const Brace& b = f.braces[static_cast<std::size_t>(k)];
      const double th = b.deg * kFatPi / 180.0;
      tcoord.insert(tcoord.end(), {kBraceLength * std::cos(th), 0.0,
                                   b.side * kBraceLength * std::sin(th)});
      const int far = 4 + k;
      if (b.reversed) {
        mnpc.insert(mnpc.end(), {far, 1});
      } else {
        mnpc.insert(mnpc.end(), {1, far});
      }
      mpmnpc.push_back(mpmnpc.back() + 2);
      melloc.push_back(b.ref_y ? 1 : 0);
    }
    const int mxelnp = nel;
    Ints mnelnp(static_cast<std::size_t>(nnp), 0), melnp(static_cast<std::size_t>(mxelnp * nnp), 0);
    for (int e = 1; e <= nel; ++e) {
      for (int p = mpmnpc[static_cast<std::size_t>(e - 1)]; p < mpmnpc[static_cast<std::size_t>(e)]; ++p) {
        const int n = mnpc[static_cast<std::size_t>(p - 1)];
        melnp[static_cast<std::size_t>((n - 1) * mxelnp + mnelnp[static_cast<std::size_t>(n - 1)]++)] = e;
      }
    }
    Ints melgeo{1, 1}, meltyp(static_cast<std::size_t>(nel), 15), melmat(static_cast<std::size_t>(nel), 1);
    for (const Brace& b : f.braces) melgeo.push_back(b.geo);
    Reals tcrgeo(3 * kGeoWords, 0.0), tmapa(kMatWords, 0.0);
    auto pipe = [&](int g, double d, double t, double d2) {
      double* row = tcrgeo.data() + (g - 1) * kGeoWords;
      row[0] = d - 2 * t;
      row[1] = d;
      row[2] = t;
      row[5] = d2;
    };
    pipe(1, 1.2, 0.04, 0.0);
    pipe(2, 0.6, 0.02, 0.0);
    pipe(3, 0.6, 0.02, 0.8);
    tmapa[0] = 2.1e11;
    tmapa[1] = 0.3;
    tmapa[2] = f.fy;
    book_filled(w, r, "MNPEX", mnpex, 0);
    book_filled(w, r, "MNPC", mnpc, 0);
    book_filled(w, r, "MPMNPC", mpmnpc, 0);
    book_filled(w, r, "MNELNP", mnelnp, 0);
    book_filled(w, r, "MELNP", melnp, 0);
    book_filled(w, r, "MELEX", Ints(static_cast<std::size_t>(nel), 0), 0);
    book_filled(w, r, "MELTYP", meltyp, 0);
    book_filled(w, r, "MELMAT", melmat, 0);
    book_filled(w, r, "MELGEO", melgeo, 0);
    book_filled(w, r, "MELLOC", melloc, 0);
    book_filled(w, r, "MELECC", Ints(static_cast<std::size_t>(2 * nel), 0), 0);
    book_filled(w, r, "MGETYP", Ints{1, 1, 1}, 0);
    book_filled(w, r, "TCOORD", tcoord, 0);
    book_filled(w, r, "ECC", Reals(9, 0.0), 0);
    book_filled(w, r, "ZLOC", zloc, 0);
    book_filled(w, r, "TCRGEO", tcrgeo, 0);
    book_filled(w, r, "TMAPA", tmapa, 0);
    book_filled(w, r, "MFATNP", Ints(8, 0), 0);
    book_filled(w, r, "TSCRA", Reals(static_cast<std::size_t>(1000 * nnp + 100000), 7.0), 0);
    set_param("NNP", nnp);
    set_param("NEL", nel);
    set_param("NGE", 3);
    set_param("MXGEPR", kGeoWords);
    set_param("MXMAPR", kMatWords);
    set_param("MXELNP", mxelnp);
    set_param("MxBrace", mxbrace);
    set_param("NFATNP", 8);
    start_ = DMSINF(w, 4) / 2 + 2;
    next_ = start_;
    mem_[static_cast<std::size_t>(start_ - 1)] = 0.0;
    mem_[static_cast<std::size_t>(start_)] = 0.0;
    read(deck);
    int ierr = 0;
    Pro_Fatigue(w, r, first(), last(), 0, kPrint, ierr);
    return ierr;
  }

  // The fatigue data set in the scratch array.
  std::int32_t* set() {
    std::int32_t e = 0;
    return reinterpret_cast<std::int32_t*>(real_array_at(iwa(), rwa(), "TSCRA", 0, e));
  }
  Ints set_ints(std::string_view name, int n) { return booked_ints(set(), name, n); }
  Reals set_reals(std::string_view name, int n) {
    return booked_reals(set(), reinterpret_cast<double*>(set()), name, n);
  }
  int set_param(std::string_view name) {
    std::int32_t e = 0;
    return GTSTRU(int_array_at(set(), "MSTRU", 0, e), name, 0, e);
  }
  using SizingDeck::set_param;

  // Joint record of the first joint: header, brace list, rows, joint values.
  struct Record {
    Reals all;
    int nb = 0;
    double row(int k, int c) const { return all[static_cast<std::size_t>(2 + nb + (k - 1) * 40 + c)]; }
    double joint(int v) const { return all[static_cast<std::size_t>(2 + nb + nb * 40 + v)]; }
  };
  Record record() {
    Record rec;
    const int p = set_ints("MPTJPD", 1)[0];
    rec.all = set_reals("TJPD", p - 1 + 41 * 12 + 33);
    rec.all.erase(rec.all.begin(), rec.all.begin() + (p - 1));
    rec.nb = static_cast<int>(rec.all[1]);
    return rec;
  }
  std::vector<int> types() {
    const Record rec = record();
    std::vector<int> t;
    for (int k = 1; k <= rec.nb; ++k) t.push_back(static_cast<int>(rec.row(k, 30)));
    return t;
  }
};

// Tube measures computed here from the diameters.
double area(double d, double t) { return kFatPi / 4 * (d * d - (d - 2 * t) * (d - 2 * t)); }
double inertia(double d, double t) {
  return kFatPi / 64 * (std::pow(d, 4) - std::pow(d - 2 * t, 4));
}
double modulus(double d, double t) { return inertia(d, t) / (d / 2); }

TEST_F(FatigueJoints, JointTypesFromFootprintsAndInclinations) {
  struct Case {
    const char* what;
    std::vector<Brace> braces;
    std::vector<int> types;
  };
  const std::vector<Case> cases = {
      {"two footprints on one line", {{60, 1}, {120, 1}}, {2, 2}},
      {"three on one line", {{50, 1}, {90, 1}, {130, 1}}, {3, 3, 3}},
      {"four on one line", {{40, 1}, {70, 1}, {110, 1}, {140, 1}}, {0, 0, 0, 0}},
      {"opposite, equal inclination above 45", {{60, 1}, {60, -1}}, {4, 4}},
      {"opposite, 80 and 60 degrees", {{80, 1}, {60, -1}}, {1, 1}},
      {"opposite, equal inclination of 40", {{40, 1}, {40, -1}}, {1, 1}},
      {"a single brace", {{90, 1}}, {1}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(run(Frame{c.braces}, "FATIGUE -4 1 101\n"), 0) << c.what << print_file();
    EXPECT_EQ(types(), c.types) << c.what;
  }
}

TEST_F(FatigueJoints, BraceRowsHoldGeometryInclinationFootprintAndCoefficients) {
  // Brace 3 at 60 degrees, brace 4 at 120 degrees with the reference (0, 1, 0)
  // and given from its far node to the joint node.
  Frame f;
  f.braces = {{60, 1}, {120, 1, true, 2, true}};
  ASSERT_EQ(run(f, "FATIGUE -7 1 101\n"), 0) << print_file();
  const Record rec = record();
  ASSERT_EQ(rec.nb, 2);
  EXPECT_EQ(rec.all[0], 1.0);  // ordinary joint
  EXPECT_EQ(rec.all[3], 3.0);
  EXPECT_EQ(rec.all[4], 4.0);
  const double r = 0.6, ab = area(0.6, 0.02), wb = modulus(0.6, 0.02);
  const double ac = area(1.2, 0.04), ic = inertia(1.2, 0.04);
  for (int k = 1; k <= 2; ++k) {
    const double th = (k == 1 ? 60.0 : 120.0) * kFatPi / 180.0;
    EXPECT_DOUBLE_EQ(rec.row(k, 1), 0.6);
    EXPECT_DOUBLE_EQ(rec.row(k, 2), 0.02);
    // The acute angle between brace and chord (1.5708 less the
    // inclination): 60 degrees for both.
    EXPECT_NEAR(rec.row(k, 3), kFatPi / 3, 1e-5);
    // The footprint where the brace axis meets the chord surface, global x
    // R cot(theta); the joint's x runs toward chord-1's far node (-x).
    EXPECT_NEAR(rec.row(k, 4), -r / std::tan(th), 1e-9);
    EXPECT_NEAR(rec.row(k, 5), 0.0, 1e-12);
    EXPECT_NEAR(rec.row(k, 6), r, 1e-12);
    EXPECT_DOUBLE_EQ(rec.row(k, 8), 3.55e8);
    EXPECT_DOUBLE_EQ(rec.row(k, 9), 2.1e11);
    EXPECT_NEAR(rec.row(k, 10) * ab, 1.0, 1e-6);
    EXPECT_NEAR(rec.row(k, 19), -9999.9, 1e-3);
  }
  // Brace 3: its reference (0, 0, 1) lies in the brace-chord plane, phi = 0:
  // bending about the local axes gives s2 = s5 = 1/W, s3 = s4 = 0.
  EXPECT_NEAR(rec.row(1, 11) * wb, 1.0, 1e-6);
  EXPECT_NEAR(rec.row(1, 12) * wb, 0.0, 1e-9);
  EXPECT_NEAR(rec.row(1, 13) * wb, 0.0, 1e-9);
  EXPECT_NEAR(rec.row(1, 14) * wb, 1.0, 1e-6);
  // Brace 4: reference (0, 1, 0) at right angles to that plane, phi = 90.
  EXPECT_NEAR(rec.row(2, 11) * wb, 0.0, 1e-9);
  EXPECT_NEAR(rec.row(2, 12) * wb, 1.0, 1e-6);
  EXPECT_NEAR(rec.row(2, 13) * wb, -1.0, 1e-6);
  EXPECT_NEAR(rec.row(2, 14) * wb, 0.0, 1e-9);
  // Joint values: chord tube, fy, fy A, fy Zp, chords, unit factor, twice
  // chord-1's length, ends at the node; chord coefficients of the last
  // brace, whose far node lies above the chord: (1/A, -1/I, 0).
  const double d = 1.2, di = 1.12;
  EXPECT_DOUBLE_EQ(rec.joint(1), 1.2);
  EXPECT_DOUBLE_EQ(rec.joint(2), 0.04);
  EXPECT_DOUBLE_EQ(rec.joint(3), 3.55e8);
  EXPECT_NEAR(rec.joint(7) / (3.55e8 * ac), 1.0, 1e-6);
  EXPECT_NEAR(rec.joint(8) / (3.55e8 * (d * d * d - di * di * di) / 6), 1.0, 1e-12);
  EXPECT_EQ(rec.joint(9), 1.0);
  EXPECT_EQ(rec.joint(11), 2.0);
  EXPECT_DOUBLE_EQ(rec.joint(18), 20.0);
  EXPECT_NEAR(rec.joint(19), 0.7, 1e-7);
  EXPECT_EQ(rec.joint(20), 2.0);
  EXPECT_EQ(rec.joint(21), 1.0);
  EXPECT_NEAR(rec.joint(22) * ac, 1.0, 1e-6);
  EXPECT_NEAR(rec.joint(23) * ic, -1.0, 1e-6);
  EXPECT_NEAR(rec.joint(24), 0.0, 1e-9);
  // Connection records: joint, node, brace, position, code, brace end,
  // chord-1, its end.
  EXPECT_EQ(set_ints("MJCD", 20), (Ints{1, 1, 3, 1, -7, 1, 1, 2, 0, 0,  //
                                        1, 1, 4, 2, -7, 2, 1, 2, 0, 0}));
  EXPECT_EQ(set_ints("MJNTDA", 5), (Ints{1, 1, 2, 1, -7}));
  EXPECT_EQ(set_param("nConnect"), 2);
}

TEST_F(FatigueJoints, ConicalBraceTakesTheDiameterOfItsEndAtTheJoint) {
  for (bool reversed : {false, true}) {
    Frame f;
    f.braces = {{90, 1, reversed, 3}};
    ASSERT_EQ(run(f, "FATIGUE -4 1 101\n"), 0) << print_file();
    EXPECT_DOUBLE_EQ(record().row(1, 1), reversed ? 0.8 : 0.6);
  }
}

TEST_F(FatigueJoints, StressUnitFactorFollowsTheYieldStress) {
  const std::vector<std::pair<double, double>> cases = {
      {500.0, 1.0}, {1000.0, 0.001}, {1e6, 1e-6}, {3.55e8, 1e-6}};
  for (const auto& [fy, factor] : cases) {
    Frame f;
    f.braces = {{90, 1}};
    f.fy = fy;
    ASSERT_EQ(run(f, "FATIGUE -4 1 101\n"), 0) << print_file();
    EXPECT_NEAR(record().joint(10), factor, factor * 1e-7) << fy;
  }
}

TEST_F(FatigueJoints, TwoElementNodeTakesBothElementsAsBraces) {
  // Node 101 with the two chord members only: record kind 2.
  ASSERT_EQ(run(Frame{}, "FATIGUE -4 1 101\n"), 0) << print_file();
  const Record rec = record();
  EXPECT_EQ(rec.all[0], 2.0);
  ASSERT_EQ(rec.nb, 2);
  EXPECT_EQ(rec.all[3], 1.0);
  EXPECT_EQ(rec.all[4], 2.0);
  const double a = area(1.2, 0.04), w = modulus(1.2, 0.04);
  for (int k = 1; k <= 2; ++k) {
    EXPECT_NEAR(rec.row(k, 10) * a, 1.0, 1e-6);
    EXPECT_NEAR(rec.row(k, 11) * w, 1.0, 1e-6);
    EXPECT_EQ(rec.row(k, 12), 0.0);
    EXPECT_EQ(rec.row(k, 13), 0.0);
    EXPECT_NEAR(rec.row(k, 14) * w, 1.0, 1e-6);
  }
  for (int v = 22; v <= 24; ++v) EXPECT_EQ(rec.joint(v), 0.0);
}

TEST_F(FatigueJoints, InputRecordsAndTheirErrors) {
  Frame f;
  f.braces = {{90, 1}};
  // Code and format only: no joint, the scratch array untouched.
  ASSERT_EQ(run(f, "FATIGUE -4 1\n"), 0) << print_file();
  EXPECT_EQ(booked_ints(iwa(), "MFATNP", 1)[0], 0);
  EXPECT_EQ(booked_reals(iwa(), rwa(), "TSCRA", 1)[0], 7.0);
  // The code of the last record, even one that is skipped, holds for all.
  ASSERT_EQ(run(f, "FATIGUE -4 1 101\nFATIGUE -9 4 102\n"), 0) << print_file();
  EXPECT_EQ(set_ints("MJNTDA", 5)[4], -9);
  EXPECT_EQ(set_ints("MJCD", 5)[4], -9);

  struct Case {
    const char* deck;
    std::string detail;
  };
  const std::vector<Case> errors = {
      {"FATIGUE -4 1 101 101\n", "   Doubly defined Joint                  :        101"},
      {"FATIGUE -4 1 101\nFATIGUE -4 1 101\n",
       "   Doubly defined Joint                  :        101"},
      {"FATIGUE -4 2 101\n", "   Illegal Input Format Type             :          2"},
      {"FATIGUE -4 1 999\n", "   Illegal external node    number       :        999"},
  };
  for (const Case& c : errors) {
    EXPECT_EQ(run(f, c.deck), -1) << c.deck;
    EXPECT_EQ(print_file(), "\n  *** ERROR IN Pro_Fatigue ***\n\n\n"
                            "   Error during read of \"FATIGUE \" input \n" +
                                c.detail + "\n")
        << c.deck;
  }
}

TEST_F(FatigueJoints, FlatBracesAreDropped) {
  // A brace at 5 degrees to the chord (slope 0.087) beside one at 60.
  Frame f;
  f.braces = {{5, 1}, {60, 1}};
  ASSERT_EQ(run(f, "FATIGUE -4 1 101\n"), 0) << print_file();
  EXPECT_NE(terminal().find(" *** Warning!  1 Brace(s) removed from Joint:       101"),
            std::string::npos);
  const Record rec = record();
  ASSERT_EQ(rec.nb, 1);
  EXPECT_EQ(rec.all[3], 4.0);
  EXPECT_NEAR(rec.row(1, 3), 60 * kFatPi / 180, 1e-5);
  EXPECT_EQ(set_param("nConnect"), 1);
  EXPECT_EQ(set_ints("MJCD", 10), (Ints{1, 1, 4, 1, -4, 1, 1, 2, 0, 0}));

  // The braces kept are typed by their footprints in one joint system:
  // two opposite braces at 60 degrees make an X joint.
  f.braces = {{5, 1}, {60, 1}, {60, -1}};
  ASSERT_EQ(run(f, "FATIGUE -4 1 101\n"), 0) << print_file();
  EXPECT_EQ(types(), (std::vector<int>{4, 4}));
  terminal();

  // All braces flat: the joint fails.
  f.braces = {{5, 1}};
  EXPECT_EQ(run(f, "FATIGUE -4 1 101\n"), -1);
  const std::string term = terminal();
  EXPECT_NE(term.find(" *** Error!    All Braces Removed for  Joint:       101"),
            std::string::npos);
  EXPECT_NE(term.find("   Processing Joint No                   :        101"),
            std::string::npos);
  EXPECT_NE(print_file().find("  *** ERROR IN ProFat_01 ***\n   Error return from ProFat_01"),
            std::string::npos);
}

TEST_F(FatigueJoints, MoreBracesAllowedThanTheTablesHoldFailsEveryJoint) {
  Frame f;
  f.braces = {{90, 1}};
  EXPECT_EQ(run(f, "FATIGUE -4 1 101\n", 13), -1);
  EXPECT_NE(print_file().find("  *** ERROR IN ProFat_01 ***"), std::string::npos);
}

TEST_F(FatigueJoints, ChordIdentification) {
  // A node where a thinner tube meets the chord: the largest tubes in line
  // are the chords whatever the element order.
  Frame f;
  f.braces = {{90, 1}, {45, -1}};
  ASSERT_EQ(run(f, "FATIGUE -4 1 101\n"), 0) << print_file();
  EXPECT_EQ(set_ints("MJNTDA", 4), (Ints{1, 1, 2, 1}));
  // A brace as wide as the chord and not in line with it: the first pair
  // of the largest tubes that is in line is taken.
  f.braces = {{90, 1, false, 1}};
  ASSERT_EQ(run(f, "FATIGUE -4 1 101\n"), 0) << print_file();
  EXPECT_EQ(set_ints("MJNTDA", 4), (Ints{1, 1, 2, 1}));
  EXPECT_EQ(record().all[3], 3.0);
}

TEST(FatigueSections, TubeFunctions) {
  // pi (D^4 - d^4) / (32 D) for D = 1, d = 0.5 (pi / 64 in single
  // precision).
  EXPECT_NEAR(Tube_SecMod(1.0, 0.5) / (kFatPi * (1 - 0.0625) / 32), 1.0, 1e-6);
  EXPECT_EQ(Tube_SecMod(0.5, 0.5), 0.0);
  const std::int32_t mnpc[] = {1, 2}, mpmnpc[] = {1, 3};
  const double geo[6] = {0.5, 0.6, 0.05, 0, 0, 0.8};
  EXPECT_EQ(Tube_EndDiam(1, 2, mnpc, mpmnpc, geo), 0.8);
  EXPECT_EQ(Tube_EndDiam(1, 1, mnpc, mpmnpc, geo), 0.6);
  const double flat[6] = {0.5, 0.6, 0.05, 0, 0, 0};
  EXPECT_EQ(Tube_EndDiam(1, 2, mnpc, mpmnpc, flat), 0.6);
}

}  // namespace
}  // namespace zanto
