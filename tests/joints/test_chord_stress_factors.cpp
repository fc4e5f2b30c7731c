// Chord-stress factors of the design codes: no chord force gives 1, the
// floor 0.25, the closed forms of the weighted sums and of the WSD form with
// its X-joint coefficients, and the messages for an unknown joint type.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "joints/capacity/chord_stress_factors.h"
#include "support/print_file.h"

namespace zanto {
namespace {

struct Qf {
  double ax = -7.0, ip = -7.0, op = -7.0;
};

using UtilRoutine = void (*)(std::string_view, double, double, double, double, double, double,
                             double, double, double, double, double, double, double, double,
                             double, double&, double&, double&, int, int&);

// A utilisation-based call with Pc = Mp = 1 and equal chord members, so that
// qa = n, qi = mi, qo = mo; chord D 1, brace d = beta.
Qf util(UtilRoutine f, std::string_view type, double beta, double n, double mi, double mo,
        double nb = -1.0, int lpu = 0) {
  Qf q;
  int ierr = 0;
  f(type, 1.0, 0.1, beta, beta, 1.0, 1.0, n, mi, mo, 1.0, 1.0, n, mi, mo, nb, q.ax, q.ip, q.op, lpu,
    ierr);
  EXPECT_EQ(ierr, 0);
  return q;
}

// A stress-based call (JNTAPIQF: chord T = 0.05, gamma 10) with A = W = S = 1.
Qf api(std::string_view type, double n1, double n2, double mi, double mo, double nb,
       int lpu = 0) {
  Qf q;
  int ierr = 0;
  JNTAPIQF(type, 1.0, 1.0, 0.1, 0.05, 0.5, 0.5, 1.0, 1.0, n1, mi, mo, 1.0, 1.0, n2, mi, mo, nb,
           q.ax, q.ip, q.op, lpu, ierr);
  return q;
}
Qf msl(std::string_view type, double beta, double n1, double n2, double mi, double mo, double nb,
       int lpu = 0) {
  Qf q;
  int ierr = 0;
  JNTMSLQF(type, 1.0, 1.0, 0.1, beta, beta, 1.0, 1.0, n1, mi, mo, 1.0, 1.0, n2, mi, mo, nb, q.ax,
           q.ip, q.op, lpu, ierr);
  return q;
}

void expect_qf(const Qf& q, double ax, double ip, double op, const std::string& what) {
  EXPECT_NEAR(q.ax, ax, 1e-6) << what;
  EXPECT_NEAR(q.ip, ip, 1e-6) << what;
  EXPECT_NEAR(q.op, op, 1e-6) << what;
}

constexpr UtilRoutine kUtilRoutines[] = {JNTNORQF, JNTISOQF, JNTWSDQF,
                                         JNTNR3QF, JNTIS2QF, JNTNR4QF};

TEST(ChordStressFactors, NoChordForceAndLargeUtilisation) {
  for (const char* type : {"Y", "X", "K"}) {
    for (double beta : {0.5, 0.95}) {
      for (UtilRoutine f : kUtilRoutines) {
        expect_qf(util(f, type, beta, 0, 0, 0), 1, 1, 1, std::string(type) + " no force");
        // Far beyond the chord's capacity: the floor 0.25.
        expect_qf(util(f, type, beta, -10, 5, 5), 0.25, 0.25, 0.25,
                  std::string(type) + " floor");
      }
      expect_qf(api(type, 0, 0, 0, 0, -1), 1, 1, 1, "API no force");
      expect_qf(msl(type, beta, 0, 0, 0, 0, -1), 1, 1, 1, "MSL no force");
      expect_qf(api(type, -10, -10, 5, 5, -1), 0.25, 0.25, 0.25, "API floor");
      expect_qf(msl(type, beta, -10, -10, 5, 5, -1), 0.25, 0.25, 0.25, "MSL floor");
    }
  }
}

TEST(ChordStressFactors, StressRulesClosedForms) {
  // API, gamma 10: A2 = sa^2 + si^2 + so^2; 1 - (0.03, 0.045, 0.021) gamma A2.
  // Y takes the smaller chord force: sa = -0.2, si = 0.1: A2 = 0.05.
  expect_qf(api("Y", -0.2, 0.3, 0.1, 0.0, -1), 1 - 0.015, 1 - 0.0225, 1 - 0.0105, "API Y");
  // K with the brace in compression takes the larger: sa = 0.3 > |si| = 0.1
  // is chord tension only: 1.
  expect_qf(api("K", -0.2, 0.3, 0.1, 0.0, -1), 1, 1, 1, "API K compression brace");
  // With the brace in tension the smaller: sa = -0.2, as Y.
  expect_qf(api("K", -0.2, 0.3, 0.1, 0.0, 1), 1 - 0.015, 1 - 0.0225, 1 - 0.0105, "API K");
  // MSL X (mean chord force sa = 0.05, si = 0.1): Sax = 25 * 0.0025 + 43 * 0.01
  // = 0.4925 = Sb: 1 - 0.03 * 0.4925 = 0.985225, 1 - 0.045 * 0.4925 = 0.9778375,
  // 1 - 0.021 * 0.4925 = 0.9896575.
  expect_qf(msl("X", 0.5, -0.2, 0.3, 0.1, 0.0, -1), 0.985225, 0.9778375, 0.9896575, "MSL X");
  // A chord in pure tension: 1, except for an X joint with beta above 0.9:
  // Sax = Sb = 25 * 0.25.
  expect_qf(msl("Y", 0.95, 0.5, 0.5, 0, 0, -1), 1, 1, 1, "MSL Y tension");
  expect_qf(msl("X", 0.5, 0.5, 0.5, 0, 0, -1), 1, 1, 1, "MSL X tension");
  expect_qf(msl("X", 0.95, 0.5, 0.5, 0, 0, -1), 1 - 0.1875, 1 - 0.28125, 1 - 0.13125,
            "MSL wide X tension");
}

TEST(ChordStressFactors, WeightedUtilisationRules) {
  // NORSOK X: qa = -0.5, qi = 0.2: Sax = 20 * 0.25 + 22 * 0.04 = 5.88,
  // Sb = 25 * 0.25 + 30 * 0.04 = 7.45: 1 - 0.1764, 1 - 0.33525, 1 - 0.15645.
  expect_qf(util(JNTNORQF, "X", 0.5, -0.5, 0.2, 0), 0.8236, 0.66475, 0.84355, "NOR X");
  // ISO: chord tension of a K joint is ignored (qa = 0), of Y and X not.
  expect_qf(util(JNTISOQF, "K", 0.5, 0.5, 0, 0), 1, 1, 1, "ISO K tension");
  // Y: Sax = 25 * 0.25 = 6.25: 1 - 0.1875 (and min 1 keeps it).
  expect_qf(util(JNTISOQF, "Y", 0.5, 0.5, 0, 0), 0.8125, 1 - 0.045 * 6.25, 1 - 0.021 * 6.25,
            "ISO Y tension");
  // K in compression: Sax = 14 * 0.25 = 3.5.
  expect_qf(util(JNTISOQF, "K", 0.5, -0.5, 0, 0), 0.895, 1 - 0.045 * 6.25, 1 - 0.021 * 6.25,
            "ISO K compression");
}

TEST(ChordStressFactors, WsdFormAndTheXJointCoefficients) {
  // qa = 0.5, no moments: bending 1 + 0.2 * 0.5 - 0.4 * 0.25 = 1.0; axial
  // 1 + C1 * 0.5 - C3 * 0.25, at most 1.
  struct Case {
    UtilRoutine f;
    const char* type;
    double beta, nb, c1, c3;
  } const cases[] = {
      {JNTWSDQF, "Y", 0.5, -1, 0.3, 0.8},
      {JNTWSDQF, "K", 0.5, -1, 0.2, 0.3},
      {JNTWSDQF, "X", 0.8, -1, 0.2, 0.5},
      {JNTWSDQF, "X", 0.95, 1, -0.2 - 4 * (0.95 - 1), 0.2 - 3 * (0.95 - 1)},  // -0.0, 0.35
      {JNTWSDQF, "X", 0.999, 1, -0.2, 0.2},
      // Brace in compression: the WSD coefficients for every rule.
      {JNTNR3QF, "X", 0.8, -1, 0.2, 0.5},
      {JNTNR4QF, "X", 0.95, 0, -0.2 - 4 * (0.95 - 1), 0.2 - 3 * (0.95 - 1)},
      // Brace in tension.
      {JNTNR3QF, "X", 0.8, 1, 0.0, 0.4},
      {JNTNR3QF, "X", 0.95, 1, 0.2 + 2 * (0.95 - 1), 0.2 - 2 * (0.95 - 1)},  // 0.1, 0.3
      {JNTNR3QF, "X", 0.999, 1, 0.2, 0.2},
      {JNTIS2QF, "X", 0.8, 1, 0.2, 0.5},
      {JNTIS2QF, "X", 0.95, 1, 0.2, 0.2 - 3 * (0.95 - 1)},
      {JNTNR4QF, "X", 0.8, 1, 0.0, 0.5},
      {JNTNR4QF, "X", 0.95, 1, 0.2 + 2 * (0.95 - 1), 0.2 - 3 * (0.95 - 1)},
      {JNTNR4QF, "X", 0.999, 1, 0.2, 0.2},
  };
  for (const Case& c : cases) {
    const Qf q = util(c.f, c.type, c.beta, 0.5, 0, 0, c.nb);
    const double ax = std::min(1.0, 1 + c.c1 * 0.5 - c.c3 * 0.25);
    expect_qf(q, ax, 1.0, 1.0, std::string(c.type) + " beta " + std::to_string(c.beta));
  }
  // K with moments: C2 qm with qm = sqrt(qi^2 + qo^2) = 0.5 (qi 0.3, qo 0.4),
  // qa = -0.2: A2 = 0.04 + 0.25 = 0.29: 1 - 0.04 - 0.1 - 0.087 = 0.773;
  // bending 1 - 0.04 - 0.116 = 0.844.
  expect_qf(util(JNTWSDQF, "K", 0.5, -0.2, 0.3, 0.4), 0.773, 0.844, 0.844, "WSD K moments");
  // The step at beta = 0.995 (qa = 0.5): C1 from -0.1796 to -0.2 and C3 from
  // 0.2153 to 0.2, so the factor drops by 0.5 * 0.0204 - 0.25 * 0.0153.
  const Qf below = util(JNTWSDQF, "X", 0.9949, 0.5, 0, 0);
  const Qf above = util(JNTWSDQF, "X", 0.9951, 0.5, 0, 0);
  EXPECT_NEAR(below.ax - above.ax, 0.5 * 0.0204 - 0.25 * 0.0153, 1e-5);
}

TEST(ChordStressFactors, UnknownJointTypeWritesNothing) {
  TemporaryPrintFile print("chordqf");
  ASSERT_TRUE(print.opened());
  auto block = [](const std::string& header, const std::string& closing) {
    return "\n  *** ERROR IN " + header + " ***\n      THE JOINT IS NEITHER \"K\" NOR \"Y\" NOR \"X\"\n" +
           "      LEAVING " + closing + "\n\n\n\n";
  };
  struct Case {
    UtilRoutine f;
    const char* header;
    const char* closing;
  } const cases[] = {
      {JNTNORQF, "JNTNORQF", "JNTNORQF"}, {JNTWSDQF, "JNTNORQF", "JNTNORQF"},
      {JNTNR3QF, "JNTNORQF", "JNTNORQF"}, {JNTISOQF, "JNTISOQF", "JNTISOQF"},
      {JNTIS2QF, "JNTNR4QF", "JNTNORQF"}, {JNTNR4QF, "JNTNR4QF", "JNTNORQF"},
  };
  for (const Case& c : cases) {
    const Qf q = util(c.f, "T", 0.5, -0.5, 0, 0, -1, kUnitPrint);
    EXPECT_EQ(q.ax, -7.0);
    EXPECT_EQ(print.text(), block(c.header, c.closing));
  }
  EXPECT_EQ(api("T", -0.2, 0.3, 0.1, 0, -1, kUnitPrint).ip, -7.0);
  EXPECT_EQ(print.text(), block("JNTAPI", "JNTAPI"));
  EXPECT_EQ(msl("T", 0.5, -0.2, 0.3, 0.1, 0, -1, kUnitPrint).op, -7.0);
  EXPECT_EQ(print.text(), block("JNTMSL", "JNTMSL"));
}

}  // namespace
}  // namespace zanto
