#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using Entry = void (*)(std::int32_t*, int, std::string&, std::string_view);
constexpr Entry kMsgsto = static_cast<Entry>(&MSGSTO);
constexpr Entry kMsgstb = static_cast<Entry>(&MSGSTB);

// Words of the buffer that the owner has not set hold this value, so that a
// test sees every word the store writes.
constexpr std::int32_t kUntouched = -7;

// An empty message buffer of capacity k: marker, capacity, status 0, start
// and end 11.
std::vector<std::int32_t> make_buffer(int k) {
  std::vector<std::int32_t> b(k, kUntouched);
  b[0] = kMessageBufferMarker;
  b[1] = k;
  b[2] = 0;
  b[3] = 11;
  b[4] = 11;
  return b;
}

// Word k (1-based) of a buffer.
std::int32_t w(const std::vector<std::int32_t>& b, int k) { return b[k - 1]; }

std::vector<std::int32_t> words(const std::vector<std::int32_t>& b, int from, int to) {
  return std::vector<std::int32_t>(b.begin() + (from - 1), b.begin() + to);
}

std::vector<std::int32_t> codes(std::string_view s) {
  std::vector<std::int32_t> c;
  for (char ch : s) c.push_back(static_cast<unsigned char>(ch));
  return c;
}

class MessageStore : public TerminalTestBase<::testing::TestWithParam<Entry>> {
 protected:
  // Calls the entry under test with a text argument it may write back into.
  void call(std::vector<std::int32_t>& buf, int level, std::string text, std::string_view mode) {
    GetParam()(buf.data(), level, text, mode);
  }
};

INSTANTIATE_TEST_SUITE_P(BothEntries, MessageStore, ::testing::Values(kMsgsto, kMsgstb),
                         [](const auto& info) { return info.param == kMsgsto ? "MSGSTO" : "MSGSTB"; });

std::vector<std::string> read_back(int unit, const OpenSpec& spec) {
  unit_close(unit);
  std::vector<std::string> lines;
  if (unit_open(unit, spec) != 0) return lines;
  std::string line;
  while (unit_read_line(unit, line) == 0) lines.push_back(line);
  unit_close(unit, true);
  return lines;
}

// ---------------------------------------------------------------- unit form

TEST_P(MessageStore, UnitFormWritesTheTrimmedLineWhateverTheMode) {
  OpenSpec spec;
  spec.file = ::testing::TempDir() + "message_store_unit17_" + std::to_string(::getpid()) + ".txt";
  ASSERT_EQ(unit_open(17, spec), 0);
  std::vector<std::int32_t> unit = {17};
  call(unit, 1, "abc   ", "Store");
  call(unit, -1, "  two  ", "Flush");
  call(unit, 0, "three", "X");
  call(unit, 1, "    ", "S");
  EXPECT_EQ(read_back(17, spec), (std::vector<std::string>{"abc", "  two", "three", ""}));
  EXPECT_EQ(unit, std::vector<std::int32_t>{17});
}

TEST(MessageStoreUnit, IntegerUnitOverload) {
  std::ostringstream out;
  set_terminal_streams(nullptr, &out);
  MSGSTO(6, -1, "*** ERROR IN X ***   ", "Store");
  MSGSTB(6, 1, "warn", "Flush");
  MSGSTO(0, -1, "not written", "Store");
  MSGSTO(kMessageBufferMarker, -1, "no buffer behind a plain number", "Store");
  unit_flush(kUnitTerminalOut);
  set_terminal_streams(nullptr, nullptr);
  EXPECT_EQ(out.str(), "*** ERROR IN X ***\nwarn\n");
}

