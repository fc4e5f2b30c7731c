// Forced-displacement input: penalty springs to ground with their nodal
// loads, reuse over load cases, soil selections and the refusals.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "loads/input/forced_displacement_input.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;
constexpr int kFdiMat = 40;

// Nodes 11, 12, 13 (z 0, -5, -10; soil numbers 0, 1, 1; mud line -10); a
// beam of nodes 1 and 2 with material 1; load cases 5 and 6; room for two
// more elements and materials; added items numbered from 1000.
class ForcedDisplacementInput : public SizingDeck {
 protected:
  int nel = 1, nma = 1, nfdinod = -1;
  I mexloa = {5, 6}, mnpex = {11, 12, 13}, msoiln = {0, 1, 1};
  R tcoord = {0, 0, 0, 0, 0, -5, 0, 0, -10};
  I meltyp, mpmnpc, mnpc, melex, melmat, matyp, mexmat, nboun, mpdtyp, nodmat, mfdinod;
  R cloadi, tmapa;
  ForcedDisplacementModel m;

  int run(const std::string& deck) {
    start_up();
    read(deck);
    nel = 1, nma = 1, nfdinod = -1;
    meltyp = {15, 0, 0}, mpmnpc = {1, 3, 0, 0}, mnpc = {1, 2, 0, 0};
    melex = {1, 0, 0}, melmat = {1, 0, 0}, matyp = {1, 0, 0}, mexmat = {1, 0, 0};
    nboun.assign(18, 0);
    mpdtyp.assign(2, -1);
    nodmat.assign(3, 0);
    mfdinod.assign(3, 0);
    cloadi.assign(36, 0.0);
    tmapa.assign(3 * kFdiMat, -1.0);
    m = ForcedDisplacementModel{};
    m.nldcs = 2, m.nnploa = 3, m.nnp = 3, m.mexloa = mexloa.data(), m.cloadi = cloadi.data();
    m.nel = &nel, m.nelmax = 3, m.nnpcmax = 4;
    m.meltyp = meltyp.data(), m.mpmnpc = mpmnpc.data(), m.mnpc = mnpc.data();
    m.melex = melex.data(), m.melmat = melmat.data();
    m.nma = &nma, m.nmamax = 3, m.matyp = matyp.data(), m.tmapa = tmapa.data();
    m.mxmapr = kFdiMat, m.mexmat = mexmat.data();
    m.mnpex = mnpex.data(), m.nboun = nboun.data(), m.tcoord = tcoord.data();
    m.msoiln = msoiln.data(), m.z_mud = -10.0, m.mpdtyp = mpdtyp.data();
    m.iaddex = 1000, m.nodmat = nodmat.data(), m.mfdinod = mfdinod.data(), m.nfdinod = &nfdinod;
    int ierr = 0;
    Pro_Fdi00(rwa(), first(), last(), m, kPrint, ierr);
    return ierr;
  }
  double load(int lcase, int node, int dof) const {
    return cloadi[static_cast<std::size_t>(6 * ((lcase - 1) * 3 + node - 1) + dof - 1)];
  }
  // Diagonal term k of material mat.
  double stiffness(int mat, int k) const {
    return tmapa[static_cast<std::size_t>((mat - 1) * kFdiMat + 7 * (k - 1))];
  }
};

TEST_F(ForcedDisplacementInput, OneSpringPerNodeOverRecordsAndLoadCases) {
  ASSERT_EQ(run("NODEDISP 5 12 1 0.5\nNODEDISP 5 12 2 -0.2\nNODEDISP 6 12 3 0.01\n"), 0)
      << print_file();
  // One element and one material for node 2.
  EXPECT_EQ(nel, 2);
  EXPECT_EQ(nma, 2);
  EXPECT_EQ(meltyp[1], 18);
  EXPECT_EQ(melex[1], 1002);
  EXPECT_EQ(melmat[1], 2);
  EXPECT_EQ(mpmnpc[2], 4);
  EXPECT_EQ(mnpc[2], 2);
  EXPECT_EQ(matyp[1], 5);
  EXPECT_EQ(mexmat[1], 1002);
  EXPECT_EQ(stiffness(2, 1), 1e10);
  EXPECT_EQ(stiffness(2, 2), 1e10);
  EXPECT_EQ(stiffness(2, 3), 1e10);
  EXPECT_EQ(stiffness(2, 4), 0.0);
  EXPECT_EQ(I(nboun.begin() + 6, nboun.begin() + 12), (I{5, 5, 5, 0, 0, 0}));
  // Loads K * value per load case; 0.01 in dof 3 gives 1e8.
  EXPECT_EQ(load(1, 2, 1), 0.5e10);
  EXPECT_EQ(load(1, 2, 2), -0.2e10);
  EXPECT_EQ(load(1, 2, 3), 0.0);
  EXPECT_EQ(load(2, 2, 3), 1e8);
  EXPECT_EQ(load(2, 2, 1), 0.0);
  EXPECT_EQ(mpdtyp, (I{1, 1}));
  EXPECT_EQ(nfdinod, 1);
  EXPECT_EQ(mfdinod[0], 2);
}

