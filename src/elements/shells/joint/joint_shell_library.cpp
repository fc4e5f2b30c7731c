// The tubular-joint shell library (see joint_shell_library.h).
#include "elements/shells/joint/joint_shell_library.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "base/views.h"
#include "data/work_array_store.h"
#include "input/keyword_records.h"
#include "numerics/dense_inversion.h"
#include "numerics/dense_primitives.h"
#include "platform/edit.h"

namespace zanto {

namespace {

// Points per brace, both round the footprint and round the brace wall. The two must be equal:
// BRRING pairs ring point k with footprint tangent k, and THSTIF puts each brace's ring block over
// the same rows as its footprint points.
constexpr int kRing = kFootprintPoints;
// Array slots of the work-array store opened on the caller's area.
constexpr int kLibrarySlots = 140;
// Scratch of the ring computation of one brace: 4 vectors and 11 blocks.
constexpr int kRingScratch = 4 * kRing + 11 * kRing * kRing;
// Pivot tolerance of the inversions.
constexpr double kInversionTolerance = 1.0e-5;
// The full turns of the footprint and ring angles, and the limit of the
// brace inclination, as single-precision constants.
const double kFootprintTurn = sp(6.2831854);
const double kRingTurn = sp(6.283186);
const double kLargestTheta = sp(1.5708);

using I64 = std::int64_t;

// A list-directed line: a blank, the text, then integers in fields of 12.
std::string list_line(std::string_view text, std::initializer_list<I64> values = {}) {
  std::string s = " " + std::string(text);
  for (I64 v : values) s += edit_i(v, 12);
  return s;
}

// Elements of the first scratch array: the largest of its possible uses, since they share one
// array. kRingScratch is among them because BRRING lays its vectors and blocks out in it. Both
// joint_library_words and THSHEL call this, so the size check and the booking agree.
I64 area_a20(I64 n, I64 m, I64 ndof) {
  return std::max({ndof * m, I64{kRingScratch}, 3 * n * m, (2 * n) * (2 * n)});
}
I64 area_a24(I64 n, I64 m, I64 ndof) { return std::max({3 * n * m, ndof, 2 * n * n}); }

// Books one array of len elements (w words each) in the store and returns
// its element position; 0 after a failure of the store.
std::int32_t book_in_area(std::int32_t* iwork, int& slot, I64 len, int w, int lpu, int& ierr) {
  // An earlier failure sticks: later calls return 0 without touching the store, so a caller may
  // book a whole batch and test ierr once, before using any of the pointers.
  if (ierr != 0) return 0;
  std::int32_t st = 0, pos = 0;
  const int num = slot++;
  // A zero length is booked as one element.
  DMSDEF(iwork, num, static_cast<std::int32_t>(std::max<I64>(len, 1)), w, 0, st);
  if (st == 0) DMSALL(iwork, num, pos, 0, st);
  if (st != 0) {
    write_line(lpu, "*** ERROR IN THSHEL ***");
    write_line(lpu, "ERROR RETURN FROM DMSALL");
    ierr = -1;
    return 0;
  }
  return pos;
}

}  // namespace

// Words wanted of the caller's area, two to a real. The sum is a minimum to ask for, not a layout:
// it allows 6 reals per point of nptmax, for example, where THSHEL books 3 for the kinematics
// block. The I64 operands keep the squares of n from overflowing an int.
I64 joint_library_words(int nbrace, int ncurv, int nptmax) {
  const I64 b = nbrace, c = ncurv, n = I64{kRing} * nbrace, m = 3 * I64{ncurv};
  const I64 ndof = 6 * (c + 1), p = nptmax;
  return 2 * (3 * c + 6 * b + 4 * n + 6 * n + 6 * p + 17 * n * n + 2 * (2 * n * n) +
              2 * (2 * n) * (2 * n) + 2 * (3 * n) * (3 * n) + 2 * 144 + 4 * n * m + 2 * n * m +
              2 * (3 * n * m) + m * m + m * (m + 3) + (m + 3) * (m + 3) + area_a20(n, m, ndof) +
              area_a24(n, m, ndof));
}

int CNTGRP(int nbrace, const std::int32_t* curves, int g) {
  int count = 0;
  for (int b = 0; b < nbrace; ++b) count += curves[b] == g ? 1 : 0;
  return count;
}

// Sorts the brace records by curve number, keeping the input order within a curve. Numbers count
// from 1 and may have gaps. With curves {5, 2, 5} and ncurv 2, per_curve becomes {1, 2} and sorted
// holds the second, first and third brace.
void CHKNCV(int nbrace, int ncurv, const std::int32_t* curves, const double* records,
            double* sorted, std::int32_t* per_curve, int lpu, int& ierr) {
  int gmax = 0;
  for (int b = 0; b < nbrace; ++b) gmax = std::max(gmax, static_cast<int>(curves[b]));
  int found = 0;
  for (int g = 1; g <= gmax; ++g) {
    const int count = CNTGRP(nbrace, curves, g);
    if (count == 0) continue;
    // The test keeps the write inside per_curve when there are more curves than ncurv; found still
    // counts on, so the message gives the true number.
    if (found < ncurv) per_curve[found] = count;
    ++found;
  }
  if (found != ncurv) {
    write_line(lpu, list_line("** FEIL I STOKK NCURV OG BEREGNET NCURV I ULAGE***"));
    write_line(lpu, list_line("INPUT NCURV=", {ncurv}) + " BEREGNET NCURV=" + edit_i(found, 12));
    ierr = -1;
    return;
  }
  int next = 0;
  for (int g = 1; g <= gmax; ++g)
    for (int b = 0; b < nbrace; ++b)
      if (curves[b] == g) {
        std::copy(records + 5 * b, records + 5 * b + 5, sorted + 5 * next);
        ++next;
      }
}

void BRGRUP(int nbrace, int ncurv, const double* records, double* sorted, double* centres,
            const std::int32_t* curves, std::int32_t* per_curve, std::int32_t* points_per_curve,
            int& nptmax, int n, int lpu, int& ierr) {
  int st = 0;
  CHKNCV(nbrace, ncurv, curves, records, sorted, per_curve, lpu, st);
  if (st != 0) {
    ierr = -1;
    return;
  }
  nptmax = 1;
  int first = 0;
  for (int c = 0; c < ncurv; ++c) {
    // per_curve[c] is at least 1, as CHKNCV stores only curves that have braces, so the means
    // below never divide by zero.
    points_per_curve[c] = n * per_curve[c];
    nptmax = std::max(nptmax, static_cast<int>(points_per_curve[c]));
    double sx = 0.0, sphi = 0.0;
    for (int b = first; b < first + per_curve[c]; ++b) {
      // A curve's centre is the plain mean of its braces' axial positions and angles. first steps
      // through sorted, which works only because CHKNCV has put the braces of one curve next to
      // each other.
      sx += sorted[5 * b];
      sphi += sorted[5 * b + 1];
    }
    centres[2 * c] = sx / per_curve[c];
    centres[2 * c + 1] = sphi / per_curve[c];
    first += per_curve[c];
  }
}

// Footprint of one brace on a chord of unit radius, so lengths are in chord radii and an angle
// equals its arc length. On either error x and phi are left unwritten.
void BRCURV(int n, const double* record, double* x, double* phi, int lpu, int& ierr) {
  const double x0 = record[0], phi0 = record[1], beta = record[2], theta = record[4];
  // A footprint wider than the chord, or a brace lying along it, has no
  // intersection curve; the joint cannot be modelled.
  if (beta > 1.0) {
    write_line(lpu, Edit(" ****** TOO LARGE BETA ****").e0(beta, 15, 7).str());
    ierr = -1;
    return;
  }
  if (std::abs(theta) > kLargestTheta) {
    write_line(lpu, Edit(" ****** TOO LARGE THETA ****").e0(theta, 15, 7).str());
    ierr = -1;
    return;
  }
  for (int k = 1; k <= n; ++k) {
    const double psi = (k - 1) * kFootprintTurn / n;
    // s is the sideways offset of the point from the brace's plane. With beta 0.5 and theta 0, a
    // quarter turn gives s = 0.5, x = x0 and phi = phi0 + asin(0.5) = phi0 + 0.5236. The max and
    // clamp hold the root and arcsine in their domain if rounding meets beta = 1.
    const double s = beta * std::sin(psi);
    x[k - 1] = x0 + beta * std::cos(psi) / std::cos(theta) +
               std::tan(theta) * (1.0 - std::sqrt(std::max(0.0, 1.0 - s * s)));
    phi[k - 1] = phi0 + std::asin(std::clamp(s, -1.0, 1.0));
  }
}

void CRVTAN(int n, const double* x, const double* phi, double* tphi, double* tx) {
  for (int k = 0; k < n; ++k) {
    // The curve is closed, so the central difference wraps: the first point's predecessor is the
    // last. No angle needs folding, as BRCURV keeps phi within a quarter turn of phi0. Neighbours
    // must be distinct points, or len would be zero.
    const int next = (k + 1) % n, prev = (k + n - 1) % n;
    const double dx = x[next] - x[prev], dphi = phi[next] - phi[prev];
    const double len = std::sqrt(dx * dx + dphi * dphi);
    tphi[k] = dphi / len;
    tx[k] = dx / len;
  }
}

void CRVKIN(int ld, int npts, const double* x, const double* phi, double xc, double phic,
            double* block) {
  // ld may exceed npts, as THSTIF passes the longest curve's count; rows past npts are then not
  // written and must not be read. The columns are a unit translation and the two tilts about the
  // centre (xc, phic).
  auto b = m1(block, ld);
  for (int p = 1; p <= npts; ++p) {
    b(p, 1) = 1.0;
    b(p, 2) = xc - x[p - 1];
    b(p, 3) = std::sin(phi[p - 1] - phic);
  }
}

void CIRCUL(int n, double* c, const double* v) {
  auto cm = m1(c, n);
  // The first column is v and each further column is the one before moved down cyclically. The
  // second remainder is needed because % keeps the sign of i - j: for n = 4, i = 1, j = 4 it gives
  // -3, then 1, so v[1] is taken.
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) cm(i, j) = v[((i - j) % n + n) % n];
}

