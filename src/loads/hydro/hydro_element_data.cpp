// Hydrodynamic element data of TWLHYD from the element geometry and the
// hydrodynamic keywords.
#include "loads/hydro/hydro_element_data.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_reporter.h"
#include "base/views.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "input/identifier_lists.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "loads/hydro/kc_coefficients.h"
#include "loads/hydro/riser_vibration_keywords.h"
#include "loads/waves/later_wave_routines.h"
#include "model/element_geometry.h"
#include "model/geometric_measures.h"
#include "model/section_measures.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kHydroMaxPairs = 999;

void hydro_say(int unit, std::string_view text) {
  if (unit > 0) unit_write_line(unit, text);
}

// A profile of (elevation, value) pairs given from the top down, kept from
// the bottom up.
struct HydroProfile {
  std::vector<double> pairs;
  int np() const { return static_cast<int>(pairs.size() / 2); }
  double at(double z) const {
    if (np() == 1) return pairs[1];
    return np() >= 2 ? XYINTP(z, pairs.data(), np()) : 0.0;
  }
  bool outside(double z) const { return np() >= 1 && (z < pairs[0] || z > pairs[pairs.size() - 2]); }
};

HydroProfile hydro_profile(const InputRecord& r, int from, int count) {
  HydroProfile p;
  for (int k = count; k >= 1; --k) {
    p.pairs.push_back(r.v(from + 2 * (k - 1)));
    p.pairs.push_back(r.v(from + 2 * (k - 1) + 1));
  }
  return p;
}

// The end points of an element (with eccentricities), heights of the first
// two; nodes the number of its nodes.
struct HydroEnds {
  double x[27] = {};
  int nodes = 0;
  double z1() const { return x[2]; }
  double z2() const { return nodes >= 2 ? x[5] : x[2]; }
};

bool hydro_ends(const HydroModelArrays& m, int e, HydroEnds& h, int lpu) {
  int st = 0;
  auto mp = v1(m.mpmnpc);
  h.nodes = std::min(9, mp(e + 1) - mp(e));
  COOELM(e, h.x, m.mnpc, m.mpmnpc, m.melecc, m.tcoord, m.ecc, m.nwecc, 9, lpu, st);
  return st == 0;
}

// The largest drag, inertia or lift coefficient (far above those the
// published tables give for any section, marine growth included), density
// of the water (in any unit system) and acceleration of gravity (in mm/s2 it
// is 9810) a HYDROPAR record may give.
constexpr double kHydroMostCoefficient = 100.0;
constexpr double kHydroMostDensity = 1.0e5;
constexpr double kHydroMostGravity = 1.0e5;

// The hydrodynamic keyword reader with the failure lines of its routine.
class HydroInput {
 public:
  HydroInput(std::string_view routine, const double* rwa, const std::int32_t* ifirst,
             const std::int32_t* ilast, const HydroModelArrays& m, std::int32_t* mscra, int lpu,
             int& ierr)
      : routine_(routine), rwa_(rwa), ifirst_(ifirst), ilast_(ilast), m_(m), mscra_(mscra),
        lpu_(lpu), ierr_(ierr) {}
  SlotRecords records(std::string_view kw) const {
    return records_of(keyword_slot(kw), ifirst_, ilast_, rwa_);
  }
  void fail() const {
    hydro_say(lpu_, error_in_line(routine_));
    ierr_ = -1;
  }
  void star(std::string_view kw, std::string_view reason, std::int64_t v) const {
    fail();
    say(lpu_, star_read_line(kw));
    say(lpu_, int_line(reason, v));
  }
  void quote(std::string_view kw, std::string_view reason, std::int64_t v) const {
    fail();
    say(lpu_, quoted_read_line(kw));
    say(lpu_, int_line(reason, v));
  }
  // Refuses value k of r unless lo <= value <= hi: the value, its range and
  // where it was read; false.
  bool within(const InputRecord& r, int k, double lo, double hi, std::string_view what) const {
    const double v = r.v(k);
    if (v >= lo && v <= hi) return true;
    fail();
    say(lpu_, star_read_line("HYDROPAR"));
    say(lpu_, Edit("   Illegal value no").i(k, 3).a("            : ").e(v, 14, 6).str());
    say(lpu_, "   " + std::string(what) + " lies within " + edit_e(lo, 11, 4) + " to " +
                  edit_e(hi, 11, 4));
    const std::string where = record_place_line(r.pos, k);
    if (!where.empty()) say(lpu_, where);
    return false;
  }
  // The elements of a list of type L with the n identifiers from value
  // `from` of r; false (status set) on failure.
  bool list(const InputRecord& r, int type, int from, int n, std::vector<int>& out) const {
    int count = 0, st = 0;
    Pro_IDs2Elm(rwa_, type, r.pos + from + 1, std::max(n, 0), routine_, m_.nel, m_.nge, m_.nma,
                m_.nelgrp, m_.melgeo, m_.mexgeo, m_.melmat, m_.mexmat, m_.melex, m_.mpmegr,
                m_.megr, m_.mpmgrp, m_.mmgrup,
                std::span<std::int32_t>(mscra_, static_cast<std::size_t>(m_.nel)), count, lpu_,
                st, r.pos);
    if (st != 0) {
      fail();
      return false;
    }
    out.assign(mscra_, mscra_ + std::min(count, m_.nel));
    return true;
  }
  // An external beam number of an element-list keyword: at least 1, in
  // MELEX, of one of the types accepted.
  int element(std::string_view kw, std::int32_t id, std::initializer_list<int> types) const {
    if (id < 1) {
      quote(kw, "   Illegal external number               : ", id);
      return 0;
    }
    const int e = IPOSIN(id, m_.melex, m_.nel);
    if (e < 1) {
      quote(kw, "   Nonexsisting external number          : ", id);
      return 0;
    }
    const int t = v1(m_.meltyp)(e);
    if (std::find(types.begin(), types.end(), t) == types.end()) {
      quote(kw, "   Illegal element    type for element   : ", id);
      return 0;
    }
    return e;
  }
  int lpu() const { return lpu_; }

