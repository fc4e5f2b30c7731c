#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "data/raf/results_file.h"
#include "data/raf/results_file_internals.h"
#include "data/raf/results_file_messages.h"
#include "platform/clock.h"
#include "platform/units.h"
#include "support/file_contents.h"

namespace fs = std::filesystem;

namespace zanto {
namespace {

constexpr ClockReading kCreated{2026, 3, 15, 14, 5, 7};
constexpr ClockReading kLater{2026, 3, 16, 9, 0, 0};
constexpr char kHeader[] = " *** RAFLIB ERROR - 26-03-15 14:05:07 - Routine ";

std::string rjust(long long v, int w) {
  std::string s = std::to_string(v);
  return std::string(static_cast<std::size_t>(std::max<int>(0, w - static_cast<int>(s.size()))),
                     ' ') +
         s;
}

// A key as the format lays it out.
struct KeySpec {
  int rev = 2, sub = 1, type = 14;
  int rlock = 0, wlock = 0;
  int mfpadr = 3, mfpmax = 64, mfpcur = 0, mfpnxt = 5, freed = 0, reserved = 0, dirlen = 2;
};

std::string make_key(const KeySpec& k) {
  std::string key = "RAFLIB  " + rjust(k.rev, 4) + rjust(k.sub, 4);
  key += std::string(40, ' ') + rjust(k.type, 4);
  key += "20200101  000000" + std::string("  000000  000000") + "  000000  000000";
  key += rjust(k.rlock, 4) + rjust(k.wlock, 4);
  key += rjust(k.mfpadr, 8) + rjust(k.mfpmax, 8) + rjust(k.mfpcur, 8) + rjust(k.mfpnxt, 8) +
         rjust(k.freed, 8) + rjust(k.reserved, 4) + rjust(k.dirlen, 8) + rjust(512, 8);
  key.resize(1024, ' ');
  return key;
}

// A file built byte by byte, in either byte order.
struct RawFile {
  std::vector<unsigned char> bytes;
  bool big_endian = false;

