// The irregular-wave kinematics table: the table-length check, the points
// of the loaded beams, the time blocks sized from the free space, the
// surface grid, the transfer of the temporary records into the blocks, and
// the refusal of a load case whose records could hold no point.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/named_array_register.h"
#include "data/named_arrays_on_file.h"
#include "data/named_parameters.h"
#include "data/work_array_store.h"
#include "loads/waves/simulation/irregular_wave_table.h"
#include "data/raf/results_file.h"
#include "platform/units.h"
#include "support/print_file.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

// A named-array block with a folded parameter store MSTRU.
struct TableBlock {
  std::vector<double> mem;
  explicit TableBlock(int words) : mem(static_cast<std::size_t>(words / 2), 0.0) {
    std::int32_t err = 0;
    DMSOPN_32(iw(), words, -40, 0, 0, err);
    ARINIT(iw(), std::span<const std::string_view>{}, 8, 30, 1, 0, err);
    std::int32_t pos = 0;
    ARBOOK(iw(), "MSTRU", pos, 610, "STRU", "IN", 0, err);
    int ierr = 0;
    STROPN(iw() + (pos - 1), 610, 1, 1, 0, ierr);
    EXPECT_EQ(err + ierr, 0);
  }
  std::int32_t* iw() { return reinterpret_cast<std::int32_t*>(mem.data()); }
  std::int32_t* store() {
    std::int32_t e = 0;
    return int_array_at(iw(), "MSTRU", 0, e);
  }
  void put(const char* n, int v) {
    int e = 0;
    PTSTRU(store(), n, v, 0, e);
  }
  void put(const char* n, double v) {
    int e = 0;
    PTTSTR(store(), n, v, 0, e);
  }
  int geti(const char* n) {
    int e = 0;
    return GTSTRU(store(), n, 0, e);
  }
  double getr(const char* n) {
    int e = 0;
    return GTTSTR(store(), n, 0, e);
  }
  const float* sp(const char* n) {
    std::int32_t e = 0;
    return reinterpret_cast<const float*>(iw() + (ARGTIP(iw(), n, 0, e) - 1));
  }
  const std::int32_t* in(const char* n) {
    std::int32_t e = 0;
    return int_array_at(iw(), n, 0, e);
  }
  // Books a filler so that `left` words stay free.
  void leave_free(int left) {
    std::int32_t pos = 0, e = 0;
    ARBOOK(iw(), "FILL", pos, ARFREW(iw()) - left, "SCRA", "IN", 0, e);
  }
};

// Three elements: a loaded beam of nodes 1-2 with `points` kinematics
// points, a beam without hydrodynamic diameter and a shell.
struct TableModel {
  int nel = 3, nnp = 4, mxhydp = 10;
  std::vector<double> tcoord{0, 0, -10, 0, 0, -30, 20, 0, -30, 20, 10, -30};
  std::vector<std::int32_t> mnpc{1, 2, 2, 3, 1, 2, 3, 4}, mpmnpc{1, 3, 5, 9};
  std::vector<std::int32_t> melecc = std::vector<std::int32_t>(8, 0), meltyp{15, 15, 24};
  std::vector<double> ecc = std::vector<double>(9, 0.0), twlhyd = std::vector<double>(30, 0.0);
  std::vector<std::int32_t> mpirrw = std::vector<std::int32_t>(4, -1);
  explicit TableModel(int points) {
    twlhyd[0] = 1.2;
    twlhyd[6] = points;
    twlhyd[10] = 0.0;
    twlhyd[16] = 5;
  }
};

