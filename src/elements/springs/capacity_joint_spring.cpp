// Spring model 2, the capacity-interaction joint spring (see
// capacity_joint_spring.h).
#include "elements/springs/capacity_joint_spring.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "base/error_reporter.h"
#include "base/process_records.h"
#include "base/views.h"
#include "elements/springs/fracture_spring_kernel.h"
#include "elements/springs/spring_conversion.h"
#include "numerics/number_utilities.h"
#include "numerics/spring_curves.h"
#include "elements/springs/spring_models.h"
#include "joints/joint_algorithm_limit.h"
#include "joints/joint_records.h"
#include "joints/joint_sections.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kJointSpringLength = 182;
constexpr int kJointSpringScratch = 1000;
constexpr int kJointSpringNv = 25;
// History words (1-based).
constexpr int kJointSpringCur = 22, kJointSpringCom = 97, kJointSpringExps = 172,
              kJointSpringForces = 177, kJointSpringIdofs = 9, kJointSpringLin = 12;
// Words of a state block.
constexpr int kJointXMult = 1, kJointXFract = 2, kJointXYield = 3, kJointXFlag = 4,
              kJointXResidual = 10, kJointXTangent = 11, kJointXForces = 20;
// The sub-step count of the last update of the step (in the current block
// only: a word of the first group that the group does not use; the final
// update clears it).
constexpr int kJointXSubSteps = 6;
// The branch of a spring that starts its step on the surface of its
// interaction function, within the iterations of the step (current block
// only, in words of the second group that the group does not use; the final
// update clears them): the branch of the last update plus 1 (0 before the
// first), the changes of branch so far, and 1 once the spring is held on
// its plastic branch at its committed capacities for the rest of the step
// (joint_spring_track_branch).
constexpr int kJointXLastBranch = 34, kJointXBranchChanges = 35, kJointXHeld = 36;
// 1 once the spring has reported its fracture event (a word of the first
// group that the group does not use, in both blocks; the final update
// commits it and never clears it): a spring reports its fracture once.
// Where the fractures are not released, the spring stays in the structure
// on its curve's last branch, and its committed state, from which the
// fracture condition is tested, would otherwise report it again in every
// update.
constexpr int kJointXFractReported = 23;
// The most sub-steps an update may take before the fracture procedure.
constexpr int kJointSpringMaxSub = 1024;
constexpr int kJointSpringDofs[3] = {1, 5, 6};

// X(i) of the block starting at word b.
double& joint_x(double* hist, int b, int i) { return hist[b + i - 2]; }
double joint_x(const double* hist, int b, int i) { return hist[b + i - 2]; }
// Group word w of interacting degree of freedom j (1-based) of a block.
int joint_group(int j, int w) { return 5 + kJointSpringNv * (j - 1) + w - 1; }

// The largest force of interacting degree of freedom j (1-based) of a
// fractured spring at residual factor r: r times the force it carried when
// its fracture procedure started (X(20..22) of the block).
double joint_fractured_bound(const double* block, double r, int j) {
  return r * std::abs(block[kJointXForces + j - 2]);
}

const double* joint_slot(const double* tmapa, int mxmapr, int c) {
  return tmapa + static_cast<std::ptrdiff_t>(c - 1) * mxmapr;
}
int joint_curve_of(const double* tmapa, int mxmapr, int mat, int dof) {
  return nint(joint_slot(tmapa, mxmapr, mat)[dof - 1]);
}
// K0 of a curve slot.
double joint_k0(const double* slot) { return slot[nint(slot[6]) - 1]; }

// The committed state of the interacting degrees of freedom (block 3):
// total and plastic displacements, forces and the plastic flag.
struct JointSpringStart {
  double u0[3] = {}, up0[3] = {}, f0[3] = {};
  int state = 0;
};

// The copies of the three interacting curves and their plastic curves, in
// fixed scratch storage, and the committed state as the updates start from
// it on these curves (joint_spring_fit).
struct JointSpringCurves {
  std::array<double, 3 * kJointSpringScratch> copy{}, plastic{};
  double ke[9] = {}, kdiag[3] = {}, s[3] = {};
  int np2[3] = {}, slot[3] = {};
  JointSpringStart start;
};

JointSpringCurves& joint_spring_scratch() {
  static JointSpringCurves c;
  return c;
}

// Copies the curves of the element's interacting degrees of freedom; false
// when one has no curve or does not fit the scratch.
bool joint_spring_load(const double* tmapa, int mxmapr, int mat, JointSpringCurves& c) {
  std::fill(c.ke, c.ke + 9, 0.0);
  for (int j = 0; j < 3; ++j) {
    const int slot = joint_curve_of(tmapa, mxmapr, mat, kJointSpringDofs[j]);
    if (slot < 1) return false;
    c.slot[j] = slot;
    double* copy = c.copy.data() + j * kJointSpringScratch;
    std::copy_n(joint_slot(tmapa, mxmapr, slot), std::min(mxmapr, kJointSpringScratch), copy);
    const int k = nint(copy[6]);
    if (k < 1 || k + 2 > kJointSpringScratch) return false;
    c.kdiag[j] = copy[k - 1];
    c.s[j] = copy[k];
    c.np2[j] = nint(copy[k + 1]);
    if (c.np2[j] < 0 || k + 2 + 2 * c.np2[j] > kJointSpringScratch) return false;
    c.ke[4 * j] = c.kdiag[j];
    Crv_PlastShift(c.kdiag[j], c.s[j], copy + k + 2, c.plastic.data() + j * kJointSpringScratch,
                   c.np2[j]);
  }
  return true;
}

FractureCurveSet joint_curve_set(int n, const double* curves, const int* np2, int size) {
  FractureCurveSet set;
  for (int j = 0; j < n; ++j) {
    set.c[j] = curves + j * size;
    set.np[j] = np2[j];
  }
  return set;
}

// The size refusal of Spring21d and Spring22.
bool joint_size_refused(std::string_view routine, int mxmapr, int lpu) {
  if (mxmapr <= kJointSpringScratch) return false;
  unit_write_line(lpu, "**** ERROR IN ROUTINE - " + std::string(routine));
  unit_write_line(lpu, "   MxMaPr exceeds Local Size.      ");
  unit_write_line(lpu, Edit("   Local Size                    : ").i(kJointSpringScratch, 10));
  unit_write_line(lpu, Edit("   Global Size                   : ").i(mxmapr, 10));
  return true;
}

void joint_routine_line(std::string_view text, int lpu) { unit_write_line(lpu, text); }

// The joint algorithm limit on one unit.
void joint_limit_message(int unit, const std::string& joint, const std::string& brace, int dof,
                         double u0, double dlast) {
  unit_write_line(unit, "     -----     JOINT ALGORITHM LIMIT      -----");
  unit_write_line(unit, "     Excessive chord ovalisation.");
  unit_write_line(unit, "     Joint element shortening exceeds chord radius");
  unit_write_line(unit, Edit("     Joint").a(joint).a("       Brace").a(brace).a("     DOF ").i(dof, 1));
  unit_write_line(unit, Edit("     Joint deformation =").e(u0, 12, 3));
  unit_write_line(unit, Edit("     Max   deformation =").e(dlast, 12, 3).a(" x 0.9"));
  unit_write_line(unit, "");
  unit_write_line(unit, "     Use different joint formulation (JNT_FORM) ");
  unit_write_line(unit, "     if results are required beyond this point");
}

