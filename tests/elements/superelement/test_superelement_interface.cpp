// The beam's interface to the shell super-element module and the module's
// housekeeping of its local areas.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "data/pointer_lists.h"
#include "data/work_array_store.h"
#include "elements/element_instructions.h"
#include "elements/superelement/superelement_interface.h"
#include "elements/superelement/superelement_local_views.h"
#include "platform/units.h"
#include "support/named_work_array.h"
#include "support/print_file.h"
#include "support/terminal_capture.h"
#include "elements/superelement/local_beam_model.h"

namespace zanto {
namespace {

constexpr int kLocalReals = 100000, kResultReals = 5000;

// A model of one beam (element 1, nodes 1 and 2 along x) that is super
// element 1, its local model kept in RWL and its results in RWL2.
class BeamInterface : public ::testing::Test {
 protected:
  void SetUp() override {
    g_.put("NELSUB", 1);
    g_.book("MELSUB", std::vector<std::int32_t>{1});
    g_.book("MPSUB", std::vector<std::int32_t>{1, kLocalReals + 1});
    g_.book("MPSUB2", std::vector<std::int32_t>{1, kResultReals + 1});
    std::int32_t at = 0, e = 0;
    ARBOOK(g_.iw(), "RWL", at, kLocalReals, "STRU", "DP", 0, e);
    ARBOOK(g_.iw(), "RWL2", at, kResultReals, "POST", "DP", 0, e);
    ASSERT_EQ(e, 0);
    g_.book("MNPC", std::vector<std::int32_t>{1, 2});
    g_.book("MPMNPC", std::vector<std::int32_t>{1, 3});
    for (std::string_view n : {"U", "DU"}) g_.book(n, std::vector<double>(12, 0.0));
    for (std::string_view n : {"UL", "DUL"}) g_.book(n, std::vector<double>(12, 0.0));
    g_.book("TNROT", std::vector<double>{1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1});
    // The local model and its result area in the two segments.
    int w1 = 0, p1 = 0, w2 = 0, p2 = 0;
    std::int32_t st = 0;
    SEGADR(1, g_.ints("MPSUB"), ARGTIP(g_.iw(), "RWL", 0, st), w1, p1);
    SEGADR(1, g_.ints("MPSUB2"), ARGTIP(g_.iw(), "RWL2", 0, st), w2, p2);
    iwl_ = g_.iw() + (w1 - 1), rwl_ = g_.rw() + (p1 - 1);
    iwl2_ = g_.iw() + (w2 - 1), rwl2_ = g_.rw() + (p2 - 1);
    LocalBeamModel::build(iwl_, rwl_, 2 * kLocalReals, spec_, kUnitPrint);
    ASSERT_EQ(LocalBeamModel::set_up(iwl_, rwl_, kUnitPrint), 0) << print_.text();
    int ierr = 0;
    IniDMS2(iwl2_, 2 * kResultReals, 20, kUnitPrint, ierr);
    ASSERT_EQ(ierr, 0);
  }
  int call(std::string_view instr, double* a5, double* a6, double* a7, double* a9) {
    int ierr = 0;
    std::vector<double> kmblc = {0.0};
    KMB100(1, g_.iw(), g_.rw(), element_instruction(instr), a5, a6, a7, kmblc.data(), a9,
           kUnitPrint, ierr);
    return ierr;
  }

