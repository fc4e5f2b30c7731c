// Predictor, end-of-step residual and impact masses (see
// dynamic_predictor.h).
#include "analysis/dynamics/dynamic_predictor.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "analysis/dynamics/dynamic_analysis.h"
#include "analysis/dynamics/dynamic_work_arrays.h"
#include "analysis/dynamics/time_integration.h"
#include "linalg/solver_interface.h"
#include "base/process_records.h"
#include "base/views.h"
#include "data/named_array_copy.h"
#include "data/pointer_lists.h"
#include "numerics/dense_primitives.h"
#include "numerics/time_history_functions.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

constexpr double kLeastPredictorStep = 1e-20;
constexpr int kImpactRecord = 7;

// The predictor's checks: iteration 0, h and b not below 1e-20.
bool predictor_input_ok(int iter, double h, double b, int lpu, int& ierr) {
  if (iter == 0 && h >= kLeastPredictorStep && b >= kLeastPredictorStep) return true;
  ierr = -1;
  unit_write_line(lpu, "   IERR   = " + edit_i(ierr, 5));
  unit_write_line(lpu, "   TDELAT = " + edit_e(h, 12, 4));
  unit_write_line(lpu, "   BETA   = " + edit_e(b, 12, 4));
  return false;
}

void impact_failure(int lpu, int& ierr) {
  unit_write_line(lpu, "*** ERROR IN ROUTINE : DYN710 ***");
  unit_write_line(lpu, " AN ERROR IS DETECTED IN THE SHIP IMPACT MODEL ");
  unit_write_line(lpu, " SAY HELL TWO TIMES AND JUMP OUT THE WINDOW    ");
  ierr -= 1;
}

}  // namespace

void DYN410(std::int32_t* /*iwa*/, double* /*rwa*/, const double* v, const double* acc, double* dr,
            double /*a*/, double /*a1*/, double /*a2*/, double b, double /*g*/, double /*fac*/,
            double h, double /*time*/, int neq, int iter, int lpu, int /*idebug*/, int& ierr) {
  if (!predictor_input_ok(iter, h, b, lpu, ierr)) return;
  for (int i = 0; i < neq; ++i) {
    dr[i] = h * v[i];
    dr[i] += h * h * (1 - 2 * b) / 2 * acc[i];
  }
}

void DYN420(std::int32_t* iwa, double* rwa, double* v, double* acc, double /*a*/, double /*a1*/,
            double /*a2*/, double b, double g, double /*fac*/, double h, double /*time*/, int neq,
            int iter, int lpu, int /*idebug*/, int& ierr) {
  if (!predictor_input_ok(iter, h, b, lpu, ierr)) return;
  for (int i = 0; i < neq; ++i) {
    v[i] += (1 - g) * h * acc[i];
    acc[i] = 0.0;
  }
  if (iwa == nullptr) return;
  DynamicArrays d{iwa, rwa, lpu};
  const int npdof = d.get("NPDOF");
  if (!d.ok() || npdof <= 0) return;
  double* rpvel = d.reals("RPVEL");
  double* rpacc = d.reals("RPACC");
  if (!d.ok()) return;
  for (int k = 0; k < npdof; ++k) {
    rpvel[k] += (1 - g) * h * rpacc[k];
    rpacc[k] = 0.0;
  }
}

void DYN400(std::int32_t* iwa, double* rwa, std::string_view chmsg, int idebug, int iter, int lpu,
            int& ierr) {
  DynamicArrays d{iwa, rwa, lpu};
  const StepState& s = stpcom();
  const int neq = sizcom().NEQ;
  double* v = d.reals("DYNV");
  double* acc = d.reals("DYNA");
  double* dr = d.reals("DR");
  if (!d.ok()) {
    ierr = -1;
    return;
  }
  const std::string_view text = chmsg.substr(0, chmsg.find_last_not_of(' ') + 1);
  int st = 0;
  if (text == "PREDICTOR INCREMENT") {
    DYN410(iwa, rwa, v, acc, dr, s.ALPHA, s.C0ALFA1, s.C0ALFA2, s.BETA, s.GAMMA, 1.0, s.TDELTA,
           s.TIME, neq, iter, lpu, idebug, st);
    if (st != 0) {
      unit_write_line(lpu, "***ERROR in DYN400 , return from DYN410: IERR=");
      ierr = -1;
    }
  } else {
    // TIME has been advanced by the main routine for this step: the
    // predictor totals do not advance it again.
    DYN420(iwa, rwa, v, acc, s.ALPHA, s.C0ALFA1, s.C0ALFA2, s.BETA, s.GAMMA, 1.0, s.TDELTA,
           s.TIME, neq, iter, lpu, idebug, st);
    if (st != 0) {
      unit_write_line(lpu, "***ERROR in DYN400 , return from DYN420: IERR=");
      ierr = -1;
    }
  }
}