JointSpringStart joint_spring_start(const double* hist) {
  JointSpringStart s;
  s.state = nint(joint_x(hist, kJointSpringCom, kJointXFlag));
  for (int j = 1; j <= 3; ++j) {
    s.u0[j - 1] = joint_x(hist, kJointSpringCom, joint_group(j, 1));
    s.up0[j - 1] = joint_x(hist, kJointSpringCom, joint_group(j, 3));
    s.f0[j - 1] = joint_x(hist, kJointSpringCom, joint_group(j, 4));
  }
  return s;
}

// The update of the interacting degrees of freedom for the increment du
// from the committed state, in nsub or more equal sub-steps: a sub-step
// that asks for refinement multiplies the count and the update starts
// again, up to kJointSpringMaxSub sub-steps (code 1 beyond). nsub is the
// count used on return.
//
// The count starts from the one that the last update of the same step
// needed: within the iterations of a step the forces are then a continuous
// function of the displacements (a count that changed from one iteration to
// the next would make the forces jump by the difference of two sub-step
// integrations, which no iteration removes), and the count only grows.
FractureSpringStep joint_spring_update(const JointSpringCurves& c, const double* hist,
                                       const JointSpringStart& s, const double* du, int& nsub,
                                       bool held, int lpu, int& st) {
  FractureSpringStep out;
  const double* alpha = hist + (kJointSpringExps - 1);
  FractureCurveSet curves = joint_curve_set(3, c.plastic.data(), c.np2, kJointSpringScratch);
  // A held spring flows at the capacities of its committed state (flat
  // plastic curves through them), on its plastic branch whatever its trial.
  double flat[3][4];
  const int np_flat[3] = {2, 2, 2};
  if (held) {
    for (int j = 0; j < 3; ++j) {
      const double cap = std::max(
          XYINTP(std::abs(s.up0[j]), c.plastic.data() + j * kJointSpringScratch, c.np2[j]),
          1.0e-10);
      flat[j][0] = 0.0;
      flat[j][1] = cap;
      flat[j][2] = 1.0;
      flat[j][3] = cap;
    }
    curves = joint_curve_set(3, &flat[0][0], np_flat, 4);
  }
  nsub = std::clamp(nsub, 1, kJointSpringMaxSub);
  for (;;) {
    out.flag = s.state;
    std::fill(out.df, out.df + 3, 0.0);
    std::fill(out.dup, out.dup + 3, 0.0);
    bool restart = false;
    for (int k = 1; k <= nsub; ++k) {
      double f[3], up[3], dd[3], dfs[3] = {}, dups[3] = {};
      for (int i = 0; i < 3; ++i) {
        f[i] = s.f0[i] + out.df[i];
        up[i] = s.up0[i] + out.dup[i];
        dd[i] = du[i] / nsub;
      }
      int req = 0;
      fracture_spring_substep(kJointSpringRule, 3, req, out.flag, alpha, c.ke, f, up, out.lambda,
                              dd, dups, dfs, c.s, curves, out.yield, lpu, st, held);
      if (st != 0) return out;
      if (req > 0) {
        // Counts stay within integers: a request beyond the limit ends
        // the update either way.
        nsub = req > kJointSpringMaxSub / nsub ? kJointSpringMaxSub + 1 : nsub * req;
        if (nsub > kJointSpringMaxSub) {
          out.code = 1;
          return out;
        }
        restart = true;
        break;
      }
      for (int i = 0; i < 3; ++i) {
        out.df[i] += dfs[i];
        out.dup[i] += dups[i];
      }
    }
    if (!restart) return out;
  }
}

// The forces that the update returns for the increment du from the
// committed state in nsub or more sub-steps; false when the update does
// not settle (the fracture procedure would start) or fails.
bool joint_spring_forces(const JointSpringCurves& c, const double* hist,
                         const JointSpringStart& s, const double* du, int nsub, double* f,
                         int lpu) {
  int st = 0;
  const bool held = joint_x(hist, kJointSpringCur, kJointXHeld) != 0.0;
  const FractureSpringStep r = joint_spring_update(c, hist, s, du, nsub, held, lpu, st);
  if (st != 0 || r.code != 0) return false;
  for (int j = 0; j < 3; ++j) f[j] = s.f0[j] + r.df[j];
  return true;
}

// Forces beyond the surface by no more than the update's settling
// tolerance are the update's own to return.
constexpr double kJointSpringHoldFrom = 1.0e-6;

// The interaction function at the forces f with the capacities of the
// plastic displacements up on the curves c, every capacity times factor.
double joint_spring_yield_at(const JointSpringCurves& c, const double* hist, const double* f,
                             const double* up, double factor, int lpu, int& st) {
  double cap[3];
  for (int j = 0; j < 3; ++j) {
    cap[j] = factor * std::max(XYINTP(std::abs(up[j]), c.plastic.data() + j * kJointSpringScratch,
                                      c.np2[j]),
                               1.0e-10);
  }
  double y = 0.0, g[3], dfdcap[3];
  st = 0;
  Spr2_YieldFn(0, 3, f, hist + (kJointSpringExps - 1), c.s, cap, y, g, dfdcap, st, lpu);
  return y;
}

// The factor on all the capacities of the curves c at the committed plastic
// displacements that puts the committed forces on the surface of the
// interaction function: above 1 where they lie outside it, below 1 where
// inside (1 where the function cannot reach 0, as for no force at all).
// The function falls as the capacities rise: bracket its root, then halve
// the bracket; the end returned lies on the admissible side.
double joint_spring_surface_factor(const JointSpringCurves& c, const double* hist,
                                   const JointSpringStart& s, int lpu) {
  auto yield = [&](double factor) {
    int st = 0;
    const double y = joint_spring_yield_at(c, hist, s.f0, s.up0, factor, lpu, st);
    return st != 0 ? 0.0 : y;
  };
  double lo = 1.0, hi = 1.0;
  if (yield(1.0) > 0.0) {
    while (yield(hi) > 0.0 && hi < 1.0e6) {
      lo = hi;
      hi *= 2.0;
    }
  } else {
    while (yield(lo) <= 0.0 && lo > 1.0e-6) {
      hi = lo;
      lo *= 0.5;
    }
    if (yield(lo) <= 0.0) return 1.0;
  }
  for (int k = 0; k < 200 && hi - lo > 1.0e-13 * hi; ++k) {
    const double mid = 0.5 * (lo + hi);
    (yield(mid) > 0.0 ? lo : hi) = mid;
  }
  return hi;
}

