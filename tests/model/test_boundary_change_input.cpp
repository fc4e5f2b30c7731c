// The CHG_BOUN records: boundary codes of node selections and hub rings.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/named_array_register.h"
#include "model/hub_connections.h"
#include "model/weld_line_and_node_set_input.h"
#include "support/print_file.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;

// Nodes 101..104 at z = 0, 0, 10, 10; node set 7 holds nodes 1 and 2.
class BoundaryChangeInput : public SizingDeck {
 protected:
  int run(const std::string& records) {
    start_up();
    set_unopened_prefix((dir_ / "run").string());
    book("NBOUN", I(24, 0), nullptr);
    book("MNPEX", {101, 102, 103, 104}, nullptr);
    const std::vector<double> xyz = {0, 0, 0, 2, 0, 0, 0, 0, 10, 2, 2, 10};
    book("TCOORD", {}, &xyz);
    book("MEXNSET", {7}, nullptr);
    book("MPMNSET", {1, 3}, nullptr);
    book("MNSET", {1, 2}, nullptr);
    set_param("NNP", 4);
    set_param("nNSet", 1);
    start_ = next_ = DMSINF(iwa(), 4) / 2 + 2;
    mem_[static_cast<std::size_t>(start_ - 1)] = 0.0;
    mem_[static_cast<std::size_t>(start_)] = 0.0;
    read(records);
    int ierr = 0;
    Pro_ChgBou(rwa(), first(), last(), iwa(), rwa(), kPrint, ierr);
    return ierr;
  }
  void book(const char* name, const I& v, const std::vector<double>* r) {
    std::int32_t ptr = 0, e = 0;
    const int len = r != nullptr ? static_cast<int>(r->size()) : static_cast<int>(v.size());
    ARBOOK(iwa(), name, ptr, len, "STRU", r != nullptr ? "RE" : "IN", kPrint, e);
    ASSERT_EQ(e, 0) << name;
    if (r != nullptr)
      std::copy(r->begin(), r->end(), real_array_at(iwa(), rwa(), name, kPrint, e));
    else
      std::copy(v.begin(), v.end(), int_array_at(iwa(), name, kPrint, e));
  }
  I codes() {
    std::int32_t e = 0;
    const std::int32_t* p = int_array_at(iwa(), "NBOUN", 0, e);
    return I(p, p + 24);
  }
};

TEST_F(BoundaryChangeInput, SelectionsGetTheCodesLaterRecordsWin) {
  const I fixed(6, 1), free(6, 0), pinned = {1, 1, 1, 0, 0, 0};
  auto join = [](std::initializer_list<I> rows) {
    I all;
    for (const I& r : rows) all.insert(all.end(), r.begin(), r.end());
    return all;
  };
  struct Case {
    const char* records;
    I expected;
  } cases[] = {
      // All nodes fixed, then node 102 freed (0.9 truncates to 0).
      {"CHG_BOUN 1 1 1 1 1 1 0\nCHG_BOUN 0.9 0 0 0 0 0 1 102\n", join({fixed, free, fixed, fixed})},
      // The plane z = 10.
      {"CHG_BOUN 1 1 1 0 0 0 13 10.0\n", join({free, free, pinned, pinned})},
      // The plane z = 5 finds no node.
      {"CHG_BOUN 1 1 1 0 0 0 13 5.0\n", I(24, 0)},
      // The nodes of node set 7; the box around node 104.
      {"CHG_BOUN 1 1 1 0 0 0 41 7\nCHG_BOUN 1 1 1 1 1 1 22 1 1 9 3 3 11\n",
       join({pinned, pinned, free, fixed})},
      // The segment from node 101 to node 103 (nodes 101 and 103).
      {"CHG_BOUN 1 1 1 1 1 1 24 0.01 101 103\n", join({fixed, free, fixed, free})},
      // A hub sub-type that does not exist is skipped.
      {"CHG_BOUN 1 1 1 1 1 1 31 5 10.0\n", I(24, 0)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.records), 0) << c.records << print_file();
    EXPECT_EQ(codes(), c.expected) << c.records;
  }
}

TEST_F(BoundaryChangeInput, HubRingFreesItsNodes) {
  ASSERT_EQ(run("CHG_BOUN 1 1 1 1 1 1 0\nCHG_BOUN 1 1 1 0 0 0 31 3 10.0\n"), 0) << print_file();
  const I c = codes();
  EXPECT_EQ(I(c.begin() + 12, c.end()), I(12, 0));
  EXPECT_EQ(I(c.begin(), c.begin() + 12), I(12, 1));
  unit_close(kHubRecordUnit);
  const std::vector<std::string> lines = lines_of(dir_ / "run_unit67.txt");
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[2], " NODE        1000005          1.000          1.000         10.000   1 1 1 0 0 0");
}

TEST_F(BoundaryChangeInput, RecordErrors) {
  struct Case {
    const char* record;
    const char* detail;
  } cases[] = {
      {"CHG_BOUN 1 1 1 1 1 1\n", "   Too few parameters given      :          6"},
      {"CHG_BOUN 1 2 1 -1 1 1 0\n", "   Illegal Boundary Code(s)    :        1       2       1      -1       1       1"},
      {"CHG_BOUN 1 1 1 1 1 1 7 1\n", "   Illegal List Type            :          7"},
      {"CHG_BOUN 1 1 1 1 1 1 1 99\n", "   Nonexisiting  Node ID number :         99"},
      {"CHG_BOUN 1 1 1 1 1 1 1 0\n", "   Illegal Node  ID number :          0"},
      {"CHG_BOUN 1 1 1 1 1 1 41 8\n", "   Nonexisiting  nSet ID number :          8"},
      {"CHG_BOUN 1 1 1 1 1 1 21 0.1 0 0 0\n", "   Too few parameters given      :         11"},
      {"CHG_BOUN 1 1 1 1 1 1 31 -41 8\n", "   Nonexisiting  nSet ID number :          8"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.record), -1) << c.record;
    EXPECT_EQ(print_file(), std::string("*** ERROR IN Pro_ChgBou ***\n"
                                        "   Error during read of *CHG_BOUN*  input: \n") +
                                c.detail + "\n" + deck_last_line(c.record))
        << c.record;
  }
}

}  // namespace
}  // namespace zanto
