// Model and coordinate dumps on the processed portal frame: the coordinate
// file of a QAF and of a MERLA model, the whole-model dump with its terminal
// dialogue (banners, load case answer, offsets of generated numbers), and
// the renumbering of generated items.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "data/named_array_register.h"
#include "platform/units.h"
#include "results/model_dumps.h"
#include "setup/model_input_processing.h"
#include "support/portal_input_deck.h"

namespace zanto {
namespace {

// The coordinate test expects this unit to be closed again once WriUpdCoo returns; TearDown closes
// it as well, so a failed run leaves nothing open for the next test.
constexpr int kDumpCoordUnit = 72;

// Fixture for dumps with a scripted terminal. model() has to run before dump(), which works on the
// arrays and parameters that model() has filled.
class ModelDumps : public PortalInputDeck {
 protected:
  void TearDown() override {
    // The terminal streams may still point at in_ and out_, which die with the fixture, so they
    // are detached first.
    set_terminal_streams(nullptr, nullptr);
    unit_close(kDumpCoordUnit);
    unit_close(88);
    PortalInputDeck::TearDown();
  }
  // The processed portal frame with the result prefix <dir>/run.
  void model(const std::string& structure) {
    prepare(structure);
    // A start value other than 0 makes the check below prove that INPPRO itself set the flag.
    int flag = -99;
    INPPRO(iwa(), rwa(), first(), last(), nocc(), store_start(), flag);
    ASSERT_EQ(flag, 0) << print_file();
    const std::string prefix = (dir_ / "run").string();
    std::int32_t e = 0;
    std::int32_t* icrpre = int_array_at(iwa(), "ICRPRE", 0, e);
    ASSERT_NE(icrpre, nullptr);
    // ICRPRE holds one character code per integer. All 256 entries are written, with blanks after
    // the prefix: a prefix of 10 characters fills entries 0 to 9 and leaves 10 to 255 blank.
    for (int k = 0; k < 256; ++k)
      icrpre[k] = k < static_cast<int>(prefix.size()) ? prefix[static_cast<std::size_t>(k)] : ' ';
    set_param("LTO", kUnitTerminalOut);
  }
  // Runs the dump with the terminal answers given; returns its status.
  int dump(const std::string& answers) {
    // str() replaces the text but keeps the stream state, so clear() is needed to drop an
    // end-of-file flag left by an earlier dump.
    in_.str(answers);
    in_.clear();
    out_.str("");
    set_terminal_streams(&in_, &out_);
    const std::vector<std::string> headings = {"Portal frame", "dumped", ""};
    int ierr = 0;
    Wri_Stru00(iwa(), rwa(), headings, kPrint, ierr);
    // Flushed while out_ is still attached, so that pending terminal output reaches it before the
    // streams are reset.
    unit_flush(kUnitTerminalOut);
    set_terminal_streams(nullptr, nullptr);
    return ierr;
  }
  // Reads in binary mode, so line ends are compared as written. A file that cannot be opened gives
  // an empty string, the same as an empty file; a test that expects empty text must check
  // existence separately.
  static std::string text(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Each number is followed by one blank, the last one too, so a single 7 gives "7 ".
  std::string ints_text(std::string_view name, int n) {
    std::int32_t e = 0;
    const std::int32_t* p = int_array_at(iwa(), name, 0, e);
    std::string s;
    for (int k = 0; k < n; ++k) s += std::to_string(p[k]) + " ";
    return s;
  }
  std::istringstream in_;
  std::ostringstream out_;
};

const char* const kDumpBanner =
    "\n\n"
    "------------------------------------------------\n"
    "------------------------------------------------\n"
    "------------------------------------------------\n"
    "-----            D  U  M P                ------\n"
    "----- Writes Total Zanto FE-model to file ------\n"
    "-----                                     ------\n"
    "------------------------------------------------\n"
    "------------------------------------------------\n";

TEST_F(ModelDumps, CoordinatesOfAQafModelAndAnEmptyFileForMerla) {
  struct Case {
    const char* structure;
    bool nodes;
  } cases[] = {{"structure", true}, {"structure_merla", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.structure);
    // The comparison goes through std::string because two const char pointers would compare
    // addresses, not text.
    model(c.structure == std::string("structure") ? portal("structure")
                                                  : text(std::string(ZANTO_FIXTURES) +
                                                         "/input_processing/portal_" +
                                                         c.structure + ".fem"));
    // Both cases use the same file name. Without the removal, the file of the first case would
    // satisfy the existence check of the second.
    std::filesystem::remove(dir_ / "run_Updated_Coords.fem");
    out_.str("");
    set_terminal_streams(nullptr, &out_);
    int ierr = 0;
    WriUpdCoo(iwa(), rwa(), kPrint, ierr);
    unit_flush(kUnitTerminalOut);
    set_terminal_streams(nullptr, nullptr);
    EXPECT_EQ(ierr, 0) << print_file();
    const std::string file = (dir_ / "run_Updated_Coords.fem").string();
    EXPECT_EQ(out_.str(), "\n Writing Updated Coords to File :   " + file + "\n");
    ASSERT_TRUE(std::filesystem::exists(file));
    const std::string written = text(file);
    EXPECT_EQ(written.find(" NODE") != std::string::npos, c.nodes) << written;
    if (!c.nodes) {
      EXPECT_EQ(written, "");
    }
    EXPECT_FALSE(unit_is_open(kDumpCoordUnit));
  }
}

TEST_F(ModelDumps, DumpWithoutLoadCaseNeedsNoOffsetQuestion) {
  model(portal("structure"));
  ASSERT_EQ(dump("n\n"), 0) << print_file() << out_.str();
  // The whole terminal text is compared, so any additional question would fail the test.
  EXPECT_EQ(out_.str(), std::string(kDumpBanner) +
                            "      Include current load case  /no/   ?  "
                            "\n\n\n  ======    D U M P           C O M P L E T E D    ======\n\n\n");
  EXPECT_EQ(param("NLDCS"), 0);
  EXPECT_EQ(param("LPUQAF"), 88);
  const std::string written = text((dir_ / "run_qaf.fem").string());
  EXPECT_NE(written.find(" HEAD     Portal frame"), std::string::npos) << written;
  EXPECT_NE(written.find(" NODE"), std::string::npos);
  EXPECT_EQ(written.find("NODELOAD"), std::string::npos) << written;
}

TEST_F(ModelDumps, AnswerYesWritesTheCurrentLoadsUnderTheGivenId) {
  model(portal("structure"));
  const int nnp = param("NNP");
  std::int32_t e = 0;
  double* cloadi = real_array_at(iwa(), rwa(), "CLOADI", 0, e);
  // Cleared so that the force set next is the only nonzero load.
  for (int k = 0; k < 6 * nnp; ++k) cloadi[k] = 0.0;
  // Six values per node, nodes counted from 1: node 2 starts at 6 * (2 - 1) = 6, the same index
  // read from CONLOA below.
  cloadi[6 * 1 + 0] = 1234.5;  // node 2, force in x
  ASSERT_EQ(dump("yes\n  7\n"), 0) << print_file() << out_.str();
  // Each prompt starts with one blank and leaves the line open for the answer.
  EXPECT_NE(out_.str().find("      Include current load case  /no/   ?        Load Case ID to use on "
                            "print      :  \n"),
            std::string::npos)
      << out_.str();
  EXPECT_EQ(param("NLDCS"), 1);
  EXPECT_EQ(ints_text("MEXLOA", 1), "7 ");
  EXPECT_EQ(real_array_at(iwa(), rwa(), "CONLOA", 0, e)[6], 1234.5);
  const std::string all = text((dir_ / "run_qaf.fem").string());
  EXPECT_NE(all.find(" NODELOAD          7         2    1.23450E+03"), std::string::npos) << all;
}

TEST_F(ModelDumps, GeneratedItemsGetTheOffsetAfterTheQuestion) {
  model(portal("structure"));
  // The offset question now comes before the load case question, hence the answer order 1000, then
  // N.
  set_param("NSHELL", 1);  // as if shell elements had generated items
  std::int32_t e = 0;
  int_array_at(iwa(), "MELEX", 0, e)[1] = -5;
  int_array_at(iwa(), "MNPEX", 0, e)[2] = -6;
  ASSERT_EQ(dump(" 1000\nN\n"), 0) << print_file() << out_.str();
  EXPECT_NE(out_.str().find("\n\n      The model contains generated elements,    \n"
                            "      which is given negative IDs.              \n\n"
                            "      Number to be added to negativ IDs :  \n"
                            "      ... Number of Elements   with negative ID:     1\n"
                            "      ... Number of Nodes      with negative ID:     1\n"
                            "      ... Number of Materials  with negative ID:     0\n"
                            "      ... Number of Geometries with negative ID:     0\n\n"),
            std::string::npos)
      << out_.str();
  // The new number is the offset plus the position counted from 1, whatever the negative value
  // was: index 1 gives 1000 + 2 = 1002, and index 2 of MNPEX gives 1003.
  EXPECT_EQ(int_array_at(iwa(), "MELEX", 0, e)[1], 1002);
  EXPECT_EQ(int_array_at(iwa(), "MNPEX", 0, e)[2], 1003);
}

TEST_F(ModelDumps, AnswerThatIsNoNumberFailsTheDump) {
  model(portal("structure"));
  // Here NJOINT, not NSHELL, brings up the offset question, although no number in the model was
  // made negative.
  set_param("NJOINT", 2);
  ASSERT_EQ(dump("many\n"), -1);
  EXPECT_NE(out_.str().find("  ======    D U M P           F A I L E D    ======\n\n\n"),
            std::string::npos)
      << out_.str();
}

TEST(NegativeNumberOffsets, NegativeEntriesGetOffsetPlusPosition) {
  std::vector<std::int32_t> list(20);
  // Entries start equal to their positions 1 to 20, so an entry NEGOFF leaves alone is easy to
  // recognise: list[1] stays 2 and list[19] stays 20.
  std::iota(list.begin(), list.end(), 1);
  list[16] = -3;  // position 17
  list[0] = -1;
  int count = 0, ierr = 0;
  NEGOFF(list.data(), 20, 1000, count, 0, ierr);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(list[16], 1017);
  EXPECT_EQ(list[0], 1001);
  EXPECT_EQ(list[1], 2);
  EXPECT_EQ(list[19], 20);
}

}  // namespace
}  // namespace zanto
