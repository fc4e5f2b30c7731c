// Element end fixations and hinges (see end_fixations.h).
#include "input/record_places.h"
#include "input/end_fixations.h"

#include <array>
#include <string>
#include <string_view>

#include "base/views.h"
#include "data/pointer_lists.h"
#include "input/record_processing.h"
#include "input/small_utilities.h"

namespace zanto {

namespace {

constexpr int kEndFixationsBeam = 15;
constexpr int kRigid = 111111;

// The code of six flags (most significant first).
int fixation_code(const std::array<std::int32_t, 6>& flags) {
  std::array<std::int32_t, 6> d = flags;
  int value = 0, nd = 6;
  IDIGIT(d.data(), value, 1, nd);
  return value;
}

}  // namespace

void FIXJNT(int nel, const std::int32_t* meltyp, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, std::int32_t* nboun, int, int&) {
  auto type = v1(meltyp);
  auto mp = v1(mpmnpc);
  auto nodes = v1(mnpc);
  auto codes = m1(nboun, 6);
  for (int e = 1; e <= nel; ++e) {
    if (type(e) != 18 && type(e) != 112) continue;
    const int node = nodes(mp(e));
    for (int k = 1; k <= 6; ++k)
      if (codes(k, node) == 0) codes(k, node) = 5;
  }
}

void QAFFIX(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int, int nel,
            const std::int32_t* melex, const std::int32_t* mpmnpc, const std::int32_t* meltyp,
            std::int32_t* melfix, int lpu, int& ierr) {
  constexpr std::string_view kKey = "BEAMHING";
  // The record being read and the value refused, whose line ends the
  // refusal.
  int at = 0, value_no = 0;
  auto fail = [&](const std::string& read_line, std::string_view detail, int value) {
    say(lpu, "*** ERROR IN QAFFIX ***");
    say(lpu, read_line);
    say(lpu, int_line(detail, value));
    const std::string where = record_place_line(at, value_no);
    if (!where.empty()) say(lpu, where);
    ierr = -1;
  };
  const int slot = keyword_slot(kKey);
  if (slot < 1) {
    say(lpu, "*** ERROR IN QAFFIX ***");
    ierr = -1;
    return;
  }
  auto mp = v1(mpmnpc);
  auto type = v1(meltyp);
  auto fix = v1(melfix);
  for (InputRecord r : records_of(slot, ifirst, ilast, rwa)) {
    const int n = r.n();
    at = r.pos, value_no = 0;
    if (n < 12) return fail(star_read_line(kKey), "   Too few parameters given      : ", n);
    std::array<std::int32_t, 6> end1{}, end2{};
    for (int k = 1; k <= 12; ++k) {
      const int flag = r.iv(k);
      value_no = k;
      if (flag != 0 && flag != 1)
        return fail(star_read_line(kKey), "   Illegal Fixation Code for DOF no : ", k);
      (k <= 6 ? end1[k - 1] : end2[k - 7]) = flag;
    }
    const int code1 = fixation_code(end1);
    const int code2 = fixation_code(end2);
    if (n == 12) {
      for (int e = 1; e <= nel; ++e) {
        if (type(e) != kEndFixationsBeam) continue;
        fix(mp(e)) = code1;
        fix(mp(e) + 1) = code2;
      }
      continue;
    }
    for (int k = 13; k <= n; ++k) {
      const int ext = r.iv(k);
      value_no = k;
      if (ext < 1)
        return fail(quote_read_line(kKey), "   Illegal external number               : ", ext);
      const int e = IPOSIN(ext, melex, nel);
      if (e == 0)
        return fail(quote_read_line(kKey), "   Nonexsisting external number          : ", ext);
      if (type(e) != kEndFixationsBeam)
        return fail(quote_read_line(kKey), "   Illegal element    type for element   : ", ext);
      fix(mp(e)) = code1;
      fix(mp(e) + 1) = code2;
    }
  }
}

void MRLFIX(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nblfix,
            int nelmrl, const std::int32_t* melex, const std::int32_t* mpmnpc,
            std::int32_t* mexfix, std::int32_t* melfix, std::int32_t* scratch, int lpu,
            int& ierr) {
  if (nblfix < 1) return;
  auto head = [&] {
    say(lpu, "*** ERROR IN MRLFIX ***");
    ierr = -1;
  };
  // The record being read (0: none, a record missing), whose line ends
  // the refusal.
  int record_at = 0;
  const auto place = [&] {
    const std::string where = record_place_line(record_at, 0);
    if (!where.empty()) say(lpu, where);
  };
  auto fail = [&](std::string_view key, std::string_view detail) {
    head();
    say(lpu, star_read_line(key));
    say(lpu, detail);
    place();
  };
  auto fail_n = [&](std::string_view key, std::string_view detail, int value) {
    fail(key, int_line(detail, value));
  };
  for (int k = 0; k < nblfix; ++k) scratch[k] = mexfix[k] = 0;

  // The definitions.
  const int bslot = keyword_slot("BELFIX");
  if (bslot < 1) return head();
  SlotRecords defs = records_of(bslot, ifirst, ilast, rwa);
  auto it = defs.begin();
  for (int k = 1; k <= nblfix; ++k, ++it) {
    record_at = 0;
    if (!(it != defs.end())) return fail("BELFIX", "   Record(s) missing !   ");
    const InputRecord r = *it;
    record_at = r.pos;
    if (r.n() < 10) return fail_n("BELFIX", "   Too few parameters given      : ", r.n());
    const int id = r.iv(1);
    if (id < 1) return fail_n("BELFIX", "   Illegal ID number : ", id);
    if (IPOSIN(id, mexfix, k - 1) != 0)
      return fail_n("BELFIX", "   Actual ID is doubly defined    : ", id);
    if (r.iv(2) == 2) return fail("BELFIX", "   *OPT* equal to 2 not available.");
    const int trano = r.iv(3);
    if (trano != 0) {
      say(lpu, star_read_line("BELFIX"));
      say(lpu, "   *TRANO* different from 0 not available.");
      say(lpu, int_line("   BELFIX ID : ", id));
    }
    std::array<std::int32_t, 6> flags{};
    for (int f = 1; f <= 6; ++f) {
      const int flag = r.iv(4 + f);
      if (flag != 0 && flag != 1) {
        head();
        say(lpu, star_read_line("BELFIX"));
        say(lpu, int_line("   Illegal Fixation Code number   : ", f));
        say(lpu, int_line("   Given for ID                   : ", id));
        place();
        return;
      }
      flags[f - 1] = trano != 0 ? 2 * flag : flag;
    }
    mexfix[k - 1] = id;
    scratch[k - 1] = fixation_code(flags);
  }

  // Their assignment to the element ends.
  const int gslot = keyword_slot("GELREF1");
  if (gslot < 1) return head();
  SlotRecords refs = records_of(gslot, ifirst, ilast, rwa);
  auto at = refs.begin();
  auto mp = v1(mpmnpc);
  auto fix = v1(melfix);
  for (int count = 1; count <= nelmrl; ++count, ++at) {
    record_at = 0;
    if (!(at != refs.end())) return fail("GELREF1", "   Record(s) missing !   ");
    const InputRecord r = *at;
    record_at = r.pos;
    const int e = r.iv(1);
    if (e < 1 || e > nelmrl) return head();
    const int n = mp(e + 1) - mp(e);
    // The code of one reference; false for a reference that names nothing.
    auto code_of = [&](int ref, bool in_list, int& code) {
      if (ref <= 0) {
        code = kRigid;
        return !(in_list && ref < 0);
      }
      const int pos = IPOSIN(ref, mexfix, nblfix);
      if (pos == 0) return false;
      code = scratch[pos - 1];
      return true;
    };
    auto bad_reference = [&](int ref) {
      head();
      say(lpu, star_read_line("GELREF1"));
      say(lpu, int_line("   Illegal *BELFIX* Reference     : ", ref));
      say(lpu, int_line("   Specified For Element (ext.no) : ", melex[e - 1]));
      place();
    };
    const int ref = r.iv(10);
    if (ref == -1) {
      const int from = r.iv(9) < 0 ? 13 + n : 13;
      for (int i = 1; i <= n; ++i) {
        const int ri = r.iv(from + i - 1);
        int code = kRigid;
        if (!code_of(ri, true, code)) return bad_reference(ri);
        fix(mp(e) + i - 1) = code;
      }
    } else {
      int code = kRigid;
      if (!code_of(ref, false, code)) return bad_reference(ref);
      for (int i = 1; i <= n; ++i) fix(mp(e) + i - 1) = code;
    }
  }
}

}  // namespace zanto
