// The beam element handler BEAM and its helpers: the stiffness
// transformation BeamU1 and the element-axes force vectors of Mk_FleLoc.
//
// BEAM keeps the positions of the named arrays it uses from the last
// "**Pointers**" and works out the element's slots in them on every other
// instruction. Around the model routines (beam/beam_models.h) it does what
// every beam model shares: the zero matrix and forces of a fractured
// element, the absolute value of the first history word before a stiffness
// evaluation, the transformation of the stiffness to global and nodal axes,
// the kept copy for recall, and the refresh of positions after a model-2
// (shell super-element) element, whose module may move named arrays.
#include "elements/beam/beam_interface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "base/views.h"
#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "elements/beam/beam_models.h"
#include "elements/beam/classic/element_transformations.h"
#include "elements/beam/fibre/corotated_frame.h"
#include "elements/beam/fibre/end_transformations.h"
#include "elements/element_drivers.h"
#include "elements/element_handlers.h"
#include "elements/element_instructions.h"
#include "elements/element_types.h"
#include "elements/springs/spring_conversion.h"
#include "numerics/dense_inversion.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using i32 = std::int32_t;
using i64 = std::int64_t;

// ---- Positions kept from "**Pointers**" ---------------------------------------

enum Array : int {
  kMSTRU, kMATYP, kMGETYP, kMELECC, kMELGEO, kMELINT, kMELMAT, kMELMOD, kMELTYP, kMNPC,
  kMNT, kMPELHI, kMPESEL, kMPEVEC, kMPMNPC, kDQL, kDUL, kDUPL, kECC, kELHIST,
  kESKEL, kTCOORD, kTCRGEO, kTGEPA, kTDFLE, kTFLE, kTMAPA, kTHAPA, kTNROT, kTROT,
  kU, kU_REAL, kUL, kUPL, kRELPA, kMATDEP, kTMPDEP, kTEMPT, kTEMPI, kMELEX,
  kELSTRA, kMPSTRA, kMELHIN, kKMBLC, kMFRACT, kTIMHST, kMEXHST, kMELACT, kArrayCount
};

// In the order of the lookups. MELTYP, DQL, DUL, DUPL, TDFLE and UPL are
// looked up only so that a missing one is an error; the models receive the
// displacements of U_REAL, not those of U.
constexpr std::array<std::string_view, kArrayCount> kArrayNames = {
    "MSTRU",  "MATYP",  "MGETYP", "MELECC", "MELGEO", "MELINT", "MELMAT", "MELMOD",
    "MELTYP", "MNPC",   "MNT",    "MPELHI", "MPESEL", "MPEVEC", "MPMNPC", "DQL",
    "DUL",    "DUPL",   "ECC",    "ELHIST", "ESKEL",  "TCOORD", "TCRGEO", "TGEPA",
    "TDFLE",  "TFLE",   "TMAPA",  "THAPA",  "TNROT",  "TROT",   "U",      "U_REAL",
    "UL",     "UPL",    "RELPA",  "MATDEP", "TMPDEP", "TEMPT",  "TEMPI",  "MELEX",
    "ELSTRA", "MPSTRA", "MELHIN", "KMBLC",  "MFRACT", "TIMHST", "MEXHST", "MELACT"};

constexpr int kMatrixWords = 144;  // 12 x 12

struct BeamState {
  bool known = false;  // positions valid (the last "**Pointers**" succeeded)
  std::array<i32, kArrayCount> pos{};
  int mxmapr = 0, mxhapr = 0, mxgepr = 0, mxelre = 0, mxthpr = 0, mxdppr = 0;
  int mxtpel = 0, mxthst = 0, nthist = 0, nel = 0;
  // Work buffers kept between calls: the stiffness buffer of models 1 to 6
  // and that of model 10, and the flag that model 2's stiffness sets when
  // its matrix is already in global axes (shared with model 1's routines).
  std::array<double, kMatrixWords> sk{};
  std::array<double, kMatrixWords> sk10{};
  int sprflag = 0;
};

BeamState& state() {
  static BeamState s;
  return s;
}

i32* ia(i32* iw, Array a) { return iw + (state().pos[a] - 1); }
double* ra(double* rw, Array a) { return rw + (state().pos[a] - 1); }
// Entry k (1-based) of an array seen from its start.
i32 iv(i32* iw, Array a, i64 k) { return ia(iw, a)[k - 1]; }

