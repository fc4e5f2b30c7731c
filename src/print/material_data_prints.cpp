/*
 * Prints the extra material data and the fracture criteria, each routine walking a table of
 * fixed-width records through a 1-based view of one record. Codes and counts are stored as reals
 * and go through nint before they are compared. The routines share no state and can be called in
 * any order. Where a record is narrower than the values a routine reads, the record is skipped or
 * its list is cut short. Pri_StrainMod and Pri_UserFrac can stop half way with ierr = -1, and the
 * rows already printed remain.
 */
#include "print/material_data_prints.h"

#include <string>
#include <string_view>
#include <vector>

#include "base/views.h"
#include "platform/edit.h"
#include "print/input_print_context.h"

namespace zanto {

namespace {

constexpr int kMaxListed = 50000;

// Each caller keeps its own flag for this heading, so it appears once per routine when both find
// materials.
void nl_elastic_heading(const PrintLines& out) {
  out.blank(2);
  out("     ----     N L - E l a s t i c   A d d i t i o n a l  D a t a   -----");
}

// Each label is 12 characters wide, which keeps the number columns behind it aligned; a new one
// must be padded alike. Zero and negative codes fall to the default.
std::string_view grade_label(int code) {
  switch (code) {
    case 1: return " S235       ";
    case 2: return " S310       ";
    case 3: return " S355       ";
    case 4: return " S420       ";
    case 5: return " S460       ";
    case 6: return " Duplex     ";
    default: return " UserDefined";
  }
}

}  // namespace

void Pri_NLElast1(int nma, const std::int32_t* mexmat, const double* tmapa,
                  const std::int32_t* matyp, int mxmapr, int lpu, int&) {
  const PrintLines out{lpu};
  bool heading = false;
  for (int m = 1; m <= nma; ++m) {
    const auto v = v1(tmapa + static_cast<std::ptrdiff_t>(mxmapr) * (m - 1));
    if (matyp[m - 1] != 1 || nint(v(6)) != -4) continue;
    if (!heading) nl_elastic_heading(out);
    heading = true;
    const int np = nint(v(7));
    out.blank();
    out("   MatID          Np      Strain        Stress ");
    out(Edit().i(mexmat[m - 1], 8).x(3).i(np, 8));
    // Point p sits at values 8 + 2p and 9 + 2p. The second test keeps the pair inside the record:
    // with mxmapr = 20 the last p is 5 (values 18 and 19), so at most six points are printed
    // whatever np says.
    for (int p = 0; p < np && 9 + 2 * p <= mxmapr; ++p)
      out(Edit().x(20).e(v(8 + 2 * p), 14, 3).e(v(9 + 2 * p), 14, 3));
  }
}

void Pri_NLElast2(int nma, const std::int32_t* mexmat, const double* tmapa,
                  const std::int32_t* matyp, int mxmapr, int lpu, int&) {
  const PrintLines out{lpu};
  bool heading = false;
  for (int m = 1; m <= nma; ++m) {
    // 20 is the last value read below: 3 + 6 * 2 + 5.
    if (matyp[m - 1] != 26 || mxmapr < 20) continue;
    const auto v = v1(tmapa + static_cast<std::ptrdiff_t>(mxmapr) * (m - 1));
    if (!heading) nl_elastic_heading(out);
    heading = true;
    out.blank();
    out("   MatID  NDof  LinStiff  NLDof  dspY      Fy      dspU     Fu      dspF");
    for (int r = 0; r < 3; ++r) {
      Edit e;
      if (r == 0) {
        e.i(mexmat[m - 1], 8).i(nint(v(1)), 5).e(v(2), 11, 2);
      } else {
        // Stands in for the 8 + 5 + 11 columns of the first row, so the three rows line up.
        e.x(24);
      }
      // Each row takes six values, a code and five reals: values 3 to 8, 9 to 14 and 15 to 20.
      e.i(nint(v(3 + 6 * r)), 5).x(1);
      for (int k = 1; k <= 5; ++k) e.e(v(3 + 6 * r + k), 9, 2);
      out(e);
    }
  }
}

void Pri_StrainMod(int nma, const std::int32_t* mexmat, const double* thapa, int mxhapr,
                   const std::int32_t* matyp, int lpu, int& ierr) {
  if (nma < 1) return;
  const PrintLines out{lpu};
  out.blank(2);
  out("     ----      S T R A I N     M O D E L   D A T A            -----");
  out.blank();
  out("   MAT_ID    Type            SigyRatio    EpsRef      EpsS  ");
  for (int m = 1; m <= nma; ++m) {
    if (matyp[m - 1] != 1 || mexmat[m - 1] < 0 || mxhapr < 28) continue;
    const auto h = v1(thapa + static_cast<std::ptrdiff_t>(mxhapr) * (m - 1));
    const int grade = nint(h(25));
    // Checked before the row is written. The materials after this one are not printed either.
    if (grade > 6) {
      ierr = -1;
      return;
    }
    out(Edit().i(mexmat[m - 1], 8).x(3).a(grade_label(grade)).f(h(26), 12, 3).f(h(27), 12, 3)
            .f(h(28), 12, 3));
  }
}

void PRITDP(int, const std::int32_t*, const std::int32_t*, const std::int32_t*, int,
            const std::int32_t*, const std::int32_t*, int, int&) {}

void Pri_UserFrac(int nusfra, const std::int32_t* melex, const double* tusfra, int mxufpr,
                  int lpu, int& ierr) {
  const PrintLines out{lpu};
  for (int r = 1; r <= nusfra; ++r) {
    const auto v = v1(tusfra + static_cast<std::ptrdiff_t>(mxufpr) * (r - 1));
    // Either one internal element number (positive) or minus the count of elements listed further
    // on in the record. Zero gives an empty list.
    const int first = nint(v(1));
    const int code = nint(v(2));
    std::string_view label = " UnKnown       ";
    const auto fix = [&](std::string_view text, double x) {
      out(Edit().x(10).a(text).f(x, 9, 3));
    };
    const auto num = [&](std::string_view text, double x) {
      out(Edit().x(10).a(text).i(nint(x), 9));
    };
    // An unlisted code keeps the " UnKnown" label and prints no threshold, but its element list is
    // still printed.
    switch (code) {
      case 0: label = " JustCut       "; break;
      case 1: label = " Time          "; break;
      case 2: label = " LoadComb/Level"; break;
      case 3: label = " Utilization   "; break;
      case 4: label = " Strain (old)  "; break;
      case 5: label = " LoadComb/Step "; break;
      case 6: label = " Axial Force   "; break;
      case 7: label = " Axial Stress  "; break;
      case 8: label = " Plastic Work  "; break;
      case 9: label = " EquivAccStrain"; break;
      case 10: label = " Strain (new)  "; break;
      case 104: label = " Strain Stop   "; break;
      default: break;
    }
    out(Edit().x(10).a(" Fracture Criteria: ").a(label));
    switch (code) {
      case 1: fix(" Actual Time      :", v(3)); break;
      case 2: num(" Load Case        :", v(3)); fix(" Load Level       :", v(4)); break;
      case 3: out(Edit().a(" Utilization      :").f(v(3), 9, 3)); break;
      case 4: case 9: case 10: case 104: fix(" Strain Threshold :", v(3)); break;
      case 5: num(" Load Case        :", v(3)); num(" Load Step        :", v(4)); break;
      case 6: out(Edit().x(10).a(" Force  Threshold :").e(v(3), 12, 4)); break;
      case 7: out(Edit().x(10).a(" Stress Threshold :").e(v(3), 12, 4)); break;
      case 8: fix(" Work   Threshold :", v(3)); break;
      default: break;
    }
    out(Edit().x(10).a(" For following element(s):"));
    std::vector<std::int32_t> ids;
    if (first > 0) {
      ids.push_back(melex[first - 1]);
    } else {
      const int n = -first;
      if (n > kMaxListed) {
        out.blank();
        out("  *** ERROR IN Pri_UserFrac ***");
        out.blank();
        out(Edit("  *** Number of elements exeeds buffer of: ").i(kMaxListed, 10));
        ierr = -1;
        return;
      }
      // Codes 2 and 5 use two values, v(3) and v(4), so their list starts one place later. With
      // code 3 and first = -3 the elements are v(4), v(5) and v(6).
      const int at = code == 2 || code == 5 ? 5 : 4;
      // A count larger than the record has room for ends at the record's last value instead of
      // running into the next record.
      for (int k = 0; k < n && at + k <= mxufpr; ++k) {
        const int e = nint(v(at + k));
        // An entry below 1 has no external number and shows as 0.
        ids.push_back(e >= 1 ? melex[e - 1] : 0);
      }
    }
    print_number_rows(out, ids.data(), static_cast<int>(ids.size()), 5, 30, 10);
  }
}

void Pri_GroutMod(int nma, const std::int32_t* mexmat, const double* tmapa, int mxmapr,
                  const std::int32_t* matyp, int lpu, int&) {
  const PrintLines out{lpu};
  bool heading = false;
  for (int m = 1; m <= nma; ++m) {
    // Values up to v(8) are read below. Testing before the heading means a model without grout
    // prints nothing at all.
    if (matyp[m - 1] != 14 || mexmat[m - 1] <= 0 || mxmapr < 8) continue;
    if (!heading) {
      out.blank(2);
      out("     ----      G R O U T       M O D E L   D A T A            -----");
      out.blank();
      out("   MAT_ID   E-Mod     Yield      Dens    Tens   Comp   Rew_W  Red_I  Shear");
      heading = true;
    }
    const auto v = v1(tmapa + static_cast<std::ptrdiff_t>(mxmapr) * (m - 1));
    Edit e;
    e.i(mexmat[m - 1], 8).e(v(1), 11, 3).e(v(2), 11, 3).f(v(3), 8, 1);
    for (int k = 4; k <= 8; ++k) e.f(v(k), 7, 2);
    out(e);
  }
}

}  // namespace zanto
