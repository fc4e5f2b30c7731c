// Test support for the symbolic steps of the sparse solver: a model as the
// set-up hands it over (element-vertex lists and the number of equations of
// each vertex), and MSPAR, MSICA and the arrays of the ordering, tree and
// row-structure steps, each exactly as long as the set-up promises so that
// any overrun shows under the sanitizer.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

#include "linalg/sparse_ordering.h"
#include "linalg/sparse_tree.h"

namespace zanto {

using SparseElements = std::vector<std::vector<std::int32_t>>;

// Element-vertex lists and the number of equations of each vertex; DOF d is
// the d-th equation of the vertex list.
struct SparseModel {
  std::int32_t nv = 0;
  SparseElements els;
  std::vector<std::int32_t> weight;  // per vertex (index 0 unused)
};

// A model whose vertices have one equation each.
inline SparseModel sparse_unit_weights(std::int32_t nv, SparseElements els) {
  return {nv, std::move(els), std::vector<std::int32_t>(nv + 1, 1)};
}

// A plane grid of NX x NY vertices, numbered row by row from 1: beams along
// both directions, or four-vertex shells over the bays.
inline SparseElements sparse_grid(std::int32_t nx, std::int32_t ny, bool shells = false) {
  SparseElements els;
  auto id = [nx](std::int32_t i, std::int32_t j) { return j * nx + i + 1; };
  for (std::int32_t j = 0; j < ny; ++j)
    for (std::int32_t i = 0; i < nx; ++i) {
      if (shells) {
        if (i + 1 < nx && j + 1 < ny)
          els.push_back({id(i, j), id(i + 1, j), id(i + 1, j + 1), id(i, j + 1)});
      } else {
        if (i + 1 < nx) els.push_back({id(i, j), id(i + 1, j)});
        if (j + 1 < ny) els.push_back({id(i, j), id(i, j + 1)});
      }
    }
  return els;
}

// Space frame of NX x NY x NZ nodes (a tower when NZ is large): beams along
// the three grid directions and one diagonal in every bay of the planes of
// constant x and of constant y; every node is one vertex of six equations.
inline SparseModel sparse_space_frame(std::int32_t nx, std::int32_t ny, std::int32_t nz) {
  SparseModel m;
  m.nv = nx * ny * nz;
  m.weight.assign(m.nv + 1, 6);
  auto node = [&](std::int32_t i, std::int32_t j, std::int32_t k) {
    return 1 + i + nx * (j + ny * k);
  };
  for (std::int32_t k = 0; k < nz; ++k)
    for (std::int32_t j = 0; j < ny; ++j)
      for (std::int32_t i = 0; i < nx; ++i) {
        if (i + 1 < nx) m.els.push_back({node(i, j, k), node(i + 1, j, k)});
        if (j + 1 < ny) m.els.push_back({node(i, j, k), node(i, j + 1, k)});
        if (k + 1 < nz) m.els.push_back({node(i, j, k), node(i, j, k + 1)});
        if (i + 1 < nx && k + 1 < nz) m.els.push_back({node(i, j, k), node(i + 1, j, k + 1)});
        if (j + 1 < ny && k + 1 < nz) m.els.push_back({node(i, j, k), node(i, j + 1, k + 1)});
      }
  return m;
}

// MSPAR and MSICA as the set-up leaves them (vertex ordering the identity),
// and the arrays of the later steps, which each step books at the length
// the set-up gives for it.
struct SparseSymbolic {
  using I32 = std::int32_t;
  SparseModel md;
  I32 nv, nel, nelv = 0, neq = 0;
  std::vector<I32> mspar = std::vector<I32>(50, 0);
  std::vector<I32> msica, mtrees, msifa, meqn, work;
  double rstat[4] = {0, 0, 0, 0};
  I32 ierr = 0;

