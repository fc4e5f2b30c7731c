// The element-layer drivers: positions refresh, initiation and the stiffness
// of one element with its follow-up, and the small vector routines they use.
#include "elements/element_drivers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "base/error_reporter.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "elements/element_handlers.h"
#include "elements/element_instructions.h"
#include "elements/element_stiffness_followup.h"
#include "elements/element_types.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Room of the element vectors of the stiffness driver: 6 dofs for each of at
// most eight nodes.
constexpr int kVectorRoom = 48;

// Work buffers of X_Stiffness. Their contents matter within one call only,
// except that the correction vector is left zeroed after a spring, a shell
// or a beam of model code 2.
struct StiffnessBuffers {
  std::array<double, kVectorRoom> force{};
  std::array<double, kVectorRoom> correction{};
  std::array<double, 10> update_pair{};
  std::array<double, kVectorRoom> saved_correction{};
};

StiffnessBuffers& stiffness_buffers() {
  static StiffnessBuffers b;
  return b;
}

// Work buffers handed to the handlers on "**Initiate**"; the handlers do not
// deliver matrices or vectors there.
struct InitiateBuffers {
  std::array<double, kVectorRoom * kVectorRoom> matrix{};
  std::array<double, kVectorRoom> force{};
  std::array<double, kVectorRoom> correction{};
  std::array<double, 10> update_pair{};
};

InitiateBuffers& initiate_buffers() {
  static InitiateBuffers b;
  return b;
}

}  // namespace

// ------------------------------------------------------------- small routines

bool is_spring_type(int type) {
  switch (type) {
    case 496:
    case 495:
    case 494:
    case 498:
    case 497:
    case 486:
    case 485:
    case 484:
    case 491:
    case 241:
    case 120:
    case 112:
    case 48:
    case 49:
      return true;
    default:
      return false;
  }
}

void DIFVEC(int n, const double* a, const double* b, double* c) {
  for (int i = 0; i < n; ++i) c[i] = a[i] - b[i];
}

void SCTND6(int iel, const double* v, double* nodal, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, int /*lpu*/, int& /*ierr*/) {
  if (iel < 1) return;
  auto mp = v1(mpmnpc);
  auto nodes = v1(mnpc);
  const int n = mp(iel + 1) - mp(iel);
  for (int k = 1; k <= n; ++k) {
    const int node = nodes(mp(iel) + k - 1);
    for (int j = 0; j < 6; ++j) nodal[6 * (node - 1) + j] += v[6 * (k - 1) + j];
  }
}

void FRCREL(int n, double* tfle, double* dql) {
  double a = 0.0;
  double b = 0.0;
  for (int i = 0; i < n; ++i) {
    a += std::abs(tfle[i]);
    b += std::abs(dql[i]);
  }
  if (a < 1.0e-6) return;
  if (b < 1.0e-6 || 10.0 * b < 0.99 * a) {
    for (int i = 0; i < n; ++i) dql[i] = -0.1 * tfle[i];
  } else if (a / b < 0.02) {
    std::fill_n(tfle, n, 0.0);
    std::fill_n(dql, n, 0.0);
  } else {
    for (int i = 0; i < n; ++i) tfle[i] += dql[i];
  }
}

// ------------------------------------------------------------------ X_Pointers

void X_Pointers(std::int32_t* iw, double* rw, int lpu, int& ierr) {
  const std::string instr = element_instruction(kInstrPointers);
  std::array<double, 144> ek{};
  std::array<double, 12> fe{};
  std::array<double, 12> fcorr{};
  std::array<double, 10> upd{};
  int st = 0;

  int beam_element = 0, beam_step = 0, beam_dofs = 0;
  BEAM(iw, rw, instr, beam_element, beam_step, beam_dofs, ek.data(), fe.data(), fcorr.data(),
       upd.data(), lpu, st);
  int spring_element = 0, spring_step = 0, spring_dofs = 0;
  Spring00(iw, rw, instr, spring_element, spring_step, spring_dofs, ek.data(), fe.data(), lpu, st);
  if (st == 0) TRISH(iw, rw, instr, 0, ek.data(), fe.data(), fcorr.data(), lpu, st);
  if (st == 0) QuadSh(iw, rw, instr, 0, ek.data(), fe.data(), fcorr.data(), lpu, st);
  if (st != 0) {
    write_error_in(lpu, "X_Pointers");
    ierr = -1;
  }
}

