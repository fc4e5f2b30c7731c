// Temperature-dependent material and initial temperatures (see
// temperature_dependency.h).
#include "model/temperature_dependency.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "base/views.h"
#include "data/pointer_lists.h"
#include "input/identifier_vocabulary.h"
#include "input/keyword_records.h"
#include "input/record_places.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using Column = std::array<double, kBuiltInCurveWords>;

// A point curve held as its column: type 0, count, pairs, zeros.
Column curve(std::initializer_list<double> pairs) {
  Column c{};
  c[1] = static_cast<double>(pairs.size() / 2);
  int k = 2;
  for (double v : pairs) c[static_cast<std::size_t>(k++)] = sp(v);
  return c;
}

const std::array<Column, kBuiltInCurves>& builtin() {
  static const std::array<Column, kBuiltInCurves> c = [] {
    const auto steel_yield =
        curve({0, 1, 100, 1, 200, 1, 300, 1, 400, 1, 500, 0.78, 600, 0.47, 700, 0.23, 800, 0.11,
               900, 0.06, 1000, 0.04, 1100, 0.02, 1200, 0.005, 2000, 0.001});
    return std::array<Column, kBuiltInCurves>{
        curve({0, 1, 100, 1, 200, 0.9, 300, 0.8, 400, 0.7, 500, 0.6, 600, 0.31, 700, 0.13, 800,
               0.09, 900, 0.0675, 1000, 0.045, 1100, 0.0225, 1200, 0.005, 2000, 0.001}),
        steel_yield, steel_yield,
        curve({0, 1, 20, 1, 50, 0.99, 100, 0.97, 150, 0.93, 200, 0.86, 250, 0.78, 300, 0.68, 350,
               0.54, 400, 0.48, 550, 0.005, 1000, 0.001}),
        curve({0, 1, 20, 1, 100, 1, 150, 0.92, 200, 0.79, 250, 0.62, 300, 0.32, 350, 0.1, 550,
               0.005, 1000, 0.001}),
        curve({0, 1, 20, 1, 100, 1, 150, 0.96, 200, 0.82, 250, 0.68, 300, 0.48, 350, 0.23, 550,
               0.005, 1000, 0.001})};
  }();
  return c;
}

// The modifier of code 420: (temperature, multiplier) pairs.
const std::array<double, 28>& modifier420() {
  static const std::array<double, 28> m = [] {
    const double v[28] = {0,   1,    100, 0.97, 200,  0.90, 300,  0.90, 400,  0.89,
                          500, 0.89, 600, 0.89, 700,  0.91, 800,  0.93, 900,  0.95,
                          1000, 0.97, 1100, 0.99, 1200, 1,   2000, 1};
    std::array<double, 28> a{};
    for (int k = 0; k < 28; ++k) a[static_cast<std::size_t>(k)] = sp(v[k]);
    return a;
  }();
  return m;
}

}  // namespace

void PRODEP(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int ndepcy,
            int mxdppr, std::int32_t* mexdep, double* tmpdep, int lpu, int& ierr) {
  std::fill(mexdep, mexdep + std::max(ndepcy, 0), 0);
  if (ndepcy <= 0) return;
  const ReadErrorReport fail("*** ERROR IN PRODEP ***", false, lpu, ierr);
  RecordPlaceOnError place(lpu, ierr);
  int k = 0;
  for (const std::string_view key : {std::string_view("TEMPDEPY"), std::string_view("TDEPFUNC")}) {
    int slot = 0;
    if (!fail.slot(key, slot)) return;
    KeywordRecords rec(slot, ifirst, ilast, rwa);
    while (rec.count() < ndepcy && k < ndepcy && rec.next()) {
      place.at(rec.pos());
      const int n = rec.n();
      const int id = rec.ir(1);
      if (id < 1) return fail(key, "   Illegal external temp-depend data no  : ", id);
      if (IPOSIN(id, mexdep, k) != 0) return fail(key, "   Temp dependency doubly defined        : ", id);
      double* col = tmpdep + static_cast<std::ptrdiff_t>(k) * mxdppr;
      if (key == "TEMPDEPY") {
        const int m = (n - 1) / 2;
        if (2 * m + 2 > mxdppr)
          return fail(key, "   No of points exceeds limit. Limit is  : ", (mxdppr - 2) / 2);
        mexdep[k] = id;
        col[0] = 0.0;
        col[1] = m;
        for (int i = 2; i <= 2 * m + 1; ++i) col[i] = rec.r(i);
      } else {
        const int b = rec.ir(2);
        if (b < 1) return fail(key, "   Illegal external temp-depend data no  : ", id);
        // The one function type there is: 1, the polynomial in the
        // temperature. Any other would give a factor of 0 and so take away
        // the modulus or the yield stress of every material that uses it.
        if (b != 1) return fail(key, "   Undefined function type (1 allowed)   : ", b);
        // Parameters beyond the column are refused like too many points.
        if (n > mxdppr)
          return fail(key, "   No of points exceeds limit. Limit is  : ", (mxdppr - 2) / 2);
        mexdep[k] = id;
        col[0] = b;
        col[1] = n - 2;
        for (int i = 3; i <= n; ++i) col[i - 1] = rec.r(i);
      }
      ++k;
    }
    place.clear();
  }
}

