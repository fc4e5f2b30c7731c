// Prescribed motions as spring materials, pile selections and sums, vessel
// spring matrices.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/pile_and_vessel_springs.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

TEST(PrescribedMotion, NewNodeGetsAStiffSpringMaterialAnOldOneKeepsItsTerms) {
  // Two materials exist; room for four of 40 parameters each.
  const int mxmapr = 40;
  I matyp = {1, 2, 0, 0}, mexmat = {10, 20, 0, 0}, nodmat = {0, 0};
  R tmapa(4 * mxmapr, 3.0);
  I nboun(12, 0);
  int nma = 2, imat = 0, inew = -1;
  const I flags = {1, 0, 1, 0, 0, 0};
  FDIDOF(imat, nma, 2, matyp.data(), nodmat.data(), tmapa.data(), mxmapr, mexmat.data(),
         nboun.data(), 1000, flags.data(), 1e10, inew);
  EXPECT_EQ(imat, 3);
  EXPECT_EQ(nma, 3);
  EXPECT_EQ(inew, 1);
  EXPECT_EQ(matyp[2], 5);
  EXPECT_EQ(mexmat[2], 1003);
  EXPECT_EQ(nodmat, (I{0, 3}));
  const double* m = tmapa.data() + 2 * mxmapr;
  for (int p = 1; p <= 36; ++p)
    EXPECT_EQ(m[p - 1], p == 1 || p == 15 ? 1e10 : 0.0) << p;
  EXPECT_EQ(nboun, (I{0, 0, 0, 0, 0, 0, 5, 0, 5, 0, 0, 0}));

  // The node's material again: only the flagged term changes.
  const I sixth = {0, 0, 0, 0, 0, 1};
  FDIDOF(imat, nma, 2, matyp.data(), nodmat.data(), tmapa.data(), mxmapr, mexmat.data(),
         nboun.data(), 1000, sixth.data(), 7.0, inew);
  EXPECT_EQ(imat, 3);
  EXPECT_EQ(nma, 3);
  EXPECT_EQ(inew, 0);
  EXPECT_EQ(m[0], 1e10);
  EXPECT_EQ(m[35], 7.0);
  EXPECT_EQ(nboun[11], 5);

  // No flag: the material of a new node is still made, NBOUN untouched.
  const I none(6, 0);
  const I before = nboun;
  FDIDOF(imat, nma, 1, matyp.data(), nodmat.data(), tmapa.data(), mxmapr, mexmat.data(),
         nboun.data(), 1000, none.data(), 1e10, inew);
  EXPECT_EQ(imat, 4);
  EXPECT_EQ(inew, 1);
  EXPECT_EQ(nboun, before);
}

// Five elements: 1 beam (15) of pile 1, 2 and 3 springs of pile 1 (signed
// +1, -1), 4 a spring of pile 2, 5 a beam of pile 1.
const I kPilRef = {1, 0, 1, 1, 1, -1, 2, 5, 1, 0};
const I kTypes = {15, 18, 18, 18, 15};

TEST(Piles, SelectionNeverListsABeam) {
  I l1(5), l2(5);
  int n1 = -1, n2 = -1;
  PILSEL(1, 5, kPilRef.data(), kTypes.data(), l1.data(), l2.data(), n1, n2);
  EXPECT_EQ(I(l1.begin(), l1.begin() + n1), I{2});
  EXPECT_EQ(I(l2.begin(), l2.begin() + n2), I{3});
  PILSEL(3, 5, kPilRef.data(), kTypes.data(), l1.data(), l2.data(), n1, n2);
  EXPECT_EQ(n1 + n2, 0);
}

TEST(Piles, NodesSkipFixedAndExcludedNodes) {
  // Beam 1: 1-2, spring 2: 2, spring 3: 3, spring 4: 4, beam 5: 3-5.
  const I mnpc = {1, 2, 2, 3, 4, 3, 5}, mp = {1, 3, 4, 5, 6, 8};
  I nboun(30, 0);
  nboun[6 * 4 + 2] = 1;  // node 5 fixed in z
  I nodes(5), beams(5);
  int nn = -1, nb = -1;
  PILNOD(mnpc.data(), mp.data(), 5, kPilRef.data(), nboun.data(), nodes.data(), 1, nn, 1, nb,
         beams.data(), kTypes.data());
  // Beam 1 gives node 2 (node 1 excluded); beam 5 gives node 3 only.
  EXPECT_EQ(I(nodes.begin(), nodes.begin() + nn), (I{2, 3}));
  EXPECT_EQ(I(beams.begin(), beams.begin() + nb), (I{1, 5}));
  // Beam 5 with both its nodes fixed or excluded is not listed.
  nboun[6 * 2 + 3] = 1;  // node 3 fixed in rx
  PILNOD(mnpc.data(), mp.data(), 5, kPilRef.data(), nboun.data(), nodes.data(), 1, nn, 1, nb,
         beams.data(), kTypes.data());
  EXPECT_EQ(I(nodes.begin(), nodes.begin() + nn), I{2});
  EXPECT_EQ(I(beams.begin(), beams.begin() + nb), I{1});
}

TEST(Piles, SumsTakeTheLastPairOfEachTable) {
  // A counted list of two pairs: (count 2 at value 2) ... last pair at
  // values 3 + 2*2 = 7 and 8.
  const R tab = {0, 2, 0, 0, 0, 0, 4.5, 6.0};
  double v1 = 0, v2 = 0;
  LSTPAR(tab.data(), v1, v2);
  EXPECT_EQ(v1, -4.5);
  EXPECT_EQ(v2, 6.0);

  // Pile records of 20 values. Record 1 points (value 1) at record 2; record
  // 2 has k = 1 (value 8), so its table starts at value 11: count 1, last
  // pair at values 11 + 4, 11 + 5 = 15, 16.
  const int nwp = 20;
  R prec(2 * nwp, 0.0);
  prec[0] = 2;
  prec[nwp + 7] = 1;
  prec[nwp + 11] = 1;
  prec[nwp + 14] = 2.5;
  prec[nwp + 15] = 3.5;
  LSTPR2(prec.data() + nwp, v1, v2);
  EXPECT_EQ(v1, -2.5);
  EXPECT_EQ(v2, 3.5);
  // Element records of 8 values: value 6 of elements 3 and 4.
  R erec(5 * 8, 0.0);
  erec[2 * 8 + 5] = 10.0;
  erec[3 * 8 + 5] = 0.25;
  const I list1 = {2, 2}, list2 = {3, 4}, imap = {0, 1, 0, 0, 0};
  double s1 = 9, s2 = 9;
  PILSUM(2, 2, list1.data(), list2.data(), erec.data(), 8, s1, prec.data(), nwp, imap.data(), s2);
  EXPECT_EQ(s1, -5.0);
  EXPECT_EQ(s2, 7.0 + 10.25);
}

class Vessel : public SizingDeck {};

TEST_F(Vessel, MissingRaoArraysFailAndLeaveTheMatrices) {
  start_up();
  set_param("nRAO", 8);
  R mass(36, 9), stiff(36, 9), damp(36, 9);
  int ierr = 0;
  RAOMAT(iwa(), rwa(), mass.data(), stiff.data(), damp.data(), 0, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(mass, R(36, 9));
}

}  // namespace
}  // namespace zanto
