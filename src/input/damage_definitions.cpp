// Damage definitions and the damage-control set-up.
#include "input/record_places.h"
#include "input/damage_definitions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>

#include "base/message_store.h"
#include "base/views.h"
#include "data/model_array_access.h"
#include "data/named_array_register.h"
#include "data/pointer_lists.h"
#include "input/identifier_lists.h"
#include "input/record_processing.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kDamageFrictionSpringType = 494;
// A friction spring longer than its limit is kept out of the analysis.
constexpr int kDamageSpringOff = 99999;
constexpr int kDamageMaterialType = 25;

// Position of the ID-list type in a DAMAGE record of the kind; 0 for a kind
// that has none.
int damage_list_type_position(int kind) {
  switch (kind) {
    case 1:
      return 7;
    case 2:
    case 7:
      return 5;
    case 3:
    case 4:
    case 5:
      return 4;
    default:
      return 0;
  }
}

}  // namespace

void Pro_DamDef(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                std::int32_t* scratch, int nel, int nge, int nma, int nelgrp,
                const std::int32_t* melgeo, const std::int32_t* mexgeo,
                const std::int32_t* melmat, const std::int32_t* mexmat,
                const std::int32_t* melex, const std::int32_t*, double* damdef, int mxdamdef,
                const std::int32_t* mpmegr, const std::int32_t* megr, const std::int32_t* mpmgrp,
                const std::int32_t* mmgrup, std::int32_t* mdamdef, int nthist,
                const std::int32_t* mexhst, const std::int32_t* mexloa, const std::int32_t* matyp,
                int nldcs, int ndamdef, int lpu, int& ierr) {
  constexpr std::string_view kKeyword = "DAMAGE";
  auto head = [&] {
    say(lpu, "*** ERROR IN Pro_DamDef    ***");
    ierr = -1;
  };
  int record_at = 0;  // the record being read, whose line ends the refusal
  const auto place = [&] {
    if (const std::string where = record_place_line(record_at, 0); !where.empty())
      say(lpu, where);
  };
  auto fail = [&](std::string_view detail, int value) {
    head();
    say(lpu, quote_read_line(kKeyword));
    say(lpu, int_line(detail, value));
    place();
  };
  for (int e = 1; e <= nel; ++e) v1(mdamdef)(e) = 0;
  const int slot = keyword_slot(kKeyword);
  if (slot < 1) return head();
  int k = 0;
  for (InputRecord r : records_of(slot, ifirst, ilast, rwa)) {
    ++k;
    const int n = r.n();
    record_at = r.pos;
    if (n < 3) {
      head();
      say(lpu, star_read_line(kKeyword));
      say(lpu, int_line("   Too few parameters given      : ", n));
      place();
      return;
    }
    if (k > ndamdef) return head();
    const int kind = r.iv(1);
    const int at = damage_list_type_position(kind);
    if (at == 0) return fail("   Illegal Damage Kind                   : ", kind);
    double* def = damdef + static_cast<std::ptrdiff_t>(k - 1) * mxdamdef;
    auto put = [&](int pos, double value) {
      if (pos <= mxdamdef) def[pos - 1] = value;
    };
    put(1, kind);
    if (kind == 1) {
      const int lc = r.iv(2);
      if (IPOSIN(lc, mexloa, nldcs) == 0) {
        return fail("   Illegal Load Case                     : ", lc);
      }
      put(2, lc);
    } else if (kind == 2) {
      const int id = r.iv(2);
      const int h = IPOSIN(id, mexhst, nthist);
      if (h == 0) return fail("   Illegal History ID                    : ", id);
      put(2, h);
    } else if (kind == 4) {
      for (int j = 2; j <= 3; ++j) {
        const int id = r.iv(j);
        int mat = 0;
        if (id > 0) {
          mat = IPOSIN(id, mexmat, nma);
          if (mat == 0) return fail("   Illegal Material ID                   : ", id);
          if (v1(matyp)(mat) != kDamageMaterialType) {
            return fail("   Illegal Material Type for ID          : ", id);
          }
        }
        put(j, mat);
      }
    }
    // The plain parameters between the looked-up ones and the list type.
    const int plain_from = kind == 3 || kind == 5 || kind == 7 ? 2 : kind == 4 ? at : 3;
    for (int j = plain_from; j < at; ++j) put(j, r.v(j));
    const int type = r.iv(at);
    if (type < 1 || type > 5) return fail("   Illegal ID List Type                  : ", type);
    int count = 0, st = 0;
    Pro_IDs2Elm(rwa, type, r.pos + at + 2, std::max(n - at, 0), kKeyword, nel, nge, nma, nelgrp,
                melgeo, mexgeo, melmat, mexmat, melex, mpmegr, megr, mpmgrp, mmgrup,
                std::span<std::int32_t>(scratch, static_cast<std::size_t>(nel)), count, lpu, st,
                r.pos);
    if (st != 0) return head();
    for (int i = 1; i <= count; ++i) v1(mdamdef)(v1(scratch)(i)) = k;
  }
}

