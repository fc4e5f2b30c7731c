// The wave and current load vector of a load case (NewLoad00) on a small
// model booked in a work array: one vertical tube from the sea bed through
// the surface, or a horizontal one under water. Loads are checked against
// the Morison integral computed here by quadrature of the linear-wave
// kinematics; the bookkeeping against the totals of the previous call.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "loads/environment/environment_step_loads.h"
#include "loads/hydro/fluid_structure_coupling.h"
#include "platform/threads.h"
#include "platform/units.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

constexpr int kStepHyd = 46;  // words of TWLHYD per element

// Airy record of amplitude a, period T in depth d (still-water level 0),
// phase such that a crest passes x = 0 at t = 0.
std::vector<double> step_airy(double a, double T, double d) {
  return {1.0, a, T, 0.0, -std::acos(-1.0) / 2.0, 0.0, d, 0.0, 0.0, 0.0, 0.0, 0.0};
}
// Uniform current U towards direction dir (degrees).
std::vector<double> step_current(double U, double dir) {
  std::vector<double> r(20, 0.0);
  r[0] = 1001.0, r[1] = U, r[3] = dir, r[5] = -1000.0;
  return r;
}

class EnvironmentStepLoads : public SizingDeck {
 protected:
  std::vector<double> walopr;
  std::vector<std::int32_t> list;
  std::vector<double> rinc, dinc;
  int nel = 1, nnp = 2;

  void add_record(const std::vector<double>& r) {
    list.push_back(static_cast<std::int32_t>(walopr.size()) + 1);
    walopr.insert(walopr.end(), r.begin(), r.end());
  }
  template <class T>
  T* book(std::string_view name, int len, std::string_view type, const std::vector<T>& v) {
    std::int32_t pos = 0, st = 0;
    ARBOOK(iwa(), name, pos, len, "STRU", type, 0, st);
    EXPECT_EQ(st, 0) << name;
    T* p = type == "IN" ? reinterpret_cast<T*>(iwa() + (pos - 1))
                        : reinterpret_cast<T*>(rwa() + (pos - 1));
    for (std::size_t i = 0; i < v.size(); ++i) p[i] = v[i];
    return p;
  }
  double* twlhyd = nullptr;
  // Tube elements of diameter D between consecutive points of `nodes`
  // (three coordinates each), nip integration points each.
  void model(const std::vector<double>& nodes, double D, int nip, double Cd = 1.0, double Cm = 2.0,
             const std::vector<double>& T = {1, 0, 0, 0, 1, 0, 0, 0, 1}) {
    nnp = static_cast<int>(nodes.size() / 3);
    nel = nnp - 1;
    std::vector<std::int32_t> mnpc, mpmnpc = {1}, ones(nel, 1), ex, ecc0(2 * nel, 0);
    for (int e = 1; e <= nel; ++e) {
      mnpc.push_back(e), mnpc.push_back(e + 1);
      mpmnpc.push_back(2 * e + 1);
      ex.push_back(6 + e);
    }
    book<std::int32_t>("MNPC", 2 * nel, "IN", mnpc);
    book<std::int32_t>("MPMNPC", nel + 1, "IN", mpmnpc);
    book<std::int32_t>("MELTYP", nel, "IN", std::vector<std::int32_t>(nel, 15));
    book<std::int32_t>("MELGEO", nel, "IN", ones);
    book<std::int32_t>("MELMAT", nel, "IN", ones);
    book<std::int32_t>("MELEX", nel, "IN", ex);
    book<std::int32_t>("MELECC", 2 * nel, "IN", ecc0);
    book<std::int32_t>("MGETYP", 1, "IN", {1});
    book<double>("TCOORD", 3 * nnp, "RE", nodes);
    book<double>("ECC", 9, "RE", std::vector<double>(9, 0.0));
    std::vector<double> trot;
    for (int e = 0; e < nel; ++e) trot.insert(trot.end(), T.begin(), T.end());
    book<double>("TROT", 9 * nel, "RE", trot);
    book<double>("TSUGEO", 12, "RE", {0.0, D, 0.1 * D});
    book<double>("ELMBUOY", 4 * nel, "RE", std::vector<double>(4 * nel, 0.0));
    std::vector<double> tw(kStepHyd * static_cast<std::size_t>(nel), 0.0);
    for (int e = 0; e < nel; ++e) {
      double* c = tw.data() + kStepHyd * e;
      c[0] = D, c[1] = Cd, c[2] = Cm, c[4] = D, c[6] = nip, c[13] = 1.0;
      c[25] = c[42] = c[43] = 1.0;  // kinematics factors
    }
    twlhyd = book<double>("TWLHYD", kStepHyd * nel, "RE", tw);
    set_param("MXHYDP", kStepHyd);
    set_param("MXGEPR", 12);
    int st = 0;
    PTTSTR(mstru(), "RhoWat", 1025.0, 0, st);
    PTTSTR(mstru(), "G", 9.81, 0, st);
    PTTSTR(mstru(), "Z_botm", -1000.0, 0, st);
  }
  // Points on the z axis from z1 to z2 every dz.
  static std::vector<double> vertical(double z1, double z2, double dz) {
    std::vector<double> v;
    for (double z = z1; z <= z2 + 1e-9; z += dz) v.insert(v.end(), {0.0, 0.0, z});
    return v;
  }
  int call(double t, double tprev = 0.0, int idynsw = 0) {
    rinc.assign(6 * static_cast<std::size_t>(nnp), -7.0);
    dinc.assign(6 * static_cast<std::size_t>(nel), -7.0);
    int ierr = 0;
    NewLoad00(iwa(), rwa(), walopr.data(), list.data(), static_cast<int>(list.size()), rinc.data(),
              dinc.data(), nnp, nel, tprev, t, idynsw, kPrint, ierr);
    return ierr;
  }
  double real(std::string_view name) {
    int st = 0;
    return GTTSTR(mstru(), name, 0, st);
  }
};