// Looks up every array and parameter; false after the first failure (the
// status of the failing service is added to ierr).
bool look_up(i32* iw, int lpu, int& ierr) {
  BeamState& s = state();
  s.known = false;
  for (int a = 0; a < kArrayCount; ++a) {
    i32 st = 0;
    const i32 p = ARGTIP(iw, kArrayNames[static_cast<std::size_t>(a)], lpu, st);
    if (st != 0 || p < 1) {
      ierr += std::min(st, 0);
      return false;
    }
    s.pos[static_cast<std::size_t>(a)] = p;
  }
  const i32* mstru = ia(iw, kMSTRU);
  int st = 0;
  s.mxmapr = GTSTRU(mstru, "MXMAPR", lpu, st);
  s.mxhapr = GTSTRU(mstru, "MXHAPR", lpu, st);
  s.mxgepr = GTSTRU(mstru, "MXGEPR", lpu, st);
  GTSTRU(mstru, "IEQCOR", lpu, st);
  GTSTRU(mstru, "ITMAX", lpu, st);
  s.mxelre = GTSTRU(mstru, "MXELRE", lpu, st);
  s.mxthpr = GTSTRU(mstru, "MXTHPR", lpu, st);
  s.mxdppr = GTSTRU(mstru, "MXDPPR", lpu, st);
  s.mxtpel = GTSTRU(mstru, "MXTPEL", lpu, st);
  s.mxthst = GTSTRU(mstru, "MXTHST", lpu, st);
  s.nthist = GTSTRU(mstru, "NTHIST", lpu, st);
  // The number of elements bounds the element numbers accepted below.
  s.nel = GTSTRU(mstru, "NEL", lpu, st);
  if (st != 0) {
    ierr += st;
    return false;
  }
  s.known = true;
  return true;
}

// The external number of element iel for the error lines; the number as
// passed when it names no element of the model.
i64 external_number(i32* iw, int iel) {
  const BeamState& s = state();
  if (s.known && iel >= 1 && iel <= s.nel) return iv(iw, kMELEX, iel);
  return iel;
}

// The handler's error exit; ext is the element's external number.
void error_exit(i64 ext, int lpu, int& ierr) {
  write_error_in(lpu, "ROUTINE BEAM");
  unit_write_line(lpu, "    Element No : " + edit_i(ext, 8));
  ierr -= 1;
}

// ---- Element slots ------------------------------------------------------------------
// Positions in the integer view (i) or the real view (r), 1-based.

struct Slots {
  int model = 0;
  int fract = 0;
  int nnod = 0;
  i64 hist = 0;    // r: ELHIST from MPELHI(e)
  i64 eskel = 0;   // r: ESKEL from MPESEL(e)
  i64 stra = 0;    // r: ELSTRA from MPSTRA(e)
  i64 tfle = 0;    // r: TFLE from MPEVEC(e)
  i64 relpa = 0;   // r: RELPA record
  i64 temp = 0;    // r: TEMPT and TEMPI records (same position)
  i64 ul = 0;      // r: UL, 12 values
  int mattype = 0;
  i64 tmapa = 0;   // r: TMAPA record of the material
  i64 matdep = 0;  // i: MATDEP record of the material
};

Slots slots_of(i32* iw, int iel) {
  const BeamState& s = state();
  Slots sl;
  sl.model = iv(iw, kMELMOD, iel);
  sl.fract = iv(iw, kMFRACT, iel);
  sl.nnod = NENTRY(iel, ia(iw, kMPMNPC));
  sl.hist = s.pos[kELHIST] + i64{iv(iw, kMPELHI, iel)} - 1;
  sl.eskel = s.pos[kESKEL] + i64{iv(iw, kMPESEL, iel)} - 1;
  sl.stra = s.pos[kELSTRA] + i64{iv(iw, kMPSTRA, iel)} - 1;
  sl.tfle = s.pos[kTFLE] + i64{iv(iw, kMPEVEC, iel)} - 1;
  sl.relpa = s.pos[kRELPA] + i64{iel - 1} * s.mxelre;
  sl.temp = i64{iel - 1} * s.mxtpel;  // offset; TEMPT and TEMPI differ in start
  sl.ul = s.pos[kUL] + i64{12} * (iel - 1);
  const int mat = iv(iw, kMELMAT, iel);
  // Material positions are formed only for an element that has a material.
  const int m = std::max(mat, 1);
  sl.mattype = mat >= 1 ? iv(iw, kMATYP, mat) : 0;
  if (iv(iw, kMELHIN, i64{3} * (iel - 1) + 1) == 1) sl.mattype = 10;
  sl.tmapa = s.pos[kTMAPA] + i64{m - 1} * s.mxmapr;
  sl.matdep = s.pos[kMATDEP] + i64{m - 1} * s.mxthpr;
  return sl;
}

double* at(double* rw, i64 p) { return rw + (p - 1); }
i32* at(i32* iw, i64 p) { return iw + (p - 1); }

void copy_matrix(const double* from, double* to) { std::copy_n(from, kMatrixWords, to); }

