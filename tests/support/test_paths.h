// Where the tests find the zanto executable, the fixture decks, the bundled
// examples and the fuzz corpora. The build writes the paths into
// zanto_test_paths.txt beside the test executables (one "KEY=path" a line);
// an environment variable of the same name takes precedence. Keeping the
// paths out of the compile commands lets a clone in another folder reuse the
// compiler cache of an earlier build.
//
// Every test source sees this header (the build includes it first), so the
// tests write std::string(ZANTO_FIXTURES) + "/..." as before.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

namespace zanto::test {

inline const std::string& test_path(const char* key) {
  static const std::map<std::string, std::string> paths = [] {
    std::map<std::string, std::string> m;
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n > 0) {
      std::string dir(exe, static_cast<std::size_t>(n));
      dir.erase(dir.find_last_of('/') + 1);
      std::ifstream in(dir + "zanto_test_paths.txt");
      std::string line;
      while (std::getline(in, line)) {
        const auto eq = line.find('=');
        if (eq != std::string::npos) m[line.substr(0, eq)] = line.substr(eq + 1);
      }
    }
    for (const char* k : {"ZANTO_EXE", "ZANTO_FIXTURES", "ZANTO_EXAMPLES", "ZANTO_FUZZ_CORPUS"})
      if (const char* v = std::getenv(k); v != nullptr && *v != '\0') m[k] = v;
    return m;
  }();
  const auto it = paths.find(key);
  if (it == paths.end()) {
    std::fprintf(stderr, "test paths: %s is not known (no zanto_test_paths.txt beside the test executable)\n", key);
    std::abort();
  }
  return it->second;
}

}  // namespace zanto::test

#define ZANTO_EXE (::zanto::test::test_path("ZANTO_EXE").c_str())
#define ZANTO_FIXTURES (::zanto::test::test_path("ZANTO_FIXTURES").c_str())
#define ZANTO_EXAMPLES (::zanto::test::test_path("ZANTO_EXAMPLES").c_str())
#define ZANTO_FUZZ_CORPUS (::zanto::test::test_path("ZANTO_FUZZ_CORPUS").c_str())
