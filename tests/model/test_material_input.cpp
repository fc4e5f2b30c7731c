// Material input: the material records through the input-record store into
// the material slots (kinds, parameters, hardening, fracture, references,
// ship curves, spudcans), the force unit, the strain-rate models and the
// conversion of elastic materials.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "model/material_input.h"
#include "model/strain_rate_models.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

class MaterialInput : public SizingDeck {
 protected:
  void slots(int nma, int mxmapr = 83) {
    nma_ = nma;
    mxmapr_ = mxmapr;
    mexmat.assign(static_cast<std::size_t>(nma), 0);
    matyp.assign(static_cast<std::size_t>(nma), 0);
    tmapa.assign(static_cast<std::size_t>(nma * mxmapr), 0.0);
    thapa.assign(static_cast<std::size_t>(nma * kH), 0.0);
    fracpa.assign(static_cast<std::size_t>(nma * 8), 0.0);
    mexshp.assign(4, 0);
    tshpch.assign(20, 0.0);
  }
  // Runs ZANMAT on the deck; returns the status.
  int run(const std::string& deck, int ifysw = 0, double unitlen = 1.0, double unitfor = 1.0) {
    read(deck);
    int ierr = 0;
    unitfor_ = unitfor;
    ZANMAT(nma_, first(), last(), rwa(), ifysw, mxmapr_, kH, mexmat.data(), matyp.data(),
           fracpa.data(), tmapa.data(), thapa.data(), mexshp.data(), tshpch.data(), unitlen,
           unitfor_, kPrint, ierr);
    return ierr;
  }
  double T(int j, int k) const { return tmapa[static_cast<std::size_t>((j - 1) * mxmapr_ + k - 1)]; }
  double H(int j, int k) const { return thapa[static_cast<std::size_t>((j - 1) * kH + k - 1)]; }
  double F(int j, int k) const { return fracpa[static_cast<std::size_t>((j - 1) * 8 + k - 1)]; }

  static constexpr int kH = 31;
  int nma_ = 0, mxmapr_ = 83;
  double unitfor_ = 0.0;
  std::vector<std::int32_t> mexmat, matyp, mexshp;
  std::vector<double> tmapa, thapa, fracpa, tshpch;
};

TEST_F(MaterialInput, ElastoPlasticMaterialWithOnlyBasicValuesGetsEveryDefault) {
  slots(3);
  ASSERT_EQ(run("MISOIEP 7 2.1e11 0.3 3.55e8\n"), 0) << print_file();
  EXPECT_EQ(mexmat[0], 7);
  EXPECT_EQ(matyp[0], 1);
  EXPECT_EQ(T(1, 6), -1.0);
  const double fy = 3.55e8;
  // Hardening pairs (rate, saturation): the rates are pure numbers, the
  // saturations stresses, fractions of the yield stress.
  const double rates[4] = {14.545000076293945, 3.64e-8, 9.09e-8, 1.52e-9};
  const double saturations[4] = {0.097, 1.15e-7, 5.61e-7, 1.52e-7};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(T(1, 7 + 2 * k), double(float(rates[k]))) << k;
    EXPECT_EQ(T(1, 8 + 2 * k), fy * double(float(saturations[k]))) << k;
  }
  EXPECT_EQ(T(1, 7), 14.545000076293945);
  // Fracture defaults.
  EXPECT_EQ(F(1, 1), 0.11999999731779099);
  EXPECT_EQ(F(1, 2), double(1.3f) * fy);
  EXPECT_EQ(F(1, 3), double(0.15f));
  EXPECT_DOUBLE_EQ(F(1, 4), 20.0 * fy / 2.1e11);
  EXPECT_EQ(F(1, 6), 600.0);
  // Hardening defaults, not divided: the record gives no hardening values.
  for (int p = 1; p <= 6; ++p) {
    EXPECT_EQ(H(1, 2 * p - 1), double(0.002f));
    EXPECT_EQ(H(1, 2 * p), 125.0);
  }
  EXPECT_EQ(H(1, 13), double(0.014f));
  EXPECT_EQ(H(1, 14), 60.0);
  EXPECT_EQ(H(1, 16), double(14.2f));
  // Default strain-rate model.
  EXPECT_EQ(H(1, 25), 3.0);
  EXPECT_EQ(H(1, 28), 20.0);
}

