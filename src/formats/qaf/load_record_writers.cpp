// Load records of the structural file format (NODELOAD, BEAMLOAD, surface
// and gravity loads) and of the MERLA format (BNLOAD, BELOAD1), written for
// the model writer and the load files that the analysis produces.
#include "formats/qaf/load_record_writers.h"

#include <cmath>
#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "data/pointer_lists.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

void load_record_writers_failure(int lpu, std::string_view routine = "UWRNLO") {
  write_error_in(lpu, routine, {.indent = 2, .empty_line_before = true});
}

// The internal load case of sort rank k; the two "#" lines when there is
// none (a case skipped, no failure).
int load_record_writers_case(const std::int32_t* mexloa, int nldcs, int k, int lpu) {
  const int c = IRANKP(mexloa, nldcs, k);
  if (c < 1 && lpu >= 1) {
    unit_write_line(lpu, "# Illegal Load case no:" + edit_i(c, 6));
    unit_write_line(lpu, "# Skipping case no    :" + edit_i(k, 6));
  }
  return c;
}

void load_record_writers_heading(int lpu, std::string_view titles) {
  unit_write_line(lpu, "'");
  unit_write_line(lpu, "'" + std::string(titles));
}

// Eight-character name field and four values in the MERLA record form.
void load_record_writers_merla(int lpu, std::string_view name, double a, double b, double c,
                               double d) {
  unit_write_line(lpu, Edit().a(name, 8).e0(a, 16, 8).e0(b, 16, 8).e0(c, 16, 8).e0(d, 16, 8)
                           .str());
}

}  // namespace

void UWRNLO(int nnp, int nldcs, const std::int32_t* mnpex, const std::int32_t* mexloa,
            const double* conloa, std::int32_t* iorder, int lpu, int& ierr) {
  ierr = 0;
  // Nodes by external number, negative numbers after the positive ones.
  for (int i = 0; i < nnp; ++i) iorder[i] = 0;
  int st = 0;
  RNKPOS(nnp, NBELOW(0, mnpex, nnp), mnpex, iorder, lpu, st);
  bool complete = st == 0;
  for (int i = 0; complete && i < nnp; ++i) complete = iorder[i] >= 1 && iorder[i] <= nnp;
  if (!complete) {
    // A zero or repeated node number leaves a position without a node.
    load_record_writers_failure(lpu);
    ierr = -1;
    return;
  }

  unit_write_line(lpu, "'");
  unit_write_line(lpu, "'            Load Case  Node ID        L O A D   I N T E N S I T Y ");
  for (int k = 1; k <= nldcs; ++k) {
    const int c = load_record_writers_case(mexloa, nldcs, k, lpu);
    if (c < 1) continue;
    const double* block = conloa + 6 * std::size_t(nnp) * std::size_t(c - 1);
    for (int p = 0; p < nnp; ++p) {
      const int node = iorder[p];
      const double* v = block + 6 * std::size_t(node - 1);
      const double f = std::abs(v[0]) + std::abs(v[1]) + std::abs(v[2]);
      const double m = std::abs(v[3]) + std::abs(v[4]) + std::abs(v[5]);
      if (f + m < 1e-20) continue;
      Edit line;
      line.a(" NODELOAD ").i(mexloa[c - 1], 10).i(mnpex[node - 1], 10);
      for (int j = 0; j < 3; ++j) line.e(v[j], 15, 5);
      unit_write_line(lpu, line.str());
      if (m <= 1e-20) continue;
      Edit cont;
      cont.x(30);
      for (int j = 3; j < 6; ++j) cont.e(v[j], 15, 5);
      unit_write_line(lpu, cont.str());
    }
  }
}

void UWRBLO(int nel, int nldcs, const std::int32_t* melex, const std::int32_t* mexloa,
            const std::int32_t* meltyp, const double* disloa, std::int32_t* iorder, int lpu,
            int& ierr) {
  ierr = 0;
  int n = nel;
  const int zero = IPOSIN(0, melex, nel);
  if (zero > 0) n = zero - 1;
  for (int i = 0; i < nel; ++i) iorder[i] = 0;
  int st = 0;
  if (n > 0) RNKPOS(n, NBELOW(0, melex, n), melex, iorder, lpu, st);
  bool complete = st == 0;
  for (int i = 0; complete && i < n; ++i) complete = iorder[i] >= 1 && iorder[i] <= n;
  if (!complete) {
    load_record_writers_failure(lpu, "UWRBLO");
    ierr = -1;
    return;
  }
  load_record_writers_heading(lpu, "            Load Case  Elem ID        L O A D   I N T E N S I T Y ");
  for (int k = 1; k <= nldcs; ++k) {
    const int c = load_record_writers_case(mexloa, nldcs, k, lpu);
    if (c < 1) continue;
    const double* block = disloa + 6 * std::size_t(nel) * std::size_t(c - 1);
    for (int p = 0; p < n; ++p) {
      const int e = iorder[p];
      if (meltyp[e - 1] != 15) continue;
      const double* v = block + 6 * std::size_t(e - 1);
      double sum = 0.0;
      for (int j = 0; j < 6; ++j) sum += std::abs(v[j]);
      if (sum < 1e-20) continue;
      bool uniform = true;
      for (int j = 0; j < 3; ++j) uniform = uniform && RELEQU(v[j], v[j + 3], 0.001) == 1;
      Edit line;
      line.a(" BEAMLOAD ").i(mexloa[c - 1], 10).i(melex[e - 1], 10);
      for (int j = 0; j < 3; ++j) line.e(v[j], 15, 5);
      unit_write_line(lpu, line.str());
      if (uniform) continue;
      Edit cont;
      cont.x(30);
      for (int j = 3; j < 6; ++j) cont.e(v[j], 15, 5);
      unit_write_line(lpu, cont.str());
    }
  }
}

