// Model changes that move nodes or reconnect elements.
#include "model/model_change_operations.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "model/element_geometry.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Changes the model in place: CHMDST makes two elements share a node, while MIRCOO, CHMTOL and
// MOD_0048 mirror, bend and scale node coordinates. The routines work independently of each other.
// Those that can fail check their arguments before writing to the model, so a refused call leaves
// it as it was.
void fail(const char* routine, int lpu, int& ierr) {
  MSGSTO(lpu, -1, std::string("*** ERROR IN ") + routine + " ***", "Store");
  ierr = -1;
}

double* xyz(double* tcoord, int node) { return tcoord + 3 * (node - 1); }
const double* xyz(const double* tcoord, int node) { return tcoord + 3 * (node - 1); }

}  // namespace

// The tolerance applies to each component on its own; a difference equal to tol still passes.
bool ALLNEAR(const double* a, const double* b, int n, double tol) {
  for (int k = 0; k < n; ++k)
    if (std::fabs(a[k] - b[k]) > tol) return false;
  return true;
}

// The node of a is kept and written into b. No distance limit applies, and both elements need two
// nodes when an end is left open.
void CHMDST(int a, int b, int enda, int endb, std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const double* tcoord, int lpu, int& ierr) {
  if (enda < 0 || enda > 2 || endb < 0 || endb > 2) return fail("CHMDST", lpu, ierr);
  const int pa = mpmnpc[a - 1], pb = mpmnpc[b - 1];
  auto node = [&](int p, int end) { return mnpc[p + end - 2]; };
  auto dist = [&](int ea, int eb) {
    return DIST2P(xyz(tcoord, node(pa, ea)), xyz(tcoord, node(pb, eb)));
  };
  int ca = enda, cb = endb;
  if (ca == 0 || cb == 0) {
    double best = 1e20;
    int fa = 0, fb = 0;
    for (int ea = 1; ea <= 2; ++ea)
      for (int eb = 1; eb <= 2; ++eb) {
        // A given end stays fixed while the open one is searched.
        if ((ca != 0 && ea != ca) || (cb != 0 && eb != cb)) continue;
        const double d = dist(ea, eb);
        if (d < best) {
          best = d;
          fa = ea;
          fb = eb;
        }
      }
    ca = fa;
    cb = fb;
  }
  if (ca == 0 || cb == 0) return fail("CHMDST", lpu, ierr);
  mnpc[pb + cb - 2] = node(pa, ca);
}

void MIRCOO(int axis, double x0, double* tcoord, std::int32_t* mnpc, const std::int32_t* mpmnpc,
            double* ecc, int nel, int nnp, int necc, int lpu, int& ierr) {
  if (axis < 1 || axis > 3) return fail("MIRCOO", lpu, ierr);
  // With the plane at 5, a coordinate of 8 becomes 2.
  for (int j = 1; j <= nnp; ++j) xyz(tcoord, j)[axis - 1] = 2 * x0 - xyz(tcoord, j)[axis - 1];
  // Mirroring turns round the sense in which a plate's nodes run, so 1 2 3 4 becomes 4 3 2 1.
  // Two-node members keep their direction.
  for (int e = 1; e <= nel; ++e)
    if (mpmnpc[e] - mpmnpc[e - 1] > 2)
      std::reverse(mnpc + mpmnpc[e - 1] - 1, mnpc + mpmnpc[e] - 1);
  // Eccentricities are offsets, so only their sign changes and x0 plays no part.
  for (int c = 1; c <= necc; ++c) ecc[9 * (c - 1) + axis - 1] *= -1;
}

// Bends the plane z = z0 round an axis parallel to x, keeping distances along y as arc length.
// With r = 10, a node 15.708 from y0 turns through 1.5708 and ends 10 across and 10 down. r must
// not be zero.
void CHMTOL(double r, double y0, double z0, double tol, int nnp, double* tcoord, int, int&) {
  for (int j = 1; j <= nnp; ++j) {
    double* p = xyz(tcoord, j);
    if (std::fabs(p[2] - z0) > tol) continue;
    const double t = (p[1] - y0) / r;
    p[1] = y0 + r * std::sin(t);
    p[2] = z0 - (1 - std::cos(t)) * r;
  }
}

void MOD_0048(int nvalues, int code, const double* values, int nnp, double* tcoord, int lpu,
              int& ierr) {
  std::vector<int> dirs;
  if (nvalues == 1 && code > 0) {
    if (code > 999) return fail("MOD_0048", lpu, ierr);
    // Each nonzero digit is a direction: 120 scales x and y.
    for (int div : {100, 10, 1}) {
      const int d = code / div % 10;
      if (d > 3) return fail("MOD_0048", lpu, ierr);
      if (d > 0) dirs.push_back(d);
    }
  } else if (nvalues > 1 && code < 0) {
    // Code -13 scales x and z.
    const int c = -code, d1 = c / 10, d2 = c % 10;
    const bool pair = c <= 32 && d1 >= 1 && d1 <= 3 && d2 >= 1 && d2 <= 3 && d1 != d2;
    if (!pair || nvalues / 2 > 999) return fail("MOD_0048", lpu, ierr);
    dirs = {d1, d2};
  } else {
    return;
  }
  // The remaining direction, 6 - (1 + 3) = 2 for that pair, supplies the table argument. It is not
  // scaled itself, so both passes use the same factor. With a single value arg is not used.
  const int arg = 6 - (dirs.size() == 2 ? dirs[0] + dirs[1] : 0);
  for (int d : dirs) {
    unit_write_line(kUnitTerminalOut, " Scaling dof : " + edit_i(d, 3));
    for (int j = 1; j <= nnp; ++j) {
      double* p = xyz(tcoord, j);
      const double f = nvalues == 1 ? values[0] : XYINTP(p[arg - 1], values, nvalues / 2);
      p[d - 1] *= f;
    }
  }
}

}  // namespace zanto
