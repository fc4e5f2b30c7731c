// Energy bookkeeping of a converged step: the running energy sums of the
// run, the beams' deformation increments and one element's work increment.
#include "analysis/nonlinear/energy_bookkeeping.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <vector>

#include "analysis/dynamics/dynamic_work_arrays.h"
#include "analysis/dynamics/time_integration.h"
#include "base/error_reporter.h"
#include "base/process_records.h"
#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "elements/beam/classic/beam_column_stiffness.h"
#include "elements/beam/classic/condensation.h"
#include "elements/element_types.h"
#include "linalg/solver_interface.h"
#include "numerics/dense_primitives.h"

namespace zanto {

namespace {

// The running sums, in the order they are stored.
constexpr std::array<std::string_view, 9> kSums = {"W",  "Wp",   "We", "Wk", "Wi",
                                                   "Wpb", "Wext", "Wd", "Wn"};
enum Sum { kW, kWp, kWe, kWk, kWi, kWpb, kWext, kWd, kWn };

// The state of the balance of a dynamic run: the load R and the damping
// forces at the end of the last step (NEQ each) after a work vector of NEQ,
// then the number of equations they were kept for (0: none kept yet); then
// the fixed-end forces of the beams' line loads (12 an element); then the
// inertia state (see BalanceState).
constexpr std::string_view kBalanceState = "ENERGYST";

// The words of the balance state after the line loads: the inertia force
// of the time integration at the last step's end (NEQ), the velocities the
// step starts with (NEQ, taken at its start), their kinetic energy with the
// mass matrix of the last step, the kinetic energy of velocities given at
// the step's start (work of the step), and 1 while the start velocities
// are those of the step under way.
struct BalanceState {
  std::int32_t neq = 0, nel = 0;
  std::int32_t lines() const { return 3 * neq + 1; }
  std::int32_t inertia() const { return lines() + 12 * nel; }
  std::int32_t start_velocity() const { return inertia() + neq; }
  std::int32_t start_kinetic() const { return start_velocity() + neq; }
  std::int32_t given_work() const { return start_kinetic() + 1; }
  std::int32_t start_taken() const { return start_kinetic() + 2; }
  std::int32_t words() const { return start_kinetic() + 3; }
};

// The balance state, booked with zeros when it is missing or too small for
// the model (kept by an earlier version of the program); fresh tells that
// it was booked now. Null on failure.
double* balance_state(std::int32_t* iwa, double* rwa, const BalanceState& b, bool& fresh,
                      int lpu) {
  fresh = false;
  double* state = optional_real_array(iwa, rwa, kBalanceState);
  std::int32_t zst = 0;
  if (state != nullptr && ARSIZE(iwa, kBalanceState, 0, zst) < b.words()) {
    std::int32_t rst = 0;
    ARFREE(iwa, kBalanceState, "CLEAN", lpu, rst);
    if (rst != 0) return nullptr;
    state = nullptr;
  }
  if (state == nullptr) {
    std::int32_t pos = 0, st = 0;
    ARBOOK(iwa, kBalanceState, pos, b.words(), "SCRA", "RE", lpu, st);
    state = st == 0 ? optional_real_array(iwa, rwa, kBalanceState) : nullptr;
    if (state == nullptr) return nullptr;
    std::fill_n(state, b.words(), 0.0);
    fresh = true;
  }
  return state;
}

// y := SMASS x (NEQ values). False on failure.
bool mass_product(std::int32_t* iwa, double* rwa, int isolvr, int neq, const double* x,
                  std::vector<double>& y, int lpu) {
  std::int32_t st = 0;
  const double* smass = real_array_at(iwa, rwa, "SMASS", lpu, st);
  std::int32_t* msol = int_array_at(iwa, "MSOL", lpu, st);
  y.assign(static_cast<std::size_t>(std::max(neq, 1)), 0.0);
  if (st != 0 || smass == nullptr || x == nullptr) return false;
  if (neq < 1) return true;
  std::vector<double> w(y.size(), 0.0);
  MPRMLT(isolvr, smass, x, y.data(), w.data(), msol, neq, 1, 1, 1, lpu, st);
  return st == 0;
}
// End-release codes below this value in the element record mean none.
constexpr double kReleaseRecord = sp(0.001);
// The hinge configurations (MMFAIL, in magnitude) of a beam with a midspan
// node.
constexpr int kMidspanFirst = 4;
constexpr int kMidspanLast = 8;

// The damping forces C v of the velocities DYNV into fd (NEQ): the Rayleigh
// damping ALFA1 M + ALFA2 KT (the tangent of the last assembly) and the
// dampers of the damping mode, as the time integration takes them. ok
// false on failure.
void damping_forces(std::int32_t* iwa, double* rwa, int isolvr, int isysdamp, int neq,
                    std::vector<double>& fd, int lpu, bool& ok) {
  std::int32_t st = 0;
  const double* v = real_array_at(iwa, rwa, "DYNV", lpu, st);
  std::int32_t* msol = int_array_at(iwa, "MSOL", lpu, st);
  fd.assign(static_cast<std::size_t>(neq), 0.0);
  if (st != 0 || v == nullptr) {
    ok = false;
    return;
  }
  std::vector<double> y(fd.size(), 0.0), w(fd.size(), 0.0);
  const StepState& s = stpcom();
  const auto add = [&](std::string_view matrix, double factor) {
    if (factor == 0.0 || !ok) return;
    std::int32_t mst = 0;
    const double* m = real_array_at(iwa, rwa, matrix, lpu, mst);
    if (mst != 0 || m == nullptr) {
      ok = false;
      return;
    }
    MPRMLT(isolvr, m, v, y.data(), w.data(), msol, neq, 1, 1, 1, lpu, mst);
    if (mst != 0) ok = false;
    for (int i = 0; i < neq && ok; ++i) fd[i] += factor * y[i];
  };
  add("SMASS", s.C0ALFA1);
  add("TKBCK", s.C0ALFA2);
  if (isysdamp == 1 || isysdamp == 4) add("C0DAMP", 1.0);
  if (isysdamp == 2 && ok) {
    // The damper forces of the damper elements, gathered into the work
    // vector of the state.
    double* work = real_array_at(iwa, rwa, kBalanceState, lpu, st);
    if (st != 0 || work == nullptr) {
      ok = false;
      return;
    }
    std::fill_n(work, neq, 0.0);
    int fst = 0;
    FORINT(iwa, rwa, kBalanceState, 1.0, -3, fst);
    work = real_array_at(iwa, rwa, kBalanceState, lpu, st);
    if (fst != 0 || st != 0 || work == nullptr) {
      ok = false;
      return;
    }
    for (int i = 0; i < neq; ++i) fd[i] += work[i];
  }
}

// Kinetic energy 1/2 v.M v of the velocities DYNV with the mass matrix
// SMASS. ok false on failure.
double step_kinetic_energy(std::int32_t* iwa, double* rwa, int isolvr, int neq, int lpu,
                           bool& ok) {
  std::int32_t st = 0;
  const double* v = real_array_at(iwa, rwa, "DYNV", lpu, st);
  std::vector<double> mv;
  ok = st == 0 && v != nullptr && mass_product(iwa, rwa, isolvr, neq, v, mv, lpu);
  return ok && neq > 0 ? 0.5 * DOTSTR(v, mv.data(), 1, 1, neq) : 0.0;
}

// The fixed-end forces f0 (element axes) of the total line load dloadt of
// a beam, as its end forces take them: the end forces of a loaded beam are
// its stiffness forces less f0, which the load vector carries.
void line_load_fixed_end_forces(const double* relpa, const double* section,
                                const double* material, const double* tfle, const double* dloadt,
                                double* f0, int lpu) {
  std::array<double, 144> k{};
  std::fill_n(f0, 12, 0.0);
  BCSTF1(0, 2, relpa, section, material, tfle, dloadt, k.data(), f0);
  if (relpa[17] > kReleaseRecord) {
    const std::int32_t codes[2] = {static_cast<std::int32_t>(std::lround(relpa[17])),
                                   static_cast<std::int32_t>(std::lround(relpa[18]))};
    int st = 0;
    BCSOLV(codes, k.data(), f0, 2, 12, lpu, st);
  }
}

// One beam's 12 displacement increments u[1..12] turned into deformation
// increments over its length.
void beam_deformation_increments(double* u, double length) {
  const double t = u[4];
  // A beam without length has no chord rotation to take out.
  const double f = length != 0.0 ? u[3] / length : 0.0;
  const double g = length != 0.0 ? u[2] / length : 0.0;
  u[4] = 0.0;
  u[5] += f;
  u[6] -= g;
  u[10] -= t;
  u[11] += f;
  u[12] -= g;
  for (int i = 1; i <= 3; ++i) {
    u[i] = -0.5 * u[6 + i];
    u[6 + i] = 0.5 * u[6 + i];
  }
}

}  // namespace

void ENG000(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  const auto fail = [&] {
    write_error_in(lpu, "ENG000");
    --ierr;
  };
  std::int32_t st = 0;
  arcopy_2(iwa, "DUL", "DULENG", lpu, st);
  if (st != 0) return fail();
  int pst = 0;
  std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, st);
  if (st != 0) return fail();
  const int nel = GTSTRU(mstru, "NEL", lpu, pst);
  const int nnp = GTSTRU(mstru, "NNP", lpu, pst);
  const int neq = GTSTRU(mstru, "NEQ", lpu, pst);
  const int npdof = GTSTRU(mstru, "NPDOF", lpu, pst);
  const int idynsw = GTSTRU(mstru, "IDYNSW", lpu, pst);
  const int isolvr = GTSTRU(mstru, "ISOLVR", lpu, pst);
  const int iwykod = GTSTRU(mstru, "IWYKOD", lpu, pst);
  const int mxelre = GTSTRU(mstru, "MXELRE", lpu, pst);
  const int isysdamp = GTSTRU(mstru, "iSysDamp", lpu, pst);
  std::array<double, kSums.size()> sum{};
  for (std::size_t k = 0; k < kSums.size(); ++k) sum[k] = GTTSTR(mstru, kSums[k], lpu, pst);
  if (pst != 0) return fail();
  if (iwykod > 0) return;

