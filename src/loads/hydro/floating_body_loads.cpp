// Loads of the floating-body elements (see the header).
#include "loads/hydro/floating_body_loads.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "base/views.h"
#include "data/work_array_lookups.h"
#include "loads/hydro/floating_body_files.h"
#include "numerics/number_utilities.h"
#include "numerics/time_history_functions.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Unit of the kind-11 body-force print.
constexpr int kBodyLoadUnit = 40;
// Length of the local work vectors of kind 11. The degree-of-freedom check there is tighter, at
// six, because the matrices are addressed with six rows a column.
constexpr int kBodyMaxDof = 18;
constexpr int kBodyMaxXtf = 2000;
constexpr std::size_t kBodyMessageLength = 256;

// A unit of zero or less drops the line.
void bodyload_line(int lpu, std::string_view text) {
  if (lpu > 0) unit_write_line(lpu, text);
}

// Takes the text by value so that it can be padded with blanks, or cut, to the fixed message
// length before it is stored.
void bodyload_store(int lpu, std::string text) {
  text.resize(kBodyMessageLength, ' ');
  MSGSTO(lpu, -1, text, "Store");
}

// Record words are counted from 1 and kept as reals, so counts and pointers are rounded back to
// integers. A pointer word holds the 1-based place of its array in the same record, which is why
// bodyload_array takes 1 off.
int bodyload_word(const double* h, int k) { return nint(h[k - 1]); }

// The array at pointer word k of the record.
double* bodyload_array(double* h, int k) { return h + bodyload_word(h, k) - 1; }

// out := T in (element axes) or T^T in (global axes), for the translation
// and the rotation part of a six-vector; T column by column.
void bodyload_turn(const double* t, const double* in, double* out, bool to_element) {
  for (int part = 0; part < 2; ++part) {
    const double* x = in + 3 * part;
    double* y = out + 3 * part;
    for (int i = 0; i < 3; ++i) {
      double s = 0.0;
      // Row i of T is t[i], t[i + 3], t[i + 6], and column i is t[3i] to t[3i + 2]. So for i = 0
      // the turn to element axes uses t[0], t[3], t[6], and the turn back uses t[0], t[1], t[2].
      // The input must not overlap the output, as y is written while x is still being read.
      for (int j = 0; j < 3; ++j) s += (to_element ? t[3 * j + i] : t[3 * i + j]) * x[j];
      y[i] = s;
    }
  }
}

// The stored history in time order, right-aligned: the first `filled`
// points move to the end (order kept) and the leading points become zero,
// so that point nstohist is the latest. Nothing moves once the store is
// full.
void bodyload_right_align(double* velh, int nstohist, int filled) {
  if (filled < 0 || filled >= nstohist) return;
  // With nstohist 5 and filled 2, points 1 and 2 move to 4 and 5, and lead is 18, the values of
  // points 1 to 3. The shift is made in place, so velh must hold a fresh copy in storage order: a
  // second call on the same copy would shift it again. Hyd_Body00 refills it before each LOA_1020
  // call of kinds 3 and 11.
  const std::ptrdiff_t lead = 6 * static_cast<std::ptrdiff_t>(nstohist - filled);
  // The copy runs from the end because the ranges may overlap: with nstohist 5 and filled 3, point
  // 3 is both source and target. The zero fill must follow it, or it would wipe points not yet
  // moved.
  std::copy_backward(velh, velh + 6 * static_cast<std::ptrdiff_t>(filled),
                     velh + 6 * static_cast<std::ptrdiff_t>(nstohist));
  std::fill_n(velh, lead, 0.0);
}

// The steps may differ by a thousandth of the stored one: a stored step of 0.1 accepts 0.0999 to
// 0.1001, apart from rounding. The convolutions use the stored points as if they were dt apart, so
// a larger difference is refused.
bool bodyload_same_step(double dt, double dtstohst) {
  return std::abs(dt - dtstohst) <= 0.001 * std::abs(dtstohst);
}

void bodyload_step_line(int lpu, double dt, double dtstohst) {
  bodyload_line(lpu, "   Time step                     : " + edit_e(dt, 13, 5));
  bodyload_line(lpu, "   Time step of stored history   : " + edit_e(dtstohst, 13, 5));
}

