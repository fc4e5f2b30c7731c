// End forces of a classic beam recomputed from its total elastic
// deformation (-F0 + K (UL - UPL), the axial forces accumulated), with the
// temperature-gradient moments beyond 0.001, the end releases of the
// element record and the initial deformation; and the update of a beam with
// a mid-span plastic point.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "base/views.h"
#include "elements/beam/classic/beam_column_stiffness.h"
#include "elements/beam/classic/beam_end_forces.h"
#include "elements/beam/classic/condensation.h"
#include "numerics/element_vector_sums.h"

namespace zanto {
namespace {

using V12 = std::array<double, 12>;

constexpr double kBeamEndForcesL = 3.0, kBeamEndForcesE = 2.1e11, kBeamEndForcesIy = 8.0e-5, kBeamEndForcesIz = 5.0e-5, kBeamEndForcesAlpha = 1.2e-5;

struct Beam {
  std::array<double, 20> r{};  // element record
  std::array<double, 20> s{};  // section record
  std::array<double, 20> m{};  // material record
  std::array<double, 6> dloadt = {0, 0, 0, 0, 0, 0};
  std::array<double, 3> tempt = {0, 0, 0};
  V12 ul{}, upl{}, rindef{}, dfle{}, fle{};
  Beam() {
    const double pi2 = std::numbers::pi * std::numbers::pi;
    r[0] = kBeamEndForcesL, r[1] = pi2 * kBeamEndForcesE * kBeamEndForcesIy / (kBeamEndForcesL * kBeamEndForcesL),
    r[2] = pi2 * kBeamEndForcesE * kBeamEndForcesIz / (kBeamEndForcesL * kBeamEndForcesL), r[3] = kBeamEndForcesE;
    s[0] = 1e-2, s[1] = 1.2e-4, s[2] = kBeamEndForcesIy, s[3] = kBeamEndForcesIz;
    m[0] = kBeamEndForcesE, m[1] = 0.3, m[4] = kBeamEndForcesAlpha;
    // A cantilever tip (end 2) pushed sideways and twisted, partly plastic,
    // under a compressive axial force and a distributed load.
    ul = {0, 0, 0, 0, 0, 0, -1e-4, 0.012, -0.004, 0.003, 0.002, 0.006};
    upl = {0, 0, 0, 0, 0, 0, 0, 0.001, 0, 0, 0.0005, 0};
    dloadt = {0, 2000, -1000, 0, 1500, 0};
    fle[0] = 5.0e5, fle[6] = -5.0e5;
    dfle[0] = 1.0e4, dfle[6] = -1.0e4;
  }
  void run(int impflg = 0) {
    BCFORC(6, impflg, r.data(), s.data(), m.data(), dloadt.data(), tempt.data(), nullptr,
           ul.data(), rindef.data(), nullptr, upl.data(), dfle.data(), fle.data(), nullptr);
  }
  // -F0 + K d with the stiffness of the given mode and the record's releases.
  V12 expected(int mode, const V12& d, bool loads) const {
    std::array<double, 144> k{};
    V12 f0{};
    V12 axial{};
    axial[0] = fle[0] + dfle[0];
    BCSTF1(0, mode, r.data(), s.data(), m.data(), axial.data(), dloadt.data(), k.data(),
           f0.data());
    if (r[17] > sp(0.001)) {
      const std::int32_t codes[2] = {nint(r[17]), nint(r[18])};
      int st = 0;
      BCSOLV(codes, k.data(), f0.data(), 2, 12, 6, st);
    }
    V12 f{};
    for (int i = 0; i < 12; ++i) {
      f[i] = loads ? -f0[i] : 0.0;
      for (int j = 0; j < 12; ++j) f[i] += k[i + 12 * j] * d[j];
    }
    return f;
  }
};

V12 elastic(const Beam& b) {
  V12 d;
  for (int i = 0; i < 12; ++i) d[i] = b.ul[i] - b.upl[i];
  return d;
}

void expect_bending(const V12& got, const V12& want) {
  for (int i : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11})
    EXPECT_NEAR(got[i], want[i], 1e-9 * (std::abs(want[i]) + 1e3)) << "force " << i + 1;
}

TEST(BeamEndForces, CantileverForcesFromTheElasticDeformation) {
  Beam b;
  b.run();
  EXPECT_EQ(b.fle[0], 5.1e5);
  EXPECT_EQ(b.fle[6], -5.1e5);
  const V12 want = Beam().expected(2, elastic(Beam()), true);
  expect_bending(b.fle, want);
  // The stability functions of the compressive force are in: the linear
  // stiffness gives other moments.
  const V12 linear = Beam().expected(0, elastic(Beam()), true);
  EXPECT_GT(std::abs(want[5] - linear[5]), 1.0);
}

TEST(BeamEndForces, ReleasesOnlyWithAReleaseRecord) {
  struct Case {
    const char* name;
    double word18, word19;
    bool released;
  };
  const Case cases[] = {
      {"no release record", 0.0, 111110.0, false},
      {"record at the limit", sp(0.001), 111110.0, false},
      {"moment about z freed at end 2", 111111.0, 111110.0, true},
  };
  const V12 fixed = Beam().expected(2, elastic(Beam()), true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Beam b;
    b.r[17] = c.word18, b.r[18] = c.word19;
    const V12 want = b.expected(2, elastic(b), true);
    b.run();
    expect_bending(b.fle, c.released ? want : fixed);
    if (c.released) {
      EXPECT_NEAR(b.fle[11], 0.0, 1e-6);
    }
  }
}

TEST(BeamEndForces, TemperatureGradientMomentsBeyondTheLimit) {
  const double limit = sp(0.001);
  struct Case {
    double g2, g3;
    bool moments;
  };
  for (const Case c : {Case{limit, -limit, false}, Case{0.0, 1.5 * limit, true},
                       Case{-2.0 * limit, 0.0, true}}) {
    SCOPED_TRACE(std::to_string(c.g2) + " " + std::to_string(c.g3));
    Beam b;
    b.tempt = {20.0, c.g2, c.g3};
    const V12 base = Beam().expected(2, elastic(Beam()), true);
    b.run();
    V12 want = base;
    if (c.moments) {
      const double ma = kBeamEndForcesAlpha * kBeamEndForcesE * kBeamEndForcesIy * c.g3, mb = kBeamEndForcesAlpha * kBeamEndForcesE * kBeamEndForcesIz * c.g2;
      want[4] += ma, want[5] -= mb, want[10] -= ma, want[11] += mb;
    }
    expect_bending(b.fle, want);
  }
}

TEST(BeamEndForces, InitialDeformationCarriesNoForce) {
  Beam b;
  b.rindef = {0, 0.001, 0, 0, 0, 0.0005, 0, 0.001, 0, 0, 0, -0.0005};
  const V12 base = b.expected(2, elastic(b), true);
  const V12 initial = b.expected(0, b.rindef, false);
  Beam ignored = b;
  ignored.run(0);
  expect_bending(ignored.fle, base);
  b.run(1);
  V12 want;
  for (int i = 0; i < 12; ++i) want[i] = base[i] - initial[i];
  expect_bending(b.fle, want);
}

// The plastic rotations that keep the forces a beam carries: the carried
// forces are those its deformation gives with other plastic rotations at
// both ends (twist, both bending planes), so that rotations alone can close
// the gap; after the match the forces formed from the deformation are the
// carried ones (moments, torques and, through the moments, the shears),
// the translations of UPL untouched and the twist taken at the end asked
// for. A bending plane freed at an end (a block without rank) keeps its
// rotations.
TEST(BeamEndForces, MatchedPlasticRotationsKeepTheForcesCarried) {
  struct Case {
    const char* name;
    int twist_end;
    double word18, word19;
  };
  const Case cases[] = {{"twist at end 1", 1, 0.0, 0.0},
                        {"twist at end 2", 2, 0.0, 0.0},
                        {"moment about z freed at end 2", 1, 111111.0, 111110.0}};
  const V12 other = {0, 0, 0, 0.0004, -0.0007, 0.0011, 0, 0, 0, -0.0009, 0.0003, -0.0005};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Beam b;
    b.r[17] = c.word18, b.r[18] = c.word19;
    b.dfle = {};
    // The forces carried: those of the plastic rotations `other`.
    V12 shifted = b.upl;
    for (int i = 0; i < 12; ++i) shifted[i] += other[i];
    V12 carried = b.fle;
    BCFORC(6, 0, b.r.data(), b.s.data(), b.m.data(), b.dloadt.data(), b.tempt.data(), nullptr,
           b.ul.data(), b.rindef.data(), nullptr, shifted.data(), b.dfle.data(), carried.data(),
           nullptr);
    V12 upl = b.upl;
    match_plastic_rotations(6, 0, b.r.data(), b.s.data(), b.m.data(), b.dloadt.data(),
                            b.tempt.data(), b.ul.data(), b.rindef.data(), upl.data(),
                            carried.data(), c.twist_end);
    V12 formed = b.fle;
    BCFORC(6, 0, b.r.data(), b.s.data(), b.m.data(), b.dloadt.data(), b.tempt.data(), nullptr,
           b.ul.data(), b.rindef.data(), nullptr, upl.data(), b.dfle.data(), formed.data(),
           nullptr);
    expect_bending(formed, carried);
    for (int i : {0, 1, 2, 6, 7, 8}) EXPECT_EQ(upl[i], b.upl[i]) << i;
    // The twist: the whole change at the end asked for.
    const int at = c.twist_end == 1 ? 3 : 9, off = c.twist_end == 1 ? 9 : 3;
    EXPECT_EQ(upl[off], b.upl[off]);
    EXPECT_NEAR(upl[at] - b.upl[at], other[at] - other[off], 1e-12);
    if (c.word18 > 0.0) {
      EXPECT_EQ(upl[11], b.upl[11]);
    }
  }
}

