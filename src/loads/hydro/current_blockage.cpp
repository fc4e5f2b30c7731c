// Current blockage factors: constant, depth profile, or computed from the
// frame's projected and frontal areas, 1 / (1 + sum(Cd A) / (4 A_frame)),
// for the whole structure or layer by layer.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "base/views.h"
#include "data/named_parameters.h"
#include "input/record_processing.h"
#include "loads/hydro/current_blockage.h"
#include "loads/hydro/hydro_element_data.h"
#include "model/element_geometry.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Works out how much a frame slows the current and writes one factor per beam into word 14 of the
// beam's hydrodynamic column. Pro_CurrBlock gathers the beams with heights taken from the
// still-water level, then applies the blockage records in turn as a constant, a depth profile or a
// computed value. The computed path goes through CurrBlock_API, which must set the projected areas
// first, because the global and the layered factor both read them from the beams. The constant and
// computed forms also store one overall factor among the named parameters; without a record that
// factor is 1.
void blockage_say(int unit, std::string_view text) {
  if (unit > 0) unit_write_line(unit, text);
}

}  // namespace

void CurrBlock_Extent(double s, double slope, double radius, bool horizontal, double& lo,
                      double& hi, bool& first) {
  double a = s, b = s;
  if (!horizontal) {
    const double w = radius * std::cos(std::atan(slope));
    a = s - w, b = s + w;
  }
  if (first) {
    lo = a, hi = b;
    first = false;
  } else {
    lo = std::min(lo, a);
    hi = std::max(hi, b);
  }
}

double CurrBlock_Frontal(const std::vector<BlockageBeam>& beams, double theta, double zlayer,
                         double dz) {
  double lo = 0.0, hi = 0.0;
  bool first = true;
  const double sn = std::sin(theta), cs = std::cos(theta);
  for (const BlockageBeam& b : beams) {
    const double z1 = b.p1[2], z2 = b.p2[2];
    // The test is half open: a member whose upper end lies on the layer's middle counts and one
    // whose lower end lies there does not, so a column split at that height counts once. A
    // horizontal member never passes, which keeps z2 - z1 below from being zero.
    const bool crosses = (z1 < zlayer && z2 >= zlayer) || (z2 < zlayer && z1 >= zlayer);
    if (!crosses) continue;
    const double t = (zlayer - z1) / (z2 - z1);
    const double x = b.p1[0] + t * (b.p2[0] - b.p1[0]);
    const double y = b.p1[1] + t * (b.p2[1] - b.p1[1]);
    const double s = -x * sn + y * cs;
    const double s1 = -b.p1[0] * sn + b.p1[1] * cs, s2 = -b.p2[0] * sn + b.p2[1] * cs;
    const double slope = (s2 - s1) / (z2 - z1);
    CurrBlock_Extent(s, slope, b.radius, z1 == z2, lo, hi, first);
  }
  return first ? 0.0 : (hi - lo) * dz;
}

double CurrBlock_Global(const std::vector<BlockageBeam>& beams, double frontal) {
  double sum = 0.0;
  for (const BlockageBeam& b : beams) sum += b.cd * b.area;
  // A sum of 80 over a frontal area of 100 gives 1 / (1 + 80 / 400) = 0.833; with no frontal area
  // the current is left unreduced.
  return frontal > 0.0 ? 1.0 / (1.0 + sum / (4.0 * frontal)) : 1.0;
}

void CurrBlock_Layers(const std::vector<BlockageBeam>& beams, double bottom,
                      const std::vector<double>& zmid, double dz,
                      const std::vector<double>& frontal, std::vector<double>& factor) {
  factor.assign(zmid.size(), 1.0);
  for (std::size_t i = 0; i < zmid.size(); ++i) {
    const double top = zmid[i] + dz / 2.0, bot = zmid[i] - dz / 2.0;
    double s = 0.0;
    for (const BlockageBeam& b : beams) {
      const double lo = std::min(b.p1[2], b.p2[2]), hi = std::max(b.p1[2], b.p2[2]);
      const double overlap = std::min(hi, top) - std::max(lo, bot);
      if (overlap <= 0.0 || b.area == 0.0) continue;
      // The area covers just the wetted part of the member, so the share is taken of the wet
      // height: an area of 5 over a wet height of 10 puts 1 into a layer that overlaps it by 2.
      const double wet = std::min(hi, 0.0) - std::max(lo, bottom);
      s += wet > 0.0 ? b.cd * b.area * overlap / wet : b.cd * b.area;
    }
    factor[i] = frontal[i] > 0.0 ? 1.0 / (1.0 + s / (4.0 * frontal[i])) : 1.0;
  }
}

