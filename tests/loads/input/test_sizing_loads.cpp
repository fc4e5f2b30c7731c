// Sizing of loads, piles and prescribed motions, on small decks read into a
// real input-record store: the counts put into MSTRU, the word counts
// returned and the refusals with their messages.
#include "loads/input/sizing_loads.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "data/named_parameters.h"
#include "input/input_record_store.h"
#include "platform/units.h"
#include "support/print_file.h"
#include "support/store_parameters.h"

namespace fs = std::filesystem;

namespace zanto {
namespace {

constexpr int kInUnit = 31;
constexpr int kPrint = 32;
constexpr int kStart = 1;

class SizingLoads : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    dir_ = fs::temp_directory_path() /
           ("zanto_szl_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    fs::create_directories(dir_);
    set_terminal_streams(&in_, &out_);
    OpenSpec s;
    s.file = (dir_ / "print.out").string();
    ASSERT_EQ(unit_open(kPrint, s), 0);
    mstru_.assign(6010, 0);
    int ierr = 0;
    STROPN(mstru_.data(), 6010, 1, 1, kPrint, ierr);
    ASSERT_EQ(ierr, 0);
    // LTI, LTO, LWAVE1..3, NEL + NELZON, NNP + NELZON, NIWORK, nOrdStrm, i2ndOrdr, iVtkFlag
    wave_ = {5, 6, 41, 42, 43, 10, 20, 100000000, 0, 0, 0};
    wind_ = {5, 6, 86, 87, 88, 10, 20, 100000000, 0, 0};
    icfile_.assign(5 * 256, 0);
  }
  void TearDown() override {
    set_terminal_streams(nullptr, nullptr);
    units_close_all();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Reads the deck into an empty store.
  void deck(const std::string& text) {
    rdinpf_new_run();
    rwa_.assign(20000, 0.0);
    nocc_.fill(0);
    first_.fill(0);
    last_.fill(0);
    const std::string file = (dir_ / "deck.fem").string();
    std::ofstream(file, std::ios::binary) << text;
    OpenSpec s;
    s.file = file;
    s.status = OpenStatus::Old;
    ASSERT_EQ(unit_open(kInUnit, s), 0);
    int pos = kStart, nlines = 0, ierr = 0;
    RDINPF("deck.fem", nocc_.data(), first_.data(), last_.data(), pos, rwa_, 1, nlines, 0, kPrint,
           kInUnit, ierr);
    unit_close(kInUnit);
    ASSERT_EQ(ierr, 0);
    print_file();
    terminal();
  }
  int get(const char* name) { return param_int(mstru_.data(), name, kPrint); }
  void put(const char* name, int value) { param_put(mstru_.data(), name, value, kPrint); }
  void expect_puts(const std::map<std::string, int>& want) {
    for (const auto& [name, value] : want) {
      EXPECT_EQ(get(name.c_str()), value) << name;
    }
  }
  std::string terminal() {
    unit_flush(kUnitTerminalOut);
    std::string s = out_.str();
    out_.str("");
    return s;
  }
  std::string print_file() { return print_file_since(kPrint, dir_ / "print.out", seen_); }

  void pdisiz(std::vector<std::int32_t>& list, int& ierr) {
    PDISIZ(mstru_.data(), nocc_.data(), rwa_.data(), first_.data(), last_.data(), kStart, list.data(),
           static_cast<int>(list.size()), kPrint, ierr);
  }
  int loasiz(int& ierr) {
    return LOASIZ(nocc_.data(), rwa_.data(), first_.data(), last_.data(), icfile_.data(), kStart,
                  kPrint, wave_.data(), ierr);
  }
  void pilsiz(int& ierr) {
    PILSIZ(mstru_.data(), nocc_.data(), rwa_.data(), first_.data(), last_.data(), kStart, kPrint, ierr);
  }

  fs::path dir_;
  std::istringstream in_;
  std::ostringstream out_;
  std::size_t seen_ = 0;
  std::vector<double> rwa_;
  std::array<std::int32_t, kIdentifierTableSize> nocc_{}, first_{}, last_{};
  std::vector<std::int32_t> mstru_;
  std::vector<std::int32_t> wave_, wind_, icfile_;
};

// ---------------------------------------------------------------- PDISIZ

TEST_F(SizingLoads, PrescribedMotionsAndTheirLoadCases) {
  deck("NODEDISP 3 101 1 0.5 0.0\n"
       "NODEVELO 3 102 2 1.0\n"
       "NODEACC 5 103 3 2.0 1.0 0.5\n"
       "BNDISPL 7 1 2 3 4 5 6 7 8\n"
       "VESSEL 1 2 3\n");
  std::vector<std::int32_t> list(10, 0);
  int ierr = 0;
  pdisiz(list, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(print_file(), "");
  // w: 4 + 3 + 5 + 8 + 8, d: 2 + 1 + 3 + 6 + 6
  expect_puts({{"NLDCS", 3}, {"MXLDCX", 7}, {"NWPRDI", 28}, {"NPDOF", 18}, {"NWMPPD", 6}, {"NTHINT", 3}});
  EXPECT_EQ(list, (std::vector<std::int32_t>{3, 5, 7, 0, 0, 0, 0, 0, 0, 0}));

  // A list that already holds load cases: they are kept and not repeated.
  std::vector<std::int32_t> held = {9, 5, 0, 0, 0};
  pdisiz(held, ierr);
  EXPECT_EQ(ierr, 0);
  expect_puts({{"NLDCS", 2}, {"NTHINT", 4}, {"MXLDCX", 7}});
  EXPECT_EQ(held, (std::vector<std::int32_t>{9, 5, 3, 7, 0}));
}

TEST_F(SizingLoads, NoPrescribedMotion) {
  deck("NODE 1 0 0 0\n");
  std::vector<std::int32_t> list(4, 0);
  int ierr = 0;
  pdisiz(list, ierr);
  EXPECT_EQ(ierr, 0);
  expect_puts({{"NLDCS", 0}, {"MXLDCX", 0}, {"NWPRDI", 0}, {"NPDOF", 0}, {"NWMPPD", 1}, {"NTHINT", 0}});
}

TEST_F(SizingLoads, SoilMotionsScaleWithPilesLayersAndSegments) {
  const std::string soil_motions =
      "SOILDISP 4 1 1 2 3 4 5\n"  // kind 1, n = 7: m = 4
      "SOILACC 4 2 1 2 3 4\n";    // kind 2, n = 6: m = 4
  const std::string piles =
      "SOILCHAR 1 1 -60 1 2 3 4 5 6 7 8 9 10 11 12 13\n"  // n = 16: 5
      "PILE 1 2\nPILE 2 3\n"
      "PILEGEO 1 2 0.5 0.02 4\n"  // 4 segments
      "PILEGEO 2 3 1.0 0.03\n";   // kind 3 without its count: 8
  std::vector<std::int32_t> list(4, 0);
  int ierr = 0;
  deck(soil_motions + piles);
  pdisiz(list, ierr);
  EXPECT_EQ(ierr, 0);
  // t = 5 * 2 * 8 = 80
  expect_puts({{"NWPRDI", 640}, {"NPDOF", 320}, {"NWMPPD", 161}, {"NLDCS", 1}, {"MXLDCX", 4}});

  // Without piles the soil motions add nothing, but their load case counts.
  std::fill(list.begin(), list.end(), 0);
  deck(soil_motions);
  pdisiz(list, ierr);
  EXPECT_EQ(ierr, 0);
  expect_puts({{"NWPRDI", 0}, {"NPDOF", 0}, {"NWMPPD", 1}, {"NLDCS", 1}, {"MXLDCX", 4}});
}

TEST_F(SizingLoads, PrescribedMotionRefusals) {
  struct Case {
    const char* what;
    const char* deck;
    int list_length;
    const char* lines;
  };
  const Case cases[] = {
      {"soil-motion kind 4", "SOILDISP 6 4 1 2 3\n", 10,
       "*** ERROR IN PDISIZ ***\nError during read of *SOILDISP*  input:\n"
       "Load Case Number                :         6\nIllegal Type                    :         4\n"},
      {"load case 0", "NODEDISP 0 1 1 0.5\n", 10,
       "*** ERROR IN PDISIZ ***\nError during read of *NODEDISP*  input:\n"
       "Illegal Load Case Number        :  0.000000E+00\n"},
      {"load case beyond the integer range", "BNDISPL 1.0E12 1 2 3 4 5 6 7\n", 10,
       "*** ERROR IN PDISIZ ***\nError during read of *BNDISPL *  input:\n"
       "Illegal Load Case Number        :  1.000000E+12\n"},
      {"more load cases than the list holds", "NODEDISP 1 1 1 0\nNODEDISP 2 1 1 0\nNODEDISP 3 1 1 0\n", 2,
       "*** ERROR IN PDISIZ ***\n      Too many LoadCases. Max =         2\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    deck(c.deck);
    std::vector<std::int32_t> list(static_cast<std::size_t>(c.list_length), 0);
    int ierr = 0;
    pdisiz(list, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(print_file(), c.lines + deck_last_line(c.deck));
  }
}

// ---------------------------------------------------------------- RAOSIZ, FDISIZ

TEST_F(SizingLoads, ResponseAmplitudeMaterials) {
  deck("MATERIAL 1 20 10 4\nMATERIAL 2 1 210000 0.3\nMATERIAL 3 20 5 2 7\n");
  int ierr = 0;
  RAOSIZ(mstru_.data(), nocc_.data(), rwa_.data(), first_.data(), last_.data(), kStart, kPrint, ierr);
  EXPECT_EQ(ierr, 0);
  // (4 + 24*10*4 + 2000) + (2 + 24*5*2 + 2000)
  expect_puts({{"NwRaoRw", 5206}, {"nRAOPack", 2}});

  put("NwRaoRw", 0);
  deck("MATERIAL 1 20 10 4\nMATERIAL 4 20 5\n");
  RAOSIZ(mstru_.data(), nocc_.data(), rwa_.data(), first_.data(), last_.data(), kStart, kPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(get("NwRaoRw"), 0);
  EXPECT_EQ(print_file(),
            "*** ERROR IN RAOSIZ ***\nError during read of *MATERIAL*  input:\n"
            "Too few parameters given      :         3\n" +
                deck_line(2));
}

TEST_F(SizingLoads, PrescribedMotionSprings) {
  deck("NODEDISP 1 1 1 0\nNODEDISP 1 2 1 0\nNODEACC 2 3 1 0\n");
  for (int ifordisp : {1, 0}) {
    put("iFordisp", ifordisp);
    int ierr = 0;
    FDISIZ(mstru_.data(), nocc_.data(), rwa_.data(), first_.data(), last_.data(), kStart, kPrint, ierr);
    EXPECT_EQ(ierr, 0);
    expect_puts({{"NELFDI", ifordisp ? 3 : 0}, {"NMAFDI", ifordisp ? 3 : 0}});
  }
}

// ---------------------------------------------------------------- LOASIZ

TEST_F(SizingLoads, WaveCurrentAndFluidWords) {
  struct Case {
    const char* what;
    const char* deck;
    int words;
    const char* terminal;
  };
  const Case cases[] = {
      {"currents of 3 and 7 values", "CURRENT 1 2 3\nCURRENT 1 2 3 4 5 6 7\n", 11 + 13, ""},
      {"the last CURRHIST record decides", "CURRENT 1 2 3\nCURRENT 1 2 3\nCURRHIST 1 2 3 4\nCURRHIST 1 2 3 4 5 6 7 8 9\n",
       22 + (9 + 1) * 2, ""},
      {"all three current tables", "CURRENT 1 2 3\nCURFIELD 1 2\nCURDIROF 1\nCURRHIST 1\n", 11 + 2 + 3 + 2, ""},
      {"Stokes wave", "WAVEDATA 1 2 5.0 10.0 0.0 0.0 0.0 100.0\n", 9 + 30,
       "\nRequired special Data space for Wave Load   2:     30\n\n"},
      {"type 2001 with two curve points", "WAVEDATA 1 2001 0 0 0 0 0 0 2 0 1 10 1\n", 9 + 4 + 100, ""},
      {"irregular wave", "WAVEDATA 1 7 5.0 10.0 0 0 0 100 0 6 1000 0.5 33 0\n", 9 + 1430176, nullptr},
      {"fluid interaction, option 1", "FLUIDINT 1 1\n", 10 + 10,
       "\nRequired special Data space for Wave Load  10:     10\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    deck(c.deck);
    int ierr = 0;
    EXPECT_EQ(loasiz(ierr), c.words);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(print_file(), "");
    if (c.terminal != nullptr) {
      EXPECT_EQ(terminal(), c.terminal);
    }
  }
}

// A refused record ends the walk; the words counted so far (with the wave
// record's own 2 q + 9) are returned.
TEST_F(SizingLoads, WaveRefusals) {
  struct Case {
    const char* what;
    const char* deck;
    int words;
    const char* lines;
    int line = 1;  // of the refused record
  };
  const Case cases[] = {
      {"load type 10 in a wave record", "CURRENT 1 2 3\nWAVEDATA 1 10 1 1 0 0 0 100\nCURRENT 1 2 3\n", 11 + 9,
       "*** ERROR IN LOASIZ ***\nIllegal Load Type      :        10\n", 2},
      {"load type 13", "WAVEDATA 1 13 1 1 0 0 0 100\n", 9,
       "*** ERROR IN LOASIZ ***\nIllegal Load Type      :        13\n"},
      {"a load type that fails (no grid wave file named, none answered)",
       "WAVEDATA 1 12 1 1 0 0 0 100\n", 9, "*** ERROR IN LOAI12 ***\n*** ERROR IN LOASIZ ***\n"},
      {"an irregular wave without its own values", "WAVEDATA 1 7 5.0 10.0 0 0 0 100 0 6 1000\n", 9,
       "*** ERROR IN LOASIZ ***\nError during read of *WAVEDATA*  input:\n"
       "Too few parameters given      :        11\n"},
      {"a negative number of curve points", "WAVEDATA 1 1 5.0 10.0 0 0 0 100 -3\n", 0,
       "*** ERROR IN LOASIZ ***\nError during read of *WAVEDATA*  input:\n"
       "Illegal Value                   : -3.000000E+00\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    deck(c.deck);
    int ierr = 0;
    EXPECT_EQ(loasiz(ierr), c.words);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(print_file(), c.lines + deck_line(c.line));
  }
}

// ---------------------------------------------------------------- wind, ice, drag

TEST_F(SizingLoads, WindIceAndDragWords) {
  deck("GWF 1 4 5\n"
       "WINDFIEL 1 -1 0 0 0 0 0 0 0 0\n"
       "WINDFIEL 2 0 1 0 30 0.14 1.29\n"
       "ICELOAD 1 2 3\nICELOAD 2 2 3\n"
       "DRAGLOAD -99901 22 0 0 0 1 1 1\n"
       "DRAGLOAD 1 3 1 0 0 0 0 0 0 1 1 1\n"
       "DRAGLOAD 2 2 1 1 1 1 0 0\n");
  in_.str("n\n");
  int ierr = 0;
  // Sub-type -1: 11 words; type 20 without a dynamic analysis: 96*10 + 15 + 65
  // special-data words behind the 9 words of its fixed values (no pairs).
  EXPECT_EQ(LoaSiz_Wind(nocc_.data(), rwa_.data(), first_.data(), last_.data(), icfile_.data(), kStart,
                        kPrint, wind_.data(), ierr),
            11 + 9 + 1040);
  EXPECT_EQ(LoaSiz_Ice(nocc_.data(), rwa_.data(), first_.data(), last_.data(), kStart, kPrint,
                       wave_.data(), ierr),
            200);
  // The kind-3 record sets 6 (10 + 20) + 100; the kind-2 record leaves it.
  EXPECT_EQ(LoaSiz_Drag(nocc_.data(), rwa_.data(), first_.data(), last_.data(), icfile_.data(), kStart,
                        kPrint, wave_.data(), ierr),
            280);
  EXPECT_EQ(ierr, 0);

  // A drag-load file of kind 1 after it decides: asked for on the terminal.
  const std::string file = (dir_ / "drag.dat").string();
  std::ofstream(file) << "segments\n";
  deck("DRAGLOAD 1 3 1 0 0 0 0 0 0 1 1 1\nDRAGLOAD 1 1 0 0 10 0\n");
  in_.clear();
  in_.str(file + "\n");
  EXPECT_EQ(LoaSiz_Drag(nocc_.data(), rwa_.data(), first_.data(), last_.data(), icfile_.data(), kStart,
                        kPrint, wave_.data(), ierr),
            5000000);
  EXPECT_EQ(ierr, 0);
}

TEST_F(SizingLoads, WindGridSizeComesFromTheLastGwfRecordOfKindTwo) {
  // The grid size reaches the wind-field type 21 routine; a GWF record of
  // kind 1 leaves it 0. Neither changes the analytic sub-types' words.
  deck("GWF 2 4 5\nGWF 1 7 7\nWINDFIEL 1 -33 0\n");
  int ierr = 0;
  EXPECT_EQ(LoaSiz_Wind(nocc_.data(), rwa_.data(), first_.data(), last_.data(), icfile_.data(), kStart,
                        kPrint, wind_.data(), ierr),
            15);
  EXPECT_EQ(ierr, 0);
  deck("WINDFIEL 1 -4 0\n");
  EXPECT_EQ(LoaSiz_Wind(nocc_.data(), rwa_.data(), first_.data(), last_.data(), icfile_.data(), kStart,
                        kPrint, wind_.data(), ierr),
            0);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print_file(),
            "*** ERROR IN LOAI21 ***\nIllegal Wind Field Sub-type     :         -4\n"
            "*** ERROR IN LoaSiz_Wind ***\n" +
                deck_line(1));
}

// ---------------------------------------------------------------- PILSIZ

TEST_F(SizingLoads, NoPilesNoSoil) {
  put("MXELNP", 4);
  put("MXMAPR", 40);
  put("MXMADA", 10);
  deck("NODE 1 0 0 0\n");
  int ierr = 0;
  pilsiz(ierr);
  EXPECT_EQ(ierr, 0);
  expect_puts({{"NNPPIL", 0}, {"NELPIL", 0}, {"NMAPIL", 0}, {"NGEPIL", 0}, {"NPILE", 0}, {"NSOIL", 0},
               {"MXSOIL", 7}, {"MXELNP", 6}, {"MXMAPR", 3 * 2 + 2 * 5 + 37}, {"nPileOpt", 0}});
  int status = 0;
  EXPECT_EQ(GTTSTR(mstru_.data(), "Z_Mud", kPrint, status), -1.0e20);
}

TEST_F(SizingLoads, PilesAndSoil) {
  const std::string piles =
      "SOILCHAR 1 1 -60 1 2 3 4 5 6 7 8 9 10 11 12 13\n"  // n 16, kind 1: 2 layers
      "SOILCHAR 2 2 -50 1 2 3 4 5 6 7 8 9\n"              // n 12, kind 2: 2 layers
      "PILE 1 2\nPILE 2 3\nINNERPIL 1 1\n"
      "PILEGEO 1 1 0.5 0.02\n"    // 1 segment
      "PILEGEO 2 2 1 2 6\n"       // 6 segments
      "PILE_D-T 1 2 3 4 5 6\n"    // (6 - 2) / 4 = 1
      "SOILDIAM 1 2 3 4 5 6 7 8 9 10\n"  // (10 - 2) / 4 = 2
      "PILEOPT 1 5\nPILEOPT 2 5\nPILEOPT 3 7\n"
      "API_SOIL 1 1\n";
  put("MXELNP", 4);
  put("NELLOA", 100);
  put("NNPLOA", 50);
  deck(piles);
  int ierr = 0;
  pilsiz(ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(print_file(), "");
  // L 2, G 6, np 3 (np1 2, ni 1), B = 3 * 6 * 3 = 54, f 1, k2 1, no A.
  expect_puts({{"NNPPIL", 54},
               {"NELPIL", 54 + 54 + 3},
               {"NMAPIL", 1 + 4 * 54 + 3 + 3 * 1 * 2 + 3},
               {"NGEPIL", 3 + 2 + 3},
               {"NECPIL", 18},
               {"NTRPIL", 3},
               {"NLCPIL", 0},
               {"NPILE", 2},
               {"NSOIL", 3},
               {"MXSOIL", 17},
               {"MXPILG", 5},
               {"MXELNP", 12},
               {"NPILDT", 1},
               {"MXPLDT", 10},
               {"NELLOA", 211},
               {"NNPLOA", 104},
               {"nApiSoil", 1},
               {"nSoilSu", 1},
               {"nPileOpt", 2},
               {"NINPIL", 1},
               {"nMonoPil", 0},
               {"nIntPart", 0}});
  int status = 0;
  EXPECT_EQ(GTTSTR(mstru_.data(), "Z_Mud", kPrint, status), -50.0);

  // With the prescribed-motion springs the pile elements take part too.
  put("iFordisp", 1);
  put("NELLOA", 0);
  pilsiz(ierr);
  expect_puts({{"NELPIL", 36 + 54 + 54 + 3}, {"NMAPIL", 229 + 36}});
}

TEST_F(SizingLoads, MonopileAndQzModel) {
  deck("PILE 1 2\nPILEGEO 1 3 1 2\n");  // kind 3, 4 values: 8 segments
  put("iQZModel", 1);
  int ierr = 0;
  pilsiz(ierr);
  EXPECT_EQ(ierr, 0);
  // L 0, G 8, np 1, mono 1, B 8, z 8
  expect_puts({{"MXPILG", 21},
               {"NNPPIL", 8 + 1 + 8},
               {"NELPIL", 8 + 8 + 1 + 9 + 8},
               {"NMAPIL", 32 + 1 + 1 + 3 + 8},
               {"NGEPIL", 2 + 2},
               {"NLCPIL", 1},
               {"nMonoPil", 1},
               {"nIntPart", 2}});
}

TEST_F(SizingLoads, PileRefusals) {
  struct Case {
    const char* what;
    const char* deck;
    const char* lines;
  };
  const Case cases[] = {
      {"kind-2 pile geometry with 4 values", "PILEGEO 1 2 1 2\n",
       "*** ERROR IN PILSIZ ***\nError during read of *PILEGEO *  input:\n"
       "Too few parameters given      :         4\n"},
      {"a negative segment count", "PILEGEO 1 2 1 2 -6\n",
       "*** ERROR IN PILSIZ ***\nError during read of *PILEGEO *  input:\n"
       "Illegal Value                   : -6.000000E+00\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    deck(c.deck);
    int ierr = 0;
    pilsiz(ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(print_file(), c.lines + deck_last_line(c.deck));
  }
  // Counts whose product no longer fits a parameter are refused, not wrapped.
  deck("PILE 1 2\nPILEGEO 1 2 1 2 2000000000\nSOILCHAR 1 1 -60 1 2 3 4 5 6 7 8 9 10 11 12 13\n");
  int ierr = 0;
  pilsiz(ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print_file().substr(0, 52), "*** ERROR IN PILSIZ ***\nSize out of range for NNPPIL");
}

}  // namespace
}  // namespace zanto
