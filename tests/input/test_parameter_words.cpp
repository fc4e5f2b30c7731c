#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/views.h"
#include "data/identifier_table.h"
#include "data/work_array_store.h"
#include "input/parameter_words.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

class ParameterWords : public TerminalTest {
 protected:
};

// The identifiers whose records accept words, each with the number of
// parameter positions it covers, in slot order.
struct Coverage {
  int slot;
  int positions;
};
const std::vector<Coverage>& coverage() {
  static const std::vector<Coverage> table = {
      {11, 2}, {19, 7}, {34, 6}, {42, 1},         // GIMPER MISOIEP CHJOINT NONSTRU
      {60, 1}, {71, 2}, {72, 2}, {76, 3},         // REFINE USERFRAC EIGENVAL ACTIVELM
      {79, 1}, {85, 2}, {101, 10}, {110, 1},      // EXTPRES CINIDEF DYNIMPCT STEELTDE
      {114, 21}, {120, 3}, {125, 4}, {127, 3},    // WAVEDATA TIMEHIST MESHLSEC MESHPIPE
      {128, 5}, {129, 5}, {130, 3}, {146, 2},     // MESHBOX MESHIPRO MESHQUAD BAR
      {150, 4}, {167, 1}, {168, 6}, {169, 6},     // NODELOAD INI_VELO SUBSHELL ELEMTEMP
      {178, 30}, {180, 3}, {181, 2}, {183, 1},    // CURRENT HYDROPAR WAVCASE1 EQ_CORR
      {185, 1}, {186, 1}, {196, 2}, {197, 2},     // WAVE_KRF HYDRO_CD PILEGEO SOILCHAR
      {206, 6}, {213, 1}, {215, 3}, {217, 2},     // MAXWAVE FLOODED HPARATIO BUOYANCY
      {218, 1}, {221, 3}, {229, 3}, {230, 1},     // LIMITMOD MEMBER PRINTELM MAKEPASS
      {239, 1}, {247, 2}, {248, 1}, {265, 8},     // SHRIPROP QAF DLOA2NLO EXP_BOX
      {266, 6}, {268, 2}, {273, 4}, {285, 2},     // EXP_IPRO EXP_QUAD INITEMP LIN_RULE
      {286, 4}, {287, 1}, {292, 3}, {307, 14},    // MOVFIRE MOVIEPRI SHAPFACT USERTEMP
      {308, 1}, {309, 2}, {310, 2}, {311, 3},     // EXP_ELEM WINDFIEL WINDPAR API_SOIL
      {313, 1}, {317, 1}, {318, 1}, {328, 3},     // HYDRO_CM JNT_FORM SPRI_MOD DYNRES_N
      {329, 4}, {330, 1}, {342, 1}, {349, 1},     // DYNRES_E DYNRES_G ARBSWITC INVISIBL
      {351, 1}, {353, 2}, {354, 3}, {355, 1},     // TIMEUNIT WAVE_INT DISCSOIL CONV_DEP
      {361, 1}, {362, 1}, {363, 2}, {364, 1},     // SI WET_ELEM MERGELEM UNPROTEC
      {365, 5}, {366, 4}, {368, 1}, {371, 2},     // SHELLOAD SI_STIFF SPRIDAMP LIN_ELEM
      {374, 2}, {376, 1}, {378, 2}, {380, 2},     // GIRDER STRUCTEL BUOYGEO GROUPDEF
      {383, 2}, {385, 2}, {387, 1}, {388, 1},     // BUOYHIST VTFPRESS CODCHECK CAFLXELM
      {390, 3}, {391, 2}, {392, 1}, {393, 4},     // PIPEPRES BEAMTYPE CURFIELD NET_DRAG
      {395, 4}, {396, 4}, {397, 1}, {400, 1},     // HYDMASS PRINTMAS MKGROUP CHG2GENB
      {402, 1}, {403, 2}, {405, 1}, {408, 2},     // DRY_ELEM SPUDMAT EXP_GRUP LSMAT
      {409, 2}, {411, 3}, {413, 2}, {414, 6},     // LSGEO INTERFAC FATIGUE KMB_LOAD
      {416, 2}, {417, 2}, {418, 1}, {420, 2},     // CHG_MAT CHG_GEO SOILUNLO HYDROCOE
      {421, 1}, {422, 6}, {424, 1}, {426, 2},     // CHG_IDS SHELPRES PRESSDAT RADGROUP
      {427, 1}, {429, 1}, {437, 1}, {438, 3},     // NOEXPOSU TDSETNAM SPRIFORC MATERIAL
      {439, 4}, {440, 1}, {442, 8}, {449, 2},     // CURRBLOC MAP_MASS CHG_BOUN GROUTED
      {451, 1}, {453, 1}, {454, 3}, {458, 3},     // VORPADAT BIMPDATA BUOYFORM JNTOPTIO
      {463, 2}, {464, 2}, {468, 2}, {469, 2},     // WINGPROF BLADPROP W_COEFFS ELMCOEFF
      {471, 2}, {472, 1}, {473, 1}, {474, 1},     // CAP_RED WINDHIST DELUGPAR TOWERPAR
      {475, 1}, {476, 3}, {477, 2}, {478, 1},     // GWF ELMTRANS PITCHELM LOCNMASS
      {479, 4}, {480, 1}, {481, 2}, {482, 1},     // DAMPDEP PILGROUP ELEMDAMP NONHYDRO
      {483, 1}, {484, 1}, {485, 4}, {486, 5},     // NONAERO CONTROL INTFLUID ICELOAD
      {487, 6}, {488, 5}, {489, 2}, {490, 4},     // MAXICE SPOOLWAV PARTELEM PIPEDATA
      {492, 3}, {493, 6}, {495, 2}, {496, 3},     // SWITCHES MAXWIND COOLMEDI MAKELOAD
      {500, 3}, {501, 2}, {502, 5}, {503, 3},     // F2S DAMPDATA WEIGHT MAGNET
      {504, 3}, {505, 4}, {506, 1}, {510, 3},     // ACCFIELD OCCURREN SPRISCAL PILEOPT
      {511, 5}, {512, 1}, {513, 2}, {515, 1},     // USERFLUX DYNRES_X X_ELMASS EXPOSURE
      {516, 3}, {517, 5}, {520, 2}, {521, 1},     // ILLEGAL STRAINMO GEOMETRY REMOVE
      {523, 3}, {524, 4}, {526, 4}, {527, 3},     // ECC2ELM HING2ELM LOAFIELD PRESSHIS
      {528, 7}, {529, 1}, {533, 1}, {534, 1},     // DAMAGE USERSPIL PUSHDOWN FINDNEAR
      {535, 3}, {536, 1}, {537, 2}, {539, 2},     // DELUGEXP PILEMAT PFPSCALE SPRITYPE
      {540, 3}, {542, 3}, {543, 4}, {544, 2},     // WKINCORR SURFIMP ELMPAR DRAGLOAD
      {545, 8}, {546, 2}, {547, 4}, {548, 4},     // PIPEFLOW ACTIVSUR EXPLOCAL PFPLOCAL
      {549, 10}, {550, 3}, {551, 2}, {552, 2},    // MKSKID CHGMODEL PFP_HIST TERMINAT
      {553, 4}, {556, 1}, {557, 4}, {558, 1},     // NODESET MOVELOAD MKMISC LOAD
      {559, 2}, {560, 1}, {561, 1}, {563, 2},     // MOORING CHG_ELEM MKINPILE CONNECT
      {564, 10},                                  // HYDROXTR
  };
  return table;
}

