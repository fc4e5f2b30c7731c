// Further hydro- and aerodynamic input commands.
#include "loads/environment/hydro_aero_commands.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>
#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "base/views.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "input/identifier_lists.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "loads/waves/wave_records.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

void commands_say(int unit, std::string_view text) {
  if (unit > 0) unit_write_line(unit, text);
}

// The names of one maximum-load search.
struct SearchNames {
  std::string_view routine_line, keyword, kind, step, end, lc, form, search_lc, count;
  // The control-parameter reader has read the first record already (as
  // MAXWAVE's is): a record without values or with value 1 = 0 stands for
  // the reader's defaults, and a settings record without its time step
  // takes the reader's default step.
  bool reader_defaults = false;
};

// The time step of the maximum-wave search when its record gives none, as
// the control-parameter reader takes it.
constexpr double kDefaultSearchStep = 0.5;

void max_search(const SearchNames& s, const double* rwa, const std::int32_t* ifirst,
                const std::int32_t* ilast, int nldcs, int& count, std::int32_t* list,
                std::int32_t* mstru, const std::int32_t* mexloa, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  auto fail = [&]() {
    commands_say(lpu, s.routine_line);
    ierr = -1;
  };
  auto star = [&](std::string_view reason, std::int64_t v) {
    fail();
    say(lpu, star_read_line(s.keyword));
    say(lpu, int_line(reason, v));
  };
  int st = 0;
  int wrwloa = 0, wlform = 0;
  const SlotRecords recs = records_of(keyword_slot(s.keyword), ifirst, ilast, rwa);
  // A record that stands for the reader's defaults: passed over by both
  // passes, so that the reader's values stand.
  const auto defaults = [&](const InputRecord& r) {
    return s.reader_defaults && (r.n() == 0 || r.iv(1) == 0);
  };
  for (InputRecord r : recs) {
    place.at(r.pos);
    const int n = r.n();
    if (defaults(r)) continue;
    if (n < 2 && !(s.reader_defaults && n == 1 && r.iv(1) >= 1))
      return star("   Too few parameters given      : ", n);
    if (r.iv(1) < 0) continue;
    if (n >= 4) wrwloa = r.iv(4);
    if (n >= 6) wlform = r.iv(6);
    PTSTRU(mstru, s.kind, r.iv(1), lpu, st);
    PTTSTR(mstru, s.step, n >= 2 ? r.v(2) : kDefaultSearchStep, lpu, st);
    PTTSTR(mstru, s.end, n >= 3 ? r.v(3) : 40.0, lpu, st);
    PTSTRU(mstru, "iWrWLoa", wrwloa, lpu, st);
    PTSTRU(mstru, s.lc, n >= 5 ? r.iv(5) : 0, lpu, st);
    PTSTRU(mstru, "iWLForm", wlform, lpu, st);
  }
  place.clear();
  int search = 0;
  count = 0;
  for (InputRecord r : recs) {
    place.at(r.pos);
    const int n = r.n();
    if (defaults(r)) continue;
    const int c = r.iv(1);
    if (c >= 1) continue;
    if (n < 2) return star("   Too few parameters given      : ", n);
    if (c == -1) {
      search = r.iv(2);
    } else if (c == -2) {
      for (int q = 2; q <= n; ++q) {
        const int lc = r.iv(q);
        if (IPOSIN(lc, mexloa, nldcs) < 1) {
          fail();
          say(lpu, quoted_read_line(s.keyword));
          say(lpu, int_line("   Illegal Load Case No                  : ", lc));
          return;
        }
        // The list has room for one entry per load case.
        if (count >= nldcs) {
          fail();
          say(lpu, quoted_read_line(s.keyword));
          say(lpu, int_line("   Too many load cases given             : ", count + 1));
          return;
        }
        list[count++] = lc;
      }
    } else {
      return star("   Illegal Option                : ", c);
    }
  }
  place.clear();
  PTSTRU(mstru, s.count, count, lpu, st);
  PTSTRU(mstru, s.search_lc, search, lpu, st);
  if (st != 0) fail();
}

int wkincorr_find(int kind, int id, const std::int32_t* mpkincor, const double* tkincorr,
                  int nrec) {
  if (id < 1) return 0;
  for (int r = 1; r <= nrec; ++r) {
    const double* rec = tkincorr + (mpkincor[r - 1] - 1);
    if (nint(rec[0]) == kind && nint(rec[1]) == id) return r;
  }
  return 0;
}