void DefTdp_Upd(int ndepcy, int mxdppr, double* tmpdep, std::int32_t* mexdep) {
  for (int j = 1; j <= kBuiltInCurves; ++j) {
    mexdep[ndepcy + j - 1] = -j;
    double* col = tmpdep + static_cast<std::ptrdiff_t>(ndepcy + j - 1) * mxdppr;
    const Column& c = builtin()[static_cast<std::size_t>(j - 1)];
    for (int w = 0; w < mxdppr; ++w)
      col[w] = w < kBuiltInCurveWords ? c[static_cast<std::size_t>(w)] : 0.0;
    if (mxdppr >= 2) col[1] = std::min(col[1], static_cast<double>((mxdppr - 2) / 2));
  }
}

void ProThi_Dump(int ndepcy, int mxdppr, double* tmpdep, int /*nintdep*/, int modifier,
                 int /*lpu*/, int& /*ierr*/) {
  if (modifier != 420) return;
  double* initial = tmpdep + static_cast<std::ptrdiff_t>(ndepcy + 1) * mxdppr;
  double* effective = tmpdep + static_cast<std::ptrdiff_t>(ndepcy + 2) * mxdppr;
  const int points = std::min(nint(initial[1]), (mxdppr - 2) / 2);
  for (int i = 0; i < points; ++i) {
    const double f = XYINTP(initial[2 + 2 * i], modifier420().data(), 14);
    initial[3 + 2 * i] *= f;
    effective[3 + 2 * i] *= f;
  }
}

