// Beam line load conversion (see beam_load_conversion.h).
#include "model/files/beam_load_conversion.h"

#include <algorithm>
#include <cmath>

#include "input/keyword_records.h"

namespace zanto {

// Replaces a piecewise linear load by one straight-line load whose integrals, weighted with the
// two cubic shape functions, are the same. Input is checked before anything is written, so a
// rejected call leaves the result alone. Segments then add to two running integrals per load
// component, and a closed 2 x 2 solution turns these into end values.
void LDCONV(double len, int m, const double* pos, const double* q, int mode, double* /*work*/,
            double* out, int lpu, int& ierr) {
  if (!(len > 0.0)) {
    write_line(lpu, "*** ERROR IN LDCONV ***");
    write_line(lpu, "   Illegal beam length");
    --ierr;
    return;
  }
  for (int i = 0; i < m; ++i) {
    const double r = pos[i] / len;
    if (r < -0.05 || r > 1.05) {
      write_line(lpu, "*** ERROR IN LDCONV ***");
      write_line(lpu, "   Distance from beam_end to load       ");
      write_line(lpu, "   is greater than the beam_length");
      write_line(lpu, "   or negative !!!");
      --ierr;
      return;
    }
  }
  if (m < 2 || mode != 1) {
    write_line(lpu, "*** ERROR IN LDCONV ***");
    --ierr;
    return;
  }
  // Three-point Gauss rule per segment: exact for a cubic times a line.
  static const double gx[3] = {-std::sqrt(0.6), 0.0, std::sqrt(0.6)};
  static const double gw[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
  double i1[3] = {0, 0, 0}, i2[3] = {0, 0, 0};
  for (int s = 0; s + 1 < m; ++s) {
    const double xa = pos[s] / len, xb = pos[s + 1] / len;
    // Two points at one position form a jump without length; going on would divide by zero in t.
    if (xb == xa) continue;
    // The part of the segment that lies on the beam.
    const double lo = std::clamp(std::min(xa, xb), 0.0, 1.0);
    const double hi = std::clamp(std::max(xa, xb), 0.0, 1.0);
    if (hi <= lo) continue;
    const double half = (hi - lo) / 2, mid = (hi + lo) / 2;
    for (int g = 0; g < 3; ++g) {
      const double x = mid + half * gx[g];
      // t refers to the whole segment, not its clipped part: one from -0.04 to 0.06 meets the beam
      // start at t = 0.4.
      const double t = (x - xa) / (xb - xa);
      const double n2 = 3 * x * x - 2 * x * x * x, n1 = 1 - n2;
      for (int c = 0; c < 3; ++c) {
        const double qc = (1 - t) * q[3 * s + c] + t * q[3 * (s + 1) + c];
        i1[c] += gw[g] * half * n1 * qc;
        i2[c] += gw[g] * half * n2 * qc;
      }
    }
  }
  for (int c = 0; c < 3; ++c) {
    // A uniform load of 1 gives I1 = I2 = 0.5, so (3.5 - 1.5) / 2 = 1 at both ends.
    out[c] = (7 * i1[c] - 3 * i2[c]) / 2;
    out[3 + c] = (7 * i2[c] - 3 * i1[c]) / 2;
  }
}

}  // namespace zanto