void DYN610(std::int32_t* iwa, double* rwa, int isolvr, double /*a*/, double a1, double a2,
            double /*b*/, double /*g*/, double /*h*/, int /*idebug*/, int neq, int /*nel*/,
            int lpu, int& ierr) {
  DynamicArrays d{iwa, rwa, lpu};
  const double* v = d.reals("DYNV");
  if (!d.ok()) {
    ierr = -1;
    return;
  }
  const auto product_failure = [&] {
    unit_write_line(lpu,
                    "***ERROR returned from library routine PRESKY, ierr :" + edit_i(-1, 5));
    ierr = -1;
  };
  // 1. Mass-proportional damping forces.
  std::vector<double> x(v, v + neq);
  for (double& e : x) e *= -a1;
  if (!dynamic_product(iwa, rwa, isolvr, "SMASS", x.data(), "TOTLOA", 1, neq, lpu)) {
    return product_failure();
  }
  // 2. Stiffness-proportional damping forces, from the tangent stiffness of
  //    the last assembly (TK holds the factor of the effective stiffness).
  if (a2 != 0.0) {
    v = d.reals("DYNV");
    for (int i = 0; i < neq; ++i) x[i] = -a2 * v[i];
    if (!dynamic_product(iwa, rwa, isolvr, "TKBCK", x.data(), "TOTLOA", 2, neq, lpu)) {
      return product_failure();
    }
  }
  // 3. External load less internal forces.
  double* totloa = d.reals("TOTLOA");
  const double* rno = d.reals("RNO");
  if (!d.ok()) {
    ierr = -1;
    return;
  }
  for (int i = 0; i < neq; ++i) totloa[i] += rno[i];
  int st = 0;
  FORINT(iwa, rwa, "TOTLOA", -1.0, -2, st);
  if (st != 0) {
    unit_write_line(lpu, "***ERROR returned from routine FORINT, ierr :" + edit_i(st, 5));
    ierr = -1;
  }
}

void DYN630(std::int32_t* iwa, double* rwa, double /*a*/, double a1, double a2, double /*b*/,
            double /*g*/, double /*h*/, int neq, int npdof, int /*nel*/, int /*idebug*/, int lpu,
            int& ierr) {
  const auto failure = [&] {
    unit_write_line(lpu, "*** ERROR IN DYN630 AT LABEL " + edit_i(900, 4) + " ***");
    unit_write_line(lpu, "   Error allocating scratch array ");
    ierr = -1;
  };
  if (npdof <= 0) return;
  std::int32_t pos = 0, st = 0;
  ARBOOK(iwa, "TSCRA", pos, neq + npdof, "SKIP", "RE", lpu, st);
  if (st != 0) return failure();
  DynamicArrays d{iwa, rwa, lpu};
  double* w = d.reals("TSCRA");
  const double* rpvel = d.reals("RPVEL");
  if (d.ok()) {
    SETRVA(w, neq + npdof, 1, 0.0);
    double* t = w + npdof;
    for (int k = 0; k < npdof; ++k) w[k] = -a1 * rpvel[k];
    MPRDAB(d.reals("SMIE"), w, t, neq, npdof, 1, 1);
    for (int k = 0; k < npdof; ++k) w[k] = -a2 * rpvel[k];
    MPRDAB(d.reals("SKIE"), w, t, neq, npdof, 1, 1);
    double* totloa = d.reals("TOTLOA");
    if (d.ok()) {
      for (int i = 0; i < neq; ++i) totloa[i] += t[i];
    }
  }
  std::int32_t rst = 0;
  ARFREE(iwa, "TSCRA", "CLEAN", lpu, rst);
  if (!d.ok() || rst != 0) failure();
}

