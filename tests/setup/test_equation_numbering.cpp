#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "setup/equation_numbering.h"
#include "support/element_model.h"

namespace zanto {
namespace {

class EquationNumbering : public ElementModel {
 protected:
  // Two beams 1-2, 2-3 along x; room for `ceq` constraint equations.
  int ceq_ = 0;
  void adjust_sizes(ModelSizes& s) override { s.NCEQ = ceq_, s.NMMCEQ = 8 * ceq_; }
  void model(int ceq) {
    ceq_ = ceq;
    extra_sizes_ = {{"NPDOF", ceq}, {"NWSOL", 2000}};
    build({{15, 0, {1, 2}}, {15, 0, {2, 3}}}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    unitcm().LPU = kLpu;
    stpcom().ISOLVR = 1;
  }
  int prestf() {
    int ierr = 0;
    PRESTF(ints("MPMNPC"), ints("MTCEQ"), ints("NBOUN"), ints("MNPC"), ints("MEQN"),
           ints("MADOF"), ints("MMCEQ"), ints("MNT"), ints("MPAR"), ints("MPMCEQ"), ierr,
           ints("MSHPAR"), reals("TTCC"), reals("TCOORD"), ints("MCHELM"), iw(), rw(), ints("MSC"),
           ints("MNPEX"));
    return ierr;
  }
  void codes(int node, std::vector<int> c) {
    for (int j = 0; j < 6; ++j) ints("NBOUN")[6 * (node - 1) + j] = c[static_cast<std::size_t>(j)];
  }
};

TEST_F(EquationNumbering, BoundaryCodesGiveStatusesAndEquations) {
  model(4);
  codes(1, {1, 1, 1, 1, 1, 1});
  codes(2, {5, 3, 0, 0, 0, 0});
  codes(3, {2, 0, 0, 2, 0, 0});
  ASSERT_EQ(prestf(), 0) << printed();
  // Free: node 2 five (code 5 free, code 3 fixed), node 3 four.
  EXPECT_EQ(param("NEQ"), 9);
  EXPECT_EQ(param("NCEQ"), 2);
  EXPECT_GT(param("NWSOL"), 0);
  const std::int32_t* msc = ints("MSC");
  EXPECT_EQ(std::vector<int>(msc + 6, msc + 18),
            (std::vector<int>{1, 0, 1, 1, 1, 1, 0, 1, 1, 0, 1, 1}));
  // Prescribed dofs 13 and 16: one equation each without masters.
  const std::int32_t* mp = ints("MPMCEQ");
  EXPECT_EQ(std::vector<int>(mp, mp + 3), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ints("MMCEQ")[0], 13);
  EXPECT_EQ(ints("MMCEQ")[1], 16);
  EXPECT_EQ(ints("MPAR")[8], 2);
  EXPECT_EQ(std::vector<int>(ints("MPDOFS"), ints("MPDOFS") + 2), (std::vector<int>{13, 16}));
  const std::int32_t* madof = ints("MADOF");
  EXPECT_EQ(std::vector<int>(madof, madof + 4), (std::vector<int>{1, 7, 13, 19}));
}

TEST_F(EquationNumbering, IllegalBoundaryCode) {
  model(1);
  codes(2, {0, 0, 7, 0, 0, 0});
  EXPECT_EQ(prestf(), -1);
  EXPECT_EQ(printed(),
            "*** ERROR IN PRESTF ***\nIllegal status code for node       no  :         12\n");
}

TEST_F(EquationNumbering, RingOfTwelveSurfaceNodesAndNotThirteen) {
  for (int nsurf : {12, 13}) {
    // Centre node 1 at the origin, chord towards node 2 along x, surface
    // nodes on a circle of radius 2 in the y-z plane.
    std::vector<double> x = {0, 0, 0, 5, 0, 0};
    for (int k = 0; k < nsurf; ++k) {
      const double a = 2 * 3.14159265358979 * k / nsurf;
      x.insert(x.end(), {0, 2 * std::cos(a), 2 * std::sin(a)});
    }
    std::vector<std::int32_t> mnpc = {1, 2, 1}, mp = {1, 3, 4 + nsurf};
    for (int k = 0; k < nsurf; ++k) mnpc.push_back(3 + k);
    const int nnp = 2 + nsurf;
    const std::vector<std::int32_t> mshpar = {2, 0, nsurf}, mchelm = {0, 1, 0};
    std::vector<std::int32_t> mmceq(7 * 3 * nsurf, 0), mpmceq(3 * nsurf + 1, 0), mnt(nnp, 0);
    std::vector<double> ttcc(7 * 3 * nsurf, 0.0);
    int ierr = 0;
    INLDEP(mshpar.data(), mnpc.data(), mp.data(), mmceq.data(), mpmceq.data(), ttcc.data(),
           x.data(), mnt.data(), 1, nsurf, 3 * nsurf, nnp, mchelm.data(),
           static_cast<int>(mmceq.size()), 0, 6, ierr);
    if (nsurf == 13) {
      EXPECT_EQ(ierr, -1);
      continue;
    }
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(mpmceq[3 * nsurf], 1 + 7 * 3 * nsurf);
    // Surface node 3 (first, on the ring y axis): its axial dof follows the
    // centre's axial translation; its equations are slaves 13, 14, 18.
    EXPECT_EQ(mmceq[0], 13);
    EXPECT_EQ(mmceq[7], 14);
    EXPECT_EQ(mmceq[14], 18);
    EXPECT_NEAR(std::abs(ttcc[1]), 1.0, 1e-12);
    // Rigid body: a unit rotation of the centre about the chord moves the
    // tangential displacement by the radius.
    EXPECT_NEAR(std::abs(ttcc[7 + 4]), 2.0, 1e-9);
  }
}

}  // namespace
}  // namespace zanto
