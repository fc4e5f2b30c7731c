// The wave and current load-case records: their building from the input
// records (Pro_Wave), their check and the accessors of their items.
#include "loads/waves/wave_records.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/error_reporter.h"
#include "base/views.h"
#include "data/named_parameters.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "loads/environment/environmental_input.h"
#include "loads/hydro/vuxel_coefficient_file.h"
#include "loads/waves/grid_wave_files.h"
#include "loads/waves/load_type_common.h"
#include "loads/waves/special_data_generation.h"
#include "loads/waves/stream_function_wave.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// A regular wave (Airy, Stokes fifth order, stream function) whose height
// the water cannot carry: a height in other units than its depth and
// period (millimetres in a model of metres) is refused with the record,
// the value and its range instead of loading the structure with it. The
// highest wave of a period T in the depth d breaks at H = 0.142 L tanh(kd)
// (Miche 1944), L = 2 pi / k the length of the linear wave of that period
// (omega^2 = g k tanh(kd), g = 9.81). The nonlinear theories have no
// solution beyond it; a linear (Airy) wave, which is sometimes scaled
// beyond it on purpose, is refused only beyond twice that height.
std::string shown_value(double v) {
  const std::string fixed(trim(edit_f(v, 16, 3)));
  return fixed.find('*') == std::string::npos ? fixed : std::string(trim(edit_e(v, 12, 4)));
}

// The reason a wave is refused ("" when it is not).
std::string regular_wave_out_of_range(int type, double height, double period, double depth) {
  if (type != 1 && type != 2 && type != 4) return "";
  const auto refuse = [](const std::string& what) { return what; };
  if (!(period > 0.0)) {
    return refuse("   Wave period " + shown_value(period) + " is not above 0 (seconds)");
  }
  if (!(depth > 0.0)) {
    return refuse("   Water depth " + shown_value(depth) + " is not above 0");
  }
  constexpr double g = 9.81;
  const double omega = 2.0 * 3.141592653589793 / period;
  double k = omega * omega / g;  // deep water, then Newton on the dispersion relation
  for (int n = 0; n < 100; ++n) {
    const double t = std::tanh(k * depth);
    const double f = g * k * t - omega * omega;
    const double df = g * t + g * k * depth * (1.0 - t * t);
    const double step = f / df;
    k -= step;
    if (std::abs(step) < 1e-14 * k) break;
  }
  const double breaking = 0.142 * (2.0 * 3.141592653589793 / k) * std::tanh(k * depth);
  const double highest = type == 1 ? 2.0 * breaking : breaking;
  if (height >= 0.0 && height <= highest) return "";
  return refuse("   Wave height " + shown_value(height) + " is outside 0 to " +
                shown_value(highest) + (type == 1 ? ", twice" : ",") +
                " the breaking height of a wave of period " + shown_value(period) +
                " s in water " + shown_value(depth) + " deep (heights and depths in m)");
}

constexpr double kWaveRecNone = -9.9e35;
constexpr int kWaveRecMaxPairs = 999;
constexpr int kWaveRecMaxField = 2997;
constexpr int kWaveRecInsVolume = 2001;
// An InsVolume record holds 100 words: the 3 n + 3 input items, then the
// 4 n + 1 run-time words of its n entries.
constexpr int kWaveRecInsVolumeWords = 100;
constexpr int kWaveRecInsVolumeEntries = 13;
// The largest phase (degrees) and the largest still-water level or water
// depth (length) a wave record may give: far beyond any sea in metres or in
// millimetres, far below where the kinematics overflow.
constexpr double kWaveRecFarPhase = 1.0e6;
constexpr double kWaveRecFarLength = 1.0e8;

void wave_rec_say(int unit, std::string_view text) {
  if (unit > 0) unit_write_line(unit, text);
}

// The tables of CURRHIST, CURDIROF and CURFIELD (first records) while the
// records are built.
struct WaveRecCurrentTables {
  bool history_given = false;
  std::vector<double> history;  // pairs (time, factor)
  std::vector<double> dirof;    // pairs (z, offset in radians), deepest first
  std::vector<double> field;    // option, na, nb, na nb values
};

