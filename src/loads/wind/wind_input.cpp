// Wind input: the WINDFIEL records into the wind records of the load cases
// (WILOPR with MPMPWILO over the cases and MPWILO the record starts), and the
// WINDHIST records into the history numbers of the three wind components.
#include "loads/wind/wind_input.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/error_reporter.h"
#include "base/views.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "loads/environment/environmental_input.h"
#include "loads/waves/load_type_common.h"
#include "loads/wind/wind_field_sizes.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr double kWindUnset = -9.99e10;

// The least number of values of a WINDFIEL record of a negative sub-type:
// all the values its model reads.
int wind_least_values(int subtype) {
  switch (subtype) {
    case -1: return 6;
    case -2: case -36: return 9;
    case -31: return 15;
    case -32: case -34: return 16;
    case -33: return 14;
    case -35: return 15;
    default: return 5;
  }
}

}  // namespace

void LoaIni_Wind(double* w, const std::int32_t* ctx, int lpu, int& ierr) {
  std::int32_t type = 0;
  const bool whole = load_type_whole(w[0], type);
  int size = 0, st = 0;
  if (whole && type == 20) {
    LOAI20(w, "INIT", size, ctx, lpu, st);
  } else if (whole && type == 21) {
    LOAI21(w, "INIT", size, ctx, nullptr, lpu, st);
  } else {
    say(lpu, error_in_line("LoaIni_Wind"));
    say(lpu, Edit("Illegal Load Type      : ").i(whole ? type : 99999999999LL, 10).str());
    ierr -= 1;
    return;
  }
  if (st != 0) {
    say(lpu, error_in_line("LoaIni_Wind"));
    ierr = -1;
  }
}

void Pro_Wind(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nldcs,
              const std::int32_t* mexloa, std::int32_t* mpmpwilo, std::int32_t* mpwilo,
              double* wilopr, int numbering, int nel, std::int32_t* mstru,
              const std::int32_t* mexhst, int nthist, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  if (nldcs < 1) return;
  auto mpm = v1(mpmpwilo);
  auto mp = v1(mpwilo);
  auto wa = v1(wilopr);
  for (int i = 1; i <= nldcs + 1; ++i) mpm(i) = 1;
  mp(1) = 1;
  int st = 0;
  std::int32_t ctx[7] = {};
  ctx[0] = GTSTRU(mstru, "LTI", lpu, st);
  ctx[1] = GTSTRU(mstru, "LTO", lpu, st);
  ctx[2] = GTSTRU(mstru, "LWind1", lpu, st);
  ctx[3] = GTSTRU(mstru, "LWind2", lpu, st);
  ctx[4] = GTSTRU(mstru, "LWind3", lpu, st);
  ctx[5] = nel;
  ctx[6] = GTSTRU(mstru, "NNP", lpu, st);
  auto fail = [&]() {
    say(lpu, error_in_line("Pro_Wind"));
    ierr = -1;
  };
  if (st != 0) return fail();
  // The room the sizing pass booked (no bound when a size is not known).
  int sst = 0;
  const std::int64_t room = GTSTRU(mstru, "NwWILO", 0, sst);
  const std::int64_t records = GTSTRU(mstru, "NwMpWiLo", 0, sst);
  const bool bounded = sst == 0;
  auto too_few = [&](std::string_view kw, int n) {
    fail();
    say(lpu, star_read_line(kw));
    say(lpu, int_line("   Too few parameters given      : ", n));
  };

  bool defined = false;
  double zwinlowg = 0.0;
  const int slot = keyword_slot("WINDFIEL");
  for (int i = 1; i <= nldcs; ++i) {
    const int lc = numbering == 0 ? v1(mexloa)(i) : i;
    for (InputRecord r : records_of(slot, ifirst, ilast, rwa)) {
      place.at(r.pos);
      if (r.iv(1) != lc) continue;
      const int n = r.n();
      const bool analytic = r.v(2) < 0.0;
      if (n < 5 || (analytic && n < wind_least_values(r.iv(2)))) return too_few("WINDFIEL", n);
      const std::int64_t s = mp(mpm(i + 1));
      // The words the record takes: its input values, then its completed
      // length; both must lie in the booked space.
      double head[4] = {analytic ? 21.0 : 20.0, analytic ? r.v(2) : double(nel), double(ctx[6]),
                        double(n - 1)};
      std::int64_t words = 0;
      if (!wind_record_words(head, words)) words = 0;
      const std::int64_t need = std::max<std::int64_t>(words, analytic ? std::max(n, 11) : n + 3);
      if (bounded && (s + need - 1 > room || mpm(i + 1) + 1 > records)) {
        fail();
        say(lpu, star_read_line("WINDFIEL"));
        say(lpu, int_line("   Record space exceeded, last word : ", s + need - 1));
        say(lpu, int_line("   Words reserved (NwWILO)          : ", room));
        return;
      }
      double* w = &wa(s);
      std::int64_t length = 0;
      if (analytic) {
        zwinlowg = (n >= 6 ? r.v(6) : 0.0) + (n >= 7 ? r.v(7) : 0.0);
        w[0] = 21.0;
        for (int q = 2; q <= 11; ++q) w[q - 1] = kWindUnset;
        for (int q = 2; q <= n; ++q) w[q - 1] = r.v(q);
        LoaIni_Wind(w, ctx, lpu, st);
        if (st != 0) return fail();
        length = nint(w[9]);
        unit_write_line(kUnitTerminalOut, Edit(" iGWF_Type=").i(r.iv(2), 5).str());
        unit_write_line(kUnitTerminalOut, Edit(" NDATA    =").i(length, 5).str());
        unit_write_line(kUnitTerminalOut, Edit(" NPAR     =").i(length, 5).str());
      } else {
        w[0] = 20.0, w[1] = nel, w[2] = ctx[6], w[3] = n - 1;
        for (int q = 2; q <= n; ++q) w[q + 2] = r.v(q);
        LoaIni_Wind(w, ctx, lpu, st);
        if (st != 0) return fail();
        const int k = 2 * nint(w[7]) + 9;
        length = k + nint(w[k - 1]);
      }
      defined = true;
      mpm(i + 1) += 1;
      mp(mpm(i + 1)) = static_cast<std::int32_t>(s + length);
    }
    place.clear();
    for (int j = i + 2; j <= nldcs + 1; ++j) mpm(j) = mpm(i + 1);
  }

  int hist[3] = {0, 0, 0};
  for (InputRecord r : records_of(keyword_slot("WINDHIST"), ifirst, ilast, rwa)) {
    place.at(r.pos);
    if (r.n() < 1) return too_few("WINDHIST", r.n());
    const int id = r.iv(2);
    const int pos = id >= 1 ? IPOSIN(id, mexhst, nthist) : 0;
    if (pos == 0) {
      fail();
      say(lpu, quote_read_line("WINDHIST"));
      say(lpu, int_line("   Nonexsisting TimeHist ID              : ", id));
      return;
    }
    const int comp = r.iv(1);
    if (comp >= 1 && comp <= 3) hist[comp - 1] = pos;
    if (comp == 6) hist[0] = hist[1] = hist[2] = pos;
  }
  place.clear();
  PTSTRU(mstru, "iWinXHst", hist[0], lpu, st);
  PTSTRU(mstru, "iWinYHst", hist[1], lpu, st);
  PTSTRU(mstru, "iWinZHst", hist[2], lpu, st);
  PTSTRU(mstru, "iWindDef", defined ? 1 : 0, lpu, st);
  PTTSTR(mstru, "ZWinLowG", zwinlowg, lpu, st);
  if (st != 0) fail();
}

}  // namespace zanto
