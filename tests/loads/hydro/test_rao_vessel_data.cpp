// Vessel data from RAO files: parameter lines, headings, response tables
// with their stored phases, the diagonal properties, the size limits and
// the refusals; the file-name lookup and the element heading.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/named_array_register.h"
#include "base/message_store.h"
#include "data/named_parameters.h"
#include "input/auxiliary_file_names.h"
#include "input/file_prompts.h"
#include "loads/hydro/nodal_hydro_input.h"
#include "loads/hydro/rao_vessel_data.h"
#include "platform/text_conversion.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

// Most tests write a small text file into a directory of their own, run a reader on it, and check
// the status, the stored values or the printed text. The central path is read(): it clears one
// buffer of reals, opens the file on a unit, lets RAO_Read fill the buffer and closes the unit.
// Integer and real arrays share that buffer and are found by name, so a check must follow the
// read() it belongs to. The last tests instead pass model arrays with 1-based pointers to the
// routines that find file names, element directions and one store per vessel.
constexpr int kRaoFileUnit = 43;

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A table record of nper periods for nper x ndir entries: period T_p =
// 5 p, amplitude 0.1 p + j, phase `phase`.
std::string rao_record(int nper, int ndir, double phase) {
  std::string s;
  for (int p = 1; p <= nper; ++p) {
    s += std::to_string(5 * p);
    for (int j = 1; j <= ndir; ++j) {
      // std::to_string writes six decimals, which holds these one-decimal amplitudes in full. With
      // ndir 3 the second row reads 10, then 1.2, 2.2 and 3.2, each followed by the phase, so a
      // swapped period or heading shows up as a wrong amplitude.
      s += " " + std::to_string(0.1 * p + j) + " " + std::to_string(phase);
    }
    s += "\n";
  }
  return s;
}