  const std::int32_t mxgepr = GTSTRU(mstru, "MXGEPR", lpu, pst);
  const std::int32_t mxmapr = GTSTRU(mstru, "MXMAPR", lpu, pst);
  if (pst != 0) return fail();

  // The state of the balance first: its booking moves the arrays above it.
  // ENERGYST holds the loads and damping forces at the last step's end (NEQ
  // each, from word NEQ + 1), the count NEQ when they are kept, the
  // fixed-end forces of the beams' line loads at that end (12 per element)
  // and the inertia state of the time integration.
  const bool balance = idynsw >= 1 && neq > 0;
  const BalanceState layout{neq, nel};
  const std::int32_t lines_at = layout.lines();
  bool fresh_lines = false;
  std::vector<double> fd;
  if (neq > 0 && (balance || nel > 0)) {
    if (balance_state(iwa, rwa, layout, fresh_lines, lpu) == nullptr) return fail();
  }
  if (balance) {
    bool ok = true;
    damping_forces(iwa, rwa, isolvr, isysdamp, neq, fd, lpu, ok);
    if (!ok) return fail();
  }

  // Kinetic energy.
  double dwk = 0.0;
  double wk = 0.0;
  if (idynsw >= 1) {
    bool ok = true;
    wk = sum[kWk];
    dwk = step_kinetic_energy(iwa, rwa, isolvr, neq, lpu, ok) - wk;
    if (!ok) return fail();
  }