// The point of the plastic curve of np pairs with the largest capacity.
int joint_curve_peak(const double* curve, int np) {
  int peak = 0;
  for (int i = 1; i < np; ++i) {
    if (curve[2 * i + 1] > curve[2 * peak + 1]) peak = i;
  }
  return peak;
}

// The plastic displacement at which the plastic curve of np pairs (plastic
// displacement, capacity) reaches the capacity t on its rising part, up to
// its peak: the peak where t lies beyond it, x0 where the curve has more
// than t already at x0 or where x0 lies past the peak.
double joint_curve_rising_to(const double* curve, int np, double x0, double t) {
  if (np < 2) return x0;
  const int peak = joint_curve_peak(curve, np);
  const double xp = curve[2 * peak];
  if (x0 >= xp) return x0;
  if (t >= curve[2 * peak + 1]) return xp;
  for (int i = 0; i < peak; ++i) {
    const double xa = curve[2 * i], ca = curve[2 * i + 1];
    const double xb = curve[2 * i + 2], cb = curve[2 * i + 3];
    if (xb <= x0 || cb < t) continue;
    if (ca >= t) return std::max(xa, x0);
    return std::max(x0, xa + (t - ca) / (cb - ca) * (xb - xa));
  }
  return x0;
}

// The committed state of the spring on its curves as they stand. The
// joint classification rewrites the curves between steps from the joint's
// current loads (the class of each brace, the chord-stress factor). Where
// the new curves are lower, the committed forces lie outside the surface
// of the interaction function: a force that dropped at an unchanged
// deformation would be an unbalance that no iteration and no smaller step
// removes. So the forces are kept, and the plastic displacements move on
// along the new curves to where the surface passes through them: with rho
// the factor on all capacities that puts the forces on the surface, each
// plastic displacement on the rising part of its curve goes forward to
// where the new curve has rho times its capacity now (at most to the
// curve's peak). The spring then hardens along the new curves from its
// forces on, and its peak is the new curves' peak: the capacity of the
// joint under its present loads. Where that is not enough (the forces lie
// beyond the new peak, or the spring is past its peak already), the
// capacities are raised by the smallest factor that puts the forces back
// on the surface (joint_spring_hold), which returns to 1 as the joint
// unloads or as its loads give a higher curve again. Where the new curves
// are higher the spring lies inside its surface and goes on elastically.
// The mapping is a function of the committed state and the curves, found
// afresh at every update: constant within a step, and the identity once a
// step on the new curves is committed.
JointSpringStart joint_spring_mapped_start(const JointSpringCurves& c, const double* hist,
                                           int lpu) {
  JointSpringStart s = joint_spring_start(hist);
  int st = 0;
  if (joint_spring_yield_at(c, hist, s.f0, s.up0, 1.0, lpu, st) <= kJointSpringHoldFrom || st != 0)
    return s;
  const double rho = joint_spring_surface_factor(c, hist, s, lpu);
  for (int j = 0; j < 3; ++j) {
    const double* curve = c.plastic.data() + j * kJointSpringScratch;
    const double x0 = std::abs(s.up0[j]);
    const double t = rho * std::max(XYINTP(x0, curve, c.np2[j]), 1.0e-10);
    const double x = joint_curve_rising_to(curve, c.np2[j], x0, t);
    if (x == x0) continue;
    const double sign = s.up0[j] != 0.0 ? (s.up0[j] < 0.0 ? -1.0 : 1.0)
                                         : (s.f0[j] < 0.0 ? -1.0 : 1.0);
    s.up0[j] = sign * x;
  }
  s.state = 1;
  return s;
}

// The factor, at least 1, by which the capacities of the curves must be
// raised for the committed forces to lie within the interaction surface at
// the committed plastic displacements (1 when they lie within it).
double joint_spring_hold(const JointSpringCurves& c, const double* hist, const JointSpringStart& s,
                         int lpu) {
  int st = 0;
  if (joint_spring_yield_at(c, hist, s.f0, s.up0, 1.0, lpu, st) <= 0.0 || st != 0) return 1.0;
  return joint_spring_surface_factor(c, hist, s, lpu);
}

// Whether the plastic displacement of a degree of freedom lies past the
// peak of its plastic curve.
bool joint_spring_past_peak(const JointSpringCurves& c, const JointSpringStart& s) {
  for (int j = 0; j < 3; ++j) {
    const double* curve = c.plastic.data() + j * kJointSpringScratch;
    if (c.np2[j] >= 2 && std::abs(s.up0[j]) > curve[2 * joint_curve_peak(curve, c.np2[j])])
      return true;
  }
  return false;
}

// A joint past its peak does not regain strength: where the classification
// gives a spring that ended its step plastic past the peak of its curves a
// higher curve (its loads fell, and with them the chord stresses), the
// capacities are lowered by the factor that keeps its committed forces on
// the surface, so that it goes on down its falling branch instead of
// reloading elastically to a peak it has passed (which would make the
// falling path climb and fall by turns from step to step). 1 for every
// other spring.
double joint_spring_past_peak_hold(const JointSpringCurves& c, const double* hist,
                                   const JointSpringStart& s, int lpu) {
  if (s.state != 1 || !joint_spring_past_peak(c, s)) return 1.0;
  int st = 0;
  if (joint_spring_yield_at(c, hist, s.f0, s.up0, 1.0, lpu, st) >= -kJointSpringHoldFrom || st != 0)
    return 1.0;
  return joint_spring_surface_factor(c, hist, s, lpu);
}

// The committed state on the curves c as they stand (joint_spring_mapped_
// start), and the capacities raised where the forces lie beyond the new
// peak (joint_spring_hold): into c.start and c.s.
void joint_spring_fit(const double* hist, JointSpringCurves& c, int lpu) {
  c.start = joint_spring_mapped_start(c, hist, lpu);
  double rho = joint_spring_hold(c, hist, c.start, lpu);
  if (rho <= 1.0 + kJointSpringHoldFrom) rho = joint_spring_past_peak_hold(c, hist, c.start, lpu);
  if (std::abs(rho - 1.0) <= kJointSpringHoldFrom) return;
  for (double& sj : c.s) sj *= rho;
}

bool joint_spring_prepare(const double* tmapa, int mxmapr, int mat, const double* hist,
                          JointSpringCurves& c, int lpu) {
  if (!joint_spring_load(tmapa, mxmapr, mat, c)) return false;
  joint_spring_fit(hist, c, lpu);
  return true;
}

// Whether the committed forces lie on the surface of the interaction
// function (plastic, or within the settling tolerance of it), on the curves
// c as the update uses them.
bool joint_spring_starts_on_surface(const JointSpringCurves& c, const double* hist,
                                    const JointSpringStart& s, int lpu) {
  if (s.state == 1) return true;
  int st = 0;
  const double y = joint_spring_yield_at(c, hist, s.f0, s.up0, 1.0, lpu, st);
  return st == 0 && y >= -kJointSpringHoldFrom;
}

