// The mesh-parameter records of the model input and the module's input area
// of a super element: defaults, refusals, the parent as a one-element model.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/work_array_store.h"
#include "elements/superelement/superelement_input.h"
#include "elements/superelement/superelement_module.h"
#include "elements/superelement/superelement_setup_area.h"
#include "support/named_work_array.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

// Four elements: a pipe beam (external 11), an I-profile beam (12), a
// 4-node shell (13) and a spring (14).
class MeshRecords : public SizingDeck {
 protected:
  void SetUp() override {
    SizingDeck::SetUp();
    model();
  }
  // The four elements in a fresh work array with an empty record store.
  void model() {
    book_ints("MELEX", {11, 12, 13, 14});
    book_ints("MELTYP", {15, 15, 24, 18});
    book_ints("MELGEO", {1, 2, 0, 0});
    book_ints("MGETYP", {1, 2});
    book_ints("MESHPR", std::vector<std::int32_t>(20, -1));
    book_ints("MPARNT", {0, 0, 0, 0});
    set_param("NEL", 4);
    // The record store starts behind the arrays.
    start_ = DMSINF(iwa(), 4) / 2 + 2;
    next_ = start_;
    mem_[static_cast<std::size_t>(start_ - 1)] = 0.0;
    mem_[static_cast<std::size_t>(start_)] = 0.0;
  }
  void book_ints(std::string_view name, const std::vector<std::int32_t>& v) {
    book_filled(iwa(), rwa(), name, v, kPrint);
  }
  std::vector<std::int32_t> row(int e) {
    std::vector<std::int32_t> all = booked_ints(iwa(), "MESHPR", 20);
    return {all.begin() + 5 * (e - 1), all.begin() + 5 * e};
  }
  int run(const std::string& deck) {
    read(deck);
    int ierr = 0;
    KMBPAR(iwa(), rwa(), first(), last(), mstru(), kPrint, ierr);
    return ierr;
  }
};

TEST_F(MeshRecords, DefaultsByElementAndSectionType) {
  EXPECT_EQ(run(""), 0);
  EXPECT_EQ(row(1), (std::vector<std::int32_t>{2, 8, 0, 0, 0}));
  EXPECT_EQ(row(2), (std::vector<std::int32_t>{2, 1, 2, 2, 0}));
  EXPECT_EQ(row(3), (std::vector<std::int32_t>{2, 2, 0, 0, 0}));
  EXPECT_EQ(row(4), (std::vector<std::int32_t>{0, 0, 0, 0, 0}));
}

TEST_F(MeshRecords, RecordsWithAndWithoutElementNumbers) {
  EXPECT_EQ(run("MESHPIPE 4 8\nMESHIPRO 3 2 4 4 12\nMESHQUAD 1 -5 13\n"), 0);
  EXPECT_EQ(row(1), (std::vector<std::int32_t>{4, 8, 0, 0, 0}));
  EXPECT_EQ(row(2), (std::vector<std::int32_t>{3, 2, 4, 4, 0}));
  EXPECT_EQ(row(3), (std::vector<std::int32_t>{1, -5, 0, 0, 0}));
}

TEST_F(MeshRecords, RefusedRecords) {
  struct Case {
    std::string deck;
    std::string keyword_line;
    std::string detail;
  };
  const std::vector<Case> cases = {
      {"MESHPIPE 2 7\n", "   Error during read of \"MESHPIPE\" input",
       "   Illegal mesh parameters specified !!!"},
      {"MESHPIPE 2\n", "   Error during read of \"MESHPIPE\" input",
       "   Too few parameters given              :          1"},
      {"MESHARBO 2 3 1 2\n", "   Error during read of \"MESHARBO\" input",
       "   Too few parameters given              :          4"},
      {"MESHPIPE 2 8 11 11 11 11 11\n", "   Error during read of \"MESHPIPE\" input",
       "   Too many elements specified           :          5"},
      {"MESHPIPE 2 8 0\n", "   Error during read of \"MESHPIPE\" input",
       "   Illegal external element number       :          0"},
      {"MESHPIPE 2 8 99\n", "   Error during read of \"MESHPIPE\" input",
       "   Nonexsisting extenral element number  :         99"},
      {"MESHPIPE 2 8 12\n", "   Error during read of \"MESHPIPE\" input",
       "   Illegal cross_sect type for element   :         12"},
      {"MESHQUAD 2 2 11\n", "   Error during read of \"MESHQUAD\" input",
       "   Illegal element    type for element   :         11"},
  };
  for (const Case& c : cases) {
    start_up();
    model();
    EXPECT_EQ(run(c.deck), -1) << c.deck;
    EXPECT_EQ(print_file(), "*** ERROR IN PRMESH ***\n" + c.keyword_line + "\n" + c.detail +
                                "\n" + deck_line(1) + " * ERROR   IN ROUTINE KMBPAR *\n")
        << c.deck;
  }
}

