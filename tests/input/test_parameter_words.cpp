#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/identifier_table.h"
#include "data/views.h"
#include "data/work_array_store.h"
#include "input/parameter_words.h"
#include "platform/units.h"

namespace zanto {
namespace {

class ParameterWords : public ::testing::Test {
 protected:
  void SetUp() override { set_terminal_streams(nullptr, &out_); }
  void TearDown() override { set_terminal_streams(nullptr, nullptr); }
  std::string printed() {
    unit_flush(kUnitTerminalOut);
    std::string s = out_.str();
    out_.str("");
    return s;
  }
  std::ostringstream out_;
};

// The identifiers that accept words: slot, parameter positions covered, and
// (position, number of words) for every position that accepts words.
struct Coverage {
  int slot;
  int positions;
  std::vector<std::pair<int, int>> words;
};
const std::vector<Coverage>& coverage() {
  static const std::vector<Coverage> table = {
      {11, 2, {{2, 5}}},  // GIMPER
      {19, 7, {{7, 7}}},  // MISOIEP
      {34, 6, {{4, 1}, {5, 16}, {6, 4}}},  // CHJOINT
      {42, 1, {{1, 7}}},  // NONSTRU
      {60, 1, {{1, 1}}},  // REFINE
      {71, 2, {{1, 3}, {2, 11}}},  // USERFRAC
      {72, 2, {{1, 17}, {2, 2}}},  // EIGENVAL
      {76, 3, {{1, 2}, {3, 4}}},  // ACTIVELM
      {79, 1, {{1, 1}}},  // EXTPRES
      {85, 2, {{1, 23}, {2, 3}}},  // CINIDEF
      {101, 10, {{9, 2}, {10, 2}}},  // DYNIMPCT
      {110, 1, {{1, 2}}},  // STEELTDE
      {114, 21, {{2, 12}, {3, 1}, {11, 5}, {13, 5}, {15, 5}, {17, 5}, {19, 5},
        {21, 5}}},  // WAVEDATA
      {120, 3, {{2, 11}, {3, 4}}},  // TIMEHIST
      {125, 4, {{4, 5}}},  // MESHLSEC
      {127, 3, {{3, 5}}},  // MESHPIPE
      {128, 5, {{5, 5}}},  // MESHBOX
      {129, 5, {{5, 5}}},  // MESHIPRO
      {130, 3, {{3, 5}}},  // MESHQUAD
      {146, 2, {{2, 2}}},  // BAR
      {150, 4, {{2, 1}, {4, 2}}},  // NODELOAD
      {167, 1, {{1, 4}}},  // INI_VELO
      {168, 6, {{2, 4}, {3, 3}, {4, 2}, {6, 2}}},  // SUBSHELL
      {169, 6, {{6, 2}}},  // ELEMTEMP
      {178, 30, {{6, 1}, {8, 1}, {10, 1}, {12, 1}, {14, 1}, {16, 1}, {18, 1}, {20, 1}, {22, 1},
        {24, 1}, {26, 1}, {28, 1}, {30, 1}}},  // CURRENT
      {180, 3, {{1, 30}, {2, 2}, {3, 5}}},  // HYDROPAR
      {181, 2, {{2, 2}}},  // WAVCASE1
      {183, 1, {{1, 3}}},  // EQ_CORR
      {185, 1, {{1, 2}}},  // WAVE_KRF
      {186, 1, {{1, 2}}},  // HYDRO_CD
      {196, 2, {{1, 1}, {2, 3}}},  // PILEGEO
      {197, 2, {{2, 2}}},  // SOILCHAR
      {206, 6, {{1, 4}, {4, 2}, {6, 3}}},  // MAXWAVE
      {213, 1, {{1, 5}}},  // FLOODED
      {215, 3, {{1, 3}, {2, 2}, {3, 7}}},  // HPARATIO
      {217, 2, {{1, 1}, {2, 2}}},  // BUOYANCY
      {218, 1, {{1, 18}}},  // LIMITMOD
      {221, 3, {{1, 1}, {2, 2}, {3, 2}}},  // MEMBER
      {229, 3, {{1, 2}, {3, 1}}},  // PRINTELM
      {230, 1, {{1, 6}}},  // MAKEPASS
      {239, 1, {{1, 6}}},  // SHRIPROP
      {247, 2, {{2, 2}}},  // QAF
      {248, 1, {{1, 4}}},  // DLOA2NLO
      {265, 8, {{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 4}}},  // EXP_BOX
      {266, 6, {{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}}},  // EXP_IPRO
      {268, 2, {{1, 5}, {2, 5}}},  // EXP_QUAD
      {273, 4, {{4, 2}}},  // INITEMP
      {285, 2, {{1, 5}, {2, 5}}},  // LIN_RULE
      {286, 4, {{4, 3}}},  // MOVFIRE
      {287, 1, {{1, 2}}},  // MOVIEPRI
      {292, 3, {{1, 7}, {2, 9}, {3, 5}}},  // SHAPFACT
      {307, 14, {{4, 17}, {10, 2}, {13, 3}, {14, 2}}},  // USERTEMP
      {308, 1, {{1, 5}}},  // EXP_ELEM
      {309, 2, {{2, 18}}},  // WINDFIEL
      {310, 2, {{2, 2}}},  // WINDPAR
      {311, 3, {{2, 4}, {3, 2}}},  // API_SOIL
      {313, 1, {{1, 2}}},  // HYDRO_CM
      {317, 1, {{1, 5}}},  // JNT_FORM
      {318, 1, {{1, 3}}},  // SPRI_MOD
      {328, 3, {{1, 9}, {3, 6}}},  // DYNRES_N
      {329, 4, {{1, 3}, {4, 6}}},  // DYNRES_E
      {330, 1, {{1, 74}}},  // DYNRES_G
      {342, 1, {{1, 3}}},  // ARBSWITC
      {349, 1, {{1, 2}}},  // INVISIBL
      {351, 1, {{1, 7}}},  // TIMEUNIT
      {353, 2, {{1, 2}, {2, 5}}},  // WAVE_INT
      {354, 3, {{2, 4}, {3, 2}}},  // DISCSOIL
      {355, 1, {{1, 2}}},  // CONV_DEP
      {361, 1, {{1, 4}}},  // SI
      {362, 1, {{1, 3}}},  // WET_ELEM
      {363, 2, {{1, 4}, {2, 3}}},  // MERGELEM
      {364, 1, {{1, 4}}},  // UNPROTEC
      {365, 5, {{5, 3}}},  // SHELLOAD
      {366, 4, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},  // SI_STIFF
      {368, 1, {{1, 6}}},  // SPRIDAMP
      {371, 2, {{2, 5}}},  // LIN_ELEM
      {374, 2, {{2, 1}}},  // GIRDER
      {376, 1, {{1, 3}}},  // STRUCTEL
      {378, 2, {{2, 4}}},  // BUOYGEO
      {380, 2, {{2, 17}}},  // GROUPDEF
      {383, 2, {{2, 5}}},  // BUOYHIST
      {385, 2, {{2, 4}}},  // VTFPRESS
      {387, 1, {{1, 3}}},  // CODCHECK
      {388, 1, {{1, 3}}},  // CAFLXELM
      {390, 3, {{3, 3}}},  // PIPEPRES
      {391, 2, {{1, 13}, {2, 5}}},  // BEAMTYPE
      {392, 1, {{1, 4}}},  // CURFIELD
      {393, 4, {{4, 5}}},  // NET_DRAG
      {395, 4, {{1, 1}, {2, 15}, {4, 6}}},  // HYDMASS
      {396, 4, {{2, 6}, {4, 1}}},  // PRINTMAS
      {397, 1, {{1, 3}}},  // MKGROUP
      {400, 1, {{1, 5}}},  // CHG2GENB
      {402, 1, {{1, 3}}},  // DRY_ELEM
      {403, 2, {{2, 2}}},  // SPUDMAT
      {405, 1, {{1, 5}}},  // EXP_GRUP
      {408, 2, {{2, 1}}},  // LSMAT
      {409, 2, {{2, 1}}},  // LSGEO
      {411, 3, {{3, 1}}},  // INTERFAC
      {413, 2, {{1, 2}, {2, 2}}},  // FATIGUE
      {414, 6, {{6, 5}}},  // KMB_LOAD
      {416, 2, {{2, 4}}},  // CHG_MAT
      {417, 2, {{2, 4}}},  // CHG_GEO
      {418, 1, {{1, 3}}},  // SOILUNLO
      {420, 2, {{2, 2}}},  // HYDROCOE
      {421, 1, {{1, 1}}},  // CHG_IDS
      {422, 6, {{2, 4}, {4, 3}, {6, 3}}},  // SHELPRES
      {424, 1, {{1, 5}}},  // PRESSDAT
      {426, 2, {{2, 9}}},  // RADGROUP
      {427, 1, {{1, 10}}},  // NOEXPOSU
      {429, 1, {{1, 1}}},  // TDSETNAM
      {437, 1, {{1, 6}}},  // SPRIFORC
      {438, 3, {{2, 19}, {3, 10}}},  // MATERIAL
      {439, 4, {{1, 3}, {2, 1}, {3, 2}, {4, 1}}},  // CURRBLOC
      {440, 1, {{1, 3}}},  // MAP_MASS
      {442, 8, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 12}, {8, 4}}},  // CHG_BOUN
      {449, 2, {{2, 4}}},  // GROUTED
      {451, 1, {{1, 2}}},  // VORPADAT
      {453, 1, {{1, 1}}},  // BIMPDATA
      {454, 3, {{1, 9}, {2, 5}, {3, 5}}},  // BUOYFORM
      {458, 3, {{1, 24}, {2, 1}, {3, 3}}},  // JNTOPTIO
      {463, 2, {{2, 4}}},  // WINGPROF
      {464, 2, {{1, 1}, {2, 24}}},  // BLADPROP
      {468, 2, {{2, 8}}},  // W_COEFFS
      {469, 2, {{2, 11}}},  // ELMCOEFF
      {471, 2, {{1, 5}, {2, 2}}},  // CAP_RED
      {472, 1, {{1, 4}}},  // WINDHIST
      {473, 1, {{1, 2}}},  // DELUGPAR
      {474, 1, {{1, 21}}},  // TOWERPAR
      {475, 1, {{1, 5}}},  // GWF
      {476, 3, {{1, 4}, {3, 5}}},  // ELMTRANS
      {477, 2, {{2, 2}}},  // PITCHELM
      {478, 1, {{1, 5}}},  // LOCNMASS
      {479, 4, {{1, 4}, {3, 6}, {4, 3}}},  // DAMPDEP
      {480, 1, {{1, 20}}},  // PILGROUP
      {481, 2, {{2, 5}}},  // ELEMDAMP
      {482, 1, {{1, 5}}},  // NONHYDRO
      {483, 1, {{1, 5}}},  // NONAERO
      {484, 1, {{1, 3}}},  // CONTROL
      {485, 4, {{2, 4}, {4, 5}}},  // INTFLUID
      {486, 5, {{2, 2}, {5, 2}}},  // ICELOAD
      {487, 6, {{1, 2}, {4, 2}, {6, 3}}},  // MAXICE
      {488, 5, {{5, 4}}},  // SPOOLWAV
      {489, 2, {{2, 4}}},  // PARTELEM
      {490, 4, {{2, 8}, {3, 2}, {4, 2}}},  // PIPEDATA
      {492, 3, {{1, 21}, {2, 82}, {3, 15}}},  // SWITCHES
      {493, 6, {{1, 4}, {4, 2}, {6, 3}}},  // MAXWIND
      {495, 2, {{2, 2}}},  // COOLMEDI
      {496, 3, {{1, 6}, {3, 7}}},  // MAKELOAD
      {500, 3, {{1, 5}, {2, 7}, {3, 5}}},  // F2S
      {501, 2, {{2, 5}}},  // DAMPDATA
      {502, 5, {{1, 1}, {3, 10}, {5, 6}}},  // WEIGHT
      {503, 3, {{2, 2}, {3, 3}}},  // MAGNET
      {504, 3, {{2, 3}, {3, 2}}},  // ACCFIELD
      {505, 4, {{2, 2}, {3, 14}, {4, 16}}},  // OCCURREN
      {506, 1, {{1, 2}}},  // SPRISCAL
      {510, 3, {{1, 5}, {3, 4}}},  // PILEOPT
      {511, 5, {{2, 2}, {5, 1}}},  // USERFLUX
      {512, 1, {{1, 1}}},  // DYNRES_X
      {513, 2, {{2, 1}}},  // X_ELMASS
      {515, 1, {{1, 10}}},  // EXPOSURE
      {516, 3, {{1, 4}, {2, 5}, {3, 2}}},  // ILLEGAL
      {517, 5, {{1, 8}, {2, 7}, {3, 2}, {4, 2}, {5, 2}}},  // STRAINMO
      {520, 2, {{2, 6}}},  // GEOMETRY
      {521, 1, {{1, 3}}},  // REMOVE
      {523, 3, {{1, 4}, {2, 2}, {3, 3}}},  // ECC2ELM
      {524, 4, {{1, 9}, {2, 4}, {3, 2}, {4, 3}}},  // HING2ELM
      {526, 4, {{2, 5}, {3, 5}, {4, 1}}},  // LOAFIELD
      {527, 3, {{2, 3}, {3, 5}}},  // PRESSHIS
      {528, 7, {{1, 6}, {4, 4}, {5, 4}, {7, 4}}},  // DAMAGE
      {529, 1, {{1, 3}}},  // USERSPIL
      {533, 1, {{1, 8}}},  // PUSHDOWN
      {534, 1, {{1, 4}}},  // FINDNEAR
      {535, 3, {{3, 5}}},  // DELUGEXP
      {536, 1, {{1, 1}}},  // PILEMAT
      {537, 2, {{1, 2}, {2, 6}}},  // PFPSCALE
      {539, 2, {{1, 2}, {2, 5}}},  // SPRITYPE
      {540, 3, {{1, 3}, {3, 4}}},  // WKINCORR
      {542, 3, {{1, 3}, {3, 2}}},  // SURFIMP
      {543, 4, {{1, 4}, {2, 14}, {3, 5}, {4, 5}}},  // ELMPAR
      {544, 2, {{1, 2}, {2, 7}}},  // DRAGLOAD
      {545, 8, {{2, 1}, {8, 5}}},  // PIPEFLOW
      {546, 2, {{2, 5}}},  // ACTIVSUR
      {547, 4, {{2, 3}, {3, 3}, {4, 16}}},  // EXPLOCAL
      {548, 4, {{2, 3}, {3, 3}, {4, 16}}},  // PFPLOCAL
      {549, 10, {{1, 3}, {5, 3}, {10, 3}}},  // MKSKID
      {550, 3, {{1, 11}, {2, 12}, {3, 2}}},  // CHGMODEL
      {551, 2, {{1, 4}, {2, 6}}},  // PFP_HIST
      {552, 2, {{1, 4}, {2, 9}}},  // TERMINAT
      {553, 4, {{1, 2}, {3, 16}, {4, 3}}},  // NODESET
      {556, 1, {{1, 3}}},  // MOVELOAD
      {557, 4, {{1, 1}, {2, 3}, {4, 5}}},  // MKMISC
      {558, 1, {{1, 2}}},  // LOAD
      {559, 2, {{2, 2}}},  // MOORING
      {560, 1, {{1, 1}}},  // CHG_ELEM
      {561, 1, {{1, 2}}},  // MKINPILE
      {563, 2, {{1, 1}, {2, 3}}},  // CONNECT
      {564, 10, {{1, 2}, {2, 3}, {6, 6}, {10, 6}}},  // HYDROXTR
  };
  return table;
}

