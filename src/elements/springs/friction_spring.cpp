// Spring model 4, the friction spring (see friction_spring.h and
// spring_models.h).
//
// History record, 60 words: 1 the length; 2-11 the block starts; 12 1.0; 13
// Type (1 tension, 2 compression, 3 symmetric normal spring); 14 nF, 15-16
// the sliding directions; 17 nN, 18-19 the normal directions; 20 Fric and 21
// Stif in use; 22 the sleep code; 23-24 Fric and Stif as initiated; 25 the
// normal force N of the capacity; 27-32 / 33-38 the current / committed
// forces; 39-44 / 45-50 the current / committed displacements; 51-55 the
// state block, 56-60 its committed copy.
#include "elements/springs/friction_spring.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "base/message_store.h"
#include "base/views.h"
#include "elements/springs/spring_models.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Computes the forces and the 6 x 6 stiffness of a spring whose sliding directions slip at a limit
// set by its normal force. Spring40 fills the history record, Spring41 reads it for the stiffness,
// Spring42 turns total displacements into new current forces, and Spring43 copies the current
// values over the committed ones. Sliding goes through Fric_Law, which starts from the committed
// force; the sliding flag it leaves in the state block selects the tangent at the next Spring41.
// The normal force in word 25 is written in Spring40 and Spring43 only, so the capacity stays
// constant between two commits.
constexpr int kFrictionWords = 60;
constexpr int kFrictionStarts[10] = {12, 27, 33, 39, 45, 51, 61, 61, 61, 61};

double& friction_word(double* hist, int w) { return hist[w - 1]; }
double friction_word(const double* hist, int w) { return hist[w - 1]; }

// Sets ierr to -1 outright instead of counting it down. The void result lets a caller report and
// leave in one return statement.
void friction_fail(int lpu, const std::string& text, int& ierr) {
  MSGSTO(lpu, -1, text, "Store");
  ierr = -1;
}

// The capacity |Fric N|, at least 1e-12.
double friction_capacity(double fric, double n) { return std::max(std::abs(fric * n), 1.0e-12); }

// Directions of a digit code: count and the (at most two) local dofs.
void friction_digits(int code, int& count, int* dirs) {
  // Code 23 gives count 2 with dirs 2 and 3; codes 20 and 2 both give count 1 with dirs[0] = 2.
  // Code 0 gives count 0 and leaves dirs as the caller set it.
  const int tens = (code / 10) % 10, units = code % 10;
  count = (tens > 0 ? 1 : 0) + (units > 0 ? 1 : 0);
  if (count == 2) {
    dirs[0] = tens;
    dirs[1] = units;
  } else if (count == 1) {
    dirs[0] = units > 0 ? units : tens;
  }
}

struct FrictionSetup {
  int type = 0, nf = 0, nn = 0, df[2] = {}, dn[2] = {};
  double stif = 0.0;
};

FrictionSetup friction_setup(const double* hist) {
  FrictionSetup s;
  s.type = nint(friction_word(hist, 13));
  s.nf = nint(friction_word(hist, 14));
  s.df[0] = nint(friction_word(hist, 15));
  s.df[1] = nint(friction_word(hist, 16));
  s.nn = nint(friction_word(hist, 17));
  s.dn[0] = nint(friction_word(hist, 18));
  s.dn[1] = nint(friction_word(hist, 19));
  s.stif = friction_word(hist, 21);
  return s;
}

}  // namespace

void Fric_Yf(int nf, const double* r, double /*one*/, const double* x, double* nv, double& f,
             int /*lpu*/, int& /*ierr*/) {
  if (nf == 1) {
    // With r = 50 and x = -60, f is 0.2 and the normal is -0.02: f is relative to the capacity, so
    // the normal has the unit of 1 / force.
    f = std::abs(x[0]) / r[0] - 1.0;
    nv[0] = x[0] > 0.0 ? 1.0 / r[0] : -1.0 / r[0];
    return;
  }
  f = std::sqrt((x[0] / r[0]) * (x[0] / r[0]) + (x[1] / r[1]) * (x[1] / r[1])) - 1.0;
  const double xa = std::sqrt(x[0] * x[0] + x[1] * x[1]);
  const double ra = std::sqrt(r[0] * r[0] + r[1] * r[1]);
  // The normal divides by xa, which vanishes at zero force. Below a thousandth of the capacity
  // norm a fixed normal with equal signs is used instead.
  if (xa / ra >= sp(0.001)) {
    nv[0] = x[0] / (xa * r[0]);
    nv[1] = x[1] / (xa * r[1]);
  } else {
    nv[0] = 1.0 / r[0];
    nv[1] = 1.0 / r[1];
  }
}

