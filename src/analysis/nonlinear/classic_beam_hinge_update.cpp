#include "analysis/nonlinear/classic_beam_hinge_update.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "analysis/nonlinear/element_vector_transforms.h"
#include "base/process_records.h"
#include "base/step_state.h"
#include "base/views.h"
#include "data/event_list.h"
#include "data/work_array_store.h"
#include "elements/beam/classic/beam_end_forces.h"
#include "elements/beam/classic/midspan_section.h"
#include "elements/beam/classic/section_plasticity.h"
#include "elements/beam/sections/grouted_sections.h"
#include "elements/element_vector_services.h"
#include "platform/edit.h"
#include "platform/threads.h"
#include "platform/units.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

// Tolerance of the yield and bounding functions.
constexpr double kTol = sp(1e-4);
// Share of a yielded position's initial distance to its bounding surface
// within which its force point counts as on that surface. The yield surface
// closes on the bounding surface only asymptotically (each step moves it a
// share of the distance left), so that a force point that follows the
// bounding surface can stay a few 1e-4 inside it for any number of steps
// with the hardening of the bound already reached; the position then is a
// hinge, and takes the hinge's tangent from then on. (Static runs: a
// dynamic run keeps the position yielded until its force point is on the
// surface.)
constexpr double kBoundShare = sp(0.001);
// Initial distance of a hinge of the one-surface model.
constexpr double kNoDistance = sp(1e20);
// Share of the axial capacity at which a beam counts as axially yielded.
constexpr double kAxialShare = sp(0.99);

// An axial force difference d from the bounding-surface centre (tension
// positive) that reaches the share kAxialShare of the plastic axial force
// on its side.
bool axially_yielded(double tension, double compression, double d) {
  return d >= 0.0 ? d >= kAxialShare * tension : -d >= kAxialShare * compression;
}

// A beam axially yielded in tension along its length: its end-2 axial force
// at least that share above its bounding centre, its end-1 force (the
// opposite sign) as far below its own.
bool yielded_in_tension(double tension, const double* fl, const double* bs) {
  const double c = kAxialShare * tension;
  return fl[6] - bs[6] >= c && fl[0] - bs[0] <= -c;
}
// Dent ratio below which the dent orientation follows the moment.
constexpr double kDentRatio = 0.00011;
constexpr int kClassicBeamHingeUpdatePipe = 1;
constexpr int kBox = 3;
// Hinge states of a position.
constexpr int kElastic = 0;
constexpr int kYielded = 1;
constexpr int kHinge = 2;
// Failure codes: the midspan node bit and the plastic tension failure mode.
constexpr int kMidspanBit = 4;
constexpr int kTensionMode = 8;
// Element types of the classic beam.
constexpr int kClassicBeamType = 15, kClassicBeamTwinType = 16;
// Event codes and the midspan position.
constexpr int kEventHinge = 1;
constexpr int kEventTension = 3;
constexpr int kEventYield = 5;
// The event of a position released by elastic unloading.
constexpr int kEventUnloading = 4;
constexpr int kClassicBeamHingeUpdateMidspan = 3;
// Words of the dent record per position p (added to p).
constexpr int kDentValue = 3, kDentState = 6, kDentAngle = 9, kDentSelector = 12;
constexpr int kElementDent = 13, kDentModel = 16, kClassicBeamHingeUpdateLocalDent = 19;
// Words of an element's extra record.
constexpr int kMidDisp = 7;       // midspan displacements m (6)
constexpr int kHalf1Disp = 25;    // half 1's displacements (12)
constexpr int kHalf2Disp = 49;    // half 2's displacements (12)
constexpr int kHalf1DN1 = 61;     // increment of half 1's end-1 axial force
constexpr int kClassicBeamHingeUpdateHalf1Forces = 73;  // half 1's forces (12: end 1, midspan)
constexpr int kClassicBeamHingeUpdateHalf2Forces = 97;  // half 2's forces (12: midspan, end 2)
constexpr int kClassicBeamHingeUpdateHalf1Mid = 79;
constexpr int kClassicBeamHingeUpdateHalf2End2 = 103;
constexpr int kAxes1 = 535, kAxes2 = 544;  // axes of the halves (3 x 3 each)
constexpr int kInit1 = 553, kInit2 = 565;  // initial rotations of the halves (12 each)
constexpr int kMidBound = 577, kClassicBeamHingeUpdateMidYield = 589;

void blank_lines(int lpu, int n) {
  for (int k = 0; k < n; ++k) unit_write_line(lpu, "");
}

// One classic beam under update: its records and the values shared by its
// positions.
struct Beam {
  ClassicHingeArrays& a;
  int iel;
  Index i;
  int lpu;
  int node[2];
  const double* geo;
  int igtyp;
  double* r;       // RELPA record
  double* dent;    // TDENT record
  const double* tz;  // size ratios of the geometry
  const double* rscpar;
  const std::int32_t* aux;
  int impcod = 0;
  double imp[3] = {0.0, 0.0, 0.0};
  double axial = 0.0;
  double denominator = 0.0;
  double plastic_tension = 0.0, plastic_compression = 0.0;  // as in ClassicHingeEvaluation
  double* fl = nullptr;  // TFLE record (12)
  double* x = nullptr;  // extra record, 0-based (x[k - 1] is word k)
  int dentsw = 0;

  double& D(int k) { return dent[k - 1]; }
  double& R(int k) { return r[k - 1]; }
  double& X(int k) { return x[k - 1]; }
  int& code() { return a.mmfail[i]; }
  int& mmfc(int p) { return a.mmfc[3 * i + p - 1]; }
  double& dinit(int p) { return a.dinit[3 * i + p - 1]; }
  double& dcur(int p) { return a.dcur[3 * i + p - 1]; }
  double zy(int p) const { return tz[a.mcycl[6 * i + 2 * (p - 1)]]; }
  double zb(int p) const { return tz[a.mcycl[6 * i + 2 * (p - 1)] + 1]; }
  const double* bso(int p) const { return a.bso + 12 * i + 6 * (p - 1); }
  const double* yso(int p) const { return a.yso + 12 * i + 6 * (p - 1); }
  double* upl() const { return a.upl + 12 * i; }
  double* ul() const { return a.ul + 12 * i; }
};

// The two section evaluations of position p under forces s, against the
// yield surface (centre y) and the bounding surface (centre b). Gives the
// function values (for RELPA) and writes the dent words of the position to
// the beam's dent record; e is the correction value of the evaluation (a
// shift of the function, 0 for a tube), which goes to the dent word p + 3:
// the dented-cylinder model reads that word as its dent ratio and takes
// depth / dent length afresh while it is 0. (The effective dent depth, a
// length, is no ratio and never goes there.)
bool evaluate(Beam& b, int p, const double* s, const double* y, const double* bc,
              const double* upl6, double& e, double* values) {
  const int iloc = p == kClassicBeamHingeUpdateMidspan ? 0 : 1;
  const int iend = p == 1 ? 1 : 2;
  double shared[9] = {};
  if (b.igtyp == kBox) {
    shared[0] = b.D(p);
    shared[1] = b.D(p + kDentValue);
    shared[2] = b.D(p + kDentState);
    shared[3] = b.D(p + kDentAngle);
  }
  values[0] = values[1] = 0.0;
  const double* centres[2] = {y, bc};
  const double sizes[2] = {b.zy(p), b.zb(p)};
  for (int k = 0; k < 2; ++k) {
    e = 0.0;
    double dentst = b.D(p + kDentState);
    double grad[6] = {};
    int impst = 0, st = 0;
    EL01PL(s, b.r, b.geo, b.rscpar, centres[k], b.D(p + kDentAngle), b.D(p + kDentValue),
           b.D(p), dentst, sizes[k], b.igtyp, 0, iloc, iend, b.lpu, 1, b.dentsw, b.impcod,
           b.imp[0], b.imp[1], b.imp[2], e, values[k], grad, impst, shared, upl6,
           b.D(p + kElementDent), nint(b.D(p + kDentModel)), nint(b.D(p + kDentSelector)),
           b.aux, 0, st);
    if (st < 0) return false;
  }
  const double local = EL01PL_local_dent_depth();
  b.D(p + kElementDent) = local;
  b.D(p + kClassicBeamHingeUpdateLocalDent) = local;
  if (b.igtyp == kClassicBeamHingeUpdatePipe && b.impcod == p) b.D(p) = local;
  if (b.impcod == 0 && b.D(p) / b.denominator < kDentRatio) {
    const double my = s[4], mz = s[5];
    b.D(p + kDentAngle) = p == 1 ? MOMANG(my, -mz) : MOMANG(-my, mz);
  }
  return true;
}