// The halves of a beam in the plastic tension mode take a change of the
// line load that no increment carried onto their ends as their stiffness
// puts a load there: a uniform 1000 N/m in z over halves of 1.5 m puts
// 0.5 x 1.5 x 1000 = 750 N on each half end (end shares 0.35 + 0.15 of the
// length), no end moments. Other modes form their forces from the
// deformation and take no such change.
TEST(BeamEndForces, TensionModeHalvesTakeTheUncarriedLineLoad) {
  ProcessRecords saved = process_records();
  swtcom().ISURF1 = 0;
  for (const int mode : {8, 5}) {
    SCOPED_TRACE(mode);
    std::vector<double> x(606, 0.0);
    auto w = v1(x.data());
    // The halves' forces; no increments.
    for (int i = 0; i < 12; ++i) w(73 + i) = 100.0 * i, w(97 + i) = -50.0 * i;
    const std::vector<double> x0 = x;
    V12 relpa{}, yso{}, bso{}, dyso{}, dbso{}, upl{};
    relpa[0] = 1.5;
    std::array<double, 3> lambac = {};
    const std::int32_t mmfc[3] = {2, 2, 2};
    const double ratios[3] = {0.5, 0.5, 0.5};
    std::array<double, 20> geo{}, mat{};
    std::array<double, 6> dloadt{};
    std::array<double, 3> tempt{};
    const double change[6] = {0.0, 0.0, 1000.0, 0.0, 0.0, 1000.0};
    MidSpanBeam b;
    b.mode = mode, b.itflag = 0, b.drmin = 1.0, b.gtyp = 3, b.mxelre = 12;
    b.relpa = relpa.data(), b.geo = geo.data(), b.mat = mat.data(), b.dloadt = dloadt.data();
    b.tempt = tempt.data(), b.upl = upl.data(), b.rextra = x.data(), b.lambac = lambac.data();
    b.mmfc = mmfc, b.ratios = ratios, b.load_change = change;
    b.yso = yso.data(), b.bso = bso.data(), b.dyso = dyso.data(), b.dbso = dbso.data();
    int ierr = 7;
    midspan_beam_update(b, 6, ierr);
    EXPECT_EQ(ierr, 0);
    const auto w0 = v1(x0.data());
    for (const int first : {73, 97}) {
      for (int i = 0; i < 12; ++i) {
        const bool shear_z = i == 2 || i == 8;
        const double want = w0(first + i) - (mode == 8 && shear_z ? 750.0 : 0.0);
        EXPECT_NEAR(w(first + i), want, 1e-9) << first + i;
      }
    }
  }
  process_records() = saved;
}

