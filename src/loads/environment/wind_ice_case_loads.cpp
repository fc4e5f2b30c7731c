// The wind and ice loads of one load case at one instant, returned as
// increments against the totals returned the time before (kept in WILOTO
// and TICELOTO), with the base-shear statistics, the per-blade load sums
// and the blade-tip clearance of a wind-turbine rotor.
#include "loads/environment/wind_ice_case_loads.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "base/error_reporter.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "data/pointer_lists.h"
#include "data/work_array_lookups.h"
#include "linalg/element_assembly.h"
#include "loads/environment/generated_load_files.h"
#include "loads/hydro/element_load_steps.h"
#include "loads/hydro/wave_case_loads.h"
#include "loads/ice/ice_floe_loads.h"
#include "loads/wind/blade_angles.h"
#include "loads/wind/dynamic_stall.h"
#include "loads/wind/rotor_induction.h"
#include "loads/wind/wind_field_loads.h"
#include "loads/wind/wind_section_loads.h"
#include "loads/wind/wind_turbine_inflow.h"
#include "model/element_geometry.h"
#include "model/passive_load_transfer.h"
#include "numerics/time_history_functions.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kCaseEccWords = 9;
constexpr int kCaseMaxNodes = 9;
constexpr double kCaseIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
const double kCaseStill[12] = {};

void case_line(int lpu, std::string_view text) {
  if (lpu > 0) unit_write_line(lpu, text);
}

// The per-blade names: "Bl" + the blade digit ("*" above 9) + the suffix.
std::string blade_name(int b, std::string_view suffix) {
  std::string s = "Bl";
  s += b >= 1 && b <= 9 ? static_cast<char>('0' + b) : '*';
  s += suffix;
  return s;
}

// Structural motion of a step: the nodal velocities and accelerations of
// the dynamic run, or none in a static, quasi-static or first evaluation.
// Returns whether the nodes move.
bool case_motion(WorkArrayLookups& a, int iquasi, int idynsw, double tprev, int nnp,
                 double*& velnp, double*& accnp) {
  int q = iquasi;
  if (q == 0) q = idynsw == 1 ? (tprev <= 1e-6 ? 1 : 0) : 1;
  velnp = optional_real_array(a.iw, a.rw, "VELNP");
  accnp = optional_real_array(a.iw, a.rw, "ACCNP");
  if (q != 0 || velnp == nullptr || accnp == nullptr) return false;
  const double* dynv = optional_real_array(a.iw, a.rw, "DYNV");
  const double* dyna = optional_real_array(a.iw, a.rw, "DYNA");
  const std::int32_t* meqn = optional_int_array(a.iw, "MEQN");
  if (dynv == nullptr || dyna == nullptr || meqn == nullptr) return false;
  const double* ttcc = optional_real_array(a.iw, a.rw, "TTCC");
  const std::int32_t* mpmceq = optional_int_array(a.iw, "MPMCEQ");
  const std::int32_t* mmceq = optional_int_array(a.iw, "MMCEQ");
  std::fill_n(velnp, 6 * static_cast<std::ptrdiff_t>(nnp), 0.0);
  std::fill_n(accnp, 6 * static_cast<std::ptrdiff_t>(nnp), 0.0);
  GETEVC(dynv, ttcc, mpmceq, mmceq, meqn, 1.0, 1.0, 6 * nnp, velnp);
  GETEVC(dyna, ttcc, mpmceq, mmceq, meqn, 1.0, 1.0, 6 * nnp, accnp);
  return true;
}

