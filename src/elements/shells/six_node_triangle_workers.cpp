// The six-node triangular shell of model code 2 (TriSh20 to TriSh22): an
// elastic element whose stiffness is formed once, at the first stiffness
// request, and recalled afterwards, and whose internal force is formed
// afresh at every update from the energy kernels of the triangle.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/error_reporter.h"
#include "base/views.h"
#include "elements/shells/shell_workers.h"
#include "elements/shells/triangles/six_node_energy_kernels.h"

namespace zanto {

namespace {

// History record: header words 1 to 5, element data from word o = 6, the
// stored stiffness (36 x 36 by columns) from word w = 36 and the stored
// internal force from word v = 1332.
constexpr int kSixNodeHistoryLength = 1367;
constexpr int kSixNodeO = 6;
constexpr int kSixNodeW = 36;
constexpr int kSixNodeV = 1332;
constexpr int kSixNodeFreedoms = 36;

// Hardening modulus of a material without an explicit curve, per unit of
// Young's modulus.
constexpr double kSixNodeDefaultHardening = 0.00001;

void six_node_fails(const char* name, int lpu, int& ierr) {
  write_error_in(lpu, name);
  ierr = -1;
}

// True when the record carries the header TriSh20 wrote (a slot never
// initiated would send the block starts astray).
bool six_node_initiated(const double* h) {
  return std::fabs(h[0]) == kSixNodeHistoryLength && nint(h[1]) == kSixNodeO &&
         nint(h[2]) == kSixNodeW && nint(h[3]) == kSixNodeV &&
         nint(h[4]) == kSixNodeHistoryLength + 1;
}

// The six freedoms of each node of the element, node after node.
void six_node_gather(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                     const double* disp, double* ue) {
  const int first = mpmnpc[iel - 1] - 1;
  for (int k = 0; k < 6; ++k) {
    const int node = mnpc[first + k];
    std::copy_n(disp + 6 * (node - 1), 6, ue + 6 * k);
  }
}

// The kernels' inputs from the record: coordinates, E, nu, thickness.
struct SixNodeInputs {
  const double* x0;
  double e_mod, nu, t;
};

SixNodeInputs six_node_inputs(const double* h) {
  return {h + kSixNodeO + 2, h[kSixNodeO + 20], h[kSixNodeO + 21], h[kSixNodeO - 1]};
}

// The hold of the midside rotations. The energy takes from each midside
// node only its rotation along its edge (the normal slope of the edge); the
// two other components, about the normal of the edge in the plane and about
// the normal of the triangle, carry nothing, in directions that no boundary
// code can hold unless the edge runs along an axis, so a mesh of these
// triangles alone would be singular. A spring of a thousandth of the plate
// rigidity E t^3 / (12 (1 - nu^2)) per radian holds them: they take no part
// in the energy, so it changes no other freedom's result. Its force is
// added to F (nd entries) and, when K is given, its stiffness to K.
constexpr double kSixNodeHoldFactor = 1.0e-3;

void six_node_hold(const SixNodeInputs& in, const double* ue, double* f, double* k) {
  const double hold =
      kSixNodeHoldFactor * in.e_mod * in.t * in.t * in.t / (12.0 * (1.0 - in.nu * in.nu));
  const int from[3] = {1, 2, 0}, to[3] = {2, 0, 1};  // edge of midside node 4, 5, 6
  for (int m = 0; m < 3; ++m) {
    double tan[3], len2 = 0.0;
    for (int c = 0; c < 3; ++c) {
      tan[c] = in.x0[3 * to[m] + c] - in.x0[3 * from[m] + c];
      len2 += tan[c] * tan[c];
    }
    const double len = std::sqrt(len2);
    for (double& c : tan) c /= len;
    const int r0 = 6 * (3 + m) + 3;  // first rotation freedom of the midside node
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        const double p = hold * ((i == j ? 1.0 : 0.0) - tan[i] * tan[j]);
        f[r0 + i] += p * ue[r0 + j];
        if (k != nullptr) k[(r0 + i) + kSixNodeFreedoms * (r0 + j)] += p;
      }
    }
  }
}

}  // namespace

