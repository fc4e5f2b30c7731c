// The update phase of a super element: expansion of the super-node
// increment, local iterations and the forces handed back to the beam.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "elements/superelement/superelement_condensation.h"
#include "elements/superelement/superelement_interface.h"
#include "elements/superelement/superelement_local_views.h"
#include "elements/superelement/superelement_module.h"
#include "elements/superelement/superelement_update.h"
#include "platform/units.h"
#include "support/named_work_array.h"
#include "support/print_file.h"
#include "elements/superelement/local_beam_model.h"

namespace zanto {
namespace {

// The annulus routine's pi/4.
double routine_area(const LocalBeamSpec& s) {
  const double di = s.d - 2.0 * s.t;
  return 0.7853975 * (s.d * s.d - di * di);
}

class LocalUpdate : public ::testing::Test {
 protected:
  void build(const LocalBeamSpec& s, std::vector<double> kmblc = {0.0}) {
    spec_ = s;
    mem_.assign(100000, 0.0);
    LocalBeamModel::build(iw(), rw(), 200000, s, kUnitPrint);
    ASSERT_EQ(LocalBeamModel::set_up(iw(), rw(), kUnitPrint), 0) << print_.text();
    book_exchange(x_.iw(), x_.rw(), kmblc, kUnitPrint);
    int ierr = 0;
    KMBGlStf(iw(), rw(), x_.iw(), x_.rw(), kUnitPrint, ierr);
    ASSERT_EQ(ierr, 0) << print_.text();
  }
  std::int32_t* iw() { return reinterpret_cast<std::int32_t*>(mem_.data()); }
  double* rw() { return mem_.data(); }
  std::vector<double> local(std::string_view n, int k) { return booked_reals(iw(), rw(), n, k); }
  int param(std::string_view n) {
    LocalArea a(iw(), rw(), 0);
    return a.get(n);
  }
  double ea_over(double l) const { return spec_.e * routine_area(spec_) / l; }

