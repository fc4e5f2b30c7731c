// Cross-section records of the structural file format (see section_writer.h).
#include "formats/qaf/section_writer.h"

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "data/pointer_lists.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

struct SectionGroup {
  std::initializer_list<int> kinds;
  bool ranked;  // RNKPOS (positive numbers only) rather than IRANKP
  std::string_view titles;
};

const SectionGroup kSectionGroups[] = {
    {{1}, true,
     "            Geom ID       Do         Thick   (Shear_y   Shear_z      Diam2 )"},
    {{2}, false,
     "            Geom ID     H     T-web    W-top   T-top    W-bot   T-bot Sh_y Sh_z "},
    {{3}, false, "            Geom ID     H     T-sid   T-bot   T-top   Width   Sh_y Sh_z "},
    {{4}, true, "            Geom ID     "},
    {{10}, true, "            Geom ID     Thick"},
    {{5}, false, "            Geom ID     H     T-sid   Width   T-bot   Isymm"},
    {{11}, false, "            Geom ID     Type      Diam or Depth  Model "},
    {{6}, false, ""},
    {{16}, false, "            Geom ID    Type     Number   Length  Width   Height "},
    {{19, 20}, false, "            Geom ID     Type      ShapeNo  "},
};

constexpr std::string_view kWingStraight =
    "            Geom ID    Type     B      HoB     Thick AeroOffs YDisNose                       ";
constexpr std::string_view kWingShaped =
    "            Geom ID     Type    B1     dBdL    HoB    Thick    Twist  AeroOffs YDisNose";

bool section_writer_in(std::initializer_list<int> kinds, int k) {
  for (int u : kinds)
    if (u == k) return true;
  return false;
}

void section_writer_heading(int lpu, std::string_view titles) {
  unit_write_line(lpu, "'");
  unit_write_line(lpu, "'" + std::string(titles));
}

// The shear pair is written when it differs from the default (1.0, 1.0);
// the extra values when their first is set, and then the pair as well.
void section_writer_options(double shy, double shz, double extra, bool& shear, bool& more) {
  more = extra > 1e-8;
  shear = more || ((shy > 1e-6 || shz > 1e-6) && !(shy == 1.0 && shz == 1.0));
}

void section_writer_record(int lpu, int kind, std::int32_t id, const double* p, int form) {
  auto pv = [&](int k) { return p[k - 1]; };
  switch (kind) {
    case 1: {
      const bool fine = form == 5 || pv(3) < 0.01 || pv(2) < 0.01;
      bool shear = false, more = false;
      section_writer_options(pv(4), pv(5), pv(6), shear, more);
      Edit e(" PIPE     ");
      e.i(id, 10);
      if (fine) {
        e.f(pv(2), 14, 5).f(pv(3), 12, 5);
        if (shear) e.f(pv(4), 8, 2).f(pv(5), 10, 2);
        if (more) e.f(pv(6), 12, 5);
      } else {
        e.f(pv(2), 12, 3).f(pv(3), 12, 3);
        if (shear) e.f(pv(4), 10, 2).f(pv(5), 10, 2);
        if (more) e.f(pv(6), 12, 3);
      }
      unit_write_line(lpu, e.str());
      break;
    }
    case 2:
    case 3: {
      const int d = form == 5 ? 5 : pv(2) <= 1.0 ? 3 : 1;
      const bool ih = kind == 2;
      bool shear = false, more = false;
      section_writer_options(pv(ih ? 7 : 6), pv(ih ? 8 : 7), pv(ih ? 12 : 10), shear, more);
      Edit e(ih ? " IHPROFIL " : " BOX      ");
      e.i(id, 10);
      const int widths_ih[] = {9, 8, 9, 8, 9, 8};
      const int widths_box[] = {9, 8, 8, 8, 9};
      if (ih) {
        for (int k = 1; k <= 6; ++k) e.f(pv(k), widths_ih[k - 1], d);
      } else {
        for (int k = 1; k <= 5; ++k) e.f(pv(k), widths_box[k - 1], d);
      }
      if (shear) e.f(pv(ih ? 7 : 6), 5, 1).f(pv(ih ? 8 : 7), 5, 1);
      if (more) {
        e.a(ih ? " 0 0 0 " : "   0 0 ");
        const int first = ih ? 12 : 10, last = ih ? 14 : 11;
        for (int k = first; k <= last; ++k) e.f(pv(k), 8, d);
      }
      unit_write_line(lpu, e.str());
      break;
    }
    case 4: {
      const int order[] = {1, 2, 3, 4, 6, 7, 8, 9, 10};
      Edit e(" GENBEAM  ");
      e.i(id, 10);
      for (int k = 0; k < 4; ++k) e.e(pv(order[k]), 15, 5);
      unit_write_line(lpu, e.str());
      Edit c;
      c.x(19);
      for (int k = 4; k < 8; ++k) c.e(pv(order[k]), 15, 5);
      unit_write_line(lpu, c.str());
      unit_write_line(lpu, Edit().x(19).e(pv(order[8]), 15, 5).str());
      break;
    }
    case 10:
      unit_write_line(lpu, Edit(" PLTHICK  ").i(id, 10).f(pv(1), 10, form == 5 ? 5 : 3).str());
      break;
    case 5: {
      const bool thin = pv(7) <= 1.0;
      const int d = thin ? 3 : 1;
      Edit e(" LSECTION ");
      e.i(id, 10).f(pv(5), 9, thin ? 2 : 1).f(pv(7), 8, d).f(pv(1) + pv(2), 8, d).f(pv(6), 8, d);
      if (pv(1) < pv(2)) e.i(1, 6);
      unit_write_line(lpu, e.str());
      break;
    }
    case 11: {
      const long type = std::lround(pv(1));
      if (type != 1 && type != 4) break;
      unit_write_line(lpu, Edit(" BUOYGEO  ")
                               .i(id, 10)
                               .a(type == 1 ? "     Sphere   " : "     Pontoon  ")
                               .f(pv(2), 10, 3)
                               .i(std::lround(pv(3)), 10)
                               .str());
      break;
    }
    case 6: {
      const long n = std::lround(pv(1));
      const long profile = std::lround(pv(2));
      Edit e(" WINGPROF ");
      e.i(id, 10);
      if (profile == 1) {
        section_writer_heading(lpu, kWingStraight);
        e.a(" Straight ");
        for (int k = 3; k <= 7; ++k) e.f(pv(k), 8, 3);
      } else if (profile == 2) {
        section_writer_heading(lpu, kWingShaped);
        e.a(" Shaped   ");
        for (int k = 3; k <= 9; ++k) e.f(pv(k), 8, 3);
      }
      unit_write_line(lpu, e.str());
      Edit c;
      c.x(9);
      for (long k : {n, n + 1, n + 2, n + 3, n + 5, n + 6, n + 7, n + 8, n + 9})
        c.e(k >= 1 ? p[k - 1] : 0.0, 10, 3);
      unit_write_line(lpu, c.str());
      break;
    }
    case 16:
      unit_write_line(lpu, Edit(" GEOMETRY ")
                               .i(id, 10)
                               .a("    Vessel")
                               .i(std::lround(pv(1)), 8)
                               .x(3)
                               .f(pv(2), 8, 3)
                               .f(pv(3), 8, 3)
                               .f(pv(4), 8, 3)
                               .str());
      break;
    case 19:
    case 20: {
      Edit e(" GEOMETRY ");
      e.i(id, 10).a(kind == 19 ? "    TankHoriz" : "    TankVert ").i(std::lround(pv(1)), 8);
      if (pv(2) + pv(3) + pv(4) > 1e-6) e.f(pv(2), 10, 1).f(pv(3), 10, 1).f(pv(4), 10, 1);
      unit_write_line(lpu, e.str());
      break;
    }
    default:
      break;
  }
}

}  // namespace

