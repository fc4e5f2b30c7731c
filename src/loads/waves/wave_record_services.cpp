// The wave table of a load case (one line per wave record, the crest and
// trough of a regular wave against its height, the data, components and
// spectrum of a spectral sea), the searches for crests, troughs and wave
// cycles in time that place a sea for the analysis, and the shift of a
// spectral sea in time.
#include "loads/waves/wave_record_services.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_reporter.h"
#include "base/views.h"
#include "loads/waves/sea_surface_motion.h"
#include "loads/waves/wave_records.h"
#include "loads/waves/wave_spectra.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Degrees per radian, agreeing with 180/pi to about eight digits; it serves the printed angle
// columns and the average phase, not the kinematics.
constexpr double kWaveTableDegree = 57.29577866666166;
// Shared limit: the slot array of search_extreme, the index array of rank_wave_cycles and the test
// in search_rank_ok all use it, so the three change together.
constexpr int kCrestSlots = 100;
// Most samples GtMxCyc stores for one search. The test comes before the push, so a series of
// exactly this length still passes.
constexpr int kMaxCycleSamples = 1000000;
// Most grid parameter words PriWDa_2 copies out of a spectrum header. The loops over peaks and
// intervals are bounded by it as well, since their counts come from the data.
constexpr int kMaxGridWords = 200;

// A unit number of 0 or less mutes the listing; lines sent to the terminal do not pass through
// here.
void wave_table_line(int lpu, std::string_view text) {
  if (lpu > 0) unit_write_line(lpu, text);
}

void wave_table_blank(int lpu, int n = 1) {
  for (int i = 0; i < n; ++i) wave_table_line(lpu, "");
}

void wave_table_terminal(std::string_view text) { unit_write_line(kUnitTerminalOut, text); }

// Six-character name of a listed wave record, empty for records that the
// table leaves out.
std::string_view wave_table_name(double code) {
  switch (nint(code)) {
    case 1: {
      // The first decimal of the code selects the variant: 1.0 gives 0 and "Airy_X", 1.1 gives 1
      // and "Airy_S", 1.2 gives 2 and the plain name. Rounding after the multiplication absorbs
      // the inexact binary form of such codes.
      const int variant = nint(10.0 * (code - nint(code)));
      if (variant == 0) return "Airy_X";
      if (variant == 1) return "Airy_S";
      return "Airy  ";
    }
    case 2:
      return "Stoke5";
    case 3:
      return "User  ";
    case 4:
      return "Stream";
    case 8:
      return "Spect ";
    default:
      return "";
  }
}

std::string spectrum_name(int kind) {
  static constexpr std::string_view kNames[] = {"PM", "Jonswap", "DNMI", "User Defined",
                                                "Read-In Components"};
  // A kind outside 1 to 5 goes through the same padding with an empty name, so the table index
  // stays in range.
  return pad_to(kind >= 1 && kind <= 5 ? kNames[kind - 1] : "", 22);
}

std::string grid_type_name(int type) {
  static constexpr std::string_view kNames[] = {
      "Equal dOmega",         "Geom Series from Tp",    "Equal Area under S(w)",
      "Higher dens at peaks", "User defined intervals", "Equal Area with Tn"};
  return pad_to(type >= 1 && type <= 6 ? kNames[type - 1] : "", 22);
}

// One sample of a time search: the elevation of the record at the point
// (px - t vx, py - t vy, pz), printed when asked.
double search_sample(double t, const double* record, const double* vel, const double* point,
                     int dump, int lpu) {
  // A null velocity stands for a point at rest; GtMinElev relies on this.
  const double vx = vel != nullptr ? vel[0] : 0.0;
  const double vy = vel != nullptr ? vel[1] : 0.0;
  // The point moves against the velocity: with px = 10, vx = 2 and t = 3 the elevation is taken at
  // x = 4.
  const double q[4] = {point[0] - t * vx, point[1] - t * vy, point[2], 9.81};
  int ignored = 0;
  const double eta = SEALEV(t, record, q, lpu, ignored);
  if (dump == 1) wave_table_line(lpu, Edit().x(17).f(t, 11, 3).f(eta, 11, 3).str());
  return eta;
}