void PROTDP(int nma, const std::int32_t* ifirst, const std::int32_t* ilast, const double* rwa,
            int mxthpr, int mxdppr, int ndepcy, double* tmpdep, std::int32_t* matdep,
            std::int32_t* mexdep, const std::int32_t* mexmat, std::int32_t* mscra, int nintdep,
            int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  const ReadErrorReport fail("*** ERROR IN PROTDP ***", false, lpu, ierr);
  DefTdp_Upd(ndepcy, mxdppr, tmpdep, mexdep);
  std::fill(matdep, matdep + static_cast<std::ptrdiff_t>(nma) * mxthpr, 0);
  auto row = [&](int j) { return matdep + static_cast<std::ptrdiff_t>(j - 1) * mxthpr; };
  auto give = [&](int j, int first_curve) {
    for (int p = 0; p < std::min(3, mxthpr); ++p) row(j)[p] = ndepcy + first_curve + p;
  };
  const std::string_view keys[2] = {"STEELTDE", "ALUMTDEP"};
  int slots[2] = {0, 0};
  for (int s = 0; s < 2; ++s)
    if (!fail.slot(keys[s], slots[s])) return;
  int modifier = 0;
  // Default definitions: records without a material list.
  int defaults = 0;
  for (int s = 0; s < 2; ++s) {
    KeywordRecords rec(slots[s], ifirst, ilast, rwa);
    while (rec.next()) {
      place.at(rec.pos());
      if (rec.n() > 1) continue;
      int set = 1;
      if (rec.n() == 1) {
        if (s == 0 && rec.r(1) < -9.9e6) {
          modifier = nint(std::abs(rec.r(1)) - 9.9e6);
        } else {
          set = rec.ir(1) == 0 ? 1 : rec.ir(1);
        }
      }
      if (set != 1) return fail(keys[s], "   Illegal curve-set no. specified !");
      if (++defaults > 1) return fail(keys[s], "   Multiple definition of default curve-set ! ");
      for (int j = 1; j <= nma; ++j) give(j, s == 0 ? 1 : 4);
    }
    place.clear();
  }
  // A listed material: not listed before, and known.
  int listed = 0;
  auto take = [&](std::string_view key, int id, int& j) {
    if (IPOSIN(id, mscra, listed) != 0) {
      fail(key, "   Multiple curve-set defined for mat.no. : ", id);
      return false;
    }
    j = IPOSIN(id, mexmat, nma);
    if (j == 0) {
      fail(key, "   Nonexsisting external material number  : ", id);
      return false;
    }
    if (listed < nma) mscra[listed++] = id;
    return true;
  };
  std::fill(mscra, mscra + nma, 0);
  for (int s = 0; s < 2; ++s) {
    KeywordRecords rec(slots[s], ifirst, ilast, rwa);
    while (rec.next()) {
      place.at(rec.pos());
      const int n = rec.n();
      if (n < 2) continue;
      if (n - 1 > nma) return fail(keys[s], "   Too many materials specified          : ", n - 1);
      const int set = rec.ir(1);
      if (set != 0 && set != 1) return fail(keys[s], "   Illegal curve-set no. specified !");
      for (int k = 2; k <= n; ++k) {
        int j = 0;
        if (!take(keys[s], rec.ir(k), j)) return;
        give(j, s == 0 ? 1 : 4);
      }
    }
    place.clear();
  }
  std::fill(mscra, mscra + nma, 0);
  listed = 0;
  int uslot = 0;
  if (!fail.slot("USERTDEP", uslot)) return;
  KeywordRecords rec(uslot, ifirst, ilast, rwa);
  while (rec.next()) {
    place.at(rec.pos());
    const int n = rec.n();
    if (n < 3) return fail("USERTDEP", "   Too few parameters given              : ", n);
    int j = 0;
    if (!take("USERTDEP", rec.ir(1), j)) return;
    for (int k = 1; k <= std::min(n - 1, mxthpr); ++k) {
      const int ref = rec.ir(k + 1);
      if (ref > 0) {
        const int c = IPOSIN(ref, mexdep, ndepcy);
        if (c == 0) return fail("USERTDEP", "   Reference to nonexisting depend no     : ", ref);
        row(j)[k - 1] = c;
      } else if (ref < 0) {
        row(j)[k - 1] = 0;
      }
    }
    // Two references: the second governs both yield stresses, unless it is 0.
    if (n - 1 == 2 && rec.ir(3) != 0 && mxthpr >= 3) row(j)[2] = row(j)[1];
  }
  place.clear();
  if (modifier == 420) ProThi_Dump(ndepcy, mxdppr, tmpdep, nintdep, modifier, lpu, ierr);
}

