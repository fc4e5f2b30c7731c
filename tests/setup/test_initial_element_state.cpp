// The element state the first load step starts from: element axes and
// parameters of a portal frame, explicit imperfections, elements that are
// left alone, the failures that end the data generation and those that let
// it go on, and the rebuild of a restart.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "setup/data_generation.h"
#include "support/element_model.h"

namespace zanto {
namespace {

constexpr double kE = 2.1e11, kFy = 3.55e8, kIy = 2e-4, kIz = 1e-4;
constexpr int kRelpaWidth = 24, kDentWidth = 25, kMxBucInf = 7, kMxElNp = 4;

// A portal frame of columns of 12 and a beam of 15 (elements 1-3 over nodes
// 1-4), optionally with further elements over nodes 5 and 6; the data the
// data generation after input leaves (reference vectors, node-element
// tables) filled by hand.
class InitialElementState : public ElementModel {
 protected:
  void adjust_sizes(ModelSizes&) override { maxcom().MXELRE = kRelpaWidth; }

  void portal(const std::vector<ModelElement>& more = {}, int nimpg = 0) {
    std::vector<ModelElement> elements{{15, 0, {1, 2}}, {15, 0, {2, 3}}, {15, 0, {3, 4}}};
    elements.insert(elements.end(), more.begin(), more.end());
    build(elements, {{0, 0, 0}, {0, 0, 12}, {15, 0, 12}, {15, 0, 0}, {20, 0, 0}, {20, 0, 0}}, 1,
          {{"MXELRE", kRelpaWidth}, {"MXDNPR", kDentWidth}, {"MxBucInf", kMxBucInf}, {"NIMPG", nimpg},
           {"NMA", 2}, {"NGE", 1}});
    maxcom().MXELRE = kRelpaWidth;
    std::int32_t err = 0;
    ASSERT_GE(ARSIZE(iw(), "RELPA", 0, err), kRelpaWidth * static_cast<int>(elements.size()));
    put("IDNTYP", 2);
    for (int i = 1; i <= static_cast<int>(elements.size()); ++i) {
      double* y = reals("YLOC") + 3 * (i - 1);
      y[1] = 1.0;  // reference vector along global y
      for (int node : elements[static_cast<std::size_t>(i - 1)].nodes) {
        int& n = ints("MNELNP")[node - 1];
        ints("MELNP")[(node - 1) * kMxElNp + n] = i;
        ++n;
      }
    }
    ints("MATYP")[0] = 1;
    ints("MATYP")[1] = 5;
    reals("TMAPA")[0] = kE;
    reals("TMAPA")[2] = kFy;
    ints("MGETYP")[0] = 1;
    double* g = reals("TGEPA");
    g[0] = 0.01, g[2] = kIy, g[3] = kIz, g[4] = 1e-3, g[9] = 0.5, g[10] = 0.02;
  }

  void run(int expected = 0) {
    int ierr = -7;
    DTGENI(iw(), rw(), kLpu, ierr);
    EXPECT_EQ(ierr, expected);
  }

