// Element records of the structural file format: which record each element
// kind gets, its optional fields, wide fields, and eight-node shells written
// whole or split around a new centre node.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "formats/qaf/qaf_element_writer.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using IV = std::vector<std::int32_t>;

// A small model built element by element; every referenced number is its
// internal number + an offset so that a wrong lookup shows.
struct ElementModel {
  IV meltyp, melmat, melgeo, melloc, melex, mpmnpc{1}, mnpc, melecc;
  IV mnpex, mexgeo{501, 502}, mexmat{301, 302}, mexecc{701, 702}, mexloc{801, 802},
      mextra{901, 902};
  std::vector<double> tcoord;
  int nnp = 0;

  explicit ElementModel(int nodes) : nnp(nodes) {
    for (int k = 1; k <= nodes; ++k) mnpex.push_back(100 + k);
    tcoord.assign(3 * static_cast<std::size_t>(nodes), 0.0);
  }
  void add(int type, int id, const IV& nodes, int loc = 0, const IV& eccs = {}) {
    meltyp.push_back(type);
    melex.push_back(id);
    melmat.push_back(2);
    melgeo.push_back(2);
    melloc.push_back(loc);
    for (std::size_t k = 0; k < nodes.size(); ++k) {
      mnpc.push_back(nodes[k]);
      melecc.push_back(k < eccs.size() ? eccs[k] : 0);
    }
    mpmnpc.push_back(static_cast<std::int32_t>(mnpc.size()) + 1);
  }
  int write(int is82q4 = 0, int iaddex = 0) {
    const int nel = static_cast<int>(meltyp.size());
    IV ids(nel), order(nel);
    int ierr = 7;
    UWRELM(nel, meltyp.data(), melmat.data(), melgeo.data(), melecc.data(), melloc.data(),
           mnpc.data(), mpmnpc.data(), melex.data(), mnpex.data(), mexgeo.data(), mexmat.data(),
           mexecc.data(), mexloc.data(), ids.data(), order.data(), nnp, tcoord.data(), is82q4,
           iaddex, mextra.data(), 6, ierr);
    return ierr;
  }
};

const std::string kBeamHeading =
    "'\n'            Elem ID     np1      np2   material   geom    lcoor    ecc1    ecc2\n";

using QafElementWriter = TerminalTest;

TEST_F(QafElementWriter, BeamFieldsAsTheyAreNeededAndSpringsAmongBeamsInIdOrder) {
  ElementModel m(4);
  m.add(15, 30, {1, 2});                 // five fields
  m.add(15, 10, {2, 3}, 1);              // a local coordinate only: six
  m.add(491, 20, {3, 4}, 0, {0, 2});     // an eccentricity at end 2: eight
  ASSERT_EQ(m.write(), 0);
  EXPECT_EQ(printed(), kBeamHeading +
                           " BEAM            10      102      103      302      502     801\n"
                           " BEAM            20      103      104      302      502       0"
                           "       0     702\n"
                           " BEAM            30      101      102      302      502\n");
}

