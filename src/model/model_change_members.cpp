// Model changes that reconnect members or give beams new local systems.
#include "model/model_change_members.h"

#include <cmath>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "data/pointer_lists.h"
#include "model/element_geometry.h"
#include "model/member_axes.h"
#include "model/model_change_operations.h"
#include "model/searches_and_tables.h"
#include "numerics/dense_inversion.h"
#include "numerics/dense_primitives.h"

namespace zanto {

namespace {

// Edits element node lists and beam reference vectors in place. MOD_0123 puts a given node at an
// element end, MOD_0125 joins the nearest pair of nodes, MOD_0124 repeats that over two materials,
// and MOD_0126 joins elements to pile nodes. MOD_0162 and MOD_0163 instead work out a vector, have
// MSC_0110 find or add it in the shared table, and store its index in melloc. Node coordinates are
// only read, so an end moves by being given another node number, and later steps see the lists as
// earlier ones left them.
void model_change_members_fail(const char* routine, int lpu, int& ierr) {
  MSGSTO(lpu, -1, std::string("*** ERROR IN ") + routine + " ***", "Store");
  ierr = -1;
}

const double* model_change_members_xyz(const double* tcoord, int node) {
  return tcoord + 3 * (node - 1);
}

}  // namespace

// Both end positions are worked out with their present eccentricities before anything is written,
// since the choice of the nearer end and the new offset depend on the old state.
void MOD_0123(int iel, int node, int eccflag, std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const double* tcoord, std::int32_t* melecc, std::int32_t* mexecc, double* ecc,
              int nwecc, int& necc, int base, int end, int lpu, int& ierr) {
  const int n = NENTRY(iel, mpmnpc);
  if (end < 0 || end > 2 || end > n || (end == 0 && n < 2))
    return model_change_members_fail("MOD_0123", lpu, ierr);
  const int p = mpmnpc[iel - 1];
  // The element ends with their eccentricities.
  double x[2][3];
  // Stops at the element's own node count, so a one-node element fills x[0] only; the check above
  // has already refused end 0 for it.
  for (int k = 0; k < 2 && k < n; ++k) {
    const double* c = model_change_members_xyz(tcoord, mnpc[p - 1 + k]);
    double ex = 0, ey = 0, ez = 0;
    const int f = melecc[p - 1 + k];
    if (f > 0) ECCXYZ(ecc + static_cast<std::ptrdiff_t>(f - 1) * nwecc, nwecc, ex, ey, ez);
    x[k][0] = c[0] + ex;
    x[k][1] = c[1] + ey;
    x[k][2] = c[2] + ez;
  }
  const double* q = model_change_members_xyz(tcoord, node);
  // From here on end is 1 or 2 and can serve as an index.
  if (end == 0) end = DIST2P(x[0], q) < DIST2P(x[1], q) ? 1 : 2;
  if (eccflag == 1) {
    const int f = ++necc;
    mexecc[f - 1] = base + f;
    double* e = ecc + static_cast<std::ptrdiff_t>(f - 1) * nwecc;
    // An old end at (1, 0, 5) moved to a node at (1, 0, 4) gets the offset (0, 0, 1). Values past
    // the third are set to zero.
    for (int c = 0; c < nwecc; ++c) e[c] = c < 3 ? x[end - 1][c] - q[c] : 0.0;
    melecc[p + end - 2] = f;
  }
  // Both p and end count from 1, hence the 2: p = 7 and end 2 address the eighth entry, mnpc[7].
  mnpc[p + end - 2] = node;
}

// Each pair sees the node lists as changed by the pairs before it, so the element order can affect
// the result. If a pair fails, the joins already made remain.
void MOD_0124(int ma, int mb, int end, double tol, int nel, std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* tcoord, const std::int32_t* melmat,
              int lpu, int& ierr) {
  if (ma < 1 || mb < 1) return model_change_members_fail("MOD_0124", lpu, ierr);
  for (int a = 1; a <= nel; ++a) {
    if (melmat[a - 1] != ma) continue;
    for (int b = 1; b <= nel; ++b) {
      if (melmat[b - 1] != mb) continue;
      int st = 0;
      MOD_0125(a, b, end, 0, tol, mnpc, mpmnpc, tcoord, lpu, st);
      if (st != 0) return model_change_members_fail("MOD_0124", lpu, ierr);
    }
  }
}

// Only the entry of element a is rewritten; b keeps its node. Distances are taken between the
// nodes themselves, without eccentricities.
void MOD_0125(int a, int b, int enda, int endb, double tol, std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* tcoord, int lpu, int& ierr) {
  const int na = NENTRY(a, mpmnpc);
  const int nb = NENTRY(b, mpmnpc);
  if (enda < 0 || endb < 0 || enda > na || endb > nb)
    return model_change_members_fail("MOD_0125", lpu, ierr);
  const int pa = mpmnpc[a - 1], pb = mpmnpc[b - 1];
  double best = 1e10;
  int ia = 0, jb = 0;
  // A given end narrows the loop to that one node, while 0 runs through the whole element.
  for (int i = enda > 0 ? enda : 1; i <= (enda > 0 ? enda : na); ++i)
    for (int j = endb > 0 ? endb : 1; j <= (endb > 0 ? endb : nb); ++j) {
      const double d = DIST2P(model_change_members_xyz(tcoord, mnpc[pa + i - 2]),
                              model_change_members_xyz(tcoord, mnpc[pb + j - 2]));
      if (d < best) {
        best = d;
        ia = i;
        jb = j;
      }
    }
  // Here ia stays 0 when no pair is closer than the starting 1e10, which would otherwise pass a
  // very large tol with no node chosen.
  if (ia > 0 && best <= tol) mnpc[pa + ia - 2] = mnpc[pb + jb - 2];
}

// For each element of the material the pile nodes are tried in increasing order, and a match is
// written to mnpc at once.
void MOD_0126(int mat, int pile, int end, double tol, int nel, std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* tcoord, const std::int32_t* melmat,
              int nnp, const std::int32_t* msoiln, int lpu, int& ierr) {
  if (mat < 1 || pile < 1) return model_change_members_fail("MOD_0126", lpu, ierr);
  std::vector<int> nodes;
  for (int a = 1; a <= nel; ++a) {
    if (melmat[a - 1] != mat) continue;
    const int n = NENTRY(a, mpmnpc), p = mpmnpc[a - 1];
    if (end < 0 || end > n) return model_change_members_fail("MOD_0126", lpu, ierr);
    // The candidates as the element was when it was taken up.
    nodes.assign(mnpc + p - 1, mnpc + p - 1 + n);
    for (int s = 1; s <= nnp; ++s) {
      // The sign of msoiln is ignored, and 0 means the node belongs to no pile.
      if (msoiln[s - 1] == 0 || std::abs(msoiln[s - 1]) != pile) continue;
      // The count is taken from mnpc as it stands now, so joins made earlier in this call are
      // included.
      if (NOCCSG(s, nel, mnpc, mpmnpc) == 1) continue;
      int matches = 0;
      for (int k = end > 0 ? end : 1; k <= (end > 0 ? end : n); ++k) {
        // Measured from the saved node, not the one just joined. With tol 0.1 and pile nodes 0.08
        // and 0.16 away in line, the second stays out of reach; measured from the first it would
        // be only 0.08 away and would match.
        if (DIST2P(model_change_members_xyz(tcoord, nodes[k - 1]),
                   model_change_members_xyz(tcoord, s)) > tol)
          continue;
        // A second match would give one element the same node twice. The first match has already
        // been written when this is found.
        if (++matches > 1) return model_change_members_fail("MOD_0126", lpu, ierr);
        mnpc[p + k - 2] = s;
      }
    }
  }
}

// At 0 degrees v is the local z axis itself; at 90 it is, to the accuracy of the constant, the
// negative local y axis.
void ROTZLC(const double* t, double angle, double* v, int lpu, int& ierr) {
  const double a = angle * 3.14159 / 180.0;
  v[0] = 0.0;
  v[1] = std::sin(-a);
  v[2] = std::cos(-a);
  double w[3];
  std::int32_t st = 0;
  // Until this call v holds local components; w is its work space.
  VECTRA(t, v, w, 3, 3, 1, 2, lpu, st);
  if (st != 0) model_change_members_fail("ROTZLC", lpu, ierr);
}

// Existing entries are never altered, so beams sharing a vector are not turned along with another.
// The result is the internal index: with base 500 and three vectors a new one returns 4 and gets
// the external number 504.
int MSC_0110(const double* v, int& nlc, int mxlc, int base, std::int32_t* mexloc, double* zloc,
             int lpu, int& ierr) {
  for (int j = 1; j <= nlc; ++j)
    if (ALLNEAR(zloc + 3 * (j - 1), v, 3, 1e-9)) return j;
  // Tested only after the search, so a full table still serves vectors it already holds.
  if (nlc >= mxlc) {
    model_change_members_fail("MSC_0110", lpu, ierr);
    return 0;
  }
  ++nlc;
  mexloc[nlc - 1] = base + nlc;
  for (int c = 0; c < 3; ++c) zloc[3 * (nlc - 1) + c] = v[c];
  return nlc;
}

void MOD_0162(int iel, int& nlc, int mxlc, int base, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* tcoord, std::int32_t* melloc,
              std::int32_t* mexloc, double* zloc, const std::int32_t* melecc, const double* ecc,
              double angle, int lpu, int& ierr) {
  if (NENTRY(iel, mpmnpc) != 2)
    return model_change_members_fail("MOD_0162", lpu, ierr);
  double x[6];
  int st = 0;
  COOELM(iel, x, mnpc, mpmnpc, melecc, tcoord, ecc, 9, 2, lpu, st);
  if (st != 0) return model_change_members_fail("MOD_0162", lpu, ierr);
  // A vertical member keeps its system.
  if (std::hypot(x[3] - x[0], x[4] - x[1]) < 1e-9) return;
  double t[12];
  // The system starts from the beam's present reference vector, so a second call turns on from the
  // result of the first.
  BTRAN1(iel, melloc, zloc, x, t, lpu, st);
  double v[3];
  if (st == 0) ROTZLC(t, angle, v, lpu, st);
  if (st != 0) return model_change_members_fail("MOD_0162", lpu, ierr);
  const int j = MSC_0110(v, nlc, mxlc, base, mexloc, zloc, lpu, st);
  if (st != 0) return model_change_members_fail("MOD_0162", lpu, ierr);
  melloc[iel - 1] = j;
}

void MOD_0163(int iel, int& nlc, int mxlc, int base, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* tcoord, std::int32_t* melloc,
              std::int32_t* mexloc, double* zloc, int nel, int option, int lpu, int& ierr) {
  if (NENTRY(iel, mpmnpc) != 2 || (option != 3 && option != -3))
    return model_change_members_fail("MOD_0163", lpu, ierr);
  const int p = mpmnpc[iel - 1];
  const int n1 = mnpc[p - 1], n2 = mnpc[p];
  // Elements meeting at a node raise its count, so the larger count marks the joint.
  const bool first = NOCCSG(n1, nel, mnpc, mpmnpc) > NOCCSG(n2, nel, mnpc, mpmnpc);
  const int p1 = first ? n1 : n2, p2 = first ? n2 : n1;
  std::vector<std::int32_t> at(static_cast<std::size_t>(NOCCSG(p1, nel, mnpc, mpmnpc)) + 1);
  int count = 0;
  ELMOFN(p1, nel, mnpc, mpmnpc, count, at.data());
  // A count of one means iel itself is the only element there.
  if (count <= 1) return;
  double best = 1e20;
  int p3 = 0;
  for (int k = 0; k < count; ++k) {
    if (at[k] == iel) continue;
    const int far = OTHEND(at[k], p1, mnpc, mpmnpc);
    // No opposite end is reported here for elements that cannot serve as a neighbour.
    if (far < 1) continue;
    const double d = DIST2P(model_change_members_xyz(tcoord, far),
                            model_change_members_xyz(tcoord, p2));
    if (d < best) {
      best = d;
      p3 = far;
    }
  }
  if (p3 == 0) return;
  double z[3];
  Mk_Zloc(model_change_members_xyz(tcoord, p1), model_change_members_xyz(tcoord, p2),
          model_change_members_xyz(tcoord, p3), z);
  // With option 3 the normal (0, 0.6, -0.8) becomes (0, -0.6, 0.8); with -3 it stays. A normal
  // with no vertical part keeps its sign under both.
  if ((option == 3 && z[2] < 0) || (option == -3 && z[2] > 0))
    for (double& c : z) c = -c;
  std::int32_t st = 0;
  // Unit length is needed before the table search, which compares component by component. Three
  // points in one line give a zero normal and end here.
  NORVEC(z, 3, 1, st);
  if (st != 0) return model_change_members_fail("MOD_0163", lpu, ierr);
  int s = 0;
  const int j = MSC_0110(z, nlc, mxlc, base, mexloc, zloc, lpu, s);
  if (s != 0) return model_change_members_fail("MOD_0163", lpu, ierr);
  melloc[iel - 1] = j;
}

}  // namespace zanto
