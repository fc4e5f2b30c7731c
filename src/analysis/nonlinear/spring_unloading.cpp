// Unloading test and plastic increments of nonlinear springs (see
// spring_unloading.h).
#include "analysis/nonlinear/spring_unloading.h"

#include <cmath>
#include <cstdlib>

#include "base/views.h"
#include "elements/springs/classic_springs.h"
#include "platform/units.h"

namespace zanto {

namespace {

bool two_node(int type) { return type == 49 || type == 491; }
bool nonlinear_spring(int type) { return type == 48 || two_node(type); }

// Word w of material m's record.
double material_word(const double* tmapa, int mxmapr, int m, int w) {
  return tmapa[static_cast<std::ptrdiff_t>(m - 1) * mxmapr + (w - 1)];
}

}  // namespace

void SPUNLO(int iel, int& answer, const std::int32_t* melmat, const double* tmapa, int mxmapr,
            double* elhist, const std::int32_t* mpelhi, const double* ul, const double* dul,
            int type, double drmin, int iter, int lpu, int& ierr) {
  answer = 0;
  if (iter > 0) return;
  const auto fail = [&] {
    unit_write_line(lpu, "*** SPUNLO : INCORRECT EL-TYP OR MAT-TYP *** ");
    ierr = -1;
  };
  if (!nonlinear_spring(type)) return fail();
  const int mat = melmat[iel - 1];
  double* hist = elhist + (mpelhi[iel - 1] - 1);
  for (int k = 1; k <= 6; ++k) {
    double x = 0.0, d = 0.0;
    if (two_node(type)) {
      x = ul[k + 5] - ul[k - 1];
      d = dul[k + 5] - dul[k - 1];
    } else {
      x = ul[k - 1];
      d = dul[k - 1];
    }
    d *= drmin;
    const int curve = nint(material_word(tmapa, mxmapr, mat, k));
    if (curve == 0) continue;
    const int curve_type = nint(material_word(tmapa, mxmapr, curve, 8));
    const double* data = tmapa + static_cast<std::ptrdiff_t>(curve - 1) * mxmapr + 8;
    int unloads = 0, st = 0;
    SPUNL1(curve_type, data, hist + 4 * (k - 1), d, x, unloads, lpu, st);
    if (st != 0) return fail();
    if (unloads == 1) answer = 1;
  }
}

int PILUNL(int iel, const std::int32_t* mel2pi, int isoilunl) {
  return isoilunl == -1 && mel2pi[2 * (iel - 1)] > 0 ? 1 : 0;
}

void SPRPLA(int iel, const std::int32_t* melmat, const double* tmapa, const double* dfle,
            int mxmapr, const double* elhist, const std::int32_t* mpelhi, const double* dul,
            double* dupl, int type, int /*lpu*/, int& /*ierr*/) {
  const int mat = melmat[iel - 1];
  const bool pair = two_node(type);
  const double* hist = elhist + (mpelhi[iel - 1] - 1);
  for (int k = 1; k <= 6; ++k) {
    if (material_word(tmapa, mxmapr, mat, k) == 0.0) continue;
    const double stiff = material_word(tmapa, mxmapr, mat, 20 + k);
    if (std::abs(stiff) < sp(1.0e-20)) continue;
    const double h = hist[4 * (k - 1)];
    const int s = std::abs(nint(h));
    const int a = k - 1, b = k + 5;
    if (s == 2 || s == 3) {
      if (pair) {
        // The elastic part is dropped when it exceeds the whole increment.
        double ea = dfle[a] / stiff;
        if (std::abs(ea) > std::abs(dul[a])) ea = 0.0;
        dupl[a] = dul[a] - ea;
        double eb = dfle[b] / stiff;
        if (std::abs(eb) > std::abs(dul[b])) eb = 0.0;
        dupl[b] = dul[b] - eb;
      } else {
        dupl[a] = dul[a] - dfle[a] / stiff;
      }
    }
    if (s == 2 || (s == 3 && h > sp(3.01))) {
      // The relative plastic increment sits at end 2.
      if (pair) {
        dupl[b] -= dupl[a];
        dupl[a] = 0.0;
      }
    } else {
      dupl[a] = 0.0;
      if (pair) dupl[b] = 0.0;
    }
  }
}

}  // namespace zanto
