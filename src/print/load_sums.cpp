/*
 * Computes and prints, per load case, the load that goes straight into supports and the resultant
 * and centre of nodal loads, beam loads and both together. Pri_LoadSum first accumulates every
 * case into local arrays, then prints four tables from them, so a change of print order cannot
 * disturb the sums. In res and cen the first nc triples belong to nodal loads and the next nc to
 * beams. The combined table feeds those two halves back through LoadRes_Sum as if they were two
 * loaded points.
 */
#include "print/load_sums.h"

#include <cmath>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "model/element_geometry.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "print/input_print_context.h"

namespace zanto {

namespace {

constexpr int kEccWords = 9;

// The ends of beam e moved by their eccentricities (as COOELM places them)
// and its load resultant L (q1 + q2) / 2; false when the ends cannot be
// formed (COOELM has then reported).
bool beam_load(int e, const double* q, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
               const double* tcoord, const double* ecc, const std::int32_t* melecc,
               double* ends, double* r, int lpu) {
  int st = 0;
  COOELM(e, ends, mnpc, mpmnpc, melecc, tcoord, ecc, kEccWords, 2, lpu, st);
  if (st != 0) return false;
  const double len = DIST2P(ends, ends + 3);
  // The mean of the two end intensities times the length: a 4 long beam with 10 at one end and 20
  // at the other gives 60. The ends must already be moved, since the eccentricities change the
  // length.
  for (int k = 0; k < 3; ++k) r[k] = len * (q[k] + q[k + 3]) / 2.0;
  return true;
}

void sum_header(const PrintLines& out, std::string_view title) {
  out.blank(3);
  out(std::string("  --------     G L O B A L   L O A D   S U M :") + std::string(title));
  out.blank();
  out("     LDCS        X-for      Y-for      Z-for        COGx       COGy       COGz     ");
  out(std::string(47, ' ') + "(Based on Z_Force Component only)");
}

void sum_row(const PrintLines& out, int id, const double* r, const double* centre) {
  Edit e;
  e.x(1).i(id, 8).x(4).e(r[0], 11, 3).e(r[1], 11, 3).e(r[2], 11, 3);
  const double fz = std::fabs(r[2]);
  // The centre is weighted by Fz alone, so it is printed only when Fz outweighs ten times the
  // horizontal parts. A resultant of (1, 2, -40) passes because 40 > 30; (1, 2, -25) leaves the
  // three columns empty.
  if (fz > 1.0e-6 && fz > 10.0 * (std::fabs(r[0]) + std::fabs(r[1])))
    e.f(centre[0], 11, 3).f(centre[1], 11, 3).f(centre[2], 11, 3);
  out(e);
}

}  // namespace

void GRDLOA(int, const std::int32_t* nboun, std::int32_t& mark, const double* loads,
            double* ground, int) {
  bool added = false;
  for (int k = 0; k < 6; ++k) {
    if (nboun[k] == 1 && std::fabs(loads[k]) > 1.0e-6) {
      ground[k] += loads[k];
      added = true;
    }
  }
  // The mark is set but not cleared here, so the caller has to zero it before the first call, and
  // marks from several load cases add up.
  if (added) mark = 1;
}

void LoadRes_Sum(int n, const double* loads, const double* coords, double* centre,
                 double* resultant, int, int&) {
  double r[3] = {0, 0, 0}, m[3] = {0, 0, 0};
  for (int p = 0; p < n; ++p) {
    for (int k = 0; k < 3; ++k) r[k] += loads[6 * p + k];
    // The weight is Fz (load value 3 of 6) for all three coordinates; the moments in values 4 to 6
    // take no part.
    for (int k = 0; k < 3; ++k) m[k] += coords[3 * p + k] * loads[6 * p + 2];
  }
  for (int k = 0; k < 3; ++k) {
    resultant[k] = r[k];
    // Fz keeps its sign. Loads of -10 at x = 0 and -30 at x = 4 give -120 / -40 = 3, while +10 and
    // -30 at the same places give -120 / -20 = 6, outside the loaded points.
    centre[k] = std::fabs(r[2]) >= 1.0e-30 ? m[k] / r[2] : 0.0;
  }
}

void LoadRes_Beam(int nel, int, const double* eloads, const std::int32_t* meltyp,
                  const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
                  const double* ecc, const std::int32_t* melecc, double* centre,
                  double* resultant, int lpu, int&) {
  double r[3] = {0, 0, 0}, m[3] = {0, 0, 0};
  for (int e = 1; e <= nel; ++e) {
    if (meltyp[e - 1] != 15) continue;
    double ends[6], re[3];
    if (!beam_load(e, eloads + 6 * (e - 1), mnpc, mpmnpc, tcoord, ecc, melecc, ends, re, lpu)) {
      MSGSTO(lpu, 0, "", "Store");
      // A beam whose ends cannot be formed adds nothing to either sum, and the loop goes on with
      // the next one.
      continue;
    }
    for (int k = 0; k < 3; ++k) {
      r[k] += re[k];
      m[k] += (ends[k] + ends[k + 3]) / 2.0 * re[2];
    }
  }
  for (int k = 0; k < 3; ++k) {
    resultant[k] = r[k];
    centre[k] = std::fabs(r[2]) >= 1.0e-30 ? m[k] / r[2] : 0.0;
  }
}

void Pri_LoadSum(int nel, int nnp, const std::int32_t* meltyp, const std::int32_t*,
                 const std::int32_t*, const double*, const std::int32_t*, const std::int32_t*,
                 const double*, const std::int32_t* melecc, const std::int32_t*,
                 const double* ecc, int, const double* cloadi, const double* dloadi,
                 const double*, int nldcsuse, int, const std::int32_t* mnpc, int,
                 const double* tcoord, const std::int32_t* nboun, const std::int32_t* mnpex,
                 std::int32_t* mscra, const std::int32_t* mpmnpc, const std::int32_t* mexloa,
                 int lpu, int& ierr) {
  const PrintLines out{lpu};
  // Tested before the buffers are sized and before mscra is written, so a refused call leaves the
  // marks as they were.
  if (nldcsuse > kLoadSumCases) {
    out.blank();
    out("  *** ERROR IN Pri_LoadSum ***");
    out(Edit("  *** Number of load cases exceeds buffer of: ").i(kLoadSumCases, 10));
    ierr = -1;
    return;
  }
  const int nc = nldcsuse > 0 ? nldcsuse : 0;
  std::vector<double> ground(6 * static_cast<std::size_t>(nc), 0.0);
  std::vector<double> nodal(3 * static_cast<std::size_t>(nc), 0.0);
  std::vector<double> beams(3 * static_cast<std::size_t>(nc), 0.0);
  std::vector<double> res(6 * static_cast<std::size_t>(nc), 0.0);
  std::vector<double> cen(6 * static_cast<std::size_t>(nc), 0.0);
  // Cleared once for the whole run, not per case: the node list printed later is the union over
  // all load cases.
  for (int j = 0; j < nnp; ++j) mscra[j] = 0;
  int st = 0;
  for (int c = 1; c <= nc; ++c) {
    // Block 0 is passed over. With 100 nodes, case 2 starts at real 6 * 100 * 2 = 1200; the cast
    // keeps the product out of int range limits.
    const double* cl = cloadi + 6 * static_cast<std::ptrdiff_t>(nnp) * c;
    const double* dl = dloadi + 6 * static_cast<std::ptrdiff_t>(nel) * c;
    for (int j = 1; j <= nnp; ++j) {
      GRDLOA(j, nboun + 6 * (j - 1), mscra[j - 1], cl + 6 * (j - 1), &ground[6 * (c - 1)], lpu);
      for (int k = 0; k < 3; ++k) nodal[3 * (c - 1) + k] += cl[6 * (j - 1) + k];
    }
    LoadRes_Sum(nnp, cl, tcoord, &cen[3 * (c - 1)], &res[3 * (c - 1)], lpu, st);
    for (int e = 1; e <= nel; ++e) {
      if (meltyp[e - 1] != 15) continue;
      double ends[6], re[3];
      // The same beams are evaluated again in LoadRes_Beam with the real lpu, which is where a
      // failure stores its message.
      if (!beam_load(e, dl + 6 * (e - 1), mnpc, mpmnpc, tcoord, ecc, melecc, ends, re, 0))
        continue;
      for (int k = 0; k < 3; ++k) beams[3 * (c - 1) + k] += re[k];
    }
    // Writes to the second half: with nc = 3, case 2 starts at index 3 * (3 + 2 - 1) = 12.
    LoadRes_Beam(nel, nnp, dl, meltyp, mnpc, mpmnpc, tcoord, ecc, melecc,
                 &cen[3 * (nc + c - 1)], &res[3 * (nc + c - 1)], lpu, st);
  }
  // Load cases by the rank of their external numbers.
  std::vector<int> order;
  // Holds internal case numbers in print order; the arrays above stay indexed by internal number,
  // and mexloa is applied when a row is written.
  for (int k = 1; k <= nc; ++k) {
    const int c = IRANKP(mexloa, nc, k);
    if (c >= 1) order.push_back(c);
  }

  double total = 0.0;
  // Magnitudes are summed so that opposite ground loads cannot cancel and hide the table.
  for (double g : ground) total += std::fabs(g);
  if (total > 1.0e-6) {
    out.blank(3);
    out("  --------     N O D A L   L O A D S   S E N T     T O    G R O U N D     -----");
    out.blank();
    out("     LDCS        X-for      Y-for      Z-for      X-Mom      Y-Mom      Z-Mom      ");
    out.blank();
    for (int c : order) {
      const double* g = &ground[6 * (c - 1)];
      double a = 0.0;
      for (int k = 0; k < 6; ++k) a += std::fabs(g[k]);
      if (a <= 1.0e-6) continue;
      Edit e;
      e.x(1).i(mexloa[c - 1], 8).x(4);
      for (int k = 0; k < 6; ++k) e.e(g[k], 11, 3);
      out(e);
    }
    out.blank();
    out("  Following Nodes have load to Ground Applied:");
    out.blank();
    std::vector<std::int32_t> marked;
    for (int j = 0; j < nnp; ++j)
      if (mscra[j] == 1) marked.push_back(mnpex[j]);
    print_number_rows(out, marked.data(), static_cast<int>(marked.size()), 8, 0, 10);
  }

  sum_header(out, "     N O D A L   L O A D S  -----");
  for (int c : order) sum_row(out, mexloa[c - 1], &nodal[3 * (c - 1)], &cen[3 * (c - 1)]);
  sum_header(out, "     E L E M E N T   L O A D S --");
  for (int c : order)
    sum_row(out, mexloa[c - 1], &beams[3 * (c - 1)], &cen[3 * (nc + c - 1)]);
  sum_header(out, "     B O T H        L O A D S  --");
  for (int c : order) {
    // The zeros fill the moment places, because LoadRes_Sum steps six values per point.
    double loads[12] = {0}, points[6], centre[3], r[3];
    for (int k = 0; k < 3; ++k) {
      loads[k] = res[3 * (c - 1) + k];
      loads[6 + k] = res[3 * (nc + c - 1) + k];
      points[k] = cen[3 * (c - 1) + k];
      points[3 + k] = cen[3 * (nc + c - 1) + k];
    }
    LoadRes_Sum(2, loads, points, centre, r, lpu, st);
    sum_row(out, mexloa[c - 1], r, centre);
  }
}

}  // namespace zanto
