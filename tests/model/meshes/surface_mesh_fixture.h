// Test support for the surface meshes: a caller-owned mesh of generous size,
// the nodes and panels read back, and the closed-surface checks (summed
// area vector, enclosed volume) computed from the node order.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/meshes/surface_mesh_dispatcher.h"

namespace zanto {

using MeshVec = std::array<double, 3>;

inline MeshVec mesh_sub(const MeshVec& a, const MeshVec& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
inline MeshVec mesh_cross(const MeshVec& a, const MeshVec& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline double mesh_dot(const MeshVec& a, const MeshVec& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

struct SurfaceMeshArrays {
  explicit SurfaceMeshArrays(int nodes = 12000, int panels = 12000, int ld_ = 1)
      : ld(ld_),
        mnpcex(static_cast<std::size_t>(4 * panels), 0),
        mpnpcx(static_cast<std::size_t>(panels + 1), 0),
        expcoo(static_cast<std::size_t>(3 * nodes), 0.0),
        mastel(static_cast<std::size_t>(nodes), 0),
        eta(static_cast<std::size_t>(nodes), 0.0),
        yzloc(static_cast<std::size_t>(2 * nodes), 0.0),
        vrtxpr(static_cast<std::size_t>(ld_ * nodes), -7.0) {
    mpnpcx[0] = 1;
  }

  int ld;
  int nnode = 1;
  int npanel = 1;
  std::vector<std::int32_t> mnpcex, mpnpcx;
  std::vector<double> expcoo;
  std::vector<std::int32_t> mastel;
  std::vector<double> eta, yzloc, vrtxpr;

  int nodes() const { return nnode - 1; }
  int panels() const { return npanel - 1; }
  MeshVec xyz(int n) const {
    return {expcoo[3 * (n - 1)], expcoo[3 * (n - 1) + 1], expcoo[3 * (n - 1) + 2]};
  }
  double tag(int n) const { return eta[n - 1]; }
  double prop(int n) const { return vrtxpr[static_cast<std::size_t>(ld) * (n - 1)]; }
  std::vector<int> panel(int p) const {
    return std::vector<int>(mnpcex.begin() + (mpnpcx[p - 1] - 1), mnpcex.begin() + (mpnpcx[p] - 1));
  }

  // Calls a generator with the common call context.
  template <class G>
  void call(G generator, int member, const double* x, const double* section, const double* t,
            std::int32_t* mesh, int lpu, int& ierr) {
    generator(member, nnode, npanel, x, section, t, mnpcex.data(), mpnpcx.data(), expcoo.data(),
              mastel.data(), eta.data(), yzloc.data(), vrtxpr.data(), ld, mesh, lpu, ierr);
  }
  // The dispatcher with an empty super-element list.
  void move(int member, const double* x, const double* section, const double* t,
            std::int32_t* mesh, int lpu, int& ierr) {
    MOVEX1(member, nnode, npanel, x, section, t, mnpcex.data(), mpnpcx.data(), expcoo.data(),
           mastel.data(), eta.data(), yzloc.data(), vrtxpr.data(), ld, mesh, nullptr, nullptr, 0,
           nullptr, lpu, ierr);
  }

  // Area vector of panel p (fan triangulation from its first node).
  MeshVec area_vector(int p) const {
    const std::vector<int> nd = panel(p);
    MeshVec s{0, 0, 0};
    for (std::size_t i = 1; i + 1 < nd.size(); ++i) {
      const MeshVec c = mesh_cross(mesh_sub(xyz(nd[i]), xyz(nd[0])), mesh_sub(xyz(nd[i + 1]), xyz(nd[0])));
      for (int j = 0; j < 3; ++j) s[j] += c[j] / 2.0;
    }
    return s;
  }
  // Sums over panels from..to of the area vector, and of the enclosed
  // volume by the divergence theorem (positive for outward normals).
  MeshVec total_area_vector(int from, int to) const {
    MeshVec s{0, 0, 0};
    for (int p = from; p <= to; ++p) {
      const MeshVec a = area_vector(p);
      for (int j = 0; j < 3; ++j) s[j] += a[j];
    }
    return s;
  }
  double volume(int from, int to) const {
    double v = 0.0;
    for (int p = from; p <= to; ++p) {
      const std::vector<int> nd = panel(p);
      for (std::size_t i = 1; i + 1 < nd.size(); ++i)
        v += mesh_dot(xyz(nd[0]), mesh_cross(xyz(nd[i]), xyz(nd[i + 1]))) / 6.0;
    }
    return v;
  }
  double area(int p) const {
    const MeshVec a = area_vector(p);
    return std::sqrt(mesh_dot(a, a));
  }
};

// The identity as a member's local system (local axes = global axes).
inline constexpr double kMeshIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

}  // namespace zanto
