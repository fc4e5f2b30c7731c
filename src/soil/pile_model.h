// The model arrays that pile generation reads and extends, seen as one set
// of views with the running counts, the booked sizes and the appends that
// every generator of piles shares (nodes, elements, materials, geometries,
// eccentricities, transformations). Every append checks the booked room
// first and refuses with a message instead of writing past an array.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace zanto {

struct PileModel {
  // Elements: one word each (MNPC and MELECC one word a node-list position,
  // MPMNPC the start of each element's node list, MPMNPC(NEL + 1) the next
  // free position).
  std::int32_t* melex = nullptr;
  std::int32_t* meltyp = nullptr;
  std::int32_t* melmat = nullptr;
  std::int32_t* melgeo = nullptr;
  std::int32_t* melloc = nullptr;
  std::int32_t* melimp = nullptr;
  std::int32_t* meltrans = nullptr;
  std::int32_t* melmod = nullptr;
  std::int32_t* mnpc = nullptr;
  std::int32_t* mpmnpc = nullptr;
  std::int32_t* melecc = nullptr;
  // Nodes: external IDs, coordinates (3 a node), boundary codes (6 a node),
  // node-to-pile map.
  std::int32_t* mnpex = nullptr;
  double* tcoord = nullptr;
  std::int32_t* nboun = nullptr;
  std::int32_t* msoiln = nullptr;
  // Geometries (TCRGEO mxgepr words each) and materials (TMAPA mxmapr).
  std::int32_t* mexgeo = nullptr;
  std::int32_t* mgetyp = nullptr;
  double* tcrgeo = nullptr;
  int mxgepr = 0;
  std::int32_t* mexmat = nullptr;
  std::int32_t* matyp = nullptr;
  double* tmapa = nullptr;
  int mxmapr = 0;
  // Eccentricities (ECC nine words each, words 1-3 the global offset),
  // transformations (RNTRAN nine words each), local systems (ZLOC three).
  std::int32_t* mexecc = nullptr;
  double* ecc = nullptr;
  std::int32_t* mextra = nullptr;
  double* rntran = nullptr;
  std::int32_t* mexloc = nullptr;
  double* zloc = nullptr;
  // Imperfection groups: shape code and five parameters each.
  std::int32_t* mimpty = nullptr;
  double* timper = nullptr;
  // Element groups.
  std::int32_t* mpmegr = nullptr;
  std::int32_t* megr = nullptr;
  std::int32_t* icegr = nullptr;
  int mxicegpr = 0;
  int nelgrp = 0;
  int mxgrup = 0;
  int nwmegr = 0;
  // Pile and soil arrays.
  std::int32_t* mpile = nullptr;
  std::int32_t* mel2pi = nullptr;
  double* pilgeo = nullptr;
  int mxpilg = 0;
  int ngeo_cols = 0;  // pile-geometry columns in use
  int ngpsiz = 0;     // pile-geometry columns booked
  double* pil_dt = nullptr;
  int mxpldt = 0;
  int npildt = 0;
  double* soilsu = nullptr;
  int nsoilsu = 0;
  double* soilda = nullptr;
  int mxsoil = 0;
  int nsoil = 0;
  double* pileopt = nullptr;
  std::int32_t* mpileopt = nullptr;
  int mxpilopt = 0;
  int npileopt = 0;
  double* sprdmp = nullptr;
  int mxsprdmp = 0;
  int isdmpcof = 0;
  // Invisible materials (internal numbers), their count and room.
  std::int32_t* matinv = nullptr;
  int nmainv = 0;
  int nmainv_size = 0;
  // The work array, for the tables that are found by name (the parts);
  // nullptr when the model is not held in a work array.
  std::int32_t* iwa = nullptr;
  // Running counts and booked sizes.
  int nel = 0, nnp = 0, nge = 0, nma = 0, ntrans = 0, necc = 0, nlc = 0;
  int nelsiz = 0, nnpsiz = 0, ngesiz = 0, nmasiz = 0, ntrsiz = 0, necsiz = 0, nlcsiz = 0;
  int nwmnpc_size = 0;
  int iaddex = 0;
  // Soil-spring kind: 48 springs to ground, 49 springs with a fixed soil node.
  int spring_type = 48;
  // Per pile: 300 reals of material overrides, 300 of geometry overrides
  // (100 triples each) and three tip values (D, T, tip level).
  std::vector<double> mat_override;
  std::vector<double> geo_override;
  std::vector<double> tip_table;

  void size_pile_tables(int npile);

  double* node_xyz(int node) { return tcoord + 3 * static_cast<long>(node - 1); }
  const double* node_xyz(int node) const { return tcoord + 3 * static_cast<long>(node - 1); }
  double* material(int mat) { return tmapa + static_cast<long>(mat - 1) * mxmapr; }
  double* cross_section(int geo) { return tcrgeo + static_cast<long>(geo - 1) * mxgepr; }
  double* pile_geometry(int col) { return pilgeo + static_cast<long>(col - 1) * mxpilg; }
  double* soil_column(int col) { return soilda + static_cast<long>(col - 1) * mxsoil; }
  std::int32_t* pile(int ip) { return mpile + 20 * static_cast<long>(ip - 1); }
  int element_nodes(int e) const { return mpmnpc[e] - mpmnpc[e - 1]; }
  int element_node(int e, int k) const { return mnpc[mpmnpc[e - 1] - 1 + k - 1]; }

  // The appends: each returns the new internal number, or 0 with the lines
  // "*** ERROR IN <routine> ***" and the name of the full table on lpu when
  // the booked room is used up.
  int add_node(const double* xyz, std::string_view routine, int lpu);
  // Element of type with nodes (n of them, eccentricity 0 at each), model
  // code 0, transformation reference 0, external ID number + IADDEX.
  int add_element(int type, const int* nodes, int n, int mat, int geo, int loc,
                  std::string_view routine, int lpu);
  // Material of type with a zeroed column and external ID number + IADDEX.
  int add_material(int type, std::string_view routine, int lpu);
  // Pipe geometry (D - 2T, D, T, 0, 0) of type 1, external ID number + IADDEX.
  int add_pipe(double d, double t, std::string_view routine, int lpu);
  int add_eccentricity(const double* offset, std::string_view routine, int lpu);
  int add_transformation(const double* t9, std::string_view routine, int lpu);
  int add_local_system(const double* v, std::string_view routine, int lpu);
};

// "*** ERROR IN <routine> ***" and "   No room for more <what>  (booked: n)".
void pile_model_full(std::string_view routine, std::string_view what, int booked, int lpu);

}  // namespace zanto
