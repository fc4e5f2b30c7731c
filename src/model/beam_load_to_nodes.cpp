// Nodal loads of a linearly varying beam load (see beam_load_to_nodes.h).
#include "model/beam_load_to_nodes.h"

#include <cmath>

#include "base/views.h"

namespace zanto {

void WSUM35(double dx, double dy, double dz, const double* q, double* f, int, int&) {
  const double len = std::sqrt(dx * dx + dy * dy + dz * dz);
  const double d[3] = {dx, dy, dz};
  const double near = sp(0.35), far = sp(0.15);
  double a[3], b[3];
  for (int c = 0; c < 3; ++c) {
    const double q1 = q[c], q2 = q[3 + c];
    a[c] = q1 / 20.0 + q2 / 30.0;
    b[c] = q1 / 30.0 + q2 / 20.0;
    f[c] = len * (near * q1 + far * q2);
    f[6 + c] = len * (far * q1 + near * q2);
  }
  // The end moments as the cross products of the element vector with the
  // weighted loads: along a positive global axis these are the fixed-end
  // moments L^2 (q1/20 + q2/30) and L^2 (q1/30 + q2/20).
  for (int c = 0; c < 3; ++c) {
    const int i = (c + 1) % 3, j = (c + 2) % 3;
    f[3 + c] = len * (d[i] * a[j] - d[j] * a[i]);
    f[9 + c] = -len * (d[i] * b[j] - d[j] * b[i]);
  }
}

}  // namespace zanto
