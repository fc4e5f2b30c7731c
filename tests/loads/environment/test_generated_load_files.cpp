// The generated load files: the load history file of the evaluations
// (numbering, increments or totals, which records), the file of a
// maximum-load search (wave table kept as comments, instants, governing
// row, load records in either format) and the buoyancy file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "formats/qaf/load_record_writers.h"
#include "loads/environment/generated_load_files.h"
#include "platform/edit.h"
#include "platform/units.h"
#include "support/named_work_array.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

// Runs Load_Write, write_search_load_file and write_buoyancy_load_file on a small hand-built model
// and compares the text they leave on disk. The fixture books the model in a named work array,
// sets the file prefix and installs the record writers; each test adds the parameters its routine
// reads. The text is then fetched through file(), which closes the unit, so it comes after the
// last write. The record writers and process records are shared beyond one test, so they are saved
// on construction and put back in TearDown.
constexpr int kLoadFileUnit = 69;

// Pads to 79 columns, which makes 80 with the leading comment sign. A longer string would be cut.
std::string pad79(std::string s) {
  s.resize(79, ' ');
  return s;
}

// The search resumes one character after each hit, so overlapping matches count too.
std::size_t load_file_count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Two nodes (external 11, 12), one beam (external 101), load cases
// external 10 and 30; the result prefix in a directory of the test.
class GeneratedLoadFiles : public TerminalTest {
 protected:
  NamedWorkArray w{40000, 0};
  // Copied while the fixture is constructed, before SetUp changes anything, so TearDown can
  // restore the state from before the test.
  ProcessRecords saved = process_records();
  LoadRecordWriters writers_saved = load_record_writers();
  std::filesystem::path dir;

