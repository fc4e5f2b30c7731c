// Test support: the whole contents of a file, read in one piece by the
// stream library. (Building a string or a vector character by character
// from stream iterators costs seconds on a results file in the unoptimised
// test code.)
#pragma once

#include <istream>
#include <sstream>
#include <string>

namespace zanto::test {

// What is left to read on `in` (an empty string when it did not open).
inline std::string stream_contents(std::istream& in) {
  std::ostringstream text;
  if (in) text << in.rdbuf();
  return text.str();
}

}  // namespace zanto::test
