// Replacement input of the model changes: spring supports and pontoons on
// unit 59.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/model_change_input_text.h"
#include "platform/edit.h"
#include "platform/units.h"
#include "support/print_file.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;
constexpr int kReplacementBase = 44000000;
constexpr int kReplacementUnit = 59;

// Node 1 (external 11) at the origin with a pile element 1 down to node 2
// (external 12, geometry 301); node 3 (external 13) in element 2 (3-3,
// zero length).
class ReplacementInput : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("zanto_chgmod_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    set_unopened_prefix((dir_ / "run").string());
  }
  void TearDown() override {
    unit_close(kReplacementUnit);
    set_unopened_prefix("zanto" + std::to_string(static_cast<long>(::getpid())));
    std::filesystem::remove_all(dir_);
  }
  std::vector<std::string> written() {
    unit_close(kReplacementUnit);
    return lines_of(dir_ / "run_unit59.txt");
  }
  static std::vector<std::string> records(const std::vector<std::string>& lines,
                                          const std::string& key) {
    std::vector<std::string> out;
    for (const std::string& l : lines)
      if (l.rfind(key, 0) == 0) out.push_back(l);
    return out;
  }
  void spring(int first, int node, const I& d, int& ierr) {
    MOD_0164(first, node, d.data(), nelc, nmac, nlcc, kReplacementBase, mnpc.data(), mpmnpc.data(),
             tcoord.data(), 2, melgeo.data(), mnpex.data(), mexgeo.data(), kReplacementUnit, 0, ierr);
  }

  std::filesystem::path dir_;
  I mnpex = {11, 12, 13};
  R tcoord = {0, 0, 0, 0, 0, -3, 5, 5, 5};
  I mnpc = {1, 2, 3, 3}, mpmnpc = {1, 3, 5};
  I melgeo = {1, 1}, mexgeo = {301}, mexmat = {71};
  int nelc = 100, nmac = 20, nlcc = 5, nnpc = 50;
};

std::string replacement_ints(std::initializer_list<long> v) {
  std::string s;
  for (long x : v) {
    std::string t = std::to_string(x);
    s += std::string(9 - t.size(), ' ') + t;
  }
  return s;
}

TEST_F(ReplacementInput, SpringSupportsNumberedFromTheModelCounts) {
  int ierr = 0;
  spring(900, 1, {1, 1, 0, 0}, ierr);
  spring(901, 1, {1, 0, 0, 0}, ierr);
  spring(902, 1, {0, 0, 1, 0}, ierr);
  EXPECT_EQ(ierr, 0);
  const auto lines = written();
  const auto beams = records(lines, " BEAM ");
  ASSERT_EQ(beams.size(), 3u);
  const long b = kReplacementBase;
  EXPECT_EQ(beams[0], " BEAM     " + replacement_ints({b + 101, 900, 11, b + 21, 301, b + 6}));
  EXPECT_EQ(beams[1], " BEAM     " + replacement_ints({b + 102, 901, 11, b + 25, 301, b + 7}));
  EXPECT_EQ(records(lines, " UnitVec")[0], " UnitVec  " + replacement_ints({b + 6}) +
                                               "     0.000     0.000    -1.000");
  // Dof digits 1100: axial fixed, the rest free; 1000: axial rest; 0010:
  // the transverse references fixed, axial free.
  const auto mref = records(lines, " MREF ");
  ASSERT_EQ(mref.size(), 3u);
  EXPECT_EQ(mref[0], " MREF     " + replacement_ints({b + 21, b + 22, b + 24, b + 24, b + 24, b + 24, b + 24}));
  EXPECT_EQ(mref[1], " MREF     " + replacement_ints({b + 25, b + 27, b + 28, b + 28, b + 28, b + 28, b + 28}));
  EXPECT_EQ(mref[2], " MREF     " + replacement_ints({b + 29, b + 32, b + 30, b + 30, b + 32, b + 32, b + 32}));
  const auto hyp = records(lines, " HYPELAST");
  ASSERT_EQ(hyp.size(), 9u);
  EXPECT_EQ(hyp[0], " HYPELAST " + replacement_ints({b + 22}) + " -1E8  -1    1E8   1 ! Fixed  ");
  EXPECT_EQ(hyp[1], " HYPELAST " + replacement_ints({b + 23}) + " -1E8  -1    0     1 ! Rest   ");
  EXPECT_EQ(hyp[2], " HYPELAST " + replacement_ints({b + 24}) + " -1E3  -1    1E3   1 ! Free   ");
  EXPECT_EQ(nmac, 32);
  // Every record group has its two comment lines.
  const auto at = std::find(lines.begin(), lines.end(), beams[0]);
  ASSERT_GE(at - lines.begin(), 2);
  EXPECT_EQ(*(at - 2), "'");
  EXPECT_EQ(*(at - 1), "'            Elem ID     np1      np2   material   geom    lcoor    ecc1    ecc2");
}

