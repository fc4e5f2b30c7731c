// The spud-can element (type 181): a one-node footing, elastic inside its
// yield surface and elastic-plastic on it, driven by the classic instruction
// protocol of the solution steps.
#include "soil/spudcan_element.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "model/axis_transformations.h"
#include "numerics/dense_primitives.h"
#include "platform/edit.h"
#include "platform/units.h"
#include "soil/spud_can.h"
#include "soil/spudcan_stiffness.h"
#include "soil/spudcan_yield.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

// Limits the bisection in SPDC04. Each pass halves the bracket, so after 20 passes its width is
// 2^-20, about 1e-6 of the step.
constexpr int kSpudcanHalvings = 20;

// The element's slices of the model and state arrays, found afresh on
// every call.
struct SpudcanElement {
  // All pointers here look into iwa and rwa and own nothing. Those taken from optional lookups
  // stay null when the array is absent, so test them before use.
  double* mat = nullptr;     // material column (TMAPA)
  // Word 8 (state[7]) carries the yield value from SPDC07 to the tolerance in SPDC04.
  double* state = nullptr;   // state column (RELPA)
  double *ule = nullptr, *uple = nullptr, *fle = nullptr;      // totals
  double *dule = nullptr, *duple = nullptr, *dfle = nullptr;   // increments
  // 36 values stored by column, in local axes. SPDC01 writes them; SPDC02 and SPDC03 rely on them,
  // so a stiffness must have been calculated before either runs.
  double* kept = nullptr;    // local stiffness (ESKEL)
  // In trla, values 0-5 give the plastic displacement per unit multiplier, and values 6-11 give
  // the multiplier per unit local displacement.
  double *trla = nullptr, *lambda = nullptr, *dql = nullptr;
  double* rot = nullptr;     // local axes (TROT)
  const std::int32_t* iecc = nullptr;  // eccentricity entry of the node
  double* ecc = nullptr;
  std::int32_t* mmfail = nullptr;
  int node = 0;
  // Arrays of the whole model.
  std::int32_t *madof = nullptr, *mpmnpc = nullptr, *mnpc = nullptr;
  double *du = nullptr, *dreac = nullptr, *ul = nullptr, *upl = nullptr;
  int mxnpel = 0;
};

// Resolves every slice for the one-based element iel. Returns false when a required array,
// parameter or one of the six local vectors is missing; a missing optional array only leaves its
// pointer null.
bool spudcan_element(std::int32_t* iwa, double* rwa, int iel, int lpu, SpudcanElement& e) {
  std::int32_t st = 0;
  std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, st);
  std::int32_t* melmat = int_array_at(iwa, "MELMAT", lpu, st);
  std::int32_t* mpevec = int_array_at(iwa, "MPEVEC", lpu, st);
  std::int32_t* mpesel = int_array_at(iwa, "MPESEL", lpu, st);
  e.mpmnpc = int_array_at(iwa, "MPMNPC", lpu, st);
  e.mnpc = int_array_at(iwa, "MNPC", lpu, st);
  double* tmapa = real_array_at(iwa, rwa, "TMAPA", lpu, st);
  double* relpa = real_array_at(iwa, rwa, "RELPA", lpu, st);
  double* eskel = real_array_at(iwa, rwa, "ESKEL", lpu, st);
  if (st != 0) return false;
  int pst = 0;
  const int mxmapr = GTSTRU(mstru, "MXMAPR", lpu, pst);
  const int mxelre = GTSTRU(mstru, "MXELRE", lpu, pst);
  if (pst != 0) return false;
  // MXNPEL has its own status, so its absence does not fail the element: one node per element is
  // assumed instead.
  int nst = 0;
  e.mxnpel = GTSTRU(mstru, "MXNPEL", 0, nst);
  if (nst != 0) e.mxnpel = 1;
  const Index k = iel - 1;
  // The column width is widened to Index before the multiplication, so the offset of a large model
  // is not computed in int.
  e.mat = tmapa + Index(mxmapr) * (melmat[k] - 1);
  e.state = relpa + Index(mxelre) * k;
  e.kept = eskel + (mpesel[k] - 1);
  // One offset serves all six local vectors, because they share the layout given by MPEVEC.
  const Index v = mpevec[k] - 1;
  const auto vec = [&](std::string_view name) {
    double* a = optional_real_array(iwa, rwa, name);
    return a != nullptr ? a + v : nullptr;
  };
  e.ule = vec("TULE"), e.uple = vec("TUPLE"), e.fle = vec("TFLE");
  e.dule = vec("TDULE"), e.duple = vec("TDUPLE"), e.dfle = vec("TDFLE");
  if (!e.ule || !e.uple || !e.fle || !e.dule || !e.duple || !e.dfle) {
    real_array_at(iwa, rwa, e.ule ? "TDULE" : "TULE", lpu, st);
    return false;
  }
  double* trla = optional_real_array(iwa, rwa, "TRLA");
  double* lambda = optional_real_array(iwa, rwa, "LAMBDA");
  double* dql = optional_real_array(iwa, rwa, "DQL");
  e.trla = trla ? trla + 54 * k : nullptr;
  e.lambda = lambda ? lambda + 3 * k : nullptr;
  e.dql = dql ? dql + 6 * k : nullptr;
  double* trot = optional_real_array(iwa, rwa, "TROT");
  e.rot = trot ? trot + 9 * k : nullptr;
  std::int32_t* melecc = optional_int_array(iwa, "MELECC");
  e.iecc = melecc ? melecc + (e.mpmnpc[k] - 1) : nullptr;
  e.ecc = optional_real_array(iwa, rwa, "ECC");
  e.mmfail = optional_int_array(iwa, "MMFAIL");
  e.node = e.mnpc[e.mpmnpc[k] - 1];
  e.madof = optional_int_array(iwa, "MADOF");
  e.du = optional_real_array(iwa, rwa, "DU");
  e.dreac = optional_real_array(iwa, rwa, "DREAC");
  e.ul = optional_real_array(iwa, rwa, "UL");
  e.upl = optional_real_array(iwa, rwa, "UPL");
  return true;
}

