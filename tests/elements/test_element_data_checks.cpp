// Element data checks of the model input on small models in a work array as
// the model allocation leaves it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/element_data_checks.h"
#include "support/element_model.h"

namespace zanto {
namespace {

// The message line of a boxed report (40 columns after a blank).
std::string message_line(std::string_view message) {
  std::string m(message);
  m.resize(40, ' ');
  return "\n " + m + "\n";
}

class ElementDataChecks : public ElementModel {
 protected:
  static constexpr int kNtrans = 2;
  int check(int n) {
    int ierr = 0;
    CHKELM(iw(), rw(), n, kNtrans, kLpu, ierr);
    return ierr;
  }
};

TEST_F(ElementDataChecks, MaterialGeometryReferenceAndLengthByElementType) {
  struct Case {
    int type;
    int matyp;
    int getyp;
    int geo;  // MELGEO
    int loc;
    int nnod;  // nodes 1..nnod; 0: two nodes both node 1
    double first_param;
    std::string message;  // empty: accepted
  } const cases[] = {
      {15, 1, 1, 1, 0, 2, 0, ""},
      {15, 13, 21, 1, 0, 2, 0, ""},
      {15, 26, 0, 0, -1, 0, 0, ""},  // contact kinds: nothing tested
      {15, 3, 0, 0, 0, 2, 0, ""},
      {15, 3, 0, 0, -1, 2, 0, " Illegal local coordinate definition"},
      {15, 3, 0, 0, 0, 0, 0, " 2 nod. N.L. spring has zero length"},
      {15, 5, 1, 1, 0, 2, 0, " Illegal material type for beam element"},
      {15, 1, 1, 1, -2, 2, 0, " Illegal local coordinate definition"},
      {15, 1, 1, 0, 0, 2, 0, " Illegal geometry definition"},
      {15, 1, 22, 1, 0, 2, 0, " Illegal geometry type for beam element"},
      {15, 1, 1, 1, 0, 0, 0, " Beam element has zero length"},
      {49, 23, 0, 0, 0, 2, 0, ""},
      {49, 1, 0, 0, 0, 2, 0, " Illegal Material Type"},
      {18, 28, 0, 0, -5, 1, 0, ""},
      {18, 5, 0, 0, kNtrans, 1, 0, ""},
      {18, 8, 0, 0, kNtrans + 1, 1, 0, " Illegal local coordinate definition"},
      {18, 2, 0, 0, 0, 1, 0, " Ill. material type for spring to ground"},
      {9, 1, 10, 1, 0, 4, 0, ""},
      {9, 1, 10, 0, 0, 4, 0, " Illegal geo-type for plate element"},
      {9, 10, 10, 1, 0, 4, 0, " Illegal material type for plate element"},
      {70, 7, 0, 0, 0, 4, 4.9, ""},
      {70, 7, 0, 0, 0, 4, 3.0, " NNOD on AMATRIX card mismatches GELMNT1"},
      {70, 1, 0, 0, 0, 4, 4.0, " Illegal material type , gen. matrix ele"},
      {24, 22, 18, 1, 0, 4, 0, ""},
      {25, 2, 10, 1, 0, 3, 0, " Illegal material type for shell element"},
      {24, 1, 1, 1, 0, 4, 0, " Illegal geo-type for shell element"},
      {241, 11, 12, 1, 0, 2, 0, ""},
      {241, 11, 11, 1, 0, 2, 0, " Illegal geo-type for line spring"},
      {112, 17, 0, 0, 0, 2, 0, ""},
      {112, 1, 0, 0, 0, 2, 0, " Unknown element type"},
      {120, 20, 0, 0, 0, 2, 0, ""},
      {497, 99, 0, 0, 0, 2, 0, ""},
      {48, 3, 0, 0, 0, 1, 0, " Unknown element type"},  // remapped types are not yet expected
      {7, 99, 0, 0, 0, 2, 0, ""},                       // not an element class: skipped
  };
  for (const Case& c : cases) {
    std::vector<int> nodes;
    if (c.nnod == 0) nodes = {1, 1};
    for (int k = 1; k <= c.nnod; ++k) nodes.push_back(k);
    build({{c.type, 0, nodes}}, {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {0, 3, 0}});
    ints("MATYP")[0] = c.matyp;
    ints("MGETYP")[0] = c.getyp;
    ints("MELGEO")[0] = c.geo;
    ints("MELLOC")[0] = c.loc;
    reals("TMAPA")[0] = c.first_param;
    const std::string what = std::to_string(c.type) + "/" + std::to_string(c.matyp) + " " +
                             c.message;
    if (c.message.empty()) {
      EXPECT_EQ(check(1), 0) << what;
      EXPECT_EQ(printed(), "") << what;
    } else {
      EXPECT_EQ(check(1), -1) << what;
      const std::string out = printed();
      EXPECT_NE(out.find("Error detected by the routine: CHKELM"), std::string::npos) << what;
      EXPECT_NE(out.find(message_line(c.message)), std::string::npos) << what << "\n" << out;
    }
  }
}

TEST_F(ElementDataChecks, MaterialNumberBelowOneAndDuplicateNumbers) {
  build({{15, 0, {1, 2}}, {15, 0, {2, 3}}}, {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}});
  ints("MATYP")[0] = 1;
  ints("MGETYP")[0] = 1;
  ints("MELMAT")[1] = 0;
  EXPECT_EQ(check(2), -1);
  std::string out = printed();
  EXPECT_NE(out.find(message_line(" Illegal material definition")), std::string::npos) << out;
  EXPECT_NE(out.find(" Internal elem number              :         2"), std::string::npos);

