// The joint-capacity input: "CHJOINT" records checked against the model's
// nodes, elements, geometries and materials, the code-dependent data of user
// joints and user springs, the almost parallel brace check, and the records
// "JSURFSIZ", "JNTPLAS ", "JNT_FORM" and "JNTOPTION"; each error message once
// with its exact text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "data/work_array_store.h"
#include "joints/joint_input.h"
#include "numerics/number_utilities.h"
#include "support/booked_arrays.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using Ints = std::vector<std::int32_t>;
using Reals = std::vector<double>;

constexpr double kInputPi = 3.14159265358979323846;

// The model: nodes 101..106 (internal 1..6); node 101 at the origin is the
// joint node. Element 11 (chord-1) runs from 101 to 102 at (-10, 0, 0),
// element 12 (chord-2) to 103 at (10, 0, 0), element 13 (the brace) to 104
// at the brace angle from chord-1, element 14 (a spring) to 105 at (0, 0, 5).
// Element 15 runs from node 106 at (0, 10, 0) to 103, element 16 from 103
// to 107 at (10, 0, 5), so that node 103 is a second joint node (chords 12
// and 15, brace 16). Geometries 1 and 2, materials 7 and 8.
struct JointModel {
  double brace_degrees = 45.0;
  bool brace_at_joint = true;
  bool grounded_spring = false;  // element 14 with the joint node alone
};

class JointInput : public SizingDeck {
 protected:
  static constexpr int kMxhapr = 31;

  // Books the model and the joint tables for `njoint` joints and reads the
  // deck; the record store starts behind the bookings.
  void prepare(const std::string& deck, int njoint, const JointModel& model = {},
               int mxbrace = 12, int iverdefs = 860, int isurf1 = 0) {
    start_up();
    std::int32_t* w = iwa();
    double* r = rwa();
    const double th = model.brace_degrees * kInputPi / 180.0;
    book_filled(w, r, "MNPEX", Ints{101, 102, 103, 104, 105, 106, 107}, 0);
    book_filled(w, r, "MELEX", Ints{11, 12, 13, 14, 15, 16}, 0);
    book_filled(w, r, "MEXGEO", Ints{1, 2}, 0);
    book_filled(w, r, "MEXMAT", Ints{7, 8}, 0);
    if (model.grounded_spring) {
      book_filled(w, r, "MNPC", Ints{1, 2, 1, 3, 1, 4, 1, 6, 3, 3, 7}, 0);
      book_filled(w, r, "MPMNPC", Ints{1, 3, 5, 7, 8, 10, 12}, 0);
    } else {
      book_filled(w, r, "MNPC",
                  Ints{1, 2, 1, 3, model.brace_at_joint ? 1 : 6, 4, 1, 5, 6, 3, 3, 7}, 0);
      book_filled(w, r, "MPMNPC", Ints{1, 3, 5, 7, 9, 11, 13}, 0);
    }
    book_filled(w, r, "TCOORD",
                Reals{0, 0, 0, -10, 0, 0, 10, 0, 0, -5 * std::cos(th), 5 * std::sin(th), 0,
                      0, 0, 5, 0, 10, 0, 10, 0, 5},
                0);
    book_filled(w, r, "MJNTDA", Ints(static_cast<std::size_t>(5 * njoint), 77), 0);
    book_filled(w, r, "MJNTOPT", Ints(static_cast<std::size_t>(3 * njoint), 77), 0);
    book_filled(w, r, "MJNTFORM", Ints(static_cast<std::size_t>(njoint), 77), 0);
    book_filled(w, r, "XDATAJNT", Reals(static_cast<std::size_t>(100 * njoint), 0.0), 0);
    book_filled(w, r, "USJOIN", Reals(static_cast<std::size_t>(10 * mxbrace * njoint), 5.0), 0);
    book_filled(w, r, "SRSJNT", Reals(static_cast<std::size_t>(njoint), 0.0), 0);
    book_filled(w, r, "HAPJNT", Reals(static_cast<std::size_t>(kMxhapr * njoint), 0.0), 0);
    start_ = DMSINF(w, 4) / 2 + 2;
    next_ = start_;
    mem_[static_cast<std::size_t>(start_ - 1)] = 0.0;
    mem_[static_cast<std::size_t>(start_)] = 0.0;
    set_param("MXJNTOPT", 3);
    set_param("MxBrace", mxbrace);
    set_param("iVerDefs", iverdefs);
    sizcom().NJOINT = njoint;
    sizcom().NMA = 2;
    maxcom().MXHAPR = kMxhapr;
    swtcom().ISURF1 = isurf1;
    read(deck);
  }

