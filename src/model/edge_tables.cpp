// Edge tables of the three- and four-node elements (see edge_tables.h).
#include "model/edge_tables.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/error_reporter.h"
#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "model/node_selections.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {


// Releases an earlier table of this name, if there is one, without clearing
// it.
void edge_tables_release(std::int32_t* iwa, std::string_view name, int lpu, std::int32_t& st) {
  // The lookups report into a status of their own, so a table that does not exist yet leaves the
  // caller's st alone.
  std::int32_t probe = 0;
  if (ArStat(iwa, name, lpu, probe) == 3 && ARSIZE(iwa, name, lpu, probe) > 0)
    ARFREE(iwa, name, "NOCLEAN", lpu, st);
}

}  // namespace

// Edge k runs from node k of the element to the next one, and the last edge closes back to the
// first node. For a four-node element starting at entry 5, edge 4 takes mnpc[7] and mnpc[4].
void EDGEND(int iel, int k, const std::int32_t* mnpc, const std::int32_t* mpmnpc, int& na,
            int& nb) {
  const int first = mpmnpc[iel - 1], n = NENTRY(iel, mpmnpc);
  na = mnpc[first + k - 2];
  nb = mnpc[first + (k == n ? 0 : k) - 1];
}

int EDGMAT(int na, int nb, const std::int32_t* lines, int nlin) {
  return EDGPOS(na, nb, lines, nlin);
}

// Numbers the lines in the order in which they are first met. A first triangle with nodes 1, 2, 3
// yields the lines (1,2), (2,3) and (3,1), and mpmedc starts 1, 4. The caller must provide room in
// lines for two nodes per element edge.
void EDGNOD(int nel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, int& nlin,
            std::int32_t* medc, std::int32_t* mpmedc, std::int32_t* lines, int, int&) {
  nlin = 0;
  mpmedc[0] = 1;
  for (int e = 1; e <= nel; ++e) {
    // Starts each element with an empty range, so one that has neither three nor four nodes still
    // gets a valid pointer and simply owns no edges.
    mpmedc[e] = mpmedc[e - 1];
    const int n = NENTRY(e, mpmnpc);
    if (n != 3 && n != 4) continue;
    for (int k = 1; k <= n; ++k) {
      int na = 0, nb = 0;
      EDGEND(e, k, mnpc, mpmnpc, na, nb);
      int line = EDGMAT(na, nb, lines, nlin);
      // Zero means that the pair is not listed yet; it is then appended and numbered.
      if (line == 0) {
        lines[2 * nlin] = na;
        lines[2 * nlin + 1] = nb;
        line = ++nlin;
      }
      // The 1-based start plus the 1-based edge number, less 2, gives the 0-based place.
      medc[mpmedc[e - 1] + k - 2] = line;
      ++mpmedc[e];
    }
  }
}

// Counts the entries of medc per line and returns the highest count, the row length that MKELLI
// needs. The sign of an entry is ignored. A line without elements turns the result into 0, but
// only when lpu is not negative.
int GtMxElLi(const std::int32_t* medc, const std::int32_t* mpmedc, int nel, int nlin,
             std::int32_t* cnt, int lpu) {
  std::fill(cnt, cnt + std::max(nlin, 0), 0);
  for (int r = 1; r < mpmedc[nel]; ++r) ++cnt[std::abs(medc[r - 1]) - 1];
  int most = 0;
  bool empty = false;
  for (int l = 1; l <= nlin; ++l) {
    most = std::max(most, static_cast<int>(cnt[l - 1]));
    if (cnt[l - 1] == 0 && lpu >= 0) {
      unit_write_line(lpu, "   No elements connected to node: " + edit_i(l, 10));
      empty = true;
    }
  }
  return empty ? 0 : most;
}

void MKELLI(const std::int32_t* medc, const std::int32_t* mpmedc, int nel, int nlin, int mxelli,
            std::int32_t* mneled, std::int32_t* meled, int lpu, int& ierr) {
  std::fill(mneled, mneled + std::max(nlin, 0), 0);
  std::fill(meled, meled + std::max(nlin, 0) * static_cast<std::ptrdiff_t>(std::max(mxelli, 0)),
            0);
  for (int e = 1; e <= nel; ++e)
    for (int r = mpmedc[e - 1]; r < mpmedc[e]; ++r) {
      const int l = std::abs(medc[r - 1]);
      // mneled is both the count and the next free place in the row of line l. The row must not
      // run into the next line's, so a full one ends the routine. With mxelli = 0 the very first
      // entry fails here.
      if (mneled[l - 1] >= mxelli) {
        write_error_in(lpu, "MKELLI");
        ierr = -1;
        return;
      }
      meled[static_cast<std::ptrdiff_t>(l - 1) * mxelli + mneled[l - 1]] = e;
      ++mneled[l - 1];
    }
}

