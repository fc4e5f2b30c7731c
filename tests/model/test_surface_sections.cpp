// Surface descriptions of the geometries and the L-section properties:
// the five surface keywords, general beams given with a surface part,
// pipe-in-pipe surfaces, and the section routines checked against closed
// forms computed here.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "model/arbitrary_section.h"
#include "model/surface_sections.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

class SurfaceSections : public SizingDeck {
 protected:
  int run(const std::string& deck, int mxgepr = 20, int nge = 3) {
    read(deck);
    gepr_ = mxgepr;
    msutyp.assign(3, -5);
    tsugeo.assign(static_cast<std::size_t>(3 * mxgepr), -1.0);
    int ierr = 0;
    QAFSUR(rwa(), first(), last(), nge, mxgepr, mexgeo.data(), msutyp.data(), tsugeo.data(),
           kPrint, ierr);
    return ierr;
  }
  double S(int j, int k) const { return tsugeo[static_cast<std::size_t>((j - 1) * gepr_ + k - 1)]; }
  int gepr_ = 20;
  std::vector<std::int32_t> mexgeo = {21, 22, 23}, msutyp;
  std::vector<double> tsugeo;
};

TEST_F(SurfaceSections, PipeProfileAndBoxSurfaces) {
  std::string ih = "SURFIH 22";
  for (int k = 1; k <= 19; ++k) ih += " " + std::to_string(k);
  ASSERT_EQ(run("SURFPIPE 21 1.0 0.05\n" + ih + "\nSURFBOX 23 1 2 3 4 5\n"), 0) << print_file();
  EXPECT_EQ(msutyp, (std::vector<std::int32_t>{1, 2, 3}));
  const double pipe[7] = {0.9, 1.0, 0.05, 0, 0, 0, 0};
  for (int k = 1; k <= 7; ++k) EXPECT_DOUBLE_EQ(S(1, k), pipe[k - 1]) << k;
  for (int k = 1; k <= 14; ++k) EXPECT_EQ(S(2, k), k);
  EXPECT_EQ(S(2, 15), 0.0);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(S(3, k), k);
  EXPECT_EQ(S(3, 6), 0.0);
  // A later keyword overwrites the surface of the same geometry.
  start_up();
  ASSERT_EQ(run("SURFPIPE 21 1.0 0.05 7 8 9 10\nSURFBOX 21 1 2 3 4 5\n"), 0);
  EXPECT_EQ(msutyp[0], 3);
  EXPECT_EQ(S(1, 1), 1.0);
  EXPECT_EQ(S(1, 6), 0.0);
}