void Fric_Tang(double fric, double n, const double* state, int nf, const double* d, double* dt,
               const double* x, int lpu, int& ierr) {
  const double r[2] = {friction_capacity(fric, n), friction_capacity(fric, n)};
  double nv[2] = {}, f = 0.0;
  Fric_Yf(nf, r, 1.0, x, nv, f, lpu, ierr);
  std::copy(d, d + nf * nf, dt);
  // The flag comes from the last Fric_Incr. While it is 0 the spring sticks and the copied elastic
  // D is the answer.
  if (state[3] == 0.0) return;
  double dn[2] = {};
  for (int i = 0; i < nf; ++i)
    for (int j = 0; j < nf; ++j) dn[i] += d[i + nf * j] * nv[j];
  double ndn = 0.0;
  for (int i = 0; i < nf; ++i) ndn += nv[i] * dn[i];
  // Removes the stiffness along the normal: DT = D - (D n)(D n)^T / (n^T D n). One sliding
  // direction is left with zero stiffness; with two and D = k I, a force along the first leaves
  // diag(0, k).
  for (int i = 0; i < nf; ++i)
    for (int j = 0; j < nf; ++j) dt[i + nf * j] -= dn[i] * dn[j] / ndn;
}

void Fric_CutPlan(const double* du, const double* fc, int nf, const double* d, int& mode,
                  double fric, double n, double& dlam, double* dup, double* df, double* state,
                  double& f, int lpu, int& ierr) {
  const double r[2] = {friction_capacity(fric, n), friction_capacity(fric, n)};
  const auto times_d = [&](const double* v, double* out) {
    for (int i = 0; i < nf; ++i) {
      out[i] = 0.0;
      for (int j = 0; j < nf; ++j) out[i] += d[i + nf * j] * v[j];
    }
  };
  dlam = 0.0;
  for (int i = 0; i < nf; ++i) dup[i] = 0.0;
  // Elastic trial: the whole increment is taken as elastic until the first pass shows that the
  // capacity is exceeded.
  times_d(du, df);
  mode = 0;
  for (int pass = 1; pass <= 11; ++pass) {
    double x[2] = {}, nv[2] = {}, fp = 0.0;
    for (int i = 0; i < nf; ++i) x[i] = fc[i] + df[i];
    Fric_Yf(nf, r, 1.0, x, nv, fp, lpu, ierr);
    if (pass == 1) {
      f = fp;
      // Only the first pass decides between stick and slide. A trial exactly on the surface (f =
      // 0) counts as sliding; a sticking trial returns with df = D du and no slip.
      mode = fp < 0.0 ? 0 : 1;
      if (mode == 0) return;
    }
    double dn[2] = {};
    times_d(nv, dn);
    double ndn = 0.0;
    for (int i = 0; i < nf; ++i) ndn += nv[i] * dn[i];
    const double before = dlam;
    // Linearised step back to the surface. With one direction, D = 100, r = 50, fc = 0 and du = 1,
    // the trial force is 100, f = 1, n = 0.02 and n D n = 0.04. The multiplier is 25, the slip 0.5
    // and the new force 50.
    const double ddlam = fp / ndn;
    dlam += ddlam;
    double e[2] = {};
    for (int i = 0; i < nf; ++i) {
      dup[i] += ddlam * nv[i];
      e[i] = du[i] - dup[i];
    }
    times_d(e, df);
    // fp belongs to the force before this pass's correction, so a converged pass adds the
    // multiplier as it stood on entry. In the example above, pass 2 finds f = 0 and adds 25.
    if (fp < 1.0e-9) {
      state[0] += before;
      return;
    }
  }
}