// A step that does not advance would never end the search.
bool search_step_ok(double dt, std::string_view routine, int lpu, int& ierr) {
  // Written as a test for a positive step so that a NaN is refused too; a step of 0 or a negative
  // one would keep t below t1 for good.
  if (dt > 0.0) return true;
  write_error_in(lpu, routine);
  wave_table_line(lpu, Edit("   Time step of the search must be positive: ").e(dt, 12, 3).str());
  ierr -= 1;
  return false;
}

// Runs before the search because rank n is read from slots[n - 1]. Only the upper bound is tested
// here.
bool search_rank_ok(int n, std::string_view routine, int lpu, int& ierr) {
  if (n <= kCrestSlots) return true;
  write_error_in(lpu, routine);
  wave_table_line(lpu, Edit("   Rank above the ").i(kCrestSlots, 3).a(" kept   : ").i(n, 10).str());
  ierr -= 1;
  return false;
}

// The n-th extreme of a search, crests (sign +1) or troughs (sign -1):
// a list of 100 slots ordered from the most extreme; one slot per wave
// period survives. A rank beyond the extremes found is refused: the slots
// behind them hold nothing of this search.
double search_extreme(double t0, double t1, double dt, const double* record, int dump,
                      const double* vel, const double* point, int n, int sign,
                      std::string_view routine, int lpu, int& ierr) {
  struct Slot {
    double time = 0.0, eta = 0.0;
  };
  Slot slots[kCrestSlots];
  // Starts at -1 for crests and +1 for troughs, so calm water at elevation 0 already replaces it.
  // Multiplying both sides by sign lets one comparison serve both searches.
  double best = -sign * 1.0;
  double result = 0.0;
  double t = t0;
  // The first sample is taken even when t1 is not after t0; otherwise t1 itself is left out. From
  // 0 to 1 in steps of 0.25 the samples lie at 0, 0.25, 0.5 and 0.75.
  do {
    const double eta = search_sample(t, record, vel, point, dump, lpu);
    if (n == 1) {
      // The strict comparison keeps the earliest of equal extremes.
      if (sign * eta > sign * best) best = eta, result = t;
    } else {
      for (Slot& s : slots) {
        if (sign * s.eta < sign * eta) {
          s = Slot{t, eta};
          break;
        }
      }
    }
    t += dt;
  } while (t < t1);
  // Rank 1 needs just the running best, so the slots are neither filled nor thinned for it.
  if (n <= 1) return result;
  // One slot per wave: a later slot within one period of a kept one is the
  // lower of the two and goes. Dropped slots (time -1) hold no crest and are
  // not compared with.
  const double period = record[2];
  for (int i = 0; i < kCrestSlots - 1; ++i) {
    if (slots[i].time < 0.0) continue;
    for (int j = i + 1; j < kCrestSlots; ++j) {
      if (slots[j].time >= 0.0 && std::abs(slots[j].time - slots[i].time) < period) {
        slots[j] = Slot{-1.0, 0.0};
      }
    }
  }
  int kept = 0;
  // Packs the surviving slots to the front in their order. The write position never passes the
  // read position, so no slot is overwritten before it has been looked at.
  for (int i = 0; i < kCrestSlots; ++i) {
    if (slots[i].time >= 0.0) slots[kept++] = slots[i];
  }
  if (n > kept) {
    write_error_in(lpu, routine);
    wave_table_line(lpu, Edit("   Rank asked for                  : ").i(n, 10).str());
    wave_table_line(lpu, Edit("   Extremes found in the window    : ").i(kept, 10).str());
    ierr -= 1;
    // 0 is also a valid time, so the caller has to look at ierr to tell a refusal from a result.
    return 0.0;
  }
  return slots[n - 1].time;
}

}  // namespace

