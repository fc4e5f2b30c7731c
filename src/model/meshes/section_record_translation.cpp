// Section-record translation.
#include "model/meshes/section_record_translation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "base/views.h"
#include "model/meshes/member_section_record.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Copies g(1..count) into s from entry `at` (1-based) on.
void translation_copy(const double* g, int count, double* s, int at) {
  std::copy(g, g + count, s + (at - 1));
}

// The beam record by section type h; false when the record of ls entries
// cannot hold the copy or the area of an area-given section fails.
bool translation_beam(const double* g, int lg, int ls, int h, double* s, int lpu) {
  // A type 4 record whose last real rounds to 1 becomes type 1 before the switch, so its entries
  // are read as pipe dimensions and no area is computed.
  if (h == 4 && nint(g[lg - 1]) == 1) h = 1;
  auto fits = [ls](int last) { return last <= ls; };
  switch (h) {
    case 1:
      if (!fits(4)) return false;
      s[0] = 1.0;
      s[1] = g[1] / 2.0;
      // The second end takes its own diameter only when g[5] exceeds 1e-6; otherwise the tube is
      // uniform. With g[1] = 1.2, g[5] = 0.8 gives radii 0.6 and 0.4, while g[5] = 0 gives 0.6 at
      // both ends.
      s[2] = g[5] > 1e-6 ? g[5] / 2.0 : g[1] / 2.0;
      s[3] = g[2];
      // The four reals land in entries 17 to 20, hence the limit of 20. A shorter record still
      // succeeds, just without them.
      if (ls >= 20) translation_copy(g + 6, 4, s, 17);
      return true;
    case 4: {
      if (!fits(4)) return false;
      int st = 0;
      const double area = AreaGivenSectionArea(g, lg, lpu, st);
      if (st != 0) return false;
      const double r = std::sqrt(area / sp(3.14));
      s[0] = 1.0;
      s[1] = r;
      s[2] = r;
      s[3] = r / 10.0;
      return true;
    }
    case 2: {
      if (!fits(10)) return false;
      // Entries 5 to 7 repeat entries 2 to 4 wherever their own source is below 1e-6, so a record
      // that gives only the first set of dimensions is still complete.
      const double v[10] = {2.0,
                            g[4],
                            g[2],
                            g[0],
                            g[13] < 1e-6 ? g[4] : g[13],
                            g[12] < 1e-6 ? g[2] : g[12],
                            g[11] < 1e-6 ? g[0] : g[11],
                            g[1],
                            g[3],
                            g[5]};
      std::copy(v, v + 10, s);
      return true;
    }
    case 3: {
      if (!fits(10)) return false;
      const double top = g[10] < 0.001 ? g[4] : g[10];
      const double v[10] = {3.0, g[4], g[4], g[0], top, top,
                            g[9] < 0.001 ? g[0] : g[9], g[1], g[3], g[2]};
      std::copy(v, v + 10, s);
      return true;
    }
    case 5: {
      if (!fits(10)) return false;
      const double v[10] = {6.0,  g[0] + g[1], g[4], g[0] + g[1], g[4],
                            g[6], g[8],        g[9], g[12],       g[10]};
      std::copy(v, v + 10, s);
      return true;
    }
    case 6:
      // The copy starts at entry 2, so its last entry is 1 + lg: 30 reals need ls of at least 31.
      if (!fits(1 + lg)) return false;
      s[0] = 9.0;
      translation_copy(g, lg, s, 2);
      return true;
    case 9:
    case 14:
      if (!fits(4 + lg)) return false;
      s[0] = h == 9 ? 4.0 : 14.0;
      translation_copy(g, lg, s, 5);
      return true;
    case 13:
      if (!fits(7)) return false;
      s[0] = 13.0;
      // At most three reals are copied, so entry 7 is the last one written whatever lg is.
      translation_copy(g, std::min(lg, 3), s, 5);
      return true;
    default:
      s[0] = 15.0;
      return true;
  }
}

