// Element parts (see element_parts.h).
#include "model/element_parts.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/message_store.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "input/identifier_lists.h"
#include "input/keyword_records.h"
#include "input/record_places.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// The parts that PARTDATA records may define.
constexpr int kMaxPartIds = 1000;

void store_failure(std::string_view text, int lpu) {
  std::int32_t unit = lpu;
  std::string line(text);
  line.resize(256, ' ');
  MSGSTO(&unit, -1, line, "Store");
}

// The transparency code of a PARTDATA value.
int transparency(int t) {
  if (t == 0) return 0;
  if (t >= 1 && t <= 254) return 255 - t;
  if (t == 255) return 1;
  return t;
}

}  // namespace

void PART_000(std::int32_t* xwl, double*, int nintpart, int nelsiz, int lpu, int& ierr) {
  std::int32_t e = 0, ptr = 0;
  const std::int32_t pos = ARGTIP(xwl, "MSTRU", -1, e);
  if (pos > 0 && e == 0) {
    ARBOOK(xwl, "MELPART", ptr, nelsiz + 1, "STRU", "IN", lpu, e);
    ARBOOK(xwl, "MPARTINF", ptr, 10 * nintpart, "STRU", "IN", lpu, e);
    ARBOOK(xwl, "ICPARTID", ptr, 40 * nintpart, "STRU", "IN", lpu, e);
  }
  if (pos > 0 && e == 0) {
    std::int32_t* store = xwl + (ARGTIP(xwl, "MSTRU", -1, e) - 1);
    int pe = 0;
    PTSTRU(store, "iPart", 0, lpu, pe);
    PTSTRU(store, "nIntPart", nintpart, lpu, pe);
    if (pe == 0 && e == 0) return;
  }
  store_failure("*** ERROR IN PART_000 ***", lpu);
  ierr = -1;
}

void Pro_Part(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nel,
              const std::int32_t* melex, int nusrpart, int nge, const std::int32_t* mexgeo,
              const std::int32_t* melgeo, int nma, const std::int32_t* mexmat,
              const std::int32_t* melmat, std::int32_t* melpart, std::int32_t* icpartid,
              std::int32_t* mpartinf, const std::int32_t* icfile, int lrufem, std::int32_t* scratch,
              int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  const ReadErrorReport report("*** ERROR IN Pro_Part ***", false, lpu, ierr);
  std::vector<std::int32_t> ids;
  std::string_view key = "PARTDATA";
  int slot = 0;
  if (!report.slot(key, slot)) return;
  KeywordRecords data(slot, ifirst, ilast, rwa);
  while (data.next()) {
    place.at(data.pos());
    const int n = data.n();
    if (n < 3) return report(key, "   Too few parameters specified          : ", n - 1);
    // The list of part IDs has room for kMaxPartIds parts.
    if (static_cast<int>(ids.size()) >= kMaxPartIds)
      return report(key, "   Too many Part IDs specified           : ", ids.size() + 1);
    const int id = data.ir(1);
    ids.push_back(id);
    const int p = static_cast<int>(ids.size());
    if (p <= nusrpart) {
      std::string name = Edit(" Part ID :").i(id, 10).str();
      name.resize(40, ' ');
      // One character code a word, blanks included.
      std::int32_t* codes = icpartid + 40 * static_cast<std::ptrdiff_t>(p - 1);
      for (int k = 0; k < 40; ++k)
        codes[k] = static_cast<unsigned char>(name[static_cast<std::size_t>(k)]);
      std::int32_t* w = mpartinf + 10 * static_cast<std::ptrdiff_t>(p - 1);
      w[0] = 1;
      w[1] = transparency(data.ir(2));
      w[2] = data.ir(3);
      w[3] = n >= 4 ? data.ir(4) : 215;
      w[4] = n >= 5 ? data.ir(5) : 0;
      w[5] = n >= 6 ? data.ir(6) : 1;
      w[6] = n >= 7 ? data.ir(7) : 1;
      w[7] = 0;
      w[8] = 0;
      w[9] = id;
    }
  }
  place.clear();
  if (static_cast<int>(ids.size()) != nusrpart) return report.header();
  key = "PARTELEM";
  if (!report.slot(key, slot)) return;
  KeywordRecords elem(slot, ifirst, ilast, rwa);
  const std::span<std::int32_t> list(scratch, static_cast<std::size_t>(std::max(nel, 0)));
  while (elem.next()) {
    place.at(elem.pos());
    const int n = elem.n();
    if (n < 2) return report(key, "   Too few parameters specified          : ", n - 1);
    const int id = elem.ir(1);
    const int part = IPOSIN(id, ids.data(), static_cast<int>(ids.size()));
    if (part == 0) return report(key, "   Nonexsisting Part ID                  : ", id);
    const int type = elem.ir(2);
    std::vector<double> given(static_cast<std::size_t>(std::max(n - 2, 0)));
    for (int k = 3; k <= n; ++k) given[static_cast<std::size_t>(k - 3)] = elem.r(k);
    const int m = static_cast<int>(given.size());
    int count = 0, le = 0;
    const std::string_view context = key;
    switch (type) {
      case 1:
        Pro_Elm2ElmNo(given.data(), m, context, melex, nel, count, list, lpu, le);
        break;
      case 2:
        Pro_Mat2ElmNo(given.data(), m, context, mexmat, melmat, nma, nel, count, list, lpu, le);
        break;
      case 3:
        Pro_Geo2ElmNo(given.data(), m, context, mexgeo, melgeo, nge, nel, count, list, lpu, le);
        break;
      case 4:
        for (int e = 1; e <= nel; ++e) list[static_cast<std::size_t>(e - 1)] = e;
        count = nel;
        break;
      default:
        return report(key, "   Illegal ID List Type                  : ", type);
    }
    if (le != 0) {
      ierr = -1;
      return;
    }
    for (int k = 0; k < count; ++k) melpart[list[static_cast<std::size_t>(k)] - 1] = part;
  }
  place.clear();
  int ne = 0;
  Pro_Name_Part(nusrpart, icpartid, ids, icfile, lrufem, lpu, ne);
  if (ne != 0) report.header();
}