  int projnt() {
    int ierr = 0;
    PROJNT(iwa(), rwa(), first(), last(), 7, 6, 2, kPrint, ierr);
    return ierr;
  }
  int run(const std::string& deck, int njoint, const JointModel& model = {}, int mxbrace = 12,
          int iverdefs = 860, int isurf1 = 0) {
    prepare(deck, njoint, model, mxbrace, iverdefs, isurf1);
    return projnt();
  }

  Ints ints(std::string_view name, int n) { return booked_ints(iwa(), name, n); }
  Reals reals(std::string_view name, int n) { return booked_reals(iwa(), rwa(), name, n); }
  // The surface sizes of joint j.
  std::pair<double, double> surface(int j) {
    double c = reals("SRSJNT", j)[static_cast<std::size_t>(j - 1)], re = 0, im = 0;
    CPXPAR(c, re, im, 2);
    return {re, im};
  }
};

const std::string kTraceOnly = "\n  *** ERROR IN PROJNT ***\n";
const std::string kTrace = kTraceOnly + "\n";
std::string chjoint_error(const std::string& lines) {
  return kTrace + "   Error during read of \"CHJOINT\" input \n" + lines;
}

TEST_F(JointInput, DefaultCodeAndStoredRow) {
  // Four fields: the code by iVerDefs, and MJNTOPT word 1 stays 0.
  for (int iverdefs : {859, 860}) {
    ASSERT_EQ(run("CHJOINT 101 11 12 2\n", 1, {}, 12, iverdefs), 0) << print_file();
    EXPECT_EQ(ints("MJNTDA", 5), (Ints{1, 1, 2, 2, iverdefs == 859 ? -1 : -11}));
    EXPECT_EQ(ints("MJNTOPT", 3), (Ints{0, 0, 2}));
    EXPECT_EQ(ints("MJNTFORM", 1)[0], iverdefs == 859 ? 0 : 3);
    EXPECT_EQ(surface(1), (std::pair<double, double>{0.5, 1.0}));
    EXPECT_EQ(print_file(), "");
  }
  // A code given: word 1 is 1; geometry 0 is none (-1).
  ASSERT_EQ(run("CHJOINT 101 11 12 0 -101 0\n", 1), 0) << print_file();
  EXPECT_EQ(ints("MJNTDA", 5), (Ints{1, 1, 2, -1, -101}));
  EXPECT_EQ(ints("MJNTOPT", 3), (Ints{1, 0, -1}));
  EXPECT_EQ(ints("MJNTFORM", 1)[0], 1);
  // The zero-filled user slots.
  EXPECT_EQ(reals("USJOIN", 3), (Reals{0, 0, 0}));
}

TEST_F(JointInput, TwoBeamsAndASpringMakeAJoint) {
  // The brace is not at the joint: chords 11, 12 and the spring 14 remain.
  JointModel m;
  m.brace_at_joint = false;
  EXPECT_EQ(run("CHJOINT 101 11 12\n", 1, m), 0) << print_file();
}

TEST_F(JointInput, AlmostParallelBraces) {
  struct Case {
    double degrees;
    bool reported;
  } const cases[] = {{9.9, true}, {10.0, false}, {45.0, false}, {170.0, false}, {170.1, true}};
  for (const Case& c : cases) {
    JointModel m;
    m.brace_degrees = c.degrees;
    const int ierr = run("CHJOINT 101 11 12 1 -7 0.5\n", 1, m);
    const std::string out = print_file();
    if (!c.reported) {
      EXPECT_EQ(ierr, 0) << c.degrees << out;
      EXPECT_EQ(out, "") << c.degrees;
      continue;
    }
    // Listed at once, the joint stored, the input read to its end, and then
    // refused with the trace alone.
    EXPECT_EQ(ierr, -1) << c.degrees;
    EXPECT_EQ(out, "*** Almost parallel Brace(s) ***    (Pile-In-Leg?)\n"
                   " Joint   :        101\n"
                   " Element :         13     Angle : " +
                       std::string(c.degrees < 90 ? "     9.900" : "   170.100") +
                       "\n*** ERROR IN MSC_0061 ***\n"
                       "\n   Error during read of \"CHJOINT\" input \n"
                       "   Problems with joint                       :        101\n" +
                       kTraceOnly)
        << c.degrees;
    EXPECT_EQ(ints("MJNTDA", 5), (Ints{1, 1, 2, 1, -7}));
    EXPECT_NEAR(reals("XDATAJNT", 1)[0], 0.5, 0);
  }
  // An element at the joint node with other than two nodes (a spring to
  // ground) fails the check as well.
  JointModel grounded;
  grounded.grounded_spring = true;
  EXPECT_EQ(run("CHJOINT 101 11 12\n", 1, grounded), -1);
  EXPECT_EQ(print_file(), "*** ERROR IN MSC_0061 ***\n"
                          "\n   Error during read of \"CHJOINT\" input \n"
                          "   Problems with joint                       :        101\n" +
                              kTraceOnly);
}