// The element lists of the word-setting commands, with their messages.
class WordLists {
 public:
  WordLists(std::string_view routine, std::string_view keyword, const double* rwa,
            const HydroModelArrays& m, std::int32_t* mscra, int lpu, int& ierr)
      : routine_(routine), keyword_(keyword), rwa_(rwa), m_(m), mscra_(mscra), lpu_(lpu),
        ierr_(ierr) {}
  void fail() const {
    commands_say(lpu_, routine_);
    ierr_ = -1;
  }
  void quote(std::string_view reason, std::int64_t v) const {
    fail();
    say(lpu_, quoted_read_line(keyword_));
    say(lpu_, int_line(reason, v));
  }
  // Elements of IDs r(from .. from + n - 1) of kind 1 element, 2 material,
  // 3 geometry, 5 group; 4 all elements.
  bool elements(const InputRecord& r, int kind, int from, int n, std::vector<int>& out) const {
    out.clear();
    if (kind == 4) {
      for (int e = 1; e <= m_.nel; ++e) out.push_back(e);
      return true;
    }
    if (kind == 5) {
      int count = 0, st = 0;
      Pro_Grup2ElmNo(rwa_ + r.pos + from, n, routine_, m_.mmgrup, m_.mpmgrp, m_.mpmegr, m_.megr,
                     m_.nelgrp, count, std::span<std::int32_t>(mscra_, static_cast<std::size_t>(m_.nel)),
                     lpu_, st);
      if (st != 0) {
        fail();
        return false;
      }
      out.assign(mscra_, mscra_ + std::min(count, m_.nel));
      return true;
    }
    for (int q = from; q < from + n; ++q) {
      const int id = r.iv(q);
      if (kind == 1) {
        const int e = id >= 1 ? IPOSIN(id, m_.melex, m_.nel) : 0;
        if (e < 1) {
          quote("   Illegal external element number       : ", id);
          return false;
        }
        out.push_back(e);
        continue;
      }
      const bool mat = kind == 2;
      if (id < 1) {
        quote(mat ? "   Illegal external Material ID          : "
                  : "   Illegal external Geometry ID          : ",
              id);
        return false;
      }
      const int pos = mat ? IPOSIN(id, m_.mexmat, m_.nma) : IPOSIN(id, m_.mexgeo, m_.nge);
      if (pos < 1) {
        quote(mat ? "   Nonexsisting external Material ID     : "
                  : "   Nonexsisting external Geometry ID     : ",
              id);
        return false;
      }
      const std::int32_t* of = mat ? m_.melmat : m_.melgeo;
      for (int e = 1; e <= m_.nel; ++e) {
        if (of[e - 1] == pos) out.push_back(e);
      }
    }
    return true;
  }
  // More IDs than elements, materials or geometries exist.
  bool too_many(int kind, int nids, int shown) const {
    const int limit = kind == 1 ? m_.nel : kind == 2 ? m_.nma : m_.nge;
    if (nids <= limit) return false;
    quote("   Too many elements specified           : ", shown);
    return true;
  }

 private:
  std::string_view routine_, keyword_;
  const double* rwa_;
  const HydroModelArrays& m_;
  std::int32_t* mscra_;
  int lpu_;
  int& ierr_;
};

}  // namespace

void Pro_vtfp(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
              const HydroModelArrays& m, double* twlhyd, std::int32_t* mscra, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  const WordLists wl("*** ERROR IN Pro_vtfp ***", "VTFPRESS", rwa, m, mscra, lpu, ierr);
  auto tw = m1(twlhyd, m.mxhydp);
  std::vector<int> els;
  for (InputRecord r : records_of(keyword_slot("VTFPRESS"), ifirst, ilast, rwa)) {
    place.at(r.pos);
    const int n = r.n(), type = r.iv(2);
    if (type >= 1 && type <= 3) {
      if (n < 2) return wl.quote("   Too few parameters specified          : ", n - 1);
      if (wl.too_many(type, n - 2, n - 2)) return;
      if (!wl.elements(r, type, 3, n - 2, els)) return;
    } else if (type == 4) {
      if (!wl.elements(r, 5, 3, n - 2, els)) return;
    } else {
      return wl.quote("   Illegal Input Format Type             : ", type);
    }
    for (int e : els) tw(9, e) = r.iv(1);
  }
}

