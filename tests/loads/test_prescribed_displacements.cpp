// Prescribed displacements per step: increments of a load case, expansion
// of the stored records, their place in the linear-dependency equations,
// and the element state carried into a new combination.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "loads/load_combination_services.h"
#include "loads/prescribed_displacements.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kPrescribedDisplacementsLpu = kUnitTerminalOut;

// Three nodes of six dofs; prescribed dofs 9, 7, 3, 15 (node 2 dofs 3 and
// 1, node 1 dof 3, node 3 dof 3). Load case 1 holds the records given;
// load case 2 none. Wave records: none unless a test adds them.
class PrescribedDisplacements : public TerminalTest {
 protected:
  std::vector<std::int32_t> madof = {1, 7, 13, 19};
  std::vector<std::int32_t> mpdofs = {9, 7, 3, 15};
  std::vector<std::int32_t> mpmppd = {1, 1, 1};
  std::vector<std::int32_t> mpprdi = {1};
  std::vector<double> predis;
  std::vector<std::int32_t> mpmpwl = {1, 1, 1};
  std::vector<std::int32_t> mpwalo = {1};
  std::vector<double> walopr = {0.0};
  std::vector<std::int32_t> mvessnod = {1};
  std::vector<double> drpdis = std::vector<double>(4, 0.0);
  std::vector<double> tcoord = std::vector<double>(9, 0.0);

  void record(int node, std::int32_t code, std::vector<double> values) {
    predis.push_back(node);
    predis.push_back(code);
    predis.insert(predis.end(), values.begin(), values.end());
    mpprdi.push_back(mpprdi.back() + static_cast<std::int32_t>(values.size()) + 2);
    mpmppd[1] += 1;
    mpmppd[2] += 1;
  }
  int run(int lc, double a, int ierr = 0) {
    const int npdof = static_cast<int>(mpdofs.size());
    std::vector<std::int32_t> mscra(mpdofs.size(), 0);
    std::vector<double> tscra(mpdofs.size(), 0.0);
    PDi000(0.0, 1.0, lc, a, mpmppd.data(), mpprdi.data(), predis.data(), madof.data(),
           mpmpwl.data(), mpwalo.data(), walopr.data(), mpdofs.data(), drpdis.data(), npdof, 3,
           tcoord.data(), mscra.data(), tscra.data(), nullptr, nullptr, mvessnod.data(), 1, nullptr,
           nullptr, 1, kPrescribedDisplacementsLpu, ierr);
    return ierr;
  }
};

TEST_F(PrescribedDisplacements, FlaggedDofsGetTheirValuesTimesTheFactor) {
  record(2, 101000100, {0.2, 0.5});
  record(1, 1000100, {-1.0});
  ASSERT_EQ(run(1, 2.0), 0) << printed();
  EXPECT_EQ(drpdis, (std::vector<double>{1.0, 0.4, -2.0, 0.0}));
  // The load case without records adds nothing.
  ASSERT_EQ(run(2, 2.0), 0);
  EXPECT_EQ(drpdis, (std::vector<double>{1.0, 0.4, -2.0, 0.0}));
  EXPECT_EQ(printed(), "");
}

TEST_F(PrescribedDisplacements, RecordsThatDoNotFitFail) {
  struct Case {
    const char* what;
    std::int32_t code;
    std::vector<double> values;
    std::string lines;
  };
  const std::string pdi = "\n  *** ERROR IN PDi000 ***\n";
  const Case cases[] = {
      {"three flags, two values", 111000100, {1.0, 2.0},
       "\n  *** ERROR IN GTPDOF ***\n  Number of data in *PREDIS* missing ! \n"
       "  Number of data              :       2\n"
       "  6 Digit Code                :  111000\n" +
           pdi},
      {"a dof that is not prescribed", 10000100, {1.0}, pdi},
  };
  for (const Case& c : cases) {
    predis.clear();
    mpprdi = {1};
    mpmppd = {1, 1, 1};
    record(2, c.code, c.values);
    EXPECT_EQ(run(1, 1.0), -1) << c.what;
    EXPECT_EQ(printed(), c.lines) << c.what;
  }
}

