#include "print/spudcan_matrix_prints.h"

#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/edit.h"
#include "print/input_print_context.h"
#include "soil/spud_can.h"

namespace zanto {

namespace {

constexpr int kSpmRows = 17;

// A row of the spud-can table: its label and whether its values are
// integers (int 7 and 3 blanks) or reals (sci 10.3 and 1 blank).
struct SpmRow {
  std::string_view label;
  bool integer;
};

constexpr std::array<SpmRow, kSpmRows> kSpmSandRows = {{
    {"Material number               : ", true},
    {"Material type (8=SAND, 9=CLAY): ", true},
    {"Vertical capacity (preload)   : ", false},
    {"Total radius                  : ", false},
    {"Effective radius              : ", false},
    {"Apex angle                    : ", false},
    {"Shear module (vertical)       : ", false},
    {"Shear module (horisontal)     : ", false},
    {"Shear module (rotational)     : ", false},
    {"Poissons number (soil)        : ", false},
    {"Friction angle (soil)         : ", false},
    {"Cohesion (soil)               : ", false},
    {"Effective unit weight (soil)  : ", false},
    {"C8, Flow param (1.0-2.0) [1.0]: ", false},
    {"C1, Inner surface param  [0.3]: ", false},
    {"C7, Plastic rot.  param  [1.4]: ", false},
    {"Y.F.sw (0=SNAME, 1=G.S)  [ 0 ]: ", true},
}};

constexpr std::array<SpmRow, kSpmRows> kSpmClayRows = {{
    {"Material number               : ", true},
    {"Material type (8=SAND, 9=CLAY): ", true},
    {"Vertical capacity (preload)   : ", false},
    {"Effective radius              : ", false},
    {"Embedment Depth               : ", false},
    {"Lat. Proj. Embedded Area      : ", false},
    {"Shear module (vertical)       : ", false},
    {"Shear module (horisontal)     : ", false},
    {"Shear module (rotational)     : ", false},
    {"Poissons number (soil)        : ", false},
    {"Undr. cohe. Shear Strength    : ", false},
    {"Adhesion factor (0.5-1.0)     : ", false},
    {"Backfill flag(0=off,1=on)[ 0 ]: ", true},
    {"Suction flag (0=no suction)   : ", true},
    {"C8, Flow param (1.0-2.0) [1.0]: ", false},
    {"C1, Inner surface param  [0.5]: ", false},
    {"C7, Plastic rot.  param  [1.0]: ", false},
}};

using SpmColumn = std::array<double, kSpmRows>;

void spm_block(const PrintLines& out, const std::array<SpmRow, kSpmRows>& rows,
               const std::vector<SpmColumn>& cols) {
  for (int r = 0; r < kSpmRows; ++r) {
    Edit e;
    e.x(5).a(rows[r].label);
    for (const SpmColumn& c : cols) {
      if (rows[r].integer)
        e.i(static_cast<std::int64_t>(c[r]), 7).x(3);
      else
        e.e(c[r], 10, 3).x(1);
    }
    out(e);
  }
  out.blank();
}

// One soil pass: the heading, then blocks of four materials of the type.
template <class Gather>
void spm_pass(const PrintLines& out, int type, const std::array<SpmRow, kSpmRows>& rows, int nma,
              const std::int32_t* matyp, const std::int32_t* masort, Gather gather) {
  bool any = false;
  for (int m = 0; m < nma; ++m) any = any || matyp[m] == type;
  if (!any) return;
  out.blank(2);
  out(Edit().x(5).a("-----   S P U D C A N ").a("   P A R A M E T E R S  (ELTYP=181)  ------"));
  out.blank();
  std::vector<SpmColumn> cols;
  for (int k = 0; k < nma; ++k) {
    const int m = masort[k];
    if (m < 1 || matyp[m - 1] != type) continue;
    cols.push_back(gather(m));
    if (cols.size() == 4) {
      spm_block(out, rows, cols);
      cols.clear();
    }
  }
  if (!cols.empty()) spm_block(out, rows, cols);
}

// A real that stands for an integer, truncated toward zero.
int spm_trunc(double v) {
  return std::fabs(v) < 2.0e9 ? static_cast<int>(v) : (v < 0 ? -2000000000 : 2000000000);
}

}  // namespace

void Pri_Spudcan(int nma, const std::int32_t*, const std::int32_t* matyp,
                 const std::int32_t* mexmat, const std::int32_t* masort, double* tmapa,
                 int mxmapr, int lpu, int&) {
  const PrintLines out{lpu};
  const auto column = [&](int m) { return tmapa + static_cast<std::size_t>(m - 1) * mxmapr; };
  spm_pass(out, 8, kSpmSandRows, nma, matyp, masort, [&](int m) {
    double* v = column(m);
    double reff = 0.0, v0 = 0.0;
    SPUCAP(v, 0.0, reff, v0);
    return SpmColumn{double(mexmat[m - 1]), 8.0, v[0], v[1], reff, v[2], v[3], v[4], v[5],
                     v[6], v[7], v[8], v[9], v[10], v[11], v[12], double(spm_trunc(v[13]))};
  });
  spm_pass(out, 9, kSpmClayRows, nma, matyp, masort, [&](int m) {
    const double* v = column(m);
    return SpmColumn{double(mexmat[m - 1]), 9.0, v[0], v[1], v[2], v[3], v[4], v[5], v[6],
                     v[7], v[8], v[9], double(std::lround(v[11])), double(std::lround(v[10])),
                     v[12], v[13], v[14]};
  });
}

void Pri_GenMatrix(int nma, int namd, int ncol, const std::int32_t*, const std::int32_t* matyp,
                   const std::int32_t* mexmat, const std::int32_t* masort, const std::int32_t*,
                   const double* tmapa, int mxmapr, const double* tamd, int lpu, int& ierr) {
  if (namd == 0) return;
  const PrintLines out{lpu};
  bool any = false;
  for (int m = 0; m < nma; ++m) any = any || matyp[m] == 7;
  if (any) {
    out.blank(2);
    out(Edit().x(5).a("-----     G E N E R A L ").a("  M A T R I X   E L E M E N T   (ELTYP=70)  ------"));
    out.blank();
    out(Edit().x(5).a("MAT  NNOD    matrtyp    matrref    ").a("matrform                               "));
  }
  for (int k = 0; k < nma; ++k) {
    const int m = masort[k];
    if (m < 1 || matyp[m - 1] != 7) continue;
    const double* v = tmapa + static_cast<std::size_t>(m - 1) * mxmapr;
    const int nref = spm_trunc(v[2]);
    for (int j = 1; j <= nref && 12 + 4 * (j - 1) < mxmapr; ++j) {
      const int at = 10 + 4 * (j - 1);
      out(Edit().x(1).i(mexmat[m - 1], 7).x(1).i(spm_trunc(v[0]), 3).x(2).i(spm_trunc(v[at]), 11)
              .i(spm_trunc(v[at + 1]), 11).i(spm_trunc(v[at + 2]), 11));
    }
  }
  Pri_AmdData(namd, ncol, tamd, lpu, ierr);
}

void Pri_AmdData(int namd, int ncol, const double* tamd, int lpu, int& ierr) {
  const PrintLines out{lpu};
  int coddof = 0, idof = 0;
  const auto fail = [&] {
    out.blank(2);
    out("   Error during read of  AMD  - input: ");
    out(Edit().a("   AMDSTIFF: Number of dofs code CODDOF        : ").i(coddof, 10));
    out(Edit().a("   AMDLOAD : Number of dofs      IDOF          : ").i(idof, 10));
    ierr -= 1;
  };
  const auto column = [&](int c) { return tamd + static_cast<std::size_t>(c) * ncol; };
  bool first = true;
  for (int c = 0; c < namd; ++c) {
    const double* w = column(c);
    if (spm_trunc(w[0]) != 1) continue;
    if (first) {
      first = false;
      out.blank(2);
      out(Edit().x(5).a("-------   S T I F F N E S S    ").a("C H A R A C T E R I S T I C S  ELTYP=70  -----"));
    }
    coddof = spm_trunc(w[4]);
    if (coddof != 6006 || ncol < 41) return fail();
    out.blank();
    out.at(6, "MAT  TYP");
    out(Edit().x(5).i(spm_trunc(w[1]), 3).x(2).i(spm_trunc(w[0]), 3));
    out.blank();
    out.at(6, "nodI nodJ");
    out(Edit().x(1).i(spm_trunc(w[2]), 6).i(spm_trunc(w[3]), 6).x(2)
            .a("     Ki1        Ki2        Ki3").a("        Ki4        Ki5        Ki6"));
    out.blank();
    for (int r = 0; r < 6; ++r) {
      Edit e;
      e.x(14);
      for (int k = 0; k < 6; ++k) e.e(w[5 + 6 * r + k], 11, 3);
      out(e);
    }
    out.blank();
  }
  first = true;
  for (int c = 0; c < namd; ++c) {
    const double* w = column(c);
    if (spm_trunc(w[0]) != 4) continue;
    if (first) {
      first = false;
      out.blank(2);
      out(Edit().x(5).a("-----     C O N C E N T R A T E D ").a("   L O A D   D A T A   ELTYP=70 ----"));
    }
    idof = spm_trunc(w[4]);
    if (idof != 6 || ncol < 11) return fail();
    out.blank();
    out.at(6, "MAT TYP ");
    out(Edit().x(5).i(spm_trunc(w[1]), 3).x(1).i(spm_trunc(w[0]), 3));
    out.blank(2);
    out(Edit().x(5).a("LLC").x(1).a("NP").x(9).a("FX").x(9).a("FY").x(9).a("FZ").x(9).a("MX")
            .x(9).a("MY").x(9).a("MZ"));
    out.blank();
    Edit e;
    e.x(1).i(spm_trunc(w[3]), 5).i(spm_trunc(w[2]), 5).x(3);
    for (int k = 5; k < 11; ++k) e.e(w[k], 11, 3);
    out(e);
  }
}

}  // namespace zanto
