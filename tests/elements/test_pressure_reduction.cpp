// Yield stress of a pipe under internal pressure: the reduced axial yield
// stress satisfies the von Mises condition with the hoop stress
// sh = p (D - t) / (2 t) (and, for the closed-end formula, the axial stress
// sh / 2 of the end caps counted as part of the yield stress), mode 0 on the
// total pressure into slot 6, mode 1 on total plus increment as a change in
// slot 7; other geometry types are untouched.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "elements/pressure_reduction.h"

namespace zanto {
namespace {

constexpr double kD = 0.9, kT = 0.03, kFy = 3.55e8;

double hoop(double p) { return p * (kD - kT) / (2 * kT); }

// Von Mises of an axial stress a with the hoop stress h.
double mises(double a, double h) { return std::sqrt(a * a - a * h + h * h); }

TEST(PressureReduction, ReducedYieldStressMeetsVonMises) {
  const std::array<std::int32_t, 2> melgeo = {1, 2};
  const std::array<std::int32_t, 2> mgetyp = {1, 3};  // geometry 1 a pipe, 2 a box
  std::array<double, 20> section{};
  section[9] = kD;
  section[10] = kT;
  const std::array<double, 2> pressi = {4.0e6, 4.0e6};
  const std::array<double, 2> presst = {1.0e7, 1.0e7};
  struct Case {
    int iprssw;
    int mode;
  };
  for (const Case c : {Case{1, 0}, Case{11, 0}, Case{11, 1}, Case{12, 0}, Case{-22, 1},
                       Case{2, 0}}) {
    SCOPED_TRACE("switch " + std::to_string(c.iprssw) + ", mode " + std::to_string(c.mode));
    std::array<double, 10> relpa{};
    relpa[5] = kFy;
    relpa[6] = -0.1 * kFy;
    const double fy = c.mode == 0 ? kFy : 0.9 * kFy;
    const double h = hoop(c.mode == 0 ? presst[0] : presst[0] + pressi[0]);
    int ierr = 7;
    DNTUPD(1, melgeo.data(), mgetyp.data(), c.mode, pressi.data(), presst.data(), c.iprssw,
           section.data(), relpa.data(), 6, ierr);
    EXPECT_EQ(ierr, 0);
    const double reduced = c.mode == 0 ? relpa[5] : relpa[5] + relpa[6];
    if (c.mode == 1) {
      EXPECT_EQ(relpa[5], kFy);
    }
    EXPECT_LT(reduced, fy);
    const bool closed = c.iprssw == 12 || c.iprssw == -22 || c.iprssw == 2;
    // Compressive axial stress at yield.
    const double axial = closed ? h / 2 - reduced : -reduced;
    EXPECT_NEAR(mises(axial, h), fy, 1e-9 * fy);
  }
  // Not a pipe: nothing changes.
  std::array<double, 10> relpa{};
  relpa[5] = kFy;
  int ierr = 0;
  DNTUPD(2, melgeo.data(), mgetyp.data(), 0, pressi.data(), presst.data(), 11, section.data(),
         relpa.data(), 6, ierr);
  EXPECT_EQ(relpa[5], kFy);
}

TEST(PressureReduction, ExhaustingPressureLeavesAMillionthOfTheYieldStress) {
  const std::array<std::int32_t, 1> melgeo = {1};
  const std::array<std::int32_t, 1> mgetyp = {1};
  std::array<double, 20> section{};
  section[9] = kD;
  section[10] = kT;
  const double p = 2.0 * kFy * 2 * kT / (kD - kT);  // hoop stress twice the yield stress
  const std::array<double, 1> pressi = {0.0};
  for (double sign : {1.0, -1.0}) {
    SCOPED_TRACE(sign);
    const std::array<double, 1> presst = {sign * p};
    std::array<double, 10> relpa{};
    relpa[5] = kFy;
    relpa[6] = 123.0;
    int ierr = 0;
    DNTUPD(1, melgeo.data(), mgetyp.data(), 0, pressi.data(), presst.data(), 1, section.data(),
           relpa.data(), 6, ierr);
    EXPECT_EQ(relpa[5], static_cast<double>(1e-6f) * kFy);
    relpa[5] = kFy;
    DNTUPD(1, melgeo.data(), mgetyp.data(), 1, pressi.data(), presst.data(), 1, section.data(),
           relpa.data(), 6, ierr);
    EXPECT_EQ(relpa[6], 123.0);  // the change is kept
  }
}

// The update after an iteration reaches the same routine as PRESSY: the
// closed forms of the open pipe and of the closed-end formula (switch 12 or
// -22), computed here from the hoop stress, and the floor at the edge
// fy - sh = 1e-6.
TEST(PressureReduction, PressyGivesTheClosedForms) {
  const std::array<std::int32_t, 1> melgeo = {1};
  const std::array<std::int32_t, 1> mgetyp = {1};
  std::array<double, 20> section{};
  section[9] = kD;
  section[10] = kT;
  const double h = hoop(1.0e7);
  const double open = 0.5 * (std::sqrt(4 * kFy * kFy - 3 * h * h) - h);
  const double closed = 0.5 * std::sqrt(4 * kFy * kFy - 3 * h * h);
  // Pressure whose hoop stress leaves exactly 1e-6 (single precision) of
  // room below the yield stress.
  const double edge = (kFy - static_cast<double>(1e-6f)) * 2 * kT / (kD - kT);
  struct Case {
    int iprssw;
    double presst;
    double expected;
  };
  for (const Case c : {Case{1, 1.0e7, open}, Case{11, 1.0e7, open}, Case{12, 1.0e7, closed},
                       Case{-22, 1.0e7, closed}, Case{1, edge, static_cast<double>(1e-6f) * kFy}}) {
    SCOPED_TRACE(c.iprssw);
    const std::array<double, 1> pressi = {5.0e6};
    const std::array<double, 1> presst = {c.presst};
    std::array<double, 10> relpa{};
    relpa[5] = kFy;
    int ierr = 3;
    PRESSY(1, melgeo.data(), mgetyp.data(), 0, pressi.data(), presst.data(), c.iprssw,
           section.data(), relpa.data(), 6, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(relpa[5], c.expected, 1e-9 * kFy);
  }
}

}  // namespace
}  // namespace zanto
