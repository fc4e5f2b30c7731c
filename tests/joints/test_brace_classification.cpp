// Load-path classification of a brace: K, X and Y entries of hand-made
// joints of one chord (D 1, T 0.05, yield stress 1) and one to three braces.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "joints/brace_classification.h"

namespace zanto {
namespace {

constexpr double kBcPi = 3.141592653589793;
constexpr int kBcNv = 40;

struct BcBrace {
  double force;
  double side_y = 1.0;  // direction in the chord section (columns 5, 6)
  double side_z = 0.0;
  double x = 0.0;        // position along the chord
  double theta = kBcPi / 4;
};

struct BcEntry {
  int type;
  int partner;
  double fraction;
  double gap;
};

struct BcCase {
  std::string name;
  std::vector<BcBrace> braces;
  double given_gap;  // column 19 of brace 1
  int sign;
  std::vector<BcEntry> entries;
};

// Gap of two 0.5 braces at 45 degrees 2 apart: 2 - 2 * 0.5 / (2 sin 45).
const double kGap45 = 2.0 - 0.5 / std::sin(kBcPi / 4);

TEST(BraceClassification, EntriesOfHandMadeJoints) {
  const double none = -9999.9;
  const std::vector<BcCase> cases = {
      {"single brace", {{100.0}}, none, 1, {{3, 1, 1.0, 0.0}}},
      {"single brace, given gap", {{100.0}}, 0.3, 1, {{3, 1, 1.0, 0.3}}},
      {"K balanced", {{100.0}, {-100.0, 1, 0, 2.0}}, none, 1, {{1, 2, 1.0, kGap45}}},
      {"K half then Y", {{100.0}, {-50.0, 1, 0, 2.0}}, none, 1,
       {{1, 2, 0.5, kGap45}, {3, 1, 0.5, 0.0}}},
      {"K partner larger capped", {{100.0}, {-200.0, 1, 0, 2.0}}, none, 1, {{1, 2, 1.0, kGap45}}},
      {"K with given gap 0", {{100.0}, {-50.0, 1, 0, 2.0}}, 0.0, 1,
       {{1, 2, 0.5, 0.0}, {3, 1, 0.5, 0.0}}},
      {"two K partners share", {{100.0}, {-50.0, 1, 0, 2.0}, {-50.0, 1, 0, -2.0}}, none, 1,
       {{1, 2, 0.5, kGap45}, {1, 3, 0.5, kGap45}}},
      {"same sense same side is Y", {{100.0}, {50.0, 1, 0, 2.0}}, none, 1, {{3, 1, 1.0, 0.0}}},
      {"X opposite same sense", {{-100.0}, {-50.0, -1, 0, 0.0}}, none, -1,
       {{2, 2, 0.5, 0.0}, {3, 1, 0.5, 0.0}}},
      {"X capped at 1", {{100.0}, {300.0, -1, 0, 0.0}, {0.0, 0, 1, 0.0}}, 0.0, 1,
       {{2, 2, 1.0, 0.0}}},
      // BcBrace 2 is opposite B but fully balanced by brace 3 on its own side.
      {"X balanced on the far side", {{100.0}, {50.0, -1, 0, 0.0}, {-50.0, -1, 0, 2.0}}, none, 1,
       {{3, 1, 1.0, 0.0}}},
      {"opposite sense opposite side is Y", {{100.0}, {-50.0, -1, 0, 0.0}}, none, 1,
       {{3, 1, 1.0, 0.0}}},
      {"zero force", {{0.0}, {-100.0, 1, 0, 2.0}}, none, -1, {{3, 1, 1.0, 0.0}}},
      {"force between -1 and 0 counts +1", {{-0.5}}, none, 1, {{3, 1, 1.0, 0.0}}},
      {"on the chord axis", {{100.0, 0, 0}, {-100.0, 0, 0, 2.0}}, none, 1, {{3, 1, 1.0, 0.0}}},
  };
  const double joint[30] = {1.0, 0.05, 1.0};
  for (const BcCase& c : cases) {
    const int nb = static_cast<int>(c.braces.size());
    std::vector<double> rows(static_cast<size_t>(nb) * kBcNv, 0.0);
    for (int k = 0; k < nb; ++k) {
      double* r = &rows[static_cast<size_t>(k) * kBcNv];
      r[0] = 0.5;
      r[1] = 0.02;
      r[2] = c.braces[k].theta;
      r[3] = c.braces[k].x;
      r[4] = c.braces[k].side_y;
      r[5] = c.braces[k].side_z;
      r[6] = c.braces[k].force;
      r[18] = -9999.9;
    }
    rows[18] = c.given_gap;
    std::vector<std::int32_t> codes(2 * jnt_max_entries(nb), -7);
    std::vector<double> values(2 * jnt_max_entries(nb), -7.0);
    int sign = 0, n = -1, ierr = 0;
    JNTTYP(joint, nb, 1, rows.data(), sign, n, codes.data(), values.data(), kBcNv, 0, ierr);
    EXPECT_EQ(sign, c.sign) << c.name;
    ASSERT_EQ(n, static_cast<int>(c.entries.size())) << c.name;
    for (int e = 0; e < n; ++e) {
      EXPECT_EQ(codes[2 * e], c.entries[e].type) << c.name << " entry " << e + 1;
      EXPECT_EQ(codes[2 * e + 1], c.entries[e].partner) << c.name << " entry " << e + 1;
      EXPECT_NEAR(values[2 * e], c.entries[e].fraction, 1e-12) << c.name << " entry " << e + 1;
      EXPECT_NEAR(values[2 * e + 1], c.entries[e].gap, 1e-12) << c.name << " entry " << e + 1;
    }
    EXPECT_EQ(ierr, 0) << c.name;
  }
}

}  // namespace
}  // namespace zanto
