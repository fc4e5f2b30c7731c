// The CHGMODEL records: decoding, identifier checks and the changes they
// ask for, on a small model booked in the work array.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/named_array_register.h"
#include "input/model_input_stages.h"
#include "platform/process.h"
#include "support/print_file.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

// Nodes 101..104 at x = 0, 4, 5, 9 (node 103 at y 1); beams 11 (101-102)
// and 12 (103-104) of material 71 and box geometry 301; room for two
// eccentricities and two unit vectors; node 104 on pile 5.
class ModelChangeInput : public SizingDeck {
 protected:
  int run(const std::string& records) {
    start_up();
    set_unopened_prefix((dir_ / "run").string());
    book_int("MNPEX", {101, 102, 103, 104});
    book_real("TCOORD", {0, 0, 0, 4, 0, 0, 5, 1, 0, 9, 1, 0});
    book_int("MELEX", {11, 12});
    book_int("MNPC", {1, 2, 3, 4});
    book_int("MPMNPC", {1, 3, 5});
    book_int("MELECC", {0, 0, 0, 0});
    book_int("MEXECC", {0, 0});
    book_real("ECC", R(18, 0.0));
    book_int("MELMAT", {1, 1});
    book_int("MEXMAT", {71});
    book_int("MSOILN", {0, 0, 0, 5});
    book_int("MELTYP", {15, 15});
    book_int("MELGEO", {1, 1});
    book_int("MEXGEO", {301});
    book_real("TCRGEO", R(20, 1.0));
    book_int("MGETYP", {geometry_kind});
    book_int("MELLOC", {0, 0});
    book_int("MEXLOC", {0, 0});
    book_real("ZLOC", R(6, 0.0));
    for (auto [name, v] : {std::pair{"NNP", 4}, {"NEL", 2}, {"NMA", 1}, {"NGE", 1},
                           {"MXGEPR", 20}, {"NECC", 2}, {"NLC", 2}})
      set_param(name, v);
    // The record store behind the model arrays.
    start_ = next_ = DMSINF(iwa(), 4) / 2 + 2;
    mem_[static_cast<std::size_t>(start_ - 1)] = 0.0;
    mem_[static_cast<std::size_t>(start_)] = 0.0;
    read(records);
    int ierr = 0;
    Pro_ChgModel(iwa(), rwa(), first(), last(), kPrint, ierr);
    return ierr;
  }
  void book_int(const char* name, const I& v) {
    std::int32_t ptr = 0, e = 0;
    ARBOOK(iwa(), name, ptr, static_cast<int>(v.size()), "STRU", "IN", kPrint, e);
    ASSERT_EQ(e, 0) << name;
    std::copy(v.begin(), v.end(), int_array_at(iwa(), name, kPrint, e));
  }
  void book_real(const char* name, const R& v) {
    std::int32_t ptr = 0, e = 0;
    ARBOOK(iwa(), name, ptr, static_cast<int>(v.size()), "STRU", "RE", kPrint, e);
    ASSERT_EQ(e, 0) << name;
    std::copy(v.begin(), v.end(), real_array_at(iwa(), rwa(), name, kPrint, e));
  }
  I ints(const char* name, int n) {
    std::int32_t e = 0;
    const std::int32_t* p = int_array_at(iwa(), name, 0, e);
    return I(p, p + n);
  }
  std::vector<std::string> unit59() {
    unit_close(59);
    return lines_of(dir_ / "run_unit59.txt");
  }
  std::int32_t geometry_kind = 3;
};

TEST_F(ModelChangeInput, ChangesActInRecordOrder) {
  // Beam 11's end 2 moves onto node 103 and keeps its place through a new
  // eccentricity; beam 12 then joins beam 11 at their nearest ends (both
  // at node 103 now: B1 stays 103).
  ASSERT_EQ(run("CHGMODEL 2 11 103\nCHGMODEL 1 11 12\n"), 0) << print_file();
  EXPECT_EQ(ints("MNPC", 4), (I{1, 3, 3, 4}));
  EXPECT_EQ(ints("MEXECC", 2), (I{44000001, 0}));
  EXPECT_EQ(ints("MELECC", 4), (I{0, 1, 0, 0}));
}

