// The side modes "dynres" and "soil" run by the zanto executable from
// scripted terminal answers, on files written by the test: what they write,
// and the exit status that follows their return value.
#include <gtest/gtest.h>

#include <cstdio>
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
