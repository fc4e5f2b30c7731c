// Node renumbering: the numbering of small graphs worked by hand, the profile
// statistics, the connectivity rewrite, the error messages, the extra
// couplings of MKNGRF, and frames numbered at random, where the profile gain
// is checked against the skyline storage computed here and the skyline
// solution in the new order (node tables moved by PRMNIA, PRMNRA, PRMNR3)
// must give each old node the displacement of its new node.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "linalg/node_renumbering.h"
#include "linalg/skyline_solver.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using std::int32_t;
using NodeRenumberingIVec = std::vector<int32_t>;
using Vec = std::vector<double>;

constexpr int32_t kNodeRenumberingLpu = 6;
constexpr int32_t kDofPerNode = 6;

// A connectivity: element node lists and their pointers.
struct Mesh {
  int32_t nnod = 0;
  NodeRenumberingIVec mnpc;
  NodeRenumberingIVec mpmnpc{1};
  int32_t nel() const { return int32_t(mpmnpc.size()) - 1; }
  void add(std::initializer_list<int32_t> nodes) {
    for (int32_t n : nodes) mnpc.push_back(n);
    mpmnpc.push_back(int32_t(mnpc.size()) + 1);
  }
  // Work length OPTMAN needs: the pairs of every element, 4 NNOD + 2 for
  // SWSNUM and the (2 + dofs) NNOD + 2 words it keeps.
  int32_t work_length() const {
    int32_t pairs = 0;
    for (int32_t e = 1; e <= nel(); ++e) {
      const int32_t n = mpmnpc[e] - mpmnpc[e - 1];
      pairs += n * (n - 1);
    }
    return pairs + 4 * nnod + 2 + (2 + kDofPerNode) * nnod + 2;
  }
};

struct Result {
  NodeRenumberingIVec newnum;
  int32_t pct = -7, ref = -7, ierr = 0;
};

Result optman(Mesh& m, int32_t lwork) {
  Result r;
  r.newnum.assign(std::size_t(std::max(m.nnod, 1)), -5);
  NodeRenumberingIVec work(std::size_t(std::max(lwork, 1)), 0);
  OPTMAN(r.newnum.data(), r.pct, r.ref, 0, m.mnpc.data(), m.mpmnpc.data(), work.data(), m.nel(),
         m.nnod, lwork, 2, kDofPerNode, kNodeRenumberingLpu, r.ierr);
  return r;
}

// Profile of a numbering counted from the element lists: NNOD plus, per
// node, its number less the smallest number it shares an element with.
int64_t profile(const Mesh& m, const NodeRenumberingIVec& num) {
  NodeRenumberingIVec low(std::size_t(m.nnod));
  for (int32_t v = 1; v <= m.nnod; ++v) low[v - 1] = num[v - 1];
  for (int32_t e = 1; e <= m.nel(); ++e) {
    int32_t smallest = m.nnod + 1;
    for (int32_t k = m.mpmnpc[e - 1]; k < m.mpmnpc[e]; ++k)
      smallest = std::min(smallest, num[m.mnpc[k - 1] - 1]);
    for (int32_t k = m.mpmnpc[e - 1]; k < m.mpmnpc[e]; ++k) {
      int32_t& l = low[m.mnpc[k - 1] - 1];
      l = std::min(l, smallest);
    }
  }
  int64_t p = m.nnod;
  for (int32_t v = 1; v <= m.nnod; ++v) p += num[v - 1] - low[v - 1];
  return p;
}

NodeRenumberingIVec identity(int32_t n) {
  NodeRenumberingIVec v(static_cast<std::size_t>(n));
  std::iota(v.begin(), v.end(), 1);
  return v;
}

Mesh chain_1324() {
  Mesh m;
  m.nnod = 4;
  m.add({1, 3});
  m.add({3, 2});
  m.add({2, 4});
  return m;
}

using NodeRenumbering = TerminalTest;

// ------------------------------------------------------------ Hand-worked graphs

