// The external-pressure, dynamic-impact, element-coefficient and
// element-damping sections of the input print.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/element_data_prints.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

class ElementDataPrint : public TerminalTest {};

TEST_F(ElementDataPrint, ExternalPressureMeanOfTheElementsUnderPressure) {
  const int mx = 20;
  std::vector<double> relpa(3 * mx, 0.0);
  relpa[mx + 14] = 0.5, relpa[mx + 15] = 0.7;
  relpa[2 * mx + 14] = -1.0, relpa[2 * mx + 15] = 3.0;
  const std::vector<std::int32_t> melprs = {0, 1, -1}, melex = {41, 42, 43}, melso = {3, 1, 2};
  int ierr = 0;
  PRIEPR(3, melprs.data(), melex.data(), melso.data(), mx, relpa.data(), kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(),
            "\n\n     -----     E X T E R N A L   P R E S S U R E     D A T A          -----\n\n\n"
            "         Element      Mean pressure/ \n"
            "          ID          critial pressure\n\n"
            "            43           1.000E+00\n"
            "            42           6.000E-01\n");
  const std::vector<std::int32_t> none = {0, 0, 0};
  PRIEPR(3, none.data(), melex.data(), melso.data(), mx, relpa.data(), kUnitTerminalOut, ierr);
  EXPECT_EQ(printed(), "");
}

// Nodes 1..3 (external 11..13); node 1 has the single element 1 (a
// nonlinear spring of type 491), node 2 the elements 2 and 3, node 3 the
// single element 3 (a beam). Impact records map node n to n.
struct EdpImpact {
  std::vector<double> timpct = std::vector<double>(7, 0.0);
  std::vector<std::int32_t> meltyp = {491, 15, 15};
  void load_case(std::vector<double> r) {
    r.resize(7, 0.0);
    timpct.insert(timpct.end(), r.begin(), r.end());
  }
  int print(int& ierr) {
    const std::vector<std::int32_t> mnpex = {11, 12, 13}, moptnp = {1, 2, 3};
    const std::vector<std::int32_t> mnelnp = {1, 2, 1}, melnp = {1, 0, 2, 3, 3, 0};
    const std::vector<std::int32_t> melmat = {2, 1, 1}, mexmat = {51, 52};
    PRIDSH(static_cast<int>(timpct.size()) / 7 - 1, timpct.data(), nullptr, nullptr, nullptr,
           mnpex.data(), meltyp.data(), moptnp.data(), mnelnp.data(), melnp.data(), 2, 3,
           melmat.data(), mexmat.data(), kUnitTerminalOut, ierr);
    return ierr;
  }
};

TEST_F(ElementDataPrint, ImpactRowsWithReboundTimes) {
  EdpImpact d;
  d.load_case({2, 5.5, 1.2e6, 1, 0, 0, -0.5});
  d.load_case({0, 9.0});  // no impact in this load case
  d.load_case({2, 1.0, 300.0, 0, 1, 0, 9999});
  int ierr = 0;
  d.print(ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(),
            "\n\n     -----     D Y N A M I C   I M P A C T    -----\n\n\n"
            "     Load    Node    V_Speed      Mass     X_dir   Y_dir   Z_dir    Rebound  \n"
            "     Case     ID                                                     Time    \n\n"
            "       1         12    5.500   0.120E+07   1.000   0.000   0.000     0.500\n"
            "       3         12    1.000   0.300E+03   0.000   1.000   0.000    -1.000\n");
}

TEST_F(ElementDataPrint, SpringImpactTitlesHoldForLaterReboundRows) {
  EdpImpact d;
  d.load_case({1, 2.0, 10.0, 0, 0, -1, -9999});
  d.load_case({2, 1.0, 10.0, 0, 0, 1, 0.25});
  int ierr = 0;
  d.print(ierr);
  EXPECT_EQ(ierr, 0);
  const std::string out = printed();
  EXPECT_NE(out.find("   Z_dir   NL_Spring \n"
                     "     Case     ID                                                    Material  \n\n"
                     "       1         11    2.000   0.100E+02   0.000   0.000  -1.000      52\n"
                     "       2         12    1.000   0.100E+02   0.000   0.000   1.000     0.250\n"),
            std::string::npos)
      << out;
}

