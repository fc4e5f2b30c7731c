// The parameter words as constant data: for every identifier that accepts
// words, the number of parameter positions it covers and, for each position
// that accepts words, its ordered list of words with the number each stands
// for. Lists are in slot order, then position order; within a list the order
// is the search and print order. No word of a list is the beginning of
// another word of the same list, so every word can be given in full, and no
// word is IGNORE, whose packed form marks the end of a list.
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
    // GIMPER (slot 11)
    {11, 2, "SINE0", 0}, {11, 2, "SINE1", 1}, {11, 2, "SINE2", 2}, {11, 2, "ARC10", 10},
    {11, 2, "ARC11", 11},
    // MISOIEP (slot 19)
    {19, 7, "TYPE1", -1}, {19, 7, "TYPE2", -2}, {19, 7, "TYPE3", -3}, {19, 7, "TYPE4", -4},
    {19, 7, "STANDARD", -1}, {19, 7, "STRAIN", -3}, {19, 7, "CURVE", -4},
    // CHJOINT (slot 34)
    {34, 4, "NONE", 0},
    {34, 5, "API", -1}, {34, 5, "DOE", -2}, {34, 5, "USERJNT", -3}, {34, 5, "MSL", -4},
    {34, 5, "ULMOX", -5}, {34, 5, "NORSOK2", -6}, {34, 5, "WSD", -7}, {34, 5, "ISO2007", -8},
    {34, 5, "NORSOK3", -9}, {34, 5, "ISO2020", -10}, {34, 5, "NORSOK4", -11},
    {34, 5, "USRSPRNG", -101}, {34, 5, "NR3", -9}, {34, 5, "IS2", -10}, {34, 5, "NR4", -11},
    {34, 5, "USP", -101},
    {34, 6, "MEAN", -1}, {34, 6, "CHARACT", -2}, {34, 6, "FIRSTCRK", -3}, {34, 6, "CUSTOM", 1},
    // NONSTRU (slot 42)
    {42, 1, "NONE", 0}, {42, 1, "ELEMENT", 1}, {42, 1, "MATERIAL", 2}, {42, 1, "GEOMETRY", 3},
    {42, 1, "VISUAL", 4}, {42, 1, "GROUP", 5}, {42, 1, "SKIPLOAD", 10},
    // REFINE (slot 60)
    {60, 1, "SKIP", -987},
    // USERFRAC (slot 71)
    {71, 1, "ELEMENT", -1}, {71, 1, "MATERIAL", -2}, {71, 1, "GEOMETRY", -3},
    {71, 2, "FIRST", 0}, {71, 2, "TIME", 1}, {71, 2, "LOADLEV", 2}, {71, 2, "PLASTIC", 3},
    {71, 2, "STRAIN1", 4}, {71, 2, "STEP", 5}, {71, 2, "FORCE", 6}, {71, 2, "STRESS", 7},
    {71, 2, "STRAIN4", 8}, {71, 2, "STRAIN2", 9}, {71, 2, "STRAIN3", 10},
    // EIGENVAL (slot 72)
    {72, 1, "TIME", -1}, {72, 1, "NUMBER", -2}, {72, 1, "METHOD", -3}, {72, 1, "RTOL1", -4},
    {72, 1, "RTOL2", -5}, {72, 1, "SHIFT", -7}, {72, 1, "MOP1", -8}, {72, 1, "MOP2", -9},
    {72, 1, "MOP3", -10}, {72, 1, "MOP5SUB", -12}, {72, 1, "MOP6SUB", -13}, {72, 1, "MAXITER", -14},
    {72, 1, "NLANCZOS", -15}, {72, 1, "MOP4LANC", -16}, {72, 1, "MOP5LANC", -17},
    {72, 1, "MOP6LANC", -18}, {72, 1, "SCALE", -20},
    {72, 2, "SUBSPACE", 1}, {72, 2, "LANCZOS", 2},
    // ACTIVELM (slot 76)
    {76, 1, "LOADCASE", 1}, {76, 1, "TIME", 2},
    {76, 3, "ELEMENT", -99901}, {76, 3, "MATERIAL", -99902}, {76, 3, "GEOMETRY", -99903},
    {76, 3, "GROUP", -99905},
    // EXTPRES (slot 79)
    {79, 1, "ALL", -987},
    // CINIDEF (slot 85)
    {85, 1, "C10", 10}, {85, 1, "C15", 15}, {85, 1, "C16", 16}, {85, 1, "C20", 20},
    {85, 1, "C30", 30}, {85, 1, "C40", 40}, {85, 1, "C41", 41}, {85, 1, "C42", 42},
    {85, 1, "C43", 43}, {85, 1, "C44", 44}, {85, 1, "C45", 45}, {85, 1, "C46", 46},
    {85, 1, "C50", 50}, {85, 1, "C51", 51}, {85, 1, "C52", 52}, {85, 1, "C53", 53},
    {85, 1, "C54", 54}, {85, 1, "C55", 55}, {85, 1, "C60", 60}, {85, 1, "C61", 61},
    {85, 1, "C62", 62}, {85, 1, "C63", 63}, {85, 1, "C70", 70},
    {85, 2, "PATTERN0", 0}, {85, 2, "PATTERN1", 1}, {85, 2, "PATTERN2", 2},
    // DYNIMPCT (slot 101)
    {101, 9, "DEFAULT", 0}, {101, 9, "NOSPRING", -1},
    {101, 10, "DEFAULT", 9999}, {101, 10, "NONE", 0},
    // STEELTDE (slot 110)
    {110, 1, "DEFAULT", 0}, {110, 1, "SET1", 1},
    // WAVEDATA (slot 114)
    {114, 2, "AIRY", 1}, {114, 2, "STOKES5", 2}, {114, 2, "USER", 3}, {114, 2, "STREAM", 4},
    {114, 2, "VUXEL", 5}, {114, 2, "PRESSURE", 6}, {114, 2, "IRREGULA", 7}, {114, 2, "SPECTRAL", 8},
    {114, 2, "GRIDWAVE", 9}, {114, 2, "VTKGRID", 11}, {114, 2, "GWFBIN", 12},
    {114, 2, "INSVOLUM", 2001},
    {114, 3, "AUTO", 0},
    {114, 11, "PM", 1}, {114, 11, "JONSWAP", 2}, {114, 11, "DIRECTNL", 3}, {114, 11, "TABLE", 4},
    {114, 11, "FILE", 5},
    {114, 13, "PM", 1}, {114, 13, "JONSWAP", 2}, {114, 13, "DIRECTNL", 3}, {114, 13, "TABLE", 4},
    {114, 13, "FILE", 5},
    {114, 15, "PM", 1}, {114, 15, "JONSWAP", 2}, {114, 15, "DIRECTNL", 3}, {114, 15, "TABLE", 4},
    {114, 15, "FILE", 5},
    {114, 17, "PM", 1}, {114, 17, "JONSWAP", 2}, {114, 17, "DIRECTNL", 3}, {114, 17, "TABLE", 4},
    {114, 17, "FILE", 5},
    {114, 19, "PM", 1}, {114, 19, "JONSWAP", 2}, {114, 19, "DIRECTNL", 3}, {114, 19, "TABLE", 4},
    {114, 19, "FILE", 5},
    {114, 21, "PM", 1}, {114, 21, "JONSWAP", 2}, {114, 21, "DIRECTNL", 3}, {114, 21, "TABLE", 4},
    {114, 21, "FILE", 5},
    // TIMEHIST (slot 120)
    {120, 2, "POINTS", 1}, {120, 2, "HARMONIC", 2}, {120, 2, "RISE", 3}, {120, 2, "SWITCH", 4},
    {120, 2, "RAMPHARM", 5}, {120, 2, "SAMPLES", 6}, {120, 2, "CHANGE", 7}, {120, 2, "HARMMEAN", 8},
    {120, 2, "COMBINE", 9}, {120, 2, "PERIODIC", 10}, {120, 2, "DUMP", 999},
    {120, 3, "PLUS", 1}, {120, 3, "MINUS", -1}, {120, 3, "TIMES", 2}, {120, 3, "DIVIDE", -2},
    // MESHLSEC (slot 125)
    {125, 4, "ELEMENT", -99901}, {125, 4, "MATERIAL", -99902}, {125, 4, "GEOMETRY", -99903},
    {125, 4, "ALL", -99904}, {125, 4, "GROUP", -99905},
    // MESHPIPE (slot 127)
    {127, 3, "ELEMENT", -99901}, {127, 3, "MATERIAL", -99902}, {127, 3, "GEOMETRY", -99903},
    {127, 3, "ALL", -99904}, {127, 3, "GROUP", -99905},
    // MESHBOX (slot 128)
    {128, 5, "ELEMENT", -99901}, {128, 5, "MATERIAL", -99902}, {128, 5, "GEOMETRY", -99903},
    {128, 5, "ALL", -99904}, {128, 5, "GROUP", -99905},
    // MESHIPRO (slot 129)
    {129, 5, "ELEMENT", -99901}, {129, 5, "MATERIAL", -99902}, {129, 5, "GEOMETRY", -99903},
    {129, 5, "ALL", -99904}, {129, 5, "GROUP", -99905},
    // MESHQUAD (slot 130)
    {130, 3, "ELEMENT", -99901}, {130, 3, "MATERIAL", -99902}, {130, 3, "GEOMETRY", -99903},
    {130, 3, "ALL", -99904}, {130, 3, "GROUP", -99905},
    // BAR (slot 146)
    {146, 2, "TUBE", 1}, {146, 2, "BOX", 2},
    // NODELOAD (slot 150)
    {150, 2, "NODESET", -4321},
    {150, 4, "DIVIDE", 1}, {150, 4, "FULL", 2},
    // INI_VELO (slot 167)
    {167, 1, "NODES", 1}, {167, 1, "MATERIAL", 2}, {167, 1, "ROTNODES", 11}, {167, 1, "ROTMAT", 12},
    // SUBSHELL (slot 168)
    {168, 2, "CONTROL", -999}, {168, 2, "COARSE", 1}, {168, 2, "MEDIUM", 2}, {168, 2, "FINE", 3},
    {168, 3, "LEVEL1", 1}, {168, 3, "LEVEL2", 2}, {168, 3, "LEVEL3", 3},
    {168, 4, "NO", 0}, {168, 4, "YES", 1},
    {168, 6, "NO", 0}, {168, 6, "YES", 1},
    // ELEMTEMP (slot 169)
    {169, 6, "MATERIAL", -1002}, {169, 6, "ALL", -1002},
    // CURRENT (slot 178)
    {178, 6, "END", 99999},
    {178, 8, "END", 99999},
    {178, 10, "END", 99999},
    {178, 12, "END", 99999},
    {178, 14, "END", 99999},
    {178, 16, "END", 99999},
    {178, 18, "END", 99999},
    {178, 20, "END", 99999},
    {178, 22, "END", 99999},
    {178, 24, "END", 99999},
    {178, 26, "END", 99999},
    {178, 28, "END", 99999},
    {178, 30, "END", 99999},
    // HYDROPAR (slot 180)
    {180, 1, "DIAMETER", -1}, {180, 1, "CD", -2}, {180, 1, "CM", -3}, {180, 1, "CL", -4},
    {180, 1, "BUOYDIAM", -5}, {180, 1, "INNERDIA", -6}, {180, 1, "INTPOINT", -7},
    {180, 1, "TIMEHIST", -8}, {180, 1, "GEOPAR3", -13}, {180, 1, "BLOCKAGE", -14},
    {180, 1, "BUOYFORM", -15}, {180, 1, "FLUIDDEN", -16}, {180, 1, "FILLTYPE", -17},
    {180, 1, "FILLVALU", -18}, {180, 1, "MGTHICK", -19}, {180, 1, "MGDENS", -20},
    {180, 1, "FLOODED", -23}, {180, 1, "COEFTAB", -24}, {180, 1, "FILLVAL3", -25},
    {180, 1, "KRFX", -26}, {180, 1, "HYDACCU", -27}, {180, 1, "HYDMASS", -30},
    {180, 1, "STRUACC", -31}, {180, 1, "GEOPAR4", -32}, {180, 1, "NONHYDRO", -34},
    {180, 1, "ELEVATIO", -35}, {180, 1, "SHELLPRS", -38}, {180, 1, "KRFY", -43},
    {180, 1, "KRFZ", -44}, {180, 1, "WATERDEN", -1001},
    {180, 2, "NO", 0}, {180, 2, "YES", 1},
    {180, 3, "ELEMENT", 1}, {180, 3, "MATERIAL", 2}, {180, 3, "GEOMETRY", 3}, {180, 3, "ALL", 4},
    {180, 3, "GROUP", 5},
    // WAVCASE1 (slot 181)
    {181, 2, "NO", 0}, {181, 2, "YES", 1},
    // EQ_CORR (slot 183)
    {183, 1, "OFF", 0}, {183, 1, "ON", 1}, {183, 1, "AUTO", -1},
    // WAVE_KRF (slot 185)
    {185, 1, "PROFILE", -1}, {185, 1, "XYZPROF", -2},
    // HYDRO_CD (slot 186)
    {186, 1, "KCTABLE", 10320}, {186, 1, "KCDIRECT", 10321},
    // PILEGEO (slot 196)
    {196, 1, "ASSIGN", -9876},
    {196, 2, "SINGLE", 1}, {196, 2, "PARALLEL", 2}, {196, 2, "MONOPILE", 3},
    // SOILCHAR (slot 197)
    {197, 2, "CURVES", 1}, {197, 2, "API", 2},
    // MAXWAVE (slot 206)
    {206, 1, "BASESHEA", 1}, {206, 1, "OVERTURN", 2}, {206, 1, "LOADCASE", -1},
    {206, 1, "EXTRALC", -2},
    {206, 4, "NO", 0}, {206, 4, "YES", 1},
    {206, 6, "FORM0", 0}, {206, 6, "FORM1", 1}, {206, 6, "FORM2", 2},
    // FLOODED (slot 213)
    {213, 1, "ELEMENT", -1}, {213, 1, "MATERIAL", -2}, {213, 1, "GEOMETRY", -3},
    {213, 1, "ALL", -4}, {213, 1, "GROUP", -5},
    // HPARATIO (slot 215)
    {215, 1, "AXIAL", 1}, {215, 1, "BENDING", 2}, {215, 1, "TORSION", 3},
    {215, 2, "NO", 0}, {215, 2, "YES", 1},
    {215, 3, "ELEMENT", 1}, {215, 3, "MATERIAL", 2}, {215, 3, "GEOMETRY", 3}, {215, 3, "ALL", 4},
    {215, 3, "GROUP", 5}, {215, 3, "NODEID", 7}, {215, 3, "NODESET", 47},
    // BUOYANCY (slot 217)
    {217, 1, "OFF", -999},
    {217, 2, "NO", 0}, {217, 2, "YES", 1},
    // LIMITMOD (slot 218)
    {218, 1, "MODE01", 1}, {218, 1, "MODE02", 2}, {218, 1, "MODE03", 3}, {218, 1, "MODE04", 4},
    {218, 1, "MODE05", 5}, {218, 1, "MODE06", 6}, {218, 1, "MODE07", 7}, {218, 1, "MODE08", 8},
    {218, 1, "MODE09", 9}, {218, 1, "MODE10", 10}, {218, 1, "MODE11", 11}, {218, 1, "MODE12", 12},
    {218, 1, "MODE13", 13}, {218, 1, "MODE14", 14}, {218, 1, "MODE15", 15}, {218, 1, "MODE16", 16},
    {218, 1, "MODE17", 17}, {218, 1, "MODE18", 18},
    // MEMBER (slot 221)
    {221, 1, "IMPERF", 1},
    {221, 2, "LTB", -2}, {221, 2, "NONE", 0},
    {221, 3, "ALL", 4}, {221, 3, "GROUP", 5},
    // PRINTELM (slot 229)
    {229, 1, "ELEMENT", 1}, {229, 1, "GROUP", 5},
    {229, 3, "ALL", 4},
    // MAKEPASS (slot 230)
    {230, 1, "BOX", 1}, {230, 1, "SLAB", 2}, {230, 1, "LIST", 3}, {230, 1, "KEEPBOX", -1},
    {230, 1, "KEEPSLAB", -2}, {230, 1, "KEEPLIST", -3},
    // SHRIPROP (slot 239)
    {239, 1, "TYPE1", 1}, {239, 1, "TYPE2", 2}, {239, 1, "TYPE3", 3}, {239, 1, "TYPE4", 4},
    {239, 1, "TYPE5", 5}, {239, 1, "TYPE6", 6},
    // QAF (slot 247)
    {247, 2, "NO", 0}, {247, 2, "YES", 1},
    // DLOA2NLO (slot 248)
    {248, 1, "ALL", 0}, {248, 1, "BEAMS", 0}, {248, 1, "SLEEPING", 1}, {248, 1, "ASLEEP", 1},
    // EXP_BOX (slot 265)
    {265, 1, "NONE", 0}, {265, 1, "FULL", 1}, {265, 1, "PARTIAL", 2}, {265, 1, "SHIELDED", 3},
    {265, 2, "NONE", 0}, {265, 2, "FULL", 1}, {265, 2, "PARTIAL", 2}, {265, 2, "SHIELDED", 3},
    {265, 3, "NONE", 0}, {265, 3, "FULL", 1}, {265, 3, "PARTIAL", 2}, {265, 3, "SHIELDED", 3},
    {265, 4, "NONE", 0}, {265, 4, "FULL", 1}, {265, 4, "PARTIAL", 2}, {265, 4, "SHIELDED", 3},
    {265, 5, "NONE", 0}, {265, 5, "FULL", 1}, {265, 5, "PARTIAL", 2}, {265, 5, "SHIELDED", 3},
    {265, 6, "NONE", 0}, {265, 6, "FULL", 1}, {265, 6, "PARTIAL", 2}, {265, 6, "SHIELDED", 3},
    {265, 7, "NONE", 0}, {265, 7, "FULL", 1}, {265, 7, "PARTIAL", 2}, {265, 7, "SHIELDED", 3},
    {265, 8, "NONE", 0}, {265, 8, "FULL", 1}, {265, 8, "PARTIAL", 2}, {265, 8, "SHIELDED", 3},
    // EXP_IPRO (slot 266)
    {266, 1, "NONE", 0}, {266, 1, "FULL", 1}, {266, 1, "PARTIAL", 2}, {266, 1, "SHIELDED", 3},
    {266, 2, "NONE", 0}, {266, 2, "FULL", 1}, {266, 2, "PARTIAL", 2}, {266, 2, "SHIELDED", 3},
    {266, 3, "NONE", 0}, {266, 3, "FULL", 1}, {266, 3, "PARTIAL", 2}, {266, 3, "SHIELDED", 3},
    {266, 4, "NONE", 0}, {266, 4, "FULL", 1}, {266, 4, "PARTIAL", 2}, {266, 4, "SHIELDED", 3},
    {266, 5, "NONE", 0}, {266, 5, "FULL", 1}, {266, 5, "PARTIAL", 2}, {266, 5, "SHIELDED", 3},
    {266, 6, "NONE", 0}, {266, 6, "FULL", 1}, {266, 6, "PARTIAL", 2}, {266, 6, "SHIELDED", 3},
    // EXP_QUAD (slot 268)
    {268, 1, "NONE", 0}, {268, 1, "FULL", 1}, {268, 1, "PARTIAL", 2}, {268, 1, "SHIELDED", 3},
    {268, 1, "BOTH", 4},
    {268, 2, "NONE", 0}, {268, 2, "FULL", 1}, {268, 2, "PARTIAL", 2}, {268, 2, "SHIELDED", 3},
    {268, 2, "BOTH", 4},
    // INITEMP (slot 273)
    {273, 4, "ELEMENT", 9900001}, {273, 4, "ALL", 9900010},
    // LIN_RULE (slot 285)
    {285, 1, "TYPE1", 1}, {285, 1, "TYPE2", 2}, {285, 1, "TYPE3", 3}, {285, 1, "TYPE4", 4},
    {285, 1, "TYPE5", 5},
    {285, 2, "TYPE1", 1}, {285, 2, "TYPE2", 2}, {285, 2, "TYPE3", 3}, {285, 2, "TYPE4", 4},
    {285, 2, "TYPE5", 5},
    // MOVFIRE (slot 286)
    {286, 4, "TYPE1", 1}, {286, 4, "TYPE2", 2}, {286, 4, "TYPE3", 3},
    // MOVIEPRI (slot 287)
    {287, 1, "OFF", 0}, {287, 1, "ON", 1},
    // SHAPFACT (slot 292)
    {292, 1, "TYPE1", 1}, {292, 1, "TYPE2", 2}, {292, 1, "TYPE3", 3}, {292, 1, "TYPE4", 4},
    {292, 1, "TYPE5", 5}, {292, 1, "TYPE6", 6}, {292, 1, "TYPE7", 7},
    {292, 2, "TYPE1", 1}, {292, 2, "TYPE2", 2}, {292, 2, "TYPE3", 3}, {292, 2, "TYPE4", 4},
    {292, 2, "TYPE5", 5}, {292, 2, "TYPE6", 6}, {292, 2, "TYPE7", 7}, {292, 2, "TYPE8", 8},
    {292, 2, "TYPE9", 9},
    {292, 3, "TYPE1", 1}, {292, 3, "TYPE2", 2}, {292, 3, "TYPE3", 3}, {292, 3, "TYPE4", 4},
    {292, 3, "TYPE5", 5},
    // USERTEMP (slot 307)
    {307, 4, "CURVE01", 1}, {307, 4, "CURVE02", 2}, {307, 4, "CURVE03", 3}, {307, 4, "CURVE04", 4},
    {307, 4, "CURVE05", 5}, {307, 4, "CURVE06", 6}, {307, 4, "CURVE07", 7}, {307, 4, "CURVE08", 8},
    {307, 4, "CURVE09", 9}, {307, 4, "CURVE10", 10}, {307, 4, "CURVE11", 11},
    {307, 4, "CURVE12", 12}, {307, 4, "CURVE13", 13}, {307, 4, "CURVE14", 14},
    {307, 4, "CURVE15", 15}, {307, 4, "CURVE16", 16}, {307, 4, "CURVE17", 17},
    {307, 10, "NO", 0}, {307, 10, "YES", 1},
    {307, 13, "TYPE1", 1}, {307, 13, "TYPE2", 2}, {307, 13, "TYPE3", 3},
    {307, 14, "NO", 0}, {307, 14, "YES", 1},
    // EXP_ELEM (slot 308)
    {308, 1, "NONE", 0}, {308, 1, "FULL", 1}, {308, 1, "PARTIAL", 2}, {308, 1, "SHIELDED", 3},
    {308, 1, "BOTH", 4},
    // WINDFIEL (slot 309)
    {309, 2, "CONSTANT", -1}, {309, 2, "POWERLAW", -2}, {309, 2, "GRIDFILE", -3},
    {309, 2, "FILE", -3}, {309, 2, "POWER21", -21}, {309, 2, "POWER22", -22},
    {309, 2, "POWER23", -23}, {309, 2, "EOG", -31}, {309, 2, "GUST", -31}, {309, 2, "EDC", -32},
    {309, 2, "DIRCHANG", -32}, {309, 2, "ECD", -33}, {309, 2, "COHERENT", -33},
    {309, 2, "EWS", -34}, {309, 2, "SHEAR", -34}, {309, 2, "ROTATING", -35},
    {309, 2, "LOGPROF", -36}, {309, 2, "OFFSHORE", -36},
    // WINDPAR (slot 310)
    {310, 2, "POINTS", 0}, {310, 2, "NONE", 11},
    // API_SOIL (slot 311)
    {311, 2, "SOFTCLAY", 1}, {311, 2, "STIFFCLA", 2}, {311, 2, "SAND", 3}, {311, 2, "CLAY", 1},
    {311, 3, "STATIC", 1}, {311, 3, "CYCLIC", 2},
    // HYDRO_CM (slot 313)
    {313, 1, "KCTABLE", 10320}, {313, 1, "KCDIRECT", 10321},
    // JNT_FORM (slot 317)
    {317, 1, "NONE", 0}, {317, 1, "ELASTIC", 1}, {317, 1, "PLASTIC", 2}, {317, 1, "CAPACITY", 3},
    {317, 1, "CODE", 3},
    // SPRI_MOD (slot 318)
    {318, 1, "OFF", 0}, {318, 1, "ON", 1}, {318, 1, "LEGACY", -1},
    // DYNRES_N (slot 328)
    {328, 1, "DISP", 1}, {328, 1, "VELO", 2}, {328, 1, "ACC", 3}, {328, 1, "RELDISP", 4},
    {328, 1, "FORCE", 5}, {328, 1, "DISTANCE", 6}, {328, 1, "LOCDISP", -1}, {328, 1, "LOCVELO", -2},
    {328, 1, "LOCACC", -3},
    {328, 3, "DX", 1}, {328, 3, "DY", 2}, {328, 3, "DZ", 3}, {328, 3, "RX", 4}, {328, 3, "RY", 5},
    {328, 3, "RZ", 6},
    // DYNRES_E (slot 329)
    {329, 1, "FORCE", 1}, {329, 1, "SHELLFOR", 2}, {329, 1, "MULTIPLE", 12},
    {329, 4, "FX", 1}, {329, 4, "FY", 2}, {329, 4, "FZ", 3}, {329, 4, "MX", 4}, {329, 4, "MY", 5},
    {329, 4, "MZ", 6},
    // DYNRES_G (slot 330)
    {330, 1, "GLOBAL01", 1}, {330, 1, "GLOBAL02", 2}, {330, 1, "GLOBAL03", 3},
    {330, 1, "GLOBAL04", 4}, {330, 1, "GLOBAL05", 5}, {330, 1, "GLOBAL06", 6},
    {330, 1, "GLOBAL07", 7}, {330, 1, "GLOBAL08", 8}, {330, 1, "GLOBAL09", 9},
    {330, 1, "GLOBAL10", 10}, {330, 1, "GLOBAL11", 11}, {330, 1, "GLOBAL12", 12},
    {330, 1, "GLOBAL13", 13}, {330, 1, "GLOBAL14", 14}, {330, 1, "GLOBAL15", 15},
    {330, 1, "GLOBAL16", 16}, {330, 1, "GLOBAL17", 17}, {330, 1, "GLOBAL18", 18},
    {330, 1, "GLOBAL19", 19}, {330, 1, "GLOBAL20", 20}, {330, 1, "GLOBAL21", 21},
    {330, 1, "GLOBAL22", 22}, {330, 1, "GLOBAL23", 23}, {330, 1, "GLOBAL24", 24},
    {330, 1, "GLOBAL25", 25}, {330, 1, "GLOBAL26", 26}, {330, 1, "GLOBAL27", 27},
    {330, 1, "GLOBAL28", 28}, {330, 1, "GLOBAL29", 29}, {330, 1, "GLOBAL30", 30},
    {330, 1, "GLOBAL31", 31}, {330, 1, "GLOBAL32", 32}, {330, 1, "GLOBAL33", 33},
    {330, 1, "GLOBAL34", 34}, {330, 1, "GLOBAL35", 35}, {330, 1, "GLOBAL36", 36},
    {330, 1, "GLOBAL37", 37}, {330, 1, "GLOBAL38", 38}, {330, 1, "GLOBAL39", 39},
    {330, 1, "GLOBAL40", 40}, {330, 1, "GLOBAL41", 41}, {330, 1, "GLOBAL42", 42},
    {330, 1, "GLOBAL43", 43}, {330, 1, "GLOBAL44", 44}, {330, 1, "GLOBAL45", 45},
    {330, 1, "GLOBAL46", 46}, {330, 1, "GLOBAL47", 47}, {330, 1, "GLOBAL48", 48},
    {330, 1, "GLOBAL49", 49}, {330, 1, "GLOBAL50", 50}, {330, 1, "GLOBAL51", 51},
    {330, 1, "GLOBAL52", 52}, {330, 1, "GLOBAL53", 53}, {330, 1, "GLOBAL54", 54},
    {330, 1, "GLOBAL55", 55}, {330, 1, "GLOBAL56", 56}, {330, 1, "GLOBAL57", 57},
    {330, 1, "GLOBAL58", 58}, {330, 1, "GLOBAL59", 59}, {330, 1, "GLOBAL60", 60},
    {330, 1, "GLOBAL61", 61}, {330, 1, "GLOBAL62", 62}, {330, 1, "GLOBAL63", 63},
    {330, 1, "GLOBAL64", 64}, {330, 1, "GLOBAL65", 65}, {330, 1, "GLOBAL66", 66},
    {330, 1, "GLOBAL67", 67}, {330, 1, "GLOBAL68", 68}, {330, 1, "GLOBAL69", 69},
    {330, 1, "GLOBAL70", 70}, {330, 1, "GLOBAL71", 71}, {330, 1, "GLOBAL72", 72},
    {330, 1, "GLOBAL73", 73}, {330, 1, "GLOBAL74", 74},
    // ARBSWITC (slot 342)
    {342, 1, "OPTION1", 1}, {342, 1, "OPTION2", 2}, {342, 1, "OPTION3", 3},
    // INVISIBL (slot 349)
    {349, 1, "MATERIAL", 1}, {349, 1, "INVMAT", 1},
    // TIMEUNIT (slot 351)
    {351, 1, "SECOND", 1}, {351, 1, "MINUTE", 2}, {351, 1, "HOUR", 3}, {351, 1, "DAY", 4},
    {351, 1, "WEEK", 5}, {351, 1, "MSEC", 6}, {351, 1, "YEAR", 7},
    // WAVE_INT (slot 353)
    {353, 1, "PROFILE", -1}, {353, 1, "SPACING", -2},
    {353, 2, "ELEMENT", -1}, {353, 2, "MATERIAL", -2}, {353, 2, "GEOMETRY", -3},
    {353, 2, "ALL", -4}, {353, 2, "GROUP", -5},
    // DISCSOIL (slot 354)
    {354, 2, "SOFTCLAY", 1}, {354, 2, "STIFFCLA", 2}, {354, 2, "SAND", 3}, {354, 2, "CLAY", 1},
    {354, 3, "STATIC", 1}, {354, 3, "CYCLIC", 2},
    // CONV_DEP (slot 355)
    {355, 1, "OFF", 0}, {355, 1, "ON", 1},
    // SI (slot 361)
    {361, 1, "ELEMELEM", 1}, {361, 1, "ELEMNODE", 2}, {361, 1, "BEAMMAT", 3},
    {361, 1, "SHELLMAT", 4},
    // WET_ELEM (slot 362)
    {362, 1, "ALLWET", 1}, {362, 1, "ALLDRY", 2}, {362, 1, "ELEMENT", 3},
    // MERGELEM (slot 363)
    {363, 1, "TYPE1", 1}, {363, 1, "TYPE2", 2}, {363, 1, "TYPE3", 3}, {363, 1, "TYPE4", 4},
    {363, 2, "OPTION1", 1}, {363, 2, "OPTION2", 2}, {363, 2, "OPTION3", 3},
    // UNPROTEC (slot 364)
    {364, 1, "ELEMENT", 1}, {364, 1, "MATERIAL", 2}, {364, 1, "GEOMETRY", 3}, {364, 1, "ALL", 4},
    // SHELLOAD (slot 365)
    {365, 5, "TYPE1", 1}, {365, 5, "TYPE2", 2}, {365, 5, "TYPE3", 3},
    // SI_STIFF (slot 366)
    {366, 1, "DEFAULT", 0},
    {366, 2, "DEFAULT", 0},
    {366, 3, "DEFAULT", 8},
    {366, 4, "DEFAULT", 0},
    // SPRIDAMP (slot 368)
    {368, 1, "DX", 1}, {368, 1, "DY", 2}, {368, 1, "DZ", 3}, {368, 1, "RX", 4}, {368, 1, "RY", 5},
    {368, 1, "RZ", 6},
    // LIN_ELEM (slot 371)
    {371, 2, "ELEMENT", 1}, {371, 2, "MATERIAL", 2}, {371, 2, "GEOMETRY", 3}, {371, 2, "ALL", 4},
    {371, 2, "SECTION", 3},
    // GIRDER (slot 374)
    {374, 2, "TYPE1", 1},
    // STRUCTEL (slot 376)
    {376, 1, "ELEMENT", 1}, {376, 1, "MATERIAL", 2}, {376, 1, "GEOMETRY", 3},
    // BUOYGEO (slot 378)
    {378, 2, "CYLINDER", 1}, {378, 2, "TUBE", 1}, {378, 2, "PONTOON", 4}, {378, 2, "RECTANG", 4},
    // GROUPDEF (slot 380)
    {380, 2, "ELEMENT", 1}, {380, 2, "MATERIAL", 2}, {380, 2, "GEOMETRY", 3},
    {380, 2, "COORDINA", 4}, {380, 2, "GROUPS", 5}, {380, 2, "GENERATE", 6},
    {380, 2, "GEOANDMA", 7}, {380, 2, "GEONOTMA", 8}, {380, 2, "MATNOTGE", 9},
    {380, 2, "SEGMENTS", 21}, {380, 2, "LINES", 21}, {380, 2, "BOXES", 22}, {380, 2, "VOLUMES", 22},
    {380, 2, "NODEPAIR", 24}, {380, 2, "CHAIN", 25}, {380, 2, "WALK", 25}, {380, 2, "NODESETS", 26},
    // BUOYHIST (slot 383)
    {383, 2, "ELEMENT", 1}, {383, 2, "MATERIAL", 2}, {383, 2, "GEOMETRY", 3}, {383, 2, "ALL", 4},
    {383, 2, "GROUP", 5},
    // VTFPRESS (slot 385)
    {385, 2, "ELEMENT", 1}, {385, 2, "MATERIAL", 2}, {385, 2, "GEOMETRY", 3}, {385, 2, "GROUP", 4},
    // CODCHECK (slot 387)
    {387, 1, "OFF", 0}, {387, 1, "ON", 1}, {387, 1, "PRINT", 2},
    // CAFLXELM (slot 388)
    {388, 1, "TYPE1", 1}, {388, 1, "TYPE2", 2}, {388, 1, "TYPE3", 3},
    // PIPEPRES (slot 390)
    {390, 3, "TYPE1", 1}, {390, 3, "TYPE2", 2}, {390, 3, "TYPE3", 3},
    // BEAMTYPE (slot 391)
    {391, 1, "DEFAULT", 0}, {391, 1, "ELASTIC", 0}, {391, 1, "PLASTIC", 1}, {391, 1, "SUPERELM", 2},
    {391, 1, "MODEL3", 3}, {391, 1, "MODEL4", 4}, {391, 1, "MODEL5", 5}, {391, 1, "MODEL6", 6},
    {391, 1, "MODEL7", 7}, {391, 1, "LUMPSOIL", 8}, {391, 1, "MODEL9", 9}, {391, 1, "RISER", 10},
    {391, 1, "FLOATING", 102},
    {391, 2, "ELEMENT", 1}, {391, 2, "MATERIAL", 2}, {391, 2, "GEOMETRY", 3}, {391, 2, "BEAMS", 4},
    {391, 2, "ALL", 4},
    // CURFIELD (slot 392)
    {392, 1, "TYPE1", 1}, {392, 1, "TYPE2", 2}, {392, 1, "TYPE3", 3}, {392, 1, "TYPE4", 4},
    // NET_DRAG (slot 393)
    {393, 4, "ELEMENT", 1}, {393, 4, "MATERIAL", 2}, {393, 4, "GEOMETRY", 3}, {393, 4, "ALL", 4},
    {393, 4, "GROUP", 5},
    // HYDMASS (slot 395)
    {395, 1, "NONE", 0},
    {395, 2, "SURGE", 1}, {395, 2, "SWAY", 2}, {395, 2, "HEAVE", 3}, {395, 2, "ROLL", 4},
    {395, 2, "PITCH", 5}, {395, 2, "YAW", 6}, {395, 2, "SURGSWAY", 12}, {395, 2, "HORIZONT", 12},
    {395, 2, "SURGHEAV", 13}, {395, 2, "TRANSL", 123}, {395, 2, "ROTATION", 456},
    {395, 2, "EXTRAX", 1001}, {395, 2, "EXTRAY", 1002}, {395, 2, "EXTRAZ", 1003},
    {395, 2, "EXTRAALL", 1123},
    {395, 4, "NODEID", 7}, {395, 4, "NODESET", 47}, {395, 4, "ELEMENT", 1}, {395, 4, "MATERIAL", 2},
    {395, 4, "GEOMETRY", 3}, {395, 4, "GROUP", 5},
    // PRINTMAS (slot 396)
    {396, 2, "TYPE1", 1}, {396, 2, "TYPE2", 2}, {396, 2, "TYPE3", 3}, {396, 2, "TYPE4", 4},
    {396, 2, "TYPE5", 5}, {396, 2, "TYPE6", 6},
    {396, 4, "ALL", 4},
    // MKGROUP (slot 397)
    {397, 1, "TYPE1", 1}, {397, 1, "TYPE2", 2}, {397, 1, "TYPE3", 3},
    // CHG2GENB (slot 400)
    {400, 1, "TYPE1", 1}, {400, 1, "TYPE2", 2}, {400, 1, "TYPE3", 3}, {400, 1, "TYPE4", 4},
    {400, 1, "TYPE5", 5},
    // DRY_ELEM (slot 402)
    {402, 1, "ALL", 1}, {402, 1, "BEAMS", 2}, {402, 1, "ELEMENT", 3},
    // SPUDMAT (slot 403)
    {403, 2, "SAND", 1}, {403, 2, "CLAY", 2},
    // EXP_GRUP (slot 405)
    {405, 1, "NONE", 0}, {405, 1, "FULL", 1}, {405, 1, "PARTIAL", 2}, {405, 1, "SHIELDED", 3},
    {405, 1, "BOTH", 4},
    // LSMAT (slot 408)
    {408, 2, "TYPE1", 1},
    // LSGEO (slot 409)
    {409, 2, "TYPE1", 1},
    // INTERFAC (slot 411)
    {411, 3, "TYPE1", 1},
    // FATIGUE (slot 413)
    {413, 1, "FORM1", 1}, {413, 1, "FORM2", 2},
    {413, 2, "NODES", 1}, {413, 2, "SKIP", 4},
    // KMB_LOAD (slot 414)
    {414, 6, "TYPE1", 1}, {414, 6, "TYPE2", 2}, {414, 6, "TYPE3", 3}, {414, 6, "TYPE4", 4},
    {414, 6, "TYPE5", 5},
    // CHG_MAT (slot 416)
    {416, 2, "ELEMENT", 1}, {416, 2, "GEOMETRY", 3}, {416, 2, "ALL", 4}, {416, 2, "GROUP", 5},
    // CHG_GEO (slot 417)
    {417, 2, "ELEMENT", 1}, {417, 2, "MATERIAL", 2}, {417, 2, "ALL", 4}, {417, 2, "GROUP", 5},
    // SOILUNLO (slot 418)
    {418, 1, "DEFAULT", 0}, {418, 1, "OFF", -1}, {418, 1, "ON", 1},
    // HYDROCOE (slot 420)
    {420, 2, "COEF3", 2}, {420, 2, "COEF6", 3},
    // CHG_IDS (slot 421)
    {421, 1, "TYPE1", 1},
    // SHELPRES (slot 422)
    {422, 2, "TYPE1", 1}, {422, 2, "TYPE2", 2}, {422, 2, "TYPE3", 3}, {422, 2, "TYPE4", 4},
    {422, 4, "TYPE1", 1}, {422, 4, "TYPE2", 2}, {422, 4, "TYPE3", 3},
    {422, 6, "TYPE1", 1}, {422, 6, "TYPE2", 2}, {422, 6, "TYPE3", 3},
    // PRESSDAT (slot 424)
    {424, 1, "OPTION1", 1}, {424, 1, "OPTION2", 2}, {424, 1, "OPTION3", 3}, {424, 1, "OPTION4", 4},
    {424, 1, "OPTION5", 5},
    // RADGROUP (slot 426)
    {426, 2, "TYPE1", 1}, {426, 2, "TYPE2", 2}, {426, 2, "TYPE3", 3}, {426, 2, "TYPE4", 4},
    {426, 2, "TYPE5", 5}, {426, 2, "TYPE6", 6}, {426, 2, "TYPE7", 7}, {426, 2, "TYPE8", 8},
    {426, 2, "TYPE9", 9},
    // NOEXPOSU (slot 427)
    {427, 1, "TYPE01", 1}, {427, 1, "TYPE02", 2}, {427, 1, "TYPE03", 3}, {427, 1, "TYPE04", 4},
    {427, 1, "TYPE05", 5}, {427, 1, "TYPE06", 6}, {427, 1, "TYPE07", 7}, {427, 1, "TYPE08", 8},
    {427, 1, "TYPE09", 9}, {427, 1, "TYPE10", 10},
    // TDSETNAM (slot 429)
    {429, 1, "TYPE1", 1},
    // SPRIFORC (slot 437)
    {437, 1, "DX", 1}, {437, 1, "DY", 2}, {437, 1, "DZ", 3}, {437, 1, "RX", 4}, {437, 1, "RY", 5},
    {437, 1, "RZ", 6},
    // MATERIAL (slot 438)
    {438, 2, "ELPLAST", 1}, {438, 2, "CURVE", 2}, {438, 2, "SPRREF", 3}, {438, 2, "APISOIL", 4},
    {438, 2, "SPRMAT", 5}, {438, 2, "MASSMAT", 6}, {438, 2, "AMATRIX", 7}, {438, 2, "SPUDSAND", 8},
    {438, 2, "SPUDCLAY", 9}, {438, 2, "ELASTIC", 10}, {438, 2, "TYPE11", 11},
    {438, 2, "TYPE12", 12}, {438, 2, "TYPE14", 14}, {438, 2, "TYPE15", 15}, {438, 2, "TYPE20", 20},
    {438, 2, "TYPE21", 21}, {438, 2, "TYPE22", 22}, {438, 2, "TYPE23", 23}, {438, 2, "DAMPMAT", 25},
    {438, 3, "OPTION01", 1}, {438, 3, "OPTION02", 2}, {438, 3, "OPTION03", 3},
    {438, 3, "OPTION04", 4}, {438, 3, "OPTION05", 5}, {438, 3, "OPTION06", 6},
    {438, 3, "OPTION07", 7}, {438, 3, "OPTION08", 8}, {438, 3, "OPTION09", 9},
    {438, 3, "OPTION10", 10},
    // CURRBLOC (slot 439)
    {439, 1, "CONSTANT", 1}, {439, 1, "COMPUTED", 2}, {439, 1, "PROFILE", 3},
    {439, 2, "API", 1},
    {439, 3, "GLOBAL", 1}, {439, 3, "LAYERS", 2},
    {439, 4, "OPTION", 1},
    // MAP_MASS (slot 440)
    {440, 1, "TYPE1", 1}, {440, 1, "TYPE2", 2}, {440, 1, "TYPE3", 3},
    // CHG_BOUN (slot 442)
    {442, 1, "FREE", 0}, {442, 1, "FIXED", 1},
    {442, 2, "FREE", 0}, {442, 2, "FIXED", 1},
    {442, 3, "FREE", 0}, {442, 3, "FIXED", 1},
    {442, 4, "FREE", 0}, {442, 4, "FIXED", 1},
    {442, 5, "FREE", 0}, {442, 5, "FIXED", 1},
    {442, 6, "FREE", 0}, {442, 6, "FIXED", 1},
    {442, 7, "ALL", 0}, {442, 7, "NODEIDS", 1}, {442, 7, "XPLANE", 11}, {442, 7, "YPLANE", 12},
    {442, 7, "ZPLANE", 13}, {442, 7, "LINE", 21}, {442, 7, "SEGMENT", 21}, {442, 7, "BOX", 22},
    {442, 7, "NODELINE", 24}, {442, 7, "NODEPAIR", 24}, {442, 7, "HUB", 31},
    {442, 7, "NODESET", 41},
    {442, 8, "XAXIS", 1}, {442, 8, "YAXIS", 2}, {442, 8, "ZAXIS", 3}, {442, 8, "NODESET", -41},
    // GROUTED (slot 449)
    {449, 2, "ELEMENT", 1}, {449, 2, "MATERIAL", 2}, {449, 2, "GEOMETRY", 3}, {449, 2, "GROUP", 5},
    // VORPADAT (slot 451)
    {451, 1, "TENSION", 1}, {451, 1, "STRAKE", 2},
    // BIMPDATA (slot 453)
    {453, 1, "KIND1", 1},
    // BUOYFORM (slot 454)
    {454, 1, "NONE", 0}, {454, 1, "FORM1", 1}, {454, 1, "FORM2", 2}, {454, 1, "FORM3", 3},
    {454, 1, "FORM4", 4}, {454, 1, "SHELLPRS", 5}, {454, 1, "PANEL0", -100},
    {454, 1, "PANEL1", -101}, {454, 1, "PANEL2", -102},
    {454, 2, "ELEMENT", 1}, {454, 2, "MATERIAL", 2}, {454, 2, "GEOMETRY", 3}, {454, 2, "ALL", 4},
    {454, 2, "GROUP", 5},
    {454, 3, "ELEMENT", 1}, {454, 3, "MATERIAL", 2}, {454, 3, "GEOMETRY", 3}, {454, 3, "ALL", 4},
    {454, 3, "GROUP", 5},
    // JNTOPTIO (slot 458)
    {458, 1, "NOOPTION", 0}, {458, 1, "LINEAR", 1}, {458, 1, "NOGROUT", 2},
    {458, 1, "SCALEALL", 100}, {458, 1, "SCALE_1", 101}, {458, 1, "SCALE_2", 102},
    {458, 1, "SCALE_3", 103}, {458, 1, "SCALE_4", 104}, {458, 1, "CANLEN", 201},
    {458, 1, "CANDIAM", 202}, {458, 1, "CANTHICK", 203}, {458, 1, "THICKNOM", 204},
    {458, 1, "STUBDIAM", 205}, {458, 1, "STUBTHIC", 206}, {458, 1, "DUCTAXT", 211},
    {458, 1, "DUCTAXC", 212}, {458, 1, "DUCTIPB", 213}, {458, 1, "DUCTOPB", 214},
    {458, 1, "STFSCAXC", 215}, {458, 1, "STFSCAXT", 216}, {458, 1, "STFSCIPB", 217},
    {458, 1, "STFSCOPB", 218}, {458, 1, "EXCLUDE", 300}, {458, 1, "CHORDFY", 301},
    {458, 2, "BRACES", 2},
    {458, 3, "NODES", 1}, {458, 3, "BRACES", 2}, {458, 3, "ALL", 4},
    // WINGPROF (slot 463)
    {463, 2, "TYPE1", 1}, {463, 2, "TYPE2", 2}, {463, 2, "TYPE3", 3}, {463, 2, "TYPE4", 4},
    // BLADPROP (slot 464)
    {464, 1, "TYPE1", 1},
    {464, 2, "PROP01", 1}, {464, 2, "PROP02", 2}, {464, 2, "PROP03", 3}, {464, 2, "PROP04", 4},
    {464, 2, "PROP05", 5}, {464, 2, "PROP06", 6}, {464, 2, "PROP07", 7}, {464, 2, "PROP08", 8},
    {464, 2, "PROP09", 9}, {464, 2, "PROP10", 10}, {464, 2, "PROP11", 11}, {464, 2, "PROP12", 12},
    {464, 2, "PROP13", 13}, {464, 2, "PROP14", 14}, {464, 2, "PROP15", 15}, {464, 2, "PROP16", 16},
    {464, 2, "PROP17", 17}, {464, 2, "PROP18", 18}, {464, 2, "PROP19", 19}, {464, 2, "PROP20", 20},
    {464, 2, "PROP21", 21}, {464, 2, "PROP22", 22}, {464, 2, "PROP23", 23}, {464, 2, "PROP24", 24},
    // W_COEFFS (slot 468)
    {468, 2, "DRAG", 1}, {468, 2, "LIFT", 2}, {468, 2, "MASS", 3}, {468, 2, "MOMENT", 4},
    {468, 2, "TANGENT", 5}, {468, 2, "COMBINED", 6}, {468, 2, "TABLE3", 7}, {468, 2, "TABLE4", 8},
    // ELMCOEFF (slot 469)
    {469, 2, "ELEMENT", -1}, {469, 2, "MATERIAL", -2}, {469, 2, "GEOMETRY", -3},
    {469, 2, "ALL", -4}, {469, 2, "GROUP", -5}, {469, 2, "PIPE", 1}, {469, 2, "IPROFILE", 2},
    {469, 2, "BOX", 3}, {469, 2, "LSECTION", 5}, {469, 2, "ARBITRAR", 9}, {469, 2, "BAR", 13},
    // CAP_RED (slot 471)
    {471, 1, "TYPE1", 1}, {471, 1, "TYPE2", 2}, {471, 1, "TYPE3", 3}, {471, 1, "TYPE4", 4},
    {471, 1, "TYPE5", 5},
    {471, 2, "NO", 0}, {471, 2, "YES", 1},
    // WINDHIST (slot 472)
    {472, 1, "X", 1}, {472, 1, "Y", 2}, {472, 1, "Z", 3}, {472, 1, "ALL", 6},
    // DELUGPAR (slot 473)
    {473, 1, "OFF", 0}, {473, 1, "ON", 1},
    // TOWERPAR (slot 474)
    {474, 1, "COORDS", 1}, {474, 1, "TOWERELM", 2}, {474, 1, "CD", 3}, {474, 1, "DIAMETER", 4},
    {474, 1, "CONEANGL", 5}, {474, 1, "ROTORNOR", 6}, {474, 1, "HUB_NODE", 7},
    {474, 1, "INDWINE1", 8}, {474, 1, "INDWINE2", 9}, {474, 1, "INDWINE3", 10},
    {474, 1, "INDWINSW", 11}, {474, 1, "SYRUPALF", 12}, {474, 1, "SYRUPLIF", 13},
    {474, 1, "SYRUPDRA", 14}, {474, 1, "IDYNSTAL", 15}, {474, 1, "TOWERNOD", 16},
    {474, 1, "SYRUPGWF", 17}, {474, 1, "ISTRUVEL", 18}, {474, 1, "IROTERR", 19},
    {474, 1, "IWINGROT", 20}, {474, 1, "SYRUPCD", 21},
    // GWF (slot 475)
    {475, 1, "TYPE1", 1}, {475, 1, "TYPE2", 2}, {475, 1, "TYPE3", 3}, {475, 1, "TYPE4", 4},
    {475, 1, "TYPE5", 5},
    // ELMTRANS (slot 476)
    {476, 1, "ELEMEND", 0}, {476, 1, "REFNODE", 1}, {476, 1, "TOLERANC", 2},
    {476, 1, "MAINBEAM", 3},
    {476, 3, "ELEMENT", 1}, {476, 3, "MATERIAL", 2}, {476, 3, "GEOMETRY", 3}, {476, 3, "ALL", 4},
    {476, 3, "SPRING", 5},
    // PITCHELM (slot 477)
    {477, 2, "NO", 0}, {477, 2, "YES", 1},
    // LOCNMASS (slot 478)
    {478, 1, "NODEELEM", 0}, {478, 1, "ELEMENT", 1}, {478, 1, "MATERIAL", 2},
    {478, 1, "GEOMETRY", 3}, {478, 1, "ALL", 4},
    // DAMPDEP (slot 479)
    {479, 1, "HISTORY", 1}, {479, 1, "MATERIAL", 2}, {479, 1, "MATCURVE", 3},
    {479, 1, "CONTROL", 4},
    {479, 3, "DX", 1}, {479, 3, "DY", 2}, {479, 3, "DZ", 3}, {479, 3, "RX", 4}, {479, 3, "RY", 5},
    {479, 3, "RZ", 6},
    {479, 4, "NOLIST", 0}, {479, 4, "LIST", 1}, {479, 4, "ALL", 1},
    // PILGROUP (slot 480)
    {480, 1, "DISTANCE", 1}, {480, 1, "RATIO", 2}, {480, 1, "NPILES", 3}, {480, 1, "AXOPTION", 4},
    {480, 1, "AXVALUE", 5}, {480, 1, "LATROW", 6}, {480, 1, "TIPCAP", 7}, {480, 1, "LATDYN", 8},
    {480, 1, "AXDYN", 9}, {480, 1, "CORRPY", 10}, {480, 1, "CORRTZ", 11}, {480, 1, "CORRQZ", 12},
    {480, 1, "CORRMOD", 13}, {480, 1, "PERIOD", 14}, {480, 1, "DAMPING", 15},
    {480, 1, "SHEARMOD", 16}, {480, 1, "POISSON", 17}, {480, 1, "DENSITY", 18}, {480, 1, "PHI", 19},
    {480, 1, "LIQUEFAC", 20},
    // ELEMDAMP (slot 481)
    {481, 2, "ELEMENT", 1}, {481, 2, "MATERIAL", 2}, {481, 2, "GEOMETRY", 3}, {481, 2, "ALL", 4},
    {481, 2, "GROUP", 5},
    // NONHYDRO (slot 482)
    {482, 1, "ELEMENT", 1}, {482, 1, "MATERIAL", 2}, {482, 1, "GEOMETRY", 3}, {482, 1, "ALL", 4},
    {482, 1, "GROUP", 5},
    // NONAERO (slot 483)
    {483, 1, "ELEMENT", 1}, {483, 1, "MATERIAL", 2}, {483, 1, "GEOMETRY", 3}, {483, 1, "ALL", 4},
    {483, 1, "GROUP", 5},
    // CONTROL (slot 484)
    {484, 1, "DISPLACE", 2}, {484, 1, "MULTIPLE", 3}, {484, 1, "FILE", 4},
    // INTFLUID (slot 485)
    {485, 2, "FILL1", 1}, {485, 2, "FILL2", 2}, {485, 2, "FILL3", 3}, {485, 2, "FILL4", 4},
    {485, 4, "ELEMENT", 1}, {485, 4, "MATERIAL", 2}, {485, 4, "GEOMETRY", 3}, {485, 4, "ALL", 4},
    {485, 4, "GROUP", 5},
    // ICELOAD (slot 486)
    {486, 2, "FIXED", 1}, {486, 2, "DRIFTING", 2},
    {486, 5, "ROUND", 1}, {486, 5, "OBLONG", 2},
    // MAXICE (slot 487)
    {487, 1, "LOADCASE", -1}, {487, 1, "EXTRALC", -2},
    {487, 4, "NO", 0}, {487, 4, "YES", 1},
    {487, 6, "FORM0", 0}, {487, 6, "FORM1", 1}, {487, 6, "FORM2", 2},
    // SPOOLWAV (slot 488)
    {488, 5, "CRIT1", 1}, {488, 5, "CRIT2", 2}, {488, 5, "CRIT3", 3}, {488, 5, "CRIT4", 4},
    // PARTELEM (slot 489)
    {489, 2, "ELEMENT", 1}, {489, 2, "MATERIAL", 2}, {489, 2, "GEOMETRY", 3}, {489, 2, "ALL", 4},
    // PIPEDATA (slot 490)
    {490, 2, "TYPE1", 1}, {490, 2, "TYPE2", 2}, {490, 2, "TYPE3", 3}, {490, 2, "TYPE4", 4},
    {490, 2, "TYPE5", 5}, {490, 2, "TYPE6", 6}, {490, 2, "TYPE7", 7}, {490, 2, "TYPE8", 8},
    {490, 3, "NO", 0}, {490, 3, "YES", 1},
    {490, 4, "NO", 0}, {490, 4, "YES", 1},
    // SWITCHES (slot 492)
    {492, 1, "INDEF", 1}, {492, 1, "VERSION", 2}, {492, 1, "HYDRO", 11}, {492, 1, "ERESULT", 21},
    {492, 1, "DOUBNODE", 31}, {492, 1, "STATIC2", 41}, {492, 1, "ARCLEN", 51},
    {492, 1, "WRITE", 61}, {492, 1, "MISC", 71}, {492, 1, "DENT", 81}, {492, 1, "RESULTS", 91},
    {492, 1, "DYNAMIC", 111}, {492, 1, "QUAKE", 121}, {492, 1, "JOINT", 131}, {492, 1, "SOIL", 141},
    {492, 1, "HINGE", 151}, {492, 1, "SHELL", 161}, {492, 1, "BEAMDENT", 171},
    {492, 1, "GRP200", 200}, {492, 1, "GRP300", 300}, {492, 1, "GRP400", 400},
    {492, 2, "XINDFLIM", 101}, {492, 2, "VERDEFS", 21}, {492, 2, "SKIPWAV", 1},
    {492, 2, "DOPPOFF", 2}, {492, 2, "HYDACCU", 4}, {492, 2, "STOHIST", 5},
    {492, 2, "DTWAVCAL", 11}, {492, 2, "SYRUPACC", 12}, {492, 2, "TIDALLEV", 13},
    {492, 2, "SEADIM", 14}, {492, 2, "NORDSTRM", 15}, {492, 2, "I2NDORDR", 16},
    {492, 2, "ZCURDOPP", 17}, {492, 2, "VIZ2WAV", 18}, {492, 2, "KCCDDPT", 19},
    {492, 2, "VTKFLAG", -11}, {492, 2, "ERESSTD", 1}, {492, 2, "ERESUSER", 2},
    {492, 2, "DOUBNOD", 1}, {492, 2, "MXSTA2", 1}, {492, 2, "ARCLIM", -1}, {492, 2, "RLFCALC", -2},
    {492, 2, "WRISTRU", 61}, {492, 2, "WRILDEP", 62}, {492, 2, "WRIDRAG", 63},
    {492, 2, "WRIPRSS", 64}, {492, 2, "ROTERR", 71}, {492, 2, "MXFRAREP", 72},
    {492, 2, "FRACSW", 73}, {492, 2, "RISECC", 74}, {492, 2, "PLATEDGE", 75},
    {492, 2, "UNLOFACT", 76}, {492, 2, "UPAXSPR", 77}, {492, 2, "CHKROTT", 78},
    {492, 2, "RENUMNP", 79}, {492, 2, "ELONGCR", 1080}, {492, 2, "SPRIOTM", 1081},
    {492, 2, "HINGLIM", 1082}, {492, 2, "PANCAKE", 1083}, {492, 2, "NOREMFR", 1084},
    {492, 2, "INCLDENT", 81}, {492, 2, "ALGSTRN", 82}, {492, 2, "VIZSTRN", 83},
    {492, 2, "EQACSTR", 84}, {492, 2, "NERESSHL", 91}, {492, 2, "REACCOO", 92},
    {492, 2, "REDEPCD", 111}, {492, 2, "TIMELOOP", 112}, {492, 2, "TRANGWF", 113},
    {492, 2, "QUAKDLY", 121}, {492, 2, "QUAKSTR", 122}, {492, 2, "EQDRIFT", 123},
    {492, 2, "FORDISP", 124}, {492, 2, "SHRTCAN", 131}, {492, 2, "JNTECC", 132},
    {492, 2, "EYELIFT", 133}, {492, 2, "JNTFIRE", 134}, {492, 2, "VIZPYFAC", 141},
    {492, 2, "QZMODEL", 142}, {492, 2, "SDMPCOF", 143}, {492, 2, "HINGEEND", 151},
    {492, 2, "CRAZYSW", 152}, {492, 2, "THINSW", 161}, {492, 2, "SOFTSW", 162},
    {492, 2, "SHOOTSW", 163}, {492, 2, "BENDENT", 171}, {492, 2, "S201", 201},
    {492, 2, "S202", 202}, {492, 2, "S203", 203}, {492, 2, "S204", 204}, {492, 2, "S205", 205},
    {492, 2, "S206", 206}, {492, 2, "S207", 207}, {492, 2, "S301", 301}, {492, 2, "S302", 302},
    {492, 2, "S303", 303}, {492, 2, "S304", 304}, {492, 2, "S305", 305}, {492, 2, "S306", 306},
    {492, 2, "S307", 307}, {492, 2, "S308", 308}, {492, 2, "S401", 401},
    {492, 3, "OFF", 0}, {492, 3, "ON", 1}, {492, 3, "FALSE", 0}, {492, 3, "TRUE", 1},
    {492, 3, "DISABLE", 0}, {492, 3, "ENABLE", 1}, {492, 3, "NONE", 0}, {492, 3, "NSTOHIST", 10},
    {492, 3, "DTSTOHST", 11}, {492, 3, "UNLOFACT", 71}, {492, 3, "NOREMFR", 10841},
    {492, 3, "HINGSTIF", 151}, {492, 3, "RLSSTIFF", 152}, {492, 3, "IDADDH2E", 153},
    {492, 3, "CRAZYRIG", 154},
    // MAXWIND (slot 493)
    {493, 1, "BASESHEA", 1}, {493, 1, "OVERTURN", 2}, {493, 1, "LOADCASE", -1},
    {493, 1, "EXTRALC", -2},
    {493, 4, "NO", 0}, {493, 4, "YES", 1},
    {493, 6, "FORM0", 0}, {493, 6, "FORM1", 1}, {493, 6, "FORM2", 2},
    // COOLMEDI (slot 495)
    {495, 2, "WATER", 1}, {495, 2, "AIR", 2},
    // MAKELOAD (slot 496)
    {496, 1, "TYPE1", 1}, {496, 1, "TYPE2", 2}, {496, 1, "TYPE3", 3}, {496, 1, "TYPE4", 4},
    {496, 1, "TYPE5", 5}, {496, 1, "TYPE6", 6},
    {496, 3, "OPTION1", 1}, {496, 3, "OPTION2", 2}, {496, 3, "OPTION3", 3}, {496, 3, "OPTION4", 4},
    {496, 3, "OPTION5", 5}, {496, 3, "OPTION6", 6}, {496, 3, "OPTION7", 7},
    // F2S (slot 500)
    {500, 1, "SWITCH", 1}, {500, 1, "RHS", 2}, {500, 1, "METHOD", 3}, {500, 1, "ANGLE", 4},
    {500, 1, "STRESS", 5},
    {500, 2, "NONE", 0}, {500, 2, "FORCE", 1}, {500, 2, "ACCEL", 2}, {500, 2, "UNSCALED", 11},
    {500, 2, "SCALED", 12}, {500, 2, "WELDSTR", 21}, {500, 2, "DEFAULT", 0},
    {500, 3, "ELEMENT", 1}, {500, 3, "MATERIAL", 2}, {500, 3, "GEOMETRY", 3}, {500, 3, "ALL", 4},
    {500, 3, "GROUP", 5},
    // DAMPDATA (slot 501)
    {501, 2, "TYPE01", 1}, {501, 2, "TYPE11", 11}, {501, 2, "TYPE12", 12}, {501, 2, "TYPE21", 21},
    {501, 2, "TYPE22", 22},
    // WEIGHT (slot 502)
    {502, 1, "IDLIST", -1},
    {502, 3, "NODE10", 10}, {502, 3, "NODE11", 11}, {502, 3, "NODE12", 12}, {502, 3, "NODE13", 13},
    {502, 3, "ELEM20", 20}, {502, 3, "ELEM21", 21}, {502, 3, "OPTION31", 31},
    {502, 3, "HISTORY", 50}, {502, 3, "SCALE", 60}, {502, 3, "ACTIVATE", 70},
    {502, 5, "NODEIDS", -1}, {502, 5, "ELEMENT", 1}, {502, 5, "MATERIAL", 2},
    {502, 5, "GEOMETRY", 3}, {502, 5, "ALL", 4}, {502, 5, "GROUP", 5},
    // MAGNET (slot 503)
    {503, 2, "GEOMETRY", 1}, {503, 2, "DEPEND", 2},
    {503, 3, "WHEELS", 11}, {503, 3, "TORQUE", 21}, {503, 3, "CONTROL", 22},
    // ACCFIELD (slot 504)
    {504, 2, "ROTACC", 2}, {504, 2, "CENTRIF", 3}, {504, 2, "ROTATION", 2},
    {504, 3, "STATIC", 1}, {504, 3, "LOAD", 1},
    // OCCURREN (slot 505)
    {505, 2, "ACTIVATE", 1}, {505, 2, "DEFINE", 2},
    {505, 3, "EXTRWIND", 11}, {505, 3, "GRIDLOSS", 12}, {505, 3, "TORQLOSS", 13},
    {505, 3, "POWER", 14}, {505, 3, "GENSPEED", 15}, {505, 3, "BRAKE", 16}, {505, 3, "STUCK", 17},
    {505, 3, "SHUTDOWN", 18}, {505, 3, "AFTER", 19}, {505, 3, "RUNAWAY", 20},
    {505, 3, "STARTUP", 21}, {505, 3, "PITCHDIF", 22}, {505, 3, "PITCHDEM", 23},
    {505, 3, "SHORTCIR", 24},
    {505, 4, "UNDEF", 0}, {505, 4, "TIME", 1}, {505, 4, "DTIME", 2}, {505, 4, "MINIMUM", 3},
    {505, 4, "MAXIMUM", 4}, {505, 4, "ON", 5}, {505, 4, "OFF", 6}, {505, 4, "BLADE", 7},
    {505, 4, "ANGLE", 8}, {505, 4, "SPEED", 9}, {505, 4, "AZIMUTH", 11}, {505, 4, "CURVE", 241},
    {505, 4, "PHASE2", 242}, {505, 4, "PHASE3", 243}, {505, 4, "TWOPHASE", 242},
    {505, 4, "THREEPHA", 243},
    // SPRISCAL (slot 506)
    {506, 1, "PLUS", 1}, {506, 1, "MINUS", -1},
    // PILEOPT (slot 510)
    {510, 1, "DEPTHSCL", 1}, {510, 1, "HUBS", 2}, {510, 1, "CYCLIC", 3}, {510, 1, "DAMPING", 4},
    {510, 1, "RATE", 5},
    {510, 3, "PY", 1}, {510, 3, "TZ", 2}, {510, 3, "QZ", 3}, {510, 3, "PILES", 4},
    // USERFLUX (slot 511)
    {511, 2, "TYPE1", 1}, {511, 2, "TYPE2", 2},
    {511, 5, "TYPE1", 1},
    // DYNRES_X (slot 512)
    {512, 1, "HISTORY", 1},
    // X_ELMASS (slot 513)
    {513, 2, "ELEMENT", 1},
    // EXPOSURE (slot 515)
    {515, 1, "TYPE01", 1}, {515, 1, "TYPE02", 2}, {515, 1, "TYPE03", 3}, {515, 1, "TYPE04", 4},
    {515, 1, "TYPE05", 5}, {515, 1, "TYPE06", 6}, {515, 1, "TYPE07", 7}, {515, 1, "TYPE08", 8},
    {515, 1, "TYPE09", 9}, {515, 1, "TYPE10", 10},
    // ILLEGAL (slot 516)
    {516, 1, "STRUCT", 1}, {516, 1, "PILE", 2}, {516, 1, "ECCENTR", 3}, {516, 1, "SHELL", 4},
    {516, 2, "LIST", 1}, {516, 2, "PILES", 2}, {516, 2, "LIMIT", 10}, {516, 2, "ACCEPT", 20},
    {516, 2, "DELETE", 30},
    {516, 3, "OFF", 0}, {516, 3, "ON", 1},
    // STRAINMO (slot 517)
    {517, 1, "USER", 1}, {517, 1, "SECOND", 100}, {517, 1, "S235", -235}, {517, 1, "S310", -310},
    {517, 1, "S355", -355}, {517, 1, "S420", -420}, {517, 1, "S460", -460},
    {517, 1, "CUSTOM", -1001},
    {517, 2, "NONE", 0}, {517, 2, "RATE101", 101}, {517, 2, "PARAM1", -1}, {517, 2, "PARAM2", -2},
    {517, 2, "PARAM3", -3}, {517, 2, "LIST", 2}, {517, 2, "ALL", 4},
    {517, 3, "LIST", 2}, {517, 3, "ALL", 4},
    {517, 4, "LIST", 2}, {517, 4, "ALL", 4},
    {517, 5, "LIST", 2}, {517, 5, "ALL", 4},
    // GEOMETRY (slot 520)
    {520, 2, "PIPE", 1}, {520, 2, "IPROFILE", 2}, {520, 2, "BOX", 3}, {520, 2, "GENBEAM", 4},
    {520, 2, "LSECTION", 5}, {520, 2, "WINGPROF", 6},
    // REMOVE (slot 521)
    {521, 1, "ELEMENT", 1}, {521, 1, "MATERIAL", 2}, {521, 1, "GEOMETRY", 3},
    // ECC2ELM (slot 523)
    {523, 1, "TYPE1", 1}, {523, 1, "TYPE2", 2}, {523, 1, "TYPE3", 3}, {523, 1, "TYPE4", 4},
    {523, 2, "NO", 0}, {523, 2, "YES", 1},
    {523, 3, "ELEMENT", 1}, {523, 3, "MATERIAL", 2}, {523, 3, "GEOMETRY", 3},
    // HING2ELM (slot 524)
    {524, 1, "TYPE1", 1}, {524, 1, "TYPE2", 2}, {524, 1, "TYPE3", 3}, {524, 1, "TYPE4", 4},
    {524, 1, "TYPE5", 5}, {524, 1, "TYPE6", 6}, {524, 1, "TYPE7", 7}, {524, 1, "TYPE8", 8},
    {524, 1, "TYPE9", 9},
    {524, 2, "ELEMENT", 1}, {524, 2, "MATERIAL", 2}, {524, 2, "GEOMETRY", 3}, {524, 2, "ALL", 4},
    {524, 3, "NO", 0}, {524, 3, "YES", 1},
    {524, 4, "ELEMENT", 1}, {524, 4, "MATERIAL", 2}, {524, 4, "GEOMETRY", 3},
    // LOAFIELD (slot 526)
    {526, 2, "DEFINE", 1}, {526, 2, "APPLY", 2}, {526, 2, "CLEAR", 3}, {526, 2, "BEAMSCAL", 4},
    {526, 2, "TARGET", 5},
    {526, 3, "FIELDTYP", -1}, {526, 3, "ELEMENT", 1}, {526, 3, "LISTED", 1},
    {526, 3, "MATERIAL", 2}, {526, 3, "COMPUTED", 10},
    {526, 4, "FIELD", -1},
    // PRESSHIS (slot 527)
    {527, 2, "HISTORY", 1}, {527, 2, "ADD", 2}, {527, 2, "REMOVE", 3},
    {527, 3, "HISTORY", -1}, {527, 3, "ELEMENT", 1}, {527, 3, "LISTED", 1}, {527, 3, "MATERIAL", 2},
    {527, 3, "COMPUTED", 10},
    // DAMAGE (slot 528)
    {528, 1, "LOADCASE", 1}, {528, 1, "HISTORY", 2}, {528, 1, "KIND3", 3}, {528, 1, "MATERIAL", 4},
    {528, 1, "FRICTION", 5}, {528, 1, "KIND7", 7},
    {528, 4, "ELEMENT", 1}, {528, 4, "MATERIAL", 2}, {528, 4, "GEOMETRY", 3}, {528, 4, "ALL", 4},
    {528, 5, "ELEMENT", 1}, {528, 5, "MATERIAL", 2}, {528, 5, "GEOMETRY", 3}, {528, 5, "ALL", 4},
    {528, 7, "ELEMENT", 1}, {528, 7, "MATERIAL", 2}, {528, 7, "GEOMETRY", 3}, {528, 7, "ALL", 4},
    // USERSPIL (slot 529)
    {529, 1, "TYPE1", 1}, {529, 1, "TYPE2", 2}, {529, 1, "TYPE3", 3},
    // PUSHDOWN (slot 533)
    {533, 1, "CHECK", 1}, {533, 1, "NEGCHECK", -1}, {533, 1, "YIELD", 2}, {533, 1, "EMOD", 3},
    {533, 1, "TEMP", 4}, {533, 1, "TIME", 5}, {533, 1, "NEGTIME", -5}, {533, 1, "BURST", 6},
    // FINDNEAR (slot 534)
    {534, 1, "TYPE1", 1}, {534, 1, "TYPE2", 2}, {534, 1, "TYPE3", 3}, {534, 1, "TYPE4", 4},
    // DELUGEXP (slot 535)
    {535, 3, "ELEMENT", 1}, {535, 3, "MATERIAL", 2}, {535, 3, "GEOMETRY", 3}, {535, 3, "ALL", 4},
    {535, 3, "GROUP", 5},
    // PILEMAT (slot 536)
    {536, 1, "ALL", -987},
    // PFPSCALE (slot 537)
    {537, 1, "TYPE1", 1}, {537, 1, "TYPE2", 2},
    {537, 2, "OPTION1", 1}, {537, 2, "OPTION2", 2}, {537, 2, "OPTION3", 3}, {537, 2, "OPTION4", 4},
    {537, 2, "OPTION5", 5}, {537, 2, "OPTION6", 6},
    // SPRITYPE (slot 539)
    {539, 1, "LUMPSOIL", 8}, {539, 1, "LUMPED", 8},
    {539, 2, "ELEMENT", 1}, {539, 2, "MATERIAL", 2}, {539, 2, "GEOMETRY", 3}, {539, 2, "ALL", 4},
    {539, 2, "SECTION", 3},
    // WKINCORR (slot 540)
    {540, 1, "CURVE", 1}, {540, 1, "COMBINAT", 2}, {540, 1, "ASSIGN", 3},
    {540, 3, "ELEMENT", 1}, {540, 3, "MATERIAL", 2}, {540, 3, "GEOMETRY", 3}, {540, 3, "ALL", 4},
    // SURFIMP (slot 542)
    {542, 1, "POINT", 1}, {542, 1, "LOADCASE", 1}, {542, 1, "ELEMEND", 2},
    {542, 3, "NODE", 1}, {542, 3, "ELEMENT", 2},
    // ELMPAR (slot 543)
    {543, 1, "DENT", 3}, {543, 1, "CODEKEY", 4}, {543, 1, "PARAM5", 5}, {543, 1, "KEYED", 100},
    {543, 2, "VALUE01", 1}, {543, 2, "VALUE02", 2}, {543, 2, "VALUE03", 3}, {543, 2, "VALUE04", 4},
    {543, 2, "VALUE05", 5}, {543, 2, "VALUE06", 6}, {543, 2, "VALUE07", 7}, {543, 2, "VALUE08", 8},
    {543, 2, "VALUE09", 9}, {543, 2, "VALUE10", 10}, {543, 2, "VALUE11", 11},
    {543, 2, "VALUE12", 12}, {543, 2, "VALUE13", 13}, {543, 2, "VALUE14", 14},
    {543, 3, "ELEMENT", 1}, {543, 3, "MATERIAL", 2}, {543, 3, "GEOMETRY", 3}, {543, 3, "ALL", 4},
    {543, 3, "GROUP", 5},
    {543, 4, "ELEMENT", 1}, {543, 4, "MATERIAL", 2}, {543, 4, "GEOMETRY", 3}, {543, 4, "ALL", 4},
    {543, 4, "GROUP", 5},
    // DRAGLOAD (slot 544)
    {544, 1, "SELECT", -99901}, {544, 1, "DESELECT", -99902},
    {544, 2, "SEGMENTS", 1}, {544, 2, "LINESEG", 1}, {544, 2, "CONSTANT", 2},
    {544, 2, "HISTORY", 3}, {544, 2, "TIMESER", 12}, {544, 2, "TIMEOWN", 13},
    {544, 2, "VOLUME", 22},
    // PIPEFLOW (slot 545)
    {545, 2, "FLOW", 1},
    {545, 8, "ELEMENT", 1}, {545, 8, "MATERIAL", 2}, {545, 8, "GEOMETRY", 3}, {545, 8, "ALL", 4},
    {545, 8, "GROUP", 5},
    // ACTIVSUR (slot 546)
    {546, 2, "ELEMENT", 1}, {546, 2, "MATERIAL", 2}, {546, 2, "GEOMETRY", 3}, {546, 2, "ALL", 4},
    {546, 2, "GROUP", 5},
    // EXPLOCAL (slot 547)
    {547, 2, "TYPE1", 1}, {547, 2, "TYPE2", 2}, {547, 2, "TYPE3", 3},
    {547, 3, "OPTION1", 1}, {547, 3, "OPTION2", 2}, {547, 3, "OPTION3", 3},
    {547, 4, "FACE01", 1}, {547, 4, "FACE02", 2}, {547, 4, "FACE03", 3}, {547, 4, "FACE04", 4},
    {547, 4, "FACE05", 5}, {547, 4, "FACE06", 6}, {547, 4, "FACE07", 7}, {547, 4, "FACE08", 8},
    {547, 4, "FACE09", 9}, {547, 4, "FACE10", 10}, {547, 4, "FACE11", 11}, {547, 4, "FACE12", 12},
    {547, 4, "FACE13", 13}, {547, 4, "FACE14", 14}, {547, 4, "FACE15", 15}, {547, 4, "FACE16", 16},
    // PFPLOCAL (slot 548)
    {548, 2, "TYPE1", 1}, {548, 2, "TYPE2", 2}, {548, 2, "TYPE3", 3},
    {548, 3, "OPTION1", 1}, {548, 3, "OPTION2", 2}, {548, 3, "OPTION3", 3},
    {548, 4, "FACE01", 1}, {548, 4, "FACE02", 2}, {548, 4, "FACE03", 3}, {548, 4, "FACE04", 4},
    {548, 4, "FACE05", 5}, {548, 4, "FACE06", 6}, {548, 4, "FACE07", 7}, {548, 4, "FACE08", 8},
    {548, 4, "FACE09", 9}, {548, 4, "FACE10", 10}, {548, 4, "FACE11", 11}, {548, 4, "FACE12", 12},
    {548, 4, "FACE13", 13}, {548, 4, "FACE14", 14}, {548, 4, "FACE15", 15}, {548, 4, "FACE16", 16},
    // MKSKID (slot 549)
    {549, 1, "TYPE1", 1}, {549, 1, "TYPE2", 2}, {549, 1, "TYPE3", 3},
    {549, 5, "OPTION1", 1}, {549, 5, "OPTION2", 2}, {549, 5, "OPTION3", 3},
    {549, 10, "NO", 0}, {549, 10, "YES", 1}, {549, 10, "AUTO", -1},
    // CHGMODEL (slot 550)
    {550, 1, "JOINELEM", 1}, {550, 1, "MOVEEND", 2}, {550, 1, "JOINMAT", 3},
    {550, 1, "JOINPILE", 4}, {550, 1, "SETTINGS", 5}, {550, 1, "MIRROR", 6}, {550, 1, "BEND", 7},
    {550, 1, "LOCALAX", 8}, {550, 1, "COORD", 9}, {550, 1, "SCALE", 9}, {550, 1, "SPRINGS", 10},
    {550, 2, "BASE", 1}, {550, 2, "PIPE", 2}, {550, 2, "BOXGEO", 3}, {550, 2, "HYDRO", 4},
    {550, 2, "ROTATE", 81}, {550, 2, "SIGN", 82}, {550, 2, "SPRMEMB", 10}, {550, 2, "SPRNODE", 11},
    {550, 2, "XAXIS", 1}, {550, 2, "YAXIS", 2}, {550, 2, "ZAXIS", 3}, {550, 2, "ROTATION", 2},
    {550, 3, "PLUS", 3}, {550, 3, "MINUS", -3},
    // PFP_HIST (slot 551)
    {551, 1, "TYPE1", 1}, {551, 1, "TYPE2", 2}, {551, 1, "TYPE3", 3}, {551, 1, "TYPE4", 4},
    {551, 2, "OPTION1", 1}, {551, 2, "OPTION2", 2}, {551, 2, "OPTION3", 3}, {551, 2, "OPTION4", 4},
    {551, 2, "OPTION5", 5}, {551, 2, "OPTION6", 6},
    // TERMINAT (slot 552)
    {552, 1, "WATCH", -1}, {552, 1, "ONLY", -1}, {552, 1, "UNWATCH", -2}, {552, 1, "EXCLUDE", -2},
    {552, 2, "ELEMENT", 1}, {552, 2, "MATERIAL", 2}, {552, 2, "GEOMETRY", 3}, {552, 2, "ALL", 4},
    {552, 2, "GROUP", 5}, {552, 2, "ELEMIDS", 1}, {552, 2, "MATIDS", 2}, {552, 2, "GEOIDS", 3},
    {552, 2, "GRPIDS", 5},
    // NODESET (slot 553)
    {553, 1, "FORMAT1", 1}, {553, 1, "END", 2},
    {553, 3, "NODEIDS", 7}, {553, 3, "NODES", 7}, {553, 3, "XPLANE", 11}, {553, 3, "YPLANE", 12},
    {553, 3, "ZPLANE", 13}, {553, 3, "LINE", 21}, {553, 3, "SEGMENT", 21}, {553, 3, "BOX", 22},
    {553, 3, "VOLUME", 22}, {553, 3, "SHELLPLN", 24}, {553, 3, "NODELINE", 25},
    {553, 3, "SETS", 31}, {553, 3, "UNION", 31}, {553, 3, "CHAIN", 41}, {553, 3, "WALK", 41},
    {553, 3, "SINGLE", 4},
    {553, 4, "XPLANE", 11}, {553, 4, "YPLANE", 12}, {553, 4, "ZPLANE", 13},
    // MOVELOAD (slot 556)
    {556, 1, "TYPE1", 1}, {556, 1, "TYPE2", 2}, {556, 1, "TYPE3", 3},
    // MKMISC (slot 557)
    {557, 1, "TYPE1", 1},
    {557, 2, "OPTION1", 1}, {557, 2, "OPTION2", 2}, {557, 2, "OPTION3", 3},
    {557, 4, "ELEMENT", 1}, {557, 4, "MATERIAL", 2}, {557, 4, "GEOMETRY", 3}, {557, 4, "ALL", 4},
    {557, 4, "GROUP", 5},
    // LOAD (slot 558)
    {558, 1, "STATIC", 1}, {558, 1, "DYNAMIC", 2},
    // MOORING (slot 559)
    {559, 2, "TYPE1", 1}, {559, 2, "TYPE2", 2},
    // CHG_ELEM (slot 560)
    {560, 1, "TYPE1", 1},
    // MKINPILE (slot 561)
    {561, 1, "NO", 0}, {561, 1, "YES", 1},
    // CONNECT (slot 563)
    {563, 1, "TYPE1", 1},
    {563, 2, "ELEMENT", 1}, {563, 2, "MATERIAL", 2}, {563, 2, "GEOMETRY", 3},
    // HYDROXTR (slot 564)
    {564, 1, "DRAG", 1}, {564, 1, "DAMPING", 2},
    {564, 2, "REF1", 1}, {564, 2, "REF2", 2}, {564, 2, "REF3", 3},
    {564, 6, "NODEID", 7}, {564, 6, "NODESET", 47}, {564, 6, "ELEMENT", 1}, {564, 6, "MATERIAL", 2},
    {564, 6, "GEOMETRY", 3}, {564, 6, "GROUP", 5},
    {564, 10, "NODEID", 7}, {564, 10, "NODESET", 47}, {564, 10, "ELEMENT", 1},
    {564, 10, "MATERIAL", 2}, {564, 10, "GEOMETRY", 3}, {564, 10, "GROUP", 5},
}};

}  // namespace zanto