 private:
  std::string_view routine_;
  const double* rwa_;
  const std::int32_t* ifirst_;
  const std::int32_t* ilast_;
  const HydroModelArrays& m_;
  std::int32_t* mscra_;
  int lpu_;
  int& ierr_;
};

// The drag (word 2) or inertia (word 3) coefficient of every wet member from
// a KC table of "HYDRO_CD" or "HYDRO_CM" (form 10320: rows of KC and the
// values with and without marine growth; form 10321: directions, KC values
// and the pairs over both), at the KC number of the model's first wave.
// False (status set) on failure.
bool hydro_kc_coefficients(const HydroInput& in, const InputRecord& r, int word,
                           const double* walopr, const HydroModelArrays& m,
                           const std::vector<double>& zmid, int ikccddpt, double* twlhyd) {
  auto tw = m1(twlhyd, m.mxhydp);
  const int n = r.n();
  const bool grid = r.iv(1) == 10321;
  int rows = 0, nA = 0, nB = 0;
  std::vector<double> with, without, dirs, kcs;
  int st = 0;
  if (grid) {
    nA = r.iv(2), nB = r.iv(3);
    for (int i = 1; i <= nA; ++i) dirs.push_back(r.v(3 + i));
    for (int i = 1; i <= nB; ++i) kcs.push_back(r.v(3 + nA + i));
    std::vector<double> pairs;
    for (int i = 4 + nA + nB; i <= n; ++i) pairs.push_back(r.v(i));
    with.resize(static_cast<std::size_t>(nA) * nB), without.resize(with.size());
    KCTab_SplitGrid(nB, nA, pairs.data(), with.data(), without.data(), in.lpu(), st);
  } else {
    rows = (n - 1) / 3;
    std::vector<double> values;
    for (int i = 2; i <= n; ++i) values.push_back(r.v(i));
    with.resize(2 * static_cast<std::size_t>(rows)), without.resize(with.size());
    KCTab_Split3(rows, values.data(), with.data(), without.data(), in.lpu(), st);
  }
  // The sea state of the first wave record (a spectral sea by twice its
  // significant height).
  const double H = walopr != nullptr ? (nint(walopr[0]) == 8 ? 4.0 : 2.0) * walopr[1] : 0.0;
  const double T = walopr != nullptr ? walopr[2] : 0.0;
  const double dir = walopr != nullptr ? walopr[3] : 0.0;
  const double depth = walopr != nullptr ? walopr[6] : 0.0;
  auto typ = v1(m.meltyp);
  for (int e = 1; e <= m.nel; ++e) {
    if (tw(1, e) < 0.0 || (typ(e) != 15 && typ(e) != 101 && typ(e) != 104)) continue;
    const double t = tw(19, e);
    const double deff = tw(1, e) + 2.0 * t;
    const double z = ikccddpt != 0 ? zmid[e] : 0.0;
    const double kc = LOA_1009(z, H, T, deff, depth, in.lpu(), st);
    if (st != 0) {
      in.fail();
      return false;
    }
    const std::vector<double>& table = t > 1e-9 ? with : without;
    double c = 0.0;
    if (grid) {
      LOA_1095(e, nB, nA, table.data(), kcs.data(), dirs.data(), m.mnpc, m.mpmnpc, m.tcoord,
               m.melloc, m.zloc, m.melecc, m.ecc, kc, dir, c, in.lpu(), st);
      if (st != 0) {
        in.fail();
        return false;
      }
    } else {
      c = rows >= 2 ? XYINTP(kc, table.data(), rows) : (rows == 1 ? table[1] : 0.0);
    }
    hydro_say(6, Edit(" IEL, Add_T, Zm, HydDia, rKC, Cd:")
                     .i(e, 8)
                     .e(t, 12, 4)
                     .e(z, 12, 4)
                     .e(deff, 12, 4)
                     .e(kc, 12, 4)
                     .e(c, 12, 4)
                     .str());
    tw(word, e) = c;
  }
  return true;
}

}  // namespace