// Passive elements to their nodes, removed nodes to the kept ones: only
// with passive elements.
bool case_nodal_transfer(WorkArrayLookups& a, int nel, int nnp, int ndl2nl, int nskipnod,
                         double* rinc, double* dinc, int lpu) {
  if (ndl2nl <= 0) return true;
  int st = 0;
  const std::int32_t* mdl2nl = optional_int_array(a.iw, "MDL2NL");
  if (mdl2nl != nullptr) {
    NSTLOA(nel, nnp, 1, ndl2nl, optional_int_array(a.iw, "MELECC"), mdl2nl,
           optional_int_array(a.iw, "MELTYP"), optional_int_array(a.iw, "MNPC"),
           optional_int_array(a.iw, "MPMNPC"), optional_real_array(a.iw, a.rw, "TCOORD"),
           optional_real_array(a.iw, a.rw, "ECC"), dinc, rinc, 0, lpu, st);
    if (st != 0) return false;
  }
  if (nskipnod > 0) {
    int nmap = nskipnod;
    std::int32_t* map = optional_int_array(a.iw, "MSN2KN");
    if (map == nullptr) return false;
    LdCon2(1, rinc, optional_real_array(a.iw, a.rw, "TCOORD"), nnp,
           optional_int_array(a.iw, "MNKEEP"), nmap, map, 1, lpu, st);
    if (st != 0) return false;
  }
  // The loads on fixed degrees of freedom stay: the equations leave them
  // out, and the reactions must balance them.
  return true;
}

// The totals store of the kind, booked on the first call.
double* case_totals(WorkArrayLookups& a, std::string_view name, int nel, int nnp) {
  if (double* s = optional_real_array(a.iw, a.rw, name); s != nullptr) return s;
  std::int32_t pos = 0, st = 0;
  ARBOOK(a.iw, name, pos, 6 * nel + 6 * nnp, "SCRA", "RE", a.lpu, st);
  return st == 0 ? optional_real_array(a.iw, a.rw, name) : nullptr;
}

// Base shear, overturning moment and direction stored under three names.
void case_shear_results(WorkArrayLookups& a, const double* S, const double* M,
                        std::string_view shear, std::string_view moment, std::string_view dir) {
  a.put_real(shear, std::hypot(S[0], S[1]));
  a.put_real(moment, std::hypot(M[0], M[1]));
  a.put_real(dir, wave_case_shear_direction(S[0], S[1]));
}

// The model arrays every load case needs, the totals store of its kind
// and the cleared increments.
struct CaseModel {
  double* totals = nullptr;
  const std::int32_t* mnpc = nullptr;
  const std::int32_t* mpmnpc = nullptr;
  const std::int32_t* meltyp = nullptr;
  const std::int32_t* melecc = nullptr;
  const double* tcoord = nullptr;
  const double* ecc = nullptr;
  const double* trot = nullptr;
  int ntrot = 0;
  // The rotation of element e (the identity without one).
  const double* rotation(int e) const {
    return e <= ntrot ? trot + 9 * static_cast<std::ptrdiff_t>(e - 1) : kCaseIdentity;
  }
};
bool case_model(WorkArrayLookups& a, std::string_view totals, int nnp, int nel, double* rinc,
                double* dinc, CaseModel& m) {
  std::fill_n(rinc, 6 * static_cast<std::ptrdiff_t>(nnp), 0.0);
  std::fill_n(dinc, 6 * static_cast<std::ptrdiff_t>(nel), 0.0);
  m.totals = case_totals(a, totals, nel, nnp);
  m.mnpc = optional_int_array(a.iw, "MNPC");
  m.mpmnpc = optional_int_array(a.iw, "MPMNPC");
  m.meltyp = optional_int_array(a.iw, "MELTYP");
  m.melecc = optional_int_array(a.iw, "MELECC");
  m.tcoord = optional_real_array(a.iw, a.rw, "TCOORD");
  m.ecc = optional_real_array(a.iw, a.rw, "ECC");
  m.trot = optional_real_array(a.iw, a.rw, "TROT");
  std::int32_t st = 0;
  m.ntrot = m.trot != nullptr ? ARSIZE(a.iw, "TROT", 0, st) / 9 : 0;
  return a.ok() && m.totals != nullptr && m.mnpc != nullptr && m.mpmnpc != nullptr &&
         m.meltyp != nullptr && m.melecc != nullptr && m.tcoord != nullptr;
}

// The element's end intensities against its stored totals, which they
// replace.
void case_element_increment(int e, const double* force, bool first, double* store, double* dinc) {
  double* stored = store + 6 * static_cast<std::ptrdiff_t>(e - 1);
  double* inc = dinc + 6 * static_cast<std::ptrdiff_t>(e - 1);
  for (int c = 0; c < 6; ++c) {
    inc[c] = first ? force[c] : force[c] - stored[c];
    stored[c] = force[c];
  }
}