void Pro_Initemp(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                 const std::int32_t* mpmgrp, const std::int32_t* mmgrup,
                 const std::int32_t* mpmegr, const std::int32_t* megr, int nel, int nma,
                 const std::int32_t* melmat, const std::int32_t* mexmat,
                 const std::int32_t* melex, const std::int32_t* melgeo, int nge,
                 const std::int32_t* meltyp, const std::int32_t* mexgeo, double* tempt,
                 int mxtpel, int ipushdwn, std::int32_t* /*mscra*/, const std::int32_t* mgetyp,
                 int nelgrp, double tmpini, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  const std::string_view key = "INITEMP";
  const ReadErrorReport fail("*** ERROR IN Pro_Initemp  ***", false, lpu, ierr);
  auto temps = [&](int e) { return tempt + static_cast<std::ptrdiff_t>(e - 1) * mxtpel; };
  std::fill(tempt, tempt + static_cast<std::ptrdiff_t>(nel) * mxtpel, 0.0);
  if (std::abs(tmpini) >= 1.0e-10 && mxtpel >= 1)
    for (int e = 1; e <= nel; ++e) temps(e)[0] = tmpini;
  int slot = 0;
  if (!fail.slot(key, slot)) return;
  KeywordRecords rec(slot, ifirst, ilast, rwa);
  while (rec.next()) {
    place.at(rec.pos());
    const int n = rec.n();
    if (n < 4) continue;
    auto set = [&](int e) {
      for (int p = 0; p < std::min(3, mxtpel); ++p) temps(e)[p] = rec.r(p + 1);
    };
    const int kind = std::abs(rec.ir(4)) - 9900000;
    if (kind == 10) {
      for (int e = 1; e <= nel; ++e) set(e);
      continue;
    }
    if (kind != 1 && kind != 2 && kind != 3 && kind != 5)
      return fail(key, "   Illegal Input Format Type             : ", kind);
    for (int k = 5; k <= n; ++k) {
      const int id = rec.ir(k);
      if (kind == 1) {
        const int e = id < 1 ? 0 : IPOSIN(id, melex, nel);
        if (e == 0) return fail(key, "   Illegal external element number       : ", id);
        set(e);
      } else if (kind == 2 || kind == 3) {
        const bool mat = kind == 2;
        if (id < 1)
          return fail(key, mat ? "   Illegal external Material ID          : "
                               : "   Illegal external Geometry ID          : ", id);
        const int j = mat ? IPOSIN(id, mexmat, nma) : IPOSIN(id, mexgeo, nge);
        if (j == 0)
          return fail(key, mat ? "   Nonexsisting external Material ID     : "
                               : "   Nonexsisting external Geometry ID     : ", id);
        const std::int32_t* owner = mat ? melmat : melgeo;
        for (int e = 1; e <= nel; ++e)
          if (owner[e - 1] == j) set(e);
      } else {
        if (id < 1) return fail(key, "   Illegal external Group    ID          : ", id);
        int g = 0;
        for (int j = 1; j <= nelgrp; ++j)
          if (mmgrup[mpmgrp[j - 1] - 1] == id) g = j;
        if (g == 0) return fail(key, "   Nonexsisting Group ID                 : ", id);
        for (int p = mpmegr[g - 1]; p < mpmegr[g]; ++p) set(megr[p - 1]);
      }
    }
  }
  place.clear();
  if (ipushdwn == 0 || mxtpel <= 3) return;
  for (int e = 1; e <= nel; ++e) {
    if (meltyp[e - 1] != 15) continue;
    const int g = melgeo[e - 1];
    const int kind = g >= 1 && g <= nge ? mgetyp[g - 1] : 0;
    const int last = kind == 2 ? 9 : kind == 3 ? 11 : 3;
    for (int p = 4; p <= std::min(last, mxtpel); ++p) temps(e)[p - 1] = temps(e)[0];
  }
}

void JNTSGY(int nconnect, const std::int32_t* mpmjcd, const std::int32_t* mjcd,
            const std::int32_t* mptjpd, double* tjpd, const std::int32_t* melmat, int mxmapr,
            const double* tmapa) {
  for (int k = 1; k <= nconnect; ++k) {
    const int p = mpmjcd[k - 1];
    const int q = mptjpd[mjcd[p - 1] - 1];
    // Word w of the joint's parameter record is tjpd(q + w).
    const int a = nint(tjpd[q]);
    const int b = nint(tjpd[q + 1]);
    double& sigy = tjpd[q + a + a * b + 5 - 1];
    const int mat = melmat[mjcd[p + 6 - 1] - 1];
    const double fresh = tmapa[static_cast<std::ptrdiff_t>(mat - 1) * mxmapr + 2];
    write_line(kUnitTerminalOut, Edit(" iConnect & Old/new SigY").i(k, 6).f(sigy / 1.0e6, 12, 3)
                                     .f(fresh / 1.0e6, 12, 3).str());
    sigy = fresh;
  }
}

}  // namespace zanto
