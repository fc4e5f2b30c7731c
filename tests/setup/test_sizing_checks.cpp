// Sizing checks and load-case collection: the load cases of the load
// records, the refused command pairs and load-case mixtures, and the nodes,
// elements and materials that impacts, joint checks, shell braces and
// substructure elements add.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "setup/sizing_checks.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using SizingChecks = SizingDeck;

// ---------------------------------------------------------------- ZanLoa_Siz

TEST_F(SizingChecks, LoadCasesAreCollectedInOrderOfFirstMeeting) {
  read(
      "NODELOAD 3 1 1.0 0.0 0.0\n"
      "GRAVITY  7 0.0 0.0 -9.81\n"
      "NODELOAD 3 2 1.0 0.0 0.0\n"
      "AMDLOAD  1 2 3 12\n"   // load case in the fourth value
      "SURFIMP  2 5 1\n"      // kind 2: no load case
      "SURFIMP  1 9 1 4 1\n"  // kind 1: load case 9
      "DRAGLOAD -99901 1\n"   // below -99900: none
      "DRAGLOAD -99900 1\n"
      "PRESSHIS 4 1 0.0 1.0 2.0\n"  // a history definition of 5 values
      "PRESSHIS 4 2 17\n"           // an assignment
      "PRESSHIS 5 2 18\n"
      "BELTEMP  6 1 2 3 4 5 6 7 8\n"  // 9 values: 6 temperature values
      "BEAMLOAD 2 1 0.0 0.0 1.0\n");
  std::vector<std::int32_t> list(10, 0);
  int ierr = 0;
  ZanLoa_Siz(mstru(), nocc(), rwa(), first(), last(), store_start(), list.data(), 10, kPrint, ierr);
  EXPECT_EQ(ierr, 0) << print_file();
  EXPECT_EQ(list, (std::vector<std::int32_t>{3, 7, 12, 9, -99900, 4, 5, 6, 2, 0}));
  EXPECT_EQ(param("NLDCS"), 9);
  EXPECT_EQ(param("MXLDCX"), 12);
  EXPECT_EQ(param("NwMpPHst"), 2);
  EXPECT_EQ(param("NwPHDef"), 5);
  EXPECT_EQ(param("nPHAssgn"), 2);
  EXPECT_EQ(param("MXTPEL"), 6);
}

TEST_F(SizingChecks, TemperatureRecordsRaiseTheTemperatureWidthOnlyBeyondSixValues) {
  struct Case {
    const char* deck;
    int start, expected;
  };
  const Case cases[] = {
      {"BELTEMP 1 1 2 3 4 5\n", 3, 3},        // 6 values: unchanged
      {"BELTEMP 1 1 2 3 4 5 6 7 8\n", 3, 6},  // 9 values: 6
      {"BELTEMP 1 1 2 3 4 5 6 7 8\n", 8, 8},  // never lowered
  };
  for (const Case& c : cases) {
    start_up();
    read(c.deck);
    set_param("MXTPEL", c.start);
    std::vector<std::int32_t> list(5, 0);
    int ierr = 0;
    ZanLoa_Siz(mstru(), nocc(), rwa(), first(), last(), store_start(), list.data(), 5, kPrint,
               ierr);
    EXPECT_EQ(param("MXTPEL"), c.expected) << c.deck;
  }
}