// Stiffness of one brace's wall as a ring: table responses at zero axial distance for the brace's
// own D/T, spread round the ring by circulants, projected to one component per point with the
// footprint tangents, then inverted.
void BRRING(double beta, double dt_brace, const double* tphi, const double* tx,
            const InfluenceTables& tables, double* scratch, double* block, int lpu, int& ierr) {
  constexpr int n = kRing, n2 = 2 * kRing;
  double *c1 = scratch, *c2 = c1 + n, *c3 = c2 + n;
  double *m1c = scratch + 4 * n, *m2c = m1c + n * n, *m3c = m2c + n * n;
  double *fb = m3c + n * n, *p = fb + n2 * n2, *pfb = p + n * n2;
  for (int k = 1; k <= n; ++k) {
    const double psi = (k - 1) * kRingTurn / n;
    double a = 0.0, sb = 0.0;
    TABRAD(kInfluenceDims.data(), kInfluenceGrid.data(), tables.a.data(), tables.b.data(),
           dt_brace, 0.0, psi, a, sb);
    const double q = TABQPT(kInfluenceDims.data(), kInfluenceGrid.data(), tables.q.data(),
                            dt_brace, 0.0, psi);
    c1[k - 1] = 8.0 * a / beta;
    c2[k - 1] = 8.0 * sb / beta;
    c3[k - 1] = 8.0 * q / beta;
  }
  CIRCUL(n, m1c, c1);
  CIRCUL(n, m2c, c2);
  CIRCUL(n, m3c, c3);
  // The wall's flexibility has the layout of the chord's point flexibility.
  FLXASM(n, n2, fb, m1c, m2c, m3c);
  SETRVA(p, n, n2, 0.0);
  auto pm = m1(p, n);
  for (int k = 1; k <= n; ++k) {
    pm(k, k) = -tx[k - 1];
    pm(k, n + k) = tphi[k - 1];
  }
  MPRDAB(p, fb, pfb, n, n2, n2, 0);
  // block may lie on m1c, as it does when called from THSTIF: FLXASM has already copied the
  // circulants into fb, and this is the first write to block.
  MPRDAT(pfb, p, block, n, n2, n, 0);
  int st = 0;
  SYMINV(block, kInversionTolerance, n, lpu, st);
  if (st != 0) ierr = -1;
}

