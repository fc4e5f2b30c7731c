// Code calibration of tubular members: the ISO 19902 factor, its pancake
// reduction and the relaxation of the beam's capacity factor step by step.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/nonlinear/code_calibration.h"
#include "analysis/nonlinear/end_of_step_updates.h"
#include "base/step_state.h"
#include "support/element_model.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

TEST(CalibrationFactor, SharesAndTablesOverDiameterToThickness) {
  struct Case {
    const char* what;
    double sa, sb, d_over_t, want;
  };
  // At D/T 45: eta 1.21, cb 0.8825, ca 1.0; at 90: ca 0.985, cb 0.875,
  // eta 1.235; beyond 300 the tables stay flat.
  const double eta45 = 1.21, cb45 = 0.8825;
  const Case cases[] = {
      {"pure tension at 45", 100.0, 0.0, 45.0, 1.0},
      {"pure tension at 90", 100.0, 0.0, 90.0, 0.985},
      {"pure tension at 400", 100.0, 0.0, 400.0, 0.95},
      {"pure compression at 90", -100.0, 0.0, 90.0, 1.0},
      {"pure bending at 45", 0.0, 50.0, 45.0, cb45},
      {"no stresses at 45", 0.0, 0.0, 45.0,
       2.0 * std::pow(0.5, eta45) * (cb45 + (1.0 - cb45) * 0.5)},
      {"equal shares at 90", 30.0, 30.0, 90.0,
       2.0 * std::pow(0.5, 1.235) * (0.875 + (0.985 - 0.875) * 0.5)},
      {"compression and bending at 90", -30.0, 90.0, 90.0,
       (std::pow(0.75, 1.05) + std::pow(0.25, 1.05)) * (0.875 + (1.0 - 0.875) * 0.25)},
  };
  for (const Case& c : cases) {
    int ierr = 0;
    const double f = CodCalb_Fac(c.sa, c.sb, 2.1e11, 3.55e8, c.d_over_t, 1.0, 0, ierr);
    EXPECT_NEAR(f, c.want, 1e-12) << c.what;
    EXPECT_EQ(ierr, 0);
  }
}

// One beam (element 1, nodes 1-2) with its calibration record; the stress
// and pancake services replaced: stresses N and M over unit section values,
// utilisations from the table below.
struct Calibration {
  std::vector<std::int32_t> meltyp = {15}, m_aux = std::vector<std::int32_t>(10, 0),
                            mpevec = {1, 13}, mmfail = {0}, melgeo = {1}, melmat = {1},
                            mpxtra = {0}, mgetyp = {1}, matyp = {1}, mnpc = {1, 2},
                            mpmnpc = {1, 3}, mevent = std::vector<std::int32_t>(30, 0),
                            melex = {101};
  std::vector<double> t_aux = std::vector<double>(10, 0.0), tfle = std::vector<double>(12, 0.0),
                      rextra = {0.0}, tcrgeo = {0.0, 45.0, 1.0, 0.0}, tmapa = {2.1e11, 0, 3.55e8},
                      tcoord = std::vector<double>(6, 0.0), tgepa = std::vector<double>(4, 1.0);
  int nev = 0;
  static inline double u[2] = {0.0, 0.0};
  static inline int checks = 0, buck_status = 0;

  Calibration() {
    m_aux[2] = 1;  // calibration active
    m_aux[4] = 19902;
    t_aux[4] = 1.0;
    t_aux[5] = 1.0;
    tfle[4] = 50.0;  // end 1: bending only, M = 50
    u[0] = u[1] = 0.0;
    checks = buck_status = 0;
    CalibrationServices& s = calibration_services();
    s.CodStress = [](int, const double*, const double*, double n, double m, double& sa,
                     double& sb, int, int&) {
      sa = n;
      sb = m;
    };
    s.ISO_Buck00 = [](int, int, int end, int, const std::int32_t*, const std::int32_t*,
                      const std::int32_t*, const std::int32_t*, const std::int32_t*,
                      const double*, const double*, int, double, double, const double*,
                      const std::int32_t*, const double*, double& util, int, int& ierr) {
      ++checks;
      util = u[end - 1];
      ierr += buck_status;
    };
  }
  ~Calibration() { reset_calibration_services(); }

  int step(int lpu = kUnitTerminalOut) {
    int ierr = 0;
    CodCalb01(1, 1, meltyp.data(), 10, m_aux.data(), t_aux.data(), mpevec.data(), tfle.data(),
              mmfail.data(), melgeo.data(), melmat.data(), mpxtra.data(), rextra.data(), 1,
              mgetyp.data(), tcrgeo.data(), 4, matyp.data(), tmapa.data(), 3, mnpc.data(),
              mpmnpc.data(), tcoord.data(), nev, mevent.data(), melex.data(), tgepa.data(), lpu,
              ierr);
    return ierr;
  }
};

class CodeCalibration : public TerminalTest {
 protected:
  void SetUp() override {
    saved_ = step_iteration_state();
    step_iteration_state().NEVMAX = 10;
  }
  void TearDown() override { step_iteration_state() = saved_; }
  StepIterationState saved_;
};