TEST_F(EnvironmentStepLoads, RefusedCases) {
  struct Case {
    const char* what;
    std::vector<std::vector<double>> records;
    int nip;
    int nwavfreq;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"riser record without current",
       {step_airy(1.0, 10.0, 30.0), {5.0, 1.0, 10.0, 0, 0, 0, 30.0, 0, 0, 0}},
       4,
       0,
       {"*** ERROR IN NewLoad00 ***\nCurrent must be specified when Vuxel load is used.\n"}},
      {"too many correction frequencies",
       {step_airy(1.0, 10.0, 30.0)},
       4,
       10001,
       {"*** ERROR IN NewLoad00 ***\nToo many frequencies for wave correction. \n"
        "Specified Number of frequenceis         :    10001\n"
        "Maximum   Number                        :    10000\n"}},
      {"too many integration points",
       {step_airy(1.0, 10.0, 30.0)},
       100,
       0,
       {"*** ERROR IN NewLoad00 ***\nToo many Integration Points for Element :        7\n"
        "Specified Number                        :      100\n"
        "Maximum   Number                        :       99\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start_up();
    walopr.clear(), list.clear();
    for (const auto& r : c.records) add_record(r);
    model({0, 0, -30, 0, 0, 10}, 1.0, c.nip);
    set_param("nWavFreq", c.nwavfreq);
    EXPECT_EQ(call(1.0), -1);
    const std::string out = print_file();
    for (const std::string& l : c.lines) EXPECT_NE(out.find(l), std::string::npos) << out;
  }
}

TEST_F(EnvironmentStepLoads, EvaluationIntervalHoldsTheLoads) {
  // dTWavCal 0.5 with steps of 0.1 from 0.1: the calls up to 0.5 return
  // zero increments at once, the call at 0.6 evaluates and stores the time.
  // (A dry model: the element's diameter word is 0, so nothing is loaded.)
  add_record(step_airy(1.0, 10.0, 30.0));
  model({0, 0, -30, 0, 0, 10}, 1.0, 4);
  twlhyd[0] = 0.0;
  int st = 0;
  PTTSTR(mstru(), "dTWavCal", 0.5, 0, st);
  for (int i = 1; i <= 6; ++i) {
    const double t = 0.1 * i;
    ASSERT_EQ(call(t, t - 0.1), 0) << t;
    for (double v : rinc) EXPECT_EQ(v, 0.0) << t;
    for (double v : dinc) EXPECT_EQ(v, 0.0) << t;
    EXPECT_FLOAT_EQ(real("T_WavCal"), i < 6 ? 0.0f : 0.6f) << t;
  }
}

// Local axes of a member along +z (rows x, y, z of the transformation,
// stored column by column): x = (0, 0, 1), y = (1, 0, 0), z = (0, 1, 0).
const std::vector<double> kStepVertical = {0, 1, 0, 0, 0, 1, 1, 0, 0};

// The Morison force per unit length (x) on a fixed vertical tube at height
// z and time t under an Airy crest passing x = 0 at t = 0, with the
// kinematics of the still-water level held above it: drag on the
// horizontal velocity plus inertia on its acceleration; zero above the
// surface and at or below the sea bed.
struct StepMorison {
  double a, T, d, D, Cd, Cm;
  double rho = 1025.0, g = 9.81;
  double omega() const { return 2.0 * std::acos(-1.0) / T; }
  double k() const {
    const double w = omega(), L0 = g * T * T / (2.0 * std::acos(-1.0));
    if (d / L0 > 0.5) return w * w / g;
    double lo = 1e-9, hi = 10.0;
    for (int i = 0; i < 200; ++i) {
      const double mid = 0.5 * (lo + hi);
      (g * mid * std::tanh(mid * d) < w * w ? lo : hi) = mid;
    }
    return lo;
  }
  double theta(double t) const { return omega() * t + std::acos(-1.0) / 2.0; }
  double eta(double t) const { return a * std::sin(theta(t)); }
  double f(double z, double t) const {
    if (z <= -d || z >= eta(t)) return 0.0;
    const double ze = std::min(z, 0.0), kk = k(), w = omega();
    const double F = d / (g * T * T / (2.0 * std::acos(-1.0))) > 0.5
                         ? std::exp(kk * ze)
                         : std::cosh(kk * (ze + d)) / std::sinh(kk * d);
    const double u = w * a * F * std::sin(theta(t)), ud = w * w * a * F * std::cos(theta(t));
    const double area = std::acos(-1.0) * D * D / 4.0;
    return 0.5 * rho * Cd * D * std::abs(u) * u + rho * Cm * area * ud;
  }
};

TEST_F(EnvironmentStepLoads, VerticalTubeBaseShearAndOverturningInAnAiryWave) {
  // Tubes of D 1 in 2 m elements from the sea bed to z = 10 (a short one
  // at the sea bed, whose own point carries nothing), two points an
  // element: at the crest (t = 0, surface 3 m up, drag only) and when the
  // surface is 1 m down (inertia and drag). The program's base shear and
  // overturning moment about the sea bed against the test's sum over the
  // same points (each element carrying L (f1 + f2) / 2 at its mid-height),
  // and the shear against the integral of f from the sea bed to the
  // surface by Simpson's rule.
  struct Case {
    const char* what;
    StepMorison sea;
  } cases[] = {{"d 30, H 6, T 10, Cd 0.7, Cm 2.0", {3.0, 10.0, 30.0, 1.0, 0.7, 2.0}},
               {"d 200, H 6, T 10, Cd 1, Cm 2", {3.0, 10.0, 200.0, 1.0, 1.0, 2.0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const StepMorison& m = c.sea;
    const double t_low =
        (std::acos(-1.0) + std::asin(1.0 / 3.0) - std::acos(-1.0) / 2.0) / m.omega();  // eta = -1
    for (double t : {0.0, t_low}) {
      SCOPED_TRACE(t);
      start_up();
      walopr.clear(), list.clear();
      add_record(step_airy(m.a, m.T, m.d));
      std::vector<double> zs = {-m.d};
      for (double z = -m.d + 0.1; z < 10.0 + 1e-9; z += 2.0) zs.push_back(std::round(z * 10) / 10);
      zs.push_back(10.0);
      std::vector<double> nodes;
      for (double z : zs) nodes.insert(nodes.end(), {0.0, 0.0, z});
      model(nodes, m.D, 2, m.Cd, m.Cm, kStepVertical);
      set_param("iStoBSH", 1);
      int st = 0;
      PTTSTR(mstru(), "Z_botm", -m.d, 0, st);
      ASSERT_EQ(call(t), 0) << print_file();
      double S = 0.0, M = 0.0;
      for (std::size_t i = 0; i + 1 < zs.size(); ++i) {
        const double L = zs[i + 1] - zs[i];
        const double F = L * (m.f(zs[i], t) + m.f(zs[i + 1], t)) / 2.0;
        S += F;
        M += F * ((zs[i] + zs[i + 1]) / 2.0 + m.d);
      }
      EXPECT_NEAR(real("WaveXLoa"), S, 2e-5 * std::abs(S));
      EXPECT_NEAR(real("BSHEAR"), std::abs(S), 2e-5 * std::abs(S));
      EXPECT_NEAR(real("OVTMOM"), std::abs(M), 2e-5 * std::abs(M));
      EXPECT_NEAR(real("WaveYLoa"), 0.0, 1e-6 * std::abs(S));
      // Simpson's rule over the wetted length.
      const double top = m.eta(t);
      const int n = 20000;
      const double h = (top + m.d) / n;
      double I = m.f(-m.d + 1e-12, t) + m.f(top - 1e-12, t);
      for (int i = 1; i < n; ++i) I += (i % 2 ? 4.0 : 2.0) * m.f(-m.d + i * h, t);
      I *= h / 3.0;
      EXPECT_NEAR(S, I, 0.02 * std::abs(I));
      // The nodal increments of this first evaluation sum to the shear.
      double fx = 0.0;
      for (int i = 0; i < nnp; ++i) fx += rinc[6 * i];
      double qx = 0.0;
      for (int e = 0; e < nel; ++e)
        qx += (zs[e + 1] - zs[e]) * (dinc[6 * e] + dinc[6 * e + 3]) / 2.0;
      EXPECT_NEAR(fx + qx, S, 2e-5 * std::abs(S));
    }
  }
}

TEST_F(EnvironmentStepLoads, IncrementsAgainstTheLastTotals) {
  // The first evaluation of a run returns the totals; the next at the same
  // instant nothing; increments over several instants add up to the totals
  // of the last one (compared with a first evaluation at that instant).
  const std::vector<double> nodes = vertical(-30.0, 10.0, 4.0);
  auto setup = [&] {
    start_up();
    walopr.clear(), list.clear();
    add_record(step_airy(3.0, 10.0, 30.0));
    model(nodes, 1.0, 3, 0.7, 2.0, kStepVertical);
  };
  setup();
  std::vector<double> rsum(6 * nnp, 0.0), dsum(6 * nel, 0.0);
  for (double t : {0.0, 1.5, 3.5}) {
    ASSERT_EQ(call(t), 0) << print_file();
    for (std::size_t i = 0; i < rsum.size(); ++i) rsum[i] += rinc[i];
    for (std::size_t i = 0; i < dsum.size(); ++i) dsum[i] += dinc[i];
    set_param("JWLCOU", param("JWLCOU") + 1);
  }
  ASSERT_EQ(call(3.5), 0);
  for (double v : rinc) EXPECT_EQ(v, 0.0);
  for (double v : dinc) EXPECT_EQ(v, 0.0);
  setup();
  ASSERT_EQ(call(3.5), 0);
  double scale = 0.0;
  for (double v : dinc) scale = std::max(scale, std::abs(v));
  ASSERT_GT(scale, 100.0);
  for (std::size_t i = 0; i < dsum.size(); ++i) EXPECT_NEAR(dsum[i], dinc[i], 1e-9 * scale) << i;
  for (std::size_t i = 0; i < rsum.size(); ++i) EXPECT_NEAR(rsum[i], rinc[i], 1e-9 * scale) << i;
}

TEST_F(EnvironmentStepLoads, SameLoadsOnAnyNumberOfThreads) {
  // The beams' point forces are computed on the worker threads when there
  // are several: the increments, the stored totals, the base shear and
  // the buoyancy are the same to the bit as on one thread. Tubes from below
  // Z_botm (points passed over) through the surface (dry points) to 10 m
  // up, in a wave with and without a current, over two instants.
  const std::vector<std::vector<std::vector<double>>> seas = {
      {step_airy(3.0, 10.0, 30.0)}, {step_airy(2.0, 8.0, 30.0), step_current(1.0, 30.0)}};
  struct Out {
    std::vector<double> rinc, dinc, waloto;
    double shear = 0.0, moment = 0.0, buoyancy = 0.0;
    std::string print;
  };
  const auto run = [&](const std::vector<std::vector<double>>& sea, int threads) {
    set_thread_count(threads);
    start_up();
    walopr.clear(), list.clear();
    for (const auto& r : sea) add_record(r);
    model(vertical(-30.0, 10.0, 1.0), 1.0, 3, 0.7, 2.0, kStepVertical);
    set_param("iStoBSH", 1);
    int st = 0;
    PTTSTR(mstru(), "Z_botm", -26.5, 0, st);
    Out o;
    for (double t : {0.0, 2.5}) {
      EXPECT_EQ(call(t), 0) << print_file();
      o.rinc.insert(o.rinc.end(), rinc.begin(), rinc.end());
      o.dinc.insert(o.dinc.end(), dinc.begin(), dinc.end());
      set_param("JWLCOU", param("JWLCOU") + 1);
    }
    const double* waloto = optional_real_array(iwa(), rwa(), "WALOTO");
    if (waloto != nullptr) o.waloto.assign(waloto, waloto + 30 * nel + 6 * nnp);
    o.shear = real("BSHEAR"), o.moment = real("OVTMOM"), o.buoyancy = real("BUOYFORT");
    o.print = print_file();
    set_thread_count(0);
    return o;
  };
  const auto same = [](const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() &&
           std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
  };
  for (std::size_t k = 0; k < seas.size(); ++k) {
    SCOPED_TRACE(k);
    const Out one = run(seas[k], 1);
    double scale = 0.0;
    for (double v : one.dinc) scale = std::max(scale, std::abs(v));
    ASSERT_GT(scale, 100.0);
    ASSERT_FALSE(one.waloto.empty());
    for (int threads : {2, 3, 5}) {
      SCOPED_TRACE(threads);
      const Out more = run(seas[k], threads);
      EXPECT_TRUE(same(one.rinc, more.rinc));
      EXPECT_TRUE(same(one.dinc, more.dinc));
      EXPECT_TRUE(same(one.waloto, more.waloto));
      EXPECT_EQ(std::memcmp(&one.shear, &more.shear, sizeof(double)), 0);
      EXPECT_EQ(std::memcmp(&one.moment, &more.moment, sizeof(double)), 0);
      EXPECT_EQ(std::memcmp(&one.buoyancy, &more.buoyancy, sizeof(double)), 0);
      EXPECT_EQ(one.print, more.print);
    }
  }
}

TEST_F(EnvironmentStepLoads, CurrentAloneGivesSteadyDrag) {
  // A current of 1 m/s towards +x, beside a wave of amplitude 0 or alone
  // (its own record then gives the still-water level 0 and the depth 200):
  // every wholly submerged element carries 0.5 rho Cd D U^2 per metre at
  // both ends; an element below Z_botm carries nothing, and a dry one
  // nothing.
  std::vector<double> alone = step_current(1.0, 0.0);
  alone[5] = 0.0, alone[6] = 200.0;
  const std::vector<std::vector<std::vector<double>>> cases = {
      {step_airy(0.0, 10.0, 200.0), step_current(1.0, 0.0)}, {alone}};
  for (const auto& records : cases) {
    SCOPED_TRACE(records.size());
    start_up();
    walopr.clear(), list.clear();
    for (const auto& r : records) add_record(r);
    model(vertical(-200.0, 10.0, 2.0), 1.0, 2, 1.0, 2.0, kStepVertical);
    int st = 0;
    PTTSTR(mstru(), "Z_botm", -150.0, 0, st);
    ASSERT_EQ(call(0.0), 0) << print_file();
    const double q = 0.5 * 1025.0 * 1.0 * 1.0 * 1.0;
    for (int e = 0; e < nel; ++e) {
      const double z1 = -200.0 + 2.0 * e, z2 = z1 + 2.0;
      const double* Q = &dinc[6 * static_cast<std::size_t>(e)];
      if (z2 < 0.0 && z1 >= -150.0) {
        EXPECT_NEAR(Q[0], q, 1e-6 * q) << z1;
        EXPECT_NEAR(Q[3], q, 1e-6 * q) << z1;
      } else if (z1 >= 0.0 || z2 < -150.0) {
        EXPECT_NEAR(Q[0], 0.0, 1e-9) << z1;
        EXPECT_NEAR(Q[3], 0.0, 1e-9) << z1;
      }
      EXPECT_NEAR(Q[1], 0.0, 1e-9);
    }
  }
}

TEST_F(EnvironmentStepLoads, HorizontalTubeBuoyancyAndTheBuoyancySwitch) {
  // A horizontal tube D 1, L 10 at z = -10 in a calm sea (amplitude 0) with
  // a current of 1 m/s along y: buoyancy rho g pi D^2 / 4 L upwards, drag
  // 0.5 rho Cd D U^2 L along y. iBuoySW 1 keeps only the buoyancy, -1 only
  // the drag.
  const double rho = 1025.0, g = static_cast<double>(9.81f), D = 1.0, L = 10.0;
  const double buoy = rho * g * std::acos(-1.0) * D * D / 4.0 * L;
  const double drag = 0.5 * rho * 1.0 * D * 1.0 * L;
  for (int sw : {0, 1, -1}) {
    SCOPED_TRACE(sw);
    start_up();
    walopr.clear(), list.clear();
    add_record(step_airy(0.0, 10.0, 30.0));
    add_record(step_current(1.0, 90.0));
    model({0, 0, -10, 10, 0, -10}, D, 3);
    set_param("iBuoySW", sw);
    ASSERT_EQ(call(0.0), 0) << print_file();
    double f[3] = {0, 0, 0};
    for (int i = 0; i < nnp; ++i)
      for (int c = 0; c < 3; ++c) f[c] += rinc[6 * i + c];
    for (int c = 0; c < 3; ++c) f[c] += L * (dinc[c] + dinc[3 + c]) / 2.0;
    EXPECT_NEAR(f[2], sw == -1 ? 0.0 : buoy, 1e-5 * buoy);
    EXPECT_NEAR(f[1], sw == 1 ? 0.0 : drag, 1e-5 * drag);
    EXPECT_NEAR(f[0], 0.0, 1e-6 * buoy);
    // The element's buoyancy is recorded whatever the switch.
    EXPECT_NEAR(real("BUOYFORT"), buoy, 1e-5 * buoy);
    EXPECT_NEAR(real("COBabsX"), 5.0, 1e-5);
    EXPECT_NEAR(real("COBabsZ"), -10.0, 1e-5);
  }
}

TEST_F(EnvironmentStepLoads, AddedMassOfASubmergedTube) {
  // Cm 2, D 1, wholly under water: the element's added mass per metre
  // across the member is (Cm - 1) rho pi D^2 / 4 = 805.03 kg/m, none along
  // it; a dry tube gets none.
  for (double z : {-10.0, 20.0}) {
    SCOPED_TRACE(z);
    start_up();
    walopr.clear(), list.clear();
    add_record(step_airy(0.0, 10.0, 30.0));
    model({0, 0, z, 10, 0, z}, 1.0, 3);
    twlhyd[29] = 1.0;  // added mass on the wetted points
    set_param("MXADPR", 3);
    double* adma = book<double>("ADMA", 3, "RE", {-1.0, -1.0, -1.0});
    ASSERT_EQ(call(0.5, 0.4, 1), 0) << print_file();
    const double m = z < 0.0 ? 1025.0 * 3.14159 / 4.0 : 0.0;
    EXPECT_NEAR(adma[0], 0.0, 1e-9);
    EXPECT_NEAR(adma[1], m, 1e-6);
    EXPECT_NEAR(adma[2], m, 1e-6);
    if (z < 0.0) {
      EXPECT_NEAR(adma[1], 805.03, 0.005);
    }
  }
}

TEST_F(EnvironmentStepLoads, StoredHistoryInTimeOrder) {
  // A ring of three stored instants, oldest at position 2: order (2, 3, 1).
  // Two stored nodes, six values per instant each.
  book<std::int32_t>("MSTOSWAP", 3, "IN", {2, 3, 1});
  book<double>("STORTIME", 3, "RE", {0.3, 0.1, 0.2});
  book<double>("STORWAVE", 3, "RE", {3.0, 1.0, 2.0});
  std::vector<double> vel(36), acc(36);
  for (int node = 0; node < 2; ++node)
    for (int slot = 0; slot < 3; ++slot)
      for (int c = 0; c < 6; ++c) {
        vel[18 * node + 6 * slot + c] = 100 * node + 10 * slot + c;
        acc[18 * node + 6 * slot + c] = -(100 * node + 10 * slot + c);
      }
  book<double>("STORVEL", 36, "RE", vel);
  book<double>("STORACC", 36, "RE", acc);
  std::vector<double> ht(3), hw(3), hv(36), ha(36);
  int ierr = 0;
  StoHist_Order(iwa(), rwa(), 3, 2, ht.data(), hw.data(), hv.data(), ha.data(), kPrint, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(ht, (std::vector<double>{0.1, 0.2, 0.3}));
  EXPECT_EQ(hw, (std::vector<double>{1.0, 2.0, 3.0}));
  const int from[3] = {1, 2, 0};
  for (int node = 0; node < 2; ++node)
    for (int i = 0; i < 3; ++i)
      for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(hv[18 * node + 6 * i + c], 100 * node + 10 * from[i] + c);
        EXPECT_EQ(ha[18 * node + 6 * i + c], -(100 * node + 10 * from[i] + c));
      }
}

TEST_F(EnvironmentStepLoads, StoredHistoryWhileTheStoreFills) {
  // Two of three instants stored (order 1, 2, free): they lead, the third
  // entry is zero; an empty store gives zeros.
  book<std::int32_t>("MSTOSWAP", 3, "IN", {1, 2, 0});
  book<double>("STORTIME", 3, "RE", {0.1, 0.2, 7.0});
  book<double>("STORWAVE", 3, "RE", {1.0, 2.0, 7.0});
  std::vector<double> vel(18, 0.0);
  for (int slot = 0; slot < 3; ++slot) vel[6 * slot + 2] = 10.0 * (slot + 1);
  book<double>("STORVEL", 18, "RE", vel);
  book<double>("STORACC", 18, "RE", vel);
  std::vector<double> ht(3, -1), hw(3, -1), hv(18, -1), ha(18, -1);
  int ierr = 0;
  StoHist_Order(iwa(), rwa(), 3, 1, ht.data(), hw.data(), hv.data(), ha.data(), kPrint, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(ht, (std::vector<double>{0.1, 0.2, 0.0}));
  EXPECT_EQ(hw, (std::vector<double>{1.0, 2.0, 0.0}));
  EXPECT_EQ(hv[2], 10.0);
  EXPECT_EQ(hv[8], 20.0);
  EXPECT_EQ(hv[14], 0.0);
  EXPECT_EQ(ha[14], 0.0);
}

TEST_F(EnvironmentStepLoads, DryElementWordIsPassedOver) {
  add_record(step_airy(3.0, 10.0, 30.0));
  model(vertical(-30.0, 10.0, 10.0), 1.0, 3, 0.7, 2.0, kStepVertical);
  for (int e = 0; e < nel; ++e) twlhyd[kStepHyd * e] = 0.0;
  ASSERT_EQ(call(0.0), 0) << print_file();
  for (double v : rinc) EXPECT_EQ(v, 0.0);
  for (double v : dinc) EXPECT_EQ(v, 0.0);
}

}  // namespace
}  // namespace zanto

namespace zanto {
namespace {

TEST_F(EnvironmentStepLoads, FluidSolverForcesRoundTrip) {
  // Node exchange by files (load type 10, kind 1): the forces the fluid
  // solver wrote for the two nodes come back as node loads, increments of
  // their totals; the step-end exchange appends the displacement
  // increments of both nodes.
  add_record({10.0, 1.0, 2.0, 1.0, 0.0, 0.0, 0.0, 0.0, 10.0, 66.0, 67.0, 68.0});
  model({0, 0, -30, 0, 0, 10}, 1.0, 2);
  const std::string forces = file_prefix() + "_unit66.txt";
  std::ofstream(forces) << "100 0 -50 0 0 0\n0 200 0 1 2 3\n";
  ASSERT_EQ(call(2.0), 0) << print_file();
  EXPECT_EQ(rinc, (std::vector<double>{100, 0, -50, 0, 0, 0, 0, 200, 0, 1, 2, 3}));
  EXPECT_EQ(param("IPFSI"), 1);
  EXPECT_EQ(real("dT_FSI"), 2.0);
  // Unchanged forces at the next evaluation: nothing more.
  set_param("JWLCOU", param("JWLCOU") + 1);
  ASSERT_EQ(call(3.0), 0);
  for (double v : rinc) EXPECT_EQ(v, 0.0);
  std::vector<double> u(12, 0.0), du = {0.5, 0, 0, 0, 0, 0, 0, 0, -0.25, 0, 0, 0};
  int ierr = 0;
  FSID00(walopr.data(), u.data(), du.data(), nullptr, mstru(), kPrint, ierr);
  ASSERT_EQ(ierr, 0);
  unit_flush(67);
  std::ifstream in(file_prefix() + "_unit67.txt");
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  unit_close(66);
  unit_close(67);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "      0.50000      0.00000      0.00000      0.00000      0.00000      0.00000");
  EXPECT_EQ(lines[1], "      0.00000      0.00000     -0.25000      0.00000      0.00000      0.00000");
}

}  // namespace
}  // namespace zanto