  void SetUp() override {
    // Process number and test name together keep the directories of tests that run at the same
    // time apart.
    dir = std::filesystem::temp_directory_path() /
          ("zanto_loadfiles_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
    const std::string prefix = (dir / "run").string();
    // The prefix is stored as one character code per integer, with blanks filling the rest of the
    // 256 places.
    std::vector<std::int32_t> codes(256, ' ');
    for (std::size_t k = 0; k < prefix.size(); ++k) codes[k] = prefix[k];
    w.book<std::int32_t>("ICRPRE", codes);
    sizcom().NNP = 2;
    sizcom().NEL = 1;
    sizcom().NLDCS = 2;
    // The generated file is opened on this unit, so file() and TearDown must close the same
    // number.
    w.put("LPULOA", kLoadFileUnit);
    w.put("LTO", kUnitTerminalOut);
    w.put("INPUFO", 1);
    w.book<std::int32_t>("MELEX", {101});
    w.book<std::int32_t>("MELTYP", {15});
    w.book<std::int32_t>("MNPEX", {11, 12});
    w.book<std::int32_t>("MEXLOA", {10, 30});
    LoadRecordWriters& lw = load_record_writers();
    lw.UWRBLO = &UWRBLO, lw.UWRNLO = &UWRNLO, lw.MRLWBL = &MRLWBL, lw.MRLWNL = &MRLWNL;
  }
  void TearDown() override {
    // The unit is closed before the directory goes, so no open file is left behind in it.
    unit_close(kLoadFileUnit);
    load_record_writers() = writers_saved;
    process_records() = saved;
    std::filesystem::remove_all(dir);
  }
  // Closing the unit first brings buffered text to disk. A file that cannot be opened gives an
  // empty string, so a check that some text is absent proves nothing unless another check finds
  // text.
  std::string file(const char* suffix) {
    unit_close(kLoadFileUnit);
    std::ifstream in(dir / (std::string("run") + suffix));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(GeneratedLoadFiles, LoadHistoryNumberedFromTheControlInput) {
  // LC_WAV -5: the evaluations are load cases 5, 6 and 7. Increments, QAF,
  // no passive members, no coupling, governing type 1, no panel buoyancy:
  // BEAMLOAD records only, although the nodal increment is not zero.
  w.put("LC_WAV", -5);
  // Six values per node: the 4 at index 6 is the first component of the second node, external 12.
  // dinc holds two triples for the single beam.
  const double rinc[12] = {0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0};
  const double dinc[6] = {1, 0, 0, 2, 0, 0};
  for (int k = 0; k < 3; ++k) {
    int ierr = 0;
    // The eighth argument is 1 on the first call only, and the title is expected once in the file.
    // The times passed are 0, 0.5 and 1.
    Load_Write(w.iw(), w.rw(), rinc, dinc, 2, 1, 0.5 * k, k == 0 ? 1 : 0, 0, 1, 0, ierr);
    EXPECT_EQ(ierr, 0);
  }
  // The start value -5 turns into 5 for the first evaluation. After 5, 6 and 7 have been used, the
  // parameter holds the next number, 8.
  EXPECT_EQ(w.get("LC_WAV"), 8);
  const std::string out = file("_wave_load.fem");
  EXPECT_EQ(out.find("#                        \n"
                     "#                       *****************************\n"
                     "#                       **  Incremental Wave Load  **\n"),
            0u)
      << out;
  EXPECT_NE(out.find("'\n'\n'              load case   time\n"
                     " LCASETIM          5       0.000\n'\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(" LCASETIM          6       0.500\n"), std::string::npos);
  EXPECT_NE(out.find(" LCASETIM          7       1.000\n"), std::string::npos);
  for (const char* lc : {"         5", "         6", "         7"})
    EXPECT_NE(out.find(std::string(" BEAMLOAD ") + lc + "       101"), std::string::npos) << lc;
  EXPECT_EQ(load_file_count(out, "NODELOAD"), 0u);
  EXPECT_EQ(load_file_count(out, "Incremental Wave Load"), 1u);
  // The test never books MSORT, so Load_Write must not leave an array of that name in the work
  // array.
  EXPECT_EQ(optional_int_array(w.iw(), "MSORT"), nullptr);
}

TEST_F(GeneratedLoadFiles, PressureLoadsAddTheNodeRecords) {
  w.put("LC_WAV", 3);
  const double rinc[12] = {0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0};
  const double dinc[6] = {1, 0, 0, 2, 0, 0};
  int ierr = 0;
  // The loads are those of the history test, but the tenth argument, the governing type, is 6
  // instead of 1, and this brings in the node records.
  Load_Write(w.iw(), w.rw(), rinc, dinc, 2, 1, 2.0, 1, 0, 6, 0, ierr);
  EXPECT_EQ(ierr, 0);
  const std::string out = file("_wave_load.fem");
  EXPECT_NE(out.find(" NODELOAD          3        12"), std::string::npos) << out;
  // Node 11 has only zero components and gets no record, so the count is one.
  EXPECT_EQ(load_file_count(out, " NODELOAD "), 1u);
  EXPECT_NE(out.find(" BEAMLOAD          3       101"), std::string::npos);
}

TEST_F(GeneratedLoadFiles, TotalsComeFromTheStoredTotals) {
  // With IWLTOT the element records are the totals kept in WALOTO, not the
  // increment handed over.
  w.put("LC_WAV", 1);
  w.put("IWLTOT", 1);
  std::vector<double> waloto(30 + 12, 0.0);
  // The totals occupy the same places as the 1.0 values of dinc, indices 0 and 3, so the printed
  // number tells which source was used.
  waloto[0] = 7.0, waloto[3] = 7.0;
  w.book<double>("WALOTO", waloto);
  const double rinc[12] = {};
  const double dinc[6] = {1, 0, 0, 1, 0, 0};
  int ierr = 0;
  Load_Write(w.iw(), w.rw(), rinc, dinc, 2, 1, 0.0, 1, 0, 1, 0, ierr);
  EXPECT_EQ(ierr, 0);
  const std::string out = file("_wave_load.fem");
  EXPECT_NE(out.find("**     Total    Wave Load  **"), std::string::npos);
  EXPECT_NE(out.find(" BEAMLOAD          1       101"), std::string::npos) << out;
  EXPECT_NE(out.find("7.0"), std::string::npos) << out;
  // The time passed is 0.0 and the totals are 7.0, so a 1.0 in the text would point to the
  // increment.
  EXPECT_EQ(out.find("1.0"), std::string::npos) << out;
}

TEST_F(GeneratedLoadFiles, AnUnopenableFileFailsTheEvaluation) {
  std::filesystem::remove_all(dir);  // the prefix directory is gone
  w.put("LC_WAV", 1);
  const double rinc[12] = {};
  const double dinc[6] = {};
  int ierr = 0;
  // The last unit argument is the terminal here, not 0 as in the tests above, so the error message
  // can be captured by printed().
  Load_Write(w.iw(), w.rw(), rinc, dinc, 2, 1, 0.0, 1, 0, 1, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "\n*** ERROR IN Load_Write ***\n");
  // A failed evaluation uses up no load case number.
  EXPECT_EQ(w.get("LC_WAV"), 1);
  std::filesystem::create_directories(dir);
}

// Adds the input of a maximum-load search to the base fixture. write() fills the descriptor, runs
// the writer and returns the text, so a test chooses only the record format and whether a wave
// table is passed.
class SearchFile : public GeneratedLoadFiles {
 protected:
  // A regular wave of height 2 in load case 30.
  std::vector<double> walopr = {1, 1.0, 10, 0, 0, 0, 30, 0, 0, 0};
  // Positions count from 1. The wave record stores 1.0 as its second word, which the file shows as
  // height 2.0, and the load case 30 as its seventh.
  const std::int32_t positions[1] = {1};
  // Three instants; the second governs.
  const std::vector<double> rows = {0.0, 100.0, 2000.0, 0, 0.5, -300.0, 5000.0, 180,
                                    1.0, 50.0, 1000.0, 359};
  const double R[12] = {0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0};
  const double E[6] = {1, 0, 0, 1.5, 0, 0};

  std::string write(int format, bool table, int& ierr) {
    // Unlike the Load_Write tests, this one books MSORT before the call, as the buoyancy test
    // does.
    w.book<std::int32_t>("MSORT", std::vector<std::int32_t>(12, 0));
    SearchLoadFile f;
    f.routine = "WAVMAX";
    f.suffix = "_wave_load.fem";
    f.announce = " Writing Wave Load to File :   ";
    f.criterion = 1;
    f.format = format;
    // This is the external load case number, and it appears unchanged in the load records.
    f.lc = 30;
    f.scale = 2.0;
    // The descriptor keeps bare pointers, so the arrays must outlive the call; as fixture members
    // they do.
    f.R = R;
    f.E = E;
    // Without a table these three fields keep their defaults, and no wave lines are copied to the
    // file.
    if (table) f.nrec = 1, f.positions = positions, f.walopr = walopr.data();
    ierr = 0;
    // The 3 is the number of instants and the 2 the governing one, counted from 1.
    write_search_load_file(w.iw(), w.rw(), f, rows.data(), 3, 2, kUnitTerminalOut, ierr);
    return file("_wave_load.fem");
  }
};

TEST_F(SearchFile, WaveTableKeptAsCommentsThenInstantsAndLoads) {
  int ierr = 0;
  const std::string out = write(1, true, ierr);
  EXPECT_EQ(ierr, 0);
  const std::string blank80 = "#" + std::string(79, ' ') + "\n";
  const std::string head =
      "#\n"
      "#          -----------------------------------------\n"
      "#           Loads are generated with following data:\n"
      "#          -----------------------------------------\n"
      "#\n" +
      // The three empty lines before the title of the wave table.
      blank80 + blank80 + blank80 +
      "#" + pad79("     --------------  W A V E  &  C U R R E N T      ------------") + "\n";
  EXPECT_EQ(out.find(head), 0u) << out;
  EXPECT_NE(out.find("#             30   Airy_X     2.0  10.0"), std::string::npos) << out;
  EXPECT_EQ(out.find("Zorbu"), std::string::npos);
  // Shear and moment of the rows times the scale 2.
  EXPECT_NE(out.find("#           Results from the   3 instants :\n"), std::string::npos);
  // Each row holds time, shear, moment and direction, but the file prints the direction second.
  // For the second instant, -300 times 2 gives -6.000E+02 and 5000 times 2 gives 1.000E+04.
  EXPECT_NE(out.find("#               Time    Dir   BaseShear  Overturn_Mom\n"
                     "#               0.000     0   2.000E+02   4.000E+03\n"
                     "#               0.500   180  -6.000E+02   1.000E+04\n"
                     "#               1.000   359   1.000E+02   2.000E+03\n"),
            std::string::npos)
      << out;
  // Criterion 1 selects the base shear as the quantity named here.
  EXPECT_NE(out.find("#              Selected Maximum Base Shear          \n"
                     "#                     Calculated by                 \n"),
            std::string::npos);
  // Repeats the line of the governing instant, scaled like the table above.
  EXPECT_NE(out.find("#  Max:         0.500   180  -6.000E+02   1.000E+04\n"), std::string::npos)
      << out;
  EXPECT_NE(out.find(" BEAMLOAD         30       101"), std::string::npos);
  EXPECT_NE(out.find(" NODELOAD         30        12"), std::string::npos);
  // The two checks before this one are needed: a missing NODELOAD gives npos, and the order would
  // then seem right.
  EXPECT_LT(out.find("BEAMLOAD"), out.find("NODELOAD"));
  const std::string term = printed();
  // The path appears without the blanks that pad the stored prefix.
  EXPECT_NE(term.find("\n Writing Wave Load to File :   " + (dir / "run_wave_load.fem").string() +
                      "\n Writing Completed \n\n\n"),
            std::string::npos)
      << term;
}

TEST_F(SearchFile, InterfaceFormatNamesTheWaveLoadCaseInBothRecords) {
  int ierr = 0;
  const std::string out = write(2, false, ierr);
  EXPECT_EQ(ierr, 0);
  // This format writes the load case number as a real in exponent form, 16 columns wide with 8
  // decimals, not as an integer.
  const std::string lc30 = Edit().e0(30.0, 16, 8).str();
  EXPECT_NE(out.find("BELOAD1 " + lc30), std::string::npos) << out;
  EXPECT_NE(out.find("BNLOAD  " + lc30), std::string::npos) << out;
  EXPECT_EQ(out.find("BEAMLOAD"), std::string::npos);
  // Without a wave table no lines are kept.
  EXPECT_EQ(out.find("#\n"
                     "#          -----------------------------------------\n"
                     "#           Loads are generated with following data:\n"
                     "#          -----------------------------------------\n"
                     "#\n"
                     "#          " + std::string(41, ' ') + "\n"),
            0u)
      << out;
}

TEST_F(GeneratedLoadFiles, BuoyancyFileNodesThenMembers) {
  w.book<std::int32_t>("MSORT", std::vector<std::int32_t>(12, 0));
  w.put_real("BUOYFORT", 2500.0);
  w.put_real("COBabsZ", -12.5);
  // Only the third component of the first node is loaded, so the node record expected below is
  // that of external node 11.
  const double R[12] = {0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const double E[6] = {0, 0, 1, 0, 0, 1};
  int ierr = 0;
  // Success is reported twice, by the return value and by ierr staying 0.
  EXPECT_TRUE(write_buoyancy_load_file(w.iw(), w.rw(), R, E, 10, kUnitTerminalOut, ierr));
  EXPECT_EQ(ierr, 0);
  const std::string out = file("_buoy_load.fem");
  EXPECT_NE(out.find("#                     *  in air get negative \"buoyancy\" *\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("#                      Total Buoyancy Force:   2.500E+03\n"),
            std::string::npos);
  EXPECT_NE(out.find("#                      COB Z-Coordinate    :     -12.500\n"),
            std::string::npos);
  EXPECT_NE(out.find(" NODELOAD         10        11"), std::string::npos);
  // Node records come first here, the reverse of the order in the search file.
  EXPECT_LT(out.find("NODELOAD"), out.find("BEAMLOAD"));
}

}  // namespace
}  // namespace zanto
