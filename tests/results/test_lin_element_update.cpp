// The element update of one linear-mode solution: the solution column
// becomes the nodal displacements, and every solution turns the node axes
// from the state saved before the first one, not from the previous one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "data/named_array_register.h"
#include "results/linear_mode/lin_steps.h"
#include "support/element_model.h"

namespace zanto {
namespace {

using LinElementUpdate = ElementModel;

TEST_F(LinElementUpdate, EverySolutionTurnsTheSavedNodeAxes) {
  build({{15, 0, {1, 2}}}, {{0, 0, 0}, {1, 0, 0}});
  const int nnp = 2, ndof = 12;
  // Equations numbered by dof; the saved axes of both nodes the identity.
  for (int d = 1; d <= ndof; ++d) ints("MEQN")[d - 1] = d;
  for (int n = 0; n <= nnp; ++n) ints("MADOF")[n] = 6 * n + 1;
  std::int32_t pos = 0, err = 0;
  ARBOOK(iw(), "TNROTBCK", pos, 9 * nnp, "SKIP", "RE", 0, err);
  ASSERT_EQ(err, 0);
  for (int n = 0; n < nnp; ++n)
    for (int k = 0; k < 9; ++k) reals("TNROTBCK")[9 * n + k] = k % 4 == 0 ? 1.0 : 0.0;
  // A rotation of 0.1 about x at node 2 and a translation along y.
  std::vector<double> rhs(ndof, 0.0);
  rhs[7] = 0.002;
  rhs[9] = 0.1;
  auto run = [&] {
    int ierr = 0;
    LIN_1200(iw(), rw(), rhs.data(), kLpu, ierr);
    EXPECT_EQ(ierr, 0) << printed();
    return std::vector<double>(reals("TNROT"), reals("TNROT") + 9 * nnp);
  };
  const std::vector<double> first = run();
  EXPECT_EQ(reals("U")[7], 0.002);
  EXPECT_EQ(reals("DU")[9], 0.1);
  // Node 2's axes turned about x by 0.1: y' = (0, cos 0.1, sin 0.1).
  const double* r2 = first.data() + 9;
  EXPECT_NEAR(r2[0], 1.0, 1e-12);
  EXPECT_NEAR(std::abs(r2[4]), std::cos(0.1), 1e-9);
  EXPECT_NEAR(std::abs(r2[5]) + std::abs(r2[7]), 2 * std::sin(0.1), 1e-9);
  // The second solution turns from the saved axes again, not by 0.2.
  EXPECT_EQ(run(), first);
}

}  // namespace
}  // namespace zanto
