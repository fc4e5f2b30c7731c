// Controlled spring forces, and the per-step load routine that applies them
// (Load_SprForce).
#include "elements/springs/controlled_spring_forces.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "base/views.h"
#include "control/spring_force_controllers.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "loads/input/load_input_messages.h"
#include "numerics/dense_inversion.h"
#include "numerics/time_history_functions.h"

namespace zanto {

namespace {

// Word numbers count from 1, so component i (1..6) of a block sits at rec[first + i - 2]; the
// source of component 1 is word 14, which is rec[13]. The last block ends at word 25, so a record
// needs at least 25 words.
constexpr int kSprForceApplied = 8;   // first word of the applied global pair
constexpr int kSprForceIndex = 14;    // first word of the per-component source
constexpr int kSprForceCurrent = 20;  // first word of the current local forces

double* controlled_spring_word(double* rec, int w) { return rec + (w - 1); }

// The source number of component i (1..6), truncated.
int controlled_spring_source(const double* rec, int i) { return itrunc(rec[kSprForceIndex + i - 2]); }

// Stores the local forces F, turns them into global axes and adds the
// change since the last evaluation to RN. False when the transformation
// fails (RN and the record then unchanged).
bool controlled_spring_apply(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                             const double* trot, double* rn, double* rec, const double* f,
                             int lpu) {
  // The turn is made on a copy because the record keeps the local forces f, while RN takes the
  // global ones.
  double g[6];
  std::copy(f, f + 6, g);
  double w[3];
  std::int32_t st1 = 0, st2 = 0;
  // Forces (values 1..3) and moments (values 4..6) are separate vectors, each turned in place with
  // the same 3 x 3 matrix.
  VECTRA(trot, g, w, 6, 3, 1, 2, lpu, st1);
  VECTRA(trot, g, w, 6, 3, 4, 2, lpu, st2);
  // Nothing may be stored before this test: the applied pair and RN have to change together, or
  // the next difference would start from a pair that was not loaded.
  if (st1 != 0 || st2 != 0) return false;
  std::copy(f, f + 6, controlled_spring_word(rec, kSprForceCurrent));
  double dg[6];
  double* applied = controlled_spring_word(rec, kSprForceApplied);
  // RN gets only the difference. With 100 applied and a new value of 130, dg is 30 and the applied
  // word becomes 130; a second evaluation at the same force then adds 0. On a zeroed record the
  // whole force is added.
  for (int k = 0; k < 6; ++k) {
    dg[k] = g[k] - applied[k];
    applied[k] = g[k];
  }
  const int nodes = NENTRY(iel, mpmnpc);
  const int first = mpmnpc[iel - 1];
  // mpmnpc gives the 1-based start of the element's nodes in mnpc, and node numbers are 1-based
  // too. With first = 5, at(2) reads mnpc[5]; if that is node 3, its six values start at rn + 12.
  const auto at = [&](int j) { return rn + 6 * static_cast<std::ptrdiff_t>(mnpc[first + j - 2] - 1); };
  // A one-node spring loads its node with +G alone; its reaction goes to ground and has no place
  // in RN.
  if (nodes == 1) {
    for (int k = 0; k < 6; ++k) at(1)[k] += dg[k];
  } else {
    for (int k = 0; k < 6; ++k) {
      at(1)[k] -= dg[k];
      at(2)[k] += dg[k];
    }
  }
  return true;
}

void controlled_spring_fail(const char* routine, int lpu, int& ierr) {
  load_routine_line(lpu, routine);
  ierr -= 1;
}

// The control definition c (its CTRLDATA column).
const double* controlled_spring_row(const double* ctrldata, int mxctrlpr, int c) {
  return ctrldata + static_cast<std::ptrdiff_t>(c - 1) * mxctrlpr;
}
// The same for the controllers that keep their running state in the column.
double* controlled_spring_row(double* ctrldata, int mxctrlpr, int c) {
  return ctrldata + static_cast<std::ptrdiff_t>(c - 1) * mxctrlpr;
}

}  // namespace

// Evaluates all six components into f before applying any, so a history that fails leaves both the
// record and RN as they were. A component without a history counts as zero force, not as
// "unchanged".
void SpriForce01(int iel, const std::int32_t* MNPC, const std::int32_t* MPMNPC,
                 const double* trot, double* RN, double* rec, const double* TIMHST, int MXTHST,
                 double time, int lpu, int& ierr) {
  double f[6];
  for (int i = 1; i <= 6; ++i) {
    const int h = controlled_spring_source(rec, i);
    f[i - 1] = 0.0;
    if (h < 1) continue;
    int st = 0;
    const double v = TIMFUN(time, TIMHST + static_cast<std::ptrdiff_t>(h - 1) * MXTHST, st);
    if (st != 0) return controlled_spring_fail("SpriForce01", lpu, ierr);
    // With i from 1 to 6, rec[i] is word i + 1, the scale of the component: a scale of 1000 and a
    // history value of 0.5 give 500.
    f[i - 1] = rec[i] * v;
  }
  if (!controlled_spring_apply(iel, MNPC, MPMNPC, trot, RN, rec, f, lpu))
    controlled_spring_fail("SpriForce01", lpu, ierr);
}

void SpriForce02(int iel, const std::int32_t* MNPC, const std::int32_t* MPMNPC,
                 const double* trot, double* RN, double* rec, const double* CTRLDATA,
                 int MxCtrlPr, double /*time*/, const double* U, const double* TCOORD, int NNP,
                 const std::int32_t* MNPEX, int lpu, int& ierr) {
  double f[6];
  for (int i = 1; i <= 6; ++i) {
    const int c = controlled_spring_source(rec, i);
    f[i - 1] = 0.0;
    if (c < 1) continue;
    int st = 0;
    // The controller writes the force straight into f, without a scale from the record. It also
    // receives the displacements U and the node coordinates, which the history type does not need.
    CTR_1200(f[i - 1], controlled_spring_row(CTRLDATA, MxCtrlPr, c), MNPC, MPMNPC, MNPEX, U,
             TCOORD, NNP, lpu, st);
    if (st != 0) return controlled_spring_fail("SpriForce02", lpu, ierr);
  }
  if (!controlled_spring_apply(iel, MNPC, MPMNPC, trot, RN, rec, f, lpu))
    controlled_spring_fail("SpriForce02", lpu, ierr);
}

namespace {

// Types 3 and 4: CTR_1300 or CTR_1400 for every component with a control.
void controlled_spring_by_step(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                               const double* trot, double* rn, double* rec,
                               double* ctrldata, int mxctrlpr, double time, double dt,
                               bool turbine, const char* routine, int lpu, int& ierr) {
  double f[6];
  for (int i = 1; i <= 6; ++i) {
    const int c = controlled_spring_source(rec, i);
    f[i - 1] = 0.0;
    if (c < 1) continue;
    // The local force of the last evaluation has to be read here, since controlled_spring_apply
    // overwrites these words once all components are done.
    const double previous = rec[kSprForceCurrent + i - 2];
    // The column is passed writable because the controller updates its state in it; two components
    // that name the same control share that state.
    double* row = controlled_spring_row(ctrldata, mxctrlpr, c);
    int st = 0;
    if (turbine)
      CTR_1300(iel, f[i - 1], row, previous, time, dt, lpu, st);
    else
      CTR_1400(iel, f[i - 1], row, previous, time, dt, lpu, st);
    if (st != 0) return controlled_spring_fail(routine, lpu, ierr);
  }
  if (!controlled_spring_apply(iel, mnpc, mpmnpc, trot, rn, rec, f, lpu))
    controlled_spring_fail(routine, lpu, ierr);
}

}  // namespace

void SpriForce03(int iel, const std::int32_t* MNPC, const std::int32_t* MPMNPC,
                 const double* trot, double* RN, double* rec, double* CTRLDATA,
                 int MxCtrlPr, double time, double dt, int lpu, int& ierr) {
  controlled_spring_by_step(iel, MNPC, MPMNPC, trot, RN, rec, CTRLDATA, MxCtrlPr, time, dt, true,
                            "SpriForce03", lpu, ierr);
}

void SpriForce04(int iel, const std::int32_t* MNPC, const std::int32_t* MPMNPC,
                 const double* trot, double* RN, double* rec, double* CTRLDATA,
                 int MxCtrlPr, double time, double dt, int lpu, int& ierr) {
  controlled_spring_by_step(iel, MNPC, MPMNPC, trot, RN, rec, CTRLDATA, MxCtrlPr, time, dt, false,
                            "SpriForce04", lpu, ierr);
}

// Works through elements 1..nel and lets the force type in word 1 of each record choose the
// routine. The first failure ends the loop, and elements handled before it have already changed
// cload.
void Load_SprForce(std::int32_t* iwa, double* rwa, double* cload, int nel, double T, double dt,
                   int lpu, int& ierr) {
  const auto fail = [&] {
    load_routine_line(lpu, "Load_SprForce");
    ierr -= 1;
  };
  std::int32_t ast = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, ast);
  const std::int32_t* meltyp = int_array_at(iwa, "MELTYP", lpu, ast);
  const std::int32_t* mnpc = int_array_at(iwa, "MNPC", lpu, ast);
  const std::int32_t* mpmnpc = int_array_at(iwa, "MPMNPC", lpu, ast);
  double* sprfrc = real_array_at(iwa, rwa, "SPRFRC", lpu, ast);
  const double* trot = real_array_at(iwa, rwa, "TROT", lpu, ast);
  // MSTRU is tested for null as well, since the sizes below are read from it.
  if (ast != 0 || mstru == nullptr) return fail();
  int pst = 0;
  const int mxsprfrc = GTSTRU(mstru, "MXSPRFRC", lpu, pst);
  const int mxthst = GTSTRU(mstru, "MXTHST", lpu, pst);
  const int mxctrlpr = GTSTRU(mstru, "MxCtrlPr", lpu, pst);
  const int nnp = GTSTRU(mstru, "NNP", lpu, pst);
  if (pst != 0) return fail();
  // Arrays that only some force types need.
  const double* timhst = optional_real_array(iwa, rwa, "TIMHST");
  double* ctrldata = optional_real_array(iwa, rwa, "CTRLDATA");
  const double* u = optional_real_array(iwa, rwa, "U");
  const double* tcoord = optional_real_array(iwa, rwa, "TCOORD");
  const std::int32_t* mnpex = optional_int_array(iwa, "MNPEX");
  for (int e = 1; e <= nel; ++e) {
    const int t = meltyp[e - 1];
    if (t != 18 && t != 48 && t != 49 && t != 491 && t != 181) continue;
    // SPRFRC and TROT are indexed by element number, not by a count of springs, so they need a
    // column for elements of other types too. With 25 words per record, element 3 starts at offset
    // 50.
    double* rec = sprfrc + static_cast<std::ptrdiff_t>(e - 1) * mxsprfrc;
    const double* r = trot + 9 * static_cast<std::ptrdiff_t>(e - 1);
    int st = 0;
    switch (nint(rec[0])) {
      case 1:
        // A missing optional array is an error only once an element needs it, so a model without
        // time histories can still run the other force types.
        if (timhst == nullptr) return fail();
        SpriForce01(e, mnpc, mpmnpc, r, cload, rec, timhst, mxthst, T, lpu, st);
        break;
      case 2:
        if (ctrldata == nullptr || u == nullptr || tcoord == nullptr || mnpex == nullptr)
          return fail();
        SpriForce02(e, mnpc, mpmnpc, r, cload, rec, ctrldata, mxctrlpr, T, u, tcoord, nnp, mnpex,
                    lpu, st);
        break;
      case 3:
      case 4:
        if (ctrldata == nullptr) return fail();
        (nint(rec[0]) == 3 ? SpriForce03 : SpriForce04)(e, mnpc, mpmnpc, r, cload, rec, ctrldata,
                                                        mxctrlpr, T, dt, lpu, st);
        break;
      // Any other force type, zero included, means the spring has no controlled force and adds
      // nothing.
      default:
        break;
    }
    // st is local to the element, so ierr drops by 1 for the whole call, not once per routine
    // level.
    if (st != 0) return fail();
  }
}

}  // namespace zanto