void HydProf_Chk(double value, double z, const double* profile, int np, std::string_view keyword,
                 int iel, const std::int32_t* melex, int lu) {
  if (value >= 0.0 || np < 1) return;
  auto p = v1(profile);
  const bool outside = z < p(1) || z > p(2 * np - 1);
  std::string line = outside ? "*** Negative Extrapolated Value for Element: "
                             : "*** Negative Value for Element: ";
  line += std::to_string(v1(melex)(iel)) + ". Check " + std::string(keyword) + " Profile!";
  hydro_say(lu, line);
}

int IntPt_BySpacing(int iel, const std::int32_t* mpmnpc, const std::int32_t* mnpc,
                    const double* tcoord, double s) {
  auto mp = v1(mpmnpc);
  if (s < 1e-12 || mp(iel + 1) - mp(iel) < 2) return 2;
  const int n1 = v1(mnpc)(mp(iel)), n2 = v1(mnpc)(mp(iel) + 1);
  const double l = DIST2P(tcoord + 3 * (n1 - 1), tcoord + 3 * (n2 - 1));
  if (l < 1e-12) return 2;
  return std::max(2, nint(l / s) + 1);
}

void Pro_HydroPar(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  const HydroModelArrays& m, double* twlhyd, int mode, double* res,
                  std::int32_t* mscra, int lpu, int& ierr) {
  const HydroInput in("Pro_HydroPar ", rwa, ifirst, ilast, m, mscra, lpu, ierr);
  auto tw = m1(twlhyd, m.mxhydp);
  for (InputRecord r : in.records("HYDROPAR")) {
    const int n = r.n();
    if (n < 2) return in.star("HYDROPAR", "   Too few parameters given      : ", n);
    const double a1 = r.v(1);
    if (mode == 1) {
      if (a1 >= 0.0) {
        // Drag, inertia and lift coefficients far beyond those of any
        // section, and a density or gravity beyond any unit system, make
        // loads that overflow.
        if (!in.within(r, 1, 0.0, kHydroMostCoefficient, "The drag coefficient") ||
            !in.within(r, 2, 0.0, kHydroMostCoefficient, "The inertia coefficient") ||
            !in.within(r, 3, -kHydroMostCoefficient, kHydroMostCoefficient,
                       "The lift coefficient") ||
            !in.within(r, 4, 0.0, kHydroMostDensity, "The density of the water") ||
            !in.within(r, 5, -kHydroMostGravity, kHydroMostGravity, "The gravity")) {
          return;
        }
        res[0] = a1;
        res[1] = r.v(2);
        if (n >= 3) res[2] = r.v(3);
        if (n >= 4) res[3] = r.v(4);
        if (n >= 5) res[4] = r.v(5);
        return;
      }
      if (r.iv(1) == -1001) {
        if (!in.within(r, 2, 0.0, kHydroMostDensity, "The density of the water")) return;
        res[3] = r.v(2);
        return;
      }
      continue;
    }
    if (a1 > 0.0) continue;
    const int k = -nint(a1);
    if (k < 1 || k > m.mxhydp) continue;
    const int type = r.iv(3);
    if (type < 1 || type > 5) {
      return in.quote("HYDROPAR", "   Illegal ID List Type                  : ", type);
    }
    if (k == 2 || k == 3 || k == 4) {
      const double lo = k == 4 ? -kHydroMostCoefficient : 0.0;
      if (!in.within(r, 2, lo, kHydroMostCoefficient,
                     k == 2 ? "The drag coefficient"
                            : (k == 3 ? "The inertia coefficient" : "The lift coefficient"))) {
        return;
      }
    }
    std::vector<int> els;
    if (!in.list(r, type, 4, n - 3, els)) return;
    for (int e : els) {
      const int t = v1(m.meltyp)(e);
      const bool shell_word = (t == 24 || t == 25) && (k == 40 || k == 41 || k == 42 || k == 45 || k == 46);
      if (tw(1, e) > 1e-9 || shell_word) tw(k, e) = r.v(2);
    }
  }
}

