// File prompts and file opening: the prefix dialogue with its stop words,
// retries and optional files, the array-dump prompt, and the file-name
// routines (extension, base name, program directory, environment variables).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "input/file_prompts.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/units.h"

namespace zanto {
namespace {

namespace fs = std::filesystem;

constexpr int kLun = 23;
constexpr int kLti = 5;
constexpr int kLto = 6;
const std::string kPrompt = "Control   file  prefix  : ";
const std::string kShownPrompt = " " + kPrompt;

std::string error_lines(const std::string& file, int code) {
  return std::string(21, ' ') + "Error  opening  file    : " + file + "\n" + std::string(21, ' ') +
         "IOSTAT (file system)    : " + edit_i(code, 10) + "\n";
}

std::string repeat(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

// Runs in a fresh directory of its own, with the terminal replaced by strings.
class FilePrompts : public testing::Test {
 protected:
  void SetUp() override {
    old_cwd_ = fs::current_path();
    dir_ = fs::temp_directory_path() /
           ("zanto_prompts_" + std::to_string(std::random_device{}()) + "_" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    fs::current_path(dir_);
  }
  void TearDown() override {
    unit_close(kLun);
    set_terminal_streams(nullptr, nullptr);
    fs::current_path(old_cwd_);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  void answers(const std::string& text) {
    in_.str(text);
    in_.clear();
    out_.str("");
    set_terminal_streams(&in_, &out_);
  }
  static void touch(const std::string& file) { std::ofstream(file) << "x\n"; }
  std::string printed() const { return out_.str(); }
  static std::string opened_file() {
    UnitInquiry info;
    if (!unit_inquire(kLun, info)) return "";
    return fs::path(info.file).filename().string();
  }

  fs::path old_cwd_;
  fs::path dir_;
  std::istringstream in_;
  std::ostringstream out_;
};

TEST_F(FilePrompts, AskfilDialogues) {
  struct Case {
    const char* what;
    std::string answers;
    std::string ext;
    std::string status;
    int iopt;
    std::vector<std::string> existing;
    int ierr;                   // status after the call
    int lun;                    // unit after the call (0: optional file left out)
    std::string opened;         // file open on the unit afterwards, "" for none
    std::string terminal;       // everything written on the terminal
  };
  // The answers come from a stream, not a terminal: the line of each prompt
  // whose answer was read is ended for it (a), as a terminal ends it when
  // the answer is typed; a prompt left without an answer ends its own line.
  const std::string p = kShownPrompt;
  const std::string a = p + "\n";
  const std::string nf = error_lines("missing.fem", kUnitErrNotFound);
  const std::vector<Case> cases = {
      {"prefix trimmed", "  model  \n", "fem    ", "OLD", 0, {"model.fem"}, 0, kLun, "model.fem", a},
      {"answer is always a prefix", "model.fem\n", "fem    ", "UNKNOWN", 0, {}, 0, kLun,
       "model.fem.fem", a},
      {"k2f extension", "run\n", "k2f    ", "UNKNOWN", 0, {}, 0, kLun, "run_001.k2f", a},
      {"short extension field", "run\n", "out", "UNKNOWN", 0, {}, 0, kLun, "run.out", a},
      {"mixed-case Hello is a prefix", "Hello\n", "fem    ", "UNKNOWN", 0, {}, 0, kLun, "Hello.fem", a},
      {"mixed-case Stop is a prefix", "Stop\n", "fem    ", "UNKNOWN", 0, {}, 0, kLun, "Stop.fem", a},
      {"too short for a stop word", "hel\n", "fem    ", "UNKNOWN", 0, {}, 0, kLun, "hel.fem", a},
      {"begins with a stop word", "hello\n", "fem    ", "UNKNOWN", 0, {}, 0, kLun, "hello.fem", a},
      {"jacket named like a stop word", "hellas_jacket\n", "fem    ", "UNKNOWN", 0, {}, 0, kLun,
       "hellas_jacket.fem", a},
      {"stop word with a digit", "exit2\n", "fem    ", "UNKNOWN", 0, {}, 0, kLun, "exit2.fem", a},
      {"five blanks to a required prompt", "\n  \n\n\n\n", "fem    ", "OLD", 0, {}, -1, kLun, "",
       repeat(a, 5)},
      {"four blanks then an answer", "\n\n\n\nmodel\n", "fem    ", "OLD", 0, {"model.fem"}, 0, kLun,
       "model.fem", repeat(a, 5)},
      {"one blank to an optional prompt", "   \nmodel\n", "fem    ", "OLD", 1, {"model.fem"}, 0, 0, "",
       a},
      {"failed OLD open, then a good answer", "missing\nmodel\n", "fem    ", "OLD", 0, {"model.fem"},
       0, kLun, "model.fem", a + nf + a},
      {"blanks and failed opens count together", "\nmissing\n\nmissing\n\nmodel\n", "fem    ", "OLD",
       0, {"model.fem"}, -1, kLun, "", a + a + nf + a + a + nf + a},
      {"after five failed opens the next answer is refused",
       "missing\nmissing\nmissing\nmissing\nmissing\nmodel\n", "fem    ", "OLD", 0, {"model.fem"}, -1,
       kLun, "", repeat(a + nf, 5) + a},
      {"optional prompt: failed open, then blank", "missing\n\n", "fem    ", "OLD", 1, {}, 0, 0, "",
       a + nf + a},
      {"closed input ends at once", "", "fem    ", "OLD", 0, {}, -1, kLun, "", p + "\n"},
      {"closed input after a blank", "\n", "fem    ", "OLD", 0, {}, -1, kLun, "", a + p + "\n"},
      {"closed input at an optional prompt", "", "fem    ", "OLD", 1, {}, -1, kLun, "", p + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& f : c.existing) touch(f);
    answers(c.answers);
    int lun = kLun;
    int ierr = 0;
    std::string name = "stale";
    ASKFIL(kPrompt, c.ext, c.status, c.iopt, kLti, kLto, lun, name, ierr);
    EXPECT_EQ(ierr, c.ierr);
    EXPECT_EQ(lun, c.lun);
    EXPECT_EQ(opened_file(), c.opened);
    EXPECT_EQ(name, pad_to(c.opened, 256));
    EXPECT_EQ(printed(), c.terminal);
    unit_close(kLun);
    for (const auto& e : fs::directory_iterator(dir_)) fs::remove(e.path());
  }
}

TEST_F(FilePrompts, AskfilCreatesAnUnknownFileAndKeepsTheCallersStatus) {
  answers("fresh\n");
  int lun = kLun;
  int ierr = 0;
  std::string name;
  ASKFIL(kPrompt, "out    ", "UNKNOWN", 0, kLti, kLto, lun, name, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_TRUE(fs::exists(dir_ / "fresh.out"));
  EXPECT_EQ(trim_right(name), "fresh.out");
}

using FilePromptsDeathTest = FilePrompts;

TEST_F(FilePromptsDeathTest, StopWordsEndTheRunWithExitZeroAfterAnEcho) {
  // The terminal output is unit 0 (standard error) so that the echo can be seen.
  struct Case {
    std::string answer;
    std::string echo;
  };
  const std::vector<Case> cases = {
      {"hell", " hell"}, {"  STOP  ", "   STOP"}, {"quit", " quit"},
      {"EXIT", " EXIT"}, {"HELL", " HELL"},     {"stop", " stop"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    EXPECT_EXIT(
        {
          std::istringstream in(c.answer + "\n");
          set_terminal_streams(&in, nullptr);
          int lun = kLun;
          int ierr = 0;
          std::string name;
          ASKFIL(kPrompt, "fem    ", "OLD", 1, kLti, 0, lun, name, ierr);
          std::exit(3);  // not reached
        },
        testing::ExitedWithCode(0), kShownPrompt + "\n" + c.echo + "\n$");
  }
  EXPECT_FALSE(fs::exists(dir_ / "hell.fem"));
}

TEST_F(FilePromptsDeathTest, AtATerminalTheTypedAnswerEndsThePromptLine) {
  // Standard input is a pseudo-terminal: the answer typed there ends the
  // prompt's line, so the prompt adds no line end of its own. (The terminal
  // output is unit 0, standard error, so that it can be seen.)
  const int probe = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (probe < 0) GTEST_SKIP() << "no pseudo-terminal on this machine";
  ::close(probe);
  EXPECT_EXIT(
      {
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) std::exit(4);
        const int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
        if (slave < 0 || ::dup2(slave, 0) != 0) std::exit(4);
        if (::write(master, "typed\n", 6) != 6) std::exit(4);
        set_terminal_streams(nullptr, nullptr);
        if (!terminal_input_is_interactive()) std::exit(5);
        int lun = kLun;
        int ierr = 0;
        std::string name;
        ASKFIL(kPrompt, "out    ", "UNKNOWN", 0, kLti, 0, lun, name, ierr);
        std::exit(ierr == 0 && trim_right(name) == "typed.out" ? 0 : 6);
      },
      testing::ExitedWithCode(0), "^" + kShownPrompt + "$");
}

TEST_F(FilePrompts, OpndmpOpensTheDumpFileOrReports) {
  const std::string prompt = "       Complete arraydump file name:  ";
  struct Case {
    const char* what;
    std::string answer;
    bool ok;
    std::string terminal;
  };
  const std::vector<Case> cases = {
      {"name given", "dump.lis\n", true, prompt + "\n"},
      {"directory missing", "no/such/dir/dump.lis\n", false,
       prompt + "\n**** ERROR IN OPNDMP *****\n"},
      {"input closed", "", false, prompt + "\n**** ERROR IN OPNDMP *****\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    answers(c.answer);
    int ierr = 99;
    OPNDMP(kLun, kLto, ierr);
    EXPECT_EQ(ierr == 0, c.ok);
    EXPECT_LT(ierr, 1);
    EXPECT_EQ(printed(), c.terminal);
    EXPECT_EQ(unit_is_open(kLun), c.ok);
    unit_close(kLun);
  }
  EXPECT_TRUE(fs::exists(dir_ / "dump.lis"));
}

TEST_F(FilePrompts, OpnnamStatusCodesAndTheRememberedOne) {
  struct Step {
    std::string file;
    int icode;
    bool ok;
  };
  // Status old fails on a missing file and creates nothing; unknown creates
  // it; a negative code repeats the previous call's status.
  const std::vector<Step> steps = {
      {"a.dat  ", 1, false}, {"a.dat", -1, false}, {"a.dat", 0, true},
      {"b.dat", -5, true},   {"c.dat", 7, false},  {"b.dat", -1, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.file + " " + std::to_string(s.icode));
    int ierr = 5;
    OPNNAM(s.file, kLun, s.icode, ierr);
    EXPECT_EQ(ierr, s.ok ? 5 : -1);  // untouched on success
    EXPECT_EQ(unit_is_open(kLun), s.ok);
    unit_close(kLun);
  }
  EXPECT_TRUE(fs::exists(dir_ / "a.dat"));
  EXPECT_TRUE(fs::exists(dir_ / "b.dat"));
  EXPECT_FALSE(fs::exists(dir_ / "c.dat"));
}

TEST_F(FilePrompts, OpnhomLooksBesideTheExecutable) {
  const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
  const std::string leaf = "zanto_home_" + std::to_string(std::random_device{}()) + ".hdb";
  std::ofstream(home / leaf) << "data\n";
  answers("");

  int ierr = -7;
  OPNHOM("$(ZANTO_HOME)", "/etc/elsewhere/" + leaf, kLto, kLun, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(opened_file(), leaf);
  unit_close(kLun);
  fs::remove(home / leaf);

  // Missing: reported with the full path tried (the separator may be "\").
  OPNHOM("$(ZANTO_HOME)", "C:\\data\\" + leaf, kLto, kLun, ierr);
  EXPECT_EQ(ierr, -1);
  const std::string hy = " " + std::string(41, '-') + "\n";
  EXPECT_EQ(printed(), "\n" + hy + " Can not open : " + (home / leaf).string() + "\n" + hy + "\n");

  // Silent with a print unit of 0.
  out_.str("");
  ierr = 0;
  OPNHOM("$(ZANTO_HOME)", leaf, 0, kLun, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "");
}

TEST(FileNames, Addext) {
  struct Case {
    std::string name;
    std::size_t field;
    std::string ext;
    std::string expect;
  };
  const std::vector<Case> cases = {
      {"  abc ", 16, ".fem", "abc.fem"},
      {"", 16, ".fem", ".fem"},
      {"  run", 16, "_sigWLN.usl", "run_sigWLN.usl"},
      {"abcdef", 8, ".fem", "abcdef.f"},           // cut to the field
      {"a", 16, ".fem  ", "a.fem"},                // the whole extension, blanks too
  };
  for (const Case& c : cases) {
    std::string name = pad_to(c.name, c.field);
    ADDEXT(name, c.ext);
    EXPECT_EQ(name, pad_to(c.expect, c.field)) << c.name;
  }
}

TEST(FileNames, BasnamAndCutdir) {
  struct Case {
    std::string text;
    std::string basnam;
    std::string cutdir;
  };
  const std::vector<Case> cases = {
      {"/etc/data/x.dat", "x.dat", "/etc/data/"},
      {"C:\\prog\\", "C:\\prog\\", "C:\\prog\\"},
      {"C:\\bin\\prog.exe", "prog.exe", "C:\\bin\\"},
      {"prog.exe", "prog.exe", ""},
      {"a/b\\c.dat", "c.dat", "a/b\\"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    std::string b = pad_to(c.text, 40);
    BASNAM(b);
    EXPECT_EQ(b, pad_to(c.basnam, 40)) << c.text;
    std::string d = pad_to(c.text, 40);
    CUTDIR(d);
    EXPECT_EQ(d, pad_to(c.cutdir, 40)) << c.text;
  }
}

TEST(FileNames, PrgdirIsTheExecutablesDirectory) {
  std::string dir(255, 'x');
  PRGDIR(dir);
  const std::string expect = fs::read_symlink("/proc/self/exe").parent_path().string() + "/";
  EXPECT_EQ(dir, pad_to(expect, 255));

  std::string path(255, 'x');
  MODPTH(path);
  EXPECT_EQ(trim_right(path), fs::read_symlink("/proc/self/exe").string());
}

// Sets or unsets HOME for one test and restores it afterwards.
class Environment : public testing::Test {
 protected:
  void SetUp() override {
    if (const char* v = std::getenv("HOME")) saved_ = v;
  }
  void TearDown() override {
    if (saved_) {
      setenv("HOME", saved_->c_str(), 1);
    } else {
      unsetenv("HOME");
    }
  }
  std::optional<std::string> saved_;
};

TEST_F(Environment, ExpenvModes) {
  struct Case {
    const char* what;
    std::optional<std::string> home;  // nullopt: unset
    std::string in;
    int mode;
    std::string out;  // "untouched": not written
    int ierr;
  };
  const std::string kept = "untouched";
  const std::vector<Case> cases = {
      {"set", "/u/x", "$(HOME)/a.fem", 0, "/u/x/a.fem", 0},
      {"set, mode 7", "/u/x", "$(HOME)/a.fem", 7, "/u/x/a.fem", 0},
      {"set with trailing blanks", "/u/x  ", "$(HOME)/a.fem", 0, "/u/x/a.fem", 0},
      {"text around it", "/u/x", "pre$(HOME)post", 0, "pre/u/xpost", 0},
      {"first reference only", "/u/x", "$(HOME)/$(HOME)", 0, "/u/x/$(HOME)", 0},
      {"unset, mode 0", std::nullopt, "$(HOME)/a.fem", 0, "/a.fem", 0},
      {"unset, mode 2", std::nullopt, "$(HOME)/a.fem", 2, kept, 0},
      {"unset, mode 4", std::nullopt, "$(HOME)/a.fem", 4, "/a.fem", 4},
      {"unset, mode 6", std::nullopt, "$(HOME)/a.fem", 6, kept, 4},
      {"blank value, mode 4", "   ", "$(HOME)/a.fem", 4, "/a.fem", 4},
      {"no reference, mode 1", "/u/x", "a.fem", 1, kept, 1},
      {"no reference, mode 0", "/u/x", "a.fem", 0, kept, 0},
      {"no reference, mode 4", "/u/x", "a.fem", 4, kept, 0},
      {"no parenthesis, mode 3", "/u/x", "$HOME/a.fem", 3, kept, 1},
      {"no closing parenthesis, mode 5", "/u/x", "$(HOME/a.fem", 5, kept, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.home) {
      setenv("HOME", c.home->c_str(), 1);
    } else {
      unsetenv("HOME");
    }
    std::string out = pad_to(kept, 256);
    int ierr = 99;
    EXPENV(c.in, out, c.mode, ierr);
    EXPECT_EQ(out, pad_to(c.out, 256));
    EXPECT_EQ(ierr, c.ierr);
  }
}

TEST_F(Environment, EnvvalCutsTheNameAtItsFirstBlank) {
  setenv("HOME", "/u/x", 1);
  std::string value(20, '?');
  int len = -1;
  ENVVAL("HOME trailing words", value, len);
  EXPECT_EQ(value, pad_to("/u/x", 20));
  EXPECT_EQ(len, 4);

  unsetenv("HOME");
  ENVVAL("HOME", value, len);
  EXPECT_EQ(value, std::string(20, ' '));
  EXPECT_EQ(len, 0);
}

}  // namespace
}  // namespace zanto