void DYN600(std::int32_t* iwa, double* rwa, std::string_view /*chmsg*/, int idebug, int /*iter*/,
            int lpu, int& ierr) {
  DynamicArrays d{iwa, rwa, lpu};
  const int npdof = d.get("NPDOF");
  if (!d.ok()) {
    ierr = -1;
    return;
  }
  const StepState& s = stpcom();
  const ModelSizes& z = sizcom();
  int st = 0;
  DYN610(iwa, rwa, s.ISOLVR, s.ALPHA, s.C0ALFA1, s.C0ALFA2, s.BETA, s.GAMMA, s.TDELTA, idebug,
         z.NEQ, z.NEL, lpu, st);
  if (st != 0) {
    unit_write_line(lpu, "***ERROR in DYN600 , return from DYN610: IERR=");
    ierr = -1;
    return;
  }
  if (npdof > 0) {
    DYN630(iwa, rwa, s.ALPHA, s.C0ALFA1, s.C0ALFA2, s.BETA, s.GAMMA, s.TDELTA, z.NEQ, npdof,
           z.NEL, idebug, lpu, st);
    if (st != 0) ierr = -1;
  }
}

void IMPMAD(int node, const double* mass6, double* tnmass, int /*lpu*/, int& /*ierr*/) {
  double* m = tnmass + 6 * Index(node - 1);
  for (int k = 0; k < 6; ++k) m[k] += mass6[k];
}

void IMPMSB(int node, const double* mass6, double* tnmass, int /*lpu*/, int& /*ierr*/) {
  double* m = tnmass + 6 * Index(node - 1);
  for (int k = 0; k < 6; ++k) m[k] -= mass6[k];
}

int IMPDET(double* record, double fprev, double f) {
  record[4] += 1.0;
  const int n = nint(record[4]);
  const double fmax = record[5];
  if (fmax < f) record[5] = f;
  const double ratio = std::abs(fmax) <= sp(0.001) ? 1.0 : std::abs(f / fmax);
  return (f < fprev && n > 9 && f <= 0.0 && ratio > sp(0.001)) ? 1 : 0;
}

void DYN711(int newlty, int ilcomb, double t, const std::int32_t* mcomb,
            const std::int32_t* loahst, int nlohst, const double* timhst, int /*nthist*/,
            int mxthst, int& count, std::int32_t* list, double* work, const double* timpct,
            const std::int32_t* mexloa, int nldcs, int lpu, int& ierr) {
  const auto failure = [&] {
    unit_write_line(lpu, "*** ERROR IN DYN711 ***");
    ierr -= 1;
  };
  count = 0;
  std::vector<std::int32_t> cases;
  if (newlty == 1) {
    std::vector<std::int32_t> acting(static_cast<std::size_t>(std::max(nlohst, 1)));
    int n = 0, st = 0;
    // Totals at t: any negative interval asks for them.
    GTLVEC(loahst, nlohst, timhst, mxthst, t, -1.0, n, acting.data(), work, lpu, st);
    if (st != 0) return failure();
    cases.assign(acting.begin(), acting.begin() + n);
  } else {
    for (int k = 0; k < 3; ++k) {
      const std::int32_t c = mcomb[4 * Index(ilcomb - 1) + k];
      if (c != 0) cases.push_back(c);
    }
  }
  for (const std::int32_t c : cases) {
    const int p = IPOSIN(c, mexloa, nldcs);
    if (p == 0) return failure();
    if (nint(timpct[kImpactRecord * Index(p)]) > 0) list[count++] = p;
  }
}

