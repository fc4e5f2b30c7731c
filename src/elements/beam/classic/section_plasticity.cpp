// Plastic interaction evaluation of one classic beam section: normalisation
// by the interaction surface, the section's sign convention and the choice
// of formula by geometry type and damage state.
#include "elements/beam/classic/section_plasticity.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "base/error_reporter.h"
#include "base/views.h"
#include "elements/beam/classic/section_interaction.h"
#include "elements/beam/sections/dented_tubes.h"
#include "elements/beam/sections/grouted_sections.h"
#include "elements/beam/sections/impacted_tubes.h"
#include "joints/joint_sections.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Geometry types of the sections given by their plates and by their parts.
constexpr int kArbitraryOpenSection = 9;
constexpr int kCompositeSection = 14;
constexpr int kSolidBar = 13;


// Storage of the evaluation, one per thread, rebuilt on every call except
// the element the warnings name and the dent real that the dent models share
// from call to call (see SectionEvaluationCarry).
struct SectionEvaluation {
  double s[6] = {};        // normalised forces
  double work[20] = {};    // working copy of the section record
  int pert_status = 0;     // status of the moment perturbation
  double shared_dent = 0;  // lent to the dent models
  int element = 0;         // element named by the external-pressure warnings
  double local_depth = 0;  // dent depth after the dent models of the last call
  // The last call evaluated the plain tube interaction (PlainTubeTerms).
  bool plain = false;
  PlainTubeTerms terms;
};
thread_local SectionEvaluation state;

inline double slot_section_plasticity(const double* rec, int k) { return rec[k - 1]; }

// The first of the listed slots of REC that holds 0 (a value that was never
// set), or 0 when all are set.
int unset_slot(const double* rec, std::initializer_list<int> slots) {
  for (int k : slots)
    if (slot_section_plasticity(rec, k) == 0.0) return k;
  return 0;
}

// Refuses an evaluation whose section values were never set: the formulas
// divide by them.
bool refuse_unset(int k, std::string_view what, int lpu, int& ierr) {
  if (k == 0) return false;
  ZANERR("EL01PL", -101, 0, 0, static_cast<double>(k), 0.0, what, 910, lpu);
  ierr = -1;
  return true;
}

bool refuse_section(const double* sec, const double* relpa, std::initializer_list<int> slots,
                    int lpu, int& ierr) {
  if (refuse_unset(slot_section_plasticity(relpa, 6) == 0.0 ? 6 : 0,
                   "Yield stress not set, element word", lpu, ierr))
    return true;
  return refuse_unset(unset_slot(sec, slots), "Section value not set, slot", lpu, ierr);
}

// Pipe: the capacities and, under internal pressure, the hoop-ratio terms.
bool refuse_pipe(const double* sec, const double* relpa, int lpu, int& ierr) {
  if (refuse_section(sec, relpa, {1, 5, 6, 7, 8, 9}, lpu, ierr)) return true;
  const int p = nint(slot_section_plasticity(relpa, 17));
  const int formula = nint(slot_section_plasticity(relpa, p + 1));
  if (formula == 1 || formula == 2) {
    if (refuse_unset(unset_slot(sec, {11}), "Section value not set, slot", lpu, ierr)) return true;
    const double fq = slot_section_plasticity(relpa, p + 7);
    if (refuse_unset(fq == 0.0 ? p + 7 : 0, "Pressure yield stress not set, word", lpu, ierr))
      return true;
  }
  return false;
}

bool refuse_unequal_i(const double* sec, const double* relpa, int lpu, int& ierr) {
  return refuse_section(sec, relpa, {5, 8, 11, 12}, lpu, ierr);
}

void surface_failure(int lpu, int& ierr) {
  ZANERR("EL01PL", -80, 0, 0, 0.0, 0.0, "Surface size  = 0", 900, lpu);
  ierr = -1;
}

void callee_failure(int lpu, std::string_view callee, int& ierr) {
  unit_write_line(lpu, "");
  std::string line = "**** EL01PL: ERROR RETURN FROM  ";
  line.append(callee).append(" ");
  unit_write_line(lpu, line);
  ierr = -1;
}

// Keeps the terms of the plain tube interaction that PLCAP1 evaluated with
// the section record `sec` (as PLCAP1 forms them).
void keep_plain_terms(const double* sec, const double* relpa) {
  const double fy = slot_section_plasticity(relpa, 6);
  const double tau = fy / 1.7320508075688772;
  const double q = pipe_hoop_ratio(sec, relpa);
  const double qc = std::min(std::fabs(q), 0.99);
  PlainTubeTerms& t = state.terms;
  t.capacity[0] = fy * slot_section_plasticity(sec, 1);
  t.capacity[1] = tau * slot_section_plasticity(sec, 7);
  t.capacity[2] = tau * slot_section_plasticity(sec, 8);
  t.capacity[3] = tau * slot_section_plasticity(sec, 9);
  t.capacity[4] = fy * slot_section_plasticity(sec, 5);
  t.capacity[5] = fy * slot_section_plasticity(sec, 6);
  t.moment_factor = std::sqrt(1.0 - qc * qc);
  state.plain = true;
}

