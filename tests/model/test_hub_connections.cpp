// Hub connections of the boundary changes: the ring freed, the hub records
// on channel 67.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/hub_connections.h"
#include "platform/units.h"
#include "support/print_file.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

// 50 nodes (external 101..150) at z = 0 but for the square of nodes 3, 7,
// 11 and 20 at z = 10, every node fixed.
class HubConnections : public TerminalTestBase<> {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("zanto_hub_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    set_unopened_prefix((dir_ / "run").string());
    tcoord.assign(150, 0.0);
    for (int j = 1; j <= 50; ++j) {
      mnpex.push_back(100 + j);
      tcoord[3 * (j - 1)] = 50.0 + j;
    }
    const int ring[4] = {3, 7, 11, 20};
    const double at[4][2] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    for (int k = 0; k < 4; ++k) {
      double* x = &tcoord[3 * (ring[k] - 1)];
      x[0] = at[k][0];
      x[1] = at[k][1];
      x[2] = 10.0;
    }
    nboun.assign(300, 1);
  }
  void TearDown() override {
    unit_close(kHubRecordUnit);
    set_unopened_prefix("zanto" + std::to_string(static_cast<long>(::getpid())));
    std::filesystem::remove_all(dir_);
  }
  std::vector<std::string> records() {
    unit_close(kHubRecordUnit);
    return lines_of(dir_ / "run_unit67.txt");
  }
  std::filesystem::path dir_;
  I mnpex, nboun, code = {1, 1, 1, 0, 0, 0};
  R tcoord;
};

TEST_F(HubConnections, PlaneRingGetsANewHub) {
  double dout = 0.0, thick = 0.0;
  int ierr = 0;
  MOD_0040(3, 10.0, 1e-6, 50, tcoord.data(), nboun.data(), code.data(), 1000000, mnpex.data(),
           dout, thick, 0, 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), " HUB     :       1.000       1.000      10.000\n"
                       " Estimated Diam:       2.828\n");
  EXPECT_NEAR(dout, std::sqrt(8.0), 1e-12);
  EXPECT_NEAR(thick, std::sqrt(8.0) / 100, 1e-14);
  for (int node : {3, 7, 11, 20})
    for (int k = 0; k < 6; ++k) EXPECT_EQ(nboun[6 * (node - 1) + k], 0) << node;
  EXPECT_EQ(nboun[0], 1);
  const std::vector<std::string> expected = {
      "'",
      "'            Node ID            X              Y              Z    Boundary code",
      " NODE        1000051          1.000          1.000         10.000   1 1 1 0 0 0",
      "'",
      "'            Mat  ID  MaTyp    E-mod       Poiss     Dummy      Density   ThermX  ",
      " MATERIAL   1000001  Elastic  2.100E+11  3.000E-01  0.000E+00  0.000E+00",
      "'",
      "'            Geom ID         Do           Thick   (Shear_y   Shear_z      Diam2 )",
      " PIPE       1000001       2.82843       0.02828",
      " SURFPIPE   1000001       0.02828       0.00028",
      "'",
      " BeamType  Riser Mat    1000001",
      "'",
      "'",
      "'            Elem ID     np1      np2   material   geom    lcoor    ecc1    ecc2",
      " BEAM       1000001  1000051      103  1000001  1000001",
      " BEAM       1000002  1000051      107  1000001  1000001",
      " BEAM       1000003  1000051      111  1000001  1000001",
      " BEAM       1000004  1000051      120  1000001  1000001",
      "'",
      "' -----  e o f -----",
  };
  EXPECT_EQ(records(), expected);
}

TEST_F(HubConnections, GivenSizesAndAnExistingHubOnTheRing) {
  // Node 107 (on the ring) is the hub: it gets no beam and its number 2 is
  // skipped; the given sizes stay. The diameter is that of this ring only.
  const I ring = {3, 7, 11};
  double dout = 1.5, thick = 0.05;
  int ierr = 0;
  MOD_0044(3, ring.data(), 50, tcoord.data(), nboun.data(), code.data(), 500, mnpex.data(), dout,
           thick, 107, 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), " HUB     :       1.333       0.667      10.000\n"
                       " Estimated Diam:       2.828\n");
  EXPECT_EQ(dout, 1.5);
  EXPECT_EQ(thick, 0.05);
  const std::vector<std::string> lines = records();
  std::vector<std::string> beams;
  for (const std::string& l : lines)
    if (l.rfind(" BEAM", 0) == 0 || l.rfind(" NODE", 0) == 0) beams.push_back(l);
  EXPECT_EQ(beams, (std::vector<std::string>{" BEAM           501      107      103      501      501",
                                             " BEAM           503      107      111      501      501"}));
  // A diameter without thickness counts as not given.
  dout = 3.0;
  thick = 0.0;
  MOD_0044(3, ring.data(), 50, tcoord.data(), nboun.data(), code.data(), 500, mnpex.data(), dout,
           thick, 0, 0, ierr);
  EXPECT_NEAR(dout, std::sqrt(8.0), 1e-12);
}

TEST_F(HubConnections, RefusedAndEmptyRings) {
  double dout = 0.0, thick = 0.0;
  struct Case {
    int axis;
    double c;
    int ierr;
  } cases[] = {{4, 10.0, -1}, {0, 10.0, -1}, {3, 5.0, 0}};
  for (const Case& c : cases) {
    int ierr = 0;
    MOD_0040(c.axis, c.c, 1e-6, 50, tcoord.data(), nboun.data(), code.data(), 1000000,
             mnpex.data(), dout, thick, 0, 0, ierr);
    EXPECT_EQ(ierr, c.ierr) << c.axis;
  }
  for (const I& ring : {I{}, I{3, 51}}) {
    int ierr = 0;
    MOD_0044(static_cast<int>(ring.size()), ring.data(), 50, tcoord.data(), nboun.data(),
             code.data(), 1, mnpex.data(), dout, thick, 0, 0, ierr);
    EXPECT_EQ(ierr, -1);
  }
  EXPECT_EQ(printed(), "");
  EXPECT_EQ(nboun, I(300, 1));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "run_unit67.txt"));
}

}  // namespace
}  // namespace zanto