TEST_F(NodeRenumbering, ChainNumberedOneThreeTwoFour) {
  Mesh m = chain_1324();
  const Result r = optman(m, m.work_length());
  EXPECT_EQ(r.ierr, 0);
  EXPECT_EQ(r.newnum, (NodeRenumberingIVec{1, 3, 2, 4}));
  EXPECT_EQ(r.pct, 87);  // 7 * 100 / 8
  EXPECT_EQ(r.ref, 100);
  EXPECT_EQ(m.mnpc, (NodeRenumberingIVec{1, 2, 2, 3, 3, 4}));
  EXPECT_EQ(printed(), "");

  // The statistics on SWSNUM's own adjacency: profile 8 to 7, bandwidth 3
  // to 2.
  Mesh c = chain_1324();
  NodeRenumberingIVec work(100), newnum(4);
  int32_t pct = 0, ierr = 0;
  SWSNUM(c.mnpc.data(), c.mpmnpc.data(), work.data(), 100, 4, 3, newnum.data(), pct,
         kNodeRenumberingLpu, ierr);
  ASSERT_EQ(ierr, 0);
  int64_t op = 0, ob = 0, np = 0, nb = 0;
  SWSPRF(4, work.data(), work.data() + 5, newnum.data(), op, ob, np, nb);
  EXPECT_EQ(op, 8);
  EXPECT_EQ(ob, 3);
  EXPECT_EQ(np, 7);
  EXPECT_EQ(nb, 2);
  EXPECT_EQ(op, profile(c, identity(4)));
  EXPECT_EQ(np, profile(c, newnum));
}

TEST_F(NodeRenumbering, GraphsWorkedByHand) {
  struct Case {
    const char* what;
    Mesh mesh;
    NodeRenumberingIVec newnum;
    int32_t pct;
    NodeRenumberingIVec mnpc_after;
  };
  Mesh in_order;
  in_order.nnod = 4;
  in_order.add({1, 2});
  in_order.add({2, 3});
  in_order.add({3, 4});
  // Two parts: (2,4) and the chain 3-1-5. The first start is node 2 (the
  // first of smallest degree), numbered 1 and 2; the second part starts at
  // its own smallest-degree node 3 and runs 3, 1, 5 as 3, 4, 5 (profile 13
  // to 8).
  Mesh two_parts;
  two_parts.nnod = 5;
  two_parts.add({3, 1});
  two_parts.add({1, 5});
  two_parts.add({2, 4});
  // A node without neighbours counts its diagonal alone (profile 5 to 4);
  // it is numbered as a component of its own, first, having the smallest
  // degree.
  Mesh lone;
  lone.nnod = 3;
  lone.add({1, 3});
  const Case cases[] = {
      {"in order", in_order, {1, 2, 3, 4}, 100, {1, 2, 2, 3, 3, 4}},
      {"two parts", two_parts, {4, 1, 3, 2, 5}, 61, {3, 4, 4, 5, 1, 2}},
      {"lone node", lone, {2, 1, 3}, 80, {2, 3}},
  };
  for (const Case& c : cases) {
    Mesh m = c.mesh;
    const Result r = optman(m, m.work_length());
    EXPECT_EQ(r.ierr, 0) << c.what;
    EXPECT_EQ(r.newnum, c.newnum) << c.what;
    EXPECT_EQ(r.pct, c.pct) << c.what;
    EXPECT_EQ(int64_t(r.pct), profile(c.mesh, r.newnum) * 100 / profile(c.mesh, identity(m.nnod)))
        << c.what;
    EXPECT_EQ(m.mnpc, c.mnpc_after) << c.what;
  }
  EXPECT_EQ(printed(), "");
}

// ------------------------------------------------------------ Errors

TEST_F(NodeRenumbering, WorkOneWordShort) {
  Mesh m = chain_1324();
  const NodeRenumberingIVec before = m.mnpc;
  // SWSNUM gets 23 words where it needs 6 + 16 + 2.
  const Result r = optman(m, m.work_length() - 1);
  EXPECT_EQ(r.ierr, -1);
  EXPECT_EQ(r.pct, 100);
  EXPECT_EQ(m.mnpc, before);
  EXPECT_EQ(printed(),
            "\n\n\n *** ERROR RETURN DURING NODE RENUMBERING\n"
            "     Temporary scratch storage of        23  locations\n"
            "     exceeded by         1  locations\n"
            "*** ERROR IN OPTMAN ***\n");
}

