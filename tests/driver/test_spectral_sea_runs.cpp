// A vertical tube (D 1, Cd 1, Cm 2) standing at (15, -10) in 200 m of
// water in a spectral sea (load type 8) whose five components are read from
// a component file (decks tests/fixtures/waves/spectral_tube_*), run end to
// end by the built program: one static step near a crest (t = 14.5 s) and
// one in a trough (t = 17.5 s). The base reaction is checked against the
// Morison load the test computes itself from the component file and the
// deck: the linear sum of the components' Airy kinematics, Wheeler-stretched
// between the sea bed and the instantaneous surface, over the same points
// (the element ends, the load linear in between).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/results_file_reader.h"
#include "support/test_paths.h"

namespace zanto {
namespace {

using namespace results_reader;

constexpr double kSeaG = 9.81, kSeaRho = 1025.0;

double sea_pi() { return std::acos(-1.0); }

// One wave component as the file gives it. Every component of the deck is
// a deep-water wave (the depth is more than half its deep-water wave
// length g T^2 / (2 pi)), for which the program takes the deep-water
// theory: k = omega^2 / g and the depth profile exp(k z'). (The full
// finite-depth profile cosh(k(z' + d)) / sinh(k d) differs from it by a
// relative e^{-2k(z' + d)}, which doubles the minute motion at the sea bed:
// a few newtons of base shear from the 10 s component here.)
struct SeaWave {
  double A, w, beta, phase, k;
};

// A component line: number, amplitude, period, direction and phase in
// degrees.
bool sea_wave_of_line(const std::string& line, SeaWave& c) {
  std::istringstream s(line);
  double no = 0.0, A = 0.0, T = 0.0, dir = 0.0, ph = 0.0;
  if (!(s >> no >> A >> T >> dir >> ph)) return false;
  const double w = 2.0 * sea_pi() / T, deg = sea_pi() / 180.0;
  c = {A, w, dir * deg, ph * deg, w * w / kSeaG};
  return true;
}

std::vector<SeaWave> read_sea_components(const std::string& path) {
  std::vector<SeaWave> out;
  std::ifstream in(path);
  std::string line;
  SeaWave c{};
  while (std::getline(in, line)) {
    if (line.empty() || std::string("#%*'").find(line[0]) != std::string::npos) continue;
    if (sea_wave_of_line(line, c)) out.push_back(c);
  }
  return out;
}

// The sea at the tube's plan position (x, y): each component's surface is
// A sin(theta), theta = omega t - phase - k (x cos beta + y sin beta),
// travelling along beta; its horizontal particle velocity is omega A
// exp(k z') sin(theta) along beta, and the acceleration is the time
// derivative of that. With Wheeler stretching z' = (z - eta) d / (d + eta)
// maps the instantaneous surface eta to the still-water level and the sea
// bed to itself; without, z' = z. Nothing at or above the surface.
struct SpectralSea {
  std::vector<SeaWave> waves;
  double d, x, y;
  double theta(const SeaWave& c, double t) const {
    return c.w * t - c.phase - c.k * (x * std::cos(c.beta) + y * std::sin(c.beta));
  }
  double eta(double t) const {
    double e = 0.0;
    for (const SeaWave& c : waves) e += c.A * std::sin(theta(c, t));
    return e;
  }
  // Morison force per unit length (fx, fy) at height z.
  void force(double z, double t, bool wheeler, double D, double Cd, double Cm, double f[2]) const {
    f[0] = f[1] = 0.0;
    const double e = eta(t);
    if (z <= -d || z >= e) return;
    const double zs = wheeler ? (z - e) * d / (d + e) : z;
    double u[2] = {0.0, 0.0}, a[2] = {0.0, 0.0};
    for (const SeaWave& c : waves) {
      const double F = std::exp(c.k * zs);
      const double th = theta(c, t), cb = std::cos(c.beta), sb = std::sin(c.beta);
      const double speed = c.w * c.A * F * std::sin(th), accel = c.w * c.w * c.A * F * std::cos(th);
      u[0] += cb * speed, u[1] += sb * speed;
      a[0] += cb * accel, a[1] += sb * accel;
    }
    const double un = std::hypot(u[0], u[1]), mass = kSeaRho * Cm * sea_pi() * D * D / 4.0;
    for (int i = 0; i < 2; ++i) f[i] = 0.5 * kSeaRho * Cd * D * un * u[i] + mass * a[i];
  }
};

// Base shear (Sx, Sy) and the moments about the base of the loads along x
// (My = sum of fx times the height above the base) and along y.
struct SpectralTubeLoad {
  double Sx = 0.0, Sy = 0.0, M_of_fx = 0.0, M_of_fy = 0.0;
};

// Over the element ends: each element carries the load linear between its
// end values.
SpectralTubeLoad spectral_tube_by_elements(const SpectralSea& sea, const std::vector<double>& zs,
                                           double t, bool wheeler, double D, double Cd, double Cm) {
  SpectralTubeLoad r;
  const double zbed = zs.front();
  for (std::size_t i = 0; i + 1 < zs.size(); ++i) {
    double f1[2], f2[2];
    sea.force(zs[i], t, wheeler, D, Cd, Cm, f1);
    sea.force(zs[i + 1], t, wheeler, D, Cd, Cm, f2);
    const double L = zs[i + 1] - zs[i], mid = (zs[i] + zs[i + 1]) / 2.0 - zbed;
    double M[2];
    for (int j = 0; j < 2; ++j) M[j] = L * (f1[j] + f2[j]) / 2.0 * mid + (f2[j] - f1[j]) * L * L / 12.0;
    r.Sx += L * (f1[0] + f2[0]) / 2.0;
    r.Sy += L * (f1[1] + f2[1]) / 2.0;
    r.M_of_fx += M[0];
    r.M_of_fy += M[1];
  }
  return r;
}

// The numbers of a tube deck: its spectral wave record, tube, coefficients,
// plan position and node heights.
struct SpectralTubeDeck {
  std::vector<double> wave;
  double d = 0.0, D = 0.0, Cd = 0.0, Cm = 0.0, x = 0.0, y = 0.0;
  std::vector<double> zs;
};

SpectralTubeDeck read_spectral_tube(const std::string& path) {
  const DeckRecords deck = read_deck(path);
  SpectralTubeDeck t;
  t.wave = deck.at("WAVEDATA").at(0);
  t.d = t.wave.at(7), t.D = deck.at("PIPE").at(0).at(1);
  t.Cd = deck.at("HYDROPAR").at(0).at(0), t.Cm = deck.at("HYDROPAR").at(0).at(1);
  t.x = deck.at("NODE").at(0).at(1), t.y = deck.at("NODE").at(0).at(2);
  for (const auto& n : deck.at("NODE")) t.zs.push_back(n.at(3));
  return t;
}

// The stored reaction of the base node (fx, fy, mx, my) and the load level
// of the last stored step, and the printed total of the x and y reactions.
struct SpectralTubeReaction {
  double fx = 0.0, fy = 0.0, mx = 0.0, my = 0.0, level = 0.0;
  double print_fx = 0.0, print_fy = 0.0;
  std::string print_file;
};

class SpectralSeaRuns : public ProgramRunTest {
 protected:
  const std::string dir_w_ = std::string(ZANTO_FIXTURES) + "/waves/";

