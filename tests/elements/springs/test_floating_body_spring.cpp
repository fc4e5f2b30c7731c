// The two-node floating body (spring model 102): initiation from its
// material row, stiffness and mass on node 1 only, turned by the element
// axes, the element forces from the node displacements, and the refusals.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "elements/springs/floating_body_spring.h"
#include "platform/units.h"
#include "support/terminal_capture.h"
#include "support/file_contents.h"

namespace zanto {
namespace {

// One element (nodes 2, 1) on two nodes, material row 1.
struct BodyModel {
  std::vector<std::int32_t> mnpc{2, 1}, mpmnpc{1, 3}, melmat{1}, melecc{0, 0};
  std::vector<std::int32_t> node1{0};
  std::vector<double> tcoord{10, 20, 30, 1, 2, 3}, ecc = std::vector<double>(9, 0.0);
  std::vector<double> trot{1, 0, 0, 0, 1, 0, 0, 0, 1};
  std::vector<double> tmapa;
  std::vector<double> hist;
  int ierr = 0;

  // Diagonal material: A = diag(a), B = diag(b), then the special values.
  void diagonal(const double* a, const double* b, const std::vector<double>& special) {
    tmapa = {double(2 * 6 + 2 + special.size()), 1.0, 6.0};
    tmapa.insert(tmapa.end(), a, a + 6);
    tmapa.insert(tmapa.end(), b, b + 6);
    tmapa.insert(tmapa.end(), special.begin(), special.end());
  }
  void init(int hl) {
    hist.assign(hl, 0.0);
    Hyd_Body_Ini02(1, hist.data(), hl, mnpc.data(), mpmnpc.data(), tcoord.data(), tmapa.data(),
                   int(tmapa.size()), melmat.data(), melecc.data(), ecc.data(), trot.data(),
                   node1.data(), kUnitTerminalOut, ierr);
  }
  double h(int k) const { return hist[k - 1]; }
};

const double kBodyA[6] = {1e3, 2e3, 3e3, 4e3, 5e3, 6e3};
const double kBodyB[6] = {10, 20, 30, 40, 50, 60};

class FloatingBodySpring : public TerminalTest {};

TEST_F(FloatingBodySpring, DiagonalBodyOnItsFirstNode) {
  BodyModel b;
  b.diagonal(kBodyA, kBodyB, {7.5, 8.5});
  b.init(400);
  ASSERT_EQ(b.ierr, 0);
  EXPECT_EQ(b.node1[0], 2);
  // Pointer table, key data, the special values.
  const double pointers[12] = {400, 101, 201, 213, 225, 231, 237, 273, 309, 345, 381, 383};
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(b.h(k), pointers[k - 1]) << k;
  EXPECT_EQ(b.h(102), 1.0);
  EXPECT_EQ(b.h(103), 6.0);
  EXPECT_EQ(b.h(121), 2.0);
  EXPECT_EQ(b.h(104), 1.0);  // node 2 is the first node
  EXPECT_EQ(b.h(107), 10.0);
  EXPECT_EQ(b.h(381), 7.5);
  EXPECT_EQ(b.h(382), 8.5);
  EXPECT_NE(printed().find(" nSpecial ="), std::string::npos);
  // The stiffness: A on the rows and columns of node 1, nothing else; the
  // mass B plus the added mass X.
  b.hist[345 - 1 + 7 * 2] = 5.0;  // X(3, 3)
  std::vector<double> ek(144, -1.0), em(144, -1.0);
  Hyd_Body_Stf02(1, b.hist.data(), ek.data(), b.trot.data(), kUnitTerminalOut, b.ierr);
  Hyd_Body_Mas02(1, b.hist.data(), em.data(), b.trot.data(), kUnitTerminalOut, b.ierr);
  ASSERT_EQ(b.ierr, 0);
  for (int j = 0; j < 12; ++j) {
    for (int i = 0; i < 12; ++i) {
      const bool diag = i == j && i < 6;
      EXPECT_EQ(ek[12 * j + i], diag ? kBodyA[i] : 0.0) << i << " " << j;
      EXPECT_EQ(em[12 * j + i], diag ? kBodyB[i] + (i == 2 ? 5.0 : 0.0) : 0.0) << i << " " << j;
    }
  }
}

TEST_F(FloatingBodySpring, FullMatricesTurnedByTheElementAxes) {
  // m 36: A and B column by column. With the axes turned 90 degrees about
  // z (local x = global y, local y = -global x) the global stiffness is
  // T^T A T: for a diagonal A the x and y values swap, and a coupling
  // A(1, 2) = c between local x and y becomes -c between global y and x.
  BodyModel b;
  std::vector<double> A(36, 0.0), B(36, 0.0);
  for (int i = 0; i < 6; ++i) A[7 * i] = kBodyA[i], B[7 * i] = kBodyB[i];
  A[6] = A[1] = 100.0;  // A(1, 2) = A(2, 1)
  b.tmapa = {2.0 * 36 + 2, 3.0, 36.0};
  b.tmapa.insert(b.tmapa.end(), A.begin(), A.end());
  b.tmapa.insert(b.tmapa.end(), B.begin(), B.end());
  b.trot = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  b.init(381);
  ASSERT_EQ(b.ierr, 0);
  std::vector<double> ek(144), em(144);
  Hyd_Body_Stf02(1, b.hist.data(), ek.data(), b.trot.data(), kUnitTerminalOut, b.ierr);
  Hyd_Body_Mas02(1, b.hist.data(), em.data(), b.trot.data(), kUnitTerminalOut, b.ierr);
  ASSERT_EQ(b.ierr, 0);
  auto K = [&](int i, int j) { return ek[12 * (j - 1) + (i - 1)]; };
  EXPECT_NEAR(K(1, 1), kBodyA[1], 1e-9);
  EXPECT_NEAR(K(2, 2), kBodyA[0], 1e-9);
  EXPECT_NEAR(K(3, 3), kBodyA[2], 1e-9);
  EXPECT_NEAR(K(4, 4), kBodyA[4], 1e-9);
  EXPECT_NEAR(K(5, 5), kBodyA[3], 1e-9);
  EXPECT_NEAR(K(1, 2), -100.0, 1e-9);
  EXPECT_NEAR(K(2, 1), -100.0, 1e-9);
  EXPECT_NEAR(em[12 * 1 + 1], kBodyB[0], 1e-9);
}

TEST_F(FloatingBodySpring, ForcesFromTheFirstNodeDisplacements) {
  // fe = A u(node 1), zero on node 2; both vectors printed on unit 40.
  const auto file = std::filesystem::temp_directory_path() / "zanto_body_forces_test.txt";
  OpenSpec spec;
  spec.file = file.string();
  ASSERT_EQ(unit_open(40, spec), 0);
  BodyModel b;
  b.diagonal(kBodyA, kBodyB, {});
  b.init(381);
  ASSERT_EQ(b.ierr, 0);
  // Node 2 is the body's first node; node 1 the second.
  std::vector<double> u = {9, 9, 9, 9, 9, 9, 0.1, 0.2, 0.3, 0.01, 0.02, 0.03};
  std::vector<double> fe(12, -1.0);
  Hyd_Body_Upd02(1, b.hist.data(), fe.data(), b.mnpc.data(), b.mpmnpc.data(), u.data(),
                 b.trot.data(), kUnitTerminalOut, b.ierr);
  ASSERT_EQ(b.ierr, 0);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(fe[i], kBodyA[i] * u[6 + i], 1e-9) << i;
  for (int i = 6; i < 12; ++i) EXPECT_EQ(fe[i], 0.0) << i;
  unit_close(40);
  std::ifstream in(file);
  const std::string text = zanto::test::stream_contents(in);
  EXPECT_NE(text.find("****  Vessel  Forces    *"), std::string::npos);
  EXPECT_NE(text.find("****  Vessel  ULE       *"), std::string::npos);
  std::filesystem::remove(file);
}

TEST_F(FloatingBodySpring, InitiationRefusals) {
  // Two special values need 383 words: 382 is too few. A matrix size other
  // than 6 or 36, or a row whose count leaves no room for both matrices,
  // is refused.
  {
    BodyModel b;
    b.diagonal(kBodyA, kBodyB, {1.0, 2.0});
    b.init(381);
    EXPECT_EQ(b.ierr, -1);
    EXPECT_EQ(printed(),
              " NwElHi   =     381\n nUsrInp  =      16\n iType    =       1\n"
              " nSpecial =       2\n*** ERROR IN Hyd_Body_Ini02 ***\n   Insuffucuent Space.\n"
              "   Needed Space                  :        383\n"
              "   Available Space               :        381\n");
  }
  struct Case {
    const char* what;
    double m, nusrinp;
  };
  for (const Case& c : {Case{"m 7", 7.0, 14.0}, Case{"count too small", 6.0, 10.0}}) {
    BodyModel b;
    b.diagonal(kBodyA, kBodyB, {});
    b.tmapa[0] = c.nusrinp, b.tmapa[2] = c.m;
    b.init(400);
    EXPECT_EQ(b.ierr, -1) << c.what;
    EXPECT_NE(printed().find("*** ERROR IN Hyd_Body_Ini02 ***"), std::string::npos) << c.what;
  }
}

TEST_F(FloatingBodySpring, MissingAxesFailThroughTheMessageStore) {
  BodyModel b;
  b.diagonal(kBodyA, kBodyB, {});
  b.init(381);
  std::vector<double> ek(144);
  Hyd_Body_Stf02(1, b.hist.data(), ek.data(), nullptr, kUnitTerminalOut, b.ierr);
  EXPECT_EQ(b.ierr, -1);
  EXPECT_NE(printed().find("*** ERROR IN Hyd_Body_Stf02 ***"), std::string::npos);
}

}  // namespace
}  // namespace zanto