  LocalBeamSpec spec_;
  std::vector<double> mem_;
  NamedWorkArray x_;
  TemporaryPrintFile print_{"kmb_update"};
};

TEST_F(LocalUpdate, StepFactorScalesOnlyTheLoadDrivenPart) {
  // Super node 2 moves delta along the axis and the interior node carries P
  // along the axis: the interior node moves delta/2 + f P (L/2) / (2 EA).
  const double p = 5.0e4, delta = 0.2;
  struct Case {
    const char* what;
    bool loaded;
    double f;
    bool backup;  // a second back substitution on the copy
  };
  const Case cases[] = {
      {"f 1", true, 1.0, false},
      {"f 0.5", true, 0.5, true},
      {"f 0.5 without loaded nodes", false, 0.5, false},
      {"f just inside the band", true, 1.0009, false},
  };
  for (const Case& c : cases) {
    LocalBeamSpec s;
    if (c.loaded) s.loads = {nodal_load_record(1, 1, {p, 0, 0, 0, 0, 0})};
    build(s, {1.0, 1.0, 1.0});
    std::array<double, 12> v{};
    v[6] = delta;
    int ierr = 0;
    KMBS2L(iw(), rw(), v.data(), c.f, kUnitPrint, ierr);
    ASSERT_EQ(ierr, 0) << c.what;
    const std::vector<double> du = local("DU", 18);
    const double load = c.loaded ? p * (s.length / 2.0) / (2.0 * s.e * routine_area(s)) : 0.0;
    const double f = c.backup ? c.f : 1.0;
    EXPECT_NEAR(du[0], delta / 2.0 + f * load, 1e-9 * delta) << c.what;
    EXPECT_NEAR(du[12], delta, 1e-12) << c.what;  // super node 2 as given
    EXPECT_EQ(du[6], 0.0) << c.what;
    // The copy of the system is used only when the load part is scaled.
    const std::vector<double> vecbck = local("VECBCK", 2 * param("NEQ"));
    const bool touched = std::any_of(vecbck.begin(), vecbck.end(), [](double d) { return d != 0; });
    EXPECT_EQ(touched, c.backup) << c.what;
  }
}

TEST_F(LocalUpdate, AxialStretchGivesTheBeamForcesAtTheSuperNodes) {
  build({});
  const double delta = 0.3;
  double* du = x_.reals("DU");
  double* u = x_.reals("U");
  du[6] = u[6] = delta;
  int ierr = 0;
  KMB_Retrack(iw(), rw(), x_.iw(), x_.rw(), kUnitPrint, ierr);
  ASSERT_EQ(ierr, 0) << print_.text();
  const std::vector<double> tfle = x_.reals("TFLE", 12);
  const double n = ea_over(spec_.length) * delta;
  EXPECT_NEAR(tfle[0], -n, 1e-9 * n);
  EXPECT_NEAR(tfle[6], n, 1e-9 * n);
  for (int k : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11}) EXPECT_NEAR(tfle[k], 0.0, 1e-9 * n) << k;
  EXPECT_EQ(x_.reals("BEAMPR", 9)[2], 1.0);
  EXPECT_EQ(local("UGSUP1", 6), (std::vector<double>(u, u + 6)));
}

TEST_F(LocalUpdate, RigidTranslationLeavesNoForces) {
  build({});
  double* du = x_.reals("DU");
  double* u = x_.reals("U");
  for (int end : {0, 6}) {
    du[end] = u[end] = 0.5;
    du[end + 2] = u[end + 2] = -0.25;
  }
  int ierr = 0;
  KMB_Retrack(iw(), rw(), x_.iw(), x_.rw(), kUnitPrint, ierr);
  ASSERT_EQ(ierr, 0) << print_.text();
  for (double d : local("DUSUP", 12)) EXPECT_NEAR(d, 0.0, 1e-12);
  for (double f : x_.reals("TFLE", 12)) EXPECT_NEAR(f, 0.0, 1e-6);
}

TEST_F(LocalUpdate, LocalIterationsRunExactlyTheirNumber) {
  // Asked iterations run their number whatever the residual. With the
  // equilibrium correction and no iterations the update iterates not at
  // all. A model that asks for neither is iterated until its internal
  // degrees of freedom balance: this linear one is in balance after its
  // expansion and is not iterated.
  struct Case {
    int locitr, ieqcor, iterations;
  };
  for (const Case c : {Case{0, 1, 0}, Case{1, 0, 1}, Case{3, 0, 3}, Case{0, 0, 0}}) {
    LocalBeamSpec s;
    s.locitr = c.locitr;
    s.ieqcor = c.ieqcor;
    s.loads = {nodal_load_record(1, 1, {0, 100, 0, 0, 0, 0})};
    build(s, {1.0, 1.0, 1.0});
    x_.reals("BEAMPR")[1] = 0.7;
    int ierr = 0;
    KMB_Retrack(iw(), rw(), x_.iw(), x_.rw(), kUnitPrint, ierr);
    ASSERT_EQ(ierr, 0) << c.locitr << print_.text();
    EXPECT_EQ(param("ITER"), c.iterations) << c.locitr << " " << c.ieqcor;
    // Without iterations the beam's step factor and load list stay.
    const bool none = c.iterations == 0;
    EXPECT_EQ(x_.reals("BEAMPR", 9)[1], none ? 0.7 : 1.0) << c.locitr;
    const std::vector<double> kept = {1, 1, 1}, cleared(3, 0.0);
    EXPECT_EQ(x_.reals("KMBLC", 3), none ? kept : cleared) << c.locitr;
    // The applied load accumulates with the beam's step factor only.
    EXPECT_NEAR(local("CUMLOA", 18)[1], 70.0, 1e-12) << c.locitr;
  }
}

TEST_F(LocalUpdate, UpdateCopiesTheResultsToTheSecondArea) {
  build({});
  std::vector<double> second(5000, -1.0);
  auto* iw2 = reinterpret_cast<std::int32_t*>(second.data());
  int ierr = 0;
  IniDMS2(iw2, 10000, 20, kUnitPrint, ierr);
  ASSERT_EQ(ierr, 0);
  for (double step : {0.1, 0.2}) {
    double* du = x_.reals("DU");
    double* u = x_.reals("U");
    du[6] = 0.1;
    u[6] = step;
    int niw = 0, niwl = 200000, niwl2 = 10000;
    ASSERT_EQ(KOMBRA(x_.iw(), x_.rw(), niw, iw(), rw(), niwl, iw2, second.data(), niwl2, 300), 0)
        << print_.text();
    EXPECT_EQ(booked_reals(iw2, second.data(), "U", 18), local("U", 18)) << step;
    EXPECT_NEAR(local("U", 18)[12], step, 1e-12);
  }
}

TEST(SuperElementForces, SuperNodeWithoutElementsGetsNoForce) {
  // Nodes 1-3, super nodes 2 and 3; element 1 (nodes 1, 2), node 3 alone.
  const std::vector<std::int32_t> mpevec = {1, 13}, mpmnpc = {1, 3}, mnpc = {1, 2};
  const std::vector<std::int32_t> melnp = {1, 1, 0}, mnelnp = {1, 1, 0};
  std::vector<double> tfle(12);
  for (int k = 0; k < 12; ++k) tfle[k] = k + 1.0;
  std::vector<double> susint(12, 0.0);
  KMB_SintAdd(susint.data(), tfle.data(), mpevec.data(), mpmnpc.data(), mnpc.data(), 2, 3,
              melnp.data(), mnelnp.data(), 1);
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(susint[k], k + 7.0);  // node 2 is the element's second node
    EXPECT_EQ(susint[6 + k], 0.0);
  }
}

}  // namespace
}  // namespace zanto