TEST_F(QafElementWriter, OneLargeNumberMakesEveryWideRecordWide) {
  ElementModel m(3);
  m.add(15, 100000000, {1, 2});
  m.add(24, 5, {1, 2, 3, 1});
  m.add(101, 6, {3});  // no wide form
  ASSERT_EQ(m.write(), 0);
  const std::string out = printed();
  EXPECT_NE(out.find(" BEAM      100000000       101       102       302       502\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(" QUADSHEL          5       101       102       103       101       302"
                     "       502\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(" BUOYELEM         6      103      302      502\n"), std::string::npos) << out;
}

TEST_F(QafElementWriter, ShellsSpringsAndElementsWithoutRecords) {
  ElementModel m(4);
  m.add(24, 1, {1, 2, 3, 4}, 0, {1, 0, 0, 0});  // eccentricities on a second line
  m.add(134, 2, {1, 2, 3, 4});                  // load-carrying shells keep a record
  m.add(133, 3, {1, 2, 3});
  m.add(49, 4, {1, 2}, 0, {2, 0});              // zero-length spring: lcoor written as 0
  m.add(9999, 5, {1, 2});                       // no record, no warning
  ASSERT_EQ(m.write(), 0);
  const std::string out = printed();
  EXPECT_EQ(out.find("WARNING"), std::string::npos) << out;
  EXPECT_NE(out.find(" QUADSHEL         1      101      102      103      104      302      502\n"
                     "                                                  701        0        0        0\n"
                     " QUADSHEL         2      101      102      103      104      302      502\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(" TRISHELL         3      101      102      103      302      502\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("'       ----  Z e r o  L e n g t h  S p r i n g s --\n"), std::string::npos);
  EXPECT_NE(out.find(" BEAM             4      101      102      302      502       0     702"
                     "       0\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("         5 "), std::string::npos) << out;
  // A kind the writer does not know is reported.
  ElementModel unknown(2);
  unknown.add(77, 1, {1, 2});
  ASSERT_EQ(unknown.write(), 0);
  EXPECT_EQ(printed(), "\n#  WARNING from UWRELM: Elements missing !\n\n");
}

TEST_F(QafElementWriter, EightNodeShellsSplitAroundNewCentreNodes) {
  // Two eight-node shells in a model of 500 nodes, ids from 1000 on: centre
  // nodes 1501 and 1502, sub-elements 1001 to 1008.
  ElementModel m(500);
  const double xyz[8][3] = {{0, 0, 0}, {1, 0, 0.2}, {2, 0, 0}, {2, 1, 0.1},
                            {2, 2, 0}, {1, 2, 0.2}, {0, 2, 0}, {0, 1, 0.1}};
  for (int k = 0; k < 8; ++k)
    for (int c = 0; c < 3; ++c) m.tcoord[3 * k + c] = xyz[k][c];
  m.add(28, 71, {1, 2, 3, 4, 5, 6, 7, 8});
  m.add(28, 72, {1, 2, 3, 4, 5, 6, 7, 8});
  ASSERT_EQ(m.write(1, 1000), 0);
  const std::string out = printed();
  // The centre lies over the corner average at the larger mid-side offset.
  EXPECT_NE(out.find("\n NODE           1501          1.000          1.000          0.200\n\n"
                     " QUADSHEL      1001      101      102     1501      108      302      502\n"
                     " QUADSHEL      1002      102      103      104     1501      302      502\n"
                     " QUADSHEL      1003     1501      104      105      106      302      502\n"
                     " QUADSHEL      1004      108     1501      106      107      302      502\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(" NODE           1502"), std::string::npos) << out;
  EXPECT_NE(out.find(" QUADSHEL      1008      108     1502      106      107"), std::string::npos)
      << out;
  // Written whole: one QUADSHEL through the corners, each corner with its
  // own eccentricity.
  m.melecc[2] = 2;  // node 3 of element 71
  m.melecc[1] = 1;  // a mid-side node: not written
  ASSERT_EQ(m.write(0, 1000), 0);
  const std::string whole = printed();
  EXPECT_NE(whole.find(" QUADSHEL        71      101      103      105      107      302      502\n"
                       "                                                    0      702        0"
                       "        0\n"),
            std::string::npos)
      << whole;
}

TEST_F(QafElementWriter, CentreNodeNeedsEightNodesAndAPlane) {
  const IV mnpc = {1, 2, 3, 4, 5, 6, 7, 8}, four = {1, 5};
  const IV eight = {1, 9};
  const std::vector<double> line(24, 0.0);  // every corner at one point
  IV conn(16), ptr(5);
  double xc[3];
  int ierr = 0;
  MOD_0206(1, 9, mnpc.data(), four.data(), line.data(), conn.data(), ptr.data(), xc, 6, ierr);
  EXPECT_EQ(ierr, -1);
  ierr = 0;
  MOD_0206(1, 9, mnpc.data(), eight.data(), line.data(), conn.data(), ptr.data(), xc, 6, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(printed().find("*** ERROR IN MOD_0206 ***"), std::string::npos);
  EXPECT_EQ(ptr, (IV{1, 5, 9, 13, 17}));
}

}  // namespace
}  // namespace zanto