TEST_F(CodeCalibration, FactorRelaxesTowardsALowerTargetOnly) {
  struct Case {
    const char* what;
    int section, code;
    double start, target;
  };
  // Pure bending of a tube with D/T 45: the target is cb = 0.8825.
  const Case cases[] = {
      {"ISO tube from 1", 1, 19902, 1.0, 0.8825},
      {"ISO tube already below its target", 1, 19902, 0.5, 0.8825},
      {"tube of another code", 1, 250, 1.2, 1.0},
      {"tube without a code", 1, 0, 1.2, 1.0},
      {"I-section relaxes towards 1", 2, 19902, 1.3, 1.0},
      {"box at 1 or below keeps it", 3, 19902, 0.9, 1.0},
  };
  for (const Case& c : cases) {
    Calibration m;
    m.mgetyp[0] = c.section;
    m.m_aux[4] = c.code;
    m.t_aux[4] = c.start;
    double want = c.start;
    for (int s = 1; s <= 4; ++s) {
      ASSERT_EQ(m.step(), 0) << c.what;
      want = std::min(want, 0.9 * want + 0.1 * c.target);
      EXPECT_NEAR(m.t_aux[4], want, 1e-12) << c.what << " step " << s;
    }
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(CodeCalibration, PancakeCheckReducesTheTargetAndLogsItsFailureOnce) {
  Calibration m;
  m.m_aux[5] = 3;  // both ends
  m.u[0] = 1.0;    // a utilisation of 1 is no failure
  m.u[1] = 0.5;
  ASSERT_EQ(m.step(), 0);
  EXPECT_EQ(m.nev, 0);
  EXPECT_EQ(m.t_aux[5], 1.0);
  EXPECT_EQ(m.m_aux[5], 3);
  EXPECT_EQ(m.checks, 2);

  m.u[0] = 0.8;
  m.u[1] = 1.25;
  double t5 = m.t_aux[4];
  ASSERT_EQ(m.step(), 0);
  ASSERT_EQ(m.nev, 1);
  EXPECT_EQ(m.mevent[0], 101);
  EXPECT_EQ(m.mevent[1], 2);   // end 2
  EXPECT_EQ(m.mevent[2], 19);  // pancake failure
  EXPECT_EQ(m.m_aux[5], -3);
  EXPECT_DOUBLE_EQ(m.t_aux[5], 0.8);
  EXPECT_DOUBLE_EQ(m.t_aux[4], std::min(t5, 0.9 * t5 + 0.1 * 0.8825 * 0.8));

  // After the failure no check runs and the reduction shrinks by 1 % a step.
  double r = 0.8;
  for (int s = 1; s <= 3; ++s) {
    t5 = m.t_aux[4];
    ASSERT_EQ(m.step(), 0);
    r *= 0.99;
    EXPECT_DOUBLE_EQ(m.t_aux[5], r) << s;
    EXPECT_DOUBLE_EQ(m.t_aux[4], std::min(t5, 0.9 * t5 + 0.1 * 0.8825 * r)) << s;
  }
  EXPECT_EQ(m.checks, 4);
  EXPECT_EQ(m.nev, 1);
}

TEST_F(CodeCalibration, FailuresFailTheUpdate) {
  struct Case {
    const char* what;
    int material_type, buck_status, room;
    const char* detail;
  };
  const Case cases[] = {
      {"material not of type 1", 2, 0, 10, ""},
      {"pancake check fails", 1, -1, 10, ""},
      {"event list full", 1, 0, 0, "*** ERROR IN UPEVEN ***\n Event list full, room for 0\n"},
  };
  for (const Case& c : cases) {
    Calibration m;
    m.matyp[0] = c.material_type;
    m.m_aux[5] = 1;
    m.u[0] = 2.0;
    m.buck_status = c.buck_status;
    step_iteration_state().NEVMAX = c.room;
    EXPECT_EQ(m.step(), -1) << c.what;
    EXPECT_EQ(printed(), std::string(c.detail) + "*** ERROR IN CodCalb01 ***\n") << c.what;
    EXPECT_EQ(m.t_aux[4], 1.0) << c.what;
  }
}

class CodeCalibrationDriver : public ElementModel {};

// Through the driver on a booked model: only beams with an active record
// are calibrated; the factor of a calibrated beam moves a tenth of the way
// to its target (1 without a code check).
TEST_F(CodeCalibrationDriver, OnlyBeamsWithAnActiveRecord) {
  for (int active : {0, 1}) {
    build({{15, 0, {1, 2}}, {18, 0, {2}}}, {{0, 0, 0}, {0, 0, 4}}, 1, {{"MxAuxElm", 10}});
    ints("M_AUXELM")[2] = active;
    ints("M_AUXELM")[12] = 1;  // the spring's record is never read
    reals("T_AUXELM")[4] = 2.0;
    ints("MATYP")[0] = 1;
    put("NEV", 2);
    int ierr = 0;
    CodCalb00(iw(), rw(), kLpu, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(printed(), "");
    EXPECT_DOUBLE_EQ(reals("T_AUXELM")[4], active ? 0.9 * 2.0 + 0.1 : 2.0);
    EXPECT_EQ(param("NEV"), 2);
  }
}

}  // namespace
}  // namespace zanto