void UWRLOA(int nnp, int nel, int nldcs, const std::int32_t* mnpex, const std::int32_t* melex,
            const std::int32_t* mexloa, const std::int32_t* meltyp, const double* conloa,
            const double* disloa, const double* surloa, const double* volmlo,
            const std::int32_t* mlotyp, std::int32_t* iorder, int lpuqaf, int& ierr) {
  ierr = 0;
  int st = 0;
  UWRNLO(nnp, nldcs, mnpex, mexloa, conloa, iorder, lpuqaf, st);
  if (st == 0) UWRBLO(nel, nldcs, melex, mexloa, meltyp, disloa, iorder, lpuqaf, st);
  if (st != 0) {
    load_record_writers_failure(lpuqaf, "UWRLOA");
    ierr = -1;
    return;
  }
  // Surface loads, in the element order that UWRBLO left.
  int n = nel;
  const int zero = IPOSIN(0, melex, nel);
  if (zero > 0) n = zero - 1;
  load_record_writers_heading(
      lpuqaf, "            Load Case  Elem ID    Press1      Press2      Press3      Press4");
  bool shelpres = false;
  for (int k = 1; k <= nldcs; ++k) {
    const int c = load_record_writers_case(mexloa, nldcs, k, lpuqaf);
    if (c < 1) continue;
    const double* block = surloa + 6 * std::size_t(nel) * std::size_t(c - 1);
    for (int p = 0; p < n; ++p) {
      const int e = iorder[p];
      const double* v = block + 6 * std::size_t(e - 1);
      if (std::abs(v[0]) + std::abs(v[1]) + std::abs(v[2]) + std::abs(v[3]) < 1e-20) continue;
      const std::int32_t lc = mexloa[c - 1], id = melex[e - 1];
      switch (mlotyp[std::size_t(nel) * std::size_t(c - 1) + std::size_t(e - 1)]) {
        case 0:
          unit_write_line(lpuqaf, Edit(" ShelLoad ").i(lc, 10).e(v[0], 12, 4).e(v[1], 12, 4)
                                      .e(v[2], 12, 4).a(" Elem ").i(id, 10).str());
          break;
        case 1:
          unit_write_line(lpuqaf, Edit(" PRESSURE ").i(lc, 10).i(id, 10).e(v[0], 12, 4)
                                      .e(v[1], 12, 4).e(v[2], 12, 4).e(v[3], 12, 4).str());
          break;
        case 2:
          if (!shelpres) {
            load_record_writers_heading(
                lpuqaf, "            Load Case   Type      Press     ListTyp     Elem ... ");
            shelpres = true;
          }
          unit_write_line(lpuqaf, Edit(" ShelPres ").i(lc, 10).a("     Cons ")
                                      .e((v[0] + v[1] + v[2] + v[3]) / 4.0, 12, 4)
                                      .a("    Elem ").i(id, 10).str());
          break;
        default:
          break;
      }
    }
  }
  // Gravity.
  load_record_writers_heading(lpuqaf, "            Load Case   Acc_X       Acc_Y       Acc_Z          ");
  for (int k = 1; k <= nldcs; ++k) {
    const int c = load_record_writers_case(mexloa, nldcs, k, lpuqaf);
    if (c < 1) continue;
    const double* a = volmlo + 3 * std::size_t(c - 1);
    if (std::abs(a[0]) + std::abs(a[1]) + std::abs(a[2]) < 1e-20) continue;
    unit_write_line(lpuqaf, Edit(" GRAVITY  ").i(mexloa[c - 1], 10).e(a[0], 12, 4)
                                .e(a[1], 12, 4).e(a[2], 12, 4).str());
  }
}

void MRLWBL(const double* elmloa, const std::int32_t* lcids, int nel, int nlc, int lpu) {
  for (int c = 0; c < nlc; ++c) {
    for (int e = 1; e <= nel; ++e) {
      const double* v = elmloa + 6 * (std::size_t(nel) * std::size_t(c) + std::size_t(e - 1));
      double sq = 0.0;
      for (int j = 0; j < 6; ++j) sq += v[j] * v[j];
      if (sq < 1e-30) continue;
      load_record_writers_merla(lpu, "BELOAD1 ", lcids[c], 0, 0, 0);
      load_record_writers_merla(lpu, "        ", e, 0, 0, 6);
      load_record_writers_merla(lpu, "        ", 0, v[0], v[1], v[2]);
      load_record_writers_merla(lpu, "        ", v[3], v[4], v[5], 0);
    }
  }
}

void MRLWNL(const double* nodloa, const std::int32_t* lcids, const std::int32_t* nodlst, int nnp,
            int nlc, int lpu) {
  for (int c = 0; c < nlc; ++c) {
    for (int j = 1; j <= nnp; ++j) {
      const double* v = nodloa + 6 * (std::size_t(nnp) * std::size_t(c) + std::size_t(j - 1));
      double sq = 0.0;
      for (int k = 0; k < 6; ++k) sq += v[k] * v[k];
      if (sq < 1e-30) continue;
      load_record_writers_merla(lpu, "BNLOAD  ", lcids[c], 1, 0, 0);
      load_record_writers_merla(lpu, "        ", IPOSIN(j, nodlst, nnp), 6, v[0], v[1]);
      load_record_writers_merla(lpu, "        ", v[2], v[3], v[4], v[5]);
    }
  }
}

}  // namespace zanto