void Fric_Incr(int /*it*/, double fric, double n, int nf, const double* du, const double* d,
               double* state, const double* fc, double* fnew, int lpu, int& ierr) {
  int mode = 0;
  double dlam = 0.0, dup[2] = {}, df[2] = {}, f = 0.0;
  Fric_CutPlan(du, fc, nf, d, mode, fric, n, dlam, dup, df, state, f, lpu, ierr);
  // A sticking step stores its negative yield value here, a sliding one stores 1.0. The flag in
  // the next word is what Fric_Tang tests.
  state[2] = mode == 0 ? f : 1.0;
  state[3] = mode;
  for (int i = 0; i < nf; ++i) fnew[i] = fc[i] + df[i];
}

void Fric_Law(std::string_view instr, int nf, double n, double fric, const double* d,
              const double* du, double* dt, double* fnew, const double* fc, double* state, int it,
              int lpu, int& ierr) {
  if (instr == "INI") return;
  if (instr == "STF") return Fric_Tang(fric, n, state, nf, d, dt, fnew, lpu, ierr);
  if (instr == "UPD") return Fric_Incr(it, fric, n, nf, du, d, state, fc, fnew, lpu, ierr);
  ierr = -1;
}

void Spring40(int iel, double* hist, int hl, const double* tmapa, int mxmapr,
              const std::int32_t* melmat, const std::int32_t* melact, int lpu, int& ierr) {
  if (hl != kFrictionWords) return friction_fail(lpu, "*** ERROR IN Spring40 ***", ierr);
  hist[0] = kFrictionWords;
  for (int b = 0; b < 10; ++b) hist[1 + b] = kFrictionStarts[b];
  const double* mat = tmapa + static_cast<std::ptrdiff_t>(melmat[iel - 1] - 1) * mxmapr;
  const int type = nint(mat[0]);
  const int fricdof = nint(mat[3]), forcdof = nint(mat[4]);
  if (fricdof > 100 || forcdof > 100)
    return friction_fail(lpu, "*** ERROR IN Spring40 ***\n*** Too many DOFs.", ierr);
  // A normal spring of another type would carry no force with stiffness.
  if (type < 1 || type > 3) return friction_fail(lpu, "*** ERROR IN Spring40 ***", ierr);
  FrictionSetup s;
  friction_digits(fricdof, s.nf, s.df);
  friction_digits(forcdof, s.nn, s.dn);
  // With two normal directions N is the length of the force pair, and the one-sided test in
  // Spring41 covers a single direction only.
  if (s.nn == 2 && type != 3)
    return friction_fail(lpu,
                         "*** ERROR IN Spring40 ***\n*** Only symmetric Spring available when \n"
                         "*** friction depends on two force components. ",
                         ierr);
  friction_word(hist, 12) = 1.0;
  friction_word(hist, 13) = type;
  friction_word(hist, 14) = s.nf;
  friction_word(hist, 15) = s.df[0];
  friction_word(hist, 16) = s.df[1];
  friction_word(hist, 17) = s.nn;
  friction_word(hist, 18) = s.dn[0];
  friction_word(hist, 19) = s.dn[1];
  friction_word(hist, 20) = mat[1];
  friction_word(hist, 21) = mat[2];
  friction_word(hist, 22) = melact != nullptr ? melact[iel - 1] : 0;
  friction_word(hist, 23) = mat[1];
  friction_word(hist, 24) = mat[2];
  // N starts at zero, so friction_capacity returns its floor of 1e-12 until the first Spring43 has
  // set N.
  friction_word(hist, 25) = 0.0;
  friction_word(hist, 26) = 0.0;
}

