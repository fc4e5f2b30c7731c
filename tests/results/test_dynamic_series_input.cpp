// Dynamic-result series input and set-up: the definition records of every
// series kind, the refusals with their messages, the MultForce shorthand,
// the joint series, the headings, the pack length, the size estimate and
// its warning, the room of the definition arrays, and the records of the
// fatigue joints taken from the fatigue joint input's own data set.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/work_array_store.h"
#include "platform/edit.h"
#include "platform/text_conversion.h"
#include "results/result_series_input.h"
#include "support/booked_arrays.h"
#include "support/dynamic_series_model.h"

namespace zanto {
namespace {

using SeriesInts = std::vector<std::int32_t>;

constexpr const char* kHead = "*** ERROR IN ProDynRes2 ***\n";
constexpr const char* kSetUpFailed = "*** ERROR IN ProDynRes3 ***\n";

class DynamicSeriesInput : public DynamicSeriesModel {};

TEST_F(DynamicSeriesInput, AcceptedRecordsGiveTheirDefinitions) {
  struct Case {
    const char* deck;
    std::vector<SeriesInts> records;
  };
  const Case cases[] = {
      {"DYNRES_N 1 12 3\n", {{1, 1, 12, 2, 3}}},
      {"DYNRES_N -2 15 6\n", {{1, -2, 15, 5, 6}}},
      // Type 6: the third value is the second node, not a dof.
      {"DYNRES_N 6 11 15\n", {{1, 6, 11, 1, 15, 5}}},
      {"DYNRES_N 4 11 1 13 2\n", {{1, 4, 11, 1, 1, 13, 3, 2}}},
      {"DYNRES_E 2 103 4 6\n", {{2, 2, 103, 3, 4, 6}}},
      {"DYNRES_E 2 104 3 1\n", {{2, 2, 104, 4, 3, 1}}},
      {"DYNRES_E 1 101 2 3 102\n", {{2, 1, 101, 1, 2, 3, 2}}},
      {"DYNRES_E 2 103 1 5 101\n", {{2, 2, 103, 3, 1, 5, 1}}},
      {"DYNRES_G 74\nDYNRES_G 1\n", {{3, 74}, {3, 1}}},
      {"DYNRES_X 1 7\n", {{4, 1, 7, 1}}},
      // The kinds in their fixed order, whatever the order of the input.
      {"DYNRES_G 5\nDYNRES_N 5 13 1\n", {{1, 5, 13, 3, 1}, {3, 5}}},
  };
  for (const Case& c : cases) {
    start_up();
    const SetUpResult r = set_up(c.deck, 4);
    ASSERT_EQ(r.ierr, 0) << c.deck << r.print;
    EXPECT_EQ(r.ndynres, static_cast<int>(c.records.size())) << c.deck;
    EXPECT_EQ(definitions(r.ndynres), c.records) << c.deck;
    EXPECT_EQ(dyn_param("nDynRes"), r.ndynres) << c.deck;
    EXPECT_EQ(r.print, "") << c.deck;
    std::int32_t e = 0;
    RAFCLS(kDynUnit, e);
    std::filesystem::remove(dyn_path());
  }
}

TEST_F(DynamicSeriesInput, RefusedRecordsNameTheirFault) {
  struct Case {
    const char* deck;
    std::string lines;
  };
  const auto in = [](const char* key) {
    return std::string("   Error during read of *") + key + "*  input: \n";
  };
  const Case cases[] = {
      {"DYNRES_N 1 12\n", in("DYNRES_N") + "   Too few parameters given      :          2\n"},
      {"DYNRES_N 1 0 1\n", in("DYNRES_N") + "   Illegal       ID number :          0\n"},
      {"DYNRES_N 1 16 1\n", in("DYNRES_N") + "   Nonexisiting       ID number :         16\n"},
      {"DYNRES_N 7 11 1\n", in("DYNRES_N") + "   Illegal Type                :          7\n"},
      {"DYNRES_N 0 11 1\n", in("DYNRES_N") + "   Illegal Type                :          0\n"},
      {"DYNRES_N -4 11 1\n", in("DYNRES_N") + "   Illegal Type                :         -4\n"},
      {"DYNRES_N 1 11 7\n", in("DYNRES_N") + "   Illegal Degree of Freedom   :          7\n"},
      {"DYNRES_N 4 11 1 13\n", in("DYNRES_N") + "   Too few parameters given      :          4\n"},
      {"DYNRES_N 6 11 19\n", in("DYNRES_N") + "   Nonexisiting       ID number :         19\n"},
      {"DYNRES_E 2 101 3 1\n", in("DYNRES_E") + "   Illegal element End         :          3\n"
                                                 "   Occurs for element          :        101\n"},
      {"DYNRES_E 2 104 4 1\n", in("DYNRES_E") + "   Illegal element End         :          4\n"
                                                 "   Occurs for element          :        104\n"},
      // Displacements are kept for two ends only, shells included.
      {"DYNRES_E 1 103 3 1\n", in("DYNRES_E") + "   Illegal element End         :          3\n"
                                                 "   Occurs for element          :        103\n"},
      {"DYNRES_E 3 101 1 1\n", in("DYNRES_E") + "   Illegal Type                :          3\n"},
      {"DYNRES_E 4 101 1 1\n", in("DYNRES_E") + "   Illegal Type                :          4\n"},
      {"DYNRES_E 1 101 1 7\n", in("DYNRES_E") + "   Illegal Degree of Freedom   :          7\n"},
      {"DYNRES_E 1 101 1 1 103\n",
       in("DYNRES_E") + "   Reference element is not a beam :        103\n"},
      {"DYNRES_E 2 101 1 1 102\n", in("DYNRES_E") +
                                       "   Reference vector available for shell elem only!\n"
                                       "   Occurs for element              :        101\n"},
      {"DYNRES_E 1 101 1 4 102\n", in("DYNRES_E") + "   Illegal Degree of Freedom   :          4\n"},
      {"DYNRES_E 1 101 1 1 109\n", in("DYNRES_E") + "   Nonexisiting       ID number :        109\n"},
      {"DYNRES_G 75\n", in("DYNRES_G") + "   Illegal Type                :         75\n"},
      {"DYNRES_G 0\n", in("DYNRES_G") + "   Illegal Type                :          0\n"},
      {"DYNRES_X 2 7\n", in("DYNRES_X") + "   Illegal Type                :          2\n"},
      {"DYNRES_X 1 8\n", in("DYNRES_X") + "   Nonexisiting       ID number :          8\n"},
  };
  for (const Case& c : cases) {
    start_up();
    const SetUpResult r = set_up(c.deck, 4);
    EXPECT_EQ(r.ierr, -1) << c.deck;
    EXPECT_EQ(r.print, kHead + c.lines + deck_line(1) + kSetUpFailed) << c.deck;
    EXPECT_FALSE(std::filesystem::exists(dyn_path())) << c.deck;
  }
}

TEST_F(DynamicSeriesInput, GlobalMinusOneOnlyHidesTheVisualisation) {
  const SetUpResult r = set_up("DYNRES_G -1\nDYNRES_G 9\n", 2);
  ASSERT_EQ(r.ierr, 0) << r.print;
  EXPECT_EQ(r.noviz, 1);
  EXPECT_EQ(r.ndynres, 1);
  EXPECT_EQ(definitions(1), (std::vector<SeriesInts>{{3, 9}}));
}

TEST_F(DynamicSeriesInput, MultForceGivesAForceSeriesPerElementAndDof) {
  set_param("nDynrMlt", 1);  // the sizing pass's count of MultForce records
  const SetUpResult r = set_up("DYNRES_E 12 1 156 101 102 103\n", 9);
  ASSERT_EQ(r.ierr, 0) << r.print;
  ASSERT_EQ(r.ndynres, 9);
  std::vector<SeriesInts> expected;
  for (const auto& [id, e] : {std::pair{101, 1}, {102, 2}, {103, 3}})
    for (int dof : {1, 5, 6}) expected.push_back({2, 2, id, e, 1, dof});
  EXPECT_EQ(definitions(9), expected);
  // The model data for the reader came along.
  EXPECT_EQ(area_ints("MELEX", 4), (SeriesInts{101, 102, 103, 104}));
  EXPECT_EQ(area_ints("MELLOC", 4), (SeriesInts{1, 2, 3, 4}));
}

TEST_F(DynamicSeriesInput, MultForceRefusals) {
  const std::string in = "*** ERROR IN DynRes_Mult02    ***\n"
                         "   Error during read of *Dynres_Element MultForce*  input: \n";
  struct Case {
    const char* deck;
    std::string lines;
  };
  const Case cases[] = {
      {"DYNRES_E 12 1 1 101 0\n", in + "   Illegal       ID number :          0\n"},
      {"DYNRES_E 12 1 1 105\n", in + "   Nonexisiting       ID number :        105\n"},
      {"DYNRES_E 12 3 1 101\n", in + "   Illegal element End         :          3\n"
                                     "   Occurs for element          :        101\n"},
      // A dof code naming a component beyond 6, or none.
      {"DYNRES_E 12 1 129 101\n", in + "   Illegal Degree of Freedom   :          9\n"},
      {"DYNRES_E 12 1 0 101\n", in + "   Illegal Degree of Freedom   :          0\n"},
  };
  for (const Case& c : cases) {
    start_up();
    const SetUpResult r = set_up(c.deck, 4);
    EXPECT_EQ(r.ierr, -1) << c.deck;
    EXPECT_EQ(r.print, c.lines + kHead + deck_line(1) + kSetUpFailed) << c.deck;
  }
}

TEST_F(DynamicSeriesInput, MoreSeriesThanPlannedFail) {
  struct Case {
    const char* deck;
    int planned, nwmdynr;
  };
  const Case cases[] = {
      {"DYNRES_G 1\nDYNRES_G 2\nDYNRES_G 3\n", 2, 400},  // MPDYNR full
      {"DYNRES_N 1 11 1\nDYNRES_N 1 12 1\n", 4, 9},       // MDYNR full
      {"DYNRES_E 12 1 123456 101 102\n", 11, 400},       // twelve of eleven
  };
  for (const Case& c : cases) {
    start_up();
    const SetUpResult r = set_up(c.deck, c.planned, c.nwmdynr);
    EXPECT_EQ(r.ierr, -1) << c.deck;
    EXPECT_NE(r.print.find(kHead), std::string::npos) << c.deck << r.print;
  }
}

TEST_F(DynamicSeriesInput, JointSeriesTakeEachChordOnce) {
  // Joints 1 and 2 at node 2 with braces 102 and 103 and chord 101; joint
  // 3 at node 3 with brace 104 and chord 102. Records of 10 words: node is
  // word 2, brace word 3, chord word 7.
  SeriesInts mjcd(30, 0);
  const int joints[3][3] = {{2, 2, 1}, {2, 3, 1}, {3, 4, 2}};
  for (int j = 0; j < 3; ++j) {
    mjcd[static_cast<std::size_t>(10 * j + 1)] = joints[j][0];
    mjcd[static_cast<std::size_t>(10 * j + 2)] = joints[j][1];
    mjcd[static_cast<std::size_t>(10 * j + 6)] = joints[j][2];
  }
  const SeriesInts mpmjcd = {1, 11, 21, 31};
  const SeriesInts melex = {101, 102, 103, 104};
  const SeriesInts mnpc = {1, 2, 2, 3, 2, 3, 4, 5, 3, 4, 5};
  const SeriesInts mpmnpc = {1, 3, 5, 9, 12};
  SeriesInts mpdynr(16, 0), mdynr(200, 0);
  mpdynr[0] = 1;
  int ndr = 0, ierr = 0;
  DynRes_IdMap(ndr, 3, mpmjcd.data(), mjcd.data(), melex.data(), mnpc.data(), mpmnpc.data(),
               mpdynr.data(), mdynr.data(), 15, 200, 0, ierr);
  ASSERT_EQ(ierr, 0);
  ASSERT_EQ(ndr, 15);
  std::vector<SeriesInts> got;
  for (int k = 0; k < ndr; ++k) got.emplace_back(mdynr.begin() + (mpdynr[k] - 1), mdynr.begin() + (mpdynr[k + 1] - 1));
  std::vector<SeriesInts> expected;
  const auto three = [&](int id, int e, int end) {
    for (int dof : {1, 5, 6}) expected.push_back({2, 2, id, e, end, dof});
  };
  three(102, 2, 1), three(101, 1, 2);  // joint 1: brace, then chord at node 2
  three(103, 3, 1);                    // joint 2: the chord is not repeated
  three(104, 4, 1), three(102, 2, 2);  // joint 3 at node 3
  EXPECT_EQ(got, expected);
  // One series short: the joints fail.
  ndr = 0;
  DynRes_IdMap(ndr, 3, mpmjcd.data(), mjcd.data(), melex.data(), mnpc.data(), mpmnpc.data(),
               mpdynr.data(), mdynr.data(), 14, 200, 0, ierr);
  EXPECT_EQ(ierr, -1);
  // A chord that does not reach its joint node has no end there: refused.
  mjcd[26] = 1;  // joint 3 at node 3 with chord 101 (nodes 1 and 2)
  ndr = 0, ierr = 0;
  DynRes_IdMap(ndr, 3, mpmjcd.data(), mjcd.data(), melex.data(), mnpc.data(), mpmnpc.data(),
               mpdynr.data(), mdynr.data(), 15, 200, 0, ierr);
  EXPECT_EQ(ierr, -1);
}

TEST_F(DynamicSeriesInput, HeadingsOfEverySeriesKind) {
  const std::vector<SeriesInts> records = {
      {1, 1, 12, 2, 3},        {1, 2, 12, 2, 3},    {1, 3, 12, 2, 3},   {1, 5, 12, 2, 3},
      {1, -1, 12, 2, 3},       {1, -2, 12, 2, 3},   {1, -3, 12, 2, 3},
      {1, 4, 11, 1, 1, 13, 3, 2}, {1, 6, 11, 1, 15, 5},
      {2, 1, 101, 1, 2, 3},    {2, 2, 103, 3, 4, 6, 1},
      {3, 1}, {3, 8}, {3, 74}, {4, 1, 7, 1},
  };
  const std::vector<std::string> expected = {
      "Nodal   Displacement  Node         12 Dof  3",
      "Nodal   Velocity      Node         12 Dof  3",
      "Nodal   Acceleration  Node         12 Dof  3",
      "Nodal   Force         Node         12 Dof  3",
      "Nodal   LocalDisp     Node         12 Dof  3",
      "Nodal   LocalVelo     Node         12 Dof  3",
      "Nodal   LocalAcc      Node         12 Dof  3",
      "Relative Disp between Node       11 Dof  1 and Node         13 Dof  2",
      "Distance      between Node       11 and Node         15",
      "Element Displacement  Elem        101 End  2 Dof  3",
      "Element Force         Elem        103 End  4 Dof  6",
      "Internal Energy",
      "Wave Load Overturn Moment",
      "Wave Load Y-component",
      "Time History  ID          7",
  };
  SeriesInts mpdynr = {1}, mdynr;
  for (const SeriesInts& r : records) {
    mdynr.insert(mdynr.end(), r.begin(), r.end());
    mpdynr.push_back(static_cast<std::int32_t>(mdynr.size()) + 1);
  }
  const int n = static_cast<int>(records.size());
  SeriesInts icdynr(static_cast<std::size_t>(80 * n), -1);
  int ierr = 0;
  DynRes_Text(n, mpdynr.data(), mdynr.data(), icdynr.data(), 0, ierr);
  ASSERT_EQ(ierr, 0);
  for (int k = 0; k < n; ++k) {
    std::string text(80, '?');
    int e = 0;
    INT2CH(text, icdynr.data() + 80 * k, 80, 0, e);
    EXPECT_EQ(text, expected[static_cast<std::size_t>(k)] +
                        std::string(80 - expected[static_cast<std::size_t>(k)].size(), ' '));
  }
}

TEST_F(DynamicSeriesInput, PackLengthAndSizeEstimate) {
  const std::pair<int, int> packs[] = {{1234, 1000}, {1000, 1000}, {999, 900}, {57, 50},
                                       {101, 100},   {10, 10},     {7, 7},     {0, 0}};
  for (const auto& [p, pack] : packs) EXPECT_EQ(dynamic_series_pack_length(p), pack) << p;
  EXPECT_EQ(DynRes_Size(1000, 5000, 200), 203LL * 1000 + 5000 + 29LL * 1024 / 2 + 1000000);
  // The power of two lies above the step count: 1024 for 1023, 2048 for 1024.
  EXPECT_EQ(DynRes_Size(1024, 0, 0), 3LL * 1024 + 29LL * 2048 / 2 + 1000000);
  EXPECT_EQ(DynRes_Size(0, 0, 0), 29LL * 2 / 2 + 1000000);
}

TEST_F(DynamicSeriesInput, WarningAboveOneHundredMillionWords) {
  // Seven series; the step count puts the estimate just at 100 million and
  // then one million higher. With A in [2^21, 2^22) the power is 2^22.
  const std::string deck =
      "DYNRES_G 1\nDYNRES_G 2\nDYNRES_G 3\nDYNRES_G 4\nDYNRES_G 5\nDYNRES_G 6\nDYNRES_G 7\n";
  const int nwrw = 40000;
  const long long fixed = nwrw / 2 + 29LL * 4194304 / 2 + 1000000;
  const int at_limit = static_cast<int>((100000000LL - fixed + 9) / 10);
  ASSERT_GE(at_limit, 2097152);
  ASSERT_EQ((10LL * at_limit + fixed) / 1000000, 100);
  SetUpResult r = set_up(deck, 7, 400, nwrw, at_limit);
  ASSERT_EQ(r.ierr, 0) << r.print;
  EXPECT_EQ(r.print, "");
  EXPECT_EQ(terminal(), "");

  start_up();
  std::int32_t e = 0;
  RAFCLS(kDynUnit, e);
  std::filesystem::remove(dyn_path());
  const int above = at_limit + 100000;
  r = set_up(deck, 7, 400, nwrw, above);
  ASSERT_EQ(r.ierr, 0) << r.print;
  const std::string box =
      "--------------------------------------------------\n"
      "--  * * *    W A R N I N G   * * *              --\n"
      "--                                              --\n"
      "--  Number of stored dynres variables           --\n"
      "--  combined with number of analysis            --\n"
      "--  steps exceeds the limit in Yvor.            --\n"
      "--                                              --\n"
      "--  Number of dynres variables:         7       --\n"
      "--  Number of analysis steps  :" + Edit("").i(above, 10).str() + "       --\n"
      "--  Required space  (mill)    :       101       --\n"
      "--                                              --\n"
      "--  Keep nDynres x nStep <  100 mill.           --\n"
      "--                                              --\n"
      "--  The analysis continues, but YVOR may        --\n"
      "--  not open the RAF file.                      --\n"
      "--  To check this before the completion of      --\n"
      "--  the analysis, just abort the analysis       --\n"
      "--  and open the RAF file.                      --\n"
      "--------------------------------------------------\n";
  EXPECT_EQ(r.print, box);
  EXPECT_EQ(terminal(), box);
}

// The fatigue joint input builds its records in a store of its own inside
// the scratch array TSCRA: here by hand, one joint at node 12 (internal 2)
// with chord 101 and the braces 102 and 103 (two connections).
struct FatigueDataSet {
  SeriesInts mjcd = {1, 2, 2, 1, 5, 1, 1, 2, 0, 0,   // brace 102, end 1; chord 101, end 2
                     1, 2, 3, 2, 5, 1, 1, 2, 0, 0};  // brace 103, end 1
  SeriesInts mpmjcd = {1, 11, 21};
  SeriesInts mptjpd = {1, 116};
  std::vector<double> tjpd = std::vector<double>(115, 0.0);
  FatigueDataSet() {
    for (std::size_t k = 0; k < tjpd.size(); ++k) tjpd[k] = 0.25 * static_cast<double>(k + 1);
  }
};

class FatigueSeriesInput : public DynamicSeriesModel {
 protected:
  // Books TSCRA (reals) and, when asked, opens the data set in it.
  void book_scratch(bool with_data_set) {
    std::int32_t pos = 0, e = 0;
    ARBOOK(iwa(), "TSCRA", pos, kScratch, "SKIP", "RE", 0, e);
    ASSERT_EQ(e, 0);
    if (!with_data_set) return;
    std::int32_t* ds = reinterpret_cast<std::int32_t*>(rwa() + pos - 1);
    double* dr = rwa() + pos - 1;
    DMSOPN_32(ds, 2 * kScratch, -28, 0, 0, e);
    ARINIT(ds, std::span<const std::string_view>{}, 8, 25, 1, 0, e);
    std::int32_t at = 0;
    ARBOOK(ds, "MSTRU", at, 100, "CTRL", "IN", 0, e);
    ASSERT_EQ(e, 0);
    int serr = 0;
    STROPN(ds + at - 1, 100, 1, 1, 0, serr);
    PTSTRU(ds + at - 1, "nConnect", 2, 0, serr);
    ASSERT_EQ(serr, 0);
    book_filled(ds, dr, "MJNTDA", SeriesInts{2, 1, 2, 1, 5}, 0);
    book_filled(ds, dr, "MJCD", fat_.mjcd, 0);
    book_filled(ds, dr, "MPMJCD", fat_.mpmjcd, 0);
    book_filled(ds, dr, "MPTJPD", fat_.mptjpd, 0);
    book_filled(ds, dr, "TJPD", fat_.tjpd, 0);
  }
  // The capacity joints' records in the model: one joint at node 13 with
  // the shell 103 as its brace and chord 102, and 3 words more.
  void book_capacity_joints() {
    book_filled(iwa(), rwa(), "MJCD", SeriesInts{1, 3, 3, 1, -7, 2, 2, 2, 0, 0, 9, 9, 9}, 0);
    book_filled(iwa(), rwa(), "MPMJCD", SeriesInts{1, 11}, 0);
    book_filled(iwa(), rwa(), "MPTJPD", SeriesInts{1, 75}, 0);
    book_filled(iwa(), rwa(), "TJPD", std::vector<double>(74, -1.0), 0);
    set_param("nConnect", 1);
  }
  std::vector<double> area_reals(std::string_view name, int n) {
    std::int32_t e = 0;
    const double* p = real_array_at(iwd(), rwd(), name, 0, e);
    return p == nullptr ? std::vector<double>{} : std::vector<double>(p, p + n);
  }
  // The joint series of the hand-made joint: each brace's force at its end
  // at the node, the chord once, dofs 1, 5 and 6.
  static std::vector<SeriesInts> joint_series() {
    std::vector<SeriesInts> out;
    for (const auto& [id, e, end] : {std::tuple{102, 2, 1}, {101, 1, 2}, {103, 3, 1}})
      for (int dof : {1, 5, 6}) out.push_back({2, 2, id, e, end, dof});
    return out;
  }

