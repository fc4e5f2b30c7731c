// Fill-reducing ordering of the sparse solver (SPRRNM) on element-vertex
// lists built directly in the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "linalg/sparse_control.h"
#include "linalg/sparse_ordering.h"
#include "support/sparse_model.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using I32 = std::int32_t;
using Elements = SparseElements;

// MSPAR and MSICA as the set-up leaves them, one equation per vertex, with
// the ordering's work array filled with a marker.
struct Incidence : SparseSymbolic {
  Incidence(I32 nvert, const Elements& els) : SparseSymbolic(sparse_unit_weights(nvert, els)) {
    work.assign(mspar[36], -7);  // exactly the promised room
  }
};

std::vector<I32> run(I32 nv, const Elements& els) {
  Incidence in(nv, els);
  I32 ierr = 99;
  SPRRNM(in.mspar.data(), in.msica.data(), in.work.data(), 6, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(in.mspar[0], 2);
  return in.order();
}

// Off-diagonal entries of the factor (counted in vertices) when the vertices
// are eliminated in ORDER, by plain symbolic elimination on the vertex graph.
long fill_count(I32 nv, const Elements& els, const std::vector<I32>& order) {
  std::vector<std::set<I32>> adj(nv + 1);
  for (auto& e : els)
    for (I32 a : e)
      for (I32 b : e)
        if (a != b) adj[a].insert(b);
  std::vector<bool> gone(nv + 1, false);
  long count = 0;
  for (I32 v : order) {
    std::vector<I32> nb;
    for (I32 u : adj[v])
      if (!gone[u]) nb.push_back(u);
    count += static_cast<long>(nb.size());
    for (I32 a : nb)
      for (I32 b : nb)
        if (a != b) adj[a].insert(b);
    gone[v] = true;
  }
  return count;
}

struct OrderCase {
  const char* name;
  I32 nv;
  Elements els;
  std::vector<I32> expected;
};

TEST(SparseOrdering, RulesOnSmallModels) {
  const std::vector<OrderCase> cases = {
      // Vertices in no element first (highest first); then the two ends of
      // the pair of beams, the one inserted last first, in one stage.
      {"isolated vertices", 5, {{1, 2}, {2, 3}}, {5, 4, 3, 1, 2}},
      // One element: the first vertex taken (the last inserted) absorbs the
      // rest, which follow in increasing order.
      {"one element", 4, {{1, 2, 3, 4}}, {4, 1, 2, 3}},
      {"one element, scrambled list", 5, {{3, 5, 1, 4, 2}}, {5, 1, 2, 3, 4}},
      // Chain: equal degrees at both ends, the higher-numbered end first.
      {"chain", 4, {{1, 2}, {2, 3}, {3, 4}}, {4, 1, 2, 3}},
      // Two disconnected parts, by degree: the pair first, then the triangle.
      {"disconnected", 5, {{1, 2, 3}, {4, 5}}, {5, 4, 3, 1, 2}},
      {"single vertex", 1, {{1}}, {1}},
      {"no elements", 3, {}, {3, 2, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(run(c.nv, c.els), c.expected);
  }
}

TEST(SparseOrdering, VertexElementListsAreTheTranspose) {
  Incidence in(4, {{2, 3}, {1, 2, 4}, {3, 4}, {4}});
  I32 ierr = 0;
  SPRRNM(in.mspar.data(), in.msica.data(), in.work.data(), 6, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(in.vertex_elements(1), (std::vector<I32>{2}));
  EXPECT_EQ(in.vertex_elements(2), (std::vector<I32>{1, 2}));
  EXPECT_EQ(in.vertex_elements(3), (std::vector<I32>{1, 3}));
  EXPECT_EQ(in.vertex_elements(4), (std::vector<I32>{2, 3, 4}));
}

using SparseOrderingMessages = TerminalTest;

TEST_F(SparseOrderingMessages, RefusesAfterAFailedStep) {
  Incidence in(3, {{1, 2, 3}});
  in.mspar[0] = -1;
  const auto before = in.msica;
  I32 ierr = 0;
  SPRRNM(in.mspar.data(), in.msica.data(), in.work.data(), 6, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(in.mspar[0], -2);
  EXPECT_EQ(in.msica, before);
  const std::string out = printed();
  EXPECT_NE(out.find(" *** ERROR RETURN FROM  H O B / SPR  LIBRARY ROUTINE : SPRRNM\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("     ERROR FROM PRECEEDING  H O B / SPR  ROUTINE IS NOT CLEARED\n"),
            std::string::npos)
      << out;
}

// Frames built from element blocks: the ordering is a permutation, fits in
// the promised work, gives no fill on tree-shaped frames and less fill than
// the natural order on grids.
TEST(SparseOrdering, GeneratedFrames) {
  std::mt19937 rng(12345);
  for (int trial = 0; trial < 40; ++trial) {
    SCOPED_TRACE(trial);
    const I32 nv = 1 + static_cast<I32>(rng() % 60);
    Elements els;
    const int nel = static_cast<int>(rng() % (2 * nv + 1));
    for (int e = 0; e < nel; ++e) {
      const I32 k = 1 + static_cast<I32>(rng() % 4);
      std::vector<I32> vs;
      while (static_cast<I32>(vs.size()) < std::min(k, nv)) {
        const I32 v = 1 + static_cast<I32>(rng() % nv);
        if (std::find(vs.begin(), vs.end(), v) == vs.end()) vs.push_back(v);
      }
      els.push_back(vs);
    }
    auto order = run(nv, els);
    auto sorted = order;
    std::sort(sorted.begin(), sorted.end());
    std::vector<I32> ident(nv);
    std::iota(ident.begin(), ident.end(), 1);
    EXPECT_EQ(sorted, ident);
  }
  // Random trees of beams: a perfect elimination order exists and the
  // minimum degree rule finds it.
  for (int trial = 0; trial < 20; ++trial) {
    const I32 nv = 2 + static_cast<I32>(rng() % 80);
    Elements els;
    for (I32 v = 2; v <= nv; ++v) els.push_back({1 + static_cast<I32>(rng() % (v - 1)), v});
    EXPECT_EQ(fill_count(nv, els, run(nv, els)), nv - 1) << "tree " << trial;
  }
  for (I32 n : {4, 8, 12}) {
    const Elements els = sparse_grid(n, n);
    std::vector<I32> natural(n * n);
    std::iota(natural.begin(), natural.end(), 1);
    EXPECT_LT(fill_count(n * n, els, run(n * n, els)), fill_count(n * n, els, natural))
        << "grid " << n;
  }
}

}  // namespace
}  // namespace zanto