TEST_F(MeshRecords, EachSectionKeywordSetsItsWords) {
  struct Case {
    int geotype;
    std::string deck;
    std::vector<std::int32_t> defaults, row;
  };
  const std::vector<Case> cases = {
      {3, "MESHBOX 3 2 1 4\n", {2, 1, 1, 1, 0}, {3, 2, 1, 4, 0}},
      {5, "MESHLSEC 3 2 5\n", {2, 1, 1, 0, 0}, {3, 2, 5, 0, 0}},
      {13, "MESHBAR 3 2 5\n", {2, 2, 2, 0, 0}, {3, 2, 5, 0, 0}},
      {14, "MESHCOMP 3 2 5\n", {2, 2, 2, 2, 0}, {3, 2, 5, 0, 0}},
      {4, "MESHPIPE 3 9\n", {2, 8, 0, 0, 0}, {2, 8, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    start_up();
    model();
    book_ints("MGETYP", {c.geotype, 2});
    EXPECT_EQ(run(""), 0);
    EXPECT_EQ(row(1), c.defaults) << c.geotype;
    start_up();
    model();
    book_ints("MGETYP", {c.geotype, 2});
    EXPECT_EQ(run(c.deck), 0) << c.deck;
    EXPECT_EQ(row(1), c.row) << c.deck;
    // The I-profile beam is of none of these kinds.
    EXPECT_EQ(row(2), (std::vector<std::int32_t>{2, 1, 2, 2, 0})) << c.deck;
  }
}

TEST_F(MeshRecords, AcceptsEightDivisionsAroundAPipe) {
  EXPECT_EQ(run("MESHPIPE 2 8 11\n"), 0);
  EXPECT_EQ(print_file(), "");
}

TEST_F(MeshRecords, ArbitraryPlateListIsPacked) {
  book_ints("MGETYP", {9, 2});
  EXPECT_EQ(run("MESHARBO 3 3 4 5 6 11\n"), 0);
  // Four plate numbers to an integer: a 1000000 + b 10000 + c 100 + d.
  EXPECT_EQ(row(1), (std::vector<std::int32_t>{3, 4050600, 0, 0, 0}));
}

TEST_F(MeshRecords, ZoneElementsTakeTheirParentsRowOnlyWithZones) {
  std::int32_t st = 0;
  iwa()[ARGTIP(iwa(), "MPARNT", 0, st) + 2] = 1;
  for (int nelzon : {0, 1}) {
    set_param("NELZON", nelzon);
    book_ints("MESHPR", std::vector<std::int32_t>(20, -1));
    EXPECT_EQ(run(""), 0);
    EXPECT_EQ(row(4), nelzon == 0 ? (std::vector<std::int32_t>{0, 0, 0, 0, 0})
                                  : (std::vector<std::int32_t>{2, 8, 0, 0, 0}))
        << nelzon;
  }
}

TEST(SuperElementRows, RowsAreTakenFromTheLastElementDown) {
  // Element 3 takes element 2's row before element 2 takes element 1's.
  std::vector<std::int32_t> tab = {1, 1, 2, 2, 3, 3};
  const std::vector<std::int32_t> parent = {0, 1, 2};
  ROWPRM(3, parent.data(), tab.data(), 2);
  EXPECT_EQ(tab, (std::vector<std::int32_t>{1, 1, 1, 1, 2, 2}));
}

TEST(SuperElementCounts, OneElementModelByParentType) {
  struct Case {
    int type, nel, nnp, nwmnpc, nbeam, nquad, nshl4, nshl3;
  };
  const Case cases[] = {
      {15, 1, 2, 2, 1, 0, 0, 0}, {9, 1, 4, 4, 0, 1, 0, 0}, {24, 1, 4, 4, 0, 0, 1, 0},
      {25, 1, 3, 3, 0, 0, 0, 1}, {18, 0, 0, 0, 0, 0, 0, 0}, {28, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    NamedWorkArray a;
    int ierr = 0;
    KMB012(a.mstru(), c.type, 0, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(a.get("NEL"), c.nel) << c.type;
    EXPECT_EQ(a.get("NNP"), c.nnp) << c.type;
    EXPECT_EQ(a.get("NECC"), c.nnp) << c.type;
    EXPECT_EQ(a.get("NWMNPC"), c.nwmnpc) << c.type;
    EXPECT_EQ(a.get("NBEAM"), c.nbeam) << c.type;
    EXPECT_EQ(a.get("NQUAD"), c.nquad) << c.type;
    EXPECT_EQ(a.get("NSHL4"), c.nshl4) << c.type;
    EXPECT_EQ(a.get("NSHL3"), c.nshl3) << c.type;
    EXPECT_EQ(a.get("NMA"), 1);
    EXPECT_EQ(a.get("NIMPG"), 1);
  }
}

TEST(SuperElementSections, MidSurfaceDimensions) {
  struct Case {
    int type;
    std::vector<double> in, out;
  };
  const std::vector<Case> cases = {
      // Pipe: inner and outer diameter less the wall; value 6 of 0 stays.
      {1, {0.9, 1.0, 0.05, 0, 0, 0, 0, 0, 0, 0}, {0.85, 0.95, 0.05, 0, 0, 0, 0, 0, 0, 0}},
      // Value 7 = 1 lies outside the zone band: value 6 less the wall.
      {1, {0.9, 1.0, 0.05, 0, 0, 2.0, 1.0, 0, 0, 0.2},
       {0.85, 0.95, 0.05, 0, 0, 1.95, 1.0, 0, 0, 0.2}},
      // Value 7 inside the band: value 6 less the zone wall of value 10.
      {1, {0.9, 1.0, 0.05, 0, 0, 2.0, 0.5, 0, 0, 0.2},
       {0.85, 0.95, 0.05, 0, 0, 1.8, 0.5, 0, 0, 0.2}},
      // I-profile: height less half the two flange thicknesses.
      {2, {1.0, 0, 0, 0.02, 0, 0.04}, {0.97, 0, 0, 0.02, 0, 0.04}},
      // Box: height less half the flanges, width less the web.
      {3, {1.0, 0.01, 0.02, 0.04, 0.5}, {0.97, 0.01, 0.02, 0.04, 0.49}},
  };
  for (const Case& c : cases) {
    std::vector<double> g = c.in;
    KMB_Geo2Mid(c.type, g.data(), static_cast<int>(g.size()));
    for (std::size_t k = 0; k < g.size(); ++k) EXPECT_NEAR(g[k], c.out[k], 1e-12) << c.type;
  }
}

// A model of two beams (elements 1 and 2, externals 101 and 102) and its
// super-element load records.
class ParentModel : public ::testing::Test {
 protected:
  NamedWorkArray g{400000};
  std::vector<double> area = std::vector<double>(100000, 0.0);

  void SetUp() override {
    g.put("MXGEPR", 12);
    g.put("MXMAPR", 3);
    g.put("NEL", 2);
    g.book("MELTYP", std::vector<std::int32_t>{15, 15});
    g.book("MELEX", std::vector<std::int32_t>{101, 102});
    g.book("MELMAT", std::vector<std::int32_t>{1, 1});
    g.book("MELGEO", std::vector<std::int32_t>{1, 1});
    g.book("MGETYP", std::vector<std::int32_t>{1});
    std::vector<double> geo(12, 0.0);
    geo[0] = 0.9;
    geo[1] = 1.0;
    geo[2] = 0.05;
    g.book("TCRGEO", geo);
    g.book("TMAPA", std::vector<double>{2.1e11, 3.55e8, 0.3});
    g.book("MNPEX", std::vector<std::int32_t>{7, 8, 9});
    g.book("MNPC", std::vector<std::int32_t>{1, 2, 2, 3});
    g.book("MPMNPC", std::vector<std::int32_t>{1, 3, 5});
    // Element 1 runs vertically from (1, 2, 3) to (1, 2, 13).
    g.book("TCOORD", std::vector<double>{1, 2, 3, 1, 2, 13, 5, 2, 13});
    std::vector<std::int32_t> mesh(10, 0);
    mesh[0] = 4;
    mesh[1] = 12;
    g.book("MESHPR", mesh);
    g.put("MXESUB", 12);
    g.book("TELSUB", std::vector<double>{1, 30, 6, 0.001, 3, 1, 2, 0.02, 0, 0, 500, 0});
  }
  int setup(int iel) {
    int ierr = 0;
    KMB010(iel, g.iw(), g.rw(), reinterpret_cast<std::int32_t*>(area.data()), area.data(),
           2 * static_cast<int>(area.size()), 1, 0, ierr);
    return ierr;
  }
  std::int32_t* a_iw() { return reinterpret_cast<std::int32_t*>(area.data()); }
  std::int32_t* a_store() {
    std::int32_t e = 0;
    return int_array_at(a_iw(), "MSTRU", 0, e);
  }
  int a_get(std::string_view n) { return param_int(a_store(), n, 0, true); }
  std::vector<double> a_reals(std::string_view n, int len) {
    return booked_reals(a_iw(), area.data(), n, len);
  }
  std::vector<std::int32_t> a_ints(std::string_view n, int len) {
    return booked_ints(a_iw(), n, len);
  }
};

TEST_F(ParentModel, BeamParentBecomesTheOneElementModelInItsOwnFrame) {
  ASSERT_EQ(setup(1), 0);
  EXPECT_EQ(a_get("NWIW"), 200000);
  EXPECT_EQ(a_get("NEL"), 1);
  EXPECT_EQ(a_get("NNP"), 2);
  EXPECT_EQ(a_get("NECC"), 0);
  EXPECT_EQ(a_get("MXGEPR"), 12);
  EXPECT_EQ(a_get("LOCFLAG"), 1);
  EXPECT_EQ(a_get("IADDEX"), 10000);
  EXPECT_EQ(a_get("Id_Nod1"), 7);
  EXPECT_EQ(a_get("Id_Nod2"), 8);
  EXPECT_EQ(a_get("IdMaster"), 101);
  EXPECT_EQ(a_get("iShElm"), 30);
  EXPECT_EQ(a_get("IMSHTY"), 3);
  EXPECT_EQ(a_get("LOCITR"), 2);
  EXPECT_EQ(a_get("IdAdd"), 500);
  EXPECT_DOUBLE_EQ(param_real(a_store(), "TOLMRG", 0), 0.001);
  EXPECT_DOUBLE_EQ(param_real(a_store(), "ERRMAX", 0), 0.02);
  // The parent's nodes are the super nodes, at the origin and on local x.
  EXPECT_EQ(a_ints("NBOUN", 12), std::vector<std::int32_t>(12, 4));
  EXPECT_EQ(a_ints("MNPEX", 2), (std::vector<std::int32_t>{7, 8}));
  const std::vector<double> x = a_reals("TCOORD", 6);
  const std::vector<double> want = {0, 0, 0, 10, 0, 0};
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(x[k], want[k], 1e-12) << k;
  EXPECT_EQ(a_reals("X_INI", 6), (std::vector<double>{1, 2, 3, 1, 2, 13}));
  // Local x of the vertical member is global z; TRANS0 ends with end 1.
  const std::vector<double> t = a_reals("TRANS0", 12);
  EXPECT_NEAR(t[6], 1.0, 1e-12);
  EXPECT_EQ(std::vector<double>(t.begin() + 9, t.end()), (std::vector<double>{1, 2, 3}));
  // Mid-surface pipe, the parent's mesh row over the defaults.
  const std::vector<double> geo = a_reals("TCRGEO", 3);
  EXPECT_NEAR(geo[0], 0.85, 1e-12);
  EXPECT_NEAR(geo[1], 0.95, 1e-12);
  EXPECT_EQ(a_ints("MESHPR", 5), (std::vector<std::int32_t>{4, 12, 0, 0, 0}));
  EXPECT_EQ(a_ints("MELIMP", 1), std::vector<std::int32_t>{0});
}

TEST_F(ParentModel, AParentOfNoModelledTypeIsRefused) {
  // A spring parent makes a model without elements and nodes, into which
  // the parent cannot be written.
  g.ints("MELTYP")[0] = 18;
  EXPECT_EQ(setup(1), -1);
  EXPECT_EQ(a_get("NEL"), 0);
  EXPECT_EQ(a_get("NNP"), 0);
}

TEST_F(ParentModel, LoadCasesCountOverAllRecordsAndOwnRecordsAreCopied) {
  // Records (case, element, -, -, -, geometry type): cases 1 and 2 on
  // element 2, case 3 on element 1.
  g.put("MXKMBLOA", 6);
  g.put("NKMBLOA", 3);
  g.book("KMBLOA", std::vector<double>{1, 2, 0, 0, 0, 1, 2, 2, 0, 0, 0, 1, 3, 1, 9, 0, 0, 1});
  ASSERT_EQ(setup(1), 0);
  EXPECT_EQ(a_get("NLDCS"), 3);
  EXPECT_EQ(a_get("NKMBLOA"), 1);
  EXPECT_EQ(a_reals("KMBLOA", 6), (std::vector<double>{3, 1, 9, 0, 0, 1}));
}

TEST_F(ParentModel, RefusedLoadRecords) {
  // 1001 records of element 2, each of its own load case.
  std::vector<double> recs;
  for (int c = 1; c <= 1001; ++c) recs.insert(recs.end(), {double(c), 2, 0, 0, 0, 1});
  g.put("MXKMBLOA", 6);
  g.book("KMBLOA", recs);
  g.put("NKMBLOA", 1000);
  EXPECT_EQ(setup(1), 0);
  EXPECT_EQ(a_get("NLDCS"), 1000);
  // The 1001st load case is refused.
  g.put("NKMBLOA", 1001);
  EXPECT_EQ(setup(1), -1);
  // A record of the element whose geometry type is not its section's.
  g.put("NKMBLOA", 1);
  g.reals("KMBLOA")[1] = 1;
  g.reals("KMBLOA")[5] = 2;
  EXPECT_EQ(setup(1), -1);
}

}  // namespace
}  // namespace zanto
