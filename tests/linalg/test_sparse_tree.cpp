// Elimination tree, supernodes and factor structure of the sparse solver
// (SPRTRS, SPRSMB), checked against a plain symbolic Cholesky factorisation
// of the permuted vertex pattern computed in the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "linalg/sparse_control.h"
#include "linalg/sparse_ordering.h"
#include "linalg/sparse_tree.h"
#include "support/sparse_model.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using I32 = std::int32_t;
using Elements = SparseElements;
using SparseTreeModel = SparseModel;
using Symbolic = SparseSymbolic;

// Plain symbolic Cholesky on the vertex pattern in the given order:
// structure (positions) and parent of every column.
struct SparseTreeReference {
  std::vector<std::set<I32>> col;  // index = position
  std::vector<I32> parent;
  SparseTreeReference(const SparseTreeModel& m, const std::vector<I32>& order) {
    const I32 nv = m.nv;
    std::vector<I32> pos(nv + 1);
    for (I32 k = 1; k <= nv; ++k) pos[order[k - 1]] = k;
    col.assign(nv + 1, {});
    parent.assign(nv + 1, 0);
    for (I32 j = 1; j <= nv; ++j) col[j].insert(j);
    for (auto& e : m.els)
      for (I32 a : e)
        for (I32 b : e)
          if (pos[b] > pos[a]) col[pos[a]].insert(pos[b]);
    for (I32 j = 1; j <= nv; ++j) {
      for (I32 k : col[j])
        if (k > j) {
          parent[j] = k;
          break;
        }
      if (parent[j] > 0)
        for (I32 k : col[j])
          if (k > parent[j]) col[parent[j]].insert(k);
    }
  }
};

