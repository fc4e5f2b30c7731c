// The element hydrodynamic parameters of the sea-state print: three tables
// over the two-node elements, and the kinematics corrections of the wave.
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/views.h"
#include "data/pointer_lists.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "print/input_print_context.h"
#include "print/sea_state_prints.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

// Larger values in the hydrodynamic table mean "not given" and print as 0.
constexpr double kHydroParamUndefined = 3.4e37;

constexpr std::string_view kHydroParamCont =
    "     ----  H y d r o   P a r a m e t e r s  Cont ....       ---";

// Word `word` (1-based) of an element's hydrodynamic column.
double hydro_param_value(const double* col, int word) {
  const double v = col[word - 1];
  return std::abs(v) > kHydroParamUndefined ? 0.0 : v;
}

int hydro_param_int(const double* col, int word) { return nint(hydro_param_value(col, word)); }

// The element declared non-hydrodynamic keeps its negative index as its
// diameter.
bool hydro_param_non_hydro(const double* col, int iel) {
  return col[0] < 0.0 && std::abs(col[0] + iel) < 1e-6;
}

// The buoyancy and flooding label of an element; 28 blanks for a (mode,
// level) pair without a label of its own.
std::string_view hydro_param_label(const double* col, int iel) {
  if (hydro_param_non_hydro(col, iel)) return "Non Hydro (defined by User) ";
  const int mode = hydro_param_int(col, 23);
  const int level = hydro_param_int(col, 27);
  if (level == 0 || level == 1) {
    static constexpr std::string_view labels[3][2] = {
        {"Buoyant (Old Formulation)   ", "Buoyant, Accuracy Level 1   "},
        {"Flooded (old formulation)   ", "Old Flood & Buoyancy Level 1"},
        {"New Flood & Buoyancy Level 0", "New Flood & Buoyancy Level 1"}};
    if (mode >= 0 && mode <= 2) return labels[mode][level];
  }
  return "                            ";
}

std::string_view hydro_param_switch(const double* col, int word) {
  return hydro_param_int(col, word) == 1 ? "   ON     " : "   OFF    ";
}

}  // namespace

void PRIWDA_5(int nel, const std::int32_t* melex, const std::int32_t* /*meltyp*/,
              const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
              double surlev, const std::int32_t* melso, const double* twlhyd, int mxhydp, int lpu,
              int& /*ierr*/) {
  const PrintLines out{lpu};
  const auto column = [&](int iel) { return twlhyd + Index(mxhydp) * (iel - 1); };
  const auto two_nodes = [&](int iel) { return NENTRY(iel, mpmnpc) == 2; };

  out.blank(3);
  out("     ----  E L E M E N T   H Y D R O   P A R A M E T E R S  ---");
  out.blank();
  out(Edit().x(10).a("    Elem   Position   Hydro      Drag  Mass  Curr    Buoy"));
  out(Edit().x(10).a("     No    relative  Diameter    Coef  Coef  Block   Diam"));
  out(Edit().x(10).a("           to Surf. (net+mgrw)    Cd    Cm               "));
  for (int k = 0; k < nel; ++k) {
    const int iel = melso[k];
    if (!two_nodes(iel)) continue;
    const double* col = column(iel);
    const bool non_hydro = hydro_param_non_hydro(col, iel);
    if (col[0] < 1e-9 && !non_hydro) continue;
    const std::int32_t* nodes = mnpc + (mpmnpc[iel - 1] - 1);
    const double z =
        0.5 * (tcoord[3 * Index(nodes[0] - 1) + 2] + tcoord[3 * Index(nodes[1] - 1) + 2]);
    Edit e;
    e.x(10).i(melex[iel - 1], 9).x(2).f(z - surlev, 7, 1);
    if (non_hydro) {
      e.x(42);
    } else {
      e.x(2).f(hydro_param_value(col, 1), 8, 3).x(3).f(hydro_param_value(col, 2), 6, 2);
      e.f(hydro_param_value(col, 3), 6, 2).f(hydro_param_value(col, 14), 6, 2);
      e.f(hydro_param_value(col, 5), 8, 3).x(3);
    }
    out(e.a(hydro_param_label(col, iel)));
  }

  out.blank(3);
  out(kHydroParamCont);
  out.blank();
  out(Edit()
          .x(10)
          .a("    Elem     Wave     Integr   Marine  Marine Int   Dir  ")
          .a("  Wave   Wave"));
  out(Edit()
          .x(10)
          .a("     No      Kinem    Points   Growth  Growth Fluid Dep  ")
          .a("  Kinem  Kinem"));
  out(Edit()
          .x(10)
          .a("             Red-X             Thickn. Dens.  Dens  Coeff")
          .a("  Red-Y  Red-Z"));
  for (int k = 0; k < nel; ++k) {
    const int iel = melso[k];
    if (!two_nodes(iel)) continue;
    const double* col = column(iel);
    if (hydro_param_int(col, 34) == 1 || col[0] < 1e-9) continue;
    Edit e;
    e.x(10).i(melex[iel - 1], 9).x(2).f(hydro_param_value(col, 26), 7, 2);
    e.x(2).i(hydro_param_int(col, 7), 8).x(3).f(hydro_param_value(col, 19), 6, 2);
    e.i(hydro_param_int(col, 20), 7).i(hydro_param_int(col, 16), 6).i(hydro_param_int(col, 24), 6);
    e.f(hydro_param_value(col, 44), 7, 2).f(hydro_param_value(col, 45), 7, 2);
    out(e);
  }

  bool heading = false;
  for (int k = 0; k < nel; ++k) {
    const int iel = melso[k];
    if (!two_nodes(iel)) continue;
    const double* col = column(iel);
    const int mode = hydro_param_int(col, 23);
    bool any_switch = false;
    for (int w = 28; w <= 31; ++w) any_switch = any_switch || hydro_param_int(col, w) > 0;
    if (!any_switch && mode < 2) continue;
    if (!heading) {
      heading = true;
      out.blank(3);
      out(kHydroParamCont);
      out.blank();
      out(Edit().x(10).a("    Elem     Fill     MacCamy-   Slamm    Update    Stru- "));
      out(Edit().x(10).a("     No      Ratio     Fuchs     Calc     AddMass   Acc   "));
      out(Edit().x(10).a("                      Switch     Switch   Switch    Switch"));
    }
    std::string row(80, ' ');
    if (mode >= 0 && mode <= 2) {
      Edit e;
      e.i(melex[iel - 1], 9).x(3);
      if (mode == 0) {
        e.a("  N/A ");
      } else if (mode == 1) {
        e.f(1.0, 6, 3);
      } else {
        e.a("Varies");
      }
      e.x(3);
      for (int w = 28; w <= 31; ++w) e.a(hydro_param_switch(col, w));
      row = pad_to(e.str(), 80);
    }
    out(Edit().x(10).a(row));
  }
}