// ---- Run values of the model store ----------------------------------------------

int run_int(i32* iw, std::string_view name, int lpu, int& st) {
  return GTSTRU(ia(iw, kMSTRU), name, lpu, st);
}
double run_real(i32* iw, std::string_view name, int lpu, int& st) {
  return GTTSTR(ia(iw, kMSTRU), name, lpu, st);
}

// ---- Section-core results in the element axes of the interface ---------------------
//
// The section core of models 1, 3 and 4 gives its stiffness and forces in
// its own current frame (TC0N: the chord between the beam ends, turned
// about it with the mean of the nodes' carried y axes) at the beam ends.
// BeamU1 and the gathering of element forces take element-axes values to
// the nodes with the element's TROT and the eccentricity matrices of ECC.
// The two frames are not the same one (TROT follows the chord with a y
// axis of reference of its own, the eccentricities of ECC do not turn with
// the nodes), so the core's results are re-expressed in TROT's axes: turned
// to the nodes with the core's own frame and current eccentricities, then
// back through the inverse of what BeamU1 applies. The global stiffness and
// forces are then the section core's, whatever TROT holds.

// m (moments, 3 values) -= E^T f (forces, 3 values): the inverse of the
// eccentric end's moment link of TLGVEC.
void beam_unlink_moments(const double* e, const double* f, double* m) {
  for (int b = 0; b < 3; ++b)
    for (int a = 0; a < 3; ++a) m[b] -= e[a + 3 * b] * f[a];
}

// v (3 values) := T v.
void beam_turn_into(const double* t, double* v) {
  const double g[3] = {v[0], v[1], v[2]};
  for (int i = 0; i < 3; ++i) v[i] = t[i] * g[0] + t[i + 3] * g[1] + t[i + 6] * g[2];
}

// The stiffness K (12 x 12, may be null) and the force vectors V1, V2 (12
// each, may be null) of element IEL's section core, from the core's axes
// into those of TROT; the status of the frame (non-zero when the ends meet).
int fibre_results_in_element_axes(i32* iw, double* rw, int iel, const double* hist, double* k,
                                  double* v1, double* v2, int lpu) {
  const i32* mpmnpc = ia(iw, kMPMNPC);
  if (NENTRY(iel, mpmnpc) != 2) return 0;
  const i32 first = mpmnpc[iel - 1];
  const i64 n1 = iv(iw, kMNPC, first), n2 = iv(iw, kMNPC, i64{first} + 1);
  const double* tnrot = ra(rw, kTNROT);
  const double* u = ra(rw, kU_REAL);
  int iecc[2] = {0, 0};
  double eccd1[3] = {}, eccd2[3] = {}, d[7] = {}, tc0n[9];
  std::copy_n(hist + 28, 9, tc0n);
  int st = 0;
  BECO3D(0, lpu, hist[13], hist + 22, hist + 25, hist + 28, tnrot + 9 * (n1 - 1),
         tnrot + 9 * (n2 - 1), hist + 16, hist + 19, u + 6 * (n1 - 1), u + 6 * (n2 - 1), iecc,
         eccd1, eccd2, d, tc0n, st);
  if (st != 0) return st;
  const double* t = ra(rw, kTROT) + i64{iel - 1} * 9;
  const i32 ie1 = std::max(iv(iw, kMELECC, first), 0);
  const i32 ie2 = std::max(iv(iw, kMELECC, i64{first} + 1), 0);
  const double* ecc = ra(rw, kECC);
  const double* e[2] = {ie1 > 0 ? ecc + i64{ie1 - 1} * 9 : nullptr,
                        ie2 > 0 ? ecc + i64{ie2 - 1} * 9 : nullptr};
  for (double* v : {v1, v2}) {
    if (v == nullptr) continue;
    TBEF3D(iecc, 0, lpu, eccd1, eccd2, tc0n, v, st);
    for (int end = 0; end < 2; ++end) {
      double* f = v + 6 * end;
      if (e[end] != nullptr) beam_unlink_moments(e[end], f, f + 3);
      beam_turn_into(t, f);
      beam_turn_into(t, f + 3);
    }
  }
  if (k != nullptr) {
    TBES3D(iecc, 0, lpu, eccd1, eccd2, tc0n, k, st);
    std::array<double, 9> m1{}, m2{};
    for (int i = 0; i < 9; ++i) {
      if (e[0] != nullptr) m1[static_cast<std::size_t>(i)] = -e[0][i];
      if (e[1] != nullptr) m2[static_cast<std::size_t>(i)] = -e[1][i];
    }
    constexpr std::array<double, 9> unit = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::array<double, kMatrixWords> w{};
    TRA12U(ie1, ie2, unit.data(), m1.data(), m2.data(), k, w.data());
    std::array<double, 9> tt{};
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) tt[static_cast<std::size_t>(a + 3 * b)] = t[b + 3 * a];
    TRA12U(0, 0, tt.data(), nullptr, nullptr, w.data(), k);
  }
  return 0;
}