constexpr int kGimper = 11;     // covers positions 1..2, no words known yet
constexpr int kTimeHist = 120;  // covers positions 1..3, words at position 2
constexpr int kGeometry = 520;  // covers positions 1..2, words at position 2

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

TEST(ParameterWordStore, CoversExactlyThePositionsOfTheVocabulary) {
  const std::int32_t* store = parameter_word_store();
  const auto mpmp = v1(store + DMSIFN(store, "MPMP", 3) - 1);
  const auto mpmc2n = v1(store + DMSIFN(store, "MPMC2N", 3) - 1);

  std::vector<int> covered(kLengthMPMP, 0);
  for (const Coverage& c : coverage()) covered[c.slot] = c.positions;
  EXPECT_EQ(coverage().size(), 197u);

  // Words known so far per (slot, position); every one sits at a covered
  // position.
  std::map<std::pair<int, int>, int> words;
  for (const ParameterWord& pw : kParameterWords) {
    EXPECT_GE(pw.position, 1) << pw.word;
    EXPECT_LE(pw.position, covered[pw.slot]) << pw.word << " at slot " << pw.slot;
    ++words[{pw.slot, pw.position}];
  }

  EXPECT_EQ(mpmp(1), 1);
  int positions = 0;
  for (int slot = 1; slot < kLengthMPMP; ++slot) {
    ASSERT_EQ(mpmp(slot + 1) - mpmp(slot), covered[slot]) << "slot " << slot;
    for (int pos = 1; pos <= covered[slot]; ++pos) {
      const int p = mpmp(slot) + pos - 1;
      const auto it = words.find({slot, pos});
      EXPECT_EQ(mpmc2n(p + 1) - mpmc2n(p), 3 * (it == words.end() ? 0 : it->second))
          << "slot " << slot << " position " << pos;
    }
    positions += covered[slot];
  }
  EXPECT_EQ(positions, 573);
  EXPECT_EQ(mpmp(kLengthMPMP), 574);
  // Lists follow each other without gaps from the start of MC2N; the entries
  // after the last covered position stay empty lists.
  EXPECT_EQ(mpmc2n(1), 1);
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
  // The room behind the words is free.
  for (int w = 3 * t; w < kLengthMC2N; ++w) ASSERT_EQ(mc2n[w], 0) << "word " << w + 1;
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

TEST_F(ParameterWords, WrittenRecordsReadBackAsTheNumbersTheyWereWrittenFor) {
  // The texts that the model and load writers, the model changes and the
  // history dump put into records, as they write them.
  struct Case {
    int slot;
    int position;
    std::string_view word;
    std::int32_t number;
  };
  const Case cases[] = {
      {438, 2, "Elastic", 10},       // MATERIAL kind
      {438, 2, "Equipment", 24},     // cut after 8 characters
      {438, 3, "Tens", 1},           // friction type
      {365, 5, "Elem", 1},           // SHELLOAD list type
      {422, 2, "Cons", 2},           // SHELPRES pressure type
      {422, 4, "Elem", 1},           // SHELPRES list type
      {520, 2, "TankHoriz", 19},     // GEOMETRY kind
      {378, 2, "Pontoon", 4},        // BUOYGEO kind
      {463, 2, "Shaped", 2},         // WINGPROF kind
      {553, 1, "Define", 1},         // NODESET format
      {553, 3, "Node", 7},           // NODESET list type
      {476, 1, "Tolerance", 2},      // ELMTRANS kind
      {476, 3, "ZeroSpri", 5},       // ELMTRANS format
      {391, 1, "Riser", 1},          // BEAMTYPE model
      {391, 2, "Mat", 2},            // BEAMTYPE format, abbreviated
      {391, 2, "Material", 2},       // and in full
      {42, 1, "Element", 1},         // NONSTRU list type
      {482, 1, "Geo", 3},            // NONHYDRO list type
      {492, 1, "NodeData", 31},      // SWITCHES group
      {492, 2, "DoublyDef", 1},      // SWITCHES switch
      {492, 3, "ON", 1},             // SWITCHES value
      {492, 2, "OverTurnCoo", 92},   // switch 91.92
      {120, 2, "ConstInc", 6},       // TIMEHIST dump
      {120, 2, "CONSTINC  ", 6},     // trailing blanks do not count
      {539, 1, "LumpSoil", 8},       // SPRITYPE model
  };
  for (const Case& c : cases) {
    int ierr = 0;
    EXPECT_EQ(CPar2N(c.slot, c.word, c.position, ierr), c.number) << c.word;
    EXPECT_EQ(ierr, 0) << c.word;
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(ParameterWords, AWordMayBeCutShortWhileItStaysUnique) {
  const std::pair<std::string_view, std::int32_t> cases[] = {
      {"TankH", 19}, {"tankv", 20}, {"Vess", 16}, {"v", 16}};
  for (const auto& [word, number] : cases) {
    int ierr = 0;
    EXPECT_EQ(CPar2N(kGeometry, word, 2, ierr), number) << word;
    EXPECT_EQ(ierr, 0) << word;
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(ParameterWords, AnAmbiguousBeginningIsRefusedWithTheCandidates) {
  int ierr = 0;
  EXPECT_EQ(CPar2N(kGeometry, "tank", 2, ierr), 0);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(),
            "\n"
            "   Ambiguous Parameter : TANK . Add more characters.\n"
            "   Select among the following parameters:\n"
            "                    TANKHORI\n"
            "                    TANKVERT\n" +
                kErrorLine);
}

TEST_F(ParameterWords, AnUnknownWordIsRefusedWithTheAvailableWords) {
  int ierr = 0;
  EXPECT_EQ(CPar2N(kGeometry, "barge", 2, ierr), 0);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(),
            " Parameter not found : BARGE\n"
            " Available parameters for item number   2 :\n"
            "   VESSEL, with corresponding value:  16\n"
            "   TANKHORI, with corresponding value:  19\n"
            "   TANKVERT, with corresponding value:  20\n" +
                kErrorLine);
}

TEST_F(ParameterWords, AWordAtAPositionWithNoWordsYetIsNotFound) {
  // Covered positions whose words are not known yet: an empty list, so the
  // report shows no available words.
  struct Case {
    int slot;
    int position;
    std::string_view word;
    std::string shown;
  };
  const Case cases[] = {
      {kGimper, 2, "sine", "SINE"},         // imperfection type
      {kTimeHist, 3, "PLUS", "PLUS"},       // history combination
      {422, 6, "Elem", "ELEM"},             // SHELPRES list type behind a water level
  };
  for (const Case& c : cases) {
    int ierr = 0;
    EXPECT_EQ(CPar2N(c.slot, c.word, c.position, ierr), 0) << c.word;
    EXPECT_EQ(ierr, -1) << c.word;
    EXPECT_EQ(printed(), " Parameter not found : " + c.shown +
                             "\n Available parameters for item number " +
                             std::string(c.position < 10 ? "  " : " ") + std::to_string(c.position) +
                             " :\n" + kErrorLine)
        << c.word;
  }
}

TEST_F(ParameterWords, PositionsWithoutAListAcceptNoWords) {
  struct Case {
    int slot;
    int position;
    std::string output;
  };
  const std::string not_found = " Parameter not found : CONSTINC\n";
  const Case cases[] = {
      // TIMEHIST covers positions 1..3; position 1 has no list.
      {kTimeHist, 1, not_found + " Available parameters for item number   1 :\n"},
      // beyond the positions covered
      {kTimeHist, 4, not_found + " Available parameters for item number   4 :\n"},
      {kTimeHist, 0, not_found + " Available parameters for item number   0 :\n"},
      // identifiers that cover no position: NODE, and slots outside the vocabulary
      {131, 1, ""},
      {570, 1, ""},
      {0, 1, ""},
      {571, 1, ""},
  };
  for (const Case& c : cases) {
    int ierr = 2;
    EXPECT_EQ(CPar2N(c.slot, "CONSTINC", c.position, ierr), 0);
    EXPECT_EQ(ierr, 1);
    EXPECT_EQ(printed(), c.output + kErrorLine) << c.slot << " " << c.position;
  }
}

TEST_F(ParameterWords, AWordThatCannotBeAParameterNameIsRefused) {
  for (std::string_view word : {"", "        ", "A B", "CON\tST"}) {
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

TEST_F(ParameterWords, C2nlstPrintsNumbersTooWideForTheirFieldAsAsterisks) {
  const auto list = triples({{"NEAR", -99}, {"WIDE", 2001}, {"NEGATIVE", -101}});
  C2NLST(list.data(), 3, kUnitTerminalOut);
  EXPECT_EQ(printed(),
            "   NEAR, with corresponding value: -99\n"
            "   WIDE, with corresponding value: ***\n"
            "   NEGATIVE, with corresponding value: ***\n");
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