// Every structural fact the numeric routines rely on, against the reference.
void check_against_reference(Symbolic& sy) {
  const auto order = sy.order();
  const SparseTreeReference ref(sy.md, order);
  const I32 nv = sy.nv, ns = sy.ns();
  auto w = [&](I32 pos) { return sy.md.weight[order[pos - 1]]; };
  // Equation numbers follow the elimination order vertex by vertex.
  std::vector<I32> first_eq(nv + 2, 1);
  for (I32 k = 1; k <= nv; ++k) first_eq[k + 1] = first_eq[k] + w(k);
  for (I32 k = 1; k <= nv; ++k) {
    const I32 v = order[k - 1];
    for (I32 a = sy.at(sy.vqp() + v); a < sy.at(sy.vqp() + v + 1); ++a)
      ASSERT_EQ(sy.meqn[sy.at(sy.vdof() + a) - 1], first_eq[k] + a - sy.at(sy.vqp() + v));
  }
  // Partition: supernode of each position; columns of one supernode share
  // their structure below the block and form a chain of the tree.
  ASSERT_EQ(sy.tree(1, 1), 1);
  ASSERT_EQ(sy.tree(1, ns + 1), sy.neq + 1);
  std::vector<I32> sn_of_pos(nv + 1, 0);
  std::vector<I32> first_pos(ns + 2, 0);
  {
    I32 s = 0;
    for (I32 k = 1; k <= nv; ++k) {
      if (s < ns && first_eq[k] == sy.tree(1, s + 1)) first_pos[++s] = k;
      ASSERT_GE(s, 1);
      sn_of_pos[k] = s;
    }
    ASSERT_EQ(s, ns);
    first_pos[ns + 1] = nv + 1;
  }
  long factor = 0;
  for (I32 k = 1; k <= nv; ++k) {
    long ce = 0;
    for (I32 r : ref.col[k]) ce += w(r);
    factor += w(k) * ce - w(k) * (w(k) - 1) / 2;
    const I32 s = sn_of_pos[k];
    if (k == first_pos[s]) {
      EXPECT_EQ(sy.tree(4, s + 1) - sy.tree(4, s), ce) << "rows of supernode " << s;
    }
    if (k > 1) {  // fundamental supernodes: joined exactly when allowed
      std::set<I32> below = ref.col[k - 1];
      below.erase(k - 1);
      const long kids = std::count(ref.parent.begin() + 1, ref.parent.end(), k);
      const bool join = below == ref.col[k] && kids == 1 && ref.parent[k - 1] == k;
      EXPECT_EQ(sn_of_pos[k] == sn_of_pos[k - 1], join) << "position " << k;
    }
    if (k > first_pos[s]) {
      std::set<I32> expect = ref.col[k - 1];
      expect.erase(k - 1);
      EXPECT_EQ(ref.col[k], expect) << "position " << k;
      EXPECT_EQ(ref.parent[k - 1], k);
    }
  }
  EXPECT_EQ(sy.mspar[15], factor);
  // Supernode tree: parent = supernode of the parent of the last column;
  // children numbered before their parent.
  std::vector<I32> spar(ns + 1, 0);
  for (I32 s = 1; s <= ns; ++s) {
    for (I32 a = sy.tree(2, s); a < sy.tree(2, s + 1); ++a) spar[sy.tree(3, a)] = s;
  }
  I32 roots = 0;
  for (I32 s = 1; s <= ns; ++s) {
    const I32 p = ref.parent[first_pos[s + 1] - 1];
    EXPECT_EQ(spar[s], p > 0 ? sn_of_pos[p] : 0) << "supernode " << s;
    if (spar[s] > 0) {
      EXPECT_GT(spar[s], s);
    }
    if (p == 0) ++roots;
  }
  EXPECT_EQ(sy.tree(3, ns + 1), roots);
  // Element order: every element with vertices once, in the group of the
  // supernode holding its first vertex in the elimination order; groups
  // open at increasing supernodes.
  const I32 nplaced = sy.mspar[18], ngroups = sy.mspar[11];
  const I32* eorder = sy.mtrees.data() + 4 * (ns + 1);
  const I32* gptr = eorder + nplaced;
  const I32* gsn = gptr + ngroups + 1;
  std::vector<I32> pos(nv + 1);
  for (I32 k = 1; k <= nv; ++k) pos[order[k - 1]] = k;
  std::vector<int> seen(sy.nel + 1, 0);
  long element_sizes = 0;
  I32 expect_placed = 0;
  for (auto& e : sy.md.els) {
    if (e.empty()) continue;
    ++expect_placed;
    long h = 0;
    for (I32 v : e) h += sy.md.weight[v];
    element_sizes += h * (h + 1) / 2;
  }
  EXPECT_EQ(nplaced, expect_placed);
  EXPECT_DOUBLE_EQ(sy.rstat[0], static_cast<double>(element_sizes));
  EXPECT_EQ(gptr[0], 1);
  EXPECT_EQ(gptr[ngroups], nplaced + 1);
  EXPECT_EQ(gsn[ngroups], ns + 1);
  for (I32 g = 1; g <= ngroups; ++g) {
    if (g > 1) {
      EXPECT_GT(gsn[g - 1], gsn[g - 2]);
    }
    EXPECT_LT(gptr[g - 1], gptr[g]);
    for (I32 a = gptr[g - 1]; a < gptr[g]; ++a) {
      const I32 e = eorder[a - 1];
      ASSERT_GE(e, 1);
      ASSERT_LE(e, sy.nel);
      ++seen[e];
      I32 low = nv + 1;
      for (I32 v : sy.md.els[e - 1]) low = std::min(low, pos[v]);
      EXPECT_EQ(sn_of_pos[low], gsn[g - 1]) << "element " << e;
    }
  }
  for (I32 e = 1; e <= sy.nel; ++e) EXPECT_EQ(seen[e], sy.md.els[e - 1].empty() ? 0 : 1);
  if (sy.msifa.empty()) return;
  // Row subscripts of each supernode: the reference structure of its first
  // column in equations.
  for (I32 s = 1; s <= ns; ++s) {
    std::vector<I32> expect;
    for (I32 r : ref.col[first_pos[s]])
      for (I32 e = first_eq[r]; e < first_eq[r + 1]; ++e) expect.push_back(e);
    EXPECT_EQ(sy.supernode_rows(s), expect) << "supernode " << s;
  }
}

