// Shell super-element input: the SUBSHELL records (which beams become shell
// super-elements, with their module parameters) and the KMB_LOAD records
// (loads inside a super-element).
#include <cstdint>
#include <string>
#include <string_view>

#include "data/pointer_lists.h"
#include "input/model_input_stages.h"
#include "input/record_places.h"
#include "input/record_processing.h"

namespace zanto {

namespace {

// Module parameters of a super-element before its record's own values.
constexpr double kDefaults[8] = {1.0, 30.0, 6.0, 0.0, 4.0, 0.0, 0.0, 0.02};
// Positions 1-5 after a record whose second value is 1.
constexpr double kReset[5] = {1.0, 30.0, 6.0, 0.0, 4.0};
// Value 2 of a control record and the defaults it sets.
constexpr int kControlRecord = -999;
constexpr double kDefaultLevel = 2.0;
constexpr double kDefaultPosition11 = 40000000.0;
constexpr double kDefaultPosition12 = 1.0;
// Positions of a control record's values; position of the load flag.
constexpr int kLevelPosition = 9;
constexpr int kPosition11 = 11;
constexpr int kPosition12 = 12;
constexpr int kLoadFlagPosition = 6;
// Fewest values of a KMB_LOAD record.
constexpr int kLoadValues = 10;
// Kind of a KMB_LOAD record of nodal loads (value 6): after six values, one
// group of seven values per loaded node (the node, six components).
constexpr int kNodalLoads = 101;
constexpr int kNodalHead = 6;
constexpr int kNodalGroup = 7;

constexpr std::string_view kNotice[] = {
    "---------------------------------------------", "---------------------------------------------",
    "---       ****  W A R N I N G  ****       ---", "---  Shell Substructure Analysis is still ---",
    "---  a research activity, and this version---", "---  of ZANTO should be used for with care---",
    "---------------------------------------------", "---------------------------------------------",
};

}  // namespace

void PROKMB(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nel,
            const std::int32_t*, std::int32_t* melsub, const std::int32_t* melex, int nelsub,
            int nkmbloa, int mxkmbloa, double* kmbloa, double tolmrg, int mxesub, double* telsub,
            int lpu, int& ierr) {
  auto head = [&] {
    say(lpu, "");
    say(lpu, "*** ERROR IN PROKMB ***");
    ierr = -1;
  };
  int record_at = 0;  // the record being read, whose line ends the refusal
  auto fail = [&](std::string_view keyword, std::string_view detail, int value) {
    head();
    say(lpu, "");
    say(lpu, "");
    say(lpu, star_read_line(keyword));
    say(lpu, int_line(detail, value));
    if (const std::string where = record_place_line(record_at, 0); !where.empty()) say(lpu, where);
  };
  constexpr std::string_view kTooFew = "   Too few parameters given      : ";
  constexpr std::string_view kTooMany = "   Too many parameters given     : ";
  constexpr std::string_view kTooManyRecords = "   Too many records given        : ";
  constexpr std::string_view kIllegal = "   Illegal element ID number    : ";

  for (int k = 0; k < nelsub; ++k) melsub[k] = 0;
  for (std::int64_t k = 0; k < static_cast<std::int64_t>(mxesub) * nelsub; ++k) telsub[k] = 0.0;

  const int sslot = keyword_slot("SUBSHELL");
  if (sslot < 1) return head();
  int k = 0;
  for (InputRecord r : records_of(sslot, ifirst, ilast, rwa)) {
    const int n = r.n();
    record_at = r.pos;
    if (n < 1) return fail("SUBSHELL", kTooFew, n);
    const int id = r.iv(1);
    const int e = id >= 1 ? IPOSIN(id, melex, nel) : 0;
    if (e == 0) return fail("SUBSHELL", kIllegal, id);
    // The arrays hold nelsub super-elements of mxesub parameters.
    if (k >= nelsub) return fail("SUBSHELL", kTooManyRecords, k + 1);
    const bool control = n >= 2 && r.iv(2) == kControlRecord;
    if (n - 1 > mxesub || mxesub < (control ? kPosition12 : 8))
      return fail("SUBSHELL", kTooMany, n);
    ++k;
    melsub[k - 1] = e;
    double* t = telsub + static_cast<std::ptrdiff_t>(mxesub) * (k - 1);
    for (int p = 0; p < 8; ++p) t[p] = kDefaults[p];
    t[3] = tolmrg;
    if (n < 2) continue;
    if (control) {
      t[kLevelPosition - 1] = n >= 3 ? r.v(3) : kDefaultLevel;
      t[kPosition11 - 1] = n >= 4 ? r.v(4) : kDefaultPosition11;
      t[kPosition12 - 1] = n >= 5 ? r.v(5) : kDefaultPosition12;
      // A control record ends the input of super-elements: no loads, no
      // notice.
      return;
    }
    if (r.iv(2) == 1) {
      for (int p = 0; p < 5; ++p) t[p] = kReset[p];
    }
    for (int v = 2; v <= n; ++v) t[v - 2] = r.v(v);
  }

  const int lslot = keyword_slot("KMB_LOAD");
  if (lslot < 1) return head();
  int j = 0;
  for (InputRecord r : records_of(lslot, ifirst, ilast, rwa)) {
    const int n = r.n();
    record_at = r.pos;
    if (n < kLoadValues) return fail("KMB_LOAD", kTooFew, n);
    const int id = r.iv(2);
    const int e = id >= 1 ? IPOSIN(id, melex, nel) : 0;
    if (e == 0) return fail("KMB_LOAD", kIllegal, id);
    if (j >= nkmbloa) return fail("KMB_LOAD", kTooManyRecords, j + 1);
    if (n > mxkmbloa) return fail("KMB_LOAD", kTooMany, n);
    // Nodal loads: whole groups of seven, each with a node; the super
    // element counts its groups up to the first without a node.
    if (r.iv(6) == kNodalLoads) {
      const int groups = (n - kNodalHead) / kNodalGroup;
      if (groups < 1 || n != kNodalHead + kNodalGroup * groups)
        return fail("KMB_LOAD", "   Nodal loads: values not 6 + 7 k : ", n);
      for (int g = 0; g < groups; ++g) {
        const int node = r.iv(kNodalHead + kNodalGroup * g + 1);
        if (node < 1) return fail("KMB_LOAD", "   Illegal node of a nodal load  : ", node);
      }
    }
    ++j;
    double* column = kmbloa + static_cast<std::ptrdiff_t>(mxkmbloa) * (j - 1);
    for (int v = 1; v <= n; ++v) column[v - 1] = r.v(v);
    // The groups of nodal loads end where the record does.
    if (r.iv(6) == kNodalLoads) std::fill(column + n, column + mxkmbloa, 0.0);
    column[1] = e;
  }
  // The super-elements that carry loads; a load on another element sets
  // no flag.
  for (int l = 1; l <= j; ++l) {
    const int e = static_cast<int>(kmbloa[static_cast<std::ptrdiff_t>(mxkmbloa) * (l - 1) + 1]);
    const int s = IPOSIN(e, melsub, k);
    if (s >= 1) telsub[static_cast<std::ptrdiff_t>(mxesub) * (s - 1) + kLoadFlagPosition - 1] = 1.0;
  }

  say(kUnitTerminalOut, "");
  for (std::string_view line : kNotice) say(kUnitTerminalOut, std::string(15, ' ') + std::string(line));
  say(kUnitTerminalOut, "");
}

}  // namespace zanto