// The branch of a spring that starts its step on its surface, held within
// the iterations of the step. At the start the update from the committed
// state has a kink: it unloads elastically for one range of increments and
// flows plastically for the other, on a falling curve with a negative
// tangent. Where the equilibrium of the step lies at that kink (the two
// joint springs of an X-brace's centre, in series and both at their peak:
// one must fall while the other unloads), each iteration puts a spring on
// the other side of its kink than the last: the iterations go round a cycle
// of two and the unbalance never falls, and as the kink sits at the start
// of the step, cutting the step only scales the cycle. A spring that comes
// back to the branch it left within a step is held for the rest of the
// step on its plastic branch at its committed capacities: it returns to
// the surface of its committed state whatever its trial, so that its force
// is a smooth function of the increment, its tangent the derivative of that
// force, and a chain of such springs gives at a constant force. It carries
// no more than its capacity, and does not climb back up a falling curve
// where its plastic displacement comes out smaller. The price: the plastic
// displacement of the held step is taken at the capacity of the step's
// start, so a falling curve falls later by that much (the steps end at the
// curves' points, which keeps it small). The next step starts from the
// committed state on its own branches. it: the iteration of the step;
// branch: that of this update.
void joint_spring_track_branch(double* hist, int it, int branch, bool on_surface) {
  double& last = joint_x(hist, kJointSpringCur, kJointXLastBranch);
  double& changes = joint_x(hist, kJointSpringCur, kJointXBranchChanges);
  if (it == 0) {
    // The first solution of a step (again, after an unloading check).
    changes = 0.0;
    joint_x(hist, kJointSpringCur, kJointXHeld) = 0.0;
  } else if (last != 0.0 && nint(last) != branch + 1) {
    changes += 1.0;
  }
  last = branch + 1;
  if (on_surface && changes >= 2.0) joint_x(hist, kJointSpringCur, kJointXHeld) = 1.0;
}

// Relative size of the displacement steps of the difference quotients, in
// units of the displacement at which a degree of freedom reaches its curve
// scale elastically: large against the settling tolerance of the update's
// interaction function, small against the curves' segments.
constexpr double kJointSpringDiffStep = 1.0e-4;

// The tangent of the interacting degrees of freedom: the derivative of the
// forces that the update returns at the displacements of the last update.
// - No increment yet from the committed state (the start of a step): the
//   tangent of the committed state, elastic when the last update unloaded.
// - The last update ended elastic: every sub-step was elastic, the forces
//   are the committed ones plus Ke times the increment, and Ke is their
//   derivative.
// - The last update ended plastic: difference quotients of the update with
//   each displacement stepped up and down. Central quotients where the two
//   one-sided ones agree; where they do not, a kink of the update lies
//   within the step (a curve point, the elastic limit, a change of the
//   sub-step count), and the one-sided quotient of the branch that the last
//   update is on is taken: the one nearer to the plastic tangent at the
//   forces of the last update. The result is made symmetric, as the
//   equation system is.
void joint_spring_tangent(const JointSpringCurves& c, double* hist, double* kt, int lpu,
                          int& st) {
  const JointSpringStart& s = c.start;
  double u[3], fc[3], up[3], du[3];
  bool moved = false;
  for (int j = 1; j <= 3; ++j) {
    u[j - 1] = joint_x(hist, kJointSpringCur, joint_group(j, 1));
    up[j - 1] = joint_x(hist, kJointSpringCur, joint_group(j, 3));
    fc[j - 1] = joint_x(hist, kJointSpringCur, joint_group(j, 4));
    du[j - 1] = u[j - 1] - s.u0[j - 1];
    if (du[j - 1] != 0.0) moved = true;
  }
  const int current = nint(joint_x(hist, kJointSpringCur, kJointXFlag));
  double yield = 0.0;
  if (!moved) {
    // A spring that unloaded in the last update takes the elastic stiffness.
    const int state = s.state == 1 && current == 0 ? 0 : s.state;
    SPRINGSTF(0, 0, 3, state, c.plastic.data(), hist + (kJointSpringExps - 1), c.np2, c.ke, c.s,
              kJointSpringScratch, s.f0, s.up0, kt, hist, yield, st, lpu);
    return;
  }
  if (current != 1) {
    std::copy(c.ke, c.ke + 9, kt);
    return;
  }
  const int nsub = nint(joint_x(hist, kJointSpringCur, kJointXSubSteps));
  double kp[9] = {};
  SPRINGSTF(0, 0, 3, 1, c.plastic.data(), hist + (kJointSpringExps - 1), c.np2, c.ke, c.s,
            kJointSpringScratch, fc, up, kp, hist, yield, st, lpu);
  if (st != 0) return;
  double kd[9] = {};
  for (int j = 0; j < 3; ++j) {
    const double h =
        kJointSpringDiffStep * (c.kdiag[j] > 0.0 ? std::abs(c.s[j]) / c.kdiag[j] : 1.0);
    double dp[3] = {du[0], du[1], du[2]}, dm[3] = {du[0], du[1], du[2]};
    dp[j] += h;
    dm[j] -= h;
    double fp[3], fm[3];
    const bool has_p = joint_spring_forces(c, hist, s, dp, nsub, fp, lpu);
    const bool has_m = joint_spring_forces(c, hist, s, dm, nsub, fm, lpu);
    double fwd[3], bwd[3];
    double gap = 0.0, off_f = 0.0, off_b = 0.0;
    for (int i = 0; i < 3; ++i) {
      fwd[i] = has_p ? (fp[i] - fc[i]) / h : kp[i + 3 * j];
      bwd[i] = has_m ? (fc[i] - fm[i]) / h : kp[i + 3 * j];
      gap = std::max(gap, std::abs(fwd[i] - bwd[i]));
      off_f = std::max(off_f, std::abs(fwd[i] - kp[i + 3 * j]));
      off_b = std::max(off_b, std::abs(bwd[i] - kp[i + 3 * j]));
    }
    const bool smooth = has_p && has_m && gap <= 0.01 * c.kdiag[j];
    for (int i = 0; i < 3; ++i) {
      kd[i + 3 * j] = smooth ? 0.5 * (fwd[i] + bwd[i]) : off_f <= off_b ? fwd[i] : bwd[i];
    }
  }
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) kt[i + 3 * j] = 0.5 * (kd[i + 3 * j] + kd[j + 3 * i]);
}

}  // namespace

double Crv_LastDisp(const double* slot) {
  const int np = nint(slot[7]);
  return slot[7 + 2 * np];
}

int Spr2_FindConn(int iel, const std::int32_t* mjcd, const std::int32_t* mpmjcd, int nconnect) {
  for (int i = 1; i <= nconnect; ++i) {
    if (mpmjcd[i - 1] >= mpmjcd[i]) return 0;
    if (Jnt_CnJntEl(i, mjcd, mpmjcd) == iel) return i;
  }
  return 0;
}

