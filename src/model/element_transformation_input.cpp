// Element transformation definitions and local node masses (see
// element_transformation_input.h).
#include "model/element_transformation_input.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "data/pointer_lists.h"
#include "input/keyword_records.h"
#include "input/record_places.h"
#include "model/element_geometry.h"
#include "model/element_id_selection.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// The IDs of a record from value `from` to its last value.
std::vector<int> ids_from(const KeywordRecords& rec, int from) {
  std::vector<int> ids;
  for (int k = from; k <= rec.n(); ++k) ids.push_back(rec.ir(k));
  return ids;
}

// The read-error report of an option processor: the routine line, the
// quoted keyword line and the detail line with its value (none for -1 from
// the element selection's value-less lines).
struct OptionReport {
  ReadErrorReport report;
  std::string_view key;
  void operator()(std::string_view detail, std::int64_t value) const { report(key, detail, value); }
  void operator()(std::string_view detail) const { report(key, detail); }
};

}  // namespace

void ETRPAR(int ie, int je, const std::int32_t* mnpc, const std::int32_t* mpmnpc, int& n,
            std::int32_t* list, int, int& ierr) {
  n = 0;
  if (ie == je) {
    ierr = -1;
    return;
  }
  const int i0 = mpmnpc[ie - 1], i1 = mpmnpc[ie], j0 = mpmnpc[je - 1], j1 = mpmnpc[je];
  for (int p = i0; p < i1; ++p) {
    const int node = mnpc[p - 1];
    bool shared = false;
    for (int q = j0; q < j1 && !shared; ++q) shared = mnpc[q - 1] == node;
    if (shared && IPOSIN(node, list, n) == 0) list[n++] = node;
  }
}

void Pro_ElmTrans(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nel,
                  int nnp, int nge, int nma, const std::int32_t* melex, const std::int32_t* mnpex,
                  std::int32_t* meltyp, const std::int32_t* melgeo, const std::int32_t* mexgeo,
                  const std::int32_t* melmat, const std::int32_t* mexmat, const std::int32_t* mnpc,
                  const std::int32_t* mpmnpc, const double* tcoord, const std::int32_t* matyp,
                  std::int32_t* meltrans, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  double tolerance = 0.05;
  const OptionReport fail{ReadErrorReport("*** ERROR IN Pro_ElmTrans ***", false, lpu, ierr),
                          "ELMTRANS"};
  int slot = 0;
  if (!fail.report.slot(fail.key, slot)) return;
  const ElementTables t{nel, nma, nge, melex, mexmat, melmat, mexgeo, melgeo};
  KeywordRecords rec(slot, ifirst, ilast, rwa);
  while (rec.next()) {
    place.at(rec.pos());
    const int n = rec.n(), kind = rec.ir(1), format = rec.ir(3);
    const int need = kind == 2 ? 2 : kind == 3 ? 4 : 3;
    if (n < need) return fail("   Too few parameters specified          : ", n - 1);
    int code = 0;
    if (kind == 0) {
      const int end = rec.ir(2);
      if (end > 2 && end != 999) return fail("   Local node number exceeds 2           : ", end);
      code = -end;
    } else if (kind == 1) {
      const int id = rec.ir(2);
      code = id >= 1 ? IPOSIN(id, mnpex, nnp) : 0;
      if (code == 0) return fail("   Nonexistent Node ID                   : ", id);
    } else if (kind == 2) {
      tolerance = rec.r(2);
      continue;
    } else if (kind == 3) {
      if (format != 5) return fail("   MainBeam-type works with ZeroSpri-type only. ");
      const int mid = rec.ir(2), sid = rec.ir(4);
      const int main = mid >= 1 ? IPOSIN(mid, melex, nel) : 0;
      if (main == 0) return fail("   Illegal external element number       : ", mid);
      const int spring = sid >= 1 ? IPOSIN(sid, melex, nel) : 0;
      if (spring == 0) return fail("   Illegal external element number       : ", sid);
      std::vector<std::int32_t> shared(static_cast<std::size_t>(mpmnpc[main] - mpmnpc[main - 1]) +
                                       1);
      int count = 0, e = 0;
      ETRPAR(main, spring, mnpc, mpmnpc, count, shared.data(), 0, e);
      if (e != 0) return fail.report.header();
      if (count == 0) return fail("   MainBeam and ZeroSpri have no common nodes. ");
      if (count > 1) return fail("   MainBeam and ZeroSpri have more than 1 common node");
      meltrans[spring - 1] = -(1000000 + main);
      continue;
    }
    const std::vector<int> ids = ids_from(rec, 4);
    if (!select_elements(
            format, ids, t, [&](int e) { meltrans[e - 1] = code; },
            [&](std::string_view d, std::int64_t v) { fail(d, v); }))
      return;
  }
  place.clear();
  // Beams with a definition that are shorter than the tolerance are
  // two-node springs.
  for (int e = 1; e <= nel; ++e) {
    if (meltrans[e - 1] == 0 || meltyp[e - 1] != 15) continue;
    const int mt = matyp[melmat[e - 1] - 1];
    if (mt == 15 || mt == 18 || mt == 26) continue;
    const int p = mpmnpc[e - 1];
    const double* a = tcoord + 3 * static_cast<std::ptrdiff_t>(mnpc[p - 1] - 1);
    const double* b = tcoord + 3 * static_cast<std::ptrdiff_t>(mnpc[p] - 1);
    if (DIST2P(a, b) < tolerance) meltyp[e - 1] = 49;
  }
}

