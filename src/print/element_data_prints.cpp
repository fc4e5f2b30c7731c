/*
 * Prints four tables of element and load case data from flat arrays with one fixed-length record
 * per element or load case. The element routines take their order from melso, address records by
 * its internal numbers and print the external number from melex. Three routines print their
 * heading when the first row or element qualifies, while Pri_ElmDamp scans its records beforehand.
 * PRIDSH and Pri_ElmDamp set ierr and stop at data they reject, leaving earlier rows printed;
 * Pri_ElmCoeff marks a failed angle and goes on.
 */
#include "print/element_data_prints.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "base/message_store.h"
#include "base/views.h"
#include "loads/wind/coefficient_curves.h"
#include "platform/edit.h"
#include "print/input_print_context.h"

namespace zanto {

namespace {

std::string_view edpri_section_label(int code) {
  static constexpr std::string_view kLabels[] = {
      "Pipe      ", "IProfile  ", "Box       ", "Genbeam   ", "LSection  ", "WingProf  ",
      "TSection  ", "USymm_I   ", "Arbitarily", "Plate     ", "Buoygeo   ", "LSgeo     ",
      "Bar       ", "Composit  "};
  return code >= 1 && code <= 14 ? kLabels[code - 1] : std::string_view(" UnKnown  ");
}

// The flow angles of the coefficient table, in degrees.
constexpr std::array<double, 51> kEdpriAngles = {
    -180, -170, -160, -150, -140, -130, -120, -110, -100, -90, -80, -70, -60,
    -50,  -40,  -30,  -20,  -14,  -12,  -10,  -6,   -4,   -2,  0,   4,   6,
    8,    10,   12,   13,   14,   16,   20,   24,   26,   30,  40,  50,  60,
    70,   80,   90,   100,  110,  120,  130,  140,  150,  160, 170, 180};

}  // namespace

void PRIEPR(int nel, const std::int32_t* melprs, const std::int32_t* melex,
            const std::int32_t* melso, int mxelre, const double* relpa, int lpu, int&) {
  const PrintLines out{lpu};
  bool first = true;
  for (int k = 0; k < nel; ++k) {
    const int e = melso[k];
    if (melprs[e - 1] == 0) continue;
    if (first) {
      first = false;
      out.blank(2);
      out(Edit().x(5).a("-----     E X T E R N A L   P R E S S U R E   ").a("  D A T A          -----"));
      out.blank(2);
      out.at(6, "    Element      Mean pressure/ ");
      out.at(6, "     ID          critial pressure");
      out.blank();
    }
    // Widening to size_t before the product keeps a large model from overflowing int.
    const double* r = relpa + static_cast<std::size_t>(e - 1) * mxelre;
    out(Edit().x(5).i(melex[e - 1], 9).x(5).e((r[14] + r[15]) / 2.0, 15, 3));
  }
}

void PRIDSH(int nldcs, const double* timpct, const std::int32_t*, const std::int32_t*,
            const std::int32_t*, const std::int32_t* mnpex, const std::int32_t* meltyp,
            const std::int32_t* moptnp, const std::int32_t* mnelnp, const std::int32_t* melnp,
            int mxelnp, int nnp, const std::int32_t* melmat, const std::int32_t* mexmat, int lpu,
            int& ierr) {
  const PrintLines out{lpu};
  bool first = true;
  for (int c = 1; c <= nldcs; ++c) {
    // The first record is passed over, so load case 1 starts at timpct[7].
    const double* r = timpct + 7 * c;
    const int r1 = nint(r[0]);
    if (r1 < 1) continue;
    const auto fail = [&] {
      out.blank();
      out("  *** ERROR IN PRIDSH ***");
      ierr = -1;
    };
    // The stored node is checked before it indexes moptnp, and the mapped number n before it
    // indexes the node arrays.
    if (r1 > nnp) return fail();
    const int n = moptnp[r1 - 1];
    if (n < 1 || n > nnp) return fail();
    // A magnitude of 9999 is a marker, not a time. At a node with exactly one element it means a
    // spring impact and the last column shows the material; at other nodes the column shows -1.0.
    // Unmarked values print as magnitudes, so -0.5 appears as 0.500.
    const bool marker = std::fabs(r[6]) == 9999.0;
    const bool spring = marker && mnelnp[n - 1] == 1;
    int material = 0;
    if (spring) {
      // The first entry of the node's column is its only element, since spring requires a count of
      // 1.
      const int el = melnp[static_cast<std::size_t>(n - 1) * mxelnp];
      if (el < 1 || (meltyp[el - 1] != 491 && meltyp[el - 1] != 496)) return fail();
      material = external_number(mexmat, melmat[el - 1]);
    }
    // The heading is printed once, and the first impact printed decides the wording of its last
    // column.
    if (first) {
      first = false;
      out.blank(2);
      out(Edit().x(5).a("-----     D Y N A M I C   I M P A C T ").a("   -----"));
      out.blank(2);
      out(Edit().x(5).a("Load    Node    V_Speed      Mass     X_dir   Y_dir")
              .a(spring ? "   Z_dir   NL_Spring " : "   Z_dir    Rebound  "));
      out(Edit().x(5).a("Case     ID                                        ")
              .a(spring ? "            Material  " : "             Time    "));
      out.blank();
    }
    Edit row;
    row.x(2).i(c, 6).x(2).i(mnpex[n - 1], 9).f(r[1], 9, 3).e0(r[2], 12, 3).f(r[3], 8, 3)
        .f(r[4], 8, 3).f(r[5], 8, 3);
    if (spring)
      row.i(material, 8);
    else
      row.f(marker ? -1.0 : std::fabs(r[6]), 10, 3);
    out(row);
  }
}

void Pri_ElmCoeff(int nel, const std::int32_t* melex, const std::int32_t* melso,
                  const double* elmcoeff, int mxcoefpr, int lpu, int&) {
  const PrintLines out{lpu};
  bool first = true, failed = false;
  for (int k = 0; k < nel; ++k) {
    const int e = melso[k];
    const double* rec = elmcoeff + static_cast<std::size_t>(e - 1) * mxcoefpr;
    double sum = 0.0;
    // Entries of 1.0e10 or more count as zero: 1.0e10, 0, 0, 0 sums to 0 and skips the element,
    // while 1.0e10, 3, 0, 0 sums to 3 and prints it.
    for (int v = 3; v < 7 && v < mxcoefpr; ++v) sum += rec[v] >= 1.0e10 ? 0.0 : rec[v];
    // The negated test also skips an element whose sum is NaN.
    if (!(sum > 0.0)) continue;
    if (first) {
      first = false;
      out.blank(2);
      out(Edit().x(5).a("----      E L E M E N T     C O E F F I C I E N T S").a("         -----"));
    }
    out.blank(2);
    out(Edit().x(5).a(" Element_ID   :").i(melex[e - 1], 9));
    out(Edit().x(5).a(" Cross Section:").x(5).a(edpri_section_label(nint(rec[0]))));
    out(Edit().x(5).a(" Width        :").f(rec[2], 9, 3));
    out(Edit().x(5).a(" Height       :").f(rec[1], 9, 3));
    out.blank();
    out.at(6, " Alfa [deg]    Cl         Cd         Cm         Ct");
    for (double angle : kEdpriAngles) {
      double values[4] = {}, slopes[4] = {};
      int st = 0;
      LOA_2013(angle, rec, values, slopes, lpu, st);
      Edit row;
      row.x(1).f(angle, 11, 1);
      if (st != 0) {
        failed = true;
        // The 44 asterisks fill the four columns of 11 characters.
        row.a(std::string(44, '*'));
      } else {
        // The order follows the heading, not the array: Cl is values[2], Cd values[1], Cm
        // values[3] and Ct values[0].
        row.f(values[2], 11, 3).f(values[1], 11, 3).f(values[3], 11, 3).f(values[0], 11, 3);
      }
      out(row);
    }
  }
  // One message stands for all failed angles of all elements.
  if (failed) MSGSTO(lpu, -1, "", "Store");
}

void Pri_ElmDamp(int nel, const std::int32_t* melex, const std::int32_t* melso, int mxsprdmp,
                 const double* sprdmp, int lpu, int& ierr) {
  const auto record = [&](int e) { return sprdmp + static_cast<std::size_t>(e - 1) * mxsprdmp; };
  bool any = false;
  for (int e = 1; e <= nel; ++e) any = any || nint(record(e)[0]) >= 1;
  if (!any) return;
  const PrintLines out{lpu};
  out.blank(2);
  out(Edit().x(5).a("----      E L E M E N T     D A M P I N G ").a("         -----"));
  out.blank();
  out(Edit().x(5).a("    ElemID       Type                     ").a(" Damped Dofs    (Dependency)"));
  for (int k = 0; k < nel; ++k) {
    const int e = melso[k];
    const double* v = record(e);
    const int t = nint(v[0]);
    // Type 0 and types above 25 are passed over silently; other types without a label end the
    // routine through the default case.
    if (t == 0 || t > 25) continue;
    std::string_view label;
    switch (t) {
      case 1: label = " Specified Cs                 "; break;
      case 11: label = " Old Rayleigh. Same for 6 dofs"; break;
      case 12: label = " Old Rayleigh. Indvid for dofs"; break;
      case 21: label = " Rayleigh. Same for all 6 dofs"; break;
      case 22: label = " Rayleigh. Individual for dofs"; break;
      default:
        ierr = -1;
        return;
    }
    Edit row;
    row.x(5).i(melex[e - 1], 8).x(4).a(label);
    for (int d = 1; d <= 6; ++d) {
      double s = 0.0;
      if (t == 1) s = v[d];
      if (t == 11 || t == 21) s = v[1] + v[2];
      // Types 12 and 22 keep a pair of values per degree of freedom: d = 3 uses v[5] and v[6], and
      // d = 6 ends at v[12], just before the dependencies.
      if (t == 12 || t == 22) s = v[2 * d - 1] + v[2 * d];
      row.i(s > 1e-20 ? 1 : 0, 2);
    }
    int deps[6], total = 0;
    // The dependencies are stored and summed in one step; they are printed only when the sum is
    // positive.
    for (int d = 0; d < 6; ++d) total += deps[d] = nint(v[13 + d]);
    if (total > 0) {
      row.x(4);
      for (int d : deps) row.i(d, 2);
    }
    out(row);
  }
}

}  // namespace zanto
