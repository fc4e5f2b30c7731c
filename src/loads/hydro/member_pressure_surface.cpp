// Panel surface of a beam member for the pressure methods of buoyancy.
#include "loads/hydro/member_pressure_surface.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/views.h"
#include "model/meshes/member_section_record.h"
#include "model/meshes/surface_mesh.h"
#include "model/meshes/surface_mesh_dispatcher.h"
#include "model/node_merging.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kSurfSectionLen = 200;  // section record: the generators read up to entry ~30
constexpr int kSurfMember = 1;        // member id of the generated nodes
// Nodes closer than this are one node in the dumped structure file (the
// tube generator repeats the ring where its two segments meet).
constexpr double kSurfMergeTol = 0.001;

void surf_fail(int lpu, int& ierr) {
  unit_write_line(lpu, "*** ERROR IN WavPres_MkSurf ***");
  ierr = -1;
}

// Local x axis of the member (row 1 of the column-major transformation).
void surf_axis(const double* T, double* ex) {
  ex[0] = T[0];
  ex[1] = T[3];
  ex[2] = T[6];
}

// The ring of an end cap: pipes the nodes of the end ring in their order
// (ascending at end 1, descending at end 2); boxes the distinct section
// points at the end ordered by polar angle so that the cap faces outward.
std::vector<std::int32_t> surf_cap_ring(int nnode, const double* xi, const double* yz, bool end1,
                                        int geotype) {
  std::vector<std::int32_t> ring;
  for (int n = 1; n <= nnode; ++n) {
    const bool at_end = end1 ? xi[n - 1] < 0.001 : xi[n - 1] > 0.999;
    if (!at_end) continue;
    if (geotype == 3) {
      bool seen = false;
      for (std::int32_t m : ring)
        if (std::fabs(yz[2 * (m - 1)] - yz[2 * (n - 1)]) +
                std::fabs(yz[2 * (m - 1) + 1] - yz[2 * (n - 1) + 1]) <
            1e-6)
          seen = true;
      if (seen) continue;
    }
    ring.push_back(n);
  }
  if (geotype == 3) {
    // Angle from local y towards local z, the sense of the pipe rings.
    const auto angle = [&](std::int32_t n) {
      return std::atan2(yz[2 * (n - 1) + 1], yz[2 * (n - 1)]);
    };
    std::stable_sort(ring.begin(), ring.end(),
                     [&](std::int32_t a, std::int32_t b) { return angle(a) < angle(b); });
  }
  if (!end1) std::reverse(ring.begin(), ring.end());
  return ring;
}

}  // namespace

void EndCap_Mesh(int& nnode, const std::int32_t* ring, int m, int nrings, int& npanel,
                 std::int32_t* list, std::int32_t* ptr, double* xyz, int, int& ierr) {
  if (m < 3 || nnode < 1) {
    ierr = -1;
    return;
  }
  const int centre = nnode;
  const double* pc = xyz + 3 * (centre - 1);
  const int r = std::max(nrings, 1);
  // Ring k (0 the given one) as node numbers.
  std::vector<std::int32_t> outer(ring, ring + m);
  int next_panel = npanel + 1;
  for (int k = 1; k < r; ++k) {
    const double e = static_cast<double>(k) / r;
    std::vector<std::int32_t> inner(static_cast<std::size_t>(m));
    for (int j = 0; j < m; ++j) {
      const double* p = xyz + 3 * (ring[j] - 1);
      double* q = xyz + 3 * nnode;
      for (int c = 0; c < 3; ++c) q[c] = pc[c] * e + (1.0 - e) * p[c];
      inner[j] = ++nnode;
    }
    for (int j = 0; j < m; ++j) {
      const int j1 = (j + 1) % m;
      surface_mesh_add_panel(next_panel, list, ptr, {inner[j], inner[j1], outer[j1], outer[j]});
    }
    outer = inner;
  }
  for (int j = 0; j < m; ++j)
    surface_mesh_add_panel(next_panel, list, ptr, {centre, outer[(j + 1) % m], outer[j]});
  npanel = next_panel - 1;
}

