// Node and element data records of the structural file format (see
// element_data_writer.h).
#include "formats/qaf/element_data_writer.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "data/pointer_lists.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

void element_data_writer_heading(int lpu, std::string_view titles) {
  unit_write_line(lpu, "'");
  unit_write_line(lpu, "'" + std::string(titles));
}

// The rank list of n numbers (m of them negative); false when a position
// stays without an item.
bool element_data_writer_rank(int n, int m, const std::int32_t* ids, std::int32_t* order,
                              int lpu) {
  for (int i = 0; i < n; ++i) order[i] = 0;
  if (n <= 0) return true;
  int st = 0;
  RNKPOS(n, m, ids, order, lpu, st);
  if (st != 0) return false;
  for (int i = 0; i < n; ++i)
    if (order[i] < 1 || order[i] > n) return false;
  return true;
}

void element_data_writer_failure(int lpu, std::string_view routine, int& ierr) {
  write_error_in(lpu, routine, {.indent = 2, .empty_line_before = true});
  ierr = -1;
}

}  // namespace

void UWRTRA(int nlc, const std::int32_t* mexloc, const double* zloc, int ntrans,
            const std::int32_t* mextra, const double* rntran, std::int32_t* iorder, int lpuqaf,
            int& ierr) {
  ierr = 0;
  if (!element_data_writer_rank(nlc, 0, mexloc, iorder, lpuqaf))
    return element_data_writer_failure(lpuqaf, "UWRTRA", ierr);
  element_data_writer_heading(lpuqaf, "            Loc-Coo           dx             dy             dz ");
  for (int p = 0; p < nlc; ++p) {
    const int k = iorder[p];
    const double* v = zloc + 3 * std::size_t(k - 1);
    unit_write_line(lpuqaf, Edit(" UNITVEC  ").i(mexloc[k - 1], 10).f(v[0], 15, 5)
                                .f(v[1], 15, 5).f(v[2], 15, 5).str());
  }
  if (ntrans < 1) return;
  element_data_writer_heading(lpuqaf, "           Node_Trans                 Matrix  ");
  for (int k = 1; k <= ntrans; ++k) {
    const double* t = rntran + 9 * std::size_t(k - 1);
    // Stored by column: row r is t[r], t[r + 3], t[r + 6].
    for (int r = 0; r < 3; ++r) {
      Edit line = r == 0 ? Edit(" NODTRANS ") : Edit();
      if (r == 0) line.i(mextra[k - 1], 10);
      else line.x(20);
      line.f(t[r], 15, 3).f(t[r + 3], 15, 3).f(t[r + 6], 15, 3);
      unit_write_line(lpuqaf, line.str());
    }
  }
}

void UWRECC(int necc, const std::int32_t* mexecc, const double* ecc, int nwecc,
            std::int32_t* iorder, int lpuqaf, int& ierr) {
  ierr = 0;
  if (!element_data_writer_rank(necc, 0, mexecc, iorder, lpuqaf))
    return element_data_writer_failure(lpuqaf, "UWRECC", ierr);
  element_data_writer_heading(lpuqaf, "            Ecc-ID             Ex             Ey             Ez");
  for (int p = 0; p < necc; ++p) {
    const int k = iorder[p];
    const double* e = ecc + std::size_t(nwecc) * std::size_t(k - 1);
    if (std::fabs(e[0]) + std::fabs(e[1]) + std::fabs(e[2]) <= 1e-10) continue;
    unit_write_line(lpuqaf, Edit(" ECCENT   ").i(mexecc[k - 1], 10).f(e[0], 15, 3)
                                .f(e[1], 15, 3).f(e[2], 15, 3).str());
  }
}