// ----------------------------------------------------------------- X_Initiate

void X_Initiate(std::int32_t* iw, double* rw, int lpu, int& ierr) {
  int st = 0;
  X_Pointers(iw, rw, lpu, st);
  if (st == 0) {
    int lookups = 0;
    int_array_at(iw, "MELMOD", lpu, lookups);
    int_array_at(iw, "MELTYP", lpu, lookups);
    int_array_at(iw, "MELEX", lpu, lookups);
    std::int32_t* mstru = int_array_at(iw, "MSTRU", lpu, lookups);
    int_array_at(iw, "MELPAS", lpu, lookups);
    if (lookups != 0) st = -1;
    int nel = 0, nxelem = 0;
    if (st == 0) {
      nel = GTSTRU(mstru, "NEL", lpu, st);
      nxelem = GTSTRU(mstru, "NXELEM", lpu, st);
    }
    if (st == 0 && nxelem < 1) return;
    if (st == 0) {
      PTSTRU(mstru, "ISHELM", 30, lpu, st);
      PTSTRU(mstru, "ISHMAT", 6, lpu, st);
    }

    const std::string instr = element_instruction(kInstrInitiate);
    InitiateBuffers& b = initiate_buffers();
    for (int i = 1; i <= nel && st == 0; ++i) {
      // Positions are taken afresh for every element: a handler may book
      // named arrays and so move them.
      std::int32_t* melmod = int_array_at(iw, "MELMOD", lpu, st);
      std::int32_t* meltyp = int_array_at(iw, "MELTYP", lpu, st);
      std::int32_t* melpas = int_array_at(iw, "MELPAS", lpu, st);
      if (st != 0) break;
      auto model = v1(melmod);
      if (model(i) == 0 || v1(melpas)(i) == 1) continue;
      const int type = v1(meltyp)(i);
      int istep = 0, ndof = 0;
      if (type == kElemBeam) {
        BEAM(iw, rw, instr, i, istep, ndof, b.matrix.data(), b.force.data(), b.correction.data(),
             b.update_pair.data(), lpu, st);
      } else if (is_spring_type(type)) {
        Spring00(iw, rw, instr, i, istep, ndof, b.matrix.data(), b.force.data(), lpu, st);
      } else if (type == kElemShell3) {
        TRISH(iw, rw, instr, i, b.matrix.data(), b.force.data(), b.correction.data(), lpu, st);
      } else if (type == kElemShell4) {
        QuadSh(iw, rw, instr, i, b.matrix.data(), b.force.data(), b.correction.data(), lpu, st);
      } else {
        // No handler serves this type: the element takes the classic route.
        model(i) = 0;
      }
    }
  }
  if (st != 0) {
    write_error_in(lpu, "X_Initiate");
    ierr = -1;
  }
}

// ---------------------------------------------------------------- X_Stiffness