void TriSh20(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
             const std::int32_t* melmat, const std::int32_t* melgeo, const double* tcoord,
             int mxmapr, const double* tmapa, int mxgepr, const double* tcrgeo,
             const std::int32_t* matyp, const std::int32_t* mgetyp, int ishelm, int ishmat,
             double* hist, int nhist, int lpu, int& ierr) {
  (void)mgetyp;
  (void)ishmat;
  const int m = melmat[iel - 1];
  if (matyp[m - 1] != 1 || nhist != kSixNodeHistoryLength)
    return six_node_fails("TriSh20", lpu, ierr);
  auto h = v1(hist);
  h(1) = -kSixNodeHistoryLength;
  h(2) = kSixNodeO;
  h(3) = kSixNodeW;
  h(4) = kSixNodeV;
  h(5) = kSixNodeHistoryLength + 1;
  h(6) = tcrgeo[(melgeo[iel - 1] - 1) * mxgepr];
  h(7) = ishelm;
  h(8) = 1.0;
  const int first = mpmnpc[iel - 1] - 1;
  for (int k = 0; k < 6; ++k) {
    const int node = mnpc[first + k];
    for (int c = 0; c < 3; ++c) h(9 + 3 * k + c) = tcoord[3 * (node - 1) + c];
  }
  auto mat = v1(tmapa + (m - 1) * mxmapr);
  const double e_mod = mat(1), fy = mat(3);
  h(27) = e_mod;
  h(28) = mat(2);
  h(29) = fy;
  const int formulation = mxmapr >= 8 && std::fabs(mat(6)) < 10.0 ? nint(mat(6)) : 0;
  h(30) = formulation == -3 ? (mat(7) - fy) / (mat(8) - fy / e_mod)
                            : e_mod * kSixNodeDefaultHardening;
  for (int k = 31; k <= 35; ++k) h(k) = 0.0;
}

void TriSh21(int iel, double* ek, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
             const double* disp, double* fe, double* hist, int lpu, int& ierr) {
  if (!six_node_initiated(hist)) return six_node_fails("TriSh21", lpu, ierr);
  constexpr int nd = kSixNodeFreedoms;
  double* stored_k = hist + kSixNodeW - 1;
  double* stored_f = hist + kSixNodeV - 1;
  if (hist[0] > 0.0) {
    std::copy_n(stored_k, nd * nd, ek);
    std::copy_n(stored_f, nd, fe);
    return;
  }
  hist[0] = -hist[0];
  double ue[nd];
  six_node_gather(iel, mnpc, mpmnpc, disp, ue);
  const SixNodeInputs in = six_node_inputs(hist);
  TriSh13k(in.x0, in.e_mod, in.nu, in.t, ue, stored_k);
  TriSh13a(in.x0, in.e_mod, in.nu, in.t, ue, fe);
  six_node_hold(in, ue, fe, stored_k);
  std::copy_n(fe, nd, stored_f);
  std::copy_n(stored_k, nd * nd, ek);
}

void TriSh22(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* disp,
             double* fe, double* hist, int lpu, int& ierr) {
  if (hist[0] < 0.0 || !six_node_initiated(hist)) return six_node_fails("TriSh22", lpu, ierr);
  double ue[kSixNodeFreedoms];
  six_node_gather(iel, mnpc, mpmnpc, disp, ue);
  const SixNodeInputs in = six_node_inputs(hist);
  TriSh13a(in.x0, in.e_mod, in.nu, in.t, ue, fe);
  six_node_hold(in, ue, fe, nullptr);
  std::copy_n(fe, kSixNodeFreedoms, hist + kSixNodeV - 1);
}

}  // namespace zanto