// Works in two rounds, since the sizes are known only step by step: EDGNOD yields the number of
// lines, which sizes MLINP, and GtMxElLi then yields the row length for MELED. MSCRA serves as
// scratch in both rounds. Each failure lowers ierr by 1 instead of setting it.
void Edge_MkEdgeTab(std::int32_t* iwa, double*, int lpu, int& ierr) {
  const auto fail = [&] {
    unit_write_line(lpu, " * ERROR   IN ROUTINE Edge_MkEdgeTab *");
    ierr -= 1;
  };
  std::int32_t st = 0;
  std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, st);
  if (mstru == nullptr) return fail();
  int pst = 0;
  const int nel = GTSTRU(mstru, "NEL", lpu, pst);
  const int nwmnpc = GTSTRU(mstru, "NWMNPC", lpu, pst);
  if (pst != 0 || nel < 0) return fail();
  // Tables from an earlier call are released first, so that the names can be booked again with new
  // sizes.
  for (std::string_view name : {"MPMEDC", "MEDC", "MLINP", "MNELED", "MELED"})
    edge_tables_release(iwa, name, lpu, st);
  std::int32_t at = 0;
  ARBOOK(iwa, "MPMEDC", at, nel + 1, "SCRA", "IN", lpu, st);
  // A word per node entry: NWMNPC, or the entries the node lists hold if
  // they hold more.
  const std::int32_t* mpmnpc = int_array_at(iwa, "MPMNPC", lpu, st);
  if (mpmnpc == nullptr) return fail();
  // The last pointer less 1 is the number of entries in the node lists. The lower bound of 1
  // avoids an empty booking.
  const int entries = std::max({nwmnpc, mpmnpc[nel] - 1, 1});
  ARBOOK(iwa, "MEDC", at, entries, "SCRA", "IN", lpu, st);
  // Room for the worst case: four edges per element, none shared, with two nodes each.
  ARBOOK(iwa, "MSCRA", at, std::max(8 * nel, 1), "SCRA", "IN", lpu, st);
  if (st != 0) return fail();
  int nlin = 0, est = 0;
  EDGNOD(nel, int_array_at(iwa, "MNPC", lpu, st), int_array_at(iwa, "MPMNPC", lpu, st), nlin,
         int_array_at(iwa, "MEDC", lpu, st), int_array_at(iwa, "MPMEDC", lpu, st),
         int_array_at(iwa, "MSCRA", lpu, st), lpu, est);
  if (st != 0 || est != 0) return fail();
  ARBOOK(iwa, "MLINP", at, std::max(2 * nlin, 1), "SCRA", "IN", lpu, st);
  if (st != 0) return fail();
  {
    const std::int32_t* pairs = int_array_at(iwa, "MSCRA", lpu, st);
    std::int32_t* mlinp = int_array_at(iwa, "MLINP", lpu, st);
    if (st != 0) return fail();
    // The node pairs must be copied out before MSCRA is released and booked again as the counter
    // per line.
    std::copy(pairs, pairs + 2 * nlin, mlinp);
  }
  ARFREE(iwa, "MSCRA", "CLEAN", lpu, st);
  ARBOOK(iwa, "MSCRA", at, std::max(nlin, 1), "SCRA", "IN", lpu, st);
  if (st != 0) return fail();
  const int mxelli = GtMxElLi(int_array_at(iwa, "MEDC", lpu, st),
                              int_array_at(iwa, "MPMEDC", lpu, st), nel, nlin,
                              int_array_at(iwa, "MSCRA", lpu, st), lpu);
  ARFREE(iwa, "MSCRA", "CLEAN", lpu, st);
  ARBOOK(iwa, "MELED", at, std::max(mxelli * nlin, 1), "SCRA", "IN", lpu, st);
  ARBOOK(iwa, "MNELED", at, std::max(nlin, 1), "SCRA", "IN", lpu, st);
  if (st != 0) return fail();
  MKELLI(int_array_at(iwa, "MEDC", lpu, st), int_array_at(iwa, "MPMEDC", lpu, st), nel, nlin,
         mxelli, int_array_at(iwa, "MNELED", lpu, st), int_array_at(iwa, "MELED", lpu, st), lpu,
         est);
  if (st != 0 || est != 0) return fail();
  // Looked up again by name after the bookings and releases, as the other arrays are at each use.
  // The two counts are stored last, so a build that failed earlier does not change them.
  mstru = int_array_at(iwa, "MSTRU", lpu, st);
  if (mstru == nullptr) return fail();
  PTSTRU(mstru, "NLIN", nlin, lpu, pst);
  PTSTRU(mstru, "MXELLI", mxelli, lpu, pst);
  if (pst != 0) return fail();
}

}  // namespace zanto
