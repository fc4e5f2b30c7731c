// Time-dependent curve materials and floating-body nodes (see
// time_dependent_material.h).
#include "model/time_dependent_material.h"

#include <string>
#include <string_view>

#include "base/message_store.h"
#include "base/views.h"
#include "data/pointer_lists.h"
#include "input/keyword_records.h"
#include "input/record_places.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

void Pro_TimDepMat(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                   int nma, const std::int32_t* matyp, const std::int32_t* mexmat, double* tmapa,
                   int mxmapr, const std::int32_t* melex, int nel, int nthist,
                   const std::int32_t* mexhst, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  auto t = [&](int j) { return tmapa + static_cast<std::ptrdiff_t>(j - 1) * mxmapr; };
  for (int j = 1; j <= nma; ++j) {
    if (matyp[j - 1] != 2) continue;
    t(j)[1] = 0.0;
    t(j)[2] = 1.0;
    t(j)[3] = 0.0;
    t(j)[4] = 0.0;
  }
  std::string_view key;
  const ReadErrorReport report("*** ERROR IN Pro_TimDepMat ***", false, lpu, ierr);
  auto fail = [&](std::string_view detail, std::int64_t value) { report(key, detail, value); };
  // Applies `give` to a listed material, or through a spring reference
  // material to the curve materials it references.
  auto each_curve = [&](int id, auto give) {
    if (id < 1) {
      fail("   Illegal external Material ID          : ", id);
      return false;
    }
    const int j = IPOSIN(id, mexmat, nma);
    if (j == 0) {
      fail("   Nonexsisting Material                 : ", id);
      return false;
    }
    if (matyp[j - 1] == 2) {
      give(j);
    } else if (matyp[j - 1] == 3) {
      for (int k = 1; k <= 6; ++k) {
        const int r = nint(t(j)[k - 1]);
        if (r >= 1 && r <= nma) give(r);
      }
    } else {
      fail("   Time Dependency not available for     : ", id);
      return false;
    }
    return true;
  };
  for (const std::string_view k : {std::string_view("TIMDEPMA"), std::string_view("SPRISCAL")}) {
    key = k;
    int slot = 0;
    if (!report.slot(key, slot)) return;
    const bool history = key == "TIMDEPMA";
    KeywordRecords rec(slot, ifirst, ilast, rwa);
    while (rec.next()) {
      place.at(rec.pos());
      const int n = rec.n();
      if (history) {
        const int hid = rec.ir(1);
        if (hid < 1) return fail("   Illegal external History  ID          : ", hid);
        const int h = IPOSIN(hid, mexhst, nthist);
        if (h == 0) return fail("   Nonexsisting external History  ID     : ", hid);
        if (n >= 6 && rec.ir(3) == -987) {
          const int id = rec.ir(2), eid = rec.ir(4), c = rec.ir(5);
          const int option = n == 7 ? rec.ir(7) : 0;
          const int j = id >= 1 ? IPOSIN(id, mexmat, nma) : 0;
          if (id < 1) return fail("   Illegal external Material ID          : ", id);
          if (j == 0) return fail("   Nonexsisting Material                 : ", id);
          const int e = IPOSIN(eid, melex, nel);
          if (eid < 1 || e == 0) return fail("   Nonexsisting Element                  : ", eid);
          if (matyp[j - 1] != 2) return fail("   Wrong material type for Fric. Mat ID  : ", id);
          t(j)[1] = h;
          t(j)[3] = 10.0 * e + c;
          t(j)[4] = rec.r(6);
          t(j)[5] = option;
          write_line(kUnitTerminalOut, Edit(" P_d Curve with ID:").i(id, 10)
                                           .a(" is dependent on forces in elememt").i(eid, 10)
                                           .str());
          write_line(kUnitTerminalOut, detail_i10(" Option           :", option));
          continue;
        }
        // The count test concerns the list of materials only: the force
        // form's values are no materials.
        if (n - 1 > nma + 1) return fail("   Too many materials specified          : ", n - 1);
        for (int v = 2; v <= n; ++v)
          if (!each_curve(rec.ir(v), [&](int j) { t(j)[1] = h; })) return;
      } else {
        if (n - 2 > nma) return fail("   Too many materials specified          : ", n - 2);
        const int sign = rec.ir(1), lc = rec.ir(2);
        if (lc < 1) return fail("   Illegal Load Case                     : ", lc);
        for (int v = 3; v <= n; ++v)
          if (!each_curve(rec.ir(v), [&](int j) {
                t(j)[1] = lc;
                t(j)[3] = -9999.0;
                t(j)[4] = sign;
              }))
            return;
      }
    }
  }
}

void MSC_0045(int nel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const std::int32_t* meltyp, int& nstornnp, std::int32_t* mstornnp,
              std::int32_t* lpu, int& ierr) {
  const int capacity = nstornnp;
  int count = 0;
  for (int e = 1; e <= nel; ++e) {
    const int nodes = meltyp[e - 1] == 111 ? 1 : meltyp[e - 1] == 113 ? 3 : 0;
    for (int k = 0; k < nodes; ++k) {
      const int node = mnpc[mpmnpc[e - 1] - 1 + k];
      if (IPOSIN(node, mstornnp, count) != 0) continue;
      if (count >= capacity) {
        ierr = -1;
        std::string text = "*** ERROR IN MSC_0045         ***";
        text.resize(256, ' ');
        MSGSTO(lpu, -1, text, "Store");
        return;
      }
      mstornnp[count++] = node;
    }
  }
  nstornnp = count;
}

}  // namespace zanto
