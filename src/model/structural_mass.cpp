// Masses of the structure (see structural_mass.h).
#include "model/structural_mass.h"

#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "base/message_store.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "model/element_areas.h"
#include "model/element_geometry.h"
#include "model/section_properties.h"
#include "numerics/weighted_points.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kMaxElementNodes = 9;

void error_line(int lpu, std::string_view routine) {
  std::string text = "*** ERROR IN " + std::string(routine) + " ***";
  MSGSTO(lpu, -1, text, "Store");
}

int node_count_structural_mass(int iel, const std::int32_t* mpmnpc) {
  return mpmnpc[iel] - mpmnpc[iel - 1];
}

// Value p of row r of a table with `len` values a row.
double row_value(const double* table, int len, int r, int p) {
  return table[static_cast<std::ptrdiff_t>(r - 1) * len + (p - 1)];
}

// Area rho t of a membrane or shell element, with the end points (with
// eccentricities) in x. density_types decides which material types carry
// mass (density at value 4); allowed_geo18 admits geometry type 18 too.
// n is the number of leading nodes that carry the mass: all of a three- or
// four-node element; the three corners of a six-node triangle, whose
// midside nodes carry rotations only (its area is that of the corners).
// False on a wrong node count, a failing lookup or a wrong geometry type.
bool shell_mass(int iel, double& mass, int& n, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                const std::int32_t* melecc, const std::int32_t* melmat, const double* tmapa,
                const std::int32_t* matyp, int mxmapr, const std::int32_t* melgeo,
                const double* tcrgeo, const std::int32_t* mgetyp, int mxgepr,
                const double* tcoord, const double* ecc, std::initializer_list<int> density_types,
                bool allowed_geo18, int lpu) {
  mass = 0.0;
  n = node_count_structural_mass(iel, mpmnpc);
  if (n == 6) n = 3;
  if (n != 3 && n != 4) return false;
  std::array<double, 3 * kMaxElementNodes> x{};
  int st = 0;
  COOELM(iel, x.data(), mnpc, mpmnpc, melecc, tcoord, ecc, 9, kMaxElementNodes, lpu, st);
  if (st != 0) return false;
  const int geo = melgeo[iel - 1];
  const int gtype = geo > 0 ? mgetyp[geo - 1] : 0;
  if (gtype != 10 && !(allowed_geo18 && gtype == 18)) return false;
  const int mat = melmat[iel - 1];
  const int mtype = mat > 0 ? matyp[mat - 1] : 0;
  bool carries = false;
  for (int t : density_types) carries = carries || t == mtype;
  if (!carries) return true;
  const double rho = row_value(tmapa, mxmapr, mat, 4);
  const double thick = row_value(tcrgeo, mxgepr, geo, 1);
  const double area = n == 3 ? TRIAAR(&x[0], &x[3], &x[6]) : QUADAR(&x[0], &x[3], &x[6], &x[9]);
  mass = area * rho * thick;
  return true;
}

// L rho A of a two-node beam (material types 1, 10, 12), L between its
// eccentric ends; rho A and L returned apart. False on a failure.
bool beam_mass(int iel, double& rho_a, double& len, const std::int32_t* mnpc,
               const std::int32_t* mpmnpc, const std::int32_t* melecc, const std::int32_t* melmat,
               const double* tmapa, const std::int32_t* matyp, int mxmapr,
               const std::int32_t* melgeo, const double* tcrgeo, const std::int32_t* mgetyp,
               int mxgepr, const double* tcoord, const double* ecc, bool& carries, int lpu) {
  rho_a = len = 0.0;
  carries = false;
  const int mat = melmat[iel - 1];
  const int mtype = mat > 0 ? matyp[mat - 1] : 0;
  if (mtype != 1 && mtype != 10 && mtype != 12) return true;
  std::array<double, 6> x{};
  int st = 0;
  COOELM(iel, x.data(), mnpc, mpmnpc, melecc, tcoord, ecc, 9, 2, lpu, st);
  if (st != 0) return false;
  len = DIST2P(&x[0], &x[3]);
  const int geo = melgeo[iel - 1];
  if (geo < 1) return false;
  const double* row = tcrgeo + static_cast<std::ptrdiff_t>(geo - 1) * mxgepr;
  double area = 0.0;
  if (mgetyp[geo - 1] == 4) {
    area = row[0];
  } else {
    std::array<double, 60> rec{};
    GEO2CR(row, rec.data(), mgetyp[geo - 1], lpu, st);
    if (st != 0) return false;
    area = rec[0];
  }
  rho_a = row_value(tmapa, mxmapr, mat, 4) * area;
  carries = true;
  return true;
}

}  // namespace

