// Floating bodies and wave-record preparation: history words of the body
// elements, the node numbers of node-pair wave records, and the length of
// the wave elevation series.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "loads/hydro/body_and_wave_preparation.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kLpu = kUnitTerminalOut;

class WavePreparation : public TerminalTest {};

TEST_F(WavePreparation, NodePairRecordsGetInternalNodeNumbers) {
  // Load case 1: a record of type 1, then a node-pair record of two entries;
  // load case 2: a single node-pair record.
  std::vector<double> walopr{1,    0,  0,   0,                       // record at 1
                             2001, 1,  2,   30, 10, 0.5, 20, 30, 7,  // record at 5
                             2001, 1,  1,   10, 20, 0.0};             // record at 14
  const std::vector<std::int32_t> mpmpwl{1, 3, 4}, mpwalo{1, 5, 14}, mnpex{10, 20, 30};
  int ierr = 0;
  LOA_1310(mpmpwl.data(), mpwalo.data(), walopr.data(), 2, 3, mnpex.data(), kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  const std::vector<double> pairs(walopr.begin() + 7, walopr.begin() + 13);
  EXPECT_EQ(pairs, (std::vector<double>{3, 1, 0.5, 2, 3, 7}));
  EXPECT_EQ(walopr[16], 10.0);  // the single record keeps its external numbers
  EXPECT_EQ(walopr[17], 20.0);
}

TEST_F(WavePreparation, BadNodePairRecordsAreRefused) {
  const std::vector<std::int32_t> mnpex{10, 20, 30};
  int ierr = 0;
  std::vector<double> subtype{2001, 2, 1, 10, 20, 0};
  LOA_1301(subtype.data(), mnpex.data(), 3, kLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR IN LOA_1301  ***\n");

  // The first entry is converted before the second fails on node 40.
  std::vector<double> missing{2001, 1, 2, 10, 20, 0, 30, 40, 0};
  ierr = 0;
  LOA_1301(missing.data(), mnpex.data(), 3, kLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR IN LOA_1301 ***\n*** Illegal Node ID   :        40\n\n");
  EXPECT_EQ(missing[3], 1.0);
  EXPECT_EQ(missing[6], 30.0);

  std::vector<double> walopr{2001, 1, 1, 10, 99, 0, 2001, 1, 0};
  const std::vector<std::int32_t> mpmpwl{1, 3}, mpwalo{1, 7};
  LOA_1310(mpmpwl.data(), mpwalo.data(), walopr.data(), 1, 3, mnpex.data(), kLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(printed().find("*** ERROR IN LOA_1310  ***\n"), std::string::npos);
}

TEST_F(WavePreparation, TheElevationSeriesEndsAtTheEndTime) {
  // The elevation itself comes from the hydrodynamic loads (a calm Airy
  // wave here: amplitude 0); the series' length is this routine's.
  const double record[8] = {1, 0, 8, 0, 0, 0, 200, 0};
  const double point[4] = {0, 0, 0, 0};
  struct Case {
    int nts, expected;
  };
  for (const Case& c : {Case{100, 4}, Case{3, 3}, Case{4, 4}}) {
    std::vector<double> series(static_cast<std::size_t>(c.nts), 9.0);
    int n = c.nts, ierr = 0;
    WAVETS(0.0, 2.0, 0.5, record, point, series.data(), n, kLpu, ierr);
    EXPECT_EQ(n, c.expected) << c.nts;
    EXPECT_EQ(series[static_cast<std::size_t>(c.expected) - 1], 0.0);
    if (c.nts > c.expected) {
      EXPECT_EQ(series[static_cast<std::size_t>(c.expected)], 9.0);
    }
    printed();
  }
}

TEST_F(WavePreparation, BodyElementsGetTheirHistoryLength) {
  // Element 1 a beam, 2 a body of type 112 (3 words), 3 of type 113 (4
  // words), 4 a body of type 111 whose material is not a body material.
  const std::vector<std::int32_t> meltyp{15, 112, 113, 111}, mpelhi{1, 1, 4, 8, 10},
      melmat{1, 1, 1, 1}, matyp{1};
  std::vector<double> elhist(9, -1.0), tmapa(4, 0.0);
  std::vector<std::int32_t> mstru(4, 0), icfile(4, 0);
  int ierr = 0;
  Hyd_Body_Ini(4, mpelhi.data(), meltyp.data(), nullptr, icfile.data(), elhist.data(),
               tmapa.data(), melmat.data(), 4, matyp.data(), mstru.data(), 0, kLpu, ierr);
  EXPECT_EQ(elhist[0], 3.0);
  EXPECT_EQ(elhist[3], 4.0);
  EXPECT_EQ(elhist[7], 2.0);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "**Three node Body not implemented**\n*** ERROR IN Hyd_Body_Ini ***\n");
}

}  // namespace
}  // namespace zanto
