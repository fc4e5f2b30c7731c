// The panel surface of a pipe member for the pressure methods of buoyancy:
// radii scaled to the circle's area, one or two outward-facing end caps, a
// hydrostatic field integrated over the closed surface giving rho g V (the
// closed form of buoyancy), the transfer of node forces to the member ends,
// and the dump of the surface as a structure file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "loads/hydro/cylinder_fill.h"
#include "loads/hydro/member_pressure_surface.h"
#include "loads/hydro/panel_pressure.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kSurfLpu = kUnitTerminalOut;

class MemberSurface : public TerminalTest {};

// The surface arrays with their capacities.
struct Surface {
  int nnode = 0, npanel = 0;
  std::vector<std::int32_t> list = std::vector<std::int32_t>(kSurfMaxList);
  std::vector<std::int32_t> ptr = std::vector<std::int32_t>(kSurfMaxPanels + 1);
  std::vector<double> xyz = std::vector<double>(3 * kSurfMaxNodes);
  std::vector<std::int32_t> kinds = std::vector<std::int32_t>(kSurfMaxNodes);
  std::vector<double> xi = std::vector<double>(kSurfMaxNodes);
  std::vector<double> yz = std::vector<double>(2 * kSurfMaxNodes);
  int panels_of(int n) const {
    int k = 0;
    for (int p = 0; p < npanel; ++p) k += ptr[p + 1] - ptr[p] == n;
    return k;
  }
};

// Member transformation (column-major, rows the local axes) of a member
// along ex with local y along ey.
std::vector<double> axes(const double* ex, const double* ey) {
  const double ez[3] = {ex[1] * ey[2] - ex[2] * ey[1], ex[2] * ey[0] - ex[0] * ey[2],
                        ex[0] * ey[1] - ex[1] * ey[0]};
  return {ex[0], ey[0], ez[0], ex[1], ey[1], ez[1], ex[2], ey[2], ez[2]};
}

// Pipe of outer diameter D: geometry row (inner diameter, D, wall).
Surface pipe(const double* X, const std::vector<double>& T, double D, int s, int nax, int ncirc,
             int& ierr) {
  Surface m;
  const double geo[10] = {D - 0.1, D, 0.05, 0, 0, 0, 0, 0, 0, 0};
  WavPres_MkSurf(X, geo, 10, 1, s, nax, ncirc, m.nnode, m.npanel, m.list.data(), m.ptr.data(),
                 m.xyz.data(), T.data(), m.kinds.data(), m.xi.data(), m.yz.data(), 3, kSurfLpu,
                 ierr);
  return m;
}

TEST_F(MemberSurface, PipeRadiiKeepTheCircleArea) {
  // 16 sides: a = pi/16, radius factor sqrt(a / (cos a sin a)) = 1.0130.
  const double X[6] = {0, 0, 0, 10, 0, 0};
  const double ex[3] = {1, 0, 0}, ey[3] = {0, 1, 0};
  int ierr = 0;
  const Surface m = pipe(X, axes(ex, ey), 1.0, 0, 4, 16, ierr);
  ASSERT_EQ(ierr, 0);
  const double a = M_PI / 16.0;
  const double factor = std::sqrt(a / (std::cos(a) * std::sin(a)));
  EXPECT_NEAR(factor, 1.0130, 5e-5);
  ASSERT_GT(m.nnode, 0);
  for (int n = 0; n < m.nnode; ++n) {
    const double r = std::hypot(m.xyz[3 * n + 1], m.xyz[3 * n + 2]);
    EXPECT_NEAR(r, 0.5 * factor, 1e-5) << n;
  }
  // Without a cap there are no triangles and no node on the axis.
  EXPECT_EQ(m.panels_of(3), 0);
}