void DamCtr_SprLen(int iel, std::int32_t* melact, const std::int32_t* mdamdef,
                   const double* damdef, int mxdamdef, const std::int32_t*, const double*, int,
                   const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
                   const std::int32_t* meltyp, int, int& ierr) {
  const int def = v1(mdamdef)(iel);
  if (v1(meltyp)(iel) != kDamageFrictionSpringType || NENTRY(iel, mpmnpc) != 2 || def < 1 ||
      nint(damdef[static_cast<std::ptrdiff_t>(def - 1) * mxdamdef]) != 5) {
    ierr = -1;
    return;
  }
  const int p = v1(mpmnpc)(iel);
  const double* a = tcoord + 3 * static_cast<std::ptrdiff_t>(v1(mnpc)(p) - 1);
  const double* b = tcoord + 3 * static_cast<std::ptrdiff_t>(v1(mnpc)(p + 1) - 1);
  const double len = std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) +
                               (b[2] - a[2]) * (b[2] - a[2]));
  if (len > damdef[static_cast<std::ptrdiff_t>(def - 1) * mxdamdef + 1]) {
    v1(melact)(iel) = kDamageSpringOff;
  }
}

void DamCtr_LBuc00(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  ModelArrays m(iwa, rwa, lpu);
  const int nel = m.get("NEL"), nldcs = m.get("NLDCS"), ndamdef = m.get("nDamDef");
  const int mxdamdef = m.get("MxDamDef"), mxsrfimp = m.get("MxSrfImp");
  double* damdef = m.R("DAMDEF");
  std::int32_t* mdamdef = m.I("MDAMDEF");
  const std::int32_t* mimpct = m.I("MIMPCT");
  // Surface impacts have their array only when the model has them.
  const std::int32_t* msurfimp = m.get("nSurfImp") >= 1 ? m.I("MSURFIMP") : nullptr;
  if (!m.ok() || ndamdef < 1) {
    MSGSTO(lpu, -1, "*** ERROR IN DamCtr_LBuc00 ***", "Store");
    ierr = -1;
    return;
  }
  damdef[static_cast<std::ptrdiff_t>(ndamdef - 1) * mxdamdef] = 6.0;
  for (int e = 1; e <= nel; ++e) {
    bool hit = msurfimp != nullptr && msurfimp[static_cast<std::ptrdiff_t>(e - 1) * mxsrfimp] > 0;
    // Record 0 of MIMPCT leads; load case lc has record lc.
    for (int lc = 1; lc <= nldcs && !hit; ++lc) hit = mimpct[3 * lc] == e;
    if (hit) v1(mdamdef)(e) = ndamdef;
  }
}

void DamCtr_Ini_00(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  ModelArrays m(iwa, rwa, lpu);
  auto fail = [&] {
    MSGSTO(lpu, -1, "*** ERROR IN DamCtr_Ini_00 ***", "Store");
    ierr = -1;
  };
  int st = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, st);
  if (mstru == nullptr) return fail();
  const int nel = GTSTRU(mstru, "NEL", lpu, st);
  int ndamdef = GTSTRU(mstru, "nDamDef", lpu, st);
  const int mxdamdef = GTSTRU(mstru, "MxDamDef", lpu, st);
  const int mxdamgpr = GTSTRU(mstru, "MxDamgPr", lpu, st);
  const int nimpacts = GTSTRU(mstru, "nBoatImp", lpu, st) + GTSTRU(mstru, "nSurfImp", lpu, st);
  if (st != 0) return fail();
  // A model without definitions and impacts has nothing to set up (and
  // need not have the damage arrays).
  if (ndamdef == 0 && nimpacts < 1) return;
  if (nimpacts >= 1) {
    ++ndamdef;
    m.put("nDamDef", ndamdef);
    DamCtr_LBuc00(iwa, rwa, lpu, st);
    if (st != 0) return fail();
  }
  const std::int32_t* mdamdef = m.I("MDAMDEF");
  const double* damdef = m.R("DAMDEF");
  const std::int32_t* melex = m.I("MELEX");
  std::int32_t* melact = m.I("MELACT");
  const std::int32_t* meltyp = m.I("MELTYP");
  const std::int32_t* mnpc = m.I("MNPC");
  const std::int32_t* mpmnpc = m.I("MPMNPC");
  const double* tcoord = m.R("TCOORD");
  const std::int32_t* meldamg = m.I("MELDAMG");
  const double* elmdamg = m.R("ELMDAMG");
  if (!m.ok()) return fail();
  for (int e = 1; e <= nel; ++e) {
    const int def = v1(mdamdef)(e);
    if (def == 0) continue;
    const int kind = nint(damdef[static_cast<std::ptrdiff_t>(def - 1) * mxdamdef]);
    if (kind == 5) {
      DamCtr_SprLen(e, melact, mdamdef, damdef, mxdamdef, meldamg, elmdamg, mxdamgpr, mnpc,
                    mpmnpc, tcoord, meltyp, lpu, st);
      if (st != 0) return fail();
    } else if (kind == 7) {
      write_line(kUnitTerminalOut, Edit(" Spri Force DamCheck elem:").i(v1(melex)(e), 10).str());
    }
  }
}

}  // namespace zanto
