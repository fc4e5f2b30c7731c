// Member lengths and Euler buckling loads (see member_buckling.h).
#include "model/member_buckling.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/views.h"
#include "model/section_measures.h"
#include "numerics/number_utilities.h"
#include "platform/units.h"

namespace zanto {

namespace {

// pi^2 with pi held in single precision.
constexpr double kPi2 = 9.869604950382893;
// BUCITR can return one root more than it has steps, hence the + 1 where EU_BUC sizes its root
// array.
constexpr int kRootSteps = 200;

// A unit number of zero or less silences the message; the caller still sets ierr.
void write_member_buckling(int lpu, std::string_view text) {
  if (lpu > 0) unit_write_line(lpu, text);
}

double distance(const double* tcoord, int a, int b) {
  const double* p = tcoord + 3 * static_cast<std::ptrdiff_t>(a - 1);
  const double* q = tcoord + 3 * static_cast<std::ptrdiff_t>(b - 1);
  return std::hypot(q[0] - p[0], q[1] - p[1], q[2] - p[2]);
}

double sign_of(double x) { return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0); }

}  // namespace

void MEMLEN(int nel, int mxelnp, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* meltyp, const std::int32_t* melecc, const double* tcoord,
            const double* ecc, const std::int32_t* mnelnp, const std::int32_t* melnp,
            std::int32_t* list1, std::int32_t* list2, double* m, const std::int32_t* melgeo,
            const std::int32_t* mgetyp, const std::int32_t* mnt, int lpu, int& ierr) {
  const auto first_node = [&](int e) { return mnpc[mpmnpc[e - 1] - 1]; };
  const auto second_node = [&](int e) { return mnpc[mpmnpc[e - 1]]; };
  const auto two = [&](int n) { return mnelnp[n - 1] == 2; };
  const auto slot = [&](int n, int k) {
    return melnp[static_cast<std::ptrdiff_t>(n - 1) * mxelnp + k - 1];
  };
  // Zero also means "not yet measured" in the loop below, so the whole array must be cleared
  // first.
  for (int i = 0; i < nel; ++i) m[i] = 0.0;

  for (int i = 1; i <= nel; ++i) {
    // A positive length was already assigned by the walk of an earlier element of the same member,
    // so each chain is normally walked once.
    if (meltyp[i - 1] != 15 || m[i - 1] > 1e-20) continue;
    const int a = first_node(i), b = second_node(i);
    if ((!two(a) && !two(b)) || (mnt[a - 1] >= 1 && mnt[b - 1] > 0)) {
      m[i - 1] = distance(tcoord, a, b);
      continue;
    }
    // Walks outwards from one end; returns the node where it stopped and
    // records the elements passed in list (count n). ring: the walk came
    // back to element i.
    bool ring = false;
    const auto walk = [&](int start, std::int32_t* list, int& n) {
      n = 0;
      int node = start, cur = i;
      // A joint or a marked node stops the walk before it starts: the member ends at this beam's
      // own node and n stays 0.
      if (!two(node) || mnt[node - 1] >= 1) return node;
      // The bound of nel steps keeps the list within its size and ends a walk that circles without
      // coming back to element i.
      for (int guard = 0; guard < nel; ++guard) {
        const int s1 = slot(node, 1), s2 = slot(node, 2);
        // The node has two elements, and the walk goes on with the one it did not come from: slots
        // 4 and 7 with cur = 7 give w = 4.
        const int w = s1 == cur ? s2 : s1;
        if (w == i) {
          ring = true;
          return node;
        }
        if (w < 1 || w > nel) return node;
        // Both geometry numbers must be at least 1 before they index mgetyp; elements without one
        // match through equal numbers alone.
        const bool same_section =
            melgeo[w - 1] == melgeo[cur - 1] ||
            (melgeo[w - 1] >= 1 && melgeo[cur - 1] >= 1 &&
             mgetyp[melgeo[w - 1] - 1] == mgetyp[melgeo[cur - 1] - 1]);
        if (!same_section) return node;
        int gerr = 0;
        const int inline_ = MEMGAP(cur, w, mnpc, mpmnpc, meltyp, melecc, tcoord, ecc, 9,
                                   sp(0.998), lpu, gerr);
        // An error from MEMGAP is added to ierr but does not stop the walk; the in-line result
        // alone decides that.
        if (gerr != 0) ierr += gerr;
        if (inline_ == 0) return node;
        const int far = first_node(w) == node ? second_node(w) : first_node(w);
        // The marked node becomes the end point, so w counts in the member length, but w is not
        // recorded and does not receive that length from this walk.
        if (mnt[far - 1] != 0) return far;
        list[n++] = w;
        cur = w;
        node = far;
        if (!two(node)) return node;
      }
      return node;
    };
    int n1 = 0, n2 = 0;
    int end1 = walk(a, list1, n1);
    int end2 = ring ? b : walk(b, list2, n2);
    // A closed ring has no end points. The second walk is skipped and the length falls back to
    // element i's own node distance, which the elements in list1 then share.
    if (ring) end1 = a, end2 = b;
    // The length is the straight distance between the end nodes, not a sum: three beams in line,
    // each 2 long, all get 6.
    const double d = distance(tcoord, end1, end2);
    m[i - 1] = d;
    for (int k = 0; k < n1; ++k) m[list1[k] - 1] = d;
    for (int k = 0; k < n2; ++k) m[list2[k] - 1] = d;
  }
}