// Samples the surface rather than using a formula, so one routine serves the Airy, Stokes, user
// and stream-function waves. Crest and trough start at 0, hence crest is never negative and trough
// never positive.
void PriWav01(const double* record, double& height, double& crest, double& trough,
              double& skewness, int lpu, int& ierr) {
  height = 2.0 * record[1];
  crest = 0.0, trough = 0.0;
  // A thousand samples per period: for a period of 10 s the step is 0.01 s and the 5000 samples
  // end at 49.99 s.
  const double dt = record[2] / 1000.0;
  const double origin[4] = {0.0, 0.0, 0.0, 9.81};
  int st = 0;
  for (int i = 0; i < 5000; ++i) {
    const double eta = SEALEV(i * dt, record, origin, lpu, st);
    if (eta > crest) crest = eta;
    if (eta < trough) trough = eta;
  }
  if (st != 0) {
    write_error_in(lpu, "PriWav01");
    ierr -= 1;
    return;
  }
  // Guards the two divisions by height that follow. Crest and trough keep their sampled values.
  if (height < 1.0e-6) {
    skewness = 0.0;
    return;
  }
  // Ratio of the sampled crest-to-trough span to the nominal height. Within about 1 % it is taken
  // as sampling error and scaled out: height 10, crest 6.03 and trough -4.02 give 1.005, so the
  // crest becomes 6.00, the trough -4.00 and the skewness 0.6. Outside that band the sampled
  // values stay as they are, and the terminal gets a message when record[7] rounds to 0.
  const double d = (crest - trough) / height;
  if (d >= sp(0.99) && d <= sp(1.01)) {
    crest /= d, trough /= d;
  } else if (nint(record[7]) == 0) {
    wave_table_terminal(" Wave Elevation vs height error ");
  }
  skewness = crest / height;
}

double wave_table_density(int kind, double omega, double hs, double tspec, double gamma, int npts,
                          const double* table, int, int& ierr) {
  switch (kind) {
    case 1: return Spect_PM(omega, hs, tspec);
    case 2:
      return gamma > sp(0.01) ? Spect_Jonswap(omega, hs, tspec, gamma)
                              : Spect_JonswapG(omega, hs, tspec);
    case 4: return Spect_User(omega, npts, table);
    // Kinds 3 and 5 have no density here. LOA_1017 returns before its rows for both, so its table
    // does not end in this branch.
    default: ierr -= 1; return 0.0;
  }
}

void LOA_1017(const double* s, double hs, double tspec, int lpu, int& ierr) {
  // A 1-based view of the header: word 1 the number of rows, 2 the kind, 3 and 4 the lowest and
  // highest period, 6 the peakedness (kind 2) or the number of user points (kind 4), 7 onward the
  // user table.
  auto h = v1(s);
  const int n = nint(h(1));
  const int kind = nint(h(2));
  const double tlow = h(3), tup = h(4);
  wave_table_terminal(Edit(" Spec Typ     ").i(kind, 3).str());
  // Other kinds, such as read-in components (5), leave the listing without a spectrum table, and
  // this is no error.
  if (kind < 1 || kind > 4) return;
  const double gamma = kind == 2 ? h(6) : 0.0;
  const int npts = kind == 4 ? nint(h(6)) : 0;
  wave_table_blank(lpu, 2);
  wave_table_line(lpu, "     ------------   Print of Wave Specter, S(w)   --------------");
  wave_table_blank(lpu);
  wave_table_line(lpu, Edit().x(10).a("  Specter Type                  : ").a(spectrum_name(kind)).str());
  wave_table_blank(lpu);
  wave_table_line(lpu, Edit().x(10).a("  Frq [rad/s]      S(w)       Period [s] ").str());
  // Kind 3 gets the headings but no rows.
  if (kind == 3) return;
  // A table of one frequency has no spacing: its one row is the upper period.
  const double dT = n > 1 ? (tup - tlow) / (n - 1) : 0.0;
  // Rows run from the longest period to the shortest, so the frequency rises down the table. With
  // periods 4 to 20 and five rows dT is 4, and T takes 20, 16, 12, 8 and 4.
  for (int k = 1; k <= n; ++k) {
    const double T = tup - (k - 1) * dT;
    const double omega = 6.28319 / T;
    // A fresh status for each row: the first failing density ends the table and lowers ierr by 1,
    // whatever the callee did to its own status.
    int st = 0;
    const double density = wave_table_density(kind, omega, hs, tspec, gamma, npts, &h(7), lpu, st);
    if (st != 0) {
      ierr -= 1;
      return;
    }
    wave_table_line(lpu, Edit().x(10).f(omega, 12, 3).f(density, 12, 3).f(T, 12, 3).str());
  }
}

