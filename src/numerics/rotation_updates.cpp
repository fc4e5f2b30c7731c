#include "numerics/rotation_updates.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "numerics/matrix_print.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Largest rotation increment accepted (radians; not pi).
constexpr double kMaxRotation = 3.1416;
// Below this angle the factors of the rotation matrix are taken from their
// series (their closed forms lose digits).
constexpr double kSeriesAngle = 1e-4;
constexpr double kDegrees = 57.29578;

void print_rotation(int lpu, const double* r) {
  unit_write_line(lpu, Edit("     ROTINC = ").e(r[0], 14, 6).e(r[1], 14, 6).e(r[2], 14, 6));
}

}  // namespace

void UpdateTrot(int ipri, int lpu, const double* r, double* t, int& ierr) {
  ierr = 0;
  if (ipri > 2) unit_write_line(lpu, " ENTERING SUBROUTINE UpdateTrot ");
  if (ipri > 3) {
    unit_write_line(lpu, "     WITH INPUT PARAMETERS:");
    print_rotation(lpu, r);
    PRMAT9(t, 3, 3, "TROT", lpu);
  }
  const double theta = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
  if (theta > kMaxRotation) {
    ierr = -1;
    unit_write_line(lpu, " *** ERROR RETURN FROM UpdateTrot");
    unit_write_line(lpu, Edit("     ERROR FLAG = ").i(ierr, 5));
    unit_write_line(lpu, "     INCREMENTAL ROTATIONS TOO LARGE ");
    unit_write_line(lpu, "     WITH INPUT PARAMETERS:");
    print_rotation(lpu, r);
    unit_write_line(lpu, " LEAVING SUBROUTINE UpdateTrot");
    unit_write_line(lpu, "     WITH OUTPUT PARAMETERS:");
    PRMAT9(t, 3, 3, "TROT", lpu);
    unit_write_line(lpu, std::string(100, '-'));
    return;
  }
  if (theta > 0.0) {
    // Q = I + a S(r) + b S(r)^2 with a = sin(theta) / theta and
    // b = (1 - cos(theta)) / theta^2, by their series for a small increment:
    // every increment turns the axes, however small (a node whose rotation
    // corrections near equilibrium are dropped keeps its unbalance).
    const double t2 = theta * theta;
    const double a = theta < kSeriesAngle ? 1.0 - t2 / 6.0 : std::sin(theta) / theta;
    const double b = theta < kSeriesAngle ? 0.5 - t2 / 24.0 : (1.0 - std::cos(theta)) / t2;
    const double x = r[0], y = r[1], z = r[2];
    // q[i][j] = Q(i, j).
    const double q[3][3] = {{1.0 - b * (y * y + z * z), -a * z + b * x * y, a * y + b * x * z},
                            {a * z + b * x * y, 1.0 - b * (x * x + z * z), -a * x + b * y * z},
                            {-a * y + b * x * z, a * x + b * y * z, 1.0 - b * (x * x + y * y)}};
    // Row i of T is an axis; the new axis is Q times it.
    for (int i = 0; i < 3; ++i) {
      const double old[3] = {t[i], t[i + 3], t[i + 6]};
      for (int j = 0; j < 3; ++j)
        t[i + 3 * j] = q[j][0] * old[0] + q[j][1] * old[1] + q[j][2] * old[2];
    }
  }
  if (ipri >= 4) unit_write_line(lpu, " LEAVING SUBROUTINE UpdateTrot");
  if (ipri >= 6) PRMAT9(t, 3, 3, "TROT", lpu);
}

void UpdateTrot00(int n, const double* du, double* blocks, int lpu, int& ierr) {
  ierr = 0;
  for (int i = 1; i <= n; ++i) {
    int st = 0;
    UpdateTrot(0, lpu, du + 6 * static_cast<std::ptrdiff_t>(i - 1) + 3,
               blocks + 9 * static_cast<std::ptrdiff_t>(i - 1), st);
    if (st != 0) {
      ierr = -i;
      return;
    }
  }
}

double ROTVEL(const double* a, const double* b, const double* e) {
  // Row sums of rows 2 and 3 of E S^T: row i of E dotted with every row of S.
  const auto sums = [e](const double* s, double& r2, double& r3) {
    r2 = 0.0, r3 = 0.0;
    for (int k = 0; k < 3; ++k) {
      for (int j = 0; j < 3; ++j) {
        r2 += e[1 + 3 * j] * s[k + 3 * j];
        r3 += e[2 + 3 * j] * s[k + 3 * j];
      }
    }
  };
  double a2, a3, b2, b3;
  sums(a, a2, a3);
  sums(b, b2, b3);
  return (std::atan2(a2, a3) - std::atan2(b2, b3)) * kDegrees;
}

void Twist_Sto00(int nel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* trot,
                 const double* tnrot, double* ul, const std::int32_t* meltyp, int, int& ierr) {
  ierr = 0;
  for (int iel = 1; iel <= nel; ++iel) {
    const int type = meltyp[iel - 1];
    if (type != 49 && type != 491) continue;
    const int na = mnpc[mpmnpc[iel - 1] - 1];
    const int nb = mnpc[mpmnpc[iel - 1]];
    const double t = ROTVEL(tnrot + 9 * static_cast<std::ptrdiff_t>(na - 1),
                            tnrot + 9 * static_cast<std::ptrdiff_t>(nb - 1),
                            trot + 9 * static_cast<std::ptrdiff_t>(iel - 1)) /
                     kDegrees;
    double* u = ul + 12 * static_cast<std::ptrdiff_t>(iel - 1);
    u[3] = 0.0;
    u[9] = t;
  }
}

}  // namespace zanto
