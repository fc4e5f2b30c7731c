// Set-up of the nonlinear spring materials and elements (see spring_setup.h).
#include "elements/springs/spring_setup.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <string>
#include <vector>

#include "base/views.h"
#include "numerics/spring_curves.h"
#include "model/element_geometry.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Word w of material slot m.
double* spring_setup_slot(double* tmapa, int mxmapr, int m) {
  // Material numbers count from 1 and each slot is mxmapr reals long, so with mxmapr 50 material 3
  // starts at offset 100. The index into the returned pointer is the word number less one.
  return tmapa + static_cast<std::ptrdiff_t>(m - 1) * mxmapr;
}

// The lines shared by both refusals of a curve: the material and the point.
void spring_setup_curve_head(int lpu, int external, int point) {
  // Only prints: the caller adds the lines that name the actual defect, then sets ierr and
  // returns.
  unit_write_line(lpu, "*** ERROR IN Spring_Check ***");
  unit_write_line(lpu, "Illegal definition of P-d curve");
  unit_write_line(lpu, Edit("for material ID : ").i(external, 8).str());
  unit_write_line(lpu, Edit("Point number    : ").i(point, 8).str());
}

// The sketch of a legal curve: points numbered from the very negative side.
void spring_setup_sketch(int lpu) {
  static const char* const lines[] = {
      "",
      "                    P",
      "                    ^",
      "                    |              8",
      "                    |          7",
      "                    |      6",
      "                    |  5",
      "  ------------------+------------------> Delta",
      "                 4  |",
      "             3      |",
      "         2          |",
      "     1              |",
      "",
      "NOTE !",
      "Values outside the defined curve are Extrapolated!",
  };
  for (const char* l : lines) unit_write_line(lpu, l);
}

}  // namespace

// Stops at the first bad curve, so later materials stay unchecked. ierr is written only on a
// refusal and must therefore be zero on entry.
void Spring_Check(int nmat, const std::int32_t* matyp, double* tmapa, int mxmapr,
                  const std::int32_t* mexmat, int lpu, int& ierr) {
  for (int m = 1; m <= nmat; ++m) {
    if (matyp[m - 1] != 2) continue;
    const double* slot = spring_setup_slot(tmapa, mxmapr, m);
    // Word 8 holds the number of points. From word 9 on they lie in pairs, force first and
    // displacement second, hence the offset 9 + 2k below. A negative count is taken as zero and
    // such a curve passes.
    const int np = std::max(0, nint(slot[7]));
    std::vector<double> delta(np);
    for (int k = 0; k < np; ++k) delta[k] = slot[9 + 2 * k];
    for (int k = 1; k < np; ++k) {
      // Compares neighbours only. Equal values further apart, as in 1, 2, 1, are caught by the
      // order test that follows.
      if (std::abs(delta[k] - delta[k - 1]) < 1.0e-30) {
        spring_setup_curve_head(lpu, mexmat[m - 1], k + 1);
        unit_write_line(lpu, "Two identical \"Delta\"  values detected:");
        unit_write_line(lpu, Edit("Delta Value : ").e(delta[k], 12, 5).str());
        spring_setup_sketch(lpu);
        ierr = -1;
        return;
      }
    }
    std::vector<int> order(np);
    std::iota(order.begin(), order.end(), 0);
    // Sorts point indices and not the curve itself, which stays as given. A curve already in
    // ascending order yields order[k] == k throughout.
    std::stable_sort(order.begin(), order.end(),
                     [&delta](int a, int b) { return delta[a] < delta[b]; });
    for (int k = 0; k < np; ++k) {
      // The first index that moved is reported. Displacements -1, 2, 1 sort to the order 0, 2, 1,
      // so point 2 is named.
      if (order[k] == k) continue;
      spring_setup_curve_head(lpu, mexmat[m - 1], k + 1);
      unit_write_line(lpu, "The \"Delta\"-values must be defined");
      unit_write_line(lpu, "from the very negative side.");
      spring_setup_sketch(lpu);
      for (int j = 0; j < np; ++j)
        unit_write_line(lpu, Edit().f(slot[8 + 2 * j], 15, 5).f(slot[9 + 2 * j], 15, 5).str());
      ierr = -1;
      return;
    }
  }
}

