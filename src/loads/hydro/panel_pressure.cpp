// Node forces of flat panels under node pressures.
#include "loads/hydro/panel_pressure.h"

#include <cmath>

#include "base/message_store.h"
#include "model/element_areas.h"
#include "model/member_axes.h"

namespace zanto {

void Tri_CentWgt(const double* a, const double* b, const double* c, double* w) {
  const double* pts[3] = {a, b, c};
  double d[3];
  for (int i = 0; i < 3; ++i) {
    double s2 = 0.0;
    for (int j = 0; j < 3; ++j) {
      const double cj = (a[j] + b[j] + c[j]) / 3.0;
      s2 += (cj - pts[i][j]) * (cj - pts[i][j]);
    }
    d[i] = std::sqrt(s2);
  }
  const double s = d[0] + d[1] + d[2];
  // Weights go as 1 / d, scaled by their sum. Distances 1, 2, 2 give s = 5, ratios 5, 2.5, 2.5 and
  // h = 10, so the weights are 0.5, 0.25, 0.25. No corner may lie on the centroid, as d is a
  // divisor.
  const double h = s / d[0] + s / d[1] + s / d[2];
  for (int i = 0; i < 3; ++i) w[i] = (s / d[i]) / h;
}

void MSC_0126(const double* corners, int n, double* T, int lpu, int& ierr) {
  int st = 0;
  if (n == 3 || n == 4) {
    // The last argument point is always the final corner: offset 6 for a triangle, 9 for a
    // quadrilateral.
    TRAN3P(corners, corners + 3, corners + 3 * (n - 1), T, lpu, st);
  } else {
    st = -1;
  }
  if (st != 0) {
    MSGSTO(lpu, -1, "*** ERROR IN MSC_0126         ***", "Store");
    ierr = -1;
  }
}

void PanPres_Int(int npan, const std::int32_t* list, const std::int32_t* ptr, const double* xyz,
                 const double* p, double* f, int lpu, int& ierr) {
  for (int i = 0; i < npan; ++i) {
    const int first = ptr[i] - 1;
    const int n = ptr[i + 1] - ptr[i];
    if (n != 3 && n != 4) {
      // Forces of the panels before this one have already been added to f and remain there.
      ierr = -1;
      return;
    }
    double corners[12];
    double pk[4];
    double sum = 0.0;
    for (int k = 0; k < n; ++k) {
      const int node = list[first + k];
      for (int j = 0; j < 3; ++j) corners[3 * k + j] = xyz[3 * (node - 1) + j];
      pk[k] = p[node - 1];
      sum += pk[k];
    }
    // The sum divides the weights below, so a panel without net pressure is passed over and the
    // loop goes on.
    if (std::abs(sum) < 1e-9) continue;
    const double pm = sum / n;
    double w[4];
    for (int k = 0; k < n; ++k) w[k] = pk[k] / sum;
    double T[9];
    int st = 0;
    MSC_0126(corners, n, T, lpu, st);
    if (st != 0) {
      ierr = -1;
      return;
    }
    double area = 0.0;
    if (n == 3) {
      // Replaces the pressure shares computed above, which then serve quadrilaterals only.
      Tri_CentWgt(corners, corners + 3, corners + 6, w);
      area = TRIAAR(corners, corners + 3, corners + 6);
    } else {
      area = QUADAR(corners, corners + 3, corners + 6, corners + 9);
    }
    // The global force: area times the transpose of the axes times
    // (0, 0, -pm); the local z axis is row 3 of T.
    double F[3];
    for (int j = 0; j < 3; ++j) F[j] = -area * pm * T[3 * j + 2];
    for (int k = 0; k < n; ++k) {
      const int node = list[first + k];
      // f is added to and never cleared here, so neighbouring panels build up at shared nodes.
      for (int j = 0; j < 3; ++j) f[6 * (node - 1) + j] += w[k] * F[j];
    }
  }
}

}  // namespace zanto