TEST_F(JointInput, ChjointErrors) {
  struct Case {
    const char* deck;
    int njoint;
    std::string report;
  } const cases[] = {
      {"CHJOINT 109 11 12\n", 1,
       chjoint_error("   Incorrect node for joint specification:          1\n"
                     "   Input node number (external no)       :        109\n")},
      {"CHJOINT 101 19 12\n", 1,
       chjoint_error("   Incorrect chord-1 for joint specification:          1\n"
                     "   Input element number (external no)       :         19\n")},
      {"CHJOINT 101 11 19\n", 1,
       chjoint_error("   Incorrect chord-2 for joint specification:          1\n"
                     "   Input element number (external no)       :         19\n")},
      {"CHJOINT 101 11 12 3\n", 1,
       chjoint_error("   Incorrect geometry for joint specification:          1\n"
                     "   Input geometry number (external no)       :          3\n")},
      {"CHJOINT 101 11 12\nCHJOINT 101 11 12\n", 2,
       chjoint_error("   Doubly defined joint specification    :          2\n"
                     "   Input node number already used        :        101\n")},
      {"CHJOINT 101 15 12\n", 1,
       chjoint_error("   Element number                        :         15\n"
                     "   is not connected to node number       :        101\n")},
      {"CHJOINT 106 15 15\n", 1,
       chjoint_error("   Less than 3 elements connected to node    :        106\n")},
      {"CHJOINT 101 11 12 0 -3 1 2 3 4 5 13 13 1 2 3 4\n", 1,
       chjoint_error("   Too many braces                          :         13\n"
                     "   Max available                            :         12\n")},
      {"CHJOINT 101 11 12 0 -3 1 2 3 4 5 1 19 1 2 3 4\n", 1,
       chjoint_error("   Incorrect brace at USER-joint number     :          1\n"
                     "   Input brace element  (external no)       :         19\n")},
      {"CHJOINT 101 11 12 0 -3 1 2 3 4 5 1 15 1 2 3 4\n", 1,
       chjoint_error("   Element number                        :         15\n"
                     "   is not connected to node number       :        101\n")},
      {"CHJOINT 101 11 12 0 -3 1 2 3 4 5 1 13 1 2 3\n", 1,
       chjoint_error("   Data missing for USER-defined joint number:          1\n")},
      {"CHJOINT 101 11 12 0 -101 1 13 9\n", 1,
       chjoint_error("   Incorrect Material for joint specification:          1\n"
                     "   Input material number (external no)       :          9\n")},
      {"CHJOINT 101 11 12\n", 2, kTraceOnly + "   Line(s) \"CHJOINT \"  missing\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.deck, c.njoint), -1) << c.deck;
    EXPECT_EQ(print_file(), c.report) << c.deck;
  }
}

TEST_F(JointInput, UserJointSlots) {
  // nb braces need 5 nb + 11 fields: 5 nb + 10 is short.
  EXPECT_EQ(run("CHJOINT 101 11 12 0 -3 1 2 3 4 5 2 13 1 2 3 4 14 6 7 8\n", 1), -1);
  EXPECT_EQ(print_file(), chjoint_error("   Data missing for USER-defined joint number:          1\n"));
  ASSERT_EQ(run("CHJOINT 101 11 12 2 -3 1 2 3 4 5 2 13 1 2 3 4 14 6 7 8 9\n", 1), 0)
      << print_file();
  // Geometry always none for a user joint; slot s: brace, the five joint
  // values, the four brace values.
  EXPECT_EQ(ints("MJNTDA", 5), (Ints{1, 1, 2, -1, -3}));
  EXPECT_EQ(reals("USJOIN", 20),
            (Reals{3, 1, 2, 3, 4, 5, 1, 2, 3, 4, 4, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(ints("MJNTFORM", 1)[0], 0);
  // User springs: [brace, 3.0, material].
  ASSERT_EQ(run("CHJOINT 101 11 12 0 -101 2 13 8 14 7\n", 1), 0) << print_file();
  EXPECT_EQ(reals("USJOIN", 13), (Reals{3, 3, 2, 0, 0, 0, 0, 0, 0, 0, 4, 3, 1}));
}

TEST_F(JointInput, RecordsBeyondTheTablesAreRefused) {
  // User springs: more braces than MxBrace would overrun USJOIN.
  EXPECT_EQ(run("CHJOINT 101 11 12 0 -101 3 13 8 14 7 13 8\n", 1, {}, 2), -1);
  EXPECT_EQ(print_file(), chjoint_error("   Too many braces                          :          3\n"
                                        "   Max available                            :          2\n"));
  // A negative material defines none.
  EXPECT_EQ(run("CHJOINT 101 11 12 0 -101 1 13 -8\n", 1), -1);
  EXPECT_EQ(print_file(),
            chjoint_error("   Incorrect Material for joint specification:          1\n"
                          "   Input material number (external no)       :         -8\n"));
  // At most 100 extra values of a code joint (ten to a continuation line).
  std::string deck = "CHJOINT 101 11 12 0 -9";
  for (int k = 1; k <= 100; ++k) deck += (k % 10 == 1 ? "\n       " : " ") + std::to_string(k);
  ASSERT_EQ(run(deck + "\n", 1), 0) << print_file();
  EXPECT_EQ(reals("XDATAJNT", 100)[99], 100.0);
  EXPECT_EQ(run(deck + " 101\n", 1), -1);
  EXPECT_EQ(print_file(), chjoint_error("   Too many values for joint specification :          1\n"
                                        "   Values given (at most 100)              :        101\n"));
}

TEST_F(JointInput, SurfaceSizes) {
  ASSERT_EQ(run("CHJOINT 101 11 12\nJSURFSIZ 0.25 10.0\n", 1), 0) << print_file();
  EXPECT_EQ(surface(1), (std::pair<double, double>{0.25, 10.0}));
  ASSERT_EQ(run("CHJOINT 101 11 12\nJSURFSIZ 0.75 2.0 101\n", 1), 0) << print_file();
  EXPECT_EQ(surface(1), (std::pair<double, double>{0.75, 2.0}));
  const std::string head = kTrace + "   Error during read of \"JSURFSIZ\" input \n";
  struct Case {
    const char* deck;
    std::string report;
  } const cases[] = {
      {"JSURFSIZ 0.25 10.001\n", head + "   Illegal Bounding Surface Parameter    :       10.001\n"},
      {"JSURFSIZ 0.25\n", head + "   Too few parameters given              :          1\n"},
      {"JSURFSIZ 0.25 2.0 102\n", head + "   Incorrect node number                 :        102\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(std::string("CHJOINT 101 11 12\n") + c.deck, 1), -1) << c.deck;
    EXPECT_EQ(print_file(), c.report) << c.deck;
  }
}

TEST_F(JointInput, PlasticityParameters) {
  // Switch 0: pairs (a, b / a); each record starts from (0.002, 125).
  // Record 1 (joint 101) gives all twelve; record 2 for joint 106 would be
  // ignored (only NJOINT records are read).
  ASSERT_EQ(run("CHJOINT 101 11 12\n"
                "JNTPLAS 101 0.01 1 0.02 2 0.03 3 0.04 4 0.05 5 0.06 6\n"
                "JNTPLAS 106 0.01\n",
                1),
            0)
      << print_file();
  Reals h = reals("HAPJNT", 24);
  EXPECT_NEAR(h[0], 0.01, 1e-15);
  EXPECT_NEAR(h[1], 100.0, 1e-12);
  EXPECT_NEAR(h[11], 100.0, 1e-12);
  EXPECT_EQ(h[12], h[0]);
  EXPECT_EQ(h[23], h[11]);
  // Two records in a row: the second, with a alone, takes b from the
  // defaults (125 / 0.004 = 31250), not the first record's b / a divided
  // again (250 / 0.002 / 0.004).
  ASSERT_EQ(run("CHJOINT 101 11 12\nCHJOINT 103 12 15\n"
                "JNTPLAS 103 0.002 250\nJNTPLAS 103 0.004\n",
                2),
            0)
      << print_file();
  h = reals("HAPJNT", 2 * kMxhapr);
  EXPECT_NEAR(h[kMxhapr], 0.004, 1e-15);
  EXPECT_NEAR(h[kMxhapr + 1], 125.0 / 0.004, 1e-6);
  // Joint 101, named on no record, keeps the defaults (0.002, 125 / 0.002).
  EXPECT_EQ(h[0], double(0.002f));
  EXPECT_EQ(h[1], double(125.0f) / double(0.002f));
  EXPECT_EQ(h[12], h[0]);
  EXPECT_EQ(h[13], h[1]);
  // Switch 1: zeros by default, b must vanish.
  ASSERT_EQ(run("CHJOINT 101 11 12\nJNTPLAS 101 0.3\n", 1, {}, 12, 860, 1), 0) << print_file();
  h = reals("HAPJNT", 2);
  EXPECT_NEAR(h[0], 0.3, 1e-7);
  EXPECT_EQ(h[1], 0.0);
  // A joint named on no record: zeros under switch 1 as well.
  ASSERT_EQ(run("CHJOINT 101 11 12\n", 1, {}, 12, 860, 1), 0) << print_file();
  EXPECT_EQ(reals("HAPJNT", 24), Reals(24, 0.0));
  const std::string plas = kTrace + "   Error during read of \"JNTPLAS \" input \n";
  struct Case {
    const char* deck;
    int isurf1;
    std::string report;
  } const cases[] = {
      {"JNTPLAS 101 0.3 1 2\n", 0, kTraceOnly},   // neither 1, 2 nor 12 values
      {"JNTPLAS 101 0.000001\n", 0, kTraceOnly},  // a below 1e-5
      {"JNTPLAS 101 0.01 -1\n", 0, kTraceOnly},   // b not positive
      {"JNTPLAS 101 0.3 0.1\n", 1, plas + "   Joint node number                     :        101\n"},
      {"JNTPLAS 102 0.3\n", 0, plas + "   Joint node number                     :        102\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(std::string("CHJOINT 101 11 12\n") + c.deck, 1, {}, 12, 860, c.isurf1), -1)
        << c.deck;
    EXPECT_EQ(print_file(), c.report) << c.deck;
  }
}

TEST_F(JointInput, JointModelsAndOptions) {
  // Codes -1..-3: model 0; -4..-11: 3; -101: 1; a "JNT_FORM" record sets
  // them all or the listed joints.
  ASSERT_EQ(run("CHJOINT 101 11 12 0 -8\nJNT_FORM 2\n", 1), 0) << print_file();
  EXPECT_EQ(ints("MJNTFORM", 1)[0], 2);
  ASSERT_EQ(run("CHJOINT 101 11 12 0 -8\nJNT_FORM\nJNT_FORM 1 101\n", 1), 0) << print_file();
  EXPECT_EQ(ints("MJNTFORM", 1)[0], 1);
  // "JNTOPTION" 1 without nodes: every joint model 1 with code -1.
  ASSERT_EQ(run("CHJOINT 101 11 12 1 -8\nJNTOPTION 1\n", 1), 0) << print_file();
  EXPECT_EQ(ints("MJNTFORM", 1)[0], 1);
  EXPECT_EQ(ints("MJNTDA", 5), (Ints{1, 1, 2, 1, -1}));
  EXPECT_EQ(ints("MJNTOPT", 3), (Ints{1, 1, 1}));
  // Option 2 stores -1 and keeps the model; other options are not read here.
  ASSERT_EQ(run("CHJOINT 101 11 12 0 -8\nJNTOPTION 2 101\nJNTOPTION 300 999\n", 1), 0)
      << print_file();
  EXPECT_EQ(ints("MJNTOPT", 3), (Ints{1, -1, -1}));
  EXPECT_EQ(ints("MJNTFORM", 1)[0], 3);
  EXPECT_EQ(run("CHJOINT 101 11 12\nJNT_FORM 1 104\n", 1), -1);
  EXPECT_EQ(print_file(), kTrace + "   Error during read of \"JNT_FORM\" input \n"
                                   "   Incorrect node number                 :        104\n");
  EXPECT_EQ(run("CHJOINT 101 11 12\nJNTOPTION 1 104\n", 1), -1);
  EXPECT_EQ(print_file(), kTrace + "   Error during read of \"JNTOPTION\" input \n"
                                   "   Incorrect node number                 :        104\n");
}

}  // namespace
}  // namespace zanto