// The kind-11 body force into f (6 values): matrix terms, radiation memory
// and wave excitation; false on failure.
bool bodyload_kind11(double time, double dt, const double* strumass7, const double* d,
                     const double* v, const double* a, double* h, double* f, int lpu) {
  // The sizes and flags are words 102 to 109 of the record, read here with zero-based indices.
  // Words 3 to 17 hold pointers to the arrays.
  const int n = nint(h[101]);
  if (n < 1 || n > kBodyMaxDof || n > 6) {
    bodyload_line(lpu, "   Number of degrees of freedom  : " + edit_i(n, 10));
    return false;
  }
  const int iradflag = nint(h[102]), idiffflg = nint(h[103]), nirf = nint(h[104]);
  const int nxtf = nint(h[105]), nfreq = nint(h[106]), nstohist = nint(h[107]);
  const double dtstohst = h[108];
  const double* rmass = bodyload_array(h, 3);
  const double* damp = bodyload_array(h, 4);
  const double* stiff = bodyload_array(h, 5);
  const double* amassinf = bodyload_array(h, 6);
  const double* rirf = bodyload_array(h, 7);
  const double* velh = bodyload_array(h, 17);
  // Both start at zero, so a body without radiation or without excitation simply adds nothing for
  // that term.
  double r[kBodyMaxDof] = {}, x[kBodyMaxDof] = {};
  if (iradflag != 0) {
    // The history is right-aligned: point nstohist is the latest, taken as
    // the velocity at lag 0 and sampled at the stored time step.
    if (!bodyload_same_step(dt, dtstohst)) {
      bodyload_step_line(lpu, dt, dtstohst);
      return false;
    }
    const double stohstl = nstohist * dtstohst;
    // The number of time points from 0 to now, both ends counted: time 1.0 with dt 0.1 gives 11.
    // The smallest of this, the stored points and the impulse-response records limits the sum,
    // which also keeps the index nstohist - k + 1 at 1 or more.
    const int nt = nint(time / dt) + 1;
    const int kmax = std::min({nt, nstohist, nirf});
    auto vel = [&](int j, int p) { return velh[6 * static_cast<std::ptrdiff_t>(p - 1) + j]; };
    // Record k is a 6 x 6 block stored by columns, i being the force row and j the velocity
    // column.
    auto K = [&](int i, int j, int k) {
      return rirf[36 * static_cast<std::ptrdiff_t>(k - 1) + 6 * j + i];
    };
    for (int i = 0; i < n; ++i) {
      double sum = 0.0;
      for (int j = 0; j < n; ++j) {
        // Trapezoidal rule over the lags: step k joins lag k - 2 to lag k - 1, pairing a later
        // kernel record with an earlier velocity. With dt 0.1 and kmax 3 the three points get the
        // weights 0.05, 0.1 and 0.05. With kmax 1, at time 0, the loop does not run and the memory
        // term is zero.
        for (int k = 2; k <= kmax && (k - 1) * dt <= stohstl; ++k) {
          sum += 0.5 * dt *
                 (K(i, j, k - 1) * vel(j, nstohist - k + 2) + K(i, j, k) * vel(j, nstohist - k + 1));
        }
      }
      r[i] = sum;
    }
  }
  if (idiffflg != 0) {
    int st = 0;
    LOA_1032(time, n, nfreq, bodyload_array(h, 12), bodyload_array(h, 13), bodyload_array(h, 14),
             bodyload_array(h, 15), bodyload_array(h, 16), strumass7, nxtf, bodyload_array(h, 8),
             bodyload_array(h, 9), bodyload_array(h, 10), bodyload_array(h, 11), x, st);
    // A failed excitation gives up the whole body force; f has not been written at this point.
    if (st != 0) return false;
  }
  for (int i = 0; i < n; ++i) {
    double s = 0.0;
    for (int j = 0; j < n; ++j) {
      const int ij = 6 * j + i;
      s += -stiff[ij] * d[j] - (amassinf[ij] - rmass[ij]) * a[j] - damp[ij] * v[j];
    }
    // The convolution sum is taken off as a resisting force and the excitation is added. Motion,
    // matrices and force are all used in the axes in which they arrive, with no turn by T.
    f[i] = s - r[i] + x[i];
  }
  return true;
}

}  // namespace