void CurrBlock_API(std::vector<BlockageBeam>& beams, double theta, int code, double bottom,
                   const std::vector<double>& zmid, double dz, std::vector<double>& factor,
                   std::vector<double>& frontal, int lpu, int& ierr) {
  const double flow[3] = {-std::cos(theta), -std::sin(theta), 0.0};
  for (BlockageBeam& b : beams) {
    b.area = 0.0;
    double p1[3] = {b.p1[0], b.p1[1], b.p1[2]}, p2[3] = {b.p2[0], b.p2[1], b.p2[2]};
    // A member wholly above the water or below the bed keeps area 0. Past this test an end outside
    // the column has its partner on the other side of the level, so clip does not divide by zero.
    if ((p1[2] >= 0.0 && p2[2] >= 0.0) || (p1[2] <= bottom && p2[2] <= bottom)) continue;
    double d[3], len = 0.0, dot = 0.0;
    for (int c = 0; c < 3; ++c) d[c] = p2[c] - p1[c], len += d[c] * d[c], dot += flow[c] * d[c];
    len = std::sqrt(len);
    if (len <= 0.0) continue;
    // The part of the member within the water column.
    auto clip = [&](double* p, const double* q, double level) {
      const double t = (level - p[2]) / (q[2] - p[2]);
      for (int c = 0; c < 3; ++c) p[c] += t * (q[c] - p[c]);
    };
    if (p1[2] > 0.0) clip(p1, p2, 0.0);
    if (p2[2] > 0.0) clip(p2, p1, 0.0);
    if (p1[2] < bottom) clip(p1, p2, bottom);
    if (p2[2] < bottom) clip(p2, p1, bottom);
    const double lc = DIST2P(p1, p2);
    // Cosine of the angle between member and flow. It uses the unclipped length because dot was
    // formed from the unclipped member; clipping leaves the direction as it was. The max below
    // keeps rounding from handing sqrt a negative value when the two are parallel.
    const double ca = dot / len;
    b.area = 2.0 * b.radius * lc * std::sqrt(std::max(0.0, 1.0 - ca * ca));
  }
  frontal.assign(zmid.size(), 0.0);
  double total = 0.0;
  for (std::size_t i = 0; i < zmid.size(); ++i) {
    frontal[i] = CurrBlock_Frontal(beams, theta, zmid[i], dz);
    total += frontal[i];
  }
  // The flag is acted on at the end, so a layered run prints all its offending layers before it
  // fails.
  bool bad = false;
  if (code == 2) {
    const double f = CurrBlock_Global(beams, total);
    factor.assign(zmid.size(), f);
    if (f > 1.0 || f < 0.7) {
      blockage_say(lpu, Edit("Error: CJ = ").f(f, 10, 4).str());
      bad = true;
    }
  } else {
    CurrBlock_Layers(beams, bottom, zmid, dz, frontal, factor);
    for (std::size_t i = 0; i < zmid.size(); ++i) {
      if (factor[i] > 1.0 || factor[i] < 0.7) {
        blockage_say(lpu, Edit("Error z = ").f(zmid[i], 10, 3).a(": CJ = ").f(factor[i], 10, 4).str());
        bad = true;
      }
    }
  }
  if (bad) ierr = -1;
}