void Spr2_YieldFn(int mode, int n, const double* f, const double* exps, const double* s,
                  const double* cap, double& yield, double* g, double* dfdcap, int& ierr,
                  int lpu) {
  // The capacity force is S cap: the kernel's reference force S times the
  // normalised capacity cap.
  Spring9_Gam(mode, n, f, exps, s, cap, yield, g, dfdcap, lpu, ierr);
}

void SPRINGSTF(int /*iel*/, int /*mat*/, int n, int state, const double* curves,
               const double* exps, const int* np2, const double* ke, const double* s, int size,
               const double* f, const double* up, double* kt, double* /*hist*/, double& yield,
               int& ierr, int lpu) {
  if (state != 0 && state != 1) {
    unit_write_line(lpu, "**** ERROR IN ROUTINE - SPRINGSTF  ");
    ierr = -1;
    return;
  }
  int st = 0;
  fracture_spring_tangent(n, state, exps, ke, f, up, kt, s, joint_curve_set(n, curves, np2, size),
                          yield, lpu, st);
  if (st != 0) {
    unit_write_line(lpu, "**** ERROR IN ROUTINE - SPRINGSTF  ");
    ierr = -1;
  }
}

void Spr2_SubStep(int /*iel*/, int /*mat*/, const double* du, const double* up, const double* f,
                  int n, const double* curves, const double* exps, int& state, const int* np2,
                  const double* ke, const double* s, int size, double& lambda, double* dup,
                  double* df, double* /*hist*/, double& yield, int /*step*/, int& refine,
                  int /*external*/, int& ierr, int lpu) {
  fracture_spring_substep(kJointSpringRule, n, refine, state, exps, ke, f, up, lambda, du, dup, df,
                          s, joint_curve_set(n, curves, np2, size), yield, lpu, ierr);
}

void Spr2_PlasPred(int /*iel*/, int /*mat*/, const double* du, const double* up, const double* f,
                   int n, const double* curves, const double* exps, int& /*state*/,
                   const int* np2, const double* ke, const double* s, int size, double& lambda,
                   double* dup, double* df, double* /*hist*/, double& /*yield*/, int /*step*/,
                   int& refine, int /*external*/, int& ierr, int lpu) {
  refine = 0;
  fracture_spring_predictor(kJointSpringRule, n, exps, ke, f, up, lambda, du, dup, df, s,
                            joint_curve_set(n, curves, np2, size), lpu, ierr);
}

void Spr2_LinStiff(int mat, const double* lin, const double* tmapa, int mxmapr, double* k) {
  const int count = nint(lin[0]);
  for (int i = 1; i <= count; ++i) {
    const int d = nint(lin[i]);
    const int c = joint_curve_of(tmapa, mxmapr, mat, d);
    if (c > 0) k[7 * (d - 1)] = joint_k0(joint_slot(tmapa, mxmapr, c));
  }
}

void Spr2_LinForce(int mat, const double* lin, const double* tmapa, int mxmapr, const double* u,
                   double* f6) {
  const int count = nint(lin[0]);
  for (int i = 1; i <= count; ++i) {
    const int d = nint(lin[i]);
    const int c = joint_curve_of(tmapa, mxmapr, mat, d);
    if (c > 0) f6[d - 1] = joint_k0(joint_slot(tmapa, mxmapr, c)) * u[d - 1];
  }
}

namespace {

// The plastic displacement of a step's end may pass a point of the plastic
// curve by this fraction of the step (held in single precision): the next
// step starts on the new segment.
const double kJointSpringPastPoint = sp(1.00001);
// An elastic spring whose interaction function lies within this of the
// surface counts as yielding already.
constexpr double kJointSpringYieldGap = 1.0e-3;

// The segment of the plastic curve of np pairs that holds |up|: the number
// of points at or below it, without the points at the committed plastic
// displacement up0 (a step starts just past such a point, or on the point
// that a held curve has there).
int joint_curve_segment(const double* curve, int np, double up, double up0) {
  const double x = std::abs(up), x0 = std::abs(up0);
  const double near = 1.0e-9 * (x0 + std::abs(curve[2 * (np - 1)]));
  int k = 0;
  for (int i = 0; i < np; ++i) {
    if (curve[2 * i] <= x && std::abs(curve[2 * i] - x0) > near) ++k;
  }
  return k;
}

// Whether the update for the increment du from the committed state ends on
// another branch than it starts: an elastic spring that yields, or a plastic
// displacement on another segment of its plastic curve; an update that
// does not settle counts as one.
bool joint_spring_branch_left(const JointSpringCurves& c, const double* points,
                              const int* npoints, const double* hist, const JointSpringStart& s,
                              const int* seg0, bool elastic0, const double* du, int lpu,
                              int& st) {
  int nsub = 1;
  const FractureSpringStep r = joint_spring_update(c, hist, s, du, nsub, false, lpu, st);
  if (st != 0 || r.code != 0) return true;
  if (elastic0 && r.flag == 1) return true;
  for (int j = 0; j < 3; ++j) {
    const double* curve = points + j * kJointSpringScratch;
    if (joint_curve_segment(curve, npoints[j], s.up0[j] + r.dup[j], s.up0[j]) != seg0[j]) {
      return true;
    }
  }
  return false;
}

}  // namespace

void Spr2_StepScale(int iel, double& c, const std::int32_t* melmat, const double* tmapa,
                    int mxmapr, const double* elhist, const std::int32_t* mpelhi, const double* dul,
                    int nenod, int lpu, int& ierr) {
  const double* hist = elhist + (mpelhi[iel - 1] - 1);
  if (joint_x(hist, kJointSpringCom, kJointXFract) != 0.0) return;
  if (mxmapr > kJointSpringScratch) return;
  // The points of the curves as they stand mark the segments; the update
  // runs on the curves held at the committed state (whose extra points at
  // the committed state are no segment ends).
  JointSpringCurves& k = joint_spring_scratch();
  bool fits = joint_spring_load(tmapa, mxmapr, melmat[iel - 1], k);
  static std::array<double, 3 * kJointSpringScratch> points;
  int npoints[3] = {};
  if (fits) {
    std::copy(k.plastic.begin(), k.plastic.end(), points.begin());
    std::copy(k.np2, k.np2 + 3, npoints);
    joint_spring_fit(hist, k, lpu);
  }
  if (!fits) {
    joint_routine_line("**** ERROR IN ROUTINE - Spr2_StepScale   ", lpu);
    ierr = -1;
    return;
  }
  const JointSpringStart s = k.start;
  double rel[6] = {};
  Spring_RelDisp(dul, nenod, rel);
  double full[3];
  bool moves = false;
  for (int j = 0; j < 3; ++j) {
    full[j] = c * rel[kJointSpringDofs[j] - 1];
    if (full[j] != 0.0) moves = true;
  }
  if (!moves) return;
  // The starting branch: elastic when the committed forces lie inside the
  // surface, and the segment of each plastic displacement.
  int seg0[3];
  double cap[3];
  for (int j = 0; j < 3; ++j) {
    const double* curve = k.plastic.data() + j * kJointSpringScratch;
    seg0[j] = joint_curve_segment(points.data() + j * kJointSpringScratch, npoints[j], s.up0[j],
                                  s.up0[j]);
    cap[j] = std::max(XYINTP(std::abs(s.up0[j]), curve, k.np2[j]), 1.0e-10);
  }
  double y0 = 0.0, g[3], dfdcap[3];
  int st = 0;
  Spr2_YieldFn(0, 3, s.f0, hist + (kJointSpringExps - 1), k.s, cap, y0, g, dfdcap, st, lpu);
  // A spring that ended its last step plastic, or that starts this one
  // just inside its surface (a classification may have raised the
  // capacities a little), is taken as yielding already: its yielding is no
  // event that would cut the step to a sliver.
  const bool elastic0 = st == 0 && s.state == 0 && y0 < -kJointSpringYieldGap;
  st = 0;
  auto left = [&](double t) {
    const double d[3] = {t * full[0], t * full[1], t * full[2]};
    return joint_spring_branch_left(k, points.data(), npoints, hist, s, seg0, elastic0, d, lpu,
                                    st);
  };
  if (!left(1.0)) return;
  // The first fraction of the increment at which the branch changes.
  double lo = 0.0, hi = 1.0;
  for (int n = 0; n < 60 && hi - lo > 1.0e-10; ++n) {
    const double mid = 0.5 * (lo + hi);
    (left(mid) ? hi : lo) = mid;
  }
  if (st != 0) {
    joint_routine_line("**** ERROR IN ROUTINE - Spr2_StepScale   ", lpu);
    ierr = -1;
    return;
  }
  c *= std::min(1.0, hi * kJointSpringPastPoint);
}

