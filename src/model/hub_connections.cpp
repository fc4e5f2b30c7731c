// Hub connections of the boundary changes.
#include "model/hub_connections.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "data/pointer_lists.h"
#include "model/element_geometry.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

std::string hub_connections_ints(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += edit_i(v, 9);
  return s;
}

// Frees the ring, reports hub and diameter, and writes the hub records.
void hub_connections_ring(const std::vector<int>& ring, int nnp, const double* tcoord,
                          std::int32_t* nboun, const std::int32_t* code, int s,
                          const std::int32_t* mnpex, double& dout, double& thick, int hub) {
  auto xyz = [&](int node) { return tcoord + 3 * (node - 1); };
  double m[3] = {0, 0, 0}, d = 0.0;
  for (std::size_t k = 0; k < ring.size(); ++k) {
    const double* x = xyz(ring[k]);
    if (k > 0) d = std::max(d, DIST2P(x, xyz(ring[0])));
    for (int c = 0; c < 3; ++c) m[c] += x[c];
    std::fill(nboun + 6 * (ring[k] - 1), nboun + 6 * ring[k], 0);
  }
  for (double& c : m) c /= static_cast<double>(ring.size());
  std::string line = " HUB     :";
  for (double c : m) line += edit_f(c, 12, 3);
  unit_write_line(kUnitTerminalOut, line);
  unit_write_line(kUnitTerminalOut, " Estimated Diam:" + edit_f(d, 12, 3));
  const int out = kHubRecordUnit;
  int hub_id = hub;
  bool existing = false;
  if (hub == 0) {
    hub_id = s + nnp + 1;
  } else if (const int h = IPOSIN(hub, mnpex, nnp); h > 0) {
    std::copy(xyz(h), xyz(h) + 3, m);
    existing = true;
  }
  if (dout * thick < 1e-9) {
    dout = d;
    thick = d / 100;
  }
  if (hub == 0) {
    unit_write_line(out, "'");
    unit_write_line(out, "'            Node ID            X              Y              Z    Boundary code");
    std::string node = " NODE     " + edit_i(hub_id, 10);
    for (double c : m) node += edit_f(c, 15, 3);
    node += edit_x(2);
    for (int k = 0; k < 6; ++k) node += edit_i(code[k], 2);
    unit_write_line(out, node);
  }
  unit_write_line(out, "'");
  unit_write_line(out, "'            Mat  ID  MaTyp    E-mod       Poiss     Dummy      Density   ThermX  ");
  std::string mat = " MATERIAL " + edit_i(s + 1, 9) + "  Elastic";
  for (double v : {2.1e11, 0.3, 0.0, 0.0}) mat += edit_e(v, 11, 3);
  unit_write_line(out, mat);
  unit_write_line(out, "'");
  unit_write_line(out, "'            Geom ID         Do           Thick   (Shear_y   Shear_z      Diam2 )");
  unit_write_line(out, " PIPE     " + edit_i(s + 1, 9) + edit_f(dout, 14, 5) + edit_f(thick, 14, 5));
  unit_write_line(out, " SURFPIPE " + edit_i(s + 1, 9) + edit_f(dout / 100, 14, 5) +
                           edit_f(thick / 100, 14, 5));
  unit_write_line(out, "'");
  unit_write_line(out, " BeamType  Riser Mat " + edit_i(s + 1, 10));
  unit_write_line(out, "'");
  unit_write_line(out, "'");
  unit_write_line(out, "'            Elem ID     np1      np2   material   geom    lcoor    ecc1    ecc2");
  for (std::size_t k = 0; k < ring.size(); ++k) {
    if (existing && DIST2P(xyz(ring[k]), m) < 1e-9) continue;
    const int id = s + static_cast<int>(k) + 1;
    unit_write_line(out, " BEAM     " + hub_connections_ints({id, hub_id, mnpex[ring[k] - 1], s + 1, s + 1}));
  }
  unit_write_line(out, "'");
  unit_write_line(out, "' -----  e o f -----");
}

}  // namespace

void MOD_0040(int axis, double c, double t, int nnp, const double* tcoord, std::int32_t* nboun,
              const std::int32_t* code, int s, const std::int32_t* mnpex, double& dout,
              double& thick, int hub, int lpu, int& ierr) {
  if (axis < 1 || axis > 3) {
    MSGSTO(lpu, -1, "*** ERROR IN MOD_0040         ***", "Store");
    ierr = -1;
    return;
  }
  std::vector<int> ring;
  for (int j = 1; j <= nnp; ++j) {
    const double x = tcoord[3 * (j - 1) + axis - 1];
    if (x >= c - std::fabs(t) && x <= c + std::fabs(t)) ring.push_back(j);
  }
  if (ring.empty()) return;
  hub_connections_ring(ring, nnp, tcoord, nboun, code, s, mnpex, dout, thick, hub);
}

void MOD_0044(int n, const std::int32_t* nodes, int nnp, const double* tcoord,
              std::int32_t* nboun, const std::int32_t* code, int s, const std::int32_t* mnpex,
              double& dout, double& thick, int hub, int lpu, int& ierr) {
  const bool in_model = std::all_of(nodes, nodes + std::max(n, 0),
                                    [nnp](std::int32_t v) { return v >= 1 && v <= nnp; });
  if (n < 1 || !in_model) {
    MSGSTO(lpu, -1, "*** ERROR IN MOD_0044         ***", "Store");
    ierr = -1;
    return;
  }
  const std::vector<int> ring(nodes, nodes + n);
  hub_connections_ring(ring, nnp, tcoord, nboun, code, s, mnpex, dout, thick, hub);
}

}  // namespace zanto
