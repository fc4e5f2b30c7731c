// The element, node and integration-point result tables of a step on a
// small model: a four-node shell (nodes 1 2 3 4), a three-node shell
// (2 5 3) and a beam (4 6).
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "data/result_tables.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using D = std::vector<double>;

constexpr int kNel = 3, kNnp = 6, kRows = 9, kMxElRe = 15, kResultTablesLpu = 6;
// Shell 2 columns, blades 37, dampers 6, control forces 6, ice 7, dent 1.
const I kMperes = {1, 3, 40, 46, 52, 59, 60};
constexpr int kColumns = 59;
const double kMarker = std::numeric_limits<float>::max();

class ResultTables : public TerminalTest {
 protected:
  I meltyp_{24, 25, 15}, mpmnpc_{1, 5, 8, 10}, mnpc_{1, 2, 3, 4, 2, 5, 3, 4, 6};
  I melres_{1, 2};
  D telres_ = D(kRows * kColumns, -5.0);
  D relpa_ = D(kNel * kMxElRe, 0.0);
  double& tel(int row, int c) { return telres_[static_cast<std::size_t>((c - 1) * kRows + row - 1)]; }
  double& rel(int e, int k) { return relpa_[static_cast<std::size_t>((e - 1) * kMxElRe + k - 1)]; }
  int elres(int iel, const D& buf, int neresshl = 2) {
    int ierr = 0;
    Sto_ElRes(iel, buf.data(), meltyp_.data(), mpmnpc_.data(), relpa_.data(), kMxElRe,
              telres_.data(), melres_.data(), kRows, neresshl, kResultTablesLpu, ierr);
    return ierr;
  }
};

TEST_F(ResultTables, ShellRecordFillsItsColumnsAndThePlasticUtilisation) {
  // Block length 2: one value a block goes to every node; code 0 skipped.
  ASSERT_EQ(elres(1, {3, 2, 1, 1.25, 2, 0.5, 0, 9.0}), 0);
  for (int r = 1; r <= 4; ++r) {
    EXPECT_EQ(tel(r, 1), 1.25);
    EXPECT_EQ(tel(r, 2), 0.5);
  }
  EXPECT_EQ(tel(5, 1), -5.0);
  EXPECT_EQ(rel(1, 1), 1.0);
  for (int k = 8; k <= 15; ++k) EXPECT_EQ(rel(1, k), 0.25) << k;
  // One value a node for the three-node shell (rows 5 to 7).
  ASSERT_EQ(elres(2, {2, 4, -3, 7, 7, 7, 1, 1.5, 2.0, 3.0}), 0);
  EXPECT_EQ(tel(5, 1), 1.5);
  EXPECT_EQ(tel(7, 1), 3.0);
  const double p[] = {0.5, 1.0, 2.0, 0.5, 1.0, 2.0};
  for (int k = 8; k <= 13; ++k) EXPECT_EQ(rel(2, k), p[k - 8]) << k;
  EXPECT_EQ(rel(2, 14), 0.0);
  // Without a code-1 block the element keeps its RELPA words from 8 on.
  ASSERT_EQ(elres(2, {1, 2, 2, 4.0}), 0);
  EXPECT_EQ(rel(2, 8), 0.5);
  EXPECT_EQ(tel(6, 2), 4.0);
  // A code beyond the shell columns the model keeps is skipped; the blocks
  // after it are stored.
  EXPECT_EQ(elres(1, {2, 2, 3, 1.0, 2, 8.0}), 0);
  EXPECT_EQ(printed(), "");
  EXPECT_EQ(tel(1, 2), 8.0);
  // Nothing to store without values.
  EXPECT_EQ(elres(1, {1, 1, 1}), 0);
}