// The intact-section formula of the geometry type; false when none ran.
bool intact_section(int igtyp, int iflag, const double* sec, double* relpa, double& f, double* g,
                    int lpu, int& ierr) {
  const double* s = state.s;
  const double* work = state.work;
  switch (igtyp) {
    case 1:
      if (iflag == -1) return false;
      if (refuse_pipe(work, relpa, lpu, ierr)) return false;
      PLCAP1(lpu, iflag, s, work, relpa, f, g);
      keep_plain_terms(work, relpa);
      return true;
    case 2:
      if (iflag == -1) return false;
      if (nint(slot_section_plasticity(work, 15)) >= 0) {
        if (refuse_section(work, relpa, {1, 5, 6, 7, 8}, lpu, ierr)) return false;
        PLCAP2(lpu, iflag, s, work, relpa, f, g);
      } else {
        if (refuse_unequal_i(work, relpa, lpu, ierr)) return false;
        PLCAP3(lpu, iflag, s, work, relpa, f, g);
      }
      return true;
    case 3:
      if (iflag == -1) return false;
      if (refuse_section(work, relpa, {1, 5, 6, 7, 8, 9}, lpu, ierr)) return false;
      PLCAP4(lpu, iflag, s, work, relpa, f, g);
      return true;
    case 4:
      if (iflag == -1) return false;
      if (nint(slot_section_plasticity(sec, 15)) >= 0) {
        if (refuse_pipe(sec, relpa, lpu, ierr)) return false;
        PLCAP1(lpu, iflag, s, sec, relpa, f, g);
      } else {
        if (refuse_section(sec, relpa, {1, 5, 6}, lpu, ierr)) return false;
        JNTSEC(lpu, iflag, s, sec, relpa, f, g);
      }
      return true;
    case 5:
      if (iflag == -1) return false;
      PLCAPS(igtyp, iflag, s, sec, relpa, f, g, lpu);
      return true;
    case kArbitraryOpenSection:
    case kCompositeSection:
    case kSolidBar:
      // Sections given by their plates or their parts, and solid bars: the
      // interaction of the capacities their section record holds (area,
      // shear areas, torsion term, plastic moduli), as for a box. Its
      // exponent of the axial ratio is 2 for a solid section, so that a
      // solid rectangle meets its exact surface m + n^2 = 1.
      if (iflag == -1) return false;
      if (refuse_section(work, relpa, {1, 5, 6, 7, 8, 9}, lpu, ierr)) return false;
      PLCAP4(lpu, iflag, s, work, relpa, f, g);
      return true;
    default:
      return false;
  }
}

}  // namespace

void EL01PL_set_element(int iel) { state.element = iel; }

double EL01PL_local_dent_depth() { return state.local_depth; }

SectionEvaluationCarry EL01PL_carry() { return {state.element, state.shared_dent}; }

void EL01PL_set_carry(const SectionEvaluationCarry& carry) {
  state.element = carry.element;
  state.shared_dent = carry.dent_factor;
}

bool EL01PL_plain_tube(PlainTubeTerms& terms) {
  if (!state.plain) return false;
  terms = state.terms;
  return true;
}

bool EL01PL_dent_factor_fixed() {
  // The dent models recompute the factor only while it is at most 79.999
  // (in single or double precision); from 80 on it is read and kept.
  return state.shared_dent > std::max(79.999, sp(79.999));
}