void PriWDa_2(int n, const std::int32_t* positions, const double* walopr, int lc, int header,
              int lpu, int& ierr) {
  // The one way out on failure. Callees work on a local status, so ierr drops by 1 once; the lines
  // already written stay and the remaining records are not listed.
  const auto fail = [&] {
    write_error_in(lpu, "PriWDa_2");
    ierr -= 1;
  };
  if (header == 1) {
    wave_table_blank(lpu, 3);
    wave_table_line(lpu, "     --------------  W A V E  &  C U R R E N T      ------------");
    wave_table_blank(lpu);
    wave_table_line(lpu, Edit().x(10).a("  Load   Wave     Wave   Wave   Wave  Phase  Surf    Depth").str());
    wave_table_line(lpu, Edit().x(10).a("  Case   Type    Height Period  Dir          Level        ").str());
  }
  for (int k = 0; k < n; ++k) {
    // Positions count words from 1, hence the -1; position 1 is the first word of walopr.
    const double* record = walopr + (positions[k] - 1);
    auto r = v1(record);
    const std::string_view name = wave_table_name(r(1));
    if (name.empty()) continue;
    const int kind = nint(r(1));
    // The record holds the amplitude, so the height column prints twice word 2. Direction is
    // rounded as stored, while the phase is first turned from radians into degrees.
    wave_table_line(lpu, Edit()
                             .x(10)
                             .i(lc, 5)
                             .x(3)
                             .a(name)
                             .x(2)
                             .f(2.0 * r(2), 6, 1)
                             .f(r(3), 6, 1)
                             .i(nint(r(4)), 7)
                             .i(nint(r(5) * kWaveTableDegree), 7)
                             .f(r(6), 8, 2)
                             .f(r(7), 8, 2)
                             .str());
    if (kind != 8) {
      double height = 0.0, crest = 0.0, trough = 0.0, skewness = 0.0;
      int st = 0;
      PriWav01(record, height, crest, trough, skewness, lpu, st);
      if (st != 0) return fail();
      wave_table_blank(lpu);
      wave_table_line(lpu, Edit().x(10).a("  Wave Crest    : ").f(crest, 12, 2).str());
      wave_table_line(lpu, Edit().x(10).a("  Wave Trough   : ").f(trough, 12, 2).str());
      wave_table_line(lpu, Edit().x(10).a("  Wave Skewness : ").f(skewness, 12, 2).str());
      continue;
    }
    // The spectral words are addressed relative to j, which LOASPW returns: count, spectrum kind,
    // lowest and highest period and grid type follow at j + 1 to j + 5.
    const int j = LOASPW(record);
    const int nc = nint(r(j + 1));
    const int spectrum = nint(r(j + 2));
    const double tlow = r(j + 3), tup = r(j + 4);
    const int grid = nint(r(j + 5));
    const auto row = [&](std::string_view label) { return Edit().x(10).a(label); };
    wave_table_blank(lpu, 3);
    wave_table_line(lpu, "     --------------     Irregular Wave  Data     ---------------");
    wave_table_blank(lpu);
    wave_table_line(lpu, row("  Specter Type                  : ").a(spectrum_name(spectrum)).str());
    // The same record word 3 carries a different period for each kind, hence the two labels.
    if (spectrum == 1 || spectrum == 2) {
      wave_table_blank(lpu, 2);
      wave_table_line(lpu, row(spectrum == 1 ? "  Zero Cross Period, Tz         : "
                                             : "  Peak Period of Spectre, Tp    : ")
                               .f(r(3), 8, 1)
                               .str());
    }
    wave_table_line(lpu, row("  Number of frequencies         : ").i(nc, 8).str());
    if (spectrum != 5) {
      wave_table_line(lpu, row("  Lowest Period                 : ").f(tlow, 8, 1).str());
      wave_table_line(lpu, row("  Upper  Period                 : ").f(tup, 8, 1).str());
      wave_table_line(lpu, row("  Grid Type                     : ").a(grid_type_name(grid)).str());
    }
    int nn = 0, stride = 0, c = 0, kblock = 0, dminus = 0, dplus = 0, full = 0;
    int st = 0;
    // Of the values returned, this routine uses c, the 1-based word of the first component, and
    // full, the 1-based word where the full header begins.
    Spect_Layout(record, nn, stride, c, kblock, dminus, dplus, full, lpu, st);
    const double* s = record + (full - 1);
    if (grid == 1) {
      // The sea of equally spaced frequencies repeats after this time.
      const double repeat = (nc - 1) * tlow * tup / (tup - tlow);
      wave_table_line(lpu, row("  Max SimLen before repeating   : ").f(repeat, 8, 1).str());
    }
    if (grid == 4 || grid == 5) {
      const int npar = Spect_NPar(s);
      // Must come before the copy, which writes npar words into the fixed buffer.
      if (npar > kMaxGridWords) return fail();
      // One word more than the limit, because g is indexed from 1 to match the parameter
      // numbering. Words beyond npar read as 0.
      std::vector<double> g(static_cast<std::size_t>(kMaxGridWords) + 1, 0.0);
      const int h0 = Spect_HdLen(s);
      for (int i = 1; i <= npar; ++i) g[i] = s[h0 + i - 2];
      if (grid == 4) {
        // Words for grid type 4: number of peaks, density factor, power, then the peak periods
        // from g[4] on.
        const int p = nint(g[1]);
        wave_table_line(lpu, row("  Number of Peaks               : ").i(p, 8).str());
        wave_table_line(lpu, row("  Density Factor around peaks   : ").f(nint(g[2]), 8, 1).str());
        wave_table_line(lpu, row("  Power in factor (T**Power)    : ").f(nint(g[3]), 8, 1).str());
        Edit peaks = row("  Peak Periods for high density : ");
        for (int i = 1; i <= p && i + 3 <= kMaxGridWords; ++i) peaks.f(g[i + 3], 8, 1);
        wave_table_line(lpu, peaks.str());
      } else {
        // Words for grid type 5: number of intervals, then a triple for each one from g[2] on,
        // made of its two periods and its weight. The bound on 3 * i + 4 admits at most 66
        // intervals.
        const int q = nint(g[1]);
        wave_table_line(lpu, row("  Number of Intervals           : ").i(q, 8).str());
        wave_table_blank(lpu);
        wave_table_line(lpu, Edit().x(21).a("    T1        T2    RelativeComps    nComp   ").str());
        double total = 0.0;
        // Weights are relative, so they are summed first. Weights 1 and 3 with 40 components print
        // as 25 % and 75 %, with 10 and 30 components. Each count is rounded by itself, so the
        // column need not add up to nc exactly.
        for (int i = 0; i < q && 3 * i + 4 <= kMaxGridWords; ++i) total += g[3 * i + 4];
        for (int i = 0; i < q && 3 * i + 4 <= kMaxGridWords; ++i) {
          // Intervals with no share at all have none of the components.
          const double share = total > 0.0 ? g[3 * i + 4] / total : 0.0;
          wave_table_line(lpu, Edit()
                                   .x(18)
                                   .f(g[3 * i + 2], 10, 1)
                                   .f(g[3 * i + 3], 10, 1)
                                   .f(100.0 * share, 10, 1)
                                   .a(" %     ")
                                   .i(nint(nc * share), 6)
                                   .str());
        }
      }
    }
    // Printed when the gamma of the header is the one in use; wave_table_density applies the same
    // threshold before it turns to the derived form.
    if (spectrum == 2 && r(j + 6) > sp(0.01)) {
      wave_table_line(lpu, row("  Gamma Paramter                : ").f(r(j + 6), 8, 1).str());
    }
    if (spectrum == 4) {
      wave_table_line(lpu, row("  Number of Points in User Spect: ").i(nint(r(j + 6)), 8).str());
    }
    wave_table_blank(lpu, 2);
    wave_table_line(lpu, "     ------------   W a v e  C o m p o n e n t s  --------------");
    wave_table_blank(lpu);
    wave_table_line(lpu, row("  Comp     Amplitude   Period   Dir   Phase       ").str());
    double sum_a2 = 0.0, sum_asin = 0.0;
    long long sum_phase = 0;
    for (int k2 = 1; k2 <= nc; ++k2) {
      // Four words per component: amplitude, frequency, phase, direction. The final -1 turns the
      // 1-based word into an offset: with c = 50 the third component starts at word 58, offset 57.
      const double* comp = record + (c + 4 * (k2 - 1) - 1);
      const double a = comp[0], omega = comp[1], phase = comp[2], dir = comp[3];
      const int phase_deg = nint(phase * kWaveTableDegree);
      wave_table_line(lpu, Edit()
                               .x(10)
                               .i(k2, 5)
                               .x(5)
                               .f(a, 9, 3)
                               .f(6.2831854 / omega, 9, 3)
                               .i(nint(dir * kWaveTableDegree), 7)
                               .i(phase_deg, 7)
                               .str());
      sum_a2 += a * a;
      sum_asin += a * std::sin(phase);
      // Adds the rounded whole degrees as printed, so the average agrees with the column above it.
      // The later integer division cuts off the fraction: 10, 20 and 25 give 55 / 3 = 18.
      sum_phase += phase_deg;
    }
    wave_table_blank(lpu, 2);
    wave_table_line(lpu, row("  Sum of Amplitudes Square      : ").f(sum_a2, 8, 1).str());
    // Word 2 is half the listed height, so this gives the sum of a sin(phase) as a fraction of it.
    wave_table_line(lpu, row("  Amplitude at Time=0 / H/2     : ").f(sum_asin / r(2), 8, 3).str());
    // A record without components has no average phase: 0 is printed.
    const long long average = nc > 0 ? sum_phase / nc : 0;
    wave_table_line(lpu, row("  Average Phase                 : ").i(average, 8).str());
    // Cleared because Spect_Layout was given the same variable; the test below then speaks for
    // LOA_1017 alone.
    st = 0;
    LOA_1017(s, 2.0 * r(2), r(3), lpu, st);
    if (st != 0) return fail();
  }
}

