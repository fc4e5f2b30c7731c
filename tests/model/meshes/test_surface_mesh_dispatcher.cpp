// The surface-mesh dispatcher: the generator by kind code, the default
// mesh densities the caller sees, numbering continued over members, and the
// copy of a super-element member's shell mesh from its work store.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/meshes/surface_mesh_dispatcher.h"
#include "model/meshes/surface_mesh_fixture.h"
#include "platform/units.h"
#include "support/named_work_array.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

// Eight corners: enough for every kind (a member uses the first two).
constexpr double kCorners[24] = {0, 0, 0, 10, 0, 0, 10, 2, 0, 0, 2, 0,
                                 0, 0, 3,  10, 0, 3, 10, 2, 3, 0, 2, 3};

class Dispatcher : public TerminalTest {};

// Each row is one member sent through the dispatcher with arrays of its own, so node and panel
// counts start from zero. The fractional part of a kind matters: 1.4 still yields the tube's 32
// nodes (4 rings of 8) and 16 panels (2 rows of 8), while 1.6 yields another mesh with four
// densities.
TEST_F(Dispatcher, KindsDefaultsAndGenerators) {
  struct Case {
    double kind;
    // The dispatcher writes its defaults into the caller's array, so both states are listed. An
    // entry of zero or less is replaced where the kind has a default and a positive one is kept:
    // for kind 3, {-3, 5, 0, 7} comes back as {2, 5, 1, 7}.
    std::vector<std::int32_t> mesh_in, mesh_out;
    int nodes, panels;
    std::string missing;  // the generator reported as not available, or its error line
  };
  const Case cases[] = {
      {1.4, {0, 0, 0, 0, 0}, {2, 8, 0, 0, 0}, 32, 16, ""},
      {1.0, {-1, 12, 0, 0, 0}, {2, 12, 0, 0, 0}, 48, 24, ""},
      {5.0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 0, 0, ""},
      {7.0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 0, 0, ""},
      {99.0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 0, 0, ""},
      {0.0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 0, 0, ""},
      {8.0, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, 2, 1, ""},
      {8.0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 3, 2, ""},  // no default for a line
      {10.0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 72, 64, ""},
      {11.0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 56, 48, ""},
      {12.0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 8, 6, ""},
      {25.0, {0, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, 3, 1, ""},
      {100.0, {0, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, 24, 6, ""},
      {1.6, {0, 0, 0, 0, 0}, {2, 1, 2, 2, 0}, 24, 10, ""},
      {6.0, {0, 0, 0, 0, 0}, {2, 1, 1, 0, 0}, 12, 4, ""},
      {3.0, {-3, 5, 0, 7, 0}, {2, 5, 1, 7, 0}, 80, 36, ""},
      {4.0, {0, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, 0, 0, ""},
      {9.0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 16, 0, ""},
      {13.0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 0, 0, "*** ERROR IN B O X  ***"},
      {14.0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 0, 0, "*** ERROR IN B O X  ***"},
      {15.0, {0, 0, 0, 0, 0}, {2, 16, 0, 0, 0}, 34, 48, ""},
      {16.0, {0, 0, 0, 0, 0}, {2, 16, 0, 0, 0}, 30, 32, ""},
      {150.0, {0, 0, 0, 0, 0}, {2, 16, 0, 0, 0}, 8, 6, ""},
      {151.0, {0, -2, 0, 0, 0}, {2, 16, 0, 0, 0}, 8, 6, ""},
      {152.0, {5, 5, 0, 0, 0}, {5, 5, 0, 0, 0}, 8, 6, ""},
      {20.0, {0, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, 4, 1, ""},
      {21.0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 0, 0, ""},
      {28.0, {0, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, 4, 1, ""},
      {480.0, {0, 0, 0, 0, 0}, {2, 8, 0, 0, 0}, 24, 16, ""},
      {181.0, {0, 0, 0, 0, 0}, {3, 8, 0, 0, 0}, 64, 40, ""},
  };
  for (const Case& c : cases) {
    SurfaceMeshArrays m;
    std::vector<double> section(40, 0.0);
    section[0] = c.kind;
    section[1] = section[2] = 1.0;
    // A copy, because the call may overwrite the densities and the table is const.
    std::vector<std::int32_t> mesh = c.mesh_in;
    int ierr = 0;
    // The local system with an origin, as the vessel templates read it.
    const double system[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    m.move(3, kCorners, section.data(), system, mesh.data(), kUnitTerminalOut, ierr);
    EXPECT_EQ(mesh, c.mesh_out) << c.kind;
    EXPECT_EQ(m.nodes(), c.nodes) << c.kind;
    EXPECT_EQ(m.panels(), c.panels) << c.kind;
    for (int n = 1; n <= m.nodes(); ++n) EXPECT_EQ(m.mastel[n - 1], 3);
    // Taken once in every pass, since it returns only what was printed since the last call;
    // otherwise the lines of a failing row would turn up in the next row's text.
    const std::string out = printed();
    if (c.missing.empty()) {
      EXPECT_EQ(ierr, 0) << c.kind;
      EXPECT_EQ(out, "") << c.kind;
    } else {
      EXPECT_EQ(ierr, -1) << c.kind;
      const std::string line = c.missing.starts_with("***")
                                   ? c.missing
                                   : c.missing + " is not available in this build";
      EXPECT_NE(out.find(line), std::string::npos) << c.kind << "\n" << out;
      // The generator reports first and the dispatcher adds its own line after it, hence a search
      // for the one and a check of the ending for the other.
      EXPECT_TRUE(out.ends_with("*** ERROR IN MOVEX1 ***\n")) << c.kind << "\n" << out;
    }
  }
}

// Both calls share one set of arrays and counters. The first member gives 4 rings of 8 points and
// 16 panels; the second, with one segment of two rings, adds 16 nodes and 8 panels.
TEST_F(Dispatcher, MembersContinueTheNumbering) {
  SurfaceMeshArrays m;
  std::vector<double> section(40, 0.0);
  section[0] = 1.0;
  section[1] = section[2] = 0.5;
  std::int32_t first[5] = {0, 0, 0, 0, 0};
  std::int32_t second[5] = {1, 8, 0, 0, 0};
  int ierr = 0;
  m.move(1, kCorners, section.data(), kMeshIdentity, first, kUnitTerminalOut, ierr);
  // Six reals are two corners, so this member runs from (10, 2, 0) to (0, 2, 0).
  m.move(2, kCorners + 6, section.data(), kMeshIdentity, second, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  ASSERT_EQ(m.nodes(), 32 + 16);
  ASSERT_EQ(m.panels(), 16 + 8);
  // Entry p is the 1-based place just after panel p's nodes, which is also where panel p + 1
  // starts. With four nodes a panel, it is 5 after the first and 97 after the last.
  for (int p = 1; p <= 24; ++p) EXPECT_EQ(m.mpnpcx[p], 4 * p + 1);
  EXPECT_EQ(m.mpnpcx[25], 0);  // one entry more than panels, no further
  EXPECT_EQ(m.panel(17), (std::vector<int>{33, 34, 42, 41}));
  // The last panel of the row closes the ring: after node 40 comes 33 again, not 41, and likewise
  // 41 follows 48 on the second ring.
  EXPECT_EQ(m.panel(24), (std::vector<int>{40, 33, 41, 48}));
  for (int n = 1; n <= 48; ++n) EXPECT_EQ(m.mastel[n - 1], n <= 32 ? 1 : 2);
  EXPECT_EQ(m.xyz(33)[0], 10.0);  // the second member starts at corner 3
  EXPECT_EQ(m.xyz(33)[1], 2.5);  // its first point at radius 0.5 along local y
}

// The shell module's work store of one member: 8 shell elements (4 quads,
// 4 triangles) on 10 nodes, then 2 super elements and 2 super nodes.
class SuperElementStore {
 public:
  // Without "TCOLOC" the store is complete but for that one array, which lets a test make the copy
  // fail.
  explicit SuperElementStore(bool with_tcoloc = true) : w_(20000) {
    w_.put("NEL", 10);
    w_.put("NNP", 12);
    w_.put("NNPSUP", 2);
    w_.put("NELSUP", 2);
    // The node lists lie end to end in mnpc and mp holds their 1-based starts: 1, 5, 9, 13, 17
    // over the quads, 20, 23, 26, 29 over the triangles, then 30 and 31 for the super elements.
    // The last value is one past the 30 entries, so every element's length is the difference of
    // two neighbours.
    std::vector<std::int32_t> mnpc, mp = {1};
    for (int e = 1; e <= 4; ++e) mnpc.insert(mnpc.end(), {e, e + 1, e + 6, e + 5});
    for (int k = 1; k <= 4; ++k) mnpc.insert(mnpc.end(), {k, k + 1, k + 6});
    mnpc.insert(mnpc.end(), {11, 12});
    for (int e = 1; e <= 4; ++e) mp.push_back(mp.back() + 4);
    for (int e = 1; e <= 4; ++e) mp.push_back(mp.back() + 3);
    mp.push_back(mp.back() + 1);
    mp.push_back(mp.back() + 1);
    w_.book("MNPC", mnpc);
    w_.book("MPMNPC", mp);
    std::vector<double> xyz, loc;
    // The three components differ at every node, so exchanged axes would show in the results.
    for (int n = 1; n <= 12; ++n) {
      xyz.insert(xyz.end(), {1.0 * n, 2.0 * n, 3.0 * n});
      loc.insert(loc.end(), {0.1 * n, 0.2 * n, 0.3 * n});
    }
    w_.book("TCOORD", xyz);
    if (with_tcoloc) w_.book("TCOLOC", loc);
    // Rows local x = global y, local y = -global x, local z = global z;
    // origin (10, 20, 30): global = (-ly, lx, lz) + origin.
    w_.book("TRANS0", std::vector<double>{0, -1, 0, 1, 0, 0, 0, 0, 1, 10, 20, 30});
  }
  // The pointer leads into w_, so this object must outlive the calls that use it.
  double* store() { return w_.rw(); }

 private:
  NamedWorkArray w_;
};

TEST_F(Dispatcher, SuperElementMemberGetsItsShellMesh) {
  SuperElementStore se;
  const std::int32_t ids[2] = {5, 77};
  // The pointers go by position in ids. Member 5's entry lies far beyond the 20000 the store was
  // made with, so only the right pairing finds the arrays.
  const std::int32_t ptr[2] = {900000, 1};  // member 77's store starts at real 1
  SurfaceMeshArrays m;
  std::vector<double> section(40, 0.0);
  section[0] = 1.0;  // a tube, were it not listed
  section[1] = section[2] = 1.0;
  std::int32_t cone[5] = {0, 0, 0, 0, 0};
  int ierr = 0;
  // Member 4 is not in ids, so its kind code decides and it becomes a tube. Its 32 nodes and 16
  // panels give the shell copy after it a numbering offset to respect.
  MOVEX1(4, m.nnode, m.npanel, kCorners, section.data(), kMeshIdentity, m.mnpcex.data(),
         m.mpnpcx.data(), m.expcoo.data(), m.mastel.data(), m.eta.data(), m.yzloc.data(),
         m.vrtxpr.data(), 1, cone, se.store(), ids, 2, ptr, kUnitTerminalOut, ierr);
  ASSERT_EQ(m.nodes(), 32);
  std::int32_t mesh[5] = {0, 0, 0, 0, 0};
  // The same section record is passed again, but a listed member takes its mesh from the store; a
  // second tube would have brought the nodes to 64.
  MOVEX1(77, m.nnode, m.npanel, kCorners, section.data(), kMeshIdentity, m.mnpcex.data(),
         m.mpnpcx.data(), m.expcoo.data(), m.mastel.data(), m.eta.data(), m.yzloc.data(),
         m.vrtxpr.data(), 1, mesh, se.store(), ids, 2, ptr, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
  // Of the 12 nodes and 10 elements in the store, the 2 super nodes and 2 super elements are left
  // out.
  ASSERT_EQ(m.nodes(), 32 + 10);
  ASSERT_EQ(m.panels(), 16 + 8);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(mesh[k], 0);  // not touched
  // Shell element 1 has nodes 1, 2, 7, 6, each raised by the 32 already present.
  EXPECT_EQ(m.panel(17), (std::vector<int>{33, 34, 39, 38}));
  EXPECT_EQ(m.panel(21), (std::vector<int>{33, 34, 39}));
  EXPECT_EQ(m.panel(24), (std::vector<int>{36, 37, 42}));
  EXPECT_EQ(m.mpnpcx[24], 16 * 4 + 4 * 4 + 4 * 3 + 1);
  for (int n = 1; n <= 10; ++n) {
    const int g = 32 + n;
    EXPECT_EQ(m.mastel[g - 1], 77);
    EXPECT_EQ(m.prop(g), 3.0);
    // Node 1 is (1, 2, 3) locally and lands at (-2 + 10, 1 + 20, 3 + 30) = (8, 21, 33).
    EXPECT_NEAR(m.xyz(g)[0], -2.0 * n + 10, 1e-12);
    EXPECT_NEAR(m.xyz(g)[1], 1.0 * n + 20, 1e-12);
    EXPECT_NEAR(m.xyz(g)[2], 3.0 * n + 30, 1e-12);
    // The "TCOLOC" triple is split: its first value becomes the tag, the other two the local y and
    // z.
    EXPECT_NEAR(m.tag(g), 0.1 * n, 1e-12);
    EXPECT_NEAR(m.yzloc[2 * (g - 1)], 0.2 * n, 1e-12);
    EXPECT_NEAR(m.yzloc[2 * (g - 1) + 1], 0.3 * n, 1e-12);
  }
  // Node 32, the last of the tube, still belongs to member 4.
  EXPECT_EQ(m.mastel[31], 4);

  // A store without "TCOLOC" fails the copy and the dispatcher.
  SuperElementStore broken(false);
  SurfaceMeshArrays b;
  ierr = 0;
  MOVEX1(77, b.nnode, b.npanel, kCorners, section.data(), kMeshIdentity, b.mnpcex.data(),
         b.mpnpcx.data(), b.expcoo.data(), b.mastel.data(), b.eta.data(), b.yzloc.data(),
         b.vrtxpr.data(), 1, mesh, broken.store(), ids, 2, ptr, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  // The failed copy leaves the node count at zero.
  EXPECT_EQ(b.nodes(), 0);
  const std::string out = printed();
  EXPECT_TRUE(out.ends_with("*** ERROR IN MOVKMB  ***\n*** ERROR IN MOVEX1 ***\n")) << out;
}

}  // namespace
}  // namespace zanto