TEST_F(NodeRenumbering, AdjacencyBoundBeyondTheWork) {
  // Room for the pointers and 5 of the 6 adjacency entries.
  Mesh m = chain_1324();
  NodeRenumberingIVec work(10), newnum(4);
  int32_t pct = 0, ierr = 0;
  SWSNUM(m.mnpc.data(), m.mpmnpc.data(), work.data(), 10, 4, 3, newnum.data(), pct,
         kNodeRenumberingLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(),
            "\n\n\n *** ERROR RETURN DURING NODE RENUMBERING\n"
            "     Temporary scratch storage of         5  locations\n"
            "     exceeded by         1  locations\n");
}

TEST_F(NodeRenumbering, EveryNodeOutsideTheModelIsReported) {
  Mesh m;
  m.nnod = 4;
  m.add({1, 2});
  m.add({2, 7});
  m.add({0, 4});
  const NodeRenumberingIVec before = m.mnpc;
  const Result r = optman(m, m.work_length());
  EXPECT_EQ(r.ierr, -1);
  EXPECT_EQ(m.mnpc, before);
  const std::string head = "\n\n\n *** ERROR RETURN DURING NODE RENUMBERING\n"
                           "     Inconsistent (corrupt?) data\n";
  EXPECT_EQ(printed(), head +
                           "     Element       2  connected to node       7\n"
                           "     in problem with only       4  nodes\n" +
                           head +
                           "     Element       3  connected to node       0\n"
                           "     in problem with only       4  nodes\n"
                           "*** ERROR IN OPTMAN ***\n");
}

TEST_F(NodeRenumbering, ErrorPrinter) {
  int32_t ierr = 0;
  RNMERR(8, 0, 0, 0, kNodeRenumberingLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(),
            "\n\n\n *** ERROR RETURN DURING NODE RENUMBERING\n"
            "     Cannot assemble adjacency list\n"
            "     Inconsistent (corrupt?) data\n");
  ierr = 0;
  RNMERR(1, 1, 2, 3, 0, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "");
}

// ------------------------------------------------------------ Extra couplings

TEST_F(NodeRenumbering, NodeTiedToAnElement) {
  Mesh m;
  m.nnod = 11;
  m.add({1, 2});
  m.add({2, 3, 4, 5});
  m.add({10, 11});
  m.mnpc.resize(m.mnpc.size() + 8, -9);
  m.mpmnpc.resize(m.mpmnpc.size() + 4, -9);
  NodeRenumberingIVec pairs(16, 0);
  pairs[0] = 7;  // node 7 tied to element 3
  pairs[1] = 3;
  pairs[8] = 4;  // node 4 tied to element 2: its first two nodes
  pairs[9] = 2;
  int32_t nel = 3, ierr = 0;
  MKNGRF(nel, 2, m.mnpc.data(), m.mpmnpc.data(), pairs.data(), kNodeRenumberingLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(nel, 7);
  EXPECT_EQ(NodeRenumberingIVec(m.mnpc.begin() + 8, m.mnpc.end()),
            (NodeRenumberingIVec{7, 10, 7, 11, 4, 2, 4, 3}));
  EXPECT_EQ(NodeRenumberingIVec(m.mpmnpc.begin() + 3, m.mpmnpc.end()),
            (NodeRenumberingIVec{9, 11, 13, 15, 17}));
  EXPECT_EQ(printed(), "");

  // An element outside the model, or one with a single node, is refused
  // and nothing is appended.
  for (int32_t e : {0, 4, 3}) {
    Mesh b;
    b.nnod = 3;
    b.add({1, 2});
    b.add({3});
    b.add({1});
    const NodeRenumberingIVec mnpc = b.mnpc;
    b.mnpc.resize(b.mnpc.size() + 4, -9);
    b.mpmnpc.resize(b.mpmnpc.size() + 2, -9);
    NodeRenumberingIVec pair = {2, 1, 0, 0, 0, 0, 0, 0, 3, e, 0, 0, 0, 0, 0, 0};
    int32_t n = 3, st = 0;
    MKNGRF(n, 2, b.mnpc.data(), b.mpmnpc.data(), pair.data(), kNodeRenumberingLpu, st);
    EXPECT_EQ(st, -1) << e;
    EXPECT_EQ(n, 3) << e;
    EXPECT_EQ(NodeRenumberingIVec(b.mnpc.begin() + 4, b.mnpc.end()), NodeRenumberingIVec(4, -9))
        << e;
    EXPECT_EQ(printed(), "*** ERROR IN MKNGRF ***\n    Node       3 tied to element" +
                             std::string(8 - std::to_string(e).size(), ' ') +
                             std::to_string(e) + ": no such element with two nodes\n")
        << e;
  }
}

// ------------------------------------------------------------ Frames numbered at random

// A lattice frame of nx x ny x nz nodes: beams between neighbours, a
// four-node panel in every bottom cell; node numbers shuffled.
Mesh random_frame(int nx, int ny, int nz, unsigned seed, NodeRenumberingIVec& label) {
  Mesh m;
  m.nnod = nx * ny * nz;
  label = identity(m.nnod);
  std::mt19937 gen(seed);
  std::shuffle(label.begin(), label.end(), gen);
  auto node = [&](int i, int j, int k) { return label[std::size_t(i + nx * (j + ny * k))]; };
  for (int k = 0; k < nz; ++k)
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        if (i + 1 < nx) m.add({node(i, j, k), node(i + 1, j, k)});
        if (j + 1 < ny) m.add({node(i, j, k), node(i, j + 1, k)});
        if (k + 1 < nz) m.add({node(i, j, k), node(i, j, k + 1)});
        if (k == 0 && i + 1 < nx && j + 1 < ny)
          m.add({node(i, j, k), node(i + 1, j, k), node(i + 1, j + 1, k), node(i, j + 1, k)});
      }
  return m;
}