void GEOPAS(const double* wghtdata, int mxwghtpr, int nwghpack, double* tnmass, double* x_elmass,
            int, int&) {
  for (int p = 1; p <= nwghpack; ++p) {
    const double* w = wghtdata + static_cast<std::ptrdiff_t>(p - 1) * mxwghtpr;
    if (nint(w[7]) != 1) continue;
    const int kind = nint(w[0]), item = nint(w[1]), code = nint(w[2]);
    const double mass = w[3] * w[6];
    if (kind == 1) {
      double* m = tnmass + 6 * static_cast<std::ptrdiff_t>(item - 1);
      if (code == 10) m[0] += mass, m[1] += mass, m[2] += mass;
      else if (code >= 11 && code <= 13) m[code - 11] += mass;
    } else if (kind == 2) {
      x_elmass[item - 1] += mass;
    }
  }
}

void BEMACC(int nldcs, int nel, const std::int32_t* meltyp, double* dloadi, const double* gloadi,
            const double* x_elmass, int, int&) {
  for (int c = 1; c <= nldcs; ++c) {
    const double* g = gloadi + 3 * (c - 1);
    for (int k = 1; k <= nel; ++k) {
      if (meltyp[k - 1] != 15) continue;
      double* d = dloadi + 6 * (static_cast<std::ptrdiff_t>(c - 1) * nel + (k - 1));
      for (int i = 0; i < 3; ++i) {
        d[i] += x_elmass[k - 1] * g[i];
        d[3 + i] += x_elmass[k - 1] * g[i];
      }
    }
  }
}

void dMas2Nmas(int iel, double* tnmass, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
               const std::int32_t* melecc, const std::int32_t* melmat, const double* tmapa,
               const std::int32_t* matyp, int mxmapr, const std::int32_t* melgeo,
               const double* tcrgeo, const std::int32_t* mgetyp, int mxgepr, const double* tcoord,
               const double* ecc, int lpu, int& ierr) {
  double mass = 0.0;
  int n = 0;
  if (!shell_mass(iel, mass, n, mnpc, mpmnpc, melecc, melmat, tmapa, matyp, mxmapr, melgeo,
                  tcrgeo, mgetyp, mxgepr, tcoord, ecc, {1, 10, 22}, true, lpu)) {
    error_line(lpu, "dMas2Nmas");
    ierr -= 1;
    return;
  }
  if (mass == 0.0) return;
  const double m = mass / n;
  for (int j = 0; j < n; ++j) {
    double* node = tnmass + 6 * static_cast<std::ptrdiff_t>(mnpc[mpmnpc[iel - 1] - 1 + j] - 1);
    for (int c = 0; c < 3; ++c) node[c] += m, node[3 + c] += m * sp(1e-6);
  }
}

