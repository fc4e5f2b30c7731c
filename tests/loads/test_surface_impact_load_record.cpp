// Surface-impact load record: the load magnitude at the impact point and
// the copy into the dent record.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "loads/load_combination_services.h"
#include "loads/surface_impact_load_record.h"
#include "support/booked_arrays.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

// Three elements, two nodes; MxSrfImp 10 and MxDnPr 12. Element 1 has an
// impact at node 2 (slot 2), element 2 none, element 3 one without a node
// that reads the force vector of element 2 (slot 1).
class SurfaceImpactRecord : public SizingDeck {
 protected:
  static constexpr int kMx = 10, kDn = 12;
  std::vector<std::int32_t> msurfimp = std::vector<std::int32_t>(3 * kMx, 0);
  std::vector<double> tsurfimp = std::vector<double>(3 * kMx, 0.0);
  std::vector<double> tdent = std::vector<double>(3 * kDn, -1.0);
  std::vector<double> cloadi = {0, 0, 0, 0, 0, 0, 3, 4, 0, 9, 9, 9};
  std::vector<std::int32_t> mpevec = {1, 4, 7};
  std::vector<double> tdfle = {1, 1, 1, -2.5, 8, 8, 1, 1, 1};

  void SetUp() override {
    SizingDeck::SetUp();
    msurfimp[0] = 1, msurfimp[1] = 2, msurfimp[2] = 2;
    tsurfimp[2] = 0.75;
    msurfimp[2 * kMx] = 2, msurfimp[2 * kMx + 1] = 1, msurfimp[2 * kMx + 2] = 0;
    tsurfimp[2 * kMx + 2] = 0.25;
  }
};

TEST_F(SurfaceImpactRecord, StepLoadAtTheImpactNodeAndForceVectorWithoutOne) {
  for (int e = 1; e <= 3; ++e) {
    SurfImp_Frc(e, cloadi.data(), kMx, msurfimp.data(), tsurfimp.data(), mpevec.data(),
                tdfle.data(), kDn, tdent.data());
  }
  // |(3, 4, 0)| = 5; the moments of the node do not count.
  EXPECT_EQ(tsurfimp[3], 5.0);
  EXPECT_EQ(tdent[2 + 9 - 1], 0.75);
  // Element 2 has no definition: nothing written.
  EXPECT_EQ(tsurfimp[kMx + 3], 0.0);
  for (int k = 0; k < kDn; ++k) EXPECT_EQ(tdent[kDn + k], -1.0) << k;
  // Element 3: |first value of element 2's force vector|.
  EXPECT_EQ(tsurfimp[2 * kMx + 3], 2.5);
  EXPECT_EQ(tdent[2 * kDn + 1 + 9 - 1], 0.25);
}

TEST_F(SurfaceImpactRecord, AllElementsThroughTheWorkArrayAndMissingArrays) {
  int ierr = 0;
  SurfImp_Loa1(iwa(), rwa(), kPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(print_file().find("*** ERROR IN SurfImp_Loa1 ***"), std::string::npos);

  set_param("NEL", 3);
  set_param("MxSrfImp", kMx);
  maxcom().MXDNPR = kDn;
  book_filled(iwa(), rwa(), "CLOADI", cloadi, 0);
  book_filled(iwa(), rwa(), "MSURFIMP", msurfimp, 0);
  book_filled(iwa(), rwa(), "TSURFIMP", tsurfimp, 0);
  book_filled(iwa(), rwa(), "MPEVEC", mpevec, 0);
  book_filled(iwa(), rwa(), "TDFLE", tdfle, 0);
  book_filled(iwa(), rwa(), "TDENT", tdent, 0);
  ierr = 0;
  SurfImp_Loa1(iwa(), rwa(), kPrint, ierr);
  ASSERT_EQ(ierr, 0) << print_file();
  const std::vector<double> t = booked_reals(iwa(), rwa(), "TSURFIMP", 3 * kMx);
  EXPECT_EQ(t[3], 5.0);
  EXPECT_EQ(t[2 * kMx + 3], 2.5);
  EXPECT_EQ(booked_reals(iwa(), rwa(), "TDENT", 3 * kDn)[2 + 9 - 1], 0.75);
}

}  // namespace
}  // namespace zanto