  SpectralTubeReaction reaction(const std::string& control,
                                const std::string& structure = "spectral_tube_structure") {
    SpectralTubeReaction out;
    // The structure deck names its component file on a FILENAME line,
    // relative to the folder the program runs in.
    std::filesystem::copy_file(dir_w_ + "spectral_components.txt", dir_ / "spectral_components.txt",
                               std::filesystem::copy_options::overwrite_existing);
    const ProgramRun r =
        run("4", dir_w_ + control + "\n" + dir_w_ + structure + "\n\nrun\n");
    EXPECT_EQ(r.status, 0) << r.terminal << r.print_file;
    out.print_file = r.print_file;
    const std::size_t at = r.print_file.rfind("   TOTAL:");
    EXPECT_NE(at, std::string::npos) << r.print_file;
    if (at == std::string::npos) return out;
    std::istringstream total(r.print_file.substr(at + 9));
    total >> out.print_fx >> out.print_fy;

    const ResultsFile f(dir_ / "run.raf");
    const Register reg(f);
    EXPECT_TRUE(f.readable() && reg.readable());
    if (!f.readable() || !reg.readable()) return out;
    const StoredRows rows = stored_rows(f, reg);
    const int base = internal_node(f, reg, 1);
    const long slot = reg.slot("REAC", rows.rows);
    std::vector<double> reac;
    if (f.entry(slot).type == 3) {
      const std::string b = f.bytes(slot);
      reac.resize(b.size() / sizeof(double));
      std::memcpy(reac.data(), b.data(), reac.size() * sizeof(double));
    } else {
      const std::vector<float> s = f.reals(slot);
      reac.assign(s.begin(), s.end());
    }
    EXPECT_GE(reac.size(), static_cast<std::size_t>(6 * base)) << "REAC of step " << rows.rows;
    if (base < 1 || reac.size() < static_cast<std::size_t>(6 * base)) return out;
    out.level = rows.value(rows.rows, 1);
    const double* n = reac.data() + 6 * (base - 1);
    out.fx = n[0], out.fy = n[1], out.mx = n[3], out.my = n[4];
    return out;
  }
};

TEST_F(SpectralSeaRuns, BaseShearIsTheMorisonLoadOfTheSummedStretchedComponents) {
  const SpectralTubeDeck tube = read_spectral_tube(dir_w_ + "spectral_tube_structure.fem");
  const std::vector<double>& wave = tube.wave;
  ASSERT_EQ(wave[1], 8.0);   // load type 8
  ASSERT_EQ(wave[10], 5.0);  // spectrum kind 5: components from a file
  const double d = tube.d, D = tube.D, Cd = tube.Cd, Cm = tube.Cm;
  const std::vector<double>& zs = tube.zs;
  SpectralSea sea{read_sea_components(dir_w_ + "spectral_components.txt"), d, tube.x, tube.y};
  ASSERT_EQ(sea.waves.size(), static_cast<std::size_t>(wave[9]));
  ASSERT_DOUBLE_EQ(zs.front(), -d);
  for (const SeaWave& c : sea.waves) ASSERT_GT(d, sea_pi() / c.k) << "not a deep-water component";

  struct Case {
    const char* control;
    double t;
    double eta_min, eta_max;  // where the surface stands at that instant
  };
  const Case cases[] = {{"spectral_tube_crest_control", 14.5, 1.3, 1.45},
                        {"spectral_tube_trough_control", 17.5, -1.95, -1.85}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    const double e = sea.eta(c.t);
    EXPECT_GT(e, c.eta_min);
    EXPECT_LT(e, c.eta_max);
    const SpectralTubeLoad same = spectral_tube_by_elements(sea, zs, c.t, true, D, Cd, Cm);
    const SpectralTubeReaction re = reaction(c.control);
    EXPECT_NE(re.print_file.find("Specter Type                  : Read-In Components"),
              std::string::npos);
    // The step that reaches the end of the history passes it by 1e-5: the
    // loads applied are those of the sea times the level reached over the
    // step's time.
    const double scale = re.level / c.t;
    EXPECT_NEAR(scale, 1.0, 2e-5);
    const double S = std::hypot(same.Sx, same.Sy), M = std::hypot(same.M_of_fx, same.M_of_fy);
    // The reaction balances the load: -Sx, -Sy; about the base a load along
    // +x gives a reaction moment -My about y, one along +y a moment +M about
    // x (seven stored digits; the program keeps pi and g to six digits;
    // the sums agree to 5e-5 of the resultant).
    EXPECT_NEAR(-re.fx, scale * same.Sx, 1e-4 * S);
    EXPECT_NEAR(-re.fy, scale * same.Sy, 1e-4 * S);
    EXPECT_NEAR(-re.my, scale * same.M_of_fx, 1e-4 * M);
    EXPECT_NEAR(re.mx, scale * same.M_of_fy, 1e-4 * M);
    // The print, to its four digits.
    EXPECT_NEAR(-re.print_fx, same.Sx, 6e-4 * S);
    EXPECT_NEAR(-re.print_fy, same.Sy, 6e-4 * S);
    // The check tells the stretching apart: kinematics taken at the
    // unstretched height give a base shear more than 1 % away.
    const SpectralTubeLoad plain = spectral_tube_by_elements(sea, zs, c.t, false, D, Cd, Cm);
    EXPECT_GT(std::hypot(plain.Sx - same.Sx, plain.Sy - same.Sy), 0.01 * S);
  }
}

// The components of the input print's wave table (amplitude and period to
// three decimals, direction and phase in whole degrees), with wave numbers
// of deep water.
std::vector<SeaWave> printed_sea_components(const std::string& print) {
  std::vector<SeaWave> out;
  const std::size_t at = print.find("W a v e  C o m p o n e n t s");
  if (at == std::string::npos) return out;
  std::istringstream in(print.substr(at));
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line) && line.find("Comp") == std::string::npos) {
  }
  SeaWave c{};
  while (std::getline(in, line) && sea_wave_of_line(line, c)) out.push_back(c);
  return out;
}

