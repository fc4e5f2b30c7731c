// Geometry checks, linear dependencies, hinge limits and section sign codes
// on small models in a work array as the model allocation leaves it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/geometry_dependency_checks.h"
#include "support/element_model.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;

// Brings a message to exactly 40 characters, padding or cutting it, with one blank in front, so
// expected texts can be written without counting blanks.
std::string message_line(std::string_view message) {
  std::string m(message);
  m.resize(40, ' ');
  return "\n " + m + "\n";
}

// Moves on by one character after each hit, so overlapping occurrences count separately.
int count_of(const std::string& text, const std::string& piece) {
  int n = 0;
  for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

// Four geometries; beams 1..3 use geometries 1..3 (beam 3 passive), none
// uses geometry 4.
class GeometryCheck : public ElementModel {
 protected:
  // The model has only three beams, so room for the fourth, unused geometry has to be requested
  // here, before the build.
  void adjust_sizes(ModelSizes& s) override { s.NGE = 4; }
  void SetUp() override {
    ElementModel::SetUp();
    extra_sizes_ = {{"NGESIZ", 4}};
    build({{15, 0, {1, 2}}, {15, 0, {1, 2}}, {15, 0, {1, 2}}}, {{0, 0, 0}, {3, 0, 0}});
    for (int g = 1; g <= 4; ++g) {
      ints("MEXGEO")[g - 1] = 10 * g;
      ints("MGETYP")[g - 1] = 1;
      pipe(g, 1.0, 0.02);
      // There is no fourth element, so the last round writes element 1's own geometry again
      // instead of running past the beams.
      ints("MELGEO")[(g <= 3 ? g : 1) - 1] = g <= 3 ? g : 1;
    }
    ints("MELPAS")[2] = 1;
    put("NGE", 4);
  }
  void pipe(int g, double d, double t) {
    // Each geometry owns a row of kMxGePr values, and g counts from 1. Only the first three are
    // set.
    double* p = reals("TCRGEO") + kMxGePr * (g - 1);
    p[0] = 0.0, p[1] = d, p[2] = t;
  }
  int check() {
    // Starts from zero on each call, so the value returned belongs to this check alone.
    int ierr = 0;
    CHKGEO(iw(), rw(), 4, 1, kLpu, ierr);
    return ierr;
  }
};

TEST_F(GeometryCheck, OnlyUsedGeometriesAreCheckedAndEachBadOneIsReported) {
  // Geometries 3 (passive beam only) and 4 (unused) are bad but not checked.
  pipe(3, 0.0, 0.0);
  pipe(4, 0.0, 0.0);
  ints("MGETYP")[3] = 2;
  EXPECT_EQ(check(), 0) << printed();
  // A check has to leave the type table as it was, also for the geometry it skips.
  EXPECT_EQ((I(ints("MGETYP"), ints("MGETYP") + 4)), (I{1, 1, 1, 2}));

  pipe(1, 0.0, 0.02);
  pipe(2, 1.0, 0.0);
  // Beam 3 now counts, which brings in geometry 3, already set to zero size above. With the zero
  // diameter of 1 and the zero thickness of 2, three are bad, and the code is minus their number.
  ints("MELPAS")[2] = 0;
  EXPECT_EQ(check(), -3);
  const std::string out = printed();
  EXPECT_EQ(count_of(out, "Error detected by the routine: CHKGEO"), 3) << out;
  EXPECT_NE(out.find(" Cross Section Type                :   Pipe               \n"
                     " Cross Section Type number         :         1\n"
                     " Internal Geometry number          :         2\n"
                     " External Geometry number          :        20\n"
                     "------------------------ \n-- Cross Section Data -- \n"
                     "------------------------ \n"),
            std::string::npos)
      << out;
}

TEST_F(GeometryCheck, NumberingFaultsEndTheCheck) {
  // The number 20 now belongs to geometries 2 and 4. Unlike the dimension check, the numbering
  // check covers unused geometries too, and it reports the first of the pair.
  ints("MEXGEO")[3] = 20;
  ints("MGETYP")[3] = 7;
  EXPECT_EQ(check(), -1);
  std::string out = printed();
  EXPECT_NE(out.find(message_line(" Multiple occurence of geometry ID      ")), std::string::npos);
  EXPECT_NE(out.find(" Internal Geometry number          :         2\n"), std::string::npos);
  EXPECT_EQ(ints("MGETYP")[3], 7);  // the unused geometry's type is back

  // The duplicate is still in place; the zero number on geometry 3 is reported as well or instead,
  // with the same code.
  ints("MEXGEO")[2] = 0;
  EXPECT_EQ(check(), -1);
  out = printed();
  EXPECT_NE(out.find(message_line("*Illegal external geometry number*")), std::string::npos);
}

// Slave nodes tied to master elements.
TEST(LinearDependencies, FaultsOfEachPass) {
  // Nodes 1..4 (external 11..14); elements 101 (1 2), 102 (2 3), 103 (3 4).
  const I mnpex = {11, 12, 13, 14}, melex = {101, 102, 103};
  const I mpmnpc = {1, 3, 5, 7}, mnpc = {1, 2, 2, 3, 3, 4};
  struct Case {
    // The first value is the slave node, the second the master element. Node 4 on element 1 is
    // sound because element 101 joins nodes 1 and 2; node 2 on element 1 is refused because it is
    // one of the master's own nodes.
    I mtceq;  // one dependency
    I melpas;
    int fixed_node;  // 0: none
    std::vector<std::string> lines;
  } const cases[] = {
      {{4, 1, 0, 0, 0, 0, 0, 0}, {0, 0, 0}, 0, {}},
      {{4, 1, 0, 0, 0, 0, 0, 0}, {1, 0, 0}, 0,
       {"  Master Element      :       101", " is NonStru"}},
      {{4, 1, 0, 0, 0, 0, 0, 0}, {0, 0, 1}, 0,
       {"  Attached element    :       103", " is NonStru"}},
      {{4, 1, 0, 0, 0, 0, 0, 0}, {0, 0, 0}, 2,
       {"  Master Element Node :        12", " is fixed."}},
      {{2, 1, 0, 0, 0, 0, 0, 0}, {0, 0, 0}, 0,
       {"  Master Element Node1:        11", "  Master Element Node2:        12",
        "  Slave Node and Master Elm Node 2 are same! "}},
  };
  for (const Case& c : cases) {
    TerminalCapture capture;
    I nboun(24, 0);
    // Six flags per node: for node 2 this is index 9, the fourth flag of that node. One fixed
    // direction is enough for the refusal.
    if (c.fixed_node > 0) nboun[static_cast<std::size_t>(6 * (c.fixed_node - 1) + 3)] = 1;
    int ierr = 0;
    MOD_0021(1, c.mtceq.data(), mnpex.data(), melex.data(), mnpc.data(), mpmnpc.data(),
             nboun.data(), c.melpas.data(), 3, 6, ierr);
    const std::string out = capture.take();
    if (c.lines.empty()) {
      EXPECT_EQ(ierr, 0);
      EXPECT_EQ(out, "");
      continue;
    }
    EXPECT_EQ(ierr, -1) << c.lines[0];
    // Searching backwards from position 0 can match only there, so this asks that the output
    // begins with the heading.
    EXPECT_EQ(out.rfind("  *** ERROR. Illegal Linear Dependency Definition\n", 0), 0u) << out;
    for (const std::string& l : c.lines) EXPECT_NE(out.find(l + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find("*** ERROR IN MOD_0021 ***\n"), std::string::npos) << out;
  }
}

TEST(HingeLimits, ShortBeamsWithFewHingeFlagsAreListed) {
  // Beams of lengths 3.0 and 3.1 over pipes of diameter 1; a beam of length
  // 1 with two hinge flags set; a beam whose section has no size.
  const I meltyp = {15, 15, 15, 15, 18}, melgeo = {1, 1, 1, 2, 1};
  // Three flags per element. Element 1 has one set and is still listed; element 3 has two and is
  // left out although its ratio is only 1.
  const I melhin = {0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0};
  const I mpmnpc = {1, 3, 5, 7, 9, 10}, mnpc = {1, 2, 1, 3, 1, 4, 1, 4, 1};
  const std::vector<double> tcoord = {0, 0, 0, 3, 0, 0, 3.1, 0, 0, 1, 0, 0};
  const std::vector<double> tcrgeo = {0, 1.0, 0.01, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const I mgetyp = {1, 99}, melex = {1, 2, 3, 4, 5};
  TerminalCapture capture;
  I list(5, -1);
  int count = -1, ierr = 0;
  CHKHIN(5, 3, meltyp.data(), melgeo.data(), melhin.data(), mnpc.data(), mpmnpc.data(),
         tcoord.data(), tcrgeo.data(), 6, mgetyp.data(), melex.data(), count, list.data(), 6,
         ierr);
  // The limit itself is included: length 3.0 over diameter 1 equals 3 and is listed, 3.1 is not.
  // The beam without a section size and the element of type 18 are passed over without an error.
  EXPECT_EQ(count, 1);
  EXPECT_EQ(list[0], 1);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(capture.take(), " Hinge Check limit:         3\n"
                            " Hinge LimChk for elem:         1,   L/D =      3.000\n");
}

TEST(SectionSignCode, ByFirstFifthAndTwentyThirdValue) {
  std::vector<double> table(2 * 25, 1.0);
  table[25 + 22] = 2.5;  // entry 2, value 23
  // Entries count from 1, so 0 means no section and gives 0.
  EXPECT_EQ(GEOSGN(0, table.data(), 25), 0);
  EXPECT_EQ(GEOSGN(2, table.data(), 25), 3);
  // The changes add up, which shows the precedence: a near-zero fifth value overrides value 23,
  // and a negative first value then overrides both.
  table[25 + 4] = 0.9e-9;
  EXPECT_EQ(GEOSGN(2, table.data(), 25), 1);
  table[25] = -0.5;
  EXPECT_EQ(GEOSGN(2, table.data(), 25), -1);
}

}  // namespace
}  // namespace zanto