TEST_F(ModelChangeInput, SpringSupportsAsReplacementInput) {
  ASSERT_EQ(run("CHGMODEL 10 1 5000\nCHGMODEL 10 10 104 101 1100\n"), 0) << print_file();
  const std::vector<std::string> lines = unit59();
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      " BEAM          5003      104      101     5002      301     5003"),
            lines.end());
}

TEST_F(ModelChangeInput, RecordErrors) {
  struct Case {
    const char* record;
    const char* detail;
  } cases[] = {
      {"CHGMODEL 1 11\n", "   Too few parameters specified          :          1"},
      {"CHGMODEL 1 11 99\n", "   Nonexistent Elem ID                   :         99"},
      {"CHGMODEL 1 11 12 3 0\n", "   Illegal End definition(s)             :          3         0"},
      {"CHGMODEL 2 11 99\n", "   Nonexistent Node ID                   :         99"},
      {"CHGMODEL 3 71 72\n", "   Nonexistent Mat  ID                   :         72"},
      {"CHGMODEL 4 71 6\n", "   Nonexistent Pile ID                   :          6"},
      {"CHGMODEL 5 3 302\n", "   Nonexistent Geo  ID                   :        302"},
      {"CHGMODEL 8 83 11\n", "   Illegal Type                          :         83"},
      {"CHGMODEL 12 1 1\n", "   Illegal Type                          :         12"},
      {"CHGMODEL 10 11 101 1100 1 301\n", "   Too few parameters specified          :          5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.record), -1) << c.record;
    EXPECT_EQ(print_file(), std::string("*** ERROR IN Pro_ChgModel ***\n"
                                        "   Error during read of \"CHGMODEL\" input \n") +
                                c.detail + "\n" + deck_last_line(c.record))
        << c.record;
  }
  geometry_kind = 1;
  EXPECT_EQ(run("CHGMODEL 5 3 301\n"), -1);
  EXPECT_NE(print_file().find("   Incorrect section for ID              :        301\n"),
            std::string::npos);
}

TEST_F(ModelChangeInput, RoutineFailuresGiveTheHeadAlone) {
  // A third eccentricity has no room; a mirror axis of 4 is refused.
  EXPECT_EQ(run("CHGMODEL 2 11 103\nCHGMODEL 2 12 101\nCHGMODEL 2 11 104\n"), -1);
  EXPECT_EQ(print_file(), "*** ERROR IN Pro_ChgModel ***\n" + deck_line(3));
  EXPECT_EQ(run("CHGMODEL 6 4 1.0\n"), -1);
  EXPECT_EQ(print_file(),
            "*** ERROR IN MIRCOO ***\n*** ERROR IN Pro_ChgModel ***\n" + deck_line(1));
}

[[noreturn]] void model_change_input_stop(int code) {
  throw std::runtime_error("stop " + std::to_string(code));
}

TEST_F(ModelChangeInput, PontoonInputEndsTheRun) {
  // Both box beams made zero-length: the box list writes its input without
  // a pontoon and the run stops normally.
  set_stop_hook(model_change_input_stop);
  try {
    run("CHGMODEL 1 11 11 1 2\nCHGMODEL 1 12 12 1 2\nCHGMODEL 5 2 0.5 0.02 0.6\n"
        "CHGMODEL 5 3 301\n");
    ADD_FAILURE() << "the run went on";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "stop 0");
  }
  set_stop_hook(nullptr);
  const std::vector<std::string> lines = lines_of(dir_ / "run_unit59.txt");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "' ------------ e o f ----------- ");
  EXPECT_NE(std::find(lines.begin(), lines.end(), " PIPE      88000301       0.500       0.020"),
            lines.end());
}

}  // namespace
}  // namespace zanto
