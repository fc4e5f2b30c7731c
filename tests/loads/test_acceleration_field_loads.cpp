// Acceleration-field loads: user masses and lumped element masses times the
// acceleration of a rotational or centrifugal field, per load case.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "loads/acceleration_field_loads.h"
#include "support/booked_arrays.h"
#include "support/sizing_deck.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;
constexpr int kAccMat = 10, kAccGeo = 20;  // a geometry record is 20 values
constexpr double kAccPi = static_cast<double>(3.1415927f);

// Nodes 1 (0,0,0), 2 (1,0,0), 3 (3,0,0); a tube (type 15) from node 2 to
// node 3, 0.5 / 0.02, steel 7850; a spring (type 18) at node 1 that
// carries no mass.
struct AccModel {
  int nnp = 3, nel = 2;
  R tcoord = {0, 0, 0, 1, 0, 0, 3, 0, 0};
  I meltyp = {15, 18}, mnpc = {2, 3, 1}, mpmnpc = {1, 3, 4}, melecc = {0, 0, 0};
  I melmat = {1, 1}, matyp = {1}, melgeo = {1, 1}, mgetyp = {1};
  R tmapa = R(kAccMat, 0.0), tcrgeo = R(kAccGeo, 0.0), ecc = R(9, 0.0);
  R usermass = R(18, 0.0);
  AccModel() {
    tmapa[3] = 7850;
    tcrgeo[1] = 0.5, tcrgeo[2] = 0.02;
  }
  // Half the tube's mass (the mass routine takes pi in single precision).
  double half() const { return 2.0 * kAccPi / 4 * (0.25 - 0.46 * 0.46) * 7850 / 2; }
  int run(const R& field, R& cload, int keep = 1, int lpu = -1) {
    int ierr = 0;
    LOA_0116(nnp, nel, meltyp.data(), mnpc.data(), mpmnpc.data(), tcoord.data(), melecc.data(),
             ecc.data(), melmat.data(), tmapa.data(), matyp.data(), kAccMat, melgeo.data(),
             tcrgeo.data(), mgetyp.data(), kAccGeo, usermass.data(), field.data(), keep,
             cload.data(), lpu, ierr);
    return ierr;
  }
};

TEST(AccelerationFieldLoads, RotationalFieldCentredOnANodeGivesItMomentsOnly) {
  AccModel m;
  m.nel = 0;  // user masses only
  // Node 1: translational masses 2 and rotational masses 3; node 2: unit
  // translational mass.
  for (int k = 0; k < 3; ++k) m.usermass[k] = 2.0, m.usermass[3 + k] = 3.0, m.usermass[6 + k] = 1;
  R cload(18, 0.0);
  ASSERT_EQ(m.run({2, 1, 0, 0, 1, 0, 0, 0}, cload), 0);
  const R want = {0, 0, 0, 0, 0, 3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int k = 0; k < 18; ++k) EXPECT_DOUBLE_EQ(cload[k], want[k]) << k;
}

TEST(AccelerationFieldLoads, BeamMassLumpedToItsEndsUnderACentrifugalField) {
  AccModel m;
  R cload(18, 0.0);
  cload[0] = 5.0;  // a nodal load that stays (keep 1)
  ASSERT_EQ(m.run({3, 1, 0, 0, 1, 0, 0, 0}, cload), 0);
  EXPECT_EQ(cload[0], 5.0);
  EXPECT_NEAR(cload[6], m.half() * 1.0, 1e-9);
  EXPECT_NEAR(cload[12], m.half() * 3.0, 1e-9);
  for (int k : {7, 8, 9, 10, 11, 13, 14, 15, 16, 17}) EXPECT_EQ(cload[k], 0.0) << k;
  // keep 0 clears the block first.
  ASSERT_EQ(m.run({3, 1, 0, 0, 1, 0, 0, 0}, cload, 0), 0);
  EXPECT_EQ(cload[0], 0.0);
  EXPECT_NEAR(cload[6], m.half(), 1e-9);
}

