// The sizing pass end to end: decks read into a real input-record store,
// PROPAR run over them, and the counts checked in MSTRU, SIZCOM and MAXCOM
// and the refusals checked by their printed frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "formats/sizing_structure.h"
#include "input/input_notes.h"
#include "setup/sizing_pass.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

class SizingPass : public SizingDeck {
 protected:
  // Runs the pass on the store; returns the status.
  int run() {
    print_file();
    int ierr = 0;
    PROPAR(nocc(), first(), last(), mstru(), iwa(), rwa(), store_start(), ierr);
    return ierr;
  }
  int sized(const std::string& deck) {
    start_up();
    read(deck);
    return run();
  }
};

// A QAF portal: two columns and a girder, one cross section, one material.
const std::string kPortal =
    "NODE 1  0.0 0.0  0.0\n"
    "NODE 2  0.0 0.0 10.0\n"
    "NODE 3 10.0 0.0 10.0\n"
    "NODE 4 10.0 0.0  0.0\n"
    "BEAM 1 1 2 1 1\n"
    "BEAM 2 2 3 1 1\n"
    "BEAM 3 3 4 1 1\n"
    "MATERIAL 1 1 2.1E11 0.3 3.55E8 7850.0\n"
    "PIPE 1 1.0 0.05\n";

// ---------------------------------------------------------------- QAF counts

TEST_F(SizingPass, TwoNodesAndOneBeamGiveOneElementOfTwoNodes) {
  const std::string deck =
      "NODE 1 0.0 0.0 0.0\n"
      "NODE 2 0.0 0.0 10.0\n"
      "BEAM 1 1 2 1 1\n"
      "MATERIAL 1 1 2.1E11 0.3 3.55E8 7850.0\n"
      "PIPE 1 1.0 0.05\n"
      "NODELOAD 1 2 1000.0 0.0 0.0\n";
  // The structure count alone: the largest number of elements at a node.
  start_up();
  read(deck);
  int ierr = 0;
  QAFKEY(mstru(), nocc(), rwa(), first(), last(), store_start(), kPrint, ierr);
  ASSERT_EQ(ierr, 0) << print_file();
  EXPECT_EQ(param("MXELNP"), 2);

  // The whole pass: the pile sizing keeps two more element places per node.
  ASSERT_EQ(sized(deck), 0) << print_file();
  EXPECT_EQ(param("NEL"), 1);
  EXPECT_EQ(param("NNP"), 2);
  EXPECT_EQ(param("NWMNPC"), 2);
  EXPECT_EQ(param("MXELNP"), 2 + 2);
  EXPECT_EQ(sizcom().NEL, 1);
  EXPECT_EQ(sizcom().NBEAM, 1);
  EXPECT_EQ(sizcom().NNP, 2);
  EXPECT_EQ(sizcom().NWMNPC, 2);
  EXPECT_EQ(sizcom().MXELNP, 4);
  EXPECT_EQ(param("NLDCS"), 1);
  EXPECT_EQ(param("INPQAF"), 1);
  EXPECT_EQ(print_file(), "");
}

TEST_F(SizingPass, AModelWithoutCrossSectionsIsRefused) {
  EXPECT_EQ(sized("NODE 1 0.0 0.0 0.0\nNODE 2 0.0 0.0 10.0\nBEAM 1 1 2 1 1\n"
                  "MATERIAL 1 1 2.1E11 0.3 3.55E8 7850.0\nNODELOAD 1 2 1000.0 0.0 0.0\n"),
            -1);
  EXPECT_EQ(print_file(),
            "\n"
            "  *** ERROR IN QAFKEY ***\n"
            "      NO  GEOMETRIES SPECIFIED\n"
            "      LEAVING QAFKEY\n"
            "\n\n\n"
            "  *** ERROR IN PROPAR ***\n");
}

TEST_F(SizingPass, TheTwoStructureFormatsCannotBeMixed) {
  EXPECT_EQ(sized(kPortal + "GNODE 5 5 1 1 1 1 1 1\nNODELOAD 1 2 1000.0 0.0 0.0\n"), -1);
  EXPECT_EQ(print_file(),
            "  *** ERROR IN PROPAR ***\n"
            "   *MERLA* format and *QAF* format are mixed! \n");
}