void UWRMAS(int nnp, int nel, const std::int32_t* mnpex, const std::int32_t* melex,
            const double* tnmass, const double* adma, int mxadpr, std::int32_t* iorder,
            const double* x_elmass, int lpuqaf, int& ierr) {
  ierr = 0;
  // 1. Node masses.
  if (!element_data_writer_rank(nnp, NBELOW(0, mnpex, nnp), mnpex, iorder, lpuqaf))
    return element_data_writer_failure(lpuqaf, "UWRMAS", ierr);
  bool first = true;
  for (int p = 0; p < nnp; ++p) {
    const int k = iorder[p];
    const double* m = tnmass + 6 * std::size_t(k - 1);
    if (m[0] + m[1] + m[2] + m[3] + m[4] + m[5] <= 1e-10) continue;
    if (first) {
      element_data_writer_heading(lpuqaf, "            Node ID                             M A S S                ");
      first = false;
    }
    const bool one = LRELEQ(m[0] + m[1] + m[2], 3.0 * m[0], 1e-9) != 0 &&
                     m[3] + m[4] + m[5] < 1e-9;
    Edit line(" NODEMASS ");
    line.i(mnpex[k - 1], 10);
    if (one) {
      unit_write_line(lpuqaf, line.x(10).e(m[0], 15, 5).str());
      continue;
    }
    unit_write_line(lpuqaf, line.e(m[0], 15, 5).e(m[1], 15, 5).e(m[2], 15, 5).str());
    unit_write_line(lpuqaf, Edit().x(30).e(m[3], 15, 5).e(m[4], 15, 5).e(m[5], 15, 5).str());
  }
  // 2. and 3. Added beam masses and extra element masses.
  if (!element_data_writer_rank(nel, NBELOW(0, melex, nel), melex, iorder, lpuqaf))
    return element_data_writer_failure(lpuqaf, "UWRMAS", ierr);
  first = true;
  for (int p = 0; p < nel; ++p) {
    const int k = iorder[p];
    const double* a = adma + std::size_t(mxadpr) * std::size_t(k - 1);
    if (a[0] + a[1] + a[2] <= 1e-10) continue;
    if (first) {
      element_data_writer_heading(lpuqaf, "             Add Mass_X     Add Mass_Y     Add Mass_Z      Elem_ID    ");
      first = false;
    }
    unit_write_line(lpuqaf, Edit(" AddmBeam ").e(a[0], 15, 5).e(a[1], 15, 5).e(a[2], 15, 5)
                                .i(melex[k - 1], 10).str());
  }
  first = true;
  for (int p = 0; p < nel; ++p) {
    const int k = iorder[p];
    if (x_elmass[k - 1] <= 1e-10) continue;
    if (first) {
      element_data_writer_heading(lpuqaf, "              XtraMass        ListTyp    Elem_ID    ");
      first = false;
    }
    unit_write_line(lpuqaf, Edit(" X_ElMass ").e(x_elmass[k - 1], 15, 5).a("       Elem  ")
                                .i(melex[k - 1], 10).str());
  }
}

void UWR_ElmTr(int nel, const std::int32_t* melex, const std::int32_t*,
               const std::int32_t* meltrans, const std::int32_t* mnpex, int lpuqaf, int& ierr) {
  ierr = 0;
  int last_kind = 0;  // 1 MainBeam, 2 LocNode/GlobNode
  for (int e = 0; e < nel; ++e) {
    const std::int32_t t = meltrans[e];
    if (t == 0) continue;
    const int kind = t < -1000000 ? 1 : 2;
    if (kind != last_kind) {
      element_data_writer_heading(lpuqaf, kind == 1
                                              ? "            Type      MstElm  ListType   SpriElm"
                                              : "            Type      Node    ListType        ID ");
      last_kind = kind;
    }
    if (kind == 1) {
      const int main = -1000000 - t;
      unit_write_line(lpuqaf, Edit(" ElmTrans   MainBeam").i(melex[main - 1], 9).a("  ZeroSpri")
                                  .i(melex[e], 9).str());
    } else if (t < 0) {
      unit_write_line(lpuqaf, Edit(" ElmTrans   LocNode ").i(-t, 9).a("  Elem    ")
                                  .i(melex[e], 9).str());
    } else {
      unit_write_line(lpuqaf, Edit(" ElmTrans   GlobNode").i(mnpex[t - 1], 9).a("  Elem    ")
                                  .i(melex[e], 9).str());
    }
  }
}

}  // namespace zanto
