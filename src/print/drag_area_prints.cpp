// Drag areas (drag coefficient times projected area) of the structure for
// eight horizontal flow directions: for the wave and current loads and for
// the wind loads, over the whole structure and per element group; the wave
// print adds the nodal drag areas and the concentrated damping areas.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/views.h"
#include "data/pointer_lists.h"
#include "loads/environment/environment_print_values.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/text_conversion.h"
#include "print/environment_prints.h"
#include "print/input_print_context.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

using DragAreaSums = std::array<double, kDragAreaLength>;

// The wave and the wind variant of the drag-area print.
struct DragAreaKind {
  // Selects the coefficient service, the rule for leaving elements out, the captions, and whether
  // the nodal tables follow.
  bool wind;
  std::string_view routine;
};

// Angles sit at even positions and sums at odd ones: 0 degrees at 0, 45 at 2, up to 315 at 14.
void drag_area_clear(DragAreaSums& s) {
  for (int k = 0; k < 8; ++k) {
    s[static_cast<std::size_t>(2 * k)] = 45.0 * k;
    s[static_cast<std::size_t>(2 * k + 1)] = 0.0;
  }
}

// One element's contribution (weighted) to the sums; false when a service
// fails.
bool drag_area_element(const DragAreaKind& kind, const DragAreaModel& m, int iel, DragAreaSums& sums,
                       bool& contributed) {
  const int lpu = m.lpu;
  // Elements without exactly two nodes are passed over. They return true, since false would abort
  // the whole print.
  if (NENTRY(iel, m.mpmnpc) != 2) return true;
  // Stays 1 except for a wind element cut by the lowest level: with ends at -10 and 30 and the
  // level at 0 it becomes 30 / 40 = 0.75. The height test there avoids dividing by almost nothing.
  double weight = 1.0;
  if (kind.wind) {
    int st = 0;
    const double high = Get_ZHigh(iel, m.mnpc, m.mpmnpc, m.melecc, m.tcoord, m.ecc, lpu, st);
    const double low = Get_ZLow(iel, m.mnpc, m.mpmnpc, m.melecc, m.tcoord, m.ecc, lpu, st);
    if (st != 0) return false;
    if (high < m.zwinlowg) return true;
    // An element crossing the lowest wind level counts with its part above.
    if (low < m.zwinlowg && high - low > 1e-9) weight = (high - m.zwinlowg) / (high - low);
  } else if (m.mel2pi != nullptr && m.mel2pi[2 * Index(iel - 1)] != 0) {
    // In the wave variant a non-zero first entry of the element's mel2pi pair leaves it out;
    // without that table no element is left out this way.
    return true;
  }
  double d = 0.0;
  std::array<double, kDragTableLength> t{};
  int st = 0;
  if (kind.wind) {
    LOA_2024(iel, m.elmcoeff, m.mxcoefpr, d, t.data(), lpu, st);
  } else {
    LOA_2023(iel, m.twlhyd, m.mxhydp, m.elmcoeff, m.mxcoefpr, d, t.data(), lpu, st);
  }
  if (st != 0) return false;
  // With d practically zero the element adds nothing and does not count as a contribution, so a
  // group made up of such elements gets no row.
  if (d <= 1e-9) return true;
  DragAreaSums table{};
  LOA_2022(iel, d, t.data(), m.mnpc, m.mpmnpc, m.melecc, m.melloc, m.zloc, m.tcoord, m.ecc,
           table.data(), lpu, st);
  if (st != 0) return false;
  // Only the areas are weighted and added up; the angles are overwritten with those the service
  // returned.
  for (int k = 0; k < 8; ++k) {
    sums[static_cast<std::size_t>(2 * k)] = table[static_cast<std::size_t>(2 * k)];
    sums[static_cast<std::size_t>(2 * k + 1)] +=
        weight * table[static_cast<std::size_t>(2 * k + 1)];
  }
  contributed = true;
  return true;
}

// The eight sums after the label: two decimals while the largest is below
// 10, whole numbers otherwise.
std::string drag_area_row(std::string_view label, const DragAreaSums& s) {
  // The largest value sets the format for the whole row, so its columns match: a maximum of 9.99
  // keeps two decimals, 10.0 turns all eight into whole numbers.
  double largest = 0.0;
  for (int k = 0; k < 8; ++k) largest = std::max(largest, s[static_cast<std::size_t>(2 * k + 1)]);
  Edit e;
  e.x(1).a(pad_to(label, 26)).a(":");
  for (int k = 0; k < 8; ++k) {
    const double v = s[static_cast<std::size_t>(2 * k + 1)];
    if (largest < 10.0) {
      e.f(v, 7, 2);
    } else {
      e.i(std::lround(v), 7);
    }
  }
  return e.str();
}

// The lead must be 28 characters wide to put the angles above the numbers of drag_area_row, which
// start after 1 blank, 26 label characters and a colon.
std::string drag_area_angles(const DragAreaSums& s, std::string_view lead) {
  Edit e(lead);
  for (int k = 0; k < 8; ++k) e.i(nint(s[static_cast<std::size_t>(2 * k)]), 7);
  return e.str();
}

