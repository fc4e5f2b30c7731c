// The numerical directional energy spectrum (spectrum kind 3).
#include "loads/waves/directional_spectrum.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_reporter.h"
#include "base/views.h"
#include "input/free_format_reader.h"
#include "input/record_readers.h"
#include "joints/capacity/joint_tube_utilities.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/text_conversion.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr double kDegToRad = 3.14159 / 180.0;
constexpr double kTwoPi = 6.28318;
// The most items a record of the spectrum file holds.
constexpr int kSpectrumItems = 2050;

void say_spectrum(int unit, std::string_view text) {
  if (unit > 0) unit_write_line(unit, text);
}

double wrap_angle(double a) {
  a = std::fmod(a, kTwoPi);
  return a < 0.0 ? a + kTwoPi : a;
}

bool is_message(std::string_view msg, std::string_view want) {
  if (msg.size() < want.size()) return false;
  std::string head(msg.substr(0, want.size()));
  std::string w(want);
  UPCASE(head);
  UPCASE(w);
  return head == w;
}

}  // namespace

void INIFII_2(int length, int columns, int lunit, int lpu, int& ierr) {
  auto fail = [&] {
    say_spectrum(lpu, error_in_line("INIFII_2"));
    ierr -= 1;
  };
  if (lunit <= 0 && lunit != kFiiInternalSource) return fail();
  int status = 0;
  FIIOPN(length, columns, lunit, lpu, lpu > 0 ? -lpu : -1, status);
  if (status != 0) return fail();
  FIISET(1, 12);
  FIICOM("'");
  FIIREW();
  if (FIISTA() != 0) fail();
}

void LOAI08b(std::string_view msg, int& nd, int& nf, double* dirs, double* freqs, double* bands,
             double* energies, int lunit, int lpu, int& ierr) {
  auto fail = [&](std::string_view detail) {
    say_spectrum(lpu, error_in_line("LOAI08b"));
    if (!detail.empty()) say_spectrum(lpu, detail);
    ierr -= 1;
  };
  const bool size = is_message(msg, "Size");
  const bool init = !size && is_message(msg, "Init");
  if (!size && !init) {
    return fail("Illegal Message        : " + std::string(msg.substr(0, std::min<std::size_t>(msg.size(), 8))));
  }
  // In "Init" the counts of the "Size" call bound what may be stored.
  const int nd_room = init ? nd : 0, nf_room = init ? nf : 0;
  int status = 0;
  INIFII_2(512, 16, lunit, lpu, status);
  if (status != 0) return fail("");
  std::vector<int> kinds(kSpectrumItems);
  std::vector<double> values(kSpectrumItems);
  std::vector<std::string> texts(kSpectrumItems, std::string(16, ' '));
  int ndir = 0, nrow = 0;
  bool in_block = false;
  for (;;) {
    int npar = 0;
    RDMIX(npar, kinds, values, texts, lunit, lpu, status);
    if (status != 0) return fail("");
    if (npar < 0) break;
    if (npar == 0) continue;
    if (kinds[0] == 3) {
      std::string word = texts[0].substr(0, 4);
      UPCASE(word);
      if (word == "WIND") {
        if (in_block) break;
        in_block = true;
        ndir = nrow = 0;
      }
      continue;
    }
    if (!in_block) continue;
    if (ndir == 0) {
      ndir = npar;
      if (init && ndir > nd_room) return fail("Too many directions in the energy spectrum file");
      if (init) for (int i = 0; i < ndir; ++i) dirs[i] = values[static_cast<std::size_t>(i)];
      continue;
    }
    if (npar != ndir + 2) {
      return fail(Edit("Wrong number of values in frequency row   : ").i(npar, 10).str());
    }
    ++nrow;
    if (init) {
      if (nrow > nf_room) return fail("Too many frequency rows in the energy spectrum file");
      freqs[nrow - 1] = values[0];
      bands[nrow - 1] = values[1];
      auto e = m1(energies, nf_room);
      for (int i = 1; i <= ndir; ++i) e(nrow, i) = values[static_cast<std::size_t>(i + 1)];
    }
  }
  if (size) {
    nd = ndir;
    nf = nrow;
    return;
  }
  // The file gives the directions the waves come from; the components take
  // the direction they travel to.
  for (int i = 0; i < ndir; ++i) {
    dirs[i] += 180.0;
    if (dirs[i] > 360.0) dirs[i] -= 360.0;
  }
}