  double* relpa(int i) { return reals("RELPA") + kRelpaWidth * (i - 1); }
  double* tdent(int i) { return reals("TDENT") + kDentWidth * (i - 1); }
  std::vector<double> trot(int i, std::string_view name = "TROT") {
    const double* t = reals(name) + 9 * (i - 1);
    return {t, t + 9};
  }
};

TEST_F(InitialElementState, PortalBeamsGetTheirAxesAndParameters) {
  portal();
  run();
  EXPECT_EQ(printed(), "");
  const double lengths[3] = {12.0, 15.0, 12.0};
  for (int i = 1; i <= 3; ++i) {
    const double* r = relpa(i);
    const double len = lengths[i - 1];
    EXPECT_DOUBLE_EQ(r[0], len) << i;
    // The member walk stops at each corner.
    EXPECT_DOUBLE_EQ(r[13], len) << i;
    EXPECT_DOUBLE_EQ(r[1], 9.869604950382893 * kE * kIy / (len * len)) << i;
    EXPECT_DOUBLE_EQ(r[2], 9.869604950382893 * kE * kIz / (len * len)) << i;
    EXPECT_EQ(r[3], kE);
    EXPECT_EQ(r[4], 0.0);
    EXPECT_EQ(r[5], kFy);
    EXPECT_EQ(r[6], 0.0);
    for (int k = 7; k < 13; ++k) EXPECT_EQ(r[k], -1.0) << i << " " << k;
    const double* d = tdent(i);
    for (int k = 6; k < 9; ++k) EXPECT_EQ(d[k], -1.0);
    EXPECT_EQ(d[12], 2.0);
  }
  // Rows x, y, z of each element's axes, stored column by column.
  const std::vector<double> column{0, 0, -1, 0, 1, 0, 1, 0, 0};
  const std::vector<double> beam{1, 0, 0, 0, 1, 0, 0, 0, 1};
  const std::vector<double> down{0, 0, 1, 0, 1, 0, -1, 0, 0};
  EXPECT_EQ(trot(1), column);
  EXPECT_EQ(trot(2), beam);
  EXPECT_EQ(trot(3), down);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(trot(i, "TROT_INI"), trot(i)) << i;
  for (int k = 0; k < 3 * 6; ++k) EXPECT_EQ(reals("TCOORD_0")[k], reals("TCOORD")[k]);
  // No imperfection group: no initial deformations.
  for (int k = 0; k < 36; ++k) {
    EXPECT_EQ(reals("UL")[k], 0.0);
    EXPECT_EQ(reals("RINDEF")[k], 0.0);
  }
}

TEST_F(InitialElementState, EccentricEndsAndOtherElementsAreTreatedByTheirKind) {
  // Element 4: a beam of material type 5; element 5 a joint element; 6 a
  // spring to ground with the local axes of entry 1; 7 a friction spring
  // between distinct nodes.
  portal({{15, 0, {4, 5}}, {20, 0, {4, 5}}, {18, 0, {5}}, {494, 0, {4, 5}}});
  ints("MELMAT")[3] = 2;
  ints("MELLOC")[5] = 1;
  const double local[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
  for (int k = 0; k < 9; ++k) reals("RNTRAN")[k] = local[k];
  for (int i : {4, 5, 7})
    for (int k = 0; k < 9; ++k) reals("TROT")[9 * (i - 1) + k] = 5.0;
  // Beam 2 has an eccentricity of 0.5 along global z at its second end.
  ints("MELECC")[3] = 1;
  double* e = reals("ECC");
  e[7] = 0.0, e[2] = 0.0, e[3] = 0.5;
  run();
  EXPECT_DOUBLE_EQ(relpa(2)[0], std::sqrt(15.0 * 15.0 + 0.25));
  EXPECT_EQ(relpa(4)[0], 0.0);
  EXPECT_EQ(tdent(4)[12], 0.0);
  for (int i : {4, 5, 7}) EXPECT_EQ(trot(i), std::vector<double>(9, 5.0)) << i;
  EXPECT_EQ(trot(6), std::vector<double>(local, local + 9));
}

TEST_F(InitialElementState, ExplicitImperfectionsBowTheirBeams) {
  portal({}, 1);
  ints("MELIMP")[1] = 1;  // the beam
  ints("MIMPTY")[0] = 0;
  double* p = reals("TIMPER");
  p[0] = 90.0, p[1] = 0.002, p[2] = 0.1, p[3] = 0.2, p[4] = 0.3;
  run();
  const double pi = 3.1415927410125732, a = 0.002 * 15.0;
  const double x = a * pi / 15.0, alpha = pi * 90.0 / 180.0;
  const double* ul = reals("UL") + 12;
  EXPECT_DOUBLE_EQ(ul[4], x * std::cos(alpha));
  EXPECT_DOUBLE_EQ(ul[5], -x * std::sin(alpha));
  EXPECT_DOUBLE_EQ(ul[10], -x * std::cos(alpha));
  for (int k = 0; k < 12; ++k) EXPECT_EQ(reals("RINDEF")[12 + k], ul[k]);
  // Dent depths as fractions of D = 0.52 and the bow direction in radians.
  const double* d = tdent(2);
  EXPECT_DOUBLE_EQ(d[0], 0.1 * 0.52);
  EXPECT_DOUBLE_EQ(d[1], 0.2 * 0.52);
  EXPECT_DOUBLE_EQ(d[2], 0.3 * 0.52);
  for (int k = 9; k < 12; ++k) EXPECT_DOUBLE_EQ(d[k], alpha);
  // The columns have no dent given: depth 0.0001 t, direction 0.
  EXPECT_EQ(tdent(1)[9], 0.0);
}

TEST_F(InitialElementState, GeneratedImperfectionsFollowTheReferenceLoad) {
  // Load case 1: a horizontal force along global x at node 2.
  portal();
  put_real("SizIndef", 0.002);
  put("IndefLoa", 1);
  reals("CLOADI")[6 * 6 + 6] = 1000.0;
  run();
  const double d = 4.0 * 0.002;  // the end rotations of a bow of 0.002 L
  // The beam's local z is global z, across the force: the bow points along
  // local z. The columns' local z is -x or +x: their bows follow the force.
  const double* r = reals("RINDEF");
  EXPECT_DOUBLE_EQ(r[12 + 4], -d);
  EXPECT_DOUBLE_EQ(r[12 + 10], d);
  EXPECT_DOUBLE_EQ(r[4], d);
  EXPECT_DOUBLE_EQ(r[24 + 4], -d);
  for (int k = 0; k < 36; ++k) EXPECT_EQ(reals("UL")[k], r[k]) << k;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ints("MELIMP")[i], -1);
    EXPECT_EQ(reals("BUCKINFO")[kMxBucInf * i + 1], 0.002);
  }
  // The reference load is cleared, the load case kept.
  EXPECT_EQ(reals("CLOADI")[6], 0.0);
  EXPECT_EQ(reals("CLOADI")[6 * 6 + 6], 1000.0);
}

TEST_F(InitialElementState, AnIllegalShapeFailsTheStepButTheRunGoesOn) {
  portal({}, 1);
  ints("MELIMP")[0] = 1;
  ints("MIMPTY")[0] = 7;
  reals("TIMPER")[1] = 0.002;
  run(1);
  EXPECT_NE(printed().find("ILLEGAL \"IMPSHAPE\"!"), std::string::npos);
  // The later steps ran: the start-of-analysis copies exist.
  EXPECT_EQ(trot(3, "TROT_INI"), trot(3));
  EXPECT_EQ(trot(3)[2], 1.0);
}

TEST_F(InitialElementState, AFailingSetUpEndsTheDataGeneration) {
  // A floating body whose material is not a body material.
  portal({{111, 0, {5}}});
  run(1);
  const std::string out = printed();
  EXPECT_NE(out.find("*** ERROR IN Hyd_Body_Ini ***\n*** ERROR  in *DTGENI*                ***\n"),
            std::string::npos)
      << out;
  // The element loop did not run.
  EXPECT_EQ(relpa(1)[0], 0.0);
}

TEST_F(InitialElementState, ARestartRebuildsAxesFailuresAndBows) {
  // Group 1 has an illegal shape (element 1), group 2 a half sine (element
  // 3, the last one with a group): the earlier failure still fails.
  portal({}, 2);
  ints("MELIMP")[0] = 1;
  ints("MELIMP")[2] = 2;
  ints("MIMPTY")[0] = 7;
  reals("TIMPER")[5 + 1] = 0.002;
  ints("MMFAIL")[0] = -3;
  ints("MMFAIL")[1] = 2;
  int ierr = -7;
  DTGENR(iw(), rw(), ierr);
  EXPECT_EQ(ierr, 1);
  EXPECT_DOUBLE_EQ(relpa(2)[0], 15.0);
  EXPECT_EQ(trot(2), (std::vector<double>{1, 0, 0, 0, 1, 0, 0, 0, 1}));
  EXPECT_NE(reals("RINDEF")[24 + 4], 0.0);
  // Failed ends: both ends of element 1, the second end of element 2.
  const std::vector<std::int32_t> mnfnp(ints("MNFNP"), ints("MNFNP") + 4);
  EXPECT_EQ(mnfnp, (std::vector<std::int32_t>{1, 1, 1, 0}));

  ints("MIMPTY")[0] = 0;
  DTGENR(iw(), rw(), ierr);
  EXPECT_EQ(ierr, 0);
}

TEST(EccentricityNodes, EachOffsetTurnsWithTheNodeItHangsFrom) {
  // Three two-node elements over nodes 1-2, 2-3 and 3-4: entry 1 at node
  // 2 of the first two elements (one node), entry 2 at node 3 and at node
  // 4 (two nodes: it cannot turn with both), entry 3 named by no end,
  // entry 4 at node 1.
  const std::vector<std::int32_t> mpmnpc{1, 3, 5, 7};
  const std::vector<std::int32_t> mnpc{1, 2, 2, 3, 3, 4};
  const std::vector<std::int32_t> melecc{4, 1, 1, 2, 0, 2};
  std::vector<std::int32_t> iexnp(4, 99);
  eccentricity_nodes(3, mpmnpc.data(), mnpc.data(), melecc.data(), 4, iexnp.data());
  EXPECT_EQ(iexnp, (std::vector<std::int32_t>{2, 0, 0, 1}));
}

}  // namespace
}  // namespace zanto