// The rotor words the wind loads hand on.
struct RotorWords {
  bool present = false;
  double a[6] = {};  // tower axis: first and second point
  double cd = 0.0, diameter = 0.0, cone = 0.0;
  int shaft_element = 0, hub = 0;
  int induction = 0, stall = 0;
  double shaft[3] = {0.0, 0.0, 0.0};
  WindSectionSwitches sw;
  std::vector<std::int32_t> refs;
};

EnvironmentCaseRecords case_records(std::int32_t* iwa, double* rwa, int i, std::string_view store,
                                    std::string_view cases, std::string_view starts) {
  EnvironmentCaseRecords r;
  const std::int32_t* mp = optional_int_array(iwa, cases);
  const std::int32_t* pos = optional_int_array(iwa, starts);
  r.store = optional_real_array(iwa, rwa, store);
  if (mp == nullptr || pos == nullptr || r.store == nullptr || i < 1) return r;
  std::int32_t st = 0;
  if (ARSIZE(iwa, cases, 0, st) <= i) return r;
  r.n = NENTRY(i, mp);
  r.list = r.n > 0 ? pos + (mp[i - 1] - 1) : nullptr;
  if (r.list == nullptr) r.n = 0;
  return r;
}

}  // namespace

EnvironmentCaseRecords wind_case_records(std::int32_t* iwa, double* rwa, int i) {
  return case_records(iwa, rwa, i, "WILOPR", "MPMPWILO", "MPWILO");
}

EnvironmentCaseRecords ice_case_records(std::int32_t* iwa, double* rwa, int i) {
  return case_records(iwa, rwa, i, "TICELOAD", "MPMPICLO", "MPICELOA");
}

double UL_Twist(int e, int p, const double* ul) {
  return ul[12 * static_cast<std::ptrdiff_t>(e - 1) + 6 * (p - 1) + 3];
}

double Tip_TowerDist(const double* P, const double* A, const double* B, double D) {
  const double top = std::max(A[2], B[2]);
  if (P[2] > top) return -1e6;
  return std::hypot(P[0] - A[0], P[1] - A[1]) - D / 2.0;
}

void Blade_LoadSum(int b, const std::int32_t* mblade, const std::int32_t* mpmblade, int nbladelm,
                   const double* tblade, const std::int32_t* mptblade, const double* tcoord,
                   const std::int32_t* mpmnpc, const std::int32_t* mnpc, double* s6) {
  std::fill_n(s6, 6, 0.0);
  auto node = [&](int e, int i) {
    return tcoord + 3 * static_cast<std::ptrdiff_t>(mnpc[mpmnpc[e - 1] - 2 + i] - 1);
  };
  for (int k = 1; k <= nbladelm; ++k) {
    const std::int32_t* entry = mblade + (mpmblade[k - 1] - 1);
    if (entry[0] != b) continue;
    const int e = entry[1];
    const int root = entry[2] > 0 ? entry[2] : e;
    const double L = DIST2P(node(e, 1), node(e, 2));
    const double h = DIST2P(node(root, 1), node(e, 1)) + L / 2.0;
    const double* rec = tblade + (mptblade[k - 1] - 1);
    const double w10 = rec[9], w11 = rec[10], w2 = rec[1];
    s6[0] += w11 * L;
    s6[1] += w10 * L;
    s6[2] += h * w11 * L;
    s6[3] += h * w10 * L;
    s6[4] += w2 * w11 * L;
    s6[5] += w2 * w10 * L;
  }
}

void Blade_TipClear(int nblade, const std::int32_t* mblade, const std::int32_t* mpmblade,
                    int nbladelm, const double* tblade, const std::int32_t* mptblade,
                    const double* tcoord, const std::int32_t* mpmnpc, const std::int32_t* mnpc,
                    const double* A, const double* B, double diameter, double* R) {
  double least = 1e6;
  for (int i = 1; i <= nblade; ++i) {
    int tip = 0, last = 0;
    double largest = 0.0;
    for (int k = 1; k <= nbladelm; ++k) {
      const std::int32_t* entry = mblade + (mpmblade[k - 1] - 1);
      if (entry[0] != i) continue;
      last = k;
      const double r = tblade[mptblade[k - 1] - 1 + 2];
      if (r > largest) largest = r, tip = k;
    }
    double c = 999.0;
    if (tip > 0) {
      const int e = mblade[mpmblade[tip - 1] - 1 + 1];
      const double* p = tcoord + 3 * static_cast<std::ptrdiff_t>(mnpc[mpmnpc[e - 1]] - 1);
      c = Tip_TowerDist(p, A, B, diameter);
      // The tip above the tower top: the clearance of the blade's last entry.
      if (c < -10000.0) c = tblade[mptblade[last - 1] - 1];
    }
    R[i - 1] = c;
    least = std::min(least, c);
  }
  R[nblade] = least;
}

