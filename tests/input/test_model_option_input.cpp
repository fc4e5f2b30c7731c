// Model-option processors of a model that gives none of their records, and
// their refusal of records this build does not process.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "input/model_option_input.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;

// Elements 1..3 (external 11..13), one material and one geometry.
class ModelOptionInput : public SizingDeck {
 protected:
  const std::int32_t melex[3] = {11, 12, 13};
  const std::int32_t meltyp[3] = {15, 15, 15};
  const std::int32_t melmat[3] = {1, 1, 1};
  const std::int32_t mexmat[1] = {7};
  const std::int32_t melgeo[3] = {1, 1, 1};
  const std::int32_t mexgeo[1] = {3};
  const std::int32_t mnpex[4] = {1, 2, 3, 4};
  I scratch = I(8, 0);

  // Runs one processor on the deck; its status.
  int run(const std::string& deck, const std::function<void(int&)>& call) {
    start_up();
    read(deck);
    int ierr = 0;
    call(ierr);
    return ierr;
  }
};

struct Processor {
  const char* name;
  const char* deck;  // a record the processor would need
  std::function<void(int&)> call;
};

TEST_F(ModelOptionInput, ModelsWithoutTheirRecordsPassAndRecordsAreRefused) {
  I nboun(24, 0);
  int nelgrp = 0, ngroups = -1;
  const Processor processors[] = {
      {"Pro_Grup", "GROUPDEF 1 1 11\n",
       [&](int& ierr) {
         Pro_Grup(rwa(), first(), last(), 0, nullptr, 0, ngroups, 0, 0, 0, nullptr, nullptr,
                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 4, 3, 1, melmat,
                  mexmat, mnpex, melex, nullptr, nullptr, meltyp, mexgeo, melgeo, 1,
                  nullptr, nullptr, nullptr, scratch.data(), 0, nelgrp, 0, nullptr, nullptr,
                  nullptr, kPrint, ierr);
       }},
  };
  for (const Processor& p : processors) {
    EXPECT_EQ(run("", p.call), 0) << p.name << print_file();
    EXPECT_EQ(print_file(), "") << p.name;
    EXPECT_EQ(run(p.deck, p.call), -1) << p.name;
    EXPECT_NE(print_file().find(std::string(p.name) + " is not available in this build"),
              std::string::npos)
        << p.name;
  }
  // What the processors leave for a model without their records.
  run("", processors[0].call);
  EXPECT_EQ(nelgrp, 0);
  EXPECT_EQ(ngroups, 0);
  EXPECT_EQ(nboun, I(24, 0));
}

TEST_F(ModelOptionInput, GroupNodeListsAndExistingGroupsNeedTheGroupInput) {
  int nelgrp = 0, ngroups = 0;
  auto call = [&](int& ierr) {
    Pro_Grup(rwa(), first(), last(), 0, nullptr, 0, ngroups, 0, 0, 0, nullptr, nullptr,
             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 4, 3, 1, melmat, mexmat,
             mnpex, melex, nullptr, nullptr, meltyp, mexgeo, melgeo, 1, nullptr,
             nullptr, nullptr, scratch.data(), 0, nelgrp, 0, nullptr, nullptr, nullptr, kPrint,
             ierr);
  };
  EXPECT_EQ(run("GROUPNOD 1 2 3\n", call), -1);
  nelgrp = 2;
  EXPECT_EQ(run("", call), -1);
}

}  // namespace
}  // namespace zanto
