/*
 * Settles the column curve from the selector, then walks the elements in the given order and
 * prints one line per qualifying beam. The curve is one value for the whole table and outlives the
 * call in a file-level variable, so the result can depend on the previous call.
 */
#include "print/buckling_info_print.h"

#include <cmath>
#include <string_view>

#include "base/views.h"
#include "platform/edit.h"
#include "print/input_print_context.h"

namespace zanto {

namespace {

// The column curve of the last call: a selector of exactly 0.5 keeps it.
int last_curve = 0;

std::string_view curve_name(int code) {
  switch (code) {
    case 10: return " API_WSD    ";
    case 15: return " NorsOK     ";
    case 16: return " ISO_19902  ";
    case 20: return " AISC       ";
    case 30: return " API_LRFD   ";
    case 41: return " EuroCod3_A ";
    case 42: return " EuroCod3_B ";
    case 43: return " EuroCod3_C ";
    case 44: return " EuroCod3_A0";
    case 45: return " EuroCod3_D ";
    case 46: return " Fire (Euro)";
    case 51: return " Kvb_A_1977 ";
    case 52: return " Kvb_B_1977 ";
    case 53: return " Kvb_C_1977 ";
    case 54: return " Kvb_A0_1977";
    case 55: return " Kvb_E_1977 ";
    case 61: return " SSRCCSA1   ";
    case 62: return " SSRCCSA2   ";
    case 63: return " SSRCCSA3   ";
    case 66: return " SSRCmea1   ";
    case 67: return " SSRCmea2   ";
    case 68: return " SSRCmea3   ";
    case 70: return " Chen       ";
    default: break;
  }
  // Unlisted codes within 1..70, such as 12, read as undefined; 0 and anything outside that range
  // read as none.
  return code >= 1 && code <= 70 ? " .. UnDef .." : " None       ";
}

}  // namespace

void Pri_BuckInfo(int nel, const std::int32_t* melex, const std::int32_t* melso,
                  const std::int32_t* meltyp, int mxbucinf, const double* buckinfo, int,
                  const double*, double sizindef, double xindflim, double xindfmax, int lpu,
                  int&) {
  // Both comparisons are strict, which is what lets 0.5 through unchanged. A selector of 41.0
  // gives curve 41, while 75.0 is rounded to 75 and then reset to 0.
  if (sizindef < 0.5) last_curve = 0;
  if (sizindef > 0.5) last_curve = nint(sizindef);
  if (last_curve > 70) last_curve = 0;
  const std::string_view curve = curve_name(last_curve);
  constexpr double kPiSquared = 9.869604401089358;
  const PrintLines out{lpu};
  bool heading = false;
  for (int k = 0; k < nel; ++k) {
    const int e = melso[k];
    // The range test must come first, because e indexes meltyp.
    if (e < 1 || e > nel || meltyp[e - 1] != 15) continue;
    const double* b = buckinfo + static_cast<std::ptrdiff_t>(mxbucinf) * (e - 1);
    if (b[0] < 1.0e-20) continue;
    // Written at the first beam that passes the tests above, so a model without one leaves no
    // trace.
    if (!heading) {
      heading = true;
      out.blank(2);
      out.at(6, "----      M E M B E R     B U C K L I N G    I N F O      -----");
      out.at(6, "      ( Based on physical member length and k-factor = 1 )  ");
      out.blank();
      out(Edit().x(13).a("Minimum Imperfection (in CINIDEF) :").f(100 * xindflim, 10, 3).a("%"));
      out(Edit().x(13).a("Maximum Imperfection              :").f(100 * xindfmax, 10, 3).a("%"));
      out.blank();
      out.at(6, "    ElemID    Ncr        IniDef[%]   Physical    Reduced      Column   ");
      out.at(6, "            (for k=1)                 Length   Slenderness    Curve    ");
    }
    const double len = b[2], ei = b[3], np = b[4];
    // The slenderness uses a critical load worked out here from length and stiffness, not the
    // stored b[0]. With np a quarter of ncr it is sqrt(0.25) = 0.5; a load that is not positive
    // gives 0 instead of a division by zero.
    const double ncr = kPiSquared * ei / (len * len);
    const double slender = ncr > 0.0 ? std::sqrt(np / ncr) : 0.0;
    out(Edit().x(5).i(melex[e - 1], 8).e(b[0], 12, 3).f(100 * b[1], 12, 3).f(len, 12, 3)
            .f(slender, 12, 3).x(4).a(curve));
  }
}

}  // namespace zanto
