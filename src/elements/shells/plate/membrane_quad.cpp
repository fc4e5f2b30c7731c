// The incompatible-mode membrane quadrilateral (see membrane_quad.h).
#include "elements/shells/plate/membrane_quad.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "base/views.h"
#include "numerics/dense_inversion.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr double kQuadCornerXi[4] = {1.0, -1.0, -1.0, 1.0};
constexpr double kQuadCornerEta[4] = {1.0, 1.0, -1.0, -1.0};

// The Gauss abscissa is the single-precision value of 1/sqrt(3).
const double kQuadGauss = sp(0.5773502588);

// Strain matrices at a natural point: bn (3 x 8) of the corners and bi
// (3 x 4) of the modes, by columns.
struct QuadStrainRows {
  std::array<double, 24> bn{};
  std::array<double, 12> bi{};
};

void quad_strain_rows(const double* jinv, double xi, double eta, QuadStrainRows& b) {
  b.bn.fill(0.0);
  b.bi.fill(0.0);
  const double dxix = jinv[0], dxiy = jinv[1], detax = jinv[2], detay = jinv[3];
  for (int n = 0; n < 4; ++n) {
    const double dnxi = kQuadCornerXi[n] * (1.0 + kQuadCornerEta[n] * eta) / 4.0;
    const double dneta = kQuadCornerEta[n] * (1.0 + kQuadCornerXi[n] * xi) / 4.0;
    const double dx = dnxi * dxix + dneta * detax;
    const double dy = dnxi * dxiy + dneta * detay;
    double* u = b.bn.data() + 3 * (2 * n);
    double* v = b.bn.data() + 3 * (2 * n + 1);
    u[0] = dx;
    u[2] = dy;
    v[1] = dy;
    v[2] = dx;
  }
  const double p1x = -2.0 * xi * dxix, p1y = -2.0 * xi * dxiy;
  const double p2x = -2.0 * eta * detax, p2y = -2.0 * eta * detay;
  const double mode_dx[2] = {p1x, p2x}, mode_dy[2] = {p1y, p2y};
  for (int m = 0; m < 2; ++m) {
    double* ax = b.bi.data() + 3 * (2 * m);
    double* ay = b.bi.data() + 3 * (2 * m + 1);
    ax[0] = mode_dx[m];
    ax[2] = mode_dy[m];
    ay[1] = mode_dy[m];
    ay[2] = mode_dx[m];
  }
}

// Column c of the full strain matrix (3 x 12): corners first, then modes.
const double* quad_strain_column(const QuadStrainRows& b, int c) {
  return c < 8 ? b.bn.data() + 3 * c : b.bi.data() + 3 * (c - 8);
}

double quad_shape(int n, double xi, double eta) {
  return (1.0 + kQuadCornerXi[n] * xi) * (1.0 + kQuadCornerEta[n] * eta) / 4.0;
}

// Corrected corner strain matrix at a point: bn - bi * transpose(G).
void quad_effective_rows(const QuadStrainRows& b, const double* g, double* be) {
  for (int c = 0; c < 8; ++c) {
    for (int r = 0; r < 3; ++r) {
      double s = b.bn[3 * c + r];
      for (int m = 0; m < 4; ++m) s -= b.bi[3 * m + r] * g[c + 8 * m];
      be[3 * c + r] = s;
    }
  }
}

void quad_say(int lpu, std::string_view text) { unit_write_line(lpu, text); }

void quad_print_input(const double* d, const double* x, const double* y, const double* th,
                      int iel, int lpu) {
  quad_say(lpu, Edit("ENTERING QUAD31 FOR ELEMENT").i(iel, 8).str());
  quad_say(lpu, "ELEMENT THICKNESS   :");
  Edit t("");
  for (int n = 0; n < 4; ++n) t.a(" TH").i(n + 1, 1).a(" =").e(th[n], 12, 4);
  quad_say(lpu, t.str());
  quad_say(lpu, "NODAL POINT COORDINATES  :");
  Edit lx(""), ly("");
  for (int n = 0; n < 4; ++n) {
    lx.a(" X").i(n + 1, 1).a(" =").e(x[n], 12, 4);
    ly.a(" Y").i(n + 1, 1).a(" =").e(y[n], 12, 4);
  }
  quad_say(lpu, lx.str());
  quad_say(lpu, ly.str());
  quad_say(lpu, "ELASTICITY MATRIX   :");
  for (int r = 0; r < 3; ++r) {
    Edit row("");
    for (int c = 0; c < 3; ++c) row.e(d[r + 3 * c], 12, 4);
    quad_say(lpu, row.str());
  }
}

