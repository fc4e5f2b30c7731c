// Surface descriptions and section routines (see surface_sections.h).
#include "model/surface_sections.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/views.h"
#include "data/pointer_lists.h"
#include "input/identifier_vocabulary.h"
#include "input/keyword_records.h"
#include "input/record_places.h"
#include "model/arbitrary_section.h"
#include "model/bounding_surfaces.h"
#include "model/section_checks.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kMaxArbitrary = 20;

// A part of a section between lo and hi across an axis at `axis`, of the
// given width: its plastic first moment about the axis.
double plastic_part(double lo, double hi, double width, double axis) {
  if (axis <= lo || axis >= hi) return width * (hi - lo) * std::fabs(axis - 0.5 * (lo + hi));
  const double d1 = axis - lo, d2 = hi - axis;
  return width * (d1 * d1 + d2 * d2) / 2.0;
}

void crousi_error(int lpu, std::string_view l1, std::string_view l2) {
  write_line(lpu, "");
  write_line(lpu, "*** ERROR IN CROUSI ***");
  write_line(lpu, "");
  write_line(lpu, "");
  write_line(lpu, l1);
  write_line(lpu, l2);
}

}  // namespace

double TORREC(double a, double b) {
  if (a < 0.0 || b < 0.0) return 0.0;
  const double lo = std::min(a, b), hi = std::max(a, b);
  return hi * lo * lo * lo / 3.0;
}

void LSECPR(const double* r, double* out, int /*lpu*/, int& /*ierr*/) {
  const double b1 = r[0], b2 = r[1], b3 = r[2], b4 = r[3], h = r[4], tt = r[5], tw = r[6],
               tb = r[7];
  const double bt = b1 + b2, bb = b3 + b4, hw = h - tt - tb;
  const double at = bt * tt, aw = hw * tw, ab = bb * tb, a = at + aw + ab;
  const double zc = tt / 2.0 + (aw * (hw + tt) / 2.0 + ab * (h - tb / 2.0 - tt / 2.0)) / a;
  const double yc = (at * bt / 2.0 + aw * b1 + ab * (b1 - b3 + bb / 2.0)) / a;
  out[0] = yc;
  out[1] = zc;
  if (bb >= sp(1.1) * tw) {
    out[2] = yc;
    out[3] = zc;
  } else {
    out[2] = b1 > b2 ? b1 : tw / 2.0;
    out[3] = tt / 2.0;
  }
}

void CROUSI(double* r, double* p, int lpu, int& ierr) {
  const double b1 = r[0], b2 = r[1], b3 = r[2], b4 = r[3], h = r[4], tt = r[5], tw = r[6],
               tb = r[7];
  const double bt = b1 + b2, bb = b3 + b4, hw = h - tt - tb;
  if (bb > sp(1.1) * tw) {
    crousi_error(lpu, "   Illegal Cross section                ",
                 "   Only L_section available             ");
    ierr = -1;
    return;
  }
  const double at = bt * tt, aw = hw * tw, ab = bb * tb, a = at + aw + ab;
  const double yc = r[8], zc = r[9];
  const double dzt = tt / 2.0 - zc, dzw = tt + hw / 2.0 - zc, dzb = h - zc - tb / 2.0;
  const double dyt = yc - bt / 2.0, dyw = yc - b1, dyb = yc - b1 + (b3 - b4) / 2.0;
  const double it = TORREC(bt, tt) + TORREC(hw, tw) + TORREC(bb, tb);
  const double iy = (bb * tb * tb * tb + bt * tt * tt * tt + tw * hw * hw * hw) / 12.0 +
                    at * dzt * dzt + aw * dzw * dzw + ab * dzb * dzb;
  const double iz = (bb * bb * bb * tb + bt * bt * bt * tt + tw * tw * tw * hw) / 12.0 +
                    at * dyt * dyt + aw * dyw * dyw + ab * dyb * dyb;
  const double iyz = aw * dyw * dzw + at * dyt * dzt + ab * dyb * dzb;
  const double tiny = sp(1.0e-30);
  double theta = 0.0;
  if (std::fabs(iyz) >= tiny)
    theta = std::fabs(iy - iz) < tiny ? std::copysign(sp(0.7854), iyz)
                                      : std::atan2(2.0 * iyz, iy - iz) / 2.0;
  const double d = (iy + iz) * (iy + iz) - 4.0 * (iy * iz - iyz * iyz);
  if (d < 0.0) {
    crousi_error(lpu, "   Attempt to take a root of            ",
                 Edit("   a negative number       : ").e(d, 12, 5).str());
    ierr = -1;
    return;
  }
  const double half = a / 2.0;
  const double left = tt * (b1 - tw / 2.0) + tb * (b3 - tw / 2.0);
  double yp;
  if (left >= half)
    yp = (half - std::max(b3 - b1, 0.0) * tb) / (tt + tb);
  else if (left + h * tw >= half)
    yp = b1 - tw / 2.0 + (half - left) / h;
  else
    yp = bt - (half - std::max(b4 - b2, 0.0) * tb) / (tt + tb);
  double zp;
  if (at >= half)
    zp = half / bt;
  else if (at + aw >= half)
    zp = tt + (half - at) / tw;
  else
    zp = h - half / bb;
  const double zy = plastic_part(0.0, tt, bt, zp) + plastic_part(tt, h - tb, tw, zp) +
                    plastic_part(h - tb, h, bb, zp);
  const double zz = plastic_part(0.0, bt, tt, yp) +
                    plastic_part(b1 - tw / 2.0, b1 + tw / 2.0, hw, yp) +
                    plastic_part(b1 - b3, b1 + b4, tb, yp);
  const double sq = std::sqrt(d);
  p[0] = a;
  p[1] = it;
  p[2] = (iy + iz + sq) / 2.0;
  p[3] = (iy + iz - sq) / 2.0;
  p[4] = zy;
  p[5] = zz;
  p[6] = at + ab;
  p[7] = aw;
  p[8] = 0.0;
  p[9] = yp;
  p[10] = zp;
  p[11] = -theta;
  p[12] = iy;
  p[13] = iz;
  p[15] = iyz;
  p[16] = 2.0 * (h + b1 + b2 + b3 + b4 - tw);
  r[12] = -theta;
}

