// Spring model 8: spring model 1 (axial_lateral_spring.h) turned so that
// the axial component acts along local degree of freedom 3 and the lateral
// pair along local degrees of freedom 1 and 2; material word 3 names the
// axial curve, word 1 the lateral curve and word 2 the curve whose elastic
// stiffness serves local degree of freedom 2. The history record is model
// 1's with the local forces (words 16-21 and their committed copy 32-37) in
// local order. Spring8_Aux1 adds the overturning moment of the vertical force.
#include <algorithm>
#include <cstdint>

#include "elements/springs/axial_lateral_spring.h"
#include "elements/springs/spring_models.h"

namespace zanto {

namespace {

// Model 1's value i (0-based) is local value kPermutedAxes[i] of model 8.
constexpr int kPermutedAxes[6] = {2, 0, 1, 3, 4, 5};
constexpr AxialLateralWords kPermutedWords = {3, 1, 2};
// The running forces and their committed copy.
constexpr int kPermutedForceWords[2] = {16, 32};

// out[i] := local[kPermutedAxes[i]] (to model 1's order).
void permuted_to_model1(const double* local, double* out) {
  for (int i = 0; i < 6; ++i) out[i] = local[kPermutedAxes[i]];
}
// local[kPermutedAxes[i]] := in[i] (back to local order).
void permuted_to_local(const double* in, double* local) {
  for (int i = 0; i < 6; ++i) local[kPermutedAxes[i]] = in[i];
}
// The six running and the six committed forces of the history record, in
// place.
void permuted_forces_to_model1(double* hist) {
  for (const int w : kPermutedForceWords) {
    double tmp[6];
    permuted_to_model1(hist + (w - 1), tmp);
    std::copy(tmp, tmp + 6, hist + (w - 1));
  }
}
void permuted_forces_to_local(double* hist) {
  for (const int w : kPermutedForceWords) {
    double tmp[6];
    std::copy_n(hist + (w - 1), 6, tmp);
    permuted_to_local(tmp, hist + (w - 1));
  }
}

}  // namespace

void Spring80(int iel, double* elhist, const std::int32_t* mpelhi, const double* tmapa,
              int mxmapr, const std::int32_t* meltyp, const std::int32_t* melmat, int lpu,
              int& ierr) {
  Spring10(iel, elhist, mpelhi, tmapa, mxmapr, meltyp, melmat, lpu, ierr);
}

void Spring81(int iel, int mat, const double* tmapa, int mxmapr, const double* tfle, double* hist,
              double* k, double* f, int lpu, int& ierr) {
  double t1[6], k1[36], f1[6];
  permuted_to_model1(tfle, t1);
  permuted_forces_to_model1(hist);
  axial_lateral_tangent(kPermutedWords, iel, mat, tmapa, mxmapr, t1, hist, k1, f1, lpu, ierr);
  permuted_forces_to_local(hist);
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 6; ++j) k[kPermutedAxes[i] + 6 * kPermutedAxes[j]] = k1[i + 6 * j];
  }
  permuted_to_local(f1, f);
}

void Spring82(int iel, int it, int mat, int mxmapr, const double* tmapa, double* hist,
              const double* d, double* upl, double* relpa, double* f, int& ev, int lpu,
              int& ierr) {
  double d1[6], u1[6], f1[6];
  permuted_to_model1(d, d1);
  permuted_to_model1(upl, u1);
  permuted_forces_to_model1(hist);
  axial_lateral_update(kPermutedWords, iel, it, mat, mxmapr, tmapa, hist, d1, u1, relpa, f1, ev,
                       lpu, ierr);
  permuted_forces_to_local(hist);
  permuted_to_local(u1, upl);
  permuted_to_local(f1, f);
}

bool Spring8_Unloads(int iel, const std::int32_t* melmat, const double* tmapa, int mxmapr,
                     double* elhist, const std::int32_t* mpelhi, const double* du,
                     bool hold) {
  double* hist = elhist + (mpelhi[iel - 1] - 1);
  double d1[6], f1[6];
  permuted_to_model1(du, d1);
  permuted_to_model1(hist + (kPermutedForceWords[1] - 1), f1);
  return axial_lateral_unloads(kPermutedWords, melmat[iel - 1], tmapa, mxmapr, hist, f1, d1, hold);
}

void Spring83(double* hist, int lpu, int& ierr) { Spring13(hist, lpu, ierr); }

void Spring8_Aux1(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, int ispriotm,
                  const double* tcoord, double* fe, int /*lpu*/, int& /*ierr*/) {
  if (ispriotm < 1 || mpmnpc[iel] - mpmnpc[iel - 1] != 2) return;
  const std::int32_t* nodes = mnpc + (mpmnpc[iel - 1] - 1);
  const double* p1 = tcoord + 3 * (nodes[0] - 1);
  const double* p2 = tcoord + 3 * (nodes[1] - 1);
  const double dx = p2[0] - p1[0], dy = p2[1] - p1[1];
  const double fz = fe[2];
  if (ispriotm == 1 || ispriotm == 3) {
    fe[3] += fz * dy;
    fe[4] -= fz * dx;
  }
  if (ispriotm == 2 || ispriotm == 3) {
    fe[9] += fz * dy;
    fe[10] -= fz * dx;
  }
}

}  // namespace zanto