  explicit SparseSymbolic(const SparseModel& m)
      : md(m), nv(m.nv), nel(static_cast<I32>(m.els.size())) {
    for (auto& e : m.els) nelv += static_cast<I32>(e.size());
    for (I32 v = 1; v <= nv; ++v) neq += m.weight[v];
    msica.assign(4 * nv + 2 * nelv + nel + neq + 3, 0);
    I32 p = 1;
    for (I32 e = 0; e < nel; ++e) {
      at(1 + e) = p;
      for (I32 v : m.els[e]) at(evl() + p++) = v;
    }
    at(nel + 1) = p;
    I32 dof = 1;
    for (I32 v = 1; v <= nv; ++v) {
      at(vqp() + v) = dof;
      for (I32 k = 0; k < m.weight[v]; ++k, ++dof) at(vdof() + dof) = dof;
      at(ord() + v) = v;
    }
    at(vqp() + nv + 1) = dof;
    meqn.assign(neq, 0);
    std::iota(meqn.begin(), meqn.end(), 1);
    mspar[0] = 1;
    mspar[1] = static_cast<I32>(msica.size());
    mspar[4] = nel;
    mspar[5] = nv;
    mspar[6] = nelv;
    mspar[7] = neq;
    mspar[35] = 6 * nv + nel + 6;
    mspar[36] = 2 * (nelv + 4 * nv) + 3 * nel;
    mspar[37] = std::max(nv, nel) + 8 * nv + 1;
  }
  I32& at(I32 k) { return msica[k - 1]; }
  I32 at(I32 k) const { return msica[k - 1]; }
  // Bases of the parts: entry k of a part is at(base + k).
  I32 vqp() const { return nel + nv + 2; }
  I32 vdof() const { return nel + 2 * nv + 3; }
  I32 ord() const { return nel + 2 * nv + 3 + neq; }
  I32 evl() const { return neq + nel + 3 * nv + 3; }

  // The set-up's own ordering (SPRRNM).
  void order_by_sprrnm() {
    work.assign(mspar[36], -5);
    SPRRNM(mspar.data(), msica.data(), work.data(), 6, ierr);
    ASSERT_EQ(ierr, 0);
  }
  // A given ordering, with the vertex-element lists the ordering step fills.
  void order_given(const std::vector<I32>& order) {
    const I32 vp = nel + 1, vel = evl() + nelv;
    std::vector<std::vector<I32>> lists(nv + 1);
    for (I32 e = 0; e < nel; ++e)
      for (I32 v : md.els[e]) lists[v].push_back(e + 1);
    I32 p = 1;
    for (I32 v = 1; v <= nv; ++v) {
      at(vp + v) = p;
      for (I32 e : lists[v]) at(vel + p++) = e;
    }
    at(vp + nv + 1) = p;
    for (I32 k = 1; k <= nv; ++k) at(ord() + k) = order[k - 1];
    mspar[0] = 2;
  }
  // The elimination tree and supernodes (SPRTRS).
  void trees() {
    mtrees.assign(mspar[35], -9);
    work.assign(mspar[37], -5);
    SPRTRS(mspar.data(), msica.data(), mtrees.data(), meqn.data(), neq, work.data(), rstat, 6,
           ierr);
  }
  // The row structure of the factor (SPRSMB).
  void rows() {
    mtrees.resize(mspar[3]);
    msifa.assign(mspar[2], -9);
    work.assign(2 * neq + 3 * nv + 1, -5);
    SPRSMB(mspar.data(), msica.data(), mtrees.data(), msifa.data(), meqn.data(), work.data(), 6,
           ierr);
  }

  I32 ns() const { return mspar[10]; }
  I32 tree(I32 part, I32 k) const { return mtrees[(part - 1) * (ns() + 1) + k - 1]; }
  std::vector<I32> order() const { return {msica.begin() + ord(), msica.begin() + ord() + nv}; }
  // The elements of vertex v, as the ordering step lists them.
  std::vector<I32> vertex_elements(I32 v) const {
    const I32 vp = nel + 1, vel = evl() + nelv;
    return {msica.begin() + vel + at(vp + v) - 1, msica.begin() + vel + at(vp + v + 1) - 1};
  }
  std::vector<I32> supernode_rows(I32 s) const {
    return {msifa.begin() + tree(4, s) - 1, msifa.begin() + tree(4, s + 1) - 1};
  }
};

}  // namespace zanto