// Owns the scratch directory and the store. The unit number is shared by the tests, so each must
// leave it closed.
class RaoVesselData : public TerminalTest {
 protected:
  void SetUp() override {
    // The running test's name is part of the path, so tests of this fixture do not overwrite each
    // other's vessel.rao or model.fem.
    dir_ = std::filesystem::temp_directory_path() /
           (std::string("zanto_rao_") +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    // Closed before the directory goes, since some platforms refuse to delete an open file; this
    // also covers a test that stops early.
    unit_close(kRaoFileUnit);
    std::filesystem::remove_all(dir_);
  }
  std::string write(const std::string& name, const std::string& text) {
    const std::string path = (dir_ / name).string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before a reader opens the returned path.
    std::ofstream(path) << text;
    return path;
  }
  // Reads the text as a RAO file into a store of `reals` reals.
  int read(const std::string& text, int reals = 20000) {
    // Zeroes the whole store, so nothing from an earlier read() in the same test can satisfy a
    // check. Pointers from array() must not be kept across this call.
    store_.assign(reals, 0.0);
    int st = 0;
    OPNNAM(write("vessel.rao", text), kRaoFileUnit, 1, st);
    // An ASSERT cannot be used here, because it returns without a value and this function returns
    // int.
    EXPECT_EQ(st, 0);
    size_ = reals;
    int ierr = 0;
    // size_ goes in as the room available and comes back as a smaller length after a good read,
    // which TablesHeadingsAndProperties checks.
    RAO_Read(iwa(), store_.data(), size_, kRaoFileUnit, kUnitTerminalOut, ierr);
    unit_close(kRaoFileUnit);
    return ierr;
  }
  // The same memory seen as 32-bit words, two to a real; both views start at the same address.
  std::int32_t* iwa() { return reinterpret_cast<std::int32_t*>(store_.data()); }
  const double* array(const char* name) {
    return optional_real_array(iwa(), store_.data(), name);
  }
  std::filesystem::path dir_;
  std::vector<double> store_;
  int size_ = 0;
};

TEST_F(RaoVesselData, OptionalHeadingIsKeptBesideTheTables) {
  // The heading block may stand before the tables; the tables read as
  // without it, and the heading text is kept in ICHEAD01.
  const std::string tables =
      "BEGINDIRECTIONS\n-180 -90 0\nENDDIRECTIONS\n"
      "BEGINRAO_SURGE\n" + rao_record(2, 3, 0.0) + "ENDRAO_SURGE\n";
  ASSERT_EQ(read("nRAO_Per 2\nnRAO_Dir 3\nBEGINHEADING\nBarge   one\nENDHEADING\n" + tables), 0)
      << printed();
  int st = 0;
  const std::int32_t* head = int_array_at(iwa(), "ICHEAD01", 0, st);
  ASSERT_NE(head, nullptr);
  std::string text;
  // The heading is held one character code to an integer; the loop ends at a zero or after 80.
  for (int k = 0; k < 80 && head[k] != 0; ++k) text += static_cast<char>(head[k]);
  // The three blanks in the file come back as one. Only nine characters are compared, so anything
  // after the text does not matter.
  EXPECT_EQ(text.substr(0, 9), "Barge one");
  const double* data = array("RAO_DATA");
  ASSERT_NE(data, nullptr);
  // Index 4 * 5 + 1 = 21 is the amplitude word of the entry, 0.1 * 2 + 3 = 3.2.
  EXPECT_NEAR(data[4 * (1 + 2 * 2) + 1], 3.2, 1e-12);  // (p 2, j 3, surge)
}

TEST_F(RaoVesselData, TablesHeadingsAndProperties) {
  // Two periods, three headings; heave phases 90 (stored -270), surge
  // phases 0 (kept); no roll table.
  const std::string text =
      "nRAO_Per 2\nnRAO_Dir 3\nKappa 2.7\nAlpha 2.7\n"
      "BEGINDIRECTIONS\n-180 -90 0\nENDDIRECTIONS\n"
      "BEGINRAO_SURGE\n" + rao_record(2, 3, 0.0) + "ENDRAO_SURGE\n"
      "BEGINRAO_HEAVE\n" + rao_record(2, 3, 90.0) + "ENDRAO_HEAVE\n"
      "BEGINPROPERTIES\nDIAGMASS 1 2 3 4 5 6\nDIAGSTIF 10 20 30 40 50 60 70\nENDPROPERTIES\n";
  ASSERT_EQ(read(text), 0) << printed();
  EXPECT_LT(size_, 20000);
  const double* data = array("RAO_DATA");
  ASSERT_NE(data, nullptr);
  // Entry (p, j, i) at 4 ((p - 1) + 2 ((j - 1) + 3 (i - 1))).
  auto entry = [&](int p, int j, int i) { return data + 4 * ((p - 1) + 2 * ((j - 1) + 3 * (i - 1))); };
  struct Case {
    int p, j, i;
    double t, amp, phase;
  };
  const Case cases[] = {
      {1, 1, 1, 5, 1.1, 0.0},   {2, 3, 1, 10, 3.2, 0.0}, {1, 2, 3, 5, 2.1, -270.0},
      {2, 1, 3, 10, 1.2, -270.0}, {1, 1, 4, 0, 0.0, 0.0},  // no roll table
  };
  for (const Case& c : cases) {
    const double* e = entry(c.p, c.j, c.i);
    // The period stands twice in an entry, before the amplitude and before the phase. For p 1, j
    // 2, i 3 the entry starts at 4 * (0 + 2 * (1 + 3 * 2)) = 56 and holds 5, 2.1, 5, -270. A dof
    // without a table has zero in all four words, the period included.
    EXPECT_EQ(e[0], c.t) << c.p << c.j << c.i;
    EXPECT_NEAR(e[1], c.amp, 1e-12) << c.p << c.j << c.i;
    EXPECT_EQ(e[2], c.t) << c.p << c.j << c.i;
    EXPECT_EQ(e[3], c.phase) << c.p << c.j << c.i;
  }
  const double* dir = array("RAO_DIR");
  EXPECT_EQ(dir[0], -180.0);
  EXPECT_EQ(dir[1], -90.0);
  EXPECT_EQ(dir[2], 0.0);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(array("RMASS")[i], i + 1.0);
    // DIAGSTIF is given seven numbers: the first six are stored and the 70 is dropped without an
    // error, whereas five numbers are refused in RefusedFiles.
    EXPECT_EQ(array("STIFF")[i], 10.0 * (i + 1));
    // The file has no line for these two arrays, yet they must exist and hold zeros.
    EXPECT_EQ(array("DAMP")[i], 0.0);
    EXPECT_EQ(array("U_PRE")[i], 0.0);
  }
  // Parameters: a name beginning with I to N holds an integer.
  EXPECT_EQ(GtStru_IN(iwa(), "Kappa"), 3);
  EXPECT_EQ(GtStru_IN(iwa(), "nRAO_Per"), 2);
  EXPECT_EQ(GtStru_IN(iwa(), "nRAO"), 6);
  // dT is a real parameter, so the integer lookup returns this marker value; the real lookup below
  // finds 0.5 although the file never sets it.
  EXPECT_EQ(GtStru_IN(iwa(), "dT"), -987654321);
  int st = 0;
  const std::int32_t* mstru = int_array_at(iwa(), "MSTRU", 0, st);
  // Set as Alpha and found as ALPHA, so the case of the letters does not count.
  EXPECT_NEAR(GTTSTR(mstru, "ALPHA", 0, st), 2.7, 1e-6);
  EXPECT_NEAR(GTTSTR(mstru, "dT", 0, st), 0.5, 1e-12);
  EXPECT_EQ(st, 0);
}

