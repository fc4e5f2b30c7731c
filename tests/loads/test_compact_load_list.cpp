// The compact load list of the model: sizing with its reserves, and building
// into the arrays the model-array allocation booked.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "loads/compact_load_list.h"
#include "support/element_model.h"

namespace zanto {
namespace {

// A portal: columns 1-2 and 3-4, beam 2-3; one load case.
class CompactLoadList : public ElementModel {
 protected:
  void portal(int beam_model = 0, int nldcs = 1) {
    build({{15, 0, {1, 2}}, {15, beam_model, {2, 3}}, {15, 0, {3, 4}}},
          {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}}, nldcs);
  }
  // Value j of node n in load case lc (block 0 is the current step).
  double& nodal(int lc, int n, int j) { return reals("CLOADI")[(lc * 4 + n - 1) * 6 + j - 1]; }
  double& line(int lc, int e, int j) { return reals("DLOADI")[(lc * 3 + e - 1) * 6 + j - 1]; }
  double& gravity(int lc, int j) { return reals("GLOADI")[(lc - 1) * 3 + j - 1]; }
  // The sizes of the list as the allocation booked it (the sizing's counts
  // plus the allocation's own room), back into the parameters.
  void booked_sizes() {
    std::int32_t err = 0;
    put("NwLoArr", ARSIZE(iw(), "MLOANOS", 0, err));
    put("NwTLoa", ARSIZE(iw(), "TLOA", 0, err));
    ASSERT_EQ(err, 0);
    ASSERT_GE(param("NwLoArr"), 7);
  }
  std::vector<std::int32_t> list(std::string_view name, int n) {
    return std::vector<std::int32_t>(ints(name), ints(name) + n);
  }
};

TEST_F(CompactLoadList, PortalWithOneNodalLoad) {
  portal();
  nodal(1, 2, 1) = 50.0;
  int ierr = 0;
  Inp_2051(iw(), rw(), kLpu, ierr);
  ASSERT_EQ(ierr, 0) << printed();
  EXPECT_EQ(param("NwLoArr"), 1);
  EXPECT_EQ(param("NwTLoa"), 6);
  booked_sizes();
  Inp_2050(iw(), rw(), kLpu, ierr);
  ASSERT_EQ(ierr, 0) << printed();
  EXPECT_EQ(list("MPLOADS", 2), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(ints("MLOANOS")[0], 2);
  EXPECT_EQ(ints("MLOADTYP")[0], 11);
  EXPECT_EQ(list("MPTLOA", 2), (std::vector<std::int32_t>{1, 7}));
  EXPECT_EQ(reals("TLOA")[0], 50.0);
  EXPECT_EQ(list("MADOF", 5), (std::vector<std::int32_t>{1, 7, 13, 19, 25}));
}

TEST_F(CompactLoadList, GeneratedLineLoadsFitTheSizedList) {
  // A gravity deck: data generation turns the gravity into line loads of
  // the beams after the sizing; the list must still hold them.
  portal();
  gravity(1, 3) = -9.81;
  int ierr = 0;
  Inp_2051(iw(), rw(), kLpu, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(param("NwLoArr"), 1);
  booked_sizes();
  for (int e = 1; e <= 3; ++e) line(1, e, 3) = -2.0;
  Inp_2050(iw(), rw(), kLpu, ierr);
  ASSERT_EQ(ierr, 0) << printed();
  EXPECT_EQ(list("MPLOADS", 2), (std::vector<std::int32_t>{1, 5}));
  EXPECT_EQ(list("MLOADTYP", 4), (std::vector<std::int32_t>{21, 21, 21, 51}));
}

TEST_F(CompactLoadList, SizingReserves) {
  struct Case {
    const char* what;
    int beam_model;
    double gx, gz;
    int items, values;
  };
  // Items counted: the nodal load and, with gravity, one gravity item.
  // Gravity reserve (NNP + NEL)·(s − 1) = 7 per extra component; beams of a
  // model code reserve NNP·NLDCS = 4 items.
  const Case cases[] = {
      {"no gravity: no reserve, never a negative one", 0, 0.0, 0.0, 1, 6},
      {"one component", 0, 0.0, -9.81, 2, 9},
      {"two components", 0, 1.0, -9.81, 2 + 7, 9 + 42},
      {"beam with a model code", 1, 0.0, 0.0, 1 + 4, 6 + 24},
  };
  for (const Case& c : cases) {
    portal(c.beam_model);
    nodal(1, 1, 3) = 1.0;
    gravity(1, 1) = c.gx;
    gravity(1, 3) = c.gz;
    int ierr = 0;
    Inp_2051(iw(), rw(), kLpu, ierr);
    ASSERT_EQ(ierr, 0) << c.what;
    EXPECT_EQ(param("NwLoArr"), c.items) << c.what;
    EXPECT_EQ(param("NwTLoa"), c.values) << c.what;
  }
}

TEST_F(CompactLoadList, StoredSizesBelowTheCountFail) {
  struct Case {
    int nwloarr, nwtloa;
    const char* reason;
  };
  const Case cases[] = {{0, 100, "*** iTest1 Lt NwLoArr       ***"},
                        {5, 5, "*** iTest2 Lt NwTLOAr       ***"}};
  for (const Case& c : cases) {
    portal();
    nodal(1, 2, 1) = 50.0;
    put("NwLoArr", c.nwloarr);
    put("NwTLoa", c.nwtloa);
    int ierr = 0;
    Inp_2050(iw(), rw(), kLpu, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(printed(), std::string("*** ERROR IN Inp_2050       ***\n") + c.reason + "\n");
  }
}

}  // namespace
}  // namespace zanto