// ---- Phases -------------------------------------------------------------------------
// Each returns the status of the routines it called (0 on success).

int initiate(i32* iw, double* rw, int iel, const Slots& sl, int lpu) {
  const BeamState& s = state();
  int st = 0;
  const int lhist = NENTRY(iel, ia(iw, kMPELHI));
  double* hist = at(rw, sl.hist);
  double* tempt = ra(rw, kTEMPT) + sl.temp;
  switch (sl.model) {
    case 1: {
      const int iRisEcc = run_int(iw, "iRisEcc", lpu, st);
      if (st != 0) return st;
      Beam10(iel, ia(iw, kMNPC), ia(iw, kMPMNPC), ia(iw, kMELMAT), ia(iw, kMELGEO),
             ia(iw, kMELECC), ra(rw, kECC), ra(rw, kTCOORD), s.mxmapr, ra(rw, kTMAPA), s.mxgepr,
             ra(rw, kTCRGEO), ra(rw, kTGEPA), tempt, iRisEcc, ia(iw, kMELACT), ia(iw, kMATYP),
             ia(iw, kMGETYP), ia(iw, kMELINT), ra(rw, kTROT), ra(rw, kTHAPA), s.mxhapr, hist,
             lhist, lpu, st);
      break;
    }
    case 3:
    case 4:
    case 6: {
      auto* init = sl.model == 3 ? &Beam30 : sl.model == 4 ? &Beam40 : &Beam60;
      init(iel, ia(iw, kMNPC), ia(iw, kMPMNPC), ia(iw, kMELMAT), ia(iw, kMELGEO), ia(iw, kMELECC),
           ra(rw, kECC), ra(rw, kTCOORD), s.mxmapr, ra(rw, kTMAPA), s.mxgepr, ra(rw, kTCRGEO),
           ra(rw, kTGEPA), tempt, ia(iw, kMATYP), ia(iw, kMGETYP), ia(iw, kMELINT),
           ra(rw, kTROT), ra(rw, kTHAPA), s.mxhapr, hist, lhist, lpu, st);
      break;
    }
    case 5:
      Beam50(iel, ia(iw, kMNPC), ia(iw, kMPMNPC), ia(iw, kMELMAT), ia(iw, kMELGEO),
             ia(iw, kMELECC), ra(rw, kECC), ra(rw, kTCOORD), s.mxmapr, ra(rw, kTMAPA), s.mxgepr,
             ra(rw, kTCRGEO), ra(rw, kTGEPA), tempt, ra(rw, kTIMHST), s.mxthst, ia(iw, kMEXHST),
             s.nthist, ia(iw, kMATYP), ia(iw, kMGETYP), ia(iw, kMELINT), ra(rw, kTROT), hist,
             lhist, lpu, st);
      break;
    case 10:
      Beam_x10_0(iel, hist, lhist, ia(iw, kMNPC), ia(iw, kMPMNPC), ra(rw, kTCOORD),
                 ra(rw, kTMAPA), s.mxmapr, ia(iw, kMELMAT), ra(rw, kTCRGEO), s.mxgepr,
                 ia(iw, kMELGEO), ia(iw, kMELECC), ra(rw, kECC), ia(iw, kMGETYP), ra(rw, kTROT),
                 lpu, st);
      break;
    default:  // model 2: nothing to set up here
      break;
  }
  return st;
}

// The transformation of a model's matrix to global and nodal axes.
int transform(std::string_view instr, int iel, const double* a, double* b, double* r, i32* iw,
              double* rw, int lpu) {
  int st = 0;
  BeamU1(instr, static_cast<int>(instr.size()), iel, a, b, r, ia(iw, kMNPC), ia(iw, kMPMNPC),
         ia(iw, kMELECC), ra(rw, kECC), ra(rw, kTROT), ia(iw, kMNT), lpu, st);
  return st;
}