double GtMxElev(double t0, double t1, double dt, const double* record, int dump,
                const double* vel, const double* point, int n, int lpu, int& ierr) {
  // The second check is skipped when the first fails, so ierr drops by 1 and a single message is
  // written.
  if (!search_step_ok(dt, "GtMxElev", lpu, ierr) || !search_rank_ok(n, "GtMxElev", lpu, ierr)) {
    return 0.0;
  }
  return search_extreme(t0, t1, dt, record, dump, vel, point, n, 1, "GtMxElev", lpu, ierr);
}

double GtMinElev(double t0, double t1, double dt, const double* record, int dump,
                 const double* /*vel*/, const double* point, int n, int lpu, int& ierr) {
  if (!search_step_ok(dt, "GtMinElev", lpu, ierr) || !search_rank_ok(n, "GtMinElev", lpu, ierr)) {
    return 0.0;
  }
  // The null velocity holds the point still, and sign -1 turns the search for the highest crest
  // into one for the lowest trough.
  return search_extreme(t0, t1, dt, record, dump, nullptr, point, n, -1, "GtMinElev", lpu, ierr);
}

// Writes at most n - 2 entries, so x and at with room for n are large enough.
void Cyc_PeakChk(const double* y, int n, double* x, int& m, std::int32_t* at) {
  m = 0;
  // The first and last samples lack a neighbour and are not tested; a series of fewer than three
  // samples gives m = 0.
  for (int i = 2; i <= n - 1; ++i) {
    const double a = y[i - 2], b = y[i - 1], e = y[i];
    // Equality is allowed on the left side only, so a flat top such as 1, 3, 3, 2 is counted once,
    // at its last equal sample (number 3).
    const bool maximum = b >= a && b > e;
    const bool minimum = b <= a && b < e;
    if (!maximum && !minimum) continue;
    x[m] = b;
    at[m] = i;
    ++m;
  }
}

