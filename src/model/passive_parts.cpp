// Passive parts: MAKEPASS selections and the set-up of skipped nodes.
#include "model/passive_parts.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/views.h"
#include "data/model_array_access.h"
#include "data/pointer_lists.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "model/passive_load_transfer.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Least value count of a MAKEPASS record by its selection code.
int passive_parts_least_values(int code) {
  switch (code) {
    case 1:
      return 7;
    case 2:
      return 11;
    case 3:
      return 2;
    default:
      return 1;
  }
}

}  // namespace

void MKPASS(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  constexpr std::string_view kKeyword = "MAKEPASS";
  ModelArrays m(iwa, rwa, lpu);
  auto head = [&] {
    say(lpu, " * ERROR   IN ROUTINE MKPASS *");
    ierr -= 1;
  };
  auto record_error = [&](std::string_view line, bool with_value, int value) {
    head();
    say(lpu, "   Error during processing of *MAKEPASS* input ");
    say(lpu, with_value ? int_line(line, value) : std::string(line));
  };
  const int nel = m.get("NEL");
  for (std::string_view name : {"MELECC", "MNPC", "MPMNPC", "NBOUN", "MNELNP", "MELNP", "MELEX",
                                "MELPAS"}) {
    m.I(name);
  }
  m.R("TCOORD");
  m.R("ECC");
  if (!m.ok()) return head();
  const int slot = keyword_slot(kKeyword);
  if (slot < 1) return head();
  if (records_of(slot, ifirst, ilast, rwa).empty()) return;
  const int room = std::max(22, nel + 2);
  if (!m.book("MSCRA", std::max(nel, 1), "SKIP", "IN") || !m.book("TSCRA", room, "SKIP", "RE")) {
    return head();
  }
  auto release = [&] {
    const bool a = m.release("MSCRA", "CLEAN");
    const bool b = m.release("TSCRA", "CLEAN");
    return a && b;
  };
  for (InputRecord r : records_of(slot, ifirst, ilast, rwa)) {
    place.at(r.pos);
    // Arrays move when the scratch arrays are booked: found afresh here.
    const std::int32_t* melex = m.I("MELEX");
    std::int32_t* melpas = m.I("MELPAS");
    std::int32_t* flag = m.I("MSCRA");
    double* region = m.R("TSCRA");
    if (!m.ok()) return head();
    const int n = r.n();
    const int code = n >= 1 ? std::abs(r.iv(1)) : 0;
    if (n < 1 || n < passive_parts_least_values(code)) {
      release();
      return record_error("   Too few parameters specified !", false, 0);
    }
    std::fill(region, region + room, 0.0);
    if (code == 1 || code == 2) {
      for (int k = 1; k <= std::min(n, room); ++k) region[k - 1] = r.v(k);
    } else if (code == 3) {
      // An element list longer than the model has elements cannot be held.
      if (n - 1 > nel) {
        release();
        return head();
      }
      region[0] = r.v(1);
      region[1] = n - 1;
      for (int k = 2; k <= n; ++k) {
        const int id = r.iv(k);
        const int e = id >= 1 ? IPOSIN(id, melex, nel) : 0;
        if (e < 1) {
          release();
          return record_error("   Illegal Element number specified: ", true, id);
        }
        region[k] = e;
      }
    } else {
      release();
      return head();
    }
    int st = 0;
    MKSKP2(region, nel, m.I("MNPC"), m.I("MPMNPC"), m.I("MELECC"), m.R("TCOORD"), m.R("ECC"),
           flag, lpu, st);
    if (st != 0) {
      release();
      return head();
    }
    for (int e = 1; e <= nel; ++e) {
      if (v1(flag)(e) == 0) v1(melpas)(e) = 1;
    }
  }
  place.clear();
  const std::int32_t* melpas = m.I("MELPAS");
  int npass = 0;
  for (int e = 1; e <= nel; ++e) {
    if (v1(melpas)(e) == 1) ++npass;
  }
  m.put("NPASS", npass);
  if (!release()) head();
}

void Pass_KeepNod(int nnp, int nel, int mxelnp, const std::int32_t* mnelnp,
                  const std::int32_t* melnp, const std::int32_t* melpas, std::int32_t* mnkeep,
                  std::int32_t* kepel, int& nskip) {
  nskip = 0;
  for (int i = 1; i <= nnp; ++i) v1(mnkeep)(i) = 1;
  for (int e = 1; e <= nel; ++e) v1(kepel)(e) = 1;
  for (int i = 1; i <= nnp; ++i) {
    const int count = v1(mnelnp)(i);
    int passive = 0;
    for (int j = 1; j <= std::min(count, mxelnp); ++j) {
      const int e = melnp[static_cast<std::ptrdiff_t>(i - 1) * mxelnp + j - 1];
      if (e >= 1 && e <= nel) passive += v1(melpas)(e);
    }
    if (count == passive) {
      v1(mnkeep)(i) = 0;
      ++nskip;
    }
  }
  for (int e = 1; e <= nel; ++e) {
    if (v1(melpas)(e) == 1) v1(kepel)(e) = 0;
  }
}

