// The common reporters: every numbered message printed line for line, the
// headers and closing lines, unknown numbers and the silent cases.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "base/error_reporter.h"
#include "platform/units.h"

namespace zanto {
namespace {

using Lines = std::vector<std::string>;

constexpr int kUnit = 47;

// Runs `write` with a print unit opened on a temporary file and returns the
// lines written.
Lines capture(const std::function<void(int)>& write) {
  static int serial = 0;
  // Named after the running test: ctest runs the tests in parallel processes.
  const auto* info = testing::UnitTest::GetInstance()->current_test_info();
  const std::string path = testing::TempDir() + "zanto_error_reporter_" +
                           info->test_suite_name() + "_" + info->name() + "_" +
                           std::to_string(++serial) + ".txt";
  file_delete(path);
  OpenSpec spec;
  spec.file = path;
  spec.status = OpenStatus::New;
  EXPECT_EQ(unit_open(kUnit, spec), 0);
  write(kUnit);
  unit_close(kUnit);
  Lines lines;
  std::ifstream in(path);
  for (std::string s; std::getline(in, s);) lines.push_back(s);
  file_delete(path);
  return lines;
}

Lines concat(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const Lines kWarningHead = {"", "  ** WARNING FROM THE   Z A N T O - A M **"};
const Lines kErrorHead = {"", " *** ERROR FROM THE   Z A N T O - A M ***"};

// ---------------------------------------------------------------- ZANERR

struct ZanCase {
  int code;
  int ival1;
  int ival2;
  double rval1;
  std::vector<double> rval2;
  std::string text;
  Lines body;
};

// clang-format off
const std::vector<ZanCase> kZanCases = {
    {50, 12, 3, 0.0, {0.0}, " ",
     {"     Error in restart specification", "     Cannot find load step :  12 /  3"}},
    {50, 1234, -5, 0.0, {0.0}, " ",
     {"     Error in restart specification", "     Cannot find load step : *** / -5"}},
    {51, 0, 0, 0.0, {0.0}, "", {"     Illegal restart spesification"}},
    {60, 0, 0, 0.0, {0.0}, "Bad thing  ",
     {"     Illegal element properties", "    Bad thing  "}},
    {61, 1234, 0, 0.0, {0.0}, " Missing section",
     {"     Illegal element properties for element     1234", "     Missing section"}},
    {61, 123456789, 0, 0.0, {0.0}, " Big",
     {"     Illegal element properties for element ********", "     Big"}},
    {62, 7, -5, 0.0, {0.0}, " Geometry no. =",
     {"     Illegal element properties for element        7",
      "     Geometry no. =      -5"}},
    {63, 7, 0, -2.5e-3, {0.0}, " Thickness =",
     {"     Illegal element properties for element        7",
      "     Thickness =  -2.500E-03"}},
    {80, 0, 0, 0.0, {0.0}, "Surface size  = 0",
     {"     Error in material model", "    Surface size  = 0"}},
    {100, 0, 0, 0.0, {0.0}, " No nodes", {"     Element data error", "     No nodes"}},
    {101, 0, 0, 0.0, {0.0}, "Zero element length.   L = ",
     {"     Element data error", "    Zero element length.   L =    0.000E+00"}},
    {102, 0, 0, 1234.6, {-0.5}, "Incorrect moment capacities.  Myp / Mzp = ",
     {"     Element data error",
      "    Incorrect moment capacities.  Myp / Mzp =    1.235E+03 /   -5.000E-01"}},
    {103, 42, 3, 0.0, {0.0}, " Plastic",
     {"     Element data error", "     Plastic",
      "     Element number =      42   Failure mode =   3"}},
    {104, 3, 0, 0.0, {1.0, -2.0, 3.0e10}, " Values",
     {"     Element data error", "     Values",
      "          1.000E+00     -2.000E+00      3.000E+10"}},
    {104, 0, 0, 0.0, {1.0}, " None", {"     Element data error", "     None", "    "}},
    {110, 0, 0, 0.0, {0.0}, " No ship",
     {"     Error in SHIP IMPACT definition", "     No ship"}},
    {111, -3, 0, 0.0, {0.0}, " ISHIP = ",
     {"     Error in SHIP IMPACT definition", "     ISHIP =   -3"}},
    {112, 0, 0, 7.5e5, {0.0}, " Speed = ",
     {"     Error in SHIP IMPACT definition", "     Speed =    7.500E+05"}},
    {113, 0, 0, 1.0, {2.0}, " P1 / P2 = ",
     {"     Error in SHIP IMPACT definition", "     P1 / P2 =    1.000E+00 /    2.000E+00"}},
    {115, 3, 0, 0.0, {0.0}, " Impact specified at illegal position : IPOS = ",
     {"     Error in SHIP IMPACT calculation",
      "     Impact specified at illegal position : IPOS =    3"}},
    {117, 0, 0, 0.0, {0.0}, " Negative load-indentation no. is illegal  : ISHIP = ",
     {"     Error in SHIP's load-indentation definition",
      "     Negative load-indentation no. is illegal  : ISHIP =    0"}},
    {118, 0, 0, -1.0, {0.0}, " Negative impact loads are illegal :  P1 = ",
     {"     Error in SHIP's load-indentation definition",
      "     Negative impact loads are illegal :  P1 =  -1.000E+00"}},
    {119, 3, 0, 0.0, {3.0, 2.0, 1.0}, " Illegal impact loads. Legal combinations are P1 < P2 < P3 ",
     {"     Error in SHIP's load-indentation definition",
      "     Illegal impact loads. Legal combinations are P1 < P2 < P3 ",
      "        3.000E+00    2.000E+00    1.000E+00"}},
    {200, 0, 0, 0.0, {0.0}, "PROPAR  ",
     {"     Error return from routine  -PROPAR  -", "     Analysis aborted "}},
    {201, 0, 0, 0.0, {0.0}, "SOLVE", {"     Internal error situation inside routine -SOLVE-"}},
    {202, 0, 0, 1.0e-3, {0.0}, " Divergence, norm =",
     {"     Error in iteration procedure", "     Divergence, norm =   1.000E-03"}},
    {203, 0, 0, 0.0, {0.0}, " No convergence",
     {"     Error in iteration procedure", "     No convergence"}},
};
// clang-format on

Lines zanerr(std::string_view routine, int number, const ZanCase& c, int label) {
  return capture([&](int lpu) {
    ZANERR(routine, number, c.ival1, c.ival2, c.rval1, std::span<const double>(c.rval2), c.text,
           label, lpu);
  });
}

TEST(ZANERR, EveryCodeAsWarningAndAsError) {
  for (const auto& c : kZanCases) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    const Lines closing = {"     Detected by routine -EL01SH-"};
    EXPECT_EQ(zanerr("EL01SH", c.code, c, 0), concat(concat(kWarningHead, c.body), closing));
    EXPECT_EQ(zanerr("EL01SH", -c.code, c, 0), concat(concat(kErrorHead, c.body), closing));
  }
}

TEST(ZANERR, ClosingLineCarriesTheLabel) {
  const ZanCase c{200, 0, 0, 0.0, {0.0}, "PROPAR  ", {}};
  EXPECT_EQ(zanerr("ZANTO ", -200, c, 7900),
            (Lines{"", " *** ERROR FROM THE   Z A N T O - A M ***",
                   "     Error return from routine  -PROPAR  -", "     Analysis aborted ",
                   "     Detected by routine -ZANTO - called at or near label   7900"}));
  // A label too wide for its six columns prints as asterisks.
  EXPECT_EQ(zanerr("MSHIP", -51, c, -1234567).back(),
            "     Detected by routine -MSHIP- called at or near label ******");
}

TEST(ZANERR, ScalarSecondRealOverload) {
  const Lines out =
      capture([](int lpu) { ZANERR("DSUROF", -102, 0, 0, 1.0, 2.0, " RZYB = ", 10, lpu); });
  EXPECT_EQ(out, concat(kErrorHead,
                        {"     Element data error", "     RZYB =    1.000E+00 /    2.000E+00",
                         "     Detected by routine -DSUROF- called at or near label     10"}));
}

TEST(ZANERR, ListsOfRealsWrapAndStopAtTheirEnd) {
  // More reals than fit one line continue on further lines of the same form.
  const ZanCase four{104, 4, 0, 0.0, {1.0, 2.0, 3.0, 4.0}, " Four", {}};
  EXPECT_EQ(zanerr("X", -104, four, 0),
            concat(kErrorHead, {"     Element data error", "     Four",
                                "          1.000E+00      2.000E+00      3.000E+00",
                                "          4.000E+00", "     Detected by routine -X-"}));
  const ZanCase six{119, 6, 0, 0.0, {1.0, 2.0, 3.0, 4.0, 5.0, 6.0}, " Six", {}};
  const Lines out = zanerr("X", -119, six, 0);
  ASSERT_EQ(out.size(), 7u);
  EXPECT_EQ(out[4], "        1.000E+00    2.000E+00    3.000E+00    4.000E+00    5.000E+00");
  EXPECT_EQ(out[5], "        6.000E+00");
  // A count beyond the list prints only the values that exist; a negative
  // count prints none.
  const ZanCase short_list{104, 5, 0, 0.0, {1.0, 2.0}, " Short", {}};
  EXPECT_EQ(zanerr("X", -104, short_list, 0)[4], "          1.000E+00      2.000E+00");
  const ZanCase negative{104, -2, 0, 0.0, {1.0}, " Negative", {}};
  EXPECT_EQ(zanerr("X", -104, negative, 0)[4], "    ");
  // An empty list for a code that shows the second real prints it as zero.
  const ZanCase empty{102, 0, 0, 1.0, {}, " Empty", {}};
  EXPECT_EQ(zanerr("X", -102, empty, 0)[3], "     Empty   1.000E+00 /    0.000E+00");
}

TEST(ZANERR, UnknownNumbers) {
  const ZanCase c{0, 1, 2, 3.0, {4.0}, "TEXT", {}};
  struct Unknown {
    int number;
    Lines head;
    std::string illegal;
  };
  const std::vector<Unknown> cases = {
      {114, kWarningHead, "     Illegal warning/error number ...    114"},
      {-116, kErrorHead, "     Illegal warning/error number ...    116"},
      {1, kWarningHead, "     Illegal warning/error number ...      1"},
      {-204, kErrorHead, "     Illegal warning/error number ...    204"},
      {1234567, kWarningHead, "     Illegal warning/error number ... ******"},
      {INT_MIN, kErrorHead, "     Illegal warning/error number ... ******"},
  };
  for (const auto& u : cases) {
    SCOPED_TRACE(u.number);
    EXPECT_EQ(
        zanerr("ZANLOA", u.number, c, 900),
        concat(u.head, {"", " *** ERROR return from  ZANTO  error handling routine -ZANERR- ***",
                        u.illegal}));
  }
}

TEST(ZANERR, SilentForNumberZeroOrNoPrintUnit) {
  const ZanCase c{0, 1, 2, 3.0, {4.0}, "TEXT", {}};
  EXPECT_TRUE(zanerr("X", 0, c, 900).empty());
  for (int lpu : {0, -1}) {
    const Lines out = capture([&](int) { ZANERR("X", -200, 0, 0, 0.0, 0.0, "PROPAR", 1, lpu); });
    EXPECT_TRUE(out.empty());
  }
}

// ---------------------------------------------------------------- NPMERR

const Lines kNpmWarningHead = {"", "  ** WARNING FROM  Z A N T O   **"};
const Lines kNpmErrorHead = {"", " *** ERROR FROM  Z A N T O   ***"};

// Every code with IVAL1 = 7, IVAL2 = (11, 22, 33, 44, 55, 66) and TEXT "TXT".
struct NpmCase {
  int code;
  Lines body;
};

const std::vector<NpmCase> kNpmCases = {
    {1, {"     Logical file unit number      7 not found"}},
    {2, {"     Ambiguous logical file unit number      7"}},
    {3, {"     Fetching TXT failed"}},
    {4, {"     Allocate storage failed"}},
    {5, {"     Release storage failed"}},
    {6, {"     Merging of text failed"}},
    {7, {"     Index to TXT out of range"}},
    {8, {"     Generating TXT to be processed failed"}},
    {9, {"     Extracting TXT failed"}},
    {10, {"     Array TXT is undefined"}},
    {11, {"     Opening of HOB-DMS book-keeping system failed"}},
    {12, {"     Writing of system heading failed"}},
    {13, {"     Initiating of TELK command processor failed"}},
    {14, {"     Defining of prompt string failed"}},
    {15, {"     Storing default values failed"}},
    {16, {"     Reading of new command failed"}},
    {18, {"     Command sequence number outside limit"}},
    {19, {"     Executing of new command failed"}},
    {20, {"     TXT of PLV failed"}},
    {21, {"     File handling command failed"}},
    {22, {"     TXT file is not opened"}},
    {23, {"     Opening of TXT file failed"}},
    {24, {"     Closing of TXT file failed"}},
    {25, {"     Initializing TXT file failed"}},
    {26, {"     Labeling plot file failed"}},
    {27, {"     Checking plot file failed"}},
    {28, {"     Listing of TXT failed"}},
    {29, {"     The TXT file is empty"}},
    {30, {"     TXT file is not read"}},
    {31, {"     Print command failed"}},
    {32, {"     Printing of TXT table failed"}},
    {33, {"     Reading temporary print data failed"}},
    {34, {"     TXT load step invalid or out of range -", "     Ldcs :     7   Ldst :    11"}},
    {35, {"     Specified TXTnumber not found :       7"}},
    {36,
     {"     No such node number for specified element -",
      "     Elem. no. :       7  Node no. :      11"}},
    {37, {"     Reading print data for load case   7, load step  11 failed"}},
    {38, {"     Cannot find specified load step -", "     Ldcs :     7   Ldst :    11"}},
    {39, {"     Table content not defined"}},
    {40, {"     Specificated direction illegal"}},
    {41, {"     Specification command failed"}},
    {42, {"     No such device name, device: TXT"}},
    {43, {"     Ambiguous device name, device: TXT"}},
    {44, {"     Illegal device name length, device: TXT"}},
    {45, {"     Remote device not specified"}},
    {46, {"     Setting of page size failed", "     columns:  11", "     lines  :  22"}},
    {47, {"     Setting TXT failed"}},
    {48, {"     TXT failed"}},
    {49, {"     Illegal line number, line number:  7"}},
    {50, {"     Illegal device number, device number:  7"}},
    {51, {"     Main plot command failed"}},
    {52, {"     Defining plot area failed"}},
    {53, {"     Defining page coordinates failed"}},
    {54, {"     Defining new picture failed", "     picture identifier:      7"}},
    {55, {"     Justifying frame coordinates failed"}},
    {56, {"     Getting frame coordinates failed"}},
    {57, {"     No current picture is specified"}},
    {58, {"     Picture identifier is out of range", "     picture identifier:      7"}},
    {59, {"     Defining new segment in PLV failed", "     segment identifier:      7"}},
    {60, {"     Number of segments out of range", "     number of segments:      7"}},
    {61, {"     Fetching new segment identifier failed", "     segment identifier:      7"}},
    {62, {"     Inserting of new segment failed"}},
    {63, {"     Generating of TXT segment failed"}},
    {64, {"     Generating of TXT plot failed"}},
    {71, {"     Pseudo picture handling command failed"}},
    {72, {"     Restoring picture from plot file failed", "     picture identifier:      7"}},
    {73, {"     Displaying current picture failed", "     picture identifier:      7"}},
    {74, {"     Storing current picture failed", "     picture identifier:      7"}},
    {75, {"     Deleting current picture failed", "     picture identifier:      7"}},
    {81, {"     Data specification command failed"}},
    {82, {"     Updating matrix of set entities failed"}},
    {83, {"     Updating TXT specification failed"}},
    {84, {"     Too many entities in one set - max is :     7"}},
    {85, {"     Erroneous input parameters"}},
    {91, {"     Entity hierarchy command failed"}},
    {92, {"     Set already defined - setname : TXT"}},
    {93, {"     Set not defined - setname : TXT"}},
    {94, {"     No more sets available - max  7 sets allowed"}},
    {101, {"     Decoding sub-command no.  7 in subset no.11 failed"}},
    {102, {"     Too many sub-command parts at level : 7  max is : 11"}},
    {103, {"     Too many sub-commands in sub-command set - max is :  7"}},
    {104, {"     Too many TXTcommand parts specified - max is :  7"}},
    {105, {"     Too long TXTcommand part - max length is :  7"}},
    {150,
     {"     Error recovering TXT array", "     for load step number    11",
      "     File array number            IARR =    22",
      "     File address                 IADD =    33",
      "     Parameter type               ITYP =    44",
      "     Number of elements allocated INEA =    55",
      "     Number of elements stored    INEC =    66"}},
    {151, {"     TXT array not allocated", "     for load step number    11"}},
    {152, {"     Error in accessing result file information"}},
    {201, {"     Internal error situation has occurred inside routine -TXT-"}},
};

Lines npmerr(int number, std::span<const std::int32_t> ival2, int label) {
  return capture([&](int lpu) { NPMERR("STOSTR", number, 7, ival2, "TXT", label, lpu); });
}

TEST(NPMERR, EveryCodeAsWarningAndAsError) {
  const std::vector<std::int32_t> ival2 = {11, 22, 33, 44, 55, 66};
  for (const auto& c : kNpmCases) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    // Warnings have no closing line; errors end with it and an empty line.
    EXPECT_EQ(npmerr(c.code, ival2, 0), concat(kNpmWarningHead, c.body));
    EXPECT_EQ(npmerr(-c.code, ival2, 0),
              concat(concat(kNpmErrorHead, c.body), {"     Detected by routine -STOSTR-", ""}));
  }
}

TEST(NPMERR, StoreFailureWithLabel) {
  const Lines out =
      capture([](int lpu) { NPMERR("STOSTR", -48, 0, 0, "Store structure data", 903, lpu); });
  EXPECT_EQ(out, concat(kNpmErrorHead,
                        {"     Store structure data failed",
                         "     Detected by routine -STOSTR- called at or near label    903", ""}));
}

TEST(NPMERR, ShortIntegerListPrintsZeros) {
  const std::vector<std::int32_t> one = {5};
  const Lines out = npmerr(46, one, 0);
  EXPECT_EQ(out, concat(kNpmWarningHead, {"     Setting of page size failed", "     columns:   5",
                                          "     lines  :   0"}));
}

TEST(NPMERR, UnknownNumbersAndSilentCases) {
  const std::vector<std::int32_t> ival2 = {1};
  for (int number : {17, -65, 70, -153, 200, -202, INT_MIN}) {
    SCOPED_TRACE(number);
    const std::string code = number == INT_MIN ? "******" : [&] {
      std::string s = std::to_string(number < 0 ? -number : number);
      return std::string(6 - s.size(), ' ') + s;
    }();
    EXPECT_EQ(npmerr(number, ival2, 900),
              concat(number > 0 ? kNpmWarningHead : kNpmErrorHead,
                     {"", " *** ERROR return from routine -NPMERR- ***",
                      "     Illegal warning/error number ... " + code}));
  }
  EXPECT_TRUE(npmerr(0, ival2, 900).empty());
  for (int lpu : {0, -6}) {
    EXPECT_TRUE(capture([&](int) { NPMERR("X", -48, 0, 0, "Store", 1, lpu); }).empty());
  }
}

// ---------------------------------------------------------------- ERRBOX

const std::string kStars = " " + std::string(57, '*');

TEST(ERRBOX, FullNotice) {
  const std::string message = "Zero pivot in the stiffness matrix      ";
  ASSERT_EQ(message.size(), 40u);
  EXPECT_EQ(
      capture([&](int lpu) { ERRBOX("ERRELM", "EL01SH", message, lpu); }),
      (Lines{" ", " ", " ", kStars, " ERROR  print from  ZANTO  error handling routine: ERRELM",
             kStars, "", "  Error detected by the routine: EL01SH", "    ", kStars, " " + message,
             kStars, "    "}));
}

TEST(ERRBOX, BlankMessageStopsAfterTheDetector) {
  const Lines expected = {" ",
                          " ",
                          " ",
                          kStars,
                          " ERROR  print from  ZANTO  error handling routine: ERRSOL",
                          kStars,
                          "",
                          "  Error detected by the routine: ZANTO "};
  EXPECT_EQ(capture([](int lpu) { ERRBOX("ERRSOL", "ZANTO", std::string(40, ' '), lpu); }),
            expected);
  // Only the first five characters decide.
  EXPECT_EQ(capture([](int lpu) { ERRBOX("ERRSOL", "ZANTO", "     x", lpu); }), expected);
  EXPECT_EQ(capture([](int lpu) { ERRBOX("ERRSOL", "ZANTO", "", lpu); }), expected);
}

TEST(ERRBOX, NamesAndMessageCutOrPadded) {
  const Lines out = capture([](int lpu) {
    ERRBOX("ERRNODEXTRA", "AB", "    xThis message is longer than forty characters", lpu);
  });
  ASSERT_EQ(out.size(), 13u);
  EXPECT_EQ(out[4], " ERROR  print from  ZANTO  error handling routine: ERRNOD");
  EXPECT_EQ(out[7], "  Error detected by the routine: AB    ");
  EXPECT_EQ(out[10], "     xThis message is longer than forty c");
}

}  // namespace
}  // namespace zanto
