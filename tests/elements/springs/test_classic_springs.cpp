// The classic springs: the linear spring to ground (type 18) with and
// without a local system, the curve spring to ground (48) with an
// elasto-plastic and a hyperelastic degree of freedom over the iterations of
// a step, the two-node curve spring (49), a fractured spring, and the
// refusal of a material that is not a spring material.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "elements/springs/classic_springs.h"
#include "elements/springs/spring_setup.h"
#include "support/element_model.h"

namespace zanto {
namespace {

// Materials: 1 the spring material, 2 a hyperelastic curve, 3 an
// elasto-plastic bilinear curve (100 up to 1, then 25).
class ClassicSprings : public ElementModel {
 protected:
  void adjust_sizes(ModelSizes& s) override {
    s.NMA = 3;
    maxcom().MXELHI = 60;
  }
  void make(int type, const std::vector<int>& nodes) {
    build({{type, 0, nodes}}, {{0, 0, 0}, {1, 0, 0}});
    unitcm().LPU = kLpu;
    double* trot = reals("TROT");
    for (int k = 0; k < 9; ++k) trot[k] = k % 4 == 0 ? 1.0 : 0.0;
    ints("MPELHI")[0] = 1;
    ints("MPELHI")[1] = 28;
  }
  double& mat(int m, int w) { return reals("TMAPA")[(m - 1) * kMxMaPr + w - 1]; }
  void curve(int m, double kind, const std::vector<double>& pd) {
    ints("MATYP")[m - 1] = 2;
    mat(m, 1) = kind;
    mat(m, 8) = static_cast<double>(pd.size() / 2);
    for (std::size_t k = 0; k < pd.size(); ++k) mat(m, 9 + static_cast<int>(k)) = pd[k];
  }
  // Spring material 1: hyperelastic curve on dof 1, elasto-plastic on dof 3.
  void curves() {
    ints("MATYP")[0] = 3;
    mat(1, 1) = 2.0;
    mat(1, 3) = 3.0;
    curve(2, 1.0, {-40.0, -2.0, 80.0, 1.0, 120.0, 2.0});
    curve(3, 4.0, {-150.0, -3.0, -100.0, -1.0, 100.0, 1.0, 150.0, 3.0});
    int ierr = 0;
    SPRTY1(1, ints("MELTYP"), ints("MELMAT"), ints("MATYP"), reals("ELHIST"), reals("TMAPA"),
           ints("MPELHI"), kMxMaPr, ints("MEXMAT"), kLpu, ierr);
    ASSERT_EQ(ierr, 0);
  }
  double* ul() { return reals("UL"); }
  std::vector<double> stiffness(int type, int iter, int icalc, int& ndof, int& ierr) {
    std::vector<double> ek(144, -1.0);
    ierr = 0;
    if (type == 18) EL02ST(iw(), rw(), 1, iter, icalc, ndof, ek.data(), ierr);
    if (type == 48) EL04ST(iw(), rw(), 1, iter, icalc, ndof, ek.data(), ierr);
    if (type == 49) EL05ST(iw(), rw(), 1, iter, icalc, ndof, ek.data(), ierr);
    return ek;
  }
};

TEST_F(ClassicSprings, CurveSpringToGroundOverTheIterationsOfAStep) {
  make(48, {1});
  curves();
  reals("ELHIST")[8] = 2.0;  // dof 3 has yielded
  struct Step {
    const char* name;
    int iter, icalc;
    double d1, d3;
    double k1, k3;
  };
  const Step steps[] = {
      {"first solution", 0, 1, 0.5, 1.5, 80.0, 25.0},
      // The hyperelastic dof follows its curve; the elasto-plastic one keeps
      // the stiffness of the first solution.
      {"iteration", 1, 1, 1.5, 0.5, 40.0, 25.0},
      {"recall", 0, 0, -1.0, 0.0, 40.0, 25.0},
      {"next step: both evaluated again", 0, 1, -1.0, 0.5, 20.0, 100.0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    ul()[0] = s.d1;
    ul()[2] = s.d3;
    int ndof = 0, ierr = 0;
    const std::vector<double> ek = stiffness(48, s.iter, s.icalc, ndof, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(ndof, 6);
    for (int j = 0; j < 6; ++j)
      for (int i = 0; i < 6; ++i) {
        const double want = i != j ? 0.0 : i == 0 ? s.k1 : i == 2 ? s.k3 : 0.0;
        EXPECT_DOUBLE_EQ(ek[i + 6 * j], want) << i << " " << j;
      }
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(ClassicSprings, TwoNodeCurveSpringAndFracture) {
  make(49, {1, 2});
  curves();
  ul()[6] = 1.5;  // node 2 relative to node 1: dof 1 at 1.5, slope 40
  ul()[8] = 0.5;  // dof 3 at 0.5, ELAST: 100
  int ndof = 0, ierr = 0;
  std::vector<double> ek = stiffness(49, 0, 1, ndof, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(ndof, 12);
  const double k[6] = {40.0, 0.0, 100.0, 0.0, 0.0, 0.0};
  for (int j = 0; j < 12; ++j)
    for (int i = 0; i < 12; ++i) {
      const double want = i % 6 != j % 6 ? 0.0 : (i < 6) == (j < 6) ? k[i % 6] : -k[i % 6];
      EXPECT_DOUBLE_EQ(ek[i + 12 * j], want) << i << " " << j;
    }
  ints("MFRACT")[0] = 1;
  ek = stiffness(49, 0, 1, ndof, ierr);
  EXPECT_EQ(ierr, 0);
  for (double v : ek) EXPECT_EQ(v, 0.0);
}

// With IEQCOR -1 the spring's drift from its curve, scaled by EqCorFac,
// goes into its part of DQL; a spring that mixes curve kinds fails there.
TEST_F(ClassicSprings, EquationCorrectionPullsTheSpringBackOntoItsCurve) {
  make(49, {1, 2});
  curves();
  mat(1, 1) = 0.0;  // only the elasto-plastic curve on dof 3
  put_real("EqCorFac", 0.5);
  ul()[8] = 0.5;  // on the curve: 50
  double* tfle = element_vector("TFLE", 1);
  double* dql = element_vector("DQL", 1);
  tfle[2] = -40.0, tfle[8] = 40.0;
  for (int i = 0; i < 12; ++i) dql[i] = 7.0;
  int ndof = 0, ierr = 0;
  put("IEQCOR", 0);
  stiffness(49, 1, 1, ndof, ierr);
  ASSERT_EQ(ierr, 0);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(dql[i], 7.0) << i;
  put("IEQCOR", -1);
  stiffness(49, 1, 1, ndof, ierr);
  ASSERT_EQ(ierr, 0);
  for (int i = 0; i < 12; ++i) EXPECT_DOUBLE_EQ(dql[i], i == 2 ? 5.0 : i == 8 ? -5.0 : 0.0) << i;
  EXPECT_EQ(printed(), "");
  mat(1, 1) = 2.0;  // hyperelastic dof 1 beside the elasto-plastic dof 3
  stiffness(49, 1, 1, ndof, ierr);
  EXPECT_GT(ierr, 0);
  const std::string out = printed();
  EXPECT_NE(out.find("*** ERROR  IN SPRFOR_CORR  *** \n"
                     "*** EL05ST : ERROR RETURN FROM SPRFOR_CORR***\n"),
            std::string::npos)
      << out;
}

TEST_F(ClassicSprings, CurveSpringsRefuseOtherMaterials) {
  struct Case {
    int type;
    std::vector<int> nodes;
    const char* line;
  };
  const Case cases[] = {{48, {1}, "*** EL04ST : INCORRECT MATERIAL TYPE *** \n"},
                        {49, {1, 2}, "*** EL05ST : INCORRECT MATERIAL TYPE  *** \n"}};
  for (const Case& c : cases) {
    make(c.type, c.nodes);
    ints("MATYP")[0] = 2;
    int ndof = 0, ierr = 0;
    stiffness(c.type, 0, 1, ndof, ierr);
    EXPECT_EQ(ierr, 1);
    EXPECT_EQ(printed(), c.line);
  }
}

TEST_F(ClassicSprings, LinearSpringWithAndWithoutLocalSystem) {
  make(18, {2});
  for (int j = 0; j < 6; ++j)
    for (int i = 0; i < 6; ++i) mat(1, 1 + i + 6 * j) = i == j ? 10.0 * (i + 1) : 0.5;
  // An eccentricity at the node: ignored without a local system.
  ints("MELECC")[0] = 1;
  double* ecc = reals("ECC");
  for (int k = 0; k < 9; ++k) ecc[k] = 0.0;
  ecc[3] = 2.0;
  ecc[7] = -1.0;
  int ndof = 0, ierr = 0;
  std::vector<double> ek = stiffness(18, 0, 1, ndof, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(ndof, 6);
  for (int j = 0; j < 6; ++j)
    for (int i = 0; i < 6; ++i) EXPECT_EQ(ek[i + 6 * j], mat(1, 1 + i + 6 * j)) << i << " " << j;
  // The kept matrix is the local 6 x 6 one, as the force increments read it.
  for (int k = 0; k < 36; ++k) EXPECT_EQ(kept_stiffness(1)[k], mat(1, 1 + k)) << k;
  // A local system turned 90 degrees about z, no eccentricity: the springs
  // along local x and y act along global y and x.
  ints("MELECC")[0] = 0;
  ints("MELLOC")[0] = 1;
  double* t = reals("RNTRAN");
  for (int k = 0; k < 9; ++k) t[k] = 0.0;
  t[3] = 1.0;   // row 1 (local x) = global y
  t[1] = -1.0;  // row 2 (local y) = -global x
  t[8] = 1.0;
  ek = stiffness(18, 0, 1, ndof, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_DOUBLE_EQ(ek[0], 20.0);      // global x: the local y spring
  EXPECT_DOUBLE_EQ(ek[1 + 6], 10.0);  // global y: the local x spring
  EXPECT_DOUBLE_EQ(ek[2 + 12], 30.0);
  EXPECT_EQ(printed(), "");
}

}  // namespace
}  // namespace zanto