// The special-data words a record of the built load types will take, before
// its "INIT" runs (-1 when the load type reports it itself).
std::int64_t wave_rec_expected_words(const double* w, const std::int32_t* ctx) {
  const int type = nint(w[0]);
  switch (type) {
    case 1: return 0;
    case 2:
    case 3: return 30;
    case 4: {
      const std::int64_t n = ctx[8] > 0 ? ctx[8] : 10;
      return n > kStrFunMaxOrder ? -1 : 123 * n + 451;
    }
    case 5: return vuxel_special_words(ctx[5]);
    case 7: {
      std::int64_t k = 0;
      return load_type_kept(7, k) ? k / 2 : -1;
    }
    case 10: {
      if (nint(w[3]) == 1) return 10;
      std::int64_t k = 0;
      return load_type_kept(10, k) ? k / 2 : -1;
    }
    case 8: return ctx[9] == 1 ? 8202220 : 202220;
    case 9:
    case 12: return grid_wave_kept_size(type);
    default: return -1;
  }
}

}  // namespace

void Pro_Wave(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nldcs,
              const std::int32_t* mexloa, std::int32_t* mpmpwl, std::int32_t* mpwalo,
              double* walopr, int numbering, int nel, std::int32_t* mstru, const double* tcoord,
              const std::int32_t* icfile, int lpu, int& ierr) {
  if (nldcs < 1) return;
  auto mpm = v1(mpmpwl);
  auto mp = v1(mpwalo);
  auto wa = v1(walopr);
  for (int i = 1; i <= nldcs + 1; ++i) mpm(i) = 1;
  mp(1) = 1;
  int st = 0;
  const int lti = GTSTRU(mstru, "LTI", lpu, st);
  const int lto = GTSTRU(mstru, "LTO", lpu, st);
  const int lwave1 = GTSTRU(mstru, "LWAVE1", lpu, st);
  const int lwave2 = GTSTRU(mstru, "LWAVE2", lpu, st);
  const int lwave3 = GTSTRU(mstru, "LWAVE3", lpu, st);
  const int nnp = GTSTRU(mstru, "NNP", lpu, st);
  const int nordstrm = GTSTRU(mstru, "nOrdStrm", lpu, st);
  const int i2ndordr = GTSTRU(mstru, "i2ndOrdr", lpu, st);
  const int iviz2wav = GTSTRU(mstru, "iViz2wav", lpu, st);
  const int nwwalo = GTSTRU(mstru, "NWWALO", lpu, st);
  const int nwmpwl = GTSTRU(mstru, "NWMPWL", lpu, st);
  const double z_mud = GTTSTR(mstru, "Z_MUD", lpu, st);
  const double tidal = GTTSTR(mstru, "TidalLev", lpu, st);
  const double z_ovtmom = GTTSTR(mstru, "Z_OVTMOM", lpu, st);
  const double viztime1 = GTTSTR(mstru, "VizTime1", lpu, st);
  const double viztime2 = GTTSTR(mstru, "VizTime2", lpu, st);
  const double zcurdopp = GTTSTR(mstru, "ZCurDopp", lpu, st);
  auto fail = [&]() {
    wave_rec_say(lpu, error_in_line("Pro_Wave"));
    ierr = -1;
  };
  if (st != 0) return fail();
  auto too_few = [&](std::string_view kw, int n) {
    fail();
    say(lpu, star_read_line(kw));
    say(lpu, int_line("   Too few parameters given      : ", n));
  };
  auto too_many = [&](std::string_view kw) {
    fail();
    say(lpu, star_read_line(kw));
    say(lpu, int_line("   Number of points exceeds max of  : ", kWaveRecMaxPairs));
  };
  // Value q of a record that lies beyond what the value can mean: the value,
  // the range and where it was read.
  auto beyond = [&](std::string_view kw, const InputRecord& r, int q, std::string_view range) {
    fail();
    say(lpu, star_read_line(kw));
    say(lpu, Edit("   Illegal value no").i(q, 3).a("            : ").e(r.v(q), 14, 6).str());
    say(lpu, "   " + std::string(range));
    const std::string where = record_place_line(r.pos, q);
    if (!where.empty()) say(lpu, where);
  };
  // A record that would end beyond the space the sizing pass reserved.
  auto no_room = [&](std::string_view kw, std::int64_t last) {
    fail();
    say(lpu, star_read_line(kw));
    say(lpu, int_line("   Record space exceeded, last word : ", last));
    say(lpu, int_line("   Words reserved (NWWALO)          : ", nwwalo));
  };

  std::vector<std::int32_t> ctx(10 + kWaveRecMaxField, 0);
  ctx[0] = lti, ctx[1] = lto, ctx[2] = lwave1, ctx[3] = lwave2, ctx[4] = lwave3;
  ctx[5] = nel, ctx[6] = nnp, ctx[8] = nordstrm, ctx[9] = i2ndordr;

  double surlev = kWaveRecNone, z_botm = 0.0, currdir = 0.0;
  double ampmax = kWaveRecNone, wavpermx = kWaveRecNone;
  int ipirrwiw = 0;

  // Current tables (first records of their keywords).
  WaveRecCurrentTables cur;
  {
    InputRecord r = records_of(keyword_slot("CURRHIST"), ifirst, ilast, rwa).first();
    if (r.pos != 0) {
      if (r.n() < 4) return too_few("CURRHIST", r.n());
      const int p = r.n() / 2;
      if (p > kWaveRecMaxPairs) return too_many("CURRHIST");
      cur.history.assign(r.at(1), r.at(1) + 2 * p);
      cur.history_given = true;
    }
    r = records_of(keyword_slot("CURDIROF"), ifirst, ilast, rwa).first();
    if (r.pos != 0) {
      if (r.n() < 4) return too_few("CURDIROF", r.n());
      const int p = r.n() / 2;
      if (p > kWaveRecMaxPairs) return too_many("CURDIROF");
      for (int k = p; k >= 1; --k) {
        cur.dirof.push_back(r.v(2 * k - 1));
        cur.dirof.push_back(r.v(2 * k) / 57.29578);
      }
    }
    r = records_of(keyword_slot("CURFIELD"), ifirst, ilast, rwa).first();
    if (r.pos != 0) {
      if (r.n() < 4) return too_few("CURFIELD", r.n());
      if (r.n() > kWaveRecMaxField) return too_many("CURFIELD");
      const std::int64_t na = r.iv(2), nb = r.iv(3);
      if (na < 0 || nb < 0 || na * nb + 3 > r.n()) return too_few("CURFIELD", r.n());
      cur.field.assign(r.at(1), r.at(1) + (na * nb + 3));
      for (std::size_t k = 0; k < cur.field.size(); ++k) ctx[10 + k] = nint(cur.field[k]);
    }
  }

  // Ranks of the records of types 7 and 10 in their load case, for the
  // values their sizing kept.
  std::map<std::pair<int, int>, int> ranks;
  auto key_record = [&](int lc, int type) { load_type_record_key(lc, ++ranks[{lc, type}]); };
  // Closes the record that started at k and ends before `next`.
  auto close_record = [&](int i, std::int64_t next) -> bool {
    if (mpm(i + 1) + 1 > nwmpwl) {
      fail();
      say(lpu, int_line("   Number of records exceeds NWMPWL : ", nwmpwl));
      return false;
    }
    mpm(i + 1) += 1;
    mp(mpm(i + 1)) = static_cast<std::int32_t>(next);
    return true;
  };

  for (int i = 1; i <= nldcs; ++i) {
    const int lc = numbering == 0 ? v1(mexloa)(i) : i;
    double ampsum = 0.0;
    for (InputRecord r : records_of(keyword_slot("WAVEDATA"), ifirst, ilast, rwa)) {
      if (r.iv(1) != lc) continue;
      const int c = r.n();
      const int type = r.iv(2);
      if (c < (type == kWaveRecInsVolume ? 7 : 8)) return too_few("WAVEDATA", c);
      if (type != kWaveRecInsVolume) {
        // A phase folds onto one wave, but one of millions of turns is no
        // phase a user means; a level or a depth beyond any sea overflows the
        // wave's kinematics.
        if (!(std::fabs(r.v(6)) <= kWaveRecFarPhase)) {
          return beyond("WAVEDATA", r, 6, "The phase lies within -1.0E+06 to 1.0E+06 degrees");
        }
        for (int q : {7, 8}) {
          if (!(std::fabs(r.v(q)) <= kWaveRecFarLength)) {
            return beyond("WAVEDATA", r, q,
                          q == 7 ? "The still-water level lies within -1.0E+08 to 1.0E+08"
                                 : "The water depth lies within -1.0E+08 to 1.0E+08");
          }
        }
      }
      const std::int64_t k = mp(mpm(i + 1));
      if (k + (c - 1) - 1 > nwwalo) return no_room("WAVEDATA", k + c - 2);
      double* w = &wa(k);
      for (int q = 2; q <= c; ++q) w[q - 2] = r.v(q);
      if (type == kWaveRecInsVolume) {
        // Its entries and the run-time words behind them must fit its words.
        if (nint(w[2]) > kWaveRecInsVolumeEntries || nint(w[2]) < 0 ||
            c - 1 > kWaveRecInsVolumeWords) {
          fail();
          say(lpu, star_read_line("WAVEDATA"));
          say(lpu, int_line("   Number of points exceeds max of  : ", kWaveRecInsVolumeEntries));
          return;
        }
        if (k + kWaveRecInsVolumeWords - 1 > nwwalo) {
          return no_room("WAVEDATA", k + kWaveRecInsVolumeWords - 1);
        }
        if (!close_record(i, k + kWaveRecInsVolumeWords)) return;
        continue;
      }
      auto it = v1(w);
      // Absent items up to the count of the amplitude curve are 0.
      if (k + 8 - 1 > nwwalo) return no_room("WAVEDATA", k + 7);
      for (int q = c; q <= 8; ++q) it(q) = 0.0;
      if (const std::string why = regular_wave_out_of_range(type, it(2), it(3), it(7));
          !why.empty()) {
        fail();
        say(lpu, star_read_line("WAVEDATA"));
        say(lpu, int_line("   of load case                     : ", lc));
        say(lpu, why);
        return;
      }
      it(5) /= 57.29578;
      it(2) *= 0.5;
      it(6) += tidal;
      it(7) += tidal;
      surlev = it(6);
      z_botm = it(6) - it(7);
      const int n = nint(it(8));
      if (n < 0 || c < 2 * n + 8) return too_few("WAVEDATA", c);
      ampsum += type == 8 ? 2.2 * it(2) : it(2);
      ampmax = std::max(ampmax, ampsum);
      wavpermx = std::max(wavpermx, it(3));
      if (type == 7 || type == 9 || type == 10 || type == 12) key_record(lc, type);
      const int j = LOASPW(w);
      const std::int64_t expect = wave_rec_expected_words(w, ctx.data());
      if (expect >= 0 && k + j + expect - 1 > nwwalo) {
        return no_room("WAVEDATA", k + j + expect - 1);
      }
      int lst = 0;
      LOAINI(w, ctx.data(), icfile, lpu, lst);
      if (lst != 0) {
        fail();
        say(lpu, star_read_line("WAVEDATA"));
        say(lpu, int_line("   of load case                     : ", lc));
        if (const std::string where = record_place_line(r.pos, 0); !where.empty()) say(lpu, where);
        return;
      }
      if (type == 7) ipirrwiw = j;
      const std::int64_t next = k + j + nint(it(j));
      if (next - 1 > nwwalo) return no_room("WAVEDATA", next - 1);
      if (!close_record(i, next)) return;
      if (type == 9 || type == 12) {
        int gst = 0;
        ampmax = GWF_Gt_Max_Elev(w, lpu, gst);
        if (gst != 0) return fail();
        wave_rec_say(lto, Edit(" ElevMax = ").f(ampmax, 10, 3).str());
      }
    }
    for (InputRecord r : records_of(keyword_slot("CURRENT"), ifirst, ilast, rwa)) {
      if (r.iv(1) != lc) continue;
      const int c = r.n();
      if (c < 5) return too_few("CURRENT", c);
      int s = 0;
      for (int q = 6; q <= c && s == 0; ++q) {
        if (r.iv(q) == 99999) s = q;
      }
      if (s != 0 && cur.history_given) {
        fail();
        say(lpu, quote_read_line("CURRENT "));
        say(lpu, "   Current History Doubly Defined !");
        return;
      }
      const int last = s != 0 ? s - 1 : c;
      const int np = std::max(0, (last - 5) / 2);
      if (np > kWaveRecMaxPairs) return too_many("CURRENT");
      std::vector<double> hist;
      if (s != 0) {
        hist.assign(r.at(s + 1), r.at(s + 1) + 2 * ((c - s) / 2));
      } else {
        hist = cur.history;
      }
      const std::int64_t k = mp(mpm(i + 1));
      const std::int64_t words = 8 + 2 * np + 1 + static_cast<std::int64_t>(hist.size()) + 1 +
                                 static_cast<std::int64_t>(cur.field.size()) + 1 +
                                 static_cast<std::int64_t>(cur.dirof.size());
      if (k + words - 1 > nwwalo) return no_room("CURRENT", k + words - 1);
      auto it = v1(&wa(k));
      it(1) = 1001.0;
      it(2) = r.v(2);
      it(3) = 0.0;
      it(4) = r.v(3);
      it(5) = 0.0;
      it(6) = r.v(4) + tidal;
      it(7) = r.v(5) + tidal;
      it(8) = np;
      surlev = it(6);
      z_botm = r.v(4) - r.v(5);
      currdir = r.v(3);
      for (int p = 1; p <= np; ++p) {
        it(8 + 2 * p - 1) = r.v(6 + 2 * (np - p));
        it(8 + 2 * p) = r.v(7 + 2 * (np - p));
      }
      const double seabed = -(r.v(5) + tidal);
      if (np >= 1 && it(9) < seabed) {
        for (int unit : {lto, lpu}) {
          wave_rec_say(unit, "   Warning during read of \"CURRENT \" input ");
          wave_rec_say(unit, "   Depth profile goes below seabed.");
          wave_rec_say(unit, Edit("   Seabed  Z-coord (hydro coord) : ").f(seabed, 12, 5).str());
          wave_rec_say(unit, Edit("   Deepest Z-coord in profile    : ").f(it(9), 12, 5).str());
        }
      }
      int p = 2 * np + 9;
      it(p) = static_cast<double>(hist.size() / 2);
      for (double x : hist) it(++p) = x;
      it(++p) = static_cast<double>(cur.field.size());
      for (double x : cur.field) it(++p) = x;
      it(++p) = static_cast<double>(cur.dirof.size() / 2);
      for (double x : cur.dirof) it(++p) = x;
      if (!close_record(i, k + p)) return;
    }
    for (InputRecord r : records_of(keyword_slot("FLUIDINT"), ifirst, ilast, rwa)) {
      if (r.iv(1) != lc) continue;
      if (r.n() < 5) return too_few("FLUIDINT", r.n());
      const std::int64_t k = mp(mpm(i + 1));
      if (k + 9 - 1 > nwwalo) return no_room("FLUIDINT", k + 8);
      double* w = &wa(k);
      auto it = v1(w);
      it(1) = 10.0;
      it(2) = nel;
      it(3) = nnp;
      for (int q = 2; q <= 5; ++q) it(q + 2) = r.v(q);
      it(8) = 0.0;
      it(9) = 0.0;
      key_record(lc, 10);
      const std::int64_t expect = wave_rec_expected_words(w, ctx.data());
      if (expect >= 0 && k + 9 + expect - 1 > nwwalo) {
        return no_room("FLUIDINT", k + 9 + expect - 1);
      }
      int lst = 0;
      LOAINI(w, ctx.data(), icfile, lpu, lst);
      if (lst != 0) return fail();
      const int j = LOASPW(w);
      const std::int64_t next = k + j + nint(it(j));
      if (next - 1 > nwwalo) return no_room("FLUIDINT", next - 1);
      if (!close_record(i, next)) return;
    }
    for (int q = i + 2; q <= nldcs + 1; ++q) mpm(q) = mpm(i + 1);
  }

  // Summary values.
  const double crest = 2.0 * ampmax;
  const double h = crest > 0.1 ? crest : std::min((surlev - z_botm) / 5.0, 30.0);
  PTSTRU(mstru, "IpIrrwIW", ipirrwiw, lpu, st);
  PTTSTR(mstru, "SurLev", surlev, lpu, st);
  PTTSTR(mstru, "Z_botm", z_botm, lpu, st);
  PTTSTR(mstru, "CurrDir", currdir, lpu, st);
  PTTSTR(mstru, "AmpMax", ampmax, lpu, st);
  PTTSTR(mstru, "ZCurDopp", zcurdopp < 0.0 ? surlev + zcurdopp : surlev, lpu, st);
  PTTSTR(mstru, "CrestMax", crest, lpu, st);
  PTTSTR(mstru, "WavPerMx", wavpermx, lpu, st);
  PTTSTR(mstru, "CooKinLo", z_botm, lpu, st);
  PTTSTR(mstru, "CooKinHi", surlev + h, lpu, st);
  if (z_ovtmom < -1.0e19) {
    double z = 0.0;
    if (z_mud > -1.0e6) {
      z = z_mud;
    } else if (surlev > -1.0e6) {
      z = z_botm;
    } else {
      auto cc = m1(tcoord, 3);
      for (int q = 1; q <= nnp; ++q) z = q == 1 ? cc(3, q) : std::min(z, cc(3, q));
    }
    PTTSTR(mstru, "Z_OVTMOM", z, lpu, st);
  }
  if (st != 0) return fail();
  int cst = 0;
  Pro_Wave_Chk(mpmpwl, mpwalo, walopr, nldcs, lpu, cst);
  if (cst != 0) return fail();
  if (i2ndordr == 1 && mp(mpm(nldcs + 1)) > 1) {
    double val = iviz2wav;
    int pst = 0;
    Pro_Wave8Par(walopr, "IVIZ2WAV", "STORE", val, lpu, pst);
    val = viztime1;
    Pro_Wave8Par(walopr, "VIZTIME1", "STORE", val, lpu, pst);
    val = viztime2;
    Pro_Wave8Par(walopr, "VIZTIME2", "STORE", val, lpu, pst);
    if (pst != 0) return fail();
  }
}