// A beam with a mid-span point, forces accumulated (no equilibrium
// iterations): increments scaled, totals accumulated, the mid-span plastic
// work added, and the three points' surfaces moved.
TEST(BeamEndForces, MidSpanUpdateAccumulates) {
  ProcessRecords saved = process_records();
  swtcom().ISURF1 = 0;
  std::vector<double> x(606, 0.0);
  auto w = v1(x.data());
  for (int i = 1; i <= 108; ++i) w(i) = 0.01 * i;
  for (int i = 523; i <= 534; ++i) w(i) = 0.001 * i;
  for (int i = 577; i <= 600; ++i) w(i) = i;
  const std::vector<double> x0 = x;
  V12 relpa{}, yso{}, bso{}, dyso{}, dbso{}, upl{};
  relpa[0] = 1.5;
  for (int i = 0; i < 12; ++i) dbso[i] = 1.0, dyso[i] = 2.0;
  std::array<double, 3> lambac = {0, 0, 4.0};
  const std::int32_t mmfc[3] = {1, 0, 1};
  const double ratios[3] = {0.5, 0.5, 0.5};
  std::array<double, 20> geo{}, mat{};
  std::array<double, 6> dloadt{};
  std::array<double, 3> tempt{};
  MidSpanBeam b;
  b.mode = 5, b.itflag = 0, b.drmin = 0.5, b.gtyp = 3, b.mxelre = 12;
  b.relpa = relpa.data(), b.geo = geo.data(), b.mat = mat.data(), b.dloadt = dloadt.data();
  b.tempt = tempt.data(), b.upl = upl.data(), b.rextra = x.data(), b.lambac = lambac.data();
  b.mmfc = mmfc, b.ratios = ratios;
  b.yso = yso.data(), b.bso = bso.data(), b.dyso = dyso.data(), b.dbso = dbso.data();
  int ierr = 7;
  midspan_beam_update(b, 6, ierr);
  EXPECT_EQ(ierr, 0);
  const auto w0 = v1(x0.data());
  for (auto [inc, tot, n] : {std::array{1, 7, 6}, std::array{13, 25, 12},
                             std::array{37, 49, 12}, std::array{61, 73, 12},
                             std::array{85, 97, 12}, std::array{523, 529, 6}}) {
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(w(inc + i), 0.5 * w0(inc + i)) << inc + i;
      EXPECT_NEAR(w(tot + i), w0(tot + i) + 0.5 * w0(inc + i), 1e-15) << tot + i;
    }
  }
  // Plastic work at mid-span with the forces before their update.
  EXPECT_NEAR(lambac[2], 4.0 + ELWORK(&w0(79), &w(67), &w(523)), 1e-15);
  // End 1 and mid-span are plastic, end 2 elastic.
  EXPECT_EQ(bso[0], 0.5);
  EXPECT_EQ(bso[6], 0.0);
  EXPECT_EQ(w(577), w0(577) + 0.5 * w0(583));
  EXPECT_EQ(w(589), w0(589) + 0.5 * w0(595));
  process_records() = saved;
}

}  // namespace
}  // namespace zanto