TEST_F(MemberSurface, MethodTwoHasOneCapMethodFourTwo) {
  // Cap selector 1 (buoyancy method 2): a cap at end 1 only; 3 (method 4)
  // at both ends. Three rings: per cap 16 triangles around the centre and
  // 2 x 16 quadrilaterals.
  const double X[6] = {0, 0, 0, 10, 0, 0};
  const double ex[3] = {1, 0, 0}, ey[3] = {0, 1, 0};
  struct Case {
    int s, caps_end1, caps_end2;
  } cases[] = {{1, 1, 0}, {2, 0, 1}, {3, 1, 1}};
  int ierr = 0;
  const Surface side = pipe(X, axes(ex, ey), 1.0, 0, 4, 16, ierr);
  for (const Case& c : cases) {
    const Surface m = pipe(X, axes(ex, ey), 1.0, c.s, 4, 16, ierr);
    ASSERT_EQ(ierr, 0);
    const int caps = c.caps_end1 + c.caps_end2;
    EXPECT_EQ(m.panels_of(3), 16 * caps) << c.s;
    EXPECT_EQ(m.panels_of(4), side.panels_of(4) + 32 * caps) << c.s;
    EXPECT_EQ(m.nnode, side.nnode + caps * (1 + 2 * 16)) << c.s;
    // Each cap's centre node sits at its end with its relative position.
    int at1 = 0, at2 = 0;
    for (int n = 0; n < m.nnode; ++n) {
      const double y = m.xyz[3 * n + 1], z = m.xyz[3 * n + 2];
      if (std::hypot(y, z) > 1e-12) continue;
      if (m.xyz[3 * n] == 0.0 && m.xi[n] == 0.0) ++at1;
      if (m.xyz[3 * n] == 10.0 && m.xi[n] == 1.0) ++at2;
    }
    EXPECT_EQ(at1, c.caps_end1) << c.s;
    EXPECT_EQ(at2, c.caps_end2) << c.s;
  }
}

// Integrates the pressure p(z) = rho g (d0 - z) (only below d0) over the
// surface and transfers the node forces to the member's ends.
std::vector<double> buoyancy_of(Surface& m, const double* X, const std::vector<double>& T,
                                double rho, double g, double d0, double uniform = 0.0) {
  std::vector<double> p(m.nnode), f(6 * m.nnode, 0.0), v12(12, 0.0);
  for (int n = 0; n < m.nnode; ++n)
    p[n] = uniform != 0.0 ? uniform : std::max(0.0, rho * g * (d0 - m.xyz[3 * n + 2]));
  int ierr = 0;
  PanPres_Int(m.npanel, m.list.data(), m.ptr.data(), m.xyz.data(), p.data(), f.data(), kSurfLpu,
              ierr);
  EXPECT_EQ(ierr, 0);
  Surf_Transfer(m.nnode, m.xi.data(), f.data(), m.xyz.data(), X, T.data(), 3, 1, v12.data(),
                kSurfLpu, ierr);
  EXPECT_EQ(ierr, 0);
  return v12;
}

