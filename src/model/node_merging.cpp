// Node merging of generated models (see node_merging.h).
#include "model/node_merging.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "base/error_reporter.h"
#include "numerics/cell_grid.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

const char* const kNodeMergingRule = " ---------------------------------------";

// Grid cells per axis for n points: the nearest integer of ln n, at least 2.
int node_merging_cells_per_axis(int n) {
  return std::max(2, static_cast<int>(std::lround(std::log(static_cast<double>(n)))));
}

// True when points a and b (three coordinates each) lie within tol: first the
// cheap box test, then the distance.
bool node_merging_close(const double* a, const double* b, double tol) {
  const double dx = b[0] - a[0], dy = b[1] - a[1], dz = b[2] - a[2];
  if (std::fabs(dx) > tol || std::fabs(dy) > tol || std::fabs(dz) > tol) return false;
  return std::sqrt(dx * dx + dy * dy + dz * dz) <= tol;
}

void node_merging_fail(int lpu, std::string_view routine, int& ierr) {
  write_error_in(lpu, routine);
  ierr = -1;
}

template <class T>
void node_merging_compact(T* a, int nw, int n, const std::int32_t* map, int& nnew) {
  if (nw == 0) return;
  nnew = 0;
  for (int j = 1; j <= n; ++j) {
    if (map[j - 1] != 0) continue;
    ++nnew;
    if (nnew != j)
      std::copy(a + static_cast<std::ptrdiff_t>(j - 1) * nw,
                a + static_cast<std::ptrdiff_t>(j) * nw,
                a + static_cast<std::ptrdiff_t>(nnew - 1) * nw);
  }
  std::fill(a + static_cast<std::ptrdiff_t>(nnew) * nw, a + static_cast<std::ptrdiff_t>(n) * nw,
            T{});
}

}  // namespace

std::size_t mkskip_words(int i1, int i2, bool grid) {
  const std::size_t words = static_cast<std::size_t>(std::max(i2, 0));
  if (!grid || i2 < i1 || i1 < 1) return words;
  const int n = i2 - i1 + 1;
  const std::size_t nc = static_cast<std::size_t>(node_merging_cells_per_axis(n));
  return words + 2 * static_cast<std::size_t>(n) + 2 * nc * nc * nc + 1;
}

void MKSKIP(const double* x, int i1, int i2, double tol, std::span<std::int32_t> map, int lpu,
            int& ierr) {
  const bool grid = lpu < 0;
  const int unit = std::abs(lpu);
  if (i1 < 0 || i2 < i1 || !(tol > 0.0) || (i1 == 0 && i2 > 0) ||
      map.size() < mkskip_words(i1, i2, grid)) {
    node_merging_fail(unit, "MKSKIP", ierr);
    return;
  }
  if (i1 == 0 && i2 == 0) return;
  std::fill(map.begin() + (i1 - 1), map.begin() + i2, 0);
  if (!grid) {
    for (int i = i1; i <= i2; ++i) {
      const double* xi = x + 3 * static_cast<std::ptrdiff_t>(i - 1);
      for (int j = i + 1; j <= i2; ++j)
        if (map[static_cast<std::size_t>(j - 1)] == 0 &&
            node_merging_close(xi, x + 3 * static_cast<std::ptrdiff_t>(j - 1), tol))
          map[static_cast<std::size_t>(j - 1)] = i;
    }
    return;
  }
  // The grid search numbers the points of the range from 1; its map is
  // turned back into node numbers afterwards.
  const int n = i2 - i1 + 1;
  const int nc = node_merging_cells_per_axis(n);
  const int ncell = nc * nc * nc;
  std::int32_t* local = map.data() + (i1 - 1);
  std::int32_t* cell = map.data() + i2;
  std::int32_t* ptr = cell + n;
  std::int32_t* list = ptr + ncell + 1;
  std::int32_t* cnt = list + n;
  int st = 0;
  BBOXND(x + 3 * static_cast<std::ptrdiff_t>(i1 - 1), n, tol, local, cell, ptr, list, cnt, nc, nc,
         nc, ncell, unit, st);
  if (st != 0) {
    node_merging_fail(unit, "MKSKIP", ierr);
    return;
  }
  for (int j = 0; j < n; ++j)
    if (local[j] != 0) local[j] += i1 - 1;
}