void X_Mass(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  int st = 0;
  auto ia = [&](std::string_view name) { return int_array_at(iwa, name, lpu, st); };
  auto ra = [&](std::string_view name) { return real_array_at(iwa, rwa, name, lpu, st); };
  const std::int32_t* melmat = ia("MELMAT");
  const std::int32_t* melgeo = ia("MELGEO");
  const std::int32_t* meltyp = ia("MELTYP");
  const std::int32_t* mstru = ia("MSTRU");
  const std::int32_t* mnpc = ia("MNPC");
  const std::int32_t* mpmnpc = ia("MPMNPC");
  double* tnmass = ra("TNMASS");
  const double* tcoord = ra("TCOORD");
  const double* tmapa = ra("TMAPA");
  const double* tcrgeo = ra("TCRGEO");
  const std::int32_t* matyp = ia("MATYP");
  const std::int32_t* mgetyp = ia("MGETYP");
  const std::int32_t* melecc = ia("MELECC");
  const double* ecc = ra("ECC");
  int nel = 0, mxmapr = 0, mxgepr = 0;
  if (st == 0) {
    nel = GTSTRU(mstru, "NEL", lpu, st);
    mxmapr = GTSTRU(mstru, "MXMAPR", lpu, st);
    mxgepr = GTSTRU(mstru, "MXGEPR", lpu, st);
  }
  for (int k = 1; k <= nel && st == 0; ++k) {
    const int t = meltyp[k - 1];
    if (t != 9 && t != 24 && t != 25) continue;
    dMas2Nmas(k, tnmass, mnpc, mpmnpc, melecc, melmat, tmapa, matyp, mxmapr, melgeo, tcrgeo,
              mgetyp, mxgepr, tcoord, ecc, lpu, st);
  }
  if (st != 0) {
    error_line(lpu, "X_Mass ");
    ierr = -1;
  }
}

void ShellMass(int iel, double* centre, double& mass, const std::int32_t* mnpc,
               const std::int32_t* mpmnpc, const std::int32_t* melecc,
               const std::int32_t* melmat, const double* tmapa, const std::int32_t* matyp,
               int mxmapr, const std::int32_t* melgeo, const double* tcrgeo,
               const std::int32_t* mgetyp, int mxgepr, const double* tcoord, const double* ecc,
               int lpu, int& ierr) {
  int n = 0;
  // Elastic shell materials (type 10) keep their density at value 4 as the
  // others do.
  if (!shell_mass(iel, mass, n, mnpc, mpmnpc, melecc, melmat, tmapa, matyp, mxmapr, melgeo,
                  tcrgeo, mgetyp, mxgepr, tcoord, ecc, {1, 10, 22}, true, lpu)) {
    mass = 0.0;
    error_line(lpu, "ShellMass");
    ierr -= 1;
    return;
  }
  std::array<double, 3 * kMaxElementNodes> x{};
  for (int j = 0; j < n; ++j)
    for (int c = 0; c < 3; ++c)
      x[static_cast<std::size_t>(3 * j + c)] =
          tcoord[3 * static_cast<std::ptrdiff_t>(mnpc[mpmnpc[iel - 1] - 1 + j] - 1) + c];
  Pnt_Mean(x.data(), n, centre);
}

void BeamMass_2(int iel, double* centre, double& mass, const std::int32_t* mnpc,
                const std::int32_t* mpmnpc, const std::int32_t* melecc, const double* x_elmass,
                const std::int32_t* melmat, const double* tmapa, const std::int32_t* matyp,
                int mxmapr, const std::int32_t* melgeo, const double* tcrgeo,
                const std::int32_t* mgetyp, int mxgepr, const double* tcoord, const double* ecc,
                int lpu, int& ierr) {
  mass = 0.0;
  if (node_count_structural_mass(iel, mpmnpc) != 2) return;
  const double* xa = tcoord + 3 * static_cast<std::ptrdiff_t>(mnpc[mpmnpc[iel - 1] - 1] - 1);
  const double* xb = tcoord + 3 * static_cast<std::ptrdiff_t>(mnpc[mpmnpc[iel - 1]] - 1);
  for (int c = 0; c < 3; ++c) centre[c] = (xa[c] + xb[c]) / 2.0;
  double rho_a = 0.0, len = 0.0;
  bool carries = false;
  if (!beam_mass(iel, rho_a, len, mnpc, mpmnpc, melecc, melmat, tmapa, matyp, mxmapr, melgeo,
                 tcrgeo, mgetyp, mxgepr, tcoord, ecc, carries, lpu)) {
    error_line(lpu, "BeamMass_2");
    ierr -= 1;
    return;
  }
  if (carries) mass = len * (rho_a + x_elmass[iel - 1]);
}