  LocalBeamSpec spec_;
  NamedWorkArray g_{1000000};
  std::int32_t *iwl_ = nullptr, *iwl2_ = nullptr;
  double *rwl_ = nullptr, *rwl2_ = nullptr;
  TemporaryPrintFile print_{"kmb_interface"};
};

TEST_F(BeamInterface, StiffnessAndUpdateGoThroughTheLocalModel) {
  std::array<double, 144> eskel{};
  std::array<double, 12> fe{}, s0{};
  std::array<double, 10> ctrl{};
  ASSERT_EQ(call(kInstrCalculateStiffness, eskel.data(), fe.data(), s0.data(), ctrl.data()), 0)
      << print_.text();
  const double di = spec_.d - 2 * spec_.t;
  const double ea = spec_.e * 0.7853975 * (spec_.d * spec_.d - di * di) / spec_.length;
  EXPECT_NEAR(eskel[0], ea, 1e-9 * ea);
  EXPECT_NEAR(eskel[6], -ea, 1e-9 * ea);
  EXPECT_EQ(ctrl[2], 1.0);  // the stiffness is in the beam's frame
  // The exchange area is released after the call.
  std::int32_t st = 0;
  EXPECT_EQ(ArStat(g_.iw(), "KMBSCR", 0, st), 2);

  // The second end moves along the axis: the end forces of a stretch.
  const double delta = 0.25;
  g_.reals("U")[6] = g_.reals("DU")[6] = delta;
  std::array<double, 9> trans{};
  std::array<double, 12> forces{};
  ctrl = {};
  ctrl[1] = 1.0;
  ASSERT_EQ(call(kInstrUpdate, trans.data(), forces.data(), nullptr, ctrl.data()), 0)
      << print_.text();
  EXPECT_NEAR(forces[6], ea * delta, 1e-9 * ea * delta);
  EXPECT_NEAR(forces[0], -ea * delta, 1e-9 * ea * delta);
  EXPECT_NEAR(trans[0], 1.0, 1e-12);
  EXPECT_NEAR(trans[4], 1.0, 1e-12);
  // The result area holds the results of this update.
  EXPECT_EQ(booked_reals(iwl2_, rwl2_, "U", 18), booked_reals(iwl_, rwl_, "U", 18));
  EXPECT_NEAR(booked_reals(iwl2_, rwl2_, "U", 18)[12], delta, 1e-12);
}

TEST_F(BeamInterface, UnknownInstructionIsRefused) {
  std::array<double, 144> buf{};
  EXPECT_EQ(call(kInstrUpdateTfleMidnode, buf.data(), buf.data(), buf.data(), buf.data()), -1);
  EXPECT_EQ(print_.text(), "*** ERROR IN KMB100 ***\n*** Unknown Messagee **Update TFLE due\n");
}

TEST_F(BeamInterface, BeamThatIsNoSuperElementFailsBeforeTheModule) {
  g_.ints("MELSUB")[0] = 5;
  std::array<double, 144> buf{};
  EXPECT_EQ(call(kInstrCalculateStiffness, buf.data(), buf.data(), buf.data(), buf.data()), -1);
  EXPECT_EQ(print_.text(), "*** ERROR IN KMB100 ***\n");
  // No exchange area was ever booked.
  std::int32_t st = 0, num = -1;
  ARNUMB(g_.iw(), "KMBSCR", num, 0, st);
  EXPECT_EQ(num, 0);
  EXPECT_EQ(buf, (std::array<double, 144>{}));
}

// ---- The local areas after set-up ------------------------------------------

struct ShrinkCase {
  int total;       // words of IWL
  int used;        // its first free word
  int kept;        // words IWL keeps
};

TEST(SuperElementAreas, LocalAreaKeepsItsUsedWordsAndAMargin) {
  const ShrinkCase cases[] = {
      {2000000, 123456, 1132000},  // (123456 / 1000) x 1000 + 1009000
      {1100000, 123456, 1099999},  // the margin does not fit: total less one
  };
  for (const ShrinkCase& c : cases) {
    TerminalCapture terminal;
    std::vector<double> local(c.total / 2, 0.0), second(5000, 0.0);
    auto* iwl = reinterpret_cast<std::int32_t*>(local.data());
    auto* iwl2 = reinterpret_cast<std::int32_t*>(second.data());
    std::int32_t e = 0;
    DMSOPN_32(iwl, c.total, -23, 0, 0, e);
    ARINIT(iwl, std::span<const std::string_view>{}, 8, 20, 1, 0, e);
    std::int32_t at = 0;
    ARBOOK(iwl, "FILL", at, c.used - DMSINF(iwl, 4), "STRU", "IN", 0, e);
    ASSERT_EQ(DMSINF(iwl, 4), c.used);
    int ierr = 0;
    IniDMS2(iwl2, 10000, 20, 0, ierr);
    const int used2 = DMSINF(iwl2, 4);
    int niwl = c.total, niwl2 = 10000;
    KMB_Shrink_IW(iwl, niwl, iwl2, niwl2, 0, ierr);
    ASSERT_EQ(ierr, 0) << c.total;
    EXPECT_EQ(niwl, c.kept) << c.total;
    EXPECT_EQ(DMSINF(iwl, 5), c.kept) << c.total;
    EXPECT_EQ(niwl2, (used2 / 1000) * 1000 + 2000) << c.total;
    const std::string out = terminal.take();
    EXPECT_NE(out.find("Used Space of Local IW       : "), std::string::npos);
    EXPECT_NE(out.find("Size of Local IW2 after  move: "), std::string::npos);
  }
}

}  // namespace
}  // namespace zanto
