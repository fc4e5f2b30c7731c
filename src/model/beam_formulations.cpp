// Integration points and formulations of the beam elements (see
// beam_formulations.h).
#include "model/beam_formulations.h"

#include <array>
#include <cmath>
#include <string_view>

#include "base/views.h"
#include "data/pointer_lists.h"
#include "input/identifier_vocabulary.h"
#include "input/keyword_records.h"
#include "input/record_places.h"
#include "model/arbitrary_section.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kBeamFormulationsBeam = 15;

int geometry_type(int e, const std::int32_t* melgeo, const std::int32_t* mgetyp) {
  const int g = melgeo[e - 1];
  return g >= 1 ? mgetyp[g - 1] : 0;
}

}  // namespace

void NRESPT(std::int32_t* melint, int nel, const std::int32_t* meltyp,
            const std::int32_t* melgeo, const std::int32_t* mgetyp, double* tcrgeo, int mxgepr) {
  for (int e = 1; e <= nel; ++e) {
    std::int32_t* p = melint + static_cast<std::ptrdiff_t>(e - 1) * 3;
    p[0] = p[1] = p[2] = 0;
    if (meltyp[e - 1] != kBeamFormulationsBeam) continue;
    const int g = melgeo[e - 1];
    switch (geometry_type(e, melgeo, mgetyp)) {
      case 1: p[0] = -3, p[1] = 8; break;
      case 2:
      case 3: p[0] = -3, p[1] = 3, p[2] = 3; break;
      case 4: p[0] = -3, p[1] = 5; break;
      case 5: p[0] = -3, p[1] = 5, p[2] = 5; break;
      case 9: {
        std::array<double, 2 * kArbitraryMaxPoints> points{};
        std::array<double, kArbitraryMaxSegments> thick{};
        std::array<std::int32_t, 2 * kArbitraryMaxSegments> pairs{};
        int npt = 0, nseg = 0;
        ARBGEO(tcrgeo + static_cast<std::ptrdiff_t>(g - 1) * mxgepr, points.data(), thick.data(),
               pairs.data(), npt, nseg, 2);
        p[0] = -3, p[1] = 1, p[2] = nseg;
        break;
      }
      default: break;
    }
  }
}

void ProIntG(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
             std::int32_t* melint, int nel, const std::int32_t* melex,
             const std::int32_t* meltyp, const std::int32_t* melgeo,
             const std::int32_t* mgetyp, std::int32_t* melmod, double* tcrgeo, int mxgepr,
             int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  NRESPT(melint, nel, meltyp, melgeo, mgetyp, tcrgeo, mxgepr);
  for (int e = 1; e <= nel; ++e)
    if (meltyp[e - 1] == kBeamFormulationsBeam && geometry_type(e, melgeo, mgetyp) == 9)
      melmod[e - 1] = 1;
  struct Keyword {
    std::string_view key;
    int section;
    int before;  // values before the element list
  };
  static constexpr Keyword kKeys[] = {{"INTGPIPE", 1, 3}, {"INTGBOX", 3, 4}, {"INTGIPRO", 2, 4},
                                      {"INTGARBO", 9, 4}, {"INTGEBE", 4, 3}};
  const ReadErrorReport fail("*** ERROR IN ProIntG ***", true, lpu, ierr);
  for (const Keyword& kw : kKeys) {
    int slot = 0;
    if (!fail.slot(kw.key, slot)) return;
    KeywordRecords rec(slot, ifirst, ilast, rwa);
    while (rec.next()) {
      place.at(rec.pos());
      const int n = rec.n(), k = kw.before;
      if (n < k) return fail(kw.key, "   Too few parameters given              : ", n);
      if (n > k + nel) return fail(kw.key, "   Too many elements specified           : ", n - k);
      const int m = rec.ir(1), i1 = rec.ir(2), i2 = rec.ir(3), i3 = rec.ir(4);
      bool ok = std::abs(i1) >= 2;
      switch (kw.section) {
        case 1: ok = ok && i2 >= 4; break;
        case 3: ok = ok && i2 >= 1 && i3 >= 1; break;
        case 2: ok = ok && i2 >= 1 && i3 >= 2; break;
        default: ok = ok && i2 >= 1; break;
      }
      if (!ok) return fail(kw.key, "   Illegal integraton parameters specified !!!");
      auto give = [&](int e) {
        std::int32_t* p = melint + static_cast<std::ptrdiff_t>(e - 1) * 3;
        for (int q = 0; q < k - 1; ++q) p[q] = rec.ir(q + 2);
        melmod[e - 1] = m;
      };
      if (n == k) {
        for (int e = 1; e <= nel; ++e)
          if (meltyp[e - 1] == kBeamFormulationsBeam &&
              geometry_type(e, melgeo, mgetyp) == kw.section)
            give(e);
        continue;
      }
      for (int v = k + 1; v <= n; ++v) {
        const int id = rec.ir(v);
        if (id < 1) return fail(kw.key, "   Illegal external element number       : ", id);
        const int e = IPOSIN(id, melex, nel);
        if (e == 0) return fail(kw.key, "   Nonexsisting external element number  : ", id);
        if (geometry_type(e, melgeo, mgetyp) != kw.section)
          return fail(kw.key, "   Illegal cross_sect type for element   : ", id);
        give(e);
      }
    }
  }
}