void Load_Wind(std::int32_t* iwa, double* rwa, double* wilopr, const std::int32_t* list, int n,
               double* rinc, double* dinc, int nnp, int nel, double tprev, double time,
               int idynsw, int lpu, int& ierr) {
  const auto fail = [&](std::string_view detail = {}) {
    case_line(lpu, "*** ERROR IN Load_Wind ***");
    if (!detail.empty()) case_line(lpu, detail);
    ierr -= 1;
  };
  // 1. Cleared increments and sums, the totals and the model arrays.
  double S[2] = {0.0, 0.0}, M[2] = {0.0, 0.0};
  WorkArrayLookups a{iwa, rwa, lpu};
  CaseModel md;
  if (!case_model(a, "WILOTO", nnp, nel, rinc, dinc, md)) return fail();
  double* wiloto = md.totals;
  const std::int32_t* mnpc = md.mnpc;
  const std::int32_t* mpmnpc = md.mpmnpc;
  const std::int32_t* meltyp = md.meltyp;
  const std::int32_t* melecc = md.melecc;
  const double* tcoord = md.tcoord;
  const double* ecc = md.ecc;
  const double* trot = md.trot;
  auto oi = [&](std::string_view name) { return optional_int_array(iwa, name); };
  auto orl = [&](std::string_view name) { return optional_real_array(iwa, rwa, name); };
  const std::int32_t* mnpex = oi("MNPEX");
  const double* ul = orl("UL");
  double* elmcoeff = orl("ELMCOEFF");
  const double* timhst = orl("TIMHST");
  double* wmilldat = orl("WMILLDAT");
  const std::int32_t* mblade = oi("MBLADE");
  const std::int32_t* mpmblade = oi("MPMBLADE");
  const std::int32_t* mptblade = oi("MPTBLADE");
  const std::int32_t* mel2blad = oi("MEL2BLAD");
  double* tblade = orl("TBLADE");
  const int lc_wav = a.get("LC_WAV"), iquasi = a.get("IQUASI"), jwilocou = a.get("jWiLoCou");
  const int ndl2nl = a.get("NDL2NL"), nskipnod = a.get("nSkipNod");
  const int mxcoefpr = a.get("MxCoefPr"), mxthst = a.get("MXTHST");
  const int hist[3] = {a.get("iWinXHst"), a.get("iWinYHst"), a.get("iWinZHst")};
  const int nblade = a.get("nBlade"), nbladelm = a.get("nBladElm"), iwinmax = a.get("iWinMax");
  const int iredepcd = a.get("iReDepCd");
  const double surlev = a.get_real("SurLev"), tdelta = a.get_real("TDELTA");
  double dxwakmax = a.get_real("dXWakMax");
  if (!a.ok()) return fail();
  set_wind_field_units(
      WindFieldUnits{a.get("LTO"), a.get("LWind1"), a.get("LWind2"), a.get("LWind3")});
  const bool coefficients = elmcoeff != nullptr && mxcoefpr >= 1;
  // Without end displacements the twists and pitch angles are zero.
  std::vector<double> no_ul;
  if (ul == nullptr) {
    no_ul.assign(12 * static_cast<std::size_t>(std::max(nel, 1)), 0.0);
    ul = no_ul.data();
  }

  // 2. The first evaluation of the run starts from zero totals.
  const bool first = jwilocou == 0;
  if (first) std::fill_n(wiloto, 6 * static_cast<std::ptrdiff_t>(nel + nnp), 0.0);
  double* element_store = wiloto;
  double* nodal_store = wiloto + 6 * static_cast<std::ptrdiff_t>(nel);

  // 3. The wind record (the last of kind 20 or 21) and the governing type.
  if (n < 1 || list == nullptr || wilopr == nullptr) return fail();
  double* w = nullptr;
  for (int i = 0; i < n; ++i) {
    double* rec = wilopr + (list[i] - 1);
    const int kind = nint(rec[0]);
    if (kind == 20 || kind == 21) w = rec;
  }
  const int gov = nint(wilopr[list[n - 1] - 1]);
  if (w == nullptr) return fail(Edit("Illegal Load Type      : ").i(gov, 8).str());

  // 4. Structural motion.
  double* velnp = nullptr;
  double* accnp = nullptr;
  const bool motion = case_motion(a, iquasi, idynsw, tprev, nnp, velnp, accnp);

  // 5. Direction factors from the wind histories.
  double f[3] = {1.0, 1.0, 1.0};
  for (int c = 0; c < 3; ++c) {
    if (hist[c] <= 0 || timhst == nullptr) continue;
    int st = 0;
    f[c] = TIMFUN(time, timhst + static_cast<std::ptrdiff_t>(mxthst) * (hist[c] - 1), st);
    if (st != 0) return fail();
  }

  // 6. The lowest height of the wind and the air density.
  const double windlowz = std::max(w[5] + w[6], surlev);
  const double rho = w[7];

  // 7. The rotor.
  RotorWords rotor;
  // The Reynolds-number drag of pipes does not need a rotor.
  rotor.sw.iredepcd = iredepcd;
  if (wmilldat != nullptr && nint(wmilldat[0]) >= 1) {
    auto mw = v1(wmilldat);
    rotor.present = true;
    for (int j = 0; j < 6; ++j) rotor.a[j] = mw(2 + j);
    auto internal_node = [&](double id) {
      return mnpex != nullptr ? IPOSIN(nint(id), mnpex, nnp) : 0;
    };
    if (nint(mw(22)) > 0) {
      const int n1 = internal_node(mw(22)), n2 = internal_node(mw(23));
      if (n1 < 1 || n2 < 1) return fail();
      std::copy_n(tcoord + 3 * static_cast<std::ptrdiff_t>(n1 - 1), 3, rotor.a);
      std::copy_n(tcoord + 3 * static_cast<std::ptrdiff_t>(n2 - 1), 3, rotor.a + 3);
    }
    rotor.cd = mw(9), rotor.diameter = mw(10), rotor.cone = mw(11);
    rotor.shaft_element = nint(mw(12));
    rotor.hub = internal_node(mw(13));
    rotor.induction = nint(mw(17));
    rotor.stall = nint(mw(21));
    rotor.sw.idynstal = rotor.stall;
    rotor.sw.istruvel = nint(mw(25));
    rotor.sw.iwingrot = nint(mw(27));
    rotor.sw.syrup[0] = mw(18), rotor.sw.syrup[1] = mw(19), rotor.sw.syrup[2] = mw(20);
    rotor.sw.syrup[3] = mw(24);
    rotor.sw.syrup[4] = iredepcd > 0 ? mw(28) : 0.0;
    for (int b = 1; b <= nblade; ++b) rotor.refs.push_back(nint(mw(13 + b)));
    double x[3 * kCaseMaxNodes];
    int st = 0;
    if (rotor.shaft_element < 1 || rotor.hub < 1) return fail();
    COOELM(rotor.shaft_element, x, mnpc, mpmnpc, melecc, tcoord, ecc, kCaseEccWords,
           kCaseMaxNodes, lpu, st);
    if (st != 0) return fail();
    const double len = DIST2P(x, x + 3);
    if (len <= 0.0) return fail();
    for (int c = 0; c < 3; ++c) rotor.shaft[c] = (x[3 + c] - x[c]) / len;
    if (nint(w[0]) == 21) {
      LOA_2020(time, f, w, tcoord, rotor.shaft, rotor.hub, tblade, mptblade, nbladelm, wmilldat,
               lpu, st);
      if (st != 0) return fail();
    }
    if (rotor.induction == 1) {
      LOA_2300(time, f, tdelta, w, trot, mblade, mpmblade, nblade, tblade, mptblade, nbladelm,
               rotor.shaft, rotor.cone, rho, mnpc, mpmnpc, tcoord, dxwakmax, rotor.hub,
               rotor.refs.data(), lpu, st);
      if (st != 0) return fail();
    }
    if (first && rotor.stall == 1) {
      LOA_2400(elmcoeff, mxcoefpr, mblade, mpmblade, nbladelm, lpu, st);
      if (st != 0) return fail();
    }
  }
  const double rotor_count = wmilldat != nullptr ? nint(wmilldat[0]) : 0;

  // 8. The beams.
  for (int e = 1; e <= nel; ++e) {
    if (meltyp[e - 1] != 15) continue;
    const int blade = mel2blad != nullptr ? mel2blad[e - 1] : 0;
    const double* T = md.rotation(e);
    double* cr = coefficients ? elmcoeff + static_cast<std::ptrdiff_t>(mxcoefpr) * (e - 1) : nullptr;
    double force[6] = {}, aux[6] = {};
    double x[3 * kCaseMaxNodes];
    double vel[6 * kCaseMaxNodes] = {}, acc[6 * kCaseMaxNodes] = {};
    int st = 0;
    COOELM(e, x, mnpc, mpmnpc, melecc, tcoord, ecc, kCaseEccWords, kCaseMaxNodes, lpu, st);
    if (st != 0) return fail();
    if (motion) {
      NODVAL(e, mnpc, mpmnpc, velnp, vel, 6, lpu, st);
      NODVAL(e, mnpc, mpmnpc, accnp, acc, 6, lpu, st);
      if (st != 0) return fail();
    }
    for (int p = 1; p <= 2; ++p) {
      const double* xp = x + 3 * (p - 1);
      if (xp[2] < windlowz) continue;
      double* fp = force + 3 * (p - 1);
      double* mp = aux + 3 * (p - 1);
      if (gov == 20) {
        mp[0] = UL_Twist(e, p, ul);
        LOAD20(tprev, time, w, xp, vel + 6 * (p - 1), acc + 6 * (p - 1), mp, e, p, cr, T, fp, lpu,
               st);
      } else if (gov == 21) {
        double vw[3];
        LOA_2100(time, f, w, xp, rotor.a, rotor.cd, rotor.diameter, tblade, mptblade, blade,
                 static_cast<int>(rotor_count), rotor.sw.syrup[0], rotor.sw.syrup[1],
                 rotor.sw.syrup[2], rotor.sw.syrup[3], vw, lpu, st);
        // Without coefficient records there is nothing to load.
        if (st == 0 && cr != nullptr) {
          LOA_2010(vw, motion ? vel + 6 * (p - 1) : kCaseStill, T, cr, fp, mp, tprev, time, rho,
                   tblade, mptblade, blade, mblade, mpmblade, ul, p,
                   rotor.sw, lpu, st);
        }
      } else {
        return fail(Edit("Illegal Load Type      : ").i(gov, 8).str());
      }
      if (st != 0) return fail();
    }
    // The end intensities and their increment against the stored totals.
    case_element_increment(e, force, first, element_store, dinc);
    // The distributed moments lumped to the nodes (totals for now).
    Wind_EndMom(e, mnpc, mpmnpc, aux, tcoord, rinc);
    if (iwinmax > 0) BSh_EndLoad(force, x, 0.0, S, M, 2);
  }

  // 9. The nodal totals into increments.
  Wind_LoadInc(rinc, nodal_store, nnp);

  // 10. Base-shear statistics about height 0.
  if (iwinmax > 0) {
    BSh_LoadVec(nnp, tcoord, nodal_store, 0.0, S, M);
    case_shear_results(a, S, M, "BSHWinLo", "OVTWinLo", "DirWinLo");
  }

  // 11. Passive elements, removed nodes, fixed components.
  if (!case_nodal_transfer(a, nel, nnp, ndl2nl, nskipnod, rinc, dinc, lpu)) return fail();

  // 12. and 13. The blade sums and the tip clearance.
  if (mblade != nullptr && tblade != nullptr && nbladelm > 0) {
    static constexpr std::string_view kSums[6] = {"_Lift", "_Drag", "_LMom",
                                                  "_DMom", "_LMHU", "_DMHU"};
    for (int b = 1; b <= nblade; ++b) {
      double s6[6];
      Blade_LoadSum(b, mblade, mpmblade, nbladelm, tblade, mptblade, tcoord, mpmnpc, mnpc, s6);
      for (int j = 0; j < 6; ++j) a.put_real(blade_name(b, kSums[j]), s6[j]);
    }
    std::vector<double> R(static_cast<std::size_t>(std::max(nblade, 0)) + 1, 999.0);
    Blade_TipClear(nblade, mblade, mpmblade, nbladelm, tblade, mptblade, tcoord, mpmnpc, mnpc,
                   rotor.a, rotor.a + 3, rotor.diameter, R.data());
    // Three named blades; a blade the rotor does not have keeps the value
    // of a blade without a tip.
    for (int b = 1; b <= 3; ++b) {
      a.put_real(blade_name(b, "TipCl"), b <= nblade ? R[static_cast<std::size_t>(b - 1)] : 999.0);
    }
    a.put_real("TipClear", R[static_cast<std::size_t>(std::max(nblade, 0))]);
    const double ref[3] = {1000.0, 0.0, 0.0};
    int st = 0;
    LOA_2050(ref, mblade, mpmblade, nbladelm, tblade, mptblade, trot, 1, rotor.sw.iwingrot, lpu,
             st);
    if (st != 0) return fail();
  }

  // 14. The lowest wind height and the wake distance.
  a.put_real("WindLowZ", windlowz);
  a.put_real("dXWakMax", dxwakmax);
  if (!a.ok()) return fail();

  // 15. The generated load file.
  if (lc_wav != 0) {
    int st = 0;
    Load_Write(iwa, rwa, rinc, dinc, nnp, nel, time, first ? 1 : 0, 0, gov, lpu, st);
    if (st != 0) return fail();
  }
}