TEST_F(SizingChecks, LoadCasesAlreadyListedAreKeptAndCounted) {
  read("NODELOAD 4 1 1.0 0.0 0.0\nNODELOAD 8 1 1.0 0.0 0.0\n");
  std::vector<std::int32_t> list = {8, 20, 0, 0, 0};
  int ierr = 0;
  ZanLoa_Siz(mstru(), nocc(), rwa(), first(), last(), store_start(), list.data(), 5, kPrint, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(list, (std::vector<std::int32_t>{8, 20, 4, 0, 0}));
  EXPECT_EQ(param("NLDCS"), 3);
  EXPECT_EQ(param("MXLDCX"), 20);
}

TEST_F(SizingChecks, ALoadCaseBeyondTheListIsRefusedAndNothingIsWrittenPastIt) {
  read(
      "NODELOAD 1 1 1.0 0.0 0.0\nNODELOAD 2 1 1.0 0.0 0.0\n"
      "NODELOAD 3 1 1.0 0.0 0.0\nNODELOAD 1 1 1.0 0.0 0.0\n");
  // A list of two entries followed by a guard word.
  std::vector<std::int32_t> list = {0, 0, 777};
  int ierr = -2;
  ZanLoa_Siz(mstru(), nocc(), rwa(), first(), last(), store_start(), list.data(), 2, kPrint, ierr);
  EXPECT_EQ(ierr, -3);
  EXPECT_EQ(list, (std::vector<std::int32_t>{1, 2, 777}));
  EXPECT_EQ(print_file(),
            "  *** ERROR IN ZanLoa_Siz ***\n"
            "   Error during read of \"NODELOAD\" input\n"
            "   Too many load cases. Max      :         2\n"
            "      in line       3 of file deck.fem\n");
}

// ---------------------------------------------------------------- Chk_MixCmd

TEST_F(SizingChecks, IllegalCommandPairsAreReportedFirstPairFirst) {
  struct Case {
    const char* deck;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {"CCOMB 1 1 1.0\nCCOMB 2 1 1.0\nSTATIC 1\n", "CCOMB", "STATIC"},
      {"CCOMB 1 1 1.0\nSTATIC 1\nDYNAMIC 1\n", "CCOMB", "DYNAMIC"},
      {"CCOMB 1 1 1.0\nCOMBLOAD 1 2 1.0\n", "CCOMB", "COMBLOAD"},
      {"BIMPACT 1 2 3\nSURFIMP 1 2 1 4 1\n", "BIMPACT", "SURFIMP"},
  };
  for (const Case& c : cases) {
    start_up();
    read(c.deck);
    terminal();
    int ierr = -1;
    Chk_MixCmd(nocc(), 6, kPrint, ierr);
    EXPECT_EQ(ierr, -2) << c.deck;
    const std::string block =
        std::string("   Illegal combination of commands!\n") + "   Command :  *" + c.second +
        "*\n" + "   cannot be used together with\n" + "   Command :  *" + c.first + "*\n";
    EXPECT_EQ(print_file(), "  *** ERROR IN Chk_MixCmd ***\n" + block) << c.deck;
    EXPECT_EQ(terminal(), block) << c.deck;
  }
}

TEST_F(SizingChecks, CommandsThatGoTogetherPassQuietly) {
  read("CCOMB 1 1 1.0\nBIMPACT 1 2 3\nNODELOAD 1 1 1.0 0.0 0.0\n");
  int ierr = 0;
  Chk_MixCmd(nocc(), 6, kPrint, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(print_file(), "");
}

// ---------------------------------------------------------------- Chk_WaLo

TEST_F(SizingChecks, LoadCaseKindsThatCannotShareALoadCaseAreRefused) {
  const std::string wave = "WAVEDATA 1 1 10.0 12.0 0.0 100.0 0.0 0\n";
  const std::string nodeload = "NODELOAD 1 3 1000.0 0.0 0.0\n";
  struct Case {
    std::string deck;
    std::string report;  // empty: passes
  };
  const Case cases[] = {
      {wave + nodeload,
       "  *** ERROR IN Chk_WaLo ***\n"
       "   Error during read of *NODELOAD*  input:\n"
       "   Conflict with Hydro,Aero,Ice or Press    cases\n"
       "   Check Load Case               :         1\n"
       "      in line       2 of file deck.fem\n"},
      {nodeload + wave,
       "  *** ERROR IN Chk_WaLo ***\n"
       "   Error during read of *WAVEDATA*  input:\n"
       "   Load Case Already Defined     :         1\n"
       "      in line       2 of file deck.fem\n"},
      {wave + wave, ""},
      {wave + "ICELOAD 1 1 2.0\n",
       "  *** ERROR IN Chk_WaLo ***\n"
       "   Error during read of *ICELOAD *  input:\n"
       "   Load Case Already Defined     :         1\n"
       "      in line       2 of file deck.fem\n"},
      {"WINDDATA 2 1 30.0\nWINDDATA 2 1 30.0\n",
       "  *** ERROR IN Chk_WaLo ***\n"
       "   Error during read of *WINDDATA*  input:\n"
       "   Load Case Already Defined     :         2\n"
       "      in line       2 of file deck.fem\n"},
      {nodeload + "GRAVITY 1 0.0 0.0 -9.81\n" + "BEAMLOAD 1 1 0.0 0.0 1.0\n", ""},
      {wave + "NODELOAD 2 3 1.0 0.0 0.0\n", ""},
  };
  for (const Case& c : cases) {
    start_up();
    read(c.deck);
    int ierr = 0;
    Chk_WaLo(rwa(), first(), last(), store_start(), 2, kPrint, ierr);
    EXPECT_EQ(ierr, c.report.empty() ? 0 : -1) << c.deck;
    EXPECT_EQ(print_file(), c.report) << c.deck;
  }
}

// ---------------------------------------------------------------- DSHKEY

struct Counts4 {
  int nnp, nel, nbeam, nma;
  bool operator==(const Counts4&) const = default;
};

TEST_F(SizingChecks, ShipImpactsAddNodesElementsAndMaterials) {
  struct Case {
    const char* deck;
    Counts4 added;
  };
  const Case cases[] = {
      {"DYNIMPCT 1 7 3 0.0 1.0 1.0 0.0 0.0 0\n", {2, 2, 2, 2}},
      {"DYNIMPCT 1 7 3 0.0 1.0 1.0 0.0 0.0 -1\n", {1, 1, 1, 0}},
      {"DYNIMPCT 1 7 1 0.0 1.0 1.0 0.0 0.0\n", {1, 1, 1, 2}},     // no value 9: as 0
      {"DYNIMPCT 1 7 2 0.0 1.0 1.0 0.0 0.0 12\n", {1, 1, 1, 1}},  // own material
      {"SURFIMP 1 9 1 4\n", {1, 2, 2, 3}},                        // at a node
      {"SURFIMP 1 9 2 4 3\n", {2, 3, 3, 3}},                      // mid element
      {"SURFIMP 2 5 1 0\n", {1, 2, 2, 3}},                        // element end
      {"SURFIMP 1 9 5 4\n", {0, 1, 1, 2}},                        // other option
  };
  for (const Case& c : cases) {
    start_up();
    read(c.deck);
    Counts4 n{10, 20, 15, 4};
    int ierr = 0;
    DSHKEY(rwa(), first(), last(), n.nnp, n.nel, n.nbeam, n.nma, nocc(), kPrint, ierr);
    EXPECT_EQ(ierr, 0) << c.deck << print_file();
    EXPECT_EQ((Counts4{n.nnp - 10, n.nel - 20, n.nbeam - 15, n.nma - 4}), c.added) << c.deck;
  }
}

TEST_F(SizingChecks, MalformedImpactRecordsAreRefused) {
  struct Case {
    const char* deck;
    const char* report;
  };
  const Case cases[] = {
      {"DYNIMPCT 1 7 3 0.0 1.0 1.0 0.0\n",
       "  *** ERROR IN DSHKEY ***\n"
       "   Error during read of \"DYNIMPCT\" input\n"
       "   Too few parameters specified\n"
       "      in line       1 of file deck.fem\n"},
      {"DYNIMPCT 1 0 3 0.0 1.0 1.0 0.0 0.0\n",
       "  *** ERROR IN DSHKEY ***\n"
       "   Error during read of \"DYNIMPCT\" input\n"
       "   Illegal external elem number:         0\n"
       "      in line       1 of file deck.fem\n"},
      {"DYNIMPCT 1 7 4 0.0 1.0 1.0 0.0 0.0\n",
       "  *** ERROR IN DSHKEY ***\n"
       "   Error during read of \"DYNIMPCT\" input\n"
       "   Illegal elemnt position     :         4\n"
       "      in line       1 of file deck.fem\n"},
      {"SURFIMP 1 9 1 4\nDYNIMPCT 1 7 3 0.0 1.0 1.0 0.0 0.0\n",
       "  *** ERROR IN DSHKEY ***\n"
       "   Error during read of \"SURFIMP\" input\n"
       "   Cannot be combined with DYNIMPCT.\n"},
      {"SURFIMP 2 5 3 0\n",
       "  *** ERROR IN SurfImp_Key ***\n"
       "   Error during read of \"SURFIMP\" input \n"
       "   Only end-1 and 2 possible   :          3\n"
       "      in line       1 of file deck.fem\n"
       "  *** ERROR IN DSHKEY ***\n"},
      {"SURFIMP 3 5 1 1\n",
       "  *** ERROR IN SurfImp_Key ***\n"
       "   Error during read of \"SURFIMP\" input \n"
       "   Illegal Option              :          3\n"
       "      in line       1 of file deck.fem\n"
       "  *** ERROR IN DSHKEY ***\n"},
  };
  for (const Case& c : cases) {
    start_up();
    read(c.deck);
    int nnp = 0, nel = 0, nbeam = 0, nma = 0;
    int ierr = 0;
    DSHKEY(rwa(), first(), last(), nnp, nel, nbeam, nma, nocc(), kPrint, ierr);
    EXPECT_EQ(ierr, -1) << c.deck;
    EXPECT_EQ(print_file(), c.report) << c.deck;
  }
}

// ---------------------------------------------------------------- JNTKEY

TEST_F(SizingChecks, JointCheckBracesAddNodesElementsAndMaterials) {
  // Nodes 1..3 carry 5, 6 and 5 elements: 3 + 4 + 3 = 10 braces.
  std::vector<std::int32_t> nodcon = {5, 6, 5, 2};
  const std::int32_t joints[] = {1, 2, 3};
  struct Case {
    int jntform, igrosw, nmaprjnt;
  };
  for (const Case& c : {Case{1, 0, 28}, Case{1, 1, 56}, Case{0, 0, 1}, Case{0, 1, 2}}) {
    int nnp = 100, nbeam = 50, nel = 60, nge = 5, nrot = 60, nlc = 4, nma = 3;
    int njntnp = -1, failing = -1, nmaprjnt = -1, ierr = 0;
    JNTKEY(nnp, nbeam, nel, nge, nrot, nlc, 3, njntnp, nodcon, joints, nma, c.igrosw, 12, failing,
           c.jntform, nmaprjnt, kPrint, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(njntnp, 10);
    EXPECT_EQ(nmaprjnt, c.nmaprjnt);
    EXPECT_EQ((std::array<int, 7>{nnp, nbeam, nel, nge, nrot, nlc, nma}),
              (std::array<int, 7>{110, 60, 70, 15, 70, 7, 3 + 3 * c.nmaprjnt}));
  }
}

TEST_F(SizingChecks, JointChecksWithoutBracesOrWithTooManyAreRefused) {
  struct Case {
    std::int32_t elements;  // at the joint node
    const char* report;     // empty: passes
  };
  const Case cases[] = {
      {2,
       "  *** ERROR IN JNTKEY ***\n"
       "   Error during read of \"CHJOINT\" input\n"
       "   No brace(s) connected to CHJOINT spec. :          2\n"},
      {14, ""},  // MxBrace + 2
      {15,
       "  *** ERROR IN JNTKEY ***\n"
       "   Error during read of \"CHJOINT\" input\n"
       "   Too many braces connected to CHJOINT spec. :          2\n"
       "   Limit                                      :         12\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::int32_t> nodcon = {4, 0, 0, c.elements};
    const std::int32_t joints[] = {1, 4};
    int nnp = 0, nbeam = 0, nel = 0, nge = 0, nrot = 0, nlc = 0, nma = 0;
    int njntnp = 0, failing = 0, nmaprjnt = 0, ierr = 0;
    JNTKEY(nnp, nbeam, nel, nge, nrot, nlc, 2, njntnp, nodcon, joints, nma, 0, 12, failing, 1,
           nmaprjnt, kPrint, ierr);
    const bool refused = c.report[0] != '\0';
    EXPECT_EQ(ierr, refused ? -1 : 0) << c.elements;
    EXPECT_EQ(failing, refused ? 4 : 0) << c.elements;
    EXPECT_EQ(print_file(), c.report) << c.elements;
  }
}

// ---------------------------------------------------------------- UPKEY1

TEST_F(SizingChecks, ShellBracesAddSurfaceNodesAndConstraints) {
  // Shell nodes 2 and 3 carry 6 and 4 elements: 4 + 2 braces.
  std::vector<std::int32_t> nodcon = {1, 6, 4};
  const std::int32_t shells[] = {2, 3};
  int nnp = 50, necc = 5, nceq = 1, nmmceq = 13, nrot = 40, ntotbr = 0, nsurnp = 0, ierr = 0;
  UPKEY1(nnp, 60, necc, nceq, nmmceq, nrot, 2, 3, 2, ntotbr, nsurnp, nodcon, shells, 0, 12, kPrint,
         ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(ntotbr, 6);
  EXPECT_EQ(nsurnp, 6 + 2 - 3);
  EXPECT_EQ((std::array<int, 5>{nnp, nceq, nmmceq, nrot, necc}),
            (std::array<int, 5>{55, 16, 118, 45, 8}));
  EXPECT_EQ(print_file(), "");
}

TEST_F(SizingChecks, ShellBraceTraceAndRefusal) {
  std::vector<std::int32_t> nodcon = {3, 15};
  const std::int32_t shells[] = {1, 2};
  int nnp = 7, necc = 0, nceq = 0, nmmceq = 0, nrot = 0, ntotbr = 0, nsurnp = 0, ierr = 0;
  UPKEY1(nnp, 9, necc, nceq, nmmceq, nrot, 1, 0, 0, ntotbr, nsurnp, nodcon, shells, 2, 12, kPrint,
         ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(print_file(),
            " **** ENTERING ROUTINE  -  U P K E Y 1\n"
            " **** DEBUG INFO AFTER ENTERING  U P K E Y 1\n"
            "     NNP    =          7\n"
            "     NEL    =          9\n"
            "     NCEQ   =          0\n"
            "     NMMCEQ =          0\n"
            "     NROT   =          0\n"
            "     NECC   =          0\n"
            " **** DEBUG INFO BEFORE LEAVING  U P K E Y 1\n"
            "     NNP    =          8\n"
            "     NEL    =          9\n"
            "     NCEQ   =          3\n"
            "     NMMCEQ =         21\n"
            "     NROT   =          1\n"
            "     NECC   =          0\n"
            " **** LEAVING  ROUTINE  -   U P K E Y 1\n");

  // Node 2 carries 15 elements: 13 braces, one more than allowed.
  UPKEY1(nnp, 9, necc, nceq, nmmceq, nrot, 2, 0, 0, ntotbr, nsurnp, nodcon, shells, 0, 12, kPrint,
         ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print_file(),
            "  *** ERROR IN UPKEY1 ***\n"
            "   Error during read of \"SHELL  \" input\n"
            "   Too many braces connected to SHELL specif. :          2\n");
}

// ---------------------------------------------------------------- GEKEY1

TEST_F(SizingChecks, SubstructureElementsSizeTheirStiffnessAndConnectTheirNodes) {
  std::vector<std::int32_t> nodcon(6, 0);
  const double nodes[] = {2.0, 5.0, 6.0};
  int nnod70 = 4, lens70 = 100, ierr = 0;
  GEKEY1(nodes, 7, nodcon, nnod70, lens70, kPrint, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(nnod70, 7);
  EXPECT_EQ(lens70, 100 + 36 * 9);
  EXPECT_EQ(nodcon, (std::vector<std::int32_t>{0, 1, 0, 0, 1, 1}));
}

TEST_F(SizingChecks, SubstructureElementsWithoutNodesOrWithNodesOutsideTheTableAreRefused) {
  struct Case {
    std::vector<double> nodes;
    int n;
    const char* line;
    std::vector<std::int32_t> counts;  // node connection counts afterwards
  };
  const Case cases[] = {
      {{}, 4, "   Too few parameters given for substructure element\n", {0, 0, 0}},
      {{2.0, 0.0, 1.0}, 7, "   Illegal node number for substructure element\n", {0, 1, 0}},
      {{3.0, 4.0}, 6, "   Illegal node number for substructure element\n", {0, 0, 1}},
  };
  for (const Case& c : cases) {
    std::vector<std::int32_t> nodcon(3, 0);
    int nnod70 = 0, lens70 = 0, ierr = 0;
    GEKEY1(c.nodes.data(), c.n, nodcon, nnod70, lens70, kPrint, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(nodcon, c.counts);
    EXPECT_EQ(print_file(), std::string("  *** ERROR IN GEKEY1 ***\n") + c.line);
  }
}

// ---------------------------------------------------------------- DynRes_Mult01

TEST_F(SizingChecks, MultiDegreeOfFreedomResultRecordsSizeTheirColumns) {
  struct Case {
    std::vector<double> record;  // slot, n, values
    int words, columns, ierr;
  };
  const Case cases[] = {
      {{329, 5, 12, 1, 135, 10, 11}, 6 * 5, 5, 0},  // 3 dofs, 2 items: 2*3-1
      {{329, 4, 12, 1, 2, 10}, 0, 0, 0},            // 1 dof, 1 item
      {{329, 5, 11, 1, 135, 10, 11}, 0, 0, -1},     // not kind 12
  };
  for (const Case& c : cases) {
    int words = -9, columns = -9, ierr = 0;
    DynRes_Mult01(c.record.data(), words, columns, kPrint, ierr);
    EXPECT_EQ(words, c.words);
    EXPECT_EQ(columns, c.columns);
    EXPECT_EQ(ierr, c.ierr);
  }
  EXPECT_EQ(print_file(), "  *** ERROR IN DynRes_Mult01    ***\n");
}

}  // namespace
}  // namespace zanto