int rank_wave_cycles(const double* x, const std::int32_t* at, int m, const double* times, int n,
                     double& time, double& height) {
  // An odd last extreme has no partner and is dropped. Extremes 2, -1, 3, -2, 1 form two cycles of
  // heights 3 and 5; rank 1 is cycle 2, at the time of the fourth extreme.
  const int ncyc = m / 2;
  // The spare element keeps the arrays from being empty when there is no cycle.
  std::vector<double> h(static_cast<std::size_t>(ncyc) + 1, 0.0);
  std::vector<double> tau(static_cast<std::size_t>(ncyc) + 1, 0.0);
  for (int i = 1; i <= ncyc; ++i) {
    h[i - 1] = std::abs(x[2 * i - 1] - x[2 * i - 2]);
    tau[i - 1] = times[at[2 * i - 1] - 1];
  }
  // Cycle numbers start at 1, so a 0 marks a rank that no cycle fills.
  std::int32_t idx[kCrestSlots] = {};
  SRTIDX(h.data(), idx, ncyc, kCrestSlots, 1);
  // The range of n is tested first, since it guards the access to idx[n - 1].
  if (n < 1 || n > kCrestSlots || idx[n - 1] < 1) return 0;
  time = tau[idx[n - 1] - 1];
  height = h[idx[n - 1] - 1];
  return idx[n - 1];
}

