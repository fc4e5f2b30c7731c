// Sleeping elements (ACTIVELM) and beams with their distributed loads at the
// end nodes (DLOA2NLO).
#include "input/record_places.h"
#include "input/element_activation_input.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>

#include "base/views.h"
#include "data/pointer_lists.h"
#include "input/identifier_lists.h"
#include "input/record_processing.h"

namespace zanto {

namespace {

constexpr int kActivationBeamType = 15;
// ID-list codes of an ACTIVELM record: -99901 element IDs .. -99905 group
// IDs; the list type is the distance below -99900.
constexpr int kActivationFirstListCode = -99905;
constexpr int kActivationLastListCode = -99901;
constexpr int kActivationListBase = -99900;
// A wake-up time is kept in units of 0.00001.
constexpr double kActivationTimeScale = 100000.0;

}  // namespace

void PROACT(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int newlty,
            int nel, int nnp, int nma, int nge, const std::int32_t* melex, const std::int32_t*,
            const std::int32_t*, const std::int32_t* melmat, const std::int32_t* mexmat,
            const std::int32_t* melgeo, const std::int32_t* mexgeo, std::int32_t* scratch,
            int lpu, std::int32_t* melact, int& nsleep, int& ierr) {
  constexpr std::string_view kKeyword = "ACTIVELM";
  const std::string read_line = "   Error during read of  *" + std::string(kKeyword) + "* input";
  auto head = [&] {
    say(lpu, "*** ERROR IN PROACT ***");
    ierr = -1;
  };
  // The record being read and the value refused, whose line ends the
  // refusal.
  int at = 0, value_no = 0;
  const auto place = [&] {
    if (const std::string where = record_place_line(at, value_no); !where.empty())
      say(lpu, where);
  };
  auto fail = [&](std::string_view detail, std::int64_t value) {
    head();
    say(lpu, read_line);
    say(lpu, int_line(detail, value));
    place();
  };
  auto too_few = [&](int n) {
    head();
    say(lpu, star_read_line(kKeyword));
    say(lpu, int_line("   Too few parameters given      : ", n));
    place();
  };
  for (int e = 1; e <= nel; ++e) v1(melact)(e) = 0;
  nsleep = 0;
  const int slot = keyword_slot(kKeyword);
  if (slot < 1) return head();
  for (InputRecord r : records_of(slot, ifirst, ilast, rwa)) {
    const int n = r.n();
    at = r.pos, value_no = 0;
    if (n < 3) return too_few(n);
    value_no = 2;
    // A key beyond the integer range of MELACT is refused as well.
    const double raw = newlty == 1 ? std::trunc(r.v(2) * kActivationTimeScale) : r.iv(2);
    const std::int64_t key =
        std::isnan(raw) ? 0 : static_cast<std::int64_t>(std::clamp(raw, -2147483648.0, 2147483647.0));
    if (key < 1 || raw >= 2147483647.0) {
      return fail("   Illegal load-case number for \"wake-up\" : ", key);
    }
    const int code = r.iv(3);
    if (code >= kActivationFirstListCode && code <= kActivationLastListCode) {
      if (n < 4) return too_few(n);
      int count = 0, st = 0;
      Pro_IDs2Elm(rwa, -code + kActivationListBase, r.pos + 5, n - 3, kKeyword, nel, nge, nma, 0,
                  melgeo, mexgeo, melmat, mexmat, melex, nullptr, nullptr, nullptr, nullptr,
                  std::span<std::int32_t>(scratch, static_cast<std::size_t>(nnp + nel)), count,
                  lpu, st, r.pos);
      if (st != 0) return head();
      for (int i = 1; i <= count; ++i) v1(melact)(v1(scratch)(i)) = static_cast<std::int32_t>(key);
      continue;
    }
    const int m = n - 2;
    value_no = 0;
    if (m > nel) return fail("   Too many elements specified           : ", m);
    for (int k = 3; k <= n; ++k) {
      const int id = r.iv(k);
      value_no = k;
      const int e = id >= 1 ? IPOSIN(id, melex, nel) : 0;
      if (e < 1 || e > nel) {
        fail("   Illegal external element number       : ", id);
        say(lpu, int_line("   The elem is assigned to load-case  no.: ", key));
        return;
      }
      if (v1(melact)(e) > 0) {
        head();
        say(lpu, read_line);
        say(lpu, "   \"Wake up\" load case defined twice for   ");
        say(lpu, int_line("   element number                        : ", id));
        place();
        return;
      }
      v1(melact)(e) = static_cast<std::int32_t>(key);
    }
  }
  for (int e = 1; e <= nel; ++e) {
    if (v1(melact)(e) != 0) ++nsleep;
  }
}

void Prodl2nl(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nel,
              const std::int32_t* melact, const std::int32_t* meltyp, const std::int32_t*, int lpu,
              std::int32_t* mdl2nl, int& ndl2nl, int& ierr) {
  constexpr std::string_view kKeyword = "DLOA2NLO";
  int at = 0;  // the record, whose line ends the refusal
  auto fail = [&](std::string_view detail, int value) {
    say(lpu, "*** ERROR IN Prodl2nl ***");
    if (!detail.empty()) {
      say(lpu, star_read_line(kKeyword));
      say(lpu, int_line(detail, value));
      if (const std::string where = record_place_line(at, 1); !where.empty()) say(lpu, where);
    }
    ierr = -1;
  };
  for (int e = 1; e <= nel; ++e) v1(mdl2nl)(e) = 0;
  ndl2nl = 0;
  const int slot = keyword_slot(kKeyword);
  if (slot < 1) return fail("", 0);
  const InputRecord r = records_of(slot, ifirst, ilast, rwa).first();
  if (r.pos == 0) return;
  at = r.pos;
  const int n = r.n();
  const int mode = n > 0 ? r.iv(1) : 0;
  const int least = mode == 2 ? 2 : mode == 1 ? 1 : 0;
  if (n < least) return fail("   Too few parameters given      : ", n);
  if (mode != 0 && mode != 1) return fail("   Illegal Type            : ", mode);
  for (int e = 1; e <= nel; ++e) {
    if (v1(meltyp)(e) != kActivationBeamType) continue;
    if (mode == 1 && v1(melact)(e) == 0) continue;
    if (v1(mdl2nl)(e) == 0) ++ndl2nl;
    v1(mdl2nl)(e) = 1;
  }
}

}  // namespace zanto
