// The side modes "dynres" and "soil" run by the zanto executable from
// scripted terminal answers, on files written by the test: what they write,
// and the exit status that follows their return value.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "tools/dyn_file_fixture.h"
#include "tools/tervol_fixture.h"

namespace zanto {
namespace {

using dyn_fixture::contains;
using dyn_fixture::file_lines;

class SideModeRuns : public ProgramRunTest {
 protected:
  std::string at(const std::string& name) const { return (dir_ / name).string(); }
};

TEST_F(SideModeRuns, DynresPrintsASeriesAndEndsWithTheStatusOfItsLastOperation) {
  dyn_fixture::DynSeries s;
  s.headings = {"Node 12  Displ X", "Elem 7 Force Z"};
  for (int i = 1; i <= 20; ++i) s.rows.push_back({0.05f * i, 1.5f * i, 2.0f});
  ASSERT_TRUE(dyn_fixture::write_dyn_file(at("run"), s));
  struct Case {
    std::string answers;
    int status;
    std::string shown;
  } cases[] = {
      {"run\n2\n\n0\n1\nseries.txt\n0\n0\n", 0, "     1 :  Node 12 Displ X\n"},
      {"gone\n", 255, "\n Return value from ZANTO: -1 \n"},
  };
  for (const Case& c : cases) {
    const ProgramRun r = run("dynres 2", c.answers);
    EXPECT_EQ(r.status, c.status) << r.terminal;
    EXPECT_TRUE(contains(r.terminal, c.shown)) << r.terminal;
  }
  const std::vector<std::string> lines = file_lines(at("series.txt"));
  ASSERT_EQ(lines.size(), 20u);
  char first[64];
  std::snprintf(first, sizeof first, "%15.5E%15.5E", double(0.05f), 1.5);
  EXPECT_EQ(lines[0], first);
}

// A ".dyn" file whose parameter store (310 words: 100 value words, the
// name table's header at words 101-105 - capacity, print unit, count, case
// flag, adding flag - and its entries from word 106, two words a name) has
// one word damaged, or which is cut short: the tool refuses it with a
// message and status 255, and never dies of a signal (the shell's status
// 128 + signal).
TEST_F(SideModeRuns, DynresRefusesADamagedOrTruncatedFile) {
  dyn_fixture::DynSeries good;
  good.headings = {"Node 12  Displ X", "Elem 7 Force Z"};
  for (int i = 1; i <= 20; ++i) good.rows.push_back({0.05f * i, 1.5f * i, 2.0f});
  constexpr std::int32_t kMin = -2147483647 - 1, kMax = 2147483647;
  // Values 1-6: type (-1), value-word count (100), nDynRes (2), nDRpack
  // (8), nCol (80), LOADST (3). The store's own header and its table's
  // capacity and count take every value but their own; a case flag of 0
  // (or any but 1) makes the stored upper-case names unknown, an adding
  // flag of 0 refuses the name the tool adds; the entries of nDynRes and
  // LOADST lose their names. (Word 102, the table's print unit, may be any
  // unit: a unit that is not a text file takes no line.)
  struct Damage {
    int word;
    std::vector<std::int32_t> values;
  } damages[] = {
      {1, {0, 3, 200, 310, 100000, kMax, -2, kMin}},
      {2, {0, -1, 1, 3, 99, 101, 104, 310, 100000, kMax, kMin}},
      {101, {0, -1, 2, 3, 99, 101, 104, 310, 100000, kMax, kMin}},
      {103, {0, -1, 1, 101, 104, 310, 100000, kMax, kMin}},
      {104, {0, 5, kMin}},
      {105, {0}},
      {3, {0, -5, 100000, kMax, kMin}},
      {4, {-5, 9, 100000, kMax, kMin}},
      {5, {-5, 81, 100000, kMax, kMin}},
      {6, {0, -5, 100000, kMax, kMin}},
      {110, {0}},
      {116, {0}},
  };
  for (const Damage& d : damages) {
    for (const std::int32_t value : d.values) {
      dyn_fixture::DynSeries s = good;
      s.damage = [&](std::int32_t* store) { store[d.word - 1] = value; };
      ASSERT_TRUE(dyn_fixture::write_dyn_file(at("bad"), s));
      const ProgramRun r = run("dynres 2", "bad\n2\n\n0\n1\nseries.txt\n0\n0\n");
      EXPECT_EQ(r.status, 255) << "word " << d.word << " = " << value << "\n" << r.terminal;
      EXPECT_TRUE(contains(r.terminal, "*** ERROR IN DYNRES2   ***"))
          << "word " << d.word << " = " << value << "\n" << r.terminal;
    }
  }
  // The print unit of the table: even the unit of the file itself.
  for (const std::int32_t unit : {22, 99, -7}) {
    dyn_fixture::DynSeries s = good;
    s.damage = [&](std::int32_t* store) { store[101] = unit; };
    ASSERT_TRUE(dyn_fixture::write_dyn_file(at("unit"), s));
    const ProgramRun r = run("dynres 2", "unit\n2\n\n0\n1\nseries.txt\n0\n0\n");
    EXPECT_EQ(r.status, 0) << unit << "\n" << r.terminal;
    EXPECT_EQ(file_lines(at("series.txt")).size(), 20u) << unit;
  }
  // Files cut short: within the key, the directory, and the arrays.
  ASSERT_TRUE(dyn_fixture::write_dyn_file(at("whole"), good));
  const std::uintmax_t size = std::filesystem::file_size(at("whole.dyn"));
  for (const std::uintmax_t length : {std::uintmax_t{0}, std::uintmax_t{100}, std::uintmax_t{600},
                                      std::uintmax_t{1100}, std::uintmax_t{2000}, size / 2,
                                      size - 512, size - 1}) {
    std::filesystem::copy_file(at("whole.dyn"), at("cut.dyn"),
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::resize_file(at("cut.dyn"), length);
    const ProgramRun r = run("dynres 2", "cut\n2\n\n0\n1\nseries.txt\n0\n0\n");
    EXPECT_EQ(r.status, 255) << "cut to " << length << "\n" << r.terminal;
    EXPECT_TRUE(contains(r.terminal, "*** ERROR IN DYNRES2   ***"))
        << "cut to " << length << "\n" << r.terminal;
  }
}

TEST_F(SideModeRuns, SoilConvertsATervolFileAndAFailedGenerationEndsTheRun) {
  tervol_fixture::write_tervol(at("pile.tv"), tervol_fixture::Tervol{});
  struct Case {
    std::string format;
    int status;
    std::string shown;
  } cases[] = {
      {"2", 0, "\n  Conversion Completed \n"},
      {"3", 255, "\n  Conversion Feiled!   \n\n\n Return value from ZANTO: -1 \n"},
  };
  for (const Case& c : cases) {
    const ProgramRun r = run("soil 1", "\npile.tv\nPOS\n-5\n1\n1\n0\n" + c.format + "\npile.fem\nN\n");
    EXPECT_EQ(r.status, c.status) << r.terminal;
    EXPECT_TRUE(contains(r.terminal, c.shown)) << r.terminal;
  }
  const std::vector<std::string> lines = file_lines(at("pile.fem"));
  ASSERT_GT(lines.size(), 3u);
  EXPECT_EQ(lines[2], " SOILCHAR     914      1    -5.000     0.914     1.000     1.000");
}

}  // namespace
}  // namespace zanto