TEST_F(MaterialInput, ElastoPlasticMaterialWithoutAYieldStressYieldsAtItsModulus) {
  // Three values (number, E, nu) are a record: the yield stress, which the
  // plasticity divides by, is the modulus, as for an elastic material.
  slots(2);
  ASSERT_EQ(run("MISOIEP 7 2.1e11 0.3\nMISOIEP 8 2.1e11 0.0 0.0 7850.0\n"), 0) << print_file();
  EXPECT_EQ(T(1, 1), 2.1e11);
  EXPECT_DOUBLE_EQ(T(1, 2), 0.3);
  EXPECT_EQ(T(1, 3), 2.1e11);
  EXPECT_EQ(T(1, 8), 2.1e11 * double(0.097f));  // the defaults scaled by it
  EXPECT_EQ(T(2, 3), 0.0);  // a yield stress given as 0 stays as given
  EXPECT_EQ(print_file(),
            "*****      W A R N I N G *****          \n"
            "   No Yield Stress defined for material :          7\n"
            "   Analysis is performed with Yield = Emod.\n");
}

TEST_F(MaterialInput, HardeningPairsAreStoredAsRatiosWithTheCyclicDefaults) {
  slots(2);
  ASSERT_EQ(run("MISOIEP 1 2.1e11 0.3 3.55e8 0 0 0.004 0.5\n"), 0) << print_file();
  for (int p = 1; p <= 6; ++p) {
    EXPECT_EQ(H(1, 2 * p - 1), 0.004);
    EXPECT_DOUBLE_EQ(H(1, 2 * p), 0.5 / 0.004);
  }
  EXPECT_DOUBLE_EQ(H(1, 14), 60.0 / double(0.014f));
  for (int p = 2; p <= 6; ++p) EXPECT_DOUBLE_EQ(H(1, 12 + 2 * p), double(14.2f) / double(0.024f));
}

TEST_F(MaterialInput, RefusedRecordsReportTheirLines) {
  struct Case {
    const char* deck;
    int ifysw;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"MISOIEP 1 2.1e11 0.3 3.55e8\nMISOIEP 1 2.1e11 0.3 3.55e8\n", 0,
       {"   Error during read of MISOIEP  - input: ",
        "   Material number doubly defined       :          1",
        "      in line       2 of file deck.fem"}},
      {"MISOIEP 1 2.1e11 0.3 3.55e8 0 0 -1 1 2 3\n", 0,
       {"   Error during read of MISOIEP  - input: ",
        "   Too few data speficied for material  :          1",
        "      in line       1 of file deck.fem"}},
      {"MISOIEP 1 2.1e11 0.3 3.55e8 0 0 -7\n", 0,
       {"   Error in *ZANMAT*", "   Illegal Formulation Type for material  :          1",
        "      in line       1 of file deck.fem"}},
      {"MISOIEP 0 2.1e11 0.3 3.55e8\n", 0,
       {" * ERROR   IN ROUTINE ZANMAT - INCORRECT MATERIAL NO.         0",
        " * ERROR   IN ROUTINE ZANMAT - INCORRECT MATERIAL NO.         3"}},
      {"MISOIEP 1 2.1e11 0.3 3.55e8 0 0 1 2 3\n", 0,
       {" * ERROR   IN ROUTINE ZANMAT - HARDENING PARAMETERS ",
        "   HAVE TO BE GIVEN FOR EITHER ONE OR ALL COMPONENTS.",
        "   MATERIAL NUMBER         1", "      in line       1 of file deck.fem"}},
      {"MISOIEP 1 2.1e11 0.3 3.55e8\nMPLASMON 1 0.1 2 3\n", 0,
       {" * ERROR   IN ROUTINE ZANMAT - HARDENING PARAMETERS "}},
      {"MISOIEP 1 2.1e11 0.3 3.55e8\nMPLASMON 1 0.01 0.5\n", 1,
       {" * ERROR   IN ROUTINE ZANMAT - ILLEGAL COMBINATION OF",
        "   ELASTO-PLASTIC TRANSITION PARAMETER (IFYSW =  1)",
        "   AND HARDENING PARAMETERS FOR MATERIAL NUMBER         1",
        "   C(  1) =  1.0000E-02", "   A(  1) =  5.0000E-01"}},
      {"MPLASCYC 4 0.01 0.5\n", 0,
       {" * ERROR   IN ROUTINE ZANMAT - ERROR IN FRACTURE INPUT         4"}},
      {"MSPUD 3 1 2 3 4 5 6 7 8 9\n", 0,
       {"   Error during read of MSPUD    - input: ",
        "   Too few data speficied for material  :          3"}},
      {"SPUDMAT 3 3 1 2 3 4 5 6 7 8 9 10\n", 0, {"   Error in *ZANMAT*"}},
      {"MSPUD 3 -1 2 3 4 5 6 7 8 9 10\n", 0,
       {" * ERROR   IN ROUTINE ZANMAT - ERROR IN MSPUD INPUT :",
        "   RTOT IS NEGATIVE OR ZERO.  RTOT =  -1.0000E+00"}},
      // A kind-1 slot of the structure file under a switch that is neither 0 nor 1.
      {"", 7, {"*** ERROR IN ZanMat_03 ***"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deck);
    start_up();
    print_file();
    slots(3);
    if (c.deck[0] == '\0') {
      mexmat[0] = 1;
      matyp[0] = 1;
    }
    EXPECT_LT(run(c.deck, c.ifysw), 0);
    const std::string out = print_file();
    for (const std::string& l : c.lines) EXPECT_NE(out.find(l + "\n"), std::string::npos) << out;
  }
}

