#include "model/bow_reference_deflection.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "linalg/skyline_solver.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

// Stiff links and supports against the stiffest beam term of their kind.
constexpr double kLinkFactor = 1e3;
constexpr double kSupportFactor = 1e6;
// A small stiffness on every freedom, against the largest diagonal term: it
// keeps a freedom that no element holds (a free rotation of a truss member)
// from a zero pivot without moving a held structure measurably.
constexpr double kRegularisation = 1e-12;
constexpr Index kLargestProfile = 25000000;

// The two first nodes of element e (0 when it has fewer).
void end_nodes(const BowFrameModel& m, int e, int& a, int& b) {
  const int first = m.mpmnpc[e - 1], last = m.mpmnpc[e] - 1;
  a = last >= first ? m.mnpc[first - 1] : 0;
  b = last >= first + 1 ? m.mnpc[first] : 0;
}

bool is_beam(const BowFrameModel& m, int e) {
  return m.meltyp[e - 1] == 15 && m.melpas[e - 1] == 0 && m.mfract[e - 1] == 0;
}

// The local rotation of element e: T(k, j) = trot[k + 3 j], local = T global.
double rot(const BowFrameModel& m, int e, int k, int j) { return m.trot[9 * Index(e - 1) + k + 3 * j]; }

struct BeamData {
  double len = 0.0, ea = 0.0, gj = 0.0, eiy = 0.0, eiz = 0.0;
};

BeamData beam_data(const BowFrameModel& m, int e, int a, int b) {
  BeamData d;
  const double* p = m.tcoord + 3 * Index(a - 1);
  const double* q = m.tcoord + 3 * Index(b - 1);
  d.len = std::hypot(q[0] - p[0], q[1] - p[1], q[2] - p[2]);
  const double* g = m.tgepa + Index(m.melgeo[e - 1] - 1) * m.mxgepr;
  const double emod = m.relpa[Index(e - 1) * m.mxelre + 3];
  d.ea = emod * g[0];
  d.gj = emod / 2.6 * g[1];
  d.eiy = emod * g[2];
  d.eiz = emod * g[3];
  return d;
}

// The 12 x 12 local stiffness of a straight elastic beam (Euler-Bernoulli),
// freedoms u, v, w, rx, ry, rz at end 1, then at end 2.
void local_stiffness(const BeamData& d, double k[12][12]) {
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) k[i][j] = 0.0;
  const double l = d.len, ax = d.ea / l, tx = d.gj / l;
  const double a = d.eiz / (l * l * l), b = d.eiy / (l * l * l);
  k[0][0] = k[6][6] = ax, k[0][6] = -ax;
  k[3][3] = k[9][9] = tx, k[3][9] = -tx;
  k[1][1] = k[7][7] = 12 * a, k[1][7] = -12 * a;
  k[1][5] = k[1][11] = 6 * a * l, k[5][7] = k[7][11] = -6 * a * l;
  k[5][5] = k[11][11] = 4 * a * l * l, k[5][11] = 2 * a * l * l;
  k[2][2] = k[8][8] = 12 * b, k[2][8] = -12 * b;
  k[2][4] = k[2][10] = -6 * b * l, k[4][8] = k[8][10] = 6 * b * l;
  k[4][4] = k[10][10] = 4 * b * l * l, k[4][10] = 2 * b * l * l;
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < i; ++j) k[i][j] = k[j][i];
}

// A reverse Cuthill-McKee order of the nodes: pos[n - 1] is node n's place.
std::vector<int> node_order(int nnp, const std::vector<std::vector<int>>& adj) {
  std::vector<int> order, pos(static_cast<std::size_t>(nnp), -1);
  order.reserve(static_cast<std::size_t>(nnp));
  std::vector<int> by_degree(static_cast<std::size_t>(nnp));
  for (int n = 0; n < nnp; ++n) by_degree[n] = n;
  std::stable_sort(by_degree.begin(), by_degree.end(),
                   [&](int x, int y) { return adj[x].size() < adj[y].size(); });
  std::vector<char> seen(static_cast<std::size_t>(nnp), 0);
  for (int start : by_degree) {
    if (seen[start]) continue;
    std::size_t head = order.size();
    order.push_back(start);
    seen[start] = 1;
    while (head < order.size()) {
      const int n = order[head++];
      std::vector<int> next;
      for (int k : adj[n])
        if (!seen[k]) next.push_back(k), seen[k] = 1;
      std::stable_sort(next.begin(), next.end(),
                       [&](int x, int y) { return adj[x].size() < adj[y].size(); });
      order.insert(order.end(), next.begin(), next.end());
    }
  }
  std::reverse(order.begin(), order.end());
  for (int k = 0; k < nnp; ++k) pos[order[k]] = k;
  return pos;
}

}  // namespace