void Pro_CurrBlock(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                   const HydroModelArrays& m, double* twlhyd, std::int32_t* mstru, int lpu,
                   int& ierr) {
  auto tw = m1(twlhyd, m.mxhydp);
  auto typ = v1(m.meltyp);
  int st = 0;
  const double surlev = GTTSTR(mstru, "SurLev", lpu, st);
  const double currdir = GTTSTR(mstru, "CurrDir", lpu, st);
  const double z_botm = GTTSTR(mstru, "Z_botm", lpu, st);
  auto fail = [&]() {
    blockage_say(lpu, "*** ERROR IN Pro_CurrBlock***");
    ierr = -1;
  };
  // Beam ends relative to the still-water level, their mid elevations.
  std::vector<int> beam_el;
  std::vector<BlockageBeam> beams;
  for (int e = 1; e <= m.nel; ++e) {
    if (typ(e) != 15) continue;
    // 1 is the neutral factor, so beams keep an unreduced current when no record follows.
    tw(14, e) = 1.0;
    double x[27] = {};
    COOELM(e, x, m.mnpc, m.mpmnpc, m.melecc, m.tcoord, m.ecc, m.nwecc, 9, lpu, st);
    if (st != 0) return fail();
    BlockageBeam b;
    for (int c = 0; c < 3; ++c) b.p1[c] = x[c], b.p2[c] = x[3 + c];
    b.p1[2] -= surlev, b.p2[2] -= surlev;
    b.radius = tw(1, e) / 2.0;
    b.cd = tw(2, e);
    beams.push_back(b);
    beam_el.push_back(e);
  }
  const double dz = (surlev - z_botm) / 20.0;
  const double bottom = -20.0 * dz;
  std::vector<double> zmid(20);
  // Mid-heights run downward from the surface: for a depth of 100, dz is 5 and they go from -2.5
  // to -97.5, so index 0 is the top layer.
  for (int i = 1; i <= 20; ++i) zmid[i - 1] = -(i - 0.5) * dz;
  bool any = false;
  for (InputRecord r : records_of(keyword_slot("CURRBLOC"), ifirst, ilast, rwa)) {
    any = true;
    const int n = r.n();
    if (n < 2) {
      fail();
      say(lpu, star_read_line("CURRBLOC"));
      say(lpu, int_line("   Too few parameters given      : ", n));
      return;
    }
    const int form = r.iv(1);
    if (form == 1) {
      for (int e : beam_el) tw(14, e) = r.v(2);
      PTTSTR(mstru, "CURRBLOC", r.v(2), lpu, st);
    } else if (form == 3 && (n - 1) / 2 <= 100) {
      std::vector<double> prof;
      // The pairs are taken last to first, which turns a profile given from the surface down into
      // rising z.
      for (int k = (n - 1) / 2; k >= 1; --k) prof.push_back(r.v(2 * k)), prof.push_back(r.v(2 * k + 1));
      const int np = static_cast<int>(prof.size() / 2);
      for (std::size_t q = 0; q < beams.size(); ++q) {
        const double z = 0.5 * (beams[q].p1[2] + beams[q].p2[2]);
        tw(14, beam_el[q]) = np >= 2 ? XYINTP(z, prof.data(), np) : prof[1];
      }
    } else if (form == 2) {
      const int p = r.iv(2), q = n >= 3 ? r.iv(3) : 1, rr = n >= 4 ? r.iv(4) : 0;
      int code = 0;
      // An absent third value counts as 1 and an absent fourth as 0, so a record holding just the
      // form and p = 1 gives the single factor, while q = 2 gives factors by layer.
      if (q == 1 && p == 1) code = 2;
      if (q == 2 && p == 1) code = rr == 1 ? 4 : 3;
      if (code == 0 || code == 4) {
        fail();
        say(lpu, "   Actual API Combination not implemented");
        return;
      }
      std::vector<double> factor, frontal;
      int bst = 0;
      CurrBlock_API(beams, currdir * 0.017453277777777776, code, bottom, zmid, dz, factor,
                    frontal, lpu, bst);
      if (bst != 0) return fail();
      // The factors from the seabed up, and above the top layer its factor.
      std::vector<double> table;
      for (int i = 20; i >= 1; --i) table.push_back(zmid[i - 1]), table.push_back(factor[i - 1]);
      table.push_back(100.0);
      table.push_back(factor[0]);
      double sl = 0.0, sf = 0.0;
      for (std::size_t k = 0; k < beams.size(); ++k) {
        const double z = 0.5 * (beams[k].p1[2] + beams[k].p2[2]);
        const double f = XYINTP(z, table.data(), 21);
        tw(14, beam_el[k]) = f;
        const double l = DIST2P(beams[k].p1, beams[k].p2);
        sl += l, sf += l * f;
      }
      // The stored overall factor is weighted by member length: lengths 10 and 30 with factors 0.8
      // and 0.9 give 35 / 40 = 0.875.
      PTTSTR(mstru, "CURRBLOC", sl > 0.0 ? sf / sl : 1.0, lpu, st);
    } else {
      fail();
      say(lpu, int_line("   Actual Blockage Definition not implemented: ", form));
      return;
    }
  }
  if (!any) PTTSTR(mstru, "CURRBLOC", 1.0, lpu, st);
  if (st != 0) fail();
}

}  // namespace zanto
