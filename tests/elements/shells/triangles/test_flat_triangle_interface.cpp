// The flat triangle of model code 0 through the shell element interface, as
// the shell super-element module sends it: initiation, stiffness and update
// on a model booked as the model input leaves it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/element_instructions.h"
#include "elements/element_handlers.h"
#include "support/element_model.h"

namespace zanto {
namespace {

using Vec = std::vector<double>;

class FlatTriangleInterface : public ElementModel {
 protected:
  void adjust_sizes(ModelSizes&) override { maxcom().MXELHI = 4000; }
  // One triangle of model code 0 on nodes 1 to 3 (corner 2 on the x axis),
  // E = 2e5, nu = 0.3, thickness 0.01, with a history of nhist words.
  void build_triangle(int nhist) {
    build({{25, 0, {1, 2, 3}}}, {{0, 0, 0}, {2, 0, 0}, {0.5, 1.5, 0}});
    ints("MPELHI")[0] = 1;
    ints("MPELHI")[1] = 1 + nhist;
    reals("TMAPA")[0] = 2.0e5;
    reals("TMAPA")[1] = 0.3;
    reals("TCRGEO")[0] = 0.01;
  }
  int send(std::string_view text, Vec& ek, Vec& fe, int ierr = 0) {
    Vec fc(18, 5.0);
    TRISH(iw(), rw(), element_instruction(text), 1, ek.data(), fe.data(), fc.data(), kLpu, ierr);
    EXPECT_EQ(fc, Vec(18, 5.0)) << text;
    return ierr;
  }
};

TEST_F(FlatTriangleInterface, InitiateStiffnessAndUpdate) {
  build_triangle(166);
  Vec ek(324, 5.0), fe(18, 5.0);
  ASSERT_EQ(send(kInstrPointers, ek, fe), 0);
  ASSERT_EQ(send(kInstrInitiate, ek, fe), 0) << printed();
  const double* hist = reals("ELHIST");
  EXPECT_EQ(Vec(hist, hist + 8), (Vec{166, 11, 14, 17, 20, 23, 86, 167}));
  ASSERT_EQ(send(kInstrCalculateStiffness, ek, fe), 0) << printed();
  // Stiffness: symmetric, with the six rigid motions of the element free.
  for (int i = 0; i < 18; ++i)
    for (int j = 0; j < 18; ++j) EXPECT_NEAR(ek[i + 18 * j], ek[j + 18 * i], 1e-9 * ek[0]);
  // Update with u = 1e-3 x: Nx = t E/(1 - nu^2) 1e-3, Ny = nu Nx, no moment.
  const Vec xs = {0, 2, 0.5};
  for (int k = 0; k < 3; ++k) reals("U")[6 * k] = 1e-3 * xs[k];
  ASSERT_EQ(send(kInstrUpdate, ek, fe), 0) << printed();
  EXPECT_EQ(fe, Vec(18, 5.0)) << "the element vector is not touched";
  const double* tfle = reals("TFLE");
  const double nx = 0.01 * 2.0e5 / (1 - 0.09) * 1e-3;
  for (int p = 0; p < 3; ++p) {
    EXPECT_NEAR(tfle[6 * p], nx, 1e-9 * nx);
    EXPECT_NEAR(tfle[6 * p + 1], 0.3 * nx, 1e-9 * nx);
    for (int c = 2; c < 6; ++c) EXPECT_NEAR(tfle[6 * p + c], 0.0, 1e-9 * nx) << c;
  }
  const double* trot = reals("TROT");
  EXPECT_EQ(Vec(trot, trot + 9), (Vec{1, 0, 0, 0, 1, 0, 0, 0, 1}));
  EXPECT_EQ(printed(), "");
}

TEST_F(FlatTriangleInterface, ShortHistoryRefusedAtInitiation) {
  build_triangle(165);
  Vec ek(324, 5.0), fe(18, 5.0);
  ASSERT_EQ(send(kInstrPointers, ek, fe), 0);
  EXPECT_EQ(send(kInstrInitiate, ek, fe), -1);
  const std::string out = printed();
  EXPECT_EQ(out.rfind("*** ERROR IN TRISH01 ***\n", 0), 0u) << out;
  EXPECT_EQ(reals("ELHIST")[0], 0.0);
}

}  // namespace
}  // namespace zanto
