// Spectral wave input: the special data of load type 8.
#include "loads/waves/spectral_wave_input.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_reporter.h"
#include "base/message_store.h"
#include "base/views.h"
#include "data/work_array_reports.h"
#include "input/file_prompts.h"
#include "loads/waves/airy_kinematics.h"
#include "loads/waves/directional_spectrum.h"
#include "loads/waves/load_type_common.h"
#include "loads/waves/load_type_sizes.h"
#include "loads/waves/spectral_sea_kinematics.h"
#include "loads/waves/wave_records.h"
#include "loads/waves/wave_spectra.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kMaxComponents = 20000;
constexpr double kDegToRadInput = 0.017453277777777776;

void say_spectral_input(int unit, std::string_view text) {
  if (unit > 0) unit_write_line(unit, text);
}

// The words a type-8 record needs behind its count word for n components
// and a header of hl words (at least ten), with or without the two n x n
// second-order tables.
std::int64_t spectral_words(std::int64_t n, int hl, bool second) {
  const std::int64_t q = second ? n * n : 0;
  return 19 + 10 * n + 2 * q + std::max(hl, 10);
}

// The state of the second phase generator, 0 at program start.
std::int64_t& wcsort_state() {
  static std::int64_t y = 0;
  return y;
}

// Splits a component-file line into numbers (blanks and commas separate).
bool component_values(const std::string& line, double* out, int want) {
  int got = 0;
  std::size_t p = 0;
  while (got < want) {
    p = line.find_first_not_of(" \t,\r", p);
    if (p == std::string::npos) return false;
    const std::size_t e = line.find_first_of(" \t,\r", p);
    const std::string token = line.substr(p, e == std::string::npos ? std::string::npos : e - p);
    char* end = nullptr;
    const double v = std::strtod(token.c_str(), &end);
    if (end == token.c_str() || *end != '\0' || !std::isfinite(v)) return false;
    out[got++] = v;
    p = e;
  }
  return true;
}

}  // namespace

void WCSORT(int seed, int n, std::int32_t* phases) {
  if (n < 1) return;
  std::vector<std::int32_t> raw(static_cast<std::size_t>(n)), keys(raw.size()), idx(raw.size());
  std::int64_t x = seed;
  for (int k = 0; k < n; ++k) {
    std::int64_t u = 343 * x;
    u -= ((u + 1) / 17256) * 17256;
    x = (343 * u + 344) % 17256;
    raw[static_cast<std::size_t>(k)] = static_cast<std::int32_t>((360 * x) / 17256);
  }
  std::int64_t& y = wcsort_state();
  for (int k = 0; k < n; ++k) {
    std::int64_t v = 19423 * y;
    v -= ((v + 1) / 811) * 811;
    y = (19423 * v + 19424) % 811;
    keys[static_cast<std::size_t>(k)] = static_cast<std::int32_t>((1000 * y) / 811);
  }
  SRTIDI(keys.data(), idx.data(), n, n, -1);
  for (int k = 0; k < n; ++k) phases[k] = raw[static_cast<std::size_t>(idx[static_cast<std::size_t>(k)] - 1)];
}

void INP_0203(int n, double* block, int lunit, int lpu, int& ierr) {
  auto c = m1(block, 4);
  for (int k = 1; k <= n; ++k) c(1, k) = c(2, k) = c(3, k) = c(4, k) = 0.0;
  auto fail = [&](std::string_view what, int found) {
    MSGSTO(lpu, -1, "*** ERROR in INP_0203   ***", "Store");
    MSGSTO(lpu, -1, what, "Store");
    MSGSTO(lpu, -1, Edit("Found   /   Max Specified     : ").i(found, 10).i(n, 10).str(), "Store");
    ierr = -1;
  };
  int count = 0;
  std::string line;
  while (unit_read_line(lunit, line, 2048) == 0) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) continue;
    const char ch = line[0];
    if (ch == '#' || ch == '%' || ch == '*' || ch == '\'') continue;
    ++count;
    if (count > n) return fail("Too many Freqs specified      : ", count);
    double v[5] = {};
    if (!component_values(line, v, 5) || !(v[2] > 0.0)) {
      return fail("Illegal component line        : " + trim_right_copy(line), count);
    }
    c(1, count) = v[1];
    c(2, count) = 6.28318 / v[2];
    c(3, count) = v[4] * kDegToRadInput;
    c(4, count) = v[3] * kDegToRadInput;
  }
  if (count < n) fail("Too few Freqs specified      : ", count);
}