void BeamMass(int iel, double* em, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const std::int32_t* melecc, const std::int32_t* melmat, const double* tmapa,
              const std::int32_t* matyp, int mxmapr, const std::int32_t* melgeo,
              const double* tcrgeo, const std::int32_t* mgetyp, int mxgepr, const double* tcoord,
              const double* ecc, int lpu, int& ierr) {
  for (int i = 0; i < 12; ++i) em[i] = 0.0;
  if (node_count_structural_mass(iel, mpmnpc) != 2) return;
  double rho_a = 0.0, len = 0.0;
  bool carries = false;
  if (!beam_mass(iel, rho_a, len, mnpc, mpmnpc, melecc, melmat, tmapa, matyp, mxmapr, melgeo,
                 tcrgeo, mgetyp, mxgepr, tcoord, ecc, carries, lpu)) {
    error_line(lpu, "BeamMass");
    ierr -= 1;
    return;
  }
  const double m = len * rho_a / 2.0;
  for (int c = 0; c < 3; ++c) em[c] = m, em[6 + c] = m;
}

void dMas2Nmas_2(int iel, double* em, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                 const std::int32_t* melecc, const std::int32_t* melmat, const double* tmapa,
                 const std::int32_t* matyp, int mxmapr, const std::int32_t* melgeo,
                 const double* tcrgeo, const std::int32_t* mgetyp, int mxgepr,
                 const double* tcoord, const double* ecc, int lpu, int& ierr) {
  double mass = 0.0;
  int n = 0;
  if (!shell_mass(iel, mass, n, mnpc, mpmnpc, melecc, melmat, tmapa, matyp, mxmapr, melgeo,
                  tcrgeo, mgetyp, mxgepr, tcoord, ecc, {1, 10}, false, lpu)) {
    error_line(lpu, "dMas2Nmas_2");
    ierr -= 1;
    return;
  }
  const int count = node_count_structural_mass(iel, mpmnpc);
  for (int j = 0; j < count; ++j)
    for (int c = 0; c < 6; ++c) em[6 * j + c] = c < 3 && j < n ? mass / n : 0.0;
}

void Get_COG_Main(int mode, double* work, double* centre, double* masses, int nnp, int nel,
                  const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                  const std::int32_t* meltyp, const std::int32_t* melecc,
                  const std::int32_t* melmat, const double* tmapa, const std::int32_t* matyp,
                  int mxmapr, const std::int32_t* melgeo, const double* tcrgeo,
                  const std::int32_t* mgetyp, int mxgepr, const double* tcoord, const double* ecc,
                  const double* tnmass, const double* x_elmass, int lpu, int& ierr) {
  if (mode == 0) {
    for (int i = 0; i < 4 * nnp; ++i) work[i] = 0.0;
    for (int k = 1; k <= nel; ++k) {
      const int t = meltyp[k - 1];
      double c[3] = {0, 0, 0}, m = 0.0;
      int st = 0;
      if (t == 9 || t == 24 || t == 25) {
        ShellMass(k, c, m, mnpc, mpmnpc, melecc, melmat, tmapa, matyp, mxmapr, melgeo, tcrgeo,
                  mgetyp, mxgepr, tcoord, ecc, lpu, st);
      } else if (t == 15) {
        BeamMass_2(k, c, m, mnpc, mpmnpc, melecc, x_elmass, melmat, tmapa, matyp, mxmapr, melgeo,
                   tcrgeo, mgetyp, mxgepr, tcoord, ecc, lpu, st);
      }
      if (st != 0) {
        error_line(lpu, "Get_COG_Main");
        ierr = -1;
        return;
      }
      if (m <= 1e-30) continue;
      const int n = node_count_structural_mass(k, mpmnpc);
      for (int j = 0; j < n; ++j)
        work[4 * static_cast<std::ptrdiff_t>(mnpc[mpmnpc[k - 1] - 1 + j] - 1)] += m / n;
    }
    for (int p = 0; p < nnp; ++p) work[4 * p] += tnmass[6 * p];
  }
  for (int p = 0; p < nnp; ++p)
    for (int c = 0; c < 3; ++c) work[4 * p + 1 + c] = tcoord[3 * p + c];
  int st = 0;
  Wght_Centre(nnp, work, centre, masses, 0, lpu, st);
  for (int p = 0; p < nnp; ++p)
    for (int c = 0; c < 3; ++c) masses[3 + c] += tnmass[6 * p + 3 + c];
}

}  // namespace zanto