// "**Calculate stiffness**". early is set when the element's matrix is final
// without the refresh of positions (model 2 with a global-axes matrix).
int calculate(std::string_view instr, i32* iw, double* rw, int iel, const Slots& sl, int iter,
              double* ek, double* fe, double* fcorr, int lpu, bool& early) {
  BeamState& s = state();
  int st = 0;
  const int m = sl.model;
  double* hist = at(rw, sl.hist);
  if (m != 2) hist[0] = std::fabs(hist[0]);
  double* tmapa = at(rw, sl.tmapa);
  i32* matdep = at(iw, sl.matdep);
  double* tempt = ra(rw, kTEMPT) + sl.temp;
  double* tempi = ra(rw, kTEMPI) + sl.temp;
  switch (m) {
    case 1:
      Beam11(iel, s.sk.data(), fcorr, sl.mattype, tmapa, ia(iw, kMNPC), ia(iw, kMPMNPC),
             ra(rw, kU_REAL), ra(rw, kTNROT), hist, tempi, fe, tempt, s.mxdppr, matdep,
             ra(rw, kTMPDEP), iter, s.sprflag, lpu, st);
      break;
    case 2:
      Beam21(iel, iw, rw, s.sk.data(), fe, fcorr, ra(rw, kKMBLC), s.sprflag, lpu, st);
      break;
    case 3:
    case 4:
    case 6: {
      auto* stiff = m == 3 ? &Beam31 : m == 4 ? &Beam41 : &Beam61;
      stiff(iel, s.sk.data(), fcorr, sl.mattype, tmapa, ia(iw, kMNPC), ia(iw, kMPMNPC),
            ra(rw, kU_REAL), ra(rw, kTNROT), hist, tempi, fe, tempt, s.mxdppr, matdep,
            ra(rw, kTMPDEP), iter, lpu, st);
      break;
    }
    case 5: {
      const double time = run_real(iw, "Time", lpu, st);
      const int ilcomb = run_int(iw, "ILCOMB", lpu, st);
      const int newlty = run_int(iw, "NEWLTY", lpu, st);
      if (st != 0) return st;
      Beam51(iel, s.sk.data(), fcorr, tmapa, ia(iw, kMNPC), ia(iw, kMPMNPC), ra(rw, kU_REAL),
             ra(rw, kTNROT), hist, fe, time, ra(rw, kTIMHST), s.mxthst, ilcomb, newlty, iter, lpu,
             st);
      break;
    }
    case 10:
      Beam_x10_1(iel, hist, ra(rw, kU_REAL), ra(rw, kTNROT), s.sk10.data(), fe, fcorr, lpu, st);
      break;
    default:
      break;
  }
  if (st != 0) return st;
  // (A model-1 record whose word 38 asks for the core's transformed results
  // has them in global axes already.)
  if ((m == 1 && s.sprflag == 0) || m == 3 || m == 4) {
    st = fibre_results_in_element_axes(iw, rw, iel, hist, s.sk.data(), fe,
                                       iter == 0 ? fcorr : nullptr, lpu);
    if (st != 0) return st;
  }
  if (m == 2 && s.sprflag == 1) {
    copy_matrix(s.sk.data(), ek);
    // A later recall transforms the kept matrix: keep the one that gives
    // this matrix back.
    if (!beam_kept_from_global(iel, ek, at(rw, sl.eskel), ia(iw, kMNPC), ia(iw, kMPMNPC),
                               ia(iw, kMELECC), ra(rw, kECC), ra(rw, kTROT), ia(iw, kMNT))) {
      write_error_in(lpu, "BeamU1");
      return -1;
    }
    early = true;
    return 0;
  }
  if (m == 6 || m == 10) {
    // The model's matrix is in global axes already: only the node systems
    // are applied; the kept copy is the final matrix.
    double* buf = m == 6 ? s.sk.data() : s.sk10.data();
    st = transform(kInstrSpecialOnly, iel, buf, buf, buf, iw, rw, lpu);
    if (st != 0) return st;
    copy_matrix(buf, ek);
    copy_matrix(buf, at(rw, sl.eskel));
    BeamU6(iel, fcorr, ia(iw, kMNPC), ia(iw, kMPMNPC), ra(rw, kTROT), ia(iw, kMNT), lpu, st);
    return st;
  }
  // The kept copy is the matrix in element axes; the result is transformed.
  return transform(instr, iel, s.sk.data(), at(rw, sl.eskel), ek, iw, rw, lpu);
}

// "**Recall stiffness**".
int recall(std::string_view instr, i32* iw, double* rw, int iel, const Slots& sl, double* ek,
           int lpu) {
  if (sl.model == 6 || sl.model == 10) {
    copy_matrix(at(rw, sl.eskel), ek);
    return 0;
  }
  return transform(instr, iel, state().sk.data(), at(rw, sl.eskel), ek, iw, rw, lpu);
}

