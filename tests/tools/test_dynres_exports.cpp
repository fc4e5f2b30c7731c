// Exports of the "dynres" tool: plot files, the Vandrix value and key files
// and the KVELDORAN time-series file with its contents listing, each read
// back from its file layout.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/units.h"
#include "support/terminal_capture.h"
#include "tools/dyn_file_fixture.h"
#include "tools/dynres_exports.h"
#include "tools/side_modes.h"

namespace zanto {
namespace {

using namespace dyn_fixture;
using Lines = std::vector<std::string>;

std::string file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

template <class T>
T item(const std::string& bytes, std::size_t at) {
  T v{};
  std::memcpy(&v, bytes.data() + at, sizeof v);
  return v;
}

// A series table of nstep rows (times t(i), series k = k * 10 + i) with its
// headings of 80 codes.
struct Table {
  int nser = 0, nstep = 0;
  std::vector<float> allts;
  std::vector<std::int32_t> icdynr;
  Table(const std::vector<std::string>& headings, const std::vector<float>& times)
      : nser(static_cast<int>(headings.size())), nstep(static_cast<int>(times.size())) {
    allts = times;
    for (int k = 1; k <= nser; ++k)
      for (int i = 1; i <= nstep; ++i) allts.push_back(static_cast<float>(k * 10 + i));
    for (const std::string& h : headings) {
      std::string field = h;
      field.resize(80, '\0');
      for (char c : field) icdynr.push_back(static_cast<unsigned char>(c));
    }
  }
  float value(int k, int i) const { return allts[static_cast<std::size_t>(k * nstep + i - 1)]; }
};

std::vector<float> even_times(int n, float dt) {
  std::vector<float> t;
  for (int i = 1; i <= n; ++i) t.push_back(dt * static_cast<float>(i));
  return t;
}

class DynResExports : public TerminalTest {
 protected:
  TempFolder dir_;
};

TEST_F(DynResExports, PlotFilesAreNamedAfterTheirHeadings) {
  Table t({"Node 12  Displ X", "  Elem 7 Force"}, even_times(4, 0.25f));
  int ierr = 0;
  DynRes23(t.nser, t.nstep, t.allts.data(), t.icdynr.data(), 80, dir_ / "prefix", 32, 6, ierr);
  unit_close(32);
  EXPECT_EQ(ierr, 0);
  // The blank run is reduced to one blank, then blanks become "_"; a leading
  // blank stays part of the name.
  const struct {
    std::string file;
    int k;
  } files[] = {{"prefix_Node_12_Displ_X.plo", 1}, {"prefix_ Elem_7_Force.plo", 2}};
  for (const auto& f : files) {
    Lines expected;
    for (int i = 1; i <= 4; ++i) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "%18.8f\t%18.8E", 0.25 * i, double(t.value(f.k, i)));
      expected.push_back(buf);
    }
    EXPECT_EQ(file_lines(dir_ / f.file), expected) << f.file;
  }
}

TEST_F(DynResExports, VandrixValueAndKeyFiles) {
  Table t({"Node 12  Displ X", "Pile   force"}, even_times(3, 0.5f));
  int ierr = 0;
  DynRes24(t.nser, t.nstep, t.allts.data(), t.icdynr.data(), 80, dir_ / "v", 32, 6, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(file_lines(dir_ / "v_vandrix.key"), (Lines{"TIME", " Node_12_Displ_X", " Pile_force", "END"}));
  const std::string b = file_bytes(dir_ / "v_vandrix.ts");
  const std::size_t rec = 16 * 3;  // bytes of a record: 16 x NSTEP
  ASSERT_EQ(b.size(), 4 * rec);
  EXPECT_EQ(item<std::int32_t>(b, 0), 3);
  EXPECT_EQ(item<std::int32_t>(b, 4), 4);  // NSER + 2 records
  for (std::size_t at = 8; at < rec; ++at) EXPECT_EQ(b[at], 0) << at;
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(item<float>(b, rec + 4 * (i - 1)), 0.5f * i);
    EXPECT_EQ(item<float>(b, 2 * rec + 4 * (i - 1)), t.value(1, i));
    EXPECT_EQ(item<float>(b, 3 * rec + 4 * (i - 1)), t.value(2, i));
  }
  EXPECT_EQ(item<float>(b, 3 * rec + 12), 0.0f);  // the rest of a record is zero
}

TEST_F(DynResExports, StepLimitsAndTooShortFilesFail) {
  struct Case {
    int nstep;
    bool vandrix;
    std::string line;
  } cases[] = {
      {100001, true, "  *** ERROR IN DynRes24   ***"},
      {500001, false, "  *** ERROR IN DynRes22   ***"},
      {1, false, "  *** ERROR IN DynRes22   ***"},  // no step to take
  };
  for (const Case& c : cases) {
    Table t({"S"}, even_times(c.nstep, 0.01f));
    int ierr = 0;
    if (c.vandrix)
      DynRes24(1, c.nstep, t.allts.data(), t.icdynr.data(), 80, dir_ / "lim", 32, 6, ierr);
    else
      DynRes22(1, c.nstep, t.allts.data(), t.icdynr.data(), 80, dir_ / "lim", 32, 6, ierr);
    EXPECT_EQ(ierr, -1) << c.nstep;
    EXPECT_EQ(printed(), "\n" + c.line + "\n") << c.nstep;
  }
  EXPECT_FALSE(file_exists(dir_ / "lim_vandrix.ts"));
  EXPECT_FALSE(file_exists(dir_ / "lim_Kveldoran.ts"));
}

