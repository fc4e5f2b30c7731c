// Hydrostatic pressure on submerged tubes (see tube_pressure.h).
#include "model/tube_pressure.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/views.h"
#include "model/element_geometry.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

void write_tube_pressure(int lpu, std::string_view text) {
  if (lpu > 0) unit_write_line(lpu, text);
}

}  // namespace

void EXTPR2(int iel, const double* x, double zs, double zb, double rho, double g, int ivert,
            double& p1, double& p2, int lpu, int& ierr) {
  const double band = sp(0.001);
  bool negative = false;
  double* p[2] = {&p1, &p2};
  for (int end = 0; end < 2; ++end) {
    const double z = x[3 * end + (ivert - 1)];
    *p[end] = 0.0;
    if (z < zb - band || z > zs + band) continue;
    // An end just above the surface, inside the band, carries no pressure:
    // rounding at the waterline is no fault of the model.
    if (z >= zs) continue;
    *p[end] = (zs - z) * g * rho;
    negative = negative || rho < 0.0 || g < 0.0 || *p[end] < 0.0;
  }
  if (negative) {
    write_tube_pressure(lpu, "*** ERROR IN EXTPR2 ***");
    write_tube_pressure(lpu, "   Negative pressure on tube detected    ");
    write_tube_pressure(lpu, Edit("   Element number                        : ").i(iel, 10));
    ierr = -1;
  }
}

void EXTPR1(const std::int32_t* meltyp, const std::int32_t* melgeo, const std::int32_t* mgetyp,
            const std::int32_t* melecc, const std::int32_t* melmat, std::int32_t* melprs,
            const std::int32_t* mpmnpc, const std::int32_t* mnpc, int mxelre, int mxmapr,
            int mxgepr, const double* ecc, const double* tcoord, double* relpa,
            const double* tmapa, const double* tgepa, const double* tseada, int nel, int lpu,
            int& ierr) {
  for (int k = 1; k <= nel; ++k) {
    const int geo = melgeo[k - 1];
    if (geo <= 0) continue;
    double* row = relpa + static_cast<std::ptrdiff_t>(k - 1) * mxelre;
    row[14] = row[15] = 0.0;
    if (meltyp[k - 1] != 15 || mgetyp[geo - 1] != 1 || melprs[k - 1] != 1) {
      melprs[k - 1] = 0;
      continue;
    }
    std::array<double, 6> x{};
    int st = 0;
    COOELM(k, x.data(), mnpc, mpmnpc, melecc, tcoord, ecc, 9, 2, lpu, st);
    double p1 = 0.0, p2 = 0.0;
    if (st == 0) EXTPR2(k, x.data(), tseada[0], tseada[1], tseada[2], tseada[3], 3, p1, p2, lpu, st);
    if (st != 0) {
      write_tube_pressure(lpu, "*** ERROR IN EXTPR1 ***");
      write_tube_pressure(lpu, Edit("   Detected in return from EXTPR2        ").i(k, 10));
      ierr = -1;
      return;
    }
    const double* mat = tmapa + static_cast<std::ptrdiff_t>(melmat[k - 1] - 1) * mxmapr;
    const double* sec = tgepa + static_cast<std::ptrdiff_t>(geo - 1) * mxgepr;
    const double e = mat[0], nu = mat[1], dm = sec[9], t = sec[10];
    const double ratio = t / dm;
    const double pcr = 2.0 * e * ratio * ratio * ratio / (1.0 - nu * nu);
    row[14] = std::min(p1 / pcr, 1.0);
    row[15] = std::min(p2 / pcr, 1.0);
    if (p1 + p2 < 1e-6) melprs[k - 1] = 0;
  }
}

}  // namespace zanto
