// Element surface and pressure loads turned into nodal loads: the driver
// X_Load and the surface-load routine Surlo2Nlo.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "base/error_reporter.h"
#include "base/views.h"
#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "elements/element_drivers.h"
#include "elements/element_types.h"
#include "formats/qaf/load_record_writers.h"
#include "loads/element_pressure_loads.h"
#include "model/element_areas.h"
#include "model/element_geometry.h"
#include "model/plane_axes.h"
#include "numerics/dense_inversion.h"
#include "platform/process.h"
#include "platform/units.h"

namespace zanto {

namespace {

// iPrsSW value that puts pressure on the closed ends of tubular beams.
constexpr int kBeamPressure = -22;
// Unit of the pressure load file that iWriPrss asks for.
constexpr int kPressureLoadUnit = 39;

// The last load case in which a beam carries a pressure, found by mode "I"
// and written to the pressure load file by modes "C" and "N".
int g_last_pressure_case = 0;

// The arrays and parameters of X_Load, looked up on every call.
struct LoadArrays {
  std::int32_t* mstru = nullptr;
  std::int32_t *melmod = nullptr, *meltyp = nullptr, *mnpc = nullptr, *mpmnpc = nullptr;
  std::int32_t *mlotyp = nullptr, *melecc = nullptr, *melgeo = nullptr, *nboun = nullptr;
  std::int32_t *mexloa = nullptr, *mnpex = nullptr;
  double *cloadi = nullptr, *dloadi = nullptr, *pressi = nullptr, *presst = nullptr;
  double *prelfo = nullptr, *tcoord = nullptr, *ecc = nullptr, *tcrgeo = nullptr;
  double* trot = nullptr;
  int nel = 0, nxelem = 0, nnp = 0, mxldcs = 0, nconsloa = 0, mxprelfo = 0;
  int iprssw = 0, mxgepr = 0, iwriprss = 0;
  double drmin = 0.0;
};

void look_up(std::int32_t* iw, double* rw, int lpu, LoadArrays& a, int& st) {
  auto ia = [&](std::string_view name) { return int_array_at(iw, name, lpu, st); };
  auto ra = [&](std::string_view name) { return real_array_at(iw, rw, name, lpu, st); };
  a.mstru = ia("MSTRU");
  a.melmod = ia("MELMOD");
  a.meltyp = ia("MELTYP");
  a.cloadi = ra("CLOADI");
  a.mnpc = ia("MNPC");
  a.mpmnpc = ia("MPMNPC");
  a.dloadi = ra("DLOADI");
  a.pressi = ra("PRESSI");
  a.presst = ra("PRESST");
  a.prelfo = ra("PRELFO");
  a.mlotyp = ia("MLOTYP");
  a.tcoord = ra("TCOORD");
  a.melecc = ia("MELECC");
  a.ecc = ra("ECC");
  a.melgeo = ia("MELGEO");
  a.tcrgeo = ra("TCRGEO");
  a.trot = ra("TROT");
  a.nboun = ia("NBOUN");
  a.mexloa = ia("MEXLOA");
  a.mnpex = ia("MNPEX");
  if (st != 0) return;
  const std::int32_t* s = a.mstru;
  a.nel = GTSTRU(s, "NEL", lpu, st);
  a.nxelem = GTSTRU(s, "NXELEM", lpu, st);
  a.nnp = GTSTRU(s, "NNP", lpu, st);
  a.mxldcs = GTSTRU(s, "MXLDCS", lpu, st);
  a.nconsloa = GTSTRU(s, "NCONSLOA", lpu, st);
  a.mxprelfo = GTSTRU(s, "MxPrElFo", lpu, st);
  a.iprssw = GTSTRU(s, "iPrsSW", lpu, st);
  a.mxgepr = GTSTRU(s, "MXGEPR", lpu, st);
  a.iwriprss = GTSTRU(s, "iWriPrss", lpu, st);
  a.drmin = GTTSTR(s, "dRMin", lpu, st);
}

// True when the named array holds at least `needed` items.
bool holds(std::int32_t* iw, std::string_view name, long long needed, int lpu, int& st) {
  const std::int32_t len = ARSIZE(iw, name, lpu, st);
  return st == 0 && len >= needed;
}

// The first value of an element's pressure-force record; a model without
// such records (MxPrElFo below 1) has none to read or write.
double* prelfo_first(const LoadArrays& a, int iel) {
  if (a.mxprelfo < 1) return nullptr;
  return a.prelfo + static_cast<std::ptrdiff_t>(iel - 1) * a.mxprelfo;
}

bool is_shell(int type) { return type == kElemShell4 || type == kElemShell3; }

// Mode "I": the element loads of every load case; shell loads become nodal
// loads or element pressures, beam pressures are flagged.
void initial_loads(std::int32_t* iw, const LoadArrays& a, bool beam_pressure, int lpu, int& st) {
  const long long nel = a.nel, nnp = a.nnp, ncase = a.mxldcs;
  // The loop addresses every case of these arrays: refuse arrays booked for
  // fewer cases or elements than the counts say.
  if (!holds(iw, "MLOTYP", nel * ncase, lpu, st) ||
      !holds(iw, "CLOADI", 6 * nnp * (ncase + 1), lpu, st) ||
      !holds(iw, "DLOADI", 6 * nel * (ncase + 1), lpu, st) ||
      !holds(iw, "PRESSI", nel * (ncase + 1), lpu, st) ||
      !holds(iw, "PRELFO", static_cast<long long>(std::max(a.mxprelfo, 0)) * nel, lpu, st)) {
    if (st == 0) st = -1;
    return;
  }
  auto melmod = v1(a.melmod);
  auto meltyp = v1(a.meltyp);
  int count = 0;
  for (int c = 1; c <= a.mxldcs; ++c) {
    double* cload = a.cloadi + 6 * nnp * c;
    double* dload = a.dloadi + 6 * nel * c;
    double* press = a.pressi + nel * c;
    std::int32_t* lotyp = a.mlotyp + nel * (c - 1);
    for (int i = 1; i <= a.nel; ++i) {
      if (melmod(i) == 0 || !is_shell(meltyp(i))) continue;
      double* el = dload + 6 * (i - 1);
      switch (lotyp[i - 1]) {
        case 0:
          Surlo2Nlo(i, 0, cload, dload, a.mnpc, a.mpmnpc, a.melecc, a.tcoord, a.ecc, press,
                    a.presst, lpu, st);
          break;
        case 1:
          press[i - 1] = el[0];
          std::fill_n(el, 6, 0.0);
          ++count;
          if (double* p = prelfo_first(a, i)) *p = 1.0;
          break;
        case 2:
          press[i - 1] = el[0];
          std::fill_n(el, 6, 0.0);
          count = 0;
          Surlo2Nlo(i, 2, cload, dload, a.mnpc, a.mpmnpc, a.melecc, a.tcoord, a.ecc, press,
                    a.presst, lpu, st);
          break;
        default:
          break;
      }
      if (st != 0) return;
    }
    if (!beam_pressure) continue;
    for (int i = 1; i <= a.nel; ++i) {
      if (meltyp(i) != kElemBeam) continue;
      int flag = 0;
      if (std::fabs(press[i - 1]) > 1.0e-20) {
        flag = 1;
        ++count;
        g_last_pressure_case = c;
      }
      lotyp[i - 1] = flag;
      if (double* p = prelfo_first(a, i); p != nullptr && *p < 1.0e-20) *p = flag;
    }
  }
  PTSTRU(a.mstru, "NCONSLOA", count, lpu, st);
}

// Modes "C", "N" (update false) and "U" (update true): the follower
// pressure of the elements that carry one.
void follower_pressure(const LoadArrays& a, bool beam_pressure, bool update, std::string_view mode,
                       int lpu, int& st) {
  auto melmod = v1(a.melmod);
  auto meltyp = v1(a.meltyp);
  for (int i = 1; i <= a.nel; ++i) {
    if (melmod(i) == 0 && !beam_pressure) continue;
    const double* p = prelfo_first(a, i);
    if (p == nullptr || nint(*p) != 1) continue;
    const int type = meltyp(i);
    if (is_shell(type)) {
      if (update) {
        LOA_0126(i, 1, a.cloadi, a.mnpc, a.mpmnpc, a.melecc, a.tcoord, a.ecc, a.prelfo, a.pressi,
                 a.presst, a.drmin, a.mxprelfo, lpu, st);
      } else {
        LOA_0125(i, 1, a.cloadi, a.mnpc, a.mpmnpc, a.melecc, a.tcoord, a.ecc, a.prelfo, a.pressi,
                 a.presst, mode, a.mxprelfo, lpu, st);
      }
    } else if (type == kElemBeam && beam_pressure) {
      if (update) {
        LOA_0130(i, 1, a.cloadi, a.mnpc, a.mpmnpc, a.prelfo, a.melgeo, a.tcrgeo, a.mxgepr, a.trot,
                 a.nboun, a.pressi, a.presst, a.drmin, a.mxprelfo, lpu, st);
      } else {
        LOA_0129(i, 1, a.cloadi, a.mnpc, a.mpmnpc, a.prelfo, a.melgeo, a.tcrgeo, a.mxgepr, a.trot,
                 a.nboun, a.pressi, a.presst, mode, a.mxprelfo, lpu, st);
      }
    }
    if (st != 0) return;
  }
}

// Writes the nodal loads of the step (block 0 of CLOADI, where the pressure
// forces went) as a load file under the number of the remembered load case.
void write_pressure_loads(std::int32_t* iw, double* rw, int nnp, int lpu, int& st) {
  std::int32_t scratch = 0;
  ARBOOK(iw, "MSCRA", scratch, nnp, "SKIP", "IN", lpu, st);
  if (st != 0) return;
  // Booking may move arrays: take the positions afresh.
  const std::int32_t mnpex = ARGTIP(iw, "MNPEX", lpu, st);
  const std::int32_t mexloa = ARGTIP(iw, "MEXLOA", lpu, st);
  const std::int32_t cloadi = ARGTIP(iw, "CLOADI", lpu, st);
  scratch = ARGTIP(iw, "MSCRA", lpu, st);
  if (st != 0) return;
  const int c = g_last_pressure_case >= 1 ? g_last_pressure_case : 1;
  UWRNLO(nnp, 1, iw + (mnpex - 1), iw + (mexloa - 1) + (c - 1), rw + (cloadi - 1),
         iw + (scratch - 1), kPressureLoadUnit, st);
  int freed = 0;
  ARFREE(iw, "MSCRA", "NOCLEAN", lpu, freed);
  if (st == 0) st = freed;
}

}  // namespace

void X_Load(std::int32_t* iw, double* rw, std::string_view mode, int lpu, int& ierr) {
  int st = 0;
  LoadArrays a;
  look_up(iw, rw, lpu, a, st);
  if (st == 0 && (a.nxelem >= 1 || a.iprssw == kBeamPressure)) {
    const bool beam_pressure = a.iprssw == kBeamPressure;
    const char m = mode.empty() ? ' ' : mode.front();
    if (m == 'I') {
      g_last_pressure_case = 0;
      initial_loads(iw, a, beam_pressure, lpu, st);
    } else if ((m == 'C' || m == 'N') && a.nconsloa != 0) {
      follower_pressure(a, beam_pressure, false, mode, lpu, st);
      if (st == 0 && a.iwriprss == 1) {
        write_pressure_loads(iw, rw, a.nnp, lpu, st);
        if (st == 0) {
          // The pressure load file is what the run was asked for.
          unit_close(kPressureLoadUnit);
          stop_run(0);
        }
      }
    } else if (m == 'U' && a.nconsloa != 0) {
      follower_pressure(a, beam_pressure, true, mode, lpu, st);
    }
  }
  if (st != 0) {
    write_error_in(lpu, "X_Load", {.gap = 2});
    ierr = -1;
  }
}

void Surlo2Nlo(int iel, int kind, double* cload, double* dload, const std::int32_t* mnpc,
               const std::int32_t* mpmnpc, const std::int32_t* melecc, const double* tcoord,
               const double* ecc, double* pressi, const double* /*presst*/, int lpu, int& ierr) {
  auto fail = [&] {
    write_error_in(lpu, "Surlo2Nlo");
    ierr -= 1;
  };
  if (iel < 1) return fail();
  // A six-node triangle carries its translations, and so its load, at its
  // three corners (its midside nodes carry rotations only).
  const int count = NENTRY(iel, mpmnpc);
  const int n = count == 6 ? 3 : count;
  if (n != 3 && n != 4) return fail();
  double x[18] = {};
  int st = 0;
  COOELM(iel, x, mnpc, mpmnpc, melecc, tcoord, ecc, 9, count, lpu, st);
  if (st != 0) return fail();

  double load[3] = {0.0, 0.0, 0.0};
  double* el = dload + 6 * (iel - 1);
  if (kind == 0) {
    // A global force per unit area.
    std::copy_n(el, 3, load);
    if (std::fabs(load[0]) + std::fabs(load[1]) + std::fabs(load[2]) <= 1.0e-10) return;
  } else if (kind == 1) {
    return fail();
  } else if (kind == 2) {
    // A pressure along the normal of the plane of corners 1, 2, 3.
    const double p = pressi[iel - 1];
    if (std::fabs(p) <= 1.0e-10) return;
    double t[9], q[9], work[3];
    TRITRA(x, t, q, lpu, st);
    if (st != 0) return fail();
    load[2] = p;
    VECTRA(t, load, work, 3, 3, 1, 2, lpu, st);
    if (st != 0) return fail();
    pressi[iel - 1] = 0.0;
  } else {
    return;
  }

  const double area = n == 4 ? QUADAR(&x[0], &x[3], &x[6], &x[9]) : TRIAAR(&x[0], &x[3], &x[6]);
  auto mp = v1(mpmnpc);
  auto nodes = v1(mnpc);
  for (int k = 1; k <= n; ++k) {
    const int node = nodes(mp(iel) + k - 1);
    for (int j = 0; j < 3; ++j) cload[6 * (node - 1) + j] += area * load[j] / n;
  }
  if (kind == 0) std::fill_n(el, 6, 0.0);
}

}  // namespace zanto