bool bow_reference_deflections(const BowFrameModel& m, std::vector<double>& defl) {
  defl.assign(2 * static_cast<std::size_t>(m.nel), 0.0);
  if (m.nel < 1 || m.nnp < 1) return false;
  // The elements that join nodes: beams, and links of the other elements.
  std::vector<std::vector<int>> adj(static_cast<std::size_t>(m.nnp));
  double max_ax = 0.0, max_rot = 0.0;
  int beams = 0;
  for (int e = 1; e <= m.nel; ++e) {
    int a = 0, b = 0;
    end_nodes(m, e, a, b);
    if (a < 1 || b < 1 || a == b) continue;
    if (m.meltyp[e - 1] == 15 && !is_beam(m, e)) continue;
    adj[a - 1].push_back(b - 1);
    adj[b - 1].push_back(a - 1);
    if (!is_beam(m, e)) continue;
    const BeamData d = beam_data(m, e, a, b);
    if (!(d.len > 0.0) || !(d.ea > 0.0)) continue;
    ++beams;
    max_ax = std::max(max_ax, d.ea / d.len);
    max_rot = std::max({max_rot, 4 * d.eiy / d.len, 4 * d.eiz / d.len, d.gj / d.len});
  }
  if (beams == 0 || !(max_ax > 0.0)) return false;
  if (!(max_rot > 0.0)) max_rot = max_ax;
  const std::vector<int> pos = node_order(m.nnp, adj);

  // The skyline: a column of node n starts at the first freedom of the
  // lowest-placed node joined to n.
  const int neq = 6 * m.nnp;
  std::vector<int> low(static_cast<std::size_t>(m.nnp));
  for (int n = 0; n < m.nnp; ++n) {
    low[pos[n]] = pos[n];
    for (int k : adj[n]) low[pos[n]] = std::min(low[pos[n]], pos[k]);
  }
  std::vector<std::int32_t> msky(static_cast<std::size_t>(neq));
  Index total = 0;
  for (int j = 1; j <= neq; ++j) {
    const int first = 6 * low[(j - 1) / 6] + 1;
    total += j - first + 1;
    // A profile beyond 25 million values (200 MB) is more than a bow's
    // direction is worth: the bows then keep the reference load's direction.
    if (total > kLargestProfile) return false;
    msky[j - 1] = static_cast<std::int32_t>(total);
  }
  std::vector<double> sm(static_cast<std::size_t>(total), 0.0), rhs(static_cast<std::size_t>(neq), 0.0);
  const auto eq = [&](int node, int dof) { return 6 * pos[node - 1] + dof + 1; };
  const auto add = [&](int i, int j, double v) {
    if (i > j) std::swap(i, j);
    sm[static_cast<std::size_t>(msky[j - 1] - (j - i) - 1)] += v;
  };

  // Beams, and the stiff links of the other joining elements.
  const double link_t = kLinkFactor * max_ax, link_r = kLinkFactor * max_rot;
  for (int e = 1; e <= m.nel; ++e) {
    int a = 0, b = 0;
    end_nodes(m, e, a, b);
    if (a < 1 || b < 1 || a == b) continue;
    if (m.meltyp[e - 1] == 15 && !is_beam(m, e)) continue;
    const int nodes[2] = {a, b};
    if (!is_beam(m, e)) {
      for (int d = 0; d < 6; ++d) {
        const double k = d < 3 ? link_t : link_r;
        add(eq(a, d), eq(a, d), k);
        add(eq(b, d), eq(b, d), k);
        add(eq(a, d), eq(b, d), -k);
      }
      continue;
    }
    const BeamData bd = beam_data(m, e, a, b);
    if (!(bd.len > 0.0) || !(bd.ea > 0.0)) continue;
    double kl[12][12];
    local_stiffness(bd, kl);
    // Global blocks R^T K_IJ R.
    for (int bi = 0; bi < 4; ++bi) {
      for (int bj = 0; bj < 4; ++bj) {
        double g[3][3] = {};
        for (int p = 0; p < 3; ++p)
          for (int q = 0; q < 3; ++q) {
            double s = 0.0;
            for (int r = 0; r < 3; ++r)
              for (int t = 0; t < 3; ++t) s += rot(m, e, r, p) * kl[3 * bi + r][3 * bj + t] * rot(m, e, t, q);
            g[p][q] = s;
          }
        for (int p = 0; p < 3; ++p)
          for (int q = 0; q < 3; ++q) {
            const int i = eq(nodes[bi / 2], 3 * (bi % 2) + p);
            const int j = eq(nodes[bj / 2], 3 * (bj % 2) + q);
            if (i <= j) add(i, j, g[p][q]);
          }
      }
    }
    // The equivalent end loads of the mean span load.
    const double* q1 = m.dloadi + 6 * Index(e - 1);
    double ql[3];
    for (int k = 0; k < 3; ++k) {
      ql[k] = 0.0;
      for (int j = 0; j < 3; ++j) ql[k] += rot(m, e, k, j) * 0.5 * (q1[j] + q1[j + 3]);
    }
    const double l = bd.len;
    double f[12] = {};
    f[0] = f[6] = ql[0] * l / 2;
    f[1] = f[7] = ql[1] * l / 2, f[5] = ql[1] * l * l / 12, f[11] = -f[5];
    f[2] = f[8] = ql[2] * l / 2, f[4] = -ql[2] * l * l / 12, f[10] = -f[4];
    for (int bi = 0; bi < 4; ++bi)
      for (int p = 0; p < 3; ++p) {
        double s = 0.0;
        for (int r = 0; r < 3; ++r) s += rot(m, e, r, p) * f[3 * bi + r];
        rhs[eq(nodes[bi / 2], 3 * (bi % 2) + p) - 1] += s;
      }
  }
  // Supports: held freedoms and the nodes of elements of one node.
  std::vector<char> held(static_cast<std::size_t>(neq), 0);
  for (int n = 1; n <= m.nnp; ++n)
    for (int d = 0; d < 6; ++d)
      if (m.nboun[6 * Index(n - 1) + d] != 0) held[eq(n, d) - 1] = 1;
  for (int e = 1; e <= m.nel; ++e) {
    int a = 0, b = 0;
    end_nodes(m, e, a, b);
    if (a >= 1 && b == 0)
      for (int d = 0; d < 6; ++d) held[eq(a, d) - 1] = 1;
  }
  double dmax = 0.0;
  for (int j = 1; j <= neq; ++j) dmax = std::max(dmax, sm[static_cast<std::size_t>(msky[j - 1] - 1)]);
  bool loaded = false;
  for (int n = 1; n <= m.nnp; ++n)
    for (int d = 0; d < 6; ++d) {
      const int j = eq(n, d);
      const double c = m.cloadi[6 * Index(n - 1) + d];
      rhs[j - 1] += c;
      double& diag = sm[static_cast<std::size_t>(msky[j - 1] - 1)];
      if (held[j - 1]) {
        diag += kSupportFactor * (d < 3 ? link_t : link_r);
      } else if (diag == 0.0) {
        diag = dmax;  // a freedom no element holds: it stays at rest
      } else {
        diag += kRegularisation * dmax;
      }
    }
  for (double v : rhs) loaded = loaded || v != 0.0;
  if (!loaded) return false;
  std::int32_t kount = 0, err = 0;
  SKYSOL(sm.data(), rhs.data(), msky.data(), 1e-14, neq, neq, 1, -1, 3, kount, err);
  if (err != 0) return false;
  for (double v : rhs)
    if (!std::isfinite(v)) return false;

  // The mid-span deflection of each beam relative to its chord: the cubic of
  // its end rotations relative to the chord, and the fixed-end deflection of
  // its span load.
  for (int e = 1; e <= m.nel; ++e) {
    if (!is_beam(m, e)) continue;
    int a = 0, b = 0;
    end_nodes(m, e, a, b);
    if (a < 1 || b < 1 || a == b) continue;
    const BeamData bd = beam_data(m, e, a, b);
    if (!(bd.len > 0.0) || !(bd.ea > 0.0)) continue;
    double u[2][6];
    const int nodes[2] = {a, b};
    for (int s = 0; s < 2; ++s)
      for (int h = 0; h < 2; ++h)
        for (int k = 0; k < 3; ++k) {
          double v = 0.0;
          for (int j = 0; j < 3; ++j) v += rot(m, e, k, j) * rhs[eq(nodes[s], 3 * h + j) - 1];
          u[s][3 * h + k] = v;
        }
    const double l = bd.len;
    const double phiz = (u[1][1] - u[0][1]) / l, phiy = (u[1][2] - u[0][2]) / l;
    double v = l / 8 * ((u[0][5] - phiz) - (u[1][5] - phiz));
    double w = l / 8 * ((-u[0][4] - phiy) - (-u[1][4] - phiy));
    const double* q1 = m.dloadi + 6 * Index(e - 1);
    double ql[3];
    for (int k = 0; k < 3; ++k) {
      ql[k] = 0.0;
      for (int j = 0; j < 3; ++j) ql[k] += rot(m, e, k, j) * 0.5 * (q1[j] + q1[j + 3]);
    }
    const double l4 = l * l * l * l / 384.0;
    if (bd.eiz > 0.0) v += ql[1] * l4 / bd.eiz;
    if (bd.eiy > 0.0) w += ql[2] * l4 / bd.eiy;
    defl[2 * Index(e - 1)] = v;
    defl[2 * Index(e - 1) + 1] = w;
  }
  return true;
}

}  // namespace zanto