bool Spr2_Unloads(int iel, const std::int32_t* melmat, const double* tmapa, int mxmapr,
                  double* elhist, const std::int32_t* mpelhi, const double* dul, int nenod,
                  double drmin, int lpu, int& ierr) {
  double* hist = elhist + (mpelhi[iel - 1] - 1);
  if (joint_x(hist, kJointSpringCom, kJointXFract) != 0.0) return false;
  if (mxmapr > kJointSpringScratch) return false;
  // Only a spring that ended its last step plastic, and that this step has
  // not released yet, assembles a plastic tangent at the first solution.
  if (nint(joint_x(hist, kJointSpringCom, kJointXFlag)) != 1 ||
      nint(joint_x(hist, kJointSpringCur, kJointXFlag)) != 1)
    return false;
  JointSpringCurves& c = joint_spring_scratch();
  if (!joint_spring_prepare(tmapa, mxmapr, melmat[iel - 1], hist, c, lpu)) {
    joint_routine_line("**** ERROR IN ROUTINE - Spr2_Unloads   ", lpu);
    ierr = -1;
    return false;
  }
  if (c.start.state != 1) return false;
  double rel[6] = {};
  Spring_RelDisp(dul, nenod, rel);
  double du[3], size = 0.0;
  for (int j = 0; j < 3; ++j) {
    du[j] = drmin * rel[kJointSpringDofs[j] - 1];
    if (std::abs(c.s[j]) > 0.0)
      size = std::max(size, std::abs(du[j]) * c.kdiag[j] / std::abs(c.s[j]));
  }
  if (!(size > 0.0)) return false;
  // The branch that the increment's direction takes from the committed
  // state: an increment that changes the forces elastically by a small part
  // of the curve scale, as the tangent at the start of the step stands for.
  const double t = kJointSpringDiffStep / size;
  for (double& d : du) d *= t;
  int nsub = 1, st = 0;
  const FractureSpringStep r = joint_spring_update(c, hist, c.start, du, nsub, false, lpu, st);
  if (st != 0) {
    joint_routine_line("**** ERROR IN ROUTINE - Spr2_Unloads   ", lpu);
    ierr = -1;
    return false;
  }
  if (r.code != 0 || r.flag != 0) return false;
  // Released: the tangent of the repeated first solution is the elastic one
  // (joint_spring_tangent), as of a spring whose last update unloaded.
  joint_x(hist, kJointSpringCur, kJointXFlag) = 0.0;
  return true;
}

void Spring20(int iel, double* hist, int hl, const double* tmapa, int mxmapr,
              const std::int32_t* melmat, int lpu, int& ierr) {
  if (hl != kJointSpringLength) {
    unit_write_line(lpu, "*** Error in Spring20 ***");
    ierr -= 1;
    return;
  }
  std::fill(hist, hist + hl, 0.0);
  const double head[16] = {182, 7, 22, 97, 172, 177, 25, 3, 1, 5, 6, 3, 2, 3, 4, 0};
  std::copy(head, head + 16, hist);
  const double* mat = joint_slot(tmapa, mxmapr, melmat[iel - 1]);
  std::copy(mat + 40, mat + 45, hist + (kJointSpringExps - 1));
}

void Spring21d(int /*iel*/, int mat, int mxmapr, const double* tmapa, double* hist, double* k,
               int lpu, int& ierr) {
  if (joint_size_refused("Spring21d   ", mxmapr, lpu)) {
    ierr = -1;
    return;
  }
  JointSpringCurves& c = joint_spring_scratch();
  double kt[9] = {};
  int st = joint_spring_prepare(tmapa, mxmapr, mat, hist, c, lpu) ? 0 : -1;
  if (st == 0) joint_spring_tangent(c, hist, kt, lpu, st);
  if (st != 0) {
    joint_routine_line("**** ERROR IN ROUTINE - Spring21d   ", lpu);
    ierr = -1;
    return;
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      k[(kJointSpringDofs[i] - 1) + 6 * (kJointSpringDofs[j] - 1)] = kt[i + 3 * j];
    }
  }
  std::copy(kt, kt + 9, &joint_x(hist, kJointSpringCur, kJointXTangent));
}

void Spring21_frac(int /*nv*/, const double* block3, int count, const double* idofs,
                   const double* /*ldofs*/, double* k, int lpu, int& ierr) {
  if (block3[kJointXFract - 1] == 0.0) {
    joint_routine_line("**** ERROR IN ROUTINE - Spring21_frac   ", lpu);
    ierr = -1;
    return;
  }
  const double r = block3[kJointXResidual - 1];
  const double* kt = block3 + (kJointXTangent - 1);
  for (int j = 0; j < count; ++j) {
    const int d = nint(idofs[j]);
    k[7 * (d - 1)] = r * kt[4 * j];
  }
}