// Point flexibility in four n x n blocks, first components before second. The upper right block is
// the transpose of the lower left, which gives the symmetry that the inversion by SYMINV relies
// on.
void FLXASM(int n, int n2, double* f, const double* r1, const double* r2, const double* q1) {
  auto fm = m1(f, n2);
  auto a = m1(r1, n), b = m1(r2, n), q = m1(q1, n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      fm(i, j) = a(i, j);
      fm(i, n + j) = b(j, i);
      fm(n + i, j) = b(i, j);
      fm(n + i, n + j) = q(i, j);
    }
}

void DIRCOS(int n, int ncurv, const std::int32_t* points_per_curve, const double* phi,
            const double* centres, double* dcos, double* dsin, double* ident) {
  SETRVA(dcos, n, n, 0.0);
  SETRVA(dsin, n, n, 0.0);
  SETRVA(ident, n, n, 0.0);
  auto dc = m1(dcos, n), ds = m1(dsin, n), id = m1(ident, n);
  int p = 0;
  // Points are taken curve by curve, so phi must be in the order of the sorted braces. The test on
  // p keeps the writes inside the matrices.
  for (int c = 0; c < ncurv; ++c)
    for (int k = 0; k < points_per_curve[c] && p < n; ++k, ++p) {
      dc(p + 1, p + 1) = std::cos(phi[p] - centres[2 * c + 1]);
      ds(p + 1, p + 1) = std::sin(phi[p] - centres[2 * c + 1]);
    }
  for (int i = 1; i <= n; ++i) id(i, i) = 1.0;
}