TEST_P(MessageStore, NoMarkerOrSmallCapacityDoesNothing) {
  for (std::int32_t first : {0, -1, -320, -322}) {
    auto buf = make_buffer(120);
    buf[0] = first;
    const auto before = buf;
    std::string text = "keep";
    GetParam()(buf.data(), -1, text, "Store");
    GetParam()(buf.data(), 1, text, "Flush");
    EXPECT_EQ(buf, before) << first;
    EXPECT_EQ(text, "keep");
  }
  auto small = make_buffer(100);
  const auto before = small;
  std::string text = "keep";
  GetParam()(small.data(), -1, text, "Store");
  GetParam()(small.data(), 1, text, "Flush");
  EXPECT_EQ(small, before);
  EXPECT_EQ(text, "keep");
  EXPECT_EQ(printed(), "");
}

// ---------------------------------------------------------------- store

TEST_P(MessageStore, WarningsThenAnErrorReplacingThem) {
  const int k = 120;
  auto buf = make_buffer(k);
  call(buf, 1, "A   ", "Store");
  call(buf, 2, "B", "s");
  // The first message blanks the text words 11..K-1 before it is written.
  EXPECT_EQ(words(buf, 11, 15), (std::vector<std::int32_t>{'A', 10, 'B', 0, ' '}));
  EXPECT_EQ(w(buf, k - 1), ' ');
  EXPECT_EQ(w(buf, k), kUntouched);
  EXPECT_EQ(w(buf, 3), 1);  // the level of the first message
  EXPECT_EQ(w(buf, 4), 11);
  EXPECT_EQ(w(buf, 5), 15);

  call(buf, -1, "E", "Store");
  EXPECT_EQ(w(buf, 11), 'E');
  EXPECT_EQ(w(buf, 12), 0);
  EXPECT_EQ(words(buf, 13, k - 1), std::vector<std::int32_t>(k - 13, ' '));
  EXPECT_EQ(w(buf, k), kUntouched);
  EXPECT_EQ(w(buf, 3), -1);
  EXPECT_EQ(w(buf, 5), 13);

  const auto with_error = buf;
  call(buf, 3, "late warning", "Store");  // dropped while an error is held
  EXPECT_EQ(buf, with_error);

  call(buf, -2, "Fx  ", "Store");  // a later error is appended
  EXPECT_EQ(words(buf, 11, 15), (std::vector<std::int32_t>{'E', 10, 'F', 'x', 0}));
  EXPECT_EQ(w(buf, 3), -1);
  EXPECT_EQ(w(buf, 5), 16);
  EXPECT_EQ(printed(), "");
}

TEST_P(MessageStore, MultiLineErrorTextIsKeptWithItsLineBreak) {
  auto buf = make_buffer(300);
  std::string text = "*** ERROR IN MSC_0030         ***\n*** Illegal Syrup Value       ***";
  text.resize(256, ' ');
  call(buf, -1, text, "Store");
  const std::string want = "*** ERROR IN MSC_0030         ***\n*** Illegal Syrup Value       ***";
  auto stored = codes(want);
  stored.push_back(0);
  EXPECT_EQ(words(buf, 11, 10 + static_cast<int>(stored.size())), stored);
  EXPECT_EQ(w(buf, 5), 12 + static_cast<int>(want.size()));
}

TEST_P(MessageStore, OverflowSetsStatusAndCutsTheError) {
  // A warning that does not fit is lost; the end moves to the capacity, so
  // later warnings are dropped too.
  {
    const int k = 101;
    auto buf = make_buffer(k);
    call(buf, 1, std::string(95, 'w'), "Store");
    EXPECT_EQ(w(buf, 3), -103);
    EXPECT_EQ(w(buf, 5), k);
    EXPECT_EQ(words(buf, 11, k), std::vector<std::int32_t>(k - 10, kUntouched));
    const auto after = buf;
    call(buf, 1, "more", "Store");
    EXPECT_EQ(buf, after);
  }
  // An error that does not fit is appended, cut, behind the content rather
  // than replacing it.
  {
    const int k = 101;
    auto buf = make_buffer(k);
    call(buf, 1, "A", "Store");  // words 11, 12; end 13
    call(buf, -1, std::string(95, 'e'), "Store");
    EXPECT_EQ(w(buf, 3), -103);
    EXPECT_EQ(w(buf, 11), 'A');
    EXPECT_EQ(w(buf, 12), 10);
    EXPECT_EQ(words(buf, 13, 100), std::vector<std::int32_t>(88, 'e'));
    EXPECT_EQ(w(buf, 101), 0);
    EXPECT_EQ(w(buf, 5), 102);
    // A further error finds no room at all and stays within the buffer.
    call(buf, -1, "Z", "Store");
    EXPECT_EQ(w(buf, 5), 102);
    EXPECT_EQ(w(buf, 101), 0);
  }
}