struct WaveTable {
  TableBlock analysis{1600000};
  TableBlock lc{800000};
  std::vector<std::int32_t> icrpre = std::vector<std::int32_t>(255, ' ');
  std::string prefix;
  WaveTable(int nwkstep, double dt, int nsea) {
    const std::filesystem::path dir(::testing::TempDir());
    prefix = (dir / ("zanto_wstable_" + std::to_string(::getpid()))).string();
    for (std::size_t i = 0; i < prefix.size(); ++i) icrpre[i] = prefix[i];
    lc.put("nWKstep", nwkstep);
    lc.put("nSeaSurf", nsea);
    lc.put("LWAVE1", 43);
    lc.put("LWAVE2", 44);
    lc.put("LTO", 6);
    lc.put("iPrompt", 0);
    lc.put("dT", dt);
    lc.put("WavH", 3.0);
    lc.put("WavPer", 9.0);
    lc.put("WavDir", 0.0);
    lc.put("Phase", 0.007);
    lc.put("SurLev", 0.0);
    lc.put("Depth", 60.0);
    lc.put("aSeaSurf", 100.0);
    lc.put("WKSimMax", nwkstep * dt);
    std::int32_t pos = 0, e = 0;
    ARBOOK(lc.iw(), "WAVDAT", pos, 6, "STRU", "SP", 0, e);
  }
  ~WaveTable() {
    std::int32_t e = 0;
    RAFCLS(43, e);
    RAFCLS(44, e);
    std::filesystem::remove(prefix + ".irrwav1");
    std::filesystem::remove(prefix + ".irrwav2");
  }
  int run(TableModel& m, double endtime) {
    analysis.put("EndTime", endtime);
    int status = 9;
    LoaI07_00(analysis.iw(), analysis.mem.data(), icrpre.data(), lc.iw(), m.nel, m.mpirrw.data(),
              m.twlhyd.data(), m.mxhydp, m.tcoord.data(), m.ecc.data(), m.mnpc.data(),
              m.mpmnpc.data(), m.melecc.data(), m.meltyp.data(), m.nnp, kUnitPrint, status);
    return status;
  }
};

TEST(WaveSimTable, BlocksPointsGridAndTransfer) {
  TerminalCapture terminal;
  TemporaryPrintFile print("wstable");
  TableModel model(3);
  WaveTable t(1024, 0.25, 3);
  // A third of the free space below the whole table (6 x 1024 x 3 words):
  // one extra block, 512 steps and one point a block.
  t.lc.leave_free(40000);
  // The end time may reach the table length less two steps.
  ASSERT_EQ(t.run(model, 1024 * 0.25 - 0.5), 0) << print.text();
  EXPECT_EQ(t.lc.geti("NipTot"), 3);
  EXPECT_EQ(t.lc.geti("NipLoc"), 1);
  EXPECT_EQ(t.lc.geti("MxWavSto"), 4);
  EXPECT_EQ(t.lc.geti("nWKstepL"), 512);
  EXPECT_EQ(t.lc.geti("nWavSto"), 3);
  const std::int32_t* blocks = t.lc.in("MSTSTP");
  EXPECT_EQ(std::vector<std::int32_t>(blocks, blocks + 6),
            (std::vector<std::int32_t>{1, 512, 512, 1023, 1023, 1024}));
  // Three points on the loaded beam: both ends and the middle.
  EXPECT_EQ(model.mpirrw, (std::vector<std::int32_t>{1, 4, 4, 4}));
  const float* coo = t.lc.sp("COOIRR");
  EXPECT_EQ(std::vector<float>(coo, coo + 9), (std::vector<float>{0, 0, -10, 0, 0, -20, 0, 0, -30}));
  // The grid around the mean of the nodes (10, 2.5): 3 x 3 nodes, 50 apart.
  EXPECT_FLOAT_EQ(t.lc.getr("X1Surf"), -40.0);
  EXPECT_FLOAT_EQ(t.lc.getr("Y2Surf"), 52.5);
  EXPECT_FLOAT_EQ(t.lc.getr("dXSurf"), 50.0);
  EXPECT_EQ(t.lc.geti("nGridTot"), 9);
  EXPECT_EQ(t.lc.geti("nGridLoc"), 4);  // 9 nodes over 3 point records
  // The last block in memory (steps 1023-1024) holds what the last temporary
  // records hold: point 3 and grid node 9, both in column 1.
  std::int32_t e = 0;
  std::int32_t* simset = int_array_at(t.analysis.iw(), "MSCRA", 0, e);
  ASSERT_NE(simset, nullptr);
  if ((simset - t.analysis.iw()) % 2 != 0) ++simset;
  const float* scra = reinterpret_cast<const float*>(simset + (ARGTIP(simset, "SCRA", 0, e) - 1));
  const float* elv = reinterpret_cast<const float*>(simset + (ARGTIP(simset, "ELVSCR", 0, e) - 1));
  const float* wk = t.lc.sp("WAVKIN");
  const float* sea = t.lc.sp("SEAELV");
  for (int k = 1; k <= 2; ++k) {
    for (int i = 0; i < 6; ++i) EXPECT_EQ(wk[i + 6 * 2 + 18 * (k - 1)], scra[i + 6 * (1022 + k - 1)]);
    EXPECT_EQ(sea[8 + 9 * (k - 1)], elv[1022 + k - 1]);
  }
  EXPECT_NE(scra[6 * 1022], 0.0f);
  const std::string said = terminal.take();
  EXPECT_NE(said.find("Opening Permanent Wave Kinematics file: " + t.prefix + ".irrwav2"),
            std::string::npos);
  EXPECT_NE(said.find("Creating Wave Kinematics completed "), std::string::npos);
}