// Words 1 to 6 of a type 3 material name the curve material of each degree of freedom; zero or
// less means no curve there, and its peak word is left as it was.
void P_D_Peak(int nmat, const std::int32_t* matyp, double* tmapa, int mxmapr, int lpu, int& ierr) {
  for (int m = 1; m <= nmat; ++m) {
    if (matyp[m - 1] != 3) continue;
    double* spring = spring_setup_slot(tmapa, mxmapr, m);
    for (int j = 1; j <= 6; ++j) {
      const int c = nint(spring[j - 1]);
      if (c <= 0) continue;
      // The range test comes first because matyp has no entry beyond nmat.
      if (c > nmat || matyp[c - 1] != 2) {
        unit_write_line(lpu, "*** ERROR IN P_D_Peak ***");
        ierr = -1;
        return;
      }
      // For j = 1 this is index 10, the material's word 11.
      spring[9 + j] = Crv_MaxFrc(spring_setup_slot(tmapa, mxmapr, c));
    }
  }
}

// The curve numbers are used as slot numbers without a test here; P_D_Peak is the routine that
// refuses bad ones, so it belongs before this one.
void SPRTY1(int nel, const std::int32_t* /*meltyp*/, const std::int32_t* melmat,
            const std::int32_t* matyp, double* elhist, double* tmapa, const std::int32_t* mpelhi,
            int mxmapr, const std::int32_t* /*mexmat*/, int lpu, int& ierr) {
  for (int iel = 1; iel <= nel; ++iel) {
    const int mat = melmat[iel - 1];
    if (mat <= 0 || matyp[mat - 1] != 3) continue;
    double* spring = spring_setup_slot(tmapa, mxmapr, mat);
    double* hist = elhist + (mpelhi[iel - 1] - 1);
    for (int j = 1; j <= 6; ++j) {
      const int c = nint(spring[j - 1]);
      if (c <= 0) continue;
      const double* curve = spring_setup_slot(tmapa, mxmapr, c);
      // Four state words for each degree of freedom: words 1 to 4 for the first and 21 to 24 for
      // the sixth.
      double* state = hist + 4 * (j - 1);
      state[0] = curve[0] == 4.0 ? 1.0 : 3.0;
      const int np = nint(curve[7]);
      double kp = 0.0, kn = 0.0;
      int st = 0;
      // The stiffness is sampled a hair to either side of zero displacement, since the curve may
      // have a different slope in tension and compression. The larger of the two is kept.
      SPRSTF(np, curve + 8, state, 0, 0.0, 1.0e-12, kp, lpu, st);
      if (st == 0) SPRSTF(np, curve + 8, state, 0, 0.0, -1.0e-12, kn, lpu, st);
      if (st != 0) {
        unit_write_line(lpu, "*** ERROR IN SPRTY1 ***");
        --ierr;
        return;
      }
      // These words belong to the material, so elements that share it write the same place.
      spring[19 + j] = std::max(kp, kn);
    }
  }
}

void Spr491_Len(int iel, double* hist, int nhist, const std::int32_t* mnpc,
                const std::int32_t* mpmnpc, const double* tcoord, int iupaxspr, int lpu,
                int& ierr) {
  // The length words 25 to 27 follow the 24 curve state words, so a shorter record would be
  // overrun into the next element's history.
  if (nhist < 27) {
    unit_write_line(lpu, "*** ERROR IN Spr491_Len ***");
    ierr = -1;
    return;
  }
  const int first = mpmnpc[iel - 1];
  const int n1 = mnpc[first - 1], n2 = mnpc[first];
  hist[24] = iupaxspr;
  // The same distance goes into words 26 and 27; it is not doubled.
  hist[25] = DIST2P(tcoord + 3 * static_cast<std::ptrdiff_t>(n1 - 1),
                    tcoord + 3 * static_cast<std::ptrdiff_t>(n2 - 1));
  hist[26] = hist[25];
}

void Spr491_Ini(int nel, double* elhist, const std::int32_t* mpelhi, const std::int32_t* mnpc,
                const std::int32_t* mpmnpc, const double* tcoord, const std::int32_t* meltyp,
                const std::int32_t* melmod, int iupaxspr, int lpu, int& ierr) {
  for (int iel = 1; iel <= nel; ++iel) {
    if (meltyp[iel - 1] != 491 || melmod[iel - 1] != 0) continue;
    // The record length is the gap between consecutive starts, so mpelhi needs nel + 1 entries.
    const int nhist = mpelhi[iel] - mpelhi[iel - 1];
    Spr491_Len(iel, elhist + (mpelhi[iel - 1] - 1), nhist, mnpc, mpmnpc, tcoord, iupaxspr, lpu,
               ierr);
    if (ierr != 0) return;
  }
}

}  // namespace zanto
