// Answers of the side modes' terminal dialogues.
#include "tools/terminal_answers.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "input/file_prompts.h"
#include "platform/units.h"

namespace zanto {

namespace {

// The first free-form item of a line ("" when the line holds none).
std::string first_item(std::string_view line) {
  const std::size_t from = line.find_first_not_of(" \t,");
  if (from == std::string_view::npos || line[from] == '/') return "";
  const std::size_t to = line.find_first_of(" \t,/", from);
  return std::string(line.substr(from, to == std::string_view::npos ? line.size() - from : to - from));
}

// Reads lines until one holds an item; false at the end of the input.
bool next_item(std::string& item) {
  std::string line;
  for (;;) {
    if (unit_read_line(kUnitTerminalIn, line) != 0) return false;
    item = first_item(line);
    if (!item.empty()) return true;
  }
}

bool parse_real(const std::string& item, double& value) {
  // A Fortran exponent letter D reads as E.
  std::string s = item;
  for (char& c : s)
    if (c == 'd' || c == 'D') c = 'E';
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(s.c_str(), &end);
  if (end == s.c_str() || *end != '\0' || errno == ERANGE) return false;
  value = v;
  return true;
}

bool parse_integer(const std::string& item, int& value) {
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(item.c_str(), &end, 10);
  if (end == item.c_str() || *end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX)
    return false;
  value = static_cast<int>(v);
  return true;
}

}  // namespace

bool ask_text(std::string_view prompt, int width, std::string& answer) {
  WRIPRM(kUnitTerminalOut, prompt);
  return unit_read_line(kUnitTerminalIn, answer, width) == 0;
}

bool ask_number(std::string_view prompt, double& value) {
  for (;;) {
    WRIPRM(kUnitTerminalOut, prompt);
    std::string item;
    if (!next_item(item)) return false;
    if (parse_real(item, value)) return true;
  }
}

bool ask_integer(std::string_view prompt, int& value) {
  for (;;) {
    WRIPRM(kUnitTerminalOut, prompt);
    std::string item;
    if (!next_item(item)) return false;
    if (parse_integer(item, value)) return true;
  }
}

bool free_form_integer(std::string_view text, int& value) {
  const std::string item = first_item(text);
  return !item.empty() && parse_integer(item, value);
}

}  // namespace zanto