// "**Update**"; nevent receives the element's new events.
int update(i32* iw, double* rw, int iel, const Slots& sl, int iter, double* fe, double* fcorr,
           double* upd, int& nevent, int lpu) {
  BeamState& s = state();
  int st = 0;
  nevent = 0;
  double* hist = at(rw, sl.hist);
  double* tmapa = at(rw, sl.tmapa);
  i32* matdep = at(iw, sl.matdep);
  double* tempt = ra(rw, kTEMPT) + sl.temp;
  double* tfle = at(rw, sl.tfle);
  switch (sl.model) {
    case 1:
      Beam12(iel, sl.mattype, tmapa, ia(iw, kMNPC), ia(iw, kMPMNPC), ra(rw, kU_REAL), fe, tfle,
             ra(rw, kTNROT), hist, tempt, s.mxdppr, matdep, ra(rw, kTMPDEP), s.sprflag, iter, lpu,
             st);
      break;
    case 2:
      Beam22(iel, iw, rw, nevent, fe, ra(rw, kTROT), fcorr, ra(rw, kKMBLC), upd, lpu, st);
      break;
    case 3:
    case 4: {
      auto* upd34 = sl.model == 3 ? &Beam32 : &Beam42;
      upd34(iel, sl.mattype, tmapa, ia(iw, kMNPC), ia(iw, kMPMNPC), ra(rw, kU_REAL), fe, tfle,
            ra(rw, kTNROT), hist, tempt, s.mxdppr, matdep, ra(rw, kTMPDEP), nevent, iter, lpu, st);
      break;
    }
    case 5:
      Beam52(iel, tmapa, ia(iw, kMNPC), ia(iw, kMPMNPC), ra(rw, kU_REAL), fe, tfle, ra(rw, kTNROT),
             hist, nevent, iter, lpu, st);
      break;
    case 6:
      Beam62(iel, sl.mattype, tmapa, ia(iw, kMNPC), ia(iw, kMPMNPC), ra(rw, kU_REAL), fe, tfle,
             ra(rw, kTNROT), hist, tempt, s.mxdppr, matdep, ra(rw, kTMPDEP), iter, lpu, st);
      break;
    default:  // model 10: no update
      break;
  }
  if (st == 0 && ((sl.model == 1 && s.sprflag == 0) || sl.model == 3 || sl.model == 4))
    st = fibre_results_in_element_axes(iw, rw, iel, hist, nullptr, fe, nullptr, lpu);
  return st;
}

// "**Final Update**".
int final_update(i32* iw, double* rw, const Slots& sl, int lpu) {
  int st = 0;
  double* hist = at(rw, sl.hist);
  double* relpa = at(rw, sl.relpa);
  double* elstra = at(rw, sl.stra);
  const int m = sl.model;
  if (m == 1 || m == 3 || m == 4 || m == 6) {
    const double tdelta = run_real(iw, "TDelta", lpu, st);
    if (st != 0) return st;
    if (m == 1) Beam13(hist, relpa, elstra, tdelta, lpu, st);
    if (m == 3) Beam33(hist, relpa, elstra, tdelta, lpu, st);
    if (m == 4) Beam43(hist, relpa, elstra, at(rw, sl.ul), tdelta, lpu, st);
    if (m == 6) Beam63(hist, relpa, elstra, tdelta, lpu, st);
  } else if (m == 5) {
    Beam53(hist, relpa, elstra, lpu, st);
  }
  return st;
}

// The fractured element: no stiffness and no forces; no model routine runs.
void fractured(std::string_view instr, double* rw, const Slots& sl, int& ndof, double* ek,
               double* fe) {
  const int n = 6 * sl.nnod;
  const i64 words = i64{n} * n;
  if (instruction_is(instr, kInstrCalculateStiffness)) {
    std::fill_n(at(rw, sl.eskel), words, 0.0);
    std::fill_n(ek, words, 0.0);
    ndof = n;
  } else if (instruction_is(instr, kInstrRecallStiffness)) {
    std::fill_n(ek, words, 0.0);
    ndof = n;
  } else if (instruction_is(instr, kInstrUpdate)) {
    std::fill_n(fe, n, 0.0);
  }
}

enum class Instr { Initiate, Calculate, Recall, Update, FinalUpdate, MidNode, Unknown };

Instr classify(std::string_view instr) {
  if (instruction_is(instr, kInstrInitiate)) return Instr::Initiate;
  if (instruction_is(instr, kInstrCalculateStiffness)) return Instr::Calculate;
  if (instruction_is(instr, kInstrRecallStiffness)) return Instr::Recall;
  if (instruction_is(instr, kInstrUpdate)) return Instr::Update;
  if (instruction_is(instr, kInstrFinalUpdate)) return Instr::FinalUpdate;
  if (instruction_is(instr, kInstrUpdateTfleMidnode)) return Instr::MidNode;
  return Instr::Unknown;
}

}  // namespace

// ---- BEAM ---------------------------------------------------------------------------