void run_all(Symbolic& sy) {
  sy.trees();
  ASSERT_EQ(sy.ierr, 0);
  ASSERT_EQ(sy.mspar[0], 3);
  sy.rows();
  ASSERT_EQ(sy.ierr, 0);
  ASSERT_EQ(sy.mspar[0], 4);
}

TEST(SparseTree, OneElementIsOneSupernode) {
  for (I32 nv : {1, 3, 6}) {
    SparseTreeModel m = sparse_unit_weights(nv, {{}});
    for (I32 v = nv; v >= 1; --v) m.els[0].push_back(v);
    for (I32 v = 1; v <= nv; ++v) m.weight[v] = 1 + v % 3;
    Symbolic sy(m);
    sy.order_by_sprrnm();
    run_all(sy);
    const I32 neq = sy.neq;
    EXPECT_EQ(sy.ns(), 1);
    EXPECT_EQ(sy.tree(4, 2) - sy.tree(4, 1), neq);
    EXPECT_EQ(sy.mspar[15], neq * (neq + 1) / 2);
    EXPECT_EQ(sy.mspar[12], neq);
    EXPECT_EQ(sy.mspar[13], neq);
    std::vector<I32> all(neq);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(sy.supernode_rows(1), all);
    EXPECT_EQ(sy.mspar[2], 2 + sy.mspar[14] + 2);
    EXPECT_EQ(sy.msifa[neq + 1], 1 + neq * (neq + 1) / 2);  // storage pointers
    check_against_reference(sy);
  }
}

TEST(SparseTree, ChainInNaturalOrder) {
  const I32 n = 6;
  Elements els;
  for (I32 i = 1; i < n; ++i) els.push_back({i, i + 1});
  Symbolic sy(sparse_unit_weights(n, els));
  std::vector<I32> natural(n);
  std::iota(natural.begin(), natural.end(), 1);
  sy.order_given(natural);
  run_all(sy);
  EXPECT_EQ(sy.order(), natural);
  // Columns 1..n-2 alone, the last two together; two rows everywhere.
  ASSERT_EQ(sy.ns(), n - 1);
  for (I32 s = 1; s <= n - 1; ++s) {
    EXPECT_EQ(sy.tree(1, s), s);
    EXPECT_EQ(sy.supernode_rows(s), (std::vector<I32>{s, s + 1}));
  }
  EXPECT_EQ(sy.tree(3, n), 1);  // one root
  check_against_reference(sy);
}

// Three supernodes: two leaves under one root. Equal keys keep their order;
// a leaf with the larger peak goes first.
TEST(SparseTree, ChildOrderAndSizes) {
  {
    Symbolic sy(sparse_unit_weights(3, {{1, 3}, {2, 3}}));
    sy.order_given({1, 2, 3});
    run_all(sy);
    ASSERT_EQ(sy.ns(), 3);
    EXPECT_EQ(sy.order(), (std::vector<I32>{1, 2, 3}));
    EXPECT_EQ(sy.tree(3, 1), 1);
    EXPECT_EQ(sy.tree(3, 2), 2);
    EXPECT_EQ(sy.mspar[15], 5);
    EXPECT_EQ(sy.mspar[16], 4);  // frontal peak: update of 1 plus front of 2
    EXPECT_EQ(sy.mspar[17], 3);
    EXPECT_EQ(sy.mspar[18], 2);
    EXPECT_EQ(sy.mspar[11], 2);
    EXPECT_EQ(sy.mspar[19], 3 + 3);
    EXPECT_EQ(sy.mspar[24], 2);
    EXPECT_DOUBLE_EQ(sy.rstat[0], 6);
    EXPECT_DOUBLE_EQ(sy.rstat[1], 2);
    EXPECT_DOUBLE_EQ(sy.rstat[2], 6);
    EXPECT_DOUBLE_EQ(sy.rstat[3], 7);
    check_against_reference(sy);
  }
  {
    SparseTreeModel m = sparse_unit_weights(3, {{1, 3}, {2, 3}});
    m.weight[2] = 3;
    Symbolic sy(m);
    sy.order_given({1, 2, 3});
    run_all(sy);
    // Vertex 2 (peak 15, update 6) before vertex 1 (peak 3, update 1).
    EXPECT_EQ(sy.order(), (std::vector<I32>{2, 1, 3}));
    EXPECT_EQ(sy.meqn, (std::vector<I32>{4, 1, 2, 3, 5}));
    check_against_reference(sy);
  }
}

