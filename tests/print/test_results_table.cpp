// The analysis results table: the control displacement, the header of each
// kind of row, the rows written from values (PRIRES) and from the per-step
// global result records (PRIGLB), and the lines of the events.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/units.h"
#include "print/results_table.h"
#include "print/step_results.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kLto = kUnitTerminalOut;
constexpr int kResultsTableWidth = 13;  // words of a global result record

// Each control freedom is a one-based (node, dof) pair that picks entry 6 * (node - 1) + dof - 1
// of the displacement vector. The cases cover the weighted mean, a single freedom, and the two
// situations in which the last argument is returned instead.
TEST(ControlDisplacement, WeightedMeanOfTheControlFreedoms) {
  // Nodes 1 and 2; u(dof 3 of node 1) = 3, u(dof 2 of node 2) = -4.
  std::vector<double> u(12, 0.0);
  // Node 1, dof 3 is entry 0 + 3 - 1 = 2, and node 2, dof 2 is entry 6 + 2 - 1 = 7.
  u[2] = 3.0;
  u[7] = -4.0;
  std::vector<std::int32_t> pairs = {1, 3, 2, 2};
  std::vector<double> half = {0.5, 0.5};
  // The weighted squares add up to 2.25 + 4 = 6.25; divided by 0.5 that is 12.5, whose root is
  // 3.5355. The mean of several freedoms carries no sign, although u[7] is negative.
  EXPECT_NEAR(CTLDSP(2, pairs.data(), half.data(), u.data(), 9.0),
              std::sqrt((0.25 * 9.0 + 0.25 * 16.0) / 0.5), 1e-12);
  EXPECT_NEAR(CTLDSP(2, pairs.data(), half.data(), u.data(), 9.0), 3.5355, 1e-4);

  std::vector<std::int32_t> one = {2, 5};
  std::vector<double> minus = {-1.0};
  u[10] = 2.0;
  // A single freedom keeps its sign: entry 6 + 5 - 1 = 10 holds 2.0 and the weight -1 turns it
  // into -2.0, where a root of squares would give +2.0.
  EXPECT_EQ(CTLDSP(1, one.data(), minus.data(), u.data(), 9.0), -2.0);

  // Weights that are all zero leave nothing to divide by, so the fallback value 9.0 comes back
  // unchanged.
  std::vector<double> zero = {0.0, 0.0};
  EXPECT_EQ(CTLDSP(2, pairs.data(), zero.data(), u.data(), 9.0), 9.0);
  // With a count of zero the three pointers are null, so the count has to be tested before
  // anything is read through them.
  EXPECT_EQ(CTLDSP(0, nullptr, nullptr, nullptr, 0.125), 0.125);
}

class ResultsTable : public TerminalTest {
 protected:
  ResultsTable() {
    heading_[0] = "PORTAL FRAME";
    heading_[1] = "SECOND TITLE";
    heading_[2] = "";
    heading_[3] = "STATIC    ";
  }
  // Record i of the global results with the words the table reads.
  void record(int i, int comb, int step, int nev, int code, int newlty, double level,
              double stiff, double ctl, double energy, double time) {
    // Resizing to i records keeps the earlier ones and drops any after i. The pointers below are
    // taken afterwards because a resize may move the storage.
    mglres_.resize(kResultsTableWidth * i, 0);
    tglres_.resize(kResultsTableWidth * i, 0.0);
    std::int32_t* m = mglres_.data() + kResultsTableWidth * (i - 1);
    double* t = tglres_.data() + kResultsTableWidth * (i - 1);
    // Integer and real words lie in two parallel arrays with the same stride, and the offsets here
    // are zero-based. Words not set here stay zero in a new record.
    m[1] = comb, m[2] = step, m[3] = nev, m[5] = code, m[11] = newlty;
    t[0] = level, t[1] = stiff, t[2] = ctl, t[3] = energy, t[12] = time;
  }
  std::string glb(int i, const std::vector<std::int32_t>& events = {}) {
    int ierr = 0;
    PRIGLB(heading_, 72, kResultsTableWidth, mglres_.data(), tglres_.data(), events.data(), i, kLto,
           ierr);
    EXPECT_EQ(ierr, 0);
    return printed();
  }
  // The header ends with an empty line after the column headers.
  static std::string body(const std::string& out) {
    // The search text is six characters long, hence pos + 6. Output without a header is returned
    // whole.
    const auto pos = out.find("pos.\n\n");
    return pos == std::string::npos ? out : out.substr(pos + 6);
  }

  std::string heading_[4];
  std::vector<std::int32_t> mglres_;
  std::vector<double> tglres_;
};

std::string header(const std::string& label, const std::string& first, const std::string& second,
                   const std::string& third) {
  // Both titles have 12 characters, so 60 blanks fill them to the heading length of 72 that glb()
  // passes; the empty third heading becomes 72 blanks.
  const std::string pad(60, ' ');
  return "\f\n\n\n\n  ========    " + label + "    A N A L Y S I S     R E S U L T S      ========\n\n" +
         "        PORTAL FRAME" + pad + "\n        SECOND TITLE" + pad + "\n        " +
         std::string(72, ' ') + "\n\n\n" + first + "\n" + second +
         "    Energy       Elem.  Event  Event\n" + third +
         "    absorb.       no.   type    pos.\n\n";
}