// Distance of position p's force point from the bounding surface.
bool distance(Beam& b, int p, const double* s, const double* bc, const double* y, double& d,
              int& ierr) {
  int st = 0;
  d = 0.0;
  DINO(bc, s, b.r, b.geo, y, b.zy(p) / b.zb(p), b.igtyp, d, st);
  if (st < 0) {
    report_strnew_return(b.lpu, "DINO", "***");
    ierr = std::abs(st);
    return false;
  }
  return true;
}

// Position p yields: yielded state (two-surface model) or hinge at once
// (one-surface model, or a yield surface as large as its bounding surface:
// with no distance between the two the yielded stage has no plastic
// modulus, and a yielded position or a hinge with no distance to take its
// hardening from would be rigid, its forces running past full
// plasticity). The event code to append.
bool yield_entry(Beam& b, int p, const double* s, const double* bc, const double* y, int& event,
                 int& ierr) {
  if (swtcom().ISURF1 == 1 || b.zy(p) >= b.zb(p)) {
    b.mmfc(p) = kHinge;
    b.dinit(p) = kNoDistance;
    b.dcur(p) = 0.0;
    event = kEventHinge;
    return true;
  }
  double d = 0.0;
  if (!distance(b, p, s, bc, y, d, ierr)) return false;
  b.mmfc(p) = kYielded;
  b.dinit(p) = std::max(b.dinit(p), d);
  b.dcur(p) = d;
  event = kEventYield;
  return true;
}

// Appends the event of a position. A full list gives the position's
// latest event the entry the position already has in this step, if any: a
// beam whose positions are released and formed again within a step (a
// step whose first solution turns back on a tangent that is no longer
// positive definite) has an entry for each of them, and a list of four
// entries per element must not end the run because one beam flipped.
bool append(Beam& b, int pos, int code, int& ierr) {
  StepIterationState& ss = step_iteration_state();
  if (ss.NEV >= ss.NEVMAX) {
    for (const int old : {kEventUnloading, kEventYield, kEventHinge, kEventTension})
      if (replace_event(ss.NEV, b.a.mevent, b.a.melex[b.i], pos, old, code)) return true;
  }
  int st = 0;
  UPEVEN(step_iteration_state().NEV, b.a.mevent, b.a.melex[b.i], code, pos, b.lpu, st);
  if (st != 0) ierr = 1;
  return st == 0;
}

// Steps 4 and 5 for one position of an element that is not in the tension
// failure mode. prev is the yield-function value before the update.
bool update_position(Beam& b, int p, const double* s, const double* bc, const double* y,
                     double prev, double e, bool with_node, int& ierr) {
  const int acode = std::abs(b.code());
  const bool in_code = p == kClassicBeamHingeUpdateMidspan ? b.code() > 3 : (acode & p) != 0;
  int event = 0;
  if (in_code) {
    b.D(p + kDentValue) = e;
    if (b.mmfc(p) == kYielded) {
      double d = 0.0;
      const bool inside = b.R(10 + p) < -kTol;
      if (inside && !distance(b, p, s, bc, y, d, ierr)) return false;
      const bool bound_reached = swtcom().IDYNSW == 0 && d <= kBoundShare * b.dinit(p);
      if (inside && !bound_reached) {
        b.dcur(p) = std::min(b.dcur(p), d);
      } else {
        b.mmfc(p) = kHinge;
        b.dcur(p) = 0.0;
        event = kEventHinge;
      }
    }
  } else {
    const double f = b.R(7 + p);
    if ((prev <= 0.0 && f < -kTol) || (prev > 0.0 && f < prev + kTol)) {
      b.dcur(p) = 0.0;
      return true;
    }
    if (p == kClassicBeamHingeUpdateMidspan) {
      b.code() = acode;
    } else {
      const int n = b.node[p - 1];
      if (b.a.melhin[3 * b.i + p - 1] != 0 || b.a.mnfnp[n - 1] >= b.a.mxafnp[n - 1]) return true;
      ++b.a.mnfnp[n - 1];
      const int next = acode + p;
      b.code() = with_node && b.code() < 0 ? -next : next;
    }
    b.D(p + kDentValue) = e;
    if (!yield_entry(b, p, s, bc, y, event, ierr)) return false;
  }
  if (event != 0) {
    double& past = hinge_event_overshoot();
    past = std::max(past, in_code ? b.R(10 + p) : b.R(7 + p));
  }
  return event == 0 || append(b, p, event, ierr);
}

// Midspan displacements m and section forces s of an element without a
// midspan node, by the failure routine or the difference routine.
void midspan_values(Beam& b, double* m, double* s) {
  const AnalysisSwitches& sw = swtcom();
  const double n1 = b.fl[0];
  const double cap = std::max(b.R(2), b.R(3));
  const bool above = cap > 0.0 ? std::abs(n1) / cap > sw.SHFLEV : n1 != 0.0;
  const double* q = b.a.dloadt + 6 * b.i;
  if (sw.ISHAPE == 1 || (sw.ISHAPE == 2 && above))
    ELFAIL(b.ul(), b.upl(), b.fl, q, b.r, b.geo, nullptr, m, s);
  else
    ELDIFM(b.ul(), b.upl(), b.fl, q, b.r, b.geo, nullptr, m, s);
}

// Storage message of an exhausted supply of extra records.
void report_storage(int lpu, int iel, int last_start, int end) {
  blank_lines(lpu, 2);
  unit_write_line(lpu, std::string(" * ERROR   IN ROUTINE STRNEW - INSUFFICIENT STORAGE") +
                           " SPACE FOR MORE");
  unit_write_line(lpu, edit_x(31) + "BEAM ELEMENTS WITH PLASTIC " + "HINGE AT MIDSPAN");
  unit_write_line(lpu, " " + edit_i(iel, 8) + edit_i(last_start, 8) + edit_i(end, 8));
}

// Axes of a half element from its chord (dx, dy, dz): rows e1, e2, e3 of T,
// stored by columns. Returns the chord length.
double half_axes(double dx, double dy, double dz, double* t) {
  const double h = std::sqrt(dx * dx + dy * dy);
  const double l = std::sqrt(h * h + dz * dz);
  const double e1[3] = {dx / l, dy / l, dz / l};
  const double e2[3] = {-dy / h, dx / h, 0.0};
  const double e3[3] = {-dz * dx / (h * l), -dz * dy / (h * l), h * h / (h * l)};
  for (int c = 0; c < 3; ++c) {
    t[3 * c] = e1[c];
    t[3 * c + 1] = e2[c];
    t[3 * c + 2] = e3[c];
  }
  return l;
}