void Loai08j(int n, const double* block, double* kblock, int ld, double d, double* tail, int ntail,
             int second, double* cbase, int lpu, int& ierr) {
  const std::int64_t q = second == 1 ? std::int64_t{n} * n : 0;
  auto t = v1(tail);
  const double words[] = {-9877.0, 6.0, 4.0 * n + 10, 10.0 * n + 10, 10.0 * n + 10 + q,
                          10.0 * n + 10 + 2 * q};
  for (int i = 1; i <= ntail; ++i) t(i) = i <= 6 ? words[i - 1] : 0.0;
  auto c = m1(block, 4);
  auto k = m1(kblock, ld);
  for (int i = 1; i <= n; ++i) {
    const double w = c(2, i);
    const double L0 = 61.638 / (w * w);
    const double r = d / L0;
    k(1, i) = r < 0.5 ? WavNum_Apx(w, d) : 6.28319 / L0;
    k(2, i) = r;
    for (int row = 3; row <= ld; ++row) k(row, i) = 0.0;
  }
  if (second != 1 || n < 1) return;
  double* dminus = cbase + (10 * std::int64_t{n} + 10);
  double* dplus = dminus + q;
  int st = 0;
  Wav2nd_Pair(n, block, kblock, ld, d, dminus, dplus, lpu, st);
  // The highest sum frequency kept lies half an interval above the last
  // component (one component: its own frequency).
  const double wn = c(2, n), wn1 = n > 1 ? c(2, n - 1) : c(2, n);
  if (st == 0) Wav2nd_Coef(n, block, kblock, ld, d, dplus, dminus, 1.5 * wn - 0.5 * wn1, lpu, st);
  if (st != 0) {
    MSGSTO(lpu, -1, "*** ERROR IN Loai08j  ***", "Store");
    ierr = -1;
  }
}

// Largest wave height and period taken from a spectral wave record.
constexpr double kLargestSpectralValue = 1.0e30;
// Shortest period of a spectral frequency grid (s): 100 Hz, far above any
// sea state; shorter ones would only reach overflow in the spectra.
constexpr double kShortestPeriod = 0.01;

