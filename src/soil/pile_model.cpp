// Views and appends of the model arrays for pile generation (see
// pile_model.h).
#include "soil/pile_model.h"

#include <string>

#include "input/keyword_records.h"
#include "platform/units.h"

namespace zanto {

void pile_model_full(std::string_view routine, std::string_view what, int booked, int lpu) {
  unit_write_line(lpu, "*** ERROR IN " + std::string(routine) + " ***");
  unit_write_line(lpu, detail_i10("   No room for more " + std::string(what) + " (booked) : ",
                                  booked));
}

void PileModel::size_pile_tables(int npile) {
  const std::size_t n = npile > 0 ? static_cast<std::size_t>(npile) : 0;
  mat_override.assign(300 * n, 0.0);
  geo_override.assign(300 * n, 0.0);
  tip_table.assign(3 * n, 0.0);
}

int PileModel::add_node(const double* xyz, std::string_view routine, int lpu) {
  if (nnp >= nnpsiz) {
    pile_model_full(routine, "nodes", nnpsiz, lpu);
    return 0;
  }
  const int n = ++nnp;
  mnpex[n - 1] = n + iaddex;
  for (int k = 0; k < 3; ++k) node_xyz(n)[k] = xyz[k];
  if (nboun != nullptr) {
    for (int k = 0; k < 6; ++k) nboun[6 * (n - 1) + k] = 0;
  }
  if (msoiln != nullptr) msoiln[n - 1] = 0;
  return n;
}

int PileModel::add_element(int type, const int* nodes, int n, int mat, int geo, int loc,
                           std::string_view routine, int lpu) {
  if (nel >= nelsiz) {
    pile_model_full(routine, "elements", nelsiz, lpu);
    return 0;
  }
  const int at = mpmnpc[nel];
  if (at - 1 + n > nwmnpc_size) {
    pile_model_full(routine, "element node-list positions", nwmnpc_size, lpu);
    return 0;
  }
  const int e = ++nel;
  for (int k = 0; k < n; ++k) {
    mnpc[at - 1 + k] = nodes[k];
    if (melecc != nullptr) melecc[at - 1 + k] = 0;
  }
  mpmnpc[e] = at + n;
  melex[e - 1] = e + iaddex;
  meltyp[e - 1] = type;
  melmat[e - 1] = mat;
  melgeo[e - 1] = geo;
  melloc[e - 1] = loc;
  if (melimp != nullptr) melimp[e - 1] = 0;
  if (meltrans != nullptr) meltrans[e - 1] = 0;
  if (melmod != nullptr) melmod[e - 1] = 0;
  if (mel2pi != nullptr) {
    mel2pi[2 * (e - 1)] = 0;
    mel2pi[2 * (e - 1) + 1] = 0;
  }
  return e;
}

int PileModel::add_material(int type, std::string_view routine, int lpu) {
  if (nma >= nmasiz) {
    pile_model_full(routine, "materials", nmasiz, lpu);
    return 0;
  }
  const int m = ++nma;
  mexmat[m - 1] = m + iaddex;
  matyp[m - 1] = type;
  for (int k = 0; k < mxmapr; ++k) material(m)[k] = 0.0;
  return m;
}

int PileModel::add_pipe(double d, double t, std::string_view routine, int lpu) {
  if (nge >= ngesiz) {
    pile_model_full(routine, "geometries", ngesiz, lpu);
    return 0;
  }
  const int g = ++nge;
  mexgeo[g - 1] = g + iaddex;
  mgetyp[g - 1] = 1;
  double* c = cross_section(g);
  for (int k = 0; k < mxgepr; ++k) c[k] = 0.0;
  const double v[5] = {d - 2.0 * t, d, t, 0.0, 0.0};
  for (int k = 0; k < 5 && k < mxgepr; ++k) c[k] = v[k];
  return g;
}

int PileModel::add_eccentricity(const double* offset, std::string_view routine, int lpu) {
  if (necc >= necsiz) {
    pile_model_full(routine, "eccentricities", necsiz, lpu);
    return 0;
  }
  const int k = ++necc;
  mexecc[k - 1] = k + iaddex;
  double* e = ecc + 9 * static_cast<long>(k - 1);
  for (int i = 0; i < 9; ++i) e[i] = i < 3 ? offset[i] : 0.0;
  return k;
}

int PileModel::add_transformation(const double* t9, std::string_view routine, int lpu) {
  if (ntrans >= ntrsiz) {
    pile_model_full(routine, "transformations", ntrsiz, lpu);
    return 0;
  }
  const int k = ++ntrans;
  mextra[k - 1] = k + iaddex;
  for (int i = 0; i < 9; ++i) rntran[9 * static_cast<long>(k - 1) + i] = t9[i];
  return k;
}

int PileModel::add_local_system(const double* v, std::string_view routine, int lpu) {
  if (nlc >= nlcsiz) {
    pile_model_full(routine, "local systems", nlcsiz, lpu);
    return 0;
  }
  const int k = ++nlc;
  mexloc[k - 1] = k + iaddex;
  for (int i = 0; i < 3; ++i) zloc[3 * static_cast<long>(k - 1) + i] = v[i];
  return k;
}

}  // namespace zanto
