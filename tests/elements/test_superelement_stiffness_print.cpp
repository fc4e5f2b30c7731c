// The super-element of a substructure run: the retained nodes by their
// boundary codes, and the title, node table and material record written for
// them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "elements/superelement_stiffness_print.h"
#include "model/superelement_output.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using IV = std::vector<std::int32_t>;

TEST(SuperelementNodes, RetainedOncePerNodeInNodeOrder) {
  const IV nboun = {4, 4, 4, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 4};
  const IV mnpex = {30, 20, 10};
  IV list(3, -1);
  int nsup = -1, ierr = 5;
  SUPEND(nboun.data(), mnpex.data(), list.data(), 3, nsup, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(nsup, 2);
  EXPECT_EQ(list, (IV{30, 10, -1}));
  const IV free(18, 0);
  SUPEND(free.data(), mnpex.data(), list.data(), 3, nsup, ierr);
  EXPECT_EQ(nsup, 0);
}

class SuperelementPrint : public SizingDeck {};

TEST_F(SuperelementPrint, WithoutRetainedNodesOnlyTheHeadAndMaterial) {
  int ierr = 0;
  PRISUP(9, 0, nullptr, nullptr, 0, 6, kPrint, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(print_file(),
            "\n\n\n"
            "  --------  S U P E R    E L E M E N T    S T I F F N E S S   ---------\n"
            "                    Super node       External\n"
            "                    sequence no      node  no\n"
            "AMATRIX                 12             9             0             0\n"
            "                         4             0             0             0\n"
            "                         1             9             1             0\n");
}

TEST_F(SuperelementPrint, EveryUpperBlockGoesToTheStiffnessRecords) {
  // Two retained nodes: blocks (1,1), (1,2), (2,2), each as a stiffness
  // record.
  const IV list = {5, 7};
  const std::vector<double> k(144, 1.0);
  int ierr = 0;
  PRISUP(3, 2, list.data(), k.data(), 12, 6, kPrint, ierr);
  EXPECT_EQ(ierr, 0);
  const std::string out = print_file();
  EXPECT_NE(out.find("                         1             5\n"
                     "                         2             7\n"),
            std::string::npos)
      << out;
  for (const char* nodes : {"1             1", "1             2", "2             2"}) {
    const std::string head = std::string("AMDSTIFF                41             3             ") +
                             nodes + "\n                      6006\n";
    EXPECT_NE(out.find(head), std::string::npos) << head << out;
  }
  int blocks = 0;
  for (auto p = out.find("AMDSTIFF"); p != std::string::npos; p = out.find("AMDSTIFF", p + 1))
    ++blocks;
  EXPECT_EQ(blocks, 3);
}

}  // namespace
}  // namespace zanto
