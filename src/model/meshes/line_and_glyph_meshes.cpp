// Line models, body glyphs and element surfaces.
#include "model/meshes/line_and_glyph_meshes.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "base/views.h"
#include "model/meshes/surface_mesh.h"

namespace zanto {

namespace {

constexpr double kGlyphTwoPi = 6.28318;

void glyph_clear_vrtxpr(double* vrtxpr, int ld, int node) {
  for (int k = 0; k < ld; ++k) vrtxpr[static_cast<std::ptrdiff_t>(node - 1) * ld + k] = 0.0;
}

}  // namespace

void PackTag3(double& r, int& i1, int& i2, int& i3, int mode, int /*lpu*/, int& /*ierr*/) {
  if (mode == 1) {
    r = i1 + (1000.0 * i2 + i3) / 1000000.0;
  } else if (mode == 2) {
    i1 = static_cast<int>(r);  // truncated toward zero
    const int packed = nint((r - i1) * 1000000.0);
    i2 = packed / 1000;
    i3 = packed - 1000 * i2;
  }
}

void Line(int member, int& nnode, int& npanel, const double* x, const double* section,
          const double*, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
          std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
          std::int32_t* mesh, int lpu, int& ierr) {
  // A single point (M1 = 0) has no position on the member: it is taken like a
  // non-positive M1 + 1, as three points.
  int n = mesh[0] + 1;
  if (n < 2) n = 3;
  if (n > 2000) {
    --ierr;
    surface_mesh_store_max_nodes(lpu, "*** ERROR IN Line         ***");
    return;
  }
  const bool given = section[21] > 0.001;
  const int first = nnode;
  for (int i = 1; i <= n; ++i) {
    const double s = given ? section[20 + i - 1] : static_cast<double>(i - 1) / (n - 1);
    double p[3];
    for (int c = 0; c < 3; ++c) p[c] = x[c] + s * (x[3 + c] - x[c]);
    int i1 = 0, i2 = 1, i3 = i;
    double tag = 0.0;
    PackTag3(tag, i1, i2, i3, 1, lpu, ierr);
    vrtxpr[static_cast<std::ptrdiff_t>(nnode - 1) * ld] = tag;
    surface_mesh_add_node(nnode, expcoo, mastel, eta, yzloc, member, p, s, 0.0, 0.0);
  }
  for (int i = 1; i < n; ++i)
    surface_mesh_add_panel(npanel, mnpcex, mpnpcx, {first + i - 1, first + i});
}

void Spring_Surf(int member, int& nnode, int& npanel, const double* x, const double*,
                 const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
                 std::int32_t* mastel, double* eta, double* yzloc, double*, int, std::int32_t*,
                 int, int&) {
  constexpr double kAt[9] = {0.0, 0.3, 0.3666, 0.4333, 0.5, 0.5666, 0.6333, 0.7, 1.0};
  constexpr bool kBulge[9] = {false, false, true, false, true, false, true, false, false};
  const double dx = x[3] - x[0], dy = x[4] - x[1], dz = x[5] - x[2];
  const double len = std::sqrt(dx * dx + dy * dy + dz * dz);
  const int first = nnode;
  for (int k = 0; k < 9; ++k) {
    const double r = kBulge[k] ? len / 10.0 : len / 80.0;
    const double centre[3] = {x[0] + kAt[k] * dx, x[1] + kAt[k] * dy, x[2] + kAt[k] * dz};
    for (int m = 1; m <= 8; ++m) {
      const double phi = (m - 1) * (kGlyphTwoPi / 8.0);
      const double y = r * std::cos(phi), z = r * std::sin(phi);
      double p[3];
      surface_mesh_section_point(t, centre, y, z, p);
      surface_mesh_add_node(nnode, expcoo, mastel, eta, yzloc, member, p, kAt[k], y, z);
    }
  }
  surface_mesh_ring_panels(npanel, mnpcex, mpnpcx, first, 9, 8, false);
}

void SPHERE(int member, int& nnode, int& npanel, const double* x, const double* section,
            const double*, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
            std::int32_t* mastel, double* eta, double* yzloc, double*, int, std::int32_t* mesh,
            int lpu, int& ierr) {
  const int nr = mesh[0] + 1 > 1 ? mesh[0] + 1 : 7;
  const int nc = mesh[1] < 8 ? 8 : mesh[1];
  if (static_cast<long long>(nr) * nc > 2000) {
    ierr = -1;
    surface_mesh_too_many_nodes(lpu, " SPHERE", 2000, nr * nc);
    return;
  }
  const double radius = section[1];
  const int first = nnode;
  for (int k = 1; k <= nr; ++k) {
    const double s = static_cast<double>(k - 1) / (nr - 1);
    const double z = x[2] - radius + s * 2.0 * radius;
    const double u = 2.0 * std::fabs(s - 0.5);
    double r = radius * std::sqrt(std::fmax(0.0, 1.0 - u * u));
    if (r < 0.01 * radius) r = 0.01 * radius;
    for (int m = 1; m <= nc; ++m) {
      const double phi = (m - 1) * kGlyphTwoPi / nc;
      const double p[3] = {x[0] + r * std::cos(phi), x[1] + r * std::sin(phi), z};
      surface_mesh_add_node(nnode, expcoo, mastel, eta, yzloc, member, p, x[0] - p[0],
                            x[1] - p[1], x[2] - p[2]);
    }
  }
  surface_mesh_ring_panels(npanel, mnpcex, mpnpcx, first, nr, nc, false);
}

void Pontoon(int member, int& nnode, int& npanel, const double* x, const double* section,
             const double*, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
             std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
             std::int32_t*, int, int&) {
  const int b = nnode - 1;
  for (int level = 0; level < 2; ++level) {
    for (int c = 0; c < 4; ++c) {
      const double p[3] = {x[3 * c], x[3 * c + 1], x[3 * c + 2] - level * section[1]};
      glyph_clear_vrtxpr(vrtxpr, ld, nnode);
      surface_mesh_add_node(nnode, expcoo, mastel, eta, yzloc, member, p, c + 1.0, 0.0, 0.0);
    }
  }
  surface_mesh_add_panel(npanel, mnpcex, mpnpcx, {b + 1, b + 2, b + 3, b + 4});
  surface_mesh_add_panel(npanel, mnpcex, mpnpcx, {b + 1, b + 5, b + 6, b + 2});
  surface_mesh_add_panel(npanel, mnpcex, mpnpcx, {b + 2, b + 6, b + 7, b + 3});
  surface_mesh_add_panel(npanel, mnpcex, mpnpcx, {b + 3, b + 7, b + 8, b + 4});
  surface_mesh_add_panel(npanel, mnpcex, mpnpcx, {b + 4, b + 8, b + 5, b + 1});
  surface_mesh_add_panel(npanel, mnpcex, mpnpcx, {b + 5, b + 8, b + 7, b + 6});
}

void Shell3_Surf(int member, int& nnode, int& npanel, const double* x, const double*,
                 const double*, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
                 std::int32_t* mastel, double* eta, double* yzloc, double*, int,
                 std::int32_t* mesh, int, int&) {
  const int b = nnode - 1;
  for (int c = 0; c < 3; ++c)
    surface_mesh_add_node(nnode, expcoo, mastel, eta, yzloc, member, x + 3 * c, c + 1.0, 0.0,
                          0.0);
  if (mesh[1] == 1) {
    surface_mesh_add_panel(npanel, mnpcex, mpnpcx, {b + 1, b + 2, b + 3});
    return;
  }
  for (int c = 0; c < 3; ++c) {  // edge midpoints 1-2, 2-3, 3-1
    const double* p = x + 3 * c;
    const double* q = x + 3 * ((c + 1) % 3);
    const double mid[3] = {(p[0] + q[0]) / 2.0, (p[1] + q[1]) / 2.0, (p[2] + q[2]) / 2.0};
    surface_mesh_add_node(nnode, expcoo, mastel, eta, yzloc, member, mid, c + 4.0, 0.0, 0.0);
  }
  double g[3];
  for (int j = 0; j < 3; ++j) g[j] = (x[j] + x[3 + j] + x[6 + j]) / 3.0;
  surface_mesh_add_node(nnode, expcoo, mastel, eta, yzloc, member, g, 7.0, 0.0, 0.0);
  surface_mesh_add_panel(npanel, mnpcex, mpnpcx, {b + 1, b + 4, b + 7, b + 6});
  surface_mesh_add_panel(npanel, mnpcex, mpnpcx, {b + 4, b + 2, b + 5, b + 7});
  surface_mesh_add_panel(npanel, mnpcex, mpnpcx, {b + 5, b + 3, b + 6, b + 7});
}

void Solid8_Surf(int member, int& nnode, int& npanel, const double* x, const double*,
                 const double*, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
                 std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
                 std::int32_t*, int, int&) {
  const int b = nnode - 1;
  for (int c = 0; c < 8; ++c) {
    for (int copy = 0; copy < 3; ++copy) {
      glyph_clear_vrtxpr(vrtxpr, ld, nnode);
      surface_mesh_add_node(nnode, expcoo, mastel, eta, yzloc, member, x + 3 * c, c + 1.0, 0.0,
                            0.0);
    }
  }
  // Copy k (1..3) of corner c is node b + 3 (c - 1) + k.
  auto node = [b](int c, int copy) { return b + 3 * (c - 1) + copy; };
  surface_mesh_add_panel(npanel, mnpcex, mpnpcx, {node(5, 3), node(6, 3), node(7, 3), node(8, 3)});
  surface_mesh_add_panel(npanel, mnpcex, mpnpcx, {node(1, 3), node(4, 3), node(3, 3), node(2, 3)});
  constexpr int kSides[4][4] = {{1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 1, 5, 8}};
  for (const auto& f : kSides) {
    surface_mesh_add_panel(npanel, mnpcex, mpnpcx,
                           {node(f[0], 2), node(f[1], 1), node(f[2], 1), node(f[3], 2)});
  }
}

}  // namespace zanto
