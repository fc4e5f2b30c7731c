#include "loads/hydro/integration_points.h"

#include <cstddef>
#include <vector>

#include "base/error_reporter.h"
#include "loads/beam_load_positions.h"
#include "model/element_geometry.h"
#include "platform/units.h"

namespace zanto {

void IntPt_Fill(int np, double* values, int len) {
  if (np == 1) {
    for (int i = 0; i < len; ++i) values[i] = 0.5 * (values[i] + values[len + i]);
    return;
  }
  if (np <= 2) return;
  double* last = values + static_cast<std::ptrdiff_t>(len) * (np - 1);
  for (int i = 0; i < len; ++i) last[i] = values[len + i];
  for (int j = 1; j < np - 1; ++j) {
    const double r = static_cast<double>(j) / (np - 1);
    double* col = values + static_cast<std::ptrdiff_t>(len) * j;
    for (int i = 0; i < len; ++i) col[i] = r * last[i] + (1.0 - r) * values[i];
  }
}

void Int2EndVal(const double* P, int np, double* F, int lpu, int& ierr) {
  if (np == 2) return;
  if (np == 1) {
    for (int i = 0; i < 3; ++i) F[3 + i] = F[i];
    return;
  }
  if (np < 1) return;
  const double* first = P;
  const double* lastp = P + 3 * static_cast<std::ptrdiff_t>(np - 1);
  const double L = DIST2P(first, lastp);
  if (L < 1e-30) {
    write_error_in(lpu, "Int2EndVal");
    if (lpu > 0) unit_write_line(lpu, "Zero Length");
    ierr -= 1;
    return;
  }
  std::vector<double> s(static_cast<std::size_t>(np), 0.0);
  for (int j = 1; j < np - 1; ++j)
    s[static_cast<std::size_t>(j)] = DIST2P(first, P + 3 * static_cast<std::ptrdiff_t>(j));
  s[static_cast<std::size_t>(np - 1)] = L;
  double A[12], B[6];
  int st = 0;
  LDCONV(L, np, s.data(), F, 1, A, B, lpu, st);
  if (st != 0) {
    write_error_in(lpu, "Int2EndVal");
    ierr -= 1;
    return;
  }
  for (int i = 0; i < 6; ++i) F[i] = B[i];
}

}  // namespace zanto
