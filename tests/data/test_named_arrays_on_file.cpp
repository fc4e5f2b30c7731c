// Named arrays on the results file: group stores and recalls by store
// class through a real results file, the per-step slots, the frozen file
// layout, single-array stores and recalls, the register check and import,
// the opening of results files and the release of the conversion scratch on
// every way out of a failing store.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/named_arrays_on_file.h"
#include "data/raf/results_file.h"
#include "data/work_array_store.h"
#include "platform/units.h"

namespace zanto {
namespace {

using Lines = std::vector<std::string>;
using i32 = std::int32_t;
using i64 = std::int64_t;

// Catalogue: list indexes 1..10 blank, names at 11..24; the register's own
// arrays take 25..27.
const std::vector<std::string_view> kNamedArraysOnFileCatalogue = {
    "",       "",      "",      "",      "",       "",      "",      "",
    "",       "",      "MSTRU", "COORD", "ELPROP", "DISPL", "FORCE", "STATE",
    "STRESS", "ICTRL", "GLOBV", "EXCLA", "MSCRA",  "SCRAT", "EXTRA", "RESTB",
};
// Equals the number of catalogue entries, 10 blanks plus 14 names, so it has to follow when a name
// is added. The register's own three arrays come on top of it, which gives the 27 written in the
// failed import test.
constexpr i32 kNamedArraysOnFileMaxArr = 24;

// One array to book. The length counts elements, not words: COORD with 5 "DP" elements takes 10
// words. A class with a plus sign puts the array into two groups, so it has one slot in each of
// them.
struct ArrayDef {
  std::string_view name;
  std::string_view cls;
  std::string_view type;
  i32 len;
};
// Booked in this order, which fixes the sequence numbers in the groups:
// structure MSTRU 4, COORD 5, ELPROP 6, STRESS 7, ICTRL 8, GLOBV 9, EXCLA 10
// (NUMRAF, KEYRAF, IARRNM are 1..3); post-processing DISPL 1, FORCE 2,
// STRESS 3; restart ELPROP 1, STATE 2. Frozen sizes (10, 3, 2).
constexpr ArrayDef kArrays[] = {
    {"MSTRU", "STRU", "IN", 6},  {"COORD", "STRU", "DP", 5}, {"ELPROP", "S+RS", "RE", 4},
    {"DISPL", "POST", "RE", 7},  {"FORCE", "POST", "DP", 3}, {"STATE", "REST", "IN", 4},
    {"STRESS", "S+PO", "SP", 5}, {"ICTRL", "CTRL", "IN", 3}, {"GLOBV", "GLOB", "DP", 2},
    {"EXCLA", "EXCL", "I8", 3},  {"SCRAT", "SKIP", "IN", 4},
};

// The reference points into the constant table and stays valid for the whole run. An unknown name
// throws, which fails the calling test at once instead of comparing against a wrong array.
const ArrayDef& def(std::string_view name) {
  for (const ArrayDef& d : kArrays)
    if (d.name == name) return d;
  throw std::invalid_argument("no such array");
}

// The words an array holds when filled with `base`; with `narrowed` an "RE"
// array holds its values narrowed to single precision, as a recall gives
// them back. The reals are chosen so that narrowing changes them.
std::vector<i32> content(const ArrayDef& d, i32 base, bool narrowed = false) {
  std::vector<i32> w;
  // Appends the bit pattern of one value as one or two 32-bit words. Going through memcpy avoids
  // reading a double or a 64-bit integer through an int pointer. The buffer holds two words, so
  // bytes may be 4 or 8.
  const auto put = [&w](const void* p, std::size_t bytes) {
    i32 x[2];
    std::memcpy(x, p, bytes);
    w.insert(w.end(), x, x + bytes / 4);
  };
  // Makes the contents depend on the name, so that mixed-up arrays show. COORD gives 5 * 10 + 67 =
  // 117 and DISPL 118. Names of equal length and first letter share a tag: STATE and SCRAT both
  // give 133.
  const i32 tag = static_cast<i32>(d.name.size()) * 10 + d.name[0];
  for (i32 k = 1; k <= d.len; ++k) {
    if (d.type == "IN") {
      // MSTRU with base 1 starts at 1000 + 127 + 1 = 1128.
      const i32 v = base * 1000 + tag + k;
      put(&v, 4);
    } else if (d.type == "SP") {
      // Sevenths have no exact binary form, so the comparison by words checks that the bits pass
      // through unrounded. The tag is not used here.
      const float v = static_cast<float>(base) + static_cast<float>(k) / 7.0f;
      put(&v, 4);
    } else if (d.type == "DP" || d.type == "RE") {
      // Every third element is a whole number and survives narrowing; the others do not. DISPL
      // with base 1 starts at 1 + 118 + 1/3, which changes in single precision.
      double v = base + tag + k / 3.0;
      if (d.type == "RE" && narrowed) v = static_cast<double>(static_cast<float>(v));
      put(&v, 8);
    } else {  // I8
      // The values need more than 32 bits, so losing or swapping one half of an element shows.
      // EXCLA with base 1 starts at 1000000011901.
      const i64 v = i64{base} * 1000000000000 + tag * 100 + k;
      put(&v, 8);
    }
  }
  return w;
}

// One work array with the register in explicit mode.
struct Work {
  // The work array itself. Arrays are addressed in it by one-based word positions, hence the minus
  // one wherever a position is turned into an index.
  std::vector<i32> iwa;
  // Without `with_register` the store is only opened.
  explicit Work(i32 unit, bool with_register = true, i32 words = 20000)
      : iwa(static_cast<std::size_t>(words), 0) {
    i32 ierr = 0;
    // The store must be open before ARINIT can set up the register in it. Both calls share ierr,
    // which is checked once after them.
    DMSOPN_32(w(), words, 30, 0, unit, ierr);
    if (with_register)
      ARINIT(w(), kNamedArraysOnFileCatalogue, 8, kNamedArraysOnFileMaxArr, 0, unit, ierr);
    // A constructor cannot use the ASSERT macros, since they return from the function, so a failed
    // set-up is recorded and the test goes on.
    EXPECT_EQ(ierr, 0);
  }
  i32* w() { return iwa.data(); }
  // The same storage seen as doubles. A real array whose first word is the odd position s begins
  // at the one-based double (s + 1) / 2: word 101 is double 51.
  double* r() { return reinterpret_cast<double*>(iwa.data()); }
  // One-based position of the first word, or 0 when the array is not in the store at present.
  // Looked up afresh on each call, so no caller depends on an earlier position.
  i32 start(std::string_view name) { return DMSIFN(w(), name, 3); }
  // Word k of NUMRAF, with k counted from 1. Start and k are both one-based, so two is taken off:
  // with start 1, word 1 is index 0.
  i32 numraf(i32 k) { return iwa[static_cast<std::size_t>(start("NUMRAF") + k - 2)]; }
  // The pointer handed back is dropped on purpose; the other helpers find the array by name.
  void book(const ArrayDef& d) {
    i32 ptr = 0, ierr = 0;
    ARBOOK(w(), d.name, ptr, d.len, d.cls, d.type, 0, ierr);
    EXPECT_EQ(ierr, 0) << d.name;
  }
  // Must keep the order of the table, because the expected slots in the tests are worked out from
  // it.
  void book_all() {
    for (const ArrayDef& d : kArrays) book(d);
  }
  // A copy of the array's present words, empty if it is not in the store. The product of the two
  // queries is the size in 32-bit words, for example 2000 for 1000 "RE" elements.
  std::vector<i32> words(std::string_view name) {
    const i32 s = start(name);
    if (s <= 0) return {};
    const i32 n = DMSIFN(w(), name, 1) * DMSIFN(w(), name, 2);
    return std::vector<i32>(iwa.begin() + (s - 1), iwa.begin() + (s - 1 + n));
  }
  // The size check comes before the copy and leaves this method on a mismatch, so neither a wrong
  // length nor an absent array writes outside its place. It does not end the calling test.
  void set(std::string_view name, const std::vector<i32>& v) {
    ASSERT_EQ(words(name).size(), v.size()) << name;
    std::copy(v.begin(), v.end(), iwa.begin() + (start(name) - 1));
  }
  void fill(const ArrayDef& d, i32 base) { set(d.name, content(d, base)); }
  void fill_all(i32 base) {
    for (const ArrayDef& d : kArrays) fill(d, base);
  }
  // Asks ARKEYS for everything and keeps the slot. The error code is not checked, so that a test
  // can also ask about combinations without a slot, for which 0 is expected.
  i32 slot(std::string_view name, i32 istep) {
    i32 slot = 0, t = 0, wpi = 0, len = 0, cls = 0, s1 = 0, s2 = 0, s3 = 0, single = 0, ierr = 0;
    std::string ct, tt;
    ARKEYS(w(), name, istep, slot, t, wpi, len, cls, s1, s2, s3, single, ct, tt, 0, ierr);
    return slot;
  }
  // For stores that must succeed. Tests of refused stores call ARSTOR directly, because they check
  // the error code themselves.
  void store(std::string_view instruction, i32 istep, i32 raf, i32 lpu) {
    i32 ierr = 0;
    ARSTOR(w(), r(), instruction, istep, raf, lpu, ierr);
    EXPECT_EQ(ierr, 0) << instruction << " step " << istep;
  }
  void recall(std::string_view instruction, i32 istep, i32 raf, i32 lpu) {
    i32 ierr = 0;
    ARRECL(w(), r(), instruction, istep, raf, lpu, ierr);
    EXPECT_EQ(ierr, 0) << instruction << " step " << istep;
  }
};

// Each instruction is 25 characters long, with blanks filling the gap before the closing
// asterisks.
constexpr std::string_view kStructure = "**Store structure data **";
constexpr std::string_view kControl = "**Overwrite control data*";
constexpr std::string_view kGlobal = "**Overwrite global data**";
constexpr std::string_view kExclusive = "**Store exclusive data  *";
constexpr std::string_view kResult = "**Store result data    **";
constexpr std::string_view kRestart = "**Store restart data   **";

// Gives each test its own directory, a print file on one unit and a results file on another. The
// library reports errors by printing, so tests check both the error code and the lines that take()
// returns.
class NamedArraysOnFile : public ::testing::Test {
 protected:
  static constexpr int kUnit = 81;
  static constexpr int kRaf = 82;