void LOAI08a(double* s, double* block, int maxc, double dir, double hs, double T, double phase,
             int lwave1, const std::int32_t* icfile, int lpu, int& ierr) {
  auto S = v1(s);
  auto fail = [&](std::string_view detail) {
    say_spectral_input(lpu, error_in_line("LOAI08a"));
    if (!detail.empty()) say_spectral_input(lpu, detail);
    ierr -= 1;
  };
  const int n = nint(S(1));
  const int kind = nint(S(2));
  const int limit = std::min(maxc, kMaxComponents);
  if (n > limit) {
    say_spectral_input(lpu, error_in_line("LOAI08a"));
    say_spectral_input(lpu, Edit("*** Too Many frequencies  : ").i(n, 10).str());
    say_spectral_input(lpu, Edit("    Limit                 : ").i(limit, 10).str());
    ierr -= 1;
    return;
  }
  // Every kind but the full directional spectrum makes the n components asked for.
  if (n < 1 && !(kind == 3 && nint(S(6)) == 1)) {
    return fail(Edit("*** Too Few frequencies   : ").i(n, 10).str());
  }
  // The wave height: the amplitudes are compared with its half, and the
  // spectrum formulas scale by its square; a sea without height, or one
  // beyond any number, is refused.
  if (!(hs > 0.0 && hs <= kLargestSpectralValue)) {
    return fail(Edit("*** Illegal wave height Hs: ").e(hs, 12, 4).str());
  }
  auto c = m1(block, 4);

  if (kind == 5) {
    std::string name;
    if (!load_file_from_input(icfile, lwave1, "Spec", name)) return fail("");
    if (name.empty() &&
        !load_type_ask(kUnitTerminalOut, kUnitTerminalIn, "Give Wave Component File            :  ", name)) {
      return fail("");
    }
    unit_close(lwave1);
    int st = 0;
    OPNNAM(name, lwave1, 1, st);
    if (st != 0) {
      say_spectral_input(kUnitTerminalOut, "*** ERROR Opening File: " + name);
      return fail("");
    }
    INP_0203(n, block, lwave1, lpu, st);
    unit_close(lwave1);
    if (st != 0) fail("");
    return;
  }

  std::vector<double> dirs, freqs, bands, energies;
  int nd = 0, nf = 0;
  const double window = S(5);
  const int option = nint(S(6));
  if (kind == 3) {
    std::string name;
    if (!load_type_ask_open(kUnitTerminalOut, kUnitTerminalIn, "Give Wave Energy Spectrum File      :  ",
                            lwave1, name)) {
      return fail("");
    }
    int st = 0;
    LOAI08b("Size", nd, nf, nullptr, nullptr, nullptr, nullptr, lwave1, lpu, st);
    if (st == 0) {
      dirs.resize(static_cast<std::size_t>(std::max(nd, 1)));
      freqs.resize(static_cast<std::size_t>(std::max(nf, 1)));
      bands.resize(freqs.size());
      energies.resize(dirs.size() * freqs.size());
      LOAI08b("Init", nd, nf, dirs.data(), freqs.data(), bands.data(), energies.data(), lwave1, lpu, st);
    }
    unit_close(lwave1);
    if (st != 0) return fail("");
    say_spectral_input(kUnitTerminalOut, Edit(" Number of Freqs      : ").i(nf, 10).str());
    say_spectral_input(kUnitTerminalOut, Edit(" Number of Directions : ").i(nd, 10).str());
    say_spectral_input(kUnitTerminalOut, Edit(" Selected Sector      : ").f(window, 10, 3).str());
    say_spectral_input(kUnitTerminalOut, Edit(" IOPdnmi              : ").i(option, 10).str());
    if (option == 1) {
      int ncomp = 0;
      Spect_Num2(block, limit, ncomp, nd, nf, S(7), S(8), dirs.data(), freqs.data(), bands.data(),
                 energies.data(), phase, S(9), lpu, st);
      S(1) = ncomp;
      if (st != 0) fail("");
      return;
    }
  }

  // The period range of the frequency grid: its frequencies are 2 pi / T,
  // raised to the fifth power by the spectra.
  if (!(S(3) >= kShortestPeriod && S(3) <= kLargestSpectralValue)) {
    return fail(Edit("*** Illegal T_Min         : ").e(S(3), 12, 4).str());
  }
  if (!(S(4) >= kShortestPeriod && S(4) <= kLargestSpectralValue)) {
    return fail(Edit("*** Illegal T_Max         : ").e(S(4), 12, 4).str());
  }
  if (S(5) < 0.1) S(5) = 2.0;
  std::vector<double> table(static_cast<std::size_t>(n) + 2);
  int m = n;
  int st = 0;
  Loai08c(S(3), S(4), T, m, table.data(), s, hs, lpu, st);
  if (st != 0) return fail("");
  S(1) = m;
  static constexpr const char* kNames[] = {"       P-M", "   Jonswap", "      DNMI", "      User"};
  say_spectral_input(kUnitTerminalOut,
                     std::string(" Selected Specter     : ") + (kind >= 1 && kind <= 4 ? kNames[kind - 1] : "          "));
  auto f = v1(table.data());
  for (int k = 1; k <= m; ++k) {
    double lo = f(k);
    const double hi = f(k + 1);
    if (lo <= 0.0) lo = sp(0.01);
    double e = 0.0;
    if (kind == 3 && option == 0) {
      auto W = [&](double w) {
        return Spread_SectW(w, dir, window, nd, nf, bands.data(), dirs.data(), freqs.data(), energies.data());
      };
      e = (W(lo) + W(hi)) * (hi - lo) / 2.0;
    } else {
      e = Spect_Energy(lo, hi, hs, T, s, lpu, st);
      if (st != 0) return fail(Edit("Illegal Spectrum Type  : ").i(kind, 10).str());
    }
    c(1, k) = std::sqrt(2.0 * std::max(e, 0.0));
    c(2, k) = (lo + hi) / 2.0;
    c(4, k) = dir * kDegToRadInput;
  }
  std::vector<std::int32_t> phases(static_cast<std::size_t>(std::max(m, 1)));
  WCSORT(nint(phase * 57.295827908797776 + 17.0), m, phases.data());
  for (int k = 1; k <= m; ++k) c(3, k) = phases[static_cast<std::size_t>(k - 1)] * 3.14159 / 180.0;
}