// A child's row may fall on one column of a later supernode without the
// supernode's later columns: column 3 holds rows 3 and 4, not 5, although 4
// and 5 form one supernode.
TEST(SparseTree, ChildRowsReachPartOfASupernode) {
  Symbolic sy(sparse_unit_weights(5, {{1, 3}, {1, 4}, {2, 3}, {4, 5}}));
  sy.order_given({1, 2, 3, 4, 5});
  run_all(sy);
  ASSERT_EQ(sy.ns(), 4);
  EXPECT_EQ(sy.order(), (std::vector<I32>{1, 2, 3, 4, 5}));
  EXPECT_EQ(sy.supernode_rows(1), (std::vector<I32>{1, 3, 4}));
  EXPECT_EQ(sy.supernode_rows(3), (std::vector<I32>{3, 4}));
  EXPECT_EQ(sy.supernode_rows(4), (std::vector<I32>{4, 5}));
  check_against_reference(sy);
}

TEST(SparseTree, DisconnectedPartsAndEmptyElements) {
  // Element 2 has no vertex (all its DOFs fixed): it is never placed.
  Symbolic sy(sparse_unit_weights(5, {{1, 2}, {}, {2, 3}, {4, 5}}));
  sy.order_given({1, 2, 3, 4, 5});
  run_all(sy);
  EXPECT_EQ(sy.mspar[18], 3);
  const I32 ns = sy.ns();
  EXPECT_EQ(sy.tree(3, ns + 1), 2);  // two roots, last in the child list
  // Element order: the three elements with vertices, once each.
  std::vector<I32> placed(sy.mtrees.begin() + 4 * (ns + 1),
                          sy.mtrees.begin() + 4 * (ns + 1) + 3);
  std::sort(placed.begin(), placed.end());
  EXPECT_EQ(placed, (std::vector<I32>{1, 3, 4}));
  check_against_reference(sy);
}

// Tower: four legs of beams with horizontal frames and X-braces per bay.
Elements tower_sparse_tree(I32 bays) {
  Elements els;
  auto id = [](I32 level, I32 leg) { return level * 4 + leg + 1; };
  for (I32 l = 0; l <= bays; ++l)
    for (I32 g = 0; g < 4; ++g) {
      els.push_back({id(l, g), id(l, (g + 1) % 4)});
      if (l < bays) {
        els.push_back({id(l, g), id(l + 1, g)});
        els.push_back({id(l, g), id(l + 1, (g + 1) % 4)});
      }
    }
  return els;
}