  void ensure(std::size_t rec) {
    if (bytes.size() < rec * 512) bytes.resize(rec * 512, 0);
  }
  void put_key(const std::string& key) {
    ensure(2);
    std::memcpy(bytes.data(), key.data(), 1024);
  }
  void put_item(std::size_t offset, const void* v, std::size_t size) {
    ensure(offset / 512 + 1);
    const auto* p = static_cast<const unsigned char*>(v);
    for (std::size_t i = 0; i < size; ++i) {
      bytes[offset + i] = big_endian ? p[size - 1 - i] : p[i];
    }
  }
  void put_entry(int mfpadr, int k, std::array<std::int32_t, 4> w) {
    std::size_t off =
        static_cast<std::size_t>(mfpadr - 1) * 512 + static_cast<std::size_t>(k - 1) * 16;
    for (std::size_t i = 0; i < 4; ++i) put_item(off + 4 * i, &w[i], 4);
  }
  template <class T>
  void put_data(int rec, const std::vector<T>& v) {
    std::size_t off = static_cast<std::size_t>(rec - 1) * 512;
    for (std::size_t i = 0; i < v.size(); ++i) put_item(off + i * sizeof(T), &v[i], sizeof(T));
  }
  void save(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
};

class ResultsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    dir_ = fs::temp_directory_path() /
           ("zanto_raf_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    fs::create_directories(dir_);
    raf_library() = RafLibrary{};
    clock_fix(kCreated);
    set_terminal_streams(nullptr, &out_);
    RAFINI(6);
  }
  void TearDown() override {
    units_close_all();
    raf_library() = RafLibrary{};
    set_terminal_streams(nullptr, nullptr);
    clock_release();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  std::string slurp(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return zanto::test::stream_contents(in);
  }
  std::string key_of(const std::string& name) const { return slurp(name).substr(0, 1024); }
  static std::string field(const std::string& key, int from, int width) {
    return key.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(width));
  }
  static int key_int(const std::string& key, int from, int width) {
    return std::stoi(field(key, from, width));
  }
  // Entry k of the directory as it stands on disk.
  std::array<std::int32_t, 4> disk_entry(const std::string& name, int k) const {
    std::string b = slurp(name);
    int mfpadr = key_int(b, 117, 8);
    std::array<std::int32_t, 4> w{};
    std::memcpy(w.data(), b.data() + static_cast<std::size_t>(mfpadr - 1) * 512 + (k - 1) * 16, 16);
    return w;
  }
  void write_at(const std::string& name, std::size_t offset, const std::string& text) {
    std::fstream f(path(name), std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(offset));
    f.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  std::string take_output() {
    std::string s = out_.str();
    out_.str("");
    return s;
  }
  // A closed file of 64 entries holding arrays 1 (100 integers), 2 (300
  // integers) and 3 (200 doubles) at records 5, 6-8 and 9-12.
  void make_three_arrays(const std::string& name) {
    std::int32_t ierr = 0;
    RAFNEW(10, path(name), "NEW", 64, ierr);
    ASSERT_EQ(ierr, 0);
    std::vector<std::int32_t> a(100), b(300);
    std::vector<double> c(200);
    for (int i = 0; i < 300; ++i) b[static_cast<std::size_t>(i)] = 1000 + i;
    for (int i = 0; i < 100; ++i) a[static_cast<std::size_t>(i)] = i + 1;
    for (int i = 0; i < 200; ++i) c[static_cast<std::size_t>(i)] = 0.5 * i;
    RAFPIN(a.data(), 100, 1, 10, ierr);
    RAFPIN(b.data(), 300, 2, 10, ierr);
    RAFPDP(c.data(), 200, 3, 10, ierr);
    ASSERT_EQ(ierr, 0);
    RAFCLS(10, ierr);
    ASSERT_EQ(ierr, 0);
  }

  fs::path dir_;
  std::ostringstream out_;
};

// ---- Format ----------------------------------------------------------------

TEST_F(ResultsFileTest, NewFileHasKeyAndEmptyDirectoryInWholeRecords) {
  struct Case {
    std::int32_t maxarr;
    int dirlen;
    int mfpnxt;
  };
  const Case cases[] = {{1, 2, 5}, {64, 2, 5}, {70, 4, 7}, {204850, 6402, 6405}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxarr);
    std::string name = "new" + std::to_string(c.maxarr) + ".raf";
    std::int32_t ierr = 0;
    RAFNEW(10, path(name), "N", c.maxarr, ierr);
    ASSERT_EQ(ierr, 0);
    std::int32_t one = 42;
    RAFPIN(&one, 1, 1, 10, ierr);
    ASSERT_EQ(ierr, 0);
    RAFCLS(10, ierr);
    ASSERT_EQ(ierr, 0);

    std::string b = slurp(name);
    ASSERT_EQ(b.size() % 512, 0u);
    EXPECT_EQ(b.size(), static_cast<std::size_t>(c.mfpnxt) * 512);  // one record of data
    std::string key = b.substr(0, 1024);
    EXPECT_EQ(field(key, 1, 16), "RAFLIB     2   1");
    EXPECT_EQ(field(key, 57, 4), "  14");
    EXPECT_EQ(field(key, 61, 16), "20260315  140507");
    EXPECT_EQ(field(key, 77, 16), "20260315  140507");  // written in this opening
    EXPECT_EQ(field(key, 93, 16), "  000000  000000");  // never read
    EXPECT_EQ(field(key, 109, 8), "   0   0");
    EXPECT_EQ(key_int(key, 117, 8), 3);
    EXPECT_EQ(key_int(key, 125, 8), c.maxarr);
    EXPECT_EQ(key_int(key, 133, 8), 1);
    EXPECT_EQ(key_int(key, 141, 8), c.mfpnxt + 1);
    EXPECT_EQ(field(key, 149, 12), "       0   0");
    EXPECT_EQ(key_int(key, 161, 8), c.dirlen);
    EXPECT_EQ(field(key, 169, 8), "     512");
    EXPECT_EQ(key.substr(176), std::string(848, ' '));
    EXPECT_EQ(disk_entry(name, 1), (std::array<std::int32_t, 4>{c.mfpnxt, 1, 1, 1}));
    std::string dir = b.substr(2 * 512 + 16, static_cast<std::size_t>(c.dirlen) * 512 - 16);
    EXPECT_EQ(dir, std::string(dir.size(), '\0'));
  }
}

TEST_F(ResultsFileTest, PutsAllocateAtTheNextFreeRecord) {
  std::int32_t ierr = 0;
  RAFNEW(10, path("a.raf"), "U", 64, ierr);
  std::vector<std::int32_t> ints(100, 7);
  std::vector<double> dps(128, 2.5);
  RAFPIN(ints.data(), 100, 1, 10, ierr);
  RAFUPD(10, ierr);
  EXPECT_EQ(disk_entry("a.raf", 1), (std::array<std::int32_t, 4>{5, 1, 100, 100}));
  EXPECT_EQ(key_int(key_of("a.raf"), 141, 8), 6);
  RAFPDP(dps.data(), 128, 2, 10, ierr);
  RAFUPD(10, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(disk_entry("a.raf", 2), (std::array<std::int32_t, 4>{6, 3, 128, 128}));
  EXPECT_EQ(key_int(key_of("a.raf"), 141, 8), 8);
  EXPECT_EQ(key_int(key_of("a.raf"), 133, 8), 2);
  // Numbers are stored least significant byte first.
  std::string b = slurp("a.raf");
  double first;
  std::memcpy(&first, b.data() + 5 * 512, 8);
  EXPECT_EQ(first, 2.5);
  EXPECT_EQ(static_cast<unsigned char>(b[4 * 512]), 7);
}

TEST_F(ResultsFileTest, CharacterTextsFillWholeRecordsWithBlanks) {
  std::int32_t ierr = 0;
  RAFNEW(10, path("c.raf"), "N", 64, ierr);
  std::string texts[2] = {std::string(300, 'A'), std::string(300, 'B')};
  RAFPCH(texts, 2, 4, 10, ierr);
  RAFCLS(10, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(disk_entry("c.raf", 4), (std::array<std::int32_t, 4>{5, 5, 600, 600}));
  std::string b = slurp("c.raf");
  ASSERT_EQ(b.size(), 6u * 512);
  EXPECT_EQ(b.substr(4 * 512, 512), std::string(300, 'A') + std::string(212, 'B'));
  EXPECT_EQ(b.substr(5 * 512, 512), std::string(88, 'B') + std::string(424, ' '));
}

TEST_F(ResultsFileTest, CharacterTextsComeBackAfterReopen) {
  std::int32_t ierr = 0;
  RAFNEW(10, path("t.raf"), "N", 64, ierr);
  std::string texts[3] = {std::string(299, 'A') + "a", std::string(300, 'B'), "C"};
  texts[2].resize(300, ' ');
  RAFPCH(texts, 3, 4, 10, ierr);
  RAFCLS(10, ierr);
  RAFOLD(10, path("t.raf"), ierr);
  ASSERT_EQ(ierr, 0);
  std::string back[3] = {std::string(300, '?'), std::string(300, '?'), std::string(300, '?')};
  RAFGCH(back, 3, 4, 10, ierr);
  EXPECT_EQ(ierr, 0);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(back[k], texts[k]) << k;
  // An array of another type is refused.
  std::int32_t ints[2] = {1, 2};
  RAFPIN(ints, 2, 5, 10, ierr);
  std::string wrong[1] = {std::string(8, '?')};
  RAFGCH(wrong, 1, 5, 10, ierr);
  EXPECT_NE(ierr, 0);
  RAFCLS(10, ierr);
}

TEST_F(ResultsFileTest, EmptyArrayOccupiesNoRecord) {
  std::int32_t ierr = 0;
  RAFNEW(10, path("z.raf"), "N", 64, ierr);
  std::int32_t none[1] = {};
  RAFPIN(none, 0, 3, 10, ierr);
  std::int32_t one[1] = {9};
  RAFPIN(one, 1, 4, 10, ierr);
  RAFCLS(10, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(disk_entry("z.raf", 3), (std::array<std::int32_t, 4>{5, 1, 0, 0}));
  EXPECT_EQ(disk_entry("z.raf", 4), (std::array<std::int32_t, 4>{5, 1, 1, 1}));
  RAFOLD(10, path("z.raf"), ierr);
  RAFGIN(none, 0, 3, 10, ierr);
  EXPECT_EQ(ierr, 0);
  RAFDEL(10, 3, 3, ierr);
  RAFUPD(10, ierr);
  EXPECT_EQ(key_int(key_of("z.raf"), 149, 8), 0);  // nothing freed
}

TEST_F(ResultsFileTest, BlankNameIsNamedAfterTheUnit) {
  fs::path old = fs::current_path();
  fs::current_path(dir_);
  std::int32_t ierr = 0;
  RAFNEW(10, "   ", "N", 5, ierr);
  RAFCLS(10, ierr);
  fs::current_path(old);
  EXPECT_EQ(ierr, 0);
  EXPECT_TRUE(fs::exists(dir_ / "raf010.raf"));
}

// ---- Arrays by number across close and reopen ---------------------------------

TEST_F(ResultsFileTest, ArraysComeBackByNumberAfterReopen) {
  std::int32_t ierr = 0;
  RAFNEW(10, path("r.raf"), "N", 200, ierr);
  std::vector<std::int32_t> ints(300);
  std::vector<float> reals(5);
  std::vector<double> dps(70);
  std::vector<double> wide = {0.1, -1.0 / 3.0, 1e30, 123456.789};
  std::vector<float> scratch(wide.size());
  for (int i = 0; i < 300; ++i) ints[static_cast<std::size_t>(i)] = i * i - 5000;
  for (int i = 0; i < 5; ++i)
    reals[static_cast<std::size_t>(i)] = 1.25f * static_cast<float>(i) - 2.0f;
  for (int i = 0; i < 70; ++i)
    dps[static_cast<std::size_t>(i)] = std::sqrt(static_cast<double>(i)) * 1e-7;
  RAFPDP(dps.data(), 70, 130, 10, ierr);  // third directory page
  RAFPIN(ints.data(), 300, 3, 10, ierr);
  RAFPRE(reals.data(), 5, 1, 10, ierr);
  RAFPDW(wide.data(), 4, scratch.data(), 70, 10, ierr);
  ASSERT_EQ(ierr, 0);
  RAFCLS(10, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(slurp("r.raf").size() % 512, 0u);

  RAFINI(6);
  RAFOLD(11, path("r.raf"), ierr);
  ASSERT_EQ(ierr, 0);
  // Each buffer has guard words behind the n items asked for.
  std::vector<std::int32_t> gi(300 + 4, -77);
  std::vector<float> gr(5 + 4, -77.0f);
  std::vector<double> gd(70 + 4, -77.0);
  std::vector<double> gw(4 + 4, -77.0);
  RAFGRE(gr.data(), 5, 1, 11, ierr);
  RAFGIN(gi.data(), 300, 3, 11, ierr);
  RAFGDP(gd.data(), 70, 130, 11, ierr);
  RAFGRD(gw.data(), 4, 70, 11, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(std::vector<std::int32_t>(gi.begin(), gi.begin() + 300), ints);
  EXPECT_EQ(std::vector<float>(gr.begin(), gr.begin() + 5), reals);
  EXPECT_EQ(std::vector<double>(gd.begin(), gd.begin() + 70), dps);
  for (std::size_t i = 0; i < wide.size(); ++i) {
    EXPECT_EQ(gw[i], static_cast<double>(static_cast<float>(wide[i])));
  }
  EXPECT_NE(gw[0], 0.1);  // rounded to single precision
  for (int g = 0; g < 4; ++g) {
    EXPECT_EQ(gi[300 + static_cast<std::size_t>(g)], -77);
    EXPECT_EQ(gr[5 + static_cast<std::size_t>(g)], -77.0f);
    EXPECT_EQ(gd[70 + static_cast<std::size_t>(g)], -77.0);
    EXPECT_EQ(gw[4 + static_cast<std::size_t>(g)], -77.0);
  }
  EXPECT_EQ(take_output(), "");
}

// Doubles put as singles: every value as a single-precision real, a value
// beyond single range as the infinity of its sign (also one just above the
// largest single, which rounding alone would bring down to it), NaN as NaN.
// The cases stand both inside the long runs of values converted together
// and in the short remainder after them.
TEST_F(ResultsFileTest, DoublesPutAsSinglesKeepRangeAndSign) {
  constexpr float kMaxF = std::numeric_limits<float>::max();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const double above = std::nextafter(static_cast<double>(kMaxF), 1e300);
  struct Case {
    double value;
    float single;
  };
  const Case cases[] = {
      {0.1, 0.1f},          {-2.5, -2.5f},          {static_cast<double>(kMaxF), kMaxF},
      {above, kInf},        {-above, -kInf},        {1e300, kInf},
      {-1e300, -kInf},      {1e-50, 0.0f},          {-1e-50, -0.0f},
      {-0.0, -0.0f},        {1e-40, 1e-40f},        {123456.789, 123456.789f},
  };
  constexpr std::size_t kCount = 700;  // two whole runs of 256 and a remainder
  std::vector<double> wide(kCount);
  for (std::size_t i = 0; i < kCount; ++i) wide[i] = static_cast<double>(i) * 0.37 - 11.0;
  const std::size_t at[] = {3, 255, 256, 511, 600, 699};
  for (std::size_t p : at) {
    for (std::size_t c = 0; c < std::size(cases) && p + c < kCount; ++c) wide[p + c] = cases[c].value;
  }
  wide[kCount - 2] = std::numeric_limits<double>::quiet_NaN();
  wide[300] = -std::numeric_limits<double>::quiet_NaN();
  std::vector<float> expected(kCount);
  for (std::size_t i = 0; i < kCount; ++i) expected[i] = static_cast<float>(wide[i]);
  for (std::size_t p : at) {
    for (std::size_t c = 0; c < std::size(cases) && p + c < kCount; ++c) expected[p + c] = cases[c].single;
  }

  std::int32_t ierr = 0;
  RAFNEW(10, path("s.raf"), "N", 10, ierr);
  std::vector<float> scratch(kCount);
  RAFPDW(wide.data(), static_cast<std::int32_t>(kCount), scratch.data(), 2, 10, ierr);
  ASSERT_EQ(ierr, 0);
  std::vector<float> back(kCount, -77.0f);
  RAFGRE(back.data(), static_cast<std::int32_t>(kCount), 2, 10, ierr);
  ASSERT_EQ(ierr, 0);
  for (std::size_t i = 0; i < kCount; ++i) {
    SCOPED_TRACE(i);
    if (std::isnan(wide[i])) {
      EXPECT_TRUE(std::isnan(back[i]));
      EXPECT_EQ(std::signbit(back[i]), std::signbit(wide[i]));
    } else {
      EXPECT_EQ(std::bit_cast<std::uint32_t>(back[i]), std::bit_cast<std::uint32_t>(expected[i]));
    }
  }
  EXPECT_EQ(take_output(), "");
}

TEST_F(ResultsFileTest, KeyAndDirectorySurviveReopen) {
  make_three_arrays("k.raf");
  // A reserved value written by another program is carried unchanged.
  write_at("k.raf", 156, "   7");
  std::string dir_before = slurp("k.raf").substr(1024, 1024);

  clock_fix(kLater);
  RAFINI(6);
  std::int32_t ierr = 0;
  RAFOLD(10, path("k.raf"), ierr);
  ASSERT_EQ(ierr, 0);
  std::vector<std::int32_t> a(100);
  RAFGIN(a.data(), 100, 1, 10, ierr);
  EXPECT_EQ(a[99], 100);
  RAFUPD(10, ierr);
  RAFCLS(10, ierr);
  ASSERT_EQ(ierr, 0);

  std::string key = key_of("k.raf");
  EXPECT_EQ(field(key, 61, 16), "20260315  140507");  // created
  EXPECT_EQ(field(key, 77, 16), "20260315  140507");  // last written in the first run
  EXPECT_EQ(field(key, 93, 16), "20260316  090000");  // read in this run
  EXPECT_EQ(field(key, 157, 4), "   7");
  EXPECT_EQ(key_int(key, 133, 8), 3);
  EXPECT_EQ(key_int(key, 141, 8), 13);
  EXPECT_EQ(slurp("k.raf").substr(1024, 1024), dir_before);
  EXPECT_EQ(disk_entry("k.raf", 3), (std::array<std::int32_t, 4>{9, 3, 200, 200}));
}

TEST_F(ResultsFileTest, CountAndTypeRulesOfPutAndGet) {
  std::int32_t ierr = 0;
  RAFNEW(10, path("n.raf"), "N", 64, ierr);
  std::vector<std::int32_t> v(101, 3);
  RAFPIN(v.data(), 100, 5, 10, ierr);
  RAFPIN(v.data(), 80, 5, 10, ierr);
  ASSERT_EQ(ierr, 0);
  RAFPIN(v.data(), 101, 5, 10, ierr);
  EXPECT_EQ(ierr, -1027);
  float f[100];
  RAFPRE(f, 50, 5, 10, ierr);
  EXPECT_EQ(ierr, -1025);
  RAFUPD(10, ierr);
  EXPECT_EQ(disk_entry("n.raf", 5), (std::array<std::int32_t, 4>{5, 1, 100, 80}));
  EXPECT_EQ(key_int(key_of("n.raf"), 141, 8), 6);

  struct Get {
    std::int32_t n;
    std::int32_t ierr;
  };
  for (const Get& g : {Get{80, 0}, Get{93, 0}, Get{100, 0}, Get{79, -1026}, Get{101, -1027}}) {
    std::vector<std::int32_t> out(101);
    RAFGIN(out.data(), g.n, 5, 10, ierr);
    EXPECT_EQ(ierr, g.ierr) << g.n;
  }
  RAFGRE(f, 80, 5, 10, ierr);
  EXPECT_EQ(ierr, -1025);
  RAFGIN(v.data(), 1, 6, 10, ierr);
  EXPECT_EQ(ierr, -1048);
  RAFGIN(v.data(), 1, 65, 10, ierr);
  EXPECT_EQ(ierr, -1069);
  RAFPIN(v.data(), 1, 0, 10, ierr);
  EXPECT_EQ(ierr, -1069);
  RAFGIN(v.data(), 1, 1, 12, ierr);
  EXPECT_EQ(ierr, -1022);
}

// ---- Deletion and compaction ---------------------------------------------------

TEST_F(ResultsFileTest, DeletionRangesAndFreedRecords) {
  make_three_arrays("d.raf");
  std::int32_t ierr = 0;
  RAFOLD(10, path("d.raf"), ierr);
  for (auto [first, last] : {std::pair{3, 2}, std::pair{0, 1}, std::pair{1, 65}}) {
    RAFDEL(10, first, last, ierr);
    EXPECT_EQ(ierr, -1049) << first << ".." << last;
  }
  RAFDEL(10, 20, 64, ierr);  // nothing allocated there
  EXPECT_EQ(ierr, 0);
  RAFDEL(10, 3, 3, ierr);
  RAFDEL(10, 1, 1, ierr);
  RAFUPD(10, ierr);
  ASSERT_EQ(ierr, 0);
  std::string key = key_of("d.raf");
  EXPECT_EQ(key_int(key, 133, 8), 2);
  EXPECT_EQ(key_int(key, 149, 8), 5);
  EXPECT_EQ(disk_entry("d.raf", 3), (std::array<std::int32_t, 4>{0, 0, 0, 0}));
  RAFDEL(10, 1, 64, ierr);
  RAFUPD(10, ierr);
  key = key_of("d.raf");
  EXPECT_EQ(key_int(key, 133, 8), 0);
  EXPECT_EQ(key_int(key, 149, 8), 8);
  std::int32_t x;
  RAFGIN(&x, 1, 2, 10, ierr);
  EXPECT_EQ(ierr, -1048);
}

TEST_F(ResultsFileTest, CompactionMovesLaterArraysDown) {
  make_three_arrays("s.raf");
  std::int32_t ierr = 0;
  RAFOLD(10, path("s.raf"), ierr);
  RAFSHR(10, ierr);  // nothing freed yet: nothing happens
  EXPECT_EQ(ierr, 0);
  RAFDEL(10, 2, 2, ierr);
  RAFSHR(10, ierr);
  RAFCLS(10, ierr);
  ASSERT_EQ(ierr, 0);
  std::string key = key_of("s.raf");
  EXPECT_EQ(key_int(key, 141, 8), 10);  // 13 less the 3 records of array 2
  EXPECT_EQ(key_int(key, 149, 8), 0);
  EXPECT_EQ(key_int(key, 117, 8), 3);
  EXPECT_EQ(disk_entry("s.raf", 1), (std::array<std::int32_t, 4>{5, 1, 100, 100}));
  EXPECT_EQ(disk_entry("s.raf", 3), (std::array<std::int32_t, 4>{6, 3, 200, 200}));
  EXPECT_EQ(slurp("s.raf").size() % 512, 0u);

  RAFOLD(10, path("s.raf"), ierr);
  std::vector<double> c(200);
  std::vector<std::int32_t> a(100);
  RAFGDP(c.data(), 200, 3, 10, ierr);
  RAFGIN(a.data(), 100, 1, 10, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(c[199], 99.5);
  EXPECT_EQ(a[0], 1);
  // A new array goes to the end of the used space.
  RAFPIN(a.data(), 10, 2, 10, ierr);
  RAFCLS(10, ierr);
  EXPECT_EQ(disk_entry("s.raf", 2), (std::array<std::int32_t, 4>{10, 1, 10, 10}));
}

// An array put again with the items of an earlier one names that one's
// records instead of taking its own; readers get the same items from either
// number. A later put of other items into either entry takes records of its
// own and leaves the other's data as they were; a deletion frees shared
// records only with their last entry, and the compaction moves the entries
// that share records together. The same holds in a file opened as it was,
// whose shares are read from its directory.
TEST_F(ResultsFileTest, UnchangedArraysShareTheRecordsOfTheirEarlierCopy) {
  std::int32_t ierr = 0;
  RAFNEW(10, path("h.raf"), "NEW", 64, ierr);
  ASSERT_EQ(ierr, 0);
  std::vector<std::int32_t> a(300);
  for (int i = 0; i < 300; ++i) a[static_cast<std::size_t>(i)] = 7 * i + 1;
  std::vector<double> d(200, 0.25);
  std::vector<float> scratch(200);
  RAFPIN(a.data(), 300, 1, 10, ierr);                      // records 5-7
  RAFPSH(a.data(), 1, 300, 2, 1, 10, ierr);                // the same: shares 5-7
  RAFPSW(d.data(), 200, scratch.data(), 3, 0, 10, ierr);   // singles, records 8-9
  RAFPSW(d.data(), 200, scratch.data(), 4, 3, 10, ierr);   // the same: shares 8-9
  d[199] = 0.5;
  RAFPSW(d.data(), 200, scratch.data(), 5, 4, 10, ierr);   // one item differs: 10-11
  RAFPSH(a.data(), 1, 299, 6, 1, 10, ierr);                // fewer items: 12-14
  ASSERT_EQ(ierr, 0);
  RAFUPD(10, ierr);
  EXPECT_EQ(disk_entry("h.raf", 2), (std::array<std::int32_t, 4>{5, 1, 300, 300}));
  EXPECT_EQ(disk_entry("h.raf", 4), (std::array<std::int32_t, 4>{8, 2, 200, 200}));
  EXPECT_EQ(disk_entry("h.raf", 5)[0], 10);
  EXPECT_EQ(disk_entry("h.raf", 6)[0], 12);
  EXPECT_EQ(key_int(key_of("h.raf"), 141, 8), 15);

  // Other items into the sharing entry: records of its own at the end.
  std::vector<std::int32_t> b(a);
  b[0] = -1;
  RAFPIN(b.data(), 300, 2, 10, ierr);
  ASSERT_EQ(ierr, 0);
  RAFUPD(10, ierr);
  EXPECT_EQ(disk_entry("h.raf", 2)[0], 15);
  std::vector<std::int32_t> got(300);
  RAFGIN(got.data(), 300, 1, 10, ierr);
  EXPECT_EQ(got, a);
  RAFGIN(got.data(), 300, 2, 10, ierr);
  EXPECT_EQ(got, b);
  RAFCLS(10, ierr);
  ASSERT_EQ(ierr, 0);

  // Reopened: deleting array 3 frees nothing (4 still names its records),
  // deleting 5 frees its two; the compaction keeps 3's records for 4.
  RAFOLD(10, path("h.raf"), ierr);
  RAFDEL(10, 3, 3, ierr);
  RAFUPD(10, ierr);
  EXPECT_EQ(key_int(key_of("h.raf"), 149, 8), 0);
  RAFDEL(10, 5, 5, ierr);
  RAFUPD(10, ierr);
  EXPECT_EQ(key_int(key_of("h.raf"), 149, 8), 2);
  RAFPSH(a.data(), 1, 300, 7, 1, 10, ierr);  // shares 5-7 with 1 now too
  RAFSHR(10, ierr);
  ASSERT_EQ(ierr, 0) << take_output();
  RAFCLS(10, ierr);
  EXPECT_EQ(disk_entry("h.raf", 1)[0], 5);
  EXPECT_EQ(disk_entry("h.raf", 7)[0], 5);
  EXPECT_EQ(disk_entry("h.raf", 4), (std::array<std::int32_t, 4>{8, 2, 200, 200}));
  EXPECT_EQ(disk_entry("h.raf", 6)[0], 10);  // moved down over 5's records
  EXPECT_EQ(disk_entry("h.raf", 2)[0], 13);
  EXPECT_EQ(key_int(key_of("h.raf"), 141, 8), 16);
  RAFOLD(10, path("h.raf"), ierr);
  std::vector<float> f(200);
  RAFGRE(f.data(), 200, 4, 10, ierr);
  EXPECT_EQ(f[199], 0.25f);
  RAFGIN(got.data(), 300, 7, 10, ierr);
  EXPECT_EQ(got, a);
  RAFGIN(got.data(), 300, 2, 10, ierr);
  EXPECT_EQ(got, b);
  // A put into the first of two sharing entries leaves the second's data.
  RAFPIN(b.data(), 300, 1, 10, ierr);
  RAFGIN(got.data(), 300, 7, 10, ierr);
  EXPECT_EQ(got, a);
  RAFCLS(10, ierr);
  EXPECT_EQ(ierr, 0);
}

// A restart that runs longer than the run that wrote the file needs more
// array numbers and longer arrays of the global results: the directory
// moves behind the used space with its new pages, a grown array moves
// there with its data, and the records they leave are freed for the next
// compaction, which moves everything down again. Data, counts and the key
// stay readable across closing and reopening at every stage.
TEST_F(ResultsFileTest, DirectoryAndArraysGrowBehindTheUsedSpace) {
  make_three_arrays("g.raf");  // directory 3-4, arrays at 5, 6-8, 9-12, next free 13
  std::int32_t ierr = 0;
  RAFOLD(10, path("g.raf"), ierr);
  ASSERT_EQ(ierr, 0);
  RAFEXT(10, 64, ierr);  // as many entries as it has: nothing changes
  EXPECT_EQ(ierr, 0);
  std::vector<std::int32_t> ten(10, 7);
  RAFPIN(ten.data(), 10, 65, 10, ierr);
  EXPECT_EQ(ierr, -1069);
  // 200 entries: ceil(200 / 64) = 4 pages, 8 records, at 13-20.
  RAFEXT(10, 200, ierr);
  ASSERT_EQ(ierr, 0);
  RAFPIN(ten.data(), 10, 150, 10, ierr);  // at record 21
  ASSERT_EQ(ierr, 0);
  // Array 2 (300 integers, 3 records) grown to 700 (ceil(2800 / 512) = 6
  // records, 22-27); its written count stays 300.
  RAFGRO(10, 2, 700, ierr);
  ASSERT_EQ(ierr, 0);
  RAFGRO(10, 2, 500, ierr);  // fewer than allocated: nothing changes
  EXPECT_EQ(ierr, 0);
  std::int32_t x = 0;
  RAFGRO(10, 4, 10, ierr);
  EXPECT_EQ(ierr, -1048);
  RAFCLS(10, ierr);
  ASSERT_EQ(ierr, 0);
  std::string key = key_of("g.raf");
  EXPECT_EQ(key_int(key, 117, 8), 13);
  EXPECT_EQ(key_int(key, 125, 8), 200);
  EXPECT_EQ(key_int(key, 133, 8), 150);
  EXPECT_EQ(key_int(key, 141, 8), 28);
  EXPECT_EQ(key_int(key, 149, 8), 2 + 3);
  EXPECT_EQ(key_int(key, 161, 8), 8);
  EXPECT_EQ(disk_entry("g.raf", 1), (std::array<std::int32_t, 4>{5, 1, 100, 100}));
  EXPECT_EQ(disk_entry("g.raf", 2), (std::array<std::int32_t, 4>{22, 1, 700, 300}));
  EXPECT_EQ(disk_entry("g.raf", 150), (std::array<std::int32_t, 4>{21, 1, 10, 10}));

  const auto expect_contents = [&](const char* stage) {
    SCOPED_TRACE(stage);
    RAFOLD(10, path("g.raf"), ierr);
    ASSERT_EQ(ierr, 0);
    std::vector<std::int32_t> a(100), b(700, -1), t(10);
    std::vector<double> c(200);
    RAFGIN(a.data(), 100, 1, 10, ierr);
    EXPECT_EQ(ierr, 0);
    RAFGIN(b.data(), 700, 2, 10, ierr);
    EXPECT_EQ(ierr, 0);
    RAFGDP(c.data(), 200, 3, 10, ierr);
    EXPECT_EQ(ierr, 0);
    RAFGIN(t.data(), 10, 150, 10, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(a[99], 100);
    EXPECT_EQ(b[0], 1000);
    EXPECT_EQ(b[299], 1299);
    EXPECT_EQ(std::count(b.begin() + 300, b.end(), 0), 400);
    EXPECT_EQ(c[199], 99.5);
    EXPECT_EQ(t, ten);
    RAFGIN(b.data(), 300, 2, 10, ierr);  // the written count is still enough
    EXPECT_EQ(ierr, 0);
  };
  expect_contents("grown");

  // The compaction takes back the old directory (records 3-4) and the old
  // records of array 2 (6-8): array 1 at 3, array 3 at 4-7, the directory
  // at 8-15, array 150 at 16, array 2 at 17-22, the next free record 23.
  RAFSHR(10, ierr);
  RAFCLS(10, ierr);
  ASSERT_EQ(ierr, 0);
  key = key_of("g.raf");
  EXPECT_EQ(key_int(key, 117, 8), 8);
  EXPECT_EQ(key_int(key, 141, 8), 23);
  EXPECT_EQ(key_int(key, 149, 8), 0);
  EXPECT_EQ(disk_entry("g.raf", 2), (std::array<std::int32_t, 4>{17, 1, 700, 300}));
  EXPECT_EQ(disk_entry("g.raf", 3), (std::array<std::int32_t, 4>{4, 3, 200, 200}));
  expect_contents("compacted");
  // A put of the grown length now fits.
  std::vector<std::int32_t> full(700, 3);
  RAFPIN(full.data(), 700, 2, 10, ierr);
  EXPECT_EQ(ierr, 0);
  RAFCLS(10, ierr);

  // Neither change is made in a file that may not be written.
  write_at("g.raf", 112, "   1");
  RAFOLD(10, path("g.raf"), ierr);
  ASSERT_EQ(ierr, 0);
  RAFEXT(10, 400, ierr);
  EXPECT_EQ(ierr, -1024);
  RAFGRO(10, 1, 200, ierr);
  EXPECT_EQ(ierr, -1024);
  RAFGIN(&x, 1, 1, 10, ierr);
  EXPECT_EQ(ierr, -1026);  // fewer than the written count, the file as it was
  RAFCLS(10, ierr);
  EXPECT_EQ(key_int(key_of("g.raf"), 125, 8), 200);
}

// ---- Slots, locks, cache ---------------------------------------------------------

TEST_F(ResultsFileTest, TenFilesAtOnceAndOneFilePerUnit) {
  std::int32_t ierr = 0;
  for (int u = 11; u <= 20; ++u) {
    RAFNEW(u, path("f" + std::to_string(u) + ".raf"), "N", 8, ierr);
    ASSERT_EQ(ierr, 0);
  }
  RAFNEW(21, path("f21.raf"), "N", 8, ierr);
  EXPECT_EQ(ierr, -1038);
  RAFNEW(11, path("other.raf"), "N", 8, ierr);
  EXPECT_EQ(ierr, -1037);
  RAFOLD(12, path("f11.raf"), ierr);
  EXPECT_EQ(ierr, -1037);
  take_output();
  RAFCLS(55, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(take_output(), "");
  RAFCLS(20, ierr);
  RAFNEW(21, path("f21.raf"), "N", 8, ierr);
  EXPECT_EQ(ierr, 0);
}

TEST_F(ResultsFileTest, LocksOfTheKeyAreHonoured) {
  make_three_arrays("l.raf");
  write_at("l.raf", 112, "   1");  // write lock
  std::int32_t ierr = 0;
  RAFOLD(10, path("l.raf"), ierr);
  ASSERT_EQ(ierr, 0);
  std::vector<std::int32_t> a(100);
  RAFGIN(a.data(), 100, 1, 10, ierr);
  EXPECT_EQ(ierr, 0);
  RAFPIN(a.data(), 100, 1, 10, ierr);
  EXPECT_EQ(ierr, -1024);
  RAFPIN(a.data(), 5, 9, 10, ierr);
  EXPECT_EQ(ierr, -1024);
  RAFCLS(10, ierr);
  EXPECT_EQ(disk_entry("l.raf", 9), (std::array<std::int32_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(key_int(key_of("l.raf"), 141, 8), 13);

  write_at("l.raf", 108, "   1   0");  // read lock only
  RAFOLD(10, path("l.raf"), ierr);
  RAFGIN(a.data(), 100, 1, 10, ierr);
  EXPECT_EQ(ierr, -1023);
}

TEST_F(ResultsFileTest, DirectoryCacheExchangesTheLeastRecentlyUsedPage) {
  std::int32_t ierr = 0;
  RAFNEW(10, path("p.raf"), "N", 64 * 11, ierr);
  std::int32_t v = 5;
  RAFPIN(&v, 1, 1, 10, ierr);   // page 1, modified
  RAFPIN(&v, 1, 65, 10, ierr);  // page 2, modified
  for (int p = 3; p <= 10; ++p) RAFDEL(10, 64 * (p - 1) + 1, 64 * (p - 1) + 1, ierr);
  ASSERT_EQ(ierr, 0);
  unit_flush(10);
  EXPECT_EQ(disk_entry("p.raf", 1)[0], 0);  // still only in memory
  RAFDEL(10, 641, 641, ierr);               // eleventh page: page 1 goes out
  unit_flush(10);
  EXPECT_EQ(disk_entry("p.raf", 1), (std::array<std::int32_t, 4>{25, 1, 1, 1}));
  EXPECT_EQ(disk_entry("p.raf", 65)[0], 0);
  RAFGIN(&v, 1, 1, 10, ierr);  // page 1 again: page 2 goes out
  ASSERT_EQ(ierr, 0);
  unit_flush(10);
  EXPECT_NE(disk_entry("p.raf", 65)[0], 0);
}

TEST_F(ResultsFileTest, PageThatWasOnlyReadIsNotWrittenBack) {
  make_three_arrays("o.raf");
  std::int32_t ierr = 0;
  RAFOLD(10, path("o.raf"), ierr);
  std::vector<std::int32_t> a(100);
  RAFGIN(a.data(), 100, 1, 10, ierr);  // page 1 now in memory, unchanged
  ASSERT_EQ(ierr, 0);
  // Change entry 10 on disk behind the library's back.
  std::int32_t marker = 77;
  std::string bytes(4, '\0');
  std::memcpy(bytes.data(), &marker, 4);
  write_at("o.raf", 2 * 512 + 9 * 16 + 12, bytes);
  RAFUPD(10, ierr);
  RAFCLS(10, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(disk_entry("o.raf", 10)[3], 77);
}

TEST_F(ResultsFileTest, ChangesReachTheFileAtCloseAfterReinitialisation) {
  std::int32_t ierr = 0;
  RAFNEW(10, path("i.raf"), "N", 64, ierr);
  std::int32_t v[3] = {4, 5, 6};
  RAFPIN(v, 3, 2, 10, ierr);
  RAFINI(6);  // the write count starts again at 0
  RAFCLS(10, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(disk_entry("i.raf", 2), (std::array<std::int32_t, 4>{5, 1, 3, 3}));
  RAFOLD(10, path("i.raf"), ierr);
  std::int32_t w[3] = {};
  RAFGIN(w, 3, 2, 10, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(w[2], 6);
}

// ---- Files of other computer types and old revisions ----------------------------

// A file of one array of each numeric type written by a computer of `type`.
void make_foreign(const std::string& file, int type, bool big_endian) {
  KeySpec k;
  k.type = type;
  k.mfpcur = 3;
  k.mfpnxt = 8;
  RawFile f;
  f.big_endian = big_endian;
  f.put_key(make_key(k));
  f.put_entry(3, 1, {5, 1, 3, 3});
  f.put_entry(3, 2, {6, 2, 2, 2});
  f.put_entry(3, 3, {7, 3, 2, 2});
  f.put_data<std::int32_t>(5, {1, -2, 70000});
  f.put_data<float>(6, {1.5f, -2.25f});
  f.put_data<double>(7, {3.141592653589793, -1e300});
  f.save(file);
}

TEST_F(ResultsFileTest, FilesOfOtherComputerTypesAreReadButNeverWritten) {
  struct Case {
    int type;
    bool big_endian;
    const char* name;
  };
  for (const Case& c :
       {Case{12, true, "Silicon Graphics / IRIX"}, Case{8, true, "HP PA-Risc / HP-UX"},
        Case{15, false, "LINUX i386"}, Case{5, false, "DECstation / Ultrix"}}) {
    SCOPED_TRACE(c.type);
    raf_library() = RafLibrary{};
    RAFINI(6);
    std::int32_t ierr = 0;
    RAFNEW(11, path("own.raf"), "U", 8, ierr);
    ASSERT_EQ(ierr, 0);
    std::string file = path("t" + std::to_string(c.type) + ".raf");
    make_foreign(file, c.type, c.big_endian);
    RAFOLD(10, file, ierr);
    ASSERT_EQ(ierr, 0);
    std::int32_t ia[3];
    float ra[2];
    double da[2];
    RAFGIN(ia, 3, 1, 10, ierr);
    RAFGRE(ra, 2, 2, 10, ierr);
    RAFGDP(da, 2, 3, 10, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(ia[0], 1);
    EXPECT_EQ(ia[1], -2);
    EXPECT_EQ(ia[2], 70000);
    EXPECT_EQ(ra[1], -2.25f);
    EXPECT_EQ(da[0], 3.141592653589793);
    EXPECT_EQ(da[1], -1e300);

    take_output();
    RAFPIN(ia, 3, 4, 11, ierr);  // into our own file
    EXPECT_EQ(ierr, -1071);
    std::string out = take_output();
    EXPECT_NE(out.find(" *** Cannot generate files for " + std::string(c.name) + "\n"),
              std::string::npos)
        << out;
    RAFNEW(12, path("another.raf"), "U", 8, ierr);
    EXPECT_EQ(ierr, -1071);
    // Once a file of this system's own type is opened, writing is allowed
    // again, but never into the foreign file.
    RAFCLS(11, ierr);
    RAFOLD(11, path("own.raf"), ierr);
    ASSERT_EQ(ierr, 0);
    RAFPIN(ia, 3, 4, 11, ierr);
    EXPECT_EQ(ierr, 0);
    RAFPIN(ia, 3, 4, 10, ierr);
    EXPECT_EQ(ierr, -1071);
    RAFCLS(10, ierr);  // only read: closes without writing
    EXPECT_EQ(ierr, 0);
    RAFCLS(11, ierr);
    EXPECT_EQ(ierr, 0);
    units_close_all();
  }
}

TEST_F(ResultsFileTest, UnreadableComputerTypeIsRefused) {
  make_foreign(path("sun.raf"), 11, true);
  std::int32_t ierr = 0;
  RAFOLD(10, path("sun.raf"), ierr);
  EXPECT_EQ(ierr, -1070);
  EXPECT_EQ(take_output(), std::string(kHeader) + "RFCNVD:\n" +
                               " *** File 10 / Msg_no 1070:\n"
                               " *** Cannot read files generated on Sun SPARC / SunOS\n"
                               "\n *** Error return from RFIOLD\n"
                               "\n *** Error return from RAFOLD\n");
  EXPECT_FALSE(unit_is_open(10));
}

TEST_F(ResultsFileTest, RevisionZeroFileIsConvertedInPlace) {
  // Revision 0 kept the last entry of each page in the last place of the
  // following page.
  KeySpec k;
  k.rev = 0;
  k.sub = 0;
  k.mfpmax = 192;
  k.dirlen = 6;
  k.mfpcur = 128;
  k.mfpnxt = 11;
  RawFile f;
  std::string key = make_key(k);
  key.replace(168, 8, std::string(8, ' '));
  f.put_key(key);
  f.put_entry(3, 128, {9, 1, 3, 3});   // belongs to array 64
  f.put_entry(3, 192, {10, 1, 2, 2});  // belongs to array 128
  f.put_data<std::int32_t>(9, {11, 12, 13});
  f.put_data<std::int32_t>(10, {21, 22});
  f.save(path("old.raf"));

  std::int32_t ierr = 0;
  RAFOLD(10, path("old.raf"), ierr);
  ASSERT_EQ(ierr, 0);
  std::int32_t a[3] = {}, b[2] = {};
  RAFGIN(a, 3, 64, 10, ierr);
  RAFGIN(b, 2, 128, 10, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(a[2], 13);
  EXPECT_EQ(b[1], 22);
  RAFCLS(10, ierr);
  std::string k2 = key_of("old.raf");
  EXPECT_EQ(field(k2, 9, 8), "   2   1");
  EXPECT_EQ(field(k2, 169, 8), "     512");
}

// ---- Truncated, foreign and damaged files ----------------------------------------

TEST_F(ResultsFileTest, DamagedFilesAreRefusedAndLeftUnchanged) {
  make_three_arrays("good.raf");
  const std::string good = slurp("good.raf");
  struct Case {
    const char* what;
    std::string bytes;
    std::int32_t ierr;
    const char* routine;
    std::string message;
  };
  auto with_key = [&](int from, const std::string& text) {
    std::string b = good;
    b.replace(static_cast<std::size_t>(from - 1), text.size(), text);
    return b;
  };
  const Case cases[] = {
      {"empty", "", -1020, "RFGKEY", "File is not a RAFLIB file"},
      {"text file", std::string(2000, 'x'), -1020, "RFIOLD", "File is not a RAFLIB file"},
      {"key cut short", good.substr(0, 700), -1020, "RFGKEY", "File is not a RAFLIB file"},
      {"last record missing", good.substr(0, 11 * 512), -1063, "RFIOLD",
       "Inconsistent CHKEY: MFPNXT = 13 is illegal"},
      {"last record cut", good.substr(0, 12 * 512 - 1), -1063, "RFIOLD",
       "Inconsistent CHKEY: MFPNXT = 13 is illegal"},
      {"newer revision", with_key(9, "   3   0"), -1029, "RFIOLD",
       "Too new RAFLIB file (version    3   0) - update program"},
      {"directory over the key", with_key(117, "       2"), -1060, "RFIOLD",
       "Inconsistent CHKEY: MFPADR = 2 is illegal"},
      {"no entries", with_key(125, "       0"), -1061, "RFIOLD",
       "Inconsistent CHKEY: MFPMAX = 0 is illegal"},
      {"directory too short", with_key(161, "       1"), -1061, "RFIOLD",
       "Inconsistent CHKEY: MFPMAX = 64 is illegal"},
      {"current above max", with_key(133, "      65"), -1062, "RFIOLD",
       "Inconsistent CHKEY: MFPCUR = 65 is illegal"},
      {"next inside directory", with_key(141, "       4"), -1063, "RFIOLD",
       "Inconsistent CHKEY: MFPNXT = 4 is illegal"},
      {"undecodable field", with_key(125, "  6x4   "), -1064, "RFIOLD",
       "Inconsistent CHKEY: Decode error - Computer's error flag=22"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      std::ofstream out(path("bad.raf"), std::ios::binary);
      out << c.bytes;
    }
    take_output();
    std::int32_t ierr = 0;
    RAFOLD(10, path("bad.raf"), ierr);
    EXPECT_EQ(ierr, c.ierr);
    std::string out = take_output();
    EXPECT_EQ(out.substr(0, out.find('\n')), std::string(kHeader) + c.routine + ":");
    EXPECT_NE(out.find("\n *** " + c.message + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\n *** Error return from RAFOLD\n"), std::string::npos);
    EXPECT_FALSE(unit_is_open(10));
    EXPECT_EQ(slurp("bad.raf"), c.bytes);
  }
  // The unit and the slot are free again.
  std::int32_t ierr = 0;
  RAFOLD(10, path("good.raf"), ierr);
  EXPECT_EQ(ierr, 0);
}

TEST_F(ResultsFileTest, DamagedEntriesAreNeverUsedForATransfer) {
  make_three_arrays("e.raf");
  struct Case {
    const char* what;
    std::array<std::int32_t, 4> entry;
    std::int32_t ierr;
    std::string message;
  };
  const Case cases[] = {
      {"negative address", {-4, 1, 100, 100}, -1030, "Corrupt MFP: Negative file address"},
      {"points at the key", {1, 1, 100, 100}, -1031, "Corrupt MFP: Negative file address"},
      {"points at the directory", {4, 1, 100, 100}, -1031, "Corrupt MFP: Negative file address"},
      {"beyond the used space", {12, 1, 300, 300}, -1031, "Corrupt MFP: Negative file address"},
      {"huge count", {5, 1, 2000000000, 100}, -1031, "Corrupt MFP: Negative file address"},
      {"unknown type", {5, 9, 100, 100}, -1032, "Corrupt MFP: Unknown datatype no (9)"},
      {"negative count", {5, 1, -100, 100}, -1033, "Corrupt MFP: Negative no of elements (-100)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes(16, '\0');
    std::memcpy(bytes.data(), c.entry.data(), 16);
    write_at("e.raf", 2 * 512, bytes);
    std::int32_t ierr = 0;
    RAFOLD(10, path("e.raf"), ierr);
    ASSERT_EQ(ierr, 0);
    std::vector<std::int32_t> a(100, -5);
    take_output();
    RAFGIN(a.data(), 100, 1, 10, ierr);
    EXPECT_EQ(ierr, c.ierr);
    EXPECT_EQ(a, std::vector<std::int32_t>(100, -5));
    RAFPIN(a.data(), 100, 1, 10, ierr);  // never written over another area
    EXPECT_EQ(ierr, c.ierr);
    std::string out = take_output();
    EXPECT_NE(out.find("\n *** " + c.message + "\n"), std::string::npos) << out;
    RAFINI(6);  // nothing written: closing leaves the file alone
    RAFCLS(10, ierr);
  }
}

// ---- Block transfers ---------------------------------------------------------------

TEST_F(ResultsFileTest, BlockTransferCountsAndCodes) {
  OpenSpec spec;
  spec.file = path("b.dat");
  spec.status = OpenStatus::New;
  spec.access = OpenAccess::Direct;
  spec.form = OpenForm::Unformatted;
  spec.recl = 512;
  ASSERT_EQ(unit_open(30, spec), 0);
  std::vector<std::int32_t> w(129);
  for (int i = 0; i < 129; ++i) w[static_cast<std::size_t>(i)] = i;
  std::int32_t rec = 1, ierr = 0;
  FFILE(30, kFfileWrite, rec, w.data(), 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(rec, 1);
  EXPECT_EQ(fs::file_size(path("b.dat")), 0u);
  FFILE(30, kFfileWrite, rec, w.data(), 129, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(rec, 3);
  std::vector<std::int32_t> r(129, -1);
  rec = 1;
  FFILE(30, kFfileRead, rec, r.data(), 129, ierr);
  EXPECT_EQ(r, w);
  rec = 4;
  FFILE(30, kFfileRead, rec, r.data(), 1, ierr);  // beyond the end
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(rec, 5);
  rec = 7;
  FFILE(30, kFfileAdvance, rec, nullptr, 257, ierr);
  EXPECT_EQ(rec, 10);
  struct Case {
    std::int32_t unit, op, rec;
    std::int64_t n;
    std::int32_t ierr;
  };
  for (const Case& c :
       {Case{0, 1, 1, 1, -991}, Case{100, 2, 1, 1, -991}, Case{30, 3, 1, 1, -992},
        Case{0, 3, 1, 1, -992}, Case{30, 2, 0, 1, -993}, Case{30, 1, 1, -1, -995}}) {
    std::int32_t rr = c.rec;
    FFILE(c.unit, c.op, rr, w.data(), c.n, ierr);
    EXPECT_EQ(ierr, c.ierr) << c.unit << " " << c.op << " " << c.rec << " " << c.n;
  }
  unit_close(30);
}

// ---- Messages ----------------------------------------------------------------------

TEST_F(ResultsFileTest, MessageTableTexts) {
  struct Case {
    std::int32_t code;
    const char* marker;
    std::string text;
  };
  const Case cases[] = {
      {1010, "===", "File converted from RAFLIB revision XYZ"},
      {1011, "===", "File converted from computer type XYZ"},
      {1012, "===", "No RAFLIB file open with this number"},
      {1013, "===", "NOT YET DEFINED"},
      {1020, "***", "File is not a RAFLIB file"},
      {1021, "***", "RAFLIB file generated on another computer (XYZ)"},
      {1022, "***", "No RAFLIB open/initialize routine called for this file"},
      {1023, "***", "File is read locked"},
      {1024, "***", "File is write locked"},
      {1025, "***", "Array type mismatch"},
      {1026, "***", "Array length mismatch (too few elements specified)"},
      {1027, "***", "Array length mismatch (too many elements specified)"},
      {1028, "***", "Too old RAFLIB file (version XYZ)"},
      {1029, "***", "Too new RAFLIB file (version XYZ) - update program"},
      {1030, "***", "Corrupt MFP: Negative file address"},
      {1031, "***", "Corrupt MFP: Negative file address"},
      {1032, "***", "Corrupt MFP: Unknown datatype no (42)"},
      {1033, "***", "Corrupt MFP: Negative no of elements (42)"},
      {1034, "***", "Cannot open file - Computer's error flag = 42"},
      {1035, "***", "Cannot write to file - Computer's error flag = 42"},
      {1036, "***", "Cannot read from file - Computer's error flag = 42"},
      {1037, "***", "File no already in use for another RAFLIB file"},
      {1038, "***", "Attempt to open more than 42 RAFLIB files simultanously"},
      {1039, "***", "Attempt to reinitialize the file without close and reopen"},
      {1040, "***", "Illegal file status code (Not NEW, OLD or UNKNOWN)"},
      {1041, "***", "Illegal file no in FFILE"},
      {1042, "***", "Illegal operation code in FFILE"},
      {1043, "***", "Negative file address in FFILE"},
      {1044, "***", "NOT YET DEFINED"},
      {1045, "***", "Negative word count in FFILE"},
      {1046, "***", "Attempt to define max no of arrays in file as zero or negative"},
      {1047, "***", "Attempt to allocate an already allocated array"},
      {1048, "***", "Attempt to read a non-allocated array"},
      {1049, "***", "Illegal array numbers (or wrong order) specified for delete"},
      {1050, "!!!", "Core copy of CHKEY corrupted (overwritten) during execution"},
      {1055, "!!!", "NOT YET DEFINED"},
      {1060, "***", "Inconsistent CHKEY: MFPADR = 42 is illegal"},
      {1061, "***", "Inconsistent CHKEY: MFPMAX = 42 is illegal"},
      {1062, "***", "Inconsistent CHKEY: MFPCUR = 42 is illegal"},
      {1063, "***", "Inconsistent CHKEY: MFPNXT = 42 is illegal"},
      {1064, "***", "Inconsistent CHKEY: Decode error - Computer's error flag=42"},
      {1065, "***", "Cannot open internal scratchfile - Computer's error flag=42"},
      {1066, "***", "Cannot write internal scratchfile - Computer's error flag=42"},
      {1067, "***", "Cannot read internal scratchfile - Computer's error flag=42"},
      {1068, "***", "NOT YET DEFINED"},
      {1069, "***", "Attempt to access an array outside allocated MFP range"},
      {1070, "***", "Cannot read files generated on XYZ"},
      {1071, "***", "Cannot generate files for XYZ"},
      {1079, "***", "NOT YET DEFINED"},
      {1234, "***", "Error no      1234 (No text defined for this error number)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    take_output();
    std::int32_t rc = raf_message(-c.code, "RFTEST", 10, 42, "XYZ   ");
    EXPECT_EQ(rc, std::string(c.marker) == "===" ? c.code : -c.code);
    std::string out = take_output();
    std::string last = out.substr(out.rfind('\n', out.size() - 2) + 1);
    EXPECT_EQ(last, " " + std::string(c.marker) + " " + c.text + "\n");
    EXPECT_EQ(out.substr(0, 5), " " + std::string(c.marker) + " ");
  }
  // INFO messages are never written; their code comes back positive.
  for (std::int32_t code : {1000, 1001, 1004, 1005, 1009}) {
    EXPECT_EQ(raf_message(code, "RFTEST", 10, 1), code);
  }
  EXPECT_EQ(take_output(), "");
}

TEST_F(ResultsFileTest, MessageLayoutsByDetailForm) {
  RafEntry& e = raf_library().entry;
  struct Case {
    std::int32_t code;
    std::optional<std::int64_t> ival;
    std::optional<std::string_view> aval;
    std::string expected;
  };
  const Case cases[] = {
      {1038, 10, std::nullopt,
       std::string(kHeader) +
           "RFTEST:\n *** Attempt to open more than 10 RAFLIB files simultanously\n"},
      {1022, std::nullopt, std::nullopt,
       std::string(kHeader) + "RFTEST:\n *** File 17 / Msg_no 1022:\n"
                              " *** No RAFLIB open/initialize routine called for this file\n"},
      {1025, std::nullopt, std::nullopt,
       std::string(kHeader) +
           "RFTEST:\n *** File 17 / Array 7 / Address 5 / Elements 80 / Msg_no 1025:\n"
           " *** Array type mismatch\n"},
      {1063, std::nullopt, std::nullopt,
       std::string(kHeader) + "RFTEST:\n *** File 17 / Msg_no 1063:\n"
                              " *** Inconsistent CHKEY: MFPNXT = <UNKNOWN> is illegal\n"},
      {1071, std::nullopt, std::nullopt,
       std::string(kHeader) +
           "RFTEST:\n *** File 17 / Msg_no 1071:\n *** Cannot generate files for *DUMMY*\n"},
      {1010, std::nullopt, "0",
       " === RAFLIB WARNING - 26-03-15 14:05:07 - Routine RFTEST:\n === File 17 / Msg_no 1010:\n"
       " === File converted from RAFLIB revision 0\n"},
      {1050, std::nullopt, std::nullopt,
       " !!! RAFLIB FATAL ERROR - 26-03-15 14:05:07 - Routine RFTEST:\n !!! File 17 / Msg_no "
       "1050:\n"
       " !!! Core copy of CHKEY corrupted (overwritten) during execution\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    e = RafEntry{};
    e.iarr = 7;
    e.w = {5, 1, 100, 80};
    take_output();
    raf_message(c.code, "RFTEST", 17, c.ival, c.aval);
    EXPECT_EQ(take_output(), c.expected);
  }
}

TEST_F(ResultsFileTest, FailingOperationsPrintTheirMessageAndTraces) {
  std::int32_t ierr = 0;
  RAFNEW(10, path("m.raf"), "N", 64, ierr);
  std::int32_t v[100] = {};
  RAFPIN(v, 100, 5, 10, ierr);
  take_output();
  struct Case {
    const char* what;
    void (*op)(std::int32_t&);
    std::int32_t ierr;
    std::string expected;
  };
  const Case cases[] = {
      {"get of a missing array",
       [](std::int32_t& e) {
         std::int32_t x[1];
         RAFGIN(x, 1, 7, 10, e);
       },
       -1048,
       std::string(kHeader) +
           "RFFNFP:\n *** File 10 / Array 7 / Address 0 / Elements 0 / Msg_no 1048:\n"
           " *** Attempt to read a non-allocated array\n\n *** Error return from RAFGIN\n"},
      {"type mismatch",
       [](std::int32_t& e) {
         float x[100];
         RAFGRE(x, 100, 5, 10, e);
       },
       -1025,
       std::string(kHeader) +
           "RFFNFP:\n *** File 10 / Array 5 / Address 5 / Elements 100 / Msg_no 1025:\n"
           " *** Array type mismatch\n\n *** Error return from RAFGRE\n"},
      {"array number outside the directory",
       [](std::int32_t& e) {
         double x[1] = {};
         RAFPDP(x, 1, 65, 10, e);
       },
       -1069,
       std::string(kHeader) +
           "RFMFPB:\n *** File 10 / Array 65 / Address 0 / Elements 0 / Msg_no 1069:\n"
           " *** Attempt to access an array outside allocated MFP range\n"
           "\n *** Error return from RFFNFP\n\n *** Error return from RAFPDP\n"},
      {"unit without a file", [](std::int32_t& e) { RAFUPD(33, e); }, -1022,
       std::string(kHeader) + "RFFINO:\n *** File 33 / Msg_no 1022:\n"
                              " *** No RAFLIB open/initialize routine called for this file\n"
                              "\n *** Error return from RAFUPD\n"},
      {"illegal status letter", [](std::int32_t& e) { RAFNEW(12, "x.raf", "Q", 10, e); }, -1040,
       std::string(kHeader) + "RAFNEW:\n *** Illegal file status code (Not NEW, OLD or UNKNOWN)\n"},
      {"no directory entries", [](std::int32_t& e) { RAFNEW(12, "x.raf", "N", 0, e); }, -1046,
       std::string(kHeader) +
           "RAFNEW:\n *** Attempt to define max no of arrays in file as zero or negative\n"},
      {"unit already in use", [](std::int32_t& e) { RAFNEW(10, "x.raf", "N", 10, e); }, -1037,
       std::string(kHeader) + "RFFIOP:\n *** File no already in use for another RAFLIB file\n"
                              "\n *** Error return from RAFNEW\n"},
      {"missing file", [](std::int32_t& e) { RAFOLD(12, "/nonexistent/dir/x.raf", e); }, -1034,
       std::string(kHeader) + "RFFIOP:\n *** File 12 / Msg_no 1034:\n"
                              " *** Cannot open file - Computer's error flag = 1007\n"
                              "\n *** Error return from RAFOLD\n"},
      {"illegal delete range", [](std::int32_t& e) { RAFDEL(10, 3, 2, e); }, -1049,
       std::string(kHeader) +
           "RAFDEL:\n *** Illegal array numbers (or wrong order) specified for delete\n"},
      {"put of a negative count",
       [](std::int32_t& e) {
         std::int32_t x[1] = {};
         RAFPIN(x, -1, 9, 10, e);
       },
       -1045,
       std::string(kHeader) +
           "RFFNFP:\n *** File 10 / Array 9 / Address 0 / Elements 0 / Msg_no 1045:\n"
           " *** Negative word count in FFILE\n\n *** Error return from RAFPIN\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::int32_t e = 0;
    c.op(e);
    EXPECT_EQ(e, c.ierr);
    EXPECT_EQ(take_output(), c.expected);
  }
  // With print unit 0 nothing is printed, the code is still returned.
  RAFINI(0);
  std::int32_t x[1];
  RAFGIN(x, 1, 7, 10, ierr);
  EXPECT_EQ(ierr, -1048);
  EXPECT_EQ(take_output(), "");
}

}  // namespace
}  // namespace zanto