TEST_F(SizingPass, AnInputWithoutLoadCasesIsRefused) {
  const std::string refusal =
      "  *** ERROR IN PROPAR ***\n"
      "   No loadcases defined\n"
      "   leaving PROPAR\n";
  struct Case {
    const char* what;
    std::string loads;
    std::string printed;
  };
  const Case cases[] = {
      {"no load record", "", refusal},
      // A misspelt load keyword: its skipped line is named as the cause.
      {"misspelt load keyword", "NODELAOD 1 2 1000.0 0.0 0.0\n",
       refusal +
           "   Likely cause: a line skipped for its unknown keyword:\n"
           "     NODELAOD in line 10 of file deck.fem\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(sized(kPortal + c.loads), -1);
    EXPECT_EQ(print_file(), c.printed);
  }
}

TEST_F(SizingPass, LoadCaseConflictsAreReportedByTheOrderOfTheRecords) {
  const std::string wave = "WAVEDATA 1 1 10.0 12.0 0.0 100.0 0.0 0\n";
  const std::string nodeload = "NODELOAD 1 3 1000.0 0.0 0.0\n";
  struct Case {
    std::string loads;
    std::string frame;
  };
  const Case cases[] = {
      {wave + nodeload,
       "  *** ERROR IN Chk_WaLo ***\n"
       "   Error during read of *NODELOAD*  input:\n"
       "   Conflict with Hydro,Aero,Ice or Press    cases\n"
       "   Check Load Case               :         1\n"
       "      in line      11 of file deck.fem\n"
       "  *** ERROR IN PROPAR ***\n"},
      {nodeload + wave,
       "  *** ERROR IN Chk_WaLo ***\n"
       "   Error during read of *WAVEDATA*  input:\n"
       "   Load Case Already Defined     :         1\n"
       "      in line      11 of file deck.fem\n"
       "  *** ERROR IN PROPAR ***\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sized(kPortal + c.loads), -1) << c.loads;
    const std::string printed = print_file();
    ASSERT_GE(printed.size(), c.frame.size()) << printed;
    EXPECT_EQ(printed.substr(printed.size() - c.frame.size()), c.frame) << c.loads;
  }
}

// A space frame of nx x ny x nz nodes joined by beams along the three axes,
// with nodal loads, gravity and beam loads in several load cases. The
// generator keeps what it wrote.
struct GeneratedFrame {
  std::string deck;
  int nodes = 0, beams = 0, sections = 0, materials = 0;
  std::vector<int> load_cases;  // distinct, in order of first use
  int most_beams_at_a_node = 0;
};

GeneratedFrame generate_frame(int nx, int ny, int nz) {
  GeneratedFrame f;
  std::ostringstream d;
  d << "' Generated space frame " << nx << " x " << ny << " x " << nz << "\n";
  const auto id = [&](int i, int j, int k) { return 1 + i + nx * (j + ny * k); };
  std::map<int, int> at_node;
  for (int k = 0; k < nz; ++k) {
    for (int j = 0; j < ny; ++j) {
      for (int i = 0; i < nx; ++i) {
        d << "NODE " << id(i, j, k) << " " << 5.0 * i << " " << 5.0 * j << " " << 4.0 * k << "\n";
        ++f.nodes;
      }
    }
  }
  const auto beam = [&](int a, int b, int section) {
    ++f.beams;
    d << "BEAM " << f.beams << " " << a << " " << b << " 1 " << section << "\n";
    ++at_node[a];
    ++at_node[b];
  };
  for (int k = 0; k < nz; ++k) {
    for (int j = 0; j < ny; ++j) {
      for (int i = 0; i < nx; ++i) {
        if (i + 1 < nx) beam(id(i, j, k), id(i + 1, j, k), 2);
        if (j + 1 < ny) beam(id(i, j, k), id(i, j + 1, k), 2);
        if (k + 1 < nz) beam(id(i, j, k), id(i, j, k + 1), 1 + (k % 2) * 2);
      }
    }
  }
  for (const auto& [node, count] : at_node)
    f.most_beams_at_a_node = std::max(f.most_beams_at_a_node, count);
  d << "PIPE 1 1.2 0.04\nPIPE 2 0.8 0.02\nPIPE 3 1.0 0.03\n";
  f.sections = 3;
  d << "MATERIAL 1 1 2.1E11 0.3 3.55E8 7850.0\nMATERIAL 2 1 2.1E11 0.3 4.20E8 7850.0\n";
  f.materials = 2;
  const auto use_case = [&](int lc) {
    if (std::find(f.load_cases.begin(), f.load_cases.end(), lc) == f.load_cases.end()) {
      f.load_cases.push_back(lc);
    }
  };
  // Wind on the top nodes in load cases 1 and 2, gravity in 5, beam loads in 12.
  for (int j = 0; j < ny; ++j) {
    for (int i = 0; i < nx; ++i) {
      d << "NODELOAD 1 " << id(i, j, nz - 1) << " 1000.0 0.0 0.0\n";
      d << "NODELOAD 2 " << id(i, j, nz - 1) << " 0.0 1000.0 0.0\n";
    }
  }
  use_case(1);
  use_case(2);
  d << "GRAVITY 5 0.0 0.0 -9.81\n";
  use_case(5);
  for (int e = 1; e <= f.beams; e += 7) d << "BEAMLOAD 12 " << e << " 0.0 0.0 -500.0\n";
  use_case(12);
  f.deck = d.str();
  return f;
}

TEST_F(SizingPass, AGeneratedSpaceFrameIsCountedAsItWasWritten) {
  const GeneratedFrame f = generate_frame(5, 5, 10);
  ASSERT_GE(f.nodes, 200);
  ASSERT_GE(f.beams, 200);
  ASSERT_EQ(sized(f.deck), 0) << print_file();

  const ModelSizes& z = sizcom();
  const int lcmax = *std::max_element(f.load_cases.begin(), f.load_cases.end());
  struct Expect {
    const char* what;
    int got, want;
  };
  const Expect expects[] = {
      {"NNP", param("NNP"), f.nodes},
      {"NEL", param("NEL"), f.beams},
      {"NBEAM", z.NBEAM, f.beams},
      {"NGE", param("NGE"), f.sections},
      {"NMA", param("NMA"), f.materials},
      {"NLDCS", param("NLDCS"), static_cast<int>(f.load_cases.size())},
      {"MXLDCS", param("MXLDCS"), static_cast<int>(f.load_cases.size())},
      {"MXLDCX", param("MXLDCX"), lcmax},
      {"NLCOMB", z.NLCOMB, lcmax},
      {"MXLCMB", maxcom().MXLCMB, lcmax + 128},
      {"NWMNPC", param("NWMNPC"), 2 * f.beams},
      // The most beams at a node, and two places the pile sizing keeps.
      {"MXELNP", param("MXELNP"), f.most_beams_at_a_node + 2},
      {"NROT", z.NROT, f.beams},
      {"NELSIZ", param("NELSIZ"), f.beams},
      {"NNPSIZ", param("NNPSIZ"), f.nodes},
      {"NGESIZ", param("NGESIZ"), f.sections},
      {"NMASIZ", param("NMASIZ"), f.materials},
      {"NELLOA", param("NELLOA"), f.beams},
      {"NNPLOA", param("NNPLOA"), f.nodes},
      {"MXUFPR", param("MXUFPR"), f.beams + 4},
      {"NCEQ", z.NCEQ, 0},
      {"NSHELL", z.NSHELL, 0},
  };
  for (const Expect& e : expects) EXPECT_EQ(e.got, e.want) << e.what;
  EXPECT_EQ(print_file(), "");
}

// ---------------------------------------------------------------- MERLA counts

// A MERLA model: five nodes, two beams, a spring, a quadrilateral, a
// substructure element and an element of a type no count takes.
const std::string kMerla =
    "GNODE 101 1 1 1 1 1 1 1\n"
    "GNODE 102 2 1 1 1 1 1 1\n"
    "GNODE 103 3 1 1 1 1 1 1\n"
    "GNODE 104 4 1 1 1 1 1 1\n"
    "GNODE 105 5 1 1 1 1 1 1\n"
    "GELMNT1 1 1 15 0 1 2\n"
    "GELMNT1 2 2 15 0 2 3\n"
    "GELMNT1 3 3 18 0 2\n"
    "GELMNT1 4 4 9 0 2 3 4 5\n"
    "GELMNT1 5 5 70 0 1 4 5\n"
    "GELMNT1 6 6 13 0 3 4\n"
    "GPIPE 7 1.0 0.05\n"
    "GBOX 9 1.0 1.0 0.02 0.02\n"
    "GPIPE 7 1.0 0.05\n"
    "MISOPL 1 2.1E11 0.3 3.55E8 7850.0 1 2 3\n"
    "BNLOAD 3 1 101 1000.0 0.0 0.0\n"
    "BNLOAD 8 1 102 1000.0 0.0 0.0\n";

TEST_F(SizingPass, MerlaStructureRecordsAreCounted) {
  ASSERT_EQ(sized(kMerla), 0) << print_file();
  const ModelSizes& z = sizcom();
  EXPECT_EQ(z.NNP, 5);
  EXPECT_EQ(z.NBEAM, 2);
  EXPECT_EQ(z.NSPRNG, 1);
  EXPECT_EQ(z.NQUAD, 1);
  EXPECT_EQ(z.NEL70, 1);
  EXPECT_EQ(z.NNOD70, 3);
  EXPECT_EQ(z.LENS70, 36 * 9);
  EXPECT_EQ(param("NEL"), 2 + 1 + 1 + 1);  // the type-13 element is in no count
  EXPECT_EQ(param("NGE"), 2);              // geometry 7 twice
  EXPECT_EQ(param("NMA"), 1);
  EXPECT_EQ(param("MXMADA"), 8);
  EXPECT_EQ(param("NLDCS"), 2);
  EXPECT_EQ(param("INPQAF"), 0);
  // Node 2 carries both beams, the spring and the quadrilateral.
  EXPECT_EQ(z.MXELNP, 4 + 2);
  // 2 per beam, 1 spring, 4 per quadrilateral, the substructure's nodes.
  EXPECT_EQ(param("NWMNPC"), 2 * 2 + 1 + 4 + 3);
  EXPECT_EQ(print_file(),
            " *ERROR* in routine PROPAR\n"
            " Illegal ELEM.-type value \n"
            " Illegal value     =        13\n");
}

TEST_F(SizingPass, EveryMerlaMaterialRecordTakesASlot) {
  // One record of each material kind the MERLA material reader fills a slot
  // for: stiffness, mass and damping matrices, a curve and an elastic one.
  const std::string matrix = " 0 1 0 0 0 0 0 1 0 0 0 0 1 0 0 0 1 0 0 1 0 1\n";
  ASSERT_EQ(sized("GNODE 101 1 1 1 1 1 1 1\n"
                  "GELMNT1 1 1 18 0 1\n"
                  "MGSPRNG 1" + matrix + "MGMASS 2" + matrix + "MGDAMP 3" + matrix +
                  "MISOPL 4 2.1E11 0.3 3.55E8 7850.0 1 2 3\n"
                  "MISOSEL 5 2.1E11 0.3 7850.0 0 0 1 3.55E8\n"
                  "BNLOAD 1 1 101 1000.0 0.0 0.0\n"),
            0)
      << print_file();
  EXPECT_EQ(param("NMA"), 5);
}

TEST_F(SizingPass, AnInputWithoutStructureIsSizedAsEmptyMerlaInput) {
  ASSERT_EQ(sized("GRAVITY 1 0.0 0.0 -9.81\n"), 0) << print_file();
  EXPECT_EQ(param("NNP"), 0);
  EXPECT_EQ(param("NEL"), 0);
  EXPECT_EQ(param("NGE"), 0);
  EXPECT_EQ(param("NMA"), 0);
  EXPECT_EQ(param("NLDCS"), 1);
  EXPECT_EQ(param("INPQAF"), 0);
  EXPECT_EQ(sizcom().MXELNP, 2);
}

TEST_F(SizingPass, MerlaNodeNumbersOutsideTheNodeTablesAreRefused) {
  struct Case {
    std::string deck;
    std::string frame;
  };
  const Case cases[] = {
      {"GNODE 1 200001 1 1 1 1 1 1\nGRAVITY 1 0.0 0.0 -9.81\n",
       "  *** ERROR IN PROPAR ***\n   More than 200000 nodes defined\n   LEAVING PROPAR\n"},
      {"GNODE 1 0 1 1 1 1 1 1\nGRAVITY 1 0.0 0.0 -9.81\n",
       "  *** ERROR IN PROPAR ***\n   Illegal internal node number  :         0\n"
       "   LEAVING PROPAR\n"},
      {"GNODE 1 1 1 1 1 1 1 1\nGELMNT1 1 1 15 0 1 200001\nGRAVITY 1 0.0 0.0 -9.81\n",
       "  *** ERROR IN PROPAR ***\n   Node number above table size  :    200001\n"
       "   LEAVING PROPAR\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sized(c.deck), -1) << c.deck;
    EXPECT_EQ(print_file(), c.frame) << c.deck;
  }
}

// ---------------------------------------------------------------- refusals and rules

TEST_F(SizingPass, ElasticRecordsAreInvisibleAfterThePass) {
  ASSERT_EQ(sized(kPortal + "ELASTIC 1 2.1E11 0.3 7850.0 3.55E8\n"
                            "ELASTIC 2 2.1E11 0.3 7850.0 3.55E8\n"
                            "NODELOAD 1 2 1000.0 0.0 0.0\n"),
            0)
      << print_file();
  EXPECT_EQ(occurrences("ELASTIC"), 0);
  EXPECT_EQ(param("NMA"), 1);  // the MATERIAL record only
  // The user is told once, and the dropped material numbers are kept.
  EXPECT_EQ(print_file(),
            " ELASTIC records are not used by the analysis (2 records): give elastic-plastic "
            "materials (MISOIEP) instead\n");
  std::vector<int> dropped;
  for (const DroppedRecord& d : input_notes().dropped) {
    EXPECT_EQ(d.keyword, "ELASTIC");
    dropped.push_back(d.number);
  }
  EXPECT_EQ(dropped, (std::vector<int>{1, 2}));
  // Without ELASTIC records nothing is said.
  ASSERT_EQ(sized(kPortal + "NODELOAD 1 2 1000.0 0.0 0.0\n"), 0);
  EXPECT_EQ(print_file(), "");
  EXPECT_TRUE(input_notes().dropped.empty());
}

TEST_F(SizingPass, KinematicsCorrectionTakesOneWaveRecordOnly) {
  const std::string wave = "WAVEDATA 1 1 10.0 12.0 0.0 100.0 0.0 0\n";
  const std::string base = kPortal + "WKINCORR 1 1.0\n";
  EXPECT_EQ(sized(base + wave), 0) << print_file();
  EXPECT_EQ(param("nKinCorr"), 1);
  EXPECT_EQ(param("NwKinCor"), 2);
  EXPECT_EQ(sized(base + wave + "WAVEDATA 2 1 10.0 12.0 0.0 100.0 0.0 0\n"), -1);
  EXPECT_EQ(print_file(),
            "  *** ERROR IN PROPAR ***\n"
            "   *Only one WaveData when WKinCorr is used.\n");
}

// A node with three braces for joint checks: node 1 joined to 2, 3 and 4,
// node 2 carrying a second beam.
const std::string kJoint =
    "NODE 1 0.0 0.0 0.0\nNODE 2 10.0 0.0 0.0\nNODE 3 0.0 10.0 0.0\n"
    "NODE 4 0.0 0.0 10.0\nNODE 5 20.0 0.0 0.0\n"
    "BEAM 1 1 2 1 1\nBEAM 2 1 3 1 1\nBEAM 3 1 4 1 1\nBEAM 4 1 5 1 1\n"
    "MATERIAL 1 1 2.1E11 0.3 3.55E8 7850.0\nPIPE 1 1.0 0.05\n"
    "NODELOAD 1 2 1000.0 0.0 0.0\n";

TEST_F(SizingPass, JointClassesFollowTheFormulationCode) {
  struct Case {
    const char* code;  // the fifth value of CHJOINT
    int ver_defs;
    int jntform;
  };
  const Case cases[] = {
      {"-101", 860, 1}, {"-4", 859, 3}, {"-11", 859, 3}, {"-3", 860, 3},
      {"-12", 860, 3},  {"-3", 859, 0}, {"-12", 859, 0},
  };
  for (const Case& c : cases) {
    start_up();
    read(kJoint + "CHJOINT 1 0.0 0.0 0.0 " + c.code + "\n");
    set_param("iVerDefs", c.ver_defs);
    ASSERT_EQ(run(), 0) << c.code << print_file();
    EXPECT_EQ(param("JNTFORM"), c.jntform) << c.code << " " << c.ver_defs;
    // Two braces at node 1 (four beams), one node, beam and geometry each.
    EXPECT_EQ(sizcom().NJNTNP, 2);
    EXPECT_EQ(param("NNP"), 5 + 2);
    EXPECT_EQ(param("NEL"), 4 + 2);
    EXPECT_EQ(param("NGE"), 1 + 2);
  }
}

TEST_F(SizingPass, AJointCheckWithoutFormulationCodeTakesTheDefaultClass) {
  // The record before it has class 1; the one without a code takes the
  // default class 3, which is then the largest class met.
  start_up();
  read(kJoint + "CHJOINT 1 0.0 0.0 0.0 -101\nCHJOINT 1 0.0 0.0 0.0\n");
  set_param("iVerDefs", 860);
  ASSERT_EQ(run(), 0) << print_file();
  EXPECT_EQ(param("JNTFORM"), 3);
}

TEST_F(SizingPass, JointFormulationFromTheControlInputAndTheGroutedDefault) {
  // A positive control value stays.
  start_up();
  read(kJoint + "CHJOINT 1 0.0 0.0 0.0 -101\n");
  set_param("JNTFORM", 2);
  ASSERT_EQ(run(), 0) << print_file();
  EXPECT_EQ(param("JNTFORM"), 2);
  // A negative one is replaced by the largest class met.
  start_up();
  read(kJoint + "CHJOINT 1 0.0 0.0 0.0 -101\n");
  set_param("JNTFORM", -5);
  ASSERT_EQ(run(), 0) << print_file();
  EXPECT_EQ(param("JNTFORM"), 1);
  // No class and a grouted joint: 1.
  start_up();
  read(kJoint + "CHJOINT 1 0.0 0.0 0.0 -3\nGROUTED 1 1\n");
  set_param("iVerDefs", 859);
  ASSERT_EQ(run(), 0) << print_file();
  EXPECT_EQ(param("JNTFORM"), 1);
  // Without joint checks the control value is dropped.
  start_up();
  read(kJoint);
  set_param("JNTFORM", 2);
  ASSERT_EQ(run(), 0) << print_file();
  EXPECT_EQ(param("JNTFORM"), 0);
}

TEST_F(SizingPass, JointChecksOnUnknownNodesOrWithoutBracesAreRefused) {
  EXPECT_EQ(sized(kJoint + "CHJOINT 77 0.0 0.0 0.0 -101\n"), -1);
  EXPECT_EQ(print_file(),
            "  *** ERROR IN PROPAR ***\n"
            "   Nonexistent joint capacity check node :        77\n"
            "   LEAVING PROPAR\n");
  // Node 2 carries one beam: no brace.
  EXPECT_EQ(sized(kJoint + "CHJOINT 2 0.0 0.0 0.0 -101\n"), -1);
  EXPECT_EQ(print_file(),
            "  *** ERROR IN JNTKEY ***\n"
            "   Error during read of \"CHJOINT\" input\n"
            "   No brace(s) connected to CHJOINT spec. :          1\n"
            "  *** ERROR IN PROPAR ***\n"
            "   Problems with joint check node no     :         2\n"
            "   Error return from JNTKEY\n"
            "   LEAVING PROPAR\n");
}

TEST_F(SizingPass, ShellConnectionsAddSurfaceNodes) {
  // Node 1 carries four beams: two braces.
  ASSERT_EQ(sized(kJoint + "SHELL 1 0.5 0.02\n"), 0) << print_file();
  const ModelSizes& z = sizcom();
  EXPECT_EQ(z.NSHELL, 1);
  EXPECT_EQ(z.NTOTBR, 2);
  EXPECT_EQ(z.NSURNP, 2);
  EXPECT_EQ(param("NNP"), 5 + 2);
  EXPECT_EQ(param("NEL"), 4 + 1);
  EXPECT_EQ(z.NCEQ, 3 * 2);
  EXPECT_EQ(z.NMMCEQ, 21 * 2);
  EXPECT_EQ(z.NROT, 5 - 1 + 2);

  EXPECT_EQ(sized(kJoint + "SHELL 9 0.5 0.02\n"), -1);
  EXPECT_EQ(print_file(),
            "  *** ERROR IN PROPAR ***\n"
            "   Nonexistent shell node\n"
            "   LEAVING PROPAR\n");
}

TEST_F(SizingPass, MoreShellOrJointRecordsThanTheirListsHoldAreRefused) {
  struct Case {
    const char* record;
    const char* line;
  };
  for (const Case& c :
       {Case{"SHELL 1 0.5 0.02\n", "   More than 1000 shell definitions\n"},
        Case{"CHJOINT 1 0.0 0.0 0.0 -101\n", "   More than 1000 joint definitions\n"}}) {
    std::string deck = kJoint;
    for (int i = 0; i < 1001; ++i) deck += c.record;
    EXPECT_EQ(sized(deck), -1) << c.record;
    EXPECT_EQ(print_file(),
              std::string("  *** ERROR IN PROPAR ***\n") + c.line + "   LEAVING PROPAR\n");
  }
}

TEST_F(SizingPass, ConeRefinementCannotGoWithJointChecks) {
  start_up();
  read(kJoint + "CHJOINT 1 0.0 0.0 0.0 -101\n");
  set_param("iConRefn", 1);
  EXPECT_EQ(run(), -1);
  EXPECT_EQ(print_file(),
            "  *** ERROR IN PROPAR ***\n"
            "   *Cone Refine cannot be used with Piles and Joints. \n");
}

TEST_F(SizingPass, CommandAndFormatMixturesStopThePassAfterTheSizes) {
  // Illegal command pair.
  EXPECT_EQ(sized(kPortal + "NODELOAD 1 2 1000.0 0.0 0.0\nCCOMB 1 1 1.0\nSTATIC 1\n"), -1);
  std::string printed = print_file();
  EXPECT_TRUE(printed.starts_with("  *** ERROR IN Chk_MixCmd ***\n")) << printed;
  EXPECT_TRUE(printed.ends_with("   Command :  *CCOMB*\n  *** ERROR IN PROPAR ***\n")) << printed;
  // A QAF record in MERLA input is reported, the pass goes on to the sizes
  // and stops there.
  EXPECT_EQ(sized("GNODE 1 1 1 1 1 1 1 1\nGNODE 2 2 1 1 1 1 1 1\nBEAM 1 1 2 1 1\n"
                  "GRAVITY 1 0.0 0.0 -9.81\n"),
            -1);
  printed = print_file();
  EXPECT_NE(printed.find("*** ERROR IN MRLMIX ***"), std::string::npos) << printed;
  EXPECT_TRUE(printed.ends_with("  *** ERROR IN PROPAR ***\n")) << printed;
  EXPECT_EQ(sizcom().NNP, 2);
}

TEST_F(SizingPass, NodeNumbersOfAnEarlierPassAreNotTakenForThisModel) {
  // A first pass knows external node 77 at internal node 1.
  ASSERT_EQ(sized("GNODE 77 1 1 1 1 1 1 1\nGRAVITY 1 0.0 0.0 -9.81\n"), 0) << print_file();
  // A second model without node 77 refuses a joint check on it.
  EXPECT_EQ(sized("GNODE 5 2 1 1 1 1 1 1\nCHJOINT 77 0.0 0.0 0.0 -101\n"
                  "GRAVITY 1 0.0 0.0 -9.81\n"),
            -1);
  EXPECT_NE(print_file().find("Nonexistent joint capacity check node :        77"),
            std::string::npos);
}

TEST_F(SizingPass, LimitsRaisedByTheRecordsPresent) {
  // Geometry parameters: a cone (60), an arbitrary section (1000), a
  // composite section (at least 50: stays 1000).
  ASSERT_EQ(sized(kPortal + "PIPE 2 1.0 0.05 0.0 0.0 0.8\nSURFARBI 1 1\nCOMPOSIT 3 1 2\n"
                            "NODELOAD 1 2 1000.0 0.0 0.0\n"),
            0)
      << print_file();
  EXPECT_EQ(maxcom().MXGEPR, 1000);
  EXPECT_EQ(param("MXGEPR"), 1000);

  // Element-result width: the pressure switch 7, with a grouted joint 30.
  const int mxelre = 24;  // start-up value
  start_up();
  read(kPortal + "NODELOAD 1 2 1000.0 0.0 0.0\n");
  set_param("IPRSSW", 1);
  ASSERT_EQ(run(), 0) << print_file();
  EXPECT_EQ(param("NXRELP"), 7);
  EXPECT_EQ(maxcom().MXELRE, mxelre + 7);
  start_up();
  read(kPortal + "NODELOAD 1 2 1000.0 0.0 0.0\nGROUTED 1 1\n");
  set_param("IPRSSW", 1);
  ASSERT_EQ(run(), 0) << print_file();
  EXPECT_EQ(param("NXRELP"), 30);
  EXPECT_EQ(maxcom().MXELRE, mxelre + 30);

  // Material parameters: at least 37 from nothing, 107 with API soil data.
  start_up();
  read(kPortal + "NODELOAD 1 2 1000.0 0.0 0.0\n");
  maxcom().MXMAPR = 0;
  ASSERT_EQ(run(), 0) << print_file();
  EXPECT_EQ(maxcom().MXMAPR, 37);
  start_up();
  read(kPortal + "NODELOAD 1 2 1000.0 0.0 0.0\nAPI_SOIL 1 1 1\n");
  ASSERT_EQ(run(), 0) << print_file();
  EXPECT_EQ(maxcom().MXMAPR, 107);
}

// Fatigue joint nodes: every record adds its node values (those after the
// code and the format), and a record without node values adds nothing, so a
// code-only record cannot cancel a node of another record. The dynamic
// series count follows: k = (elements at a node + 1) x nodes, the portal
// having at most two elements at a node.
TEST_F(SizingPass, FatigueNodesAreCountedOverAllRecordForms) {
  struct Case {
    const char* records;
    int nodes;
  };
  const Case cases[] = {
      {"FATIGUE 1\nFATIGUE 1 1 2\n", 1},        // code only, then one node
      {"FATIGUE 1 1 2\nFATIGUE 3\n", 1},        // one node, then code only
      {"FATIGUE 3\n", 0},                       // code only, alone
      {"FATIGUE 1 1\nFATIGUE 1 1 2 3\n", 2},    // code and format, no node
      {"FATIGUE 1 1 2 3\nFATIGUE 2 1 4\n", 3},  // two node lists
  };
  for (const Case& c : cases) {
    ASSERT_EQ(sized(kPortal + "NODELOAD 1 2 1000.0 0.0 0.0\n" + c.records), 0)
        << c.records << print_file();
    EXPECT_EQ(param("NFATNP"), c.nodes) << c.records;
    EXPECT_EQ(param("NDYNRES"), 3 * 3 * c.nodes) << c.records;
  }
}

TEST_F(SizingPass, RecordsWhoseSizeDependsOnTheirValues) {
  struct Case {
    const char* record;
    const char* parameter;
    int value;
  };
  const Case cases[] = {
      {"KMB_LOAD 1 1 2 3\n", "MxKMBLoa", 6},
      {"KMB_LOAD 1 1 2 3\n", "nKMBLoa", 1},
      {"WINDPAR 1 2 3 4\n", "MXWIPR", 3},
      {"WINDPAR 1 2 3 4\n", "MxCoefPr", 21},
      {"W_COEFFS 1 3 1 2 3\n", "MxCoefPr", 42},
      {"W_COEFFS 1 8 1 2 3\n", "MxCoefPr", 10},
      {"GROUPDEF 1 2 3 4\n", "NwMMGRUP", 4},
      {"GROUPDEF 1 2 3 4\n", "MXGRUP", 1},
      // Three fatigue nodes, at most two elements at a node: k = 3 x 3.
      {"FATIGUE 1 2 3 4 5\n", "NFATNP", 3},
      {"FATIGUE 1 2 3 4 5\n", "NDYNRES", 27},
      {"FATIGUE 1 2 3 4 5\n", "NWMDYNR", 189},
      {"HYDROCOE 1 2 1.0 2.0\n", "NwHydCof", 5},
      {"HYDROCOE 1 4 1.0 2.0\n", "NwHydCof", 0},
      {"JOINTGAP 1 2\n", "nGapSpec", 1},
      {"JOINTGAP 1 2 3 4\n", "nGapSpec", 2},
      {"BIMPDATA 1 0.5 1 2\n", "NwBoImpD", 6},
      {"BLADELEM 1 3\n", "nBlade", 3},
      {"BLADELEM 1 3\n", "nEResWin", 37},
      {"BLADELEM 1 3\n", "NELRES", 37},
      {"EIGENVAL -2 5\n", "MXEIG", 10},
      // An armed eigenvalue analysis with the default 20 eigenvalues: room
      // for the 40 iteration vectors of the subspace solver.
      {"EIGENVAL -1 0.5\n", "MXEIG", 40},
      {"EIGENVAL -1 0.5\nEIGENVAL -2 5\n", "MXEIG", 10},
      {"F2S 1 2 3\n", "NwF2Sdat", 4},
      {"WEIGHT 1 2 10 1 5 6\n", "nWghPack", 3},
      {"WEIGHT 1 2 10 2 5 6\n", "nWghPack", 3 + 3},  // flag: + NEL
      {"WEIGHT 1 2 40 1 5 6\n", "nWghPack", 0},
      {"MAGNET 1 1\n", "NwMagDat", 8 * 4 + 100},
      {"WKINCORR 2 1.0 3.0\n", "NwKinCor", 3},
      {"WKINCORR 3 1.0 3.0\n", "nKinCorr", 0},
      {"DYNRES_G 7 1\n", "iStoBsh", 1},
      {"DYNRES_G 7 1\n", "NDYNRES", 1},
      {"DYNRES_G 7 1\n", "NWMDYNR", 5},
      {"WAVEDATA 2 1 10.0 12.0 0.0 100.0 0.0 0\n", "nWavFreq", 1},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(sized(kPortal + "NODELOAD 1 2 1000.0 0.0 0.0\n" + c.record), 0)
        << c.record << print_file();
    EXPECT_EQ(param(c.parameter), c.value) << c.record << c.parameter;
  }

  // Constraint equations of blind pipes: three non-zero codes.
  ASSERT_EQ(sized(kPortal + "NODELOAD 1 2 1000.0 0.0 0.0\nBLINDP2 1 2 1 0 1 0 0 1\n"), 0)
      << print_file();
  EXPECT_EQ(sizcom().NCEQ, 3);
  EXPECT_EQ(sizcom().NMMCEQ, 39);
  EXPECT_EQ(sizcom().NLDP, 1);
  // Time histories: the longest record plus 4.
  start_up();
  read(kPortal + "NODELOAD 1 2 1000.0 0.0 0.0\nTIMEHIST 1 1 0.0 1.0 1.0 1.0\n");
  maxcom().MXTHST = 5;
  ASSERT_EQ(run(), 0) << print_file();
  EXPECT_EQ(param("MXTHST"), 10);
  EXPECT_EQ(param("NTHIST"), 1);
}

TEST_F(SizingPass, SizesOfAnInputWithoutDynamicResultsWavesOrWind) {
  ASSERT_EQ(sized(kPortal + "NODELOAD 1 2 1000.0 0.0 0.0\n"), 0) << print_file();
  const int nnp = 4, nel = 3, nge = 1, nwmnpc = 6;
  EXPECT_EQ(param("NWRWDYNR"),
            (1000 + 9001) / 2 + 4 * maxcom().MXGEPR * nge + 3 * nnp + 2 * nel + nwmnpc + 100000);
  EXPECT_EQ(param("NDYNRES"), 0);
  EXPECT_EQ(param("NwBoImpD"), 1);
  EXPECT_EQ(param("NWMPWL"), 1);
  EXPECT_EQ(param("NwMpWiLo"), 1);
  EXPECT_EQ(param("NWWALO"), 10);
}

TEST_F(SizingPass, DynamicResultRecordsOfSeveralDegreesOfFreedomWidenTheResults) {
  // Kind 12 with degrees of freedom 1, 3 and 5 at two nodes: 2 x 3 - 1
  // further columns and 6 words each.
  ASSERT_EQ(sized(kPortal + "NODELOAD 1 2 1000.0 0.0 0.0\nDYNRES_E 12 1 135 2 3\n"
                            "DYNRES_N 1 1 2\n"),
            0)
      << print_file();
  EXPECT_EQ(param("NDYNRES"), 2 + 5);
  EXPECT_EQ(param("NWMDYNR"), (5 + 3) + 6 * 5 + (3 + 3));
  EXPECT_EQ(param("nDynrMlt"), 1);
}

}  // namespace
}  // namespace zanto
