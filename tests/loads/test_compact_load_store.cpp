// The compact load store: which items are loaded, their codes and values,
// the capacity checks, and the copy of the load-input error file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "loads/compact_load_store.h"
#include "platform/units.h"

namespace zanto {
namespace {

// Three nodes, three elements (beams 1 and 3, shell 2), two load cases,
// MXTPEL 4; every source zero until a test loads it.
struct Loads {
  static constexpr int kCases = 2, kNnp = 3, kNel = 3, kTp = 4;
  std::vector<double> nodal = std::vector<double>(6 * kNnp * kCases, 0.0);
  std::vector<double> element = std::vector<double>(6 * kNel * kCases, 0.0);
  std::vector<double> gravity = std::vector<double>(3 * kCases, 0.0);
  std::vector<double> temps = std::vector<double>(kTp * kNel * kCases, 0.0);
  std::vector<double> press = std::vector<double>(kNel * kCases, 0.0);
  std::vector<std::int32_t> lotyp = std::vector<std::int32_t>(kNel * kCases, 0);
  std::vector<std::int32_t> meltyp = {15, 24, 15};
  std::vector<std::int32_t> madof = {1, 7, 13, 19};
  std::int32_t kinds[6] = {1, 1, 1, 1, 1, 1};

  double& node(int lc, int n, int j) { return nodal[((lc - 1) * kNnp + n - 1) * 6 + j - 1]; }
  double& elem(int lc, int e, int j) { return element[((lc - 1) * kNel + e - 1) * 6 + j - 1]; }
  double& temp(int lc, int e, int j) { return temps[((lc - 1) * kNel + e - 1) * kTp + j - 1]; }

  void count(int& nloa, int& nwords) {
    int ierr = 0;
    NLDCNT(kCases, kNel, kNnp, kTp, nodal.data(), element.data(), element.data(), gravity.data(),
           temps.data(), press.data(), kinds, lotyp.data(), madof.data(), nloa, nwords,
           meltyp.data(), 6, ierr);
    EXPECT_EQ(ierr, 0);
  }
};

// The filled store, with a guard word behind every array.
struct Store {
  static constexpr std::int32_t kGuard = -777;
  std::vector<std::int32_t> mploads, mloanos, mloadtyp, mptloa;
  std::vector<double> tloa;
  std::int32_t buffer[300] = {kMessageBufferMarker, 300, 0, 11, 11};
  int ierr = 0;