  static constexpr int kScratch = 4000;
  FatigueDataSet fat_;
};

TEST_F(FatigueSeriesInput, JointRecordsComeFromTheFatigueDataSet) {
  // With the model's joint arrays missing (no capacity joints) and with
  // those of capacity joints present: either way the file gets the fatigue
  // joints' records, count and series.
  for (const bool capacity : {false, true}) {
    start_up();
    set_param("NFATNP", 1);
    book_scratch(true);
    if (capacity) book_capacity_joints();
    const SetUpResult r = set_up("FATIGUE 5 1 12\n", 9);
    ASSERT_EQ(r.ierr, 0) << capacity << r.print;
    EXPECT_EQ(r.print, "") << capacity;
    EXPECT_EQ(dyn_param("nConnect"), 2) << capacity;
    EXPECT_EQ(area_ints("MJCD", 20), fat_.mjcd) << capacity;
    EXPECT_EQ(area_ints("MPMJCD", 3), fat_.mpmjcd) << capacity;
    EXPECT_EQ(area_ints("MPTJPD", 2), fat_.mptjpd) << capacity;
    EXPECT_EQ(area_reals("TJPD", 115), fat_.tjpd) << capacity;
    ASSERT_EQ(r.ndynres, 9) << capacity;
    EXPECT_EQ(definitions(9), joint_series()) << capacity;
    // Files with joints carry no local axes of the elements.
    EXPECT_EQ(DMSIFN(iwd(), "MELLOC", 1), -1) << capacity;
    std::int32_t e = 0;
    RAFCLS(kDynUnit, e);
    std::filesystem::remove(dyn_path());
  }
}

TEST_F(FatigueSeriesInput, InputWithoutJointNodesGivesAFileWithoutJoints) {
  // A record of format 4 is skipped by the fatigue joint input, but its
  // node values count in the sizing: nothing was built in the scratch array.
  set_param("NFATNP", 1);
  book_scratch(false);
  const SetUpResult r = set_up("FATIGUE 5 4 12\nDYNRES_G 3\n", 4);
  ASSERT_EQ(r.ierr, 0) << r.print;
  EXPECT_EQ(r.ndynres, 1);
  EXPECT_EQ(definitions(1), (std::vector<SeriesInts>{{3, 3}}));
  EXPECT_EQ(dyn_param("nConnect"), 0);
  EXPECT_EQ(r.print, "");
  EXPECT_EQ(area_ints("MELLOC", 4), (SeriesInts{1, 2, 3, 4}));
  for (const char* name : {"MJCD", "MPMJCD", "MPTJPD", "TJPD"})
    EXPECT_EQ(DMSIFN(iwd(), name, 1), -1) << name;
}

TEST_F(FatigueSeriesInput, NamedJointsWithoutTheirDataSetFail) {
  // Joint nodes named, but the scratch array holds no data set (or is not
  // booked at all): the set-up stops instead of taking other records.
  for (const bool scratch : {true, false}) {
    start_up();
    set_param("NFATNP", 1);
    if (scratch) book_scratch(false);
    book_capacity_joints();
    const SetUpResult r = set_up("FATIGUE 5 1 12\n", 9);
    EXPECT_EQ(r.ierr, -1) << scratch;
    EXPECT_NE(r.print.find("   No fatigue joint records in the scratch array TSCRA\n"
                           "*** ERROR IN ProDynRes3 ***\n"),
              std::string::npos)
        << scratch << r.print;
    EXPECT_FALSE(std::filesystem::exists(dyn_path())) << scratch;
  }
}

}  // namespace
}  // namespace zanto