void Pro_NetDrag(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                 const HydroModelArrays& m, double* twlhyd, std::int32_t* mscra, int lpu,
                 int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  const WordLists wl("*** ERROR IN Pro_NetDrag ***", "NET_DRAG", rwa, m, mscra, lpu, ierr);
  auto tw = m1(twlhyd, m.mxhydp);
  std::vector<int> els;
  for (InputRecord r : records_of(keyword_slot("NET_DRAG"), ifirst, ilast, rwa)) {
    place.at(r.pos);
    const int n = r.n(), type = r.iv(4);
    if (type >= 1 && type <= 3) {
      if (n < 4) return wl.quote("   Too few parameters specified          : ", n - 1);
      if (wl.too_many(type, n - 4, n - 4)) return;
      if (!wl.elements(r, type, 5, n - 4, els)) return;
    } else if (type == 4) {
      if (!wl.elements(r, 5, 5, n - 4, els)) return;
    } else if (type == 5) {
      if (n < 11) return wl.quote("   Too few parameters specified          : ", n - 1);
      if (n > 11) return wl.quote("   Too many elements specified           : ", n - 4);
      const double rad = r.v(5);
      const double p1[3] = {r.v(6), r.v(7), r.v(8)}, p2[3] = {r.v(9), r.v(10), r.v(11)};
      double ax[3], len2 = 0.0;
      for (int c = 0; c < 3; ++c) ax[c] = p2[c] - p1[c], len2 += ax[c] * ax[c];
      els.clear();
      for (int e = 1; e <= m.nel; ++e) {
        const int first = m.mpmnpc[e - 1];
        if (m.mpmnpc[e] - first != 2) continue;
        bool inside = len2 > 0.0;
        for (int q = 0; q < 2 && inside; ++q) {
          const double* x = m.tcoord + 3 * (m.mnpc[first - 1 + q] - 1);
          double t = 0.0;
          for (int c = 0; c < 3; ++c) t += (x[c] - p1[c]) * ax[c];
          t /= len2;
          double d2 = 0.0;
          for (int c = 0; c < 3; ++c) {
            const double dc = x[c] - (p1[c] + t * ax[c]);
            d2 += dc * dc;
          }
          inside = t >= 0.0 && t <= 1.0 && std::sqrt(d2) <= rad;
        }
        if (inside) els.push_back(e);
      }
    } else {
      return wl.quote("   Illegal Input Format Type             : ", type);
    }
    for (int e : els) tw(10, e) = r.iv(1), tw(11, e) = r.iv(2), tw(12, e) = r.iv(3);
  }
  place.clear();
  for (int e = 1; e <= m.nel; ++e) {
    if (tw(10, e) > 0.001 && tw(1, e) <= 1e-20) tw(1, e) = 1e-8;
  }
}

void Pro_BuoyHist(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  const HydroModelArrays& m, double* twlhyd, std::int32_t* mscra,
                  const std::int32_t* mexhst, int nthist, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  auto tw = m1(twlhyd, m.mxhydp);
  std::vector<int> els;
  // The elements of list type `type` with nids IDs from value `from`.
  auto pick = [&](const WordLists& wl, const InputRecord& r, int type, int from, int nids,
                  int shown) {
    if (nids <= 0 || type == 4) return wl.elements(r, 4, from, 0, els);
    if (type == 1) return wl.elements(r, 1, from, nids, els);
    if (type == 2 || type == 3) return !wl.too_many(type, nids, shown) && wl.elements(r, type, from, nids, els);
    if (type == 5) return wl.elements(r, 5, from, nids, els);
    wl.quote("   Illegal Input Format Type             : ", type);
    return false;
  };
  auto history = [&](const WordLists& wl, int h, int& p) {
    if (h < 1) {
      wl.quote("   Illegal external TimeHist ID          : ", h);
      return false;
    }
    p = IPOSIN(h, mexhst, nthist);
    if (p < 1) {
      wl.quote("   Nonexsisting TimeHist ID              : ", h);
      return false;
    }
    return true;
  };
  const WordLists wh("*** ERROR IN Pro_BuoyHist ***", "BUOYHIST", rwa, m, mscra, lpu, ierr);
  int least = 1;
  for (InputRecord r : records_of(keyword_slot("BUOYHIST"), ifirst, ilast, rwa)) {
    place.at(r.pos);
    const int n = r.n(), type = r.iv(2);
    if (type == 2 || type == 3) least = 2;
    if (n < least) return wh.quote("   Too few parameters specified          : ", n - 1);
    int p = 0;
    if (!history(wh, r.iv(1), p)) return;
    if (!pick(wh, r, type, 3, n - 2, n - 2)) return;
    for (int e : els) tw(8, e) = p;
  }
  place.clear();
  const WordLists wf("*** ERROR IN Pro_BuoyHist ***", "INTFLUID", rwa, m, mscra, lpu, ierr);
  for (InputRecord r : records_of(keyword_slot("INTFLUID"), ifirst, ilast, rwa)) {
    place.at(r.pos);
    const int n = r.n();
    if (n < 4) return wf.quote("   Too few parameters specified          : ", n - 1);
    const int t = r.iv(2);
    double value = 0.0, extra = 0.0;
    if (t == 1) {
      int p = 0;
      if (!history(wf, r.iv(3), p)) return;
      value = p;
    } else if (t == 2 || t == 4) {
      value = r.v(3);
    } else if (t == 3) {
      extra = r.v(3);
    } else {
      return wf.quote("   Illegal TankFill Type                 : ", t);
    }
    if (!pick(wf, r, r.iv(4), 5, n - 4, n - 4)) return;
    for (int e : els) tw(16, e) = r.v(1), tw(17, e) = t, tw(18, e) = value, tw(25, e) = extra;
  }
}