void quad_error(int ierr, int iel, int lpu, int iprint) {
  quad_say(lpu, "*** ERROR RETURN FROM QUAD31 ***");
  quad_say(lpu, Edit("ERROR FLAG =").i(ierr, 4).str());
  quad_say(lpu, Edit("ELEMENT").i(iel, 8).a(" IN ERROR").str());
  if (iprint >= 2) quad_say(lpu, Edit("LEAVING QUAD31 FOR ELEMENT").i(iel, 8).str());
}

}  // namespace

void QDJACO(double* jinv, const double* x, const double* y, double xi, double eta, double& det,
            int flag) {
  const double xxi = ((x[0] - x[1]) * (1.0 + eta) - (x[2] - x[3]) * (1.0 - eta)) / 4.0;
  const double yxi = ((y[0] - y[1]) * (1.0 + eta) - (y[2] - y[3]) * (1.0 - eta)) / 4.0;
  const double xeta = ((x[0] - x[3]) * (1.0 + xi) + (x[1] - x[2]) * (1.0 - xi)) / 4.0;
  const double yeta = ((y[0] - y[3]) * (1.0 + xi) + (y[1] - y[2]) * (1.0 - xi)) / 4.0;
  det = xxi * yeta - yxi * xeta;
  std::fill(jinv, jinv + 4, 0.0);
  if (det > 0.0 && flag >= 1) {
    jinv[0] = yeta / det;
    jinv[1] = -xeta / det;
    jinv[2] = -yxi / det;
    jinv[3] = xxi / det;
  }
}

void QUAD31(double* k8, double* g, const double* d, const double* x, const double* y,
            const double* th, int iel, int lpu, int iprint, int& ierr) {
  ierr = 0;
  if (iprint >= 2) quad_print_input(d, x, y, th, iel, lpu);
  const double d13 = std::hypot(x[0] - x[2], y[0] - y[2]);
  const double d24 = std::hypot(x[1] - x[3], y[1] - y[3]);
  if (!(25.0 * std::min(d13, d24) - std::max(d13, d24) > 0.0)) {
    ierr = -1;
    quad_error(ierr, iel, lpu, iprint);
    return;
  }
  double jinv[4];
  for (int n = 0; n < 4; ++n) {
    double det = 0.0;
    QDJACO(jinv, x, y, kQuadCornerXi[n], kQuadCornerEta[n], det, 0);
    if (det < 0.0) {
      ierr = -2;
      quad_error(ierr, iel, lpu, iprint);
      return;
    }
  }
  // The full 12 x 12 stiffness over the 2 x 2 Gauss points.
  std::array<double, 144> k{};
  QuadStrainRows b;
  for (int gi = 0; gi < 4; ++gi) {
    const double xi = (gi == 0 || gi == 3) ? kQuadGauss : -kQuadGauss;
    const double eta = gi < 2 ? kQuadGauss : -kQuadGauss;
    double t = 0.0;
    for (int n = 0; n < 4; ++n) t += quad_shape(n, xi, eta) * th[n];
    double det = 0.0;
    QDJACO(jinv, x, y, xi, eta, det, 1);
    quad_strain_rows(jinv, xi, eta, b);
    for (int c = 0; c < 12; ++c) {
      const double* bc = quad_strain_column(b, c);
      double db[3];
      for (int r = 0; r < 3; ++r) db[r] = d[r] * bc[0] + d[r + 3] * bc[1] + d[r + 6] * bc[2];
      for (int r = 0; r < 12; ++r) {
        const double* br = quad_strain_column(b, r);
        k[r + 12 * c] += (br[0] * db[0] + br[1] * db[1] + br[2] * db[2]) * t * det;
      }
    }
  }
  // Condensation of the four mode amplitudes.
  double kii[16];
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) kii[r + 4 * c] = k[(8 + r) + 12 * (8 + c)];
  std::int32_t st = 0;
  MINVIP(kii, 1e-6, 4, lpu, st);
  if (st != 0) {
    ierr = -3;
    quad_error(ierr, iel, lpu, iprint);
    return;
  }
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 8; ++r) {
      double s = 0.0;
      for (int m = 0; m < 4; ++m) s += k[r + 12 * (8 + m)] * kii[m + 4 * c];
      g[r + 8 * c] = s;
    }
  }
  for (int c = 0; c < 8; ++c) {
    for (int r = 0; r < 8; ++r) {
      double s = k[r + 12 * c];
      for (int m = 0; m < 4; ++m) s -= g[r + 8 * m] * k[(8 + m) + 12 * c];
      k8[r + 8 * c] = s;
    }
  }
  if (iprint >= 3) {
    quad_say(lpu, "ELEMENT STIFFNESS MATRIX :");
    for (int r = 0; r < 8; ++r) {
      Edit row("");
      for (int c = 0; c < 8; ++c) row.e(k8[r + 8 * c], 12, 4);
      quad_say(lpu, row.str());
    }
  }
  if (iprint >= 2) quad_say(lpu, Edit("LEAVING QUAD31 FOR ELEMENT").i(iel, 8).str());
}