void DYN710(const std::int32_t* mnelnp, const std::int32_t* melnp, const std::int32_t* meltyp,
            const std::int32_t* madof, const std::int32_t* meqn, const std::int32_t* mpevec,
            double* tnmass, double* timpct, const double* tdfle, const double* tfle, double* dynv,
            const std::int32_t* moptnp, const double* velnp, const std::int32_t* mcomb,
            const std::int32_t* mexloa, const std::int32_t* loahst, int nlohst,
            const double* timhst, int nthist, int mxthst, int nnp, int neq, int nldcs, int mxelnp,
            double h, double tnew, int newlty, int ilcomb, int lpu, int& ierr) {
  const auto record = [&](int p) { return timpct + kImpactRecord * Index(p); };
  const auto node_of = [&](const double* rec) {
    const int n = nint(rec[0]);
    return n >= 1 && n <= nnp ? moptnp[n - 1] : 0;
  };
  // A load case of two history pairs is listed twice.
  std::vector<std::int32_t> list(static_cast<std::size_t>(std::max({nldcs, nlohst, 1})) + 3);
  std::vector<double> work(static_cast<std::size_t>(std::max(nlohst, 1)));
  const auto active = [&](double t, int& count) {
    int st = 0;
    DYN711(newlty, ilcomb, t, mcomb, loahst, nlohst, timhst, nthist, mxthst, count, list.data(),
           work.data(), timpct, mexloa, nldcs, lpu, st);
    if (st != 0) {
      unit_write_line(lpu, "*** ERROR IN ROUTINE : DYN710 ***");
      ierr -= 1;
      return false;
    }
    return true;
  };
  // The six mass values of a case: from its field 3, or the node's masses.
  const auto masses = [&](double* rec, int node, double* m) {
    if (rec[2] >= 1e-10) {
      for (int k = 0; k < 3; ++k) m[k] = rec[2];
      for (int k = 3; k < 6; ++k) m[k] = 0.01 * rec[2];
    } else {
      std::copy_n(tnmass + 6 * Index(node - 1), 6, m);
      rec[2] = m[0];
    }
  };

  // 1. Attach.
  int count = 0;
  if (!active(tnew, count)) return;
  const std::vector<std::int32_t> attaching(list.begin(), list.begin() + count);
  for (const int p : attaching) {
    double* rec = record(p);
    const int node = node_of(rec);
    if (node <= 0 || rec[6] >= -1e-10) continue;
    double vel[6] = {};
    double m[6] = {};
    if (rec[1] > 0.0 && rec[2] > 0.0) {
      for (int k = 0; k < 3; ++k) vel[k] = rec[1] * rec[3 + k];
      for (int k = 0; k < 3; ++k) m[k] = rec[2];
      for (int k = 3; k < 6; ++k) m[k] = 0.01 * rec[2];
    } else {
      int K = -nint(rec[1]);
      if (K < 0) return impact_failure(lpu, ierr);
      if (K == 0 && newlty == 1) {
        int n = 0;
        if (!active(tnew - 2 * h, n)) return;
        if (n == 1) K = list[0];
      }
      if (K == 0 || K > nldcs) return impact_failure(lpu, ierr);
      double* source = record(K);
      const int from = node_of(source);
      if (from <= 0) return impact_failure(lpu, ierr);
      masses(rec, from, m);
      std::copy_n(velnp + 6 * Index(from - 1), 6, vel);
      source[6] = tnew * sp(0.99999);
    }
    NODEQV(node, madof, meqn, neq, nnp, vel, dynv, lpu);
    int st = 0;
    IMPMAD(node, m, tnmass, lpu, st);
    rec[6] = std::abs(rec[6]);
    for (int k = 1; k <= 5; ++k) rec[k] = 0.0;
    // The record keeps the mass it attached, so that the detachment takes
    // off that mass and not the node's whole mass, whose first component
    // may hold more (the input gives an impact node a token mass along x).
    rec[2] = m[0];
  }

  // 2. Detach.
  std::vector<int> attached;
  for (int p = 1; p <= nldcs; ++p) {
    if (nint(record(p)[6]) > 0) attached.push_back(p);
  }
  double t = tnew;
  int c = 0;
  for (;;) {
    if (c != 0) attached.erase(std::remove(attached.begin(), attached.end(), c), attached.end());
    if (attached.empty()) return;
    t -= h;
    if (t <= 0.0 || h <= 0.0) return;
    c = 0;
    if (newlty != 1) continue;
    int n = 0;
    if (!active(t, n)) return;
    if (n == 0) continue;
    c = list[0];
    double* rec = record(c);
    const int node = node_of(rec);
    if (node <= 0 || rec[6] <= 1e-10) continue;
    double m[6];
    masses(rec, node, m);
    bool detach = false;
    const int rule = nint(rec[6]);
    if (rule == 9999) {
      const int k = mnelnp[node - 1];
      const int el = k >= 1 ? melnp[Index(node - 1) * mxelnp + (k - 1)] : 0;
      if (el <= 0 || (meltyp[el - 1] != 491 && meltyp[el - 1] != 496)) {
        return impact_failure(lpu, ierr);
      }
      const int j = mpevec[el - 1];
      detach = IMPDET(rec, tfle[j - 1], tfle[j - 1] + tdfle[j - 1]) == 1;
    } else if (rule != 99999) {
      detach = rec[6] <= tnew;
    }
    if (detach) {
      // A detachment never leaves a negative mass behind: the time
      // integration of a node with negative mass grows without bound.
      const double* held = tnmass + 6 * Index(node - 1);
      for (int k = 0; k < 6; ++k) m[k] = std::min(m[k], std::max(held[k], 0.0));
      int st = 0;
      IMPMSB(node, m, tnmass, lpu, st);
      rec[6] = 0.0;
      unit_write_line(kUnitTerminalOut,
                      "****  Mass Detatched for Lcase: " + edit_i(mexloa[c - 1], 6) + " ****");
    }
  }
}

