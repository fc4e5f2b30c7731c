// NODE records of a QAF structure file (see qaf_nodes.h).
#include "formats/qaf/qaf_nodes.h"

#include <cmath>
#include <string>

#include "input/keyword_records.h"
#include "input/record_places.h"
#include "model/record_reports.h"
#include "numerics/dense_primitives.h"

namespace zanto {

namespace {

void node_error(int lpu, int& ierr) {
  write_line(lpu, "*** ERROR IN QAFNOD ***");
  write_line(lpu, "   Error during read of \"NODE\" input ");
  ierr = -1;
}

}  // namespace

void QAFNOD(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nnp,
            std::int32_t* mnpex, double* tcoord, std::int32_t* nboun, int irep, int lpu,
            int& ierr) {
  if (nnp > 0) {
    SETIVA(mnpex, nnp, 1, 0);
    SETIVA(nboun, 6 * nnp, 1, 0);
    SETRVA(tcoord, 3 * nnp, 1, 0.0);
  }
  const int slot = qaf_slot("NODE");
  if (slot < 1) {
    write_line(lpu, "*** ERROR IN QAFNOD ***");
    ierr = -1;
    return;
  }
  if (nnp < 1) return;
  KeywordRecords rec(slot, ifirst, ilast, rwa);
  int k = 0;
  // A refused node record ends with its line.
  const auto where = [&] {
    if (const std::string line = record_place_line(rec.pos(), 0); !line.empty())
      write_line(lpu, line);
  };
  while (k < nnp && rec.next()) {
    ++k;
    if (rec.n() < 1) {
      node_error(lpu, ierr);
      write_line(lpu, "   Too few parameters specified    ");
      where();
      return;
    }
    const std::int32_t id = rec.id(1);
    if (id < 1) {
      node_error(lpu, ierr);
      qaf_reason(lpu, "   Illegal external node number: ", id);
      where();
      return;
    }
    const double x[3] = {rec.r(2), rec.r(3), rec.r(4)};
    std::int32_t stored = id;
    const int t = qaf_find(id, mnpex, nnp);
    if (t > 0) {
      bool same = irep != 0;
      for (int c = 0; c < 3 && same; ++c)
        same = std::fabs(x[c] - tcoord[3 * (t - 1) + c]) <= 1.0e-10;
      if (!same) {
        node_error(lpu, ierr);
        qaf_reason(lpu, "   Doubly defined node                : ", id);
        where();
      return;
      }
      qaf_reason(lpu, "   *** WARNING **  Doubly defined node  :", id);
      stored = -k;
    }
    mnpex[k - 1] = stored;
    for (int c = 0; c < 3; ++c) tcoord[3 * (k - 1) + c] = x[c];
    for (int d = 1; d <= 6; ++d) nboun[6 * (k - 1) + d - 1] = rec.ir(4 + d);
    for (int d = 1; d <= 6; ++d) {
      const std::int32_t code = nboun[6 * (k - 1) + d - 1];
      if (code != 0 && code != 1) {
        node_error(lpu, ierr);
        qaf_reason(lpu, "   Illegal Boundary Condition for node: ", id);
        qaf_reason(lpu, "   Degree of Freedom                  : ", d);
        qaf_reason(lpu, "   Boundary Code                      : ", code);
        where();
      return;
      }
    }
  }
}

}  // namespace zanto