  const std::int32_t* meltyp = int_array_at(iwa, "MELTYP", lpu, st);
  const std::int32_t* mpevec = int_array_at(iwa, "MPEVEC", lpu, st);
  const double* relpa = real_array_at(iwa, rwa, "RELPA", lpu, st);
  double* duleng = real_array_at(iwa, rwa, "DULENG", lpu, st);
  const double* tfle = real_array_at(iwa, rwa, "TFLE", lpu, st);
  const double* tdfle = real_array_at(iwa, rwa, "TDFLE", lpu, st);
  const double* dupl = real_array_at(iwa, rwa, "DUPL", lpu, st);
  const double* lambac = real_array_at(iwa, rwa, "LAMBAC", lpu, st);
  const double* dui = real_array_at(iwa, rwa, "DUI", lpu, st);
  const double* r = real_array_at(iwa, rwa, "R", lpu, st);
  const double* dr2 = real_array_at(iwa, rwa, "DR2", lpu, st);
  if (st != 0) return fail();

  ENGBM(nel, meltyp, duleng, mxelre, relpa);
  // A beam whose hinge configuration has a midspan node keeps half its
  // length in its element record (its two halves are formed from it): its
  // chord and its line load's fixed-end forces are those of the whole
  // length.
  const std::int32_t* mmfail = optional_int_array(iwa, "MMFAIL");
  const auto halved = [&](int e) {
    const int code = mmfail != nullptr ? std::abs(mmfail[e - 1]) : 0;
    return meltyp[e - 1] == kElemBeam && code >= kMidspanFirst && code <= kMidspanLast;
  };
  const double* dul = real_array_at(iwa, rwa, "DUL", lpu, st);
  if (st != 0) return fail();
  for (int e = 1; e <= nel; ++e) {
    if (!halved(e)) continue;
    double* u = duleng + static_cast<std::ptrdiff_t>(e - 1) * 12;
    std::copy_n(dul + static_cast<std::ptrdiff_t>(e - 1) * 12, 12, u);
    beam_deformation_increments(u - 1, 2.0 * relpa[static_cast<std::ptrdiff_t>(e - 1) * mxelre]);
  }
  // The work of the beams' line loads: the load vector holds their
  // equivalent end forces f0, their end forces carry them less f0, so the
  // forces that do the elastic work on the deformations are the end forces
  // plus f0 (the mean of f0 at the step's two ends, the trapezoidal rule of
  // the external work), on the deformations of the step. A run that starts without the state kept (a
  // restart) takes f0 as it stands at both ends.
  double dwq = 0.0;
  if (neq > 0 && nel > 0) {
    const std::int32_t* melgeo = int_array_at(iwa, "MELGEO", lpu, st);
    const std::int32_t* melmat = int_array_at(iwa, "MELMAT", lpu, st);
    const double* tgepa = real_array_at(iwa, rwa, "TGEPA", lpu, st);
    const double* tmapa = real_array_at(iwa, rwa, "TMAPA", lpu, st);
    const double* dloadt = real_array_at(iwa, rwa, "DLOADT", lpu, st);
    double* state = real_array_at(iwa, rwa, kBalanceState, lpu, st);
    if (st != 0 || state == nullptr) return fail();
    double* kept = state + lines_at;
    const bool untouched = sum[kWext] == 0.0 && sum[kWi] == 0.0 && sum[kWk] == 0.0;
    for (int e = 1; e <= nel; ++e) {
      if (meltyp[e - 1] != kElemBeam || mpevec[e] - mpevec[e - 1] != 12) continue;
      const double* q = dloadt + 6 * static_cast<std::ptrdiff_t>(e - 1);
      double* before = kept + 12 * static_cast<std::ptrdiff_t>(e - 1);
      const bool loaded = std::any_of(q, q + 6, [](double v) { return v != 0.0; });
      const bool had = std::any_of(before, before + 12, [](double v) { return v != 0.0; });
      if (!loaded && !had) continue;
      std::array<double, 12> f0{};
      if (loaded) {
        const double* rel = relpa + static_cast<std::ptrdiff_t>(e - 1) * mxelre;
        std::vector<double> whole;
        if (halved(e)) {
          whole.assign(rel, rel + mxelre);
          whole[0] *= 2.0;
          rel = whole.data();
        }
        const double* sec = tgepa + static_cast<std::ptrdiff_t>(melgeo[e - 1] - 1) * mxgepr;
        const double* mat = tmapa + static_cast<std::ptrdiff_t>(melmat[e - 1] - 1) * mxmapr;
        line_load_fixed_end_forces(rel, sec, mat, tfle + (mpevec[e - 1] - 1), q, f0.data(), lpu);
      }
      if (fresh_lines && !untouched) std::copy(f0.begin(), f0.end(), before);
      const double* d = duleng + static_cast<std::ptrdiff_t>(e - 1) * 12;
      for (int k = 0; k < 12; ++k) {
        dwq += 0.5 * (f0[static_cast<std::size_t>(k)] + before[k]) * d[k];
        before[k] = f0[static_cast<std::size_t>(k)];
      }
    }
  }

