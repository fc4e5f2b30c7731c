// The input reference (docs/input/) against the reader's own tables: every
// keyword the input reader accepts has its entry, no entry names a keyword
// the reader does not accept, and the generated part of each entry (slot and
// the words accepted in place of numbers) is that of the tables the program
// is built with. scripts/input-reference.py writes that part and adds a stub
// for a new keyword.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "input/identifier_vocabulary.h"
#include "input/parameter_words.h"

namespace zanto {
namespace {

namespace fs = std::filesystem;

struct Entry {
  std::string page;
  std::string body;  // the lines after the heading, up to the next heading
};

// Keyword -> entry, from the "## `KEYWORD`" headings of every topic page;
// a keyword with two entries is listed in twice.
struct Reference {
  std::map<std::string, Entry> entries;
  std::vector<std::string> twice;
};

Reference read_reference(const fs::path& dir) {
  Reference ref;
  for (const auto& f : fs::directory_iterator(dir)) {
    if (f.path().extension() != ".md" || f.path().filename() == "README.md") continue;
    std::ifstream in(f.path());
    std::string line, current;
    std::ostringstream body;
    auto close = [&] {
      if (current.empty()) return;
      if (ref.entries.count(current) != 0) ref.twice.push_back(current);
      ref.entries[current] = {f.path().filename().string(), body.str()};
      body.str("");
    };
    while (std::getline(in, line)) {
      if (line.rfind("## `", 0) == 0 && line.size() > 5 && line.back() == '`') {
        close();
        current = line.substr(4, line.size() - 5);
      } else if (!current.empty()) {
        body << line << '\n';
      }
    }
    close();
  }
  return ref;
}

// The generated block of an entry; empty when it has none.
std::string skeleton_of(const std::string& body) {
  const std::size_t a = body.find("<!-- skeleton -->");
  const std::size_t b = body.find("<!-- /skeleton -->");
  return a == std::string::npos || b == std::string::npos || b < a ? std::string()
                                                                   : body.substr(a, b - a);
}

fs::path reference_dir() { return fs::path(ZANTO_EXAMPLES).parent_path() / "docs" / "input"; }

// The keywords the reader accepts: every named slot, blanks trimmed, at the
// slot the reader finds it under (the first of a name that stands twice).
std::map<std::string, int> accepted_keywords() {
  std::map<std::string, int> names;
  for (int k = 1; k <= kIdentifierSlots; ++k) {
    const std::string_view entry = kIdentifierTable[k - 1];
    if (entry.find('\0') != std::string_view::npos) continue;
    const std::size_t end = entry.find_last_not_of(' ');
    if (end == std::string_view::npos) continue;
    names.emplace(std::string(entry.substr(0, end + 1)), k);
  }
  return names;
}

TEST(InputReference, EveryAcceptedKeywordHasOneEntry) {
  ASSERT_TRUE(fs::is_directory(reference_dir())) << reference_dir();
  const Reference ref = read_reference(reference_dir());
  for (const auto& [name, slot] : accepted_keywords()) {
    // The reader itself must accept the name as written in the reference.
    int found = 0, iflag = 0;
    GTIDEN(name, found, -1, iflag);
    ASSERT_EQ(found, slot) << name;
    EXPECT_EQ(ref.entries.count(name), 1u)
        << "the keyword " << name << " (slot " << slot << ") has no entry in docs/input/: run "
        << "python3 scripts/input-reference.py and describe it";
  }
  EXPECT_TRUE(ref.twice.empty()) << "entered twice: " << ref.twice.front();
}

TEST(InputReference, NoEntryForAKeywordTheReaderRefuses) {
  const Reference ref = read_reference(reference_dir());
  const auto names = accepted_keywords();
  for (const auto& [name, entry] : ref.entries)
    EXPECT_EQ(names.count(name), 1u) << entry.page << " describes " << name
                                     << ", which the input reader does not accept";
}

TEST(InputReference, GeneratedPartMatchesTheTables) {
  const Reference ref = read_reference(reference_dir());
  std::map<int, int> covered;
  for (const CoveredPositions& c : kCoveredPositions) covered[c.slot] = c.count;
  for (const auto& [name, slot] : accepted_keywords()) {
    const auto it = ref.entries.find(name);
    if (it == ref.entries.end()) continue;  // reported by the test above
    const std::string body = skeleton_of(it->second.body);
    EXPECT_NE(body.find("Identifier slot " + std::to_string(slot) + "."), std::string::npos)
        << name << " in " << it->second.page;
    const bool says_words = body.find("Words in place of numbers at the first ") != std::string::npos;
    EXPECT_EQ(says_words, covered.count(slot) == 1) << name << " in " << it->second.page;
    if (covered.count(slot) == 1) {
      EXPECT_NE(body.find("at the first " + std::to_string(covered[slot]) + " values"),
                std::string::npos)
          << name << " in " << it->second.page;
    }
  }
  for (const ParameterWord& w : kParameterWords) {
    std::string name(kIdentifierTable[w.slot - 1]);
    name.erase(name.find_last_not_of(' ') + 1);
    const auto it = ref.entries.find(name);
    if (it == ref.entries.end()) continue;
    const std::string listed = "`" + std::string(w.word) + "` (" + std::to_string(w.number) + ")";
    const std::string at = "value " + std::to_string(w.position) + ": ";
    const std::string body = skeleton_of(it->second.body);
    const std::size_t pos = body.find(at);
    ASSERT_NE(pos, std::string::npos) << name << " value " << w.position << " in "
                                      << it->second.page;
    const std::size_t stop = body.find(';', pos);
    EXPECT_NE(body.substr(pos, stop - pos).find(listed), std::string::npos)
        << name << " value " << w.position << " does not list " << listed;
  }
}

}  // namespace
}  // namespace zanto
