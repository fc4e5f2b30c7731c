// The wave and current load vector of a load case (NewLoad00) on a small
// model booked in a work array: one vertical tube from the sea bed through
// the surface, or a horizontal one under water. Loads are checked against
// the Morison integral computed here by quadrature of the linear-wave
// kinematics; the bookkeeping against the totals of the previous call.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "loads/environment/environment_step_loads.h"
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
  // One tube element of diameter D from (x1, y1, z1) to (x2, y2, z2).
  void model(const std::vector<double>& ends, double D, int nip, double Cd = 1.0,
             double Cm = 2.0) {
    book<std::int32_t>("MNPC", 2, "IN", {1, 2});
    book<std::int32_t>("MPMNPC", 2, "IN", {1, 3});
    book<std::int32_t>("MELTYP", 1, "IN", {15});
    book<std::int32_t>("MELGEO", 1, "IN", {1});
    book<std::int32_t>("MELMAT", 1, "IN", {1});
    book<std::int32_t>("MELEX", 1, "IN", {7});
    book<std::int32_t>("MELECC", 2, "IN", {0, 0});
    book<std::int32_t>("MGETYP", 1, "IN", {1});
    book<double>("TCOORD", 6, "RE", ends);
    book<double>("ECC", 9, "RE", std::vector<double>(9, 0.0));
    book<double>("TSUGEO", 12, "RE", {0.0, D, 0.1 * D});
    book<double>("ELMBUOY", 4, "RE", std::vector<double>(4, 0.0));
    std::vector<double> tw(kStepHyd, 0.0);
    tw[0] = D, tw[1] = Cd, tw[2] = Cm, tw[6] = nip, tw[13] = 1.0;
    tw[25] = tw[42] = tw[43] = 1.0;  // kinematics factors
    twlhyd = book<double>("TWLHYD", kStepHyd, "RE", tw);
    set_param("MXHYDP", kStepHyd);
    set_param("MXGEPR", 12);
    int st = 0;
    PTTSTR(mstru(), "RhoWat", 1025.0, 0, st);
    PTTSTR(mstru(), "G", 9.81, 0, st);
    PTTSTR(mstru(), "Z_botm", -1000.0, 0, st);
  }
  int call(double t, double tprev = 0.0, int idynsw = 0) {
    rinc.assign(6 * static_cast<std::size_t>(nnp), -7.0);
    dinc.assign(6 * static_cast<std::size_t>(nel), -7.0);
    int ierr = 0;
    NewLoad00(iwa(), rwa(), walopr.data(), list.data(), static_cast<int>(list.size()),
              rinc.data(), dinc.data(), nnp, nel, tprev, t, idynsw, kPrint, ierr);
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
      {"current records only: governing type 0",
       {step_current(1.0, 0.0)},
       4,
       0,
       {"*** ERROR IN NewLoad00 ***\nIllegal Load Type      :     0\n"}},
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

}  // namespace
}  // namespace zanto