void Spring21(int iel, int mat, int mxmapr, const double* tmapa, double* hist, double* k,
              double* /*relpa*/, int lpu, int& ierr) {
  std::fill(k, k + 36, 0.0);
  int st = 0;
  if (joint_x(hist, kJointSpringCom, kJointXFract) == 0.0) {
    Spring21d(iel, mat, mxmapr, tmapa, hist, k, lpu, st);
  } else {
    Spring21_frac(kJointSpringNv, hist + (kJointSpringCom - 1), 3, hist + (kJointSpringIdofs - 1),
                  hist + kJointSpringLin, k, lpu, st);
    // Where the last update left a force at its bound, a further
    // deformation leaves it there: its tangent is zero.
    const double* cur = hist + (kJointSpringCur - 1);
    for (int j = 1; j <= 3 && st == 0; ++j) {
      const double bound = joint_fractured_bound(cur, cur[kJointXResidual - 1], j);
      const int d = kJointSpringDofs[j - 1];
      if (std::abs(cur[joint_group(j, 4) - 1]) >= bound) k[7 * (d - 1)] = 0.0;
    }
  }
  if (st != 0) {
    joint_routine_line("**** ERROR IN ROUTINE - Spring21    ", lpu);
    ierr = -1;
    return;
  }
  Spr2_LinStiff(mat, hist + (kJointSpringLin - 1), tmapa, mxmapr, k);
}

void Spr2_PlasticDisp(const double* hist, int nenod, double* upl) {
  std::fill_n(upl, 12, 0.0);
  const int b1 = nint(hist[1]);
  const int ncurve = std::min(nint(hist[b1]), 3);
  const int at = nenod == 2 ? 6 : 0;
  for (int j = 1; j <= ncurve; ++j) {
    const int d = nint(hist[b1 + j]);
    if (d >= 1 && d <= 6) upl[at + d - 1] = joint_x(hist, kJointSpringCur, joint_group(j, 3));
  }
}

void Spring2_Aux1(const double* hist, const double* tfle, int nenod, double* fe, int lpu,
                  int& ierr) {
  if (nenod != 1 && nenod != 2) {
    write_error_in(lpu, "Spring2_Aux1");
    ierr = -1;
    return;
  }
  // The record describes itself: word 6 the start of the six local forces;
  // after the first block start the count and the list of the curve degrees
  // of freedom, then the count and the list of the linear ones.
  double f6[6];
  std::copy_n(hist + (nint(hist[5]) - 1), 6, f6);
  const int b1 = nint(hist[1]);
  const int ncurve = nint(hist[b1]);
  const int nlin = nint(hist[b1 + 1 + ncurve]);
  const double* tf = tfle + (nenod == 2 ? 6 : 0);
  for (int i = 1; i <= nlin; ++i) {
    const int d = nint(hist[b1 + 1 + ncurve + i]);
    if (d >= 1 && d <= 6) f6[d - 1] = tf[d - 1];
  }
  for (int i = 0; i < 6; ++i) {
    if (nenod == 1) {
      fe[i] = f6[i];
    } else {
      fe[i] = -f6[i];
      fe[i + 6] = f6[i];
    }
  }
}

void Spring22_frac(int /*nv*/, double* block2, const double* block3, const double* u, double* f,
                   int lpu, int& ierr) {
  if (block3[kJointXFract - 1] == 0.0) {
    joint_routine_line("**** ERROR IN ROUTINE - Spring22_frac   ", lpu);
    ierr = -1;
    return;
  }
  // The residual factor falls by a tenth in a whole step: a step taken
  // again with a fraction of its increment releases that fraction of the
  // fall (0.9 to its power), so that the part of the force it releases,
  // an unbalance that the other members must take up, shrinks with the
  // step as a released load does.
  const double fraction = std::clamp(stpcom().step_fraction, 0.0, 1.0);
  const double rc = std::max(block3[kJointXResidual - 1], 0.001);
  const double r = std::max(std::pow(0.9, fraction) * rc, 0.001);
  block2[kJointXResidual - 1] = r;
  // The committed forces fall with the factor; a further deformation from
  // the committed displacements adds the fractured spring's tangent times
  // it, so that the tangent of the stiffness phase is the derivative of
  // these forces. Without a further deformation the forces are the factor
  // times those at the start of the procedure. A fractured joint carries no
  // more than that residual of what it carried at the start, in either
  // sense: a deformation past it leaves the force there (the kept tangent
  // is the elastic one, and a spring that fractured in tension at its
  // capacity was otherwise pushed through zero to twice that capacity in
  // compression within an iteration).
  const double* kt = block3 + (kJointXTangent - 1);
  for (int j = 1; j <= 3; ++j) {
    const double uc = block3[joint_group(j, 1) - 1];
    const double fc = block3[joint_group(j, 4) - 1];
    const double uj = u[kJointSpringDofs[j - 1] - 1];
    const double bound = joint_fractured_bound(block3, r, j);
    f[j - 1] = std::clamp(r / rc * fc + block3[kJointXResidual - 1] * kt[4 * (j - 1)] * (uj - uc),
                          -bound, bound);
    block2[joint_group(j, 1) - 1] = uj;
    block2[joint_group(j, 4) - 1] = f[j - 1];
  }
}