// Checks the element type, refreshes the stored velocities where a kind needs them, has the load
// worked out in a local array, and copies it to f scaled by the time history. The mass block is
// not scaled.
void Hyd_Body00(int eltyp, double time, double, const double* timhst, int mxthst, int ihist,
                const double* strumass, const double* m, double* h, const double* d,
                const double* v, const double* a, int nstornnp, int nstohist,
                const double* histvel, const std::int32_t* mstornnp, const std::int32_t* nodes,
                int nnodes, double* f, int& flag6, double* massblk, int& flag2, double dt,
                const double* t, double, int lpu, int& ierr) {
  // Sets the status to -1 rather than lowering it, and leaves flag6 and flag2 as they were.
  auto fail = [&]() {
    bodyload_store(lpu, "*** ERROR IN Hyd_Body00 ***");
    ierr = -1;
  };
  if (eltyp < 111 || eltyp > 113) return fail();
  std::fill_n(f, 24, 0.0);
  // The load is built here and copied once everything has succeeded, so a failure after the type
  // check leaves f at zero.
  double local[24] = {};
  int st = 0;
  // Type 113 takes neither branch and keeps the zero load. For types 112 and 113 massblk is not
  // written at all.
  if (eltyp == 111) {
    const int itype = nint(m[1]);
    if (itype == 3 || itype == 11) {
      // Every body node must be a stored node: its velocity history is read.
      for (int k = 0; k < nnodes; ++k) {
        const std::int32_t* end = mstornnp + std::max(nstornnp, 0);
        // A missing list counts as no stored nodes, so the first body node is then refused.
        if (mstornnp != nullptr && std::find(mstornnp, end, nodes[k]) != end) continue;
        bodyload_store(lpu, "   Body node without stored velocity history : " +
                                edit_i(nodes[k], 8));
        return fail();
      }
      if (histvel == nullptr) return fail();
      // Copies the history into the element record, at pointer word 17 for kind 11 and 12 for kind
      // 3. It has to be done at every evaluation and before LOA_1020, which shifts this copy in
      // place.
      HydBody_GetNod6(nstohist, nstornnp, mstornnp, nodes, nnodes, histvel,
                      bodyload_array(h, itype == 11 ? 17 : 12));
    }
    LOA_1020(time, dt, strumass + 6, d, v, a, m, h, t, local, massblk, lpu, st);
  } else if (eltyp == 112) {
    LOA_1090(time, dt, strumass + 6, d, v, a, h, t, local, lpu, st);
  }
  if (st != 0) return fail();
  double factor = 1.0;
  // Time history ihist is a column of mxthst values, numbered from 1. Without one the factor stays
  // 1.
  if (ihist >= 1) {
    factor = TIMFUN(time, timhst + static_cast<std::ptrdiff_t>(ihist - 1) * mxthst, st);
    if (st != 0) return fail();
  }
  // f has room for four nodes of six values, and local is just as long.
  const int nn = std::min(std::max(nnodes, 0), 4);
  for (int k = 0; k < 6 * nn; ++k) f[k] = factor * local[k];
  flag6 = 1;
  flag2 = 0;
}

// Works out the load by kind and, for kinds 1 to 3, the mass block; kind 11 leaves the block at
// zero. Word 2 of the record points to a counter of successful evaluations, which is written back
// as the last step.
void LOA_1020(double time, double dt, const double* strumass7, const double* d, const double* v,
              const double* a, const double* m, double* h, const double* t, double* f,
              double* massblk, int lpu, int& ierr) {
  std::fill_n(f, 24, 0.0);
  std::fill_n(massblk, 36, 0.0);
  const int nusrinp = nint(m[0]), itype = nint(m[1]), nwelhi = nint(h[0]);
  const int k = nint(h[1]);
  // count is 1 while no evaluation has succeeded, and the headings are printed then. A failed call
  // does not store the count, so the next call prints them again.
  const int count = nint(h[k - 1]) + 1;
  auto fail = [&]() {
    bodyload_line(lpu, "*** ERROR IN LOA_1020 ***");
    ierr = -1;
  };
  if (count == 1) unit_write_line(kUnitTerminalOut, " iType :" + edit_i(itype, 6));
  auto mb = [&](int i, int j) -> double& { return massblk[6 * (j - 1) + (i - 1)]; };
  auto M = v1(m);
  if (itype == 1 || itype == 2 || itype == 3) {
    if (nusrinp < 13) return fail();
  }
  if (itype == 1) {
    // Words 3 to 8 of the material row are the diagonal springs and words 9 to 14 the diagonal
    // mass. body_spring_matrix reads the same spring words, so the two must be changed together.
    for (int i = 1; i <= 6; ++i) {
      f[i - 1] = -M(2 + i) * d[i - 1];
      mb(i, i) = M(8 + i);
    }
  } else if (itype == 2) {
    // Heave and pitch are coupled by a 2 x 2 spring: M(4) is the heave force per unit pitch and
    // M(5) the pitch moment per unit heave. The mass words 9 to 12 follow the same order.
    f[2] = -(M(3) * d[2] + M(4) * d[4]);
    f[4] = -(M(5) * d[2] + M(6) * d[4]);
    mb(3, 3) = M(9), mb(3, 5) = M(10), mb(5, 3) = M(11), mb(5, 5) = M(12);
  } else if (itype == 3) {
    for (int i = 1; i <= 6; ++i) mb(i, i) = M(8 + i);
    auto H = v1(h);
    const double timespan = H(102), dtstohst = H(106), tlast = H(107), stohstl = H(108);
    const int ntab = nint(H(103)), ntimtabl = nint(H(104)), nstohist = nint(H(105));
    double* velh = bodyload_array(h, 12);
    // time over the stored step gives the number of points filled so far: time 0.3 with step 0.1
    // gives 3. This must come before LOA_1051, which takes the latest velocity from point
    // nstohist. The test on the step avoids a division by zero.
    if (dtstohst > 0.0) bodyload_right_align(velh, nstohist, nint(time / dtstohst));
    int st = 0;
    // The work tables of the convolution live in the element record too, so LOA_1051 overwrites
    // words 5 to 11's arrays at each call, while the user tables at words 3 and 4 are read only.
    LOA_1051(time, dt, t, d, v, a, timespan, ntab, ntimtabl, velh, nstohist, dtstohst,
             bodyload_array(h, 3), bodyload_array(h, 4), tlast, bodyload_array(h, 7),
             bodyload_array(h, 8), stohstl, bodyload_array(h, 11), bodyload_array(h, 5),
             bodyload_array(h, 6), bodyload_array(h, 9), bodyload_array(h, 10), f, lpu, st);
    if (st != 0) return fail();
  } else if (itype == 11) {
    if (count == 1) {
      unit_write_line(kUnitTerminalOut, " Wamit Loads       ");
      unit_write_line(kUnitTerminalOut, " Remaining space in ElHi:" +
                                            edit_i(nwelhi - bodyload_word(h, 18), 10));
    }
    const int nstohist = nint(h[107]);
    const double dtstohst = h[108];
    if (dtstohst > 0.0) bodyload_right_align(bodyload_array(h, 17), nstohist, nint(time / dtstohst));
    if (!bodyload_kind11(time, dt, strumass7, d, v, a, h, f, lpu)) return fail();
    // One line per successful evaluation, with the load before the driver applies its time-history
    // factor.
    Edit line;
    line.e(time, 13, 5);
    for (int i = 0; i < 6; ++i) line.e(f[i], 13, 5);
    unit_write_line(kBodyLoadUnit, line.str());
  } else {
    return fail();
  }
  h[k - 1] = count;
}