void QAFSUR(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nge,
            int mxgepr, const std::int32_t* mexgeo, std::int32_t* msutyp, double* tsugeo, int lpu,
            int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  struct Keyword {
    std::string_view key;
    int minimum;
  };
  static constexpr Keyword kKeys[] = {
      {"SURFPIPE", 3}, {"SURFIH", 7}, {"SURFBOX", 6}, {"SURFLSEC", 3}, {"SURFARBI", 3}};
  auto header = [&] {
    write_line(lpu, "");
    write_line(lpu, "*** ERROR IN QAFSUR ***");
    ierr = -1;
  };
  for (const Keyword& kw : kKeys) {
    int slot = 0, flag = 0;
    GTIDEN(kw.key, slot, lpu, flag);
    if (flag != 0) return header();
    auto fail = [&](const std::vector<std::string>& details) {
      header();
      write_line(lpu, "");
      write_line(lpu, "");
      write_line(lpu, "   Error during read of *" + keyword8(kw.key) + "*  input: ");
      for (const std::string& d : details) write_line(lpu, d);
    };
    KeywordRecords rec(slot, ifirst, ilast, rwa);
    while (rec.count() < nge && rec.next()) {
      place.at(rec.pos());
      const int n = rec.n();
      const int id = rec.ir(1);
      const std::string for_id = detail_i10("   For geometry ID               : ", id);
      if (n < kw.minimum)
        return fail({detail_i10("   Too few parameters given      : ", n), for_id});
      if (id < 1) return fail({detail_i10("   Illegal geometry ID number    : ", id)});
      const int j = IPOSIN(id, mexgeo, nge);
      if (j == 0) return fail({detail_i10("   Nonexisting Geo ID            : ", id)});
      double* s = tsugeo + static_cast<std::ptrdiff_t>(j - 1) * mxgepr;
      auto copy = [&](int count) {
        std::fill(s, s + mxgepr, 0.0);
        for (int k = 1; k <= std::min(count, mxgepr); ++k) s[k - 1] = rec.r(k + 1);
      };
      if (kw.key == "SURFPIPE") {
        const double d = rec.r(2), t = rec.r(3);
        if (d <= 1e-30 || t <= 1e-30 || d - 2.0 * t <= 0.0) {
          std::vector<std::string> lines = {
              detail_i10("   Illegal geometry parameter(s) for   geometry number: ", id)};
          for (std::string& l : tube_parameter_faults(d, t)) lines.push_back(std::move(l));
          return fail(lines);
        }
        std::fill(s, s + mxgepr, 0.0);
        msutyp[j - 1] = 1;
        const double v[6] = {d - 2.0 * t, d, t, rec.r(4), rec.r(5), rec.r(6)};
        for (int k = 0; k < std::min(6, mxgepr); ++k) s[k] = v[k];
      } else if (kw.key == "SURFIH") {
        copy(std::min(n - 1, 14));
        msutyp[j - 1] = 2;
      } else if (kw.key == "SURFBOX") {
        copy(std::min(n - 1, 11));
        msutyp[j - 1] = 3;
      } else if (kw.key == "SURFLSEC") {
        const double h = rec.r(2), tw = rec.r(3);
        const double b = n >= 4 ? rec.r(4) : h;
        const double tf = n >= 5 ? rec.r(5) : tw;
        const int side = n >= 6 ? rec.ir(6) : 0;
        std::array<double, 13> l{};
        l[0] = side == 0 ? b - tw / 2.0 : tw / 2.0;
        l[1] = side == 0 ? tw / 2.0 : b - tw / 2.0;
        l[2] = l[3] = tw / 2.0;
        l[4] = h;
        l[5] = tf;
        l[6] = tw;
        l[7] = 0.0;
        int err = 0;
        LSECPR(l.data(), l.data() + 8, lpu, err);
        std::array<double, 17> props{};
        CROUSI(l.data(), props.data(), lpu, err);
        if (err != 0) return header();
        std::fill(s, s + mxgepr, 0.0);
        msutyp[j - 1] = 5;
        for (int k = 0; k < std::min(13, mxgepr); ++k) s[k] = l[static_cast<std::size_t>(k)];
      } else {
        const int npt = rec.ir(2), nseg = rec.ir(3);
        if (npt + nseg + 1 > mxgepr)
          return fail({detail_i10("   Too many parameters given     : ", n), for_id});
        const std::string avail = detail_i10("   Max number avaialble          : ", kMaxArbitrary);
        if (npt > kMaxArbitrary)
          return fail({detail_i10("   Too many nodes specified      : ", npt), avail, for_id});
        if (nseg > kMaxArbitrary)
          return fail({detail_i10("   Too many lines specified      : ", nseg), avail, for_id});
        if (npt < 1 || nseg < 1 || n - 3 < 2 * npt + 3 * nseg)
          return fail({detail_i10("   Too few parameters given      : ", n), for_id});
        if (n - 1 > mxgepr)
          return fail({detail_i10("   Space exceeded.  Needed space : ", n - 1),
                       detail_i10("                    Available    : ", mxgepr)});
        std::array<double, 2 * kMaxArbitrary> points{};
        std::array<double, kMaxArbitrary> thick{};
        std::array<std::int32_t, 2 * kMaxArbitrary> pairs{};
        for (int i = 0; i < 2 * npt; ++i) points[static_cast<std::size_t>(i)] = rec.r(4 + i);
        for (int g = 0; g < nseg; ++g) {
          const int at = 4 + 2 * npt + 3 * g;
          pairs[static_cast<std::size_t>(2 * g)] = rec.ir(at);
          pairs[static_cast<std::size_t>(2 * g + 1)] = rec.ir(at + 1);
          thick[static_cast<std::size_t>(g)] = rec.r(at + 2);
        }
        std::fill(s, s + mxgepr, 0.0);
        int np = npt, ns = nseg;
        ARBGEO(s, points.data(), thick.data(), pairs.data(), np, ns, 1);
        msutyp[j - 1] = 9;
      }
    }
  }
}

