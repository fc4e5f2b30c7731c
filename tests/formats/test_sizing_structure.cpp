// Sizing of the structural model: the QAF counts (QAFKEY and its parts), the
// node routines of the sizing pass, the MERLA load-case collection and the
// two format checks. Every test reads a small deck into a real input-record
// store and checks the counts put into MSTRU and the messages.
#include "formats/sizing_structure.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "data/named_parameters.h"
#include "input/identifier_vocabulary.h"
#include "input/input_record_store.h"
#include "platform/units.h"
#include "support/print_file.h"
#include "support/store_parameters.h"
#include "support/test_paths.h"

namespace fs = std::filesystem;

namespace zanto {
namespace {

constexpr int kSizingStructureInUnit = 41;
constexpr int kPrintUnit = 42;
constexpr int kSizingStructureStart = 11;  // position of the first stored record
constexpr int kMstruWords = 6010;  // as booked at start-up

class SizingStructure : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    dir_ = fs::temp_directory_path() /
           ("zanto_sizstr_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    fs::create_directories(dir_);
    set_terminal_streams(nullptr, &terminal_);
    OpenSpec s;
    s.file = (dir_ / "print.out").string();
    ASSERT_EQ(unit_open(kPrintUnit, s), 0);
    mstru_.assign(kMstruWords, 0);
    int ierr = 0;
    STROPN(mstru_.data(), kMstruWords, 1, 1, kPrintUnit, ierr);
    ASSERT_EQ(ierr, 0);
    rdinpf_new_run();
  }
  void TearDown() override {
    set_terminal_streams(nullptr, nullptr);
    units_close_all();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Reads a deck into an empty store from kStart.
  void load(const std::string& text, std::size_t words = 20000) {
    const std::string file = (dir_ / "deck.fem").string();
    std::ofstream(file, std::ios::binary) << text;
    load_file(file, words);
  }
  void load_file(const std::string& file, std::size_t words = 20000) {
    rdinpf_new_run();
    rwa_.assign(words, 0.0);
    nocc_.fill(0);
    first_.fill(0);
    last_.fill(0);
    OpenSpec s;
    s.file = file;
    s.status = OpenStatus::Old;
    ASSERT_EQ(unit_open(kSizingStructureInUnit, s), 0);
    int pos = kSizingStructureStart, nlines = 0, ierr = 0;
    RDINPF("deck.fem", nocc_.data(), first_.data(), last_.data(), pos, std::span<double>(rwa_), 1,
           nlines, 0, kPrintUnit, kSizingStructureInUnit, ierr);
    unit_close(kSizingStructureInUnit);
    ASSERT_EQ(ierr, 0);
    ASSERT_EQ(print(), "") << "the deck itself must read cleanly";
  }

  void put(const char* name, int value) { param_put(mstru_.data(), name, value, kPrintUnit); }
  int get(const char* name) { return param_int(mstru_.data(), name, kPrintUnit); }
  void qafkey(int& ierr) {
    QAFKEY(mstru_.data(), nocc_.data(), rwa_.data(), first_.data(), last_.data(),
           kSizingStructureStart, kPrintUnit, ierr);
  }
  int& occurrences(const char* ident) {
    int slot = 0, iflag = 0;
    GTIDEN(ident, slot, -1, iflag);
    return nocc_[static_cast<std::size_t>(slot - 1)];
  }

  // What the print unit received since the last call.
  std::string print() { return print_file_since(kPrintUnit, dir_ / "print.out", print_seen_); }
  std::string terminal() {
    unit_flush(kUnitTerminalOut);
    std::string s = terminal_.str();
    terminal_.str("");
    return s;
  }

  fs::path dir_;
  std::ostringstream terminal_;
  std::size_t print_seen_ = 0;
  std::vector<std::int32_t> mstru_;
  std::vector<double> rwa_;
  std::array<std::int32_t, kIdentifierTableSize> nocc_{}, first_{}, last_{};
};

// Lines of nodes 1..n on the x axis.
std::string nodes(int n) {
  std::string s;
  for (int i = 1; i <= n; ++i) s += "NODE " + std::to_string(i) + " " + std::to_string(i) + ".0 0.0 0.0\n";
  return s;
}
const std::string kGeometry = "PIPE 1 1.0 0.05\n";

// ====================================================================== QAFKEY

TEST_F(SizingStructure, TwoNodesAndOneBeamGiveOneElementOfTwoNodeWords) {
  load(nodes(2) + "BEAM 1 1 2 1 1\n" + kGeometry);
  int ierr = 0;
  qafkey(ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(print(), "");
  EXPECT_EQ(get("NNP"), 2);
  EXPECT_EQ(get("NEL"), 1);
  EXPECT_EQ(get("NBEAM"), 1);
  EXPECT_EQ(get("NWMNPC"), 2);
  EXPECT_EQ(get("MXELNP"), 2);
  EXPECT_EQ(get("NGE"), 1);
  EXPECT_EQ(get("NELLOA"), 1);
  EXPECT_EQ(get("NNPLOA"), 2);
}

TEST_F(SizingStructure, PortalFrameDeckGivesItsCounts) {
  load_file(std::string(ZANTO_FIXTURES) + "/sizing/sizing_structure_portal.fem");
  int ierr = 0;
  qafkey(ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(print(), "");
  const std::map<std::string, int> expected = {
      {"NNP", 6},    {"NEL", 5},    {"NBEAM", 3},  {"NSPRNG", 1}, {"NSHL4", 1},
      {"NSHL3", 0},  {"NQUAD", 0},  {"NWMNPC", 2 * 3 + 1 + 4 * 1},
      {"NMA", 2},    {"NGE", 3},    {"nCones", 1}, {"NLDCS", 2},  {"MXLDCX", 5},
      {"MXELNP", 4}, {"NELLOA", 5}, {"NNPLOA", 6}, {"NIMPG", 0},  {"NEL70", 0},
  };
  for (const auto& [name, value] : expected) EXPECT_EQ(get(name.c_str()), value) << name;
}

// Each element type: its node values, its words in the element node lists and
// its own count. Three elements on the same nodes make every one of their
// nodes carry three elements, so MXELNP = 3 shows which values are nodes.
TEST_F(SizingStructure, ElementTypesCountTheirNodeValuesAndWords) {
  struct Case {
    const char* ident;
    int nodes;        // node values 2 .. nodes + 1
    int words;        // words per element in the node lists
    const char* own;  // its own count parameter
  };
  const Case cases[] = {
      {"SPRNG2GR", 1, 1, "NSPRNG"}, {"BUOYELEM", 1, 1, "NBUOY"},  {"EQUIP_1N", 1, 1, "nEquip1"},
      {"HYDBODY1", 1, 1, "NBODY1"}, {"BEAM", 2, 2, "NBEAM"},      {"EQUIP_2N", 2, 2, "nEquip2"},
      {"VESSEL", 2, 2, "nVessel"},  {"HYDBODY2", 2, 2, "NBODY2"}, {"HYDBODY3", 3, 3, "NBODY3"},
      {"TRISHELL", 3, 3, "NSHL3"},  {"BUOYELM4", 4, 4, "NBUOY4"}, {"QUADSHEL", 4, 4, "NSHL4"},
      {"EQUIP_4N", 4, 4, "nEquip4"}, {"MEMBRANE", 4, 4, "NQUAD"}, {"LINESPRI", 4, 4, "NLINSP"},
      {"TRISH6", 6, 6, "NTRI6"},    {"SOLID8", 8, 8, "NSOLI8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ident);
    // Nodes 1..nodes carry the element; the values after the node values
    // name node 9 (a node too), which must not be counted.
    std::string deck = nodes(9) + kGeometry;
    for (int e = 1; e <= 3; ++e) {
      deck += std::string(c.ident) + " " + std::to_string(e);
      for (int k = 1; k <= c.nodes; ++k) deck += " " + std::to_string(k);
      deck += " 9 9 9\n";
    }
    load(deck);
    int ierr = 0;
    qafkey(ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(print(), "");
    EXPECT_EQ(get("NEL"), 3);
    EXPECT_EQ(get("NWMNPC"), 3 * c.words);
    EXPECT_EQ(get("MXELNP"), 3);
    EXPECT_EQ(get(c.own), 3);
  }
}

TEST_F(SizingStructure, UndefinedAndOutOfRangeNodeNumbersCountForNoNode) {
  // Node 7 is not defined; -1, 0 and 1e12 are no node numbers at all.
  load(nodes(2) + kGeometry +
       "BEAM 1 1 7 1 1\nBEAM 2 1 -1 1 1\nBEAM 3 1 0 1 1\nBEAM 4 1 1.0E12 1 1\nBEAM 5 1\n");
  int ierr = 0;
  qafkey(ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(get("NEL"), 5);
  EXPECT_EQ(get("MXELNP"), 5);  // node 1 only, once per beam
}

TEST_F(SizingStructure, SuperelementsAddTheirNodesAndMatrixWords) {
  load(nodes(2) + kGeometry + "SUPERELM 1 3 1 2 2\nSUPERELM 2 2 1 2\nBEAM 3 1 2 1 1\n" +
       "AMDSTIFF 1 2\nAMDLOAD 1 1 1 1\n");
  int ierr = 0;
  qafkey(ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(get("NEL70"), 2);
  EXPECT_EQ(get("NNOD70"), 5);
  EXPECT_EQ(get("LENS70"), 36 * 9 + 36 * 4);
  EXPECT_EQ(get("NAMD"), 2);
  EXPECT_EQ(get("NEL"), 3);
  EXPECT_EQ(get("NWMNPC"), 2 + 5);
  EXPECT_EQ(get("MXELNP"), 2 + 1);  // superelements are not in the node counts
}

TEST_F(SizingStructure, AddedMatrixRecordsCountOnlyWithSuperelements) {
  load(nodes(2) + kGeometry + "AMDSTIFF 1 2\nAMDLOAD 1 1 1 1\n");
  int ierr = 0;
  qafkey(ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(get("NAMD"), 0);
}

TEST_F(SizingStructure, LoadCasesAreCountedOnceAndTheLargestKept) {
  load(nodes(2) + kGeometry + "NODELOAD 3 1 1.0\nNODELOAD 3 2 1.0\nGRAVITY 7 0.0 0.0 -9.81\n");
  int ierr = 0;
  qafkey(ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(get("NLDCS"), 2);
  EXPECT_EQ(get("MXLDCX"), 7);
}

TEST_F(SizingStructure, PrescribedMotionLoadCasesAreNotCountedTwice) {
  load(nodes(2) + kGeometry + "NODEDISP 3 1 1 0.1\nNODELOAD 3 2 1.0\nBEAMLOAD 4 1 1.0\n");
  int ierr = 0;
  qafkey(ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(print(), "");
  EXPECT_EQ(get("NLDCS"), 2);
  EXPECT_EQ(get("MXLDCX"), 4);
}

TEST_F(SizingStructure, MoreLoadCasesThanTheListHoldsAreRefused) {
  std::string deck = nodes(2) + kGeometry;
  for (int lc = 1; lc <= kQafMaxLoadCases + 1; ++lc) deck += "NODELOAD " + std::to_string(lc) + " 1 1.0\n";
  load(deck, 80000);
  int ierr = 0;
  qafkey(ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print(), "\n  *** ERROR IN QAFKEY ***\n      Too many LoadCases. Max =     10001\n");

  // Exactly as many as it holds pass.
  deck = nodes(2) + kGeometry;
  for (int lc = 1; lc <= kQafMaxLoadCases; ++lc) deck += "NODELOAD " + std::to_string(lc) + " 1 1.0\n";
  load(deck, 80000);
  ierr = 0;
  qafkey(ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(get("NLDCS"), kQafMaxLoadCases);
}

TEST_F(SizingStructure, MoreNodesThanTheTablesHoldAreRefused) {
  load(nodes(2) + kGeometry);
  occurrences("NODE") = kQafMaxNodes + 1;  // a store that claims one node too many
  int ierr = 0;
  qafkey(ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print(), "\n  *** ERROR IN QAFKEY ***\n      Too many nodes.     Max =    999999\n");
}

TEST_F(SizingStructure, ACountBeyondAParameterIsRefusedNotWrapped) {
  // 36 x 100000^2 words of superelement matrices do not fit a parameter.
  load(nodes(2) + kGeometry + "SUPERELM 1 100000\n");
  int ierr = 0;
  qafkey(ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print(),
            "\n  *** ERROR IN QAFKEY ***\n"
            "      Too large a model size: LENS70 =        360000000000\n");
}

TEST_F(SizingStructure, WithoutGeometriesTheCountsAreStoredAndTheSizingFails) {
  load(nodes(2) + "BEAM 1 1 2 1 1\n");
  int ierr = 0;
  qafkey(ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print(),
            "\n  *** ERROR IN QAFKEY ***\n      NO  GEOMETRIES SPECIFIED\n      LEAVING QAFKEY\n\n\n\n");
  EXPECT_EQ(get("NEL"), 1);
}

TEST_F(SizingStructure, MaterialAndBodyRecordWidthsConesAndMoorings) {
  load(nodes(2) + "ELPLCURV 1 1 2 3 4 5\nHYPELAST 2 1 2\nHBODYDAT 1 1 2 3\n" +
       "PIPE 1 1.0 0.1 0.0 0.0 1.0E-11\nPIPE 2 1.0 0.1 0.0 0.0 0.5\nPIPE 3 1.0\n" +
       "BOX 1 1 2 3 4 5 6 7 8 9 0.2\nIHPROFIL 1 1 2 3 4 5 6 7 8 9 10 11 0.3\n" +
       "MOORING 1 1\nMOORING 2 2\nMOORING 3 1\n");
  int ierr = 0;
  qafkey(ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(get("MXMADA"), 6 + 8);
  EXPECT_EQ(get("MxBodDat"), 4 + 2);
  EXPECT_EQ(get("nCones"), 3);
  EXPECT_EQ(get("nMooring"), 2);
  EXPECT_EQ(get("NMA"), 3);
  EXPECT_EQ(get("NGE"), 5);
}

TEST_F(SizingStructure, RepeatedNodeNumbersStopTheSizingUnlessAllowed) {
  load(nodes(2) + "NODE 1 5.0 0.0 0.0\nBEAM 1 1 2 1 1\n" + kGeometry);
  int ierr = 0;
  qafkey(ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print(),
            "\n  *** ERROR IN QAFNPX ***\n"
            "   Doubly defined node                :          1\n"
            "      in line       3 of file deck.fem\n"
            "\n  *** ERROR IN QAFKEY ***\n");

  // With the switch 31.1 a repeated node is only a warning.
  load(nodes(2) + "NODE 1 5.0 0.0 0.0\nBEAM 1 1 2 1 1\n" + kGeometry + "SWITCHES 31 1\n");
  ierr = 0;
  qafkey(ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(print(), "\n   *** WARNING **  Doubly defined node  :          1\n");
  EXPECT_EQ(get("NNP"), 3);
}

// ====================================================================== QAFMIX

TEST_F(SizingStructure, MerlaRecordsInQafInputAreRefusedWithTheFirstNamed) {
  struct Case {
    const char* records;
    const char* merla;
    const char* qaf;
  };
  const Case cases[] = {
      {"BNLOAD 1 1 1.0\n", "BNLOAD", "NODELOAD"},
      {"BNLOAD 1 1 1.0\nGNODE 1 1\n", "GNODE", "NODE"},
      {"GELREF1 1 1\nMISOPL 1 1\n", "GELREF1", "BEAM, MEMBRANE, TRISHELL, QUADSHELL, etc.."},
      {"BNINCO 1 1\n", "BNINCO", "INI_VELO"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.merla);
    load(nodes(2) + kGeometry + c.records);
    put("LTO", kUnitTerminalOut);
    int ierr = 0;
    qafkey(ierr);
    EXPECT_EQ(ierr, -1);
    const std::string block = std::string("\n\n   QAF and MERLA input are mixed !!            \n") +
                              "   Data given under MERLA identifier:  *" + c.merla + "* \n" +
                              "   must be given under                        \n" +
                              "   QAF   identifier(s)              :  *" + c.qaf + "* \n";
    EXPECT_EQ(print(), "\n  *** ERROR IN QAFMIX ***\n" + block + "\n  *** ERROR IN QAFKEY ***\n");
    EXPECT_EQ(terminal(), block);
  }
}

TEST_F(SizingStructure, QafInputWithoutMerlaRecordsPassesTheCheck) {
  load(nodes(2) + "BEAM 1 1 2 1 1\n");
  int ierr = 0;
  QAFMIX(nocc_.data(), kUnitTerminalOut, kPrintUnit, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(print(), "");
  EXPECT_EQ(terminal(), "");
}

// ====================================================================== parts

TEST_F(SizingStructure, RefinementZonesOnAllBeamsAndOnListedBeams) {
  struct Case {
    const char* records;
    int elements, nodes, geometries;
  };
  const Case cases[] = {
      {"", 0, 0, 0},
      {"REFINE 4\n", 30, 30, 40},
      {"REFINE 4\nREFINE 6 3 5\n", 34, 34, 44},
      {"REFINE 3 1 2 3\n", 6, 6, 16},
      {"REFINE -987 1 2\nREFINE 2\n", 10, 10, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.records);
    load(c.records);
    int nel = -1, nnp = -1, nge = -1, ierr = 0;
    ZONSIZ(rwa_.data(), first_.data(), last_.data(), 10, nel, nnp, nge, kPrintUnit, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(nel, c.elements);
    EXPECT_EQ(nnp, c.nodes);
    EXPECT_EQ(nge, c.geometries);
  }
}

TEST_F(SizingStructure, RefinementZonesOnlyAddGeometriesWithConeRefinement) {
  const std::string deck = nodes(2) + "BEAM 1 1 2 1 1\n" + kGeometry + "REFINE 3\n";
  for (const int iconrefn : {0, 1}) {
    load(deck + (iconrefn ? "SWITCHES 300 308 1\n" : ""));
    int ierr = 0;
    qafkey(ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(get("NELZON"), 2);
    EXPECT_EQ(get("NNPZON"), 2);
    EXPECT_EQ(get("NGEZON"), iconrefn ? 3 : 0);
    EXPECT_EQ(get("NGE"), iconrefn ? 4 : 1);
    EXPECT_EQ(get("NELLOA"), 3);
    EXPECT_EQ(get("NNPLOA"), 4);
    EXPECT_EQ(get("NWMNPC"), 2 + 2 * 2);
  }
}

TEST_F(SizingStructure, GeneratedBladesTakeTheLastGivenElementCount) {
  load("BLADEGEN 1 4\nBLADEGEN 2\nBLADEGEN 3 2\n");
  int nel = -1, nnp = -1, ierr = 0;
  BladSiz(rwa_.data(), first_.data(), last_.data(), 0, nel, nnp, kPrintUnit, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(nel, 4 + 4 + 2);
  EXPECT_EQ(nnp, 10);
}

TEST_F(SizingStructure, HingeToElementCountsReleasedEndsOffExcludedNodes) {
  struct Case {
    const char* records;
    int added;
  };
  // Beams 1-2 and 2-3; node 3 carries a joint check.
  const std::string beams = "BEAM 1 1 2 1 1\nBEAM 2 2 3 1 1\nCHJOINT 3 1\n";
  const Case cases[] = {
      {"", 0},
      // End 2 of every beam released: node 2 (beam 1) counts, node 3 is excluded.
      {"BEAMHING 1 1 1 1 1 1 1 1 1 1 1 0\n", 1},
      // Both ends of beam 2 only: node 2 counts, node 3 is excluded.
      {"BEAMHING 1 1 1 0 1 1 1 1 1 0 1 1 2 99\n", 1},
      // Codes summing to 222222 are no conversion; 211111 is no release.
      {"BEAMHING 2 1 1 1 1 1 0 1 1 1 1 1\n", 0},
      // Fewer than 12 values: passed over.
      {"BEAMHING 0 0 0 0 0 0 0 0 0 0 0\n", 0},
      // Both ends of every beam; fatigue excludes node 1 (values from the third on).
      {"BEAMHING 0 0 0 0 0 0 0 0 0 0 0 0\nFATIGUE 1 2 1\n", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.records);
    load(beams + c.records);
    int nnp = -1, nel = -1, nma = -1, flag = 1, ierr = 0;
    qafkey_h2e(rwa_.data(), first_.data(), last_.data(), mstru_.data(), kSizingStructureStart, nnp,
               nel, nma, flag, kPrintUnit, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(nnp, c.added);
    EXPECT_EQ(nel, c.added);
    EXPECT_EQ(nma, c.added);
  }
}

TEST_F(SizingStructure, HingeToElementRefusesMoreThanItsTablesHold) {
  std::string beams, joints;
  for (int e = 1; e <= kH2eMaxBeams + 1; ++e) beams += "BEAM " + std::to_string(e) + " 1 2\n";
  for (int j = 1; j <= kH2eMaxExcludedNodes + 1; ++j) joints += "CHJOINT " + std::to_string(j) + "\n";
  for (const std::string& deck : {beams, joints}) {
    load(deck, 300000);
    int nnp = -1, nel = -1, nma = -1, flag = 1, ierr = 0;
    qafkey_h2e(rwa_.data(), first_.data(), last_.data(), mstru_.data(), kSizingStructureStart, nnp,
               nel, nma, flag, kPrintUnit, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(print(), "\n  *** ERROR IN qafkey_h2e ***\n");
  }
}

TEST_F(SizingStructure, HingeToElementAddsItsCountsInQafkey) {
  load(nodes(3) + kGeometry + "BEAM 1 1 2 1 1\nBEAM 2 2 3 1 1\n" +
       "BEAMHING 1 1 1 1 1 0 1 1 1 1 1 0\nSWITCHES 151 151 1\n");
  put("INPUFO", 1);
  int ierr = 0;
  qafkey(ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(get("NNP_H2E"), 4);
  EXPECT_EQ(get("NEL_H2E"), 4);
  EXPECT_EQ(get("NMA_H2E"), 4);
  EXPECT_EQ(get("NNP"), 3 + 4);
  EXPECT_EQ(get("NBEAM"), 2 + 4);
  EXPECT_EQ(get("NEL"), 6);
  EXPECT_EQ(get("NWMNPC"), 12);
}

TEST_F(SizingStructure, AFailedHingeToElementCountIsReportedAfterTheCounts) {
  std::string deck = nodes(2) + kGeometry + "SWITCHES 151 151 1\n";
  for (int e = 1; e <= kH2eMaxBeams + 1; ++e) deck += "BEAM " + std::to_string(e) + " 1 2\n";
  load(deck, 300000);
  put("INPUFO", 1);
  int ierr = 0;
  qafkey(ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print(), "\n  *** ERROR IN qafkey_h2e ***\n\n  *** ERROR IN QAFKEY ***\n");
  EXPECT_EQ(get("iHin2Elm"), 0);
  EXPECT_EQ(get("NBEAM"), kH2eMaxBeams + 1);
  EXPECT_EQ(get("MXELNP"), kH2eMaxBeams + 1);
}

TEST_F(SizingStructure, QuadrilateralRemeshing) {
  struct Case {
    const char* records;
    int quads, nodes;
  };
  // Three quadrilateral shells.
  const Case cases[] = {
      {"MESHQUAD 2 2\n", 3 * 4 - 3, 3 * 9},
      {"MESHQUAD 2 2 5 6\n", 2 * 4 - 2, 2 * 9},
      {"MESHQUAD 3 1\nMESHQUAD 2 2 5\n", 4 + (3 - 1) * 3 - 3, 9 + (3 - 1) * 8},
      {"MESHQUAD 1 1\n", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.records);
    load(c.records);
    put("iMeshq4", 1);
    int quads = -1, nnp = -1, ierr = 0;
    MQ4SIZ(mstru_.data(), nocc_.data(), rwa_.data(), first_.data(), last_.data(),
           kSizingStructureStart, 3, quads, nnp, kPrintUnit, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(quads, c.quads);
    EXPECT_EQ(nnp, c.nodes);
    put("iMeshq4", 0);
    MQ4SIZ(mstru_.data(), nocc_.data(), rwa_.data(), first_.data(), last_.data(),
           kSizingStructureStart, 3, quads, nnp, kPrintUnit, ierr);
    EXPECT_EQ(quads, 0);
    EXPECT_EQ(nnp, 0);
  }
}

TEST_F(SizingStructure, WoodModelArithmeticAndItsUpperLimit) {
  int nnp = -1, nbeam = -1, nma = -1;
  WoodSiz(10, 3, 2, 5, nnp, nbeam, nma, 0);
  EXPECT_EQ(nnp, 12);
  EXPECT_EQ(nbeam, 12);
  EXPECT_EQ(nma, 2 + 7 * 2 * 3 * 5);
  WoodSiz(10, 100000, 1000, 1000, nnp, nbeam, nma, 0);
  EXPECT_EQ(nma, 2147483647);  // 7e11 materials: given as the largest count
}

// ====================================================================== node routines

TEST_F(SizingStructure, NodeNumberingAndItsErrors) {
  struct Case {
    const char* deck;
    int idoubnod;
    std::vector<std::int32_t> table;  // first entries after the call
    int ierr;
    const char* printed;
  };
  const Case cases[] = {
      {"NODE 7\nNODE 3\nNODE 9\n", 0, {7, 3, 9}, 0, ""},
      {"NODE 7\nNODE 7\nNODE 9\n", 1, {7, -2, 9}, 0,
       "\n   *** WARNING **  Doubly defined node  :          7\n"},
      {"NODE 7\nNODE -4\n", 0, {7, 0}, -1,
       "\n  *** ERROR IN QAFNPX ***\n   Error during read of \"NODE\" input \n"
       "   Illegal external node number:         -4\n"
       "      in line       2 of file deck.fem\n"},
      {"NODE 7\nNODE 7\n", 0, {7, 0}, -1,
       "\n  *** ERROR IN QAFNPX ***\n   Doubly defined node                :          7\n"
       "      in line       2 of file deck.fem\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deck);
    load(c.deck);
    std::vector<std::int32_t> table(8, 55);
    int ierr = 0;
    QAFNPX(rwa_.data(), first_.data(), last_.data(), occurrences("NODE"), table, c.idoubnod,
           kPrintUnit, ierr);
    EXPECT_EQ(ierr, c.ierr);
    EXPECT_EQ(std::vector<std::int32_t>(table.begin(), table.begin() + static_cast<long>(c.table.size())),
              c.table);
    EXPECT_EQ(print(), c.printed);
  }
}

TEST_F(SizingStructure, NodeNumberingRefusesMoreNodesThanTheTableHolds) {
  load("NODE 1\nNODE 2\nNODE 3\n");
  std::vector<std::int32_t> table(2, 0);
  int ierr = 0;
  QAFNPX(rwa_.data(), first_.data(), last_.data(), 3, table, 0, kPrintUnit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print(), "\n  *** ERROR IN QAFNPX ***\n      More than     2 nodes defined\n");
  EXPECT_EQ(table, (std::vector<std::int32_t>{0, 0}));
}

TEST_F(SizingStructure, ElementsAtEachNode) {
  load(nodes(4) + "BEAM 1 1 2 3 3\nBEAM 2 2 3 1 1\nQUADSHEL 3 1 2 3 4 4\nSPRNG2GR 4 4 1\n" +
       "TRISHELL 5 2 3 4 1\nBEAM 6 8 9\n");
  std::vector<std::int32_t> counts(6, 55);
  int ierr = 0;
  QAFMEL(counts, nocc_.data(), rwa_.data(), first_.data(), last_.data(), kSizingStructureStart, 5,
         0, kPrintUnit, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(counts, (std::vector<std::int32_t>{2, 4, 3, 3, 0, 55}));

  // More nodes than the caller's capacity.
  ierr = 0;
  QAFMEL(counts, nocc_.data(), rwa_.data(), first_.data(), last_.data(), kSizingStructureStart, 3,
         0, kPrintUnit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print(), "\n  *** ERROR IN QAFMEL ***\n      More than     3 nodes defined\n");
}

TEST_F(SizingStructure, LargestFirstValueOfAnIdentifier) {
  struct Case {
    const char* deck;
    int largest;
    int ierr;
    const char* printed;
  };
  const Case cases[] = {
      {"", 0, 0, ""},
      {"UNITVEC 4 0 0 1\nUNITVEC 12 1 0 0\nUNITVEC 2 0 1 0\n", 12, 0, ""},
      {"UNITVEC 4 0 0 1\nUNITVEC 0 1 0 0\nUNITVEC 9 1 0 0\n", 4, -1,
       "\n  *** ERROR IN QAFMXX ***\n   Error during read of UNITVEC input \n"
       "   Illegal external node number:          0\n"
       "      in line       2 of file deck.fem\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deck);
    load(c.deck);
    int ierr = 0;
    EXPECT_EQ(QAFMXX("UNITVEC", rwa_.data(), first_.data(), last_.data(), kPrintUnit, ierr),
              c.largest);
    EXPECT_EQ(ierr, c.ierr);
    EXPECT_EQ(print(), c.printed);
  }
  int ierr = 0;
  EXPECT_EQ(QAFMXX("NOSUCHID", rwa_.data(), first_.data(), last_.data(), kPrintUnit, ierr), 0);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print(), "\n  *** ERROR IN QAFMXX ***\n");
}

// ====================================================================== MERLA

TEST_F(SizingStructure, MerlaLoadCasesInOrderOfAppearance) {
  struct Case {
    const char* deck;
    std::vector<std::int32_t> before;  // list entries before the call
    std::vector<std::int32_t> after;
    int nldcs, mxldcx;
  };
  const Case cases[] = {
      {"BNLOAD 3 1 1.0\nBNLOAD 3 2 1.0\nBELOAD1 7 1 1.0\n", {}, {3, 7, 0}, 2, 7},
      // AMDLOAD carries its load case in its fourth value.
      {"AMDLOAD 1 2 3 9\nBGRAV 2 0 0 -9.81\n", {}, {9, 2, 0}, 2, 9},
      // Cases listed before are not repeated but count for the largest.
      {"BEUSLO 4 1\nBNWALO 12 1\nBEISTE 5 1\n", {12, 6}, {12, 6, 4, 5, 0}, 4, 12},
      // Records without the value carry no load case.
      {"AMDLOAD 1 2 3\nBNLOAD\nBEWALO1 1 1\n", {}, {1, 0}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deck);
    load(c.deck);
    std::vector<std::int32_t> list(10, 0);
    std::copy(c.before.begin(), c.before.end(), list.begin());
    int ierr = 0;
    MrlLoa_Siz(mstru_.data(), nocc_.data(), rwa_.data(), first_.data(), last_.data(),
               kSizingStructureStart, list.data(), 10, kPrintUnit, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(std::vector<std::int32_t>(list.begin(), list.begin() + static_cast<long>(c.after.size())),
              c.after);
    EXPECT_EQ(get("NLDCS"), c.nldcs);
    EXPECT_EQ(get("MXLDCX"), c.mxldcx);
    EXPECT_EQ(print(), "");
  }
}

TEST_F(SizingStructure, MerlaLoadCasesBeyondTheListAreRefused) {
  load("BNLOAD 1 1\nBNLOAD 2 1\nBNLOAD 3 1\n");
  std::vector<std::int32_t> list(3, 0);
  list[0] = 8;
  list[1] = 9;
  int ierr = 0;
  MrlLoa_Siz(mstru_.data(), nocc_.data(), rwa_.data(), first_.data(), last_.data(),
             kSizingStructureStart, list.data(), 3, kPrintUnit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print(), "\n  *** ERROR IN MrlLoa_Siz ***\n      Too many LoadCases. Max =         3\n");
  EXPECT_EQ(list, (std::vector<std::int32_t>{8, 9, 1}));

  // A full list still takes the cases it holds: the count is the list length.
  load("BNLOAD 9 1\n");
  ierr = 0;
  MrlLoa_Siz(mstru_.data(), nocc_.data(), rwa_.data(), first_.data(), last_.data(),
             kSizingStructureStart, list.data(), 3, kPrintUnit, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(get("NLDCS"), 3);
  EXPECT_EQ(get("MXLDCX"), 9);
}

TEST_F(SizingStructure, QafRecordsInMerlaInputAreRefusedWithTheFirstNamed) {
  struct Case {
    const char* deck;
    std::vector<const char*> lines;  // after the two blank lines
  };
  const Case cases[] = {
      {"GNODE 1 1\nPIPE 1 1.0 0.1\n",
       {"   MERLA and QAF input are mixed !!            ",
        "   Data given under QAF   identifier:  *PIPE* ",
        "   must be given under                        ",
        "   MERLA identifier(s)              :  *GPIPE  .* "}},
      {"GNODE 1 1\nPIPE 1 1.0 0.1\nBEAM 1 1 2\n",
       {"   MERLA and QAF input are mixed !!            ",
        "   Data given under QAF   identifier:  *BEAM* ",
        "   must be given under                        ",
        "   MERLA identifier(s)              :  *GELMNT1 and GELREF1* "}},
      {"GNODE 1 1\nBANANA 1 0.1\n",
       {"   MERLA and QAF input are mixed !!            ",
        "   Data given under QAF   identifier:  *BANANA* ",
        "   is not available for MERLA input.          "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deck);
    load(c.deck);
    std::string block = "\n\n";
    for (const char* l : c.lines) block += std::string(l) + "\n";
    int ierr = 0;
    MRLMIX(nocc_.data(), kUnitTerminalOut, kPrintUnit, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(print(), "\n  *** ERROR IN MRLMIX ***\n" + block);
    EXPECT_EQ(terminal(), block);
    // Without a terminal unit the block goes to the print unit only.
    ierr = 0;
    MRLMIX(nocc_.data(), 0, kPrintUnit, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(print(), "\n  *** ERROR IN MRLMIX ***\n" + block);
    EXPECT_EQ(terminal(), "");
  }
  load("GNODE 1 1\nGELMNT1 1 1 15\n");
  int ierr = 0;
  MRLMIX(nocc_.data(), kUnitTerminalOut, kPrintUnit, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(print(), "");
}

}  // namespace
}  // namespace zanto
