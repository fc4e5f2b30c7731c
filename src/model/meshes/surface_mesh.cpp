// The surface mesh: appending nodes and panels.
#include "model/meshes/surface_mesh.h"

#include <cstddef>
#include <string>

#include "base/message_store.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

// Nodes and panels are appended through running numbers: nnode and npanel hold the number the next
// item gets, so an append writes at that number less one and then advances it. Panels refer to
// nodes by number, and ring panels are built from repeated single-panel appends. Array capacity is
// for the caller to check before appending, as the two reporting routines only issue text.
void surface_mesh_add_node(int& nnode, double* expcoo, std::int32_t* mastel, double* eta,
                           double* yzloc, int member, const double* xyz, double tag, double y,
                           double z) {
  const std::ptrdiff_t n = nnode - 1;
  for (int c = 0; c < 3; ++c) expcoo[3 * n + c] = xyz[c];
  mastel[n] = member;
  eta[n] = tag;
  yzloc[2 * n] = y;
  yzloc[2 * n + 1] = z;
  ++nnode;
}

void surface_mesh_add_panel(int& npanel, std::int32_t* mnpcex, std::int32_t* mpnpcx,
                            std::initializer_list<int> nodes) {
  // The previous panel's end is this one's start. With first = 9, four nodes fill positions 9 to
  // 12 and the next entry becomes 13.
  const int first = mpnpcx[npanel - 1];
  int k = first - 1;
  for (const int node : nodes) mnpcex[k++] = node;
  mpnpcx[npanel] = first + static_cast<int>(nodes.size());
  ++npanel;
}

void surface_mesh_ring_panels(int& npanel, std::int32_t* mnpcex, std::int32_t* mpnpcx, int first,
                              int nrings, int nc, bool axial_first) {
  for (int j = 1; j < nrings; ++j) {
    for (int m = 1; m <= nc; ++m) {
      // Both bases lie one below their ring's first node because m starts at 1. With first = 1 and
      // nc = 8, the closing panel m = 8 of row 1 is 8, 1, 9, 16.
      const int a = first + (j - 1) * nc - 1, b = a + nc;
      const int m1 = m == nc ? 1 : m + 1;
      if (axial_first) {
        surface_mesh_add_panel(npanel, mnpcex, mpnpcx, {a + m1, b + m1, b + m, a + m});
      } else {
        surface_mesh_add_panel(npanel, mnpcex, mpnpcx, {a + m, a + m1, b + m1, b + m});
      }
    }
  }
}

void surface_mesh_section_point(const double* t, const double* centre, double y, double z,
                                double* out) {
  // Column j of T^T is row j of T: T(2, j) and T(3, j) at 3j+1 and 3j+2.
  for (int j = 0; j < 3; ++j) out[j] = centre[j] + t[3 * j + 1] * y + t[3 * j + 2] * z;
}

void surface_mesh_too_many_nodes(int lpu, std::string_view header, int limit, int count) {
  unit_write_line(lpu, std::string("*** ERROR IN ") + std::string(header) + "***");
  unit_write_line(lpu, "Max Nodes Exceeded, MXNODE & actual:" + edit_i(limit, 10) +
                           edit_i(count, 10));
}

void surface_mesh_store_max_nodes(int lpu, std::string_view first) {
  std::string text(first);
  text += "\n*** Max Nodes Exceeded      ***";
  MSGSTO(lpu, -1, text, "Store");
}

}  // namespace zanto
