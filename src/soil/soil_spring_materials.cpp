// Spring materials of the soil springs (see soil_spring_materials.h).
#include "soil/soil_spring_materials.h"

#include <cmath>
#include <cstddef>

#include "base/message_store.h"
#include "base/views.h"
#include "input/keyword_records.h"
#include "numerics/number_utilities.h"
#include "platform/units.h"
#include "soil/soil_layers.h"

namespace zanto {

namespace {

constexpr int kSpringMatSpringType = 3;
constexpr int kSpringMatCurveType = 2;
// A Q-Z curve made by the curve generator carries this marker in word 2.
constexpr int kSpringMatGeneratedQz = -9999;

double* springmat_column(double* tmapa, int mxmapr, int mat) {
  return tmapa + static_cast<std::ptrdiff_t>(mat - 1) * mxmapr;
}

// A new material nma + 1 of type ty and external ID id, its column zeroed.
int springmat_new(int& nma, int id, int ty, std::int32_t* mexmat, std::int32_t* matyp,
                  double* tmapa, int mxmapr) {
  const int mat = ++nma;
  mexmat[mat - 1] = id;
  matyp[mat - 1] = ty;
  double* col = springmat_column(tmapa, mxmapr, mat);
  for (int k = 0; k < mxmapr; ++k) col[k] = 0.0;
  return mat;
}

// A copy (ID id) of curve material src with forces times fscale and
// displacements times dscale; 0 with the lines on lpu when src is no curve.
int springmat_copy(int& nma, int id, int src, double fscale, double dscale,
                   std::int32_t* mexmat, std::int32_t* matyp, double* tmapa, int mxmapr,
                   int lpu) {
  if (matyp[src - 1] != kSpringMatCurveType) {
    unit_write_line(lpu, " * ERROR   IN ROUTINE PILS04 *");
    unit_write_line(lpu, detail_i10("   Illegal Soil Material Type             : ",
                                    mexmat[src - 1]));
    return 0;
  }
  const int mat = springmat_new(nma, id, kSpringMatCurveType, mexmat, matyp, tmapa, mxmapr);
  const double* from = springmat_column(tmapa, mxmapr, src);
  double* to = springmat_column(tmapa, mxmapr, mat);
  for (int k = 0; k < mxmapr; ++k) to[k] = from[k];
  const int n = nint(to[7]);
  for (int i = 0; i < n; ++i) {
    to[8 + 2 * i] *= fscale;
    to[9 + 2 * i] *= dscale;
  }
  return mat;
}

// Pairs and first pair of block b (1 to 3) of a pile option column.
int springmat_block_pairs(const double* option, int b) {
  return nint(option[nint(option[b]) - 1]);
}
const double* springmat_block(const double* option, int b) {
  return option + nint(option[b]);
}

// The block's table at level, or otherwise when it has fewer than two pairs.
double springmat_lookup(const double* option, int b, double level, double otherwise) {
  const int n = springmat_block_pairs(option, b);
  return n < 2 ? otherwise : XYINTP(level, springmat_block(option, b), n);
}

bool springmat_valid(const double* option) { return option != nullptr && option[0] > 10.0; }

}  // namespace

void soil_depth_factors(const double* option, double level, double* s) {
  for (int b = 1; b <= 3; ++b) {
    s[b - 1] = springmat_valid(option) ? springmat_lookup(option, b, level, 1.0) : 1.0;
  }
}

void soil_spring_damping(const double* option, double level, double t, int isdmpcof,
                         double* sprdmp) {
  if (!springmat_valid(option)) return;
  double lateral = springmat_lookup(option, 1, level, 0.0);
  double axial = springmat_lookup(option, 2, level, 0.0);
  if (springmat_block_pairs(option, 1) + springmat_block_pairs(option, 2) <= 2) return;
  if (isdmpcof == 1) {
    lateral *= t;
    axial *= t;
  }
  sprdmp[0] = 1.0;
  sprdmp[1] = axial;
  sprdmp[2] = lateral;
  sprdmp[3] = lateral;
}

void PILS04(int& nma, int& newmat, int id, double c, double t, double dref, double f,
            double lambda, double d, double wall, int py, int tz, int qz, const std::int32_t*,
            const std::int32_t*, std::int32_t* mexmat, std::int32_t* matyp, const double* depth,
            int mxmapr, double* tmapa, int lpu, int& ierr) {
  ierr = 0;
  const double fp = std::abs(f) * depth[0];
  const double ft = f < 0.0 ? depth[1] : f * depth[1];
  const double fq = f < 0.0 ? depth[2] : f * depth[2];
  newmat = springmat_new(nma, id, kSpringMatSpringType, mexmat, matyp, tmapa, mxmapr);
  const int spring = newmat;
  if (qz == 0) {
    double* s = springmat_column(tmapa, mxmapr, spring);
    s[6] = d;
    s[7] = t;
    s[8] = 4.0;
  }
  const double skin = d / dref * t * c / lambda;
  const auto put = [&](int word, int mat) {
    if (mat == 0) {
      ierr = -1;
      return false;
    }
    springmat_column(tmapa, mxmapr, spring)[word - 1] = mat;
    return true;
  };
  const auto copy = [&](int add, int src, double fscale) {
    return springmat_copy(nma, id + add, src, fscale, lambda, mexmat, matyp, tmapa, mxmapr, lpu);
  };
  if (py > 0) {
    const int mat = copy(1, py, fp * skin);
    if (!put(2, mat) || !put(3, mat)) return;
  }
  if (tz > 0 && !put(1, copy(2, tz, ft * skin))) return;
  if (qz > 0) {
    const double* q = springmat_column(tmapa, mxmapr, qz);
    double area = d / dref;
    if (matyp[qz - 1] == kSpringMatCurveType && nint(q[1]) == kSpringMatGeneratedQz) {
      area = nint(q[2]) == 1 ? d * d / (q[3] * q[3]) : d * wall / (q[3] * q[4]);
    }
    const int mat = copy(3, qz, fq * area);
    if (!put(1, mat)) return;
    if (nint(q[1]) == kSpringMatGeneratedQz) {
      double* to = springmat_column(tmapa, mxmapr, mat);
      to[3] = d;
      to[4] = wall;
    }
    // The spring element takes the curves of one spring either all
    // elasto-plastic or all hyperelastic (curve word 1): a tip T-Z curve of
    // the other kind than the Q-Z curve is left out of the tip spring.
    const bool tip_tz = tz < 0 && springmat_column(tmapa, mxmapr, -tz)[0] == q[0];
    if (tip_tz && !put(4, copy(4, -tz, ft * skin))) return;
  }
}

double Pils18(int k, const double* column, int mxsoil, int lpu, int& ierr) {
  ierr = 0;
  const int n = Soil_NPts(column, mxsoil);
  if (k < 1 || k > n) {
    MSGSTO(lpu, -1, "*** ERROR IN Pils18 ***", "Store");
    ierr = -1;
    return 0.0;
  }
  // Format 1: five words a layer from word 7, top level first.
  const double* layer = column + 6 + 5 * (k - 1);
  return 0.5 * (layer[0] + layer[1]);
}

void SOLDIA(int iel, int isu, const double* soilsu, int mxpldt, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, const double* tcoord, double& d, int, int& ierr) {
  ierr = 0;
  if (isu < 1) return;
  const double* col = soilsu + static_cast<std::ptrdiff_t>(isu - 1) * mxpldt;
  const int node = mnpc[mpmnpc[iel - 1] - 1];
  const double z = tcoord[3 * static_cast<std::ptrdiff_t>(node - 1) + 2];
  const double ref = col[1];
  // The points run from the top of the profile downwards; (hl, hd) is the
  // previous point.
  bool first = true;
  double hl = 0.0, hd = 0.0;
  for (int g = 0; 2 + 4 * g + 3 <= mxpldt; ++g) {
    const double* grp = col + 2 + 4 * g;
    if (grp[2] < 1.0e-30) break;
    const double levels[2] = {ref + grp[0] - 0.001, ref + grp[1] + 0.001};
    for (double l : levels) {
      if (!first && z <= hl && z >= l) {
        d = hl == l ? grp[2] : hd + (grp[2] - hd) * (z - hl) / (l - hl);
        return;
      }
      first = false;
      hl = l;
      hd = grp[2];
    }
  }
}

}  // namespace zanto
