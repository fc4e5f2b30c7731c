// The beams' deflections under the reference load of the generated bows:
// the mid-span deflection relative to the chord from a linear solution of
// the frame, against the closed forms of elastic beams (Timoshenko and Gere
// 1961): a simply supported beam under a uniform load sags 5 q L^4 / (384
// E I) at mid-span; a cantilever with a tip load P has its mid-span point
// P L^3 / (16 E I) behind its chord; a column under an axial load alone does
// not bend.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "model/bow_reference_deflection.h"

namespace zanto {
namespace {

constexpr double kBowE = 2.1e11, kBowA = 0.05, kBowIt = 0.008, kBowIy = 0.004, kBowIz = 0.002;

// Beams of length L along x in a row, nodes 1 .. n + 1; local axes the
// global ones.
struct BeamRowModel {
  int n;
  double len;
  std::vector<std::int32_t> meltyp, melpas, mfract, melgeo, mnpc, mpmnpc, nboun;
  std::vector<double> tcoord, trot, tgepa, relpa, cloadi, dloadi;
  BeamRowModel(int count, double l) : n(count), len(l) {
    for (int e = 0; e < n; ++e) {
      meltyp.push_back(15), melpas.push_back(0), mfract.push_back(0), melgeo.push_back(1);
      mnpc.push_back(e + 1), mnpc.push_back(e + 2), mpmnpc.push_back(2 * e + 1);
      for (int k = 0; k < 9; ++k) trot.push_back(k % 4 == 0 ? 1.0 : 0.0);
      for (int k = 0; k < 14; ++k) relpa.push_back(k == 0 ? l / n : (k == 3 ? kBowE : 0.0));
    }
    mpmnpc.push_back(2 * n + 1);
    for (int k = 0; k <= n; ++k) tcoord.insert(tcoord.end(), {l * k / n, 0.0, 0.0});
    nboun.assign(6 * (n + 1), 0);
    tgepa = {kBowA, kBowIt, kBowIy, kBowIz, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    cloadi.assign(6 * (n + 1), 0.0);
    dloadi.assign(6 * n, 0.0);
  }
  void hold(int node, std::vector<int> dofs) {
    for (int d : dofs) nboun[6 * (node - 1) + d - 1] = 1;
  }
  bool solve(std::vector<double>& defl) const {
    BowFrameModel m;
    m.nel = n, m.nnp = n + 1, m.mxgepr = 20, m.mxelre = 14;
    m.meltyp = meltyp.data(), m.melpas = melpas.data(), m.mfract = mfract.data();
    m.melgeo = melgeo.data(), m.mnpc = mnpc.data(), m.mpmnpc = mpmnpc.data();
    m.nboun = nboun.data(), m.tcoord = tcoord.data(), m.trot = trot.data();
    m.tgepa = tgepa.data(), m.relpa = relpa.data(), m.cloadi = cloadi.data();
    m.dloadi = dloadi.data();
    return bow_reference_deflections(m, defl);
  }
};

TEST(BowReferenceDeflection, MidSpanDeflectionRelativeToTheChordFollowsTheClosedForms) {
  const double l = 10.0, q = -2.0e4, p = 3.0e5;
  {
    // One beam on a pin and a roller (held against twist), a uniform load
    // in z: it sags the way the load points.
    BeamRowModel r(1, l);
    r.hold(1, {1, 2, 3, 4});
    r.hold(2, {2, 3});
    r.dloadi = {0, 0, q, 0, 0, q};
    std::vector<double> defl;
    ASSERT_TRUE(r.solve(defl));
    EXPECT_NEAR(defl[1], 5 * q * std::pow(l, 4) / (384 * kBowE * kBowIy), 1e-6 * std::abs(defl[1]));
    EXPECT_NEAR(defl[0], 0.0, 1e-9 * std::abs(defl[1]));
  }
  {
    // A cantilever of two beams with a tip load in y: each beam's
    // deflection relative to its chord from the cantilever's cubic, the
    // outer beam's P (L/2)^3 / (16 E I) behind its chord less the part of its
    // end rotation difference the inner beam's curvature gives.
    BeamRowModel r(2, l);
    r.hold(1, {1, 2, 3, 4, 5, 6});
    r.cloadi[6 * 2 + 1] = p;
    std::vector<double> defl;
    ASSERT_TRUE(r.solve(defl));
    // w(x) = P x^2 (3 L - x) / (6 E I); relative mid-span deflection of the
    // segment a..b: w((a+b)/2) - (w(a) + w(b)) / 2.
    const auto w = [&](double x) { return p * x * x * (3 * l - x) / (6 * kBowE * kBowIz); };
    const auto rel = [&](double a, double b) { return w((a + b) / 2) - (w(a) + w(b)) / 2; };
    EXPECT_NEAR(defl[0], rel(0, l / 2), 1e-6 * std::abs(rel(0, l / 2)));
    EXPECT_NEAR(defl[2], rel(l / 2, l), 1e-6 * std::abs(rel(l / 2, l)));
    EXPECT_LT(defl[2], 0.0);  // the tip load is +y, the segment lies behind its chord
  }
  {
    // The whole cantilever as one beam: - P L^3 / (16 E I).
    BeamRowModel r(1, l);
    r.hold(1, {1, 2, 3, 4, 5, 6});
    r.cloadi[6 + 1] = p;
    std::vector<double> defl;
    ASSERT_TRUE(r.solve(defl));
    EXPECT_NEAR(defl[0], -p * l * l * l / (16 * kBowE * kBowIz), 1e-6 * p * l * l * l / (16 * kBowE * kBowIz));
  }
}

TEST(BowReferenceDeflection, AColumnUnderAnAxialLoadDoesNotBendAndNoLoadGivesNoSolution) {
  BeamRowModel r(4, 8.0);
  r.hold(1, {1, 2, 3, 4, 5, 6});
  std::vector<double> defl;
  EXPECT_FALSE(r.solve(defl));  // no load: the bows keep the reference direction
  r.cloadi[6 * 4] = -1.0e6;
  ASSERT_TRUE(r.solve(defl));
  for (double d : defl) EXPECT_NEAR(d, 0.0, 1e-15);
}

}  // namespace
}  // namespace zanto
