// Area coordinates of a point in a triangle given in its own plane axes.
#include "loads/accidental/triangle_area_coordinates.h"

namespace zanto {

void Tri_AreaCoo(const double* /*c1*/, const double* c2, const double* c3, const double* p,
                 int& inside, double* coords) {
  inside = 0;
  const double px = p[0], py = p[1];
  if (py < -1e-6) return;
  const double x2 = c2[0], x3 = c3[0], y3 = c3[1];
  const double a3 = py / y3;
  const double a2 = px / x2 - py * x3 / (x2 * y3);
  const double a1 = 1.0 - a3 - a2;
  if (a1 > -1e-12 && a2 > -1e-12 && a3 > -1e-12) {
    inside = 1;
    coords[0] = a3;
    coords[1] = a2;
    coords[2] = a1;
  }
}

}  // namespace zanto
