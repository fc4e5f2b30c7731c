// Weights of a model without WEIGHT records, and their refusal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loads/weight_input.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

class WeightInput : public SizingDeck {
 protected:
  int run(const std::string& deck, std::vector<double>& table) {
    start_up();
    read(deck);
    int ierr = 0;
    std::int32_t scratch[2] = {0, 0};
    const std::int32_t melex[2] = {11, 12};
    const std::int32_t mnpex[3] = {1, 2, 3};
    Pro_Weight(rwa(), first(), last(), 2, 3, table.data(), 3, mnpex, 2, melex, 0, 0, 0, nullptr,
               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, scratch, 0,
               nullptr, kPrint, ierr);
    return ierr;
  }
};

TEST_F(WeightInput, NoRecordsNoWeightsAndRecordsRefused) {
  std::vector<double> table(7, 5.0);
  EXPECT_EQ(run("", table), 0);
  EXPECT_EQ(table, (std::vector<double>{0, 0, 0, 0, 0, 0, 5.0}));
  EXPECT_EQ(run("WEIGHT 1 2 100.0\n", table), -1);
  EXPECT_NE(print_file().find("Pro_Weight is not available in this build"), std::string::npos);
}

}  // namespace
}  // namespace zanto
