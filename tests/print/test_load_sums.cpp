// Load sums of the input print: loads sent to ground, nodal and beam load
// resultants with their centres, and the order of the load cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/edit.h"
#include "print/load_sums.h"
#include "support/element_model.h"

namespace zanto {
namespace {

// Each test calls model() first, writes loads through node_load() or beam_load(), and then has
// run() print the sums and return the captured text. run() passes the arrays as they stand, so
// anything left unset goes in as model() left it.
class LoadSums : public ElementModel {
 protected:
  // Nodes 1 (fixed) and 2, 3 (free); beams 1-2 and 2-3; nldcs load cases.
  void model(int nldcs) {
    std::vector<ModelElement> els(2);
    els[0].nodes = {1, 2};
    els[1].nodes = {2, 3};
    build(els, {{0, 0, 0}, {0, 0, 8}, {6, 0, 8}}, nldcs);
    // The first six entries are the six degrees of freedom of node 1, so node 1 becomes the
    // support.
    for (int k = 0; k < 6; ++k) ints("NBOUN")[k] = 1;
    nldcs_ = nldcs;
  }
  // Cases and nodes count from 1, but a block for case 0 comes first: node_load(1, 2) starts at 6
  // * (3 + 2 - 1) = 24, past that block and node 1. The factor 3 is the node count of model() and
  // must change with it.
  double* node_load(int c, int node) { return reals("CLOADI") + 6 * (3 * c + node - 1); }
  // The first three of the six values belong to beam end 1 and the last three to end 2. The factor
  // 2 is the number of beams.
  double* beam_load(int c, int el) { return reals("DLOADI") + 6 * (2 * c + el - 1); }
  std::string run(int& ierr) {
    std::vector<std::int32_t> marks(3, 7);
    Pri_LoadSum(2, 3, ints("MELTYP"), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                ints("MELECC"), nullptr, reals("ECC"), 0, reals("CLOADI"), reals("DLOADI"),
                nullptr, nldcs_, 0, ints("MNPC"), 0, reals("TCOORD"), ints("NBOUN"),
                ints("MNPEX"), marks.data(), ints("MPMNPC"), ints("MEXLOA"), kLpu, ierr);
    return printed();
  }
  // Kept apart from the built model so that a test can pass another count than the arrays were
  // made for.
  int nldcs_ = 1;
};

TEST_F(LoadSums, LoadCasesFollowTheRankOfTheirNumbers) {
  model(4);
  const int ids[] = {5, -1, 2, -3};
  for (int c = 0; c < 4; ++c) ints("MEXLOA")[c] = ids[c];
  int ierr = 0;
  const std::string out = run(ierr);
  const auto a = out.find("\n        2    "), b = out.find("\n        5    "),
             d = out.find("\n       -1    "), e = out.find("\n       -3    ");
  // Checking e alone is enough: npos is the largest value, so once e is found, a < b < d < e shows
  // that the others were found too.
  ASSERT_NE(e, std::string::npos) << out;
  EXPECT_LT(a, b);
  EXPECT_LT(b, d);
  EXPECT_LT(d, e);
  EXPECT_EQ(out.find("S E N T"), std::string::npos);  // nothing on supports
}

TEST_F(LoadSums, SmallLoadsOnSupportsAreIgnoredAndLargerOnesGoToGround) {
  model(2);
  node_load(1, 1)[0] = 1.0e-7;
  node_load(2, 1)[2] = 10.0;
  int ierr = 0;
  const std::string out = run(ierr);
  EXPECT_EQ(ierr, 0);
  const std::string row = Edit().x(1).i(2, 8).x(4).e(0, 11, 3).e(0, 11, 3).e(10, 11, 3)
                              .e(0, 11, 3).e(0, 11, 3).e(0, 11, 3).str();
  EXPECT_NE(out.find(row + "\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("\n        1     0.000E+00  0.000E+00  0.000E+00  0.000E+00"),
            std::string::npos);
  EXPECT_NE(out.find("Following Nodes have load to Ground Applied:\n\n        11\n"),
            std::string::npos);
}

TEST_F(LoadSums, CentreOnlyForAMainlyVerticalLoad) {
  model(2);
  node_load(1, 2)[2] = 10.0;
  // A horizontal part of one tenth of the vertical load already suppresses the centre, so the row
  // of case 1 must end after its three forces.
  node_load(1, 2)[0] = 1.0;
  node_load(2, 3)[2] = -4.0;
  int ierr = 0;
  const std::string out = run(ierr);
  // Later parts can repeat the same rows, so the text is cut at the element heading.
  const std::string nodal = out.substr(0, out.find("E L E M E N T"));
  EXPECT_NE(nodal.find(Edit().x(1).i(1, 8).x(4).e(1, 11, 3).e(0, 11, 3).e(10, 11, 3).str() +
                       "\n"),
            std::string::npos)
      << nodal;
  EXPECT_NE(nodal.find(Edit().x(1).i(2, 8).x(4).e(0, 11, 3).e(0, 11, 3).e(-4, 11, 3)
                           .f(6, 11, 3).f(0, 11, 3).f(8, 11, 3).str() + "\n"),
            std::string::npos);
}

TEST_F(LoadSums, UniformBeamLoadSumsToItsLengthTimesIntensityAtMidLength) {
  model(1);
  const double q = -2.5;
  // Equal values at both ends make the load uniform: -2.5 * 6 = -15, acting at x = 3.
  beam_load(1, 2)[2] = q;
  beam_load(1, 2)[5] = q;
  int ierr = 0;
  const std::string out = run(ierr);
  const double len = 6.0;  // beam 2 from (0,0,8) to (6,0,8)
  const std::string row = Edit().x(1).i(1, 8).x(4).e(0, 11, 3).e(0, 11, 3).e(q * len, 11, 3)
                              .f(3, 11, 3).f(0, 11, 3).f(8, 11, 3).str() + "\n";
  const auto elements = out.find("E L E M E N T");
  const auto both = out.find("B O T H");
  ASSERT_NE(both, std::string::npos);
  EXPECT_NE(out.substr(elements, both - elements).find(row), std::string::npos) << out;
  // Without nodal loads the combined sum equals the beam sum.
  EXPECT_NE(out.substr(both).find(row), std::string::npos);
}

TEST_F(LoadSums, MoreLoadCasesThanTheBufferAreRefused) {
  model(1);
  // Only the passed count grows while the arrays still hold one case, so the refusal has to come
  // before any load is read.
  nldcs_ = kLoadSumCases + 1;
  int ierr = 0;
  const std::string out = run(ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(out.find("*** ERROR IN Pri_LoadSum ***"), std::string::npos);
  EXPECT_EQ(out.find("G L O B A L"), std::string::npos);
}

}  // namespace
}  // namespace zanto
