// End-of-step drivers of a converged step on a model booked as the model
// allocation books it: the reactions, the selections of the soil-history,
// damage and surface-impact updates, and the geometry of asleep beams.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/nonlinear/end_of_step_updates.h"
#include "analysis/nonlinear/end_of_step_workers.h"
#include "support/element_model.h"

namespace zanto {
namespace {

class EndOfStepUpdates : public ElementModel {
 protected:
  void TearDown() override {
    reset_soil_history_services();
    ElementModel::TearDown();
  }
  // Beam 1 on nodes 1-2, the elements of `more` after it.
  void model(const std::vector<ModelElement>& more = {}) {
    std::vector<ModelElement> elements = {{15, 0, {1, 2}}};
    elements.insert(elements.end(), more.begin(), more.end());
    build(elements, {{0, 0, 0}, {0, 0, 5}, {3, 0, 0}}, 1, {{"MxReaRes", 20}});
    put("MXELNP", 4);
  }
};

TEST_F(EndOfStepUpdates, ReactionsWithoutFoundationNodesUseTheStepVectors) {
  model();
  for (int j = 0; j < 6; ++j) ints("NBOUN")[j] = 1;
  ints("MNELNP")[0] = ints("MNELNP")[1] = 1;
  ints("MELNP")[0] = ints("MELNP")[4] = 1;
  double* reac = reals("REAC");
  double* cloadt = reals("CLOADT");
  for (int j = 0; j < 12; ++j) {
    reac[j] = 10.0 + j;
    cloadt[j] = j < 6 ? 0.5 : 10.0 + j;  // in balance at the free node 2
  }
  put("ITER", 3);
  int ierr = 0;
  Reac_Sto00(iw(), rw(), kLpu, ierr);
  EXPECT_EQ(ierr, 0) << printed();
  EXPECT_EQ(real_param("ReacXdir"), 9.5);
  EXPECT_EQ(real_param("ReacZdir"), 11.5);
  EXPECT_EQ(real_param("AppXdir"), 0.5 + 16.0);
  EXPECT_EQ(reals("REACRES")[0], 9.5);
  EXPECT_EQ(reals("REACRES")[3], 3.0);
}

// Pile-soil springs: only those of soil material (type 3) reach the soil
// histories.
TEST_F(EndOfStepUpdates, SoilHistoriesOnlyForSoilSprings) {
  static int reached = 0;
  struct Case {
    const char* what;
    int pile, material_type;
    bool reached;
  };
  const Case cases[] = {
      {"pile spring of a material of type 1", 1, 1, false},
      {"no pile", 0, 3, false},
      {"pile spring of soil", 2, 3, true},
  };
  soil_history_services().SoilHist_01 = [](int, const double*, const std::int32_t*, int, double*,
                                           int, std::int32_t*, int, int&) { ++reached; };
  for (const Case& c : cases) {
    model({{18, 0, {3}}});
    ints("MEL2PI")[2] = c.pile;
    ints("MATYP")[0] = c.material_type;
    reached = 0;
    int ierr = 0;
    SoilHist_00(iw(), rw(), kLpu, ierr);
    EXPECT_EQ(ierr, 0) << c.what;
    EXPECT_EQ(reached, c.reached ? 1 : 0) << c.what;
    EXPECT_EQ(printed(), "") << c.what;
  }
  soil_history_services() = SoilHistoryServices{};
}

// The soil histories in order, the strain-rate effect only in a dynamic run
// with the rate switch on; the pile's record number passed on.
TEST_F(EndOfStepUpdates, SoilStrainRateOnlyInDynamicRunsWithTheSwitch) {
  static std::string calls;
  struct Case {
    int dynamic, rate;
    const char* want;
  };
  const Case cases[] = {{0, 1, "1 F7 2p7 "}, {1, 0, "1 F7 2p7 "}, {1, 1, "1 F7 2p7 4p7 "},
                        {2, 1, "1 F7 2p7 4p7 "}};
  SoilHistoryServices& s = soil_history_services();
  s.SoilHist_01 = [](int, const double*, const std::int32_t*, int, double*, int, std::int32_t*,
                     int, int&) { calls += "1 "; };
  s.SoilHist_Find = [](int key, const std::int32_t*, int) {
    calls += "F" + std::to_string(key) + " ";
    return key;
  };
  s.SoilHist_02 = [](int, const double*, const std::int32_t*, int, double*, int, std::int32_t*,
                     const double*, int, int p, const std::int32_t*, const double*,
                     const double*, double*, double*, int, int, int&) {
    calls += "2p" + std::to_string(p) + " ";
  };
  s.SoilHist_04 = [](int, const double*, const std::int32_t*, int, double*, int, std::int32_t*,
                     const double*, int, int p, const std::int32_t*, double, double*, int, int,
                     int&) { calls += "4p" + std::to_string(p) + " "; };
  for (const Case& c : cases) {
    model({{18, 0, {3}}});
    ints("MEL2PI")[2] = 7;
    ints("MATYP")[0] = 3;
    put("iDynSW", c.dynamic);
    put("iSRateSW", c.rate);
    calls.clear();
    int ierr = 0;
    SoilHist_00(iw(), rw(), kLpu, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(calls, c.want) << c.dynamic << " " << c.rate;
  }
}

TEST_F(EndOfStepUpdates, DamageOnlyForIntactFrictionSpringsWithADefinition) {
  struct Case {
    const char* what;
    int ndamdef, ifracdam, type, fract, def;
    bool reached;
  };
  const Case cases[] = {
      {"friction spring 494", 1, 0, 494, 0, 1, true},
      {"friction spring 484 under fracture damage", 0, 1, 484, 0, 1, true},
      {"fractured friction spring", 1, 0, 494, 1, 1, false},
      {"neither definitions nor fracture damage", 0, 0, 494, 0, 1, false},
      {"no definition of the element", 1, 0, 494, 0, 0, false},
      {"a plain spring", 1, 0, 18, 0, 1, false},
  };
  for (const Case& c : cases) {
    extra_sizes_ = {{"MxDamgPr", 2}};
    model({{c.type, 0, c.type == 484 || c.type == 18 ? std::vector<int>{3}
                                                      : std::vector<int>{2, 3}}});
    put("nDamDef", c.ndamdef);
    put("iFracDam", c.ifracdam);
    ints("MFRACT")[1] = c.fract;
    ints("MELDAMG")[1] = 1;
    ints("MDAMDEF")[1] = c.def;
    // Damage 0.5 and 0.25: capacities (words p + 11, p + 12) 8 and 4 become
    // 8 (1 - 0.5) = 4 and 4 (1 - 0.25) = 3 in words p + 8, p + 9; the
    // offset p = -3 keeps them within the element's 10 history words.
    double* damage = reals("ELMDAMG") + 2;
    damage[0] = 0.5, damage[1] = 0.25;
    double* hist = reals("ELHIST") + (ints("MPELHI")[1] - 1);
    hist[1] = -3.0, hist[7] = 8.0, hist[8] = 4.0, hist[4] = hist[5] = 0.0;
    int ierr = 0;
    DamCtr_Update(iw(), rw(), kLpu, ierr);
    EXPECT_EQ(ierr, 0) << c.what;
    EXPECT_EQ(printed(), "") << c.what;
    EXPECT_EQ(hist[4], c.reached ? 4.0 : 0.0) << c.what;
    EXPECT_EQ(hist[5], c.reached ? 3.0 : 0.0) << c.what;
  }
}

TEST_F(EndOfStepUpdates, SurfaceImpactOnlyWhileUnderImpact) {
  for (int word : {0, 1, -1}) {
    extra_sizes_ = {{"MxSrfImp", 4}};
    model({{15, 0, {2, 3}}});
    ints("MSURFIMP")[4] = word;  // word 1 of element 2
    int ierr = 0;
    SurfImp_Upd(iw(), rw(), kLpu, ierr);
    const std::string out = printed();
    EXPECT_EQ(ierr, word == -1 ? -1 : 0) << word;
    // A contact element without its struck member cannot be updated.
    const std::string failed = "*** ERROR IN SurfImp_05 ***\n*** ERROR IN SurfImp_Upd ***\n";
    EXPECT_EQ(out, word == -1 ? failed : "") << word;
  }
}

// Asleep beams keep their current chord length (and, model 1, their frame)
// in their history record; history offset k = 4.
TEST(SleepUpdate, AsleepBeamsKeepTheirChordAndFrame) {
  struct Case {
    const char* what;
    int active, model, type;
    bool chord, frame;
  };
  const Case cases[] = {
      {"asleep beam of model 1", 1, 1, 15, true, true},
      {"asleep beam of model 3", 2, 3, 15, true, false},
      {"asleep beam of model 4", 1, 4, 15, false, false},
      {"asleep beam of model 5", 1, 5, 15, false, false},
      {"awake beam of model 1", 0, 1, 15, false, false},
      {"asleep spring", 1, 1, 18, false, false},
  };
  const int k = 4;
  for (const Case& c : cases) {
    // Element 2 on nodes 3 and 1; its record starts at word 41.
    const std::vector<std::int32_t> melact = {0, c.active}, melmod = {0, c.model},
                                    meltyp = {15, c.type}, mpelhi = {1, 41, 81},
                                    mnpc = {1, 2, 3, 1}, mpmnpc = {1, 3, 5};
    std::vector<double> elhist(80, 0.0), u(18, 0.0), trot(18, 0.0);
    elhist[40 + 1] = k + 0.2;  // the offset as a real
    const double p3[3] = {1.0, 2.0, 3.0}, p1[3] = {4.0, 6.0, 3.0};
    for (int c3 = 0; c3 < 3; ++c3) {
      elhist[40 + k + 5 + c3] = p3[c3];
      elhist[40 + k + 8 + c3] = p1[c3];
    }
    u[12] = 0.5, u[13] = -1.0, u[14] = 2.0;  // node 3
    u[0] = -0.5, u[2] = 1.0;                 // node 1
    for (int q = 0; q < 9; ++q) trot[9 + q] = q + 1.0;
    int ierr = 0;
    SleepUpd(melact.data(), 2, melmod.data(), mpelhi.data(), elhist.data(), meltyp.data(),
             u.data(), mnpc.data(), mpmnpc.data(), trot.data(), kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    const double dx = (4.0 - 0.5) - (1.0 + 0.5), dy = 6.0 - (2.0 - 1.0), dz = 4.0 - 5.0;
    const double chord = std::sqrt(dx * dx + dy * dy + dz * dz);
    EXPECT_DOUBLE_EQ(elhist[40 + k + 2], c.chord ? chord : 0.0) << c.what;
    for (int q = 0; q < 9; ++q)
      EXPECT_EQ(elhist[40 + k + 17 + q], c.frame ? q + 1.0 : 0.0) << c.what;
    for (int w = 0; w < 40; ++w) EXPECT_EQ(elhist[w], 0.0) << c.what;  // element 1
  }
}

}  // namespace
}  // namespace zanto