void DYN700(std::int32_t* iwa, double* rwa, std::string_view /*chmsg*/, int /*idebug*/,
            int /*iter*/, int lpu, int& ierr) {
  DynamicArrays d{iwa, rwa, lpu};
  const int impdyn = d.get("IMPDYN");
  if (!d.ok()) {
    ierr = -1;
    return;
  }
  if (impdyn != 1) return;
  const int newlty = maxcom().NEWLTY;
  const CapacityLimits& c = maxcom();
  const ModelSizes& z = sizcom();
  const StepState& s = stpcom();
  std::int32_t* loahst = optional_int_array(iwa, "LOAHST");
  double* timhst = optional_real_array(iwa, rwa, "TIMHST");
  std::int32_t* mcomb = d.ints("MCOMB");
  double* tdfle = optional_real_array(iwa, rwa, "TDFLE");
  double* tfle = optional_real_array(iwa, rwa, "TFLE");
  const std::int32_t* mnelnp = d.ints("MNELNP");
  const std::int32_t* melnp = d.ints("MELNP");
  const std::int32_t* meltyp = d.ints("MELTYP");
  const std::int32_t* madof = d.ints("MADOF");
  const std::int32_t* meqn = d.ints("MEQN");
  const std::int32_t* mpevec = d.ints("MPEVEC");
  double* tnmass = d.reals("TNMASS");
  double* timpct = d.reals("TIMPCT");
  double* dynv = d.reals("DYNV");
  const std::int32_t* moptnp = d.ints("MOPTNP");
  const double* velnp = d.reals("VELNP");
  const std::int32_t* mexloa = d.ints("MEXLOA");
  if (!d.ok()) {
    ierr = -1;
    return;
  }
  // The kinetic energy that attaching or detaching a body brings or takes
  // away (the body's velocity given to the node, its mass added or taken
  // off) is no work of the loads: the energy balance counts it beside them,
  // the change of the velocities here.
  const std::vector<double> v_before(dynv, dynv + z.NEQ);
  const std::vector<double> m_before(tnmass, tnmass + 6 * Index(z.NNP));
  int st = 0;
  DYN710(mnelnp, melnp, meltyp, madof, meqn, mpevec, tnmass, timpct, tdfle, tfle, dynv, moptnp,
         velnp, mcomb, mexloa, loahst, c.NLOHST, timhst, c.NTHIST, c.MXTHST, z.NNP, z.NEQ,
         z.NLDCS, z.MXELNP, s.TDELTA, s.TIME + s.TDELTA, newlty, s.ILCOMB, lpu, st);
  if (st != 0) {
    ierr = -1;
    return;
  }
  const bool moved = !std::equal(v_before.begin(), v_before.end(), dynv) ||
                     !std::equal(m_before.begin(), m_before.end(), tnmass);
  if (!moved) return;
  double brought = 0.0;
  // Through the system mass as it stood (the new masses are not in it yet)...
  const double* smass = optional_real_array(iwa, rwa, "SMASS");
  std::int32_t* msol = optional_int_array(iwa, "MSOL");
  if (smass != nullptr && msol != nullptr && z.NEQ > 0) {
    std::vector<double> mv(static_cast<std::size_t>(z.NEQ)), w(mv.size());
    MPRMLT(s.ISOLVR, smass, dynv, mv.data(), w.data(), msol, z.NEQ, 1, 1, 1, lpu, st);
    if (st == 0) brought += 0.5 * DOTSTR(dynv, mv.data(), 1, 1, z.NEQ);
    MPRMLT(s.ISOLVR, smass, v_before.data(), mv.data(), w.data(), msol, z.NEQ, 1, 1, 1, lpu, st);
    if (st == 0) brought -= 0.5 * DOTSTR(v_before.data(), mv.data(), 1, 1, z.NEQ);
    if (st != 0) {
      ierr = -1;
      return;
    }
  }
  // (The masses added or taken off at the nodes' velocities change the
  // kinetic energy through the system mass the step assembles: the energy
  // balance counts that change of every mass at the step's start
  // velocities.)
  d.put_real("dWimpact", d.get_real("dWimpact") + brought);
  if (!d.ok()) ierr = -1;
}

}  // namespace zanto