void EU_BUC(const double* tcrgeo, const double* tgepa, double* relpa, int igtyp, int lpu,
            int& ierr) {
  const double len = relpa[0], e = relpa[3], lm = relpa[13];
  const double iy = tgepa[2], iz = tgepa[3];
  const double cap = sp(1e15);
  // A zero length with a positive second moment divides to infinity, which the cap turns into
  // 1e15.
  const double p3 = std::min(kPi2 * e * iy / (len * len), cap);
  const double p4 = std::min(kPi2 * e * iz / (len * len), cap);
  double f3 = 1.0, f4 = 1.0;
  // The limit on lm keeps the divisions below finite and meets BUCPAR's demand for a positive
  // member length.
  if (igtyp == 5 && lm >= sp(1e-20)) {
    const double pem3 = kPi2 * e * iy / (lm * lm);
    const double pem4 = kPi2 * e * iz / (lm * lm);
    double record[6] = {};
    double roots[kRootSteps + 1] = {};
    int nroot = 0, err = 0;
    BUCPAR(tcrgeo, tgepa, lm, e, record, lpu, err);
    // The search ends 10 percent above the larger Euler load. Roots beyond that could not lower
    // either load, since a factor is applied just when its root lies below the Euler load.
    const double top = sp(1.1) * std::max(pem3, pem4);
    if (err == 0) BUCITR(record, 0.0, top, kRootSteps, nroot, roots, lpu, err);
    if (err != 0) {
      write_member_buckling(lpu, "*** ERROR IN EU_BUC ***");
      ierr = -1;
      return;
    }
    // This stands in for a root that was not found. At 2.2 times the larger Euler load it fails
    // both comparisons below, so the factor stays 1.
    const double v = 2.0 * top;
    const double ra = nroot >= 1 ? roots[0] : v;
    const double rb = nroot >= 2 ? roots[1] : v;
    const double mn = std::min(ra, rb), mx = std::max(ra, rb);
    // The lower root is paired with the weaker axis. The factors come from the member length lm
    // but divide the loads of the element length: pem3 = 100 with a root of 80 gives f3 = 1.25, so
    // p3 drops to 0.8 of its value.
    if (p3 <= p4) {
      if (mn < pem3) f3 = pem3 / mn;
      if (mx < pem4) f4 = pem4 / mx;
    } else {
      if (mn < pem4) f4 = pem4 / mn;
      if (mx < pem3) f3 = pem3 / mx;
    }
  }
  relpa[1] = p3 / f3;
  relpa[2] = p4 / f4;
}

void BUCPAR(const double* tcrgeo, const double* tgepa, double lm, double e, double* record,
            int, int& ierr) {
  const double pi2 = sp(9.8696);
  const double area = tgepa[0], it = tgepa[1], iy = tgepa[2], iz = tgepa[3];
  const double theta = tgepa[11];
  // The comparisons are negated so that a NaN is rejected as well as zero or a negative value.
  if (!(area > 0.0) || !(iy + iz > 0.0) || !(lm > 0.0)) {
    ierr = -1;
    return;
  }
  const double g = e / sp(2.6);
  const double py = pi2 * e * iy / (lm * lm), pz = pi2 * e * iz / (lm * lm);
  const double r02 = (iy + iz) / area;
  const double pt = g * it / r02;
  // The offset between two points held in tcrgeo is turned by theta into y0 and z0, the axes that
  // iy and iz refer to.
  const double dy = tcrgeo[8] - tcrgeo[10], dz = tcrgeo[9] - tcrgeo[11];
  const double y0 = dy * std::cos(theta) - dz * std::sin(theta);
  const double z0 = dy * std::sin(theta) + dz * std::cos(theta);
  // Without an offset the cubic is (py - P)(pz - P)(pt - P), whose roots are the three separate
  // loads. The offset terms in c2 and c3 couple them, and c0 is the value at P = 0.
  record[0] = 3.0;
  record[1] = py * pz * pt;
  record[2] = -(py * pz + pt * py + pt * pz);
  record[3] = pt + py + pz - py * y0 * y0 / r02 - pz * z0 * z0 / r02;
  record[4] = (y0 * y0 + z0 * z0) / r02 - 1.0;
  record[5] = 10.0;
}

void BUCITR(const double* record, double start, double end, int n, int& nroot, double* roots,
            int, int& ierr) {
  nroot = 0;
  if (n < 1) {
    ierr = -1;
    return;
  }
  const double h = (end - start) / n;
  const double tol = std::fabs(h / 100.0);
  double s = 0.0, first = start;
  const double p0 = POLVAL(record, start);
  if (p0 == 0.0) {
    roots[nroot++] = start;
    // The start is already recorded as a root, so the grid moves on by a relative amount; from a
    // start of 0 it does not move, and the zero sign s covers that case.
    first = (1.0 + tol) * start;
  } else {
    s = sign_of(p0);
  }
  // The limit on nroot keeps the writes within the n + 1 values of roots.
  for (int k = 0; nroot <= n; ++k) {
    // x is computed from k instead of being summed, so rounding does not build up over the steps.
    const double x = first + k * h;
    if (x > end) break;
    const double p = POLVAL(record, x);
    // While s is 0 neither test can hold, so the first nonzero value just sets the sign. A value
    // of precisely 0 on a grid point leaves s alone, and the change of sign is then caught at the
    // next step.
    if ((s < 0.0 && p > 0.0) || (s > 0.0 && p < 0.0)) {
      roots[nroot++] = BUCFUN(record, x - h, x, tol);
      s = sign_of(p);
    } else if (p != 0.0) {
      s = sign_of(p);
    }
  }
}

}  // namespace zanto
