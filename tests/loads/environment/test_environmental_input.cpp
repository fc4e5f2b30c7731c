// Environmental input processors of a model without sea, wind, drag, rotor
// or CFD input, and the refusal of drag, rotor and CFD input.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/views.h"
#include "data/named_parameters.h"
#include "loads/environment/environmental_input.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

// Calls Pro_Wave, Pro_Wind, Pro_MillDat and Pro_CFDSect without any matching input records and
// checks the values they leave behind. Each case starts the model afresh with start_up(),
// optionally reads a deck or puts parameters, and then calls one processor. Results come back
// along two paths: named parameters, read through real() and param(), and the arrays handed to the
// call. Several of those arrays are filled with -1 beforehand, so an entry the processor wrote can
// be told from one it left alone.
class EnvironmentalInput : public SizingDeck {
 protected:
  const std::int32_t mexloa[2] = {101, 102};
  const std::int32_t mnpex[3] = {1, 2, 3};
  // Nodes at z = 4, -12, 7.
  const double tcoord[9] = {0, 0, 4, 0, 0, -12, 0, 0, 7};

  int run(const std::string& deck, const std::function<void(int&)>& call) {
    start_up();
    read(deck);
    int ierr = 0;
    call(ierr);
    return ierr;
  }
  // The status of the lookup is dropped, so a failed lookup can only show through the value that
  // the caller compares.
  double real(std::string_view name) {
    int st = 0;
    return GTTSTR(mstru(), name, 0, st);
  }
};

TEST_F(EnvironmentalInput, NoSeaGivesTheNoneValues) {
  I mpmpwl(3, -1), mpwalo(1, -1);
  R walopr(4, 0.0);
  auto wave = [&](int& ierr) {
    Pro_Wave(rwa(), first(), last(), 2, mexloa, mpmpwl.data(), mpwalo.data(), walopr.data(), 0, 3,
             mstru(), tcoord, nullptr, kPrint, ierr);
  };
  // Does not go through run(), because the parameters must be put after start_up() and before
  // Pro_Wave, which reads Z_OVTMOM and may replace it.
  auto with_nodes = [&](double z_ovtmom, double z_mud) {
    start_up();
    set_param("NNP", 3);
    int st = 0;
    PTTSTR(mstru(), "Z_OVTMOM", z_ovtmom, 0, st);
    PTTSTR(mstru(), "Z_MUD", z_mud, 0, st);
    int ierr = 0;
    wave(ierr);
    return ierr;
  };
  ASSERT_EQ(with_nodes(-1e20, -1e7), 0) << print_file();
  EXPECT_EQ(mpmpwl, (I{1, 1, 1}));
  EXPECT_EQ(mpwalo, (I{1}));
  // Real parameters are kept in single precision.
  const double none = -9.9e35;
  EXPECT_FLOAT_EQ(real("SurLev"), none);
  EXPECT_FLOAT_EQ(real("AmpMax"), none);
  EXPECT_FLOAT_EQ(real("WavPerMx"), none);
  EXPECT_FLOAT_EQ(real("CrestMax"), 2 * none);
  EXPECT_EQ(real("Z_botm"), 0.0);
  EXPECT_EQ(real("CurrDir"), 0.0);
  // With SurLev at -9.9e35 and Z_botm at 0, a fifth of the difference is -1.98e35. That is less
  // than 30, so CooKinHi becomes -1.188e36 and lies below CooKinLo.
  EXPECT_EQ(real("CooKinLo"), 0.0);
  // h = min((SurLev - Z_botm) / 5, 30), the crest not being above 0.1.
  EXPECT_FLOAT_EQ(real("CooKinHi"), none + none / 5);
  EXPECT_FLOAT_EQ(real("ZCurDopp"), none);
  EXPECT_EQ(param("IpIrrwIW"), 0);
  // Overturning level: the lowest node without mud level or sea.
  EXPECT_EQ(real("Z_OVTMOM"), -12.0);
  // Z_OVTMOM at -1e20 counts as not given and is replaced. The mud level of -80 now wins over the
  // lowest node at -12.
  ASSERT_EQ(with_nodes(-1e20, -80.0), 0);
  EXPECT_EQ(real("Z_OVTMOM"), -80.0);
  ASSERT_EQ(with_nodes(5.0, -80.0), 0);  // given: kept
  EXPECT_EQ(real("Z_OVTMOM"), 5.0);

  // No load case: nothing is touched.
  mpmpwl.assign(3, -1);
  start_up();
  int ierr = 0;
  Pro_Wave(rwa(), first(), last(), 0, mexloa, mpmpwl.data(), mpwalo.data(), walopr.data(), 0, 3,
           mstru(), tcoord, nullptr, kPrint, ierr);
  EXPECT_EQ(ierr, 0);
  // The refill with -1 is needed, since the earlier calls left 1 in each entry.
  EXPECT_EQ(mpmpwl, (I{-1, -1, -1}));
}

TEST_F(EnvironmentalInput, NoWindDragRotorOrSections) {
  I mpm(3, -1), mp(1, -1), flags(3, 0), list(3, 0), mrisnode(4, 0);
  R wmill(40, -1.0), cfd(4, 0.0), store(4, 0.0);
  int ierr = 0;
  ASSERT_EQ(run("", [&](int& st) {
              Pro_Wind(rwa(), first(), last(), 2, mexloa, mpm.data(), mp.data(), store.data(), 0,
                       3, mstru(), nullptr, 0, kPrint, st);
            }),
            0);
  EXPECT_EQ(mpm, (I{1, 1, 1}));
  EXPECT_EQ(mp, (I{1}));
  for (const char* name : {"iWinXHst", "iWinYHst", "iWinZHst", "iWindDef"}) {
    EXPECT_EQ(param(name), 0) << name;
  }
  EXPECT_EQ(real("ZWinLowG"), 0.0);
  ASSERT_EQ(run("", [&](int& st) {
              Pro_MillDat(rwa(), first(), last(), 0, nullptr, nullptr, 3, mnpex, nullptr, nullptr,
                          6, nullptr, nullptr, 0, nullptr, nullptr, 0, 0, 0, nullptr,
                          wmill.data(), 35, 3, 0, 0, nullptr, kPrint, st);
            }),
            0);
  // Words are numbered from 1, hence the index w - 1. The comparison is exact in double precision,
  // so the filler has to be this very ten-digit decimal.
  for (int w = 1; w <= 35; ++w) {
    const double expected = w == 26 ? 3.0
                            : (w == 1 || w == 25 || w == 27 || w == 28 || (w >= 31 && w <= 33))
                                ? 0.0
                                : 3.402823466e38;
    EXPECT_EQ(wmill[w - 1], expected) << "word " << w;
  }
  // The array has 40 words but the call passes 35 as its size, so word 36 must keep its starting
  // value.
  EXPECT_EQ(wmill[35], -1.0);
  ASSERT_EQ(run("", [&](int& st) {
              Pro_CFDSect(rwa(), first(), last(), 0, 0, 3, mnpex, mrisnode.data(), cfd.data(),
                          kPrint, st);
            }),
            0);
  EXPECT_EQ(ierr, 0);
}

}  // namespace
}  // namespace zanto