void Part_100(std::int32_t* xwl, double*, int& nusrpart, int nel, std::int32_t* melpart,
              std::int32_t* mpartinf, std::int32_t* icpartid, int lpu, int& ierr) {
  std::int32_t e = 0;
  std::int32_t* store = int_array_at(xwl, "MSTRU", -1, e);
  std::int32_t* xmel = int_array_at(xwl, "MELPART", -1, e);
  std::int32_t* xinf = int_array_at(xwl, "MPARTINF", -1, e);
  std::int32_t* xid = int_array_at(xwl, "ICPARTID", -1, e);
  int pe = 0;
  const int npart = store != nullptr ? GTSTRU(store, "nPart", lpu, pe) : 0;
  const int nint = store != nullptr ? GTSTRU(store, "nIntPart", lpu, pe) : 0;
  if (e != 0 || pe != 0 || store == nullptr || xmel == nullptr) {
    store_failure("*** ERROR IN Part_100 ***", lpu);
    ierr = -1;
    return;
  }
  write_line(kUnitTerminalOut, "");
  write_line(kUnitTerminalOut, Edit(" nUsrPart : ").i(nusrpart, 10).str());
  write_line(kUnitTerminalOut, Edit(" nIntPart : ").i(nint, 10).str());
  write_line(kUnitTerminalOut, Edit(" nPart    : ").i(npart, 10).str());
  if (npart > 0 && xinf != nullptr && xid != nullptr) {
    std::copy(xinf, xinf + 10 * static_cast<std::ptrdiff_t>(npart),
              mpartinf + 10 * static_cast<std::ptrdiff_t>(nusrpart));
    std::copy(xid, xid + 40 * static_cast<std::ptrdiff_t>(npart),
              icpartid + 40 * static_cast<std::ptrdiff_t>(nusrpart));
  }
  for (int k = 0; k < nel; ++k)
    if (xmel[k] > 0) melpart[k] = xmel[k] + nusrpart;
  nusrpart += npart;
}

}  // namespace zanto