void Load_Ice(std::int32_t* iwa, double* rwa, double* ticeload, const std::int32_t* list, int n,
              double* rinc, double* dinc, int nnp, int nel, double tprev, double time, int idynsw,
              int lpu, int& ierr) {
  const auto fail = [&](std::string_view detail = {}) {
    case_line(lpu, "*** ERROR IN Load_Ice  ***");
    if (!detail.empty()) case_line(lpu, detail);
    ierr -= 1;
  };
  // 1. Cleared increments and sums, the totals and the model arrays.
  double S[2] = {0.0, 0.0}, M[2] = {0.0, 0.0};
  WorkArrayLookups a{iwa, rwa, lpu};
  CaseModel md;
  if (!case_model(a, "TICELOTO", nnp, nel, rinc, dinc, md)) return fail();
  double* ticeloto = md.totals;
  const std::int32_t* mnpc = md.mnpc;
  const std::int32_t* mpmnpc = md.mpmnpc;
  const std::int32_t* meltyp = md.meltyp;
  const std::int32_t* melecc = md.melecc;
  const double* tcoord = md.tcoord;
  const double* ecc = md.ecc;
  double* elicehit = optional_real_array(iwa, rwa, "ELICEHIT");
  double* u = optional_real_array(iwa, rwa, "U");
  if (elicehit == nullptr || u == nullptr) return fail();
  auto oi = [&](std::string_view name) { return optional_int_array(iwa, name); };
  auto orl = [&](std::string_view name) { return optional_real_array(iwa, rwa, name); };
  const std::int32_t* melgeo = oi("MELGEO");
  const std::int32_t* msutyp = oi("MSUTYP");
  const double* tsugeo = orl("TSUGEO");
  const double* tmapa = orl("TMAPA");
  const int lc_ice = a.get("LC_Ice"), icemax = a.get("IceMax"), mxgepr = a.get("MXGEPR");
  const int mxmapr = a.get("MXMAPR"), iquasi = a.get("IQUASI"), jiclocou = a.get("jIcLoCou");
  const int ndl2nl = a.get("NDL2NL"), nskipnod = a.get("nSkipNod"), mxelice = a.get("MxElIce");
  const double z_botm = a.get_real("Z_botm");
  const double dt = icemax >= 1 ? a.get_real("dTIceMax") : a.get_real("TDELTA");
  if (!a.ok()) return fail();

  // 2. The first evaluation of the run starts from zero totals.
  const bool first = jiclocou == 0;
  if (first) std::fill_n(ticeloto, 6 * static_cast<std::ptrdiff_t>(nel + nnp), 0.0);

  // 3. The governing type and the case's ice record.
  if (n < 1 || list == nullptr || ticeload == nullptr) return fail();
  const int gov = nint(ticeload[list[n - 1] - 1]);
  double* ice = ticeload + (list[0] - 1);

  // 4. Structural motion.
  double* velnp = nullptr;
  double* accnp = nullptr;
  const bool motion = case_motion(a, iquasi, idynsw, tprev, nnp, velnp, accnp);

  // In a run in time the floe is where it is at this evaluation's time: it
  // moves on over the time since the evaluation before (from its start
  // position at the first), before the contact tests. (Moved after the
  // loads, by the run's time step, which is not yet set at the first
  // evaluation, it met the structure two steps late.) The search of the
  // largest ice load evaluates its instants from the start position on and
  // moves the floe after each.
  const bool in_time = icemax < 1;
  const double since = std::max(time - tprev, 0.0);
  if (in_time) Ice_FloeAdvance(ice, mnpc, mpmnpc, u, since);

  // 5. The beams.
  for (int e = 1; e <= nel; ++e) {
    if (meltyp[e - 1] != 15) continue;
    double x[3 * kCaseMaxNodes];
    int st = 0;
    COOELM(e, x, mnpc, mpmnpc, melecc, tcoord, ecc, kCaseEccWords, kCaseMaxNodes, lpu, st);
    if (st != 0) return fail();
    const int geo = melgeo != nullptr ? melgeo[e - 1] : 0;
    const bool tube = msutyp != nullptr && geo >= 1 && msutyp[geo - 1] == 1;
    double rdiam = 0.0;
    if (tube && tsugeo != nullptr) {
      const double d = tsugeo[static_cast<std::ptrdiff_t>(mxgepr) * (geo - 1) + 1];
      rdiam = d != 0.0 ? 1.0 / d : 0.0;
    }
    double force[6] = {};
    int hit = 0;
    LOA_3010(e, ice, x, mxelice, elicehit, rdiam, hit, lpu, st);
    if (st != 0) return fail();
    if (hit != 0) {
      double vel[6 * kCaseMaxNodes] = {};
      if (motion) NODVAL(e, mnpc, mpmnpc, velnp, vel, 6, lpu, st);
      const double* T = md.rotation(e);
      if (st == 0) LOA_3020(e, ice, vel, mxelice, elicehit, T, tmapa, mxmapr, force, lpu, st);
      if (st != 0) return fail();
    }
    case_element_increment(e, force, first, ticeloto, dinc);
    if (icemax >= 1) BSh_EndLoad(force, x, z_botm, S, M, 2);
  }

  // 6. Base-shear statistics about the sea bottom.
  if (icemax >= 1) case_shear_results(a, S, M, "BSHIceLo", "OVTIceLo", "DirIceLo");

  // 7. Passive elements, removed nodes, fixed components.
  if (!case_nodal_transfer(a, nel, nnp, ndl2nl, nskipnod, rinc, dinc, lpu)) return fail();

  // 8. The floe moves on (in a run in time: the force of the structure
  // changes its velocity over the same time).
  if (in_time) {
    Ice_FloeAccelerate(ice, elicehit, mxelice, nel, since);
  } else {
    int st = 0;
    LOA_3030(ice, elicehit, mxelice, nel, mnpc, mpmnpc, u, dt, lpu, st);
    if (st != 0) return fail();
  }

  // 9. The total ice force on the structure.
  a.put_real("TotIceXf", -ice[29]);
  a.put_real("TotIceYf", -ice[30]);
  a.put_real("TotIceZf", -ice[31]);
  if (!a.ok()) return fail();

  // 10. The generated load file.
  if (lc_ice != 0) {
    int st = 0;
    Load_Write(iwa, rwa, rinc, dinc, nnp, nel, time, first ? 1 : 0, 0, gov, lpu, st);
    if (st != 0) return fail();
  }
}

}  // namespace zanto