TEST_F(MaterialInput, LinearElasticMaterialOfTheStructureFileBecomesElastoPlastic) {
  slots(3);
  mexmat[0] = 5;
  matyp[0] = 10;
  ASSERT_EQ(run("MISOIEP 5 2.1e11 0.3 3.55e8\n"), 0) << print_file();
  EXPECT_EQ(matyp[0], 1);
  EXPECT_EQ(mexmat[1], 0);
}

TEST_F(MaterialInput, FormulationTypeMinusOneAloneKeepsTheDefaults) {
  slots(2);
  ASSERT_EQ(run("MISOIEP 1 2.1e11 0.3 3.55e8 0 0 -1\n"), 0) << print_file();
  EXPECT_EQ(T(1, 6), -1.0);
  EXPECT_EQ(T(1, 7), double(14.545f));
  EXPECT_EQ(T(1, 8), 3.55e8 * double(0.097f));
}

TEST_F(MaterialInput, StressStrainCurveSetsModulusPoissonAndYield) {
  slots(2);
  ASSERT_EQ(run("MISOIEP 1 2.1e11 0 0 0 0 -4 0.0 0.0 0.001 210.0 0.1 400.0\n"), 0)
      << print_file();
  EXPECT_DOUBLE_EQ(T(1, 1), 210.0 / 0.001);
  EXPECT_EQ(T(1, 2), double(0.3f));
  EXPECT_EQ(T(1, 3), 400.0);
  EXPECT_EQ(T(1, 6), -4.0);
  EXPECT_EQ(T(1, 7), 3.0);
  const double pairs[6] = {0.0, 0.0, 0.001, 210.0, 0.1, 400.0};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(T(1, 8 + k), pairs[k]);
}