TEST(WaveSimTable, TableShorterThanTheAnalysisIsRefused) {
  TerminalCapture terminal;
  TemporaryPrintFile print("wstable_short");
  TableModel model(3);
  WaveTable t(256, 0.5, 3);
  EXPECT_EQ(t.run(model, 127.5), -1);
  EXPECT_EQ(terminal.take(),
            "\n *** Irregular Wave Table Shorter than Specified Simulation\n\n"
            "     Simulation Time :         127.500 s\n"
            "     Irrwave Table   :         127.000 s\n");
  EXPECT_EQ(print.text(), "*** ERROR IN LoaI07_00 ***\n");
}

TEST(WaveSimTable, RecordsWithoutRoomForAPointAreRefused) {
  TerminalCapture terminal;
  TemporaryPrintFile print("wstable_mem");
  TableModel model(3);
  WaveTable t(256, 0.5, 3);
  // F/3 below a quarter of the whole table: more blocks than points.
  t.lc.leave_free(1000);
  EXPECT_EQ(t.run(model, 100.0), -1);
  const std::string text = print.text();
  EXPECT_NE(text.find("Not enough memory for the irregular-wave table"), std::string::npos) << text;
  EXPECT_NE(text.find("*** ERROR IN LoaI07_00 ***"), std::string::npos);
}

TEST(WaveSimTable, WithoutLoadedBeamsOnlyTheGridIsSimulated) {
  TerminalCapture terminal;
  TemporaryPrintFile print("wstable_nopts");
  TableModel model(0);
  model.twlhyd[0] = 0.0;  // no hydrodynamic diameter
  WaveTable t(256, 0.5, 33);
  ASSERT_EQ(t.run(model, 100.0), 0) << print.text();
  EXPECT_EQ(t.lc.geti("NipTot"), 0);
  EXPECT_EQ(t.lc.geti("nWavSto"), 1);
  EXPECT_EQ(model.mpirrw, (std::vector<std::int32_t>{1, 1, 1, 1}));
  // 33 nodes a side over 100 m: 3.125 apart, node 545 at the centre.
  EXPECT_FLOAT_EQ(t.lc.getr("dXSurf"), 3.125);
  const double x1 = t.lc.getr("X1Surf"), y1 = t.lc.getr("Y1Surf");
  EXPECT_NEAR(x1 + (544 % 33) * 3.125, 10.0, 1e-4);
  EXPECT_NEAR(y1 + (544 / 33) * 3.125, 2.5, 1e-4);
  EXPECT_EQ(t.lc.geti("nGridTot"), 1089);
  EXPECT_EQ(t.lc.geti("nGridLoc"), 1090);
}

}  // namespace
}  // namespace zanto