void Pro_Wave_Chk(const std::int32_t* mpmpwl, const std::int32_t* mpwalo, const double* walopr,
                  int nldcs, int lpu, int& ierr) {
  auto mpm = v1(mpmpwl);
  auto mp = v1(mpwalo);
  auto wa = v1(walopr);
  auto head = [&]() {
    wave_rec_say(lpu, error_in_line("Pro_Wave_Chk"));
    wave_rec_say(lpu, "   Error during read of \"WaveData\" input ");
    ierr = -1;
  };
  auto closing = [&](int i) {
    wave_rec_say(lpu, "   Use same definition for all WaveData and Current");
    wave_rec_say(lpu, "   within same load case number. ");
    wave_rec_say(lpu, Edit("   Occurs for Load Case :").i(i, 6).str());
  };
  for (int i = 1; i <= nldcs; ++i) {
    const int first = mpm(i), end = mpm(i + 1);
    if (end - first < 2) continue;
    const double* r0 = &wa(mp(first));
    if (nint(r0[0]) == kWaveRecInsVolume) {
      head();
      wave_rec_say(lpu, "   InsVolume cannot be the first defined type");
      wave_rec_say(lpu, Edit("   Occurs for Load Case :").i(i, 6).str());
      return;
    }
    for (int q = first + 1; q < end; ++q) {
      const double* r = &wa(mp(q));
      if (nint(r[0]) == kWaveRecInsVolume) continue;
      if (LRELEQ(r[5], r0[5], 0.001) == 0) {
        head();
        wave_rec_say(lpu, "   Inconsistent definition of Surface Level");
        wave_rec_say(lpu, Edit("   First definition of SurfLevel : ").f(r0[5], 12, 3).str());
        wave_rec_say(lpu, Edit("   The next definition           : ").f(r[5], 12, 3).str());
        closing(i);
        return;
      }
      if (LRELEQ(r[6], r0[6], 0.001) == 0) {
        head();
        wave_rec_say(lpu, "   Inconsistent definition of Water Depth");
        wave_rec_say(lpu, Edit("   First definition of Depth     : ").f(r0[6], 12, 3).str());
        wave_rec_say(lpu, Edit("   The next definition           : ").f(r[6], 12, 3).str());
        closing(i);
        return;
      }
    }
  }
}

