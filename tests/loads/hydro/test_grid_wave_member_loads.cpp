// A vertical tube in the sea of a text grid wave file (load type 9): the
// file (tests/fixtures/waves/tube_grid.gwf) is sized and read into its wave
// record as the input does it, and the type-9 driver loads a point of the
// tube at a grid node. At a stored time the load per unit length is the
// Morison load of the node's stored kinematics; between two stored times,
// that of the kinematics interpolated linearly in time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "loads/hydro/beam_wave_loads.h"
#include "loads/waves/grid_wave_files.h"
#include "loads/waves/load_type_common.h"
#include "platform/units.h"

namespace fs = std::filesystem;

namespace zanto {
namespace {

constexpr int kTubePrint = 36;
// The inertia term takes pi as the program writes it: 3.1415927.
constexpr double kTubePi = 3.1415927;

class GridWaveMemberLoads : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zanto_gwml_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    set_terminal_streams(&in_, &out_);
    OpenSpec s;
    s.file = (dir_ / "print.out").string();
    ASSERT_EQ(unit_open(kTubePrint, s), 0);
    load_type_forget_kept();
  }
  void TearDown() override {
    set_terminal_streams(nullptr, nullptr);
    units_close_all();
    load_type_forget_kept();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // The type-9 record of the fixture file: still-water level 0, depth 30;
  // input values: times 0 to 1, box x, y -5..5 and z -20..0, no time shift,
  // grid axes = global axes at the origin, no time-gap limit.
  std::vector<double> grid_record() {
    const std::vector<std::int32_t> ctx = {5, 6, 48, 49, 50, 10, 20, 100000000, 0, 0, 0};
    std::vector<double> w(9 + 22, 0.0);
    w[0] = 9, w[5] = 0.0, w[6] = 30.0;
    in_.clear();
    in_.str(std::string(ZANTO_FIXTURES) + "/waves/tube_grid.gwf\n");
    load_type_record_key(1, 1);
    int size = 0, ierr = 0;
    LOAI09(w.data(), "SIZE", size, ctx.data(), kTubePrint, ierr);
    EXPECT_EQ(ierr, 0);
    w.resize(static_cast<std::size_t>(9 + size + 1), 0.0);
    const double in[22] = {0, 1, -5, -5, -20, 5, 5, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0};
    for (int k = 0; k < 22; ++k) w[static_cast<std::size_t>(8 + k)] = in[k];
    load_type_record_key(1, 1);
    LOAI09(w.data(), "INIT", size, ctx.data(), kTubePrint, ierr);
    EXPECT_EQ(ierr, 0);
    return w;
  }

  fs::path dir_;
  std::istringstream in_;
  std::ostringstream out_;
};

TEST_F(GridWaveMemberLoads, TubeAtAGridNodeCarriesTheMorisonLoadOfItsKinematics) {
  std::vector<double> W = grid_record();
  const std::vector<std::int32_t> list = {1};
  // The tube: D 1, Cd 1, Cm 2, sea water; local x = global z, local y =
  // global x, local z = global y. The driver gives the load per unit length
  // in global axes.
  const double vertical[9] = {0, 1, 0, 0, 0, 1, 1, 0, 0};
  const double still[3] = {0, 0, 0}, current[6] = {0, 0, 0, 0, 0, 0};
  const double rho = 1025.0, D = 1.0, Cd = 1.0, Cm = 2.0;
  // Node (ix 2, iy 1, iz 2) at (5, -5, -10) is the file's sixth node.
  const double n = 6.0;
  const double point[3] = {5.0, -5.0, -10.0};
  struct Case {
    double t;
    double u[2], a[2];  // horizontal velocity and acceleration
  };
  const Case cases[] = {
      {0.0, {0.1 * n, -0.05 * n}, {0.2 * n, 0.1 * n}},
      {1.0, {0.2 * n, -0.1 * n}, {-0.1 * n, 0.3 * n}},
      // A quarter of the way from the first stored time to the second.
      {0.25, {0.125 * n, -0.0625 * n}, {0.125 * n, 0.15 * n}},
  };
  for (int mode : {0, 1}) {  // nearest node, and the cell around the point
    for (const Case& c : cases) {
      std::vector<double> H(1006, 0.0);
      H[0] = D, H[1] = Cd, H[2] = Cm, H[5] = rho, H[6] = 9.81;
      H[7] = H[41] = H[42] = 1.0;
      H[33] = mode;
      double F[3] = {9, 9, 9};
      int ierr = 0;
      LOAD09(c.t, W.data(), list.data(), 1, point, still, still, H.data(), vertical, current, F,
             kTubePrint, ierr);
      ASSERT_EQ(ierr, 0);
      const double speed = std::hypot(c.u[0], c.u[1]);
      for (int m = 0; m < 2; ++m) {
        const double want = 0.5 * rho * Cd * D * speed * c.u[m] + rho * Cm * kTubePi * D * D / 4 * c.a[m];
        EXPECT_NEAR(F[m], want, 1e-9 * (1 + std::fabs(want))) << mode << " t " << c.t << " " << m;
      }
      EXPECT_NEAR(F[2], 0.0, 1e-9);
    }
  }
}

}  // namespace
}  // namespace zanto
