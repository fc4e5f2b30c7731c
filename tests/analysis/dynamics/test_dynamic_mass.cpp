// Element and system mass: the beam mass matrix (lumped and consistent),
// which elements get mass, and the system mass of a two-beam cantilever
// with nodal masses in their own axes, by both equation solvers.
#include <gtest/gtest.h>

#include <array>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/dynamics/dynamic_analysis.h"
#include "analysis/dynamics/dynamic_mass.h"
#include "analysis/dynamics/time_integration.h"
#include "base/process_records.h"
#include "base/views.h"
#include "elements/beam/classic/element_transformations.h"
#include "data/named_parameters.h"
#include "linalg/solver_interface.h"
#include "platform/threads.h"
#include "platform/units.h"
#include "support/booked_arrays.h"
#include "support/classic_beam_model.h"
#include "support/frame_system.h"
#include "support/print_file.h"

namespace zanto {
namespace {

using Vec = std::vector<double>;
using IVec = std::vector<std::int32_t>;

// One beam: L = 2, rho A = 3 (+ 0.5 added in y, 0.25 extra in all), J term
// rho (I3 + I4) L.
struct BeamMassCase {
  int kind;
  double rotfac;
};

TEST(BeamMassMatrix, LumpedAndConsistentForms) {
  const double adma[3] = {0.0, 0.5, 0.0};
  const double L = 2.0, area = 0.01, rho = 300.0, i3 = 1e-4, i4 = 2e-4, xmass = 0.25;
  const double mx = (xmass + rho * area) * L, my = (0.5 + xmass + rho * area) * L;
  const double mz = mx, j = rho * (i3 + i4) * L;
  std::array<double, 144> em{};
  const auto EM = m1(em.data(), 12);
  int ierr = 0;
  for (const double f : {sp(0.01), 0.0}) {
    SCOPED_TRACE(f);
    DYN110(em.data(), adma, L, area, i3, i4, 9.9, rho, 1, f, xmass, 0, 1, 0, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_DOUBLE_EQ(EM(1, 1), mx / 2);
    EXPECT_DOUBLE_EQ(EM(8, 8), my / 2);
    EXPECT_DOUBLE_EQ(EM(4, 4), f * j / 2);
    // The rotary inertia of a half length, a rod of mass m/2 and length
    // L/2 turning about its end: (m/2) (L/2)^2 / 3.
    EXPECT_DOUBLE_EQ(EM(5, 5), f * (mz / 2) * (L / 2) * (L / 2) / 3);
    EXPECT_DOUBLE_EQ(EM(12, 12), f * (my / 2) * (L / 2) * (L / 2) / 3);
    EXPECT_EQ(EM(1, 7), 0.0);
  }
  DYN110(em.data(), adma, L, area, i3, i4, 9.9, rho, 2, 0.01, xmass, 0, 1, 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_DOUBLE_EQ(EM(1, 1) + EM(1, 7) + EM(7, 1) + EM(7, 7), mx);
  EXPECT_DOUBLE_EQ(EM(2, 2) + EM(2, 8) + EM(8, 2) + EM(8, 8), my);
  EXPECT_DOUBLE_EQ(EM(6, 2), 11 * my * L / 210);
  EXPECT_DOUBLE_EQ(EM(2, 6), EM(6, 2));
  EXPECT_DOUBLE_EQ(EM(11, 5), -mz * L * L / 140);
  EXPECT_DOUBLE_EQ(EM(10, 4), j / 6);
}

// A lumped mass turned over its four diagonal blocks gives every entry of
// the whole 12 x 12 transformation: the nonzero ones to the bit (the sums
// are those of the whole transformation without its zero terms), the rest
// zero; axes along the global ones (exact zeros in T) and skew ones, with
// and without rotary inertia and added mass.
TEST(BeamMassMatrix, LumpedMassTurnedOverItsDiagonalBlocksIsTheWholeTransformation) {
  const auto rotation = [](double a, double b, double c) {
    // Rows the element axes in global components: Rz(a) Ry(b) Rx(c).
    const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
    const double cc = std::cos(c), sc = std::sin(c);
    const double r[3][3] = {{ca * cb, ca * sb * sc - sa * cc, ca * sb * cc + sa * sc},
                            {sa * cb, sa * sb * sc + ca * cc, sa * sb * cc - ca * sc},
                            {-sb, cb * sc, cb * cc}};
    std::array<double, 9> t{};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) t[3 * i + j] = r[i][j];
    return t;
  };
  struct Case {
    const char* name;
    std::array<double, 9> t;
    double added_y, rotfac;
  };
  const Case cases[] = {
      {"global axes", {1, 0, 0, 0, 1, 0, 0, 0, 1}, 0.0, sp(0.01)},
      {"axes swapped with a sign", {0, 0, 1, 0, -1, 0, 1, 0, 0}, 0.7, sp(0.01)},
      {"skew brace", rotation(0.3, -0.8, 1.1), 0.7, sp(0.01)},
      {"skew brace, no rotary inertia", rotation(2.5, 0.4, -0.2), 0.0, 0.0},
      {"turned about z only", rotation(0.9, 0.0, 0.0), 1.3, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double adma[3] = {0.0, c.added_y, c.added_y};
    std::array<double, 144> em{}, whole{}, fast{};
    int ierr = 0;
    DYN110(em.data(), adma, 3.7, 0.02, 2e-4, 3e-4, 0.0, 7850.0, 1, c.rotfac, 0.1, 0, 1, 0, ierr);
    ASSERT_EQ(ierr, 0);
    ASSERT_TRUE(beam_mass_is_diagonal(em.data()));
    TRA12U(0, 0, c.t.data(), nullptr, nullptr, em.data(), whole.data());
    diagonal_beam_mass_to_global(c.t.data(), em.data(), fast.data());
    int nonzero = 0;
    for (int k = 0; k < 144; ++k) {
      EXPECT_EQ(fast[k], whole[k]) << k;
      if (whole[k] != 0.0) {
        ++nonzero;
        EXPECT_EQ(std::memcmp(&fast[k], &whole[k], sizeof(double)), 0) << k;
      }
    }
    EXPECT_GE(nonzero, 12);
  }
  // Consistent masses, and a value that is not a number off the diagonal,
  // are not taken as diagonal.
  std::array<double, 144> em{};
  const double adma[3] = {0.0, 0.0, 0.0};
  int ierr = 0;
  DYN110(em.data(), adma, 2.0, 0.01, 1e-4, 1e-4, 0.0, 7850.0, 2, 0.0, 0.0, 0, 1, 0, ierr);
  EXPECT_FALSE(beam_mass_is_diagonal(em.data()));
  DYN110(em.data(), adma, 2.0, 0.01, 1e-4, 1e-4, 0.0, 7850.0, 1, 0.0, 0.0, 0, 1, 0, ierr);
  EXPECT_TRUE(beam_mass_is_diagonal(em.data()));
  em[12 * 3 + 7] = std::nan("");
  EXPECT_FALSE(beam_mass_is_diagonal(em.data()));
}

TEST(BeamMassMatrix, UnknownMassKindIsRefused) {
  const double adma[3] = {0.0, 0.0, 0.0};
  std::array<double, 144> em{};
  const int unit = 61;
  OpenSpec spec;
  spec.file = testing::TempDir() + "dyn110_" + std::to_string(::getpid()) + ".txt";
  ASSERT_EQ(unit_open(unit, spec), 0);
  int ierr = 0;
  DYN110(em.data(), adma, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 3, 0.01, 0.0, 0, 1, unit, ierr);
  EXPECT_EQ(ierr, -1);
  unit_close(unit);
  std::ifstream in(spec.file);
  std::string a, b;
  std::getline(in, a);
  std::getline(in, b);
  EXPECT_EQ(a.rfind("***ERROR: elementmass type ", 0), 0u) << a;
  EXPECT_NE(a.find("3 not implemented"), std::string::npos) << a;
  EXPECT_EQ(b, " *** ERROR in routine DYN110");
  std::remove(spec.file.c_str());
}

// A cantilever of two beams along x (nodes 1-2-3, 2 m each), clamped at
// node 1, rho = 7850, A = 0.01, lumped mass; a nodal mass at node 3.
class SystemMass : public ClassicBeamTest {
 protected:
  static constexpr double kRho = 7850.0;

  // The arrays and limits of the element mass.
  void element_arrays(ClassicBeamModel& m) {
    const int nel = m.nel();
    m.ra("TMAPA")[3] = kRho;
    book_filled(m.iw(), m.rw(), "ADMA", Vec(3 * nel, 0.0), 0);
    book_filled(m.iw(), m.rw(), "X_ELMASS", Vec(nel, 0.0), 0);
    book_filled(m.iw(), m.rw(), "RMASS", Vec(144 * nel, 0.0), 0);
    CapacityLimits& c = maxcom();
    c.MXELRE = ClassicBeamModel::kMxElRe;
    c.MXGEPR = ClassicBeamModel::kMxGePr;
    c.MXMAPR = ClassicBeamModel::kMxMaPr;
    c.MXADPR = 3;
    stpcom().IMASSW = 1;
    stpcom().XLUMPM = sp(0.01);
  }
  // Those of the system mass too.
  void make(ClassicBeamModel& m, FrameSystem& /*s*/) {
    element_arrays(m);
    const int nnp = m.nnp();
    std::int32_t e = 0;
    const std::int32_t ntk = ARSIZE(m.iw(), "TK", 0, e);
    book_filled(m.iw(), m.rw(), "SMASS", Vec(ntk, 0.0), 0);
    book_filled(m.iw(), m.rw(), "MPMASS", IVec(nnp, 0), 0);
    book_filled(m.iw(), m.rw(), "TNMASS", Vec(6 * nnp, 0.0), 0);
    book_filled(m.iw(), m.rw(), "MLOCNMAS", IVec(nnp, 0), 0);
    // Each node's elements (one listed a node): a mass in turned axes is
    // assembled through the node's first element.
    IVec count(nnp, 1), first(nnp, 0);
    for (int n = 1; n <= nnp; ++n) first[n - 1] = std::min(std::max(n - 1, 1), m.nel());
    book_filled(m.iw(), m.rw(), "MNELNP", count, 0);
    book_filled(m.iw(), m.rw(), "MELNP", first, 0);
    sizcom().NTK = ntk;
    sizcom().NMMCEQ = ARSIZE(m.iw(), "TTCC", 0, e);
    sizcom().MXELNP = 1;
  }
  double param(ClassicBeamModel& m, const char* name) {
    int e = 0;
    return GTTSTR(m.ia("MSTRU"), name, 0, e);
  }
  // Entry (r, q) of SMASS, through the solver's product.
  double entry(ClassicBeamModel& m, FrameSystem& s, int r, int q) {
    Vec x(s.neq(), 0.0), y(s.neq(), 0.0), w(s.neq(), 0.0);
    x[q - 1] = 1.0;
    std::int32_t err = 0;
    MPRMLT(s.isolvr(), m.ra("SMASS"), x.data(), y.data(), w.data(), m.ia("MSOL"), s.neq(), 1, 1,
           1, 0, err);
    EXPECT_EQ(err, 0);
    return y[r - 1];
  }
  // Diagonal value of equation q of SMASS.
  double diagonal(ClassicBeamModel& m, FrameSystem& s, int q) { return entry(m, s, q, q); }
};

TEST_F(SystemMass, TotalsAndDiagonalWithNodalMassesInTheirOwnAxes) {
  // Node frames (TROT entries after the elements' own): a quarter turn about
  // z (local x along global Y) and an eighth turn.
  const double c = std::sqrt(0.5);
  const std::array<double, 9> quarter{0, -1, 0, 1, 0, 0, 0, 0, 1};
  const std::array<double, 9> eighth{c, -c, 0, c, c, 0, 0, 0, 1};
  struct Case {
    const char* name;
    const std::array<double, 9>* frame;
    std::array<double, 3> nodal;  // masses in the node's axes
    std::array<double, 3> global;  // as the system sees them
    double xy;  // the coupling of global X and Y at the node
  };
  // The eighth turn puts local x along (1, 1, 0)/sqrt 2 and local y along
  // (-1, 1, 0)/sqrt 2: the tensor 50 e1 e1 + 90 e2 e2 has 70 on both
  // diagonal terms and (50 - 90)/2 = -20 between X and Y.
  const Case cases[] = {
      {"no axes", nullptr, {50, 60, 70}, {50, 60, 70}, 0},
      {"quarter turn", &quarter, {50, 60, 70}, {60, 50, 70}, 0},
      {"eighth turn keeps equal masses", &eighth, {40, 40, 40}, {40, 40, 40}, 0},
      {"eighth turn couples X and Y", &eighth, {50, 90, 70}, {70, 70, 70}, -20},
  };
  for (const std::int32_t solver : {FrameSystem::kSkyline, FrameSystem::kSparse}) {
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(FrameSystem::solver_name(solver)) + " " + k.name);
      ClassicBeamModel m({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, {{1, 2}, {2, 3}});
      FrameSystem s(m, FrameSystem::clamped({1}), solver);
      make(m, s);
      m.put("NMASNP", 1);
      m.in("MPMASS", 1) = 3;
      for (int d = 0; d < 3; ++d) m.re("TNMASS", 12 + d + 1) = k.nodal[d];
      if (k.frame != nullptr) {
        const int entry = m.nel() + 1;
        std::copy(k.frame->begin(), k.frame->end(), m.trot(entry));
        m.in("MLOCNMAS", 3) = entry;
      }
      int ierr = 0;
      DYN000(m.iw(), m.rw(), "ELEMENT MASS", 0, 0, 0, ierr);
      DYN000(m.iw(), m.rw(), "SYSTEM MASS", 0, 0, 0, ierr);
      ASSERT_EQ(ierr, 0);
      const double beams = kRho * m.section().area * 4.0;
      EXPECT_NEAR(param(m, "SysMassX"), beams + k.global[0], 1e-3);
      EXPECT_NEAR(param(m, "SysMassY"), beams + k.global[1], 1e-3);
      EXPECT_NEAR(param(m, "SysMassZ"), beams + k.global[2], 1e-3);
      // Node 3 carries half of beam 2 and its nodal mass; node 2 half of
      // each beam.
      const double half = kRho * m.section().area * 2.0 / 2.0;
      for (int d = 1; d <= 3; ++d) {
        EXPECT_NEAR(diagonal(m, s, s.eq(FrameSystem::dof(3, d))), half + k.global[d - 1], 1e-9);
        EXPECT_NEAR(diagonal(m, s, s.eq(FrameSystem::dof(2, d))), 2 * half, 1e-9);
      }
      const int x3 = s.eq(FrameSystem::dof(3, 1)), y3 = s.eq(FrameSystem::dof(3, 2));
      EXPECT_NEAR(entry(m, s, y3, x3), k.xy, 1e-9);
      EXPECT_NEAR(entry(m, s, x3, y3), k.xy, 1e-9);
    }
  }
}

// The effective load of a later iteration takes its mass and damper terms
// from the nonzero entries of SMASS, C0DAMP and C0DMPPRE in the sparse
// storage: the same to the bit as the products over the whole storage,
// lumped (block-diagonal) and consistent (element blocks) alike, with
// matrices of either sign.
TEST_F(SystemMass, EffectiveLoadTermsAreThoseOfTheWholeStorageProducts) {
  for (const int kind : {1, 2}) {
    SCOPED_TRACE(kind == 1 ? "lumped" : "consistent");
    ClassicBeamModel m({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, {{1, 2}, {2, 3}});
    FrameSystem s(m, FrameSystem::clamped({1}), FrameSystem::kSparse);
    make(m, s);
    stpcom().IMASSW = kind;
    int ierr = 0;
    DYN000(m.iw(), m.rw(), "ELEMENT MASS", 0, 0, 0, ierr);
    DYN000(m.iw(), m.rw(), "SYSTEM MASS", 0, 0, 0, ierr);
    ASSERT_EQ(ierr, 0);
    const int neq = s.neq(), ntk = sizcom().NTK;
    const double* smass = m.ra("SMASS");
    // The dampers' matrices: a multiple of the mass, and one of the other
    // sign (the previous step's).
    Vec c0(ntk), c0pre(ntk);
    for (int i = 0; i < ntk; ++i) c0[i] = 0.3 * smass[i], c0pre[i] = -0.7 * smass[i];
    book_filled(m.iw(), m.rw(), "C0DAMP", c0, 0);
    book_filled(m.iw(), m.rw(), "C0DMPPRE", c0pre, 0);
    Vec v(neq), acc(neq), vpre(neq), dr(neq), totloa(neq);
    for (int i = 0; i < neq; ++i) {
      v[i] = std::sin(1.0 + i), acc[i] = std::cos(2.0 * i), vpre[i] = 0.1 * i - 0.55;
      dr[i] = 1.0 / (i + 3.0), totloa[i] = std::sqrt(i + 1.0);
    }
    // The system's own load vector DR is there already.
    std::copy(dr.begin(), dr.end(), m.ra("DR"));
    book_filled(m.iw(), m.rw(), "DYNV", v, 0);
    book_filled(m.iw(), m.rw(), "DYNA", acc, 0);
    book_filled(m.iw(), m.rw(), "DYNVPRE", vpre, 0);
    book_filled(m.iw(), m.rw(), "TOTLOA", totloa, 0);
    book_filled(m.iw(), m.rw(), "DREFF", Vec(neq, 0.0), 0);
    const double a = -0.05, a1 = 0.02;
    DYN330(m.iw(), m.rw(), s.isolvr(), 1, a, a1, 0.0, 0.25, 0.5, 0.05, 0, neq, m.nel(), 0,
           ierr);
    ASSERT_EQ(ierr, 0);
    // The same terms through the solver's product over the whole storage.
    Vec want(neq), x(neq), w(neq);
    std::int32_t err = 0;
    const auto whole = [&](const double* mat, int iflag) {
      MPRMLT(s.isolvr(), mat, x.data(), want.data(), w.data(), m.ia("MSOL"), neq, 1, 1, iflag,
             0, err);
      ASSERT_EQ(err, 0);
    };
    for (int i = 0; i < neq; ++i) x[i] = 0.0 + (1 + a) * a1 * v[i] + 1.0 * acc[i] + -a * a1 * vpre[i];
    whole(m.ra("SMASS"), -1);
    for (int i = 0; i < neq; ++i) x[i] = 0.0 + (1 + a) * v[i];
    whole(m.ra("C0DAMP"), -2);
    for (int i = 0; i < neq; ++i) x[i] = 0.0 + -a * vpre[i];
    whole(m.ra("C0DMPPRE"), -2);
    for (int i = 0; i < neq; ++i) want[i] += (1 + a) * dr[i];
    for (int i = 0; i < neq; ++i) want[i] += -a * totloa[i];
    const double* got = m.ra("DR");
    for (int i = 0; i < neq; ++i) EXPECT_EQ(got[i], want[i]) << i;
    EXPECT_NE(want[0], (1 + a) * dr[0] - a * totloa[0]);  // the mass terms are there
  }
}

// A helix of 150 lumped beams with added mass across them (each beam's
// mass turned into its own skew axes): the system mass is the same to the
// bit on 1, 3 and 5 threads, its total the beams' rho A L and added mass,
// and the coupling of global X and Y at an inner node (m_x - m_y)/2 cx cy
// per half beam for mass m_x along the beam and m_y across it.
TEST_F(SystemMass, BeamsTurnedOnSeveralThreadsGiveTheMassOfOneThread) {
  constexpr int kBeams = 150;
  std::vector<P3> points;
  std::vector<std::vector<int>> elements;
  for (int k = 0; k <= kBeams; ++k) {
    const double phi = 0.37 * k;
    points.push_back({5.0 * std::cos(phi), 5.0 * std::sin(phi), 0.6 * k});
    if (k > 0) elements.push_back({k, k + 1});
  }
  const double added = 40.0;  // kg/m across the member
  Vec first;
  for (const int threads : {1, 3, 5}) {
    SCOPED_TRACE(threads);
    ClassicBeamModel m(points, elements, 1, 4000000);
    FrameSystem s(m, FrameSystem::clamped({1}), FrameSystem::kSparse);
    make(m, s);
    for (int e = 1; e <= m.nel(); ++e) {
      m.re("ADMA", 3 * (e - 1) + 2) = added;
      m.re("ADMA", 3 * (e - 1) + 3) = added;
    }
    set_thread_count(threads);
    int ierr = 0;
    DYN000(m.iw(), m.rw(), "ELEMENT MASS", 0, 0, 0, ierr);
    DYN000(m.iw(), m.rw(), "SYSTEM MASS", 0, 0, 0, ierr);
    set_thread_count(0);
    ASSERT_EQ(ierr, 0);
    const double* smass = m.ra("SMASS");
    const Vec got(smass, smass + sizcom().NTK);
    if (first.empty()) {
      first = got;
      // The total along X counts every beam whole (the clamped node's
      // halves too).
      const double mu = kRho * m.section().area;
      double lx = 0.0, coupling = 0.0;
      const int inner = 50;  // node between beams 49 and 50
      for (int e = 1; e <= kBeams; ++e) {
        const auto& a = points[e - 1];
        const auto& b = points[e];
        const double dx = b[0] - a[0], dy = b[1] - a[1], dz = b[2] - a[2];
        const double l = std::sqrt(dx * dx + dy * dy + dz * dz);
        const double mx = mu * l, my = (mu + added) * l;
        const double cx = dx / l, cy = dy / l;
        // Mass along X of the beam: mx cx^2 + my (1 - cx^2).
        const double along_x = mx * cx * cx + my * (1.0 - cx * cx);
        lx += along_x;
        if (e == inner - 1 || e == inner) coupling += (mx - my) / 2 * cx * cy;
      }
      EXPECT_NEAR(param(m, "SysMassX"), lx, 1e-6 * lx);
      const int x = s.eq(FrameSystem::dof(inner, 1)), y = s.eq(FrameSystem::dof(inner, 2));
      EXPECT_NEAR(entry(m, s, y, x), coupling, 1e-9 * std::abs(coupling) + 1e-9);
      EXPECT_GT(std::abs(coupling), 1.0);
    } else {
      ASSERT_EQ(got.size(), first.size());
      EXPECT_EQ(std::memcmp(got.data(), first.data(), got.size() * sizeof(double)), 0);
    }
  }
}

// A beam whose failure code is beyond 3 in magnitude uses twice its
// stored length; passive, model-5, sleeping and fractured elements get no
// mass.
TEST_F(SystemMass, WhichBeamsGetMass) {
  ClassicBeamModel m({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, {{1, 2}, {2, 3}});
  FrameSystem s(m, FrameSystem::clamped({1}), FrameSystem::kSkyline);
  element_arrays(m);
  const double per_end = kRho * m.section().area * 2.0 / 2.0;
  struct Case {
    const char* name;
    const char* array;
    int value;
    double em11;  // EM(1,1) of beam 2 afterwards (sentinel 7 when untouched)
  };
  const Case cases[] = {
      {"failure code -4", "MMFAIL", -4, 2 * per_end},
      {"failure code 3", "MMFAIL", 3, per_end},
      {"passive", "MELPAS", 1, 7.0},
      {"model 5", "MELMOD", 5, 7.0},
      {"asleep", "MELACT", 2, 7.0},
      {"fractured", "MFRACT", 1, 7.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m.in(c.array, 2) = c.value;
    m.re("RMASS", 144 + 1) = 7.0;
    int ierr = 0;
    DYN000(m.iw(), m.rw(), "ELEMENT MASS", 0, 0, 0, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_DOUBLE_EQ(m.re("RMASS", 144 + 1), c.em11);
    EXPECT_DOUBLE_EQ(m.re("RMASS", 1), per_end);
    m.in(c.array, 2) = 0;
  }
}

// A floating body (type 112) whose history record was never initiated (all
// zeros, no matrix pointers): the element mass reports it and fails without
// reading outside the record; the beam beside it still gets its mass.
TEST_F(SystemMass, FloatingBodyMassOfAnUninitiatedRecordFails) {
  TemporaryPrintFile print("floating_body_mass");
  ClassicBeamModel m({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, {{1, 2}, {2, 3}});
  FrameSystem s(m, FrameSystem::clamped({1}), FrameSystem::kSkyline);
  element_arrays(m);
  book_filled(m.iw(), m.rw(), "MPELHI", IVec{1, 1}, 0);
  book_filled(m.iw(), m.rw(), "ELHIST", Vec(10, 0.0), 0);
  m.in("MELTYP", 2) = 112;
  int ierr = 0;
  DYN000(m.iw(), m.rw(), "ELEMENT MASS", 0, 0, kUnitPrint, ierr);
  EXPECT_EQ(ierr, -1);
  const std::string text = print.text();
  EXPECT_NE(text.find("*** ERROR IN Hyd_Body_Mas02 ***"), std::string::npos) << text;
  EXPECT_NE(text.find(" *** ERROR in routine DYN000 "), std::string::npos) << text;
  EXPECT_DOUBLE_EQ(m.re("RMASS", 1), kRho * m.section().area * 2.0 / 2.0);
}

}  // namespace
}  // namespace zanto