int WaveRec_Pos(const double* record, int k) {
  if (nint(record[0]) != 1001) return 0;
  auto r = v1(record);
  const int p1 = 8;
  const int p2 = 2 * nint(r(p1)) + 9;
  const int p3 = p2 + 2 * nint(r(p2)) + 1;
  const int p4 = p3 + nint(r(p3)) + 1;
  switch (k) {
    case 1: return p1;
    case 2: return p2;
    case 3: return p3;
    case 4: return p4;
    default: return 0;
  }
}

void Load09d(const double* record, int& nstep, int& nx, int& ny, int& nz, int lpu, int& ierr) {
  const int type = nint(record[0]);
  if (type != 9) {
    wave_rec_say(lpu, error_in_line("Load09d"));
    wave_rec_say(lpu, Edit("Illegal Load Type      : ").i(type, 10).str());
    ierr -= 1;
    return;
  }
  auto r = v1(record);
  const int j = LOASPW(record);
  nstep = nint(r(j + 42));
  nx = nint(r(j + 43));
  ny = nint(r(j + 44));
  nz = nint(r(j + 45));
}

double GWF_Gt_Max_Elev(const double* record, int lpu, int& ierr) {
  const int type = nint(record[0]);
  auto r = v1(record);
  const int j = LOASPW(record);
  if (type == 9) {
    int ns = 0, nx = 0, ny = 0, nz = 0;
    Load09d(record, ns, nx, ny, nz, lpu, ierr);
    double top = 0.0;
    if (nint(r(j + 71)) == 1) {
      const std::int64_t count = std::int64_t{ns} * nx * ny;
      for (std::int64_t q = 0; q < count; ++q) top = std::max(top, r(j + 91 + q));
    }
    return top;
  }
  if (type == 12) return r(j + 49);
  wave_rec_say(lpu, error_in_line("GWF_Gt_Max_Elev"));
  wave_rec_say(lpu, Edit("Illegal Load Type      : ").i(type, 10).str());
  ierr -= 1;
  return 0.0;
}