// Tabulates the user kernels and the body's velocities at the same lags, has LOA_1052 sum their
// products in element axes, and turns the result to global axes. f is zeroed first and stays so on
// failure.
void LOA_1051(double time, double dt, const double* t, const double*, const double*,
              const double*, double timespan, int ntab, int ntimtabl, const double* velh,
              int nstohist, double dtstohst, const double* h33usr, const double* h55usr, double,
              double* h33tab, double* h55tab, double stohstl, double* times, double* eta3dt,
              double* eta5dt, double* scra33, double* scra55, double* f, int lpu, int& ierr) {
  std::fill_n(f, 6, 0.0);
  int st = 0;
  if (stohstl < timespan) {
    bodyload_line(lpu, "*** ERROR IN LOA_1051 ***");
    bodyload_line(lpu, "   Input tables are incomplete     ");
    bodyload_line(lpu, "   Needed Time Span              : " + edit_e(timespan, 13, 5));
    bodyload_line(lpu, "   Length of Stored History      : " + edit_e(stohstl, 13, 5));
    // Both checks are made before returning, so that one run reports both; ierr can then fall by
    // 2.
    st -= 1;
  }
  if (!bodyload_same_step(dt, dtstohst)) {
    bodyload_line(lpu, "*** ERROR IN LOA_1051 ***");
    bodyload_step_line(lpu, dt, dtstohst);
    st -= 1;
  }
  if (st != 0) {
    ierr += st;
    return;
  }
  // Points from lag 0 to the present, cut off at the memory span. With dt 0.1 and a span of 10,
  // time 0.3 gives 4 points, and from time 10 on it stays at 101.
  const int n = nint(std::min(time, timespan) / dt) + 1;
  if (n > ntimtabl) {
    // The count check of the sums reports it before any table is written.
    LOA_1052(dt, n, ntimtabl, h33tab, h55tab, eta3dt, eta5dt, f, scra33, scra55, lpu, ierr);
    return;
  }
  for (int i = 1; i <= n; ++i) {
    const double ti = (i - 1) * dt;
    times[i - 1] = ti;
    // The tables are pairs, abscissa then value, so the kernel value of point i is at 2(i - 1) +
    // 1.
    h33tab[2 * (i - 1)] = ti;
    h33tab[2 * (i - 1) + 1] = XYINTP(ti, h33usr, ntab);
    h55tab[2 * (i - 1)] = ti;
    h55tab[2 * (i - 1) + 1] = XYINTP(ti, h55usr, ntab);
    // Lag i - 1 before the latest stored point; a point older than the
    // store counts as at rest.
    const int p = nstohist - i + 1;
    double w[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    // The velocity is turned before its heave (w[2]) and pitch (w[4]) parts are picked, since the
    // kernels act in element axes.
    if (p >= 1) bodyload_turn(t, velh + 6 * static_cast<std::ptrdiff_t>(p - 1), w, true);
    // The velocity tables are filled from the end: with n = 4 the latest point, i = 1, goes to row
    // 4 and the oldest to row 1. LOA_1052 relies on this order when it reads them backwards.
    const int at = n - i;
    eta3dt[2 * at] = ti;
    eta3dt[2 * at + 1] = w[2];
    eta5dt[2 * at] = ti;
    eta5dt[2 * at + 1] = w[4];
  }
  // The sums go to a separate vector because bodyload_turn cannot work in place.
  double fe[6];
  st = 0;
  LOA_1052(dt, n, ntimtabl, h33tab, h55tab, eta3dt, eta5dt, fe, scra33, scra55, lpu, st);
  if (st != 0) {
    ierr += st;
    return;
  }
  bodyload_turn(t, fe, f, false);
}

void LOA_1052(double dt, int ntimneed, int ntimtabl, const double* h33tab, const double* h55tab,
              const double* eta3dt, const double* eta5dt, double* f, double* scra33,
              double* scra55, int lpu, int& ierr) {
  // Tested before anything is written, so the work arrays are not overrun; f is then left as the
  // caller had it.
  if (ntimtabl < ntimneed) {
    bodyload_line(lpu, "*** ERROR IN LOA_1052 ***");
    bodyload_line(lpu, "   Input tables are incomplete     ");
    bodyload_line(lpu, "   Points required (nTimNeed)    : " + edit_i(ntimneed, 10));
    bodyload_line(lpu, "   Points available (nTimTabl)   : " + edit_i(ntimtabl, 10));
    ierr -= 1;
    return;
  }
  std::fill_n(f, 6, 0.0);
  // The whole tables are cleared, not just the points in use, so no products of an earlier call
  // remain beyond point n.
  std::fill_n(scra33, std::max(ntimtabl, 0), 0.0);
  std::fill_n(scra55, std::max(ntimtabl, 0), 0.0);
  const int n = ntimneed;
  for (int i = 1; i <= n; ++i) {
    // Mirrors the index so that kernel and velocity meet at the same lag: with n = 4, kernel point
    // 1 (lag 0) takes velocity row 4, the latest.
    const int j = n - i + 1;
    scra33[i - 1] = h33tab[2 * (i - 1) + 1] * eta3dt[2 * (j - 1) + 1];
    // Each point has the full weight dt, the two ends included. With dt 0.1, kernel values 2 and 1
    // and velocities 0.5 and 0.4, the products are 1.0 and 0.4 and the force is -0.14.
    f[2] -= scra33[i - 1] * dt;
    scra55[i - 1] = h55tab[2 * (i - 1) + 1] * eta5dt[2 * (j - 1) + 1];
    f[4] -= scra55[i - 1] * dt;
  }
}

// Sums, for each degree of freedom, the response to the wave components at the body's position,
// then applies the starting ramp. x is zeroed first, so an early return leaves no excitation.
void LOA_1032(double time, int ndof, int nfreq, const double* frqs, const double* amps,
              const double* wavenums, const double* wphases, const double* beta, const double* p,
              int nxtf, const double* frqvec, const double* xtfamp, const double* xtfphs,
              const double* theta, double* x, int& ierr) {
  std::fill_n(x, std::max(ndof, 0), 0.0);
  if (nxtf > kBodyMaxXtf) {
    ierr = -1;
    return;
  }
  // A body that feels no waves is a valid case: zero excitation with the status unchanged,
  // whatever the tables hold.
  if (nfreq < 1) return;
  constexpr double kPi = 3.14159;
  // Headings are compared in whole degrees, using the first component and the first block: 29.6
  // and 30.4 both round to 30 and match. There is no wrapping, so 0 and 360 count as different.
  // The test on nxtf comes first, so theta is not read when there are no blocks.
  if (nxtf < 1 || nint(beta[0] * 180.0 / kPi) != nint(theta[0] * 180.0 / kPi)) {
    unit_write_line(kUnitTerminalOut, "Error in LOA_1032!");
    unit_write_line(kUnitTerminalOut, "Direction is not found in the tabels.");
    ierr = 2;
    return;
  }
  // Distance of the point p along the wave direction. The first component's direction serves for
  // all components.
  const double xp = std::cos(beta[0]) * p[0] + std::sin(beta[0]) * p[1];
  std::vector<double> amp(nxtf), phs(nxtf);
  for (int i = 0; i < ndof; ++i) {
    for (int b = 0; b < nxtf; ++b) {
      // The tables hold six values a block, while Interp1 wants consecutive ones, so the row of
      // this degree of freedom is gathered first.
      amp[b] = xtfamp[6 * static_cast<std::ptrdiff_t>(b) + i];
      phs[b] = xtfphs[6 * static_cast<std::ptrdiff_t>(b) + i];
    }
    for (int c = 0; c < nfreq; ++c) {
      const double ac = Interp1(frqvec, amp.data(), nxtf, frqs[c]);
      const double pc = Interp1(frqvec, phs.data(), nxtf, frqs[c]);
      // The component's phase at the body is frequency times time, less wave number times
      // distance, plus the phase of the transfer function and the component's own.
      x[i] += ac * amps[c] * std::cos(frqs[c] * time - wavenums[c] * xp + pc + wphases[c]);
    }
  }
  // Ramp over the longest component period; a component of zero frequency
  // has no period, and then no ramp applies.
  const double wmin = *std::min_element(frqs, frqs + nfreq);
  if (wmin <= 0.0) return;
  const double tr = 6.28318 / wmin;
  // A half cosine from 0 to 1. With a lowest frequency of 0.628318 the ramp lasts 10: the factor
  // is 0 at time 0, 0.5 at time 5 and 1 from time 10 on.
  const double r = time <= tr ? 0.5 * (1.0 - std::cos(kPi * time / tr)) : 1.0;
  for (int i = 0; i < ndof; ++i) x[i] *= r;
}

// x must be strictly ascending: the search relies on the order, and two equal neighbours would
// make the divisor in line zero.
double Interp1(const double* x, const double* y, int n, double x1) {
  if (n < 2) return -9.99e30;
  auto line = [&](int i, int j) {
    return y[i] + (y[j] - y[i]) * (x1 - x[i]) / (x[j] - x[i]);
  };
  // A value exactly on an end point also comes here; it gets the table value there, but with the
  // warning. Beyond the ends the nearest segment is prolonged: x of 1, 2 with y of 10, 20 gives 30
  // at x1 = 3.
  if (x1 <= x[0] || x1 >= x[n - 1]) {
    unit_write_line(kUnitTerminalOut, "Warning in Interp1: Value of X1 is outside the range "
                                      "for X, LOA_1037 is extrapolating.");
    return x1 <= x[0] ? line(0, 1) : line(n - 2, n - 1);
  }
  // x1 is now strictly inside the table, so the search ends at the last point at the latest.
  int i = 1;
  while (x[i] < x1) ++i;
  return line(i - 1, i);
}

void LOA_1090(double, double, const double*, const double* d, const double* v, const double* a,
              double* h, const double* t, double* f, int lpu, int& ierr) {
  std::fill_n(f, 12, 0.0);
  const int k = nint(h[1]);
  const int count = nint(h[k - 1]) + 1;
  // The mode is the word straight after the counter; mode 1 needs no work beyond the count.
  const int mode = nint(h[k]);
  if (mode == 2) {
    // The motion in element axes is worked out; the load stays zero.
    double de[6], ve[6], ae[6];
    bodyload_turn(t, d, de, true);
    bodyload_turn(t, v, ve, true);
    bodyload_turn(t, a, ae, true);
  } else if (mode != 1) {
    // An unknown mode fails without raising the counter.
    bodyload_line(lpu, "*** ERROR IN LOA_1090 ***");
    ierr = -1;
    return;
  }
  h[k - 1] = count;
}

namespace {

constexpr int kBodyElementType = 111;

// The body's spring matrix from its material row m (words as LOA_1020
// reads them): kind 1 the diagonal M(3) to M(8), kind 2 the heave-pitch
// block M(3), M(4) / M(5), M(6). False for the other kinds.
bool body_spring_matrix(const double* m, double* k6) {
  // Cleared first, so the matrix is zero even when the kind has no spring and false is returned.
  std::fill_n(k6, 36, 0.0);
  auto M = v1(m);
  auto k = [&](int i, int j) -> double& { return k6[6 * (j - 1) + (i - 1)]; };
  const int itype = nint(M(2));
  if (itype == 1) {
    for (int i = 1; i <= 6; ++i) k(i, i) = M(2 + i);
    return true;
  }
  if (itype == 2) {
    k(3, 3) = M(3), k(3, 5) = M(4), k(5, 3) = M(5), k(5, 5) = M(6);
    return true;
  }
  return false;
}

// The body's own load history (word 8 of its hydrodynamic record).
int body_history(std::int32_t* iwa, double* rwa, int iel, int mxhydp) {
  // A missing array, or a record of fewer than eight words, means that the body has no history of
  // its own.
  const double* twlhyd = optional_real_array(iwa, rwa, "TWLHYD");
  return twlhyd != nullptr && mxhydp >= 8
             ? nint(twlhyd[static_cast<std::ptrdiff_t>(mxhydp) * (iel - 1) + 7])
             : 0;
}

}  // namespace

// Decides whether the structure carries the body's spring. The caller that assembles forces and
// the one that corrects the loads both ask here, so the spring is treated alike in both.
bool Hyd_Body_Spring(std::int32_t* iwa, double* rwa, int iel, double* k6) {
  const std::int32_t* meltyp = optional_int_array(iwa, "MELTYP");
  const std::int32_t* melmat = optional_int_array(iwa, "MELMAT");
  const double* tmapa = optional_real_array(iwa, rwa, "TMAPA");
  if (meltyp == nullptr || melmat == nullptr || tmapa == nullptr) return false;
  if (meltyp[iel - 1] != kBodyElementType || melmat[iel - 1] < 1) return false;
  WorkArrayLookups w{iwa, rwa, 0};
  const int mxmapr = w.get("MXMAPR"), mxhydp = w.get("MXHYDP");
  // A load history multiplies the body's whole load, spring part included, which a constant
  // stiffness could not follow.
  if (!w.ok() || body_history(iwa, rwa, iel, mxhydp) >= 1) return false;
  return body_spring_matrix(tmapa + static_cast<std::ptrdiff_t>(melmat[iel - 1] - 1) * mxmapr, k6);
}

bool Hyd_Body_SpringForces(std::int32_t* iwa, double* rwa, double* nodal, int lpu) {
  // A model without elements, or without bodies, has nothing to add.
  const std::int32_t* types = optional_int_array(iwa, "MELTYP");
  if (types == nullptr) return true;
  WorkArrayLookups w{iwa, rwa, lpu};
  const int nel = w.get("NEL");
  if (!w.ok()) return false;
  // Leaves before the connectivity and the displacements are asked for, so a model without bodies
  // succeeds even if it lacks them.
  if (std::find(types, types + std::max(nel, 0), kBodyElementType) == types + std::max(nel, 0))
    return true;
  const std::int32_t* meltyp = w.ints("MELTYP");
  const std::int32_t* mnpc = w.ints("MNPC");
  const std::int32_t* mpmnpc = w.ints("MPMNPC");
  const double* u = w.reals("U");
  if (!w.ok()) return false;
  double k6[36];
  for (int e = 1; e <= nel; ++e) {
    if (meltyp[e - 1] != kBodyElementType || !Hyd_Body_Spring(iwa, rwa, e, k6)) continue;
    // MPMNPC gives the 1-based place of the element's first node in MNPC; the spring acts at that
    // node alone.
    const int node = mnpc[mpmnpc[e - 1] - 1];
    const double* d = u + 6 * static_cast<std::ptrdiff_t>(node - 1);
    double* f = nodal + 6 * static_cast<std::ptrdiff_t>(node - 1);
    // Added, not set, so bodies that share a node and forces already in nodal are kept.
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j) f[i] += k6[6 * j + i] * d[j];
  }
  return true;
}

