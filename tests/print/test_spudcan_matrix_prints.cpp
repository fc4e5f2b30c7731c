// The spud-can parameter and general matrix element sections of the input
// print.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/edit.h"
#include "print/spudcan_matrix_prints.h"
#include "soil/spud_can.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

class SpudcanMatrixPrint : public TerminalTest {};

constexpr int kSmpMx = 60;

// Materials of the given types, external numbers 11, 12, ..., sorted in
// reverse order.
struct SmpMaterials {
  std::vector<std::int32_t> matyp, mexmat, masort;
  std::vector<double> tmapa;
  explicit SmpMaterials(const std::vector<int>& types) {
    const int n = static_cast<int>(types.size());
    tmapa.assign(static_cast<std::size_t>(n) * kSmpMx, 0.0);
    for (int m = 1; m <= n; ++m) {
      matyp.push_back(types[m - 1]);
      mexmat.push_back(10 + m);
      masort.push_back(n + 1 - m);
      double* v = value(m);
      v[49] = types[m - 1];
      if (types[m - 1] == 8)  // a cone of sand
        v[0] = 1.0e6, v[1] = 30.0, v[2] = 60.0, v[7] = 30.0, v[9] = 9.0;
    }
  }
  double* value(int m) { return &tmapa[static_cast<std::size_t>(m - 1) * kSmpMx]; }
  int nma() const { return static_cast<int>(matyp.size()); }
  void spudcan() {
    int ierr = 0;
    Pri_Spudcan(nma(), nullptr, matyp.data(), mexmat.data(), masort.data(), tmapa.data(), kSmpMx,
                kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
  }
};

std::size_t smp_count(const std::string& s, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
  return n;
}

const char kSmpHeading[] = "-----   S P U D C A N    P A R A M E T E R S  (ELTYP=181)  ------";

TEST_F(SpudcanMatrixPrint, NoSoilMaterialsPrintNothing) {
  SmpMaterials m({1, 2, 7});
  m.spudcan();
  EXPECT_EQ(printed(), "");
}

TEST_F(SpudcanMatrixPrint, FiveSandMaterialsFillABlockOfFourAndOneOfOne) {
  SmpMaterials m({8, 8, 8, 8, 8});
  m.value(2)[13] = 1.9;  // truncated to 1
  m.spudcan();
  const std::string out = printed();
  EXPECT_EQ(smp_count(out, kSmpHeading), 1u) << out;
  EXPECT_NE(out.find("     Material number               :      15        14        13        12   \n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("     Material number               :      11   \n"), std::string::npos) << out;
  EXPECT_NE(out.find("     Y.F.sw (0=SNAME, 1=G.S)  [ 0 ]:       0         0         0         1   \n\n"),
            std::string::npos)
      << out;
  // The effective radius comes from the capacity routine.
  std::vector<double> col(m.value(1), m.value(1) + kSmpMx);
  double reff = 0.0, v0 = 0.0;
  SPUCAP(col.data(), 0.0, reff, v0);
  Edit row;
  row.x(5).a("Effective radius              : ").e(reff, 10, 3).x(1);
  EXPECT_NE(out.find(row.str() + "\n"), std::string::npos) << out;
}

TEST_F(SpudcanMatrixPrint, FlatSandShowsAndKeepsItsComputedCapacity) {
  SmpMaterials m({8});
  m.value(1)[2] = 90.0, m.value(1)[8] = 1.0;
  std::vector<double> col(m.value(1), m.value(1) + kSmpMx);
  double reff = 0.0, v0 = 0.0;
  SPUCAP(col.data(), 0.0, reff, v0);
  m.spudcan();
  const std::string out = printed();
  Edit row;
  row.x(5).a("Vertical capacity (preload)   : ").e(v0, 10, 3).x(1);
  EXPECT_NE(out.find(row.str() + "\n"), std::string::npos) << out;
  EXPECT_EQ(m.value(1)[0], v0);
}

TEST_F(SpudcanMatrixPrint, SandAndClayEachUnderTheirOwnHeading) {
  SmpMaterials m({9, 8});
  m.mexmat[0] = 12345678;  // does not fit its 7 columns
  double* clay = m.value(1);
  clay[0] = 4.0e6, clay[1] = 6.0, clay[10] = 0.2, clay[11] = 0.6, clay[14] = 1.0;
  m.spudcan();
  const std::string out = printed();
  EXPECT_EQ(smp_count(out, kSmpHeading), 2u) << out;
  const std::size_t clay_at = out.find("Embedment Depth");
  ASSERT_NE(clay_at, std::string::npos);
  EXPECT_LT(out.find("Total radius"), clay_at);
  EXPECT_NE(out.find("     Material number               : *******   \n"), std::string::npos) << out;
  EXPECT_NE(out.find("     Backfill flag(0=off,1=on)[ 0 ]:       1   \n"
                     "     Suction flag (0=no suction)   :       0   \n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("     C7, Plastic rot.  param  [1.0]:  1.000E+00 \n\n"), std::string::npos);
}

// TAMD columns of 50 values.
constexpr int kSmpCol = 50;

std::vector<double> smp_stiffness(int mat, int code) {
  std::vector<double> c(kSmpCol, 0.0);
  c[0] = 1, c[1] = mat, c[2] = 3, c[3] = 4, c[4] = code;
  for (int k = 0; k < 36; ++k) c[5 + k] = k % 7 == 0 ? 1.0e6 : 0.0;
  return c;
}

std::vector<double> smp_load(int mat, int count) {
  std::vector<double> c(kSmpCol, 0.0);
  c[0] = 4, c[1] = mat, c[2] = 5, c[3] = 2, c[4] = count;
  for (int k = 0; k < 6; ++k) c[5 + k] = 100.0 * (k + 1);
  return c;
}

int smp_matrix(const std::vector<std::vector<double>>& columns, SmpMaterials& m) {
  std::vector<double> tamd;
  for (const auto& c : columns) tamd.insert(tamd.end(), c.begin(), c.end());
  int ierr = 0;
  Pri_GenMatrix(m.nma(), static_cast<int>(columns.size()), kSmpCol, nullptr, m.matyp.data(),
                m.mexmat.data(), m.masort.data(), nullptr, m.tmapa.data(), kSmpMx, tamd.data(),
                kUnitTerminalOut, ierr);
  return ierr;
}

TEST_F(SpudcanMatrixPrint, GeneralMatrixReferencesStiffnessBlocksThenLoads) {
  SmpMaterials m({7, 7});
  m.value(2)[0] = 2, m.value(2)[2] = 2;
  const double refs[] = {1, 101, 0, 1, 102, 1};
  for (int k = 0; k < 3; ++k) m.value(2)[10 + k] = refs[k], m.value(2)[14 + k] = refs[3 + k];
  EXPECT_EQ(smp_matrix({}, m), 0);
  EXPECT_EQ(printed(), "");  // no matrix entries, no section
  EXPECT_EQ(smp_matrix({smp_load(12, 6), smp_stiffness(12, 6006)}, m), 0);
  const std::string out = printed();
  EXPECT_EQ(out.substr(0, out.find("-------   S T")),
            "\n\n     -----     G E N E R A L   M A T R I X   E L E M E N T   (ELTYP=70)  ------\n\n"
            "     MAT  NNOD    matrtyp    matrref    matrform                               \n"
            "      12   2            1        101          0\n"
            "      12   2            1        102          1\n\n\n     ");
  EXPECT_NE(out.find("     MAT  TYP\n      12    1\n\n     nodI nodJ\n"
                     "      3     4       Ki1        Ki2        Ki3        Ki4        Ki5        Ki6\n\n"
                     "                1.000E+06  0.000E+00  0.000E+00  0.000E+00  0.000E+00  0.000E+00\n"),
            std::string::npos)
      << out;
  EXPECT_LT(out.find("S T I F F N E S S"), out.find("C O N C E N T R A T E D"));
  EXPECT_NE(out.find("     MAT TYP \n      12   4\n\n\n"
                     "     LLC NP         FX         FY         FZ         MX         MY         MZ\n\n"
                     "     2    5     1.000E+02  2.000E+02  3.000E+02  4.000E+02  5.000E+02  6.000E+02\n"),
            std::string::npos)
      << out;
}

TEST_F(SpudcanMatrixPrint, WrongLoadCountEndsThePrintAfterTheStiffnessPass) {
  SmpMaterials m({1});
  EXPECT_EQ(smp_matrix({smp_load(1, 3), smp_stiffness(1, 6006), smp_load(1, 6)}, m), -1);
  const std::string out = printed();
  EXPECT_EQ(out.find("G E N E R A L"), std::string::npos);  // no type-7 material
  EXPECT_NE(out.find("S T I F F N E S S"), std::string::npos);
  EXPECT_EQ(out.find("LLC NP"), std::string::npos);
  const std::string tail =
      "\n\n   Error during read of  AMD  - input: \n"
      "   AMDSTIFF: Number of dofs code CODDOF        :       6006\n"
      "   AMDLOAD : Number of dofs      IDOF          :          3\n";
  EXPECT_EQ(out.substr(out.size() - tail.size()), tail) << out;
  // A wrong stiffness code before any load column.
  EXPECT_EQ(smp_matrix({smp_stiffness(1, 6005)}, m), -1);
  EXPECT_NE(printed().find("CODDOF        :       6005\n   AMDLOAD : Number of dofs      IDOF          :          0\n"),
            std::string::npos);
}

}  // namespace
}  // namespace zanto