// Inserts the midspan node of an element (m and s: its midspan
// displacements and section forces) and gives the midspan its yield entry.
bool insert_midspan_node(Beam& b, const std::int32_t* iwa, const double* m, const double* s,
                         int& ierr) {
  ClassicHingeArrays& a = b.a;
  const int mxelrx = maxcom().MXELRX;
  const double L = b.R(1);
  // 1. The extra record.
  b.code() = std::abs(b.code()) + kMidspanBit;
  int& nelxtr = step_iteration_state().NELXTR;
  std::int32_t& end = rextra_cursor();
  const int last_start = nelxtr >= 1 ? end - mxelrx : 0;
  ++nelxtr;
  end += mxelrx;
  if (nelxtr > sizcom().MX2DEL || end - 1 > DMSINF(iwa, 5) / 2 || a.rextra == nullptr) {
    report_storage(b.lpu, b.iel, last_start, end);
    ierr = 1;
    return false;
  }
  a.mpxtra[b.i] = nelxtr;
  b.x = a.rextra + Index(mxelrx) * (nelxtr - 1);
  // 2. Initial rotations of the halves of an element with an initial
  // deformation.
  if (a.melimp != nullptr && a.melimp[b.i] != 0 && a.rindef != nullptr) {
    const double* d0 = a.rindef + 12 * b.i;
    const double zero12[12] = {}, zero6[6] = {};
    double m0[6], s0[6];
    ELFAIL(d0, zero12, b.fl, zero6, b.r, b.geo, nullptr, m0, s0);
    for (int k = 0; k < 6; ++k) b.X(kMidDisp + k) = m0[k];
    const double rr = m0[2] / (L / 2.0), ss = m0[1] / (L / 2.0);
    b.X(kInit1 + 4) = d0[4] + rr;
    b.X(kInit1 + 10) = m0[4] + rr;
    b.X(kInit1 + 5) = d0[5] - ss;
    b.X(kInit1 + 11) = m0[5] - ss;
    b.X(kInit2 + 4) = m0[4] - rr;
    b.X(kInit2 + 10) = d0[10] - rr;
    b.X(kInit2 + 5) = m0[5] + ss;
    b.X(kInit2 + 11) = d0[11] + ss;
  }
  // 3, 4. Midspan displacements and the vectors of the halves.
  const double* u = b.ul();
  for (int k = 0; k < 6; ++k) {
    b.X(kMidDisp + k) = m[k];
    b.X(kClassicBeamHingeUpdateHalf1Forces + k) = b.fl[k];
    b.X(kClassicBeamHingeUpdateHalf1Mid + k) = s[k];
    b.X(kClassicBeamHingeUpdateHalf2Forces + k) = -s[k];
    b.X(kClassicBeamHingeUpdateHalf2End2 + k) = b.fl[6 + k];
    b.X(kHalf1Disp + k) = u[k];
    b.X(kHalf1Disp + 6 + k) = m[k];
    b.X(kHalf2Disp + k) = m[k];
    b.X(kHalf2Disp + 6 + k) = u[6 + k];
  }
  // 5. Axes of the halves.
  const double dx = (L + m[0] - u[0] - u[6]) * 0.5, dy = m[1] - u[1], dz = m[2] - u[2];
  double* t1 = &b.X(kAxes1);
  double* t2 = &b.X(kAxes2);
  const double l1 = half_axes(dx, dy, dz, t1);
  const double l2 = half_axes(L - dx, u[7] - m[1], u[8] - m[2], t2);
  // 6. The vectors and the plastic end displacements into the halves' axes.
  TGL12E(0, 0, t1, nullptr, nullptr, &b.X(kClassicBeamHingeUpdateHalf1Forces), &b.X(kClassicBeamHingeUpdateHalf1Forces));
  TGL12E(0, 0, t1, nullptr, nullptr, &b.X(kHalf1Disp), &b.X(kHalf1Disp));
  TGL12E(0, 0, t2, nullptr, nullptr, &b.X(kClassicBeamHingeUpdateHalf2Forces), &b.X(kClassicBeamHingeUpdateHalf2Forces));
  TGL12E(0, 0, t2, nullptr, nullptr, &b.X(kHalf2Disp), &b.X(kHalf2Disp));
  double* P = b.upl();
  TRFVEC(t1, P, P);
  TRFVEC(t2, P + 6, P + 6);
  // 7. The mean half length.
  b.R(1) = (l1 + l2) / 2.0;
  // 8. The halves' displacements onto their chords.
  const auto H1 = [&](int k) -> double& { return b.X(kHalf1Disp + k - 1); };
  const auto H2 = [&](int k) -> double& { return b.X(kHalf2Disp + k - 1); };
  const auto p = [&](int k) { return P[k - 1]; };
  const double r1 = (H1(9) - H1(3) + p(3)) / l1;
  const double s1 = (H1(8) - H1(2) + p(2)) / l1;
  H1(5) += r1;
  H1(11) += r1;
  H1(6) -= s1;
  H1(12) -= s1;
  H1(7) -= H1(1) - p(1);
  H1(1) = p(1);
  H1(10) -= H1(4) - p(4);
  H1(4) = p(4);
  H1(2) = p(2);
  H1(3) = p(3);
  H1(8) = 0.0;
  H1(9) = 0.0;
  const double r2 = (H2(9) - p(9) - H2(3)) / l2;
  const double s2 = (H2(8) - p(8) - H2(2)) / l2;
  H2(5) += r2;
  H2(11) += r2;
  H2(6) -= s2;
  H2(12) -= s2;
  H2(7) -= H2(1);
  H2(1) = 0.0;
  H2(10) -= H2(4);
  H2(4) = 0.0;
  H2(2) = 0.0;
  H2(3) = 0.0;
  H2(8) = p(8);
  H2(9) = p(9);
  // The halves go on from the forces they were given: the midspan
  // displacements come from the deflected shape of the whole beam, and the
  // halves' deformation less their plastic displacements, from which their
  // forces are formed at the next update, gives other moments (tens of MN
  // in the legs of a tower), which that update would leave at the nodes.
  if (a.melmat != nullptr && a.tmapa != nullptr) {
    const int mxtpel = sizcom().MXTPEL;
    const double* tempt = a.tempt != nullptr && mxtpel >= 3 ? a.tempt + Index(mxtpel) * b.i : nullptr;
    keep_midspan_half_forces(b.lpu, a.melimp != nullptr ? a.melimp[b.i] : 0, b.r,
                             maxcom().MXELRE, b.geo,
                             a.tmapa + Index(maxcom().MXMAPR) * (a.melmat[b.i] - 1),
                             a.dloadt + 6 * b.i, tempt, b.upl(), b.x);
  }
  // 9. The midspan's yield entry with its forces in half 1's axes.
  int event = 0;
  if (!yield_entry(b, kClassicBeamHingeUpdateMidspan, &b.X(kClassicBeamHingeUpdateHalf1Mid), &b.X(kMidBound), &b.X(kClassicBeamHingeUpdateMidYield), event, ierr))
    return false;
  return append(b, kClassicBeamHingeUpdateMidspan, event, ierr);
}

