// A vertical tube (D 1, Cd 1, Cm 2) wholly below the still-water level in
// 50 m of water, loaded by the sea of the stored irregular-wave table (load
// type 7), run end to end by the built program (decks
// tests/fixtures/waves/irregular_tube_*). The table's simulation is asked,
// through its parameter file (airy_table.par, given at the prompt), for a
// regular Airy wave of amplitude a 1 and period 8 s. The input writes the
// permanent kinematics file ".irrwav2"; its velocities and accelerations at
// every point are checked against linear wave theory with the wave number
// the test solves from the dispersion relation; the step at t = 8 s reads
// the table back and loads the tube along the wave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/results_file_reader.h"
#include "support/test_paths.h"

namespace zanto {
namespace {

using namespace results_reader;

// Linear wave theory of the parameter file's wave in depth d: with the
// phase psi = omega t at x = 0, u = a omega sin(psi) cosh(k s) / sinh(k d),
// w = a omega cos(psi) sinh(k s) / sinh(k d), s = z + d the height above
// the sea bed, and the accelerations their time derivatives. k solves
// omega^2 = g k tanh(k d).
struct TableAiry {
  double a = 1.0, T = 8.0, d = 50.0, g = 9.81;
  static double pi() { return std::acos(-1.0); }
  double omega() const { return 2.0 * pi() / T; }
  double k() const { return linear_wave_number(omega(), d, g); }
  // Amplitudes of the horizontal and vertical velocity at level z.
  double u_amp(double z) const { return a * omega() * std::cosh(k() * (z + d)) / std::sinh(k() * d); }
  double w_amp(double z) const { return a * omega() * std::sinh(k() * (z + d)) / std::sinh(k() * d); }
};

class IrregularWaveTableRuns : public ProgramRunTest {
 protected:
  const std::string dir_w_ = std::string(ZANTO_FIXTURES) + "/waves/";

  ProgramRun run_tube() {
    return run("4", dir_w_ + "irregular_tube_control\n" + dir_w_ + "irregular_tube_structure\n\nrun\n" +
                        dir_w_ + "airy_table.par\n");
  }
};

TEST_F(IrregularWaveTableRuns, TableHoldsAiryKinematicsAndTheStepReadsThem) {
  const TableAiry w;
  const ProgramRun r = run_tube();
  ASSERT_EQ(r.status, 0) << r.terminal << r.print_file;
  EXPECT_NE(r.terminal.find("Opening Permanent Wave Kinematics file: run.irrwav2"),
            std::string::npos)
      << r.terminal;
  EXPECT_NE(r.terminal.find("Creating Wave Kinematics completed"), std::string::npos);

  // The table: the points (the element ends, WAVE_INT 2: 8 points) and the
  // kinematics of its single block (the whole table fits).
  const ResultsFile table(dir_ / "run.irrwav2");
  const Register reg(table);
  ASSERT_TRUE(table.readable() && reg.readable());
  const std::vector<double> coo = stored_reals(table, reg.slot("COOIRR", 0));
  ASSERT_EQ(coo.size(), 3u * 8u);
  const int npts = 8, nsteps = 256;
  const double dt = 0.25;
  const std::vector<double> kin = stored_reals(table, reg.slot("WAVKIN", 1));
  ASSERT_EQ(kin.size(), static_cast<std::size_t>(6 * npts * nsteps));
  // WAVKIN(c, p, step): step k holds time (k - 1) dt; 32 steps a period, so
  // the samples meet the crests of sin and cos exactly.
  auto at = [&](int c, int p, int step) {
    return kin[static_cast<std::size_t>(c - 1 + 6 * (p - 1) + 6 * npts * (step - 1))];
  };
  const double k = w.k(), om = w.omega();
  for (int p = 1; p <= npts; ++p) {
    const double z = coo[3 * (p - 1) + 2];
    SCOPED_TRACE("point z = " + std::to_string(z));
    ASSERT_LT(z, 0.0);
    const double U = w.u_amp(z), W = w.w_amp(z);
    double umax = 0.0;
    for (int s = 1; s <= nsteps; ++s) {
      const double t = (s - 1) * dt, sn = std::sin(om * t), cs = std::cos(om * t);
      // Single-precision series: a few 1e-6 of the amplitude.
      const double tol = 2e-5 * U;
      ASSERT_NEAR(at(1, p, s), U * sn, tol) << "step " << s;
      ASSERT_NEAR(at(2, p, s), 0.0, tol);
      ASSERT_NEAR(at(3, p, s), W * cs, tol) << "step " << s;
      ASSERT_NEAR(at(4, p, s), om * U * cs, om * tol) << "step " << s;
      ASSERT_NEAR(at(6, p, s), -om * W * sn, om * tol) << "step " << s;
      umax = std::max(umax, std::abs(at(1, p, s)));
    }
    // The velocity amplitude under the still-water level,
    // a sigma cosh(k(z + d)) / sinh(k d).
    EXPECT_NEAR(umax, w.a * om * std::cosh(k * (z + w.d)) / std::sinh(k * w.d), 2e-5 * U);
  }

  // The step at t = 8 s, one period on, reads the table back: the velocity
  // is 0 and the acceleration omega u_amp(z) > 0 along x at every point, so
  // the tube carries an inertia load along +x only and the base reaction
  // balances it (-x, nothing along y). Its size is not checked here: see
  // the note of the change.
  const ResultsFile raf(dir_ / "run.raf");
  const Register rreg(raf);
  ASSERT_TRUE(raf.readable() && rreg.readable());
  const StoredRows rows = stored_rows(raf, rreg);
  const int base = internal_node(raf, rreg, 1);
  const std::vector<double> reac = stored_reals(raf, rreg.slot("REAC", rows.rows));
  ASSERT_GE(reac.size(), static_cast<std::size_t>(6 * base));
  EXPECT_NEAR(rows.value(rows.rows, 1) / 8.0, 1.0, 2e-5);
  const double fx = reac[6 * (base - 1)], fy = reac[6 * (base - 1) + 1];
  // rho Cm pi D^2 / 4 omega u_amp at the sea bed times the 40 m of tube:
  // a lower bound of the load, the acceleration growing upwards.
  const double least = 1025.0 * 2.0 * TableAiry::pi() / 4.0 * om * w.u_amp(-50.0) * 40.0;
  EXPECT_LT(fx, -least);
  EXPECT_NEAR(fy, 0.0, 1e-6 * least);
}

}  // namespace
}  // namespace zanto
