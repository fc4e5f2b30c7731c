// The section record of a beam for the surface meshes.
#include "model/meshes/member_section_record.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "base/views.h"
#include "model/section_properties.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Turns one element's geometry row into the flat record that the surface generators read.
// SI_get_CroPar clears the record, finds the row through melgeo and fills entries and mesh
// densities by section type; the pipe layout serves type 1 and also general beams whose last row
// value rounds to 1. The other general beams take an area from AreaGivenSectionArea and become a
// tube. A failure prints one line, lowers ierr by 1 and leaves the record cleared and the mesh
// densities as they came.
void section_record_fail(int lpu, int& ierr) {
  unit_write_line(lpu, "*** ERROR IN SI_get_CroPar ***");
  --ierr;
}

void section_record_pipe(const double* g, double* s, std::int32_t* mesh) {
  s[0] = 1.0;
  s[1] = g[1] / 2.0;
  s[2] = g[5] > 1e-6 ? g[5] / 2.0 : g[1] / 2.0;
  s[3] = g[2];
  mesh[0] = 4;
  mesh[1] = 8;
}

}  // namespace

void SI_get_CroPar(int iel, int ld, int len, const std::int32_t* meltyp,
                   const std::int32_t* melgeo, const std::int32_t* mgetyp, std::int32_t* mesh,
                   const double* geometry, double* section, int lpu, int& ierr) {
  for (int k = 0; k < len; ++k) section[k] = 0.0;
  int type = meltyp[iel - 1];
  if (type == 492) type = 15;
  if (type > 1000) type -= 1000;
  if (type != 15) {
    section_record_fail(lpu, ierr);
    return;
  }
  const int geo = melgeo[iel - 1];
  // Rows lie one after the other, ld values each, and geo counts from 1: geo 3 with ld 50 starts
  // at offset 100.
  const double* g = geometry + static_cast<std::ptrdiff_t>(geo - 1) * ld;
  double* s = section;
  switch (mgetyp[geo - 1]) {
    case 1: section_record_pipe(g, s, mesh); break;
    case 2:
    case 3: {
      const bool ipro = mgetyp[geo - 1] == 2;
      const double x = ipro ? (g[11] >= 0.001 ? g[11] : g[0]) : (g[9] >= 0.001 ? g[9] : g[0]);
      const double v[10] = {ipro ? 2.0 : 3.0, g[4], ipro ? g[2] : g[4], g[0], g[4],
                            ipro ? g[2] : g[4], x, g[1], g[3], ipro ? g[5] : g[2]};
      std::copy(v, v + 10, s);
      for (int k = 0; k < 4; ++k) mesh[k] = 4;
      break;
    }
    case 4: {
      const int code = nint(g[ld - 1]);
      if (code == 1) {
        section_record_pipe(g, s, mesh);
        break;
      }
      int st = 0;
      const double area = AreaGivenSectionArea(g, ld, lpu, st);
      if (st != 0) {
        section_record_fail(lpu, ierr);
        return;
      }
      // An area of 0.0314 gives r = 0.1 and, below, a wall of 0.01.
      const double r = std::sqrt(area / 3.14);
      s[0] = 1.0;
      s[1] = r;
      s[2] = r;
      s[3] = r / 10.0;
      mesh[0] = 4;
      mesh[1] = 4;
      break;
    }
    case 5: {
      const double v[10] = {6.0,  g[0] + g[1], g[4], g[0] + g[1], g[4],
                            g[6], g[8],        g[9], g[12],       g[10]};
      std::copy(v, v + 10, s);
      for (int k = 0; k < 3; ++k) mesh[k] = 4;
      break;
    }
    case 9:
      // The plate generator reads the whole row from entry 5 on: a record too
      // short for it would be overrun.
      if (len < 4 + ld) {
        section_record_fail(lpu, ierr);
        return;
      }
      s[0] = 4.0;
      // Entries 2 to 4 keep the 0 from the clearing above.
      std::copy(g, g + ld, s + 4);
      break;
    default: s[0] = type; break;
  }
}

// Writes ierr only on failure, so the caller must set it to 0 first.
double AreaGivenSectionArea(const double* g, int ld, int lpu, int& ierr) {
  const int code = nint(g[ld - 1]);
  if (code < 2 || code > 5) return g[0];
  // The row read as a section of that type; the property routines read at
  // most their fixed number of values, so they get a padded copy.
  std::vector<double> row(static_cast<std::size_t>(std::max(ld, 100)), 0.0);
  std::copy(g, g + ld, row.begin());
  std::vector<double> props(200, 0.0);
  int st = 0;
  GEO2CR(row.data(), props.data(), code, lpu, st);
  if (st != 0) {
    ierr = -1;
    return 0.0;
  }
  return props[0];
}

// Rounding to the nearest integer absorbs the inexact decimal: 3.1 leaves about 0.1, which rounds
// to 1 after the factor 10, while 2.9 leaves -0.1 and gives -1.
bool ImpFlag(double c) { return nint(10.0 * (c - nint(c))) == 1; }

}  // namespace zanto