// Node tables of a scalar spring network: per node an integer table of
// (support flag, spare) and a real table of (ground stiffness, spare); per
// element a stiffness; loads L(2, NNOD, 2) for two load cases, the load of
// node j in case k being L(1,j,k) - 0.5 L(2,j,k).
struct Tables {
  NodeRenumberingIVec support;  // 2 per node
  Vec ground;    // 2 per node
  Vec loads;     // 2 x NNOD x 2
};

Tables make_tables(int32_t nnod, unsigned seed) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> u(0.5, 2.0);
  Tables t;
  for (int32_t v = 1; v <= nnod; ++v) {
    const int32_t supported = (v % 7 == 3) ? 1 : 0;
    t.support.insert(t.support.end(), {supported, 100 + v});
    t.ground.insert(t.ground.end(), {u(gen), -double(v)});
  }
  for (int32_t k = 0; k < 4 * nnod; ++k) t.loads.push_back(u(gen) - 1.25);
  return t;
}

// Skyline solution of the network (one unknown per node, element stiffness
// spread over every node pair of the element); SM length in sm_length.
Vec solve_node_renumbering(const Mesh& m, const Tables& t, int64_t& sm_length) {
  const int32_t n = m.nnod;
  std::vector<Vec> k(std::size_t(n), Vec(std::size_t(n), 0.0));
  for (int32_t e = 1; e <= m.nel(); ++e) {
    const double ke = 1.0 + 0.1 * (e % 5);
    for (int32_t a = m.mpmnpc[e - 1]; a < m.mpmnpc[e]; ++a)
      for (int32_t b = a + 1; b < m.mpmnpc[e]; ++b) {
        const int32_t i = m.mnpc[a - 1] - 1, j = m.mnpc[b - 1] - 1;
        k[i][i] += ke;
        k[j][j] += ke;
        k[i][j] -= ke;
        k[j][i] -= ke;
      }
  }
  for (int32_t v = 0; v < n; ++v) {
    k[v][v] += t.ground[2 * v] * (t.support[2 * v] == 1 ? 1000.0 : 1.0);
  }
  NodeRenumberingIVec msky(static_cast<std::size_t>(n));
  Vec sm;
  for (int32_t j = 0; j < n; ++j) {
    int32_t top = 0;
    while (k[top][j] == 0.0) ++top;
    for (int32_t i = top; i <= j; ++i) sm.push_back(k[i][j]);
    msky[j] = int32_t(sm.size());
  }
  sm_length = int64_t(sm.size());
  Vec b(2 * std::size_t(n));
  for (int32_t c = 0; c < 2; ++c)
    for (int32_t v = 0; v < n; ++v)
      b[c * n + v] = t.loads[std::size_t(2 * v + 2 * n * c)] -
                     0.5 * t.loads[std::size_t(2 * v + 1 + 2 * n * c)];
  int32_t kount = 0, ierr = 0;
  SKYSOL(sm.data(), b.data(), msky.data(), 1e-12, n, n, 2, kNodeRenumberingLpu, 3, kount, ierr);
  EXPECT_EQ(ierr, 0);
  return b;
}

