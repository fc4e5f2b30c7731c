// Spring models and impact-contact definitions (see
// spring_and_contact_input.h).
#include "model/spring_and_contact_input.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/pointer_lists.h"
#include "input/identifier_vocabulary.h"
#include "input/keyword_records.h"
#include "input/record_places.h"
#include "model/element_id_selection.h"
#include "platform/edit.h"

namespace zanto {

namespace {

// Values of a contact definition in TSIKEY.
constexpr int kContactValues = 14;

}  // namespace

void Pro_SpriType(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nel,
                  const std::int32_t* melex, const std::int32_t* meltyp, const std::int32_t* melgeo,
                  const std::int32_t* mexgeo, int nge, const std::int32_t* melmat,
                  const std::int32_t* mexmat, int nma, std::int32_t* melmod, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  const ReadErrorReport report("*** ERROR IN Pro_SpriType ***", false, lpu, ierr);
  const std::string_view key = "SPRITYPE";
  int slot = 0;
  if (!report.slot(key, slot)) return;
  const ElementTables t{nel, nma, nge, melex, mexmat, melmat, mexgeo, melgeo};
  KeywordRecords rec(slot, ifirst, ilast, rwa);
  while (rec.next()) {
    place.at(rec.pos());
    const int n = rec.n(), format = rec.ir(2);
    if (n < 2) return report(key, "   Too few parameters specified          : ", n - 1);
    if (rec.ir(1) != 8) return report(key, "   Only LumpSoil (8) is available");
    if (format >= 1 && format <= 3 && n < 3)
      return report(key, "   Too few parameters specified          : ", n - 1);
    std::vector<int> ids;
    for (int k = 3; k <= n; ++k) ids.push_back(rec.ir(k));
    const bool all = format == 4;
    if (!select_elements(
            format, ids, t,
            [&](int e) {
              if (!all || meltyp[e - 1] == 15 || meltyp[e - 1] == 18) melmod[e - 1] = 8;
            },
            [&](std::string_view d, std::int64_t v) { report(key, d, v); }))
      return;
  }
}

void ProSI(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int pass,
           int nsi, int nnp, int nel, int nma, const std::int32_t* melmat,
           const std::int32_t* mexmat, const std::int32_t* mnpex, const std::int32_t* melex,
           const std::int32_t* mnpc, const std::int32_t* mpmnpc, const std::int32_t* meltyp,
           std::int32_t* msi, std::int32_t* mmmst, std::int32_t* mmslv, double* tsikey,
           int& nwmmmst, int& nwmmslv, int& nsikey, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  const int masters_before = nwmmmst, slaves_before = nwmmslv, values_before = nsikey;
  std::string key = keyword8("SI_STIFF");
  auto head = [&]() {
    write_line(lpu, "*** ERROR IN ProSI ***");
    ierr = -1;
  };
  auto fail = [&](std::string_view detail, std::int64_t value) {
    head();
    write_line(lpu, Edit("   Error during read of *").a(key).a("*  input: ").str());
    write_line(lpu, Edit(detail).i(value, 10).str());
  };
  auto v = [&](int k) -> std::int32_t& { return msi[k - 1]; };
  v(2) = v(3) = v(4) = 1;
  int masters = 0, slaves = 0, values = 0;
  double p1 = 0.0, p2 = 0.0;
  int p3 = 8, p4 = 0;
  int slot = 0, flag = 0;
  GTIDEN("SI_STIFF", slot, lpu, flag);
  if (flag != 0) return head();
  KeywordRecords stiff(slot, ifirst, ilast, rwa);
  if (stiff.next()) {
    const int n = stiff.n();
    if (n < 1) return fail("   Too few parameters given      : ", n);
    p1 = stiff.r(1);
    if (n >= 2) p2 = stiff.r(2);
    if (n >= 3 && stiff.ir(3) != 0) p3 = stiff.ir(3);
    if (n >= 4) p4 = stiff.ir(4);
  }
  key = keyword8("SI");
  GTIDEN("SI", slot, lpu, flag);
  if (flag != 0) return head();
  // In pass 2 the arrays hold what pass 1 counted; nothing goes beyond.
  auto master = [&](int e) {
    if (pass == 2 && masters < masters_before) mmmst[masters] = e;
    ++masters;
  };
  auto slave = [&](int x) {
    if (pass == 2 && slaves < slaves_before) mmslv[slaves] = x;
    ++slaves;
  };
  auto element = [&](int id, int& e) {
    if (id < 1) return fail("   Illegal Elem  ID number : ", id), false;
    e = IPOSIN(id, melex, nel);
    if (e == 0) return fail("   Nonexisiting  Elem ID number : ", id), false;
    return true;
  };
  auto material = [&](int id, int& j) {
    if (id < 1) return fail("   Illegal Material ID number : ", id), false;
    j = IPOSIN(id, mexmat, nma);
    if (j == 0) return fail("   Nonexisiting  Material ID number : ", id), false;
    return true;
  };
  KeywordRecords rec(slot, ifirst, ilast, rwa);
  int k = 0;
  while (rec.next()) {
    place.at(rec.pos());
    ++k;
    const int n = rec.n(), type = rec.ir(1), nm = rec.ir(2), ns = rec.ir(3);
    if (n < 5 || nm < 0 || ns < 0 || n < 3 + nm + ns)
      return fail("   Too few parameters given      : ", n);
    // MSI has room for nsi definitions.
    if (k > nsi) return head();
    values += kContactValues;
    v(4 * k + 4) = v(4 * k) + kContactValues;
    if (pass == 2) {
      double* t = tsikey + (v(4 * k) - 1);
      const double head14[kContactValues] = {14.0, 4.0, 4.0, 4.0, 0.0, 0.0,        0.0,
                                             0.0,  0.0, 0.0, p1,  p2,  double(p3), double(p4)};
      std::copy(head14, head14 + kContactValues, t);
    }
    if (type < 1 || type > 4) return fail("   Illegal SI definition type    : ", type);
    v(4 * k - 3) = type == 1 || type == 3 ? 1 : 2;
    v(4 * k + 2) = v(4 * k - 2);
    v(4 * k + 3) = v(4 * k - 1);
    auto add_master = [&](int e) {
      master(e);
      ++v(4 * k + 2);
    };
    auto add_slave = [&](int x) {
      slave(x);
      ++v(4 * k + 3);
    };
    std::vector<std::int32_t> taken;
    for (int i = 1; i <= nm + ns; ++i) {
      const int id = rec.ir(3 + i);
      const bool is_master = i <= nm;
      if (type == 1 || (type == 2 && is_master)) {
        int e = 0;
        if (!element(id, e)) return;
        is_master ? add_master(e) : add_slave(e);
      } else if (type == 2) {
        if (id < 1) return fail("   Illegal Node  ID number : ", id);
        const int node = IPOSIN(id, mnpex, nnp);
        if (node == 0) return fail("   Nonexisiting  Node ID number : ", id);
        add_slave(node);
      } else {
        int j = 0;
        if (!material(id, j)) return;
        for (int e = 1; e <= nel; ++e) {
          if (melmat[e - 1] != j) continue;
          const int et = meltyp[e - 1];
          if (type == 3) {
            if (et == 15) is_master ? add_master(e) : add_slave(e);
          } else if (is_master) {
            if (et == 24 || et == 25) add_master(e);
          } else {
            for (int p = mpmnpc[e - 1]; p < mpmnpc[e]; ++p) {
              const int node = mnpc[p - 1];
              if (std::find(taken.begin(), taken.end(), node) != taken.end()) continue;
              taken.push_back(node);
              add_slave(node);
            }
          }
        }
      }
    }
  }
  place.clear();
  const int last = 4 * nsi;
  if (k != nsi || v(last + 2) - 1 != masters || v(last + 3) - 1 != slaves ||
      v(last + 4) - 1 != values)
    return head();
  if (pass == 2) {
    if (masters != masters_before || slaves != slaves_before || values != values_before)
      return head();
    return;
  }
  nwmmmst = masters;
  nwmmslv = slaves;
  nsikey = values;
}

}  // namespace zanto