  ints("MELMAT")[1] = 1;
  ints("MELEX")[1] = 101;
  EXPECT_EQ(check(2), -1);
  out = printed();
  EXPECT_NE(out.find(message_line(" Multiple occurence of ext. elem. number")), std::string::npos);
  EXPECT_NE(out.find(" Internal elem number              :         1"), std::string::npos);

  ints("MELEX")[0] = 0;
  EXPECT_EQ(check(2), -1);
  out = printed();
  EXPECT_NE(out.find(message_line("*Illegal external element number*")), std::string::npos);
}

class EccentricEnds : public ElementDataChecks {
 protected:
  void adjust_sizes(ModelSizes& s) override { s.NECC = 2; }
};

TEST_F(EccentricEnds, OffsetsSeparateCoincidentNodesTinyOnesAreNoneAndHingesGo) {
  // Entry 1 offsets by (1, 0, 0); entry 2 by (0, 0, 1e-21), which is none.
  // Beam 1 on node 1 twice with entry 1 at end 2 passes with the warning.
  // Beam 2 has entry 2 and a hinge at end 1: the reference is cleared and
  // the hinge stays. Beam 3 has entry 1 and a hinge at end 2: the hinge goes.
  build({{15, 0, {1, 1}}, {15, 0, {1, 2}}, {15, 0, {1, 2}}}, {{0, 0, 0}, {3, 0, 0}});
  ints("MATYP")[0] = 1;
  ints("MGETYP")[0] = 1;
  reals("ECC")[0] = 1.0;
  reals("ECC")[9 + 2] = 1.0e-21;
  std::int32_t* melecc = ints("MELECC");
  melecc[1] = 1, melecc[2] = 2, melecc[5] = 1;
  ints("MELFIX")[2] = 111110;
  ints("MELFIX")[5] = 110111;
  EXPECT_EQ(check(3), 0);
  const std::string warning =
      "   *** WARNING ***. Element         101 has zero distance between nodes\n";
  const std::string out = printed();
  EXPECT_NE(out.find(warning + warning), std::string::npos) << out;  // terminal and print unit
  EXPECT_NE(out.find(" Mix of Ecc and Hinge! Removing Hinge for elem:       103  ,  End-2. "),
            std::string::npos)
      << out;
  EXPECT_EQ(ints("MELECC")[2], 0);
  EXPECT_EQ(ints("MELFIX")[2], 111110);
  EXPECT_EQ(ints("MELFIX")[5], 111111);

  // Without the offset beam 1 has no length.
  ints("MELECC")[1] = 0;
  EXPECT_EQ(check(3), -1);
  EXPECT_NE(printed().find(message_line(" Beam element has zero length")), std::string::npos);
}

class SecondElementChecks : public ElementModel {
 protected:
  int check() {
    int ierr = 0;
    ChkElm2(iw(), rw(), kLpu, ierr);
    return ierr;
  }
};

TEST_F(SecondElementChecks, BeamsOfModelCodeZeroNeedMaterialType1Or3) {
  struct Case {
    int model;
    int matyp;
    bool ok;
  } const cases[] = {{0, 1, true}, {0, 3, true}, {0, 12, false}, {1, 12, true}};
  for (const Case& c : cases) {
    build({{15, c.model, {1, 2}}}, {{0, 0, 0}, {3, 0, 0}});
    ints("MATYP")[0] = c.matyp;
    EXPECT_EQ(check(), c.ok ? 0 : -1) << c.model << " " << c.matyp;
    const std::string out = printed();
    if (!c.ok) {
      EXPECT_NE(out.find("Error detected by the routine: CHKEL2"), std::string::npos);
      EXPECT_NE(out.find(message_line(" Illegal material type for beam element ")),
                std::string::npos);
    } else {
      EXPECT_EQ(out, "");
    }
  }
}

TEST_F(SecondElementChecks, BadlyShapedQuadsAreAllReported) {
  // A convex quad, then two bow-ties (nodes in crossing order).
  build({{24, 0, {1, 2, 3, 4}}, {24, 0, {1, 3, 2, 4}}, {9, 0, {1, 2, 4, 3}}},
        {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {0, 3, 0}});
  ints("MATYP")[0] = 1;
  EXPECT_EQ(check(), -1);
  const std::string out = printed();
  const std::string box = message_line(" Illegal Shaped Quad");
  const auto first = out.find(box);
  ASSERT_NE(first, std::string::npos) << out;
  EXPECT_NE(out.find(box, first + 1), std::string::npos);
  EXPECT_EQ(out.find(" Internal elem number              :         1"), std::string::npos);
  EXPECT_NE(out.find("*** ERROR IN ChkElm3      ***\n*** ERROR IN ChkElm2      ***\n"),
            std::string::npos)
      << out;
}

}  // namespace
}  // namespace zanto