TEST_F(MemberSurface, MeshBeyondTheSurfaceArraysIsRefused) {
  // 5000 divisions along the member cannot fit the surface arrays: the
  // routine's error line, status -1, nothing generated.
  const double X[6] = {0, 0, 0, 10, 0, 0};
  const double ex[3] = {1, 0, 0}, ey[3] = {0, 1, 0};
  int ierr = 0;
  const Surface m = pipe(X, axes(ex, ey), 1.0, 3, 5000, 16, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(m.nnode, 0);
  EXPECT_NE(printed().find("*** ERROR IN WavPres_MkSurf ***"), std::string::npos);
}

TEST_F(MemberSurface, ClosedSubmergedPipeCarriesItsDisplacedWeight) {
  // A closed pipe (two caps) of D 1, L 10 under still water with its top 5 m
  // down: the surface pressures add up to rho g pi D^2/4 L upward (the
  // polygon keeps the circle's area, and the pressure is linear over every
  // flat panel of a horizontal or vertical member), with no horizontal
  // resultant; a uniform pressure gives no resultant at all. The mesh takes
  // 2 pi as 6.28318 (single precision): agreement to 1e-6.
  const double rho = 1025.0, g = 9.81, D = 1.0, L = 10.0;
  const double weight = rho * g * M_PI * D * D / 4.0 * L;
  struct Case {
    const char* name;
    double X[6];
    double ex[3], ey[3];
  } cases[] = {
      {"horizontal", {0, 0, -6, L, 0, -6}, {1, 0, 0}, {0, 1, 0}},
      {"vertical", {2, 3, -20, 2, 3, -20 + L}, {0, 0, 1}, {1, 0, 0}},
      {"vertical, end 1 on top", {2, 3, -20 + L, 2, 3, -20}, {0, 0, -1}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    int ierr = 0;
    const std::vector<double> T = axes(c.ex, c.ey);
    Surface m = pipe(c.X, T, D, 3, 6, 16, ierr);
    ASSERT_EQ(ierr, 0) << c.name;
    const std::vector<double> v = buoyancy_of(m, c.X, T, rho, g, 0.0);
    EXPECT_NEAR(v[2] + v[8], weight, 1e-6 * weight) << c.name;
    EXPECT_NEAR(v[0] + v[6], 0.0, 1e-9 * weight) << c.name;
    EXPECT_NEAR(v[1] + v[7], 0.0, 1e-9 * weight) << c.name;
    const std::vector<double> u = buoyancy_of(m, c.X, T, rho, g, 0.0, 5000.0);
    for (int k : {0, 1, 2}) EXPECT_NEAR(u[k] + u[6 + k], 0.0, 1e-9 * weight) << c.name;
  }
  // The horizontal member shares it equally between its ends.
  int ierr = 0;
  const double X[6] = {0, 0, -6, L, 0, -6};
  const double ex[3] = {1, 0, 0}, ey[3] = {0, 1, 0};
  Surface m = pipe(X, axes(ex, ey), D, 3, 6, 16, ierr);
  const std::vector<double> v = buoyancy_of(m, X, axes(ex, ey), rho, g, 0.0);
  EXPECT_NEAR(v[2], weight / 2.0, 1e-6 * weight);
  EXPECT_NEAR(v[8], weight / 2.0, 1e-6 * weight);
}

TEST_F(MemberSurface, HalfFilledClosedPipeCarriesItsInternalFluid) {
  // Outer D 1, wall 0.05, L 8, half filled with density 800: the internal
  // pressure against the outer one (sign -1) on the closed surface sums to
  // the weight of the fluid, rho_i g pi (D - 2t)^2 / 4 f L, downward. Upright,
  // half full puts the level on the middle ring of nodes, so every panel
  // sees a linear pressure: exact. Lying, the level is measured from the
  // lowest node of the area-keeping polygon, 0.0065 D below the circle's
  // lowest point: the level sits that much below the axis and the fluid
  // weighs about 1.013 x 0.0065 / (pi / 8) = 1.7 % less.
  const double D = 1.0, t = 0.05, L = 8.0, rho = 800.0, g = 9.81, f = 0.5;
  const double weight = rho * g * M_PI * (D - 2 * t) * (D - 2 * t) / 4.0 * f * L;
  struct Case {
    const char* name;
    double X[6];
    double ex[3], ey[3];
    double share, tol;
  } cases[] = {
      {"vertical", {0, 0, -20, 0, 0, -20 + L}, {0, 0, 1}, {1, 0, 0}, 1.0, 2e-5},
      {"horizontal", {0, 0, -20, L, 0, -20}, {1, 0, 0}, {0, 1, 0}, 1.0 - 0.0168, 2e-3},
  };
  for (const Case& c : cases) {
    int ierr = 0;
    const std::vector<double> T = axes(c.ex, c.ey);
    Surface m = pipe(c.X, T, D, 3, 4, 16, ierr);
    ASSERT_EQ(ierr, 0) << c.name;
    std::vector<double> p(m.nnode, 0.0), fn(6 * m.nnode, 0.0), v(12, 0.0);
    Cyl_FluidPres(c.X, D, t, f, rho, g, m.nnode, m.xyz.data(), p.data(), -1.0, kSurfLpu, ierr);
    PanPres_Int(m.npanel, m.list.data(), m.ptr.data(), m.xyz.data(), p.data(), fn.data(),
                kSurfLpu, ierr);
    Surf_Transfer(m.nnode, m.xi.data(), fn.data(), m.xyz.data(), c.X, T.data(), 3, 1, v.data(),
                  kSurfLpu, ierr);
    ASSERT_EQ(ierr, 0) << c.name;
    EXPECT_NEAR(v[2] + v[8], -c.share * weight, c.tol * weight) << c.name;
    EXPECT_NEAR(v[0] + v[6], 0.0, 1e-9 * weight) << c.name;
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(MemberSurface, TransferSharesByPositionWithAxialMomentsAtEnd1) {
  // Member from the origin along x, length 10; one node at xi 0.25, 0.5 above
  // the axis. An axial force 100 goes 75 / 25 to the ends with the moment
  // r x F = (2.5, 0, 0.5) x (100, 0, 0) = (0, 50, 0) at end 1; a transverse
  // force has no moment; a box also takes the torsion (r_y F_z - r_z F_y).
  const double X[6] = {0, 0, 0, 10, 0, 0};
  const double ex[3] = {1, 0, 0}, ey[3] = {0, 1, 0};
  const std::vector<double> T = axes(ex, ey);
  const double xyz[3] = {2.5, 0.0, 0.5}, xi[1] = {0.25};
  struct Case {
    const char* name;
    double F[3];
    int geotype;
    double v[12];
  } cases[] = {
      {"axial", {100, 0, 0}, 1, {75, 0, 0, 0, 50, 0, 25, 0, 0, 0, 0, 0}},
      {"transverse", {0, 0, -10}, 1, {0, 0, -7.5, 0, 0, 0, 0, 0, -2.5, 0, 0, 0}},
      {"box torsion", {0, 10, 0}, 3, {0, 7.5, 0, -5, 0, 0, 0, 2.5, 0, 0, 0, 0}},
      {"pipe, no torsion", {0, 10, 0}, 1, {0, 7.5, 0, 0, 0, 0, 0, 2.5, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const double f[6] = {c.F[0], c.F[1], c.F[2], 0, 0, 0};
    double v[12];
    int ierr = 0;
    Surf_Transfer(1, xi, f, xyz, X, T.data(), 3, c.geotype, v, kSurfLpu, ierr);
    for (int k = 0; k < 12; ++k) EXPECT_NEAR(v[k], c.v[k], 1e-12) << c.name << " word " << k + 1;
  }
}

TEST_F(MemberSurface, EndCapRingsCoverTheCap) {
  // A unit square ring around its centre (node 5): one ring gives four
  // triangles; two rings add a ring of four nodes halfway in and four
  // quadrilaterals. Either way the panels cover the square's area once and
  // face against the right-hand sense of the ring: the ring turns clockwise
  // seen from +z, so the cap faces +z and a unit pressure pushes it by -1.
  for (int rings : {1, 2}) {
    std::vector<double> xyz = {0, 0, 0, 0, 1, 0, 1, 1, 0, 1, 0, 0, 0.5, 0.5, 0};
    xyz.resize(3 * 20);
    std::vector<std::int32_t> list(64), ptr(20);
    ptr[0] = 1;
    const std::int32_t ring[4] = {1, 2, 3, 4};
    int nnode = 5, npanel = 0, ierr = 0;
    EndCap_Mesh(nnode, ring, 4, rings, npanel, list.data(), ptr.data(), xyz.data(), kSurfLpu,
                ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(nnode, rings == 1 ? 5 : 9);
    EXPECT_EQ(npanel, rings == 1 ? 4 : 8);
    // Unit pressure on every node: the force is the area against the normal.
    std::vector<double> p(nnode, 1.0), f(6 * nnode, 0.0);
    PanPres_Int(npanel, list.data(), ptr.data(), xyz.data(), p.data(), f.data(), kSurfLpu, ierr);
    double fz = 0.0;
    for (int n = 0; n < nnode; ++n) fz += f[6 * n + 2];
    EXPECT_NEAR(fz, -1.0, 1e-12) << rings;
    if (rings == 2) {
      EXPECT_NEAR(xyz[3 * 5], 0.25, 1e-12);  // node 6 halfway from the centre to node 1
    }
  }
}

TEST_F(MemberSurface, DumpWritesAStructureFileOfMergedNodes) {
  // The tube generator repeats the ring where its two halves meet; the dump
  // merges it. Two caps of one ring each (16 triangles each).
  const double X[6] = {0, 0, 0, 4, 0, 0};
  const double ex[3] = {1, 0, 0}, ey[3] = {0, 1, 0};
  Surface m;
  const double geo[10] = {0.9, 1.0, 0.05};
  int ierr = 0;
  WavPres_MkSurf(X, geo, 10, 1, 3, 2, 16, m.nnode, m.npanel, m.list.data(), m.ptr.data(),
                 m.xyz.data(), axes(ex, ey).data(), m.kinds.data(), m.xi.data(), m.yz.data(), 1,
                 kSurfLpu, ierr);
  ASSERT_EQ(ierr, 0);
  // Two segments of two rings each: 4 rings of 16, plus the two centres.
  ASSERT_EQ(m.nnode, 4 * 16 + 2);
  OpenSpec scratch;
  scratch.status = OpenStatus::Scratch;
  const int unit = 89;
  ASSERT_EQ(unit_open(unit, scratch), 0);
  Surf_Dump(m.npanel, m.nnode, m.xyz.data(), m.list.data(), m.ptr.data(), unit, kSurfLpu, ierr);
  ASSERT_EQ(ierr, 0);
  unit_rewind(unit);
  std::string line, last;
  int nodes = 0, quads = 0, tris = 0;
  bool gravity = false;
  while (unit_read_line(unit, line) >= 0) {
    nodes += line.rfind(" NODE", 0) == 0;
    quads += line.rfind(" QUADSHEL", 0) == 0;
    tris += line.rfind(" TRISHELL", 0) == 0;
    gravity = gravity || line == " Gravity   1    0      0       -9.81";
    last = line;
  }
  unit_close(unit);
  EXPECT_EQ(nodes, 3 * 16 + 2);
  EXPECT_EQ(quads, 2 * 16);
  EXPECT_EQ(tris, 2 * 16);
  EXPECT_TRUE(gravity);
  EXPECT_EQ(last, "' -------------  e o f --------------");
  printed();
}

}  // namespace
}  // namespace zanto
