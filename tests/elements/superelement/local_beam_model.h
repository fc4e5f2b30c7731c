// Test support: the local model of a super element without shells: a pipe
// member of length L along x between its two super nodes (nodes 2 and 3),
// made of two end beams that meet at the interior node 1 at mid-length.
// Built in any block of words, as the module keeps it in a segment of RWL.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <string_view>
#include <vector>

#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/work_array_store.h"
#include "elements/superelement/superelement_condensation.h"
#include "elements/superelement/superelement_end_beam.h"
#include "elements/superelement/superelement_frames.h"
#include "elements/superelement/superelement_loads.h"
#include "elements/superelement/superelement_results.h"
#include "support/booked_arrays.h"

namespace zanto {

struct LocalBeamSpec {
  double e = 2.1e5, nu = 0.3, d = 500.0, t = 20.0, length = 4000.0;
  int locitr = 0, ieqcor = 0;
  double tol = 0.0;
  // Load records of MXKMBLOA (100) values each.
  std::vector<std::vector<double>> loads;
  int nldcs = 1;
};

// Closed-form section values of the pipe.
inline double pipe_area(const LocalBeamSpec& s) {
  const double di = s.d - 2.0 * s.t;
  return std::numbers::pi / 4.0 * (s.d * s.d - di * di);
}
inline double pipe_inertia(const LocalBeamSpec& s) {
  const double di = s.d - 2.0 * s.t;
  return std::numbers::pi / 64.0 * (std::pow(s.d, 4) - std::pow(di, 4));
}

// Opens a block as a local work array (150 named arrays) with its parameter
// store MSTRU of 610 words; returns the store.
inline std::int32_t* open_local_area(std::int32_t* iw, int words, int lpu) {
  std::int32_t err = 0;
  DMSOPN_32(iw, words, -153, 0, lpu, err);
  ARINIT(iw, std::span<const std::string_view>{}, 8, 150, 1, lpu, err);
  std::int32_t pos = 0;
  ARBOOK(iw, "MSTRU", pos, 610, "STRU", "IN", lpu, err);
  EXPECT_EQ(err, 0);
  int ierr = 0;
  STROPN(iw + (pos - 1), 610, 1, 1, lpu, ierr);
  return iw + (pos - 1);
}

// K (12 x 12, column by column) of a member of length l along x between two
// nodes leaves the six rigid-body motions free: the translations and the
// rotations about the axes through the first node.
inline void expect_rigid_body_modes(const std::vector<double>& k, double l, double rel) {
  std::vector<std::array<double, 12>> modes;
  for (int d = 0; d < 3; ++d) {
    std::array<double, 12> r{};
    r[d] = r[6 + d] = 1.0;
    modes.push_back(r);
  }
  modes.push_back({0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0});
  modes.push_back({0, 0, 0, 0, 1, 0, 0, 0, -l, 0, 1, 0});
  modes.push_back({0, 0, 0, 0, 0, 1, 0, l, 0, 0, 0, 1});
  double big = 0.0;
  for (double v : k) big = std::max(big, std::abs(v));
  for (std::size_t m = 0; m < modes.size(); ++m)
    for (int r = 0; r < 12; ++r) {
      double f = 0.0;
      for (int c = 0; c < 12; ++c) f += k[c * 12 + r] * modes[m][c];
      EXPECT_NEAR(f, 0.0, rel * big * l) << "mode " << m << " row " << r;
    }
}

class LocalBeamModel {
 public:
  static constexpr int kMxKmbLoa = 100;

