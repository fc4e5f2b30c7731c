// Turbine set-up and measurement: internal numbers, flap elements, hub and
// tip, drive-train defaults, the pitch drive, the azimuth, the measured
// speeds and torque, damping-dependent elements and the wind powers.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "control/controllers.h"
#include "control/turbine_measurement.h"
#include "control/turbine_record.h"
#include "control/turbine_test_support.h"
#include "support/named_work_array.h"

namespace zanto {
namespace {

constexpr int kMxMapr = 12;

// Two blades on a hub node 1: blade 1 up (flap 11, bearing 12, blade 13 to
// the tip node 4), blade 2 down (21, 22, 23 to node 7); the shaft 31 from
// the nacelle node 8 to the hub and the generator 32 behind the nacelle.
class TurbineSetUp : public TurbineTest {
 protected:
  void SetUp() override {
    TurbineTest::SetUp();
    lay_out();
    CtrRecord r = rec();
    r.m(0) = 2;
    r.m(1) = 12;
    r.m(2) = 22;
    r.m(8) = 8;
    r.m(9) = 32;
    r.m(15) = 31;
    r.m(20) = 0.05;
    r.m(21) = -1.0;
    materials_ = {1, 1};
  }
  // Books the model with the pitch bearings' materials and runs the set-up.
  int initiate(int side_equation = 0) {
    book_model(side_equation);
    int ierr = 0;
    CTR_3000(model_->iw(), model_->rw(), "INI", record_.data(), kPrint, ierr);
    return ierr;
  }
  void book_model(int side_equation = 0) {
    model_ = std::make_unique<NamedWorkArray>(200000, kPrint);
    NamedWorkArray& m = *model_;
    m.book("MNPEX", std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9});
    m.book("MELEX", std::vector<std::int32_t>{11, 12, 13, 21, 22, 23, 31, 32});
    m.book("MNPC", std::vector<std::int32_t>{1, 2, 2, 3, 3, 4, 1, 5, 5, 6, 6, 7, 8, 1, 9, 8});
    m.book("MPMNPC", std::vector<std::int32_t>{1, 3, 5, 7, 9, 11, 13, 15, 17});
    m.book("TCOORD", std::vector<double>{0, 0, 0,  0, 0, 1,  0, 0, 2,  0, 0, 10, 0, 0, -1,
                                         0, 0, -2, 0, 0, -10, -1, -0.2, -0.1, -2, -0.2, -0.1});
    std::vector<std::int32_t> madof, meqn;
    for (int i = 1; i <= 10; ++i) madof.push_back(6 * (i - 1) + 1);
    for (int k = 1; k <= 54; ++k) meqn.push_back(k);
    if (side_equation != 0) meqn[6 * 7 + 1] = side_equation;
    m.book("MADOF", madof);
    m.book("MEQN", meqn);
    m.book("MELMAT", std::vector<std::int32_t>{4, materials_[0], 4, 4, materials_[1], 4, 4, 4});
    m.book("MATYP", std::vector<std::int32_t>{18, 3, 2, 1});
    // Material 2 refers to the torsional curve material 3 for its fourth
    // degree of freedom: the points (-500, -1) and (500, 1), slope 500.
    std::vector<double> tmapa(4 * kMxMapr, 0.0);
    tmapa[kMxMapr + 3] = 3;
    tmapa[2 * kMxMapr + 7] = 2;
    const double curve[4] = {-500.0, -1.0, 500.0, 1.0};
    std::copy(curve, curve + 4, tmapa.begin() + 2 * kMxMapr + 8);
    m.book("TMAPA", tmapa);
    m.put("NEL", 8);
    m.put("NNP", 9);
    m.put("MXMAPR", kMxMapr);
  }
  std::unique_ptr<NamedWorkArray> model_;
  std::vector<int> materials_;
};

TEST_F(TurbineSetUp, InternalNumbersFlapElementsHubTipAndDefaults) {
  ASSERT_EQ(initiate(), 0) << print_out();
  CtrRecord r = rec();
  struct Entry {
    int m;
    double value;
  };
  const Entry entries[] = {
      {1, 2},  {2, 5},  {8, 8},  {9, 8},     {15, 7},  {10, 1},    {11, 4},
      {13, 1}, {14, 4}, {16, 43}, {19, 86.39}, {20, 0.1}, {21, 0.0}, {18, 0.001}};
  for (const Entry& e : entries) EXPECT_DOUBLE_EQ(r.m(e.m), e.value) << "m" << e.m;
  EXPECT_EQ(r.k(16), -1.0);
  // The shaft d = (1, 0.2, 0.1): its angles against the horizontal plane
  // and against the vertical x-z plane.
  EXPECT_NEAR(r.k(38), std::atan(0.1 / std::sqrt(1.04)), 1e-6);
  EXPECT_NEAR(r.k(39), std::atan(0.2 / std::sqrt(1.01)), 1e-6);
  const std::string terminal = printed();
  EXPECT_NE(terminal.find(" Flap Mom Elem1:      11"), std::string::npos) << terminal;
  EXPECT_NE(terminal.find(" InpTip :        4"), std::string::npos) << terminal;
}

// The data generation initiates every controller: an outside controller
// (routine 1) is not available and ends the initiation with the trace of
// each routine on the way.
TEST_F(TurbineSetUp, OutsideControllerEndsTheDataGenerationWithItsTrace) {
  CtrRecord r = rec();
  r.m(22) = 1;
  auto* name = reinterpret_cast<std::int32_t*>(&r.D(r.s2));
  for (int k = 0; k < 256; ++k) name[k] = k == 0 ? 'p' : ' ';
  book_model();
  NamedWorkArray& m = *model_;
  m.book("CTRLDATA", record_);
  m.book("CTRLOA", std::vector<double>{0.0, 0.01, 0, 0, 0, 0, 0, 0, 0, 0});
  m.book("MELTYP", std::vector<std::int32_t>{15, 495, 15, 15, 495, 15, 15, 15});
  m.put("nControl", 1);
  m.put("MxCtrlPr", kCtrRecordLength);
  m.put("MxOccPr", 20);
  int ierr = 0;
  CTR_0100(m.iw(), m.rw(), "INI", 3, kPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(printed().find(" *** ERROR in CtrlSysCreateInstance "), std::string::npos);
  const std::string out = print_out();
  EXPECT_NE(out.find("*** ERROR IN CTR_1410 ***\n*** ERROR IN CTR_0200 ***\n"
                     "*** ERROR IN CTR_0100 ***"),
            std::string::npos)
      << out;
  // The set-up before it was done: internal numbers and the call flag.
  const CtrRecord stored(m.reals("CTRLDATA"));
  EXPECT_EQ(stored.m(1), 2.0);
  EXPECT_EQ(stored.k(27), 1.0);
}

TEST_F(TurbineSetUp, PitchBearingsOfTwoMaterialsStopTheInitiation) {
  materials_ = {1, 2};
  EXPECT_EQ(initiate(), -1);
  const std::string out = print_out();
  EXPECT_NE(out.find("*** All Pitch Elem must refer to\n*** Same Material (MREF)!"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("*** ERROR IN CTR_3000 ***"), std::string::npos);
}

TEST_F(TurbineSetUp, TorsionalCurveGivesOrTakesThePitchStiffness) {
  materials_ = {2, 2};
  ASSERT_EQ(initiate(), 0) << print_out();
  EXPECT_NEAR(rec().m(17), 500.0, 1e-9) << "the material's slope at zero";
  // Again from a fresh record and scratch folder.
  TearDown();
  SetUp();
  materials_ = {2, 2};
  rec().m(17) = 2000.0;
  ASSERT_EQ(initiate(), 0);
  const double* curve = model_->reals("TMAPA") + 2 * kMxMapr;
  EXPECT_EQ(curve[7], 2.0);
  EXPECT_EQ(curve[8], -2000.0);
  EXPECT_EQ(curve[9], -1.0);
  EXPECT_EQ(curve[10], 2000.0);
  EXPECT_EQ(curve[11], 1.0);
  EXPECT_EQ(rec().m(17), 2000.0);
}

TEST_F(TurbineSetUp, OtherPitchMaterialTypesAreRefused) {
  materials_ = {4, 4};
  EXPECT_EQ(initiate(), -1);
  EXPECT_NE(print_out().find("*** Illegal Material Type for PitchElm"), std::string::npos);
}

// A side equation that does not follow the fore-aft one is a warning: the
// set-up is completed and the side acceleration is never measured.
TEST_F(TurbineSetUp, UnknownSideEquationIsAWarningOnly) {
  const std::vector<double> external = record_;
  ASSERT_EQ(initiate(77), 0);
  EXPECT_NE(printed().find("  Deep Shit !. SideAcc Equation unknown      43      77"),
            std::string::npos);
  CtrRecord r = rec();
  EXPECT_EQ(r.m(19), 86.39);
  EXPECT_EQ(r.m(14), 4.0);
  std::vector<double> dyna(60, 0.0);
  dyna[42] = 1.5;
  dyna[43] = 2.5;
  TurbineModel md;
  md.mnpc = model_->ints("MNPC");
  md.mpmnpc = model_->ints("MPMNPC");
  md.tcoord = model_->reals("TCOORD");
  md.dyna = dyna.data();
  TurbineMeasures m;
  int ierr = 0;
  CTR_3004(record_.data(), md, m, kPrint, ierr);
  EXPECT_EQ(m.foreaft, 1.5);
  EXPECT_EQ(m.side, 0.0);
  record_ = external;
  ASSERT_EQ(initiate(), 0);
  CTR_3004(record_.data(), md, m, kPrint, ierr);
  EXPECT_EQ(m.side, 2.5);
}

TEST(TurbineAzimuth, AngleOfTheBladeFromTheVerticalTurningThroughPlusY) {
  const double pi = 3.141592653589793;
  struct Case {
    double y, z, azimuth;
  };
  const Case cases[] = {{0, 5, 0.0},
                        {0, -5, pi},
                        {-5, 0, pi / 2},
                        {5, 0, 6.28318 - pi / 2},
                        {3, -3, 6.28318 - 3 * pi / 4}};
  for (const Case& c : cases) {
    const double tcoord[6] = {1.0, 0.0, 0.0, 7.0, c.y, c.z};  // x does not count
    int ierr = 0;
    EXPECT_NEAR(Ctr_Azimuth(tcoord, 1, 2, ierr), c.azimuth, 1e-6) << c.y << " " << c.z;
  }
}

TEST(TurbineGenerator, SpeedAndTorqueFromTheGeneratorAndShaftElements) {
  std::vector<double> record(kCtrRecordLength, 0.0);
  int ierr = 0;
  CTR_0010(record.data(), kCtrRecordLength, 4, 0, ierr);
  CtrRecord r(record.data());
  r.m(9) = 1;   // generator element
  r.m(15) = 2;  // torque element
  r.m(19) = 4.0;
  r.m(62) = 2;
  // Generator along global y: its local x axis is global y.
  const std::vector<double> trot{0, 1, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1};
  const std::vector<std::int32_t> mnpc{1, 2, 2, 3}, mpmnpc{1, 3, 5}, mpevec{1, 13};
  std::vector<double> velnp(18, 0.0);
  velnp[6 + 4] = 3.0;  // node 2 turns about y at 3 rad/s
  velnp[12 + 4] = 3.0;
  velnp[0 + 4] = 0.5;  // node 1 at 0.5
  std::vector<double> tfleloc(24, 0.0);
  tfleloc[12 + 3] = -800.0;  // moment about local x at end 1 of the shaft
  tfleloc[12 + 9] = 600.0;   // and at end 2
  const double tcoord[9] = {0, 0, 0, 0, 1, 0, 0, 2, 0};
  TurbineModel md;
  md.mnpc = mnpc.data();
  md.mpmnpc = mpmnpc.data();
  md.tcoord = tcoord;
  md.velnp = velnp.data();
  md.trot = trot.data();
  md.tfleloc = tfleloc.data();
  md.mpevec = mpevec.data();
  struct Case {
    int speed_end, torque_end, routine;
    double omega, torque;
  };
  const Case cases[] = {{2, 0, 1, 2.5, 200.0},
                        {2, 1, 1, 2.5, 200.0},
                        {1, 2, 1, -2.5, -150.0},
                        {2, 1, 3, 2.5, 42.0}};
  for (const Case& c : cases) {
    r.m(62) = c.speed_end;
    r.m(28) = c.torque_end;
    r.m(22) = c.routine;
    r.k(20) = 42.0;
    TurbineMeasures m;
    CTR_3004(record.data(), md, m, 0, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_DOUBLE_EQ(m.omega, c.omega);
    EXPECT_DOUBLE_EQ(m.genspeed, 4.0 * c.omega);
    EXPECT_DOUBLE_EQ(m.gentorque, c.torque);
  }
}

TEST(TurbineDamping, DampingDependentElementsFollowTheDemandedTorque) {
  std::vector<double> ctrl(kCtrRecordLength, 0.0);
  int ierr = 0;
  CTR_0010(ctrl.data(), kCtrRecordLength, 4, 0, ierr);
  CtrRecord r(ctrl.data());
  r.m(19) = 2.0;
  r.m(20) = 0.1;
  r.k(20) = -5.0;
  struct Case {
    double speed, damping;
  };
  // c = m19^2 k20 / k10 = 4 (-5) / 10 = -2: its magnitude; m20 at speed 0.
  const Case cases[] = {{10.0, 2.0}, {0.0, 0.1}, {1e-7, 0.1}, {1000.0, 0.1}};
  for (const Case& c : cases) {
    r.k(10) = c.speed;
    std::vector<double> dampdep{4, 1, 0, 7.0, 1, 1, 0, 7.0};
    const std::vector<std::int32_t> mp{1, 5};
    Ctr_DampDep(2, dampdep.data(), mp.data(), ctrl.data(), kCtrRecordLength, 1, 0, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_DOUBLE_EQ(dampdep[3], c.damping) << c.speed;
    EXPECT_EQ(dampdep[7], 7.0) << "control type 1 is not a turbine's";
  }
  r.D(1) = 3;
  double d = 0.0;
  Ctr_MaxLoad(ctrl.data(), d, 0, ierr);
  EXPECT_EQ(ierr, -1);
}

// One blade element of length 2 at radius 5: c = 0.625 (2 pi r L) / 3.
TEST(TurbineWindPower, TotalAndExtractedPowerOfTheBladeElements) {
  const double pi = 3.14159, r = 5.0, len = 2.0;
  const double c = 0.625 * (2.0 * pi * r * len) / 3.0;
  struct Case {
    double induced, extracted;
  };
  // V = 10 along x: U0 = 10; W = -1: U1 = 9, U2 = 8; W = +1: U2 = 12 > U0.
  const Case cases[] = {{-1.0, c * (100.0 - 64.0) * 9.0}, {1.0, 0.0}};
  for (const Case& k : cases) {
    std::vector<double> tblade(100, 0.0);
    tblade[1] = r;
    tblade[46] = 12.0;  // free wind at point 1 ...
    tblade[85] = 8.0;   // ... and point 2: mean 10
    tblade[5] = k.induced;
    const std::vector<std::int32_t> mptblade{1, 101}, mblade{1, 1}, mpmblade{1, 3};
    const std::vector<std::int32_t> mnpc{1, 2}, mpmnpc{1, 3};
    const double tcoord[6] = {0, 0, 0, 0, 0, len};
    double total = 0.0, extracted = 0.0;
    int ierr = 0;
    LOA_0205(tblade.data(), mptblade.data(), mblade.data(), mpmblade.data(), 1, mnpc.data(),
             mpmnpc.data(), tcoord, total, extracted, 0, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_NEAR(total, c * 1000.0, 1e-9);
    EXPECT_NEAR(extracted, k.extracted, 1e-9);
  }
}

TEST(TurbineWindPower, ElectricalPowerCoefficientAndDragLoss) {
  struct Case {
    double omega, wind, efficiency, cp;
  };
  // TDELTA = 0.01: s rises from 0 at omega 0.1 to 0.05 at omega 1.
  const Case cases[] = {{0.05, 1e6, 0.95, 0.5e6 / 1e6},
                        {0.55, 1e6, 0.975, 0.5e6 / 1e6},
                        {2.0, 1e6, 1.0, 0.5e6 / 1e6},
                        {0.55, 50.0, 0.975, 0.0},
                        {0.55, 4e5, 0.975, 0.0}};
  for (const Case& c : cases) {
    double el = 0, cp = 0, drag = 0;
    Ctr_Powers(1000.0, 500.0, c.omega, 0.01, 3.0, c.wind, el, cp, drag);
    EXPECT_NEAR(el, 0.5e6 * c.efficiency, 1e-6) << c.omega;
    EXPECT_NEAR(cp, c.cp, 1e-12) << c.wind;
    EXPECT_NEAR(drag, 3.0 * c.omega, 1e-12);
  }
}

TEST(TurbineBladeTable, ReadersRefuseUnknownEndsKindsAndNames) {
  std::vector<double> tblade(100, 0.0);
  for (int i = 0; i < 100; ++i) tblade[i] = i + 1;  // word w holds w
  const std::vector<std::int32_t> mptblade{1};
  double v[3];
  int ierr = 0;
  Ctr_BladeVector(1, 2, 3, tblade.data(), mptblade.data(), v, ierr);
  EXPECT_EQ(v[0], 86.0);
  Ctr_BladeVector(1, 1, 4, tblade.data(), mptblade.data(), v, ierr);
  EXPECT_EQ(v[2], 8.0);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(Ctr_BladeValue(1, "u_hub", tblade.data(), mptblade.data(), ierr), 62.0);
  EXPECT_EQ(Ctr_BladeValue(1, "R_ROTOR", tblade.data(), mptblade.data(), ierr), 1.0);
  EXPECT_EQ(ierr, 0);
  for (auto [end, kind] : {std::pair{3, 1}, std::pair{1, 5}, std::pair{0, 1}}) {
    ierr = 0;
    Ctr_BladeVector(1, end, kind, tblade.data(), mptblade.data(), v, ierr);
    EXPECT_EQ(ierr, -1) << end << " " << kind;
  }
  ierr = 0;
  Ctr_BladeValue(1, "R_TIP", tblade.data(), mptblade.data(), ierr);
  EXPECT_EQ(ierr, -1);
  const std::vector<std::int32_t> mblade{2, 17}, mpmblade{1};
  EXPECT_EQ(Ctr_BladeElem(1, mblade.data(), mpmblade.data()), 17);
  EXPECT_EQ(Ctr_BladeElem(0, mblade.data(), mpmblade.data()), 0);
}

TEST(TurbineSignals, DynamicResultSignalsInDegreesAndRpm) {
  NamedWorkArray model;
  std::vector<double> record(kCtrRecordLength, 0.0);
  int ierr = 0;
  CTR_0010(record.data(), kCtrRecordLength, 4, 0, ierr);
  CtrRecord r(record.data());
  r.k(1) = 1.0;
  r.k(25) = 6.28318 / 60.0 * 12.0;  // 12 RPM
  r.k(2) = 0.1;
  r.k(17) = 0.3;
  model.put("INI_TIME", 1);
  DynRes_CTR(record.data(), kCtrRecordLength, model.mstru(), 0, ierr);
  EXPECT_EQ(model.get_real("Azimuth"), 0.0) << "not while INI_TIME is 1";
  model.put("INI_TIME", 0);
  DynRes_CTR(record.data(), kCtrRecordLength, model.mstru(), 0, ierr);
  ASSERT_EQ(ierr, 0);
  // The store keeps its reals rounded to single precision.
  EXPECT_NEAR(model.get_real("Azimuth"), 57.29578, 1e-4);
  EXPECT_NEAR(model.get_real("RotSpeed"), 12.0, 1e-4);
  EXPECT_NEAR(model.get_real("DifPtch1"), 0.2 * 57.29578, 1e-4);
}

}  // namespace
}  // namespace zanto

namespace zanto {
namespace {

// The control state in the rows of the blade elements: angles in degrees,
// the pitch entries 0 for a blade number outside 1 to 3.
TEST(TurbineBladeTable, ControlStateInEveryBladeElementRow) {
  std::vector<double> record(kCtrRecordLength, 0.0);
  int ierr = 0;
  CTR_0010(record.data(), kCtrRecordLength, 4, 0, ierr);
  CtrRecord r(record.data());
  const double deg = 180.0 / 3.14159;
  r.k(1) = 1.0;
  r.k(3) = 0.02;   // measured pitch of blade 2
  r.k(18) = 0.05;  // demanded pitch of blade 2
  r.k(10) = 120.0;
  r.k(11) = 3000.0;
  r.k(20) = 3100.0;
  r.k(12) = 0.1;
  r.k(15) = 0.2;
  r.k(14) = 0.7;
  std::vector<double> tblade(200, -1.0);
  const std::vector<std::int32_t> mptblade{1, 101}, mblade{2, 5, 4, 6}, mpmblade{1, 3};
  Ctr_BladeTable(record.data(), tblade.data(), mptblade.data(), mblade.data(), mpmblade.data(), 2);
  const double expected[] = {1.0 * deg, 0.05 * deg, 120.0, 3000.0, 3100.0, 0.1 * deg, 0.2 * deg, 0.7};
  for (int w = 51; w <= 58; ++w) EXPECT_NEAR(tblade[w - 1], expected[w - 51], 1e-9) << w;
  EXPECT_NEAR(tblade[94], 0.02 * deg, 1e-12);
  EXPECT_EQ(tblade[100 + 51], 0.0) << "blade 4: no demanded pitch";
  EXPECT_EQ(tblade[100 + 94], 0.0);
  EXPECT_NEAR(tblade[100 + 50], 1.0 * deg, 1e-9);
  EXPECT_EQ(tblade[58], -1.0) << "other entries untouched";
}

}  // namespace
}  // namespace zanto