void Pass00(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  ModelArrays m(iwa, rwa, lpu);
  auto fail = [&] {
    say(lpu, " * ERROR   IN ROUTINE Pass00 *");
    ierr -= 1;
  };
  const int nnp = m.get("NNP"), nel = m.get("NEL"), mxelnp = m.get("MXELNP");
  const int nldcs = std::max(m.get("NLDCS"), m.get("MXLDCS"));
  const int nelgrp = m.get("NELGRP"), iskppslo = m.get("iSkpPsLo");
  // Scratch: element flags, a second per-element area, the map of pass 1,
  // the search list. The search list gathers the node lists of the node
  // groups that hold a skipped node: room for all of them when they are more.
  const int search = std::max(nnp * (mxelnp + 1), nelgrp >= 1 ? m.size("MMGNOD") : 0);
  const int words = 2 * nel + 2 * nnp + search;
  int nmap = 0;
  for (int pass = 1; pass <= 2; ++pass) {
    if (pass == 2 && !m.book("MSN2KN", 2 * nmap, "STRU", "IN")) return fail();
    if (!m.book("MSCRA", std::max(words, 1), "SKIP", "IN")) return fail();
    for (std::string_view name : {"MELTYP", "MELECC", "MNPC", "MPMNPC", "MNELNP", "MELNP",
                                  "MELPAS", "NBOUN", "MNPEX", "MNKEEP", "MLOTYP"}) {
      m.I(name);
    }
    m.R("TCOORD");
    m.R("ECC");
    m.R("CLOADI");
    m.R("DLOADI");
    if (!m.ok()) {
      m.release("MSCRA", "CLEAN");
      return fail();
    }
    std::int32_t* scratch = m.I("MSCRA");
    std::int32_t* kepel = scratch;
    std::int32_t* flag = scratch + nel;
    std::int32_t* map = pass == 1 ? scratch + 2 * nel : m.I("MSN2KN");
    std::int32_t* list = scratch + 2 * nel + 2 * nnp;
    std::int32_t* mnkeep = m.I("MNKEEP");
    int nskip = 0;
    Pass_KeepNod(nnp, nel, mxelnp, m.I("MNELNP"), m.I("MELNP"), m.I("MELPAS"), mnkeep, kepel,
                 nskip);
    int st = 0;
    int pairs = 0;
    if (nskip >= 1) {
      std::int32_t* nboun = m.I("NBOUN");
      for (int i = 1; i <= nnp; ++i) {
        if (v1(mnkeep)(i) != 0) continue;
        std::fill_n(nboun + static_cast<std::ptrdiff_t>(6) * (i - 1), 6, 1);
      }
      if (iskppslo != 1) {
        // The node groups are searched first; a model without groups has none.
        std::int32_t* mpgnod = nelgrp >= 1 ? m.I("MPGNOD") : nullptr;
        std::int32_t* mmgnod = nelgrp >= 1 ? m.I("MMGNOD") : nullptr;
        if (!m.ok()) st = -1;
        if (st == 0) {
          Mk_MSN2KN(mpgnod, mmgnod, m.R("TCOORD"), nnp, mnkeep, pairs, map, list,
                    mpgnod == nullptr ? 0 : nelgrp, lpu, st);
        }
        if (st == 0 && pass == 1 && pairs >= 1) {
          double* cloadi = m.R("CLOADI") + static_cast<std::ptrdiff_t>(6) * nnp;
          double* dloadi = m.R("DLOADI") + static_cast<std::ptrdiff_t>(6) * nel;
          LdCon00(nldcs, cloadi, dloadi, dloadi, m.I("MNPC"), m.I("MPMNPC"), m.I("MELECC"),
                  m.I("MELTYP"), m.R("TCOORD"), m.R("ECC"), nnp, nel, mnkeep, kepel, flag,
                  m.I("MLOTYP"), pairs, map, lpu, st);
        }
      }
    }
    if (!m.release("MSCRA", "CLEAN")) st = -1;
    if (st != 0) return fail();
    if (pass == 1) {
      nmap = pairs;
      if (nmap == 0) break;
    }
  }
  if (nmap >= 1) {
    const std::int32_t* msn2kn = m.I("MSN2KN");
    const std::int32_t* mnpex = m.I("MNPEX");
    if (!m.ok()) return fail();
    PRISKN(nmap, msn2kn, mnpex, kUnitTerminalOut);
    PRISKN(nmap, msn2kn, mnpex, lpu);
  }
  m.put("NSKIPNOD", nmap);
}

}  // namespace zanto