TEST_P(MessageStore, LevelZeroAndUnknownModesChangeNothing) {
  auto buf = make_buffer(120);
  call(buf, 1, "A", "Store");
  const auto before = buf;
  call(buf, 0, "neither", "Store");
  call(buf, -1, "E", "Xtra");
  call(buf, -1, "E", "");
  call(buf, -1, "E", " Store");
  EXPECT_EQ(buf, before);
}

// ---------------------------------------------------------------- flush

TEST_P(MessageStore, FlushCopiesTheTextAndKeepsTheBuffer) {
  auto buf = make_buffer(120);
  call(buf, 1, "A", "Store");
  call(buf, 1, "B", "Store");
  const auto before = buf;
  std::string text = "0123456789";
  GetParam()(buf.data(), 1, text, "Flush");
  EXPECT_EQ(text, std::string("A\nB\0" "456789", 10));
  EXPECT_EQ(buf, before);

  text = "..........";
  GetParam()(buf.data(), -1, text, "f");
  EXPECT_EQ(text, std::string("A\nB\0" "......", 10));

  // The warnings, then an error that replaces them, then a second error.
  call(buf, -1, "*** ERROR IN A ***", "Store");
  call(buf, -1, "*** ERROR IN B ***", "Store");
  text.assign(40, '#');
  GetParam()(buf.data(), 0, text, "Flush");
  EXPECT_EQ(text, std::string("*** ERROR IN A ***\n*** ERROR IN B ***\0", 38) + "##");
}

TEST_P(MessageStore, FlushNeverWritesPastTheReceivingText) {
  auto buf = make_buffer(120);
  call(buf, -1, "*** ERROR IN LONG_ROUTINE ***", "Store");
  for (std::size_t size : {0u, 1u, 5u, 29u}) {
    std::string text(size, '#');
    GetParam()(buf.data(), -1, text, "Flush");
    EXPECT_EQ(text.size(), size);
    EXPECT_EQ(text, std::string("*** ERROR IN LONG_ROUTINE ***").substr(0, size));
  }
  // An empty buffer has nothing to give.
  auto empty = make_buffer(120);
  std::string text = "abc";
  GetParam()(empty.data(), 1, text, "Flush");
  EXPECT_EQ(text, "abc");
}

// ---------------------------------------------------------------- word helpers

TEST(MessageStoreWords, IblankCh2wrdWrd2ch) {
  std::vector<std::int32_t> a(5, 9);
  IBLANK(a.data(), 3);
  EXPECT_EQ(a, (std::vector<std::int32_t>{32, 32, 32, 9, 9}));
  IBLANK(a.data(), 0);
  IBLANK(a.data(), -2);
  EXPECT_EQ(a, (std::vector<std::int32_t>{32, 32, 32, 9, 9}));

  CH2WRD(std::string("A\0\xff", 3), a.data(), 3);  // NUL leaves its word alone
  EXPECT_EQ(a, (std::vector<std::int32_t>{'A', 32, 255, 9, 9}));
  CH2WRD("xy", a.data(), 4);  // nothing is read past the text
  EXPECT_EQ(a, (std::vector<std::int32_t>{'x', 'y', 255, 9, 9}));

  std::string text = "......";
  const std::int32_t w[] = {'a', 'b' + 256, 0, 'c'};
  WRD2CH(text, w, 4);
  EXPECT_EQ(text, std::string("ab\0c..", 6));
  std::string short_text = "..";
  WRD2CH(short_text, w, 4);
  EXPECT_EQ(short_text, "ab");
}

}  // namespace
}  // namespace zanto