void LOAI08(double* w, std::string_view msg, int& size, const std::int32_t* ctx,
            const std::int32_t* icfile, int lpu, int& ierr) {
  const LoadTypeCall call("LOAI08", lpu, ierr);
  const LoadTypeMessage m = call.opened(w, 8, msg, size);
  if (m == LoadTypeMessage::Other) return;
  const bool second = ctx[9] == 1;
  const int words = second ? 8202220 : 202220;
  if (m == LoadTypeMessage::Size) {
    size = words;
    if (second) {
      say_spectral_input(ctx[1], Edit("Required extra data due to 2nd order wave      : ").i(8000000, 8).str());
    }
    wave_size_line(ctx[1], 8, size, ": ", 6);
    return;
  }
  auto r = v1(w);
  const int j = LOASPW(w);
  // The header is taken aside first: the components overwrite its place.
  const int hl = std::max(Spect_HdLen(&r(j)) - 1 + Spect_NPar(&r(j)), 9);
  // A header longer than the record's words leaves no room for a sea.
  if (hl > words - 30) {
    return call.fail(Edit("   Spectrum header too long     : ").i(hl, 10).str());
  }
  std::vector<double> header(static_cast<std::size_t>(std::max(hl, 10)), 0.0);
  for (int i = 1; i <= hl; ++i) header[static_cast<std::size_t>(i - 1)] = r(j + i - 1);
  r(j) = words;
  for (int i = 1; i <= hl; ++i) r(j + i) = header[static_cast<std::size_t>(i - 1)];
  const int c = j + 10;
  int st = 0;
  LOAI08a(header.data(), &r(c), kMaxComponents, r(4), 2.0 * r(2), r(3), r(5), ctx[2], icfile, lpu, st);
  if (st != 0) return call.fail();
  const int n = nint(header[0]);
  // With second-order terms the two n x n tables may not fit the reserved
  // words: refuse the sea rather than write past its record.
  if (spectral_words(n, hl, second) > words) {
    int most = n;
    while (most > 0 && spectral_words(most, hl, second) > words) --most;
    say_spectral_input(lpu, error_in_line("LOAI08"));
    say_spectral_input(lpu, Edit("   Too many wave components     : ").i(n, 10).str());
    say_spectral_input(lpu, Edit("   Limit                        : ").i(most, 10).str());
    ierr -= 1;
    return;
  }
  for (int i = 1; i <= 9; ++i) r(j + i) = header[static_cast<std::size_t>(i - 1)];
  const std::int64_t q = second ? std::int64_t{n} * n : 0;
  const std::int64_t hpos = c + 10 * std::int64_t{n} + 10 + 2 * q;
  for (std::size_t i = 0; i < header.size(); ++i) r(hpos + static_cast<std::int64_t>(i)) = header[i];
  Loai08j(n, &r(c), &r(c + 4 * n + 10), 6, r(7), &r(c + 4 * n), 10, second ? 1 : 0, &r(c), lpu, st);
  if (st != 0) return call.fail();
  say_spectral_input(ctx[1], "Special Data generated for Spectr Wave");
}

}  // namespace zanto