// Unit axes when the element has no axes of its own.
constexpr double kSpudcanIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
const double* spudcan_axes(const SpudcanElement& e) {
  return e.rot != nullptr ? e.rot : kSpudcanIdentity;
}
// Gives the transformations a valid entry to point at when the model has no MELECC array.
const std::int32_t kSpudcanNoEcc = 0;
const std::int32_t* spudcan_ecc(const SpudcanElement& e) {
  return e.iecc != nullptr ? e.iecc : &kSpudcanNoEcc;
}

// Writes the two error lines and lowers ierr by one. It returns void, so callers can report and
// leave in a single return statement.
void spudcan_returned(int lpu, std::string_view routine, std::string_view from, int& ierr) {
  unit_write_line(lpu, "*** ERROR IN ROUTINE : " + std::string(routine) + " ***");
  unit_write_line(lpu, " Returned from : " + std::string(from));
  ierr -= 1;
}

double spudcan_dot(const double* a, const double* b) {
  double s = 0.0;
  for (int i = 0; i < 6; ++i) s += a[i] * b[i];
  return s;
}

// The element's local displacement increment from the global DU.
bool spudcan_local_increment(const SpudcanElement& e, int iel, std::string_view routine,
                             int lpu, int& ierr) {
  if (e.du == nullptr || e.madof == nullptr) {
    spudcan_returned(lpu, routine, "GATHCL", ierr);
    return false;
  }
  double ug[6] = {};
  std::int32_t n = 0;
  GATHCL(e.du, e.madof, e.mpmnpc, e.mnpc, iel, ug, n);
  int st = 0;
  // The result overwrites e.dule in the state arrays. SPDC03 and SPDC08 therefore both replace any
  // increment that SPDC05 had scaled.
  TRAVGL(1, 6, spudcan_ecc(e), spudcan_axes(e), e.ecc, ug, e.dule, lpu, st);
  if (st != 0) {
    spudcan_returned(lpu, routine, "TRAVGL", ierr);
    return false;
  }
  return true;
}

}  // namespace

