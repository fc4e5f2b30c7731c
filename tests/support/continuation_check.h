// Test support: whether a restarted run continued the run it restarts
// exactly. The results file of the uninterrupted run and that of the run
// restarted from step k of it must agree, from step k + 1 on, word for word:
// the rows of the global results record (but for the run counter), the
// event records and energies of the whole run, and every result and restart
// array of every later step; nothing may be stored after the last step.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/results_file_reader.h"

namespace zanto {

// Where two entries of the results files differ ("" when they are equal).
inline std::string first_differing_byte(const std::string& a, const std::string& b) {
  if (a.size() != b.size())
    return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
  for (std::size_t k = 0; k < a.size(); ++k)
    if (a[k] != b[k]) return "byte " + std::to_string(k) + " of " + std::to_string(a.size());
  return "";
}

inline void expect_continued_exactly(const std::filesystem::path& straight_path,
                                     const std::filesystem::path& restarted_path, int k,
                                     int steps) {
  using namespace results_reader;
  const ResultsFile a(straight_path), b(restarted_path);
  const Register ra(a), rb(b);
  ASSERT_TRUE(ra.readable());
  ASSERT_TRUE(rb.readable());
  const StoredRows ga = stored_rows(a, ra), gb = stored_rows(b, rb);
  ASSERT_EQ(ga.rows, steps);
  ASSERT_EQ(gb.rows, steps);
  for (int row = 1; row <= steps; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    EXPECT_EQ(gb.word(row, 1), row <= k ? 0 : 1);
    for (int w = 2; w <= ga.width; ++w) EXPECT_EQ(ga.word(row, w), gb.word(row, w)) << w;
    for (int c = 1; c <= ga.width; ++c) EXPECT_EQ(ga.value(row, c), gb.value(row, c)) << c;
  }
  for (const char* name : {"MEVREC", "TEVREC", "ACMENG"})
    EXPECT_EQ(first_differing_byte(a.bytes(ra.slot(name, 0)), b.bytes(rb.slot(name, 0))), "")
        << name;
  for (int set = k + 1; set <= steps; ++set) {
    ASSERT_EQ(ra.first_of_set(set), rb.first_of_set(set));
    for (long slot = ra.first_of_set(set); slot <= ra.last_of_set(set); ++slot)
      EXPECT_EQ(first_differing_byte(a.bytes(slot), b.bytes(slot)), "")
          << "step " << set << ", array " << slot;
  }
  EXPECT_TRUE(b.bytes(rb.first_of_set(steps + 1)).empty());
}

}  // namespace zanto