  Store(Loads& l, int nwloarr, int nwtloa) {
    mploads.assign(Loads::kCases + 2, kGuard);
    mloanos.assign(nwloarr + 1, kGuard);
    mloadtyp.assign(nwloarr + 1, kGuard);
    mptloa.assign(nwloarr + 2, kGuard);
    tloa.assign(nwtloa + 1, -777.0);
    LOA_0102(Loads::kCases, Loads::kNel, Loads::kNnp, Loads::kTp, l.nodal.data(),
             l.element.data(), l.element.data(), l.gravity.data(), l.temps.data(),
             l.press.data(), l.kinds, l.lotyp.data(), l.madof.data(), nwloarr, nwtloa,
             mploads.data(), mloanos.data(), mloadtyp.data(), mptloa.data(), tloa.data(),
             l.meltyp.data(), buffer, ierr);
  }
  std::vector<double> values(int j) {
    return std::vector<double>(tloa.begin() + mptloa[j - 1] - 1, tloa.begin() + mptloa[j] - 1);
  }
  std::string message() {
    std::string text(static_cast<std::size_t>(buffer[4] - buffer[3] - 1), ' ');
    MSGSTO(buffer, 0, text, "Flush");
    return text;
  }
};

TEST(CompactLoadStore, ItemsInStoreOrderWithTheirCodesAndValues) {
  Loads l;
  // Load case 1: node 1 below the threshold, node 2 just above it; the shell
  // loaded only in its unused fifth value; beam 3 corotational in case 2.
  l.node(1, 1, 6) = 1.0e-10;
  const double node2[6] = {0.1, 0.2, 0.3, 2.0e-9, 0.5, 0.6};
  for (int j = 1; j <= 6; ++j) l.node(1, 2, j) = node2[j - 1];
  l.elem(1, 2, 5) = 3.0;
  l.elem(1, 3, 2) = -4.0;
  l.gravity[2] = -9.81;
  l.temp(1, 1, 1) = 20.0, l.temp(1, 1, 2) = 21.0, l.temp(1, 1, 3) = 22.0, l.temp(1, 1, 4) = 99.0;
  l.press[1] = 0.5;
  // Load case 2: the shell with surface code 2, beam 3 corotational; beams
  // are listed before the other elements.
  l.elem(2, 2, 1) = 7.0;
  l.elem(2, 3, 3) = 8.0;
  l.lotyp[Loads::kNel + 1] = 2;
  l.lotyp[Loads::kNel + 2] = 1;

  int nloa = 0, nwords = 0;
  l.count(nloa, nwords);
  EXPECT_EQ(nloa, 7);
  EXPECT_EQ(nwords, 6 + 6 + 3 + 3 + 1 + 6 + 4);

  Store s(l, nloa, nwords);
  ASSERT_EQ(s.ierr, 0) << s.message();
  EXPECT_EQ(s.mploads, (std::vector<std::int32_t>{1, 6, 8, Store::kGuard}));
  EXPECT_EQ(s.mloanos, (std::vector<std::int32_t>{2, 3, 0, 1, 2, 3, 2, Store::kGuard}));
  EXPECT_EQ(s.mloadtyp, (std::vector<std::int32_t>{11, 21, 51, 41, 61, 22, 31, Store::kGuard}));
  EXPECT_EQ(s.values(1), (std::vector<double>{0.1, 0.2, 0.3, 2.0e-9, 0.5, 0.6}));
  EXPECT_EQ(s.values(2), (std::vector<double>{0, -4.0, 0, 0, 0, 0}));
  EXPECT_EQ(s.values(3), (std::vector<double>{0, 0, -9.81}));
  EXPECT_EQ(s.values(4), (std::vector<double>{20.0, 21.0, 22.0}));
  EXPECT_EQ(s.values(5), (std::vector<double>{0.5}));
  EXPECT_EQ(s.values(6), (std::vector<double>{0, 0, 8.0, 0, 0, 0}));
  EXPECT_EQ(s.values(7), (std::vector<double>{7.0, 0, 0, 0}));
  EXPECT_EQ(s.mptloa[7], nwords + 1);
  EXPECT_EQ(s.tloa.back(), -777.0);
  EXPECT_EQ(NNZV3(1, l.gravity.data()), 1);
  EXPECT_EQ(NNZV3(2, l.gravity.data()), 0);
}

TEST(CompactLoadStore, UnloadedCaseHasAnEmptyRangeAndExcludedKindsAreSkipped) {
  Loads l;
  l.node(2, 3, 1) = 1.0;
  l.temp(2, 2, 1) = 5.0;
  l.kinds[4] = 0;  // temperatures not listed
  int nloa = 0, nwords = 0;
  l.count(nloa, nwords);
  Store s(l, nloa, nwords);
  ASSERT_EQ(s.ierr, 0);
  EXPECT_EQ(s.mploads[0], 1);
  EXPECT_EQ(s.mploads[1], 1);  // load case 1 holds nothing
  EXPECT_EQ(s.mploads[2], 2);
  EXPECT_EQ(s.mloadtyp[0], 11);
  EXPECT_EQ(s.mloanos[0], 3);
}

TEST(CompactLoadStore, CapacityChecksStopBeforeWritingBeyond) {
  Loads l;
  l.node(1, 1, 1) = 1.0;
  l.node(1, 2, 1) = 1.0;
  l.gravity[0] = 1.0;
  struct Case {
    int nwloarr, nwtloa;
    std::string message;
  };
  const Case cases[] = {
      {2, 15,
       "*** ERROR IN LOA_0102 ***\n nLoa    :          3\n nWLoArr :          2"},
      {3, 14,
       "*** ERROR IN LOA_0102 ***\n MPTloa(nLoa+1):         16\n NwTLOA+1      :         15"},
  };
  for (const Case& c : cases) {
    Store s(l, c.nwloarr, c.nwtloa);
    EXPECT_EQ(s.ierr, -1);
    EXPECT_EQ(s.message(), c.message);
    EXPECT_EQ(s.mloanos[c.nwloarr], Store::kGuard);
    EXPECT_EQ(s.tloa[c.nwtloa], -777.0);
  }
}

TEST(CompactLoadStore, ErrorFileLinesAreCopiedIntoTheMessageStore) {
  const std::string path = ::testing::TempDir() + "zanto_load_errors.txt";
  std::ofstream(path) << "first line\n  second line\n";
  std::vector<std::int32_t> names(256, ' ');
  for (std::size_t k = 0; k < path.size(); ++k) names[k] = static_cast<unsigned char>(path[k]);
  constexpr int kUnit = 71;

  std::int32_t buffer[300] = {kMessageBufferMarker, 300, 0, 11, 11};
  int ierr = 0;
  MSG_1020(names.data(), kUnit, buffer, ierr);
  EXPECT_EQ(ierr, 0);
  std::string text(static_cast<std::size_t>(buffer[4] - buffer[3] - 1), ' ');
  MSGSTO(buffer, 0, text, "Flush");
  EXPECT_EQ(text, "first line\n  second line");
  EXPECT_LT(buffer[2], 0);
  EXPECT_FALSE(unit_is_open(kUnit));

  // No error unit: nothing copied. A blank name cannot be reopened.
  std::int32_t empty[300] = {kMessageBufferMarker, 300, 0, 11, 11};
  MSG_1020(names.data(), -1, empty, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(empty[2], 0);
  std::vector<std::int32_t> blank(256, ' ');
  MSG_1020(blank.data(), kUnit, empty, ierr);
  EXPECT_EQ(ierr, -1);
  std::string failure(static_cast<std::size_t>(empty[4] - empty[3] - 1), ' ');
  MSGSTO(empty, 0, failure, "Flush");
  EXPECT_EQ(failure, "*** ERROR IN MSG_1020  ***");
  std::remove(path.c_str());
}

}  // namespace
}  // namespace zanto