TEST_F(ResultsTable, HeaderOfEachKindOfRow) {
  struct Case {
    double time;
    int newlty;
    std::string first, second, third;
  };
  // A time of 1.0e-10 still counts as static, so the load level column stays and newlty has no
  // effect on the header. At 2.5 the column becomes time, and newlty 1 also removes the load
  // combination column.
  const Case cases[] = {
      {0.0, 0, "  ZANTO", "  load   Load     Load   Current    Control",
       "  comb.  step    level    stiff.     displ."},
      {1.0e-10, 1, "  ZANTO", "  load   Load     Load   Current    Control",
       "  comb.  step    level    stiff.     displ."},
      {2.5, 0, "  ZANTO", "  load   Load     Time   Current    Control",
       "  comb.  step    ( s )    stiff.     displ."},
      {2.5, 1, "       ", "         Load     Time   Current    Control",
       "         step    ( s )    stiff.     displ."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    record(1, 1, 1, 0, 0, c.newlty, 0.25, 1.0, 1.0e-3, 1.0, c.time);
    const std::string want = header("STATIC", c.first, c.second, c.third);
    const std::string out = glb(1);
    EXPECT_EQ(out.substr(0, want.size()), want);
    int ierr = 0;
    // The third argument decides whether PRIRES writes the header: 1 does, while the 2 used in the
    // tests below gives the row alone, even for step 1.
    PRIRES(heading_, c.time, 1, c.newlty, 0.25, 1.0, 1.0e-3, 1.0, 1, 1, 0, nullptr, 0, kLto,
           ierr);
    EXPECT_EQ(printed().substr(0, want.size()), want);
  }
  // No header after the first step.
  record(2, 1, 2, 0, 0, 0, 0.5, 1.0, 1.0e-3, 1.0, 0.0);
  EXPECT_EQ(glb(2).find("ANALYSIS"), std::string::npos);
  // The header opens with a form feed, so a blank as the first character shows that the output
  // starts with the row itself.
  EXPECT_EQ(glb(2).substr(0, 1), " ");
}

TEST_F(ResultsTable, RowsOfEachKind) {
  struct Case {
    int code;
    int newlty;
    double time;
    std::string glb_row, res_row;
  };
  // A nonzero time takes the place of the level 0.25, and newlty 1 blanks the combination. At
  // 123456.7 the two printers differ: PRIGLB falls back to two decimals, while PRIRES fills its
  // eight-character field with asterisks because 123456.700 needs ten.
  const Case cases[] = {
      {4, 0, 0.0,
       "     1     1      0.250   1.000   1.234E-03   5.678E+01      MIN   STEP  LENGTH",
       "     1     1      0.250   1.000   1.234E-03   5.678E+01      MIN   STEP  LENGTH"},
      {0, 0, 0.0, "     1     1      0.250   1.000   1.234E-03   5.678E+01       ",
       "     1     1      0.250   1.000   1.234E-03   5.678E+01       "},
      {21, 0, 0.0,
       "     1     1      0.250   1.000   1.234E-03   5.678E+01                        ",
       "     1     1      0.250   1.000   1.234E-03   5.678E+01                        "},
      {0, 0, 3.5,
       "     1     1      3.500   1.000   1.234E-03   5.678E+01                        ",
       "     1     1      3.500   1.000   1.234E-03   5.678E+01                        "},
      {5, 1, 3.5,
       "           1      3.500   1.000   1.234E-03   5.678E+01      MAX   DISPL   INCR",
       "           1      3.500   1.000   1.234E-03   5.678E+01      MAX   DISPL   INCR"},
      {16, 1, 123456.7,
       "           1   123456.70   1.000   1.234E-03   5.678E+01      SPUDCAN           ",
       "           1   ********   1.000   1.234E-03   5.678E+01      SPUDCAN           "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.glb_row);
    record(1, 1, 1, 0, c.code, c.newlty, 0.25, 1.0, 1.234e-3, 56.78, c.time);
    // Record 1 brings the header with it, so body() cuts that off before the row is compared.
    EXPECT_EQ(body(glb(1)), c.glb_row + "\n");
    int ierr = 0;
    PRIRES(heading_, c.time, 2, c.newlty, 0.25, 1.0, 1.234e-3, 56.78, 1, 1, 0, nullptr, c.code,
           kLto, ierr);
    EXPECT_EQ(printed(), c.res_row + "\n");
    EXPECT_EQ(ierr, 0);
  }
}

TEST_F(ResultsTable, EventLines) {
  // element, position, type
  const std::vector<std::int32_t> events = {12, 2, 1,  3, -3, 13, 4, 8, 14, 7, -12, 18,
                                            5, 0, 21, 6, 11, 2,  -5, -3, 5};
  const std::string lead(55, ' ');
  // Types 13 and 18 turn a negative position into a layer, -3 into Lay03 and -12 into Lay12, but
  // with type 5 the same -3 prints blanks. Type 21 has neither a label nor a position, and an
  // element number of -5 is printed as it stands.
  const std::string want = lead + "       12   PLAST   END2\n" + lead + "        3   Pile    Lay03\n" +
                           lead + "        4   Soil    Tip \n" + lead + "        7   PilFr   Lay12\n" +
                           lead + "        5" + std::string(15, ' ') + "\n" + lead +
                           "        6   BUCKL" + std::string(7, ' ') + "\n" + lead + "       -5   YIELD" + std::string(7, ' ') + "\n";
  // The event count 7 must agree with the list, which holds 7 triples or 21 integers.
  record(2, 1, 2, 7, 0, 0, 0.5, 1.0, 1.0e-3, 1.0, 0.0);
  const std::string out = glb(2, events);
  // The first line is the result row; the event lines start after its line end.
  EXPECT_EQ(out.substr(out.find('\n') + 1), want);
  int ierr = 0;
  PRIRES(heading_, 0.0, 2, 0, 0.5, 1.0, 1.0e-3, 1.0, 1, 2, 7,
         const_cast<std::int32_t*>(events.data()), 0, kLto, ierr);
  const std::string res = printed();
  EXPECT_EQ(res.substr(res.find('\n') + 1), want);
}

}  // namespace
}  // namespace zanto