void Pro_BuoyForm(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  const HydroModelArrays& m, double* twlhyd, std::int32_t* mscra, int& ipanbufo,
                  int& ibuoyshl, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  const WordLists wl("*** ERROR IN Pro_BuoyForm ***", "BUOYFORM", rwa, m, mscra, lpu, ierr);
  auto tw = m1(twlhyd, m.mxhydp);
  ibuoyshl = 0;
  ipanbufo = 1;
  std::vector<int> els;
  for (InputRecord r : records_of(keyword_slot("BUOYFORM"), ifirst, ilast, rwa)) {
    place.at(r.pos);
    const int n = r.n();
    if (n < 1) return wl.quote("   Too few parameters specified          : ", n - 1);
    int f = r.iv(1), k = 15, type = r.iv(2), from = 3;
    if (f == 5) {
      ibuoyshl = 1, k = 38, f = r.iv(2), type = r.iv(3), from = 4;
    }
    if (f < 0) {
      ipanbufo = -100 - f;
      continue;
    }
    const int nids = n - from + 1;
    if (nids <= 0 || type == 4) {
      els.clear();
      for (int e = 1; e <= m.nel; ++e) {
        const int t = m.meltyp[e - 1];
        if (t == 15 || t == 24 || t == 25) els.push_back(e);
      }
    } else if (type == 1 || type == 5) {
      if (!wl.elements(r, type, from, nids, els)) return;
    } else if (type == 2 || type == 3) {
      if (n < 2) return wl.quote("   Too few parameters specified          : ", n - 1);
      if (wl.too_many(type, nids, nids)) return;
      if (!wl.elements(r, type, from, nids, els)) return;
    } else {
      return wl.quote("   Illegal Input Format Type             : ", type);
    }
    for (int e : els) tw(k, e) = f;
  }
}

void Pro_SpoolWav(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  std::int32_t* mstru, int lpu, int& ierr) {
  int st = 0;
  const double rx = GTTSTR(mstru, "ReacXCoo", lpu, st);
  const double ry = GTTSTR(mstru, "ReacYCoo", lpu, st);
  InputRecord r = records_of(keyword_slot("SPOOLWAV"), ifirst, ilast, rwa).first();
  if (r.pos == 0) return;
  auto star = [&](std::string_view reason, std::int64_t v) {
    commands_say(lpu, "*** ERROR IN Pro_SpoolWav ***");
    say(lpu, star_read_line("SPOOLWAV"));
    say(lpu, int_line(reason, v));
    ierr = -1;
  };
  const int n = r.n();
  if (n < 5) return star("   Too few parameters given      : ", n);
  if (r.iv(5) != 3 && r.iv(5) != 4) return star("   Actual criterion not implemented:", r.iv(5));
  PTTSTR(mstru, "SpoBefor", r.v(1), lpu, st);
  PTSTRU(mstru, "iSpoolOr", r.iv(2), lpu, st);
  PTTSTR(mstru, "SpooldT", r.v(3), lpu, st);
  PTTSTR(mstru, "SpoolET", r.v(4), lpu, st);
  PTSTRU(mstru, "iSpoolCr", r.iv(5), lpu, st);
  PTSTRU(mstru, "iDmpElev", n >= 6 ? r.iv(6) : 0, lpu, st);
  PTTSTR(mstru, "XCoSpool", n >= 7 ? r.v(7) : rx, lpu, st);
  PTTSTR(mstru, "YCoSpool", n >= 8 ? r.v(8) : ry, lpu, st);
  if (st != 0) {
    commands_say(lpu, "*** ERROR IN Pro_SpoolWav ***");
    ierr = -1;
  }
}