// The other element at node n whose end there carries its plastic bit
// loses it; false when no element qualifies.
bool release_other_end(Beam& b, int n) {
  ClassicHingeArrays& a = b.a;
  const int mxelnp = sizcom().MXELNP;
  for (int k = 1; k <= a.mnelnp[n - 1]; ++k) {
    const int o = a.melnp[Index(n - 1) * mxelnp + (k - 1)];
    if (o == b.iel || o < 1) continue;
    const Index j = o - 1;
    const int ocode = a.mmfail[j];
    const int aocode = std::abs(ocode);
    if (aocode == kTensionMode) continue;
    const int bit = a.mnpc[a.mpmnpc[j] - 1] == n ? 1 : 2;
    if ((aocode & bit) == 0) continue;
    a.mmfail[j] = ocode < 0 ? -(aocode - bit) : aocode - bit;
    return true;
  }
  return false;
}

// Bounding-function value up to which a position of a compressed element
// counts as on its bounding surface when the element enters the plastic
// tension failure mode (a tenth of the 1 % margin of the axial test).
constexpr double kSquashEntryOnSurface = 1e-3;

// Step 9: the plastic tension failure mode of an element with a midspan
// node.
bool tension_failure(Beam& b, int& ierr) {
  const double n1 = b.X(kClassicBeamHingeUpdateHalf1Forces), dn1 = b.X(kHalf1DN1), nm = b.X(kClassicBeamHingeUpdateHalf1Mid);
  const double n2 = b.X(kClassicBeamHingeUpdateHalf2End2), bm = b.X(kMidBound);
  const double* bs = b.a.bso + 12 * b.i;
  // Tension is a negative axial force at end 1 and a positive one at the
  // end-2 side of each half.
  if (!(n1 * dn1 >= 0.0 && axially_yielded(b.plastic_tension, b.plastic_compression, nm - bm) &&
        axially_yielded(b.plastic_tension, b.plastic_compression, bs[0] - n1) &&
        axially_yielded(b.plastic_tension, b.plastic_compression, n2 - bs[6])))
    return true;
  // A compressed element enters only with its whole length on its bounding
  // surface: a force point past it (a first solution or an iterate that
  // overshoots, the axial force near squash and the bending still outside
  // the interaction) is not the squashed bar of the mode, which would then
  // hold the squash load with that bending for good and carry the
  // structure past the peak its members allow. (A bar yielding through in
  // tension straightens as it stretches.) In a static analysis only, where
  // the step is scaled to the events and its iterations bring the sections
  // back to their surfaces; a time step is not scaled to its events, and a
  // member squashed in it keeps the mode as it enters.
  const bool compressed = bs[0] - n1 < 0.0;
  if (swtcom().IDYNSW == 0 && compressed && std::max({b.R(11), b.R(12), b.R(13)}) > kSquashEntryOnSurface) return true;
  const int acode = std::abs(b.code());
  for (int e = 1; e <= 2; ++e) {
    if ((acode & e) != 0) continue;
    const int n = b.node[e - 1];
    ++b.a.mnfnp[n - 1];
    if (b.a.mnfnp[n - 1] > b.a.mxafnp[n - 1] && release_other_end(b, n)) --b.a.mnfnp[n - 1];
  }
  b.code() = kTensionMode;
  for (int p = 1; p <= 3; ++p) b.mmfc(p) = kHinge;
  return append(b, kClassicBeamHingeUpdateMidspan, kEventTension, ierr);
}


// ---- Beams far from yield ----------------------------------------------------
//
// A beam's evaluation at forces S0 (per position) gives its yield value f0;
// at forces S under the same surface and section data the plain tube
// interaction differs from f0 by at most the sum over the force ratios of
// their change times the largest slope of the function along the way (the
// mean-value theorem on the straight path from S0 to S):
//  - N: the cosine term's slope pi/2 sin(a) <= pi/2;
//  - Mx: (|t| / r) (1 + |a|) with |t| <= T, r >= sqrt(1 - T^2) and
//    |a| <= pi/2 Nmax / r (Nmax the largest axial ratio along the way);
//  - My, Mz and the shear term: the square root is 1-Lipschitz in (my, mz,
//    vy^2 + vz^2), and vy^2 - vy0^2 = (vy - vy0)(vy + vy0), times a1 <= 1.
// A position whose bound stays below the yield tolerance (with room for the
// round-off of the two values and of the bound) is elastic whatever the
// evaluation would give in detail, and so is the update's decision.

// The pipe formula's half pi is 1.57079632675; its sine term's slope is at
// most that.
constexpr double kHalfPiBound = 1.5707963268;
// Torsion ratio up to which a position is bounded (the formula's own cut-off
// for the torsion ratio is 0.99).
constexpr double kTorsionBound = 0.9;
// Room for the round-off of the two function values (of order 1e-16 for
// ratios of order 1) and of the bound itself.
constexpr double kBoundMargin = 1e-9;
constexpr double kBoundSafety = 1.0 + 1e-6;
// Words of the section record and of the element record that the plain
// tube evaluation reads.
constexpr int kSectionWords = 20;
constexpr int kRecordKeyWords = 9;

// The last evaluation of one position that a bound can start from.
struct PositionReference {
  bool valid = false;
  double forces[6] = {};  // forces of the evaluation
  double weight[6] = {};  // 1 / (surface size x capacity) of each force
  double ratio[6] = {};   // |force ratio| at the evaluation
  double value = 0.0;     // yield value there
  double moment_factor = 1.0;
  double centre[6] = {};  // yield-surface centre and size, dent depth
  double size = 0.0;
  double depth = 0.0;
};

// A beam's references, the data they hold for, and the values pending
// since its evaluations were last passed over.
struct BeamReference {
  PositionReference pos[3];
  double record[kRecordKeyWords] = {};
  double section[kSectionWords] = {};
  int dentsw = 0;
  std::uint64_t pending = 0;   // the round in which values are pending
  double forces[18] = {};      // end forces (12) and midspan forces (6) of the last update
};

std::vector<BeamReference>& references() {
  static std::vector<BeamReference> r;
  return r;
}
// The round of pending values: a new round forgets the values of the last.
std::uint64_t& pending_round() {
  static std::uint64_t round = 1;
  return round;
}
// The surface-impact and auxiliary record lengths of the last pass.
int kept_mxsrfimp = 0, kept_mxauxelm = 0;

// The n reals from a and from b the same to the bit.
bool same_words(const double* a, const double* b, int n) {
  std::uint64_t differ = 0;
  for (int k = 0; k < n; ++k)
    differ |= std::bit_cast<std::uint64_t>(a[k]) ^ std::bit_cast<std::uint64_t>(b[k]);
  return differ == 0;
}

// A beam whose evaluations a bound may pass over: a tube with no midspan
// node, plastic end or impact, all three positions elastic, one section
// record for the whole beam.
bool may_pass_over(const Beam& b) {
  const Index i = b.i;
  if (b.igtyp != kClassicBeamHingeUpdatePipe || b.impcod != 0 || b.a.mmfail[i] != 0) return false;
  if (b.a.mmfc[3 * i] != 0 || b.a.mmfc[3 * i + 1] != 0 || b.a.mmfc[3 * i + 2] != 0) return false;
  return maxcom().MXGEPR >= kSectionWords && nint(b.geo[19]) != 1 && Index(b.i) < Index(references().size());
}

