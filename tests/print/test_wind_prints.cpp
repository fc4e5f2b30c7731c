// The wind print: the global wind block per load case with its layout by
// field type, the profile variants stored back as the height profile (also
// without the print), the wind histories, and the drag areas of the wind
// and of the waves for eight directions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "data/named_parameters.h"
#include "platform/edit.h"
#include "print/environment_prints.h"
#include "print/input_topic_prints.h"
#include "support/element_model.h"

namespace zanto {
namespace {

// A wind record of load type `type` and field type `code`: 10 m/s along X
// at the reference height 10 above the datum 2, exponent 0.1, then the
// model parameters 11..16 as given.
std::vector<double> wind_print_record(double type, double code, std::vector<double> model = {}) {
  std::vector<double> r = {type, code, 10, 0, 0, 2, 0, 1.225, 0.1, 17, 10};
  model.resize(6, 0.0);
  r.insert(r.end(), model.begin(), model.end());
  return r;
}

std::size_t wind_print_count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class WindPrints : public ElementModel {
 protected:
  void adjust_sizes(ModelSizes&) override { maxcom().NTHIST = 3; }
  std::string block(std::vector<double> rec, int& ierr, double* code_after = nullptr) {
    const std::int32_t pos[] = {1};
    ierr = 0;
    Pri_Wind_2(1, pos, rec.data(), 3, 2, kLpu, ierr);
    if (code_after != nullptr) *code_after = rec[1];
    return printed();
  }
};

TEST_F(WindPrints, FieldTypesAndTheirLayouts) {
  struct Case {
    const char* name;
    double code;
    std::vector<double> model;
    double stored;
    std::vector<std::string> lines;
    bool table;
  };
  const Case cases[] = {
      {"NWP profile",
       -21,
       {},
       -2,
       {" Wind Field Type       :     NWP           \n", " Ref. Height, Glob Coo :      12.000\n",
        " Power for Z_Variation :       0.100\n"},
       true},
      // -22 has no label of its own: it shows the profile it stands for.
      {"-22", -22, {}, -2, {" Wind Field Type       :     Z_Profile     \n"}, true},
      {"constant",
       -1,
       {},
       -1,
       {" Wind Speed X-comp.    :      10.000\n", " Air Density           :       1.225\n"},
       false},
      {"direction change",
       -32,
       {0.1, 5, 10, 30, 120, 0},
       -32,
       {" Start of Dir Change   :       5.000\n", " Rotation Direction    :     Positive      \n"},
       false},
      {"shear to the negative side",
       -34,
       {0.1, 5, 10, 2, 120, -1},
       -34,
       {" Shear Direction       :     Negative      \n"},
       false},
      {"rotor axis",
       -35,
       {1, 2, 3, 12, 3, 0},
       -35,
       {" Rotor Axis Direction  :           3\n"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int ierr = 0;
    double code = 0;
    const std::string out = block(wind_print_record(21, c.code, c.model), ierr, &code);
    EXPECT_EQ(ierr, 0) << out;
    EXPECT_EQ(code, c.stored);
    EXPECT_NE(out.find("\n Load Case no          :     3\n"), std::string::npos) << out;
    for (const std::string& line : c.lines) EXPECT_NE(out.find(line), std::string::npos) << out;
    EXPECT_EQ(out.find("Wind Profile") != std::string::npos, c.table) << out;
  }
}

TEST_F(WindPrints, FieldTypeWithoutLayoutFails) {
  int ierr = 0;
  const std::string out = block(wind_print_record(21, -11), ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(
      out.find(" Wind Field Type       :     EWP           \n\n  *** ERROR IN Pri_Wind_2 ***\n"),
      std::string::npos)
      << out;
}

class WindPrintModel : public WindPrints {
 protected:
  // Three load cases: case 1 without wind, case 2 with a wind record of
  // load type 20 and a -23 profile, case 3 with a -21 profile.
  void make() {
    build({{15, 0, {1, 2}}}, {{0, 0, 0}, {1, 0, 0}}, 3, {{"NwMpWiLo", 3}, {"NwWILO", 60}});
    const std::int32_t mp[] = {1, 1, 3, 4};
    const std::int32_t pos[] = {1, 18, 35};
    for (int k = 0; k < 4; ++k) ints("MPMPWILO")[k] = mp[k];
    for (int k = 0; k < 3; ++k) ints("MPWILO")[k] = pos[k];
    const std::vector<double> recs[] = {wind_print_record(20, -21), wind_print_record(21, -23),
                                        wind_print_record(21, -21)};
    for (int k = 0; k < 3; ++k)
      for (std::size_t j = 0; j < recs[k].size(); ++j) reals("WILOPR")[17 * k + j] = recs[k][j];
    for (int k = 0; k < 3; ++k) ints("MEXHST")[k] = 70 + k;
    put("iWinYHst", 2);
    printed();
  }
};

TEST_F(WindPrintModel, LoadCasesHeadingAndHistories) {
  make();
  int ierr = 0;
  Pri_Wind(iw(), rw(), kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  const std::string out = printed();
  EXPECT_EQ(wind_print_count(out, "G L O B A L   W I N D"), 1u);
  EXPECT_EQ(out.find(" Load Case no          :     1\n"), std::string::npos);
  EXPECT_NE(out.find(" Load Case no          :     2\n"), std::string::npos);
  EXPECT_NE(out.find(" Load Case no          :     3\n"), std::string::npos);
  EXPECT_NE(out.find("   X component of wind  :       0\n"
                     "   Y component of wind  :      71\n"
                     "   Z component of wind  :       0\n"),
            std::string::npos)
      << out;
  // The record of load type 20 keeps its code; the profiles read -2.
  EXPECT_EQ(reals("WILOPR")[1], -21);
  EXPECT_EQ(reals("WILOPR")[18], -2);
  EXPECT_EQ(reals("WILOPR")[35], -2);
}

TEST_F(WindPrintModel, ProfileVariantsStoredBackWithoutThePrint) {
  make();
  normalise_wind_field_types(iw(), rw());
  EXPECT_EQ(printed(), "");
  EXPECT_EQ(reals("WILOPR")[1], -21);
  EXPECT_EQ(reals("WILOPR")[18], -2);
  EXPECT_EQ(reals("WILOPR")[35], -2);
}

// ---- Drag areas ---------------------------------------------------------------

// Three vertical members 10 long of diameter 1: element 1 from Z 0 to 10,
// element 2 from -10 to 0, element 3 from -5 to 5; element 4 a one-node
// element. Group 1 holds elements 1 and 3, group 2 element 4 only.
class DragAreaPrints : public ::testing::Test {
 protected:
  std::vector<std::int32_t> mnpc = {1, 2, 3, 1, 4, 5, 1};
  std::vector<std::int32_t> mpmnpc = {1, 3, 5, 7, 8};
  std::vector<std::int32_t> melecc = std::vector<std::int32_t>(7, 0);
  std::vector<std::int32_t> melloc = std::vector<std::int32_t>(4, 0);
  std::vector<double> tcoord = {0, 0, 0, 0, 0, 10, 0, 0, -10, 0, 0, -5, 0, 0, 5};
  std::vector<double> ecc = std::vector<double>(9, 0.0);
  std::vector<std::int32_t> megr = {1, 3, 4};
  std::vector<std::int32_t> mpmegr = {1, 3, 4};
  std::vector<std::int32_t> icegr;
  std::vector<double> coeff = std::vector<double>(4 * 10, 0.0);
  std::vector<double> twlhyd = std::vector<double>(4 * 30, 0.0);
  std::vector<std::int32_t> mel2pi = std::vector<std::int32_t>(8, 0);
  TerminalCapture capture;

  DragAreaModel model(double cd) {
    const std::string names[2] = {"A group name longer than twenty-six characters", "Feet"};
    icegr.assign(2 * 60, 0);
    for (int g = 0; g < 2; ++g)
      for (std::size_t k = 0; k < names[g].size(); ++k)
        icegr[static_cast<std::size_t>(60 * g) + k] = names[g][k];
    for (int e = 0; e < 4; ++e) {
      coeff[static_cast<std::size_t>(10 * e + 1)] = 1.0;  // dimension 1
      twlhyd[static_cast<std::size_t>(30 * e)] = 1.0;
      twlhyd[static_cast<std::size_t>(30 * e + 1)] = cd;
    }
    DragAreaModel m;
    m.nel = 4;
    m.mnpc = mnpc.data(), m.mpmnpc = mpmnpc.data(), m.melecc = melecc.data();
    m.melloc = melloc.data(), m.tcoord = tcoord.data(), m.ecc = ecc.data(), m.zloc = ecc.data();
    m.nelgrp = 2, m.mxicegpr = 60, m.megr = megr.data(), m.mpmegr = mpmegr.data();
    m.icegr = icegr.data();
    m.twlhyd = twlhyd.data(), m.mxhydp = 30, m.mel2pi = mel2pi.data();
    m.elmcoeff = coeff.data(), m.mxcoefpr = 10;
    m.lpu = kUnitTerminalOut;
    return m;
  }
};

std::string drag_area_values(double v, bool whole) {
  Edit e;
  for (int k = 0; k < 8; ++k) {
    if (whole) {
      e.i(std::lround(v), 7);
    } else {
      e.f(v, 7, 2);
    }
  }
  return e.str();
}

TEST_F(DragAreaPrints, WaveAreasOfTheStructureAndItsGroups) {
  DragAreaModel m = model(0.999);
  int ierr = 0;
  PriWda_7(m, ierr);
  EXPECT_EQ(ierr, 0);
  const std::string out = capture.take();
  // Three members of 10 x 1 x 0.999: 29.97 in every direction, whole
  // numbers; group 1 (two members) 19.98 under its name cut to 26
  // characters; group 2 (a one-node element) is not printed.
  EXPECT_NE(out.find(" Entire Structure          :" + drag_area_values(29.97, true) + "\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(" A group name longer than t:" + drag_area_values(19.98, true) + "\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("Feet"), std::string::npos);
  EXPECT_NE(out.find("     ----            CdA [m2] for  8  directions         ----\n"),
            std::string::npos);
  EXPECT_NE(out.find(" - Group -" + std::string(18, ' ') + "      0     45     90    135    180"),
            std::string::npos)
      << out;
}

TEST_F(DragAreaPrints, TwoDecimalsBelowTenWholeNumbersFromTen) {
  // Only element 1 counts (2 and 3 are pile elements): 10 x 1 x cd.
  struct Case {
    double cd;
    bool whole;
  };
  const Case cases[] = {{0.999, false}, {1.0, true}};
  for (const Case& c : cases) {
    mel2pi = {0, 0, 7, 0, 7, 0, 0, 0};
    DragAreaModel m = model(c.cd);
    int ierr = 0;
    PriWda_7(m, ierr);
    const std::string out = capture.take();
    EXPECT_NE(
        out.find(" Entire Structure          :" + drag_area_values(10 * c.cd, c.whole) + "\n"),
        std::string::npos)
        << out;
  }
}

TEST_F(DragAreaPrints, WindAreasOnlyFromTheLowestWindLevelUp) {
  // Every element below the lowest wind level: nothing, and no failure.
  DragAreaModel m = model(1.0);
  m.zwinlowg = 20.0;
  int ierr = 0;
  Pri_Wind_CdA(m, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(capture.take(), "");
  // An element reaching above it is printed from its coefficient curves.
  m.zwinlowg = 5.0;
  Pri_Wind_CdA(m, ierr);
  EXPECT_EQ(ierr, 0);
  const std::string out = capture.take();
  EXPECT_EQ(out.find("*** ERROR IN Pri_Wind_CdA"), std::string::npos) << out;
  EXPECT_NE(out.find(" ----            CdA [m2] for  8  directions         -----"), std::string::npos)
      << out;
}

TEST_F(DragAreaPrints, WindAreasWithoutCoefficientTablesPrintNothingAndPass) {
  // A wind model without coefficient input has no ELMCOEFF: no element has
  // a wind area, and the print does not fail.
  DragAreaModel m = model(1.0);
  m.elmcoeff = nullptr, m.mxcoefpr = 0;
  int ierr = 0;
  Pri_Wind_CdA(m, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(capture.take().find("ERROR"), std::string::npos);
}

TEST_F(DragAreaPrints, OnlyPileElementsPrintNothing) {
  mel2pi = {1, 0, 1, 0, 1, 0, 1, 0};
  DragAreaModel m = model(1.0);
  const double nodal[7] = {1, 2, 3, 0, 0, 0, 0};
  m.nnpwndrg = 1, m.twndrg = nodal, m.mxtwndrg = 7;
  int ierr = 0;
  PriWda_7(m, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(capture.take(), "");
}

}  // namespace
}  // namespace zanto