// Builds the elastic stiffness, lets SPPLST modify it when the element is plastic, keeps the local
// matrix and returns the global one in ek.
void SPDC01(std::int32_t* iwa, double* rwa, int iel, int iter, int iplast, double* ek, int lpu,
            int& ierr) {
  SpudcanElement e;
  if (!spudcan_element(iwa, rwa, iel, lpu, e)) return spudcan_returned(lpu, "SPDC01", "ARGTIP", ierr);
  const double up = e.uple[2];
  int st = 0;
  ELSPST(e.mat, e.state, up, ek, lpu, st);
  if (st != 0) return spudcan_returned(lpu, "SPDC01", "SPELST ", ierr);
  unit_write_line(lpu, Edit(" element     ").i(iel, 12).str());
  unit_write_line(lpu, Edit(" plastic disp").e(up, 16, 7).str());
  unit_write_line(lpu, Edit(" RTOT        ").e(e.mat[1], 16, 7).str());
  unit_write_line(lpu, Edit(" VPRE        ").e(e.mat[0], 16, 7).str());
  unit_write_line(lpu, Edit(" REFF        ").e(e.state[3], 16, 7).str());
  unit_write_line(lpu, Edit(" V0          ").e(e.state[5], 16, 7).str());
  if (iplast == 1) {
    if (e.trla == nullptr || e.lambda == nullptr || e.dql == nullptr) {
      return spudcan_returned(lpu, "SPDC01", "SPPLST ", ierr);
    }
    st = 0;
    SPPLST(e.fle, e.mat, e.state, e.uple, e.dql, e.trla, e.lambda, iter, ek, lpu, st);
    if (st != 0) return spudcan_returned(lpu, "SPDC01", "SPPLST ", ierr);
  }
  // The copy has to come before TRAMLG, which transforms ek in place. SPDC03 multiplies the kept
  // matrix by local displacements and would give wrong forces from a global one.
  std::copy(ek, ek + 36, e.kept);
  st = 0;
  TRAMLG(6, 1, spudcan_ecc(e), spudcan_axes(e), e.ecc, ek, lpu, st);
  if (st != 0) spudcan_returned(lpu, "SPDC01", "TRAMLG", ierr);
}

void SPDC02(std::int32_t* iwa, double* rwa, int iel, double* ek, int lpu, int& ierr) {
  SpudcanElement e;
  if (!spudcan_element(iwa, rwa, iel, lpu, e)) return spudcan_returned(lpu, "SPDC02", "ARGTIP", ierr);
  // Transforming the copy in ek leaves the kept matrix local, so a recall can be repeated without
  // transforming it twice.
  std::copy(e.kept, e.kept + 36, ek);
  int st = 0;
  TRAMLG(6, 1, spudcan_ecc(e), spudcan_axes(e), e.ecc, ek, lpu, st);
  if (st != 0) spudcan_returned(lpu, "SPDC02", "TRAMLG", ierr);
}

// Forms the unscaled trial increments of displacement, plastic displacement and force. SPDC04 then
// finds the usable fraction and SPDC05 applies it to the totals.
void SPDC03(std::int32_t* iwa, double* rwa, int iel, int iter, int iplast, int lpu, int& ierr) {
  SpudcanElement e;
  if (!spudcan_element(iwa, rwa, iel, lpu, e)) return spudcan_returned(lpu, "SPDC03", "ARGTIP", ierr);
  if (!spudcan_local_increment(e, iel, "SPDC03", lpu, ierr)) return;
  // Clearing first makes an elastic step carry no plastic part left from the previous one.
  std::fill(e.duple, e.duple + 6, 0.0);
  if (iplast == 1 && e.trla != nullptr) {
    // The plastic multiplier. With lam = 0.02 and trla[0] = 0.5, duple[0] becomes 0.01. Iterations
    // after the first also add the stored lambda[0].
    double lam = spudcan_dot(e.trla + 6, e.dule);
    if (iter > 0 && e.lambda != nullptr) lam += e.lambda[0];
    for (int i = 0; i < 6; ++i) e.duple[i] = lam * e.trla[i];
  }
  for (int i = 0; i < 6; ++i) {
    // The force comes from the whole displacement increment without subtracting duple, since a
    // plastic element's kept matrix has already been through SPPLST.
    e.dfle[i] = 0.0;
    for (int j = 0; j < 6; ++j) e.dfle[i] += e.kept[i + 6 * j] * e.dule[j];
  }
  double fg[6];
  int st = 0;
  TRAVLG(1, 6, spudcan_ecc(e), spudcan_axes(e), e.ecc, e.dfle, fg, lpu, st);
  if (st != 0) return spudcan_returned(lpu, "SPDC03", "TRAVLG", ierr);
  if (e.dreac != nullptr && e.madof != nullptr) {
    // madof gives the one-based position of the node's first freedom; its six freedoms are taken
    // as consecutive.
    double* r = e.dreac + (e.madof[e.node - 1] - 1);
    for (int i = 0; i < 6; ++i) r[i] += fg[i];
  }
}

