// Soil disc and spudcan surfaces: one polar grid of rings around a centre,
// and for the spudcan a vertical skirt above it.
#include <cmath>
#include <cstddef>
#include <string_view>

#include "model/meshes/element_and_foundation_meshes.h"
#include "model/meshes/surface_mesh.h"
#include "model/meshes/tube_meshes.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr double kGridTwoPi = 6.28318;
constexpr int kGridNodeLimit = 1000;

// Rings i = 1 .. n1 + 1 of n2 nodes from radius r0 outward over the width
// w; `disc` lays them in the local y-z plane, otherwise in the local x-y
// plane at depth h below the centre. False (with the header on lpu, ierr
// -1) at the node past the limit; the panels follow only on success.
bool foundation_grid(int member, int& nnode, int& npanel, const double* x0, const double* t,
                     double r0, double w, double h, bool disc, int n1, int n2,
                     std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
                     std::int32_t* mastel, double* eta, double* yzloc, std::string_view header,
                     int lpu, int& ierr) {
  const int first = nnode;
  int count = 0;
  for (int i = 1; i <= n1 + 1; ++i) {
    const double r = r0 + (i - 1) * w / n1;
    const double v = std::fabs(1.0 - (r - r0) / w);
    for (int j = 1; j <= n2; ++j) {
      if (++count > kGridNodeLimit) {
        unit_write_line(lpu, header);
        ierr = -1;
        return false;
      }
      const double phi = (j - 1) * kGridTwoPi / n2;
      const double c = r * std::cos(phi), s = r * std::sin(phi);
      const double local[3] = {disc ? 0.0 : c, disc ? c : s, disc ? s : -h};
      double p[3];
      for (int k = 0; k < 3; ++k)
        p[k] = x0[k] + t[3 * k] * local[0] + t[3 * k + 1] * local[1] + t[3 * k + 2] * local[2];
      surface_mesh_add_node(nnode, expcoo, mastel, eta, yzloc, member, p, v, c, s);
    }
  }
  surface_mesh_ring_panels(npanel, mnpcex, mpnpcx, first, n1 + 1, n2, false);
  return true;
}

}  // namespace

void SoilDisc(int member, int& nnode, int& npanel, const double* x, const double* section,
              const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
              std::int32_t* mastel, double* eta, double* yzloc, double*, int,
              std::int32_t* mesh, int lpu, int& ierr) {
  const double r0 = section[1] / 2.0;
  const double f = section[3] < 1.0 ? 4.0 : section[3];
  foundation_grid(member, nnode, npanel, x, t, r0, (f - 1.0) * r0, 0.0, true, mesh[0], mesh[1],
                  mnpcex, mpnpcx, expcoo, mastel, eta, yzloc, "*** ERROR IN  SoilDisc***", lpu,
                  ierr);
}

void SpudCan(int member, int& nnode, int& npanel, const double* x, const double* section,
             const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
             std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
             std::int32_t* mesh, int lpu, int& ierr) {
  constexpr std::string_view kHeader = "*** ERROR IN  SpudCan ***";
  const double d = section[1], h = section[2], r0 = d / 2.0;
  // The annulus is 0.2 R0 wide, the factor being 1.2 - 1.0 in double.
  if (!foundation_grid(member, nnode, npanel, x, t, r0, (1.2 - 1.0) * r0, h, false, mesh[0],
                       mesh[1], mnpcex, mpnpcx, expcoo, mastel, eta, yzloc, kHeader, lpu, ierr))
    return;
  // The skirt: always vertical, from the centre down by H.
  const double ends[6] = {x[0], x[1], x[2], x[0], x[1], x[2] - h};
  double record[99] = {};
  record[0] = 1.0;
  record[1] = r0;
  record[2] = r0;
  record[3] = d / 20.0;
  const double down[9] = {0, -1, 0, 0, 0, 1, -1, 0, 0};
  std::int32_t skirt_mesh[5] = {3, 8, 0, 0, 0};
  const int first = nnode;
  int st = 0;
  CONE(member, nnode, npanel, ends, record, down, mnpcex, mpnpcx, expcoo, mastel, eta, yzloc,
       vrtxpr, ld, skirt_mesh, lpu, st);
  for (int n = first; n < nnode; ++n) eta[n - 1] = -99.0;
  if (st != 0) {
    unit_write_line(lpu, kHeader);
    ierr = -1;
  }
}

}  // namespace zanto
