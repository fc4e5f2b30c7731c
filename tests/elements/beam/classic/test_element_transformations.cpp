// Element matrix transformations: element axes to global axes with end
// eccentricities (TRA12U) and global axes to the special axes of the nodes
// (TGSM01), checked against dense congruences G^T K G formed here.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <string>

#include "elements/beam/classic/element_transformations.h"

namespace zanto {
namespace {

using Mat12 = std::array<double, 144>;
using Mat3 = std::array<double, 9>;

double& at_element_transformations(Mat12& m, int i, int j) { return m[(i - 1) + 12 * (j - 1)]; }
double at_element_transformations(const Mat12& m, int i, int j) {
  return m[(i - 1) + 12 * (j - 1)];
}
double at3(const Mat3& m, int i, int j) { return m[(i - 1) + 3 * (j - 1)]; }

// A symmetric matrix with distinct entries, as element stiffnesses are.
Mat12 sample_matrix() {
  Mat12 k{};
  for (int j = 1; j <= 12; ++j) {
    for (int i = 1; i <= j; ++i) {
      const double v = std::sin(0.7 * i + 1.3 * j) + (i == j ? 20.0 : 0.0);
      at_element_transformations(k, i, j) = v;
      at_element_transformations(k, j, i) = v;
    }
  }
  return k;
}

// Rotation about the axis (1, 2, 2)/3 by angle a: rows are the rotated axes.
Mat3 rotation(double a) {
  const double u[3] = {1.0 / 3.0, 2.0 / 3.0, 2.0 / 3.0};
  const double c = std::cos(a), s = std::sin(a);
  Mat3 r{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      double v = (1.0 - c) * u[i] * u[j] + (i == j ? c : 0.0);
      const int k = 3 - i - j;  // the third index when i != j
      if (i != j) {
        const double sign = ((i + 1) % 3 == j) ? -1.0 : 1.0;
        v += sign * s * u[k];
      }
      r[i + 3 * j] = v;
    }
  }
  return r;
}

Mat3 identity3() { return {1, 0, 0, 0, 1, 0, 0, 0, 1}; }

Mat12 identity12() {
  Mat12 g{};
  for (int i = 1; i <= 12; ++i) at_element_transformations(g, i, i) = 1.0;
  return g;
}

// Places the 3 x 3 block b at rows r0+1.., columns c0+1.. of g.
void put_block(Mat12& g, int r0, int c0, const Mat3& b, bool transposed = false) {
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j)
      at_element_transformations(g, r0 + i, c0 + j) = transposed ? at3(b, j, i) : at3(b, i, j);
  }
}

// G^T K G.
Mat12 congruence(const Mat12& k, const Mat12& g) {
  Mat12 kg{}, out{};
  for (int i = 1; i <= 12; ++i) {
    for (int j = 1; j <= 12; ++j) {
      double s = 0.0;
      for (int l = 1; l <= 12; ++l)
        s += at_element_transformations(k, i, l) * at_element_transformations(g, l, j);
      at_element_transformations(kg, i, j) = s;
    }
  }
  for (int i = 1; i <= 12; ++i) {
    for (int j = 1; j <= 12; ++j) {
      double s = 0.0;
      for (int l = 1; l <= 12; ++l)
        s += at_element_transformations(g, l, i) * at_element_transformations(kg, l, j);
      at_element_transformations(out, i, j) = s;
    }
  }
  return out;
}

void expect_near(const Mat12& got, const Mat12& want, const std::string& what) {
  for (int j = 1; j <= 12; ++j) {
    for (int i = 1; i <= 12; ++i) {
      EXPECT_NEAR(at_element_transformations(got, i, j), at_element_transformations(want, i, j),
                  1e-11 * (1.0 + std::fabs(at_element_transformations(want, i, j))))
          << what << " at (" << i << ", " << j << ")";
    }
  }
}

// ------------------------------------------------------------------- TRA12U