// Finds the fraction of the trial step at which an elastic element reaches its yield surface. It
// changes neither totals nor increments, and factor stays 1.0 for an element that is already
// plastic or remains inside.
void SPDC04(std::int32_t* iwa, double* rwa, int iel, int iplast, int iswitch, double& factor,
            int lpu, int& ierr) {
  factor = 1.0;
  if (iplast == 1) return;
  SpudcanElement e;
  if (!spudcan_element(iwa, rwa, iel, lpu, e)) return spudcan_returned(lpu, "SPDC04", "ARGTIP", ierr);
  double k[36] = {};
  if (iswitch > 0) {
    int st = 0;
    ELSPST(e.mat, e.state, e.uple[2], k, lpu, st);
    if (st != 0) return spudcan_returned(lpu, "SPDC04", "SPELST ", ierr);
  }
  // The lambda can only leave itself, so a SPUSEC failure is passed on through this flag, tested
  // after each call.
  bool failed = false;
  // Yield value at fraction t of the step. With iswitch above 0 the forces are recomputed from
  // trial displacements; otherwise the force increment is scaled linearly.
  const auto gamma_at = [&](double t) {
    double f[6], up[6];
    for (int i = 0; i < 6; ++i) up[i] = e.uple[i] + t * e.duple[i];
    if (iswitch > 0) {
      double u[6];
      for (int i = 0; i < 6; ++i) u[i] = e.ule[i] + t * e.dule[i];
      SPUFRC(u, up, k, f);
    } else {
      for (int i = 0; i < 6; ++i) f[i] = e.fle[i] + t * e.dfle[i];
    }
    double gamma = 0.0, g[6], grot[2];
    int st = 0;
    SPUSEC(0, f, e.mat, e.state, up, gamma, g, grot, 0, lpu, st);
    if (st != 0) failed = true;
    return gamma;
  };
  const double g1 = gamma_at(1.0);
  if (failed) return spudcan_returned(lpu, "SPDC04", "SPUSEC", ierr);
  // A negative value lies inside the surface, so the full step is kept.
  if (g1 < 0.0) return;
  double lo = 0.0, hi = 1.0, t = 1.0;
  const double tol = e.state[7] + 0.001;
  // A positive value moves the upper bound down, any other moves the lower bound up. If t = 0.5 is
  // outside, the next trial is 0.25; if that is inside, 0.375 follows.
  for (int n = 0; n < kSpudcanHalvings; ++n) {
    t = 0.5 * (lo + hi);
    const double g = gamma_at(t);
    if (failed) return spudcan_returned(lpu, "SPDC04", "SPUSEC", ierr);
    if (std::abs(g) <= tol) break;
    if (g > 0.0) hi = t;
    else lo = t;
  }
  factor = t;
}

// Scales the increments in place and then adds them to the totals. Call it once per increment: a
// second call would scale and add them again.
void SPDC05(std::int32_t* iwa, double* rwa, int iel, int iter, double factor, int lpu, int& ierr) {
  SpudcanElement e;
  if (!spudcan_element(iwa, rwa, iel, lpu, e)) return spudcan_returned(lpu, "SPDC05", "ARGTIP", ierr);
  for (int i = 0; i < 6; ++i) {
    e.dule[i] *= factor;
    e.duple[i] *= factor;
    e.dfle[i] *= factor;
    e.ule[i] += e.dule[i];
    e.uple[i] += e.duple[i];
  }
  // Iteration 0 accumulates the force increment. Later iterations replace the force with one
  // computed from the updated totals, so earlier force increments do not carry over.
  if (iter == 0) {
    for (int i = 0; i < 6; ++i) e.fle[i] += e.dfle[i];
  } else {
    double k[36] = {};
    int st = 0;
    ELSPST(e.mat, e.state, e.uple[2], k, lpu, st);
    if (st != 0) return spudcan_returned(lpu, "SPDC05", "SPELST ", ierr);
    SPUFRC(e.ule, e.uple, k, e.fle);
  }
  // Six words per node and mxnpel nodes per element: with mxnpel = 2, element 3 starts at offset
  // 24.
  const Index slot = Index(6) * e.mxnpel * (iel - 1);
  if (e.ul != nullptr) std::copy(e.ule, e.ule + 6, e.ul + slot);
  if (e.upl != nullptr) std::copy(e.uple, e.uple + 6, e.upl + slot);
}

void SPDC06(std::int32_t* iwa, double* rwa, int iel, double* fg, int lpu, int& ierr) {
  SpudcanElement e;
  if (!spudcan_element(iwa, rwa, iel, lpu, e)) return spudcan_returned(lpu, "SPDC06", "ARGTIP", ierr);
  double g[6];
  int st = 0;
  TRAVLG(1, 6, spudcan_ecc(e), spudcan_axes(e), e.ecc, e.fle, g, lpu, st);
  if (st != 0) return spudcan_returned(lpu, "SPDC06", "TRAVLG", ierr);
  if (fg != nullptr)
    for (int i = 0; i < 6; ++i) fg[i] += g[i];
}