void Pro_MaxWave(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                 int nldcs, int& count, std::int32_t* mxwamxlo, std::int32_t* mstru,
                 const std::int32_t* mexloa, int lpu, int& ierr) {
  const SearchNames s{"*** ERROR IN Pro_MaxWave  ***", "MAXWAVE ", "IWAVMAX", "WAVMXDT",
                      "WAVMXET", "LC_WAV", "iWLForm", "iWavMxLC", "NXWAMXLO", true};
  max_search(s, rwa, ifirst, ilast, nldcs, count, mxwamxlo, mstru, mexloa, lpu, ierr);
}

void Pro_MaxWind(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                 int nldcs, int& count, std::int32_t* mxwimxlo, std::int32_t* mstru,
                 const std::int32_t* mexloa, int lpu, int& ierr) {
  const SearchNames s{"*** ERROR IN Pro_MaxWind  ***", "MAXWIND ", "iWinMax", "WinMxdT",
                      "WinMxEt", "LC_Win", "iWLForm", "iWinMxLC", "nXWiMxLo"};
  max_search(s, rwa, ifirst, ilast, nldcs, count, mxwimxlo, mstru, mexloa, lpu, ierr);
  if (ierr != 0) return;
  double scale = 1.0;
  InputRecord r = records_of(keyword_slot("WINMXSCL"), ifirst, ilast, rwa).first();
  if (r.pos != 0) {
    if (r.n() < 1) {
      commands_say(lpu, s.routine_line);
      say(lpu, star_read_line("WINMXSCL"));
      say(lpu, int_line("   Too few parameters given      : ", r.n()));
      ierr = -1;
      return;
    }
    scale = r.v(1);
  }
  int st = 0;
  PTTSTR(mstru, "WINSCAL", scale, lpu, st);
  if (st != 0) ierr = -1;
}

int WKinCorr_Curve(int id, const std::int32_t* mpkincor, const double* tkincorr, int nrec) {
  return wkincorr_find(1, id, mpkincor, tkincorr, nrec);
}

int WKinCorr_Comb(int id, const std::int32_t* mpkincor, const double* tkincorr, int nrec) {
  return wkincorr_find(2, id, mpkincor, tkincorr, nrec);
}

void Pro_WKinCorr_03(const std::int32_t* mpkincor, const double* tkincorr, int nkincorr,
                     double* tcorrkin, int ncomp, const double* block, double period, int lpu,
                     int& ierr) {
  for (std::int64_t w = 0; w < 6LL * ncomp * nkincorr; ++w) tcorrkin[w] = 0.0;
  for (int r = 1; r <= nkincorr; ++r) {
    const double* rec = tkincorr + (mpkincor[r - 1] - 1);
    if (nint(rec[0]) != 2) continue;
    const int n = mpkincor[r] - mpkincor[r - 1];
    for (int k = 1; k <= n - 2 && k <= 6; ++k) {
      const int id = nint(rec[k + 1]);
      if (id == 0) continue;
      const int c = WKinCorr_Curve(id, mpkincor, tkincorr, nkincorr);
      if (c == 0) {
        commands_say(lpu, "*** ERROR IN Pro_WKinCorr_03 ***");
        ierr = -1;
        return;
      }
      const double* curve = tkincorr + (mpkincor[c - 1] - 1);
      const int pairs = (mpkincor[c] - mpkincor[c - 1] - 2) / 2;
      for (int j = 1; j <= ncomp; ++j) {
        const double t = ncomp == 1 && block == nullptr ? period : 6.28319 / block[4 * (j - 1) + 1];
        tcorrkin[(k - 1) + 6 * (j - 1) + 6LL * ncomp * (r - 1)] = XYINTP(t, curve + 2, pairs);
      }
    }
  }
}