void ROTASM(int n, int n2, const double* dcos, const double* dsin, double* h) {
  auto hm = m1(h, n2);
  auto dc = m1(dcos, n), ds = m1(dsin, n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      // As dcos and dsin are diagonal, each point turns on its own, through its angle from the
      // curve centre; a point at the centre angle keeps its components.
      hm(i, j) = dc(i, j);
      hm(i, n + j) = ds(i, j);
      hm(n + i, j) = -ds(i, j);
      hm(n + i, n + j) = dc(i, j);
    }
}

void THSTIF(int nbrace, int ncurv, int nptmax, const double* sorted, const double* centres,
            const std::int32_t*, const std::int32_t* points_per_curve, double dt,
            const JointShellWork& w, double* kgen, int lpu, int& ierr) {
  const int n = kRing * nbrace, n2 = 2 * n, m = 3 * ncurv;
  auto fail = [&] { ierr = -1; };
  // 1-2. Footprints and their tangents.
  int st = 0;
  for (int b = 0; b < nbrace; ++b) {
    BRCURV(kRing, sorted + 5 * b, w.x + kRing * b, w.phi + kRing * b, lpu, st);
    if (st != 0) return fail();
    CRVTAN(kRing, w.x + kRing * b, w.phi + kRing * b, w.tphi + kRing * b, w.tx + kRing * b);
  }
  // 3. Rigid-footprint kinematics, curve by curve.
  SETRVA(w.g, n, m, 0.0);
  // A curve's points are contiguous from first, because the footprints were made in sorted order.
  int first = 0;
  for (int c = 0; c < ncurv; ++c) {
    const int npts = points_per_curve[c];
    CRVKIN(nptmax, npts, w.x + first, w.phi + first, centres[2 * c], centres[2 * c + 1],
           w.block);
    for (int k = 1; k <= 3; ++k)
      for (int p = 1; p <= npts; ++p)
        m1(w.g, n)(first + p, 3 * c + k) = m1(w.block, nptmax)(p, k);
    first += npts;
  }
  // 4-5. Point flexibility from the chord's influence tables.
  const InfluenceTables* tables = influence_tables();
  if (tables == nullptr) {
    report_no_influence_tables(lpu);
    return fail();
  }
  TABRMX(*tables, n, dt, w.x, w.phi, w.r1, w.r2);
  TABQMX(*tables, n, dt, w.x, w.phi, w.q1);
  FLXASM(n, n2, w.f, w.r1, w.r2, w.q1);
  // 6. Components turned to each curve's centre direction.
  DIRCOS(n, ncurv, points_per_curve, w.phi, centres, w.dcos, w.dsin, w.ident);
  ROTASM(n, n2, w.dcos, w.dsin, w.h);
  // The turning must come before the inversion, so that the stiffness blocks cut out below already
  // refer to the centre directions.
  TRAINP(w.h, w.f, w.scratch2, n2);
  // 7. Stiffness of the points. A singular flexibility leaves no matrix.
  SYMINV(w.f, kInversionTolerance, n2, lpu, st);
  if (st != 0) return fail();
  // 8. Ring stiffness of the brace walls.
  SETRVA(w.b0, n, n, 0.0);
  // The ring block takes the place of the first circulant, free by then.
  double* ring = w.scratch1 + 4 * kRing;
  for (int b = 0; b < nbrace; ++b) {
    const double* rec = sorted + 5 * b;
    BRRING(rec[2], rec[3], w.tphi + kRing * b, w.tx + kRing * b, *tables, w.scratch1, ring, lpu,
           st);
    if (st != 0) return fail();
    // Each brace fills its own diagonal block; the zeros set before the loop remain between
    // braces, so their walls do not couple.
    PUTSUB(w.b0, ring, n, n, kRing, kRing, kRing * b + 1, kRing * b + 1, 2);
  }
  // 9. Condensation to the first components and projection on the motions.
  GETSUB(w.f, w.k11, n2, n2, n, n, 1, 1);
  GETSUB(w.f, w.k21, n2, n2, n, n, n + 1, 1);
  GETSUB(w.f, w.k22, n2, n2, n, n, n + 1, n + 1);
  ADDRMA(w.k22, w.b0, w.k22, n, n, 1);
  SYMINV(w.k22, kInversionTolerance, n, lpu, st);
  if (st != 0) return fail();
  // With B the ring stiffness, the steps from here form G^T (K11 - K21^T (K22 + B)^-1 K21) G,
  // multiplying by G early so that the products stay n x m. v is cleared first because its product
  // is accumulated with a minus sign.
  MPRDAB(w.k21, w.g, w.w, n, n, m, 0);
  SETRVA(w.v, n, m, 0.0);
  MPRDAB(w.k22, w.w, w.v, n, n, m, -1);
  MPRDAB(w.k11, w.g, w.wp, n, n, m, 0);
  MPRDTA(w.k21, w.v, w.wp, n, n, m, 1);
  MPRDTA(w.g, w.wp, kgen, m, n, m, 0);
}