// The element-record words the evaluation reads: 6, 15, 16, 17 and, from
// word 17's start p of the extension block, words p to p + 2 and, under an
// internal pressure (formula p + 1 of 1 or 2), p + 4 and p + 7; false when
// they lie outside the record.
bool record_key(const Beam& b, double* w) {
  const int mxelre = maxcom().MXELRE;
  if (mxelre < 17) return false;
  const int p = nint(b.r[16]);
  if (p < 1 || p + 2 > mxelre) return false;
  w[0] = b.r[5], w[1] = b.r[14], w[2] = b.r[15], w[3] = b.r[16];
  for (int k = 0; k < 3; ++k) w[4 + k] = b.r[p - 1 + k];
  const int formula = nint(b.r[p]);
  const bool pressure = formula == 1 || formula == 2;
  if (pressure && p + 7 > mxelre) return false;
  w[7] = pressure ? b.r[p + 3] : 0.0;
  w[8] = pressure ? b.r[p + 6] : 0.0;
  return true;
}

// True when position forces s are proved inside the yield surface (centre
// y, size c, dent depth depth) from the reference r.
bool proved_inside(const PositionReference& r, const double* s, const double* y, double c,
                   double depth) {
  if (!r.valid || !same_words(&c, &r.size, 1) || !same_words(&depth, &r.depth, 1) ||
      !same_words(y, r.centre, 6))
    return false;
  double d[6];
  for (int k = 0; k < 6; ++k) d[k] = std::fabs(s[k] - r.forces[k]) * r.weight[k];
  const double n = r.ratio[0] + d[0];
  const double t = r.ratio[3] + d[3];
  if (!(t <= kTorsionBound)) return false;
  const double root = std::sqrt(1.0 - t * t);
  const double torsion = t / root * (1.0 + kHalfPiBound * n / root);
  const double shear = d[1] * (2.0 * r.ratio[1] + d[1]) + d[2] * (2.0 * r.ratio[2] + d[2]);
  const double bound =
      kHalfPiBound * d[0] + torsion * d[3] + r.moment_factor * (d[4] + d[5] + shear);
  return r.value + bound * kBoundSafety + kBoundMargin < -kTol;
}

// The reference of a position just evaluated at forces s (centre y, size c,
// dent depth depth) to yield value f with the terms t; invalid when a term
// is not a positive finite number.
void keep_reference(PositionReference& r, const double* s, const double* y, double c,
                    double depth, double f, const PlainTubeTerms& t) {
  r.valid = std::isfinite(f) && c > 0.0;
  for (int k = 0; k < 6; ++k) {
    const double cap = t.capacity[k];
    if (!(cap > 0.0) || !std::isfinite(cap) || !std::isfinite(s[k])) r.valid = false;
    r.forces[k] = s[k];
    r.weight[k] = r.valid ? 1.0 / (c * cap) : 0.0;
    r.ratio[k] = std::fabs(s[k] - y[k]) * r.weight[k];
    r.centre[k] = y[k];
  }
  r.value = f;
  r.moment_factor = t.moment_factor;
  r.size = c;
  r.depth = depth;
  if (!std::isfinite(r.ratio[0]) || !std::isfinite(r.ratio[3])) r.valid = false;
}

// The update of a beam whose evaluations were passed over: its positions
// stay elastic (current distances 0) and its values are pending with the
// forces of this update.
void pass_over_update(ClassicHingeArrays& a, Index i, ClassicHingeEvaluation& ev) {
  BeamReference& ref = references()[std::size_t(i)];
  ev.had_pending = ref.pending == pending_round();
  std::copy(ref.forces, ref.forces + 18, ev.had_forces);
  std::copy(ev.forces, ev.forces + 12, ref.forces);
  std::copy(ev.s, ev.s + 6, ref.forces + 12);
  ref.pending = pending_round();
  for (int p = 0; p < 3; ++p) a.dcur[3 * i + p] = 0.0;
}

// An update that writes the values: nothing of the beam is pending after it.
void values_written(Index i, ClassicHingeEvaluation& ev) {
  if (Index(references().size()) <= i) return;
  BeamReference& ref = references()[std::size_t(i)];
  ev.had_pending = ref.pending == pending_round();
  std::copy(ref.forces, ref.forces + 18, ev.had_forces);
  ref.pending = 0;
}

}  // namespace

void report_strnew_return(int lpu, std::string_view routine, std::string_view tail) {
  std::string line = "     *** STRNEW : ERROR RETURN FROM  ";
  line.append(routine).append(" ").append(tail);
  unit_write_line(lpu, line);
  blank_lines(lpu, 2);
}

bool find_classic_hinge_arrays(const WorkArrays& w, int mxsrfimp, int mxauxelm,
                               ClassicHingeArrays& h, int& ierr) {
  h.mpmnpc = w.ints("MPMNPC");
  h.mnpc = w.ints("MNPC");
  h.melgeo = w.ints("MELGEO");
  h.mgetyp = w.ints("MGETYP");
  h.melprs = w.ints("MELPRS");
  h.melhin = w.ints("MELHIN");
  h.mimpct = w.ints("MIMPCT");
  h.msurfimp = mxsrfimp > 0 ? w.ints("MSURFIMP") : nullptr;
  h.mpevec = w.ints("MPEVEC");
  h.melex = w.ints("MELEX");
  h.mcycl = w.ints("MCYCL");
  h.melimp = w.ints("MELIMP");
  h.mmfold = w.ints("MMFOLD");
  h.m_auxelm = mxauxelm > 0 ? w.ints("M_AUXELM") : nullptr;
  h.melnp = w.ints("MELNP");
  h.mnelnp = w.ints("MNELNP");
  h.mxafnp = w.ints("MXAFNP");
  h.mnfnp = w.ints("MNFNP");
  h.mmfail = w.ints("MMFAIL");
  h.mmfc = w.ints("MMFC");
  h.mpxtra = w.ints("MPXTRA");
  h.mevent = w.ints("MEVENT");
  h.tgepa = w.reals("TGEPA");
  h.tzyb = w.reals("TZYB");
  h.tfle = w.reals("TFLE");
  h.timpct = w.reals("TIMPCT");
  h.timpfo = w.reals("TIMPFO");
  h.tsurfimp = mxsrfimp > 0 ? w.reals("TSURFIMP") : nullptr;
  h.ul = w.reals("UL");
  h.dloadt = w.reals("DLOADT");
  h.rindef = w.reals("RINDEF");
  h.rscpar = w.reals("RSCPAR");
  h.bso = w.reals("BSO");
  h.yso = w.reals("YSO");
  h.relpa = w.reals("RELPA");
  h.tdent = w.reals("TDENT");
  h.dinit = w.reals("DINIT");
  h.dcur = w.reals("DCUR");
  h.upl = w.reals("UPL");
  h.rextra = w.reals("REXTRA");
  h.melmat = w.ints("MELMAT");
  h.tmapa = w.reals("TMAPA");
  h.tempt = w.reals("TEMPT");
  h.melgrout = w.ints("MELGROUT");
  h.mxsrfimp = mxsrfimp;
  h.mxauxelm = mxauxelm;
  kept_mxsrfimp = mxsrfimp;
  kept_mxauxelm = mxauxelm;
  if (references().size() < std::size_t(std::max(sizcom().NEL, 0)))
    references().resize(std::size_t(sizcom().NEL));
  const bool complete = h.mpmnpc && h.mnpc && h.melgeo && h.mgetyp && h.melhin && h.mpevec &&
                        h.melex && h.mcycl && h.mmfold && h.melnp && h.mnelnp && h.mxafnp &&
                        h.mnfnp && h.mmfail && h.mmfc && h.mpxtra && h.mevent && h.tgepa &&
                        h.tzyb && h.tfle && h.ul && h.dloadt && h.bso && h.yso && h.relpa &&
                        h.tdent && h.dinit && h.dcur && h.upl;
  if (!complete) ierr = 1;
  return complete;
}