// The KVELDORAN file read from its layout: series s has its version table at
// the record in directory word s; version 1's entry gives the first record
// of its data (value word, then the header and the samples, each from a new
// record of 128 words) and the header and sample counts.
struct KveldoranSeries {
  float step = 0;
  std::vector<std::int32_t> head;
  std::vector<float> values;
};
KveldoranSeries read_series(const std::string& b, int s) {
  const auto word = [&](long rec, long k) { return item<std::int32_t>(b, static_cast<std::size_t>(((rec - 1) * 128 + k) * 4)); };
  const long dir = word(1, 0);
  const long table = word(dir, s - 1);
  const long first = word(table, 0);
  const int n1 = word(table, 3), n2 = word(table, 4);
  KveldoranSeries r;
  r.step = item<float>(b, static_cast<std::size_t>((first - 1) * 512));
  for (int k = 0; k < n1; ++k) r.head.push_back(word(first + 1, k));
  const long samples = first + 1 + (n1 + 127) / 128;
  for (int k = 0; k < n2; ++k) r.values.push_back(item<float>(b, static_cast<std::size_t>(((samples - 1) * 128 + k) * 4)));
  return r;
}

TEST_F(DynResExports, KveldoranFileWithItsContentsListing) {
  const std::string longer = "Node 12  Displ X of the leg at the mudline elevation";
  Table t({longer, "Base shear"}, even_times(14, 0.1f));
  int ierr = 0;
  DynRes22(t.nser, t.nstep, t.allts.data(), t.icdynr.data(), 80, dir_ / "k", 32, 6, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");  // even steps: no notice
  EXPECT_EQ(file_lines(dir_ / "k_Kveldoran_Contents.txt"),
            (Lines{" ==== Contents of Kveldoran plot file ====", "",
                   "     1: Node 12 Displ X of the leg at the mudline elevation", "     2: Base shear", "",
                   " =============== E O F ==================="}));
  const std::string b = file_bytes(dir_ / "k_Kveldoran.ts");
  const KveldoranSeries s1 = read_series(b, 1), s2 = read_series(b, 2);
  // The step is the 12th time minus the 11th.
  EXPECT_EQ(s1.step, 1.2f - 1.1f);
  std::string head(40, ' ');
  std::memcpy(head.data(), s1.head.data(), 40);
  EXPECT_EQ(head, "Node 12 Displ X of the leg at the mudlin");
  ASSERT_EQ(s2.values.size(), 14u);
  for (int i = 1; i <= 14; ++i) EXPECT_EQ(s2.values[i - 1], t.value(2, i));
}

TEST_F(DynResExports, KveldoranShortAndUnevenFiles) {
  // Five rows: no 11th interval, so the step is t(2) - t(1).
  Table shortt({"S"}, {0.5f, 0.75f, 1.0f, 1.25f, 1.5f});
  int ierr = 0;
  DynRes22(1, 5, shortt.allts.data(), shortt.icdynr.data(), 80, dir_ / "s", 32, 6, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(read_series(file_bytes(dir_ / "s_Kveldoran.ts"), 1).step, 0.25f);

  // Times 0.1 .. 0.5 and 1.5 .. 2.0 (11 rows): the largest step is 1.0, and
  // [2.0 / 1.0] + 1 = 3 samples fall short of 11 by more than a fifth
  // (11 / 3 > 1.2), so the step becomes 1.0 / (11 / 3) = 3 / 11 and
  // [2.0 / (3 / 11)] = [7.33] = 7 gives 8 samples from time 0, at least two
  // fewer than the rows: uneven, resampled.
  std::vector<float> times;
  for (int i = 1; i <= 20; ++i)
    if (i <= 5 || i >= 15) times.push_back(0.1f * i);
  Table uneven({"U"}, times);
  DynRes22(1, 11, uneven.allts.data(), uneven.icdynr.data(), 80, dir_ / "u", 32, 6, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), " UnEven dT \n nDRStep  :        11\n nEqStep  :         8\n"
                       " dT       :    0.2727\n dTEqual  :    0.2727\n");
  const KveldoranSeries u = read_series(file_bytes(dir_ / "u_Kveldoran.ts"), 1);
  EXPECT_NEAR(u.step, 3.0 / 11.0, 1e-6);
  ASSERT_EQ(u.values.size(), 8u);
  // Values 11 .. 15 at t = 0.1 .. 0.5, 16 .. 21 at 1.5 .. 2.0: at t = 0 the
  // first segment extrapolates to 10; at t = 9/11 the value lies between
  // (0.5, 15) and (1.5, 16): 15 + (9/11 - 0.5).
  EXPECT_NEAR(u.values[0], 10.0, 1e-4);
  EXPECT_NEAR(u.values[3], 15.0 + (9.0 / 11.0 - 0.5), 1e-4);
}

TEST_F(DynResExports, TheToolEndsAfterAnExport) {
  DynSeries s;
  s.headings = {"Node 12  Displ X"};
  for (int i = 1; i <= 3; ++i) s.rows.push_back({0.5f * i, 2.0f * i});
  ASSERT_TRUE(write_dyn_file(dir_ / "run", s));
  std::vector<std::int32_t> area(400000, 0);
  int status = 99;
  const std::string terminal = with_answers(dir_ / "run" + "\n3\n2\n" + dir_ / "out" + "\n0\n", [&] {
    status = DynRes_Menu(area.data(), reinterpret_cast<double*>(area.data()), 400000);
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(file_lines(dir_ / "out_Node_12_Displ_X.plo").size(), 3u);
  // After the export the tool asks nothing more.
  EXPECT_EQ(terminal.substr(terminal.rfind("Give File Prefix")), "Give File Prefix                         : ");
  EXPECT_TRUE(terminal.find("         Vandrix             :   3\n") != std::string::npos);
}

}  // namespace
}  // namespace zanto
