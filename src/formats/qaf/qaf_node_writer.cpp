// NODE records and the pre-write passes of the model writer (see
// qaf_node_writer.h).
#include "formats/qaf/qaf_node_writer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "data/model_array_access.h"
#include "data/pointer_lists.h"
#include "input/identifier_lists.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

void qaf_node_writer_failure(int lpu, std::string_view routine) {
  write_error_in(lpu, routine, {.indent = 2, .empty_line_before = true});
}

}  // namespace

void UWRNOD(int nnp, const std::int32_t* mnpex, const double* tcoord, const std::int32_t* nboun,
            std::int32_t* iorder, int lpuqaf, int& ierr) {
  ierr = 0;
  // The decimals follow the largest coordinate so that large models keep
  // the field width.
  double largest = 0.0;
  for (std::size_t k = 0; k < 3 * std::size_t(std::max(nnp, 0)); ++k)
    largest = std::max(largest, std::fabs(tcoord[k]));
  const int decimals = largest < 1e7 ? 5 : largest < 1e8 ? 4 : 3;

  for (int i = 0; i < nnp; ++i) iorder[i] = 0;
  int st = 0;
  if (nnp > 0) RNKPOS(nnp, 0, mnpex, iorder, lpuqaf, st);
  if (st != 0) {
    qaf_node_writer_failure(lpuqaf, "UWRNOD");
    ierr = -1;
    return;
  }
  unit_write_line(lpuqaf, "'");
  unit_write_line(lpuqaf, "'            Node ID            X              Y              Z    "
                          "Boundary code");
  for (int p = 0; p < nnp; ++p) {
    const int node = iorder[p];
    if (node < 1 || node > nnp) {
      qaf_node_writer_failure(lpuqaf, "UWRNOD");
      ierr = -1;
      return;
    }
    int codes[6];
    int sum = 0;
    for (int j = 0; j < 6; ++j) {
      const int c = nboun[6 * std::size_t(node - 1) + j];
      codes[j] = (c == 4 || c == 5) ? 0 : c;
      sum += codes[j];
    }
    if (sum == 54) continue;
    Edit line(" NODE     ");
    line.i(mnpex[node - 1], 10);
    for (int j = 0; j < 3; ++j) line.f(tcoord[3 * std::size_t(node - 1) + j], 15, decimals);
    if (sum != 0) {
      line.x(2);
      for (int c : codes) line.i(c, 2);
    }
    unit_write_line(lpuqaf, line.str());
  }
}

void CHK_Doubly_Def(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  struct List {
    std::string_view ids, count, label;
  };
  static constexpr List kLists[] = {
      {"MNPEX", "NNP", "Nodes   "},     {"MELEX", "NEL", "Elements"},
      {"MEXMAT", "NMA", "Material"},    {"MEXGEO", "NGE", "Geometry"},
      {"MEXECC", "NECC", "Eccentr."},   {"MEXLOC", "NLC", "Unitvec "},
      {"MEXTRA", "NTRANS", "NodTrans"},
  };
  ModelArrays m(iwa, rwa, lpu);
  for (const List& l : kLists) {
    std::int32_t* ids = m.I(l.ids);
    if (ids == nullptr) {
      qaf_node_writer_failure(lpu, "CHK_Doubly_Def");
      --ierr;
      return;
    }
    int n = m.get(l.count);
    if (n > 0) {
      const int zero = IPOSIN(0, ids, n);
      if (zero > 0) n = zero - 1;
    }
    int st = 0;
    NUMOCC(ids, n, 1, lpu, st);
    if (st != 0) {
      qaf_node_writer_failure(lpu, "CHK_Doubly_Def");
      unit_write_line(lpu, "");
      unit_write_line(lpu, "");
      unit_write_line(lpu, "   Conflict during genreration of IDs for: " + std::string(l.label));
      --ierr;
      return;
    }
  }
}

void ECCCLR(const double* ecc, int nwecc, int necc, std::int32_t* melecc, int nwmnpc) {
  for (int k = 1; k <= necc; ++k) {
    const double* e = ecc + std::size_t(nwecc) * std::size_t(k - 1);
    if (std::fabs(e[0]) + std::fabs(e[1]) + std::fabs(e[2]) >= 1e-10) continue;
    for (int w = 0; w < nwmnpc; ++w)
      if (melecc[w] == k) melecc[w] = 0;
  }
}

}  // namespace zanto