namespace {

// The beam record of classic beam i; with its impact data and capacity
// terms (step 1) unless given from an earlier evaluation.
Beam hinge_beam_of(ClassicHingeArrays& a, int iel, int lpu,
                   const ClassicHingeEvaluation* known = nullptr) {
  const Index i = iel - 1;
  const CapacityLimits& mx = maxcom();
  const int geo = a.melgeo[i];
  Beam b{a, iel, i, lpu, {a.mnpc[a.mpmnpc[i] - 1], a.mnpc[a.mpmnpc[i]]},
         a.tgepa + Index(mx.MXGEPR) * (geo - 1), a.mgetyp[geo - 1],
         a.relpa + Index(mx.MXELRE) * i, a.tdent + Index(mx.MXDNPR) * i,
         a.tzyb + Index(mx.MXZYB) * (geo - 1),
         a.rscpar != nullptr ? a.rscpar + Index(mx.MXRSCP) * i : nullptr,
         a.m_auxelm != nullptr ? a.m_auxelm + Index(a.mxauxelm) * i : nullptr};
  b.fl = a.tfle + (a.mpevec[i] - 1);
  b.dentsw = swtcom().DENTSW;
  if (std::abs(b.code()) >= kMidspanBit) {
    const int rec = a.mpxtra[i];
    if (rec >= 1 && a.rextra != nullptr) b.x = a.rextra + Index(mx.MXELRX) * (rec - 1);
  }
  if (known != nullptr) {
    b.axial = known->axial;
    b.denominator = known->denominator;
    b.plastic_tension = known->plastic_tension;
    b.plastic_compression = known->plastic_compression;
    b.impcod = known->impcod;
    std::copy(known->imp, known->imp + 3, b.imp);
    return b;
  }

  // 1. Axial capacity term, dent ratio denominator and impact data.
  b.axial = b.geo[0];
  if (a.melprs != nullptr && a.melprs[i] == 1)
    b.axial *= 1.0 - b.geo[15] * std::pow(std::max(b.R(15), b.R(16)), 1.2);
  b.denominator = std::max(b.geo[9], 1e-10);
  b.plastic_tension = b.plastic_compression = b.axial * b.R(6);
  if (a.melgrout != nullptr && a.melgrout[i] >= 1)
    grouted_axial_capacities(b.r, mx.MXELRE, b.plastic_compression, b.plastic_tension);
  const Index col = std::max(step_iteration_state().LDCONT, 1) - 1;
  if (a.mimpct != nullptr && a.timpct != nullptr && a.mimpct[3 * col] == iel) {
    b.impcod = a.mimpct[3 * col + 1];
    b.imp[0] = a.timpfo != nullptr ? a.timpfo[0] : 0.0;
    b.imp[1] = a.timpct[7 * col];
    b.imp[2] = a.timpct[7 * col + 1];
  } else if (a.msurfimp != nullptr && a.tsurfimp != nullptr) {
    double r1 = 0.0, r3 = 0.0, r4 = 0.0;
    ELGTFV(iel, b.impcod, r1, r3, r4, a.mxsrfimp, a.msurfimp, a.tsurfimp);
    b.imp[0] = r4;
    b.imp[1] = r3;
    b.imp[2] = r1;
  }
  return b;
}

// One position of the update: its number, its forces and the centres of its
// bounding and yield surfaces and its plastic displacements.
struct HingePosition {
  int p;
  const double* s;
  const double* b;
  const double* y;
  const double* upl;
};

// 2. The positions in the order of the update: end 1, midspan, end 2 with a
// midspan node (its forces in the extra record), else end 1, end 2 and the
// midspan (forces m and s from the beam's deformation).
void hinge_positions_of(Beam& b, bool with_node, const double* s, HingePosition* pos) {
  static const double kZero[6] = {};
  if (with_node) {
    pos[0] = {1, &b.X(kClassicBeamHingeUpdateHalf1Forces), b.bso(1), b.yso(1), b.upl()};
    pos[1] = {kClassicBeamHingeUpdateMidspan, &b.X(kClassicBeamHingeUpdateHalf1Mid),
              &b.X(kMidBound), &b.X(kClassicBeamHingeUpdateMidYield), kZero};
    pos[2] = {2, &b.X(kClassicBeamHingeUpdateHalf2End2), b.bso(2), b.yso(2), b.upl() + 6};
  } else {
    pos[0] = {1, b.fl, b.bso(1), b.yso(1), b.upl()};
    pos[1] = {2, b.fl + 6, b.bso(2), b.yso(2), b.upl() + 6};
    pos[2] = {kClassicBeamHingeUpdateMidspan, s, kZero, kZero, kZero};
  }
}

// The dent words that the evaluation of position p writes.
void copy_dent_words(const double* from, double* to, int p) {
  for (const int k : {p, p + kDentAngle, p + kElementDent, p + kClassicBeamHingeUpdateLocalDent})
    to[k - 1] = from[k - 1];
}

}  // namespace

double classic_beam_surface_excess(const WorkArrays& a) {
  const int nel = sizcom().NEL;
  const std::int32_t* meltyp = a.ints("MELTYP");
  const std::int32_t* melmod = a.ints("MELMOD");
  const std::int32_t* melact = a.ints("MELACT");
  const std::int32_t* mmfail = a.ints("MMFAIL");
  const std::int32_t* mmfc = a.ints("MMFC");
  const double* relpa = a.reals("RELPA");
  if (nel <= 0 || !meltyp || !mmfail || !mmfc || !relpa) return 0.0;
  const Index mxelre = maxcom().MXELRE;
  double worst = 0.0;
  for (Index i = 0; i < nel; ++i) {
    if (meltyp[i] != kClassicBeamType && meltyp[i] != kClassicBeamTwinType) continue;
    if ((melmod != nullptr && melmod[i] >= 1) || (melact != nullptr && melact[i] != 0)) continue;
    const bool tension = std::abs(mmfail[i]) == kTensionMode;
    const double* r = relpa + mxelre * i;
    for (int p = 1; p <= 3; ++p) {
      if (!tension && mmfc[3 * i + p - 1] == 0) continue;
      const double f = r[9 + p];  // bounding-function value of position p
      if (!std::isfinite(f)) return std::numeric_limits<double>::infinity();
      worst = std::max(worst, f);
    }
  }
  return worst;
}

double& hinge_event_overshoot() {
  static double past = 0.0;
  return past;
}

