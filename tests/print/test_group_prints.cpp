// Group definitions and node sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/group_prints.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

class GroupPrints : public TerminalTest {};

std::vector<std::int32_t> label(const std::string& text, int words) {
  std::vector<std::int32_t> v(static_cast<std::size_t>(words), 32);
  for (std::size_t i = 0; i < text.size(); ++i) v[i] = text[i];
  return v;
}

TEST_F(GroupPrints, MaterialGroupListsItsMembersThenDistinctElementsAndNodes) {
  // Group 1: a material group of five words (type, three members, end).
  const std::int32_t mpmgrp[] = {1, 6};
  const std::int32_t mmgrup[] = {2, 7, 8, 9, 0};
  const std::vector<std::int32_t> icegr = label("Legs", 10);
  const std::int32_t mpmegr[] = {1, 4};
  const std::int32_t megr[] = {2, 1, 2};
  const std::int32_t mpgnod[] = {1, 3};
  const std::int32_t mmgnod[] = {1, 2};
  const std::int32_t mnpex[] = {11, 12};
  const std::int32_t melex[] = {101, 102};
  const std::int32_t mnkeep[] = {1, 0};
  int ierr = 0;
  Pri_Grup(mpmgrp, mmgrup, icegr.data(), mpgnod, mmgnod, mpmegr, megr, mnpex, melex, mnkeep, 1,
           10, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(),
            "\n\n\n    -----     G R O U P   D E F I N I T I O N S     -----\n\n\n"
            "     G R O U P   label             : \"Legs\"\n"
            "     Contains following Material(s): \n"
            "                                      7         8         9\n"
            "\n     ......elements  ............. : \n"
            "                                    102       101\n"
            "\n     ......and nodes ............. : \n"
            "                                     11        12\n"
            "\n     ......of which are structural nodes : \n"
            "                                     11\n");
}

TEST_F(GroupPrints, NodeSetOfTwelveNodesPrintsFiveFiveAndTwo) {
  std::vector<std::int32_t> mnpex(12), mnset(12);
  for (int k = 0; k < 12; ++k) mnpex[k] = 21 + k, mnset[k] = k + 1;
  const std::int32_t mpmnset[] = {1, 13};
  const std::int32_t mexnset[] = {4};
  std::vector<std::int32_t> icnset(200, 0);
  int ierr = 0;
  print_node_sets(1, mnpex.data(), mpmnset, mnset.data(), icnset.data(), mexnset,
                  kUnitTerminalOut, ierr);
  const std::string out = printed();
  EXPECT_NE(out.find("     Number of nodes   :         12\n"
                     "     Nodes             : \n"
                     "                                     21        22        23        24        25\n"
                     "                                     26        27        28        29        30\n"
                     "                                     31        32\n"),
            std::string::npos)
      << out;
}

}  // namespace
}  // namespace zanto
