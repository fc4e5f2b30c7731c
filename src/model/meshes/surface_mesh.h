// The surface mesh that the member generators append to, and the few steps
// every generator takes on it.
//
// The caller owns and sizes the arrays; a generator appends behind what is
// there and never renumbers it:
//   nnode   number the next node gets (the caller starts at 1)
//   npanel  number the next panel gets (the caller starts at 1)
//   expcoo  x, y, z of node n at 3n-2 .. 3n
//   mastel  id of the member whose call made node n
//   eta     position tag of node n (relative position along a member, or a
//           corner number for element surfaces)
//   yzloc   local cross-section coordinates (y, z) of node n
//   vrtxpr  ld reals a node, written only by the generators that say so
//   mnpcex  node numbers of the panels, panel after panel
//   mpnpcx  entry p the first position of panel p in mnpcex, entry p+1 one
//           past its last (the caller sets entry 1 to 1)
//
// A member's local system t is 3 x 3, column by column, its rows the local
// x (end 1 to end 2), y and z axes in global coordinates.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace zanto {

// Appends one node at xyz with tag `tag` and local coordinates (y, z),
// owned by `member`; nnode advances by one.
void surface_mesh_add_node(int& nnode, double* expcoo, std::int32_t* mastel, double* eta,
                           double* yzloc, int member, const double* xyz, double tag, double y,
                           double z);

// Appends one panel of the given nodes; npanel advances by one.
void surface_mesh_add_panel(int& npanel, std::int32_t* mnpcex, std::int32_t* mpnpcx,
                            std::initializer_list<int> nodes);

// Rows of quadrilaterals between nrings rings of nc nodes numbered ring
// after ring from `first`, point nc joining point 1. With `axial_first`
// false each panel is (j, m), (j, m+1), (j+1, m+1), (j+1, m); with it true
// (j, m+1), (j+1, m+1), (j+1, m), (j, m). Both face the same way.
void surface_mesh_ring_panels(int& npanel, std::int32_t* mnpcex, std::int32_t* mpnpcx, int first,
                              int nrings, int nc, bool axial_first);

// out = centre + T^T (0, y, z): the point (y, z) of a cross section whose
// centre lies on the member axis.
void surface_mesh_section_point(const double* t, const double* centre, double y, double z,
                                double* out);

// The two lines of a generator whose node count passes its limit:
// "*** ERROR IN <header>***" and "Max Nodes Exceeded, MXNODE & actual:" with
// the limit and the count, on the print unit.
void surface_mesh_too_many_nodes(int lpu, std::string_view header, int limit, int count);

// The two-line error message "<first>" / "*** Max Nodes Exceeded      ***"
// handed to the message store as one error-level message in "Store" mode.
void surface_mesh_store_max_nodes(int lpu, std::string_view first);

}  // namespace zanto
