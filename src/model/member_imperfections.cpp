// Member imperfections: MEMBER records, the bow of member groups and the
// marks of the definitions they use.
#include "model/member_imperfections.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/message_store.h"
#include "base/views.h"
#include "data/model_array_access.h"
#include "data/named_array_register.h"
#include "data/pointer_lists.h"
#include "input/identifier_lists.h"
#include "input/record_processing.h"
#include "model/element_groups.h"
#include "model/member_groups.h"
#include "platform/edit.h"

namespace zanto {

namespace {

constexpr int kMemberLtbCode = -2;
constexpr int kMemberIProfile = 2;
constexpr int kMemberGroupList = 5;
// Values of one imperfection definition (a TIMPER column).
constexpr int kMemberBowValues = 5;
constexpr int kMemberMaxDefinition = 10000;
// Eccentricity entries of nine values.
constexpr int kMemberEccWords = 9;
// The lateral-torsional-buckling bow: sideways, amplitude 0.002, taken as
// the sine bow.
constexpr double kMemberLtbBow[kMemberBowValues] = {-90.0, 0.002, 0.001, 0.001, 0.001};
constexpr int kMemberLtbShape = 0;

}  // namespace

void Pro_MembImp(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                 const std::int32_t* ilast, int lpu, int& ierr) {
  constexpr std::string_view kKeyword = "MEMBER";
  ModelArrays m(iwa, rwa, lpu);
  auto head = [&] {
    say(lpu, "*** ERROR IN Pro_MembImp ***");
    ierr = -1;
  };
  auto fail = [&](std::string_view reading, std::string_view detail) {
    head();
    say(lpu, reading);
    say(lpu, detail);
  };
  const int nimpg = m.get("NIMPG"), nnp = m.get("NNP"), nel = m.get("NEL"), nge = m.get("NGE");
  const int nma = m.get("NMA"), nelgrp = m.get("NELGRP"), nmembimp = m.get("nMembImp");
  std::int32_t* melimp = m.I("MELIMP");
  std::int32_t* membimp = m.I("MEMBIMP");
  const std::int32_t* melex = m.I("MELEX");
  const std::int32_t* melgeo = m.I("MELGEO");
  const std::int32_t* melmat = m.I("MELMAT");
  std::int32_t* scratch = m.I("MSCRA");
  if (!m.ok()) return head();
  // Tables a model may lack: definitions, geometries, materials, groups.
  const std::int32_t* meximp = optional_int_array(iwa, "MEXIMP");
  const std::int32_t* mexgeo = optional_int_array(iwa, "MEXGEO");
  const std::int32_t* mgetyp = optional_int_array(iwa, "MGETYP");
  const std::int32_t* mexmat = optional_int_array(iwa, "MEXMAT");
  const std::int32_t* mpmegr = optional_int_array(iwa, "MPMEGR");
  const std::int32_t* megr = optional_int_array(iwa, "MEGR");
  const std::int32_t* mpmgrp = optional_int_array(iwa, "MPMGRP");
  const std::int32_t* mmgrup = optional_int_array(iwa, "MMGRUP");
  const int slot = keyword_slot(kKeyword);
  if (slot < 1) return head();
  int members = 0;
  for (InputRecord r : records_of(slot, ifirst, ilast, rwa)) {
    const int n = r.n();
    if (n < 4) {
      return fail(star_read_line(kKeyword), int_line("   Too few parameters given      : ", n));
    }
    if (r.iv(1) != 1) continue;
    const int type = r.iv(3);
    int count = 0, st = 0;
    Pro_IDs2Elm(rwa, type, r.pos + 5, n - 3, kKeyword, nel, nge, nma, nelgrp, melgeo, mexgeo,
                melmat, mexmat, melex, mpmegr, megr, mpmgrp, mmgrup,
                std::span<std::int32_t>(scratch, static_cast<std::size_t>(nnp + nel)), count, lpu,
                st, r.pos);
    if (st != 0) return head();
    const int id = r.iv(2);
    int code = 0;
    if (id > 0) {
      code = meximp == nullptr ? 0 : IPOSIN(id, meximp, nimpg);
      if (code == 0) {
        return fail(star_read_line(kKeyword),
                    int_line("   Nonexisiting  IMP  ID number : ", id));
      }
    } else if (id == kMemberLtbCode) {
      if (type != kMemberGroupList) {
        return fail(quote_read_line(kKeyword),
                    int_line("   Illegal ID List Type for LTB          : ", type));
      }
      for (int i = 1; i <= count; ++i) {
        const int g = v1(melgeo)(v1(scratch)(i));
        if (mgetyp == nullptr || g < 1 || v1(mgetyp)(g) != kMemberIProfile) {
          return fail(quote_read_line(kKeyword), "   Non-IProfiles in LTB group.             ");
        }
      }
      code = kMemberLtbCode;
    }
    for (int i = 1; i <= count; ++i) v1(melimp)(v1(scratch)(i)) = code;
    if (type != kMemberGroupList) continue;
    for (int k = 4; k <= n; ++k) {
      const int g = mpmgrp == nullptr ? 0 : GRPNUM(r.iv(k), mpmgrp, mmgrup, nelgrp);
      if (members >= nmembimp || g < 1) return head();
      v1(membimp)(++members) = g;
    }
  }
}

void MembImp01(const std::int32_t* mpmegr, const std::int32_t* megr, const std::int32_t* melimp,
               int nmembimp, const std::int32_t* membimp, double* timper, int lpu, int& ierr) {
  auto code_of = [&](int k) {
    const int g = v1(membimp)(k);
    return g >= 1 ? v1(melimp)(v1(megr)(v1(mpmegr)(g))) : 0;
  };
  for (int k = 1; k <= nmembimp; ++k) {
    const int w = code_of(k);
    if (w > kMemberMaxDefinition) {
      MSGSTO(lpu, -1, "*** ERROR IN MembImp01         ***", "Store");
      ierr = -1;
      return;
    }
    if (w < 1) continue;
    // Negated once: only at the first group that uses the definition.
    bool seen = false;
    for (int j = 1; j < k && !seen; ++j) seen = code_of(j) == w;
    if (!seen) timper[static_cast<std::ptrdiff_t>(w - 1) * kMemberBowValues] *= -1.0;
  }
}

void MembImp00(std::int32_t* iwa, double* rwa, const std::int32_t*, const std::int32_t*, int lpu,
               int& ierr) {
  ModelArrays m(iwa, rwa, lpu);
  auto fail = [&] {
    MSGSTO(lpu, -1, "*** ERROR IN MembImp00         ***", "Store");
    ierr = -1;
  };
  const int nel = m.get("NEL"), nmembimp = m.get("nMembImp");
  const std::int32_t* membimp = m.I("MEMBIMP");
  const std::int32_t* melimp = m.I("MELIMP");
  const std::int32_t* mnpc = m.I("MNPC");
  const std::int32_t* mpmnpc = m.I("MPMNPC");
  const std::int32_t* melecc = m.I("MELECC");
  const std::int32_t* melloc = m.I("MELLOC");
  std::int32_t* marks = m.I("MSCRA");
  double* tcoord = m.R("TCOORD");
  const std::int32_t* mpmegr = m.I("MPMEGR");
  const std::int32_t* megr = m.I("MEGR");
  const std::int32_t* mpmgrp = m.I("MPMGRP");
  const std::int32_t* mmgrup = m.I("MMGRUP");
  if (!m.ok()) return fail();
  const double* ecc = optional_real_array(iwa, rwa, "ECC");
  const double* zloc = optional_real_array(iwa, rwa, "ZLOC");
  const std::int32_t* mimpty = optional_int_array(iwa, "MIMPTY");
  double* timper = optional_real_array(iwa, rwa, "TIMPER");
  for (int k = 1; k <= nmembimp; ++k) {
    const int g = v1(membimp)(k);
    if (g < 1) continue;
    const int from = v1(mpmegr)(g), count = v1(mpmegr)(g + 1) - from;
    if (count < 1) continue;
    const std::int32_t* list = megr + (from - 1);
    const int w = v1(melimp)(list[0]);
    const double* bow = kMemberLtbBow;
    int shape = kMemberLtbShape;
    if (w > 0) {
      if (timper == nullptr || mimpty == nullptr) return fail();
      bow = timper + static_cast<std::ptrdiff_t>(w - 1) * kMemberBowValues;
      shape = v1(mimpty)(w);
    } else if (w != kMemberLtbCode) {
      continue;
    }
    int st = 0;
    MSC_0048(list, count, nel, mnpc, mpmnpc, tcoord, marks, melloc, zloc, ecc, melecc,
             kMemberEccWords, bow, shape, 0, lpu, st);
    if (st != 0) {
      fail();
      MSGSTO(lpu, -1, Edit("Problems with group      : ").i(v1(mmgrup)(v1(mpmgrp)(g)), 10).str(),
             "Store");
      return;
    }
  }
  int st = 0;
  MembImp01(mpmegr, megr, melimp, nmembimp, membimp, timper, lpu, st);
  if (st != 0) fail();
}

}  // namespace zanto
