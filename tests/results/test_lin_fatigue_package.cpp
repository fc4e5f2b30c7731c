// The files of the linear-mode analysis for the fatigue program: the two
// transfer tables (rows per hot spot and attribute, long rows continued)
// and the command package, compared whole against hand-written texts for
// packages with and without force records, end values and acceleration
// records; the refusals that write nothing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/units.h"
#include "results/linear_mode/lin_steps.h"
#include "support/print_file.h"

namespace zanto {
namespace {

using Ints = std::vector<std::int32_t>;
using Reals = std::vector<double>;

constexpr int kTableUnit = 74;
constexpr int kPackageUnit = 76;
// SetUp opens this unit on print.out for the whole test, and LIN_1500 gets it as its print unit.
// The two units above are opened and closed around each call by written().
constexpr int kPrintUnit = 17;

class LinFatiguePackage : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and a random number keep test processes that run side by side out of each
    // other's directory.
    dir_ = std::filesystem::temp_directory_path() /
           ("zanto_k64_" + std::to_string(::getpid()) + "_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir_);
    set_terminal_streams(nullptr, &terminal_);
    OpenSpec s;
    s.file = (dir_ / "print.out").string();
    ASSERT_EQ(unit_open(kPrintUnit, s), 0);
  }
  // The order matters: the print unit is closed before its directory goes, and the terminal unit
  // is flushed while terminal_ is still attached, since the stream dies with the fixture. The
  // error_code overload keeps a failed removal from throwing.
  void TearDown() override {
    unit_close(kPrintUnit);
    unit_flush(kUnitTerminalOut);
    set_terminal_streams(nullptr, nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // Runs `write` with `unit` open on a fresh file and returns the file.
  template <class Write>
  std::string written(int unit, Write write) {
    const std::filesystem::path file = dir_ / ("unit" + std::to_string(unit) + ".txt");
    // The file name depends on the unit alone, so a second call in the same test would meet the
    // file of the first one.
    std::filesystem::remove(file);
    OpenSpec s;
    s.file = file.string();
    EXPECT_EQ(unit_open(unit, s), 0);
    write();
    // Closing comes before reading, so that buffered output has reached the file. A `write` that
    // prints nothing gives an empty string, which the refusal tests rely on.
    unit_close(unit);
    return read_file(file);
  }
  // Returns everything printed since SetUp, not just the last call's lines. A test with several
  // calls therefore has to search the text after its first comparison.
  std::string print() {
    unit_flush(kPrintUnit);
    return read_file(dir_ / "print.out");
  }
  std::string terminal() {
    unit_flush(kUnitTerminalOut);
    return terminal_.str();
  }

  std::filesystem::path dir_;
  std::ostringstream terminal_;
};

// F2S records from their values: record k holds values[k - 1].
struct Records {
  // One-based start positions with one entry more than there are records. The values {-1}, {2, 12,
  // 0} give mp = 1, 2, 5: record 2 starts at 2 and ends before 5, and n() is 2.
  Ints mp{1};
  Reals data;
  explicit Records(const std::vector<Reals>& values) {
    for (const Reals& r : values) {
      data.insert(data.end(), r.begin(), r.end());
      mp.push_back(mp.back() + static_cast<int>(r.size()));
    }
    // data() of an empty vector may be null; the filler value gives a real pointer while n() stays
    // 0.
    if (data.empty()) data.push_back(0.0);
  }
  int n() const { return static_cast<int>(mp.size()) - 1; }
};

// Pads to w columns and adds the newline. Longer text is not cut, and an empty string becomes a
// line of w blanks.
std::string pad80(const std::string& s, std::size_t w = 80) {
  return s + std::string(w > s.size() ? w - s.size() : 0, ' ') + "\n";
}

// The 44 header records and the options block.
std::string header(int str, int natt) {
  const std::string eq = "! " + std::string(70, '='), dash = "! " + std::string(70, '-');
  std::string t;
  for (const std::string& s :
       {std::string("!"), eq, std::string("!     Command Packages for Kep64"),
        std::string("!     Version 869,  2013-10-27"), dash, std::string("!"), dash,
        std::string("!     Analysis Heading"), dash, std::string("!"), std::string(" BeginHeading"),
        std::string("   Insert your heading"), std::string(" EndHeading"), std::string("!"),
        std::string(" BeginKep64_Gen"), dash,
        std::string("!     K e p 6 4  -  G e n e r a l   D a t a"), dash, std::string("!"),
        std::string(" TimFst    10"), std::string("!"),
        std::string(" iMaxTime   1   ! Use Max Time and uneven nTS"), std::string("!")})
    t += pad80(s);
  // This record is only 40 columns wide, so it can't go through the loops, which pad to 80. The
  // package is compared whole, so trailing blanks count.
  t += pad80(" nCaseTot   3", 40);
  for (const std::string& s :
       {std::string(" nTSAvg    10"), std::string("!"),
        std::string(" Cases         FILE    drfile.txt"), std::string("!"),
        std::string(" Probabilities FILE    probfile.txt"), std::string("!"),
        std::string(" MaxDamPrint 10 0"), std::string("!"), std::string(" EndKep64_Gen"),
        std::string("!"), std::string(" BeginKep64_SN"), dash,
        std::string("!     K e p 6 4  -  S N   D a t a"), dash, std::string("!"),
        "!" + std::string(47, ' ') + "- Define Default SN_Curve",
        std::string(" SN_Curve  NORSOK  D   AIR        All"), std::string("!"),
        std::string(" EndKep64_SN"), std::string("!")})
    t += pad80(s);
  // The options block is not padded: each line ends right after its text.
  t += "! F2S options\n!\n";
  t += " iF2S_Str     " + std::to_string(str) + "\n nF2S_Att     " + std::to_string(natt) + "\n!\n";
  return t;
}

// The closing part is the same for every package. Its A2S block is empty and is there even when
// the body already holds a filled one. The two empty strings at the end stand for two lines of 80
// blanks.
std::string trailer() {
  const std::string dash = "! " + std::string(70, '-');
  std::string t;
  for (const std::string& s :
       {std::string("!"), std::string(" BeginKep64_A2S"), std::string("!"),
        std::string(" EndKep64_A2S"), std::string("!"), std::string(" BeginKep64_SCF"), dash,
        std::string("!     K e p 6 4  -  Stress Concentration Factors"), dash, std::string("!"),
        std::string(" DEFSCF   1.0"), std::string("!"), std::string(" EndKep64_SCF"),
        "! " + std::string(33, '-') + " E O F " + std::string(26, '-'), std::string(""),
        std::string("")})
    t += pad80(s);
  return t;
}

// The model of the packages: hot spots are elements 2 and 4 (external 102,
// 104) of geometries 1 and 2 (thickness 0.025 and 0.012); elements 1 and 3
// (external 101, 103) are the force elements.
const Ints kMelex{101, 102, 103, 104};
const Ints kMelgeo{1, 1, 2, 2};
// Three values per geometry, the thickness first. The nines are fillers that would show up in the
// thickness lines if a wrong position were read. Hot spot 2 is element 4, geometry 2, so its
// thickness is the fourth value, 0.012.
const Reals kTcrgeo{0.025, 9, 9, 0.012, 9, 9};
// Positions in kMelex, not external numbers; the package prints them as 102 and 104.
const Ints kMhot{2, 4};

TEST_F(LinFatiguePackage, TableFilesHoldOneRowPerHotSpotAndAttribute) {
  // F2S(j, h, a) = j + 10 h + 100 a, two hot spots, two attributes.
  Reals f2s;
  // The loops run j fastest and the attribute slowest, which is the storage order of F2S(j, h, a).
  // The digits of a value name its place: 213 is attribute 2, hot spot 1, freedom 3.
  for (int a = 1; a <= 2; ++a)
    for (int h = 1; h <= 2; ++h)
      for (int j = 1; j <= 3; ++j) f2s.push_back(j + 10 * h + 100 * a);
  const std::string text =
      written(kTableUnit, [&] { LIN_1400(3, 2, f2s.data(), 2, kTableUnit); });
  // nHot counts rows, two hot spots times two attributes, and the rows of attribute 1 all come
  // before those of attribute 2.
  EXPECT_EQ(text,
            "#\n"
            "nHot            4\n"
            "nSumFDof        3\n"
            "#\n"
            "  1.1100E+02  1.1200E+02  1.1300E+02\n"
            "  1.2100E+02  1.2200E+02  1.2300E+02\n"
            "  2.1100E+02  2.1200E+02  2.1300E+02\n"
            "  2.2100E+02  2.2200E+02  2.2300E+02\n"
            "#\n");
  // With one freedom each value is a row of its own. The minus sign takes up one of the leading
  // blanks, so the columns stay aligned.
  const Reals a2s{-0.5, 2.5e-7};
  EXPECT_EQ(written(kTableUnit, [&] { LIN_1410(1, 1, a2s.data(), 2, kTableUnit); }),
            "#\n"
            "nHot            2\n"
            "nADof           1\n"
            "#\n"
            " -5.0000E-01\n"
            "  2.5000E-07\n"
            "#\n");
}

TEST_F(LinFatiguePackage, RowsOfMoreThan300ValuesContinueOnAFurtherLine) {
  const int n = 301;
  Reals f2s(static_cast<std::size_t>(n), 1.0);
  // A last value unlike the others shows that the continuation line holds value 301 and not a
  // repeat.
  f2s.back() = 2.0;
  const std::vector<std::string> lines = [&] {
    const std::string text = written(kTableUnit, [&] { LIN_1400(n, 1, f2s.data(), 1, kTableUnit); });
    std::vector<std::string> v;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
  }();
  // Four heading lines, the row on two lines, and the closing "#".
  ASSERT_EQ(lines.size(), 7u);
  std::string full;
  for (int j = 0; j < 300; ++j) full += "  1.0000E+00";
  EXPECT_EQ(lines[4], full);
  EXPECT_EQ(lines[5], "  2.0000E+00");
}

// The package of a case: force records (element, code, end or -1 for none),
// acceleration records (code, node) and other records in between.
struct PackageCase {
  const char* what;
  // The first value of a record is its kind: 1 for force, followed by element, code and an
  // optional end; 2 for acceleration, followed by code and node. Element is a position in kMelex.
  // The records that start with -1 or 5 leave no trace in the expected text.
  std::vector<Reals> records;
  int natt;
  // Holds only what depends on the case; header() and trailer() are put around it for the
  // comparison.
  std::string expected_body;  // from the fatigue-check block on
};

TEST_F(LinFatiguePackage, CommandPackageLayouts) {
  const std::string f2s_name = "/tmp/run_elm_7.f2s", a2s_name = "/tmp/run_elm_7.a2s";
  const std::string check_head =
      "'\n BeginKep64_FatigueCheck\n'\n'                nHot  nFDofCode  SubStruID   nForceElem\n";
  const std::string hot_ids = "'\n'                HotID_1   HotID_2   HotID_3 .....\n";
  // The external numbers of both hot spots. The line is repeated once per attribute, so two
  // attributes give four hot-spot entries, in step with nHot.
  const std::string ids = "                    102       104\n";
  // Builds the attribute block: the count is hot spots times attributes, then one line per
  // attribute repeats its number for each of the two hot spots.
  auto attributes = [](int natt) {
    std::string t = "'\n'\n'                SubStruID   nHot      \n  HotAttributes         7" +
                    std::string(7, ' ') + std::to_string(2 * natt) +
                    "    !  Side of Shell elem \n'\n'                HotAt_1   HotAt_2   HotAt_3 .....\n";
    for (int a = 1; a <= natt; ++a)
      t += std::string(13, ' ') + std::string(9, ' ') + std::to_string(a) + std::string(9, ' ') +
           std::to_string(a) + "\n";
    return t + "'\n'\n";
  };
  const std::string check_end = "'\n EndKep64_FatigueCheck\n'\n";
  // `ends` is empty when no force record has an end value; the heading of the end lines then drops
  // out as well, so it is passed in together with them.
  auto f2s_block = [&](int natt, const std::string& ends) {
    std::string t = "'\n BeginKep64_F2S\n'\n'                SubStruID\n"
                    "  GeneralF2S           7   File   " + f2s_name +
                    "\n'\n'                SubStruID\n  GeneralThick         7\n";
    for (int a = 1; a <= natt; ++a) t += std::string(13, ' ') + "     0.025     0.012\n";
    t += "'\n'\n" + ends + "'\n EndKep64_F2S\n'\n";
    return t;
  };
  const std::string a2s_block = "'\n BeginKep64_A2S\n'\n'                SubStruID\n"
                                "  GeneralA2S           7   File   " + a2s_name +
                                "\n'\n EndKep64_A2S\n'\n";
  const std::string ends_head = "'\n'                 End     Elem_1    Elem_2 ....\n";

  // The first case has two attributes, hence nHot 4. Only the force record of element 1 carries an
  // end, so there is one ElementEnd line, for 101. Its two acceleration records share code 12 and
  // give a single AccData line, with node 55 from the later one. Without acceleration records both
  // the AccData line and the filled A2S block are absent. Without force records the code and the
  // element count are 0 and the element line is blank, but the F2S block is still written.
  const std::vector<PackageCase> cases = {
      {"force records with an end, accelerations, two attributes",
       {{-1}, {2, 12, 0}, {1, 1, 123, 2}, {1, 3, 123}, {5}, {2, 12, 55}},
       2,
       check_head + "  SubStructure     4       123           7         2\n" +
           "'\n'                Elem_1    Elem_2 ....\n" + "                    101       103\n" +
           hot_ids + ids + ids + attributes(2) +
           "'                NodeID     accDofs SubStruID\n"
           "  AccData            55        12         7\n'\n'\n" +
           check_end + f2s_block(2, ends_head + "  ElementEnd       2       101\n") + a2s_block},
      {"no acceleration records, no end values",
       {{-1}, {1, 1, 45}, {1, 3, 45}},
       1,
       check_head + "  SubStructure     2        45           7         2\n" +
           "'\n'                Elem_1    Elem_2 ....\n" + "                    101       103\n" +
           hot_ids + ids + attributes(1) + check_end + f2s_block(1, "")},
      {"no force records",
       {{-1}, {2, 3, 0}},
       1,
       check_head + "  SubStructure     2         0           7         0\n" +
           "'\n'                Elem_1    Elem_2 ....\n" + std::string(13, ' ') + "\n" + hot_ids +
           ids + attributes(1) +
           "'                NodeID     accDofs SubStruID\n"
           "  AccData             0         3         7\n'\n'\n" +
           check_end + f2s_block(1, "") + a2s_block},
  };
  for (const PackageCase& c : cases) {
    const Records r(c.records);
    int ierr = 0;
    const std::string text = written(kPackageUnit, [&] {
      // The file names are passed with trailing blanks, while the expected text has the newline
      // right after the name, so the blanks must be trimmed.
      LIN_1500(r.n(), r.mp.data(), r.data.data(), 7, kMelex.data(), nullptr, 2, kMhot.data(),
               c.natt, kMelgeo.data(), 3, kTcrgeo.data(), f2s_name + "      ", a2s_name + "  ", 0,
               kPackageUnit, kPrintUnit, ierr);
    });
    EXPECT_EQ(ierr, 0) << c.what;
    EXPECT_EQ(text, header(0, c.natt) + c.expected_body + trailer()) << c.what;
  }
}

TEST_F(LinFatiguePackage, EndValuesOfRecordsBeyondTheHundredthAreKept) {
  // Record 150 carries an end value: its line is written like any other.
  std::vector<Reals> records(149, Reals{5});
  // Element 3 with end 2, behind 149 records that are neither force nor acceleration; the line
  // must show its external number 103.
  records.push_back({1, 3, 1, 2});
  const Records r(records);
  int ierr = 0;
  const std::string text = written(kPackageUnit, [&] {
    LIN_1500(r.n(), r.mp.data(), r.data.data(), 7, kMelex.data(), nullptr, 2, kMhot.data(), 1,
             kMelgeo.data(), 3, kTcrgeo.data(), "a.f2s", "a.a2s", 1, kPackageUnit, kPrintUnit,
             ierr);
  });
  EXPECT_EQ(ierr, 0);
  EXPECT_NE(text.find("\n  ElementEnd       2       103\n"), std::string::npos);
  // The argument after the file names is the stress option, 1 here and 0 in the other packages.
  EXPECT_NE(text.find("\n iF2S_Str     1\n"), std::string::npos);
}

TEST_F(LinFatiguePackage, RefusedPackages) {
  // Set back to 0 before each further call, so that each -1 comes from the call just made.
  int ierr = 0;
  // Two force codes: the report on the terminal, nothing written.
  const Records two({{1, 1, 123}, {1, 3, 12}});
  std::string text = written(kPackageUnit, [&] {
    LIN_1500(two.n(), two.mp.data(), two.data.data(), 7, kMelex.data(), nullptr, 2, kMhot.data(),
             1, kMelgeo.data(), 3, kTcrgeo.data(), "a", "b", 0, kPackageUnit, kPrintUnit, ierr);
  });
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(text, "");
  EXPECT_EQ(terminal(),
            "  Cannot use different Force-Codes\n"
            "  First Dof Code:   123\n"
            "  Next  Dof Code:    12\n");
  // The whole print file can be compared only here, while it holds the output of one call.
  EXPECT_EQ(print(), "*** ERROR IN LIN_1500 ***\n");

  // More hot spots than the package describes.
  ierr = 0;
  const Records one({{1, 1, 123}});
  text = written(kPackageUnit, [&] {
    // The count is one above the limit, but kMhot has just two entries: the refusal has to come
    // before the hot spots are read.
    LIN_1500(one.n(), one.mp.data(), one.data.data(), 7, kMelex.data(), nullptr, 100001,
             kMhot.data(), 1, kMelgeo.data(), 3, kTcrgeo.data(), "a", "b", 0, kPackageUnit,
             kPrintUnit, ierr);
  });
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(text, "");
  EXPECT_NE(print().find("*** ERROR IN LIN_1500 ***\n*** Max HotSpots (Max=100000) Exceeded\n"),
            std::string::npos);

  // More force elements and acceleration points than the package holds.
  ierr = 0;
  // All records share code 3, so it is their number, one above the limit, that is refused and not
  // a mix of codes. There is no force record among them.
  const Records many(std::vector<Reals>(100001, Reals{2, 3, 0}));
  text = written(kPackageUnit, [&] {
    LIN_1500(many.n(), many.mp.data(), many.data.data(), 7, kMelex.data(), nullptr, 2,
             kMhot.data(), 1, kMelgeo.data(), 3, kTcrgeo.data(), "a", "b", 0, kPackageUnit,
             kPrintUnit, ierr);
  });
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(text, "");
  EXPECT_NE(print().find("*** ERROR IN LIN_1500 ***\n*** Max IDs      (Max=100000) Exceeded\n"),
            std::string::npos);

  // Two acceleration codes: the package ends after the attribute lines.
  ierr = 0;
  // One force code but acceleration codes 1 and 2. Unlike the refusals above, this one comes when
  // part of the package is already on the file.
  const Records acc({{1, 1, 123}, {2, 1, 0}, {2, 2, 0}});
  text = written(kPackageUnit, [&] {
    LIN_1500(acc.n(), acc.mp.data(), acc.data.data(), 7, kMelex.data(), nullptr, 2, kMhot.data(),
             1, kMelgeo.data(), 3, kTcrgeo.data(), "a", "b", 0, kPackageUnit, kPrintUnit, ierr);
  });
  EXPECT_EQ(ierr, -1);
  const std::string tail =
      "'                HotAt_1   HotAt_2   HotAt_3 .....\n"
      "                      1         1\n'\n'\n";
  // The sizes are unsigned: with a shorter text the subtraction below would wrap round and substr
  // would throw.
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

}  // namespace
}  // namespace zanto