TEST(TRA12U, MatchesDenseRotationThenEccentricities) {
  const Mat3 e1 = {0.0, 0.4, -0.3, -0.4, 0.0, 0.25, 0.3, -0.25, 0.0};
  const Mat3 e2 = {0.1, -0.2, 0.5, 0.7, 0.2, -0.6, 0.05, 0.9, -0.15};
  struct Case {
    const char* name;
    Mat3 t;
    int ie1, ie2;
  };
  const Case cases[] = {
      {"identity, no eccentricity", identity3(), 0, 0},
      {"rotation, no eccentricity", rotation(0.83), 0, 0},
      {"rotation, end 1 eccentric", rotation(-1.9), 1, 0},
      {"rotation, end 2 eccentric", rotation(2.4), 0, 2},
      {"identity, both ends eccentric", identity3(), 3, 4},
      {"rotation, both ends eccentric", rotation(0.31), 1, 2},
  };
  const Mat12 kl = sample_matrix();
  for (const Case& c : cases) {
    Mat12 a{};
    for (int b = 0; b < 4; ++b) put_block(a, 3 * b, 3 * b, c.t);
    Mat12 want = congruence(kl, a);
    if (c.ie1 != 0) {
      Mat12 c1 = identity12();
      put_block(c1, 0, 3, e1);
      want = congruence(want, c1);
    }
    if (c.ie2 != 0) {
      Mat12 c2 = identity12();
      put_block(c2, 6, 9, e2);
      want = congruence(want, c2);
    }
    Mat12 kg;
    kg.fill(-99.0);
    const Mat12 kl_before = kl;
    TRA12U(c.ie1, c.ie2, c.t.data(), c.ie1 != 0 ? e1.data() : nullptr,
           c.ie2 != 0 ? e2.data() : nullptr, kl.data(), kg.data());
    expect_near(kg, want, c.name);
    EXPECT_EQ(kl, kl_before) << c.name;
  }
}

TEST(TRA12U, IdentityWithoutEccentricityReturnsTheMatrix) {
  const Mat12 kl = sample_matrix();
  Mat12 kg{};
  const Mat3 t = identity3();
  TRA12U(0, 0, t.data(), nullptr, nullptr, kl.data(), kg.data());
  EXPECT_EQ(kg, kl);
}

TEST(TRA12U, EccentricityAtEndOneLeavesEndTwoAsRotated) {
  const Mat3 t = rotation(1.1);
  const Mat3 e1 = {0.0, 2.0, -1.0, -2.0, 0.0, 3.0, 1.0, -3.0, 0.0};
  const Mat12 kl = sample_matrix();
  Mat12 rotated{}, eccentric{};
  TRA12U(0, 0, t.data(), nullptr, nullptr, kl.data(), rotated.data());
  TRA12U(5, 0, t.data(), e1.data(), nullptr, kl.data(), eccentric.data());
  for (int i = 7; i <= 12; ++i) {
    for (int j = 7; j <= 12; ++j)
      EXPECT_EQ(at_element_transformations(eccentric, i, j),
                at_element_transformations(rotated, i, j));
  }
  // ... while the end-1 rotation block does change.
  EXPECT_NE(at_element_transformations(eccentric, 4, 4), at_element_transformations(rotated, 4, 4));
}

// ------------------------------------------------------------------- TGSM01

// Results files must not change between versions of the program: every
// entry of a block is (T^T (KL_IJ T))(i, j) with the two sums taken in the
// order of their three terms, bit for bit. Entries of very different sizes
// (and an unsymmetric matrix, in place and not) make any other order of
// summation show in the last bits.
TEST(TRA12U, EachEntrySummedInTheOrderOfItsTerms) {
  Mat12 kl{};
  for (int j = 1; j <= 12; ++j) {
    for (int i = 1; i <= 12; ++i) {
      at_element_transformations(kl, i, j) =
          std::sin(1.7 * i + 0.3 * j * j) * std::exp2(((i * 7 + j * 13) % 41) - 20);
    }
  }
  const Mat3 t = rotation(0.61);
  Mat12 want{};
  for (int bj = 0; bj < 4; ++bj) {
    for (int bi = 0; bi < 4; ++bi) {
      double w[3][3];
      for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
          double s = at_element_transformations(kl, 3 * bi + i, 3 * bj + 1) * at3(t, 1, j);
          s += at_element_transformations(kl, 3 * bi + i, 3 * bj + 2) * at3(t, 2, j);
          s += at_element_transformations(kl, 3 * bi + i, 3 * bj + 3) * at3(t, 3, j);
          w[i - 1][j - 1] = s;
        }
      }
      for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
          double s = at3(t, 1, i) * w[0][j - 1];
          s += at3(t, 2, i) * w[1][j - 1];
          s += at3(t, 3, i) * w[2][j - 1];
          at_element_transformations(want, 3 * bi + i, 3 * bj + j) = s;
        }
      }
    }
  }
  Mat12 kg{};
  TRA12U(0, 0, t.data(), nullptr, nullptr, kl.data(), kg.data());
  Mat12 in_place = kl;
  TRA12U(0, 0, t.data(), nullptr, nullptr, in_place.data(), in_place.data());
  for (int k = 0; k < 144; ++k) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(kg[k]), std::bit_cast<std::uint64_t>(want[k])) << k;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(in_place[k]), std::bit_cast<std::uint64_t>(want[k])) << k;
  }
}

