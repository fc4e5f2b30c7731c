// Test support: what the code under test wrote to a file, read back: the
// whole file, its lines, or the text a unit added since the last look.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/units.h"

namespace zanto {

// The file byte for byte; "" when it cannot be read.
inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The line that ends the refusal of a record read from line n of the test
// deck "deck.fem": "      in line       n of file deck.fem" and its line end.
inline std::string deck_line(int n) {
  std::string number = std::to_string(n);
  if (number.size() < 8) number.insert(0, 8 - number.size(), ' ');
  return "      in line" + number + " of file deck.fem\n";
}

// The same for the keyword line of the last record of a deck (a refusal of
// its last record): the last line that does not continue a record (starts
// with a blank).
inline std::string deck_last_line(const std::string& deck) {
  int line = 0, keyword_line = 0;
  for (std::size_t at = 0; at < deck.size();) {
    ++line;
    if (deck[at] != ' ' && deck[at] != '\n') keyword_line = line;
    const std::size_t end = deck.find('\n', at);
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return deck_line(keyword_line);
}

// The lines of a text file, without their line ends.
inline std::vector<std::string> lines_of(const std::filesystem::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// What `unit` wrote to its file `path` since the last call with the same
// `seen`: the unit is flushed and stays open, and `seen` moves to the end of
// the file.
inline std::string print_file_since(int unit, const std::filesystem::path& path,
                                    std::size_t& seen) {
  unit_flush(unit);
  const std::string text = read_file(path);
  std::string fresh = text.substr(std::min(seen, text.size()));
  seen = text.size();
  return fresh;
}

// Everything `unit` wrote to its file `path`; the unit is closed first.
inline std::string print_file_closed(int unit, const std::filesystem::path& path) {
  unit_close(unit);
  return read_file(path);
}

// The print file (unit kUnitPrint) on a temporary file of its own, named
// after `tag` and the process, open for the object's lifetime; text() gives
// what was written since the last look.
class TemporaryPrintFile {
 public:
  explicit TemporaryPrintFile(const std::string& tag)
      : path_(std::filesystem::path(::testing::TempDir()) /
              ("zanto_" + tag + "_" + std::to_string(::getpid()) + ".txt")) {
    OpenSpec spec;
    spec.file = path_.string();
    opened_ = unit_open(kUnitPrint, spec) == 0;
  }
  ~TemporaryPrintFile() {
    unit_close(kUnitPrint);
    std::filesystem::remove(path_);
  }
  TemporaryPrintFile(const TemporaryPrintFile&) = delete;
  TemporaryPrintFile& operator=(const TemporaryPrintFile&) = delete;
  bool opened() const { return opened_; }
  std::string text() { return print_file_since(kUnitPrint, path_, seen_); }

 private:
  std::filesystem::path path_;
  std::size_t seen_ = 0;
  bool opened_ = false;
};

}  // namespace zanto