  double dwi = 0.0;
  double beam_plastic = 0.0;
  double dwn = 0.0;
  for (int e = 1; e <= nel; ++e) {
    dwi += ENGEL(e, mpevec, tfle, duleng, tdfle);
    if (meltyp[e - 1] == kElemBeam) {
      for (int k = 0; k < 3; ++k) beam_plastic += lambac[3 * (e - 1) + k];
    } else {
      // Plastic unloading of other elements gives no work back.
      dwn += std::max(0.0, ENGEL(e, mpevec, tfle, dupl, tdfle));
    }
  }
  dwi += dwq;
  const double dwp = (beam_plastic - sum[kWpb]) + dwn;
  const double dwe = dwi - dwp;

  double dwext = 0.0;
  double dwd = 0.0;
  double dwnum = 0.0;
  // The kinetic energy bodies attached at the step's start brought.
  mstru = int_array_at(iwa, "MSTRU", lpu, st);
  if (st != 0) return fail();
  const double brought = idynsw >= 1 ? GTTSTR(mstru, "dWimpact", lpu, pst) : 0.0;
  if (pst != 0) return fail();
  if (balance) {
    // External work by the trapezoidal rule over the step: the mean of the
    // total loads at its two ends on the displacement increment; the
    // damping work likewise from the damping forces. A run whose state is
    // not kept (its first step, or a restart) starts from no load and no
    // damping force when it has done no work yet, else from the forces at
    // the step's end.
    double* state = real_array_at(iwa, rwa, kBalanceState, lpu, st);
    if (st != 0 || state == nullptr) return fail();
    double* r0 = state + neq;
    double* f0 = state + 2 * neq;
    double& kept = state[3 * neq];
    const bool fresh = std::lround(kept) != neq;
    const bool untouched = sum[kWext] == 0.0 && sum[kWi] == 0.0 && sum[kWk] == 0.0;
    for (int i = 0; i < neq; ++i) {
      const double ra = fresh ? (untouched ? 0.0 : r[i]) : r0[i];
      const double fa = fresh ? (untouched ? 0.0 : fd[i]) : f0[i];
      dwext += 0.5 * (ra + r[i]) * dui[i];
      dwd += 0.5 * (fa + fd[i]) * dui[i];
      r0[i] = r[i];
      f0[i] = fd[i];
    }
    kept = neq;
    // The run's first step: the kinetic energy of the velocities it starts
    // with was given to the structure before any load did work.
    if (fresh && untouched) dwext += dynamic_run_state().initial_kinetic_energy;

    // The time integration's own energy. The equation of motion of the
    // HHT-alpha scheme (Hilber, Hughes and Taylor 1977) at the end of the
    // step, M a1 + (1 + alpha) g1 - alpha g0 = (1 + alpha) F1 - alpha F0
    // with g the internal and damping forces, makes the inertia force of
    // the scheme r = F - g follow (1 + alpha) r1 - alpha r0 = M a1, and the
    // mean of F - g at the step's ends on its displacement increment, the
    // work the loads leave over from the internal and damping work, is the
    // mean of r0 and r1 on it. What of it does not become kinetic energy is
    // the scheme's numerical dissipation: nothing for the trapezoidal rule
    // (alpha 0, beta 1/4, gamma 1/2) and a constant mass matrix; the
    // dissipation of its high frequencies for alpha < 0 (Hughes 1987, The
    // Finite Element Method, sec. 9.3). A mass matrix that changes (the
    // added mass and the water inside of members passing through the
    // surface) changes the kinetic energy of the velocities the step
    // starts with: that change, the kinetic energy of the mass taken up or
    // given off at the structure's velocity, is work done on it, as that of
    // bodies attached by an impact.
    std::vector<double> ma1, mv1, mv0;
    const double* a1 = real_array_at(iwa, rwa, "DYNA", lpu, st);
    const double* v1 = real_array_at(iwa, rwa, "DYNV", lpu, st);
    if (st != 0 || !mass_product(iwa, rwa, isolvr, neq, a1, ma1, lpu) ||
        !mass_product(iwa, rwa, isolvr, neq, v1, mv1, lpu)) {
      return fail();
    }
    state = real_array_at(iwa, rwa, kBalanceState, lpu, st);
    if (st != 0 || state == nullptr) return fail();
    double* rk = state + layout.inertia();
    const double* vs = state + layout.start_velocity();
    const bool started = std::lround(state[layout.start_taken()]) == 1;
    if (started && !mass_product(iwa, rwa, isolvr, neq, vs, mv0, lpu)) return fail();
    state = real_array_at(iwa, rwa, kBalanceState, lpu, st);
    dui = real_array_at(iwa, rwa, "DUI", lpu, st);
    a1 = real_array_at(iwa, rwa, "DYNA", lpu, st);
    v1 = real_array_at(iwa, rwa, "DYNV", lpu, st);
    if (st != 0 || state == nullptr) return fail();
    rk = state + layout.inertia();
    vs = state + layout.start_velocity();
    const double alpha = stpcom().ALPHA;
    const double ke1 = 0.5 * DOTSTR(v1, mv1.data(), 1, 1, neq);
    // The kinetic energy of the start velocities with the mass matrix of
    // the step (without a start kept: the energy the run starts with, or
    // that of the last step).
    double ke0 = fresh && untouched ? dynamic_run_state().initial_kinetic_energy + brought : wk;
    if (started) {
      ke0 = 0.5 * DOTSTR(vs, mv0.data(), 1, 1, neq);
      if (!fresh) dwext += ke0 - state[layout.start_kinetic()];
    }
    double wi = 0.0;
    for (int i = 0; i < neq; ++i) {
      // A run without the state kept starts from rest in equilibrium (its
      // first step) or from the inertia force of the step (a restart).
      const double r0 = fresh ? (untouched ? 0.0 : ma1[i]) : rk[i];
      const double r1 = (ma1[i] + alpha * r0) / (1.0 + alpha);
      wi += 0.5 * (r0 + r1) * dui[i];
      rk[i] = r1;
    }
    dwnum = wi - (ke1 - ke0);
    // Velocities given at the step's start: their kinetic energy is work.
    dwext += state[layout.given_work()];
    state[layout.given_work()] = 0.0;
    state[layout.start_taken()] = 0.0;
  } else if (neq > 0) {
    dwext = DOTSTR(dui, r, 1, 1, neq) - 0.5 * DOTSTR(dui, dr2, 1, 1, neq);
  }
  if (npdof > 0) {
    const std::int32_t* mpdofs = int_array_at(iwa, "MPDOFS", lpu, st);
    const double* du = real_array_at(iwa, rwa, "DU", lpu, st);
    const double* reac = real_array_at(iwa, rwa, "REAC", lpu, st);
    if (st != 0) return fail();
    double* preac = real_array_at(iwa, rwa, "PREAC", lpu, st);
    if (st != 0) return fail();
    for (int k = 0; k < npdof; ++k) {
      const int j = mpdofs[k] - 1;
      // A position outside the nodal vectors is a broken model, not work.
      if (j < 0 || j >= 6 * nnp) return fail();
      dwext += du[j] * 0.5 * (reac[j] + preac[j]);
    }
    arcopy_2(iwa, "REAC", "PREAC", lpu, st);
    if (st != 0) return fail();
  }