void BEAM(i32* iw, double* rw, std::string_view instr, int iel, int& istep, int& ndof,
          double* ek, double* fe, double* fcorr, double* upd, int lpu, int& ierr) {
  if (instruction_is(instr, kInstrPointers)) {
    if (!look_up(iw, lpu, ierr)) error_exit(iel, lpu, ierr);
    return;
  }
  BeamState& s = state();
  const Instr kind = classify(instr);
  const bool element_instruction = kind != Instr::MidNode && kind != Instr::Unknown;

  // Read before any model routine runs: the super-element module may move
  // the arrays.
  const i64 ext = external_number(iw, iel);
  Slots sl;
  if (iel > 0 || element_instruction) {
    // Element slots need the positions of the last "**Pointers**" and an
    // element of the model.
    if (!s.known || iel < 1 || iel > s.nel) {
      error_exit(ext, lpu, ierr);
      return;
    }
    sl = slots_of(iw, iel);
    if (sl.fract != 0) {
      fractured(instr, rw, sl, ndof, ek, fe);
      return;
    }
  }

  if (element_instruction && beam_model_known(sl.model) == 0) {
    // A model code without routines is an error: the element would
    // otherwise deliver whatever the stiffness buffer last held.
    unit_write_line(lpu, Edit("BEAM: unknown beam model code")
                             .i(sl.model, 10)
                             .a(" of element number :")
                             .i(ext, 10));
    error_exit(ext, lpu, ierr);
    return;
  }

  int st = 0;
  bool early = false;
  switch (kind) {
    case Instr::Initiate:
      st = initiate(iw, rw, iel, sl, lpu);
      break;
    case Instr::Calculate:
      ndof = 6 * sl.nnod;
      st = calculate(instr, iw, rw, iel, sl, istep, ek, fe, fcorr, lpu, early);
      break;
    case Instr::Recall:
      ndof = 6 * sl.nnod;
      st = recall(instr, iw, rw, iel, sl, ek, lpu);
      break;
    case Instr::Update: {
      // The update driver passes the iteration number in the
      // degree-of-freedom argument.
      const int iter = ndof;
      int nevent = 0;
      st = update(iw, rw, iel, sl, iter, fe, fcorr, upd, nevent, lpu);
      if (st == 0) istep = nevent;
      break;
    }
    case Instr::FinalUpdate:
      if (sl.model == 2) return;
      st = final_update(iw, rw, sl, lpu);
      break;
    case Instr::MidNode:
      UpdTfleMid(iw, rw, lpu, st);
      if (st != 0) {
        ierr += st;
        error_exit(ext, lpu, ierr);
      }
      return;
    case Instr::Unknown:
      report_unknown_instruction(instr, lpu);
      break;
  }
  if (st != 0) {
    ierr += st;
    error_exit(ext, lpu, ierr);
    return;
  }
  if (early || iel < 1 || sl.model != 2) return;
  // The super-element module may have moved named arrays.
  X_Pointers(iw, rw, lpu, st);
  if (st != 0) {
    ierr += st;
    error_exit(ext, lpu, ierr);
  }
}

// ---- BeamU1 ------------------------------------------------------------------------

void BeamU1(std::string_view instr, int instr_len, int iel, const double* a, double* b,
            double* r, const i32* mnpc, const i32* mpmnpc, const i32* melecc, const double* ecc,
            const double* trot, const i32* mnt, int lpu, int& ierr) {
  const std::string_view text =
      instr.substr(0, static_cast<std::size_t>(std::clamp(instr_len, 0, int(instr.size()))));
  int st = 0;
  if (!instruction_is(text, kInstrSpecialOnly)) {
    const int nnod = NENTRY(iel, mpmnpc);
    if (nnod != 2) {
      // The element-to-global transformation is that of a two-node element.
      write_error_in(lpu, "BeamU1");
      ierr = -1;
      return;
    }
    const int n = 6 * nnod;
    if (instruction_is(text, "**Calculate")) std::copy_n(a, n * n, b);
    const i32 first = mpmnpc[iel - 1];
    const i32 ie1 = std::max(melecc[first - 1], 0);
    const i32 ie2 = std::max(melecc[first], 0);
    const double* e1 = ie1 > 0 ? ecc + i64{ie1 - 1} * 9 : nullptr;
    const double* e2 = ie2 > 0 ? ecc + i64{ie2 - 1} * 9 : nullptr;
    TRA12U(ie1, ie2, trot + i64{iel - 1} * 9, e1, e2, b, r);
  }
  TGSMAT(iel, mnpc, mpmnpc, mnt, trot, r, lpu, st);
  if (st != 0) {
    write_error_in(lpu, "BeamU1");
    ierr = -1;
  }
}