constexpr int kTimeHist = 120;  // TIMEHIST

const std::string kErrorLine = "\n  *** ERROR IN CPar2N  ***\n";

// ---------------------------------------------------------------- the store

TEST(ParameterWordStore, HoldsItsThreeArraysInAStoreOfItsOwn) {
  const std::int32_t* store = parameter_word_store();
  EXPECT_EQ(DMSERR(store), 0);
  EXPECT_EQ(DMSINF(store, 1), kParameterWordStoreSlots);
  EXPECT_EQ(DMSINF(store, 2), kParameterWordStoreUnit);
  EXPECT_EQ(DMSINF(store, 3), 1);  // freed words keep their contents
  EXPECT_EQ(DMSINF(store, 5), kParameterWordStoreWords);
  EXPECT_EQ(DMSIFN(store, "MPMP", 1), kLengthMPMP);
  EXPECT_EQ(DMSIFN(store, "MPMC2N", 1), kLengthMPMC2N);
  EXPECT_EQ(DMSIFN(store, "MC2N", 1), kLengthMC2N);
  for (std::string_view name : {"MPMP", "MPMC2N", "MC2N"}) EXPECT_EQ(DMSIFN(store, name, 2), 1);
}

TEST(ParameterWordStore, CoversExactlyThePositionsAndListSizesOfTheVocabulary) {
  const std::int32_t* store = parameter_word_store();
  const auto mpmp = v1(store + DMSIFN(store, "MPMP", 3) - 1);
  const auto mpmc2n = v1(store + DMSIFN(store, "MPMC2N", 3) - 1);

  std::vector<const Coverage*> by_slot(kLengthMPMP, nullptr);
  for (const Coverage& c : coverage()) by_slot[c.slot] = &c;
  EXPECT_EQ(mpmp(1), 1);
  int total_words = 0;
  for (int slot = 1; slot < kLengthMPMP; ++slot) {
    const Coverage* c = by_slot[slot];
    ASSERT_EQ(mpmp(slot + 1) - mpmp(slot), c ? c->positions : 0) << "slot " << slot;
    for (int pos = 1; c && pos <= c->positions; ++pos) {
      const int p = mpmp(slot) + pos - 1;
      const int diff = mpmc2n(p + 1) - mpmc2n(p);
      int expected = 0;
      for (const auto& [wp, count] : c->words)
        if (wp == pos) expected = count;
      EXPECT_EQ(diff, 3 * expected) << "slot " << slot << " position " << pos;
      total_words += diff / 3;
    }
  }
  EXPECT_EQ(coverage().size(), 197u);
  EXPECT_EQ(total_words, kParameterWordCount);
  EXPECT_EQ(mpmc2n(1), 1);
  // Lists follow each other without gaps; the entries after the last list
  // stay empty lists.
  EXPECT_EQ(mpmc2n(mpmp(kLengthMPMP)), 3 * kParameterWordCount + 1);
  for (int e = mpmp(kLengthMPMP); e <= kLengthMPMC2N; ++e)
    EXPECT_EQ(mpmc2n(e), 3 * kParameterWordCount + 1);
}

