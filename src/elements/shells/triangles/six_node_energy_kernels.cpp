// The six-node triangle's energy, its gradient and its second derivatives,
// all in closed form. The energy depends on the active freedoms q (the
// three translations of each corner, then the three rotation components of
// each midside node, 18 in all) through five quantities linear in q: the
// two relative normal deflections and the three curvature parameters,
// together P = (dw1, dw2, beta1, beta2, beta3) = G q. With the linear
// membrane measures e = L q, the membrane strains are
//   eps_c = e_c + 1/2 P^T Q_c P,    the curvatures kappa_c = beta_c,
// and the energy A [1/2 eps^T H eps + T^2/12 1/2 kappa^T H kappa], with H
// the plane-stress elasticity of the skew basis in Voigt form (shear
// counted twice). Then
//   F = A [sum_c N_c (L_c + G^T Q_c P) + T^2/12 sum_c M_c G_beta_c]
//   K = A [Be^T H Be + G^T (sum_c N_c Q_c) G + T^2/12 Gb^T H Gb]
// with N = H eps, M = H kappa and Be the rows of d eps / dq.
#include "elements/shells/triangles/six_node_energy_kernels.h"

#include <algorithm>
#include <cmath>

namespace zanto {

namespace {

constexpr int kActive = 18;

// Everything of one call that both kernels need.
struct SixNodeState {
  double area = 0.0;
  double bend = 0.0;                 // T^2 / 12
  double hv[3][3] = {};              // Voigt elasticity of the skew basis (x E T / (1 - nu^2))
  double lin[3][kActive] = {};       // d e_c / dq
  double g[5][kActive] = {};         // d P_j / dq
  double p[5] = {};                  // P
  double eps[3] = {}, kappa[3] = {};
  double be[3][kActive] = {};        // d eps_c / dq
};

// Q_c of the membrane strain c (11, 22, 12) over P = (dw1, dw2, b1, b2, b3).
constexpr double kQ[3][5][5] = {
    {{1, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 1.0 / 12, 1.0 / 12, 0}, {0, 0, 1.0 / 12, 0, 0},
     {0, 0, 0, 0, -1.0 / 6}},
    {{0, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 0, 1.0 / 12, 0}, {0, 0, 1.0 / 12, 1.0 / 12, 0},
     {0, 0, 0, 0, -1.0 / 6}},
    {{0, 0.5, 0, 0, 0}, {0.5, 0, 0, 0, 0}, {0, 0, 0, 0, 1.0 / 12}, {0, 0, 0, 0, 1.0 / 12},
     {0, 0, 1.0 / 12, 1.0 / 12, -0.25}}};

double dot3(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The active entry of element freedom i (0-based), -1 for none: the
// translations of nodes 1 to 3 and the rotations of nodes 4 to 6.
int active_entry(int i) {
  const int node = i / 6, dof = i % 6;
  if (node < 3 && dof < 3) return 3 * node + dof;
  if (node >= 3 && dof >= 3) return 9 + 3 * (node - 3) + (dof - 3);
  return -1;
}

SixNodeState six_node_state(const double* x0, double e_mod, double nu, double t,
                            const double* ue) {
  SixNodeState s;
  const double* x1 = x0;
  const double* x2 = x0 + 3;
  const double* x3 = x0 + 6;
  double a[3], b[3], e23[3], e31[3], e12[3];
  for (int c = 0; c < 3; ++c) {
    a[c] = x1[c] - x3[c];
    b[c] = x2[c] - x3[c];
    e23[c] = x3[c] - x2[c];
    e31[c] = x1[c] - x3[c];
    e12[c] = x2[c] - x1[c];
  }
  const double l1s = dot3(e23, e23), l2s = dot3(e31, e31), l3s = dot3(e12, e12);
  const double l1 = std::sqrt(l1s), l2 = std::sqrt(l2s), l3 = std::sqrt(l3s);
  const double c1 = l2s + l3s - l1s, c2 = l3s + l1s - l2s, c3 = l1s + l2s - l3s;
  const double area = std::sqrt((c1 * c2 + c2 * c3 + c3 * c1) * 0.0625);
  s.area = area;
  s.bend = t * t / 12.0;
  const double n[3] = {(a[1] * b[2] - a[2] * b[1]) / (2.0 * area),
                       (a[2] * b[0] - a[0] * b[2]) / (2.0 * area),
                       (a[0] * b[1] - a[1] * b[0]) / (2.0 * area)};

  // Contravariant metric and the elasticity tensor of the skew basis.
  const double gi[2][2] = {{l1s / (4.0 * area * area), -c3 / (8.0 * area * area)},
                           {-c3 / (8.0 * area * area), l2s / (4.0 * area * area)}};
  const double d = e_mod * t / (1.0 - nu * nu);
  auto h = [&](int al, int be, int ga, int de) {
    return d * ((1.0 - nu) / 2.0 * (gi[al][ga] * gi[be][de] + gi[al][de] * gi[be][ga]) +
                nu * gi[al][be] * gi[ga][de]);
  };
  // Voigt index c -> (alpha, beta): 11, 22, 12; the shear pair counts twice.
  const int ia[3] = {0, 1, 0}, ib[3] = {0, 1, 1};
  const double mult[3] = {1.0, 1.0, 2.0};
  for (int c = 0; c < 3; ++c)
    for (int k = 0; k < 3; ++k) s.hv[c][k] = mult[c] * mult[k] * h(ia[c], ib[c], ia[k], ib[k]);

  // Linear membrane measures: e11 = a.(u1-u3), e22 = b.(u2-u3),
  // e12 = [a.(u2-u3) + b.(u1-u3)] / 2.
  for (int c = 0; c < 3; ++c) {
    s.lin[0][c] = a[c];
    s.lin[0][6 + c] = -a[c];
    s.lin[1][3 + c] = b[c];
    s.lin[1][6 + c] = -b[c];
    s.lin[2][c] = 0.5 * b[c];
    s.lin[2][3 + c] = 0.5 * a[c];
    s.lin[2][6 + c] = -0.5 * (a[c] + b[c]);
  }

  // Relative normal deflections w1 - w3 and w2 - w3.
  for (int c = 0; c < 3; ++c) {
    s.g[0][c] = n[c];
    s.g[0][6 + c] = -n[c];
    s.g[1][3 + c] = n[c];
    s.g[1][6 + c] = -n[c];
  }
  // Curvature parameters, from the corner deflections w_i = n.u_i and the
  // scaled slopes s_k = (A / L_k) theta_k.t_k, t_k the counter-clockwise
  // unit tangent of edge k (signed, so that a negative slope stays one).
  const double w_coef[3][3] = {{-c1 / l3s, c3 / l1s + c1 / l3s, -c3 / l1s},
                               {c3 / l2s + c2 / l3s, -c2 / l3s, -c3 / l2s},
                               {c2 / l3s, c1 / l3s, -2.0}};
  const double s_coef[3][3] = {{4.0, 0.0, 4.0}, {0.0, 4.0, 4.0}, {0.0, 0.0, 4.0}};
  const double* tangent[3] = {e23, e31, e12};
  const double len[3] = {l1, l2, l3};
  for (int j = 0; j < 3; ++j) {
    double* row = s.g[2 + j];
    for (int i = 0; i < 3; ++i)
      for (int c = 0; c < 3; ++c) row[3 * i + c] = w_coef[j][i] * n[c];
    for (int k = 0; k < 3; ++k)
      for (int c = 0; c < 3; ++c)
        row[9 + 3 * k + c] = s_coef[j][k] * area / len[k] * tangent[k][c] / len[k];
  }

  // The active freedoms of this call and the linear quantities.
  double q[kActive] = {};
  for (int i = 0; i < 36; ++i) {
    const int k = active_entry(i);
    if (k >= 0) q[k] = ue[i];
  }
  double e[3] = {};
  for (int c = 0; c < 3; ++c)
    for (int k = 0; k < kActive; ++k) e[c] += s.lin[c][k] * q[k];
  for (int j = 0; j < 5; ++j)
    for (int k = 0; k < kActive; ++k) s.p[j] += s.g[j][k] * q[k];

  for (int c = 0; c < 3; ++c) {
    double qp[5] = {};
    double quad = 0.0;
    for (int i = 0; i < 5; ++i) {
      for (int j = 0; j < 5; ++j) qp[i] += kQ[c][i][j] * s.p[j];
      quad += 0.5 * s.p[i] * qp[i];
    }
    s.eps[c] = e[c] + quad;
    s.kappa[c] = s.p[2 + c];
    for (int k = 0; k < kActive; ++k) {
      double v = s.lin[c][k];
      for (int i = 0; i < 5; ++i) v += qp[i] * s.g[i][k];
      s.be[c][k] = v;
    }
  }
  return s;
}

// Membrane resultants N = H eps and moments M = T^2/12 H kappa.
void six_node_resultants(const SixNodeState& s, double* nres, double* mres) {
  for (int c = 0; c < 3; ++c) {
    nres[c] = 0.0;
    mres[c] = 0.0;
    for (int k = 0; k < 3; ++k) {
      nres[c] += s.hv[c][k] * s.eps[k];
      mres[c] += s.bend * s.hv[c][k] * s.kappa[k];
    }
  }
}

}  // namespace

void TriSh13a(const double* x0, double e_mod, double nu, double t, const double* ue, double* f) {
  const SixNodeState s = six_node_state(x0, e_mod, nu, t, ue);
  double nres[3], mres[3];
  six_node_resultants(s, nres, mres);
  double v[kActive] = {};
  for (int k = 0; k < kActive; ++k) {
    double sum = 0.0;
    for (int c = 0; c < 3; ++c) sum += nres[c] * s.be[c][k] + mres[c] * s.g[2 + c][k];
    v[k] = s.area * sum;
  }
  for (int i = 0; i < 36; ++i) {
    const int k = active_entry(i);
    f[i] = k >= 0 ? v[k] : 0.0;
  }
}

void TriSh13k(const double* x0, double e_mod, double nu, double t, const double* ue, double* k) {
  const SixNodeState s = six_node_state(x0, e_mod, nu, t, ue);
  double nres[3], mres[3];
  six_node_resultants(s, nres, mres);
  // sum_c N_c Q_c over P.
  double nq[5][5] = {};
  for (int c = 0; c < 3; ++c)
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 5; ++j) nq[i][j] += nres[c] * kQ[c][i][j];

  double sm[kActive][kActive] = {};
  for (int i = 0; i < kActive; ++i) {
    for (int j = i; j < kActive; ++j) {
      double v = 0.0;
      for (int c = 0; c < 3; ++c)
        for (int d = 0; d < 3; ++d)
          v += s.hv[c][d] * (s.be[c][i] * s.be[d][j] + s.bend * s.g[2 + c][i] * s.g[2 + d][j]);
      for (int a = 0; a < 5; ++a)
        for (int b = 0; b < 5; ++b) v += s.g[a][i] * nq[a][b] * s.g[b][j];
      sm[i][j] = sm[j][i] = s.area * v;
    }
  }
  std::fill_n(k, 36 * 36, 0.0);
  for (int j = 0; j < 36; ++j) {
    const int kj = active_entry(j);
    if (kj < 0) continue;
    for (int i = 0; i < 36; ++i) {
      const int ki = active_entry(i);
      if (ki >= 0) k[i + 36 * j] = sm[ki][kj];
    }
  }
}

}  // namespace zanto