void QafSu2Ge(int nge, const std::int32_t* mexgeo, int mxgepr, std::int32_t* mgetyp,
              double* tcrgeo, const std::int32_t* msutyp, const double* tsugeo, int mxzyb,
              double* tzyb, double* tgepa, int setup, int lpu, int& ierr) {
  auto col = [&](double* base, int j, int len) { return base + static_cast<std::ptrdiff_t>(j - 1) * len; };
  for (int j = 1; j <= nge; ++j) {
    if (msutyp[j - 1] != 6) continue;
    const double* s = tsugeo + static_cast<std::ptrdiff_t>(j - 1) * mxgepr;
    const int p = nint(s[0]);
    const int r = p >= 2 && p <= mxgepr ? nint(s[p - 2]) : -1;
    if (p < 2 || p > mxgepr || r < 0 || r > nge) {
      write_line(lpu, "*** ERROR IN QafSu2Ge ***");
      write_line(lpu, detail_i10("   Illegal general beam surface record   : ", mexgeo[j - 1]));
      ierr = -1;
      return;
    }
    double* g = col(tcrgeo, j, mxgepr);
    std::fill(g, g + mxgepr, 0.0);
    std::fill(col(tgepa, j, mxgepr), col(tgepa, j, mxgepr) + mxgepr, 0.0);
    for (int k = p; k <= mxgepr; ++k) g[k - p] = s[k - 1];
    mgetyp[j - 1] = 4;
    if (setup != 1) continue;
    // GBMORD works on every general beam; reorder this one alone.
    int err = 0;
    const std::int32_t kind4 = 4;
    GBMORD(1, mxgepr, &kind4, g, lpu, err);
    std::copy(g, g + mxgepr, col(tgepa, j, mxgepr));
    double* z = col(tzyb, j, mxzyb);
    if (r == 0) {
      const double d[6] = {sp(0.8), sp(0.8), 1.0, sp(0.6), sp(0.6), 1.0};
      for (int k = 0; k < std::min(6, mxzyb); ++k) z[k] = d[k];
    } else {
      const double* from = col(tzyb, r, mxzyb);
      std::copy(from, from + mxzyb, z);
    }
  }
}

void QafGe2Su(int nge, int mxgepr, const std::int32_t* mgetyp, const double* tcrgeo,
              std::int32_t* msutyp, double* tsugeo, int /*lpu*/, int& /*ierr*/) {
  for (int j = 1; j <= nge; ++j) {
    if (mgetyp[j - 1] != 21) continue;
    const double* g = tcrgeo + static_cast<std::ptrdiff_t>(j - 1) * mxgepr;
    double* s = tsugeo + static_cast<std::ptrdiff_t>(j - 1) * mxgepr;
    msutyp[j - 1] = 1;
    std::fill(s, s + mxgepr, 0.0);
    s[0] = g[1] - 2.0 * g[2];
    s[1] = g[1];
    s[2] = g[2];
  }
}

}  // namespace zanto