TEST(ParameterWordStore, KeepsEveryWordPackedWithItsNumber) {
  const std::int32_t* store = parameter_word_store();
  const std::int32_t* mc2n = store + DMSIFN(store, "MC2N", 3) - 1;  // MC2N(1)
  int t = 0;
  for (const ParameterWord& pw : kParameterWords) {
    std::string name;
    int nch = 0;
    IDUNPK(mc2n[3 * t], mc2n[3 * t + 1], name, nch);
    ASSERT_EQ(name.substr(0, nch), pw.word) << "triple " << t + 1;
    EXPECT_EQ(mc2n[3 * t + 2], pw.number) << pw.word;
    ++t;
  }
}

// ---------------------------------------------------------------- CPar2N

TEST_F(ParameterWords, EveryWordGivenInFullOrInLowerCaseGivesItsNumber) {
  for (const ParameterWord& pw : kParameterWords) {
    int ierr = 0;
    ASSERT_EQ(CPar2N(pw.slot, pw.word, pw.position, ierr), pw.number)
        << pw.word << " at slot " << pw.slot << " position " << pw.position;
    std::string lower(pw.word);
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(CPar2N(pw.slot, lower, pw.position, ierr), pw.number) << lower;
    EXPECT_EQ(ierr, 0) << pw.word;
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(ParameterWords, WordsStandForTheNumbersTheRecordsUse) {
  struct Case {
    int slot;
    int position;
    std::string_view word;
    std::int32_t number;
  };
  const Case cases[] = {
      {114, 2, "STOKES5", 2},        // WAVEDATA load type
      {114, 2, "Spec", 8},           // abbreviated, mixed case
      {114, 13, "JONSWAP", 2},       // spectrum kind behind one amplitude point
      {120, 2, "HARMO", 2},          // TIMEHIST: shortest unique beginning
      {120, 2, "HARMONICS", 2},      // cut after 8 characters
      {120, 3, "DIVIDE  ", -2},      // trailing blanks do not count
      {474, 1, "HUB_NODE", 7},       // TOWERPAR parameter number
      {492, 1, "HYDRO", 11},         // SWITCHES group
      {492, 2, "STOHIST", 5},        // SWITCHES switch 11.5
      {492, 3, "NSTOHIST", 10},      // SWITCHES value of switch 11.5
      {85, 1, "C43", 43},            // CINIDEF column-curve code
      {76, 3, "GROUP", -99905},      // ACTIVELM ID-list code
      {178, 30, "END", 99999},       // CURRENT end of the profile
      {533, 1, "NEGTIME", -5},       // PUSHDOWN option
      // Words that the replacement input written by the model changes uses.
      {438, 2, "Elastic", 10},       // MATERIAL kind
      {391, 1, "Riser", 10},         // BEAMTYPE model
      {391, 2, "Mat", 2},            // BEAMTYPE list type
      {482, 1, "Geo", 3},            // NONHYDRO list type
      {378, 2, "Pontoon", 4},        // BUOYGEO kind
  };
  for (const Case& c : cases) {
    int ierr = 0;
    EXPECT_EQ(CPar2N(c.slot, c.word, c.position, ierr), c.number) << c.word;
    EXPECT_EQ(ierr, 0) << c.word;
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(ParameterWords, AnAmbiguousBeginningIsRefusedWithTheCandidates) {
  int ierr = 0;
  EXPECT_EQ(CPar2N(kTimeHist, "harm", 2, ierr), 0);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(),
            "\n"
            "   Ambiguous Parameter : HARM . Add more characters.\n"
            "   Select among the following parameters:\n"
            "                    HARMONIC\n"
            "                    HARMMEAN\n" +
                kErrorLine);
}

TEST_F(ParameterWords, AnUnknownWordIsRefusedWithTheAvailableWords) {
  int ierr = 0;
  EXPECT_EQ(CPar2N(kTimeHist, "modulo", 3, ierr), 0);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(),
            " Parameter not found : MODULO\n"
            " Available parameters for item number   3 :\n"
            "   PLUS, with corresponding value:   1\n"
            "   MINUS, with corresponding value:  -1\n"
            "   TIMES, with corresponding value:   2\n"
            "   DIVIDE, with corresponding value:  -2\n" +
                kErrorLine);
}

TEST_F(ParameterWords, NumbersTooWideForTheListPrintAsAsterisks) {
  int ierr = 0;
  EXPECT_EQ(CPar2N(76, "NODES", 3, ierr), 0);  // ACTIVELM ID-list codes
  EXPECT_EQ(printed(),
            " Parameter not found : NODES\n"
            " Available parameters for item number   3 :\n"
            "   ELEMENT, with corresponding value: ***\n"
            "   MATERIAL, with corresponding value: ***\n"
            "   GEOMETRY, with corresponding value: ***\n"
            "   GROUP, with corresponding value: ***\n" +
                kErrorLine);
}

TEST_F(ParameterWords, PositionsWithoutAListAcceptNoWords) {
  struct Case {
    int slot;
    int position;
    std::string output;
  };
  const std::string not_found = " Parameter not found : HARMONIC\n";
  const Case cases[] = {
      // TIMEHIST covers positions 1..3; position 1 has no list.
      {kTimeHist, 1, not_found + " Available parameters for item number   1 :\n"},
      // beyond the positions covered
      {kTimeHist, 4, not_found + " Available parameters for item number   4 :\n"},
      {kTimeHist, 0, not_found + " Available parameters for item number   0 :\n"},
      // identifiers without any list: NODE, and slots outside the vocabulary
      {131, 1, ""},
      {570, 1, ""},
      {0, 1, ""},
      {571, 1, ""},
  };
  for (const Case& c : cases) {
    int ierr = 2;
    EXPECT_EQ(CPar2N(c.slot, "HARMONIC", c.position, ierr), 0);
    EXPECT_EQ(ierr, 1);
    EXPECT_EQ(printed(), c.output + kErrorLine) << c.slot << " " << c.position;
  }
}

TEST_F(ParameterWords, AWordThatCannotBeAParameterNameIsRefused) {
  for (std::string_view word : {"", "        ", "A B", "HAR\tM"}) {
    int ierr = 0;
    EXPECT_EQ(CPar2N(kTimeHist, word, 2, ierr), 0) << word;
    EXPECT_EQ(ierr, -1) << word;
    EXPECT_EQ(printed(), kErrorLine) << word;
  }
}

// ---------------------------------------------------------------- helpers

// A triple list built like the store's: packed word, then its number.
std::vector<std::int32_t> triples(const std::vector<std::pair<std::string, std::int32_t>>& words) {
  std::vector<std::int32_t> list;
  for (const auto& [w, n] : words) {
    std::int32_t w1 = 0, w2 = 0;
    IDPACK(w, static_cast<int>(w.size()), w1, w2);
    list.insert(list.end(), {w1, w2, n});
  }
  return list;
}

TEST_F(ParameterWords, C2nmatRefusesAFullWordThatBeginsAnother) {
  const auto list = triples({{"AB", 1}, {"ABC", 2}, {"X", 3}});
  int iflag = 9;
  EXPECT_EQ(C2NMAT(list.data(), 3, "AB      ", kUnitTerminalOut, iflag), 0);
  EXPECT_EQ(iflag, 1);
  EXPECT_EQ(printed(),
            "\n   Ambiguous Parameter : AB . Add more characters.\n"
            "   Select among the following parameters:\n"
            "                    AB\n"
            "                    ABC\n");
  EXPECT_EQ(C2NMAT(list.data(), 3, "ABC     ", kUnitTerminalOut, iflag), 2);
  EXPECT_EQ(iflag, 0);
  EXPECT_EQ(C2NMAT(list.data(), 3, "Y       ", kUnitTerminalOut, iflag), 0);
  EXPECT_EQ(iflag, -1);
  EXPECT_EQ(printed(), "");
}

TEST_F(ParameterWords, AnEndMarkerTripleEndsAList) {
  auto list = triples({{"AB", 1}, {"IGNORE", 0}, {"ABC", 2}});
  EXPECT_EQ(list[3], 43414849);
  EXPECT_EQ(list[4], 52390000);
  int iflag = 9;
  EXPECT_EQ(C2NMAT(list.data(), 3, "A       ", kUnitTerminalOut, iflag), 1);
  EXPECT_EQ(iflag, 0);
  C2NLST(list.data(), 3, kUnitTerminalOut);
  EXPECT_EQ(printed(), "   AB, with corresponding value:   1\n");
}

TEST(ParameterWordHelpers, IdunpkUnpacksOrRefuses) {
  struct Case {
    std::int32_t w1, w2;
    std::string name;
    int nch;
  };
  const Case cases[] = {
      {35363738, 39404142, "ABCDEFGH", 8},
      {35363738, 39000000, "ABCDE   ", 5},
      {3960000, 0, "!~      ", 2},
      {0, 0, "        ", 0},
      {35010000, 0, "        ", -1},   // pair 01 is no character
      {35979900, 0, "        ", -1},   // pair 97 neither
      {-1, 0, "        ", -1},
      {135363738, 0, "        ", -1},  // more than four pairs in a word
  };
  for (const Case& c : cases) {
    std::string name = "old";
    int nch = 99;
    IDUNPK(c.w1, c.w2, name, nch);
    EXPECT_EQ(name, c.name) << c.w1;
    EXPECT_EQ(nch, c.nch) << c.w1;
  }
}

TEST(ParameterWordHelpers, AbbmatMatchesBeginnings) {
  struct Case {
    std::string_view key, cand;
    bool match;
  };
  const Case cases[] = {
      {"HARM    ", "HARMONIC", true},   {"HARMONIC", "HARMONIC", true},
      {"HARMONICS", "HARMONIC", false}, {"harm", "HARMONIC", false},
      {"        ", "HARMONIC", false},  {"AB", "AB      ", true},
      {"ABC", "AB      ", false},       {"B", "AB", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ABBMAT(c.key, c.cand), c.match) << c.key << "/" << c.cand;
}

}  // namespace
}  // namespace zanto