TEST_F(NodeRenumbering, FramesNumberedAtRandom) {
  struct Case {
    int nx, ny, nz;
    unsigned seed;
  };
  const Case cases[] = {{4, 3, 5, 1}, {6, 2, 2, 7}, {3, 3, 8, 21}, {10, 1, 1, 3}};
  for (const Case& c : cases) {
    NodeRenumberingIVec label;
    const Mesh original = random_frame(c.nx, c.ny, c.nz, c.seed, label);
    const Tables old_tables = make_tables(original.nnod, c.seed);
    int64_t old_len = 0;
    const Vec u_old = solve_node_renumbering(original, old_tables, old_len);

    Mesh m = original;
    const Result r = optman(m, m.work_length());
    ASSERT_EQ(r.ierr, 0);
    NodeRenumberingIVec sorted = r.newnum;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, identity(m.nnod)) << "not a permutation";
    const int64_t new_prof = profile(original, r.newnum);
    ASSERT_EQ(old_len, profile(original, identity(m.nnod)));
    EXPECT_EQ(int64_t(r.pct), new_prof * 100 / old_len);
    ASSERT_LT(r.pct, r.ref);

    // The caller's move of its node tables into the new order.
    Tables t = old_tables;
    const int32_t n = m.nnod;
    NodeRenumberingIVec ib(t.support.size());
    Vec rb(t.ground.size()), lb(2 * std::size_t(n));
    int32_t e1 = 5, e2 = 5, e3 = 5;
    PRMNIA(2, n, r.newnum.data(), t.support.data(), ib.data(), kNodeRenumberingLpu, e1);
    PRMNRA(2, n, r.newnum.data(), t.ground.data(), rb.data(), kNodeRenumberingLpu, e2);
    PRMNR3(2, n, 2, r.newnum.data(), t.loads.data(), lb.data(), kNodeRenumberingLpu, e3);
    EXPECT_EQ(e1 | e2 | e3, 0);
    EXPECT_EQ(t.support[2 * (r.newnum[0] - 1) + 1], 101);  // row 1 went to row new(1)

    int64_t new_len = 0;
    const Vec u_new = solve_node_renumbering(m, t, new_len);
    EXPECT_EQ(new_len, new_prof);
    for (int32_t cse = 0; cse < 2; ++cse)
      for (int32_t i = 1; i <= n; ++i)
        EXPECT_NEAR(u_old[cse * n + i - 1], u_new[cse * n + r.newnum[i - 1] - 1],
                    1e-12 * (1.0 + std::fabs(u_old[cse * n + i - 1])));
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(NodeRenumbering, TableMoveRefusesANumberOutsideTheTable) {
  NodeRenumberingIVec ia = {1, 2, 3}, ib(3);
  Vec ra = {1, 2, 3}, rb(3);
  const NodeRenumberingIVec bad = {2, 4, 1};
  int32_t e1 = 0, e2 = 0, e3 = 0;
  PRMNIA(1, 3, bad.data(), ia.data(), ib.data(), kNodeRenumberingLpu, e1);
  PRMNRA(1, 3, bad.data(), ra.data(), rb.data(), kNodeRenumberingLpu, e2);
  PRMNR3(1, 3, 1, bad.data(), ra.data(), rb.data(), kNodeRenumberingLpu, e3);
  EXPECT_EQ(e1, -1);
  EXPECT_EQ(e2, -1);
  EXPECT_EQ(e3, -1);
  EXPECT_EQ(ia, (NodeRenumberingIVec{1, 2, 3}));
  EXPECT_EQ(ra, (Vec{1, 2, 3}));
  EXPECT_EQ(printed(),
            "*** ERROR IN PRMNIA ***\n*** ERROR IN PRMNRA ***\n*** ERROR IN PRMNR3 ***\n");
}

}  // namespace
}  // namespace zanto