TEST_F(ForcedDisplacementInput, SoilNodesAndKindsOfMotion) {
  // Soil number 1 selects nodes 2 and 3; a velocity in load case 6 adds a
  // dof to node 2's spring.
  ASSERT_EQ(run("SOILACC 5 2 1 13 1.5 2.5\nNODEVELO 6 12 6 4\n"), 0) << print_file();
  EXPECT_EQ(mpdtyp, (I{3, 2}));
  EXPECT_EQ(nel, 3);
  EXPECT_EQ(I(nodmat.begin(), nodmat.end()), (I{0, 2, 3}));
  EXPECT_EQ(load(1, 2, 1), 1.5e10);
  EXPECT_EQ(load(1, 3, 3), 2.5e10);
  EXPECT_EQ(load(2, 2, 6), 4e10);
  EXPECT_EQ(stiffness(2, 6), 1e10);
  EXPECT_EQ(stiffness(3, 6), 0.0);
  EXPECT_EQ(nfdinod, 2);
  // A selection without nodes is no error.
  ASSERT_EQ(run("SOILDISP 5 2 7 1 0.3\n"), 0) << print_file();
  EXPECT_EQ(nel, 1);
  EXPECT_EQ(nfdinod, 0);
}

TEST_F(ForcedDisplacementInput, RefusedRecords) {
  const std::string fdi00 = "\n  *** ERROR IN Pro_Fdi00 ***\n";
  const auto frame = [&](const char* key) {
    return fdi00 + "\n\n   Error during read of *" + std::string(key) + "*  input: \n";
  };
  const struct Case {
    std::string deck, out;
  } cases[] = {
      {"NODEDISP 5 12 33 0.1 0.2\n",
       "\n  *** ERROR IN Pro_Fdi01 ***\n\n\n   Illegal Dof Code           :          3\n" + fdi00},
      {"NODEDISP 5 12 7 0.1\n",
       "\n  *** ERROR IN Pro_Fdi01 ***\n\n\n   Illegal Dof Code           :          7\n" + fdi00},
      {"NODEDISP 5 12 123 0.1 0.2\n",
       "\n  *** ERROR IN Pro_Fdi01 ***\n\n\n   Inconsitency betwwen Dof code and data specified \n" +
           fdi00},
      {"SOILDISP 5 2 1 44 0.1 0.2\n",
       "\n  *** ERROR IN Pro_Fdi02 ***\n\n\n   Illegal Dof Code           :          4\n" + fdi00},
      {"NODEDISP 5 12 1\n", frame("NODEDISP") + "   Too few parameters given      :          3\n"},
      {"NODEDISP 5 0 1 1\n", frame("NODEDISP") + "   Illegal Node  ID number :          0\n"},
      {"NODEDISP 5 14 1 1\n", frame("NODEDISP") + "   Nonexisiting  Node ID number :         14\n"},
      {"SOILDISP 5 4 1 1 1 1\n", frame("SOILDISP") +
                                     "   Load Case Number                :          5\n"
                                     "   Illegal Type                    :          4\n"},
      {"NODEDISP 6 11 1 1\nNODEACC 6 12 1 1\n",
       frame("NODEACC ") +
           "   Prescribed displacement, velocity or acceleration\n"
           "   can NOT be specified with same Load Case Number  \n"
           "   Occured for Load Case Number              :          6\n"},
      // Springs for all three nodes: the third finds no room.
      {"NODEDISP 5 11 1 1\nNODEDISP 5 12 1 1\nNODEDISP 5 13 1 1\n",
       "\n  *** ERROR IN Pro_Fdi01 ***\n" + fdi00},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.deck), -1) << c.deck;
    EXPECT_EQ(print_file(), c.out + deck_last_line(c.deck)) << c.deck;
  }
  // Nothing was written for the node without room.
  EXPECT_EQ(nel, 3);
  EXPECT_EQ(nodmat[2], 0);
  EXPECT_EQ(load(1, 3, 1), 0.0);
}

}  // namespace
}  // namespace zanto