void THTRAN(const double* kgen, double* elk, double* t, double* svec, const double* centres,
            int m, int ndof, int ncurv, double r, double e, int, int&) {
  // kgen is dimensionless, and the factors enter once from each side of the product: s1 s1 = E r
  // for translations, s1 s2 = E r^2 for coupling and s2 s2 = E r^3 for rotations.
  const double s1 = std::sqrt(e * r), s2 = r * s1;
  SETRVA(t, m, ndof, 0.0);
  auto tm = m1(t, m);
  const double phi1 = centres[1];
  for (int c = 1; c <= ncurv; ++c) {
    // Angles are taken from the first curve, so for c = 1 the sines vanish and row 1 is -s1 in
    // column 3, xc s2 in column 5 and s1 in column 9: the curve node's movement less that of the
    // chord node carried rigidly to it.
    const double p = centres[2 * (c - 1) + 1] - phi1, xc = centres[2 * (c - 1)];
    const double cp = std::cos(p), sn = std::sin(p);
    const int r1 = 3 * c - 2, r2 = 3 * c - 1, r3 = 3 * c, k = 6 * c;
    tm(r1, 2) = -s1 * sn;
    tm(r1, 3) = -s1 * cp;
    tm(r1, 5) = xc * s2 * cp;
    tm(r1, 6) = -xc * s2 * sn;
    tm(r2, 5) = -s2 * cp;
    tm(r2, 6) = s2 * sn;
    tm(r3, 4) = -s2;
    // Columns 1 to 6 belong to the chord node and 6c + 1 to 6c + 6 to curve c. Three of the six
    // are used here, the highest being 6c + 5, so ndof must cover 6 (ncurv + 1).
    tm(r1, k + 3) = s1;
    tm(r2, k + 5) = s2;
    tm(r3, k + 4) = s2;
  }
  TRIPRD(kgen, t, elk, svec, m, ndof);
}