void Spect_Layout(const double* record, int& n, int& stride, int& c, int& kblock, int& dminus,
                  int& dplus, int& header, int, int&) {
  auto r = v1(record);
  const int j = LOASPW(record);
  n = nint(r(j + 1));
  c = j + 10;
  const double marker = r(c + 4 * n);
  stride = (marker > -10000.0 && marker < 0.0 && nint(marker) == -9877) ? nint(r(c + 4 * n + 1)) : 0;
  kblock = nint(r(c + 4 * n + 2)) + c;
  dminus = nint(r(c + 4 * n + 3)) + c;
  dplus = nint(r(c + 4 * n + 4)) + c;
  header = nint(r(c + 4 * n + 5)) + c;
}

int Spect_HdLen(const double* s) {
  auto h = v1(s);
  return nint(h(2)) == 4 ? 2 * nint(h(6)) + 8 : 7;
}

int Spect_NPar(const double* s) {
  auto h = v1(s);
  const int len = Spect_HdLen(s);
  const int grid = nint(h(5));
  if (grid == 4) return nint(h(len)) + 3;
  if (grid == 5) return 3 * nint(h(len)) + 1;
  return 0;
}

void Pro_Wave8Par(double* record, std::string_view name, std::string_view action, double& value,
                  int lpu, int& ierr) {
  if (nint(record[0]) != 8) return;
  std::string up(name.substr(0, std::min<std::size_t>(name.size(), 8)));
  for (char& ch : up) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  up.resize(8, ' ');
  static constexpr std::string_view kNames[] = {"IPDMINUS", "IPDPLUS", "IPSPECDA", "IVIZ2WAV",
                                                "VIZTIME1", "VIZTIME2", "IYVORWAV"};
  int slot = 0;
  for (int q = 0; q < 7 && slot == 0; ++q) {
    const std::string_view want = kNames[q];
    if (up.compare(0, want.size(), want) == 0) slot = q + 1;
  }
  const bool fetch = action.substr(0, 5) == "FETCH";
  const bool store = action.substr(0, 5) == "STORE";
  if (slot == 0 || (!fetch && !store)) {
    wave_rec_say(lpu, error_in_line("Pro_Wave8Par"));
    ierr = -1;
    return;
  }
  auto r = v1(record);
  const int j = LOASPW(record);
  const int n = nint(r(j + 1));
  const int c = j + 10;
  double& word = r(c + 4 * n + 2 + slot);
  if (fetch) {
    value = word;
  } else {
    word = value;
  }
}

}  // namespace zanto