TEST(SparseTree, GeneratedFramesAgreeWithPlainSymbolicFactorisation) {
  std::mt19937 rng(2024);
  std::vector<std::pair<std::string, SparseTreeModel>> frames;
  frames.push_back({"beam grid 7x5", sparse_unit_weights(35, sparse_grid(7, 5))});
  frames.push_back({"shell grid 6x6", sparse_unit_weights(36, sparse_grid(6, 6, true))});
  frames.push_back({"tower 6 bays", sparse_unit_weights(28, tower_sparse_tree(6))});
  for (int t = 0; t < 25; ++t) {
    const I32 nv = 1 + static_cast<I32>(rng() % 50);
    SparseTreeModel m = sparse_unit_weights(nv, {});
    const int nel = static_cast<int>(rng() % (2 * nv + 2));
    for (int e = 0; e < nel; ++e) {  // element blocks of 0 to 5 vertices
      std::vector<I32> vs;
      const I32 k = std::min<I32>(nv, static_cast<I32>(rng() % 6));
      while (static_cast<I32>(vs.size()) < k) {
        const I32 v = 1 + static_cast<I32>(rng() % nv);
        if (std::find(vs.begin(), vs.end(), v) == vs.end()) vs.push_back(v);
      }
      m.els.push_back(vs);
    }
    for (I32 v = 1; v <= nv; ++v) m.weight[v] = 1 + static_cast<I32>(rng() % 6);
    frames.push_back({"random " + std::to_string(t), m});
  }
  for (auto& [name, model] : frames) {
    SCOPED_TRACE(name);
    for (int given = 0; given < 2; ++given) {
      Symbolic sy(model);
      if (given == 0) {
        sy.order_by_sprrnm();
      } else {
        std::vector<I32> order(model.nv);
        std::iota(order.begin(), order.end(), 1);
        std::shuffle(order.begin(), order.end(), rng);
        sy.order_given(order);
      }
      run_all(sy);
      check_against_reference(sy);
    }
  }
}

using SparseTreeMessages = TerminalTest;

TEST_F(SparseTreeMessages, StatusAndRoomFailures) {
  const SparseTreeModel m = sparse_unit_weights(4, {{1, 2}, {2, 3, 4}});
  {
    Symbolic sy(m);
    sy.order_given({1, 2, 3, 4});
    sy.mspar[0] = -2;
    sy.trees();
    EXPECT_EQ(sy.ierr, -1);
    EXPECT_EQ(sy.mspar[0], -3);
    EXPECT_NE(printed().find("LIBRARY ROUTINE : SPRTRS"), std::string::npos);
    sy.rows();
    EXPECT_EQ(sy.ierr, -1);
    EXPECT_EQ(sy.mspar[0], -4);
    EXPECT_NE(printed().find("     ERROR FROM PRECEEDING  H O B / SPR  ROUTINE IS NOT CLEARED"),
              std::string::npos);
  }
  {
    Symbolic sy(m);
    sy.order_given({1, 2, 3, 4});
    sy.mspar[37] = 5 * 4 - 1;
    sy.trees();
    EXPECT_EQ(sy.ierr, -2);
    EXPECT_EQ(sy.mspar[0], -3);
    EXPECT_NE(printed().find("     MSICA, AND/OR IWORK: NOT GREAT ENOUGH"), std::string::npos);
  }
  {
    Symbolic sy(m);
    sy.order_given({1, 2, 3, 4});
    sy.mspar[37] = 5 * 4;  // enough for the tree, short for the counts
    sy.trees();
    EXPECT_EQ(sy.ierr, -2);
    EXPECT_EQ(sy.mspar[0], -3);
    EXPECT_NE(printed().find("     MTREES, AND/OR IWORK: NOT GREAT ENOUGH"), std::string::npos);
  }
  {
    Symbolic sy(m);
    sy.order_given({1, 2, 3, 4});
    sy.mspar[1] -= 1;
    sy.trees();
    EXPECT_EQ(sy.ierr, -2);
    EXPECT_EQ(sy.mspar[0], -2);
    printed();
  }
  {
    Symbolic sy(m);
    sy.order_given({1, 2, 3, 4});
    sy.trees();
    ASSERT_EQ(sy.ierr, 0);
    printed();
    sy.mspar[2] -= 1;
    const I32 given = sy.mspar[2];
    sy.rows();
    EXPECT_EQ(sy.ierr, -2);
    EXPECT_EQ(sy.mspar[0], -2);
    const std::string out = printed();
    char line[64];
    std::snprintf(line, sizeof line, "\nMSIFA too small%8d%8d\n", given, given + 1);
    EXPECT_NE(out.find(line), std::string::npos) << out;
    EXPECT_NE(out.find("     MSICA/MTREES/MSIFA, AND/OR IWORK: NOT GREAT ENOUGH"),
              std::string::npos)
        << out;
  }
}

}  // namespace
}  // namespace zanto
