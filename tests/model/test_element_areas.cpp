// Areas of three- and four-node element faces.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "model/element_areas.h"

namespace zanto {
namespace {

using P = std::array<double, 3>;

TEST(ElementAreas, QuadrilateralsAsTwoTriangles) {
  struct Case {
    const char* what;
    P p1, p2, p3, p4;
    double area;
  };
  const Case cases[] = {
      {"unit square", {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, 1.0},
      {"1 x 2 rectangle in the y-z plane", {0, 0, 0}, {0, 1, 0}, {0, 1, 2}, {0, 0, 2}, 2.0},
      {"trapezium", {0, -1, 0}, {1, 0, 0}, {1, 2, 0}, {0, 2, 0}, 2.5},
      {"tilted square of side 5", {1, 1, 1}, {4, 5, 1}, {4, 5, 6}, {1, 1, 6}, 25.0},
      // Split along p1-p3: the triangles p1 p2 p3 and p3 p4 p1.
      {"dart, reflex corner at p4", {0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {3, 1, 0}, 8.0 + 4.0},
      {"all four corners on one point", {2, 2, 2}, {2, 2, 2}, {2, 2, 2}, {2, 2, 2}, 0.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(QUADAR(c.p1.data(), c.p2.data(), c.p3.data(), c.p4.data()), c.area, 1e-12)
        << c.what;
  }
}

TEST(ElementAreas, Triangles) {
  struct Case {
    const char* what;
    P p1, p2, p3;
    double area;
  };
  const Case cases[] = {
      {"right triangle 3-4-5", {0, 0, 0}, {3, 0, 0}, {0, 4, 0}, 6.0},
      {"same, corners in the other order", {0, 4, 0}, {3, 0, 0}, {0, 0, 0}, 6.0},
      {"equilateral of side 2", {0, 0, 0}, {2, 0, 0}, {1, std::sqrt(3.0), 0}, std::sqrt(3.0)},
      {"in space", {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, std::sqrt(3.0) / 2.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(TRIAAR(c.p1.data(), c.p2.data(), c.p3.data()), c.area, 1e-12) << c.what;
  }
}

TEST(ElementAreas, DegenerateTrianglesHaveNoAreaAndNoNonNumber) {
  const P cases[][3] = {
      {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}},
      {{0.1, 0.2, 0.3}, {0.7, 1.1, 1.9}, {1.3, 2.0, 3.5}},
      {{5, 5, 5}, {5, 5, 5}, {6, 5, 5}},
  };
  for (const auto& c : cases) {
    const double a = TRIAAR(c[0].data(), c[1].data(), c[2].data());
    EXPECT_FALSE(std::isnan(a));
    EXPECT_NEAR(a, 0.0, 1e-7);
  }
}

}  // namespace
}  // namespace zanto