TEST_F(MaterialInput, ValuesBeyondTheMaterialColumnAreRefused) {
  struct Case {
    const char* deck;
    int count;
  };
  const Case cases[] = {
      // 18 values from r7 on go to T(6..23): one too many for 22 words.
      {"MISOIEP 1 2.1e11 0.3 3.55e8 0 0 -2 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17\n", 23},
      // a curve of 9 pairs needs T(25).
      {"MISOIEP 1 2.1e11 0 0 0 0 -4 0 0 1 1 2 2 3 3 4 4 5 5 6 6 7 7 8 8\n", 25},
  };
  for (const Case& c : cases) {
    start_up();
    print_file();
    slots(2, 22);
    EXPECT_LT(run(c.deck), 0);
    const std::string out = print_file();
    EXPECT_NE(out.find("   Error during read of MISOIEP  - input: \n"
                       "   Too many values for the material column:" +
                       std::string(8, ' ') + std::to_string(c.count) + " MAX. =        22\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(T(1, 6), -1.0);  // the values were not copied
  }
  // The same for a reference material with more references than words.
  start_up();
  print_file();
  slots(2, 3);
  EXPECT_LT(run("MREF 4 0 0 0 0\n"), 0);
  EXPECT_NE(print_file().find("   Error during read of MREF     - input: "), std::string::npos);
}

TEST_F(MaterialInput, CurveBeyondItsColumnIsRefusedByTheCurveFormulation) {
  std::vector<double> t = {0, 0, 0, 0, 0, -4, 0, 0, 1, 1};  // room for 1 pair only
  std::int32_t buffer[300] = {kMessageBufferMarker, 300, 0, 11, 11};
  int ierr = 0;
  QAFMAT_04(std::span<double>(t), 5, buffer, ierr);  // two pairs
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(t[7], 0.0);
  std::string text(256, ' ');
  MSGSTO(buffer, -1, text, "Flush");
  EXPECT_EQ(text.substr(0, 67),
            "*** ERROR IN QAFMAT_04        ***\n*** Too many curve values     ***");
  ierr = 0;
  QAFMAT_04(std::span<double>(t), 4, buffer, ierr);
  EXPECT_EQ(ierr, -1);
}

TEST_F(MaterialInput, RedefinitionFlagsCoverEveryMaterialSlot) {
  const int nma = 10002;
  slots(nma, 20);
  for (int j = 1; j <= 10000; ++j) {
    mexmat[static_cast<std::size_t>(j - 1)] = j;
    matyp[static_cast<std::size_t>(j - 1)] = 2;
  }
  EXPECT_LT(run("MISOIEP 10001 2.1e11 0.3 3.55e8\nMISOIEP 10001 2.1e11 0.3 3.55e8\n"), 0);
  EXPECT_NE(print_file().find("   Material number doubly defined       :      10001"),
            std::string::npos);
  EXPECT_EQ(matyp[10000], 1);
  EXPECT_EQ(mexmat[10001], 0);
}

TEST_F(MaterialInput, ReferenceMaterials) {
  slots(4);
  mexmat = {10, 11, 12, 0};
  matyp = {2, 10, 2, 0};
  ASSERT_EQ(run("MREF 20 10 0 12\nMREF 20 10 0 12\n"), 0) << print_file();
  EXPECT_EQ(matyp[3], 3);
  EXPECT_EQ(mexmat[3], 20);
  EXPECT_EQ(T(4, 1), 1.0);
  EXPECT_EQ(T(4, 2), 0.0);
  EXPECT_EQ(T(4, 3), 3.0);

  start_up();
  print_file();
  slots(4);
  mexmat = {10, 11, 12, 0};
  matyp = {2, 10, 2, 0};
  EXPECT_LT(run("MREF 20 10 11\n"), 0);
  EXPECT_NE(print_file().find("   Error during read of  MREF - input: \n"
                              "   Error during read of material number        :         20\n"
                              "   Following material referenced to is illegal :         11\n"
                              "   Actual degree of freedom of nonlin. spring  :          2\n"),
            std::string::npos);

  start_up();
  print_file();
  slots(4);
  mexmat = {10, 11, 12, 0};
  matyp = {2, 10, 2, 0};
  EXPECT_LT(run("MREF 20 10 0 12\nMREF 20 12\n"), 0);
  EXPECT_NE(print_file().find("   Material number doubly defined       :         20"),
            std::string::npos);
}

TEST_F(MaterialInput, ShipCurveDefaultsInModelUnits) {
  slots(1);
  const double unitlen = 1000.0;
  ASSERT_EQ(run("MSHIP 3\nMSHIP 4 1 3 4 0.5\n", 0, unitlen, 1000.0), 0) << print_file();
  EXPECT_EQ(mexshp[0], 3);
  EXPECT_DOUBLE_EQ(tshpch[0], 6800.0);
  EXPECT_DOUBLE_EQ(tshpch[1], 19250.0);
  EXPECT_DOUBLE_EQ(tshpch[2], 27800.0);
  EXPECT_DOUBLE_EQ(tshpch[3], 1.07 * unitlen);
  auto exponent = [](double p1, double p2, double p3) {
    const double q = p2 / (p1 + p3);
    return std::log((q * p3 - (1.0 - q) * p1) / (p3 - p1)) / -std::log(2.0);
  };
  EXPECT_NEAR(tshpch[4], exponent(6800.0, 19250.0, 27800.0), 1e-6);
  EXPECT_EQ(mexshp[1], 4);
  EXPECT_NEAR(tshpch[9], exponent(1, 3, 4), 1e-6);
}

TEST_F(MaterialInput, ShipCurveErrorsGoThroughTheCommonReporter) {
  struct Case {
    const char* deck;
    int code;
    const char* text;
    const char* label;
  };
  const Case cases[] = {
      {"MSHIP 2 5 5 9 1\n", -119, " Illegal impact loads. Legal combinations are P1 < P2 < P3 ",
       "7002"},
      {"MSHIP 0\n", -117, " Negative load-indentation no. is illegal  : ISHIP = ", "7000"},
      {"MSHIP 2 1 2\n", -117, " Check number of parameters in curve : ISHIP = ", "7004"},
      {"MSHIP 2 -1 2 3 1\n", -118, " Negative impact loads are illegal :  P1 = ", "7001"},
      {"MSHIP 2 1 2 3 -1\n", -118, " Negative ship indentation is illegal :  D1 = ", "7003"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deck);
    start_up();
    print_file();
    slots(1);
    EXPECT_EQ(run(c.deck), c.code);
    const std::string out = print_file();
    EXPECT_NE(out.find(c.text), std::string::npos) << out;
    EXPECT_NE(out.find(std::string(" called at or near label ") ), std::string::npos) << out;
    EXPECT_NE(out.find(c.label), std::string::npos) << out;
  }
}

TEST_F(MaterialInput, Spudcans) {
  slots(3);
  // (A cone's apex angle lies in (0, 90] and the soil's Poisson's number
  // in (-1, 0.5): the footing's capacity and stiffness divide by tan of the
  // one and by 1 - nu.)
  ASSERT_EQ(run("MSPUD 4 10 60 8 30 0 0.3 5e7 1e6 2e6 3e6\n"
                "SPUDMAT 5 2 1 2 3 4 5 6 7 0.3 9 10 11 1 0 0 0\n"),
            0)
      << print_file();
  EXPECT_EQ(matyp[0], 8);
  EXPECT_EQ(T(1, 2), 10.0);
  EXPECT_EQ(T(1, 3), 60.0);
  EXPECT_EQ(T(1, 10), 8.0);
  EXPECT_EQ(T(1, 8), 30.0);
  EXPECT_EQ(T(1, 1), 5e7);
  EXPECT_EQ(T(1, 6), 3e6);
  EXPECT_EQ(T(1, 14), 0.0);
  EXPECT_EQ(T(1, 11), 1.0);
  EXPECT_EQ(T(1, 12), 0.3);
  EXPECT_EQ(T(1, 50), 8.0);
  EXPECT_EQ(matyp[1], 9);
  EXPECT_EQ(T(2, 11), 11.0);
  EXPECT_EQ(T(2, 12), 1.0);
  EXPECT_EQ(T(2, 13), 1.0);
  EXPECT_EQ(T(2, 14), 0.5);
  EXPECT_EQ(T(2, 15), 1.0);
  EXPECT_EQ(T(2, 50), 9.0);
}

TEST_F(MaterialInput, ForceUnitFromTheSmallestYieldStress) {
  struct Case {
    double fy, unitlen, expected;
  };
  const Case cases[] = {{355.0e6, 1.0, 1.0},  {355000.0, 1.0, 1000.0}, {355.0, 1.0, 1.0e6},
                        {355.0, 1000.0, 1.0}, {355000.0, 1000.0, 0.0}, {355.0, 25.4, 0.0}};
  for (const Case& c : cases) {
    std::vector<double> t(2 * 10, 0.0);
    t[2] = c.fy;
    t[12] = c.fy / 2.0;  // a curve material does not count
    const std::int32_t kinds[2] = {1, 2};
    int ierr = 0;
    EXPECT_EQ(UNITFR(2, 10, t.data(), kinds, c.unitlen, kPrint, ierr), c.expected) << c.fy;
  }
  // Without a force unit ZANMAT derives it.
  slots(2);
  ASSERT_EQ(run("MISOIEP 1 2.1e8 0.3 355000\n", 0, 1.0, 0.0), 0);
  EXPECT_EQ(unitfor_, 1000.0);
}

TEST_F(MaterialInput, ElasticMaterialsGetYieldEqualToModulusAndAWarning) {
  std::vector<double> t(2 * 20, 0.0);
  t[0] = 2.1e11;
  t[20] = 7.0e10;
  std::int32_t kinds[2] = {10, 1};
  const std::int32_t ids[2] = {8, 9};
  ELAYLD(2, 20, t.data(), kinds, ids, kUnitTerminalOut);
  EXPECT_EQ(kinds[0], 1);
  EXPECT_EQ(t[2], 2.1e11);
  EXPECT_EQ(t[5], -1.0);
  EXPECT_EQ(t[6], double(14.545f));
  EXPECT_EQ(t[7], 2.1e11 * double(0.097f));
  EXPECT_EQ(t[22], 0.0);  // a kind-1 slot is left alone
  EXPECT_EQ(terminal(),
            "*****      W A R N I N G *****          \n"
            "   No Yield Stress defined for material :          8\n"
            "   Analysis is performed with Yield = Emod.\n");
}

// ---------------------------------------------------------------- strain rate

TEST_F(MaterialInput, StrainRateModels) {
  struct Case {
    const char* deck;
    std::vector<std::vector<double>> h;  // H(25..31) of materials 7, 9, 11
    std::string error;
  };
  const std::vector<double> dflt = {3, double(1.3f), double(0.15f), 20, 0, 0, 0};
  const std::vector<double> g460 = {5, double(1.15f), double(0.10f), 5, 0, 0, 0};
  const Case cases[] = {
      {"", {dflt, dflt, dflt}, ""},
      {"STRAINMO -355 4\n",
       {{3, double(1.30f), double(0.15f), 10, 0, 0, 0},
        {3, double(1.30f), double(0.15f), 10, 0, 0, 0},
        {3, double(1.30f), double(0.15f), 10, 0, 0, 0}},
       ""},
      {"STRAINMO -460 2 7 9\n", {g460, g460, dflt}, ""},
      {"STRAINMO -460 2\n", {g460, g460, g460}, ""},
      {"STRAINMO 1 -2 0.25 4\nSTRAINMO 1 -3 12 2 7\n",
       {{-1, double(1.3f), 0.25, 12, 0, 0, 0},
        {-1, double(1.3f), 0.25, 20, 0, 0, 0},
        {-1, double(1.3f), 0.25, 20, 0, 0, 0}},
       ""},
      {"STRAINMO 100 101 0.5 2.0 4\n",
       {{3, double(1.3f), double(0.15f), 20, 101, 0.5, 2.0},
        {3, double(1.3f), double(0.15f), 20, 101, 0.5, 2.0},
        {3, double(1.3f), double(0.15f), 20, 101, 0.5, 2.0}},
       ""},
      {"STRAINMO -300 4\n", {dflt, dflt, dflt},
       "   Illegal Material Type  (code)         :       -300\n"},
      {"STRAINMO -460 2 7 8 9\n", {g460, dflt, dflt},
       "   Nonexsisting Material ID     :          8\n"},
      {"STRAINMO 100 5 4\n", {dflt, dflt, dflt},
       "   Illegal Strain Rate Model             :          5\n"},
      {"STRAINMO -460 3\n", {dflt, dflt, dflt},
       "   Illegal Input Format Type             :       -460\n"},
      {"STRAINMO -460 2 7 0\n", {g460, dflt, dflt},
       "   Illegal Material ID          :          0\n"},
      {"STRAINMO -460 2 7 9 11 7\n", {dflt, dflt, dflt},
       "   Too many parameters specified         :          5\n"},
      {"STRAINMO 5 4\n", {dflt, dflt, dflt},
       "   Illegal Material Type  (code)         :          5\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deck);
    start_up();
    print_file();
    slots(3);
    mexmat = {7, 9, 11};
    matyp = {2, 2, 2};
    read(c.deck);
    int ierr = 0;
    Pro_StrainMod(rwa(), first(), last(), matyp.data(), mexmat.data(), 3, kH, thapa.data(),
                  kPrint, ierr);
    EXPECT_EQ(ierr, c.error.empty() ? 0 : -1);
    for (int j = 1; j <= 3; ++j)
      for (int k = 25; k <= 31; ++k)
        EXPECT_EQ(H(j, k), c.h[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(k - 25)])
            << "material " << j << " H(" << k << ")";
    if (!c.error.empty()) {
      EXPECT_EQ(print_file(), "*** ERROR IN Pro_StrainMod ***\n"
                              "   Error during read of \"STRAINMO\" input \n" +
                                  c.error + deck_line(1));
    }
  }
}

}  // namespace
}  // namespace zanto