namespace {

// The evaluation of EL01PL; depth_out, when given, receives the dent depth
// that the dent and impact models leave.
void evaluate_section(const double* S, double* relpa, const double* sec, const double* rscpar,
                      const double* s0, double dentang, double dentval, double dentdep,
                      double* depth_out, double& dentst, double c, int igtyp, int iflag,
                      int iloc, int iend, int lpu, int irsmod, int dentsw, int impcod,
                      double imp1, double imp2, double imp3, double& e, double& f, double* g,
                      int& impst, double* r, const double* upl, double eldent, int isel29,
                      int isel30, const std::int32_t* auxelm, int& ierr) {
  ierr = 0;
  state.local_depth = dentdep;
  state.plain = false;
  const int count = auxelm != nullptr ? auxelm[0] : 0;
  const int opt_a = count >= 2 ? auxelm[1] : 0;
  const int opt_b = count >= 3 ? auxelm[2] : 0;

  int j = 1;
  if (igtyp >= 1 && igtyp <= 3 && nint(slot_section_plasticity(sec, 20)) == 1 && iloc > 0) {
    if (iend == 1) j = 21;
    if (iend == 2) j = 41;
  }

  if (!(c >= 1.1e-6)) {
    surface_failure(lpu, ierr);
    return;
  }
  double* s = state.s;
  for (int i = 0; i < 6; ++i) s[i] = (S[i] - s0[i]) / c;

  // The end convention; the dent state value is turned back on every
  // return, failures included.
  struct EndSign {
    double& v;
    bool on;
    ~EndSign() {
      if (on) v = -v;
    }
  } dent_sign{dentst, iend == 1};
  if (iend == 1) {
    s[0] = -s[0];
    s[3] = -s[3];
    dentst = -dentst;
  } else if (iend == 2) {
    s[1] = -s[1];
    s[2] = -s[2];
    s[4] = -s[4];
    s[5] = -s[5];
  }

  const int p = nint(slot_section_plasticity(relpa, 17));
  if (p < 1) {
    refuse_unset(17, "Element record not set up, word", lpu, ierr);
    return;
  }
  const int kt = nint(slot_section_plasticity(relpa, p));
  const int kp = nint(slot_section_plasticity(relpa, p + 1));
  const int kg = nint(slot_section_plasticity(relpa, p + 2));

  bool evaluated = false;
  if (kt > 0) {
    const double* tsec = relpa + (p + 2) - 1;
    if (igtyp == 2 && kt == 1 && iflag != -1) {
      if (refuse_unequal_i(tsec, relpa, lpu, ierr)) return;
      evaluated = true;
    }
    int err = 0;
    TPLSEC(iflag, igtyp, s, kp, tsec, relpa, f, g, kt, lpu, err);
    if (err < 0) {
      surface_failure(lpu, ierr);
      return;
    }
  } else if (kp == 0 && kg > 0) {
    int nerr = 0;
    SecGrout(iflag, s, sec, relpa, f, g, relpa + (p + 3) - 1, 2, lpu, nerr);
    if (nerr < 0) {
      surface_failure(lpu, ierr);
      return;
    }
    evaluated = iflag != -1;
  } else {
    double* work = state.work;
    int err = 0;
    EXTPR3(iloc, iend, sec + (j - 1), work, relpa, lpu, state.element, err);
    if (err < 0) {
      callee_failure(lpu, "EXTPR3", ierr);
      return;
    }
    if (dentsw == 0 || igtyp == 2 || igtyp == 4 || igtyp == 5 || igtyp == kArbitraryOpenSection ||
        igtyp == kCompositeSection || igtyp == kSolidBar) {
      evaluated = intact_section(igtyp, iflag, sec, relpa, f, g, lpu, ierr);
      if (ierr < 0) return;
    } else if (igtyp == 3) {
      if (irsmod > 0) {
        int rerr = 0;
        RSDENT(lpu, work, relpa, rscpar, s, irsmod, r, rerr);
        if (rerr != 0) {
          callee_failure(lpu, "RSDENT", ierr);
          return;
        }
      }
      if (iflag != -1) {
        if (refuse_section(work, relpa, {1, 5, 6, 7, 8, 9}, lpu, ierr)) return;
        const int k = std::abs(nint(r[0]));
        if ((k == 1 || k == 2) &&
            refuse_unset(unset_slot(r, {5, 7}), "Residual section value not set, slot", lpu,
                         ierr))
          return;
        PLCAP5(lpu, iflag, s, work, relpa, r, iend, iloc, f, g);
        evaluated = true;
      }
    } else if (igtyp == 1) {
      const int k = std::clamp(iloc, 0, 1);
      // A tube carries no dent when its depth is no more than the floor that
      // the dent set-up gives every section without one (1e-4 of the wall
      // thickness; a given dent below 0.00011 length units is raised to the
      // same floor), or than 1.1e-6 of the diameter. Words 12 and 13 of a tube's record
      // are the growth coefficient of a dent (from D/t, positive for every
      // tube with D/t above about 14), not a dent: they do not decide.
      const double floor = sp(0.0001) * slot_section_plasticity(work, 11);
      const double tol = std::max(1.1e-6 * slot_section_plasticity(sec, 10), 1.1 * floor);
      const bool impacted = (impcod == 1 && iloc != 0 && iend == 1) ||
                            (impcod == 2 && iloc != 0 && iend == 2) ||
                            (impcod == 3 && iloc == 0 && iend == 2);
      double depth = dentdep;
      double ratio = dentval;
      // The dent and impact models report the effective dent depth they
      // used: a length, kept apart from the correction value E. E is a
      // value of the interaction function (the surface's shift that the
      // hinge return still has to follow); the models evaluate the surface
      // of the current dent, so there is none to follow and E is 0.
      double effective = 0.0;
      e = 0.0;
      struct DepthOut {
        const double& depth;
        double* out;
        ~DepthOut() {
          if (out != nullptr) *out = depth;
        }
      } depth_back{depth, depth_out};
      if (impacted) {
        Imp_CapTub(lpu, iend, iloc, iflag, s, work, relpa, imp1, imp2, imp3, depth, dentst,
                   dentang, dentval, effective, f, g, impst, state.shared_dent, ierr);
        evaluated = iflag != -1;
      } else if (dentdep < tol) {
        if (iflag == -1) {
          e = 0.0;
        } else {
          if (refuse_pipe(work, relpa, lpu, ierr)) return;
          PLCAP1(lpu, iflag, s, work, relpa, f, g);
          keep_plain_terms(work, relpa);
          evaluated = true;
        }
      } else if (isel30 != 0 && isel29 > 0) {
        Dent_CapCy(lpu, iend, k, iflag, s, work, relpa, depth, dentst, dentang, ratio, eldent,
                   upl, effective, f, g, state.shared_dent, opt_a, ierr);
        evaluated = iflag != -1;
      } else if (opt_b == 0) {
        Dent_CapTub(lpu, iend, k, iflag, s, work, relpa, depth, dentst, dentang, dentval,
                    effective, f, g, state.shared_dent, opt_a, ierr);
        evaluated = iflag != -1;
      } else if (opt_b == 1) {
        const double w =
            slot_section_plasticity(work, 10) != 0.0
                ? 2.0 * slot_section_plasticity(work, 3) / slot_section_plasticity(work, 10)
                : 0.0;
        double d1 = 0.0, d2 = 0.0;
        state.pert_status = 0;
        Dent_Pert(slot_section_plasticity(work, 10), slot_section_plasticity(work, 11),
                  slot_section_plasticity(relpa, 6), w, s, upl, d1, d2, lpu, state.pert_status);
        if (state.pert_status != 0) {
          surface_failure(lpu, ierr);
          return;
        }
        const double u1 = upl[4] + d1;
        const double u2 = upl[5] + d2;
        Dent_CapTub2(lpu, iend, k, iflag, s, work, relpa, depth, dentst, dentang, dentval,
                     effective, f, g, state.shared_dent, opt_a, u1, u2, r[5], r[7], ierr);
        evaluated = iflag != -1;
      } else {
        surface_failure(lpu, ierr);
        return;
      }
      state.local_depth = depth;
    }
  }

  if (iflag == 1 && evaluated) {
    if (iend == 1) {
      g[0] = -g[0];
      g[3] = -g[3];
    } else if (iend == 2) {
      g[1] = -g[1];
      g[2] = -g[2];
      g[4] = -g[4];
      g[5] = -g[5];
    }
    for (int i = 0; i < 6; ++i) g[i] /= c;
  }
}

}  // namespace

