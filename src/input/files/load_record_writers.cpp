// NODELOAD records of the structural file format, written for the load files
// that the analysis produces (pressure loads, load searches, mode forces).
#include "input/files/load_record_writers.h"

#include <cmath>
#include <string>

#include "base/error_reporter.h"
#include "data/pointer_lists.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

void write_failure(int lpu) {
  write_error_in(lpu, "UWRNLO", {.indent = 2, .empty_line_before = true});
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
    write_failure(lpu);
    ierr = -1;
    return;
  }

  unit_write_line(lpu, "'");
  unit_write_line(lpu, "'            Load Case  Node ID        L O A D   I N T E N S I T Y ");
  for (int k = 1; k <= nldcs; ++k) {
    const int c = IRANKP(mexloa, nldcs, k);
    if (c < 1) {
      if (lpu >= 1) {
        unit_write_line(lpu, "# Illegal Load case no:" + edit_i(c, 6));
        unit_write_line(lpu, "# Skipping case no    :" + edit_i(k, 6));
      }
      continue;
    }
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

}  // namespace zanto