  mstru = int_array_at(iwa, "MSTRU", lpu, st);
  if (st != 0) return fail();
  // The kinetic energy impacting bodies brought at their attachment (and
  // took away at their detachment) in this step counts as work done on the
  // structure.
  if (idynsw >= 1) {
    dwext += GTTSTR(mstru, "dWimpact", lpu, pst);
    PTTSTR(mstru, "dWimpact", 0.0, lpu, pst);
    if (pst != 0) return fail();
  }
  sum[kW] += dwe + dwp + dwk + dwd + dwnum;
  sum[kWd] += dwd;
  sum[kWn] += dwnum;
  sum[kWe] += dwe;
  sum[kWi] += dwi;
  sum[kWk] = wk + dwk;
  sum[kWext] += dwext;
  sum[kWp] = std::max(sum[kWp] + dwp, beam_plastic);
  sum[kWpb] = beam_plastic;
  for (std::size_t k = 0; k < kSums.size(); ++k) PTTSTR(mstru, kSums[k], sum[k], lpu, pst);
  if (pst != 0) return fail();
}

void ENGSTA(std::int32_t* iwa, double* rwa, double given, int lpu, int& ierr) {
  const int neq = sizcom().NEQ;
  const BalanceState layout{neq, sizcom().NEL};
  double* state = optional_real_array(iwa, rwa, kBalanceState);
  std::int32_t zst = 0;
  if (neq < 1 || state == nullptr || ARSIZE(iwa, kBalanceState, 0, zst) < layout.words()) return;
  std::int32_t st = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, st);
  int pst = 0;
  const int isolvr = st == 0 ? GTSTRU(mstru, "ISOLVR", lpu, pst) : 0;
  const double* v = real_array_at(iwa, rwa, "DYNV", lpu, st);
  std::vector<double> mv;
  if (st != 0 || pst != 0 || v == nullptr || !mass_product(iwa, rwa, isolvr, neq, v, mv, lpu)) {
    write_error_in(lpu, "ENGSTA");
    --ierr;
    return;
  }
  std::copy_n(v, neq, state + layout.start_velocity());
  state[layout.start_kinetic()] = 0.5 * DOTSTR(v, mv.data(), 1, 1, neq);
  state[layout.given_work()] += given;
  state[layout.start_taken()] = 1.0;
}