void classic_beam_hinge_evaluate(ClassicHingeArrays& a, int iel, int lpu,
                                 ClassicHingeEvaluation& ev) {
  for (UnitTextCapture& t : ev.text) t.texts.clear();
  ev.evaluated = 0;
  ev.failed = false;
  ev.skipped = false;
  const Index i = iel - 1;
  const std::int32_t* hin = a.melhin + 3 * i;
  if (hin[0] == 1 && hin[1] == 1 && hin[2] == 1) {
    ev.kind = ClassicHingeEvaluation::kFixed;
    return;
  }
  Beam b = hinge_beam_of(a, iel, lpu);
  ev.axial = b.axial;
  ev.denominator = b.denominator;
  ev.plastic_tension = b.plastic_tension;
  ev.plastic_compression = b.plastic_compression;
  ev.impcod = b.impcod;
  std::copy(b.imp, b.imp + 3, ev.imp);
  EL01PL_set_element(a.melex[i]);
  const bool with_node = std::abs(b.code()) >= kMidspanBit;
  if (with_node && b.x == nullptr) {
    ev.kind = ClassicHingeEvaluation::kNoRecord;
    return;
  }
  ev.kind = ClassicHingeEvaluation::kEvaluated;
  if (!with_node) midspan_values(b, ev.m, ev.s);
  HingePosition pos[3];
  hinge_positions_of(b, with_node, ev.s, pos);
  // A beam far from yield: passed over when every position is proved
  // inside its yield surface (the midspan not yielding axially either).
  BeamReference* ref = may_pass_over(b) ? &references()[std::size_t(i)] : nullptr;
  double record[kRecordKeyWords];
  if (ref != nullptr && !record_key(b, record)) ref = nullptr;
  if (ref != nullptr && ref->dentsw == b.dentsw && same_words(record, ref->record, kRecordKeyWords) &&
      same_words(b.geo, ref->section, kSectionWords) &&
      !yielded_in_tension(b.plastic_tension, b.fl, a.bso + 12 * i)) {
    bool inside = true;
    for (int k = 0; k < 3 && inside; ++k) {
      const HingePosition& q = pos[k];
      inside = proved_inside(ref->pos[k], q.s, q.y, b.zy(q.p), b.D(q.p));
    }
    if (inside) {
      for (int k = 0; k < 3; ++k) ev.prev[k] = b.R(7 + pos[k].p);
      std::copy(b.fl, b.fl + 12, ev.forces);
      ev.skipped = true;
      ev.evaluated = 3;
      return;
    }
  }
  // The evaluations work on a copy of the dent record: the beam's records
  // stay as they are until the update.
  std::copy(b.dent, b.dent + ClassicHingeEvaluation::kDentWords, ev.dent);
  b.dent = ev.dent;
  UnitTextCapture* had = unit_capture_text(&ev.text[0]);
  PlainTubeTerms terms[3];
  bool plain = ref != nullptr;
  double depth[3];
  for (int k = 0; k < 3; ++k) {
    const HingePosition& q = pos[k];
    unit_capture_text(&ev.text[k]);
    ev.prev[k] = b.R(7 + q.p);
    depth[k] = b.D(q.p);
    if (!evaluate(b, q.p, q.s, q.y, q.b, q.upl, ev.e[k], ev.values[k])) {
      ev.failed = true;
      break;
    }
    plain = plain && EL01PL_plain_tube(terms[k]) && ev.text[k].texts.empty();
    ++ev.evaluated;
  }
  unit_capture_text(had);
  // The evaluations as the references of the next bounds.
  if (ref != nullptr) {
    for (PositionReference& r : ref->pos) r.valid = false;
    if (plain && ev.evaluated == 3) {
      std::copy(record, record + kRecordKeyWords, ref->record);
      std::copy(b.geo, b.geo + kSectionWords, ref->section);
      ref->dentsw = b.dentsw;
      for (int k = 0; k < 3; ++k) {
        const HingePosition& q = pos[k];
        keep_reference(ref->pos[k], q.s, q.y, b.zy(q.p), depth[k], ev.values[k][0], terms[k]);
      }
    }
  }
}

void classic_beam_hinge_apply(ClassicHingeArrays& a, const std::int32_t* iwa, int iel, int lpu,
                              ClassicHingeEvaluation& ev, int& ierr) {
  ierr = 0;
  if (ev.kind == ClassicHingeEvaluation::kFixed) return;
  const Index i = iel - 1;
  if (ev.skipped) {
    pass_over_update(a, i, ev);
    return;
  }
  const std::int32_t* hin = a.melhin + 3 * i;
  Beam b = hinge_beam_of(a, iel, lpu, &ev);
  EL01PL_set_element(a.melex[i]);
  if (ev.kind == ClassicHingeEvaluation::kEvaluated) values_written(i, ev);
  if (ev.kind == ClassicHingeEvaluation::kNoRecord) {
    unit_write_line(lpu, "");
    unit_write_line(lpu, " * ERROR   IN ROUTINE STRNEW - NO EXTRA RECORD FOR MIDSPAN NODE");
    unit_write_line(lpu, " " + edit_i(iel, 8));
    ierr = 1;
    return;
  }

  // 2. The positions and their forces.
  const int acode = std::abs(b.code());
  const bool with_node = acode >= kMidspanBit;
  const bool tension = acode == kTensionMode;
  const bool was_tension = std::abs(a.mmfold[i]) == kTensionMode;
  HingePosition pos[3];
  hinge_positions_of(b, with_node, ev.s, pos);

  for (int k = 0; k < 3; ++k) {
    const HingePosition& q = pos[k];
    unit_replay_text(ev.text[k]);
    if (k == ev.evaluated) {
      report_strnew_return(lpu, "EL01PL", "***");
      ierr = 1;
      return;
    }
    b.R(7 + q.p) = ev.values[k][0];
    b.R(10 + q.p) = ev.values[k][1];
    copy_dent_words(ev.dent, b.dent, q.p);
    const double e = ev.e[k];
    if (tension) continue;
    if (!with_node && q.p == kClassicBeamHingeUpdateMidspan) {
      // 7. Midspan of an element without a midspan node.
      const bool yielded = yielded_in_tension(b.plastic_tension, b.fl, a.bso + 12 * i);
      if (!yielded && b.R(10) < -kTol) {
        b.dcur(kClassicBeamHingeUpdateMidspan) = 0.0;
      } else if (hin[2] == 0) {
        b.D(kClassicBeamHingeUpdateMidspan + kDentValue) = e;
        if (!insert_midspan_node(b, iwa, ev.m, ev.s, ierr)) return;
      }
      continue;
    }
    if (!update_position(b, q.p, q.s, q.b, q.y, was_tension ? b.R(7 + q.p) : ev.prev[k], e,
                         with_node, ierr))
      return;
  }

  // 9. Tension failure of an element that had its midspan node already.
  if (with_node && !tension) tension_failure(b, ierr);
}

namespace {

// The words of a beam's records that the update of a beam whose positions
// stay elastic writes, in the order of ClassicHingeEvaluation::overwritten:
// RELPA words 8 to 13, the dent words of positions 1 to 3, the current
// distances of positions 1 to 3.
template <class Word>
void for_own_words(ClassicHingeArrays& a, int iel, Word word) {
  const Index i = iel - 1;
  const CapacityLimits& mx = maxcom();
  double* r = a.relpa + Index(mx.MXELRE) * i;
  double* dent = a.tdent + Index(mx.MXDNPR) * i;
  int w = 0;
  for (int k = 8; k <= 13; ++k) word(w++, r[k - 1]);
  for (int p = 1; p <= 3; ++p)
    for (const int k : {p, p + kDentAngle, p + kElementDent, p + kClassicBeamHingeUpdateLocalDent})
      word(w++, dent[k - 1]);
  for (int p = 1; p <= 3; ++p) word(w++, a.dcur[3 * i + p - 1]);
}

}  // namespace

