// Prescribed-motion input: records into the prescribed-motion store, dof
// codes, soil selections, boundary motion and the refusals.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "loads/input/prescribed_motion_input.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

// Nodes 11, 12, 13 at levels 10, 5 and 0 above the mud line (z 0, -5, -10,
// Z_Mud -10), soil numbers 0, 1, 2; load cases 5 and 6.
class PrescribedMotionInput : public SizingDeck {
 protected:
  static constexpr int kNnp = 3, kCases = 2;
  const std::vector<std::int32_t> mnpex = {11, 12, 13};
  const std::vector<std::int32_t> mexloa = {5, 6};
  const std::vector<std::int32_t> msoiln = {0, 1, 2};
  const std::vector<double> tcoord = {0, 0, 0, 0, 0, -5, 0, 0, -10};
  std::vector<std::int32_t> nboun, mpmppd, mpprdi, mpdtyp, mpmpwl, mpwalo;
  std::vector<double> predis;
  // Boundary codes before the reading (none when empty).
  std::vector<std::int32_t> preset;

  int run(const std::string& deck, int nwprdi = 20, int nwpredis = 60) {
    start_up();
    read(deck);
    nboun = preset.empty() ? std::vector<std::int32_t>(6 * kNnp, 0) : preset;
    mpmppd.assign(kCases + 1, 0);
    mpprdi.assign(nwprdi, 0);
    predis.assign(nwpredis, 0.0);
    mpdtyp.assign(kCases, -1);
    mpmpwl.assign(kCases + 1, 0);
    mpwalo.assign(10, 0);
    int ierr = 0;
    const std::int32_t none = 0;
    PROPDI(rwa(), first(), last(), kCases, mexloa.data(), mnpex.data(), kNnp, nboun.data(),
           mpmppd.data(), mpprdi.data(), predis.data(), 0, msoiln.data(), tcoord.data(), -10.0,
           mpmpwl.data(), mpwalo.data(), 0, 0, 0, &none, &none, &none, &none, &none, nullptr, 1,
           mpdtyp.data(), nwprdi, nwpredis, kPrint, ierr);
    return ierr;
  }
  // Record r of the store: node, code and values.
  std::vector<double> record(int r) {
    return std::vector<double>(predis.begin() + mpprdi[r - 1] - 1, predis.begin() + mpprdi[r] - 1);
  }
};

