// The decks quoted in the how-tos (docs/howto/) are taken from files that
// run: every record line of their code blocks (a line whose first word is a
// keyword the input reader accepts, and the continuation lines after it)
// stands, as written, in a deck of examples/ or verification/. A deck that
// changes without its how-to, or a how-to that quotes a record no deck
// holds, fails here.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "input/identifier_vocabulary.h"

namespace zanto {
namespace {

namespace fs = std::filesystem;

std::string trim_right(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.pop_back();
  return s;
}

bool accepted_keyword(std::string_view word) {
  if (word.empty() || word.size() > 8) return false;
  int slot = 0, iflag = 0;
  GTIDEN(word, slot, -1, iflag);
  return slot > 0;
}

std::string first_word(const std::string& line) {
  std::istringstream in(line);
  std::string w;
  in >> w;
  return w;
}

// Every line of every deck (*.fem) under the folder, trailing blanks cut.
void collect_deck_lines(const fs::path& folder, std::set<std::string>& lines) {
  for (const auto& f : fs::recursive_directory_iterator(folder)) {
    if (f.path().extension() != ".fem") continue;
    std::ifstream in(f.path());
    std::string line;
    while (std::getline(in, line)) lines.insert(trim_right(line));
  }
}

struct Quoted {
  std::string page;
  std::string line;
};

// The record lines of the indented code blocks of a page: the indent of
// four blanks removed, a keyword line and the continuation lines (first
// character a blank, first word a number) that follow it.
std::vector<Quoted> quoted_records(const fs::path& page) {
  std::vector<Quoted> out;
  std::ifstream in(page);
  std::string line;
  bool in_record = false;
  while (std::getline(in, line)) {
    line = trim_right(line);
    if (line.rfind("    ", 0) != 0) {
      in_record = false;
      continue;
    }
    const std::string body = line.substr(4);
    const std::string word = first_word(body);
    const bool keyword_line = !body.empty() && body[0] != ' ' && accepted_keyword(word);
    const bool continuation = in_record && !body.empty() && body[0] == ' ' && !word.empty() &&
                              (std::isdigit(static_cast<unsigned char>(word[0])) != 0 ||
                               word[0] == '-' || word[0] == '.');
    if (keyword_line || continuation) {
      out.push_back({page.filename().string(), body});
      in_record = true;
    } else {
      in_record = false;
    }
  }
  return out;
}

TEST(HowtoDecks, EveryQuotedRecordStandsInADeckThatRuns) {
  const fs::path top = fs::path(ZANTO_EXAMPLES).parent_path();
  std::set<std::string> deck_lines;
  collect_deck_lines(top / "examples", deck_lines);
  collect_deck_lines(top / "verification", deck_lines);
  ASSERT_FALSE(deck_lines.empty());

  int quoted = 0;
  for (const auto& f : fs::directory_iterator(top / "docs" / "howto")) {
    if (f.path().extension() != ".md") continue;
    for (const Quoted& q : quoted_records(f.path())) {
      ++quoted;
      EXPECT_EQ(deck_lines.count(q.line), 1u)
          << q.page << " quotes a record that no deck of examples/ or verification/ holds:\n"
          << q.line;
    }
  }
  // The how-tos quote decks at all (the block format was understood).
  EXPECT_GT(quoted, 0);
}

}  // namespace
}  // namespace zanto
