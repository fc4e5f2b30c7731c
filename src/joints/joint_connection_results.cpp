// Result records of the joint connections.
#include "joints/joint_connection_results.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/views.h"
#include "joints/joint_records.h"

namespace zanto {

namespace {

// Fills one fixed-width result record for each joint connection. Jnt_Res01 looks up the
// connection's joint element, node and brace, and Jnt_ResSpring handles elements whose material
// has type 3: it follows the first six words of that material to six characteristic records and
// sets their peaks beside the element's forces and displacements. For other connections just words
// 1, 2, 3 and 5 are written. Words 2 and 3 must be stored after the spring record, because
// Jnt_ResSpring clears them.
constexpr int kResMaxBranchPairs = 13;

// Largest force of the points of characteristic record r (0 when none is
// positive) and the deformation of the first point holding it (word 1 of r
// when none is positive).
void res_peak(const double* r, double& fmax, double& dpk) {
  const int n = nint(r[7]);
  fmax = 0.0;
  dpk = r[0];
  for (int k = 0; k < n; ++k) {
    const double f = r[8 + 2 * k];
    if (f > fmax) {
      fmax = f;
      dpk = r[9 + 2 * k];
    }
  }
}

double res_d1(const double* r) { return r[2 * nint(r[7]) + 11]; }
// Index 2n + 3 is the deformation of the third point from the end. For a ten-point curve it is
// index 23, the last point still at full force.
double res_dc(const double* r) { return r[2 * nint(r[7]) + 3]; }

// The first threshold not yet reached decides, so the order of the tests matters: with f > 0, da
// 0.001, db 0.01 and dz 0.05, x = 0.02 gives 4 and x = 0.06 gives 8. Negative forces compare
// magnitudes, so the same positive thresholds serve both signs.
int res_state(double f, double x, double da, double db, double dz) {
  if (f == 0.0) return 1;
  if (f > 0.0) {
    if (x < da) return 2;
    if (x < db) return 3;
    if (x <= dz) return 4;
    return 8;
  }
  const double ax = std::abs(x);
  if (ax < std::abs(da)) return 5;
  if (ax < std::abs(db)) return 6;
  if (ax <= std::abs(dz)) return 7;
  return 9;
}

}  // namespace

void Jnt_ResSpring(double* rec, const double* tmapa, int mxmapr, int m, const double* ul,
                   const double* force, const double* relpa, int, int&) {
  const double* mat = tmapa + static_cast<std::ptrdiff_t>(m - 1) * mxmapr;
  std::array<const double*, 6> r{};
  for (int c = 0; c < 6; ++c)
    r[c] = tmapa + static_cast<std::ptrdiff_t>(nint(mat[c]) - 1) * mxmapr;
  // Positive branch of the axial characteristic: the origin, then every
  // point of positive deformation, at most 13 pairs.
  std::array<double, 100> branch{};
  int count = 1;
  const int n = nint(r[0][7]);
  // The origin counts as the first pair, left at zero by the initialisation, so at most 12 points
  // follow it.
  for (int k = 0; k < n && count < kResMaxBranchPairs; ++k) {
    const double d = r[0][9 + 2 * k];
    if (d > 1e-9) {
      branch[2 * count] = d;
      branch[2 * count + 1] = r[0][8 + 2 * k];
      count += 1;
    }
  }
  double fmax[6], dpk[6];
  for (int c = 0; c < 6; ++c) res_peak(r[c], fmax[c], dpk[c]);
  rec[0] = 1.0;
  rec[1] = 0.0;
  rec[2] = 0.0;
  rec[3] = relpa[7];
  rec[4] = res_state(force[6], ul[6], res_d1(r[0]), dpk[0], res_dc(r[0]));
  for (int c = 0; c < 6; ++c) {
    rec[5 + c] = fmax[c];
    rec[11 + c] = dpk[c];
    rec[17 + c] = force[6 + c];
    rec[23 + c] = ul[6 + c];
    rec[29 + c] = res_dc(r[c]);
  }
  // Copies the filled pairs; later words of the record keep their former contents.
  std::copy(branch.begin(), branch.begin() + 2 * count, rec + 35);
}

void Jnt_Res01(int nconnect, int mxconres, double* connres, const std::int32_t* mjcd,
               const std::int32_t* mpmjcd, const std::int32_t* melmat, const double* tmapa,
               int mxmapr, const std::int32_t* matyp, const double* tfle, const double* ul,
               const std::int32_t* mpevec, const double* relpa, int mxelre,
               const std::int32_t* melex, const std::int32_t* mnpex, int nel,
               const std::int32_t* mnpc, const std::int32_t* mpmnpc, int lpu, int& ierr) {
  for (int i = 1; i <= nconnect; ++i) {
    double* rec = connres + static_cast<std::ptrdiff_t>(mxconres) * (i - 1);
    const int e = Jnt_CnJntEl(i, mjcd, mpmjcd);
    const int node = Jnt_CnNode(i, mjcd, mpmjcd);
    const int brace = Jnt_CnNextEl(i, mjcd, mpmjcd, nel, mnpc, mpmnpc);
    const int m = (e >= 1 && e <= nel) ? melmat[e - 1] : 0;
    if (m >= 1 && matyp[m - 1] == 3) {
      int st = 0;
      Jnt_ResSpring(rec, tmapa, mxmapr, m, ul + 12 * static_cast<std::ptrdiff_t>(e - 1),
                    tfle + (mpevec[e - 1] - 1),
                    relpa + static_cast<std::ptrdiff_t>(mxelre) * (e - 1), lpu, st);
    } else {
      rec[0] = -1.0;
      rec[4] = 1.0;
    }
    rec[1] = node >= 1 ? mnpex[node - 1] : 0;
    rec[2] = brace >= 1 ? melex[brace - 1] : 0;
  }
  (void)ierr;
}

}  // namespace zanto