TEST_F(ElementDataPrint, SpringImpactOnAnElementThatIsNoSpringFails) {
  EdpImpact d;
  d.load_case({2, 1.0, 10.0, 0, 0, 1, 0.25});
  d.load_case({3, 1.0, 10.0, 0, 0, 1, 9999});  // node 3 holds a beam only
  d.load_case({2, 1.0, 10.0, 0, 0, 1, 0.25});
  int ierr = 0;
  d.print(ierr);
  EXPECT_EQ(ierr, -1);
  const std::string out = printed();
  EXPECT_NE(out.find("   1.000     0.250\n\n  *** ERROR IN PRIDSH ***\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("       3  "), std::string::npos) << out;
}

TEST_F(ElementDataPrint, CoefficientTablesOfElementsWithCurves) {
  const int mx = 8;
  std::vector<double> coeff(2 * mx, 0.0);
  coeff[0] = 0, coeff[1] = 2.0, coeff[2] = 0.5, coeff[3] = 1.0e10, coeff[4] = 3, coeff[6] = 1.0e12;
  coeff[mx + 3] = coeff[mx + 4] = coeff[mx + 5] = coeff[mx + 6] = 1.0e10;  // no curves
  const std::vector<std::int32_t> melex = {61, 62}, melso = {2, 1};
  int ierr = 0;
  Pri_ElmCoeff(2, melex.data(), melso.data(), coeff.data(), mx, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  const std::string out = printed();
  EXPECT_EQ(out.find("        62"), std::string::npos) << out;
  const std::string head =
      "\n\n     ----      E L E M E N T     C O E F F I C I E N T S         -----\n\n\n"
      "      Element_ID   :       61\n"
      "      Cross Section:      UnKnown  \n"
      "      Width        :    0.500\n"
      "      Height       :    2.000\n\n"
      "      Alfa [deg]    Cl         Cd         Cm         Ct\n";
  ASSERT_EQ(out.substr(0, head.size()), head) << out;
  // Counts that no record can hold (1e10 points) cannot be evaluated: each
  // of the 51 angles prints its row of asterisks and the print goes on.
  const std::string stars(44, '*');
  EXPECT_NE(out.find("      -180.0" + stars + "\n"), std::string::npos) << out;
  EXPECT_NE(out.find("        13.0" + stars + "\n"), std::string::npos);
  EXPECT_NE(out.find("       180.0" + stars + "\n"), std::string::npos);
  std::size_t rows = 0;
  for (std::size_t at = out.find(stars); at != std::string::npos; at = out.find(stars, at + 44)) ++rows;
  EXPECT_EQ(rows, 51u);
}

TEST_F(ElementDataPrint, ElementDampingFlagsAndDependencies) {
  const int mx = 20;
  std::vector<double> d(5 * mx, 0.0);
  const auto set = [&](int e, std::vector<double> v) {
    for (std::size_t k = 0; k < v.size(); ++k) d[(e - 1) * mx + k] = v[k];
  };
  set(1, {1, 5.0, 0, 0, 1e-21, 2.0, 0});
  set(2, {22, 0, 0, 0.1, 0, 0, 0, 0, 0, 0, 0, 0.2, 0, 1, 2, 0, 0, 0, 3});
  set(3, {30});  // no label, no row
  set(4, {21, 0, 0.05});
  const std::vector<std::int32_t> melex = {71, 72, 73, 74, 75}, melso = {1, 2, 3, 4, 5};
  int ierr = 0;
  Pri_ElmDamp(5, melex.data(), melso.data(), mx, d.data(), kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(),
            "\n\n     ----      E L E M E N T     D A M P I N G          -----\n\n"
            "         ElemID       Type                      Damped Dofs    (Dependency)\n"
            "           71     Specified Cs                  1 0 0 0 1 0\n"
            "           72     Rayleigh. Individual for dofs 0 1 0 0 0 1     1 2 0 0 0 3\n"
            "           74     Rayleigh. Same for all 6 dofs 1 1 1 1 1 1\n");
}

TEST_F(ElementDataPrint, ElementDampingHeadingAndUnlabelledTypes) {
  const int mx = 20;
  struct Case {
    std::vector<double> types;
    int status;
    bool heading;
  } cases[] = {
      {{30, 0}, 0, true},     // heading only
      {{-1, 0}, 0, false},    // nothing at all
      {{1, -1}, -1, true},    // fails after the first row
      {{0, 5}, -1, true},     // a type between 2 and 25 without a label
  };
  const std::vector<std::int32_t> melex = {81, 82}, melso = {1, 2};
  for (const Case& c : cases) {
    std::vector<double> d(2 * mx, 0.0);
    d[0] = c.types[0], d[mx] = c.types[1];
    int ierr = 0;
    Pri_ElmDamp(2, melex.data(), melso.data(), mx, d.data(), kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, c.status) << c.types[0];
    const std::string out = printed();
    EXPECT_EQ(out.find("D A M P I N G") != std::string::npos, c.heading) << out;
    EXPECT_EQ(out.find("82"), std::string::npos) << out;
  }
}

}  // namespace
}  // namespace zanto