void ENGBM(int nel, const std::int32_t* meltyp, double* duleng, int mxelre, const double* relpa) {
  for (int e = 1; e <= nel; ++e) {
    if (meltyp[e - 1] != kElemBeam) continue;
    double* u = duleng + static_cast<std::ptrdiff_t>(e - 1) * 12 - 1;  // u[1..12]
    beam_deformation_increments(u, relpa[static_cast<std::ptrdiff_t>(e - 1) * mxelre]);
  }
}

double ENGEL(int iel, const std::int32_t* mpevec, const double* total, const double* disp,
             const double* increment) {
  const int seg = mpevec[iel - 1] - 1;
  const int n = mpevec[iel] - mpevec[iel - 1];
  const double* d = disp + static_cast<std::ptrdiff_t>(iel - 1) * 12;
  double w = 0.0;
  if (n <= 12) {
    for (int k = 0; k < n; ++k) w += (total[seg + k] - 0.5 * increment[seg + k]) * d[k];
  } else if (n == 24) {
    static constexpr std::array<int, 8> kEntries = {1, 2, 7, 8, 13, 14, 19, 20};
    for (std::size_t k = 0; k < kEntries.size(); ++k) {
      const int at = seg + kEntries[k] - 1;
      w += (total[at] - 0.5 * increment[at]) * d[k];
    }
  }
  return w;
}

}  // namespace zanto