void X_Stiffness(std::int32_t* iw, double* rw, int iel, int itype, double* ek, int& ndof,
                 int /*iswitch*/, int imodel, std::string_view instr, int iter, int lpu,
                 int& ierr) {
  StiffnessBuffers& b = stiffness_buffers();
  int st = 0;
  auto fail = [&] {
    write_error_in(lpu, "X_Stiffness");
    ierr = -1;
  };

  std::int32_t* mstru = int_array_at(iw, "MSTRU", lpu, st);
  if (st == 0) PTSTRU(mstru, "ITER", iter, lpu, st);
  if (st != 0) return fail();

  // A handler that delivers no forces or no correction for an element (a
  // fractured beam, a spring whose model forms only its matrix) leaves
  // zeros, never the values of the element computed before.
  b.force.fill(0.0);
  b.correction.fill(0.0);
  const bool superelement = itype == kElemBeam && imodel == kBeamModelSuperelement;
  int istep = iter;
  if (itype == kElemBeam) {
    BEAM(iw, rw, instr, iel, istep, ndof, ek, b.force.data(), b.correction.data(),
         b.update_pair.data(), lpu, st);
  } else if (is_spring_type(itype)) {
    Spring00(iw, rw, instr, iel, istep, ndof, ek, b.force.data(), lpu, st);
  } else if (itype == kElemShell3) {
    ndof = imodel == 2 ? 36 : 18;
    TRISH(iw, rw, instr, iel, ek, b.force.data(), b.correction.data(), lpu, st);
  } else if (itype == kElemShell4) {
    ndof = 24;
    QuadSh(iw, rw, instr, iel, ek, b.force.data(), b.correction.data(), lpu, st);
  } else {
    write_error_in(lpu, "X_Stiffness");
    unit_write_line(lpu, Edit("*** Illegal Element type:").i(itype, 6));
    ierr = -1;
    return;
  }
  if (st != 0) return fail();
  // The element vectors of this driver have room for kVectorRoom values.
  if (ndof < 0 || ndof > kVectorRoom) return fail();
  const int n = ndof;

  if (is_spring_type(itype)) {
    std::fill_n(b.correction.begin(), n, 0.0);
  } else if (superelement) {
    // The super-element's correction goes into the nodal loads (below), not
    // into the element's load correction.
    std::copy_n(b.correction.begin(), n, b.saved_correction.begin());
    std::fill_n(b.correction.begin(), n, 0.0);
  }

  const StiffnessFollowUp follow = stiffness_follow_up(itype, imodel);
  if (follow.keep) {
    std::int32_t* mpesel = int_array_at(iw, "MPESEL", lpu, st);
    double* eskel = real_array_at(iw, rw, "ESKEL", lpu, st);
    if (st != 0) return fail();
    std::copy_n(ek, n * n, eskel + (v1(mpesel)(iel) - 1));
  }
  if (follow.correct) {
    mstru = int_array_at(iw, "MSTRU", lpu, st);
    std::int32_t* mpevec = int_array_at(iw, "MPEVEC", lpu, st);
    double* dql = real_array_at(iw, rw, "DQL", lpu, st);
    double* tfle = real_array_at(iw, rw, "TFLE", lpu, st);
    std::int32_t* mfract = int_array_at(iw, "MFRACT", lpu, st);
    if (st != 0) return fail();
    const int ieqcor = GTSTRU(mstru, "IEQCOR", lpu, st);
    const int idynsw = GTSTRU(mstru, "IDYNSW", lpu, st);
    const double eqcorfac = GTTSTR(mstru, "EqCorFac", lpu, st);
    if (st != 0) return fail();
    const int seg = v1(mpevec)(iel) - 1;
    element_load_correction(n, iter, ieqcor, idynsw, eqcorfac, v1(mfract)(iel), b.force.data(),
                            b.correction.data(), tfle + seg, dql + seg);
  }
  if (superelement) {
    mstru = int_array_at(iw, "MSTRU", lpu, st);
    if (st != 0) return fail();
    const int new_increment = GTSTRU(mstru, "NewLoInc", lpu, st);
    if (st != 0) return fail();
    if (new_increment == 1) {
      double* cloadi = real_array_at(iw, rw, "CLOADI", lpu, st);
      std::int32_t* mnpc = int_array_at(iw, "MNPC", lpu, st);
      std::int32_t* mpmnpc = int_array_at(iw, "MPMNPC", lpu, st);
      if (st != 0) return fail();
      SCTND6(iel, b.saved_correction.data(), cloadi, mnpc, mpmnpc, lpu, st);
      if (st != 0) return fail();
    }
  }
}

}  // namespace zanto