// Gathers the driver's arguments from the work array, then corrects the driver's load for a spring
// that the structure carries and stores the mass block.
void Hyd_Body00(std::int32_t* iwa, double* rwa, int iel, int eltyp, double tprev, double time,
                const double*, double* f, int& nodal, int, int lpu, int& ierr) {
  WorkArrayLookups w{iwa, rwa, lpu};
  const std::int32_t* mnpc = w.ints("MNPC");
  const std::int32_t* mpmnpc = w.ints("MPMNPC");
  const std::int32_t* melmat = w.ints("MELMAT");
  const std::int32_t* mpelhi = w.ints("MPELHI");
  double* elhist = w.reals("ELHIST");
  const double* tmapa = w.reals("TMAPA");
  const double* u = w.reals("U");
  const int mxmapr = w.get("MXMAPR"), mxthst = w.get("MXTHST"), mxhydp = w.get("MXHYDP");
  const int nstohist = w.get("nStoHist"), nstornnp = w.get("nStorNNP");
  double dt = w.get_real("TDELTA");
  // The required arrays and sizes are all checked here, before the first pointer among them is
  // used.
  if (!w.ok()) {
    bodyload_store(lpu, "*** ERROR IN Hyd_Body00 ***");
    ierr = -1;
    return;
  }
  auto orl = [&](std::string_view name) { return optional_real_array(iwa, rwa, name); };
  const double* trot = orl("TROT");
  const double* timhst = orl("TIMHST");
  const double* twlhyd = orl("TWLHYD");
  const double* strumass = orl("STRUMASS");
  const double* velnp = orl("VELNP");
  const double* accnp = orl("ACCNP");
  // Stays null when nothing is stored; the driver then refuses kinds 3 and 11 and the other kinds
  // run without it.
  const double* histvel = nstornnp > 0 && nstohist > 0 ? orl("HISTVEL") : nullptr;
  const std::int32_t* mstornnp = nstornnp > 0 ? optional_int_array(iwa, "MSTORNNP") : nullptr;
  double* rmass = orl("RMASS");
  const std::int32_t* mpesel = optional_int_array(iwa, "MPESEL");
  // Without a usable step in the model the interval since the previous time is taken.
  if (dt < 1e-9) dt = time - tprev;

  const int first = mpmnpc[iel - 1];
  // The next element's pointer ends this element's node list, so the difference is the node count;
  // it is capped at the four nodes that f can hold.
  const int nnodes = std::min(mpmnpc[iel] - first, 4);
  const std::int32_t* nodes = mnpc + (first - 1);
  const int node = nodes[0];
  static const double kNoMotion[6] = {0, 0, 0, 0, 0, 0};
  static const double kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  // Stands in for a missing mass record; LOA_1032 reads its words 7 and 8 as the position, which
  // then is the origin.
  static const double kNoMass[10] = {};
  const double* d = u != nullptr ? u + 6 * static_cast<std::ptrdiff_t>(node - 1) : kNoMotion;
  const double* v =
      velnp != nullptr ? velnp + 6 * static_cast<std::ptrdiff_t>(node - 1) : kNoMotion;
  const double* a =
      accnp != nullptr ? accnp + 6 * static_cast<std::ptrdiff_t>(node - 1) : kNoMotion;
  const int mat = melmat[iel - 1];
  // An element without a material number reads the first row; this keeps the pointer from landing
  // before the table.
  const double* m = tmapa + static_cast<std::ptrdiff_t>(std::max(mat - 1, 0)) * mxmapr;
  const double* t = trot != nullptr ? trot + 9 * static_cast<std::ptrdiff_t>(iel - 1) : kIdentity;
  const int ihist = twlhyd != nullptr && mxhydp >= 8
                        ? nint(twlhyd[static_cast<std::ptrdiff_t>(mxhydp) * (iel - 1) + 7])
                        : 0;
  // Not initialised here: LOA_1020 fills it for type 111, and below it is read for that type
  // alone.
  double massblk[36];
  int flag2 = 0;
  int st = 0;
  Hyd_Body00(eltyp, time, 0.0, timhst, mxthst, ihist, strumass != nullptr ? strumass : kNoMass, m,
             elhist + (mpelhi[iel - 1] - 1), d, v, a, nstornnp, nstohist, histvel, mstornnp,
             nodes, nnodes, f, nodal, massblk, flag2, dt, t, 0.0, lpu, st);
  if (st != 0) {
    ierr = -1;
    return;
  }
  // A spring that the structure carries (its stiffness and its internal
  // force K u) is no load: its part -K d of the body's load is taken out.
  double k6[36];
  if (eltyp == kBodyElementType && Hyd_Body_Spring(iwa, rwa, iel, k6)) {
    // Cancels the driver's spring load: a spring of 100 at displacement 0.2 gave -20, and +20 is
    // added back. This fits exactly because Hyd_Body_Spring returns false for a body with a
    // history, so the driver's factor was 1.
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j) f[i] += k6[6 * j + i] * d[j];
  }
  // The body-mass block of kinds 1 to 3 on the rows and columns of the
  // element's first node in its mass matrix.
  if (eltyp == 111 && rmass != nullptr && mpesel != nullptr) {
    // The matrix is taken as full and square, so its order is the root of its length: 576 values
    // give 24. A length that is no perfect square, such as 78, or an order below 6 leaves the mass
    // matrix untouched.
    const int len = mpesel[iel] - mpesel[iel - 1];
    const int dim = static_cast<int>(std::lround(std::sqrt(std::max(len, 0))));
    if (dim >= 6 && dim * dim == len) {
      double* em = rmass + (mpesel[iel - 1] - 1);
      for (int j = 0; j < 6; ++j) {
        // Set rather than added, so repeated evaluations do not pile up mass. The column stride is
        // dim in the element matrix and 6 in the block.
        for (int i = 0; i < 6; ++i) em[static_cast<std::ptrdiff_t>(dim) * j + i] = massblk[6 * j + i];
      }
    }
  }
}

}  // namespace zanto