TEST_F(ReplacementInput, SpringSupportErrors) {
  int ierr = 0;
  // Node 2 is in element 1 (direction up); node 3 only in a zero-length
  // element: no direction.
  spring(900, 3, {1, 1, 0, 0}, ierr);
  EXPECT_EQ(ierr, -1);
  mnpc = {1, 2, 1, 1};
  ierr = 0;
  spring(900, 3, {1, 1, 0, 0}, ierr);  // no element at node 3
  EXPECT_EQ(ierr, -1);
}

TEST_F(ReplacementInput, SupportNodesBelowTheNode) {
  const I d = {1, 1, 1, 0};
  int ierr = 0;
  CHMWRI(0, 1, d.data(), nelc, nnpc, nmac, nlcc, kReplacementBase, 0, mnpc.data(), mpmnpc.data(),
         tcoord.data(), 2, melgeo.data(), mnpex.data(), mexgeo.data(), 0, mexmat.data(), kReplacementUnit, 0,
         ierr);
  CHMWRI(1, 1, d.data(), nelc, nnpc, nmac, nlcc, kReplacementBase, 1, mnpc.data(), mpmnpc.data(),
         tcoord.data(), 2, melgeo.data(), mnpex.data(), mexgeo.data(), 1, mexmat.data(), kReplacementUnit, 0,
         ierr);
  EXPECT_EQ(ierr, 0);
  const auto lines = written();
  const auto nodes = records(lines, " NODE ");
  ASSERT_EQ(nodes.size(), 3u);
  EXPECT_EQ(nodes[0], " NODE       44000051          0.000          0.000         -0.500   1 1 1 1 1 1");
  EXPECT_EQ(nodes[1], " NODE       44000052          0.000          0.000         -0.500   0 0 0 0 0 0");
  EXPECT_EQ(nodes[2], " NODE       44000053          0.000          0.000         -2.000   1 1 1 1 1 1");
  const auto beams = records(lines, " BEAM ");
  ASSERT_EQ(beams.size(), 3u);
  EXPECT_EQ(beams[0], " BEAM     " + replacement_ints({kReplacementBase + 101L, kReplacementBase + 51L, 11, kReplacementBase + 21L, 301, kReplacementBase + 6L}));
  EXPECT_EQ(beams[1], " BEAM     " + replacement_ints({kReplacementBase + 102L, kReplacementBase + 53L, kReplacementBase + 52L, 71, 301}));
  EXPECT_EQ(beams[2], " BEAM     " + replacement_ints({kReplacementBase + 103L, kReplacementBase + 52L, 11, kReplacementBase + 25L, 301, kReplacementBase + 7L}));
}

TEST_F(ReplacementInput, PontoonsOnBoxMembers) {
  // Geometry 1 a box (kind 3, height 2, width 1.5), geometry 2 a pipe;
  // element 2 (type 15, geometry 1) has zero length, element 1 is a pipe.
  const I melex = {21, 22}, meltyp = {15, 15}, melgeo2 = {2, 1}, melecc = {0, 0, 0, 0};
  const I mgetyp = {3, 1}, mexgeo2 = {301, 302};
  R tcrgeo(40, 0.0);
  tcrgeo[0] = 2.0;
  tcrgeo[4] = 1.5;
  const R ecc(9, 0.0);
  PontoonSettings set;
  set.dpipe = 0.5;
  set.tpipe = 0.02;
  set.dsurf = 0.6;
  set.hydro = 1;
  const I boxes = {1};
  int ierr = 0;
  MOD_0127(1, boxes.data(), set, mnpex.data(), tcoord.data(), melex.data(), meltyp.data(),
           mnpc.data(), mpmnpc.data(), melgeo2.data(), melecc.data(), ecc.data(), mgetyp.data(),
           tcrgeo.data(), 20, mexgeo2.data(), 2, 3, kReplacementUnit, 0, ierr);
  EXPECT_EQ(ierr, 0);
  auto lines = written();
  EXPECT_TRUE(records(lines, " NODE ").empty());  // the zero-length member gets no pontoon
  EXPECT_EQ(records(lines, " BUOYGEO")[0],
            " BUOYGEO   44000301     Pontoon       2.000         1         1");
  EXPECT_EQ(records(lines, " PIPE ")[0], " PIPE      88000301       0.500       0.020");
  EXPECT_EQ(records(lines, " SurfPipe")[0], " SurfPipe  88000301       0.600       0.060");
  EXPECT_EQ(records(lines, " MATERIAL")[0],
            " MATERIAL  88000301  Elastic  2.100E+12  3.000E-01  0.000E+00  0.000E+00");
  EXPECT_EQ(records(lines, " HydroCoeff").size(), 1u);
  EXPECT_EQ(records(lines, " NonHydro")[0], " NonHydro  Geo     88000301       301  !  Skip HydroCalc");
  EXPECT_EQ(lines.back(), "' ------------ e o f ----------- ");

  // A pipe geometry in the list is refused.
  const I melgeo3 = {1, 1};
  ierr = 0;
  const I pipes = {2};
  MOD_0127(1, pipes.data(), set, mnpex.data(), tcoord.data(), melex.data(), meltyp.data(),
           mnpc.data(), mpmnpc.data(), melgeo3.data(), melecc.data(), ecc.data(), mgetyp.data(),
           tcrgeo.data(), 20, mexgeo2.data(), 2, 3, kReplacementUnit, 0, ierr);
  EXPECT_EQ(ierr, -1);
  lines = written();
  EXPECT_TRUE(records(lines, " NODE ").empty());
}