TEST(TGSM01, MatchesDenseNodeCongruence) {
  const Mat3 r1 = rotation(0.6);
  const Mat3 r2 = rotation(-2.2);
  struct Case {
    const char* name;
    int t1, t2;
  };
  const Case cases[] = {
      {"no node system", 0, 0},
      {"node 1 only", 3, 0},
      {"node 2 only", 0, 7},
      {"both nodes", 1, 2},
  };
  const Mat12 k0 = sample_matrix();
  for (const Case& c : cases) {
    Mat12 g = identity12();
    // The node's axes are the rows of R: the node's values are R times the
    // global ones, so K turns with G = R^T on the node's two blocks.
    if (c.t1 > 0) {
      put_block(g, 0, 0, r1, true);
      put_block(g, 3, 3, r1, true);
    }
    if (c.t2 > 0) {
      put_block(g, 6, 6, r2, true);
      put_block(g, 9, 9, r2, true);
    }
    const Mat12 want = congruence(k0, g);
    Mat12 k = k0;
    int ierr = 5;
    TGSM01(c.t1, c.t2, k.data(), c.t1 > 0 ? r1.data() : nullptr,
           c.t2 > 0 ? r2.data() : nullptr, ierr);
    EXPECT_EQ(ierr, 0) << c.name;
    expect_near(k, want, c.name);
  }
}

TEST(TGSM01, WithoutNodeSystemsLeavesTheMatrixAlone) {
  const Mat12 k0 = sample_matrix();
  Mat12 k = k0;
  int ierr = -3;
  TGSM01(0, 0, k.data(), nullptr, nullptr, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(k, k0);
}

TEST(TGSM01, IdentityNodeSystemLeavesTheMatrixAlone) {
  const Mat12 k0 = sample_matrix();
  const Mat3 r = identity3();
  Mat12 k = k0;
  int ierr = 0;
  TGSM01(4, 4, k.data(), r.data(), r.data(), ierr);
  EXPECT_EQ(ierr, 0);
  expect_near(k, k0, "identity node systems");
}

TEST(TGSM01, ThenTRA12UEqualsTheWholeCongruence) {
  // Callers apply the node systems after the element-to-global step: the
  // two together are one congruence with the product of the factors.
  const Mat3 t = rotation(0.45);
  const Mat3 r2 = rotation(1.7);
  const Mat12 kl = sample_matrix();
  Mat12 k{};
  TRA12U(0, 0, t.data(), nullptr, nullptr, kl.data(), k.data());
  int ierr = 0;
  TGSM01(0, 1, k.data(), nullptr, r2.data(), ierr);
  ASSERT_EQ(ierr, 0);
  // Local values of node 2 in its axes: a = T R2^T on node 2, T on node 1.
  Mat12 g{};
  Mat3 trt{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      double s = 0.0;
      for (int l = 0; l < 3; ++l) s += t[i + 3 * l] * r2[j + 3 * l];
      trt[i + 3 * j] = s;
    }
  }
  put_block(g, 0, 0, t);
  put_block(g, 3, 3, t);
  put_block(g, 6, 6, trt);
  put_block(g, 9, 9, trt);
  expect_near(k, congruence(kl, g), "element to node axes");
}

}  // namespace
}  // namespace zanto