void BBOXND(const double* x, int n, double tol, std::int32_t* map, std::int32_t* cell,
            std::int32_t* ptr, std::int32_t* list, std::int32_t* cnt, int nx, int ny, int nz,
            int ncell, int lpu, int& ierr) {
  if (n < 1 || nx < 1 || ny < 1 || nz < 1 || ncell != nx * ny * nz || !(tol > 0.0)) {
    node_merging_fail(lpu, "BBOXND", ierr);
    return;
  }
  double box[6] = {1.0e20, 1.0e20, 1.0e20, -1.0e20, -1.0e20, -1.0e20};
  for (int i = 0; i < n; ++i)
    for (int a = 0; a < 3; ++a) {
      box[a] = std::min(box[a], x[3 * i + a]);
      box[3 + a] = std::max(box[3 + a], x[3 * i + a]);
    }
  // Every side moves out by at least tol and by a thousandth of the largest
  // extent, and further where needed so that each cell is at least tol wide:
  // no point lies on a face of the grid, and two points within tol are never
  // more than one cell apart.
  const int per_axis[3] = {nx, ny, nz};
  const double largest = std::max({box[3] - box[0], box[4] - box[1], box[5] - box[2]});
  for (int a = 0; a < 3; ++a) {
    const double extent = box[3 + a] - box[a];
    const double margin =
        std::max({tol, 1.0e-3 * largest, 0.5 * (per_axis[a] * tol - extent)});
    box[a] -= margin;
    box[3 + a] += margin;
  }
  for (int i = 0; i < n; ++i) {
    map[i] = 0;
    SI_CellIdx(x + 3 * i, box, nx, ny, nz, cell[i]);
    if (cell[i] == 0) {  // not a number, or beyond any finite grid
      node_merging_fail(lpu, "BBOXND", ierr);
      return;
    }
  }
  SI_CellPtr(n, ncell, cell, ptr, list, cnt);
  std::int32_t around[27];
  for (int i = 1; i <= n; ++i) {
    int count = 0;
    SI_Neighb27(cell[i - 1], nx, ny, nz, count, around);
    const double* xi = x + 3 * (i - 1);
    for (int c = 0; c < count; ++c)
      for (int at = ptr[around[c] - 1]; at < ptr[around[c]]; ++at) {
        const int j = list[at - 1];
        if (j > i && map[j - 1] == 0 && node_merging_close(xi, x + 3 * (j - 1), tol))
          map[j - 1] = i;
      }
  }
}

void UPDNPC(std::int32_t* mnpc, const std::int32_t* mpmnpc, int nel, int nnp,
            const std::int32_t* map, std::int32_t* newnum, int lpu, int& ierr) {
  if (nel == 0) return;
  int next = 0;
  for (int j = 1; j <= nnp; ++j) {
    const int target = map[j - 1];
    if (target < 0 || target >= j) {
      node_merging_fail(lpu, "UPDNPC", ierr);
      return;
    }
    newnum[j - 1] = target == 0 ? ++next : newnum[target - 1];
  }
  const int last = mpmnpc[nel] - 1;
  for (int r = 0; r < last; ++r)
    if (mnpc[r] < 1 || mnpc[r] > nnp) {
      node_merging_fail(lpu, "UPDNPC", ierr);
      return;
    }
  for (int r = 0; r < last; ++r) mnpc[r] = newnum[mnpc[r] - 1];
}

void UPNORE(double* a, int nw, int n, const std::int32_t* map, int& nnew, int, int&) {
  node_merging_compact(a, nw, n, map, nnew);
}

void UPNOIN(std::int32_t* ia, int nw, int n, const std::int32_t* map, int& nnew, int, int&) {
  node_merging_compact(ia, nw, n, map, nnew);
}

int NZEROS(const std::int32_t* ia, int n) {
  int count = 0;
  for (int i = 0; i < n; ++i)
    if (ia[i] == 0) ++count;
  return count;
}

void LOCFST(const std::int32_t* ia, int& ifirst, int& irun, int& ilast, int n, int value) {
  ifirst = irun = ilast = 0;
  for (int i = 1; i <= n; ++i) {
    if (ia[i - 1] != value) continue;
    if (ifirst == 0) ifirst = irun = i;
    else if (irun == i - 1 && ilast == i - 1) irun = i;
    ilast = i;
  }
}

void MOD_0039(int nel, int& nnp, double tol, double* tcoord, std::int32_t* mnpc,
              const std::int32_t* mpmnpc, std::int32_t* mnpex, std::int32_t* newnum,
              std::int32_t* map, int lpu, int& ierr) {
  const auto fail = [&] { node_merging_fail(lpu, "MOD_0039", ierr); };
  const int term = kUnitTerminalOut;
  unit_write_line(term, kNodeMergingRule);
  unit_write_line(term, "  Merging Nodes with dist <" + edit_f(tol, 7, 4));
  unit_write_line(term, kNodeMergingRule);
  int st = 0;
  MKSKIP(tcoord, nnp > 0 ? 1 : 0, nnp, tol,
         std::span<std::int32_t>(map, static_cast<std::size_t>(std::max(nnp, 0))), std::abs(lpu),
         st);
  if (st != 0) return fail();
  const int nnew = NZEROS(map, nnp);
  unit_write_line(lpu, kNodeMergingRule);
  unit_write_line(lpu, " Size before merge       : " + edit_i(nnp, 10));
  unit_write_line(lpu, " New size whole model    : " + edit_i(nnew, 10));
  unit_write_line(lpu, "");
  unit_write_line(lpu, "      Node       is merged with ");
  for (int j = 1; j <= nnp; ++j)
    if (map[j - 1] != 0)
      unit_write_line(lpu, edit_i(mnpex[j - 1], 10) + edit_x(6) +
                               edit_i(mnpex[map[j - 1] - 1], 10));
  unit_write_line(lpu, kNodeMergingRule);
  unit_write_line(term, kNodeMergingRule);
  unit_write_line(term, "  Size before merge       : " + edit_i(nnp, 10));
  unit_write_line(term, "  New size whole model    : " + edit_i(nnew, 10));
  unit_write_line(term, kNodeMergingRule);
  UPDNPC(mnpc, mpmnpc, nel, nnp, map, newnum, lpu, st);
  if (st != 0) return fail();
  int kept = nnp;
  UPNORE(tcoord, 3, nnp, map, kept, lpu, st);
  UPNOIN(mnpex, 1, nnp, map, kept, lpu, st);
  if (st != 0) return fail();
  nnp = nnew;
}

}  // namespace zanto