void UWRGEO(int nge, int mxgepr, const std::int32_t* mexgeo, const std::int32_t* mgetyp,
            const double* tcrgeo, std::int32_t* ids, std::int32_t* iorder, int lpuqaf, int& ierr) {
  ierr = 0;
  const int form = nge > 0 ? ids[0] : 0;
  auto fail = [&]() {
    write_error_in(lpuqaf, "UWRGEO", {.indent = 2, .empty_line_before = true});
    ierr = -1;
  };
  int known = 0;
  for (int g = 0; g < nge; ++g) {
    bool found = mgetyp[g] == 17;
    for (const SectionGroup& s : kSectionGroups) found = found || section_writer_in(s.kinds, mgetyp[g]);
    if (found) ++known;
  }
  if (known != nge) unit_write_line(lpuqaf, "# WARNING from UWRGEO: Geometries missing ! ");

  for (const SectionGroup& s : kSectionGroups) {
    int n = 0;
    for (int g = 0; g < nge; ++g)
      if (section_writer_in(s.kinds, mgetyp[g])) ids[n++] = mexgeo[g];
    if (n == 0) continue;
    if (!s.titles.empty()) section_writer_heading(lpuqaf, s.titles);
    const bool plate = section_writer_in(s.kinds, 10);
    if (s.ranked) {
      for (int i = 0; i < n; ++i) iorder[i] = 0;
      int st = 0;
      RNKPOS(n, 0, ids, iorder, lpuqaf, st);
      if (st != 0) return fail();
    }
    for (int k = 1; k <= n; ++k) {
      const int pos = s.ranked ? iorder[k - 1] : IRANKP(ids, n, k);
      if (pos < 1 || pos > n) {
        if (plate) continue;
        return fail();
      }
      const std::int32_t id = ids[pos - 1];
      const int g = IPOSIN(id, mexgeo, nge);
      if (g < 1) return fail();
      section_writer_record(lpuqaf, mgetyp[g - 1], id, tcrgeo + std::size_t(mxgepr) * (g - 1),
                            form);
    }
  }
}

void uwrbladelm(int nel, const std::int32_t* melex, const std::int32_t* meltyp,
                const std::int32_t* melgeo, int nge, int mxgepr, const std::int32_t* mgetyp,
                const double* tcrgeo, int lpuqaf, int& ierr) {
  (void)ierr;
  bool first = true;
  for (int e = 0; e < nel; ++e) {
    const int g = melgeo[e];
    if (meltyp[e] != 15 || g < 1 || g > nge || mgetyp[g - 1] != 6) continue;
    if (first) {
      section_writer_heading(lpuqaf, "            Elem ID iBlade Radius   R_Elem   XiMean   Twist"
                                     "   PA_to_AC  StruOffZ");
      first = false;
    }
    const double* p = tcrgeo + std::size_t(mxgepr) * (g - 1);
    Edit line(" BLADELEM ");
    line.i(melex[e], 9).i(std::lround(p[12]), 6);
    for (int k : {10, 11, 12, 14, 15, 16}) line.f(p[k - 1], 9, 3);
    unit_write_line(lpuqaf, line.str());
  }
}

}  // namespace zanto