TEST_F(SpectralSeaRuns, JonswapSeaBaseShearIsTheMorisonLoadOfItsPrintedComponents) {
  // A JONSWAP sea (Hs 3 m, Tp 8 s, 20 components of 5 to 10 s, all deep
  // water at 200 m) generated by the program: the test takes the components
  // from the input print and sums their Morison load itself. The print's
  // three decimals bound the agreement: the tolerance is the change of the
  // base shear when each amplitude and each period in turn moves by half a
  // unit of the last printed decimal, summed over the components.
  const SpectralTubeDeck tube = read_spectral_tube(dir_w_ + "jonswap_tube_structure.fem");
  const std::vector<double>& wave = tube.wave;
  ASSERT_EQ(wave[1], 8.0);   // load type 8
  ASSERT_EQ(wave[10], 2.0);  // spectrum kind 2: JONSWAP
  const double d = tube.d, D = tube.D, Cd = tube.Cd, Cm = tube.Cm;
  const std::vector<double>& zs = tube.zs;
  for (const char* control : {"spectral_tube_crest_control", "spectral_tube_trough_control"}) {
    SCOPED_TRACE(control);
    const SpectralTubeReaction re = reaction(control, "jonswap_tube_structure");
    const double t = read_deck(dir_w_ + control + ".fem").at("STATIC").at(0)[1];
    SpectralSea sea{printed_sea_components(re.print_file), d, tube.x, tube.y};
    ASSERT_EQ(sea.waves.size(), static_cast<std::size_t>(wave[9]));
    double periods[2] = {1e9, 0.0};
    for (const SeaWave& c : sea.waves) {
      ASSERT_GT(d, sea_pi() / c.k) << "not a deep-water component";
      periods[0] = std::min(periods[0], 2.0 * sea_pi() / c.w);
      periods[1] = std::max(periods[1], 2.0 * sea_pi() / c.w);
    }
    // The components lie within the periods of the header.
    EXPECT_GE(periods[0], wave[11]);
    EXPECT_LE(periods[1], wave[12]);
    const SpectralTubeLoad same = spectral_tube_by_elements(sea, zs, t, true, D, Cd, Cm);
    double tol_x = 0.0, tol_y = 0.0;
    for (std::size_t i = 0; i < sea.waves.size(); ++i) {
      for (int which = 0; which < 2; ++which) {
        SpectralSea moved = sea;
        SeaWave& c = moved.waves[i];
        if (which == 0) {
          c.A += 5e-4;
        } else {
          c.w = 2.0 * sea_pi() / (2.0 * sea_pi() / c.w + 5e-4);
          c.k = c.w * c.w / kSeaG;
        }
        const SpectralTubeLoad m = spectral_tube_by_elements(moved, zs, t, true, D, Cd, Cm);
        tol_x += std::abs(m.Sx - same.Sx);
        tol_y += std::abs(m.Sy - same.Sy);
      }
    }
    const double scale = re.level / t;
    EXPECT_NEAR(scale, 1.0, 2e-5);
    EXPECT_NEAR(-re.fx, scale * same.Sx, tol_x + 1e-4 * std::abs(same.Sx));
    // A sea towards +x puts nothing along y.
    EXPECT_NEAR(re.fy, 0.0, 1e-6 * std::abs(same.Sx));
    EXPECT_NEAR(same.Sy, 0.0, 1e-9 * std::abs(same.Sx));
    // The tolerance is tight enough to matter: within 2 % of the shear.
    EXPECT_LT(tol_x, 0.02 * std::abs(same.Sx));
  }
}

}  // namespace
}  // namespace zanto