// Unlike its neighbours it writes no lines of its own and hands back a plain status. The flag can
// go from 0 to 1 here, but is not reset.
void SPDC07(std::int32_t* iwa, double* rwa, int iel, int& iplast, int iter, int lpu, int& ierr) {
  SpudcanElement e;
  if (!spudcan_element(iwa, rwa, iel, lpu, e)) {
    ierr = -1;
    return;
  }
  double gamma = 0.0, g[6], grot[2];
  SPUSEC(0, e.fle, e.mat, e.state, e.uple, gamma, g, grot, iter, lpu, ierr);
  if (ierr != 0) return;
  // Values just inside the surface count as yielded: -0.00005 sets the flag, -0.001 does not.
  if (iplast == 0 && gamma >= -9.999999747378752e-05) iplast = 1;
  e.state[7] = gamma;
}

// Only ever sets iunlo to 1, so the caller must initialise it. Without TRLA the answer is left as
// it was.
void SPDC08(std::int32_t* iwa, double* rwa, int iel, int& iunlo, double dlam, int lpu, int& ierr) {
  SpudcanElement e;
  if (!spudcan_element(iwa, rwa, iel, lpu, e)) return spudcan_returned(lpu, "SPDC08", "ARGTIP", ierr);
  if (!spudcan_local_increment(e, iel, "SPDC08", lpu, ierr)) return;
  if (e.trla == nullptr) return;
  // Multiplying by dlam makes the test follow the load direction: a product of 0.2 with dlam =
  // -0.5 gives -0.1, which means unloading.
  if (spudcan_dot(e.trla + 6, e.dule) * dlam < 0.0) iunlo = 1;
}

namespace {

// Compares only the leading characters, so padding after the instruction text does not matter.
bool spudcan_is(std::string_view instr, std::string_view text) {
  return instr.size() >= text.size() && instr.substr(0, text.size()) == text;
}

}  // namespace

void SPUCEL(std::int32_t* iwa, double* rwa, std::string_view instr, int iel, int& w1, int& w2,
            double& w3, double* work, int lpu, int& ierr) {
  // A local status keeps an error already in ierr from being taken for a failure of this
  // instruction.
  int st = 0;
  bool status_lines = true;
  if (spudcan_is(instr, "**Calculate stiffness**")) {
    std::int32_t* mmfail = optional_int_array(iwa, "MMFAIL");
    // Without an MMFAIL array the element is treated as elastic.
    const int iplast = mmfail != nullptr ? mmfail[iel - 1] : 0;
    w1 = 6;
    SPDC01(iwa, rwa, iel, w2, iplast, work, lpu, st);
  } else if (spudcan_is(instr, "**Recall stiffness**")) {
    w1 = 6;
    SPDC02(iwa, rwa, iel, work, lpu, st);
  } else if (spudcan_is(instr, "**Full increment**")) {
    SPDC03(iwa, rwa, iel, w1, w2, lpu, st);
  } else if (spudcan_is(instr, "**Elastic unloading ?**")) {
    SPDC08(iwa, rwa, iel, w1, w3, lpu, st);
  } else if (spudcan_is(instr, "**Scale increment**")) {
    SPDC04(iwa, rwa, iel, w1, w2, w3, lpu, st);
  } else if (spudcan_is(instr, "**Update totals**")) {
    SPDC05(iwa, rwa, iel, w1, w3, lpu, st);
  } else if (spudcan_is(instr, "**Internal forces**")) {
    SPDC06(iwa, rwa, iel, work, lpu, st);
  } else if (spudcan_is(instr, "**Update material status**")) {
    SPDC07(iwa, rwa, iel, w1, w2, lpu, st);
    status_lines = false;
  } else {
    unit_write_line(lpu, "** UNKNOWN INSTRUCTION: **");
    unit_write_line(lpu, std::string(instr));
    return;
  }
  if (st == 0) return;
  if (!status_lines) {
    // The status of the material update replaces ierr instead of being added to it.
    ierr = st;
    return;
  }
  unit_write_line(lpu, "*** ERROR IN ROUTINE SPUCEL ***");
  unit_write_line(lpu, " Occured during execution of instruction :" + std::string(instr));
  // With ierr = 0 and st = -1 the result is -2: one for the routine's failure and one for this
  // level.
  ierr += st - 1;
}

}  // namespace zanto