TEST_F(ReplacementInput, PontoonOfABoxMemberWithLength) {
  // Element 1 runs from (0, 0, 0) down to (0, 0, -3) with the box geometry
  // (height H = 2, width W = 1.5). Vertical, its local z is global +y and
  // its local y global -x, so the top face of the box (local z = H/2 = 1)
  // lies at global y = 1 and its edges (local y = -W/2 and +W/2) at global
  // x = 0.75 and -0.75: the pontoon corners are (0.75, 1, 0), (0.75, 1,
  // -3), (-0.75, 1, -3) and (-0.75, 1, 0), numbered on from the 3 nodes.
  const I melex = {21, 22}, meltyp = {15, 15}, melgeo2 = {1, 2}, melecc = {0, 0, 0, 0};
  const I mgetyp = {3, 1}, mexgeo2 = {301, 302};
  R tcrgeo(40, 0.0);
  tcrgeo[0] = 2.0;
  tcrgeo[4] = 1.5;
  const R ecc(9, 0.0);
  PontoonSettings set;
  set.dpipe = 0.5;
  set.tpipe = 0.02;
  set.dsurf = 0.6;
  const I boxes = {1};
  int ierr = 0;
  MOD_0127(1, boxes.data(), set, mnpex.data(), tcoord.data(), melex.data(), meltyp.data(),
           mnpc.data(), mpmnpc.data(), melgeo2.data(), melecc.data(), ecc.data(), mgetyp.data(),
           tcrgeo.data(), 20, mexgeo2.data(), 2, 3, kReplacementUnit, 0, ierr);
  EXPECT_EQ(ierr, 0);
  const auto lines = written();
  const auto nodes = records(lines, " NODE ");
  ASSERT_EQ(nodes.size(), 4u);
  auto node = [](long id, double x, double y, double z) {
    return " NODE     " + edit_i(id, 10) + edit_f(x, 15, 5) + edit_f(y, 15, 5) + edit_f(z, 15, 5);
  };
  const long b = set.base, riser = 301 + 2 * b;
  EXPECT_EQ(nodes[0], node(b + 4, 0.75, 1.0, 0.0));
  EXPECT_EQ(nodes[1], node(b + 5, 0.75, 1.0, -3.0));
  EXPECT_EQ(nodes[2], node(b + 6, -0.75, 1.0, -3.0));
  EXPECT_EQ(nodes[3], node(b + 7, -0.75, 1.0, 0.0));
  // Beams from the member's ends (external 11 and 12) to the corners, and
  // the buoyancy element over the four.
  const auto beams = records(lines, " BEAM ");
  ASSERT_EQ(beams.size(), 4u);
  EXPECT_EQ(beams[0], " BEAM     " + replacement_ints({b + 3, 11, b + 4, riser, riser}));
  EXPECT_EQ(beams[3], " BEAM     " + replacement_ints({b + 6, 12, b + 6, riser, riser}));
  EXPECT_EQ(records(lines, " BUOYELM4")[0],
            " BUOYELM4 " + replacement_ints({b + 7, b + 4, b + 5, b + 6, b + 7, 0, b + 301}));
}

}  // namespace
}  // namespace zanto
