// Passive parts through the model input processing: MAKEPASS regions and
// lists, and the set-up of the nodes that passive members leave without an
// active element (fixed, mapped to the nearest kept node, their loads moved).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "setup/model_input_processing.h"
#include "support/portal_input_deck.h"

namespace zanto {
namespace {

using IV = std::vector<std::int32_t>;
using RV = std::vector<double>;

// The portal frame with an arm: beam 4 from the right top corner (node 3)
// to node 5 at x = 20, carrying a vertical load at its tip and a uniform
// line load.
const char kPassivePartsArm[] =
    "NODE     5   20.0  0.0  12.0\n"
    "BEAM     4    3    5    1    2\n"
    "NODELOAD 1    5    0.0  0.0  -1000.0\n"
    "BEAMLOAD 1    4    0.0  0.0  -200.0\n";

class PassiveParts : public PortalInputDeck {
 protected:
  void TearDown() override {
    reset_input_processors();
    PortalInputDeck::TearDown();
  }
  int run(const std::string& records) {
    prepare(portal("structure") + records);
    int flag = -99;
    INPPRO(iwa(), rwa(), first(), last(), nocc(), store_start(), flag);
    return flag;
  }
  IV ints(std::string_view name, int from, int n) {
    std::int32_t e = 0;
    const std::int32_t* p = int_array_at(iwa(), name, 0, e);
    return p == nullptr ? IV{} : IV(p + from, p + from + n);
  }
  // The internal number of external node n.
  int node(int n) {
    const IV mnpex = ints("MNPEX", 0, param("NNP"));
    for (std::size_t i = 0; i < mnpex.size(); ++i) {
      if (mnpex[i] == n) return static_cast<int>(i) + 1;
    }
    return 0;
  }
  // MNKEEP in the order of the external node numbers 1..5.
  IV keep_by_external_node() {
    IV keep;
    for (int n = 1; n <= 5; ++n) keep.push_back(ints("MNKEEP", node(n) - 1, 1).at(0));
    return keep;
  }
  RV reals(std::string_view name, int from, int n) {
    std::int32_t e = 0;
    const double* p = real_array_at(iwa(), rwa(), name, 0, e);
    return p == nullptr ? RV{} : RV(p + from, p + from + n);
  }
};

TEST_F(PassiveParts, RegionsAndListsMakeElementsPassive) {
  struct Case {
    std::string records;
    IV melpas;
  };
  const Case cases[] = {
      // Beam 3 (centre 15 0 6) lies in the box; corners in either order, a
      // centre on the face is inside.
      {"MAKEPASS 1 14 -1 -1 16 1 7\n", {0, 0, 1}},
      {"MAKEPASS 1 16 1 6 14 -1 -1\n", {0, 0, 1}},
      // A negative code keeps only what is inside.
      {"MAKEPASS -1 14 -1 -1 16 1 7\n", {1, 1, 0}},
      // Two records: the union of what each makes passive.
      {"MAKEPASS 1 14 -1 -1 16 1 7\nMAKEPASS 1 -1 -1 -1 1 1 7\n", {1, 0, 1}},
      // A slab of half thickness 1 about the plane z = 12: beam 2 only.
      {"MAKEPASS 2 0 0 12 1 0 12 0 1 12 1.0\n", {0, 1, 0}},
      {"MAKEPASS 3 3 1\n", {1, 0, 1}},
      {"MAKEPASS -3 2\n", {1, 0, 1}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(run(c.records), 0) << c.records << print_file();
    EXPECT_EQ(ints("MELPAS", 0, 3), c.melpas) << c.records;
    int npass = 0;
    for (int v : c.melpas) npass += v;
    EXPECT_EQ(param("NPASS"), npass) << c.records;
    std::int32_t e = 0;
    EXPECT_FALSE(ArStat(iwa(), "TSCRA", -1, e) == 3 && ARSIZE(iwa(), "TSCRA", -1, e) > 0);
  }
}

TEST_F(PassiveParts, BadSelectionsEndTheDriver) {
  const std::string head = " * ERROR   IN ROUTINE MKPASS *\n";
  const std::string record = head + "   Error during processing of *MAKEPASS* input \n";
  struct Case {
    std::string records;
    std::string report;
  };
  const Case cases[] = {
      {"MAKEPASS 0\n", head},
      {"MAKEPASS 4 0 0 0 1 1 1 1 2\n", head},
      {"MAKEPASS -100\n", head},
      {"MAKEPASS 2 0 0 12 1 0 12 0 1 12\n", record + "   Too few parameters specified !\n"},
      {"MAKEPASS 1 0 0 0 1 1\n", record + "   Too few parameters specified !\n"},
      {"MAKEPASS 3 2 9\n", record + "   Illegal Element number specified:          9\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.records), 1) << c.records;
    const std::string out = print_file();
    EXPECT_NE(out.find(c.report), std::string::npos) << c.records << out;
  }
}

TEST_F(PassiveParts, APassiveArmLeavesItsTipToTheNearestKeptNode) {
  ASSERT_EQ(run(std::string(kPassivePartsArm) + "MAKEPASS 3 4\n"), 0) << print_file();
  const int nnp = param("NNP"), nel = param("NEL");
  ASSERT_EQ(nnp, 5);
  ASSERT_EQ(nel, 4);
  EXPECT_EQ(param("NPASS"), 1);
  EXPECT_EQ(param("NSKIPNOD"), 1);
  const int tip = node(5), corner = node(3);
  EXPECT_EQ(keep_by_external_node(), (IV{1, 1, 1, 1, 0}));
  EXPECT_EQ(ints("MSN2KN", 0, 2), (IV{tip, corner}));
  EXPECT_EQ(ints("NBOUN", 6 * (tip - 1), 6), IV(6, 1));
  EXPECT_EQ(ints("NBOUN", 6 * (corner - 1), 6), IV(6, 0));
  // Load case 1: the tip load and the arm's line load now act at node 3,
  // statically equivalent about it; nothing is left at the tip or on the arm.
  const RV arm = reals("DLOADI", 6 * nel + 6 * 3, 6);
  EXPECT_EQ(arm, RV(6, 0.0));
  EXPECT_EQ(reals("CLOADI", 6 * nnp + 6 * (tip - 1), 6), RV(6, 0.0));
  const double w = -200.0, len = 5.0;
  const RV node3 = reals("CLOADI", 6 * nnp + 6 * (corner - 1), 6);
  const double fz = -1000.0 + w * len, my = 5.0 * 1000.0 - w * len * len / 2.0;
  EXPECT_NEAR(node3[2], fz, 1e-5 * std::abs(fz));
  EXPECT_NEAR(node3[4], my, 1e-5 * std::abs(my));
  EXPECT_NEAR(node3[0] + node3[1] + node3[3] + node3[5], 0.0, 1e-9);
  // The table of skipped nodes on the print file and on the terminal.
  const std::string table = "Number of Skipped Nodes :          1";
  EXPECT_NE(print_file().find(table), std::string::npos);
  EXPECT_NE(terminal().find(table), std::string::npos);
}

TEST_F(PassiveParts, SkippedNodesKeepTheirLoadsWhenAskedTo) {
  ASSERT_EQ(run(std::string(kPassivePartsArm) + "MAKEPASS 3 4\nNONSTRU 10\n"), 0) << print_file();
  const int nnp = param("NNP");
  EXPECT_EQ(param("NSKIPNOD"), 0);
  const int tip = node(5), corner = node(3);
  EXPECT_EQ(keep_by_external_node(), (IV{1, 1, 1, 1, 0}));
  EXPECT_EQ(ints("NBOUN", 6 * (tip - 1), 6), IV(6, 1));
  EXPECT_EQ(reals("CLOADI", 6 * nnp + 6 * (tip - 1), 6), (RV{0, 0, -1000.0, 0, 0, 0}));
  EXPECT_EQ(reals("CLOADI", 6 * nnp + 6 * (corner - 1), 6), RV(6, 0.0));
  EXPECT_EQ(reals("DLOADI", 6 * param("NEL") + 6 * 3, 6), (RV{0, 0, -200.0, 0, 0, -200.0}));
  EXPECT_EQ(print_file().find("Skipped Nodes"), std::string::npos);
}

TEST_F(PassiveParts, NoActiveElementLeavesNoNodeToTakeTheLoads) {
  // The selection is accepted; the set-up finds no kept node for the loads.
  EXPECT_EQ(run("MAKEPASS -1 100 100 100 101 101 101\n"), 1);
  const std::string out = print_file();
  EXPECT_NE(out.find("*** ERROR IN Mk_MSN2KN ***\n * ERROR   IN ROUTINE Pass00 *"),
            std::string::npos)
      << out;
  EXPECT_EQ(param("NPASS"), 3);
  // Asked to leave the loads where they are, the set-up only fixes the nodes.
  ASSERT_EQ(run("MAKEPASS -1 100 100 100 101 101 101\nNONSTRU 10\n"), 0) << print_file();
  EXPECT_EQ(param("NSKIPNOD"), 0);
  EXPECT_EQ(ints("NBOUN", 0, 24), IV(24, 1));
}

TEST_F(PassiveParts, SleepingPassiveAndDamagedElementsThroughTheDriver) {
  // Beams 2 and 3 sleep until load case 2, the arm is passive, beam 2 has a
  // damage definition.
  ASSERT_EQ(run(std::string(kPassivePartsArm) +
                "ACTIVELM 0 2 2 3\nMAKEPASS 3 4\nDAMAGE 3 0.5 0.5 1 2\n"),
            0)
      << print_file();
  const int nel = param("NEL");
  const IV melex = ints("MELEX", 0, nel);
  const IV melact = ints("MELACT", 0, nel), melpas = ints("MELPAS", 0, nel);
  const IV mdamdef = ints("MDAMDEF", 0, nel);
  int sleeping = 0, passive = 0;
  for (int e = 0; e < nel; ++e) {
    const int id = melex[static_cast<std::size_t>(e)];
    EXPECT_EQ(melact[static_cast<std::size_t>(e)], id == 2 || id == 3 ? 2 : 0) << id;
    EXPECT_EQ(melpas[static_cast<std::size_t>(e)], id == 4 ? 1 : 0) << id;
    EXPECT_EQ(mdamdef[static_cast<std::size_t>(e)], id == 2 ? 1 : 0) << id;
    sleeping += melact[static_cast<std::size_t>(e)] != 0;
    passive += melpas[static_cast<std::size_t>(e)];
  }
  EXPECT_EQ(param("nSleepDf"), sleeping);
  EXPECT_EQ(param("NPASS"), passive);
  EXPECT_EQ(param("NSKIPNOD"), 1);
  EXPECT_EQ(param("nDamDef"), 1);
}

}  // namespace
}  // namespace zanto