void Spring22(int iel, int mat, int it, const double* u, int mxmapr, const double* tmapa,
              double* hist, double* /*relpa*/, const std::int32_t* melex,
              const std::int32_t* mnpex, const std::int32_t* mjcd, const std::int32_t* mpmjcd,
              int nconnect, int& ev, int lpu, int& ierr) {
  if (joint_size_refused("Spring22   ", mxmapr, lpu)) {
    ierr = -1;
    return;
  }
  double f6[6] = {};
  ev = 0;
  bool completed = false;
  int flag = 0;
  double u0[3] = {}, f0[3] = {};
  JointSpringCurves& c = joint_spring_scratch();
  if (joint_x(hist, kJointSpringCom, kJointXFract) == 0.0) {
    const int s = nint(joint_x(hist, kJointSpringCom, kJointXFlag));
    double up0[3], du[3];
    for (int j = 1; j <= 3; ++j) {
      u0[j - 1] = joint_x(hist, kJointSpringCom, joint_group(j, 1));
      up0[j - 1] = joint_x(hist, kJointSpringCom, joint_group(j, 3));
      f0[j - 1] = joint_x(hist, kJointSpringCom, joint_group(j, 4));
      du[j - 1] = u[kJointSpringDofs[j - 1] - 1] - u0[j - 1];
    }
    int st = joint_spring_prepare(tmapa, mxmapr, mat, hist, c, lpu) ? 0 : -1;
    // The plastic displacements as the update starts from them, on the
    // curves as they stand.
    if (st == 0) std::copy(c.start.up0, c.start.up0 + 3, up0);
    FractureSpringStep r;
    int nsub = nint(joint_x(hist, kJointSpringCur, kJointXSubSteps));
    if (it == 0) joint_x(hist, kJointSpringCur, kJointXHeld) = 0.0;
    const bool held = joint_x(hist, kJointSpringCur, kJointXHeld) != 0.0;
    if (st == 0) r = joint_spring_update(c, hist, c.start, du, nsub, held, lpu, st);
    if (st != 0) {
      joint_routine_line("**** ERROR IN ROUTINE - Spring22   ", lpu);
      ierr = -1;
      return;
    }
    if (r.code == 0) {
      completed = true;
      flag = r.flag;
      ev = fracture_spring_event(it, s, r.lambda);
      joint_x(hist, kJointSpringCur, kJointXMult) += r.lambda;
      joint_x(hist, kJointSpringCur, kJointXYield) = r.yield;
      joint_x(hist, kJointSpringCur, kJointXFlag) = r.flag;
      joint_x(hist, kJointSpringCur, kJointXSubSteps) = nsub;
      if (joint_x(hist, kJointSpringCur, kJointXHeld) == 0.0) {
        joint_spring_track_branch(hist, it, r.flag,
                                  joint_spring_starts_on_surface(c, hist, c.start,
                                                                 lpu));
      }
      for (int j = 1; j <= 3; ++j) {
        const double fj = f0[j - 1] + r.df[j - 1];
        joint_x(hist, kJointSpringCur, joint_group(j, 1)) = u[kJointSpringDofs[j - 1] - 1];
        joint_x(hist, kJointSpringCur, joint_group(j, 3)) = up0[j - 1] + r.dup[j - 1];
        joint_x(hist, kJointSpringCur, joint_group(j, 4)) = fj;
        joint_x(hist, kJointSpringCur, kJointXForces + j - 1) = fj;
        f6[kJointSpringDofs[j - 1] - 1] = fj;
      }
    } else {
      // No sub-division settles the step: the forces start to decay from
      // the committed ones, at the committed displacements, where they
      // were in equilibrium (the fractured spring deforms from there; the
      // displacements of this update, of an iteration that has not
      // settled, may lie far off the path).
      // The forces at the start are the committed ones in both blocks (an
      // earlier iteration of the step may have left others in the current
      // block, which the step's end would commit).
      for (int j = 1; j <= 3; ++j)
        joint_x(hist, kJointSpringCur, kJointXForces + j - 1) =
            joint_x(hist, kJointSpringCom, kJointXForces + j - 1);
      for (int b : {kJointSpringCur, kJointSpringCom}) {
        joint_x(hist, b, kJointXFract) = 1.0;
        joint_x(hist, b, kJointXResidual) = 1.0;
        for (int j = 1; j <= 3; ++j) {
          joint_x(hist, b, joint_group(j, 1)) = u0[j - 1];
          joint_x(hist, b, joint_group(j, 4)) = joint_x(hist, kJointSpringCom, kJointXForces + j - 1);
        }
      }
      write_fracture_notice(melex[iel - 1], 0, lpu);
    }
  }
  if (!completed) {
    double f3[3];
    int st = 0;
    Spring22_frac(kJointSpringNv, hist + (kJointSpringCur - 1), hist + (kJointSpringCom - 1), u,
                  f3, lpu, st);
    if (st != 0) {
      joint_routine_line("**** ERROR IN ROUTINE - Spring22   ", lpu);
      ierr = -1;
      return;
    }
    for (int j = 0; j < 3; ++j) f6[kJointSpringDofs[j] - 1] = f3[j];
  }
  Spr2_LinForce(mat, hist + (kJointSpringLin - 1), tmapa, mxmapr, u, f6);
  std::copy(f6, f6 + 6, hist + (kJointSpringForces - 1));

  if (!completed || flag != 1) return;
  for (int j = 1; j <= 3; ++j) {
    const double* slot = joint_slot(tmapa, mxmapr, c.slot[j - 1]);
    const double fmax = Crv_MaxFrc(slot);
    const double dlast = Crv_LastDisp(slot);
    const double ratio = std::abs(u0[j - 1] / dlast);
    if (std::abs(f0[j - 1] / fmax) < sp(0.1) && ratio > 0.5 &&
        joint_x(hist, kJointSpringCom, kJointXFractReported) == 0.0 &&
        joint_x(hist, kJointSpringCur, kJointXFractReported) == 0.0) {
      ev = 6;
      joint_x(hist, kJointSpringCur, kJointXYield) = -1.0;
      joint_x(hist, kJointSpringCur, kJointXFractReported) = 1.0;
    }
    if (u0[j - 1] < 0.0 && ratio > sp(0.9)) {
      const int conn = Spr2_FindConn(iel, mjcd, mpmjcd, nconnect);
      const int node = conn > 0 ? Jnt_CnNode(conn, mjcd, mpmjcd) : 0;
      const std::string joint = Edit().i(node > 0 ? mnpex[node - 1] : 0, 8).str();
      const std::string brace = Edit().i(std::abs(melex[iel - 1] / 10), 8).str();
      joint_limit_message(lpu, joint, brace, j, u0[j - 1], dlast);
      if (lpu != kUnitTerminalOut) {
        joint_limit_message(kUnitTerminalOut, joint, brace, j, u0[j - 1], dlast);
      }
      note_joint_algorithm_limit(node > 0 ? mnpex[node - 1] : 0, std::abs(melex[iel - 1] / 10), j);
      ierr = -1;
      return;
    }
  }
}

void Spring23(int iel, double* hist, double* relpa, const double* tmapa, int mxmapr,
              const std::int32_t* melmat, const std::int32_t* /*melex*/,
              const std::int32_t* /*mnpex*/, const std::int32_t* /*mjcd*/,
              const std::int32_t* /*mpmjcd*/, std::int32_t* mfract, int& /*ev*/, int lpu,
              int& ierr) {
  if (hist[0] < 0.0) {
    write_error_in(lpu, "Spring23");
    ierr = -1;
    return;
  }
  std::copy(hist + (kJointSpringCur - 1), hist + (kJointSpringCom - 1),
            hist + (kJointSpringCom - 1));
  // The next step starts its updates with one sub-step again, and its
  // springs on their own branches.
  for (int b : {kJointSpringCur, kJointSpringCom}) {
    for (int w : {kJointXLastBranch, kJointXBranchChanges, kJointXHeld}) joint_x(hist, b, w) = 0.0;
  }
  joint_x(hist, kJointSpringCur, kJointXSubSteps) = 0.0;
  double v = -1.0;
  if (mfract[iel - 1] == 0) {
    const int mat = melmat[iel - 1];
    double x[6] = {};
    bool past_peak = false;
    for (int j = 1; j <= 3; ++j) {
      const double* slot =
          joint_slot(tmapa, mxmapr, joint_curve_of(tmapa, mxmapr, mat, kJointSpringDofs[j - 1]));
      const double uj = joint_x(hist, kJointSpringCom, joint_group(j, 1));
      const double fj = joint_x(hist, kJointSpringCom, joint_group(j, 4));
      if (std::abs(uj / Crv_PeakDisp(slot)) > 1.0) past_peak = true;
      x[kJointSpringDofs[j - 1] - 1] = fj / Crv_MaxFrc(slot);
    }
    if (past_peak) {
      v = joint_x(hist, kJointSpringCur, kJointXYield);
    } else {
      int st = 0;
      v = JNTGAM(x, hist + (kJointSpringExps - 1), lpu, st);
    }
  }
  for (int w = 8; w <= 13; ++w) relpa[w - 1] = v + 1.0;
}

}  // namespace zanto