namespace {

// Elements chosen by one ID of a selection by element (1), material (2) or
// geometry (3): calls pick(e) for each; false after a failure report.
template <class Pick>
bool select_by_id(int type, int id, std::string_view key, const ReadErrorReport& fail, int nel,
                  const std::int32_t* melex, const std::int32_t* melmat,
                  const std::int32_t* mexmat, int nma, const std::int32_t* melgeo,
                  const std::int32_t* mexgeo, int nge, Pick pick) {
  if (type == 1) {
    const int e = id < 1 ? 0 : IPOSIN(id, melex, nel);
    if (e == 0) {
      fail(key, "   Illegal external element number       : ", id);
      return false;
    }
    pick(e);
    return true;
  }
  const bool mat = type == 2;
  if (id < 1) {
    fail(key, mat ? "   Illegal external Material ID          : "
                  : "   Illegal external Geometry ID          : ", id);
    return false;
  }
  const int j = mat ? IPOSIN(id, mexmat, nma) : IPOSIN(id, mexgeo, nge);
  if (j == 0) {
    fail(key, mat ? "   Nonexsisting external Material ID     : "
                  : "   Nonexsisting external Geometry ID     : ", id);
    return false;
  }
  const std::int32_t* owner = mat ? melmat : melgeo;
  for (int e = 1; e <= nel; ++e)
    if (owner[e - 1] == j) pick(e);
  return true;
}

}  // namespace

void Pro_BeamType(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  int nel, const std::int32_t* melex, std::int32_t* melmod,
                  const std::int32_t* meltyp, const std::int32_t* melgeo,
                  const std::int32_t* mexgeo, int nge, const std::int32_t* melmat,
                  const std::int32_t* mexmat, int nma, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  const std::string_view key = "BEAMTYPE";
  const ReadErrorReport fail("*** ERROR IN Pro_BeamType ***", true, lpu, ierr);
  int slot = 0;
  if (!fail.slot(key, slot)) return;
  KeywordRecords rec(slot, ifirst, ilast, rwa);
  while (rec.next()) {
    place.at(rec.pos());
    const int n = rec.n(), m = rec.ir(1), f = rec.ir(2);
    if (f == 4) {
      for (int e = 1; e <= nel; ++e)
        if (meltyp[e - 1] == kBeamFormulationsBeam) melmod[e - 1] = m;
      continue;
    }
    if (f < 1 || f > 3) return fail(key, "   Illegal Input Format Type             : ", f);
    if (n < 3) return fail(key, "   Too few parameters specified          : ", n - 1);
    const int limit = f == 1 ? nel : f == 2 ? nma : nge;
    if (n - 2 > limit) return fail(key, "   Too many elements specified           : ", n - 2);
    for (int v = 3; v <= n; ++v)
      if (!select_by_id(f, rec.ir(v), key, fail, nel, melex, melmat, mexmat, nma, melgeo, mexgeo,
                        nge, [&](int e) { melmod[e - 1] = m; }))
        return;
  }
}

void Pro_LoadElem(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  int nel, const std::int32_t* melex, std::int32_t* melmod, std::int32_t* melhin,
                  const std::int32_t* melgeo, const std::int32_t* mexgeo, int nge,
                  const std::int32_t* melmat, const std::int32_t* mexmat, int nma,
                  const std::int32_t* meltyp, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  const std::string_view key = "LIN_ELEM";
  const ReadErrorReport fail("*** ERROR IN Pro_LoadElem ***", false, lpu, ierr);
  int slot = 0;
  if (!fail.slot(key, slot)) return;
  KeywordRecords rec(slot, ifirst, ilast, rwa);
  while (rec.next()) {
    place.at(rec.pos());
    const int n = rec.n(), m = rec.ir(1), t = rec.ir(2);
    auto pick = [&](int e) {
      if (meltyp[e - 1] == kBeamFormulationsBeam) {
        std::int32_t* h = melhin + static_cast<std::ptrdiff_t>(e - 1) * 3;
        h[0] = h[1] = h[2] = 1;
        melmod[e - 1] = m;
        return;
      }
      const std::string line = Edit("** Warning **. Lin_Elem unavailable for elem:")
                                   .i(melex[e - 1], 10).a(", (type :").i(meltyp[e - 1], 4).a(")")
                                   .str();
      write_line(kUnitTerminalOut, line);
      write_line(lpu, line);
    };
    if (t == 4) {
      for (int e = 1; e <= nel; ++e) pick(e);
      continue;
    }
    if (t < 1 || t > 3) return fail(key, "   Illegal Input Format Type             : ", t);
    if (n < 3) return fail(key, "   Too few parameters specified          : ", n - 1);
    const int count = t == 1 ? nel : t == 2 ? nma : nge;
    if (n - 2 > 3 * count) return fail(key, "   Too many elements specified           : ", n - 2);
    for (int v = 3; v <= n; ++v)
      if (!select_by_id(t, rec.ir(v), key, fail, nel, melex, melmat, mexmat, nma, melgeo, mexgeo,
                        nge, pick))
        return;
  }
}

}  // namespace zanto
