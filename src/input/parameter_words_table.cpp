// The parameter words as constant data. The lists hold the words the program
// accepts so far; each keyword's processor adds the words of its own records
// when it is built. kCoveredPositions gives, for every identifier whose
// records accept words, the number of parameter positions it covers; a
// covered position without words here has an empty list, so a text there is
// reported as a parameter that cannot be found. kParameterWords holds the
// words in slot order, then position order; within a list the order is the
// search and print order. No word of a list is the beginning of another word
// of the same list, so every word can be given in full, and no word is IGNORE,
// whose packed form marks the end of a list.
#include <array>

#include "input/parameter_words.h"

namespace zanto {

const std::array<CoveredPositions, kWordIdentifiers> kCoveredPositions = {{
    {11, 2}, {19, 7}, {34, 6}, {42, 1},
    {60, 1}, {71, 2}, {72, 2}, {76, 3},
    {79, 1}, {85, 2}, {101, 10}, {110, 1},
    {114, 21}, {120, 3}, {125, 4}, {127, 3},
    {128, 5}, {129, 5}, {130, 3}, {146, 2},
    {150, 4}, {167, 1}, {168, 6}, {169, 6},
    {178, 30}, {180, 3}, {181, 2}, {183, 1},
    {185, 1}, {186, 1}, {196, 2}, {197, 2},
    {206, 6}, {213, 1}, {215, 3}, {217, 2},
    {218, 1}, {221, 3}, {229, 3}, {230, 1},
    {239, 1}, {247, 2}, {248, 1}, {265, 8},
    {266, 6}, {268, 2}, {273, 4}, {285, 2},
    {286, 4}, {287, 1}, {292, 3}, {307, 14},
    {308, 1}, {309, 2}, {310, 2}, {311, 3},
    {313, 1}, {317, 1}, {318, 1}, {328, 3},
    {329, 4}, {330, 1}, {342, 1}, {349, 1},
    {351, 1}, {353, 2}, {354, 3}, {355, 1},
    {361, 1}, {362, 1}, {363, 2}, {364, 1},
    {365, 5}, {366, 4}, {368, 1}, {371, 2},
    {374, 2}, {376, 1}, {378, 2}, {380, 2},
    {383, 2}, {385, 2}, {387, 1}, {388, 1},
    {390, 3}, {391, 2}, {392, 1}, {393, 4},
    {395, 4}, {396, 4}, {397, 1}, {400, 1},
    {402, 1}, {403, 2}, {405, 1}, {408, 2},
    {409, 2}, {411, 3}, {413, 2}, {414, 6},
    {416, 2}, {417, 2}, {418, 1}, {420, 2},
    {421, 1}, {422, 6}, {424, 1}, {426, 2},
    {427, 1}, {429, 1}, {437, 1}, {438, 3},
    {439, 4}, {440, 1}, {442, 8}, {449, 2},
    {451, 1}, {453, 1}, {454, 3}, {458, 3},
    {463, 2}, {464, 2}, {468, 2}, {469, 2},
    {471, 2}, {472, 1}, {473, 1}, {474, 1},
    {475, 1}, {476, 3}, {477, 2}, {478, 1},
    {479, 4}, {480, 1}, {481, 2}, {482, 1},
    {483, 1}, {484, 1}, {485, 4}, {486, 5},
    {487, 6}, {488, 5}, {489, 2}, {490, 4},
    {492, 3}, {493, 6}, {495, 2}, {496, 3},
    {500, 3}, {501, 2}, {502, 5}, {503, 3},
    {504, 3}, {505, 4}, {506, 1}, {510, 3},
    {511, 5}, {512, 1}, {513, 2}, {515, 1},
    {516, 3}, {517, 5}, {520, 2}, {521, 1},
    {523, 3}, {524, 4}, {526, 4}, {527, 3},
    {528, 7}, {529, 1}, {533, 1}, {534, 1},
    {535, 3}, {536, 1}, {537, 2}, {539, 2},
    {540, 3}, {542, 3}, {543, 4}, {544, 2},
    {545, 8}, {546, 2}, {547, 4}, {548, 4},
    {549, 10}, {550, 3}, {551, 2}, {552, 2},
    {553, 4}, {556, 1}, {557, 4}, {558, 1},
    {559, 2}, {560, 1}, {561, 1}, {563, 2},
    {564, 10},
}};

const std::array<ParameterWord, kParameterWordCount> kParameterWords = {{
    // CHJOINT (slot 34)
    {34, 5, "API", -1}, {34, 5, "DOE", -2}, {34, 5, "USR", -3}, {34, 5, "MSL", -4},
    {34, 5, "ULM", -5}, {34, 5, "NOR", -6}, {34, 5, "WSD", -7}, {34, 5, "ISO", -8},
    {34, 5, "NR3", -9}, {34, 5, "IS2", -10}, {34, 5, "NR4", -11}, {34, 5, "USP", -101},
    {34, 6, "MEAN", -1}, {34, 6, "CHAR", -2}, {34, 6, "FCRA", -3},
    // NONSTRU (slot 42)
    {42, 1, "ELEMENT", 1},
    // WAVEDATA (slot 114)
    {114, 2, "AIRY_X", 1}, {114, 2, "STOKE5", 2}, {114, 2, "USER", 3}, {114, 2, "STREAM", 4},
    {114, 2, "SPECT", 8}, {114, 2, "INSVOLUM", 2001},
    {114, 11, "PM", 1}, {114, 11, "JONSWAP", 2}, {114, 11, "DNMI", 3},
    {114, 13, "PM", 1}, {114, 13, "JONSWAP", 2}, {114, 13, "DNMI", 3},
    {114, 15, "PM", 1}, {114, 15, "JONSWAP", 2}, {114, 15, "DNMI", 3},
    {114, 17, "PM", 1}, {114, 17, "JONSWAP", 2}, {114, 17, "DNMI", 3},
    {114, 19, "PM", 1}, {114, 19, "JONSWAP", 2}, {114, 19, "DNMI", 3},
    {114, 21, "PM", 1}, {114, 21, "JONSWAP", 2}, {114, 21, "DNMI", 3},
    // TIMEHIST (slot 120)
    {120, 2, "CONSTINC", 6},
    // WINDFIEL (slot 309)
    {309, 2, "CONSTANT", -1}, {309, 2, "Z_PROFIL", -2}, {309, 2, "GWF_3", -3}, {309, 2, "NWP", -21},
    {309, 2, "RWP", -23}, {309, 2, "EWP", -11},
    // API_SOIL (slot 311)
    {311, 2, "SOFTCLAY", 1}, {311, 2, "STIFCLAY", 2}, {311, 2, "SAND", 3}, {311, 2, "SILT", 4},
    {311, 3, "STATIC", 1}, {311, 3, "CYCLIC", 2},
    // DYNRES_N (slot 328)
    {328, 1, "DISPLACE", 1}, {328, 1, "VELOCITY", 2}, {328, 1, "ACCELERA", 3}, {328, 1, "FORCE", 5},
    {328, 1, "LOCALDIS", -1}, {328, 1, "LOCALVEL", -2}, {328, 1, "LOCALACC", -3},
    // DYNRES_E (slot 329)
    {329, 1, "DISPLACE", 1}, {329, 1, "FORCE", 2}, {329, 1, "MULTFORC", 12},
    // DISCSOIL (slot 354)
    {354, 2, "CLAY", 1}, {354, 2, "SAND", 2},
    {354, 3, "STATIC", 1}, {354, 3, "CYCLIC", 2},
    // SHELLOAD (slot 365)
    {365, 5, "ELEM", 1},
    // BUOYGEO (slot 378)
    {378, 2, "SPHERE", 1}, {378, 2, "PONTOON", 4},
    // GROUPDEF (slot 380)
    {380, 2, "ELEM", 1},
    // BEAMTYPE (slot 391)
    {391, 1, "RISER", 1},
    {391, 2, "MATERIAL", 2},
    // SHELPRES (slot 422)
    {422, 2, "CONS", 2},
    {422, 4, "ELEM", 1},
    // MATERIAL (slot 438)
    {438, 2, "ELASTIC", 10}, {438, 2, "COMPS", 12}, {438, 2, "BEARING", 18},
    {438, 2, "LOADELEM", 21}, {438, 2, "EQUIPMEN", 24}, {438, 2, "FRIC", 15}, {438, 2, "RAO", 20},
    {438, 2, "PLSPRI", 26}, {438, 2, "STRSTRAI", 19}, {438, 2, "CURVPAIR", 23},
    {438, 2, "PLASTFOR", 27},
    {438, 3, "LIN", 1}, {438, 3, "TENS", 1}, {438, 3, "COMP", 2}, {438, 3, "SYMM", 3},
    // JNTOPTIO (slot 458)
    {458, 1, "CANLEN", 201}, {458, 1, "CANDIAM", 202}, {458, 1, "CANTHICK", 203},
    {458, 1, "THICKNOM", 204}, {458, 1, "STUBDIAM", 205}, {458, 1, "STUBTHIC", 206},
    {458, 1, "DUCTAXT", 211}, {458, 1, "DUCTAXC", 212}, {458, 1, "DUCTIPB", 213},
    {458, 1, "DUCTOPB", 214}, {458, 1, "STFSCAXC", 215}, {458, 1, "STFSCAXT", 216},
    {458, 1, "STFSCIPB", 217}, {458, 1, "STFSCOPB", 218},
    // WINGPROF (slot 463)
    {463, 2, "STRAIGHT", 1}, {463, 2, "SHAPED", 2},
    // W_COEFFS (slot 468)
    {468, 2, "DRAG", 1}, {468, 2, "LIFT", 2}, {468, 2, "MASS", 3}, {468, 2, "MOMENT", 4},
    {468, 2, "TANGENT", 5}, {468, 2, "COMBINE", 6}, {468, 2, "CLCDPACK", 7},
    {468, 2, "CLCDCMPA", 8},
    // TOWERPAR (slot 474)
    {474, 1, "COORDS", 1}, {474, 1, "TOWERELM", 2}, {474, 1, "CD", 3}, {474, 1, "DIAMETER", 4},
    {474, 1, "CONEANGL", 5}, {474, 1, "ROTORNOR", 6}, {474, 1, "HUB_NODE", 7},
    {474, 1, "INDWINE1", 8}, {474, 1, "INDWINE2", 9}, {474, 1, "INDWINE3", 10},
    {474, 1, "INDWINSW", 11}, {474, 1, "SYRUPALF", 12}, {474, 1, "SYRUPLIF", 13},
    {474, 1, "SYRUPDRA", 14}, {474, 1, "IDYNSTAL", 15}, {474, 1, "TOWERNOD", 16},
    {474, 1, "SYRUPGWF", 17}, {474, 1, "ISTRUVEL", 18}, {474, 1, "IROTERR", 19},
    {474, 1, "IWINGROT", 20}, {474, 1, "SYRUPCD", 21},
    // ELMTRANS (slot 476)
    {476, 1, "LOCNODE", 0}, {476, 1, "GLOBNODE", 1}, {476, 1, "TOLERANC", 2},
    {476, 1, "MAINBEAM", 3},
    {476, 3, "ELEM", 1}, {476, 3, "ZEROSPRI", 5},
    // NONHYDRO (slot 482)
    {482, 1, "GEO", 3},
    // SPOOLWAV (slot 488)
    {488, 5, "BASESHEA", 1}, {488, 5, "OVERTURN", 2}, {488, 5, "ELEVATIO", 3},
    {488, 5, "CYCLE_HE", 4},
    // PARTELEM (slot 489)
    {489, 2, "ELEM", 1},
    // SWITCHES (slot 492)
    {492, 1, "NODEDATA", 31}, {492, 1, "RESULTS", 91},
    {492, 2, "DOUBLYDE", 1}, {492, 2, "OVERTURN", 92},
    {492, 3, "ON", 1},
    // OCCURREN (slot 505)
    {505, 2, "TURBINE", 2},
    {505, 3, "POWER", 14}, {505, 3, "BRAKE", 16}, {505, 3, "STUCK", 17}, {505, 3, "SHUTDOWN", 18},
    {505, 3, "AFTER", 19}, {505, 3, "RUNAWAY", 20}, {505, 3, "STARTUP", 21},
    {505, 4, "TIME", 1}, {505, 4, "DTIME", 2}, {505, 4, "MINIMUM", 3}, {505, 4, "MAXIMUM", 4},
    {505, 4, "ON", 5}, {505, 4, "OFF", 6}, {505, 4, "BLADE", 7}, {505, 4, "ANGLE", 8},
    {505, 4, "SPEED", 9}, {505, 4, "AZIMUTH", 11},
    // X_ELMASS (slot 513)
    {513, 2, "ELEM", 1},
    // GEOMETRY (slot 520)
    {520, 2, "VESSEL", 16}, {520, 2, "TANKHORI", 19}, {520, 2, "TANKVERT", 20},
    // SPRITYPE (slot 539)
    {539, 1, "LUMPSOIL", 8},
    // NODESET (slot 553)
    {553, 1, "DEFINE", 1},
    {553, 3, "NODE", 7},
}};

}  // namespace zanto