void Pri_WKinCorr(const std::int32_t* mpkincor, const double* tkincorr, int nkincorr,
                  const double* tcorrkin, int n, const double* comp, double period,
                  const double* twlhyd, int mxhydp, int nel, const std::int32_t* melex,
                  const std::int32_t* melso, int lpu, int& /*ierr*/) {
  const PrintLines out{lpu};
  const auto set_id = [&](int c) { return nint(tkincorr[mpkincor[c - 1]]); };
  bool heading = false;
  for (int k = 0; k < nel; ++k) {
    const int iel = melso[k];
    const int c = hydro_param_int(twlhyd + Index(mxhydp) * (iel - 1), 37);
    if (c < 1 || c > nkincorr) continue;
    if (!heading) {
      heading = true;
      out.blank(3);
      out(kHydroParamCont);
      out.blank();
      out(Edit().x(10).a("    Elem     Kinematics                                   "));
      out(Edit().x(10).a("     No      Correction ID                                "));
    }
    out(Edit().x(8).i(melex[iel - 1], 10).x(3).i(set_id(c), 10));
  }
  out.blank(3);
  out("     ----  K i n e m a t i c s    C o r r e c t i o n s     ---");
  for (int c = 1; c <= nkincorr; ++c) {
    if (nint(tkincorr[mpkincor[c - 1] - 1]) != 2) continue;
    const auto factors = [&](Edit& e, int j) {
      const double* f = tcorrkin + 6 * (Index(c - 1) * n + (j - 1));
      for (int k = 0; k < 6; ++k) e.f(f[k], 8, 3);
    };
    out.blank(3);
    out(Edit().x(10).a("    Correction Combination ID : ").i(set_id(c), 10));
    out.blank();
    if (n == 1) {
      out(Edit().x(10).a("         Period   Ux      Uy      Uz").a("      Ax      Ay      Az"));
      Edit e;
      e.x(16).f(period, 8, 3);
      factors(e, 1);
      out(e);
      continue;
    }
    out(Edit().x(10).a("   Freq  Period   Ux      Uy      Uz").a("      Ax      Ay      Az"));
    for (int j = n; j >= 1; --j) {
      Edit e;
      e.x(10).i(j, 6).f(6.28319 / comp[4 * Index(j - 1) + 1], 8, 3);
      factors(e, j);
      out(e);
    }
  }
}

}  // namespace zanto