TEST_F(ResultTables, NodeAveragesIgnoreNegligibleValuesAndBeams) {
  // Column 1: shell 1 rows 1-4, shell 2 rows 5-7, beam rows 8-9.
  const double values[] = {1.0, 2.0, 1e-21, 4.0, 6.0, 5.0, 3.0, 7.0, 7.0};
  for (int r = 1; r <= kRows; ++r) tel(r, 1) = values[r - 1], tel(r, 2) = 0.0;
  // MELNP: up to three elements a node.
  const I melnp = {1, 0, 0, 1, 2, 0, 1, 2, 0, 1, 3, 0, 2, 0, 0, 3, 0, 0};
  const I mnelnp = {1, 2, 2, 2, 1, 1};
  D tnpres(kNnp * 2, -1.0);
  int ierr = 0;
  Sto_NpRes(kNnp, mnpc_.data(), mpmnpc_.data(), telres_.data(), melnp.data(), mnelnp.data(), 3,
            kRows, tnpres.data(), 2, kResultTablesLpu, ierr);
  EXPECT_EQ(ierr, 0);
  // Node 2: (2 + 6) / 2; node 3: only 3 (1e-21 ignored); node 4: the beam
  // does not count; node 6: beam only.
  EXPECT_EQ(D(tnpres.begin(), tnpres.begin() + kNnp), (D{1.0, 4.0, 3.0, 4.0, 5.0, 0.0}));
  EXPECT_EQ(D(tnpres.begin() + kNnp, tnpres.end()), D(kNnp, 0.0));
  // An element listed at a node it does not hold.
  const I wrong = {1};
  EXPECT_EQ(AVRGN2(5, mnpc_.data(), mpmnpc_.data(), telres_.data(), wrong.data(), 1, kResultTablesLpu, ierr),
            0.0);
  EXPECT_EQ(ierr, -1);
  AVRGN2(0, mnpc_.data(), mpmnpc_.data(), telres_.data(), wrong.data(), 1, kResultTablesLpu, ierr);
  EXPECT_EQ(ierr, -2);
  EXPECT_EQ(printed(),
            " *** ERROR   IN ROUTINE AVRGN2 ***\n *** ERROR   IN ROUTINE AVRGN2 ***\n");
}

TEST_F(ResultTables, SpecialGroupsAndTheUndefinedMarker) {
  // Blade record of the beam: word w holds 1000 + w.
  const I mel2blad = {0, 0, 1}, mptblade = {1};
  D tblade(100);
  for (int w = 1; w <= 100; ++w) tblade[static_cast<std::size_t>(w - 1)] = 1000 + w;
  // Damper record only on element 2; control force on element 1.
  constexpr int kSpr = 25;
  D sprdmp(kNel * kSpr, 0.0), sprfrc(kNel * kSpr, 0.0);
  sprdmp[kSpr] = 1.0;
  sprfrc[0] = 0.6;  // rounds to 1: present
  for (int k = 20; k <= 25; ++k) {
    sprdmp[static_cast<std::size_t>(kSpr + k - 1)] = 20.0 + k;
    sprfrc[static_cast<std::size_t>(k - 1)] = 30.0 + k;
  }
  constexpr int kIce = 16;
  D ice(kNel * kIce);
  for (std::size_t k = 0; k < ice.size(); ++k) ice[k] = static_cast<double>(k + 1);
  constexpr int kDent = 21;
  D tdent(kNel * kDent, 0.0);
  tdent[2 * kDent + 19] = 0.125, tdent[2 * kDent + 20] = 0.25;
  int ierr = 0;
  const int* mp = kMperes.data();
  Sto_BeamRes1(kNel, meltyp_.data(), mpmnpc_.data(), mel2blad.data(), mptblade.data(),
               tblade.data(), telres_.data(), mp, kRows, kResultTablesLpu, ierr);
  Sto_ResColA(kNel, meltyp_.data(), mpmnpc_.data(), sprdmp.data(), kSpr, telres_.data(), mp, kRows,
              kResultTablesLpu, ierr);
  Sto_ResColB(kNel, meltyp_.data(), mpmnpc_.data(), sprfrc.data(), kSpr, telres_.data(), mp, kRows,
              kResultTablesLpu, ierr);
  Sto_ResFill(kNel, meltyp_.data(), mpmnpc_.data(), ice.data(), kIce, telres_.data(), mp, kRows,
              kResultTablesLpu, ierr);
  Sto_BeamRes2(kNel, meltyp_.data(), mpmnpc_.data(), tdent.data(), kDent, telres_.data(), mp,
               kRows, kResultTablesLpu, ierr);
  EXPECT_EQ(ierr, 0);
  struct Case {
    int row, col;
    double value;
  };
  const Case cases[] = {
      {1, 3, kMarker},  {9, 3, 1004.0},  {8, 20, 1021.0}, {8, 21, 1040.0}, {9, 39, 1096.0},
      {1, 40, kMarker}, {5, 40, 40.0},   {7, 45, 45.0},   {8, 45, kMarker}, {1, 46, 50.0},
      {4, 51, 55.0},    {5, 46, kMarker}, {1, 52, 5.0},   {1, 55, 16.0},   {9, 52, 37.0},
      {9, 58, 47.0},    {1, 59, kMarker}, {7, 59, kMarker}, {8, 59, 0.125}, {9, 59, 0.25},
      {1, 1, -5.0},     {1, 2, -5.0},
  };
  for (const Case& c : cases) EXPECT_EQ(tel(c.row, c.col), c.value) << c.row << "," << c.col;
}

