// The wave simulation dispatcher: the frequency grid, the engines it routes
// to (checked against linear wave theory computed here), the stretched
// models, the work-space and model-code refusals, and the spectrum vector.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/named_parameters.h"
#include "loads/waves/simulation/simulation_dispatcher.h"
#include "support/print_file.h"

namespace zanto {
namespace {

double disp_wave_k(double w, double h) {
  double lo = 1e-9, hi = 10.0;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (w * w - 9.81 * mid * std::tanh(mid * h) > 0 ? lo : hi) = mid;
  }
  return lo;
}

// One request with the simulation's defaults, over a measured record of
// cosines (ITS 0) or a regular wave (ITS 6).
struct Request {
  int np = 128, iexcod = 2, its = 0, ic = 1, ik = 2, nwork = 20000, ntsno = 1;
  float dt = 0.78125f;  // DF = 0.01 Hz
  float dep = 50.0f, flow = 0.0f, fhigh = 0.64f, theta = 0.0f;
  std::vector<float> w = std::vector<float>(20000, 0.0f), auxs = std::vector<float>(30, 0.0f);
  std::vector<float> coord{0.0f, 0.0f, -3.0f}, parsur{0, 0, 0};
  std::vector<int> iopadd{0, 0, 0};
  std::int32_t iran = 1;
  int isurf = 0, status = 99;
  void record(const std::vector<std::tuple<int, double, double>>& parts) {
    for (int j = 0; j < np; ++j) {
      double v = 0;
      for (const auto& [i, amp, ph] : parts) v += amp * std::cos(2 * M_PI * (i - 1) * j / np + ph);
      w[j] = static_cast<float>(v);
    }
  }
  // A new sea starts with an elevation request, which makes the engine take
  // its components afresh (from the record at the start of W).
  void begin() {
    const int kind = ik;
    ik = 1;
    run();
    ik = kind;
  }
  void run() {
    SIMKIN(w.data(), nwork, np, dt, iexcod, its, 500, flow, fhigh, auxs.data(), 0, 10, 2.0f,
           theta, coord.data(), dep, ic, ik, nullptr, nullptr, 0, iran, 0, 0.0f, isurf, kUnitPrint,
           status, 0, nullptr, 0, ntsno, 1.0f, iopadd.data(), 0, parsur.data(), 1.0f, 100.0f, 0);
  }
};

TEST(WaveSimDispatcher, FrequencyGrid) {
  struct Case {
    int n;
    float dt, flow, fhigh;
    int nf, ifl, ifh;
  };
  const Case cases[] = {{1024, 0.5f, 0.03f, 0.5f, 512, 16, 257},
                        {1024, 0.5f, 0.0f, 0.5f, 512, 2, 257},
                        {1024, 0.5f, 0.03f, 5.0f, 512, 16, 513}};
  for (const Case& c : cases) {
    int nf = 0, ifl = 0, ifh = 0;
    float df = 0;
    Sim_FreqGrid(c.n, c.dt, c.flow, c.fhigh, nf, df, ifl, ifh);
    EXPECT_EQ(nf, c.nf);
    EXPECT_FLOAT_EQ(df, 1.0f / 512.0f);
    EXPECT_EQ(ifl, c.ifl) << c.flow;
    EXPECT_EQ(ifh, c.ifh) << c.fhigh;
  }
  const float a[] = {1.0f, -3.0f, 2.5f};
  float mx = 0, mn = 0;
  Sim_MaxMin(a, 3, mx, mn);
  EXPECT_EQ(mx, 2.5f);
  EXPECT_EQ(mn, -3.0f);
}

TEST(WaveSimDispatcher, TransformAndRegularEnginesFollowLinearTheory) {
  const double w = 2 * M_PI * 0.1, kk = disp_wave_k(w, 50.0);
  const double fac = w * std::cosh(kk * 47) / std::sinh(kk * 50);
  {
    Request rq;
    rq.record({{11, 1.5, 0.4}});
    rq.begin();
    rq.run();
    EXPECT_EQ(rq.status, 0);
    for (int j = 0; j < rq.np; j += 7) {
      EXPECT_NEAR(rq.w[j], 1.5 * fac * std::cos(w * j * rq.dt + 0.4), 2e-4) << j;
      EXPECT_NEAR(rq.w[rq.isurf - 1 + j], 1.5 * std::cos(w * j * rq.dt + 0.4), 1e-4) << j;
    }
  }
  {
    Request rq;
    rq.its = 6;
    rq.auxs[0] = 10.0f;  // period
    rq.auxs[1] = 1.5f;
    rq.auxs[2] = 0.0f;
    rq.run();
    EXPECT_EQ(rq.status, 0);
    EXPECT_EQ(rq.isurf, rq.np + 1);
    for (int j = 0; j < rq.np; j += 7) {
      EXPECT_NEAR(rq.w[j], 1.5 * fac * std::sin(w * j * rq.dt), 2e-4) << j;
    }
  }
}

TEST(WaveSimDispatcher, StretchedModelFollowsTheSurface) {
  // Model 7: u = a w cosh(k(z - eta + d))/sinh(kd) cos(w t); the quadratic
  // interpolation over three levels is good to a small fraction of a.
  const double w = 2 * M_PI * 0.1, kk = disp_wave_k(w, 50.0);
  Request rq;
  rq.iexcod = 7;
  rq.coord = {0.0f, 0.0f, -1.0f};
  rq.record({{11, 2.0, 0.0}});
  rq.begin();
  rq.run();
  EXPECT_EQ(rq.status, 0);
  for (int j = 0; j < rq.np; ++j) {
    const double eta = 2.0 * std::cos(w * j * rq.dt);
    const double u = eta >= -1.0 ? 2.0 * w * std::cosh(kk * (-1.0 - eta + 50)) / std::sinh(kk * 50) *
                                       std::cos(w * j * rq.dt)
                                 : 0.0;
    EXPECT_NEAR(rq.w[j], u, 0.01) << j;
  }
}

TEST(WaveSimDispatcher, StretchedResultDoesNotDependOnThePreviousPoint) {
  // Two components whose relative phase changes with x, so that the surface
  // extremes differ from point to point.
  auto sea = [](float x) {
    Request rq;
    rq.iexcod = 6;
    rq.coord = {x, 0.0f, -2.0f};
    rq.record({{11, 2.0, 0.0}, {26, 1.0, 1.0}});
    rq.begin();
    return rq;
  };
  Request fresh = sea(40.0f);
  fresh.run();
  Request after = sea(0.0f);
  after.run();
  after.coord = {40.0f, 0.0f, -2.0f};
  after.run();
  EXPECT_EQ(after.status, 0);
  for (int j = 0; j < fresh.np; ++j) EXPECT_NEAR(after.w[j], fresh.w[j], 1e-5) << j;
}

TEST(WaveSimDispatcher, RefusalsOfSizeAndModel) {
  TemporaryPrintFile print("wsdispatch");
  {
    Request rq;
    rq.nwork = 28 * 64 + 14;
    rq.run();
    EXPECT_EQ(rq.status, -1);
    EXPECT_EQ(print.text(),
              " ***** ERROR MESSAGE FROM ROUTINE SIMKIN *****\n"
              "     **** PROGRAM EXCEEDS SIZE OF WORKING ARRAY ****\n\n\n");
  }
  {
    Request rq;
    rq.its = 6;
    rq.nwork = 2 * rq.np;
    rq.run();
    EXPECT_EQ(rq.status, -1);
    print.text();
  }
  for (const auto& [its, code] : std::vector<std::pair<int, int>>{{1, 9}, {6, 4}, {1, 17}}) {
    Request rq;
    rq.its = its;
    rq.iexcod = code;
    rq.run();
    EXPECT_EQ(rq.status, -2) << its << " " << code;
    EXPECT_EQ(print.text(),
              " *****ERROR MESSAGE FROM ROUTINE SIMKIN *****\n     **** WAVE MODEL NOT IMPLEMENTED ******* \n");
  }
  {
    Request rq;
    rq.its = 6;
    rq.iexcod = 13;
    rq.w.assign(rq.w.size(), 4.0f);
    rq.run();
    EXPECT_EQ(rq.status, 0);
    EXPECT_EQ(rq.w[0], 4.0f);
    EXPECT_EQ(print.text(), " *****  ERROR MESSAGE FROM ROUTINE SIMKIN ****\n\n Unknown wave models\n\n");
  }
}

TEST(WaveSimDispatcher, SpectrumVectorFromTheStore) {
  std::vector<std::int32_t> store(310, 0);
  int ierr = 0;
  STROPN(store.data(), 310, 1, 1, kUnitPrint, ierr);
  ASSERT_EQ(ierr, 0);
  PTSTRU(store.data(), "ITS", 1, kUnitPrint, ierr);
  PTTSTR(store.data(), "HS", 4.0, kUnitPrint, ierr);
  PTTSTR(store.data(), "TP", 10.0, kUnitPrint, ierr);
  std::vector<float> auxs(30, 0.0f);
  int status = 0;
  WavKin_Mk_Auxs(auxs.data(), store.data(), kUnitPrint, status);
  EXPECT_EQ(status, 0);
  EXPECT_FLOAT_EQ(auxs[0], 4.0f);
  EXPECT_FLOAT_EQ(auxs[1], 10.864f);
  // A regular Stokes wave: the coefficient record and the deep-water flag.
  PTSTRU(store.data(), "ITS", 6, kUnitPrint, ierr);
  PTSTRU(store.data(), "IEXCOD", 16, kUnitPrint, ierr);
  PTTSTR(store.data(), "WPER", 10.0, kUnitPrint, ierr);
  PTTSTR(store.data(), "AMPL", 1.0, kUnitPrint, ierr);
  PTTSTR(store.data(), "DEP", 50.0, kUnitPrint, ierr);
  WavKin_Mk_Auxs(auxs.data(), store.data(), kUnitPrint, status);
  EXPECT_EQ(status, 0);
  EXPECT_FLOAT_EQ(auxs[25], 10.0f);
  EXPECT_FLOAT_EQ(auxs[22], 50.0f);  // the depth word of the record
  // A measured record has no spectrum vector.
  TemporaryPrintFile print("wsauxs");
  PTSTRU(store.data(), "ITS", 0, kUnitPrint, ierr);
  WavKin_Mk_Auxs(auxs.data(), store.data(), kUnitPrint, status);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(print.text(), "*** ERROR IN  WavKin_Mk_Auxs ***\n");
}

}  // namespace
}  // namespace zanto