void THSHEL(double e, double, double r, double t, const double* records,
            const std::int32_t* curves, int nbrace, int ncurv, std::int32_t* iwork, double* rwork,
            int len, double* elk, int ndof, int lpu, int& ierr) {
  // iwork and rwork must be two views of the same area: the store is opened on iwork, yet real
  // arrays are addressed from rwork. len counts reals, hence two words each.
  const I64 area_words = 2 * I64{len};
  std::int32_t st = 0;
  DMSOPN_32(iwork, static_cast<std::int32_t>(std::min<I64>(area_words, INT32_MAX)),
            -kLibrarySlots, 0, lpu, st);
  if (st != 0) {
    ierr = -1;
    return;
  }
  // The store's book-keeping is cleared on every way out.
  auto done = [&](int status) {
    // ierr is set on failure but not cleared on success, so the caller must zero it beforehand.
    SETIVA(iwork, 3 * kLibrarySlots, 1, 0);
    if (status != 0) ierr = -1;
  };
  int slot = 11, bst = 0;
  // Positions from the store count from 1 in elements of the array's own width, hence the - 1.
  auto real_at = [&](I64 n) { return rwork + book_in_area(iwork, slot, n, 2, lpu, bst) - 1; };
  auto int_at = [&](I64 n) { return iwork + book_in_area(iwork, slot, n, 1, lpu, bst) - 1; };
  double* sorted = real_at(5 * I64{nbrace});
  double* centres = real_at(2 * I64{ncurv});
  std::int32_t* per_curve = int_at(ncurv);
  std::int32_t* points_per_curve = int_at(ncurv);
  if (bst != 0) return done(-1);
  int nptmax = 1, gst = 0;
  BRGRUP(nbrace, ncurv, records, sorted, centres, curves, per_curve, points_per_curve, nptmax,
         kRing, lpu, gst);
  if (gst != 0) return done(-1);

  // The size can be checked only now, because nptmax comes from the grouping; the four arrays the
  // grouping needs are therefore booked ahead of the check.
  const I64 needed = joint_library_words(nbrace, ncurv, nptmax);
  if (area_words < needed) {
    write_line(lpu, list_line("***** ARBEIDSOMR]DET FOR LITE:   *************"));
    write_line(lpu, list_line("RESERVERTE PLASSER:", {area_words}));
    write_line(lpu, list_line("FAKTISK TRENGENDE: ", {needed}));
    return done(-1);
  }
  const I64 n = I64{kRing} * nbrace, m = 3 * I64{ncurv};
  JointShellWork w{};
  w.x = real_at(n);
  w.phi = real_at(n);
  w.tphi = real_at(n);
  w.tx = real_at(n);
  w.g = real_at(n * m);
  w.r1 = real_at(n * n);
  w.r2 = real_at(n * n);
  w.q1 = real_at(n * n);
  w.dcos = real_at(n * n);
  w.dsin = real_at(n * n);
  w.ident = real_at(n * n);
  w.f = real_at(4 * n * n);
  w.h = real_at(4 * n * n);
  w.b0 = real_at(n * n);
  w.k11 = real_at(n * n);
  w.k21 = real_at(n * n);
  w.k22 = real_at(n * n);
  w.block = real_at(3 * I64{nptmax});
  w.w = real_at(n * m);
  w.v = real_at(n * m);
  w.wp = real_at(n * m);
  w.scratch1 = real_at(area_a20(n, m, ndof));
  w.scratch2 = real_at(area_a24(n, m, ndof));
  double* kgen = real_at(m * m);
  double* tmat = real_at(m * ndof);
  double* svec = real_at(std::max<I64>(m, ndof));
  if (bst != 0) return done(-1);
  int sst = 0;
  // The chord's D/T is formed here from radius and thickness, so r = 500 and t = 25 give 40; each
  // brace's D/T comes from its record instead.
  THSTIF(nbrace, ncurv, nptmax, sorted, centres, per_curve, points_per_curve, 2.0 * r / t, w,
         kgen, lpu, sst);
  if (sst != 0) return done(-1);
  THTRAN(kgen, elk, tmat, svec, centres, static_cast<int>(m), ndof, ncurv, r, e, lpu, sst);
  done(sst);
}

}  // namespace zanto
