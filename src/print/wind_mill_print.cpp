/*
 * Prints the wind-mill input in two independent parts: the tower, hub and calculation switches
 * from one flat array of values, then a table of elements for each blade. The blade data lie in an
 * integer and a real list, both reached through 1-based pointers by the blade element's running
 * number, and small accessors hide that indexing. Internal element numbers are turned into
 * external ones just before printing. The input arrays are only read, and coordinates looked up
 * for the print stay in local copies.
 */
#include "print/wind_mill_print.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "base/views.h"
#include "data/pointer_lists.h"
#include "platform/edit.h"
#include "print/input_print_context.h"

namespace zanto {

namespace {

// 5 blanks, the label and up to ten values a line; further lines start
// under the first value.
template <class F>
void wmpri_values(const PrintLines& out, std::string_view label, int n, F put) {
  // One Edit collects a whole line and is written when the next value would be the eleventh. With
  // n = 12 the values at k = 0 to 9 go on the first line and the last two on a second, indented by
  // 5 plus the label length. With n = 0 the label is printed alone.
  Edit e;
  e.x(5).a(label);
  for (int k = 0; k < n; ++k) {
    if (k > 0 && k % 10 == 0) {
      out(e);
      e = Edit();
      e.x(5 + static_cast<int>(label.size()));
    }
    put(e, k);
  }
  out(e);
}

// Only a value that rounds to 1 counts as on; 0, 2 or a negative value all print as OFF.
void wmpri_switch(const PrintLines& out, std::string_view label, double v) {
  out(Edit().x(5).a(label).a(nint(v) == 1 ? "  ON " : "  OFF"));
}

}  // namespace

// The status argument is unnamed because nothing here sets it, so a caller finds its own value
// unchanged.
void Pri_WindMill(double* wmilldat, int mxmillpr, const std::int32_t* mblade,
                  const std::int32_t* mpmblade, int nblade, const double* tblade,
                  const std::int32_t* mptblade, int nbladelm, const std::int32_t* mnpex,
                  const std::int32_t* melex, const double* tcoord, int nnp, int lpu, int&) {
  const PrintLines out{lpu};
  const auto W = [&](int k) { return wmilldat[k - 1]; };
  // Blade element j: its element, pitch element, and reals from TBLADE.
  const auto blade_int = [&](int j, int k) { return mblade[mpmblade[j - 1] - 1 + k]; };
  // Real 0 is the rotor radius, followed by the element's radius, Xi and twist. The integers have
  // the blade number at 0, the element at 1 and the pitch element at 2.
  const auto blade_real = [&](int j, int k) { return tblade[mptblade[j - 1] - 1 + k]; };

  // Value 27 is the highest one read below, so a shorter array skips the whole tower part, while
  // the blade tables can still follow.
  if (mxmillpr >= 27 && nint(W(1)) >= 1) {
    out.blank(2);
    out.at(6, "----         W I N D - M I L L   D A T A    ------");
    out.blank();
    double bottom[3] = {W(2), W(3), W(4)};
    double top[3] = {W(5), W(6), W(7)};
    // The node words stay external numbers, as the rotor loads and the
    // controllers read them; the print looks them up for itself.
    const int hub = nint(W(13));
    // Both nodes must be given before either replaces the stored coordinates. A node that is not
    // found in mnpex leaves its own end at values 2 to 4 or 5 to 7, and the other end is still
    // replaced.
    const int lower = nint(W(22)), upper = nint(W(23));
    if (lower > 0 && upper > 0) {
      const int lo = IPOSIN(lower, mnpex, nnp), up = IPOSIN(upper, mnpex, nnp);
      for (int k = 0; k < 3; ++k) {
        if (lo > 0) bottom[k] = tcoord[3 * (lo - 1) + k];
        if (up > 0) top[k] = tcoord[3 * (up - 1) + k];
      }
      out(Edit().x(5).a("Wake Calc Lower TowerNode:").i(lower, 12));
      out(Edit().x(5).a("Wake Calc Upper TowerNode:").i(upper, 12));
    }
    out(Edit().x(5).a("Tower Coordinates Bottom :").f(bottom[0], 12, 3).f(bottom[1], 12, 3)
            .f(bottom[2], 12, 3));
    out(Edit().x(5).a("Tower Coordinates Top    :").f(top[0], 12, 3).f(top[1], 12, 3)
            .f(top[2], 12, 3));
    out(Edit().x(5).a("Diameter   of Tower      :").f(W(10), 12, 3));
    out(Edit().x(5).a("Drag Coeff of Tower      :").f(W(9), 12, 3));
    out(Edit().x(5).a("Cone Angle               :").f(W(11), 12, 3));
    out(Edit().x(5).a("HUB Node                 :").i(hub, 12));
    out(Edit().x(5).a("Wind Vane Element        :").i(external_number(melex, nint(W(12))), 12));
    out(Edit().x(5).a("Syrup Factor for Alfa    :").f(W(18), 12, 3));
    out(Edit().x(5).a("Syrup Factor for Lift    :").f(W(19), 12, 3));
    out(Edit().x(5).a("Syrup Factor for Drag    :").f(W(20), 12, 3));
    out(Edit().x(5).a("Syrup Factor for GWF     :").f(W(24), 12, 3));
    if (nint(W(17)) == 1) {
      out.blank();
      out.at(6, "Induced Wind Calculation :  ON ");
      out.blank();
      // The blade elements of the skew-angle calculation, values 14 to 16.
      std::vector<int> skew;
      // Only three values are set aside for these elements, so a rotor with more blades shows its
      // first three.
      for (int b = 1; b <= std::min(nblade, 3); ++b) {
        const int j = nint(W(13 + b));
        // An index outside 1 to nbladelm becomes 0, which the three lines below print as 0 or 0.0
        // instead of reading the blade lists out of range.
        skew.push_back(j >= 1 && j <= nbladelm ? j : 0);
      }
      const int n = static_cast<int>(skew.size());
      wmpri_values(out, "Elements for SkewAng Calc:", n, [&](Edit& e, int k) {
        e.i(skew[k] > 0 ? external_number(melex, blade_int(skew[k], 1)) : 0, 12);
      });
      wmpri_values(out, "Radius to these elemens  :", n, [&](Edit& e, int k) {
        e.f(skew[k] > 0 ? blade_real(skew[k], 1) : 0.0, 12, 2);
      });
      wmpri_values(out, "Xi-Coordinates           :", n, [&](Edit& e, int k) {
        e.f(skew[k] > 0 ? blade_real(skew[k], 2) : 0.0, 12, 2);
      });
    } else {
      out.blank();
      out.at(6, "Induced Wind Calculation :  OFF");
    }
    out.blank();
    wmpri_switch(out, "Dynamic Stall Calculation:", W(21));
    wmpri_switch(out, "Local StruVelo Processing:", W(25));
    wmpri_switch(out, "Special DOF-4 calculation:", W(26));
    wmpri_switch(out, "Rot Error Adjustment     :", W(27));
  }

  // This return also protects the rotor radius below, which is read from the record of blade
  // element 1.
  if (nbladelm < 1) return;
  out.blank(2);
  out.at(6, "----         B L A D E   E L E M E N T S    ------");
  out.blank();
  out(Edit().x(5).a("Number of Blades         :").i(nblade, 12));
  out(Edit().x(5).a("Total Number of Blade Elm:").i(nbladelm, 12));
  out(Edit().x(5).a("Radius of Rotor          :").f(blade_real(1, 0), 12, 2));
  for (int b = 1; b <= nblade; ++b) {
    out.blank(2);
    out(Edit().x(5).a("Data for Blade no :").i(b, 3));
    out.blank();
    out.at(6, " No   ElemID   PitchElm   Radius      Xi       Twist");
    int run = 0;
    // The full list is scanned for each blade, so the elements need not be sorted by blade. The
    // number in the first column restarts at 1 for each blade and is not the index j: if elements
    // 4 and 7 belong to blade 2, they are shown as 1 and 2.
    for (int j = 1; j <= nbladelm; ++j) {
      if (blade_int(j, 0) != b) continue;
      out(Edit().x(5).i(++run, 3).i(external_number(melex, blade_int(j, 1)), 9)
              .i(external_number(melex, blade_int(j, 2)), 9).f(blade_real(j, 1), 10, 2)
              .f(blade_real(j, 2), 10, 2).f(blade_real(j, 3), 10, 2));
    }
  }
}

}  // namespace zanto