TEST_F(RaoVesselData, RefusedFiles) {
  // A valid start, so that a refusal comes from the block appended to it.
  const std::string head = "nRAO_Per 2\nnRAO_Dir 3\nBEGINDIRECTIONS\n-180 -90 0\nENDDIRECTIONS\n";
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> lines;
  };
  // The block size is nPer (2 nDir + 1): 21 * 617 = 12957 exceeds 12349, while 20 * 617 = 12340
  // fits and the heading limit refuses the file instead. The short RAO_SWAY table has one full
  // record of 1 + 2 * 3 = 7 numbers, but two periods need two.
  const Case cases[] = {
      {"21 periods of 308 headings", "nRAO_Per 21\nnRAO_Dir 308\n",
       {"*** ERROR IN Cmd_Read51 ***", "*** Max Data Exceeds  :     12349",
        "*** Data block size   :     12957", "*** ERROR IN  LOA_1201 ***"}},
      {"20 periods of 308 headings", "nRAO_Per 20\nnRAO_Dir 308\n",
       {"*** ERROR IN Cmd_Read51 ***", "*** Too many headings   :       308",
        "*** Max number allowed  :       100"}},
      {"101 periods", "nRAO_Per 101\nnRAO_Dir 1\n", {"*** Too many periods    :       101"}},
      {"60 headings with their mirrors",
       [] {
         std::string s = "nRAO_Per 1\nnRAO_Dir 60\nBEGINDIRECTIONS\n";
         // Headings run from -177 to 0 in steps of 3, ten to a line. All but 0 gain a mirror, so
         // 60 + 59 = 119.
         for (int j = 0; j < 60; ++j) s += std::to_string(-177 + 3 * j) + (j % 10 == 9 ? "\n" : " ");
         return s + "ENDDIRECTIONS\n";
       }(),
       {"*** Too many headings with mirrors:       119"}},
      {"DIAGMASS of five numbers", head + "BEGINPROPERTIES\nDIAGMASS 1 2 3 4 5\nENDPROPERTIES\n",
       {"*** ERROR in Cmd_Read51 ***", "Too few parameters specified.",
        "Occured during read of   : PROPERTIES", "Sub command              : DIAGMASS"}},
      {"unknown property", head + "BEGINPROPERTIES\nDIAGFOO 1 2 3 4 5 6\nENDPROPERTIES\n",
       {"Illegal sub command.", "Sub command              : DIAGFOO"}},
      {"short table record", head + "BEGINRAO_SWAY\n5 1 0 1 0 1 0\nENDRAO_SWAY\n",
       {"Too few parameters specified.", "Occured during read of   : RAO_SWAY"}},
      {"short heading record",
       "nRAO_Per 2\nnRAO_Dir 3\nBEGINDIRECTIONS\n-180 -90\nENDDIRECTIONS\n",
       {"Too few parameters specified.", "Occured during read of   : DIRECTIONS"}},
  };
  for (const Case& c : cases) {
    EXPECT_NE(read(c.text, 200000), 0) << c.what;
    const std::string text = printed();
    // The added line end pins the end of each message, so a printed number with further digits
    // would fail.
    for (const std::string& l : c.lines) EXPECT_TRUE(has(text, l + "\n")) << c.what << "\n" << text;
  }
  // Without the counts the file is refused.
  EXPECT_NE(read("nRAO_Per 2\n"), 0);
  printed();
}