  // Opens the block and books the model as the transfer leaves it.
  static void build(std::int32_t* iw, double* rw, int words, const LocalBeamSpec& s, int lpu) {
    std::int32_t* mstru = open_local_area(iw, words, lpu);
    std::int32_t err = 0, pos = 0;
    int ierr = 0;
    const std::pair<std::string_view, int> params[] = {
        {"NNP", 3},      {"NEL", 2},        {"NNPSUP", 2},     {"NCEQ", 0},
        {"NMMCEQ", 0},   {"ISOLVR", 1},     {"MXGEPR", 5},     {"MXMAPR", 11},
        {"NGE", 2},      {"NMA", 1},        {"NLDCS", s.nldcs},
        {"NKMBLOA", static_cast<int>(s.loads.size())},         {"MXKMBLOA", kMxKmbLoa},
        {"NWMNPC", 4},   {"nEresShl", 4},   {"MXELRE", 4},     {"MXNSTR", 3},
        {"LOCITR", s.locitr},               {"IEQCOR", s.ieqcor},
        {"nSpring", 0},  {"MXELNP", 2},     {"iEndBeam", 16},  {"MXHAPR", 0}};
    for (const auto& [name, value] : params) PTSTRU(mstru, name, value, lpu, ierr);
    PTTSTR(mstru, "TOL", s.tol, lpu, ierr);
    ASSERT_EQ(ierr, 0);
    auto ints = [&](std::string_view n, std::vector<std::int32_t> v) {
      book_filled(iw, rw, n, v, lpu);
    };
    auto reals = [&](std::string_view n, std::vector<double> v) {
      book_filled(iw, rw, n, v, lpu);
    };
    const double l = s.length;
    ints("MNPEX", {1, 2, 3});
    ints("MNPC", {2, 1, 1, 3});
    ints("MPMNPC", {1, 3, 5});
    ints("MELTYP", {16, 16});
    ints("MELEX", {1, 2});
    ints("MELTRANS", {0, 0});
    ints("MELMAT", {1, 1});
    ints("MELGEO", {1, 1});
    ints("MELMOD", {1, 1});
    ints("MELACT", {1, 1});
    ints("MELECC", {0, 0, 0, 0});
    ints("MATYP", {1});
    ints("MGETYP", {1, 0});
    reals("TCRGEO", {0.0, s.d, s.t, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    reals("TGEPA", std::vector<double>(10, 0.0));
    std::vector<double> tmapa(11, 0.0);
    tmapa[0] = s.e;
    tmapa[1] = s.nu;
    reals("TMAPA", tmapa);
    reals("THAPA", {0.0});
    reals("ECC", {0.0});
    reals("TUSFRA", {0.0});
    std::vector<std::int32_t> nboun(18, 0);
    for (int k = 6; k < 18; ++k) nboun[k] = 4;
    ints("NBOUN", nboun);
    // Tie data are scratch of the transfer (no ties: zeros).
    ARBOOK(iw, "CEQDAT", pos, 9, "SCRA", "RE", lpu, err);
    std::fill(rw + pos - 1, rw + pos + 8, 0.0);
    reals("TCOORD", {l / 2.0, 0.0, 0.0, 0.0, 0.0, 0.0, l, 0.0, 0.0});
    reals("X_INI", {0.0, 0.0, 0.0, l, 0.0, 0.0});
    reals("TRANS0", {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0});
    reals("TRANSI", {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0});
    std::vector<double> kmbloa(kMxKmbLoa * std::max<std::size_t>(s.loads.size(), 1), 0.0);
    for (std::size_t r = 0; r < s.loads.size(); ++r)
      std::copy(s.loads[r].begin(), s.loads[r].end(), kmbloa.begin() + kMxKmbLoa * r);
    reals("KMBLOA", kmbloa);
    ints("MNELNP", {2, 1, 1});
    ints("MELNP", {1, 2, 1, 0, 2, 0});
  }

  // The set-up of the local model as the module driver runs it.
  static int set_up(std::int32_t* iw, double* rw, int lpu) {
    int ierr = 0;
    SUPERMAN(iw, rw, 1, lpu, ierr);
    if (ierr == 0) KMBASM(iw, rw, lpu, ierr);
    if (ierr == 0) SUPERMAN(iw, rw, 2, lpu, ierr);
    if (ierr == 0) KMB_Ini_LocCoo(iw, rw, lpu, ierr);
    if (ierr == 0) KMB_ini_load(iw, rw, lpu, ierr);
    if (ierr == 0) KMB_Ini_Elhi(iw, rw, lpu, ierr);
    return ierr;
  }
};

// A nodal-load record (kind 101) of load case lc: node and six components.
inline std::vector<double> nodal_load_record(int lc, int node, std::vector<double> values) {
  std::vector<double> r(LocalBeamModel::kMxKmbLoa, 0.0);
  r[0] = lc;
  r[1] = 1;
  r[5] = 101;
  r[6] = node;
  for (int k = 0; k < 6; ++k) r[7 + k] = values[k];
  return r;
}

// The exchange arrays of one beam call, as the beam interface books them.
inline void book_exchange(std::int32_t* iw, double* rw, const std::vector<double>& kmblc,
                          int lpu) {
  auto reals = [&](std::string_view n, std::vector<double> v) { book_filled(iw, rw, n, v, lpu); };
  for (std::string_view n : {"U", "DU", "UL", "DUL", "TFLE", "S0"})
    reals(n, std::vector<double>(12, 0.0));
  std::vector<double> rot(18, 0.0);
  for (int k : {0, 4, 8, 9, 13, 17}) rot[k] = 1.0;
  reals("TNROT", rot);
  reals("KMBLC", kmblc);
  std::vector<double> beampr(9, 0.0);
  beampr[1] = 1.0;
  reals("BEAMPR", beampr);
  reals("ESKEL", std::vector<double>(144, 0.0));
  reals("TRANSI", std::vector<double>(9, 0.0));
}

}  // namespace zanto