void Spect_Num2(double* block, int maxc, int& ncomp, int nd, int nf, double threshold,
                double factor, const double* dirs, const double* freqs, const double* bands,
                const double* energies, double seed, double offset, int lpu, int& ierr) {
  ncomp = 0;
  if (nd < 2) {
    say_spectrum(lpu, error_in_line("Spect_Num2"));
    say_spectrum(lpu, "At least two directions are needed in the energy spectrum");
    ierr -= 1;
    return;
  }
  const double dtheta = dirs[1] - dirs[0];
  if (factor < 1e-6) factor = 1.0;
  auto e = m1(energies, nf);
  auto c = m1(block, 4);
  const std::int64_t p = static_cast<std::int64_t>(1000.0 * seed);
  double sum = 0.0;
  for (int i = 1; i <= nd; ++i) {
    for (int j = 1; j <= nf; ++j) {
      const double energy = e(j, i) * bands[j - 1] * dtheta * kDegToRad;
      if (energy < threshold) continue;
      if (++ncomp > maxc) {
        say_spectrum(lpu, error_in_line("Spect_Num2"));
        say_spectrum(lpu, Edit("Too many components, limit                : ").i(maxc, 10).str());
        ncomp = maxc;
        ierr -= 1;
        return;
      }
      const std::int64_t k = ncomp;
      std::int64_t z = k * k * p - 2 * k;
      if (z == 0) z = 12345678;
      const double v = std::log(std::fabs(static_cast<double>(z)));
      const double rho = std::sin(std::pow(v, 1.5));
      c(1, ncomp) = std::sqrt(2.0 * energy * factor);
      c(2, ncomp) = kTwoPi * freqs[j - 1];
      c(3, ncomp) = kTwoPi * rho;
      c(4, ncomp) = (dirs[i - 1] + offset) * 0.017453277777777776;
      sum += c(1, ncomp);
    }
  }
  if (lpu <= 0) return;
  const std::string frame = " =============================================";
  unit_write_line(lpu, frame);
  unit_write_line(lpu, " ==  Full Numerical DNMI Wave Energy Spect. ==");
  unit_write_line(lpu, frame);
  unit_write_line(lpu, Edit(" Number of Freqs in Energy Spect :").i(nf, 10).str());
  unit_write_line(lpu, Edit(" Number of Directions            :").i(nd, 10).str());
  unit_write_line(lpu, Edit(" Direction Increment             :").f(dtheta, 10, 3).str());
  unit_write_line(lpu, Edit(" Threshold value for Energy      :").e(threshold, 12, 4).str());
  unit_write_line(lpu, Edit(" Total Number of Used Components :").i(ncomp, 10).str());
  unit_write_line(lpu, Edit(" (of max possible)               :").i(std::int64_t{nf} * nd, 10).str());
  unit_write_line(lpu, "       Amp        Per        Phase      Dir");
  for (int k = 1; k <= ncomp; ++k) {
    unit_write_line(lpu, Edit()
                             .f(c(1, k), 11, 4)
                             .f(kTwoPi / c(2, k), 11, 4)
                             .f(c(3, k), 11, 4)
                             .f(c(4, k) / 0.017453277777777776, 11, 4)
                             .str());
  }
  unit_write_line(lpu, Edit("Sum").f(sum, 8, 4).str());
}

double Spread_SectFrac(double centre, double width, double heading, double window) {
  const double h = wrap_angle(heading * kDegToRad);
  const double half = 0.5 * window * kDegToRad;
  const double start = (centre - 0.5 * width) * kDegToRad;
  const double step = width * kDegToRad / 1000.0;
  int inside = 0;
  for (int k = 0; k < 1000; ++k) {
    if (Ang_Within(wrap_angle(start + k * step), h, half)) ++inside;
  }
  return inside / 1000.0;
}

double Spread_SectW(double w, double heading, double window, int nd, int nf, const double* bands,
                    const double* dirs, const double* freqs, const double* energies) {
  if (nf < 1 || nd < 2 || bands[0] < 1e-6) return 0.0;
  const double dtheta = dirs[1] - dirs[0];
  auto e = m1(energies, nf);
  std::vector<double> table(2 * static_cast<std::size_t>(nf));
  for (int j = 1; j <= nf; ++j) {
    double energy = 0.0;
    for (int i = 1; i <= nd; ++i) {
      const double share = Spread_SectFrac(dirs[i - 1], dtheta, heading, window);
      if (share > sp(0.05)) energy += e(j, i) * bands[j - 1] * dtheta * kDegToRad * share;
    }
    table[2 * static_cast<std::size_t>(j - 1)] = 6.28319 * freqs[j - 1];
    table[2 * static_cast<std::size_t>(j - 1) + 1] = energy / (6.28319 * bands[j - 1]);
  }
  const double s = XYINTP(w, table.data(), nf);
  return s < 0.0 ? 0.0 : s;
}

}  // namespace zanto
