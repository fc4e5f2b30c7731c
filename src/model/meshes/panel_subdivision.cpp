// Panel subdivision.
#include "model/meshes/panel_subdivision.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Splits a quadrilateral panel into a grid by bilinear interpolation and writes the result back
// into the mesh arrays. Q4MSH1 gathers the corner coordinates and a second triple of eta and
// yzloc, runs Q4MESH on each, then maps grid points to node numbers and rewrites the panel list.
// The size check comes before the first write, so a refused split changes nothing. Node, panel and
// pointer values count from 1, hence the offsets of one.
constexpr int kSplitPointLimit = 5000;

}  // namespace

void Q4MESH(const double* corners, double* grid, std::int32_t* conn, std::int32_t* ptr, int na,
            int nb, int limit, int lpu, int& ierr) {
  // The product is formed in 64 bits, since two large counts could overflow an int and slip under
  // the limit.
  if (static_cast<long long>(na) * nb > limit) {
    unit_write_line(lpu, "*** ERROR IN Q4MESH ***");
    unit_write_line(lpu, "Number of local nodes exceeds  limit : " + edit_i(limit, 10));
    ierr = -1;
    return;
  }
  const double* c1 = corners;
  const double* c2 = corners + 3;
  const double* c3 = corners + 6;
  const double* c4 = corners + 9;
  // A side of one point has no length to divide: that point stays at the
  // edge's start.
  const double db = nb > 1 ? nb - 1 : 1;
  const double da = na > 1 ? na - 1 : 1;
  for (int b = 1; b <= nb; ++b) {
    const double wb = (b - 1) / db;
    for (int a = 1; a <= na; ++a) {
      const double wa = (a - 1) / da;
      double* g = grid + 3 * static_cast<std::ptrdiff_t>(a - 1 + (b - 1) * na);
      // Interpolates along sides 1-4 and 2-3 first, then between them. With wa = wb = 0.5 the
      // point is the mean of the four corners.
      for (int j = 0; j < 3; ++j) {
        const double left = c1[j] * (1.0 - wb) + c4[j] * wb;
        const double right = c2[j] * (1.0 - wb) + c3[j] * wb;
        g[j] = left * (1.0 - wa) + right * wa;
      }
    }
  }
  ptr[0] = 1;
  int q = 0;
  for (int b = 1; b < nb; ++b) {
    for (int a = 1; a < na; ++a) {
      const int k = a + (b - 1) * na;
      std::int32_t* e = conn + 4 * static_cast<std::ptrdiff_t>(q);
      // Same turning direction as the corners, so the orientation is kept. With na = 3 the first
      // quadrilateral of row 2 has k = 4 and nodes 4, 5, 8, 7.
      e[0] = k;
      e[1] = k + 1;
      e[2] = k + na + 1;
      e[3] = k + na;
      ptr[q + 1] = ptr[q] + 4;
      ++q;
    }
  }
}

void Q4MSH1(int p, int& npanel, int& nnode, int n1, int n2, std::int32_t* mnpcex,
            std::int32_t* mpnpcx, double* expcoo, std::int32_t* mastel, double* eta, double* yzloc,
            double* vrtxpr, int ld, int lpu, int& ierr) {
  // Tested on the counts as given: 1 and 1 returns here, while 0 and 3 goes on as 1 x 3.
  if (n1 + n2 < 3) return;
  // A count below 1 cannot divide a side: it is taken as 1.
  n1 = std::max(n1, 1);
  n2 = std::max(n2, 1);
  const int na = n1 + 1, nb = n2 + 1;
  const long long points = static_cast<long long>(na) * nb;
  if (points > kSplitPointLimit) {
    int st = 0;
    // Called only for its message: over the limit it returns before it touches the null arrays.
    Q4MESH(nullptr, nullptr, nullptr, nullptr, na, nb, kSplitPointLimit, lpu, st);
    unit_write_line(lpu, "*** ERROR IN Q4MSH1 ***");
    ierr = -1;
    return;
  }
  const int first = mpnpcx[p - 1] - 1;
  const int c[4] = {mnpcex[first], mnpcex[first + 1], mnpcex[first + 2], mnpcex[first + 3]};
  double xyz[12], tags[12];
  for (int k = 0; k < 4; ++k) {
    const std::ptrdiff_t n = c[k] - 1;
    for (int j = 0; j < 3; ++j) xyz[3 * k + j] = expcoo[3 * n + j];
    tags[3 * k] = eta[n];
    tags[3 * k + 1] = yzloc[2 * n];
    tags[3 * k + 2] = yzloc[2 * n + 1];
  }
  const std::size_t np = static_cast<std::size_t>(points);
  const std::size_t nq = static_cast<std::size_t>(n1) * n2;
  std::vector<double> gx(3 * np), gt(3 * np);
  std::vector<std::int32_t> conn(4 * nq), ptr(nq + 1);
  int st = 0;
  Q4MESH(xyz, gx.data(), conn.data(), ptr.data(), na, nb, kSplitPointLimit, lpu, st);
  Q4MESH(tags, gt.data(), conn.data(), ptr.data(), na, nb, kSplitPointLimit, lpu, st);

  // Grid point -> node number: the corners keep theirs, the rest are new.
  std::vector<int> node(np + 1, 0);
  // With na = 3 and nb = 2 the corners 2, 3 and 4 sit at grid points 3, 6 and 4.
  const int k2 = na, k3 = na * nb, k4 = na * nb - na + 1;
  int next = nnode;
  for (int k = 1; k <= static_cast<int>(np); ++k) {
    if (k == 1) node[k] = c[0];
    else if (k == k2) node[k] = c[1];
    else if (k == k3) node[k] = c[2];
    else if (k == k4) node[k] = c[3];
    else node[k] = next++;
  }
  const std::ptrdiff_t owner = c[3] - 1;
  const std::int32_t member = mastel[owner];
  // Only entry 1 of a node's ld values is carried over; the others are not written here.
  const double prop = vrtxpr[owner * ld];
  for (int k = 1; k <= static_cast<int>(np); ++k) {
    const std::ptrdiff_t n = node[k] - 1;
    const double* g = gx.data() + 3 * (k - 1);
    const double* t = gt.data() + 3 * (k - 1);
    for (int j = 0; j < 3; ++j) expcoo[3 * n + j] = g[j];
    eta[n] = t[0];
    yzloc[2 * n] = t[1];
    yzloc[2 * n + 1] = t[2];
    mastel[n] = member;
    vrtxpr[n * ld] = prop;
  }
  nnode = next;

  for (std::size_t q = 0; q < nq; ++q) {
    const std::int32_t* e = conn.data() + 4 * q;
    // The first quadrilateral reuses the slot of p, so the numbers and pointers of the other
    // panels do not move.
    if (q == 0) {
      for (int j = 0; j < 4; ++j) mnpcex[first + j] = node[e[j]];
      continue;
    }
    // npanel is the next free panel and its start is already in the list. Each append must store
    // the start after it: 41 here gives 45 for the next.
    const int at = mpnpcx[npanel - 1] - 1;
    for (int j = 0; j < 4; ++j) mnpcex[at + j] = node[e[j]];
    mpnpcx[npanel] = at + 1 + 4;
    ++npanel;
  }
}

}  // namespace zanto
