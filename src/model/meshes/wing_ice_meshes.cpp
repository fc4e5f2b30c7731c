// Wing and ice surfaces: a 16-point profile swept along a member, and an
// upright closed cylinder.
#include <cmath>
#include <cstddef>
#include <string_view>

#include "base/views.h"
#include "model/meshes/panel_subdivision.h"
#include "model/meshes/surface_mesh.h"
#include "model/meshes/template_and_wing_meshes.h"

namespace zanto {

namespace {

constexpr int kProfilePoints = 16;
constexpr double kWingDegree = 0.017453277777777776;
constexpr double kIceTwoPi = 6.28318;
constexpr int kIceRingLimit = 99;

// The wing profile of chord c and thickness t: (x_k, y_k), k = 1 .. 16.
void wing_profile(double c, double t, double* px, double* py) {
  const double k0 = sp(0.2) * t;
  const double fx[kProfilePoints] = {sp(-0.5), sp(-0.25), 0.0,      sp(0.25), sp(0.38), sp(0.44),
                                     sp(0.49), sp(0.5),   sp(0.49), sp(0.45), sp(0.4),  sp(0.25),
                                     sp(0.1),  0.0,       sp(-0.16), sp(-0.33)};
  const double y[kProfilePoints] = {-(k0 + sp(0.3) * t), 0.0,
                                    sp(0.5) * t - k0,    sp(0.7) * t - k0,
                                    sp(0.6) * t - k0,    sp(0.5) * t - k0,
                                    0.0,                 -k0,
                                    -(k0 + sp(0.15) * t), -(k0 + sp(0.21) * t),
                                    -(k0 + sp(0.26) * t), -(k0 + sp(0.12) * t),
                                    -(k0 + sp(0.08) * t), -(k0 + sp(0.04) * t),
                                    -(k0 + sp(0.04) * t), -2.0 * k0};
  for (int k = 0; k < kProfilePoints; ++k) {
    px[k] = fx[k] * c;
    py[k] = y[k];
  }
}

double wing_length(const double* x) {
  const double dx = x[3] - x[0], dy = x[4] - x[1], dz = x[5] - x[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The sweep of both wings: `twisted` false for Wing_1 (record entries 4
// chord, 5 thickness ratio, 6 property, 8 pivot offset), true for Wing_2
// (4 chord at end 1, 5 chord growth, 6 thickness ratio, 7 property, 8
// twist in degrees per length, 10 pivot offset).
void wing_sweep(bool twisted, int member, int& nnode, int& npanel, const double* x,
                const double* p, const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx,
                double* expcoo, std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr,
                int ld, const std::int32_t* mesh, int lpu, int& ierr) {
  const double c0 = p[3];
  const double thick = c0 * (twisted ? p[5] : p[4]);
  const double prop = twisted ? p[6] : p[5];
  const double len = wing_length(x);
  double px[kProfilePoints], py[kProfilePoints];
  wing_profile(c0, thick, px, py);
  const int n1 = mesh[0];
  const int first = nnode;
  for (int s = 1; s <= n1 + 1; ++s) {
    const double q = n1 > 0 ? static_cast<double>(s - 1) / n1 : 0.0;
    double centre[3];
    for (int c = 0; c < 3; ++c) centre[c] = x[c] + q * (x[3 + c] - x[c]);
    double chord = c0, pivot = c0 / 2.0 - p[7], cs = 1.0, sn = 0.0;
    if (twisted) {
      chord = c0 + q * p[4] * len;
      pivot = chord / 2.0 - p[9];
      const double theta = -q * p[7] * len * kWingDegree;
      cs = std::cos(theta);
      sn = std::sin(theta);
    }
    const double f = twisted ? chord / c0 : 1.0;
    for (int k = 0; k < kProfilePoints; ++k) {
      const double u = f * px[k] - pivot, v = f * py[k];
      const double y = u * cs + v * sn, z = v * cs - u * sn;
      double g[3];
      surface_mesh_section_point(t, centre, y, z, g);
      vrtxpr[static_cast<std::ptrdiff_t>(nnode - 1) * ld] = prop;
      surface_mesh_add_node(nnode, expcoo, mastel, eta, yzloc, member, g, q, y, z);
    }
  }
  const int first_panel = npanel;
  surface_mesh_ring_panels(npanel, mnpcex, mpnpcx, first, n1 + 1, kProfilePoints, false);
  for (int panel = first_panel; panel < first_panel + n1 * kProfilePoints; ++panel) {
    int st = 0;
    Q4MSH1(panel, npanel, nnode, mesh[1], 1, mnpcex, mpnpcx, expcoo, mastel, eta, yzloc, vrtxpr,
           ld, lpu, st);
    if (st != 0) {
      --ierr;
      surface_mesh_store_max_nodes(lpu, twisted ? "*** ERROR IN Wing_2         ***"
                                                : "*** ERROR IN Wing_1         ***");
      return;
    }
  }
}

void wing_ice_fail(int lpu, int& ierr) {
  --ierr;
  surface_mesh_store_max_nodes(lpu, "*** ERROR IN Cone_IP        ***");
}

}  // namespace

void Wing_1(int member, int& nnode, int& npanel, const double* x, const double* section,
            const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
            std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
            std::int32_t* mesh, int lpu, int& ierr) {
  wing_sweep(false, member, nnode, npanel, x, section, t, mnpcex, mpnpcx, expcoo, mastel, eta,
             yzloc, vrtxpr, ld, mesh, lpu, ierr);
}

void Wing_2(int member, int& nnode, int& npanel, const double* x, const double* section,
            const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
            std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
            std::int32_t* mesh, int lpu, int& ierr) {
  wing_sweep(true, member, nnode, npanel, x, section, t, mnpcex, mpnpcx, expcoo, mastel, eta,
             yzloc, vrtxpr, ld, mesh, lpu, ierr);
}

void Wing_Surf(int member, int& nnode, int& npanel, const double* x, const double* section,
               const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
               std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
               std::int32_t* mesh, int lpu, int& ierr) {
  const int variant = nint(section[2]);
  if (variant != 1 && variant != 2) return;
  int st = 0;
  (variant == 1 ? Wing_1 : Wing_2)(member, nnode, npanel, x, section, t, mnpcex, mpnpcx, expcoo,
                                   mastel, eta, yzloc, vrtxpr, ld, mesh, lpu, st);
  if (st != 0) wing_ice_fail(lpu, ierr);
}

void Ice_Cyl(int member, int& nnode, int& npanel, const double* x, const double* section,
             const double*, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
             std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
             std::int32_t* mesh, int, int& ierr) {
  const int n2 = mesh[1];
  // A ring holds at most 99 nodes.
  if (n2 > kIceRingLimit || n2 < 1) {
    --ierr;
    return;
  }
  const double r = section[2] / 2.0, h = section[3];
  const int first = nnode;
  for (const double level : {x[2] - h / 2.0, x[2] + h / 2.0}) {
    for (int j = 1; j <= n2; ++j) {
      const double phi = (j - 1) * kIceTwoPi / n2;
      const double c = r * std::cos(phi), s = r * std::sin(phi);
      const double g[3] = {x[0] + c, x[1] + s, level};
      vrtxpr[static_cast<std::ptrdiff_t>(nnode - 1) * ld] = h;
      surface_mesh_add_node(nnode, expcoo, mastel, eta, yzloc, member, g, 1.0, c, s);
    }
  }
  surface_mesh_ring_panels(npanel, mnpcex, mpnpcx, first, 2, n2, false);
  const int low = nnode;
  for (const double level : {x[2] - h / 2.0, x[2] + h / 2.0}) {
    const double g[3] = {x[0], x[1], level};
    vrtxpr[static_cast<std::ptrdiff_t>(nnode - 1) * ld] = h;
    surface_mesh_add_node(nnode, expcoo, mastel, eta, yzloc, member, g, 1.0, 0.0, 0.0);
  }
  // The end caps face outward: the lower one downward, the upper upward.
  for (int j = 1; j <= n2; ++j) {
    const int j1 = j == n2 ? 1 : j + 1;
    surface_mesh_add_panel(npanel, mnpcex, mpnpcx, {first + j1 - 1, first + j - 1, low});
  }
  for (int j = 1; j <= n2; ++j) {
    const int j1 = j == n2 ? 1 : j + 1;
    surface_mesh_add_panel(npanel, mnpcex, mpnpcx,
                           {first + n2 + j - 1, first + n2 + j1 - 1, low + 1});
  }
}

void Ice_Surf(int member, int& nnode, int& npanel, const double* x, const double* section,
              const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
              std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
              std::int32_t* mesh, int lpu, int& ierr) {
  if (nint(section[1]) != 1) return;
  int st = 0;
  Ice_Cyl(member, nnode, npanel, x, section, t, mnpcex, mpnpcx, expcoo, mastel, eta, yzloc,
          vrtxpr, ld, mesh, lpu, st);
  if (st != 0) wing_ice_fail(lpu, ierr);
}

}  // namespace zanto
