// The pancake check on models it passes over, and its need of the in-line
// tube geometry.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "joints/pancake_check.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

class PancakeCheck : public SizingDeck {
 protected:
  // Two beams in line (nodes 1-2-3), then a spring; geometries as given.
  int check(const I& meltyp, const I& mgetyp, int& ipancake, I& aux) {
    const I melgeo = {1, 2, 1}, mpmnpc = {1, 3, 5, 7}, mnpc = {1, 2, 2, 3, 3, 4};
    const I melex = {11, 12, 13};
    const R tcoord = {0, 0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0};
    const R tcrgeo = {0, 1.0, 0.02, 0, 0, 0, 0, 1.0, 0.04, 0, 0, 0};
    aux.assign(3 * 10, 0);
    R taux(3 * 10, 0.0);
    int ierr = 0;
    BuckInfo_Ini(3, ipancake, 10, aux.data(), taux.data(), meltyp.data(), mgetyp.data(),
                 melgeo.data(), mnpc.data(), mpmnpc.data(), tcoord.data(), tcrgeo.data(), 6,
                 melex.data(), kPrint, ierr);
    return ierr;
  }
};

TEST_F(PancakeCheck, ModelsWithoutTubularBeamsTurnTheCheckOff) {
  struct Case {
    I meltyp;
    I mgetyp;
  };
  const Case cases[] = {{{18, 18, 18}, {1, 1}}, {{15, 15, 18}, {2, 3}}};
  for (const Case& c : cases) {
    int ipancake = 1;
    I aux;
    EXPECT_EQ(check(c.meltyp, c.mgetyp, ipancake, aux), 0);
    EXPECT_EQ(ipancake, 0);
    EXPECT_EQ(aux, I(30, 0));
    EXPECT_EQ(terminal(), "");
    EXPECT_EQ(print_file(), "");
  }
}

TEST_F(PancakeCheck, ThinnerTubeMeetingAThickerOneInLineIsMarked) {
  // Element 12 (wall 0.04) follows element 11 (wall 0.02) in line: end 2
  // of element 11 steps up by 2; end 1 of element 12 steps down.
  int ipancake = 1;
  I aux;
  EXPECT_EQ(check({15, 15, 18}, {1, 1}, ipancake, aux), 0);
  EXPECT_EQ(ipancake, 1);
  EXPECT_EQ(aux[4], 2);
  EXPECT_EQ(aux[3], 1);
  EXPECT_EQ(aux[14], 0);
  EXPECT_NE(terminal().find("       11        2      50.0     2.000"), std::string::npos)
      << terminal();
}

}  // namespace
}  // namespace zanto