TEST_F(PrescribedDisplacements, WaveLoadCases) {
  // Load case 1 has one wave record, an Airy wave of amplitude 0.5 and
  // period 8 s in deep water: in the first wave step the vertical dof of the
  // node at the origin follows the sea surface, 0.5 sin(2 pi t / 8) at the
  // step's end time t = 1; a type-4 node that is no vessel node fails at
  // once.
  mpmpwl = {1, 2, 2};
  walopr = {1.0, 0.5, 8.0, 0.0, 0.0, 0.0, 200.0, 0.0};
  record(2, 1000100, {1.0});
  ASSERT_EQ(run(1, 1.0), 0) << printed();
  EXPECT_NEAR(drpdis[0], 0.5 * std::sin(2.0 * std::acos(-1.0) / 8.0), 1e-6);
  EXPECT_EQ(printed(), "");

  predis.clear();
  mpprdi = {1};
  mpmppd = {1, 1, 1};
  record(2, 111111400, {1, 1, 1, 1, 1, 1});
  mpdofs = {7, 8, 9, 10, 11, 12};
  drpdis.assign(6, 0.0);
  EXPECT_EQ(run(1, 1.0), -1);
  EXPECT_EQ(printed(), "\n  *** ERROR IN PDi000 ***\n");
}

TEST_F(PrescribedDisplacements, DofOwnerAndTypeOfMotion) {
  struct Case {
    int dof, node, loc;
  };
  const Case cases[] = {{1, 1, 1}, {6, 1, 6}, {7, 2, 1}, {18, 3, 6}, {19, 0, 0}, {0, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(PDI_DofNode(c.dof, madof.data(), 3), c.node) << c.dof;
    EXPECT_EQ(PDI_DofLoc(c.dof, madof.data(), 3), c.loc) << c.dof;
  }
  record(1, 1000100, {1.0});
  record(2, 1000300, {1.0});
  EXPECT_EQ(PDI_Type(2, mpprdi.data(), predis.data()), 3);
  EXPECT_EQ(PDI_Type(0, mpprdi.data(), predis.data()), 0);
}

TEST_F(PrescribedDisplacements, ValuesIntoAndOutOfTheEquations) {
  // Equations 1 and 2 with entries at 1 and 3 whose dependent dofs are 7
  // (prescribed, position 2) and 5 (not prescribed).
  const std::vector<std::int32_t> mpmceq = {1, 3, 5};
  const std::vector<std::int32_t> mmceq = {7, 1, 5, 2};
  std::vector<double> list = {0.0, 2.5, 0.0, 0.0};
  std::vector<double> ttcc = {0.0, 0.0, 9.0, 0.0};
  int ierr = 0;
  PDICEQ(list.data(), ttcc.data(), 2, 4, mpmceq.data(), mmceq.data(), mpdofs.data(), 1,
         kPrescribedDisplacementsLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(ttcc, (std::vector<double>{2.5, 0.0, 9.0, 0.0}));
  ttcc[0] = -1.0;
  PDICEQ(list.data(), ttcc.data(), 2, 4, mpmceq.data(), mmceq.data(), mpdofs.data(), -1,
         kPrescribedDisplacementsLpu, ierr);
  EXPECT_EQ(list, (std::vector<double>{0.0, -1.0, 0.0, 0.0}));
  PDICEQ(list.data(), ttcc.data(), 2, 4, mpmceq.data(), mmceq.data(), mpdofs.data(), 2,
         kPrescribedDisplacementsLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "\n  *** ERROR IN PDICEQ AT LABEL  900 ***\n   Illegal option flag \n");
}

TEST(ElementStateTransfer, ReleasedElementsTakeTheirNewStateAndLoseTheirForces) {
  std::vector<std::int32_t> mfract = {0, 3, 0};
  std::vector<std::int32_t> mfract2 = {0, 5, -2};
  const std::vector<std::int32_t> mpevec = {1, 3, 5, 7};
  std::vector<double> tfle = {1, 2, 3, 4, 5, 6};
  int ierr = 0;
  LDC_ElmAct(3, mfract.data(), mfract2.data(), tfle.data(), mpevec.data(),
             kPrescribedDisplacementsLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(mfract, (std::vector<std::int32_t>{0, 3, -2}));
  EXPECT_EQ(tfle, (std::vector<double>{1, 2, 3, 4, 0, 0}));
}

}  // namespace
}  // namespace zanto