// The sum of the area vectors of the rows of a nodal table, each turned to
// global axes with its element's transformation when it names one.
void drag_area_nodal(const PrintLines& out, int rows, const double* table, int width,
                     const double* trot) {
  std::array<double, 3> sum{};
  for (int r = 0; r < rows; ++r) {
    const double* row = table + Index(width) * r;
    std::array<double, 3> a = {row[0], row[1], row[2]};
    // The element number is the seventh column, so narrower tables are summed without a
    // transformation, as are rows where it is 0.
    const int e = width >= 7 ? nint(row[6]) : 0;
    if (e > 0 && trot != nullptr) {
      // Each element has nine values, read row by row as a 3 by 3 matrix. The result goes into g
      // first because all three components of a are still needed.
      const double* t = trot + 9 * Index(e - 1);
      std::array<double, 3> g{};
      for (int i = 0; i < 3; ++i)
        g[static_cast<std::size_t>(i)] =
            t[3 * i] * a[0] + t[3 * i + 1] * a[1] + t[3 * i + 2] * a[2];
      a = g;
    }
    for (int i = 0; i < 3; ++i) sum[static_cast<std::size_t>(i)] += a[static_cast<std::size_t>(i)];
  }
  out(Edit().x(9).e(sum[0], 12, 3).e(sum[1], 12, 3).e(sum[2], 12, 3));
  out.blank();
}

void drag_area_print(const DragAreaKind& kind, const DragAreaModel& m, int& ierr) {
  const PrintLines out{m.lpu};
  // A failure in the first pass leaves just this message, as nothing is printed before the totals
  // are complete. A later one follows whatever has already been written.
  const auto fail = [&] {
    out.blank();
    out("  *** ERROR IN " + std::string(kind.routine) + "  ***");
    ierr = -1;
  };
  DragAreaSums total{};
  drag_area_clear(total);
  bool any = false;
  for (int e = 1; e <= m.nel; ++e) {
    if (!drag_area_element(kind, m, e, total, any)) return fail();
  }
  // Without a contributing element the print ends here, before the group and nodal tables.
  if (!any) return;
  const int lead = kind.wind ? 1 : 5;
  const std::string_view caption = kind.wind
                                       ? "< --------------  Wind-Directions  [deg] ------------->"
                                       : "< --------------  Wave-Directions [deg] -------------->";
  out.blank(3);
  out(Edit().x(lead).a(kind.wind ? "----            CdA [m2] for  8  directions         -----"
                                 : "----            CdA [m2] for  8  directions         ----"));
  out.blank();
  out(Edit().x(29).a(caption));
  out(drag_area_angles(total, std::string(28, ' ')));
  out(drag_area_row("Entire Structure", total));
  bool heading = false;
  for (int g = 1; g <= m.nelgrp && m.megr != nullptr && m.mpmegr != nullptr; ++g) {
    DragAreaSums sums{};
    drag_area_clear(sums);
    bool contributed = false;
    // mpmegr holds one-based start positions, and the next group's start closes the range: starts
    // 1 and 4 give group 1 the entries 1 to 3. It therefore needs nelgrp + 1 entries.
    for (int k = m.mpmegr[g - 1]; k < m.mpmegr[g]; ++k) {
      if (!drag_area_element(kind, m, m.megr[k - 1], sums, contributed)) return fail();
    }
    // Groups without a contribution get no row, and the heading waits for the first group that has
    // one.
    if (!contributed) continue;
    if (!heading) {
      heading = true;
      out.blank(3);
      out(Edit().x(lead).a(kind.wind ? "----              ...  per group                    -----"
                                     : "----                     ...  per group             ----"));
      out.blank();
      out(Edit().x(29).a(caption));
      out(drag_area_angles(sums, " - Group -" + std::string(18, ' ')));
    }
    // The name starts as blanks, so a group still gets its row, with an empty label, when no name
    // table is present.
    std::string name(80, ' ');
    int st = 0;
    if (m.icegr != nullptr && m.mxicegpr > 0)
      INT2CH(name, m.icegr + Index(m.mxicegpr) * (g - 1), m.mxicegpr, m.lpu, st);
    if (st != 0) return fail();
    out(drag_area_row(std::string_view(name).substr(0, 26), sums));
  }
  // The nodal drag and damping tables belong to the wave print only.
  if (kind.wind) return;
  if (m.nnpwndrg >= 1 && m.twndrg != nullptr) {
    out.blank(3);
    out("     ----  Additional CdA [m2] from Nodal Drag Areas     ----");
    out.blank();
    out("                 X           Y           Z                ");
    drag_area_nodal(out, m.nnpwndrg, m.twndrg, m.mxtwndrg, m.trot);
  }
  if (m.nnpwndmp >= 1 && m.twndmp != nullptr) {
    out.blank(3);
    out("     ----  Concentrated Damping Cdmp x Area              ----");
    out.blank();
    out("                 X           Y           Z                ");
    drag_area_nodal(out, m.nnpwndmp, m.twndmp, m.mxtwndmp, m.trot);
  }
}

}  // namespace

// ierr is set to -1 on failure and otherwise left as the caller had it; the same holds for the
// wind variant.
void PriWda_7(const DragAreaModel& m, int& ierr) { drag_area_print({false, "PriWda_7"}, m, ierr); }

void Pri_Wind_CdA(const DragAreaModel& m, int& ierr) {
  drag_area_print({true, "Pri_Wind_CdA"}, m, ierr);
}

}  // namespace zanto
