// Element record look-ups: the surface-impact record, the load type of an
// element in a load case and the residual factor of a damaged element.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "elements/element_vector_services.h"

namespace zanto {
namespace {

TEST(ElementVectorServices, SurfaceImpactRecord) {
  // Two elements, four words each: element 1 has a record, element 2 not.
  const std::array<std::int32_t, 8> ints = {1, 7, 0, 0, 0, 9, 0, 0};
  const std::array<double, 8> reals = {1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5};
  struct Case {
    int iel, width;
    int type;
    double r1, r3, r4;
  };
  const Case cases[] = {
      {1, 4, 7, 1.5, 3.5, 4.5},
      {2, 4, 0, 0.0, 0.0, 0.0},
      {1, 3, 0, 0.0, 0.0, 0.0},  // records too short to hold the values
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iel);
    int type = -1;
    double r1 = -1, r3 = -1, r4 = -1;
    ELGTFV(c.iel, type, r1, r3, r4, c.width, ints.data(), reals.data());
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(r1, c.r1);
    EXPECT_EQ(r3, c.r3);
    EXPECT_EQ(r4, c.r4);
  }
}

TEST(ElementVectorServices, LoadTypeOfTheLoadCase) {
  // Three elements, load cases with external numbers 10, 20, 30.
  const std::array<std::int32_t, 9> mlotyp = {0, 1, 0, 1, 1, 0, 2, 0, 1};
  const std::array<std::int32_t, 3> mexloa = {10, 20, 30};
  EXPECT_EQ(ELTABV(2, 10, mlotyp.data(), mexloa.data(), 3, 3), 1);
  EXPECT_EQ(ELTABV(3, 20, mlotyp.data(), mexloa.data(), 3, 3), 0);
  EXPECT_EQ(ELTABV(1, 30, mlotyp.data(), mexloa.data(), 3, 3), 2);
  EXPECT_EQ(ELTABV(2, 40, mlotyp.data(), mexloa.data(), 3, 3), 0);  // not in the model
}

TEST(ElementVectorServices, ResidualFactorOfDamage) {
  const std::array<double, 6> damage = {0.25, 0.0, 1.7, 5e-11, 0.99, 0.6};
  struct Case {
    int iel, item;
    double expected;
    int ierr;
  };
  const Case cases[] = {
      {1, 1, 0.75, 0},   {1, 2, 1.0, 0},  {2, 1, 1.0 - 0.99, 0},  // capped at 0.99
      {2, 2, 1.0, 0},  // below 1e-10
      {3, 1, 1.0 - 0.99, 0}, {3, 2, 0.4, 0}, {1, 0, 1.0, -1}, {1, 3, 1.0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.iel) + "/" + std::to_string(c.item));
    int ierr = 5;
    EXPECT_DOUBLE_EQ(RESFAC(c.iel, c.item, 2, damage.data(), 6, ierr), c.expected);
    EXPECT_EQ(ierr, c.ierr);
  }
}

}  // namespace
}  // namespace zanto
