// Node data checks, occurrence counts and the conversion of element
// references, on a small model in a work array as the model allocation
// leaves it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/model_data_checks.h"
#include "support/element_model.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;

std::string box(std::string_view detector, std::string_view message) {
  const std::string stars = " " + std::string(57, '*');
  std::string m(message);
  m.resize(40, ' ');
  return " \n \n \n" + stars + "\n ERROR  print from  ZANTO  error handling routine: ERRNOD\n" +
         stars + "\n\n  Error detected by the routine: " + std::string(detector) + "\n    \n" +
         stars + "\n " + m + "\n" + stars + "\n    \n";
}

class NodeChecks : public ElementModel {
 protected:
  void SetUp() override {
    ElementModel::SetUp();
    build({{15, 0, {1, 2}}, {15, 0, {2, 3}}}, {{0, 0, 0}, {5, 0, 0}, {5, 5, 0}});
  }
  int check() {
    int ierr = 0;
    CHKNOD(iw(), rw(), 3, kLpu, ierr);
    return ierr;
  }
  double* x(int node) { return reals("TCOORD") + 3 * (node - 1); }
  std::int32_t* codes(int node) { return ints("NBOUN") + 6 * (node - 1); }
};

TEST_F(NodeChecks, SoundNodesPass) {
  x(2)[0] = 1.0e10;
  x(3)[2] = -1.0e10;
  for (int k = 0; k < 6; ++k) codes(1)[k] = 5;
  codes(2)[0] = 1, codes(2)[1] = 4;
  codes(3)[2] = 2;  // a degree of freedom whose motion a BNDISPL record gives
  ints("MNPEX")[2] = -13;  // negative external numbers pass
  EXPECT_EQ(check(), 0);
  EXPECT_EQ(printed(), "");
}

TEST_F(NodeChecks, FirstFaultIsReported) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
    std::string message;
    std::string details;
  } const cases[] = {
      {"undefined", [this] { ints("MNPEX")[1] = 0; },
       "*Illegal external node number*",
       " Internal node number        :         2\n External node number        :         0\n"},
      {"duplicate", [this] { ints("MNPEX")[2] = 12; },
       " Multiple occurence of EXT. NODE NUMBER ",
       " Internal node number        :         2\n External node number        :        12\n"},
      {"not given", [this] { x(3)[1] = 1.0e21; }, "*Coordinate not specified*",
       " Internal node number        :         3\n External node number        :        13\n"},
      {"beyond limit", [this] { x(2)[0] = 1.0000001e10; },
       "*Coordinate value exceed limit*",
       " Internal node number        :         2\n External node number        :        12\n"
       " X- coordinate               :   1.000000E+10\n"
       " Y- coordinate               :   0.000000E+00\n"
       " Z- coordinate               :   0.000000E+00\n"
       " Boundary conditions         :  0  0  0  0  0  0\n"},
      {"code 3", [this] { codes(3)[4] = 3; }, "*Illegal boundary condition*",
       " Internal node number        :         3\n External node number        :        13\n"
       " X- coordinate               :   5.000000E+00\n"
       " Y- coordinate               :   5.000000E+00\n"
       " Z- coordinate               :   0.000000E+00\n"
       " Boundary conditions         :  0  0  0  0  3  0\n"},
  };
  for (const Case& c : cases) {
    SetUp();
    c.spoil();
    EXPECT_EQ(check(), -1) << c.what;
    EXPECT_EQ(printed(), box("CHKNOD", c.message) + c.details) << c.what;
  }
}

class OccurrenceCount : public TerminalTest {};

TEST_F(OccurrenceCount, ReportsEveryMismatchWhenPrintingAndStopsWhenSilent) {
  const I list = {4, 0, 7, 4, 0, 9};
  int count = 0, value = 0, ipos = 0, ierr = 0;
  CHKOCC(list.data(), 6, 1, count, value, ipos, -6, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(ipos, 1);
  EXPECT_EQ(value, 4);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(printed(), "");

  // Printing: the value 4 is reported at both of its positions.
  ierr = 0;
  CHKOCC(list.data(), 6, 1, count, value, ipos, 6, ierr);
  EXPECT_EQ(ierr, -2);
  EXPECT_EQ(ipos, 7);
  EXPECT_EQ(value, 9);
  EXPECT_EQ(count, 1);
  const std::string report = [](int at) {
    return "     ERROR IN *CHKOCC* \n WRONG NUMBER OF OCCURENCES \n"
           " Value               :         4\n"
           " First  occurece     :" + std::string(9, ' ') + std::to_string(at) + "\n"
           " Number of occureces :         2\n"
           " Legal number of occs:         1\n";
  }(1);
  const std::string out = printed();
  EXPECT_EQ(out.substr(0, report.size()), report);
  EXPECT_NE(out.find(" First  occurece     :         4\n"), std::string::npos) << out;
}

class ReferenceConversion : public TerminalTest {
 protected:
  // Elements 101 (nodes 1 2), 102 (one node), 103 (nodes 1 2).
  I melmat = {7, 8, 7}, mexmat = {8, 7};
  I melgeo = {3, 0, 3}, mexgeo = {3};
  I melecc = {0, 5, 0, 6, 5}, mexecc = {5, 6};
  I melex = {101, 102, 103}, mpmnpc = {1, 3, 4, 6};
  int run() {
    int ierr = 5;
    ELMX2I(melmat.data(), mexmat.data(), melgeo.data(), mexgeo.data(), melecc.data(),
           mexecc.data(), melex.data(), mpmnpc.data(), 5, 2, 1, 2, 3, 6, ierr);
    out = printed();
    return ierr;
  }
  std::string out;
};

TEST_F(ReferenceConversion, ExternalNumbersBecomeInternal) {
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(melmat, (I{2, 1, 2}));
  EXPECT_EQ(melgeo, (I{1, 0, 1}));
  EXPECT_EQ(melecc, (I{0, 1, 0, 2, 1}));
}

TEST_F(ReferenceConversion, UnknownNumberNamesElementAndStopsLaterConversions) {
  melmat[1] = 9;
  EXPECT_EQ(run(), -1);
  EXPECT_NE(out.find("   Error return from  *EXTINT*         \n"
                     "   Incorrect material number for element       :        102\n"
                     "   Material number                             :          9\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(melmat[0], 2);  // converted before the failure
  EXPECT_EQ(melgeo, (I{3, 0, 3}));
  EXPECT_EQ(melecc, (I{0, 5, 0, 6, 5}));

  // An eccentricity: the element whose node list holds the entry.
  melmat = {7, 8, 7};
  melecc[3] = 4;
  EXPECT_EQ(run(), -1);
  EXPECT_NE(out.find("   Incorrect eccentricity number for element   :        103\n"
                     "   Eccentricity number                         :          4\n"),
            std::string::npos)
      << out;
}

}  // namespace
}  // namespace zanto
