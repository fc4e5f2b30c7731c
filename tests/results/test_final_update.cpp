// Final update of a converged step: the elements that receive the final
// update, the node-table check, the increments and previous-step copies with
// and without iterations, the dynamic copies, the plastic work of the
// classic beams and the order and status rules of the end-of-step updates.
// The handlers and end-of-step updates are replaced by recorders.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "elements/element_instructions.h"
#include "results/final_update.h"
#include "support/element_model.h"

namespace zanto {
namespace {

// What the recorders saw, and the status each one gives.
std::vector<std::string>& calls_seen() {
  static std::vector<std::string> v;
  return v;
}
std::map<std::string, int>& statuses() {
  static std::map<std::string, int> m;
  return m;
}

void seen(const std::string& what, int& ierr) {
  calls_seen().push_back(what);
  const auto it = statuses().find(what);
  if (it != statuses().end()) ierr = it->second;
}

// A handler records the element and whether it got the final-update text.
void seen_handler(const char* name, std::string_view instr, int iel, int& ierr) {
  const bool final = instr == element_instruction(kInstrFinalUpdate);
  seen(std::string(name) + " " + std::to_string(iel) + (final ? "" : " ?"), ierr);
}

FinalUpdateCalls recorders() {
  FinalUpdateCalls c;
  c.BEAM = [](std::int32_t*, double*, std::string_view instr, int iel, int&, int&, double*,
              double*, double*, double*, int, int& ierr) {
    seen_handler("BEAM", instr, iel, ierr);
  };
  c.Spring00 = [](std::int32_t*, double*, std::string_view instr, int iel, int&, int&, double*,
                  double*, int, int& ierr) { seen_handler("Spring00", instr, iel, ierr); };
  c.QuadSh = [](std::int32_t*, double*, std::string_view instr, int iel, double*, double*,
                double*, int, int& ierr) { seen_handler("QuadSh", instr, iel, ierr); };
  c.TRISH = [](std::int32_t*, double*, std::string_view instr, int iel, double*, double*,
               double*, int, int& ierr) { seen_handler("TRISH", instr, iel, ierr); };
#define RECORDER(name) c.name = [](std::int32_t*, double*, int, int& ierr) { seen(#name, ierr); }
  RECORDER(COG000);
  RECORDER(Acc_Up00);
  RECORDER(Strain_Update);
  RECORDER(Jnt_Res00);
  RECORDER(Reac_Sto00);
  RECORDER(SoilHist_00);
  RECORDER(DamCtr_Update);
  RECORDER(SurfImp_Upd);
  RECORDER(Update_UL_00);
  RECORDER(Hing_Lim00);
  RECORDER(CodCalb00);
#undef RECORDER
  c.SleepUpd = [](const std::int32_t*, int, const std::int32_t*, const std::int32_t*, double*,
                  const std::int32_t*, const double*, const std::int32_t*, const std::int32_t*,
                  const double*, int, int& ierr) { seen("SleepUpd", ierr); };
  c.X_Load = [](std::int32_t*, double*, std::string_view mode, int, int& ierr) {
    seen("X_Load " + std::string(mode), ierr);
  };
  c.RsCol_Upd = [](std::int32_t*, double*, int& ierr) { seen("RsCol_Upd", ierr); };
  return c;
}

const std::vector<std::string> kAlways = {"COG000",      "Acc_Up00",      "Strain_Update",
                                          "Jnt_Res00",   "Reac_Sto00",    "SoilHist_00",
                                          "DamCtr_Update", "X_Load U",    "Update_UL_00"};

class FinalUpdateTest : public ElementModel {
 protected:
  void SetUp() override {
    ElementModel::SetUp();
    calls_seen().clear();
    statuses().clear();
  }
  void adjust_sizes(ModelSizes& s) override {
    if (dynamic_) {
      swtcom().IDYNSW = 1;
      s.NEQ = 6;
      s.NTK = 10;
    }
  }
  int run(int ierr = 0) {
    Final_Update(iw(), rw(), kLpu, ierr, recorders());
    return ierr;
  }
  // The recorded calls without the element handlers.
  static std::vector<std::string> updates() {
    std::vector<std::string> v;
    for (const std::string& s : calls_seen())
      if (s.rfind("BEAM", 0) != 0 && s.rfind("Spring00", 0) != 0 && s.rfind("QuadSh", 0) != 0 &&
          s.rfind("TRISH", 0) != 0)
        v.push_back(s);
    return v;
  }
  static std::vector<std::string> handlers() {
    std::vector<std::string> v;
    const std::vector<std::string> u = updates();
    for (const std::string& s : calls_seen())
      if (std::find(u.begin(), u.end(), s) == u.end()) v.push_back(s);
    return v;
  }
  bool dynamic_ = false;
};

// Only active element-layer elements of the handled types get the final
// update; classic elements, passive and asleep ones and springs 493 and 499
// do not. The updates after the element loop run in any case.
TEST_F(FinalUpdateTest, ActiveElementLayerElementsReceiveTheFinalUpdate) {
  build({{15, 1, {1, 2}},
         {15, 1, {1, 2}},
         {15, 1, {1, 2}},
         {48, 1, {2}},
         {493, 1, {2}},
         {499, 1, {2}},
         {24, 1, {1, 2, 3, 4}},
         {25, 1, {1, 2, 3}},
         {15, 0, {2, 3}},
         {491, 2, {3, 4}}},
        {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  ints("MELPAS")[1] = 1;
  ints("MELACT")[2] = 1;
  ASSERT_EQ(run(), 0) << printed();
  EXPECT_EQ(handlers(), (std::vector<std::string>{"BEAM 1", "Spring00 4", "QuadSh 7", "TRISH 8",
                                                  "Spring00 10"}));
  EXPECT_EQ(updates(), kAlways);
  EXPECT_EQ(printed(), "");
}

TEST_F(FinalUpdateTest, ClassicModelSkipsTheElementLoop) {
  build({{15, 0, {1, 2}}, {48, 0, {2}}}, {{0, 0, 0}, {1, 0, 0}});
  ASSERT_EQ(param("NXELEM"), 0);
  ASSERT_EQ(run(), 0) << printed();
  EXPECT_EQ(handlers(), std::vector<std::string>{});
  EXPECT_EQ(updates(), kAlways);
}

// A handler that fails stops the update at once.
TEST_F(FinalUpdateTest, FailingHandlerStopsTheUpdate) {
  build({{15, 1, {1, 2}}, {15, 1, {1, 2}}}, {{0, 0, 0}, {1, 0, 0}});
  statuses()["BEAM 1"] = -1;
  EXPECT_EQ(run(), -1);
  EXPECT_EQ(calls_seen(), std::vector<std::string>{"BEAM 1"});
  EXPECT_EQ(printed(), "*** ERROR IN Final_Update ***\n");
}

// A node table whose column count differs from the shell results fails
// before any update, at every step.
TEST_F(FinalUpdateTest, NodeTableColumnsMustMatchTheShellResults) {
  build({{15, 0, {1, 2}}}, {{0, 0, 0}, {1, 0, 0}});
  put("NNPRES", 2);
  put("nEResShl", 1);
  for (int step = 0; step < 2; ++step) {
    EXPECT_EQ(run(), -1);
    EXPECT_EQ(calls_seen(), std::vector<std::string>{});
    EXPECT_EQ(printed(), "*** ERROR IN Final_Update ***\n");
  }
}

// The conditional updates follow their switches; all of them in order.
TEST_F(FinalUpdateTest, EndOfStepUpdatesRunInTheirOrderByTheirSwitches) {
  build({{15, 0, {1, 2}}}, {{0, 0, 0}, {1, 0, 0}});
  for (const char* name : {"nSleepDf", "nSurfImp", "DentSW", "iHingLim", "iCalibSW"}) put(name, 1);
  ASSERT_EQ(run(), 0) << printed();
  EXPECT_EQ(updates(),
            (std::vector<std::string>{"COG000", "Acc_Up00", "Strain_Update", "Jnt_Res00",
                                      "Reac_Sto00", "SoilHist_00", "SleepUpd", "DamCtr_Update",
                                      "SurfImp_Upd", "X_Load U", "Update_UL_00", "RsCol_Upd",
                                      "Hing_Lim00", "CodCalb00"}));
}

// A positive status of COG000 or Strain_Update is a notice: the sequence goes
// on and the caller's status is left as it was. Every other non-zero status,
// and a negative one of those two, ends the sequence with -1.
TEST_F(FinalUpdateTest, StatusRulesOfTheEndOfStepUpdates) {
  struct Case {
    const char* update;
    int status;
    int want;
    std::size_t calls;  // updates reached
  };
  const Case cases[] = {
      {"COG000", 1, 7, 9},        {"Strain_Update", 2, 7, 9},  {"COG000", -1, -1, 1},
      {"Strain_Update", -3, -1, 3}, {"Acc_Up00", 1, -1, 2},    {"Jnt_Res00", -1, -1, 4},
      {"X_Load U", 1, -1, 8},     {"Update_UL_00", -2, -1, 9},
  };
  for (const Case& c : cases) {
    build({{15, 0, {1, 2}}}, {{0, 0, 0}, {1, 0, 0}});
    calls_seen().clear();
    statuses().clear();
    statuses()[c.update] = c.status;
    EXPECT_EQ(run(7), c.want) << c.update << " " << c.status;
    EXPECT_EQ(updates().size(), c.calls) << c.update << " " << c.status;
    EXPECT_EQ(printed(), c.want == -1 ? "*** ERROR IN Final_Update ***\n" : "") << c.update;
  }
}

// Increments and previous-step copies: only in an iterating analysis.
TEST_F(FinalUpdateTest, IncrementsAndPreviousStepCopiesOnlyWithIterations) {
  for (const int itmax : {0, 5}) {
    build({{15, 0, {1, 2}}}, {{0, 0, 0}, {1, 0, 0}});
    put("ITMAX", itmax);
    for (int k = 0; k < 12; ++k) {
      reals("U")[k] = 2.0 + k, reals("UPRE")[k] = 0.5 * k, reals("DU")[k] = -7.0;
      reals("TFLE")[k] = 10.0 + k, reals("TFLPRE")[k] = 4.0, reals("TDFLE")[k] = -7.0;
      reals("UL")[k] = 1.0 + k, reals("ULPRE")[k] = 1.0, reals("DUL")[k] = -7.0;
      reals("UPL")[k] = 0.25 * k, reals("UPLPRE")[k] = 0.0, reals("DUPL")[k] = -7.0;
    }
    for (int k = 0; k < 3; ++k) reals("LAMBAC")[k] = 9.0, reals("LAMBPRE")[k] = 1.0;
    ASSERT_EQ(run(), 0) << printed();
    for (int k = 0; k < 12; ++k) {
      if (itmax == 0) {
        EXPECT_EQ(reals("DU")[k], -7.0);
        EXPECT_EQ(reals("TDFLE")[k], -7.0);
        EXPECT_EQ(reals("DUL")[k], -7.0);
        EXPECT_EQ(reals("DUPL")[k], -7.0);
        EXPECT_EQ(reals("UPRE")[k], 0.5 * k);
        EXPECT_EQ(reals("TFLPRE")[k], 4.0);
      } else {
        EXPECT_EQ(reals("DU")[k], 2.0 + 0.5 * k) << k;
        EXPECT_EQ(reals("TDFLE")[k], 6.0 + k) << k;
        EXPECT_EQ(reals("DUL")[k], k) << k;
        EXPECT_EQ(reals("DUPL")[k], 0.25 * k) << k;
        EXPECT_EQ(reals("UPRE")[k], 2.0 + k);
        EXPECT_EQ(reals("TFLPRE")[k], 10.0 + k);
        EXPECT_EQ(reals("ULPRE")[k], 1.0 + k);
        EXPECT_EQ(reals("UPLPRE")[k], 0.25 * k);
      }
    }
    if (itmax == 0) {
      EXPECT_EQ(reals("LAMBAC")[0], 9.0);
      EXPECT_EQ(reals("LAMBPRE")[0], 1.0);
    } else {
      // The plastic work starts from the previous step's value, and the
      // new value becomes the previous one.
      EXPECT_GT(reals("LAMBAC")[0], 1.0);
      EXPECT_EQ(reals("LAMBPRE")[0], reals("LAMBAC")[0]);
      EXPECT_EQ(reals("LAMBAC")[2], 9.0);
    }
  }
}

// A dynamic run copies stiffness, damping and velocities for the next step,
// an analysis without iterations does not.
TEST_F(FinalUpdateTest, DynamicPreviousStepCopiesOnlyWithIterations) {
  dynamic_ = true;
  for (const int itmax : {0, 3}) {
    build({{15, 0, {1, 2}}}, {{0, 0, 0}, {1, 0, 0}});
    put("ITMAX", itmax);
    put("IDYNSW", 1);
    for (int k = 0; k < 6; ++k) reals("DYNV")[k] = 1.0 + k, reals("DYNVPRE")[k] = 0.0;
    for (int k = 0; k < 10; ++k) reals("TKBCK")[k] = 3.0 + k, reals("TKPRE")[k] = 0.0;
    ASSERT_EQ(run(), 0) << printed();
    const double want_v = itmax > 0 ? 6.0 : 0.0, want_k = itmax > 0 ? 12.0 : 0.0;
    EXPECT_EQ(reals("DYNVPRE")[5], want_v) << itmax;
    EXPECT_EQ(reals("TKPRE")[9], want_k) << itmax;
  }
}

// Weld lines are updated before the end-of-step updates: the hot-spot
// stresses of a weld element go into values 21 to 23 of its result rows, one
// row per element node; a failure there stops the final update.
TEST_F(FinalUpdateTest, WeldLinesAreUpdatedBeforeTheEndOfStepUpdates) {
  build({{15, 0, {1, 2}}, {24, 0, {1, 2, 3, 4}}}, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 1,
        {{"NELRES", 23}, {"nWeldLin", 1}, {"NwMWLELM", 1}});
  put("nWeldLin", 1);
  put("NWMNPC", 6);
  put("iF2SMeth", 12);
  put_real("F2SStScl", 2.0);
  ints("MELWELD")[1] = 1;
  for (int e = 0; e <= 2; ++e) ints("MPMWLELM")[e] = 1;
  const int rows = 6;  // two beam ends, four shell corners
  double* telres = reals("TELRES");
  const auto at = [&](int row, int value) -> double& {
    return telres[(value - 1) * rows + row - 1];
  };
  at(3, 7) = 100.0, at(3, 13) = 50.0, at(3, 16) = 20.0;
  ASSERT_EQ(run(), 0) << printed();
  for (int row = 3; row <= 6; ++row) {
    EXPECT_EQ(at(row, 21), 100.0) << row;
    EXPECT_EQ(at(row, 22), 40.0) << row;
    EXPECT_EQ(at(row, 23), 200.0) << row;
  }
  EXPECT_EQ(at(1, 23), 0.0);  // the beam is no weld element
  EXPECT_EQ(updates(), kAlways);

  put("iF2SMeth", 7);
  calls_seen().clear();
  EXPECT_EQ(run(), -1);
  EXPECT_EQ(updates(), std::vector<std::string>{});
  const std::string out = printed();
  EXPECT_NE(out.find("*** ERROR IN MOD_4033 ***"), std::string::npos) << out;
  EXPECT_NE(out.find("*** ERROR IN Final_Update ***"), std::string::npos) << out;
}

// The plastic work of a step: per end the sum of |D (F + (F - P) / 2)|,
// only for classic beams; the third word is left alone.
TEST(PlasticWork, ClassicBeamsAccumulateTheWorkOfEachEnd) {
  const int nel = 3;
  const std::vector<std::int32_t> meltyp = {15, 15, 48}, melmod = {0, 1, 0};
  const std::vector<std::int32_t> mpevec = {1, 13, 25, 31};
  std::vector<double> tfle(30), tflpre(30), upl(36), uplpre(36, 0.0);
  for (int k = 0; k < 30; ++k) {
    tfle[static_cast<std::size_t>(k)] = 1.0 + k;
    tflpre[static_cast<std::size_t>(k)] = k % 2 == 0 ? 3.0 : 1.0 + k;  // odd: no change
  }
  for (int k = 0; k < 36; ++k) upl[static_cast<std::size_t>(k)] = k % 3 == 0 ? -0.5 : 0.25;
  std::vector<double> lambpre = {1.0, 2.0, 3.0, 1.0, 2.0, 3.0, 1.0, 2.0, 3.0};
  std::vector<double> lambac(9, -4.0);
  int ierr = 6;
  PlasWork_Upd(nel, lambac.data(), lambpre.data(), mpevec.data(), tfle.data(), tflpre.data(),
               upl.data(), uplpre.data(), meltyp.data(), melmod.data(), 0, ierr);
  EXPECT_EQ(ierr, 6);
  double want[2] = {1.0, 2.0};
  for (int k = 0; k < 12; ++k) {
    const double f = 1.0 + k, p = k % 2 == 0 ? 3.0 : f, d = k % 3 == 0 ? -0.5 : 0.25;
    want[k / 6] += std::abs(d * (f + 0.5 * (f - p)));
  }
  EXPECT_DOUBLE_EQ(lambac[0], want[0]);
  EXPECT_DOUBLE_EQ(lambac[1], want[1]);
  EXPECT_EQ(lambac[2], -4.0);
  // The newer-model beam and the spring are left alone.
  for (int k = 3; k < 9; ++k) EXPECT_EQ(lambac[static_cast<std::size_t>(k)], -4.0) << k;
  // Equal forces at the start and the end of the step: |D F| per component.
  PlasWork_Upd(nel, lambac.data(), lambpre.data(), mpevec.data(), tfle.data(), tfle.data(),
               upl.data(), uplpre.data(), meltyp.data(), melmod.data(), 0, ierr);
  double same[2] = {1.0, 2.0};
  for (int k = 0; k < 12; ++k) same[k / 6] += std::abs((k % 3 == 0 ? -0.5 : 0.25) * (1.0 + k));
  EXPECT_DOUBLE_EQ(lambac[0], same[0]);
  EXPECT_DOUBLE_EQ(lambac[1], same[1]);
}

}  // namespace
}  // namespace zanto
