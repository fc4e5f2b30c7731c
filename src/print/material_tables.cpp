/*
 * Prints the model tables of the input echo: masses, damping, materials, ships, numbering, loads
 * and solution sizes. The first three routines get their arrays as arguments; the others fetch
 * them by name from the InputPrintContext and take a null pointer as a table that is not there.
 * Rows mostly follow an order array of internal numbers, and external numbers are looked up for
 * display. Internal numbers are 1-based, hence the many "- 1" offsets. No routine here depends on
 * another having run, apart from the small helpers they share.
 */
#include "print/material_tables.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "base/process_records.h"
#include "base/views.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"

namespace zanto {

namespace {

// A load value counts as present above this magnitude.
constexpr double kPresent = 1.0e-10;

// Material m's parameter k (1-based) of a table of `width` values each.
double value(const double* table, int width, int m, int k) { return table[width * (m - 1) + k - 1]; }

// Decides whether a load row is printed, so zero rows vanish from the load tables. One value over
// the limit is enough.
bool any_present(const double* v, int n) {
  return std::any_of(v, v + n, [](double x) { return std::fabs(x) > kPresent; });
}

// The external load-case number of load case lc (lc itself without a table).
int load_case_number(const std::int32_t* mexloa, int lc) {
  return mexloa != nullptr ? mexloa[lc - 1] : lc;
}

}  // namespace

void print_lumped_masses(int nnp, int count, const std::int32_t* mpmass, const std::int32_t* npso,
                         const std::int32_t* mnpex, const double* tnmass, int lpu) {
  if (count < 1) return;
  const PrintLines out{lpu};
  out.blank(3);
  out.at(3, "--------  L U M P E D   M A S S E S     (DYNAMIC ANALYSIS)  --------");
  out.blank();
  out("     NODE        X-dir      Y-dir      Z-dir      X-rot      Y-rot      Z-rot");
  out.blank();
  for (int k = 0; k < nnp; ++k) {
    const int n = npso[k];
    // Order entries outside 1..nnp are passed over before they can index mnpex.
    if (n < 1 || n > nnp) continue;
    // mpmass lists the nodes that carry mass, and the position found there selects the six masses:
    // a node at position 2 owns reals 12 to 17 of tnmass. For a node listed twice the first entry
    // counts.
    const std::int32_t* at = std::find(mpmass, mpmass + count, n);
    if (at == mpmass + count) continue;
    const double* m = tnmass + 6 * (at - mpmass);
    Edit row;
    row.x(1).i(mnpex[n - 1], 8).x(4);
    for (int d = 0; d < 6; ++d) row.e(m[d], 11, 3);
    out(row);
  }
}

void print_structural_damping(double alpha1, double alpha2, int lpu) {
  const PrintLines out{lpu};
  out.blank(3);
  out.at(3, "--------  S T R U C T U R A L   D A M P I N G     (DYNAMIC ANALYSIS)  --------");
  out.blank();
  out("                 alpha1     alpha2          ");
  out.blank();
  out(Edit().x(13).e(alpha1, 11, 3).e(alpha2, 11, 3));
}

void PRIDEP(int ncurves, int mxdppr, const std::int32_t* mexdep, const double* tmpdep, int lpu,
            int& ierr) {
  if (ncurves < 1) return;
  const PrintLines out{lpu};
  out.blank(2);
  out.at(6, "-----     T E M P.   D E P E N D E N C Y   P A R A M E T E R S    -----");
  for (int k = 1; k <= ncurves; ++k) {
    // The internal number of the curve that is k-th by external number; 0 means there is none of
    // that rank and ends the print with ierr = -1.
    const int i = IRANKP(mexdep, ncurves, k);
    if (i == 0) {
      out.blank();
      out.at(3, "*** ERROR IN PRIDEP ***");
      ierr = -1;
      return;
    }
    const double* curve = tmpdep + static_cast<std::ptrdiff_t>(mxdppr) * (i - 1);
    // A curve with a positive first value is skipped without a message.
    if (curve[0] > 0.0) continue;
    // The points must lie within the curve's record.
    const int n = std::clamp(nint(curve[1]), 0, std::max((mxdppr - 2) / 2, 0));
    out.blank(2);
    out.at(6, "          Temp_dep    Number of ");
    out.at(6, "             no        points   ");
    out.blank();
    // The count shown is the limited one, so it matches the rows below.
    out(Edit().x(11).i(mexdep[i - 1], 10).i(n, 10));
    out.blank(2);
    out.at(6, "            Temp       Factor   ");
    out.blank();
    // Pairs start behind the two leading values. With mxdppr = 12 there is room for (12 - 2) / 2 =
    // 5 pairs, the last at indices 10 and 11, even if the record claims 8.
    for (int p = 0; p < n; ++p)
      out(Edit().x(11).e(curve[2 + 2 * p], 12, 3).e(curve[3 + 2 * p], 12, 3));
  }
}

namespace {

// The materials of one type in sorted order, as (internal number) calls.
template <class F>
void for_materials(const InputPrintContext& c, int type, F f) {
  const int nma = sizcom().NMA;
  const std::int32_t* masort = c.ia("MASORT");
  const std::int32_t* matyp = c.ia("MATYP");
  // Without the order or the type table f is not called, so a caller that prints its heading
  // beforehand shows a heading without rows.
  if (masort == nullptr || matyp == nullptr) return;
  for (int k = 0; k < nma; ++k) {
    const int m = masort[k];
    // The range test has to come first, as it guards the index into matyp.
    if (m >= 1 && m <= nma && matyp[m - 1] == type) f(m);
  }
}

// The lead takes 1 + 7 + 1 + 3 + 2 = 14 columns; continuation rows elsewhere skip x(14) to match,
// so the two must change together.
Edit material_lead(const std::int32_t* mexmat, int m, int type) {
  Edit row;
  row.x(1).i(external_number(mexmat, m), 7).x(1).i(type, 3).x(2);
  return row;
}

}  // namespace

void print_material_parameters(const InputPrintContext& c) {
  const PrintLines& out = c.out;
  const std::int32_t* mexmat = c.ia("MEXMAT");
  const double* tmapa = c.ra("TMAPA");
  const int w = maxcom().MXMAPR;
  out.blank(2);
  out.at(6, "-----     M A T E R I A L    P A R A M E T E R S    -----");
  out.blank();
  out.at(6, "MAT  TYP    Youngs     Poiss.     Yield     Density    Thermal");
  out.at(6, "            modul.      ratio     stress                expan.");
  out.blank();
  // The heading is already out at this point, so a missing table still leaves a titled, empty
  // section.
  if (tmapa == nullptr) return;
  for_materials(c, 1, [&](int m) {
    Edit row = material_lead(mexmat, m, 1);
    for (int k = 1; k <= 5; ++k) row.e(value(tmapa, w, m, k), 11, 3);
    out(row);
  });
}

void print_hardening_parameters(const InputPrintContext& c) {
  const PrintLines& out = c.out;
  const std::int32_t* mexmat = c.ia("MEXMAT");
  const double* thapa = c.ra("THAPA");
  const int w = maxcom().MXHAPR;
  out.blank(2);
  out.at(6, "-----     H A R D E N I N G    P A R A M E T E R S    -----");
  out.blank();
  out.at(6, "MAT  TYP      C1        C2        C3        C4        C5        C6");
  out.at(6, "              A1        A2        A3        A4        A5        A6");
  out.blank();
  // Twelve pairs are read per material, that is values 1 to 24.
  if (thapa == nullptr || w < 24) return;
  for_materials(c, 1, [&](int m) {
    double cs[12], as[12];
    for (int k = 1; k <= 12; ++k) {
      cs[k - 1] = value(thapa, w, m, 2 * k - 1);
      // The table holds A as a factor of its C, and the product is printed: stored values 200 and
      // 0.5 appear as C = 200 and A = 100.
      as[k - 1] = value(thapa, w, m, 2 * k) * value(thapa, w, m, 2 * k - 1);
    }
    // Four rows of six: C1 to C6, C7 to C12, then the A values in the same split. Only the first
    // row carries the material number.
    const double* lines[4] = {cs, cs + 6, as, as + 6};
    for (int l = 0; l < 4; ++l) {
      Edit row = l == 0 ? material_lead(mexmat, m, 1) : Edit().x(14);
      for (int j = 0; j < 6; ++j) row.e(lines[l][j], 10, 2);
      out(row);
    }
    out.blank();
  });
}

void print_material_curves(const InputPrintContext& c) {
  const PrintLines& out = c.out;
  const std::int32_t* mexmat = c.ia("MEXMAT");
  const double* tmapa = c.ra("TMAPA");
  const int w = maxcom().MXMAPR;
  if (tmapa == nullptr) return;

  // Nonlinear spring materials: the curve material of each degree of freedom.
  bool heading = false;
  for_materials(c, 3, [&](int m) {
    // The heading waits for the first matching material, so a model without this type prints no
    // empty section.
    if (!heading) {
      out.blank(2);
      out.at(6, "-----     N O N L I N E A R  S P R I N G   M A T E R I A L   -----");
      out.blank();
      out.at(6, "MAT   TYP      refx       refy       refz      refrx      refry      refrz  ");
      heading = true;
    }
    Edit row;
    row.i(external_number(mexmat, m), 9).x(1).i(3, 3).x(2);
    for (int k = 1; k <= 6; ++k) {
      // The six values are internal numbers of other materials stored as reals. Zero means no
      // curve for that degree of freedom and is printed as 0 without a lookup.
      const int ref = nint(value(tmapa, w, m, k));
      row.i(ref == 0 ? 0 : external_number(mexmat, ref), k == 1 ? 8 : 11);
    }
    out(row);
  });

  // Point-defined curves: the elasto-plastic kind 4, the hyperelastic kinds
  // 0 and 2.
  const auto curves = [&](bool elasto_plastic) {
    bool head = false;
    for_materials(c, 2, [&](int m) {
      const int kind = nint(value(tmapa, w, m, 1));
      // Reads as: in the elasto-plastic pass skip all but kind 4, otherwise skip all but kinds 0
      // and 2. Other kinds appear in neither pass.
      if (elasto_plastic ? kind != 4 : kind != 0 && kind != 2) return;
      if (!head) {
        out.blank(2);
        out.at(6, elasto_plastic
                      ? "-----     ELASTO-PLASTIC PROPERTIES DEFINED BY DISCRETE POINTS -----"
                      : "-----     HYPERELASTIC PROPERTIES DEFINED BY DISCRETE POINTS -----");
        head = true;
      }
      // The points must lie within the material's record.
      const int n = std::clamp(nint(value(tmapa, w, m, 7)), 0, std::max((w - 7) / 2, 0));
      out.blank();
      out.at(6, "MAT  TYP     NPOINTS  ");
      out(Edit().i(external_number(mexmat, m), 9).x(1).i(2, 3).x(2).i(n, 9));
      out.at(6, "force/moment    displ./rotation ");
      // Point i is the pair at values 2i + 6 and 2i + 7, so the first is at 8 and 9. For a record
      // of 20 values the limit is (20 - 7) / 2 = 6 points, ending at value 19.
      for (int i = 1; i <= n; ++i)
        out(Edit()
                .x(5)
                .e(value(tmapa, w, m, 2 * i + 6), 11, 3)
                .x(7)
                .e(value(tmapa, w, m, 2 * i + 7), 11, 3));
    });
  };
  // Two passes over the same materials keep each family together under its own heading.
  curves(true);
  curves(false);
}

void print_fracture_parameters(const InputPrintContext& c) {
  const PrintLines& out = c.out;
  const std::int32_t* mexmat = c.ia("MEXMAT");
  const double* fracpa = c.ra("FRACPA");
  out.blank(2);
  out.at(6, "-----     F R A C T U R E    P A R A M E T E R S    -----");
  out.blank();
  out.at(6, "MATR    CTOD       Ultim.     Ref.      Harden.     Flaw  ");
  out.at(6, " ID     crit.      stress     strain    strain      size  ");
  out.blank();
  if (fracpa == nullptr) return;
  for_materials(c, 1, [&](int m) {
    Edit row;
    row.x(1).i(external_number(mexmat, m), 7).x(2);
    // Records in this table are 8 values wide, a fixed width unlike the tables sized by maxcom();
    // the first five values are printed.
    for (int k = 1; k <= 5; ++k) row.e(value(fracpa, 8, m, k), 11, 3);
    out(row);
  });
}

void print_spring_characteristics(const InputPrintContext& c) {
  const PrintLines& out = c.out;
  const std::int32_t* mexmat = c.ia("MEXMAT");
  const double* tmapa = c.ra("TMAPA");
  const int w = maxcom().MXMAPR;
  // The full 6 by 6 matrix is read, so a record needs 36 values.
  if (tmapa == nullptr || w < 36) return;
  bool heading = false;
  for_materials(c, 5, [&](int m) {
    if (!heading) {
      out.blank(2);
      out.at(6, "-----     S P R I N G     C H A R A C T E R I S T I C S    -----");
      out.blank();
      out.at(6, "MAT TYP     Ki1        Ki2        Ki3        Ki4        Ki5        Ki6");
      out.blank();
      heading = true;
    }
    for (int l = 0; l < 6; ++l) {
      Edit row = l == 0 ? material_lead(mexmat, m, 5) : Edit().x(14);
      // The matrix is stored row after row: row l = 1 (the second) is values 7 to 12.
      for (int j = 1; j <= 6; ++j) row.e(value(tmapa, w, m, 6 * l + j), 11, 3);
      out(row);
    }
    out(std::string(14, ' '));
  });
}

void print_ship_indentation(const InputPrintContext& c) {
  const int nshpch = sizcom().NSHPCH;
  const std::int32_t* mshpso = c.ia("MSHPSO");
  const std::int32_t* mexshp = c.ia("MEXSHP");
  const double* tshpch = c.ra("TSHPCH");
  if (nshpch < 1 || mshpso == nullptr || mexshp == nullptr || tshpch == nullptr) return;
  const PrintLines& out = c.out;
  out.blank(2);
  out.at(6, "-----     S H I P     L O A D - I N D E N T A T I O N     D A T A     -----");
  out.blank();
  out.at(6, "SHIP NO       P1           P2           P3           D1            B");
  out.blank();
  for (int k = 0; k < nshpch; ++k) {
    const int s = mshpso[k];
    // Guards both the number lookup and the offset of the five-value ship record.
    if (s < 1 || s > nshpch) continue;
    Edit row;
    row.i(mexshp[s - 1], 9).x(5);
    for (int j = 0; j < 5; ++j) row.e(tshpch[5 * (s - 1) + j], 10, 3).x(3);
    out(row);
  }
}

void print_numbering_tables(const InputPrintContext& c) {
  const ModelSizes& z = sizcom();
  const PrintLines& out = c.out;
  const std::int32_t* npso = c.ia("NPSO");
  const std::int32_t* mnpex = c.ia("MNPEX");
  const std::int32_t* meqn = c.ia("MEQN");
  const std::int32_t* melso = c.ia("MELSO");
  const std::int32_t* melex = c.ia("MELEX");
  const std::int32_t* mpmnpc = c.ia("MPMNPC");
  const std::int32_t* mnpc = c.ia("MNPC");
  // All seven arrays are needed by the first two tables, so one missing array drops the whole
  // section, including the optional tables further down.
  if (npso == nullptr || mnpex == nullptr || meqn == nullptr || melso == nullptr ||
      melex == nullptr || mpmnpc == nullptr || mnpc == nullptr)
    return;
  const auto header = [&](std::string_view first, std::string_view second) {
    Edit h;
    h.x(5).a(first).x(4).a(second).x(6).a("UX");
    for (std::string_view d : {"UY", "UZ", "RX", "RY", "RZ"}) h.x(4).a(d);
    out(h);
  };

  out.blank(2);
  out.at(6, "-----     N P     L O C A T I O N     V E C T O R    -----");
  out.blank();
  header("NPX", "NP");
  out.blank();
  for (int k = 0; k < z.NNP; ++k) {
    const int n = npso[k];
    if (n < 1 || n > z.NNP) continue;
    Edit row;
    row.i(mnpex[n - 1], 9).x(1).i(n, 4).x(2);
    // meqn holds six equation numbers per node, in the order of the header columns.
    for (int d = 0; d < 6; ++d) row.i(meqn[6 * (n - 1) + d], 6);
    out(row);
  }
  out.blank();
  out.at(6, Edit("NUMBER OF EQUATIONS   =").i(z.NEQ, 6).str());

  out.blank(2);
  out.at(6, "-----     E L E M E N T     L O C A T I O N     V E C T O R     -----");
  out.blank(3);
  header("ELX", "EL");
  out.blank();
  for (int k = 0; k < z.NEL; ++k) {
    const int e = melso[k];
    if (e < 1 || e > z.NEL) continue;
    // mpmnpc holds 1-based start positions and needs one entry more than there are elements. With
    // starts 1, 3, 6 element 2 owns entries 3, 4 and 5 of mnpc.
    for (int j = mpmnpc[e - 1]; j < mpmnpc[e]; ++j) {
      const int n = mnpc[j - 1];
      Edit row;
      if (j == mpmnpc[e - 1]) {
        row.i(melex[e - 1], 9).x(1).i(e, 4).x(2);
      } else {
        // As wide as the 9 + 1 + 4 + 2 columns of the lead, so later nodes of the element line up
        // under the first.
        row.x(16);
      }
      for (int d = 0; d < 6; ++d) row.i(meqn[6 * (n - 1) + d], 6);
      out(row);
    }
  }

  const std::int32_t* mtceq = c.ia("MTCEQ");
  const std::int32_t* mpmceq = c.ia("MPMCEQ");
  const std::int32_t* mmceq = c.ia("MMCEQ");
  // These three arrays are optional; without them, or without dependent nodes, the print goes on
  // to the connectivity table.
  if (z.NLDP >= 1 && mtceq != nullptr && mpmceq != nullptr && mmceq != nullptr) {
    out.blank(2);
    out.at(6, "-----     L I N E A R   D E P E N D E N C Y     -----");
    out.blank();
    out.at(6, "Dependent   Master         CONSTRAINT EQUATION DEFINITION");
    out.at(6, "node        element           Degree of freedom number");
    out.at(6, "                       ISL   IM1   IM2   IM3   IM4   IM5   IM6");
    out.at(6, "                             IM7   IM8   IM9   IM10  IM11  IM12");
    out.blank();
    // Counts constraint equations across all records. It is not reset per record, because mpmceq
    // is indexed by this running number.
    int q = 0;
    for (int r = 0; r < z.NLDP; ++r) {
      // A record is 8 words: the dependent node, the master element and one word for each degree
      // of freedom.
      const std::int32_t* rec = mtceq + 8 * r;
      for (int d = 2; d < 8; ++d) {
        // A zero word has no equation and must not advance q, or all later rows would show the
        // wrong definition.
        if (rec[d] == 0) continue;
        ++q;
        // Leaves only the inner loop. Later records meet the same test at their first nonzero
        // word, so nothing more is printed.
        if (q > z.NCEQ) break;
        const int first = mpmceq[q - 1], last = mpmceq[q];
        Edit row;
        row.x(4).i(external_number(mnpex, rec[0]), 6).x(6).i(external_number(melex, rec[1]), 6).x(3);
        int j = first;
        // The first row takes the ISL entry and up to six masters; up to six more go on a second
        // row. Entries past the thirteenth are not shown.
        for (; j < last && j < first + 7; ++j) row.i(mmceq[j - 1], 6);
        out(row);
        if (j < last) {
          Edit more;
          // 25 lead columns plus the 6 of ISL, which puts IM7 under IM1.
          more.x(31);
          for (; j < last && j < first + 13; ++j) more.i(mmceq[j - 1], 6);
          out(more);
        }
      }
    }
  }

  const std::int32_t* mxafnp = c.ia("MXAFNP");
  const std::int32_t* mnelnp = c.ia("MNELNP");
  const std::int32_t* melnp = c.ia("MELNP");
  if (mxafnp == nullptr || mnelnp == nullptr || melnp == nullptr) return;
  out.blank(2);
  out.at(6, "-----     N P     C O N N E C T I V I T Y     -----");
  out.blank();
  out.at(7, "NPX   NP  NAF       EL1     EL2     EL3     EL4     EL5     EL6   ..ETC.");
  out.blank();
  for (int k = 0; k < z.NNP; ++k) {
    const int n = npso[k];
    if (n < 1 || n > z.NNP) continue;
    // MXELNP is also the stride of melnp, so a larger count would read into the next node's
    // elements.
    const int count = std::clamp(static_cast<int>(mnelnp[n - 1]), 0, z.MXELNP);
    Edit row;
    row.i(mnpex[n - 1], 9).x(1).i(n, 4).x(1).i(mxafnp[n - 1], 4).x(2);
    for (int j = 0; j < count; ++j) {
      // Nine elements fit on a line and the rest continue under them: 20 elements give lines of 9,
      // 9 and 2. The 21 blanks equal the lead of the first line. Testing before an entry is added
      // avoids an empty last line.
      if (j > 0 && j % 9 == 0) {
        out(row);
        row = Edit();
        row.x(21);
      }
      row.i(external_number(melex, melnp[z.MXELNP * (n - 1) + j]), 8);
    }
    out(row);
  }
}

void print_load_tables(const InputPrintContext& c) {
  const ModelSizes& z = sizcom();
  const PrintLines& out = c.out;
  const int nnp = z.NNP, nel = z.NEL, mxtpel = z.MXTPEL;
  const std::int32_t* mexloa = c.ia("MEXLOA");
  const std::int32_t* meltyp = c.ia("MELTYP");
  const std::int32_t* melso = c.ia("MELSO");
  const std::int32_t* melex = c.ia("MELEX");
  const std::int32_t* npso = c.ia("NPSO");
  const std::int32_t* mnpex = c.ia("MNPEX");
  if (meltyp == nullptr || melso == nullptr || melex == nullptr || npso == nullptr ||
      mnpex == nullptr)
    return;

  // Gravity.
  if (const double* gloadi = c.ra("GLOADI")) {
    bool heading = false;
    for (int lc = 1; lc <= z.NLDCS; ++lc) {
      // Gravity starts at lc - 1, without a leading block. The other load arrays below are offset
      // by lc whole blocks, so their first block is passed over.
      const double* g = gloadi + 3 * (lc - 1);
      if (!any_present(g, 3)) continue;
      if (!heading) {
        out.blank(2);
        out.at(6, "-----     G R A V I T Y     L O A D     D A T A     -----");
        out.blank();
        out(Edit().t(12).a("LDCS").x(16).a("GX").x(10).a("GY").x(10).a("GZ"));
        out.blank();
        heading = true;
      }
      out(Edit().x(11).i(load_case_number(mexloa, lc), 3).x(9).e(g[0], 11, 3).e(g[1], 11, 3).e(
          g[2], 11, 3));
    }
  }

  // Ship impacts.
  const std::int32_t* mimpct = c.ia("MIMPCT");
  const double* timpct = c.ra("TIMPCT");
  const double* cloadi = c.ra("CLOADI");
  const std::int32_t* mpmnpc = c.ia("MPMNPC");
  const std::int32_t* mnpc = c.ia("MNPC");
  const std::int32_t* melgeo = c.ia("MELGEO");
  const double* tgepa = c.ra("TGEPA");
  const std::int32_t* mexshp = c.ia("MEXSHP");
  // The geometry and ship-number tables are not required here.
  if (mimpct != nullptr && timpct != nullptr && cloadi != nullptr && mpmnpc != nullptr &&
      mnpc != nullptr) {
    bool heading = false;
    for (int lc = 1; lc <= z.NLDCS; ++lc) {
      const std::int32_t* imp = mimpct + 3 * lc;
      const int e = imp[0];
      // An element number outside 1..nel marks a case without a printable impact.
      if (e < 1 || e > nel) continue;
      if (!heading) {
        out.blank(2);
        out.at(6, "-----     S H I P      I M P A C T      D A T A     -----");
        out.blank();
        out.at(2, "LDCS   ELNO    NODE   SHIPNO   ENERGY    EXTENT         ORIENT.    IMPACT LOAD");
        out.blank();
        heading = true;
      }
      const double* t = timpct + 7 * lc;
      // imp[1] is the 1-based end of the element that is hit, held within its node count. The
      // element must have at least one node, since std::clamp needs its lower bound not above the
      // upper.
      const int end = std::clamp(static_cast<int>(imp[1]), 1, mpmnpc[e] - mpmnpc[e - 1]);
      // The start is 1-based and so is end, hence - 2: start 5 and end 2 read mnpc[5], the sixth
      // entry.
      const int node = mnpc[mpmnpc[e - 1] + end - 2];
      // The ninth value of the element's geometry record, used to scale t[1] into the printed
      // extent. It stays 0 when there is no geometry, and the extent then prints as 0.
      const double prop9 = melgeo != nullptr && tgepa != nullptr && melgeo[e - 1] >= 1
                               ? tgepa[maxcom().MXGEPR * (melgeo[e - 1] - 1) + 8]
                               : 0.0;
      const double* f = cloadi + 6 * static_cast<std::ptrdiff_t>(nnp) * lc + 6 * (node - 1);
      // The impact load is the magnitude of the node's force, and the orientation its direction
      // cosines: (3, 0, -4) gives 5 and 0.6, 0, -0.8. With no force the cosines print as 0, which
      // avoids a division by zero.
      const double length = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
      Edit row;
      row.x(1)
          .i(load_case_number(mexloa, lc), 3)
          .i(melex[e - 1], 8)
          .i(mnpex[node - 1], 8)
          .i(imp[2] >= 1 ? external_number(mexshp, imp[2]) : 0, 7)
          .e(t[3], 11, 3)
          .e(t[1] * prop9, 10, 2)
          .x(1);
      for (int d = 0; d < 3; ++d) row.f(length > 0.0 ? f[d] / length : 0.0, 6, 3);
      row.e(length, 11, 3);
      out(row);
    }
  }

  // Element temperatures of the beams.
  if (const double* tempi = c.ra("TEMPI"); tempi != nullptr && mxtpel >= 1) {
    bool heading = false;
    // At most three temperatures are shown. With fewer stored per element the remaining columns
    // are filled with 0 further down, so the row keeps its width.
    const int n = std::min(3, mxtpel);
    for (int lc = 1; lc <= z.NLDCS; ++lc) {
      // Two flags work together: the section title appears once, the column header once for each
      // load case that has a row. Cases without one leave no trace.
      bool case_heading = false;
      for (int k = 0; k < nel; ++k) {
        const int e = melso[k];
        if (e < 1 || e > nel || meltyp[e - 1] != 15) continue;
        // One block per load case of nel records with mxtpel values each. The full stride is used
        // here even though only n values are looked at.
        const double* v =
            tempi + static_cast<std::ptrdiff_t>(mxtpel) * nel * lc + mxtpel * (e - 1);
        if (!any_present(v, n)) continue;
        if (!heading) {
          out.blank(2);
          out.at(6, "-----     T E M P E R A T U R E      I N C R E M E N T S     -----");
          out.blank();
          heading = true;
        }
        if (!case_heading) {
          out.blank(2);
          out(Edit()
                  .t(12)
                  .a("LDCS")
                  .x(3)
                  .a("ELEX")
                  .x(4)
                  .a("MID TEMP")
                  .x(4)
                  .a("GRAD Y")
                  .x(5)
                  .a("GRAD Z"));
          out.blank();
          case_heading = true;
        }
        Edit row;
        row.x(11).i(load_case_number(mexloa, lc), 3).i(melex[e - 1], 8).x(1);
        for (int j = 0; j < 3; ++j) row.e(j < n ? v[j] : 0.0, 11, 3);
        out(row);
      }
    }
  }

  // Concentrated nodal loads.
  if (cloadi != nullptr) {
    bool heading = false;
    for (int lc = 1; lc <= z.NLDCS; ++lc) {
      bool case_heading = false;
      for (int k = 0; k < nnp; ++k) {
        const int node = npso[k];
        if (node < 1 || node > nnp) continue;
        // Six values per node, nnp nodes per block; the widened first factor carries the whole
        // product, which can outgrow int in large models.
        const double* f = cloadi + 6 * static_cast<std::ptrdiff_t>(nnp) * lc + 6 * (node - 1);
        if (!any_present(f, 6)) continue;
        if (!heading) {
          out.blank(2);
          out.at(6, "-----     C O N C E N T R A T E D     L O A D     D A T A     -----");
          out.blank();
          heading = true;
        }
        if (!case_heading) {
          out.blank(2);
          Edit h;
          h.t(2).a("LDCS").x(5).a("NP").x(6).a("FX");
          for (std::string_view d : {"FY", "FZ", "MX", "MY", "MZ"}) h.x(9).a(d);
          out(h);
          out.blank();
          case_heading = true;
        }
        Edit row;
        row.x(1).i(load_case_number(mexloa, lc), 3).i(mnpex[node - 1], 8);
        for (int d = 0; d < 6; ++d) row.e(f[d], 11, 3);
        out(row);
      }
    }
  }

  // Distributed loads of the beams.
  const double* dloadi = c.ra("DLOADI");
  // Distributed loads need print level 3 or more. This return ends the routine, so a table that
  // should not depend on the level has to go above it.
  if (c.level < 3 || dloadi == nullptr) return;
  bool heading = false;
  for (int lc = 1; lc <= z.NLDCS; ++lc) {
    bool case_heading = false;
    for (int k = 0; k < nel; ++k) {
      const int e = melso[k];
      if (e < 1 || e > nel || meltyp[e - 1] != 15) continue;
      // Six values per beam: the three global components at the first node, then those at the
      // second, as the header pairs them.
      const double* q = dloadi + 6 * static_cast<std::ptrdiff_t>(nel) * lc + 6 * (e - 1);
      if (!any_present(q, 6)) continue;
      if (!heading) {
        out.blank(2);
        out.at(6,
               "-----     D I S T R I B U T E D     L O A D     D A T A   ( GLOBAL SYSTEM  )   "
               "----- ");
        out.blank();
        heading = true;
      }
      if (!case_heading) {
        out.blank(2);
        out(Edit().t(25).a("NODE 1").x(27).a("NODE 2"));
        Edit h;
        h.t(2).a("LDCS").x(5).a("EL").x(5).a("DLX");
        for (std::string_view d : {"DLY", "DLZ", "DLX", "DLY", "DLZ"}) h.x(8).a(d);
        out(h);
        out.blank();
        case_heading = true;
      }
      Edit row;
      row.x(1).i(load_case_number(mexloa, lc), 3).i(melex[e - 1], 9);
      for (int d = 0; d < 6; ++d) row.e(q[d], 11, 3);
      out(row);
    }
  }
}

void print_solution_data(const InputPrintContext& c) {
  const PrintLines& out = c.out;
  out.blank(3);
  out.at(6, "-----       S O L U T I O N   D A T A       -----");
  out.blank();
  out.at(16, Edit("Number of equations                ").i(sizcom().NEQ, 6).str());
  out.at(16, Edit("Array length of tangential matrix  ").i(sizcom().NTK, 6).str());
}

}  // namespace zanto
