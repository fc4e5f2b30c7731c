// General file opener: unit and record-length checks, the open specifiers
// made from the integer codes, the printed file characteristics and the
// messages of a failed open.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include "platform/edit.h"
#include "platform/file_opener.h"
#include "platform/units.h"

namespace zanto {
namespace {

namespace fs = std::filesystem;

// The unit used for the opens that are meant to get past the unit check; TearDown closes it.
constexpr int kLun = 21;
constexpr int kLpu = 6;  // the terminal, captured by the fixture

// Gives each test a directory of its own and collects the terminal output in out_. The capture
// must end before the fixture is destroyed, since the terminal unit would otherwise keep pointing
// to a stream that is gone.
class FileOpener : public testing::Test {
 protected:
  void SetUp() override {
    // The random number keeps test programs running at the same time apart, and the test name
    // separates the tests of one run.
    dir_ = fs::temp_directory_path() /
           ("zanto_samopn_" + std::to_string(std::random_device{}()) + "_" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    set_terminal_streams(nullptr, &out_);
  }
  void TearDown() override {
    // Also runs after a failed ASSERT has left the test early, so the next test does not find the
    // unit still in use.
    unit_close(kLun);
    set_terminal_streams(nullptr, nullptr);
    std::error_code ec;
    // With the error code given, a failed removal does not throw out of TearDown.
    fs::remove_all(dir_, ec);
  }
  std::string path(const std::string& leaf) const { return (dir_ / leaf).string(); }
  std::string printed() const { return out_.str(); }

  fs::path dir_;
  std::ostringstream out_;
};

TEST_F(FileOpener, IllegalUnitIsRefusedBeforeAnythingElse) {
  for (int lun : {100, 0, -3}) {
    out_.str("");
    std::int32_t ierr = 0;
    // Even an illegal record length is not looked at.
    SAMOPN(path("a.dat"), lun, 3, 20, 0, 0, 0, 1, kLpu, ierr);
    // Direct access with length 0 would give -902 on a legal unit, so -901 shows that the unit is
    // checked first.
    EXPECT_EQ(ierr, -901);
    EXPECT_EQ(printed(), "\n\n\n *** ERROR DURING OPENING OF FILE UNIT" + edit_i(lun, 5) +
                             "\n     ILLEGAL FILE UNIT\n");
  }
  EXPECT_FALSE(fs::exists(path("a.dat")));
}

TEST_F(FileOpener, IllegalRecordLengthOfDirectAccess) {
  // 536870912 words of four bytes are 2147483648 bytes, one more than a signed 32-bit integer
  // holds. Its nine digits do not fit the I5 field either, so the expected message shows five
  // asterisks.
  for (int lrecl : {0, -4, 536870912}) {  // the last is too long to give in bytes
    out_.str("");
    std::int32_t ierr = 0;
    SAMOPN(path("d.dat"), kLun, 3, 20, 0, 0, lrecl, 1, kLpu, ierr);
    EXPECT_EQ(ierr, -902);
    EXPECT_EQ(printed(), "\n\n\n *** ERROR DURING OPENING OF FILE UNIT   21\n"
                         "     ILLEGAL RECORD LENGTH =" + edit_i(lrecl, 5) + "\n");
    EXPECT_FALSE(unit_is_open(kLun));
  }
  EXPECT_FALSE(fs::exists(path("d.dat")));
}

// With print unit 0 or -1 the error codes are still returned but no message is written. The last
// call has a valid print unit and is silent because IPRINT is 0. The one comparison at the end
// covers all three calls.
TEST_F(FileOpener, MessagesOnlyOnAPositivePrintUnit) {
  std::int32_t ierr = 0;
  SAMOPN(path("x.dat"), 100, 3, 0, 0, 0, 0, 1, 0, ierr);
  EXPECT_EQ(ierr, -901);
  SAMOPN(path("x.dat"), kLun, 3, 20, 0, 0, 0, 1, -1, ierr);
  EXPECT_EQ(ierr, -902);
  SAMOPN(path("x.dat"), kLun, 3, 0, 0, 0, 0, 0, kLpu, ierr);  // IPRINT 0
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
}

// IFORM 0 means formatted for sequential access but unformatted for direct access. Lengths are
// given in words of four bytes, so 128 becomes a record of 512 bytes. The printed length is in
// words for unformatted records and in characters for formatted ones: LRECL 10 prints as 40.
// Sequential access ignores LRECL, so 7 prints as 0.
TEST_F(FileOpener, OpenSpecifiersFromTheCodes) {
  struct Case {
    int istat, iacc, iform, iblank, lrecl;
    OpenAccess access;
    OpenForm form;
    int recl_bytes;
    bool blank_zero;
    const char* length;  // printed record length
  };
  const Case cases[] = {
      {3, 0, 0, 0, 7, OpenAccess::Sequential, OpenForm::Formatted, 0, false, "    0"},
      {3, 0, 0, 1, 0, OpenAccess::Sequential, OpenForm::Formatted, 0, true, "    0"},
      {3, 0, 2, 1, 0, OpenAccess::Sequential, OpenForm::Unformatted, 0, false, "    0"},
      {3, 20, 0, 1, 128, OpenAccess::Direct, OpenForm::Unformatted, 512, false, "  128"},
      {3, 20, 2, 0, 3, OpenAccess::Direct, OpenForm::Unformatted, 12, false, "    3"},
      // Formatted direct access: four characters per word.
      {3, 20, 1, 1, 10, OpenAccess::Direct, OpenForm::Formatted, 40, true, "   40"},
      // IACC 30 ignores LRECL: 128 words, or 128 characters when formatted.
      {3, 30, 0, 0, 0, OpenAccess::Direct, OpenForm::Unformatted, 512, false, "  128"},
      {3, 30, 0, 0, -5, OpenAccess::Direct, OpenForm::Unformatted, 512, false, "  128"},
      {3, 30, 1, 0, 9, OpenAccess::Direct, OpenForm::Formatted, 128, false, "  128"},
      // Any other status opens as UNKNOWN, creating the file.
      {0, 0, 0, 0, 0, OpenAccess::Sequential, OpenForm::Formatted, 0, false, "    0"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << n);
    out_.str("");
    // A new name for each case, because status 3 opens the file as NEW and would fail on one left
    // by an earlier case.
    const std::string name = path("f" + std::to_string(n++) + ".dat");
    // Starts nonzero so that the 0 checked below must have been stored by the call.
    std::int32_t ierr = -1;
    SAMOPN(name, kLun, c.istat, c.iacc, c.iform, c.iblank, c.lrecl, 1, kLpu, ierr);
    ASSERT_EQ(ierr, 0);
    UnitInquiry info;
    ASSERT_TRUE(unit_inquire(kLun, info));
    EXPECT_EQ(info.access, c.access);
    EXPECT_EQ(info.form, c.form);
    // The record length is compared only for direct access, and the blank setting below only for
    // formatted files.
    if (c.access == OpenAccess::Direct) {
      EXPECT_EQ(info.recl, c.recl_bytes);
    }
    if (c.form == OpenForm::Formatted) {
      EXPECT_EQ(info.blank_zero, c.blank_zero);
    }
    EXPECT_TRUE(fs::exists(name));
    EXPECT_NE(printed().find("          LENGTH =" + std::string(c.length) +
                             " WORDS/BYTES PER RECORD (SECTOR)\n"),
              std::string::npos)
        << printed();
    unit_close(kLun);
  }
}

TEST_F(FileOpener, DirectAccessRecordsOfTheResultsFileSize) {
  // 128 words per record: a record written whole takes 512 bytes.
  std::int32_t ierr = -1;
  const std::string name = path("r.dat");
  SAMOPN(name, kLun, 3, 30, 0, 0, 0, 0, kLpu, ierr);
  ASSERT_EQ(ierr, 0);
  const std::string rec(512, 'x');
  // Only record 2 is written. Record 1 still takes its place in the file, which makes the size 2 x
  // 512 = 1024 bytes.
  EXPECT_EQ(unit_write_direct(kLun, 2, rec.data(), rec.size()), 0);
  unit_close(kLun);
  EXPECT_EQ(fs::file_size(name), 1024u);
}

TEST_F(FileOpener, PrintedCharacteristicsOfANamedFile) {
  std::int32_t ierr = -1;
  const std::string name = path("model.txt");
  // Trailing blanks of the name are not part of the file name.
  SAMOPN(name + "   ", kLun, 3, 0, 0, 1, 0, 1, kLpu, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_TRUE(fs::exists(name));
  // The words are filled to the longest of their kind: NEW to the seven characters of SCRATCH,
  // FORMATTED to the eleven of UNFORMATTED. The BLANK line belongs to formatted files and is
  // absent from the unformatted scratch file of the next test.
  EXPECT_EQ(printed(),
            "\n\n\n"
            "     FILE  " + name + "\n"
            "     IS OPENED ON UNIT NO.  21\n"
            "     FILE CHARACTERISTICS :\n"
            "          STATUS =NEW    \n"
            "          ACCESS =SEQUENTIAL\n"
            "          FORM   =FORMATTED  \n"
            "          LENGTH =    0 WORDS/BYTES PER RECORD (SECTOR)\n"
            "          BLANK  =ZERO\n");
}

TEST_F(FileOpener, ScratchFileHasNoNameAndPrintsTheScratchLine) {
  std::int32_t ierr = -1;
  const std::string name = path("not_used.dat");
  SAMOPN(name, kLun, 4, 20, 0, 0, 4, 1, kLpu, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_FALSE(fs::exists(name));
  UnitInquiry info;
  ASSERT_TRUE(unit_inquire(kLun, info));
  EXPECT_EQ(info.status, OpenStatus::Scratch);
  // Four words of four bytes; the printed length below stays in words.
  EXPECT_EQ(info.recl, 16);
  EXPECT_EQ(printed(),
            "\n\n\n"
            "     A SCRATCH FILE IS OPENED ON UNIT NO.  21\n"
            "     FILE CHARACTERISTICS :\n"
            "          STATUS =SCRATCH\n"
            "          ACCESS =DIRECT    \n"
            "          FORM   =UNFORMATTED\n"
            "          LENGTH =    4 WORDS/BYTES PER RECORD (SECTOR)\n");
}

TEST_F(FileOpener, FailedOpenReturnsTheNegatedSystemCode) {
  struct Case {
    int istat;
    bool create_first;
  };
  // An absent file as OLD, an existing one as NEW.
  for (Case c : {Case{2, false}, Case{3, true}}) {
    out_.str("");
    const std::string name = path("present.dat");
    if (c.create_first) {
      std::int32_t ierr = -1;
      // Makes the file that the second open must stumble on, without printing. The unit is closed
      // again so that the failure comes from the existing file and not from a unit in use.
      SAMOPN(name, kLun, 3, 0, 0, 0, 0, 0, 0, ierr);
      ASSERT_EQ(ierr, 0);
      unit_close(kLun);
    }
    std::int32_t ierr = 0;
    SAMOPN(c.create_first ? name : path("absent.dat"), kLun, c.istat, 0, 0, 0, 0, 1, kLpu, ierr);
    // The number itself depends on the system, so only its sign is checked here. The message must
    // then show the same number without the minus.
    ASSERT_LT(ierr, 0);
    EXPECT_FALSE(unit_is_open(kLun));
    EXPECT_EQ(printed(), "\n\n\n *** ERROR DURING OPENING OF FILE UNIT   21\n"
                         "     ERROR CODE =" + edit_i(-ierr, 5) + "  (SYSTEM PARAMETER)\n");
  }
  // An open as OLD that fails must not leave a new file behind.
  EXPECT_FALSE(fs::exists(path("absent.dat")));
}

}  // namespace
}  // namespace zanto
