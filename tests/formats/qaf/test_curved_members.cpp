// Curved members: inner nodes of a straight member moved onto the sine bow,
// a one-beam member given the bow as an imperfection group, members broken
// at an angle, and the refused record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/qaf/curved_members.h"
#include "numerics/list_unique.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using IV = std::vector<std::int32_t>;
using RV = std::vector<double>;

// A chain of two-node beams through the given points (element k from point
// k to k + 1), with the node-to-element lists built here.
class CurvedMembers : public SizingDeck {
 protected:
  int run(const std::string& deck, const RV& points, IV types = {}) {
    read(deck);
    nnp_ = static_cast<int>(points.size()) / 3;
    nel_ = nnp_ - 1;
    tcoord = points;
    if (types.empty()) types.assign(static_cast<std::size_t>(nel_), 15);
    meltyp = types;
    mnpc.clear();
    mpmnpc = {1};
    for (int e = 1; e <= nel_; ++e) {
      mnpc.push_back(e);
      mnpc.push_back(e + 1);
      mpmnpc.push_back(2 * e + 1);
    }
    mnelnp.assign(static_cast<std::size_t>(nnp_), 0);
    melnp.assign(static_cast<std::size_t>(4 * nnp_), 0);
    for (int e = 1; e <= nel_; ++e)
      for (int j : {e, e + 1}) {
        auto& c = mnelnp[static_cast<std::size_t>(j - 1)];
        melnp[static_cast<std::size_t>(4 * (j - 1) + c)] = e;
        ++c;
      }
    melex.assign(static_cast<std::size_t>(nel_), 0);
    for (int e = 0; e < nel_; ++e) melex[static_cast<std::size_t>(e)] = 100 + e;
    melimp.assign(static_cast<std::size_t>(nel_), 0);
    IV zero(static_cast<std::size_t>(2 * nel_ + 2), 0), melloc(static_cast<std::size_t>(nel_), 0);
    IV s1 = zero, s2 = zero, ef = zero, nf(static_cast<std::size_t>(nnp_)), nodes = zero,
       dist = zero, melgeo(static_cast<std::size_t>(nel_)), melecc(mnpc.size(), 0);
    RV zloc(3), ecc(9);
    int ierr = 0;
    PROBAN(rwa(), first(), last(), 3, meximp.data(), mimpty.data(), timper.data(), melex.data(),
           melimp.data(), nel_, nnp_, melloc.data(), 4, mnpc.data(), mpmnpc.data(), zloc.data(),
           meltyp.data(), melecc.data(), tcoord.data(), ecc.data(), mnelnp.data(), melnp.data(),
           s1.data(), s2.data(), melgeo.data(), melgeo.data(), ef.data(), nf.data(),
           nodes.data(), dist.data(), kPrint, ierr);
    return ierr;
  }
  int nnp_ = 0, nel_ = 0;
  IV meximp = {5, 0, 0}, mimpty = {0, 0, 0}, meltyp, mnpc, mpmnpc, mnelnp, melnp, melex, melimp;
  RV timper = RV(15, 0.0), tcoord;
};

TEST_F(CurvedMembers, InnerNodesOnTheBow) {
  ASSERT_EQ(run("BANANA\n", {0, 0, 0, 5, 0, 0, 10, 0, 0, 15, 0, 0, 20, 0, 0}), 0) << print_file();
  EXPECT_EQ(meximp, (IV{5, 1000001, 0}));
  EXPECT_EQ((RV{timper[5], timper[6], timper[7]}), (RV{0.0, 0.0015, 0.001}));
  const double pi = 3.14159;
  const double off[5] = {0, 0.03 * std::sin(pi / 4), 0.03 * std::sin(pi / 2),
                         0.03 * std::sin(3 * pi / 4), 0};
  for (int j = 0; j < 5; ++j) {
    // Angle 0 bows towards local -z, here global -z.
    EXPECT_NEAR(tcoord[static_cast<std::size_t>(3 * j + 2)], -off[j], 1e-12) << j;
    EXPECT_NEAR(tcoord[static_cast<std::size_t>(3 * j)], 5.0 * j, 1e-12) << j;
  }
  EXPECT_NEAR(off[1], 0.0212, 1e-4);
  EXPECT_EQ(melimp, (IV{0, 0, 0, 0}));
}

TEST_F(CurvedMembers, OneBeamMembersTakeTheGroup) {
  // Two beams meeting at a right angle are separate members; the third
  // element is a spring and is left alone.
  ASSERT_EQ(run("BANANA 0.002 90\n", {0, 0, 0, 5, 0, 0, 5, 5, 0, 5, 5, 5}, {15, 15, 18}), 0)
      << print_file();
  EXPECT_EQ(melimp, (IV{2, 2, 0}));
  EXPECT_EQ(tcoord[4], 0.0);
  EXPECT_EQ(timper[5], 90.0);
  EXPECT_EQ(timper[6], 0.002);
}

TEST_F(CurvedMembers, NoRecordAndRefusedGroup) {
  ASSERT_EQ(run("", {0, 0, 0, 5, 0, 0}), 0);
  EXPECT_EQ(meximp, (IV{5, 0, 0}));
  meximp = {1000001, 0, 0};
  start_up();
  print_file();
  EXPECT_EQ(run("BANANA\n", {0, 0, 0, 5, 0, 0}), -1);
  EXPECT_EQ(print_file(),
            "\n  *** ERROR IN PROBAN ***\n\n\n   Error during read of *BANANA  *  input: \n"
            "   Imperfection is doubly defined    :    1000001\n");
}

TEST(ListUnique, FirstOccurrenceOrder) {
  const IV list = {4, 2, 4, 7, 2};
  IV out(5, 0);
  int n = -1;
  Lst_Unique(list.data(), 5, out.data(), n);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(out, (IV{4, 2, 7, 0, 0}));
  Lst_Unique(list.data(), 0, out.data(), n);
  EXPECT_EQ(n, 0);
}

}  // namespace
}  // namespace zanto
