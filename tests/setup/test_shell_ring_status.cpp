#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "setup/model_input_services.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using IntVector = std::vector<std::int32_t>;

// Two shell rings: element 2 (centre node 1, surface nodes 2-4) and element
// 3 (centre node 5, surface nodes 6-7); element 1 is a beam 1-5.
struct ShellRings : TerminalTest {
  IntVector mnpc = {1, 5, 1, 2, 3, 4, 5, 6, 7}, mp = {1, 3, 7, 10};
  IntVector msc = IntVector(6 * 7, 1);
  int run(const IntVector& table) {
    int ierr = 0;
    UPMSC(table.data(), mnpc.data(), mp.data(), msc.data(), static_cast<int>(table.size() / 3), 3,
          0, 6, ierr);
    return ierr;
  }
  IntVector codes(int node) {
    return IntVector(msc.begin() + 6 * (node - 1), msc.begin() + 6 * node);
  }
};

TEST_F(ShellRings, SurfaceNodesKeepOnlyTheirOwnFreedoms) {
  // Columns: element, unused, node count minus one.
  ASSERT_EQ(run({2, 3, 0, 0, 3, 2}), 0);
  const IntVector surface = {0, 0, 1, 1, 1, 0}, untouched = IntVector(6, 1);
  for (int node : {2, 3, 4, 6, 7}) EXPECT_EQ(codes(node), surface) << node;
  for (int node : {1, 5}) EXPECT_EQ(codes(node), untouched) << node;
  EXPECT_EQ(printed(), "");
}

TEST_F(ShellRings, NodeCountOfTheTableMustMatchTheElement) {
  struct Case {
    IntVector table;
    const char* counts;
  };
  const Case cases[] = {
      {{2, 0, 4}, "ITEST  =          4\nNENOD  =          5\n"},
      // An element number outside the model has no nodes.
      {{9, 0, 3}, "ITEST  =          0\nNENOD  =          4\n"},
  };
  for (const Case& c : cases) {
    msc.assign(msc.size(), 1);
    EXPECT_EQ(run(c.table), -1);
    EXPECT_EQ(printed(), std::string("*** ERROR IN UPMSC ***\n"
                                     "CALCULATED NENOD AND NENOD FROM MPMNPC NOT EQUAL:\n") +
                             c.counts);
    EXPECT_EQ(msc, IntVector(6 * 7, 1));
  }
}

}  // namespace
}  // namespace zanto