TEST_F(ResultTables, IntegrationPointsAndShellStrains) {
  rel(1, 8) = 0.5, rel(2, 8) = 0.75, rel(3, 9) = 9.0;
  const I mptipres = {1, 3, 4, 6};
  D tipres(5 * 2, -1.0);
  int ierr = 0;
  Sto_IpRes(kNel, meltyp_.data(), mpmnpc_.data(), relpa_.data(), kMxElRe, tipres.data(),
            mptipres.data(), 5, 2, kResultTablesLpu, ierr);
  EXPECT_EQ(tipres, (D{0.5, 0.5, 0.75, 0.0, 0.0, 0.0, 0.0, 0.0, 9.0, 9.0}));
  tel(1, 2) = 0.01, tel(5, 2) = 0.02, tel(8, 2) = 0.03;
  const I mpstra = {2, 1, 3};
  D elstra(3, -1.0);
  Sto_ShellRes(kNel, meltyp_.data(), mpmnpc_.data(), 2, kRows, mpstra.data(), telres_.data(),
               elstra.data(), kResultTablesLpu, ierr);
  EXPECT_EQ(elstra, (D{0.02, 0.01, -1.0}));
  EXPECT_EQ(ierr, 0);
}

TEST_F(ResultTables, SingleValuesByExternalElementNumber) {
  const I melex = {101, 102, 103};
  tel(5, 4) = 11.0, tel(6, 4) = 12.0;
  int ierr = 0, inode = 0;
  EXPECT_EQ(GTERES(102, inode, 4, melex.data(), mpmnpc_.data(), telres_.data(), kColumns, kNel,
                   kRows, kResultTablesLpu, ierr),
            11.0);
  EXPECT_EQ(inode, 1);
  inode = 2;
  EXPECT_EQ(GTERES(102, inode, 4, melex.data(), mpmnpc_.data(), telres_.data(), kColumns, kNel,
                   kRows, kResultTablesLpu, ierr),
            12.0);
  EXPECT_EQ(ierr, 0);
  struct Case {
    int iext, inode, icol;
    std::string text;
  };
  const Case cases[] = {
      {102, 1, 60,
       "*** ERROR IN GTERES ***\n  Illegal column in TELRES     :       60\n"
       "  Max number of columns        :       59\n"},
      {104, 1, 1, "*** ERROR IN GTERES ***\n  Illegal external elem number :      104\n"},
      {103, 3, 1,
       "*** ERROR IN GTERES ***\n  Local node no exceeds total  :        3\n"
       "  Total number of element nodes:        2\n"},
  };
  for (const Case& c : cases) {
    ierr = 0;
    int node = c.inode;
    GTERES(c.iext, node, c.icol, melex.data(), mpmnpc_.data(), telres_.data(), kColumns, kNel,
           kRows, kResultTablesLpu, ierr);
    EXPECT_EQ(ierr, -1) << c.text;
    EXPECT_EQ(printed(), c.text);
  }
}

}  // namespace
}  // namespace zanto