void GtMxCyc(double t0, double t1, double dt, const double* record, int dump, const double* vel,
             double& time, double& height, const double* point, int n, int lpu, int& ierr) {
  // On any failure both results stay 0, since rank_wave_cycles leaves them alone when it finds no
  // cycle.
  time = 0.0;
  if (!search_step_ok(dt, "GtMxCyc", lpu, ierr)) return;
  // The series of one search, kept for the next call.
  static std::vector<double> eta, times, extremes;
  static std::vector<std::int32_t> at;
  // Drops the samples of the previous search while keeping the memory; without it old samples
  // would be counted as part of this series.
  eta.clear(), times.clear();
  double t = t0;
  do {
    if (static_cast<int>(eta.size()) == kMaxCycleSamples) {
      write_error_in(lpu, "GtMxCyc");
      ierr -= 1;
      return;
    }
    eta.push_back(search_sample(t, record, vel, point, dump, lpu));
    times.push_back(t);
    t += dt;
  } while (t < t1);
  const int N = static_cast<int>(eta.size());
  // Sized to the number of samples, an upper bound for the extremes Cyc_PeakChk can write. The
  // first m entries are the ones that count.
  extremes.assign(eta.size(), 0.0);
  at.assign(eta.size(), 0);
  int m = 0;
  Cyc_PeakChk(eta.data(), N, extremes.data(), m, at.data());
  wave_table_terminal("");
  wave_table_terminal("");
  wave_table_terminal(Edit(" Number of steps in Time Series:").i(N, 12).str());
  wave_table_terminal(Edit(" Number of extremes            :").i(m, 12).str());
  // This also covers a rank below 1 or above 100, so search_rank_ok is not called here.
  if (rank_wave_cycles(extremes.data(), at.data(), m, times.data(), n, time, height) == 0) {
    write_error_in(lpu, "GtMxCyc");
    wave_table_line(lpu, Edit("   Wave cycle of rank ").i(n, 10).a(" not found; cycles: ").i(m / 2, 10).str());
    ierr -= 1;
  }
}

// Changes the component phases in place. Shifts add up, and a shift by -dt undoes one by dt to
// within rounding.
void Loai08g(double dt, double* record, int lpu, int& ierr) {
  const int kind = nint(record[0]);
  if (kind != 8) {
    write_error_in(lpu, "Loai08g");
    wave_table_line(lpu, Edit("Illegal Load Type      : ").i(kind, 10).str());
    ierr -= 1;
    return;
  }
  const int j = LOASPW(record);
  // The same word as r(j + 1) in PriWDa_2, here in 0-based indexing; c stays a 1-based word
  // number, which is why the component address below subtracts 1.
  const int n = nint(record[j]);
  const int c = j + 10;
  for (int k = 1; k <= n; ++k) {
    double* comp = record + (c + 4 * (k - 1) - 1);
    // Each component turns by its own frequency: 0.5 rad/s and dt = 4 s take 2 rad off the phase.
    // The result is not brought back into one turn, so phases may become negative or exceed 2 pi.
    comp[2] -= comp[1] * dt;
  }
}

}  // namespace zanto