void Spring41(double* hist, double* k, int it, int lpu, int& ierr) {
  std::fill(k, k + 36, 0.0);
  if (friction_word(hist, 22) != 0.0) {
    unit_write_line(kUnitTerminalOut, " Spring41: Sleeps ");
    return;
  }
  const FrictionSetup s = friction_setup(hist);
  if (s.nf > 0) {
    double d[4] = {}, dt[4] = {}, x[2] = {};
    for (int i = 0; i < s.nf; ++i) {
      // The step nf + 1 walks the diagonal: entry 0 for one direction, entries 0 and 3 for two.
      // The sliding directions are uncoupled in D.
      d[i * (s.nf + 1)] = s.stif;
      x[i] = friction_word(hist, 26 + s.df[i]);
    }
    int st = 0;
    Fric_Law("STF", s.nf, friction_word(hist, 25), friction_word(hist, 20), d, nullptr, dt, x,
             nullptr, hist + 50, it, lpu, st);
    if (st != 0) return friction_fail(lpu, "*** ERROR IN Spring41 ***", ierr);
    for (int i = 0; i < s.nf; ++i)
      for (int j = 0; j < s.nf; ++j) k[(s.df[i] - 1) + 6 * (s.df[j] - 1)] = dt[i + s.nf * j];
  }
  for (int i = 0; i < s.nn; ++i) {
    const int dof = s.dn[i];
    const double u = friction_word(hist, 38 + dof);
    double kn = s.stif;
    // The stiffness is dropped only on the strictly inactive side, so a one-sided spring at u = 0,
    // as at the start, still has stiffness.
    if (s.nn == 1 && ((s.type == 1 && u < 0.0) || (s.type == 2 && u > 0.0))) kn = 0.0;
    k[(dof - 1) * 7] = kn;
  }
}

void Spring42(const double* u, double* hist, double* f, int it, int lpu, int& ierr) {
  // Starts from the current forces, so directions that are neither sliding nor normal, and a
  // sleeping spring as a whole, keep their values.
  std::copy(hist + 26, hist + 32, f);
  double disp[6];
  std::copy(u, u + 6, disp);
  if (friction_word(hist, 22) != 0.0) {
    unit_write_line(kUnitTerminalOut, " Spring42: Sleeps ");
    std::fill(disp, disp + 6, 0.0);
  } else {
    const FrictionSetup s = friction_setup(hist);
    if (s.nf > 0) {
      double d[4] = {}, du[2] = {}, fc[2] = {}, fnew[2] = {};
      for (int i = 0; i < s.nf; ++i) {
        d[i * (s.nf + 1)] = s.stif;
        // The increment runs from the committed displacement, matching the committed force in fc,
        // so repeated calls within a step do not add up their increments.
        du[i] = disp[s.df[i] - 1] - friction_word(hist, 44 + s.df[i]);
        fc[i] = friction_word(hist, 32 + s.df[i]);
      }
      int st = 0;
      Fric_Law("UPD", s.nf, friction_word(hist, 25), friction_word(hist, 20), d, du, nullptr, fnew,
               fc, hist + 50, it, lpu, st);
      if (st != 0) return friction_fail(lpu, "*** ERROR IN Spring42 ***", ierr);
      for (int i = 0; i < s.nf; ++i) f[s.df[i] - 1] = fnew[i];
    }
    for (int i = 0; i < s.nn; ++i) {
      const int dof = s.dn[i];
      const double dn = disp[dof - 1];
      double fn = 0.0;
      // The normal force follows from the total displacement alone, without history. It enters the
      // friction capacity only through Spring43.
      if (s.type == 3 || (s.type == 1 && dn > 0.0) || (s.type == 2 && dn < 0.0)) fn = s.stif * dn;
      f[dof - 1] = fn;
    }
  }
  std::copy(f, f + 6, hist + 26);
  std::copy(disp, disp + 6, hist + 38);
}

void Spring43(double* hist, int /*lpu*/, int& /*ierr*/) {
  std::copy(hist + 26, hist + 32, hist + 32);
  std::copy(hist + 38, hist + 44, hist + 44);
  std::copy(hist + 50, hist + 55, hist + 55);
  const FrictionSetup s = friction_setup(hist);
  if (s.nn == 0) {
    // Without a normal direction N is 1, which makes the capacity |Fric| itself.
    friction_word(hist, 25) = 1.0;
    return;
  }
  double fn = 0.0;
  if (s.nn == 1) {
    fn = std::abs(friction_word(hist, 32 + s.dn[0]));
  } else {
    fn = std::hypot(friction_word(hist, 32 + s.dn[0]), friction_word(hist, 32 + s.dn[1]));
  }
  // N follows the committed normal force with a lag, which softens jumps of the capacity. A
  // constant force of 100 from N = 0 gives 20, 36, 48.8 after three commits.
  friction_word(hist, 25) = 0.8 * friction_word(hist, 25) + 0.2 * fn;
}

}  // namespace zanto