TEST(AccelerationFieldLoads, OtherKindsAndLoadTypesAreRefused) {
  TerminalCapture terminal;
  AccModel m;
  for (const R& field : {R{4, 1, 0, 0, 1, 0, 0, 0}, R{2, 2, 0, 0, 1, 0, 0, 0}}) {
    R cload(18, 7.0);
    EXPECT_EQ(m.run(field, cload, 0, 6), -1);
    EXPECT_NE(terminal.take().find("*** ERROR IN LOA_0116 ***"), std::string::npos);
    for (double c : cload) EXPECT_EQ(c, 7.0);
  }
}

// The load cases of a work array: case 1 without a field keeps its loads,
// case 2 has nodal loads and a rotational field and ends up with the sum.
class AccelerationFieldCases : public SizingDeck {
 protected:
  AccModel m;
  void book_model() {
    set_param("nAccFld", 1);
    set_param("MxAccFld", 10);
    set_param("NLDCS", 2);
    set_param("NEL", 1);
    maxcom().MXMAPR = kAccMat;
    maxcom().MXGEPR = kAccGeo;
    book_filled(iwa(), rwa(), "MACCF_LC", I{0, 1}, 0);
    R field(10, 0.0);
    field[0] = 2, field[1] = 1, field[4] = 1;
    book_filled(iwa(), rwa(), "ACCFIELD", field, 0);
    book_filled(iwa(), rwa(), "USERMASS", m.usermass, 0);
    book_filled(iwa(), rwa(), "MELTYP", m.meltyp, 0);
    book_filled(iwa(), rwa(), "MNPC", m.mnpc, 0);
    book_filled(iwa(), rwa(), "MPMNPC", m.mpmnpc, 0);
    book_filled(iwa(), rwa(), "TCOORD", m.tcoord, 0);
    book_filled(iwa(), rwa(), "MELECC", m.melecc, 0);
    book_filled(iwa(), rwa(), "ECC", m.ecc, 0);
    book_filled(iwa(), rwa(), "MELMAT", m.melmat, 0);
    book_filled(iwa(), rwa(), "TMAPA", m.tmapa, 0);
    book_filled(iwa(), rwa(), "MATYP", m.matyp, 0);
    book_filled(iwa(), rwa(), "MELGEO", m.melgeo, 0);
    book_filled(iwa(), rwa(), "TCRGEO", m.tcrgeo, 0);
  }
};

TEST_F(AccelerationFieldCases, NodalLoadsAndAFieldAddUp) {
  book_model();
  book_filled(iwa(), rwa(), "MGETYP", m.mgetyp, 0);
  // Blocks of load cases 1 and 2, three nodes each.
  R cloadi(36, 0.0);
  cloadi[0] = 1.5;
  cloadi[18 + 7] = 2.0;
  int ierr = 0;
  LOA_0117(iwa(), rwa(), cloadi.data(), 3, kPrint, ierr);
  ASSERT_EQ(ierr, 0) << print_file();
  EXPECT_EQ(cloadi[0], 1.5);
  for (int k = 1; k < 18; ++k) EXPECT_EQ(cloadi[k], 0.0) << k;
  // alpha = (0, 0, 1) about the origin: node 2 at x = 1, node 3 at x = 3.
  EXPECT_NEAR(cloadi[18 + 7], 2.0 + m.half() * 1.0, 1e-9);
  EXPECT_NEAR(cloadi[18 + 13], m.half() * 3.0, 1e-9);
}

TEST_F(AccelerationFieldCases, MissingArrayOrFailingFieldIsReported) {
  book_model();  // no MGETYP
  R cloadi(36, 0.0);
  int ierr = 0;
  LOA_0117(iwa(), rwa(), cloadi.data(), 3, kPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print_file(), "\n  *** ERROR IN LOA_0117 ***\n");
}

TEST_F(AccelerationFieldCases, NoFieldsNothingToDo) {
  R cloadi(36, 4.0);
  int ierr = 0;
  LOA_0117(iwa(), rwa(), cloadi.data(), 3, kPrint, ierr);
  EXPECT_EQ(ierr, 0);
  for (double c : cloadi) EXPECT_EQ(c, 4.0);
}

}  // namespace
}  // namespace zanto