TEST_F(SurfaceSections, RefusedRecords) {
  struct Case {
    std::string deck;
    int mxgepr;
    std::vector<std::string> details;
  };
  std::string arbi = "SURFARBI 21 20 20";
  for (int k = 0; k < 100; ++k) arbi += k % 20 == 0 ? "\n 1" : " 1";  // continuation lines
  const Case cases[] = {
      {"SURFPIPE 21 1.0 0.5\n", 20,
       {"   Illegal geometry parameter(s) for   geometry number:         21",
        "   Wall thickness t              :  5.0000E-01  must be below half the outer diameter  "
        "5.0000E-01"}},
      {"SURFPIPE 21 1.0 -0.05\n", 20,
       {"   Illegal geometry parameter(s) for   geometry number:         21",
        "   Wall thickness t              : -5.0000E-02  must be positive"}},
      {"SURFPIPE 21 1.0\n", 20,
       {"   Too few parameters given      :          2",
        "   For geometry ID               :         21"}},
      {"SURFIH 0 1 2 3 4 5 6\n", 20, {"   Illegal geometry ID number    :          0"}},
      {"SURFBOX 24 1 2 3 4 5\n", 20, {"   Nonexisting Geo ID            :         24"}},
      {"SURFARBI 21 21 1 1\n", 102,
       {"   Too many nodes specified      :         21",
        "   Max number avaialble          :         20",
        "   For geometry ID               :         21"}},
      {"SURFARBI 21 2 21 1\n", 102,
       {"   Too many lines specified      :         21",
        "   Max number avaialble          :         20",
        "   For geometry ID               :         21"}},
      {"SURFARBI 21 10 10 1\n", 20,
       {"   Too many parameters given     :          4",
        "   For geometry ID               :         21"}},
      {"SURFARBI 21 2 1 0 0 1 0\n", 20,
       {"   Too few parameters given      :          7",
        "   For geometry ID               :         21"}},
      {"SURFARBI 21 0 1 1 2 1\n", 20,
       {"   Too few parameters given      :          6",
        "   For geometry ID               :         21"}},
      {arbi + "\n", 101,
       {"   Space exceeded.  Needed space :        102",
        "                    Available    :        101"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deck);
    start_up();
    print_file();
    EXPECT_EQ(run(c.deck, c.mxgepr), -1);
    std::string key = c.deck.substr(0, c.deck.find(' '));
    key.resize(8, ' ');
    std::string expected = "\n*** ERROR IN QAFSUR ***\n\n\n   Error during read of *" + key +
                           "*  input: \n";
    for (const std::string& d : c.details) expected += d + "\n";
    EXPECT_EQ(print_file(), expected + deck_last_line(c.deck));
  }
  // Twenty points and twenty segments fit in 102 words.
  start_up();
  print_file();
  ASSERT_EQ(run(arbi + "\n", 102), 0) << print_file();
  EXPECT_EQ(msutyp[0], 9);
  EXPECT_EQ(S(1, 1), 20.0);
  EXPECT_EQ(S(1, 2), 20.0);
  // Without geometries no record is read.
  start_up();
  EXPECT_EQ(run("SURFBOX 24 1 2 3 4 5\n", 20, 0), 0);
}

TEST_F(SurfaceSections, ArbitrarySectionIsPackedInTheLongForm) {
  ASSERT_EQ(run("SURFARBI 22 3 2 0 0 1 0 1 1 1 2 0.1 2 3 0.2\n"), 0) << print_file();
  double points[6], thick[2];
  std::int32_t pairs[4];
  int npt = 0, nseg = 0;
  ARBGEO(tsugeo.data() + 20, points, thick, pairs, npt, nseg, 2);
  EXPECT_EQ(npt, 3);
  EXPECT_EQ(nseg, 2);
  EXPECT_EQ(points[2], 1.0);
  EXPECT_EQ(thick[1], 0.2);
  EXPECT_EQ(pairs[2], 2);
  EXPECT_EQ(pairs[3], 3);
}

// The closed forms of an L of two legs: a horizontal leg B x t on top and a
// vertical leg t wide hanging from the top flange's right end to depth H.
struct Angle {
  double b, h, t;
  double area() const { return b * t + (h - t) * t; }
  double yc() const { return (b * t * b / 2 + (h - t) * t * (b - t / 2)) / area(); }
  double zc() const { return (b * t * t / 2 + (h - t) * t * (t + (h - t) / 2)) / area(); }
  double iy() const {
    const double d1 = t / 2 - zc(), d2 = t + (h - t) / 2 - zc();
    return b * t * t * t / 12 + b * t * d1 * d1 + t * std::pow(h - t, 3) / 12 + (h - t) * t * d2 * d2;
  }
  double iz() const {
    const double d1 = b / 2 - yc(), d2 = b - t / 2 - yc();
    return t * b * b * b / 12 + b * t * d1 * d1 + (h - t) * t * t * t / 12 + (h - t) * t * d2 * d2;
  }
  double iyz() const {
    return b * t * (b / 2 - yc()) * (t / 2 - zc()) +
           (h - t) * t * (b - t / 2 - yc()) * (t + (h - t) / 2 - zc());
  }
};

TEST_F(SurfaceSections, EqualLegAngle) {
  const Angle l{0.2, 0.2, 0.02};
  ASSERT_EQ(run("SURFLSEC 23 0.2 0.02\nSURFLSEC 22 0.2 0.02 0.2 0.02 1\n"), 0) << print_file();
  EXPECT_EQ(msutyp[2], 5);
  // The flanged-profile record: web at the right end of the flange.
  const double rec[8] = {0.19, 0.01, 0.01, 0.01, 0.2, 0.02, 0.02, 0.0};
  for (int k = 1; k <= 8; ++k) EXPECT_DOUBLE_EQ(S(3, k), rec[k - 1]) << k;
  EXPECT_NEAR(S(3, 9), l.yc(), 1e-12);
  EXPECT_NEAR(S(3, 10), l.zc(), 1e-12);
  EXPECT_DOUBLE_EQ(S(3, 11), 0.19);  // shear centre at the corner: ys = b1, zs = tt/2
  EXPECT_DOUBLE_EQ(S(3, 12), 0.01);
  // Web at the left end: ys = b1 = tw/2 again.
  EXPECT_DOUBLE_EQ(S(2, 1), 0.01);
  EXPECT_DOUBLE_EQ(S(2, 2), 0.19);
  EXPECT_DOUBLE_EQ(S(2, 11), 0.01);
  EXPECT_DOUBLE_EQ(S(2, 12), 0.01);

  std::array<double, 13> r{};
  for (int k = 0; k < 12; ++k) r[static_cast<std::size_t>(k)] = S(3, k + 1);
  std::array<double, 17> p{};
  p[14] = 42.0;
  int ierr = 0;
  CROUSI(r.data(), p.data(), kPrint, ierr);
  ASSERT_EQ(ierr, 0);
  const double a = (2 * l.b - l.t) * l.t;
  EXPECT_NEAR(p[0], a, 1e-15);
  EXPECT_NEAR(p[0], l.area(), 1e-15);
  EXPECT_NEAR(p[1], (l.b * std::pow(l.t, 3) + (l.h - l.t) * std::pow(l.t, 3)) / 3, 1e-15);
  EXPECT_NEAR(p[12], l.iy(), 1e-14);
  EXPECT_NEAR(p[13], l.iz(), 1e-14);
  EXPECT_NEAR(p[12], p[13], 1e-14);  // equal legs: Iy = Iz
  // The product of inertia with the offsets taken from the part's centre to
  // the centroid in y and from the centroid to the part's centre in z.
  EXPECT_NEAR(p[15], -l.iyz(), 1e-14);
  EXPECT_NEAR(std::fabs(p[11]), std::numbers::pi / 4, 1e-4);  // a 45 degree principal axis
  EXPECT_EQ(r[12], p[11]);
  EXPECT_NEAR(p[2], l.iy() + std::fabs(l.iyz()), 1e-13);
  EXPECT_NEAR(p[3], l.iy() - std::fabs(l.iyz()), 1e-13);
  EXPECT_NEAR(p[6], l.b * l.t, 1e-15);
  EXPECT_NEAR(p[7], (l.h - l.t) * l.t, 1e-15);
  EXPECT_NEAR(p[16], 2 * (0.2 + 0.2 + 0.02 - 0.02), 1e-15);
  EXPECT_EQ(p[14], 42.0);
  // Plastic neutral axes split the area in halves.
  EXPECT_NEAR(p[10], a / 2 / l.b, 1e-12);  // inside the top flange
  EXPECT_NEAR(p[9], l.b - l.t / 2 - l.t / 2 + (a / 2 - l.t * (l.b - l.t)) / l.h, 1e-12);
}

TEST_F(SurfaceSections, SymmetricTeeHasNoProductOfInertia) {
  // b1 = b2 = 1, web 0.5 thick, height 3, flange 0.5, no bottom flange.
  std::array<double, 13> r = {1, 1, 0.25, 0.25, 3, 0.5, 0.5, 0};
  int ierr = 0;
  LSECPR(r.data(), r.data() + 8, kPrint, ierr);
  EXPECT_EQ(r[8], 1.0);
  std::array<double, 17> p{};
  CROUSI(r.data(), p.data(), kPrint, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(p[15], 0.0);
  EXPECT_EQ(p[11], 0.0);
  EXPECT_NEAR(p[2], std::max(p[12], p[13]), 1e-12);
  EXPECT_NEAR(p[3], std::min(p[12], p[13]), 1e-12);
  // Plastic moduli by hand: z_p in the web at 0.5 + (1.125 - 1) / 0.5 = 0.75.
  EXPECT_DOUBLE_EQ(p[10], 0.75);
  const double zy = 2 * 0.5 * 0.5 + 0.5 * (0.25 * 0.25 + 2.25 * 2.25) / 2;
  EXPECT_NEAR(p[4], zy, 1e-12);
  EXPECT_NEAR(p[9], 1.0, 1e-12);
  EXPECT_NEAR(p[5], 0.5 * (1 + 1) / 2 + 2.5 * (0.0625 + 0.0625) / 2, 1e-12);
}

TEST_F(SurfaceSections, OnlyLSectionsHaveProperties) {
  const double tw = 0.02;
  struct Case {
    double bb;
    int status;
  };
  for (const Case c : {Case{1.1 * tw, 0}, Case{1.2 * tw, -1}}) {
    start_up();
    print_file();
    std::array<double, 13> r = {0.19, 0.01, c.bb / 2, c.bb / 2, 0.2, 0.02, tw, 0.01};
    int ierr = 0;
    LSECPR(r.data(), r.data() + 8, kPrint, ierr);
    std::array<double, 17> p{};
    CROUSI(r.data(), p.data(), kPrint, ierr);
    EXPECT_EQ(ierr, c.status);
    if (c.status != 0) {
      EXPECT_EQ(print_file(), "\n*** ERROR IN CROUSI ***\n\n\n"
                              "   Illegal Cross section                \n"
                              "   Only L_section available             \n");
      EXPECT_EQ(p[0], 0.0);
    }
  }
}

TEST_F(SurfaceSections, ThinRectangleTorsion) {
  EXPECT_DOUBLE_EQ(TORREC(2.0, 0.1), 2.0 * 0.001 / 3);
  EXPECT_DOUBLE_EQ(TORREC(0.1, 2.0), 2.0 * 0.001 / 3);
  EXPECT_DOUBLE_EQ(TORREC(1.0, 1.0), 1.0 / 3);
  EXPECT_EQ(TORREC(-1.0, 1.0), 0.0);
}

TEST_F(SurfaceSections, GeneralBeamsFromTheirSurfaceRecords) {
  const int g = 20, z = 6;
  std::vector<std::int32_t> mgetyp = {1, 4, 4}, msut = {1, 6, 6};
  std::vector<double> tcrgeo(3 * g, 0.0), tgepa(3 * g, 9.0), tzyb(3 * z, 0.0), tsu(3 * g, 0.0);
  for (int k = 0; k < z; ++k) tzyb[static_cast<std::size_t>(k)] = 0.1 * (k + 1);
  // Geometry 2: beam part from position 4, reference geometry 1 at position 3.
  tsu[20 + 0] = 4;
  tsu[20 + 2] = 1;
  for (int k = 4; k <= 13; ++k) tsu[static_cast<std::size_t>(20 + k - 1)] = k - 3;
  // Geometry 3: beam part from position 3, no reference.
  tsu[40 + 0] = 3;
  tsu[40 + 1] = 0;
  tsu[40 + 2] = 5;
  int ierr = 0;
  QafSu2Ge(3, mexgeo.data(), g, mgetyp.data(), tcrgeo.data(), msut.data(), tsu.data(), z,
           tzyb.data(), tgepa.data(), 1, kPrint, ierr);
  ASSERT_EQ(ierr, 0) << print_file();
  EXPECT_EQ(mgetyp, (std::vector<std::int32_t>{1, 4, 4}));
  const std::vector<double> beam(tcrgeo.begin() + 20, tcrgeo.begin() + 30);
  EXPECT_EQ(beam, (std::vector<double>{1, 2, 3, 4, 7, 8, 9, 10, 6, 0}));
  EXPECT_EQ(std::vector<double>(tgepa.begin() + 20, tgepa.begin() + 40),
            std::vector<double>(tcrgeo.begin() + 20, tcrgeo.begin() + 40));
  EXPECT_EQ(tgepa[0], 9.0);
  EXPECT_EQ(std::vector<double>(tzyb.begin() + 6, tzyb.begin() + 12),
            std::vector<double>(tzyb.begin(), tzyb.begin() + 6));
  EXPECT_EQ(tcrgeo[40], 5.0);
  EXPECT_EQ(std::vector<double>(tzyb.begin() + 12, tzyb.begin() + 18),
            (std::vector<double>{0.800000011920929, 0.800000011920929, 1.0, 0.6000000238418579,
                                 0.6000000238418579, 1.0}));
  EXPECT_EQ(msut[1], 6);

  // A beam part that would start before position 2 is refused.
  tsu[40] = 1;
  print_file();
  QafSu2Ge(3, mexgeo.data(), g, mgetyp.data(), tcrgeo.data(), msut.data(), tsu.data(), z,
           tzyb.data(), tgepa.data(), 1, kPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print_file(), "*** ERROR IN QafSu2Ge ***\n"
                          "   Illegal general beam surface record   :         23\n");
}

TEST_F(SurfaceSections, PipeInPipeTakesTheOuterPipe) {
  const int g = 10;
  const std::vector<std::int32_t> mgetyp = {21, 1};
  std::vector<std::int32_t> msut = {1, 1};
  std::vector<double> tcrgeo(2 * g, 0.0), tsu(2 * g, 3.0);
  tcrgeo[1] = 1.2;
  tcrgeo[2] = 0.04;
  int ierr = 0;
  QafGe2Su(2, g, mgetyp.data(), tcrgeo.data(), msut.data(), tsu.data(), kPrint, ierr);
  EXPECT_DOUBLE_EQ(tsu[0], 1.12);
  EXPECT_EQ(tsu[1], 1.2);
  EXPECT_EQ(tsu[2], 0.04);
  EXPECT_EQ(tsu[3], 0.0);
  EXPECT_EQ(tsu[10], 3.0);
}

}  // namespace
}  // namespace zanto