void WavPres_MkSurf(const double* X, const double* geo, int ld, int geotype, int s, int nAx,
                    int nCirc, int& nnode, int& npanel, std::int32_t* list, std::int32_t* ptr,
                    double* xyz, const double* T, std::int32_t* kinds, double* xi, double* yz,
                    int nrings, int lpu, int& ierr) {
  nnode = 0;
  npanel = 0;
  std::vector<double> section(kSurfSectionLen, 0.0);
  std::int32_t mesh[10] = {};
  const std::int32_t meltyp[1] = {15}, melgeo[1] = {1}, mgetyp[1] = {geotype};
  int st = 0;
  SI_get_CroPar(1, ld, kSurfSectionLen, meltyp, melgeo, mgetyp, mesh, geo, section.data(), lpu,
                st);
  if (st != 0) return surf_fail(lpu, ierr);
  if (nAx >= 1) mesh[0] = nAx;
  if (nCirc >= 1) {
    if (geotype == 3) {
      for (int k = 1; k <= 3; ++k) mesh[k] = nCirc / 4;
    } else {
      mesh[1] = nCirc;
    }
  }
  const int kind = nint(section[0]);
  if (kind == 1) {
    // The tube generator puts at least 8 points on a ring.
    const int around = std::max(mesh[1], 8);
    const double a = 6.28318 / around / 2.0;
    const double scale = std::sqrt(a / (std::cos(a) * std::sin(a)));
    section[1] *= scale;
    section[2] *= scale;
  }
  // The generated surface must fit the arrays with both caps.
  const long long along = std::max(mesh[0], 2) + 3;
  const long long around = 4LL * std::max({mesh[1], mesh[2], mesh[3], 8}) + 8;
  const long long estimate = along * around + 2LL * (1 + std::max(nrings, 1) * around);
  if (estimate > kSurfMaxNodes || estimate > kSurfMaxPanels) return surf_fail(lpu, ierr);
  // Vertex data that some generators write; the pressure surface does not use it.
  static std::vector<double> vrtxpr(kSurfMaxNodes, 0.0);
  int next_node = 1, next_panel = 1;
  ptr[0] = 1;
  MOVEX1(kSurfMember, next_node, next_panel, X, section.data(), T, list, ptr, xyz, kinds, xi, yz,
         vrtxpr.data(), 1, mesh, nullptr, nullptr, 0, nullptr, lpu, st);
  if (st != 0) return surf_fail(lpu, ierr);
  nnode = next_node - 1;
  npanel = next_panel - 1;
  if (nnode < 1) return surf_fail(lpu, ierr);
  for (int end = 1; end <= 2; ++end) {
    const bool wanted = end == 1 ? (s == 1 || s == 3) : (s == 2 || s == 3);
    if (!wanted) continue;
    const std::vector<std::int32_t> ring = surf_cap_ring(nnode, xi, yz, end == 1, geotype);
    if (ring.size() < 3) return surf_fail(lpu, ierr);
    const double tag = end == 1 ? 0.0 : 1.0;
    const int first_new = nnode + 1;
    int next = nnode + 1;
    surface_mesh_add_node(next, xyz, kinds, xi, yz, kSurfMember, X + 3 * (end - 1), tag, 0.0, 0.0);
    nnode = next - 1;
    EndCap_Mesh(nnode, ring.data(), static_cast<int>(ring.size()), nrings, npanel, list, ptr, xyz,
                lpu, st);
    if (st != 0) return surf_fail(lpu, ierr);
    // The inner ring nodes lie in the cap's plane: they belong to its end.
    for (int n = first_new + 1; n <= nnode; ++n) {
      kinds[n - 1] = kSurfMember;
      xi[n - 1] = tag;
      yz[2 * (n - 1)] = 0.0;
      yz[2 * (n - 1) + 1] = 0.0;
    }
  }
}