void Pro_WKinCorr(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  const HydroModelArrays& m, double* twlhyd, std::int32_t* mscra,
                  std::int32_t* mpkincor, double* tkincorr, int nkincorr, double* tcorrkin,
                  int nwavfreq, const double* wave, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  mpkincor[0] = 1;
  if (nkincorr < 1) return;
  auto fail = [&]() {
    commands_say(lpu, "*** ERROR IN Pro_WKinCorr ***");
    ierr = -1;
  };
  auto star = [&](std::string_view reason, std::int64_t v) {
    fail();
    say(lpu, star_read_line("WKINCORR"));
    say(lpu, int_line(reason, v));
  };
  const SlotRecords recs = records_of(keyword_slot("WKINCORR"), ifirst, ilast, rwa);
  int nrec = 0;
  auto append = [&](const InputRecord& r) {
    if (nrec >= nkincorr) return false;
    for (int q = 1; q <= r.n(); ++q) tkincorr[mpkincor[nrec] - 1 + q - 1] = r.v(q);
    mpkincor[nrec + 1] = mpkincor[nrec] + r.n();
    ++nrec;
    return true;
  };
  for (InputRecord r : recs) {
    place.at(r.pos);
    if (r.iv(1) != 1) continue;
    if (r.n() < 6) return star("   Too few parameters given      : ", r.n());
    const int id = r.iv(2);
    if (id < 1 || WKinCorr_Curve(id, mpkincor, tkincorr, nrec) != 0) {
      return star("   Nonexisiting  Curve ID       : ", id);
    }
    if (!append(r)) return fail();
  }
  place.clear();
  for (InputRecord r : recs) {
    place.at(r.pos);
    if (r.iv(1) != 2) continue;
    if (r.n() < 3) return star("   Too few parameters given      : ", r.n());
    for (int q = 3; q <= r.n(); ++q) {
      const int id = r.iv(q);
      if (id >= 1 && WKinCorr_Curve(id, mpkincor, tkincorr, nrec) == 0) {
        star("   Nonexisiting  Curve ID       : ", id);
        say(lpu, int_line("   Given for Combination        : ", r.iv(2)));
        return;
      }
    }
    if (!append(r)) return fail();
  }
  place.clear();
  auto tw = m1(twlhyd, m.mxhydp);
  for (InputRecord r : recs) {
    place.at(r.pos);
    if (r.iv(1) != 3) continue;
    if (r.n() < 3) return star("   Too few parameters given      : ", r.n());
    const int comb = WKinCorr_Comb(r.iv(2), mpkincor, tkincorr, nrec);
    if (comb == 0) return star("   Nonexisiting  Combination    : ", r.iv(2));
    int count = 0, st = 0;
    Pro_IDs2Elm(rwa, r.iv(3), r.pos + 4 + 1, std::max(r.n() - 3, 0), "Pro_WKinCorr", m.nel,
                m.nge, m.nma, m.nelgrp, m.melgeo, m.mexgeo, m.melmat, m.mexmat, m.melex,
                m.mpmegr, m.megr, m.mpmgrp, m.mmgrup,
                std::span<std::int32_t>(mscra, static_cast<std::size_t>(m.nel)), count, lpu, st,
                r.pos);
    if (st != 0) {
      place.clear();  // named by the list's own refusal
      return fail();
    }
    for (int q = 0; q < count && q < m.nel; ++q) tw(37, mscra[q]) = comb;
  }
  place.clear();
  int ncomp = 0;
  const double* block = nullptr;
  double period = 0.0;
  if (wave != nullptr && nint(wave[0]) == 1) {
    ncomp = 1;
    period = wave[2];
  } else if (wave != nullptr && nint(wave[0]) == 8) {
    int stride = 0, c = 0, kb = 0, dm = 0, dp = 0, hd = 0, st = 0;
    Spect_Layout(wave, ncomp, stride, c, kb, dm, dp, hd, lpu, st);
    if (st != 0) return fail();
    block = wave + (c - 1);
  }
  if (ncomp != nwavfreq) {
    fail();
    say(lpu, "   Error during processing of *WKINCORR*:");
    say(lpu, int_line("   nWavFreq                     : ", nwavfreq));
    say(lpu, int_line("   nFreq                        : ", ncomp));
    return;
  }
  int st = 0;
  Pro_WKinCorr_03(mpkincor, tkincorr, nkincorr, tcorrkin, ncomp, block, period, lpu, st);
  if (st != 0) fail();
}

}  // namespace zanto