void EL01PL(const double* S, double* relpa, const double* sec, const double* rscpar,
            const double* s0, double dentang, double dentval, double dentdep, double& dentst,
            double c, int igtyp, int iflag, int iloc, int iend, int lpu, int irsmod, int dentsw,
            int impcod, double imp1, double imp2, double imp3, double& e, double& f, double* g,
            int& impst, double* r, const double* upl, double eldent, int isel29, int isel30,
            const std::int32_t* auxelm, int /*iunused*/, int& ierr) {
  evaluate_section(S, relpa, sec, rscpar, s0, dentang, dentval, dentdep, nullptr, dentst, c,
                   igtyp, iflag, iloc, iend, lpu, irsmod, dentsw, impcod, imp1, imp2, imp3, e, f,
                   g, impst, r, upl, eldent, isel29, isel30, auxelm, ierr);
}

void EL01PL_dent_update(const double* S, double* relpa, const double* sec,
                        const double* rscpar, const double* s0, double dentang, double dentval,
                        double& dentdep, double& dentst, double c, int igtyp, int iloc, int iend,
                        int lpu, int dentsw, int impcod, double imp1, double imp2, double imp3,
                        double& e, int& impst, double* r, const double* upl, double eldent,
                        int isel29, int isel30, const std::int32_t* auxelm, int& ierr) {
  double f = 0.0;
  double g[6] = {};
  evaluate_section(S, relpa, sec, rscpar, s0, dentang, dentval, dentdep, &dentdep, dentst, c,
                   igtyp, -1, iloc, iend, lpu, 1, dentsw, impcod, imp1, imp2, imp3, e, f, g,
                   impst, r, upl, eldent, isel29, isel30, auxelm, ierr);
}

}  // namespace zanto