void Pro_HydroData(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                   double* walopr, const HydroModelArrays& m, std::int32_t* mstru,
                   double* twlhyd, int nhydcof, int nwhydcof, std::int32_t* mexhyc,
                   double* hycotb, std::int32_t* mscra, int lpu, int& ierr) {
  const HydroInput in("Pro_HydroData", rwa, ifirst, ilast, m, mscra, lpu, ierr);
  const int nel = m.nel;
  auto tw = m1(twlhyd, m.mxhydp);
  auto typ = v1(m.meltyp);
  for (int e = 1; e <= nel; ++e) {
    for (int k = 1; k <= m.mxhydp; ++k) tw(k, e) = 0.0;
  }
  for (int c = 1; c <= nhydcof; ++c) v1(mexhyc)(c) = 0;
  for (std::int64_t w = 0; w < std::int64_t{nhydcof} * nwhydcof; ++w) hycotb[w] = 0.0;
  int st = 0;
  const int ikccddpt = GTSTRU(mstru, "iKCCdDpt", lpu, st);
  const double z_mud = GTTSTR(mstru, "Z_MUD", lpu, st);
  const double surlev = GTTSTR(mstru, "SurLev", lpu, st);
  const double crestmax = GTTSTR(mstru, "CrestMax", lpu, st);
  if (st != 0) return in.fail();
  double def[5] = {0.7, 2.0, 0.0, 1025.0, 9.81};
  Pro_HydroPar(rwa, ifirst, ilast, m, twlhyd, 1, def, mscra, lpu, ierr);
  if (ierr != 0) return in.fail();
  for (InputRecord r : in.records("HYD_CDCM")) {
    if (r.n() < 2) return in.star("HYD_CDCM", "   Too few parameters given      : ", r.n());
    if (r.n() == 2) def[0] = r.v(1), def[1] = r.v(2);
  }
  HydroProfile growth;
  if (InputRecord r = in.records("M_GROWTH").first(); r.pos != 0) {
    if (r.n() < 4) return in.star("M_GROWTH", "   Too few parameters given      : ", r.n());
    if (r.n() / 2 > kHydroMaxPairs) {
      return in.star("M_GROWTH", "   Number of points exceeds max of  : ", kHydroMaxPairs);
    }
    growth = hydro_profile(r, 1, r.n() / 2);
  }
  // Element ends and mid elevations relative to the still-water level.
  std::vector<double> zlo(nel + 1), zhi(nel + 1), zmid(nel + 1);
  for (int e = 1; e <= nel; ++e) {
    HydroEnds h;
    if (!hydro_ends(m, e, h, lpu)) return in.fail();
    zlo[e] = std::min(h.z1(), h.z2());
    zhi[e] = std::max(h.z1(), h.z2());
    zmid[e] = 0.5 * (h.z1() + h.z2()) - surlev;
  }
  auto geo = [&](int e, int k) { return m.tsugeo[(v1(m.melgeo)(e) - 1) * m.mxgepr + k - 1]; };
  for (int e = 1; e <= nel; ++e) {
    const int t = typ(e);
    if (t != 15 && t != 101 && t != 104) {
      tw(1, e) = -1e-6;
      continue;
    }
    const int g = v1(m.melgeo)(e);
    const int kind = g >= 1 ? v1(m.msutyp)(g) : 0;
    double dia = 0.0;
    if (t == 101 || t == 104) {
      dia = geo(e, 2);
      tw(13, e) = nint(geo(e, 3));
      if (t == 104) tw(32, e) = nint(geo(e, 4));
    } else {
      dia = GEODIA(&m.tsugeo[(g - 1) * m.mxgepr], kind);
    }
    if (dia < 0.0) continue;
    double inner = 0.0;
    if (t == 15 && kind == 1) inner = dia - 2.0 * geo(e, 3);
    if (t == 15 && kind == 3) inner = dia = EQVDIA(&m.tsugeo[(g - 1) * m.mxgepr], 3);
    if (growth.np() >= 2) {
      const double th = growth.at(zmid[e]);
      HydProf_Chk(th, zmid[e], growth.pairs.data(), growth.np(), "M_GROWTH", e, m.melex, 6);
      tw(19, e) = th;
    }
    tw(1, e) = dia;
    tw(2, e) = def[0];
    tw(3, e) = def[1];
    tw(4, e) = def[2];
    tw(6, e) = inner;
    tw(20, e) = def[3];
  }
  // Drag and inertia coefficients from a depth profile (the KC forms
  // belong to the coefficient routines of a later part).
  for (auto [kw, word] : {std::pair<std::string_view, int>{"HYDRO_CD", 2}, {"HYDRO_CM", 3}}) {
    InputRecord r = in.records(kw).first();
    if (r.pos == 0) continue;
    const int n = r.n();
    if (r.iv(1) == 10320 || r.iv(1) == 10321) {
      // The KC-number forms: the table is checked first, then the KC
      // number of each element comes from the coefficient routines.
      if (r.iv(1) == 10320) {
        const int rows = (n - 1) / 3;
        if (n - 1 != 3 * rows) {
          in.star(kw, "   Incorrect number of parameters: ", n - 1);
          return say(lpu, int_line("   Number of Lines in table      : ", rows));
        }
        if (rows > kHydroMaxPairs) {
          return in.star(kw, "   Number of points exceeds max of  : ", kHydroMaxPairs);
        }
      } else {
        if (n < 3) return in.star(kw, "   Too few parameters given      : ", n);
        const std::int64_t na = r.iv(2), nb = r.iv(3);
        if (n - 3 != 2 * na * nb + na + nb) {
          in.star(kw, "   Incorrect number of parameters: ", n - 1);
          return say(lpu, int_line("   Number of Lines in table      : ", nb));
        }
        if (na > kHydroMaxPairs || nb > kHydroMaxPairs || na * nb > 2 * kHydroMaxPairs) {
          return in.star(kw, "   Number of points exceeds max of  : ", kHydroMaxPairs);
        }
      }
      if (!hydro_kc_coefficients(in, r, word, walopr, m, zmid, ikccddpt, twlhyd)) return;
      continue;
    }
    if (n < 4) return in.star(kw, "   Too few parameters given      : ", n);
    if (n / 2 > kHydroMaxPairs) {
      return in.star(kw, "   Number of points exceeds max of  : ", kHydroMaxPairs);
    }
    const HydroProfile p = hydro_profile(r, 1, n / 2);
    for (int e = 1; e <= nel; ++e) {
      if (tw(1, e) < 0.0 || (typ(e) != 15 && typ(e) != 101 && typ(e) != 104)) continue;
      const double z = ikccddpt != 0 ? zmid[e] : 0.0;
      const double v = p.at(z);
      HydProf_Chk(v, z, p.pairs.data(), p.np(), kw, e, m.melex, 6);
      tw(word, e) = v;
    }
  }
  for (int e = 1; e <= nel; ++e) tw(35, e) = zlo[e] - surlev;
  bool automatic = true;
  if (InputRecord r = in.records("WET_ELEM").first(); r.pos != 0) {
    if (r.n() < 1) return in.star("WET_ELEM", "   Too few parameters given      : ", r.n());
    if (r.iv(1) == 2) {
      for (int e = 1; e <= nel; ++e) tw(1, e) = 0.0;
    } else if (r.iv(1) == 3) {
      hydro_say(6, " Elm by Elm specification not implemented");
    }
    if (r.iv(1) == 1) automatic = false;
  }
  if (automatic) {
    if (InputRecord r = in.records("DRY_ELEM").first(); r.pos != 0) {
      if (r.n() < 1) return in.star("DRY_ELEM", "   Too few parameters given      : ", r.n());
      if (r.iv(1) == 1) {
        for (int e = 1; e <= nel; ++e) tw(1, e) = 0.0;
      } else if (r.iv(1) == 2) {
        for (int e = 1; e <= nel; ++e) {
          if (typ(e) == 15) tw(1, e) = 0.0;
        }
        automatic = false;
      } else if (r.iv(1) == 3) {
        hydro_say(6, " Elm by Elm specification not implemented");
      }
    }
  }
  if (automatic) {
    for (int e = 1; e <= nel; ++e) {
      if (typ(e) == 101 || typ(e) == 104) continue;
      const double a = zlo[e] - surlev - crestmax;
      if (a > 1e-6 || zhi[e] < z_mud) tw(1, e) = 0.0;
      tw(35, e) = a + crestmax;
    }
  }
  for (InputRecord r : in.records("HYD_CDCM")) {
    if (r.n() <= 2) continue;
    for (int q = 3; q <= r.n(); ++q) {
      const int e = in.element("HYD_CDCM", r.iv(q), {15, 101});
      if (e == 0) return;
      tw(2, e) = r.v(1);
      tw(3, e) = r.v(2);
    }
  }
  double wavkrf = 1.0;
  for (int e = 1; e <= nel; ++e) tw(26, e) = tw(43, e) = tw(44, e) = 1.0;
  for (InputRecord r : in.records("WAVE_KRF")) {
    const int n = r.n();
    if (n < 1) return in.star("WAVE_KRF", "   Too few parameters given      : ", n);
    if (r.iv(1) == -1 || r.iv(1) == -2) {
      const int stride = r.iv(1) == -1 ? 2 : 4;
      const int rows = (n - 1) / stride;
      if (rows > kHydroMaxPairs) {
        return in.star("WAVE_KRF", "   Number of points exceeds max of  : ", kHydroMaxPairs);
      }
      HydroProfile f[3];
      for (int q = rows; q >= 1; --q) {
        const int at = 2 + stride * (q - 1);
        for (int c = 0; c < 3; ++c) {
          f[c].pairs.push_back(r.v(at));
          f[c].pairs.push_back(r.v(at + (stride == 2 ? 1 : 1 + c)));
        }
      }
      for (int e = 1; e <= nel; ++e) {
        tw(26, e) = f[0].at(zmid[e]);
        tw(43, e) = f[1].at(zmid[e]);
        tw(44, e) = f[2].at(zmid[e]);
      }
    } else {
      for (int e = 1; e <= nel; ++e) tw(26, e) = tw(43, e) = tw(44, e) = r.v(1);
      wavkrf = r.v(1);
    }
  }
  int ihydaccu = GTSTRU(mstru, "iHydAccu", lpu, st);
  bool buoyancy = true;
  if (InputRecord r = in.records("BUOYANCY").first(); r.pos != 0) {
    if (r.n() >= 1 && r.iv(1) == -999) {
      ihydaccu = 0;
      buoyancy = false;
    } else {
      PTSTRU(mstru, "LCBUOY", r.n() >= 1 ? r.iv(1) : 0, lpu, st);
      PTSTRU(mstru, "IWRIBUOY", r.n() >= 2 ? r.iv(2) : 0, lpu, st);
    }
  }
  if (buoyancy) {
    for (int e = 1; e <= nel; ++e) {
      const int t = typ(e);
      if (t == 15 && tw(1, e) >= 1e-9) {
        const int g = v1(m.melgeo)(e);
        const int kind = v1(m.msutyp)(g);
        if (kind == 1 || kind == 3) tw(5, e) = EQVDIA(&m.tsugeo[(g - 1) * m.mxgepr], kind);
      } else if (t == 101 || t == 104) {
        tw(5, e) = tw(1, e);
      }
    }
    for (InputRecord r : in.records("FLOODED")) {
      std::vector<int> els;
      if (r.n() == 0) {
        for (int e = 1; e <= nel; ++e) {
          if (typ(e) == 15) els.push_back(e);
        }
      } else if (r.v(1) > 0.0) {
        for (int q = 1; q <= r.n(); ++q) {
          const int e = in.element("FLOODED", r.iv(q), {15});
          if (e == 0) return;
          els.push_back(e);
        }
      } else {
        const int type = -r.iv(1);
        if (type > 5) continue;
        if (!in.list(r, type, 2, r.n() - 1, els)) return;
      }
      for (int e : els) tw(5, e) = 0.0, tw(23, e) = 1.0;
    }
  }
  for (int e = 1; e <= nel; ++e) {
    if (zlo[e] - surlev < 1e-6 && tw(5, e) < 1e-9 &&
        (typ(e) == 15 || typ(e) == 101 || typ(e) == 104)) {
      tw(16, e) = def[3];
      tw(23, e) = 1.0;
    }
  }
  for (int e = 1; e <= nel; ++e) {
    const int t = typ(e);
    tw(7, e) = t == 15 ? 2 : t == 101 ? 1 : t == 104 ? 4 : 0;
  }
  for (InputRecord r : in.records("WAVE_INT")) {
    const int n = r.n();
    if (n < 1) return in.star("WAVE_INT", "   Too few parameters given      : ", n);
    const int np = r.iv(1);
    if (np == -1 || np == -2) {
      const HydroProfile p = hydro_profile(r, 2, (n - 1) / 2);
      for (int e = 1; e <= nel; ++e) {
        tw(7, e) = np == -1 ? nint(p.at(zmid[e]))
                            : IntPt_BySpacing(e, m.mpmnpc, m.mnpc, m.tcoord, p.at(zmid[e]));
      }
    } else if (n == 1 && np >= 2) {
      for (int e = 1; e <= nel; ++e) {
        if (typ(e) == 15) tw(7, e) = np;
      }
    } else if (r.iv(2) < 0) {
      const int type = -r.iv(2);
      if (type > 5) continue;
      std::vector<int> els;
      if (!in.list(r, type, 3, n - 2, els)) return;
      for (int e : els) tw(7, e) = np;
    } else {
      for (int q = 2; q <= n; ++q) {
        const int e = in.element("WAVE_INT", r.iv(q), {15});
        if (e == 0) return;
        tw(7, e) = np;
      }
    }
  }
  int col = 0;
  for (InputRecord r : in.records("HYDROCOE")) {
    const int n = r.n();
    if (n < 13) return in.star("HYDROCOE", "   Too few parameters given      : ", n);
    const int id = r.iv(1), kind = r.iv(2), ndir = r.iv(3);
    if (IPOSIN(id, mexhyc, col) >= 1) {
      in.fail();
      say(lpu, quoted_read_line("HYDROCOE"));
      say(lpu, "   Current History Doubly Defined !        ");
      return;
    }
    const int q = kind == 2 ? 3 : kind == 3 ? 6 : 0;
    if (q == 0) return in.star("HYDROCOE", "   Too few parameters given      : ", n);
    const std::int64_t need = 3 + ndir + 3 * std::int64_t{q} * ndir;
    if (ndir < 1 || n < need) return in.star("HYDROCOE", "   Too few parameters given      : ", n);
    // A table beyond the room sized for the tables is refused.
    if (col + 1 > nhydcof || 2 + ndir + 3 * std::int64_t{q} * ndir > nwhydcof) {
      return in.star("HYDROCOE", "   Number of points exceeds max of  : ", nwhydcof);
    }
    ++col;
    auto t = m1(hycotb, nwhydcof);
    t(1, col) = kind;
    t(2, col) = ndir;
    for (std::int64_t k = 1; k <= ndir + 3 * std::int64_t{q} * ndir; ++k) t(2 + k, col) = r.v(3 + static_cast<int>(k));
    v1(mexhyc)(col) = id;
  }
  // The riser vibration keywords belong to the riser load model.
  if (any_records({"VORPAKEY", "VORPAMOD", "VORPADAT"}, ifirst, ilast, rwa)) {
    int vst = 0;
    Pro_VorpaKey(rwa, ifirst, ilast, walopr, m.tcoord, nel, m.mnpc, m.mpmnpc, m.meltyp, mstru, lpu,
                 vst);
    if (vst != 0) return in.fail();
  }
  PTTSTR(mstru, "Cd", def[0], lpu, st);
  PTTSTR(mstru, "Cm", def[1], lpu, st);
  PTTSTR(mstru, "Cl", def[2], lpu, st);
  PTTSTR(mstru, "RhoWat", def[3], lpu, st);
  PTTSTR(mstru, "G", def[4], lpu, st);
  PTTSTR(mstru, "WavKRF", wavkrf, lpu, st);
  PTSTRU(mstru, "iHydAccu", ihydaccu, lpu, st);
  if (st != 0) return in.fail();
  for (int e = 1; e <= nel; ++e) {
    if (typ(e) == 104) {
      HydroEnds h;
      if (!hydro_ends(m, e, h, lpu)) return in.fail();
      tw(2, e) = tw(3, e) = 0.0;
      tw(4, e) = 0.25 * POLARE(4, h.x);
    } else if (typ(e) == 101) {
      tw(2, e) = tw(3, e) = tw(4, e) = 0.0;
    }
  }
  Pro_CurrBlock(rwa, ifirst, ilast, m, twlhyd, mstru, lpu, ierr);
  if (ierr != 0) return in.fail();
  double unused[5] = {};
  Pro_HydroPar(rwa, ifirst, ilast, m, twlhyd, 2, unused, mscra, lpu, ierr);
  if (ierr != 0) return in.fail();
  for (InputRecord r : in.records("NONHYDRO")) {
    if (r.n() < 1) return in.star("NONHYDRO", "   Too few parameters given      : ", r.n());
    const int type = r.iv(1);
    if (type < 1 || type > 5) {
      return in.quote("NONHYDRO", "   Illegal ID List Type                  : ", type);
    }
    std::vector<int> els;
    if (!in.list(r, type, 2, r.n() - 1, els)) return;
    for (int e : els) {
      tw(1, e) = -e;
      tw(2, e) = tw(3, e) = tw(5, e) = 0.0;
      tw(34, e) = 1.0;
    }
  }
}

