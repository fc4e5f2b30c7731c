// Velocity averages (Save_Avg00) and node histories (Stor_Hist00) over the
// converged steps of a dynamic run, on a small work array of named arrays.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/nonlinear/node_history_series.h"
#include "platform/units.h"
#include "support/named_work_array.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using i32 = std::int32_t;

class NodeHistorySeries : public TerminalTest {
 protected:
  // Two nodes.
  NamedWorkArray w{200000, kUnitTerminalOut};

  void moving_average(int n, bool with_u = true) {
    w.put("nMovAvg", n);
    w.put("NNP", 2);
    w.book("MSWAP", std::vector<i32>(static_cast<std::size_t>(n), 0));
    w.book("TMVAVG", std::vector<double>(static_cast<std::size_t>(n), 0.0));
    w.book("UMVAVG", std::vector<double>(static_cast<std::size_t>(12 * n), 0.0));
    w.book("AVGVEL", std::vector<double>(12, 0.0));
    if (with_u) w.book("U", std::vector<double>(12, 0.0));
  }
  // One step at time t with the displacement of node 2, component 3, = u.
  int average_step(double t, double u) {
    w.put_real("Time", t);
    w.reals("U")[8] = u;
    int ierr = 0;
    Save_Avg00(w.iw(), w.rw(), kUnitTerminalOut, ierr);
    return ierr;
  }
  double velocity() { return w.reals("AVGVEL")[8]; }
};

TEST_F(NodeHistorySeries, FirstAverageIsZeroThenTheSlopeOfTheWindow) {
  moving_average(3);
  EXPECT_EQ(average_step(1.0, 5.0), 0);
  EXPECT_EQ(velocity(), 0.0);
  EXPECT_EQ(w.get_real("dTmvavg"), 0.0);
  EXPECT_EQ(average_step(1.5, 6.0), 0);
  EXPECT_DOUBLE_EQ(velocity(), 2.0);  // (6 - 5) / (1.5 - 1)
  EXPECT_DOUBLE_EQ(w.get_real("dTmvavg"), 0.5);
  EXPECT_EQ(average_step(2.0, 9.0), 0);
  EXPECT_DOUBLE_EQ(velocity(), 4.0);  // (9 - 5) / (2 - 1)
  // The fourth step overwrites slot 1: the window is slot 2 (t = 1.5) to
  // slot 1 (t = 3).
  EXPECT_EQ(average_step(3.0, 12.0), 0);
  EXPECT_EQ(w.ints("MSWAP", 3), (std::vector<i32>{2, 3, 1}));
  EXPECT_DOUBLE_EQ(velocity(), 4.0);  // (12 - 6) / (3 - 1.5)
  EXPECT_DOUBLE_EQ(w.get_real("dTmvavg"), 1.5);
  EXPECT_EQ(w.reals("TMVAVG", 3), (std::vector<double>{3.0, 1.5, 2.0}));
  EXPECT_EQ(printed(), "");
}

TEST_F(NodeHistorySeries, LongWindowAveragesFromTheSecondSnapshot) {
  moving_average(200);
  EXPECT_EQ(average_step(0.0, 1.0), 0);
  EXPECT_EQ(average_step(0.25, 2.0), 0);
  EXPECT_DOUBLE_EQ(velocity(), 4.0);
}

TEST_F(NodeHistorySeries, MissingArrayFailsAndStoresNothing) {
  moving_average(3, false);
  int ierr = -2;
  Save_Avg00(w.iw(), w.rw(), kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -3);
  EXPECT_NE(printed().find("*** ERROR IN Save_Avg00 ***\n"), std::string::npos);
  DMSSET(w.iw(), 0, 1);  // the store's error status, to read on
  EXPECT_EQ(w.ints("MSWAP", 3), (std::vector<i32>{0, 0, 0}));
}

class NodeHistorySamples : public NodeHistorySeries {
 protected:
  // Two nodes, node 2 selected; equations: node 2's components 1..6 are
  // equations 1..6 except component 2, which is supported.
  void SetUp() override {
    w.put("nStoHist", 2);
    w.put("nStorNNP", 1);
    w.put("NNP", 2);
    w.put_real("dTStoHst", 0.05);
    w.book("MSTOSWAP", std::vector<i32>(2, 0));
    w.book("MSTORNNP", std::vector<i32>{2});
    w.book("STORTIME", std::vector<double>(2, 0.0));
    w.book("STORWAVE", std::vector<double>(2, 0.0));
    w.book("STORVEL", std::vector<double>(12, 0.0));
    w.book("STORACC", std::vector<double>(12, 0.0));
    w.book("VELNP", std::vector<double>(12, 0.0));
    w.book("ACCNP", std::vector<double>(12, 0.0));
    w.book("MEQN", std::vector<i32>{0, 0, 0, 0, 0, 0, 1, 0, 2, 3, 4, 5});
    w.book("DYNV", std::vector<double>{1, 2, 3, 4, 5});
    w.book("DYNA", std::vector<double>{10, 20, 30, 40, 50});
  }
  // A step at time t; true when it was sampled.
  bool step(double t, double wave) {
    w.put_real("Time", t);
    w.put_real("WaveElev", wave);
    const double before = w.get_real("T_StoHst");
    int ierr = 0;
    Stor_Hist00(w.iw(), w.rw(), kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    return w.get_real("T_StoHst") != before;
  }
};

TEST_F(NodeHistorySamples, SamplesAtTheIntervalCountedFromTheLastSample) {
  EXPECT_FALSE(step(0.049998, 0.0));  // 1e-6 short after the tolerance
  EXPECT_TRUE(step(0.0499995, 1.5));  // within the tolerance: sampled
  EXPECT_FLOAT_EQ(static_cast<float>(w.get_real("T_StoHst")), 0.0499995f);
  EXPECT_TRUE(step(0.12, 2.5));
  EXPECT_EQ(w.ints("MSTOSWAP", 2), (std::vector<i32>{1, 2}));
  EXPECT_EQ(w.reals("STORWAVE", 2), (std::vector<double>{1.5, 2.5}));
  // Node 2's velocities and accelerations; the supported component is 0.
  const std::vector<double> v = {1, 0, 2, 3, 4, 5};
  const std::vector<double> a = {10, 0, 20, 30, 40, 50};
  const std::vector<double> vel = w.reals("STORVEL", 12), acc = w.reals("STORACC", 12);
  EXPECT_EQ(std::vector<double>(vel.begin() + 6, vel.end()), v);
  EXPECT_EQ(std::vector<double>(acc.begin() + 6, acc.end()), a);
  // The next sample is due 0.05 after the last one (0.17), not at the grid
  // time 0.15; it wraps onto slot 1.
  EXPECT_FALSE(step(0.15, 0.0));
  w.reals("DYNV")[0] = -1.0;
  EXPECT_TRUE(step(0.17, 3.5));
  EXPECT_EQ(w.ints("MSTOSWAP", 2), (std::vector<i32>{2, 1}));
  EXPECT_EQ(w.reals("STORWAVE", 2), (std::vector<double>{3.5, 2.5}));
  EXPECT_EQ(w.reals("STORVEL", 1), (std::vector<double>{-1.0}));
  EXPECT_EQ(printed(), "");
}

}  // namespace
}  // namespace zanto