  void SetUp() override {
    // The test name and the process id together keep tests that run at the same time out of each
    // other's directories.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("zanto_naf_" + std::to_string(::getpid()) + "_" + info->name());
    // A directory left by an earlier run with the same process id has to go first, since the print
    // file is opened as a new one.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    print_ = (dir_ / "print.txt").string();
    // A fatal failure here keeps the test body from running, so no test works without its print
    // file.
    ASSERT_EQ(unit_open(kUnit, OpenSpec{print_, OpenStatus::New}), 0);
  }
  void TearDown() override {
    i32 ierr = 0;
    // The result is ignored because a test may have closed the results file already or never
    // opened it. Both units are closed before their directory is removed.
    RAFCLS(kRaf, ierr);
    unit_close(kUnit);
    std::filesystem::remove_all(dir_);
  }

  std::string raf_path(std::string_view name = "results.raf") const {
    return (dir_ / std::string(name)).string();
  }
  // Opens a new results file for 2000 arrays on kRaf.
  void open_new(std::string_view name = "results.raf") {
    i32 ierr = 0;
    INIRAF("NEW", raf_path(name), 2000, kRaf, kUnit, 0, ierr);
    // Ends this helper, not the test that called it; the failure is still recorded.
    ASSERT_EQ(ierr, 0);
  }
  void reopen_old(std::string_view name = "results.raf") {
    i32 ierr = 0;
    // Closing first makes the following open a fresh one, so what is read afterwards comes from
    // the file as an earlier run left it.
    RAFCLS(kRaf, ierr);
    ASSERT_EQ(ierr, 0);
    INIRAF("OLD", raf_path(name), 2000, kRaf, kUnit, 0, ierr);
    ASSERT_EQ(ierr, 0);
  }