void Pro_LocNMass(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nel,
                  int nnp, int nge, int nma, const std::int32_t* melex, const std::int32_t* mnpex,
                  const std::int32_t*, const std::int32_t* melgeo, const std::int32_t* mexgeo,
                  const std::int32_t* melmat, const std::int32_t* mexmat, const std::int32_t* mnpc,
                  const std::int32_t* mpmnpc, std::int32_t* mlocnmas, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  for (int j = 0; j < nnp; ++j) mlocnmas[j] = 0;
  const OptionReport fail{ReadErrorReport("*** ERROR IN Pro_LocNMass ***", false, lpu, ierr),
                          "LOCNMASS"};
  int slot = 0;
  if (!fail.report.slot(fail.key, slot)) return;
  const ElementTables t{nel, nma, nge, melex, mexmat, melmat, mexgeo, melgeo};
  // An element proposes itself for its first node; the first proposal wins.
  auto propose = [&](int e) {
    std::int32_t& slot_of = mlocnmas[mnpc[mpmnpc[e - 1] - 1] - 1];
    if (slot_of == 0) slot_of = e;
  };
  KeywordRecords rec(slot, ifirst, ilast, rwa);
  while (rec.next()) {
    place.at(rec.pos());
    const int n = rec.n(), format = rec.ir(1);
    if (format == 0) {
      if (n < 3) return fail("   Too few parameters specified          : ", n - 1);
      const int nid = rec.ir(2), eid = rec.ir(3);
      const int node = nid >= 1 ? IPOSIN(nid, mnpex, nnp) : 0;
      if (node == 0) return fail("   Nonexistent Node ID                   : ", nid);
      const int e = eid >= 1 ? IPOSIN(eid, melex, nel) : 0;
      if (e == 0) return fail("   Illegal external element number       : ", eid);
      mlocnmas[node - 1] = e;
      continue;
    }
    if (format >= 1 && format <= 3 && n < 2)
      return fail("   Too few parameters specified          : ", n - 1);
    const std::vector<int> ids = ids_from(rec, 2);
    if (!select_elements(format, ids, t, propose,
                         [&](std::string_view d, std::int64_t v) { fail(d, v); }))
      return;
  }
  place.clear();
  for (int j = 1; j <= nnp; ++j) {
    const int e = mlocnmas[j - 1];
    if (e == 0) continue;
    write_line(kUnitTerminalOut, Edit(" Mass at Node :")
                                     .i(mnpex[j - 1], 8)
                                     .a(" uses TROT of elem:")
                                     .i(melex[e - 1], 8)
                                     .str());
  }
}

}  // namespace zanto