bool beam_kept_from_global(int iel, const double* kg, double* kept, const i32* mnpc,
                           const i32* mpmnpc, const i32* melecc, const double* ecc,
                           const double* trot, const i32* mnt) {
  if (NENTRY(iel, mpmnpc) != 2) return false;
  std::array<double, kMatrixWords> w{};
  std::array<double, kMatrixWords> v{};
  std::copy_n(kg, kMatrixWords, w.data());
  // Node systems back to global axes: the congruence with R where the
  // forward step used R^T.
  const i32 first = mpmnpc[iel - 1];
  for (int i = 1; i <= 2; ++i) {
    const i32 t = mnt[mnpc[first + i - 2] - 1];
    if (t <= 0) continue;
    const double* r = trot + i64{t - 1} * 9;
    double work[3];
    i32 st = 0;
    MATTRA(r, w.data(), work, 12, 3, 6 * i - 5, 0, st);
    MATTRA(r, w.data(), work, 12, 3, 6 * i - 2, 0, st);
  }
  // Eccentricities: the inverse of the end congruence holds -E.
  const i32 ie1 = std::max(melecc[first - 1], 0);
  const i32 ie2 = std::max(melecc[first], 0);
  std::array<double, 9> e1{}, e2{};
  for (int k = 0; k < 9; ++k) {
    if (ie1 > 0) e1[k] = -ecc[i64{ie1 - 1} * 9 + k];
    if (ie2 > 0) e2[k] = -ecc[i64{ie2 - 1} * 9 + k];
  }
  constexpr std::array<double, 9> unit = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  TRA12U(ie1, ie2, unit.data(), e1.data(), e2.data(), w.data(), v.data());
  // Element frame: the congruence with T^T undoes that with T.
  const double* t = trot + i64{iel - 1} * 9;
  std::array<double, 9> tt{};
  for (int a = 0; a < 3; ++a) {
    for (int b = 0; b < 3; ++b) tt[a + 3 * b] = t[b + 3 * a];
  }
  TRA12U(0, 0, tt.data(), nullptr, nullptr, v.data(), kept);
  return true;
}

// ---- Element-axes forces -----------------------------------------------------------

void Beam63D(const double* hist, double* tfleloc, int lpu, int& ierr) {
  if (hist[0] < 0.0) {
    write_error_in(lpu, "Beam63D");
    ierr = -1;
    return;
  }
  const i32 k = nint(hist[7]);
  std::copy_n(hist + (k - 1), 12, tfleloc);
}

void Spring53D(const double* hist, double* tfleloc, int /*lpu*/, int& /*ierr*/) {
  const i32 k = nint(hist[6]);
  std::copy_n(hist + (k - 1), 12, tfleloc);
}

void Mk_FleLoc(i32* iw, double* rw, int lpu, int& ierr) {
  auto fail = [&] {
    write_error_in(lpu, "Mk_FleLoc");
    ierr = -1;
  };
  constexpr std::array<std::string_view, 9> names = {
      "MSTRU", "MELTYP", "MELMOD", "MELPAS", "MELACT", "TFLELOC", "MPEVEC", "MPELHI", "ELHIST"};
  std::array<i32, 9> p{};
  for (std::size_t k = 0; k < names.size(); ++k) {
    i32 st = 0;
    p[k] = ARGTIP(iw, names[k], lpu, st);
    if (st != 0 || p[k] < 1) return fail();
  }
  const i32* mstru = iw + (p[0] - 1);
  const i32* meltyp = iw + (p[1] - 1);
  const i32* melmod = iw + (p[2] - 1);
  const i32* melpas = iw + (p[3] - 1);
  const i32* melact = iw + (p[4] - 1);
  double* tfleloc = rw + (p[5] - 1);
  const i32* mpevec = iw + (p[6] - 1);
  const i32* mpelhi = iw + (p[7] - 1);
  const double* elhist = rw + (p[8] - 1);
  int st = 0;
  const int nel = GTSTRU(mstru, "NEL", lpu, st);
  const int nkmm = GTSTRU(mstru, "NKMM", lpu, st);
  if (st != 0) return fail();
  i32 cst = 0;
  arcopy_2(iw, "TFLE", "TFLELOC", lpu, cst);
  if (cst != 0) return fail();
  if (nkmm == 0) return;
  for (int e = 1; e <= nel; ++e) {
    if (melmod[e - 1] == 0 || melpas[e - 1] == 1 || melact[e - 1] != 0) continue;
    const double* hist = elhist + (mpelhi[e - 1] - 1);
    double* target = tfleloc + (mpevec[e - 1] - 1);
    if (meltyp[e - 1] == kElemBeam && melmod[e - 1] == 6) {
      int bst = 0;
      Beam63D(hist, target, lpu, bst);
      if (bst != 0) return fail();
    } else if (meltyp[e - 1] == kElemBearing2) {
      int bst = 0;
      Spring53D(hist, target, lpu, bst);
      if (bst != 0) return fail();
    }
  }
}

}  // namespace zanto