void Surf_Transfer(int nnode, const double* xi, const double* f, const double* xyz,
                   const double* X, const double* T, int, int geotype, double* v12, int, int&) {
  for (int k = 0; k < 12; ++k) v12[k] = 0.0;
  double ex[3];
  surf_axis(T, ex);
  for (int n = 0; n < nnode; ++n) {
    const double* F = f + 6 * n;
    for (int c = 0; c < 3; ++c) {
      v12[c] += (1.0 - xi[n]) * F[c];
      v12[6 + c] += xi[n] * F[c];
    }
    double r[3];
    for (int c = 0; c < 3; ++c) r[c] = xyz[3 * n + c] - X[c];
    // The axial part of the force and its moment about end 1.
    const double fx = ex[0] * F[0] + ex[1] * F[1] + ex[2] * F[2];
    const double Fa[3] = {fx * ex[0], fx * ex[1], fx * ex[2]};
    v12[3] += r[1] * Fa[2] - r[2] * Fa[1];
    v12[4] += r[2] * Fa[0] - r[0] * Fa[2];
    v12[5] += r[0] * Fa[1] - r[1] * Fa[0];
    if (geotype == 3) {
      // Torsion about the member axis: the axial component of r x F.
      const double m[3] = {r[1] * F[2] - r[2] * F[1], r[2] * F[0] - r[0] * F[2],
                           r[0] * F[1] - r[1] * F[0]};
      const double mt = ex[0] * m[0] + ex[1] * m[1] + ex[2] * m[2];
      for (int c = 0; c < 3; ++c) v12[3 + c] += mt * ex[c];
    }
  }
}

void Surf_Dump(int npanel, int nnode, double* xyz, std::int32_t* list, std::int32_t* ptr,
               int unit, int lpu, int& ierr) {
  std::vector<std::int32_t> ext(static_cast<std::size_t>(std::max(nnode, 1)));
  std::vector<std::int32_t> newnum(ext.size()), map(ext.size());
  for (int n = 0; n < nnode; ++n) ext[n] = n + 1;
  int st = 0;
  MOD_0039(npanel, nnode, kSurfMergeTol, xyz, list, ptr, ext.data(), newnum.data(), map.data(),
           lpu, st);
  if (st != 0) {
    ierr = -1;
    return;
  }
  const char* head[] = {"' -------------  Pressure surface of a member  --------------",
                        "'",
                        " PlThick   1    0.100 ",
                        " PlThick   2    0.200 ",
                        " Misoiep   1    210000e6  0.3  355e10     0",
                        " Misoiep   2    210000e6  0.3  400e10     0",
                        " Gravity   1    0      0       -9.81",
                        "'",
                        "' -------------  Nodes and panels  --------------"};
  for (const char* line : head) unit_write_line(unit, line);
  for (int n = 0; n < nnode; ++n) {
    std::string line = " NODE    " + edit_i(n + 1, 8);
    for (int c = 0; c < 3; ++c) line += edit_e(xyz[3 * n + c], 16, 7);
    line += edit_i(0, 6);
    unit_write_line(unit, line);
  }
  for (int p = 0; p < npanel; ++p) {
    const int count = ptr[p + 1] - ptr[p];
    const bool quad = count == 4;
    if (count != 3 && count != 4) continue;
    std::string line = quad ? " QUADSHEL" : " TRISHELL";
    line += edit_i(p + 1, 8);
    for (int k = 0; k < count; ++k) line += edit_i(list[ptr[p] - 1 + k], 8);
    line += edit_i(quad ? 1 : 2, 5) + edit_i(quad ? 1 : 2, 5);
    unit_write_line(unit, line);
  }
  unit_write_line(unit, "' -------------  e o f --------------");
}

}  // namespace zanto