TEST_F(RaoVesselData, FileNameLookup) {
  const std::string model = write("model.fem",
                                  "NODE 1 0 0 0\n"
                                  "FILENAME Wamit body\n"
                                  "! FILENAME RAO 20 commented.rao\n"
                                  "FILENAME RAO 21 other.rao\n"
                                  "FILENAME rao 20 vessel.rao\n");
  // Room for three names; only the first, the model file's path, is filled in and the rest stays
  // zero.
  std::vector<std::int32_t> names(3 * kAuxFileNameLength, 0);
  CH2WRD(model, names.data(), static_cast<int>(model.size()));
  struct Case {
    const char* key;
    int id;
    std::string file;
  };
  // These cover a key in other letter case, a commented line that must be skipped, a longer key
  // that must not match by its beginning, an unknown number and a blank key. Finding nothing is no
  // error: ierr stays 0 and the name is blank.
  const Case cases[] = {{"RAO", 20, "vessel.rao"}, {"RAO", 21, "other.rao"}, {"RAOX", 21, ""}, {"RAO", 22, ""},
                        {"    ", 20, ""}};
  for (const Case& c : cases) {
    std::string name;
    int ierr = 0;
    INP_0206(names.data(), kRaoFileUnit, c.key, c.id, name, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0) << c.key << c.id;
    EXPECT_EQ(name.size(), static_cast<std::size_t>(kAuxFileNameLength));
    // For an all-blank name find_last_not_of gives npos, and npos + 1 wraps to 0, so the trimmed
    // name is empty.
    EXPECT_EQ(name.substr(0, name.find_last_not_of(' ') + 1), c.file) << c.key << c.id;
    EXPECT_FALSE(unit_is_open(kRaoFileUnit));
  }
  // A model file that does not exist is refused.
  std::vector<std::int32_t> missing(3 * kAuxFileNameLength, 0);
  const std::string gone = (dir_ / "gone.fem").string();
  CH2WRD(gone, missing.data(), static_cast<int>(gone.size()));
  std::string name;
  int ierr = 0;
  INP_0206(missing.data(), kRaoFileUnit, "RAO", 20, name, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_TRUE(has(printed(), "*** ERROR IN INP_0206 ***"));
}

TEST_F(RaoVesselData, ElementHeading) {
  // Nodes 1 (0, 0), 2 (-1, -1), 3 (1, 0): element 1 from node 1 to 2 points
  // at -135 degrees (atan2 over 3.14159), element 2 (1 to 3) at 0; element
  // 3 has three nodes.
  const std::vector<double> tcoord = {0, 0, 0, -1, -1, 0, 1, 0, 0};
  const std::vector<std::int32_t> mnpc = {1, 2, 1, 3, 1, 2, 3};
  // 1-based starts into mnpc with one closing entry: element 3 has 8 - 5 = 3 nodes, where a
  // heading needs two.
  const std::vector<std::int32_t> mpmnpc = {1, 3, 5, 8};
  int ierr = 0;
  // Dividing by 3.14159 shifts the angle by about 1e-4 degrees, hence the wider tolerance than for
  // the zero heading.
  EXPECT_NEAR(MSC_0067(1, mnpc.data(), mpmnpc.data(), tcoord.data(), kUnitTerminalOut, ierr),
              -135.0, 1e-3);
  EXPECT_NEAR(MSC_0067(2, mnpc.data(), mpmnpc.data(), tcoord.data(), kUnitTerminalOut, ierr),
              0.0, 1e-12);
  EXPECT_EQ(ierr, 0);
  MSC_0067(3, mnpc.data(), mpmnpc.data(), tcoord.data(), kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_TRUE(has(printed(), "*** ERROR IN MSC_0067 ***"));
}

TEST_F(RaoVesselData, VesselSetUpReadsEachVesselsFile) {
  // Two vessel elements (type 120) of material 20 on nodes 1-2 (pointing
  // along +y: heading 90) and 3-1 (pointing along +x: heading 0), a beam
  // between them; both read the same file, one store after the other.
  write("vessel.rao",
        "nRAO_Per 2\nnRAO_Dir 3\nBEGINDIRECTIONS\n-180 -90 0\nENDDIRECTIONS\n"
        "BEGINRAO_HEAVE\n" + rao_record(2, 3, 10.0) + "ENDRAO_HEAVE\n");
  const std::string model = write("model.fem", "FILENAME RAO 20 " + (dir_ / "vessel.rao").string() + "\n");
  std::vector<std::int32_t> names(3 * kAuxFileNameLength, 0);
  CH2WRD(model, names.data(), static_cast<int>(model.size()));
  const std::vector<double> tcoord = {0, 0, 0, 0, 5, 0, -5, 0, 0};
  const std::int32_t meltyp[3] = {120, 15, 120}, mnpc[6] = {1, 2, 2, 3, 3, 1};
  const std::int32_t mpmnpc[4] = {1, 3, 5, 7}, melmat[3] = {1, 2, 1};
  const std::int32_t mexmat[2] = {20, 1}, matyp[2] = {20, 1};
  struct Case {
    double nper, ndir;
    int ierr;
    const char* line;
  };
  // The second case gives four headings under the material while the file has three, which must be
  // refused.
  const Case cases[] = {{2, 3, 0, ""}, {2, 4, -1, "   nDir given under MATERIAL       :"}};
  for (const Case& c : cases) {
    // Four values to a material, the period and heading counts first; the second group belongs to
    // the beam.
    const std::vector<double> tmapa = {c.nper, c.ndir, 0, 1, 0, 0, 0, 0};
    std::vector<double> raorw(40000, 0.0), vessdir(2, 0.0);
    std::vector<std::int32_t> mp(3, 0), nod(2, 0), el(2, 0);
    int ierr = 0;
    Pro_RaoRW(raorw.data(), mp.data(), nod.data(), 3, 2, 2, meltyp, mnpc, mpmnpc, melmat, mexmat,
              matyp, names.data(), 44, kRaoFileUnit, tcoord.data(), vessdir.data(), el.data(),
              tmapa.data(), 4, 40000, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, c.ierr) << c.ndir;
    const std::string text = printed();
    if (c.ierr != 0) {
      EXPECT_TRUE(has(text, c.line)) << text;
      continue;
    }
    EXPECT_EQ(mp[0], 1);
    EXPECT_GT(mp[1], 1);
    // The starts are 1-based and mp[2] is one past the last store, so differences are lengths; the
    // same file must give the same length twice.
    EXPECT_EQ(mp[2] - mp[1], mp[1] - mp[0]) << "equal stores";
    // Each store fits the room the sizing books for a vessel material:
    // nDir + 24 nPer nDir + 2000 reals.
    EXPECT_LE(mp[1] - mp[0], 3 + 24 * 2 * 3 + 2000);
    // The first node of each vessel element is kept, so element 3 on nodes 3-1 gives node 3; the
    // beam, element 2, appears in neither list.
    EXPECT_EQ(nod, (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(el, (std::vector<std::int32_t>{1, 3}));
    EXPECT_NEAR(vessdir[0], 90.0, 1e-3);
    EXPECT_NEAR(vessdir[1], 0.0, 1e-12);
    // The second store is a store of its own.
    std::int32_t* second = reinterpret_cast<std::int32_t*>(raorw.data() + mp[1] - 1);
    EXPECT_EQ(GtStru_IN(second, "nRAO_Dir"), 3);
  }
}

}  // namespace
}  // namespace zanto