bool classic_beam_hinge_apply_own(ClassicHingeArrays& a, int iel, ClassicHingeEvaluation& ev) {
  if (ev.kind != ClassicHingeEvaluation::kEvaluated || ev.evaluated != 3 || ev.failed) return false;
  for (const UnitTextCapture& t : ev.text)
    if (!t.texts.empty()) return false;
  const Index i = iel - 1;
  if (a.mmfail[i] != 0) return false;
  if (ev.skipped) {
    for_own_words(a, iel, [&](int w, double& x) { ev.overwritten[w] = x; });
    pass_over_update(a, i, ev);
    return true;
  }
  const CapacityLimits& mx = maxcom();
  // As classic_beam_hinge_apply decides for a beam without plastic ends or
  // midspan node: ends 1 and 2 (update_position), then the midspan.
  const bool was_tension = std::abs(a.mmfold[i]) == kTensionMode;
  for (int k = 0; k < 2; ++k) {
    const double f = ev.values[k][0];
    const double prev = was_tension ? f : ev.prev[k];
    if (!((prev <= 0.0 && f < -kTol) || (prev > 0.0 && f < prev + kTol))) return false;
  }
  const double* fl = a.tfle + (a.mpevec[i] - 1);
  const bool midspan_elastic =
      !yielded_in_tension(ev.plastic_tension, fl, a.bso + 12 * i) && ev.values[2][0] < -kTol;
  if (!midspan_elastic && a.melhin[3 * i + 2] == 0) return false;
  for_own_words(a, iel, [&](int w, double& x) { ev.overwritten[w] = x; });
  values_written(i, ev);
  double* rw = a.relpa + Index(mx.MXELRE) * i;
  double* dent = a.tdent + Index(mx.MXDNPR) * i;
  static constexpr int kPositions[3] = {1, 2, kClassicBeamHingeUpdateMidspan};
  for (int k = 0; k < 3; ++k) {
    const int p = kPositions[k];
    rw[7 + p - 1] = ev.values[k][0];
    rw[10 + p - 1] = ev.values[k][1];
    copy_dent_words(ev.dent, dent, p);
  }
  a.dcur[3 * i] = 0.0;
  a.dcur[3 * i + 1] = 0.0;
  if (midspan_elastic) a.dcur[3 * i + 2] = 0.0;
  return true;
}

void classic_beam_hinge_undo_own(ClassicHingeArrays& a, int iel,
                                 const ClassicHingeEvaluation& ev) {
  for_own_words(a, iel, [&](int w, double& x) { x = ev.overwritten[w]; });
  const std::size_t i = std::size_t(iel - 1);
  if (i < references().size()) {
    BeamReference& ref = references()[i];
    ref.pending = ev.had_pending ? pending_round() : 0;
    std::copy(ev.had_forces, ev.had_forces + 18, ref.forces);
  }
}

void classic_beam_hinge_forget_pending() { ++pending_round(); }

namespace {

// Evaluates the pending values of beam i (internal number i + 1) with the
// forces of its last update and writes them with the dent words, as the
// update would have; false when an evaluation fails. The text the
// evaluations write goes to `text`.
bool evaluate_pending(ClassicHingeArrays& a, std::size_t i, int lpu, ClassicHingeEvaluation& ev,
                      UnitTextCapture& text) {
  BeamReference& ref = references()[i];
  Beam b = hinge_beam_of(a, int(i) + 1, lpu);
  EL01PL_set_element(a.melex[i]);
  double* dent = b.dent;
  std::copy(dent, dent + ClassicHingeEvaluation::kDentWords, ev.dent);
  b.dent = ev.dent;
  b.fl = ref.forces;
  HingePosition pos[3];
  hinge_positions_of(b, false, ref.forces + 12, pos);
  UnitTextCapture* had = unit_capture_text(&text);
  bool ok = true;
  PlainTubeTerms terms[3];
  double depth[3];
  bool plain = true;
  for (int k = 0; k < 3 && ok; ++k) {
    const HingePosition& q = pos[k];
    depth[k] = b.D(q.p);
    ok = evaluate(b, q.p, q.s, q.y, q.b, q.upl, ev.e[k], ev.values[k]);
    plain = plain && ok && EL01PL_plain_tube(terms[k]);
  }
  unit_capture_text(had);
  for (int k = 0; k < 3 && ok; ++k) {
    const int p = pos[k].p;
    b.R(7 + p) = ev.values[k][0];
    b.R(10 + p) = ev.values[k][1];
    copy_dent_words(ev.dent, dent, p);
  }
  // These evaluations are the references of the next bounds (the forces of
  // the next step start from them).
  double record[kRecordKeyWords];
  plain = plain && ok && text.texts.empty() && record_key(b, record);
  for (int k = 0; k < 3; ++k) {
    const HingePosition& q = pos[k];
    if (plain) {
      keep_reference(ref.pos[k], q.s, q.y, b.zy(q.p), depth[k], ev.values[k][0], terms[k]);
    } else {
      ref.pos[k].valid = false;
    }
  }
  if (plain) {
    std::copy(record, record + kRecordKeyWords, ref.record);
    std::copy(b.geo, b.geo + kSectionWords, ref.section);
    ref.dentsw = b.dentsw;
  }
  return ok;
}

// Beams per task of the pending evaluations on the worker threads.
constexpr std::size_t kPendingPerTask = 32;

}  // namespace

void classic_beam_hinge_refresh(const WorkArrays& w, int lpu, int& ierr) {
  ierr = 0;
  std::vector<BeamReference>& refs = references();
  const std::uint64_t round = pending_round();
  ++pending_round();
  const std::size_t nel = std::min(refs.size(), std::size_t(std::max(sizcom().NEL, 0)));
  static std::vector<std::size_t> pending;
  pending.clear();
  for (std::size_t i = 0; i < nel; ++i)
    if (refs[i].pending == round) pending.push_back(i);
  if (pending.empty()) return;
  ClassicHingeArrays a{};
  int st = 0;
  if (!find_classic_hinge_arrays(w, kept_mxsrfimp, kept_mxauxelm, a, st)) {
    ierr = st;
    return;
  }
  // Each beam writes only its own records: on the worker threads, each
  // with the carry of this thread (the plain tube evaluation reads no dent
  // factor; the element its warnings name is set per beam). A beam whose
  // evaluation wrote text or failed is evaluated again here, in element
  // order, so that its text is written once and in order.
  const SectionEvaluationCarry carry = EL01PL_carry();
  const std::size_t n = pending.size();
  static std::vector<char> again;
  again.assign(n, 0);
  const int tasks = int((n + kPendingPerTask - 1) / kPendingPerTask);
  parallel_tasks(tasks, [&](int t) {
    const SectionEvaluationCarry own = EL01PL_carry();
    ClassicHingeEvaluation ev;
    UnitTextCapture text;
    const std::size_t from = std::size_t(t) * kPendingPerTask;
    const std::size_t to = std::min(n, from + kPendingPerTask);
    for (std::size_t j = from; j < to; ++j) {
      EL01PL_set_carry(carry);
      text.texts.clear();
      if (!evaluate_pending(a, pending[j], lpu, ev, text) || !text.texts.empty()) again[j] = 1;
    }
    EL01PL_set_carry(own);
  });
  ClassicHingeEvaluation ev;
  for (std::size_t j = 0; j < n; ++j) {
    if (!again[j]) continue;
    UnitTextCapture text;
    const bool ok = evaluate_pending(a, pending[j], lpu, ev, text);
    unit_replay_text(text);
    if (!ok) {
      report_strnew_return(lpu, "EL01PL", "***");
      ierr = 1;
      break;
    }
  }
  // The carry as the last update left it (the last beam evaluated names
  // the element of its warnings there).
  EL01PL_set_carry(carry);
  for (std::size_t i : pending) refs[i].pending = 0;
}

void classic_beam_hinge_update(ClassicHingeArrays& a, const std::int32_t* iwa, int iel, int lpu,
                               int& ierr) {
  ClassicHingeEvaluation ev;
  classic_beam_hinge_evaluate(a, iel, lpu, ev);
  classic_beam_hinge_apply(a, iwa, iel, lpu, ev, ierr);
}

}  // namespace zanto