TEST_F(PrescribedMotionInput, NodeRecordsAreStoredInDofOrder) {
  ASSERT_EQ(run("NODEDISP 5 12 31 0.5 0.2\nNODEVELO 6 13 1203 1 2 3\n"), 0) << print_file();
  EXPECT_EQ(mpmppd, (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(mpdtyp, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(record(1), (std::vector<double>{2, 101000100, 0.2, 0.5}));
  EXPECT_EQ(record(2), (std::vector<double>{3, 111000200, 1, 2, 3}));
  EXPECT_EQ(std::vector<std::int32_t>(nboun.begin() + 6, nboun.begin() + 12),
            (std::vector<std::int32_t>{2, 0, 2, 0, 0, 0}));
}

TEST_F(PrescribedMotionInput, LoadCaseWithoutRecordsKeepsAnEmptyRange) {
  ASSERT_EQ(run("NODEACC 6 11 4 1.5\n"), 0) << print_file();
  EXPECT_EQ(mpmppd, (std::vector<std::int32_t>{1, 1, 2}));
  EXPECT_EQ(mpdtyp, (std::vector<std::int32_t>{0, 3}));
}

TEST_F(PrescribedMotionInput, SoilNodesInAnInclusiveLevelBand) {
  // Type 1: upper 5, lower 0 selects the soil nodes 12 (level 5) and 13
  // (level 0); node 11 is no soil node. Type 2 with soil number 7 selects
  // nothing and is no error.
  ASSERT_EQ(run("SOILDISP 5 1 5 0 3 0.1\nSOILDISP 5 2 7 1 0.3\nNODEDISP 5 11 1 9\n"), 0)
      << print_file();
  EXPECT_EQ(mpmppd[1], 4);
  EXPECT_EQ(record(1), (std::vector<double>{1, 100000100, 9}));
  EXPECT_EQ(record(2), (std::vector<double>{2, 1000100, 0.1}));
  EXPECT_EQ(record(3), (std::vector<double>{3, 1000100, 0.1}));
}

TEST_F(PrescribedMotionInput, BoundaryMotionTakesTheDofsOfCodeTwo) {
  // Fields 7..12 give a value for every dof; only those of code 2 count.
  const std::string deck = "BNDISPL 6 2 0 0 2 0 1 2 3 4 5 6\n";
  ASSERT_EQ(run(deck), -1);  // node 2 has no dof of code 2 yet
  EXPECT_EQ(print_file(),
            "\n  *** ERROR IN PROPDI ***\n\n\n   Error during read of *BNDISPL *  input: \n"
            "   Illegal Constraint Dof Code  !!   \n"
            "   Load Case Number                :          6\n"
            "   Node      Number  (internal)    :          2\n" +
                deck_line(1));
  preset = {0, 0, 0, 0, 0, 0, 2, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  ASSERT_EQ(run(deck), 0) << print_file();
  EXPECT_EQ(mpdtyp, (std::vector<std::int32_t>{0, 2}));
  EXPECT_EQ(record(1), (std::vector<double>{2, 101000200, 1, 3}));
}

TEST_F(PrescribedMotionInput, DofCodes) {
  struct Case {
    int code;
    int count;
    std::vector<std::int32_t> flags;
  };
  const double in[6] = {10, 20, 30, 40, 50, 60};
  const Case cases[] = {{31, 2, {1, 0, 1, 0, 0, 0}}, {1203, 3, {1, 1, 1, 0, 0, 0}},
                        {654321, 6, {1, 1, 1, 1, 1, 1}}, {11, -1, {0, 0, 0, 0, 0, 0}},
                        {7, -1, {0, 0, 0, 0, 0, 0}},     {0, 0, {0, 0, 0, 0, 0, 0}},
                        {1234567, -1, {0, 0, 0, 0, 0, 0}}};
  for (const Case& c : cases) {
    std::vector<std::int32_t> flags(6, 9);
    double out[6] = {};
    int count = 0;
    PDI_DofCode(c.code, in, flags.data(), count, out);
    EXPECT_EQ(count, c.count) << c.code;
    EXPECT_EQ(flags, c.flags) << c.code;
  }
  // Values come out in dof order: "31" gives dof 1 the second value.
  std::int32_t flags[6];
  double out[6];
  int count = 0;
  PDI_DofCode(31, in, flags, count, out);
  EXPECT_EQ(out[0], 20);
  EXPECT_EQ(out[1], 10);
}

TEST_F(PrescribedMotionInput, RefusedRecords) {
  struct Case {
    std::string deck;
    std::string keyword;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"NODEDISP 5 12 1\n", "NODEDISP", {"   Too few parameters given      :          3"}},
      {"NODEDISP 5 0 1 1\n", "NODEDISP", {"   Illegal Node  ID number :          0"}},
      {"NODEDISP 5 99 1 1\n", "NODEDISP", {"   Nonexisiting  Node ID number :         99"}},
      {"NODEDISP 5 12 11 1 1\n", "NODEDISP",
       {"   Illegal Constraint Dof Code     :         11",
        "   Load Case Number                :          5",
        "   Node      Number                :         12"}},
      {"NODEVELO 5 12 12 1\n", "NODEVELO",
       {"   Inconsitency betwwen Dof code and data specified ",
        "   Load Case Number                :          5",
        "   Node      Number                :         12"}},
      {"SOILACC 5 4 1 1 1\n", "SOILACC",
       {"   Load Case Number                :          5",
        "   Illegal Type                    :          4"}},
      {"NODEDISP 5 12 1 1\nNODEVELO 5 12 1 1\n", "NODEVELO",
       {"   Prescribed displacement, velocity or acceleration",
        "   can NOT be specified with same Load Case Number  ",
        "   Occured for Load Case Number              :          5"}},
      {"NODEACC 5 12 1 1\nSOILDISP 5 2 1 1 1\n", "SOILDISP",
       {"   Prescribed displacement, velocity or acceleration",
        "   can NOT be specified with same Load Case Number  ",
        "   Occured for Load Case Number              :          5"}},
      {"NODEDISP 6 12 1 1\nBNDISPL 6 1 0 0 2 0 1 2 3 4 5 6\n", "BNDISPL",
       {"   Prescribed displacement, velocity or acceleration",
        "   defined through NODEDISP, NODEVELO, NODEACC        ",
        "   can NOT be specified through *BNDISPL*             ",
        "   using same Load Case Number                        ",
        "   Occured for Load Case Number              :          6"}},
      // The store holds two records' values: the third is refused.
      {"NODEDISP 5 11 123456 1 2 3 4 5 6\nNODEDISP 5 12 123456 1 2 3 4 5 6\n"
       "NODEDISP 5 13 1 1\n",
       "NODEDISP", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.deck, 20, 16), -1) << c.deck;
    std::string expected = "\n  *** ERROR IN PROPDI ***\n\n\n   Error during read of *" +
                           c.keyword + std::string(8 - c.keyword.size(), ' ') + "*  input: \n";
    for (const std::string& line : c.lines) expected += line + "\n";
    EXPECT_EQ(print_file(), expected + deck_last_line(c.deck)) << c.deck;
  }
}

TEST(PrescribedMotionBoundary, NodesWithoutElementsAreFixed) {
  // Node 2 carries prescribed motion but no element: fixed in all six dofs.
  std::vector<std::int32_t> nboun = {2, 0, 0, 0, 0, 0, 2, 2, 0, 0, 0, 0};
  const std::vector<std::int32_t> mnelnp = {1, 0};
  PDI_DefCode(2, mnelnp.data(), nboun.data());
  EXPECT_EQ(nboun, (std::vector<std::int32_t>{2, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}));
}

}  // namespace
}  // namespace zanto