// The record of one element of type t; false as for translation_beam.
bool translation_element(int t, const double* g, int lg, int ls, int h, double* s, int lpu) {
  switch (t) {
    case 491:
    case 496:
    case 498:
      s[0] = 10.0;
      return true;
    case 9:
    case 24:
    case 134:
      if (g[1] > 1.0) {
        if (4 + lg > ls) return false;
        s[0] = 21.0;
        translation_copy(g, lg, s, 5);
      } else {
        s[0] = 20.0;
      }
      return true;
    case 25:
    case 133:
      s[0] = 25.0;
      return true;
    case 28:
      s[0] = 28.0;
      return true;
    case 101:
      if (ls < 2) return false;
      // Entry 1 is still 0 from the clearing in USTOMO, so the next test asks whether the code was
      // just set. Any other G1 leaves the whole record zero and still counts as success.
      if (nint(g[0]) == 1) s[0] = 11.0;
      if (s[0] != 0.0) s[1] = g[1] / 2.0;
      return true;
    case 104:
      if (ls < 2) return false;
      if (nint(g[0]) == 4) s[0] = 12.0;
      if (s[0] != 0.0) s[1] = g[1];
      return true;
    case 301:
      if (ls < 11) return false;
      s[0] = 15.0;
      translation_copy(g, std::min(lg, 10), s, 2);
      return true;
    case 112:
    case 120:
    case 150:
    case 151:
    case 152:
      if (ls < 1) return false;
      s[0] = (t == 112 || t == 120) ? 16.0 : t;
      // A long record is cut rather than refused: with lg = 12 and ls = 10 only the first nine
      // reals are kept.
      translation_copy(g, std::min(lg, ls - 1), s, 2);
      return true;
    case 15:
      return translation_beam(g, lg, ls, h, s, lpu);
    default:
      s[0] = t;
      return true;
  }
}

}  // namespace

void USTOMO(int n, int, int lg, int ls, const std::int32_t* eltyp, const std::int32_t* geoidx,
            const std::int32_t* geotyp, const double* geometry, double* section, int nnode,
            int mode, const double* nodes, double* coords, int lpu, int& ierr) {
  // Clearing comes first because the translation writes only the entries a kind uses and tests
  // entry 1 against zero.
  std::fill(section, section + static_cast<std::ptrdiff_t>(ls) * n, 0.0);
  for (int k = 0; k < nnode; ++k) {
    const double* row = nodes + 9 * static_cast<std::ptrdiff_t>(k);
    double* c = coords + 3 * static_cast<std::ptrdiff_t>(k);
    if (mode == 1) {
      c[0] = row[7];
      c[1] = row[2];
      c[2] = row[3];
    } else {
      c[0] = row[0];
      c[1] = row[1];
      c[2] = row[2];
    }
  }
  for (int e = 0; e < n; ++e) {
    int t = eltyp[e];
    if (t == 492) t = 15;
    // A type such as 1015 is handled as 15 from here on, including the section type lookup below.
    if (t > 1000) t -= 1000;
    const int gi = geoidx[e];
    // Geometry records are numbered from 1: with lg = 20, record 3 starts at offset 40.
    const double* g = geometry + static_cast<std::ptrdiff_t>(lg) * (gi - 1);
    double* s = section + static_cast<std::ptrdiff_t>(ls) * e;
    const int h = t == 15 ? geotyp[gi - 1] : 0;
    if (!translation_element(t, g, lg, ls, h, s, lpu)) {
      // A zero record has kind code 0, which MOVEX1 finds in no table row, so the element gets no
      // surface. Coordinates were copied before this loop and stay complete.
      std::fill(s, s + ls, 0.0);
      unit_write_line(lpu, " ***  ERROR IN USTOMO      **");
      --ierr;
      return;
    }
  }
}

}  // namespace zanto