void Pro_HydroData_2(int nel, int mxhydp, double* twlhyd, const std::int32_t* meltyp,
                     const std::int32_t*, const std::int32_t*, int mxcoefpr,
                     const double* elmcoeff, const std::int32_t* melex, std::int32_t* mstru,
                     int lpu, int& ierr) {
  auto tw = m1(twlhyd, mxhydp);
  int st = 0;
  const int ihydaccu = GTSTRU(mstru, "iHydAccu", lpu, st);
  bool mass = false, accel = false;
  auto clear = [&](int e) {
    for (int k = 2; k <= mxhydp; ++k) tw(k, e) = 0.0;
  };
  for (int e = 1; e <= nel; ++e) {
    const int t = v1(meltyp)(e);
    if (t == 15 && tw(1, e) < 1e-9) {
      clear(e);
      continue;
    }
    if (t == 101 || t == 104) continue;
    if (t == 111 || t == 112 || t == 113) {
      tw(1, e) = 0.01;
      tw(7, e) = 1.0;
      mass = true;
      continue;
    }
    if (t == 24 || t == 25) {
      const int opt = nint(tw(38, e));
      if (opt >= 1 && opt <= 3) {
        tw(1, e) = 1.0;
        tw(7, e) = 1.0;
      } else {
        tw(1, e) = 0.0;
        clear(e);
      }
      continue;
    }
    if (t != 15) {
      tw(1, e) = 0.0;
      clear(e);
      continue;
    }
    if (ihydaccu > 0) {
      tw(27, e) = tw(30, e) = 1.0;
      mass = true;
    }
    if (nint(tw(27, e)) == 1) {
      if (nint(tw(23, e)) > 0) {
        if (tw(5, e) < 1e-9) tw(5, e) = tw(1, e);
        if (tw(25, e) > 1e-9) tw(17, e) = 3.0;
      }
      // A tank-fill law (a time history, a lag or a constant fill ratio)
      // holds the member's internal fluid, sealed or flooded: its fill
      // ratio times the bore's fluid weighs on the member.
      const int fill = nint(tw(17, e));
      if (fill >= 1 && fill <= 4) tw(23, e) = 2.0;
    }
    if (tw(19, e) > 0.0) tw(1, e) += 2.0 * tw(19, e);
    const double sw = tw(24, e) > 3.4e37 ? 0.0 : tw(24, e);
    if (nint(sw) > 0) {
      if (elmcoeff == nullptr || nint(elmcoeff[static_cast<std::size_t>(e - 1) * mxcoefpr]) == 0) {
        hydro_say(lpu, error_in_line("Pro_HydroData_2"));
        hydro_say(lpu, int_line("   Element Coeffs missing for elem  : ", v1(melex)(e)));
        ierr = -1;
        return;
      }
    }
    if (nint(tw(30, e)) == 1) mass = true;
    if (nint(tw(31, e)) == 1) accel = true;
  }
  PTSTRU(mstru, "iHydMass", mass ? 1 : 0, lpu, st);
  PTSTRU(mstru, "iSyrpAcc", accel ? 1 : 0, lpu, st);
  if (st != 0) ierr = -1;
}

void Pro_HydroData_3(int nel, int mxhydp, double* twlhyd, const std::int32_t* meltyp,
                     const std::int32_t* melgeo, const std::int32_t* msutyp) {
  auto tw = m1(twlhyd, mxhydp);
  for (int e = 1; e <= nel; ++e) {
    if (v1(meltyp)(e) != 15) continue;
    const int kind = v1(msutyp)(v1(melgeo)(e));
    if (kind != 1 && kind != 3) continue;
    const int flood = nint(tw(23, e));
    if (nint(tw(17, e)) <= 0 && flood != 0 && flood != 2 && nint(tw(34, e)) != 1 &&
        tw(35, e) >= 0.0 && tw(18, e) <= 0.0) {
      tw(17, e) = 4.0;
      tw(18, e) = 10.0;
      tw(23, e) = 2.0;
    }
  }
}

}  // namespace zanto