void QDSTRM(double* sn, const double* g, const double* d, const double* x, const double* y,
            int& nbad) {
  std::fill(sn, sn + 120, 0.0);
  nbad = 0;
  const double a2 = (x[0] - x[2]) * (y[1] - y[3]) - (x[1] - x[3]) * (y[0] - y[2]);
  QuadStrainRows b;
  double be[24];
  for (int p = 0; p < 5; ++p) {
    const double xi = p < 4 ? kQuadCornerXi[p] : 0.0;
    const double eta = p < 4 ? kQuadCornerEta[p] : 0.0;
    double jinv[4], det = 0.0;
    QDJACO(jinv, x, y, xi, eta, det, 1);
    if (100000.0 * det - std::fabs(a2 / 2.0) < 0.0) {
      ++nbad;
      continue;
    }
    quad_strain_rows(jinv, xi, eta, b);
    quad_effective_rows(b, g, be);
    for (int c = 0; c < 8; ++c) {
      const double* e = be + 3 * c;
      for (int r = 0; r < 3; ++r)
        sn[(3 * p + r) + 15 * c] = d[r] * e[0] + d[r + 3] * e[1] + d[r + 6] * e[2];
    }
  }
}

void QDTHLD(double* f8, double* f4, const double* g, const double* d, const double* x,
            const double* y, const double* eps0, const double* th) {
  std::fill(f8, f8 + 8, 0.0);
  std::fill(f4, f4 + 4, 0.0);
  QuadStrainRows b;
  for (int gi = 0; gi < 4; ++gi) {
    const double xi = (gi == 0 || gi == 3) ? kQuadGauss : -kQuadGauss;
    const double eta = gi < 2 ? kQuadGauss : -kQuadGauss;
    double t = 0.0, eps[3] = {0.0, 0.0, 0.0};
    for (int n = 0; n < 4; ++n) {
      const double nn = quad_shape(n, xi, eta);
      t += nn * th[n];
      for (int r = 0; r < 3; ++r) eps[r] += nn * eps0[3 * n + r];
    }
    double jinv[4], det = 0.0;
    QDJACO(jinv, x, y, xi, eta, det, 1);
    if (det <= 0.0) {
      std::fill(f8, f8 + 8, 0.0);
      std::fill(f4, f4 + 4, 0.0);
      return;
    }
    double s0[3];
    for (int r = 0; r < 3; ++r) s0[r] = d[r] * eps[0] + d[r + 3] * eps[1] + d[r + 6] * eps[2];
    quad_strain_rows(jinv, xi, eta, b);
    const double w = t * det;
    for (int c = 0; c < 8; ++c) {
      const double* bc = b.bn.data() + 3 * c;
      f8[c] += (bc[0] * s0[0] + bc[1] * s0[1] + bc[2] * s0[2]) * w;
    }
    for (int m = 0; m < 4; ++m) {
      const double* bm = b.bi.data() + 3 * m;
      f4[m] += (bm[0] * s0[0] + bm[1] * s0[1] + bm[2] * s0[2]) * w;
    }
  }
  for (int r = 0; r < 8; ++r)
    for (int m = 0; m < 4; ++m) f8[r] -= g[r + 8 * m] * f4[m];
}

}  // namespace zanto