  // The lines printed since the last call.
  Lines take() {
    // The file is read back through a separate stream, so buffered lines must be written out
    // first.
    unit_flush(kUnit);
    Lines all;
    std::ifstream in(print_);
    for (std::string line; std::getline(in, line);) all.push_back(line);
    // Skips the lines handed out before: with 3 seen and 5 in the file, the last 2 are returned.
    // The minimum keeps the start inside the vector should the file hold fewer lines than were
    // seen.
    Lines fresh(all.begin() + static_cast<std::ptrdiff_t>(std::min(seen_, all.size())), all.end());
    seen_ = all.size();
    return fresh;
  }

  std::filesystem::path dir_;
  std::string print_;
  // Number of lines of the print file already handed out by take().
  std::size_t seen_ = 0;
};

// The words of one array of the file, read by its type.
std::vector<i32> file_words(const ArrayDef& d, i32 slot, i32 raf) {
  // Words per element on the file, not in memory: an "RE" array takes two words per element in the
  // store but one on the file.
  const std::size_t per = d.type == "DP" || d.type == "I8" ? 2 : 1;
  std::vector<i32> w(static_cast<std::size_t>(d.len) * per);
  i32 ierr = 0;
  if (d.type == "IN") RAFGIN(w.data(), d.len, slot, raf, ierr);
  // Read as plain integers, two for each element, so the 3 elements of EXCLA are 6 integers.
  if (d.type == "I8") RAFGIN(w.data(), 2 * d.len, slot, raf, ierr);
  if (d.type == "SP" || d.type == "RE")
    RAFGRE(reinterpret_cast<float*>(w.data()), d.len, slot, raf, ierr);
  if (d.type == "DP") RAFGDP(reinterpret_cast<double*>(w.data()), d.len, slot, raf, ierr);
  EXPECT_EQ(ierr, 0) << d.name << " slot " << slot;
  return w;
}

// An "RE" array as the file holds it: 4-byte reals.
std::vector<i32> as_singles(const ArrayDef& d, i32 base) {
  const std::vector<i32> w = content(d, base);
  std::vector<i32> out;
  // Two words in, one word out: the 14 words of DISPL become 7. Content is taken unnarrowed, so
  // the rounding is done here, independently of the library.
  for (std::size_t k = 0; k < w.size(); k += 2) {
    double v;
    std::memcpy(&v, &w[k], 8);
    const float f = static_cast<float>(v);
    i32 x;
    std::memcpy(&x, &f, 4);
    out.push_back(x);
  }
  return out;
}

// ---- Group store and recall -------------------------------------------------

TEST_F(NamedArraysOnFile, GroupsComeBackFromTheFileByStoreClass) {
  open_new();
  Work a(kUnit);
  a.book_all();
  a.fill_all(1);
  // Has to come first: this store freezes the group sizes from which the step slots are counted.
  a.store(kStructure, 0, kRaf, kUnit);
  a.store(kControl, 0, kRaf, kUnit);
  a.store(kGlobal, 0, kRaf, kUnit);
  a.store(kExclusive, 0, kRaf, kUnit);
  a.store(kResult, 1, kRaf, kUnit);
  a.store(kRestart, 1, kRaf, kUnit);
  EXPECT_TRUE(take().empty());
  // The first store froze the group sizes.
  EXPECT_EQ((std::array{a.numraf(4), a.numraf(5), a.numraf(6), a.numraf(12)}),
            (std::array{10, 3, 2, 1}));

  // Wipes the memory, so that values found later can only have come from the file.
  for (const ArrayDef& d : kArrays) a.set(d.name, std::vector<i32>(a.words(d.name).size(), 0));
  const std::string_view recalls[] = {"**Recall structure data**", "**Recall control data  **",
                                      "**Recall global data   **", "**Recall exclusive data *",
                                      "**Recall result data   **", "**Recall restart data  **"};
  // Step 1 is given for all groups. ELPROP and STRESS are then read from their step slots, which
  // hold the same contents as their structure slots here, since both were stored from base 1.
  for (std::string_view instr : recalls) a.recall(instr, 1, kRaf, kUnit);
  EXPECT_TRUE(take().empty());

  for (const ArrayDef& d : kArrays) {
    if (d.cls == "SKIP") {
      EXPECT_EQ(a.words(d.name), std::vector<i32>(4, 0)) << "never stored";
      continue;
    }
    // Narrowing affects just the "RE" arrays; the others must return bit for bit.
    EXPECT_EQ(a.words(d.name), content(d, 1, true)) << d.name;
  }
  // Narrowing did change the "RE" values.
  EXPECT_NE(content(def("DISPL"), 1, true), content(def("DISPL"), 1));
}

TEST_F(NamedArraysOnFile, StepsHaveTheirOwnSlotsAndAFreshRegisterFindsThem) {
  open_new();
  Work a(kUnit);
  a.book_all();
  a.fill_all(1);
  for (std::string_view instr : {kStructure, kControl, kGlobal, kExclusive})
    a.store(instr, 0, kRaf, kUnit);
  a.store(kResult, 1, kRaf, kUnit);
  a.store(kRestart, 1, kRaf, kUnit);
  // New contents before the second step, so the base found in a slot tells which store wrote it.
  a.fill_all(2);
  a.store(kResult, 2, kRaf, kUnit);
  a.store(kRestart, 2, kRaf, kUnit);
  // A structure array stored again keeps its slot: the old contents go.
  // Arrays of two groups go to their step slot when a step is given.
  a.store(kStructure, 2, kRaf, kUnit);
  EXPECT_TRUE(take().empty());

  // The layout: structure slots 101..110, then per step 3 result slots and
  // 2 restart slots.
  struct Case {
    std::string_view name;
    i32 istep;
    i32 slot;
    i32 base;  // contents on the file
  };
  // A result slot is 110 + 5 * (step - 1) + sequence number, and a restart slot lies 3 further.
  // STATE at step 2 is 110 + 5 + 3 + 2 = 120. ICTRL keeps 108 even at step 5, being in the
  // structure group alone. ELPROP and STRESS still hold base 1 in 106 and 107, because the
  // structure store at step 2 went to their step slots. Base 0 means the contents are not
  // compared.
  const Case cases[] = {
      {"NUMRAF", 1, 101, 0}, {"MSTRU", 1, 104, 2},  {"COORD", 2, 105, 2},  {"ELPROP", 0, 106, 1},
      {"STRESS", 0, 107, 1}, {"ICTRL", 5, 108, 1},  {"GLOBV", 1, 109, 1},  {"EXCLA", 0, 110, 1},
      {"DISPL", 1, 111, 1},  {"FORCE", 1, 112, 1},  {"STRESS", 1, 113, 1}, {"ELPROP", 1, 114, 1},
      {"STATE", 1, 115, 1},  {"DISPL", 2, 116, 2},  {"FORCE", 2, 117, 2},  {"STRESS", 2, 118, 2},
      {"ELPROP", 2, 119, 2}, {"STATE", 2, 120, 2},  {"DISPL", 0, 0, 0},    {"STATE", 0, 0, 0},
      {"SCRAT", 1, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(a.slot(c.name, c.istep), c.slot) << c.name << " step " << c.istep;
    // Also keeps NUMRAF away from def(), which would throw, as it is not in the table.
    if (c.base == 0) continue;
    const ArrayDef& d = def(c.name);
    // Real arrays lie on the file in single precision, so they are compared with the rounded
    // words.
    const std::vector<i32> on_file = d.type == "RE" ? as_singles(d, c.base) : content(d, c.base);
    EXPECT_EQ(file_words(d, c.slot, kRaf), on_file)
        << c.name << " step " << c.istep;
  }

  // Another run: a fresh register takes over the file's layout and records.
  reopen_old();
  // The store is just opened here; ARINI1 sets up the register itself from the file.
  Work b(kUnit, false);
  i32 ierr = 0;
  ARINI1(b.w(), std::span<const std::string_view>(kNamedArraysOnFileCatalogue), 8,
         kNamedArraysOnFileMaxArr, kRaf, kUnit, ierr);
  ASSERT_EQ(ierr, 0);
  // The running structure count is 3, the register's own arrays, as nothing is booked yet. The
  // frozen sizes 10, 3 and 2 come from the file.
  EXPECT_EQ((std::array{b.numraf(1), b.numraf(4), b.numraf(5), b.numraf(6)}),
            (std::array{3, 10, 3, 2}));
  EXPECT_EQ(b.start("MSCRA"), 0) << "the import scratch is released";
  for (const Case& c : cases) {
    if (c.name == "NUMRAF") continue;
    EXPECT_EQ(b.slot(c.name, c.istep), c.slot) << c.name;
  }

  // Nothing was booked in this store, so the recall must also create the arrays, with the lengths
  // recorded on the file. Step 0 selects the structure slots of the two-group arrays.
  b.recall("**Recall structure data**", 0, kRaf, kUnit);
  EXPECT_EQ(b.words("MSTRU"), content(def("MSTRU"), 2));
  EXPECT_EQ(b.words("COORD"), content(def("COORD"), 2));
  EXPECT_EQ(b.words("ELPROP"), content(def("ELPROP"), 1, true)) << "its structure slot";
  EXPECT_EQ(b.start("DISPL"), 0) << "result arrays are not part of the structure";
  // Base and step were equal when storing, so the step also serves as the expected base. Recalling
  // step 2 after step 1 overwrites the same arrays in memory.
  for (const i32 step : {1, 2}) {
    b.recall("**Recall result data   **", step, kRaf, kUnit);
    b.recall("**Recall restart data  **", step, kRaf, kUnit);
    for (std::string_view name : {"DISPL", "FORCE", "STRESS", "ELPROP", "STATE"})
      EXPECT_EQ(b.words(name), content(def(name), step, true)) << name << " step " << step;
  }
  EXPECT_TRUE(take().empty());
}

TEST_F(NamedArraysOnFile, ABookingIntoAGroupAfterTheFirstStoreFreezesTheStores) {
  open_new();
  Work a(kUnit);
  a.book_all();
  a.store(kStructure, 0, kRaf, kUnit);
  i32 ptr = 0, ierr = 0;
  // EXTRA makes the result group 4 arrays long while 3 is frozen. Its slot at step 1 would be 114,
  // which the frozen layout gives to the restart array ELPROP.
  ARBOOK(a.w(), "EXTRA", ptr, 2, "POST", "IN", kUnit, ierr);
  ASSERT_EQ(ierr, 0);
  const Lines data_error = {" **** ERROR IN ARSTOR        ****",
                            " **** ERROR IN *NUMRAF* data ****"};
  const Lines backup_done = {" **** ERROR IN ARSTOR        ****",
                             " **** Backup of *NUMRAF* already done!  ****"};

  // The refusal covers all groups, including the structure group, whose own size did not change.
  for (std::string_view instr : {kStructure, kResult, kRestart}) {
    ierr = 0;
    ARSTOR(a.w(), a.r(), instr, 1, kRaf, kUnit, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(take(), data_error) << instr;
  }
  ierr = 0;
  // A single-array store passes the same check and reports it under the name ARSTOR.
  ARSTO1(a.w(), a.r(), "COORD", 1, kRaf, kUnit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(take(), data_error);

  ierr = 0;
  // The override is itself refused as long as word 12, the flag for frozen sizes, is set.
  ARSTOR(a.w(), a.r(), "**Override NUMRAF backup*", 1, kRaf, kUnit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(take(), backup_done);

  // Cleared flag: the override freezes the new sizes and stores work again.
  ARSETN(a.w(), 12, 0);
  ierr = 0;
  ARSTOR(a.w(), a.r(), "**Override NUMRAF backup*", 1, kRaf, kUnit, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ((std::array{a.numraf(4), a.numraf(5), a.numraf(6), a.numraf(12)}),
            (std::array{10, 4, 2, 1}));
  a.store(kResult, 1, kRaf, kUnit);
  // 110 + 4 = 114. Nothing had been stored under a step slot before the override, so no record
  // lies in a place that now means something else.
  EXPECT_EQ(a.slot("EXTRA", 1), 114);
  EXPECT_EQ(a.slot("ELPROP", 1), 115) << "the restart slots moved up";
  EXPECT_TRUE(take().empty());

  // Restoring puts the frozen sizes back as the running ones (first 24
  // characters compared), again only with the flag cleared.
  ARSETN(a.w(), 12, 0);
  // The frozen result size is 4, so a 7 that turns back into 4 proves that the running word was
  // rewritten.
  a.iwa[static_cast<std::size_t>(a.start("NUMRAF"))] = 7;  // running word 2
  ierr = 0;
  ARSTOR(a.w(), a.r(), "**Restore NUMRAF backup*#", 1, kRaf, kUnit, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ((std::array{a.numraf(1), a.numraf(2), a.numraf(3), a.numraf(12)}),
            (std::array{10, 4, 2, 1}));
  // The successful restore set the flag again, so repeating it at once is refused.
  ARSTOR(a.w(), a.r(), "**Restore NUMRAF backup*", 1, kRaf, kUnit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(take(), backup_done);
}

TEST_F(NamedArraysOnFile, RefusedGroupInstructionsAndFlags) {
  open_new();
  struct Case {
    std::string_view instruction;
    i32 flag;  // frozen flag before the first store
    // The unknown instruction is printed padded to 25 characters, which explains the trailing
    // blanks.
    Lines lines;
  };
  const Case cases[] = {
      {"**Store nothing**", 0, {" **** UNKNOWN INSTRUCTON ****Store nothing**        "}},
      {kStructure,
       1,
       {" **** ERROR IN ARSTOR        ****", " **** Backup of *NUMRAF* already done!  ****"}},
  };
  for (const Case& c : cases) {
    Work a(kUnit);
    a.book_all();
    // With the flag set beforehand, even the first store of a fresh register counts as a second
    // backup and is refused.
    ARSETN(a.w(), 12, c.flag);
    i32 ierr = 0;
    ARSTOR(a.w(), a.r(), c.instruction, 0, kRaf, kUnit, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(take(), c.lines) << c.instruction;
  }
}

// ---- Scratch of a failing store ---------------------------------------------

TEST_F(NamedArraysOnFile, ScratchOfAFailedStoreIsReleasedOnEveryExitPath) {
  // Each case fails at DISPL, the first "RE" array of the result group, after
  // the conversion scratch was booked for it.
  struct Case {
    std::string_view what;
    i32 istep;
    bool close_file;
  };
  const Case cases[] = {
      {"slot 0 refused by the results file", 0, false},
      {"results file not open", 1, true},
  };
  for (const Case& c : cases) {
    open_new();
    Work a(kUnit);
    a.book_all();
    // A good structure store first, so the sizes are frozen and the next store fails at DISPL and
    // not in the size check.
    a.store(kStructure, 0, kRaf, kUnit);
    if (c.close_file) {
      i32 e = 0;
      RAFCLS(kRaf, e);
    }
    take();
    // Taken after booking and the good store, so any growth from here on would be scratch left
    // behind.
    const i32 used = ARUSED(a.w());
    i32 ierr = 0;
    ARSTOR(a.w(), a.r(), kResult, c.istep, kRaf, kUnit, ierr);
    EXPECT_EQ(ierr, -1) << c.what;
    EXPECT_EQ(take(),
              (Lines{" **** ERROR IN ARSTOR *****", " ERROR DURING STORING OF ARRAY: DISPL   "}))
        << c.what;
    EXPECT_EQ(a.start("MSCRA"), 0) << c.what;
    ierr = 0;
    // Start 0 alone would also hold if the scratch had never been booked. Status 2 shows that the
    // failing store did get that far.
    EXPECT_EQ(ArStat(a.w(), "MSCRA", kUnit, ierr), 2) << c.what << ": booked, then released";
    EXPECT_EQ(ARUSED(a.w()), used) << c.what;

    // A single-array store of the same array: passed over without a slot,
    // refused by the closed file; the scratch is gone either way.
    ierr = 0;
    ARSTO1(a.w(), a.r(), "DISPL", c.istep, kRaf, kUnit, ierr);
    // The two routines treat slot 0 differently: the group store above fails on it, while the
    // single store skips the array and reports success.
    EXPECT_EQ(ierr, c.istep == 0 ? 0 : -1) << c.what;
    const Lines refused = {" **** ERROR IN ARSTO1 *****",
                           " ERROR DURING STORING OF ARRAY: DISPL   "};
    EXPECT_EQ(take(), c.istep == 0 ? Lines{} : refused) << c.what;
    EXPECT_EQ(a.start("MSCRA"), 0) << c.what;
    EXPECT_EQ(ARUSED(a.w()), used) << c.what;
    i32 e = 0;
    RAFCLS(kRaf, e);
  }
}

TEST_F(NamedArraysOnFile, ScratchOfAFailedImportIsReleased) {
  // A file with the register header but without the records.
  open_new();
  std::vector<i32> numraf(20, 0);
  // Index n holds word n + 1, so this is word 7 of the header. The entry after it is 24 + 3 = 27,
  // the catalogue plus the register's own arrays.
  numraf[6] = 10;
  numraf[7] = kNamedArraysOnFileMaxArr + 3;
  numraf[9] = 100;
  i32 ierr = 0;
  // Slot 101 is that of NUMRAF. No other slot is written, so the import finds the header and then
  // fails on the records.
  RAFPIN(numraf.data(), 20, 101, kRaf, ierr);
  ASSERT_EQ(ierr, 0);

  Work reference(kUnit);  // what ARINIT alone leaves
  Work b(kUnit, false);
  ARINI1(b.w(), std::span<const std::string_view>(kNamedArraysOnFileCatalogue), 8,
         kNamedArraysOnFileMaxArr, kRaf, kUnit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(take(), (Lines{"*** ERROR IN GTARAF ***", "*** ERROR IN ARINI1 ***"}));
  ierr = 0;
  EXPECT_EQ(ArStat(b.w(), "MSCRA", kUnit, ierr), 2) << "booked, then released";
  // Compared with a store that went through ARINIT alone, so the failed import may leave the
  // register but nothing more.
  EXPECT_EQ(ARUSED(b.w()), ARUSED(reference.w()));
}

// ---- Single arrays ----------------------------------------------------------

TEST_F(NamedArraysOnFile, OneRealArrayGoesOutInSingleAndComesBackWidened) {
  open_new();
  Work a(kUnit);
  const ArrayDef big{"DISPL", "POST", "RE", 1000};
  // The longer DISPL takes the place of the short one in the same booking order, so its slot at
  // step 1 remains 111.
  for (const ArrayDef& d : kArrays) a.book(d.name == "DISPL" ? big : d);
  a.fill(big, 4);
  const i32 used = ARUSED(a.w());
  i32 ierr = 0;
  // The trailing blanks check that a padded name finds the same array.
  ARSTO1(a.w(), a.r(), "DISPL  ", 1, kRaf, kUnit, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(a.start("MSCRA"), 0);
  EXPECT_EQ(ARUSED(a.w()), used);
  EXPECT_EQ(file_words(big, 111, kRaf), as_singles(big, 4)) << "1000 4-byte reals";

  // Keeps the unrounded words, because the array is cleared next.
  const std::vector<i32> stored = content(big, 4);
  a.set("DISPL", std::vector<i32>(2000, 0));
  i32 ptr = 0;
  ARREC1(a.w(), a.r(), "DISPL", ptr, 1, kRaf, kUnit, ierr);
  EXPECT_EQ(ierr, 0);
  // The pointer counts doubles from one, while the start counts 32-bit words from one.
  EXPECT_EQ(ptr, (a.start("DISPL") + 1) / 2);
  EXPECT_EQ(a.words("DISPL"), content(big, 4, true));
  double first = 0;
  std::memcpy(&first, stored.data(), 8);
  // The first value is 4 + 118 + 1/3, which single precision cannot hold, so the recalled value
  // must differ from the stored one yet equal its rounded form.
  EXPECT_NE(a.r()[ptr - 1], first);
  EXPECT_EQ(a.r()[ptr - 1], static_cast<double>(static_cast<float>(first)));
  EXPECT_TRUE(take().empty());
}

TEST_F(NamedArraysOnFile, SingleStoresPassOverWhatHasNoSlot) {
  open_new();
  Work a(kUnit);
  a.book_all();
  a.fill_all(3);
  i32 ierr = 0;
  // Four ways to have no slot: a blank name, a name outside the catalogue, an array of class SKIP,
  // and a catalogue name that was never booked.
  for (std::string_view name : {"", "NOSUCH", "SCRAT", "EXTRA"}) {
    ARSTO1(a.w(), a.r(), name, 1, kRaf, kUnit, ierr);
    EXPECT_EQ(ierr, 0) << name;
  }
  EXPECT_TRUE(take().empty());
  // Nothing reached the file.
  for (i32 slot = 101; slot <= 120; ++slot) {
    i32 word = 0, err = 0;
    RAFGIN(&word, 1, slot, kRaf, err);
    EXPECT_NE(err, 0) << slot;
  }
  ARSTO1(a.w(), a.r(), "MSTRU", 1, kRaf, kUnit, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(file_words(def("MSTRU"), 104, kRaf), content(def("MSTRU"), 3));

  // Errors the store counted before do not fail the storing of an array
  // (a look-up fails on its own errors only), and the store's error status
  // is cleared on the way out.
  DMSSET(a.w(), -4, 1);
  ierr = 0;
  ARSTO1(a.w(), a.r(), "COORD", 1, kRaf, kUnit, ierr);
  EXPECT_EQ(ierr, 0);
  // The counted error set above is gone after the store, although the store itself succeeded.
  EXPECT_EQ(DMSERR(a.w()), 0);
  EXPECT_TRUE(take().empty());
}

TEST_F(NamedArraysOnFile, CallerDataGoUnderTheSlotOfARealArray) {
  open_new();
  Work a(kUnit);
  a.book_all();
  a.fill_all(1);
  a.store(kStructure, 0, kRaf, kUnit);
  const std::vector<double> data = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7};
  i32 ierr = 0;
  // DISPL takes all 7 values in single precision at slot 110 + 5 + 1 = 116. COORD has 5 elements
  // and belongs to the structure, so it takes the first 5 as doubles at slot 105 whatever the
  // step.
  ArFool_R(a.w(), a.r(), "DISPL", data.data(), 2, kRaf, kUnit, ierr);
  ArFool_R(a.w(), a.r(), "COORD", data.data(), 2, kRaf, kUnit, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(a.start("MSCRA"), 0);
  std::vector<float> singles(7);
  RAFGRE(singles.data(), 7, 116, kRaf, ierr);
  std::vector<double> doubles(5);
  RAFGDP(doubles.data(), 5, 105, kRaf, ierr);
  EXPECT_EQ(ierr, 0);
  for (std::size_t k = 0; k < 7; ++k) EXPECT_EQ(singles[k], static_cast<float>(data[k]));
  EXPECT_EQ(doubles, std::vector<double>(data.begin(), data.begin() + 5));
  EXPECT_EQ(a.words("DISPL"), content(def("DISPL"), 1)) << "the array itself is not touched";
  EXPECT_TRUE(take().empty());

  // MSTRU holds integers, so real data are refused for it.
  ArFool_R(a.w(), a.r(), "MSTRU", data.data(), 2, kRaf, kUnit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(take(),
            (Lines{" **** ERROR IN ArFool_R *****", " ERROR DURING STORING OF ARRAY: MSTRU   "}));
}

// ---- Recall failures --------------------------------------------------------

TEST_F(NamedArraysOnFile, RecallFailuresGoToTheMessageStore) {
  open_new();
  Work a(kUnit);
  a.book_all();
  a.store(kStructure, 0, kRaf, kUnit);
  a.store(kResult, 1, kRaf, kUnit);
  struct Case {
    std::string_view what;
    bool single;
    std::string_view arg;  // instruction or name
    i32 istep;
    Lines lines;
  };
  const Case cases[] = {
      {"unknown instruction", false, "**Recall all data**", 1,
       {"*** ERROR IN ARRECL ***", "Unknown Instruction      : **Recall all data**"}},
      {"step never stored", false, "**Recall result data   **", 5,
       {"*** ERROR IN ARRECL ***", "Occured during recall  of: DISPL"}},
      {"result array without a step", true, "DISPL", 0,
       {"*** ERROR IN ARREC1 ***", "Error During Recallin Array: DISPL"}},
      {"step never stored, one array", true, "FORCE", 3,
       {"*** ERROR IN ARREC1 ***", "Error During Recallin Array: FORCE"}},
      {"name the store does not define", true, "NOSUCH", 1, {}},
  };
  for (const Case& c : cases) {
    // Starting at -2 shows that a failure lowers the code by one, to -3, and does not set a fixed
    // value. The name unknown to the store leaves the -2 alone and prints nothing.
    i32 ierr = -2, ptr = 0;
    if (c.single)
      ARREC1(a.w(), a.r(), c.arg, ptr, c.istep, kRaf, kUnit, ierr);
    else
      ARRECL(a.w(), a.r(), c.arg, c.istep, kRaf, kUnit, ierr);
    EXPECT_EQ(ierr, c.lines.empty() ? -2 : -3) << c.what;
    EXPECT_EQ(take(), c.lines) << c.what;
  }
}

// ---- Register check and comparison ------------------------------------------

TEST_F(NamedArraysOnFile, RegisterOnTheFileIsCheckedAgainstTheCurrentOne) {
  open_new();
  Work a(kUnit);
  a.book_all();
  a.store(kStructure, 0, kRaf, kUnit);
  i32 ierr = 0;
  ARINI3(a.w(), kRaf, kUnit, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_TRUE(take().empty());

  std::vector<i32> stored(a.words("NUMRAF"));
  // Word 5 of the header, the frozen size of the result group, is 3 in memory. The report gives
  // the file's value first, then the current one, with the word number as I.
  stored[4] = 99;
  RAFPIN(stored.data(), 20, 101, kRaf, ierr);
  ASSERT_EQ(ierr, 0);
  ARINI3(a.w(), kRaf, kUnit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(take(), (Lines{" ***** ERROR IN CMPARE *******", " ARRAY NAME:NUMRAF",
                           "         I :         5", "         J :         1",
                           " MATRIX 1  :        99", " MATRIX 2  :         3", "",
                           "  *** ERROR IN ARINI3 ***"}));
}

TEST_F(NamedArraysOnFile, CompareReportsEveryDifferenceColumnByColumn) {
  const std::vector<i32> a = {1, 2, 3, 4, 5, 6};  // 2 x 3, column-major
  const std::vector<i32> b = {1, 7, 3, 4, -5, 6};
  // A start value of 5 shows that the code is set, not added to: it ends as minus the number of
  // differences, here -2.
  i32 ierr = 5;
  CMPARE("AB", a.data(), b.data(), 2, 3, kUnit, ierr);
  EXPECT_EQ(ierr, -2);
  // The index in the vector is (I - 1) + 2 * (J - 1). Index 1 is therefore row 2 of column 1, and
  // index 4 is row 1 of column 3.
  EXPECT_EQ(take(), (Lines{" ***** ERROR IN CMPARE *******", " ARRAY NAME:AB    ",
                           "         I :         2", "         J :         1",
                           " MATRIX 1  :         2", " MATRIX 2  :         7",
                           " ***** ERROR IN CMPARE *******", " ARRAY NAME:AB    ",
                           "         I :         1", "         J :         3",
                           " MATRIX 1  :         5", " MATRIX 2  :        -5"}));
  CMPARE("AB", a.data(), a.data(), 2, 3, kUnit, ierr);
  EXPECT_EQ(ierr, 0);
}

// ---- Opening results files --------------------------------------------------

TEST_F(NamedArraysOnFile, OpeningResultsFiles) {
  i32 ierr = 0;
  INIRAF("NEW", "   ", 100, kRaf, kUnit, 0, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(take(), (Lines{"*** ERROR IN INIRAF ***", "No File name Specified"}));

  const std::string missing = raf_path("missing.raf");
  // The name is passed with trailing blanks, which the message shows without them.
  ierr = 0;
  INIRAF("OLD", missing + "  ", 100, kRaf, kUnit, 0, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(take(), (Lines{"*** ERROR IN INIRAF ***", "Error Opening raf_file   : " + missing}));
  // Opening as an old file must not create it.
  EXPECT_FALSE(std::filesystem::exists(missing));

  // A new file, written, then opened again as an old one on the same unit
  // (the open file is closed first).
  ierr = 0;
  INIRAF("UNKNOWN", raf_path(), 100, kRaf, kUnit, 0, ierr);
  EXPECT_EQ(ierr, 0);
  const std::vector<i32> v = {4, 5, 6};
  RAFPIN(v.data(), 3, 7, kRaf, ierr);
  INIRAF("OLD", raf_path(), 100, kRaf, kUnit, 0, ierr);
  EXPECT_EQ(ierr, 0);
  // Starts as zeros, so equality with the written values proves the data survived the reopening.
  std::vector<i32> back(3);
  RAFGIN(back.data(), 3, 7, kRaf, ierr);
  EXPECT_EQ(back, v);
  EXPECT_TRUE(take().empty());
}

// ---- Small register routines ------------------------------------------------

TEST_F(NamedArraysOnFile, DimensionsGoIntoWordNineOfTheRecord) {
  Work a(kUnit);
  a.book_all();
  i32 ierr = 0;
  // The two dimensions are packed into one word as first * 10000 + second: 12 and 34 give 120034.
  ARDIM(a.w(), "COORD  ", 12, 34, kUnit, ierr);
  EXPECT_EQ(ierr, 0);
  // One-based position of the first word of COORD's record. Records are 10 words long and follow
  // the catalogue order, so list number 12 lies 110 words after the start of KEYRAF.
  const i32 rec = a.start("KEYRAF") + (DMSNUM(a.w(), "COORD", 0) - 1) * 10;
  EXPECT_EQ(a.iwa[static_cast<std::size_t>(rec + 8 - 1)], 120034);
  EXPECT_TRUE(take().empty());

  // In the catalogue but not booked, which gives the longer message; a name the store does not
  // know gets just the heading further down.
  ARDIM(a.w(), "EXTRA", 1, 2, kUnit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(take(), (Lines{"", "  *** ERROR IN ARDIM  ***", "  *** Array not allocated : EXTRA",
                           "", ""}));
  // An error the store counted before belongs to the call that made it:
  // the dimensions are still recorded; a name the store does not know fails.
  DMSSET(a.w(), -1, 1);
  ierr = 0;
  ARDIM(a.w(), "COORD", 1, 2, kUnit, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(a.iwa[static_cast<std::size_t>(rec + 8 - 1)], 10002);
  EXPECT_TRUE(take().empty());
  ARDIM(a.w(), "NOSUCH", 1, 2, kUnit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(take(), (Lines{"", "  *** ERROR IN ARDIM  ***"}));

  // The plus one belongs to the expected result: with 5000 reported as used, 15001 is reported as
  // free.
  EXPECT_EQ(ARFREW(a.w()), 20000 - ARUSED(a.w()) + 1);
}

}  // namespace
}  // namespace zanto
